#pragma once
// "The Pool Room": the winner and the last-placed member of every week so
// far, the five hottest members over a chosen range, the best Monday-night
// record and the best Monday-night tiebreaker average; with the outputs
// (text file, clipboard, printout, "poolroom.htm" and "monday.htm"). The
// site build loads the window without showing it and calls OutputWeb.
#include "analyses/PoolRoom.h"
#include "core/AppState.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// Opens the pool room modally over parent.
void ShowPoolRoom(AppState& s, QWidget* parent);

class frmPoolRoom : public QDialog {
    Q_OBJECT
public:
    explicit frmPoolRoom(AppState& s = App(), QWidget* parent = nullptr);

    QLabel* Label3 = nullptr;          // " THE POOL ROOM  "
    QLabel* lblWeek = nullptr;         // "Week"
    QComboBox* cboWeek = nullptr;
    QGroupBox* SSFrame5 = nullptr;
    QListWidget* lstFirstLast = nullptr;
    QLabel* lblStat = nullptr;
    QPushButton* cmdFirstLast = nullptr;
    QGroupBox* SSFrame3 = nullptr;
    QComboBox* cboStWeek = nullptr;
    QComboBox* cboEndWeek = nullptr;
    QComboBox* cboHottest = nullptr;
    QLabel* Label1_1 = nullptr;
    QPushButton* cmdHottest = nullptr;
    QGroupBox* SSFrame4 = nullptr;
    QComboBox* cboBestMN = nullptr;
    QLabel* Label1_0 = nullptr;
    QPushButton* cmdBestMN = nullptr;
    QGroupBox* SSFrame2 = nullptr;
    QComboBox* cboBestTB = nullptr;
    QLabel* Label1_2 = nullptr;
    QPushButton* cmdBestTB = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdHelp = nullptr;

    // Writes "poolroom.htm" and "monday.htm" from the four lists; with
    // showMessage, a page that cannot be written is reported and a written
    // one offered for viewing. Returns whether both were written.
    bool OutputWeb(bool showMessage);

    // The texts the outputs are made of, as the window shows them.
    PoolRoomLists Lists() const;

public slots:
    void cboWeek_Click();
    void cmdFirstLast_Click();
    void cmdHottest_Click();
    void cmdBestMN_Click();
    void cmdBestTB_Click();
    void cmdPrint_Click();
    void cmdOK_Click();
    void cmdHelp_Click();

    // Closing by any means saves the geometry.
    void done(int result) override;

private:
    PoolRoomSettings settings() const;
    static void fillCombo(QComboBox* box, const QStringList& lines);

    AppState& m_s;
    bool m_loading = false;
};
