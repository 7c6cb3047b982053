/*
 * Builds the SEND MAIL window and sends what it holds. The constructor lays out the account
 * chooser, address boxes, attachment row and body, then loads the accounts and fills From from the
 * active one. Choosing another account writes that index back into the shared state and refills
 * From. Send checks that From and either To or Cc hold text, gathers the boxes into one
 * MailBoxTexts and passes it to the window's SMTP sender; Cancel stops that sender. The modal
 * opener destroys the window when exec returns, while the modeless one leaves Qt to delete it on
 * close.
 */
#include "mail/frmMime.h"

#include "core/AppState.h"
#include "core/Backgrounds.h"
#include "core/TextHelpers.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Makes a line edit with the given object name, so the box can be found by name with findChild.
QLineEdit* box(const char* name)
{
    auto* b = new QLineEdit;
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

QString MissingFromText()
{
    // The refusal Send shows for a blank From; kExampleAddress fills both %1 places, once bare and
    // once inside angle brackets.
    return QStringLiteral("Please input From, the format can be %1 or Your Name<%1>").arg(kExampleAddress);
}

QString MissingToText()
{
    return QStringLiteral("Please input To or Cc, the format can be %1 or Your Name<%1>, please use comma(,) to "
                          "separate multiple addresses")
        .arg(kExampleAddress);
}

frmMime::frmMime(AppState& state, QWidget* parent) : MailSendingWindow(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmMime"));
    setWindowTitle(QStringLiteral("SEND MAIL"));
    // The real open-file dialog unless replaced, which lets Add be driven without a dialog.
    ChooseAttachment = ChooseAttachmentFile;


    cboEmailAccounts = new QComboBox;
    cboEmailAccounts->setObjectName(QStringLiteral("cboEmailAccounts"));
    lblInfo = YellowLabel(QString());
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    textFrom = box("textFrom");
    textTo = box("textTo");
    textCc = box("textCc");
    textBcc = box("textBcc");
    textSubject = box("textSubject");
    textAttachments = AttachmentsBox("textAttachments");
    btnAdd = new QPushButton(QStringLiteral("Add"));
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnClear = new QPushButton(QStringLiteral("Clear"));
    btnClear->setObjectName(QStringLiteral("btnClear"));
    textBody = new QPlainTextEdit;
    textBody->setObjectName(QStringLiteral("textBody"));
    textBody->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnSend = new QPushButton(QStringLiteral("Send"));
    btnSend->setObjectName(QStringLiteral("btnSend"));
    btnCancel = new QPushButton(QStringLiteral("Cancel"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Starts disabled, as no send is running yet; CancelSend disables it again after cancelling.
    btnCancel->setEnabled(false);
    cmdExit = new QPushButton(QStringLiteral("&OK"));
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    textStatus = new QStatusBar;
    textStatus->setObjectName(QStringLiteral("textStatus"));
    textStatus->setSizeGripEnabled(false);
    textStatus->setAutoFillBackground(true);
    // With autoDefault off, pressing Enter in one of the boxes presses none of these buttons.
    for (QPushButton* b : {btnAdd, btnClear, btnSend, btnCancel, cmdExit})
        b->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(YellowLabel(QStringLiteral("Select EMail Account:")), 0, 0);
    grid->addWidget(cboEmailAccounts, 0, 1, 1, 3);
    grid->addWidget(lblInfo, 1, 0, 1, 4);
    grid->addWidget(YellowLabel(QStringLiteral("From")), 2, 0);
    grid->addWidget(textFrom, 2, 1, 1, 3);
    grid->addWidget(YellowLabel(QStringLiteral("To")), 3, 0);
    grid->addWidget(textTo, 3, 1, 1, 3);
    grid->addWidget(YellowLabel(QStringLiteral("Cc")), 4, 0);
    grid->addWidget(textCc, 4, 1, 1, 3);
    grid->addWidget(YellowLabel(QStringLiteral("Bcc")), 5, 0);
    grid->addWidget(textBcc, 5, 1, 1, 3);
    grid->addWidget(YellowLabel(QStringLiteral("Please separate multiple email addresses with comma(,)")), 6, 1, 1, 3);
    grid->addWidget(YellowLabel(QStringLiteral("Subject")), 7, 0);
    grid->addWidget(textSubject, 7, 1, 1, 3);
    grid->addWidget(YellowLabel(QStringLiteral("Attachments")), 8, 0);
    grid->addWidget(textAttachments, 8, 1);
    grid->addWidget(btnAdd, 8, 2);
    grid->addWidget(btnClear, 8, 3);
    grid->addWidget(textBody, 9, 0, 1, 4);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSend);
    buttons->addWidget(btnCancel);
    buttons->addWidget(cmdExit);

    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(buttons);
    main->addWidget(textStatus);
    SetDesignSizeTwips(this, 9600, 8640);

    // The load.
    lblInfo->setText(QStringLiteral(
        "Make sure you have configured an email account before attempting to send an email."));
    for (const EmailAccountRecord& a : m_state.EmailAccounts)
        cboEmailAccounts->addItem(a.AccountName);
    // The stored index is clamped into 0..2 before it picks the combo item and the From account,
    // and the clamped value is written back: a saved -1 becomes 0 and a saved 7 becomes 2.
    m_state.ActiveEmailAccount = qint16(std::clamp<int>(m_state.ActiveEmailAccount, 0, 2));
    cboEmailAccounts->setCurrentIndex(m_state.ActiveEmailAccount);
    // Items were added and the index set before the handler below is connected, so From is filled
    // here once by hand.
    FillFromBox();

    connect(cboEmailAccounts, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Qt reports -1 when the combo has no current item, and that must not become the active
        // account index.
        if (index < 0)
            return;
        m_state.ActiveEmailAccount = qint16(index);
        FillFromBox();
    });
    connect(btnAdd, &QPushButton::clicked, this, [this] { AddAttachment(ChooseAttachment(this)); });
    connect(btnClear, &QPushButton::clicked, this, &frmMime::ClearAttachments);
    connect(btnSend, &QPushButton::clicked, this, &frmMime::Send);
    connect(btnCancel, &QPushButton::clicked, this, &frmMime::CancelSend);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
}

void frmMime::FillFromBox()
{
    // Indexes EmailAccounts with the active index as stored; SenderText builds the From text from
    // that record.
    const EmailAccountRecord& a = m_state.EmailAccounts[m_state.ActiveEmailAccount];
    textFrom->setText(SenderText(a));
}

void frmMime::AddAttachment(const QString& path)
{
    // The shared helper updates the path list and the box together; Attachments() leaves out the
    // list's last entry.
    AddAttachmentPath(AttachmentPaths, textAttachments, path);
}

void frmMime::ClearAttachments()
{
    ClearAttachmentPaths(AttachmentPaths, textAttachments);
}

void frmMime::Send()
{
    // A blank or whitespace-only From is refused before anything is sent, since "  " trims to
    // empty.
    if (textFrom->text().trimmed().isEmpty()) {
        platform::MsgBox(MissingFromText(), platform::OKOnly, QString(), this);
        return;
    }
    if (textTo->text().trimmed().isEmpty() && textCc->text().trimmed().isEmpty()) {
        platform::MsgBox(MissingToText(), platform::OKOnly, QString(), this);
        return;
    }
    MailBoxTexts texts;
    texts.from = textFrom->text();
    texts.to = textTo->text();
    texts.cc = textCc->text();
    texts.bcc = textBcc->text();
    texts.subject = textSubject->text();
    texts.body = BoxText(textBody);
    texts.attachments = Attachments();
    // These controls hand the status bar and the Send and Cancel buttons to the sender.
    MailSender::Controls controls = StatusControls(textStatus, btnSend, btnCancel);
    // The window may be gone when this returns.
    m_oSmtp->Send(m_state.EmailAccounts[m_state.ActiveEmailAccount], texts, controls);
}

void frmMime::CancelSend()
{
    // Asks the sender to stop, then disables Cancel at once.
    m_oSmtp->Cancel();
    btnCancel->setEnabled(false);
}

void ShowMailComposer(AppState& state, QWidget* parent)
{
    // Modal: the window lives on the stack and is destroyed when exec returns.
    frmMime dlg(state, parent);
    dlg.exec();
}

frmMime* OpenMailComposer(AppState& state, QWidget* parent)
{
    // Qt deletes the window when it closes, so a caller that keeps the returned pointer should
    // hold it through a guarded pointer such as QPointer.
    auto* w = new frmMime(state, parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}
