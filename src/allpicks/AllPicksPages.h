#pragma once
// The all-picks web pages "picks.htm" (winning picks in bold) and
// "picks2.htm" (team logos, winning picks in green on the win colour), one
// table each with the game heads, the over/under rows, a row per listed
// member and the week's consensus.
#include "allpicks/AllPicks.h"
#include "core/AppState.h"
#include "core/PageHelpers.h"

#include <QString>
#include <QStringList>

inline const QString kPicksPageName = QStringLiteral("picks.htm");
inline const QString kPicks2PageName = QStringLiteral("picks2.htm");

enum class PicksPageKind { Picks, Picks2 };

// [picks2] "wincolour": at most 12 characters, default "0"; a value that is
// empty or not a whole number counts as 0 (white).
qint32 ReadWinColor(const QString& iniPath);
// "#FFFFFF" for 0, else the colour as "#RRGGBB".
QString WinColorHtmlOf(qint32 winColor);

// 3 + the game columns (slots with both teams) + the extra column.
int AllPicksTableColumns(const SeasonSchedule& schedule, int week, int extraColumns = 1);

// The title row's caption: the order, and "  (Bold=Win)" once a game is scored.
QString AllPicksPageCaption(const QString& weeklySortOrder, bool standingsOrder, bool anyGamePlayed);

// One page in memory. report must have been ranked by RankWeek.
PageWriter BuildAllPicksPage(const AppState& s, const AllPicksReport& report, const AllPicksChoices& choices,
                             PicksPageKind kind, const QString& winColorHtml);

struct AllPicksPagesResult {
    bool ok = true;
    QString failedPath;        // the page that could not be written
    QString error;             // and the system's reason
    QStringList written;       // full paths of the pages written
};

// Ranks the week, reads the win colour and writes picks.htm, then ranks
// again and writes picks2.htm, each whole into the Webpages folder. A page
// that cannot be written is reported in the result; the other is still
// written.
AllPicksPagesResult WriteAllPicksPages(const AppState& s, AllPicksReport& report, const AllPicksChoices& choices);
