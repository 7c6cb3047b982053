#pragma once
// The all-picks report window: the week, which members and games, the team
// labels, the order, the output (text file, printer or the two pick pages)
// and the win colour of picks2.htm. Create makes the output, saves the
// choices, always writes consensus.htm and closes the window.
//
// The site build loads the window without showing it and calls
// CreateSeasonConsensusWebPage() or CreateWebPage(false): no dialog is shown
// and the result is returned.
#include "allpicks/AllPicks.h"
#include "core/AppState.h"
#include "core/CentredDialog.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

class frmMatrix : public CentredDialog {
    Q_OBJECT
public:
    explicit frmMatrix(AppState& s = App(), QWidget* parent = nullptr);

    // Controls, named as the window names them.
    QGroupBox* SSFrame1 = nullptr;
    QComboBox* cboWeek = nullptr;
    QLabel* lblPoolNum = nullptr;
    QLabel* lblActiveNum = nullptr;
    QRadioButton* OpName = nullptr;
    QRadioButton* OpCity = nullptr;
    QLineEdit* Text2[kGameSlots] = {};     // home teams
    QCheckBox* ckpgame[kGameSlots] = {};
    QLineEdit* Text3[kGameSlots] = {};     // visitors
    QLineEdit* Text1 = nullptr;            // "T/B"
    QCheckBox* cktiebreaker = nullptr;
    QRadioButton* OpActive = nullptr;
    QRadioButton* OpEntire = nullptr;
    QGroupBox* fraCopies = nullptr;        // "COPIES"
    QScrollBar* hsbNumCopies = nullptr;
    QLabel* lblNumCopies = nullptr;
    QLabel* lblNum = nullptr;
    QCheckBox* CkNum = nullptr;
    QRadioButton* OpOutput[3] = {};
    QRadioButton* OpSort[2] = {};
    QPushButton* cmdwincolour = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* Label2 = nullptr;

    // The state of the last recompute and the choices of the controls.
    const AllPicksReport& Report() const { return m_report; }
    AllPicksChoices Choices() const;
    int ReportOutput() const { return m_output; }
    QString OverUnderSetting() const { return m_overUnder; }

    void RecomputeAllPicks();
    void RankWeek();

    // Writes picks.htm and picks2.htm. With showMessage, a failure shows
    // "Cannot write " and the path, and success offers to open both pages;
    // without it nothing is shown and the result says why not.
    StoreResult CreateWebPage(bool showMessage);
    // Writes consensus.htm; nothing is shown.
    StoreResult CreateSeasonConsensusWebPage();

    // The colour dialog behind cmdwincolour (no colour when cancelled).
    std::function<std::optional<QColor>(const QColor& initial, QWidget* parent)> ChooseColor;

public slots:
    void cboWeek_Click();
    void OpOutput_Click(int index);
    void CkNum_Click();
    void hsbNumCopies_Scroll(int value);
    void hsbNumCopies_Change(int value);
    void cmdwincolour_Click();
    void cmdHelp_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    void fillGameColumns();
    void writeTextReport();
    void printReport();
    int copiesWanted() const;

    AppState& m_s;
    AllPicksReport m_report;
    QString m_overUnder;
    int m_output = 2;
    bool m_loading = false;
};

// Reads [AllPicks] "Output" as the window does: not a number selects the
// text file (0), a value outside 0..2 the web page (2).
int AllPicksOutputOf(const QString& text);
