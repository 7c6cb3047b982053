#pragma once
// "Add Players": adds members to the member list's working copy, one after
// the other, while the list is hidden.
#include "pool/RosterModel.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class frmPlayer;

// The nine membership boxes opCheckJoined(0..8) with the given captions,
// placed in the grid in the order of the dialogs (0, 1, 2, 7, 3, 4, 5, 6, 8).
QVector<QCheckBox*> CreateMembershipBoxes(QWidget* parent, const QStringList& captions, QGridLayout* grid,
                                          int firstRow);
MembershipBoxes ReadMembershipBoxes(const QVector<QCheckBox*>& boxes);

class frmAddPlayer : public QDialog {
    Q_OBJECT
public:
    explicit frmAddPlayer(frmPlayer* list);

    QLineEdit* TxtAddPl() const { return m_name; }
    QPushButton* cmdOK() const { return m_cmdOK; }

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHint_Click();

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    frmPlayer* m_list;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_phone = nullptr;
    QLineEdit* m_email = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_realName = nullptr;
    QVector<QCheckBox*> m_boxes;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPushButton* m_cmdHint = nullptr;
    bool m_centred = false;
    bool m_gradient = false;
};
