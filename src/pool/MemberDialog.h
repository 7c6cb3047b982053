#pragma once
// What the "Add Players" and "Edit Players" dialogs share: the member form
// (playing name, phone, e-mail, picksheet password, real name and the nine
// membership boxes) shown over the member list, which stays hidden until the
// dialog is closed.
#include "core/CentredDialog.h"
#include "pool/RosterModel.h"

#include <QStringList>
#include <QVector>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class frmPlayer;

// The nine membership boxes opCheckJoined(0..8) with the given captions,
// placed in the grid in the order of the dialogs (0, 1, 2, 7, 3, 4, 5, 6, 8).
QVector<QCheckBox*> CreateMembershipBoxes(QWidget* parent, const QStringList& captions, QGridLayout* grid,
                                          int firstRow);
MembershipBoxes ReadMembershipBoxes(const QVector<QCheckBox*>& boxes);

class MemberDialog : public CentredDialog {
    Q_OBJECT
public:
    QPushButton* cmdOK() const { return m_cmdOK; }

    virtual void cmdOK_Click() = 0;
    void cmdCancel_Click();

public slots:
    void reject() override;

protected:
    // The playing name box (nameObjectName, nameCaption) and the other
    // detail boxes, then the membership boxes with boxCaptions.
    MemberDialog(frmPlayer* list, const QString& nameObjectName, const QString& nameCaption,
                 const QStringList& boxCaptions);

    // cmdOK and cmdCancel in a row below the boxes (returned, for more
    // buttons); OK is enabled only while a playing name is typed (nameGiven).
    QHBoxLayout* createButtons(const QString& okCaption, const QString& cancelCaption);
    // Copies the typed contact details and the membership boxes into d.
    void readDetails(PlayerDetailsRecord& d) const;
    // A playing name is typed: the name box holds more than blanks.
    bool nameGiven() const;

    void closeEvent(QCloseEvent* e) override;

    frmPlayer* m_list;
    QGridLayout* m_grid = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_phone = nullptr;
    QLineEdit* m_email = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_realName = nullptr;
    QVector<QCheckBox*> m_boxes;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;

private:
};
