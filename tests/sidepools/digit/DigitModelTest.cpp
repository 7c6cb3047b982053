// The digit pool's player file and its tally, rows, orders and views.
#include "core/QStringPrinter.h"
#include "sidepools/digit/DigitFixture.h"
#include "sidepools/digit/DigitTally.h"
#include "support/TestProgramFolder.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace digit_model_test_unit {

using namespace digit_fixture;

namespace {

// Tests the digit pool model from the player file to the displayed lines. It covers 24-byte player
// records, the per-team count of score last digits over the chosen weeks, the fixed-width row
// built from that count, and the ordering of teams and players in each view. Each tally goes
// through BuildDigitRows before its DigitsHit is read, even where the rows go unused, and
// CopyTeamHitsToPlayers copies a team's hits into its players' Score. lineOf returns the first
// line that starts with a prefix, or an empty string, so tests can find a team's line or rule it
// out.
QString lineOf(const QStringList& lines, const QString& start)
{
    for (const QString& l : lines)
        if (l.startsWith(start))
            return l;
    return QString();
}

// ---------------------------------------------------------------------------
// Player file

TEST(DigitPlayerFile, RecordIsTwentyFourBytesWithPaddedNameTeamAndZeroes)
{
    DigitPlayerRecord r = Player(QStringLiteral("Alice"), Denver);
    r.Score = 7;   // filled in memory only, never stored
    const QByteArray bytes = PackDigitPlayer(r);
    ASSERT_EQ(bytes.size(), kDigitRecordSize);
    // Bytes 0 to 17 hold the name padded with blanks, byte 18 the team code, and bytes 19 to 23
    // zeroes: 18 + 1 + 5 = 24.
    EXPECT_EQ(bytes.left(18), QByteArray("Alice             "));
    EXPECT_EQ(quint8(bytes[18]), Denver);
    EXPECT_EQ(bytes.mid(19), QByteArray(5, '\0'));

    const DigitPlayerRecord back = UnpackDigitPlayer(bytes.constData());
    EXPECT_EQ(back.PlayerName.trimmed(), QStringLiteral("Alice"));
    EXPECT_EQ(back.Team, Denver);
    // Score comes back as 0 because it is not packed.
    EXPECT_EQ(back.Score, 0);
}

TEST(DigitPlayerFile, MissingFileIsCreatedEmptyAndAPartialRecordIsNotCounted)
{
    TestProgramFolder folder;
    // The vector starts non-empty to show that reading a missing file clears it.
    QVector<DigitPlayerRecord> players{Player(QStringLiteral("left over"), 1)};
    ASSERT_TRUE(ReadDigitPlayerFile(folder.dir.path(), players).ok);
    EXPECT_TRUE(players.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(folder.path(QStringLiteral("digit.dat"))));
    EXPECT_EQ(QFileInfo(folder.path(QStringLiteral("digit.dat"))).size(), 0);

    // A signup import appended two records; a torn third counts for nothing.
    QFile f(folder.path(QStringLiteral("digit.dat")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(PackDigitPlayer(Player(QStringLiteral("Zed"), 1)) + PackDigitPlayer(Player(QStringLiteral("Amy"), 1)) +
            QByteArray("Half a rec"));
    f.close();
    // Two 24-byte records plus ten stray bytes make 58 bytes, which read as two players.
    ASSERT_TRUE(ReadDigitPlayerFile(folder.dir.path(), players).ok);
    ASSERT_EQ(players.size(), 2);
    EXPECT_EQ(players[0].PlayerName.trimmed(), QStringLiteral("Zed"));
    EXPECT_EQ(players[1].PlayerName.trimmed(), QStringLiteral("Amy"));
}

TEST(DigitPlayerFile, WriteReplacesTheFileWholeAndLeavesNoTempFile)
{
    TestProgramFolder folder;
    const QVector<DigitPlayerRecord> players{Player(QStringLiteral("Amy"), Atlanta),
                                             Player(QStringLiteral("Seventeen chars!!"), Denver)};
    ASSERT_TRUE(WriteDigitPlayerFile(folder.dir.path(), players).ok);
    EXPECT_FALSE(QFileInfo::exists(folder.path(QStringLiteral("Temp.dat"))));
    QVector<DigitPlayerRecord> back;
    ASSERT_TRUE(ReadDigitPlayerFile(folder.dir.path(), back).ok);
    ASSERT_EQ(back.size(), 2);
    // The 17-character name is padded to 18 with one trailing blank.
    EXPECT_EQ(back[1].PlayerName, QStringLiteral("Seventeen chars!! "));
    EXPECT_EQ(back[1].Team, Denver);

    // Writing one player leaves a single record, so a write replaces the file instead of
    // appending.
    ASSERT_TRUE(WriteDigitPlayerFile(folder.dir.path(), {players[0]}).ok);
    EXPECT_EQ(QFileInfo(folder.path(QStringLiteral("digit.dat"))).size(), kDigitRecordSize);
}

TEST(DigitPlayerFile, TeamByteOutsideTheTeamsNamesNoTeam)
{
    const TeamNameTables t = ShippedTeams();
    EXPECT_EQ(DigitPlayerEntryText(QStringLiteral("Amy"), Arizona, t), QStringLiteral("Amy                 Arizona"));
    // Code 0 and every code tried from 33 up give an empty location and abbreviation.
    for (int team : {0, 33, 34, 200, 255}) {
        EXPECT_EQ(DigitTeamLocation(t, team), QString()) << team;
        EXPECT_EQ(DigitTeamAbbreviation(t, team), QString()) << team;
    }
}

TEST(DigitPlayerFile, SortedRowsPutEqualEntriesAfterEachOtherAndIgnoreCase)
{
    const QStringList entries{QStringLiteral("amy"), QStringLiteral("Bob"), QStringLiteral("bob"),
                              QStringLiteral("Dan")};
    // The row returned is where a new entry goes, after any entry equal to it ignoring case. "BOB"
    // matches Bob and bob at rows 1 and 2, so it goes at 3; "carl" falls between bob and Dan, also
    // at 3.
    EXPECT_EQ(SortedEntryRow(entries, QStringLiteral("Aaron")), 0);
    EXPECT_EQ(SortedEntryRow(entries, QStringLiteral("BOB")), 3);
    EXPECT_EQ(SortedEntryRow(entries, QStringLiteral("carl")), 3);
    EXPECT_EQ(SortedEntryRow(entries, QStringLiteral("Zoe")), 4);
}

// ---------------------------------------------------------------------------
// Tally and rows

TEST(DigitTallyRows, NineScoresThroughWeekNine)
{
    SeasonSchedule season{};
    DenverNineWeeks(season);
    DigitTally tally = TallyTeamDigits(season, 9);
    const DigitRows rows = BuildDigitRows(tally);
    // Denver's last digits are 0, 3, 7, 4, 1, 7, 6, 0, 8: two each of 0 and 7, one each of 1, 3,
    // 4, 6 and 8, so seven digits are hit.
    EXPECT_EQ(tally[Denver].DigitCounts, (std::array<quint8, 10>{2, 1, 0, 1, 1, 0, 1, 2, 1, 0}));
    EXPECT_EQ(tally[Denver].DigitsHit, 7);
    // Each digit takes three characters, showing its count or X for none; then come two blanks,
    // the hit total and two blanks, 35 characters in all.
    EXPECT_EQ(rows[Denver], QStringLiteral("2  1  X  1  1  X  1  2  1  X    7  "));

    // The team's line stands its first count under the heading's "0".
    const TeamNameTables t = ShippedTeams();
    const QString line = lineOf(ListTeams(tally, rows, t, 34), QStringLiteral("Denver"));
    EXPECT_EQ(line, QStringLiteral("Denver").leftJustified(25) + rows[Denver]);
    // The row starts after a 25-character name, under the heading's "0"; the "9" is 27 further on,
    // nine steps of three.
    EXPECT_EQ(DigitPoolHeading().indexOf(QLatin1Char('0')), line.indexOf(QLatin1Char('2')));
    EXPECT_EQ(DigitPoolHeading().indexOf(QLatin1Char('9')), 25 + 27);
}

TEST(DigitTallyRows, OnlyPlayedGamesOfTheChosenWeeksCount)
{
    SeasonSchedule season{};
    DenverNineWeeks(season);
    Game(season, 1, 1, Miami, Dallas, 0, 0);        // not played yet
    Game(season, 2, 1, Miami, Dallas, 0, 7);        // a shut-out counts the 0
    Game(season, 3, 1, Seattle, 0, 21, 0);          // a broken slot with no visitor
    Game(season, 4, 1, 99, 200, 13, 14);            // damaged codes count nowhere

    DigitTally week1 = TallyTeamDigits(season, 1);
    BuildDigitRows(week1);
    // Week 1 counts only Denver's 20, and the unplayed 0-0 game adds nothing to Miami or Dallas.
    EXPECT_EQ(week1[Denver].DigitCounts, (std::array<quint8, 10>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(week1[Miami].DigitsHit, 0);
    EXPECT_EQ(week1[Dallas].DigitsHit, 0);

    DigitTally week4 = TallyTeamDigits(season, 4);
    const DigitRows rows = BuildDigitRows(week4);
    // Miami's shut-out counts its 0, Seattle's 21 counts in the slot without a visitor, and
    // Detroit's 3 counts once for each of weeks 1 to 4.
    EXPECT_EQ(week4[Miami].DigitCounts[0], 1);
    EXPECT_EQ(week4[Dallas].DigitCounts[7], 1);
    EXPECT_EQ(week4[Seattle].DigitCounts[1], 1);
    EXPECT_EQ(week4[Detroit].DigitCounts[3], 4);   // weeks 1..4 only
    // Weeks after Denver's last game add nothing.
    DigitTally late = TallyTeamDigits(season, 21);
    BuildDigitRows(late);
    EXPECT_EQ(late[Denver].DigitsHit, 7);
    // A team that has not played: ten X and a total of 0.
    EXPECT_EQ(rows[Chicago], EmptyDigitRow());
    EXPECT_EQ(EmptyDigitRow(), QStringLiteral("X  X  X  X  X  X  X  X  X  X    0  "));
    // Week 0 or a week past the slots never reads outside the season.
    EXPECT_EQ(TallyTeamDigits(season, 0)[Denver].DigitCounts[0], 0);
    EXPECT_EQ(TallyTeamDigits(season, 99)[Denver].DigitCounts[0], 2);
}

// Chicago scores every last digit over ten weeks.
void bingoForChicago(SeasonSchedule& season)
{
    // Scores 10 to 19 give each last digit 0 to 9 once.
    for (int w = 1; w <= 10; ++w)
        Game(season, w, 2, Chicago, Washington, 10 + w - 1, 14);
}

TEST(DigitTallyRows, BingoRanksFirstAndPlayersFollowTheirTeam)
{
    SeasonSchedule season{};
    DenverNineWeeks(season);
    bingoForChicago(season);
    const TeamNameTables t = ShippedTeams();
    DigitTally tally = TallyTeamDigits(season, 10);
    const DigitRows rows = BuildDigitRows(tally);
    // Ten hits show "Bingo!" in place of the total, making the row 36 characters against 35.
    EXPECT_TRUE(rows[Chicago].endsWith(QStringLiteral("1  1  Bingo!")));
    EXPECT_EQ(rows[Chicago].size(), 36);

    QVector<DigitPlayerRecord> players{Player(QStringLiteral("Amy"), Arizona), Player(QStringLiteral("Bob"), Denver),
                                       Player(QStringLiteral("Cy"), Chicago), Player(QStringLiteral("Dee"), 77)};
    CopyTeamHitsToPlayers(players, tally);
    EXPECT_EQ(players[2].Score, 10);
    EXPECT_EQ(players[3].Score, 0);   // a damaged team byte tallies nowhere

    // Players are sorted by Score from high to low; a team code with no abbreviation leaves the
    // parentheses empty.
    QStringList lines = ShowDigitPool(DigitView::PlayersOnly, true, tally, players, rows, t, 34);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("Cy (Chi)").leftJustified(25) + rows[Chicago]);
    EXPECT_EQ(lines[1], QStringLiteral("Bob (Den)").leftJustified(25) + rows[Denver]);
    EXPECT_EQ(lines[3], QStringLiteral("Dee ()").leftJustified(25) + EmptyDigitRow());

    lines = ShowDigitPool(DigitView::TeamsOnly, true, tally, players, rows, t, 34);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Chicago ")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Denver ")));
    // Equal counts stand in alphabetical order.
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Detroit ")));   // 1 digit
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Washington ")));   // 1 digit
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Arizona ")));
}

TEST(DigitTallyRows, OverAndUnderAreNeverListedInAnyView)
{
    SeasonSchedule season{};
    DenverNineWeeks(season);
    Game(season, 1, 3, 33, 34, 41, 37);   // the pseudo-teams even with scores
    const TeamNameTables t = ShippedTeams();
    DigitTally tally = TallyTeamDigits(season, 9);
    const DigitRows rows = BuildDigitRows(tally);
    QVector<DigitPlayerRecord> players{Player(QStringLiteral("Bob"), Denver), Player(QStringLiteral("Ovid"), 33)};
    for (DigitView view : {DigitView::TeamsOnly, DigitView::Both})
        for (bool high : {false, true}) {
            const QStringList lines = ShowDigitPool(view, high, tally, players, rows, t, 34);
            EXPECT_TRUE(lineOf(lines, QStringLiteral("Over")).isEmpty());
            EXPECT_TRUE(lineOf(lines, QStringLiteral("Under")).isEmpty());
            EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Ovid")));
            // In the Both view a 61-dash line closes each team's block; 32 of them means 32 teams
            // are listed and codes 33 and 34 none.
            EXPECT_EQ(lines.count(QString(61, QLatin1Char('-'))), view == DigitView::Both ? 32 : 0);
        }
}

TEST(DigitTallyRows, UnsortedViewsStandInNameOrder)
{
    SeasonSchedule season{};
    DenverNineWeeks(season);
    bingoForChicago(season);
    const TeamNameTables t = ShippedTeams();
    DigitTally tally = TallyTeamDigits(season, 10);
    const DigitRows rows = BuildDigitRows(tally);
    QVector<DigitPlayerRecord> players{Player(QStringLiteral("Zed"), Chicago), Player(QStringLiteral("Amy"), Denver),
                                       Player(QStringLiteral("Moe"), Chicago)};
    CopyTeamHitsToPlayers(players, tally);
    // A sort high to low first, then by name: the name order wins.
    ShowDigitPool(DigitView::PlayersOnly, true, tally, players, rows, t, 34);
    QStringList lines = ShowDigitPool(DigitView::PlayersOnly, false, tally, players, rows, t, 34);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Amy (Den)")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Moe (Chi)")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Zed (Chi)")));

    ShowDigitPool(DigitView::TeamsOnly, true, tally, players, rows, t, 34);
    lines = ShowDigitPool(DigitView::TeamsOnly, false, tally, players, rows, t, 34);
    // Unsorted, the team view lists all 32 teams by name, from Arizona to Washington.
    ASSERT_EQ(lines.size(), 32);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Arizona")));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Washington")));

    // The view of both keeps the players in their order under their team.
    lines = ShowDigitPool(DigitView::Both, true, tally, players, rows, t, 34);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Chicago")));
    EXPECT_EQ(lines[1], QStringLiteral(" Moe (Chi)"));
    EXPECT_EQ(lines[2], QStringLiteral(" Zed (Chi)"));
    EXPECT_EQ(lines[3], QString(61, QLatin1Char('-')));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Denver")));
    EXPECT_EQ(lines[5], QStringLiteral(" Amy (Den)"));
}

} // namespace

} // namespace digit_model_test_unit
