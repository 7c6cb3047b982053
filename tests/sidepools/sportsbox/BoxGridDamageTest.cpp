// A damaged "SportBox.dat" (a grid file of another length than its 2,200
// squares): the damage is said once naming the file, a copy of the bytes as
// found is kept for its owner before the next save, and the save keeps every
// square that was whole.
#include "SportsBoxState.h"
#include "core/QStringPrinter.h"
#include "sidepools/sportsbox/frmSportsBox.h"
#include "support/FileBytes.h"
#include "support/FileMode.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace box_grid_damage_test_unit {

namespace {

constexpr int kGridBytes = kBoxWeekSlots * kBoxSquares * kBoxPlayerRecordSize;

// A full grid in which every square has a holder of its own.
QByteArray soundGrid()
{
    QByteArray bytes;
    for (int i = 0; i < kBoxWeekSlots * kBoxSquares; ++i)
        bytes += PackBoxPlayerRecord(BoxHolder(QStringLiteral("Holder %1").arg(i), qint16(1 + i % 300)));
    return bytes;
}

struct GridDamage {
    const char* name;
    int keep;  // bytes of the sound grid kept (-1: all)
    int extra; // bytes of rubbish after them
};
void PrintTo(const GridDamage& c, std::ostream* os) { *os << c.name; }

const GridDamage kDamages[] = {
    {"CutInsideASquare", 25856, 0},
    {"CutInsideTheFirstSquare", 7, 0},
    {"CutAtASquaresEnd", 1300 * kBoxPlayerRecordSize, 0},
    {"CutOneByteBeforeTheEnd", kGridBytes - 1, 0},
    {"ExtraBytesAfterTheLastSquare", -1, 5},
    {"AWholeExtraSquare", -1, kBoxPlayerRecordSize},
};

class DamagedBoxGrid : public ::testing::TestWithParam<GridDamage> {};

QStringList copiesOf(const SportsBoxPool& f)
{
    return QDir(f.folder.dir.path()).entryList({"SportBox.dat.damaged-*"}, QDir::Files);
}

} // namespace

TEST_P(DamagedBoxGrid, IsToldOnceCopiedAndKeepsEverySquareThatWasWhole)
{
    const GridDamage c = GetParam();
    SportsBoxPool f;
    const QByteArray sound = soundGrid();
    const QByteArray damaged = (c.keep < 0 ? sound : sound.left(c.keep)) + QByteArray(c.extra, '\x7f');
    ASSERT_TRUE(PutFileBytes(BoxGridFilePath(), damaged));
    const int whole = std::min<int>(int(damaged.size() / kBoxPlayerRecordSize), kBoxWeekSlots * kBoxSquares);

    BoxGrid grid{};
    ASSERT_TRUE(ReadBoxGrid(BoxGridFilePath(), grid).ok);
    const QStringList warnings = TakeDamagedFileWarnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith("\"SportBox.dat\": it holds ")) << warnings[0].toStdString();
    // Said once.
    ASSERT_TRUE(ReadBoxGrid(BoxGridFilePath(), grid).ok);
    EXPECT_TRUE(TakeDamagedFileWarnings().isEmpty());

    ASSERT_TRUE(WriteBoxGrid(BoxGridFilePath(), grid).ok);
    const QStringList copies = copiesOf(f);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(FileBytes(f.folder.path(copies[0])), damaged);
    EXPECT_EQ(FileModeBits(f.folder.path(copies[0])), 0600);
    const QByteArray saved = FileBytes(BoxGridFilePath());
    ASSERT_EQ(saved.size(), kGridBytes);
    EXPECT_EQ(saved.left(qsizetype(whole) * kBoxPlayerRecordSize), sound.left(qsizetype(whole) * kBoxPlayerRecordSize));
    for (int i = whole; i < kBoxWeekSlots * kBoxSquares; ++i)
        ASSERT_TRUE(grid[i / kBoxSquares][i % kBoxSquares].empty()) << i;

    // The saved grid is sound: no warning, no second copy.
    ASSERT_TRUE(ReadBoxGrid(BoxGridFilePath(), grid).ok);
    EXPECT_TRUE(TakeDamagedFileWarnings().isEmpty());
    ASSERT_TRUE(WriteBoxGrid(BoxGridFilePath(), grid).ok);
    EXPECT_EQ(copiesOf(f).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, DamagedBoxGrid, ::testing::ValuesIn(kDamages),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(DamagedBoxGrid, ANewOrFullGridIsSound)
{
    SportsBoxPool f;
    BoxGrid grid{};
    ASSERT_TRUE(ReadBoxGrid(BoxGridFilePath(), grid).ok); // created empty
    ASSERT_TRUE(WriteBoxGrid(BoxGridFilePath(), grid).ok);
    ASSERT_TRUE(ReadBoxGrid(BoxGridFilePath(), grid).ok);
    EXPECT_TRUE(TakeDamagedFileWarnings().isEmpty());
    EXPECT_TRUE(copiesOf(f).isEmpty());
}

// The window says so when it opens, and its OK keeps the rescue copy and
// every whole square.
TEST(DamagedBoxGrid, TheSportsBoxSaysSoOnOpeningAndItsOKLosesNothingWhole)
{
    SportsBoxPool f;
    const QByteArray damaged = soundGrid().left(25856);
    ASSERT_TRUE(PutFileBytes(BoxGridFilePath(), damaged));
    QRandomGenerator random(7);
    {
        frmSportsBox w(f.s, nullptr, &random);
        ASSERT_EQ(platform::ShownDialogs().size(), 1);
        EXPECT_EQ(platform::ShownDialogs()[0].title, "Damaged Data Files");
        EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith("\"SportBox.dat\": it holds 25856 bytes"))
            << platform::ShownDialogs()[0].prompt.toStdString();
        w.cmdOK->click();
    }
    const QStringList copies = copiesOf(f);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(FileBytes(f.folder.path(copies[0])), damaged);
    const qsizetype whole = (25856 / kBoxPlayerRecordSize) * kBoxPlayerRecordSize;
    EXPECT_EQ(FileBytes(BoxGridFilePath()).left(whole), damaged.left(whole));
    frmSportsBox again(f.s, nullptr, &random);
    EXPECT_EQ(platform::ShownDialogs().size(), 1);
}

} // namespace box_grid_damage_test_unit
