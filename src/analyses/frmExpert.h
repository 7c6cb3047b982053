#pragma once
// "The Pool Experts": one week's sixteen games, each with the member who has
// picked the games of its two teams best so far, that member's pick and the
// game's result; below, the experts' record in the week against the pool's.
// No menu opens it: the web page manager's "Create" button and the site
// build do, the site build loading it unseen and calling OutputWeb.
#include "analyses/PoolExperts.h"
#include "core/AppState.h"

#include <QDialog>
#include <QPixmap>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class RaisedLabelPair;

// Opens the pool experts modally over parent.
void ShowPoolExperts(AppState& s, QWidget* parent);

class frmExpert : public QDialog {
    Q_OBJECT
public:
    explicit frmExpert(AppState& s = App(), QWidget* parent = nullptr);

    RaisedLabelPair* Label1 = nullptr;   // Label1(0) and Label1(1)
    QLabel* Label2 = nullptr;            // "WEEK"
    QComboBox* cboWeek = nullptr;
    std::array<QLabel*, kGameSlots> lblGame{}, lblPlayer{}, lblRecord{}, lblPick{}, lblWon{}, lblWinner{},
        lblWonScore{}, lblLoser{}, lblLossScore{};
    QLabel* lblExpertWLT = nullptr;
    QLabel* lblExpertPct = nullptr;
    QLabel* lblPoolWLT = nullptr;
    QLabel* lblPoolPct = nullptr;
    QLabel* lblRecordWeek = nullptr;
    std::array<QLabel*, 3> lblCurrentWeek{};
    std::array<QLabel*, 2> Image2{};
    QTimer* Timer1 = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdOK = nullptr;

    // Writes "experts.htm" from what the window shows. With showMessage, a
    // page that cannot be written is reported and a written one offered for
    // viewing. Returns whether it was written.
    bool OutputWeb(bool showMessage);

    // What the window shows.
    const PoolExpertsView& View() const { return m_view; }
    // The two picture counters (1..8 once the timer has ticked).
    int PictureCounter(int k) const { return m_counter[std::size_t(k)]; }

public slots:
    void cboWeek_Click();
    void cmdPrint_Click();
    void cmdOK_Click();
    void cmdHelp_Click();
    void Image2_Click();
    void Timer1_Timer();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showWeekExperts(int weekSlot);

    AppState& m_s;
    bool m_loading = false;
    PoolExpertsView m_view;
    std::array<int, 2> m_counter{4, 0};
    std::array<QPixmap, 8> m_frames;   // the pictures of the animation
};
