#pragma once
// The checks of the pick page that run when a member presses "Submit Picks":
// points left out, the tiebreaker, every game picked or the set number of
// games, duplicate points, and CheckPicksheet that chains them and posts the
// form. Each writer returns the lines of one page function, preceded by an
// empty line. The functions find a game's controls by their position in the
// form: per row the first team, the second team, on confidence-point pages
// the points list, then the "None" button (value " ").
#include <QStringList>

struct AppState;
struct WebPicksheetState;

// What shapes the scripts of a pick page.
struct PickCheckOptions {
    bool confidence = false;         // confidence-point page
    bool tiebreaker = false;         // the page holds the Tiebreaker box
    int minGamesMode = 0;            // 0 "ALL", 1 "Any #", 2 a set number
    int gamesRequired = 0;           // the set number
    bool duplicatesAllowed = false;  // AllowDuplicatePoints "Yes"
    bool partial = false;            // the page offers "Submit Partial Picksheet"
    int games = 0;                   // game rows on the page
};

// Whether the pick page writes the Tiebreaker box: the Monday tiebreaker in
// use, judged by total points or winning margin.
bool PickPageHasTiebreakerBox(const AppState& s);

PickCheckOptions PickCheckOptionsOf(const AppState& s, const WebPicksheetState& st, bool confidence, int games);

QStringList NullPtsFound();
QStringList ValidTiebreaker();
QStringList AllGamesSelected(bool confidence);
QStringList ValidPlays(int gamesRequired);
// allGames: the form of the "ALL" pages, which compares every pair of lists;
// otherwise a pair counts only when both rows are picked.
QStringList NoDuplicatesFound(bool allGames, bool duplicatesAllowed);
QStringList CheckPicksheet(const PickCheckOptions& o);

// Everything the pick page's head holds after its own scripts: the checks,
// the quick picks and CheckPicksheet, in that order.
QStringList WritePickPageChecks(const PickCheckOptions& o);
