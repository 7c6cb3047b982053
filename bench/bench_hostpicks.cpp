// Reads a host picks file of 5,000 submissions and merges it into rosters of
// 1,000 and 10,000 members; prints the read and merge times.
#include "core/TeamNames.h"
#include "host/HostPicks.h"

#include <QElapsedTimer>
#include <cstdio>

int main()
{
    constexpr int kRecords = 5000;
    // Team locations come from the built-in table and feed both the file lines and the merge.
    QString locations[kTeamTextCodes];
    for (int t = 0; t < kTeamTextCodes; ++t)
        locations[t] = BuiltInTeamLocation(t);
    SeasonSchedule schedule{};
    // Only week index 1 holds games: game g has home team 2g + 1 and away team 2g + 2.
    for (int g = 0; g < 16; ++g) {
        schedule.at(g, 1).HomeTeam = quint8(2 * g + 1);
        schedule.at(g, 1).AwayTeam = quint8(2 * g + 2);
    }
    QByteArray file;
    for (int r = 0; r < kRecords; ++r) {
        QByteArray line = "2,\"Player " + QByteArray::number(r) + "\",\"pw\",\"r\"";
        // Each of the 16 picks names either game k's home or away location with "-3.5", then the
        // point value k + 1. The side alternates with (r + k) % 2: record 0 picks locations[1] for
        // game 0, and record 1 picks locations[2].
        for (int k = 0; k < 16; ++k)
            line += ",\"" + locations[2 * k + 1 + (r + k) % 2].trimmed().toLatin1() + "-3.5\"," +
                    QByteArray::number(k + 1);
        line += ",\"None\",\"" + locations[3].trimmed().toLatin1() + "\",\"None\",41,\"\",\"\",\"\",\"\",\"\",\"x\"\r\n";
        file += line;
    }
    QElapsedTimer t;
    t.start();
    const HostPicksFile picks = ReadHostPicksFile(file);
    const double readMs = t.nsecsElapsed() / 1e6;
    // A file the reader refuses ends the benchmark with exit code 1, before any merge.
    if (!picks.problem.isEmpty()) {
        std::printf("refused: %s\n", qPrintable(picks.problem));
        return 1;
    }
    std::printf("read %d records: %.1f ms\n", int(picks.records.size()), readMs);
    for (int members : {1000, 10000}) {
        QVector<PlayerRecord> players(members);
        // Roster names take the same "Player n" form as the file's names.
        for (int i = 0; i < members; ++i) {
            players[i].PlayingName = FixedText(QStringLiteral("Player %1").arg(i), kPlayingNameWidth);
            // Every member gets SurvivorMember 1.
            players[i].SurvivorMember = 1;
        }
        t.restart();
        const HostPicksMerge merged = MergeHostPicks(picks.records, players, members, schedule, locations);
        std::printf("merge into %d members: %.1f ms (%d names not on the roster)\n", members,
                    t.nsecsElapsed() / 1e6, int(merged.unmatchedNames.size()));
    }
    return 0;
}
