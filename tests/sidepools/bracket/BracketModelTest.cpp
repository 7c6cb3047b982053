// The bracket's shape, slotTable, files and settings.
#include "core/DamagedFiles.h"
#include "platform/PrivateProfile.h"
#include "sidepools/bracket/BracketModel.h"
#include "support/FileBytes.h"
#include "support/TestProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

namespace bracket_model_test_unit {

namespace {

QByteArray readBytes(const QString& path) { return FileBytes(path); }

// A failed ASSERT here returns only from this helper, so the calling test carries on and its later
// checks show what went wrong.
void writeBytes(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(PutFileBytes(path, bytes)); }

// --- Shape ---------------------------------------------------------------

struct ShapeCase {
    const char* name;
    int players;
    int rounds;
    // Matches played in rounds 1 to 6, at index r-1 for round r; rounds above the bracket's count
    // hold 0.
    std::array<int, 6> matches;
    QStringList byeBoxes;   // round-2 boxes holding the byes, as "box=text"
    // In every case below championWeek is startWeek plus rounds, one week per round: N64 starts in
    // week 16, plays six rounds and crowns its champion in week 22.
    int startWeek, championWeek;
};

class BracketShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(BracketShape, RoundsMatchesByesAndWeeks)
{
    const ShapeCase& c = GetParam();
    EXPECT_EQ(RoundCount(c.players), c.rounds);
    // RoundMatches and the BracketRounds table must agree; the table is indexed by player count
    // and then by round number as it stands, so round r sits at [players][r].
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(RoundMatches(c.players, r), c.matches[std::size_t(r - 1)]) << "round " << r;
        EXPECT_EQ(BracketRounds()[std::size_t(c.players)][std::size_t(r)], c.matches[std::size_t(r - 1)]);
    }
    // A bye is a round-2 box that already names a player in a new bracket; its box number and text
    // are collected as "box=text" to compare with the case.
    const BracketBoxes boxes = NewBracketBoxes(c.players);
    QStringList byes;
    for (int k = 1; k <= ColumnBoxes(2); ++k)
        if (boxes.box(2, k).startsWith(QLatin1String("Player ")))
            byes << QStringLiteral("%1=%2").arg(k).arg(boxes.box(2, k));
    EXPECT_EQ(byes, c.byeBoxes);
    EXPECT_EQ(ByeCount(c.players), c.byeBoxes.size());
    // Every player appears once, in round 1 or as a bye.
    int named = 0;
    // Round-1 boxes plus bye boxes hold each player once: with 5 players, round 1 is one match
    // (Player 1, Player 2) and round-2 boxes 2 to 4 hold Players 3 to 5, five in all.
    for (int r = 1; r <= 2; ++r)
        for (const QString& t : boxes.Rounds[std::size_t(r - 1)])
            named += t.startsWith(QLatin1String("Player "));
    EXPECT_EQ(named, c.players);
    // Rounds after the first wait for winners of the round before; above R nothing.
    for (int r = 2; r <= 6; ++r)
        for (int k = 1; k <= ColumnBoxes(r); ++k) {
            const QString& t = boxes.box(r, k);
            // Boxes past RoundBoxes for this size must be empty; the others hold either a bye or
            // the placeholder for the previous round's winner.
            if (k > RoundBoxes(c.players, r))
                EXPECT_TRUE(t.isEmpty()) << r << "/" << k;
            else if (!t.startsWith(QLatin1String("Player ")))
                EXPECT_EQ(t, WinnerRoundText(r - 1));
        }
    EXPECT_EQ(boxes.Champion, "Champion");
    // The championship week belongs to no round, so roundOfWeek gives 0 there, and the last round
    // falls in the week before it.
    const BracketWeeks weeks{c.players, c.startWeek};
    EXPECT_EQ(weeks.championWeek(), c.championWeek);
    EXPECT_EQ(weeks.roundWeek(c.rounds), c.championWeek - 1);
    EXPECT_EQ(weeks.roundOfWeek(c.championWeek), 0);
    EXPECT_EQ(weeks.roundOfWeek(c.startWeek), 1);
}

// Pairs consecutive boxes with consecutive players: byesFrom(2, 3, 5) gives "2=Player 3",
// "3=Player 4" and "4=Player 5".
QStringList byesFrom(int firstBox, int firstPlayer, int lastPlayer)
{
    QStringList out;
    for (int p = firstPlayer, k = firstBox; p <= lastPlayer; ++p, ++k)
        out << QStringLiteral("%1=Player %2").arg(k).arg(p);
    return out;
}

// N20 worked through: five rounds leave 2^4 = 16 places in round 2, so round 1 plays 20 - 16 = 4
// matches among Players 1 to 8, whose winners take boxes 1 to 4, and Players 9 to 20 get byes in
// boxes 5 to 16. Powers of two (2, 4, 8, 64) have no byes.
INSTANTIATE_TEST_SUITE_P(
    Sizes, BracketShape,
    ::testing::Values(ShapeCase{"N2", 2, 1, {1, 0, 0, 0, 0, 0}, {}, 5, 6},
                      ShapeCase{"N3", 3, 2, {1, 1, 0, 0, 0, 0}, {"2=Player 3"}, 5, 7},
                      ShapeCase{"N4", 4, 2, {2, 1, 0, 0, 0, 0}, {}, 1, 3},
                      ShapeCase{"N5", 5, 3, {1, 2, 1, 0, 0, 0}, byesFrom(2, 3, 5), 1, 4},
                      ShapeCase{"N8", 8, 3, {4, 2, 1, 0, 0, 0}, {}, 3, 6},
                      ShapeCase{"N20", 20, 5, {4, 8, 4, 2, 1, 0}, byesFrom(5, 9, 20), 1, 6},
                      ShapeCase{"N33", 33, 6, {1, 16, 8, 4, 2, 1}, byesFrom(2, 3, 33), 1, 7},
                      ShapeCase{"N48", 48, 6, {16, 16, 8, 4, 2, 1}, byesFrom(17, 33, 48), 1, 7},
                      ShapeCase{"N49", 49, 6, {17, 16, 8, 4, 2, 1}, byesFrom(18, 35, 49), 1, 7},
                      ShapeCase{"N64", 64, 6, {32, 16, 8, 4, 2, 1}, {}, 16, 22}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BracketShape, TableFollowsTheRuleForEverySize)
{
    // Round 1 plays N - 2^(R-1) matches, later rounds 2^(R-r), none above R.
    const int half[] = {0, 0, 1, 2, 2, 4, 4, 4, 4};
    // half[n] is 2^(R-1) for n players, the largest power of two below n; entries 0 and 1 are not
    // bracket sizes and go unused. For 6 players R is 3, so round 1 plays 6 - 4 = 2 matches.
    for (int n = 2; n <= 8; ++n)
        EXPECT_EQ(RoundMatches(n, 1), n - half[n]) << n;
    // Every size from 33 to 64 has six rounds, so round 2 always has 16 matches and round 6 is the
    // final.
    for (int n = 33; n <= 64; ++n) {
        EXPECT_EQ(RoundMatches(n, 1), n - 32);
        EXPECT_EQ(RoundMatches(n, 2), 16);
        EXPECT_EQ(RoundMatches(n, 6), 1);
    }
    // A round above R, or a size outside 2..64, yields 0 matches rather than failing.
    EXPECT_EQ(RoundMatches(16, 5), 0);
    EXPECT_EQ(RoundMatches(1, 1), 0);
    EXPECT_EQ(RoundMatches(65, 1), 0);
    EXPECT_FALSE(IsBracketSize(1));
    EXPECT_FALSE(IsBracketSize(65));
    // Start week 21 is accepted, while 0 and 22 are refused.
    EXPECT_TRUE(IsBracketStartWeek(21));
    EXPECT_FALSE(IsBracketStartWeek(0));
    EXPECT_FALSE(IsBracketStartWeek(22));
}

TEST(BracketBoxTexts, PlaceholdersAreKnownByTheirFirstElevenCharacters)
{
    // Only the first eleven characters, "Winner Roun", are compared, so any round number or none
    // is accepted, while ten characters are too few.
    EXPECT_TRUE(IsWinnerPlaceholder("Winner Round 3"));
    EXPECT_TRUE(IsWinnerPlaceholder("Winner Roun"));
    EXPECT_FALSE(IsWinnerPlaceholder("Winner Rou"));
    EXPECT_FALSE(IsWinnerPlaceholder("Champion"));
    EXPECT_FALSE(IsWinnerPlaceholder("** Tied **"));
    EXPECT_FALSE(IsWinnerPlaceholder("Player 1"));
}

TEST(BracketBoxTexts, SignupNamesFillRoundOneThenTheByesAndMissingNamesLeaveBoxesEmpty)
{
    // Five players: round 1 is one match, so only its first two boxes are filled and box 3 lies
    // beyond it; the other names fill the byes from round-2 box 2, and with one name short, box 4
    // stays empty.
    const BracketBoxes b = BracketBoxesOfNames(5, {"Ann", "Bob", "Cal", "Dee"});
    EXPECT_EQ(b.box(1, 1), "Ann");
    EXPECT_EQ(b.box(1, 2), "Bob");
    EXPECT_TRUE(b.box(1, 3).isEmpty());
    EXPECT_EQ(b.box(2, 1), "Winner Round 1");
    EXPECT_EQ(b.box(2, 2), "Cal");
    EXPECT_EQ(b.box(2, 3), "Dee");
    EXPECT_TRUE(b.box(2, 4).isEmpty());
    EXPECT_EQ(b.box(3, 1), "Winner Round 2");
    // With two players there is one round, so the third name finds no box and round 2 stays empty.
    const BracketBoxes more = BracketBoxesOfNames(2, {"Ann", "Bob", "Cal"});
    EXPECT_EQ(more.box(1, 2), "Bob");
    EXPECT_TRUE(more.box(2, 1).isEmpty());
}

// --- Slots and the bracket file -------------------------------------------

TEST(BracketFile, NewBracketOfThreeWritesTheRecordsInBoxOrder)
{
    BracketBoxes b = NewBracketBoxes(3);
    b.box(1, 1) = "Ann";
    b.box(1, 2) = "Bob";
    b.box(2, 2) = "Cal";
    // Slots are numbered in box order (Ann 1, Bob 2, Cal 3); the tie text maps to 500, and lookup
    // is case-sensitive, so "ann" is unknown (-1).
    const BracketSlotTable slotTable = SlotTableFromBoxes(b);
    EXPECT_EQ(slotTable.slotOf("Cal"), 3);
    EXPECT_EQ(slotTable.slotOf("** Tied **"), 500);
    EXPECT_EQ(slotTable.slotOf("ann"), -1);
    // The weeks {3, 5} put round 1 in week 5, round 2 in week 6 and the champion in week 7; each
    // record is week, match, text and code, two boxes to a match, the placeholder written as 402
    // and the champion as 450.
    const BracketRecordsResult r = BracketRecordsOfBoxes(b, {3, 5}, slotTable);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(BracketFileBytes(r.Records), QByteArray("5,1,\"Ann\",1\r\n"
                                                      "5,1,\"Bob\",2\r\n"
                                                      "6,1,\"Winner Round 1\",402\r\n"
                                                      "6,1,\"Cal\",3\r\n"
                                                      "7,1,\"Champion\",450\r\n"));
}

TEST(BracketFile, MatchNumbersCountWrittenBoxesAndTheChampionComesLast)
{
    BracketBoxes b = BracketBoxesOfNames(8, {"A", "B", "C", "D", "E", "F", "G", "H"});
    const BracketSlotTable created = SlotTableFromBoxes(b);
    b.box(2, 1) = "A";
    b.box(2, 2) = "D";
    b.box(2, 3) = "** Tied **";
    b.box(2, 4) = "G";
    b.box(3, 1) = "Winner Round 2";
    b.box(3, 2) = "";
    b.Champion = "";
    // A table built from a fresh bracket gives slots only to "Player n" texts, so none of the
    // names is found and no records come back.
    const QVector<BracketRecord> recs = BracketRecordsOfBoxes(b, {8, 1}, SlotTableFromBoxes(NewBracketBoxes(8))).Records;
    // The slot table of "Player n" texts knows none of the names.
    EXPECT_TRUE(recs.isEmpty());
    const BracketRecordsResult r = BracketRecordsOfBoxes(b, {8, 1}, created);
    // Eight round-1 boxes, four round-2 boxes and the one filled round-3 box give 13; the empty
    // round-3 box and the empty champion are not written. H is the eighth box, so match 4 and slot
    // 8; the tie is the third round-2 box, so match 2.
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.Records.size(), 13);
    EXPECT_EQ(r.Records[7], (BracketRecord{1, 4, "H", 8}));
    EXPECT_EQ(r.Records[10], (BracketRecord{2, 2, "** Tied **", 500}));
    EXPECT_EQ(r.Records[12], (BracketRecord{3, 1, "Winner Round 2", 403}));
}

TEST(BracketFile, ATextNeitherPlaceholderNorPlayerIsRefusedWithItsRound)
{
    BracketBoxes b = BracketBoxesOfNames(4, {"Ann", "Bob", "Cal", "Dee"});
    const BracketSlotTable slotTable = SlotTableFromBoxes(b);
    b.box(2, 1) = "Zed";
    // Zed is neither a known name, the tie text nor a placeholder, so the whole result is refused:
    // the round and the text are reported, and no partial records are returned.
    const BracketRecordsResult r = BracketRecordsOfBoxes(b, {4, 1}, slotTable);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.RefusedRound, 2);
    EXPECT_EQ(r.RefusedText, "Zed");
    EXPECT_TRUE(r.Records.isEmpty());
}

TEST(BracketFile, SlotsOfABracketUnderWayComeFromRoundsOneAndTwo)
{
    const QVector<BracketRecord> recs = {{5, 1, "Ann", 1},  {5, 1, "Bob", 2},  {6, 1, "Ann", 1},
                                         {6, 1, "Cal", 3},  {7, 1, "Cal", 3},  {8, 1, "Champion", 450},
                                         {5, 2, "Winner Round 1", 0}};
    // Only weeks 5 and 6, rounds 1 and 2 for start week 5, give slots; Ann counts once though she
    // appears in both, and the later Cal record, the champion and the placeholder add none.
    const BracketSlotTable t = SlotTableFromRecords(recs, 5);
    EXPECT_EQ(t.slotOf("Ann"), 1);
    EXPECT_EQ(t.slotOf("Cal"), 3);
    EXPECT_EQ(t.slotOf("Champion"), -1);
    EXPECT_EQ(t.slotOf("Winner Round 1"), -1);
    EXPECT_EQ(t.size(), 4);   // Ann, Bob, Cal and the tie
}

struct RoundTripCase {
    const char* name;
    int players;
    QStringList names;
};

class BracketFileRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(BracketFileRoundTrip, EveryNameComesBackUnchanged)
{
    const RoundTripCase& c = GetParam();
    TestProgramFolder folder;
    BracketBoxes b = BracketBoxesOfNames(c.players, c.names);
    const BracketSlotTable slotTable = SlotTableFromBoxes(b);
    // Putting the first name in round 2 as well makes the same name, and so the same slot, appear
    // in two records.
    b.box(2, 1) = c.names.first();   // a round-1 winner moved on
    const BracketRecordsResult r = BracketRecordsOfBoxes(b, {c.players, 3}, slotTable);
    ASSERT_TRUE(r.ok());
    ASSERT_TRUE(WriteBracketFile(folder.dir.path(), c.players, r.Records));
    QVector<BracketRecord> back;
    BracketFileError error;
    ASSERT_TRUE(ReadBracketFile(folder.dir.path(), c.players, back, &error)) << error.message().toStdString();
    EXPECT_EQ(back, r.Records);
}

// Names with quotes, commas, non-ASCII letters and line breaks must survive quoting and the file's
// encoding; "x\"\",\"y" puts what looks like an item boundary inside a name.
INSTANTIATE_TEST_SUITE_P(
    Names, BracketFileRoundTrip,
    ::testing::Values(RoundTripCase{"Two", 2, {"Ann", "Bob"}},
                      RoundTripCase{"QuotesCommasAccents", 5,
                                    {"Bob \"Boom\" Baker", "Cal, Jr.", QString::fromUtf8("Dée Dupré"), "\"", ","}},
                      RoundTripCase{"LineBreakInAName", 3, {"Ann\r\nAnn", "Bob\nBob", "x\"\",\"y"}},
                      RoundTripCase{"Sixtyfour", 64, [] {
                                        QStringList n;
                                        for (int i = 1; i <= 64; ++i)
                                            n << QStringLiteral("Member, %1 \"%2\"").arg(i).arg(i);
                                        return n;
                                    }()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BracketFile, ItemOneIsReadAsANumberOrAsText)
{
    QVector<BracketRecord> recs;
    // The week item may be quoted or padded with spaces, and the second record ends with LF alone
    // yet is accepted.
    ASSERT_TRUE(ParseBracketFile("\"5\",1,\"Ann\",1\r\n 5 ,1,\"Bob\",2\n", "bracket2.dat", recs, nullptr));
    ASSERT_EQ(recs.size(), 2);
    EXPECT_EQ(recs[0].Week, 5);
    EXPECT_EQ(recs[1].Week, 5);
}

struct DamagedCase {
    const char* name;
    QByteArray bytes;
    // The 1-based line at which the parse must stop.
    int line;
};

class DamagedBracketFile : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedBracketFile, IsRefusedNamingTheFileAndLine)
{
    // The preset record shows that a refused parse leaves the caller's list as it was, neither
    // cleared nor part-filled.
    QVector<BracketRecord> recs = {{1, 1, "kept", 1}};
    BracketFileError error;
    EXPECT_FALSE(ParseBracketFile(GetParam().bytes, "bracket4.dat", recs, &error));
    EXPECT_EQ(error.File, "bracket4.dat");
    EXPECT_EQ(error.Line, GetParam().line);
    EXPECT_TRUE(error.message().contains("bracket4.dat"));
    EXPECT_TRUE(error.message().contains(QString::number(GetParam().line)));
    ASSERT_EQ(recs.size(), 1);   // unchanged
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedBracketFile,
    ::testing::Values(DamagedCase{"TruncatedRecord", "5,1,\"Ann\",1\r\n5,1,\"Bo", 2},
                      DamagedCase{"MissingItem", "5,1,\"Ann\",1\r\n5,1,\"Bob\"\r\n", 2},
                      DamagedCase{"WeekNotANumber", "x,1,\"Ann\",1\r\n", 1},
                      DamagedCase{"CodeNotANumber", "5,1,\"Ann\",1\r\n5,1,\"Bob\",2\r\n6,1,\"C\",z\r\n", 3},
                      DamagedCase{"TextAfterQuote", "5,1,\"Ann\"x,1\r\n", 1},
                      DamagedCase{"LineCountsBreaksInsideQuotes", "5,1,\"A\r\nB\",1\r\n5,1,\"Bob\"\r\n", 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BracketFile, BackupIsAWholeCopyMadeOnlyWhenTheFileExists)
{
    TestProgramFolder folder;
    // With no bracket8.dat, the backup succeeds without making a copy.
    ASSERT_TRUE(BackupBracketFile(folder.dir.path(), 8));
    EXPECT_FALSE(QFile::exists(folder.path("bkBracket8.dat")));
    const QByteArray bytes("3,1,\"Ann\",1\r\n3,1,\"Bob\",2\r\n");
    // An older backup already in place is overwritten byte for byte, and the backups of other
    // sizes are left alone.
    writeBytes(folder.path("bracket8.dat"), bytes);
    writeBytes(folder.path("bkBracket8.dat"), "older");
    ASSERT_TRUE(BackupBracketFile(folder.dir.path(), 8));
    EXPECT_EQ(readBytes(folder.path("bkBracket8.dat")), bytes);
    EXPECT_FALSE(QFile::exists(folder.path("bkBracket16.dat")));
}

TEST(BracketRules, WrittenWithALineEndOnlyWhenNotEmptyAndReadBackWhole)
{
    TestProgramFolder folder;
    const QString dir = folder.dir.path();
    QString rules = "unchanged";
    // A rules file that does not exist reads as false and leaves the string untouched.
    EXPECT_FALSE(ReadBracketRules(dir, 16, rules));
    EXPECT_EQ(rules, "unchanged");
    // The CR LF in the text is written once, not doubled, the en dash becomes the single
    // Windows-1252 byte 0x96, and one CR LF ends the file; read back, line breaks come in as LF
    // alone.
    ASSERT_TRUE(WriteBracketRules(dir, 16, QString::fromUtf8("Ties: smaller error\r\nNo refunds – none")));
    EXPECT_EQ(readBytes(folder.path("16rules.txt")), QByteArray("Ties: smaller error\r\nNo refunds \x96 none\r\n"));
    ASSERT_TRUE(ReadBracketRules(dir, 16, rules));
    EXPECT_EQ(rules, QString::fromUtf8("Ties: smaller error\nNo refunds – none"));
    ASSERT_TRUE(WriteBracketRules(dir, 16, QString()));
    EXPECT_TRUE(QFile::exists(folder.path("16rules.txt")));   // emptying the box keeps the file
}

// The Rules box's text (lines ended by LF, as the box holds them) is kept
// with CR LF line ends and one CR LF after it; read back it is the box's text
// again, so Reload and Create / Update, however often, write the same bytes.
struct RulesTextCase {
    const char* name;
    const char* boxText;
    const char* bytes;
};

void PrintTo(const RulesTextCase& c, std::ostream* os) { *os << c.name; }

class BracketRulesRoundTrip : public ::testing::TestWithParam<RulesTextCase> {};

// Three read and write rounds show the conversion is stable: reading turns CR LF into LF and drops
// the final CR LF, and writing adds them back.
TEST_P(BracketRulesRoundTrip, ReadBackAndWrittenUnchangedGivesTheSameBytes)
{
    const RulesTextCase& c = GetParam();
    TestProgramFolder folder;
    const QString dir = folder.dir.path();
    ASSERT_TRUE(WriteBracketRules(dir, 16, QString::fromUtf8(c.boxText)));
    ASSERT_EQ(readBytes(folder.path("16rules.txt")), QByteArray(c.bytes));
    for (int round = 1; round <= 3; ++round) {
        QString rules;
        ASSERT_TRUE(ReadBracketRules(dir, 16, rules));
        EXPECT_EQ(rules, QString::fromUtf8(c.boxText)) << round;
        ASSERT_TRUE(WriteBracketRules(dir, 16, rules));
        EXPECT_EQ(readBytes(folder.path("16rules.txt")), QByteArray(c.bytes)) << round;
    }
    // The rules file's own writes, which end in CR LF, must never be taken for damage.
    EXPECT_TRUE(TakeDamagedFileWarnings().isEmpty());
}

// Each LF becomes CR LF and one more CR LF is added, so "Rules:\n" gives two line ends and "\n\n"
// gives three.
INSTANTIATE_TEST_SUITE_P(
    Texts, BracketRulesRoundTrip,
    ::testing::Values(RulesTextCase{"OneLine", "Smaller position wins.", "Smaller position wins.\r\n"},
                      RulesTextCase{"SeveralLines", "Smaller position wins.\nTies: the host decides.\nEntry $5",
                                    "Smaller position wins.\r\nTies: the host decides.\r\nEntry $5\r\n"},
                      RulesTextCase{"BlankLinesWithin", "Round one\n\n\nRound two",
                                    "Round one\r\n\r\n\r\nRound two\r\n"},
                      RulesTextCase{"EndingInALineBreak", "Rules:\n", "Rules:\r\n\r\n"},
                      RulesTextCase{"OnlyLineBreaks", "\n\n", "\r\n\r\n\r\n"},
                      RulesTextCase{"Windows1252Characters", "No refunds – none\nÉté", "No refunds \x96 none\r\n\xc9t\xe9\r\n"}),
    [](const ::testing::TestParamInfo<RulesTextCase>& info) { return std::string(info.param.name); });

// --- Results, signups, settings -------------------------------------------

TEST(BracketWinnerFile, PointsAreReadWholeWithHalvesToTheEvenNeighbour)
{
    QVector<BracketResultRow> rows;
    BracketFileError error;
    // Items are week, position, padded name, wins, losses, a further number and points; points
    // ending in .5 round to the even neighbour, so 12.5 gives 12 and 13.5 gives 14.
    ASSERT_TRUE(ParseBracketWinnerFile("3,1,\"Ann               \",9,7,2,12.5\r\n"
                                       "3,2,\"Bob, \"\"B\"\"         \",8,8,0,13.5\r\n"
                                       "4,0,\"Cal               \",0,0,0,7\r\n",
                                       rows, &error));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].PointsWon, 12);
    EXPECT_EQ(rows[1].PointsWon, 14);
    EXPECT_EQ(rows[1].PlayingName.trimmed(), "Bob, \"B\"");
    EXPECT_EQ(rows[0].Wins, 9);
    EXPECT_EQ(rows[0].Losses, 7);
    EXPECT_EQ(rows[2].WeeklyPosition, 0);
    // BracketWeekResults keeps one week's rows, and find compares names without their surrounding
    // spaces, so both spellings find Bob; Cal is in week 4 and is not found.
    const BracketWeekResults week3(rows, 3);
    ASSERT_NE(week3.find("  Bob, \"B\""), nullptr);
    EXPECT_EQ(week3.find("Bob, \"B\"")->WeeklyPosition, 2);
    EXPECT_EQ(week3.find("Cal"), nullptr);   // week 4
    // A record with six items instead of seven is refused, and the error names the results file.
    EXPECT_FALSE(ParseBracketWinnerFile("3,1,\"Ann\",9,7,2\r\n", rows, &error));
    EXPECT_EQ(error.File, "bracketwinner.dat");
}

TEST(BracketPlayers, SignupNamesAreReadInFileOrderWithAnyCharacter)
{
    TestProgramFolder folder;
    QStringList names;
    BracketFileError error;
    // A signup file that does not exist returns false with an empty error.File, which tells it
    // apart from a damaged one.
    EXPECT_FALSE(ReadBracketPlayerFile(folder.dir.path(), names, &error));
    EXPECT_TRUE(error.File.isEmpty());   // missing, not damaged
    QFile::copy(QB_FIXTURES_DIR "/sidepools/bracket/bracketplayers.dat", folder.path("bracketplayers.dat"));
    ASSERT_TRUE(ReadBracketPlayerFile(folder.dir.path(), names, &error));
    EXPECT_EQ(names, (QStringList{"Ann Archer", "Bob \"Boom\" Baker", "Cal, Jr.", QString::fromUtf8("Dée Dupré"),
                                  "Eve"}));
}

TEST(BracketPlayers, ATruncatedSignupFileIsRefusedAtItsLine)
{
    QStringList names = {"kept"};
    BracketFileError error;
    // Parsing the bytes directly, the cut second line is refused rather than skipped, and the
    // names already held stay.
    EXPECT_FALSE(ParseBracketPlayerFile(readBytes(QB_FIXTURES_DIR "/sidepools/bracket/truncated-players.dat"),
                                        names, &error));
    EXPECT_EQ(error.File, "bracketplayers.dat");
    EXPECT_EQ(error.Line, 2);
    EXPECT_EQ(names, QStringList{"kept"});
}

TEST(BracketSettings, WrittenPerSizeAndReadInEitherCase)
{
    TestProgramFolder folder;
    const QString ini = folder.ini();
    // Missing keys read as blank.
    EXPECT_TRUE(ReadBracketSettings(ini, 16).Start.trimmed().isEmpty());
    EXPECT_TRUE(ReadBracketSettings(ini, 16).Title.trimmed().isEmpty());
    // The 60-character title is kept as its first 49 characters, and the player count goes into
    // the size's own section as brnumplayers.
    ASSERT_TRUE(WriteBracketSettings(ini, 16, "3", QString(60, QLatin1Char('t'))));
    ASSERT_TRUE(WriteBracketSettings(ini, 8, "5", "Eight"));
    EXPECT_EQ(platform::GetPrivateProfileString("bracket16", "brnumplayers", "", 255, ini), "16");
    const BracketSettings s16 = ReadBracketSettings(ini, 16);
    EXPECT_EQ(s16.Start, "3");
    EXPECT_EQ(s16.Title, QString(49, QLatin1Char('t')));
    EXPECT_EQ(ReadBracketSettings(ini, 8).Title, "Eight");
    // A section written by hand in lower case is found.
    ASSERT_TRUE(platform::WritePrivateProfileString("bracket4", "Title", "Four", ini));
    EXPECT_EQ(ReadBracketSettings(ini, 4).Title, "Four");
    // After all the writes, the ini file still opens for reading.
    EXPECT_TRUE(QFile(ini).open(QIODevice::ReadOnly));
}

} // namespace

} // namespace bracket_model_test_unit
