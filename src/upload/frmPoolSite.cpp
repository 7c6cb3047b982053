/*
 * Runs the Pool Site Manager window. It loads the saved FTP account and the web folder's upload
 * lists, drives an asynchronous FtpClient, and sets the buttons and status line from the client's
 * signals. Each command starts an operation and checks only the start result at once; onDone
 * finishes the operation later, by lastMethod. Connecting, changing directory, deleting and
 * cancelling all end by listing the directory, and the DirItem lines collect in m_listed until
 * kListed fills List1. An upload run sends one file of m_uploadFiles per kUploaded.
 * m_connectPending marks that the next listing completes a connect, and a non-empty
 * m_progressPrefix keeps state texts off the status line during a transfer.
 */
#include "upload/frmPoolSite.h"

#include "core/AppState.h"
#include "core/Backgrounds.h"
#include "core/ConnectImages.h"
#include "core/SystemHelpers.h"
#include "platform/Dialogs.h"
#include "platform/FtpClient.h"
#include "platform/Help.h"
#include "upload/PoolSiteFiles.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {
constexpr auto kHelpTopic = platform::HelpTopic::PoolSiteManager;
// The wait before resending a file the client refused as busy. tmrRetry is single-shot, so each
// busy answer schedules exactly one retry.
constexpr int kRetryMs = 2000;
constexpr int kConnectingFrameMs = 150;
const QString kTitle = QStringLiteral("The Pool Site Manager");
const QString kIdle = QStringLiteral("Idle...");

// The window's background tile: a dark teal weave.
QPixmap siteTile()
{
    // Drawn once into the hidden Picture1, whose pixmap paintEvent then tiles over the whole
    // window.
    QImage img(24, 24, QImage::Format_RGB32);
    img.fill(QColor(0, 64, 72));
    QPainter p(&img);
    p.setPen(QColor(0, 92, 100));
    for (int i = 0; i < 24; i += 6) {
        p.drawLine(i, 0, i, 23);
        p.drawLine(0, i, 23, i);
    }
    p.setPen(QColor(0, 40, 48));
    p.drawLine(0, 23, 23, 0);
    return QPixmap::fromImage(img);
}

// White text so the label shows over the dark tile. A pointSize of 0 keeps the widget's font size,
// and the font is changed only when a size or bold is asked for.
QLabel* whiteLabel(const QString& text, QWidget* parent, int pointSize = 0, bool bold = false)
{
    auto* l = new QLabel(text, parent);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    if (pointSize > 0 || bold) {
        QFont f = l->font();
        if (pointSize > 0)
            f.setPointSize(pointSize);
        f.setBold(bold);
        l->setFont(f);
    }
    return l;
}

// Returns the selected names in list order, not in the order they were clicked, so an upload run
// sends files from top to bottom.
QStringList selectedInOrder(const QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            names.append(list->item(i)->text());
    }
    return names;
}

QString startError(const platform::FtpStart& start)
{
    // Formats as "number - description"; for example, number 12 with description "No host" gives
    // "12 - No host".
    return QStringLiteral("%1 - %2").arg(start.number).arg(start.description);
}

// What the status line adds after a listing that left out names too long
// for any server ("" when none was).
QString leftOutText(int count)
{
    // A count of zero or less adds nothing. A count of 1 says "name", any other count says
    // "names", and both numbers use English digit grouping, such as "1,234".
    if (count <= 0)
        return QString();
    return QStringLiteral(" (%1 %2 longer than %3 characters left out)")
        .arg(QLocale(QLocale::English).toString(count), count == 1 ? QStringLiteral("name") : QStringLiteral("names"),
             QLocale(QLocale::English).toString(platform::FtpClient::kLongestName));
}

// The host as the client's error texts may name it: as typed, and without
// its port ("ftp.pool.test:2121", "ftp.pool.test").
QStringList hostNames(const QString& host)
{
    QStringList names{host};
    // The bare host is added only when BareHost changed the text, so a host typed without a port
    // appears once.
    if (const QString bare = platform::FtpClient::BareHost(host); bare != host)
        names << bare;
    return names;
}
} // namespace

frmPoolSite::frmPoolSite(AppState& s, QWidget* parent, platform::FtpClient* client)
    : CentredDialog(parent), m_s(s), m_client(client)
{
    setObjectName(QStringLiteral("frmPoolSite"));
    setWindowTitle(kTitle);
    // With no client given, the window makes and owns its own. A given client with no parent is
    // adopted, so it is deleted with the window; one that already has a parent keeps that owner.
    if (!m_client)
        m_client = new platform::FtpClient(this);
    else if (!m_client->parent())
        m_client->setParent(this);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(siteTile());
    Picture1->hide();

    auto* lblThe = whiteLabel(QStringLiteral("The"), this, 12, true);
    lblThe->setObjectName(QStringLiteral("Label1(0)"));
    auto* lblPoolSite = whiteLabel(QStringLiteral("Pool Site"), this, 18, true);
    lblPoolSite->setObjectName(QStringLiteral("Label1(1)"));
    auto* lblManager = whiteLabel(QStringLiteral("Manager"), this, 12, true);
    lblManager->setObjectName(QStringLiteral("Label1(2)"));
    picConnect = new QLabel(this);
    picConnect->setObjectName(QStringLiteral("picConnect"));

    txtHost = new QLineEdit(this);
    txtHost->setObjectName(QStringLiteral("txtHost"));
    // Room for a whole host name such as "ftp.members.yourpoolsite.com".
    txtHost->setMinimumWidth(txtHost->fontMetrics().horizontalAdvance(QString(32, QLatin1Char('n'))));
    txtLogonName = new QLineEdit(this);
    txtLogonName->setObjectName(QStringLiteral("txtLogonName"));
    txtLogonPassword = new QLineEdit(this);
    txtLogonPassword->setObjectName(QStringLiteral("txtLogonPassword"));
    txtLogonPassword->setEchoMode(QLineEdit::Password);

    auto* fraConnectType = new QGroupBox(QStringLiteral("Connect Type"), this);
    fraConnectType->setObjectName(QStringLiteral("fraConnectType"));
    optPassive = new QRadioButton(QStringLiteral("Passive"), fraConnectType);
    optPassive->setObjectName(QStringLiteral("optDisablePASV(0)"));
    optActive = new QRadioButton(QStringLiteral("Active"), fraConnectType);
    optActive->setObjectName(QStringLiteral("optDisablePASV(1)"));
    // White captions on the group box and both buttons so they show over the dark tile that
    // paintEvent draws.
    for (QWidget* onTile : std::initializer_list<QWidget*>{fraConnectType, optPassive, optActive}) {
        QPalette pal = onTile->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        onTile->setPalette(pal);
    }
    auto* typeLayout = new QHBoxLayout(fraConnectType);
    typeLayout->addWidget(optPassive);
    typeLayout->addWidget(optActive);

    auto button = [this](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // With autoDefault off, Enter does not press a button. Enter in txtDirectory changes
        // directory through its own returnPressed connection.
        b->setAutoDefault(false);
        return b;
    };
    cmdConnect = button(QStringLiteral("Connect"), "cmdConnect");
    cmdDisconnect = button(QStringLiteral("Disconnect"), "cmdDisconnect");
    cmdHangUp = button(QStringLiteral("Hang &Up"), "cmdHangUp");
    cmdSave = button(QStringLiteral("&Save Settings"), "cmdSave");
    cmdExit = button(QStringLiteral("&Exit"), "cmdExit");
    cmdHelp = button(QStringLiteral("&Help"), "cmdHelp");

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(QFont(QStringLiteral("Courier New")));
    List1->setContextMenuPolicy(Qt::CustomContextMenu);
    txtDirectory = new QLineEdit(this);
    txtDirectory->setObjectName(QStringLiteral("txtDirectory"));
    cmdChangeDir = button(QStringLiteral("ChangeDir"), "cmdChangeDir");

    lstHTM = new QListWidget(this);
    lstHTM->setObjectName(QStringLiteral("lstHTM"));
    // MultiSelection lets each click toggle one file, so several files can be picked for one
    // upload run without modifier keys.
    lstHTM->setSelectionMode(QAbstractItemView::MultiSelection);
    lstGraphic = new QListWidget(this);
    lstGraphic->setObjectName(QStringLiteral("lstGraphic"));
    lstGraphic->setSelectionMode(QAbstractItemView::MultiSelection);
    cmdSelectAllHTM = button(QStringLiteral("Select &All"), "cmdSelectAllHTM");
    cmdSelectAllGraphic = button(QStringLiteral("Select &All"), "cmdSelectAllGraphic");
    cmdUploadAscii = button(QStringLiteral("Upload &Ascii Files"), "cmdUploadAscii");
    cmdUploadBinary = button(QStringLiteral("Upload &Binary Files"), "cmdUploadBinary");
    cmdStop = button(QStringLiteral("&Stop Transfer"), "cmdStop");

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setFrameShape(QFrame::Panel);
    lblStatus->setFrameShadow(QFrame::Sunken);
    lblStatus->setAutoFillBackground(true);
    // Its text never widens the window.
    lblStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    txtDebug = new QPlainTextEdit(this);
    txtDebug->setObjectName(QStringLiteral("txtDebug"));
    txtDebug->setReadOnly(true);

    mnuServer = new QMenu(this);
    mnuServer->setObjectName(QStringLiteral("mnuServer"));
    auto menuItem = [this](const QString& caption, const char* name) {
        QAction* a = mnuServer->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    QAction* mnuDelete = menuItem(QStringLiteral("&Delete File From Server"), "mnuDelete");
    mnuServer->addSeparator();
    QAction* mnuDownload = menuItem(QStringLiteral("Download &File"), "mnuDownload");
    mnuServer->addSeparator();
    QAction* mnuChangeDir = menuItem(QStringLiteral("&Change Directory"), "mnuChangeDir");
    mnuServer->addSeparator();
    QAction* mnuGoUp = menuItem(QStringLiteral("&Go Up One Directory"), "mnuGoUp");

    tmrRetry = new QTimer(this);
    tmrRetry->setObjectName(QStringLiteral("tmrRetry"));
    tmrRetry->setSingleShot(true);
    tmrRetry->setInterval(kRetryMs);
    // The connecting picture's timer: nothing starts it.
    tmrConnecting = new QTimer(this);
    tmrConnecting->setObjectName(QStringLiteral("tmrConnecting"));
    tmrConnecting->setInterval(kConnectingFrameMs);

    // Layout: heading and account on top, the server on the left, the local
    // files on the right, the status line and the debug box below.
    auto* heading = new QVBoxLayout;
    heading->addWidget(lblThe);
    heading->addWidget(lblPoolSite);
    heading->addWidget(lblManager);
    auto* account = new QGridLayout;
    account->addWidget(whiteLabel(QStringLiteral("Host:"), this), 0, 0);
    account->addWidget(txtHost, 0, 1);
    account->addWidget(whiteLabel(QStringLiteral("LogonName:"), this), 1, 0);
    account->addWidget(txtLogonName, 1, 1);
    account->addWidget(whiteLabel(QStringLiteral("Password:"), this), 2, 0);
    account->addWidget(txtLogonPassword, 2, 1);
    auto* commands = new QGridLayout;
    commands->addWidget(cmdConnect, 0, 0);
    commands->addWidget(cmdDisconnect, 0, 1);
    commands->addWidget(cmdHangUp, 1, 0);
    commands->addWidget(cmdSave, 1, 1);
    commands->addWidget(cmdHelp, 2, 0);
    commands->addWidget(cmdExit, 2, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(heading);
    top->addWidget(picConnect);
    top->addLayout(account, 1);
    top->addWidget(fraConnectType);
    top->addLayout(commands);

    auto* server = new QVBoxLayout;
    server->addWidget(whiteLabel(QStringLiteral("Files / Directories On Server"), this, 0, true));
    server->addWidget(List1, 1);
    auto* dirRow = new QHBoxLayout;
    dirRow->addWidget(whiteLabel(QStringLiteral("Directory:"), this));
    dirRow->addWidget(txtDirectory, 1);
    dirRow->addWidget(cmdChangeDir);
    server->addLayout(dirRow);

    auto* local = new QGridLayout;
    local->addWidget(lstHTM, 0, 0);
    local->addWidget(lstGraphic, 0, 1);
    local->addWidget(cmdSelectAllHTM, 1, 0);
    local->addWidget(cmdSelectAllGraphic, 1, 1);
    local->addWidget(cmdUploadAscii, 2, 0);
    local->addWidget(cmdUploadBinary, 2, 1);
    local->addWidget(cmdStop, 3, 0, 1, 2);

    auto* middle = new QHBoxLayout;
    middle->addLayout(server, 1);
    middle->addLayout(local, 1);

    auto* root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addLayout(middle, 1);
    root->addWidget(lblStatus);
    root->addWidget(txtDebug);
    resize(760, 560);
    root->activate();   // the status line has its width before the window shows

    connect(cmdConnect, &QPushButton::clicked, this, &frmPoolSite::cmdConnect_Click);
    connect(cmdDisconnect, &QPushButton::clicked, this, &frmPoolSite::cmdDisconnect_Click);
    connect(cmdHangUp, &QPushButton::clicked, this, [] {});   // dial-up is not used
    connect(cmdSave, &QPushButton::clicked, this, &frmPoolSite::cmdSave_Click);
    // Exit goes through close(), so closeEvent stops both timers and aborts any transfer before
    // the window closes.
    connect(cmdExit, &QPushButton::clicked, this, &frmPoolSite::close);
    connect(cmdHelp, &QPushButton::clicked, this, [] { platform::ShowHelpContext(kHelpTopic); });
    connect(cmdChangeDir, &QPushButton::clicked, this, &frmPoolSite::cmdChangeDir_Click);
    connect(txtDirectory, &QLineEdit::returnPressed, this, &frmPoolSite::cmdChangeDir_Click);
    connect(cmdUploadAscii, &QPushButton::clicked, this, &frmPoolSite::cmdUploadAscii_Click);
    connect(cmdUploadBinary, &QPushButton::clicked, this, &frmPoolSite::cmdUploadBinary_Click);
    connect(cmdStop, &QPushButton::clicked, this, &frmPoolSite::cmdStop_Click);
    connect(cmdSelectAllHTM, &QPushButton::clicked, this,
            [this] { selectAll(lstHTM, cmdSelectAllHTM, m_selectAllHTM); });
    connect(cmdSelectAllGraphic, &QPushButton::clicked, this,
            [this] { selectAll(lstGraphic, cmdSelectAllGraphic, m_selectAllGraphic); });
    connect(List1, &QListWidget::itemClicked, this, &frmPoolSite::List1_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmPoolSite::List1_DblClick);
    connect(List1, &QListWidget::customContextMenuRequested, this, &frmPoolSite::List1_MenuRequested);
    connect(mnuDelete, &QAction::triggered, this, &frmPoolSite::mnuDelete_Click);
    connect(mnuDownload, &QAction::triggered, this, &frmPoolSite::mnuDownload_Click);
    connect(mnuChangeDir, &QAction::triggered, this, &frmPoolSite::mnuChangeDir_Click);
    connect(mnuGoUp, &QAction::triggered, this, &frmPoolSite::mnuGoUp_Click);
    // Only the button being switched on acts. The other one's toggled(false) is ignored, so each
    // choice sets the client once.
    connect(optPassive, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_client->setPassiveDisabled(false);
    });
    connect(optActive, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_client->setPassiveDisabled(true);
    });
    connect(tmrRetry, &QTimer::timeout, this, [this] {
        // Stopped explicitly before resending, because sendNextFile starts the timer again if the
        // client is still busy.
        tmrRetry->stop();
        sendNextFile();
    });
    connect(tmrConnecting, &QTimer::timeout, this, [this] {
        static int frame = kConnectFirstFrame;
        picConnect->setPixmap(ImgConnect(frame));
        frame = frame >= kConnectLastFrame ? kConnectFirstFrame : frame + 1;
    });

    connect(m_client, &platform::FtpClient::Done, this, &frmPoolSite::onDone);
    connect(m_client, &platform::FtpClient::DirItem, this, &frmPoolSite::onDirItem);
    connect(m_client, &platform::FtpClient::Progress, this, &frmPoolSite::onProgress);
    connect(m_client, &platform::FtpClient::StateChanged, this, &frmPoolSite::onStateChanged);
    connect(m_client, &platform::FtpClient::Debug, this, &frmPoolSite::onDebug);

    // Runs last, once every control and connection exists, so checking an option button in
    // Form_Load already reaches the client through the toggled handlers.
    Form_Load();
}

frmPoolSite::~frmPoolSite() = default;

void frmPoolSite::Form_Load()
{
    m_selectAllHTM = false;
    m_selectAllGraphic = false;
    picConnect->setPixmap(ImgConnect(kConnectSiteIdle));
    // Hang Up shows only when the app is set to dial up and a dial-up link is live; its click does
    // nothing.
    cmdHangUp->setVisible(m_s.UsingDialUp != 0 && IsDialUpConnected());
    m_connectPending = false;
    const FtpAccount account = LoadFtpAccount();
    txtHost->setText(account.host);
    txtLogonName->setText(account.userName);
    txtLogonPassword->setText(account.password);
    (account.active ? optActive : optPassive)->setChecked(true);
    // Also set directly, so the client's mode does not depend on the option buttons' toggled
    // handlers having fired.
    m_client->setPassiveDisabled(account.active);
    // sendNextFile and download join this folder to bare names by plain concatenation, so the path
    // must end with a separator for those files to fall inside it.
    m_webFolder = m_s.WebPagesPath;
    const LocalUploadLists lists = ListLocalUploadFiles(m_webFolder);
    // The lists are filled only here, so a page written while the window is open appears only
    // after the window is opened again.
    lstHTM->addItems(lists.text);
    lstGraphic->addItems(lists.binary);
    lblStatus->setText(kIdle);
    cmdDisconnect->setEnabled(false);
    cmdChangeDir->setEnabled(false);
    cmdStop->setEnabled(false);
    cmdUploadAscii->setEnabled(false);
    cmdUploadBinary->setEnabled(false);
    cmdConnect->setEnabled(true);
    // Undoes the wait cursor that ShowPoolSiteManager sets before building the window.
    QApplication::restoreOverrideCursor();
}

void frmPoolSite::paintEvent(QPaintEvent* e)
{
    CentredDialog::paintEvent(e);
    QPainter painter(this);
    // Tiles the pixmap over the window's current size after the base paint, so a resized window is
    // covered completely.
    TilePicture(painter, Picture1->pixmap().toImage(), size());
}

void frmPoolSite::closeEvent(QCloseEvent* e)
{
    // Stopping tmrRetry first keeps a pending retry from starting another upload as the window
    // closes; abortTransfer then ends any transfer in progress.
    tmrRetry->stop();
    tmrConnecting->stop();
    m_client->abortTransfer();
    CentredDialog::closeEvent(e);
}

void frmPoolSite::setTitle(const QString& title) { setWindowTitle(title); }

// Shortens each listed name in turn, only while the whole text is still wider than the label. The
// room left after removing every copy of the name is shared among its copies, with a floor of
// twelve average character widths, and each copy is elided in the middle to that width. For
// example, room 400, rest 250 and one copy give 150. If rest were 390, the floor would win, and
// the text can still overflow.
QString frmPoolSite::fitStatus(QString text, const QStringList& names) const
{
    const QFontMetrics fm = lblStatus->fontMetrics();
    const int room = lblStatus->contentsRect().width();
    for (const QString& name : names) {
        // An empty name is skipped, because counting it would match between every pair of
        // characters.
        const int count = name.isEmpty() ? 0 : int(text.count(name));
        if (count == 0 || fm.horizontalAdvance(text) <= room)
            continue;
        const int rest = fm.horizontalAdvance(QString(text).remove(name));
        const int each = qMax(fm.averageCharWidth() * 12, (room - rest) / count);
        text.replace(name, fm.elidedText(name, Qt::ElideMiddle, each));
    }
    return text;
}

// Disconnected: only "Connect" and the two options act.
void frmPoolSite::showDisconnected()
{
    cmdDisconnect->setEnabled(false);
    cmdStop->setEnabled(false);
    cmdChangeDir->setEnabled(false);
    cmdUploadAscii->setEnabled(false);
    cmdUploadBinary->setEnabled(false);
    lblStatus->setText(kIdle);
    cmdConnect->setEnabled(true);
    optPassive->setEnabled(true);
    optActive->setEnabled(true);
}

// Connected and idle: everything acting on the server except "Connect".
void frmPoolSite::showConnectedIdle()
{
    cmdConnect->setEnabled(false);
    cmdDisconnect->setEnabled(true);
    cmdChangeDir->setEnabled(true);
    cmdUploadAscii->setEnabled(true);
    cmdUploadBinary->setEnabled(true);
}

void frmPoolSite::cmdConnect_Click()
{
    // With dial-up in use and no live link, the click does nothing and shows no message.
    if (m_s.UsingDialUp != 0 && !IsDialUpConnected())
        return;
    cmdDisconnect->setEnabled(true);
    const QString host = txtHost->text().trimmed();
    const QString user = txtLogonName->text().trimmed();
    // The fields are trimmed, so a password with leading or trailing spaces is sent without them,
    // just as cmdSave_Click stores it.
    const QString password = txtLogonPassword->text().trimmed();
    if (host.isEmpty() || user.isEmpty() || password.isEmpty()) {
        platform::MsgBox(QStringLiteral("Please fill in all of the boxes."), platform::OKOnly, QString(), this);
        return;
    }
    m_connectPending = true;
    m_client->setHost(host);
    m_client->setUserName(user);
    m_client->setPassword(password);
    // An empty directory, so each new connection lists the server's starting directory and not the
    // one last changed to.
    m_client->setCurrentDirectory(QString());
    txtDebug->clear();
    cmdConnect->setEnabled(false);
    optPassive->setEnabled(false);
    optActive->setEnabled(false);
    lblStatus->setText(QStringLiteral("Connecting..."));
    FirstFtpConnect = false;
    // Only starts the connection. Success comes later as kConnected in onDone, which lists the
    // directory; a failure to start is handled here and returns the window to the disconnected
    // state.
    const platform::FtpStart start = m_client->connectToServer();
    if (!start.ok()) {
        m_connectPending = false;
        platform::MsgBox(start.description, platform::Exclamation, QStringLiteral("Unable to Connect"), this);
        showDisconnected();
    }
}

void frmPoolSite::cmdDisconnect_Click()
{
    lblStatus->setText(QStringLiteral("Disconnecting..."));
    // A failure to start only shows a message here; the controls change when onDone reports
    // kDisconnected.
    const platform::FtpStart start = m_client->disconnectFromServer();
    if (!start.ok())
        platform::MsgBox(start.description, platform::Exclamation, QStringLiteral("Error Processing Request"), this);
}

void frmPoolSite::cmdSave_Click()
{
    // Saves what the boxes show, trimmed, whether or not a connection is open.
    FtpAccount a;
    a.host = txtHost->text().trimmed();
    a.userName = txtLogonName->text().trimmed();
    a.password = txtLogonPassword->text().trimmed();
    a.active = optActive->isChecked();
    SaveFtpAccount(a);
}

// The server commands stay disabled while the listing runs; the kListed case in onDone turns them
// back on.
void frmPoolSite::listDirectory()
{
    // Cleared before the listing starts, so only this listing's DirItem lines reach List1 when
    // kListed arrives.
    m_listed.clear();
    cmdConnect->setEnabled(false);
    cmdDisconnect->setEnabled(false);
    cmdStop->setEnabled(false);
    cmdChangeDir->setEnabled(false);
    lblStatus->setText(QStringLiteral("Retrieving Filenames..."));
    const platform::FtpStart start = m_client->listDirectory();
    // kNotAnError does not count as a failure here: no message is shown and the window keeps its
    // state.
    if (!start.ok() && start.number != platform::FtpClient::kNotAnError) {
        platform::MsgBox(start.description, platform::Exclamation, QStringLiteral("Pool Site Manager"), this);
        showDisconnected();
    }
}

void frmPoolSite::onDone(int lastMethod, int errorCode, const QString& errorString)
{
    using C = platform::FtpClient;
    // An errorCode of 0 or kNotAnError goes on to normal handling by lastMethod; any other code
    // ends the operation here.
    if (errorCode != 0 && errorCode != C::kNotAnError) {
        // A failed connect restores Connect and the two options. Any other failure assumes the
        // connection is still open and returns to the connected, idle controls.
        if (lastMethod == C::kConnected) {
            m_connectPending = false;
            cmdConnect->setEnabled(true);
            optPassive->setEnabled(true);
            optActive->setEnabled(true);
        } else {
            showConnectedIdle();
        }
        // A failed transfer ends it: the window is idle again. A listing
        // that failed leaves the server list as it was.
        cmdStop->setEnabled(false);
        m_progressPrefix.clear();
        m_listed.clear();
        setTitle(kTitle);
        // The file name, server path and host are the parts likely to be long, so fitStatus elides
        // those and leaves the error number and wording whole.
        lblStatus->setText(fitStatus(QStringLiteral("Async Error (%1) %2").arg(errorCode).arg(errorString),
                                     QStringList{m_client->sourceFile(), m_client->serverPath()} +
                                         hostNames(m_client->host())));
        return;
    }
    // A disconnect clears the server list and the debug box. The switch has no case for it, so
    // only the title reset below also applies.
    if (lastMethod == C::kDisconnected) {
        showDisconnected();
        List1->clear();
        txtDebug->clear();
        m_connectPending = false;
    }
    setTitle(kTitle);
    switch (lastMethod) {
    // A stopped transfer relists the directory. The status is set after listDirectory, so the
    // cancel text replaces "Retrieving Filenames..." until the listing finishes.
    case C::kCancelled:
        m_progressPrefix.clear();
        listDirectory();
        lblStatus->setText(QStringLiteral("File transfer cancelled."));
        break;
    case C::kDeleted:
        // A delete reported while a connect is still pending does not start a second listing.
        if (!m_connectPending) {
            List1->clear();
            listDirectory();
        }
        break;
    case C::kConnected:
        listDirectory();
        cmdConnect->setEnabled(false);
        break;
    case C::kDirChanged:
        listDirectory();
        break;
    case C::kDownloaded:
        m_progressPrefix.clear();
        cmdStop->setEnabled(false);
        lblStatus->setText(QStringLiteral("File received successfully!"));
        cmdDisconnect->setEnabled(true);
        cmdChangeDir->setEnabled(true);
        cmdUploadAscii->setEnabled(true);
        cmdUploadBinary->setEnabled(true);
        break;
    case C::kListed: {
        List1->clear();
        // std::exchange hands over the collected lines and leaves m_listed empty for the next
        // listing.
        List1->addItems(std::exchange(m_listed, {}));
        // Names longer than any server holds are not in the list: the
        // status line says how many.
        const QString leftOut = leftOutText(m_client->namesLeftOut());
        // The first listing after a connect reports "Connected!" and ends the pending connect.
        if (m_connectPending) {
            lblStatus->setText(QStringLiteral("Connected!") + leftOut);
            m_connectPending = false;
        } else if (m_client->currentDirectory() != QLatin1String("../")) {
            lblStatus->setText(fitStatus(QStringLiteral("The current directory is ") + m_client->currentDirectory() +
                                             leftOut,
                                         {m_client->currentDirectory()}));
            txtDirectory->setText(m_client->currentDirectory());
        } else {
            txtDirectory->clear();
            lblStatus->setText(QStringLiteral("Done!") + leftOut);
        }
        cmdDisconnect->setEnabled(true);
        cmdChangeDir->setEnabled(true);
        cmdUploadAscii->setEnabled(true);
        cmdUploadBinary->setEnabled(true);
        break;
    }
    case C::kUploaded:
        // Each finished upload sends the next file; the run ends inside sendNextFile when no file
        // is left.
        sendNextFile();
        break;
    default:
        break;
    }
}

void frmPoolSite::onDirItem(const QString& item)
{
    QString text = item;
    // Strips any run of trailing CR and LF characters; for example, "pools.htm\r\n" becomes
    // "pools.htm".
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    m_listed.append(text);
}

void frmPoolSite::onProgress(qint64 bytes)
{
    lblStatus->setText(m_progressPrefix + QString::number(bytes));
    // The title shows the bare byte count during a transfer; onDone and the end of a run put
    // kTitle back.
    setTitle(QString::number(bytes));
}

void frmPoolSite::onStateChanged(int, int)
{
    // During a transfer the progress text owns the status line, so state changes are not shown.
    if (m_progressPrefix.isEmpty())
        lblStatus->setText(m_client->stateText());
}

void frmPoolSite::onDebug(const QString& message) { txtDebug->appendPlainText(message); }

void frmPoolSite::startUpload(QListWidget* list, int transferType)
{
    // The type is set once for the whole run: 0 for the text list and 1 for the binary list.
    m_client->setTransferType(transferType);
    // The selection is copied here, so changing it during the run does not change what is sent.
    m_uploadFiles = selectedInOrder(list);
    m_uploadPosition = 0;
    cmdUploadAscii->setEnabled(false);
    cmdUploadBinary->setEnabled(false);
    cmdDisconnect->setEnabled(false);
    cmdChangeDir->setEnabled(false);
    cmdStop->setEnabled(true);
    sendNextFile();
}

void frmPoolSite::cmdUploadAscii_Click()
{
    if (lstHTM->selectedItems().isEmpty()) {
        if (lstHTM->count() == 0)
            platform::MsgBox(QStringLiteral("There are no files to upload."), platform::Exclamation,
                             QStringLiteral("No Files Found"), this);
        else
            platform::MsgBox(QStringLiteral("You need to select the files you want to upload."),
                             platform::Exclamation, QStringLiteral("No Files Selected"), this);
        return;
    }
    startUpload(lstHTM, 0);
}

void frmPoolSite::cmdUploadBinary_Click()
{
    if (lstGraphic->selectedItems().isEmpty()) {
        platform::MsgBox(QStringLiteral("You need to select the files you want to upload."),
                         platform::Exclamation, QStringLiteral("No Files Selected"), this);
        return;
    }
    startUpload(lstGraphic, 1);
}

void frmPoolSite::sendNextFile()
{
    // Past the last file: relist the server so the uploaded names show, then turn the commands
    // back on. An empty selection never gets here, because both upload buttons check for one
    // first.
    if (m_uploadPosition >= m_uploadFiles.size()) {
        setTitle(kTitle);
        tmrRetry->stop();
        m_progressPrefix.clear();
        listDirectory();
        endUploadRun();
        return;
    }
    const QString name = m_uploadFiles.at(m_uploadPosition);
    // The local path is the folder plus the name; on the server the bare name goes into the
    // current directory.
    m_client->setSourceFile(m_webFolder + name);
    m_client->setTargetFile(name);
    m_progressPrefix = QStringLiteral("Sending ") + name + QStringLiteral(": Bytes Transferred: ");
    // Moved on before the call, so the kUploaded that follows sends the next file.
    ++m_uploadPosition;
    const platform::FtpStart start = m_client->upload();
    if (start.ok())
        return;
    // Busy is not a failure. The position steps back and tmrRetry resends the same file after
    // kRetryMs, for as long as the client stays busy.
    if (start.number == platform::FtpClient::kBusy) {
        --m_uploadPosition;
        tmrRetry->start();
        return;
    }
    // The run cannot go on: say why and return to the connected, idle state.
    m_progressPrefix.clear();
    setTitle(kTitle);
    endUploadRun();
    lblStatus->setText(startError(start));
}

void frmPoolSite::endUploadRun()
{
    cmdUploadAscii->setEnabled(true);
    cmdUploadBinary->setEnabled(true);
    cmdDisconnect->setEnabled(true);
    cmdChangeDir->setEnabled(true);
    cmdStop->setEnabled(false);
}

void frmPoolSite::cmdStop_Click()
{
    cmdStop->setEnabled(false);
    m_client->abortTransfer();
}

// Flips between selecting all and clearing: the first press selects every item and relabels the
// button, and the next press clears them. An empty list leaves both the flag and the caption
// unchanged.
void frmPoolSite::selectAll(QListWidget* list, QPushButton* button, bool& toggle)
{
    if (list->count() == 0)
        return;
    if (!toggle) {
        list->selectAll();
        // Clears the current item without changing the selection, so after selecting all no single
        // item shows as current.
        list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        button->setText(QStringLiteral("De-Select All"));
    } else {
        list->clearSelection();
        button->setText(QStringLiteral("Select All"));
    }
    toggle = !toggle;
}

void frmPoolSite::List1_Click(QListWidgetItem* item)
{
    if (!item)
        return;
    // A name with a dot is taken as a file and clears the directory box. Any other name is taken
    // as a directory and fills the box for ChangeDir.
    if (item->text().contains(QLatin1Char('.')))
        txtDirectory->clear();
    else
        txtDirectory->setText(item->text());
}

void frmPoolSite::cmdChangeDir_Click()
{
    // The trimmed text becomes the client's current directory before changeDirectory starts;
    // kDirChanged in onDone then lists it.
    m_client->setCurrentDirectory(txtDirectory->text().trimmed());
    cmdConnect->setEnabled(false);
    cmdDisconnect->setEnabled(false);
    cmdStop->setEnabled(false);
    cmdChangeDir->setEnabled(false);
    lblStatus->setText(QStringLiteral("Changing Directory..."));
    const platform::FtpStart start = m_client->changeDirectory();
    // A refused start turns Disconnect and ChangeDir back on but leaves Connect and Stop off, as
    // in the connected, idle state.
    if (!start.ok()) {
        cmdConnect->setEnabled(false);
        cmdDisconnect->setEnabled(true);
        cmdChangeDir->setEnabled(true);
        QApplication::beep();
        lblStatus->setText(startError(start));
    }
}

void frmPoolSite::List1_DblClick(QListWidgetItem* item)
{
    if (!item)
        return;
    // The same dot rule as List1_Click: a name without a dot is entered as a directory, and any
    // other name is downloaded.
    if (!item->text().contains(QLatin1Char('.'))) {
        txtDirectory->setText(item->text());
        // Goes through the same path as the ChangeDir button, so the button's disabling and its
        // start check both apply.
        cmdChangeDir_Click();
        return;
    }
    download(item->text());
}

// Downloads a server file into the web folder. A name from the server is used
// only when it is a bare file name; the local page changes only when the
// whole file has arrived.
void frmPoolSite::download(const QString& name)
{
    // A refused name never reaches the client. The message shows the name with its whitespace
    // collapsed, so line breaks in a server name stay on one status line.
    if (!platform::FtpClient::IsSafeName(name)) {
        QApplication::beep();
        const QString shown = name.simplified();
        lblStatus->setText(fitStatus(QStringLiteral("%1 - The name \"%2\" cannot be used as a file name.")
                                         .arg(platform::FtpClient::kRefusedName)
                                         .arg(shown),
                                     {shown}));
        // Turns back on the commands that mnuDownload_Click disabled before calling here.
        showConnectedIdle();
        return;
    }
    cmdStop->setEnabled(true);
    m_progressPrefix = QStringLiteral("Bytes Transferred: ");
    // A picture (or any kind the upload sends in binary) comes byte for
    // byte; only the text kinds in ASCII.
    m_client->setTransferType(DownloadTransferType(name));
    m_client->setSourceFile(name);
    m_client->setTargetFile(m_webFolder + name);
    const platform::FtpStart start = m_client->download();
    if (!start.ok()) {
        m_progressPrefix.clear();
        cmdStop->setEnabled(false);
        showConnectedIdle();
        lblStatus->setText(startError(start));
    }
}

void frmPoolSite::List1_MenuRequested(const QPoint& at)
{
    // With no current item there is nothing for the menu's actions to work on, so no menu is
    // shown.
    if (!List1->currentItem())
        return;
    mnuServer->popup(List1->viewport()->mapToGlobal(at));
}

void frmPoolSite::mnuDelete_Click()
{
    if (!List1->currentItem())
        return;
    // Trimmed here, unlike download, which uses the item text as listed. The result comes back as
    // kDeleted in onDone, which clears and relists the server.
    const QString name = List1->currentItem()->text().trimmed();
    m_client->setTargetFile(name);
    const platform::FtpStart start = m_client->deleteFile();
    if (!start.ok()) {
        QApplication::beep();
        lblStatus->setText(startError(start));
    }
}

void frmPoolSite::mnuDownload_Click()
{
    if (!List1->currentItem())
        return;
    // The other commands stay off for the whole download. onDone turns them back on at kDownloaded
    // or on an error, and download() does so on a refused start.
    cmdUploadAscii->setEnabled(false);
    cmdUploadBinary->setEnabled(false);
    cmdDisconnect->setEnabled(false);
    cmdChangeDir->setEnabled(false);
    download(List1->currentItem()->text());
}

void frmPoolSite::mnuChangeDir_Click()
{
    if (!List1->currentItem())
        return;
    txtDirectory->setText(List1->currentItem()->text());
    cmdChangeDir_Click();
}

void frmPoolSite::mnuGoUp_Click()
{
    // Going up is a directory change to "../", which the listing branch of onDone recognises and
    // clears from the directory box.
    txtDirectory->setText(QStringLiteral("../"));
    cmdChangeDir_Click();
}

void ShowPoolSiteManager(AppState& s, QWidget* parent)
{
    // One window at a time: a second request brings the open one forward. The QPointer becomes
    // null when the window deletes itself on close, so the next request builds a new one.
    static QPointer<frmPoolSite> open;
    if (open) {
        open->raise();
        open->activateWindow();
        return;
    }
    // The wait cursor covers construction; Form_Load restores it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* w = new frmPoolSite(s, parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    open = w;
    w->show();
}
