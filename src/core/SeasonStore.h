#pragma once
// The NFL season: one GameRecord per game slot, 16 slots a week for 22 week
// slots, and the season file "2017.NFL" that keeps it (352 packed 34-byte
// records, week-major).
#include "platform/FileWriter.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

constexpr int kSeasonYear = 2017;
constexpr int kWeekSlots = 22;       // stored week slots 0..21
constexpr int kGameSlots = 16;       // game slots 0..15 (15 = Monday night)
constexpr int kSeasonWeeks = 21;     // weeks offered to the user, 1..21
constexpr int kTeamCodeCount = 34;   // 1..32 teams, 33 Over, 34 Under
constexpr int kGameRecordSize = 34;
constexpr int kSeasonRecordCount = kWeekSlots * kGameSlots; // 352
constexpr quint8 kNotDecided = 55;   // spread result of a game not played yet
constexpr quint8 kTeamOver = 33;
constexpr quint8 kTeamUnder = 34;

inline const QString kSeasonFileName = QStringLiteral("2017.NFL");

struct GameRecord {
    quint8 HomeTeam = 0;
    quint8 AwayTeam = 0;
    quint8 HomeScore = 0;
    quint8 AwayScore = 0;
    quint8 WinnerScore = 0;
    quint8 LoserScore = 0;
    float HomeSpread = 0;
    float AwaySpread = 0;
    quint8 Winner = 0;
    quint8 Loser = 0;
    quint8 SpreadWinner = 0;
    quint8 SpreadLoser = 0;
    std::array<quint8, 4> Spare1{};
    quint8 AwayConference = 0;
    quint8 HomeConference = 0;
    quint8 AwayDivision = 0;
    quint8 HomeDivision = 0;
    quint8 Spare2 = 0;
    float OverUnderLine = 0;
    char OverUnderWinner = 0;
    char OverUnderLoser = 0;
    quint8 Spare3 = 0;

    bool IsPlayed() const { return HomeScore != 0 || AwayScore != 0; }
    bool operator==(const GameRecord&) const = default;
};

// Schedule[game slot][week slot], as the program has always indexed it.
struct SeasonSchedule {
    GameRecord games[kGameSlots][kWeekSlots];

    GameRecord& at(int game, int week) { return games[game][week]; }
    const GameRecord& at(int game, int week) const { return games[game][week]; }
    GameRecord* operator[](int game) { return games[game]; }
    const GameRecord* operator[](int game) const { return games[game]; }
};

using StoreResult = platform::FileResult;

// Reads the whole of a data file into data. A missing file is created empty
// first, as the first open always did, and reads as no bytes.
StoreResult ReadDataFile(const QString& path, QByteArray& data);
// Writes bytes as the whole of a file, through a temporary file that replaces
// the original, so a failure never leaves half a file. The error is the file
// system's own words.
using platform::WriteWholeFile;
// "Cannot write " the path (in the system's form), ": " and the reason: the
// words for a file that could not be written.
QString CannotWriteText(const QString& path, const QString& reason);
// WriteWholeFile for a data file; the error is CannotWriteText. A file that
// holds members' passwords is written with FileAccess::OwnerOnly.
StoreResult WriteDataFile(const QString& path, const QByteArray& data,
                          platform::FileAccess access = platform::FileAccess::Keep);
// Writes data to the work file workPath, copies what reached it over path
// (with WriteDataFile) and deletes the work file. A path found damaged when it
// was read is copied aside first (KeepDamagedFileCopy). On failure path is
// left as it was, no work file stays behind and the error names path. Both
// files get access.
StoreResult ReplaceThroughWorkFile(const QString& workPath, const QString& path, const QByteArray& data,
                                   platform::FileAccess access = platform::FileAccess::Keep);

// Byte layout of one record.
QByteArray PackGameRecord(const GameRecord& g);
GameRecord UnpackGameRecord(const char* bytes); // reads kGameRecordSize bytes

// Reads the season file into schedule. A missing file is created empty and
// gives an empty season; a short file leaves the slots it lacks empty.
StoreResult ReadSeasonFile(const QString& path, SeasonSchedule& schedule);
// Writes all 352 records, week slot outer, game slot inner, through a
// temporary file that replaces the original.
StoreResult SaveSeasonFile(const QString& path, const SeasonSchedule& schedule);

// Recomputes SpreadWinner and SpreadLoser of every slot.
void ComputeSpreadResults(SeasonSchedule& schedule);
void ComputeSpreadResult(GameRecord& g);

bool IsRealTeam(int teamCode);
bool IsNFCTeam(int teamCode);
bool IsAFCTeam(int teamCode);
