/*
 * Builds the season standings window on the shared StandingsWindow parts, loads it under m_busy,
 * and recomputes when the week or sort changes. A rebuild runs buildStandings, which computes rows
 * from the schedule through the chosen week, orders them and adds last week's change, then
 * refreshes the totals and the list. The column boxes and "Show All" only relist. The week and the
 * in-use sort live in AppState, and the three column boxes are read from and written back to the
 * [SeasonCols] section of the ini file.
 */
#include "pool/frmPSeason.h"

#include "core/OutputDialogs.h"
#include "core/SettingsWrites.h"
#include "core/WindowGeometry.h"
#include "core/WindowRegistry.h"
#include "core/frmOptions.h"
#include "platform/PrivateProfile.h"
#include "pool/StandingsPages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Key under which RestoreWindowGeometry and SaveWindowGeometry keep this window's size and place.
const QString kSettingsKey = QStringLiteral("frmPSeason3");
const QString kSeasonCols = QStringLiteral("SeasonCols");
constexpr int kDesignWidth = 10740, kDesignHeight = 7020, kRaise = 300;

// Creates a named check box owned by parent; the caller places it in a layout.
QCheckBox* box(QWidget* parent, const QString& name, const QString& text)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    return c;
}

// The main window's "Player StatPak" command opens the stat pack on the
// preselected member.
void openRegisteredStatPak(AppState& s, QWidget* parent)
{
    // When an opener is registered under "PoolItem(6)", it is called with the parent and the
    // selection made by the caller is left in place.
    if (const WindowOpener open = FindWindowOpener(QStringLiteral("PoolItem(6)"))) {
        open(parent);
        return;
    }
    // Without a stat pack the selection is given back as it would on its close.
    s.SelectedPlayer = 0;
    s.PlayerPreselected = false;
}
} // namespace

frmPSeason::frmPSeason(AppState& s, QWidget* parent) : StandingsWindow(s, parent), OpenStatPak(openRegisteredStatPak)
{
    setObjectName(QStringLiteral("frmPSeason"));
    setWindowTitle(QStringLiteral("Tipwright Season Standings"));

    createStandingsFrame(9);
    createTotalsBox();

    cboWeek = new QComboBox(this);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    lblSort = NamedLabel(this, QStringLiteral("lblSort"), QStringLiteral("Sort By:"));
    cboSort = new QComboBox(this);
    cboSort->setObjectName(QStringLiteral("cboSort"));
    ckShowMNAvg = box(this, QStringLiteral("ckShowMNAvg"), QStringLiteral("Show MN Avg."));
    ckViewWeeks = box(this, QStringLiteral("ckViewWeeks"), QStringLiteral("Show Weeks Played"));
    ckViewGames = box(this, QStringLiteral("ckViewGames"), QStringLiteral("Show Games Played"));
    ckShowAll = box(this, QStringLiteral("ckShowAll"), QStringLiteral("Show All Players"));
    QGridLayout* counts = createCounts(QStringLiteral("Season Players"));
    QVBoxLayout* buttons = createButtons();

    auto* choices = new QVBoxLayout;
    choices->addWidget(cboWeek);
    auto* sortRow = new QHBoxLayout;
    sortRow->addWidget(lblSort);
    sortRow->addWidget(cboSort);
    choices->addLayout(sortRow);
    auto* boxes = new QVBoxLayout;
    for (QCheckBox* c : {ckShowMNAvg, ckViewWeeks, ckViewGames, ckShowAll})
        boxes->addWidget(c);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Picture1);
    bottom->addLayout(choices);
    bottom->addLayout(boxes);
    bottom->addLayout(counts);
    bottom->addStretch(1);
    bottom->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frStandings, 1);
    layout->addLayout(bottom);

    connect(cboWeek, &QComboBox::currentIndexChanged, this, &frmPSeason::cboWeek_Click);
    connect(cboSort, &QComboBox::currentIndexChanged, this, &frmPSeason::cboSort_Click);
    connect(ckShowMNAvg, &QCheckBox::clicked, this, &frmPSeason::ckShowMNAvg_Click);
    connect(ckViewWeeks, &QCheckBox::clicked, this, &frmPSeason::ckViewWeeks_Click);
    connect(ckViewGames, &QCheckBox::clicked, this, &frmPSeason::ckViewGames_Click);
    connect(ckShowAll, &QCheckBox::clicked, this, &frmPSeason::ckShowAll_Click);
    connect(lstPlayer, &QListWidget::itemDoubleClicked, this, &frmPSeason::lstPlayer_DblClick);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPSeason::cmdPrint_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmPSeason::cmdOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPSeason::cmdHelp_Click);

    // Load.
    m_busy = true;
    // m_busy stays set through loading, so the currentIndexChanged signals raised while cboWeek
    // and cboSort are filled and set are turned away by their slots; buildStandings keeps it set
    // rather than clearing it.
    tiebreakerTexts();
    RestoreWindowGeometry(this, kSettingsKey, kDesignWidth, kDesignHeight, kRaise);
    m_byName = false;
    fillWeekList();
    // Standings always start from the first week slot; m_firstWeekSlot is not changed anywhere
    // else in this file.
    m_firstWeekSlot = 0;
    lblPoolNum->setText(QString::number(m_s.RegularPoolCount));
    m_showAll = false;
    // Both in-use sorts start from the saved orders, and a sort picked here does not change
    // SeasonSortOrder.
    m_s.WeeklySortInUse = m_s.WeeklySortOrder;
    m_s.SeasonSortInUse = m_s.SeasonSortOrder;
    // The item data 1 to 4 is what cboSort_Click switches on; the first addItem already emits
    // currentIndexChanged, which m_busy turns away.
    cboSort->addItem(QStringLiteral("Wins"), 1);
    cboSort->addItem(QStringLiteral("Win Pct"), 2);
    cboSort->addItem(QStringLiteral("Con. Pts"), 3);
    cboSort->addItem(QStringLiteral("Names"), 4);
    // Only "Wins" and "WinPct" have their own item; any other saved order, "Points" included,
    // selects "Con. Pts". "Names" is never chosen at load because m_byName starts false.
    if (m_s.SeasonSortInUse == QLatin1String("Wins"))
        cboSort->setCurrentIndex(0);
    else if (m_s.SeasonSortInUse == QLatin1String("WinPct"))
        cboSort->setCurrentIndex(1);
    else
        cboSort->setCurrentIndex(2);
    // A missing key reads as "1", the same text done writes for a checked box.
    auto column = [&](const QString& key) {
        return ToFlag(platform::GetPrivateProfileString(kSeasonCols, key, QStringLiteral("1"), 10, m_s.IniPath));
    };
    ckShowMNAvg->setChecked(column(QStringLiteral("MNAvg")));
    ckViewWeeks->setChecked(column(QStringLiteral("Weeks")));
    ckViewGames->setChecked(column(QStringLiteral("Games")));
    // buildHeading sets m_heading and the frame title; buildStandings then lists the rows in the
    // same columns.
    buildHeading();
    buildStandings();
    m_busy = false;
    // Pops one level of the application override cursor now that loading is over.
    QApplication::restoreOverrideCursor();
}

// Gathers the column choices used by both the heading and the list lines. The ties column shows
// only under the Tie rule. The points column shows when either the saved or the in-use season sort
// is "Points", so picking "Con. Pts" adds it even when the saved order is another.
SeasonColumns frmPSeason::columns() const
{
    SeasonColumns c;
    c.ties = TieRuleOf(m_s.TieRule) == TieRuleKind::Tie;
    c.points = m_s.SeasonSortOrder == QLatin1String("Points") || m_s.SeasonSortInUse == QLatin1String("Points");
    c.mondayAverage = ckShowMNAvg->isChecked();
    c.weeks = ckViewWeeks->isChecked();
    c.games = ckViewGames->isChecked();
    return c;
}

QStringList frmPSeason::RuleLines() const
{
    // Rule lines follow the in-use sort, so they change with cboSort but not when names order is
    // picked, which leaves SeasonSortInUse alone.
    return SeasonRuleLines(m_s, m_s.SeasonSortInUse, m_s.CurrentWeek);
}

void frmPSeason::buildHeading()
{
    m_heading = SeasonHeading(columns());
    frStandings->setTitle(m_heading);
}

// Previous-week positions are taken first, and then the rows are computed for slots
// m_firstWeekSlot through CurrentWeek - 1. With CurrentWeek 5 that is slots 0 to 4, weeks 1 to 5.
// m_busy is saved and put back, so a caller that was already busy stays busy.
void frmPSeason::buildStandings()
{
    const ScoringOptions o = options();
    const bool wasBusy = m_busy;
    m_previousPositions = BuildPreviousWeekPositions(m_s.Schedule, m_s.Players, m_s.PlayerCount, o);
    m_busy = true;
    const SeasonStandings st = ComputeSeasonStandings(m_s.Schedule, m_s.Players, m_s.PlayerCount, o,
                                                      m_firstWeekSlot, m_s.CurrentWeek - 1);
    m_rows = st.Rows;
    m_playedCount = st.PlayedCount;
    m_seasonPlayers = st.SeasonPlayers;
    // Names order rearranges the rows only after they are computed, and the change from last week
    // is applied after that.
    if (m_byName)
        SortRowsByRoster(m_rows);
    ApplyLastWeekChange(m_rows, m_previousPositions, m_s.CurrentWeek);
    poolTotals();
    fillList();
    m_busy = wasBusy;
}

void frmPSeason::fillList()
{
    showList(SeasonListLines(m_rows, m_s.Players, m_showAll, columns(), options()), m_seasonPlayers,
             QStringLiteral("Season Players"));
}

void frmPSeason::poolTotals()
{
    // With Show All the totals count every member who played (m_playedCount); otherwise they count
    // the season players.
    showTotals(SeasonPoolTotals(m_rows, m_showAll, m_showAll ? m_playedCount : m_seasonPlayers));
}

void frmPSeason::tiebreakerTexts()
{
    lblPrimaryTB->setText(SeasonTiebreakerCaption(true, m_s.SeasonFirstTiebreaker));
    lblSecondaryTB->setText(SeasonTiebreakerCaption(false, m_s.SeasonSecondTiebreaker));
}

// Index 0 is week 1. The negative-index test covers an emptied combo, and a week set while m_busy
// is up is left to the code that set it.
void frmPSeason::cboWeek_Click()
{
    if (m_busy || cboWeek->currentIndex() < 0)
        return;
    m_s.CurrentWeek = qint16(cboWeek->currentIndex() + 1);
    buildStandings();
}

void frmPSeason::cboSort_Click()
{
    if (m_busy || cboSort->currentIndex() < 0)
        return;
    // Choices 1 to 3 set the ranking rule and clear names order. Choice 4 only sets names order,
    // so the previous ranking rule, heading and rule lines stay in force beneath the roster order.
    switch (cboSort->currentData().toInt()) {
    case 1: m_s.SeasonSortInUse = QStringLiteral("Wins"); m_byName = false; break;
    case 2: m_s.SeasonSortInUse = QStringLiteral("WinPct"); m_byName = false; break;
    case 3: m_s.SeasonSortInUse = QStringLiteral("Points"); m_byName = false; break;
    case 4: m_byName = true; break;
    }
    // The heading is rebuilt because the points column depends on SeasonSortInUse.
    buildHeading();
    buildStandings();
}

void frmPSeason::ckShowMNAvg_Click()
{
    // Column boxes change only what is shown, so the heading and list are redrawn without
    // recomputing the rows.
    if (m_busy)
        return;
    buildHeading();
    fillList();
}

void frmPSeason::ckViewWeeks_Click()
{
    ckShowMNAvg_Click();
}

void frmPSeason::ckViewGames_Click()
{
    ckShowMNAvg_Click();
}

void frmPSeason::ckShowAll_Click()
{
    // No m_busy test is needed because clicked is emitted only by user action, not by setChecked.
    // Totals are refreshed too, since their count depends on m_showAll.
    m_showAll = ckShowAll->isChecked();
    fillList();
    poolTotals();
}

void frmPSeason::lstPlayer_DblClick(QListWidgetItem* item)
{
    if (!item)
        return;
    // The week is noted so that a week changed by the stat pack can be caught afterwards.
    const int week = m_s.CurrentWeek;
    // The member number is read from the item's Qt::UserRole data.
    m_s.SelectedPlayer = item->data(Qt::UserRole).toInt();
    m_s.PlayerPreselected = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The wait cursor is popped by a zero-time timer on the next pass of whichever event loop runs
    // first.
    QTimer::singleShot(0, [] { QApplication::restoreOverrideCursor(); });
    if (OpenStatPak)
        OpenStatPak(m_s, this);
    // A changed week is clamped to 1 through SeasonWeeks, so week 20 with 17 season weeks becomes
    // 17. It is set into cboWeek while m_busy is up, so cboWeek_Click does not rebuild, and the
    // standings are then rebuilt once.
    if (m_s.CurrentWeek != week) {
        m_s.CurrentWeek = qint16(std::clamp<int>(m_s.CurrentWeek, 1, m_s.SeasonWeeks));
        m_busy = true;
        cboWeek->setCurrentIndex(m_s.CurrentWeek - 1);
        m_busy = false;
        buildStandings();
    }
}

void frmPSeason::cmdPrint_Click()
{
    ShowSendOutputTo(m_s, this);

    const QStringList rules = RuleLines();
    // The text file gets the trimmed heading while the printout keeps m_heading as it is. Week 7
    // names the file "Season7.txt".
    const QString heading = m_heading.trimmed();
    const QString textFile = QStringLiteral("Season") + QString::number(m_s.CurrentWeek) + QStringLiteral(".txt");
    ReportJob job = StandingsReportJob(rules, heading, m_lines, textFile);
    job.printName = QStringLiteral("Season Standings");
    StandingsPrintText t;
    t.ruleLines = rules;
    t.firstTiebreaker = SeasonPrintTiebreaker(true, m_s.SeasonFirstTiebreaker);
    t.secondTiebreaker = SeasonPrintTiebreaker(false, m_s.SeasonSecondTiebreaker);
    t.heading = m_heading;
    t.lines = m_lines;
    t.banner = QStringLiteral("Quillbrook2017 Office Pool Manager");
    t.webAddress = MakerHostName();
    // The print lambda holds its own copy of t. writeWebPage calls back into this window, so the
    // job has to run while the window exists.
    job.print = [t](platform::Printout& p) { return PrintSeasonStandings(p, t); };
    job.writeWebPage = [this] { return OutputWeb(true); };
    job.webPageName = kSeasonPageName;
    DeliverReport(m_s, this, job);
}

bool frmPSeason::OutputWeb(bool showMessage)
{
    PoolPageSave how;
    how.pageName = kSeasonPageName;
    how.title = QStringLiteral("Vededu Zodo Standings Web Page");
    how.createdText = QStringLiteral("A Seasons Standings Web Page named ") + kSeasonPageName
                      + QStringLiteral(" was created.\r\nDon't forget to update your Pool Home Page.");
    // One flag drives both the failure report and the offer to open the page, so a call with false
    // shows nothing.
    how.reportFailure = how.offer = showMessage;
    return SavePoolPage(
        m_s, BuildSeasonPage(m_s, m_s.CurrentWeek, RuleLines(), IsPlaying(m_overUnder), m_heading, m_lines), how,
        this);
}

void frmPSeason::cmdOK_Click()
{
    accept();
}

void frmPSeason::done(int result)
{
    SaveWindowGeometry(this, kSettingsKey);
    auto flag = [](QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    // Flags are written as "1" or "0", matching the "1" default read at load.
    SettingsWrites(m_s.IniPath)
        .write(kSeasonCols, QStringLiteral("MNAvg"), flag(ckShowMNAvg))
        .write(kSeasonCols, QStringLiteral("Weeks"), flag(ckViewWeeks))
        .write(kSeasonCols, QStringLiteral("Games"), flag(ckViewGames))
        .report();
    // The geometry and settings are saved before QDialog::done closes the window.
    QDialog::done(result);
}
