/*
 * Edits each pool member's picks for one week in a dialog with one row per game slot. Each row has
 * left/right/none side buttons, a confidence box and an Over/Under/None trio. Every member's
 * season is copied into m_copy at construction. DrawPage fills the rows from that copy for
 * CurrentWeek, and StorePage writes the rows back. Changing member or week always stores the page
 * shown before drawing the next, so edits survive both. The quick-pick and confidence buttons set
 * widgets and then store. OK, or Yes at the close prompt, applies the copy to Players and saves
 * the player file.
 */
#include "pool/frmPicks.h"

#include "core/NumericEntry.h"
#include "core/Settings.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "pool/PoolWidgets.h"
#include "pool/RosterModel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Breaks message box text into lines.
const QString kCrLf = QStringLiteral("\r\n");

// Builds per-row object names; indexed("OpAway", 3) gives "OpAway(3)".
QString indexed(const char* name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// QString::toInt gives 0 for empty or non-numeric text, so an empty box reads as 0.
int boxNumber(const QLineEdit* box)
{
    return box->text().toInt();
}
} // namespace

frmPicks::frmPicks(AppState& state, QWidget* parent) : CentredDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmPicks"));
    setWindowTitle(QStringLiteral("Pool Picks"));
    buildWindow();

    // Load.
    readOverUnder();
    platform::EnterProgramFolder();
    // While m_loading is set, memberChosen and weekChosen return at once. Setting the combos below
    // therefore never stores a page that was not drawn.
    m_loading = true;
    m_changed = false;

    for (int i = 0; i < kGameSlots; ++i)
        m_notUsed[i]->setText(QString::number(i + 1));
    m_lblFavUnd->setText(m_state.SpreadEntrySide == QLatin1String("Favorite")
                             ? QStringLiteral(" Favorite Shows Points ")
                             : QStringLiteral(" Underdog Shows Points "));

    // The week becomes the zero-based slot CurrentWeek - 1, so it is clamped into
    // kFirstWeek..SeasonWeeks. If SeasonWeeks is below kFirstWeek, the upper bound is raised to
    // kFirstWeek so the clamp range stays valid.
    if (m_state.CurrentWeek < kFirstWeek || m_state.CurrentWeek > m_state.SeasonWeeks)
        m_state.CurrentWeek = static_cast<qint16>(std::clamp<int>(m_state.CurrentWeek, kFirstWeek,
                                                                  std::max(kFirstWeek, int(m_state.SeasonWeeks))));

    fillMembers();
    // All edits go to this copy; Players changes only in save().
    m_copy = MakePicksWorkingCopy(m_state.Players, m_state.PlayerCount);

    // SelectedPlayer is a position among the regular pool members, not a Players index. The first
    // member is used when it is out of range, and -1 when there are no members, which leaves no
    // page drawn.
    const QVector<int> members = RegularPoolMembers(m_state.Players, m_state.PlayerCount);
    int member = members.isEmpty() ? -1 : members.front();
    if (m_state.SelectedPlayer >= 0 && m_state.SelectedPlayer < members.size())
        member = members[m_state.SelectedPlayer];
    // findData(-1) returns -1, which leaves the combo with no current entry.
    const int entry = m_combo1->findData(member);
    m_combo1->setCurrentIndex(entry);
    if (member >= 0)
        DrawPage(member);

    m_lblTiebreaker->setText(m_state.MondayPointsRule == QLatin1String("TotalPoints")
                                 ? QStringLiteral("Total Points")
                                 : QStringLiteral("Winning Margin"));
    m_lblTiebreaker->setVisible(m_state.UsingMondayTiebreaker);
    m_lblMonNite->setVisible(m_state.UsingMondayTiebreaker);
    m_txtMP->setVisible(m_state.UsingMondayTiebreaker);

    applyVisibility();
    // Item w-1 is week w; weekChosen turns the index back into a week with +1.
    for (int w = 1; w <= m_state.SeasonWeeks; ++w)
        m_cboWeek->addItem(QString::number(w));
    // This is still inside m_loading, so selecting the week does not fire a store or redraw.
    m_cboWeek->setCurrentIndex(m_state.CurrentWeek - 1);
    m_loading = false;
    QApplication::restoreOverrideCursor();
}

void frmPicks::buildWindow()
{
    m_combo1 = new QComboBox(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_cboWeek = new QComboBox(this);
    m_cboWeek->setObjectName(QStringLiteral("cboWeek"));
    auto* weekLabel = new QLabel(QStringLiteral("Week"), this);
    weekLabel->setObjectName(QStringLiteral("lblWeek"));
    m_lblFavUnd = new QLabel(this);
    m_lblFavUnd->setObjectName(QStringLiteral("lblFavUnd"));
    m_ckFavUnd = new QCheckBox(QStringLiteral("Sort by Favorite/Underdog"), this);
    m_ckFavUnd->setObjectName(QStringLiteral("ckFavUnd"));

    auto* top = new QHBoxLayout;
    top->addWidget(m_combo1, 2);
    top->addWidget(weekLabel);
    top->addWidget(m_cboWeek);
    top->addWidget(m_lblFavUnd);
    top->addWidget(m_ckFavUnd);
    top->addStretch();

    auto* rows = new QGridLayout;
    rows->setVerticalSpacing(1);
    // Each row's two trios sit in their own QButtonGroup so that each trio is exclusive on its
    // own.
    for (int i = 0; i < kGameSlots; ++i) {
        Row& r = m_rows[i];
        r.Picture1 = new QWidget(this);
        r.Picture1->setObjectName(indexed("Picture1", i));
        r.OpAway = new QRadioButton(r.Picture1);
        r.OpAway->setObjectName(indexed("OpAway", i));
        r.OpHome = new QRadioButton(r.Picture1);
        r.OpHome->setObjectName(indexed("OpHome", i));
        r.OpNone = new QRadioButton(QStringLiteral("None"), r.Picture1);
        r.OpNone->setObjectName(indexed("OpNone", i));
        r.Text1 = new QLineEdit(r.Picture1);
        r.Text1->setObjectName(indexed("Text1", i));
        r.Text1->setFixedWidth(TwipsToPixelsX(420));
        // Focus and key events of every confidence box go through eventFilter.
        r.Text1->installEventFilter(this);
        r.sides = new QButtonGroup(r.Picture1);
        r.sides->addButton(r.OpAway);
        r.sides->addButton(r.OpHome);
        r.sides->addButton(r.OpNone);
        auto* p1 = new QHBoxLayout(r.Picture1);
        p1->setContentsMargins(0, 0, 0, 0);
        p1->addWidget(r.OpAway, 3);
        p1->addWidget(r.OpHome, 3);
        p1->addWidget(r.OpNone, 1);
        p1->addWidget(r.Text1);

        r.Picture2 = new QWidget(this);
        r.Picture2->setObjectName(indexed("Picture2", i));
        r.opover = new QRadioButton(QStringLiteral("Over"), r.Picture2);
        r.opover->setObjectName(indexed("opover", i));
        r.opunder = new QRadioButton(QStringLiteral("Under"), r.Picture2);
        r.opunder->setObjectName(indexed("opunder", i));
        r.Opounone = new QRadioButton(QStringLiteral("None"), r.Picture2);
        r.Opounone->setObjectName(indexed("Opounone", i));
        r.overUnder = new QButtonGroup(r.Picture2);
        r.overUnder->addButton(r.opover);
        r.overUnder->addButton(r.opunder);
        r.overUnder->addButton(r.Opounone);
        auto* p2 = new QHBoxLayout(r.Picture2);
        p2->setContentsMargins(0, 0, 0, 0);
        p2->addWidget(r.opover);
        p2->addWidget(r.opunder);
        p2->addWidget(r.Opounone);

        // A side chosen by hand replaces a stored pick of another game.
        connect(r.sides, &QButtonGroup::buttonClicked, this, [this, i] { m_rows[i].unmatched = false; });

        rows->addWidget(r.Picture1, i, 0);
        rows->addWidget(r.Picture2, i, 1);
        // Rows of games the week lacks keep their place: the buttons beside
        // them never spread over an empty week.
        KeepPlaceWhenHidden(r.Picture1);
        KeepPlaceWhenHidden(r.Picture2);
    }
    // Rows keep their own height from the top; room to spare stays below them.
    rows->setRowStretch(kGameSlots, 1);

    m_lblHeader = new QLabel(QStringLiteral("Available"), this);
    m_lblHeader->setObjectName(QStringLiteral("lblHeader"));
    auto* available = new QVBoxLayout;
    available->setSpacing(1);
    available->addWidget(m_lblHeader);
    for (int i = 0; i < kGameSlots; ++i) {
        m_notUsed[i] = new QLabel(this);
        m_notUsed[i]->setObjectName(indexed("lblNotUsed", i));
        m_notUsed[i]->setAlignment(Qt::AlignCenter);
        available->addWidget(m_notUsed[i]);
    }
    available->addStretch();

    m_lblMonNite = new QLabel(QStringLiteral("Monday Nite Game"), this);
    m_lblMonNite->setObjectName(QStringLiteral("lblMonNite"));
    m_lblTiebreaker = new QLabel(this);
    m_lblTiebreaker->setObjectName(QStringLiteral("lblTiebreaker"));
    m_txtMP = new QLineEdit(this);
    m_txtMP->setObjectName(QStringLiteral("txtMP"));
    m_txtMP->setFixedWidth(TwipsToPixelsX(600));
    m_txtMP->installEventFilter(this);
    auto* tiebreaker = new QHBoxLayout;
    tiebreaker->addWidget(m_lblMonNite);
    tiebreaker->addWidget(m_lblTiebreaker);
    tiebreaker->addWidget(m_txtMP);
    tiebreaker->addStretch();

    m_frQuikPix = new QGroupBox(QStringLiteral("Quick   Picks"), this);
    m_frQuikPix->setObjectName(QStringLiteral("frQuikPix"));
    auto* quick = new QGridLayout(m_frQuikPix);
    auto* cmdAway = NamedButton(m_frQuikPix, QStringLiteral("cmdAway"), QStringLiteral("&Away"));
    auto* cmdHome = NamedButton(m_frQuikPix, QStringLiteral("cmdHome"), QStringLiteral("Ho&me"));
    auto* cmdFav = NamedButton(m_frQuikPix, QStringLiteral("cmdFav"), QStringLiteral("&Favorites"));
    auto* cmdUnd = NamedButton(m_frQuikPix, QStringLiteral("cmdUnd"), QStringLiteral("&Underdogs"));
    auto* cmdClear = NamedButton(m_frQuikPix, QStringLiteral("cmdClear"), QStringLiteral("C&lear"));
    auto* cmdRandomGms = NamedButton(m_frQuikPix, QStringLiteral("cmdRandomGms"), QStringLiteral("&Random"));
    m_cmdOver = NamedButton(m_frQuikPix, QStringLiteral("cmdOver"), QStringLiteral("Over"));
    m_cmdUnder = NamedButton(m_frQuikPix, QStringLiteral("cmdUnder"), QStringLiteral("Under"));
    quick->addWidget(cmdAway, 0, 0);
    quick->addWidget(cmdHome, 0, 1);
    quick->addWidget(cmdFav, 1, 0);
    quick->addWidget(cmdUnd, 1, 1);
    quick->addWidget(cmdClear, 2, 0);
    quick->addWidget(cmdRandomGms, 2, 1);
    quick->addWidget(m_cmdOver, 3, 0);
    quick->addWidget(m_cmdUnder, 3, 1);

    m_frConfidence = new QGroupBox(QStringLiteral("Confidence Points"), this);
    m_frConfidence->setObjectName(QStringLiteral("frConfidence"));
    auto* conf = new QGridLayout(m_frConfidence);
    auto* cmdCAscend = NamedButton(m_frConfidence, QStringLiteral("cmdCAscend"), QStringLiteral("Ascen&d"));
    auto* cmdCDescend = NamedButton(m_frConfidence, QStringLiteral("cmdCDescend"), QStringLiteral("De&scend"));
    auto* cmdRandomPts = NamedButton(m_frConfidence, QStringLiteral("cmdRandomPts"), QStringLiteral("Ra&ndom"));
    auto* cmdCClear = NamedButton(m_frConfidence, QStringLiteral("cmdCClear"), QStringLiteral("Cl&ear"));
    conf->addWidget(cmdCAscend, 0, 0);
    conf->addWidget(cmdCDescend, 0, 1);
    conf->addWidget(cmdRandomPts, 1, 0);
    conf->addWidget(cmdCClear, 1, 1);

    auto* cmdOK = NamedButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    auto* cmdCancel = NamedButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    auto* cmdHelp = NamedButton(this, QStringLiteral("cmdHelp"), QStringLiteral("&Hint"));

    auto* side = new QVBoxLayout;
    side->addWidget(m_frQuikPix);
    side->addWidget(m_frConfidence);
    side->addStretch();
    side->addWidget(cmdOK);
    side->addWidget(cmdCancel);
    side->addWidget(cmdHelp);

    auto* middle = new QHBoxLayout;
    middle->addLayout(rows, 1);
    middle->addLayout(available);
    middle->addLayout(side);

    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(middle, 1);
    main->addLayout(tiebreaker);

    // Member and week changes go through memberChosen and weekChosen, which store the current page
    // first.
    connect(m_combo1, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) { memberChosen(i); });
    connect(m_cboWeek, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) { weekChosen(i); });
    // LayOutPickRow uses this check to decide which team goes on the left, so the page is redrawn
    // from the working copy.
    connect(m_ckFavUnd, &QCheckBox::toggled, this, [this] {
        if (m_member >= 0)
            DrawPage(m_member);
    });
    connect(cmdAway, &QPushButton::clicked, this, [this] { cmdAway_Click(); });
    connect(cmdHome, &QPushButton::clicked, this, [this] { cmdHome_Click(); });
    connect(cmdFav, &QPushButton::clicked, this, [this] { cmdFav_Click(); });
    connect(cmdUnd, &QPushButton::clicked, this, [this] { cmdUnd_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdRandomGms, &QPushButton::clicked, this, [this] { cmdRandomGms_Click(); });
    connect(m_cmdOver, &QPushButton::clicked, this, [this] { cmdOver_Click(); });
    connect(m_cmdUnder, &QPushButton::clicked, this, [this] { cmdUnder_Click(); });
    connect(cmdCAscend, &QPushButton::clicked, this, [this] { cmdCAscend_Click(); });
    connect(cmdCDescend, &QPushButton::clicked, this, [this] { cmdCDescend_Click(); });
    connect(cmdRandomPts, &QPushButton::clicked, this, [this] { cmdRandomPts_Click(); });
    connect(cmdCClear, &QPushButton::clicked, this, [this] { cmdCClear_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });

    SetDesignSizeTwips(this, 11400, 8400);
}

void frmPicks::readOverUnder()
{
    // The OverUnder option is read with "0" as its default. It is read again on every DrawPage so
    // the over/under column follows the current setting.
    m_overUnderPlaying = IsPlaying(platform::GetPrivateProfileString(
        QStringLiteral("Options"), QStringLiteral("OverUnder"), QStringLiteral("0"), 20, m_state.IniPath));
}

void frmPicks::applyVisibility()
{
    // Rows of absent games are hidden. The over/under trio shows only when that option is playing,
    // and confidence boxes only with confidence points. With confidence points on, the Available
    // labels are left as setAvailable set them.
    const bool confidence = m_state.UsingConfidencePoints;
    for (Row& r : m_rows) {
        r.Picture1->setVisible(r.shown);
        r.Picture2->setVisible(r.shown && m_overUnderPlaying);
        r.Text1->setVisible(confidence && r.shown);
    }
    m_lblHeader->setVisible(confidence);
    m_frConfidence->setVisible(confidence);
    if (!confidence)
        for (QLabel* l : m_notUsed)
            l->setVisible(false);
    m_cmdOver->setVisible(m_overUnderPlaying);
    m_cmdUnder->setVisible(m_overUnderPlaying);
}

void frmPicks::fillMembers()
{
    QVector<RosterEntry> entries;
    for (int i : RegularPoolMembers(m_state.Players, m_state.PlayerCount))
        entries.append({m_state.Players[i].PlayingName, i});
    // Blocks memberChosen while the combo is cleared and refilled. Each item's data is the Players
    // index, and the list is shown in the order SortedRosterEntries gives.
    const QSignalBlocker block(m_combo1);
    m_combo1->clear();
    for (const RosterEntry& e : SortedRosterEntries(entries))
        m_combo1->addItem(e.Name, e.Index);
}

int frmPicks::weekSlot() const
{
    // Week 1 is slot 0.
    return m_state.CurrentWeek - 1;
}

QRandomGenerator& frmPicks::rng()
{
    // Uses the generator given by SetRandomGenerator, else the global one.
    return m_rng ? *m_rng : *QRandomGenerator::global();
}

void frmPicks::setAvailable(int value, bool shown)
{
    // Value v maps to label v-1. Values outside 1..kGameSlots, such as the 0 of an empty box, are
    // ignored.
    if (value >= 1 && value <= kGameSlots)
        m_notUsed[value - 1]->setVisible(shown && m_state.UsingConfidencePoints);
}

void frmPicks::showRangeOnly()
{
    // Only hides labels; values inside the range keep whatever visibility they had.
    for (int v = 1; v <= kGameSlots; ++v)
        if (!m_range.Contains(v))
            setAvailable(v, false);
}

void frmPicks::selectSide(int row, QRadioButton* option)
{
    Row& r = m_rows[row];
    // An explicit choice replaces a stored pick that matched neither team.
    r.unmatched = false;
    option->setChecked(true);
}

void frmPicks::selectTeam(int row, int team)
{
    const Row& r = m_rows[row];
    // Any team other than the left one selects the right button.
    selectSide(row, team == r.layout.LeftTeam ? r.OpAway : r.OpHome);
}

void frmPicks::selectOverUnder(int row, char letter)
{
    Row& r = m_rows[row];
    // None is checked first, so any letter other than 'O' or 'U' (for example ' ') leaves None
    // chosen.
    r.Opounone->setChecked(true);
    if (letter == 'O')
        r.opover->setChecked(true);
    else if (letter == 'U')
        r.opunder->setChecked(true);
}

void frmPicks::DrawPage(int member)
{
    // An out-of-range member, including -1, draws nothing and leaves m_member unchanged.
    if (member < 0 || member >= m_copy.size())
        return;
    readOverUnder();
    const int w = weekSlot();
    WeekPicksRecord& c = m_copy[member];
    // m_n counts the games this week has. It sets the confidence range and the number of values
    // the confidence buttons hand out.
    m_n = 0;
    for (int v = 1; v <= kGameSlots; ++v)
        setAvailable(v, true);

    for (int i = 0; i < kGameSlots; ++i) {
        Row& r = m_rows[i];
        const GameRecord& g = m_state.Game(w, i);
        r.shown = HasGame(g);
        r.layout = LayOutPickRow(g, m_state.TeamLocations, m_ckFavUnd->isChecked(), m_state.SpreadEntrySide);
        r.OpAway->setText(r.layout.LeftCaption);
        r.OpHome->setText(r.layout.RightCaption);
        r.typed = false;
        if (r.shown)
            ++m_n;

        // Picks, Points and OverUnderPicks are indexed by week slot, then game slot.
        const quint8 pick = c.Picks[w][i];
        // The drawn values are kept so StorePage can tell whether side or over/under changed.
        r.originalPick = pick;
        r.originalOverUnder = c.OverUnderPicks[w][i];
        r.unmatched = false;
        if (pick == 0) {
            selectSide(i, r.OpNone);
            // A row without a pick also has its points zeroed in the copy.
            c.Points[w][i] = 0;
        } else if (r.shown && pick == r.layout.LeftTeam) {
            selectSide(i, r.OpAway);
        } else if (r.shown && pick == r.layout.RightTeam) {
            selectSide(i, r.OpHome);
        } else {
            // A pick of a team that no longer plays in this slot: no side is
            // shown chosen, and storing the row keeps the pick.
            r.sides->setExclusive(false);
            r.OpAway->setChecked(false);
            r.OpHome->setChecked(false);
            r.OpNone->setChecked(false);
            r.sides->setExclusive(true);
            // Only shown rows keep an unmatched pick. A pick in a slot with no game this week is
            // written back as 0 by StorePage.
            r.unmatched = r.shown;
        }

        // A used value is removed from Available. Hidden rows show no points.
        const quint8 points = r.shown ? c.Points[w][i] : 0;
        r.Text1->setText(points != 0 ? QString::number(points) : QString());
        if (points != 0)
            setAvailable(points, false);
        selectOverUnder(i, r.originalOverUnder);
    }

    m_txtMP->setText(QString::number(c.Tiebreakers[w]));
    // m_member is set here, so later stores go to this member.
    m_member = member;
    // The range comes from the scale and this week's game count. Values outside it are then hidden
    // from Available.
    m_range = ConfidenceRangeFor(m_state.ConfidencePointsScale, m_n);
    showRangeOnly();
    applyVisibility();
}

void frmPicks::StorePage()
{
    if (m_member < 0 || m_member >= m_copy.size())
        return;
    const int w = weekSlot();
    // The left button stores LeftTeam and the right button RightTeam. With no button checked, an
    // unmatched row keeps its stored pick; anything else stores 0.
    WeekPicksRecord& c = m_copy[m_member];
    bool differs = false;
    for (int k = 0; k < kGameSlots; ++k) {
        Row& r = m_rows[k];
        quint8 pick = 0;
        if (r.OpAway->isChecked())
            pick = static_cast<quint8>(r.layout.LeftTeam);
        else if (r.OpHome->isChecked())
            pick = static_cast<quint8>(r.layout.RightTeam);
        else if (!r.OpNone->isChecked() && r.unmatched)
            pick = c.Picks[w][k];
        c.Picks[w][k] = pick;
        // Points are written only with confidence points on. An empty box stores 0, and the value
        // is narrowed to quint8.
        if (m_state.UsingConfidencePoints)
            c.Points[w][k] = static_cast<quint8>(boxNumber(r.Text1));

        char letter = ' ';
        if (r.opover->isChecked())
            letter = 'O';
        else if (r.opunder->isChecked())
            letter = 'U';
        c.OverUnderPicks[w][k] = letter;

        // Only a side or over/under change against the drawn values sets m_changed here. Points
        // and the tiebreaker are stored without touching it.
        if (pick != r.originalPick || letter != r.originalOverUnder)
            differs = true;
    }
    c.Tiebreakers[w] = static_cast<qint16>(boxNumber(m_txtMP));
    if (differs)
        m_changed = true;
}

void frmPicks::memberChosen(int comboIndex)
{
    // Combo index -1, from an emptied combo, is ignored.
    if (m_loading || comboIndex < 0)
        return;
    // Stores under the member shown before drawing the chosen Players index.
    StorePage();
    DrawPage(m_combo1->itemData(comboIndex).toInt());
}

void frmPicks::weekChosen(int comboIndex)
{
    if (m_loading || comboIndex < 0)
        return;
    // The store must come before CurrentWeek changes, because StorePage writes to weekSlot().
    // Going from week 3 to week 4 stores slot 2 and then draws slot 3 for the same member.
    StorePage();
    m_state.CurrentWeek = static_cast<qint16>(comboIndex + 1);
    DrawPage(m_member);
}

// ---- Typing -----------------------------------------------------------------

bool frmPicks::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);

    if (box == m_txtMP) {
        if (event->type() == QEvent::FocusIn) {
            // Selecting all is queued to run after the focus event has been handled.
            QTimer::singleShot(0, box, [box] { SelectAllText(box); });
        } else if (event->type() == QEvent::KeyPress) {
            // At most two digits are kept while typing.
            return FilterNumericKey(box, *static_cast<QKeyEvent*>(event), NumericKeys::Digits, 2);
        }
        // The tiebreaker box's other events pass on unchanged.
        return false;
    }

    int row = -1;
    for (int i = 0; i < kGameSlots; ++i)
        if (m_rows[i].Text1 == box)
            row = i;
    if (row < 0)
        return QDialog::eventFilter(watched, event);
    Row& r = m_rows[row];

    switch (event->type()) {
    case QEvent::FocusIn:
        // typed is cleared on entry, so the first key replaces the selected text normally.
        r.typed = false;
        QTimer::singleShot(0, box, [box] { SelectAllText(box); });
        break;
    case QEvent::FocusOut:
        // Range and duplicate checks run on leaving the box.
        Text1_LostFocus(row);
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool backspace = key->key() == Qt::Key_Backspace;
        if (!backspace && !TypesCharacter(*key))
            return false;   // moving, window and shortcut keys
        // Non-digit characters are swallowed.
        if (!backspace && (text.size() != 1 || !text[0].isDigit()))
            return true;
        // The first key after focus goes through unchanged and marks the box as typed.
        if (!r.typed) {
            r.typed = true;
            return false;
        }
        QString result;
        // Later digits go to ConfidenceTyping. When it produces a result, that text replaces the
        // box and the key is consumed; otherwise the key, like Backspace, is handled normally.
        if (!backspace && ConfidenceTyping(box->text(), text[0], result)) {
            box->setText(result);
            return true;
        }
        return false;
    }
    default:
        break;
    }
    return false;
}

void frmPicks::Text1_LostFocus(int i)
{
    Row& r = m_rows[i];
    // Checks run only after typing and on a non-empty box. m_checking stops reentry, since message
    // boxes and setFocus trigger further focus-outs.
    if (m_checking || !r.typed || r.Text1->text().isEmpty())
        return;
    r.typed = false;
    m_checking = true;

    bool emptied = false;
    // Duplicates are checked only when the setting is "No". Only rows whose box is visible take
    // part.
    if (m_state.AllowDuplicatePoints == QLatin1String("No")) {
        std::array<QString, kGameSlots> texts;
        std::array<bool, kGameSlots> visible{};
        for (int k = 0; k < kGameSlots; ++k) {
            texts[k] = m_rows[k].Text1->text();
            visible[k] = m_state.UsingConfidencePoints && m_rows[k].shown;
        }
        const QVector<int> duplicates = DuplicateConfidenceRows(texts, visible, i);
        // One question is asked per duplicate row until the user answers Yes; Yes clears this box
        // and returns focus to it.
        for (int k = 0; k < duplicates.size() && !emptied; ++k) {
            const int answer = platform::MsgBox(
                QStringLiteral("You have entered a duplicate number.") + kCrLf
                    + QStringLiteral("Would you like to correct it ?"),
                platform::YesNo | platform::Critical, QStringLiteral("Duplicate Value"), this);
            if (answer == platform::Yes) {
                r.Text1->clear();
                r.Text1->setFocus();
                emptied = true;
            }
        }
    }

    if (!emptied) {
        const int value = boxNumber(r.Text1);
        // An out-of-range value, for example 0 or above m_range.High, prompts the user. Yes clears
        // the box, while No keeps the value without removing it from Available.
        if (!m_range.Contains(value)) {
            const int answer = platform::MsgBox(
                QStringLiteral("You should be entering a value between ") + QString::number(m_range.Low)
                    + QStringLiteral(" and ") + QString::number(m_range.High)
                    + QStringLiteral(". Would you like to correct it ?"),
                platform::YesNo | platform::Information, QStringLiteral("Possible Incorrect Entry"), this);
            if (answer == platform::Yes) {
                r.Text1->clear();
                r.Text1->setFocus();
            }
        } else {
            setAvailable(value, false);
        }
    }
    m_checking = false;
}

// ---- Quick picks --------------------------------------------------------------

void frmPicks::cmdAway_Click()
{
    // selectTeam maps each game's away team to whichever button shows it under the current layout.
    // m_changed here comes only from StorePage's comparison.
    const int w = weekSlot();
    for (int i = 0; i < kGameSlots; ++i)
        selectTeam(i, m_state.Game(w, i).AwayTeam);
    StorePage();
}

void frmPicks::cmdHome_Click()
{
    const int w = weekSlot();
    for (int i = 0; i < kGameSlots; ++i)
        selectTeam(i, m_state.Game(w, i).HomeTeam);
    m_changed = true;
    StorePage();
}

void frmPicks::cmdFav_Click()
{
    const int w = weekSlot();
    for (int i = 0; i < kGameSlots; ++i)
        selectTeam(i, FavouriteTeam(m_state.Game(w, i)));
    m_changed = true;
    StorePage();
}

void frmPicks::cmdUnd_Click()
{
    const int w = weekSlot();
    for (int i = 0; i < kGameSlots; ++i)
        selectTeam(i, UnderdogTeam(m_state.Game(w, i)));
    m_changed = true;
    StorePage();
}

void frmPicks::cmdRandomGms_Click()
{
    // Only shown games are drawn. Heads picks the left team with Over and tails the right team
    // with Under.
    QRandomGenerator& r = rng();
    for (int i = 0; i < kGameSlots; ++i) {
        if (!m_rows[i].shown)
            continue;
        if (r.bounded(2) == 0) {
            selectSide(i, m_rows[i].OpAway);
            m_rows[i].opover->setChecked(true);
        } else {
            selectSide(i, m_rows[i].OpHome);
            m_rows[i].opunder->setChecked(true);
        }
    }
    m_changed = true;
    StorePage();
}

void frmPicks::cmdClear_Click()
{
    // Sets every row, including hidden ones, to None and the tiebreaker to 0.
    for (int i = 0; i < kGameSlots; ++i) {
        selectSide(i, m_rows[i].OpNone);
        m_rows[i].Opounone->setChecked(true);
    }
    m_txtMP->setText(QStringLiteral("0"));
    m_changed = true;
    StorePage();
}

void frmPicks::cmdOver_Click()
{
    // Sets Over on every row, hidden ones included. m_changed follows StorePage's comparison.
    for (Row& r : m_rows)
        r.opover->setChecked(true);
    StorePage();
}

void frmPicks::cmdUnder_Click()
{
    for (Row& r : m_rows)
        r.opunder->setChecked(true);
    StorePage();
}

// ---- Confidence buttons -------------------------------------------------------

void frmPicks::givePoints(const QVector<int>& values)
{
    // Values go to the shown rows in order; hidden rows keep their box text. Values {1,2,3} with
    // rows 0, 1 and 3 shown put 1 in row 0, 2 in row 1 and 3 in row 3.
    for (int v = 1; v <= kGameSlots; ++v)
        setAvailable(v, true);
    int k = 0;
    for (Row& r : m_rows) {
        if (!r.shown || k >= values.size())
            continue;
        r.Text1->setText(QString::number(values[k]));
        setAvailable(values[k], false);
        ++k;
    }
    showRangeOnly();
    StorePage();
    m_changed = true;
}

void frmPicks::cmdCAscend_Click()
{
    // Hands out m_n values from the scale, ascending.
    givePoints(OrderedConfidencePoints(m_state.ConfidencePointsScale, m_n, true));
}

void frmPicks::cmdCDescend_Click()
{
    // Hands out m_n values from the scale, descending.
    givePoints(OrderedConfidencePoints(m_state.ConfidencePointsScale, m_n, false));
}

void frmPicks::cmdRandomPts_Click()
{
    // Hands out m_n values from the scale in an order shuffled by rng().
    givePoints(ShuffledConfidencePoints(m_state.ConfidencePointsScale, m_n, rng()));
}

void frmPicks::cmdCClear_Click()
{
    // After clearing, Available shows exactly the values in m_range.
    for (Row& r : m_rows)
        r.Text1->clear();
    for (int v = 1; v <= kGameSlots; ++v)
        setAvailable(v, m_range.Contains(v));
    StorePage();
    m_changed = true;
}

// ---- OK, Cancel, Hint -----------------------------------------------------------

bool frmPicks::save()
{
    // The shown page is stored first so the copy holds it. Failure is reported, but m_changed is
    // cleared and m_saved set either way, so closing does not prompt again.
    StorePage();
    ApplyPicksWorkingCopy(m_state.Players, m_state.PlayerCount, m_copy, m_state.UsingConfidencePoints);
    const StoreResult r = SavePlayers(m_state);
    if (!r.ok)
        platform::MsgBox(QStringLiteral("The player file could not be saved.") + kCrLf + r.error,
                         platform::OKOnly | platform::Exclamation, QString(), this);
    m_changed = false;
    m_saved = true;
    return r.ok;
}

void frmPicks::cmdOK_Click()
{
    // save() clears m_changed, so closeEvent closes without asking.
    save();
    close();
}

void frmPicks::cmdCancel_Click()
{
    // Storing first lets closeEvent's prompt count this page's side and over/under edits.
    StorePage();
    close();
}

void frmPicks::reject()
{
    // Escape goes through close(), so closeEvent's save prompt runs.
    close();
}

void frmPicks::cmdHelp_Click()
{
    platform::MsgBox(
        QStringLiteral("Before entering player selections, set up the Pool Options for the type of pool you "
                       "are running.")
            + kCrLf + kCrLf
            + QStringLiteral("The selection screen is different with and without confidence points: with "
                             "confidence points each game has a box for its points, and the values not yet "
                             "used are listed under Available.")
            + kCrLf + kCrLf
            + QStringLiteral("The Sort by Favorite/Underdog box is for point spread pools that print their "
                             "picksheets sorted by favorite and underdog."),
        platform::OKOnly | platform::Information, QStringLiteral("Entering Player Selections"), this);
}

void frmPicks::closeEvent(QCloseEvent* e)
{
    // Cancel keeps the window open and Yes saves. No closes without applying the copy to Players.
    if (m_changed) {
        const int answer = platform::MsgBox(
            QStringLiteral("The Player Selections have been changed.") + kCrLf
                + QStringLiteral("Would you like to save these changes?"),
            platform::YesNoCancel | platform::Question, QStringLiteral("Cancel Player Picks"), this);
        if (answer == platform::Cancel) {
            e->ignore();
            return;
        }
        if (answer == platform::Yes)
            save();
    }
    // SelectedPlayer is reset to 0 whenever the window closes.
    m_state.SelectedPlayer = 0;
    e->accept();
}

bool ShowPicksWindow(AppState& state, QWidget* parent)
{
    // Runs modally; the result reports whether save() ran.
    frmPicks window(state, parent);
    window.exec();
    return window.Saved();
}
