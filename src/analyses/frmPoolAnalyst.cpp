/*
 * Builds the Pool Analyst dialog and ranks the members for one selection at a time. A category
 * button or the team combo fills a PoolAnalystSelection and adds the which-games view from the two
 * radio buttons, and rank() turns it into the list lines. m_showingCategory records whether the
 * last ranking came from a category or a team, and BuildPoolAnalystCategoryLine reads it to
 * caption the outputs. The print button gathers the shown list into a PoolAnalystReport and hands
 * one ReportJob to DeliverReport, whose web-page step calls writePage. The week combo only writes
 * AppState.CurrentWeek, and nothing reranks until the next category or team click.
 */
#include "analyses/frmPoolAnalyst.h"

#include "analyses/AnalysesWidgets.h"
#include "core/OutputDialogs.h"
#include "core/ReportOutput.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Help.h"
#include "pool/PoolWidgets.h"
#include "pool/StandingsWindowHelpers.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kSettingsKey = QStringLiteral("frmPoolAnalyst");
const QString kTitle = QStringLiteral("The Pool Analyst");
constexpr int kDesignWidth = 9135, kDesignHeight = 6360;
constexpr auto kHelpContext = platform::HelpTopic::PoolAnalyst;

} // namespace

void ShowPoolAnalyst(AppState& s, QWidget* parent)
{
    frmPoolAnalyst window(s, parent);
    window.exec();
}

frmPoolAnalyst::frmPoolAnalyst(AppState& s, QWidget* parent) : QDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmPoolAnalyst"));
    setWindowTitle(kTitle);

    Label3 = new QLabel(QStringLiteral("Week"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    cboWeek = new QComboBox(this);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    SSFrame1 = new QGroupBox(QStringLiteral("NFL Categories"), this);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    m_categories = new QButtonGroup(this);
    auto* categories = new QGridLayout(SSFrame1);
    QFont categoryFont = SSFrame1->font();
    categoryFont.setPointSize(11);
    // Each button's id in m_categories is its index, which is what opPick_Click receives as the
    // category and what checkedId returns for the caption.
    for (int i = 0; i < kPoolAnalystCategories; ++i) {
        opPick[i] = new QRadioButton(PoolAnalystCategoryCaption(i), SSFrame1);
        opPick[i]->setObjectName(QStringLiteral("opPick(%1)").arg(i));
        opPick[i]->setFont(categoryFont);
        // From i = 1 the row is 1 + (i - 1) % 5 and the column is (i - 1) / 5, so i = 5 lands in
        // row 5, column 0, and i = 7 lands in row 2, column 1.
        m_categories->addButton(opPick[i], i);
        // "All Teams" above, the NFC in the first column, the AFC in the second.
        if (i == 0)
            categories->addWidget(opPick[i], 0, 0, 1, 2);
        else
            categories->addWidget(opPick[i], 1 + (i - 1) % 5, (i - 1) / 5);
    }
    auto* views = new QButtonGroup(this);
    opWhichGames[0] = new QRadioButton(PoolAnalystViewCaption(AnalystView::InGamesInvolving), this);
    opWhichGames[1] = new QRadioButton(PoolAnalystViewCaption(AnalystView::WhenBettingOn), this);
    // Ids 0 and 1 match the array index; view() reads only whether button 1 is checked.
    for (int i = 0; i < 2; ++i) {
        opWhichGames[i]->setObjectName(QStringLiteral("opWhichGames(%1)").arg(i));
        views->addButton(opWhichGames[i], i);
    }
    cboTeam = new QComboBox(this);
    cboTeam->setObjectName(QStringLiteral("cboTeam"));
    cmdTeam = NamedButton(this, QStringLiteral("cmdTeam"), QStringLiteral("&Use NFL Team"));
    frStandings = new QGroupBox(PoolAnalystHeading(), this);
    frStandings->setObjectName(QStringLiteral("frStandings"));
    frStandings->setFont(FixedPitchFont(10));
    lstPlayer = new QListWidget(frStandings);
    lstPlayer->setObjectName(QStringLiteral("lstPlayer"));
    lstPlayer->setFont(FixedPitchFont(10));
    cmdPrint = NamedButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdHelp = NamedButton(this, QStringLiteral("cmdHelp"), QStringLiteral("&Help"));
    cmdOK = NamedButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));

    auto* left = new QVBoxLayout;
    auto* week = new QHBoxLayout;
    week->addWidget(Label3);
    week->addWidget(cboWeek);
    week->addStretch(1);
    left->addLayout(week);
    left->addWidget(SSFrame1);
    left->addWidget(opWhichGames[0]);
    left->addWidget(opWhichGames[1]);
    left->addWidget(cboTeam);
    left->addWidget(cmdTeam);
    left->addStretch(1);
    (new QVBoxLayout(frStandings))->addWidget(lstPlayer);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addWidget(frStandings, 1);
    QHBoxLayout* buttons = CentredButtonRow({cmdPrint, cmdHelp, cmdOK});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    // Load.
    m_loading = true;
    RestoreWindowGeometry(this, kSettingsKey, kDesignWidth, kDesignHeight, 0);
    FillWeeks(cboWeek, m_s.SeasonWeeks);
    // Clamps the stored week into 1..SeasonWeeks before turning it into a zero-based index: with
    // 17 weeks, a CurrentWeek of 0 selects item 0 (week 1) and a CurrentWeek of 20 selects item 16
    // (week 17).
    cboWeek->setCurrentIndex(qBound(1, int(m_s.CurrentWeek), int(m_s.SeasonWeeks)) - 1);
    // The combo lists teams 1 to 34 ordered by location; stable_sort keeps ties in team-number
    // order. Each item's data is the team number that cmdTeam_Click and the category line read
    // back.
    QVector<int> teams;
    for (int t = 1; t <= 34; ++t)
        teams << t;
    std::stable_sort(teams.begin(), teams.end(),
                     [this](int a, int b) { return m_s.TeamLocations[a] < m_s.TeamLocations[b]; });
    for (int t : teams)
        cboTeam->addItem(m_s.TeamLocations[t], t);
    cboTeam->setCurrentIndex(0);

    // The combos are wired through activated, which fires only on a user's choice, so the
    // setCurrentIndex calls above start no ranking.
    connect(m_categories, &QButtonGroup::idClicked, this, &frmPoolAnalyst::opPick_Click);
    connect(cmdTeam, &QPushButton::clicked, this, &frmPoolAnalyst::cmdTeam_Click);
    connect(cboTeam, &QComboBox::activated, this, &frmPoolAnalyst::cboTeam_Click);
    connect(cboWeek, &QComboBox::activated, this, &frmPoolAnalyst::cboWeek_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPoolAnalyst::cmdPrint_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPoolAnalyst::cmdHelp_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmPoolAnalyst::cmdOK_Click);

    // Starts on the games-involving view and category 0 and ranks that once, so the list is filled
    // before the dialog shows; m_loading still keeps the team and week slots inert during this
    // call.
    opWhichGames[0]->setChecked(true);
    opPick[0]->setChecked(true);
    opPick_Click(0);
    m_loading = false;
    // Undoes the most recent application override cursor, if one is active.
    QApplication::restoreOverrideCursor();
}

AnalystView frmPoolAnalyst::view() const
{
    // Any state other than button 1 being checked, including neither button checked, counts as
    // InGamesInvolving.
    return opWhichGames[1]->isChecked() ? AnalystView::WhenBettingOn : AnalystView::InGamesInvolving;
}

void frmPoolAnalyst::rank(const PoolAnalystSelection& selection)
{
    // Scoring uses the current weekly and season sort orders. The week is then clamped to
    // 1..kSeasonWeeks, so a CurrentWeek of 0 ranks week 1 only.
    ScoringOptions o = MakeScoringOptions(m_s, m_s.WeeklySortOrder, m_s.SeasonSortOrder, QString());
    o.CurrentWeek = qBound(1, int(m_s.CurrentWeek), kSeasonWeeks);
    const QVector<PoolAnalystRow> rows = RankPoolAnalyst(m_s.Schedule, m_s.Players, m_s.PlayerCount, selection, o);
    lstPlayer->clear();
    // The last argument is true only when the weekly sort order is exactly "Points"; the list is
    // replaced whole on each ranking.
    lstPlayer->addItems(ShowPoolAnalystList(rows, m_s.Players, m_s.PlayerCount,
                                            m_s.WeeklySortOrder == QLatin1String("Points")));
}

void frmPoolAnalyst::opPick_Click(int index)
{
    // Set before ranking so that the category line of any later output names this category instead
    // of a team.
    m_showingCategory = true;
    PoolAnalystSelection selection;
    selection.Category = index;
    selection.View = view();
    rank(selection);
}

void frmPoolAnalyst::cmdTeam_Click()
{
    // Every category button cleared: none stays selected.
    m_categories->setExclusive(false);
    // This loop can clear the checked button only because exclusivity was turned off first, since
    // an exclusive QButtonGroup refuses to uncheck its checked button. Exclusivity is restored
    // right after, so later clicks are single-choice again.
    for (QRadioButton* b : opPick)
        b->setChecked(false);
    m_categories->setExclusive(true);
    m_showingCategory = false;
    PoolAnalystSelection selection;
    // Category -1 marks a team selection; Team is the chosen item's data, which is the team number
    // and not its combo index.
    selection.Category = -1;
    selection.Team = cboTeam->currentData().toInt();
    selection.View = view();
    rank(selection);
}

void frmPoolAnalyst::cboTeam_Click()
{
    // During construction no team ranking is run; afterwards, choosing a team ranks it at once,
    // just as the Use NFL Team button does.
    if (!m_loading)
        cmdTeam_Click();
}

void frmPoolAnalyst::cboWeek_Click()
{
    // The week takes effect at the next ranking.
    if (!m_loading && cboWeek->currentIndex() >= 0)
        m_s.CurrentWeek = qint16(cboWeek->currentIndex() + 1);
}

QString frmPoolAnalyst::BuildPoolAnalystCategoryLine() const
{
    QString line = QStringLiteral("Category: ") + PoolAnalystViewCaption(view()) + QLatin1Char(' ');
    // checkedId is the category index. After a team ranking every button was cleared and
    // m_showingCategory is false, so this branch is skipped then.
    if (m_showingCategory) {
        return line + PoolAnalystCategoryCaption(m_categories->checkedId());
    }
    const int team = cboTeam->currentData().toInt();
    // A team outside 0..kTeamTextCodes - 1 leaves the line as "Category: ", the view caption and a
    // trailing space.
    if (team < 0 || team >= kTeamTextCodes)
        return line;
    return line + m_s.TeamLocations[team] + QLatin1Char(' ') + m_s.TeamNames[team];
}

PoolAnalystReport frmPoolAnalyst::Report() const
{
    PoolAnalystReport r;
    // The lines are the list's texts exactly as shown, so every output matches the screen.
    r.CurrentWeek = m_s.CurrentWeek;
    r.CategoryLine = BuildPoolAnalystCategoryLine();
    for (int i = 0; i < lstPlayer->count(); ++i)
        r.Lines << lstPlayer->item(i)->text();
    return r;
}

bool frmPoolAnalyst::writePage()
{
    PoolPageSave how;
    how.pageName = kPoolAnalystPageName;
    how.title = QStringLiteral("The Pool Analyst Web Page");
    // The save's own offer is off. On success the view offer below is always made, and a failed
    // save returns false with no offer.
    how.offer = false;
    if (!SavePoolPage(m_s, BuildPoolAnalystPage(m_s, Report()), how, this))
        return false;
    OfferToViewPage(WebPagePath(m_s, kPoolAnalystPageName),
                    PageCreatedText(QStringLiteral("A Web Page named zedudava.htm has been created.")),
                    QStringLiteral("The Pool Analyst Web Page"), this);
    return true;
}

void frmPoolAnalyst::cmdPrint_Click()
{
    // The output destination is asked before the report is gathered; the job then holds every form
    // of the output.
    ShowSendOutputTo(m_s, this);
    const PoolAnalystReport r = Report();
    ReportJob job;
    job.printName = QStringLiteral("The Pool Analyst");
    job.lines = PoolAnalystTextLines(r);
    job.textFileName = kPoolAnalystTextFileName;
    job.textFileTitle = kTitle;
    job.textFilePrompt = QStringLiteral("A text file named Zedudava.txt has been created.");
    job.clipboardText = PoolAnalystClipboardText(r);
    job.clipboardTitle = kTitle;
    job.clipboardPrompt = QStringLiteral("The Pool Analyst for Week ") + QString::number(r.CurrentWeek)
                          + QStringLiteral(" is on the Clipboard");
    // The report is captured by value, so the printout uses this snapshot of the list.
    job.print = [r](platform::Printout& p) { return PrintPoolAnalyst(p, r); };
    job.copiesPerPlayer = m_s.PlayerCount;
    // Captures this, so the web-page step runs writePage on this dialog.
    job.writeWebPage = [this] { return writePage(); };
    job.webPageName = kPoolAnalystPageName;
    DeliverReport(m_s, this, job);
}

void frmPoolAnalyst::cmdOK_Click() { accept(); }

void frmPoolAnalyst::cmdHelp_Click() { platform::ShowHelpContext(kHelpContext); }

void frmPoolAnalyst::done(int result)
{
    // accept, reject and the window's close button all end in done, so the geometry is saved
    // however the dialog closes.
    SaveWindowGeometry(this, kSettingsKey);
    QDialog::done(result);
}
