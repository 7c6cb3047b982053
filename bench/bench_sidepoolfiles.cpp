// The side pools' own player files grown by 10 MiB of extra records ("digit.dat"
// and "SBPlayer.dat"): prints the time of a plain read of the file, of the
// model's read, and of the window that loads it into its sorted list.
#include "BenchProgramFolder.h"
#include "BenchSeason.h"   // Millis
#include "core/TeamNames.h"
#include "sidepools/digit/DigitPlayers.h"
#include "sidepools/digit/frmDPlayer.h"
#include "sidepools/sportsbox/SportsBoxData.h"
#include "sidepools/sportsbox/frmSportsBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QRandomGenerator>
#include <cstdio>

namespace {

constexpr qint64 kExtraBytes = 10 * 1024 * 1024;

// A name of 5 to 17 letters in mixed case.
QString RandomName(QRandomGenerator& rng)
{
    QString name;
    const int length = 5 + int(rng.bounded(13));
    for (int i = 0; i < length; ++i)
        name += QChar((rng.bounded(2) ? 'a' : 'A') + int(rng.bounded(26)));
    return name;
}

void PutBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// Times a plain read of the whole file at path.
void PlainRead(const char* label, const QString& path)
{
    QElapsedTimer t;
    t.start();
    QFile f(path);
    const qsizetype size = f.open(QIODevice::ReadOnly) ? f.readAll().size() : 0;
    std::printf("%-13s %9lld bytes, plain read:          %10.2f ms\n", label, static_cast<long long>(size), Millis(t));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchProgramFolder folder;
    AppState& s = folder.state;
    for (int t = 0; t < kTeamTextCodes; ++t)
        s.TeamLocations[t] = BuiltInTeamLocation(t);
    QRandomGenerator rng(17);

    // "digit.dat": 24-byte records.
    {
        QByteArray bytes;
        while (bytes.size() < kExtraBytes)
            bytes += PackDigitPlayer({RandomName(rng), quint8(1 + rng.bounded(32)), 0});
        const QString path = folder.dir.filePath(kDigitPlayerFile);
        PutBytes(path, bytes);
        PlainRead("digit.dat", path);
        QElapsedTimer t;
        t.start();
        QVector<DigitPlayerRecord> players;
        ReadDigitPlayerFile(folder.dir.path(), players);
        std::printf("%-13s %9lld players, model read:      %10.2f ms\n", "digit.dat",
                    static_cast<long long>(players.size()), Millis(t));
        t.start();
        frmDPlayer dialog(s);
        std::printf("%-13s %9d entries, players dialog:  %10.2f ms\n", "digit.dat", dialog.lstPlayer->count(),
                    Millis(t));
    }

    // "SBPlayer.dat": 20-byte records.
    {
        QByteArray bytes;
        while (bytes.size() < kExtraBytes)
            bytes += PackBoxPlayerRecord(BoxHolder(RandomName(rng), qint16(1 + rng.bounded(30000))));
        const QString path = BoxPlayerFilePath();
        PutBytes(path, bytes);
        PlainRead("SBPlayer.dat", path);
        QElapsedTimer t;
        t.start();
        QVector<BoxPlayerRecord> players;
        ReadBoxPlayers(path, players);
        std::printf("%-13s %9lld players, model read:      %10.2f ms\n", "SBPlayer.dat",
                    static_cast<long long>(players.size()), Millis(t));
        t.start();
        frmSportsBox window(s);
        std::printf("%-13s %9d entries, sports box window: %9.2f ms\n", "SBPlayer.dat", window.lstPlayer->count(),
                    Millis(t));
    }
    return 0;
}
