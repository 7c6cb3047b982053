/*
 * A modal dialog for the conference side pool, with tabs for options, conference names, member
 * ticks, output options and a standings grid. The constructor reads settings once into m_settings
 * and the shared AppState, and handlers edit both in place. Member ticks in lstPlayer show one
 * conference at a time (m_membershipConference), and StoreChecks copies them into each player's
 * ConferenceMember before switching, on tab changes and on close. m_busy silences combo handlers
 * while standings are computed. done() routes every close through Unload, which writes the
 * settings and saves the players.
 */
#include "sidepools/conference/frmPConference.h"

#include "core/OutputDialogs.h"
#include "core/ReportOutput.h"
#include "core/SettingsWrites.h"
#include "platform/Shell.h"
#include "sidepools/conference/ConferencePages.h"
#include "core/WindowHelpers.h"
#include "core/frmOptions.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/PrivateProfile.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Topic opened by cmdHelp_Click.
constexpr auto kHelpContext = platform::HelpTopic::ConferencePool;
// Column 0 holds names, columns 1-3 the first group, column 4 is a spacer that putValues never
// fills, and columns 5-7 hold the second group.
constexpr int kGridColumns = 8;

// Index order matches the sort numbers 0..3 used by Sort, ConferenceSort and the opSort button
// ids, so a combo index can be stored directly as a sort.
const QStringList& sortNames()
{
    static const QStringList names{QStringLiteral("Season Totals"), QStringLiteral("Season Averages"),
                                   QStringLiteral("Current Week Totals"), QStringLiteral("Current Week Averages")};
    return names;
}

// Turning off auto-default stops these buttons from becoming the dialog's default and firing on
// Enter.
QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLabel* label(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

} // namespace

// The wait cursor covers only construction, which reads settings and computes the first week's
// standings. exec() then runs the dialog modally, and leaving this scope destroys it after done()
// has saved.
void ShowConferencePool(AppState& s, QWidget* parent)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmPConference window(s, parent);
    QApplication::restoreOverrideCursor();
    window.exec();
}

// ---------------------------------------------------------------------------
// Pages

QWidget* frmPConference::buildOptionsPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    auto* web = new QGroupBox(QStringLiteral("Web Page Options"), page);
    auto* webLayout = new QVBoxLayout(web);
    // Array index equals the ConferenceDisplay value: [0] is Old and [1] is New. Both share a
    // parent, so Qt makes them mutually exclusive.
    opwhatdisplay[1] = new QRadioButton(QStringLiteral("New Display By Wins "), web);
    opwhatdisplay[1]->setObjectName(QStringLiteral("opwhatdisplay(1)"));
    opwhatdisplay[0] = new QRadioButton(QStringLiteral("Old Hollisfield Display"), web);
    opwhatdisplay[0]->setObjectName(QStringLiteral("opwhatdisplay(0)"));
    cmdHintLink = button(QStringLiteral("cmdHintLink"), QStringLiteral("Hint"), web);
    ckUseBoth = new QCheckBox(QStringLiteral("Always Create and Link Current Week && Season Webpages"), web);
    ckUseBoth->setObjectName(QStringLiteral("ckUseBoth"));
    ckActivate = new QCheckBox(QStringLiteral("Include Conference Pool When Creating Pool Website"), web);
    ckActivate->setObjectName(QStringLiteral("ckActivate"));
    webLayout->addWidget(opwhatdisplay[1]);
    webLayout->addWidget(opwhatdisplay[0]);
    auto* bothRow = new QHBoxLayout;
    bothRow->addWidget(ckUseBoth, 1);
    bothRow->addWidget(cmdHintLink);
    webLayout->addLayout(bothRow);
    webLayout->addWidget(ckActivate);

    auto* defaultSort = new QGroupBox(QStringLiteral("Default Output Sort"), page);
    auto* defaultLayout = new QHBoxLayout(defaultSort);
    cboDefaultSort = new QComboBox(defaultSort);
    cboDefaultSort->setObjectName(QStringLiteral("cboDefaultSort"));
    cmdHintDefault = button(QStringLiteral("cmdHintDefault"), QStringLiteral("&Hint"), defaultSort);
    defaultLayout->addWidget(cboDefaultSort, 1);
    defaultLayout->addWidget(cmdHintDefault);

    auto* sortFrame = new QGroupBox(QStringLiteral("Sort Standings By"), page);
    auto* sortLayout = new QVBoxLayout(sortFrame);
    // Button ids 0..3 reach opSort_Click as sort numbers. This choice goes to m_s.ConferenceSort,
    // while cboDefaultSort feeds m_settings.Sort.
    auto* sorts = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        opSort[i] = new QRadioButton(sortNames()[i], sortFrame);
        opSort[i]->setObjectName(QStringLiteral("opSort(%1)").arg(i));
        sorts->addButton(opSort[i], i);
        sortLayout->addWidget(opSort[i]);
    }
    cmdHintSort = button(QStringLiteral("cmdHintSort"), QStringLiteral("&Hint"), sortFrame);
    sortLayout->addWidget(cmdHintSort);
    connect(sorts, &QButtonGroup::idClicked, this, &frmPConference::opSort_Click);

    cboActive = new QComboBox(page);
    cboActive->setObjectName(QStringLiteral("cboActive"));
    auto* activeRow = new QHBoxLayout;
    activeRow->addWidget(new QLabel(QStringLiteral("Activate"), page));
    activeRow->addWidget(cboActive);
    activeRow->addWidget(new QLabel(QStringLiteral("Conferences"), page));
    activeRow->addStretch(1);

    cboStartWeek = new QComboBox(page);
    cboStartWeek->setObjectName(QStringLiteral("cboStartWeek"));
    // Sets the start week only after confirmation; choosing from cboStartWeek alone also changes
    // StartWeek, through cboStartWeek_Click.
    cmdRestart = button(QStringLiteral("cmdRestart"), QStringLiteral("Click to Start Pool Beginning At Week:"), page);
    lblStWeek = new QLabel(page);
    lblStWeek->setObjectName(QStringLiteral("lblStWeek"));
    auto* startRow = new QHBoxLayout;
    startRow->addWidget(cmdRestart);
    startRow->addWidget(cboStartWeek);
    startRow->addStretch(1);
    auto* startedRow = new QHBoxLayout;
    startedRow->addWidget(new QLabel(QStringLiteral("Conference Pool Starts At Week:"), page));
    startedRow->addWidget(lblStWeek);
    startedRow->addStretch(1);

    txtName = new QLineEdit(page);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setMaxLength(38);
    RefuseCharactersOutsideCodePage(txtName);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Pool Title"), page));
    nameRow->addWidget(txtName, 1);

    grid->addWidget(web, 0, 0);
    grid->addWidget(sortFrame, 0, 1, 2, 1);
    grid->addWidget(defaultSort, 1, 0);
    grid->addLayout(activeRow, 2, 0);
    grid->addLayout(startRow, 3, 0, 1, 2);
    grid->addLayout(startedRow, 4, 0, 1, 2);
    grid->addLayout(nameRow, 5, 0, 1, 2);
    grid->setRowStretch(6, 1);
    return page;
}

QWidget* frmPConference::buildNamesPage()
{
    auto* page = new QWidget;
    lstConference = new QListWidget(page);
    lstConference->setObjectName(QStringLiteral("lstConference"));
    txtConfName = new QLineEdit(page);
    txtConfName->setObjectName(QStringLiteral("txtConfName"));
    // Same width that ReadConferenceSettings and cmdUpdateCName_Click cut names to.
    txtConfName->setMaxLength(kConferenceNameWidth);
    RefuseCharactersOutsideCodePage(txtConfName);
    cmdUpdateCName = button(QStringLiteral("cmdUpdateCName"), QStringLiteral("&Update Conference Name"), page);
    lblNote = label(QString(), page);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    auto* right = new QVBoxLayout;
    right->addWidget(txtConfName);
    right->addWidget(cmdUpdateCName);
    right->addWidget(lblNote);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(lstConference, 1);
    layout->addLayout(right, 1);
    return page;
}

QWidget* frmPConference::buildMembersPage()
{
    auto* page = new QWidget;
    cboConference = new QComboBox(page);
    cboConference->setObjectName(QStringLiteral("cboConference"));
    lstPlayer = new QListWidget(page);
    lstPlayer->setObjectName(QStringLiteral("lstPlayer"));
    // Fixed pitch keeps the padded playing names in aligned columns.
    lstPlayer->setFont(FixedPitchFont(9));
    lstMembers = new QListWidget(page);
    lstMembers->setObjectName(QStringLiteral("lstMembers"));
    lstMembers->setFont(FixedPitchFont(9));
    cmdUpdateMemberList = button(QStringLiteral("cmdUpdateMemberList"), QStringLiteral("Refresh Conference Membership"), page);
    auto* left = new QVBoxLayout;
    left->addWidget(cboConference);
    left->addWidget(label(QStringLiteral("Place a check next to each player that is a member of the selected conference."), page));
    left->addWidget(lstPlayer, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(label(QStringLiteral("Conferences That Have No Members Will Not Be Included in Standings"), page));
    right->addWidget(lstMembers, 1);
    right->addWidget(cmdUpdateMemberList);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
    return page;
}

QWidget* frmPConference::buildOutputPage()
{
    auto* page = new QWidget;
    ckHideConfTable = new QCheckBox(QStringLiteral("Don't show Conference Standings Table"), page);
    ckHideConfTable->setObjectName(QStringLiteral("ckHideConfTable"));
    cmdConfTableHint = button(QStringLiteral("cmdConfTableHint"), QStringLiteral("Hint"), page);
    cmdOptions = button(QStringLiteral("cmdOptions"), QStringLiteral("Change Pool Options"), page);
    txtComments = new QLineEdit(page);
    txtComments->setObjectName(QStringLiteral("txtComments"));
    txtComments->setMaxLength(kConferenceCommentsWidth);
    RefuseCharactersOutsideCodePage(txtComments);
    ckIncludeComments = new QCheckBox(QStringLiteral("Include Comments on Outputs"), page);
    ckIncludeComments->setObjectName(QStringLiteral("ckIncludeComments"));
    ckRulesTable = new QCheckBox(QStringLiteral("Include These Rules on Outputs"), page);
    ckRulesTable->setObjectName(QStringLiteral("ckRulesTable"));
    // Each rule label starts empty; SetRuleLabels gives it text.
    auto makeRule = [&](QLabel*& l, const char* name) {
        l = new QLabel(page);
        l->setObjectName(QString::fromLatin1(name));
        KeepPlaceWhenHidden(l);
    };
    makeRule(lblSort, "lblSort");
    makeRule(lblPrimaryTB, "lblPrimaryTB");
    makeRule(lblSecondaryTB, "lblSecondaryTB");
    makeRule(lblSpread, "lblSpread");

    auto* layout = new QGridLayout(page);
    layout->addWidget(ckHideConfTable, 0, 0);
    layout->addWidget(cmdConfTableHint, 0, 1);
    auto* rules = new QGroupBox(page);
    auto* rulesLayout = new QVBoxLayout(rules);
    rulesLayout->addWidget(label(QStringLiteral("Conference Pool Standings are determined by whatever settings you are "
                                                "using in your Pool Options --> Weekly Sort"),
                                 rules));
    for (QLabel* l : {lblSort, lblPrimaryTB, lblSecondaryTB, lblSpread})
        rulesLayout->addWidget(l);
    rulesLayout->addWidget(ckRulesTable);
    rulesLayout->addWidget(cmdOptions);
    layout->addWidget(rules, 1, 0, 1, 2);
    layout->addWidget(label(QStringLiteral("Comments can be up to 200 characters in length"), page), 2, 0, 1, 2);
    layout->addWidget(txtComments, 3, 0, 1, 2);
    layout->addWidget(ckIncludeComments, 4, 0, 1, 2);
    layout->setRowStretch(5, 1);
    return page;
}

QWidget* frmPConference::buildStandingsPage()
{
    auto* page = new QWidget;
    // Read-only and headerless: FillGrid writes its headings as ordinary rows.
    vsConf = new QTableWidget(page);
    vsConf->setObjectName(QStringLiteral("vsConf"));
    vsConf->horizontalHeader()->hide();
    vsConf->verticalHeader()->hide();
    vsConf->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vsConf->setSelectionMode(QAbstractItemView::NoSelection);
    vsConf->setWordWrap(false);
    cboWeek = new QComboBox(page);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("&Output"), page);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Week "), page));
    row->addWidget(cboWeek);
    row->addStretch(1);
    row->addWidget(cmdPrint);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(row);
    layout->addWidget(vsConf, 1);
    return page;
}

// ---------------------------------------------------------------------------
// Load

frmPConference::frmPConference(AppState& s, QWidget* parent) : CentredDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmPConference"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(900, 620);
    // cmdOptions_Click calls this only if it is set.
    OpenPoolOptions = [this] { ShowPoolOptions(m_s, this); };

    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(buildOptionsPage(), QStringLiteral("Conference Options"));
    TabStrip1->addTab(buildNamesPage(), QStringLiteral("Edit Conference Names"));
    TabStrip1->addTab(buildMembersPage(), QStringLiteral("Assign Members"));
    TabStrip1->addTab(buildOutputPage(), QStringLiteral("Output Options"));
    TabStrip1->addTab(buildStandingsPage(), QStringLiteral("View Standings"));
    cmdHelp = button(QStringLiteral("cmdHelp"), QStringLiteral("&Help"), this);
    cmdOK = button(QStringLiteral("cmdOK"), QStringLiteral("&OK"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1, 1);
    layout->addLayout(buttons);

    // 1. Settings into the controls.
    m_busy = true;
    // The first FillConferenceCombo works on conference 0. StoreChecks there copies nothing until
    // LoadChecks has set m_checksShown.
    m_membershipConference = 0;
    lblNote->setText(QStringLiteral("Assign each Conference you want to use a Name by clicking on a Conference. If a "
                                    "Conference does not contain members, it will not show in the standings.\n\n"
                                    "Names can be up to 24 characters in length. "));
    m_settings = ReadConferenceSettings(m_s.IniPath);
    // Neither leaves both radios unchecked.
    if (m_settings.Display == ConferenceDisplay::Old)
        opwhatdisplay[0]->setChecked(true);
    else if (m_settings.Display == ConferenceDisplay::New)
        opwhatdisplay[1]->setChecked(true);
    // Opening the window resets the working sort to the saved default. Indexing opSort is in range
    // because ReadConferenceSettings keeps Sort to 0..3.
    m_s.ConferenceSort = m_settings.Sort;
    opSort[m_settings.Sort]->setChecked(true);
    cboDefaultSort->addItems(sortNames());
    cboDefaultSort->setCurrentIndex(m_settings.Sort);
    ckRulesTable->setChecked(m_settings.ShowRules);
    ckIncludeComments->setChecked(m_settings.ShowComments);
    ckHideConfTable->setChecked(m_settings.HideConfTable);
    txtComments->setText(m_settings.Comments);
    // These two switches come from AppState, not from m_settings, and their handlers write
    // straight back there.
    ckActivate->setChecked(m_s.ConferenceActive);
    ckUseBoth->setChecked(m_s.ConferenceBothPages);

    // 2. Rules, start week, weeks.
    SetRuleLabels();
    // Shown one-based: a stored 4 displays as week 5.
    lblStWeek->setText(QString::number(m_settings.StartWeek + 1));
    for (int w = 1; w <= kSeasonWeeks; ++w)
        cboStartWeek->addItem(QString::number(w));
    cboStartWeek->setCurrentIndex(m_settings.StartWeek);
    // For example, SeasonWeeks 0 still lists week 1, and a value above kSeasonWeeks lists
    // kSeasonWeeks weeks.
    for (int w = 1; w <= std::clamp(m_s.SeasonWeeks, 1, kSeasonWeeks); ++w)
        cboWeek->addItem(QString::number(w));

    // 3. Title, first page.
    txtName->setText(m_s.ConferencePoolName);
    setWindowTitle(m_s.ConferencePoolName);
    TabStrip1->setCurrentIndex(0);

    // 4. Regular pool members to check.
    for (int i = 0; i < m_s.Players.size(); ++i) {
        if (!IsRegularPoolMember(m_s.Players[i]))
            continue;
        auto* item = new QListWidgetItem(m_s.Players[i].PlayingName.leftJustified(kPlayingNameWidth, QLatin1Char(' '), true), lstPlayer);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(Qt::UserRole, i);
    }

    // 5. Conferences and memberships.
    for (int n = 1; n <= kConferenceCount; ++n)
        cboActive->addItem(QString::number(n));
    // Valid because ActiveCount was kept to 1..kConferenceCount on reading.
    cboActive->setCurrentIndex(m_settings.ActiveCount - 1);
    // Names list first, then the combo, which loads ticks for the shown conference, and finally
    // the overview built from stored memberships.
    FillConferenceList();
    FillConferenceCombo();
    FillMemberOverview();

    // Connecting after the controls are filled means the setCurrentIndex and setChecked calls
    // above reach no handler.
    connect(TabStrip1, &QTabWidget::currentChanged, this, &frmPConference::TabStrip1_Click);
    connect(cmdHintLink, &QPushButton::clicked, this, [this] {
        cmdHint_Click(QStringLiteral("If you are awarding both Weekly and Season prizes, then you want to create two "
                                     "Conference Webpages. One sorted by the Current Week, and one sorted by the "
                                     "Season Totals."));
    });
    connect(cmdHintDefault, &QPushButton::clicked, this, [this] {
        cmdHint_Click(QStringLiteral("If you create the Conference Pool output from the Web Page Manager or Report "
                                     "Package, this option determines what sort should be used."));
    });
    connect(cmdHintSort, &QPushButton::clicked, this, [this] {
        cmdHint_Click(QStringLiteral("If your Conferences are not going to contain an equal number of members, then "
                                     "you should use Averages, rather than Totals, to sort the standings."));
    });
    connect(cmdConfTableHint, &QPushButton::clicked, this, [this] {
        cmdHint_Click(QStringLiteral("If your Conference Pool is only going to contain one team, or Conference teams "
                                     "don't play against each other, you might not want to show the Conference "
                                     "Standings table."));
    });
    connect(ckUseBoth, &QCheckBox::clicked, this, &frmPConference::ckUseBoth_Click);
    connect(ckActivate, &QCheckBox::clicked, this, &frmPConference::ckActivate_Click);
    connect(cboActive, &QComboBox::activated, this, &frmPConference::cboActive_Click);
    connect(cboStartWeek, &QComboBox::activated, this, &frmPConference::cboStartWeek_Click);
    connect(cmdRestart, &QPushButton::clicked, this, &frmPConference::cmdRestart_Click);
    connect(txtName, &QLineEdit::textEdited, this, &frmPConference::txtName_KeyUp);
    connect(lstConference, &QListWidget::itemClicked, this, &frmPConference::lstConference_Click);
    // Also bound to currentRowChanged, so keyboard moves refresh txtConfName as well as clicks.
    connect(lstConference, &QListWidget::currentRowChanged, this, &frmPConference::lstConference_Click);
    connect(cmdUpdateCName, &QPushButton::clicked, this, &frmPConference::cmdUpdateCName_Click);
    // currentIndexChanged fires on programmatic changes too. FillConferenceCombo blocks it while
    // rebuilding.
    connect(cboConference, &QComboBox::currentIndexChanged, this, &frmPConference::cboConference_Click);
    connect(cmdUpdateMemberList, &QPushButton::clicked, this, &frmPConference::cmdUpdateMemberList_Click);
    connect(cmdOptions, &QPushButton::clicked, this, &frmPConference::cmdOptions_Click);
    connect(cboWeek, &QComboBox::activated, this, &frmPConference::cboWeek_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPConference::cmdPrint_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPConference::cmdHelp_Click);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // Filtered for select-all on focus and, for txtName, for committing the pool name on
    // focus-out.
    for (QLineEdit* box : {txtName, txtConfName, txtComments})
        box->installEventFilter(this);

    // 6. The week shown.
    m_busy = false;
    // For example, CurrentWeek 25 with 18 listed weeks shows week 18. WeekChange also writes the
    // clamped week back to m_s.CurrentWeek.
    const int week = std::clamp<int>(m_s.CurrentWeek, 1, cboWeek->count());
    cboWeek->setCurrentIndex(week - 1);
    WeekChange(week);
    CenterForm(this);
}

// Returns the base class result, so the watched boxes still get their focus events.
bool frmPConference::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            SelectAllText(box);
    } else if (event->type() == QEvent::FocusOut && watched == txtName) {
        txtName_LostFocus();
    }
    return CentredDialog::eventFilter(watched, event);
}

// Built afresh on each call, so pool-option changes made through cmdOptions take effect on the
// next computation.
ConferenceRules frmPConference::Rules() const { return MakeConferenceRules(m_s, m_settings.OverUnder); }

// The secondary tiebreaker label is hidden when its text is empty. This runs again after the pool
// options dialog, since the weekly sort and tiebreakers may have changed.
void frmPConference::SetRuleLabels()
{
    lblSort->setText(ConferenceSortRuleText(m_s.WeeklySortOrder));
    lblPrimaryTB->setText(PrimaryTiebreakerText(m_s.WeeklyFirstTiebreaker, m_s.MondayPointsRule));
    const QString second = SecondaryTiebreakerText(m_s.WeeklySecondTiebreaker, m_s.MondayPointsRule);
    lblSecondaryTB->setText(second);
    lblSecondaryTB->setVisible(!second.isEmpty());
    lblSpread->setText(SpreadRuleText(m_s.SpreadsInUse));
}

// ---------------------------------------------------------------------------
// Names and memberships

void frmPConference::FillConferenceList()
{
    // Keeps the selected row across the rebuild: row 7 with ActiveCount cut to 4 becomes row 3,
    // and no selection becomes row 0. Signals stay blocked during the rebuild, so
    // lstConference_Click runs once afterwards to sync txtConfName.
    const int keep = std::max(0, lstConference->currentRow());
    {
        const QSignalBlocker block(lstConference);
        lstConference->clear();
        for (int c = 0; c < m_settings.ActiveCount; ++c)
            lstConference->addItem(m_settings.Names[c]);
        lstConference->setCurrentRow(std::min(keep, lstConference->count() - 1));
    }
    lstConference_Click();
}

void frmPConference::FillConferenceCombo()
{
    // Keeps cboConference_Click from storing ticks against a half-built combo.
    m_membershipReady = false;
    // Ticks not yet stored stay with their conference while it is in use.
    if (m_membershipConference < m_settings.ActiveCount)
        StoreChecks();
    // For example, showing index 5 with ActiveCount now 3 moves to index 2, and LoadChecks
    // refreshes that conference's ticks from the players.
    const int target = std::min(m_membershipConference, m_settings.ActiveCount - 1);
    {
        const QSignalBlocker block(cboConference);
        cboConference->clear();
        for (int c = 0; c < m_settings.ActiveCount; ++c)
            cboConference->addItem(m_settings.Names[c]);
        cboConference->setCurrentIndex(target);
    }
    m_membershipConference = target;
    LoadChecks(target);
    m_membershipReady = true;
}

// Lists, for each active conference, a "(n) name" heading, then indented member names or "\tNo
// Members", then a blank line. It reads only stored memberships, so ticks must be stored first to
// appear.
void frmPConference::FillMemberOverview()
{
    lstMembers->clear();
    for (int c = 0; c < m_settings.ActiveCount; ++c) {
        lstMembers->addItem(QStringLiteral("(%1) ").arg(c + 1) + m_settings.Names[c]);
        bool any = false;
        // Scans every player, not only the regular members listed in lstPlayer.
        for (const PlayerRecord& p : m_s.Players)
            if (p.ConferenceMember[c] == 1) {
                lstMembers->addItem(QStringLiteral("\t") + p.PlayingName.leftJustified(kPlayingNameWidth, QLatin1Char(' '), true));
                any = true;
            }
        if (!any)
            lstMembers->addItem(QStringLiteral("\tNo Members"));
        lstMembers->addItem(QStringLiteral(" "));
    }
}

// An out-of-range conference, such as -1 from an empty combo, unticks every row. Selection is
// cleared so no row looks picked.
void frmPConference::LoadChecks(int conference)
{
    for (int r = 0; r < lstPlayer->count(); ++r) {
        QListWidgetItem* item = lstPlayer->item(r);
        const int i = item->data(Qt::UserRole).toInt();
        const bool member = i >= 0 && i < m_s.Players.size() && conference >= 0 && conference < kConferenceCount &&
                            m_s.Players[i].ConferenceMember[conference] == 1;
        item->setCheckState(member ? Qt::Checked : Qt::Unchecked);
        item->setSelected(false);
    }
    lstPlayer->setCurrentRow(-1);
    m_checksShown = true;
}

// Writes 1 or 0 for each listed player into the conference currently shown. Players without a row
// (non-regular members) keep their stored value. Nothing is written before LoadChecks has run.
void frmPConference::StoreChecks()
{
    const int c = m_membershipConference;
    if (!m_checksShown || c < 0 || c >= kConferenceCount)
        return;
    for (int r = 0; r < lstPlayer->count(); ++r) {
        const QListWidgetItem* item = lstPlayer->item(r);
        const int i = item->data(Qt::UserRole).toInt();
        if (i >= 0 && i < m_s.Players.size())
            m_s.Players[i].ConferenceMember[c] = item->checkState() == Qt::Checked ? 1 : 0;
    }
}

// Ticks are stored for the previous conference before the new one is loaded; reversed, the load
// would overwrite unsaved ticks. m_membershipConference changes only after both steps, and max()
// turns -1 into 0.
void frmPConference::cboConference_Click()
{
    if (m_busy)
        return;
    if (m_membershipReady)
        StoreChecks();
    const int index = cboConference->currentIndex();
    LoadChecks(index);
    m_membershipConference = std::max(0, index);
    FillMemberOverview();
}

// Lets the overview show ticks made on the current conference without switching it.
void frmPConference::cmdUpdateMemberList_Click()
{
    StoreChecks();
    FillMemberOverview();
}

void frmPConference::lstConference_Click()
{
    const QListWidgetItem* item = lstConference->currentItem();
    if (item)
        txtConfName->setText(item->text());
}

// A blank or all-space name becomes "No Name". Only m_settings and the list row change here;
// cboConference picks up the new name when the members tab rebuilds it.
void frmPConference::cmdUpdateCName_Click()
{
    const int row = lstConference->currentRow();
    if (row < 0 || row >= kConferenceCount)
        return;
    QString name = txtConfName->text().trimmed().left(kConferenceNameWidth);
    if (name.isEmpty())
        name = QStringLiteral("No Name");
    m_settings.Names[row] = name;
    lstConference->item(row)->setText(name);
}

// ---------------------------------------------------------------------------
// Options

void frmPConference::TabStrip1_Click(int index)
{
    // Tabs are 0 options, 1 names, 2 members, 3 output and 4 standings. Leaving the members tab on
    // 0, 1 or 4 stores ticks first. Tab 2 rebuilds the combo for any ActiveCount or name change,
    // and the store happens inside that rebuild. Tab 4 recomputes with the stored memberships.
    switch (index) {
    case 0: StoreChecks(); break;
    case 1:
        StoreChecks();
        FillConferenceList();
        break;
    case 2:
        FillConferenceCombo();
        FillMemberOverview();
        break;
    case 4:
        StoreChecks();
        WeekChange(cboWeek->currentIndex() + 1);
        break;
    default: break;
    }
}

void frmPConference::cmdHint_Click(const QString& text)
{
    // Hint boxes are titled with the pool name.
    platform::MsgBox(text, platform::OKOnly | platform::Information, m_s.ConferencePoolName, this);
}

// Applied to AppState at once, with no cancel.
void frmPConference::ckUseBoth_Click() { m_s.ConferenceBothPages = ckUseBoth->isChecked(); }
void frmPConference::ckActivate_Click() { m_s.ConferenceActive = ckActivate->isChecked(); }
void frmPConference::opSort_Click(int index) { m_s.ConferenceSort = index; }
// Only the count changes here; the lists follow when tab 1 or 2 is next shown.
void frmPConference::cboActive_Click() { m_settings.ActiveCount = cboActive->currentIndex() + 1; }

// Changes the start week without confirmation. Only cmdRestart_Click updates lblStWeek.
void frmPConference::cboStartWeek_Click()
{
    if (m_busy)
        return;
    m_settings.StartWeek = cboStartWeek->currentIndex();
    Recompute();
}

void frmPConference::cmdRestart_Click()
{
    // One-based week chosen: index 0 is week 1.
    const int n = cboStartWeek->currentIndex() + 1;
    if (n <= 1) {
        m_settings.StartWeek = 0;
        lblStWeek->setText(QStringLiteral("1"));
        platform::MsgBox(QStringLiteral("Conference Pool starts at Week 1. No weeks will be skipped."),
                         platform::OKOnly | platform::Information, QStringLiteral("Conference Pool Re-Started at Week 1"),
                         this);
        return;
    }
    // For example, n = 5 asks to ignore weeks 1 to 4; on Yes, StartWeek becomes 4. On No, nothing
    // changes.
    const QString question = QStringLiteral("Pool Records from Week 1 to Week %1 will be ignored, and only Pool Records "
                                            "starting at week %2 will be counted.\n\nAre you sure you would like to continue?")
                                 .arg(n - 1)
                                 .arg(n);
    if (platform::MsgBox(question, platform::YesNo | platform::Information,
                         QStringLiteral("Start Conference Pool at Week %1").arg(n), this) != platform::Yes)
        return;
    m_settings.StartWeek = n - 1;
    lblStWeek->setText(QString::number(n));
    platform::MsgBox(QStringLiteral("All Pool Records before this week will be ignored in the Pool.\n\n"
                                    "The Conference Pool now starts at week %1.")
                         .arg(n),
                     platform::OKOnly | platform::Information,
                     QStringLiteral("Re-Start Conference Pool at Week %1").arg(n), this);
    Recompute();
}

// The title follows typing, but the pool name itself is committed only on focus-out or close.
void frmPConference::txtName_KeyUp() { setWindowTitle(txtName->text().trimmed()); }

void frmPConference::txtName_LostFocus()
{
    m_s.ConferencePoolName = txtName->text().trimmed();
    setWindowTitle(m_s.ConferencePoolName);
}

void frmPConference::cmdOptions_Click()
{
    // Opens the pool options dialog set in the constructor.
    if (OpenPoolOptions)
        OpenPoolOptions();
    // The pool options write "Activate" of their own: keep their choice.
    m_s.ConferenceActive = ToFlag(platform::GetPrivateProfileString(
        kConferenceSection, QStringLiteral("Activate"), m_s.ConferenceActive ? QStringLiteral("1") : QStringLiteral("0"),
        255, m_s.IniPath));
    // Keeps the checkbox in step with the value just re-read.
    ckActivate->setChecked(m_s.ConferenceActive);
    // Rule labels may be stale after the pool options dialog.
    SetRuleLabels();
}

void frmPConference::cmdHelp_Click() { platform::ShowHelpContext(kHelpContext); }

// ---------------------------------------------------------------------------
// Standings

void frmPConference::Recompute()
{
    // Recompute keeps the grid layout from the last WeekChange and does not redraw; FillGrid runs
    // only from WeekChange.
    m_busy = true;
    const ConferenceRules rules = Rules();
    const int layout = m_st.Layout;
    m_st = RecomputeConferenceStandings(m_s.Schedule, m_s.Players, rules, m_s.CurrentWeek, m_settings.StartWeek,
                                        m_s.ConferenceSort);
    m_st.Layout = layout;
    m_busy = false;
}

void frmPConference::WeekChange(int week)
{
    // Writes the clamped week into the shared AppState, so other users of CurrentWeek see the week
    // chosen here.
    m_s.CurrentWeek = qint16(std::clamp(week, 1, kSeasonWeeks));
    m_busy = true;
    // Unlike Recompute, this passes ActiveCount and takes the layout from the result.
    m_st = RunConferenceWeekChange(m_s.Schedule, m_s.Players, Rules(), m_s.CurrentWeek, m_settings.StartWeek,
                                   m_s.ConferenceSort, m_settings.ActiveCount);
    m_busy = false;
    FillGrid();
}

void frmPConference::cboWeek_Click()
{
    if (m_busy)
        return;
    WeekChange(cboWeek->currentIndex() + 1);
}

// Layouts 1..8 choose headings and columns. Any other layout leaves three empty rows. Column
// widths are the width of a sample text plus 8 pixels.
void frmPConference::FillGrid()
{
    vsConf->setUpdatesEnabled(false);
    vsConf->clear();
    vsConf->clearSpans();
    vsConf->setRowCount(3);
    vsConf->setColumnCount(kGridColumns);
    const int layout = m_st.Layout;
    if (layout < 1 || layout > 8) {
        vsConf->setUpdatesEnabled(true);
        return;
    }
    const QFontMetrics fm(vsConf->font());
    auto width = [&](const char* sample) { return fm.horizontalAdvance(QString::fromLatin1(sample)) + 8; };
    const bool seasonFirst = IsSeasonLayout(layout);
    vsConf->setColumnWidth(0, width("LONG MESSAGE IN CASE WW"));
    vsConf->setColumnWidth(4, width("LO"));
    vsConf->setColumnWidth(3, width("WWWW"));
    vsConf->setColumnWidth(7, width("WWWW"));
    // The W-L-T (or average wins) column of each group.
    const int wltOffset = (layout == 3 || layout == 7) ? 0 : 1;
    for (int group = 0; group < 2; ++group) {
        // Group 0 is the season group when seasonFirst, otherwise group 1 is.
        const bool season = (group == 0) == seasonFirst;
        for (int k = 0; k < 2; ++k) {
            const int col = 1 + group * 4 + k;
            vsConf->setColumnWidth(col, k == wltOffset ? width(season ? "WWWWWWWWWWW" : "WWWWWWWWW") : width("WWWWWWW"));
        }
    }

    const QString week = QString::number(m_s.CurrentWeek);
    QString seasonTitle = QStringLiteral("SEASON"), weekTitle = QStringLiteral("WEEK ") + week;
    // For example, week 5 in an averaging layout gives "WEEK 5 AVG.".
    if (IsAveragingLayout(layout)) {
        seasonTitle = QStringLiteral("SEASON AVG.");
        weekTitle = QStringLiteral("WEEK ") + week + QStringLiteral(" AVG.");
    }
    QStringList labels1, labels2;
    switch (layout) {
    case 1:
    case 5: labels1 = labels2 = {QStringLiteral("Points"), QStringLiteral("W - L - T"), QStringLiteral("TB")}; break;
    case 3:
    case 7: labels1 = labels2 = {QStringLiteral("W - L - T"), QStringLiteral("Win Pct."), QStringLiteral("TB")}; break;
    case 2:
        labels1 = {QStringLiteral("Avg Pts."), QStringLiteral("Avg. Wins"), QStringLiteral("TB")};
        labels2 = {QStringLiteral("Avg. Pts."), QStringLiteral("Avg. Wins"), QStringLiteral("TB")};
        break;
    case 6: labels1 = labels2 = {QStringLiteral("Avg Pts."), QStringLiteral("Avg Wins"), QStringLiteral("TB")}; break;
    default: labels1 = labels2 = {QStringLiteral("Win Pct."), QStringLiteral("W - L - T"), QStringLiteral("TB")}; break;
    }

    // Grows the row count as rows are written. Column 0 is left-aligned and the others centred; an
    // invalid colour keeps the default.
    auto put = [&](int row, int col, const QString& text, const QColor& colour = QColor(), bool bold = false) {
        if (row >= vsConf->rowCount())
            vsConf->setRowCount(row + 1);
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(col == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter));
        if (colour.isValid())
            item->setForeground(colour);
        if (bold) {
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
        }
        vsConf->setItem(row, col, item);
    };
    put(0, 0, QStringLiteral("CONFERENCES"));
    put(0, 1, seasonFirst ? seasonTitle : weekTitle);
    put(0, 5, seasonFirst ? weekTitle : seasonTitle);
    // Each title spans its three value columns, 1-3 and 5-7.
    vsConf->setSpan(0, 1, 1, 3);
    vsConf->setSpan(0, 5, 1, 3);
    for (int k = 0; k < 3; ++k) {
        put(1, 1 + k, labels1[k], Qt::blue, true);
        put(1, 5 + k, labels2[k], Qt::blue, true);
    }

    const bool usingMonday = m_s.UsingMondayTiebreaker;
    // Maps six values to columns 1,2,3,5,6,7, skipping spacer column 4 (k = 3 goes to column 5).
    // Columns up to colouredTo take the colour, and -1 colours none.
    auto putValues = [&](int row, const QStringList& values, const QColor& colour, int colouredTo) {
        for (int k = 0; k < 6; ++k) {
            const int col = k < 3 ? 1 + k : 2 + k;
            put(row, col, values[k], col <= colouredTo ? colour : QColor());
        }
    };
    int row = 2;
    // The summary of active conferences can be hidden, but the detailed section below is always
    // drawn.
    if (!ckHideConfTable->isChecked()) {
        for (const ConferenceRow& c : m_st.Conferences) {
            if (!c.isActive())
                continue;
            put(row, 0, m_settings.Names[c.ConferenceNumber]);
            putValues(row, ConferenceValues(c, layout, usingMonday), QColor(), -1);
            ++row;
        }
    }
    ++row;   // blank
    // For example, layout 1 gives blueTo 5, so columns 1-3 and 5 of a conference row are blue;
    // layout 3 colours only columns 1-3.
    const int blueTo = (layout == 3 || layout == 4 || layout == 7 || layout == 8) ? 3 : 5;
    for (const ConferenceRow& c : m_st.Conferences) {
        if (!c.isActive())
            continue;
        put(row, 0, m_settings.Names[c.ConferenceNumber], Qt::blue);
        putValues(row, ConferenceValues(c, layout, usingMonday), Qt::blue, blueTo);
        ++row;
        // Members follow their conference row, each prefixed "-> ".
        for (const ConferenceMemberRow* m : MembersOfConference(m_st, m_s.Players, c.ConferenceNumber)) {
            put(row, 0, QStringLiteral("-> ") + m_s.Players[m->PlayerIndex].PlayingName.trimmed());
            putValues(row, MemberValues(*m, layout, usingMonday), QColor(), -1);
            ++row;
        }
        ++row;   // blank
    }
    // Trims unused rows left by the trailing blank, but never below the three rows set at the
    // start.
    vsConf->setRowCount(std::max(row, 3));
    vsConf->setUpdatesEnabled(true);
}

// ---------------------------------------------------------------------------
// Output and close

void frmPConference::CollectOutputOptions()
{
    // Copies the output controls into m_settings. Called before building pages and before saving
    // on close.
    m_settings.Display = opwhatdisplay[0]->isChecked()   ? ConferenceDisplay::Old
                         : opwhatdisplay[1]->isChecked() ? ConferenceDisplay::New
                                                         : ConferenceDisplay::Neither;
    m_settings.ShowRules = ckRulesTable->isChecked();
    m_settings.ShowComments = ckIncludeComments->isChecked();
    m_settings.HideConfTable = ckHideConfTable->isChecked();
    m_settings.Comments = txtComments->text().trimmed().left(kConferenceCommentsWidth);
    m_settings.Sort = std::clamp(cboDefaultSort->currentIndex(), 0, 3);
}

// Writes the page files and returns the names written, or an empty list when any write fails. A
// nonzero flag opens the main page afterwards. The new display writes one page; the old display
// writes the chosen sort's page and, when both pages are on, one for the paired sort.
QStringList frmPConference::OutputWeb(int flag)
{
    CollectOutputOptions();
    ConferencePageOptions o;
    o.ShowRules = m_settings.ShowRules;
    o.ShowComments = m_settings.ShowComments;
    o.HideConfTable = m_settings.HideConfTable;
    o.Comments = m_settings.Comments;
    o.BothPages = m_s.ConferenceBothPages;
    const int week = m_s.CurrentWeek;
    // Reports a failed write and returns an empty path, which callers treat as failure.
    auto save = [&](const PageWriter& page, const QString& name) {
        const QString path = WebPagePath(m_s, name);
        const StoreResult r = page.Save(path);
        if (!r.ok)
            platform::MsgBox(CannotWriteText(path, r.error), platform::OKOnly | platform::Exclamation,
                             QStringLiteral("Conference Pool Webpage"), this);
        return r.ok ? path : QString();
    };

    if (m_settings.Display == ConferenceDisplay::New) {
        const QString path = save(BuildConferenceNewPage(m_s, m_settings, m_st, week), kConferenceNewLookPage);
        if (path.isEmpty())
            return {};
        if (flag)
            platform::ShellOpen(path);
        return {kConferenceNewLookPage};
    }

    QStringList written;
    if (m_s.ConferenceBothPages) {
        const int chosen = m_s.ConferenceSort;
        // Pairs sorts 0↔2 and 1↔3, so season totals pair with current-week totals and season
        // averages with current-week averages. Standings are computed for the paired sort, the
        // page is built, then the chosen sort is restored and recomputed before checking the
        // write, so m_st always ends on the chosen sort.
        const int other = chosen >= 0 && chosen <= 3 ? (chosen + 2) % 4 : 0;
        m_s.ConferenceSort = other;
        WeekChange(week);
        const QString path =
            save(BuildConferenceOldPage(m_s, m_settings, o, m_st, other, week), ConferenceOldPageName(other));
        m_s.ConferenceSort = chosen;
        WeekChange(week);
        if (path.isEmpty())
            return {};
        written << ConferenceOldPageName(other);
    }
    // Main page, for the chosen sort.
    const QString name = ConferenceOldPageName(m_s.ConferenceSort);
    const QString path = save(BuildConferenceOldPage(m_s, m_settings, o, m_st, m_s.ConferenceSort, week), name);
    if (path.isEmpty())
        return {};
    written << name;
    if (flag)
        platform::ShellOpen(path);
    return written;
}

// Continues only when the output chooser leaves OutputChoice at 3. With view-after-creating on,
// the page opens and no message is shown.
void frmPConference::cmdPrint_Click()
{
    ShowOutputChooser(m_s, this);
    if (m_s.OutputChoice != 3)
        return;
    if (m_s.ViewOutputAfterCreating) {
        OutputWeb(1);
        return;
    }
    const QStringList written = OutputWeb(0);
    const QString title = QStringLiteral("Conference Pool Webpage");
    if (written.isEmpty())
        return;
    // Two names are returned only when both the paired and the main old-display pages were
    // written.
    if (written.size() == 2) {
        platform::MsgBox(QStringLiteral("A Current Week Webpage named WCONPOOL.HTM and Season Webpage named "
                                        "SCONPOOL.HTM were created and placed in the Webpages directory."),
                         platform::OKOnly | platform::Information, title, this);
    } else if (written.first() == kConferenceNewLookPage) {
        ReportPageCreated(kConferenceNewLookPage, title, this);
    } else {
        ReportPageCreated(written.first().toUpper(), title, this);
    }
}

// m_unloaded makes repeated closes save only once. Order: commit a focused pool name, collect
// output options, queue and report the settings writes, then store the shown ticks and save the
// players.
void frmPConference::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (txtName->hasFocus())
        txtName_LostFocus();
    CollectOutputOptions();
    SettingsWrites writes(m_s.IniPath);
    WriteConferenceSettings(writes, m_settings, m_s.ConferencePoolName, m_s.ConferenceActive, m_s.ConferenceBothPages);
    // After close, the working sort returns to the saved default.
    m_s.ConferenceSort = m_settings.Sort;
    writes.report();
    StoreChecks();
    const StoreResult saved = SavePlayers(m_s);
    if (!saved.ok)
        platform::MsgBox(saved.error, platform::OKOnly | platform::Exclamation, m_s.ConferencePoolName, this);
}

// Every close path in QDialog goes through done(), whether OK, the title-bar close or Escape, so
// Unload saves on each.
void frmPConference::done(int result)
{
    Unload();
    CentredDialog::done(result);
}
