// Survivor standings of both pools for 1,000 and 10,000 members with picks in
// all 21 weeks and a full season of scores, then the page and the list file.
#include "core/AppState.h"
#include "platform/ProgramFolder.h"
#include "sidepools/survivor/SurvivorEngine.h"
#include "sidepools/survivor/SurvivorPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Fills every game of every week with teams 1..32 derived from the slot and week, scores from 10
// to 34, and spreads of -3.5 home and +3.5 away. Slot 0 of week 0 gets home 1 and away 2, scoring
// 10 to 10.
void fillSeason(AppState& s)
{
    for (int w = 0; w < kSeasonWeeks; ++w)
        for (int g = 0; g < kGameSlots; ++g) {
            GameRecord& game = s.Schedule.games[g][w];
            game.HomeTeam = quint8(1 + (2 * g + w) % 32);
            game.AwayTeam = quint8(1 + (2 * g + 1 + w) % 32);
            game.HomeScore = quint8(10 + (g * 7 + w * 3) % 25);
            game.AwayScore = quint8(10 + (g * 5 + w * 11) % 25);
            game.HomeSpread = -3.5f;
            game.AwaySpread = 3.5f;
        }
}

// Every member is in both survivor pools with a pick in each week, and names are padded to the
// playing-name width. Member 1 in week slot 0 picks 8 in pool one and 6 in pool two.
void fillRoster(AppState& s, int members)
{
    s.Players.resize(members);
    for (int i = 0; i < members; ++i) {
        PlayerRecord& p = s.Players[i];
        p.PlayingName = FixedText(QStringLiteral("Member %1").arg(i), kPlayingNameWidth);
        p.SurvivorMember = p.Survivor2Member = 1;
        for (int w = 0; w < kSeasonWeeks; ++w) {
            p.SurvivorPick[w] = quint8(1 + (i * 7 + w * 3) % 32);
            p.Survivor2Pick[w] = quint8(1 + (i * 5 + w) % 32);
        }
    }
    s.PlayerCount = qint16(members);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    platform::SetProgramFolder(dir.path());
    QDir(dir.path()).mkdir(QStringLiteral("Webpages"));

    for (const int members : {1000, 10000}) {
        // Each pool size gets a fresh state, which is freed at the end of its iteration.
        auto s = std::make_unique<AppState>();
        s->IniPath = dir.filePath(QStringLiteral("Quillbrook2017.ini"));
        s->WebPagesPath = dir.filePath(QStringLiteral("Webpages")) + QLatin1Char('/');
        // Both pools get the same limits, and only pool two uses lines.
        s->SurvivorLosses = s->Survivor2Losses = 3;
        s->SurvivorNoDups = s->Survivor2NoDups = 1;
        s->SurvivorMissedWeeks = s->Survivor2MissedWeeks = 1;
        s->Survivor2UseLines = 1;
        s->CurrentWeek = 21;
        for (int c = 0; c < kTeamTextCodes; ++c) {
            s->TeamLocations[c] = BuiltInTeamLocation(c);
            s->TeamCityAbbrs[c] = BuiltInTeamCityAbbr(c);
        }
        fillSeason(*s);
        fillRoster(*s, members);

        for (const SurvivorPool pool : {SurvivorPool::One, SurvivorPool::Two}) {
            QElapsedTimer t;
            t.start();
            const StoreResult list = ComputeSurvivorStandings(*s, pool);
            // nsecsElapsed is in nanoseconds; the values are divided by 1e6 for the milliseconds
            // printed.
            const qint64 compute = t.nsecsElapsed();
            t.restart();
            // The page for a pool is timed separately, after that pool's standings have been
            // computed.
            const StoreResult page = OutputSurvivorPage(*s, pool, SurvivorPageSource::StandingsWriter, false);
            const qint64 write = t.nsecsElapsed();
            std::printf("survivor %s, %5d members: standings + list file %8.2f ms, page %8.2f ms%s\n",
                        pool == SurvivorPool::One ? "I " : "II", members, compute / 1e6, write / 1e6,
                        list.ok && page.ok ? "" : "  (write failed)");
        }
    }
    return 0;
}
