#pragma once
// "Pool Home Message": the free-text message of the home page and the
// address at which members mail the manager. Save writes both; Cancel
// writes nothing.
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
struct AppState;

class frmPoolTicker : public QDialog {
    Q_OBJECT
public:
    explicit frmPoolTicker(AppState& s, QWidget* parent = nullptr);

    // Fills the address from the settings and the message from the file.
    void LoadHomeMessage();
    // Writes the file and the address; false (the window stays) on failure.
    bool SaveHomeMessage();

private:
    AppState& m_state;
    QPlainTextEdit* m_txtmsg = nullptr;
    QLineEdit* m_txtmail = nullptr;
};
