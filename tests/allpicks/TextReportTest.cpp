// The all-picks text report Pks<week>.txt.
#include "ExpectedFiles.h"
#include "ScoredWeek.h"
#include "allpicks/AllPicksText.h"
#include "allpicks/frmMatrix.h"
#include "core/ReportOutput.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QRadioButton>
#include <QPushButton>
#include <gtest/gtest.h>

namespace text_report_test_unit {

namespace {

// One layout of the text report: the spreads setting, the weekly sort order, the Monday tiebreaker
// and the active-only choice. `name` picks the expected file "Pks1-<name>.txt" and also names the
// test instance.
struct TextCase {
    const char* name;
    const char* spreads;
    const char* sort;
    bool mondayTiebreaker;
    bool activeOnly;
};

// Lets gtest print a failing case by its name rather than as raw struct bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TextReportExpected : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextReportExpected, MatchesExpectedFile)
{
    const TextCase& c = GetParam();
    ScoredWeek f;
    f.s.SpreadsInUse = c.spreads;
    f.s.WeeklySortOrder = c.sort;
    f.s.UsingMondayTiebreaker = c.mondayTiebreaker;
    AllPicksChoices ch = f.pageChoices();
    ch.ActiveOnly = c.activeOnly;
    ch.GameTicked.fill(false);   // the ticks are not read
    const AllPicksReport r = f.compute(ch);
    // The lines go through WriteTextLines and are read back as raw bytes. That way the comparison
    // also covers the line endings and encoding the writer adds, not only the list of lines.
    const QString path = TextFilePath(AllPicksTextFileName(1));
    ASSERT_TRUE(WriteTextLines(path, AllPicksTextLines(f.s, r, ch)).ok);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ExpectMatchesFile(file.readAll(), QStringLiteral("Pks1-%1.txt").arg(c.name));
}

// The lambda names each instance by `name`, so every name must stay a valid gtest identifier made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, TextReportExpected,
    ::testing::Values(TextCase{"Spreads_Wins_Entire", "Yes", "Wins", true, false},
                      TextCase{"Spreads_WinPct_Entire", "Yes", "WinPct", true, false},
                      TextCase{"Spreads_Points_Active", "Yes", "Points", true, true},
                      TextCase{"NoSpreads_Wins_NoTiebreaker", "No", "Wins", false, false},
                      TextCase{"NoSpreads_Points_Entire", "No", "Points", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The four-letter "Ariz" is written in full and shifts the later columns right instead of being
// cut. The same holds in the uppercase favourite row ("ARIZ").
TEST(TextReport, WideValuesAreWrittenWholeAndPushTheLine)
{
    ScoredWeek f;
    f.s.TeamCityAbbrs[1] = "Ariz";
    const AllPicksChoices ch = f.pageChoices();
    const QStringList lines = AllPicksTextLines(f.s, f.compute(ch), ch);
    EXPECT_EQ(lines[2], "     Favorite      ARIZ  Buf  CAR       ");
    const int alice = int(lines.indexOf(QRegularExpression("^ Alice .*")));
    // indexOf returns -1 when no row starts with " Alice ", so this guard stops the indexing below
    // from going out of range.
    ASSERT_GT(alice, 0);
    EXPECT_EQ(lines[alice], " Alice             Ariz  Buf  Chi        30     2");
}

TEST(TextReport, CreateWritesIntoTxtFilesWithCrLf)
{
    ScoredWeek f;
    // With the AllPicks "Output" setting at 0, pressing OK on the window writes TxtFiles/Pks1.txt.
    platform::WritePrivateProfileString("AllPicks", "Output", "0", f.s.IniPath);
    frmMatrix w(f.s);
    w.cmdOK->click();
    QFile file(f.folder.path("TxtFiles/Pks1.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("                                Player Selections   Week 1\r\n\r\n"));
    // Equal counts mean every newline in the file is part of a CRLF pair.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
}

TEST(TextReport, UnwritableFileIsReportedAndCreateGoesOn)
{
    ScoredWeek f;
    // A folder with the file's name makes Pks1.txt impossible to open for writing. The test
    // expects exactly one "Cannot write" dialog, consensus.htm still written, and the window still
    // accepted.
    QDir(f.folder.path("TxtFiles")).mkpath("Pks1.txt");
    platform::WritePrivateProfileString("AllPicks", "Output", "0", f.s.IniPath);
    frmMatrix w(f.s);
    w.cmdOK->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith("Cannot write "));
    EXPECT_TRUE(QFile::exists(f.folder.path("Webpages/consensus.htm")));
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

} // namespace

} // namespace text_report_test_unit
