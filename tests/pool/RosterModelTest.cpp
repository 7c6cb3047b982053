/*
 * Tests for the roster model, with no windows involved. One set checks how the nine membership
 * boxes turn into the pool-kind and side-pool fields and back again. Another checks how the roster
 * list sorts names and where a new name goes in. The RosterWorkingCopy tests Load the stored
 * players, then Add, Rename, Remove or edit details, then Build a SavedRoster; Build gives new ids
 * in list order and refuses a roster that changed after Load. The WriteRosterFile tests cover the
 * rewrite through "PTemp.dat", owner-only permissions, failure handling and the copy kept of a
 * damaged player file.
 */
#include "RosterTestSupport.h"
#include "pool/RosterModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace roster_model_test_unit {

using namespace roster_test;

namespace {

// Builds a box set with only the listed indexes ticked; the {} start leaves every other box
// unticked, so boxes({}) means no box at all.
MembershipBoxes boxes(std::initializer_list<int> ticked)
{
    MembershipBoxes b{};
    for (int i : ticked)
        b[i] = true;
    return b;
}

// Builds a record with only the membership fields set. The side pools after MarginMember default
// to 0, so short calls read as "not a member".
PlayerDetailsRecord membership(quint8 kind, quint8 surv, quint8 surv2, quint8 margin, quint8 high5 = 0,
                               quint8 bookie = 0, quint8 conf = 0, quint8 low = 0)
{
    PlayerDetailsRecord d;
    d.PoolKind = kind;
    d.SurvivorMember = surv;
    d.Survivor2Member = surv2;
    d.MarginMember = margin;
    d.High5Member = high5;
    d.BookieMember = bookie;
    d.ConferenceMember = conf;
    d.LowPositionMember = low;
    return d;
}

} // namespace

TEST(RosterMembership, BoxesSetPoolKindAndSidePools)
{
    // Kind 0 is weekly and season, 1 weekly only, 2 season only. Survivor, Survivor2 and Margin
    // take 2 when held without weekly or season, and 1 alongside them. The High5, Bookie,
    // Conference and LowPosition boxes alone give all zeros.
    const QVector<std::pair<MembershipBoxes, PlayerDetailsRecord>> cases = {
        {boxes({}), membership(0, 0, 0, 0)},                                  // no box: weekly and season
        {boxes({BoxSeason}), membership(2, 0, 0, 0)},                         // the dialog's default
        {boxes({BoxSeason, BoxWeekly}), membership(0, 0, 0, 0)},
        {boxes({BoxWeekly}), membership(1, 0, 0, 0)},
        {boxes({BoxSurvivor}), membership(0, 2, 0, 0)},                       // survivor only
        {boxes({BoxSurvivor, BoxSurvivor2, BoxMargin}), membership(0, 2, 2, 2)},
        {boxes({BoxHigh5, BoxBookie, BoxConference, BoxLowPosition}), membership(0, 0, 0, 0)},
        {boxes({BoxWeekly, BoxSurvivor, BoxMargin, BoxHigh5, BoxBookie, BoxConference, BoxLowPosition}),
         membership(1, 1, 0, 1, 1, 1, 1, 1)},
        {boxes({BoxSeason, BoxSurvivor2}), membership(2, 0, 1, 0)},
    };
    for (const auto& [ticked, expected] : cases) {
        // Starts every field at 1, so a field that SetMembershipFromBoxes leaves alone makes the
        // comparison fail.
        PlayerDetailsRecord d = membership(1, 1, 1, 1, 1, 1, 1, 1);   // every field is rewritten
        SetMembershipFromBoxes(d, ticked);
        EXPECT_EQ(d, expected);
    }
}

TEST(RosterMembership, EditDialogTicksFromMemberships)
{
    // Weekly-and-season member of every side pool.
    MembershipBoxes b = BoxesFromMembership(membership(0, 1, 1, 1, 1, 1, 1, 1));
    // Kind 0 with every side pool at 1 ticks all nine boxes, indexes 0 to 8.
    EXPECT_EQ(b, boxes({0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // Season only.
    EXPECT_EQ(BoxesFromMembership(membership(2, 0, 0, 0)), boxes({BoxSeason}));
    EXPECT_EQ(BoxesFromMembership(membership(1, 0, 0, 0)), boxes({BoxWeekly}));
    // A side pool held alone unticks the weekly and season boxes.
    EXPECT_EQ(BoxesFromMembership(membership(0, 0, 2, 1)), boxes({BoxSurvivor2, BoxMargin}));

    // Ticks read back give the same memberships.
    for (const PlayerDetailsRecord& d : {membership(0, 0, 0, 0), membership(2, 1, 0, 0, 1), membership(1, 0, 1, 1, 0, 1, 1, 1),
                                         membership(0, 2, 0, 2)}) {
        // A default record as the target, so the round trip only passes if SetMembershipFromBoxes
        // sets every membership field from the boxes alone.
        PlayerDetailsRecord back;
        SetMembershipFromBoxes(back, BoxesFromMembership(d));
        EXPECT_EQ(back, d);
    }
}

TEST(RosterList, SortsWithoutRegardToCaseAndKeepsEqualNamesInArrivalOrder)
{
    // Each entry keeps its first position as Index, so the sort's handling of "Bob" and "BOB" can
    // be seen.
    QVector<RosterEntry> entries = {{"zack", 0}, {"Bob", 1}, {"alice", 2}, {"BOB", 3}, {"Carl", 4}};
    const QVector<RosterEntry> sorted = SortedRosterEntries(entries);
    QStringList names;
    QVector<int> indexes;
    for (const RosterEntry& e : sorted) {
        names << e.Name;
        indexes << e.Index;
    }
    EXPECT_EQ(names, QStringList({"alice", "Bob", "BOB", "Carl", "zack"}));
    // The comparison ignores case and is stable: "Bob" (index 1) stays ahead of "BOB" (index 3)
    // because it came first.
    EXPECT_EQ(indexes, QVector<int>({2, 1, 3, 4, 0}));
    // An equal name goes after all the equal names already there: "bob" lands at 3, past both
    // Bobs. A name before every entry gives 0, and one after them all gives the list size, here 5.
    EXPECT_EQ(RosterInsertPosition(sorted, "bob"), 3);
    EXPECT_EQ(RosterInsertPosition(sorted, "Aaron"), 0);
    EXPECT_EQ(RosterInsertPosition(sorted, "Zed"), 5);
}

TEST(RosterSave, NewIdsFollowTheListOrderAndExistingMembersKeepTheirRecords)
{
    QVector<PlayerRecord> players = {MemberWithPicks("Mike", 7), MemberWithPicks("Bill", 3)};
    players[1].SurvivorPick[4] = 9;
    players[1].ConferenceMember[5] = 1;

    RosterWorkingCopy copy;
    // The second argument is the saved player count. The working copy keeps it apart from the
    // pending count, which grows as members are added.
    copy.Load(players, players.size());
    PlayerDetailsRecord zed;
    zed.Email = "zed@example.com";
    SetMembershipFromBoxes(zed, boxes({BoxSeason}));
    copy.Add("Zed", zed);          // added first, sorts last
    PlayerDetailsRecord adam;
    SetMembershipFromBoxes(adam, boxes({}));
    copy.Add("adam", adam);        // added second, sorts first
    // Index 1 is Bill both in arrival order and in the sorted list adam, Bill, Mike, Zed.
    copy.DetailsAt(1).Phone = "555-9999";
    EXPECT_EQ(copy.PendingCount(), 4);
    EXPECT_EQ(copy.SavedPlayerCount(), 2);

    // With 20 as the last id, new members are numbered in list order, not in the order they were
    // added: adam gets 21 and Zed 22, and the returned LastPlayerId is 22.
    const SavedRoster saved = copy.Build(players, 20);
    ASSERT_EQ(saved.Players.size(), 4);
    EXPECT_EQ(saved.LastPlayerId, 22);
    EXPECT_EQ(saved.Players[0].PlayingName, FixedText("adam", kPlayingNameWidth));
    EXPECT_EQ(saved.Players[0].PlayerId, 21);
    // Existing members keep their stored ids, Bill 3 and Mike 7, whatever the new members get.
    EXPECT_EQ(saved.Players[1].PlayerId, 3);
    EXPECT_EQ(saved.Players[2].PlayerId, 7);
    EXPECT_EQ(saved.Players[3].PlayingName.trimmed(), "Zed");
    EXPECT_EQ(saved.Players[3].PlayerId, 22);
    EXPECT_EQ(saved.Players[3].PoolKind, 2);
    EXPECT_EQ(saved.Players[3].Email, FixedText("zed@example.com", kEmailWidth));

    // The existing member carries every field over, with the edited detail.
    PlayerRecord bill = players[1];
    bill.Phone = FixedText("555-9999", kPhoneWidth);
    // The whole record is compared, so picks, SurvivorPick and ConferenceMember must carry over
    // unchanged; only Phone changes, padded to its fixed width.
    EXPECT_EQ(saved.Players[1], bill);
    // A new member starts with nothing.
    PlayerRecord fresh;
    fresh.PlayingName = saved.Players[0].PlayingName;
    fresh.PlayerId = 21;
    EXPECT_EQ(saved.Players[0], fresh);
}

TEST(RosterSave, RenamedAndRemovedEntries)
{
    const QVector<PlayerRecord> players = {MemberWithPicks("Anna", 1), MemberWithPicks("Bert", 2),
                                           MemberWithPicks("Cleo", 3)};
    RosterWorkingCopy copy;
    copy.Load(players, players.size());
    // Rename returns the entry's new index: Zoe sorts after Bert and Cleo, so it moves to 2. The
    // Remove(0) that follows then takes Bert.
    EXPECT_EQ(copy.Rename(0, "Zoe"), 2);      // Anna becomes Zoe and moves last
    copy.Remove(0);                           // Bert
    const SavedRoster saved = copy.Build(players, 3);
    ASSERT_EQ(saved.Players.size(), 2);
    EXPECT_EQ(saved.Players[0].PlayingName.trimmed(), "Cleo");
    EXPECT_EQ(saved.Players[1].PlayingName, FixedText("Zoe", kPlayingNameWidth));
    // The renamed member keeps Anna's id 1 and her picks. With no new member, LastPlayerId stays
    // at the 3 passed in.
    EXPECT_EQ(saved.Players[1].PlayerId, 1);
    EXPECT_EQ(saved.Players[1].Picks, players[0].Picks);
    EXPECT_EQ(saved.LastPlayerId, 3);
}

TEST(RosterFile, RewriteGoesThroughTheTemporaryFile)
{
    QTemporaryDir dir;
    const QVector<PlayerRecord> roster = {Member("Anna", 1), Member("Bert", 2)};
    // Five old records are written first, so a rewrite that only overwrote in place would leave a
    // longer file.
    ASSERT_TRUE(SavePlayerFile(dir.filePath("pool.DAT"), QVector<PlayerRecord>(5, Member("Old", 9)), 5).ok);

    const StoreResult r = WriteRosterFile(dir.path(), roster);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // The existing file keeps its name; the temporary file is gone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"pool.DAT"}));
    QFile f(dir.filePath("pool.DAT"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    ASSERT_EQ(data.size(), 2 * kPlayerRecordSize);
    // The second record unpacks to the second roster member, so records are written in the order
    // given.
    EXPECT_EQ(UnpackPlayerRecord(data.constData() + kPlayerRecordSize), roster[1]);

    // An empty roster leaves an empty file.
    ASSERT_TRUE(WriteRosterFile(dir.path(), {}).ok);
    // An empty roster leaves a zero-length file rather than no file.
    EXPECT_EQ(QFileInfo(dir.filePath("pool.DAT")).size(), 0);
}

// The player file holds the members' passwords: the roster writes it, and
// its work file, readable by the owner only, also over a file that was not.
TEST(RosterFile, PlayerFileIsWrittenOwnerOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(SavePlayerFile(dir.filePath("Pool.dat"), {Member("Anna", 1)}, 1).ok);
    // Group and other read are opened first, so the check below shows the rewrite closes them
    // again.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("Pool.dat"), QFile::ReadOwner | QFile::WriteOwner |
                                                                    QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(WriteRosterFile(dir.path(), {Member("Bert", 2)}).ok);
    EXPECT_EQ(QFile::permissions(dir.filePath("Pool.dat")) & (QFile::ReadGroup | QFile::WriteGroup |
                                                               QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Pool.dat"}));
}

TEST(RosterFile, FailedTemporaryFileLeavesThePlayerFileAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(SavePlayerFile(dir.filePath("Pool.dat"), {Member("Anna", 1)}, 1).ok);
    const QByteArray before = [&] {
        QFile f(dir.filePath("Pool.dat"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // A folder in the way of "PTemp.dat".
    ASSERT_TRUE(QDir(dir.path()).mkdir("PTemp.dat"));

    const StoreResult r = WriteRosterFile(dir.path(), {Member("Bert", 2), Member("Cleo", 3)});
    EXPECT_FALSE(r.ok);
    // A failed write must carry a message, and the player file's bytes must match what was there
    // before.
    EXPECT_FALSE(r.error.isEmpty());
    QFile f(dir.filePath("Pool.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// The roster changed under a list that was still open (a restore, a reset, a
// second list): the list's indexes no longer name the members it loaded.
struct StaleCase {
    const char* name;
    // Runs after Load and before Build, changing either the stored players or the working copy.
    std::function<void(QVector<PlayerRecord>& players, RosterWorkingCopy& copy)> change;
    // Passed to Build as the last id handed out.
    qint16 lastPlayerId;
    // Text that the refusal message must contain.
    const char* why;
};
// The case by its name in test listings (not its bytes).
inline void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.name; }

class StaleRoster : public ::testing::TestWithParam<StaleCase> {};

TEST_P(StaleRoster, IsRefusedBeforeAnythingIsBuilt)
{
    const StaleCase& c = GetParam();
    QVector<PlayerRecord> players = {MemberWithPicks("Anna", 1), MemberWithPicks("Bert", 2),
                                     MemberWithPicks("Cleo", 3)};
    RosterWorkingCopy copy;
    copy.Load(players, players.size());
    c.change(players, copy);
    const SavedRoster saved = copy.Build(players, c.lastPlayerId);
    // Each stale case must fail as a whole: no players built, the cause named, and "Nothing was
    // saved" in the message.
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.Players.isEmpty());
    EXPECT_TRUE(saved.error.contains(c.why)) << saved.error.toStdString();
    EXPECT_TRUE(saved.error.contains("Nothing was saved"));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, StaleRoster,
    ::testing::Values(
        StaleCase{"roster_shrank", [](QVector<PlayerRecord>& p, RosterWorkingCopy&) { p.resize(1); }, 3,
                  "no longer in the roster"},
        StaleCase{"roster_emptied", [](QVector<PlayerRecord>& p, RosterWorkingCopy&) { p.clear(); }, 3,
                  "no longer in the roster"},
        StaleCase{"other_member_in_the_slot",
                  [](QVector<PlayerRecord>& p, RosterWorkingCopy&) { p[1] = MemberWithPicks("Dora", 4); }, 4,
                  "another member now holds its place"},
        StaleCase{"no_ids_left",
                  [](QVector<PlayerRecord>&, RosterWorkingCopy& c) { c.Add("New", PlayerDetailsRecord{}); },
                  32767, "no player ids left"}),
    [](const ::testing::TestParamInfo<StaleCase>& info) { return std::string(info.param.name); });

TEST(RosterFile, ADamagedPlayerFileIsCopiedBeforeTheRewrite)
{
    QTemporaryDir dir;
    const QString pool = dir.filePath("Pool.dat");
    {
        QFile f(pool);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One whole record followed by 7 stray bytes, so the file is kPlayerRecordSize + 7 bytes
        // long.
        f.write(PackPlayerRecord(Member("Anna", 1)) + "partial");
    }
    // Notes the player file as read with damage, passing the same kPlayerRecordSize + 7 as the
    // file's length.
    NoteDataFileRead(pool, PlayerFileDamage(kPlayerRecordSize + 7));
    ASSERT_TRUE(WriteRosterFile(dir.path(), {Member("Anna", 1)}).ok);
    const QString copy = DamagedFileCopy(pool);
    ASSERT_FALSE(copy.isEmpty());
    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The kept copy must still hold the stray bytes, while the rewritten file holds exactly one
    // record.
    EXPECT_TRUE(kept.readAll().endsWith("partial"));
    EXPECT_EQ(QFileInfo(pool).size(), kPlayerRecordSize);
    // Clears the damaged-file notes so later tests start without them.
    ForgetDamagedFiles();
}

} // namespace roster_model_test_unit
