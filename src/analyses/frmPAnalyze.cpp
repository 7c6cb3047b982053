/*
 * Builds the Player Analyst window: a sorted member list, a start and end week, four lists of team
 * and division rows and a summary grid. Every change of member or week goes through recompute,
 * which rebuilds m_view with BuildPlayerAnalystView for weeks m_startWeekSlot through CurrentWeek
 * - 1 (zero-based slots) and copies it into the widgets. The end week is written into the shared
 * AppState's CurrentWeek rather than kept locally. OutputWeb builds a separate view for each
 * listed member and saves one page per member plus a link page. cmdPrint hands DeliverReport a
 * ReportJob whose web step calls OutputWeb.
 */
#include "analyses/frmPAnalyze.h"

#include "core/OutputDialogs.h"
#include "core/ReportOutput.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/ProgramFolder.h"
#include "pool/PoolWidgets.h"
#include "pool/StandingsWindowHelpers.h"
#include "season/SortedList.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSettingsKey = QStringLiteral("frmPAnalyze");
constexpr int kDesignWidth = 9480, kDesignHeight = 6435, kRaise = 200;
constexpr auto kHelpContext = platform::HelpTopic::PlayerAnalyst;

// Object names of the summary value labels, in summary row order; kCaptionNames below is matched
// to these one to one by index.
const char* const kValueNames[kSummaryRows] = {"lblOverall", "lblAFCHome", "lblAFCAway", "lblNFCHome", "lblNFCAway",
                                               "lblAFCFav",  "lblAFCUnd",  "lblNFCFav",  "lblNFCUnd"};
const char* const kCaptionNames[kSummaryRows] = {"A", "B", "C", "F", "G", "D", "E", "H", "J"};

// Creates a control owned by parent through Qt's parent-child tree and gives it an object name.
template <typename Control>
Control* named(QWidget* parent, const QString& name)
{
    auto* c = new Control(parent);
    c->setObjectName(name);
    return c;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption)
{
    auto* f = named<QGroupBox>(parent, name);
    f->setTitle(caption);
    return f;
}

// Rebuilds box from rows. Each item shows the string chosen by the member pointer view and stores
// the row's Code as item data. With no rows the box stays empty and its index is -1; otherwise the
// first row is selected.
void fillRows(QComboBox* box, const QVector<AnalystRow>& rows, QString AnalystRow::*view)
{
    box->clear();
    for (const AnalystRow& r : rows)
        box->addItem(r.*view, r.Code);
    if (box->count() > 0)
        box->setCurrentIndex(0);
}

} // namespace

// The window lives on the stack, so it is destroyed, and its geometry saved through done, as soon
// as exec returns.
void ShowPlayerAnalyst(AppState& s, QWidget* parent)
{
    frmPAnalyze window(s, parent);
    window.exec();
}

frmPAnalyze::frmPAnalyze(AppState& s, QWidget* parent) : QDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmPAnalyze"));
    setWindowTitle(QString());
    setSizeGripEnabled(true);
    // A fixed-pitch font keeps the columns of the list rows and summary values aligned.
    const QFont fixed = FixedPitchFont(9);

    CboPlayer = named<QComboBox>(this, QStringLiteral("CboPlayer"));
    cboStart = named<QComboBox>(this, QStringLiteral("cboStart"));
    cboEnd = named<QComboBox>(this, QStringLiteral("cboEnd"));
    auto* SSFrame1 = frame(this, QStringLiteral("SSFrame1"), QStringLiteral("In Games Involving..."));
    auto* SSFrame5 = frame(this, QStringLiteral("SSFrame5"), QStringLiteral("When Betting On..."));
    FrTeamOA = frame(SSFrame1, QStringLiteral("FrTeamOA"), QString());
    FrDivOA = frame(SSFrame1, QStringLiteral("FrDivOA"), QString());
    FrTeamON = frame(SSFrame5, QStringLiteral("FrTeamON"), QString());
    FrDivON = frame(SSFrame5, QStringLiteral("FrDivON"), QString());
    // Each inner frame gets its own layout holding only its combo, so the combo fills the frame.
    const auto list = [&fixed](QGroupBox* in, const char* name) {
        auto* box = named<QComboBox>(in, QLatin1String(name));
        box->setFont(fixed);
        auto* l = new QVBoxLayout(in);
        l->addWidget(box);
        return box;
    };
    cboTeamOA = list(FrTeamOA, "cboTeamOA");
    cboDivOA = list(FrDivOA, "cboDivOA");
    cboTeamON = list(FrTeamON, "cboTeamON");
    cboDivON = list(FrDivON, "cboDivON");
    for (QGroupBox* f : {FrTeamOA, FrDivOA, FrTeamON, FrDivON})
        f->setFont(fixed);
    // Stacks each outer frame's direct child group boxes, which are the two inner frames created
    // above for it.
    for (QGroupBox* outer : {SSFrame1, SSFrame5}) {
        auto* l = new QVBoxLayout(outer);
        for (QGroupBox* inner : outer->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
            l->addWidget(inner);
    }

    lblWonLoss = named<QLabel>(this, QStringLiteral("lblWonLoss"));
    lblWonLoss->setFont(fixed);
    // Row 0 holds the won-loss header in column 1. Summary row r sits in grid row r + 1, with its
    // caption in column 0 and its value in column 1.
    auto* summary = new QGridLayout;
    summary->addWidget(lblWonLoss, 0, 1);
    for (int row = 0; row < kSummaryRows; ++row) {
        auto* caption = named<QLabel>(this, QLatin1String(kCaptionNames[row]));
        caption->setText(SummaryCaption(row));
        lblSummary[std::size_t(row)] = named<QLabel>(this, QLatin1String(kValueNames[row]));
        lblSummary[std::size_t(row)]->setFont(fixed);
        summary->addWidget(caption, row + 1, 0);
        summary->addWidget(lblSummary[std::size_t(row)], row + 1, 1);
    }
    Image1 = named<QLabel>(this, QStringLiteral("Image1"));
    // If the picture is missing or unreadable, Image1 stays empty; otherwise it is scaled to a
    // height of 32 pixels.
    if (const QPixmap picture(platform::ProgramFolder() + QStringLiteral("Panalyst.png")); !picture.isNull())
        Image1->setPixmap(picture.scaledToHeight(32));

    cmdPrint = NamedButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdHelp = NamedButton(this, QStringLiteral("cmdHelp"), QStringLiteral("&Help"));
    cmdOK = NamedButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));

    auto* views = new QVBoxLayout;
    views->addWidget(SSFrame1);
    views->addWidget(SSFrame5);
    auto* side = new QVBoxLayout;
    side->addWidget(Image1, 0, Qt::AlignHCenter);
    side->addWidget(CboPlayer);
    side->addLayout(summary);
    side->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(views, 1);
    top->addLayout(side);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Between Week"), this));
    bottom->addWidget(cboStart);
    bottom->addWidget(new QLabel(QStringLiteral("And Week"), this));
    bottom->addWidget(cboEnd);
    bottom->addStretch(1);
    bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdHelp);
    bottom->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    // Load.
    RestoreWindowGeometry(this, kSettingsKey, kDesignWidth, kDesignHeight, kRaise);
    // Stays true until the end of the constructor, so both week handlers return without doing
    // anything during loading.
    m_loading = true;
    QStringList names;
    QVector<int> indexes;
    // Only indexes below both PlayerCount and the size of Players are read, and only regular pool
    // members are listed.
    for (int i = 0; i < qMin(int(m_s.PlayerCount), int(m_s.Players.size())); ++i)
        if (IsRegularPoolMember(m_s.Players[i])) {
            names << m_s.Players[i].PlayingName;
            indexes << i;
        }
    // Items are listed in name order, and each item's data is the member's index in Players. For
    // example, names ["Zed", "Amy"] with indexes [3, 5] become Amy (data 5) followed by Zed (data
    // 3).
    for (int k : SortedOrder(names))
        CboPlayer->addItem(names[k], indexes[k]);
    // Slot 0 is week 1. Week n is item index n - 1 in both week lists.
    m_startWeekSlot = 0;
    for (int w = 1; w <= m_s.SeasonWeeks; ++w) {
        cboStart->addItem(QString::number(w));
        cboEnd->addItem(QString::number(w));
    }
    cboStart->setCurrentIndex(0);
    // The end week is CurrentWeek clamped to 1..SeasonWeeks. With 17 weeks, a CurrentWeek of 0
    // selects index 0 and a CurrentWeek of 20 selects index 16.
    cboEnd->setCurrentIndex(qBound(1, int(m_s.CurrentWeek), int(m_s.SeasonWeeks)) - 1);
    // The captions depend on whether points are shown.
    const bool points = AnalystSettingsOf(m_s).PointsShown;
    lblWonLoss->setText(WonLossCaption(points));
    FrTeamOA->setTitle(TeamFrameCaption(points));
    FrTeamON->setTitle(TeamFrameCaption(points));
    FrDivOA->setTitle(DivisionFrameCaption(points));
    FrDivON->setTitle(DivisionFrameCaption(points));

    connect(CboPlayer, &QComboBox::activated, this, &frmPAnalyze::CboPlayer_Click);
    connect(cboStart, &QComboBox::activated, this, &frmPAnalyze::cboStart_Click);
    connect(cboEnd, &QComboBox::activated, this, &frmPAnalyze::cboEnd_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPAnalyze::cmdPrint_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPAnalyze::cmdHelp_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmPAnalyze::cmdOK_Click);
    // The first member is computed so the window opens filled in. With no members, m_view keeps
    // its default contents.
    if (CboPlayer->count() > 0) {
        CboPlayer->setCurrentIndex(0);
        CboPlayer_Click();
    }
    // Undoes the application's most recent override cursor.
    QApplication::restoreOverrideCursor();
    m_loading = false;
}

// Returns -1 when nothing is selected. Otherwise it returns the member's index in Players, which
// is not the list position.
int frmPAnalyze::selectedPlayer() const
{
    return CboPlayer->currentIndex() < 0 ? -1 : CboPlayer->currentData().toInt();
}

// Does nothing for an out-of-range index. The range ends at slot CurrentWeek - 1: start slot 0
// with CurrentWeek 5 covers slots 0..4, which are weeks 1 to 5. Each of the four lists is reset to
// its first row.
void frmPAnalyze::recompute()
{
    const int player = selectedPlayer();
    if (player < 0 || player >= m_s.Players.size())
        return;
    m_view = BuildPlayerAnalystView(m_s.Schedule, m_s, m_s.Players[player], m_startWeekSlot, m_s.CurrentWeek - 1,
                                    AnalystSettingsOf(m_s));
    for (int row = 0; row < kSummaryRows; ++row)
        lblSummary[std::size_t(row)]->setText(m_view.Summary[std::size_t(row)]);
    fillRows(cboTeamOA, m_view.Teams, &AnalystRow::Involving);
    fillRows(cboDivOA, m_view.Divisions, &AnalystRow::Involving);
    fillRows(cboTeamON, m_view.Teams, &AnalystRow::On);
    fillRows(cboDivON, m_view.Divisions, &AnalystRow::On);
}

// Has no m_loading check, because the constructor calls it directly to show the first member.
void frmPAnalyze::CboPlayer_Click() { recompute(); }

void frmPAnalyze::cboStart_Click()
{
    if (m_loading || cboStart->currentIndex() < 0)
        return;
    // From now on OutputWeb keeps the chosen start week instead of starting at week 1. Item index
    // 2 (week 3) becomes slot 2.
    m_justLoaded = false;
    m_startWeekSlot = cboStart->currentIndex();
    recompute();
}

void frmPAnalyze::cboEnd_Click()
{
    if (m_loading || cboEnd->currentIndex() < 0)
        return;
    m_justLoaded = false;
    // Changes the shared CurrentWeek, which is where recompute and OutputWeb read the end of the
    // range. Item index 4 sets CurrentWeek to 5, so the last slot is 4.
    m_s.CurrentWeek = qint16(cboEnd->currentIndex() + 1);
    recompute();
}

bool frmPAnalyze::OutputWeb(bool showMessage)
{
    // Right after loading the pages cover weeks 1 to CurrentWeek.
    if (m_justLoaded)
        m_startWeekSlot = 0;
    PoolPageSave how;
    how.title = QStringLiteral("Player Analysts Links Page");
    how.reportFailure = showMessage;
    // Member pages are never offered for viewing; only the link page may be, as set further down.
    how.offer = false;
    QVector<AnalystPageLink> links;
    // Each member's records are computed for the page alone; the lists show
    // the last member once all pages are written.
    const AnalystSettings settings = AnalystSettingsOf(m_s);
    const platform::FolderNoCase folder(WebPageFolder(m_s));
    how.folder = &folder;
    // Pages are numbered by list position from 1, so the third listed member is saved as
    // AnalystPageName(3).
    for (int i = 0; i < CboPlayer->count(); ++i) {
        const int player = CboPlayer->itemData(i).toInt();
        const PlayerAnalystView view = BuildPlayerAnalystView(m_s.Schedule, m_s, m_s.Players[player],
                                                              m_startWeekSlot, m_s.CurrentWeek - 1, settings);
        how.pageName = AnalystPageName(i + 1);
        const bool written = SavePoolPage(m_s, BuildAnalystPage(m_s, view), how, this);
        // The selection moves only on a failure or at the last member. Afterwards the window shows
        // either the member whose page failed or the last member listed.
        if (!written || i == CboPlayer->count() - 1) {
            CboPlayer->setCurrentIndex(i);
            recompute();
        }
        // After a failure the link page is not written.
        if (!written)
            return false;
        links.append({how.pageName, CboPlayer->itemText(i).trimmed()});
    }
    how.pageName = kAnalystLinkPageName;
    // The link page is saved with no folder and with enterProgramFolder set, unlike the member
    // pages.
    how.folder = nullptr;
    how.enterProgramFolder = true;
    how.offer = showMessage;
    // links holds one entry per member page written. Any failure has already returned, so the
    // count equals the number of listed members.
    how.createdText = QStringLiteral("A Player Analyst Link Page named panalyst.htm was created\r\nThere were ")
                      + QString::number(links.size())
                      + QStringLiteral(" Analyst pages created named panalyst1, panalyst2 etc.");
    return SavePoolPage(m_s, BuildAnalystLinkPage(m_s, links), how, this);
}

void frmPAnalyze::cmdPrint_Click()
{
    // Runs before the OutputTo flags in m_s are read below.
    ShowSendOutputTo(m_s, this);
    const bool member = selectedPlayer() >= 0;
    ReportJob job;
    job.printName = QStringLiteral("The Player Analyst");
    if (m_s.OutputToTextFile && member) {
        const QString answer = platform::InputBox(QStringLiteral("Enter a Filename ( without the extension )"),
                                                  QStringLiteral("Custom Player Analyst File"), QString(), this);
        if (!answer.isEmpty()) {
            // Keeps the text before the first dot and adds ".txt", so "my.report.txt" becomes
            // "my.txt". An empty answer leaves the job without a text file.
            job.textFileName = answer.section(QLatin1Char('.'), 0, 0) + QStringLiteral(".txt");
            job.lines = AnalystTextLines(m_view);
            job.textFileTitle = QStringLiteral("The Players Analyst");
            job.textFilePrompt = QStringLiteral("A Handicapping text file named ") + job.textFileName
                                 + QStringLiteral("\r\n was created.");
        }
    }
    if (member) {
        job.clipboardText = JoinLinesCrLf(AnalystClipboardLines(m_view));
        job.clipboardTitle = QStringLiteral("The Player Analyst");
        job.clipboardPrompt = CboPlayer->currentText().trimmed()
                              + QStringLiteral("'s Handicapping Statistics are now on the Clipboard");
        // The printout gets a copy of the view as it is at the time of the click.
        const PlayerAnalystView view = m_view;
        job.print = [view](platform::Printout& p) { return PrintAnalyst(p, view); };
        job.copies = 1;
    } else {
        // Nobody to show: only the page (the link page without links) is made.
        m_s.OutputToClipboard = m_s.OutputToPrinter = false;
    }
    // This web step rewrites every member's page and can change the selected member to the last
    // one listed.
    job.writeWebPage = [this] { return OutputWeb(true); };
    job.webPageName = kAnalystLinkPageName;
    DeliverReport(m_s, this, job);
}

void frmPAnalyze::cmdHelp_Click() { platform::ShowHelpContext(kHelpContext); }

void frmPAnalyze::cmdOK_Click() { accept(); }

// Accept, reject and closing the window all end here, so the geometry is saved on every close.
void frmPAnalyze::done(int result)
{
    SaveWindowGeometry(this, kSettingsKey);
    QDialog::done(result);
}
