#include "pool/frmEditPlayer.h"

#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "pool/frmAddPlayer.h"
#include "pool/frmPlayer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {
QLineEdit* addBox(QWidget* parent, QGridLayout* grid, int row, const QString& name, const QString& label,
                  int maxLength)
{
    auto* l = new QLabel(label, parent);
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    l->setBuddy(box);
    grid->addWidget(l, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

// The typing limit holds for typing only; a longer stored text is shown whole.
void showText(QLineEdit* box, const QString& text)
{
    box->setMaxLength(std::max<int>(box->maxLength(), text.size()));
    box->setText(text);
}
} // namespace

frmEditPlayer::frmEditPlayer(frmPlayer* list) : QDialog(list), m_list(list)
{
    setObjectName(QStringLiteral("frmEditPlayer"));
    setWindowTitle(QStringLiteral("Edit Players"));
    setModal(false);

    auto* grid = new QGridLayout(this);
    m_name = addBox(this, grid, 0, QStringLiteral("TxtEditPl"), QStringLiteral("Playing Name"), 17);
    m_phone = addBox(this, grid, 1, QStringLiteral("txtPhone"), QStringLiteral("Phone Number (Optional)"), 15);
    m_email = addBox(this, grid, 2, QStringLiteral("txtEMail"), QStringLiteral("EMail Address (Optional)"), 48);
    m_password = addBox(this, grid, 3, QStringLiteral("txtPassword"),
                        QStringLiteral("Internet/Email Picksheet Password (Optional)"), 10);
    m_realName = addBox(this, grid, 4, QStringLiteral("txtRealName"), QStringLiteral("Real Name (Optional)"), 0);

    m_boxes = CreateMembershipBoxes(
        this,
        {QStringLiteral("Add to Season Pool"), QStringLiteral("Add To Weekly Pool"),
         QStringLiteral("Add to Survivor Pool"), QStringLiteral("Add To Margin Pool"),
         QStringLiteral("Add To High5 Pool"), QStringLiteral("Add To Bookie Pool"),
         QStringLiteral("Add To Conference Pool"), QStringLiteral("Add to Survivor II Pool"),
         QStringLiteral("Add To Low Player Out")},
        grid, 5);

    m_cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* b : {m_cmdOK, m_cmdCancel})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    grid->addLayout(buttons, 10, 0, 1, 2);

    connect(m_name, &QLineEdit::textChanged, this, [this] { m_cmdOK->setEnabled(!m_name->text().isEmpty()); });
    connect(m_cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    m_name->installEventFilter(this);

    SetDesignSizeTwips(this, 6480, 5700);

    // Load: the selected member's slot and details; the list stays hidden
    // while the dialog is loaded.
    const int row = m_list->lstPlayer()->currentRow();
    const QVector<RosterEntry>& entries = m_list->WorkingCopy().Entries();
    if (row >= 0 && row < entries.size()) {
        m_slot = entries[row].Index;
        m_openedName = entries[row].Name.trimmed();
        const PlayerDetailsRecord& d = m_list->WorkingCopy().DetailsAt(m_slot);
        showText(m_name, m_openedName);
        showText(m_email, d.Email.trimmed());
        showText(m_phone, d.Phone.trimmed());
        showText(m_password, d.Password.trimmed());
        showText(m_realName, d.RealName.trimmed());
        const MembershipBoxes ticks = BoxesFromMembership(d);
        for (int i = 0; i < kMembershipBoxes; ++i)
            m_boxes[i]->setChecked(ticks[i]);
    }
    m_cmdOK->setEnabled(!m_name->text().isEmpty());
    m_list->hide();
}

void frmEditPlayer::cmdOK_Click()
{
    if (m_name->text().isEmpty() || m_slot < 0)
        return;
    if (m_name->text() != m_openedName)
        m_list->SetPlayersEdited();
    PlayerDetailsRecord& d = m_list->WorkingCopy().DetailsAt(m_slot);
    d.Email = m_email->text().trimmed();
    d.Phone = m_phone->text().trimmed();
    d.Password = m_password->text().trimmed();
    d.RealName = m_realName->text().trimmed();
    SetMembershipFromBoxes(d, ReadMembershipBoxes(m_boxes));
    m_list->ReplaceSelectedMember(m_name->text(), m_slot);
    close();
}

void frmEditPlayer::cmdCancel_Click()
{
    close();
}

void frmEditPlayer::reject()
{
    close();
}

bool frmEditPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_name) {
        if (event->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, m_name, [this] { SelectAllText(m_name); });
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !m_name->text().isEmpty()) {
                cmdOK_Click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmEditPlayer::closeEvent(QCloseEvent* e)
{
    e->accept();
    m_list->show();
}

void frmEditPlayer::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_centred) {
        m_centred = true;
        CenterForm(this);
    }
}
