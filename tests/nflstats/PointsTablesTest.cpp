/*
 * Checks the points-scored and points-allowed rankings from three sides. First, the functions that
 * total each club's points over a week range, turn them into averages and sort by one of twelve
 * keys. Second, the text of values and rows. Third, the standings model and the frmPFPA window
 * that list, print, copy and publish the rankings. A six-club schedule built with PutGame feeds
 * the sort cases, one generated test per key, while the shared season fixture feeds the model and
 * window tests, whose outputs are checked against expected files and against the dialogs and shell
 * opens that platform records.
 */
#include "NflStatsTestSupport.h"
#include "core/OutputDialogs.h"
#include "nflstats/PointsStandings.h"
#include "nflstats/frmPFPA.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>

namespace points_tables_test_unit {

using namespace nfltest;
using namespace nflstatstest;

namespace {

// Six clubs over two weeks; every other club has no game.
//   week 1: 2 at 1, 10-20;  4 at 3, 21-14;  6 at 5, 13-13
//   week 2: 3 at 1,  7-30;  5 at 2, 17-10   (4 and 6 on a bye)
// Club 1 plays only at home, clubs 4 and 6 only on the road.
struct SixClubs {
    // Value-initialised, so every slot that put does not fill keeps zeroed teams and scores.
    SeasonSchedule schedule{};
    // Weeks and slots are zero-based here, so put(0, 0, ...) is the first game of week 1 in the
    // table above; the 13-13 game is a tie, for which PutGame sets no winner or loser.
    SixClubs()
    {
        put(0, 0, 2, 1, 10, 20);
        put(0, 1, 4, 3, 21, 14);
        put(0, 2, 6, 5, 13, 13);
        put(1, 0, 3, 1, 7, 30);
        put(1, 1, 5, 2, 17, 10);
    }
    void put(int week, int slot, int away, int home, int awayScore, int homeScore)
    {
        PutGame(schedule, week, slot, away, home, awayScore, homeScore);
    }
    // Weeks here are one-based and inclusive, unlike put, and the defaults 1 and 2 cover the whole
    // schedule. Totals are gathered first, averages are computed from them, and only then is the
    // table sorted by the key, so the result can be read by position.
    PointsTable sorted(const PointsKey& key, int first = 1, int last = 2) const
    {
        PointsTable t = AccumulatePoints(schedule, first, last);
        ComputeAverages(t);
        SortPointsTable(t, key);
        return t;
    }
};

// One expected row: the club, the figure the key shows for it (average or total, scored or
// allowed, in the key's venue) and the games counted in that venue.
struct ClubFigure {
    int team;
    float value;
    int games;
};
// The name labels both the generated test and the PrintTo output; clubs lists all six fixture
// clubs, including those whose value is 0.
struct KeyCase {
    const char* name;
    PointsKey key;
    // Clubs 1..6 in their sorted order, with the shown value and games.
    std::vector<ClubFigure> clubs;
};
// Found by gtest through argument-dependent lookup, so a failing case prints its name instead of
// the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class PointsKeys : public ::testing::TestWithParam<KeyCase> {};

// Clubs 7..34 have no games and stand, in team order, after the clubs with
// points when the most points lead, and before them when the fewest lead.
TEST_P(PointsKeys, SortOrderShownValueAndGames)
{
    const KeyCase& c = GetParam();
    const PointsTable t = SixClubs().sorted(c.key);
    std::vector<int> expected;
    // Picks the fixture clubs whose value is 0 (zero true) or not 0 (zero false), keeping their
    // order from the case.
    auto addClubs = [&](bool zero) {
        for (const ClubFigure& f : c.clubs)
            if ((f.value == 0) == zero)
                expected.push_back(f.team);
    };
    // Allowed keys put the fewest first, so fixture clubs showing 0 tie with the gameless clubs 7
    // to 34 and, since ties keep team order, come ahead of them; the clubs with points follow.
    // HomeAverageAllowed therefore expects 4, 6, then 7 to 34, then 1, 5, 2, 3.
    if (c.key.allowed) {
        addClubs(true);
        for (int team = 7; team <= kTablePositions; ++team)
            expected.push_back(team);
        addClubs(false);
    } else {
        // Scored keys put the most first. Clubs showing 0, such as 4 and 6 in HomeAverageScored,
        // are listed last in the case, and having lower team numbers they still stand before the
        // gameless clubs 7 to 34.
        for (const ClubFigure& f : c.clubs)
            expected.push_back(f.team);
        for (int team = 7; team <= kTablePositions; ++team)
            expected.push_back(team);
    }
    std::vector<int> actual;
    // Positions 1 to kTablePositions are the ranking; element 0 is checked on its own below.
    for (int pos = 1; pos <= kTablePositions; ++pos)
        actual.push_back(t[pos].Team);
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(t[0].Team, 0);   // element 0 stays out of the sort
    for (const ClubFigure& f : c.clubs) {
        // Searches only the ranked positions, so each figure is read from wherever the sort moved
        // the club.
        const auto at = std::find_if(t.begin() + 1, t.begin() + kTablePositions + 1,
                                     [&](const PointsRecord& r) { return r.Team == f.team; });
        // Averages such as 10.5 are floats, hence the float comparison.
        EXPECT_FLOAT_EQ(at->ShownValue, f.value) << "club " << f.team;
        EXPECT_EQ(at->ShownGames, f.games) << "club " << f.team;
    }
}

// Short names keep each PointsKey initialiser on one line. As the case names show, a key reads
// {venue, totals instead of averages, allowed instead of scored}.
constexpr TableVenue kAll = TableVenue::Overall, kHome = TableVenue::AtHome, kRoad = TableVenue::OnRoad;

// Worked from the schedule: club 1 scored 20 and 30 at home, 50 in 2 games, so 25 on average; club
// 3 scored 14 and 7, so 10.5, and allowed 21 and 30, so 25.5. The last argument names each
// generated test after its case.
INSTANTIATE_TEST_SUITE_P(
    TwelveKeys, PointsKeys,
    ::testing::Values(
        KeyCase{"OverallAverageScored", {kAll, false, false},
                {{1, 25, 2}, {4, 21, 1}, {5, 15, 2}, {6, 13, 1}, {3, 10.5f, 2}, {2, 10, 2}}},
        KeyCase{"OverallAverageAllowed", {kAll, false, true},
                {{1, 8.5f, 2}, {5, 11.5f, 2}, {6, 13, 1}, {4, 14, 1}, {2, 18.5f, 2}, {3, 25.5f, 2}}},
        // Clubs 3 and 4 both scored 21: team order.
        KeyCase{"OverallTotalScored", {kAll, true, false},
                {{1, 50, 2}, {5, 30, 2}, {3, 21, 2}, {4, 21, 1}, {2, 20, 2}, {6, 13, 1}}},
        KeyCase{"OverallTotalAllowed", {kAll, true, true},
                {{6, 13, 1}, {4, 14, 1}, {1, 17, 2}, {5, 23, 2}, {2, 37, 2}, {3, 51, 2}}},
        KeyCase{"HomeAverageScored", {kHome, false, false},
                {{1, 25, 2}, {3, 14, 1}, {5, 13, 1}, {2, 10, 1}, {4, 0, 0}, {6, 0, 0}}},
        // Clubs without a home game allowed nothing and lead.
        KeyCase{"HomeAverageAllowed", {kHome, false, true},
                {{4, 0, 0}, {6, 0, 0}, {1, 8.5f, 2}, {5, 13, 1}, {2, 17, 1}, {3, 21, 1}}},
        KeyCase{"HomeTotalScored", {kHome, true, false},
                {{1, 50, 2}, {3, 14, 1}, {5, 13, 1}, {2, 10, 1}, {4, 0, 0}, {6, 0, 0}}},
        // Clubs 1 and 2 both allowed 17 at home: team order.
        KeyCase{"HomeTotalAllowed", {kHome, true, true},
                {{4, 0, 0}, {6, 0, 0}, {5, 13, 1}, {1, 17, 2}, {2, 17, 1}, {3, 21, 1}}},
        KeyCase{"RoadAverageScored", {kRoad, false, false},
                {{4, 21, 1}, {5, 17, 1}, {6, 13, 1}, {2, 10, 1}, {3, 7, 1}, {1, 0, 0}}},
        // Club 1 never played on the road: 0 allowed, first of all.
        KeyCase{"RoadAverageAllowed", {kRoad, false, true},
                {{1, 0, 0}, {5, 10, 1}, {6, 13, 1}, {4, 14, 1}, {2, 20, 1}, {3, 30, 1}}},
        KeyCase{"RoadTotalScored", {kRoad, true, false},
                {{4, 21, 1}, {5, 17, 1}, {6, 13, 1}, {2, 10, 1}, {3, 7, 1}, {1, 0, 0}}},
        KeyCase{"RoadTotalAllowed", {kRoad, true, true},
                {{1, 0, 0}, {5, 10, 1}, {6, 13, 1}, {4, 14, 1}, {2, 20, 1}, {3, 30, 1}}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

} // namespace

TEST(PointsTable, HomeAndRoadAddUpAndAnEmptyRangeKeepsTeamOrder)
{
    const SixClubs six;
    // Unsorted, so each row's index equals its club, which the loop below relies on; the loop also
    // covers element 0.
    const PointsTable t = AccumulatePoints(six.schedule, 1, 2);
    for (int team = 0; team <= kTablePositions; ++team) {
        const PointsRecord& r = t[team];
        EXPECT_EQ(r.Team, team);
        EXPECT_EQ(r.HomePointsFor + r.RoadPointsFor, r.PointsFor) << team;
        EXPECT_EQ(r.HomePointsAgainst + r.RoadPointsAgainst, r.PointsAgainst) << team;
        EXPECT_EQ(r.HomeGames + r.RoadGames, r.Games) << team;
    }
    // Club 1 scored 20 and 30, all of it at home.
    EXPECT_EQ(t[1].PointsFor, 50);
    EXPECT_EQ(t[1].RoadGames, 0);

    // Week 2 alone: clubs 4 and 6 had a bye.
    const PointsTable week2 = six.sorted({kAll, false, true}, 2, 2);
    // In week 2 alone clubs 4 and 6 allowed nothing, so they lead the fewest-allowed order, 4
    // before 6 by team order.
    EXPECT_EQ(week2[1].Team, 4);
    EXPECT_EQ(week2[2].Team, 6);

    // Start after the end: nothing counts, every average 0 and team order.
    for (const PointsKey key : {PointsKey{kAll, false, false}, PointsKey{kRoad, true, true}}) {
        // First week 3 is after last week 2. Both an average key and a total key are tried.
        const PointsTable empty = six.sorted(key, 3, 2);
        for (int pos = 1; pos <= kTablePositions; ++pos) {
            EXPECT_EQ(empty[pos].Team, pos);
            EXPECT_EQ(empty[pos].ShownValue, 0.0f);
            EXPECT_EQ(empty[pos].ShownGames, 0);
        }
    }
}

TEST(PointsTable, ValueAndRowTexts)
{
    // Averages take one decimal and totals none, both right-aligned in four characters for values
    // below 100 (" 5.0", "  70"); a total of 1234 is still printed whole.
    struct Case {
        float value;
        bool whole;
        const char* text;
    } cases[] = {
        {70.0f / 3.0f, false, "23.3"},   // 3 games, 70 points
        {70.0f, true, "  70"},
        {0.0f, false, " 0.0"},
        {0.0f, true, "   0"},
        {5.04f, false, " 5.0"},
        {9.96f, false, " 10.0"},         // integer part of the unrounded value: one wider
        {99.96f, false, "100.0"},
        {1234.0f, true, "1234"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointsValueText(c.value, c.whole), c.text) << c.value;

    // A row is the rank right-aligned in 3, a space, the location padded to 15, the value text,
    // and the games right-aligned in 6: 3 + 1 + 15 + 4 + 6 = 29 characters.
    EXPECT_EQ(PointsRowText(1, "Atlanta", 70.0f / 3.0f, 3, false), "  1 Atlanta        23.3     3");
    EXPECT_EQ(PointsRowText(32, "San Francisco", 412, 16, true), " 32 San Francisco   412    16");
    // The five-character " 10.0" makes this row 30, one more than the 29 above.
    EXPECT_EQ(PointsRowText(1, "Atlanta", 9.96f, 3, false).size(), 30);
    // A location longer than its 15 characters is written whole.
    EXPECT_EQ(PointsRowText(7, "Greater Brookfield", 7, 1, true), "  7 Greater Brookfield   7     1");
}

namespace {

// Copies the list texts in order so they can be compared before and after an output.
QStringList ListRows(const QListWidget* l)
{
    QStringList rows;
    for (int i = 0; i < l->count(); ++i)
        rows << l->item(i)->text();
    return rows;
}

// Every href="#x" of the page names an anchor <a name=x> of the page.
void ExpectLinksReachAnchors(const QString& html)
{
    // Case-insensitive, so tags match in either case. The anchors found must be exactly these six
    // names.
    QSet<QString> anchors;
    for (const auto& m : QRegularExpression(QStringLiteral("<a name=(\\w+)>"),
                                            QRegularExpression::CaseInsensitiveOption)
                             .globalMatch(html))
        anchors.insert(m.captured(1));
    EXPECT_EQ(anchors, QSet<QString>({"overall", "home", "road", "coverall", "chome", "croad"}));
    int links = 0;
    for (const auto& m : QRegularExpression(QStringLiteral("href=#(\\w+)"), QRegularExpression::CaseInsensitiveOption)
                             .globalMatch(html)) {
        ++links;
        EXPECT_TRUE(anchors.contains(m.captured(1))) << m.captured(1).toStdString();
    }
    // Without this, a page with no links at all would pass the loop above.
    EXPECT_GT(links, 0);
}

} // namespace

TEST(PointsStandings, ListsRankRealClubsOnlyByAveragePointsScored)
{
    Season season;
    season.s->CurrentWeek = 3;
    PointsStandingsModel m;
    // Refresh reads the season's games before Lists can build the two halves.
    m.Refresh(*season.s);
    RankedLists lists = m.Lists();
    // 32 clubs split into two lists of 16.
    ASSERT_EQ(lists.left.size(), 16);
    ASSERT_EQ(lists.right.size(), 16);
    // Weeks 1-3: the Rams 30 in one game, New Orleans 55 in two, Atlanta 75 in three.
    EXPECT_EQ(lists.left[0].text, "  1 LA Rams        30.0     1");
    EXPECT_EQ(lists.left[1].text, "  2 New Orleans    27.5     2");
    EXPECT_EQ(lists.left[2].text, "  3 Atlanta        25.0     3");
    // The last row of the right half carries rank 32.
    EXPECT_EQ(lists.right[15].text.left(3), " 32");
    // Every row names a distinct club, 32 in all, and neither kTeamOver nor kTeamUnder appears.
    QSet<int> teams;
    for (const RankedRow& r : lists.left + lists.right)
        teams.insert(r.team);
    EXPECT_EQ(teams.size(), 32);
    EXPECT_FALSE(teams.contains(kTeamOver));
    EXPECT_FALSE(teams.contains(kTeamUnder));

    // By conference every club keeps its league-wide rank.
    m.ByConference = true;
    // Lists is rebuilt from the figures already refreshed; no second Refresh is called after
    // changing ByConference.
    lists = m.Lists();
    EXPECT_EQ(lists.left[0].text.left(11), "  1 LA Rams");
    // The right half starts at rank 6, so ranks stay league-wide instead of restarting within the
    // conference.
    EXPECT_EQ(lists.right[0].text, "  6 Oakland        20.0     1");
}

TEST(frmPFPAWindow, FirstViewBoxesWeeksAndDoubleClick)
{
    Season season;
    season.s->CurrentWeek = 3;
    frmPFPA w(*season.s);
    // Created after the window; it replaces the results opener until it is destroyed at the end of
    // the test.
    TeamResultsRecorder opened;
    // The title starts with a space, and both frame titles serve as column headings.
    EXPECT_EQ(w.windowTitle(), " Points Scored / Points Allowed");
    EXPECT_EQ(w.frTop15->title(), "Rank Team           Pts    Gms ");
    EXPECT_EQ(w.frBot15->title(), "Rank Team           Pts    Gms ");
    EXPECT_EQ(w.findChild<QPushButton*>("cmdHelp"), nullptr);
    EXPECT_TRUE(w.OpOverall->isChecked());
    EXPECT_EQ(w.lstTop15->item(0)->text(), "  1 LA Rams        30.0     1");

    // ckTP switches to totals, so Atlanta's 75 points in 3 games are shown whole.
    w.ckTP->click();
    EXPECT_EQ(w.lstTop15->item(0)->text(), "  1 Atlanta          75     3");
    w.ckPA->click();   // fewest allowed first; clubs without games lead
    EXPECT_EQ(w.lstTop15->item(0)->text(), "  1 Arizona           0     0");
    // HeadingLines takes the end week, and its third line names the venue.
    EXPECT_EQ(w.Model().HeadingLines(3),
              QStringList({"Points Allowed", "Between Week 1 And Week 3", "Defensive Statistics: All Games"}));
    w.OpRoad->click();
    EXPECT_EQ(w.Model().HeadingLines(3)[2], "Defensive Statistics: Away Games");
    // Clicking ckTP again goes back to averages.
    w.ckTP->click();
    EXPECT_EQ(w.Model().HeadingLines(3)[0], "Points Allowed");   // averages or totals read the same

    // By conference, the top list holds only NFC clubs. Each item keeps its club in Qt::UserRole
    // one below the team number, hence the + 1.
    w.ckSBC->click();
    for (int i = 0; i < w.lstTop15->count(); ++i)
        EXPECT_TRUE(IsNFCTeam(w.lstTop15->item(i)->data(Qt::UserRole).toInt() + 1));
    // The recorder receives the zero-based selected team, so the location is read at index + 1 and
    // compared with the row's location columns 4 to 18.
    emit w.lstBot15->itemDoubleClicked(w.lstBot15->item(2));
    ASSERT_EQ(opened.selected.size(), 1);
    EXPECT_EQ(w.lstBot15->item(2)->text().mid(4, 15).trimmed().toStdString(),
              season.s->TeamLocations[opened.selected[0] + 1].toStdString());

    // Clicking the boxes back restores averages of points scored over all games.
    w.ckSBC->click();
    w.ckPA->click();
    w.OpOverall->click();
    // Index 4 is week 5, after end week 3, so averages show 0.0 with 0 games in team order.
    w.cboStart->setCurrentIndex(4);
    emit w.cboStart->activated(4);   // weeks 5 to 3: nothing counts, team order
    EXPECT_EQ(w.lstTop15->item(0)->text(), "  1 Arizona         0.0     0");
    EXPECT_EQ(w.lstTop15->item(1)->text(), "  2 Atlanta         0.0     0");
    // Index 5 is week 6. Choosing an end week also sets the season's CurrentWeek, and the
    // heading's range follows it.
    w.cboEnd->setCurrentIndex(5);
    emit w.cboEnd->activated(5);
    EXPECT_EQ(season.s->CurrentWeek, 6);
    EXPECT_EQ(w.Model().HeadingLines(6)[1], "Between Week 5 And Week 6");
}

TEST(frmPFPAWindow, TextClipboardAndOneCopyPrintout)
{
    Season season;
    season.s->CurrentWeek = 3;
    frmPFPA w(*season.s);
    // Home games, fewest allowed first.
    w.OpHome->click();
    w.ckPA->click();

    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    const QByteArray text = season.read("TxtFiles/Points.txt");
    ExpectSameAsFile(text, "Points-home-allowed.txt");
    // The heading is centred with 26 spaces, and lines end in CR LF.
    EXPECT_TRUE(text.startsWith(QByteArray(26, ' ') + "Points Allowed\r\n"));
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "PF/PA  Text File");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "A text file named Points.txt was created.");

    platform::ClearShownDialogs();
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::Clipboard));
    w.cmdPrint->click();
    // The clipboard receives the same bytes as the text file.
    EXPECT_EQ(QApplication::clipboard()->text().toLatin1(), text);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "PF/PA");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "PF/PA Stats Are Now On The Clipboard");

    // Captures what the printer path draws for as long as it lives.
    PrinterToRecording printer;
    // Although the answer carries 3, one document is recorded with the venue heading once; the
    // column heading appears twice, matching the two frame titles.
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(3));
    w.cmdPrint->click();
    const QStringList printed = printer.record->Texts();
    EXPECT_EQ(printed.count("Defensive Statistics: Home Games"), 1);
    EXPECT_EQ(printed.count("Rank Team           Pts    Gms "), 2);
    EXPECT_EQ(printer.record->documents, 1);
    // Any recorded "Points Allowed" text uses the title font: Arial 16 at weight 600, which is
    // QFont::DemiBold.
    for (const platform::PrintItem& item : printer.record->items)
        if (item.kind == platform::PrintItem::Text && item.text == "Points Allowed") {
            EXPECT_EQ(item.fontName, "Arial");
            EXPECT_EQ(item.fontSize, 16);
            EXPECT_EQ(item.fontWeight, 600);
        }
}

TEST(frmPFPAWindow, PageFromTheWindowHoldsAllTwelveRankingsAndKeepsTheLists)
{
    Season season;
    season.s->CurrentWeek = 3;
    frmPFPA w(*season.s);
    // Weeks 2 to 3, road games, totals and by conference: a window view the page must not
    // overwrite.
    w.cboStart->setCurrentIndex(1);
    emit w.cboStart->activated(1);
    w.OpRoad->click();
    w.ckTP->click();
    w.ckSBC->click();
    const QStringList left = ListRows(w.lstTop15), right = ListRows(w.lstBot15);

    // Answering yes to viewing the page makes the page's path be opened.
    platform::QueueMsgBoxAnswer(platform::Yes);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    const QByteArray html = season.read("Webpages/points.htm");
    ExpectSameAsFile(html, "points-weeks2-3.htm");
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "NFL Points Web Page");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "An NFL Team Webpage named points.htm was created.\r\nDon't Forget to Update Your Pool Home Page."
              "\r\n\r\nWould You Like To View The Page Now?");
    EXPECT_EQ(platform::ShellOpens(), QStringList({season.path("Webpages/points.htm")}));

    const QStringList lines = QString::fromLatin1(html).split("\r\n");
    // 24 separators and 24 range lines, two for each of the twelve rankings, and the range is the
    // window's weeks 2 to 3.
    EXPECT_EQ(lines.count("<BR><HR><BR>"), 24);
    EXPECT_EQ(lines.count("Between Week 2 And Week 3"), 24);
    // The average-allowed heading appears twice for each of the three venues, and Away Games twice
    // for each of the four road rankings.
    EXPECT_EQ(lines.count("<B>Avg.Points Allowed</B>"), 6);
    EXPECT_EQ(lines.count("Category: <B>Away Games</B>"), 8);
    ExpectLinksReachAnchors(QString::fromLatin1(html));

    // Building the page leaves the window's lists and its totals setting as they were.
    EXPECT_EQ(ListRows(w.lstTop15), left);
    EXPECT_EQ(ListRows(w.lstBot15), right);
    EXPECT_TRUE(w.Model().WholeNumbers);
}

TEST(frmPFPAWindow, SiteBuildPageNeedsNoWindowAndCoversWeekOneOn)
{
    Season season;
    season.s->CurrentWeek = 3;
    // Uses characters that HTML reserves, so their escaping can be checked in the page.
    season.s->TeamLocations[Atlanta] = "Atlanta <Falcons> & Co";
    // Static build: no window, no dialog, weeks 1 to the season's current week.
    ASSERT_TRUE(frmPFPA::BuildWebPage(*season.s).ok);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    // Either no top-level widget exists or none is visible, so the build showed nothing on screen.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return w->isVisible(); }));
    const QByteArray html = season.read("Webpages/points.htm");
    ExpectSameAsFile(html, "points.htm");
    const QString page = QString::fromLatin1(html);
    EXPECT_TRUE(page.contains("Atlanta &lt;Falcons&gt; &amp; Co"));
    EXPECT_FALSE(page.contains("<Falcons>"));
    EXPECT_EQ(page.split("\r\n").count("Between Week 1 And Week 3"), 24);
    ExpectLinksReachAnchors(page);
}

} // namespace points_tables_test_unit
