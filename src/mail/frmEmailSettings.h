#pragma once
// "EMail Settings": the three mail accounts, one shown at a time. It edits the
// shared accounts in place; every way of closing stores the shown account,
// writes all three to the settings file and makes the shown one active.
#include "core/CentredDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
struct AppState;

class frmEmailSettings : public CentredDialog {
    Q_OBJECT
public:
    explicit frmEmailSettings(AppState& state, QWidget* parent = nullptr);

    void ShowAccount();
    void StoreAccount();

    void done(int result) override;

private:
    void onAccountChosen(int index);
    void onAuthClicked(bool ticked);

    AppState& m_state;
    bool m_loading = false;
    bool m_closed = false;
    QComboBox* cboEmailAccounts = nullptr;
    QLineEdit* txtAccountName = nullptr;
    QLineEdit* txtUserName = nullptr;
    QLineEdit* txtEmail = nullptr;
    QLineEdit* txtUserLogon = nullptr;
    QLineEdit* txtLogonPassword = nullptr;
    QLineEdit* txtPOPHost = nullptr;
    QCheckBox* ckSSLPop = nullptr;
    QLineEdit* txtSMTPHost = nullptr;
    QCheckBox* ckAuthSMTP = nullptr;
    QLineEdit* txtSecureUser = nullptr;
    QLineEdit* txtSecurePassword = nullptr;
    QCheckBox* ckSSLSMTP = nullptr;
    QComboBox* cboPort = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdHelp = nullptr;
};

// Opens the window modally over parent; the accounts are saved when it closes.
void ShowEmailSettings(AppState& state, QWidget* parent);
