/*
 * Builds the web addresses the program uses: the maker's host, the squares host, the outside sites
 * and the files in a pool's folder on a host. Each address is read from the [Options] section of
 * the settings file given by iniPath, with trailing slashes removed and a built-in default used
 * when the setting is blank. The pool-file functions first ask ownHost whether the "Host" setting
 * names a separate host. If it does, the picks, e-mails and signup files come from that host;
 * otherwise they come from the pool folder that PoolFolderUrl builds from the maker's host and the
 * pool account key. EnsurePoolAccountKey asks the administrator for a key and saves it when the
 * stored key does not pass IsPoolAccountKey.
 */
#include "core/HostAddresses.h"

#include "core/AppState.h"
#include "core/SettingsWrites.h"
#include "core/frmOptions.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"

#include <string>

namespace {

const QString kOptions = QStringLiteral("Options");

QString withoutTrailingSlash(QString base)
{
    base = base.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QString address(const QString& iniPath, const char* key, const QString& fallback)
{
    // The size 256 limits the setting to 255 characters, in the same way that "Host" is read with
    // 50 for at most 49.
    const QString set = withoutTrailingSlash(
        platform::GetPrivateProfileString(kOptions, QLatin1String(key), QString(), 256, iniPath));
    // A setting that is missing, blank or only slashes becomes empty after trimming, so the
    // fallback is used.
    return set.isEmpty() ? fallback : set;
}

// Empty means the pool lives on the maker's host. Otherwise it is the "Host" setting, trimmed and
// without trailing slashes, used as the base of the own-host files.
QString ownHost(const QString& iniPath)
{
    const QString host = ReadPoolHost(iniPath);
    return PoolOnMakerHost(host) ? QString() : withoutTrailingSlash(host);
}

QString poolFile(const QString& iniPath, const QString& key, const QString& name)
{
    return PoolFolderUrl(iniPath, key) + name;
}

} // namespace

HostAddresses ReadHostAddresses(const QString& iniPath)
{
    HostAddresses a;
    // Each call reads every setting again, so a changed settings file takes effect on the next
    // call. Nothing is cached.
    a.makerHost = address(iniPath, kMakerHostKey, QStringLiteral("http://") + MakerHostName());
    a.squaresHost = address(iniPath, kSquaresHostKey, QStringLiteral("http://squares.quillbrook.invalid"));
    a.leagueSite = address(iniPath, kLeagueSiteKey, QStringLiteral("http://league.quillbrook.invalid"));
    a.oddsSite = address(iniPath, kOddsSiteKey, QStringLiteral("http://odds.quillbrook.invalid"));
    // Keys run from the prefix plus 1 to the prefix plus kNewsSiteCount. For example i = 2 reads
    // "NewsSite2" and falls back to the "news2" default, so the list always holds kNewsSiteCount
    // entries.
    for (int i = 1; i <= kNewsSiteCount; ++i)
        a.newsSites << address(iniPath, (std::string(kNewsSiteKeyPrefix) + std::to_string(i)).c_str(),
                               QStringLiteral("http://news%1.quillbrook.invalid").arg(i));
    return a;
}

QString PointSpreadsUrl(const QString& iniPath)
{
    return ReadHostAddresses(iniPath).oddsSite + QStringLiteral("/nfl/odds/");
}

QString InjuryReportUrl(const QString& iniPath)
{
    // value(0) returns the first news site. The list is never empty, because ReadHostAddresses
    // adds one entry for each number up to kNewsSiteCount.
    return ReadHostAddresses(iniPath).newsSites.value(0) + QStringLiteral("/nfl/injuries");
}

QString MakerHostBase(const QString& iniPath)
{
    // Gives the same result as ReadHostAddresses(iniPath).makerHost but reads only that one
    // setting.
    return address(iniPath, kMakerHostKey, QStringLiteral("http://") + MakerHostName());
}

QString ReadPoolHost(const QString& iniPath)
{
    return platform::GetPrivateProfileString(kOptions, QStringLiteral("Host"), QString(), 50, iniPath);
}

bool PoolOnMakerHost(const QString& poolHost)
{
    const QString host = poolHost.trimmed();
    // The comparison ignores case and surrounding blanks, so "  " or the maker's host name in
    // other capitals also means the maker's host.
    return host.isEmpty() || host.compare(MakerHostName(), Qt::CaseInsensitive) == 0;
}

bool IsPoolAccountKey(const QString& key)
{
    // Exactly four characters, each an ASCII letter or digit. For example "Ab12" passes, while
    // "ab-1", "abc" and accented letters fail.
    if (key.size() != 4)
        return false;
    for (QChar c : key)
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
              (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    return true;
}

bool EnsurePoolAccountKey(AppState& s, QWidget* parent)
{
    // A stored key that is already valid is kept without asking and without writing the settings
    // file.
    if (IsPoolAccountKey(s.PoolAccountKey))
        return true;
    QString prompt = QStringLiteral("Enter your pool account key: the four letters or digits that name your "
                                    "pool's folder on the host.");
    for (;;) {
        // The box opens with the current key. Blank input counts as cancel, so the loop ends only
        // with a valid key or with false.
        const QString key = platform::InputBox(prompt, QStringLiteral("Pool Account Key"), s.PoolAccountKey.trimmed(),
                                               parent)
                                .trimmed();
        if (key.isEmpty())
            return false;
        if (IsPoolAccountKey(key)) {
            // The key is written to [Options] "PoolAccountKey" before s.PoolAccountKey is updated.
            SettingsWrites writes(s.IniPath);
            writes.write(kOptions, QStringLiteral("PoolAccountKey"), key).report();
            s.PoolAccountKey = key;
            return true;
        }
        // After the first wrong entry the prompt changes to state the rule, and the box is shown
        // again.
        prompt = QStringLiteral("The pool account key is four letters or digits, nothing else. Enter your "
                                "pool account key.");
    }
}

QString PoolFolderUrl(const QString& iniPath, const QString& key)
{
    return MakerHostBase(iniPath) + QStringLiteral("/users2017/NFLVask/") + key + QLatin1Char('/');
}

QString HostPicksName(int week)
{
    // The week number is appended without padding. Week 3 gives "picks173.txt", week 12 gives
    // "picks1712.txt", and week 0 gives plain "picks.txt".
    return week == 0 ? QStringLiteral("picks.txt") : QStringLiteral("picks17%1.txt").arg(week);
}

QString HostEmailsName(int week)
{
    return week == 0 ? QStringLiteral("emails.txt") : QStringLiteral("emails17%1.txt").arg(week);
}

QString HostPicksUrl(const QString& iniPath, const QString& key, int week)
{
    const QString own = ownHost(iniPath);
    // With an own host, week and key are ignored and the host's single "picks.txt" is used.
    return own.isEmpty() ? poolFile(iniPath, key, HostPicksName(week)) : own + QStringLiteral("/picks.txt");
}

QString HostEmailsUrl(const QString& iniPath, const QString& key, int week)
{
    const QString own = ownHost(iniPath);
    return own.isEmpty() ? poolFile(iniPath, key, HostEmailsName(week)) : own + QStringLiteral("/emails.txt");
}

QString HostSignupUrl(const QString& iniPath, const QString& key)
{
    const QString own = ownHost(iniPath);
    return own.isEmpty() ? poolFile(iniPath, key, QStringLiteral("signup2017.txt"))
                         : own + QStringLiteral("/signup2017.txt");
}

QString HostPasswordFileUrl(const QString& iniPath, const QString& key)
{
    // The password file, admin list and picks-received page always come from the pool folder on
    // the maker's host, even when "Host" names an own host.
    return poolFile(iniPath, key, QStringLiteral("pass2017.txt"));
}

QString HostAdminListUrl(const QString& iniPath, const QString& key)
{
    return poolFile(iniPath, key, QStringLiteral("adminlist2017.php"));
}

QString HostPicksReceivedUrl(const QString& iniPath, const QString& key)
{
    return poolFile(iniPath, key, QStringLiteral("picksin.php"));
}

QString HostRootFileUrl(const QString& iniPath, const QString& name)
{
    // The name is appended after a single "/", so it should not begin with one.
    return MakerHostBase(iniPath) + QLatin1Char('/') + name;
}

QString HostScriptUrl(const QString& iniPath, const QString& script)
{
    return MakerHostBase(iniPath) + QStringLiteral("/cgi-bin/") + script;
}

QString SquaresPageUrl(const QString& iniPath, const QString& key, SquaresGrids grids, const QString& page)
{
    // Grids 1-2 use the key's first character in lower case as the folder, so key "Ab12" gives
    // "a"; grids 3-4 use "0".
    const QString folder = grids == SquaresGrids::OneTwo ? key.left(1).toLower() : QStringLiteral("0");
    // The page name follows the key with no separator. For example key "Ab12" and page "Admin.php"
    // give "<squares host>/a/Ab12Admin.php".
    return ReadHostAddresses(iniPath).squaresHost + QLatin1Char('/') + folder + QLatin1Char('/') + key + page;
}
