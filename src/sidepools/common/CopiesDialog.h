#pragma once
// The side pools' copies dialog: "Send Output To:" printer or web page, and
// for the printer a number of copies or "One Per Player". It answers through
// three variables of its owner (number of copies, printer flag, web page
// flag). Four instances exist: frmSCopies (survivor I), frmSCopies2
// (survivor II), frmCopies (sports box) and frmLowCopies (low position(s)
// out); they differ in the output chosen
// when the dialog opens and in when the number of copies is set.
//
// Owners show it through ShowCopiesDialog; while dialogs are scripted
// (platform::ScriptDialogs(true)) that takes the next queued answer instead
// of waiting for the user.
#include "core/AppState.h"
#include "core/OutputDialogs.h"   // ButtonsOnlyDialog

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

// The owner's three variables (SurCopies / UsePrinter / MakeWPage and their
// twins). False flags until the dialog answers.
struct CopiesAnswerVars {
    qint16 copies = 0;
    bool printer = false;
    bool webPage = false;
};

enum class CopiesDialogKind { Survivor, Survivor2, SportsBox, LowPosition };

class CopiesDialog : public ButtonsOnlyDialog {
    Q_OBJECT
public:
    enum Output { Printer = 0, WebPage = 1 };

    CopiesDialog(CopiesDialogKind kind, CopiesAnswerVars& owner, int playerCount, QWidget* parent = nullptr);

    QCheckBox* ckOnePerPlayer = nullptr;   // "One Per Player"
    QLabel* txtCopies = nullptr;           // the number of copies shown
    QScrollBar* hsbCopies = nullptr;       // 0..200
    QLabel* lblCopies = nullptr;           // "Select # of Copies to print"
    QGroupBox* Frame1 = nullptr;           // "Send Output To:"
    QRadioButton* opOutput[2] = {};        // "Printer", "Web Page"
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;

    void SelectOutput(int output);
    int SelectedOutput() const;
    int ShownCount() const;

public slots:
    void opOutput_Click(int output);
    void ckOnePerPlayer_Click();
    void hsbCopies_Change(int value);
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    // The sports box keeps its number of copies up to date at every change.
    bool setsCopiesAtOnce() const { return m_kind == CopiesDialogKind::SportsBox; }

    CopiesDialogKind m_kind;
    CopiesAnswerVars& m_owner;
    int m_playerCount;
};

// A scripted answer: the output chosen, for the printer the scroll bar moved
// to copies (when it is not there) and "One Per Player" ticked or not, then
// OK, or Cancel after those choices.
struct CopiesAnswer {
    int output = CopiesDialog::WebPage;
    int copies = 1;
    bool onePerPlayer = false;
    bool cancelled = false;

    static CopiesAnswer WebPage() { return {}; }
    static CopiesAnswer ToPrinter(int copies, bool onePerPlayer = false)
    {
        return {CopiesDialog::Printer, copies, onePerPlayer, false};
    }
    static CopiesAnswer Cancel(int output = CopiesDialog::WebPage, int copies = 1)
    {
        return {output, copies, false, true};
    }
    // OK pressed at once, whatever the instance preselects.
    static CopiesAnswer OkAtOnce() { return {-1, 1, false, false}; }
};

// Shows the dialog modal and returns when it has closed; the answer is in
// owner. Scripted: takes the next queued answer (none queued: Cancel).
void ShowCopiesDialog(CopiesDialogKind kind, CopiesAnswerVars& owner, int playerCount, QWidget* parent = nullptr);
void QueueCopiesAnswer(const CopiesAnswer& answer);
void ClearQueuedCopiesAnswers();
