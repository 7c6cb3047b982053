/*
 * Builds the weekly standings window on the shared StandingsWindow parts and keeps its list in
 * step with the chosen week and sort. Data moves in two steps: scoreWeek scores one week slot into
 * m_rows with percentages, then rank orders those rows, applies the game results, sets the heading
 * and relists, and poolTotals follows. The week and sort live in AppState. A double click opens
 * the picks window for a member. The weekly winners page is written on load and again by OK.
 */
#include "pool/frmPWeekly.h"

#include "core/OutputDialogs.h"
#include "core/WindowGeometry.h"
#include "pool/LastGame.h"
#include "pool/StandingsPages.h"
#include "pool/frmPicks.h"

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
// Key for restoring geometry at load and saving it in done.
const QString kSettingsKey = QStringLiteral("frmPoolStn");
constexpr int kDesignWidth = 9450, kDesignHeight = 6630, kRaise = 300;
} // namespace

// OpenPicks starts as ShowPicksWindow; lstPlayer_DblClick calls whatever it holds.
frmPWeekly::frmPWeekly(AppState& s, QWidget* parent) : StandingsWindow(s, parent), OpenPicks(ShowPicksWindow)
{
    setObjectName(QStringLiteral("frmPWeekly"));
    setWindowTitle(QStringLiteral(" Tipwright Weekly Standings"));

    createStandingsFrame(10);
    createTotalsBox();

    cboWeek = new QComboBox(this);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    fraSort = new QGroupBox(QStringLiteral("Sort By"), this);
    fraSort->setObjectName(QStringLiteral("fraSort"));
    cboSort = new QComboBox(fraSort);
    cboSort->setObjectName(QStringLiteral("cboSort"));
    (new QVBoxLayout(fraSort))->addWidget(cboSort);
    ckShowAll = new QCheckBox(QStringLiteral("Show All Players"), this);
    ckShowAll->setObjectName(QStringLiteral("ckShowAll"));
    QGridLayout* counts = createCounts(QString());
    QVBoxLayout* buttons = createButtons();

    auto* choices = new QVBoxLayout;
    choices->addWidget(cboWeek);
    choices->addWidget(fraSort);
    choices->addWidget(ckShowAll);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Picture1);
    bottom->addLayout(choices);
    bottom->addLayout(counts);
    bottom->addStretch(1);
    bottom->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frStandings, 1);
    layout->addLayout(bottom);

    connect(cboWeek, &QComboBox::currentIndexChanged, this, &frmPWeekly::cboWeek_Click);
    connect(cboSort, &QComboBox::currentIndexChanged, this, &frmPWeekly::cboSort_Click);
    connect(ckShowAll, &QCheckBox::clicked, this, &frmPWeekly::ckShowAll_Click);
    connect(lstPlayer, &QListWidget::itemDoubleClicked, this, &frmPWeekly::lstPlayer_DblClick);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPWeekly::cmdPrint_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmPWeekly::cmdOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPWeekly::cmdHelp_Click);

    // Load.
    m_busy = true;
    // m_busy covers filling the week and sort boxes, whose index signals would otherwise rerun
    // scoring, and the first scoreWeek. It is cleared before rank, which does not test it.
    m_showAll = false;
    m_byName = false;
    RestoreWindowGeometry(this, kSettingsKey, kDesignWidth, kDesignHeight, kRaise);
    fillWeekList();
    lblPoolNum->setText(QString::number(m_s.RegularPoolCount));
    // The in-use weekly sort starts from the saved order each time the window opens.
    m_s.WeeklySortInUse = m_s.WeeklySortOrder;
    fillWeeklySortBox(true);
    scoreWeek();
    m_busy = false;
    rank();
    poolTotals();
    tiebreakerTexts();
    QApplication::restoreOverrideCursor();
    // The winners page is written with onOK false once the cursor is back; OK writes it again with
    // true.
    writeWinnersPage(false);
}

QStringList frmPWeekly::RuleLines() const
{
    return WeeklyRuleLines(m_s, m_s.WeeklySortInUse, m_s.CurrentWeek);
}

void frmPWeekly::scoreWeek()
{
    // CurrentWeek is one-based and the schedule slot zero-based, so week 3 scores slot 2.
    // Percentages are computed on the new rows before any ranking.
    const WeeklyStandings st = ScoreWeek(m_s.Schedule, m_s.Players, m_s.PlayerCount, options(), m_s.CurrentWeek - 1);
    m_rows = st.Rows;
    m_playedCount = st.PlayedCount;
    m_weeklyPlayers = st.WeeklyPlayers;
    ComputeWeeklyPercentages(m_rows);
}

void frmPWeekly::rank()
{
    const ScoringOptions o = options();
    const int weekSlot = m_s.CurrentWeek - 1;
    // Ranking comes before the results are applied, and names order is laid over the rows only
    // after both.
    RankWeeklyStandings(m_rows, m_s.Schedule, weekSlot, o);
    const WeeklyResultOutcome outcome =
        ApplyWeeklyResults(m_rows, m_s.Schedule, m_s.Players, weekSlot, o, m_s.TeamCityAbbrs);
    // The heading depends on the sort, the tie rule, the count of unplayed games and the result
    // heading, so it is rebuilt on every ranking.
    m_heading =
        WeeklyHeading(o.WeeklySort, o.TieRule == TieRuleKind::Tie, outcome.UnplayedGames, outcome.ResultHeading);
    frStandings->setTitle(m_heading);
    if (m_byName)
        SortRowsByRoster(m_rows);
    fillList();
}

void frmPWeekly::fillList()
{
    showList(WeeklyListLines(m_rows, m_s.Players, m_showAll, options()), m_weeklyPlayers,
             QStringLiteral("Weekly Players"));
}

void frmPWeekly::poolTotals()
{
    // With Show All the totals count every member who played; otherwise they count the weekly
    // players.
    showTotals(WeeklyPoolTotals(m_rows, m_showAll, m_showAll ? m_playedCount : m_weeklyPlayers));
}

void frmPWeekly::tiebreakerTexts()
{
    lblPrimaryTB->setText(WeeklyTiebreakerCaption(true, m_s.WeeklyFirstTiebreaker, m_s.MondayPointsRule));
    lblSecondaryTB->setText(WeeklyTiebreakerCaption(false, m_s.WeeklySecondTiebreaker, m_s.MondayPointsRule));
}

void frmPWeekly::cboWeek_Click()
{
    if (m_busy || cboWeek->currentIndex() < 0)
        return;
    // Index 0 is week 1; each change rescores, reranks and refreshes the totals under m_busy.
    m_s.CurrentWeek = qint16(cboWeek->currentIndex() + 1);
    m_busy = true;
    scoreWeek();
    rank();
    poolTotals();
    m_busy = false;
}

void frmPWeekly::cboSort_Click()
{
    // When applyWeeklySortChoice returns false, nothing is recomputed.
    if (m_busy || !applyWeeklySortChoice())
        return;
    m_busy = true;
    scoreWeek();
    rank();
    m_busy = false;
}

void frmPWeekly::ckShowAll_Click()
{
    // clicked fires only on user action, so no m_busy test is needed here.
    m_showAll = ckShowAll->isChecked();
    fillList();
    poolTotals();
}

void frmPWeekly::lstPlayer_DblClick(QListWidgetItem* item)
{
    if (!item)
        return;
    // The member number comes from the item's Qt::UserRole data.
    m_s.SelectedPlayer = item->data(Qt::UserRole).toInt();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(0, [] { QApplication::restoreOverrideCursor(); });
    if (OpenPicks)
        OpenPicks(m_s, this);
    // The picks window may move CurrentWeek, so after the call the week is clamped to 1 through
    // SeasonWeeks and everything is rebuilt, whether or not the week changed. Setting cboWeek
    // under m_busy keeps cboWeek_Click from rebuilding a second time.
    m_s.CurrentWeek = qint16(std::clamp<int>(m_s.CurrentWeek, 1, m_s.SeasonWeeks));
    m_busy = true;
    cboWeek->setCurrentIndex(m_s.CurrentWeek - 1);
    scoreWeek();
    rank();
    poolTotals();
    m_busy = false;
}

void frmPWeekly::cmdPrint_Click()
{
    ShowSendOutputTo(m_s, this);

    const QStringList rules = RuleLines();
    // Week 3 names the file "Week3.txt", and the heading goes into it untrimmed.
    ReportJob job = StandingsReportJob(rules, m_heading, m_lines,
                                    QStringLiteral("Week") + QString::number(m_s.CurrentWeek) + QStringLiteral(".txt"));
    job.printName = QStringLiteral("Weekly Standings");
    StandingsPrintText t;
    t.ruleLines = rules;
    t.firstTiebreaker = WeeklyPrintTiebreaker(true, m_s.WeeklyFirstTiebreaker, m_s.MondayPointsRule);
    t.secondTiebreaker = WeeklyPrintTiebreaker(false, m_s.WeeklySecondTiebreaker, m_s.MondayPointsRule);
    t.heading = m_heading;
    t.lines = m_lines;
    // t is copied into the print lambda, while writeWebPage calls back into this window.
    job.print = [t](platform::Printout& p) { return PrintWeeklyStandings(p, t); };
    job.writeWebPage = [this] { return OutputWeb(true); };
    job.webPageName = kWeeklyPageName;
    DeliverReport(m_s, this, job);
}

bool frmPWeekly::OutputWeb(bool showMessage)
{
    PoolPageSave how;
    how.pageName = kWeeklyPageName;
    how.title = QStringLiteral("Weekly Pool Standings Web Page");
    how.createdText = PageCreatedText(QStringLiteral("A Weekly Standings Web Page named ") + kWeeklyPageName
                                      + QStringLiteral(" was created."));
    // Both the failure report and the offer to open the page follow showMessage.
    how.reportFailure = how.offer = showMessage;
    return SavePoolPage(
        m_s, BuildWeeklyPage(m_s, m_s.CurrentWeek, RuleLines(), IsPlaying(m_overUnder), m_heading, m_lines), how,
        this);
}

void frmPWeekly::writeWinnersPage(bool onOK)
{
    // The current names order is passed along with onOK, so the page follows the order shown.
    WriteWeeklyWinnersPage(m_s, options(), m_byName, onOK);
}

void frmPWeekly::cmdOK_Click()
{
    // The winners page is written before accept closes the window. Other ways of closing go
    // through done only, which saves just the geometry.
    writeWinnersPage(true);
    accept();
}

void frmPWeekly::done(int result)
{
    SaveWindowGeometry(this, kSettingsKey);
    QDialog::done(result);
}
