#pragma once
// Addresses of the pool host and of the outside sites the pool's pages name.
// Every host address is a setting of [Options] with a default, read here
// once; the pool's files on the host are found from the maker's host, the
// pool account key and the [Options] "Host" choice.
#include <QString>
#include <QStringList>

class QWidget;
struct AppState;

// [Options] keys of the addresses.
inline constexpr char kMakerHostKey[] = "MakerHost";     // "http://" & MakerHostName()
inline constexpr char kSquaresHostKey[] = "SquaresHost";
inline constexpr char kLeagueSiteKey[] = "LeagueSite";
inline constexpr char kOddsSiteKey[] = "OddsSite";
inline constexpr char kNewsSiteKeyPrefix[] = "NewsSite"; // "NewsSite1" .. "NewsSite4"
inline constexpr int kNewsSiteCount = 6;                 // three news pages, the fan site and two more football pages

// The addresses, each a base without a trailing "/". An empty or missing
// setting is its default.
struct HostAddresses {
    QString makerHost;
    QString squaresHost;
    QString leagueSite;
    QString oddsSite;
    QStringList newsSites;   // kNewsSiteCount entries
};
HostAddresses ReadHostAddresses(const QString& iniPath);
QString MakerHostBase(const QString& iniPath);

// The outside pages of the tables home page's "Web Links": the odds site's
// NFL point spreads and the first news site's NFL injury report.
QString PointSpreadsUrl(const QString& iniPath);
QString InjuryReportUrl(const QString& iniPath);

// [Options] "Host" as the pool options write it (at most 49 characters).
QString ReadPoolHost(const QString& iniPath);
// True when the pool's files are on the maker's host: the "Host" setting is
// empty or the maker's host name.
bool PoolOnMakerHost(const QString& poolHost);

// A four-character key of letters and digits only: it goes into addresses.
bool IsPoolAccountKey(const QString& key);
// Makes sure s.PoolAccountKey is a usable key before a host command: when it
// is not, asks for it and stores it in [Options] "PoolAccountKey". False when
// the administrator cancels (the command then stops).
bool EnsurePoolAccountKey(AppState& s, QWidget* parent);

// The pool folder on the maker's host: "/users2017/NFLVask/" & key & "/".
QString PoolFolderUrl(const QString& iniPath, const QString& key);
// File names of a week's picks and e-mails files in the pool folder; week 0
// is the current picksheet week ("picks.txt", "emails.txt"), weeks 1..21
// "picks17" & week & ".txt" (no leading zero).
QString HostPicksName(int week);
QString HostEmailsName(int week);
// Addresses of a week's picks and e-mails files. With an own host they are
// the host's "picks.txt" and "emails.txt" whatever the week.
QString HostPicksUrl(const QString& iniPath, const QString& key, int week);
QString HostEmailsUrl(const QString& iniPath, const QString& key, int week);
// The signup file: own host & "/signup2017.txt", else in the pool folder.
QString HostSignupUrl(const QString& iniPath, const QString& key);
// Files and pages of the pool folder.
QString HostPasswordFileUrl(const QString& iniPath, const QString& key);   // "pass2017.txt"
QString HostAdminListUrl(const QString& iniPath, const QString& key);     // "adminlist2017.php"
QString HostPicksReceivedUrl(const QString& iniPath, const QString& key); // "picksin.php"
// A file at the root of the maker's host (the spreads and scores feed).
QString HostRootFileUrl(const QString& iniPath, const QString& name);
// A script under "/cgi-bin/" of the maker's host.
QString HostScriptUrl(const QString& iniPath, const QString& script);
// A page of the squares host: grids 1-2 under "/" & the key's first character
// in lower case & "/", grids 3-4 under "/0/"; page is "Admin.php",
// "Square1.php" or "Square2.php" and follows the key.
enum class SquaresGrids { OneTwo, ThreeFour };
QString SquaresPageUrl(const QString& iniPath, const QString& key, SquaresGrids grids, const QString& page);
