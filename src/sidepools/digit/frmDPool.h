#pragma once
// "The Digit Pool": the tally of final-score digits through a chosen week for
// the NFL teams, the digit pool's players, or both, sorted by name or from
// high to low, with the text file, clipboard, printout and page "digit.htm".
#include "core/AppState.h"
#include "sidepools/digit/DigitTally.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmDPool : public QDialog {
    Q_OBJECT
public:
    explicit frmDPool(AppState& s = App(), QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;      // " The  Digit  Pool "
    QLabel* lblHeading = nullptr;
    QListWidget* lstDigit = nullptr;
    QComboBox* cboWeek = nullptr;
    QCheckBox* ckSort = nullptr;      // "Sort High to Low"
    QRadioButton* OpShow[3] = {};     // teams only, players only, both
    QPushButton* cmdPrint = nullptr;
    QPushButton* Command1 = nullptr;  // help
    QPushButton* cmdOK = nullptr;

    // Writes "digit.htm" from the lines shown; with showMessage non-zero
    // offers to view it. Returns whether the page was written (a failure is
    // always reported).
    bool OutputWeb(qint16 showMessage);
    // Produces the outputs the "Send Output To" answer chose, in the order
    // text file, clipboard, printer, page, then clears the four flags.
    void DeliverOutputs();

    DigitView View() const;
    QStringList ViewLines() const { return m_model.Lines(); }
    const DigitPoolModel& Model() const { return m_model; }

public slots:
    void cboWeek_Click();
    void ckSort_Click();
    void OpShow_Click(int index);
    void cmdPrint_Click();
    void Command1_Click();
    void cmdOK_Click();
    void done(int result) override;

private:
    void showDigitPool();

    AppState& m_s;
    DigitPoolModel m_model;
    bool m_loading = false;
    bool m_closed = false;
};

// Opens the window modal over parent, as "Open Digit Pool" does.
void ShowDigitPoolWindow(AppState& s, QWidget* parent);
