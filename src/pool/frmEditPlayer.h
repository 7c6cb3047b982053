#pragma once
// "Edit Players": changes the selected member of the member list's working
// copy while the list is hidden.
#include "pool/MemberDialog.h"

class frmEditPlayer : public MemberDialog {
    Q_OBJECT
public:
    explicit frmEditPlayer(frmPlayer* list);

    QLineEdit* TxtEditPl() const { return m_name; }

    void cmdOK_Click() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_slot = -1;
    QString m_openedName;
};
