// On a full disk every kind of file the program writes keeps its old bytes
// and the user is told why. A child process with a file size limit stands in
// for the full disk (see support/LimitedChild.h).
#include "DataFolderFixture.h"

#include "core/PageHelpers.h"
#include "core/ReportOutput.h"
#include "core/SettingsWrites.h"
#include "core/Startup.h"
#include "support/LimitedChild.h"

namespace full_disk_test_unit {

namespace {

struct FullDiskCase {
    const char* name;
    const char* file; // relative to the program folder
    // Changes something and saves it; returns what the user is shown (or,
    // for the stores, the error their callers show).
    QString (*save)(AppState& s);
    // What that must be, for the file's full path and the system's reason.
    QString (*expected)(const QString& path, const QString& reason);
};

QString cannotWrite(const QString& path, const QString& reason)
{
    return CannotWriteText(path, reason);
}

QString lastShown()
{
    return platform::ShownDialogs().isEmpty() ? QStringLiteral("<nothing shown>")
                                              : platform::ShownDialogs().last().prompt;
}

const FullDiskCase kCases[] = {
    {"SeasonFile", "2017.NFL",
     [](AppState& s) {
         s.Game(0, 0).HomeScore = 31;
         return SaveSeason(s).error;
     },
     cannotWrite},
    {"PlayerFileOfThreeMembers", "Pool.dat",
     [](AppState& s) {
         s.Players[1].Picks[0][0] = 9;
         return SavePlayers(s).error;
     },
     cannotWrite},
    {"SettingsFileAtShutDown", "Quillbrook2017.ini",
     [](AppState& s) {
         s.CurrentWeek = 9;
         ReportSettingsWrite(WriteShutdownSettings(s, {0, 8000, 4000, 300, 450}));
         return lastShown();
     },
     [](const QString& path, const QString& reason) {
         return "Error:75 Path/File access error: " + CannotWriteText(path, reason);
     }},
    {"TextReport", "TxtFiles/NFLWk5.txt",
     [](AppState& s) {
         s.OutputToTextFile = true;
         ReportJob job;
         job.textFileName = QStringLiteral("NFLWk5.txt");
         job.lines = QStringList{QStringLiteral("new report")};
         DeliverReport(s, nullptr, job);
         return lastShown();
     },
     cannotWrite},
    {"Page", "Webpages/weekly.htm",
     [](AppState& s) {
         PageWriter page;
         page.Line(QStringLiteral("<html>new page</html>"));
         return page.Save(WebPagePath(s, QStringLiteral("weekly.htm"))).error;
     },
     [](const QString&, const QString& reason) { return reason; }},
};

void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.name; }

class FullDisk : public DataFolderTest, public ::testing::WithParamInterface<FullDiskCase> {};

} // namespace

TEST_P(FullDisk, OldBytesKeptAndReasonShown)
{
    const FullDiskCase c = GetParam();
    PutRoster();
    PutSeason();
    SetIni("Quillbrook2017", "CurrentWeek", "3");
    SetIni("Screen", "State", "2");
    ASSERT_TRUE(QDir(dir.path()).mkdir("TxtFiles"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("Webpages"));
    WriteBytes(Path("TxtFiles/NFLWk5.txt"), "old report\r\n");
    WriteBytes(Path("Webpages/weekly.htm"), "<html>old page</html>\r\n");

    const QString path = Path(QLatin1String(c.file));
    const QByteArray old = ReadBytes(path);
    ASSERT_FALSE(old.isEmpty());
    ASSERT_LT(old.size(), 16 * 1024); // small enough to sit in the writer's buffer

    const QString shown = RunLimitedChild({2, false}, [&] { return c.save(*state); });

    EXPECT_EQ(shown, c.expected(path, FileTooLargeText()));
    EXPECT_EQ(ReadBytes(path), old);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfFile, FullDisk, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FullDiskCase>& i) { return std::string(i.param.name); });

} // namespace full_disk_test_unit
