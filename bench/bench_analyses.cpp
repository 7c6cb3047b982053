// Times the pool analyses on pools of 1,000 and 10,000 members with a full
// 21-week season of scores and picks: the pool room's four computations
// (weekly winners and last places, the hottest members over weeks 1-21, the
// best Monday-night record and the best tiebreaker average) at week 21; and
// the pool experts of week 21 (sixteen games ranked over twenty earlier weeks);
// and the player analyst's pages for 1,000 members (one recomputation and one
// page each, and the link page), written by a window never shown; the
// player statpak's load through week 21, a week change 21 to 20 and back, and
// its pages for 1,000 members; the pool statpak's load at week 21 and one
// "All Teams" pool analyst ranking at week 21.
#include "analyses/PlayerStatPak.h"
#include "analyses/PoolAnalyst.h"
#include "analyses/PoolExperts.h"
#include "analyses/PoolStatPak.h"
#include "analyses/frmPAnalyze.h"
#include "platform/ProgramFolder.h"
#include "analyses/PoolRoom.h"
#include "BenchSeason.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QRandomGenerator>
#include <cstdio>

namespace {

// The analyst's pages for members into a temporary program folder.
double analystPages(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players)
{
    // The directory and its pages are removed when this function returns.
    QTemporaryDir dir;
    platform::SetProgramFolder(dir.path());
    QDir(dir.path()).mkdir(QStringLiteral("Webpages"));
    AppState s;
    s.Schedule = schedule;
    s.Players = players;
    s.PlayerCount = qint16(players.size());
    RecountMembers(s);
    // CurrentWeek is set to kSeasonWeeks, the last week, so the pages cover the whole season.
    s.CurrentWeek = kSeasonWeeks;
    s.WebPagesPath = dir.filePath(QStringLiteral("Webpages/"));
    for (int code = 0; code < kTeamTextCodes; ++code)
        s.TeamLocations[code] = BuiltInTeamLocation(code);
    // The timer starts before the window is made, so the figure counts the window's construction
    // as well as OutputWeb. A failed write returns -1, which is then printed as the time.
    QElapsedTimer t;
    t.start();
    frmPAnalyze w(s);
    if (!w.OutputWeb(false))
        return -1;
    return Millis(t);
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform must be chosen before QApplication exists, so that windows can be
    // made without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QRandomGenerator rng(2017);
    // Both pool sizes share one schedule. The generator keeps running, so the two pools draw
    // different picks.
    const SeasonSchedule schedule = FullSeason(rng);
    // This folder takes the player statpak's pages on every run.
    QTemporaryDir folder;
    for (int members : {1000, 10000}) {
        QVector<PlayerRecord> players = BenchPool(members, rng);
        // Members 7, 57, 107 and so on get MarginMember 2: 20 members in the 1,000 pool and 200 in
        // the 10,000 pool.
        for (int i = 7; i < members; i += 50)
            players[i].MarginMember = 2;   // a few margin-pool-only members
        PoolRoomSettings settings;
        settings.CurrentWeek = kSeasonWeeks;
        ScoringOptions& o = settings.Scoring;
        o.WeeklySort = SortKey::Points;
        o.WeeklyFirst = WeeklyTiebreaker::MonGame;
        o.WeeklySecond = WeeklyTiebreaker::Wins;
        o.UsingMondayTiebreaker = true;
        o.SeasonSort = SortKey::Points;
        o.SeasonFirst = SeasonTiebreaker::MNAvg;
        o.SeasonSecond = SeasonTiebreaker::WinPct;
        constexpr int kRuns = 5;

        // Each figure keeps the fastest of five runs; the 1e9 start gives way to the first run.
        double weeks = 1e9, hottest = 1e9, record = 1e9, average = 1e9;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer t;
            t.start();
            // The weekly ranking goes straight into FillWinnerList, so the figure covers both
            // ranking and formatting.
            const QStringList winners = FillWinnerList(RankWeeks(schedule, players, members, settings), players, settings);
            weeks = qMin(weeks, Millis(t));
            t.restart();
            // The week range 0..kSeasonWeeks - 1 covers every week of the season.
            const QStringList hot = HottestLines(schedule, players, members, settings, 0, kSeasonWeeks - 1);
            hottest = qMin(hottest, Millis(t));
            t.restart();
            const QStringList mn = BestMondayRecordLines(schedule, players, members, settings);
            record = qMin(record, Millis(t));
            t.restart();
            const QStringList tb = BestTiebreakerLines(schedule, players, members, settings);
            average = qMin(average, Millis(t));
            // Any empty list ends the benchmark with exit code 1.
            if (winners.isEmpty() || hot.isEmpty() || mn.isEmpty() || tb.isEmpty())
                return 1;
        }
        std::printf("%6d members, pool room at week 21: weekly winners %.2f ms, hottest %.2f ms, "
                    "Monday record %.2f ms, tiebreaker average %.2f ms, all four %.2f ms\n",
                    members, weeks, hottest, record, average, weeks + hottest + record + average);

        TeamNameTables teams;
        // The experts need only the city abbreviations, so only that table is filled.
        for (int code = 0; code < kTeamTextCodes; ++code)
            teams.TeamCityAbbrs[code] = BuiltInTeamCityAbbr(code);
        double experts = 1e9;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer t;
            t.start();
            // The check needs a nonblank name in the first row.
            const PoolExpertsView view = ShowWeekExperts(schedule, players, members, teams, {}, kSeasonWeeks - 1);
            experts = qMin(experts, Millis(t));
            if (view.Rows[0].Player.trimmed().isEmpty())
                return 1;
        }
        std::printf("%6d members, pool experts of week 21: %.2f ms\n", members, experts);
        // The analyst pages and the statpak pages are made only for the 1,000-member pool.
        if (members == 1000) {
            std::printf("%6d members, player analyst pages (load, %d pages and the link page): %.0f ms\n", members,
                        members, analystPages(schedule, players));
            // The same records and pages built in memory, nothing written.
            QElapsedTimer t;
            t.start();
            StartupSettings look;
            // This local table shadows the experts' one and holds only the team locations.
            TeamNameTables teams;
            for (int code = 0; code < kTeamTextCodes; ++code)
                teams.TeamLocations[code] = BuiltInTeamLocation(code);
            qsizetype bytes = 0;
            // Every entry of players is built, and the page sizes are summed and printed beside
            // the time.
            for (const PlayerRecord& p : players)
                bytes += BuildAnalystPage(look, BuildPlayerAnalystView(schedule, teams, p, 0, kSeasonWeeks - 1, {}))
                             .Bytes()
                             .size();
            std::printf("%6d members, player analyst records and pages built in memory: %.0f ms (%lld bytes)\n",
                        members, Millis(t), static_cast<long long>(bytes));
        }

        StatPakSettings statpak;
        statpak.Scoring = o;
        // The statpak starts from the pool room's scoring options, with its own current week.
        statpak.Scoring.CurrentWeek = kSeasonWeeks;
        double load = 1e9, back = 1e9, forward = 1e9, pages = 1e9, pagesBuilt = 1e9;
        // Each run makes a fresh pak, loads it, then moves the week back and forward. CurrentWeek
        // is changed before each ChangeWeek call, and it ends at kSeasonWeeks so the next run's
        // Load sees the same week.
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer t;
            t.start();
            PlayerStatPak pak;
            pak.Load(schedule, players, members, statpak);
            load = qMin(load, Millis(t));
            t.restart();
            statpak.Scoring.CurrentWeek = kSeasonWeeks - 1;
            pak.ChangeWeek(schedule, players, statpak);
            back = qMin(back, Millis(t));
            t.restart();
            statpak.Scoring.CurrentWeek = kSeasonWeeks;
            pak.ChangeWeek(schedule, players, statpak);
            forward = qMin(forward, Millis(t));
            if (members == 1000) {
                // The pages as OutputWeb makes them: one per regular member and the link page.
                t.restart();
                StartupSettings look;
                QStringList names;
                bool saved = true;
                QElapsedTimer building;
                qint64 buildNs = 0;
                for (int index : RegularPoolMembers(players, members)) {
                    // The building timer restarts for each member, and buildNs adds up only the
                    // view and page building. The page Save falls outside it.
                    building.start();
                    const StatPakMember m = ShowStatPakMember(pak, players, index, statpak);
                    const PageWriter page = BuildStatPakPage(look, m);
                    buildNs += building.nsecsElapsed();
                    names << m.Name;
                    // Names are appended before the page is named, so numbering starts at 1. The
                    // &= keeps any failed save.
                    saved &= page.Save(folder.filePath(StatPakMemberPageName(names.size()))).ok;
                }
                // The link page lists the member names in the order their pages were written.
                saved &= BuildStatPakLinkPage(look, names).Save(folder.filePath(kStatPakLinkPageName)).ok;
                pages = qMin(pages, Millis(t));
                pagesBuilt = qMin(pagesBuilt, buildNs / 1e6);
                if (!saved)
                    return 1;
            }
        }
        std::printf("%6d members, player statpak: load through week 21 %.2f ms, week 21 to 20 %.2f ms, "
                    "20 to 21 %.2f ms", members, load, back, forward);
        if (members == 1000)
            std::printf(", member and link pages written %.2f ms (of it building the pages %.2f ms)", pages,
                        pagesBuilt);
        std::printf("\n");

        PoolStatSettings poolStat;
        poolStat.Scoring = o;
        poolStat.Scoring.CurrentWeek = kSeasonWeeks;
        // Setting Points to true makes the pool statpak load with points on.
        poolStat.Points = true;
        double poolLoad = 1e9, ranking = 1e9;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer t;
            t.start();
            PoolStatPak pool;
            pool.Load(schedule, players, members, poolStat);
            // Load and ShowPoolStat are timed together as one step.
            const PoolStatReport report = ShowPoolStat(pool.Totals(), kSeasonWeeks, true);
            poolLoad = qMin(poolLoad, Millis(t));
            t.restart();
            // The default-constructed selection is the one printed as "All Teams".
            PoolAnalystSelection all;
            const QStringList ranked = ShowPoolAnalystList(
                RankPoolAnalyst(schedule, players, members, all, poolStat.Scoring), players, members, true);
            ranking = qMin(ranking, Millis(t));
            // An empty report or an empty ranking ends with exit code 1.
            if (report.Lines.isEmpty() || ranked.isEmpty())
                return 1;
        }
        std::printf("%6d members, pool statpak load at week 21 %.2f ms, pool analyst \"All Teams\" at week 21 %.2f ms\n",
                    members, poolLoad, ranking);
    }
    return 0;
}
