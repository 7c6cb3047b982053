/*
 * Builds the Pool Room dialog, made of four sections that are each filled by their own GET button
 * from the schedule, the players and a PoolRoomSettings taken fresh from AppState on every call.
 * The constructor fills the week combos, then presses all four buttons once so the window opens
 * complete. Choosing a week writes AppState.CurrentWeek and empties the weekly list and the two
 * Monday combos until their buttons are pressed again. Lists() gathers whatever the widgets
 * currently show, and both the print job and OutputWeb build their text, clipboard, printout and
 * pages from that one snapshot.
 */
#include "analyses/frmPoolRoom.h"

#include "core/OutputDialogs.h"
#include "core/ReportOutput.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Help.h"
#include "pool/StandingsWindowHelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

const QString kSettingsKey = QStringLiteral("frmPoolRoom");
const QString kMessageTitle = QStringLiteral("The PoolRoom");
constexpr int kDesignWidth = 9315, kDesignHeight = 6975, kRaise = 150;
constexpr auto kHelpContext = platform::HelpTopic::PoolRoom;

// A control of the window named as the window names it.
template <typename Control, typename... Args>
Control* named(const QString& name, Args&&... args)
{
    // Forwards the arguments to the control's constructor and sets the object name; the parent
    // among the arguments gives Qt ownership of the control.
    auto* c = new Control(std::forward<Args>(args)...);
    c->setObjectName(name);
    return c;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = named<QPushButton>(name, text, parent);
    // A push button in a dialog is auto-default by default and becomes the Enter key's target when
    // focused; turning that off keeps Enter from pressing a GET or output button.
    b->setAutoDefault(false);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    return named<QLabel>(name, text, parent);
}

QComboBox* combo(QWidget* parent, const QString& name) { return named<QComboBox>(name, parent); }

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption)
{
    return named<QGroupBox>(name, caption, parent);
}

void fillWeeks(QComboBox* box, int weeks)
{
    // Items read "1" up to weeks, so a combo's index is always the week minus one; a weeks value
    // below 1 leaves the box empty.
    for (int w = 1; w <= weeks; ++w)
        box->addItem(QString::number(w));
}

} // namespace

void ShowPoolRoom(AppState& s, QWidget* parent)
{
    frmPoolRoom window(s, parent);
    window.exec();
}

frmPoolRoom::frmPoolRoom(AppState& s, QWidget* parent) : QDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmPoolRoom"));
    setWindowTitle(QStringLiteral("The Pool Room"));
    // Set before building so that cboWeek_Click does nothing until loading ends.
    m_loading = true;

    const QFont listFont = FixedPitchFont(9);
    Label3 = label(this, QStringLiteral("Label3"), QStringLiteral(" THE POOL ROOM  "));
    QFont titleFont = Label3->font();
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    Label3->setFont(titleFont);
    Label3->setAlignment(Qt::AlignCenter);
    lblWeek = label(this, QStringLiteral("lblWeek"), QStringLiteral("Week"));
    cboWeek = combo(this, QStringLiteral("cboWeek"));

    SSFrame5 = frame(this, QStringLiteral("SSFrame5"),
                     QStringLiteral("$$$  THE POOL WINNER   $$$                                                  "
                                    "THE POOL WEINER"));
    lstFirstLast = named<QListWidget>(QStringLiteral("lstFirstLast"), SSFrame5);
    lstFirstLast->setFont(listFont);
    lblStat = label(SSFrame5, QStringLiteral("lblStat"), QString());
    lblStat->setFont(listFont);
    cmdFirstLast = button(SSFrame5, QStringLiteral("cmdFirstLast"), QStringLiteral("GET"));

    SSFrame3 = frame(this, QStringLiteral("SSFrame3"), QStringLiteral("THE  POOLS  5 HOTTEST  PLAYERS"));
    cboStWeek = combo(SSFrame3, QStringLiteral("cboStWeek"));
    cboEndWeek = combo(SSFrame3, QStringLiteral("cboEndWeek"));
    cboHottest = combo(SSFrame3, QStringLiteral("cboHottest"));
    Label1_1 = label(SSFrame3, QStringLiteral("Label1(1)"), PoolRoomAverageCaption());
    cmdHottest = button(SSFrame3, QStringLiteral("cmdHottest"), QStringLiteral("GET"));

    SSFrame4 = frame(this, QStringLiteral("SSFrame4"), QStringLiteral("BEST  MONDAY  NITE  RECORD"));
    cboBestMN = combo(SSFrame4, QStringLiteral("cboBestMN"));
    Label1_0 = label(SSFrame4, QStringLiteral("Label1(0)"), PoolRoomAverageCaption());
    cmdBestMN = button(SSFrame4, QStringLiteral("cmdBestMN"), QStringLiteral("GET"));

    SSFrame2 = frame(this, QStringLiteral("SSFrame2"), QStringLiteral("BEST MONDAY NITE TIEBREAKER AVG.      "));
    cboBestTB = combo(SSFrame2, QStringLiteral("cboBestTB"));
    Label1_2 = label(SSFrame2, QStringLiteral("Label1(2)"), PoolRoomAverageCaption());
    cmdBestTB = button(SSFrame2, QStringLiteral("cmdBestTB"), QStringLiteral("GET"));

    // The three result combos and their captions take the same fixed-pitch font as the weekly
    // list.
    for (QWidget* w : {static_cast<QWidget*>(cboHottest), static_cast<QWidget*>(cboBestMN),
                       static_cast<QWidget*>(cboBestTB), static_cast<QWidget*>(Label1_0),
                       static_cast<QWidget*>(Label1_1), static_cast<QWidget*>(Label1_2)})
        w->setFont(listFont);

    cmdPrint = button(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdOK = button(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdHelp = button(this, QStringLiteral("cmdHelp"), QStringLiteral("&Help"));

    // Layout: the title and week at the top, the weekly list, then the
    // three one-line frames, then the buttons.
    auto* top = new QHBoxLayout;
    top->addWidget(Label3, 1);
    top->addWidget(lblWeek);
    top->addWidget(cboWeek);

    auto* weekly = new QGridLayout(SSFrame5);
    weekly->addWidget(lblStat, 0, 0);
    weekly->addWidget(lstFirstLast, 1, 0);
    weekly->addWidget(cmdFirstLast, 1, 1, Qt::AlignTop);

    auto* hottest = new QGridLayout(SSFrame3);
    auto* range = new QHBoxLayout;
    range->addWidget(label(SSFrame3, QStringLiteral("lblBetween"), QStringLiteral("BETWEEN WEEK")));
    range->addWidget(cboStWeek);
    range->addWidget(label(SSFrame3, QStringLiteral("lblAnd"), QStringLiteral("AND WEEK")));
    range->addWidget(cboEndWeek);
    range->addStretch(1);
    hottest->addLayout(range, 0, 0);
    hottest->addWidget(Label1_1, 1, 0);
    hottest->addWidget(cboHottest, 2, 0);
    hottest->addWidget(cmdHottest, 2, 1);

    auto* monday = new QGridLayout(SSFrame4);
    monday->addWidget(Label1_0, 0, 0);
    monday->addWidget(cboBestMN, 1, 0);
    monday->addWidget(cmdBestMN, 1, 1);

    auto* average = new QGridLayout(SSFrame2);
    average->addWidget(Label1_2, 0, 0);
    average->addWidget(cboBestTB, 1, 0);
    average->addWidget(cmdBestTB, 1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdHelp);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(SSFrame5, 1);
    layout->addWidget(SSFrame3);
    layout->addWidget(SSFrame4);
    layout->addWidget(SSFrame2);
    layout->addLayout(buttons);

    // Load: the place, the week lists, the captions, then the four lists.
    RestoreWindowGeometry(this, kSettingsKey, kDesignWidth, kDesignHeight, kRaise);
    // All three week combos are filled from SeasonWeeks.
    for (QComboBox* box : {cboWeek, cboStWeek, cboEndWeek})
        fillWeeks(box, m_s.SeasonWeeks);
    // The current week is clamped to 1..SeasonWeeks. With 17 weeks and CurrentWeek 9, the week
    // combo shows 9 and the hottest range runs from week 1 to week 9.
    const int week = qBound(1, int(m_s.CurrentWeek), int(m_s.SeasonWeeks));
    cboWeek->setCurrentIndex(week - 1);
    cboStWeek->setCurrentIndex(0);
    cboEndWeek->setCurrentIndex(week - 1);
    // The caption comes from the settings at load and is set nowhere else; Lists passes this same
    // text to the outputs.
    lblStat->setText(PoolRoomStatCaption(settings()));
    // Loading ends before the connections and the first fill. The GET slots don't check the flag.
    m_loading = false;

    connect(cboWeek, &QComboBox::activated, this, &frmPoolRoom::cboWeek_Click);
    connect(cmdFirstLast, &QPushButton::clicked, this, &frmPoolRoom::cmdFirstLast_Click);
    connect(cmdHottest, &QPushButton::clicked, this, &frmPoolRoom::cmdHottest_Click);
    connect(cmdBestMN, &QPushButton::clicked, this, &frmPoolRoom::cmdBestMN_Click);
    connect(cmdBestTB, &QPushButton::clicked, this, &frmPoolRoom::cmdBestTB_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPoolRoom::cmdPrint_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmPoolRoom::cmdOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPoolRoom::cmdHelp_Click);

    // Pressing each GET once fills all four sections, and the hottest section uses the range just
    // set.
    cmdFirstLast_Click();
    cmdHottest_Click();
    cmdBestMN_Click();
    cmdBestTB_Click();
    QApplication::restoreOverrideCursor();
}

// Computed from AppState on every call rather than stored, so each GET and each output sees the
// state as it is at that moment.
PoolRoomSettings frmPoolRoom::settings() const { return PoolRoomSettingsOf(m_s); }

void frmPoolRoom::fillCombo(QComboBox* box, const QStringList& lines)
{
    // Replaces the items. The first line is selected when there is one, and an empty list leaves
    // the box with no current item.
    box->clear();
    box->addItems(lines);
    if (!lines.isEmpty())
        box->setCurrentIndex(0);
}

void frmPoolRoom::cboWeek_Click()
{
    // Ignored while loading and when nothing is selected.
    if (m_loading || cboWeek->currentIndex() < 0)
        return;
    m_s.CurrentWeek = qint16(cboWeek->currentIndex() + 1);
    // The weekly list and the two Monday combos are emptied, while the hottest combo keeps its
    // range-based lines. Nothing is recomputed until the GET buttons are pressed, and any output
    // made before that carries the emptied lists.
    lstFirstLast->clear();
    cboBestMN->clear();
    cboBestTB->clear();
}

void frmPoolRoom::cmdFirstLast_Click()
{
    const PoolRoomSettings p = settings();
    lstFirstLast->clear();
    // RankWeeks ranks the members week by week and FillWinnerList turns that ranking into the
    // lines; both use the same settings snapshot p.
    lstFirstLast->addItems(FillWinnerList(RankWeeks(m_s.Schedule, m_s.Players, m_s.PlayerCount, p), m_s.Players, p));
}

void frmPoolRoom::cmdHottest_Click()
{
    // The range goes over as zero-based combo indices, and Lists converts them to weeks by adding
    // one, so indices 0 and 4 are output as weeks 1 to 5.
    fillCombo(cboHottest, HottestLines(m_s.Schedule, m_s.Players, m_s.PlayerCount, settings(),
                                       cboStWeek->currentIndex(), cboEndWeek->currentIndex()));
}

void frmPoolRoom::cmdBestMN_Click()
{
    fillCombo(cboBestMN, BestMondayRecordLines(m_s.Schedule, m_s.Players, m_s.PlayerCount, settings()));
}

void frmPoolRoom::cmdBestTB_Click()
{
    fillCombo(cboBestTB, BestTiebreakerLines(m_s.Schedule, m_s.Players, m_s.PlayerCount, settings()));
}

PoolRoomLists frmPoolRoom::Lists() const
{
    // Reads every item of a combo, not only the current one.
    const auto items = [](const QComboBox* box) {
        QStringList lines;
        for (int i = 0; i < box->count(); ++i)
            lines << box->itemText(i);
        return lines;
    };
    PoolRoomLists l;
    l.CurrentWeek = m_s.CurrentWeek;
    l.StartWeek = cboStWeek->currentIndex() + 1;
    l.EndWeek = cboEndWeek->currentIndex() + 1;
    // Taken from fresh settings, not from anything the widgets show.
    l.PointsShown = settings().PointsShown();
    l.StatCaption = lblStat->text();
    for (int i = 0; i < lstFirstLast->count(); ++i)
        l.FirstLast << lstFirstLast->item(i)->text();
    l.Hottest = items(cboHottest);
    l.BestMN = items(cboBestMN);
    l.BestTB = items(cboBestTB);
    return l;
}

bool frmPoolRoom::OutputWeb(bool showMessage)
{
    // One snapshot feeds both pages.
    const PoolRoomLists l = Lists();
    PoolPageSave how;
    how.title = kMessageTitle;
    // Failure reports follow showMessage, and the save's own offer is off so that at most one
    // offer is made, below.
    how.reportFailure = showMessage;
    how.offer = false;
    how.pageName = kPoolRoomPageName;
    if (!SavePoolPage(m_s, BuildPoolRoomPage(m_s, l), how, this))
        return false;
    // The Monday page is tried only after the Pool Room page was saved. If it fails, the first
    // page stays written and the result is false.
    how.pageName = kMondayPageName;
    if (!SavePoolPage(m_s, BuildMondayPage(m_s, l), how, this))
        return false;
    // Only the Pool Room page is offered for viewing, and only when showMessage is set.
    if (showMessage)
        OfferToViewPage(WebPagePath(m_s, kPoolRoomPageName),
                        PageCreatedText(QStringLiteral("A Web Page named poolroom.htm has been created.")),
                        kMessageTitle, this);
    return true;
}

void frmPoolRoom::cmdPrint_Click()
{
    ShowSendOutputTo(m_s, this);
    const PoolRoomLists l = Lists();
    ReportJob job;
    job.printName = QStringLiteral("The Pool Room");
    job.lines = PoolRoomTextLines(l);
    job.textFileName = kPoolRoomTextFileName;
    job.textFileTitle = kMessageTitle;
    job.textFilePrompt = QStringLiteral("A text file named PoolRoom.txt has been created.");
    job.clipboardText = PoolRoomClipboardText(l);
    job.clipboardTitle = kMessageTitle;
    job.clipboardPrompt = QStringLiteral("The PoolRoom Stats for Week ") + QString::number(l.CurrentWeek)
                          + QStringLiteral(" is on the Clipboard");
    // The lists are captured by value, so the printout uses this snapshot.
    job.print = [l](platform::Printout& p) { return PrintPoolRoom(p, l); };
    job.copiesPerPlayer = m_s.PlayerCount;
    // The web-page step always runs OutputWeb with messages on.
    job.writeWebPage = [this] { return OutputWeb(true); };
    job.webPageName = kPoolRoomPageName;
    DeliverReport(m_s, this, job);
}

void frmPoolRoom::cmdOK_Click() { accept(); }

void frmPoolRoom::cmdHelp_Click() { platform::ShowHelpContext(kHelpContext); }

void frmPoolRoom::done(int result)
{
    // Every way of closing goes through done, so the geometry is always saved.
    SaveWindowGeometry(this, kSettingsKey);
    QDialog::done(result);
}
