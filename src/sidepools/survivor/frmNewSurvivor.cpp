/*
 * Runs the setup window of one survivor pool, built as five tabs (options, membership, web page
 * design, picks, standings), with every control filled once from the shared AppState by load() at
 * the end of the constructor. The option controls write straight into the pool's options through
 * m_inst.Options(m_s) as the user acts, so nothing is copied back on close. The Picks tab keeps
 * one member shown at a time: m_shownMember names the player whose picks the week lists show, and
 * StoreSurvivorPicks writes those lists back into that player's picks before another member is
 * shown. The flags m_loading and m_picksShown silence the list handlers while lists are being
 * filled. Every way of closing goes through done(), which runs Unload() once to save the settings
 * and players.
 */
#include "sidepools/survivor/frmNewSurvivor.h"

#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "pool/PoolWidgets.h"
#include "sidepools/common/MembershipLists.h"
#include "sidepools/survivor/SurvivorEngine.h"
#include "sidepools/survivor/SurvivorInstance.h"
#include "sidepools/survivor/SurvivorPage.h"
#include "sidepools/survivor/SurvivorPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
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

// Puts a blank line between paragraphs of a message box: two CR LF pairs.
const QString kTwoBreaks = QStringLiteral("\r\n\r\n");
// Cell colours of the standings grid: a pick that won, a pick that lost, and the pick that ended
// the member's pool, which also gets white text.
const QColor kWonColour(0, 255, 204);
const QColor kLostColour(255, 153, 153);
const QColor kEndingColour(1, 1, 1);
// Topic opened by the Help button.
constexpr auto kHelpContext = platform::HelpTopic::SurvivorPool;
// Index of the Picks tab: the constructor adds it fourth, counting from 0.
constexpr int kPicksTab = 3;

// Makes a check box with an object name; the parent widget owns it and deletes it with itself.
QCheckBox* tick(QWidget* parent, const QString& name, const QString& caption)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    return c;
}

// Styles a legend label; setAutoFillBackground is needed or the Window colour of the palette is
// not painted behind the text.
void paint(QLabel* l, const QColor& background, const QColor& text)
{
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    l->setPalette(pal);
    l->setAlignment(Qt::AlignCenter);
}

} // namespace

// Builds the tabs in this order, so tab indices 0 to 4 follow it. m_inst, made from the pool,
// supplies the names, keys and accessors that make one class serve both pools.
frmNewSurvivor::frmNewSurvivor(SurvivorPool pool, AppState& s, QWidget* parent)
    : CentredDialog(parent), m_pool(pool), m_inst(Survivor(pool)), m_s(s)
{
    setObjectName(m_inst.setupWindowName);

    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    const QString word = pool == SurvivorPool::One ? QStringLiteral("Survivor Pool") : QStringLiteral("Survivor II Pool");
    TabStrip1->addTab(buildOptionsTab(), word + QStringLiteral(" Options"));
    TabStrip1->addTab(buildMembershipTab(), word + QStringLiteral(" Membership"));
    TabStrip1->addTab(buildDesignTab(), QStringLiteral("Web Page Design"));
    TabStrip1->addTab(buildPicksTab(), QStringLiteral("Picks"));
    TabStrip1->addTab(buildStandingsTab(), QStringLiteral("Standings"));

    lblStartWeek = new QLabel(this);
    lblStartWeek->setObjectName(QStringLiteral("lblStartWeek"));
    cmdOK = NamedButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdHelp = NamedButton(this, QStringLiteral("cmdHelp"), QStringLiteral("&Help"));
    connect(cmdOK, &QPushButton::clicked, this, &frmNewSurvivor::cmdOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmNewSurvivor::cmdHelp_Click);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Survivor Pool Starts At Week:"), this));
    bottom->addWidget(lblStartWeek);
    bottom->addStretch();
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdHelp);
    auto* main = new QVBoxLayout(this);
    main->addWidget(TabStrip1, 1);
    main->addLayout(bottom);
    SetDesignSizeTwips(this, 11000, 8000);

    // Must come last: load() sets every control built above.
    load();
}

// Appends the pool's key suffix to a control name, so the same control gets a different object
// name in each pool's window.
QString frmNewSurvivor::name(const char* control) const { return QLatin1String(control) + m_inst.keySuffix; }

QWidget* frmNewSurvivor::buildOptionsTab()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;

    txtName = new QLineEdit(page);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setMaxLength(39);
    RefuseCharactersOutsideCodePage(txtName);
    grid->addWidget(new QLabel(QStringLiteral("Name of Pool"), page), row, 0);
    grid->addWidget(txtName, row++, 1, 1, 2);
    // The trimmed text is stored when editing ends. Pool Two also stores the untrimmed text on
    // every keystroke, and the trimmed form replaces it when editing finishes.
    connect(txtName, &QLineEdit::editingFinished, this,
            [this] { m_inst.Options(m_s).PoolName = txtName->text().trimmed(); });
    if (m_pool == SurvivorPool::Two)
        connect(txtName, &QLineEdit::textEdited, this, [this](const QString& t) { m_inst.Options(m_s).PoolName = t; });

    txtprize = new QLineEdit(page);
    txtprize->setObjectName(QStringLiteral("txtprize"));
    RefuseCharactersOutsideCodePage(txtprize);
    grid->addWidget(new QLabel(QStringLiteral("Prize"), page), row, 0);
    grid->addWidget(txtprize, row++, 1);
    // Each keystroke stores the prize as SurvivorPrizeFromBox makes it from the box text for this
    // pool.
    connect(txtprize, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_inst.Options(m_s).Prize = SurvivorPrizeFromBox(m_pool, t); });

    cboGames = new QComboBox(page);
    cboGames->setObjectName(name("cboGames"));
    // Item i-1 reads i, so an index maps to a loss count by adding 1: choosing "2" (index 1)
    // stores Losses = 2.
    for (int i = 1; i <= kMaxSurvivorLosses; ++i)
        cboGames->addItem(QString::number(i));
    auto* losses = new QHBoxLayout;
    losses->addWidget(new QLabel(QStringLiteral("Player is Eliminated After Losing"), page));
    losses->addWidget(cboGames);
    losses->addWidget(new QLabel(QStringLiteral("Game(s)"), page));
    losses->addStretch();
    grid->addLayout(losses, row++, 0, 1, 3);
    // activated fires only when the user chooses, so setCurrentIndex in load() does not write
    // back.
    connect(cboGames, &QComboBox::activated, this,
            [this](int index) { m_inst.Options(m_s).Losses = qint16(index + 1); });

    ckActivate = tick(page, name("ckActivate"), QStringLiteral("Include Survivor Pool On Internet Picksheets and Webpages"));
    ckPopup = tick(page, name("ckPopup"), QStringLiteral("Include Survivor Picks Popup Window On Internet Picksheets"));
    cmdHint = NamedButton(page, QStringLiteral("cmdHint"), QStringLiteral("Hint"));
    grid->addWidget(ckActivate, row++, 0, 1, 3);
    grid->addWidget(ckPopup, row, 0, 1, 2);
    grid->addWidget(cmdHint, row++, 2);
    // clicked, unlike toggled, does not fire for setChecked in load(), so loading never writes
    // options. The popup box is shown only while the pool is active.
    connect(ckActivate, &QCheckBox::clicked, this, [this](bool on) {
        m_inst.Options(m_s).Active = on;
        ckPopup->setVisible(on);
    });
    connect(ckPopup, &QCheckBox::clicked, this, [this](bool on) { m_inst.Options(m_s).UsePopup = on ? 1 : 0; });
    connect(cmdHint, &QPushButton::clicked, this, &frmNewSurvivor::cmdHint_Click);

    // Adds one full-width check box and binds it to one byte flag of the options; each captureless
    // lambda below converts to the function pointer that picks the flag, and a click stores 1 or 0
    // there.
    const auto option = [&](QCheckBox*& box, const char* control, const char* caption, quint8& (*field)(SurvivorOptionsRef)) {
        box = tick(page, name(control), QLatin1String(caption));
        grid->addWidget(box, row++, 0, 1, 3);
        connect(box, &QCheckBox::clicked, this, [this, field](bool on) { field(m_inst.Options(m_s)) = on ? 1 : 0; });
    };
    option(ckDuplicate, "ckDuplicate", "Duplicate Picks Count As a Loss",
           [](SurvivorOptionsRef o) -> quint8& { return o.NoDups; });
    option(ckLoser, "ckLoser", "Pool is run as a LOSER Pool", [](SurvivorOptionsRef o) -> quint8& { return o.LoserPool; });
    option(ckTieGames, "ckTieGames", "NFL Tie Games Count As a Loss",
           [](SurvivorOptionsRef o) -> quint8& { return o.TieGames; });
    option(ckLine, "ckLine", "Survivor Picks Are vs. The Point Spread",
           [](SurvivorOptionsRef o) -> quint8& { return o.UseLines; });
    option(ckMissedGames, "ckMissedGames", "Missed Weeks Count As a Loss",
           [](SurvivorOptionsRef o) -> quint8& { return o.MissedWeeks; });

    // The week list next to the restart button is filled in load(); cmdRestart_Click reads its
    // index as the zero-based start week.
    cmdErase = NamedButton(page, name("cmdErase"), QStringLiteral("Erase All Member's Survivor Picks ( Keep Current Players )"));
    cmdNew = NamedButton(page, name("cmdNew"), QStringLiteral("Start A New Survivor Pool with New Players"));
    cmdRestart = NamedButton(page, name("cmdRestart"), QStringLiteral("Click to Re-Start Pool Beginning At Week:"));
    cboWeek = new QComboBox(page);
    cboWeek->setObjectName(name("cboWeek"));
    grid->addWidget(cmdErase, row++, 0, 1, 3);
    grid->addWidget(cmdNew, row++, 0, 1, 3);
    grid->addWidget(cmdRestart, row, 0, 1, 2);
    grid->addWidget(cboWeek, row++, 2);
    // A stretching empty row below keeps the controls at the top of the tab.
    grid->setRowStretch(row, 1);
    connect(cmdErase, &QPushButton::clicked, this, &frmNewSurvivor::cmdErase_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmNewSurvivor::cmdNew_Click);
    connect(cmdRestart, &QPushButton::clicked, this, &frmNewSurvivor::cmdRestart_Click);
    return page;
}

QWidget* frmNewSurvivor::buildMembershipTab()
{
    auto* page = new QWidget;
    // The membership lists edit each player's membership byte of this pool through the accessor;
    // every change recounts the members.
    membership = new MembershipLists(
        m_s.Players, [this](PlayerRecord& p) -> quint8& { return m_inst.Member(p); }, page);
    membership->general->setObjectName(name("lstGeneralPool"));
    membership->members->setObjectName(name("lstSurvivorPool"));
    connect(membership, &MembershipLists::membershipChanged, this, &frmNewSurvivor::membershipChanged);
    LayOutMembershipLists(membership, page,
                          m_pool == SurvivorPool::One ? QStringLiteral("Survivor Pool") : QStringLiteral("Survivor Pool II"));
    return page;
}

QWidget* frmNewSurvivor::buildDesignTab()
{
    auto* page = new QWidget;
    auto* music = new QGroupBox(QStringLiteral("Background Theme Music"), page);
    auto* musicRows = new QVBoxLayout(music);
    // The index of the chosen button is stored as Music; load() checks one of them only for pool
    // One and only when the stored value is below 3.
    const char* const musicCaptions[3] = {"No Sounds", "Vampire Theme ( 11KB in Size )", "Survivor Theme ( 55KB in Size )"};
    for (int i = 0; i < 3; ++i) {
        opMidi[i] = new QRadioButton(QLatin1String(musicCaptions[i]), music);
        opMidi[i]->setObjectName(QStringLiteral("opMidi(%1)").arg(i));
        musicRows->addWidget(opMidi[i]);
        connect(opMidi[i], &QRadioButton::clicked, this, [this, i] { m_inst.Options(m_s).Music = quint8(i); });
    }
    auto* background = new QGroupBox(QStringLiteral("Background"), page);
    auto* backgroundRows = new QVBoxLayout(background);
    const char* const backgroundCaptions[2] = {"Black Pattern", "Skull Graveyard"};
    for (int i = 0; i < 2; ++i) {
        opBackground[i] = new QRadioButton(QLatin1String(backgroundCaptions[i]), background);
        // Object names read as the suffixed name plus "(i)", for example "opBackground" plus
        // suffix plus "(1)".
        opBackground[i]->setObjectName(name("opBackground") + QStringLiteral("(%1)").arg(i));
        backgroundRows->addWidget(opBackground[i]);
        connect(opBackground[i], &QRadioButton::clicked, this,
                [this, i] { m_inst.Options(m_s).Background = quint8(i); });
    }
    cmdWebPage = NamedButton(page, name("cmdWebPage"), QStringLiteral("&View Page in Browser"));
    connect(cmdWebPage, &QPushButton::clicked, this, &frmNewSurvivor::cmdWebPage_Click);
    auto* rows = new QVBoxLayout(page);
    rows->addWidget(music);
    rows->addWidget(background);
    rows->addWidget(cmdWebPage, 0, Qt::AlignHCenter);
    rows->addStretch();
    return page;
}

QWidget* frmNewSurvivor::buildPicksTab()
{
    auto* page = new QWidget;
    lstPlayer = new QListWidget(page);
    lstPlayer->setObjectName(name("lstPlayer"));
    // A fixed-width font lines up the names that FixedText pads to kPlayingNameWidth.
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    lstPlayer->setFont(fixed);
    // By the time this fires the row has changed, but m_shownMember still names the previous
    // member, which is how lstPlayer_Click stores that member's picks before showing the new one.
    connect(lstPlayer, &QListWidget::currentRowChanged, this, [this] { lstPlayer_Click(); });
    cmdErasePlayer = NamedButton(page, name("cmdErasePlayer"), QStringLiteral("Erase Player Picks"));
    connect(cmdErasePlayer, &QPushButton::clicked, this, &frmNewSurvivor::cmdErasePlayer_Click);

    auto* weeks = new QGridLayout;
    weeks->addWidget(new QLabel(QStringLiteral("Week"), page), 0, 0);
    weeks->addWidget(new QLabel(QStringLiteral("Selection"), page), 0, 1);
    weeks->addWidget(new QLabel(QStringLiteral("Week"), page), 0, 2);
    weeks->addWidget(new QLabel(QStringLiteral("Selection"), page), 0, 3);
    // The first 11 lists go in columns 0 and 1, the rest in columns 2 and 3; for k = 13 that is
    // column 2, row 3, labelled "14".
    for (int k = 0; k < kWeekLists; ++k) {
        Combo1[k] = new QComboBox(page);
        Combo1[k]->setObjectName(QStringLiteral("Combo1(%1)").arg(k));
        const int column = k < 11 ? 0 : 2;
        const int row = 1 + (k < 11 ? k : k - 11);
        weeks->addWidget(new QLabel(QString::number(k + 1), page), row, column);
        weeks->addWidget(Combo1[k], row, column + 1);
        // currentIndexChanged also fires when code sets or clears a list, so Combo1_Click checks
        // m_loading and m_picksShown first.
        connect(Combo1[k], &QComboBox::currentIndexChanged, this, [this, k] { Combo1_Click(k); });
    }
    // Rows 1 to 11 hold the lists, so this stretch sits below the last one.
    weeks->setRowStretch(12, 1);

    auto* verify = new QGroupBox(QStringLiteral("Verify Pool Picks"), page);
    cmdVerify = NamedButton(verify, name("cmdVerify"), QStringLiteral("Duplicate Picks"));
    cmdMissing = NamedButton(verify, name("cmdMissing"), QStringLiteral("Check For Missing Picks"));
    cboMissing = new QComboBox(verify);
    cboMissing->setObjectName(name("cboMissing"));
    auto* verifyRows = new QGridLayout(verify);
    verifyRows->addWidget(cmdVerify, 0, 0, 1, 2);
    verifyRows->addWidget(cmdMissing, 1, 0);
    verifyRows->addWidget(new QLabel(QStringLiteral("Week"), verify), 1, 1);
    verifyRows->addWidget(cboMissing, 1, 2);
    connect(cmdVerify, &QPushButton::clicked, this, &frmNewSurvivor::cmdVerify_Click);
    connect(cmdMissing, &QPushButton::clicked, this, &frmNewSurvivor::cmdMissing_Click);

    auto* left = new QVBoxLayout;
    left->addWidget(lstPlayer, 1);
    left->addWidget(cmdErasePlayer);
    left->addWidget(verify);
    auto* row = new QHBoxLayout(page);
    row->addLayout(left);
    row->addLayout(weeks, 1);
    return page;
}

QWidget* frmNewSurvivor::buildStandingsTab()
{
    auto* page = new QWidget;
    // Headers are hidden and editing is off; row 0 and column 0 act as headers, written by
    // SetUpSurvivorGrid.
    grdstandings = new QTableWidget(page);
    grdstandings->setObjectName(QStringLiteral("grdstandings"));
    grdstandings->horizontalHeader()->hide();
    grdstandings->verticalHeader()->hide();
    grdstandings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lblPlayers = new QLabel(page);
    lblPlayers->setObjectName(QStringLiteral("lblPlayers"));
    lblRemaining = new QLabel(page);
    lblRemaining->setObjectName(QStringLiteral("lblRemaining"));
    auto* won = new QLabel(QStringLiteral("Won"), page);
    auto* lost = new QLabel(QStringLiteral("Lost"), page);
    auto* ending = new QLabel(QStringLiteral("Pool Ending Loss"), page);
    // The legend labels match the grid's cell colours; the ending label uses black where the cells
    // use kEndingColour.
    paint(won, kWonColour, Qt::black);
    paint(lost, kLostColour, Qt::black);
    paint(ending, Qt::black, Qt::white);
    cmdPrint = NamedButton(page, name("cmdPrint"), QStringLiteral("Output"));
    connect(cmdPrint, &QPushButton::clicked, this, &frmNewSurvivor::cmdPrint_Click);

    auto* side = new QGridLayout;
    side->addWidget(new QLabel(m_pool == SurvivorPool::One ? QStringLiteral("Survivor Players")
                                                           : QStringLiteral("Survivor II Players"),
                               page),
                    0, 0);
    side->addWidget(lblPlayers, 0, 1);
    side->addWidget(new QLabel(QStringLiteral("Survivors Remaining"), page), 1, 0);
    side->addWidget(lblRemaining, 1, 1);
    side->addWidget(won, 2, 0, 1, 2);
    side->addWidget(lost, 3, 0, 1, 2);
    side->addWidget(ending, 4, 0, 1, 2);
    side->addWidget(cmdPrint, 5, 0, 1, 2);
    side->setRowStretch(6, 1);
    auto* row = new QHBoxLayout(page);
    row->addWidget(grdstandings, 1);
    row->addLayout(side);
    return page;
}

// Fills the controls from the state in numbered steps; setChecked and setCurrentIndex here raise
// none of the handlers that write options back.
void frmNewSurvivor::load()
{
    // A view of this pool's options; step 6 writes the prize through it.
    SurvivorOptionsRef o = m_inst.Options(m_s);
    // 1. Centre, start week, music and background.
    CenterForm(this);
    showStartWeek();
    // A Music value of 3 or more, or pool Two, leaves every music button unchecked; a Background
    // value other than 1 shows the first button.
    if (m_pool == SurvivorPool::One && o.Music < 3)
        opMidi[o.Music]->setChecked(true);
    opBackground[o.Background == 1 ? 1 : 0]->setChecked(true);
    // 2. Memberships.
    membership->Fill(m_s.PlayerCount);
    // 3. Options.
    txtName->setText(o.PoolName);
    ckDuplicate->setChecked(o.NoDups != 0);
    ckLoser->setChecked(o.LoserPool != 0);
    ckActivate->setChecked(o.Active);
    // The stored count is clamped to the list's range before becoming an index: Losses 0 becomes 1
    // and shows index 0.
    cboGames->setCurrentIndex(std::clamp<int>(o.Losses, 1, kMaxSurvivorLosses) - 1);
    ckLine->setChecked(o.UseLines != 0);
    ckPopup->setChecked(o.UsePopup != 0);
    ckPopup->setVisible(o.Active);
    ckMissedGames->setChecked(o.MissedWeeks != 0);
    ckTieGames->setChecked(o.TieGames != 0);
    // Item w-1 reads w, so the zero-based StartWeek is also the index of its week, limited to the
    // last week slot.
    for (int w = 1; w <= kSeasonWeeks; ++w)
        cboWeek->addItem(QString::number(w));
    cboWeek->setCurrentIndex(std::min<int>(o.StartWeek, kSurvivorLastWeekSlot));
    TabStrip1->setCurrentIndex(0);
    // 4. The missing-picks weeks, the week lists and their positions.
    m_loading = true;
    // One item per week slot from the start week on, text one-based and data zero-based: with
    // StartWeek 3 the first item reads "4" and holds 3.
    for (int w = std::min<int>(o.StartWeek, kSurvivorLastWeekSlot); w <= kSurvivorLastWeekSlot; ++w)
        cboMissing->addItem(QString::number(w + 1), w);
    cboMissing->setCurrentIndex(0);
    fillWeekLists();
    // 5. The members of the Picks tab, the first shown.
    for (int i = 0; i < std::min<int>(m_s.PlayerCount, m_s.Players.size()); ++i) {
        if (m_inst.Member(m_s.Players[i]) == 0)
            continue;
        auto* item = new QListWidgetItem(FixedText(m_s.Players[i].PlayingName, kPlayingNameWidth));
        item->setData(Qt::UserRole, i);
        lstPlayer->addItem(item);
    }
    if (lstPlayer->count() > 0) {
        // lstPlayer_Click returns while m_loading is set, so the first member's picks are shown by
        // the direct call below.
        lstPlayer->setCurrentRow(0);
        ShowSurvivorPicks();
    }
    m_loading = false;
    // 6. Caption, prize, legend.
    setWindowTitle(o.PoolName);
    // The prize is read from the settings file into the options before the box shows it.
    o.Prize = m_inst.ReadPrize(m_s.IniPath);
    txtprize->setText(o.Prize);
    // 7. Standings.
    const StoreResult list = ComputeSurvivorStandings(m_s, m_pool);
    lblPlayers->setText(QString::number(m_inst.Entries(m_s).size()));
    SetUpSurvivorGrid();
    FillSurvivorGrid();
    lblRemaining->setText(QString::number(m_inst.Remaining(m_s)));
    if (!list.ok)
        platform::MsgBox(list.error, platform::OKOnly | platform::Exclamation, QString(), this);
}

void frmNewSurvivor::fillWeekLists()
{
    // Team numbers 0 to 32, sorted by location name ignoring case; the stable sort keeps equal
    // names in number order.
    QVector<int> teams;
    for (int t = 0; t <= 32; ++t)
        teams << t;
    std::stable_sort(teams.begin(), teams.end(), [this](int a, int b) {
        return QString::compare(m_s.TeamLocations[a], m_s.TeamLocations[b], Qt::CaseInsensitive) < 0;
    });
    // Cleared during the refill so Combo1_Click ignores the index changes, then put back as it
    // was.
    const bool shown = m_picksShown;
    m_picksShown = false;
    for (QComboBox* list : Combo1) {
        list->clear();
        for (int t : teams)
            list->addItem(m_s.TeamLocations[t], t);
        // Every list starts on the first team in sorted order, not on a team number.
        list->setCurrentIndex(0);
    }
    // Maps a team number to its list position for ShowSurvivorPicks: if team 5 sorts first,
    // m_teamPositions[5] is 0.
    for (int pos = 0; pos < teams.size(); ++pos)
        m_teamPositions[teams[pos]] = pos;
    m_picksShown = shown;
}

// Clears the member list and week lists with both guards set, so neither click handler runs.
void frmNewSurvivor::emptyPicksTab()
{
    const bool loading = m_loading;
    m_loading = true;
    lstPlayer->clear();
    m_picksShown = false;
    for (QComboBox* list : Combo1)
        list->clear();
    m_picksShown = true;
    // With no member shown, StoreSurvivorPicks returns at once; the emptied lists also have index
    // -1, which both StoreSurvivorPicks and Combo1_Click skip.
    m_shownMember = -1;
    m_loading = loading;
}

void frmNewSurvivor::showStartWeek()
{
    // StartWeek is zero-based, so 0 shows as week 1.
    lblStartWeek->setText(QString::number(m_inst.Options(m_s).StartWeek + 1));
}

// Counts the members in the window's lists rather than in the state.
int frmNewSurvivor::WindowMemberCount() const { return membership->MemberCount(); }

// Makes the current row's player the shown member and sets each week list to that player's pick;
// m_picksShown is false meanwhile so no duplicate warning appears.
void frmNewSurvivor::ShowSurvivorPicks()
{
    QListWidgetItem* item = lstPlayer->currentItem();
    if (!item)
        return;
    m_shownMember = item->data(Qt::UserRole).toInt();
    if (m_shownMember < 0 || m_shownMember >= m_s.Players.size())
        return;
    const WeekBytes& picks = m_inst.Picks(m_s.Players[m_shownMember]);
    m_picksShown = false;
    for (int k = 0; k < kWeekLists; ++k)
        Combo1[k]->setCurrentIndex(picks[k] <= 32 ? m_teamPositions[picks[k]] : 0);
    m_picksShown = true;
}

// Writes the team number of each week list's current item into the shown member's first kWeekLists
// pick slots; a list with no current item leaves its slot as it was.
void frmNewSurvivor::StoreSurvivorPicks()
{
    if (m_shownMember < 0 || m_shownMember >= m_s.Players.size())
        return;
    WeekBytes& picks = m_inst.Picks(m_s.Players[m_shownMember]);
    for (int k = 0; k < kWeekLists; ++k)
        if (Combo1[k]->currentIndex() >= 0)
            picks[k] = quint8(Combo1[k]->currentData().toInt());
}

// Saves all players, shows any error, and tells the caller whether it worked.
bool frmNewSurvivor::savePlayers()
{
    const StoreResult r = SavePlayers(m_s);
    if (!r.ok)
        platform::MsgBox(r.error, platform::OKOnly | platform::Exclamation, QString(), this);
    return r.ok;
}

// The order matters: the previous member's lists are stored before the new member is shown, or the
// new picks would overwrite the lists unsaved. Only pool One saves the players file on each change
// of member.
void frmNewSurvivor::lstPlayer_Click()
{
    if (m_loading)
        return;
    StoreSurvivorPicks();
    if (m_pool == SurvivorPool::One)
        savePlayers();
    ShowSurvivorPicks();
}

// Warns when the chosen team's text matches a list of an earlier week; the choice itself stays.
// Only earlier weeks are checked: picking in week 5 a team used in week 3 warns, picking it in
// week 3 when week 5 holds it does not. An item with team number 0 is not checked.
void frmNewSurvivor::Combo1_Click(int week)
{
    if (m_loading || !m_picksShown)
        return;
    QComboBox* chosen = Combo1[week];
    if (chosen->currentIndex() < 0 || chosen->currentData().toInt() == 0)
        return;
    for (int k = 0; k < week; ++k) {
        if (Combo1[k]->currentText() == chosen->currentText()) {
            platform::MsgBox(QStringLiteral("This team has already been used !"), platform::OKOnly | platform::Critical,
                             QStringLiteral("Invalid Team"), this);
            return;
        }
    }
}

// Each membership change recounts the members in the state.
void frmNewSurvivor::membershipChanged() { RecountMembers(m_s); }

void frmNewSurvivor::cmdHint_Click()
{
    // The hint names the pool's popup page, taken from the pool instance.
    const QString page = m_inst.popupPage;
    platform::MsgBox(QStringLiteral("If you choose this option, a Popup Window button will appear on your Internet "
                                    "Picksheet. You will need to upload %1 to your server for the Popup Window to "
                                    "work. %1 is created when you create the Internet Picksheet.")
                             .arg(page) +
                         kTwoBreaks + QStringLiteral("The name of the background graphic is BLUEMAZE.JPG"),
                     platform::OKOnly | platform::Information,
                     QStringLiteral("Showing the Popup Window on Internet Picksheets"), this);
}

void frmNewSurvivor::cmdHelp_Click()
{
    // Enters the program folder before opening help.
    platform::EnterProgramFolder();
    platform::ShowHelpContext(kHelpContext);
}

// After two confirmations, zeroes the first kWeekLists pick slots of every player up to
// PlayerCount, members or not, then saves the players and refills the week lists.
void frmNewSurvivor::cmdErase_Click()
{
    const bool one = m_pool == SurvivorPool::One;
    const QString first = one ? QStringLiteral("Restart Survivor Pool With Current Pool Members")
                              : QStringLiteral("Restart Survivor II Pool With Current Pool Members");
    const QString second = one ? first : QStringLiteral("Restart Survivor Pool II With Current Pool Members");
    const QString picks = one ? QStringLiteral("survivor") : QStringLiteral("survivor II");
    if (platform::MsgBox(QStringLiteral("This option will erase every player's %1 picks for the entire season.").arg(picks) +
                             kTwoBreaks + QStringLiteral("Are you sure you would like to continue ?"),
                         platform::YesNo | platform::Information, first, this) != platform::Yes)
        return;
    if (platform::MsgBox(QStringLiteral("One last chance to cancel. Are you sure you want to erase everyone's Survivor Picks?"),
                         platform::YesNo | platform::Information, second, this) != platform::Yes)
        return;
    for (int i = 0; i < std::min<int>(m_s.PlayerCount, m_s.Players.size()); ++i) {
        WeekBytes& p = m_inst.Picks(m_s.Players[i]);
        std::fill(p.begin(), p.begin() + kWeekLists, 0);
    }
    platform::MsgBox(QStringLiteral("All player's survivor picks from week 1 to week 21 have been erased."),
                     platform::OKOnly | platform::Information, second, this);
    savePlayers();
    // The week lists show no pick now, and what is chosen in them from here on
    // is stored as usual.
    fillWeekLists();
}

// After two confirmations, clears every player's membership byte and all of their picks, empties
// the membership lists and the Picks tab, sets the start week to week 1 and recounts; only pool
// One saves the players file here.
void frmNewSurvivor::cmdNew_Click()
{
    const bool one = m_pool == SurvivorPool::One;
    const QString pool = one ? QStringLiteral("Survivor Pool") : QStringLiteral("Survivor II Pool");
    const QString title = QStringLiteral("Create New ") + pool;
    if (platform::MsgBox(QStringLiteral("This option will erase every player from the %1 along with their %2 picks.")
                                 .arg(pool, one ? QStringLiteral("survivor") : QStringLiteral("survivor II")) +
                             kTwoBreaks +
                             QStringLiteral("You should only use this option if you want to start a new %1 with a new "
                                            "group of players.")
                                 .arg(pool) +
                             kTwoBreaks + QStringLiteral("Are you sure you would like to continue?"),
                         platform::YesNo | platform::Information, title, this) != platform::Yes)
        return;
    if (platform::MsgBox(QStringLiteral("One last chance to cancel. Are you sure you want to start a new %1?").arg(pool),
                         platform::YesNo | platform::Information, title, this) != platform::Yes)
        return;
    for (int i = 0; i < std::min<int>(m_s.PlayerCount, m_s.Players.size()); ++i) {
        m_inst.Member(m_s.Players[i]) = 0;
        m_inst.Picks(m_s.Players[i]).fill(0);
    }
    platform::MsgBox(one ? QStringLiteral("A new Survivior Pool can now be created.")
                         : QStringLiteral("A new Survivior II Pool can now be created."),
                     platform::OKOnly | platform::Information, title, this);
    membership->ClearMembers();
    m_inst.Options(m_s).StartWeek = 0;
    showStartWeek();
    // Nobody is a member any more: the Picks tab shows no one, so nothing
    // stale can be stored back.
    emptyPicksTab();
    RecountMembers(m_s);
    if (one)
        savePlayers();
}

// The week list index is the zero-based start week: index 4 shows "5", ignores picks of weeks 1 to
// 4 and stores StartWeek 4. Index 0 resets to week 1 without asking.
void frmNewSurvivor::cmdRestart_Click()
{
    const bool one = m_pool == SurvivorPool::One;
    const int k = cboWeek->currentIndex();
    if (k < 0)
        return;
    if (k == 0) {
        m_inst.Options(m_s).StartWeek = 0;
        showStartWeek();
        platform::MsgBox(one ? QStringLiteral("Survivor Pool is restarted at Week 1. No weeks will be skipped.")
                             : QStringLiteral("Survivor Pool II is restarted at Week 1. No weeks will be skipped."),
                         platform::OKOnly | platform::Information,
                         one ? QStringLiteral("Survivor Pool Re-Started at Week 1")
                             : QStringLiteral("Survivor Pool II Re-Started at Week 1"),
                         this);
        return;
    }
    const QString title = (one ? QStringLiteral("Re-Start Survivor Pool at Week ")
                               : QStringLiteral("Re-Start Survivor II Pool at Week ")) +
                          QString::number(k + 1);
    const QString prompt =
        QStringLiteral("You only need to use this if option \"Missed Weeks Count As a Loss\" is checked and you are "
                       "starting the pool after the season has begun.") +
        kTwoBreaks +
        QStringLiteral("All picks from Week 1 to Week %1 will be ignored, and only missing picks starting at week %2 "
                       "will count as a loss.")
            .arg(k)
            .arg(k + 1) +
        kTwoBreaks + QStringLiteral("Are you sure you would like to continue?");
    if (platform::MsgBox(prompt, platform::YesNo | platform::Information, title, this) != platform::Yes)
        return;
    m_inst.Options(m_s).StartWeek = quint8(k);
    showStartWeek();
    platform::MsgBox((one ? QStringLiteral("The Survivior Pool now starts at week ")
                          : QStringLiteral("The Survivior II Pool now starts at week ")) +
                         QString::number(k + 1) + QStringLiteral(".") + kTwoBreaks +
                         QStringLiteral("All Picks before this week will be ignored in the Pool."),
                     platform::OKOnly | platform::Information,
                     one ? title : QStringLiteral("Re-Start Survivor Pool II at Week ") + QString::number(k + 1), this);
}

// Needs at least one member in the window's lists; the page is published, then opened from the
// program folder with the system's default handler.
void frmNewSurvivor::cmdWebPage_Click()
{
    if (WindowMemberCount() == 0) {
        platform::MsgBox(QStringLiteral("You need at least one player in the %1 Pool to create a Webpage")
                             .arg(m_inst.poolWord),
                         platform::OKOnly | platform::Critical, QStringLiteral("Empty Survivor Pool"), this);
        return;
    }
    // The page shows the options as they stand in this window, the prize
    // typed in its box included; the settings file still holds the old ones.
    const StoreResult r = PublishSurvivorPage(m_s, m_pool, SurvivorPrizeSource::AsSet);
    if (!r.ok) {
        platform::MsgBox(r.error, platform::OKOnly | platform::Exclamation, QString(), this);
        return;
    }
    platform::EnterProgramFolder();
    platform::ShellOpen(SurvivorPagePath(m_s, m_pool));
}

// Zeroes the current member's first kWeekLists pick slots after one confirmation. The zeros go
// into the week lists and back through StoreSurvivorPicks, so the saved slots hold the team
// numbers the lists show; m_shownMember is set first so the store targets this member.
void frmNewSurvivor::cmdErasePlayer_Click()
{
    QListWidgetItem* item = lstPlayer->currentItem();
    if (!item)
        return;
    const int member = item->data(Qt::UserRole).toInt();
    if (member < 0 || member >= m_s.Players.size())
        return;
    const QString prompt = QStringLiteral("This option will erase ") + m_s.Players[member].PlayingName.trimmed() +
                           QStringLiteral("'s %1 picks for the entire season.").arg(m_inst.poolWord) + kTwoBreaks +
                           QStringLiteral("Are you sure you would like to continue ?");
    if (platform::MsgBox(prompt, platform::YesNo | platform::Information, item->text(), this) != platform::Yes)
        return;
    m_shownMember = member;
    WeekBytes& picks = m_inst.Picks(m_s.Players[member]);
    std::fill(picks.begin(), picks.begin() + kWeekLists, 0);
    ShowSurvivorPicks();
    StoreSurvivorPicks();
    savePlayers();
    ShowSurvivorPicks();
}

// Stores the shown member's lists first so unsaved edits count. Each member's slots from the start
// week to the last slot are compared pairwise, and a name is added once per equal non-zero pair,
// so three equal picks list the name three times.
void frmNewSurvivor::cmdVerify_Click()
{
    StoreSurvivorPicks();
    const int start = std::min<int>(m_inst.Options(m_s).StartWeek, kSurvivorLastWeekSlot);
    QString names;
    for (int i = 0; i < std::min<int>(m_s.PlayerCount, m_s.Players.size()); ++i) {
        const PlayerRecord& p = m_s.Players[i];
        if (m_inst.Member(p) == 0)
            continue;
        const WeekBytes& picks = m_inst.Picks(p);
        for (int j = start; j <= kSurvivorLastWeekSlot - 1; ++j)
            for (int k = j + 1; k <= kSurvivorLastWeekSlot; ++k)
                if (picks[j] != 0 && picks[j] == picks[k])
                    names += p.PlayingName.trimmed() + QStringLiteral("\r\n");
    }
    const QString title = QStringLiteral("Check Pool For Duplicate Picks");
    if (!names.isEmpty())
        platform::MsgBox(QStringLiteral("The Following Player(s) Have Duplicate Picks:") + kTwoBreaks + names,
                         platform::OKOnly | platform::Exclamation, title, this);
    else
        platform::MsgBox(QStringLiteral("No Players Have Made Duplicate Picks."), platform::OKOnly | platform::Information,
                         title, this);
}

// The chosen item's data is the zero-based week b. Standings are built afresh from the current
// picks; a member is listed when still in the pool after week b (EliminatedWeek > b) and slot b is
// 0. For b = 5 ("Week 6"), a member eliminated at slot 7 without a week 6 pick is listed, and one
// eliminated at slot 5 is not.
void frmNewSurvivor::cmdMissing_Click()
{
    if (cboMissing->currentIndex() < 0)
        return;
    const int b = cboMissing->currentData().toInt();
    StoreSurvivorPicks();
    // The check works on rows of its own: the shared rows keep the standings
    // of the load for "Output".
    const SurvivorRules rules = SurvivorRulesOf(m_s, m_pool);
    QVector<SurvivorEntryRecord> rows = BuildSurvivorList(m_s.Players, m_s.PlayerCount, m_pool, rules.startWeek);
    CountSurvivorLosses(rows, m_s.Schedule, rules);
    QString names;
    for (const SurvivorEntryRecord& row : rows) {
        const PlayerRecord& p = m_s.Players[row.PlayerIndex];
        if (row.EliminatedWeek > b && m_inst.Picks(p)[b] == 0)
            names += p.PlayingName.trimmed() + QStringLiteral("\r\n");
    }
    const QString week = QString::number(b + 1);
    const QString title = QStringLiteral("Missing Picks: Week ") + week;
    if (!names.isEmpty())
        platform::MsgBox(QStringLiteral("The Following Player(s) Have Not Made Picks For Week ") + week + kTwoBreaks + names,
                         platform::OKOnly | platform::Exclamation, title, this);
    else
        platform::MsgBox(QStringLiteral("Every Player Has Made a Pick For Week ") + week,
                         platform::OKOnly | platform::Information, title, this);
}

// Any non-zero showMessage asks for the message.
void frmNewSurvivor::OutputWeb(int showMessage)
{
    OutputSurvivorPage(m_s, m_pool, SurvivorPageSource::SetupWindow, showMessage != 0, this);
}

// The dialog fills Copies; when it chooses the printer, the web page is not made.
void frmNewSurvivor::cmdPrint_Click()
{
    ShowCopiesDialog(m_pool == SurvivorPool::One ? CopiesDialogKind::Survivor : CopiesDialogKind::Survivor2, Copies,
                     m_s.PlayerCount, this);
    if (Copies.printer)
        PrintSurvivorStandings(m_s, m_pool, Copies.copies, this);
    else if (Copies.webPage)
        OutputWeb(1);
}

// Lays out the empty grid: at least 18 rows, or the entry count plus 2, and 22 - start columns.
// Column 0 holds names; column c is headed "Wk" plus (c + start), so with start 3 column 1 reads
// "Wk4" and holds slot 3.
void frmNewSurvivor::SetUpSurvivorGrid()
{
    const int members = int(m_inst.Entries(m_s).size());
    const int start = SurvivorRulesOf(m_s, m_pool).startWeek;
    grdstandings->clear();
    grdstandings->setRowCount(members < 18 ? 18 : members + 2);
    grdstandings->setColumnCount(22 - start);
    const QFontMetrics fm(grdstandings->font());
    grdstandings->setColumnWidth(0, fm.horizontalAdvance(QString(16, QLatin1Char('W'))));
    for (int c = 1; c < grdstandings->columnCount(); ++c)
        grdstandings->setColumnWidth(c, fm.horizontalAdvance(QStringLiteral("WEEK 1")));
    QFont bold = grdstandings->font();
    bold.setBold(true);
    auto* corner = new QTableWidgetItem(QStringLiteral("Player"));
    corner->setFont(bold);
    grdstandings->setItem(0, 0, corner);
    for (int c = 1; c < grdstandings->columnCount(); ++c) {
        auto* item = new QTableWidgetItem(QStringLiteral("Wk") + QString::number(c + start));
        item->setTextAlignment(Qt::AlignCenter);
        item->setFont(bold);
        grdstandings->setItem(0, c, item);
    }
}

// Entry r goes to grid row r + 1, below the header. Slots before EliminatedWeek show the pick
// coloured by its result, the eliminating slot is near-black with white text, and later slots are
// blank and white: with EliminatedWeek 6 and start 0, slots 0 to 5 are coloured, 6 is black, 7 on
// are blank.
void frmNewSurvivor::FillSurvivorGrid()
{
    const QVector<SurvivorEntryRecord>& rows = m_inst.Entries(m_s);
    const int start = SurvivorRulesOf(m_s, m_pool).startWeek;
    for (int r = 0; r < rows.size(); ++r) {
        const SurvivorEntryRecord& row = rows[r];
        const QString player = row.PlayerIndex >= 0 && row.PlayerIndex < m_s.Players.size()
                                   ? FixedText(m_s.Players[row.PlayerIndex].PlayingName, kPlayingNameWidth)
                                   : QString();
        grdstandings->setItem(r + 1, 0, new QTableWidgetItem(player));
        for (int w = start; w <= kSurvivorLastWeekSlot; ++w) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            if (w < row.EliminatedWeek) {
                item->setText(TeamTextOf(m_s.TeamCityAbbrs, row.Picks[w]));
                if (row.Results[w] == kSurvivorWin)
                    item->setBackground(kWonColour);
                else if (row.Results[w] == kSurvivorLoss)
                    item->setBackground(kLostColour);
            } else if (w == row.EliminatedWeek) {
                item->setText(TeamTextOf(m_s.TeamCityAbbrs, row.Picks[w]));
                item->setBackground(kEndingColour);
                item->setForeground(Qt::white);
            } else {
                item->setText(QStringLiteral(" "));
                item->setBackground(Qt::white);
            }
            grdstandings->setItem(r + 1, w + 1 - start, item);
        }
    }
}

// Runs only once even if done() is called again. A failed settings write is reported but does not
// stop the store, save and recount that follow; the pool's count is then taken from the window's
// membership lists.
void frmNewSurvivor::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (!SaveSurvivorSettings(m_s, m_pool, m_s.IniPath))
        platform::MsgBox(QStringLiteral("Cannot write ") + QDir::toNativeSeparators(m_s.IniPath),
                         platform::OKOnly | platform::Exclamation, QString(), this);
    StoreSurvivorPicks();
    savePlayers();
    RecountMembers(m_s);
    m_inst.Count(m_s) = qint16(WindowMemberCount());
}

void frmNewSurvivor::cmdOK_Click() { done(Accepted); }

// accept, reject and the close box all end in done(), so every way out runs Unload() before the
// dialog closes.
void frmNewSurvivor::done(int r)
{
    Unload();
    CentredDialog::done(r);
}

// Runs the pool's own window class modally; the window lives on the stack and is destroyed when
// exec() returns.
void ShowSurvivorSetup(AppState& s, SurvivorPool pool, QWidget* parent)
{
    if (pool == SurvivorPool::One) {
        frmNewSurvivorI window(s, parent);
        window.exec();
    } else {
        frmNewSurvivorII window(s, parent);
        window.exec();
    }
}
