/*
 * Builds a two-week season file byte by byte in a scratch program folder, then checks how the
 * super standings read it, tally it in each view and mode, list it as 41 rows and write it as a
 * web page. SuperSeasonFolder is the shared fixture: most tests create one first, and
 * ReadSuperSeason or the window then reads its 2017.NFL. RefreshSuperTable turns a schedule and a
 * week range into a team table, and FillSuperList turns that table into display rows. The window
 * tests drive frmSuperStandings through its buttons and combos, and they also check the dialogs
 * and shell opens that the platform layer records.
 */
#include "NflStatsTestSupport.h"
#include "nflstats/SuperStandings.h"
#include "nflstats/frmSuperStandings.h"

#include "core/WindowGeometry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QtEndian>

namespace super_standings_test_unit {

using namespace nfltest;
using namespace nflstatstest;

namespace {

// One 34-byte record of the season file, laid out by hand.
struct FileGame {
    // Field order is the order the kGames initialisers follow: away before home, and away spread
    // before home spread.
    int week, slot, away, home, awayScore, homeScore;
    float awaySpread = 0, homeSpread = 0;
};

// Writes home, away, home score and away score, then the higher and lower score, into bytes 0 to
// 5. The two spreads go in as little-endian floats at offsets 6 and 10, and the conference and
// division bytes of each side go at 22 to 25. Every other byte stays zero.
QByteArray RecordBytes(const FileGame& g)
{
    QByteArray b(34, '\0');
    b[0] = char(g.home);
    b[1] = char(g.away);
    b[2] = char(g.homeScore);
    b[3] = char(g.awayScore);
    b[4] = char(std::max(g.homeScore, g.awayScore));
    b[5] = char(std::min(g.homeScore, g.awayScore));
    qToLittleEndian(g.homeSpread, b.data() + 6);
    qToLittleEndian(g.awaySpread, b.data() + 10);
    // A tie leaves winner and loser zero, so the 20-20 Denver game has no stored winner.
    if (g.homeScore != g.awayScore) {
        b[14] = char(g.homeScore > g.awayScore ? g.home : g.away);
        b[15] = char(g.homeScore > g.awayScore ? g.away : g.home);
    }
    b[22] = char(ConferenceOf(g.away));
    b[23] = char(ConferenceOf(g.home));
    b[24] = char(DivisionOf(g.away));
    b[25] = char(DivisionOf(g.home));
    return b;
}

// The whole file: 352 records, week slot outer, game slot inner.
QByteArray SeasonBytes(const std::vector<FileGame>& games)
{
    // Unlisted slots stay all zero, which the reader is expected to treat as no game.
    QByteArray file(352 * 34, '\0');
    // The record offset is ((week - 1) * 16 + slot) * 34; for example, week 2 slot 1 lands at 17 *
    // 34 = 578.
    for (const FileGame& g : games)
        file.replace(((g.week - 1) * 16 + g.slot) * 34, 34, RecordBytes(g));
    return file;
}

// Week 1: Dallas at NY GIANTS 21-14, Dallas giving 3 (a division game)
//         Denver at OAKLAND 20-20, no line (a division game)
//         Chicago at BUFFALO 10-17, Buffalo giving 3 (inter-conference)
//         Miami at NY JETS, not played
// Week 2: NY Giants at DALLAS 24-20, Dallas giving 6
//         Buffalo at MIAMI 13-10, Miami giving 3 (a division game)
//         Oakland at CHICAGO 27-24, Chicago giving 3 (inter-conference)
const std::vector<FileGame> kGames = {
    {1, 0, Dallas, NYGiants, 21, 14, -3, 3}, {1, 1, Denver, Oakland, 20, 20},
    {1, 2, Chicago, Buffalo, 10, 17, 3, -3},       {1, 3, Miami, 21, 0, 0, 3, -3},
    {2, 0, NYGiants, Dallas, 24, 20, 6, -6},       {2, 1, Buffalo, Miami, 13, 10, 3, -3},
    {2, 2, Oakland, Chicago, 27, 24, 3, -3},
};

struct SuperSeasonFolder : Season {
    SuperSeasonFolder()
    {
        // The test at 104 reads this file back and then deletes it.
        QFile f(path("2017.NFL"));
        f.open(QIODevice::WriteOnly);
        f.write(SeasonBytes(kGames));
    }
};

// The list row of a club's location.
int ListRow(const QTableWidget* list, const QString& location)
{
    // Compares only column 0 and returns -1 when no row shows that text.
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->item(r, 0)->text() == location)
            return r;
    return -1;
}

// When no row carries the team, this returns a default-built static row, so the caller's
// comparisons fail without reading past the vector.
const SuperRow& RowOf(const QVector<SuperRow>& rows, int team)
{
    for (const SuperRow& r : rows)
        if (r.team == team)
            return r;
    static const SuperRow none;
    return none;
}

// A season must be read from the program folder even when the current folder has moved. Reading a
// missing file must give an empty schedule and leave no file behind.
TEST(SuperStandings, ReadsTheProgramFoldersFileWhateverTheCurrentFolder)
{
    SuperSeasonFolder folder;
    QDir::setCurrent(folder.path("Webpages"));   // as a page writer of old left it
    const SeasonSchedule season = ReadSuperSeason();
    // at takes the game slot first and the week index second, so at(2, 1) is week 2, slot 2:
    // Oakland's 27 at Chicago.
    EXPECT_EQ(season.at(0, 0).AwayTeam, Dallas);
    EXPECT_EQ(season.at(2, 1).AwayScore, 27);
    EXPECT_FALSE(QFile::exists(folder.path("Webpages/2017.NFL")));

    QFile::remove(folder.path("2017.NFL"));
    const SeasonSchedule empty = ReadSuperSeason();
    EXPECT_EQ(empty.at(0, 0).HomeTeam, 0);
    EXPECT_FALSE(QFile::exists(folder.path("2017.NFL")));   // reading creates nothing
}

// One expected row: the team, the view and spread mode used to tally it, and the ten column texts.
struct ViewCase {
    const char* name;
    SuperView view;
    bool spread;
    int team;
    std::array<const char*, 10> cells;
};
// Google Test prints a failing parameter through this, so the case name is shown instead of raw
// bytes.
void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

class SuperViews : public ::testing::TestWithParam<ViewCase> {};

TEST_P(SuperViews, RowOfTheTwoWeeks)
{
    SuperSeasonFolder folder;
    const ViewCase& c = GetParam();
    // Week indexes 0 to 1 cover both weeks of kGames.
    const QVector<SuperRow> rows =
        FillSuperList(*folder.s, RefreshSuperTable(ReadSuperSeason(), 0, 1, c.view, c.spread));
    // The 41 rows are both conferences' division headings and clubs, plus a spacer row (see the
    // test at 270).
    ASSERT_EQ(rows.size(), 41);
    const SuperRow& row = RowOf(rows, c.team);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(row.cells[k], c.cells[k]) << "column " << k + 1;
}

// Dallas overall: won 21-14 at the Giants and lost 20-24 at home, so 1-1-0. Points for are 21 + 20
// = 41, against are 14 + 24 = 38, and the streak is the last game, L- 1. Home 0-1-0 and road 1-0-0
// follow. Both games were in the division and the conference, so non-conference is 0-0-0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SuperViews,
    ::testing::Values(
        ViewCase{"DallasOverall", SuperView::Overall, false, Dallas,
                 {"Dallas", "1 - 1 - 0", "41", "38", "L- 1", "0 - 1 - 0", "1 - 0 - 0", "1 - 1 - 0", "1 - 1 - 0",
                  "0 - 0 - 0"}},
        // Dallas covered giving 3 (21 - 3 against 14 + 3), lost giving 6.
        ViewCase{"DallasOverallSpread", SuperView::Overall, true, Dallas,
                 {"Dallas", "1 - 1 - 0", "41", "38", "L- 1", "0 - 1 - 0", "1 - 0 - 0", "1 - 1 - 0", "1 - 1 - 0",
                  "0 - 0 - 0"}},
        ViewCase{"DallasAsFavourite", SuperView::AsFavorites, false, Dallas,
                 {"Dallas", "1 - 1 - 0", "41", "38", "L- 1", "0 - 1 - 0", "1 - 0 - 0", "1 - 1 - 0", "1 - 1 - 0",
                  "0 - 0 - 0"}},
        ViewCase{"GiantsAsUnderdog", SuperView::AsUnderdogs, false, NYGiants,
                 {"NY Giants", "1 - 1 - 0", "38", "41", "W- 1", "0 - 1 - 0", "1 - 0 - 0", "1 - 1 - 0",
                  "1 - 1 - 0", "0 - 0 - 0"}},
        // The tie without a line counts in no role view; Denver's row is empty there.
        ViewCase{"DenverAsUnderdogNothing", SuperView::AsUnderdogs, false, Denver,
                 {"Denver", "0 - 0 - 0", "0", "0", "T- 0", "0 - 0 - 0", "0 - 0 - 0", "0 - 0 - 0", "0 - 0 - 0",
                  "0 - 0 - 0"}},
        ViewCase{"DenverOverall", SuperView::Overall, false, Denver,
                 {"Denver", "0 - 0 - 1", "20", "20", "T- 1", "0 - 0 - 0", "0 - 0 - 1", "0 - 0 - 1", "0 - 0 - 1",
                  "0 - 0 - 0"}},
        // Chicago: failed to cover at Buffalo and at home, both outside the conference.
        ViewCase{"ChicagoOverallSpread", SuperView::Overall, true, Chicago,
                 {"Chicago", "0 - 2 - 0", "34", "44", "L- 2", "0 - 1 - 0", "0 - 1 - 0", "0 - 0 - 0", "0 - 0 - 0",
                  "0 - 2 - 0"}},
        ViewCase{"ChicagoAsFavouriteSpread", SuperView::AsFavorites, true, Chicago,
                 {"Chicago", "0 - 1 - 0", "24", "27", "L- 1", "0 - 1 - 0", "0 - 0 - 0", "0 - 0 - 0", "0 - 0 - 0",
                  "0 - 1 - 0"}},
        ViewCase{"BuffaloAsUnderdogSpread", SuperView::AsUnderdogs, true, Buffalo,
                 {"Buffalo", "1 - 0 - 0", "13", "10", "W- 1", "0 - 0 - 0", "1 - 0 - 0", "1 - 0 - 0", "1 - 0 - 0",
                  "0 - 0 - 0"}}),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

// Over every view, mode and range: home + road = overall, non-conference =
// overall - conference, and 41 rows.
TEST(SuperViews, SplitsAddUpInEveryViewAndRange)
{
    SuperSeasonFolder folder;
    const SeasonSchedule season = ReadSuperSeason();
    // Every view is crossed with both modes and with four week ranges, including a single week and
    // a start after the end.
    for (SuperView view : {SuperView::Overall, SuperView::AsFavorites, SuperView::AsUnderdogs})
        for (bool spread : {false, true})
            for (auto [first, last] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{0, 0}, std::pair{1, 0}}) {
                const SuperTableType t = RefreshSuperTable(season, first, last, view, spread);
                EXPECT_EQ(FillSuperList(*folder.s, t).size(), 41);
                // Positions run from 1; each record's home/road and conference/non-conference
                // splits must sum to its overall record.
                for (int pos = 1; pos <= kTablePositions; ++pos) {
                    const SuperTeamRecord& r = t[pos];
                    EXPECT_EQ(r.HomeWins + r.RoadWins, r.Wins);
                    EXPECT_EQ(r.HomeLosses + r.RoadLosses, r.Losses);
                    EXPECT_EQ(r.HomeTies + r.RoadTies, r.Ties);
                    EXPECT_EQ(r.NonConferenceWins + r.ConferenceWins, r.Wins);
                    EXPECT_EQ(r.NonConferenceLosses + r.ConferenceLosses, r.Losses);
                    EXPECT_EQ(r.NonConferenceTies + r.ConferenceTies, r.Ties);
                    // Club numbers above 32 are never given a game, whatever the range.
                    if (r.Team > 32)
                        EXPECT_EQ(r.Wins + r.Losses + r.Ties, 0);
                }
            }
}

// One game, Chicago at GREEN BAY: who each role view credits, and with what.
struct RoleCase {
    // Each case is one game whose scores and spreads decide who is favourite and how the result is
    // charged.
    const char* name;
    int awayScore, homeScore;
    float awaySpread, homeSpread;
    bool spread;
    // The fixture treats an empty string as meaning neither role view credits anybody.
    const char* favourite;   // the favourite's overall record in "As Favorites", "" when none is credited
    const char* underdog;    // the underdog's in "As Underdogs"
};
void PrintTo(const RoleCase& c, std::ostream* os) { *os << c.name; }

class SuperRoles : public ::testing::TestWithParam<RoleCase> {};

TEST_P(SuperRoles, FavouriteAndUnderdogMirror)
{
    const RoleCase& c = GetParam();
    // Value-initialised, so every other slot is an unplayed all-zero game.
    SeasonSchedule season{};
    PutGame(season, 0, 0, Chicago, GreenBay, c.awayScore, c.homeScore);
    season.at(0, 0).AwaySpread = c.awaySpread;
    season.at(0, 0).HomeSpread = c.homeSpread;
    TeamNameTables names;
    names.TeamLocations[Chicago] = "Chicago";
    names.TeamLocations[GreenBay] = "Green Bay";
    // The side giving points has the smaller spread, e.g. home -3 against away 3 makes Green Bay
    // the favourite. Equal spreads fall to Chicago here, but those cases take the empty branch
    // below.
    const bool homeFavourite = c.homeSpread < c.awaySpread;
    const int fav = homeFavourite ? GreenBay : Chicago, und = homeFavourite ? Chicago : GreenBay;
    const QVector<SuperRow> favRows = FillSuperList(names, RefreshSuperTable(season, 0, 0, SuperView::AsFavorites, c.spread));
    const QVector<SuperRow> undRows = FillSuperList(names, RefreshSuperTable(season, 0, 0, SuperView::AsUnderdogs, c.spread));
    // With no role, all four rows must be empty, since neither club is credited in either view.
    if (QString(c.favourite).isEmpty()) {
        for (const QVector<SuperRow>* rows : {&favRows, &undRows})
            for (int team : {Chicago, GreenBay})
                EXPECT_EQ(RowOf(*rows, team).cells[1], "0 - 0 - 0");
        return;
    }
    // Each game is credited only to its favourite in one view and only to its underdog in the
    // other, with mirrored results.
    EXPECT_EQ(RowOf(favRows, fav).cells[1], c.favourite);
    EXPECT_EQ(RowOf(favRows, und).cells[1], "0 - 0 - 0");
    EXPECT_EQ(RowOf(undRows, und).cells[1], c.underdog);
    EXPECT_EQ(RowOf(undRows, fav).cells[1], "0 - 0 - 0");
}

// FavouriteWinsWithoutCovering: Green Bay's 17 - 3 = 14 loses to Chicago's 14 + 3 = 17, so the
// favourite is charged a loss. FavouriteWinsByTheSpread ties 15.5 to 15.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, SuperRoles,
    ::testing::Values(RoleCase{"FavouriteWins", 10, 17, 3, -3, false, "1 - 0 - 0", "0 - 1 - 0"},
                      RoleCase{"UnderdogWins", 17, 10, 3, -3, false, "0 - 1 - 0", "1 - 0 - 0"},
                      RoleCase{"TieWithALine", 13, 13, -2.5f, 2.5f, false, "0 - 0 - 1", "0 - 0 - 1"},
                      RoleCase{"FavouriteWinsByTheSpread", 14, 17, 1.5f, -1.5f, true, "0 - 0 - 1", "0 - 0 - 1"},
                      RoleCase{"FavouriteWinsWithoutCovering", 14, 17, 3, -3, true, "0 - 1 - 0", "1 - 0 - 0"},
                      RoleCase{"FavouriteCovers", 10, 17, 3, -3, true, "1 - 0 - 0", "0 - 1 - 0"},
                      RoleCase{"EqualSpreadsNoRole", 10, 17, 0, 0, false, "", ""},
                      RoleCase{"EqualNonZeroSpreadsNoRole", 10, 17, 1, 1, true, "", ""}),
    [](const ::testing::TestParamInfo<RoleCase>& info) { return std::string(info.param.name); });

// In spread mode, a game with no line is decided by the plain scores, and a drawn score stays a
// tie.
TEST(SuperViews, NoLineAgainstTheSpreadGoesByTheScore)
{
    SeasonSchedule season{};
    PutGame(season, 0, 0, Chicago, GreenBay, 10, 17);
    PutGame(season, 0, 1, Denver, Oakland, 20, 20);
    const SuperTableType t = RefreshSuperTable(season, 0, 0, SuperView::Overall, true);
    // Returns -1s when the table has no record for the team.
    auto record = [&](int team) {
        for (const SuperTeamRecord& r : t)
            if (r.Team == team)
                return std::tuple(r.Wins, r.Losses, r.Ties);
        return std::tuple(-1, -1, -1);
    };
    EXPECT_EQ(record(GreenBay), std::tuple(1, 0, 0));
    EXPECT_EQ(record(Chicago), std::tuple(0, 1, 0));
    EXPECT_EQ(record(Denver), std::tuple(0, 0, 1));
}

// With a start after the end, no game is counted, so every club row is empty and the order is
// plain team order within each division.
TEST(SuperViews, StartAfterEndListsEmptyRecordsInTeamOrder)
{
    SuperSeasonFolder folder;
    const QVector<SuperRow> rows =
        FillSuperList(*folder.s, RefreshSuperTable(ReadSuperSeason(), 1, 0, SuperView::Overall, false));
    ASSERT_EQ(rows.size(), 41);
    EXPECT_EQ(rows[0].cells[0], "NFC EAST");
    EXPECT_EQ(rows[0].team, 0);
    // The NFC East clubs in team-number order.
    EXPECT_EQ((std::vector<int>{rows[1].team, rows[2].team, rows[3].team, rows[4].team}),
              (std::vector<int>{8, 20, 23, 30}));
    EXPECT_EQ(rows[20].cells[0], " ");
    EXPECT_EQ(rows[21].cells[0], "AFC EAST");
    EXPECT_EQ(rows[40].team, 25);
    // Heading and spacer rows carry team 0 and are skipped.
    for (const SuperRow& r : rows) {
        if (r.team == 0)
            continue;
        for (int k : {1, 5, 6, 7, 8, 9})
            EXPECT_EQ(r.cells[k], "0 - 0 - 0");
        EXPECT_EQ(r.cells[4], "T- 0");
    }
}

// Printing writes the list as configured and not as dragged. A failed write must show one error
// and open nothing.
TEST(frmSuperStandingsWindow, HtmlButtonWritesTheListAsShown)
{
    SuperSeasonFolder folder;
    // The end-week combo takes its default from the season's current week.
    folder.s->CurrentWeek = 2;
    SuperStandingsModel model;
    frmSuperStandings w(*folder.s, model);
    EXPECT_EQ(w.windowTitle(), "Super StandingsForm1");
    ASSERT_EQ(w.ListView1->rowCount(), 41);
    EXPECT_EQ(w.cboEndWeek->currentText(), "Week 2");
    EXPECT_TRUE(w.cmdallgames[0]->isChecked());
    EXPECT_TRUE(w.cboStYear->isHidden());

    // Picks the favourites view, which the page heading below confirms as "As Favorites".
    w.cmdallgames[1]->click();
    w.ckSpread->click();
    w.ListView1->horizontalHeader()->moveSection(9, 1);   // dragged: the page keeps its order

    // The queued Yes answers the single dialog shown after writing, and that answer leads to the
    // shell open checked below.
    platform::QueueMsgBoxAnswer(platform::Yes);
    w.cmdPrint->click();
    const QByteArray html = folder.read("Webpages/super.htm");
    ExpectSameAsFile(html, "super-favourites-spread.htm");
    const QStringList lines = QString::fromLatin1(html).split("\r\n");
    EXPECT_EQ(lines.count("<FONT COLOR=\"#FFFFFF\" ><B>From 2017-Week 1  To  2017-Week 2</B></FONT></TD>"), 1);
    const qsizetype fav = lines.indexOf("<FONT COLOR=\"#FFFFFF\"><B>As Favorites</B></FONT><BR>");
    ASSERT_GE(fav, 0);
    EXPECT_EQ(lines[fav + 1], "<FONT COLOR=\"#FFFFFF\"><B>Vs. Spread</FONT></B><BR>");
    EXPECT_EQ(lines.filter("&nbsp;Non-Conf.&nbsp;").size(), 1);
    EXPECT_EQ(lines.filter("<img src=\"20.gif\">&nbsp;NY Giants").size(), 1);
    // One table row per list row, headings and spacer included.
    EXPECT_EQ(lines.filter("<TR>").size(), 41);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "NFL Super Standings Web Page");
    EXPECT_EQ(platform::ShellOpens(), QStringList({folder.path("Webpages/super.htm")}));

    // A page that cannot be written is reported, and nothing is offered.
    QFile::remove(folder.path("Webpages/super.htm"));
    // A folder now sits where the page file must go, so the write fails.
    QDir(folder.pf.dir.path()).mkpath("Webpages/super.htm/held");
    platform::ClearShownDialogs();
    platform::ClearShellOpens();
    w.cmdPrint->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith("Cannot write " + folder.path("Webpages/super.htm")));
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
}

// Every column must be at least its designed width in twips, converted to pixels, and wider than
// its heading and every cell text, icon included.
TEST(frmSuperStandingsWindow, ColumnsHoldTheirHeadingsAndTextsOnOneLine)
{
    SuperSeasonFolder folder;
    folder.s->CurrentWeek = 2;
    SuperStandingsModel model;
    frmSuperStandings w(*folder.s, model);
    w.show();
    QApplication::processEvents();
    QTableWidget* list = w.ListView1;
    const int designed[10] = {1200, 650, 311, 311, 375, 650, 650, 650, 650, 650};
    for (int c = 0; c < 10; ++c) {
        const QString heading = list->horizontalHeaderItem(c)->text();
        EXPECT_GE(list->columnWidth(c), TwipsToPixelsX(designed[c])) << c;
        EXPECT_GT(list->columnWidth(c), list->horizontalHeader()->fontMetrics().horizontalAdvance(heading))
            << heading.toStdString();
        for (int r = 0; r < list->rowCount(); ++r) {
            const QTableWidgetItem* item = list->item(r, c);
            // An icon's width counts only when the cell has one.
            const int icon = item->icon().isNull() ? 0 : list->style()->pixelMetric(QStyle::PM_SmallIconSize);
            EXPECT_GT(list->columnWidth(c), list->fontMetrics().horizontalAdvance(item->text()) + icon)
                << item->text().toStdString();
        }
    }
    EXPECT_FALSE(list->wordWrap());
}

// A site build loads the model without showing dialogs. A window opened on that loaded model shows
// its state without reloading. A later build writes the page in the default view without changing
// the open window or the model's view. Closing the window unloads the model.
TEST(frmSuperStandingsWindow, SiteBuildLoadsHiddenAndCountsTheWeeksToDate)
{
    SuperSeasonFolder folder;
    folder.s->CurrentWeek = 5;
    SuperStandingsModel model;
    ASSERT_TRUE(model.BuildWebPage(*folder.s).ok);
    EXPECT_TRUE(model.Loaded);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());

    {
        // The menu now shows the state the site build loaded, without a load.
        frmSuperStandings w(*folder.s, model);
        EXPECT_EQ(w.cboEndWeek->currentText(), "Week 5");
        w.cmdallgames[2]->click();
        w.cboStWeek->setCurrentIndex(1);
        // Setting the index does not emit activated, so the signal is raised by hand to run the
        // handler.
        emit w.cboStWeek->activated(1);
        const QString shown = w.ListView1->item(1, 1)->text();

        folder.s->CurrentWeek = 7;
        ASSERT_TRUE(model.BuildWebPage(*folder.s).ok);
        const QByteArray html = folder.read("Webpages/super.htm");
        ExpectSameAsFile(html, "super.htm");
        const QStringList lines = QString::fromLatin1(html).split("\r\n");
        EXPECT_EQ(lines.count("<FONT COLOR=\"#FFFFFF\" ><B>From 2017-Week 1  To  2017-Week 7</B></FONT></TD>"), 1);
        // The page is written in its default view and not as "As Underdogs", and it spells the
        // heading "Non Conf." where the window's print spells it "Non-Conf.".
        EXPECT_EQ(lines.filter("As Underdogs").size(), 0);
        EXPECT_EQ(lines.filter("&nbsp;Non Conf.&nbsp;").size(), 1);
        EXPECT_EQ(w.ListView1->item(1, 1)->text(), shown);
        EXPECT_EQ(model.View, SuperView::AsUnderdogs);
        w.close();
    }
    EXPECT_FALSE(model.Loaded);
}

// Choosing an end week sets the season's current week, but a start week leaves it alone.
TEST(frmSuperStandingsWindow, EndWeekMovesTheCurrentWeekAndPicturesFollowTheScreen)
{
    SuperSeasonFolder folder;
    folder.s->CurrentWeek = 2;
    SuperStandingsModel model;
    frmSuperStandings w(*folder.s, model);
    w.cboStWeek->setCurrentIndex(1);
    emit w.cboStWeek->activated(1);
    EXPECT_EQ(folder.s->CurrentWeek, 2);
    EXPECT_EQ(w.ListView1->item(ListRow(w.ListView1, "Dallas"), 1)->text(), "0 - 1 - 0");   // lost in week 2
    w.cboEndWeek->setCurrentIndex(0);
    emit w.cboEndWeek->activated(0);
    EXPECT_EQ(folder.s->CurrentWeek, 1);
    EXPECT_EQ(w.ListView1->rowCount(), 41);

    // Only Dallas's two picture files are copied, so clubs without files must get null icons.
    QFile::copy(QStringLiteral(QB_SOURCE_DIR "/assets/8sh.png"), folder.path("8sh.png"));
    QFile::copy(QStringLiteral(QB_SOURCE_DIR "/assets/8sl.png"), folder.path("8sl.png"));
    // The icon vectors are indexed by club number plus one.
    const QVector<QIcon> helmets = frmSuperStandings::ClubPictures(65536);
    const QVector<QIcon> logos = frmSuperStandings::ClubPictures(256);
    EXPECT_FALSE(helmets[Dallas + 1].isNull());
    EXPECT_TRUE(helmets[NYGiants + 1].isNull());   // missing: no picture
    EXPECT_NE(helmets[Dallas + 1].pixmap(16).toImage(), logos[Dallas + 1].pixmap(16).toImage());
}

} // namespace

} // namespace super_standings_test_unit
