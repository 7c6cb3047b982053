/*
 * Round-trip tests for the player file layer. Records are built byte by byte or through the member
 * helper, then packed or written to a temporary file. They are read back with ReadPlayerFile or
 * UnpackPlayerRecord and compared field by field or byte by byte. Other cases cover how many
 * records a save writes and what a read does with a missing file. They also cover the member
 * counts a read fills, the survivor and margin pick lists built from a roster, the largest box
 * player id, and how prize settings become numeric text.
 */
#include "core/PlayerStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace player_store_test_unit {

namespace {

// A file that can't be opened reads as an empty array, so the failure shows up in the caller's
// comparison.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Kept void because gtest's ASSERT_TRUE returns from the enclosing function; a failed open ends
// this helper, while the calling test carries on and fails later.
void writeAll(const QString& path, const QByteArray& b)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// Copies the characters of s up to its terminator into b at off and writes no terminator, so the
// blank padding after the text stays; b must already be long enough.
void putText(QByteArray& b, int off, const char* s)
{
    for (int i = 0; s[i]; ++i)
        b[off + i] = s[i];
}

// Gives a default record with only a playing name, fitted to kPlayingNameWidth, and an id; every
// other member keeps its default.
PlayerRecord member(const QString& name, qint16 id)
{
    PlayerRecord p;
    p.PlayingName = FixedText(name, kPlayingNameWidth);
    p.PlayerId = id;
    return p;
}

} // namespace

// Texts sit at offsets 0, 18, 43, 58 and 106, followed by one-byte flags and 23 by 17 byte grids.
// A grid cell [w][g] sits at base + w + 23 * g. So Picks[2][15] is at 117 + 2 + 345 = 464, and
// High5Picks[22][16] is at 1101 + 22 + 368 = 1491, just before BookieMember at 1492.
TEST(PlayerStore, HandWrittenRecordReadsIntoTheRightFields)
{
    QByteArray rec(kPlayerRecordSize, ' ');
    // Numeric members start zeroed; texts are blank padded.
    for (int i = 116; i < kPlayerRecordSize; ++i)
        rec[i] = 0;
    putText(rec, 0, "Slick");
    putText(rec, 18, "Sam Slick");
    putText(rec, 43, "555-1234");
    putText(rec, 58, "sam@example.com");
    putText(rec, 106, "pw");
    rec[116] = 1;                       // PoolKind
    rec[117 + 2 + 23 * 15] = 18;        // Picks (week slot 2, game slot 15)
    rec[508 + 2 + 23 * 15] = 16;        // Points, same slot
    // PlayerId takes two bytes, low byte first, so 0x34 then 0x12 reads as 0x1234.
    rec[899] = char(0x34); rec[900] = char(0x12); // PlayerId 0x1234
    rec[901 + 2] = 41;                  // Tiebreaker week slot 2
    rec[924 + 3] = 7;                   // SurvivorPick week slot 3
    rec[947 + 4] = 8;                   // Survivor2Pick week slot 4
    // SurvivorMember and Survivor2Member.
    rec[970] = 2; rec[971] = 1;
    rec[972 + 5] = 9;                   // MarginPick
    // MarginMember.
    rec[995] = 1;
    rec[996] = 'S'; rec[999] = 'E';     // Spare
    rec[1000 + 42] = 1;                 // ConferenceMember 42
    // High5Member.
    rec[1100] = 1;
    rec[1101 + 22 + 23 * 16] = 30;      // High5Picks (22, 16): last byte of the block
    // BookieMember.
    rec[1492] = 1;
    rec[1493 + 0 + 23 * 1] = 'O';       // OverUnderPicks (0, 1)
    // SignedUpOnline, LowPositionMember and LowPositionWeek.
    rec[1884] = 1; rec[1885] = 1; rec[1886] = 25;

    QTemporaryDir dir;
    const QString path = dir.filePath("Pool.dat");
    // The 100-byte tail is shorter than a record, and the read is expected to count only the whole
    // record before it.
    writeAll(path, rec + rec.left(100)); // one whole record and a partial one

    QVector<PlayerRecord> players;
    MemberCounts counts;
    ASSERT_TRUE(ReadPlayerFile(path, players, counts).ok);
    ASSERT_EQ(counts.PlayerCount, 1);
    const PlayerRecord& p = players[0];
    EXPECT_EQ(p.PlayingName, QString("Slick").leftJustified(18));
    EXPECT_EQ(p.RealName.trimmed(), "Sam Slick");
    EXPECT_EQ(p.Phone.trimmed(), "555-1234");
    EXPECT_EQ(p.Email.trimmed(), "sam@example.com");
    EXPECT_EQ(p.Password.trimmed(), "pw");
    EXPECT_EQ(p.PoolKind, 1);
    EXPECT_EQ(p.Picks[2][15], 18);
    EXPECT_EQ(p.Points[2][15], 16);
    // The transposed cell stays zero, which shows the [week][game] order is not swapped.
    EXPECT_EQ(p.Picks[15][2], 0);
    EXPECT_EQ(p.PlayerId, 0x1234);
    EXPECT_EQ(p.Tiebreaker[2], 41);
    EXPECT_EQ(p.SurvivorPick[3], 7);
    EXPECT_EQ(p.Survivor2Pick[4], 8);
    EXPECT_EQ(p.SurvivorMember, 2);
    EXPECT_EQ(p.Survivor2Member, 1);
    EXPECT_EQ(p.MarginPick[5], 9);
    EXPECT_EQ(p.MarginMember, 1);
    EXPECT_EQ(p.Spare[0], 'S');
    EXPECT_EQ(p.ConferenceMember[42], 1);
    EXPECT_EQ(p.High5Member, 1);
    EXPECT_EQ(p.High5Picks[22][16], 30);
    EXPECT_EQ(p.BookieMember, 1);
    EXPECT_EQ(p.OverUnderPicks[0][1], 'O');
    EXPECT_EQ(p.SignedUpOnline, 1);
    EXPECT_EQ(p.LowPositionMember, 1);
    EXPECT_EQ(p.LowPositionWeek, 25);

    // Written back, the record is byte for byte what was read, spare bytes included.
    ASSERT_TRUE(SavePlayerFile(path, players, 1).ok);
    // Saving with a count of 1 and comparing with rec alone shows that the partial tail is not
    // written back.
    EXPECT_EQ(readAll(path), rec);
}

TEST(PlayerStore, NegativeIdAndLongTextsKeepTheirWidth)
{
    // The name is longer than the 18-character field and the id is negative. Packing must cut the
    // text to its width, and both id bytes must come back as a signed value.
    PlayerRecord p = member("A name much longer than eighteen", -2);
    const QByteArray b = PackPlayerRecord(p);
    ASSERT_EQ(b.size(), kPlayerRecordSize);
    const PlayerRecord back = UnpackPlayerRecord(b.constData());
    EXPECT_EQ(back.PlayerId, -2);
    EXPECT_EQ(back.PlayingName, "A name much longer");
    // A grid the record never set reads back as blanks, not zeros.
    EXPECT_EQ(back.OverUnderPicks[4][4], ' ');
}

TEST(PlayerStore, TextsAreWindows1252)
{
    // "Zoë – “Ace” €" and a real name with curly apostrophe and ellipsis.
    PlayerRecord p = member(QString::fromUtf8("Zo\xc3\xab \xe2\x80\x93 \xe2\x80\x9c" "Ace\xe2\x80\x9d \xe2\x82\xac"), 4);
    p.RealName = FixedText(QString::fromUtf8("O\xe2\x80\x99Neil\xe2\x80\xa6"), kRealNameWidth);
    const QByteArray b = PackPlayerRecord(p);
    // Each character packs into one byte, so the 18-byte field ends in blank padding after the
    // encoded name.
    EXPECT_EQ(b.mid(0, 18), QByteArray("Zo\xeb \x96 \x93" "Ace\x94 \x80     "));
    EXPECT_EQ(b.mid(18, 8), QByteArray("O\x92Neil\x85 "));
    const PlayerRecord back = UnpackPlayerRecord(b.constData());
    EXPECT_EQ(back.PlayingName, p.PlayingName);
    EXPECT_EQ(back.RealName, p.RealName);
}

TEST(PlayerStore, SaveWritesExactlyTheRosterSoRemovedMembersStayRemoved)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Pool.dat");
    QVector<PlayerRecord> players;
    for (int i = 0; i < 10; ++i)
        players.append(member(QString("P%1").arg(i), static_cast<qint16>(i + 1)));
    // The count argument sets how many records are written, so 10 gives a file of exactly 10
    // records.
    ASSERT_TRUE(SavePlayerFile(path, players, 10).ok);
    EXPECT_EQ(QFile(path).size(), 10 * kPlayerRecordSize);

    // Saving the same vector with a count of 8 replaces the file with its first 8 records, so the
    // read sees 8 and the last one is P7.
    ASSERT_TRUE(SavePlayerFile(path, players, 8).ok);
    QVector<PlayerRecord> back;
    MemberCounts counts;
    ASSERT_TRUE(ReadPlayerFile(path, back, counts).ok);
    EXPECT_EQ(counts.PlayerCount, 8);
    EXPECT_EQ(back.size(), 8);
    EXPECT_EQ(back[7].PlayingName.trimmed(), "P7");
}

TEST(PlayerStore, EmptyOrMissingFileGivesNoMembersAndLeavesTheArray)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Pool.dat");
    QVector<PlayerRecord> players{member("Old", 1)};
    MemberCounts counts;
    counts.PlayerCount = 5;
    // A missing file still reads as ok and is created. The counts that were 5 drop to zero, and
    // the caller's vector keeps its one old entry.
    ASSERT_TRUE(ReadPlayerFile(path, players, counts).ok);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(counts.PlayerCount, 0);
    EXPECT_EQ(counts.RegularPoolCount, 0);
    EXPECT_EQ(players.size(), 1);
}

TEST(PlayerStore, MemberCountsAreResetOnEveryRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Pool.dat");
    QVector<PlayerRecord> players;
    PlayerRecord survivorOnly = member("S", 1);
    survivorOnly.SurvivorMember = 2;
    PlayerRecord regular = member("R", 2);
    regular.SurvivorMember = 1;
    regular.Survivor2Member = 1;
    regular.MarginMember = 1;
    regular.High5Member = 1;
    PlayerRecord marginOnly = member("M", 3);
    marginOnly.MarginMember = 2;
    marginOnly.LowPositionMember = 1;
    // A SurvivorMember or MarginMember of 2 keeps a member out of RegularPoolCount, while 1 and 2
    // both count for the side pool. So R and Plain make the regular count 2, S and R make the
    // survivor count 2, and R and M make the margin count 2.
    players << survivorOnly << regular << marginOnly << member("Plain", 4);
    ASSERT_TRUE(SavePlayerFile(path, players, players.size()).ok);

    // Each pass reads into fresh counts, and the second pass must give the same totals as the
    // first.
    for (int pass = 0; pass < 2; ++pass) {
        QVector<PlayerRecord> back;
        MemberCounts c;
        ASSERT_TRUE(ReadPlayerFile(path, back, c).ok);
        EXPECT_EQ(c.PlayerCount, 4);
        EXPECT_EQ(c.RegularPoolCount, 2);
        EXPECT_EQ(c.SurvivorCount, 2);
        EXPECT_EQ(c.Survivor2Count, 1);
        EXPECT_EQ(c.MarginCount, 2);
        EXPECT_EQ(c.High5Count, 1);
        EXPECT_EQ(c.LowPositionCount, 1);
    }
}

TEST(PlayerStore, SurvivorAndMarginListsStartAtTheStartWeek)
{
    QVector<PlayerRecord> players;
    PlayerRecord a = member("A", 1);
    a.SurvivorMember = 1;
    a.MarginMember = 1;
    PlayerRecord b = member("B", 2);
    PlayerRecord c = member("C", 3);
    c.SurvivorMember = 2;
    c.Survivor2Member = 1;
    // Each of a's picks is its week slot plus one, so a value shows which slot it came from.
    for (int w = 0; w < kPlayerWeekSlots; ++w) {
        a.SurvivorPick[w] = static_cast<quint8>(w + 1);
        a.MarginPick[w] = static_cast<quint8>(w + 1);
        c.SurvivorPick[w] = 7;
        c.Survivor2Pick[w] = 8;
    }
    players << a << b << c;

    // The roster of three is listed from start week 3 in the first survivor pool. b is no member
    // and gets no row, and PlayerIndex points back into players.
    const auto rows = BuildSurvivorList(players, 3, SurvivorPool::One, 3);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].PlayerIndex, 0);
    EXPECT_EQ(rows[1].PlayerIndex, 2);
    EXPECT_EQ(rows[0].EliminatedWeek, kStillAlive);
    // Slots before the start week come out zero and weeks 3 to 21 keep a's picks. Slot 22 is zero
    // even though a.SurvivorPick[22] is 23.
    for (int w = 0; w < 3; ++w)
        EXPECT_EQ(rows[0].Picks[w], 0) << w;
    for (int w = 3; w <= 21; ++w)
        EXPECT_EQ(rows[0].Picks[w], w + 1) << w;
    EXPECT_EQ(rows[0].Picks[22], 0);

    // Only c belongs to the second pool; from start week 0 its first pick comes from
    // Survivor2Pick, not SurvivorPick.
    const auto rows2 = BuildSurvivorList(players, 3, SurvivorPool::Two, 0);
    ASSERT_EQ(rows2.size(), 1);
    EXPECT_EQ(rows2[0].Picks[0], 8);

    // Only a is a margin member. From start week 20, slot 19 is zero and slots 20 and 21 hold a's
    // picks 21 and 22.
    const auto margin = BuildMarginList(players, 3, 20);
    ASSERT_EQ(margin.size(), 1);
    EXPECT_EQ(margin[0].Picks[19], 0);
    EXPECT_EQ(margin[0].Picks[20], 21);
    EXPECT_EQ(margin[0].Picks[21], 22);

    EXPECT_TRUE(BuildSurvivorList({}, 0, SurvivorPool::One, 0).isEmpty());
}

TEST(PlayerStore, LargestBoxPlayerId)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("SBPlayer.dat");
    // A missing file gives 0 and is created.
    EXPECT_EQ(LargestBoxPlayerId(path), 0);
    EXPECT_TRUE(QFile::exists(path));
    // Three box records are followed by a five-byte partial one. Each id is two bytes, low byte
    // first, and the largest of 7, 300 and 9 is returned.
    QByteArray b(3 * kBoxPlayerRecordSize + 5, 'x');
    b[18] = 7; b[19] = 0;
    b[38] = 0x2C; b[39] = 0x01;   // 300
    b[58] = 9; b[59] = 0;
    writeAll(path, b);
    EXPECT_EQ(LargestBoxPlayerId(path), 300);
}

TEST(PlayerStore, PrizeSettingsReadAsTheirNumericValue)
{
    // Each setting reads as the number at its start, printed without trailing zeros. Text after
    // the number is dropped, and a leading non-digit such as $ gives 0.
    const struct {
        const char* setting;
        const char* expected;
    } cases[] = {{"25.50", "25.5"}, {"000.00", "0"}, {"12.50", "12.5"}, {"$5.00", "0"}, {"100", "100"},
                 {"7.25 dollars", "7.25"}, {"", "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(PrizeValueText(c.setting), c.expected) << c.setting;

    QTemporaryDir dir;
    const QString ini = dir.filePath("Quillbrook2017.ini");
    EXPECT_EQ(ReadSurvivorPrize(ini), "0");   // no file: the default "000.00"
    // Prize2 in [Survivor2] holds $20, which reads as 0. The margin prize is cut before it is read
    // as a number.
    writeAll(ini, "[Survivor]\r\nPrize=12.50\r\n[Survivor2]\r\nPrize2=$20\r\n[Margin]\r\nPrize=1234567890123\r\n");
    EXPECT_EQ(ReadSurvivorPrize(ini), "12.5");
    EXPECT_EQ(ReadSurvivor2Prize(ini), "0");
    EXPECT_EQ(ReadMarginPrize(ini), "123456789");   // nine characters at most
}

} // namespace player_store_test_unit
