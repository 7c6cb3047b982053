/*
 * A modal dialog that shows the pool experts for one week. Each game gets a row with the expert,
 * record, pick and whether it won, beside the game result, and the experts' and the whole pool's
 * week totals appear below. The constructor builds the widgets, restores the window's place, loads
 * the animation pictures, fills the week list and shows the current week. showWeekExperts stores
 * the computed view in m_view and copies its texts to the labels; printing and the web page read
 * m_view, so they reflect the week last shown. Two pictures animate on a timer that a click on
 * either one stops or restarts, and done stops the timer and saves the geometry.
 */
#include "analyses/frmExpert.h"

#include "analyses/AnalysisLabels.h"
#include "analyses/RaisedLabels.h"
#include "core/OutputDialogs.h"
#include "core/ReportOutput.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Help.h"
#include "platform/ProgramFolder.h"
#include "pool/StandingsWindowHelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kSettingsKey = QStringLiteral("frmExpert");
const QString kPageMessageTitle = QStringLiteral("The Pool Experts Web Page");
constexpr int kDesignWidth = 8475, kDesignHeight = 6465, kRaise = 150;
constexpr auto kHelpContext = platform::HelpTopic::PoolExperts;
// The pictures expert1.png to expert8.png are loaded into m_frames, and the timer cycles through
// them.
constexpr int kFrames = 8;

QFrame* rule(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Picture n (1..8) of the animation, from the program folder.
QPixmap framePicture(int n)
{
    // A picture that cannot be loaded gives a null pixmap, which leaves its label empty.
    return QPixmap(platform::ProgramFolder() + QStringLiteral("expert%1.png").arg(n));
}

} // namespace

void ShowPoolExperts(AppState& s, QWidget* parent)
{
    // exec blocks until the dialog closes, so the window can live on the stack.
    frmExpert window(s, parent);
    window.exec();
}

frmExpert::frmExpert(AppState& s, QWidget* parent) : QDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmExpert"));
    setWindowTitle(kExpertsTitle);
    // m_loading stays true until construction ends, so cboWeek_Click ignores any activation while
    // the list is being filled.
    m_loading = true;

    QFont titleFont = font();
    titleFont.setPointSize(20);
    titleFont.setBold(true);
    Label1 = new RaisedLabelPair(QStringLiteral("Label1(0)"), QStringLiteral("Label1(1)"), kExpertsTitle, titleFont,
                                 this);
    Label2 = NamedLabel(this, QStringLiteral("Label2"), QStringLiteral("WEEK"));
    cboWeek = new QComboBox(this);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    for (int k = 0; k < 2; ++k) {
        Image2[std::size_t(k)] = IndexedLabel(this, "Image2", k);
        Image2[std::size_t(k)]->setFixedSize(40, 40);
        Image2[std::size_t(k)]->setAlignment(Qt::AlignCenter);
        // The filter routes mouse releases on the pictures to Image2_Click.
        Image2[std::size_t(k)]->installEventFilter(this);
    }

    // The sixteen game rows under their heads.
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(10);
    rows->setVerticalSpacing(1);
    const QFont rowFont = FixedPitchFont(9);
    const struct {
        const char* name;
        const char* text;
        int column, span;
    } heads[] = {{"lblGameHeader", "Game", 0, 1},      {"lblPlayerHeader", "Expert", 1, 1},
                 {"lblRecordHeader", "Record", 2, 1},  {"lblPickHeader", "Pick", 3, 1},
                 {"lblWonResult", "Won?", 4, 1},       {"lblGameResult", "Game Result", 5, 4}};
    for (const auto& h : heads) {
        QLabel* l = HeadLabel(this, h.name, h.text);
        rows->addWidget(l, 0, h.column, 1, h.span);
    }
    // Row 0 holds the headings and row 1 holds this rule across all nine columns, so game g sits
    // in row g + 2.
    rows->addWidget(rule(this), 1, 0, 1, 9);
    for (int g = 0; g < kGameSlots; ++g) {
        const std::size_t i = std::size_t(g);
        // Each assignment stores the label in its member array, and the list order sets its column
        // to match the heads; the four result cells fill the Game Result span, columns 5 to 8.
        std::array<QLabel*, 9> cells = {
            lblGame[i] = IndexedLabel(this, "lblGame", g),       lblPlayer[i] = IndexedLabel(this, "lblPlayer", g),
            lblRecord[i] = IndexedLabel(this, "lblRecord", g),   lblPick[i] = IndexedLabel(this, "lblPick", g),
            lblWon[i] = IndexedLabel(this, "lblWon", g),         lblWinner[i] = IndexedLabel(this, "lblWinner", g),
            lblWonScore[i] = IndexedLabel(this, "lblWonScore", g), lblLoser[i] = IndexedLabel(this, "lblLoser", g),
            lblLossScore[i] = IndexedLabel(this, "lblLossScore", g)};
        for (int c = 0; c < 9; ++c) {
            cells[std::size_t(c)]->setFont(rowFont);
            rows->addWidget(cells[std::size_t(c)], g + 2, c);
        }
        lblGame[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // The experts' and the pool's week.
    lblExpertWLT = NamedLabel(this, QStringLiteral("lblExpertWLT"));
    lblExpertPct = NamedLabel(this, QStringLiteral("lblExpertPct"));
    lblPoolWLT = NamedLabel(this, QStringLiteral("lblPoolWLT"));
    lblPoolPct = NamedLabel(this, QStringLiteral("lblPoolPct"));
    lblRecordWeek = NamedLabel(this, QStringLiteral("lblRecordWeek"));
    // Three copies of the week caption, all given the same text in showWeekExperts.
    for (int k = 0; k < 3; ++k)
        lblCurrentWeek[std::size_t(k)] = IndexedLabel(this, "lblCurrentWeek", k);
    auto* summary = new QGridLayout;
    summary->addWidget(NamedLabel(this, QStringLiteral("lblPExperts"), QStringLiteral("Pool Experts")), 0, 0);
    summary->addWidget(lblCurrentWeek[0], 0, 1);
    summary->addWidget(NamedLabel(this, QStringLiteral("lblPool"), QStringLiteral("Pool (Overall)")), 0, 3);
    summary->addWidget(lblCurrentWeek[1], 0, 4);
    summary->addWidget(NamedLabel(this, QStringLiteral("lblWLT"), QStringLiteral("W - L - T")), 1, 0);
    summary->addWidget(lblExpertWLT, 1, 1);
    summary->addWidget(NamedLabel(this, QStringLiteral("lblPWLT"), QStringLiteral("W - L - T")), 1, 3);
    summary->addWidget(lblPoolWLT, 1, 4);
    summary->addWidget(NamedLabel(this, QStringLiteral("lblPct"), QStringLiteral("Win Pct.")), 2, 0);
    summary->addWidget(lblExpertPct, 2, 1);
    summary->addWidget(NamedLabel(this, QStringLiteral("lblPPct"), QStringLiteral("Win Pct.")), 2, 3);
    summary->addWidget(lblPoolPct, 2, 4);
    summary->setColumnMinimumWidth(2, 40);
    summary->setColumnStretch(5, 1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    cmdPrint = NamedButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdHelp = NamedButton(this, QStringLiteral("cmdHelp"), QStringLiteral("&Help"));
    cmdOK = NamedButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));

    auto* top = new QHBoxLayout;
    top->addWidget(Image2[0]);
    top->addWidget(Label1, 1);
    top->addWidget(Image2[1]);
    auto* week = new QHBoxLayout;
    week->addWidget(lblRecordWeek);
    week->addStretch(1);
    week->addWidget(lblCurrentWeek[2]);
    week->addSpacing(20);
    week->addWidget(Label2);
    week->addWidget(cboWeek);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(week);
    layout->addLayout(rows);
    layout->addWidget(rule(this));
    layout->addLayout(summary);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Load: the place, the pictures, the week list, the experts of the week.
    RestoreWindowGeometry(this, kSettingsKey, kDesignWidth, kDesignHeight, kRaise);
    // The two pictures start out of step: the first tick advances them to frames 5 and 1.
    m_counter = {4, 0};
    for (int n = 1; n <= kFrames; ++n)
        m_frames[std::size_t(n - 1)] = framePicture(n);
    // Item index w - 1 holds week w, the mapping that cboWeek_Click relies on.
    for (int w = 1; w <= m_s.SeasonWeeks; ++w)
        cboWeek->addItem(QString::number(w));
    // Clamped to the season so that the index names a real item; a stored week of 0 selects week
    // 1.
    const int current = qBound(1, int(m_s.CurrentWeek), int(m_s.SeasonWeeks));
    cboWeek->setCurrentIndex(current - 1);
    showWeekExperts(current - 1);

    connect(cboWeek, &QComboBox::activated, this, &frmExpert::cboWeek_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmExpert::cmdPrint_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmExpert::cmdOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmExpert::cmdHelp_Click);
    connect(Timer1, &QTimer::timeout, this, &frmExpert::Timer1_Timer);
    Timer1->start();
    m_loading = false;
    QApplication::restoreOverrideCursor();
}

void frmExpert::showWeekExperts(int weekSlot)
{
    // The whole view is recomputed from the shared state for the slot and kept in m_view for
    // printing and the web page.
    m_view = ShowWeekExperts(m_s.Schedule, m_s.Players, m_s.PlayerCount, m_s, ExpertsSettingsOf(m_s), weekSlot);
    for (int g = 0; g < kGameSlots; ++g) {
        const std::size_t i = std::size_t(g);
        const ExpertGameRow& r = m_view.Rows[i];
        ShowGameResult(r, lblGame[i], lblWinner[i], lblWonScore[i], lblLoser[i], lblLossScore[i]);
        lblPlayer[i]->setText(r.Player);
        lblRecord[i]->setText(r.Record);
        lblPick[i]->setText(r.Pick);
        lblWon[i]->setText(r.Won);
    }
    lblExpertWLT->setText(m_view.ExpertWLT);
    lblExpertPct->setText(m_view.ExpertPct);
    lblPoolWLT->setText(m_view.PoolWLT);
    lblPoolPct->setText(m_view.PoolPct);
    for (QLabel* l : lblCurrentWeek)
        l->setText(m_view.WeekText);
    lblRecordWeek->setText(m_view.RecordWeek);
}

void frmExpert::cboWeek_Click()
{
    // currentIndex is -1 when the list is empty.
    if (m_loading || cboWeek->currentIndex() < 0)
        return;
    // The chosen week becomes the application's current week in the shared state, not just this
    // window's.
    m_s.CurrentWeek = qint16(cboWeek->currentIndex() + 1);
    showWeekExperts(cboWeek->currentIndex());
}

// showMessage controls both the failure report and the offer after saving; the page is built from
// m_view, the week last shown.
bool frmExpert::OutputWeb(bool showMessage)
{
    PoolPageSave how;
    how.pageName = kExpertsPageName;
    how.title = kPageMessageTitle;
    how.reportFailure = showMessage;
    how.offer = showMessage;
    how.enterProgramFolder = true;
    how.createdText = PageCreatedText(QStringLiteral("A Web Page named ") + kExpertsPageName
                                      + QStringLiteral(" was created."));
    return SavePoolPage(m_s, BuildExpertsPage(m_s, m_view), how, this);
}

void frmExpert::cmdPrint_Click()
{
    ShowSendOutputTo(m_s, this);
    // The print callback holds its own copy of the view, while the web page callback reads m_view
    // through this pointer when it runs.
    const PoolExpertsView view = m_view;
    ReportJob job;
    job.printName = QStringLiteral("The Pool Experts");
    job.lines = ExpertsReportLines(view);
    job.textFileName = kExpertsTextFileName;
    job.textFileTitle = kExpertsTitle;
    job.clipboardTitle = kExpertsTitle;
    job.clipboardPrompt = QStringLiteral("The Pool Expert stats are on the clipboard");
    job.print = [view](platform::Printout& p) { return PrintExperts(p, view); };
    job.copiesPerPlayer = m_s.PlayerCount;
    job.writeWebPage = [this] { return OutputWeb(true); };
    job.webPageName = kExpertsPageName;
    DeliverReport(m_s, this, job);
}

void frmExpert::cmdOK_Click() { accept(); }

void frmExpert::cmdHelp_Click() { platform::ShowHelpContext(kHelpContext); }

void frmExpert::Image2_Click()
{
    // A click on either picture toggles the animation for both.
    if (Timer1->isActive())
        Timer1->stop();
    else
        Timer1->start();
}

void frmExpert::Timer1_Timer()
{
    for (std::size_t k = 0; k < 2; ++k) {
        // The counters run from 1 to 8 and wrap, since 8 % 8 + 1 gives 1; frame n sits at index n
        // - 1.
        m_counter[k] = m_counter[k] % kFrames + 1;
        Image2[k]->setPixmap(m_frames[std::size_t(m_counter[k] - 1)]);
    }
}

bool frmExpert::eventFilter(QObject* watched, QEvent* event)
{
    // Only releases on the two pictures are consumed; every other event goes to the default
    // filter.
    if (event->type() == QEvent::MouseButtonRelease && (watched == Image2[0] || watched == Image2[1])) {
        Image2_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmExpert::done(int result)
{
    // done runs for accept and reject alike, so the timer stops and the geometry is saved however
    // the dialog closes.
    Timer1->stop();
    SaveWindowGeometry(this, kSettingsKey);
    QDialog::done(result);
}
