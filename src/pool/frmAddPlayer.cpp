/*
 * A non-modal dialog that adds members one after another to the member list's working copy. Each
 * Add, or Return in a filled text box, reads the typed details and passes the trimmed name and
 * record to the list's AddMember. It then clears the boxes for the next entry. The base
 * MemberDialog supplies the text boxes, the membership tick boxes and the OK button. This class
 * adds a Hint button, an event filter that selects text on focus and turns Return into Add, and an
 * optional gradient background. It hides the list when it is built.
 */
#include "pool/frmAddPlayer.h"

#include "core/Backgrounds.h"
#include "core/SystemHelpers.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "pool/PoolWidgets.h"
#include "pool/frmPlayer.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

frmAddPlayer::frmAddPlayer(frmPlayer* list)
    : MemberDialog(list, QStringLiteral("TxtAddPl"), QStringLiteral("Enter Playing Name"),
                   {QStringLiteral("Add To Season Pool"), QStringLiteral("Add To Weekly Pool"),
                    QStringLiteral("Add To Survivor Pool"), QStringLiteral("Add To Margin Pool"),
                    QStringLiteral("Add To High 5 Pool"), QStringLiteral("Add To Bookie Pool"),
                    QStringLiteral("Add To Conference Pool"), QStringLiteral("Add To Survivor II Pool"),
                    QStringLiteral("Add To Low Player Out")})
{
    setObjectName(QStringLiteral("frmAddPlayer"));
    setWindowTitle(QStringLiteral("Add Players"));
    setModal(false);
    // cmdOK_Click clears only the boxes from index 1 up, so the first box keeps whatever state the
    // user leaves it in from one added member to the next.
    m_boxes[BoxSeason]->setChecked(true);

    QHBoxLayout* buttons = createButtons(QStringLiteral("&Add"), QStringLiteral("&Exit"));
    m_cmdHint = NamedButton(this, QStringLiteral("cmdHint"), QStringLiteral("&Hint"));
    buttons->addWidget(m_cmdHint);

    m_cmdOK->setEnabled(false);
    connect(m_cmdHint, &QPushButton::clicked, this, [this] { cmdHint_Click(); });
    // Only these four boxes get select-on-focus and Return-to-add. The real-name box is left out
    // of the filter, although cmdOK_Click clears it too.
    for (QLineEdit* box : {m_name, m_phone, m_email, m_password})
        box->installEventFilter(this);

    SetDesignSizeTwips(this, 6480, 5700);
    // White text and gradient painting are used only when the display reports more than 256
    // colours. Otherwise the dialog keeps its default palette and painting.
    m_gradient = GetDisplayColorCount() > 256;
    if (m_gradient) {
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        setPalette(pal);
        // Each check box carries its own palette, so its label has to be set white separately to
        // match the dialog text on the gradient.
        for (QCheckBox* b : m_boxes) {
            QPalette bp = b->palette();
            bp.setColor(QPalette::WindowText, Qt::white);
            b->setPalette(bp);
        }
    }

    // The list stays hidden while the dialog is loaded.
    m_list->hide();
}

void frmAddPlayer::cmdOK_Click()
{
    // Without a name nothing is added, and every box keeps its text.
    if (!nameGiven())
        return;
    PlayerDetailsRecord d;
    readDetails(d);
    m_list->AddMember(m_name->text().trimmed(), d);

    for (QLineEdit* box : {m_name, m_phone, m_email, m_password, m_realName})
        box->clear();
    // The loop starts at 1, so the first membership box is carried over to the next entry
    // unchanged.
    for (int i = 1; i < kMembershipBoxes; ++i)
        m_boxes[i]->setChecked(false);
    // Focus goes back to the name box, ready for the next member. The event filter then selects
    // its text.
    m_name->setFocus();
}

void frmAddPlayer::cmdHint_Click()
{
    platform::MsgBox(
        QStringLiteral("In order for the E-Mail Importer to work correctly, Names and Passwords can only contain "
                       "the following characters:")
            + kCrLf + kCrLf + QStringLiteral("Alphabet characters") + kCrLf + QStringLiteral("Numbers") + kCrLf
            + QStringLiteral("Period") + kCrLf + QStringLiteral("Spaces") + kCrLf + QStringLiteral("Apostrophe"),
        platform::OKOnly | platform::Information, QStringLiteral("Entering Names and Passwords"), this);
}

bool frmAddPlayer::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // The selection is deferred by a zero-time timer. It then runs after the focus event, and
        // any mouse press that caused it, have been processed.
        QTimer::singleShot(0, box, [box] { SelectAllText(box); });
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return in an empty box passes through unchanged. In a non-empty box it is consumed
        // whether or not a member is added, so it never reaches the dialog's default button.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !box->text().isEmpty()) {
            if (nameGiven())
                cmdOK_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmAddPlayer::paintEvent(QPaintEvent* e)
{
    // Without gradient mode the base class paints. With it, the gradient replaces the base
    // painting entirely.
    if (!m_gradient) {
        QDialog::paintEvent(e);
        return;
    }
    QPainter p(this);
    PaintWindowGradient(p, this, 0, 0, 0, 0, 0, 200, 2, 1);
}
