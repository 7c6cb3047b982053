/*
 * Builds the statistics matchup window for the visitor and home teams held in the shared
 * NflDisplayState, computes both teams' figures from the box scores and shows them. The
 * constructor lays out the widgets, then restores the saved game count and method with m_loading
 * set so their signals do nothing, and finally calls RefreshStatsMatchup once. RefreshStatsMatchup
 * accumulates each team's and its opponents' stats, season to date or over a rolling number of
 * games, keeps the comparison in m_comparison, and ShowTeamStats paints the quarter rows, records,
 * advantage counts and table from it. Previous and Next write the newly chosen game back into the
 * shared state, and closing saves the game count and shows the picker again on the game last
 * shown.
 */
#include "season/frmThisWeekStats.h"

#include "core/Backgrounds.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "season/frmTResults.h"
#include "season/frmThisWeek.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Design size in twips, handed to SetDesignSizeTwips before CenterForm places the window.
constexpr int kDesignWidth = 10800;
constexpr int kDesignHeight = 8700;
constexpr auto kHelpTopic = platform::HelpTopic::ThisWeeksMatchups;
constexpr int kWoodPicture = 4;   // the background picture of the window

// A number cell: a sunken panel that starts at "0"; auto-filling its background puts the figure on
// the palette colour rather than on the picture tiled over the dialog in paintEvent.
QLabel* figure(const QString& name, QWidget* parent)
{
    auto* l = new QLabel(QStringLiteral("0"), parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAutoFillBackground(true);
    return l;
}

// A centred frameless label; unlike figure it does not fill its background, so the tiled picture
// shows through it.
QLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A team number outside 0..kTeamTextCodes-1 gives an empty string instead of reading past the
// table, so a matchup with no team set (for example -1) shows blank captions.
QString upperAbbr(const AppState& s, int team)
{
    return (team >= 0 && team < kTeamTextCodes) ? s.TeamCityAbbrs[team].toUpper() : QString();
}
QString locationOf(const AppState& s, int team)
{
    return (team >= 0 && team < kTeamTextCodes) ? s.TeamLocations[team] : QString();
}
} // namespace

frmThisWeekStats::frmThisWeekStats(AppState& s, NflDisplayState& d, frmThisWeek* picker, QWidget* parent)
    : QDialog(parent), m_s(s), m_d(d), m_picker(picker)
{
    setObjectName(QStringLiteral("frmThisWeekStats"));

    // Picture1 is never shown; it only carries the pixmap that paintEvent reads and tiles over the
    // whole window.
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(QPixmap::fromImage(BackgroundPicture(kWoodPicture)));
    Picture1->hide();

    cmdAway = new QPushButton(this);
    cmdAway->setObjectName(QStringLiteral("cmdAway"));
    cmdHome = new QPushButton(this);
    cmdHome->setObjectName(QStringLiteral("cmdHome"));

    // Points by quarter.
    auto* quarters = new QGridLayout;
    // The headings take columns 1 to 6; column 0 of each row holds the team abbreviation caption.
    const QString heads[6] = {QStringLiteral("Q1"), QStringLiteral("Q2"), QStringLiteral("Q3"),
                              QStringLiteral("Q4"), QStringLiteral("OT"), QStringLiteral("Total")};
    for (int i = 0; i < 6; ++i)
        quarters->addWidget(caption(heads[i], this), 0, i + 1);
    lblTQ1 = figure(QStringLiteral("lblTQ1"), this);
    lblTQ2 = figure(QStringLiteral("lblTQ2"), this);
    lblTQ3 = figure(QStringLiteral("lblTQ3"), this);
    lblTQ4 = figure(QStringLiteral("lblTQ4"), this);
    lblTOT = figure(QStringLiteral("lblTOT"), this);
    lblTFinal = figure(QStringLiteral("lblTFinal"), this);
    lblNQ1 = figure(QStringLiteral("lblNQ1"), this);
    lblNQ2 = figure(QStringLiteral("lblNQ2"), this);
    lblNQ3 = figure(QStringLiteral("lblNQ3"), this);
    lblNQ4 = figure(QStringLiteral("lblNQ4"), this);
    lblNOT = figure(QStringLiteral("lblNOT"), this);
    lblNFinal = figure(QStringLiteral("lblNFinal"), this);
    // Each team's abbreviation is shown three times (quarters grid, Record box, Advantages box),
    // so there are three captions per team and RefreshStatsMatchup sets all of them.
    for (int i = 0; i < 3; ++i) {
        lblGroupA[i] = caption(QString(), this);
        lblGroupA[i]->setObjectName(QStringLiteral("lblGroupA(%1)").arg(i));
        lblGroupB[i] = caption(QString(), this);
        lblGroupB[i]->setObjectName(QStringLiteral("lblGroupB(%1)").arg(i));
    }
    // Column i + 1 holds figure i; showQuarters fills the labels in this same Q1..Final order, so
    // the two lists must stay in step.
    QLabel* visitorRow[6] = {lblTQ1, lblTQ2, lblTQ3, lblTQ4, lblTOT, lblTFinal};
    QLabel* homeRow[6] = {lblNQ1, lblNQ2, lblNQ3, lblNQ4, lblNOT, lblNFinal};
    quarters->addWidget(lblGroupA[0], 1, 0);
    quarters->addWidget(lblGroupB[0], 2, 0);
    for (int i = 0; i < 6; ++i) {
        quarters->addWidget(visitorRow[i], 1, i + 1);
        quarters->addWidget(homeRow[i], 2, i + 1);
    }
    lblPoints = caption(QStringLiteral(" Total Points Scored "), this);
    lblPoints->setObjectName(QStringLiteral("lblPoints"));
    cmdBoxscores = new QPushButton(QStringLiteral("&View PA Boxscores"), this);
    cmdBoxscores->setObjectName(QStringLiteral("cmdBoxscores"));
    auto* quarterBox = new QVBoxLayout;
    quarterBox->addWidget(lblPoints);
    quarterBox->addLayout(quarters);
    quarterBox->addWidget(cmdBoxscores, 0, Qt::AlignHCenter);

    // Record and advantages.
    auto* recordFrame = new QGroupBox(QStringLiteral("Record"), this);
    auto* recordGrid = new QGridLayout(recordFrame);
    lblThenWLT = figure(QStringLiteral("lblThenWLT"), recordFrame);
    lblNowWLT = figure(QStringLiteral("lblNowWLT"), recordFrame);
    recordGrid->addWidget(lblGroupA[1], 0, 0);
    recordGrid->addWidget(lblThenWLT, 0, 1);
    recordGrid->addWidget(lblGroupB[1], 1, 0);
    recordGrid->addWidget(lblNowWLT, 1, 1);
    auto* advantageFrame = new QGroupBox(QStringLiteral("Advantages"), this);
    auto* advantageGrid = new QGridLayout(advantageFrame);
    lblOThen = figure(QStringLiteral("lblOThen"), advantageFrame);
    lblDThen = figure(QStringLiteral("lblDThen"), advantageFrame);
    lblONow = figure(QStringLiteral("lblONow"), advantageFrame);
    lblDNow = figure(QStringLiteral("lblDNow"), advantageFrame);
    advantageGrid->addWidget(lblGroupA[2], 0, 0);
    advantageGrid->addWidget(lblOThen, 0, 1);
    advantageGrid->addWidget(lblDThen, 0, 2);
    advantageGrid->addWidget(lblGroupB[2], 1, 0);
    advantageGrid->addWidget(lblONow, 1, 1);
    advantageGrid->addWidget(lblDNow, 1, 2);

    // Method.
    auto* methodFrame = new QGroupBox(this);
    auto* methodLayout = new QVBoxLayout(methodFrame);
    // The button group makes the two options exclusive; button i passes i to opMethod_Click, which
    // stores it as StatsUseRolling (0 season to date, 1 rolling).
    auto* methods = new QButtonGroup(this);
    opMethod[0] = new QRadioButton(QStringLiteral("Season To Date"), methodFrame);
    opMethod[1] = new QRadioButton(QStringLiteral("Use Rolling Average of"), methodFrame);
    for (int i = 0; i < 2; ++i) {
        opMethod[i]->setObjectName(QStringLiteral("opMethod(%1)").arg(i));
        methods->addButton(opMethod[i], i);
        methodLayout->addWidget(opMethod[i]);
        // clicked is emitted only on a user click, not by setChecked, so restoring the option at
        // opening does not call opMethod_Click.
        connect(opMethod[i], &QRadioButton::clicked, this, [this, i] { opMethod_Click(i); });
    }
    cboGames = new QComboBox(methodFrame);
    cboGames->setObjectName(QStringLiteral("cboGames"));
    methodLayout->addWidget(cboGames);

    auto* top = new QHBoxLayout;
    auto* teams = new QVBoxLayout;
    teams->addWidget(cmdAway);
    teams->addWidget(cmdHome);
    top->addLayout(teams);
    top->addLayout(quarterBox, 1);
    top->addWidget(recordFrame);
    top->addWidget(advantageFrame);
    top->addWidget(methodFrame);

    auto* differenceCaption = caption(QStringLiteral("DIFFERENCE - ADV."), this);
    differenceCaption->setObjectName(QStringLiteral("lblDifference"));

    ListView1 = new QTableWidget(0, 9, this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setHorizontalHeaderLabels({QStringLiteral("Category"), QStringLiteral("Total"), QStringLiteral("Avg."),
                                          QString(), QStringLiteral("Total"), QStringLiteral("Avg"), QString(),
                                          QStringLiteral("Diff"), QStringLiteral("Adv.")});
    ListView1->setShowGrid(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->horizontalHeader()->setSectionsMovable(true);
    ListView1->verticalHeader()->hide();
    // Rows are one text line tall plus 4 pixels of padding.
    ListView1->verticalHeader()->setDefaultSectionSize(ListView1->fontMetrics().height() + 4);

    cmdPrevious = new QPushButton(QStringLiteral("&Previous"), this);
    cmdPrevious->setObjectName(QStringLiteral("cmdPrevious"));
    cmdNext = new QPushButton(QStringLiteral("&Next"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    auto* buttons = new QHBoxLayout;
    // With auto-default off, focusing a button does not make it the one Enter presses.
    for (QPushButton* b : {cmdPrint, cmdPrevious, cmdNext, cmdHelp, cmdOK}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(differenceCaption, 0, Qt::AlignRight);
    layout->addWidget(ListView1, 1);
    layout->addLayout(buttons);

    connect(cmdAway, &QPushButton::clicked, this, &frmThisWeekStats::cmdAway_Click);
    connect(cmdHome, &QPushButton::clicked, this, &frmThisWeekStats::cmdHome_Click);
    connect(cmdBoxscores, &QPushButton::clicked, this, &frmThisWeekStats::cmdBoxscores_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmThisWeekStats::cmdPrevious_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmThisWeekStats::cmdNext_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmThisWeekStats::cmdHelp_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmThisWeekStats::cmdOK_Click);
    // currentIndexChanged also fires while the list is filled and its index restored below;
    // m_loading makes cboGames_Click ignore those.
    connect(cboGames, &QComboBox::currentIndexChanged, this, &frmThisWeekStats::cboGames_Click);

    // Opening.
    cmdPrint->hide();
    // The picker stays hidden while this window is open; closeEvent shows it again.
    if (m_picker)
        m_picker->hide();
    setWindowTitle(QStringLiteral("Week ") + QString::number(m_s.CurrentWeek) + QStringLiteral(" Matchups"));
    // Held true while cboGames and opMethod are set from saved state, so their handlers return
    // early and the figures are computed once, at the end.
    m_loading = true;
    m_pointsAllowed = false;
    m_tableBuilt = false;
    SetDesignSizeTwips(this, kDesignWidth, kDesignHeight);
    CenterForm(this);
    // CurrentWeek is 1-based and the box score columns 0-based: week 3 reads column 2. The scan
    // records the slot whose home team is MatchupHome so Previous and Next start from it; with no
    // match, or a week out of range, StatsGame keeps its earlier value, and if several slots match
    // the last one wins.
    const int weekSlot = m_s.CurrentWeek - 1;
    if (weekSlot >= 0 && weekSlot < BoxScoreTable::kWeeks)
        for (int k = 0; k < kGameSlots; ++k)
            if (m_d.BoxScores.at(k, weekSlot).HomeTeam == m_d.MatchupHome)
                m_d.StatsGame = k;
    // Thirty entries where index i means i + 1 games; the saved choice is clamped to 0..29 so an
    // out-of-range value still selects an entry.
    cboGames->addItem(QStringLiteral("1 Game"));
    for (int n = 2; n <= 30; ++n)
        cboGames->addItem(QString::number(n) + QStringLiteral(" Games"));
    cboGames->setCurrentIndex(std::clamp(m_d.StatsGamesChoice, 0, 29));
    // Any saved value other than 1 selects Season To Date.
    opMethod[m_d.StatsUseRolling == 1 ? 1 : 0]->setChecked(true);
    m_loading = false;
    RefreshStatsMatchup();
}

void frmThisWeekStats::RefreshStatsMatchup()
{
    // Index 4 ("5 Games") gives 5; the count is used only by the rolling branch.
    const int games = cboGames->currentIndex() + 1;
    cmdAway->setText(locationOf(m_s, m_d.MatchupVisitor) + QStringLiteral(" (Away)"));
    cmdHome->setText(locationOf(m_s, m_d.MatchupHome) + QStringLiteral(" (Home)"));
    m_visitorAbbr = upperAbbr(m_s, m_d.MatchupVisitor);
    m_homeAbbr = upperAbbr(m_s, m_d.MatchupHome);
    for (int i = 0; i < 3; ++i) {
        lblGroupA[i]->setText(m_visitorAbbr);
        lblGroupB[i]->setText(m_homeAbbr);
    }

    // Each team gets its own totals and its opponents' totals; the opponents' totals are what the
    // points-allowed view of showQuarters shows.
    TeamStatsRecord visitor, visitorOpponents, home, homeOpponents;
    if (m_d.StatsUseRolling == 1) {
        AccumulateRollingStats(m_d.BoxScores, m_d.MatchupVisitor, m_s.CurrentWeek, games, visitor, visitorOpponents);
        AccumulateRollingStats(m_d.BoxScores, m_d.MatchupHome, m_s.CurrentWeek, games, home, homeOpponents);
    } else {
        AccumulateSeasonStats(m_d.BoxScores, m_d.MatchupVisitor, m_s.CurrentWeek, visitor, visitorOpponents);
        AccumulateSeasonStats(m_d.BoxScores, m_d.MatchupHome, m_s.CurrentWeek, home, homeOpponents);
    }
    // The comparison is kept so cmdBoxscores_Click can switch the quarter rows without recomputing
    // from the box scores.
    m_comparison = CompareTeamStats(visitor, visitorOpponents, home, homeOpponents, m_visitorAbbr, m_homeAbbr);
    ShowTeamStats();
}

void frmThisWeekStats::showQuarters()
{
    // In the points-allowed view each row shows what the team's opponents scored, in the same
    // Q1..Final order.
    const TeamStatTotals& v = m_pointsAllowed ? m_comparison.visitorOpponents.Totals : m_comparison.visitor.Totals;
    const TeamStatTotals& h = m_pointsAllowed ? m_comparison.homeOpponents.Totals : m_comparison.home.Totals;
    const int vFigures[6] = {v.Q1, v.Q2, v.Q3, v.Q4, v.OT, v.Final};
    const int hFigures[6] = {h.Q1, h.Q2, h.Q3, h.Q4, h.OT, h.Final};
    QLabel* vLabels[6] = {lblTQ1, lblTQ2, lblTQ3, lblTQ4, lblTOT, lblTFinal};
    QLabel* hLabels[6] = {lblNQ1, lblNQ2, lblNQ3, lblNQ4, lblNOT, lblNFinal};
    for (int i = 0; i < 6; ++i) {
        vLabels[i]->setText(QString::number(vFigures[i]));
        hLabels[i]->setText(QString::number(hFigures[i]));
    }
}

void frmThisWeekStats::ShowTeamStats()
{
    showQuarters();
    lblThenWLT->setText(StatsRecordText(m_comparison.visitor));
    lblNowWLT->setText(StatsRecordText(m_comparison.home));
    lblOThen->setText(QStringLiteral("Off: ") + QString::number(m_comparison.visitorOffenceAdvantages));
    lblDThen->setText(QStringLiteral("Def: ") + QString::number(m_comparison.visitorDefenceAdvantages));
    lblONow->setText(QStringLiteral("Off: ") + QString::number(m_comparison.homeOffenceAdvantages));
    lblDNow->setText(QStringLiteral("Def: ") + QString::number(m_comparison.homeDefenceAdvantages));

    // clearContents drops the previous cells before the row count is set to the new list; cells
    // beyond the table's 9 columns are left out, and every column but the category name is
    // right-aligned.
    const QVector<QStringList> rows = StatsListRows(m_comparison);
    ListView1->clearContents();
    ListView1->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size() && c < ListView1->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ListView1->setItem(r, c, item);
        }
    ListView1->resizeColumnsToContents();
    // Marks the table as filled; until then cmdBoxscores_Click ignores clicks.
    m_tableBuilt = true;
}

// Toggles the quarter rows between points scored and points allowed and swaps the caption and
// button text to match; only the quarter figures change, the records and table stay as they are.
void frmThisWeekStats::cmdBoxscores_Click()
{
    if (!m_tableBuilt)
        return;
    m_pointsAllowed = !m_pointsAllowed;
    if (m_pointsAllowed) {
        lblPoints->setText(QStringLiteral("Total Points Allowed"));
        cmdBoxscores->setText(QStringLiteral("&View PF Boxscores"));
    } else {
        lblPoints->setText(QStringLiteral("Total Points Scored"));
        cmdBoxscores->setText(QStringLiteral("&View PA Boxscores"));
    }
    showQuarters();
}

// The choice is written to the shared state so the next statistics window opens with the same
// method, then everything is recomputed.
void frmThisWeekStats::opMethod_Click(int index)
{
    if (m_loading)
        return;
    m_d.StatsUseRolling = index;
    RefreshStatsMatchup();
}

// The game count only affects the rolling method; under Season To Date a change is just kept and
// saved when the window closes.
void frmThisWeekStats::cboGames_Click()
{
    if (m_loading)
        return;
    if (opMethod[1]->isChecked())
        RefreshStatsMatchup();
}

// Takes both teams of the slot from the current week's column and writes them into the shared
// state, so the picker and the next window see this game; callers check the week range before
// calling.
void frmThisWeekStats::stepTo(int slot)
{
    const BoxScoreRecord& g = m_d.BoxScores.at(slot, m_s.CurrentWeek - 1);
    m_d.MatchupHome = g.HomeTeam;
    m_d.MatchupVisitor = g.VisitingTeam;
    m_d.StatsGame = slot;
    RefreshStatsMatchup();
}

// Scans the later slots of the current week; a home team of 0 marks an empty slot. From StatsGame
// 5 with slots 6 and 7 empty and 8 filled, it steps to 8; with none left, the message is shown and
// the game stays.
void frmThisWeekStats::cmdNext_Click()
{
    const int weekSlot = m_s.CurrentWeek - 1;
    if (weekSlot >= 0 && weekSlot < BoxScoreTable::kWeeks)
        for (int k = m_d.StatsGame + 1; k < kGameSlots; ++k)
            if (m_d.BoxScores.at(k, weekSlot).HomeTeam != 0) {
                stepTo(k);
                return;
            }
    platform::MsgBox(QStringLiteral("There are no other games scheduled for this week."),
                     platform::OKOnly | platform::Exclamation, QStringLiteral("This Weeks Matchups"), this);
}

// Mirror of cmdNext_Click, scanning the earlier slots down to slot 0.
void frmThisWeekStats::cmdPrevious_Click()
{
    const int weekSlot = m_s.CurrentWeek - 1;
    if (weekSlot >= 0 && weekSlot < BoxScoreTable::kWeeks)
        for (int k = m_d.StatsGame - 1; k >= 0; --k)
            if (m_d.BoxScores.at(k, weekSlot).HomeTeam != 0) {
                stepTo(k);
                return;
            }
    platform::MsgBox(QStringLiteral("There are no other games scheduled for this week."),
                     platform::OKOnly | platform::Exclamation, QStringLiteral("This Weeks Matchups"), this);
}

void frmThisWeekStats::cmdAway_Click()
{
    // ShowTeamResults reads m_s.SelectedTeam, so it is set first, to one less than the matchup
    // team number.
    m_s.SelectedTeam = m_d.MatchupVisitor - 1;
    ShowTeamResults(m_s, this);
}

void frmThisWeekStats::cmdHome_Click()
{
    m_s.SelectedTeam = m_d.MatchupHome - 1;
    ShowTeamResults(m_s, this);
}

void frmThisWeekStats::cmdHelp_Click() { platform::ShowHelpContext(kHelpTopic); }

void frmThisWeekStats::cmdOK_Click() { close(); }

// Esc would otherwise end the dialog without closeEvent; routing it through close() makes Esc save
// the game count and return to the picker like OK.
void frmThisWeekStats::reject() { close(); }

void frmThisWeekStats::closeEvent(QCloseEvent* e)
{
    // m_closed keeps the saving and the return to the picker to a single time even if close runs
    // more than once.
    if (!m_closed) {
        m_closed = true;
        m_d.StatsGamesChoice = cboGames->currentIndex();
        // m_picker is a QPointer, so it is null if the picker has been deleted; otherwise the
        // picker selects the game shown last before it reappears.
        if (m_picker) {
            m_picker->SetCurrentGame(m_d.StatsGame);
            m_picker->show();
        }
    }
    e->accept();
}

// The dialog paints itself first, then the picture is tiled over its whole size; with no pixmap
// nothing is tiled.
void frmThisWeekStats::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    const QPixmap picture = Picture1->pixmap();
    if (picture.isNull())
        return;
    QPainter painter(this);
    TilePicture(painter, picture.toImage(), size());
}
