/*
 * Checks the NFL score sheet printout and the window that chooses which pair of weeks to print,
 * using the fixture season. Each printing test captures output in a PrintRecording, either by
 * printing straight into a recording Printout or by swapping the printer's Printout maker for one
 * that returns it. The recorded items are then compared by text, position, underline and font. A
 * last test checks that the weekly and team results windows are registered.
 */
#include "NflSeasonFixture.h"
#include "core/QStringPrinter.h"
#include "core/WindowRegistry.h"
#include "platform/Printout.h"
#include "season/NflResults.h"
#include "season/frmVuZaded.h"

#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

void RegisterNflDisplayWindows();

namespace score_sheet_test_unit {

using namespace nfltest;


TEST(ScoreSheet, TwoWeeksOfGamesWithBlanksInTheirColumns)
{
    Season season;
    auto record = std::make_shared<platform::PrintRecording>();
    auto p = platform::Printout::ForRecording(record);
    // Asked for week 2, the sheet covers weeks 2 and 3, so both weeks' games appear below.
    ASSERT_TRUE(PrintScoreSheet(*p, season.s->Schedule, *season.s, 2).ok);
    p->EndDoc();
    const QStringList heads = {"Spreads", "Away Team", "Scores", "Home Team", "Spreads"};
    auto game = [](const QString& away, const QString& home) {
        return QStringList({"______", away, "_____", "_____", home, "_____"});
    };
    QStringList expected;
    expected << "NFL Score Sheet:  Week 2" << heads << game("Atlanta", "Carolina") << game("Denver", "Dallas")
             << game("Tampa Bay", "New Orleans");
    expected << "NFL Score Sheet:  Week 3" << heads << game("New Orleans", "Atlanta") << game("Carolina", "Dallas");
    // The filter keeps only items with a non-blank character, so spacing items do not affect the
    // comparison.
    EXPECT_EQ(record->Texts().filter(QRegularExpression("\\S")), expected);
    EXPECT_EQ(record->PageCount(), 1);

    // Integer division makes u a whole twentieth of the page width, and the away names sit 180
    // units right of 4u while the home names start at 12u.
    const double u = static_cast<int>(p->ScaleWidth()) / 20;
    double week3TitleY = 0, week2TitleY = 0;
    for (const platform::PrintItem& it : record->items) {
        if (it.text == "Away Team" || it.text == "Tampa Bay")
            EXPECT_DOUBLE_EQ(it.x, 4 * u + 180);
        if (it.text == "Home Team" || it.text == "Dallas")
            EXPECT_DOUBLE_EQ(it.x, 12 * u);
        if (it.text == "______")
            EXPECT_DOUBLE_EQ(it.x, 1260);
        if (it.text == "Away Team")
            EXPECT_TRUE(it.underline);
        if (it.text == "Atlanta")
            EXPECT_FALSE(it.underline);
        if (it.text == "NFL Score Sheet:  Week 2") {
            week2TitleY = it.y;
            EXPECT_EQ(it.fontName, "Times New Roman");
            EXPECT_DOUBLE_EQ(it.fontSize, 16);
        }
        if (it.text == "NFL Score Sheet:  Week 3")
            week3TitleY = it.y;
    }
    EXPECT_GT(week3TitleY, week2TitleY);   // below the first week, on the same page
}

TEST(frmVuZadedWindow, OffersTwentyPairsAndPrintsTheChosenOne)
{
    Season season;
    season.s->CurrentWeek = 3;
    frmVuZaded w(*season.s);
    EXPECT_EQ(w.cboWeek->count(), 20);
    EXPECT_EQ(w.cboWeek->itemText(0), "1  &  2");
    EXPECT_EQ(w.cboWeek->itemText(19), "20  &  21");
    // With the current week at 3, the list opens on the pair that begins with week 3.
    EXPECT_EQ(w.cboWeek->currentText(), "3  &  4");

    auto record = std::make_shared<platform::PrintRecording>();
    // Until the maker is reset, every printer Printout made by the window writes into this
    // recording.
    platform::SetPrinterPrintoutMaker([record] { return platform::Printout::ForRecording(record); });
    w.cboWeek->setCurrentIndex(0);
    w.cmdPrint->click();
    // The empty maker is restored before the checks so a failed assertion cannot leave later tests
    // printing into this recording.
    platform::SetPrinterPrintoutMaker({});
    EXPECT_EQ(record->documents, 1);
    EXPECT_TRUE(record->Texts().contains("NFL Score Sheet:  Week 1"));
    EXPECT_TRUE(record->Texts().contains("NFL Score Sheet:  Week 2"));
    EXPECT_EQ(w.result(), QDialog::Accepted);

    // Week 21 begins no pair: the last one is offered; 10 is not taken for 1.
    season.s->CurrentWeek = 21;
    EXPECT_EQ(frmVuZaded(*season.s).cboWeek->currentText(), "20  &  21");
    season.s->CurrentWeek = 1;
    EXPECT_EQ(frmVuZaded(*season.s).cboWeek->currentText(), "1  &  2");
}

TEST(NflDisplayWindows, WeeklyAndTeamResultsAreOnTheMenu)
{
    RegisterNflDisplayWindows();
    EXPECT_TRUE(HasWindowOpener("WeeklyItem(0)"));
    EXPECT_TRUE(HasWindowOpener("TeamItem(0)"));
}

} // namespace score_sheet_test_unit
