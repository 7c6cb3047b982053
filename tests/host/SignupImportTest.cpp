// Imports ▸ Players From Signup File: the memberships a signup gives, the
// text-file sort, and the whole import against the loopback host stand-in.
#include "core/AppState.h"
#include "host/HostFetch.h"
#include "host/SignupImport.h"
#include "platform/PrivateProfile.h"
#include "sidepools/digit/DigitPlayers.h"
#include "support/DamagedRecordFile.h"
#include "support/FileBytes.h"
#include "HostStandInTest.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace signup_import_test_unit {

namespace {

// The 23 columns of a signup, every one empty but the names.
QStringList Columns(const QString& playing, std::initializer_list<std::pair<int, QString>> set = {})
{
    // Filling all kSignupColumns slots with empty strings first keeps every index assignment below
    // in range, whatever column a case sets.
    QStringList c;
    for (int i = 0; i < kSignupColumns; ++i)
        c << QString();
    // The real name is built from the untrimmed playing name, so " KIM " gives "Real  KIM " with
    // both blanks kept, as the export check in the import test expects.
    c[SignupRealName] = QStringLiteral("Real ") + playing;
    c[SignupPlayingName] = playing;
    c[SignupPassword] = QStringLiteral("pw");
    // The e-mail is the trimmed, lower-cased playing name plus a fixed domain, so signups that
    // differ only in case or blanks get the same address.
    c[SignupEMail] = playing.trimmed().toLower() + QStringLiteral("@example.com");
    // The pairs are applied last, so a case can override any default above, the name columns
    // included.
    for (const auto& [column, value] : set)
        c[column] = value;
    return c;
}

// The status is the first field and the columns follow. Each value is wrapped in double quotes,
// joined by "," and ended with CRLF, then turned into Latin-1 bytes. For example, status "A" with
// columns x and y gives "A","x","y" followed by CR LF. The columns Columns builds carry no status,
// which is the form MemberFromSignup takes.
QByteArray SignupLine(const QString& status, const QStringList& columns)
{
    QStringList items{status};
    items << columns;
    return (QLatin1Char('"') + items.join(QStringLiteral("\",\"")) + QStringLiteral("\"\r\n")).toLatin1();
}

// ---- Memberships -----------------------------------------------------------

struct MembershipCase {
    // The gtest parameter name is taken from this field by the lambda at the end of
    // INSTANTIATE_TEST_SUITE_P, so it must be a valid test-name fragment.
    const char* name;
    QStringList columns;
    // These are the expected values of the same-named PlayerRecord members. The table shows
    // poolKind 1 for Weekly only, 2 for Season only, and 0 for both, neither or automatic "all".
    // Where the table sets lowPosition to 1, it sets lowPositionWeek to 25.
    quint8 poolKind, survivor, survivor2, margin, lowPosition, lowPositionWeek, conference, high5, signedUp;
};

class SignupMembershipTable : public ::testing::TestWithParam<MembershipCase> {};

TEST_P(SignupMembershipTable, MembershipsFollowTheColumns)
{
    const MembershipCase& c = GetParam();
    // Only the 23 columns are passed, with no status field. The status filtering is left to
    // ActiveSignups.
    const PlayerRecord p = MemberFromSignup(c.columns);
    EXPECT_EQ(p.PoolKind, c.poolKind);
    EXPECT_EQ(p.SurvivorMember, c.survivor);
    EXPECT_EQ(p.Survivor2Member, c.survivor2);
    EXPECT_EQ(p.MarginMember, c.margin);
    EXPECT_EQ(p.LowPositionMember, c.lowPosition);
    EXPECT_EQ(p.LowPositionWeek, c.lowPositionWeek);
    // Only the first conference slot is compared; the other ConferenceMember entries are not
    // checked here.
    EXPECT_EQ(p.ConferenceMember[0], c.conference);
    EXPECT_EQ(p.High5Member, c.high5);
    EXPECT_EQ(p.SignedUpOnline, c.signedUp);
    EXPECT_EQ(p.PlayerId, 0) << "the id is the import's to give";
}

const QString kW = QStringLiteral("Weekly"), kS = QStringLiteral("Season");
// These are the six side columns with the exact keywords the table treats as a yes. Case and
// spacing matter: "survivor" and "Survivor II" count as no in SideKeywordsAreCaseSensitive.
const std::pair<int, QString> kAllSides[] = {
    {SignupSurvivor, QStringLiteral("Survivor")}, {SignupSurvivor2, QStringLiteral("SurvivorII")},
    {SignupMargin, QStringLiteral("Margin")},     {SignupLowPosition, QStringLiteral("LowPosition")},
    {SignupConference, QStringLiteral("Conference")}, {SignupHigh5, QStringLiteral("High5")}};

// The list is taken by value, so the caller's list is untouched and a filled copy comes back.
QStringList WithAllSides(QStringList c)
{
    for (const auto& [column, value] : kAllSides)
        c[column] = value;
    return c;
}

// Some readings from the table. An automatic "all" (exact case) makes every side 1 and
// SignedUpOnline 0, even with Weekly set. With no pool and every side, survivor, survivor2 and
// margin become 2, lowPosition 0, and conference and high5 1. A lower-case "weekly" gives 0 for
// those three instead. Both pools give poolKind 0, yet the Margin keyword still gives margin 1.
INSTANTIATE_TEST_SUITE_P(
    Signups, SignupMembershipTable,
    ::testing::Values(
        MembershipCase{"AutomaticAll", Columns("A", {{SignupAutomatic, "all"}}), 0, 1, 1, 1, 1, 25, 1, 1, 0},
        MembershipCase{"AutomaticAllIgnoresWeeklyOnly",
                       Columns("A", {{SignupAutomatic, "all"}, {SignupWeekly, "Weekly"}}), 0, 1, 1, 1, 1, 25, 1, 1, 0},
        MembershipCase{"AutomaticIsCaseSensitive", Columns("A", {{SignupAutomatic, "All"}}), 0, 0, 0, 0, 0, 0, 0, 0, 1},
        MembershipCase{"WeeklyOnlyWithSurvivor",
                       Columns("A", {{SignupWeekly, "Weekly"}, {SignupSurvivor, "Survivor"}}), 1, 1, 0, 0, 0, 0, 0, 0, 1},
        MembershipCase{"SeasonOnlyWithEverySide",
                       [] { auto c = WithAllSides(Columns("A")); c[SignupSeason] = kS; return c; }(),
                       2, 1, 1, 1, 1, 25, 1, 1, 1},
        MembershipCase{"WeeklyAndSeason",
                       Columns("A", {{SignupWeekly, "Weekly"}, {SignupSeason, "Season"}, {SignupMargin, "Margin"}}),
                       0, 0, 0, 1, 0, 0, 0, 0, 1},
        MembershipCase{"NeitherPoolSideOnly", WithAllSides(Columns("A")), 0, 2, 2, 2, 0, 0, 1, 1, 1},
        MembershipCase{"NeitherWithSurvivorOnly", Columns("A", {{SignupSurvivor, "Survivor"}}), 0, 2, 0, 0, 0, 0, 0, 0, 1},
        MembershipCase{"OtherTextInWeeklySatisfiesNeither",
                       [] { auto c = WithAllSides(Columns("A")); c[SignupWeekly] = "weekly"; return c; }(),
                       0, 0, 0, 0, 0, 0, 1, 1, 1},
        MembershipCase{"WeeklyWithOtherSeasonText",
                       Columns("A", {{SignupWeekly, "Weekly"}, {SignupSeason, "yes"}, {SignupSurvivor, "Survivor"}}),
                       0, 1, 0, 0, 0, 0, 0, 0, 1},
        MembershipCase{"SideKeywordsAreCaseSensitive",
                       Columns("A", {{SignupWeekly, "Weekly"}, {SignupSurvivor, "survivor"}, {SignupSurvivor2, "Survivor II"},
                                     {SignupConference, "conference"}, {SignupHigh5, "High 5"}}),
                       1, 0, 0, 0, 0, 0, 0, 0, 1}),
    [](const ::testing::TestParamInfo<MembershipCase>& info) { return std::string(info.param.name); });

// Each text is cut to its width or blank-padded to it. The playing name is cut to 18 characters
// ("AVeryLongPlayingNa"), the password to 10 and the phone to 15. The real name and e-mail are
// padded to kRealNameWidth and kEmailWidth.
TEST(SignupMember, TextsAreCutOrPaddedToTheirWidths)
{
    QStringList c = Columns(QStringLiteral("AVeryLongPlayingNameIndeed"));
    c[SignupRealName] = QStringLiteral("Bo");
    c[SignupPassword] = QStringLiteral("password-too-long");
    // The phone is 21 characters, so the last 6 fall away at the width of 15: "555 0100 extens".
    c[SignupPhone] = QStringLiteral("555 0100 extension 22");
    const PlayerRecord p = MemberFromSignup(c);
    EXPECT_EQ(p.PlayingName, QStringLiteral("AVeryLongPlayingNa"));
    EXPECT_EQ(p.RealName, QStringLiteral("Bo").leftJustified(kRealNameWidth));
    EXPECT_EQ(p.Password, QStringLiteral("password-t"));
    EXPECT_EQ(p.Phone, QStringLiteral("555 0100 extens"));
    EXPECT_EQ(p.Email.size(), kEmailWidth);
    // The picks of a new member equal those of a default-constructed PlayerRecord: a signup never
    // sets picks.
    EXPECT_EQ(p.Picks, PlayerRecord().Picks);
}

// ---- Reading and choosing the signups ---------------------------------------

TEST(SignupFile, OnlyWholeRecordsWithStatusAAreActive)
{
    // Six records, only two active. Lower-case status "a" is refused, and so is "D". The
    // three-field line is refused as short. The "Extra" line has a 25th quoted field inserted
    // before its CRLF, so it is refused as too long. That leaves Jdog and Last, in file order.
    const QByteArray bytes = SignupLine("A", Columns("Jdog")) + SignupLine("a", Columns("Lower")) +
                             SignupLine("D", Columns("Deleted")) + "\"A\",\"Short\",\"Line\"\r\n" +
                             SignupLine("A", Columns("Extra")).replace("\r\n", ",\"25th\"\r\n") +
                             SignupLine("A", Columns("Last"));
    const QVector<QStringList> active = ActiveSignups(bytes);
    ASSERT_EQ(active.size(), 2);
    EXPECT_EQ(active[0][SignupPlayingName], QStringLiteral("Jdog"));
    EXPECT_EQ(active[1][SignupPlayingName], QStringLiteral("Last"));
}

TEST(SignupFile, NewNamesIgnoreCaseAndBlanksAndCountTwiceWhenListedTwice)
{
    // The roster names are stored fixed-width, as the import's player file holds them, so matching
    // must ignore the padding.
    QVector<PlayerRecord> roster(2);
    roster[0].PlayingName = FixedText("Alice", kPlayingNameWidth);
    // The stored name is already cut to 18, so a signup whose full name cuts to the same text
    // counts as existing.
    roster[1].PlayingName = FixedText("AVeryLongPlayingNa", kPlayingNameWidth);
    // " ALICE " matches Alice once case and blanks are ignored, and the long name matches the cut
    // one. "Zed" and "zed" are both absent from the roster, and both are returned in input order:
    // signups are not matched against each other.
    const QVector<QStringList> signups = {Columns(" ALICE "), Columns("Zed"), Columns("zed"),
                                          Columns("AVeryLongPlayingNameIndeed")};
    const QVector<QStringList> fresh = NewSignups(signups, roster, 2);
    ASSERT_EQ(fresh.size(), 2);
    EXPECT_EQ(fresh[0][SignupPlayingName], QStringLiteral("Zed"));
    EXPECT_EQ(fresh[1][SignupPlayingName], QStringLiteral("zed"));
}

// Any non-empty text in the Bracket column puts a member on the list ("x" as well as "Bracket").
// Numbering counts only written lines, so Cal, third in the input, is number 2. Each line has the
// form n,"name".
TEST(SignupFile, BracketListNumbersOnlyTheLinesWritten)
{
    const QVector<QStringList> sorted = {Columns("Amy", {{SignupBracket, "x"}}), Columns("Bob"),
                                         Columns("Cal", {{SignupBracket, "Bracket"}})};
    EXPECT_EQ(BracketPlayerLines(sorted), (QStringList{"1,\"Amy\"", "2,\"Cal\""}));
}

// ---- SortTextFile -----------------------------------------------------------

class SortTextFileTest : public ::testing::Test {
protected:
    // The temporary directory and everything in it are removed when the fixture ends. The path
    // names a file that only write() creates.
    QTemporaryDir dir;
    QString path = dir.filePath("lines.txt");
    // Opening with WriteOnly truncates the file. ASSERT_TRUE here only leaves this helper, not the
    // calling test.
    void write(const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

// Whole lines are compared with their quotes. "Jo" sorts before "Joe" because the closing quote
// after Jo sorts before the letter e. The CRLF endings are kept.
TEST_F(SortTextFileTest, DescendingLinesComeBackAscending)
{
    write("\"zed\",\"1\"\r\n\"Mo\",\"2\"\r\n\"Jo\",\"3\"\r\n\"Joe\",\"4\"\r\n");
    ASSERT_TRUE(SortTextFile(path, true));
    EXPECT_EQ(FileBytes(path), QByteArray("\"Jo\",\"3\"\r\n\"Joe\",\"4\"\r\n\"Mo\",\"2\"\r\n\"zed\",\"1\"\r\n"));
}

TEST_F(SortTextFileTest, CaseSensitiveSortsByCharacterCodes)
{
    // The input has bare LF endings, and the output has CRLF on every line. With true, capitals
    // come before all lower case, and the byte above 0x7F sorts last. With false, upper and lower
    // case interleave, so only the first four lines (12 bytes) are checked.
    write("b\nB\na\nA\n\xe9\nZ\n");
    ASSERT_TRUE(SortTextFile(path, true));
    EXPECT_EQ(FileBytes(path), QByteArray("A\r\nB\r\nZ\r\na\r\nb\r\n\xe9\r\n"));
    ASSERT_TRUE(SortTextFile(path, false));
    EXPECT_EQ(FileBytes(path).left(12), QByteArray("A\r\na\r\nB\r\nb\r\n"));
}

// A missing file gives false, and the sort does not create an empty file in its place.
TEST_F(SortTextFileTest, MissingFileIsRefusedAndNothingCreated)
{
    EXPECT_FALSE(SortTextFile(path, true));
    EXPECT_FALSE(QFile::exists(path));
}

// ---- The whole import against the host stand-in -------------------------------

const QString kFolder = QStringLiteral("/users2017/NFLVask/AB12/");
// The export's first line must match this byte for byte, including the blank after "Custom 2" and
// the blank before "Custom 3".
const QString kExportHeader = QStringLiteral(
    "\"Real Name\",\"Playing Name\",\"Password\",\"EMail\",\"Phone #\",\"Referred By\",\"Postal Address\","
    "\"Fees\",\"Automatic\",\"Season\",\"Weekly\",\"Survivor\",\"Survivor II\",\"Margin\",\"High 5\","
    "\"Conference\",\"Digit\",\"Bracket\",\"Low Position(s)\",\"Custom 1\",\"Custom 2 \",\" Custom 3\","
    "\"Date Signed Up\"");

class SignupImportTest : public HostStandInTest {
protected:
    void SetUp() override
    {
        // If the base SetUp failed fatally, the host and folder may not be ready, so nothing below
        // should run.
        HostStandInTest::SetUp();
        if (HasFatalFailure())
            return;
        // Ten members in no particular order, ids up to 40.
        const char* names[] = {"Kim", "Bob", "Walt", "Alice", "Quinn", "Dee", "Zoe", "Moe", "Eve", "Hal"};
        // The ids 31 to 40 follow the unsorted name order. After the import sorts the roster,
        // Alice (index 3 here, id 34) comes first, which the test checks.
        for (int i = 0; i < 10; ++i) {
            PlayerRecord p;
            p.PlayingName = FixedText(names[i], kPlayingNameWidth);
            p.PlayerId = qint16(31 + i);
            // This pick marks each existing member, so the test can show that picks survive the
            // import's rewrite of the roster.
            p.Picks[0][0] = 5;
            s.Players.append(p);
        }
        s.PlayerCount = 10;
        // With LastPlayerId at 40, the first member the import adds gets id 41.
        s.LastPlayerId = 40;
        ASSERT_TRUE(SavePlayers(s).ok);
        // The digit file starts with one record (Digger, team 7). Its bytes are kept so a run that
        // adds no digit player can be shown to leave it byte for byte unchanged.
        ASSERT_TRUE(WriteDigitPlayerFile(pf.dir.path(), {{FixedText("Digger", 18), 7, 0}}).ok);
        digitBefore = FileBytes(pf.path("digit.dat"));
    }
    QByteArray signupFile() const
    {
        // This file holds three records. Jdog is active and new: weekly, survivor, bracket, phone
        // and address. Gone carries a bracket mark but status D, so it is skipped everywhere. "
        // KIM " is active but matches Kim, so it is exported without being added.
        return SignupLine("A", Columns("Jdog", {{SignupWeekly, "Weekly"}, {SignupSurvivor, "Survivor"},
                                                {SignupBracket, "x"}, {SignupPhone, "555-0100"},
                                                {SignupPostalAddress, "1 Main St"}})) +
               SignupLine("D", Columns("Gone", {{SignupBracket, "x"}})) +
               SignupLine("A", Columns(" KIM ", {{SignupSeason, "Season"}}));
    }
    // The names are trimmed because roster names are stored blank-padded to kPlayingNameWidth.
    QStringList rosterNames() const
    {
        QStringList out;
        for (int i = 0; i < s.PlayerCount; ++i)
            out << s.Players[i].PlayingName.trimmed();
        return out;
    }

    QByteArray digitBefore;
};

TEST_F(SignupImportTest, NewSignupJoinsWithTheNextIdAndTheRosterIsSorted)
{
    // The host answers this folder path with the signup bytes, and the import fetches it from
    // there.
    host.put(kFolder + "signup2017.txt", signupFile());
    addplayersfromfile(s, nullptr);

    // Ten existing members plus Jdog make 11. The " KIM " signup adds no one.
    ASSERT_EQ(s.PlayerCount, 11);
    EXPECT_EQ(rosterNames(), (QStringList{"Alice", "Bob", "Dee", "Eve", "Hal", "Jdog", "Kim", "Moe", "Quinn",
                                          "Walt", "Zoe"}));
    // Jdog is sixth after the sort by playing name, between Hal and Kim.
    const PlayerRecord& jdog = s.Players[5];
    EXPECT_EQ(jdog.PlayerId, 41);
    EXPECT_EQ(jdog.PoolKind, 1);
    EXPECT_EQ(jdog.SurvivorMember, 1);
    EXPECT_EQ(jdog.SignedUpOnline, 1);
    EXPECT_EQ(jdog.Phone.trimmed(), QStringLiteral("555-0100"));
    // The new highest id is kept both in memory and in the private profile's BoxPlayers key.
    EXPECT_EQ(s.LastPlayerId, 41);
    EXPECT_EQ(platform::GetPrivateProfileString("SportsBox", "BoxPlayers", "", 255, pf.ini()), QStringLiteral("41"));
    // Existing members keep their ids and picks through the rewrite.
    EXPECT_EQ(s.Players[0].PlayerId, 34);
    EXPECT_EQ(s.Players[0].Picks[0][0], 5);

    // What the file holds is what memory holds.
    QVector<PlayerRecord> onDisk;
    MemberCounts counts;
    // Reading Pool.dat back shows the import wrote the sorted roster, with Jdog at the same index
    // as in memory.
    ASSERT_TRUE(ReadPlayerFile(pf.path("Pool.dat"), onDisk, counts).ok);
    ASSERT_EQ(onDisk.size(), 11);
    EXPECT_EQ(onDisk[5], jdog);

    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, QStringLiteral("1 New Signups Entered From File"));
    EXPECT_EQ(platform::ShownDialogs()[0].title, kImportPlayersTitle);

    const QString exportPath = pf.path("TxtFiles/signup2017.csv");
    // Splitting on LF leaves the CR of each CRLF at the end of every line, hence the "\r" appended
    // to the header.
    const QList<QByteArray> lines = FileBytes(exportPath).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], kExportHeader.toLatin1() + "\r");
    EXPECT_TRUE(lines[1].startsWith("\"Real Jdog\",\"Jdog\",\"pw\",")) << lines[1].constData();
    // Kim is exported although not added: the export holds every active signup, with its name
    // columns untrimmed.
    EXPECT_TRUE(lines[2].startsWith("\"Real  KIM \",\" KIM \",")) << lines[2].constData();
    // The export must not be readable by group or others.
    EXPECT_EQ(QFile::permissions(exportPath) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    // Only Jdog is on the bracket list. Gone is excluded by its status, and Kim chose no bracket.
    EXPECT_EQ(FileBytes(pf.path("bracketplayers.dat")), QByteArray("1,\"Jdog\"\r\n"));
    EXPECT_EQ(FileBytes(pf.path("digit.dat")), digitBefore);
    // After a successful run, none of the work files remain.
    for (const char* work : {"tempsignup.txt", "newsignups.txt", "PTemp.dat"})
        EXPECT_FALSE(QFile::exists(pf.path(work))) << work;

    // A second run adds nobody but writes the export and the bracket list again.
    QFile::remove(exportPath);
    QFile::remove(pf.path("bracketplayers.dat"));
    platform::ClearShownDialogs();
    const QByteArray poolAfterFirst = FileBytes(pf.path("Pool.dat"));
    addplayersfromfile(s, nullptr);
    // A run with no new signups still writes the export and the bracket list. It leaves Pool.dat
    // byte for byte as the first run wrote it.
    EXPECT_EQ(prompts(), QStringList{" There Are No New Players In The Signup File Since Your Last Import "});
    EXPECT_EQ(FileBytes(pf.path("Pool.dat")), poolAfterFirst);
    EXPECT_EQ(FileBytes(pf.path("bracketplayers.dat")), QByteArray("1,\"Jdog\"\r\n"));
    EXPECT_TRUE(FileBytes(exportPath).startsWith(kExportHeader.toLatin1()));
}

TEST_F(SignupImportTest, ABracketListFoundCutIsKeptAsideBeforeItIsReplaced)
{
    // The bracket found the list cut when it read it.
    const QString path = pf.path("bracketplayers.dat");
    // The first record is whole at 9 bytes, "1,"Ann"" plus CRLF. The second stops after "Bo", with
    // no closing quote and no line end.
    const QByteArray cut("1,\"Ann\"\r\n2,\"Bo");
    ASSERT_TRUE(PutFileBytes(path, cut));
    // This records that the file was found cut when read. The 9 passed here equals the length of
    // the one whole record.
    NoteDataFileRead(path, CutRecordsDamage(cut.size(), 9));
    host.put(kFolder + "signup2017.txt", signupFile());
    addplayersfromfile(s, nullptr);
    // Before the import replaces the list, the damaged bytes are kept aside as a copy.
    ExpectDamagedCopy(path, cut, true);
    EXPECT_EQ(FileBytes(path), QByteArray("1,\"Jdog\"\r\n"));
}

TEST_F(SignupImportTest, DigitPlayersAreAppendedForAllOrDigit)
{
    // Ziggy joins the digit pool through automatic "all", and Abe through the exact "Digit".
    // Nodigit's lower-case "digit" does not count, though Nodigit is still added to the roster.
    host.put(kFolder + "signup2017.txt",
             SignupLine("A", Columns("Ziggy", {{SignupAutomatic, "all"}})) +
                 SignupLine("A", Columns("Abe", {{SignupWeekly, "Weekly"}, {SignupDigit, "Digit"}})) +
                 SignupLine("A", Columns("Nodigit", {{SignupWeekly, "Weekly"}, {SignupDigit, "digit"}})));
    addplayersfromfile(s, nullptr);

    QVector<DigitPlayerRecord> digit;
    ASSERT_TRUE(ReadDigitPlayerFile(pf.dir.path(), digit).ok);
    // The existing Digger record is kept first, followed by the two new digit players.
    ASSERT_EQ(digit.size(), 3);
    EXPECT_EQ(digit[0].PlayerName.trimmed(), QStringLiteral("Digger"));
    EXPECT_EQ(digit[0].Team, 7);
    // New members in playing-name order, team 1.
    EXPECT_EQ(digit[1], (DigitPlayerRecord{FixedText("Abe", 18), 1, 0}));
    EXPECT_EQ(digit[2], (DigitPlayerRecord{FixedText("Ziggy", 18), 1, 0}));
    // Ids follow the order the members were added: playing-name order.
    EXPECT_EQ(s.LastPlayerId, 43);
    EXPECT_EQ(platform::GetPrivateProfileString("SportsBox", "BoxPlayers", "", 255, pf.ini()), QStringLiteral("43"));
    EXPECT_EQ(prompts(), QStringList{"3 New Signups Entered From File"});
    // The bracket list is still written, empty, when nobody chose the bracket pool.
    EXPECT_EQ(FileBytes(pf.path("bracketplayers.dat")), QByteArray()) << "nobody chose the bracket pool";
}

TEST_F(SignupImportTest, FailuresStopBeforeTheRosterChanges)
{
    const QByteArray poolBefore = FileBytes(pf.path("Pool.dat"));
    const QString url = host.base() + kFolder + "signup2017.txt";

    // The first run is made with no connection, and the connection is restored before the 404 run.
    platform::ForceInternetConnected(0);
    addplayersfromfile(s, nullptr);
    platform::ForceInternetConnected(1);

    host.answer(kFolder + "signup2017.txt", 404);
    addplayersfromfile(s, nullptr);

    const QStringList shown = prompts();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], QStringLiteral("You need to be connected to the Internet"));
    // The failure prompt is the fixed text, the full URL and CRLF, followed by a reason, which the
    // next check requires to be non-empty.
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral(" Problem Getting Signup File Properly ") + url + "\r\n"))
        << shown[1].toStdString();
    EXPECT_GT(shown[1].size(), (QStringLiteral(" Problem Getting Signup File Properly ") + url + "\r\n").size())
        << "the reason follows";
    EXPECT_EQ(platform::ShownDialogs()[1].title, kImportPlayersTitle);
    // Neither failure touched the roster file or the digit file.
    EXPECT_EQ(FileBytes(pf.path("Pool.dat")), poolBefore);
    EXPECT_EQ(FileBytes(pf.path("digit.dat")), digitBefore);
}

TEST_F(SignupImportTest, EmptyFileAndFileWithoutActiveSignups)
{
    host.put(kFolder + "signup2017.txt", QByteArray());
    addplayersfromfile(s, nullptr);
    const QString url = host.base() + kFolder + "signup2017.txt";
    // An empty download is reported with its URL and "Nothing To Process".
    const QString empty = url + " is empty\r\n\r\nNothing To Process";
    EXPECT_EQ(prompts(), QStringList{empty});
    // The download stays after a stop, readable by its owner only.
    ASSERT_TRUE(QFile::exists(pf.path("tempsignup.txt")));
    EXPECT_EQ(QFile::permissions(pf.path("tempsignup.txt")) & (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions());

    platform::ClearShownDialogs();
    // A file whose only record has status D yields no active signups.
    host.put(kFolder + "signup2017.txt", SignupLine("D", Columns("Gone")));
    addplayersfromfile(s, nullptr);
    // This run shows the no-new-players message and then the same "is empty" message as an empty
    // download, because the D record is not counted.
    EXPECT_EQ(prompts(), (QStringList{" There Are No New Players In The Signup File Since Your Last Import ", empty}));
    EXPECT_EQ(s.PlayerCount, 10);
    // The export is still written, with only its header line.
    EXPECT_EQ(FileBytes(pf.path("TxtFiles/signup2017.csv")), kExportHeader.toLatin1() + "\r\n");
}

} // namespace

} // namespace signup_import_test_unit
