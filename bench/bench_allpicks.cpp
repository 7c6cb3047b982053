// Times the all-picks report at week 21 for pools of 1,000 and 10,000 members
// with a full season of scores and picks: the recompute with the week's
// ranking (every load, week change and Create), consensus.htm built in memory,
// both pick pages built and written (the site build's CreateWebPage(0)), and
// the player matrix rebuilt (every click of its window).
#include "allpicks/AllPicks.h"
#include "allpicks/AllPicksPages.h"
#include "allpicks/ConsensusPages.h"
#include "allpicks/PlayerMatrix.h"
#include "BenchSeason.h"
#include "core/AppState.h"
#include "core/TeamNames.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Each member gets, in every week and game slot, a pick that is always one of that game's two
// teams: 1 + 2*g plus 0 or 1, matching FullSeason's home team 1 + 2*g and away team 2 + 2*g. For g
// = 3 that is team 7 or 8. Points run 1 + (g + i) % 16, so each member uses each value 1..16 once
// per week; for i = 5, g = 11 the value wraps to 1.
void Pool(AppState& s, int members, QRandomGenerator& rng)
{
    s.Players.resize(members);
    for (int i = 0; i < members; ++i) {
        PlayerRecord& p = s.Players[i];
        p.PlayingName = FixedText(QStringLiteral("Player %1").arg(i), kPlayingNameWidth);
        // Members 1, 21, 41 and so on get SurvivorMember 2.
        if (i % 20 == 1)
            p.SurvivorMember = 2;
        for (int w = 0; w < kSeasonWeeks; ++w) {
            for (int g = 0; g < kGameSlots; ++g) {
                p.Picks[w][g] = quint8(1 + 2 * g + rng.bounded(2));
                p.Points[w][g] = quint8(1 + (g + i) % 16);
                p.OverUnderPicks[w][g] = rng.bounded(2) ? 'O' : 'U';
            }
            p.Tiebreaker[w] = quint8(rng.bounded(20, 70));
        }
    }
    // PlayerCount is a qint16, so the count is capped at 32767 before narrowing; both pool sizes
    // here fit. RecountMembers runs only after the roster and its count are in place.
    s.PlayerCount = qint16(qMin(members, 32767));
    RecountMembers(s);
}

} // namespace

int main()
{
    QTemporaryDir dir;
    // The program folder points into the temporary directory, which is deleted when main returns,
    // so nothing is left behind.
    platform::SetProgramFolder(dir.path());
    QDir(dir.path()).mkpath("Webpages");
    // The fixed seed repeats the same data on every run. One generator serves both pool sizes, so
    // the 10,000-member pool does not start over with the 1,000-member pool's draws.
    QRandomGenerator rng(2017);
    for (int members : {1000, 10000}) {
        AppState s;
        s.WebPagesPath = dir.filePath("Webpages") + "/";
        s.IniPath = dir.filePath("Quillbrook2017.ini");
        // The team text tables are filled from the built-in names for every code, so the pages
        // have team text to show.
        for (int t = 0; t < kTeamTextCodes; ++t) {
            s.TeamLocations[t] = BuiltInTeamLocation(t);
            s.TeamNameAbbrs[t] = BuiltInTeamNameAbbr(t);
            s.TeamCityAbbrs[t] = BuiltInTeamCityAbbr(t);
        }
        s.Schedule = FullSeason(rng);
        Pool(s, members, rng);
        BenchRules(s);
        AllPicksChoices choices;
        choices.StandingsOrder = true;
        choices.ActiveOnly = false;
        choices.GameTicked.fill(true);
        choices.OverUnderSetting = "playing";
        constexpr int kRuns = 5;

        // Each figure keeps the fastest of the five runs; the 1e9 start makes sure the first run
        // replaces it.
        double recompute = 1e9, consensus = 1e9, built = 1e9, pages = 1e9, matrix = 1e9;
        qsizetype pageBytes = 0;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer t;
            t.start();
            AllPicksReport r = RecomputeAllPicks(s.Schedule, s.Players, s.PlayerCount, s, choices, kSeasonWeeks);
            // RankWeek works on the report that RecomputeAllPicks just returned, and both are
            // timed as one step.
            RankWeek(r, s.Schedule, s, choices);
            recompute = qMin(recompute, Millis(t));

            t.restart();
            const PageWriter page = BuildSeasonConsensusPage(s, r, choices);
            consensus = qMin(consensus, Millis(t));

            t.restart();
            const QByteArray bytes = BuildAllPicksPage(s, r, choices, PicksPageKind::Picks2, "#FFFFFF").Bytes();
            built = qMin(built, Millis(t));
            pageBytes = bytes.size();

            t.restart();
            const AllPicksPagesResult written = WriteAllPicksPages(s, r, choices);
            pages = qMin(pages, Millis(t));
            t.restart();
            // Week index kSeasonWeeks - 1 is the season's last week.
            const PlayerMatrix m = BuildPlayerMatrix(s, kSeasonWeeks - 1, true, true);
            matrix = qMin(matrix, Millis(t));
            // An empty report, page or matrix, or a failed write, ends the run with exit code 1. A
            // broken step therefore cannot pass as a fast one.
            if (r.Rows.isEmpty() || page.isEmpty() || bytes.isEmpty() || !written.ok || m.Lines.isEmpty())
                return 1;
        }
        std::printf("%6d members: recompute and rank week 21 %.2f ms, consensus.htm in memory %.2f ms, "
                    "picks2.htm in memory %.2f ms (%lld bytes), CreateWebPage(0) writing both pages %.2f ms, "
                    "player matrix %.2f ms\n",
                    members, recompute, consensus, built, static_cast<long long>(pageBytes), pages, matrix);
    }
    return 0;
}
