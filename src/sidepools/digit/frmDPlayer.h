#pragma once
// The digit pool's players: a sorted list of names with their teams, edited
// on a working copy and written whole to "digit.dat" on OK.
#include "core/AppState.h"
#include "core/CentredDialog.h"
#include "sidepools/digit/DigitPlayers.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class frmDPlayer : public CentredDialog {
    Q_OBJECT
public:
    explicit frmDPlayer(AppState& s = App(), QWidget* parent = nullptr);

    QListWidget* lstPlayer = nullptr;
    QLabel* lblNum = nullptr;
    QLineEdit* TxtAddPl = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancelUD = nullptr;
    QPushButton* cmdUpdate = nullptr;

    // "Null", "Add", "Edit" or "Remove".
    QString Mode() const { return m_mode; }
    bool PlayersEdited() const { return m_playersEdited; }
    int RecordCount() const { return m_recordCount; }
    // The records OK would write, in list order.
    QVector<DigitPlayerRecord> ListRecords() const;
    // Writes the list to "digit.dat"; false (with the reason shown) when it
    // could not be written.
    bool SavePlayers();

public slots:
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();
    void cmdUpdate_Click();
    void cmdCancelUD_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void placeOnFirstShow() override;

private:
    void addEntry(const QString& name, int team);
    void refreshSelectionButtons();
    void nameBoxFocused();

    AppState& m_s;
    QString m_mode = QStringLiteral("Null");
    int m_recordCount = 0;
    bool m_playersEdited = false;
    bool m_gradient = false;
    bool m_closing = false;
};

// Opens the dialog modal over parent, as "Edit Players" does.
void ShowDigitPlayers(AppState& s, QWidget* parent);
