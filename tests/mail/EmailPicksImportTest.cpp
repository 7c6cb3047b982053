// The import of an e-mailed picksheet: the parser as one table of texts, and
// the import on a small week with scored and unscored games.
#include "mail/EmailPicksImport.h"
#include "mail/MailMessage.h"
#include "mail/frmImportPOP.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "support/TestProgramFolder.h"
#include "support/WaitFor.h"
#include "MailboxShow.h"
#include "HostileMail.h"
#include "platform/TransferWatch.h"
#include "platform/ProgramFolder.h"

#include "core/AppState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace email_picks_import_test_unit {

namespace {

// A check is optional; nullptr means only the accepted-or-refused result and the message are
// compared.
struct ParseCase {
    const char* name;
    const char* text;
    bool allowDuplicates;
    const char* refusal;   // empty: accepted
    std::function<void(const EmailPickRecord&)> check;
};

class EmailPicksParse : public ::testing::TestWithParam<ParseCase> {};

// The text starts with four mailbox header lines (From, To, Subject and the blank line after
// them), then the given number of extra blank lines, then the last line. The line limit is probed
// with this.
QString Lines(int blankLines, const QString& last)
{
    QString t = "From: <one@example.com>\r\nTo: <pool@example.com> \r\nSubject: picks\r\n\r\n";
    for (int i = 0; i < blankLines; ++i)
        t += "\r\n";
    return t + last;
}

} // namespace

TEST_P(EmailPicksParse, ReadsTheSheetAsMembersFillItIn)
{
    const ParseCase& c = GetParam();
    const ParsedEmailPicks p = ParseEmailPicks(QString::fromUtf8(c.text), c.allowDuplicates);
    // A case is accepted exactly when its refusal text is empty, and the message must then be
    // empty too.
    EXPECT_EQ(p.ok, QString::fromUtf8(c.refusal).isEmpty()) << p.message.toStdString();
    EXPECT_EQ(p.message, QString::fromUtf8(c.refusal));
    if (c.check)
        c.check(p.record);
}

// Each case gives a text, whether duplicate confidence points are allowed, and the expected
// refusal. Refusal messages are compared exactly, spacing included.
INSTANTIATE_TEST_SUITE_P(
    Mail, EmailPicksParse,
    ::testing::Values(
        ParseCase{"SurvivorInLowerCase", "Week=3\nsurvivor=Dallas", true, "",
                  [](const EmailPickRecord& r) { EXPECT_EQ(r.SurvivorText, "Dallas"); }},
        ParseCase{"SurvivorWithABlankBeforeEquals", "Week=3\nSurvivor =Dallas\nSurvivorII= Miami\nMargin= Denver", true, "",
                  [](const EmailPickRecord& r) {
                      // A blank before "=" stops the Survivor line from being read, while blanks
                      // after "=" are trimmed, as SurvivorII and Margin show.
                      EXPECT_TRUE(r.SurvivorText.isEmpty());
                      EXPECT_EQ(r.Survivor2Text, "Miami");
                      EXPECT_EQ(r.MarginText, "Denver");
                  }},
        ParseCase{"GameWithSpread", "Week=3\nGame7= Dallas -3.5\nName= Ann \"the\" Fan\nPassword= abcdefghijkl", true, "",
                  [](const EmailPickRecord& r) {
                      // "Game7" fills PickTexts[6]. The spread after the location is dropped.
                      EXPECT_EQ(r.PickTexts[6], "Dallas");
                      // Any game line makes the sheet kind "r"; a sheet without one stays "sm".
                      EXPECT_EQ(r.SheetKind, "r");
                      // The week index is the week number minus one.
                      EXPECT_EQ(r.WeekIndex, 2);
                      // Double quotes are removed from the name, and the surrounding blanks are
                      // trimmed.
                      EXPECT_EQ(r.PlayingName, "Ann the Fan");
                      // The password is cut to its first 10 characters.
                      EXPECT_EQ(r.Password, "abcdefghij");
                  }},
        ParseCase{"LocationsWithPlusAndMinus",
                  "Game01=Green Bay+3\nGame02=Green Bay -3\nGame03=Green Bay-3\nGame04= Green Bay + 3.5", true, "",
                  [](const EmailPickRecord& r) {
                      // A sign with or without blanks, and a decimal spread, all leave just the
                      // location.
                      for (int i = 0; i < 4; ++i)
                          EXPECT_EQ(r.PickTexts[i], "Green Bay") << i;
                  }},
        ParseCase{"NoGameLinesKeepsTheShortSheet", "Week=3\nTiebreaker= 42", true, "",
                  [](const EmailPickRecord& r) {
                      // The tiebreaker's number is read after the blank.
                      EXPECT_EQ(r.SheetKind, "sm");
                      EXPECT_EQ(r.Tiebreaker, 42);
                  }},
        ParseCase{"TiebreakerOf100", "Week=3\nTiebreaker= 100", true,
                  "You have exceeded the maximum allowable tiebreaker points( 99 )", nullptr},
        ParseCase{"NegativeTiebreakerCountsAsNought", "Week=3\nTiebreaker= -5", true, "",
                  [](const EmailPickRecord& r) { EXPECT_EQ(r.Tiebreaker, 0); }},
        ParseCase{"DuplicatePointsRefused", "Game01= Dallas\nCPts01= 4\nGame02= Chicago\nCPts02= 4", false,
                  "OOPS!! There Are Duplicate Confidence Points At:\r\nDallas And Chicago", nullptr},
        ParseCase{"DuplicatePointsAllowed", "Game01= Dallas\nCPts01= 4\nGame02= Chicago\nCPts02= 4", true, "",
                  [](const EmailPickRecord& r) {
                      // When duplicates are allowed, both games keep 4 points.
                      EXPECT_EQ(r.PickPoints[0], 4);
                      EXPECT_EQ(r.PickPoints[1], 4);
                  }},
        ParseCase{"NoughtPointsMayRepeat", "Game01= Dallas\nCPts01= 0\nGame02= Chicago\nCPts02= 0", false, "", nullptr},
        ParseCase{"PointsBeforeTheirGameAreNought", "CPts01= 5\nGame01= Dallas", false, "",
                  [](const EmailPickRecord& r) { EXPECT_EQ(r.PickPoints[0], 0); }},
        ParseCase{"PointsOutOfRangeIgnored", "Game01= Dallas\nCPts01= 300\nGame02= Chicago\nCPts02= 260", false, "",
                  [](const EmailPickRecord& r) { EXPECT_EQ(r.PickPoints[0], 0); }},
        ParseCase{"Week0", "Week=0", true, "There is an invalid week entered.", nullptr},
        ParseCase{"Week23", "Week=23", true, "There is an invalid week entered.", nullptr},
        ParseCase{"Week22PassesTheLine", "Week=22", true, "",
                  [](const EmailPickRecord& r) { EXPECT_EQ(r.WeekIndex, 21); }},
        ParseCase{"NoWeekLine", "Name=Ann", true, "", [](const EmailPickRecord& r) { EXPECT_EQ(r.WeekIndex, -1); }},
        ParseCase{"SlotsOutsideOneTo17Ignored", "Game00= Dallas\nPick0= Dallas\nGame99= Dallas\nCPts18= 3\nPick17= Miami", true,
                  "",
                  [](const EmailPickRecord& r) {
                      // Game00, Game99, Pick0 and CPts18 fall outside slots 1 to 17 and are
                      // ignored. Pick17 fills High5Texts[16].
                      EXPECT_EQ(r.SheetKind, "sm");
                      for (int i = 0; i < 16; ++i)
                          EXPECT_TRUE(r.High5Texts[i].isEmpty() && r.PickTexts[i].isEmpty()) << i;
                      EXPECT_EQ(r.High5Texts[16], "Miami");
                  }},
        ParseCase{"ClearPickLinesSkipped", "Pick1= clear\nPick2= CLEAR\nPick3= None", true, "",
                  [](const EmailPickRecord& r) {
                      // "clear" in any case skips the line. "None" is stored as text.
                      EXPECT_TRUE(r.High5Texts[0].isEmpty());
                      EXPECT_TRUE(r.High5Texts[1].isEmpty());
                      EXPECT_EQ(r.High5Texts[2], "None");
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EmailPicksParse, OnlyTheFirst100LinesCountTheMailboxHeadersIncluded)
{
    // Four header lines, 95 blank ones: line 100 is read, line 101 is not.
    EXPECT_EQ(ParseEmailPicks(Lines(95, "Week=3"), true).record.WeekIndex, 2);
    EXPECT_EQ(ParseEmailPicks(Lines(96, "Week=3"), true).record.WeekIndex, -1);
}

namespace {

// A week 3 (index 2) of five games: games 0 and 3 are scored.
class EmailImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.prepare(s);
        // Team code 0 has no location; codes 1 to 10 are named, and the rest get "Team n". Picks
        // store these codes.
        const char* places[] = {"", "Dallas", "New York", "Green Bay", "Chicago", "Denver", "Oakland",
                                "Miami", "Buffalo", "Seattle", "Arizona"};
        for (int t = 0; t <= 10; ++t)
            s.TeamLocations[t] = QString::fromLatin1(places[t]);
        for (int t = 11; t < kTeamTextCodes; ++t)
            s.TeamLocations[t] = QStringLiteral("Team %1").arg(t);
        // Game g is team 2g+1 at home and 2g+2 away. So game 0 is Dallas v New York, game 1 Green
        // Bay v Chicago, game 2 Denver v Oakland, game 3 Miami v Buffalo, and game 4 Seattle v
        // Arizona.
        for (int g = 0; g < 5; ++g) {
            s.Game(w, g).HomeTeam = quint8(2 * g + 1);
            s.Game(w, g).AwayTeam = quint8(2 * g + 2);
        }
        // Games 0 and 3 have scores, so their picks are locked in the tests below.
        s.Game(w, 0).HomeScore = 21;
        s.Game(w, 0).AwayScore = 14;
        s.Game(w, 3).HomeScore = 10;
        s.Game(w, 3).AwayScore = 3;
        // Alice has password "pw" and is a High 5 member. Carl has neither. Both have ids at or
        // below LastPlayerId.
        PlayerRecord alice;
        alice.PlayingName = FixedText("Alice", kPlayingNameWidth);
        alice.Password = FixedText("pw", kPasswordWidth);
        alice.PlayerId = 1;
        alice.High5Member = 1;
        PlayerRecord carl;
        carl.PlayingName = FixedText("Carl", kPlayingNameWidth);
        carl.PlayerId = 2;
        s.Players = {alice, carl};
        s.PlayerCount = 2;
        s.LastPlayerId = 2;
        // The member counts are recomputed after the roster is replaced directly.
        RecountMembers(s);
        // The import matches location text against the same table that the week's games use.
        for (int t = 0; t < kTeamTextCodes; ++t)
            options.teamLocations << s.TeamLocations[t];
        options.wrongPasswordPrompt = "The password is not correct! Do you want to import the picks anyway?";
    }
    EmailImportResult Import(const QString& text) { return ImportEmailPicks(s, text, options, nullptr); }
    PlayerRecord& Alice() { return s.Players[0]; }
    // The titles are returned and the dialog record cleared, so each call sees only the dialogs
    // shown since the previous one.
    static QStringList Titles()
    {
        QStringList l;
        for (const platform::ShownDialog& d : platform::ShownDialogs())
            l << d.title;
        platform::ClearShownDialogs();
        return l;
    }

    TestProgramFolder folder;
    AppState s;
    EmailImportOptions options;
    // w is week 3's index.
    const int w = 2;
};

} // namespace

// A text whose lines read by the import say that it is not the whole
// message is refused, whichever notice it is; one beyond them changes
// nothing.
TEST(EmailPicksNotWhole, ATextThatSaysItIsNotTheWholeMessageIsRefused)
{
    for (const QString& notice : {kRestOfMessageNotice, kUnreadHtmlNotice, kTooManyPartsNotice}) {
        const ParsedEmailPicks refused = ParseEmailPicks("Week=3\r\nName=Ann\r\n  " + notice + " \r\nGame01= Dallas", true);
        EXPECT_FALSE(refused.ok) << notice.toStdString();
        EXPECT_EQ(refused.message, kNotWholeRefusal);
        EXPECT_EQ(refused.title, "Incomplete Message");
        const ParsedEmailPicks read =
            ParseEmailPicks("Week=3\r\nName=Ann\r\nGame01= Dallas" + QString("\r\n").repeated(100) + notice, true);
        EXPECT_TRUE(read.ok) << notice.toStdString();
        EXPECT_EQ(read.record.PickTexts[0], "Dallas");
    }
}

TEST_F(EmailImport, AWrongPasswordAnsweredNoStoresNothing)
{
    options.validatePassword = true;
    const PlayerRecord before = Alice();
    platform::QueueMsgBoxAnswer(platform::No);
    // "PWX" does not match "pw". Answering No to the wrong-password question leaves Alice exactly
    // as before.
    const EmailImportResult r = Import("Week=3\nName=alice\nPassword=PWX\nGame02= Chicago");
    EXPECT_FALSE(r.stored);
    EXPECT_EQ(Alice(), before);
    EXPECT_EQ(Titles(), QStringList{"Incorrect Password"});
    // The same password in other letters passes.
    Import("Week=3\nName=alice\nPassword=PW\nGame02= Chicago");
    EXPECT_EQ(Alice().Picks[w][1], 4);
    EXPECT_EQ(Titles(), QStringList{});
}

TEST_F(EmailImport, TheGameCountQuestionsOfBothModes)
{
    // With index 3 set, four picks bring the question "Incorrect Number of Picks", and answering
    // No stores nothing.
    options.minGamesIndex = 3;
    platform::QueueMsgBoxAnswer(platform::No);
    Import("Week=3\nName=Alice\nGame01= Dallas\nGame02= Chicago\nGame03= Denver\nGame04= Seattle");
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "The player selected 4 games. Would you still like to import the picks?");
    EXPECT_EQ(Titles(), QStringList{"Incorrect Number of Picks"});
    EXPECT_EQ(Alice().Picks[w][1], 0);

    // With index 16 set, a sheet that picks fewer games asks "All Games Not Selected". Answering
    // Yes stores the pick.
    options.minGamesIndex = 16;
    platform::QueueMsgBoxAnswer(platform::Yes);
    const EmailImportResult r = Import("Week=3\nName=Alice\nGame02= Chicago");
    EXPECT_EQ(Titles(), QStringList{"All Games Not Selected"});
    EXPECT_TRUE(r.stored);
    EXPECT_EQ(Alice().Picks[w][1], 4);
    // The result message appears because games 0 and 3 already have scores.
    EXPECT_EQ(r.resultMessage, "Scores have been entered and those picks not applied.");
}

TEST_F(EmailImport, ANewMemberIsInsertedInOrderWithTheNextIdAndWrittenAtOnce)
{
    platform::QueueMsgBoxAnswer(platform::Yes);
    // An unknown name is added once the question is answered Yes.
    const EmailImportResult r = Import("Week=3\nName=bob\nPassword=b1\nGame02= Green Bay");
    EXPECT_TRUE(r.memberAdded);
    ASSERT_EQ(s.PlayerCount, 3);
    // "bob" lands between Alice and Carl, so the insertion order ignores case. The new id is
    // LastPlayerId + 1, that is 3, and Green Bay (code 3) fills game 1's slot.
    EXPECT_EQ(s.Players[1].PlayingName.trimmed(), "bob");
    EXPECT_EQ(s.Players[1].PlayerId, 3);
    EXPECT_EQ(s.LastPlayerId, 3);
    EXPECT_EQ(s.Players[1].Picks[w][1], 3);
    QVector<PlayerRecord> onDisk;
    MemberCounts counts;
    // The new member is in Pool.dat and in BoxPlayers right after the import, with no separate
    // save.
    ASSERT_TRUE(ReadPlayerFile(folder.path("Pool.dat"), onDisk, counts));
    ASSERT_EQ(onDisk.size(), 3);
    EXPECT_EQ(onDisk[1].PlayingName.trimmed(), "bob");
    EXPECT_EQ(platform::GetPrivateProfileString("SportsBox", "BoxPlayers", "", 255, s.IniPath), "3");

    platform::ClearShownDialogs();
    // Answering No adds nobody.
    platform::QueueMsgBoxAnswer(platform::No);
    Import("Week=3\nName=Zed\nGame02= Green Bay");
    EXPECT_EQ(s.PlayerCount, 3);
}

TEST_F(EmailImport, UnscoredGamesArePickedScoredOnesKeptAndBothNamesClearAGame)
{
    // The team codes are set in advance: game 0 (scored) holds 2, game 1 holds 3, and game 2 holds
    // 5.
    Alice().Picks[w][0] = 2;   // scored game: stays
    Alice().Picks[w][1] = 3;
    Alice().Picks[w][2] = 5;
    // Game 0's pick stays, since the game is scored. Naming both Chicago and Green Bay clears game
    // 1. Game 2, not mailed, is cleared as well. Arizona (code 10) with 7 points fills game 4.
    Import("Week=3\nName=Alice\nGame01= Dallas\nGame02= Chicago Green Bay\nGame05= Arizona -3\nCPts05= 7");
    EXPECT_EQ(Alice().Picks[w][0], 2);
    EXPECT_EQ(Alice().Picks[w][1], 0);
    EXPECT_EQ(Alice().Picks[w][2], 0);
    EXPECT_EQ(Alice().Picks[w][4], 10);
    EXPECT_EQ(Alice().Points[w][4], 7);
}

TEST_F(EmailImport, SidePicksNeverNameOrReplaceADecidedGame)
{
    // Dallas plays in scored game 0, so the Survivor pick stays 0. Green Bay (code 3) is taken for
    // Margin.
    Import("Week=3\nName=Alice\nSurvivor=Dallas\nMargin= Green Bay");
    EXPECT_EQ(Alice().SurvivorPick[w], 0);
    EXPECT_EQ(Alice().MarginPick[w], 3);
    Alice().Survivor2Pick[w] = 7;   // Miami's game is decided
    // Survivor2 keeps Miami (7) because Miami's game 3 is scored, even though the mail names Green
    // Bay. Chicago (4) is taken for Survivor.
    Import("Week=3\nName=Alice\nSurvivorII= Green Bay\nGame02= Chicago\nSurvivor= Chicago");
    EXPECT_EQ(Alice().Survivor2Pick[w], 7);
    EXPECT_EQ(Alice().SurvivorPick[w], 4);
}

TEST_F(EmailImport, High5KeepsLockedPicksAndTakesNewOnesUpToFive)
{
    // Slots 0 and 3 hold teams from the scored games, so they are locked.
    Alice().High5Picks[w][0] = 1;   // scored
    Alice().High5Picks[w][3] = 7;   // scored
    Alice().High5Picks[w][1] = 3;
    // The three free slots (1, 2 and 4) get Chicago (4), Denver (5) and Seattle (9). New York is
    // not stored.
    Import("Week=3\nName=Alice\nPick1= Chicago\nPick2= Denver\nPick3= Seattle\nPick4= New York");
    EXPECT_EQ(Alice().High5Picks[w][0], 1);
    EXPECT_EQ(Alice().High5Picks[w][3], 7);
    EXPECT_EQ(Alice().High5Picks[w][1], 4);
    EXPECT_EQ(Alice().High5Picks[w][2], 5);
    EXPECT_EQ(Alice().High5Picks[w][4], 9);

    // "None" empties every slot except the locked ones.
    Import("Week=3\nName=Alice\nPick1= None\nPick2= None\nPick3= None\nPick4= None\nPick5= None");
    EXPECT_EQ(Alice().High5Picks[w][0], 1);
    EXPECT_EQ(Alice().High5Picks[w][3], 7);
    EXPECT_EQ(Alice().High5Picks[w][1], 0);
    EXPECT_EQ(Alice().High5Picks[w][4], 0);

    Alice().High5Picks[w][2] = 6;
    const auto before = Alice().High5Picks;
    // "clear" lines are skipped by the parser, so nothing changes, including the unlocked slot set
    // to 6.
    Import("Week=3\nName=Alice\nPick1= clear\nPick2= clear\nPick3= clear\nPick4= clear\nPick5= clear");
    EXPECT_EQ(Alice().High5Picks, before);
}

TEST_F(EmailImport, TheSummaryLaysOutTheStoredPicks)
{
    s.WeeklySortOrder = "Points";
    s.SurvivorActive = true;
    s.MarginActive = true;
    options.high5Setting = "playing";
    Alice().High5Picks[w][0] = 1;
    const EmailImportResult r =
        Import("Week=3\nName=Alice\nGame02= Chicago\nCPts02= 3\nGame03= Oakland\nCPts03= 1\nTiebreaker= 45\nSurvivor= Denver");
    // The name is padded to its width, followed by each pick as "location : points". The High 5
    // list shows Dallas from the preset slot 0, and the tiebreaker appears as "Mon.Pts". Margin
    // shows "None" because the margin pool is active but nothing was picked.
    EXPECT_EQ(r.summary, "Alice             \r\n\r\nChicago : 3\r\nOakland : 1\r\n\r\nHigh 5 Picks:\r\nDallas\r\n\r\n"
                         "Mon.Pts: 45\r\nSurvivor Pick: Denver\r\nMargin Pick: None");
}

TEST_F(EmailImport, RefusalsAndABadWeekStopBeforeAnythingIsStored)
{
    const PlayerRecord before = Alice();
    // Week 22 passes the parser but is refused here. A sheet with no week line is refused with the
    // same title.
    Import("Week=22\nName=Alice\nGame02= Chicago");
    Import("Name=Alice\nGame02= Chicago");
    // A tiebreaker of 120 is refused by the parser's limit of 99.
    Import("Week=3\nName=Alice\nGame02= Chicago\nTiebreaker=120");
    EXPECT_EQ(Titles(), (QStringList{"Incorrect Week", "Incorrect Week", "Incorrect Tiebreaker"}));
    EXPECT_EQ(Alice(), before);
}

TEST_F(EmailImport, TheMailboxWritesThePicksAtOnceAndReportsAFailedSave)
{
    {
        // The [1] controls take text set directly into the box. The [0] controls act on the
        // message shown from the mail list.
        frmImportPOP window(s);
        EXPECT_TRUE(window.cmdImport[1]->isEnabled());
        window.ckPassword[1]->setChecked(false);
        window.cboMinGames[1]->setCurrentIndex(0);
        window.txtPicks[1]->setPlainText("Week=3\nName=Alice\nGame02= Chicago\nTiebreaker= 12");
        platform::ClearShownDialogs();
        // The import writes Pool.dat at once: the file is read back with the pick and the
        // tiebreaker.
        window.cmdImport[1]->click();
        EXPECT_TRUE(window.txtVerify[1]->toPlainText().contains("Chicago"));
        EXPECT_EQ(Titles(), QStringList{" Import"});
        QVector<PlayerRecord> onDisk;
        MemberCounts counts;
        ASSERT_TRUE(ReadPlayerFile(folder.path("Pool.dat"), onDisk, counts));
        ASSERT_EQ(onDisk.size(), 2);
        EXPECT_EQ(onDisk[0].Picks[w][1], 4);
        EXPECT_EQ(onDisk[0].Tiebreaker[w], 12);

        QFile::remove(folder.path("Pool.dat"));
        // Putting a directory where Pool.dat was makes the next write fail, which must be reported
        // with a "Cannot write " prompt.
        QDir().mkpath(folder.path("Pool.dat"));
        window.txtPicks[1]->setPlainText("Week=3\nName=Alice\nGame02= Green Bay");
        window.cmdImport[1]->click();
        ASSERT_FALSE(platform::ShownDialogs().isEmpty());
        EXPECT_TRUE(platform::ShownDialogs().last().prompt.startsWith("Cannot write ")) << platform::ShownDialogs().last().prompt.toStdString();
        // The failure dialog is cleared inside the window's scope so it does not carry into later
        // checks.
        platform::ClearShownDialogs();
    }
}

// Picks mailed in every common form reach the import through the store, the
// list and the shown text: each stores Alice's pick of Chicago.
TEST_F(EmailImport, PicksMailedInEveryFormAreImportedFromTheShownMessage)
{
    // The date uses a two-digit year and a named zone, which the list's date column must still
    // read.
    const QByteArray head = "From: Alice <alice@example.com>\r\nTo: pool@example.com\r\nSubject: picks\r\n"
                            "Date: Tue, 19 Sep 17 10:15:00 EST\r\n";
    // The forms covered are plain text, quoted-printable Latin-1 in an alternative, nested base64
    // UTF-8 beside an image, windows-1252, HTML only, an inline named text part, and an
    // encoded-word sender and subject.
    const std::pair<const char*, QByteArray> messages[] = {
        {"Plain", head + "\r\nWeek=3\r\nName=Alice\r\nGame02= Chicago\r\n"},
        {"AlternativeQuotedPrintableLatin1",
         head + "Content-Type: multipart/alternative; boundary=a\r\n\r\n--a\r\n"
                "Content-Type: text/plain; charset=iso-8859-1\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
                "Gr=FC=DFe\r\nWeek=3D3\r\nName=3DAlice\r\nGame02=3D Chicago\r\n--a\r\n"
                "Content-Type: text/html\r\n\r\n<p>ignored</p>\r\n--a--\r\n"},
        {"NestedBase64Utf8",
         head + "Content-Type: multipart/mixed; boundary=o\r\n\r\n--o\r\n"
                "Content-Type: multipart/alternative; boundary=i\r\n\r\n--i\r\n"
                "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                + QByteArray("Week=3\r\nName=Alice\r\nGame02= Chicago \xe2\x80\x93 -3\r\n").toBase64()
                + "\r\n--i--\r\n--o\r\nContent-Type: image/png; name=a.png\r\n\r\nx\r\n--o--\r\n"},
        {"Windows1252", head + "Content-Type: text/plain; charset=windows-1252\r\n\r\n\x93Hi\x94\r\nWeek=3\r\n"
                               "Name=Alice\r\nGame02= Chicago\r\n"},
        {"HtmlOnly", head + "Content-Type: text/html; charset=utf-8\r\n\r\n<html><body><div>Week=3</div>"
                            "<div>Name=Alice</div><p>Game02=&nbsp;Chicago<br>Tiebreaker= 7</p></body></html>\r\n"},
        {"InlineNamedTextPart",
         head + "Content-Type: multipart/mixed; boundary=m\r\n\r\n--m\r\n"
                "Content-Type: text/plain; name=picks.txt\r\nContent-Disposition: inline; filename=picks.txt\r\n\r\n"
                "Week=3\r\nName=Alice\r\nGame02= Chicago\r\n--m--\r\n"},
        {"EncodedWordSenderAndSubject",
         "From: =?utf-8?Q?Alice_=C3=A9?= <alice@example.com>\r\nSubject: =?utf-8?B?UGlja3Mg4oCT?=\r\n\r\n"
         "Week=3\r\nName=Alice\r\nGame02= Chicago\r\n"},
    };
    frmImportPOP window(s);
    window.ckPassword[0]->setChecked(false);
    window.cboMinGames[0]->setCurrentIndex(0);
    int n = 0;
    for (const auto& [name, data] : messages)
        ASSERT_TRUE(window.Store().Add(QStringLiteral("id%1").arg(n++), data)) << name;
    window.loadMails();
    ASSERT_EQ(window.lsvMails->topLevelItemCount(), n);
    // Any dialogs from loading are cleared so the first message's check sees only its own.
    Titles();
    for (int i = 0; i < n; ++i) {
        const char* name = messages[i].first;
        // Game 1's slot is reset so that each form must store Chicago (4) by itself.
        Alice().Picks[w][1] = 0;
        ShowAndWait(window, window.lsvMails->topLevelItem(i));
        EXPECT_EQ(window.lsvMails->topLevelItem(i)->data(0, Qt::UserRole + 1).toInt(), 0) << name;
        // The shown text starts with a From line holding only the address in angle brackets,
        // whatever display name or encoded word the header had.
        EXPECT_TRUE(window.txtPicks[0]->toPlainText().startsWith("From: <alice@example.com>")) << name;
        window.cmdImport[0]->click();
        EXPECT_EQ(Titles(), QStringList{" Import"}) << name << ": " << window.txtPicks[0]->toPlainText().toStdString();
        EXPECT_EQ(Alice().Picks[w][1], 4) << name;
    }
    // The list shows the dates with every zone form and a two-digit year.
    EXPECT_FALSE(window.lsvMails->topLevelItem(0)->text(2).isEmpty());
    // The two-digit year 17 is read as 2017.
    EXPECT_EQ(MailListDate("Tue, 19 Sep 17 10:15:00 EST").date(), QDate(2017, 9, 19));
}

} // namespace email_picks_import_test_unit

namespace email_picks_import_test_unit {

namespace {

// One picksheet as members mail it back: each line as the plain text has it.
const QStringList kSheetLines = {
    "Please send your picks by Sunday.", "", "Week=3", "Name=Alice", "Password=pw", "--------------------------------",
    "Home Team is in CAPS", "--------------------------------", "Game01= Chicago", "CPts01= 3", "Game02= Oakland",
    "CPts02= 2", "Game03= Seattle", "CPts03= 1", "Game04= New York", "CPts04= 4", "--------------------------------",
    "Tiebreaker= 41", "Survivor= Denver", "Margin= Green Bay", "High5", "Pick1= Seattle", "Pick2= Oakland"};

// The message has the given content type with charset utf-8, and the body is encoded as UTF-8.
QByteArray PicksMail(const QByteArray& contentType, const QString& body)
{
    return "From: Alice <alice@example.com>\r\nTo: pool@example.com\r\nSubject: picks\r\n"
           "Date: Tue, 19 Sep 2017 10:15:00 -0400\r\nMIME-Version: 1.0\r\nContent-Type: "
           + contentType + "; charset=utf-8\r\n\r\n" + body.toUtf8() + "\r\n";
}

// Wraps each line as a phone or web mail client writes it (an empty line
// as a line break), the lines written by the function given.
QString Each(const QString& before, const QString& after, int from = 0,
             const std::function<QString(QString)>& line = [](QString l) { return l.toHtmlEscaped(); })
{
    // Empty lines become "<br>" and are never passed to line(). Lines before `from` are left out,
    // so a caller can write them another way.
    QString html;
    for (qsizetype i = from; i < kSheetLines.size(); ++i)
        html += before + (kSheetLines[i].isEmpty() ? QStringLiteral("<br>") : line(kSheetLines[i])) + after;
    return html;
}

} // namespace

// The picks of an HTML mail are those of its plain-text form, whatever shape
// the member's mail client gives the lines.
// How long a plain-text mail of about bytes takes, on this machine now, to be
// read and shown as text in a text box: the measure a hostile message's show
// is held to beside the frozen-loop bound.
constexpr qint64 kPlainMailFactor = 8;
// The body is the sample line repeated bytes / line.size() times, at least once, so the mail is
// about the given size. The timing covers loading the message, building its shown text and setting
// it into a text box.
qint64 PlainMailShowMs(qsizetype bytes)
{
    const QString line = QStringLiteral("A line of plain text in a long mail, as members write them.\r\n");
    const QString body = line.repeated(std::max<qsizetype>(1, bytes / line.size()));
    QPlainTextEdit box;
    QElapsedTimer clock;
    clock.start();
    MailMessage mail;
    if (mail.LoadFromData(PicksMail("text/plain", body)))
        box.setPlainText(ShownMessageText(mail));
    return clock.elapsed();
}

TEST_F(EmailImport, TheHtmlFormsOfAPicksMailImportAsItsPlainForm)
{
    // The sheet carries Password=pw, so the HTML forms must keep that line readable too.
    options.validatePassword = true;
    const PlayerRecord before = Alice();
    MailMessage plainMail;
    ASSERT_TRUE(plainMail.LoadFromData(PicksMail("text/plain", kSheetLines.join("\r\n"))));
    // The plain-text form sets the baseline. Every HTML shape must give this record, summary and
    // message.
    const EmailImportResult plain = Import(ShownMessageText(plainMail));
    ASSERT_TRUE(plain.stored);
    const PlayerRecord expected = Alice();
    ASSERT_NE(expected, before);
    // Picks go by the game whose teams include the named location, not by the Game number.
    // Game01's Chicago fills slot 1, and Game03's Seattle (9) fills slot 4. New York's game is
    // scored, so it is not stored.
    EXPECT_EQ(expected.Picks[w][1], 4);
    EXPECT_EQ(expected.Picks[w][4], 9);
    Titles();

    // Even lines go in divs and odd lines follow a closing div with a break, so text outside
    // elements must still become lines.
    QString alternating;   // text that follows a closing div, and lines in divs
    for (qsizetype i = 0; i < kSheetLines.size(); ++i)
        alternating += i % 2 ? kSheetLines[i] + "<br>" : "<div>" + kSheetLines[i] + "</div>";
    // The no-break space after "=" must read as a plain blank.
    const QString nbsp = Each("<div>", "</div>").replace("= ", "=&nbsp;");
    const std::pair<const char*, QString> shapes[] = {
        {"PhoneMailFirstLineBareThenDivs",
         "<html><head><meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"></head>"
         "<body dir=\"auto\">" + kSheetLines[0] + Each("<div>", "</div>", 1)
             + "<div><br><div dir=\"ltr\">Sent from my phone</div></div></body></html>"},
        {"TextAfterClosingDivs", alternating},
        {"WebMailAppWithAQuote",
         "<div dir=\"ltr\">" + Each("<div>", "</div>") + "</div><br><div class=\"gmail_quote\"><div dir=\"ltr\" "
         "class=\"gmail_attr\">On Mon, the pool wrote:<br></div><blockquote class=\"gmail_quote\" style=\"margin:0px "
         "0px 0px 0.8ex\">Please send your picks by Sunday.<br></blockquote></div>"},
        {"PhoneLinesWithBreaksAndNoBreakSpaces",
         "<html><head><meta name=\"viewport\" content=\"width=device-width\"></head><body><div dir=\"auto\">"
             + Each("", "<br>").replace("= ", "=&nbsp;")
             + "</div><div dir=\"auto\"><br></div><div dir=\"auto\">Sent from my tablet</div></body></html>"},
        {"MobileClientParagraphsWithStyle",
         "<html><head><style type=\"text/css\">p { margin: 0 }</style></head><body><div dir=\"ltr\">"
             + Each("<p style=\"margin:0\"><span style=\"font-size:11pt\">", "</span></p>")
             + "</div><div id=\"signature\">Get the mobile app</div></body></html>"},
        {"OfficeParagraphsWithEntities",
         "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\"><head><!--[if gte mso 9]><xml></xml><![endif]-->"
         "<style><!-- p.MsoNormal {margin:0cm} --></style></head><body lang=EN-US><div class=WordSection1>"
             + Each("<p class=MsoNormal>", "<o:p></o:p></p>", 0,
                    [](QString l) { return l.replace("=", "&#61;").replace(" ", "&nbsp;"); })
             + "</div></body></html>"},
        {"DivsWithNoBreakSpaces", nbsp},
        {"OneLinePerTableRow", "<table>" + Each("<tr><td>", "</td></tr>") + "</table>"},
        {"PreformattedLines", "<pre>" + kSheetLines.join("\n") + "</pre>"},
    };
    // Alice is reset before each shape, so the comparison with the baseline shows what that shape
    // alone stored. No dialog may be shown.
    for (const auto& [name, html] : shapes) {
        Alice() = before;
        MailMessage mail;
        ASSERT_TRUE(mail.LoadFromData(PicksMail("text/html", html))) << name;
        const QString shown = ShownMessageText(mail);
        const EmailImportResult r = Import(shown);
        EXPECT_TRUE(r.stored) << name << ":\n" << shown.toStdString();
        EXPECT_EQ(Alice(), expected) << name << ":\n" << shown.toStdString();
        EXPECT_EQ(r.summary, plain.summary) << name;
        EXPECT_EQ(r.resultMessage, plain.resultMessage) << name;
        EXPECT_EQ(Titles(), QStringList{}) << name;
    }
}

} // namespace email_picks_import_test_unit

namespace email_picks_import_test_unit {

namespace {

// The peak memory of this process since the last call, in MB (the kernel's
// high-water mark, reset by each call).
qint64 PeakMemoryMbSinceLastCall()
{
    // The result is 0 when the status file cannot be opened or has no VmHWM line.
    qint64 kb = 0;
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                kb = line.mid(6).trimmed().split(' ').value(0).toLongLong();
    QFile reset("/proc/self/clear_refs");
    if (reset.open(QIODevice::WriteOnly))
        reset.write("5");
    // The kB figure is divided down to whole MB, rounding down.
    return kb / 1024;
}

} // namespace

// Hostile messages shown in the mailbox and imported: each shows within the
// frozen-loop bound and bounded memory, and its import either stores exactly
// the picks of the plain form or refuses the text as not the whole message,
// storing nothing. Showing it adds the read mark without changing a line.
TEST_F(EmailImport, HostileMessagesNeitherFreezeNorBlowUpNorImportInPart)
{
    // Shown pictures appear as paths under the program's temp folder, so counting that prefix
    // counts the pictures shown.
    const QString temp = platform::ProgramFolder() + "/temp/";
    // Checks are keyed by case name. Cases without an entry get only the time, memory, import and
    // read-mark checks.
    const QHash<QString, std::function<void(const QString& shown)>> checks = {
        {"TwentyThousandTinyPictures",
         [&](const QString& shown) {
             EXPECT_EQ(shown.count(temp), kMaxShownPictures);
             // Pictures past kMaxShownPictures are summed up in one notice: 20000 minus that
             // bound.
             EXPECT_TRUE(shown.contains(QString("[The message holds %1 more pictures").arg(20000 - kMaxShownPictures)));
         }},
        {"Nested300Deep", [](const QString& shown) { EXPECT_TRUE(shown.contains("Pick2= Oakland")); }},
        {"OnePartMoreThanTheBound",
         [](const QString& shown) { EXPECT_TRUE(shown.contains("\n\n" + kTooManyPartsNotice + "\n")); }},
        {"DataPicture",
         [](const QString& shown) {
             EXPECT_FALSE(shown.contains("data:"));
             EXPECT_LT(shown.size(), 2000);
         }},
    };
    const QList<HostileMail> cases = HostileMails(kSheetLines);

    frmImportPOP window(s);
    window.ckPassword[0]->setChecked(false);
    window.cboMinGames[0]->setCurrentIndex(0);
    const PlayerRecord before = Alice();
    MailMessage plainMail;
    ASSERT_TRUE(plainMail.LoadFromData(PicksMail("text/plain", kSheetLines.join("\r\n"))));
    // The baseline is imported through the typed-text box, so the expected record comes from the
    // same window.
    window.txtPicks[1]->setPlainText(ShownMessageText(plainMail));
    window.cmdImport[1]->click();
    ASSERT_EQ(Titles(), QStringList{" Import"});
    const PlayerRecord expected = Alice();
    ASSERT_NE(expected, before);

    int n = 0;
    for (const HostileMail& c : cases)
        ASSERT_TRUE(window.Store().Add(QStringLiteral("id%1").arg(n++), c.data)) << c.name;
    window.loadMails();
    ASSERT_EQ(window.lsvMails->topLevelItemCount(), n);
    Titles();
    for (int i = 0; i < n; ++i) {
        const HostileMail& c = cases[i];
        Alice() = before;
        // The first call resets the high-water mark. The second reads the level right after the
        // reset as the base for this message.
        PeakMemoryMbSinceLastCall();
        const qint64 startMb = PeakMemoryMbSinceLastCall();
        // Leaving the message shown before is part of this show.
        const qint64 plainMs =
            std::max(PlainMailShowMs(c.data.size()), i > 0 ? PlainMailShowMs(cases[i - 1].data.size()) : 0);
        TransferWatch watch;
        ShowAndWait(window, window.lsvMails->topLevelItem(i));
        // The predicate is never true, so this only waits out its 50 ms while queued work runs.
        WaitFor([] { return false; }, 50);
        window.cmdImport[0]->click();
        watch.finish();
        // A large message takes the time its size asks for, which a busy
        // machine stretches: the bound is the frozen-loop bound, or a few
        // times what a plain-text mail of its size takes now, if that is more.
        EXPECT_LT(watch.maxGapMs, std::max<qint64>(kFrozenLoopMs, kPlainMailFactor * plainMs))
            << c.name << " (a plain-text mail of its size: " << plainMs << " ms)";
        // The peak may grow by less than 400 MB over the base taken before this show.
        EXPECT_LT(PeakMemoryMbSinceLastCall() - startMb, 400) << c.name;
        const QString shown = window.txtPicks[0]->toPlainText();
        // A case either imports exactly the plain form's picks or is refused as incomplete, with
        // Alice left as before.
        if (c.imports) {
            EXPECT_EQ(Titles(), QStringList{" Import"}) << c.name << ":\n" << shown.left(3000).toStdString();
            EXPECT_EQ(Alice(), expected) << c.name;
        } else {
            ASSERT_FALSE(platform::ShownDialogs().isEmpty()) << c.name;
            EXPECT_EQ(platform::ShownDialogs().last().prompt, kNotWholeRefusal) << c.name;
            EXPECT_EQ(Titles(), QStringList{"Incomplete Message"}) << c.name;
            EXPECT_EQ(Alice(), before) << c.name;
        }
        // An empty std::function from value() is false, so cases without a check skip this.
        if (const auto check = checks.value(QString::fromLatin1(c.name)))
            check(shown);

        // The read mark is a line of its own; every line of the message is
        // as it came.
        window.Store().FinishWrites();
        QFile file(window.Store().MessageFile(QStringLiteral("id%1").arg(i)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray stored = file.readAll();
        // The read mark must start a line: it sits at the very start or right after a CR or LF.
        const qsizetype at = stored.indexOf("X-Mail-Status: Read");
        ASSERT_GE(at, 0) << c.name;
        EXPECT_TRUE(at == 0 || stored[at - 1] == '\n' || stored[at - 1] == '\r') << c.name;
        // The end moves past one line break after the mark, either CRLF or a single CR or LF.
        qsizetype end = at + qsizetype(strlen("X-Mail-Status: Read"));
        if (stored.mid(end, 2) == "\r\n")
            end += 2;
        else if (end < stored.size() && (stored[end] == '\n' || stored[end] == '\r'))
            ++end;
        // The mark must be followed by a line break, or end would not have moved.
        EXPECT_GT(end, at + qsizetype(strlen("X-Mail-Status: Read"))) << c.name;
        stored.remove(at, end - at);
        // With the mark's line removed, the stored bytes must equal the message as it was added.
        EXPECT_TRUE(stored == c.data) << c.name;
    }
}

} // namespace email_picks_import_test_unit
