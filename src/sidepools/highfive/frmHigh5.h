#pragma once
// "High5": enters and corrects a member's five picks of a week, scores the
// High 5 pool over the season into its grid, keeps the pool's settings and
// writes "high5.htm". Picks typed here stay in the window's own copy of the
// roster until "Ok" saves them; "Cancel" drops them.
#include "core/AppState.h"
#include "core/CentredDialog.h"
#include "sidepools/highfive/High5Pool.h"

#include <QColor>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

// Shows the window modal over parent.
void ShowHigh5(AppState& s, QWidget* parent);

class frmHigh5 : public CentredDialog {
    Q_OBJECT
public:
    explicit frmHigh5(AppState& s = App(), QWidget* parent = nullptr);

    QListWidget* lstPlayer = nullptr;
    QComboBox* Combo1[5] = {};
    QComboBox* cboWeek = nullptr;
    QLineEdit* txtwinvalues[5] = {};
    QCheckBox* ckpointspreads = nullptr;
    QRadioButton* opsortwins[2] = {};
    QLabel* lblWinColour = nullptr;    // swatches
    QLabel* lblLossColour = nullptr;
    QPushButton* cmdwincolour = nullptr;
    QPushButton* cmdlosscolour = nullptr;
    QPushButton* Command3 = nullptr;   // "Output"
    QPushButton* Command2 = nullptr;   // "Cancel"
    QPushButton* Command1 = nullptr;   // "Ok"
    QTableWidget* grdHigh5 = nullptr;

    // The colour dialog behind the two "Set" buttons (no colour when
    // cancelled); tests replace it.
    std::function<std::optional<QColor>(const QColor& initial, QWidget* parent)> ChooseColor;

    // Writes "high5.htm" from the rows as they stand; with show non-zero then
    // opens it in the browser. A page that cannot be written is reported.
    // Returns whether it was written.
    bool OutputWeb(qint16 show);

    const QVector<High5StandingRecord>& Rows() const { return m_rows; }
    const High5Settings& Settings() const { return m_settings; }
    // The roster as the window holds it, with the picks typed so far.
    const QVector<PlayerRecord>& WorkingPlayers() const { return m_players; }

    static QColor ColourOf(quint32 number);
    static quint32 NumberOf(const QColor& colour);

public slots:
    void lstPlayer_Click();
    void cboWeek_Click();
    void ckpointspreads_Click();
    void opsortwins_Click(int index);
    void cmdwincolour_Click();
    void cmdlosscolour_Click();
    void Command3_Click();
    void Command2_Click();
    void Command1_Click();

private:
    void ShowHigh5Picks();
    void StoreHigh5Picks();
    void RecomputeFromZero();
    void SetUpHigh5Grid();
    void FillHigh5Grid();
    void SetColour(bool win);
    void ShowSwatches();
    int SelectedPlayer() const;

    AppState& m_s;
    QVector<PlayerRecord> m_players;
    QVector<High5StandingRecord> m_rows;
    High5Settings m_settings;
    int m_shownPlayer = -1;
    bool m_loading = true;
};
