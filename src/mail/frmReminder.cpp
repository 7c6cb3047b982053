/*
 * Builds the EMAIL POOL REMINDERS window. On the left it finds the players who have not made picks
 * for the chosen week, or lists every player address for a group mail. On the right it composes
 * the reminder and sends it through the active account's SMTP sender. The finders fill the player
 * list, To, the copies box, Subject and Body from the reminder functions, and the Cc/Bcc choice
 * decides whether the copies box goes out as Cc or Bcc. The same texts can instead be written to a
 * text file in the Reminders folder. The sender name and the Cc/Bcc choice are read from stored
 * settings at load and saved by their buttons.
 */
#include "mail/frmReminder.h"

#include "core/AppState.h"
#include "core/Backgrounds.h"
#include "core/WindowHelpers.h"
#include "core/WindowGeometry.h"
#include "mail/Reminders.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/ProgramFolder.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

constexpr auto kHelpMail = platform::HelpTopic::EmailSettings;
const QString kReminderTitle = QStringLiteral("EMail Reminder");
const QString kPoolReminder = QStringLiteral("Pool Reminder");

// Every button is made with autoDefault off, so pressing Enter in a box presses none of them.
QPushButton* button(const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmReminder::frmReminder(AppState& state, QWidget* parent) : MailSendingWindow(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmReminder"));
    setWindowTitle(QStringLiteral("EMAIL POOL REMINDERS"));
    // The real open-file dialog unless replaced, which lets Add be driven without a dialog.
    ChooseAttachment = ChooseAttachmentFile;


    cmdRegPool = button("cmdRegPool", QStringLiteral("Find Players Who Have Not Made Any Picks In Week"));
    Command1 = button("Command1", QStringLiteral("Find Players Who Have Not Made Sunday Picks"));
    cboWeek = new QComboBox;
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    lstMissing = new QListWidget;
    lstMissing->setObjectName(QStringLiteral("lstMissing"));
    cmdGroup = button("cmdGroup", QStringLiteral("Create Group EMail"));
    cboEmailAccounts = new QComboBox;
    cboEmailAccounts->setObjectName(QStringLiteral("cboEmailAccounts"));
    txtFrom = new QLineEdit;
    txtFrom->setObjectName(QStringLiteral("txtFrom"));
    txtTo = new QLineEdit;
    txtTo->setObjectName(QStringLiteral("txtTo"));
    txtBCC = new QPlainTextEdit;
    txtBCC->setObjectName(QStringLiteral("txtBCC"));
    txtBCC->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblCopies = YellowLabel(QStringLiteral("Cc:"));
    lblCopies->setObjectName(QStringLiteral("lblCopies"));
    // The button ids 0 (Cc) and 1 (Bcc) are the values of CopyMode, so the id from idClicked and
    // the lookup at load map straight onto it.
    opCcBcc = new QButtonGroup(this);
    auto* useCc = new QRadioButton(QStringLiteral("Use Cc"));
    useCc->setObjectName(QStringLiteral("opCcBcc(0)"));
    auto* useBcc = new QRadioButton(QStringLiteral("Use Bcc"));
    useBcc->setObjectName(QStringLiteral("opCcBcc(1)"));
    // The option captions are drawn in yellow through the palette's WindowText role.
    for (QRadioButton* r : {useCc, useBcc}) {
        QPalette pal = r->palette();
        pal.setColor(QPalette::WindowText, Qt::yellow);
        r->setPalette(pal);
    }
    opCcBcc->addButton(useCc, 0);
    opCcBcc->addButton(useBcc, 1);
    cmdHint = button("cmdHint", QStringLiteral("&Hint"));
    txtSubject = new QLineEdit;
    txtSubject->setObjectName(QStringLiteral("txtSubject"));
    textAttachments = AttachmentsBox("textAttachments");
    cmdAdd = button("cmdAdd", QStringLiteral("Add"));
    cmdClear = button("cmdClear", QStringLiteral("Clear"));
    txtBody = new QPlainTextEdit;
    txtBody->setObjectName(QStringLiteral("txtBody"));
    txtBody->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdSend = button("cmdSend", QStringLiteral("Send Message"));
    cmdCancelMsg = button("cmdCancelMsg", QStringLiteral("Cancel"));
    cmdSender = button("cmdSender", QStringLiteral("Set Sender &Name"));
    cmdSave = button("cmdSave", QStringLiteral("Save Settings"));
    cmdTextFile = button("cmdTextFile", QStringLiteral("Create Text File"));
    cmdHelp = button("cmdHelp", QStringLiteral("&Help"));
    cmdExit = button("cmdExit", QStringLiteral("&Exit"));
    textStatus = new QStatusBar;
    textStatus->setObjectName(QStringLiteral("textStatus"));
    textStatus->setSizeGripEnabled(false);
    textStatus->setAutoFillBackground(true);

    auto* find = new QGridLayout;
    find->addWidget(cmdRegPool, 0, 0);
    find->addWidget(YellowLabel(QStringLiteral("Week")), 0, 1);
    find->addWidget(cboWeek, 0, 2);
    find->addWidget(Command1, 1, 0);
    find->addWidget(lstMissing, 2, 0, 1, 3);
    find->addWidget(cmdGroup, 3, 0);

    auto* mail = new QGridLayout;
    mail->addWidget(YellowLabel(QStringLiteral("Mail Server:")), 0, 0);
    mail->addWidget(cboEmailAccounts, 0, 1, 1, 3);
    mail->addWidget(YellowLabel(QStringLiteral("From:")), 1, 0);
    mail->addWidget(txtFrom, 1, 1, 1, 3);
    mail->addWidget(YellowLabel(QStringLiteral("To:")), 2, 0);
    mail->addWidget(txtTo, 2, 1, 1, 3);
    mail->addWidget(lblCopies, 3, 0, Qt::AlignTop);
    mail->addWidget(txtBCC, 3, 1, 1, 3);
    auto* options = new QHBoxLayout;
    options->addWidget(useCc);
    options->addWidget(useBcc);
    options->addWidget(cmdHint);
    options->addStretch();
    mail->addLayout(options, 4, 1, 1, 3);
    mail->addWidget(YellowLabel(QStringLiteral("Please separate multiple email addresses with comma(,)")), 5, 1, 1, 3);
    mail->addWidget(YellowLabel(QStringLiteral("Subject:")), 6, 0);
    mail->addWidget(txtSubject, 6, 1, 1, 3);
    mail->addWidget(YellowLabel(QStringLiteral("Attachment:")), 7, 0);
    mail->addWidget(textAttachments, 7, 1);
    mail->addWidget(cmdAdd, 7, 2);
    mail->addWidget(cmdClear, 7, 3);
    mail->addWidget(txtBody, 8, 0, 1, 4);

    auto* columns = new QHBoxLayout;
    columns->addLayout(find, 2);
    columns->addLayout(mail, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSend, cmdCancelMsg, cmdSender, cmdSave, cmdTextFile, cmdHelp, cmdExit})
        buttons->addWidget(b);
    auto* main = new QVBoxLayout(this);
    main->addLayout(columns);
    main->addLayout(buttons);
    main->addWidget(textStatus);
    SetDesignSizeTwips(this, 14400, 8640);

    // The load.
    for (const EmailAccountRecord& a : m_state.EmailAccounts)
        cboEmailAccounts->addItem(a.AccountName);
    // The stored account index is clamped into 0..2 and written back before it picks the combo
    // item and the From account.
    m_state.ActiveEmailAccount = qint16(std::clamp<int>(m_state.ActiveEmailAccount, 0, 2));
    cboEmailAccounts->setCurrentIndex(m_state.ActiveEmailAccount);
    FillFromBox();
    // mkpath creates the Reminders folder in the program folder when it is missing, and succeeds
    // when it is already there.
    QDir(platform::ProgramFolder()).mkpath(QStringLiteral("Reminders"));
    for (int w = 1; w <= m_state.SeasonWeeks; ++w)
        cboWeek->addItem(QString::number(w));
    // Item i of the week combo shows week i+1, so ReminderWeek is zero-based. With CurrentWeek 20
    // and 17 season weeks, the week clamps to 17, item 16 is selected and ReminderWeek becomes 16.
    const int week = std::clamp<int>(m_state.CurrentWeek, 1, m_state.SeasonWeeks);
    cboWeek->setCurrentIndex(week - 1);
    ReminderWeek = week - 1;
    // The stored sender name and Cc/Bcc choice are loaded. setCopyMode turns the choice into 0 or
    // 1, so button(CopyMode) finds one of the two options.
    SenderName = ReminderSender();
    setCopyMode(ReminderCopyMode());
    opCcBcc->button(CopyMode)->setChecked(true);

    connect(cboWeek, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Only a real selection changes the week; -1 means the combo has no current item.
        if (i >= 0)
            ReminderWeek = i;
    });
    connect(cboEmailAccounts, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0)
            return;
        m_state.ActiveEmailAccount = qint16(i);
        FillFromBox();
    });
    connect(opCcBcc, &QButtonGroup::idClicked, this, &frmReminder::setCopyMode);
    connect(cmdRegPool, &QPushButton::clicked, this, &frmReminder::ListMissingPicks);
    connect(Command1, &QPushButton::clicked, this, &frmReminder::ListMissingSundayPicks);
    connect(cmdGroup, &QPushButton::clicked, this, &frmReminder::ListGroupAddresses);
    // Save Settings stores only the Cc/Bcc choice; the sender name is stored by Set Sender Name.
    connect(cmdSave, &QPushButton::clicked, this, [this] { SaveReminderCopyMode(CopyMode); });
    connect(cmdHint, &QPushButton::clicked, this, [this] {
        platform::MsgBox(
            QStringLiteral("When you send a message to more than one address using the Cc: field, both the original "
                           "recipient and all the recipients of the carbon copies see the To: and Cc: fields "
                           "including all the addresses in them. \n\nThis means that every recipient gets to know "
                           "the email addresses of all the persons that received your message. This is usually not "
                           "desirable. Nobody likes their email address exposed in public. \n\nBy using Bcc, The "
                           "only recipient address that will be visible to all recipients is the one in the To: "
                           "field."),
            platform::Information, QStringLiteral("Cc vs. Bcc"), this);
    });
    connect(cmdHelp, &QPushButton::clicked, this, [] { platform::ShowHelpContext(kHelpMail); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { AddAttachment(ChooseAttachment(this)); });
    connect(cmdClear, &QPushButton::clicked, this, &frmReminder::ClearAttachments);
    connect(cmdSender, &QPushButton::clicked, this, &frmReminder::SetSenderName);
    connect(cmdTextFile, &QPushButton::clicked, this, &frmReminder::WriteReminderTextFile);
    connect(cmdSend, &QPushButton::clicked, this, &frmReminder::SendMessage);
    connect(cmdCancelMsg, &QPushButton::clicked, this, [this] {
        // Asks the sender to stop, then disables Cancel at once.
        m_oSmtp->Cancel();
        cmdCancelMsg->setEnabled(false);
    });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
}

void frmReminder::FillFromBox()
{
    const EmailAccountRecord& a = m_state.EmailAccounts[m_state.ActiveEmailAccount];
    txtFrom->setText(SenderText(a));
}

void frmReminder::setCopyMode(int mode)
{
    // Any value other than 1 means Cc: 1 gives Bcc, while 0, -1 or 5 give Cc. The copies label
    // follows the result.
    CopyMode = mode == 1 ? 1 : 0;
    lblCopies->setText(CopyMode == 1 ? QStringLiteral("Bcc") : QStringLiteral("Cc"));
}

void frmReminder::listMissing(int firstSlot)
{
    // The recipient is taken from the settings file at IniPath and passed on to the finder.
    const QString recipient = ReminderRecipient(m_state.IniPath);
    // The list, To and the copies box are emptied first, so a refused or empty search leaves no
    // earlier result to be sent.
    lstMissing->clear();
    txtTo->clear();
    txtBCC->clear();
    if (m_state.Players.isEmpty()) {
        platform::MsgBox(QStringLiteral("There Are No Players Entered Into The Pool"), platform::OKOnly, QString(),
                         this);
        return;
    }
    // firstSlot goes to the finder with the zero-based ReminderWeek. The listing lines are shown
    // whatever the outcome, and Subject and Body are reset, the body dated now and signed with
    // SenderName.
    const MissingPicks found = FindMissingPicks(m_state, ReminderWeek, firstSlot, recipient);
    lstMissing->addItems(found.listing.lines);
    txtSubject->setText(kReminderSubject);
    txtBody->setPlainText(ReminderBody(QDateTime::currentDateTime(), SenderName));
    // Only a Listed outcome fills the addresses, each box only when its text is non-empty; any
    // other outcome is reported as every player having picked.
    if (found.outcome == ReminderFind::Listed) {
        if (!found.listing.addressList.isEmpty())
            txtBCC->setPlainText(found.listing.addressList);
        if (!found.listing.toText.isEmpty())
            txtTo->setText(found.listing.toText);
    } else {
        platform::MsgBox(QStringLiteral("All Players Have Made Picks For This Week."), platform::Information,
                         kPoolReminder, this);
    }
    // Players without an address on file are reported in either outcome, after the main message.
    if (found.listing.missingAddress)
        platform::MsgBox(
            QStringLiteral("You have Player(s) Who Have Not Made Picks But Email Address Is Not On File."),
            platform::Information, kPoolReminder, this);
}

void frmReminder::ListGroupAddresses()
{
    // The leading :: calls the free function of this name rather than this member, which would
    // call itself.
    const ReminderListing listing = ::ListGroupAddresses(m_state, ReminderRecipient(m_state.IniPath));
    lstMissing->clear();
    lstMissing->addItems(listing.lines);
    txtSubject->setText(kGroupSubject);
    txtBody->setPlainText(GroupBody(SenderName));
    // Addresses go into the copies box, and To is set only when the listing also has a To text.
    // With no addresses, To and the copies box keep what they held, and the user is told.
    if (!listing.addressList.isEmpty()) {
        txtBCC->setPlainText(listing.addressList);
        if (!listing.toText.isEmpty())
            txtTo->setText(listing.toText);
    } else {
        platform::MsgBox(QStringLiteral("You Do Not Have Any EMail Addresses Entered For Your Players."),
                         platform::Information, QStringLiteral("Group EMail"), this);
    }
}

void frmReminder::SetSenderName()
{
    const QString answer =
        platform::InputBox(QStringLiteral("Enter the Quillbrook's Name"), QStringLiteral("EMail Author"), QString(), this);
    // An empty answer keeps the current name, so the body and the stored setting stay unchanged.
    if (answer.isEmpty())
        return;
    SenderName = answer;
    // The body is rebuilt at once with the new name and the current time, and the name is saved
    // for the next load.
    txtBody->setPlainText(ReminderBody(QDateTime::currentDateTime(), SenderName, false));
    SaveReminderSender(SenderName);
}

void frmReminder::WriteReminderTextFile()
{
    // Writes the current To, copies, Subject, From and Body through the free function of this
    // name; the Cc/Bcc choice and the attachments are not passed.
    const ReminderFileResult r = ::WriteReminderTextFile(
        {txtTo->text(), BoxText(txtBCC), txtSubject->text(), txtFrom->text(), BoxText(txtBody)});
    // On failure the returned error text is shown as it is; on success the user is told the file's
    // name.
    if (!r.ok) {
        platform::MsgBox(r.error, platform::OKOnly, QString(), this);
        return;
    }
    platform::MsgBox(QStringLiteral("A text file named %1 was created and placed in directory REMINDERS.\r\nThis can "
                                    "be pasted into your EMail program.")
                         .arg(r.fileName),
                     platform::Information, QStringLiteral("EMail Text File"), this);
}

void frmReminder::SendMessage()
{
    // To is required here, unlike the composer, where Cc alone is enough. Whitespace-only counts
    // as empty, and To is checked before From, so a window missing both names the recipient.
    if (txtTo->text().trimmed().isEmpty()) {
        platform::MsgBox(QStringLiteral("Cannot Send Message Without a Recipient"), platform::Critical, kReminderTitle,
                         this);
        return;
    }
    if (txtFrom->text().trimmed().isEmpty()) {
        platform::MsgBox(QStringLiteral("Cannot Send Message Without a Sender"), platform::Critical, kReminderTitle,
                         this);
        return;
    }
    MailBoxTexts texts;
    texts.from = txtFrom->text();
    texts.to = txtTo->text();
    (CopyMode == 1 ? texts.bcc : texts.cc) = BoxText(txtBCC);
    texts.subject = txtSubject->text();
    texts.body = BoxText(txtBody);
    // Leaves out the last entry of AttachmentPaths, as the composer's Attachments() does.
    texts.attachments = AttachmentPaths.mid(0, AttachmentPaths.size() - 1);
    MailSender::Controls controls = StatusControls(textStatus, cmdSend, cmdCancelMsg);
    // The status bar is held through QPointer because the callback may run after the window is
    // gone, and then it does nothing.
    QPointer<QStatusBar> status = textStatus;
    // Replaces the sending callback. With total 3, sent 0 shows Sending...., sent 1 and 2 leave
    // the text alone, and sent 3 shows Disconnecting...; with total 0 the first branch wins.
    controls.sending = [status](qint32 sent, qint32 total) {
        if (!status)
            return;
        if (sent == 0)
            status->showMessage(QStringLiteral("Sending...."));
        else if (sent == total)
            status->showMessage(QStringLiteral("Disconnecting..."));
    };
    // The window may be gone when this returns.
    m_oSmtp->Send(m_state.EmailAccounts[m_state.ActiveEmailAccount], texts, controls);
}

void frmReminder::AddAttachment(const QString& path)
{
    AddAttachmentPath(AttachmentPaths, textAttachments, path);
}

void frmReminder::ClearAttachments()
{
    ClearAttachmentPaths(AttachmentPaths, textAttachments);
}

void ShowReminders(AppState& state, QWidget* parent)
{
    // Modal: the window lives on the stack and is destroyed when exec returns.
    frmReminder dlg(state, parent);
    dlg.exec();
}
