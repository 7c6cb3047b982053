/*
 * Dialog that edits one week's sports box. It has 100 square labels, editable edge digits, and a
 * player list whose entries are dragged onto squares or onto the trash. All edits go into Box,
 * which is loaded from the ini path and the grid file. Each change sets Box.BoxChanged, and done()
 * then asks to save unless OK has just saved. After any change to the edges, week or game,
 * ShowBoxWinner recomputes the winner. m_loading keeps the option and combo handlers quiet while
 * load() fills the widgets, and m_settingGame does the same for the game list during a week
 * change. Row 0 of the list is the clear entry; players start at row 1.
 */
#include "sidepools/sportsbox/frmSportsBox.h"

#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/ProgramFolder.h"
#include "pool/PoolWidgets.h"
#include "season/SortedList.h"
#include "sidepools/sportsbox/SportsBoxOutputs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kSettingsKey = QStringLiteral("frmSportsBox");
const QString kClearName = QStringLiteral("** Clear Box **");
constexpr auto kHelpContext = platform::HelpTopic::SportsBox;
constexpr int kDesignWidth = 9600, kDesignHeight = 7400;
constexpr int kRaise = 250;

int px(int twips) { return TwipsToPixelsX(twips); }
int py(int twips) { return TwipsToPixelsY(twips); }

// An invalid background, such as QColor(), turns autofill off so the label stays transparent; the
// edge digits are coloured that way.
void colour(QLabel* l, const QColor& background, const QColor& text)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    l->setPalette(pal);
    l->setAutoFillBackground(background.isValid());
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, const char* tip)
{
    QPushButton* b = NamedButton(parent, QLatin1String(name), QLatin1String(caption));
    b->setToolTip(QLatin1String(tip));
    return b;
}

// A list entry carries its player's id.
QListWidgetItem* playerItem(const QString& text, int id)
{
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, id);
    return item;
}

} // namespace

// ---------------------------------------------------------------------------

BoxDropLabel::BoxDropLabel(QWidget* parent, const QWidget* source) : QLabel(parent), m_source(source)
{
    // Labels built without a source, such as the edge digits, accept no drops at all.
    setAcceptDrops(source != nullptr);
}

void BoxDropLabel::dragEnterEvent(QDragEnterEvent* e)
{
    // Drags are accepted only from the player list, and only when a drop handler is set.
    if (onDrop && e->source() == m_source)
        e->acceptProposedAction();
    else
        e->ignore();
}

void BoxDropLabel::dragMoveEvent(QDragMoveEvent* e)
{
    if (onDrop && e->source() == m_source)
        e->acceptProposedAction();
    else
        e->ignore();
}

void BoxDropLabel::dropEvent(QDropEvent* e)
{
    if (!onDrop || e->source() != m_source)
        return;
    // The handler reads the list's current item rather than the drag's data, so the entry being
    // dragged must be the selected one.
    e->acceptProposedAction();
    onDrop();
}

void BoxDropLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (onDoubleClick)
        onDoubleClick();
    // The base handler still runs after the callback.
    QLabel::mouseDoubleClickEvent(e);
}

// ---------------------------------------------------------------------------

void ShowSportsBox(AppState& s, QWidget* parent)
{
    frmSportsBox window(s, parent);
    window.exec();
}

frmSportsBox::frmSportsBox(AppState& s, QWidget* parent, QRandomGenerator* random)
    : CentredDialog(parent), m_s(s), m_random(random ? random : QRandomGenerator::global())
{
    setObjectName(QStringLiteral("frmSportsBox"));
    setWindowTitle(QStringLiteral("The Sports Bar"));
    // build() must come first: load() fills the widgets it creates.
    build();
    load();
}

void frmSportsBox::build()
{
    // The player list first: the squares and the trash take drops from it.
    lstPlayer = new QListWidget(this);
    lstPlayer->setObjectName(QStringLiteral("lstPlayer"));
    lstPlayer->setFont(FixedPitchFont(9));
    lstPlayer->setToolTip(
        QStringLiteral("Drag 'n Drop player name to any square. \"Clear Box\" will empty a square."));
    lstPlayer->setDragEnabled(true);
    lstPlayer->setDragDropMode(QAbstractItemView::DragOnly);
    lstPlayer->setDefaultDropAction(Qt::CopyAction);

    SSFrame1 = new QGroupBox(QStringLiteral("The Vededu Zodo Sports Box"), this);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    SSFrame1->setToolTip(
        QStringLiteral("Double click on NFL digit to change. Double click on  box to see Owner."));
    SSFrame1->setFixedSize(px(4700), py(5700));

    const QString digitTip = QStringLiteral("To change me, double-click me!!");
    // Square s sits at column s%10 and row s/10, 345 units apart and 315 units wide. For example,
    // s=23 goes to left 1005+3*345=2040 and top 1260+2*345=1950.
    for (int s = 0; s < kBoxSquares; ++s) {
        auto* l = new BoxDropLabel(SSFrame1, lstPlayer);
        l->setObjectName(QStringLiteral("lblBox(%1)").arg(s));
        l->setGeometry(px(1005 + 345 * (s % 10)), py(1260 + 345 * (s / 10)), px(315), py(315));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        QFont f = l->font();
        f.setPointSizeF(6.5);
        l->setFont(f);
        colour(l, Qt::white, Qt::black);
        l->onDrop = [this, s] { DropOnSquare(s); };
        l->onDoubleClick = [this, s] { ShowBoxOwner(s); };
        lblBox[s] = l;
    }
    // The edge labels have no drop source. Top digit i sits above column i, and left digit i sits
    // beside row i.
    for (int i = 0; i < 10; ++i) {
        auto* top = new BoxDropLabel(SSFrame1, nullptr);
        top->setObjectName(QStringLiteral("lblTop(%1)").arg(i));
        top->setGeometry(px(1005 + 345 * i), py(900), px(315), py(315));
        top->setAlignment(Qt::AlignCenter);
        top->setToolTip(digitTip);
        top->onDoubleClick = [this, i] { EditTopDigit(i); };
        lblTop[i] = top;
        auto* left = new BoxDropLabel(SSFrame1, nullptr);
        left->setObjectName(QStringLiteral("lblLeft(%1)").arg(i));
        left->setGeometry(px(600), py(1260 + 345 * i), px(315), py(315));
        left->setAlignment(Qt::AlignCenter);
        left->setToolTip(digitTip);
        left->onDoubleClick = [this, i] { EditLeftDigit(i); };
        lblLeft[i] = left;
    }
    const char* home = "HOMETEAM";
    // The letter positions are set one by one, with a wider step between the two words.
    const int homeLefts[8] = {1380, 1680, 1980, 2310, 2880, 3180, 3480, 3780};
    for (int j = 0; j < 8; ++j) {
        lblHome[j] = new QLabel(QString(QLatin1Char(home[j])), SSFrame1);
        lblHome[j]->setObjectName(QStringLiteral("lblHome(%1)").arg(j));
        lblHome[j]->setGeometry(px(homeLefts[j]), py(480), px(300), py(315));
    }
    const char* away = "AWAY TEAM";
    const int awayTops[9] = {1590, 1950, 2280, 2610, 0, 3150, 3480, 3840, 4200};
    for (int j = 0; j < 9; ++j) {
        // Index 4 is the space in "AWAY TEAM", so lblAway[4] is never created here.
        if (j == 4)
            continue;
        const int left = j == 1 ? 120 : j == 5 ? 135 : 150;
        lblAway[j] = new QLabel(QString(QLatin1Char(away[j])), SSFrame1);
        lblAway[j]->setObjectName(QStringLiteral("lblAway(%1)").arg(j));
        lblAway[j]->setGeometry(px(left), py(awayTops[j]), px(300), py(315));
    }
    cboWeek = new QComboBox(SSFrame1);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    cboGame = new QComboBox(SSFrame1);
    cboGame->setObjectName(QStringLiteral("cboGame"));
    auto* weekLabel = new QLabel(QStringLiteral("WEEK"), SSFrame1);
    auto* gameLabel = new QLabel(QStringLiteral("USE GAME"), SSFrame1);
    weekLabel->setGeometry(px(1005), py(4900), px(700), py(300));
    cboWeek->setGeometry(px(1005), py(5200), px(900), py(360));
    gameLabel->setGeometry(px(2700), py(4900), px(1100), py(300));
    cboGame->setGeometry(px(2700), py(5200), px(900), py(360));

    // The trash takes drops only from the player list.
    imgTrash = new BoxDropLabel(this, lstPlayer);
    imgTrash->setObjectName(QStringLiteral("imgTrash"));
    imgTrash->setText(QStringLiteral("Trash"));
    imgTrash->setAlignment(Qt::AlignCenter);
    imgTrash->setFrameShape(QFrame::Box);
    imgTrash->setMinimumSize(px(600), py(600));
    imgTrash->onDrop = [this] { DropOnTrash(); };

    cmdAdd = button(this, "cmdAdd", "&Add", "Manually add a player.");
    cmdImport = button(this, "cmdImport", "&Import", "Add every player from the regular pool.");
    cmdSave = button(this, "cmdSave", "Save Players to File", "Save players in listbox to a file (SBPlayer.dat)");
    cmdClear = button(this, "cmdClear", "&Clear", "Clear the 100 squares without resetting the digits.");
    cmdReset = button(this, "cmdReset", "&Reset", "Clear the 100 squares and reset the NFL digits.");
    cmdPrint = button(this, "cmdPrint", "&Print", "Print the 100 square grid w/ player names.");
    cmdOK = button(this, "cmdOK", "&OK", "Exit and save changes to file (Sportbox.dat)");
    cmdCancel = button(this, "cmdCancel", "&Cancel", "Exit without saving changes.");
    cmdHelp = button(this, "cmdHelp", "&Help", "If you want to enjoy the SportsBox, use this button!!");

    m_options = new QButtonGroup(this);
    // Only a button turning on runs its option; the toggle off caused by the exclusive group is
    // ignored.
    const auto option = [this](QRadioButton*& r, const char* name, const char* caption, const char* tip) {
        r = new QRadioButton(QLatin1String(caption), this);
        r->setObjectName(QLatin1String(name));
        r->setToolTip(QLatin1String(tip));
        m_options->addButton(r);
        connect(r, &QRadioButton::toggled, this, [this, r](bool on) {
            if (on)
                runOption(r);
        });
    };
    option(opOPB, "opOPB", "One Per Box", "Every Player gets one box. The rest stay empty");
    option(opOPBox, "opOPBox", "One Per Box + Randomize", "One box per player. The rest are randomized.");
    option(OpEqual, "OpEqual", "Equal Number", "Every player gets equal # of boxes. Rest are empty.");
    option(OpREqual, "OpREqual", "Equal + Randomize", "Every player gets equal # of boxes. Rest are randomized.");
    option(opGrid, "opGrid", "Totally Randomized Grid", "Totally randomized. My kind of game !!!");
    option(opDigits, "opDigits", "Randomize NFL Digits", "Randomize the NFL digits");

    SSFrame2 = new QGroupBox(QStringLiteral("Box Winner"), this);
    SSFrame2->setObjectName(QStringLiteral("SSFrame2"));
    SSFrame2->setToolTip(QStringLiteral("The Winner of the Office Sports Box Game."));
    lblWinner = new QLabel(SSFrame2);
    lblWinner->setObjectName(QStringLiteral("lblWinner"));
    // Space is reserved for kBoxNameWidth wide letters, so a long winner name does not resize the
    // layout.
    KeepWidthForTexts(lblWinner, {QString(kBoxNameWidth, QLatin1Char('W'))});
    (new QVBoxLayout(SSFrame2))->addWidget(lblWinner);

    const auto named = [this](QLabel*& l, const char* name) {
        l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
    };
    named(lblAwayTeam, "lblAwayTeam");
    named(lblAwaySc, "lblAwaySc");
    named(lblHomeTeam, "lblHomeTeam");
    named(lblHomeSc, "lblHomeSc");
    auto* teams = new QGridLayout;
    teams->addWidget(new QLabel(QStringLiteral("Away"), this), 0, 0);
    teams->addWidget(lblAwayTeam, 0, 1);
    teams->addWidget(lblAwaySc, 0, 2);
    teams->addWidget(new QLabel(QStringLiteral("Home"), this), 1, 0);
    teams->addWidget(lblHomeTeam, 1, 1);
    teams->addWidget(lblHomeSc, 1, 2);

    auto* fills = new QVBoxLayout;
    for (QRadioButton* r : {opOPB, opOPBox, OpEqual, OpREqual, opGrid, opDigits})
        fills->addWidget(r);
    auto* listButtons = new QGridLayout;
    listButtons->addWidget(cmdAdd, 0, 0);
    listButtons->addWidget(cmdImport, 0, 1);
    listButtons->addWidget(cmdSave, 1, 0, 1, 2);
    listButtons->addWidget(cmdClear, 2, 0);
    listButtons->addWidget(cmdReset, 2, 1);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(lstPlayer, 1);
    listColumn->addLayout(listButtons);
    auto* sideColumn = new QVBoxLayout;
    sideColumn->addWidget(imgTrash, 0, Qt::AlignHCenter);
    sideColumn->addLayout(fills);
    sideColumn->addWidget(SSFrame2);
    sideColumn->addLayout(teams);
    sideColumn->addStretch();
    auto* right = new QHBoxLayout;
    right->addLayout(listColumn, 1);
    right->addLayout(sideColumn);
    auto* top = new QHBoxLayout;
    top->addWidget(SSFrame1);
    top->addLayout(right, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    for (QPushButton* b : {cmdPrint, cmdOK, cmdCancel, cmdHelp})
        bottom->addWidget(b);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top, 1);
    main->addLayout(bottom);

    connect(cmdAdd, &QPushButton::clicked, this, &frmSportsBox::cmdAdd_Click);
    connect(cmdImport, &QPushButton::clicked, this, &frmSportsBox::cmdImport_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmSportsBox::cmdSave_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmSportsBox::cmdClear_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmSportsBox::cmdReset_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSportsBox::cmdPrint_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmSportsBox::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSportsBox::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmSportsBox::cmdHelp_Click);
    // currentIndexChanged also fires on changes made in code, hence the m_loading and
    // m_settingGame checks in both handlers.
    connect(cboWeek, &QComboBox::currentIndexChanged, this, &frmSportsBox::cboWeek_Click);
    connect(cboGame, &QComboBox::currentIndexChanged, this, &frmSportsBox::cboGame_Click);
}

void frmSportsBox::load()
{
    // Kept true until all widgets are filled, so the setCurrentIndex calls below do not run the
    // week and game handlers.
    m_loading = true;
    // 1. Place (the first opening centred, a little raised).
    RestoreWindowGeometry(this, kSettingsKey, kDesignWidth, kDesignHeight, kRaise);
    // 2. No answer of the copies dialog yet.
    Copies = {};
    // 3, 8, 9. The saved box of the week: edges, game, holders and winner.
    StoreResult read;
    Box = LoadSportsBox(m_s.IniPath, BoxGridFilePath(), m_s.Schedule, m_s.CurrentWeek, &read);
    // 4. The lists.
    for (int g = 1; g <= kGameSlots; ++g)
        cboGame->addItem(QString::number(g));
    for (int w = 1; w <= kSeasonWeeks; ++w)
        cboWeek->addItem(QString::number(w));
    // WeekSlot is zero-based, matching the list filled with weeks 1..kSeasonWeeks.
    cboWeek->setCurrentIndex(Box.WeekSlot());
    cboGame->setCurrentIndex(Box.GameSlot);
    // 6. The clear entry, then the saved players.
    lstPlayer->addItem(playerItem(BoxPlayerEntryText(BoxHolder(kClearName, 0)), 0));
    // Sorted after the clear entry in the order adding the players one after
    // the other gives, found in one sort.
    QVector<BoxPlayerRecord> players;
    const StoreResult list = ReadBoxPlayers(BoxPlayerFilePath(), players);
    QStringList texts;
    texts.reserve(players.size());
    for (const BoxPlayerRecord& p : players)
        texts << BoxPlayerEntryText(p);
    for (int i : SortedOrder(texts))
        lstPlayer->addItem(playerItem(texts[i], players[i].PlayerId));
    showEdges();
    showTeams();
    ShowBoxHolders();
    ShowBoxWinner();
    // Cleared after all the showing calls, so a freshly opened box counts as unchanged.
    Box.BoxChanged = false;
    m_loading = false;
    // Errors from both reads are shown only after the window is filled.
    for (const StoreResult& r : {read, list})
        if (!r.ok)
            platform::MsgBox(r.error, platform::OKOnly | platform::Exclamation, QString(), this);
    WarnOfDamagedFiles(this);
}

void frmSportsBox::addEntry(const BoxPlayerRecord& p)
{
    const QString text = BoxPlayerEntryText(p);
    // Starts after the clear entry and moves past every entry that compares less than or equal,
    // ignoring case, so an equal name goes after the existing ones. For example, with "adam" and
    // "carl" listed, "Bob" lands at row 2.
    int row = 1;
    while (row < lstPlayer->count() && QString::compare(lstPlayer->item(row)->text(), text, Qt::CaseInsensitive) <= 0)
        ++row;
    lstPlayer->insertItem(row, playerItem(text, p.PlayerId));
}

QVector<BoxPlayerRecord> frmSportsBox::ListedPlayers() const
{
    QVector<BoxPlayerRecord> players;
    // Skips the clear entry. Each name is the first kBoxNameWidth characters of the entry text,
    // and each id is read back from the item.
    for (int row = 1; row < lstPlayer->count(); ++row) {
        const QListWidgetItem* item = lstPlayer->item(row);
        players.append(BoxHolder(item->text().left(kBoxNameWidth), qint16(item->data(Qt::UserRole).toInt())));
    }
    return players;
}

// Leaves out the clear entry and never goes below 0.
int frmSportsBox::ListedPlayerCount() const { return std::max(0, lstPlayer->count() - 1); }

// ---------------------------------------------------------------------------
// Showing

void frmSportsBox::showEdges()
{
    for (int i = 0; i < 10; ++i) {
        lblTop[i]->setText(EdgeDigit(Box.Top, i));
        lblLeft[i]->setText(EdgeDigit(Box.Left, i));
    }
}

void frmSportsBox::showTeams()
{
    const GameRecord& g = m_s.Game(Box.WeekSlot(), Box.GameSlot);
    lblAwayTeam->setText(m_s.TeamLocations[g.AwayTeam]);
    lblHomeTeam->setText(m_s.TeamLocations[g.HomeTeam]);
    lblAwaySc->setText(QString::number(g.AwayScore));
    lblHomeSc->setText(QString::number(g.HomeScore));
}

void frmSportsBox::paintSquare(int square, bool winner)
{
    colour(lblBox[square], winner ? QColor(Qt::blue) : QColor(Qt::white), winner ? Qt::white : Qt::black);
}

// Only held squares are written, and empty ones keep whatever text they had. cboWeek_Click clears
// all squares before calling this.
void frmSportsBox::ShowBoxHolders()
{
    const BoxWeek& week = Box.Shown();
    for (int s = 0; s < kBoxSquares; ++s)
        if (!week[s].empty())
            lblBox[s]->setText(QString::number(week[s].PlayerId));
}

void frmSportsBox::ShowBoxWinner()
{
    // UpdateBoxWinner returns the previous winning square, or a negative value for none. That
    // square is painted back to white before the new one is marked.
    const int before = UpdateBoxWinner(Box, m_s.Schedule);
    if (before >= 0)
        paintSquare(before, false);
    const GameRecord& g = m_s.Game(Box.WeekSlot(), Box.GameSlot);
    const BoxWinner w = FindBoxWinner(Box.Top, Box.Left, g.HomeScore, g.AwayScore);
    // The edge digits in the winning row and column turn blue; all the others are set back to
    // black with no background.
    for (int i = 0; i < 10; ++i) {
        colour(lblLeft[i], QColor(), w.scored && i == w.row ? Qt::blue : Qt::black);
        colour(lblTop[i], QColor(), w.scored && i == w.column ? Qt::blue : Qt::black);
    }
    if (Box.BoxGameScored)
        paintSquare(Box.WinningSquare, true);
    lblWinner->setText(Box.WinnerName);
}

void frmSportsBox::fillSquare(int square, const BoxPlayerRecord& holder)
{
    // Box and label are kept in step; an empty holder leaves the square blank.
    Box.Shown()[square] = holder;
    lblBox[square]->setText(holder.empty() ? QString() : QString::number(holder.PlayerId));
}

// ---------------------------------------------------------------------------
// Drops and double-clicks

void frmSportsBox::DropOnSquare(int square)
{
    QListWidgetItem* item = lstPlayer->currentItem();
    if (!item || square < 0 || square >= kBoxSquares)
        return;
    const int id = item->data(Qt::UserRole).toInt();
    // The clear entry (row 0) or an id of 0 empties the square. Any other entry stores its name,
    // cut to kBoxNameWidth, and its id.
    fillSquare(square, id == 0 || lstPlayer->row(item) == 0 ? BoxHolder(QString(), 0)
                                                            : BoxHolder(item->text().left(kBoxNameWidth), qint16(id)));
    Box.BoxChanged = true;
    // The name shown as the winner follows the square only while the game
    // has a score (the square stays marked after the score is taken away).
    if (square == Box.WinningSquare && Box.BoxGameScored) {
        Box.WinnerName = Box.Shown()[square].PlayerName.trimmed();
        lblWinner->setText(Box.WinnerName);
    }
}

void frmSportsBox::DropOnTrash()
{
    QListWidgetItem* item = lstPlayer->currentItem();
    // The clear entry cannot be trashed. A player is removed only from the list: squares keep
    // their holders, and the players file changes only through Save.
    if (!item || lstPlayer->row(item) == 0)
        return;
    const QString name = item->text().left(kBoxNameWidth);
    delete lstPlayer->takeItem(lstPlayer->row(item));
    platform::MsgBox(QStringLiteral("If you want to PERMANENTLY remove this player, click\r\nthe \"Save Players to "
                                    "File\" button before exiting the Sports Box."),
                     platform::OKOnly | platform::Information, name, this);
}

void frmSportsBox::ShowBoxOwner(int square)
{
    if (square < 0 || square >= kBoxSquares)
        return;
    platform::MsgBox(Box.Shown()[square].PlayerName.trimmed(), platform::OKOnly, QStringLiteral("Box Owner"), this);
}

void frmSportsBox::editDigit(QString& edge, int i, bool emptyIsError)
{
    const QString answer = platform::InputBox(QStringLiteral("Enter a Digit From 0 to 9. Make sure that after\r\n"
                                                             "after you are finished randomizing the digits\r\n"
                                                             "you do not have duplications."),
                                              QStringLiteral("Manually Randomize Digits"), QString(), this);
    // Cancelling or leaving the answer empty is silent for the top edge; for the left edge it
    // gives the error below.
    if (answer.isEmpty() && !emptyIsError)
        return;
    // The answer must be exactly one character from '0' to '9'. Duplicates across the edge are not
    // checked.
    if (answer.size() != 1 || answer.at(0) < QLatin1Char('0') || answer.at(0) > QLatin1Char('9')) {
        platform::MsgBox(QStringLiteral("You Need to Enter a Digit From 0 to 9."), platform::OKOnly | platform::Critical,
                         QStringLiteral("Wake Up!"), this);
        return;
    }
    // Pads or cuts the edge to exactly 10 characters, so index i is always valid. For example,
    // "0123" becomes "0123" followed by six spaces before digit i is written.
    edge = edge.leftJustified(10, QLatin1Char(' '), true);
    edge[i] = answer.at(0);
    // An edited edge is a change like any other: closing asks before losing it.
    Box.BoxChanged = true;
    showEdges();
    ShowBoxWinner();
}

void frmSportsBox::EditTopDigit(int i) { editDigit(Box.Top, i, false); }
void frmSportsBox::EditLeftDigit(int i) { editDigit(Box.Left, i, true); }

// ---------------------------------------------------------------------------
// Options

void frmSportsBox::deselect(bool digitsToo)
{
    // An exclusive group will not uncheck its checked button, so exclusivity is turned off for the
    // loop. The blocker keeps runOption from firing. With digitsToo false, the digits option keeps
    // its state.
    m_options->setExclusive(false);
    for (QAbstractButton* b : m_options->buttons())
        if (digitsToo || b != opDigits) {
            const QSignalBlocker quiet(b);
            b->setChecked(false);
        }
    m_options->setExclusive(true);
}

void frmSportsBox::runOption(QRadioButton* option)
{
    // Checking buttons during load runs no fill.
    if (m_loading)
        return;
    // The digits option reshuffles both edges and leaves the squares alone.
    if (option == opDigits) {
        Box.Top = ShuffledDigits(*m_random);
        Box.Left = ShuffledDigits(*m_random);
        Box.BoxChanged = true;
        showEdges();
        ShowBoxWinner();
        return;
    }
    // The other fills need at least one listed player. Otherwise the option is unchecked again,
    // quietly, and a message explains why.
    if (ListedPlayerCount() == 0) {
        m_options->setExclusive(false);
        {
            const QSignalBlocker quiet(option);
            option->setChecked(false);
        }
        m_options->setExclusive(true);
        platform::MsgBox(QStringLiteral("You need to have at least one player in pool\r\nto use the randomize button. "),
                         platform::OKOnly | platform::Exclamation, QStringLiteral("Insufficient # of Players"), this);
        return;
    }
    // Any option not matched before this point, which here is opGrid, fills the whole grid.
    const BoxFill fill = option == opOPB       ? BoxFill::OnePerBox
                         : option == opOPBox   ? BoxFill::OnePerBoxRandom
                         : option == OpEqual   ? BoxFill::Equal
                         : option == OpREqual  ? BoxFill::EqualRandom
                                               : BoxFill::Grid;
    Box.BoxChanged = true;
    // The fill rewrites the week in Box; fillSquare then brings every label in line with it.
    FillBoxWeek(Box.Shown(), fill, ListedPlayers(), *m_random);
    for (int s = 0; s < kBoxSquares; ++s)
        fillSquare(s, Box.Shown()[s]);
    ShowBoxWinner();
}

// ---------------------------------------------------------------------------
// Buttons

void frmSportsBox::cmdAdd_Click()
{
    // The name is cut to kBoxNameWidth first; a blank answer adds nothing.
    const QString answer = platform::InputBox(
        QStringLiteral("Enter the name of Player you wish to include in the Office Sports Box"),
        QStringLiteral("Add Player To Weekly Sports Box"), QString(), this)
                               .left(kBoxNameWidth);
    if (answer.trimmed().isEmpty())
        return;
    // The id counter lives in AppState and rises even if the list is never saved; cmdSave_Click
    // writes it with the players.
    ++m_s.LastPlayerId;
    addEntry(BoxHolder(answer, m_s.LastPlayerId));
}

void frmSportsBox::cmdImport_Click()
{
    // Names are compared on the first kBoxNameWidth characters of each entry, padded to that width
    // by FixedText. This skips players already listed as well as repeats within the pool.
    QSet<QString> listed;
    for (int row = 0; row < lstPlayer->count(); ++row)
        listed.insert(lstPlayer->item(row)->text().left(kBoxNameWidth));
    // The loop stops at PlayerCount or at the size of Players, whichever is smaller.
    for (int i = 0; i < std::min<int>(m_s.PlayerCount, m_s.Players.size()); ++i) {
        const QString name = FixedText(m_s.Players[i].PlayingName, kBoxNameWidth);
        if (listed.contains(name))
            continue;
        addEntry(BoxHolder(name, m_s.Players[i].PlayerId));
        listed.insert(name);
    }
}

void frmSportsBox::showSaveError(const StoreResult& r)
{
    platform::MsgBox(r.error, platform::OKOnly | platform::Exclamation, QString(), this);
}

void frmSportsBox::cmdSave_Click()
{
    const StoreResult r = SaveBoxPlayers(BoxPlayerFilePath(), ListedPlayers(), m_s.IniPath, m_s.LastPlayerId);
    if (!r.ok)
        showSaveError(r);
}

void frmSportsBox::cmdClear_Click()
{
    // Clear keeps the edge digits and the digits option's check. Reset below also puts back
    // kNaturalDigits and unchecks every option.
    Box.BoxChanged = true;
    deselect(false);
    for (int s = 0; s < kBoxSquares; ++s)
        fillSquare(s, BoxHolder(QString(), 0));
    Box.WinnerName.clear();
    lblWinner->clear();
}

void frmSportsBox::cmdReset_Click()
{
    deselect(true);
    Box.Top = Box.Left = kNaturalDigits;
    showEdges();
    Box.BoxChanged = true;
    for (int s = 0; s < kBoxSquares; ++s)
        fillSquare(s, BoxHolder(QString(), 0));
    Box.WinnerName.clear();
    lblWinner->clear();
}

void frmSportsBox::cboWeek_Click()
{
    // Leaves early during load and when the list has no current entry.
    if (m_loading || cboWeek->currentIndex() < 0)
        return;
    const int week = cboWeek->currentIndex() + 1;
    m_s.CurrentWeek = week;
    deselect(true);
    // ShowBoxHolders writes only held squares, so every square is emptied first.
    for (BoxDropLabel* l : lblBox)
        l->clear();
    ChangeBoxWeek(Box, m_s.Schedule, week);
    // Setting the game here must not run cboGame_Click, which would mark the box changed and write
    // the game number again.
    m_settingGame = true;
    cboGame->setCurrentIndex(Box.GameSlot);
    m_settingGame = false;
    showEdges();
    showTeams();
    ShowBoxHolders();
    ShowBoxWinner();
}

void frmSportsBox::cboGame_Click()
{
    if (m_loading || m_settingGame || cboGame->currentIndex() < 0)
        return;
    Box.BoxChanged = true;
    Box.GameSlot = cboGame->currentIndex();
    // The game is stored one-based per week slot; for example, index 3 stores 4.
    Box.Settings.GameNumbers[Box.WeekSlot()] = Box.GameSlot + 1;
    showTeams();
    ShowBoxWinner();
}

void frmSportsBox::cmdPrint_Click()
{
    // The copies dialog fills Copies. The printer takes precedence over the web page.
    ShowCopiesDialog(CopiesDialogKind::SportsBox, Copies, m_s.PlayerCount, this);
    if (Copies.printer)
        PrintSportsBox(m_s, Box, Copies.copies, this);
    else if (Copies.webPage)
        OutputWeb(1);
}

void frmSportsBox::OutputWeb(int show) { OutputSportsBoxPage(m_s, Box, show != 0, this); }

void frmSportsBox::cmdOK_Click()
{
    const StoreResult r = SaveSportsBox(Box, m_s.IniPath, BoxGridFilePath());
    // A failed save marks the box as changed again, so a later close still asks before losing it.
    if (!r.ok) {
        Box.BoxChanged = true;
        showSaveError(r);
        return;
    }
    // Tells done() to skip the save question, since the box has just been saved.
    m_closing = true;
    done(Accepted);
}

void frmSportsBox::cmdCancel_Click() { done(Rejected); }

void frmSportsBox::cmdHelp_Click()
{
    platform::EnterProgramFolder();
    platform::ShowHelpContext(kHelpContext);
}

// Every close ends here: OK, Cancel and the dialog's own reject. The geometry is saved first, even
// when the close is then cancelled. Cancel, or a failed save after Yes, keeps the dialog open; No
// closes without saving.
void frmSportsBox::done(int r)
{
    SaveWindowGeometry(this, kSettingsKey);
    if (!m_closing && Box.BoxChanged) {
        const int answer = platform::MsgBox(
            QStringLiteral("The Sports Boxes have been changed.\r\nWould you like to save these changes?"),
            platform::YesNoCancel | platform::Question, QStringLiteral("Cancel SportsBox Entries"), this);
        if (answer == platform::Cancel)
            return;
        if (answer == platform::Yes) {
            const StoreResult saved = SaveSportsBox(Box, m_s.IniPath, BoxGridFilePath());
            if (!saved.ok) {
                showSaveError(saved);
                return;
            }
        }
    }
    // Reset so a later close of the same dialog asks again.
    m_closing = false;
    CentredDialog::done(r);
}
