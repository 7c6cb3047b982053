/*
 * A modal window that computes combined standings over a week range and ranks them for a one-week
 * or season-totals view. It shows the result as fixed-pitch lines with captions and counts, and
 * offers print and web output. The data path is: recompute over m_start..CurrentWeek, then
 * showView ranks the records (or sorts them by roster in name order), then list builds the lines
 * into the list and m_lines. The selectors write the end week and sorts into the shared AppState,
 * so those choices remain there after the window closes. m_loading keeps the selector handlers out
 * while the constructor sets the controls.
 */
#include "pool/frmPCombined.h"

#include "core/OutputDialogs.h"
#include "core/ReportOutput.h"
#include "core/WindowGeometry.h"
#include "core/WindowRegistry.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "pool/CombinedPrint.h"
#include "pool/StandingsPages.h"
#include "pool/StandingsWindowHelpers.h"
#include "pool/frmPicks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kPageTitle = QStringLiteral("Vededu Zodo Standings Web Page");
// The menu command of the player stat pack, opened on a member of the
// Season Totals view.
const QString kStatPackCommand = QStringLiteral("PoolItem(6)");

// A fixed-pitch font keeps the columns of the preformatted text lines aligned.
QFont listFont()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSize(9);
    return f;
}

QString num(int value) { return QString::number(value); }

} // namespace

void ShowCombinedStandings(AppState& state, QWidget* parent)
{
    frmPCombined window(state, parent);
    window.exec();
}

frmPCombined::frmPCombined(AppState& s, QWidget* parent) : QDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmPCombined"));
    setWindowTitle(QStringLiteral("Tipwright Combined Standings"));
    // This stays set until the constructor has set every selector, so the index-changed handlers
    // return early instead of working on standings not yet computed.
    m_loading = true;

    // Weeks of the range.
    auto* frWeeks = new QGroupBox(QStringLiteral("Display  Standings"), this);
    frWeeks->setObjectName(QStringLiteral("frWeeks"));
    cboStart = new QComboBox(frWeeks);
    cboStart->setObjectName(QStringLiteral("cboStart"));
    cboEnd = new QComboBox(frWeeks);
    cboEnd->setObjectName(QStringLiteral("cboEnd"));
    auto* weeks = new QHBoxLayout(frWeeks);
    weeks->addWidget(new QLabel(QStringLiteral("Between Week "), frWeeks));
    weeks->addWidget(cboStart);
    weeks->addWidget(new QLabel(QStringLiteral("And Week "), frWeeks));
    weeks->addWidget(cboEnd);

    auto* frWSort = new QGroupBox(QStringLiteral("Weekly Sort"), this);
    frWSort->setObjectName(QStringLiteral("frWSort"));
    cboWSort = new QComboBox(frWSort);
    cboWSort->setObjectName(QStringLiteral("cboWSort"));
    (new QVBoxLayout(frWSort))->addWidget(cboWSort);
    auto* frSSort = new QGroupBox(QStringLiteral("Season Sort"), this);
    frSSort->setObjectName(QStringLiteral("frSSort"));
    cboSSort = new QComboBox(frSSort);
    cboSSort->setObjectName(QStringLiteral("cboSSort"));
    (new QVBoxLayout(frSSort))->addWidget(cboSSort);

    OpOneWeek = new QRadioButton(QStringLiteral("One Week"), this);
    OpOneWeek->setObjectName(QStringLiteral("OpOneWeek"));
    OpSeason = new QRadioButton(QStringLiteral("Season Totals"), this);
    OpSeason->setObjectName(QStringLiteral("OpSeason"));
    ckShowAll = new QCheckBox(QStringLiteral("Show All Players"), this);
    ckShowAll->setObjectName(QStringLiteral("ckShowAll"));
    auto* views = new QVBoxLayout;
    views->addWidget(OpOneWeek);
    views->addWidget(OpSeason);
    views->addWidget(ckShowAll);

    auto* top = new QHBoxLayout;
    top->addWidget(frWeeks);
    top->addWidget(frWSort);
    top->addWidget(frSSort);
    top->addLayout(views);
    top->addStretch(1);

    // The list with the captions over its two column groups; the frame's
    // caption is the column heading.
    auto* captions = new QWidget(this);
    captions->setObjectName(QStringLiteral("captions"));
    lblLeft = new QLabel(captions);
    lblLeft->setObjectName(QStringLiteral("lblLeft"));
    lblRight = new QLabel(captions);
    lblRight->setObjectName(QStringLiteral("lblRight"));
    for (QLabel* l : {lblLeft, lblRight})
        l->setFrameShape(QFrame::Panel);
    // The caption labels are placed with move rather than a layout, so their strip needs an
    // explicit height: the label's hint plus 4 pixels.
    captions->setMinimumHeight(lblLeft->sizeHint().height() + 4);
    frStandings = new QGroupBox(this);
    frStandings->setObjectName(QStringLiteral("frStandings"));
    frStandings->setFont(listFont());
    lstPlayer = new QListWidget(frStandings);
    lstPlayer->setObjectName(QStringLiteral("lstPlayer"));
    lstPlayer->setFont(listFont());
    auto* standings = new QVBoxLayout(frStandings);
    standings->addWidget(lstPlayer, 1);
    AlignCaptionWithList(frStandings, lstPlayer);
    // The heading changes with the view; the window keeps its size and the
    // list scrolls sideways instead.
    frStandings->setMinimumWidth(1);

    lblPool = new QLabel(QStringLiteral("Pool Size  "), this);
    lblPool->setObjectName(QStringLiteral("lblPool"));
    lblPoolNum = new QLabel(this);
    lblPoolNum->setObjectName(QStringLiteral("lblPoolNum"));
    lblActive = new QLabel(this);
    lblActive->setObjectName(QStringLiteral("lblActive"));
    lblActiveNum = new QLabel(this);
    lblActiveNum->setObjectName(QStringLiteral("lblActiveNum"));
    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPoolSorts = new QPushButton(QStringLiteral("&Pool Sorts"), this);
    cmdPoolSorts->setObjectName(QStringLiteral("cmdPoolSorts"));
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblPool);
    bottom->addWidget(lblPoolNum);
    bottom->addSpacing(20);
    bottom->addWidget(lblActive);
    bottom->addWidget(lblActiveNum);
    bottom->addStretch(1);
    // With autoDefault off, a button that gains focus does not become the dialog's default button.
    for (QPushButton* b : {cmdPrint, cmdPoolSorts, cmdHelp, cmdOK}) {
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(captions);
    layout->addWidget(frStandings, 1);
    layout->addLayout(bottom);

    for (int w = 1; w <= m_s.SeasonWeeks; ++w) {
        cboStart->addItem(num(w));
        cboEnd->addItem(num(w));
    }
    // The item data codes, not the indexes, pick the sort. The two combos list Win Pct and Con.
    // Pts in opposite order.
    cboWSort->addItem(QStringLiteral("Wins"), 1);
    cboWSort->addItem(QStringLiteral("Con. Pts"), 2);
    cboWSort->addItem(QStringLiteral("Win Pct."), 3);
    cboWSort->addItem(QStringLiteral("Names"), 4);
    cboSSort->addItem(QStringLiteral("Wins"), 1);
    cboSSort->addItem(QStringLiteral("Win Pct"), 2);
    cboSSort->addItem(QStringLiteral("Con. Pts"), 3);
    cboSSort->addItem(QStringLiteral("Names"), 4);

    // These connections come after the items are added, so filling the combos calls no handler.
    // The setCurrentIndex calls below are stopped by m_loading.
    connect(cboStart, &QComboBox::currentIndexChanged, this, &frmPCombined::cboStart_Click);
    connect(cboEnd, &QComboBox::currentIndexChanged, this, &frmPCombined::cboEnd_Click);
    connect(cboWSort, &QComboBox::currentIndexChanged, this, &frmPCombined::cboWSort_Click);
    connect(cboSSort, &QComboBox::currentIndexChanged, this, &frmPCombined::cboSSort_Click);
    connect(OpOneWeek, &QRadioButton::clicked, this, &frmPCombined::OpOneWeek_Click);
    connect(OpSeason, &QRadioButton::clicked, this, &frmPCombined::OpSeason_Click);
    connect(ckShowAll, &QCheckBox::clicked, this, &frmPCombined::ckShowAll_Click);
    connect(lstPlayer, &QListWidget::itemDoubleClicked, this, &frmPCombined::lstPlayer_DblClick);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPCombined::cmdPrint_Click);
    connect(cmdPoolSorts, &QPushButton::clicked, this, &frmPCombined::cmdPoolSorts_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPCombined::cmdHelp_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmPCombined::cmdOK_Click);

    // Opening.
    m_poolSorts = new frmPoolSorts(this);
    m_poolSorts->hide();
    readOverUnder();
    RestoreWindowGeometry(this, QStringLiteral("frmPCombined"), 9450, 6630, 300);
    // CurrentWeek is clamped into 1..SeasonWeeks and written back to the shared state, so
    // CurrentWeek - 1 is a valid end-combo index.
    m_s.CurrentWeek = qint16(std::clamp(int(m_s.CurrentWeek), 1, int(m_s.SeasonWeeks)));
    cboStart->setCurrentIndex(0);
    cboEnd->setCurrentIndex(m_s.CurrentWeek - 1);
    // The range always starts at week 1 when the window opens.
    m_start = 1;
    lblPoolNum->setText(num(m_s.RegularPoolCount));
    // The handlers change only these in-use copies; the stored sort orders are left alone.
    m_s.WeeklySortInUse = m_s.WeeklySortOrder;
    m_s.SeasonSortInUse = m_s.SeasonSortOrder;
    buildHeadings();
    // "Wins" maps to index 0 and "Points" to Con. Pts. Any other value selects Win Pct. The season
    // combo places Con. Pts at index 2, so its indexes differ.
    if (m_s.WeeklySortInUse == QLatin1String("Wins"))
        cboWSort->setCurrentIndex(0);
    else if (m_s.WeeklySortInUse == QLatin1String("Points"))
        cboWSort->setCurrentIndex(1);
    else
        cboWSort->setCurrentIndex(2);
    if (m_s.SeasonSortInUse == QLatin1String("Wins"))
        cboSSort->setCurrentIndex(0);
    else if (m_s.SeasonSortInUse == QLatin1String("Points"))
        cboSSort->setCurrentIndex(2);
    else
        cboSSort->setCurrentIndex(1);
    // recompute marks the ranking as due, so the first showView ranks the records.
    recompute();
    m_loading = false;
    // m_loading is cleared first, because OpOneWeek_Click returns at once while it is set.
    OpOneWeek->setChecked(true);
    OpOneWeek_Click();
    QApplication::restoreOverrideCursor();
}

frmPCombined::~frmPCombined() = default;

ScoringOptions frmPCombined::options() const
{
    // The over/under choice is passed as the text "playing" or "0", according to m_overUnder.
    return MakeScoringOptions(m_s, m_s.WeeklySortInUse, m_s.SeasonSortInUse,
                              m_overUnder ? QStringLiteral("playing") : QStringLiteral("0"));
}

void frmPCombined::readOverUnder()
{
    m_overUnder = IsPlaying(platform::GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("OverUnder"),
                                                              QStringLiteral("0"), 25, m_s.IniPath));
}

void frmPCombined::buildHeadings()
{
    const ScoringOptions o = options();
    // Both headings are built together, so switching views needs no rebuild. They are rebuilt when
    // a sort changes.
    m_weekHeading = CombinedHeading(CombinedView::OneWeek, o);
    m_seasonHeading = CombinedHeading(CombinedView::SeasonTotals, o);
}

QString frmPCombined::Heading() const
{
    return m_view == CombinedView::OneWeek ? m_weekHeading : m_seasonHeading;
}

void frmPCombined::recompute()
{
    // The standings cover weeks m_start..CurrentWeek; start 3 and end 8 covers weeks 3 through 8.
    m_standings = ComputeCombinedStandings(m_s.Schedule, m_s.Players, m_s.PlayerCount, options(), m_start,
                                           m_s.CurrentWeek);
    // Records rebuilt here must be ranked once, even in name order, before their positions are
    // shown.
    m_rankingDue = true;
}

void frmPCombined::showView(CombinedView view)
{
    m_view = view;
    frStandings->setTitle(Heading());
    // In name order no ranking runs and the lines keep the positions of the
    // last ranking; records rebuilt since then are ranked once for theirs.
    if (!m_nameOrder || m_rankingDue) {
        RankCombined(m_standings.Records, m_view, m_s.Schedule, m_s.CurrentWeek, options());
        m_rankingDue = false;
    }
    // In name order the rows are re-sorted by roster on each view change, keeping the positions
    // from the last ranking.
    if (m_nameOrder)
        SortRowsByRoster(m_standings.Records);
    list();
}

void frmPCombined::list()
{
    const int week = m_s.CurrentWeek;
    const QVector<StandingsLine> lines =
        CombinedListLines(m_standings.Records, m_s.Players, m_view, ckShowAll->isChecked(), options());
    lstPlayer->clear();
    m_lines.clear();
    for (const StandingsLine& line : lines) {
        auto* item = new QListWidgetItem(line.text, lstPlayer);
        // The member index is stored with each line for lstPlayer_DblClick to read back.
        item->setData(Qt::UserRole, line.memberIndex);
        m_lines.append(line.text);
    }
    // In the One Week view the left caption shows the single week and the right one the range. The
    // season view swaps the texts and moves both captions.
    const QString weekText = QStringLiteral(" Week ") + num(week) + QLatin1Char(' ');
    const QString rangeText = QStringLiteral(" Weeks ") + num(m_start) + QStringLiteral(" - ") + num(week) +
                              QLatin1Char(' ');
    if (m_view == CombinedView::OneWeek) {
        lblLeft->setText(weekText);
        lblRight->setText(rangeText);
        placeCaptions(2680, 5530);
        lblActive->setText(QStringLiteral("Played Week ") + num(week));
        lblActiveNum->setText(num(m_standings.PlayedWeekCount));
    } else {
        lblLeft->setText(rangeText);
        lblRight->setText(weekText);
        placeCaptions(3375, 6190);
        lblActive->setText(QStringLiteral("Played Weeks ") + num(m_start) + QLatin1Char('-') + num(week));
        lblActiveNum->setText(num(m_standings.PlayedRangeCount));
    }
}

void frmPCombined::placeCaptions(int leftTwips, int rightTwips)
{
    // The captions stand at their places measured from the window's left
    // edge; their strip starts at the layout's margin.
    const int margin = layout() ? layout()->contentsMargins().left() : 0;
    lblLeft->adjustSize();
    lblRight->adjustSize();
    lblLeft->move(TwipsToPixelsX(leftTwips) - margin, 0);
    lblRight->move(TwipsToPixelsX(rightTwips) - margin, 0);
}

QStringList frmPCombined::ViewLines() const { return m_lines; }

CombinedRuleLines frmPCombined::ruleLines(bool printout) const
{
    return MakeCombinedRuleLines(m_s, m_view, m_s.WeeklySortInUse, m_s.SeasonSortInUse, m_start, m_s.CurrentWeek,
                                 printout);
}

// ---------------------------------------------------------------------------
// Selectors

void frmPCombined::cboStart_Click()
{
    if (m_loading || cboStart->currentIndex() < 0)
        return;
    // The combo index is zero-based and the start week one-based: index 2 gives week 3.
    m_start = cboStart->currentIndex() + 1;
    recompute();
    showView(m_view);
}

void frmPCombined::cboEnd_Click()
{
    if (m_loading || cboEnd->currentIndex() < 0)
        return;
    // The end week is written straight into the shared CurrentWeek.
    m_s.CurrentWeek = qint16(cboEnd->currentIndex() + 1);
    recompute();
    showView(m_view);
}

void frmPCombined::cboWSort_Click()
{
    if (m_loading || cboWSort->currentIndex() < 0)
        return;
    // Code 4 (Names) leaves WeeklySortInUse as it was and only switches on name order. The
    // headings and scoring options therefore still use the last ranked sort.
    switch (cboWSort->currentData().toInt()) {
    case 1: m_s.WeeklySortInUse = QStringLiteral("Wins"); m_nameOrder = false; break;
    case 2: m_s.WeeklySortInUse = QStringLiteral("Points"); m_nameOrder = false; break;
    case 3: m_s.WeeklySortInUse = QStringLiteral("WinPct"); m_nameOrder = false; break;
    default: m_nameOrder = true; break;
    }
    buildHeadings();
    // In name order nothing is recomputed; showView only re-sorts the existing records by roster.
    if (!m_nameOrder)
        recompute();
    showView(m_view);
}

void frmPCombined::cboSSort_Click()
{
    if (m_loading || cboSSort->currentIndex() < 0)
        return;
    // In the season combo, code 2 is win percentage and code 3 is points, the reverse of the
    // weekly combo.
    switch (cboSSort->currentData().toInt()) {
    case 1: m_s.SeasonSortInUse = QStringLiteral("Wins"); m_nameOrder = false; break;
    case 2: m_s.SeasonSortInUse = QStringLiteral("WinPct"); m_nameOrder = false; break;
    case 3: m_s.SeasonSortInUse = QStringLiteral("Points"); m_nameOrder = false; break;
    default: m_nameOrder = true; break;
    }
    buildHeadings();
    if (!m_nameOrder)
        recompute();
    showView(m_view);
}

void frmPCombined::OpOneWeek_Click()
{
    if (m_loading)
        return;
    // The button is checked here because this handler also runs from the constructor, where no
    // click has checked it.
    OpOneWeek->setChecked(true);
    showView(CombinedView::OneWeek);
}

void frmPCombined::OpSeason_Click()
{
    if (m_loading)
        return;
    OpSeason->setChecked(true);
    showView(CombinedView::SeasonTotals);
}

void frmPCombined::ckShowAll_Click()
{
    if (m_loading)
        return;
    // Show All only changes which lines are listed; nothing is recomputed or ranked.
    list();
}

// ---------------------------------------------------------------------------
// A member opened from the list

void frmPCombined::lstPlayer_DblClick(QListWidgetItem* item)
{
    if (!item)
        return;
    // The member index comes from the clicked line's UserRole data.
    m_s.SelectedPlayer = item->data(Qt::UserRole).toInt();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CombinedView view = m_view;
    const int weekBefore = m_s.CurrentWeek;
    if (view == CombinedView::SeasonTotals) {
        m_s.PlayerPreselected = true;
        // The stat pack is found by its menu command. If no opener is registered, the cursor, the
        // preselection and the selected member are reset here.
        const WindowOpener statPack = FindWindowOpener(kStatPackCommand);
        if (statPack) {
            statPack(this);
        } else {
            QApplication::restoreOverrideCursor();
            m_s.PlayerPreselected = false;
            m_s.SelectedPlayer = 0;
        }
        // In the season view the window refreshes only when the stat pack has changed CurrentWeek.
        if (m_s.CurrentWeek == weekBefore)
            return;
    } else {
        // After the picks window returns, the one-week view always recomputes.
        ShowPicksWindow(m_s, this);
    }
    // The end week is CurrentWeek, as the window it came back from left it.
    m_s.CurrentWeek = qint16(std::clamp(int(m_s.CurrentWeek), 1, int(m_s.SeasonWeeks)));
    const bool loading = m_loading;
    // m_loading is raised around setCurrentIndex so cboEnd_Click does not recompute a second time.
    // Its earlier value is then restored.
    m_loading = true;
    cboEnd->setCurrentIndex(m_s.CurrentWeek - 1);
    m_loading = loading;
    recompute();
    // The view captured before the other window opened is shown again.
    showView(view);
}

// ---------------------------------------------------------------------------
// Outputs

void frmPCombined::cmdPrint_Click()
{
    // The output target is chosen first. Headings, rules and lines are then taken from the view as
    // it stands.
    ShowSendOutputTo(m_s, this);

    const CombinedRuleLines rules = ruleLines(false);
    const CombinedRuleLines printRules = ruleLines(true);
    const QString heading = Heading();
    // The print callback captures copies, so it does not read the window's members when it runs.
    const QStringList lines = m_lines;

    ReportJob job = StandingsReportJob(CombinedRuleLineList(rules), heading, lines,
                                       CombinedTextFileName(m_s.CurrentWeek));
    job.printName = QStringLiteral("Combined Standings");
    job.print = [printRules, heading, lines](platform::Printout& p) {
        return PrintCombinedStandings(p, printRules, heading, lines);
    };
    // This callback captures this and passes 1, so OutputWeb offers the saved page. It relies on
    // the window still existing when DeliverReport calls it.
    job.writeWebPage = [this] { return OutputWeb(1); };
    job.webPageName = kCombinedPageName;
    DeliverReport(m_s, this, job);
    platform::EnterProgramFolder();
}

bool frmPCombined::OutputWeb(qint16 message)
{
    QStringList lines;
    // The web page rebuilds its lines from the standings records rather than reusing the on-screen
    // m_lines.
    for (const StandingsLine& line :
         CombinedListLines(m_standings.Records, m_s.Players, m_view, ckShowAll->isChecked(), options(), true))
        lines.append(line.text);
    PageWriter page;
    WriteCombinedPage(page, m_s, ruleLines(false), m_overUnder, Heading(), lines);
    PoolPageSave how;
    how.pageName = kCombinedPageName;
    how.title = kPageTitle;
    how.createdText = PageCreatedText(QStringLiteral("A Combined Standings Web Page Named ") + kCombinedPageName +
                                      QStringLiteral(" was created."));
    // A nonzero message makes the save offer the created page.
    how.offer = message != 0;
    how.enterProgramFolder = true;
    return SavePoolPage(m_s, page, how, this);
}

void frmPCombined::cmdPoolSorts_Click()
{
    const QStringList t = PoolSortsTexts(m_s, m_s.WeeklySortInUse, m_s.SeasonSortInUse);
    m_poolSorts->SetSorts(t[0], t[1], t[2], t[3], t[4], t[5]);
    // When dialogs are scripted, the sorts dialog is shown without blocking.
    if (platform::DialogsScripted())
        m_poolSorts->show();   // tests read the labels; nothing waits
    else
        m_poolSorts->exec();
}

void frmPCombined::cmdHelp_Click() { platform::ShowHelpContext(platform::HelpTopic::PoolStandings); }

void frmPCombined::cmdOK_Click() { accept(); }

void frmPCombined::done(int result)
{
    // done can be reached more than once. m_closed makes sure geometry is saved and the sorts
    // dialog released only on the first call.
    if (!m_closed) {
        m_closed = true;
        SaveWindowGeometry(this, QStringLiteral("frmPCombined"));
        if (m_poolSorts) {
            m_poolSorts->hide();
            m_poolSorts->deleteLater();
            // The pointer is cleared so later calls skip the dialog, which deleteLater has already
            // scheduled for deletion.
            m_poolSorts = nullptr;
        }
    }
    QDialog::done(result);
}
