/*
 * Builds the pool options dialog, fills it from the AppState settings and the [Options] keys of
 * the ini file, and writes everything back when it closes. A tab bar drives a stack of four pages,
 * while the fifth tab writes the maker's host and opens the signup window instead of showing a
 * page. Radio choices sit in QButtonGroups whose ids are their positions, and load and apply
 * translate between those positions and stored texts such as "Wins" or "MonGame". Membership edits
 * stay in m_pending until Save, or the close, copies them into Players; done runs apply once,
 * which stores the settings, writes the keys through SettingsWrites and reports the outcome.
 */
#include "core/frmOptions.h"

#include "core/AppState.h"
#include "core/ListHeading.h"
#include "core/NumericEntry.h"
#include "core/WindowHelpers.h"
#include "core/Settings.h"
#include "core/SettingsWrites.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "core/WindowRegistry.h"
#include "core/frmMain.h"
#include "platform/Help.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Section of the ini file that holds the scoring keys, the side-pool keys and Host.
const QString kOptions = QStringLiteral("Options");
// Starting text of the own-site box; load replaces it only when a stored host differs from the
// maker's.
const QString kHostExample = QStringLiteral("Enter your site here - example http://www.example.com/mypool");

// Help context numbers of the window and of its membership page.
constexpr auto kHelpOptions = platform::HelpTopic::PoolOptions;
constexpr auto kHelpMembership = platform::HelpTopic::PoolMemberships;

// Index of value among the texts, compared without regard to case; fallback
// when none matches.
int indexOf(const QString& value, std::initializer_list<const char*> texts, int fallback)
{
    int i = 0;
    for (const char* t : texts) {
        // Whole-text match, not a prefix: indexOf("wins", {"Win", "Tie"}, 2) gives the fallback 2,
        // while "TIE" gives 1.
        if (value.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return i;
        ++i;
    }
    return fallback;
}

bool same(const QString& value, const char* text)
{
    return value.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}

void check(QButtonGroup* group, int index)
{
    // An id the group lacks leaves the group as it was instead of failing.
    if (QAbstractButton* b = group->button(index))
        b->setChecked(true);
}

bool isChecked(QButtonGroup* group, int index)
{
    // False for an id the group lacks, so callers may test any index.
    QAbstractButton* b = group->button(index);
    return b && b->isChecked();
}

const char* yesNo(bool on)
{
    return on ? "Yes" : "No";
}

} // namespace

// The maker's host; load and apply compare stored Host values with it, load without regard to
// case.
QString MakerHostName()
{
    return QStringLiteral("www.quillbrook.invalid");
}

QString MembershipLine(const QString& playingName, int poolKind)
{
    static const char* const kKinds[] = {"Both Pools ", "Weekly Pool ", "Season Pool "};
    // Kind 0 is both pools, 1 weekly, 2 season; any value outside 0..2 is shown as both pools.
    const int k = poolKind >= 0 && poolKind <= 2 ? poolKind : 0;
    // The name is padded to kPlayingNameWidth and followed by two spaces, which the heading built
    // in buildMembershipPage matches.
    return FixedText(playingName, kPlayingNameWidth) + QStringLiteral("  ") + QLatin1String(kKinds[k]);
}

platform::FileResult WritePoolOptionSettings(const StartupSettings& s, const QString& ini)
{
    // All of these writes share one SettingsWrites, and result() hands back what it gathered over
    // them.
    SettingsWrites writes(ini);
    auto put = [&](const char* key, const QString& value) { writes.write(kOptions, QLatin1String(key), value); };
    put("TiedGames", s.TieRule);
    put("PSEntrys", s.SpreadEntrySide);
    put("PointSpreads", s.SpreadsInUse);
    put("MaxCPoints", s.ConfidencePointsScale);
    put("AllowDuplicates", s.AllowDuplicatePoints);
    put("WeeklySort", s.WeeklySortOrder);
    put("WFirstTB", s.WeeklyFirstTiebreaker);
    put("WSecondTB", s.WeeklySecondTiebreaker);
    put("MondayPts", s.MondayPointsRule);
    put("BustIfOver", s.MondayBustIfOver);
    // The two switches are stored as 1 or 0, and the three minimum-season numbers go through
    // IniNumber.
    put("UsingCPoints", s.UsingConfidencePoints ? QStringLiteral("1") : QStringLiteral("0"));
    put("UsingMNTB", s.UsingMondayTiebreaker ? QStringLiteral("1") : QStringLiteral("0"));
    put("SeasonSort", s.SeasonSortOrder);
    put("SFirstTB", s.SeasonFirstTiebreaker);
    put("SSecondTB", s.SeasonSecondTiebreaker);
    put("MinSWeeks", IniNumber(s.MinSeasonWeeks));
    put("MinSGames", IniNumber(s.MinSeasonGames));
    put("MinSOption", IniNumber(s.MinSeasonOption));
    return writes.result();
}

const QVector<SidePoolKey>& SidePoolKeys()
{
    // The order matters: buildSidePools makes one check box per entry in this order, and load and
    // apply pair m_sidePools[i] with entry i. Each entry gives the [Options] key, the control name
    // and the caption.
    static const QVector<SidePoolKey> keys = {
        {"High5", "ChecksideHigh5", "High 5"},
        {"Survivor", "Checksidesurvivor", "Survivor I"},
        {"Survivor2", "Checksidesurvivor2", "Survivor II"},
        {"Margin", "Checksidemargin", "Margin"},
        {"Conference", "ChecksideConference", "Conference"},
        {"Bracket", "ChecksideBracket", "Bracket"},
        {"Lowman", "Checksidelowman", "Low Position(s) Out"},
        {"Squares1", "ChecksideSquares1", "Squares Grid 1"},
        {"Squares2", "CheckSideSquares2", "Squares Grid #2"},
    };
    return keys;
}

void ShowPoolOptions(AppState& state, QWidget* parent)
{
    // Modal: exec returns only after done has run apply, so the settings are written by the time
    // this returns.
    frmOptions dlg(state, parent);
    dlg.exec();
}

// ---------------------------------------------------------------------------

frmOptions::frmOptions(AppState& state, QWidget* parent) : CentredDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QString());

    // A bare tab bar over a stack: tabs 0..3 match stack pages 0..3, and the fifth tab has no page
    // of its own (see onTabChanged).
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("TabStrip1"));
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setElideMode(Qt::ElideNone);
    for (const char* t : {"General Pool Options", "Weekly Pool Options", "Season Pool Options",
                          "Set Pool Memberships", "Create Signup Page"})
        m_tabs->addTab(QLatin1String(t));

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(buildGeneralPage());
    m_pages->addWidget(buildWeeklyPage());
    m_pages->addWidget(buildSeasonPage());
    m_pages->addWidget(buildMembershipPage());

    auto* cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    auto* cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [] { platform::ShowHelpContext(kHelpOptions); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_pages, 1);
    // The side pools and the host choice sit below the stack, so they are visible on every page.
    layout->addWidget(buildSidePools());
    layout->addWidget(buildHostGroup());
    layout->addLayout(buttons);

    // load runs before currentChanged is connected, so filling the controls and the first tab
    // triggers no tab handling.
    load();
    connect(m_tabs, &QTabBar::currentChanged, this, &frmOptions::onTabChanged);
}

QRadioButton* frmOptions::radio(QButtonGroup* group, const QString& name, int index, const QString& caption)
{
    auto* b = new QRadioButton(caption);
    // Names take the form name(index), for example OpSpread(1), and the button id equals index,
    // which load and apply rely on.
    b->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(index));
    group->addButton(b, index);
    return b;
}

QWidget* frmOptions::buildGeneralPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SSFrame1(0)"));
    auto* grid = new QGridLayout(page);

    auto* picksheets = new QGroupBox(QStringLiteral("Picksheets"));
    ckAlways = new QCheckBox(QStringLiteral("Always Include Point Spreads"));
    ckAlways->setObjectName(QStringLiteral("ckAlways"));
    (new QVBoxLayout(picksheets))->addWidget(ckAlways);

    auto* spreads = new QGroupBox(QStringLiteral("Entering Spreads in Pool"));
    OpSpread = new QButtonGroup(this);
    auto* spreadsLayout = new QVBoxLayout(spreads);
    spreadsLayout->addWidget(radio(OpSpread, QStringLiteral("OpSpread"), 0, QStringLiteral("Place Points Next To Favorite")));
    spreadsLayout->addWidget(radio(OpSpread, QStringLiteral("OpSpread"), 1, QStringLiteral("Place Points Next To Underdog")));

    auto* ties = new QGroupBox(QStringLiteral("Ties Count As ..."));
    opTies = new QButtonGroup(this);
    auto* tiesLayout = new QVBoxLayout(ties);
    int i = 0;
    // Ids follow the captions: 0 Wins, 1 Ties, 2 Losses, matching the Win, Tie, Loss texts of load
    // and apply.
    for (const char* c : {"Wins", "Ties", "Losses"})
        tiesLayout->addWidget(radio(opTies, QStringLiteral("opTies"), i++, QLatin1String(c)));

    auto* wins = new QGroupBox(QStringLiteral("Pool Wins"));
    ckPS = new QCheckBox(QStringLiteral("Wins Are Vs. Point Spread"));
    ckPS->setObjectName(QStringLiteral("ckPS"));
    (new QVBoxLayout(wins))->addWidget(ckPS);

    auto* points = new QGroupBox(QStringLiteral("Confidence Points"));
    auto* pointsLayout = new QVBoxLayout(points);
    ckAllowDuplicates = new QCheckBox(QStringLiteral("Allow Duplicate Points"));
    ckAllowDuplicates->setObjectName(QStringLiteral("ckAllowDuplicates"));
    pointsLayout->addWidget(ckAllowDuplicates);
    OpCPts = new QButtonGroup(this);
    pointsLayout->addWidget(radio(OpCPts, QStringLiteral("OpCPts"), 0, QStringLiteral("16 Down To XX")));
    pointsLayout->addWidget(radio(OpCPts, QStringLiteral("OpCPts"), 1, QStringLiteral("1 To MaxGames")));
    pointsLayout->addStretch(1);

    grid->addWidget(picksheets, 0, 0);
    grid->addWidget(spreads, 1, 0);
    grid->addWidget(ties, 2, 0);
    grid->addWidget(wins, 0, 1);
    grid->addWidget(points, 1, 1, 2, 1);
    return page;
}

QWidget* frmOptions::buildWeeklyPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SSFrame1(1)"));
    auto* grid = new QGridLayout(page);

    auto* monday = new QGroupBox(QStringLiteral("Monday Night Tiebreaker"));
    auto* mondayLayout = new QVBoxLayout(monday);
    ckBustIfOver = new QCheckBox(QStringLiteral("\"Bust\" If Over"));
    ckBustIfOver->setObjectName(QStringLiteral("ckBustIfOver"));
    mondayLayout->addWidget(ckBustIfOver);
    OpMonPts = new QButtonGroup(this);
    mondayLayout->addWidget(radio(OpMonPts, QStringLiteral("OpMonPts"), 0, QStringLiteral("Total Points")));
    mondayLayout->addWidget(radio(OpMonPts, QStringLiteral("OpMonPts"), 1, QStringLiteral("Winning Margin")));

    auto* sort = new QGroupBox(QStringLiteral("Determine Weekly Winners By"));
    auto* sortLayout = new QVBoxLayout(sort);
    OpWSort = new QButtonGroup(this);
    int i = 0;
    for (const char* c : {"Total Wins", "Confidence Points", "Winning Percentage"})
        sortLayout->addWidget(radio(OpWSort, QStringLiteral("OpWSort"), i++, QLatin1String(c)));

    auto* tb = new QGroupBox(QStringLiteral("Weekly Tiebreak Method"));
    auto* tbLayout = new QHBoxLayout(tb);
    auto* first = new QGroupBox(QStringLiteral(" FIRST TIEBREAKER "));
    auto* firstLayout = new QVBoxLayout(first);
    opWFirstTB = new QButtonGroup(this);
    i = 0;
    for (const char* c : {"Monday Night Tiebreaker", "Total Wins", "No Weekly Tiebreakers"})
        firstLayout->addWidget(radio(opWFirstTB, QStringLiteral("opWFirstTB"), i++, QLatin1String(c)));
    auto* second = new QGroupBox(QStringLiteral(" SECOND TIEBREAKER "));
    auto* secondLayout = new QVBoxLayout(second);
    opWSecondTB = new QButtonGroup(this);
    i = 0;
    for (const char* c : {"Monday Night Tiebreaker", "Total Wins", "No Second Tiebreaker"})
        secondLayout->addWidget(radio(opWSecondTB, QStringLiteral("opWSecondTB"), i++, QLatin1String(c)));
    tbLayout->addWidget(first);
    tbLayout->addWidget(second);

    // "No Weekly Tiebreakers" leaves no second tiebreaker either.
    connect(opWFirstTB, &QButtonGroup::idClicked, this, [this](int id) {
        // Only clicks arrive here, since idClicked is not sent for setChecked, so load can show a
        // "none" first choice beside a different second one.
        if (id == 2)
            check(opWSecondTB, 2);
    });

    grid->addWidget(monday, 0, 0);
    grid->addWidget(sort, 0, 1);
    grid->addWidget(tb, 1, 0, 1, 2);
    return page;
}

QWidget* frmOptions::buildSeasonPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SSFrame1(2)"));
    auto* layout = new QVBoxLayout(page);

    auto* sort = new QGroupBox(QStringLiteral("Determine Season Winners By"));
    auto* sortLayout = new QGridLayout(sort);
    OpSSort = new QButtonGroup(this);
    int i = 0;
    for (const char* c : {"Total Wins", "Confidence Points", "Winning Pct."}) {
        sortLayout->addWidget(radio(OpSSort, QStringLiteral("OpSSort"), i, QLatin1String(c)), i, 0);
        ++i;
    }
    // The minimum choices start disabled; onSeasonSort enables them only for Winning Pct. (id 2).
    opMinimum = new QButtonGroup(this);
    cboMinWeeks = new QComboBox;
    cboMinWeeks->setObjectName(QStringLiteral("cboMinWeeks"));
    cboMinWeeks->setEnabled(false);
    txtMinGames = new QLineEdit;
    txtMinGames->setObjectName(QStringLiteral("txtMinGames"));
    txtMinGames->setEnabled(false);
    // Key presses for this box go through eventFilter to FilterNumericKey.
    txtMinGames->installEventFilter(this);
    // The two minimums stand in columns beside their choices: radio button,
    // a box just wide enough for a few digits, and the unit.
    const int minimumWidth = TwipsToPixelsX(900);
    cboMinWeeks->setFixedWidth(minimumWidth);
    txtMinGames->setFixedWidth(minimumWidth);
    sortLayout->addWidget(radio(opMinimum, QStringLiteral("opMinimum"), 0, QStringLiteral("Minimum of")), 1, 1);
    sortLayout->addWidget(cboMinWeeks, 1, 2);
    sortLayout->addWidget(new QLabel(QStringLiteral("Weeks")), 1, 3);
    sortLayout->addWidget(radio(opMinimum, QStringLiteral("opMinimum"), 1, QStringLiteral("Minimum of")), 2, 1);
    sortLayout->addWidget(txtMinGames, 2, 2);
    sortLayout->addWidget(new QLabel(QStringLiteral("Games")), 2, 3);
    // Column 4 takes the spare width, so the box and unit columns stay packed at the left.
    sortLayout->setColumnStretch(4, 1);
    for (QAbstractButton* b : opMinimum->buttons())
        b->setEnabled(false);

    auto* tb = new QGroupBox(QStringLiteral("Season Tiebreak Method"));
    auto* tbLayout = new QHBoxLayout(tb);
    auto* first = new QGroupBox(QStringLiteral(" FIRST TIEBREAKER "));
    auto* firstLayout = new QVBoxLayout(first);
    opSFirstTB = new QButtonGroup(this);
    i = 0;
    for (const char* c : {"Total Wins", "Lowest MN Difference (Avg)", "Winning Pct.", "No Season Tiebreakers"})
        firstLayout->addWidget(radio(opSFirstTB, QStringLiteral("opSFirstTB"), i++, QLatin1String(c)));
    auto* second = new QGroupBox(QStringLiteral(" SECOND TIEBREAKER "));
    auto* secondLayout = new QVBoxLayout(second);
    opSSecondTB = new QButtonGroup(this);
    i = 0;
    for (const char* c : {"Total Wins", "Lowest MN Difference (Avg)", "Winning Pct.", "No Second Tiebreaker"})
        secondLayout->addWidget(radio(opSSecondTB, QStringLiteral("opSSecondTB"), i++, QLatin1String(c)));
    tbLayout->addWidget(first);
    tbLayout->addWidget(second);

    connect(OpSSort, &QButtonGroup::idClicked, this, &frmOptions::onSeasonSort);
    connect(opMinimum, &QButtonGroup::idClicked, this, &frmOptions::onMinimum);
    connect(opSFirstTB, &QButtonGroup::idClicked, this, [this](int id) {
        // Choosing "No Season Tiebreakers" (id 3) forces the second group to "No Second
        // Tiebreaker" (id 3); other first choices leave it alone.
        if (id == 3)
            check(opSSecondTB, 3);
    });

    layout->addWidget(sort);
    layout->addWidget(tb);
    return page;
}

QWidget* frmOptions::buildMembershipPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SSFrame1(3)"));
    auto* grid = new QGridLayout(page);

    lstPlayer = new QListWidget;
    lstPlayer->setObjectName(QStringLiteral("lstPlayer"));
    // A fixed-width font makes the padded columns of MembershipLine line up under the heading.
    lstPlayer->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // One heading in the list's font, each title over its column of MembershipLine.
    auto* heads = new QLabel(QStringLiteral("Name").leftJustified(kPlayingNameWidth + 2) + QStringLiteral("Member Of"));
    AlignHeadingWithList(heads, lstPlayer);

    cboPOption = new QComboBox;
    cboPOption->setObjectName(QStringLiteral("cboPOption"));
    auto* individual = new QGroupBox(QStringLiteral("Individual Player"));
    (new QVBoxLayout(individual))->addWidget(cboPOption);

    cmdSet = new QPushButton(QStringLiteral("&Set Pool Membership"));
    cmdSet->setObjectName(QStringLiteral("cmdSet"));
    // Stays disabled until a row is selected; onSetAll disables it again after rebuilding the
    // list.
    cmdSet->setEnabled(false);
    auto* cmdSaveMember = new QPushButton(QStringLiteral("&Save"));
    cmdSaveMember->setObjectName(QStringLiteral("cmdSaveMember"));
    auto* cmdHelpMember = new QPushButton(QStringLiteral("&Help"));
    cmdHelpMember->setObjectName(QStringLiteral("cmdHelpMember"));
    auto* cmdWeekly = new QPushButton(QStringLiteral("Set All to &Weekly Pool Only"));
    cmdWeekly->setObjectName(QStringLiteral("cmdWeekly"));
    auto* cmdSeason = new QPushButton(QStringLiteral("Set All to &Season Pool Only"));
    cmdSeason->setObjectName(QStringLiteral("cmdSeason"));
    auto* cmdBoth = new QPushButton(QStringLiteral("Set All to &Both Pools"));
    cmdBoth->setObjectName(QStringLiteral("cmdBoth"));

    connect(lstPlayer, &QListWidget::itemSelectionChanged, this,
            [this] { cmdSet->setEnabled(lstPlayer->currentRow() >= 0 && !lstPlayer->selectedItems().isEmpty()); });
    connect(cmdSet, &QPushButton::clicked, this, &frmOptions::onSetMembership);
    connect(cmdSaveMember, &QPushButton::clicked, this, &frmOptions::onSaveMembers);
    connect(cmdHelpMember, &QPushButton::clicked, this, [] { platform::ShowHelpContext(kHelpMembership); });
    // onSetAll takes the pool kind, 1 weekly, 2 season, 0 both, the same numbering as
    // MembershipLine and cboPOption.
    connect(cmdWeekly, &QPushButton::clicked, this, [this] { onSetAll(1); });
    connect(cmdSeason, &QPushButton::clicked, this, [this] { onSetAll(2); });
    connect(cmdBoth, &QPushButton::clicked, this, [this] { onSetAll(0); });

    auto* side = new QVBoxLayout;
    side->addWidget(individual);
    side->addWidget(cmdSet);
    side->addWidget(cmdSaveMember);
    side->addWidget(cmdHelpMember);
    side->addStretch();
    side->addWidget(cmdWeekly);
    side->addWidget(cmdSeason);
    side->addWidget(cmdBoth);

    grid->addWidget(heads, 0, 0);
    grid->addWidget(lstPlayer, 1, 0);
    grid->addLayout(side, 0, 1, 2, 1);
    return page;
}

QGroupBox* frmOptions::buildSidePools()
{
    auto* box = new QGroupBox(QStringLiteral("Select Side Pools You Are Playing "), this);
    auto* grid = new QGridLayout(box);
    int i = 0;
    for (const SidePoolKey& k : SidePoolKeys()) {
        auto* c = new QCheckBox(QLatin1String(k.caption));
        c->setObjectName(QLatin1String(k.control));
        m_sidePools.append(c);
        // Five boxes a row: the nine side pools fill row 0 with five and row 1 with four.
        grid->addWidget(c, i / 5, i % 5);
        ++i;
    }
    return box;
}

QGroupBox* frmOptions::buildHostGroup()
{
    auto* box = new QGroupBox(QStringLiteral("Import Signup and Pick Files are Located"), this);
    auto* layout = new QHBoxLayout(box);
    opwherehost = new QButtonGroup(this);
    layout->addWidget(radio(opwherehost, QStringLiteral("opwherehost"), 0, QStringLiteral("On Quillbrook Site")));
    layout->addWidget(radio(opwherehost, QStringLiteral("opwherehost"), 1, QStringLiteral("On My Site")));
    txtotherhost = new QLineEdit(kHostExample);
    txtotherhost->setObjectName(QStringLiteral("txtotherhost"));
    RefuseCharactersOutsideCodePage(txtotherhost);
    layout->addWidget(txtotherhost, 1);
    KeepPlaceWhenHidden(txtotherhost);   // "On My Site" shows it; the choices stay put
    // idToggled fires for the button turned off as well as the one turned on; onHostChoice reads
    // the group's state, so either call gives the same result.
    connect(opwherehost, &QButtonGroup::idToggled, this, [this](int, bool) { onHostChoice(); });
    return box;
}

void frmOptions::load()
{
    m_pages->setCurrentIndex(0);

    // Memberships.
    const int n = std::min<int>(m_state.PlayerCount, m_state.Players.size());
    m_pending.resize(n);
    for (int i = 0; i < n; ++i) {
        const PlayerRecord& p = m_state.Players[i];
        m_pending[i] = p.PoolKind;
        auto* item = new QListWidgetItem(MembershipLine(p.PlayingName, p.PoolKind));
        // Rows are added in player order, so a row number and its stored player index are the
        // same.
        item->setData(Qt::UserRole, i);
        lstPlayer->addItem(item);
    }
    // The combo index equals the pool kind: 0 both, 1 weekly, 2 season.
    cboPOption->addItems({QStringLiteral("Include In Both Pools"), QStringLiteral("Weekly Pool Only"),
                          QStringLiteral("Season Pool Only")});
    cboPOption->setCurrentIndex(0);

    // Side pools: ticked when the key says "playing", whatever its capitals.
    for (int i = 0; i < m_sidePools.size(); ++i) {
        const QString v = platform::GetPrivateProfileString(kOptions, QLatin1String(SidePoolKeys()[i].key),
                                                            QString(), 24, m_state.IniPath);
        // Any other value, a missing key included, leaves the box unticked.
        m_sidePools[i]->setChecked(same(v, "playing"));
    }

    // Where the host files are: the administrator's own site when one is
    // stored, else the maker's site.
    const QString host = platform::GetPrivateProfileString(kOptions, QStringLiteral("Host"), QString(), 50,
                                                           m_state.IniPath);
    // A stored host equal to the maker's, in any case, counts as the maker's site: the box keeps
    // its example text and choice 0 is checked.
    if (!host.isEmpty() && host.compare(MakerHostName(), Qt::CaseInsensitive) != 0) {
        txtotherhost->setText(host);
        check(opwherehost, 1);
    } else {
        check(opwherehost, 0);
    }
    onHostChoice();

    // Scoring.
    const StartupSettings& s = m_state;
    // Texts other than the one tested fall to the other choice: SpreadEntrySide other than
    // Favorite, even empty, selects Underdog.
    ckPS->setChecked(same(s.SpreadsInUse, "Yes"));
    check(OpSpread, same(s.SpreadEntrySide, "Favorite") ? 0 : 1);
    ckAllowDuplicates->setChecked(same(s.AllowDuplicatePoints, "Yes"));
    check(OpCPts, same(s.ConfidencePointsScale, "GamesPlayed") ? 1 : 0);
    // Win gives 0 and Tie 1; any other text, empty included, selects Losses (2).
    check(opTies, indexOf(s.TieRule, {"Win", "Tie"}, 2));
    ckAlways->setChecked(s.PicksheetShowSpreads != 0);
    // Wins gives 0, Points 1, anything else Winning Percentage (2); the season sort below uses the
    // same mapping.
    check(OpWSort, indexOf(s.WeeklySortOrder, {"Wins", "Points"}, 2));
    check(OpMonPts, same(s.MondayPointsRule, "TotalPoints") ? 0 : 1);
    // MonGame gives 0, Wins 1, anything else the "none" choice 2.
    check(opWFirstTB, indexOf(s.WeeklyFirstTiebreaker, {"MonGame", "Wins"}, 2));
    check(opWSecondTB, indexOf(s.WeeklySecondTiebreaker, {"MonGame", "Wins"}, 2));
    ckBustIfOver->setChecked(same(s.MondayBustIfOver, "Yes"));
    const int seasonSort = indexOf(s.SeasonSortOrder, {"Wins", "Points"}, 2);
    check(OpSSort, seasonSort);
    // Called by hand because check does not emit idClicked; this sets the minimum controls'
    // enabled state for the stored sort.
    onSeasonSort(seasonSort);

    // The games figure is shown even when no games minimum is in use.
    txtMinGames->setText(QString::number(s.MinSeasonGames));
    // MinSeasonOption 1 selects weeks and 2 games; any other value leaves both minimum choices
    // unchecked.
    if (s.MinSeasonOption == 1) {
        check(opMinimum, 0);
        cboMinWeeks->setEnabled(true);
        txtMinGames->setEnabled(false);
    } else if (s.MinSeasonOption == 2) {
        check(opMinimum, 1);
        txtMinGames->setEnabled(true);
        cboMinWeeks->setEnabled(false);
    }

    // Wins gives 0, MNAvg 1, WinPct 2, anything else "No Season Tiebreakers" (3).
    check(opSFirstTB, indexOf(s.SeasonFirstTiebreaker, {"Wins", "MNAvg", "WinPct"}, 3));
    check(opSSecondTB, indexOf(s.SeasonSecondTiebreaker, {"Wins", "MNAvg", "WinPct"}, 3));

    // Combo index i stands for i + 10 weeks; apply turns it back with currentIndex() + 10.
    for (int w = 10; w <= 20; ++w)
        cboMinWeeks->addItem(QString::number(w));
    // A stored minimum outside 10..20 shows the nearest end of the list.
    cboMinWeeks->setCurrentIndex(std::clamp<int>(s.MinSeasonWeeks, 10, 20) - 10);
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event)
{
    // The games box takes digits and the decimal point; other typed
    // characters are dropped (moving and window keys pass).
    if (watched == txtMinGames && event->type() == QEvent::KeyPress)
        return FilterNumericKey(txtMinGames, *static_cast<QKeyEvent*>(event), NumericKeys::DigitsAndPoint);
    // Other objects and events go to the base class unchanged.
    return QDialog::eventFilter(watched, event);
}

void frmOptions::keepMondayPoints()
{
    // Stores the Monday choice at once: id 0 gives TotalPoints, any other state, even none
    // checked, WinningMargin.
    m_state.MondayPointsRule = isChecked(OpMonPts, 0) ? QStringLiteral("TotalPoints") : QStringLiteral("WinningMargin");
}

void frmOptions::reselectMondayPoints()
{
    // Re-checks the Monday choice from the state, the reverse of keepMondayPoints.
    check(OpMonPts, same(m_state.MondayPointsRule, "TotalPoints") ? 0 : 1);
}

void frmOptions::onTabChanged(int index)
{
    // The Monday choice is kept in the state before any tab change and re-checked from it after a
    // page switch.
    keepMondayPoints();
    if (index >= 0 && index <= 3) {
        m_pages->setCurrentIndex(index);
        reselectMondayPoints();
        return;
    }
    // "Create Signup Page": the signup page is made for the maker's site.
    if (const platform::FileResult r =
            platform::WritePrivateProfileString(kOptions, QStringLiteral("Host"), MakerHostName(), m_state.IniPath);
        !r.ok && m_tabWrite.ok)
        m_tabWrite = r;
    // The signup window is found by name in the window registry; when none is registered, nothing
    // opens.
    if (const WindowOpener open = FindWindowOpener(QStringLiteral("frmCreatePlayerSignup")))
        open(this);
    // The stack goes back to the general page after the signup window returns.
    m_pages->setCurrentIndex(0);
}

void frmOptions::clearGroup(QButtonGroup* group)
{
    // An exclusive group will not uncheck its checked button, so exclusivity is lifted while every
    // button is cleared, then restored.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

void frmOptions::onSeasonSort(int index)
{
    // Total Wins and Confidence Points take no minimum, so its choices are disabled and cleared;
    // Winning Pct. enables the choices and the box of whichever minimum is checked.
    if (index == 0 || index == 1) {
        for (QAbstractButton* b : opMinimum->buttons())
            b->setEnabled(false);
        clearGroup(opMinimum);
        cboMinWeeks->setEnabled(false);
        txtMinGames->setEnabled(false);
        return;
    }
    for (QAbstractButton* b : opMinimum->buttons())
        b->setEnabled(true);
    if (isChecked(opMinimum, 0))
        cboMinWeeks->setEnabled(true);
    if (isChecked(opMinimum, 1))
        txtMinGames->setEnabled(true);
}

void frmOptions::onMinimum(int index)
{
    // Radio id 0 (weeks) stores option 1 and id 1 (games) option 2, the numbering load and apply
    // use, written straight into the state.
    m_state.MinSeasonOption = static_cast<quint8>(index == 0 ? 1 : 2);
    cboMinWeeks->setEnabled(index == 0);
    txtMinGames->setEnabled(index != 0);
}

void frmOptions::onHostChoice()
{
    txtotherhost->setVisible(isChecked(opwherehost, 1));
}

void frmOptions::rewriteListLine(int k)
{
    // value returns a default record when k is past Players, so such a row shows an empty name.
    const QString name = m_state.Players.value(k).PlayingName;
    lstPlayer->item(k)->setText(MembershipLine(name, m_pending[k]));
}

void frmOptions::onSetMembership()
{
    const int k = lstPlayer->currentRow();
    // No selection (-1) or a row beyond m_pending changes nothing.
    if (k < 0 || k >= m_pending.size())
        return;
    // A combo with no current item (-1) counts as both pools (0).
    m_pending[k] = static_cast<quint8>(std::max(0, cboPOption->currentIndex()));
    rewriteListLine(k);
}

void frmOptions::onSetAll(int kind)
{
    cmdSet->setEnabled(false);
    // The list is rebuilt to m_pending's size, so each row again carries the player index load
    // gave it.
    lstPlayer->clear();
    for (int i = 0; i < m_pending.size(); ++i) {
        m_pending[i] = static_cast<quint8>(kind);
        auto* item = new QListWidgetItem(MembershipLine(m_state.Players[i].PlayingName, kind));
        item->setData(Qt::UserRole, i);
        lstPlayer->addItem(item);
    }
    cmdSet->setEnabled(false);
}

void frmOptions::onSaveMembers()
{
    // Copies the pending kinds into Players, then SavePlayers stores them; a failed save shows
    // error 75 with the store's text.
    for (int i = 0; i < m_pending.size() && i < m_state.Players.size(); ++i)
        m_state.Players[i].PoolKind = m_pending[i];
    const StoreResult r = SavePlayers(m_state);
    if (!r.ok)
        frmMain::ShowErrorMessage(75, r.error);
}

void frmOptions::done(int result)
{
    // m_closed makes apply run only on the first call of done, whatever the result.
    if (!m_closed) {
        m_closed = true;
        apply();
    }
    QDialog::done(result);
}

void frmOptions::apply()
{
    StartupSettings& s = m_state;
    const QString ini = m_state.IniPath;
    SettingsWrites writes(ini);
    // The Host write from the "Create Signup Page" tab is added to this batch, so its failure is
    // reported with the rest.
    writes.keep(m_tabWrite);
    auto put = [&](const QString& section, const QString& key, const QString& value) {
        writes.write(section, key, value);
    };

    // 1. General options.
    s.SpreadEntrySide = isChecked(OpSpread, 0) ? QStringLiteral("Favorite") : QStringLiteral("Underdog");
    s.SpreadsInUse = QLatin1String(yesNo(ckPS->isChecked()));
    s.AllowDuplicatePoints = QLatin1String(yesNo(ckAllowDuplicates->isChecked()));
    s.ConfidencePointsScale = isChecked(OpCPts, 1) ? QStringLiteral("GamesPlayed") : QStringLiteral("MaxGames");
    // With neither Wins nor Ties checked, Loss is stored.
    s.TieRule = isChecked(opTies, 0) ? QStringLiteral("Win")
              : isChecked(opTies, 1) ? QStringLiteral("Tie")
                                     : QStringLiteral("Loss");

    // 2. Spreads on the picksheets.
    s.PicksheetShowSpreads = ckAlways->isChecked() ? 1 : 0;
    // This flag goes to the [Picksheets] section, apart from the scoring keys in [Options].
    put(QStringLiteral("Picksheets"), QStringLiteral("AlwaysUseLines"), IniNumber(s.PicksheetShowSpreads));

    // 3. Weekly pool.
    auto sortText = [](QButtonGroup* g) {
        // Id 0 gives Wins, 1 Points, anything else WinPct, including nothing checked.
        return isChecked(g, 0) ? QStringLiteral("Wins") : isChecked(g, 1) ? QStringLiteral("Points") : QStringLiteral("WinPct");
    };
    auto weeklyTB = [](QButtonGroup* g) {
        return isChecked(g, 0) ? QStringLiteral("MonGame") : isChecked(g, 1) ? QStringLiteral("Wins") : QStringLiteral("NotUsed");
    };
    s.WeeklySortOrder = sortText(OpWSort);
    // Takes the Monday choice as the page now shows it.
    keepMondayPoints();
    s.WeeklyFirstTiebreaker = weeklyTB(opWFirstTB);
    s.WeeklySecondTiebreaker = weeklyTB(opWSecondTB);

    // 4. Derived switches.
    s.UsingMondayTiebreaker = isChecked(opWFirstTB, 0) || isChecked(opWSecondTB, 0);
    s.UsingConfidencePoints = isChecked(OpWSort, 1) || isChecked(OpSSort, 1);

    // 5. Season pool.
    auto seasonTB = [](QButtonGroup* g) {
        return isChecked(g, 0)   ? QStringLiteral("Wins")
               : isChecked(g, 1) ? QStringLiteral("MNAvg")
               : isChecked(g, 2) ? QStringLiteral("WinPct")
                                 : QStringLiteral("NotUsed");
    };
    s.MondayBustIfOver = QLatin1String(yesNo(ckBustIfOver->isChecked()));
    s.SeasonSortOrder = sortText(OpSSort);
    s.SeasonFirstTiebreaker = seasonTB(opSFirstTB);
    s.SeasonSecondTiebreaker = seasonTB(opSSecondTB);

    // 6. Season minimum. A games figure beyond a 16-bit number keeps the
    // minimum it had.
    if (isChecked(opMinimum, 0)) {
        s.MinSeasonOption = 1;
        // Combo index 0..10 becomes 10..20 weeks.
        s.MinSeasonWeeks = static_cast<quint8>(cboMinWeeks->currentIndex() + 10);
    } else if (isChecked(opMinimum, 1)) {
        s.MinSeasonOption = 2;
        ToInteger(txtMinGames->text(), s.MinSeasonGames);
    } else {
        // No minimum checked, as after onSeasonSort clears the group for the Wins or Points sorts,
        // stores 0.
        s.MinSeasonOption = 0;
    }

    // 7. Side pools.
    auto playing = [this](const char* key) {
        // Finds the key's box through SidePoolKeys; a key not in the table counts as not playing.
        for (int i = 0; i < m_sidePools.size(); ++i)
            if (qstrcmp(SidePoolKeys()[i].key, key) == 0)
                return m_sidePools[i]->isChecked();
        return false;
    };
    auto putPlaying = [&](const char* key) {
        put(kOptions, QLatin1String(key), playing(key) ? QStringLiteral("playing") : QStringLiteral("no"));
    };
    putPlaying("High5");
    // OverUnder and ShowOU are written as no on every apply, whatever the boxes show.
    put(kOptions, QStringLiteral("OverUnder"), QStringLiteral("no"));
    put(QStringLiteral("Picksheets"), QStringLiteral("ShowOU"), QStringLiteral("no"));
    putPlaying("Conference");
    // Conference writes Activate only when playing; unlike the Survivor pools it never writes 0.
    if (playing("Conference"))
        put(QStringLiteral("Conference"), QStringLiteral("Activate"), QStringLiteral("1"));
    putPlaying("Margin");
    putPlaying("Survivor");
    put(QStringLiteral("Survivor"), QStringLiteral("Activate"), playing("Survivor") ? QStringLiteral("1") : QStringLiteral("0"));
    putPlaying("Bracket");
    putPlaying("Lowman");
    putPlaying("Squares1");
    putPlaying("Squares2");
    putPlaying("Survivor2");
    put(QStringLiteral("Survivor2"), QStringLiteral("Activate2"), playing("Survivor2") ? QStringLiteral("1") : QStringLiteral("0"));

    // 8. Where the host files are.
    put(kOptions, QStringLiteral("Host"), isChecked(opwherehost, 1) ? txtotherhost->text() : MakerHostName());

    // 9. The scoring keys.
    writes.keep(WritePoolOptionSettings(s, ini));
    writes.report();

    // 10. Memberships.
    onSaveMembers();
}
