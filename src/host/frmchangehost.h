#pragma once
// "Update Password File On Host": shows one member's line of the pool's
// password file on the host and writes the page that posts the change.
#include "host/HostPasswords.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
struct AppState;

class frmchangehost : public QWidget {
    Q_OBJECT
public:
    explicit frmchangehost(AppState& state, QWidget* parent = nullptr);

    // Fetches the password file and fills the lists (empty after a failure).
    void Load();
    static bool CheckInternetConnection();

    // The text of Combo1, "Select Player" while no member is chosen.
    QString PlayerText() const;
    void ChoosePlayer(const QString& name);
    void cmdOK_Click();

protected:
    // Centred on the main window when first shown; Escape closes it as
    // "Cancel" does.
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool m_placed = false;
    AppState& m_state;
    QVector<HostPasswordRecord> m_records;
    QComboBox* Combo1;
    QComboBox* Combo2;
    QComboBox* Combo3;
    QCheckBox* opCheckJoined[5];
    QLineEdit* txtPassword;
    QLineEdit* txtEMail;
    QPushButton* Command1;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};
