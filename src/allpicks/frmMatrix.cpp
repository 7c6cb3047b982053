/*
 * Builds the all-picks report window, loads its choices from the ini file and the shared AppState,
 * and turns them into a text file, a printout or the two pick pages. Choices() gathers what the
 * controls hold, and every recompute, rank and writer takes that, so the ticks and radio buttons
 * must be set before RecomputeAllPicks() runs. The week combo and the shared CurrentWeek move
 * together: changing the week refills the game columns and recomputes m_report. Create recomputes
 * once more, sends the output, saves the choices to the ini file and the AppState, writes the
 * season consensus page and closes.
 */
#include "allpicks/frmMatrix.h"

#include "core/SettingsWrites.h"
#include "core/SeasonStore.h"

#include "allpicks/AllPicksPages.h"
#include "allpicks/AllPicksText.h"
#include "allpicks/ConsensusPages.h"
#include "core/Backgrounds.h"
#include "core/ReportOutput.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/PrivateProfile.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr auto kHelpContext = platform::HelpTopic::AllPicksReport;

// Wraps the colour dialog as ChooseColor expects: QColorDialog returns an invalid colour when the
// user cancels, and that becomes no colour.
std::optional<QColor> colorDialog(const QColor& initial, QWidget* parent)
{
    const QColor c = QColorDialog::getColor(initial, parent, QString());
    if (!c.isValid())
        return std::nullopt;
    return c;
}

// Reads one key of the ini file at ini, falling back to def; size is passed through to the profile
// reader as its buffer length.
QString readSetting(const QString& section, const QString& key, const QString& def, int size, const QString& ini)
{
    return platform::GetPrivateProfileString(section, key, def, size, ini);
}

// Builds an indexed object name, so indexed("Text2", 3) gives "Text2(3)".
QString indexed(const char* name, int i)
{
    return QString::fromLatin1(name) + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
}
} // namespace

// Decodes the saved output choice. The leading number is rounded half to even and kept only if it
// lands in 0..2; a value that is too large, not finite or out of range gives 2. So "1.5" rounds to
// 2, "0.5" to 0, "2.5" to 2, and "3" or "-1" fall back to 2.
int AllPicksOutputOf(const QString& text)
{
    bool tooLarge = false;
    const double value = LeadingNumber(text, &tooLarge);
    if (tooLarge || !std::isfinite(value))
        return 2;
    const double whole = RoundHalfEven(value);
    if (whole < 0 || whole > 2)
        return 2;
    return int(whole);
}

// Builds the controls and wires their signals, then loads the saved choices with m_loading set, so
// the week combo's change signals fired during loading do not recompute before every control is
// set.
frmMatrix::frmMatrix(AppState& s, QWidget* parent) : CentredDialog(parent), ChooseColor(colorDialog), m_s(s)
{
    setObjectName(QStringLiteral("frmMatrix"));
    setWindowTitle(QStringLiteral(" "));

    SSFrame1 = new QGroupBox(QStringLiteral("THE  ALL- PICKS  REPORT"), this);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));

    cboWeek = new QComboBox(SSFrame1);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    auto* lblWeek = new QLabel(QStringLiteral("Week"), SSFrame1);
    auto* lblPool = new QLabel(QStringLiteral("Pool Size"), SSFrame1);
    lblPool->setObjectName(QStringLiteral("lblPool"));
    lblPoolNum = new QLabel(SSFrame1);
    lblPoolNum->setObjectName(QStringLiteral("lblPoolNum"));
    auto* lblActive = new QLabel(QStringLiteral("Played This Week"), SSFrame1);
    lblActive->setObjectName(QStringLiteral("lblActive"));
    lblActiveNum = new QLabel(SSFrame1);
    lblActiveNum->setObjectName(QStringLiteral("lblActiveNum"));

    auto* fraNames = new QGroupBox(QStringLiteral("NFL  ABBREVIATIONS"), SSFrame1);
    OpName = new QRadioButton(QStringLiteral("Use Team Name"), fraNames);
    OpName->setObjectName(QStringLiteral("OpName"));
    OpCity = new QRadioButton(QStringLiteral("Use City Name"), fraNames);
    OpCity->setObjectName(QStringLiteral("OpCity"));
    auto* namesLayout = new QVBoxLayout(fraNames);
    namesLayout->addWidget(OpName);
    namesLayout->addWidget(OpCity);

    auto* fraPrint = new QGroupBox(QStringLiteral("PRINT OPTIONS "), SSFrame1);
    auto* games = new QGridLayout;
    // One column per game slot: the home abbreviation on top, the print tick in the middle and the
    // visitor below; the tie-breaker column follows at column kGameSlots.
    for (int i = 0; i < kGameSlots; ++i) {
        Text2[i] = new QLineEdit(fraPrint);
        Text2[i]->setObjectName(indexed("Text2", i));
        ckpgame[i] = new QCheckBox(fraPrint);
        ckpgame[i]->setObjectName(indexed("ckpgame", i));
        Text3[i] = new QLineEdit(fraPrint);
        Text3[i]->setObjectName(indexed("Text3", i));
        for (QLineEdit* e : {Text2[i], Text3[i]}) {
            e->setReadOnly(true);
            e->setMaximumWidth(44);
        }
        games->addWidget(Text2[i], 0, i);
        games->addWidget(ckpgame[i], 1, i, Qt::AlignHCenter);
        games->addWidget(Text3[i], 2, i);
    }
    Text1 = new QLineEdit(QStringLiteral("T/B"), fraPrint);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setMaximumWidth(44);
    games->addWidget(Text1, 0, kGameSlots);
    cktiebreaker = new QCheckBox(this);
    cktiebreaker->setObjectName(QStringLiteral("cktiebreaker"));
    // The tie-breaker starts ticked on every opening; its state is neither read from nor saved to
    // the ini file.
    cktiebreaker->setChecked(true);
    games->addWidget(cktiebreaker, 1, kGameSlots, Qt::AlignHCenter);
    auto* lblSelect = new QLabel(QStringLiteral("Select Games To Print"), fraPrint);
    OpActive = new QRadioButton(QStringLiteral("Active Players Only"), fraPrint);
    OpActive->setObjectName(QStringLiteral("OpActive"));
    OpEntire = new QRadioButton(QStringLiteral("Print Entire Pool"), fraPrint);
    OpEntire->setObjectName(QStringLiteral("OpEntire"));
    auto* members = new QButtonGroup(this);
    members->addButton(OpActive);
    members->addButton(OpEntire);
    auto* printLayout = new QVBoxLayout(fraPrint);
    printLayout->addWidget(lblSelect);
    printLayout->addLayout(games);
    auto* memberRow = new QHBoxLayout;
    memberRow->addWidget(OpActive);
    memberRow->addWidget(OpEntire);
    memberRow->addStretch(1);
    printLayout->addLayout(memberRow);

    fraCopies = new QGroupBox(QStringLiteral("COPIES"), SSFrame1);
    fraCopies->setObjectName(QStringLiteral("fraCopies"));
    hsbNumCopies = new QScrollBar(Qt::Horizontal, fraCopies);
    hsbNumCopies->setObjectName(QStringLiteral("hsbNumCopies"));
    // Allows 0..200 copies; 0 is the count cmdOK_Click rejects when printing without One Per
    // Player.
    hsbNumCopies->setRange(0, 200);
    hsbNumCopies->setSingleStep(1);
    hsbNumCopies->setPageStep(5);
    hsbNumCopies->setValue(0);
    hsbNumCopies->setMinimumWidth(120);
    lblNumCopies = new QLabel(fraCopies);
    lblNumCopies->setObjectName(QStringLiteral("lblNumCopies"));
    lblNum = new QLabel(QStringLiteral("Select # of Copies to Print"), fraCopies);
    lblNum->setObjectName(QStringLiteral("lblNum"));
    CkNum = new QCheckBox(QStringLiteral("One Per Player"), fraCopies);
    CkNum->setObjectName(QStringLiteral("CkNum"));
    auto* copiesLayout = new QGridLayout(fraCopies);
    copiesLayout->addWidget(lblNum, 0, 0, 1, 2);
    copiesLayout->addWidget(hsbNumCopies, 1, 0);
    copiesLayout->addWidget(lblNumCopies, 1, 1);
    copiesLayout->addWidget(CkNum, 2, 0, 1, 2);

    auto* fraOutput = new QGroupBox(QStringLiteral(" Send Output To: "), SSFrame1);
    auto* outputs = new QButtonGroup(this);
    auto* outputLayout = new QVBoxLayout(fraOutput);
    // Button ids 0, 1 and 2 are the values that m_output and the [AllPicks] Output key use: text
    // file, printer, web page.
    const char* outputCaptions[3] = {"Text File", "Printer", "Web Page"};
    for (int i = 0; i < 3; ++i) {
        OpOutput[i] = new QRadioButton(QString::fromLatin1(outputCaptions[i]), fraOutput);
        OpOutput[i]->setObjectName(indexed("OpOutput", i));
        outputs->addButton(OpOutput[i], i);
        outputLayout->addWidget(OpOutput[i]);
    }

    auto* fraSort = new QGroupBox(QStringLiteral("Sort Players By"), SSFrame1);
    auto* sorts = new QButtonGroup(this);
    auto* sortLayout = new QVBoxLayout(fraSort);
    for (int i = 0; i < 2; ++i) {
        OpSort[i] = new QRadioButton(fraSort);
        OpSort[i]->setObjectName(indexed("OpSort", i));
        sorts->addButton(OpSort[i], i);
        sortLayout->addWidget(OpSort[i]);
    }
    // Only the alphabetical caption is fixed here; the caption of OpSort[0] is set during loading
    // from the weekly sort order.
    OpSort[1]->setText(QStringLiteral("Alphabetical Order"));

    cmdwincolour = new QPushButton(QStringLiteral("set win backgroound"), SSFrame1);
    cmdwincolour->setObjectName(QStringLiteral("cmdwincolour"));
    auto* lblWin = new QLabel(QStringLiteral("Only Affects picks2.htm"), SSFrame1);

    cmdOK = new QPushButton(QStringLiteral("Creat&e"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    Label2 = new QLabel(QStringLiteral("Your sort options are based on what you have selected for your Weekly Sort "
                                       "under Menu Item Options->Pool Options."),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);

    // Layout.
    auto* counts = new QGridLayout;
    counts->addWidget(lblWeek, 0, 0);
    counts->addWidget(cboWeek, 0, 1);
    counts->addWidget(lblPool, 1, 0);
    counts->addWidget(lblPoolNum, 1, 1);
    counts->addWidget(lblActive, 2, 0);
    counts->addWidget(lblActiveNum, 2, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(counts);
    top->addWidget(fraNames);
    top->addWidget(fraOutput);
    top->addWidget(fraSort);
    top->addWidget(fraCopies);
    auto* winRow = new QHBoxLayout;
    winRow->addWidget(cmdwincolour);
    winRow->addWidget(lblWin);
    winRow->addStretch(1);
    auto* frameLayout = new QVBoxLayout(SSFrame1);
    frameLayout->addLayout(top);
    frameLayout->addWidget(fraPrint);
    frameLayout->addLayout(winRow);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label2, 1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSFrame1);
    layout->addLayout(buttons);

    // These are connected before the load below, so the addItem and setCurrentIndex calls there
    // emit currentIndexChanged; m_loading makes cboWeek_Click ignore those signals.
    connect(cboWeek, &QComboBox::currentIndexChanged, this, &frmMatrix::cboWeek_Click);
    connect(outputs, &QButtonGroup::idClicked, this, &frmMatrix::OpOutput_Click);
    connect(CkNum, &QCheckBox::clicked, this, &frmMatrix::CkNum_Click);
    // sliderMoved updates the count while the user drags; valueChanged covers clicks, keys and
    // setValue calls.
    connect(hsbNumCopies, &QScrollBar::sliderMoved, this, &frmMatrix::hsbNumCopies_Scroll);
    connect(hsbNumCopies, &QScrollBar::valueChanged, this, &frmMatrix::hsbNumCopies_Change);
    connect(cmdwincolour, &QPushButton::clicked, this, &frmMatrix::cmdwincolour_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmMatrix::cmdHelp_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmMatrix::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMatrix::cmdCancel_Click);

    // Load.
    m_loading = true;
    m_overUnder = readSetting(QStringLiteral("Options"), QStringLiteral("OverUnder"), QStringLiteral("0"), 25,
                              m_s.IniPath);
    const QString sortSetting =
        readSetting(QStringLiteral("AllPicks"), QStringLiteral("APSort"), QStringLiteral("Names"), 14, m_s.IniPath);
    const QString copiesSetting = readSetting(QStringLiteral("AllPicks"), QStringLiteral("PrintCopies"),
                                              QStringLiteral("Active"), 14, m_s.IniPath);
    const QString outputSetting =
        readSetting(QStringLiteral("AllPicks"), QStringLiteral("Output"), QStringLiteral("2"), 7, m_s.IniPath);
    // setChecked does not emit idClicked, so OpOutput_Click is called directly to show or hide the
    // copies controls for the saved output.
    m_output = AllPicksOutputOf(outputSetting);
    OpOutput[m_output]->setChecked(true);
    OpOutput_Click(m_output);
    // The first sort caption names the pool's weekly sort: WinPct and Wins have their own
    // captions, and any other value is shown as confidence points.
    if (m_s.WeeklySortOrder == QLatin1String("WinPct"))
        OpSort[0]->setText(QStringLiteral("Winning Percentage"));
    else if (m_s.WeeklySortOrder == QLatin1String("Wins"))
        OpSort[0]->setText(QStringLiteral("Total Wins"));
    else
        OpSort[0]->setText(QStringLiteral("Confidence Points"));
    (m_s.PicksheetTeamLabel == QLatin1String("City") ? OpCity : OpName)->setChecked(true);
    // Any APSort value other than "Names" selects the standings order, which matches the
    // "Standings" that cmdOK_Click writes.
    OpSort[sortSetting == QLatin1String("Names") ? 1 : 0]->setChecked(true);
    (copiesSetting == QLatin1String("Active") ? OpActive : OpEntire)->setChecked(true);
    // CurrentWeek is clamped to 1..SeasonWeeks so that the combo index CurrentWeek - 1 exists; a
    // week of 0 starts the combo on week 1.
    m_s.CurrentWeek = qint16(std::clamp<int>(m_s.CurrentWeek, 1, m_s.SeasonWeeks));
    for (int w = 1; w <= m_s.SeasonWeeks; ++w)
        cboWeek->addItem(QString::number(w));
    cboWeek->setCurrentIndex(m_s.CurrentWeek - 1);
    fillGameColumns();   // the ticks are read by the recompute's choices
    RecomputeAllPicks();
    lblPoolNum->setText(QString::number(m_s.RegularPoolCount));
    // The played count comes from the recompute just done. The pool size is the AppState's
    // regular-pool count and does not change with the week.
    lblActiveNum->setText(QString::number(m_report.PlayedThisWeekCount));
    m_loading = false;
    QApplication::restoreOverrideCursor();
}

// Snapshots the controls into the choices that every recompute, rank and writer takes; the
// over/under value is the one read at construction and is not read again.
AllPicksChoices frmMatrix::Choices() const
{
    AllPicksChoices c;
    c.UseNames = OpName->isChecked();
    c.StandingsOrder = OpSort[0]->isChecked();
    c.ActiveOnly = OpActive->isChecked();
    for (int i = 0; i < kGameSlots; ++i)
        c.GameTicked[i] = ckpgame[i]->isChecked();
    c.TiebreakerTicked = cktiebreaker->isChecked();
    c.OverUnderSetting = m_overUnder;
    return c;
}

// Replaces m_report for the current week, using the controls' present choices.
void frmMatrix::RecomputeAllPicks()
{
    m_report = ::RecomputeAllPicks(m_s.Schedule, m_s.Players, m_s.PlayerCount, m_s, Choices(), m_s.CurrentWeek);
}

// Ranks the week inside m_report; printReport calls this right before printing.
void frmMatrix::RankWeek()
{
    ::RankWeek(m_report, m_s.Schedule, m_s, Choices());
}

// Fills the game columns for the current week. Both abbreviations come from the city list whatever
// the team-label choice, and a slot shows "---" unless both teams are set. The print tick is
// ticked and shown whenever the visitor is set, so every listed game starts ticked after each week
// change and earlier unticks are lost.
void frmMatrix::fillGameColumns()
{
    const int slot = m_s.CurrentWeek - 1;
    for (int i = 0; i < kGameSlots; ++i) {
        const GameRecord& g = m_s.Game(slot, i);
        const bool both = g.HomeTeam != 0 && g.AwayTeam != 0;
        Text2[i]->setText(both ? m_s.TeamCityAbbrs[g.HomeTeam] : QStringLiteral("---"));
        Text3[i]->setText(both ? m_s.TeamCityAbbrs[g.AwayTeam] : QStringLiteral("---"));
        ckpgame[i]->setChecked(g.AwayTeam != 0);
        ckpgame[i]->setVisible(g.AwayTeam != 0);
    }
}

// Ignores changes during loading and the -1 index of an empty combo. Otherwise the chosen week
// becomes the shared CurrentWeek, and the columns are refilled before the recompute so that it
// reads the new week's ticks.
void frmMatrix::cboWeek_Click()
{
    if (m_loading || cboWeek->currentIndex() < 0)
        return;
    m_s.CurrentWeek = qint16(cboWeek->currentIndex() + 1);
    fillGameColumns();
    RecomputeAllPicks();
    lblActiveNum->setText(QString::number(m_report.PlayedThisWeekCount));
}

// Only the printer (index 1) shows the copies frame; its four controls are shown or hidden with
// it, whatever CkNum says.
void frmMatrix::OpOutput_Click(int index)
{
    m_output = index;
    const bool printer = index == 1;
    fraCopies->setVisible(printer);
    for (QWidget* w : {static_cast<QWidget*>(lblNumCopies), static_cast<QWidget*>(CkNum),
                       static_cast<QWidget*>(hsbNumCopies), static_cast<QWidget*>(lblNum)})
        w->setVisible(printer);
}

// Ticking One Per Player hides the count controls and clears the count. Unticking shows them again
// and resets the scroll bar to 0; the signal blocker keeps hsbNumCopies_Change from running on
// that reset, so the label is set to "0" directly.
void frmMatrix::CkNum_Click()
{
    const bool one = CkNum->isChecked();
    if (one)
        lblNumCopies->setText(QString());
    lblNumCopies->setVisible(!one);
    hsbNumCopies->setVisible(!one);
    lblNum->setVisible(!one);
    if (!one) {
        const QSignalBlocker block(hsbNumCopies);
        hsbNumCopies->setValue(0);
        lblNumCopies->setText(QStringLiteral("0"));
    }
}

void frmMatrix::hsbNumCopies_Scroll(int value)
{
    lblNumCopies->setText(QString::number(value));
}

// When this runs, the label still holds the previous value, so moving away from a non-zero count
// unticks One Per Player. For example, going from 3 to 4 reads "3" and unticks it, while going
// from 0 to 1 reads "0" and leaves it ticked.
void frmMatrix::hsbNumCopies_Change(int value)
{
    if (lblNumCopies->text().toInt() > 0)
        CkNum->setChecked(false);
    lblNumCopies->setText(QString::number(value));
}

// Offers the stored win colour as the starting colour and writes the chosen colour to [picks2]
// wincolour as a signed 32-bit number; with no ChooseColor set, this acts like a cancel.
void frmMatrix::cmdwincolour_Click()
{
    const qint32 current = ReadWinColor(m_s.IniPath);
    const std::optional<QColor> chosen = ChooseColor ? ChooseColor(ColorFromNumber(quint32(current)), this)
                                                     : std::nullopt;
    if (!chosen)
        return;   // cancelled: the key stays as it is
    SettingsWrites(m_s.IniPath)
        .write(QStringLiteral("picks2"), QStringLiteral("wincolour"), QString::number(qint32(ColorNumber(*chosen))))
        .report();
}

void frmMatrix::cmdHelp_Click()
{
    platform::ShowHelpContext(kHelpContext);
}

// One Per Player prints PlayerCount copies; otherwise the count is the label's number, which is 0
// when the label is empty.
int frmMatrix::copiesWanted() const
{
    if (CkNum->isChecked())
        return m_s.PlayerCount;
    return lblNumCopies->text().trimmed().toInt();
}

// Writes the text lines under the week's file name, then shows a message box with either the
// failure and its path or the name of the created file.
void frmMatrix::writeTextReport()
{
    const QString name = AllPicksTextFileName(m_s.CurrentWeek);
    const QString path = TextFilePath(name);
    const StoreResult r = WriteTextLines(path, AllPicksTextLines(m_s, m_report, Choices()));
    if (!r.ok) {
        platform::MsgBox(CannotWriteText(path, r.error),
                         platform::OKOnly | platform::Exclamation, QStringLiteral("Selection Sheet Text File"), this);
        return;
    }
    platform::MsgBox(QStringLiteral("A text file named ") + name + QStringLiteral(" was created."),
                     platform::OKOnly | platform::Information, QStringLiteral("Selection Sheet Text File"), this);
}

// Ranks the week before printing so the order is current. The lambda captures choices and results
// by reference; this works because the job runs inside PrintReportCopies before this method
// returns.
void frmMatrix::printReport()
{
    RankWeek();
    const bool results = m_report.AnyGamePlayed;
    const AllPicksChoices choices = Choices();
    ReportJob job;
    job.copies = copiesWanted();
    job.printName = QStringLiteral("All-Picks Report");
    job.print = [&](platform::Printout& p) { return PrintAllPicks(p, m_s, m_report, choices, results); };
    platform::ShowPrintResult(PrintReportCopies(m_s, job), false, this);
}

// Writes the pick pages from the last recompute. On failure it returns the cannot-write message
// for the failed path and shows it only with showMessage; on success with showMessage it asks
// whether to open each written page.
StoreResult frmMatrix::CreateWebPage(bool showMessage)
{
    const AllPicksPagesResult r = WriteAllPicksPages(m_s, m_report, Choices());
    const QString title = QStringLiteral("Player Selection Web Page");
    if (!r.ok) {
        const QString message = CannotWriteText(r.failedPath, r.error);
        if (showMessage)
            platform::MsgBox(message, platform::OKOnly | platform::Exclamation, title, this);
        return {false, message};
    }
    if (showMessage) {
        const QString text = QStringLiteral("Web Page named picks & picks2 were created.\r\n"
                                            "Don't forget to update your Vededu Zodo Home Page.\r\n\r\n"
                                            "Would You Like To View The Pages Now?");
        if (platform::MsgBox(text, platform::YesNo | platform::Information, title, this) == platform::Yes)
            for (const QString& path : r.written)
                platform::ShellOpen(path);
    }
    return {};
}

// Writes the consensus page. On failure the returned error names the page's path with native
// separators; nothing is shown here.
StoreResult frmMatrix::CreateSeasonConsensusWebPage()
{
    const StoreResult r = WriteSeasonConsensusPage(m_s, m_report, Choices());
    if (!r.ok)
        return {false, CannotWriteText(QDir::toNativeSeparators(WebPagePath(m_s, kConsensusPageName)), r.error)};
    return r;
}

// Returns with a message unless an output is chosen and, when printing without One Per Player, the
// copy count is not 0.
void frmMatrix::cmdOK_Click()
{
    const QString incomplete = QStringLiteral("Incomplete Data");
    if (!OpOutput[0]->isChecked() && !OpOutput[1]->isChecked() && !OpOutput[2]->isChecked()) {
        platform::MsgBox(QStringLiteral("You need to specify where you want the output to go."),
                         platform::OKOnly | platform::Exclamation, incomplete, this);
        return;
    }
    if (m_output == 1 && !CkNum->isChecked() && lblNumCopies->text().trimmed().toInt() == 0) {
        platform::MsgBox(QStringLiteral("You need to specify the number\r\nof copies to print"),
                         platform::OKOnly | platform::Exclamation, incomplete, this);
        return;
    }
    // Recomputes so the output uses the controls as they are now, not as they were at the last
    // week change.
    RecomputeAllPicks();
    switch (m_output) {
    case 0: writeTextReport(); break;
    case 1: printReport(); break;
    default: CreateWebPage(true); break;
    }

    // The choices are saved whether or not the output succeeded. On loading, Team is read back as
    // "City" or anything else, and APSort as "Names" or anything else.
    m_s.PicksheetTeamLabel = OpName->isChecked() ? QStringLiteral("Name") : QStringLiteral("City");
    const QString sortSetting = OpSort[1]->isChecked() ? QStringLiteral("Names") : QStringLiteral("Standings");
    const QString copiesSetting = OpActive->isChecked() ? QStringLiteral("Active") : QStringLiteral("Entire");
    SettingsWrites(m_s.IniPath)
        .write(QStringLiteral("AllPicks"), QStringLiteral("Output"), QString::number(m_output))
        .write(QStringLiteral("Picksheets"), QStringLiteral("Team"), m_s.PicksheetTeamLabel)
        .write(QStringLiteral("AllPicks"), QStringLiteral("APSort"), sortSetting)
        .write(QStringLiteral("AllPicks"), QStringLiteral("PrintCopies"), copiesSetting)
        .report();

    // The consensus page is written on every Create, whatever the output; after showing any
    // failure message, the window closes anyway.
    const StoreResult consensus = CreateSeasonConsensusWebPage();
    if (!consensus.ok)
        platform::MsgBox(consensus.error, platform::OKOnly | platform::Exclamation, QStringLiteral("Pool Consensus"),
                         this);
    accept();
}

void frmMatrix::cmdCancel_Click()
{
    reject();
}
