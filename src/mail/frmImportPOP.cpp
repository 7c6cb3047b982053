/*
 * Runs the e-mail importer window. It fetches messages from a POP3 server into a local message
 * store, lists and shows the stored messages, and hands either a shown message's text or the
 * clipboard's text to the picks import. A check is a chain of client signals, one message at a
 * time: size, then id, then either a skip, a leave-on-server for an oversized message, or a
 * retrieve. A retrieved message is added to the store away from the window before it is deleted or
 * the next one is asked for. Work on other threads posts back through a shared link, and the
 * counters m_check and m_show drop results of a check or show already replaced.
 */
#include "mail/frmImportPOP.h"

#include "core/AppState.h"
#include "core/ConnectImages.h"
#include "core/SettingsWrites.h"
#include "core/SystemHelpers.h"
#include "core/TextHelpers.h"
#include "mail/EmailPicksImport.h"
#include "mail/frmEmailSettings.h"
#include "mail/frmMime.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/MailConnection.h"
#include "platform/Pop3Client.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "platform/ServerWork.h"
#include "platform/UserSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>


namespace {

// These are the application and section names under which the importer's per-user settings are
// read and saved: Delete, DUN, DUNUser, DUNPW, InBox and LargestMessageMB.
const QString kApp = QStringLiteral("Quillbrook2017");
const QString kImporter = QStringLiteral("Importer");
const QString kCheckCaption = QStringLiteral("Check For Messages");
const QString kInbox = QStringLiteral("Inbox");
// This is the line break used in every text this file builds. Its two characters count in each
// size check against kShownTextLimit.
const QString kCrLf = QStringLiteral("\r\n");

// A caption drawn embossed: a copy in the 3-D highlight colour and, one pixel
// up and to the left of it, a copy in the 3-D dark-shadow colour.
class EmbossedLabel : public QLabel {
public:
    explicit EmbossedLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent)
    {
        // The two extra pixels leave room for the second copy, which is drawn one pixel off the
        // first.
        setMinimumSize(sizeHint() + QSize(2, 2));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(font());
        // The highlight copy is drawn one pixel down and right of the widget's origin, and the
        // shadow copy at the origin itself, which together give the embossed look.
        const QRect r = rect().adjusted(1, 1, 0, 0);
        p.setPen(palette().color(QPalette::Light));
        p.drawText(r, int(alignment()), text());
        p.setPen(palette().color(QPalette::Shadow));
        p.drawText(r.translated(-1, -1), int(alignment()), text());
    }
};

bool isPicture(const QString& name)
{
    // The extension test ignores case. For example, "Logo.PNG" counts as a picture, while
    // "photo.jpeg" and "scan.tif" do not.
    const QString lower = name.toLower();
    return lower.endsWith(QLatin1String(".gif")) || lower.endsWith(QLatin1String(".jpg"))
           || lower.endsWith(QLatin1String(".bmp")) || lower.endsWith(QLatin1String(".png"));
}

QPushButton* button(const QString& caption, const char* name)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// This is false when no application object exists. In that case a deleter run on any thread frees
// the message in place.
bool onWindowThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Lets go of a message on a thread of its own: the parts of a large message
// (thousands of them) take a while to free.
void releaseAway(MailMessage&& message, const std::function<void(const QString&)>& hook)
{
    // A message with no data (never loaded, or already moved from) costs no work.
    if (message.Data().isEmpty())
        return;
    // The lambda takes the message over. Replacing it with an empty message frees its parts on the
    // worker thread. The hook, when set, is told "release" first.
    platform::ServerWork::Run([message = std::move(message), hook]() mutable {
        if (hook)
            hook(QStringLiteral("release"));
        message = MailMessage{};
    });
}

} // namespace

// This is the link through which work run away from the window posts back to it. Each Poster is
// made from the shared pointer, and the destructor calls letGo on it.
struct ImportPopLink : platform::WorkerLink<frmImportPOP> {};

// ---- Model pieces -----------------------------------------------------------

QDateTime MailListDate(const QString& dateHeader)
{
    // An invalid date leaves the list's Date column empty (see loadMails).
    return MailHeaderDate(dateHeader);
}

QString TooLargeText(qint32 message, qint64 size, qint64 largest)
{
    // The limit is given in bytes and shown as whole megabytes by integer division. For example,
    // message 7 at 60000000 bytes with a limit of 52428800 reads "larger than 50 MB".
    return QStringLiteral("Message %1 (%2 bytes) is larger than %3 MB and was left on the server.")
        .arg(message)
        .arg(size)
        .arg(largest / (1024 * 1024));
}

qint64 LargestMessageSetting()
{
    bool ok = false;
    const qint64 mb = platform::GetSetting(kApp, kImporter, QStringLiteral("LargestMessageMB"), QStringLiteral("50"))
                          .trimmed()
                          .toLongLong(&ok);
    // Only a whole number from 1 to 2000 is taken; anything else gives 50. For example, "100"
    // gives 100, while "0", "5000" or "abc" give 50. CheckForMessages turns the value into bytes
    // in 64 bits.
    return ok && mb > 0 && mb <= 2000 ? mb : 50;
}

QString ShownMessageText(const MailMessage& message)
{
    // Each recipient is written in angle brackets followed by a space. A message with no
    // recipients gives just "To: ".
    QString to = QStringLiteral("To: ");
    for (const QString& address : message.RecipientAddresses())
        to += QLatin1Char('<') + address + QStringLiteral("> ");
    // A message of more parts than are read starts with the line that says
    // why it shows as its raw text.
    const QString body =
        message.TooManyParts() ? kTooManyPartsNotice + kCrLf + message.BodyText() : message.BodyText();
    // The text is the sender, recipients and subject lines, a blank line, then the body, joined
    // with CR LF.
    QString text = QStringList{QStringLiteral("From: <") + message.SenderAddress() + QLatin1Char('>'), to,
                               QStringLiteral("Subject: ") + message.Subject(), QString(), body}
                       .join(kCrLf);
    // A text that is not the whole message ends with the lines that say so.
    QStringList notices;
    if (message.BodyUnread())
        notices << kUnreadHtmlNotice;
    // A built text longer than kShownTextLimit also gets the rest-of-message notice, even when the
    // body itself was whole.
    if (message.BodyCut() || text.size() > kShownTextLimit)
        notices << kRestOfMessageNotice;
    if (notices.isEmpty())
        return text;
    // Room is kept for each notice plus its line break, so the final text never exceeds
    // kShownTextLimit. For example, with one 40-character notice the text is cut to the limit
    // minus 42, then 42 characters are added back.
    qsizetype keep = kShownTextLimit;
    for (const QString& notice : std::as_const(notices))
        keep -= kCrLf.size() + notice.size();
    // When the last kept character would be the first half of a surrogate pair, one character
    // fewer is kept so the pair is not split.
    if (text.size() > keep)
        text.truncate(text[keep - 1].isHighSurrogate() ? keep - 1 : keep);
    return text + kCrLf + notices.join(kCrLf);
}

PlacedPictures PlacePictures(const MailMessage& message, const QString& folder, QString text)
{
    PlacedPictures placed;
    // more counts only the pictures past the kMaxShownPictures cap. appended records whether a tag
    // has been added to the end of the text yet.
    int more = 0;
    bool appended = false;
    const QList<MailAttachment>& attachments = message.Attachments();
    for (int i = 0; i < attachments.size(); ++i) {
        const MailAttachment& a = attachments[i];
        // The cleaned name is used for both the picture test and the file path, so the same name
        // is used when WritePictures writes the file.
        const QString name = CleanAttachmentName(a.name);
        if (!isPicture(name))
            continue;
        // Pictures past the cap are only counted. Attachments that are not pictures are neither
        // counted nor placed.
        if (placed.attachments.size() >= kMaxShownPictures) {
            ++more;
            continue;
        }
        const QString path = folder + QLatin1Char('/') + name;
        // The attachment's index and path are listed even when the text has no room for its
        // reference or tag, so WritePictures still writes the file. The two lists stay parallel.
        placed.attachments << i;
        placed.paths << path;
        // Each picture is placed once, and only while the text stays within
        // the bound of what a message shows.
        if (!a.contentId.isEmpty()) {
            const QString reference = QStringLiteral("cid:") + a.contentId;
            const qsizetype at = text.indexOf(reference);
            // This checks the size after the replacement: for example, a 30-character "cid:"
            // reference replaced by a 60-character path grows the text by 30. Only the first
            // occurrence of the reference is replaced.
            if (at >= 0 && text.size() - reference.size() + path.size() <= kShownTextLimit)
                text.replace(at, reference.size(), path);
        } else {
            // The tags start a line of their own: the message's last line
            // (a pick, perhaps) stays as it was.
            QString tag = QStringLiteral("<BR><BR><img src='") + HtmlEscape(path) + QStringLiteral("'>");
            // A line break goes before the first appended tag only, and only when the text does
            // not already end a line.
            if (!appended && !text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
                tag.prepend(kCrLf);
            // A tag that would pass the limit is left out. A later, shorter tag may still fit.
            if (text.size() + tag.size() <= kShownTextLimit) {
                text += tag;
                appended = true;
            }
        }
    }
    if (more > 0) {
        const QString line = kCrLf + QStringLiteral("[The message holds %1 more pictures, not placed here: "
                                                     "\"Attachment\" saves them all.]")
                                         .arg(more);
        // The count of pictures past the cap is added only when it fits within the limit.
        if (text.size() + line.size() <= kShownTextLimit)
            text += line;
    }
    placed.text = text;
    return placed;
}

void WritePictures(const MailMessage& message, const PlacedPictures& placed, const std::atomic<bool>& cancel)
{
    const QList<MailAttachment>& attachments = message.Attachments();
    // The loop stops at the shorter of the two lists, and the cancel flag is checked before each
    // picture and again just before its write.
    for (qsizetype k = 0; k < placed.attachments.size() && k < placed.paths.size() && !cancel; ++k) {
        const int index = placed.attachments[k];
        // An index outside the message's attachments is skipped, so a list that does not match the
        // message writes nothing for that entry.
        if (index < 0 || index >= attachments.size())
            continue;
        const QString& path = placed.paths[k];
        const QString folder = QFileInfo(path).path();
        // When the folder cannot be made, that picture is skipped. The write's own result is
        // discarded.
        if (!QDir().mkpath(folder))
            continue;
        // Whole under its name (a reader never meets half a picture), but
        // with no wait for the disk: the message keeps the picture.
        const QByteArray bytes = attachments[index].Bytes();
        if (!cancel)
            (void)platform::WriteWholeFile(path, bytes, platform::FileAccess::Keep, platform::FileSync::NoWait);
    }
}

ShownMessage ReadShownMessage(const QString& file, const QString& pictureFolder)
{
    ShownMessage shown;
    // The file is loaded, its shown text is built, and its pictures are placed into that text
    // under pictureFolder. shown.text starts as the placed text.
    shown.message.LoadFromFile(file);
    shown.pictures = PlacePictures(shown.message, pictureFolder, ShownMessageText(shown.message));
    shown.text = shown.pictures.text;
    // Windows characters are replaced only when the charset is iso-8859-1 (compared ignoring
    // case). The replacement runs after the picture paths are placed, so it applies to them too.
    if (shown.message.Charset().compare(QLatin1String("iso-8859-1"), Qt::CaseInsensitive) == 0)
        shown.text = ReplaceWindowsCodes(shown.text);
    return shown;
}

platform::FileResult SaveAttachments(const MailMessage& message, const QString& folder)
{
    for (const MailAttachment& a : message.Attachments()) {
        // Each attachment is written under its cleaned name in folder.
        const QString path = folder + QLatin1Char('/') + CleanAttachmentName(a.name);
        // The first failure ends the loop with an error naming that path. Files written before it
        // stay on disk.
        if (platform::FileResult r = platform::WriteWholeFile(path, a.Bytes()); !r)
            return {false, CannotWriteText(path, r.error)};
    }
    // An empty result is returned after every attachment is written.
    return {};
}

// ---- frmAttachments ---------------------------------------------------------

frmAttachments::frmAttachments(const MailMessage& message, QWidget* parent)
    : CentredDialog(parent), m_message(message)
{
    setObjectName(QStringLiteral("frmAttachments"));
    setWindowTitle(QStringLiteral("Dialog Caption"));
    auto* frame = new QGroupBox(QStringLiteral("Attachment list"));
    auto* fl = new QVBoxLayout(frame);
    lstAttachments = new QListWidget;
    lstAttachments->setObjectName(QStringLiteral("File1"));
    // The list shows the attachments' raw names, while SaveAttachments writes them under their
    // cleaned names.
    for (const MailAttachment& a : message.Attachments())
        lstAttachments->addItem(a.name);
    fl->addWidget(lstAttachments);
    // The save folder starts at the user's home folder. "..." replaces it only when a folder is
    // chosen.
    Dir1 = new QLineEdit(QDir::homePath());
    Dir1->setObjectName(QStringLiteral("Dir1"));
    cmdBrowse = button(QStringLiteral("..."), "cmdBrowse");
    auto* row = new QHBoxLayout;
    row->addWidget(Dir1, 1);
    row->addWidget(cmdBrowse);
    fl->addLayout(row);
    cmdSave = button(QStringLiteral("Save"), "cmdSave");
    cmdCancel = button(QStringLiteral("Cancel"), "cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* l = new QVBoxLayout(this);
    l->addWidget(frame);
    l->addLayout(buttons);
    connect(cmdBrowse, &QPushButton::clicked, this, [this] {
        const QString d = QFileDialog::getExistingDirectory(this, QString(), Dir1->text());
        if (!d.isEmpty())
            Dir1->setText(d);
    });
    connect(cmdSave, &QPushButton::clicked, this, &frmAttachments::save);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmAttachments::save()
{
    const platform::FileResult r = SaveAttachments(m_message, Dir1->text());
    // A failed save is reported, and the dialog still closes as accepted.
    if (!r)
        platform::MsgBox(r.error, platform::OKOnly | platform::Critical, QString(), this);
    accept();
}

// ---- frmImportPOP -----------------------------------------------------------

frmImportPOP::frmImportPOP(AppState& state, QWidget* parent) : CentredDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmImportPOP"));
    setWindowTitle(QStringLiteral("Import Pool Picks"));
    // The link exists before any work can post. Its client is this window until the destructor
    // lets it go.
    m_link = std::make_shared<ImportPopLink>();
    m_link->client = this;
    setWindowFlag(Qt::WindowMinimizeButtonHint);

    // ChooseSaveFile, RunAttachments and RunAccountSettings hold the dialogs that SaveAs,
    // Attachment and ConfigureAccounts open. Replacing them changes what is opened without
    // touching those methods.
    ChooseSaveFile = [](QWidget* p, const QString& start) {
        return QFileDialog::getSaveFileName(p, QString(), start,
                                            QStringLiteral("email file(*.eml) (*.eml);;all file(*.*) (*)"));
    };
    RunAttachments = [](frmAttachments& d) { d.exec(); };
    RunAccountSettings = [this](QWidget* p) { ShowEmailSettings(m_state, p); };

    // Title, connection picture and the three buttons.
    auto* titles = new QVBoxLayout;
    auto* lblTitle1 = new EmbossedLabel(QStringLiteral("The E-Mail"));
    auto* lblTitle2 = new EmbossedLabel(QStringLiteral("Importer"));
    QFont big = font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    lblTitle1->setFont(big);
    lblTitle2->setFont(big);
    titles->addWidget(lblTitle1);
    titles->addWidget(lblTitle2);
    auto* picConnect = new QLabel;
    picConnect->setObjectName(QStringLiteral("picConnect"));
    picConnect->setPixmap(ImgConnect(kConnectMailIdle));
    cmdExit = button(QStringLiteral("&Exit"), "cmdExit");
    cmdHint = button(QStringLiteral("H&int"), "cmdHint");
    cmdHelp = button(QStringLiteral("&Help"), "cmdHelp");
    auto* top = new QHBoxLayout;
    top->addLayout(titles);
    top->addWidget(picConnect);
    top->addStretch();
    top->addWidget(cmdHint);
    top->addWidget(cmdHelp);
    top->addWidget(cmdExit);

    TabStrip1 = new QTabWidget;
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));

    // Page 0: connection settings.
    auto* page0 = new QWidget;
    page0->setObjectName(QStringLiteral("Picture1(0)"));
    auto* accountFrame = new QGroupBox(QStringLiteral("Select an EMail Account"));
    Combo1 = new QComboBox;
    Combo1->setObjectName(QStringLiteral("Combo1"));
    cmdConfigure = button(QStringLiteral("Configure EMail Accounts"), "cmdConfigure");
    auto* al = new QHBoxLayout(accountFrame);
    al->addWidget(Combo1, 1);
    al->addWidget(cmdConfigure);
    cmdSaveSettings = button(QStringLiteral("&Save Connection Settings"), "cmdSaveSettings");
    auto* deleteFrame = new QGroupBox(QStringLiteral("Messages are copied from the server then"));
    // opDelete[1] leaves messages on the server and opDelete[0] removes them. The index matches
    // the "Delete" setting, where "0" means removal.
    opDelete[1] = new QRadioButton(QStringLiteral("Left on the server"));
    opDelete[1]->setObjectName(QStringLiteral("opDelete(1)"));
    opDelete[1]->setToolTip(QStringLiteral("Much Safer !!"));
    opDelete[0] = new QRadioButton(QStringLiteral("Removed from the server"));
    opDelete[0]->setObjectName(QStringLiteral("opDelete(0)"));
    opDelete[0]->setToolTip(QStringLiteral("Not Recommeded !! "));
    auto* dl = new QVBoxLayout(deleteFrame);
    dl->addWidget(opDelete[1]);
    dl->addWidget(opDelete[0]);
    auto* dunFrame = new QGroupBox(QStringLiteral("Use This Dial-Up Account"));
    auto* dunGrid = new QGridLayout(dunFrame);
    auto* lblAccount = new QLabel(QStringLiteral("Account:"));
    lblAccount->setToolTip(QStringLiteral("Select a Dial-In Account"));
    auto* lblUser = new QLabel(QStringLiteral("User Name:"));
    lblUser->setToolTip(QStringLiteral("Dial-In User Name"));
    auto* lblPassword = new QLabel(QStringLiteral("Password:"));
    lblPassword->setToolTip(QStringLiteral("Dial-In Password"));
    lblDun = new QLabel;
    lblDun->setObjectName(QStringLiteral("lblDun"));
    txtDunUser = new QLineEdit;
    txtDunUser->setObjectName(QStringLiteral("txtDunUser"));
    txtDunPassword = new QLineEdit;
    txtDunPassword->setObjectName(QStringLiteral("txtDunPassword"));
    txtDunPassword->setEchoMode(QLineEdit::Password);
    cmdChangeAccount = button(QStringLiteral("&Change Account"), "cmdChangeAccount");
    dunGrid->addWidget(lblAccount, 0, 0);
    dunGrid->addWidget(lblDun, 0, 1);
    dunGrid->addWidget(cmdChangeAccount, 0, 2);
    dunGrid->addWidget(lblUser, 1, 0);
    dunGrid->addWidget(txtDunUser, 1, 1);
    dunGrid->addWidget(lblPassword, 2, 0);
    dunGrid->addWidget(txtDunPassword, 2, 1);
    auto* p0 = new QVBoxLayout(page0);
    p0->addWidget(accountFrame);
    p0->addWidget(deleteFrame);
    p0->addWidget(dunFrame);
    p0->addWidget(cmdSaveSettings, 0, Qt::AlignLeft);
    p0->addStretch();

    // The import controls, in two copies.
    auto importControls = [this](int k) {
        // This is called with 0 for the Retrieve page and 1 for the Clipboard page. In each
        // min-games list, index 0 is "Any #", 1 to 15 are the counts and 16 is " ALL". That index
        // is what MinGames2 stores.
        auto* box = new QWidget;
        ckPassword[k] = new QCheckBox(QStringLiteral("Validate Password"));
        ckPassword[k]->setObjectName(QStringLiteral("ckPassword(%1)").arg(k));
        cboMinGames[k] = new QComboBox;
        cboMinGames[k]->setObjectName(QStringLiteral("cboMinGames(%1)").arg(k));
        cboMinGames[k]->addItem(QStringLiteral("Any #"));
        for (int n = 1; n <= 15; ++n)
            cboMinGames[k]->addItem(QString::number(n));
        cboMinGames[k]->addItem(QStringLiteral(" ALL"));
        auto* verify = new EmbossedLabel(QStringLiteral("Verify"));
        verify->setObjectName(QStringLiteral("lblVerify%1").arg(k + 1));
        cmdImport[k] = new QPushButton(QStringLiteral("Import &Player Picks"));
        cmdImport[k]->setObjectName(QStringLiteral("cmdImport(%1)").arg(k));
        txtVerify[k] = new QPlainTextEdit;
        txtVerify[k]->setObjectName(QStringLiteral("txtVerify(%1)").arg(k));
        txtVerify[k]->setReadOnly(true);
        auto* l = new QVBoxLayout(box);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(ckPassword[k]);
        auto* row = new QHBoxLayout;
        row->addWidget(verify);
        row->addWidget(cboMinGames[k]);
        row->addWidget(new QLabel(QStringLiteral("Game(s) are Picked")));
        row->addStretch();
        l->addLayout(row);
        l->addWidget(cmdImport[k]);
        l->addWidget(txtVerify[k], 1);
        return box;
    };

    // Page 1: retrieve and import.
    auto* page1 = new QWidget;
    page1->setObjectName(QStringLiteral("Picture1(1)"));
    lsvMails = new QTreeWidget;
    lsvMails->setObjectName(QStringLiteral("lsvMails"));
    lsvMails->setHeaderLabels({QStringLiteral("Sender"), QStringLiteral("Subject"), QStringLiteral("Date")});
    lsvMails->setRootIsDecorated(false);
    lsvMails->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvMails->setAllColumnsShowFocus(true);
    lsvMails->header()->setSectionsMovable(true);
    lsvMails->setIconSize(QSize(16, 16));
    cmdCheck = button(kCheckCaption, "cmdCheck");
    cmdReply = button(QStringLiteral("Reply"), "cmdReply");
    cmdCompose = button(QStringLiteral("Compose"), "cmdCompose");
    cmdDialIn = button(QStringLiteral("Dial-In"), "cmdDialIn");
    cmdHangUp = button(QStringLiteral("Hang-Up"), "cmdHangUp");
    cmdAttachment = button(QStringLiteral("Attachment"), "cmdAttachment");
    cmdSaveAs = button(QStringLiteral("Save As"), "cmdSaveAs");
    cmdDelete = button(QStringLiteral("Delete"), "cmdDelete");
    cmdDeleteAll = button(QStringLiteral("Delete All"), "cmdDeleteAll");
    auto* mailButtons = new QHBoxLayout;
    for (QPushButton* b : {cmdCheck, cmdReply, cmdCompose, cmdDialIn, cmdHangUp, cmdAttachment, cmdSaveAs,
                           cmdDelete, cmdDeleteAll})
        mailButtons->addWidget(b);
    mailButtons->addStretch();
    txtPicks[0] = new QPlainTextEdit;
    txtPicks[0]->setObjectName(QStringLiteral("txtPicks(0)"));
    auto* p1 = new QVBoxLayout(page1);
    p1->addWidget(lsvMails, 2);
    p1->addLayout(mailButtons);
    auto* lower1 = new QHBoxLayout;
    lower1->addWidget(txtPicks[0], 2);
    lower1->addWidget(importControls(0), 1);
    p1->addLayout(lower1, 3);

    // Page 2: import from the clipboard.
    auto* page2 = new QWidget;
    page2->setObjectName(QStringLiteral("Picture1(2)"));
    txtPicks[1] = new QPlainTextEdit;
    txtPicks[1]->setObjectName(QStringLiteral("txtPicks(1)"));
    cmdGetClipboard = button(QStringLiteral("&Get From Clipboard"), "cmdGetClipboard");
    cmdOpenClipboard = button(QStringLiteral("&Open Clipboard"), "cmdOpenClipboard");
    auto* p2 = new QHBoxLayout(page2);
    auto* left2 = new QVBoxLayout;
    left2->addWidget(txtPicks[1], 1);
    auto* clipButtons = new QHBoxLayout;
    clipButtons->addWidget(cmdGetClipboard);
    clipButtons->addWidget(cmdOpenClipboard);
    clipButtons->addStretch();
    left2->addLayout(clipButtons);
    p2->addLayout(left2, 2);
    p2->addWidget(importControls(1), 1);

    TabStrip1->addTab(page0, QStringLiteral("Connection Settings"));
    TabStrip1->setTabToolTip(0, QStringLiteral("Connection Settings"));
    TabStrip1->addTab(page1, QStringLiteral("Retrieve and Import"));
    TabStrip1->setTabToolTip(1, QStringLiteral("Get EMails"));
    TabStrip1->addTab(page2, QStringLiteral("Import From Clipboard"));
    TabStrip1->setTabToolTip(2, QStringLiteral("Import From Clipboard"));

    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(TabStrip1, 1);
    layout->addWidget(StatusBar1);
    resize(760, 560);

    // The two copies of the import controls stay in step.
    for (int k = 0; k < 2; ++k) {
        // Each copy mirrors its change into the other. The mirrored setChecked or setCurrentIndex
        // finds the value already set and emits nothing, so the echo stops after one step.
        const int other = 1 - k;
        connect(ckPassword[k], &QCheckBox::toggled, this, [this, other](bool on) { ckPassword[other]->setChecked(on); });
        connect(cboMinGames[k], &QComboBox::currentIndexChanged, this,
                [this, other](int i) { cboMinGames[other]->setCurrentIndex(i); });
        // The k captured here decides only which text box ImportPicks reads.
        connect(cmdImport[k], &QPushButton::clicked, this, [this, k] { ImportPicks(k); });
    }
    // LeaveOnServer follows user clicks only. The constructor sets it directly at load, because
    // setChecked does not emit clicked.
    connect(opDelete[1], &QRadioButton::clicked, this, [this] { LeaveOnServer = true; });
    connect(opDelete[0], &QRadioButton::clicked, this, [this] { LeaveOnServer = false; });
    // activated fires only on a user choice. The shared active index it sets is the one
    // CheckForMessages connects with.
    connect(Combo1, &QComboBox::activated, this, [this](int i) { m_state.ActiveEmailAccount = qint16(i); });
    connect(cmdConfigure, &QPushButton::clicked, this, &frmImportPOP::ConfigureAccounts);
    connect(cmdSaveSettings, &QPushButton::clicked, this, &frmImportPOP::SaveConnectionSettings);
    connect(cmdCheck, &QPushButton::clicked, this, &frmImportPOP::CheckForMessages);
    connect(cmdReply, &QPushButton::clicked, this, &frmImportPOP::Reply);
    connect(cmdCompose, &QPushButton::clicked, this, &frmImportPOP::Compose);
    connect(cmdDialIn, &QPushButton::clicked, this, &frmImportPOP::DialIn);
    connect(cmdHangUp, &QPushButton::clicked, this, &frmImportPOP::HangUp);
    connect(cmdAttachment, &QPushButton::clicked, this, &frmImportPOP::Attachment);
    connect(cmdSaveAs, &QPushButton::clicked, this, &frmImportPOP::SaveAs);
    connect(cmdDelete, &QPushButton::clicked, this, &frmImportPOP::DeleteMessage);
    connect(cmdDeleteAll, &QPushButton::clicked, this, &frmImportPOP::DeleteAll);
    connect(cmdGetClipboard, &QPushButton::clicked, this, &frmImportPOP::GetFromClipboard);
    connect(cmdOpenClipboard, &QPushButton::clicked, this, &frmImportPOP::OpenClipboard);
    connect(cmdHint, &QPushButton::clicked, this, &frmImportPOP::Hint);
    connect(cmdHelp, &QPushButton::clicked, this, &frmImportPOP::Help);
    connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });
    connect(lsvMails, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* row) { ShowMessage(row); });

    // Load.
    // 2. The accounts.
    ReadEmailAccounts(m_state.IniPath, m_state.EmailAccounts);
    // The list is filled from the records just read, and the selection is clamped to 0..2.
    fillAccounts();
    // 3. The client; the store and the message objects are members.
    m_oPop3 = new platform::Pop3Client(this);
    // Icon 0 marks a read message and icon 1 an unread one. loadMails and messageRead use this
    // same numbering in the row's UserRole+1 data.
    m_readIcon = QIcon(imgEmailSm(0));
    m_unreadIcon = QIcon(imgEmailSm(1));
    connect(m_oPop3, &platform::Pop3Client::OnConnected, this, [this] {
        setStatus(QStringLiteral("Connected"));
        // Connecting leads straight to the count of messages. The rest of the check is driven by
        // the answers that follow.
        m_oPop3->GetTotalOfMails();
    });
    connect(m_oPop3, &platform::Pop3Client::OnGetTotalOfMails, this, [this](qint32 count) {
        // A count that cannot be true ends the check; the store stays as it is.
        if (count < 0 || count > platform::Pop3Client::kMaxMessages) {
            failCheck(QStringLiteral("The server %1 announced %2 messages, which cannot be true; nothing was fetched.")
                          .arg(m_checkHost)
                          .arg(count));
            return;
        }
        setStatus(QStringLiteral("Total %1 email(s)").arg(count));
        MessageTotal = count;
        LastToRetrieve = count;
        platform::MsgBox(QStringLiteral("%1 Messages on Server").arg(count), platform::OKOnly, QString(), this);
        // With no messages the connection is closed. OnClosed then refreshes the list and restores
        // the button.
        if (count == 0) {
            m_oPop3->Close();
            return;
        }
        // There are count+1 slots, so message numbers 1..count index the lists directly. Slot 0 is
        // unused.
        MessageIds = QVector<QString>(count + 1);
        MessageSizes = QVector<qint32>(count + 1);
        // The sizes and ids are asked for one message at a time as the
        // check goes on.
        m_oPop3->GetMsgSize(1);
    });
    connect(m_oPop3, &platform::Pop3Client::OnGetMsgSize, this, [this](qint32 size, qint32 n) {
        // A number outside the lists is not recorded, but its id is still asked for.
        if (n >= 1 && n < MessageSizes.size())
            MessageSizes[n] = size;
        m_oPop3->GetMsgID(n);
    });
    connect(m_oPop3, &platform::Pop3Client::OnGetMsgID, this, [this](const QString& id, qint32 n) {
        if (n >= 1 && n < MessageIds.size())
            MessageIds[n] = id;
        // A message already in the store is not fetched again. It is also not deleted from the
        // server, even when removal is chosen.
        if (g_oStore.Contains(id)) {
            nextMessage(n);
            return;
        }
        // value returns 0 for a number outside the list, and a size of 0 is fetched.
        const qint64 size = MessageSizes.value(n);
        // This compares the announced size with the client's limit, which CheckForMessages set
        // from LargestMessageMB in bytes.
        if (size > m_oPop3->LargestMessage()) {
            // Left on the server: never fetched into memory.
            LeftTooLarge << n;
            setStatus(TooLargeText(n, size, m_oPop3->LargestMessage()));
            nextMessage(n);
            return;
        }
        setStatus(QStringLiteral("Checking %1 mail..........").arg(n));
        // LastToRetrieve holds the last message number fetched, and RetrieveCount counts fetches
        // in this check.
        LastToRetrieve = n;
        ++RetrieveCount;
        m_oPop3->Retrieve(n);
    });
    // The byte count restarts for each message. The status then shows received against announced
    // bytes, for example "Receiving 3: 20480/51200".
    connect(m_oPop3, &platform::Pop3Client::OnRetrieve, this, [this](qint32) { BytesReceived = 0; });
    connect(m_oPop3, &platform::Pop3Client::OnReceiving, this, [this](qint32 bytes, qint32 n) {
        BytesReceived += bytes;
        setStatus(QStringLiteral("Receiving %1: %2/%3").arg(n).arg(BytesReceived).arg(MessageSizes.value(n)));
    });
    connect(m_oPop3, &platform::Pop3Client::OnRetrieved, this, [this](const QByteArray& data, qint32 n) {
        // The message is written away from the window; the check goes on
        // once it is whole in the store. A window closed meanwhile leaves the
        // write to end alone, and the message on the server.
        const quint64 check = m_check;
        // The predicate always agrees: a storing result reaches the window whatever message is
        // being shown, provided the link still holds the window.
        auto post = ImportPopLink::Poster(m_link, [](frmImportPOP&) { return true; });
        // The store receives the id and bytes and calls back with a ticket. The callback posts
        // that ticket to messageStored, which finishes the add on the window's thread.
        g_oStore.BeginAdd(MessageIds.value(n), data, [post, n, check](quint64 ticket) {
            post([n, check, ticket](frmImportPOP& w) { w.messageStored(n, check, ticket); });
        });
    });
    connect(m_oPop3, &platform::Pop3Client::OnDeleted, this, [this](qint32 n) { nextMessage(n); });
    connect(m_oPop3, &platform::Pop3Client::OnClosed, this, [this] {
        // After a failed check, the list is not reloaded and the error status set by failCheck or
        // OnError stays. The button caption is restored in both cases.
        if (!MailCheckFailed) {
            loadMails();
            QString status = QStringLiteral("Completed");
            if (!LeftTooLarge.isEmpty()) {
                QStringList numbers;
                for (qint32 n : LeftTooLarge)
                    numbers << QString::number(n);
                // For example, with a 50 MB limit and messages 4 and 9 skipped, the status reads
                // "Completed (left on the server, larger than 50 MB: message 4, 9)".
                status += QStringLiteral(" (left on the server, larger than %1 MB: message %2)")
                              .arg(m_oPop3->LargestMessage() / (1024 * 1024))
                              .arg(numbers.join(QStringLiteral(", ")));
            }
            setStatus(status);
        }
        cmdCheck->setText(kCheckCaption);
    });
    connect(m_oPop3, &platform::Pop3Client::OnError, this, [this](qint32, const QString& why) {
        // The failure flag makes a later OnClosed skip the list refresh and keep this error in the
        // status bar.
        MailCheckFailed = true;
        setStatus(why);
        cmdCheck->setText(kCheckCaption);
    });

    // 4. The folders of the program folder.
    const QString root = platform::ProgramFolder();
    // The Inbox and Outbox folders are made under the program folder. The results of mkpath are
    // not checked.
    QDir(root).mkpath(kInbox);
    QDir(root).mkpath(QStringLiteral("Outbox"));
    // 5. The store.
    if (g_oStore.SetRootPath(root) != 0)
        platform::MsgBox(QStringLiteral("warning: set root path of MSGSTORE object failed"), platform::OKOnly,
                         QString(), this);
    // Creating the Inbox is tried only when opening it fails, and the warning shows only when both
    // fail.
    if (g_oStore.OpenMailBox(kInbox) != 0 && g_oStore.CreateMailBox(kInbox) != 0)
        platform::MsgBox(QStringLiteral("create mailbox failed"), platform::OKOnly, QString(), this);
    // 6.
    loadMails();
    // 7. No dial-up: no dial buttons.
    if (m_state.UsingDialUp != -1) {
        // The dial buttons show only when UsingDialUp is −1.
        cmdHangUp->hide();
        cmdDialIn->hide();
    }
    // 8.
    TabStrip1->setCurrentIndex(0);
    // This flag is cleared again by done or, when done never ran, by the destructor.
    m_state.ImportPicksOpen = true;
    // 9. Settings and window state.
    const int kind = platform::GetSetting(kApp, kImporter, QStringLiteral("Delete"), QStringLiteral("1")).trimmed().toInt();
    (kind == 0 ? opDelete[0] : opDelete[1])->setChecked(true);
    // A stored "0" chooses removal and any other number leaves messages on the server. A value
    // that toInt cannot parse also reads as 0.
    LeaveOnServer = kind != 0;
    // When a setting is absent, these three boxes show the given default texts.
    lblDun->setText(platform::GetSetting(kApp, kImporter, QStringLiteral("DUN"), QStringLiteral("Empty")));
    txtDunUser->setText(platform::GetSetting(kApp, kImporter, QStringLiteral("DUNUser"), QStringLiteral("member")));
    txtDunPassword->setText(platform::GetSetting(kApp, kImporter, QStringLiteral("DUNPW"), QStringLiteral("Mews!")));
    // InBoxValue is read here and written back unchanged in done.
    InBoxValue = platform::GetSetting(kApp, kImporter, QStringLiteral("InBox"), QStringLiteral("1"));
    const bool usePasswords = platform::GetPrivateProfileString(QStringLiteral("Picksheets"), QStringLiteral("UsePasswords"),
                                                                 QStringLiteral("1"), 255, m_state.IniPath)
                                  .trimmed()
                                  .toInt()
                              != 0;
    // Both copies are set; their mirror connection would keep them equal anyway.
    ckPassword[0]->setChecked(usePasswords);
    ckPassword[1]->setChecked(usePasswords);
    const int minGames = platform::GetPrivateProfileString(QStringLiteral("Picksheets"), QStringLiteral("MinGames2"),
                                                           QStringLiteral("16"), 255, m_state.IniPath)
                             .trimmed()
                             .toInt();
    // The stored index is clamped to 0..16, and the default 16 is " ALL". Only copy 0 is set; the
    // mirror connection updates copy 1.
    cboMinGames[0]->setCurrentIndex(std::clamp(minGames, 0, 16));
    WrongPasswordPrompt = QStringLiteral("The password is not correct! Do you want to import the picks anyway?");
    // High5, OverUnder and the team locations are read once at opening and handed to every import.
    High5Setting = platform::GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("High5"), QString(), 255,
                                                     m_state.IniPath);
    OverUnderSetting = platform::GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("OverUnder"),
                                                         QString(), 255, m_state.IniPath);
    for (const QString& location : m_state.TeamLocations)
        TeamLocationCopy << location;
    // This balances the wait cursor that ShowImportPOP sets before building the window.
    QApplication::restoreOverrideCursor();
}

frmImportPOP::~frmImportPOP()
{
    // When done never ran, the open flag is cleared here instead.
    if (!m_unloaded)
        m_state.ImportPicksOpen = false;
    // Nothing waits for the work handed away: a show under way is dropped,
    // the pictures stop, read marks and a retrieved message still being
    // written go on to their files (the store lists such a message at its
    // next opening), and the message shown is let go away from the window.
    m_link->letGo();
    // A show still being read is told to stop, and picture writes stop after their current file.
    if (m_showCancel)
        *m_showCancel = true;
    stopPictureWrites();
    // The shown message is freed on another thread. A message with no data is skipped.
    releaseAway(std::move(g_oMsg), m_awayHook);
    g_oStore.FlushListIndex();
}

void frmImportPOP::messageStored(qint32 n, quint64 check, quint64 ticket)
{
    // FinishAdd runs for every stored message, even one from a check already ended, so the store's
    // add is always completed.
    const platform::FileResult stored = g_oStore.FinishAdd(ticket);
    // A check cancelled, failed or left meanwhile goes no further.
    if (check != m_check || m_unloaded || cmdCheck->text() == kCheckCaption)
        return;
    // A message leaves the server only once it is whole in the store.
    if (!stored) {
        failCheck(QStringLiteral("Message %1 could not be stored: %2").arg(n).arg(stored.error));
        return;
    }
    if (!LeaveOnServer) {
        // OnDeleted then calls nextMessage for the same number.
        m_oPop3->Delete(n);
        setStatus(QStringLiteral("Deleting %1...").arg(n));
        return;
    }
    nextMessage(n);
}

void frmImportPOP::stopPictureWrites()
{
    // Each write sees its flag between pictures, so a write already under way finishes its current
    // file.
    for (const auto& cancel : m_pictureWrites)
        *cancel = true;
    m_pictureWrites.clear();
}

void frmImportPOP::dropShow()
{
    // Raising m_show makes any pending show's poster predicate fail, so a read still in flight is
    // never applied. The list is enabled again for new clicks.
    ++m_show;
    if (m_showCancel)
        *m_showCancel = true;
    m_showCancel.reset();
    lsvMails->setEnabled(true);
}

QString frmImportPOP::StatusText() const
{
    return StatusBar1->currentMessage();
}

void frmImportPOP::setStatus(const QString& text)
{
    StatusBar1->showMessage(text);
}

void frmImportPOP::fillAccounts()
{
    Combo1->clear();
    for (const EmailAccountRecord& a : m_state.EmailAccounts)
        Combo1->addItem(a.AccountName);
    // Only the list's selection is clamped to 0..2. ActiveEmailAccount itself is left as stored.
    Combo1->setCurrentIndex(std::clamp<int>(m_state.ActiveEmailAccount, 0, 2));
}

void frmImportPOP::hideMessageButtons()
{
    cmdDelete->hide();
    cmdSaveAs->hide();
    cmdAttachment->hide();
}

void frmImportPOP::ConfigureAccounts()
{
    // The settings dialog saves the accounts as it closes. Refilling the list then shows any
    // renamed account.
    RunAccountSettings(this);
    fillAccounts();
}

void frmImportPOP::closeConnection(const QString& status)
{
    setStatus(status);
    m_oPop3->Close();
}

void frmImportPOP::nextMessage(qint32 n)
{
    // For example, with 3 messages, numbers 1 and 2 lead to the next size request and number 3
    // closes the connection.
    if (n < MessageTotal)
        m_oPop3->GetMsgSize(n + 1);
    else
        closeConnection(QStringLiteral("Disconnecting..."));
}

void frmImportPOP::failCheck(const QString& why)
{
    // Raising m_check makes messageStored ignore a storing result still on its way. The failure
    // flag keeps OnClosed from refreshing the list.
    ++m_check;
    m_oPop3->Cancel();
    MailCheckFailed = true;
    setStatus(why);
    cmdCheck->setText(kCheckCaption);
}

void frmImportPOP::CheckForMessages()
{
    // The button's caption doubles as the running flag. A click during a check raises m_check,
    // cancels the client and restores the caption.
    if (cmdCheck->text() != kCheckCaption) {
        ++m_check;
        m_oPop3->Cancel();
        cmdCheck->setText(kCheckCaption);
        setStatus(QStringLiteral("Task has been cancelled"));
        return;
    }
    // The account is read at the clamped active index, so EmailAccounts must hold three records.
    const EmailAccountRecord& account = m_state.EmailAccounts[std::clamp<int>(m_state.ActiveEmailAccount, 0, 2)];
    m_oPop3->Reset();
    // The POP port depends only on the SSL box: 995 with SSL and 110 without. A failed SSL start
    // ends the attempt before any state changes.
    if (account.SSLPOP == 1) {
        m_oPop3->SetServerPort(995);
        if (m_oPop3->InitSSL() != 0) {
            platform::MsgBox(QStringLiteral("Initialize SSL/TLS Plus failed"), platform::OKOnly, QString(), this);
            return;
        }
    } else {
        m_oPop3->SetServerPort(110);
    }
    // The megabyte setting becomes bytes: for example, 50 becomes 52428800.
    m_oPop3->SetLargestMessage(LargestMessageSetting() * 1024 * 1024);
    cmdCheck->setText(QStringLiteral("Cancel"));
    setStatus(QStringLiteral("Connecting server..."));
    // The per-check state is reset before Connect. The trimmed host is kept for the message about
    // an impossible count.
    MailCheckFailed = false;
    RetrieveCount = 0;
    MessageTotal = 0;
    LeftTooLarge.clear();
    m_checkHost = account.POPHost.trimmed();
    ++m_check;
    m_oPop3->Connect(account.POPHost, account.UserLogin, account.UserPassword);
}

void frmImportPOP::loadMails()
{
    // Dropping the show first keeps a read still in flight from landing on rows that are about to
    // be rebuilt.
    dropShow();
    setStatus(QStringLiteral("Loading emails...."));
    const QList<MailListEntry> entries = g_oStore.ListEntries();
    // Failures of earlier read-mark writes are reported once, as warnings.
    reportWriteFailures();
    const int n = int(entries.size());
    // The rows are built first and added in one call, with painting off meanwhile.
    lsvMails->setUpdatesEnabled(false);
    lsvMails->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(n);
    const QLocale system = QLocale::system();
    for (int i = 0; i < n; ++i) {
        const MailListEntry& e = entries[i];
        const QString id = g_oStore.MessageId(i);
        // An entry whose file did not load still gets a row, after a warning naming its file.
        if (!e.loaded)
            platform::MsgBox(QStringLiteral("warning: load email file: ") + g_oStore.MessageFile(id)
                                 + QStringLiteral("failed"),
                             platform::OKOnly, QString(), this);
        const QString subject = e.subject.isEmpty() ? QStringLiteral("no subject") : e.subject;
        const QDateTime date = MailListDate(e.dateText);
        const QString dateText = date.isValid() ? system.toString(date, QLocale::ShortFormat) : QString();
        auto* row = new QTreeWidgetItem(QStringList{e.sender, subject, dateText});
        // The id is stored behind the three-character prefix "key". ShowMessage strips it again
        // with mid(3).
        row->setData(0, Qt::UserRole, QStringLiteral("key") + id);
        const int icon = e.read ? 0 : 1;
        row->setData(0, Qt::UserRole + 1, icon);
        row->setIcon(0, icon == 0 ? m_readIcon : m_unreadIcon);
        rows << row;
    }
    lsvMails->addTopLevelItems(rows);
    lsvMails->setUpdatesEnabled(true);
    setStatus(QStringLiteral("Total %1 email(s).").arg(n));
    hideMessageButtons();
    // With no row selected, the next click on any row shows it.
    SelectedRow = -1;
}

void frmImportPOP::reportWriteFailures()
{
    // Each failure is taken from the store, so the same failure is reported only once.
    for (const QString& failure : g_oStore.TakeWriteFailures())
        platform::MsgBox(QStringLiteral("warning: mark email as read failed: ") + failure, platform::OKOnly, QString(),
                         this);
}

void frmImportPOP::ShowMessage(QTreeWidgetItem* row)
{
    if (!row)
        return;
    const int index = lsvMails->indexOfTopLevelItem(row);
    // A second click on the row already shown does nothing.
    if (index == SelectedRow)
        return;
    // Finished read-mark writes are collected first, so their failures are included in this
    // report.
    g_oStore.CollectFinishedWrites();
    reportWriteFailures();
    dropShow();   // one show at a time
    // The list stays disabled until messageRead or dropShow enables it, which allows only one show
    // at a time.
    lsvMails->setEnabled(false);
    cmdSaveAs->hide();
    cmdAttachment->hide();
    cmdDelete->hide();
    SelectedRow = index;
    SelectedMessageId = row->data(0, Qt::UserRole).toString().mid(3);
    // The message is read, and its text built, away from the window: a large
    // message, or one of many parts, takes a while. The list stays disabled
    // until it shows; a show begun later, a refill or the window's end drops
    // this one.
    const quint64 show = m_show;
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    m_showCancel = cancel;
    // The result is posted only while m_show still equals this show's number.
    auto post = ImportPopLink::Poster(m_link, [show](frmImportPOP& w) { return w.m_show == show; });
    platform::ServerWork::Run(
        [file = g_oStore.MessageFile(SelectedMessageId), folder = platform::ProgramFolder() + QStringLiteral("/temp"),
         cancel, post, hook = m_awayHook] {
            if (hook)
                hook(QStringLiteral("load"));
            if (*cancel)
                return;
            // A message read and then dropped on the window's thread is let
            // go away from it too.
            std::shared_ptr<ShownMessage> shown(new ShownMessage(ReadShownMessage(file, folder)),
                                                [hook](ShownMessage* s) {
                                                    // When the last reference drops on the window's
                                                    // thread, the message is freed on a worker. On any
                                                    // other thread it is freed in place.
                                                    if (onWindowThread())
                                                        releaseAway(std::move(s->message), hook);
                                                    delete s;
                                                });
            // A show cancelled while its message was being read is not posted.
            if (!*cancel)
                post([shown](frmImportPOP& w) { w.messageRead(*shown); });
        },
        [cancel] { *cancel = true; });
}

void frmImportPOP::messageRead(ShownMessage& shown)
{
    m_showCancel.reset();
    // The message shown before is freed away from the window, and only then replaced.
    releaseAway(std::move(g_oMsg), m_awayHook);
    g_oMsg = std::move(shown.message);
    QTreeWidgetItem* row = lsvMails->topLevelItem(SelectedRow);
    // Only a row marked unread (1) is saved as read. Its icon and mark change only when SaveRead
    // reports success.
    if (row && row->data(0, Qt::UserRole + 1).toInt() == 1) {
        // The mark is set and the file written again away from the window.
        if (g_oStore.SaveRead(SelectedMessageId, g_oMsg)) {
            row->setData(0, Qt::UserRole + 1, 0);
            row->setIcon(0, m_readIcon);
        }
    }
    // The Attachment button shows only when the message has attachments. Save As and Delete show
    // for every message.
    if (!g_oMsg.Attachments().isEmpty())
        cmdAttachment->show();
    cmdSaveAs->show();
    cmdDelete->show();
    // The pictures are written away from the window; those of a message
    // shown before are no longer needed.
    stopPictureWrites();
    // Picture writes start only when PlacePictures listed any pictures. Each write gets its own
    // cancel flag, kept in m_pictureWrites.
    if (!shown.pictures.attachments.isEmpty()) {
        auto cancel = std::make_shared<std::atomic<bool>>(false);
        m_pictureWrites.push_back(cancel);
        platform::ServerWork::Run(
            [message = g_oMsg, pictures = shown.pictures, cancel, hook = m_awayHook] {
                if (hook)
                    hook(QStringLiteral("pictures"));
                WritePictures(message, pictures, *cancel);
            },
            [cancel] { *cancel = true; });
    }
    txtPicks[0]->setPlainText(shown.text);
    lsvMails->setEnabled(true);
}

void frmImportPOP::SaveAs()
{
    const QString start = platform::ProgramFolder() + QStringLiteral("/MailFolders/Inbox");
    // The save dialog opens in the program's MailFolders/Inbox folder. Cancelling it saves
    // nothing.
    const QString name = ChooseSaveFile(this, start);
    if (name.isEmpty())
        return;
    // A message shown is read: the copy carries the mark its file gets.
    if (g_oMsg.Header(kReadMark).isEmpty())
        g_oMsg.SetHeader(kReadMark, QStringLiteral("Read"));
    if (!g_oMsg.SaveToFile(name))
        platform::MsgBox(QStringLiteral("warning: save ") + name + QStringLiteral("failed"), platform::OKOnly,
                         QString(), this);
}

void frmImportPOP::Attachment()
{
    frmAttachments dialog(g_oMsg, this);
    RunAttachments(dialog);
}

void frmImportPOP::DeleteMessage()
{
    // When the store cannot delete the message, the list and the shown text stay as they are.
    if (g_oStore.Delete(SelectedMessageId) != 0) {
        platform::MsgBox(QStringLiteral("warning: Delete email failed with id ") + SelectedMessageId,
                         platform::OKOnly, QString(), this);
        return;
    }
    dropShow();
    // The row is taken out of the list and deleted, and the buttons and text are cleared.
    delete lsvMails->takeTopLevelItem(SelectedRow);
    hideMessageButtons();
    SelectedRow = -1;
    txtPicks[0]->clear();
}

void frmImportPOP::DeleteAll()
{
    const QString question = QStringLiteral("This will delete all emails from your Quillbrook Inbox.") + kCrLf + kCrLf
                             + QStringLiteral("It will not delete them from your Hoster's Inbox.") + kCrLf + kCrLf
                             + QStringLiteral("Would you like to continue?");
    // Only a Yes answer deletes. Messages are removed from the local store, not from the server.
    if (platform::MsgBox(question, platform::YesNo | platform::Information, QStringLiteral("Quillbrook Mailbox"), this)
        != platform::Yes)
        return;
    if (g_oStore.DeleteAll() != 0) {
        platform::MsgBox(QStringLiteral("warning: Delete email failed with id ") + SelectedMessageId,
                         platform::OKOnly, QString(), this);
        return;
    }
    dropShow();
    lsvMails->clear();
    hideMessageButtons();
    SelectedRow = -1;
}

void frmImportPOP::Reply()
{
    const QString subject = g_oMsg.Subject();
    const QString address = g_oMsg.SenderAddress().trimmed();
    // An empty sender address means no message is shown, so no composer opens.
    if (address.isEmpty()) {
        platform::MsgBox(QStringLiteral("Please select a message to reply to."), platform::OKOnly | platform::Exclamation,
                         QStringLiteral("No Message Selected"), this);
        return;
    }
    // The open composer is reused: only these three boxes change.
    frmMime* composer = composerWindow();
    composer->textSubject->setText(QStringLiteral("Re: ") + subject);
    composer->textTo->setText(address);
    // The reply's body is the shown text box as it stands now, including any edits made to it.
    composer->textBody->setPlainText(txtPicks[0]->toPlainText());
}

void frmImportPOP::Compose()
{
    composerWindow();
}

frmMime* frmImportPOP::composerWindow()
{
    // A closed composer is on its way out (it deletes itself).
    if (!m_composer || !m_composer->isVisible())
        m_composer = OpenMailComposer(m_state, nullptr);
    m_composer->show();
    m_composer->raise();
    m_composer->activateWindow();
    return m_composer;
}

void frmImportPOP::GetFromClipboard()
{
    // The clipboard's text replaces everything on the Clipboard page.
    txtPicks[1]->setPlainText(QGuiApplication::clipboard()->text());
}

void frmImportPOP::OpenClipboard()
{
    // This system has no clipboard viewer to start.
    platform::MsgBox(QStringLiteral("You Need to Install the Clipboard Application in your") + kCrLf
                         + QStringLiteral("Windows or System Directory in Order to Use the Open Feature."),
                     platform::OKOnly | platform::Critical, QStringLiteral("Program Not Installed"), this);
}

void frmImportPOP::SaveConnectionSettings()
{
    // The dial-up values are saved trimmed. The Delete setting is saved as "0" for removal or "1"
    // for leaving messages.
    platform::SaveSetting(kApp, kImporter, QStringLiteral("DUN"), lblDun->text().trimmed());
    platform::SaveSetting(kApp, kImporter, QStringLiteral("DUNUser"), txtDunUser->text().trimmed());
    platform::SaveSetting(kApp, kImporter, QStringLiteral("DUNPW"), txtDunPassword->text().trimmed());
    platform::SaveSetting(kApp, kImporter, QStringLiteral("Delete"),
                          opDelete[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
}

void frmImportPOP::Hint()
{
    platform::MsgBox(
        QStringLiteral("The Importer will not import any picks for games that have been played ( you have entered scores ).")
            + kCrLf + kCrLf
            + QStringLiteral("This is a feature that prevents Pool Members from switching picks after games have been played (Thurs. or Sat. games).")
            + kCrLf + kCrLf
            + QStringLiteral("If need be, you can zero out the game score(s) (Menu Item EDITS->NFL SCORES), Import the Picks, and then re-enter or re-download the NFL game scores."),
        platform::OKOnly, QString(), this);
}

void frmImportPOP::Help()
{
    platform::ShowHelpContext(platform::HelpTopic::ImportEmailPicks);
}

void frmImportPOP::DialIn()
{
    if (IsDialUpConnected())
        return;
    platform::MsgBox(QStringLiteral("You need to have Dial-Up Networking installed and configured to use this option."),
                     platform::OKOnly | platform::Information, QStringLiteral("RAS Not Installed."), this);
}

void frmImportPOP::HangUp()
{
    // Nothing tells that dial-up networking is installed: nothing to hang up.
}

void frmImportPOP::ImportPicks(int Tdex)
{
    // k chooses the text: 1 reads the Clipboard page and any other value reads the Retrieve page.
    const int k = Tdex == 1 ? 1 : 0;
    EmailImportOptions o;
    // The options always come from copy 0; the mirror connections keep both copies equal.
    o.minGamesIndex = cboMinGames[0]->currentIndex();
    o.validatePassword = ckPassword[0]->isChecked();
    o.wrongPasswordPrompt = WrongPasswordPrompt;
    o.high5Setting = High5Setting;
    o.overUnderSetting = OverUnderSetting;
    o.teamLocations = TeamLocationCopy;
    const EmailImportResult r = ImportEmailPicks(m_state, txtPicks[k]->toPlainText(), o, this);
    if (!r.saveError.isEmpty())
        platform::MsgBox(r.saveError, platform::OKOnly | platform::Critical, QString(), this);
    if (!r.summary.isEmpty())
        txtVerify[k]->setPlainText(r.summary);
    if (!r.resultMessage.isEmpty())
        platform::MsgBox(r.resultMessage, platform::OKOnly | platform::Exclamation, QStringLiteral(" Import"), this);
    // The picks reach the player file at once: other imports re-read it
    // while this window is open. (A failure already shown is not repeated.)
    if (r.stored) {
        // An import that stored picks saves the player file at once. A save error with the same
        // text as the import's saveError is not shown again.
        if (const StoreResult saved = SavePlayers(m_state); !saved && saved.error != r.saveError)
            platform::MsgBox(saved.error, platform::OKOnly | platform::Critical, QString(), this);
    }
}

void frmImportPOP::done(int result)
{
    // m_unloaded makes the saves run only once, and it also stops messageStored from going
    // further.
    if (!m_unloaded) {
        m_unloaded = true;
        // Cancelling the client first keeps a check from going on while the window closes.
        m_oPop3->Cancel();
        // The player file; a failed save is reported and the settings are
        // still written.
        const StoreResult saved = SavePlayers(m_state);
        m_state.ImportPicksOpen = false;
        if (!saved)
            platform::MsgBox(saved.error, platform::OKOnly | platform::Critical, QString(), this);
        // UsePasswords is saved as "1" when either copy is ticked. MinGames2 is saved as the index
        // of copy 0.
        SettingsWrites(m_state.IniPath)
            .write(QStringLiteral("Picksheets"), QStringLiteral("UsePasswords"),
                   ckPassword[0]->isChecked() || ckPassword[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))
            .write(QStringLiteral("Picksheets"), QStringLiteral("MinGames2"), QString::number(cboMinGames[0]->currentIndex()))
            .report();
        platform::SaveSetting(kApp, kImporter, QStringLiteral("InBox"), InBoxValue);
    }
    CentredDialog::done(result);
}

void ShowImportPOP(AppState& state, QWidget* parent)
{
    // The QPointer becomes null when the window is deleted. Because of WA_DeleteOnClose that
    // happens on close, so a later call builds a new window.
    static QPointer<frmImportPOP> open;
    if (open) {
        open->raise();
        open->activateWindow();
        return;
    }
    // The wait cursor stays on while the window is built; the constructor's last step restores it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* w = new frmImportPOP(state, parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    open = w;
    // The window is shown modelessly, and this returns at once.
    w->show();
}
