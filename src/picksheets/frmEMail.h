#pragma once
// "E-Mail Picksheet": the week, the introduction and three options of the
// e-mail picksheet; OK remembers them and writes the text.
#include "core/CentredDialog.h"
#include "picksheets/EmailPicksheet.h"

class QCheckBox;
class QComboBox;
class OneLineTextBox;
struct AppState;

class frmEMail : public CentredDialog {
    Q_OBJECT
public:
    explicit frmEMail(AppState& s, QWidget* parent = nullptr);

    // The window's week, 1..21 (it never touches CurrentWeek).
    int week() const;

    // OK: writes the four settings, the text through the writer the pool
    // needs, and closes.
    void cmdOK_Click();
    // The two writers: the file, its copy in the web folder, the clipboard
    // when ticked and the closing message.
    void WriteEmailSheet();
    void WriteEmailSheetCPts();

private:
    void load();
    void writeSheet(bool confidencePoints);

    AppState& m_s;
    OneLineTextBox* txtHeader = nullptr;
    QCheckBox* ckPassword = nullptr;
    QCheckBox* ckSpread = nullptr;
    QCheckBox* ckClipboard = nullptr;
    QComboBox* cboWeek = nullptr;
};

// The Picksheets menu's "&E-Mail": shows the window modally.
void ShowEmailPicksheet(AppState& s, QWidget* parent);
