#pragma once
// "Player Matrix": one week's picks of every regular-pool member in a
// fixed-pitch list, with the played count, a double click to correct a
// member's picks, and the page "picks.htm".
#include "allpicks/PlayerMatrix.h"
#include "core/AppState.h"
#include "core/CentredDialog.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class frmPMatrix : public CentredDialog {
    Q_OBJECT
public:
    explicit frmPMatrix(AppState& s = App(), QWidget* parent = nullptr);

    QLabel* lblAway = nullptr;
    QLabel* lblPts = nullptr;
    QLabel* lblHome = nullptr;
    QListWidget* lstPlayer = nullptr;
    QCheckBox* ckConPts = nullptr;
    QCheckBox* ckShowAll = nullptr;
    QLabel* lblActiveNum = nullptr;
    QLabel* lblPoolNum = nullptr;
    QComboBox* cboWeek = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdHint = nullptr;
    QPushButton* cmdOK = nullptr;

    const PlayerMatrix& Matrix() const { return m_matrix; }

    // Writes "picks.htm" from what the window shows; a failure shows
    // "Cannot write " and the path; with showMessage a written page is
    // offered for viewing. Returns whether the page was written.
    bool OutputWeb(bool showMessage);

    // Opens the picks window on SelectedPlayer; tests put their own here.
    std::function<bool(AppState&, QWidget*)> OpenPicks;

public slots:
    void cboWeek_Click();
    void ckConPts_Click();
    void ckShowAll_Click();
    void lstPlayer_DblClick(QListWidgetItem* item);
    void cmdPrint_Click();
    void cmdHint_Click();

    // Closing by any means writes the placement.
    void done(int result) override;

protected:
    // Centred, 150 twips above the centre, every time it opens.
    void placeOnFirstShow() override;

private:
    void build();

    AppState& m_s;
    PlayerMatrix m_matrix;
    bool m_loading = false;
};
