// A damaged "digit.dat": the damage is said once naming the file, a copy is
// kept before the next save, and a save on a full disk names "digit.dat".
#include "core/QStringPrinter.h"
#include "sidepools/digit/DigitFixture.h"
#include "sidepools/digit/frmDPlayer.h"
#include "support/DamagedRecordFile.h"
#include "support/LimitedChild.h"
#include "support/TestProgramFolder.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace digit_damage_test_unit {

using namespace digit_fixture;

namespace {

// Tests the digit pool's player file against damaged contents and a full disk, starting from a
// sound three-record file. The parameterized test gives CheckDamagedRecordFile a reader that
// counts the players read and a saver that appends one player and writes the file; no Temp.dat may
// be left. The dialog test adds trailing bytes and expects a single "Damaged Data Files" notice
// over two dialogs opened on the same state. The full-disk test writes in a child process limited
// to 30 bytes, expecting an error naming the file and the old bytes unchanged.
QByteArray soundDigitFile()
{
    return PackDigitPlayer(Player(QStringLiteral("Amy"), Atlanta)) + PackDigitPlayer(Player(QStringLiteral("Bob"), Denver)) +
           PackDigitPlayer(Player(QStringLiteral("Cleo"), Miami));
}

// Parameters come from kDamagedRecordFileCases, one per kind of damage, and each is named by its
// name field.
class DamagedDigitFile : public ::testing::TestWithParam<DamagedRecordFileCase> {};

} // namespace

TEST_P(DamagedDigitFile, IsToldOnceCopiedAndKeepsEveryWholePlayer)
{
    TestProgramFolder folder;
    const QString dir = folder.dir.path();
    QVector<DigitPlayerRecord> players;
    CheckDamagedRecordFile(
        folder.path(kDigitPlayerFile), kDigitRecordSize, soundDigitFile(), GetParam(),
        [&] {
            EXPECT_TRUE(ReadDigitPlayerFile(dir, players).ok);
            return int(players.size());
        },
        [&] {
            players.append(Player(QStringLiteral("Dora"), Seattle));
            return WriteDigitPlayerFile(dir, players).ok;
        });
    EXPECT_FALSE(QFileInfo::exists(folder.path("Temp.dat")));
}

INSTANTIATE_TEST_SUITE_P(Variants, DamagedDigitFile, ::testing::ValuesIn(kDamagedRecordFileCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(DamagedDigitFile, ThePlayersDialogSaysSoOnOpening)
{
    TestProgramFolder folder;
    AppState s;
    folder.prepare(s);
    // "torn" is four bytes, less than one record, so the file ends in a partial record.
    ASSERT_TRUE(PutFileBytes(folder.path(kDigitPlayerFile), soundDigitFile() + "torn"));
    {
        frmDPlayer d(s);
        ASSERT_EQ(platform::ShownDialogs().size(), 1);
        EXPECT_EQ(platform::ShownDialogs()[0].title, "Damaged Data Files");
        EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith("\"digit.dat\": it ends in a partial player record"));
    }
    // Once only.
    frmDPlayer again(s);
    EXPECT_EQ(platform::ShownDialogs().size(), 1);
}

TEST(DigitFileOnAFullDisk, TheErrorNamesDigitDatAndTheFileStaysAsItWas)
{
    TestProgramFolder folder;
    const QString path = folder.path(kDigitPlayerFile);
    ASSERT_TRUE(PutFileBytes(path, soundDigitFile()));
    QVector<DigitPlayerRecord> many;
    // Ten 24-byte records make 240 bytes, well past the 30-byte limit given to the child.
    for (int i = 0; i < 10; ++i)
        many.append(Player(QStringLiteral("Player %1").arg(i), Denver));

    const QString error = RunLimitedChild({30, false}, [&] { return WriteDigitPlayerFile(folder.dir.path(), many).error; });

    EXPECT_EQ(error, CannotWriteText(path, FileTooLargeText()));
    EXPECT_EQ(FileBytes(path), soundDigitFile());
    EXPECT_FALSE(QFileInfo::exists(folder.path("Temp.dat")));
}

} // namespace digit_damage_test_unit
