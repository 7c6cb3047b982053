#pragma once
// The three small windows shared by the display windows:
//   frmPNFLResults  "Send Output To": text file, printer (copies or one per
//                   player), clipboard or web page;
//   frmNewOutputs   the output chooser "Create Output As:" (web page) with
//                   "View Output After Creating";
//   frmPoolSorts    "Current Pool Sorts": the sorts and tiebreakers in force.
// The dialogs only record the answer in the shared state; the caller does the
// output (DeliverReport in ReportOutput.h for the "Send Output To" answer).
//
// Callers show the first two through ShowSendOutputTo and ShowOutputChooser.
// While dialogs are scripted (platform::ScriptDialogs(true)), those take the
// next queued answer instead of waiting for the user, driving a dialog that
// is never shown exactly as the user would.
#include "core/AppState.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

// What the first two share: only their buttons close them; Escape and the
// window manager's close do nothing.
class ButtonsOnlyDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    // The dialog has no title bar: it draws the raised border of a fixed dialog itself.
    void paintEvent(QPaintEvent* e) override;
    // Closes the dialog with the result given (the buttons' way out).
    void finish(int result);

private:
    bool m_closing = false;
};

// ---------------------------------------------------------------------------
// "Send Output To"

class frmPNFLResults : public ButtonsOnlyDialog {
    Q_OBJECT
public:
    enum Output { TextFile = 0, Printer = 1, Clipboard = 2, WebPage = 3 };

    explicit frmPNFLResults(AppState& s = App(), QWidget* parent = nullptr);

    // Controls, named as the window names them.
    QGroupBox* Frame1 = nullptr;             // "Send Output To:"
    QRadioButton* OpOutput[4] = {};          // "OpOutput(0)".."OpOutput(3)"
    QCheckBox* CkNum = nullptr;              // "One Per Player"
    QLabel* lblNumCopies = nullptr;          // the count shown
    QScrollBar* hsbNumCopies = nullptr;      // 0..200
    QLabel* lblCopies = nullptr;             // "Select # of Copies If Printing"
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;

    // Selects an output as a click on its option button does.
    void SelectOutput(int index);
    int SelectedOutput() const;
    // The count shown in lblNumCopies.
    int ShownCount() const;

public slots:
    void OpOutput_Click(int index);
    void CkNum_Click();
    // The thumb being dragged: the count label follows.
    void hsbNumCopies_Scroll(int value);
    // A change of the scroll bar's value.
    void hsbNumCopies_Change(int value);
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    AppState& m_s;
};

// A scripted answer of "Send Output To": the option pressed with OK, or
// cancelled. For the printer, copies is where the scroll bar is moved first
// (when it is not at it) and onePerPlayer whether the box is ticked after.
struct SendOutputAnswer {
    int output = frmPNFLResults::WebPage;    // TextFile..WebPage
    bool cancelled = false;
    int copies = 1;
    bool onePerPlayer = false;

    static SendOutputAnswer Cancel() { SendOutputAnswer a; a.cancelled = true; return a; }
    static SendOutputAnswer To(int output) { SendOutputAnswer a; a.output = output; return a; }
    static SendOutputAnswer ToPrinter(int copies, bool onePerPlayer = false)
    {
        SendOutputAnswer a;
        a.output = frmPNFLResults::Printer;
        a.copies = copies;
        a.onePerPlayer = onePerPlayer;
        return a;
    }
};

// Shows "Send Output To" modal and returns when it has closed; the answer is
// in s.OutputToTextFile, OutputToPrinter, OutputToClipboard, OutputToWebPage,
// CopiesToPrint and OnePerPlayer. Scripted: takes the next queued answer (none
// queued: Cancel). A printer answer that the dialog refuses ("Incomplete
// Data") is followed by Cancel.
void ShowSendOutputTo(AppState& s, QWidget* parent = nullptr);
void QueueSendOutputAnswer(const SendOutputAnswer& answer);

// ---------------------------------------------------------------------------
// Output chooser "Create Output As:"

class frmNewOutputs : public ButtonsOnlyDialog {
    Q_OBJECT
public:
    explicit frmNewOutputs(AppState& s = App(), QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;             // "Create Output As:"
    QRadioButton* opPDF = nullptr;           // hidden
    QRadioButton* opRTF = nullptr;           // hidden
    QRadioButton* opWebPage = nullptr;       // "Web Page"
    QCheckBox* ckOpen = nullptr;             // "View Output After Creating"
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;

public slots:
    void opPDF_Click();
    void opRTF_Click();
    void opWebPage_Click();
    void ckOpen_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    AppState& m_s;
};

// A scripted answer of the output chooser: OK with "View Output After
// Creating" ticked or not, or Cancel.
struct OutputChooserAnswer {
    bool cancelled = false;
    bool viewAfterCreating = false;
    static OutputChooserAnswer Cancel() { OutputChooserAnswer a; a.cancelled = true; return a; }
    static OutputChooserAnswer WebPage(bool view) { OutputChooserAnswer a; a.viewAfterCreating = view; return a; }
};

// Shows the output chooser modal; the answer is in s.OutputChoice (0
// cancelled, 3 web page) and s.ViewOutputAfterCreating. Scripted: takes the
// next queued answer (none queued: Cancel).
void ShowOutputChooser(AppState& s, QWidget* parent = nullptr);

// The "Output" button of a window with one page: the output chooser, then
// with "View Output After Creating" writePage(true) (the page opens, nothing
// asked); otherwise writePage(false) and, once written, "A Webpage named "
// pageName " was created ..." under title. writePage reports its own failure.
void CreatePageThroughChooser(AppState& s, const QString& pageName, const QString& title, QWidget* parent,
                              const std::function<bool(bool show)>& writePage);
void QueueOutputChooserAnswer(const OutputChooserAnswer& answer);

// Forgets every queued answer of the two dialogs.
void ClearQueuedOutputAnswers();

// ---------------------------------------------------------------------------
// "Current Pool Sorts"

class frmPoolSorts : public QDialog {
    Q_OBJECT
public:
    explicit frmPoolSorts(QWidget* parent = nullptr);

    // Value labels the caller fills.
    QLabel* lblWSort = nullptr;
    QLabel* lblWTB1 = nullptr;
    QLabel* lblWTB2 = nullptr;
    QLabel* lblSSort = nullptr;
    QLabel* lblSTB1 = nullptr;
    QLabel* lblSTB2 = nullptr;
    QPushButton* cmdOK = nullptr;

    // Fills the six value labels.
    void SetSorts(const QString& weeklySort, const QString& weeklyTB1, const QString& weeklyTB2,
                  const QString& seasonSort, const QString& seasonTB1, const QString& seasonTB2);

public slots:
    void cmdOK_Click();   // hides; the window can be shown again

protected:
    void paintEvent(QPaintEvent* e) override;
};
