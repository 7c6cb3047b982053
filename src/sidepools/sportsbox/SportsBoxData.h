#pragma once
// The sports box's data: its own player list ("SBPlayer.dat"), the holders of
// the 100 squares of every week ("SportBox.Dat", 22 week slots), the digits
// along the two edges and the game each week's box plays ([Digits],
// [GameNumber]), and the box's working state with the winner rule and the
// fills. The window shows a SportsBoxState; the printouts and the page read
// one, so the page is written with no window shown.
#include "core/AppState.h"
#include "core/Resets.h"   // kBoxGridFileName
#include "core/SeasonStore.h"   // StoreResult

#include <QRandomGenerator>
#include <QString>
#include <QVector>
#include <array>

constexpr int kBoxSquares = 100;
constexpr int kBoxWeekSlots = 22;
constexpr int kBoxNameWidth = 18;
constexpr int kBoxDefaultGame = 16;
inline const QString kNaturalDigits = QStringLiteral("0123456789");

struct BoxPlayerRecord {
    QString PlayerName;   // 18 single-byte characters, blank padded
    qint16 PlayerId = 0;  // 0: an empty square
    bool operator==(const BoxPlayerRecord&) const = default;
    bool empty() const { return PlayerId == 0; }
};

QByteArray PackBoxPlayerRecord(const BoxPlayerRecord& r);
BoxPlayerRecord UnpackBoxPlayerRecord(const char* bytes);   // kBoxPlayerRecordSize bytes
// A holder record: the name cut or padded to 18, the id.
BoxPlayerRecord BoxHolder(const QString& name, qint16 id);

using BoxWeek = std::array<BoxPlayerRecord, kBoxSquares>;
using BoxGrid = std::array<BoxWeek, kBoxWeekSlots>;

// The two files in the program folder, found whatever the case of their names.
QString BoxPlayerFilePath();
QString BoxGridFilePath();

// Reads every whole record of the player file (created empty when missing).
// A damaged file (a partial record at the end, or one that cannot be read)
// is noted with the damaged files: said once, and copied aside before it is
// next written.
StoreResult ReadBoxPlayers(const QString& path, QVector<BoxPlayerRecord>& players);
// Reads the 2200 holders (the file created empty when missing); records past
// the end of a short file read as empty squares.
StoreResult ReadBoxGrid(const QString& path, BoxGrid& grid);
// Writes all 2200 holders, week slot by week slot, as one whole file.
StoreResult WriteBoxGrid(const QString& path, const BoxGrid& grid);
// Writes the players as the whole player file, then [SportsBox] "BoxPlayers"
// = lastPlayerId.
StoreResult SaveBoxPlayers(const QString& path, const QVector<BoxPlayerRecord>& players, const QString& iniPath,
                           int lastPlayerId);

// The edges and game numbers of weeks 1..21 (index = week slot).
struct BoxSettings {
    std::array<QString, kSeasonWeeks> TopDigits;
    std::array<QString, kSeasonWeeks> LeftDigits;
    std::array<int, kSeasonWeeks> GameNumbers{};   // 1..16
};
BoxSettings LoadBoxSettings(const QString& iniPath);
// [Digits] "Left"w, "Top"w and [GameNumber] "Week"w for w = 1..21, in that order.
StoreResult SaveBoxSettings(const QString& iniPath, const BoxSettings& settings);

// ---------------------------------------------------------------------------
// The winner

struct BoxWinner {
    bool scored = false;   // the box game has a score
    int row = 0, column = 0;
    int square = -1;       // row * 10 + column when scored
};
// The row by the visiting team's last digit against the left edge, the column
// by the home team's against the top edge; a blank edge digit counts as 0, a
// repeated digit gives its later place, a missing one place 0. Not scored
// when both scores are 0.
BoxWinner FindBoxWinner(const QString& topDigits, const QString& leftDigits, int homeScore, int awayScore);
// The digit shown at edge place i (blank past the end of the text).
QString EdgeDigit(const QString& digits, int i);

// ---------------------------------------------------------------------------
// The box as the window shows it

struct SportsBoxState {
    int Week = 1;                 // the shown week, 1..21
    int GameSlot = kBoxDefaultGame - 1;
    BoxGrid Squares{};
    BoxSettings Settings;
    // The edges as shown (ten characters each); stored into Settings on a
    // week change and on saving.
    QString Top = kNaturalDigits, Left = kNaturalDigits;
    int WinningSquare = -1;       // the square highlighted last, -1 before any
    bool BoxGameScored = false;
    QString WinnerName;           // trimmed, empty for none
    bool BoxChanged = false;

    int WeekSlot() const { return Week - 1; }
    BoxWeek& Shown() { return Squares[WeekSlot()]; }
    const BoxWeek& Shown() const { return Squares[WeekSlot()]; }
};

// Reads the saved box for week: the settings, the holders, the edges and
// game of the week, then works out the winner from the schedule. An empty
// gridPath reads no file and leaves every square empty.
SportsBoxState LoadSportsBox(const QString& iniPath, const QString& gridPath, const SeasonSchedule& schedule,
                             int week, StoreResult* result = nullptr);
// Shows another week: the edges shown go into the week left, the new week's
// edges and game come up, and the winner is worked out again.
void ChangeBoxWeek(SportsBoxState& box, const SeasonSchedule& schedule, int week);
// The winner of the shown week's game, into the state; returns the square
// highlighted before (-1 for none) so a window can repaint it.
int UpdateBoxWinner(SportsBoxState& box, const SeasonSchedule& schedule);
// Stores the shown edges into the shown week's settings.
void StoreShownEdges(SportsBoxState& box);
// OK's save: the holders, then the edges and game numbers.
StoreResult SaveSportsBox(SportsBoxState& box, const QString& iniPath, const QString& gridPath);

// ---------------------------------------------------------------------------
// Fills. players are the list's entries 1..P (the clear entry left out),
// name and id as the squares take them.

// The order of the squares after the shuffle: from n = 99 down to 0, swap
// order[floor(r * n)] and order[n]; no square keeps its place.
std::array<int, kBoxSquares> ShuffledSquares(QRandomGenerator& random);
// A random player index 0..P-1.
int RandomBoxPlayer(QRandomGenerator& random, int playerCount);

enum class BoxFill { OnePerBox, OnePerBoxRandom, Equal, EqualRandom, Grid };
// Fills the week by the rule; P = 0 changes nothing. The One Per Box fills
// place at most 100 players.
void FillBoxWeek(BoxWeek& week, BoxFill fill, const QVector<BoxPlayerRecord>& players, QRandomGenerator& random);
// A random order of the digits 0..9 as edge text.
QString ShuffledDigits(QRandomGenerator& random);

// The text of a player list entry: the 18-character name, then the id right
// aligned in at least three characters.
QString BoxPlayerEntryText(const BoxPlayerRecord& p);
