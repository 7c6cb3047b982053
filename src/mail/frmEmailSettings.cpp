/*
 * Builds and runs the "EMail Settings" dialog, which edits the three mail account records held in
 * the shared application state. The constructor reads the records from the settings file, fills
 * the account list and shows the active record. ShowAccount copies one record into the boxes, and
 * StoreAccount copies the boxes back into that same record. Both find the record through the
 * state's active-account index. Choosing another account first stores the shown record, then moves
 * the index, then shows the new record. Closing goes through done once: it stores the shown
 * account, makes it active and saves all records to the settings file.
 */
#include "mail/frmEmailSettings.h"

#include "core/AppState.h"
#include "core/SettingsWrites.h"
#include "core/WindowHelpers.h"
#include "platform/Help.h"
#include "season/EditorHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto kHelpMail = platform::HelpTopic::EmailSettings;
// These are the SMTP ports the port list offers, in list order. A stored port is shown by its
// position in this array, so 587 selects entry 2 and 25 selects entry 0.
const int kPorts[] = {25, 465, 587};

// Every text box of the dialog is made here. Each gets its object name, its length limit, hidden
// echo for passwords, the code-page character check and an EntryBoxFilter set to AnyKey.
QLineEdit* textBox(const char* name, int maxLength, bool password = false)
{
    auto* box = new QLineEdit;
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(maxLength);
    if (password)
        box->setEchoMode(QLineEdit::Password);
    RefuseCharactersOutsideCodePage(box);
    new EntryBoxFilter(box, EntryBoxFilter::AnyKey);
    return box;
}

QLabel* label(const QString& text, const QString& tip = QString())
{
    auto* l = new QLabel(text);
    if (!tip.isEmpty())
        l->setToolTip(tip);
    return l;
}

QCheckBox* sslBox(const char* name)
{
    auto* box = new QCheckBox(QStringLiteral("My server requires secure connection (SSL)"));
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

frmEmailSettings::frmEmailSettings(AppState& state, QWidget* parent) : CentredDialog(parent), m_state(state)
{
    // m_loading stays true until the constructor ends. Without it, the setCurrentIndex below would
    // reach onAccountChosen and store the still-empty boxes over the active record.
    m_loading = true;
    setObjectName(QStringLiteral("frmEmailSettings"));
    setWindowTitle(QStringLiteral("EMail Settings"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    cboEmailAccounts = new QComboBox;
    cboEmailAccounts->setObjectName(QStringLiteral("cboEmailAccounts"));
    txtAccountName = textBox("txtAccountName", 36);
    txtUserName = textBox("txtUserName", 48);
    txtEmail = textBox("txtEmail", 48);
    txtUserLogon = textBox("txtUserLogon", 48);
    txtLogonPassword = textBox("txtLogonPassword", 48, true);
    txtPOPHost = textBox("txtPOPHost", 48);
    ckSSLPop = sslBox("ckSSLPop");
    txtSMTPHost = textBox("txtSMTPHost", 48);
    ckAuthSMTP = new QCheckBox(QStringLiteral("My server requires user authentication"));
    ckAuthSMTP->setObjectName(QStringLiteral("ckAuthSMTP"));
    txtSecureUser = textBox("txtSecureUser", 48);
    txtSecurePassword = textBox("txtSecurePassword", 48, true);
    ckSSLSMTP = sslBox("ckSSLSMTP");
    cboPort = new QComboBox;
    cboPort->setObjectName(QStringLiteral("cboPort"));
    cmdOK = new QPushButton(QStringLiteral("&OK"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdHelp = new QPushButton(QStringLiteral("&Help"));
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));

    // As designed: the two SMTP logon boxes start disabled on white.
    txtSecureUser->setEnabled(false);
    txtSecurePassword->setEnabled(false);

    auto* top = new QGridLayout;
    top->addWidget(label(QStringLiteral("Up to Three (3) Accounts can be Created")), 0, 0, 1, 2);
    top->addWidget(label(QStringLiteral("View / Edit This Account")), 1, 0);
    top->addWidget(cboEmailAccounts, 1, 1);

    auto* nameFrame = new QGroupBox(QStringLiteral("Name of Account"));
    (new QVBoxLayout(nameFrame))->addWidget(txtAccountName);

    auto* userFrame = new QGroupBox(QStringLiteral("User Information"));
    auto* userGrid = new QGridLayout(userFrame);
    userGrid->addWidget(label(QStringLiteral("Your Name:"), QStringLiteral("Your Real name, not Account name.")), 0, 0);
    userGrid->addWidget(txtUserName, 0, 1);
    userGrid->addWidget(label(QStringLiteral("EMail Address:"), QStringLiteral("Shows in FROM field of Outgoing Mail")), 1, 0);
    userGrid->addWidget(txtEmail, 1, 1);

    auto* logonFrame = new QGroupBox(QStringLiteral("Logon Information"));
    auto* logonGrid = new QGridLayout(logonFrame);
    logonGrid->addWidget(label(QStringLiteral("User Name:"), QStringLiteral("Your Account name for POP3 account.")), 0, 0);
    logonGrid->addWidget(txtUserLogon, 0, 1);
    logonGrid->addWidget(label(QStringLiteral("Password:"), QStringLiteral("Your Account Password for POP3 account.")), 1, 0);
    logonGrid->addWidget(txtLogonPassword, 1, 1);

    auto* popFrame = new QGroupBox(QStringLiteral("POP3 Setting (Receiving Mail)"));
    auto* popGrid = new QGridLayout(popFrame);
    popGrid->addWidget(label(QStringLiteral("POP3 Server:"), QStringLiteral("Where you want to pick up mail.")), 0, 0);
    popGrid->addWidget(txtPOPHost, 0, 1);
    popGrid->addWidget(ckSSLPop, 1, 0, 1, 2);

    auto* smtpFrame = new QGroupBox(QStringLiteral("SMTP Settings (Sending Mail)"));
    auto* smtpGrid = new QGridLayout(smtpFrame);
    smtpGrid->addWidget(label(QStringLiteral("Server")), 0, 0);
    smtpGrid->addWidget(txtSMTPHost, 0, 1);
    smtpGrid->addWidget(ckAuthSMTP, 1, 0, 1, 2);
    smtpGrid->addWidget(label(QStringLiteral("User")), 2, 0);
    smtpGrid->addWidget(txtSecureUser, 2, 1);
    smtpGrid->addWidget(label(QStringLiteral("Password")), 3, 0);
    smtpGrid->addWidget(txtSecurePassword, 3, 1);
    smtpGrid->addWidget(ckSSLSMTP, 4, 0, 1, 2);
    auto* portRow = new QHBoxLayout;
    portRow->addWidget(label(QStringLiteral("Select Port (if other than 25): ")));
    portRow->addWidget(cboPort);
    portRow->addStretch();
    smtpGrid->addLayout(portRow, 5, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdHelp);

    auto* left = new QVBoxLayout;
    left->addWidget(nameFrame);
    left->addWidget(userFrame);
    left->addWidget(logonFrame);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(popFrame);
    right->addWidget(smtpFrame);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(columns);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(cboEmailAccounts, &QComboBox::currentIndexChanged, this, &frmEmailSettings::onAccountChosen);
    connect(ckAuthSMTP, &QCheckBox::toggled, this, &frmEmailSettings::onAuthClicked);
    // A renamed account shows in the list as soon as editing of the name ends. This happens before
    // the record itself is stored. With no selection (index −1) nothing is renamed.
    connect(txtAccountName, &QLineEdit::editingFinished, this, [this] {
        if (cboEmailAccounts->currentIndex() >= 0)
            cboEmailAccounts->setItemText(cboEmailAccounts->currentIndex(), txtAccountName->text());
    });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdHelp, &QPushButton::clicked, this, [] { platform::ShowHelpContext(kHelpMail); });

    // The load.
    ReadEmailAccounts(m_state.IniPath, m_state.EmailAccounts);
    for (const EmailAccountRecord& a : m_state.EmailAccounts)
        cboEmailAccounts->addItem(a.AccountName);
    for (int port : kPorts)
        cboPort->addItem(QString::number(port));
    // The active index is forced into 0..2 before it selects a list entry and a record. For
    // example, a stored 5 becomes 2 and −1 becomes 0.
    m_state.ActiveEmailAccount = qint16(std::clamp<int>(m_state.ActiveEmailAccount, 0, 2));
    cboEmailAccounts->setCurrentIndex(m_state.ActiveEmailAccount);
    // ShowAccount is called directly because the selection change above is ignored while m_loading
    // is set.
    ShowAccount();
    m_loading = false;
}

void frmEmailSettings::ShowAccount()
{
    // This reads the record at the active index, so EmailAccounts must hold an entry there.
    const EmailAccountRecord& a = m_state.EmailAccounts[m_state.ActiveEmailAccount];
    txtAccountName->setText(a.AccountName);
    txtUserName->setText(a.UserName);
    txtEmail->setText(a.EMail);
    txtUserLogon->setText(a.UserLogin);
    txtLogonPassword->setText(a.UserPassword);
    txtPOPHost->setText(a.POPHost);
    ckSSLPop->setChecked(a.SSLPOP == 1);
    txtSMTPHost->setText(a.SMTPHost);
    // setChecked emits toggled only when the state changes, and that signal is what enables or
    // disables the SMTP logon boxes through onAuthClicked. When the box is already unticked, the
    // logon boxes keep their current state.
    ckAuthSMTP->setChecked(a.UseSecureCon == 1);
    txtSecureUser->setText(a.SecureName);
    txtSecurePassword->setText(a.SecurePassword);
    ckSSLSMTP->setChecked(a.SSLSMTP == 1);
    // A port the list does not hold (set by editing the settings file) shows
    // no entry and stays as stored until one is picked.
    const int* port = std::find(std::begin(kPorts), std::end(kPorts), int(a.SMTPPORT));
    // The found pointer's offset from the array start is the list index. For example, a stored 465
    // gives 1 and a stored 2525 gives −1.
    cboPort->setCurrentIndex(port == std::end(kPorts) ? -1 : int(port - std::begin(kPorts)));
}

void frmEmailSettings::StoreAccount()
{
    // This writes into the record at the active index. The index must therefore still name the
    // account the boxes show, and onAccountChosen and done order their steps to keep it so.
    EmailAccountRecord& a = m_state.EmailAccounts[m_state.ActiveEmailAccount];
    a.AccountName = txtAccountName->text();
    a.UserName = txtUserName->text();
    a.EMail = txtEmail->text();
    a.UserLogin = txtUserLogon->text();
    a.UserPassword = txtLogonPassword->text();
    a.POPHost = txtPOPHost->text();
    a.SSLPOP = ckSSLPop->isChecked() ? 1 : 0;
    a.SMTPHost = txtSMTPHost->text();
    a.UseSecureCon = ckAuthSMTP->isChecked() ? 1 : 0;
    a.SecureName = txtSecureUser->text();
    a.SecurePassword = txtSecurePassword->text();
    a.SSLSMTP = ckSSLSMTP->isChecked() ? 1 : 0;
    // The list entry is renamed too, so a name typed without leaving its box still shows in the
    // list.
    cboEmailAccounts->setItemText(m_state.ActiveEmailAccount, txtAccountName->text());
    // With no port entry selected (a stored port outside kPorts), SMTPPORT keeps its stored value.
    if (cboPort->currentIndex() >= 0)
        a.SMTPPORT = qint16(cboPort->currentText().toInt());
}

void frmEmailSettings::onAccountChosen(int index)
{
    // The call is ignored while the constructor loads, and when the list reports no selection
    // (index −1).
    if (m_loading || index < 0)
        return;
    // StoreAccount runs while ActiveEmailAccount still names the previous account, so the edits go
    // to that record. Only then does the index move, and the chosen record fills the boxes.
    StoreAccount();
    m_state.ActiveEmailAccount = qint16(index);
    ShowAccount();
}

void frmEmailSettings::onAuthClicked(bool ticked)
{
    // Both SMTP logon boxes follow the tick: they are enabled when ticked and disabled when not.
    // Their base colour is set for every colour group: the application's normal base when ticked,
    // or its inactive mid colour when not, so an unticked pair looks greyed.
    for (QLineEdit* box : {txtSecureUser, txtSecurePassword}) {
        box->setEnabled(ticked);
        QPalette pal = box->palette();
        const QColor background = ticked ? QApplication::palette().color(QPalette::Base)
                                         : QApplication::palette().color(QPalette::Inactive, QPalette::Mid);
        pal.setColor(QPalette::Disabled, QPalette::Base, background);
        pal.setColor(QPalette::Active, QPalette::Base, background);
        pal.setColor(QPalette::Inactive, QPalette::Base, background);
        box->setPalette(pal);
    }
}

void frmEmailSettings::done(int result)
{
    // m_closed makes the store-and-save run only once, even if done is reached again.
    if (!m_closed) {
        m_closed = true;
        // The shown list entry becomes the active account before storing, so StoreAccount writes
        // to the record the boxes show. The max with 0 turns an empty selection into account 0.
        m_state.ActiveEmailAccount = qint16(std::max(0, cboEmailAccounts->currentIndex()));
        StoreAccount();
        // All account records are written to the settings file. The save's result is kept and
        // reported through SettingsWrites.
        SettingsWrites(m_state.IniPath).keep(SaveEmailAccounts(m_state.IniPath, m_state.EmailAccounts)).report();
    }
    CentredDialog::done(result);
}

void ShowEmailSettings(AppState& state, QWidget* parent)
{
    // The dialog lives on the stack and exec blocks until it closes. By the time this returns,
    // done has stored and saved the accounts.
    frmEmailSettings dlg(state, parent);
    dlg.exec();
}
