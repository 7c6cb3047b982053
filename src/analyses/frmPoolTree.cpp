/*
 * Builds the pool tree dialog: a tree of the regular pool's members, each with one child per
 * season week, beside a grid of game rows that a clicked week fills in. The constructor lays out
 * the grid, hides the points column when confidence points are off, blanks the sheet with
 * ClearTreeLabels and only then builds the tree. A click goes to ShowTreeNode, which tells root,
 * member and week apart by depth alone. For a week it reads the member's index from the parent's
 * stored key, scores that week through ScoreTreeWeek and hands the result to showWeek. Every close
 * passes through done, which saves the window's place.
 */
#include "analyses/frmPoolTree.h"

#include "analyses/AnalysisLabels.h"
#include "analyses/RaisedLabels.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Key under which RestoreWindowGeometry and SaveWindowGeometry keep the window's place; both calls
// must use the same key or the place is never found again.
const QString kSettingsKey = QStringLiteral("frmPoolTree");
// Both the window's first title and the root node's text, so clicking the root brings the first
// title back.
const QString kTitle = QStringLiteral("The Pool Tree");
constexpr int kDesignWidth = 9445, kDesignHeight = 6435, kRaise = 150;
// Item data role that holds a node's key. Only the root and the member nodes set it, so NodeKey
// gives an empty string for a week node.
constexpr int kKeyRole = Qt::UserRole;

// The four pictures: the root, a closed member, an open or selected member,
// a week.
QIcon picture(const QWidget* w, int n)
{
    // The program folder is read on every call and the file is looked up afresh. A file that is
    // missing or does not load as a picture falls back to the style's standard icon, so each case
    // returns an icon.
    const QString folder = platform::ProgramFolder();
    const auto file = [&](const char* name, QStyle::StandardPixmap fallback) {
        const QPixmap pixmap(folder + QLatin1String(name));
        return pixmap.isNull() ? w->style()->standardIcon(fallback) : QIcon(pixmap);
    };
    switch (n) {
    case 1: return file("fclosed.gif", QStyle::SP_DirClosedIcon);
    case 2: return file("fopen.gif", QStyle::SP_DirOpenIcon);
    case 3: return file("fdoc.gif", QStyle::SP_FileIcon);
    // Any other n, including the 4 the root asks for, gives the home icon without looking for a
    // file.
    default: return w->style()->standardIcon(QStyle::SP_DirHomeIcon);
    }
}

} // namespace

// The dialog lives on the stack and is destroyed when exec returns, which is after done has saved
// its place.
void ShowPoolTree(AppState& s, QWidget* parent)
{
    frmPoolTree window(s, parent);
    window.exec();
}

frmPoolTree::frmPoolTree(AppState& s, QWidget* parent) : QDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmPoolTree"));
    setWindowTitle(kTitle);

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    TreeView1->setMinimumWidth(190);

    QFont big = font();
    big.setPointSize(14);
    big.setBold(true);
    lblName = new RaisedLabelPair(QStringLiteral("lblName(0)"), QStringLiteral("lblName(1)"), QString(), big, this);
    lblWeek = new RaisedLabelPair(QStringLiteral("lblWeek(0)"), QStringLiteral("lblWeek(1)"), QString(), big, this);

    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(10);
    rows->setVerticalSpacing(1);
    // The header row. Each entry gives the label's object name, its text, its grid column and its
    // column span. "Game Result" spans columns 1 to 4, which in each game row hold the winner, the
    // winner's score, the loser and the loser's score.
    const struct {
        const char* name;
        const char* text;
        int column, span;
    } heads[] = {{"lblGameHeader", "Game", 0, 1},  {"lblGameResult", "Game Result", 1, 4},
                 {"lblPickHeader", "Pick", 5, 1},  {"lblWonResult", "Won?", 6, 1},
                 {"Label1", "Record", 7, 1},       {"lblHdrPts", " Pts. ", 8, 1},
                 {"lblHdrTPts", " TPts. ", 9, 1}};
    for (const auto& h : heads) {
        QLabel* l = HeadLabel(this, h.name, h.text);
        rows->addWidget(l, 0, h.column, 1, h.span);
        // The two point headers are picked out by column so that the load step can hide the first
        // one and retitle the second.
        if (h.column == 8)
            lblHdrPts = l;
        if (h.column == 9)
            lblHdrTPts = l;
    }
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The rule spans all ten columns on grid row 1, so the game rows start on grid row 2.
    rows->addWidget(line, 1, 0, 1, 10);
    const QFont rowFont = FixedPitchFont(9);
    for (int g = 0; g < kGameSlots; ++g) {
        const std::size_t i = std::size_t(g);
        // Each slot g makes ten labels. Each label is stored in its column's array and also in
        // cells, in grid-column order. Game g then goes on grid row g + 2, so slot 0 sits just
        // under the rule.
        std::array<QLabel*, 10> cells = {
            lblGame[i] = IndexedLabel(this, "lblGame", g),         lblWinner[i] = IndexedLabel(this, "lblWinner", g),
            lblWonScore[i] = IndexedLabel(this, "lblWonScore", g), lblLoser[i] = IndexedLabel(this, "lblLoser", g),
            lblLossScore[i] = IndexedLabel(this, "lblLossScore", g), lblPick[i] = IndexedLabel(this, "lblPick", g),
            lblWon[i] = IndexedLabel(this, "lblWon", g),           lblRecord[i] = IndexedLabel(this, "lblRecord", g),
            lblPts[i] = IndexedLabel(this, "lblPts", g),           lblTPts[i] = IndexedLabel(this, "lblTPts", g)};
        for (int c = 0; c < 10; ++c) {
            cells[std::size_t(c)]->setFont(rowFont);
            rows->addWidget(cells[std::size_t(c)], g + 2, c);
        }
        lblGame[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblPts[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblTPts[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    lblTb = NamedLabel(this, QStringLiteral("lblTb"));
    lblTb->setFont(rowFont);
    cmdOk = new QPushButton(QStringLiteral("&OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setAutoDefault(false);

    auto* titles = new QHBoxLayout;
    titles->addWidget(lblName, 1);
    titles->addWidget(lblWeek);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(NamedLabel(this, QStringLiteral("Label2"), QStringLiteral("TB")));
    bottom->addWidget(lblTb);
    bottom->addStretch(1);
    bottom->addWidget(cmdOk);
    auto* sheet = new QVBoxLayout;
    sheet->addLayout(titles);
    sheet->addLayout(rows);
    sheet->addStretch(1);
    sheet->addLayout(bottom);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(TreeView1);
    layout->addLayout(sheet, 1);

    // Load: the place, the columns by the points option, the blank sheet,
    // then the tree.
    RestoreWindowGeometry(this, kSettingsKey, kDesignWidth, kDesignHeight, kRaise);
    // Without confidence points, every per-game Pts label and its header are hidden. The last
    // column's header then reads "Pct." while showWeek still fills that column from TPts.
    if (!m_s.UsingConfidencePoints) {
        for (QLabel* l : lblPts)
            l->hide();
        lblHdrPts->hide();
        lblHdrTPts->setText(QStringLiteral("Pct."));
    }
    // The sheet starts with one space in every label, the blank state that ClearTreeLabels sets,
    // before any node is chosen.
    ClearTreeLabels();

    auto* root = new QTreeWidgetItem(TreeView1, {kTitle});
    root->setData(0, kKeyRole, QStringLiteral("r"));
    root->setIcon(0, picture(this, 4));
    // One member node for each entry of PoolTreeMembers, keyed as that entry gives. ShowTreeNode
    // later reads the member's index from this key, so a week's lookup depends on the key's form.
    for (const PoolTreeMember& m : PoolTreeMembers(m_s.Players, m_s.PlayerCount)) {
        auto* member = new QTreeWidgetItem(root, {m.Name});
        member->setData(0, kKeyRole, m.Key);
        member->setIcon(0, picture(this, 1));
        // Week children get no key and are added in order 1..SeasonWeeks. ShowTreeNode takes the
        // week number from a child's position, so this order must not change.
        for (int w = 1; w <= m_s.SeasonWeeks; ++w) {
            auto* week = new QTreeWidgetItem(member, {QStringLiteral("Week ") + QString::number(w)});
            week->setIcon(0, picture(this, 3));
        }
    }
    root->setExpanded(true);
    // An open or selected member shows the open picture.
    const auto memberPicture = [this](QTreeWidgetItem* item) {
        if (item->parent() && item->parent()->parent() == nullptr)
            item->setIcon(0, picture(this, item->isExpanded() || item->isSelected() ? 2 : 1));
    };
    connect(TreeView1, &QTreeWidget::itemExpanded, this, memberPicture);
    connect(TreeView1, &QTreeWidget::itemCollapsed, this, memberPicture);
    // When the current item moves, both the node it left and the node it reached are re-pictured,
    // so each member's picture follows the move.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this,
            [memberPicture](QTreeWidgetItem* now, QTreeWidgetItem* before) {
                if (before)
                    memberPicture(before);
                if (now)
                    memberPicture(now);
            });
    // Only a click changes the sheet. Moving the current item with the keyboard re-pictures
    // members but shows nothing new.
    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { ShowTreeNode(node); });
    connect(cmdOk, &QPushButton::clicked, this, &frmPoolTree::cmdOk_Click);
    // Pops the application's override cursor, if one is set, once the window is fully built.
    QApplication::restoreOverrideCursor();
}

QString frmPoolTree::NodeKey(const QTreeWidgetItem* node) { return node->data(0, kKeyRole).toString(); }

void frmPoolTree::ClearTreeLabels()
{
    const QString one(1, QLatin1Char(' '));
    lblName->setText(one);
    lblWeek->setText(one);
    lblTb->setText(one);
    for (const auto* column : {&lblGame, &lblWinner, &lblWonScore, &lblLoser, &lblLossScore, &lblPick, &lblWon,
                               &lblRecord, &lblPts, &lblTPts})
        for (QLabel* l : *column)
            l->setText(one);
}

// Tells the node's kind by depth: no parent is the root, a parent with no parent is a member, and
// anything deeper is a week.
void frmPoolTree::ShowTreeNode(QTreeWidgetItem* node)
{
    if (!node)
        return;
    // Root and member views put two spaces in the title labels, where ClearTreeLabels leaves one.
    const QString two(2, QLatin1Char(' '));
    QTreeWidgetItem* parent = node->parent();
    if (!parent) {   // the root
        ClearTreeLabels();
        lblWeek->setText(two);
        lblName->setText(two);
        setWindowTitle(node->text(0));
        return;
    }
    if (!parent->parent()) {   // a member
        ClearTreeLabels();
        setWindowTitle(node->text(0));
        lblName->setText(node->text(0));
        lblWeek->setText(two);
        return;
    }
    // A week: the member from the parent's key, the week from its place.
    bool ok = false;
    // The parent's key after its first character is the member's index into Players; for example,
    // a key of "P3" gives 3. A key that does not parse, or an index outside Players, leaves the
    // sheet and title as they were.
    const int player = NodeKey(parent).mid(1).toInt(&ok);
    if (!ok || player < 0 || player >= m_s.Players.size())
        return;
    // The week number is the child's 1-based place, but the scorer takes the 0-based slot. For
    // example, the third week node gives "Week 3" and slot 2.
    const int week = parent->indexOfChild(node) + 1;
    setWindowTitle(parent->text(0) + QStringLiteral("  ") + node->text(0));
    lblName->setText(parent->text(0));
    lblWeek->setText(QStringLiteral("Week ") + QString::number(week));
    showWeek(ScoreTreeWeek(m_s.Schedule, m_s, m_s.Players[player], week - 1, PoolTreeSettingsOf(m_s)));
}

void frmPoolTree::showWeek(const PoolTreeWeek& week)
{
    // Fills every one of the kGameSlots rows from the scored week. The game columns go through
    // ShowGameResult and the pick columns come from the matching TreePickTexts.
    for (int g = 0; g < kGameSlots; ++g) {
        const std::size_t i = std::size_t(g);
        ShowGameResult(week.Games[i], lblGame[i], lblWinner[i], lblWonScore[i], lblLoser[i], lblLossScore[i]);
        const TreePickTexts& t = week.Picks[i];
        lblPick[i]->setText(t.Pick);
        lblWon[i]->setText(t.Won);
        lblRecord[i]->setText(t.Record);
        lblPts[i]->setText(t.Pts);
        lblTPts[i]->setText(t.TPts);
    }
    lblTb->setText(week.Tb);
}

void frmPoolTree::cmdOk_Click() { accept(); }

// Every close ends here, whether by OK, Escape or the window's close button, so the place is saved
// before the dialog ends.
void frmPoolTree::done(int result)
{
    SaveWindowGeometry(this, kSettingsKey);
    QDialog::done(result);
}
