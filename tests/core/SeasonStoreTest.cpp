/*
 * Checks the season schedule store: a season file of fixed-size game records is read into a
 * SeasonSchedule indexed [game][week], saved back, and scored against the spread. A hand-built
 * byte image pins down each field's offset and the little-endian float encoding, and saving must
 * reproduce that image exactly. Other tests cover a missing or short file, the week-major record
 * order, spread winner and loser codes, and the team-code conference tests. Every file a test
 * writes lives in a QTemporaryDir, so nothing carries over between tests.
 */
#include "core/SeasonStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstring>

namespace season_store_test_unit {

namespace {

// Returns the whole file; if the open fails the result is empty, so a byte comparison against it
// simply fails.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Stores the IEEE bit pattern of v at off, least significant byte first, which is the file's float
// encoding; memcpy moves the bits without a type-punning cast. For example, -3.5f is 0xC0600000,
// so the bytes are 00 00 60 C0.
void putFloat(QByteArray& b, int off, float v)
{
    quint32 u;
    std::memcpy(&u, &v, 4);
    for (int i = 0; i < 4; ++i)
        b[off + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

} // namespace

TEST(SeasonStore, HandWrittenRecordReadsIntoTheRightFields)
{
    // Record 17 = week slot 1, game slot 0, laid out byte by byte.
    QByteArray file(kSeasonRecordCount * kGameRecordSize, '\0');
    // Record 17 is index 16, so with 34-byte records it starts at byte 544.
    const int off = 16 * kGameRecordSize;
    // Offsets 0 to 5 hold home team, away team, home score, away score, winner score and loser
    // score, as the expectations below read them back.
    const char fields[] = {12, 20, 24, 17, 24, 17};
    for (int i = 0; i < 6; ++i)
        file[off + i] = fields[i];
    // Offsets 6 and 10 hold the home and away spreads as 4-byte floats.
    putFloat(file, off + 6, -3.5f);
    putFloat(file, off + 10, 3.5f);
    // Offsets 14 to 17 are winner, loser, spread winner and spread loser; 18 to 21 are the four
    // Spare1 bytes.
    file[off + 14] = 12; file[off + 15] = 20; file[off + 16] = 12; file[off + 17] = 20;
    file[off + 18] = 'a'; file[off + 19] = 'b'; file[off + 20] = 'c'; file[off + 21] = 'd';
    // Offsets 22 to 26 are away conference, home conference, away division, home division and
    // Spare2.
    file[off + 22] = 2; file[off + 23] = 1; file[off + 24] = 1; file[off + 25] = 7; file[off + 26] = 9;
    // Offsets 27 to 33 are the over/under float, its winner and loser characters, and Spare3,
    // ending exactly at the 34-byte record size.
    putFloat(file, off + 27, 44.5f);
    file[off + 31] = 'U'; file[off + 32] = 'O'; file[off + 33] = char(0xEE);

    QTemporaryDir dir;
    const QString path = dir.filePath("2017.NFL");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();

    SeasonSchedule s{};
    ASSERT_TRUE(ReadSeasonFile(path, s).ok);
    // The schedule is indexed [game][week], so this is game slot 0 of week slot 1.
    const GameRecord& g = s[0][1];
    EXPECT_EQ(g.HomeTeam, 12);
    EXPECT_EQ(g.AwayTeam, 20);
    EXPECT_EQ(g.HomeScore, 24);
    EXPECT_EQ(g.AwayScore, 17);
    EXPECT_EQ(g.WinnerScore, 24);
    EXPECT_EQ(g.LoserScore, 17);
    EXPECT_FLOAT_EQ(g.HomeSpread, -3.5f);
    EXPECT_FLOAT_EQ(g.AwaySpread, 3.5f);
    EXPECT_EQ(g.Winner, 12);
    EXPECT_EQ(g.Loser, 20);
    EXPECT_EQ(g.SpreadWinner, 12);
    EXPECT_EQ(g.SpreadLoser, 20);
    EXPECT_EQ(g.Spare1[0], 'a');
    EXPECT_EQ(g.Spare1[3], 'd');
    EXPECT_EQ(g.AwayConference, 2);
    EXPECT_EQ(g.HomeConference, 1);
    EXPECT_EQ(g.AwayDivision, 1);
    EXPECT_EQ(g.HomeDivision, 7);
    EXPECT_EQ(g.Spare2, 9);
    EXPECT_FLOAT_EQ(g.OverUnderLine, 44.5f);
    EXPECT_EQ(g.OverUnderWinner, 'U');
    EXPECT_EQ(g.OverUnderLoser, 'O');
    // 0xEE has the top bit set, so this passes only if Spare3 holds the byte as unsigned.
    EXPECT_EQ(g.Spare3, 0xEE);
    // Every other slot is empty.
    EXPECT_EQ(s[0][0], GameRecord{});
    EXPECT_EQ(s[1][1], GameRecord{});

    // Saved again, the file is the same byte for byte.
    ASSERT_TRUE(SaveSeasonFile(path, s).ok);
    // Equality also requires the save to write every empty slot as zeros and to keep the spare
    // bytes as read.
    EXPECT_EQ(readAll(path), file);
}

TEST(SeasonStore, MissingFileIsCreatedEmptyAndShortFileLeavesSlotsEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("2017.NFL");
    SeasonSchedule s{};
    // Pre-filled so the check below shows that the read clears slots rather than leaving old data
    // in them.
    s[3][4].HomeTeam = 9;
    // Reading a file that does not exist still succeeds, and it creates the file.
    ASSERT_TRUE(ReadSeasonFile(path, s).ok);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(s[3][4], GameRecord{});

    // A file holding only one record: the rest of the season is empty.
    GameRecord g;
    g.HomeTeam = 5;
    g.AwayTeam = 6;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Only one record is written, so the file is far shorter than a season.
    f.write(PackGameRecord(g));
    f.close();
    // Stale data in the last slot, which the short file does not reach.
    s[15][21].HomeTeam = 1;
    ASSERT_TRUE(ReadSeasonFile(path, s).ok);
    EXPECT_EQ(s[0][0].HomeTeam, 5);
    EXPECT_EQ(s[15][21], GameRecord{});

    ASSERT_TRUE(SaveSeasonFile(path, s).ok);
    // The save writes the full season of 352 records of 34 bytes, even after a short read.
    EXPECT_EQ(QFile(path).size(), 11968);
}

TEST(SeasonStore, RecordOrderIsWeekMajor)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("2017.NFL");
    SeasonSchedule s{};
    s[0][1].HomeTeam = 17;   // week slot 1, game 0 -> record 17
    s[15][0].HomeTeam = 15;  // week slot 0, game 15 -> record 16
    s[15][21].HomeTeam = 32; // last record
    ASSERT_TRUE(SaveSeasonFile(path, s).ok);
    const QByteArray b = readAll(path);
    ASSERT_EQ(b.size(), 11968);
    // Record index is week slot times 16 plus game slot, and byte 0 of each record is HomeTeam;
    // for [15][21] that gives 21*16+15 = 351.
    EXPECT_EQ(b[16 * 34], 17);
    EXPECT_EQ(b[15 * 34], 15);
    EXPECT_EQ(b[351 * 34], 32);
}

TEST(SeasonStore, SpreadResults)
{
    struct Case {
        int home, away;
        float homeSpread, awaySpread;
        int winner, loser;
    };
    // Home team 1, visitor 2.
    const Case cases[] = {
        {0, 0, -3.0f, 3.0f, 55, 55},   // 0-0 is not played, whatever the spreads
        {20, 17, -3.5f, 3.5f, 2, 1},   // 16.5 against 20.5: visitor covers
        {20, 17, -1.5f, 1.5f, 0, 0},   // equal sums (18.5 and 18.5): push
        {28, 17, -3.5f, 3.5f, 1, 2},   // 24.5 against 20.5: home covers
        {0, 7, 0.0f, 0.0f, 2, 1},      // one score non-zero counts as played
        {10, 10, 0.0f, 0.0f, 0, 0},    // a tie with no spread is a push
    };
    for (const Case& c : cases) {
        GameRecord g;
        g.HomeTeam = 1;
        g.AwayTeam = 2;
        g.HomeScore = static_cast<quint8>(c.home);
        g.AwayScore = static_cast<quint8>(c.away);
        g.HomeSpread = c.homeSpread;
        g.AwaySpread = c.awaySpread;
        // Compares home score plus home spread with away score plus away spread. The higher side's
        // team code becomes SpreadWinner, equal sums give 0 for both, and a 0-0 score gives 55 for
        // both.
        ComputeSpreadResult(g);
        EXPECT_EQ(g.SpreadWinner, c.winner) << c.home << "-" << c.away << " spread " << c.homeSpread;
        EXPECT_EQ(g.SpreadLoser, c.loser) << c.home << "-" << c.away << " spread " << c.homeSpread;
    }

    // The whole-season pass reaches every slot, empty ones included, and touches nothing else.
    SeasonSchedule s{};
    s[15][21].HomeTeam = 3;
    s[15][21].AwayTeam = 4;
    s[15][21].HomeScore = 1;
    s[15][21].Winner = 99;
    // Empty slots have both scores 0 and so get the 55 marker. In [15][21] a 1-0 home score with
    // zero spreads makes team 3 the spread winner, while the straight Winner field keeps its 99.
    ComputeSpreadResults(s);
    EXPECT_EQ(s[0][0].SpreadWinner, 55);
    EXPECT_EQ(s[15][21].SpreadWinner, 3);
    EXPECT_EQ(s[15][21].Winner, 99);
}

TEST(SeasonStore, TeamTests)
{
    // Zero and the codes just past 32 are rejected by all three tests.
    for (int code : {0, 33, 34}) {
        EXPECT_FALSE(IsRealTeam(code)) << code;
        EXPECT_FALSE(IsNFCTeam(code)) << code;
        EXPECT_FALSE(IsAFCTeam(code)) << code;
    }
    int nfc = 0, afc = 0;
    for (int code = 1; code <= 32; ++code) {
        EXPECT_TRUE(IsRealTeam(code)) << code;
        // Each real code belongs to exactly one conference, and the counts below split them 16 and
        // 16.
        EXPECT_NE(IsNFCTeam(code), IsAFCTeam(code)) << code;
        nfc += IsNFCTeam(code);
        afc += IsAFCTeam(code);
    }
    EXPECT_EQ(nfc, 16);
    EXPECT_EQ(afc, 16);
    EXPECT_TRUE(IsNFCTeam(20)); // NY Giants
    EXPECT_TRUE(IsAFCTeam(12)); // Tennessee
}

} // namespace season_store_test_unit
