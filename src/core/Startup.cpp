/*
 * Sets up the program's state in two start-up reads and writes the state back at shut-down.
 * SplashLoadState runs first: it enters the program folder, loads players and the season, and sets
 * s.IniPath. MainLoadSettings, VersionFileUrl's callers and WriteShutdownSettings all use that
 * path afterwards. PrepareProgramFolders makes the working folders and copies web assets from the
 * program folder into the web folder, only where the asset is missing there. CheckForNewVersion
 * downloads a small version file and compares its first item with the running version.
 */
#include "core/Startup.h"

#include "core/MailAccounts.h"
#include "core/Settings.h"
#include "core/SettingsWrites.h"
#include "core/TeamNames.h"
#include "core/TextHelpers.h"
#include "core/WorkFiles.h"
#include "platform/FileWriter.h"
#include "platform/Net.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void SplashLoadState(AppState& s)
{
    platform::EnterProgramFolder();
    // Work files of saves that never finished (the program was stopped in
    // the middle of one) go before anything is read or written; a work file
    // that a live writer holds stays, whichever folder that writer runs in.
    RemoveUnfinishedSaveFiles(platform::ProgramFolder());
    // The season constants go into s before the players and season are loaded. The spread results
    // are then computed on the loaded schedule.
    s.SeasonWeeks = kSeasonWeeks;
    s.WeekGameCount = kGameSlots;
    s.TeamCodeCount = kTeamCodeCount;
    s.SeasonYear = kSeasonYear;
    LoadPlayers(s);
    LoadSeason(s);
    ComputeSpreadResults(s.Schedule);
    // IniPath is set only here, just before ReadSplashSettings, which is its first user. Every
    // later read and write in this file takes the path from s.
    s.IniPath = platform::ProgramFolder() + QStringLiteral("Quillbrook2017.ini");
    s.HelpFilePath = platform::ProgramFolder() + QStringLiteral("help/");
    ReadSplashSettings(s.IniPath, s);
}

void MainLoadSettings(AppState& s, double displayColorCount)
{
    // Mail accounts are read before ReadMainSettings, as its stated order requires. The callback
    // raises LastPlayerId right after [SportsBox] "BoxPlayers" is read. The team tables come last,
    // from the same file.
    ReadEmailAccounts(s.IniPath, s.EmailAccounts);
    ReadMainSettings(s.IniPath, s, [&s] { RaiseLastPlayerId(s); }, displayColorCount);
    LoadTeamNames(s.IniPath, s);
    LoadTeamLocations(s.IniPath, s);
    LoadTeamNameAbbreviations(s.IniPath, s);
    LoadTeamCityAbbreviations(s.IniPath, s);
}

namespace {
// A folder brought from another system may have other capitals ("webpages"):
// anything of that name, whatever its case, counts as present.
void makeFolderWhenMissing(const QString& programFolder, const QString& name)
{
    // The existence test is on whatever FindFileNoCase gives for the name. Only when that does not
    // exist is the folder made, under the name as given; a failed mkdir is not reported.
    if (!QFileInfo::exists(platform::FindFileNoCase(programFolder, name)))
        QDir(programFolder).mkdir(name);
}
} // namespace

// Gives four (source, target) pairs, one for each suit, and the target is always suit.jpg. Layout
// 1 gives (heart2.jpg, heart.jpg); any other layout gives (heart.jpg, heart.jpg).
QList<QPair<QString, QString>> CardImageList(int cardLayout)
{
    QList<QPair<QString, QString>> list;
    for (const char* suit : {"club", "diamond", "heart", "spade"}) {
        const QString target = QString::fromLatin1(suit) + QStringLiteral(".jpg");
        list.append({cardLayout == 1 ? QString::fromLatin1(suit) + QStringLiteral("2.jpg") : target, target});
    }
    return list;
}

// The card images come first. Then come 34 × 3 numbered GIFs (1.gif, 1h.gif, 1l.gif up to
// 34l.gif), then the fixed names. Everything after the card images is copied under its own name.
QList<QPair<QString, QString>> WebAssetList(int cardLayout)
{
    QList<QPair<QString, QString>> list = CardImageList(cardLayout);
    auto same = [&list](const QString& n) { list.append({n, n}); };
    for (int n = 1; n <= 34; ++n) {
        same(QString::number(n) + QStringLiteral(".gif"));
        same(QString::number(n) + QStringLiteral("h.gif"));
        same(QString::number(n) + QStringLiteral("l.gif"));
    }
    static const char* const kOthers[] = {
        // scripts
        "jquery-2.1.3.min.js", "top_menu.js", "brackets.js", "menu_com.js", "maketree.js",
        // pages
        "game1.html", "game2.html", "game3.html", "game4.html",
        // applets and their files
        "gamble.jar", "tunnel.jar", "anfy3d.jar", "solidscr.jar", "bookflip.jar", "mosaic.jar",
        "HTick10.class", "HTick10a.class", "VTick10.class", "VTick10a.class", "anfy.class",
        "Lware.class", "tunnel.class", "anfy3d.class", "anfy3ds0.class", "anfy3ds1.class",
        "solidscr.class", "bookflip.class", "mosaic.class", "bar2font.aft",
        // text
        "password.txt",
        // JPEG images
        "skulls.jpg", "black.jpg", "sm-skull.jpg", "cemetary.jpg", "cemetary2.jpg",
        "losersurvivor.jpg", "execlogo.jpg", "homepge3.jpg", "ourpool2.jpg", "nflcap2.jpg",
        "hardrul2.jpg", "homepge4.jpg", "woodlogo.jpg", "ourpool3.jpg", "nflcap3.jpg",
        "abc-booth.jpg", "middle.jpg", "cleader.jpg", "hawk-ray.jpg", "pool-01.jpg", "pool-02.jpg",
        "pool-03.jpg", "pool-04.jpg", "hptitle.jpg", "eve.jpg", "whale.jpg", "flight.jpg",
        "serene.jpg", "bubbles.jpg", "misty.jpg", "dolphin.jpg", "shelly.jpg", "regen.jpg",
        "nflback.jpg", "linen.jpg", "gradient.jpg", "blustone.jpg", "wbrick.jpg", "stars.jpg",
        "bluemaze.jpg", "blueball.jpg", "homepge2.jpg", "tunnel.jpg", "mosaic-01.jpg",
        "mosaic-02.jpg", "mosaic-03.jpg", "mosaic-04.jpg", "mosaic-05.jpg", "bracketbg.jpg",
        "pageBg2017.jpg",
        // GIF images
        "losersurvivorhand.gif", "dancer.gif", "faces.gif", "back.gif", "joker.gif", "blue.gif",
        "mnf_logo.gif", "mnf02.gif", "abc.gif", "bluegrid.gif", "fopen.gif", "fclosed.gif",
        "fdoc.gif", "fblank.gif", "lastnode.gif", "mlastnod.gif", "mnode.gif", "node.gif",
        "plasnode.gif", "pnode.gif", "vertline.gif", "spacer.gif", "cheers.gif", "two-bears.gif",
        "orangern.gif", "crunch.gif", "winner.gif", "fbanner.gif", "leftrun.gif", "rightrun.gif",
        "pigskin.gif", "bruised.gif", "touchdn.gif", "tackle.gif", "hptrophy.gif", "ani-td.gif",
        "cheq.gif", "field-l.gif", "field-r.gif", "hpbar.gif", "hptitle.gif", "hptitle2.gif",
        "mid-air.gif", "lace.gif", "darkblue.gif", "tanstone.gif", "pool_one.gif", "pool_two.gif",
        "fire.gif", "light2.gif", "texture2.gif", "domino.gif", "bar2font.gif", "scroll_body.gif",
        "scroll_bottom.gif", "scroll_bottom_left.gif", "scroll_bottom_right.gif", "scroll_left.gif",
        "scroll_right.gif", "scroll_top.gif", "scroll_top_left.gif", "scroll_top_right.gif",
        "margin.gif",
        // PNG images
        "printbutton.png", "Squares.png", "Bracket.png", "Conference.png", "Email.png", "High5.png",
        "History.png", "Home.png", "Injurys.png", "Leaderboard.png", "Lines.png", "Margin.png",
        "Thisweek.png", "Monday.png", "NFLPages.png", "Payouts.png", "Picks.png", "Piksheet.png",
        "PoolPages.png", "Power.png", "Rankings.png", "Rules.png", "Scores.png", "Season.png",
        "Signup.png", "Spacer.png", "Standings.png", "Stats.png", "Survivor.png", "Teams.png",
        "Text.png", "Weekly.png", "Winner.png", "Combined.png", "Digit.png", "Panalyst.png",
        "Statpack.png", "Experts.png", "Poolroom.png", "Sportsbox.png", "Nflteams.png",
        "League.png", "Points.png", "Favund.png", "Lowposition.png",
    };
    for (const char* n : kOthers)
        same(QString::fromLatin1(n));
    return list;
}

QStringList CopyWebAssets(const QString& programFolder, const QString& webFolder, int cardLayout,
                          WebAssetCopyFailures* failures)
{
    // Goes through WebAssetList in order. A source missing from the program folder, or a target
    // already in the web folder, is skipped and not counted in tried. Open, read or write failures
    // add the target to failed and keep only the first reason. Returns the copied targets, and
    // fills *failures only when the pointer is non-null.
    QStringList copied;
    WebAssetCopyFailures failed;
    // A trailing slash is added so that web + target forms a path, for both "x/Webpages" and
    // "x/Webpages/".
    QString web = webFolder;
    if (!web.endsWith(QLatin1Char('/')))
        web += QLatin1Char('/');
    for (const auto& [source, target] : WebAssetList(cardLayout)) {
        const QString from = platform::FindFileNoCase(programFolder, source);
        if (!QFileInfo(from).isFile())
            continue;
        // A file already in the web folder is never replaced, whatever its date.
        if (QFileInfo::exists(platform::FindFileNoCase(web, target)))
            continue;
        ++failed.tried;
        QFile in(from);
        QString reason;
        if (!in.open(QIODevice::ReadOnly)) {
            reason = in.errorString();
        } else {
            const QByteArray bytes = in.readAll();
            if (in.error() != QFileDevice::NoError)
                reason = in.errorString();
            else if (const platform::FileResult written = platform::WriteWholeFile(web + target, bytes); !written.ok)
                reason = written.error;
        }
        if (reason.isEmpty()) {
            copied << target;
            continue;
        }
        failed.failed << target;
        // Only the first failure's reason is kept, so the message names one cause even when
        // several files failed.
        if (failed.reason.isEmpty())
            failed.reason = reason;
    }
    if (failures)
        *failures = failed;
    return copied;
}

// Gives an empty text when nothing failed. For example, 2 failures out of 5 tried gives "2 of 5
// web files could not be copied into the folder …: reason." followed by a second line.
QString WebAssetCopyMessage(const WebAssetCopyFailures& failures, const QString& webFolder)
{
    if (failures.failed.isEmpty())
        return QString();
    return QStringLiteral("%1 of %2 web files could not be copied into the folder \"%3\": %4.")
               .arg(failures.failed.size())
               .arg(failures.tried)
               .arg(QDir::toNativeSeparators(QDir::cleanPath(webFolder)), failures.reason) +
           QStringLiteral("\r\nThe pool's web pages may miss pictures and scripts until the files are there; "
                          "the copy is tried again at the next start.");
}

// Makes the folders, then sets PdfPath and WebPagesPath, each ending in a slash. Assets are copied
// only when the web folder is a directory. The result is the copy message, which is empty when
// nothing failed or nothing was tried.
QString PrepareProgramFolders(AppState& s)
{
    const QString pf = platform::ProgramFolder();
    for (const char* name : {"PDF", "PoolRules", "Data", "Webpages"})
        makeFolderWhenMissing(pf, QString::fromLatin1(name));
    s.PdfPath = platform::PdfFolder() + QLatin1Char('/');
    // The path comes from the same case-blind lookup that decided above whether the folder was
    // present.
    s.WebPagesPath = platform::FindFileNoCase(pf, QStringLiteral("Webpages")) + QLatin1Char('/');
    WebAssetCopyFailures failures;
    if (QFileInfo(s.WebPagesPath).isDir())
        CopyWebAssets(pf, s.WebPagesPath, s.HomePageCardLayout, &failures);
    makeFolderWhenMissing(pf, QStringLiteral("TxtFiles"));
    makeFolderWhenMissing(pf, QStringLiteral("Data"));
    return WebAssetCopyMessage(failures, s.WebPagesPath);
}

// Reads [Options] "UpdateHost" with a built-in default and 200 as the size. Every trailing slash
// is dropped before the file name is appended, so "host//" becomes "host/version2017.txt".
QString VersionFileUrl(const QString& iniPath)
{
    const QString host = platform::GetPrivateProfileString(
        QStringLiteral("Options"), QStringLiteral("UpdateHost"),
        QStringLiteral("http://updates.quillbrook.invalid"), 200, iniPath);
    QString h = host;
    while (h.endsWith(QLatin1Char('/')))
        h.chop(1);
    return h + QStringLiteral("/version2017.txt");
}

// Takes the text up to the first comma, CR or LF, whichever comes first. When that item begins
// with a double quote (after blanks), it is trimmed and the quotes are removed. For example,
// "2.0",notes gives 2.0, while an unquoted " 2.0 " keeps its blanks.
QString FirstVersionItem(const QByteArray& content)
{
    QString text = QString::fromLatin1(content);
    int end = text.size();
    for (const QChar c : {QLatin1Char(','), QLatin1Char('\r'), QLatin1Char('\n')}) {
        const int i = text.indexOf(c);
        if (i >= 0 && i < end)
            end = i;
    }
    QString item = text.left(end);
    if (item.trimmed().startsWith(QLatin1Char('"'))) {
        item = item.trimmed();
        item.remove(0, 1);
        if (item.endsWith(QLatin1Char('"')))
            item.chop(1);
    }
    return item;
}

QString CheckForNewVersion(const QString& iniPath, const QString& programFolder,
                           const QString& programVersion)
{
    // Gives an empty text when there is no connection, when the download fails, or when the item
    // equals programVersion exactly. Otherwise it gives a notice naming the item.
    if (!platform::InternetConnected())
        return QString();
    const QString dest = programFolder + QStringLiteral("checkversion.txt");
    const platform::NetResult r = platform::DownloadUrlToFile(VersionFileUrl(iniPath), dest, 3, 8);
    if (!r.ok)
        return QString();
    QFile f(dest);
    QByteArray content;
    if (f.open(QIODevice::ReadOnly)) {
        content = f.readAll();
        f.close();
    }
    // The downloaded file is removed even when it could not be opened. In that case content stays
    // empty, so the item is empty.
    QFile::remove(dest);
    const QString item = FirstVersionItem(content);
    if (item == programVersion)
        return QString();
    return QStringLiteral("Vask Update ") + item + QStringLiteral(" available to download");
}

// Writes the current week, the [Screen] geometry and the active mail account. Every write is
// tried, and the first failure is returned unreported for the caller to show or log.
StoreResult WriteShutdownSettings(AppState& s, const MainWindowGeometryTwips& g)
{
    SettingsWrites ini(s.IniPath);
    ini.write(QStringLiteral("Quillbrook2017"), QStringLiteral("CurrentWeek"), QString::number(s.CurrentWeek));
    const QString screen = QStringLiteral("Screen");
    // State 2 writes a fixed geometry rather than the window's. State 1 writes the geometry
    // already held in s. Any other state first stores g into s. Both non-2 cases write State 0.
    if (g.state == 2) {
        ini.write(screen, QStringLiteral("State"), QStringLiteral("2"))
            .write(screen, QStringLiteral("Width"), QStringLiteral("10992"))
            .write(screen, QStringLiteral("Height"), QStringLiteral("6340"))
            .write(screen, QStringLiteral("Left"), QStringLiteral("93"))
            .write(screen, QStringLiteral("Top"), QStringLiteral("93"));
    } else {
        if (g.state != 1) {
            s.MainWindowWidth = static_cast<float>(g.width);
            s.MainWindowHeight = static_cast<float>(g.height);
            s.MainWindowLeft = static_cast<float>(g.left);
            s.MainWindowTop = static_cast<float>(g.top);
        }
        ini.write(screen, QStringLiteral("State"), QStringLiteral("0"))
            .write(screen, QStringLiteral("Width"), IniNumber(s.MainWindowWidth))
            .write(screen, QStringLiteral("Height"), IniNumber(s.MainWindowHeight))
            .write(screen, QStringLiteral("Left"), IniNumber(s.MainWindowLeft))
            .write(screen, QStringLiteral("Top"), IniNumber(s.MainWindowTop));
    }
    ini.write(QStringLiteral("ActiveEmail"), QStringLiteral("AcctNum"), QString::number(s.ActiveEmailAccount));
    return ini.result();
}
