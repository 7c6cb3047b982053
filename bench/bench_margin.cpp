// Times the margin pool for pools of 1,000 and 10,000 members with a pick in
// every one of the 17 pool weeks and a full season of scores: the scoring,
// totals and ranking the standings window runs on opening, then the list
// file "margin.txt" and the page "margin.htm".
#include "core/AppState.h"
#include "platform/ProgramFolder.h"
#include "sidepools/margin/MarginPool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Slot g always pairs team 1+2g at home with team 2+2g away, so slot 0 is teams 1 and 2 and slot 3
// is teams 7 and 8. Each score is drawn from 3 to 44, since the upper bound is exclusive. The line
// of 3.5 can never equal a margin between whole-number scores, so no game lands exactly on the
// spread.
void FillSeason(AppState& s, QRandomGenerator& rng)
{
    for (int w = 0; w < kSeasonWeeks; ++w) {
        for (int g = 0; g < kGameSlots; ++g) {
            // The schedule is indexed by game slot first, then by week.
            GameRecord& r = s.Schedule.games[g][w];
            r.HomeTeam = quint8(1 + 2 * g);
            r.AwayTeam = quint8(2 + 2 * g);
            r.HomeScore = quint8(rng.bounded(3, 45));
            r.AwayScore = quint8(rng.bounded(3, 45));
            r.HomeSpread = -3.5f;
            r.AwaySpread = 3.5f;
        }
    }
}

// Every member joins the margin pool and gets a pick for each week from 0 through
// kMarginLastWeekSlot inclusive. Each pick is a team from 1 to 32.
void FillPool(AppState& s, int members, QRandomGenerator& rng)
{
    s.Players.resize(members);
    for (int i = 0; i < members; ++i) {
        PlayerRecord& p = s.Players[i];
        p.PlayingName = FixedText(QStringLiteral("Player %1").arg(i), kPlayingNameWidth);
        p.MarginMember = 1;
        for (int w = 0; w <= kMarginLastWeekSlot; ++w)
            p.MarginPick[w] = quint8(rng.bounded(1, 33));
    }
    // PlayerCount is a qint16, so the count is capped at 32767 and cannot wrap; 1,000 and 10,000
    // pass through unchanged.
    s.PlayerCount = qint16(qMin(members, 32767));
}

// Converts nanoseconds to milliseconds; for example, 2,500,000 ns gives 2.5.
double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

} // namespace

int main()
{
    QTemporaryDir dir;
    platform::SetProgramFolder(dir.path());
    QDir(dir.path()).mkdir(QStringLiteral("Webpages"));
    // One generator with a fixed seed is shared by all four runs, so each run draws different
    // scores and picks, but the whole sequence repeats from one program run to the next.
    QRandomGenerator rng(2017);
    std::printf("%-8s %-6s %12s %12s %12s %12s\n", "members", "judge", "score ms", "total+sort", "list file",
                "page ms");
    for (int members : {1000, 10000}) {
        for (bool lines : {false, true}) {
            AppState s;
            s.IniPath = dir.filePath(QStringLiteral("Quillbrook2017.ini"));
            s.WebPagesPath = dir.filePath(QStringLiteral("Webpages")) + QLatin1Char('/');
            s.MarginPoolName = QStringLiteral("No Margin For Error");
            s.MarginUseLines = lines ? 1 : 0;
            // The chained assignment sets both options to 1.
            s.MarginNoDups = s.MarginMissedWeeks = 1;
            s.CurrentWeek = 17;
            LoadTeamLocations(s.IniPath, s);
            LoadTeamCityAbbreviations(s.IniPath, s);
            FillSeason(s, rng);
            FillPool(s, members, rng);

            QElapsedTimer t;
            MarginStandings m;
            // The list is built before the timer starts, so only the scoring falls in the first
            // column.
            m.Rows = BuildMarginList(s.Players, s.PlayerCount, s.MarginStartWeek);
            t.start();
            ScoreMarginPool(m.Rows, s.Schedule, MarginRulesOf(s, 0));
            const double score = ms(t);
            t.restart();
            // Totalling and sorting are timed together as the single "total+sort" column.
            TotalMarginEntries(m.Rows, s.MarginStartWeek);
            SortMarginEntries(m.Rows);
            const double sort = ms(t);
            // The prize is set on the standings before both writers, since each of them is given
            // m.
            m.Prize = QStringLiteral("50");
            t.restart();
            const bool listOk = WriteMarginListFile(s, m).ok;
            const double list = ms(t);
            t.restart();
            const bool pageOk = SaveMarginStandingsPage(s, m).ok;
            const double page = ms(t);
            // All four times are printed even when a write fails; "(write failed)" is appended if
            // either writer reports not ok.
            std::printf("%-8d %-6s %12.2f %12.2f %12.2f %12.2f%s\n", s.PlayerCount, lines ? "spread" : "straight",
                        score, sort, list, page, listOk && pageOk ? "" : "  (write failed)");
        }
    }
    return 0;
}
