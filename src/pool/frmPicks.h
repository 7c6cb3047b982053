#pragma once
// "Pool Picks": the weekly selections of the members of the weekly and
// season pool (side, confidence points, over/under letter and the Monday
// tiebreaker), edited on a working copy of every member's season and saved
// together by OK.
#include "core/AppState.h"
#include "core/CentredDialog.h"
#include "pool/PicksModel.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QRandomGenerator;
class QWidget;

// Shows the picks window modal over parent on the member at SelectedPlayer
// (a position among the members of the weekly and season pool, in roster
// order) and the week CurrentWeek, as the standings windows do on a double
// click. Afterwards CurrentWeek holds the week shown last and SelectedPlayer
// is 0. Returns true when changes were saved (Players and "Pool.dat").
bool ShowPicksWindow(AppState& state, QWidget* parent);

class frmPicks : public CentredDialog {
    Q_OBJECT
public:
    explicit frmPicks(AppState& state = App(), QWidget* parent = nullptr);

    // The member shown (an index into Players) and the working copy.
    int ShownMember() const { return m_member; }
    const QVector<WeekPicksRecord>& WorkingCopy() const { return m_copy; }
    bool Changed() const { return m_changed; }
    bool Saved() const { return m_saved; }
    ConfidenceRange Range() const { return m_range; }
    int GameCount() const { return m_n; }

    // Draws the page of a member for CurrentWeek and stores it back.
    void DrawPage(int member);
    void StorePage();

    // What leaving confidence box i does after a key was typed in it.
    void Text1_LostFocus(int i);

    void cmdAway_Click();
    void cmdHome_Click();
    void cmdFav_Click();
    void cmdUnd_Click();
    void cmdClear_Click();
    void cmdRandomGms_Click();
    void cmdOver_Click();
    void cmdUnder_Click();
    void cmdCAscend_Click();
    void cmdCDescend_Click();
    void cmdRandomPts_Click();
    void cmdCClear_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

    // Random draws come from this generator (tests give a seeded one).
    void SetRandomGenerator(QRandomGenerator* rng) { m_rng = rng; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;

private:
    struct Row {
        QWidget* Picture1 = nullptr;
        QWidget* Picture2 = nullptr;
        QRadioButton* OpAway = nullptr;
        QRadioButton* OpHome = nullptr;
        QRadioButton* OpNone = nullptr;
        QLineEdit* Text1 = nullptr;
        QRadioButton* opover = nullptr;
        QRadioButton* opunder = nullptr;
        QRadioButton* Opounone = nullptr;
        QButtonGroup* sides = nullptr;
        QButtonGroup* overUnder = nullptr;
        PickRowLayout layout;
        bool shown = false;
        bool unmatched = false;   // the stored pick names neither team of the game
        bool typed = false;
        quint8 originalPick = 0;
        char originalOverUnder = ' ';
    };

    void buildWindow();
    void readOverUnder();
    void applyVisibility();
    void fillMembers();
    void selectSide(int row, QRadioButton* option);
    void selectTeam(int row, int team);
    void selectOverUnder(int row, char letter);
    void setAvailable(int value, bool shown);
    void showRangeOnly();
    void givePoints(const QVector<int>& values);
    void memberChosen(int comboIndex);
    void weekChosen(int comboIndex);
    bool save();
    QRandomGenerator& rng();
    int weekSlot() const;

    AppState& m_state;
    QVector<WeekPicksRecord> m_copy;
    std::array<Row, kGameSlots> m_rows;
    std::array<QLabel*, kGameSlots> m_notUsed{};
    QComboBox* m_combo1 = nullptr;
    QComboBox* m_cboWeek = nullptr;
    QCheckBox* m_ckFavUnd = nullptr;
    QLabel* m_lblHeader = nullptr;
    QLabel* m_lblFavUnd = nullptr;
    QLabel* m_lblMonNite = nullptr;
    QLabel* m_lblTiebreaker = nullptr;
    QLineEdit* m_txtMP = nullptr;
    QGroupBox* m_frQuikPix = nullptr;
    QGroupBox* m_frConfidence = nullptr;
    QPushButton* m_cmdOver = nullptr;
    QPushButton* m_cmdUnder = nullptr;
    QRandomGenerator* m_rng = nullptr;
    int m_member = -1;
    int m_n = 0;
    ConfidenceRange m_range;
    bool m_overUnderPlaying = false;
    bool m_changed = false;
    bool m_loading = false;
    bool m_checking = false;
    bool m_saved = false;
};
