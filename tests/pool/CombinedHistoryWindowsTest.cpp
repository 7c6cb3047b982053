// The combined standings and pool history windows on the three-week pool:
// what they list, their selectors, outputs and settings.
#include "core/OutputDialogs.h"
#include "core/QStringPrinter.h"
#include "core/ReportOutput.h"
#include "core/WindowRegistry.h"
#include "platform/PrivateProfile.h"
#include "platform/UserSettings.h"
#include "pool/ThreeWeekPool.h"
#include "pool/frmPCombined.h"
#include "pool/frmPicks.h"
#include "pool/frmPoolHistory.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

// Tests open frmPCombined and frmPoolHistory on an AppState loaded with the three-week pool in a
// temporary program folder. They check what the windows show against ComputeWeeklyStandings and
// ComputeSeasonStandings, run with the same scoring options, rather than against fixed numbers.
// Each dialog a click raises is answered ahead of time from a queue (QueueSendOutputAnswer,
// QueueOutputChooserAnswer, QueueMsgBoxAnswer). The results are then read back from the written
// files, the clipboard, a print recording, ShownDialogs and ShellOpens. The settings tests write
// the folder's ini before a window opens and read it after OK, and the last test checks the menu
// command names that RegisterCombinedWindows adds.
void RegisterCombinedWindows();

namespace combined_history_windows_test_unit {

using namespace three_week_pool;

namespace {

// Each test gets its own fixture: a new temporary folder, a new AppState, and a pool built by
// Make() when the fixture is constructed, so it already exists when SetUp loads it into s.
class CombinedHistoryWindows : public ::testing::Test {
protected:
    TestProgramFolder folder;
    AppState s;
    PoolFixture pool = Make();

    void SetUp() override
    {
        // A queued answer left unused by an earlier test would otherwise answer this test's first
        // output dialog.
        ClearQueuedOutputAnswers();
        folder.prepare(s);
        // The text-file and web-page outputs write into these two folders, and the output tests
        // read Combined3.txt, combined.htm and history.htm back from them.
        QDir(folder.dir.path()).mkdir(QStringLiteral("TxtFiles"));
        QDir(folder.dir.path()).mkdir(QStringLiteral("Webpages"));
        LoadInto(s, pool);
        UseSettings(s);
        s.PoolTitle = QStringLiteral("Office Pool");
    }
    void TearDown() override
    {
        ClearQueuedOutputAnswers();
        // Puts back the default printout maker, so the recording printer set up in CombinedOutputs
        // does not carry into the next test.
        platform::SetPrinterPrintoutMaker({});
    }

    // Built from the sort orders in s, so each expected position is recomputed under whatever
    // sorts the settings give rather than written down by hand.
    ScoringOptions standingsOptions() const
    {
        return MakeScoringOptions(s, s.WeeklySortOrder, s.SeasonSortOrder, QStringLiteral("0"));
    }

    // Returns the list's lines top to bottom, exactly as shown, position column and padding
    // included.
    static QStringList listed(const QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out.append(list->item(i)->text());
        return out;
    }
    // A missing file gives an empty string, so a check that the page contains some text fails
    // cleanly instead of aborting the test.
    static QString read(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromLatin1(f.readAll());
    }
    // Reads the most recent recorded message; it is empty when no dialog has been shown, so a test
    // can compare it without checking the count first.
    QString lastPrompt() const
    {
        const auto& shown = platform::ShownDialogs();
        return shown.isEmpty() ? QString() : shown.last().prompt;
    }
    QString lastTitle() const
    {
        const auto& shown = platform::ShownDialogs();
        return shown.isEmpty() ? QString() : shown.last().title;
    }
};

// ---------------------------------------------------------------------------
// Combined standings

TEST_F(CombinedHistoryWindows, CombinedOpensOnTheOneWeekViewOfTheCurrentWeek)
{
    // The week selectors hold 21 entries each; with CurrentWeek at week 3 the end selector reads
    // "3".
    frmPCombined w(s);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tipwright Combined Standings"));
    EXPECT_EQ(w.cboStart->count(), 21);
    EXPECT_EQ(w.cboEnd->count(), 21);
    EXPECT_EQ(w.cboStart->currentText(), QStringLiteral("1"));
    EXPECT_EQ(w.cboEnd->currentText(), QStringLiteral("3"));
    EXPECT_TRUE(w.OpOneWeek->isChecked());
    EXPECT_EQ(w.cboWSort->currentText(), QStringLiteral("Wins"));
    EXPECT_EQ(w.cboSSort->currentText(), QStringLiteral("Wins"));
    EXPECT_EQ(s.WeeklySortInUse, QStringLiteral("Wins"));
    EXPECT_EQ(w.frStandings->title(), CombinedHeading(CombinedView::OneWeek, standingsOptions()));
    EXPECT_EQ(w.lblPoolNum->text(), QStringLiteral("5"));
    EXPECT_EQ(w.lblActive->text(), QStringLiteral("Played Week 3"));
    EXPECT_EQ(w.lblActiveNum->text(), QStringLiteral("5"));
    EXPECT_EQ(w.lblLeft->text(), QStringLiteral(" Week 3 "));
    EXPECT_EQ(w.lblRight->text(), QStringLiteral(" Weeks 1 - 3 "));

    // The list is the week's standings: Dee (season only) is left out, the
    // positions are the weekly standings'.
    const WeeklyStandings weekly = ComputeWeeklyStandings(s.Schedule, s.Players, s.PlayerCount, standingsOptions(), 2);
    // ComputeWeeklyStandings takes the week zero-based, so the 2 above is week 3. The one-week
    // list holds four of the five members.
    const QStringList lines = listed(w.lstPlayer);
    ASSERT_EQ(lines.size(), 4);
    int listedRow = 0;
    for (const WeeklyStandingRow& row : weekly.Rows) {
        // The member with PoolKind 2 plays only the season pool, so the one-week list skips that
        // member and the listed rows fall out of step with weekly.Rows.
        if (row.PoolKind == 2)
            continue;
        // Each line puts the position right-aligned in its first three characters and the padded
        // 18-character playing name from column 4. The item's UserRole holds the member index, not
        // the player index.
        EXPECT_EQ(lines[listedRow].left(3).trimmed(), QString::number(row.Position));
        EXPECT_EQ(lines[listedRow].mid(4, 18), s.Players[row.PlayerIndex].PlayingName);
        EXPECT_EQ(w.lstPlayer->item(listedRow)->data(Qt::UserRole).toInt(), row.MemberIndex);
        ++listedRow;
    }

    ASSERT_FALSE(w.ckShowAll->isChecked());
    // Show all brings the season-only member back, marked by an "S" where the position would be.
    w.ckShowAll->click();
    const QStringList all = listed(w.lstPlayer);
    ASSERT_EQ(all.size(), 5);
    EXPECT_TRUE(all.filter(QStringLiteral("Dee")).first().startsWith(QStringLiteral("  S Dee")));
}

TEST_F(CombinedHistoryWindows, CombinedSeasonViewAndRangeWeeks)
{
    frmPCombined w(s);
    w.OpSeason->click();
    EXPECT_EQ(w.View(), CombinedView::SeasonTotals);
    EXPECT_EQ(w.frStandings->title(), CombinedHeading(CombinedView::SeasonTotals, standingsOptions()));
    EXPECT_EQ(w.lblActive->text(), QStringLiteral("Played Weeks 1-3"));
    EXPECT_EQ(w.lblLeft->text(), QStringLiteral(" Weeks 1 - 3 "));
    EXPECT_EQ(w.lblRight->text(), QStringLiteral(" Week 3 "));
    // Start week 0 and end week 2 are weeks 1 to 3. In the season view the weekly-only member
    // (PoolKind 1) is the one left out.
    const SeasonStandings season = ComputeSeasonStandings(s.Schedule, s.Players, s.PlayerCount, standingsOptions(), 0, 2);
    QStringList lines = listed(w.lstPlayer);
    ASSERT_EQ(lines.size(), 4);   // Cid is weekly only
    int listedRow = 0;
    for (const SeasonStandingRow& row : season.Rows) {
        if (row.PoolKind == 1)
            continue;
        EXPECT_EQ(lines[listedRow].left(3).trimmed(), QString::number(row.Position));
        EXPECT_EQ(lines[listedRow].mid(4, 18), s.Players[row.PlayerIndex].PlayingName);
        ++listedRow;
    }

    // Weeks 2 to 3: Dee played both, Eve one of them.
    w.cboStart->setCurrentIndex(1);
    EXPECT_EQ(w.StartWeek(), 2);
    EXPECT_EQ(w.lblLeft->text(), QStringLiteral(" Weeks 2 - 3 "));
    EXPECT_EQ(w.lblActive->text(), QStringLiteral("Played Weeks 2-3"));
    const SeasonStandings stretch =
        ComputeSeasonStandings(s.Schedule, s.Players, s.PlayerCount, standingsOptions(), 1, 2);
    lines = listed(w.lstPlayer);
    EXPECT_EQ(lines.first().mid(4, 18), s.Players[stretch.Rows.first().PlayerIndex].PlayingName);

    // The end week is CurrentWeek for the whole program.
    w.cboEnd->setCurrentIndex(1);
    EXPECT_EQ(s.CurrentWeek, 2);
    EXPECT_EQ(w.lblRight->text(), QStringLiteral(" Week 2 "));
    EXPECT_EQ(w.lblActive->text(), QStringLiteral("Played Weeks 2-2"));
    // A start after the end: nobody picked in the range.
    w.cboStart->setCurrentIndex(2);
    EXPECT_TRUE(listed(w.lstPlayer).isEmpty());
    EXPECT_EQ(w.lblActiveNum->text(), QStringLiteral("0"));
}

TEST_F(CombinedHistoryWindows, CombinedSortsAndNameOrder)
{
    frmPCombined w(s);
    // Choosing a weekly sort writes the sort in use into s, here "Points", and the heading names
    // it.
    w.cboWSort->setCurrentIndex(1);   // "Con. Pts"
    EXPECT_EQ(s.WeeklySortInUse, QStringLiteral("Points"));
    EXPECT_TRUE(w.frStandings->title().contains(QStringLiteral("Pts.")));
    const QStringList byPoints = listed(w.lstPlayer);

    // Name order is a listing order, not a ranking: WeeklySortInUse stays "Points", and the
    // positions shown still come from that ranking.
    w.cboWSort->setCurrentIndex(3);   // "Names"
    EXPECT_TRUE(w.NameOrder());
    EXPECT_EQ(s.WeeklySortInUse, QStringLiteral("Points"));
    const QStringList byName = listed(w.lstPlayer);
    ASSERT_EQ(byName.size(), byPoints.size());
    QStringList names;
    for (const QString& line : byName)
        names.append(line.mid(4, 18).trimmed());
    EXPECT_EQ(names, (QStringList{"Ann", "Bob", "Cid", "Eve"}));
    // The lines keep the positions of the last ranking.
    QStringList sorted = byName;
    std::sort(sorted.begin(), sorted.end());
    QStringList sortedPoints = byPoints;
    std::sort(sortedPoints.begin(), sortedPoints.end());
    EXPECT_EQ(sorted, sortedPoints);

    // A new end week in name order: the records are rebuilt and ranked once
    // for their positions, still listed by name.
    w.cboEnd->setCurrentIndex(0);
    QStringList week1;
    for (const QString& line : listed(w.lstPlayer))
        week1.append(line.left(3).trimmed() + QLatin1Char(' ') + line.mid(4, 18).trimmed());
    EXPECT_EQ(week1, (QStringList{"4 Ann", "2 Bob", "3 Cid", "1 Eve"}));   // Bob went over

    // Picking a real season sort leaves name order and records "WinPct" as the season sort in use.
    w.cboSSort->setCurrentIndex(1);   // "Win Pct"
    EXPECT_FALSE(w.NameOrder());
    EXPECT_EQ(s.SeasonSortInUse, QStringLiteral("WinPct"));

    // The sorts window reports the sorts in use in s, not the saved settings: points weekly, win
    // percentage for the season.
    w.cmdPoolSorts->click();
    frmPoolSorts* sorts = w.PoolSortsWindow();
    ASSERT_NE(sorts, nullptr);
    EXPECT_EQ(sorts->lblWSort->text(), QStringLiteral("Confidence Pts."));
    EXPECT_EQ(sorts->lblWTB1->text(), QStringLiteral("MN Total. Points"));
    EXPECT_EQ(sorts->lblSSort->text(), QStringLiteral("Winning Pct."));
    EXPECT_EQ(sorts->lblSTB1->text(), QStringLiteral("MN Differential"));
    sorts->hide();

    // The sorts in use outlive the window; the next opening starts again
    // from the settings.
    w.cmdOK->click();
    EXPECT_EQ(s.WeeklySortInUse, QStringLiteral("Points"));
    frmPCombined again(s);
    EXPECT_EQ(s.WeeklySortInUse, QStringLiteral("Wins"));
}

TEST_F(CombinedHistoryWindows, CombinedOutputs)
{
    frmPCombined w(s);
    const QStringList lines = w.ViewLines();

    // The answer is queued before the click because the output chooser is modal and takes its
    // answer from the queue.
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    const QString text = read(folder.path(QStringLiteral("TxtFiles/Combined3.txt")));
    // The text file opens with the standings header block and a blank line, then the window's
    // heading, a blank line and the list lines, each ended with CRLF.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Player Standings:   Week 3\r\nStandings Determined By: Total Wins\r\n"
                                               "Primary TB: Mon. Night Total. Points\r\n"
                                               "Secondary TB: Not Used\r\nPoint Spreads: Not Used\r\n\r\n") +
                                w.Heading() + QStringLiteral("\r\n\r\n") + lines.first() + QStringLiteral("\r\n")));
    EXPECT_EQ(lastTitle(), QStringLiteral("Player Standings Text File"));
    EXPECT_EQ(lastPrompt(), QStringLiteral("A text file named Combined3.txt was created."));
    // Choosing the text file for this output does not leave the OutputToTextFile option set in s.
    EXPECT_FALSE(s.OutputToTextFile);

    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::Clipboard));
    w.cmdPrint->click();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(w.Heading() + QStringLiteral("\r\n") + lines.first()));
    EXPECT_EQ(lastTitle(), QStringLiteral("Player Standings"));
    EXPECT_EQ(lastPrompt(), QStringLiteral("Player Standings are now on the Clipboard"));

    auto record = std::make_shared<platform::PrintRecording>();
    platform::SetPrinterPrintoutMaker([record] { return platform::Printout::ForRecording(record); });
    // Two copies are asked for: the heading and the last line each appear twice in the recording,
    // yet only one document is printed.
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(2));
    w.cmdPrint->click();
    EXPECT_EQ(record->Texts().count(w.Heading()), 2);
    EXPECT_EQ(record->Texts().count(lines.last()), 2);
    EXPECT_EQ(record->documents, 1);

    // The Yes answers the "view the page now" question, which is why ShellOpens then holds the
    // page's path.
    platform::QueueMsgBoxAnswer(platform::Yes);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    const QString pagePath = folder.path(QStringLiteral("Webpages/combined.htm"));
    EXPECT_TRUE(read(pagePath).contains(lines.first()));
    EXPECT_EQ(lastTitle(), QStringLiteral("Vededu Zodo Standings Web Page"));
    EXPECT_EQ(lastPrompt(), QStringLiteral("A Combined Standings Web Page Named combined.htm was created.\r\n"
                                           "Don't forget to update your Vededu Zodo Home Page.\r\n\r\n"
                                           "Would You Like To View The Page Now?"));
    ASSERT_FALSE(platform::ShellOpens().isEmpty());
    EXPECT_TRUE(platform::ShellOpens().last().endsWith(QStringLiteral("combined.htm")));
}

TEST_F(CombinedHistoryWindows, CombinedPageForTheSiteBuildHasEscapedNamesAndNoMessage)
{
    // A name with markup characters, and an ini option written before the window opens, are the
    // two things this page must carry.
    s.Players[Ann].PlayingName = FixedText(QStringLiteral("Ann <i>"), kPlayingNameWidth);
    ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("Options"), QStringLiteral("OverUnder"),
                                                    QStringLiteral("playing"), folder.ini()));
    frmPCombined w(s);
    platform::ClearShownDialogs();
    // OutputWeb(0) is the call used without the chooser: it must write the page and show no
    // message at all.
    ASSERT_TRUE(w.OutputWeb(0));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    const QString page = read(folder.path(QStringLiteral("Webpages/combined.htm")));
    // The name's angle brackets are written as entities, so no raw "<i>" appears anywhere in the
    // page.
    EXPECT_TRUE(page.contains(QStringLiteral("Ann &lt;i&gt;")));
    EXPECT_FALSE(page.contains(QStringLiteral("<i>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Over/Under: In Use\r\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("Player Standings:   Week 3")));
}

TEST_F(CombinedHistoryWindows, CombinedDoubleClickOpensThePicksOfThatMember)
{
    frmPCombined w(s);
    ASSERT_GT(w.lstPlayer->count(), 1);
    QListWidgetItem* item = w.lstPlayer->item(1);
    const int member = item->data(Qt::UserRole).toInt();
    int shownMember = -1;
    // lstPlayer_DblClick blocks in the modal picks dialog. A zero timer runs only once that
    // dialog's own event loop is going, so it can read the member, move the week and close the
    // dialog.
    QTimer::singleShot(0, [&] {
        if (auto* picks = qobject_cast<frmPicks*>(QApplication::activeModalWidget())) {
            shownMember = picks->ShownMember();
            // The member's week 2 is shown last.
            if (auto* week = picks->findChild<QComboBox*>(QStringLiteral("cboWeek")))
                week->setCurrentIndex(1);
            picks->reject();
        }
    });
    w.lstPlayer_DblClick(item);
    const QVector<int> regular = RegularPoolMembers(s.Players, s.PlayerCount);
    // The list's UserRole value indexes the regular pool members; RegularPoolMembers turns it into
    // the player index that the picks dialog shows.
    EXPECT_EQ(shownMember, regular[member]);
    EXPECT_EQ(s.SelectedPlayer, 0);
    // Back on week 2, recomputed.
    EXPECT_EQ(w.cboEnd->currentText(), QStringLiteral("2"));
    EXPECT_EQ(w.lblActive->text(), QStringLiteral("Played Week 2"));
    EXPECT_EQ(w.View(), CombinedView::OneWeek);
}

TEST_F(CombinedHistoryWindows, CombinedSeasonDoubleClickOpensTheStatPack)
{
    frmPCombined w(s);
    w.OpSeason->click();
    QListWidgetItem* item = w.lstPlayer->item(0);
    const int member = item->data(Qt::UserRole).toInt();

    // Without a stat pack nothing opens.
    w.lstPlayer_DblClick(item);
    EXPECT_EQ(s.SelectedPlayer, 0);
    EXPECT_FALSE(s.PlayerPreselected);

    int selected = -1;
    bool preselected = false;
    RegisterWindow(QStringLiteral("PoolItem(6)"), [&](QWidget*) {
        selected = s.SelectedPlayer;
        preselected = s.PlayerPreselected;
        s.SelectedPlayer = 0;
        s.PlayerPreselected = false;
        s.CurrentWeek = 1;
    });
    w.lstPlayer_DblClick(item);
    RegisterWindow(QStringLiteral("PoolItem(6)"), WindowOpener());
    EXPECT_EQ(selected, member);
    EXPECT_TRUE(preselected);
    EXPECT_EQ(w.View(), CombinedView::SeasonTotals);
    // After the stat pack returns, the window reads CurrentWeek again and keeps the season view,
    // now covering weeks 1 to 1.
    EXPECT_EQ(w.lblActive->text(), QStringLiteral("Played Weeks 1-1"));
}

TEST_F(CombinedHistoryWindows, CombinedKeepsItsGeometry)
{
    {
        frmPCombined w(s);
        w.cmdOK->click();
    }
    EXPECT_EQ(platform::GetSetting(QStringLiteral("Quillbrook2017"), QStringLiteral("frmPCombined"),
                                   QStringLiteral("frmFirst"), QString()),
              QStringLiteral("No"));
}

// ---------------------------------------------------------------------------
// Pool history

TEST_F(CombinedHistoryWindows, HistoryGridPlacesAndColoursAreThoseOfEachWeek)
{
    frmPoolHistory w(s);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Pool History"));
    QTableWidget* grid = w.grdStandings;
    // Two label columns (Wins, Player) and 17 week columns; the first row is the header.
    ASSERT_EQ(grid->columnCount(), 19);
    ASSERT_EQ(grid->rowCount(), 17);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("Wins"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("Player"));
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("Wk1"));
    EXPECT_EQ(grid->item(0, 18)->text(), QStringLiteral("Wk17"));

    // Index by place: entry 0 stands for no colour; places 1 to 3 get green, yellow and red.
    const QColor colours[4] = {QColor(), QColor(0, 255, 153), QColor(255, 255, 128), QColor(255, 153, 153)};
    int rows = 0;
    // The loop stops at the first row with no name cell, so unused rows at the bottom are not
    // counted.
    for (int r = 1; r < grid->rowCount() && grid->item(r, 1); ++r, ++rows) {
        const QString name = grid->item(r, 1)->text();
        int player = -1;
        for (int p = 0; p < s.PlayerCount; ++p)
            if (s.Players[p].PlayingName == name)
                player = p;
        ASSERT_GE(player, 0) << name.toStdString();
        for (int week = 1; week <= 3; ++week) {
            const WeeklyStandings weekly =
                ComputeWeeklyStandings(s.Schedule, s.Players, s.PlayerCount, standingsOptions(), week - 1);
            const WeeklyStandingRow* row = nullptr;
            for (const WeeklyStandingRow& x : weekly.Rows)
                if (x.PlayerIndex == player)
                    row = &x;
            ASSERT_NE(row, nullptr);
            QTableWidgetItem* cell = grid->item(r, week + 1);
            EXPECT_EQ(cell->text(), QString::number(row->Wins));
            // A first place with zero wins is not coloured, and neither is any place past 3: a
            // member ranked 1st on 0 wins shows no brush.
            int place = row->Position;
            if (place == 1 && row->Wins == 0)
                place = 0;
            if (place > 3)
                place = 0;
            SCOPED_TRACE(name.toStdString() + " week " + std::to_string(week));
            if (place == 0)
                EXPECT_EQ(cell->background().style(), Qt::NoBrush);
            else
                EXPECT_EQ(cell->background().color(), colours[place]);
        }
    }
    EXPECT_EQ(rows, 4);   // Ann, Bob, Cid, Eve: no season-only member, no side pool

    // The season view: totals after each week, places of the season standings.
    w.cboView->setCurrentIndex(1);
    EXPECT_EQ(w.View(), HistoryView::Season);
    const SeasonStandings season = ComputeSeasonStandings(s.Schedule, s.Players, s.PlayerCount, standingsOptions(), 0, 2);
    for (int r = 1; r <= 4; ++r) {
        ASSERT_NE(grid->item(r, 1), nullptr);
        const QString name = grid->item(r, 1)->text();
        for (const SeasonStandingRow& row : season.Rows) {
            if (s.Players[row.PlayerIndex].PlayingName != name)
                continue;
            EXPECT_EQ(grid->item(r, 4)->text(), QString::number(row.TotalWins));
            EXPECT_EQ(grid->item(r, 0)->text(), QString::number(row.TotalWins));
            if (row.Position <= 3)
                EXPECT_EQ(grid->item(r, 4)->background().color(), colours[row.Position]) << name.toStdString();
        }
    }
    // The season view leaves out the weekly-only member Cid and lists the season-only member Dee.
    EXPECT_FALSE(grid->findItems(QStringLiteral("Cid"), Qt::MatchStartsWith).size() > 0);
    EXPECT_EQ(grid->findItems(QStringLiteral("Dee"), Qt::MatchStartsWith).size(), 1);
}

TEST_F(CombinedHistoryWindows, HistoryWeekSelectionAndSettings)
{
    // The settings are written before the window opens so that it shows them checked when it
    // starts.
    ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("PoolHistory"), QStringLiteral("SeasonSort"),
                                                    QStringLiteral("1"), folder.ini()));
    ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("PoolHistory"), QStringLiteral("ExcludeSeason"),
                                                    QStringLiteral("2"), folder.ini()));
    s.PoolHistoryOnWebsite = true;
    // With CurrentWeek at 1 the window starts on week 1.
    s.CurrentWeek = 1;
    frmPoolHistory w(s);
    EXPECT_TRUE(w.ckSeasonSort->isChecked());
    EXPECT_TRUE(w.opDefaultSort[1]->isChecked());
    EXPECT_TRUE(w.ckActivate->isChecked());
    EXPECT_TRUE(w.ckExcludeSeason->isChecked());
    EXPECT_EQ(w.SelectedWeek(), 1);

    // A member without a pick in the week shows 0 on white.
    w.cboWeek->setCurrentIndex(1);
    EXPECT_EQ(s.CurrentWeek, 2);
    const QList<QTableWidgetItem*> eve = w.grdStandings->findItems(QStringLiteral("Eve"), Qt::MatchStartsWith);
    ASSERT_EQ(eve.size(), 1);
    QTableWidgetItem* cell = w.grdStandings->item(eve.first()->row(), 3);
    EXPECT_EQ(cell->text(), QStringLiteral("0"));
    EXPECT_EQ(cell->background().style(), Qt::NoBrush);

    // Twenty weeks widen the grid.
    w.cboWeek->setCurrentIndex(19);
    EXPECT_EQ(w.grdStandings->columnCount(), 22);

    // In the season view the sort box only remembers.
    w.cboView->setCurrentIndex(1);
    w.ckSeasonSort->click();
    EXPECT_FALSE(w.ckSeasonSort->isChecked());

    // These changes, together with the season-view click above, are saved on OK, and each key is
    // written as "0".
    w.opDefaultSort[0]->setChecked(true);
    w.ckActivate->click();
    EXPECT_FALSE(s.PoolHistoryOnWebsite);
    w.ckExcludeSeason->click();
    w.cmdOK->click();
    auto key = [&](const char* name) {
        return platform::GetPrivateProfileString(QStringLiteral("PoolHistory"), QLatin1String(name), QString(), 10,
                                                 folder.ini());
    };
    EXPECT_EQ(key("SeasonSort"), QStringLiteral("0"));
    EXPECT_EQ(key("Activate"), QStringLiteral("0"));
    EXPECT_EQ(key("ExcludeSeason"), QStringLiteral("0"));
}

TEST_F(CombinedHistoryWindows, HistoryOutputChooser)
{
    frmPoolHistory w(s);
    const QString pagePath = folder.path(QStringLiteral("Webpages/history.htm"));

    // Cancelling the chooser writes no page and shows no message.
    QueueOutputChooserAnswer(OutputChooserAnswer::Cancel());
    w.cmdPrint->click();
    EXPECT_FALSE(QFile::exists(pagePath));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());

    // WebPage(false) writes the page and ends with the short "placed in the Webpages directory"
    // message, with no question asked.
    QueueOutputChooserAnswer(OutputChooserAnswer::WebPage(false));
    w.cmdPrint->click();
    EXPECT_TRUE(read(pagePath).contains(QStringLiteral("<H3>Pool History:  Week 3</H3>")));
    EXPECT_EQ(lastPrompt(), QStringLiteral("A Webpage named HISTORY.HTM was created and placed in the Webpages directory."));

    // The list is cleared so that lastTitle and lastPrompt can only come from this second web
    // output.
    platform::ClearShownDialogs();
    platform::QueueMsgBoxAnswer(platform::Yes);
    QueueOutputChooserAnswer(OutputChooserAnswer::WebPage(true));
    w.cmdPrint->click();
    EXPECT_EQ(lastTitle(), QStringLiteral("Pool History Web Page"));
    EXPECT_EQ(lastPrompt(), QStringLiteral("A Pool History Web Page named history.htm was created.\r\n"
                                           "Don't forget to update your Vededu Zodo Home Page.\r\n\r\n"
                                           "Would You Like To View The Page Now?"));
    ASSERT_FALSE(platform::ShellOpens().isEmpty());
    EXPECT_TRUE(platform::ShellOpens().last().endsWith(QStringLiteral("history.htm")));
}

TEST_F(CombinedHistoryWindows, MenuCommandsAreRegistered)
{
    // The two menu commands map to opener names; the test checks only that an opener exists for
    // each after registering.
    RegisterCombinedWindows();
    EXPECT_TRUE(HasWindowOpener(QStringLiteral("PSTANDITEM(2)")));
    EXPECT_TRUE(HasWindowOpener(QStringLiteral("PoolItem(2)")));
}

} // namespace

} // namespace combined_history_windows_test_unit
