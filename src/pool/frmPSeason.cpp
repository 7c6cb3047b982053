#include "pool/frmPSeason.h"

#include "core/OutputDialogs.h"
#include "core/ReportOutput.h"
#include "core/WindowGeometry.h"
#include "core/WindowRegistry.h"
#include "core/frmOptions.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/PrivateProfile.h"
#include "pool/StandingsPages.h"
#include "pool/StandingsWindowHelpers.h"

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
const QString kSettingsKey = QStringLiteral("frmPSeason3");
const QString kSeasonCols = QStringLiteral("SeasonCols");
constexpr int kDesignWidth = 10740, kDesignHeight = 7020, kRaise = 300;
constexpr int kHelpContext = 1010;

QLabel* named(QWidget* parent, const QString& name, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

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
    if (const WindowOpener open = FindWindowOpener(QStringLiteral("PoolItem(6)"))) {
        open(parent);
        return;
    }
    // Without a stat pack the selection is given back as it would on its close.
    s.SelectedPlayer = 0;
    s.PlayerPreselected = false;
}
} // namespace

frmPSeason::frmPSeason(AppState& s, QWidget* parent) : QDialog(parent), OpenStatPak(openRegisteredStatPak), m_s(s)
{
    setObjectName(QStringLiteral("frmPSeason"));
    setWindowTitle(QStringLiteral("Tipwright Season Standings"));

    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);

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
    lblSort = named(this, QStringLiteral("lblSort"), QStringLiteral("Sort By:"));
    cboSort = new QComboBox(this);
    cboSort->setObjectName(QStringLiteral("cboSort"));
    ckShowMNAvg = box(this, QStringLiteral("ckShowMNAvg"), QStringLiteral("Show MN Avg."));
    ckViewWeeks = box(this, QStringLiteral("ckViewWeeks"), QStringLiteral("Show Weeks Played"));
    ckViewGames = box(this, QStringLiteral("ckViewGames"), QStringLiteral("Show Games Played"));
    ckShowAll = box(this, QStringLiteral("ckShowAll"), QStringLiteral("Show All Players"));
    lblPool[0] = named(this, QStringLiteral("lblPool(0)"), QStringLiteral("Pool Size"));
    lblPool[1] = named(this, QStringLiteral("lblPool(1)"), QStringLiteral("Season Players"));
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
    tiebreakerTexts();
    RestoreWindowGeometry(this, kSettingsKey, kDesignWidth, kDesignHeight, kRaise);
    m_byName = false;
    m_s.CurrentWeek = qint16(std::clamp<int>(m_s.CurrentWeek, 1, m_s.SeasonWeeks));
    for (int w = 1; w <= m_s.SeasonWeeks; ++w)
        cboWeek->addItem(QString::number(w));
    cboWeek->setCurrentIndex(m_s.CurrentWeek - 1);
    m_firstWeekSlot = 0;
    lblPoolNum->setText(QString::number(m_s.RegularPoolCount));
    m_showAll = false;
    m_s.WeeklySortInUse = m_s.WeeklySortOrder;
    m_s.SeasonSortInUse = m_s.SeasonSortOrder;
    cboSort->addItem(QStringLiteral("Wins"), 1);
    cboSort->addItem(QStringLiteral("Win Pct"), 2);
    cboSort->addItem(QStringLiteral("Con. Pts"), 3);
    cboSort->addItem(QStringLiteral("Names"), 4);
    if (m_s.SeasonSortInUse == QLatin1String("Wins"))
        cboSort->setCurrentIndex(0);
    else if (m_s.SeasonSortInUse == QLatin1String("WinPct"))
        cboSort->setCurrentIndex(1);
    else
        cboSort->setCurrentIndex(2);
    auto column = [&](const QString& key) {
        return ToFlag(platform::GetPrivateProfileString(kSeasonCols, key, QStringLiteral("1"), 10, m_s.IniPath));
    };
    ckShowMNAvg->setChecked(column(QStringLiteral("MNAvg")));
    ckViewWeeks->setChecked(column(QStringLiteral("Weeks")));
    ckViewGames->setChecked(column(QStringLiteral("Games")));
    m_overUnder = platform::GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("OverUnder"),
                                                    QStringLiteral("0"), 25, m_s.IniPath);
    buildHeading();
    buildStandings();
    m_busy = false;
    QApplication::restoreOverrideCursor();
}

ScoringOptions frmPSeason::options() const
{
    return MakeScoringOptions(m_s, m_s.WeeklySortInUse, m_s.SeasonSortInUse, m_overUnder);
}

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
    return SeasonRuleLines(m_s, m_s.SeasonSortInUse, m_s.CurrentWeek);
}

void frmPSeason::buildHeading()
{
    m_heading = SeasonHeading(columns());
    frStandings->setTitle(m_heading);
}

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
    if (m_byName)
        SortRowsByRoster(m_rows);
    ApplyLastWeekChange(m_rows, m_previousPositions, m_s.CurrentWeek);
    poolTotals();
    fillList();
    m_busy = wasBusy;
}

void frmPSeason::fillList()
{
    if (m_showAll) {
        lblActiveNum->setText(QString::number(m_playedCount));
        lblPool[1]->setText(QStringLiteral("All Players"));
    } else {
        lblActiveNum->setText(QString::number(m_seasonPlayers));
        lblPool[1]->setText(QStringLiteral("Season Players"));
    }
    lblLeft->setText(QStringLiteral(" Week ") + QString::number(m_s.CurrentWeek) + QStringLiteral(" "));
    lstPlayer->clear();
    m_lines.clear();
    for (const StandingsLine& line : SeasonListLines(m_rows, m_s.Players, m_showAll, columns(), options())) {
        auto* item = new QListWidgetItem(line.text, lstPlayer);
        item->setData(Qt::UserRole, line.memberIndex);
        m_lines << line.text;
    }
}

void frmPSeason::poolTotals()
{
    const PoolTotalsText t = SeasonPoolTotals(m_rows, m_showAll, m_showAll ? m_playedCount : m_seasonPlayers);
    lblTotW->setText(t.wins);
    lblTotL->setText(t.losses);
    lblTotT->setText(t.ties);
    lblAvgW->setText(t.avgWins);
    lblAvgL->setText(t.avgLosses);
    lblAvgT->setText(t.avgTies);
}

void frmPSeason::tiebreakerTexts()
{
    lblPrimaryTB->setText(SeasonTiebreakerCaption(true, m_s.SeasonFirstTiebreaker));
    lblSecondaryTB->setText(SeasonTiebreakerCaption(false, m_s.SeasonSecondTiebreaker));
}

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
    switch (cboSort->currentData().toInt()) {
    case 1: m_s.SeasonSortInUse = QStringLiteral("Wins"); m_byName = false; break;
    case 2: m_s.SeasonSortInUse = QStringLiteral("WinPct"); m_byName = false; break;
    case 3: m_s.SeasonSortInUse = QStringLiteral("Points"); m_byName = false; break;
    case 4: m_byName = true; break;
    }
    buildHeading();
    buildStandings();
}

void frmPSeason::ckShowMNAvg_Click()
{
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
    m_showAll = ckShowAll->isChecked();
    fillList();
    poolTotals();
}

void frmPSeason::lstPlayer_DblClick(QListWidgetItem* item)
{
    if (!item)
        return;
    const int week = m_s.CurrentWeek;
    m_s.SelectedPlayer = item->data(Qt::UserRole).toInt();
    m_s.PlayerPreselected = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(0, [] { QApplication::restoreOverrideCursor(); });
    if (OpenStatPak)
        OpenStatPak(m_s, this);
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
    const QString heading = m_heading.trimmed();
    ReportJob job;
    job.lines = StandingsTextFileLines(rules, heading, m_lines);
    job.textFileName = QStringLiteral("Season") + QString::number(m_s.CurrentWeek) + QStringLiteral(".txt");
    job.textFileTitle = QStringLiteral("Player Standings Text File");
    job.clipboardText = StandingsClipboardText(rules, heading, m_lines);
    job.clipboardTitle = QStringLiteral("Player Standings");
    job.clipboardPrompt = QStringLiteral("Player Standings are now on the Clipboard");
    StandingsPrintText t;
    t.ruleLines = rules;
    t.firstTiebreaker = SeasonPrintTiebreaker(true, m_s.SeasonFirstTiebreaker);
    t.secondTiebreaker = SeasonPrintTiebreaker(false, m_s.SeasonSecondTiebreaker);
    t.heading = m_heading;
    t.lines = m_lines;
    t.banner = QStringLiteral("Quillbrook2017 Office Pool Manager");
    t.webAddress = MakerHostName();
    job.print = [t](platform::Printout& p) { return PrintSeasonStandings(p, t); };
    job.writeWebPage = [this] { return OutputWeb(true); };
    job.webPageName = kSeasonPageName;
    DeliverReport(m_s, this, job);
}

bool frmPSeason::OutputWeb(bool showMessage)
{
    const QString title = QStringLiteral("Vededu Zodo Standings Web Page");
    const PageWriter page =
        BuildSeasonPage(m_s, m_s.CurrentWeek, RuleLines(), IsPlaying(m_overUnder), m_heading, m_lines);
    const QString path = WebPagePath(m_s, kSeasonPageName);
    const StoreResult r = page.Save(path);
    if (!r.ok) {
        if (showMessage)
            platform::MsgBox(QStringLiteral("Cannot write ") + QDir::toNativeSeparators(path),
                             platform::OKOnly | platform::Exclamation, title, this);
        return false;
    }
    if (showMessage)
        OfferToViewPage(path,
                        QStringLiteral("A Seasons Standings Web Page named ") + kSeasonPageName
                            + QStringLiteral(" was created.\r\nDon't forget to update your Pool Home Page."),
                        title, this);
    return true;
}

void frmPSeason::cmdOK_Click()
{
    accept();
}

void frmPSeason::cmdHelp_Click()
{
    platform::ShowHelpContext(kHelpContext);
}

void frmPSeason::done(int result)
{
    SaveWindowGeometry(this, kSettingsKey);
    auto flag = [](QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    platform::WritePrivateProfileString(kSeasonCols, QStringLiteral("MNAvg"), flag(ckShowMNAvg), m_s.IniPath);
    platform::WritePrivateProfileString(kSeasonCols, QStringLiteral("Weeks"), flag(ckViewWeeks), m_s.IniPath);
    platform::WritePrivateProfileString(kSeasonCols, QStringLiteral("Games"), flag(ckViewGames), m_s.IniPath);
    QDialog::done(result);
}
