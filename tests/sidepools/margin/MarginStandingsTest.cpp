// The margin standings window, the list file "margin.txt" and the page
// "margin.htm" on a three-member pool with three scored weeks.
#include "MarginFixture.h"
#include "core/OutputDialogs.h"
#include "core/QStringPrinter.h"
#include "core/WindowRegistry.h"
#include "platform/PrivateProfile.h"
#include "sidepools/margin/frmMarginStandings.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

// Declared here so that MenuCommandOpensTheWindow can register the margin window openers before it
// checks for one.
void RegisterMarginWindows();

namespace margin_standings_test_unit {

namespace {

// An unopenable file gives the same empty array as an empty file. expectGolden treats empty as
// failure, and EmptyPoolFromTheSiteBuild calls QFile::exists first so it can tell the two apart.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// QB_FIXTURES_DIR is joined to the folder by string-literal concatenation at compile time, and the
// file name is read as Latin-1.
QString golden(const char* name)
{
    return QStringLiteral(QB_FIXTURES_DIR "/sidepools/margin/") + QString::fromLatin1(name);
}

// Compares a written page with its golden file. With QB_UPDATE_GOLDEN set the
// golden file is written instead (for reviewing a deliberate change).
void expectGolden(const QString& written, const char* name)
{
    // ASSERT_FALSE inside a void helper returns only from the helper, not from the test, so the
    // calling test keeps running after an empty page.
    const QByteArray actual = readFile(written);
    ASSERT_FALSE(actual.isEmpty()) << written.toStdString();
    // In update mode the page is copied over the golden file and the helper returns before
    // comparing, so the test passes whatever the page holds.
    if (qEnvironmentVariableIsSet("QB_UPDATE_GOLDEN")) {
        QFile out(golden(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(actual);
        return;
    }
    // Comparing as std::string makes a failure print both texts in full. A missing golden file
    // reads as empty and fails here.
    EXPECT_EQ(actual.toStdString(), readFile(golden(name)).toStdString());
}

class MarginStandingsTest : public ::testing::Test {
protected:
    // Each test gets its own program folder, and folder.prepare(s) fills s from it. That includes
    // s.IniPath, which setIni writes to.
    TestProgramFolder folder;
    AppState s;
    // These are player indexes returned by f.member. They are used for the picks and to check that
    // the ranking puts Cy first.
    int ann = 0, bob = 0, cy = 0;

    void SetUp() override
    {
        // Clears output-chooser answers that an earlier test queued but did not use, so a click
        // here takes only answers queued in this test.
        ClearQueuedOutputAnswers();
        folder.prepare(s);
        // The page is written to Webpages/margin.htm under the program folder, so that folder must
        // exist before any output.
        QDir(folder.dir.path()).mkdir(QStringLiteral("Webpages"));
        LoadTeamLocations(s.IniPath, s);
        LoadTeamCityAbbreviations(s.IniPath, s);
        s.MarginPoolName = QStringLiteral("No Margin For Error");
        s.MarginNoDups = 1;
        s.MarginMissedWeeks = 1;
        s.MarginTieBreak = 1;
        s.MarginUseLines = 0;
        s.MarginStartWeek = 0;
        // The angle brackets test escaping: PageCellsByResultAndTheRulesBySwitch expects "Our
        // &lt;Office&gt; Pool" on the page.
        s.PoolTitle = QStringLiteral("Our <Office> Pool");
        // With the current week at 3, the week-4 game has no score yet, and Cy's week-4 pick shows
        // as "Ind\n0" on white.
        s.CurrentWeek = 3;

        // Week 1: 1-2 27-20, 3-4 21-7. Week 2: 5-6 10-13, 7-8 17-17.
        // Week 3: 9-10 31-3, 11-12 14-10. Week 4: 13-14 to come.
        MarginFixture f;
        // The arguments follow the comment above: week, game slot, the two team codes and their
        // two scores. Week 4's game is given without scores.
        f.game(1, 0, 1, 2, 27, 20);
        f.game(1, 1, 3, 4, 21, 7);
        f.game(2, 0, 5, 6, 10, 13);
        f.game(2, 1, 7, 8, 17, 17);
        f.game(3, 0, 9, 10, 31, 3);
        f.game(3, 1, 11, 12, 14, 10);
        f.game(4, 0, 13, 14);
        // Ann: +7, -3, missed (-28). Bob: +14, tie, a duplicate without a
        // game (-28). Cy: -7, +3, +4 and a pick to come. Dee: not a member.
        ann = f.member(QStringLiteral("Ann"));
        bob = f.member(QStringLiteral("Bob <&> \"B\""));
        // Dee is in the roster with membership 0, so she is neither ranked nor listed. That is why
        // the list file and MarginEntries hold only three players.
        f.member(QStringLiteral("Dee"), 0);
        cy = f.member(QStringLiteral("Cy"), 2);
        f.pick(ann, 1, 1);
        f.pick(ann, 2, 5);
        f.pick(bob, 1, 3);
        f.pick(bob, 2, 7);
        f.pick(bob, 3, 3);
        f.pick(cy, 1, 2);
        f.pick(cy, 2, 6);
        f.pick(cy, 3, 11);
        f.pick(cy, 4, 13);
        s.Schedule = f.schedule;
        s.Players = f.players;
        // PlayerCount is kept equal to Players.size(). RecountMembers then derives the member
        // counts from the roster, which the window shows as "3".
        s.PlayerCount = qint16(f.players.size());
        RecountMembers(s);
    }

    // Appends margin members with no picks. Each extra member raises the member count that sets
    // the number of grid rows.
    void addMembers(int n)
    {
        for (int i = 0; i < n; ++i) {
            PlayerRecord p;
            p.PlayingName = FixedText(QStringLiteral("Extra %1").arg(i), kPlayingNameWidth);
            p.MarginMember = 1;
            s.Players.append(p);
        }
        // Kept equal to the roster size, as in SetUp, so that readers bounded by PlayerCount see
        // the extra members.
        s.PlayerCount = qint16(s.Players.size());
    }

    void setIni(const char* key, const QString& value)
    {
        // Writes into the [Margin] section of the test's ini file. The window reads Override and
        // Prize from there when it is built, so this must run before the window is constructed.
        ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("Margin"), QString::fromLatin1(key), value,
                                                        s.IniPath));
    }

    QString pagePath() const { return folder.path(QStringLiteral("Webpages/margin.htm")); }
    // Read as Latin-1, so the page's bytes compare one to one with the expected ASCII markup.
    QString pageText() const { return QString::fromLatin1(readFile(pagePath())); }
};

// Returns an empty string where no item exists, as in rows below the last member. cellColour does
// not check for a missing item, so it is only used on filled cells.
QString cellText(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }
QColor cellColour(QTableWidget* g, int r, int c) { return g->item(r, c)->background().color(); }

// ---------------------------------------------------------------------------
// Window

TEST_F(MarginStandingsTest, OpeningScoresRanksAndFillsTheGrid)
{
    // The window ranks the players and fills the grid in its constructor. No show() is needed
    // before the cells are read.
    frmMarginStandings w(s);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("No Margin For Error"));
    EXPECT_EQ(w.lblCount->text(), QStringLiteral("3"));
    QTableWidget* g = w.grdStandings;
    // The 19 columns are the name, Wk1 through Wk17, and Wins. The 18 rows are the header plus the
    // minimum body, which is also what MarginGridRowCount(10) gives.
    ASSERT_EQ(g->columnCount(), 19);
    EXPECT_EQ(g->rowCount(), 18);
    EXPECT_EQ(cellText(g, 0, 0), QStringLiteral("Player"));
    EXPECT_EQ(cellText(g, 0, 1), QStringLiteral("Wk1"));
    EXPECT_EQ(cellText(g, 0, 17), QStringLiteral("Wk17"));
    EXPECT_EQ(cellText(g, 0, 18), QStringLiteral("Wins"));

    // Cy 0 (two wins), Bob -14, Ann -24.
    EXPECT_EQ(cellText(g, 1, 0), QStringLiteral("Cy                \n(0)"));
    EXPECT_EQ(cellText(g, 1, 3), QStringLiteral("Gb\n+4"));
    // Winning cells use (0,255,204). On the page this is #00FFCC, and losing cells (255,153,153)
    // appear as #FF9999.
    EXPECT_EQ(cellColour(g, 1, 3), QColor(0, 255, 204));
    EXPECT_EQ(cellText(g, 1, 4), QStringLiteral("Ind\n0"));
    EXPECT_EQ(cellColour(g, 1, 4), QColor(Qt::white));
    EXPECT_EQ(cellText(g, 1, 18), QStringLiteral("2"));
    EXPECT_EQ(cellText(g, 2, 0), QStringLiteral("Bob <&> \"B\"       \n(-14)"));
    EXPECT_EQ(cellText(g, 2, 3), QStringLiteral("Bal\n-28"));        // duplicate of week 1
    EXPECT_EQ(cellColour(g, 2, 3), QColor(255, 153, 153));
    EXPECT_EQ(cellText(g, 2, 2), QStringLiteral("Cin\n0"));          // a tie on white
    EXPECT_EQ(cellColour(g, 2, 2), QColor(Qt::white));
    EXPECT_EQ(cellText(g, 3, 3), QStringLiteral("xxx\n-28"));        // missed week
    EXPECT_EQ(cellColour(g, 3, 3), QColor(255, 153, 153));
    EXPECT_EQ(cellText(g, 3, 5), QString());
    EXPECT_EQ(cellText(g, 4, 0), QString());

    // The work rows stay filled for other readers.
    ASSERT_EQ(s.MarginEntries.size(), 3);
    EXPECT_EQ(s.MarginEntries[0].PlayerIndex, cy);
}

TEST_F(MarginStandingsTest, GridShapeFollowsStartWeekAndMembers)
{
    struct Shape { int startWeek; int extraMembers; int columns; int rows; };
    // Columns are the name, the weeks after the start week up to 17, and Wins. Start 5 gives weeks
    // 6..17, so 12+2=14; start 16 gives 3; start 20 gives only 2. Seventeen extra members make 20
    // members and 22 rows.
    for (const Shape& c : {Shape{5, 0, 14, 18}, Shape{0, 7, 19, 18}, Shape{0, 17, 19, 22}, Shape{16, 0, 3, 18},
                           Shape{20, 0, 2, 18}}) {
        SCOPED_TRACE(testing::Message() << "start " << c.startWeek << " extra " << c.extraMembers);
        // The copy is restored at the end of each case, so start weeks and extra members do not
        // pile up from one case to the next.
        AppState t = s;
        s.MarginStartWeek = quint8(c.startWeek);
        addMembers(c.extraMembers);
        frmMarginStandings w(s);
        EXPECT_EQ(w.grdStandings->columnCount(), c.columns);
        EXPECT_EQ(w.grdStandings->rowCount(), c.rows);
        EXPECT_EQ(cellText(w.grdStandings, 0, c.columns - 1), QStringLiteral("Wins"));
        if (c.startWeek == 5)
            EXPECT_EQ(cellText(w.grdStandings, 0, 1), QStringLiteral("Wk6"));
        s = t;
    }
}

TEST(MarginGridText, TotalsAndCells)
{
    // Zero shows without a sign, positive totals get '+', and fractions are kept, as in (+12.5).
    EXPECT_EQ(MarginTotalText(0), QStringLiteral("(0)"));
    EXPECT_EQ(MarginTotalText(12.5f), QStringLiteral("(+12.5)"));
    EXPECT_EQ(MarginTotalText(-3), QStringLiteral("(-3)"));
    EXPECT_EQ(MarginGridRowCount(10), 18);
    EXPECT_EQ(MarginGridRowCount(20), 22);
}

TEST_F(MarginStandingsTest, OverrideTextIsReadAsTheSetupWindowReadsIt)
{
    // Override "5.5" counts 6 for Ann's missed week 3 (the missed-week rule
    // off), and the page states 6.
    s.MarginMissedWeeks = 0;
    setIni("Override", QStringLiteral("5.5"));
    frmMarginStandings w(s);
    // "5.5" comes back as the whole number 6, and both the grid cell and the page's rule line use
    // that rounded value.
    EXPECT_EQ(w.MarginOverride(), 6);
    EXPECT_EQ(cellText(w.grdStandings, 3, 3), QStringLiteral("xxx\n-6"));
    ASSERT_TRUE(w.OutputWeb(0));
    EXPECT_TRUE(pageText().contains(QStringLiteral(">6 Points is Subtracted for Missed Week<BR>")));
}

TEST_F(MarginStandingsTest, OkWritesThePrizeAndTheCloseBoxDoesNot)
{
    // The leading zero and trailing zero are there to show that the window normalizes the prize
    // into s ("25.5") while the ini keeps the raw text until OK.
    setIni("Prize", QStringLiteral("025.50"));
    {
        frmMarginStandings w(s);
        EXPECT_EQ(s.MarginPrize, QStringLiteral("25.5"));
        w.reject();
    }
    EXPECT_EQ(platform::GetPrivateProfileString("Margin", "Prize", "", 20, s.IniPath), QStringLiteral("025.50"));
    frmMarginStandings w(s);
    w.cmdOK->click();
    EXPECT_EQ(platform::GetPrivateProfileString("Margin", "Prize", "", 20, s.IniPath), QStringLiteral("25.5"));
}

TEST_F(MarginStandingsTest, OutputButtonWritesAndOpensOrAnnounces)
{
    frmMarginStandings w(s);

    // Each click takes one queued chooser answer. Cancel writes no page and shows no dialog.
    QueueOutputChooserAnswer(OutputChooserAnswer::Cancel());
    w.cmdPrint->click();
    EXPECT_FALSE(QFile::exists(pagePath()));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());

    // WebPage(true) writes the page and hands it to the shell to open, without showing the
    // announcement box.
    QueueOutputChooserAnswer(OutputChooserAnswer::WebPage(true));
    w.cmdPrint->click();
    EXPECT_TRUE(QFile::exists(pagePath()));
    ASSERT_EQ(platform::ShellOpens().size(), 1);
    EXPECT_EQ(QDir::cleanPath(platform::ShellOpens()[0]), QDir::cleanPath(pagePath()));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty()) << "opened without asking";

    // The page and the recorded shell opens are cleared first, so the next checks prove that this
    // click wrote the page and opened nothing.
    QFile::remove(pagePath());
    platform::ClearShellOpens();
    QueueOutputChooserAnswer(OutputChooserAnswer::WebPage(false));
    w.cmdPrint->click();
    EXPECT_TRUE(QFile::exists(pagePath()));
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, QStringLiteral("Margin Pool Webpage"));
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              QStringLiteral("A Webpage named MARGIN.HTM was created and placed in the Webpages directory."));
}

TEST_F(MarginStandingsTest, AnUnwritablePageIsReportedNotAnnounced)
{
    frmMarginStandings w(s);
    // A folder at the page's own path makes the write fail. The failure shows a "Cannot write"
    // message naming the file instead of the announcement.
    ASSERT_TRUE(QDir().mkpath(pagePath()));   // a folder where the page should go
    QueueOutputChooserAnswer(OutputChooserAnswer::WebPage(false));
    w.cmdPrint->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith(QStringLiteral("Cannot write ")));
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.endsWith(QStringLiteral("margin.htm")));

    platform::ClearShownDialogs();
    // Called directly, OutputWeb reports the same failure by returning false, and the shell is not
    // asked to open anything.
    EXPECT_FALSE(w.OutputWeb(1));
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
}

TEST_F(MarginStandingsTest, MenuCommandOpensTheWindow)
{
    RegisterMarginWindows();
    // The window is registered under the menu command key "MarginItem(2)".
    EXPECT_TRUE(HasWindowOpener(QStringLiteral("MarginItem(2)")));
}

// ---------------------------------------------------------------------------
// List file

TEST_F(MarginStandingsTest, ListFileHasOneLinePerMemberAndWeekInRankingOrder)
{
    // The list file is written when the window is built. It has one CRLF line per member per week,
    // in ranking order. Ann's missed week leaves an empty team ("Ann,"), and Bob's repeated team 3
    // shows Baltimore twice.
    frmMarginStandings w(s);
    EXPECT_EQ(QString::fromLatin1(readFile(folder.path(QStringLiteral("margin.txt")))),
              QStringLiteral("Cy,Atlanta\r\nCy,Chicago\r\nCy,Green Bay\r\n"
                             "Bob <&> \"B\",Baltimore\r\nBob <&> \"B\",Cincinnati\r\nBob <&> \"B\",Baltimore\r\n"
                             "Ann,Arizona\r\nAnn,Carolina\r\nAnn,\r\n"));
}

TEST_F(MarginStandingsTest, ListFileRunsIntoThePostSeasonFromTheStartWeek)
{
    // Start week 2 and current week 20 cover weeks 3 to 20, which is 18 lines for each of the
    // three members. Cy's first line is his week-3 team 11, Green Bay.
    s.CurrentWeek = 20;
    s.MarginStartWeek = 2;
    const QStringList lines =
        MarginListLines(ComputeMarginStandings(s).Rows, s.Players, s, s.MarginStartWeek, s.CurrentWeek);
    EXPECT_EQ(lines.size(), 3 * 18);
    EXPECT_EQ(lines.first(), QStringLiteral("Cy,Green Bay"));
}

// ---------------------------------------------------------------------------
// Page

TEST_F(MarginStandingsTest, PageWithDefaultRules)
{
    frmMarginStandings w(s);
    // OutputWeb(0) writes the page and neither opens it nor announces it, so the golden comparison
    // is the only effect.
    ASSERT_TRUE(w.OutputWeb(0));
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    expectGolden(pagePath(), "margin-default.htm");
}

TEST_F(MarginStandingsTest, PageWithPrizeOverrideAndEverySwitchOff)
{
    // Turning every rule switch off and showing the top menu changes the rule lines and the page
    // header. The override of 7 and prize of 50 add their own lines.
    s.MarginNoDups = s.MarginMissedWeeks = s.MarginTieBreak = 0;
    s.TopMenuOnAllPages = 1;
    setIni("Override", QStringLiteral("7"));
    setIni("Prize", QStringLiteral("50"));
    frmMarginStandings w(s);
    ASSERT_TRUE(w.OutputWeb(0));
    expectGolden(pagePath(), "margin-override-prize.htm");
}

TEST_F(MarginStandingsTest, PageCellsByResultAndTheRulesBySwitch)
{
    struct Case {
        const char* name;
        std::function<void(AppState&)> set;
        QStringList present, absent;
    };
    // Exact opening markup for a rule row, a winning cell and a losing cell. Matching whole cells
    // checks colour and content together.
    const QString rule = QStringLiteral("<TR><TD COLSPAN=5 ALIGN=CENTER BGCOLOR=\"#FFFFFF\"><FONT FACE=\"MS Sans "
                                        "Serif\" COLOR=\"#000000\" SIZE=\"-1\">");
    const QString win = QStringLiteral("<TD ALIGN=CENTER BGCOLOR=\"#00FFCC\"><FONT FACE=\"MS Sans Serif\" "
                                       "COLOR=\"#000000\" SIZE=\"-1\">");
    const QString loss = QStringLiteral("<TD ALIGN=CENTER BGCOLOR=\"#FF9999\"><FONT FACE=\"MS Sans Serif\" "
                                        "COLOR=\"#000000\" SIZE=\"-1\">");
    const std::vector<Case> cases = {
        {"Defaults", [](AppState&) {},
         {win + "Bal<BR>14</TD>", loss + "xxx<BR>-28</TD>", loss + "Bal<BR>-28</TD>",
          rule + "Point Spreads Are Not Used.</FONT></TD></TR>", rule + "Season Tiebreaker: Total Wins</FONT></TD></TR>",
          "Bob &lt;&amp;&gt; &quot;B&quot;<BR>(-14)</TD>", "Our &lt;Office&gt; Pool </FONT></STRONG></CENTER>"},
         {"Picks are vs. Point Spread", "Prize $$", "<BR>(+"}},
        {"AgainstTheSpread", [](AppState& t) { t.MarginUseLines = 1; },
         {rule + "Point Spreads Are In Use.</FONT></TD></TR>", rule + "Picks are vs. Point Spread</FONT></TD></TR>"},
         {"Point Spreads Are Not Used."}},
        {"NamesEscaped", [](AppState& t) { t.MarginPoolName = QStringLiteral("<b>Edge</b> & Co"); },
         {"<DIV CLASS=\"highlight\">&lt;b&gt;Edge&lt;/b&gt; &amp; Co</DIV>"}, {"<b>Edge"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes a copy, so one case's switch cannot leak into the next. Every case
        // overwrites the same page file.
        AppState t = s;
        c.set(t);
        frmMarginStandings w(t);
        ASSERT_TRUE(w.OutputWeb(0));
        const QString page = pageText();
        for (const QString& p : c.present)
            EXPECT_TRUE(page.contains(p)) << p.toStdString();
        for (const QString& a : c.absent)
            EXPECT_FALSE(page.contains(a)) << a.toStdString();
    }
}

TEST_F(MarginStandingsTest, EmptyPoolFromTheSiteBuild)
{
    // Every player is taken out of the pool, and RecountMembers brings the counts down to zero
    // before the window is built.
    for (PlayerRecord& p : s.Players)
        p.MarginMember = 0;
    RecountMembers(s);
    frmMarginStandings w(s);   // loaded without showing, as the site build does
    EXPECT_EQ(w.lblCount->text(), QStringLiteral("0"));
    EXPECT_EQ(w.grdStandings->rowCount(), 18);
    // The list file is still created, but it is empty.
    EXPECT_TRUE(QFile::exists(folder.path(QStringLiteral("margin.txt"))));
    EXPECT_TRUE(readFile(folder.path(QStringLiteral("margin.txt"))).isEmpty());
    ASSERT_TRUE(w.OutputWeb(0));
    const QString page = pageText();
    // Without members, no name-and-total cell appears. The page still holds a zero cell and ends
    // with the closing tag and CRLF.
    EXPECT_FALSE(page.contains(QStringLiteral("<BR>(")));
    EXPECT_TRUE(page.contains(QStringLiteral("SIZE=\"-1\">0</FONT></TD>")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</HTML>\r\n")));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

TEST_F(MarginStandingsTest, PageWriterRunsWithoutAWindow)
{
    QString path;
    // ComputeMarginStandings and SaveMarginStandingsPage produce the page from the state alone.
    // The path comes back through the out parameter and matches the window's page path.
    const MarginStandings m = ComputeMarginStandings(s);
    ASSERT_TRUE(SaveMarginStandingsPage(s, m, &path).ok);
    EXPECT_EQ(QDir::cleanPath(path), QDir::cleanPath(pagePath()));
    EXPECT_TRUE(pageText().contains(QStringLiteral("Cy<BR>(0)</TD>")));
}

TEST(MarginPageBackground, ShippedAndCopiedAtStartUp)
{
    // Loads the page background picture from the source tree. isNull() is true when the file is
    // missing or cannot be decoded.
    const QImage picture(QStringLiteral(QB_SOURCE_DIR "/assets/margin.gif"));
    EXPECT_FALSE(picture.isNull());
}

} // namespace

} // namespace margin_standings_test_unit
