/*
 * Builds the member form shared by the add and edit dialogs: five labelled text boxes in grid rows
 * 0 to 4, then the nine membership boxes, two per row, from row 5. Once a subclass calls
 * createButtons, OK and Cancel sit at row 10. Subclasses implement cmdOK_Click using nameGiven and
 * readDetails. Each way of closing ends in closeEvent, which shows the member list again.
 */
#include "pool/MemberDialog.h"

#include "core/WindowHelpers.h"
#include "pool/PoolWidgets.h"
#include "pool/frmPlayer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// A maxLength of 0 leaves the box's default limit, as for the real name. The label is the box's
// buddy, so its mnemonic moves focus to the box.
QLineEdit* addBox(QWidget* parent, QGridLayout* grid, int row, const QString& name, const QString& label,
                  int maxLength)
{
    auto* l = new QLabel(label, parent);
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    RefuseCharactersOutsideCodePage(box);
    l->setBuddy(box);
    grid->addWidget(l, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}
} // namespace

QVector<QCheckBox*> CreateMembershipBoxes(QWidget* parent, const QStringList& captions, QGridLayout* grid,
                                          int firstRow)
{
    // Index i is the same in captions, in the object name and in the returned vector; only the
    // grid position follows kOrder. A missing caption gives an empty label.
    QVector<QCheckBox*> boxes(kMembershipBoxes, nullptr);
    for (int i = 0; i < kMembershipBoxes; ++i) {
        boxes[i] = new QCheckBox(captions.value(i), parent);
        boxes[i]->setObjectName(QStringLiteral("opCheckJoined(%1)").arg(i));
    }
    static const int kOrder[kMembershipBoxes] = {BoxSeason, BoxWeekly, BoxSurvivor, BoxSurvivor2, BoxMargin,
                                                 BoxHigh5, BoxBookie, BoxConference, BoxLowPosition};
    // k / 2 and k % 2 fill two columns, so the nine boxes take rows firstRow to firstRow + 4. With
    // firstRow 5 they end at row 9, just above the buttons at row 10.
    for (int k = 0; k < kMembershipBoxes; ++k)
        grid->addWidget(boxes[kOrder[k]], firstRow + k / 2, k % 2);
    return boxes;
}

MembershipBoxes ReadMembershipBoxes(const QVector<QCheckBox*>& boxes)
{
    // The result starts zeroed and is filled by the same indices that CreateMembershipBoxes used.
    MembershipBoxes b{};
    for (int i = 0; i < kMembershipBoxes; ++i)
        b[i] = boxes[i]->isChecked();
    return b;
}

MemberDialog::MemberDialog(frmPlayer* list, const QString& nameObjectName, const QString& nameCaption,
                           const QStringList& boxCaptions)
    : CentredDialog(list), m_list(list)
{
    m_grid = new QGridLayout(this);
    m_name = addBox(this, m_grid, 0, nameObjectName, nameCaption, 17);
    m_phone = addBox(this, m_grid, 1, QStringLiteral("txtPhone"), QStringLiteral("Phone Number (Optional)"), 15);
    m_email = addBox(this, m_grid, 2, QStringLiteral("txtEMail"), QStringLiteral("EMail Address (Optional)"), 48);
    m_password = addBox(this, m_grid, 3, QStringLiteral("txtPassword"),
                        QStringLiteral("Internet/Email Picksheet Password (Optional)"), 10);
    m_realName = addBox(this, m_grid, 4, QStringLiteral("txtRealName"), QStringLiteral("Real Name (Optional)"), 0);
    m_boxes = CreateMembershipBoxes(this, boxCaptions, m_grid, 5);
}

QHBoxLayout* MemberDialog::createButtons(const QString& okCaption, const QString& cancelCaption)
{
    m_cmdOK = NamedButton(this, QStringLiteral("cmdOK"), okCaption);
    m_cmdCancel = NamedButton(this, QStringLiteral("cmdCancel"), cancelCaption);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    m_grid->addLayout(buttons, 10, 0, 1, 2);

    // The OK state follows each edit of the name box; nothing here sets it before the first edit.
    connect(m_name, &QLineEdit::textChanged, this, [this] { m_cmdOK->setEnabled(nameGiven()); });
    connect(m_cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    return buttons;
}

bool MemberDialog::nameGiven() const
{
    return !m_name->text().trimmed().isEmpty();
}

void MemberDialog::readDetails(PlayerDetailsRecord& d) const
{
    // The playing name is not copied here. Each value is trimmed before it is stored.
    d.Email = m_email->text().trimmed();
    d.Phone = m_phone->text().trimmed();
    d.Password = m_password->text().trimmed();
    d.RealName = m_realName->text().trimmed();
    SetMembershipFromBoxes(d, ReadMembershipBoxes(m_boxes));
}

void MemberDialog::cmdCancel_Click()
{
    close();
}

// Escape also goes through close, so closeEvent shows the member list however the dialog ends.
void MemberDialog::reject()
{
    close();
}

void MemberDialog::closeEvent(QCloseEvent* e)
{
    e->accept();
    m_list->show();
}

