/*
 * Shows one week's game slots as rows of four labels, lets the user pick the week, and sends that
 * week's lines to the chosen outputs. The constructor clears the three output flags, shows the
 * week that ShownWeekOf gives for CurrentWeek, and fills the week list. m_loading keeps that
 * filling from being handled as a user's choice. Picking a week writes CurrentWeek and redraws the
 * rows. m_week and m_lines hold what is on screen, and Bye Teams and Print work from them.
 * BuildWebPage and OutputPDF_RTF read the shared state instead and touch no control.
 */
#include "season/frmNFLResults.h"

#include "core/ReportOutput.h"
#include "core/OutputDialogs.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "season/EditorHelpers.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmNFLResults::frmNFLResults(AppState& s, QWidget* parent) : QDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmNFLResults"));
    setWindowTitle(QStringLiteral(" NFL  Results"));

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    // In each slot's row, the left team and both scores are right-aligned toward the middle, and
    // the right team keeps the default left alignment.
    for (int k = 0; k < kGameSlots; ++k) {
        lblWonT[k] = new QLabel(this);
        lblWonT[k]->setObjectName(QStringLiteral("lblWonT(%1)").arg(k));
        lblWonT[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblWon[k] = new QLabel(this);
        lblWon[k]->setObjectName(QStringLiteral("lblWon(%1)").arg(k));
        lblWon[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblLost[k] = new QLabel(this);
        lblLost[k]->setObjectName(QStringLiteral("lblLost(%1)").arg(k));
        lblLost[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblLostT[k] = new QLabel(this);
        lblLostT[k]->setObjectName(QStringLiteral("lblLostT(%1)").arg(k));
        grid->addWidget(lblWonT[k], k, 0);
        grid->addWidget(lblWon[k], k, 1);
        grid->addWidget(lblLost[k], k, 2);
        grid->addWidget(lblLostT[k], k, 3);
    }
    // The team columns share the spare width, and the score columns stay at least 30 pixels wide.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(1, 30);
    grid->setColumnMinimumWidth(2, 30);

    cboWeek = new QComboBox(this);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    cmdBye = new QPushButton(QStringLiteral("&Bye Teams"), this);
    cmdBye->setObjectName(QStringLiteral("cmdBye"));
    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(WeekListAndButtons(this, cboWeek, {cmdBye, cmdPrint, cmdOK}));

    connect(cboWeek, &QComboBox::currentIndexChanged, this, &frmNFLResults::cboWeek_Click);
    connect(cmdBye, &QPushButton::clicked, this, &frmNFLResults::cmdBye_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmNFLResults::cmdPrint_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmNFLResults::cmdOK_Click);

    // Opening.
    m_loading = true;
    SetDesignSizeTwips(this, 6600, 7200);
    CenterForm(this);
    // The window opens with none of the three outputs chosen.
    m_s.OutputToPrinter = false;
    m_s.OutputToTextFile = false;
    m_s.OutputToClipboard = false;
    showWeek(ShownWeekOf(m_s.CurrentWeek));
    FillWeekList(cboWeek, ShownWeekOf(m_s.CurrentWeek));
    m_loading = false;
}

void frmNFLResults::showWeek(int week)
{
    m_week = week;
    m_lines = BuildNflResultLines(m_s.Schedule, m_s, week, NflSlotRule::BothTeams);
    for (int k = 0; k < kGameSlots; ++k) {
        const NflResultLine& line = m_lines[k];
        // An empty line hides all four labels of its row, so a week with fewer games shows fewer
        // rows.
        const bool shown = !line.isEmpty();
        lblWonT[k]->setText(line.leftTeam);
        lblWon[k]->setText(line.leftScore);
        lblLost[k]->setText(line.rightScore);
        lblLostT[k]->setText(line.rightTeam);
        for (QLabel* l : {lblWonT[k], lblWon[k], lblLost[k], lblLostT[k]})
            l->setVisible(shown);
    }
}

void frmNFLResults::cboWeek_Click()
{
    // An index of -1 means no week is selected and is ignored.
    if (m_loading || cboWeek->currentIndex() < 0)
        return;
    // List index k is week k + 1; for example, index 4 shows week 5 and stores 5 in CurrentWeek.
    m_s.CurrentWeek = static_cast<qint16>(cboWeek->currentIndex() + 1);
    showWeek(m_s.CurrentWeek);
}

void frmNFLResults::cmdBye_Click()
{
    // The bye teams are those of the week on screen, not of CurrentWeek.
    platform::MsgBox(NflByeTeamsText(m_s.Schedule, m_s, m_week), platform::OKOnly | platform::Information,
                     QStringLiteral("Resting Up This Week"), this);
}

void frmNFLResults::cmdPrint_Click()
{
    // The destinations are chosen before the job is built.
    ShowSendOutputTo(m_s, this);

    const int week = m_week;
    const NflResultLines lines = m_lines;
    ReportJob job;
    job.printName = QStringLiteral("NFL Results");
    job.lines = NflReportLines(lines, week);
    job.textFileName = NflResultsTextFileName(week);
    job.textFileTitle = QStringLiteral("NFL Results Text File");
    job.clipboardText = NflReportText(lines, week);
    const AppState& s = m_s;
    // The printout is built again from the schedule for the week copied here; s refers to the
    // window's state, which outlives the call to DeliverReport.
    job.print = [&s, week](platform::Printout& p) { return PrintNflResults(p, s.Schedule, s, week); };
    // One copy is printed for each player.
    job.copiesPerPlayer = m_s.PlayerCount;
    job.picksheetErrorTitle = true;
    // On failure, the page's path and the write error are shown, and the false result is passed
    // back to DeliverReport.
    job.writeWebPage = [this] {
        const StoreResult r = BuildWebPage();
        if (!r.ok)
            platform::MsgBox(CannotWriteText(WebPagePath(m_s, kNflResultsPageName), r.error),
                             platform::OKOnly | platform::Exclamation, QStringLiteral("NFL Results Web Page"), this);
        return r.ok;
    };
    job.webPageName = kNflResultsPageName;
    job.webOfferText = PageCreatedText(QStringLiteral("A Web Page named ") + kNflResultsPageName +
                                       QStringLiteral(" was created."));
    job.webOfferTitle = QStringLiteral("NFL Results Web Page");
    DeliverReport(m_s, this, job);
}

StoreResult frmNFLResults::BuildWebPage()
{
    return BuildNflResultsPage(m_s);
}

void frmNFLResults::OutputPDF_RTF()
{
    (void)NflReportText(BuildNflResultLines(m_s.Schedule, m_s, m_s.CurrentWeek, NflSlotRule::BothTeams),
                        m_s.CurrentWeek);
}

void frmNFLResults::cmdOK_Click() { accept(); }
