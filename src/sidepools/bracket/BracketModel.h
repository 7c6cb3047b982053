#pragma once
// The bracket pool: a single-elimination tournament of 2 to 64 members of the
// pool, one round a week. Its shape (rounds, matches, byes, boxes), the texts
// a box may hold, the weeks of the rounds, the players' slot numbers and the
// codes stored beside them, and the bracket's files and settings.
#include "platform/FileWriter.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

constexpr int kBracketMinPlayers = 2;
constexpr int kBracketMaxPlayers = 64;
constexpr int kBracketRounds = 6;
constexpr int kBracketFirstWeek = 1;
constexpr int kBracketLastStartWeek = 21;

// Codes stored beside the boxes of the bracket file.
constexpr int kFirstRoundPlaceholderCode = 0;
constexpr int kPlaceholderCodeBase = 400;   // 400 + round for rounds 2..6
constexpr int kChampionCode = 450;
constexpr int kTiedCode = 500;

inline const QString kChampionText = QStringLiteral("Champion");
inline const QString kTiedText = QStringLiteral("** Tied **");

// --- Shape ---------------------------------------------------------------

bool IsBracketSize(int players);     // 2..64
bool IsBracketStartWeek(int week);   // 1..21
// The smallest R with 2^R >= players (1 for 2 players, 6 for 33..64).
int RoundCount(int players);
// M(round, players): matches of round 1..6; 0 above the round count.
int RoundMatches(int players, int round);
// The table of M(r, N) for N = 0..64 (rows 0 and 1 all 0), r = 1..6 in
// columns 1..6 (column 0 unused).
using BracketRoundTable = std::array<std::array<int, kBracketRounds + 1>, kBracketMaxPlayers + 1>;
const BracketRoundTable& BracketRounds();
// Boxes a round uses: 2 * M(round, players).
inline int RoundBoxes(int players, int round) { return 2 * RoundMatches(players, round); }
// Players entering round 2 directly.
inline int ByeCount(int players) { return players - RoundBoxes(players, 1); }
// The boxes of each column of the window: 64 for round 1 down to 2 for round 6.
inline int ColumnBoxes(int round) { return 64 >> (round - 1); }

QString PlayerBoxText(int number);        // "Player 3"
QString WinnerRoundText(int round);       // "Winner Round 2"
// A text whose first 11 characters are "Winner Roun".
bool IsWinnerPlaceholder(const QString& text);

// The texts of the boxes: rounds 1..6 (index 0..5, each as many boxes as its
// column) and the champion box.
struct BracketBoxes {
    std::array<QStringList, kBracketRounds> Rounds;
    QString Champion;

    BracketBoxes();
    QString& box(int round, int box) { return Rounds[std::size_t(round - 1)][box - 1]; }
    const QString& box(int round, int box) const { return Rounds[std::size_t(round - 1)][box - 1]; }
};

// The boxes of a bracket of N players before any name is picked: "Player n"
// in round 1 and the byes, "Winner Round k" in rounds 2..R, "Champion".
BracketBoxes NewBracketBoxes(int players);
// The same with names: names 1..2*M(1) into round 1, the next ones into the
// bye boxes of round 2; names after the N-th are ignored and a box without a
// name stays empty.
BracketBoxes BracketBoxesOfNames(int players, const QStringList& names);

// --- Weeks ---------------------------------------------------------------

struct BracketWeeks {
    int Players = 2;
    int StartWeek = 1;
    int rounds() const { return RoundCount(Players); }
    int roundWeek(int round) const { return StartWeek + round - 1; }   // rounds 1..R
    int championWeek() const { return StartWeek + rounds(); }
    // The round (1..R) played in week, 0 for none.
    int roundOfWeek(int week) const;
};

// --- Slots ---------------------------------------------------------------

// Exact text -> slot number: players 1..64 and ("** Tied **", 500). A text
// entered twice keeps the number given last.
class BracketSlotTable {
public:
    BracketSlotTable() { m_slots.insert(kTiedText, kTiedCode); }
    void set(const QString& name, int slot) { m_slots.insert(name, slot); }
    // The slot of a text, or -1.
    int slotOf(const QString& text) const { return m_slots.value(text, -1); }
    int size() const { return int(m_slots.size()); }

private:
    QHash<QString, int> m_slots;
};

struct BracketRecord {
    int Week = 0;
    int Match = 0;
    QString Text;
    int Code = 0;
    bool operator==(const BracketRecord&) const = default;
};

// A new bracket (not begun, or begins this week): round-1 boxes by their box
// number, then the round-2 boxes that are not placeholders numbered on.
BracketSlotTable SlotTableFromBoxes(const BracketBoxes& boxes);
// A bracket under way: the records of rounds 1 and 2 whose code is below 65
// and whose text is not a placeholder.
BracketSlotTable SlotTableFromRecords(const QVector<BracketRecord>& records, int startWeek);
// Every player record (code 1..64) entered under its code.
void AddPlayerRecords(BracketSlotTable& table, const QVector<BracketRecord>& records);

// The bracket file's records from the boxes: rounds 1..6 in box order,
// empty boxes skipped, then the champion box when not empty. A box holding a
// text that is neither a placeholder nor in the table makes the whole
// bracket refused: *refusedRound and *refusedText tell which.
struct BracketRecordsResult {
    QVector<BracketRecord> Records;
    int RefusedRound = 0;   // 0 = none; 7 = the champion box
    QString RefusedText;
    bool ok() const { return RefusedRound == 0; }
};
BracketRecordsResult BracketRecordsOfBoxes(const BracketBoxes& boxes, const BracketWeeks& weeks,
                                           const BracketSlotTable& slotTable);

// --- Files ---------------------------------------------------------------

QString BracketFileName(int players);        // "bracket16.dat"
QString BracketBackupFileName(int players);  // "bkBracket16.dat"
QString BracketRulesFileName(int players);   // "16rules.txt"
inline const QString kBracketWinnerFileName = QStringLiteral("bracketwinner.dat");
inline const QString kBracketPlayerFileName = QStringLiteral("bracketplayers.dat");
QString BracketSection(int players);         // "Bracket16"

// A file that could not be read as it should be: its name and the line.
struct BracketFileError {
    QString File;
    int Line = 0;   // 0 when the file could not be read at all
    QString Reason;
    QString message() const;
};

// The files the bracket reads back end every record with CR LF: a file whose
// last record lacks one was cut. Its whole records are read, and it is noted
// with the damaged files (said once, and copied aside before it is next
// written). The rules file is read whole even then.

QByteArray BracketFileBytes(const QVector<BracketRecord>& records);
// Reads the bracket file's bytes; false with *error on a damaged record.
bool ParseBracketFile(const QByteArray& bytes, const QString& fileName, QVector<BracketRecord>& records,
                      BracketFileError* error);

// A missing file reads as false with an empty error.File.
bool ReadBracketFile(const QString& folder, int players, QVector<BracketRecord>& records, BracketFileError* error);
platform::FileResult WriteBracketFile(const QString& folder, int players, const QVector<BracketRecord>& records);
// Copies the bracket file whole to its backup (nothing when it is missing).
platform::FileResult BackupBracketFile(const QString& folder, int players);

// The Rules box's text with CR LF line ends, then CR LF; nothing is written
// for an empty text.
platform::FileResult WriteBracketRules(const QString& folder, int players, const QString& rules);
// The box's text back from the whole file (the CR LF after it dropped, line
// ends as the box holds them), so that writing it unchanged gives the same
// bytes; false when the file is missing or unreadable.
bool ReadBracketRules(const QString& folder, int players, QString& rules);

// One line of the weekly results file as read back.
struct BracketResultRow {
    int Week = 0;
    QString PlayingName;   // as stored, 18 characters
    int Wins = 0, Losses = 0;
    int PointsWon = 0;     // whole, a half to the even neighbour
    int WeeklyPosition = 0;
};
bool ParseBracketWinnerFile(const QByteArray& bytes, QVector<BracketResultRow>& rows, BracketFileError* error);
bool ReadBracketWinnerFile(const QString& folder, QVector<BracketResultRow>& rows, BracketFileError* error);

// The rows of one week, found by trimmed name.
class BracketWeekResults {
public:
    BracketWeekResults() = default;
    BracketWeekResults(const QVector<BracketResultRow>& rows, int week);
    // The row of a name (trimmed before the lookup), or nullptr.
    const BracketResultRow* find(const QString& name) const;

private:
    QVector<BracketResultRow> m_rows;
    QHash<QString, int> m_byName;
};

// The signup list: a running number and a name per line, in file order.
bool ParseBracketPlayerFile(const QByteArray& bytes, QStringList& names, BracketFileError* error);
bool ReadBracketPlayerFile(const QString& folder, QStringList& names, BracketFileError* error);

// [Bracket<N>]
struct BracketSettings {
    QString Start;   // default " "
    QString Title;   // default " ", cut to 49 characters
};
BracketSettings ReadBracketSettings(const QString& iniPath, int players);
// "brnumplayers", "Start", "Title"; the first failure is returned.
platform::FileResult WriteBracketSettings(const QString& iniPath, int players, const QString& start,
                                          const QString& title);
