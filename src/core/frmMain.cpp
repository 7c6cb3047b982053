/*
 * Runs the main window: a background area painted with the chosen background and carrying the
 * title labels, a menu bar of actions each keyed by its object name, and an icon animated while
 * the window is minimised. Every command goes through RunCommand. It refuses the command while the
 * import window or a conflicting editor is open, or while the pool it needs is empty; otherwise it
 * handles this window's own commands and opens a registered window for the rest. Load places the
 * window and reports start-up problems. closeEvent runs unload, which saves the geometry and
 * closes every other loaded window; any refusal keeps the program running.
 */
#include "core/frmMain.h"

#include "core/HostAddresses.h"

#include "core/AppState.h"
#include "core/Backgrounds.h"
#include "core/LoadedWindows.h"
#include "core/PageHelpers.h"
#include "core/SeasonStore.h"
#include "core/SettingsWrites.h"
#include "core/Startup.h"
#include "core/SystemHelpers.h"
#include "core/TextHelpers.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "core/WindowRegistry.h"
#include "core/whatsnewform.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "platform/SharedPrinter.h"
#include "platform/Shell.h"
#include "platform/Net.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>
#include <functional>

namespace {

// The line break used in message boxes and in the comments page, whose lines are joined with it.
const QString kCrLf = QStringLiteral("\r\n");

// The area behind the menus, painted with the chosen background.
class MainBackgroundArea : public QWidget {
public:
    MainBackgroundArea(AppState& s, QWidget* parent) : QWidget(parent), m_state(s)
    {
        setObjectName(QStringLiteral("MainBackground"));
        // With auto-fill off, Qt does not clear the widget before paintEvent, which draws the
        // background itself through PaintMainBackground.
        setAutoFillBackground(false);
    }
    // Called after each paint with what PaintMainBackground returned, so the window can show or
    // hide its labels to suit the background just painted.
    std::function<void(const BackgroundLabels&)> onLabels;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The labels are decided on each paint, so a change of background reaches the titles at
        // the next repaint.
        const BackgroundLabels labels = PaintMainBackground(p, size(), m_state, m_state.IniPath, this);
        if (onLabels)
            onLabels(labels);
    }

private:
    AppState& m_state;
};

// One frame of the minimised icon: a football turned by frame * 20 degrees.
QIcon footballFrame(int frame)
{
    // A 32-pixel transparent square drawn about its centre. At 20 degrees a frame, 18 frames make
    // one full turn (frame 4 is at 80 degrees), so the animation loops without a jump.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(16, 16);
    p.rotate(frame * 20.0);
    p.setPen(QPen(QColor(60, 30, 10), 1.5));
    p.setBrush(QColor(139, 69, 19));
    p.drawEllipse(QRectF(-14, -8, 28, 16));
    p.setPen(QPen(Qt::white, 1.5));
    p.drawLine(QPointF(-6, 0), QPointF(6, 0));
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(i * 2.5, -2.5), QPointF(i * 2.5, 2.5));
    return QIcon(pm);
}

QString iniText(const QString& ini, const char* key, const char* def)
{
    // Reads key from [Options] of the settings file ini, at most 256 characters, and gives def
    // when the key is missing.
    return platform::GetPrivateProfileString(QStringLiteral("Options"), QString::fromLatin1(key),
                                             QString::fromLatin1(def), 256, ini);
}

// A base address and a path below it, with exactly one "/" between them.
QString JoinUrl(QString base, const QString& path)
{
    // Every trailing slash of base is removed before a single one is added: base "h//" and path
    // "p" give "h/p".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QLatin1Char('/') + path;
}

struct CountRule {
    // The count is read from the state when the command runs; a rule refuses its command when the
    // count is 0 or less. kind picks refusalA, refusalB or refusalC.
    std::function<int(const AppState&)> count;
    char kind;          // 'A', 'B' or 'C'
    QString first;      // A: the line; B: the text; C: the first line
    QString second;     // B: the title; C: the second line
};

} // namespace

// Each address is read from [Options] with an empty default, so a missing key reads as not set and
// AddressIsSet can name the key to fill in.
QString MakerHomePageUrl(const QString& ini) { return iniText(ini, kHomePageKey, ""); }
QString MakerForumUrl(const QString& ini) { return iniText(ini, kForumKey, ""); }
QString MakerSupportAddress(const QString& ini) { return iniText(ini, kSupportKey, ""); }
QString PdfPrinterDownloadUrl(const QString& ini) { return iniText(ini, kPdfPrinterKey, ""); }
QString CommentsServiceUrl(const QString& ini) { return MakerHostBase(ini); }

bool AddressIsSet(const QString& address, const char* key, const QString& what, QWidget* parent)
{
    // An address of only spaces counts as missing. The message names the key and the [Options]
    // section, and false tells the caller to open nothing.
    if (!address.trimmed().isEmpty())
        return true;
    platform::MsgBox(what + QStringLiteral(" cannot be opened: its address is not set.") + kCrLf +
                         QStringLiteral("Enter it as \"") + QLatin1String(key) +
                         QStringLiteral("\" in the [Options] section of Quillbrook2017.ini."),
                     platform::OKOnly | platform::Exclamation, QStringLiteral("Address Not Set"), parent);
    return false;
}

QString WeeklyCommentsPage(const QString& base, const QString& key)
{
    // The page frames the service's showcomments.php for this account key. The address is built
    // with JoinUrl and HTML-escaped, so a quote or ampersand in base or key cannot break the src
    // attribute. The no-cache lines make the browser load the page afresh each time.
    QStringList l;
    l << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>") << PageCharsetLine()
      << QStringLiteral("<META HTTP-EQUIV=\"Pragma\" CONTENT=\"no-cache\">")
      << QStringLiteral("<META HTTP-EQUIV=\"Expires\" CONTENT=\"-1\">")
      << QStringLiteral("<META HTTP-EQUIV=\"cache-control\" CONTENT=\"no-cache\">")
      << QStringLiteral("<TITLE>Show Picksheet Comment</TITLE>") << QStringLiteral("</HEAD>")
      << QStringLiteral("<BODY BGCOLOR=\"black\" TEXT=\"#FFFFFF\">") << QStringLiteral("<center>")
      << QStringLiteral("<iframe width=\"1400\" height=\"1000\" frameborder=\"0\" src=\"") +
             HtmlEscape(JoinUrl(base, QStringLiteral("users2017/NFLVask/") + key + QStringLiteral("/showcomments.php"))) +
             QStringLiteral("\"></iframe>")
      << QStringLiteral("</FORM><BR></CENTER>") << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    // Every line ends in CR LF, the last one included.
    return l.join(kCrLf) + kCrLf;
}

frmMain::frmMain(AppState& state, QWidget* parent) : QMainWindow(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("NFL Quillbrook 2017"));
    // Closing does not delete the window; unload and closeEvent decide whether it closes at all.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* area = new MainBackgroundArea(m_state, this);
    m_background = area;
    setCentralWidget(area);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(24, 24, 24, 24);
    m_title0 = new QLabel(QStringLiteral("NFL Quillbrook"), area);
    m_title0->setObjectName(QStringLiteral("Label1(0)"));
    m_title1 = new QLabel(QStringLiteral("2017 Season"), area);
    m_title1->setObjectName(QStringLiteral("Label1(1)"));
    m_subtitle = new QLabel(QStringLiteral("The office pool manager"), area);
    m_subtitle->setObjectName(QStringLiteral("Label2(0)"));
    m_version = new QLabel(area);
    m_version->setObjectName(QStringLiteral("Label2(1)"));
    QFont big = font();
    big.setPointSizeF(36);
    big.setBold(true);
    QFont mid = font();
    mid.setPointSizeF(20);
    mid.setBold(true);
    m_title0->setFont(big);
    m_title1->setFont(mid);
    for (QLabel* l : {m_title0, m_title1, m_subtitle, m_version}) {
        l->setAlignment(Qt::AlignHCenter);
        // White text on a transparent background, so the painted background shows around the
        // titles.
        l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    }
    layout->addStretch(2);
    layout->addWidget(m_title0);
    layout->addWidget(m_title1);
    layout->addWidget(m_subtitle);
    layout->addStretch(3);
    layout->addWidget(m_version, 0, Qt::AlignRight | Qt::AlignBottom);
    // The titles hide when the painted background asks for it; the version label stays visible
    // whatever is painted.
    area->onLabels = [this](const BackgroundLabels& b) {
        m_title0->setVisible(!b.hideTitles);
        m_title1->setVisible(!b.hideTitles);
        m_subtitle->setVisible(!b.hideTitles);
        m_version->setVisible(true);
    };

    // All 18 frames are drawn once here; AnimateIconTick only steps through them.
    for (int i = 0; i < 18; ++i)
        m_iconFrames.append(footballFrame(i));
    m_normalIcon = footballFrame(0);
    setWindowIcon(m_normalIcon);
    m_iconTimer = new QTimer(this);
    m_iconTimer->setObjectName(QStringLiteral("Timer1"));
    // The animation steps at most 20 times a second; faster ticks only cost
    // processor time.
    m_iconTimer->setInterval(kIconFrameMilliseconds);
    // The timer is started and stopped only by changeEvent, as the window is minimised and
    // restored.
    connect(m_iconTimer, &QTimer::timeout, this, &frmMain::AnimateIconTick);

    buildMenus();
    FollowLoadedWindows();
}

frmMain::~frmMain() = default;

QAction* frmMain::addCommand(QMenu* menu, const QString& caption, const QString& name)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    // The object name is the command's key. m_commands maps it to the action, a second action with
    // the same name replaces the first in the map, and a click runs RunCommand with the name.
    m_commands.insert(name, a);
    connect(a, &QAction::triggered, this, [this, name] { RunCommand(name); });
    return a;
}

QAction* frmMain::Command(const QString& name) const
{
    // An unknown name gives a null pointer.
    return m_commands.value(name);
}

void frmMain::buildMenus()
{
    QMenuBar* bar = menuBar();
    // A menu's name is set both on the QMenu and on its menu action, so a search by object name
    // finds either one.
    auto menu = [&](const QString& caption, const QString& name) {
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    };
    auto sub = [](QMenu* parent, const QString& caption, const QString& name) {
        QMenu* m = parent->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    };

    QMenu* file = menu(QStringLiteral("&File"), QStringLiteral("mnuFile(0)"));
    addCommand(file, QStringLiteral("&Exit"), QStringLiteral("FileItem(4)"));

    QMenu* edits = menu(QStringLiteral("&Edits"), QStringLiteral("mnuInputs"));
    addCommand(edits, QStringLiteral("NFL &Teams"), QStringLiteral("edititem(0)"));
    addCommand(edits, QStringLiteral("&NFL Schedule"), QStringLiteral("edititem(1)"));
    addCommand(edits, QStringLiteral("N&FL Point Spreads"), QStringLiteral("edititem(2)"));
    addCommand(edits, QStringLiteral("NF&L Scores"), QStringLiteral("edititem(3)"));
    edits->addSeparator();
    QMenu* members = sub(edits, QStringLiteral("Pool &Members"), QStringLiteral("edititem(4)"));
    addCommand(members, QStringLiteral("&Add/Delete/Edit"), QStringLiteral("InfoItem(0)"));
    addCommand(members, QStringLiteral("&View/Print"), QStringLiteral("InfoItem(1)"));
    // Opening "Pool Members" while the mail import window is open shows the
    // refusal, as every edit item does, but the submenu itself stays usable:
    // the message box takes the menus down, so the submenu opens again where
    // it was.
    connect(members, &QMenu::aboutToShow, this, [this, members] {
        // Only the import window's case is handled here. m_reopeningMembers stops the reopening
        // popup below from showing the refusal a second time.
        if (!m_state.ImportPicksOpen || m_reopeningMembers)
            return;
        // Deferred by a zero timer so the submenu has opened and has its position before the
        // message box takes the menus down.
        QTimer::singleShot(0, this, [this, members] {
            const QPoint at = members->pos();
            editRefused();
            // The submenu is reopened only if the message box closed it and the import window is
            // still open. The flag is set around popup because showing the menu emits aboutToShow
            // again.
            if (!members->isVisible() && m_state.ImportPicksOpen) {
                m_reopeningMembers = true;
                members->popup(at);
                m_reopeningMembers = false;
            }
        });
    });
    addCommand(edits, QStringLiteral("Pool &Selections"), QStringLiteral("edititem(6)"));
    addCommand(edits, QStringLiteral("Default No Picks Submitted"), QStringLiteral("edititem(7)"));
    edits->addSeparator();
    addCommand(edits, QStringLiteral("Reset Pool &Data"), QStringLiteral("edititem(12)"));
    addCommand(edits, QStringLiteral("&Reset NFL Data"), QStringLiteral("edititem(13)"));
    edits->addSeparator();
    addCommand(edits, QStringLiteral("&Player Host Password File Change"), QStringLiteral("createadminpage"));
    addCommand(edits, QStringLiteral("Reset Files On Host"), QStringLiteral("resetsipi"));
    addCommand(edits, QStringLiteral("Edit On-line Squares 1-2"), QStringLiteral("editsquares"));
    addCommand(edits, QStringLiteral("Edit On-line Squares 3-4"), QStringLiteral("editsquares2"));

    QMenu* imports = menu(QStringLiteral("&Imports"), QStringLiteral("imports"));
    QMenu* hostPicks = sub(imports, QStringLiteral("Picks From Host File"), QStringLiteral("putinpicks"));
    addCommand(hostPicks, QStringLiteral("Current Week"), QStringLiteral("putincurrent"));
    // The week items are named putinweek1 to putinweek21.
    for (int n = 1; n <= 21; ++n)
        addCommand(hostPicks, QStringLiteral("Week %1").arg(n), QStringLiteral("putinweek%1").arg(n));
    addCommand(imports, QStringLiteral("NFL Scores From NFL Site"), QStringLiteral("newimportscores"));
    addCommand(imports, QStringLiteral("Point Spreads"), QStringLiteral("addspreads"));
    addCommand(imports, QStringLiteral("Players From Signup File"), QStringLiteral("addplayersfromfile"));
    addCommand(imports, QStringLiteral("&Email Picks"), QStringLiteral("oldemailpicks"));

    QMenu* nfl = menu(QStringLiteral("&NFL Displays"), QStringLiteral("mnuNFL"));
    QMenu* weekly = sub(nfl, QStringLiteral("Weekly &Results"), QStringLiteral("NFLItem(0)"));
    addCommand(weekly, QStringLiteral("&Overview"), QStringLiteral("WeeklyItem(0)"));
    QMenu* team = sub(nfl, QStringLiteral("&Team Results"), QStringLiteral("NFLItem(1)"));
    addCommand(team, QStringLiteral("&Overall"), QStringLiteral("TeamItem(0)"));
    QMenu* stand = sub(nfl, QStringLiteral("NFL &Standings"), QStringLiteral("NFLItem(2)"));
    addCommand(stand, QStringLiteral("&Super Standings"), QStringLiteral("StandingsItem(0)"));
    addCommand(stand, QStringLiteral("&League Standings"), QStringLiteral("StandingsItem(1)"));
    addCommand(stand, QStringLiteral("&Conference Standings"), QStringLiteral("StandingsItem(2)"));
    addCommand(stand, QStringLiteral("Favorite/&Underdog"), QStringLiteral("StandingsItem(3)"));
    addCommand(nfl, QStringLiteral("&Points For/ Points Against"), QStringLiteral("NFLItem(9)"));
    addCommand(nfl, QStringLiteral("NFL Po&wer Ratings"), QStringLiteral("NFLItem(11)"));
    addCommand(nfl, QStringLiteral("NFL Ran&kings"), QStringLiteral("NFLItem(12)"));

    QMenu* pool = menu(QStringLiteral("&Pool Displays"), QStringLiteral("mnuPool"));
    addCommand(pool, QStringLiteral("Player Matri&x"), QStringLiteral("PoolItem(0)"));
    addCommand(pool, QStringLiteral("Pool &History"), QStringLiteral("PoolItem(2)"));
    QMenu* pstand = sub(pool, QStringLiteral("Pool &Standings"), QStringLiteral("PoolItem(4)"));
    addCommand(pstand, QStringLiteral("&Weekly"), QStringLiteral("PSTANDITEM(0)"));
    addCommand(pstand, QStringLiteral("&Season"), QStringLiteral("PSTANDITEM(1)"));
    addCommand(pstand, QStringLiteral("&Combined"), QStringLiteral("PSTANDITEM(2)"));
    pool->addSeparator();
    addCommand(pool, QStringLiteral("Player StatPa&k"), QStringLiteral("PoolItem(6)"));
    addCommand(pool, QStringLiteral("The Player &Analyst"), QStringLiteral("PoolItem(7)"));
    addCommand(pool, QStringLiteral("&The Pool Room"), QStringLiteral("PoolItem(9)"));
    addCommand(pool, QStringLiteral("The Pool &Tree"), QStringLiteral("PoolItem(10)"));
    addCommand(pool, QStringLiteral("The P&ool StatPak"), QStringLiteral("PoolItem(12)"));
    addCommand(pool, QStringLiteral("The &Pool Analyst"), QStringLiteral("PoolItem(13)"));
    pool->addSeparator();
    addCommand(pool, QStringLiteral("All-Picks Report"), QStringLiteral("PoolItem(15)"));

    QMenu* side = menu(QStringLiteral("&Side Pools"), QStringLiteral("mnuexotic"));
    addCommand(side, QStringLiteral("Survivor I"), QStringLiteral("SurvivorItem(3)"));
    addCommand(side, QStringLiteral("Survivor II"), QStringLiteral("SurvivorItem(5)"));
    QMenu* margin = sub(side, QStringLiteral("&Margin Pool"), QStringLiteral("ExoticItem(0)"));
    addCommand(margin, QStringLiteral("Pool &Management"), QStringLiteral("MarginItem(0)"));
    addCommand(margin, QStringLiteral("Pool &Picks"), QStringLiteral("MarginItem(1)"));
    addCommand(margin, QStringLiteral("Pool &Standings"), QStringLiteral("MarginItem(2)"));
    addCommand(side, QStringLiteral("&Conference Pool"), QStringLiteral("ExoticItem(2)"));
    addCommand(side, QStringLiteral("High 5"), QStringLiteral("ExoticItem(4)"));
    addCommand(side, QStringLiteral("&Low Position(s) Out"), QStringLiteral("ExoticItem(6)"));
    addCommand(side, QStringLiteral("&Sports Box"), QStringLiteral("ExoticItem(8)"));
    QMenu* digit = sub(side, QStringLiteral("&Digit"), QStringLiteral("ExoticItem(10)"));
    addCommand(digit, QStringLiteral("Edit Players"), QStringLiteral("DigitItem(0)"));
    addCommand(digit, QStringLiteral("Open Digit Pool"), QStringLiteral("DigitItem(1)"));
    addCommand(side, QStringLiteral("&Bracket Pool"), QStringLiteral("Bracket"));

    QMenu* options = menu(QStringLiteral("&Options"), QStringLiteral("mnuOptions"));
    addCommand(options, QStringLiteral("&Pool Options"), QStringLiteral("OptionItem(0)"));
    addCommand(options, QStringLiteral("Printer &Setup"), QStringLiteral("OptionItem(4)"));
    QMenu* backup = sub(options, QStringLiteral("&Backup/Restore"), QStringLiteral("OptionItem(8)"));
    addCommand(backup, QStringLiteral("Backup &Quillbrook Data Files"), QStringLiteral("BackupItem(0)"));
    addCommand(backup, QStringLiteral("&Restore Quillbrook Data Files"), QStringLiteral("BackupItem(2)"));

    QMenu* email = menu(QStringLiteral("E&Mail"), QStringLiteral("mnuEmail"));
    addCommand(email, QStringLiteral("&Configure"), QStringLiteral("EMailItem(0)"));
    addCommand(email, QStringLiteral("&Send Mail"), QStringLiteral("EMailItem(1)"));
    addCommand(email, QStringLiteral("&EMail Reminders"), QStringLiteral("EMailItem(2)"));

    for (auto [caption, name] : {std::pair{"&Web Page Manager", "InternetItem(2)"},
                                 std::pair{"&Pool Site Manager", "InternetItem(6)"}}) {
        // Two commands sit directly on the menu bar with no menu of their own; they are registered
        // and routed the same way addCommand does it.
        QAction* a = bar->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        m_commands.insert(a->objectName(), a);
        const QString n = a->objectName();
        connect(a, &QAction::triggered, this, [this, n] { RunCommand(n); });
    }

    QMenu* pick = menu(QStringLiteral("&Picksheets"), QStringLiteral("mnuPicksheets"));
    addCommand(pick, QStringLiteral("&Internet"), QStringLiteral("PiksheetItem(0)"));
    pick->addSeparator();
    addCommand(pick, QStringLiteral("&Standard"), QStringLiteral("PiksheetItem(2)"));
    addCommand(pick, QStringLiteral("&Compact"), QStringLiteral("PiksheetItem(3)"));
    addCommand(pick, QStringLiteral("&Tear-off"), QStringLiteral("PiksheetItem(4)"));
    addCommand(pick, QStringLiteral("T&opTen"), QStringLiteral("PiksheetItem(5)"));
    addCommand(pick, QStringLiteral("&No Excuse"), QStringLiteral("PiksheetItem(6)"));
    addCommand(pick, QStringLiteral("&E-Mail"), QStringLiteral("PiksheetItem(7)"));
    pick->addSeparator();
    addCommand(pick, QStringLiteral("View Weekly Comments"), QStringLiteral("ReportItem(3)"));
    addCommand(pick, QStringLiteral("&Sport Box "), QStringLiteral("ReportItem(5)"));

    QMenu* help = menu(QStringLiteral("&Help"), QStringLiteral("mnuHelp"));
    addCommand(help, QStringLiteral("&Contents"), QStringLiteral("HelpItem(0)"));
    addCommand(help, QStringLiteral("&Search"), QStringLiteral("HelpItem(1)"));
    help->addSeparator();
    addCommand(help, QStringLiteral("&Version Check"), QStringLiteral("HelpItem(4)"));
    addCommand(help, QStringLiteral("Visit Quillbrook &Home Page"), QStringLiteral("HelpItem(6)"));
    addCommand(help, QStringLiteral("Contact &NFLQuillbrook Support"), QStringLiteral("HelpItem(8)"));
    addCommand(help, QStringLiteral("Visit Discussion Board"), QStringLiteral("HelpItem(10)"));
    addCommand(help, QStringLiteral("&Download PDF Creator"), QStringLiteral("HelpItem(21)"));
    addCommand(help, QStringLiteral("Whats Updated"), QStringLiteral("whatsupdated"));

    // Commands this window carries out itself; every other command is live
    // exactly when a window has registered to open for it.
    static const QStringList kOwn = {
        QStringLiteral("FileItem(4)"), QStringLiteral("OptionItem(4)"), QStringLiteral("ReportItem(3)"),
        QStringLiteral("HelpItem(0)"), QStringLiteral("HelpItem(1)"), QStringLiteral("HelpItem(4)"),
        QStringLiteral("HelpItem(6)"), QStringLiteral("HelpItem(8)"), QStringLiteral("HelpItem(10)"),
        QStringLiteral("HelpItem(21)"), QStringLiteral("whatsupdated")};
    // Enabling is set here as the menus are built. A command is enabled when this window handles
    // it itself, or when a window opener is registered for its name at that moment.
    for (auto it = m_commands.begin(); it != m_commands.end(); ++it)
        it.value()->setEnabled(kOwn.contains(it.key()) || HasWindowOpener(it.key()));
}

bool frmMain::editRefused()
{
    // True means refused, and the caller must stop after the message.
    if (!m_state.ImportPicksOpen)
        return false;
    platform::MsgBox(QStringLiteral("You cannot perform editing unless the Import Pool Picks Screen is closed."),
                     platform::OKOnly | platform::Information, QStringLiteral("Import Picks Screen Open"), this);
    return true;
}

namespace {
void bringToFront(QWidget* w)
{
    w->raise();
    w->activateWindow();
}

// The window of an editor the administrator sees: its add or edit dialog
// when one is open over it, else the editor itself.
QWidget* frontOfEditor(QWidget* editor, const QStringList& dialogNames)
{
    // The first dialog in the list that is loaded is the one brought forward; when none is loaded,
    // the editor itself is.
    for (const QString& n : dialogNames)
        if (QWidget* d = FindLoadedWindow(n))
            return d;
    return editor;
}
} // namespace

bool frmMain::refusedWhileEditorLoaded(const QString& name)
{
    // InfoItem(0) and InfoItem(1) are the Pool Members submenu's two commands. While the add
    // window is open both are refused, and the add window is raised.
    const bool memberCommand = name == QLatin1String("InfoItem(0)") || name == QLatin1String("InfoItem(1)");
    if (memberCommand) {
        if (QWidget* add = FindLoadedWindow(QStringLiteral("frmAddPlayer"))) {
            platform::MsgBox(QStringLiteral("Already Loaded"), platform::OKOnly, QString(), this);
            bringToFront(add);
            return true;
        }
    }
    // The member list works on the roster's indexes until it is closed, also
    // while it is hidden behind its add or edit dialog: nothing else may
    // reorder or replace the roster meanwhile.
    if (QWidget* list = FindLoadedWindow(QStringLiteral("frmPlayer"))) {
        // The player list may be hidden behind frmEditPlayer, so that dialog is raised instead
        // when it is loaded.
        QWidget* front = frontOfEditor(list, {QStringLiteral("frmEditPlayer")});
        // A second copy of the list is refused, while "View/Print" (InfoItem(1)) is let through.
        if (name == QLatin1String("InfoItem(0)")) {
            platform::MsgBox(QStringLiteral("Already Loaded"), platform::OKOnly, QString(), this);
            bringToFront(front);
            return true;
        }
        // Only resetting the pool data and restoring the data files are refused here, with a
        // reason; every other command goes on.
        const QString what = name == QLatin1String("edititem(12)")   ? QStringLiteral("reset the pool data")
                             : name == QLatin1String("BackupItem(2)") ? QStringLiteral("restore the data files")
                                                                      : QString();
        if (!what.isEmpty()) {
            platform::MsgBox(QStringLiteral("The Player List is still open. Please close it before you ") + what +
                                 QStringLiteral("."),
                             platform::OKOnly | platform::Information, QStringLiteral("Player List Open"), this);
            bringToFront(front);
            return true;
        }
    }
    // The team list hides while one team is edited; a second list would work
    // on working copies of its own and undo the first one's changes.
    if (name == QLatin1String("edititem(0)")) {
        // The team list is hidden while one team is edited, so frmEditCity is brought forward when
        // it is loaded.
        if (QWidget* teams = FindLoadedWindow(QStringLiteral("frmNFLCity"))) {
            platform::MsgBox(QStringLiteral("Already Loaded"), platform::OKOnly, QString(), this);
            bringToFront(frontOfEditor(teams, {QStringLiteral("frmEditCity")}));
            return true;
        }
    }
    // false lets RunCommand carry on to its next check.
    return false;
}

void frmMain::refusalA(const QString& line)
{
    // The fixed first line is followed by the rule's own line, e.g. "to set default picks. ".
    platform::MsgBox(QStringLiteral("You need to have at least one player in pool") + kCrLf + line,
                     platform::OKOnly | platform::Exclamation, QStringLiteral("Insufficient # of Players"), this);
}

void frmMain::refusalB(const QString& text, const QString& title)
{
    // The text and title come whole from the rule and are shown as a critical message.
    platform::MsgBox(text, platform::OKOnly | platform::Critical, title, this);
}

void frmMain::refusalC(const QString& first, const QString& second)
{
    // The rule's two lines are joined under a fixed title.
    platform::MsgBox(first + kCrLf + second, platform::OKOnly | platform::Exclamation,
                     QStringLiteral("Insufficient # of Players"), this);
}

void frmMain::openWindow(const QString& name, bool busyPointer)
{
    // A name with no registered opener does nothing, with no message.
    const WindowOpener open = FindWindowOpener(name);
    if (!open)
        return;
    if (busyPointer) {
        // The zero timer fires once the event loop runs again: after open returns, or inside a
        // modal window's own loop as soon as it starts. The busy pointer therefore lasts only
        // through the window's setup.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QTimer::singleShot(0, [] { QApplication::restoreOverrideCursor(); });
    }
    open(this);
}

void frmMain::RunCommand(const QString& name)
{
    // The Edits menu items refused while the import window is open. The Pool Members submenu's
    // commands are refused by its aboutToShow handler instead.
    static const QStringList kEditItems = {
        QStringLiteral("edititem(0)"), QStringLiteral("edititem(1)"), QStringLiteral("edititem(2)"),
        QStringLiteral("edititem(3)"), QStringLiteral("edititem(6)"), QStringLiteral("edititem(7)"),
        QStringLiteral("edititem(12)"), QStringLiteral("edititem(13)")};
    // Commands whose windows open without the busy pointer.
    static const QStringList kNoBusy = {
        QStringLiteral("edititem(12)"), QStringLiteral("edititem(13)"), QStringLiteral("createadminpage"),
        QStringLiteral("addspreads"), QStringLiteral("PoolItem(2)"), QStringLiteral("Bracket"),
        QStringLiteral("ReportItem(5)")};

    // The checks run in order: the import window, then loaded editors, then pool counts; the first
    // refusal ends the command.
    if (kEditItems.contains(name) && editRefused())
        return;

    if (refusedWhileEditorLoaded(name))
        return;

    // The rule table is built once, when the first command runs, and kept for the life of the
    // program.
    static const QHash<QString, CountRule> kRules = [] {
        QHash<QString, CountRule> r;
        auto regular = [](const AppState& s) { return int(s.RegularPoolCount); };
        r.insert(QStringLiteral("edititem(6)"), {regular, 'A', QStringLiteral("to enter player selections. "), {}});
        r.insert(QStringLiteral("edititem(7)"), {regular, 'A', QStringLiteral("to set default picks. "), {}});
        r.insert(QStringLiteral("PoolItem(6)"), {regular, 'A', QStringLiteral("to use the Player Statpak. "), {}});
        r.insert(QStringLiteral("PoolItem(7)"), {regular, 'A', QStringLiteral("to use the Player Analyst. "), {}});
        r.insert(QStringLiteral("PoolItem(9)"), {regular, 'A', QStringLiteral("to enter the Pool Room. "), {}});
        r.insert(QStringLiteral("PoolItem(13)"), {regular, 'A', QStringLiteral("to use the Pool Analyst. "), {}});
        r.insert(QStringLiteral("SurvivorItem(3)"),
                 {[](const AppState& s) { return int(s.SurvivorCount); }, 'B',
                  QStringLiteral("You need at least one player in the Survivor Pool to open this screen."),
                  QStringLiteral("Empty Survivor Pool")});
        r.insert(QStringLiteral("SurvivorItem(5)"),
                 {[](const AppState& s) { return int(s.Survivor2Count); }, 'B',
                  QStringLiteral("You need at least one player in the Survivor II Pool to open this screen."),
                  QStringLiteral("Empty Survivor II Pool")});
        // One rule serves both Margin Pool commands, so they refuse with the same text and title.
        const CountRule marginRule{[](const AppState& s) { return int(s.MarginCount); }, 'B',
                                   QStringLiteral("You need at least one player in the Margin Pool to open this screen."),
                                   QStringLiteral("Empty Margin Pool")};
        r.insert(QStringLiteral("MarginItem(1)"), marginRule);
        r.insert(QStringLiteral("MarginItem(2)"), marginRule);
        r.insert(QStringLiteral("ExoticItem(2)"),
                 {regular, 'C', QStringLiteral("You need to have at least one player in the Regular pool"),
                  QStringLiteral("to use the Conference Pool. ")});
        r.insert(QStringLiteral("ExoticItem(4)"),
                 {[](const AppState& s) { return int(s.High5Count); }, 'C',
                  QStringLiteral("You need to have at least one player in the High 5 pool"),
                  QStringLiteral("before you can open this screen")});
        r.insert(QStringLiteral("ExoticItem(6)"),
                 {[](const AppState& s) { return int(s.LowPositionCount); }, 'C',
                  QStringLiteral("You need to have at least one player in the Low Player Pool"),
                  QStringLiteral("before you can open this screen")});
        return r;
    }();

    const auto rule = kRules.constFind(name);
    // A name without a rule is never refused here. For example, with SurvivorCount 0,
    // "SurvivorItem(3)" shows a critical box titled "Empty Survivor Pool" and opens nothing.
    if (rule != kRules.constEnd() && rule->count(m_state) <= 0) {
        if (rule->kind == 'A')
            refusalA(rule->first);
        else if (rule->kind == 'B')
            refusalB(rule->first, rule->second);
        else
            refusalC(rule->first, rule->second);
        return;
    }

    if (name == QLatin1String("FileItem(4)")) {
        // close runs closeEvent, so Exit goes through unload and can be stopped by another
        // window's question.
        close();
    } else if (name == QLatin1String("OptionItem(4)")) {
        printerSetup();
    } else if (name == QLatin1String("ReportItem(3)")) {
        showcomments();
    } else if (name == QLatin1String("HelpItem(0)")) {
        platform::ShowHelpContext(platform::kHelpContents);
    } else if (name == QLatin1String("HelpItem(1)")) {
        platform::ShowHelpSearch();
    } else if (name == QLatin1String("HelpItem(4)")) {
        versionMessage();
    } else if (name == QLatin1String("HelpItem(6)")) {
        visitHomePage();
    } else if (name == QLatin1String("HelpItem(8)")) {
        // The mail link is opened with no subject and no body.
        const QString address = MakerSupportAddress(m_state.IniPath);
        if (AddressIsSet(address, kSupportKey, QStringLiteral("The support mail address"), this))
            OpenMailLink(address, QString(), QString());
    } else if (name == QLatin1String("HelpItem(10)")) {
        const QString address = MakerForumUrl(m_state.IniPath);
        if (AddressIsSet(address, kForumKey, QStringLiteral("The discussion board"), this))
            platform::ShellOpen(address);
    } else if (name == QLatin1String("HelpItem(21)")) {
        const QString address = PdfPrinterDownloadUrl(m_state.IniPath);
        if (AddressIsSet(address, kPdfPrinterKey, QStringLiteral("The PDF creator's download page"), this))
            platform::ShellOpen(address);
    } else if (name == QLatin1String("whatsupdated")) {
        ShowWhatsNew(this);
    } else {
        // Every other command opens the window registered under its name.
        openWindow(name, !kNoBusy.contains(name));
    }
}

void frmMain::printerSetup()
{
    platform::RunPrinterSetup(this);
}

void frmMain::versionMessage()
{
    platform::MsgBox(QStringLiteral("You are using Quillbrook Version ") + GetProgramVersion() + QStringLiteral(".") +
                         kCrLf + kCrLf + QStringLiteral("Under Menu Item File->Check for Latest Version") + kCrLf +
                         QStringLiteral("You can check if you are using the most current version."),
                     platform::OKOnly | platform::Information, QStringLiteral("Check For Latest Version"), this);
}

void frmMain::visitHomePage()
{
    const QString address = MakerHomePageUrl(m_state.IniPath);
    // The address is checked before the connection, so a missing address is reported even when
    // offline.
    if (!AddressIsSet(address, kHomePageKey, QStringLiteral("The Quillbrook Home Page"), this))
        return;
    // When no connection is found the administrator decides; only Yes goes on to open the page.
    if (!IsDialUpConnected()) {
        const int answer = platform::MsgBox(
            QStringLiteral("You must be connected to the Internet to visit the Quillbrook Home Page.") + kCrLf +
                QStringLiteral("Would you like to continue?"),
            platform::YesNo | platform::Information, QStringLiteral("No Active Connection Found"), this);
        if (answer != platform::Yes)
            return;
    }
    platform::ShellOpen(address);
}

bool frmMain::CheckInternetConnection()
{
    return platform::InternetConnected();
}

void frmMain::ShowErrorMessage(int number, const QString& description)
{
    // Shown as "Error:" followed by the number, a space and the description, e.g. "Error:7 text".
    platform::MsgBox(QStringLiteral("Error:") + QString::number(number) + QStringLiteral(" ") + description,
                     platform::OKOnly);
}

bool frmMain::IsFormLoaded(const QString& windowName)
{
    // Compares the object names of every top-level widget, hidden ones included, so a loaded but
    // hidden window counts.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == windowName)
            return true;
    return false;
}

void frmMain::OpenMailLink(const QString& address, const QString& subject, const QString& body)
{
    // A "mailto:" prefix in any capitals is kept; otherwise one is added. Subject and body are
    // appended as given, the body after "?" or "&" depending on whether a subject came first:
    // address "a" with only body "b" gives "mailto:a?body=b".
    QString link = address.left(7).toLower() == QLatin1String("mailto:") ? address
                                                                         : QStringLiteral("mailto:") + address;
    if (!subject.isEmpty())
        link += QStringLiteral("?subject=") + subject;
    if (!body.isEmpty())
        link += (subject.isEmpty() ? QStringLiteral("?") : QStringLiteral("&")) + QStringLiteral("body=") + body;
    platform::ShellOpen(link);
}

void frmMain::showcomments()
{
    // Without the account key or the service's address the page would show
    // a dead frame: say which one is missing instead.
    if (m_state.PoolAccountKey.trimmed().isEmpty()) {
        // Without the account key the framed page would have nothing to show, so the missing key
        // is reported instead.
        platform::MsgBox(QStringLiteral("The weekly comments cannot be shown: the pool account key is not set."),
                         platform::OKOnly | platform::Exclamation, QStringLiteral("Pool Account Key Not Set"), this);
        return;
    }
    const QString service = CommentsServiceUrl(m_state.IniPath);
    if (!AddressIsSet(service, kCommentsKey, QStringLiteral("The weekly comments service"), this))
        return;
    // The Webpages folder is created when missing so the page can be written into it.
    const QString webFolder = platform::ProgramFile(QStringLiteral("Webpages"));
    if (!QFileInfo::exists(webFolder))
        QDir(platform::ProgramFolder()).mkdir(QStringLiteral("Webpages"));
    // FindFileNoCase reuses an existing file of that name in any capitals rather than adding a
    // second file.
    const QString path = platform::FindFileNoCase(webFolder, QStringLiteral("showcomments.htm"));
    const QByteArray page = EncodePageText(WeeklyCommentsPage(service, m_state.PoolAccountKey));
    // When the write fails, the message names the file and the error, and nothing is opened.
    if (const StoreResult written = WriteWholeFile(path, page); !written.ok) {
        platform::MsgBox(CannotWriteText(path, written.error), platform::OKOnly | platform::Exclamation);
        return;
    }
    platform::ShellOpen(path);
}

void frmMain::AnimateIconTick()
{
    if (isMinimized()) {
        // Frame 17 wraps to 0, so the icon cycles through all 18 frames in turn.
        m_iconFrame = m_iconFrame == 17 ? 0 : m_iconFrame + 1;
        setWindowIcon(m_iconFrames[m_iconFrame]);
    } else {
        // A tick that comes after the window is restored puts the still icon back.
        setWindowIcon(m_normalIcon);
    }
}

void frmMain::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        // The icon animation runs exactly while the window is minimised.
        if (isMinimized())
            m_iconTimer->start();
        else {
            m_iconTimer->stop();
            setWindowIcon(m_normalIcon);
        }
    } else if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        // When the main window becomes active, a visible modeless window is raised above it so it
        // does not get lost behind it.
        bringModelessToTop();
    }
}

void frmMain::bringModelessToTop()
{
    // Captions are searched in this order and only the first visible match is raised: with "Player
    // List" and "Web Page Manager" both showing, only the list comes up.
    static const QStringList kCaptions = {QStringLiteral("Add Players"), QStringLiteral("Edit Players"),
                                          QStringLiteral("Player List"), QStringLiteral("Web Page Manager"),
                                          QStringLiteral("Internet Picksheet")};
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (const QString& caption : kCaptions) {
        for (QWidget* w : tops) {
            if (w != this && w->isVisible() && w->windowTitle() == caption) {
                w->raise();
                return;
            }
        }
    }
}

void frmMain::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // Resizes made before Load finishes do not repaint; Load repaints once itself.
    if (m_loadFinished)
        m_background->update();
}

void frmMain::applyStartGeometry()
{
    SetDesignSizeTwips(this, 10992, 6340);
    // The menu bar stays on one line: the window is never narrower than it.
    setMinimumWidth(std::min(menuBar()->sizeHint().width() + 8,
                             QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry().width()
                                                              : 1024));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    // Above 100 logical dpi the design size is kept and the saved place is not used. The titles
    // and the version shrink by 1.25, e.g. 36 point to 28.8 and 20 point to 16.
    if (dpi > 100.0) {
        // Large fonts: keep the design place and size, shrink the title labels.
        for (QLabel* l : {m_title0, m_title1, m_version}) {
            QFont f = l->font();
            f.setPointSizeF(f.pointSizeF() / 1.25);
            l->setFont(f);
        }
        return;
    }
    const AppState& s = m_state;
    // The saved geometry is used only when neither top nor left is 93. Its values are twips,
    // turned into pixels by the twips-per-pixel ratio (1500 twips at 15 per pixel is 100 pixels)
    // and clamped to the available area.
    if (s.MainWindowTop != 93 && s.MainWindowLeft != 93) {
        // The [Screen] keys are the program's own, but a hand-edited or damaged
        // value must not give a window larger than the screen or off it.
        const QRect g = ClampToArea(s.MainWindowLeft / TwipsPerPixelX(), s.MainWindowTop / TwipsPerPixelY(),
                                    s.MainWindowWidth / TwipsPerPixelX(), s.MainWindowHeight / TwipsPerPixelY(),
                                    AvailableScreenArea());
        move(g.topLeft());
        resize(g.size());
    } else {
        // Otherwise the window is centred, and maximised when the saved state is 2.
        CenterForm(this);
        if (s.MainWindowState == 2)
            setWindowState(Qt::WindowMaximized);
    }
}

void frmMain::Load(bool checkVersion)
{
    m_version->setText(QStringLiteral("Version ") + GetProgramVersion());
    // While m_loadFinished is false, resizeEvent does not repaint, so placing the window here
    // costs no extra paints.
    m_loadFinished = false;
    // These flags and selections start afresh on each Load.
    m_state.ImportPicksOpen = false;
    m_state.PlayerPreselected = false;
    m_state.SelectedPlayer = 0;
    m_state.SelectedTeam = 0;
    // The display's colour count is passed to the settings load along with the state.
    MainLoadSettings(m_state, GetDisplayColorCount());
    applyStartGeometry();
    m_background->update();
    // Web files that could not be copied are told once, naming the folder.
    if (const QString assets = PrepareProgramFolders(m_state); !assets.isEmpty())
        platform::MsgBox(assets, platform::OKOnly | platform::Exclamation, QString(), this);
    warnOfDamagedFiles();
    // The version check runs only when the caller asks for it, and its message shows only when it
    // returns text.
    if (checkVersion) {
        const QString message = CheckForNewVersion(m_state.IniPath, platform::ProgramFolder(), GetProgramVersion());
        if (!message.isEmpty())
            platform::MsgBox(message, platform::OKOnly, QString(), this);
    }
    // From here on, each resize repaints the background.
    m_loadFinished = true;
}

void frmMain::warnOfDamagedFiles()
{
    WarnOfDamagedFiles(this);
}

bool frmMain::unload()
{
    // Once unloaded, a further close passes straight through without saving the geometry or asking
    // the windows again.
    if (m_unloaded)
        return true;
    MainWindowGeometryTwips g;
    // State 2 is maximised, 1 minimised and 0 normal; size and position are saved in twips, the
    // units applyStartGeometry reads back.
    g.state = isMaximized() ? 2 : (isMinimized() ? 1 : 0);
    g.width = PixelsToTwipsX(width());
    g.height = PixelsToTwipsY(height());
    g.left = PixelsToTwipsX(x());
    g.top = PixelsToTwipsY(y());
    // The program is ending: a failed write is logged, not asked about.
    LogSettingsWrite(WriteShutdownSettings(m_state, g));
    // Every other loaded window is unloaded, last opened first, shown or
    // hidden (a list hidden behind its dialog too); each runs its own closing
    // logic and questions. A window that stays open (its question answered
    // Cancel) keeps the program running, so nothing unsaved is lost.
    const QList<QWidget*> loaded = LoadedWindows();
    // QPointer is used so that a window destroyed while another one closes reads as null and is
    // skipped.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : loaded)
        if (w != this)
            windows.append(w);
    // Windows are closed from the end of the list back, the last opened first.
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget* w = it->data();
        // A refusal returns false with m_unloaded still false, so the next close saves the
        // geometry again and asks the remaining windows again.
        if (w && !w->close())
            return false;
    }
    m_unloaded = true;
    return true;
}

void frmMain::closeEvent(QCloseEvent* e)
{
    // A refused unload ignores the event, and the window and the program stay open.
    if (!unload()) {
        e->ignore();
        return;
    }
    e->accept();
    QMainWindow::closeEvent(e);
    // The program ends here, also when the close came from within a window's
    // own wait (a list hidden behind its dialog): every wait ends. Without a
    // running event loop (a test driving the window) there is nothing to end,
    // and quitting then would end the next loop before it starts.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::quit();
}
