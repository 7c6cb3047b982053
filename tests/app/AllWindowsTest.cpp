// Every window on a 1024 x 768 screen: each command of the main window's
// menus is run over a loaded pool, and every window it opens is checked to
// fit the screen with its frame and to show its captions whole, with nothing
// laid over them; then it is closed as Cancel or Escape would. The windows
// that those windows open are made directly afterwards. With QB_WINDOW_SHOTS
// naming a folder, a picture of each window is saved there. The same run
// clicks every Help button and reads its page for the window's buttons, and
// types the teams' names into every list of teams.
#include "app/Registration.h"
#include "allpicks/AllPicksText.h"
#include "core/AppState.h"
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"
#include "analyses/frmExpert.h"
#include "core/OutputDialogs.h"
#include "core/frmBgColor.h"
#include "core/frmCutoff.h"
#include "core/frmMain.h"
#include "core/frmTest.h"
#include "mail/MailMessage.h"
#include "mail/frmImportPOP.h"
#include "pool/frmAddPlayer.h"
#include "pool/frmEditPlayer.h"
#include "pool/frmPlayer.h"
#include "picksheets/frmTopTen.h"
#include "season/NflDisplayState.h"
#include "season/TeamTexts.h"
#include "season/frmEditCity.h"
#include "season/frmMatchup.h"
#include "season/frmNFLCity.h"
#include "season/frmThisWeek.h"
#include "season/frmThisWeekStats.h"
#include "season/frmVuZaded.h"
#include "sidepools/common/CopiesDialog.h"
#include "website/DesignSettings.h"
#include "website/SiteBuildState.h"
#include "website/SitePages.h"
#include "website/frmBuildWebsite.h"
#include "website/frmCreatePlayerSignup.h"
#include "website/frmHex.h"
#include "website/frmLinkColors.h"
#include "website/frmMenuEditor.h"
#include "website/frmMondayNite.h"
#include "website/frmPoolTicker.h"
#include "website/frmWebManager.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/Net.h"
#include "platform/PrivateProfile.h"
#include "platform/Shell.h"
#include "support/NamedPool.h"
#include "support/ScreenFit.h"
#include "support/TestProgramFolder.h"
#include "support/HostStandIn.h"
#include "support/Typing.h"
#include "support/TypingClock.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>

namespace all_windows_test_unit {

namespace {

// Commands that open no window of their own: the program's end, the help
// pages and the shell pages, and the restore, which replaces the data files
// the other windows read.
const QStringList kNotWindows = {
    QStringLiteral("FileItem(4)"),  QStringLiteral("HelpItem(0)"), QStringLiteral("HelpItem(1)"),
    QStringLiteral("HelpItem(4)"),  QStringLiteral("HelpItem(6)"), QStringLiteral("HelpItem(8)"),
    QStringLiteral("HelpItem(10)"), QStringLiteral("HelpItem(21)"), QStringLiteral("BackupItem(2)"),
};

struct Inspection {
    QString window;    // object name (class name when it has none)
    QString opener;    // the command or the direct construction
    QStringList faults;
};

// Watches for windows that appear, inspects each once it has been shown for
// a moment, and closes it.
class WindowWatcher : public QObject {
public:
    QVector<Inspection> inspections;
    QString opener;
    // What is checked of each window; the screen fit and the captions when unset.
    std::function<void(QWidget*, Inspection&)> check;

    WindowWatcher()
    {
        m_timer.setInterval(15);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start();
    }

    static void markKnown(QWidget* w) { w->setProperty("qbInspected", true); }

    // Lets events run until the windows that opened are inspected and closed
    // and nothing new has come for a few ticks. The time allowed for the next
    // window starts anew after each inspection, however long that took.
    void settle()
    {
        QDeadlineTimer deadline(20000);
        int quiet = 0;
        qsizetype inspected = inspections.size();
        while (quiet < 6 && !deadline.hasExpired()) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            if (inspections.size() != inspected) {
                inspected = inspections.size();
                deadline.setRemainingTime(20000);
            }
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            quiet = openWindows().isEmpty() ? quiet + 1 : 0;
            QThread::msleep(5);
        }
        for (QWidget* w : openWindows())
            ADD_FAILURE() << "still open after " << opener.toStdString() << ": " << nameOf(w).toStdString();
    }

    static QString nameOf(const QWidget* w)
    {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    }

private:
    QTimer m_timer;
    const int m_loopLevel = QThread::currentThread()->loopLevel();   // the test's own
    QHash<QWidget*, int> m_firstSeen;
    int m_ticks = 0;

    static QList<QWidget*> openWindows()
    {
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->property("qbInspected").toBool())
                continue;
            const Qt::WindowType type = w->windowType();
            if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop || qobject_cast<QMenu*>(w))
                continue;
            out << w;
        }
        return out;
    }

    void tick()
    {
        ++m_ticks;
        for (QWidget* w : openWindows()) {
            // A window that is not modal waits until the command that opened
            // it has returned: it may still be filling itself (a fetch from
            // the host runs a loop of its own), and is not closed under it.
            if (!w->isModal() && QThread::currentThread()->loopLevel() > m_loopLevel)
                continue;
            const auto seen = m_firstSeen.constFind(w);
            if (seen == m_firstSeen.cend()) {
                m_firstSeen.insert(w, m_ticks);
                connect(w, &QObject::destroyed, this, [this, w] { m_firstSeen.remove(w); });
                continue;
            }
            if (m_ticks - *seen < 3)
                continue;
            markKnown(w);
            inspect(w);
            close(w);
        }
    }

    void inspect(QWidget* w)
    {
        Inspection in{nameOf(w), opener, {}};
        if (check) {
            check(w, in);
            inspections << in;
            return;
        }
        const QString fit = ScreenFitFault(w);
        if (!fit.isEmpty())
            in.faults << QStringLiteral("does not fit 1024 x 768: ") + fit;
        look(w, in, QString());
        // Every page of every tab set, each as it shows when chosen.
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
            if (!tabs->isVisibleTo(w))
                continue;
            const int shown = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == shown || !tabs->isTabEnabled(i))
                    continue;
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                look(w, in, QStringLiteral("-") + QString::number(i));
            }
            tabs->setCurrentIndex(shown);
        }
        in.faults.removeDuplicates();
        inspections << in;
    }

    // The captions as they stand, and a picture under the window's name and
    // the page suffix.
    void look(QWidget* w, Inspection& in, const QString& page)
    {
        for (const CaptionFault& f : CaptionFaults(w))
            in.faults << f.control + QStringLiteral(": ") + f.problem;
        const QString shots = qEnvironmentVariable("QB_WINDOW_SHOTS");
        if (shots.isEmpty())
            return;
        QDir().mkpath(shots);
        w->grab().save(QDir(shots).filePath(in.window + page + QStringLiteral(".png")));
        QFile index(QDir(shots).filePath(QStringLiteral("index.txt")));
        if (index.open(QIODevice::Append))
            index.write((opener + QLatin1Char('\t') + in.window + page + QLatin1Char('\n')).toUtf8());
    }

    static void close(QWidget* w)
    {
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        if (w->isVisible())
            w->close();
    }
};

class AllWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterAllWindows();
    }

    TestProgramFolder folder;
    AppState& s = App();

    void SetUp() override
    {
        named_pool::StartIn(s, folder.dir.path());
        named_pool::LoadNamedPool(s, {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cid")},
                                  QStringLiteral("Our Office Pool"));
        named_pool::JoinEverySidePool(s);
        s.PoolAccountKey = QStringLiteral("AB12");
        s.CurrentWeek = 3;
        ASSERT_TRUE(SavePlayers(s).ok);
        ASSERT_TRUE(SaveSeason(s).ok);
    }

    static void report(const QVector<Inspection>& inspections)
    {
        for (const Inspection& in : inspections)
            for (const QString& f : in.faults)
                ADD_FAILURE() << in.window.toStdString() << " (" << in.opener.toStdString()
                              << "): " << f.toStdString();
    }
};

TEST_F(AllWindows, TheScreenIsTheSmallOne)
{
    ASSERT_NE(QApplication::primaryScreen(), nullptr);
    EXPECT_EQ(QApplication::primaryScreen()->geometry().size(), kSmallScreen);
}

// Runs every command of the main window's menus that opens a window and
// lets the watcher inspect and close what opens.
void RunEveryMenuCommand(frmMain& main, WindowWatcher& watcher)
{
    WindowWatcher::markKnown(&main);
    QStringList commands;
    for (QAction* a : main.findChildren<QAction*>())
        if (!a->objectName().isEmpty() && !a->menu() && a->isEnabled() && !kNotWindows.contains(a->objectName()))
            commands << a->objectName();
    commands.removeDuplicates();
    ASSERT_GT(commands.size(), 40);
    for (const QString& command : commands) {
        watcher.opener = command;
        platform::ClearShownDialogs();
        main.Command(command)->trigger();
        watcher.settle();
    }
}

// Makes each window that other windows open, over main, and lets the watcher
// inspect and close it; fails for a maker whose window was not seen.
void MakeEveryOtherWindow(AppState& s, frmMain& main, WindowWatcher& watcher)
{
    frmPlayer players(s, &main);
    frmNFLCity teams(s, &main);
    TeamTextEdits edits = CopyTeamTexts(s);
    SiteBuildState& site = Site();
    frmWebManager manager(s, site, ProgramSitePages(), &main);
    std::array<qint32, SchemeColorCount> colours{};
    CustomMenuRecord menu;
    int mondayGraphic = 1;
    CopiesAnswerVars copies;
    MailMessage message;
    message.LoadFromData("From: Ann <ann@pool.invalid>\r\nSubject: Picks\r\n\r\nWeek 3\r\n");
    frmThisWeek thisWeek(s, NflDisplays(), &main);

    // Each maker builds one window over main (modal ones are shown, not run).
    const std::pair<const char*, std::function<QWidget*()>> makers[] = {
        {"frmEditCity", [&] { return new frmEditCity(edits, 1, &teams, &main); }},
        {"frmAddPlayer", [&] { return new frmAddPlayer(&players); }},
        {"frmEditPlayer", [&] { return new frmEditPlayer(&players); }},
        {"frmCutoff", [&] { return new frmCutoff(s, &main); }},
        {"frmBgColor", [&] { return new frmBgColor(s, &main, &main); }},
        {"frmHex", [&] { return new frmHex(colours, &main); }},
        {"frmLinkColors", [&] { return new frmLinkColors(s.IniPath, s, &main); }},
        {"frmMenuEditor", [&] { return new frmMenuEditor(menu, s.IniPath, &main); }},
        {"frmMondayNite", [&] { return new frmMondayNite(mondayGraphic, &main); }},
        {"frmPoolTicker", [&] { return new frmPoolTicker(s, &main); }},
        {"frmBuildWebsite", [&] { return new frmBuildWebsite(s, manager, &main); }},
        {"frmCreatePlayerSignup", [&] { return new frmCreatePlayerSignup(s, &main); }},
        {"frmTest", [&] { return new frmTest(&main); }},
        {"frmExpert", [&] { return new frmExpert(s, &main); }},
        {"frmThisWeek", [&] { return new frmThisWeek(s, NflDisplays(), &main); }},
        {"frmMatchup", [&] { return new frmMatchup(s, NflDisplays(), &thisWeek, &main); }},
        {"frmThisWeekStats", [&] { return new frmThisWeekStats(s, NflDisplays(), &thisWeek, &main); }},
        {"frmVuZaded", [&] { return new frmVuZaded(s, &main); }},
        {"frmPNFLResults", [&] { return new frmPNFLResults(s, &main); }},
        {"frmNewOutputs", [&] { return new frmNewOutputs(s, &main); }},
        {"frmPoolSorts", [&] { return new frmPoolSorts(&main); }},
        {"CopiesDialog", [&] { return new CopiesDialog(CopiesDialogKind::Survivor, copies, 6, &main); }},
        {"frmAttachments", [&] { return new frmAttachments(message, &main); }},
    };
    WindowWatcher::markKnown(&main);
    const int before = watcher.inspections.size();
    for (const auto& [name, make] : makers) {
        watcher.opener = QString::fromLatin1(name);
        platform::ClearShownDialogs();
        QWidget* w = make();
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        watcher.settle();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList made;
    for (int i = before; i < watcher.inspections.size(); ++i)
        made << watcher.inspections[i].opener;
    for (const auto& [name, make] : makers)
        EXPECT_TRUE(made.contains(QString::fromLatin1(name))) << name << " was not seen";
}

TEST_F(AllWindows, EveryMenuWindowFitsAndShowsItsCaptionsWhole)
{
    frmMain main(s);
    main.show();
    WindowWatcher watcher;
    watcher.opener = QStringLiteral("main window");
    watcher.inspections << Inspection{QStringLiteral("frmMain"), watcher.opener, {}};
    if (const QString fit = ScreenFitFault(&main); !fit.isEmpty())
        watcher.inspections.last().faults << fit;
    RunEveryMenuCommand(main, watcher);
    QSet<QString> names;
    for (const Inspection& in : watcher.inspections)
        names.insert(in.window);
    EXPECT_GT(names.size(), 40) << "windows seen";
    report(watcher.inspections);
}

TEST_F(AllWindows, WindowsOpenedFromOtherWindowsFitAndShowTheirCaptionsWhole)
{
    frmMain main(s);
    main.show();
    WindowWatcher watcher;
    MakeEveryOtherWindow(s, main, watcher);
    report(watcher.inspections);
}

// ---------------------------------------------------------------------------
// Help: every Help button opens its topic's page, and that page names every
// button, check box and option button of the part of the window it serves, by
// the caption the window shows.

const QString kHelpSource = QStringLiteral(QB_SOURCE_DIR "/assets/help");

// A caption as the window shows it: without the "&" of its access key.
QString ShownCaption(const QAbstractButton* b)
{
    QString text = b->text();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.simplified();
}

// The words a help page shows (its body, tags gone, entities decoded).
QString HelpPageText(const QString& page)
{
    static QHash<QString, QString> pages;
    if (!pages.contains(page)) {
        QFile f(kHelpSource + QLatin1Char('/') + page);
        QString html = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        html.remove(QRegularExpression(QStringLiteral("(?is)<head>.*</head>")));
        pages.insert(page, QTextDocumentFragment::fromHtml(html).toPlainText().simplified());
    }
    return pages.value(page);
}

// The part of the window a Help button serves: the widget it sits in, widened
// up to the window but not past a tab page or a widget holding another Help
// button.
QWidget* HelpScope(QPushButton* help, QWidget* window, const QList<QPushButton*>& helps)
{
    QWidget* scope = help->parentWidget();
    while (scope != window && !qobject_cast<QStackedWidget*>(scope->parentWidget())) {
        QWidget* up = scope->parentWidget();
        if (std::any_of(helps.begin(), helps.end(), [&](QPushButton* o) { return o != help && up->isAncestorOf(o); }))
            break;
        scope = up;
    }
    return scope;
}

// A caption without the teams it names ("Buffalo (Away)" is "(Away)"): team
// names are the season's data, not the window's words. "Over" and "Under"
// are words of the window's own ("Place Over Submit Button").
QString CaptionWithoutTeams(QString caption, const AppState& s)
{
    for (int t = 1; t < kTeamOver; ++t)
        for (const QString& team : {s.TeamLocations[t].trimmed(), s.TeamNames[t].trimmed()})
            if (team.size() > 2)
                caption.replace(QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(team) +
                                                   QStringLiteral("\\b")),
                                QString());
    return caption.simplified();
}

// True when the window keeps the control hidden, itself or in a part it
// hides; the pages of a tab strip are hidden only until chosen.
bool KeptHidden(QWidget* control, QWidget* window)
{
    for (QWidget* x = control; x && x != window; x = x->parentWidget())
        if (x->testAttribute(Qt::WA_WState_ExplicitShowHide) && x->isHidden() &&
            !qobject_cast<QStackedWidget*>(x->parentWidget()))
            return true;
    return false;
}

// Clicks each Help button of a window, notes the page it opens, and checks
// that the page names each button, check box and option button its Help
// serves. A control the window keeps hidden is left out.
void CheckHelpPages(QWidget* w, Inspection& in, QSet<QString>& pagesOpened, const AppState& s)
{
    QList<QAbstractButton*> buttons;
    QList<QPushButton*> helps;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (b->window() != w || KeptHidden(b, w))
            continue;
        auto* push = qobject_cast<QPushButton*>(b);
        if (push && ShownCaption(b) == QStringLiteral("Help"))
            helps << push;
        else if (push || qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            buttons << b;
    }
    QHash<QPushButton*, QString> pageOf;
    for (QPushButton* h : helps) {
        platform::ClearShellOpens();
        h->click();
        if (platform::ShellOpens().isEmpty())
            continue;   // a Help that explains in a message box
        const QString page = QFileInfo(platform::ShellOpens().last()).fileName();
        pageOf.insert(h, page);
        pagesOpened.insert(page);
        if (!QFileInfo::exists(kHelpSource + QLatin1Char('/') + page))
            in.faults << QStringLiteral("Help opens %1, which is not in assets/help").arg(page);
    }
    const QList<QPushButton*> pageHelps = pageOf.keys();
    QHash<QPushButton*, QWidget*> scopes;
    for (QPushButton* h : pageHelps)
        scopes.insert(h, HelpScope(h, w, pageHelps));
    for (QAbstractButton* b : buttons) {
        const QString caption = CaptionWithoutTeams(ShownCaption(b), s);
        if (!caption.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
            continue;   // "...", arrows, a team: no words of the window's own
        QPushButton* owner = nullptr;
        for (QPushButton* h : pageHelps)
            if ((scopes[h] == w || scopes[h]->isAncestorOf(b)) && (!owner || scopes[owner]->isAncestorOf(scopes[h])))
                owner = h;
        if (owner && !HelpPageText(pageOf[owner]).contains(caption))
            in.faults << QStringLiteral("help page %1 does not name the %2 \"%3\" (%4)")
                             .arg(pageOf[owner],
                                  qobject_cast<QCheckBox*>(b)      ? QStringLiteral("check box")
                                  : qobject_cast<QRadioButton*>(b) ? QStringLiteral("option button")
                                                                   : QStringLiteral("button"),
                                  caption, b->objectName());
    }
}

TEST_F(AllWindows, EveryHelpButtonOpensItsOwnPageNamingTheButtonsOfItsWindow)
{
    // The help pages installed beside the program, as scripts/run does.
    QDir().mkpath(folder.path(QStringLiteral("help")));
    for (const QString& name : QDir(kHelpSource).entryList(QDir::Files))
        QFile::copy(kHelpSource + QLatin1Char('/') + name, folder.path(QStringLiteral("help/") + name));

    frmMain main(s);
    main.show();
    QSet<QString> pagesOpened;
    WindowWatcher watcher;
    watcher.check = [&](QWidget* w, Inspection& in) { CheckHelpPages(w, in, pagesOpened, s); };
    RunEveryMenuCommand(main, watcher);
    MakeEveryOtherWindow(s, main, watcher);
    report(watcher.inspections);
    // Every topic is some window's.
    for (const platform::HelpTopicInfo& t : platform::HelpTopics())
        EXPECT_TRUE(t.topic == platform::kHelpContents || pagesOpened.contains(QString::fromLatin1(t.page)))
            << t.page << " (" << t.title << ") is opened by no window's Help button";
}

// ---------------------------------------------------------------------------
// Team lists: every list of teams in every window takes a team's name typed
// as people type it (Shift for the capitals, the space as a key), whether the
// list is closed or open, and a space pressed before anything else opens it.

// The item whose text is the name given (the lists may pad their texts).
int ItemNamed(const QComboBox* list, const QString& name)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).trimmed() == name)
            return i;
    return -1;
}

// A list chosen from (not typed into) that holds the teams.
bool IsTeamList(const QComboBox* list)
{
    return !list->isEditable() && ItemNamed(list, QStringLiteral("Green Bay")) >= 0 &&
           ItemNamed(list, QStringLiteral("Baltimore")) >= 0;
}

struct TypedName {
    QString typed;
    QString chosen;
};

// Each name of two words that the list holds, typed alone, and typed right
// after another name of the same first word ("NY Giants" after "NY Jets").
QVector<TypedName> TwoWordNamesOf(const QComboBox* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        if (const QString name = list->itemText(i).trimmed(); name.contains(QLatin1Char(' ')))
            names << name;
    QVector<TypedName> typed;
    for (const QString& name : names)
        typed << TypedName{name, name};
    for (const QString& before : names)
        for (const QString& name : names)
            if (before != name && before.section(QLatin1Char(' '), 0, 0) == name.section(QLatin1Char(' '), 0, 0))
                typed << TypedName{before + name, name};
    return typed;
}

// Why a list of the window cannot be typed into as the window stands, or
// the empty text when it can.
QString WhyNotTyped(QComboBox* list, QWidget* w)
{
    if (KeptHidden(list, w))
        return QStringLiteral("the window keeps it hidden");
    if (!ShowPageOf(list))
        return QStringLiteral("its page cannot be chosen");
    if (!list->isEnabled())
        return QStringLiteral("the window keeps it turned off");
    if (!list->isVisible())
        return QStringLiteral("not shown");
    return QString();
}

// Types every two-word name into each team list of the window, closed and
// open, each key to where the keyboard's keys go, at a person's pace. Closed,
// the list shows the name typed, and the window hears of it once, when a
// pause ends the search: not of a letter on the way, and no box comes before
// the name is typed whole (a team already used may get one then). Open, the
// name is highlighted and Enter takes it. Notes the lists typed into, and the
// lists not typed into with the reason.
void TypeIntoTeamLists(QWidget* w, Inspection& in, QStringList& typedInto, QStringList& skipped)
{
    for (QComboBox* list : w->findChildren<QComboBox*>()) {
        if (list->window() != w || list->isEditable())
            continue;
        const QString where = in.window + QLatin1Char('/') + list->objectName();
        if (!IsTeamList(list)) {
            if (list->count() == 0)
                skipped << where + QStringLiteral(": empty when the window was looked at");
            continue;
        }
        if (const QString why = WhyNotTyped(list, w); !why.isEmpty()) {
            skipped << where + QStringLiteral(": ") + why;
            continue;
        }
        typedInto << where;
        const int shown = list->currentIndex();
        QStringList heard;
        const QMetaObject::Connection listening = QObject::connect(
            list, &QComboBox::currentIndexChanged, [&](int i) { heard << list->itemText(i).trimmed(); });
        for (const bool open : {false, true})
            for (const TypedName& t : TwoWordNamesOf(list)) {
                const QString what = QStringLiteral("%1, \"%2\" typed in the %3 list")
                                         .arg(list->objectName(), t.typed,
                                              open ? QStringLiteral("open") : QStringLiteral("closed"));
                if (!FocusForTyping(list)) {
                    in.faults << what + QStringLiteral(": the list does not take the focus");
                    continue;
                }
                heard.clear();
                const qsizetype boxes = platform::ShownDialogs().size();
                if (open) {
                    TypeIntoFocus(QStringLiteral(" "));
                    if (!list->view()->isVisible()) {
                        in.faults << what + QStringLiteral(": a space on the fresh list did not open it");
                        continue;
                    }
                    TypeIntoFocus(t.typed, TypingPace);
                    if (list->view()->currentIndex().row() != ItemNamed(list, t.chosen))
                        in.faults << what + QStringLiteral(": the open list shows ") +
                                         list->view()->currentIndex().data().toString();
                    TypingPace();
                    TypeIntoFocus(QStringLiteral("\r"));
                } else {
                    TypeIntoFocus(t.typed, TypingPace);
                    if (!heard.isEmpty())
                        in.faults << what + QStringLiteral(": the window heard of ") + heard.join(QStringLiteral(", ")) +
                                         QStringLiteral(" before the name was typed whole");
                    if (platform::ShownDialogs().size() != boxes)
                        in.faults << what + QStringLiteral(": a box came before the name was typed whole: ") +
                                         platform::ShownDialogs().last().prompt;
                    heard.clear();
                    TypingPause();
                }
                const int chosen = ItemNamed(list, t.chosen);
                if (list->currentIndex() != chosen)
                    in.faults << what + QStringLiteral(": chose ") + list->currentText();
                else if (heard != (chosen == shown ? QStringList() : QStringList{t.chosen}))
                    in.faults << what + QStringLiteral(": the window heard of [") + heard.join(QStringLiteral(", ")) +
                                     QStringLiteral("]");
                if (QApplication::activePopupWidget()) {
                    in.faults << what + QStringLiteral(": the list is left open");
                    list->hidePopup();
                }
                list->setCurrentIndex(shown);
            }
        QObject::disconnect(listening);
    }
}

// Every member's first pick of each survivor and margin pool is LA Chargers:
// "LA Rams" typed into a later week passes that used team on the way.
void UseATeamInTheFirstWeeks(AppState& s)
{
    for (PlayerRecord& p : s.Players) {
        p.SurvivorPick[0] = p.Survivor2Pick[0] = 25;
        p.MarginPick[0] = 25;
    }
}

const QString kHostPasswordFile = QStringLiteral("/users2017/NFLVask/AB12/pass2017.txt");

TEST_F(AllWindows, EveryTeamListTakesATypedNameWhole)
{
    UseATeamInTheFirstWeeks(s);
    ASSERT_TRUE(SavePlayers(s).ok);
    // The pool's host, for the lists a window fills from it after it opens
    // (the favourite team of "Update Password File On Host").
    HostStandIn host;
    ASSERT_TRUE(host.ready) << host.failure.toStdString();
    host.put(kHostPasswordFile, "\"A\",\"Ann\",\"pw\",\"ann@pool.invalid\",\"r\",\"\",\"\",\"\",\"\",11\r\n");
    platform::WritePrivateProfileString(QStringLiteral("Options"), QStringLiteral("MakerHost"), host.base(), s.IniPath);
    platform::ForceInternetConnected(1);
    const auto connectionBack = qScopeGuard([] { platform::ForceInternetConnected(-1); });

    frmMain main(s);
    main.show();
    QStringList typedInto, skipped;
    WindowWatcher watcher;
    watcher.check = [&](QWidget* w, Inspection& in) { TypeIntoTeamLists(w, in, typedInto, skipped); };
    RunEveryMenuCommand(main, watcher);
    MakeEveryOtherWindow(s, main, watcher);
    report(watcher.inspections);
    skipped.removeDuplicates();
    for (const QString& list : skipped)
        std::cout << "not typed into: " << list.toStdString() << '\n';
    // Every window that holds lists of the teams had them typed into, the
    // lists a window fills after it opens included: a window whose lists
    // were left out fails here.
    QStringList windows;
    for (const QString& list : typedInto)
        windows << list.section(QLatin1Char('/'), 0, 0);
    windows.removeDuplicates();
    windows.sort();
    EXPECT_EQ(windows, (QStringList{"frmBuildWebsite", "frmDPlayer", "frmHigh5", "frmMargin", "frmNewSurvivorI",
                                    "frmNewSurvivorII", "frmPoolAnalyst", "frmSchedule", "frmTResults",
                                    "frmchangehost"}));
    for (const char* known : {"frmSchedule/Combo1(0)", "frmSchedule/Combo1(31)", "frmNewSurvivorI/Combo1(1)",
                              "frmNewSurvivorII/Combo1(1)", "frmMargin/Combo1(1)", "frmchangehost/Combo3"})
        EXPECT_TRUE(typedInto.contains(QString::fromLatin1(known))) << known << " was not typed into";
}

// Pages name files and windows as the program does: the all-picks text file
// of a week, and the Top Ten picksheet by its window's title.
TEST_F(AllWindows, HelpPagesNameFilesAndWindowsAsTheProgramDoes)
{
    EXPECT_TRUE(HelpPageText(QStringLiteral("1096.html")).contains(AllPicksTextFileName(5)))
        << AllPicksTextFileName(5).toStdString();
    frmTopTen topTen(s);
    const QString title = topTen.windowTitle();
    EXPECT_FALSE(title.isEmpty());
    EXPECT_TRUE(HelpPageText(QStringLiteral("1076.html")).contains(title)) << title.toStdString();
    for (const platform::HelpTopicInfo& t : platform::HelpTopics())
        if (t.topic == platform::HelpTopic::TopTenPicksheet)
            EXPECT_EQ(QString::fromUtf8(t.title), title);
}

} // namespace

} // namespace all_windows_test_unit
