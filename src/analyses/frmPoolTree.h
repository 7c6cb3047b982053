#pragma once
// "The Pool Tree": every member of the regular pool with a node for each
// week; a week node shows the member's picks of that week game by game with
// the running record, the points or the percentage, and the tiebreaker error.
#include "analyses/PoolTree.h"
#include "core/AppState.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class RaisedLabelPair;

// Opens the pool tree modally over parent.
void ShowPoolTree(AppState& s, QWidget* parent);

class frmPoolTree : public QDialog {
    Q_OBJECT
public:
    explicit frmPoolTree(AppState& s = App(), QWidget* parent = nullptr);

    QTreeWidget* TreeView1 = nullptr;
    std::array<QLabel*, kGameSlots> lblGame{}, lblWinner{}, lblWonScore{}, lblLoser{}, lblLossScore{}, lblPick{},
        lblWon{}, lblRecord{}, lblPts{}, lblTPts{};
    QLabel* lblHdrPts = nullptr;
    QLabel* lblHdrTPts = nullptr;
    RaisedLabelPair* lblName = nullptr;   // lblName(0) and lblName(1)
    RaisedLabelPair* lblWeek = nullptr;   // lblWeek(0) and lblWeek(1)
    QLabel* lblTb = nullptr;
    QPushButton* cmdOk = nullptr;

    // The node's key: "r" for the root, "P" & index for a member, empty for
    // a week.
    static QString NodeKey(const QTreeWidgetItem* node);

public slots:
    void ShowTreeNode(QTreeWidgetItem* node);
    void cmdOk_Click();
    void done(int result) override;

private:
    void ClearTreeLabels();
    void showWeek(const PoolTreeWeek& week);

    AppState& m_s;
};
