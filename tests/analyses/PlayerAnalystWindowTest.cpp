// The player analyst window as the administrator uses it: the member and
// week lists, every output with its golden file, the pages for the site
// build, the typed file name, and a list with nobody in it.
#include "AnalystFixture.h"
#include "analyses/frmPAnalyze.h"
#include "core/OutputDialogs.h"
#include "core/ReportOutput.h"
#include "core/WindowRegistry.h"
#include "platform/UserSettings.h"
#include "support/GoldenFile.h"
#include "support/PrinterToRecording.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

// Declared at global scope so the registry test at the end can fill the window openers.
void RegisterAnalysesWindows();

namespace player_analyst_window_test_unit {

namespace {

class PlayerAnalystWindow : public ::testing::Test {
protected:
    TestProgramFolder folder;
    AppState s;

    void SetUp() override
    {
        ClearQueuedOutputAnswers();
        folder.prepare(s);
        QDir(folder.path("")).mkdir("Webpages");
        QDir(folder.path("")).mkdir("TxtFiles");
        // s.CurrentWeek is set to 2 by load, and the end-week list starts from that.
        load(3);
        s.PoolTitle = QStringLiteral("Our <Office> Pool");
        s.PoolPageTitleColor = QStringLiteral("#000080");
        s.PoolPageTableInvisible = 1;
    }
    void TearDown() override { ClearQueuedOutputAnswers(); }

    // The fixture's member (picks and all) under `members` names, the first
    // "zed", then "Amy <b>", "bob", ...; and one survivor-only member.
    void load(int members)
    {
        PoolFixture f = analyst_fixture::Make();
        const PlayerRecord picks = f.players[0];
        // There are seven names, which limits load to at most seven members.
        const QStringList names = {"zed", "Amy <b>", "bob", "Cy", "dee", "Eve", "fay"};
        f.players.clear();
        for (int i = 0; i < members; ++i) {
            PlayerRecord p = picks;
            p.PlayingName = FixedText(names[i], kPlayingNameWidth);
            f.players.append(p);
        }
        PlayerRecord sal = picks;
        sal.PlayingName = FixedText(QStringLiteral("Sal"), kPlayingNameWidth);
        sal.SurvivorMember = 2;
        // Sal is inserted at index 1, which shifts the later members up by one.
        f.players.insert(1, sal);
        // load replaces the schedule, players and counts each time it runs, so a test can call it
        // again to change the roster.
        s.Schedule = f.schedule;
        s.Players = f.players;
        s.PlayerCount = qint16(f.players.size());
        RecountMembers(s);
        for (int code = 0; code < kTeamTextCodes; ++code) {
            s.TeamLocations[code] = BuiltInTeamLocation(code);
            s.TeamCityAbbrs[code] = BuiltInTeamCityAbbr(code);
        }
        // Rows 33 and 34 are the over/under rows, given names here.
        s.TeamLocations[33] = QStringLiteral("Over");
        s.TeamLocations[34] = QStringLiteral("Under");
        s.SpreadsInUse = QStringLiteral("No");
        s.TieRule = QStringLiteral("Tie");
        s.WeeklySortOrder = QStringLiteral("Wins");
        s.CurrentWeek = 2;
    }
};

TEST_F(PlayerAnalystWindow, LoadListsTheRegularMembersAlphabeticallyAndShowsTheFirst)
{
    frmPAnalyze w(s);
    // Sal, the survivor-only member, is left out of the list.
    ASSERT_EQ(w.CboPlayer->count(), 3);
    EXPECT_EQ(w.CboPlayer->itemText(0).trimmed(), "Amy <b>");
    EXPECT_EQ(w.CboPlayer->itemText(2).trimmed(), "zed");
    // The item data is the member's index in s.Players. zed is index 0 even though it is listed
    // last.
    EXPECT_EQ(w.CboPlayer->itemData(2).toInt(), 0);
    EXPECT_EQ(w.cboEnd->currentText(), "2");
    EXPECT_EQ(w.lblWonLoss->text(), "Gms     W   L T    Pct.");
    EXPECT_EQ(w.FrTeamOA->title(), " Teams         W  L T   Pct. ");
    // The 2 wins are week 1's slots 0 and 1. The 2 losses are slot 3, where Dallas beat the picked
    // Giants, and week 2, where Denver lost. Unplayed slot 2 does not count, so the line shows 4
    // games at 50.0.
    EXPECT_EQ(w.findChild<QLabel*>("lblOverall")->text(), "  4     2   2 0   50.0");
    EXPECT_EQ(w.cboTeamOA->count(), 34);
    EXPECT_EQ(w.cboTeamOA->currentIndex(), 0);
    EXPECT_EQ(w.cboDivON->itemText(0), "NFC East       0  1 0   0.0");
    EXPECT_TRUE(w.windowTitle().isEmpty());

    // Week 5 to week 3: nothing counts; the end week is the shared week.
    w.cboStart->setCurrentIndex(4);
    // Index 4 is week 5 and index 2 is week 3. A start after the end gives empty tallies, not an
    // error.
    emit w.cboStart->activated(4);
    w.cboEnd->setCurrentIndex(2);
    emit w.cboEnd->activated(2);
    EXPECT_EQ(s.CurrentWeek, 3);
    EXPECT_EQ(w.findChild<QLabel*>("lblOverall")->text(), "  0     0   0 0    0.0");
    EXPECT_EQ(w.View().WeekLine, "Week 5 To Week 3");
}

TEST_F(PlayerAnalystWindow, TextFileAndClipboardMatchTheirGoldenFiles)
{
    PrinterToRecording printer;
    frmPAnalyze w(s);

    // The typed name "week5.final" is written as week5.txt: everything from the dot on is replaced
    // by ".txt".
    platform::QueueInputAnswer(QStringLiteral("week5.final"));
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    ExpectGoldenBytes(ReadWholeFile(folder.path("TxtFiles/week5.txt")), "analyses/panalyst-text.txt");
    EXPECT_EQ(platform::ShownDialogs().last().title, "The Players Analyst");
    EXPECT_EQ(platform::ShownDialogs().last().prompt, "A Handicapping text file named week5.txt\r\n was created.");

    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::Clipboard));
    w.cmdPrint->click();
    ExpectGoldenBytes(QApplication::clipboard()->text().toLatin1(), "analyses/panalyst-clipboard.txt");
    // The prompt uses the selected member's trimmed name, and the first listed member is selected.
    EXPECT_EQ(platform::ShownDialogs().last().prompt, "Amy <b>'s Handicapping Statistics are now on the Clipboard");

    // The printer: one copy whatever the dialog said; rules drawn 3 and 2 wide.
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(4, false));
    w.cmdPrint->click();
    EXPECT_EQ(printer.record->Texts().count("The Pool Players Analyst"), 1);
    QList<int> widths;
    for (const platform::PrintItem& item : printer.record->items)
        if (item.kind == platform::PrintItem::Line)
            widths << item.drawWidth;
    // Only line items are collected, in drawing order, to check the rule widths.
    EXPECT_EQ(widths, (QList<int>{3, 3, 2, 2, 3, 3}));
}

TEST_F(PlayerAnalystWindow, TypedNamesAreCutAndKeptInsideTheTextFolder)
{
    struct Case {
        const char* typed;
        const char* written;   // under TxtFiles; empty: nothing written
    };
    // ".hidden" loses everything from its first dot and leaves just ".txt". A slash becomes an
    // underscore, so nothing is written outside TxtFiles. An empty name writes nothing and shows
    // only the input box.
    for (const Case& c : {Case{".hidden", ".txt"}, Case{"sub/escape", "sub_escape.txt"}, Case{"", ""}}) {
        SCOPED_TRACE(c.typed);
        platform::ClearShownDialogs();
        frmPAnalyze w(s);
        platform::QueueInputAnswer(QString::fromLatin1(c.typed));
        QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
        w.cmdPrint->click();
        EXPECT_FALSE(s.OutputToTextFile);
        if (*c.written)
            EXPECT_TRUE(QFile::exists(folder.path(QStringLiteral("TxtFiles/") + c.written)))
                << QDir(folder.path("TxtFiles")).entryList(QDir::Files | QDir::Hidden).join(',').toStdString();
        else
            EXPECT_EQ(platform::ShownDialogs().size(), 1) << "the input box only";
    }
    EXPECT_FALSE(QFile::exists(folder.path("TxtFiles/sub/escape.txt")));
}

TEST_F(PlayerAnalystWindow, SiteBuildWritesAPageForEachMemberAndTheLinkPage)
{
    // For each roster size there is one panalystN page per member. The build leaves the last
    // member selected, and the link page has a golden file for each size.
    for (int members : {3, 4, 7}) {
        SCOPED_TRACE(members);
        load(members);
        frmPAnalyze w(s);
        ASSERT_TRUE(w.OutputWeb(false));
        EXPECT_TRUE(platform::ShownDialogs().isEmpty());
        EXPECT_TRUE(QFile::exists(folder.path(QStringLiteral("Webpages/panalyst%1.htm").arg(members))));
        EXPECT_EQ(w.CboPlayer->currentIndex(), members - 1) << "the last member stays selected";
        ExpectGoldenBytes(ReadWholeFile(folder.path("Webpages/panalyst.htm")),
                          QStringLiteral("analyses/panalyst-links-%1.htm").arg(members));
    }
    // After the loop, panalyst1.htm comes from the seven-member run.
    ExpectGoldenBytes(ReadWholeFile(folder.path("Webpages/panalyst1.htm")), "analyses/panalyst1.htm");
}

TEST_F(PlayerAnalystWindow, WithPointsNoPercentageIsShownAnywhere)
{
    s.WeeklySortOrder = QStringLiteral("Points");
    frmPAnalyze w(s);
    EXPECT_EQ(w.lblWonLoss->text(), "Gms     W   L T    Pts.");
    // The 10.0 is the points won in week 1: 4 for slot 0 and 6 for slot 1.
    EXPECT_EQ(w.findChild<QLabel*>("lblOverall")->text(), "  4     2   2 0   10.0");
    platform::QueueInputAnswer(QStringLiteral("points"));
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    const QByteArray text = ReadWholeFile(folder.path("TxtFiles/points.txt"));
    EXPECT_FALSE(text.contains("Pct."));
    ExpectGoldenBytes(text, "analyses/panalyst-points.txt");
    ASSERT_TRUE(w.OutputWeb(false));
    EXPECT_FALSE(ReadWholeFile(folder.path("Webpages/panalyst1.htm")).contains("Pct."));
}

TEST_F(PlayerAnalystWindow, WithNobodyToListOnlyTheEmptyLinkPageIsWritten)
{
    load(0);
    s.Players.removeAt(0);   // leave the survivor-only member alone
    s.Players[0].SurvivorMember = 2;
    s.PlayerCount = 1;
    // The counts are recomputed after the member is made survivor-only, so the window finds nobody
    // to list.
    RecountMembers(s);
    PrinterToRecording printer;
    frmPAnalyze w(s);
    EXPECT_EQ(w.CboPlayer->count(), 0);
    w.cboEnd->setCurrentIndex(5);
    emit w.cboEnd->activated(5);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::Clipboard));
    w.cmdPrint->click();
    // With nobody selected, choosing the clipboard shows no message.
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    ASSERT_TRUE(w.OutputWeb(false));
    const QByteArray links = ReadWholeFile(folder.path("Webpages/panalyst.htm"));
    EXPECT_FALSE(links.contains("<LI>"));
    EXPECT_FALSE(QFile::exists(folder.path("Webpages/panalyst1.htm")));
}

TEST_F(PlayerAnalystWindow, WebPageFromThePrintButtonOffersTheLinkPage)
{
    frmPAnalyze w(s);
    // The No answer means the link page is offered but never opened.
    platform::QueueMsgBoxAnswer(platform::No);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Player Analysts Links Page");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "A Player Analyst Link Page named panalyst.htm was created\r\n"
              "There were 3 Analyst pages created named panalyst1, panalyst2 etc.\r\n\r\n"
              "Would You Like To View The Page Now?");

    ASSERT_TRUE(QFile::remove(folder.path("Webpages/panalyst2.htm")));
    // A folder now stands where panalyst2.htm was. The second click reports "Cannot write" as its
    // only dialog, and it asks no view question.
    ASSERT_TRUE(QDir(folder.path("")).mkpath("Webpages/panalyst2.htm"));
    platform::ClearShownDialogs();
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith("Cannot write "))
        << platform::ShownDialogs()[0].prompt.toStdString();
}

TEST_F(PlayerAnalystWindow, MenuCommandIsRegisteredAndTheWindowKeepsItsPlace)
{
    RegisterAnalysesWindows();
    // The registry must now hold an opener under "PoolItem(7)".
    EXPECT_TRUE(HasWindowOpener(QStringLiteral("PoolItem(7)")));
    {
        frmPAnalyze w(s);
        w.resize(900, 640);
        w.cmdOK->click();
    }
    EXPECT_EQ(platform::GetSetting("Quillbrook2017", "frmPAnalyze", "frmFirst", ""), "No");
}

} // namespace

} // namespace player_analyst_window_test_unit
