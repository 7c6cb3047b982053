/*
 * Shows the matchup table for one game of the current week, built from tallies kept in the shared
 * NflDisplayState. From here the user can step between the week's games, open either team's
 * results, or send the table to a printout, text file, clipboard or web page. The picker window is
 * hidden while this window is open; on close it is told the last game and shown again. Tallies are
 * computed when MatchupFromThisWeek is set and then reused for each game until the flag is set
 * again; BuildWebPage always recomputes them.
 */
#include "season/frmMatchup.h"

#include "core/OutputDialogs.h"
#include "core/ReportOutput.h"
#include "core/WindowGeometry.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "season/frmTResults.h"
#include "season/frmThisWeek.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kDesignWidth = 8325;
constexpr int kDesignHeight = 6285;
const QString kSettingsKey = QStringLiteral("frmMatchup");

// A fixed-pitch face, so the table's columns line up.
QFont tableFont()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(9.6);
    return f;
}

// The web page manager's "created" mark of this week's matchups page.
void markPageCreated()
{
    // Every top-level window titled Web Page Manager is searched for the label lblCreated(2), and
    // both its background and text are made green; windows without that label are skipped.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowTitle() != QLatin1String("Web Page Manager"))
            continue;
        if (auto* label = w->findChild<QLabel*>(QStringLiteral("lblCreated(2)"))) {
            QPalette p = label->palette();
            p.setColor(QPalette::Window, Qt::green);
            p.setColor(QPalette::WindowText, Qt::green);
            label->setAutoFillBackground(true);
            label->setPalette(p);
        }
    }
}
} // namespace

frmMatchup::frmMatchup(AppState& s, NflDisplayState& d, frmThisWeek* picker, QWidget* parent)
    : QDialog(parent), m_s(s), m_d(d), m_picker(picker)
{
    setObjectName(QStringLiteral("frmMatchup"));
    setWindowTitle(QStringLiteral("     AWAY TEAM IS ON LEFT   HOME  TEAM IS ON RIGHT"));
    setFont(tableFont());

    SSFrame1 = new QGroupBox(kMatchupHeading, this);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    SSFrame1->setFont(tableFont());
    SSFrame1->setStyleSheet(QStringLiteral("QGroupBox#SSFrame1 { color: blue; }"));
    List1 = new QListWidget(SSFrame1);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(tableFont());
    List1->setStyleSheet(QStringLiteral("QListWidget#List1 { color: white; background-color: #000080; }"));
    auto* frameLayout = new QVBoxLayout(SSFrame1);
    frameLayout->addWidget(List1);

    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdAway = new QPushButton(QStringLiteral("Away Team"), this);
    cmdAway->setObjectName(QStringLiteral("cmdAway"));
    cmdPrevious = new QPushButton(QStringLiteral("&Previous"), this);
    cmdPrevious->setObjectName(QStringLiteral("cmdPrevious"));
    cmdNext = new QPushButton(QStringLiteral("&Next"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdHome = new QPushButton(QStringLiteral("Home Team"), this);
    cmdHome->setObjectName(QStringLiteral("cmdHome"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdPrint, cmdAway, cmdPrevious, cmdNext, cmdHome, cmdOK}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSFrame1, 1);
    layout->addLayout(buttons);

    connect(cmdPrint, &QPushButton::clicked, this, &frmMatchup::cmdPrint_Click);
    connect(cmdAway, &QPushButton::clicked, this, &frmMatchup::cmdAway_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmMatchup::cmdPrevious_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmMatchup::cmdNext_Click);
    connect(cmdHome, &QPushButton::clicked, this, &frmMatchup::cmdHome_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmMatchup::cmdOK_Click);

    // Opening.
    if (m_picker)
        m_picker->hide();
    RestoreWindowGeometry(this, kSettingsKey, kDesignWidth, kDesignHeight, 0);
    // Finds the slot of the current week whose home team is MatchupHome; if several match, the
    // last one wins, and if none does, MatchupGame keeps its earlier value.
    const int weekSlot = m_s.CurrentWeek - 1;
    if (weekSlot >= 0 && weekSlot < kWeekSlots)
        for (int k = 0; k < kGameSlots; ++k)
            if (m_s.Schedule.at(k, weekSlot).HomeTeam == m_d.MatchupHome)
                m_d.MatchupGame = k;
    // The flag lets the opener ask for fresh tallies; otherwise the ones already in
    // NflDisplayState are reused.
    if (m_d.MatchupFromThisWeek)
        ComputeMatchupTallies(m_s, m_d);
    BuildMatchupLines(m_d.MatchupHome, m_d.MatchupVisitor);
    showLines();
}

void frmMatchup::ComputeMatchupTallies(AppState& s, NflDisplayState& d)
{
    d.MatchupTallies = ::ComputeMatchupTallies(s.Schedule, s.CurrentWeek);
    d.MatchupLast3FirstSlot = MatchupWeekRange(s.CurrentWeek).firstLast3Slot;
    // Clearing the flag makes later openings reuse these tallies until the flag is set again.
    d.MatchupFromThisWeek = false;
}

void frmMatchup::BuildMatchupLines(int home, int visitor)
{
    m_d.MatchupLines = ::BuildMatchupLines(m_d.MatchupTallies, m_s, home, visitor);
}

void frmMatchup::showLines()
{
    List1->clear();
    List1->addItems(m_d.MatchupLines);
}

void frmMatchup::stepTo(int slot)
{
    // The week index is not range-checked here; both callers pass only a slot found inside a valid
    // week.
    const GameRecord& g = m_s.Schedule.at(slot, m_s.CurrentWeek - 1);
    m_d.MatchupHome = g.HomeTeam;
    m_d.MatchupVisitor = g.AwayTeam;
    m_d.MatchupGame = slot;
    BuildMatchupLines(m_d.MatchupHome, m_d.MatchupVisitor);
    showLines();
}

void frmMatchup::cmdNext_Click()
{
    const int weekSlot = m_s.CurrentWeek - 1;
    if (weekSlot >= 0 && weekSlot < kWeekSlots)
        for (int k = m_d.MatchupGame + 1; k < kGameSlots; ++k)
            if (m_s.Schedule.at(k, weekSlot).HomeTeam != 0) {
                stepTo(k);
                return;
            }
    platform::MsgBox(QStringLiteral("There are no other games scheduled for this week."),
                     platform::OKOnly | platform::Exclamation, kMatchupTitle, this);
}

void frmMatchup::cmdPrevious_Click()
{
    const int weekSlot = m_s.CurrentWeek - 1;
    if (weekSlot >= 0 && weekSlot < kWeekSlots)
        for (int k = m_d.MatchupGame - 1; k >= 0; --k)
            if (m_s.Schedule.at(k, weekSlot).HomeTeam != 0) {
                stepTo(k);
                return;
            }
    platform::MsgBox(QStringLiteral("There are no other games scheduled for this week."),
                     platform::OKOnly | platform::Exclamation, kMatchupTitle, this);
}

void frmMatchup::cmdAway_Click()
{
    // SelectedTeam holds the team code minus one, so the visitor with code 7 is stored as 6.
    m_s.SelectedTeam = m_d.MatchupVisitor - 1;
    ShowTeamResults(m_s, this);
}

void frmMatchup::cmdHome_Click()
{
    m_s.SelectedTeam = m_d.MatchupHome - 1;
    ShowTeamResults(m_s, this);
}

StoreResult frmMatchup::writeWindowPage()
{
    PageWriter page;
    // The page is written from the current tallies with false as the fourth argument and no line
    // list, unlike BuildWebPage.
    WriteMatchupPage(page, m_s, m_d.MatchupTallies, false);
    const StoreResult r = page.Save(WebPagePath(m_s, kMatchupPageName));
    platform::EnterProgramFolder();
    // The table on show again.
    BuildMatchupLines(m_d.MatchupHome, m_d.MatchupVisitor);
    showLines();
    return r;
}

void frmMatchup::cmdPrint_Click()
{
    ShowSendOutputTo(m_s, this);

    // The teams and lines are captured by value, so the print callback does not read m_d later.
    const int visitor = m_d.MatchupVisitor;
    const int home = m_d.MatchupHome;
    const QStringList lines = m_d.MatchupLines;
    ReportJob job;
    job.printName = MatchupGameTitle(m_s, visitor, home);
    job.lines = MatchupTextFileLines(lines, m_s, visitor, home);
    job.textFileName = MatchupTextFileName(m_s, visitor, home);
    job.textFileTitle = kMatchupTitle;
    // The last output file is recorded only when output goes to a text file.
    if (m_s.OutputToTextFile)
        m_d.MatchupLastOutputFile = job.textFileName;
    job.clipboardText = JoinLinesCrLf(MatchupClipboardLines(lines, m_s, visitor, home));
    job.clipboardTitle = kMatchupTitle;
    job.clipboardPrompt = MatchupGameTitle(m_s, visitor, home) + QStringLiteral(" is on the clipboard");
    const AppState& s = m_s;
    // s refers to the application state itself; only the lines and the two team codes are copied
    // into the callback.
    job.print = [&s, lines, visitor, home](platform::Printout& p) {
        return PrintMatchup(p, lines, s, visitor, home);
    };
    job.printLandscape = true;
    job.copiesPerPlayer = m_s.PlayerCount;
    // The web step writes the page; on failure it shows a message and returns false, and only on
    // success does it mark the manager's Created label.
    job.writeWebPage = [this] {
        const StoreResult r = writeWindowPage();
        if (!r.ok) {
            platform::MsgBox(CannotWriteText(WebPagePath(m_s, kMatchupPageName), r.error),
                             platform::OKOnly | platform::Exclamation, kMatchupTitle, this);
            return false;
        }
        markPageCreated();
        return true;
    };
    job.webPageName = kMatchupPageName;
    const QString crlf = QStringLiteral("\r\n");
    job.webOfferText = QStringLiteral("A Web Page named ") + kMatchupPageName + QStringLiteral(" was created.") +
                       crlf + crlf + QStringLiteral("NOTE: All NFL matchups for this week are now on this Webpage.") +
                       crlf + QStringLiteral("You do not need to make a separate Web page for each matchup.") +
                       crlf + HomePageReminder();
    job.webOfferTitle = kMatchupTitle;
    DeliverReport(m_s, this, job);
}

StoreResult frmMatchup::BuildWebPage(AppState& s, NflDisplayState& d)
{
    // The tallies are always recomputed here, which also clears MatchupFromThisWeek, and the page
    // writer is given the address of d.MatchupLines.
    ComputeMatchupTallies(s, d);
    PageWriter page;
    WriteMatchupPage(page, s, d.MatchupTallies, true, &d.MatchupLines);
    const StoreResult r = page.Save(WebPagePath(s, kMatchupPageName));
    platform::EnterProgramFolder();
    return r;
}

StoreResult frmMatchup::BuildWebPage() { return BuildWebPage(m_s, m_d); }

// Both output hooks only refresh the tallies.
void frmMatchup::OutputPDF_RTF() { ComputeMatchupTallies(m_s, m_d); }

void frmMatchup::OutputPDF_RTF_Table() { ComputeMatchupTallies(m_s, m_d); }

void frmMatchup::cmdOK_Click() { close(); }

// A reject, such as from Escape, goes through close, so closeEvent's teardown always runs.
void frmMatchup::reject() { close(); }

void frmMatchup::closeEvent(QCloseEvent* e)
{
    // m_closed makes the teardown run only once, even if close events arrive more than once. The
    // picker gets the current game before it is shown again, and SelectedTeam goes back to 0.
    if (!m_closed) {
        m_closed = true;
        m_s.SelectedTeam = 0;
        if (m_picker)
            m_picker->SetCurrentGame(m_d.MatchupGame);
        SaveWindowGeometry(this, kSettingsKey);
        if (m_picker)
            m_picker->show();
    }
    e->accept();
}
