#pragma once
// "Edit Players": changes the selected member of the member list's working
// copy while the list is hidden.
#include "pool/RosterModel.h"

#include <QDialog>
#include <QVector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class frmPlayer;

class frmEditPlayer : public QDialog {
    Q_OBJECT
public:
    explicit frmEditPlayer(frmPlayer* list);

    QLineEdit* TxtEditPl() const { return m_name; }
    QPushButton* cmdOK() const { return m_cmdOK; }

    void cmdOK_Click();
    void cmdCancel_Click();

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    frmPlayer* m_list;
    int m_slot = -1;
    QString m_openedName;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_phone = nullptr;
    QLineEdit* m_email = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_realName = nullptr;
    QVector<QCheckBox*> m_boxes;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    bool m_centred = false;
};
