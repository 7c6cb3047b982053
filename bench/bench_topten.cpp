// Times the top-ten picksheet's standings (last week and the season through
// last week) for pools of 1,000 and 10,000 members with 21 weeks of picks,
// and the sheet's text with its ten standings lines.
#include "picksheets/TopTenPicksheet.h"
#include "picksheets/TopTenStandings.h"
#include "BenchSeason.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdio>

// Runs five times per pool size and keeps the smallest time for each part.
int main()
{
    QRandomGenerator rng(2017);
    const SeasonSchedule schedule = FullSeason(rng);
    StartupSettings settings;
    settings.SpreadsInUse = QStringLiteral("No");
    settings.TieRule = QStringLiteral("Tie");
    settings.MondayPointsRule = QStringLiteral("TotalPoints");
    settings.MondayBustIfOver = QStringLiteral("Yes");
    settings.UsingMondayTiebreaker = true;
    settings.WeeklySortOrder = QStringLiteral("Points");
    settings.WeeklyFirstTiebreaker = QStringLiteral("MonGame");
    settings.WeeklySecondTiebreaker = QStringLiteral("Wins");
    settings.SeasonSortOrder = QStringLiteral("Points");
    settings.SeasonFirstTiebreaker = QStringLiteral("MNAvg");
    settings.SeasonSecondTiebreaker = QStringLiteral("WinPct");
    settings.MinSeasonOption = 1;
    settings.MinSeasonWeeks = 12;
    const int week = kSeasonWeeks + 1;   // last week is week 21: the whole season counts
    PicksheetContent content;
    content.week = kSeasonWeeks;
    content.games = ListedGames(schedule, kSeasonWeeks, 0);
    // The sheet is given a single empty name.
    content.sheetNames = QStringList{QString()};
    for (int members : {1000, 10000}) {
        const QVector<PlayerRecord> players = BenchPool(members, rng);
        constexpr int kRuns = 5;
        // Both minima start at 1e9 ms, so the first run always replaces them.
        double tables = 1e9, text = 1e9;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer t;
            t.start();
            const TopTenStandings standings = ComputeTopTenStandings(
                schedule, players, members, TopTenScoringOptions(settings, week), TopTenLastWeekSlot(week));
            const TopTenTables shown = BuildTopTenTables(standings, players, settings);
            // This timing covers both the standings computation and the building of the shown
            // tables.
            tables = std::min(tables, Millis(t));
            t.restart();
            const QString sheet = BuildTopTenText(content, shown);
            text = std::min(text, Millis(t));
            // An empty sheet ends the program with exit status 1.
            if (sheet.isEmpty())
                return 1;
        }
        std::printf("top-ten standings, %5d members, 21 weeks: %8.2f ms (best of %d)\n", members, tables, kRuns);
        std::printf("top-ten text,      %5d members:           %8.3f ms (best of %d)\n", members, text, kRuns);
    }
    return 0;
}
