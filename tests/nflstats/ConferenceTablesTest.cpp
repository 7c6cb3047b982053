// Conference standings and favourite/underdog standings.
#include "NflStatsTestSupport.h"
#include "core/OutputDialogs.h"
#include "nflstats/ConferenceStandings.h"
#include "nflstats/FavUndStandings.h"
#include "nflstats/frmConference.h"
#include "nflstats/frmFavUnd.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

namespace conference_tables_test_unit {

using namespace nfltest;
using namespace nflstatstest;

namespace {

// Tests for the conference standings and favourite/underdog standings. They build a four-week
// season, refresh the two models and compare their formatted rows, and check totals and sort
// order. They also drive the frmConference and frmFavUnd windows through switching views and
// through text file, clipboard, web page and printer output. Outputs are compared against expected
// files and against the recorded dialogs. Each window takes its model by reference and leaves its
// settings there, and each answer is queued before the cmdPrint click that uses it.
constexpr int Detroit = 10;

// The fixture's three weeks and a fourth with the cases these tables turn on:
//   slot 0  Miami at HOUSTON 10-20, Miami +3, conference and division bytes
//           all zero (counts as a division and a conference game)
//   slot 1  Green Bay at DETROIT 21-14, equal spreads 3 and 3 (no favourite)
//   slot 2  Buffalo at SEATTLE 24-27, Buffalo +2.5 (inter-conference; the
//           favourite covers by half a point)
// Week 1 already has division games, week 2 an inter-conference game and a
// favourite winning by exactly the spread (Atlanta 27-20 laying 7), week 3 a
// conference game outside the division (Carolina at Dallas).
struct ConferenceSeason : Season {
    // Adds the week-4 games to the base season. SetGame takes the week number (4), while Game
    // takes a zero-based week index, so Game(3, 0) is the slot-0 game written just above. Its
    // zeroed conference and division bytes are set after SetGame so that nothing SetGame filled in
    // for them remains.
    ConferenceSeason()
    {
        SetGame(*s, 4, 0, Miami, Houston, 10, 20, 3, 0);
        GameRecord& g = s->Game(3, 0);
        g.HomeConference = g.AwayConference = g.HomeDivision = g.AwayDivision = 0;
        SetGame(*s, 4, 1, GreenBay, Detroit, 21, 14, 3, 3);
        SetGame(*s, 4, 2, Buffalo, Seattle, 24, 27, 2.5f, 0);
        // Setting CurrentWeek to 4 makes the default range end at week 4, which shows in the
        // output names Conf4.txt and FavUnd4.txt and in "Between Week 1 And 4".
        s->CurrentWeek = 4;
    }
};

// Scans positions 1 to kTablePositions, leaving position 0 unused, for the team and returns the
// formatted row at the same position. A missing team gives an empty string, so the comparison
// fails and shows the expected row.
template <class Model>
QString rowOf(const Model& m, const std::array<QString, kTablePositions + 2>& rows, int team)
{
    for (int pos = 1; pos <= kTablePositions; ++pos)
        if (m[pos].Team == team)
            return rows[pos];
    return {};
}

// SpreadMode is set before Refresh because the rows built depend on it: the straight-up and
// against-the-spread rows for Dallas differ in the test below.
ConferenceStandingsModel conference(const AppState& s, bool spread)
{
    ConferenceStandingsModel m;
    m.SpreadMode = spread;
    m.Refresh(s);
    return m;
}

// As with conference(), Side and Venue must be set before Refresh, since they pick which games
// count and for whom.
FavUndStandingsModel favund(const AppState& s, FavUndSide side, TableVenue venue)
{
    FavUndStandingsModel m;
    m.Side = side;
    m.Venue = venue;
    m.Refresh(s);
    return m;
}

// Collects each item's text in list order, so row order is part of any comparison.
QStringList listRows(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// Joins every division list and puts "|" after each one, so a row that moves from one list to
// another changes the result even if the overall sequence of rows stays the same.
QStringList shownRows(const ConferenceFramesWindow& w)
{
    QStringList rows;
    for (const QListWidget* list : w.lstTeam)
        rows << listRows(list) << "|";
    return rows;
}

} // namespace

// Each row holds overall W L T, PF and PA, then the Division, Conference and other-conference W L
// T. Conference includes division games, and overall is conference plus other-conference: for
// Dallas, conference 1-1 (division win plus the Carolina loss) plus 1-0 against the AFC gives 2-1
// overall. Against the spread, "**" replaces the points.
TEST(ConferenceStandings, TalliesWithDivisionConferenceAndOtherConferenceParts)
{
    ConferenceSeason season;
    const AppState& s = *season.s;
    struct Case {
        const char* what;
        bool spread;
        int team;
        QString row;
    } cases[] = {
        // A division game, an inter-conference win, a conference loss outside the division.
        {"Dallas", false, Dallas, "Dallas          2  1  0   41   59     1  0  0     1  1  0    1  0  0"},
        {"DallasATS", true, Dallas, "Dallas          1  2  0   **   **     1  0  0     1  1  0    0  1  0"},
        // All-zero bytes: a division and a conference game.
        {"MiamiZeroBytes", false, Miami, "Miami           0  1  0   10   20     0  1  0     0  1  0    0  0  0"},
        {"HoustonZeroBytesATS", true, Houston, "Houston         1  0  0   **   **     1  0  0     1  0  0    0  0  0"},
        {"SeattleVsAfc", false, Seattle, "Seattle         1  1  0   37   54     0  1  0     0  1  0    1  0  0"},
        {"SeattleCoversByAHalf", true, Seattle, "Seattle         1  1  0   **   **     0  1  0     0  1  0    1  0  0"},
        // The exactly-covered favourite and a tied division game: pushes and ties in every part.
        {"AtlantaATS", true, Atlanta, "Atlanta         1  0  2   **   **     1  0  2     1  0  2    0  0  0"},
        {"DenverTieAndInterconference", false, Denver,
         "Denver          0  1  1   30   33     0  0  1     0  0  1    0  1  0"},
        // Equal spreads say nothing against the spread: the score decides.
        {"GreenBayATS", true, GreenBay, "Green Bay       2  0  0   **   **     2  0  0     2  0  0    0  0  0"},
    };
    // SCOPED_TRACE tags each failure with the case name, since the same two expectations run for
    // every case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ConferenceStandingsModel m = conference(s, c.spread);
        EXPECT_EQ(rowOf(m.ConfTable, m.ConfRows, c.team), c.row);
        // Every row is 68 characters, the same width as SplitOutputHeading, so the columns line up
        // under the printed heading.
        EXPECT_EQ(c.row.size(), 68);
    }
}

TEST(ConferenceStandings, HeadingsLongLocationsAndAnEmptyRange)
{
    // Frame headings end in a trailing space and are 69 characters wide. Output headings are 68
    // characters, with the column captions spaced differently. Indexes 0 to 3 give the NFC
    // divisions and 4 to 7 the AFC.
    EXPECT_EQ(SplitFrameHeading(0), "NFC East        W  L  T   PF   PA     Division   Conference  vs. AFC ");
    EXPECT_EQ(SplitFrameHeading(7), "AFC West        W  L  T   PF   PA     Division   Conference  vs. NFC ");
    EXPECT_EQ(SplitOutputHeading(1), "NFC North       W  L  T   PF   PA    Division   Conference   vs. AFC");
    EXPECT_EQ(SplitOutputHeading(6), "AFC South       W  L  T   PF   PA    Division   Conference   vs. NFC");
    for (int d = 0; d < kDivisionCount; ++d) {
        EXPECT_EQ(SplitFrameHeading(d).size(), 69);
        EXPECT_EQ(SplitOutputHeading(d).size(), 68);
    }

    ConferenceSeason season;
    // The location fills the whole 16-character name column and is not cut, so the Dallas row runs
    // one character longer than the other rows.
    season.s->TeamLocations[Dallas] = "Dallas Texas USA";   // 16: written whole
    ConferenceStandingsModel m;
    // A start index past the last week leaves no game in range. Every count and point total prints
    // as zero, and each division still lists its four clubs.
    m.StartWeekIndex = 4;   // week 5 to week 4
    m.Refresh(*season.s);
    EXPECT_EQ(m.Rows()[0], QStringList({"Dallas Texas USA 0  0  0    0    0     0  0  0     0  0  0    0  0  0",
                                        "NY Giants       0  0  0    0    0     0  0  0     0  0  0    0  0  0",
                                        "Philadelphia    0  0  0    0    0     0  0  0     0  0  0    0  0  0",
                                        "Washington      0  0  0    0    0     0  0  0     0  0  0    0  0  0"}));
}

// Two sides times three venues make the six views. A club is credited only in games where it held
// the chosen role and played at the chosen venue. A favourite's loss means it did not cover, and
// the same game is an underdog win for the other club.
TEST(FavUndStandings, SixViewsCreditOneClubByItsRole)
{
    ConferenceSeason season;
    const AppState& s = *season.s;
    using V = TableVenue;
    constexpr auto F = FavUndSide::Favourites;
    constexpr auto U = FavUndSide::Underdogs;
    struct Case {
        const char* what;
        FavUndSide side;
        TableVenue venue;
        int team;
        QString row;
    } cases[] = {
        // Carolina was favourite on the road in week 1 (lost) and underdog at home in week 2 (push).
        {"CarolinaFavOverall", F, V::Overall, Carolina, "Carolina        0  1  0   **   **     0  1  0     0  1  0    0  0  0"},
        {"CarolinaFavRoad", F, V::OnRoad, Carolina, "Carolina        0  1  0   **   **     0  1  0     0  1  0    0  0  0"},
        {"CarolinaFavHome", F, V::AtHome, Carolina, "Carolina        0  0  0   **   **     0  0  0     0  0  0    0  0  0"},
        {"CarolinaUndHome", U, V::AtHome, Carolina, "Carolina        0  0  1   **   **     0  0  1     0  0  1    0  0  0"},
        // Atlanta: underdog at home in week 1 (covered), favourite by exactly 7 in week 2 (push).
        {"AtlantaUndOverall", U, V::Overall, Atlanta, "Atlanta         1  0  0   **   **     1  0  0     1  0  0    0  0  0"},
        {"AtlantaFavRoad", F, V::OnRoad, Atlanta, "Atlanta         0  0  1   **   **     0  0  1     0  0  1    0  0  0"},
        // Dallas: underdog in its division, favourite against Denver (not covered).
        {"DallasFavHome", F, V::AtHome, Dallas, "Dallas          0  1  0   **   **     0  0  0     0  0  0    0  1  0"},
        {"DallasUndRoad", U, V::OnRoad, Dallas, "Dallas          1  0  0   **   **     1  0  0     1  0  0    0  0  0"},
        {"DenverUndRoad", U, V::OnRoad, Denver, "Denver          1  0  0   **   **     0  0  0     0  0  0    1  0  0"},
        {"HoustonZeroBytes", F, V::AtHome, Houston, "Houston         1  0  0   **   **     1  0  0     1  0  0    0  0  0"},
        {"SeattleFavHome", F, V::AtHome, Seattle, "Seattle         1  0  0   **   **     0  0  0     0  0  0    1  0  0"},
        {"SeattleUndRoad", U, V::OnRoad, Seattle, "Seattle         0  1  0   **   **     0  1  0     0  1  0    0  0  0"},
        // No favourite in a game without a line or with equal spreads.
        {"GreenBayFav", F, V::Overall, GreenBay, "Green Bay       0  0  0   **   **     0  0  0     0  0  0    0  0  0"},
        {"DetroitUnd", U, V::Overall, Detroit, "Detroit         0  0  0   **   **     0  0  0     0  0  0    0  0  0"},
        {"OaklandUnd", U, V::Overall, Oakland, "Oakland         0  0  0   **   **     0  0  0     0  0  0    0  0  0"},
    };
    // Each case builds its own model, so the side and venue of one case cannot carry into the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FavUndStandingsModel m = favund(s, c.side, c.venue);
        EXPECT_EQ(rowOf(m.FavUndTable, m.FavUndRows, c.team), c.row);
    }
}

// Every game puts a club either at home or on the road, so the overall counts must equal home plus
// road for every club. Every game with a favourite also has an underdog, so underdog wins and
// losses are favourite losses and wins, and ties are equal.
TEST(FavUndStandings, HomeAndRoadAddUpAndUnderdogsMirrorFavourites)
{
    ConferenceSeason season;
    const AppState& s = *season.s;
    for (FavUndSide side : {FavUndSide::Favourites, FavUndSide::Underdogs}) {
        const FavUndStandingsModel all = favund(s, side, TableVenue::Overall);
        const FavUndStandingsModel home = favund(s, side, TableVenue::AtHome);
        const FavUndStandingsModel road = favund(s, side, TableVenue::OnRoad);
        // A club missing from a table yields a default record, which is taken to count zero in
        // every field.
        auto byTeam = [](const FavUndStandingsModel& m, int team) {
            for (int pos = 1; pos <= kTablePositions; ++pos)
                if (m.FavUndTable[pos].Team == team)
                    return m.FavUndTable[pos];
            return FavUndTeamRecord{};
        };
        // Team numbers are assumed to run from 1 to kTablePositions.
        for (int team = 1; team <= kTablePositions; ++team) {
            const FavUndTeamRecord a = byTeam(all, team), h = byTeam(home, team), r = byTeam(road, team);
            EXPECT_EQ(a.Wins, h.Wins + r.Wins) << team;
            EXPECT_EQ(a.Losses, h.Losses + r.Losses) << team;
            EXPECT_EQ(a.Ties, h.Ties + r.Ties) << team;
            EXPECT_EQ(a.ConferenceWins, h.ConferenceWins + r.ConferenceWins) << team;
        }
    }
    auto totals = [&](FavUndSide side) {
        const FavUndStandingsModel m = favund(s, side, TableVenue::Overall);
        std::array<int, 3> t{};
        for (int pos = 1; pos <= kTablePositions; ++pos) {
            t[0] += m.FavUndTable[pos].Wins;
            t[1] += m.FavUndTable[pos].Losses;
            t[2] += m.FavUndTable[pos].Ties;
        }
        return t;
    };
    const std::array<int, 3> fav = totals(FavUndSide::Favourites), und = totals(FavUndSide::Underdogs);
    // Seven games had a favourite: three covered, three did not, and one was a push.
    EXPECT_EQ(fav, (std::array<int, 3>{3, 3, 1}));
    EXPECT_EQ(und, (std::array<int, 3>{fav[1], fav[0], fav[2]}));
}

// The table is sorted by percentage first, with wins breaking ties, and clubs still equal stay in
// team order. The percentage is on a 0 to 100 scale: 10-1 gives 1000/11, about 90.9.
TEST(FavUndStandings, PercentageDecidesBeforeTheCountOfWins)
{
    FavUndStandingsModel m;
    ClearTeamTable(m.FavUndTable);
    // Writes by team index, which relies on ClearTeamTable leaving team n at position n; the test
    // after the sort bears this out.
    auto set = [&](int team, int w, int l, int t) {
        m.FavUndTable[team].Wins = static_cast<quint8>(w);
        m.FavUndTable[team].Losses = static_cast<quint8>(l);
        m.FavUndTable[team].Ties = static_cast<quint8>(t);
    };
    set(5, 10, 1, 0);   // 90.9
    set(20, 1, 0, 0);   // 100
    set(4, 2, 0, 0);    // 100 with more wins
    set(9, 1, 1, 2);    // 50 with ties
    set(3, 0, 0, 0);    // no game: 0
    // Percentages must be computed before sorting, since the sort reads WinPct.
    m.ComputeFavUndPercentages();
    m.SortFavUndTable();
    std::vector<int> top;
    for (int pos = 1; pos <= 4; ++pos)
        top.push_back(m.FavUndTable[pos].Team);
    // Teams 4 and 20 both have 100, and team 4 comes first with two wins against one. Team 5
    // (90.9) and team 9 (50) follow.
    EXPECT_EQ(top, (std::vector<int>{4, 20, 5, 9}));
    // Every club left has 0, including team 3 with no game, so team 1 leads the rest in team
    // order.
    EXPECT_EQ(m.FavUndTable[5].Team, 1);   // then the rest in team order
    // Position 3 holds team 5 after the sort, 10-1.
    EXPECT_FLOAT_EQ(m.FavUndTable[3].WinPct, 1000.0f / 11.0f);
}

TEST(frmConferenceWindow, OutputsCoverBothConferencesAndMatchTheExpectedFiles)
{
    ConferenceSeason season;
    ConferenceStandingsModel model;
    frmConference w(*season.s, model);
    // Choosing the AFC before printing shows that the outputs cover both conferences whichever one
    // is displayed.
    w.OpAFC->click();   // the outputs do not depend on the conference shown

    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    // The click uses the queued answer and writes the text file; exactly one dialog reports it.
    w.cmdPrint->click();
    const QByteArray text = season.read("TxtFiles/Conf4.txt");
    ExpectSameAsFile(text, "Conf4.txt");
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "A text file named Conf4.txt was created.");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "NFL Conference Text File");

    // The clipboard holds the same lines, each ended by CR LF.
    platform::ClearShownDialogs();
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::Clipboard));
    w.cmdPrint->click();
    // The clipboard bytes are compared with the file bytes, so line endings and padding must match
    // exactly.
    EXPECT_EQ(QApplication::clipboard()->text().toLatin1(), text);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "The NFL Conference Standings are on the clipboard");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "NFL Conference Standings");

    // Turning on spread mode and printing again overwrites Conf4.txt under the same name; the
    // second expected file holds the spread version.
    w.ckPSpread->click();
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    ExpectSameAsFile(season.read("TxtFiles/Conf4.txt"), "Conf4-spread.txt");

    // BuildWebPage writes nflconf.htm without a queued answer.
    ASSERT_TRUE(w.BuildWebPage().ok);
    ExpectSameAsFile(season.read("Webpages/nflconf.htm"), "nflconf.htm");
}

TEST(frmConferenceWindow, SwitchingConferenceChangesCaptionsColourEmblemAndLists)
{
    ConferenceSeason season;
    ConferenceStandingsModel model;
    frmConference w(*season.s, model);
    // The window opens on the NFC, with blue frames and Image1[1] shown; the AFC uses red frames
    // and Image1[0].
    EXPECT_EQ(w.windowTitle(), " NFL  Conference Standings");
    EXPECT_TRUE(w.OpNFC->isChecked());
    EXPECT_EQ(w.frTeam[0]->title(), SplitFrameHeading(0));
    EXPECT_TRUE(w.frTeam[0]->styleSheet().contains("#0000ff"));
    EXPECT_FALSE(w.Image1[1]->isHidden());
    EXPECT_TRUE(w.Image1[0]->isHidden());
    EXPECT_TRUE(w.lstTeam[0]->item(0)->text().startsWith("Dallas"));

    w.OpAFC->click();
    EXPECT_EQ(w.frTeam[3]->title(), "AFC West        W  L  T   PF   PA     Division   Conference  vs. NFC ");
    EXPECT_TRUE(w.frTeam[3]->styleSheet().contains("#ff0000"));
    EXPECT_TRUE(w.Image1[1]->isHidden());
    EXPECT_FALSE(w.Image1[0]->isHidden());
    // Houston leads the AFC South list with 1-0 from the week-4 win over Miami, 20-10.
    EXPECT_EQ(listRows(w.lstTeam[2]).first(), "Houston         1  0  0   20   10     1  0  0     1  0  0    0  0  0");

    // Week, box and conference choices: each list again holds exactly its four clubs.
    auto checkLists = [&](bool afc) {
        QSet<int> teams;
        for (int k = 0; k < 4; ++k) {
            ASSERT_EQ(w.lstTeam[k]->count(), 4);
            for (int i = 0; i < 4; ++i) {
                // Each item stores the zero-based team index under Qt::UserRole, so adding 1 gives
                // the team number.
                const int team = w.lstTeam[k]->item(i)->data(Qt::UserRole).toInt() + 1;
                // List k must hold only clubs of division k, and the AFC divisions are offset by
                // 4.
                EXPECT_EQ(DivisionIndexOf(team), k + (afc ? 4 : 0));
                teams.insert(team);
            }
        }
        // Sixteen distinct clubs across four lists of four means no club is listed twice.
        EXPECT_EQ(teams.size(), 16);
    };
    checkLists(true);
    w.ckPSpread->click();
    w.cboStart->setCurrentIndex(1);
    // setCurrentIndex does not emit activated in Qt, so the signal is emitted by hand to run the
    // window's handler.
    emit w.cboStart->activated(1);
    checkLists(true);
    // The spread choice is kept in the model and survives the change of start week.
    EXPECT_TRUE(model.SpreadMode);
    w.OpNFC->click();
    checkLists(false);
    EXPECT_TRUE(listRows(w.lstTeam[0]).first().contains("**"));   // still against the spread
    w.cboEnd->setCurrentIndex(1);
    emit w.cboEnd->activated(1);
    // An end-combo index of 1 sets CurrentWeek to 2, so the end choice is written back into the
    // season state.
    EXPECT_EQ(season.s->CurrentWeek, 2);
    checkLists(false);
}

TEST(frmConferenceWindow, PageLeavesTheShownViewAndPrintsThePerDialogCopies)
{
    ConferenceSeason season;
    ConferenceStandingsModel model;
    frmConference w(*season.s, model);
    w.OpAFC->click();
    w.ckPSpread->click();
    const QStringList before = shownRows(w);
    const QStringList linesBefore = model.StandingsLines(*season.s);

    // Answering No to the message box after the page is built means no page is opened. The test
    // needs only the page's dialog and that the view is unchanged.
    platform::QueueMsgBoxAnswer(platform::No);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "NFL Conference Web Page");
    EXPECT_EQ(shownRows(w), before);
    EXPECT_TRUE(model.SpreadMode);
    // Building the page must not change the model's lines, the spread flag or the shown lists, so
    // a later output still matches the view.
    EXPECT_EQ(model.StandingsLines(*season.s), linesBefore);
    EXPECT_EQ(linesBefore[1], "   vs. Point Spread");

    PrinterToRecording printer;
    // Three copies: the title and the first heading are each printed three times in a single
    // document.
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(3));
    w.cmdPrint->click();
    EXPECT_EQ(printer.record->documents, 1);
    EXPECT_EQ(printer.record->Texts().count("NFL Standings Between Week 1 And 4"), 3);
    EXPECT_EQ(printer.record->Texts().count(SplitOutputHeading(0)), 3);
    EXPECT_GE(printer.record->PageCount(), 3);
    // Titles use 16-point Arial. Division headings are bold (700), underlined and start at x = 0.
    // Team rows use weight 500 without underline.
    for (const platform::PrintItem& it : printer.record->items) {
        if (it.text == "NFL Standings Between Week 1 And 4") {
            EXPECT_EQ(it.fontName, "Arial");
            EXPECT_EQ(it.fontSize, 16);
        } else if (it.text == SplitOutputHeading(4)) {
            EXPECT_EQ(it.fontWeight, 700);
            EXPECT_TRUE(it.underline);
            EXPECT_EQ(it.x, 0);
        } else if (it.text.startsWith("Houston")) {
            EXPECT_EQ(it.fontWeight, 500);
            EXPECT_FALSE(it.underline);
        }
    }
}

TEST(frmFavUndWindow, LoadsFavouritesOfTheNfcOverallAndSwitchesViews)
{
    ConferenceSeason season;
    FavUndStandingsModel model;
    model.Side = FavUndSide::Underdogs;   // left from an earlier opening
    model.Venue = TableVenue::OnRoad;
    // Opening the window resets the model to favourites overall, whatever side and venue it held
    // before.
    frmFavUnd w(*season.s, model);
    EXPECT_EQ(w.windowTitle(), " NFL  Favorite/Underdog  Standings");
    EXPECT_TRUE(w.OpFav->isChecked());
    EXPECT_TRUE(w.OpNFC->isChecked());
    EXPECT_TRUE(w.OpOverall->isChecked());
    EXPECT_EQ(model.Side, FavUndSide::Favourites);
    EXPECT_EQ(model.Venue, TableVenue::Overall);
    // The window has no hint button and no checkbox, unlike frmConference with its spread
    // checkbox.
    EXPECT_EQ(w.findChild<QPushButton*>("cmdHint"), nullptr);
    EXPECT_EQ(w.findChild<QCheckBox*>(), nullptr);
    // NFC West: Seattle and the LA Rams covered as favourites (team order); Arizona had no game.
    EXPECT_EQ(listRows(w.lstTeam[3]).mid(0, 3),
              QStringList({"Seattle         1  0  0   **   **     0  0  0     0  0  0    1  0  0",
                           "LA Rams         1  0  0   **   **     1  0  0     1  0  0    0  0  0",
                           "Arizona         0  0  0   **   **     0  0  0     0  0  0    0  0  0"}));

    // Each radio click refreshes the lists at once, with no print or rebuild step needed.
    w.OpUnd->click();
    w.OpRoad->click();
    EXPECT_EQ(listRows(w.lstTeam[0]).first(),
              "Dallas          1  0  0   **   **     1  0  0     1  0  0    0  0  0");
    w.OpAFC->click();
    // After switching to the AFC, frame 0 carries heading 4, so frame k shows division k + 4.
    EXPECT_EQ(w.frTeam[0]->title(), SplitFrameHeading(4));
    EXPECT_EQ(listRows(w.lstTeam[3]).first(),
              "Denver          1  0  0   **   **     0  0  0     0  0  0    1  0  0");
    EXPECT_FALSE(w.Image1[0]->isHidden());
}

TEST(frmFavUndWindow, OutputsMatchTheExpectedFilesAndThePageKeepsTheView)
{
    ConferenceSeason season;
    FavUndStandingsModel model;
    frmFavUnd w(*season.s, model);
    w.OpUnd->click();
    w.OpHome->click();
    const QStringList before = shownRows(w);

    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    ExpectSameAsFile(season.read("TxtFiles/FavUnd4.txt"), "FavUnd4.txt");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "A text file named FavUnd4.txt was created.");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Favorite/Underdog Text File");

    platform::ClearShownDialogs();
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::Clipboard));
    w.cmdPrint->click();
    const QString clip = QApplication::clipboard()->text();
    ExpectSameAsFile(clip.toLatin1(), "FavUnd4-clipboard.txt");
    // The clipboard text starts with the title, a blank line, the venue line and another blank
    // line, each ended by CR LF.
    EXPECT_TRUE(clip.startsWith("NFL Underdog Standings Between Week 1 And 4\r\n\r\n   At Home\r\n\r\n"));
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "Favorite/Underdog standings are on the clipboard");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Favorite/Underdog Standings");

    platform::ClearShownDialogs();
    // Answering Yes opens the page through the shell; ShellOpens records exactly that path.
    platform::QueueMsgBoxAnswer(platform::Yes);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    ExpectSameAsFile(season.read("Webpages/favund.htm"), "favund.htm");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Favorite/Underdog Web Page");
    EXPECT_EQ(platform::ShellOpens(), QStringList({season.path("Webpages/favund.htm")}));

    // The page leaves the view: lists, and a text file written next.
    EXPECT_EQ(shownRows(w), before);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    // A text file written after the page still matches FavUnd4.txt, so the page left the model's
    // underdog and home view in place.
    w.cmdPrint->click();
    ExpectSameAsFile(season.read("TxtFiles/FavUnd4.txt"), "FavUnd4.txt");

    PrinterToRecording printer;
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(2));
    w.cmdPrint->click();
    // Two copies: the title and the venue line are each printed twice.
    EXPECT_EQ(printer.record->Texts().count("NFL Underdog Standings Between Week 1 And 4"), 2);
    EXPECT_EQ(printer.record->Texts().count("   At Home"), 2);
}

TEST(frmFavUndWindow, SiteBuildPageCountsFromTheFirstWeekLastShown)
{
    ConferenceSeason season;
    FavUndStandingsModel model;
    {
        // The window lives only in this block; its start choice must persist in the model after it
        // closes.
        frmFavUnd w(*season.s, model);
        w.cboStart->setCurrentIndex(3);
        // Index 3 on the start combo makes the range begin at week 4.
        emit w.cboStart->activated(3);
        w.close();
    }
    // Called on the model alone, the site build uses the start week last shown, so every heading
    // reads week 4 to 4.
    ASSERT_TRUE(model.BuildWebPage(*season.s).ok);
    const QStringList html = QString::fromLatin1(season.read("Webpages/favund.htm")).split("\r\n");
    // Favourites and Underdogs headings each appear three times on the page.
    EXPECT_EQ(html.count("As <B>Favorites</B> Between Week 4 And 4"), 3);
    EXPECT_EQ(html.count("As <B>Underdogs</B> Between Week 4 And 4"), 3);
    EXPECT_TRUE(html.contains("<TITLE>NFL  Fav/Und Standings</TITLE>"));
    // The site build shows no dialog, unlike the window's web-page output.
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

} // namespace conference_tables_test_unit
