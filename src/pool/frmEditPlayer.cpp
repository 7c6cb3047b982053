/*
 * A non-modal dialog that edits the member selected in the member list. The constructor maps the
 * selected row to a roster slot, fills the boxes from that slot's details record, and hides the
 * list. cmdOK_Click writes the boxes back into the same record and gives the new name to
 * ReplaceSelectedMember. When no valid row is selected, m_slot stays -1 and OK does nothing.
 */
#include "pool/frmEditPlayer.h"

#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "pool/frmPlayer.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {
// The typing limit holds for typing only; a longer stored text is shown whole.
void showText(QLineEdit* box, const QString& text)
{
    // The limit is only ever raised, to the stored text's length, so setText keeps a long value
    // whole. Example: limit 20 and a 25-character name give a limit of 25.
    box->setMaxLength(std::max<int>(box->maxLength(), text.size()));
    box->setText(text);
}
} // namespace

frmEditPlayer::frmEditPlayer(frmPlayer* list)
    : MemberDialog(list, QStringLiteral("TxtEditPl"), QStringLiteral("Playing Name"),
                   {QStringLiteral("Add to Season Pool"), QStringLiteral("Add To Weekly Pool"),
                    QStringLiteral("Add to Survivor Pool"), QStringLiteral("Add To Margin Pool"),
                    QStringLiteral("Add To High5 Pool"), QStringLiteral("Add To Bookie Pool"),
                    QStringLiteral("Add To Conference Pool"), QStringLiteral("Add to Survivor II Pool"),
                    QStringLiteral("Add To Low Player Out")})
{
    setObjectName(QStringLiteral("frmEditPlayer"));
    setWindowTitle(QStringLiteral("Edit Players"));
    setModal(false);

    createButtons(QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    m_name->installEventFilter(this);

    SetDesignSizeTwips(this, 6480, 5700);

    // Load: the selected member's slot and details; the list stays hidden
    // while the dialog is loaded.
    const int row = m_list->lstPlayer()->currentRow();
    const QVector<RosterEntry>& entries = m_list->WorkingCopy().Entries();
    // A row of -1 or past the end leaves every box empty and m_slot at -1.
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
    // OK is enabled only when the loaded name counts as given.
    m_cmdOK->setEnabled(nameGiven());
    m_list->hide();
}

void frmEditPlayer::cmdOK_Click()
{
    if (!nameGiven() || m_slot < 0)
        return;
    // The edited flag is set only when the name differs from the trimmed name loaded at opening.
    // Changes to the other details alone do not set it.
    if (m_name->text() != m_openedName)
        m_list->SetPlayersEdited();
    // readDetails writes straight into the working copy's record for this slot.
    readDetails(m_list->WorkingCopy().DetailsAt(m_slot));
    m_list->ReplaceSelectedMember(m_name->text(), m_slot);
    close();
}

bool frmEditPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_name) {
        if (event->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, m_name, [this] { SelectAllText(m_name); });
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Unlike the Add dialog, Return without a valid name is not consumed and passes on to
            // the base handling.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && nameGiven()) {
                cmdOK_Click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
