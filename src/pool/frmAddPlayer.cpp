#include "pool/frmAddPlayer.h"

#include "core/Backgrounds.h"
#include "core/SystemHelpers.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "pool/frmPlayer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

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
} // namespace

QVector<QCheckBox*> CreateMembershipBoxes(QWidget* parent, const QStringList& captions, QGridLayout* grid,
                                          int firstRow)
{
    QVector<QCheckBox*> boxes(kMembershipBoxes, nullptr);
    for (int i = 0; i < kMembershipBoxes; ++i) {
        boxes[i] = new QCheckBox(captions.value(i), parent);
        boxes[i]->setObjectName(QStringLiteral("opCheckJoined(%1)").arg(i));
    }
    static const int kOrder[kMembershipBoxes] = {BoxSeason, BoxWeekly, BoxSurvivor, BoxSurvivor2, BoxMargin,
                                                 BoxHigh5, BoxBookie, BoxConference, BoxLowPosition};
    for (int k = 0; k < kMembershipBoxes; ++k)
        grid->addWidget(boxes[kOrder[k]], firstRow + k / 2, k % 2);
    return boxes;
}

MembershipBoxes ReadMembershipBoxes(const QVector<QCheckBox*>& boxes)
{
    MembershipBoxes b{};
    for (int i = 0; i < kMembershipBoxes; ++i)
        b[i] = boxes[i]->isChecked();
    return b;
}

frmAddPlayer::frmAddPlayer(frmPlayer* list) : QDialog(list), m_list(list)
{
    setObjectName(QStringLiteral("frmAddPlayer"));
    setWindowTitle(QStringLiteral("Add Players"));
    setModal(false);

    auto* grid = new QGridLayout(this);
    m_name = addBox(this, grid, 0, QStringLiteral("TxtAddPl"), QStringLiteral("Enter Playing Name"), 17);
    m_phone = addBox(this, grid, 1, QStringLiteral("txtPhone"), QStringLiteral("Phone Number (Optional)"), 15);
    m_email = addBox(this, grid, 2, QStringLiteral("txtEMail"), QStringLiteral("EMail Address (Optional)"), 48);
    m_password = addBox(this, grid, 3, QStringLiteral("txtPassword"),
                        QStringLiteral("Internet/Email Picksheet Password (Optional)"), 10);
    m_realName = addBox(this, grid, 4, QStringLiteral("txtRealName"), QStringLiteral("Real Name (Optional)"), 0);

    m_boxes = CreateMembershipBoxes(
        this,
        {QStringLiteral("Add To Season Pool"), QStringLiteral("Add To Weekly Pool"),
         QStringLiteral("Add To Survivor Pool"), QStringLiteral("Add To Margin Pool"),
         QStringLiteral("Add To High 5 Pool"), QStringLiteral("Add To Bookie Pool"),
         QStringLiteral("Add To Conference Pool"), QStringLiteral("Add To Survivor II Pool"),
         QStringLiteral("Add To Low Player Out")},
        grid, 5);
    m_boxes[BoxSeason]->setChecked(true);

    m_cmdOK = new QPushButton(QStringLiteral("&Add"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdCancel = new QPushButton(QStringLiteral("&Exit"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdHint = new QPushButton(QStringLiteral("&Hint"), this);
    m_cmdHint->setObjectName(QStringLiteral("cmdHint"));
    for (QPushButton* b : {m_cmdOK, m_cmdCancel, m_cmdHint})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    buttons->addWidget(m_cmdHint);
    grid->addLayout(buttons, 10, 0, 1, 2);

    m_cmdOK->setEnabled(false);
    connect(m_name, &QLineEdit::textChanged, this, [this] { m_cmdOK->setEnabled(!m_name->text().isEmpty()); });
    connect(m_cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(m_cmdHint, &QPushButton::clicked, this, [this] { cmdHint_Click(); });
    for (QLineEdit* box : {m_name, m_phone, m_email, m_password})
        box->installEventFilter(this);

    SetDesignSizeTwips(this, 6480, 5700);
    m_gradient = GetDisplayColorCount() > 256;
    if (m_gradient) {
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        setPalette(pal);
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
    if (m_name->text().isEmpty())
        return;
    PlayerDetailsRecord d;
    d.Email = m_email->text().trimmed();
    d.Phone = m_phone->text().trimmed();
    d.Password = m_password->text().trimmed();
    d.RealName = m_realName->text().trimmed();
    SetMembershipFromBoxes(d, ReadMembershipBoxes(m_boxes));
    m_list->AddMember(m_name->text().trimmed(), d);

    for (QLineEdit* box : {m_name, m_phone, m_email, m_password, m_realName})
        box->clear();
    for (int i = 1; i < kMembershipBoxes; ++i)
        m_boxes[i]->setChecked(false);
    m_name->setFocus();
}

void frmAddPlayer::cmdCancel_Click()
{
    close();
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
        QTimer::singleShot(0, box, [box] { SelectAllText(box); });
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !box->text().isEmpty()) {
            if (!m_name->text().isEmpty())
                cmdOK_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmAddPlayer::reject()
{
    close();
}

void frmAddPlayer::closeEvent(QCloseEvent* e)
{
    e->accept();
    m_list->show();
}

void frmAddPlayer::paintEvent(QPaintEvent* e)
{
    if (!m_gradient) {
        QDialog::paintEvent(e);
        return;
    }
    QPainter p(this);
    PaintWindowGradient(p, this, 0, 0, 0, 0, 0, 200, 2, 1);
}

void frmAddPlayer::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_centred) {
        m_centred = true;
        CenterForm(this);
    }
}
