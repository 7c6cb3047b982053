// The sports box's files, settings, winner rule and fills.
#include "SportsBoxState.h"
#include "core/QStringPrinter.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace sports_box_data_test_unit {

namespace {

// In a fresh pool with no box files, the read empties a stale list. Loading week 5 gives empty
// squares, natural digit edges and game number 16 in every week, and it creates both files empty.
TEST(SportsBoxFiles, AFreshInstallationReadsAsAnEmptyBox)
{
    SportsBoxPool f;
    // The list starts with a stale entry, so an empty result shows the read replaces the list
    // rather than appending to it.
    QVector<BoxPlayerRecord> players{BoxHolder("stale", 9)};
    ASSERT_TRUE(ReadBoxPlayers(BoxPlayerFilePath(), players).ok);
    EXPECT_TRUE(players.isEmpty());
    StoreResult r;
    const SportsBoxState box = LoadSportsBox(f.s.IniPath, BoxGridFilePath(), f.s.Schedule, 5, &r);
    ASSERT_TRUE(r.ok);
    for (const BoxWeek& week : box.Squares)
        for (const BoxPlayerRecord& square : week)
            ASSERT_TRUE(square.empty());
    for (int w = 0; w < kSeasonWeeks; ++w) {
        EXPECT_EQ(box.Settings.TopDigits[w], "0123456789");
        EXPECT_EQ(box.Settings.LeftDigits[w], "0123456789");
        EXPECT_EQ(box.Settings.GameNumbers[w], 16);
    }
    EXPECT_EQ(box.GameSlot, 15);
    EXPECT_EQ(box.Week, 5);
    EXPECT_FALSE(box.BoxGameScored);
    // Both files now exist, empty.
    EXPECT_TRUE(QFile::exists(f.folder.path("SBPlayer.dat")));
    // The grid file is created with zero bytes, not its full length. A later read must take that
    // as all squares empty.
    EXPECT_EQ(QFile(BoxGridFilePath()).size(), 0);
}

// Each record is 20 bytes: 18 name bytes padded with spaces, then a 16-bit id, low byte first.
// Records run week slot by week slot, 100 squares each, so grid[4][74] starts at (4*100+74)*20 =
// 9480.
TEST(SportsBoxFiles, GridRecordsSitAtTheirOffsetsAndTheFileIsAlwaysWhole)
{
    SportsBoxPool f;
    BoxGrid grid{};
    grid[4][74] = BoxHolder("Ann", 0x0123);
    // Slot 21 is the last slot. Its square 99 is record 2199, ending exactly at byte 44000.
    grid[21][99] = BoxHolder("Last Slot Player X", 7);   // week slot 21 is carried along
    ASSERT_TRUE(WriteBoxGrid(BoxGridFilePath(), grid).ok);
    const QByteArray bytes = f.read(kBoxGridFileName);
    ASSERT_EQ(bytes.size(), 44000);
    EXPECT_EQ(bytes.mid(9480, 18), QByteArray("Ann               "));
    // Id 0x0123 is stored as 0x23 at byte 9498 and 0x01 at byte 9499.
    EXPECT_EQ(quint8(bytes[9498]), 0x23);
    EXPECT_EQ(quint8(bytes[9499]), 0x01);
    // Square [0][0] was never set, so it is written as 18 spaces and a zero id.
    EXPECT_EQ(bytes.mid(0, 20), QByteArray(18, ' ') + QByteArray(2, '\0'));

    BoxGrid back{};
    ASSERT_TRUE(ReadBoxGrid(BoxGridFilePath(), back).ok);
    EXPECT_EQ(back[4][74], grid[4][74]);
    EXPECT_EQ(back[21][99].PlayerName, "Last Slot Player X");

    // A short file: what it lacks reads as empty squares.
    QFile short_(BoxGridFilePath());
    // Cutting the file to 9500 bytes keeps records 0 to 474 whole. Square [4][74], record 474,
    // survives, and everything from record 475 on reads empty.
    ASSERT_TRUE(short_.resize(9500));
    ASSERT_TRUE(ReadBoxGrid(BoxGridFilePath(), back).ok);
    EXPECT_EQ(back[4][74].PlayerId, 0x0123);
    EXPECT_TRUE(back[21][99].empty());
    EXPECT_TRUE(back[4][75].empty());
}

// Only an upper-case SPORTBOX.DAT exists. The read must find it, and the write must go back into
// that same file at the full 44000 bytes, without making a second file under the mixed-case name.
TEST(SportsBoxFiles, FilesAreFoundWhateverTheCaseOfTheirNames)
{
    SportsBoxPool f;
    QFile other(f.folder.path("SPORTBOX.DAT"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // A single 20-byte record forms the whole file, so only square [0][0] gets a holder, Bob with
    // id 12.
    other.write(PackBoxPlayerRecord(BoxHolder("Bob", 12)));
    other.close();
    BoxGrid grid{};
    ASSERT_TRUE(ReadBoxGrid(BoxGridFilePath(), grid).ok);
    EXPECT_EQ(grid[0][0].PlayerId, 12);
    ASSERT_TRUE(WriteBoxGrid(BoxGridFilePath(), grid).ok);
    EXPECT_EQ(f.read("SPORTBOX.DAT").size(), 44000);
    EXPECT_FALSE(QFile::exists(f.folder.path("SportBox.Dat")));
}

// Two records make 40 bytes. The long name comes back cut to its first 18 characters, and 1200 is
// written under SportsBox/BoxPlayers.
TEST(SportsBoxFiles, SavingPlayersWritesTheListAndTheCounter)
{
    SportsBoxPool f;
    const QVector<BoxPlayerRecord> players{BoxHolder("Zed", 41), BoxHolder("A name longer than eighteen", 1200)};
    ASSERT_TRUE(SaveBoxPlayers(BoxPlayerFilePath(), players, f.s.IniPath, 1200).ok);
    EXPECT_EQ(f.read("SBPlayer.dat").size(), 40);
    EXPECT_EQ(platform::GetPrivateProfileString("SportsBox", "BoxPlayers", "", 20, f.s.IniPath), "1200");
    QVector<BoxPlayerRecord> back;
    ASSERT_TRUE(ReadBoxPlayers(BoxPlayerFilePath(), back).ok);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[1].PlayerName, "A name longer than");
    EXPECT_EQ(back[1].PlayerId, 1200);
    EXPECT_FALSE(QFile::exists(f.folder.path("Temp.dat")));

    // An empty list still leaves SBPlayer.dat in place, now with zero bytes.
    ASSERT_TRUE(SaveBoxPlayers(BoxPlayerFilePath(), {}, f.s.IniPath, 1200).ok);
    EXPECT_TRUE(QFile::exists(f.folder.path("SBPlayer.dat")));
    EXPECT_EQ(f.read("SBPlayer.dat").size(), 0);
}

// Keys are numbered from 1, so array index 2 is written as Left3/Top3. The save writes Left then
// Top for each week in turn.
TEST(SportsBoxFiles, SettingsAreWrittenWeekByWeekAndReadWithTheirLengths)
{
    SportsBoxPool f;
    BoxSettings b = LoadBoxSettings(f.s.IniPath);
    b.TopDigits[2] = "3071592846";
    b.LeftDigits[2] = "5820364719";
    b.GameNumbers[2] = 4;
    ASSERT_TRUE(SaveBoxSettings(f.s.IniPath, b).ok);
    EXPECT_EQ(platform::GetPrivateProfileKeys("Digits", f.s.IniPath).mid(0, 4),
              QStringList({"Left1", "Top1", "Left2", "Top2"}));
    const BoxSettings back = LoadBoxSettings(f.s.IniPath);
    EXPECT_EQ(back.TopDigits[2], "3071592846");
    EXPECT_EQ(back.LeftDigits[2], "5820364719");
    EXPECT_EQ(back.GameNumbers[2], 4);
    EXPECT_EQ(back.GameNumbers[3], 16);

    // Week 5 maps to index 4. The read keeps only 12 characters of the 17-character Top5, and a
    // game number of 99 falls back to the default 16.
    platform::WritePrivateProfileString("Digits", "Top5", "01234567890123456", f.s.IniPath);
    platform::WritePrivateProfileString("GameNumber", "Week5", "99", f.s.IniPath);
    const BoxSettings odd = LoadBoxSettings(f.s.IniPath);
    EXPECT_EQ(odd.TopDigits[4], "012345678901");
    EXPECT_EQ(odd.GameNumbers[4], 16);   // no such game: the default
}

// RaiseLastPlayerId lifts the counter to the highest id it finds. With ids 4 (member), 20 (list)
// and 35 (grid only), the result is 35, so an id that exists only on the grid counts too.
TEST(SportsBoxFiles, TheIdCounterRisesOverTheSquaresToo)
{
    SportsBoxPool f;
    f.member("Ann", 4);
    ASSERT_TRUE(SaveBoxPlayers(BoxPlayerFilePath(), {BoxHolder("Kid", 20)}, f.s.IniPath, 20).ok);
    BoxGrid grid{};
    grid[6][50] = BoxHolder("Hand Added", 35);   // saved by OK, never to the list
    ASSERT_TRUE(WriteBoxGrid(BoxGridFilePath(), grid).ok);
    // The counter is set below all three ids, so a result of 35 can only come from the scan.
    f.s.LastPlayerId = 3;
    RaiseLastPlayerId(f.s);
    EXPECT_EQ(f.s.LastPlayerId, 35);
}

// ---------------------------------------------------------------------------

struct WinnerCase {
    const char* name;
    QString top, left;
    int away, home;
    bool scored;
    int square;
};

class SportsBoxWinner : public ::testing::TestWithParam<WinnerCase> {};

// FindBoxWinner takes home before away. The row is the place of away's last digit in the left
// edge, and the column is the place of home's last digit in the top edge. The shuffled case: away
// 21 puts 1 at place 8 of "5820364719", home 30 puts 0 at place 1 of "3071592846", giving 81.
TEST_P(SportsBoxWinner, FollowsTheLastDigits)
{
    const WinnerCase& c = GetParam();
    const BoxWinner w = FindBoxWinner(c.top, c.left, c.home, c.away);
    EXPECT_EQ(w.scored, c.scored);
    if (c.scored)
        EXPECT_EQ(w.square, c.square);
}

// The edge cases: repeated 7s take the last place (9) for 94. A home 9 missing from the top edge
// takes column 0 for 90. In "12345" the blank places count as 0, so the last one gives 39. A score
// of 0-7 gives square 7, and 0-0 gives no winner at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, SportsBoxWinner,
    ::testing::Values(WinnerCase{"NaturalEdges", kNaturalDigits, kNaturalDigits, 17, 24, true, 74},
                      WinnerCase{"ShuffledEdges", "3071592846", "5820364719", 21, 30, true, 81},
                      WinnerCase{"RepeatedDigitTakesTheLaterPlace", "0123456789", "7777777777", 17, 24, true, 94},
                      WinnerCase{"MissingDigitTakesPlaceZero", "0123456780", "1234567890", 10, 19, true, 90},
                      WinnerCase{"BlankDigitCountsAsZero", "12345", "0123456789", 3, 20, true, 39},
                      WinnerCase{"OnlyOneSideScored", kNaturalDigits, kNaturalDigits, 0, 7, true, 7},
                      WinnerCase{"NoScoreNoWinner", kNaturalDigits, kNaturalDigits, 0, 0, false, -1}),
    [](const ::testing::TestParamInfo<WinnerCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------

QVector<BoxPlayerRecord> players(int n)
{
    QVector<BoxPlayerRecord> list;
    for (int i = 1; i <= n; ++i)
        list.append(BoxHolder(QStringLiteral("P%1").arg(i), qint16(i)));
    return list;
}

// Squares left unheld are tallied under id 0. This is how the fill test counts leftovers.
std::map<int, int> squaresPerPlayer(const BoxWeek& week)
{
    std::map<int, int> count;
    for (const BoxPlayerRecord& s : week)
        ++count[s.PlayerId];
    return count;
}

// For each seed, the 100 entries of ShuffledSquares must all differ and none may stay in its own
// place. ShuffledDigits must sort back to the natural order.
TEST(SportsBoxFills, ShuffleMovesEverySquareAndDigitsArePermutations)
{
    for (quint32 seed : {1u, 7u, 2017u, 99991u}) {
        QRandomGenerator random(seed);
        const std::array<int, kBoxSquares> order = ShuffledSquares(random);
        std::set<int> seen(order.begin(), order.end());
        EXPECT_EQ(seen.size(), 100u);
        for (int i = 0; i < kBoxSquares; ++i)
            EXPECT_NE(order[i], i) << "seed " << seed;
        const QString digits = ShuffledDigits(random);
        QString sorted = digits;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, kNaturalDigits) << digits.toStdString();
    }
}

// The week starts full of an old holder, so each count below also proves that a fill replaces
// every square.
TEST(SportsBoxFills, EachFillHandsOutTheSquaresByItsRule)
{
    for (quint32 seed : {3u, 44u}) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        BoxWeek week{};
        week.fill(BoxHolder("Old", 500));

        // Seven players share 100 squares equally at 14 each. That makes 98, and the 2 left over
        // stay empty under id 0.
        FillBoxWeek(week, BoxFill::Equal, players(7), random);
        auto count = squaresPerPlayer(week);
        EXPECT_EQ(count[0], 2);
        for (int p = 1; p <= 7; ++p)
            EXPECT_EQ(count[p], 14);

        // With 101 players no equal share of at least one square fits in 100 squares, so every
        // square is left empty.
        FillBoxWeek(week, BoxFill::Equal, players(101), random);
        EXPECT_EQ(squaresPerPlayer(week)[0], 100);

        FillBoxWeek(week, BoxFill::OnePerBox, players(3), random);
        count = squaresPerPlayer(week);
        EXPECT_EQ(count[0], 97);
        EXPECT_EQ(count[1] + count[2] + count[3], 3);
        // The three counts sum to 3 and multiply to 1, so each player holds exactly one square.
        EXPECT_EQ(count[1] * count[2] * count[3], 1);

        // The random variant leaves no square empty, and every player gets at least one.
        FillBoxWeek(week, BoxFill::OnePerBoxRandom, players(3), random);
        count = squaresPerPlayer(week);
        EXPECT_EQ(count[0], 0);
        for (int p = 1; p <= 3; ++p)
            EXPECT_GE(count[p], 1);

        // More players than squares: each square one player, none lost past the end.
        FillBoxWeek(week, BoxFill::OnePerBox, players(130), random);
        count = squaresPerPlayer(week);
        EXPECT_EQ(count.count(0), 0u);
        EXPECT_EQ(count.size(), 100u);

        // As with Equal there are 14 squares each, but the 2 leftover squares also go to players,
        // so none stays empty.
        FillBoxWeek(week, BoxFill::EqualRandom, players(7), random);
        count = squaresPerPlayer(week);
        EXPECT_EQ(count[0], 0);
        for (int p = 1; p <= 7; ++p)
            EXPECT_GE(count[p], 14);

        FillBoxWeek(week, BoxFill::Grid, players(2), random);
        count = squaresPerPlayer(week);
        EXPECT_EQ(count[1] + count[2], 100);

        const BoxWeek before = week;
        // A Grid fill with no players leaves the week exactly as it was.
        FillBoxWeek(week, BoxFill::Grid, {}, random);
        EXPECT_EQ(week, before);
    }
}

// An entry is the name padded to 18 characters, followed by the id right-aligned in three places.
// A four-digit id simply runs on after the name.
TEST(SportsBoxFills, EntryTextKeepsTheNameAndRightAlignsTheId)
{
    const QString name = FixedText("Ann", 18);
    EXPECT_EQ(BoxPlayerEntryText(BoxHolder("Ann", 5)), name + "  5");
    EXPECT_EQ(BoxPlayerEntryText(BoxHolder("Ann", 42)), name + " 42");
    EXPECT_EQ(BoxPlayerEntryText(BoxHolder("Ann", 1234)), name + "1234");
    EXPECT_EQ(BoxPlayerEntryText(BoxHolder("Ann", 1234)).left(18), FixedText("Ann", 18));
}

} // namespace

} // namespace sports_box_data_test_unit
