/*
 * Converts between GameRecord and its packed 34-byte form, and stores the season as a flat file of
 * such records. The file runs week slot outer and game slot inner, while the array in memory is
 * indexed game first. Reading maps record n to week n / 16 and game n % 16, and saving writes the
 * same order back. Helpers read a whole file (creating it when it is missing), word write errors
 * the same way, and replace a file through a work file. The file also derives spread winners from
 * scores and spreads, and sorts team codes into groups.
 */
#include "core/SeasonStore.h"
#include "core/ByteIO.h"
#include "core/DamagedFiles.h"

#include <QDir>
#include <QFile>

// The field order here is the file layout and must match UnpackGameRecord exactly. It is 6 bytes,
// two floats, 4 bytes, 4 spare bytes, 5 bytes, a float and 3 bytes, which with 4-byte floats adds
// up to the 34 bytes of kGameRecordSize.
QByteArray PackGameRecord(const GameRecord& g)
{
    ByteWriter w;
    w.u8(g.HomeTeam);
    w.u8(g.AwayTeam);
    w.u8(g.HomeScore);
    w.u8(g.AwayScore);
    w.u8(g.WinnerScore);
    w.u8(g.LoserScore);
    w.f32(g.HomeSpread);
    w.f32(g.AwaySpread);
    w.u8(g.Winner);
    w.u8(g.Loser);
    w.u8(g.SpreadWinner);
    w.u8(g.SpreadLoser);
    w.bytes(g.Spare1.data(), 4);
    w.u8(g.AwayConference);
    w.u8(g.HomeConference);
    w.u8(g.AwayDivision);
    w.u8(g.HomeDivision);
    w.u8(g.Spare2);
    w.f32(g.OverUnderLine);
    w.u8(static_cast<quint8>(g.OverUnderWinner));
    w.u8(static_cast<quint8>(g.OverUnderLoser));
    w.u8(g.Spare3);
    return w.data;
}

GameRecord UnpackGameRecord(const char* bytes)
{
    // The fields are read in the same order PackGameRecord writes them. The caller must supply at
    // least 34 bytes, which ReadSeasonFile checks before each call.
    ByteReader r(bytes);
    GameRecord g;
    g.HomeTeam = r.u8();
    g.AwayTeam = r.u8();
    g.HomeScore = r.u8();
    g.AwayScore = r.u8();
    g.WinnerScore = r.u8();
    g.LoserScore = r.u8();
    g.HomeSpread = r.f32();
    g.AwaySpread = r.f32();
    g.Winner = r.u8();
    g.Loser = r.u8();
    g.SpreadWinner = r.u8();
    g.SpreadLoser = r.u8();
    r.bytes(g.Spare1.data(), 4);
    g.AwayConference = r.u8();
    g.HomeConference = r.u8();
    g.AwayDivision = r.u8();
    g.HomeDivision = r.u8();
    g.Spare2 = r.u8();
    g.OverUnderLine = r.f32();
    g.OverUnderWinner = static_cast<char>(r.u8());
    g.OverUnderLoser = static_cast<char>(r.u8());
    g.Spare3 = r.u8();
    return g;
}

StoreResult ReadDataFile(const QString& path, QByteArray& data)
{
    // data is cleared first, so every failure leaves it empty.
    data.clear();
    QFile f(path);
    // A missing file is created by opening it for writing and closing it at once, so a first run
    // leaves an empty file behind. A file that cannot be created is reported as "Cannot create".
    if (!f.exists()) {
        if (!f.open(QIODevice::WriteOnly))
            return {false, QStringLiteral("Cannot create ") + path + QStringLiteral(": ") + f.errorString()};
        f.close();
    }
    if (!f.open(QIODevice::ReadOnly))
        return {false, QStringLiteral("Cannot open ") + path + QStringLiteral(": ") + f.errorString()};
    data = f.readAll();
    return {};
}

QString CannotWriteText(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot write ") + QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

StoreResult WriteDataFile(const QString& path, const QByteArray& data, platform::FileAccess access)
{
    // The file system's message is wrapped, so the caller gets "Cannot write", the path in native
    // separators, ": " and the reason.
    StoreResult r = WriteWholeFile(path, data, access);
    if (!r.ok)
        r.error = CannotWriteText(path, r.error);
    return r;
}

StoreResult ReplaceThroughWorkFile(const QString& workPath, const QString& path, const QByteArray& data,
                                   platform::FileAccess access)
{
    // A file found damaged when it was read is copied aside before anything
    // of this save touches the disk.
    if (const StoreResult kept = KeepDamagedFileCopy(path); !kept.ok)
        return kept;
    // Every failure names the file being saved, not its work file: that is
    // the file the administrator knows and whose old content is kept.
    // The work file is held as the writer's work files are, from before it
    // has its name until it is removed: no start takes it for a dead save's.
    platform::WholeFileWriter work(workPath, access);
    work.keepHeldAfterCommit();
    // Open, write and commit run in order and stop at the first failure; a failed open or write
    // takes the writer's error text.
    const StoreResult written = work.open() && work.write(data) ? work.commit()
                                                                  : StoreResult{false, work.errorString()};
    if (!written.ok) {
        // The work file is removed, and the error is reworded to name the real path while keeping
        // the writer's error number.
        QFile::remove(workPath);
        return {false, CannotWriteText(path, written.error), written.number, path};
    }
    // The file is replaced by what reached the disk.
    QFile in(workPath);
    if (!in.open(QIODevice::ReadOnly)) {
        const QString reason = in.errorString();
        QFile::remove(workPath);
        return {false, CannotWriteText(path, reason), 0, path};
    }
    const QByteArray onDisk = in.readAll();
    in.close();
    const StoreResult replaced = WriteDataFile(path, onDisk, access);
    // The work file is removed whether or not the copy succeeded.
    QFile::remove(workPath);
    return replaced;   // and the work file's hold goes with work
}

StoreResult ReadSeasonFile(const QString& path, SeasonSchedule& schedule)
{
    QByteArray data;
    if (const StoreResult r = ReadDataFile(path, data); !r.ok)
        return r;
    // Slots beyond the end of a short file get a default record, and bytes past 352 records are
    // ignored. For example, a 340-byte file fills records 0 to 9 (week 0, games 0 to 9) and leaves
    // the rest empty.
    const GameRecord empty{};
    for (int n = 0; n < kSeasonRecordCount; ++n) {
        const int week = n / kGameSlots, game = n % kGameSlots;
        const qsizetype off = static_cast<qsizetype>(n) * kGameRecordSize;
        schedule.games[game][week] =
            off + kGameRecordSize <= data.size() ? UnpackGameRecord(data.constData() + off) : empty;
    }
    return {};
}

StoreResult SaveSeasonFile(const QString& path, const SeasonSchedule& schedule)
{
    // A damaged file is copied aside before the new content is built; if that copy fails, nothing
    // is written.
    if (const StoreResult kept = KeepDamagedFileCopy(path); !kept.ok)
        return kept;
    QByteArray out;
    out.reserve(kSeasonRecordCount * kGameRecordSize);
    for (int week = 0; week < kWeekSlots; ++week)
        for (int game = 0; game < kGameSlots; ++game)
            out += PackGameRecord(schedule.games[game][week]);
    return WriteDataFile(path, out);
}

void ComputeSpreadResult(GameRecord& g)
{
    // Both scores at 0 count as not played, so the pair is set to kNotDecided.
    if (g.HomeScore == 0 && g.AwayScore == 0) {
        g.SpreadWinner = kNotDecided;
        g.SpreadLoser = kNotDecided;
        return;
    }
    // Each side's score is added to that side's own spread. For example, home 20 with spread -3.5
    // gives 16.5, and away 17 with 3.5 gives 20.5, so the away team covers. Equal sums set both
    // fields to 0.
    const float h = static_cast<float>(g.HomeScore) + g.HomeSpread;
    const float a = static_cast<float>(g.AwayScore) + g.AwaySpread;
    if (h > a) {
        g.SpreadWinner = g.HomeTeam;
        g.SpreadLoser = g.AwayTeam;
    } else if (h < a) {
        g.SpreadWinner = g.AwayTeam;
        g.SpreadLoser = g.HomeTeam;
    } else {
        g.SpreadWinner = 0;
        g.SpreadLoser = 0;
    }
}

void ComputeSpreadResults(SeasonSchedule& schedule)
{
    for (int week = 0; week < kWeekSlots; ++week)
        for (int game = 0; game < kGameSlots; ++game)
            ComputeSpreadResult(schedule.games[game][week]);
}

bool IsRealTeam(int teamCode)
{
    // Only 0 and the Over and Under codes are excluded; any other value counts as a team.
    return teamCode != 0 && teamCode != kTeamOver && teamCode != kTeamUnder;
}

bool IsNFCTeam(int t)
{
    // A fixed set of codes. Any code outside it, including 0 and the Over and Under codes, returns
    // false.
    switch (t) {
    case 1: case 2: case 5: case 6: case 8: case 10: case 11: case 17:
    case 19: case 20: case 23: case 26: case 27: case 28: case 29: case 30:
        return true;
    }
    return false;
}

bool IsAFCTeam(int t)
{
    // A fixed set of codes, separate from IsNFCTeam's; any other code returns false.
    switch (t) {
    case 3: case 4: case 7: case 9: case 12: case 13: case 14: case 15:
    case 16: case 18: case 21: case 22: case 24: case 25: case 31: case 32:
        return true;
    }
    return false;
}
