#pragma once
// The single pages of the web page manager's "NFL Web Pages" and "Pool Web
// Pages" tabs: which page file each index stands for, which pool pages need
// players, the scan that tells which of them exist in the web folder, the
// "Delete" of one page and the "Start New Week" clearing of last week's pages.
// Everything works on a folder given by the caller (the web folder), so it
// runs without a window.
#include <QString>
#include <QStringList>

#include <array>

inline constexpr int kSinglePageCount = 12;
// The NFL tab's "NFL Interrogator": no page, no status.
inline constexpr int kInterrogatorIndex = 10;
// The NFL tab's "This Weeks Matchups" and "Mon. Nite Football".
inline constexpr int kThisWeekIndex = 2;
inline constexpr int kMondayNightIndex = 11;

struct SinglePage {
    QString caption;    // the "Include on Pool Home Page" check box
    QString file;       // empty: no page
    // Pool pages that need at least one player: the second line of the
    // "Insufficient # of Players" warning; empty for the others.
    QString needsPlayers;
};

const std::array<SinglePage, kSinglePageCount>& NflSinglePages();
const std::array<SinglePage, kSinglePageCount>& PoolSinglePages();

inline const QString kHomePageFile = QStringLiteral("index.htm");
inline const QString kSmartPicksheetFile = QStringLiteral("smartpiksheet.htm");
inline const QString kTestDesignFile = QStringLiteral("testdesign.htm");
inline const QString kTickerFile = QStringLiteral("ticker.htm");

// "You need to have at least one player in pool", a line break and the
// page's own line.
QString NeedsPlayersText(const SinglePage& page);

// Which pages exist: the home page ("index.htm", both "Pool Home Page"
// labels), the NFL pages (the interrogator's entry is always false and is not
// shown) and the pool pages.
struct ExistingPages {
    bool homePage = false;
    std::array<bool, kSinglePageCount> nfl{};
    std::array<bool, kSinglePageCount> pool{};
};
ExistingPages ScanExistingPages(const QString& folder);

// A file of the folder by name, found without regard to case (the pages keep
// the capitals they were first written with). Empty when absent.
QString FindPageFile(const QString& folder, const QString& name);
bool PageFileExists(const QString& folder, const QString& name);
// Deletes the file when present; a missing file is passed over.
void DeletePageFile(const QString& folder, const QString& name);

// "Delete" of one page: false for the interrogator (nothing to do and no
// label to paint). The pool picksheet also removes the smart picksheet; the
// pages of single players stay.
bool DeleteNflSinglePage(const QString& folder, int index);
void DeletePoolSinglePage(const QString& folder, int index);

// Whether a stored site password may name the protected home page file: not
// empty, no folder separator, no control character, not "." or "..".
bool IsPlainPageName(const QString& name);

// Whether a page file name (without regard to case) is one of the site's own
// pages: the gate, the frame and mobile pages, every page of the site page
// table and the section lists, the picksheet set, the rules, signup, test
// and ticker pages, and the numbered bracket, statpack and analyst pages.
// A site password must not name one: the home page named after it and that
// page would overwrite each other.
bool IsOwnSitePageName(const QString& pageFile);

// "Start New Week" after the question was answered OK: the home page, every
// single page, the side-pool standings and history pages, every
// "panalyst*.htm" and "statpack*.htm" (without regard to case) and the
// protected home page passwordPageName & ".htm" (only a plain name that is
// none of the site's own pages).
void StartNewWeek(const QString& folder, const QString& passwordPageName);

// The question of "Start New Week".
QString StartNewWeekQuestion();
inline const QString kStartNewWeekTitle = QStringLiteral("Delete Last Weeks Web Pages");
