// The player selection matrix: header lines, member lines, the window's
// events and its page picks.htm.
#include "ExpectedFiles.h"
#include "ScoredWeek.h"
#include "allpicks/PlayerMatrix.h"
#include "allpicks/frmPMatrix.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace player_matrix_test_unit {

namespace {

// Checks the player selection matrix: BuildPlayerMatrix's header rows, window labels and member
// lines with their separators and positions, then the frmPMatrix window and the page its print
// button writes. Window tests replace OpenPicks with a lambda that records the selected player and
// moves CurrentWeek, so the effect of the picks window on the list can be checked without opening
// it. Dialogs and shell opens are read back through platform::ShownDialogs and ShellOpens, and
// message box answers are queued before each click. kHalf is the ½ character that ends a line of
// n.5.
const QChar kHalf(0x00BD);

struct HeaderCase {
    const char* name;
    const char* spreads;
    // The home and away spreads of the one game; the side with the lower figure is expected as the
    // favourite.
    float homeSpread, awaySpread;
    // When false no game is added, which tests headers for an empty week.
    bool game;   // false: no game in the week
    QString top, points, bottom;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class PlayerMatrixHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(PlayerMatrixHeader, Lines)
{
    const HeaderCase& c = GetParam();
    AllPicksFixture f;
    f.s.SpreadsInUse = c.spreads;
    // Adds the case's one game to week 1, only when the case has a game.
    if (c.game)
        f.game(1, 4, 1, 2, 0, 0, c.homeSpread, c.awaySpread);
    // The last two arguments are false and true, which per the roster test below means no points
    // lines and every member shown.
    const PlayerMatrix m = BuildPlayerMatrix(f.s, 0, false, true);
    EXPECT_EQ(m.TopRow, c.top);
    EXPECT_EQ(m.PointsRow, c.points);
    EXPECT_EQ(m.BottomRow, c.bottom);
}

// Worked cases: home 0 and away 3 make the home team ARI the capitalised favourite with 3 points;
// 0 and 3.5 write "3½" one column wider to the left; 0 and 0 write "Pk" with home as favourite;
// "yes" in lower case lays out like no spreads.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerMatrixHeader,
    ::testing::Values(
        HeaderCase{"NoSpreads", "No", 0, 3, true, "      AWAY         Atl", "  ", "      HOME         Ari"},
        // "Yes" only: the report's "No" test differs.
        HeaderCase{"SpreadsOtherText", "yes", 0, 3, true, "      AWAY         Atl", "  ", "      HOME         Ari"},
        HeaderCase{"HomeFavourite", "Yes", 0, 3, true, "  FAVORITE         ARI", "      PTS.           3",
                   "  UNDERDOG         Atl"},
        HeaderCase{"VisitingFavourite", "Yes", 7, 0, true, "  FAVORITE         Atl", "      PTS.           7",
                   "  UNDERDOG         ARI"},
        HeaderCase{"HalfLine", "Yes", 0, 3.5f, true, "  FAVORITE         ARI",
                   QStringLiteral("      PTS.          3") + kHalf, "  UNDERDOG         Atl"},
        HeaderCase{"PickEm", "Yes", 0, 0, true, "  FAVORITE         ARI", "      PTS.          Pk",
                   "  UNDERDOG         Atl"},
        HeaderCase{"NoGames", "Yes", 0, 0, false, "  FAVORITE        ", "      PTS.        ", "  UNDERDOG        "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerMatrix, WindowLabelsPutTheHomeTeamInCapitals)
{
    AllPicksFixture f;
    f.s.SpreadsInUse = "No";
    f.game(1, 0, 1, 2);
    const PlayerMatrix m = BuildPlayerMatrix(f.s, 0, false, true);
    // Without spreads the home row carries the TB heading, the away row moves to PointsLabel, and
    // AwayLabel is empty.
    EXPECT_EQ(m.HomeLabel, "      HOME         ARI  TB ");
    EXPECT_EQ(m.PointsLabel, "      AWAY         Atl ");
    EXPECT_TRUE(m.AwayLabel.isEmpty());
}

// Three regular members and a side-pool-only one; Bob has no pick.
struct MatrixRoster : AllPicksFixture {
    // Sid is made with true, which the test below shows is not counted among regular members; Bob
    // makes no pick, and only Alice and Carol give tiebreaker guesses.
    MatrixRoster()
    {
        game(1, 0, 1, 2);
        game(1, 1, 3, 4);
        const int side = member("Sid", true);
        const int a = member("Alice");
        member("Bob");
        const int c = member("Carol");
        pick(side, 1, 0, 1, 5);
        pick(a, 1, 0, 1, 2);
        pick(a, 1, 1, 3, 1);
        pick(c, 1, 1, 4, 2);
        guess(a, 1, 41);
        guess(c, 1, 7);
    }
};

TEST(PlayerMatrix, MemberLinesFollowTheTwoBoxes)
{
    MatrixRoster f;
    const QString sep = PlayerMatrixSeparator();
    // The separator is exactly 86 characters wide.
    ASSERT_EQ(sep.size(), 86);
    // Worked widths: name padded to 19, then a 4-character column per game, then the guess
    // right-aligned in 4, 30 characters in all.
    const QString alice = "Alice              Ari Bal  41";
    // Bob has no guess, so his tiebreaker column reads "0" after padding to 29.
    const QString bob = QStringLiteral("Bob").leftJustified(29) + "0";
    // Carol picked only in the second game, so her first game column is blank.
    const QString carol = "Carol                  Buf   7";

    PlayerMatrix m = BuildPlayerMatrix(f.s, 0, false, true);
    QStringList lines;
    for (const PlayerMatrixLine& l : m.Lines)
        lines << l.Text;
    EXPECT_EQ(lines, (QStringList{alice, sep, bob, sep, carol, sep}));
    // Counts Alice and Carol: Bob has no pick and Sid is not a regular member.
    EXPECT_EQ(m.PlayedThisWeekCount, 2);
    // Positions count regular members from 0: Alice 0, Bob 1, Carol 2.
    EXPECT_EQ(m.Lines[4].Position, 2);   // Carol: third regular member, the side-pool member takes no position

    // The last argument false hides members without picks, which drops Bob and his separator.
    m = BuildPlayerMatrix(f.s, 0, false, false);
    lines.clear();
    for (const PlayerMatrixLine& l : m.Lines)
        lines << l.Text;
    EXPECT_EQ(lines, (QStringList{alice, sep, carol, sep}));
    EXPECT_EQ(m.Lines[2].Position, 2);   // counted while Bob is hidden
    // Hidden or not, every regular member counts in the consensus.
    EXPECT_EQ(m.WeekConsensus[0].HomePicks, 1);
    // Worked consensus: slot 0 counts Alice's home pick once (Sid's is left out); slot 1 counts
    // Carol's away pick and Alice's 1 point on the home side.
    EXPECT_EQ(m.WeekConsensus[1].AwayPicks, 1);
    EXPECT_EQ(m.WeekConsensus[1].HomePoints, 1);

    // The third argument true puts a points line above each member: 3 × (points, picks, separator)
    // = 9 lines.
    m = BuildPlayerMatrix(f.s, 0, true, true);
    ASSERT_EQ(m.Lines.size(), 9);
    // Alice's points line shows 2 and 1 under her two games and has Position -1, so it is not a
    // pick line.
    EXPECT_EQ(m.Lines[0].Text, "                     2   1");
    EXPECT_EQ(m.Lines[0].Position, -1);
    EXPECT_EQ(m.Lines[1].Text, alice);
    // Bob has no points, so his points line is 26 spaces.
    EXPECT_EQ(m.Lines[3].Text, QString(26, ' '));
    EXPECT_EQ(m.Lines[7].Position, 2);
}

class PlayerMatrixWindow : public ::testing::Test {
protected:
    MatrixRoster f;
    QVector<int> opened;
    int weekAfterPicks = 1;

    std::unique_ptr<frmPMatrix> window()
    {
        auto w = std::make_unique<frmPMatrix>(f.s);
        // The stub stands in for the picks window: it records the chosen member, moves the week to
        // weekAfterPicks and returns false.
        w->OpenPicks = [this](AppState& s, QWidget*) {
            opened.append(s.SelectedPlayer);
            s.CurrentWeek = qint16(weekAfterPicks);
            return false;
        };
        return w;
    }
};

TEST_F(PlayerMatrixWindow, LoadsTicksAndCounts)
{
    f.s.UsingConfidencePoints = true;
    auto w = window();
    EXPECT_TRUE(w->windowTitle().isEmpty());
    EXPECT_TRUE(w->ckConPts->isChecked());
    EXPECT_TRUE(w->ckShowAll->isChecked());
    // Three regular members in the pool, two of them with picks this week.
    EXPECT_EQ(w->lblPoolNum->text(), "3");
    EXPECT_EQ(w->lblActiveNum->text(), "2");
    EXPECT_EQ(w->lstPlayer->count(), 9);
    EXPECT_EQ(w->lstPlayer->font().family(), "Courier New");
    w->ckShowAll->click();
    // Unticking Show All hides Bob's three lines: 9 becomes 6.
    EXPECT_EQ(w->lstPlayer->count(), 6);
}

TEST_F(PlayerMatrixWindow, DoubleClickOpensOnlyPickLines)
{
    auto w = window();
    // With no points lines and Bob hidden, the rows are Alice 0, separator 1, Carol 2.
    w->ckShowAll->setChecked(false);   // Bob hidden: Carol's pick line is row 2
    w->lstPlayer_DblClick(w->lstPlayer->item(2));
    EXPECT_EQ(opened, (QVector<int>{2}));
    w->lstPlayer_DblClick(w->lstPlayer->item(1));   // a separator
    EXPECT_EQ(opened.size(), 1);
    // With points lines the rows become Alice points 0, Alice 1, separator 2, Carol points 3,
    // Carol 4.
    w->ckConPts->setChecked(true);
    w->lstPlayer_DblClick(w->lstPlayer->item(0));   // a points line
    w->lstPlayer_DblClick(w->lstPlayer->item(2));   // a separator
    EXPECT_EQ(opened.size(), 1);
    w->lstPlayer_DblClick(w->lstPlayer->item(4));   // Carol's pick line
    // Only pick lines open the picks window; Carol is recorded as 2, her Position.
    EXPECT_EQ(opened, (QVector<int>{2, 2}));
}

TEST_F(PlayerMatrixWindow, WeekMovedByThePicksWindowShowsInTheList)
{
    auto w = window();
    weekAfterPicks = 3;
    w->lstPlayer_DblClick(w->lstPlayer->item(0));
    EXPECT_EQ(f.s.CurrentWeek, 3);
    EXPECT_EQ(w->cboWeek->currentText(), "3");
    // After the stub moves to week 3, the combo follows and the active count is 0, because the
    // roster has picks only in week 1.
    EXPECT_EQ(w->lblActiveNum->text(), "0");
}

TEST_F(PlayerMatrixWindow, WeekListWritesCurrentWeek)
{
    auto w = window();
    w->cboWeek->setCurrentIndex(4);
    // The combo index is zero-based, so index 4 sets week 5.
    EXPECT_EQ(f.s.CurrentWeek, 5);
    EXPECT_EQ(w->lblActiveNum->text(), "0");
}

TEST_F(PlayerMatrixWindow, HintShowsItsText)
{
    auto w = window();
    w->cmdHint->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Some Helpful Hints");
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith("By double-clicking anywhere in a Players row\r\n"));
}

struct MatrixPageCase {
    const char* name;
    const char* spreads;
    const char* seasonSort;
};

void PrintTo(const MatrixPageCase& c, std::ostream* os) { *os << c.name; }

class PlayerMatrixPage : public ::testing::TestWithParam<MatrixPageCase> {};

TEST_P(PlayerMatrixPage, HtmlButtonWritesTheExpectedPageTwiceAlike)
{
    ScoredWeek f;
    f.s.SpreadsInUse = GetParam().spreads;
    f.s.SeasonSortOrder = GetParam().seasonSort;
    f.s.UsingConfidencePoints = true;
    f.s.OutputToWebPage = true;
    frmPMatrix w(f.s);
    // The first click is answered No, so nothing is opened; the second is answered Yes and opens
    // the page once.
    platform::QueueMsgBoxAnswer(platform::No);
    w.cmdPrint->click();
    // The print button clears OutputToWebPage after writing.
    EXPECT_FALSE(f.s.OutputToWebPage);
    const QString first = f.read("Webpages/picks.htm");
    platform::QueueMsgBoxAnswer(platform::Yes);
    w.cmdPrint->click();
    EXPECT_EQ(f.read("Webpages/picks.htm"), first);
    ASSERT_EQ(platform::ShownDialogs().size(), 2);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Player Selections Web Page");
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith("A Web Page named picks.htm was created.\r\n"));
    ASSERT_EQ(platform::ShellOpens().size(), 1);
    EXPECT_TRUE(platform::ShellOpens()[0].endsWith("picks.htm"));
    // A hostile name shows escaped, the columns after it unchanged.
    EXPECT_TRUE(first.contains("&lt;b&gt;&amp;&quot;x             Ari           0"));
    QFile file(f.folder.path("Webpages/picks.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ExpectMatchesFile(file.readAll(), QStringLiteral("matrix-%1.htm").arg(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Layouts, PlayerMatrixPage,
                         ::testing::Values(MatrixPageCase{"Spreads_Points", "Yes", "Points"},
                                           MatrixPageCase{"Spreads_Wins", "Yes", "Wins"},
                                           MatrixPageCase{"NoSpreads_Points", "No", "Points"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerMatrixPageWrite, FailureIsReported)
{
    ScoredWeek f;
    // A folder at the picks.htm path makes the write fail.
    QDir(f.folder.path("Webpages")).mkpath("picks.htm");
    frmPMatrix w(f.s);
    EXPECT_FALSE(w.OutputWeb(true));
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith("Cannot write "));
}

} // namespace

} // namespace player_matrix_test_unit
