/*
 * Runs the High 5 window. The user picks a member and a week, sets that member's five picks from
 * team lists, edits win values, spread use, sort and colours, and sees the standings grid update.
 * Edits go into m_players, a copy of the roster, and into m_settings. Every change that affects
 * scores calls RecomputeFromZero, which resets the grid, replays the season through the chosen
 * week and refills it. Colours are written to the settings file as soon as they are picked. Picks
 * and the other settings are written only by Ok, and Output writes high5.htm from the current
 * rows.
 */
#include "sidepools/highfive/frmHigh5.h"

#include "core/Backgrounds.h"
#include "core/OutputDialogs.h"
#include "core/ReportOutput.h"
#include "core/SettingsWrites.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kPageTitle = QStringLiteral("High 5 Pool Webpage");
// Name column, five picks, YTD and 17 weeks: 1 + 5 + 1 + 17 = 24.
constexpr int kGridColumns = 24;

// Fills the label's background so that it shows the colour as a swatch; without auto-fill the
// palette colour is not painted.
void paintSwatch(QLabel* l, const QColor& c)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, c);
    l->setPalette(pal);
    l->setAutoFillBackground(true);
}

} // namespace

// The wait cursor covers construction, which reads the settings and scores the whole season. It is
// restored before the modal loop starts.
void ShowHigh5(AppState& s, QWidget* parent)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmHigh5 window(s, parent);
    QApplication::restoreOverrideCursor();
    window.exec();
}

// The settings hold colours packed with red in the low byte, then green, then blue. For example,
// 0x0000FF is pure red and 0xFF0000 is pure blue.
QColor frmHigh5::ColourOf(quint32 number)
{
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

// The inverse of ColourOf: QColor(0, 128, 255) packs to 0xFF8000.
quint32 frmHigh5::NumberOf(const QColor& c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

frmHigh5::frmHigh5(AppState& s, QWidget* parent) : CentredDialog(parent), m_s(s), m_players(s.Players)
{
    setObjectName(QStringLiteral("frmHigh5"));
    setWindowTitle(QStringLiteral("High5"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The colour picker goes through this hook. The invalid colour a cancelled dialog returns
    // becomes nullopt, which SetColour treats as no change.
    ChooseColor = [](const QColor& initial, QWidget* parent) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(initial, parent);
        if (!c.isValid())
            return std::nullopt;
        return c;
    };

    // Player selections.
    auto* picksFrame = new QGroupBox(QStringLiteral("Player Selections"), this);
    lstPlayer = new QListWidget(picksFrame);
    lstPlayer->setObjectName(QStringLiteral("lstPlayer"));
    auto* picksLayout = new QGridLayout(picksFrame);
    picksLayout->addWidget(lstPlayer, 0, 0, 6, 1);
    for (int i = 0; i < 5; ++i) {
        Combo1[i] = new QComboBox(picksFrame);
        Combo1[i]->setObjectName(QStringLiteral("Combo1(%1)").arg(i));
        picksLayout->addWidget(Combo1[i], i, 1);
    }
    auto* weekLabel = new QLabel(QStringLiteral("Week"), picksFrame);
    cboWeek = new QComboBox(picksFrame);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    auto* weekRow = new QHBoxLayout;
    weekRow->addWidget(weekLabel);
    weekRow->addWidget(cboWeek);
    picksLayout->addLayout(weekRow, 5, 1);

    // Win values.
    auto* valuesFrame = new QGroupBox(QStringLiteral("Win Values"), this);
    auto* valuesLayout = new QGridLayout(valuesFrame);
    for (int i = 0; i < 5; ++i) {
        txtwinvalues[i] = new QLineEdit(valuesFrame);
        txtwinvalues[i]->setObjectName(QStringLiteral("txtwinvalues(%1)").arg(i));
        txtwinvalues[i]->setMaximumWidth(60);
        valuesLayout->addWidget(txtwinvalues[i], i, 0);
        valuesLayout->addWidget(
            new QLabel(i == 0 ? QStringLiteral("1 Winner") : QStringLiteral("%1 Winners").arg(i + 1), valuesFrame), i, 1);
    }

    // Options.
    auto* optionsFrame = new QGroupBox(QStringLiteral("Options"), this);
    auto* optionsLayout = new QGridLayout(optionsFrame);
    ckpointspreads = new QCheckBox(QStringLiteral("Point Spreads In Use"), optionsFrame);
    ckpointspreads->setObjectName(QStringLiteral("ckpointspreads"));
    opsortwins[0] = new QRadioButton(QStringLiteral("Sort by Points"), optionsFrame);
    opsortwins[0]->setObjectName(QStringLiteral("opsortwins(0)"));
    opsortwins[1] = new QRadioButton(QStringLiteral("Sort by Player"), optionsFrame);
    opsortwins[1]->setObjectName(QStringLiteral("opsortwins(1)"));
    auto* sorts = new QButtonGroup(this);
    sorts->addButton(opsortwins[0], 0);
    sorts->addButton(opsortwins[1], 1);
    lblWinColour = new QLabel(optionsFrame);
    lblWinColour->setObjectName(QStringLiteral("lblWinColour"));
    lblWinColour->setFixedSize(40, 20);
    lblWinColour->setFrameShape(QFrame::Box);
    lblLossColour = new QLabel(optionsFrame);
    lblLossColour->setObjectName(QStringLiteral("lblLossColour"));
    lblLossColour->setFixedSize(40, 20);
    lblLossColour->setFrameShape(QFrame::Box);
    cmdwincolour = new QPushButton(QStringLiteral("Set"), optionsFrame);
    cmdwincolour->setObjectName(QStringLiteral("cmdwincolour"));
    cmdlosscolour = new QPushButton(QStringLiteral("Set"), optionsFrame);
    cmdlosscolour->setObjectName(QStringLiteral("cmdlosscolour"));
    optionsLayout->addWidget(ckpointspreads, 0, 0, 1, 3);
    optionsLayout->addWidget(opsortwins[0], 1, 0, 1, 3);
    optionsLayout->addWidget(opsortwins[1], 2, 0, 1, 3);
    optionsLayout->addWidget(new QLabel(QStringLiteral("Won Colour"), optionsFrame), 3, 0);
    optionsLayout->addWidget(lblWinColour, 3, 1);
    optionsLayout->addWidget(cmdwincolour, 3, 2);
    optionsLayout->addWidget(new QLabel(QStringLiteral("Loss Colour"), optionsFrame), 4, 0);
    optionsLayout->addWidget(lblLossColour, 4, 1);
    optionsLayout->addWidget(cmdlosscolour, 4, 2);

    Command3 = new QPushButton(QStringLiteral("Output"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Auto-default is turned off so that the dialog does not make these buttons default when they
    // get focus.
    for (QPushButton* b : {cmdwincolour, cmdlosscolour, Command3, Command2, Command1})
        b->setAutoDefault(false);

    // The grid is read-only and draws its own heading row, so Qt's headers are hidden.
    grdHigh5 = new QTableWidget(this);
    grdHigh5->setObjectName(QStringLiteral("grdHigh5"));
    grdHigh5->horizontalHeader()->hide();
    grdHigh5->verticalHeader()->hide();
    grdHigh5->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdHigh5->setSelectionMode(QAbstractItemView::NoSelection);
    grdHigh5->setWordWrap(false);
    grdHigh5->setMinimumSize(900, 260);

    auto* top = new QHBoxLayout;
    top->addWidget(picksFrame, 2);
    top->addWidget(valuesFrame);
    top->addWidget(optionsFrame);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command3);
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    buttons->addStretch(1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdHigh5, 1);

    // The load; the events are connected at its end.
    m_settings = ReadHigh5Settings(m_s.IniPath);
    for (int i = 0; i < 5; ++i)
        txtwinvalues[i]->setText(QString::number(m_settings.WinValues[i]));
    ShowSwatches();
    ckpointspreads->setChecked(m_settings.AgainstSpread);
    if (m_settings.Sort == High5Sort::Points)
        opsortwins[0]->setChecked(true);
    else if (m_settings.Sort == High5Sort::Player)
        opsortwins[1]->setChecked(true);

    // Weeks 1 to 21 are offered, and the combo index equals the week slot. The application's
    // current week, clamped to that range, is selected.
    for (int w = 1; w <= 21; ++w)
        cboWeek->addItem(QString::number(w));
    const int week = std::clamp<int>(m_s.CurrentWeek, 1, 21);
    cboWeek->setCurrentIndex(week - 1);

    // The pick lists: the locations of teams 0..32, sorted, the blank first.
    QVector<int> teams;
    for (int t = 0; t <= 32; ++t)
        teams.append(t);
    // Team 0, the blank, sorts before every other team; the rest sort by trimmed location
    // regardless of case. Each item keeps its team number as data, which ShowHigh5Picks looks up.
    std::stable_sort(teams.begin(), teams.end(), [&](int a, int b) {
        if (a == 0 || b == 0)
            return a == 0 && b != 0;
        return m_s.TeamLocations[a].trimmed().compare(m_s.TeamLocations[b].trimmed(), Qt::CaseInsensitive) < 0;
    });
    for (QComboBox* list : Combo1)
        for (int t : teams)
            list->addItem(t == 0 ? QString() : m_s.TeamLocations[t].trimmed(), t);

    // Only members with a non-blank name are listed. Each item carries its roster index, because
    // list rows and roster positions differ once anyone is skipped.
    for (int i = 0; i < m_players.size(); ++i) {
        const PlayerRecord& p = m_players[i];
        if (p.High5Member == 0 || p.PlayingName.trimmed().isEmpty())
            continue;
        auto* item = new QListWidgetItem(p.PlayingName.trimmed(), lstPlayer);
        item->setData(Qt::UserRole, i);
    }
    // The first member is selected and shown before the handlers are connected, so this does not
    // run lstPlayer_Click.
    if (lstPlayer->count() > 0)
        lstPlayer->setCurrentRow(0);
    ShowHigh5Picks();

    // Rows are built from the copy, so scoring sees the picks edited in this window.
    m_rows = BuildHigh5Rows(m_players);
    RecomputeFromZero();

    // The handlers are connected last, so filling the widgets above triggers none of them.
    connect(lstPlayer, &QListWidget::currentRowChanged, this, [this] { lstPlayer_Click(); });
    connect(cboWeek, &QComboBox::activated, this, [this] { cboWeek_Click(); });
    connect(ckpointspreads, &QCheckBox::clicked, this, [this] { ckpointspreads_Click(); });
    connect(sorts, &QButtonGroup::idClicked, this, [this](int id) { opsortwins_Click(id); });
    connect(cmdwincolour, &QPushButton::clicked, this, &frmHigh5::cmdwincolour_Click);
    connect(cmdlosscolour, &QPushButton::clicked, this, &frmHigh5::cmdlosscolour_Click);
    connect(Command3, &QPushButton::clicked, this, &frmHigh5::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &frmHigh5::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frmHigh5::Command1_Click);
    m_loading = false;
}

// The roster index of the selected member, or -1 when nothing is selected.
int frmHigh5::SelectedPlayer() const
{
    const QListWidgetItem* item = lstPlayer->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

void frmHigh5::ShowHigh5Picks()
{
    // All five lists drop to the blank entry first, so a week with fewer than five stored picks
    // leaves the rest blank.
    for (QComboBox* list : Combo1)
        list->setCurrentIndex(0);
    // Remembers whose picks the lists now show. StoreHigh5Picks writes to this player, not to the
    // current list selection.
    m_shownPlayer = SelectedPlayer();
    if (m_shownPlayer < 0 || m_shownPlayer >= m_players.size())
        return;
    const QVector<int> picks = High5PicksOfWeek(m_players[m_shownPlayer], cboWeek->currentIndex());
    // The i-th stored pick, in game-slot order, goes to list i. A team that is not in the lists
    // leaves that list blank.
    for (int i = 0; i < picks.size() && i < 5; ++i) {
        const int at = Combo1[i]->findData(picks[i]);
        if (at >= 0)
            Combo1[i]->setCurrentIndex(at);
    }
}

// Writes the five lists back to the shown player, for the week the week combo currently shows,
// matching the texts to teams again through the free StoreHigh5Picks.
void frmHigh5::StoreHigh5Picks()
{
    if (m_shownPlayer < 0 || m_shownPlayer >= m_players.size())
        return;
    QStringList texts;
    for (QComboBox* list : Combo1)
        texts << list->currentText();
    ::StoreHigh5Picks(m_players[m_shownPlayer], m_s.Schedule, cboWeek->currentIndex(), m_s.TeamLocations, texts);
}

// The grid is cleared and resized before scoring, then filled from the freshly computed rows.
void frmHigh5::RecomputeFromZero()
{
    SetUpHigh5Grid();
    ComputeHigh5Season(m_rows, m_players, m_s.Schedule, cboWeek->currentIndex() + 1, m_settings, m_s.TeamCityAbbrs);
    FillHigh5Grid();
}

void frmHigh5::SetUpHigh5Grid()
{
    grdHigh5->clear();
    // One heading row, then one row per listed member and one spare. FillHigh5Grid adds rows when
    // members without a name also need them.
    grdHigh5->setRowCount(lstPlayer->count() + 2);
    grdHigh5->setColumnCount(kGridColumns);
    const QFontMetrics fm(grdHigh5->font());
    // This comes to the font height plus 8 pixels.
    grdHigh5->verticalHeader()->setMinimumSectionSize(fm.height() * 2 / 2 + 8);
    grdHigh5->setColumnWidth(0, fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOP")) + 12);
    for (int c = 1; c < kGridColumns; ++c)
        grdHigh5->setColumnWidth(c, fm.horizontalAdvance(QStringLiteral("WEEK 1")) + 12);
    auto heading = [&](int c, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(c == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter));
        grdHigh5->setItem(0, c, item);
    };
    heading(0, QStringLiteral("Player"));
    for (int c = 1; c <= 5; ++c)
        heading(c, QStringLiteral("Pick"));
    heading(6, QStringLiteral("YTD"));
    for (int k = 1; k <= 17; ++k)
        heading(6 + k, QStringLiteral("Wk%1").arg(k));
}

void frmHigh5::FillHigh5Grid()
{
    const QColor win = ColourOf(m_settings.WinColour), loss = ColourOf(m_settings.LossColour);
    int r = 1;
    for (const High5StandingRecord& row : m_rows) {
        // Non-members get no grid row. Members with blank names do get one, even though the player
        // list leaves them out.
        if (row.High5Member == 0)
            continue;
        // Grows the grid when there are more member rows than SetUpHigh5Grid allowed for.
        if (r >= grdHigh5->rowCount())
            grdHigh5->setRowCount(r + 1);
        // The text colour follows the background, so text stays readable on the win and loss
        // colours.
        auto put = [&](int c, const QString& text, const QColor& background = Qt::white) {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(c == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter));
            item->setBackground(background);
            item->setForeground(ContrastingTextColor(background));
            grdHigh5->setItem(r, c, item);
        };
        put(0, m_players[row.PlayerIndex].PlayingName);
        // Pick cells are coloured by result: the win colour for "y", the loss colour for "n",
        // white otherwise.
        for (int i = 0; i < 5; ++i) {
            const QString& result = row.PickResults[i];
            put(1 + i, row.PickTexts[i].trimmed(),
                result == QLatin1String("y") ? win : result == QLatin1String("n") ? loss : QColor(Qt::white));
        }
        // Week columns 7 to 23 show the win value of weeks with 1 to 5 winners. Weeks with no
        // winners stay blank rather than showing 0.
        for (int k = 0; k < 17; ++k) {
            const int winners = row.WeekWinners[k];
            put(7 + k, winners >= 1 && winners <= 5 ? QString::number(m_settings.WeekValue(winners)) : QString());
        }
        put(6, QString::number(High5YearToDate(row, m_settings)));
        ++r;
    }
}

void frmHigh5::lstPlayer_Click()
{
    if (m_loading)
        return;
    // The order matters. The lists are first stored for the previously shown player, and only then
    // does ShowHigh5Picks move m_shownPlayer to the new selection. The season is then replayed so
    // the grid includes the stored picks.
    StoreHigh5Picks();
    ShowHigh5Picks();
    RecomputeFromZero();
}

void frmHigh5::cboWeek_Click()
{
    if (m_loading)
        return;
    // The combo already shows the new week, so lists edited for the old week and not yet stored
    // are replaced by the new week's picks. The chosen week also becomes the application's current
    // week, whether or not Ok is pressed later.
    m_s.CurrentWeek = qint16(cboWeek->currentIndex() + 1);
    ShowHigh5Picks();
    RecomputeFromZero();
}

void frmHigh5::ckpointspreads_Click()
{
    // Spread use changes only m_settings here; the settings file gets it on Ok. The whole season
    // is rescored under the new rule.
    m_settings.AgainstSpread = ckpointspreads->isChecked();
    RecomputeFromZero();
}

void frmHigh5::opsortwins_Click(int index)
{
    // Index 0 means sort by points, index 1 means sort by player.
    m_settings.Sort = index == 0 ? High5Sort::Points : High5Sort::Player;
    RecomputeFromZero();
}

void frmHigh5::ShowSwatches()
{
    paintSwatch(lblWinColour, ColourOf(m_settings.WinColour));
    paintSwatch(lblLossColour, ColourOf(m_settings.LossColour));
}

void frmHigh5::SetColour(bool win)
{
    // Offers the win or loss colour, starting from the current one; a cancel changes nothing. A
    // chosen colour is written to the settings file at once, whether the window later ends with Ok
    // or Cancel. Only the grid colours are redrawn, since scores do not depend on colour.
    quint32& colour = win ? m_settings.WinColour : m_settings.LossColour;
    const std::optional<QColor> chosen = ChooseColor ? ChooseColor(ColourOf(colour), this) : std::nullopt;
    if (!chosen)
        return;
    colour = NumberOf(*chosen);
    ShowSwatches();
    SettingsWrites(m_s.IniPath)
        .write(kHigh5Section, win ? QStringLiteral("wincolour") : QStringLiteral("losscolour"), QString::number(colour))
        .report();
    FillHigh5Grid();
}

void frmHigh5::cmdwincolour_Click() { SetColour(true); }
void frmHigh5::cmdlosscolour_Click() { SetColour(false); }

bool frmHigh5::OutputWeb(qint16 show)
{
    // The colours set last, as the settings file holds them.
    High5Settings pageSettings = m_settings;
    // The page uses the window's current rows and settings, except that the colours come from the
    // settings file. Because SetColour writes colours at once, the two normally agree.
    const High5Settings stored = ReadHigh5Settings(m_s.IniPath);
    pageSettings.WinColour = stored.WinColour;
    pageSettings.LossColour = stored.LossColour;

    const PageWriter page = BuildHigh5Page(m_s, m_rows, pageSettings, cboWeek->currentIndex() + 1);
    const QString path = WebPagePath(m_s, kHigh5PageName);
    const StoreResult r = page.Save(path);
    // A write failure is reported and returns false. With show non-zero, the written page is
    // opened.
    if (!r.ok) {
        platform::MsgBox(CannotWriteText(path, r.error), platform::OKOnly | platform::Exclamation, kPageTitle, this);
        return false;
    }
    if (show)
        platform::ShellOpen(path);
    return true;
}

void frmHigh5::Command3_Click()
{
    // The chooser gets a callback that writes the page, turning its view-it flag into OutputWeb's
    // number.
    CreatePageThroughChooser(m_s, kHigh5PageName, kPageTitle, this,
                             [this](bool show) { return OutputWeb(show ? 1 : 0); });
}

void frmHigh5::Command2_Click() { reject(); }

void frmHigh5::Command1_Click()
{
    // The lists are stored first, so the picks on screen are kept even if they were never stored.
    StoreHigh5Picks();
    // A snapshot of the roster lets a failed save put it back. The window then stays open with the
    // edits still in it.
    QVector<PlayerRecord> before = m_s.Players;
    // Only High5Picks is copied back, over the shorter of the two rosters; all other player fields
    // stay as the application holds them.
    for (int i = 0; i < m_s.Players.size() && i < m_players.size(); ++i)
        m_s.Players[i].High5Picks = m_players[i].High5Picks;
    const StoreResult saved = SavePlayers(m_s);
    if (!saved.ok) {
        m_s.Players = before;
        platform::MsgBox(saved.error, platform::OKOnly | platform::Exclamation, QStringLiteral("High5"), this);
        return;
    }
    // The settings are written only after the roster saves. Win values go out as the boxes' raw
    // text, and sortwins is left as it was when neither sort is checked.
    SettingsWrites writes(m_s.IniPath);
    for (int i = 0; i < 5; ++i)
        writes.write(kHigh5Section, QStringLiteral("win%1").arg(i + 1), txtwinvalues[i]->text());
    writes.write(kHigh5Section, QStringLiteral("pointspreads"), High5SpreadText(ckpointspreads->isChecked()));
    if (opsortwins[0]->isChecked())
        writes.write(kHigh5Section, QStringLiteral("sortwins"), QStringLiteral("points"));
    else if (opsortwins[1]->isChecked())
        writes.write(kHigh5Section, QStringLiteral("sortwins"), QStringLiteral("player"));
    writes.report();
    accept();
}
