// The player statpak window driven as a user would: opened from the menu or
// from the standings with their orders, member and week changes, every
// output and its failures, and the hidden load of the site build.
#include "AnalysesWindowTest.h"
#include "PoolRoomFixture.h"
#include "analyses/frmPStatPak.h"
#include "core/OutputDialogs.h"
#include "core/QStringPrinter.h"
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
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

// Declared here so the menu test can register the analyses window openers before it checks that
// the "PoolItem(6)" key resolves to one.
void RegisterAnalysesWindows();

namespace player_stat_pak_window_test_unit {

namespace {

using namespace pool_room_fixture;

// Collects every item's text in list order, so a whole list widget can be compared with a
// QStringList such as Shown().Lines in one expectation.
QStringList listLines(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

void chooseWeek(frmPStatPak& w, int week)
{
    // Weeks are 1-based and combo indexes 0-based, so week 3 is index 2.
    w.cboWeek->setCurrentIndex(week - 1);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand to drive the window as a user would.
    emit w.cboWeek->activated(week - 1);
}

// Four regular members: Ann, Bob (a hostile name), Dee and Eve; Cy and Fay
// play a side pool only.
class PlayerStatPakWindow : public AnalysesWindowTest {
protected:
    void SetUp() override
    {
        AnalysesWindowTest::SetUp();
        PoolFixture f = Make();
        // Set on the fixture before LoadInto, so the loaded state already has Fay outside the
        // regular pool.
        f.players[Fay].MarginMember = 2;
        LoadInto(s, f);
        // Replaced after loading, so the stored name, fixed to kPlayingNameWidth and holding
        // markup characters, reaches the combo, printed pages and web pages as it is.
        s.Players[Bob].PlayingName = FixedText(QStringLiteral("Bob <b>&"), kPlayingNameWidth);
    }
};

TEST_F(PlayerStatPakWindow, OpensFromTheMenuOnTheFirstMember)
{
    RegisterAnalysesWindows();
    // The menu key resolves to an opener only after the registration above.
    ASSERT_TRUE(FindWindowOpener(QStringLiteral("PoolItem(6)")));
    frmPStatPak w(s);
    // Only the four regular members are listed; the side-pool members Cy and Fay are left out.
    ASSERT_EQ(w.Combo1->count(), 4);
    EXPECT_EQ(w.Combo1->itemText(1), s.Players[Bob].PlayingName) << "names as stored, 18 characters";
    // Item data carries the member's index in s.Players, not its position in the combo.
    EXPECT_EQ(w.Combo1->itemData(2).toInt(), int(Dee));
    EXPECT_EQ(w.Combo1->currentIndex(), 0);
    EXPECT_EQ(w.cboWeek->count(), 21);
    EXPECT_EQ(w.cboWeek->currentText(), "3");
    EXPECT_EQ(w.frStandings->title(), "Week  W  L  T   Pct.  T/B   TW   TL   TT    Pct.  TTB  WRank  SRank");
    EXPECT_EQ(listLines(w.lstPlayer), w.Shown().Lines);
    // One line per week up to the week shown: three lines at week 3, and at week 18 nineteen, with
    // the post-season divider at index 17.
    EXPECT_EQ(w.lstPlayer->count(), 3);
    EXPECT_EQ(w.lblRankW->text(), " Wins ");
    EXPECT_EQ(w.lblRankS->text(), " Wins ");
    EXPECT_TRUE(w.lblConf->isHidden());
    EXPECT_EQ(w.lblWins->text(), w.Shown().Wins);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());

    // Another member, then week 18 and back.
    w.Combo1->setCurrentIndex(2);
    emit w.Combo1->activated(2);
    EXPECT_EQ(w.Shown().Name.trimmed(), "Dee");
    chooseWeek(w, 18);
    // Choosing a week writes it back to the shared state, not only to the window.
    EXPECT_EQ(s.CurrentWeek, 18);
    EXPECT_EQ(w.lstPlayer->count(), 19);
    EXPECT_EQ(w.lstPlayer->item(17)->text(), PostSeasonDivider());
    chooseWeek(w, 3);
    EXPECT_EQ(w.lstPlayer->count(), 3);

    w.cmdOK->click();
    // Closing with OK stores "No" under the frmStats/frmFirst user setting.
    EXPECT_EQ(platform::GetSetting("Quillbrook2017", "frmStats", "frmFirst", ""), "No");
}

// Ann, Bob and Dee have two wins and a tie after week 2. By wins the Monday
// averages put Ann third; by points (11, 8, 9) she is first.
TEST_F(PlayerStatPakWindow, OpenedFromTheStandingsRanksByTheirOrdersUntilClosed)
{
    s.CurrentWeek = 2;
    {
        // Scoped, so this window is gone before the preselected one opens; with the configured
        // wins order Ann's week-2 line ends in season rank 3.
        frmPStatPak byConfiguredOrder(s);
        EXPECT_TRUE(byConfiguredOrder.Shown().Lines[1].endsWith("      3"));
    }
    // These fields are what the standings hand over: a preselected member and the orders in use,
    // which replace the configured ones while the window is open.
    s.PlayerPreselected = true;
    s.SelectedPlayer = 2;
    s.WeeklySortInUse = QStringLiteral("Wins");
    s.SeasonSortInUse = QStringLiteral("Points");
    frmPStatPak w(s);
    EXPECT_EQ(w.Combo1->currentIndex(), 2);
    // The season order by points relabels the season rank, and the header switches to TPts.
    EXPECT_EQ(w.lblRankS->text(), " Con. Pts ");
    EXPECT_EQ(w.frStandings->title(), "Week  W  L  T   Pct.  T/B   TW   TL   TT   TPts.  TTB  WRank  SRank");
    w.Combo1->setCurrentIndex(0);
    emit w.Combo1->activated(0);
    // By points (11 against 8 and 9) Ann is first in the season.
    EXPECT_TRUE(w.Shown().Lines[1].endsWith("      1")) << w.Shown().Lines[1].toStdString();
    EXPECT_EQ(s.SeasonSortOrder, "Points");

    w.cmdOK->click();
    // Closing restores the configured orders and clears the preselection, setting SelectedPlayer
    // back to 0.
    EXPECT_EQ(s.SeasonSortOrder, "Wins");
    EXPECT_EQ(s.WeeklySortOrder, "Wins");
    EXPECT_FALSE(s.PlayerPreselected);
    EXPECT_EQ(s.SelectedPlayer, 0);
}

TEST_F(PlayerStatPakWindow, PrintToEachOutputInTurn)
{
    // Printed documents are recorded here, so pages and their text can be counted.
    PrinterToRecording printer;
    frmPStatPak w(s);

    // A name with a point is cut at the point.
    platform::QueueInputAnswer(QStringLiteral("week5.final"));
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    ExpectGoldenBytes(ReadWholeFile(folder.path("TxtFiles/week5.txt")), "analyses/statpak-week5.txt");
    ASSERT_EQ(platform::ShownDialogs().size(), 2);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Custom StatPack File");
    EXPECT_EQ(platform::ShownDialogs()[1].title, "Ann");
    EXPECT_EQ(platform::ShownDialogs()[1].prompt,
              "A StatPak text file named week5.txt\r\n was created for Ann               ");
    EXPECT_FALSE(s.OutputToTextFile);

    // Cancel (an empty answer): nothing written, nothing said.
    platform::ClearShownDialogs();
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    EXPECT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_FALSE(QFile::exists(folder.path("TxtFiles/Statpak.txt")));
    EXPECT_FALSE(s.OutputToTextFile);

    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::Clipboard));
    w.cmdPrint->click();
    const QString clip = QApplication::clipboard()->text();
    EXPECT_EQ(clip, StatPakClipboardText(w.Shown()));
    EXPECT_TRUE(clip.startsWith("                    Season Statistics for Ann\r\n"));
    // The clipboard text starts with a title line and carries no trailing line break.
    EXPECT_FALSE(clip.endsWith("\r\n"));
    EXPECT_EQ(platform::ShownDialogs().last().prompt, "Ann's Season Stats are on the Clipboard");

    // One per player: a page for each of the four members.
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(1, true));
    w.cmdPrint->click();
    EXPECT_EQ(printer.record->documents, 1);
    EXPECT_EQ(printer.record->PageCount(), 4);
    for (const char* name : {"Ann", "Bob <b>&", "Dee", "Eve"})
        EXPECT_EQ(printer.record->Texts().count(QString::fromLatin1(name) + "'s Season Statistics"), 1) << name;

    // Yes answers the question about viewing the link page now, so the page is opened through the
    // shell exactly once.
    platform::QueueMsgBoxAnswer(platform::Yes);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    EXPECT_EQ(platform::ShownDialogs().last().title, "Player Statpack Links Page");
    EXPECT_EQ(platform::ShownDialogs().last().prompt,
              "A Player Statpack Link Page named statpack.htm was created\r\n"
              "There were 4 Statpack pages created named statpack1, statpack2 etc.\r\n\r\n"
              "Would You Like To View The Page Now?");
    ASSERT_EQ(platform::ShellOpens().size(), 1);
    EXPECT_EQ(QDir::cleanPath(platform::ShellOpens()[0]), QDir::cleanPath(folder.path("Webpages/statpack.htm")));
    // Writing the pages walks through the members, leaving the last one selected.
    EXPECT_EQ(w.Combo1->currentIndex(), 3) << "the last member is shown afterwards";
    ExpectGoldenBytes(ReadWholeFile(folder.path("Webpages/statpack2.htm")), "analyses/statpack2.htm");
    ExpectGoldenBytes(ReadWholeFile(folder.path("Webpages/statpack.htm")), "analyses/statpack.htm");
    // Four members give four pages, so no statpack5 exists.
    EXPECT_FALSE(QFile::exists(folder.path("Webpages/statpack5.htm")));
}

TEST_F(PlayerStatPakWindow, HiddenLoadWritesThePagesSilently)
{
    frmPStatPak w(s);
    // OutputWeb(false) writes the link page and every member page without a dialog or a shell
    // open.
    ASSERT_TRUE(w.OutputWeb(false));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(QFile::exists(folder.path(QStringLiteral("Webpages/statpack%1.htm").arg(n))));
}

// With nobody in the regular pool the window shows nothing, the link page
// has no links and Print asks for a member first.
TEST_F(PlayerStatPakWindow, NoRegularMember)
{
    // Moving everyone to a side pool leaves an empty combo and list, a link page without links, no
    // member pages, and a Print that first asks for a member.
    for (PlayerRecord& p : s.Players)
        p.MarginMember = 2;
    frmPStatPak w(s);
    EXPECT_EQ(w.Combo1->count(), 0);
    EXPECT_EQ(w.lstPlayer->count(), 0);
    ASSERT_TRUE(w.OutputWeb(false));
    EXPECT_FALSE(ReadWholeFile(folder.path("Webpages/statpack.htm")).contains("<A HREF"));
    EXPECT_FALSE(QFile::exists(folder.path("Webpages/statpack1.htm")));

    w.cmdPrint->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Wake Up!");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "You First Need to Select a Player from the Listbox");
}

// A file that cannot be written (a folder stands in its place) is reported;
// nothing says it was created and no page is offered. A typed name with
// path separators stays inside TxtFiles.
TEST_F(PlayerStatPakWindow, OutputsThatCannotBeWrittenAreReportedNotAnnounced)
{
    // Each case names a path that is blocked by a folder, together with the output that writes to
    // it.
    struct Case {
        const char* blocked;
        int output;
    };
    for (const Case& c : {Case{"TxtFiles/Statpak.txt", frmPNFLResults::TextFile},
                          Case{"Webpages/statpack3.htm", frmPNFLResults::WebPage},
                          Case{"Webpages/statpack.htm", frmPNFLResults::WebPage}}) {
        SCOPED_TRACE(c.blocked);
        // A folder made at the file's path makes opening that file for writing fail.
        ASSERT_TRUE(QDir(folder.path("")).mkpath(c.blocked));
        platform::ClearShownDialogs();
        frmPStatPak w(s);
        // Only the text output asks for a name; "Statpak" aims it at the blocked Statpak.txt.
        if (c.output == frmPNFLResults::TextFile)
            platform::QueueInputAnswer(QStringLiteral("Statpak"));
        QueueSendOutputAnswer(SendOutputAnswer::To(c.output));
        w.cmdPrint->click();
        ASSERT_FALSE(platform::ShownDialogs().isEmpty());
        EXPECT_TRUE(platform::ShownDialogs().last().prompt.startsWith("Cannot write "))
            << platform::ShownDialogs().last().prompt.toStdString();
        EXPECT_TRUE(platform::ShellOpens().isEmpty());
        // The folder is removed so the next case starts with the path free.
        QDir(folder.path(c.blocked)).removeRecursively();
    }

    frmPStatPak w(s);
    // Cut at its first point, "../outside/name" leaves an empty name, so the only file written is
    // ".txt" inside TxtFiles; QDir::Hidden is needed because a name starting with a point counts
    // as hidden.
    platform::QueueInputAnswer(QStringLiteral("../outside/name"));
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    EXPECT_EQ(QDir(folder.path("TxtFiles")).entryList(QDir::Files | QDir::Hidden), QStringList({".txt"}));
    // Without a point the separator is kept out of the path as an underscore, giving
    // outside_name.txt inside TxtFiles.
    platform::QueueInputAnswer(QStringLiteral("outside/name"));
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    EXPECT_TRUE(QFile::exists(folder.path("TxtFiles/outside_name.txt")));
}

} // namespace

} // namespace player_stat_pak_window_test_unit
