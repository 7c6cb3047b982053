// Times one weekly standings computation and one season standings
// computation (weeks 1 to 21) for pools of 1,000 and 10,000 members with a
// full season of scores and picks, as the standings windows run them on every
// change of week or sort.
#include "pool/LastGame.h"
#include "pool/PoolScoring.h"
#include "BenchSeason.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdio>

int main()
{
    QRandomGenerator rng(2017);
    const SeasonSchedule schedule = FullSeason(rng);
    QString abbrs[kTeamTextCodes];
    for (int members : {1000, 10000}) {
        const QVector<PlayerRecord> players = BenchPool(members, rng);
        ScoringOptions o;
        o.WeeklySort = SortKey::Points;
        o.WeeklyFirst = WeeklyTiebreaker::MonGame;
        o.WeeklySecond = WeeklyTiebreaker::Wins;
        o.MondayBustIfOver = true;
        o.UsingMondayTiebreaker = true;
        o.SeasonSort = SortKey::Points;
        o.SeasonFirst = SeasonTiebreaker::MNAvg;
        o.SeasonSecond = SeasonTiebreaker::WinPct;
        o.MinSeasonOption = 1;
        o.MinSeasonWeeks = 12;
        o.OverUnderPlaying = true;
        o.CurrentWeek = kSeasonWeeks;
        constexpr int kRuns = 5;

        double weekly = 1e9, season = 1e9, seasonWindow = 1e9;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer t;
            t.start();
            WeeklyStandings w = ComputeWeeklyStandings(schedule, players, members, o, 9);
            ApplyWeeklyResults(w.Rows, schedule, players, 9, o, abbrs);
            weekly = qMin(weekly, Millis(t));

            t.restart();
            SeasonStandings s = ComputeSeasonStandings(schedule, players, members, o, 0, kSeasonWeeks - 1);
            season = qMin(season, Millis(t));

            // The season window also ranks the week before for "Last Wk".
            t.restart();
            const QVector<int> previous = BuildPreviousWeekPositions(schedule, players, members, o);
            SeasonStandings s2 = ComputeSeasonStandings(schedule, players, members, o, 0, kSeasonWeeks - 1);
            ApplyLastWeekChange(s2.Rows, previous, o.CurrentWeek);
            seasonWindow = qMin(seasonWindow, Millis(t));
            if (w.Rows.isEmpty() || s.Rows.isEmpty())
                return 1;
        }
        std::printf("%6d members: weekly standings %.2f ms, season standings (weeks 1-21) %.2f ms, "
                    "season window with last week %.2f ms\n",
                    members, weekly, season, seasonWindow);
    }
    return 0;
}
