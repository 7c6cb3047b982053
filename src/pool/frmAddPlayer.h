#pragma once
// "Add Players": adds members to the member list's working copy, one after
// the other, while the list is hidden.
#include "pool/MemberDialog.h"

class frmAddPlayer : public MemberDialog {
    Q_OBJECT
public:
    explicit frmAddPlayer(frmPlayer* list);

    QLineEdit* TxtAddPl() const { return m_name; }

    void cmdOK_Click() override;
    void cmdHint_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QPushButton* m_cmdHint = nullptr;
    bool m_gradient = false;
};
