// Side-pool recomputations on generated pools: prints milliseconds per run.
#include "BenchSeason.h"
#include "core/TeamNames.h"
#include "core/AppState.h"
#include "platform/ProgramFolder.h"
#include "sidepools/bracket/BracketRanking.h"
#include "sidepools/conference/ConferencePoolStandings.h"
#include "sidepools/highfive/High5Pool.h"
#include "sidepools/lowposition/LowPosition.h"

#include <QTemporaryDir>

#include <QRandomGenerator>
#include <cstdio>

// Runs four timed sections in turn, each for 1,000 and 10,000 members. One seeded generator feeds
// the season and every pool, so each run of the program draws the same numbers as long as the
// sections keep their order.
int main()
{
    // Seed 17 makes the season and the pools repeatable. Every draw shifts what the later sections
    // get, so adding a draw changes every pool after it.
    QRandomGenerator rng(17);
    const SeasonSchedule season = FullSeason(rng);
    // Abbreviations are indexed by team text code and filled from the built-in table. The High 5
    // computation uses them, and they are copied into the low-position state.
    QString abbrs[kTeamTextCodes];
    for (int t = 0; t < kTeamTextCodes; ++t)
        abbrs[t] = BuiltInTeamCityAbbr(t);
    High5Settings settings;
    settings.WinValues = {1, 3, 6, 10, 15};
    settings.Sort = High5Sort::Points;

    for (int members : {1000, 10000}) {
        QVector<PlayerRecord> players = BenchPool(members, rng);
        for (PlayerRecord& p : players) {
            p.High5Member = 1;
            for (int w = 0; w < kSeasonWeeks; ++w)
                for (int k = 0; k < 5; ++k) {
                    // g is a game slot in [0, kGameSlots). The stored byte is 1 + 2g plus 0 or 1,
                    // so slot 3 gives 7 or 8. The same slot can be drawn twice in one week, and
                    // the later draw overwrites the earlier one.
                    const int g = int(rng.bounded(kGameSlots));
                    p.High5Picks[w][g] = quint8(1 + 2 * g + rng.bounded(2));
                }
        }
        // Rows are built once per pool and handed to both spread modes, so only ComputeHigh5Season
        // falls inside each timing.
        QVector<High5StandingRecord> rows = BuildHigh5Rows(players);
        for (bool ats : {false, true}) {
            settings.AgainstSpread = ats;
            QElapsedTimer t;
            t.start();
            ComputeHigh5Season(rows, players, season, 21, settings, abbrs);
            std::printf("High 5 season from zero, week 21, %5d members, %s: %8.2f ms\n", members,
                        ats ? "against the spread" : "straight up", Millis(t));
        }
    }

    // Low position(s) out: the full replay through week 21, a drop of 3 a
    // week, the player file saved after every week into a temporary folder.
    QTemporaryDir folder;
    // Pointing the program folder at the temporary folder keeps the weekly player saves there, and
    // they are removed with the folder.
    platform::SetProgramFolder(folder.path());
    for (int members : {1000, 10000}) {
        AppState s;
        s.Schedule = season;
        s.Players = BenchPool(members, rng);
        for (PlayerRecord& p : s.Players)
            p.LowPositionMember = 1;
        // PlayerCount is a qint16, so the count is capped at 32767. Both sizes used here fit.
        s.PlayerCount = qint16(qMin(members, 32767));
        RecountMembers(s);
        s.UsingMondayTiebreaker = true;
        s.WeeklySortInUse = QStringLiteral("Points");
        for (int t = 0; t < kTeamTextCodes; ++t)
            s.TeamCityAbbrs[t] = abbrs[t];
        s.CurrentWeek = 21;
        LowPositionView view;
        view.DropCount = 3;
        QElapsedTimer t;
        t.start();
        // Saved.ok reports whether the saves made during the replay succeeded. A failure is only
        // noted in the printed line, and the run goes on.
        const LowPositionReplayResult r = ReplayLowPositionSeason(s, view);
        std::printf("Low position(s) out replay, weeks 1-21, %5d members, saves included: %8.2f ms%s\n", members,
                    Millis(t), r.Saved.ok ? "" : " (a save failed)");
    }

    // The bracket window's opening: weeks 1..21 ranked and "bracketwinner.dat"
    // written; then the positions of 64 players among the current week's rows.
    QTemporaryDir dir;
    // These startup strings are turned into the bracket's scoring options by
    // BracketScoringOptions.
    StartupSettings startup;
    startup.SpreadsInUse = QStringLiteral("No");
    startup.TieRule = QStringLiteral("Tie");
    startup.MondayPointsRule = QStringLiteral("TotalPoints");
    startup.MondayBustIfOver = QStringLiteral("Yes");
    startup.WeeklyFirstTiebreaker = QStringLiteral("MonGame");
    startup.WeeklySecondTiebreaker = QStringLiteral("Wins");
    for (int members : {1000, 10000}) {
        const QVector<PlayerRecord> players = BenchPool(members, rng);
        // The options are built before the timer starts, so only the ranking and the file write
        // are timed.
        const ScoringOptions o = BracketScoringOptions(startup, QStringLiteral("Points"), 21);
        QElapsedTimer t;
        t.start();
        const platform::FileResult written = WriteBracketWinnerFile(dir.path(), season, players, members, o, 21);
        std::printf("Bracket ranking weeks 1..21 into bracketwinner.dat, %5d members: %8.2f ms%s\n", members,
                    Millis(t), written ? "" : " (write failed)");
        t.start();
        QVector<BracketResultRow> rows;
        // Reads the file just written back into rows, with the third argument passed as null.
        ReadBracketWinnerFile(dir.path(), rows, nullptr);
        std::printf("Bracket results read back, %5d members: %8.2f ms\n", members, Millis(t));
        t.start();
        const BracketWeekResults week(rows, 21);
        int found = 0;
        for (int i = 0; i < 64; ++i)
            found += week.find(players[(i * 7919) % members].PlayingName) != nullptr;
        std::printf("Bracket positions of 64 players in week 21, %5d members: %8.2f ms (%d found)\n", members,
                    Millis(t), found);
    }

    // Conference pool: a week change (pruning, recomputation, sorts, leaders)
    // with the members spread over 100 conferences, three each.
    ConferenceRules rules;
    rules.WeeklySortOrder = QStringLiteral("Points");
    rules.WeeklyFirstTiebreaker = QStringLiteral("MonGame");
    rules.WeeklySecondTiebreaker = QStringLiteral("Wins");
    rules.MondayBustIfOver = true;
    rules.UsingMondayTiebreaker = true;
    for (int members : {1000, 10000}) {
        QVector<PlayerRecord> players = BenchPool(members, rng);
        for (PlayerRecord& p : players)
            for (int k = 0; k < 3; ++k)
                p.ConferenceMember[rng.bounded(kConferenceCount)] = 1;
        // The same players are run once for each of the sort values 0 and 3, and the layout the
        // result reports is printed.
        for (int sort : {0, 3}) {
            QElapsedTimer t;
            t.start();
            const ConferencePoolStandings st =
                RunConferenceWeekChange(season, players, rules, 17, 0, sort, kConferenceCount);
            std::printf("Conference week change, week 17, %5d members, layout %d: %8.2f ms\n", members, st.Layout,
                        Millis(t));
        }
    }
    return 0;
}
