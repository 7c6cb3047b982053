#pragma once
// The outputs of the weekly and season standings built from their lines:
// the text file and clipboard lines, the printouts, the pages "weekly.htm"
// and "season.htm", and the weekly winners page "weeklywinners.htm" with its
// work file "tempwinner".
#include "core/AppState.h"
#include "core/PageHelpers.h"
#include "platform/Printout.h"
#include "pool/PoolScoring.h"
#include "pool/StandingsText.h"

#include <QString>
#include <QStringList>

inline const QString kWeeklyPageName = QStringLiteral("weekly.htm");
inline const QString kSeasonPageName = QStringLiteral("season.htm");
inline const QString kWeeklyWinnersPageName = QStringLiteral("weeklywinners.htm");
inline const QString kWeeklyWinnerFile = QStringLiteral("tempwinner");

// The rights notice of the pool pages' footer.
QString PoolPageRightsNotice();
// "<STRONG><FONT COLOR=..." with the notice, then the pool title closing the
// centred block. spacedClose writes " >" after the colour (as the weekly
// pages do), else ">".
void WritePoolPageFooter(PageWriter& page, const StartupSettings& s, bool spacedClose);
// The same with a notice of the page's own and the break that ends its line.
void WritePoolPageFooter(PageWriter& page, const StartupSettings& s, bool spacedClose, const QString& notice,
                         const QString& lineBreak = QStringLiteral("<BR>"));

// ---------------------------------------------------------------------------
// Text file and clipboard

// Rule lines, an empty line, the heading, an empty line, the list lines.
QStringList StandingsTextFileLines(const QStringList& ruleLines, const QString& heading, const QStringList& lines);
// Rule lines, an empty line, the heading and the list lines, each ended by CR LF.
QString StandingsClipboardText(const QStringList& ruleLines, const QString& heading, const QStringList& lines);

// ---------------------------------------------------------------------------
// Printouts (one copy each; the caller separates copies)

struct StandingsPrintText {
    QStringList ruleLines;   // the five rule lines
    QString firstTiebreaker, secondTiebreaker;   // short forms
    QString heading;
    QStringList lines;
    QString banner, webAddress;   // the season printout's maker line
};

platform::PrintResult PrintWeeklyStandings(platform::Printout& p, const StandingsPrintText& t);
platform::PrintResult PrintSeasonStandings(platform::Printout& p, const StandingsPrintText& t);

// ---------------------------------------------------------------------------
// Pages

// "weekly.htm": the list lines as the window shows them (escaped here).
PageWriter BuildWeeklyPage(const StartupSettings& s, int week, const QStringList& ruleLines, bool overUnderPlaying,
                           const QString& heading, const QStringList& listLines);
// "season.htm"; the heading loses its outer spaces.
PageWriter BuildSeasonPage(const StartupSettings& s, int week, const QStringList& ruleLines, bool overUnderPlaying,
                           const QString& heading, const QStringList& listLines);

// The weekly winners of weeks 1 to lastWeek: every row marked "Winner" once
// each week is ranked and its result written (in the order of the rows,
// roster order when byName).
QVector<WeeklyWinnerEntry> CollectWeeklyWinners(const AppState& s, const ScoringOptions& options, int lastWeek,
                                                bool byName);
PageWriter BuildWeeklyWinnersPage(const StartupSettings& s, const QString& heading, const QStringList& lines);

// Writes "weeklywinners.htm" for weeks 1 to s.CurrentWeek into the Webpages
// folder, through the work file "tempwinner" in the program folder, which is
// deleted afterwards. Nothing is written when the Webpages folder is missing.
StoreResult WriteWeeklyWinnersPage(const AppState& s, const ScoringOptions& options, bool byName, bool onOK);
