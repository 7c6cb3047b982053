#pragma once
// The sports box window "The Sports Bar": the box players, the 100 squares of
// the shown week (handed out by dragging a player onto a square or by one of
// the fills), the digits along the edges, the game the box plays and its
// winning square. It works on a copy of the saved box (SportsBoxState) and
// writes it back on OK or on a confirmed save at closing; the player list is
// written only by "Save Players to File". The site build loads it without
// showing it and calls OutputWeb.
#include "core/AppState.h"
#include "core/CentredDialog.h"
#include "sidepools/common/CopiesDialog.h"
#include "sidepools/sportsbox/SportsBoxData.h"

#include <QLabel>
#include <QRandomGenerator>
#include <array>
#include <functional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;

// A label that takes a player dropped from the box's player list and reports
// double-clicks.
class BoxDropLabel : public QLabel {
    Q_OBJECT
public:
    BoxDropLabel(QWidget* parent, const QWidget* source);
    std::function<void()> onDrop;
    std::function<void()> onDoubleClick;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    const QWidget* m_source;
};

class frmSportsBox : public CentredDialog {
    Q_OBJECT
public:
    // random: the generator of the fills (the system's when null).
    explicit frmSportsBox(AppState& s = App(), QWidget* parent = nullptr, QRandomGenerator* random = nullptr);

    QComboBox* cboWeek = nullptr;
    QComboBox* cboGame = nullptr;
    QListWidget* lstPlayer = nullptr;
    std::array<BoxDropLabel*, kBoxSquares> lblBox{};
    std::array<BoxDropLabel*, 10> lblTop{};
    std::array<BoxDropLabel*, 10> lblLeft{};
    std::array<QLabel*, 8> lblHome{};
    std::array<QLabel*, 9> lblAway{};   // no index 4
    BoxDropLabel* imgTrash = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    QRadioButton* opOPB = nullptr;
    QRadioButton* opOPBox = nullptr;
    QRadioButton* OpEqual = nullptr;
    QRadioButton* OpREqual = nullptr;
    QRadioButton* opGrid = nullptr;
    QRadioButton* opDigits = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    QGroupBox* SSFrame2 = nullptr;
    QLabel* lblWinner = nullptr;
    QLabel* lblAwayTeam = nullptr;
    QLabel* lblAwaySc = nullptr;
    QLabel* lblHomeTeam = nullptr;
    QLabel* lblHomeSc = nullptr;

    // The box as shown, and the answers of the copies dialog (Copies,
    // GoToPrinter, CreateWPage).
    SportsBoxState Box;
    CopiesAnswerVars Copies;

    // Entries 1..P of the list: the players the fills hand out.
    QVector<BoxPlayerRecord> ListedPlayers() const;
    int ListedPlayerCount() const;

    void ShowBoxHolders();
    void ShowBoxWinner();

    // The drops, as the drag ends them.
    void DropOnSquare(int square);
    void DropOnTrash();
    void EditTopDigit(int i);
    void EditLeftDigit(int i);
    void ShowBoxOwner(int square);

    // Writes "sportsbox.htm" from the shown box; show: the message and the
    // offer to view it.
    void OutputWeb(int show);

public slots:
    void cmdAdd_Click();
    void cmdImport_Click();
    void cmdSave_Click();
    void cmdClear_Click();
    void cmdReset_Click();
    void cmdPrint_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void cboWeek_Click();
    void cboGame_Click();

    void done(int r) override;

private:
    void build();
    void load();
    void addEntry(const BoxPlayerRecord& p);
    void runOption(QRadioButton* option);
    void deselect(bool digitsToo);
    void showEdges();
    void showTeams();
    void paintSquare(int square, bool winner);
    void fillSquare(int square, const BoxPlayerRecord& holder);
    void showSaveError(const StoreResult& r);
    void editDigit(QString& edge, int i, bool emptyIsError);

    AppState& m_s;
    QRandomGenerator* m_random;
    QButtonGroup* m_options = nullptr;
    bool m_loading = false;
    bool m_settingGame = false;
    bool m_closing = false;
};

// Shows the window modally.
void ShowSportsBox(AppState& s, QWidget* parent);
