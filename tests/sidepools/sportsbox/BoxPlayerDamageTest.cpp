// A damaged "SBPlayer.dat": the damage is said once naming the file, a copy
// is kept before the next save, and a save on a full disk names
// "SBPlayer.dat".
#include "SportsBoxState.h"
#include "core/QStringPrinter.h"
#include "sidepools/sportsbox/frmSportsBox.h"
#include "support/DamagedRecordFile.h"
#include "support/LimitedChild.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace box_player_damage_test_unit {

namespace {

QByteArray soundBoxPlayerFile()
{
    return PackBoxPlayerRecord(BoxHolder("Amy", 4)) + PackBoxPlayerRecord(BoxHolder("Bob", 12)) +
           PackBoxPlayerRecord(BoxHolder("Cleo", 300));
}

class DamagedBoxPlayerFile : public ::testing::TestWithParam<DamagedRecordFileCase> {};

} // namespace

// CheckDamagedRecordFile is given two lambdas: one that reads the file and returns how many
// players it got, and one that appends a new player and saves with 301 as the counter. Afterwards
// the test also checks that no Temp.dat is left behind.
TEST_P(DamagedBoxPlayerFile, IsToldOnceCopiedAndKeepsEveryWholePlayer)
{
    SportsBoxPool f;
    QVector<BoxPlayerRecord> players;
    CheckDamagedRecordFile(
        BoxPlayerFilePath(), kBoxPlayerRecordSize, soundBoxPlayerFile(), GetParam(),
        [&] {
            // The read must succeed even on a damaged file. The count it returns is what shows
            // which whole players were kept.
            EXPECT_TRUE(ReadBoxPlayers(BoxPlayerFilePath(), players).ok);
            return int(players.size());
        },
        [&] {
            // Dora takes id 301, the same number passed as the counter to SaveBoxPlayers.
            players.append(BoxHolder("Dora", 301));
            return SaveBoxPlayers(BoxPlayerFilePath(), players, f.s.IniPath, 301).ok;
        });
    EXPECT_FALSE(QFileInfo::exists(f.folder.path("Temp.dat")));
}

INSTANTIATE_TEST_SUITE_P(Variants, DamagedBoxPlayerFile, ::testing::ValuesIn(kDamagedRecordFileCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(DamagedBoxPlayerFile, TheSportsBoxSaysSoOnOpening)
{
    SportsBoxPool f;
    // The three whole records plus the four bytes of "torn" give a length that is not a multiple
    // of the record size, so the file ends in a partial record.
    ASSERT_TRUE(PutFileBytes(f.folder.path("SBPlayer.dat"), soundBoxPlayerFile() + "torn"));
    {
        frmSportsBox box(f.s);

        ASSERT_EQ(platform::ShownDialogs().size(), 1);
        EXPECT_EQ(platform::ShownDialogs()[0].title, "Damaged Data Files");
        EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith("\"SBPlayer.dat\": it ends in a partial player record"));
    }
    // A second window on the same files must add no dialog, so the damage is said only once.
    frmSportsBox again(f.s);

    EXPECT_EQ(platform::ShownDialogs().size(), 1);
}

TEST(BoxPlayerFileOnAFullDisk, TheErrorNamesSBPlayerDatAndTheFileStaysAsItWas)
{
    SportsBoxPool f;
    const QString path = f.folder.path("SBPlayer.dat");
    ASSERT_TRUE(PutFileBytes(path, soundBoxPlayerFile()));
    QVector<BoxPlayerRecord> many;
    for (int i = 1; i <= 10; ++i)
        many.append(BoxHolder(QStringLiteral("Player %1").arg(i), qint16(i)));

    // The save runs under RunLimitedChild so its write fails as on a full disk. The error must
    // name SBPlayer.dat as too large, and the old bytes must stay.
    const QString error =
        RunLimitedChild({30, false}, [&] { return SaveBoxPlayers(BoxPlayerFilePath(), many, f.s.IniPath, 10).error; });

    EXPECT_EQ(error, CannotWriteText(path, FileTooLargeText()));
    EXPECT_EQ(FileBytes(path), soundBoxPlayerFile());
    EXPECT_FALSE(QFileInfo::exists(f.folder.path("Temp.dat")));
}

} // namespace box_player_damage_test_unit
