/*
 * Converts member records to and from the player file's fixed 1,887-byte layout and derives lists
 * and counts from a loaded roster. PackPlayerRecord and UnpackPlayerRecord walk the fields in one
 * shared order, so a field added or moved must change both. ReadPlayerFile slices the file into
 * records, and SavePlayerFile packs the first playerCount members back. The counting and list
 * builders look at no more than the first playerCount members.
 */
#include "core/PlayerStore.h"
#include "core/TextHelpers.h"
#include "platform/PrivateProfile.h"
#include "core/ByteIO.h"
#include "core/DamagedFiles.h"

#include <QFile>
#include <algorithm>

// Texts start as blanks of their stored width, so a new record matches the padded form that a
// record read back from the file has.
PlayerRecord::PlayerRecord()
    : PlayingName(FixedText(QString(), kPlayingNameWidth)),
      RealName(FixedText(QString(), kRealNameWidth)),
      Phone(FixedText(QString(), kPhoneWidth)),
      Email(FixedText(QString(), kEmailWidth)),
      Password(FixedText(QString(), kPasswordWidth))
{
    // A blank marks an over/under slot with no pick.
    for (auto& week : OverUnderPicks)
        week.fill(' ');
}

QString FixedText(const QString& s, int width)
{
    // Example: "Ann" at width 5 becomes "Ann  "; "Annabel" is cut to "Annab".
    QString r = s.left(width);
    if (r.size() < width)
        r += QString(width - r.size(), QLatin1Char(' '));
    return r;
}

namespace {

template <typename T>
void writeBlock(ByteWriter& w, const WeekGameBlock<T>& b)
{
    // Game is the outer loop, so all 23 weeks of game 0 come first: week 2, game 1 is byte 1 * 23
    // + 2 = 25 of the 391-byte block.
    for (int g = 0; g < kPlayerGameSlots; ++g)
        for (int wk = 0; wk < kPlayerWeekSlots; ++wk)
            w.u8(static_cast<quint8>(b[wk][g]));
}

template <typename T>
void readBlock(ByteReader& r, WeekGameBlock<T>& b)
{
    // Must keep writeBlock's game-major order, or every block reads back scrambled.
    for (int g = 0; g < kPlayerGameSlots; ++g)
        for (int wk = 0; wk < kPlayerWeekSlots; ++wk)
            b[wk][g] = static_cast<T>(r.u8());
}

void writeWeeks(ByteWriter& w, const WeekBytes& b) { w.bytes(b.data(), kPlayerWeekSlots); }
void readWeeks(ByteReader& r, WeekBytes& b) { r.bytes(b.data(), kPlayerWeekSlots); }

} // namespace

// 116 text bytes, four 391-byte blocks, four 23-byte week rows, the 2-byte id, 4 spare bytes, 100
// conference bytes and nine single bytes add up to kPlayerRecordSize.
QByteArray PackPlayerRecord(const PlayerRecord& p)
{
    ByteWriter w;
    w.data.reserve(kPlayerRecordSize);
    w.text(p.PlayingName, kPlayingNameWidth);
    w.text(p.RealName, kRealNameWidth);
    w.text(p.Phone, kPhoneWidth);
    w.text(p.Email, kEmailWidth);
    w.text(p.Password, kPasswordWidth);
    w.u8(p.PoolKind);
    writeBlock(w, p.Picks);
    writeBlock(w, p.Points);
    w.i16(p.PlayerId);
    writeWeeks(w, p.Tiebreaker);
    writeWeeks(w, p.SurvivorPick);
    writeWeeks(w, p.Survivor2Pick);
    w.u8(p.SurvivorMember);
    w.u8(p.Survivor2Member);
    writeWeeks(w, p.MarginPick);
    w.u8(p.MarginMember);
    w.bytes(p.Spare.data(), 4);
    w.bytes(p.ConferenceMember.data(), kConferenceSlots);
    w.u8(p.High5Member);
    writeBlock(w, p.High5Picks);
    w.u8(p.BookieMember);
    writeBlock(w, p.OverUnderPicks);
    w.u8(p.SignedUpOnline);
    w.u8(p.LowPositionMember);
    w.u8(p.LowPositionWeek);
    return w.data;
}

PlayerRecord UnpackPlayerRecord(const char* bytes)
{
    // The caller must supply at least kPlayerRecordSize bytes; fields come back in
    // PackPlayerRecord's order.
    ByteReader r(bytes);
    PlayerRecord p;
    p.PlayingName = r.text(kPlayingNameWidth);
    p.RealName = r.text(kRealNameWidth);
    p.Phone = r.text(kPhoneWidth);
    p.Email = r.text(kEmailWidth);
    p.Password = r.text(kPasswordWidth);
    p.PoolKind = r.u8();
    readBlock(r, p.Picks);
    readBlock(r, p.Points);
    p.PlayerId = r.i16();
    readWeeks(r, p.Tiebreaker);
    readWeeks(r, p.SurvivorPick);
    readWeeks(r, p.Survivor2Pick);
    p.SurvivorMember = r.u8();
    p.Survivor2Member = r.u8();
    readWeeks(r, p.MarginPick);
    p.MarginMember = r.u8();
    r.bytes(p.Spare.data(), 4);
    r.bytes(p.ConferenceMember.data(), kConferenceSlots);
    p.High5Member = r.u8();
    readBlock(r, p.High5Picks);
    p.BookieMember = r.u8();
    readBlock(r, p.OverUnderPicks);
    p.SignedUpOnline = r.u8();
    p.LowPositionMember = r.u8();
    p.LowPositionWeek = r.u8();
    return p;
}

MemberCounts CountMembers(const QVector<PlayerRecord>& players, int playerCount)
{
    MemberCounts c;
    const int n = std::min<int>(playerCount, players.size());
    c.PlayerCount = static_cast<qint16>(n);
    for (int i = 0; i < n; ++i) {
        const PlayerRecord& p = players[i];
        // A flag of 2 in the survivor, second survivor or margin pool keeps a member out of the
        // regular count, while any nonzero flag still counts him in that side pool.
        if (p.InRegularPool()) ++c.RegularPoolCount;
        if (p.SurvivorMember != 0) ++c.SurvivorCount;
        if (p.Survivor2Member != 0) ++c.Survivor2Count;
        if (p.MarginMember != 0) ++c.MarginCount;
        if (p.High5Member != 0) ++c.High5Count;
        if (p.LowPositionMember != 0) ++c.LowPositionCount;
    }
    return c;
}

StoreResult ReadPlayerFile(const QString& path, QVector<PlayerRecord>& players, MemberCounts& counts)
{
    // Reset first, so a failed read and an empty file both leave zero counts.
    counts = MemberCounts{};
    QByteArray data;
    if (const StoreResult r = ReadDataFile(path, data); !r.ok)
        return r;
    // Whole records only: 3,800 bytes give 2 records and the last 26 bytes are ignored.
    const int n = static_cast<int>(data.size() / kPlayerRecordSize);
    if (n == 0)
        return {};
    // Members the vector held beyond the file's count are dropped.
    players.resize(n);
    for (int i = 0; i < n; ++i)
        players[i] = UnpackPlayerRecord(data.constData() + static_cast<qsizetype>(i) * kPlayerRecordSize);
    counts = CountMembers(players, n);
    return {};
}

StoreResult SavePlayerFile(const QString& path, const QVector<PlayerRecord>& players, int playerCount,
                           platform::FileAccess access)
{
    // If the copy cannot be kept, nothing is written.
    if (const StoreResult kept = KeepDamagedFileCopy(path); !kept.ok)
        return kept;
    // A negative count writes an empty file.
    const int n = std::clamp<int>(playerCount, 0, players.size());
    QByteArray out;
    out.reserve(static_cast<qsizetype>(n) * kPlayerRecordSize);
    for (int i = 0; i < n; ++i)
        out += PackPlayerRecord(players[i]);
    return WriteDataFile(path, out, access);
}

qint16 LargestBoxPlayerId(const QString& path, bool createWhenMissing)
{
    QFile f(path);
    // Either way, a file that cannot be opened gives 0.
    if (!f.exists() && createWhenMissing) {
        if (f.open(QIODevice::WriteOnly))
            f.close();
    }
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray data = f.readAll();
    const int n = static_cast<int>(data.size() / kBoxPlayerRecordSize);
    qint16 best = 0;
    for (int i = 0; i < n; ++i) {
        // The id is the signed 16-bit value in bytes 18 and 19 of each 20-byte record; with best
        // starting at 0, an empty file gives 0 and negative ids never win.
        ByteReader r(data.constData() + static_cast<qsizetype>(i) * kBoxPlayerRecordSize + kBoxPlayerRecordSize - 2);
        best = std::max(best, r.i16());
    }
    return best;
}

QVector<SurvivorEntryRecord> BuildSurvivorList(const QVector<PlayerRecord>& players, int playerCount,
                                               SurvivorPool pool, int startWeek)
{
    QVector<SurvivorEntryRecord> rows;
    const int n = std::min<int>(playerCount, players.size());
    // A start past the last slot copies nothing; a negative one copies from slot 0.
    startWeek = std::clamp(startWeek, 0, kWeekSlots);
    for (int i = 0; i < n; ++i) {
        const PlayerRecord& p = players[i];
        // Members with a zero flag for the chosen pool get no row.
        const quint8 member = pool == SurvivorPool::One ? p.SurvivorMember : p.Survivor2Member;
        if (member == 0)
            continue;
        SurvivorEntryRecord row;
        row.PlayerIndex = static_cast<qint16>(i);
        row.EliminatedWeek = kStillAlive;
        const WeekBytes& picks = pool == SurvivorPool::One ? p.SurvivorPick : p.Survivor2Pick;
        // Slots before startWeek stay zero, like the results, wins and losses.
        for (int w = startWeek; w < kWeekSlots; ++w)
            row.Picks[w] = picks[w];
        rows.append(row);
    }
    return rows;
}

QVector<MarginEntryRecord> BuildMarginList(const QVector<PlayerRecord>& players, int playerCount, int startWeek)
{
    QVector<MarginEntryRecord> rows;
    const int n = std::min<int>(playerCount, players.size());
    startWeek = std::clamp(startWeek, 0, kWeekSlots);
    for (int i = 0; i < n; ++i) {
        const PlayerRecord& p = players[i];
        // Same row rule as the survivor list, with the margin flag and picks.
        if (p.MarginMember == 0)
            continue;
        MarginEntryRecord row;
        row.PlayerIndex = static_cast<qint16>(i);
        for (int w = startWeek; w < kWeekSlots; ++w)
            row.Picks[w] = p.MarginPick[w];
        rows.append(row);
    }
    return rows;
}

// ---- Prize settings ---------------------------------------------------------

QString PrizeValueText(const QString& setting)
{
    return FormatNumber(LeadingNumber(setting));
}

namespace {
// A missing setting reads as "000.00", which formats to "0".
QString readPrize(const QString& iniPath, const char* section, const char* key)
{
    // At most 9 characters of the setting are read.
    return PrizeValueText(platform::GetPrivateProfileString(QString::fromLatin1(section), QString::fromLatin1(key),
                                                            QStringLiteral("000.00"), 10, iniPath));
}
} // namespace

QString ReadSurvivorPrize(const QString& iniPath) { return readPrize(iniPath, "Survivor", "Prize"); }
// The second survivor pool uses key Prize2, not Prize.
QString ReadSurvivor2Prize(const QString& iniPath) { return readPrize(iniPath, "Survivor2", "Prize2"); }
QString ReadMarginPrize(const QString& iniPath) { return readPrize(iniPath, "Margin", "Prize"); }
