// Damaged data files at start-up: the program starts with what could be read,
// says so once, and keeps a copy of the damaged file before it first replaces it.
#include "core/AppState.h"
#include "core/DamagedFiles.h"
#include "core/Startup.h"
#include "core/frmMain.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>

namespace damaged_files_test_unit {

namespace {

// A file that cannot be opened reads as empty bytes.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Copies are found as the file name followed by ".damaged-", files only.
QStringList copiesOf(const QString& folder, const QString& name)
{
    return QDir(folder).entryList({name + ".damaged-*"}, QDir::Files);
}

// One packed member record, the name padded to the fixed playing-name width.
QByteArray memberBytes(const QString& name, qint16 id)
{
    PlayerRecord p;
    p.PlayingName = FixedText(name, kPlayingNameWidth);
    p.PlayerId = id;
    return PackPlayerRecord(p);
}

} // namespace

struct LengthCase {
    const char* name;
    qint64 size;
    const char* expected;   // a part of the finding; "" = sound
};
// The case by its name in test listings (not its bytes).
inline void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

class DataFileLengths : public ::testing::TestWithParam<LengthCase> {};

TEST_P(DataFileLengths, AreJudgedByTheirRecordSizes)
{
    const LengthCase& c = GetParam();
    // Names starting with "season" go to the season check, all others to the player check.
    const bool season = QByteArray(c.name).startsWith("season");
    const QString finding = season ? SeasonFileDamage(c.size) : PlayerFileDamage(c.size);
    if (QByteArray(c.expected).isEmpty())
        EXPECT_EQ(finding, "");
    else
        EXPECT_TRUE(finding.contains(c.expected)) << finding.toStdString();
}

// 11968 bytes is 352 games of 34 bytes. So 11967 bytes hold 351 whole games plus 33 bytes, 17
// bytes hold none, and 12000 leaves 32 bytes past the 352. Member records are 1887 bytes, so 3 ×
// 1887 + 5 reads 3 members with 5 left over, and 100 reads none. An empty file is judged sound for
// both.
INSTANTIATE_TEST_SUITE_P(
    Sizes, DataFileLengths,
    ::testing::Values(LengthCase{"season_empty", 0, ""}, LengthCase{"season_whole", 11968, ""},
                      LengthCase{"season_one_byte_short", 11967, "The 351 whole games it holds were read"},
                      LengthCase{"season_half_record", 17, "The 0 whole games"},
                      LengthCase{"season_too_long", 12000, "the 32 bytes after them were left out"},
                      LengthCase{"players_empty", 0, ""}, LengthCase{"players_three", 3 * 1887, ""},
                      LengthCase{"players_partial", 3 * 1887 + 5, "The 3 whole members were read; the last 5 bytes"},
                      LengthCase{"players_only_partial", 100, "The 0 whole members"}),
    [](const ::testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

// Each case supplies the damaged bytes, the save that replaces the file, and the checks on what
// was read from it.
struct DamagedStartCase {
    const char* name;
    const char* file;
    std::function<QByteArray()> bytes;
    std::function<StoreResult(AppState&)> save;
    std::function<void(const AppState&)> checkRead;
};
// The case by its name in test listings (not its bytes).
inline void PrintTo(const DamagedStartCase& c, std::ostream* os) { *os << c.name; }

class DamagedAtStartUp : public ::testing::TestWithParam<DamagedStartCase> {};

TEST_P(DamagedAtStartUp, WarnsOnceAndKeepsACopyBeforeTheFirstSave)
{
    const DamagedStartCase& c = GetParam();
    TestProgramFolder pf;
    const QByteArray damaged = c.bytes();
    writeAll(pf.path(c.file), damaged);

    AppState s;
    // Loading reads what it can and keeps the finding as a pending warning; nothing is shown yet.
    SplashLoadState(s);
    c.checkRead(s);   // started with what could be read

    frmMain w(s);
    // Loading the main window shows the pending findings in one dialog and takes them, so none
    // remain.
    w.Load(false);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    const platform::ShownDialog shown = platform::ShownDialogs().first();
    EXPECT_EQ(shown.title, "Damaged Data Files");
    EXPECT_TRUE(shown.prompt.startsWith(QStringLiteral("\"%1\": ").arg(c.file))) << shown.prompt.toStdString();
    EXPECT_EQ(shown.style, platform::OKOnly | platform::Exclamation);
    EXPECT_TRUE(TakeDamagedFileWarnings().isEmpty());   // said once only

    // The file stays as it is until it is saved; the first save keeps a copy.
    EXPECT_TRUE(copiesOf(pf.dir.path(), c.file).isEmpty());
    // The first save copies the damaged bytes to the name DamagedFileCopy gives, then replaces the
    // file.
    ASSERT_TRUE(c.save(s).ok);
    const QStringList copies = copiesOf(pf.dir.path(), c.file);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(readAll(pf.path(copies.first())), damaged);
    EXPECT_EQ(pf.path(copies.first()), DamagedFileCopy(pf.path(c.file)));
    EXPECT_NE(readAll(pf.path(c.file)), damaged);

    ASSERT_TRUE(c.save(s).ok);   // one copy, not one per save
    EXPECT_EQ(copiesOf(pf.dir.path(), c.file).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedAtStartUp,
    ::testing::Values(
        DamagedStartCase{"partial_member_record", "Pool.dat",
                         [] { return memberBytes("Ann", 1) + memberBytes("Bob", 2) + QByteArray(700, 'x'); },
                         [](AppState& s) { return SavePlayers(s); },
                         [](const AppState& s) {
                             // Two whole 1887-byte records are read; the 700 trailing bytes are
                             // too few for a third.
                             EXPECT_EQ(s.PlayerCount, 2);
                             // Trimmed because the name is stored padded to its fixed width.
                             EXPECT_EQ(s.Players.value(1).PlayingName.trimmed(), "Bob");
                         }},
        DamagedStartCase{"short_season", "2017.NFL",
                         [] {
                             GameRecord g;
                             g.HomeTeam = 5;
                             g.AwayTeam = 6;
                             // One whole game plus 10 bytes, too few for another.
                             return PackGameRecord(g) + QByteArray(10, '\0');
                         },
                         [](AppState& s) { return SaveSeason(s); },
                         [](const AppState& s) {
                             EXPECT_EQ(s.Game(0, 0).HomeTeam, 5);
                             // Games past the one that was read stay empty, with home team 0.
                             EXPECT_EQ(s.Game(0, 1).HomeTeam, 0);
                         }},
        DamagedStartCase{"long_season", "2017.NFL", [] { return QByteArray(11968 + 34 * 3, '\1'); },
                         [](AppState& s) { return SaveSeason(s); },
                         [](const AppState& s) { EXPECT_EQ(s.Game(21, 15).HomeTeam, 1); }}),
    [](const ::testing::TestParamInfo<DamagedStartCase>& info) { return std::string(info.param.name); });

TEST(DamagedFiles, AnUnreadablePlayerFileIsNeverReplacedByAnEmptyRoster)
{
    TestProgramFolder pf;
    // A directory under the data file's name makes reading it fail.
    ASSERT_TRUE(QDir(pf.dir.path()).mkdir("Pool.dat"));   // cannot be read as a file
    writeAll(pf.path("Pool.dat/inside"), "kept");

    AppState s;
    SplashLoadState(s);
    EXPECT_EQ(s.PlayerCount, 0);   // starts with an empty roster
    const QStringList warnings = TakeDamagedFileWarnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().startsWith("\"Pool.dat\": it could not be read")) << warnings.first().toStdString();
    EXPECT_TRUE(warnings.first().contains("an empty roster"));

    // Saving over a file that could not be read is refused, so the empty roster never replaces it.
    // The directory and its contents stay as they were.
    const StoreResult saved = SavePlayers(s);
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.error.contains("Pool.dat")) << saved.error.toStdString();
    EXPECT_TRUE(saved.error.contains("not replaced"));
    EXPECT_TRUE(QFileInfo(pf.path("Pool.dat")).isDir());
    EXPECT_EQ(readAll(pf.path("Pool.dat/inside")), "kept");
}

TEST(DamagedFiles, ASoundReadForgetsAnEarlierFinding)
{
    TestProgramFolder pf;
    // Two stray bytes past one whole record make this first load a damaged read.
    writeAll(pf.path("Pool.dat"), memberBytes("Ann", 1) + "xx");
    AppState s;
    ASSERT_TRUE(LoadPlayers(s).ok);
    // A restore brings back a sound file: no copy is kept of it.
    writeAll(pf.path("Pool.dat"), memberBytes("Ann", 1));
    ASSERT_TRUE(LoadPlayers(s).ok);
    // Nothing is pending after the sound read, and the save then keeps no copy.
    EXPECT_TRUE(TakeDamagedFileWarnings().isEmpty());
    ASSERT_TRUE(SavePlayers(s).ok);
    EXPECT_TRUE(copiesOf(pf.dir.path(), "Pool.dat").isEmpty());
}

} // namespace damaged_files_test_unit
