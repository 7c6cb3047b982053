// Reads, saves and re-reads a player file of 10,000 members and prints the times.
#include "core/PlayerStore.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

int main()
{
    constexpr int kMembers = 10000;
    QTemporaryDir dir;
    const QString path = dir.filePath("Pool.dat");

    QVector<PlayerRecord> players(kMembers);
    for (int i = 0; i < kMembers; ++i) {
        PlayerRecord& p = players[i];
        p.PlayingName = FixedText(QStringLiteral("Player %1").arg(i), kPlayingNameWidth);
        // Ids run from 1 to 10,000, which fits in qint16.
        p.PlayerId = static_cast<qint16>(i + 1);
        // Picks cycle through teams 1 to 32; for example, member 40 in week 0, slot 0 gets
        // (40+0+0)%32+1 = 9.
        for (int w = 0; w < kSeasonWeeks; ++w)
            for (int g = 0; g < kGameSlots; ++g)
                p.Picks[w][g] = static_cast<quint8>(1 + (i + w + g) % 32);
    }
    QElapsedTimer t;
    t.start();
    // Only the first save is checked; a failure there exits with 1.
    if (!SavePlayerFile(path, players, kMembers).ok)
        return 1;
    const double firstSave = t.nsecsElapsed() / 1e6;

    QVector<PlayerRecord> back;
    MemberCounts counts;
    t.restart();
    ReadPlayerFile(path, back, counts);
    const double read = t.nsecsElapsed() / 1e6;

    t.restart();
    // The save uses the count that was just read back, not kMembers.
    SavePlayerFile(path, back, counts.PlayerCount);
    const double save = t.nsecsElapsed() / 1e6;

    t.restart();
    ReadPlayerFile(path, back, counts);
    const double reread = t.nsecsElapsed() / 1e6;

    // The byte figure is computed as the count times the record size, not measured from the file.
    std::printf("members: %d (%lld bytes)\n", counts.PlayerCount,
                static_cast<long long>(counts.PlayerCount) * kPlayerRecordSize);
    std::printf("first save: %.1f ms\nread: %.1f ms\nsave: %.1f ms\nre-read: %.1f ms\n",
                firstSave, read, save, reread);
    // Exits 0 only when the re-read count is the full 10,000.
    return counts.PlayerCount == kMembers ? 0 : 1;
}
