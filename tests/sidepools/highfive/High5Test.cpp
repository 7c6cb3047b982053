// The High 5 pool: picks entry, weekly and season scoring, the window's
// settings and roster handling, and the page "high5.htm".
#include "core/Backgrounds.h"
#include "core/OutputDialogs.h"
#include "core/WindowRegistry.h"
#include "platform/PrivateProfile.h"
#include "sidepools/highfive/frmHigh5.h"
#include "support/TestProgramFolder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <cmath>

#include <gtest/gtest.h>

namespace high5_test_unit {

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString golden(const QString& name) { return QStringLiteral(QB_FIXTURES_DIR "/sidepools/highfive/") + name; }

void expectGolden(const QString& written, const QString& name)
{
    const QByteArray actual = readFile(written);
    // An unreadable or empty page fails here; ASSERT returns only from this helper, so a looping
    // caller carries on to its next case.
    ASSERT_FALSE(actual.isEmpty()) << written.toStdString();
    // With QB_UPDATE_GOLDEN set, the written page overwrites the stored reference instead of being
    // compared, so such a run passes whatever the page holds.
    if (qEnvironmentVariableIsSet("QB_UPDATE_GOLDEN")) {
        QFile out(golden(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(actual);
        return;
    }
    // Both sides are compared as std::string so that a mismatch prints the full contents; a
    // missing reference reads as empty and fails here.
    EXPECT_EQ(actual.toStdString(), readFile(golden(name)).toStdString()) << name.toStdString();
}

// Week 1: 1 beats 2 27-20 and covers; 3-4 tie 17-17; 5 beats 6 24-21 but 6
// covers (+7); 7-8 to come; team 11 has a bye. Week 2: 9 beats 10 10-3 and
// covers; 11-12 tie 20-20, a push.
class High5Test : public ::testing::Test {
protected:
    TestProgramFolder folder;
    AppState s;
    // Roster indices returned by member in SetUp; the unflagged "Not Playing" member sits at index
    // 2 and is written as a bare 2 in the tests.
    int ann = 0, bob = 0, cy = 0, dee = 0;

    // Fills game slot `slot` of user week `week` (the schedule is indexed [slot][week - 1]); the
    // away spread is always the negated home spread. For example, game(1, 0, 1, 2, 27, 20, 3)
    // gives Winner 1, Loser 2, WinnerScore 27, LoserScore 20 and AwaySpread -3.
    GameRecord& game(int week, int slot, int home, int away, int homeScore, int awayScore, float homeSpread = 0)
    {
        GameRecord& g = s.Schedule.games[slot][week - 1];
        g.HomeTeam = quint8(home);
        g.AwayTeam = quint8(away);
        g.HomeScore = quint8(homeScore);
        g.AwayScore = quint8(awayScore);
        g.HomeSpread = homeSpread;
        g.AwaySpread = -homeSpread;
        // A tie leaves Winner, Loser and the winner and loser scores as the record already held
        // them; only ComputeSpreadResult below runs for every game.
        if (homeScore != awayScore) {
            g.Winner = quint8(homeScore > awayScore ? home : away);
            g.Loser = quint8(homeScore > awayScore ? away : home);
            g.WinnerScore = quint8(std::max(homeScore, awayScore));
            g.LoserScore = quint8(std::min(homeScore, awayScore));
        }
        ComputeSpreadResult(g);
        return g;
    }

    // Appends a player whose High5Member is `flag` (0 keeps them out of the pool), keeps
    // PlayerCount equal to the list size and returns the new index.
    int member(const QString& name, quint8 flag = 1)
    {
        PlayerRecord p;
        p.PlayingName = FixedText(name, kPlayingNameWidth);
        p.High5Member = flag;
        s.Players.append(p);
        s.PlayerCount = qint16(s.Players.size());
        return int(s.Players.size()) - 1;
    }

    // Stores a team number under game slot `slot` of user week `week`; the tests read 0 as no pick
    // stored.
    void pick(int player, int week, int slot, int team) { s.Players[player].High5Picks[week - 1][slot] = quint8(team); }

    void setIni(const QString& key, const QString& value)
    {
        ASSERT_TRUE(platform::WritePrivateProfileString(kHigh5Section, key, value, s.IniPath));
    }
    QString ini(const QString& key) const
    {
        // An unwritten key reads back as "?", which is how the cancel tests prove that a setting
        // was never saved.
        return platform::GetPrivateProfileString(kHigh5Section, key, QStringLiteral("?"), 255, s.IniPath);
    }

    void SetUp() override
    {
        // Clears output answers left queued by an earlier test so that they cannot answer this
        // one's dialogs.
        ClearQueuedOutputAnswers();
        folder.prepare(s);
        // The Webpages folder must exist for the page to land at pagePath.
        QDir(folder.dir.path()).mkdir(QStringLiteral("Webpages"));
        LoadTeamLocations(s.IniPath, s);
        LoadTeamCityAbbreviations(s.IniPath, s);
        // The angle brackets here and in Bob's name let the page tests check HTML escaping.
        s.PoolTitle = QStringLiteral("Our <Office> Pool");
        s.CurrentWeek = 1;
        game(1, 0, 1, 2, 27, 20, 3);
        game(1, 1, 3, 4, 17, 17);         // tie
        game(1, 2, 5, 6, 24, 21, -7);     // 5 wins, 6 covers
        game(1, 3, 7, 8, 0, 0, -2.5f);    // to come
        game(2, 0, 9, 10, 10, 3, -3);     // 9 wins and covers
        game(2, 1, 11, 12, 20, 20, 0);    // tie, push
        ann = member(QStringLiteral("Ann"));
        bob = member(QStringLiteral("Bob <&> \"B\""));
        member(QStringLiteral("Not Playing"), 0);
        cy = member(QStringLiteral("Cy"));
        dee = member(QStringLiteral("Dee"));
        // Ann week 1: 1 (win), 3 (tie), 6 (loss straight up, cover), 7 (to come).
        pick(ann, 1, 0, 1);
        pick(ann, 1, 1, 3);
        pick(ann, 1, 2, 6);
        pick(ann, 1, 3, 7);
        // Bob week 1: 2 (loss), 5 (win, no cover). Week 2: 9 (win), 11 (tie).
        pick(bob, 1, 0, 2);
        pick(bob, 1, 2, 5);
        pick(bob, 2, 0, 9);
        pick(bob, 2, 1, 11);
        // Cy week 2: 9 (win).
        pick(cy, 2, 0, 9);
        // Runs after every member is added and the picks are set, so the counts cover the whole
        // roster.
        RecountMembers(s);
        // Writes win1..win5 as 10, 20, 30, 40, 50, the same numbers values() uses, so the window
        // and the direct computations score alike.
        for (int i = 1; i <= 5; ++i)
            setIni(QStringLiteral("win%1").arg(i), QString::number(i * 10));
    }

    QVector<High5StandingRecord> season(int week, const High5Settings& settings)
    {
        // Rows are rebuilt from the roster on each call, so no earlier computation carries over.
        QVector<High5StandingRecord> rows = BuildHigh5Rows(s.Players);
        ComputeHigh5Season(rows, s.Players, s.Schedule, week, settings, s.TeamCityAbbrs);
        return rows;
    }

    static High5Settings values(bool ats = false, High5Sort sort = High5Sort::None)
    {
        High5Settings h;
        h.WinValues = {10, 20, 30, 40, 50};
        h.AgainstSpread = ats;
        h.Sort = sort;
        return h;
    }

    static const High5StandingRecord& rowOf(const QVector<High5StandingRecord>& rows, int player)
    {
        for (const High5StandingRecord& r : rows)
            if (r.PlayerIndex == player)
                return r;
        // A shared empty record is returned on a miss, so the caller keeps a valid reference while
        // the failure is recorded.
        static High5StandingRecord none;
        ADD_FAILURE() << "no row for " << player;
        return none;
    }

    QString pagePath() const { return folder.path(QStringLiteral("Webpages/high5.htm")); }
    // The page is read as Latin-1, byte for byte.
    QString pageText() const { return QString::fromLatin1(readFile(pagePath())); }
};

// An empty cell has no item, and it reads as an empty string.
QString cell(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }

// ---------------------------------------------------------------------------
// Scoring

TEST_F(High5Test, WeekScoringStraightUpAndAgainstTheSpread)
{
    struct Case {
        const char* name;
        bool ats;
        int player;
        int winners;
        std::array<const char*, 5> results;
    };
    // Ann: 1 wins both ways (covers +3), 3-4 a tie and so no push either,
    // 6 loses straight up but covers, 7 still to play.
    // Bob: 2 loses both ways, 5 wins straight up but does not cover.
    for (const Case& c : {Case{"ann straight", false, ann, 1, {"y", " ", "n", " ", " "}},
                          Case{"ann spread", true, ann, 2, {"y", " ", "y", " ", " "}},
                          Case{"bob straight", false, bob, 1, {"n", "y", " ", " ", " "}},
                          Case{"bob spread", true, bob, 0, {"n", "n", " ", " ", " "}}}) {
        SCOPED_TRACE(c.name);
        const QVector<High5StandingRecord> rows = season(1, values(c.ats));
        const High5StandingRecord& r = rowOf(rows, c.player);
        // WeekWinners[0] is the week-1 count; with win values starting at 10, the expected points
        // are simply winners times 10.
        EXPECT_EQ(r.WeekWinners[0], c.winners);
        EXPECT_EQ(r.WeekPoints, c.winners * 10.0f);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(r.PickResults[i], QString::fromLatin1(c.results[i])) << i;
    }
    // PickTexts holds the picked teams' city abbreviations in slot order; an unused fifth slot
    // holds a single space.
    const QVector<High5StandingRecord> rows = season(1, values());
    EXPECT_EQ(rowOf(rows, ann).PickTexts[0], s.TeamCityAbbrs[1]);
    EXPECT_EQ(rowOf(rows, ann).PickTexts[3], s.TeamCityAbbrs[7]);
    EXPECT_EQ(rowOf(rows, ann).PickTexts[4], QStringLiteral(" "));
}

TEST_F(High5Test, DefaultWinValuesScoreNothing)
{
    High5Settings none;   // all win values 0, as before any are set
    const QVector<High5StandingRecord> rows = season(2, none);
    for (const High5StandingRecord& r : rows)
        EXPECT_EQ(r.SeasonPoints, 0.0f);
    // WeekWinners[1] is week 2: Bob's win over 10 is still counted although every value is zero.
    EXPECT_EQ(rowOf(rows, bob).WeekWinners[1], 1);
}

TEST_F(High5Test, SeasonSortsAndTheirTies)
{
    // After week 2: Ann 10, Bob 10 + 10, Cy 10, Dee 0 (straight up).
    struct Case {
        const char* name;
        High5Sort sort;
        QVector<int> order;
    };
    // The order includes player 2, who is not a member, so the rows cover every player and not
    // only members.
    for (const Case& c : {Case{"none", High5Sort::None, {ann, bob, 2, cy, dee}},
                          Case{"player", High5Sort::Player, {ann, bob, 2, cy, dee}},
                          // Week 1 left Ann and Bob level ahead of the rest;
                          // week 2 puts Bob first, Ann and Cy level keep the
                          // order week 1 gave them.
                          Case{"points", High5Sort::Points, {bob, ann, cy, 2, dee}}}) {
        SCOPED_TRACE(c.name);
        const QVector<High5StandingRecord> rows = season(2, values(false, c.sort));
        QVector<int> order;
        for (const High5StandingRecord& r : rows)
            order << r.PlayerIndex;
        EXPECT_EQ(order, c.order);
    }
    const QVector<High5StandingRecord> rows = season(2, values());
    // Bob took one game in each week, so 10 + 10; Cy took only week 2's game.
    EXPECT_EQ(rowOf(rows, bob).SeasonPoints, 20.0f);
    EXPECT_EQ(rowOf(rows, cy).SeasonPoints, 10.0f);
}

TEST_F(High5Test, PostSeasonYearToDateCountsWeeksOneToSeventeenOnly)
{
    // The week-18 game shows the split: it adds 10 to Dee's SeasonPoints, but High5YearToDate
    // still gives her 0, while Bob's two regular-season wins give 20.
    game(18, 0, 13, 14, 30, 10);
    pick(dee, 18, 0, 13);
    const QVector<High5StandingRecord> rows = season(18, values());
    const High5StandingRecord& r = rowOf(rows, dee);
    EXPECT_EQ(r.SeasonPoints, 10.0f);
    EXPECT_EQ(High5YearToDate(r, values()), 0);
    EXPECT_EQ(High5YearToDate(rowOf(rows, bob), values()), 20);
}

TEST_F(High5Test, StoringPicksFromTheFiveLists)
{
    struct Case {
        const char* name;
        QStringList texts;
        std::array<int, 4> stored;   // week 1 game slots 0..3
    };
    const QString t1 = s.TeamLocations[1].trimmed(), t2 = s.TeamLocations[2].trimmed();
    const QString t5 = s.TeamLocations[5].trimmed(), t11 = s.TeamLocations[11].trimmed();
    // t1 and t2 are the same week-1 game, so the later list overwrites slot 0; t5 lands in slot 2,
    // the game of 5 and 6; team 11 has no week-1 game, so nothing is stored for it.
    for (const Case& c : {Case{"in list order", {t1, t5, "", "", ""}, {1, 0, 5, 0}},
                          Case{"later list wins the game", {t1, t2, "", "", ""}, {2, 0, 0, 0}},
                          Case{"case and blanks", {"  " + t1.toUpper() + " ", "", "", "", ""}, {1, 0, 0, 0}},
                          Case{"bye is not stored", {t11, "", "", "", ""}, {0, 0, 0, 0}},
                          Case{"blank entry", {"", "", "", "", ""}, {0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        // The picks are stored into a copy so that the roster in s stays the baseline for the
        // untouched-weeks check.
        PlayerRecord p = s.Players[ann];
        StoreHigh5Picks(p, s.Schedule, 0, s.TeamLocations, c.texts);
        for (int g = 0; g < 4; ++g)
            EXPECT_EQ(p.High5Picks[0][g], c.stored[g]) << g;
        EXPECT_EQ(p.High5Picks[1], s.Players[ann].High5Picks[1]);   // other weeks untouched
    }
}

// ---------------------------------------------------------------------------
// Window

TEST_F(High5Test, OpeningReadsTheSettingsAndFillsTheGrid)
{
    // "playing" ticks the spreads box and "points" selects the first sort button, as the checks
    // below show.
    setIni("pointspreads", "playing");
    setIni("sortwins", "points");
    setIni("wincolour", QString::number(0x00FF00));
    s.CurrentWeek = 2;
    frmHigh5 w(s);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("High5"));
    EXPECT_TRUE(w.ckpointspreads->isChecked());
    EXPECT_TRUE(w.opsortwins[0]->isChecked());
    // The third win box shows win3, which SetUp wrote as 30.
    EXPECT_EQ(w.txtwinvalues[2]->text(), QStringLiteral("30"));
    EXPECT_EQ(w.cboWeek->currentText(), QStringLiteral("2"));
    ASSERT_EQ(w.lstPlayer->count(), 4);   // members with names only
    EXPECT_EQ(w.lstPlayer->item(1)->text(), QStringLiteral("Bob <&> \"B\""));
    EXPECT_EQ(w.Combo1[0]->itemText(0), QString());
    // The pick lists start with a blank entry, so one is cleared by choosing index 0.
    EXPECT_EQ(w.Combo1[0]->count(), 33);

    QTableWidget* g = w.grdHigh5;
    // There are 24 columns: Player, five pick columns, YTD at 6, then Wk1 to Wk17 at columns 7 to
    // 23.
    EXPECT_EQ(g->columnCount(), 24);
    EXPECT_EQ(g->rowCount(), 6);
    EXPECT_EQ(cell(g, 0, 0), QStringLiteral("Player"));
    EXPECT_EQ(cell(g, 0, 6), QStringLiteral("YTD"));
    EXPECT_EQ(cell(g, 0, 23), QStringLiteral("Wk17"));
    // Against the spread Ann took two in week 1 and leads with 20; Bob 10.
    EXPECT_EQ(cell(g, 1, 0).trimmed(), QStringLiteral("Ann"));
    // Ann has no week-2 picks, and her week-2 cell is left empty rather than showing 0.
    EXPECT_EQ(cell(g, 1, 6), QStringLiteral("20"));
    EXPECT_EQ(cell(g, 1, 7), QStringLiteral("20"));
    EXPECT_EQ(cell(g, 1, 8), QString());
    // Bob's week 2 picks: 9 won (green), 11 pushed (white).
    EXPECT_EQ(cell(g, 2, 1), s.TeamCityAbbrs[9]);
    // Green is checked here because wincolour 0x00FF00 becomes QColor(0, 255, 0).
    EXPECT_EQ(g->item(2, 1)->background().color(), QColor(0, 255, 0));
    EXPECT_EQ(g->item(2, 2)->background().color(), QColor(Qt::white));
}

TEST_F(High5Test, WeekChangesRecomputeFromZero)
{
    s.CurrentWeek = 1;
    frmHigh5 opened1(s);
    // A fresh window opened at week 1 is the reference for what a return to week 1 must reproduce.
    const QVector<High5StandingRecord> atOne = opened1.Rows();

    frmHigh5 w(s);
    for (int week : {2, 1}) {
        w.cboWeek->setCurrentIndex(week - 1);
        w.cboWeek_Click();
    }
    // Changing the week combo also moves s.CurrentWeek; returning to week 1 must give the same
    // rows and points as a fresh open, so scoring restarts rather than accumulating.
    EXPECT_EQ(s.CurrentWeek, 1);
    ASSERT_EQ(w.Rows().size(), atOne.size());
    for (int i = 0; i < atOne.size(); ++i) {
        EXPECT_EQ(w.Rows()[i].PlayerIndex, atOne[i].PlayerIndex);
        EXPECT_EQ(w.Rows()[i].SeasonPoints, atOne[i].SeasonPoints);
    }
}

TEST_F(High5Test, CancelDropsTypedPicksAndOkSavesThem)
{
    const QString t9 = s.TeamLocations[9].trimmed();
    // Cancel runs first, so the Pool.dat check there sees a folder that no save has touched yet.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "ok" : "cancel");
        const PlayerRecord annBefore = s.Players[ann];
        s.CurrentWeek = 2;
        frmHigh5 w(s);
        w.lstPlayer->setCurrentRow(0);   // Ann
        w.Combo1[0]->setCurrentIndex(w.Combo1[0]->findText(t9));
        w.lstPlayer->setCurrentRow(1);   // switching stores Ann's pick
        // Edits go to the window's working copy of the roster; s.Players changes only on OK.
        EXPECT_EQ(w.WorkingPlayers()[ann].High5Picks[1][0], 9);
        w.txtwinvalues[0]->setText(QStringLiteral("7"));
        w.opsortwins[1]->click();
        if (ok) {
            w.Command1->click();
            EXPECT_EQ(s.Players[ann].High5Picks[1][0], 9);
            // Players are reloaded from disk to prove that OK wrote them and did not only update
            // memory.
            AppState reread;
            ASSERT_TRUE(LoadPlayers(reread).ok);
            ASSERT_GT(reread.Players.size(), ann);
            EXPECT_EQ(reread.Players[ann].High5Picks[1][0], 9);
            EXPECT_EQ(ini("win1"), QStringLiteral("7"));
            // The spreads box was never ticked, so OK writes "no".
            EXPECT_EQ(ini("pointspreads"), QStringLiteral("no"));
            EXPECT_EQ(ini("sortwins"), QStringLiteral("player"));
        } else {
            w.Command2->click();
            EXPECT_EQ(s.Players[ann].High5Picks, annBefore.High5Picks);
            EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("Pool.dat"))));
            EXPECT_EQ(ini("win1"), QStringLiteral("10"));
            // Cancel writes nothing: sortwins was never set in this fixture, so it still reads
            // "?".
            EXPECT_EQ(ini("sortwins"), QStringLiteral("?"));
        }
    }
}

TEST_F(High5Test, PickTextsContrastWithTheirCells)
{
    // The default colours are black: a won pick on black reads in white.
    s.CurrentWeek = 2;
    for (const QColor& won : {QColor(Qt::black), QColor(0, 0, 128), QColor(Qt::yellow), QColor(Qt::white)}) {
        // Black is written as "0", the same value as an unset colour; the other colours go through
        // ColorNumber.
        setIni("wincolour", won == QColor(Qt::black) ? QStringLiteral("0") : QString::number(ColorNumber(won)));
        frmHigh5 w(s);
        const QTableWidgetItem* pick = w.grdHigh5->item(2, 1);   // Bob's 9, won
        ASSERT_NE(pick, nullptr);
        ASSERT_EQ(pick->background().color(), won);
        const QColor text = pick->foreground().color();
        // Relative luminance with the Rec. 709 weights; text and background must differ by more
        // than half the scale.
        const auto light = [](const QColor& c) { return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF(); };
        EXPECT_GT(std::abs(light(text) - light(won)), 0.5) << won.name().toStdString();
    }
}

TEST_F(High5Test, PagePickTextsContrastWithTheirCells)
{
    // Default colours: both black, so the coloured cells carry white text.
    s.CurrentWeek = 2;
    frmHigh5 w(s);
    ASSERT_TRUE(w.OutputWeb(0));
    const QString page = pageText();
    const QString white = QStringLiteral("><FONT FACE=\"MS Sans Serif\" COLOR=\"#FFFFFF\" SIZE=\"-1\">");
    EXPECT_TRUE(page.contains(QStringLiteral("BGCOLOR=#000000") + white + QStringLiteral("Team Won</td>")));
    EXPECT_TRUE(page.contains(QStringLiteral("BGCOLOR=#000000") + white + QStringLiteral("Team Lost</td>")));
    // The two legend cells plus at least one won pick cell all carry white on black.
    EXPECT_GE(page.count(QStringLiteral("BGCOLOR=#000000") + white), 3);   // and Bob's and Cy's won picks
    EXPECT_FALSE(page.contains(QStringLiteral("BGCOLOR=#000000><FONT FACE=\"MS Sans Serif\" COLOR=\"#000000\"")));
}

TEST_F(High5Test, ColourIsWrittenAtOnceAndReachesThePage)
{
    frmHigh5 w(s);
    // ChooseColor replaces the colour dialog; the chosen colour is written at once, with no OK
    // needed.
    w.ChooseColor = [](const QColor&, QWidget*) -> std::optional<QColor> { return QColor(0x12, 0x34, 0x56); };
    w.cmdlosscolour->click();
    // QColor(0x12, 0x34, 0x56) is stored as 0x563412, with red in the low byte, yet the page below
    // shows it as #123456.
    EXPECT_EQ(ini("losscolour"), QString::number(0x563412));
    // A nullopt result is a cancelled dialog: the key is left unwritten.
    w.ChooseColor = [](const QColor&, QWidget*) -> std::optional<QColor> { return std::nullopt; };
    w.cmdwincolour->click();   // cancelled: nothing changes
    EXPECT_EQ(ini("wincolour"), QStringLiteral("?"));
    ASSERT_TRUE(w.OutputWeb(0));
    EXPECT_TRUE(pageText().contains(QStringLiteral("BGCOLOR=#123456><FONT")));
}

TEST_F(High5Test, OutputButtonWritesThePageAndSaysSoOrOpensIt)
{
    frmHigh5 w(s);
    // WebPage(false) writes the page and reports it in a message; WebPage(true) opens the file
    // instead and shows no message.
    QueueOutputChooserAnswer(OutputChooserAnswer::WebPage(false));
    w.Command3->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              QStringLiteral("A Webpage named high5.htm was created and placed in the Webpages directory."));
    EXPECT_EQ(platform::ShownDialogs()[0].title, QStringLiteral("High 5 Pool Webpage"));
    EXPECT_TRUE(platform::ShellOpens().isEmpty());

    // The shown-dialog record is cleared so that the second click is judged on its own.
    platform::ClearShownDialogs();
    QueueOutputChooserAnswer(OutputChooserAnswer::WebPage(true));
    w.Command3->click();
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    ASSERT_EQ(platform::ShellOpens().size(), 1);
    EXPECT_EQ(platform::ShellOpens()[0], pagePath());
}

TEST_F(High5Test, PageThatCannotBeWrittenIsReported)
{
    frmHigh5 w(s);
    // A folder at the page's path makes the write fail; the user gets a message without "was
    // created", and nothing is opened.
    ASSERT_TRUE(QDir().mkpath(pagePath()));   // a folder where the page should be
    QueueOutputChooserAnswer(OutputChooserAnswer::WebPage(true));
    w.Command3->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_FALSE(platform::ShownDialogs()[0].prompt.contains(QStringLiteral("was created")));
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
}

// ---------------------------------------------------------------------------
// Page

TEST_F(High5Test, GoldenPages)
{
    struct Case {
        const char* file;
        int week;
        const char* spreads;
        const char* sort;
    };
    // The week-18 game and Dee's pick feed the post-season page.
    game(18, 0, 13, 14, 30, 10);
    pick(dee, 18, 0, 13);
    setIni("wincolour", QString::number(0x00FF00));
    setIni("losscolour", QString::number(0x0000FF));
    // The first case uses "0" for both settings, values the spread and sort checks do not treat as
    // "playing" or a named sort.
    for (const Case& c : {Case{"high5-straight-none.htm", 1, "0", "0"},
                          Case{"high5-spread-points.htm", 2, "playing", "points"},
                          Case{"high5-straight-player.htm", 2, "no", "player"},
                          Case{"high5-postseason.htm", 18, "no", "points"}}) {
        SCOPED_TRACE(c.file);
        setIni("pointspreads", QString::fromLatin1(c.spreads));
        setIni("sortwins", QString::fromLatin1(c.sort));
        s.CurrentWeek = qint16(c.week);
        frmHigh5 w(s);
        ASSERT_TRUE(w.OutputWeb(0));
        expectGolden(pagePath(), QString::fromLatin1(c.file));
        const QString page = pageText();
        // Bob's name must appear with every HTML special escaped and never raw.
        EXPECT_TRUE(page.contains(QStringLiteral("Bob &lt;&amp;&gt; &quot;B&quot;</TD>")));
        EXPECT_FALSE(page.contains(QStringLiteral("Bob <&>")));
        EXPECT_EQ(page.contains(QStringLiteral("Point Spreads In Use")), QString::fromLatin1(c.spreads) == "playing");
    }
}

} // namespace

} // namespace high5_test_unit
