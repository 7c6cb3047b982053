// Bracket files cut short or with bytes added: every record the program
// writes ends with CR LF, so a last line without one was cut. The damage is
// said once naming the file, a copy of the damaged bytes is kept before the
// next save, and that save keeps every whole line.
#include "BracketFixture.h"
#include "core/DamagedFiles.h"
#include "platform/Windows1252.h"
#include "sidepools/bracket/BracketModel.h"
#include "sidepools/bracket/BracketRanking.h"
#include "support/DamagedRecordFile.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

namespace bracket_damage_test_unit {

namespace {

// A bracket of 16 under way: the last record's code has three digits.
const QList<QByteArray> kSoundBracketLines = {"5,1,\"Ann\",1\r\n", "5,1,\"Bob \"\"B\"\", Jr.\",2\r\n",
                                              "9,1,\"Champion\",450\r\n"};
const QVector<BracketRecord> kSoundBracketRecords = {
    {5, 1, "Ann", 1}, {5, 1, "Bob \"B\", Jr.", 2}, {9, 1, "Champion", 450}};

const QList<QByteArray> kSoundRulesLines = {"Smaller position wins.\r\n", "Ties: the host decides.\r\n",
                                            "Entry 115\r\n"};

class DamagedBracketFiles : public ::testing::TestWithParam<DamagedLineFileCase> {
protected:
    TestProgramFolder folder;
};

} // namespace

TEST_P(DamagedBracketFiles, TheBracketFileIsToldOnceCopiedAndKeepsEveryWholeRecord)
{
    const DamagedLineFileCase& c = GetParam();
    const QString dir = folder.dir.path();
    QVector<BracketRecord> records;
    CheckDamagedLineFile(
        folder.path("bracket16.dat"), kSoundBracketLines, c,
        [&] {
            BracketFileError error;
            records.clear();
            EXPECT_TRUE(ReadBracketFile(dir, 16, records, &error)) << error.message().toStdString();
        },
        [&] {
            // The cut record is left out, never read as another one.
            const qsizetype whole = std::min<qsizetype>(c.wholeLines, kSoundBracketRecords.size());
            EXPECT_EQ(records, kSoundBracketRecords.mid(0, whole));
        },
        [&] {
            records.append({6, 1, "Dee", 3});
            return WriteBracketFile(dir, 16, records).ok;
        });
}

TEST_P(DamagedBracketFiles, TheRulesFileIsToldOnceCopiedAndReadAsItStands)
{
    const DamagedLineFileCase& c = GetParam();
    const QString dir = folder.dir.path();
    const QString path = folder.path("16rules.txt");
    QString rules;
    CheckDamagedLineFile(
        path, kSoundRulesLines, c, [&] { EXPECT_TRUE(ReadBracketRules(dir, 16, rules)); },
        [&] {
            // What is left of a cut line is still the text as typed: every
            // byte is read, CR LF as the box's line break, and only a file
            // that still ends in its CR LF, or in the CR of it, loses that.
            const QByteArray damaged = DamagedLineBytes(kSoundRulesLines, c);
            EXPECT_FALSE(rules.contains("\r"));
            EXPECT_EQ(platform::ToWindows1252(QString(rules).replace("\n", "\r\n")) +
                          (damaged.endsWith("\r\n") ? "\r\n" : damaged.endsWith("\r") ? "\r" : ""),
                      damaged);
        },
        [&] { return WriteBracketRules(dir, 16, rules + "\nNo refunds.").ok; });
}

INSTANTIATE_TEST_SUITE_P(Variants, DamagedBracketFiles, ::testing::ValuesIn(kDamagedLineFileCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(DamagedBracketFile, ACutInsideAQuotedLineBreakIsACut)
{
    // A name holding a line break, cut just after it: the file ends with
    // CR LF, but the quote it opened never closes.
    TestProgramFolder folder;
    ASSERT_TRUE(PutFileBytes(folder.path("bracket3.dat"), "5,1,\"Ann\",1\r\n5,1,\"Bob\r\n"));
    QVector<BracketRecord> records;
    BracketFileError error;
    ASSERT_TRUE(ReadBracketFile(folder.dir.path(), 3, records, &error)) << error.message().toStdString();
    EXPECT_EQ(records, (QVector<BracketRecord>{{5, 1, "Ann", 1}}));
    const QStringList warnings = TakeDamagedFileWarnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith("\"bracket3.dat\": its last record is cut off")) << warnings[0].toStdString();
    // A misplaced quote on a line that ends as it should is no cut: the file
    // is refused at that line, as before.
    ASSERT_TRUE(PutFileBytes(folder.path("bracket3.dat"), "5,1,\"Ann\",1\r\n5,1,\"Bob\"x,2\r\n"));
    EXPECT_FALSE(ReadBracketFile(folder.dir.path(), 3, records, &error));
    EXPECT_EQ(error.Line, 2);
    EXPECT_TRUE(TakeDamagedFileWarnings().isEmpty());
}

TEST(DamagedBracketFile, CutResultsAndSignupListsLeaveTheCutLineOutAndAreTold)
{
    TestProgramFolder folder;
    const QString dir = folder.dir.path();
    // The results file, its last points cut from 115 to 11.
    const QByteArray results = "3,1,\"Ann               \",9,7,2,12.5\r\n"
                               "3,2,\"Bob               \",8,8,0,115\r\n";
    ASSERT_TRUE(PutFileBytes(folder.path("bracketwinner.dat"), results.left(results.size() - 3)));
    QVector<BracketResultRow> rows;
    BracketFileError error;
    ASSERT_TRUE(ReadBracketWinnerFile(dir, rows, &error)) << error.message().toStdString();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].PlayingName.trimmed(), "Ann");
    // The signup list, its last name cut.
    ASSERT_TRUE(PutFileBytes(folder.path("bracketplayers.dat"), "1,\"Ann Archer\"\r\n2,\"Bob\"\r\n3,\"Ca"));
    QStringList names;
    ASSERT_TRUE(ReadBracketPlayerFile(dir, names, &error)) << error.message().toStdString();
    EXPECT_EQ(names, (QStringList{"Ann Archer", "Bob"}));
    const QStringList warnings = TakeDamagedFileWarnings();
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_TRUE(warnings[0].startsWith("\"bracketplayers.dat\": ")) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[1].startsWith("\"bracketwinner.dat\": ")) << warnings[1].toStdString();

    // The results are rewritten when the window opens: the damaged ones are
    // kept aside first.
    BracketPool pool;
    const ScoringOptions o = BracketScoringOptions(pool.s, pool.s.WeeklySortOrder, 1);
    ASSERT_TRUE(WriteBracketWinnerFile(dir, pool.s.Schedule, pool.s.Players, pool.s.PlayerCount, o, 1));
    ExpectDamagedCopy(folder.path("bracketwinner.dat"), results.left(results.size() - 3), true);
}

} // namespace bracket_damage_test_unit
