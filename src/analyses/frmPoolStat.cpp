/*
 * Builds the Pool StatPak dialog, which shows the members' standings and the pool's averages for
 * the week chosen in the combo. The m_pak model is loaded once with settings taken from AppState.
 * Each week change then updates AppState.CurrentWeek and the week in the stored settings, asks the
 * model for that week, and rebuilds m_report through showWeeks. The list, the average labels, the
 * printout, the clipboard text and the web page are all made from m_report, so every output
 * matches the week last shown.
 */
#include "analyses/frmPoolStat.h"

#include "analyses/AnalysesWidgets.h"
#include "core/OutputDialogs.h"
#include "core/ReportOutput.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Help.h"
#include "pool/PoolWidgets.h"
#include "pool/StandingsWindowHelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSettingsKey = QStringLiteral("frmPoolStat");
const QString kTitle = QStringLiteral("The Pool StatPak");
constexpr int kDesignWidth = 9585, kDesignHeight = 7155, kRaise = 200;
constexpr auto kHelpContext = platform::HelpTopic::PoolStatPak;

} // namespace

void ShowPoolStatPak(AppState& s, QWidget* parent)
{
    frmPoolStat window(s, parent);
    window.exec();
}

frmPoolStat::frmPoolStat(AppState& s, QWidget* parent) : QDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmPoolStat"));
    setWindowTitle(kTitle);
    const QFont listFont = FixedPitchFont(10);

    // The title drawn twice for a raised look: the dark shadow one pixel up
    // and to the left of the highlight.
    auto* title = new QWidget(this);
    // The panel has no layout, so the two labels keep the positions that move gives them during
    // loading.
    title->setObjectName(QStringLiteral("TitlePanel"));
    Label4_0 = NamedLabel(title, QStringLiteral("Label4(0)"), QStringLiteral(" The Pool StatPak "));
    Label4_1 = NamedLabel(title, QStringLiteral("Label4(1)"), QStringLiteral(" The Pool StatPak "));
    QFont titleFont = Label4_0->font();
    titleFont.setPointSize(18);
    titleFont.setBold(true);
    for (QLabel* l : {Label4_0, Label4_1}) {
        l->setFont(titleFont);
        l->adjustSize();
    }
    // The panel is two pixels wider and taller than a label, which leaves room for the one-pixel
    // offset between the two copies.
    title->setFixedSize(Label4_0->size() + QSize(2, 2));

    cboWeek = new QComboBox(this);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    Label7 = NamedLabel(this, QStringLiteral("Label7"), QStringLiteral(" WEEK ENDING "));
    lblPoolWeek = NamedLabel(this, QStringLiteral("lblPoolWeek"), QString());
    frStandings = new QGroupBox(this);
    frStandings->setObjectName(QStringLiteral("frStandings"));
    frStandings->setFont(listFont);
    lstPlayer = new QListWidget(frStandings);
    lstPlayer->setObjectName(QStringLiteral("lstPlayer"));
    lstPlayer->setFont(listFont);
    Label6_0 = NamedLabel(this, QStringLiteral("Label6(0)"), QStringLiteral(" Player "));
    Label6_1 = NamedLabel(this, QStringLiteral("Label6(1)"), QStringLiteral(" Averages "));
    Label1 = NamedLabel(this, QStringLiteral("Label1"), QStringLiteral(" Avg. Wins "));
    lblWins = NamedLabel(this, QStringLiteral("lblWins"), QString());
    Label2 = NamedLabel(this, QStringLiteral("Label2"), QStringLiteral("Avg. Losses"));
    lblLosses = NamedLabel(this, QStringLiteral("lblLosses"), QString());
    Label3 = NamedLabel(this, QStringLiteral("Label3"), QStringLiteral(" Win Pct "));
    lblPct = NamedLabel(this, QStringLiteral("lblPct"), QString());
    Label5 = NamedLabel(this, QStringLiteral("Label5"), QStringLiteral(" Avg. TB "));
    lblTb = NamedLabel(this, QStringLiteral("lblTb"), QString());
    lblConf = NamedLabel(this, QStringLiteral("lblConf"), QStringLiteral(" Avg. CPts "));
    lblCon = NamedLabel(this, QStringLiteral("lblCon"), QString());
    cmdPrint = NamedButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdOK = NamedButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdHelp = NamedButton(this, QStringLiteral("cmdHelp"), QStringLiteral("&Help"));

    auto* top = new QHBoxLayout;
    top->addWidget(title);
    top->addStretch(1);
    top->addWidget(Label7);
    top->addWidget(lblPoolWeek);
    top->addWidget(cboWeek);
    (new QVBoxLayout(frStandings))->addWidget(lstPlayer);
    QGridLayout* averages = AveragesLayout(
        {{Label1, lblWins}, {Label2, lblLosses}, {Label3, lblPct}, {Label5, lblTb}, {lblConf, lblCon}}, 1);
    auto* caption = new QVBoxLayout;
    caption->addWidget(Label6_0);
    caption->addWidget(Label6_1);
    averages->addLayout(caption, 0, 0, 2, 1);
    KeepPlaceWhenHidden(lblConf);
    KeepPlaceWhenHidden(lblCon);
    QHBoxLayout* buttons = CentredButtonRow({cmdPrint, cmdOK, cmdHelp});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(frStandings, 1);
    layout->addLayout(averages);
    layout->addLayout(buttons);

    // Load.
    RestoreWindowGeometry(this, kSettingsKey, kDesignWidth, kDesignHeight, kRaise);
    FillWeeks(cboWeek, m_s.SeasonWeeks);
    // The settings are read once here and kept in m_settings; only the week inside them changes
    // later.
    m_settings = PoolStatSettingsOf(m_s);
    // The combo index is the settings' week minus one. activated fires only on a user's choice, so
    // this starts no week change.
    cboWeek->setCurrentIndex(m_settings.Scoring.CurrentWeek - 1);
    lblPoolWeek->setText(QStringLiteral("Week ") + QString::number(m_settings.Scoring.CurrentWeek));
    frStandings->setTitle(PoolStatHeader(m_settings.Points));
    // The conference-points row shows only when Points is set.
    lblConf->setVisible(m_settings.Points);
    lblCon->setVisible(m_settings.Points);
    // The model must be loaded before showWeeks, which reads its totals.
    m_pak.Load(m_s.Schedule, m_s.Players, m_s.PlayerCount, m_settings);
    QPalette highlight = Label4_0->palette();
    // Both colours come from the dialog's own palette: Light for the copy at (1,1) and Shadow for
    // the copy at (0,0), which is raised so it is drawn on top.
    highlight.setColor(QPalette::WindowText, palette().color(QPalette::Light));
    Label4_0->setPalette(highlight);
    QPalette shadow = Label4_1->palette();
    shadow.setColor(QPalette::WindowText, palette().color(QPalette::Shadow));
    Label4_1->setPalette(shadow);
    Label4_0->move(1, 1);
    Label4_1->move(0, 0);
    Label4_1->raise();
    showWeeks();

    connect(cboWeek, &QComboBox::activated, this, &frmPoolStat::cboWeek_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPoolStat::cmdPrint_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmPoolStat::cmdOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPoolStat::cmdHelp_Click);
    QApplication::restoreOverrideCursor();
}

void frmPoolStat::showWeeks()
{
    // m_report outlives this call; the outputs use it instead of rereading the widgets.
    m_report = ShowPoolStat(m_pak.Totals(), m_settings.Scoring.CurrentWeek, m_settings.Points);
    lstPlayer->clear();
    lstPlayer->addItems(PoolStatListLines(m_report));
    lblCon->setText(m_report.Con);
    lblWins->setText(m_report.Wins);
    lblLosses->setText(m_report.Losses);
    lblTb->setText(m_report.Tb);
    lblPct->setText(m_report.Pct);
}

void frmPoolStat::cboWeek_Click()
{
    // Ignored when nothing is selected.
    if (cboWeek->currentIndex() < 0)
        return;
    const int week = cboWeek->currentIndex() + 1;
    m_s.CurrentWeek = qint16(week);
    m_settings.Scoring.CurrentWeek = week;
    // ChangeWeek recomputes for the new week with the updated settings; Load is not called again.
    m_pak.ChangeWeek(m_s.Schedule, m_s.Players, m_s.PlayerCount, m_settings);
    lblPoolWeek->setText(QStringLiteral("Week ") + QString::number(week));
    showWeeks();
}

bool frmPoolStat::OutputWeb(bool showMessage)
{
    PoolPageSave how;
    how.pageName = kPoolStatPageName;
    how.title = QStringLiteral("The Pool StatPak Web Page");
    how.reportFailure = showMessage;
    how.offer = false;
    // The page is built from m_report, which holds the week last shown.
    if (!SavePoolPage(m_s, BuildPoolStatPage(m_s, m_report), how, this))
        return false;
    // The offer to view the page is made only when showMessage is set; a failed save has already
    // returned false.
    if (showMessage)
        OfferToViewPage(WebPagePath(m_s, kPoolStatPageName),
                        PageCreatedText(QStringLiteral("A Web Page named poolstat.htm was created.")),
                        QStringLiteral("The Pool StatPak Web Page"), this);
    return true;
}

void frmPoolStat::cmdPrint_Click()
{
    ShowSendOutputTo(m_s, this);
    // Both the clipboard prompt and the printout take the week from m_report, not from the combo.
    const QString week = QString::number(m_report.CurrentWeek);
    ReportJob job;
    job.printName = QStringLiteral("The Pool StatPak");
    job.lines = PoolStatTextLines(m_report);
    job.textFileName = kPoolStatTextFileName;
    job.textFileTitle = kTitle;
    job.textFilePrompt = QStringLiteral("A Pool StatPak text file named PoolPak.txt\r\n was created.");
    job.clipboardText = PoolStatClipboardText(m_report);
    job.clipboardTitle = kTitle;
    job.clipboardPrompt = QStringLiteral("The Pool StatPak for Week ") + week + QStringLiteral(" is on the Clipboard.");
    // A copy is captured, so the printout is fixed at this point even if the week changes later.
    const PoolStatReport report = m_report;
    job.print = [report](platform::Printout& p) { return PrintPoolStat(p, report); };
    job.copiesPerPlayer = m_s.PlayerCount;
    job.writeWebPage = [this] { return OutputWeb(true); };
    job.webPageName = kPoolStatPageName;
    DeliverReport(m_s, this, job);
}

void frmPoolStat::cmdOK_Click() { accept(); }

void frmPoolStat::cmdHelp_Click() { platform::ShowHelpContext(kHelpContext); }

void frmPoolStat::done(int result)
{
    // Every way of closing goes through done, so the geometry is always saved.
    SaveWindowGeometry(this, kSettingsKey);
    QDialog::done(result);
}
