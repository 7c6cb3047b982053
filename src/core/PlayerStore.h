#pragma once
// The pool's members: one PlayerRecord per member in roster order, kept in the
// player file "Pool.dat" (packed 1,887-byte records), with the member counts
// of the regular pool and the side pools, the survivor and margin work lists
// and the side-pool prize readers.
#include "core/SeasonStore.h"

#include <QString>
#include <QVector>
#include <array>

constexpr int kPlayerWeekSlots = 23;
constexpr int kPlayerGameSlots = 17;
constexpr int kPlayerRecordSize = 1887;
constexpr int kConferenceSlots = 100;
constexpr quint8 kStillAlive = 25;
constexpr int kBoxPlayerRecordSize = 20;

inline const QString kPlayerFileName = QStringLiteral("Pool.dat");
inline const QString kBoxPlayerFileName = QStringLiteral("SBPlayer.dat");

// A week-by-game block; element (week w, game g) is stored at w + 23 * g.
template <typename T>
using WeekGameBlock = std::array<std::array<T, kPlayerGameSlots>, kPlayerWeekSlots>;
using WeekBytes = std::array<quint8, kPlayerWeekSlots>;

struct PlayerRecord {
    // Fixed-length texts keep their blank padding as stored; use .trimmed() to
    // compare and the writer pads or cuts them to their width.
    QString PlayingName;  // 18
    QString RealName;     // 25
    QString Phone;        // 15
    QString Email;        // 48
    QString Password;     // 10
    quint8 PoolKind = 0;
    WeekGameBlock<quint8> Picks{};
    WeekGameBlock<quint8> Points{};
    qint16 PlayerId = 0;
    WeekBytes Tiebreaker{};
    WeekBytes SurvivorPick{};
    WeekBytes Survivor2Pick{};
    quint8 SurvivorMember = 0;
    quint8 Survivor2Member = 0;
    WeekBytes MarginPick{};
    quint8 MarginMember = 0;
    std::array<quint8, 4> Spare{};
    std::array<quint8, kConferenceSlots> ConferenceMember{};
    quint8 High5Member = 0;
    WeekGameBlock<quint8> High5Picks{};
    quint8 BookieMember = 0;
    WeekGameBlock<char> OverUnderPicks{};   // 'O', 'U' or ' '
    quint8 SignedUpOnline = 0;
    quint8 LowPositionMember = 0;
    quint8 LowPositionWeek = 0;

    PlayerRecord();
    bool InRegularPool() const
    {
        return SurvivorMember != 2 && Survivor2Member != 2 && MarginMember != 2;
    }
    bool operator==(const PlayerRecord&) const = default;
};

constexpr int kPlayingNameWidth = 18, kRealNameWidth = 25, kPhoneWidth = 15,
              kEmailWidth = 48, kPasswordWidth = 10;

// Pads with blanks or cuts a text to its stored width.
QString FixedText(const QString& s, int width);

QByteArray PackPlayerRecord(const PlayerRecord& p);
PlayerRecord UnpackPlayerRecord(const char* bytes); // reads kPlayerRecordSize bytes

struct MemberCounts {
    qint16 PlayerCount = 0;
    qint16 RegularPoolCount = 0;
    qint16 SurvivorCount = 0;
    qint16 Survivor2Count = 0;
    qint16 MarginCount = 0;
    qint16 High5Count = 0;
    qint16 LowPositionCount = 0;
};

MemberCounts CountMembers(const QVector<PlayerRecord>& players, int playerCount);

// Reads the player file: every whole record becomes a member (a trailing
// partial record is ignored). A missing file is created empty. With no record
// in the file, players is left as it was and the count is 0.
StoreResult ReadPlayerFile(const QString& path, QVector<PlayerRecord>& players, MemberCounts& counts);
// Writes exactly players[0 .. playerCount-1] through a temporary file that
// replaces the original, so members removed from the roster stay removed.
// The records hold the members' passwords: the file is readable by its owner
// only unless the caller wrote them out (FileAccess::Keep).
StoreResult SavePlayerFile(const QString& path, const QVector<PlayerRecord>& players, int playerCount,
                           platform::FileAccess access = platform::FileAccess::OwnerOnly);

// The largest player id in the box-player file (20-byte records, id in the last two bytes).
qint16 LargestBoxPlayerId(const QString& path, bool createWhenMissing = true);

// ---- Side-pool work rows ---------------------------------------------------
struct SurvivorEntryRecord {
    qint16 PlayerIndex = 0;
    WeekBytes Picks{};
    WeekBytes Results{};   // 1 win, 2 loss
    quint8 Losses = 0;
    quint8 Wins = 0;
    quint8 EliminatedWeek = 0;
};

struct MarginEntryRecord {
    qint16 PlayerIndex = 0;
    WeekBytes Picks{};
    std::array<float, kPlayerWeekSlots> WeekMargins{};
    float TotalMargin = 0;
    WeekBytes Results{};
    quint8 Losses = 0;
    quint8 Wins = 0;
};

// The low-position-out pool's history of one member: the score shown in the
// main column of each week (indexed by user week, 1..21 used) and the week he
// dropped out (25 while still in).
constexpr int kStillInWeek = 25;
struct LowPositionRecord {
    qint16 PlayerIndex = 0;
    std::array<float, 23> WeekScores{};
    quint8 EliminatedWeek = kStillInWeek;
};

enum class SurvivorPool { One, Two };

// Rows for every member of the pool, picks copied from the start week (a
// 0-based week index) to week slot 21.
QVector<SurvivorEntryRecord> BuildSurvivorList(const QVector<PlayerRecord>& players, int playerCount,
                                               SurvivorPool pool, int startWeek);
QVector<MarginEntryRecord> BuildMarginList(const QVector<PlayerRecord>& players, int playerCount,
                                           int startWeek);

// Prize settings: the numeric value of the setting as text ("25.50" -> "25.5",
// "000.00" -> "0", "$5" -> "0").
QString ReadSurvivorPrize(const QString& iniPath);
QString ReadSurvivor2Prize(const QString& iniPath);
QString ReadMarginPrize(const QString& iniPath);
QString PrizeValueText(const QString& setting);
