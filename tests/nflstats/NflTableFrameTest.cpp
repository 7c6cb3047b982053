// The frame every NFL table window shares, tried on the league standings.
#include "NflStatsTestSupport.h"
#include "core/OutputDialogs.h"
#include "core/WindowGeometry.h"
#include "nflstats/frmLeague.h"
#include "platform/UserSettings.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace nfl_table_frame_test_unit {

using namespace nfltest;
using namespace nflstatstest;

namespace {
const QString kApp = "Quillbrook2017";

QString setting(const QString& key) { return platform::GetSetting(kApp, "frmLeague", key); }

void chooseWeek(QComboBox* list, int week)
{
    list->setCurrentIndex(week - 1);
    emit list->activated(week - 1);
}
} // namespace

TEST(NflTableFrame, FirstOpeningCentredAndRaisedThenReopenedAsClosed)
{
    Season season;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    LeagueStandingsModel model;
    QRect closedAt;
    {
        frmLeague w(*season.s, model);
        EXPECT_EQ(w.windowTitle(), "NFL League Standings");
        EXPECT_EQ(w.size(), QSize(TwipsToPixelsX(9300), TwipsToPixelsY(7545)));
        EXPECT_EQ(w.x(), screen.x() + (screen.width() - w.width()) / 2);
        EXPECT_EQ(w.y(), std::max(screen.y(), screen.y() + (screen.height() - w.height()) / 2 - TwipsToPixelsY(150)));
        w.show();
        w.setGeometry(60, 80, 700, 520);
        closedAt = QRect(w.pos(), w.size());
        w.cmdOK->click();
    }
    EXPECT_EQ(setting("frmFirst"), "No");
    EXPECT_EQ(setting("frmState"), "0");
    {
        frmLeague w(*season.s, model);
        EXPECT_EQ(QRect(w.pos(), w.size()), closedAt);
        EXPECT_FALSE(w.windowState() & Qt::WindowMaximized);
        // Closed while minimised: only "frmFirst" is written.
        w.showMinimized();
        if (!w.isMinimized())
            GTEST_SKIP() << "this platform does not minimise windows";
        platform::SaveSetting(kApp, "frmLeague", "frmFirst", "Yes");
        w.close();
    }
    EXPECT_EQ(setting("frmFirst"), "No");
    EXPECT_EQ(setting("frmState"), "0");
    {
        frmLeague w(*season.s, model);
        EXPECT_EQ(QRect(w.pos(), w.size()), closedAt);
        w.showMaximized();
        w.close();
    }
    EXPECT_EQ(setting("frmState"), "2");
    frmLeague w(*season.s, model);
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
}

TEST(NflTableFrame, WeekListsSetTheRangeAndTheEndWeekIsTheProgramsWeek)
{
    Season season;
    season.s->CurrentWeek = 3;
    LeagueStandingsModel model;
    model.StartWeekIndex = 2;   // left from an earlier opening
    frmLeague w(*season.s, model);
    ASSERT_EQ(w.cboStart->count(), 21);
    EXPECT_EQ(w.cboStart->itemText(20), "21");
    EXPECT_EQ(w.cboStart->currentText(), "1");
    EXPECT_EQ(w.cboEnd->currentText(), "3");
    EXPECT_EQ(model.StartWeekIndex, 0);   // every load starts at week 1

    chooseWeek(w.cboEnd, 1);
    EXPECT_EQ(season.s->CurrentWeek, 1);
    EXPECT_EQ(w.lstTeam[2]->item(0)->text(), "Atlanta         1  0  0   24   17    ");

    chooseWeek(w.cboStart, 2);
    EXPECT_EQ(model.StartWeekIndex, 1);
    EXPECT_EQ(season.s->CurrentWeek, 1);
    // Week 2 to week 1: nothing counts, every division in team order.
    EXPECT_EQ(w.lstTeam[2]->item(0)->text(), "Atlanta         0  0  0    0    0    ");
    EXPECT_EQ(w.lstTeam[0]->item(0)->text(), "Dallas          0  0  0    0    0    ");

    chooseWeek(w.cboEnd, 3);
    EXPECT_EQ(season.s->CurrentWeek, 3);
    EXPECT_EQ(w.lstTeam[2]->item(0)->text(), "Atlanta         1  0  1   51   44    ");

    // The start week outlives the window: the site build's page starts there.
    w.close();
    ASSERT_TRUE(model.BuildWebPage(*season.s).ok);
    EXPECT_TRUE(QString::fromLatin1(season.read("Webpages/league.htm")).contains("Between Week 2 And 3\r\n"));
}

TEST(NflTableFrame, PrintRunsTheAnsweredOutputThenClearsTheAnswers)
{
    Season season;
    season.s->CurrentWeek = 2;
    LeagueStandingsModel model;
    frmLeague w(*season.s, model);

    // Cancelled: nothing at all.
    QueueSendOutputAnswer(SendOutputAnswer::Cancel());
    w.cmdPrint->click();
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_TRUE(QDir(season.path("TxtFiles")).isEmpty());

    // A text file that cannot be written is reported with its path and why.
    QDir(season.path("TxtFiles")).mkdir("League2.txt");
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::TextFile));
    w.cmdPrint->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    // The path and the system's reason.
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith(
        "Cannot write " + QDir::toNativeSeparators(season.path("TxtFiles/League2.txt")) + ": "))
        << platform::ShownDialogs()[0].prompt.toStdString();
    EXPECT_FALSE(season.s->OutputToTextFile);

    // The web page: written where the web folder is, and that path is opened.
    platform::ClearShownDialogs();
    platform::QueueMsgBoxAnswer(platform::Yes);
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "NFL League Web Page");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "A Web Page named league.htm was created.\r\nDon't forget to update your Vededu Zodo Home Page."
              "\r\n\r\nWould You Like To View The Page Now?");
    EXPECT_EQ(platform::ShellOpens(), QStringList({season.path("Webpages/league.htm")}));
    EXPECT_FALSE(season.s->OutputToWebPage);

    // A page that cannot be written is reported and not offered.
    platform::ClearShownDialogs();
    platform::ClearShellOpens();
    QFile::remove(season.path("Webpages/league.htm"));
    QDir(season.path("Webpages")).mkdir("league.htm");
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::WebPage));
    w.cmdPrint->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    // The path and the system's reason.
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith(
        "Cannot write " + QDir::toNativeSeparators(season.path("Webpages/league.htm")) + ": "))
        << platform::ShownDialogs()[0].prompt.toStdString();
    EXPECT_EQ(platform::ShownDialogs()[0].title, "NFL League Web Page");
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
    // The site build gets the failure back and sees no message.
    platform::ClearShownDialogs();
    EXPECT_FALSE(model.BuildWebPage(*season.s).ok);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());

    // A print error stops the job and is shown (a PDF that cannot be
    // written, under its own title); the answers are cleared.
    platform::SetPrinterPrintoutMaker([] {
        auto p = platform::Printout::ForPdfFile("/nonexistent-folder/x.pdf");
        return p;
    });
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(1));
    w.cmdPrint->click();
    platform::SetPrinterPrintoutMaker({});
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Printout Not Saved As PDF");
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.contains(QDir::toNativeSeparators("/nonexistent-folder/x.pdf")));
    EXPECT_FALSE(season.s->OutputToPrinter);
}

TEST(NflTableFrame, DoubleClickOpensTheTeamsResultsAndHintExplainsIt)
{
    Season season;
    season.s->CurrentWeek = 3;
    LeagueStandingsModel model;
    frmLeague w(*season.s, model);
    TeamResultsRecorder opened;
    // NFC West: LA Rams first; Arizona (team 1) second gives 0.
    QListWidget* west = w.lstTeam[3];
    ASSERT_EQ(west->count(), 4);
    ASSERT_TRUE(west->item(1)->text().startsWith("Arizona"));
    emit west->itemDoubleClicked(west->item(1));
    emit w.lstTeam[2]->itemDoubleClicked(w.lstTeam[2]->item(0));
    EXPECT_EQ(opened.selected, QVector<int>({0, Atlanta - 1}));

    w.cmdHint->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Viewing Team Results");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "By double-clicking on a team, you will be able to view their season history.");
}

} // namespace nfl_table_frame_test_unit
