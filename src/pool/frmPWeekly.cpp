#include "pool/frmPWeekly.h"

#include "core/OutputDialogs.h"
#include "core/ReportOutput.h"
#include "core/WindowGeometry.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/PrivateProfile.h"
#include "pool/LastGame.h"
#include "pool/StandingsPages.h"
#include "pool/StandingsWindowHelpers.h"
#include "pool/frmPicks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFrame>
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
const QString kSettingsKey = QStringLiteral("frmPoolStn");
constexpr int kDesignWidth = 9450, kDesignHeight = 6630, kRaise = 300;
constexpr int kHelpContext = 1010;

QLabel* named(QWidget* parent, const QString& name, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}
} // namespace

frmPWeekly::frmPWeekly(AppState& s, QWidget* parent) : QDialog(parent), OpenPicks(ShowPicksWindow), m_s(s)
{
    setObjectName(QStringLiteral("frmPWeekly"));
    setWindowTitle(QStringLiteral(" Tipwright Weekly Standings"));

    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(10);

    frStandings = new QGroupBox(this);
    frStandings->setObjectName(QStringLiteral("frStandings"));
    frStandings->setFont(fixed);
    lstPlayer = new QListWidget(frStandings);
    lstPlayer->setObjectName(QStringLiteral("lstPlayer"));
    lstPlayer->setFont(fixed);
    lblLeft = named(frStandings, QStringLiteral("lblLeft"));
    lblPrimaryTB = named(frStandings, QStringLiteral("lblPrimaryTB"));
    lblSecondaryTB = named(frStandings, QStringLiteral("lblSecondaryTB"));
    const QFont normal(QApplication::font().family(), QApplication::font().pointSize());
    for (QLabel* l : {lblLeft, lblPrimaryTB, lblSecondaryTB})
        l->setFont(normal);
    auto* frameLayout = new QVBoxLayout(frStandings);
    frameLayout->addWidget(lblLeft, 0, Qt::AlignHCenter);
    frameLayout->addWidget(lstPlayer, 1);
    auto* tbRow = new QHBoxLayout;
    tbRow->addWidget(lblPrimaryTB);
    tbRow->addStretch(1);
    tbRow->addWidget(lblSecondaryTB);
    frameLayout->addLayout(tbRow);
    AlignCaptionWithList(frStandings, lstPlayer);

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::Box);
    auto* totals = new QGridLayout(Picture1);
    totals->addWidget(new QLabel(QStringLiteral("Won"), Picture1), 0, 1, Qt::AlignHCenter);
    totals->addWidget(new QLabel(QStringLiteral("Lost"), Picture1), 0, 2, Qt::AlignHCenter);
    totals->addWidget(new QLabel(QStringLiteral("Tied"), Picture1), 0, 3, Qt::AlignHCenter);
    totals->addWidget(new QLabel(QStringLiteral("Pool Tot."), Picture1), 1, 0);
    totals->addWidget(new QLabel(QStringLiteral("Pool Avg."), Picture1), 2, 0);
    lblTotW = named(Picture1, QStringLiteral("lblTotW"));
    lblTotL = named(Picture1, QStringLiteral("lblTotL"));
    lblTotT = named(Picture1, QStringLiteral("lblTotT"));
    lblAvgW = named(Picture1, QStringLiteral("lblAvgW"));
    lblAvgL = named(Picture1, QStringLiteral("lblAvgL"));
    lblAvgT = named(Picture1, QStringLiteral("lblAvgT"));
    QLabel* cells[2][3] = {{lblTotW, lblTotL, lblTotT}, {lblAvgW, lblAvgL, lblAvgT}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            totals->addWidget(cells[r][c], r + 1, c + 1, Qt::AlignRight);

    cboWeek = new QComboBox(this);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    fraSort = new QGroupBox(QStringLiteral("Sort By"), this);
    fraSort->setObjectName(QStringLiteral("fraSort"));
    cboSort = new QComboBox(fraSort);
    cboSort->setObjectName(QStringLiteral("cboSort"));
    (new QVBoxLayout(fraSort))->addWidget(cboSort);
    ckShowAll = new QCheckBox(QStringLiteral("Show All Players"), this);
    ckShowAll->setObjectName(QStringLiteral("ckShowAll"));
    lblPool[0] = named(this, QStringLiteral("lblPool(0)"), QStringLiteral("Pool Size"));
    lblPool[1] = named(this, QStringLiteral("lblPool(1)"));
    lblPoolNum = named(this, QStringLiteral("lblPoolNum"));
    lblActiveNum = named(this, QStringLiteral("lblActiveNum"));
    auto* counts = new QGridLayout;
    counts->addWidget(lblPool[0], 0, 0);
    counts->addWidget(lblPoolNum, 0, 1, Qt::AlignRight);
    counts->addWidget(lblPool[1], 1, 0);
    counts->addWidget(lblActiveNum, 1, 1, Qt::AlignRight);

    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdPrint, cmdOK, cmdHelp}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }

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
    m_overUnder = platform::GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("OverUnder"),
                                                    QStringLiteral("0"), 25, m_s.IniPath);
    m_busy = true;
    m_showAll = false;
    m_byName = false;
    RestoreWindowGeometry(this, kSettingsKey, kDesignWidth, kDesignHeight, kRaise);
    m_s.CurrentWeek = qint16(std::clamp<int>(m_s.CurrentWeek, 1, m_s.SeasonWeeks));
    for (int w = 1; w <= m_s.SeasonWeeks; ++w)
        cboWeek->addItem(QString::number(w));
    cboWeek->setCurrentIndex(m_s.CurrentWeek - 1);
    lblPoolNum->setText(QString::number(m_s.RegularPoolCount));
    m_s.WeeklySortInUse = m_s.WeeklySortOrder;
    cboSort->addItem(QStringLiteral("Wins"), 1);
    cboSort->addItem(QStringLiteral("Con. Pts"), 2);
    cboSort->addItem(QStringLiteral("Win Pct."), 3);
    cboSort->addItem(QStringLiteral("Names"), 4);
    if (m_s.WeeklySortInUse == QLatin1String("Wins"))
        cboSort->setCurrentIndex(0);
    else if (m_s.WeeklySortInUse == QLatin1String("Points"))
        cboSort->setCurrentIndex(1);
    else if (m_s.WeeklySortInUse == QLatin1String("WinPct"))
        cboSort->setCurrentIndex(2);
    else
        cboSort->setCurrentIndex(3);
    scoreWeek();
    m_busy = false;
    rank();
    poolTotals();
    tiebreakerTexts();
    QApplication::restoreOverrideCursor();
    writeWinnersPage(false);
}

ScoringOptions frmPWeekly::options() const
{
    return MakeScoringOptions(m_s, m_s.WeeklySortInUse, m_s.SeasonSortInUse, m_overUnder);
}

QStringList frmPWeekly::RuleLines() const
{
    return WeeklyRuleLines(m_s, m_s.WeeklySortInUse, m_s.CurrentWeek);
}

void frmPWeekly::scoreWeek()
{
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
    RankWeeklyStandings(m_rows, m_s.Schedule, weekSlot, o);
    const WeeklyResultOutcome outcome =
        ApplyWeeklyResults(m_rows, m_s.Schedule, m_s.Players, weekSlot, o, m_s.TeamCityAbbrs);
    m_heading =
        WeeklyHeading(o.WeeklySort, o.TieRule == TieRuleKind::Tie, outcome.UnplayedGames, outcome.ResultHeading);
    frStandings->setTitle(m_heading);
    if (m_byName)
        SortRowsByRoster(m_rows);
    fillList();
}

void frmPWeekly::fillList()
{
    if (m_showAll) {
        lblActiveNum->setText(QString::number(m_playedCount));
        lblPool[1]->setText(QStringLiteral("All Players"));
    } else {
        lblActiveNum->setText(QString::number(m_weeklyPlayers));
        lblPool[1]->setText(QStringLiteral("Weekly Players"));
    }
    lblLeft->setText(QStringLiteral(" Week ") + QString::number(m_s.CurrentWeek) + QStringLiteral(" "));
    lstPlayer->clear();
    m_lines.clear();
    for (const StandingsLine& line : WeeklyListLines(m_rows, m_s.Players, m_showAll, options())) {
        auto* item = new QListWidgetItem(line.text, lstPlayer);
        item->setData(Qt::UserRole, line.memberIndex);
        m_lines << line.text;
    }
}

void frmPWeekly::poolTotals()
{
    const PoolTotalsText t = WeeklyPoolTotals(m_rows, m_showAll, m_showAll ? m_playedCount : m_weeklyPlayers);
    lblTotW->setText(t.wins);
    lblTotL->setText(t.losses);
    lblTotT->setText(t.ties);
    lblAvgW->setText(t.avgWins);
    lblAvgL->setText(t.avgLosses);
    lblAvgT->setText(t.avgTies);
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
    m_s.CurrentWeek = qint16(cboWeek->currentIndex() + 1);
    m_busy = true;
    scoreWeek();
    rank();
    poolTotals();
    m_busy = false;
}

void frmPWeekly::cboSort_Click()
{
    if (m_busy || cboSort->currentIndex() < 0)
        return;
    switch (cboSort->currentData().toInt()) {
    case 1: m_s.WeeklySortInUse = QStringLiteral("Wins"); m_byName = false; break;
    case 2: m_s.WeeklySortInUse = QStringLiteral("Points"); m_byName = false; break;
    case 3: m_s.WeeklySortInUse = QStringLiteral("WinPct"); m_byName = false; break;
    case 4: m_byName = true; break;
    }
    m_busy = true;
    scoreWeek();
    rank();
    m_busy = false;
}

void frmPWeekly::ckShowAll_Click()
{
    m_showAll = ckShowAll->isChecked();
    fillList();
    poolTotals();
}

void frmPWeekly::lstPlayer_DblClick(QListWidgetItem* item)
{
    if (!item)
        return;
    m_s.SelectedPlayer = item->data(Qt::UserRole).toInt();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(0, [] { QApplication::restoreOverrideCursor(); });
    if (OpenPicks)
        OpenPicks(m_s, this);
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
    ReportJob job;
    job.lines = StandingsTextFileLines(rules, m_heading, m_lines);
    job.textFileName = QStringLiteral("Week") + QString::number(m_s.CurrentWeek) + QStringLiteral(".txt");
    job.textFileTitle = QStringLiteral("Player Standings Text File");
    job.clipboardText = StandingsClipboardText(rules, m_heading, m_lines);
    job.clipboardTitle = QStringLiteral("Player Standings");
    job.clipboardPrompt = QStringLiteral("Player Standings are now on the Clipboard");
    StandingsPrintText t;
    t.ruleLines = rules;
    t.firstTiebreaker = WeeklyPrintTiebreaker(true, m_s.WeeklyFirstTiebreaker, m_s.MondayPointsRule);
    t.secondTiebreaker = WeeklyPrintTiebreaker(false, m_s.WeeklySecondTiebreaker, m_s.MondayPointsRule);
    t.heading = m_heading;
    t.lines = m_lines;
    job.print = [t](platform::Printout& p) { return PrintWeeklyStandings(p, t); };
    job.writeWebPage = [this] { return OutputWeb(true); };
    job.webPageName = kWeeklyPageName;
    DeliverReport(m_s, this, job);
}

bool frmPWeekly::OutputWeb(bool showMessage)
{
    const QString title = QStringLiteral("Weekly Pool Standings Web Page");
    const PageWriter page =
        BuildWeeklyPage(m_s, m_s.CurrentWeek, RuleLines(), IsPlaying(m_overUnder), m_heading, m_lines);
    const QString path = WebPagePath(m_s, kWeeklyPageName);
    const StoreResult r = page.Save(path);
    if (!r.ok) {
        if (showMessage)
            platform::MsgBox(QStringLiteral("Cannot write ") + QDir::toNativeSeparators(path),
                             platform::OKOnly | platform::Exclamation, title, this);
        return false;
    }
    if (showMessage)
        OfferToViewPage(path,
                        PageCreatedText(QStringLiteral("A Weekly Standings Web Page named ") + kWeeklyPageName
                                        + QStringLiteral(" was created.")),
                        title, this);
    return true;
}

void frmPWeekly::writeWinnersPage(bool onOK)
{
    WriteWeeklyWinnersPage(m_s, options(), m_byName, onOK);
}

void frmPWeekly::cmdOK_Click()
{
    writeWinnersPage(true);
    accept();
}

void frmPWeekly::cmdHelp_Click()
{
    platform::ShowHelpContext(kHelpContext);
}

void frmPWeekly::done(int result)
{
    SaveWindowGeometry(this, kSettingsKey);
    QDialog::done(result);
}
