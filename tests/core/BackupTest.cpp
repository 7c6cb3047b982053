#include "DataFolderFixture.h"

#include "core/Backup.h"

#include <QFileInfo>

namespace backup_test_unit {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

class BackupRestore : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        ASSERT_TRUE(backupDir.isValid());
        chosen.clear();
        SetDataFolderChooser([this](bool forBackup) {
            asked << forBackup;
            return chosen.isEmpty() ? QString() : chosen.takeFirst();
        });
    }
    void TearDown() override
    {
        SetDataFolderChooser(nullptr);
        DataFolderTest::TearDown();
    }

    // A program folder with every file of the set except the digit pool's.
    void PutProgramFiles()
    {
        PutRoster();
        PutSeason();
        QByteArray box(40, ' ');
        box[18] = char(21);   // box player ids 21 and 9
        box[19] = 0;
        box[38] = char(9);
        box[39] = 0;
        WriteBytes(Path("SBPlayer.dat"), box);
        WriteBytes(Path("SportBox.dat"), QByteArray("squares"));
        SetIni("SportsBox", "BoxPlayers", "25");
        SetIni("Options", "TiedGames", "Loss");
    }
    QString Backup(const QString& name) const { return backupDir.filePath(name); }
    QString BackupFolder() const { return backupDir.path() + "/"; }

    QTemporaryDir backupDir;
    QStringList chosen;
    QList<bool> asked;
};

TEST_F(BackupRestore, BackupSetOrderAndNames)
{
    QStringList names, listed;
    for (const BackupFile& f : BackupFileSet()) {
        names << f.name;
        listed << f.listedName;
    }
    EXPECT_EQ(names, (QStringList{"Pool.dat", "sbplayer.dat", "sportbox.dat", "digit.dat", "newdigit.dat",
                                  "Quillbrook2017.ini", "2017.nfl"}));
    EXPECT_EQ(listed, (QStringList{"Pool.dat", "SBPlayer.dat", "Sportbox.dat", "digit.dat", "newdigit.dat",
                                   "Quillbrook2017.ini", "2017.NFL"}));
}

TEST_F(BackupRestore, BackupCopiesWhatExistsAndListsIt)
{
    PutProgramFiles();
    WriteBytes(Path("Digit.dat"), QByteArray());   // empty: not copied
    chosen << BackupFolder();
    BackupDataFiles(*state);
    EXPECT_EQ(asked, QList<bool>{true});
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    const platform::ShownDialog& shown = platform::ShownDialogs()[0];
    EXPECT_EQ(shown.title, "Backup Quillbrook Data Files");
    EXPECT_EQ(shown.style, platform::OKCancel | platform::Information);
    EXPECT_EQ(shown.prompt, "Pool.dat" + kCrLf + "SBPlayer.dat" + kCrLf + "Sportbox.dat" + kCrLf +
                                "Quillbrook2017.ini" + kCrLf + "2017.NFL" + kCrLf);
    // Each copy is the original byte for byte, under the set's name.
    const QList<QPair<const char*, const char*>> copies = {{"Pool.dat", "Pool.dat"},
                                                           {"SBPlayer.dat", "sbplayer.dat"},
                                                           {"SportBox.dat", "sportbox.dat"},
                                                           {"Quillbrook2017.ini", "Quillbrook2017.ini"},
                                                           {"2017.NFL", "2017.nfl"}};
    for (const auto& [original, copy] : copies)
        EXPECT_EQ(ReadBytes(Backup(QLatin1String(copy))), ReadBytes(Path(QLatin1String(original)))) << copy;
    EXPECT_FALSE(QFileInfo::exists(Backup("digit.dat")));
    EXPECT_FALSE(QFileInfo::exists(Backup("newdigit.dat")));
    // The settings file keeps its owner-only permissions in the copy.
    EXPECT_EQ(QFileInfo(Backup("Quillbrook2017.ini")).permissions(), QFileInfo(state->IniPath).permissions());

    // A second backup lists only its own files and replaces the earlier copies.
    QFile::remove(Path("SBPlayer.dat"));
    QFile::remove(Path("SportBox.dat"));
    state->Players.removeLast();
    state->PlayerCount = 2;
    ASSERT_TRUE(SavePlayers(*state).ok);
    platform::ClearShownDialogs();
    chosen << BackupFolder();
    BackupDataFiles(*state);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "Pool.dat" + kCrLf + "Quillbrook2017.ini" + kCrLf + "2017.NFL" + kCrLf);
    EXPECT_EQ(ReadBytes(Backup("Pool.dat")).size(), 2 * kPlayerRecordSize);
}

TEST_F(BackupRestore, CancelledChooserDoesNothing)
{
    PutProgramFiles();
    BackupDataFiles(*state);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_TRUE(QDir(backupDir.path()).isEmpty());

    // A choice that is not a folder counts as cancelled.
    SetDataFolderChooser([this](bool) { return Backup("no-such-folder"); });
    EXPECT_EQ(ChooseDataFolder(true), "");
    SetDataFolderChooser([this](bool) { return backupDir.path(); });
    EXPECT_EQ(ChooseDataFolder(false), BackupFolder());
}

TEST_F(BackupRestore, RestoreBringsBackTheExactFilesAndTheSharedStateAtOnce)
{
    PutProgramFiles();
    // The season file holds no spread results (all read as pushes).
    for (int w = 0; w < kWeekSlots; ++w)
        for (int g = 0; g < kGameSlots; ++g)
            state->Game(w, g).SpreadWinner = state->Game(w, g).SpreadLoser = 0;
    ASSERT_TRUE(SaveSeason(*state).ok);
    chosen << BackupFolder();
    BackupDataFiles(*state);
    QMap<QString, QByteArray> saved;
    for (const char* f : {"Pool.dat", "SBPlayer.dat", "SportBox.dat", "Quillbrook2017.ini", "2017.NFL"})
        saved[QLatin1String(f)] = ReadBytes(Path(QLatin1String(f)));

    // The pool moves on after the backup: a member removed, scores changed,
    // settings changed.
    state->Players.removeFirst();
    state->PlayerCount = 2;
    ASSERT_TRUE(SavePlayers(*state).ok);
    state->Game(0, 0).HomeScore = 3;
    ASSERT_TRUE(SaveSeason(*state).ok);
    SetIni("Options", "TiedGames", "Win");
    WriteBytes(Path("SportBox.dat"), QByteArray("other squares"));

    // The restore: a fresh shared state that knows nothing yet.
    AppState& s = *state;
    s.Players.clear();
    s.PlayerCount = 0;
    s.RegularPoolCount = 0;
    s.Schedule = SeasonSchedule{};
    s.LastPlayerId = 0;
    platform::ClearShownDialogs();
    chosen << BackupFolder();
    platform::QueueMsgBoxAnswer(platform::OK);
    RestoreDataFiles(s);

    EXPECT_EQ(asked, (QList<bool>{true, false}));
    const auto& shown = platform::ShownDialogs();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].prompt, "Select the directory or drive where the Quillbrook Data Files were backed up.");
    EXPECT_EQ(shown[0].title, "Restore  Quillbrook Data Files");
    EXPECT_EQ(shown[0].style, platform::OKCancel | platform::Information | platform::DefaultButton2);
    EXPECT_EQ(shown[1].title, "Restored Quillbrook Data Files");
    EXPECT_EQ(shown[1].prompt, "The following files were restored from: " + BackupFolder() + kCrLf + kCrLf +
                                   "Pool.dat" + kCrLf + "SBPlayer.dat" + kCrLf + "Sportbox.dat" + kCrLf +
                                   "Quillbrook2017.ini" + kCrLf + "2017.NFL" + kCrLf);
    for (auto it = saved.constBegin(); it != saved.constEnd(); ++it)
        EXPECT_EQ(ReadBytes(Path(it.key())), it.value()) << it.key().toStdString();
    // Restored under the names already in the program folder, not beside them.
    EXPECT_FALSE(QFileInfo::exists(Path("2017.nfl")));
    EXPECT_FALSE(QFileInfo::exists(Path("sbplayer.dat")));

    // The shared state shows the restored roster and season at once.
    ASSERT_EQ(s.PlayerCount, 3);
    EXPECT_EQ(s.Players[0].PlayingName.trimmed(), "Alice");
    EXPECT_EQ(s.RegularPoolCount, 2);
    EXPECT_EQ(s.SurvivorCount, 1);
    EXPECT_EQ(s.Survivor2Count, 1);
    EXPECT_EQ(s.Game(0, 0).HomeScore, 24);
    // Spread results computed, not as stored.
    EXPECT_EQ(s.Game(0, 0).SpreadWinner, 9);
    EXPECT_EQ(s.Game(0, 1).SpreadWinner, 0);             // a push
    EXPECT_EQ(s.Game(1, 0).SpreadWinner, kNotDecided);   // not played
    EXPECT_EQ(s.Game(5, 5).SpreadWinner, kNotDecided);
    // BoxPlayers says 25, above every id on file (12, box players 21 and 9).
    EXPECT_EQ(s.LastPlayerId, 25);
}

TEST_F(BackupRestore, RestoreRaisesLastPlayerIdAboveTheIdsOnFile)
{
    PutProgramFiles();
    SetIni("SportsBox", "BoxPlayers", "4");   // lower than ids on file
    chosen << BackupFolder();
    BackupDataFiles(*state);
    platform::ClearShownDialogs();

    // Restoring only the settings file: the roster and season are read again
    // from the unchanged files.
    for (const char* f : {"Pool.dat", "sbplayer.dat", "sportbox.dat", "2017.nfl"})
        QFile::remove(Backup(QLatin1String(f)));
    state->Players.clear();
    state->PlayerCount = 0;
    state->Schedule = SeasonSchedule{};
    chosen << BackupFolder();
    platform::QueueMsgBoxAnswer(platform::OK);
    RestoreDataFiles(*state);
    ASSERT_EQ(platform::ShownDialogs().size(), 2);
    EXPECT_TRUE(platform::ShownDialogs()[1].prompt.endsWith(kCrLf + kCrLf + "Quillbrook2017.ini" + kCrLf));
    EXPECT_EQ(state->PlayerCount, 3);
    EXPECT_EQ(state->Game(0, 0).HomeTeam, 5);
    // The box player with id 21 is the largest id on file.
    EXPECT_EQ(state->LastPlayerId, 21);

    SetIni("SportsBox", "BoxPlayers", "3");
    QFile::remove(Path("SBPlayer.dat"));
    WriteBytes(Path("SBPlayer.dat"), QByteArray());
    EXPECT_TRUE(ReloadRestoredData(*state).ok);
    EXPECT_EQ(state->LastPlayerId, 12);   // Bob's id
}

TEST_F(BackupRestore, RestoreFromAFolderWithoutDataAsksAgain)
{
    PutProgramFiles();
    const QByteArray pool = ReadBytes(Path("Pool.dat"));
    QTemporaryDir empty;
    WriteBytes(empty.filePath("Pool.dat"), QByteArray());   // empty files do not count
    // Retry: the chooser comes again; then Cancel.
    chosen << empty.path() << empty.path();
    platform::QueueMsgBoxAnswer(platform::OK);
    platform::QueueMsgBoxAnswer(platform::Retry);
    platform::QueueMsgBoxAnswer(platform::Cancel);
    RestoreDataFiles(*state);
    EXPECT_EQ(asked, (QList<bool>{false, false}));
    const auto& shown = platform::ShownDialogs();
    ASSERT_EQ(shown.size(), 3);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(shown[i].prompt, "No Quillbrook files were found in the directory you selected.");
        EXPECT_EQ(shown[i].title, "No Quillbrook Data Files Found");
        EXPECT_EQ(shown[i].style, platform::RetryCancel | platform::Exclamation);
    }
    EXPECT_EQ(ReadBytes(Path("Pool.dat")), pool);
    EXPECT_EQ(state->PlayerCount, 3);

    // Cancel at the first question: no chooser.
    asked.clear();
    platform::ClearShownDialogs();
    platform::QueueMsgBoxAnswer(platform::Cancel);
    RestoreDataFiles(*state);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(platform::ShownDialogs().size(), 1);

    // Enter at the first question is Cancel too.
    platform::ClearShownDialogs();
    RestoreDataFiles(*state);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(ReadBytes(Path("Pool.dat")), pool);
}

// The settings file holds mail passwords: a restore leaves it readable by its
// owner only, whatever permissions the backup's copy has.
TEST_F(BackupRestore, RestoredSettingsFileStaysOwnerOnly)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions sources[] = {
        ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther,                          // 0644
        ownerOnly | QFileDevice::ExeOwner | others,                                            // 0777
    };
    PutProgramFiles();
    for (const QFileDevice::Permissions source : sources) {
        WriteBytes(Backup("Quillbrook2017.ini"), "[SportsBox]\r\nBoxPlayers=30\r\n");
        ASSERT_TRUE(QFile::setPermissions(Backup("Quillbrook2017.ini"), source));
        chosen << BackupFolder();
        platform::QueueMsgBoxAnswer(platform::OK);
        RestoreDataFiles(*state);
        EXPECT_EQ(ReadBytes(state->IniPath), "[SportsBox]\r\nBoxPlayers=30\r\n");
        const QFileDevice::Permissions got = QFileInfo(state->IniPath).permissions();
        EXPECT_TRUE(got & QFileDevice::ReadOwner);
        EXPECT_FALSE(got & (others | QFileDevice::ExeOwner)) << std::hex << int(source);
    }
}

// The player file holds the members' passwords: every save, backup copy and
// restore leaves it readable by its owner only, whatever it was before.
TEST_F(BackupRestore, PlayerFileStaysOwnerOnlyAcrossSavesBackupsAndRestores)
{
    const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther;   // 0644
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    auto ownerOnly = [&](const QString& path) {
        const QFileDevice::Permissions got = QFileInfo(path).permissions();
        return (got & QFileDevice::ReadOwner) && !(got & others);
    };
    PutProgramFiles();
    EXPECT_TRUE(ownerOnly(Path("Pool.dat")));
    ASSERT_TRUE(QFile::setPermissions(Path("Pool.dat"), shared));
    ASSERT_TRUE(SavePlayers(*state).ok);
    EXPECT_TRUE(ownerOnly(Path("Pool.dat")));

    ASSERT_TRUE(QFile::setPermissions(Path("Pool.dat"), shared));
    chosen << BackupFolder();
    BackupDataFiles(*state);
    ASSERT_TRUE(QFileInfo::exists(Backup("Pool.dat")));
    EXPECT_TRUE(ownerOnly(Backup("Pool.dat")));

    ASSERT_TRUE(QFile::setPermissions(Backup("Pool.dat"), shared));
    chosen << BackupFolder();
    platform::QueueMsgBoxAnswer(platform::OK);
    RestoreDataFiles(*state);
    EXPECT_TRUE(ownerOnly(Path("Pool.dat")));
    // Other data files keep the permissions they had.
    EXPECT_EQ(QFileInfo(Path("2017.NFL")).permissions() & QFileDevice::ReadOther,
              QFileInfo(Backup("2017.nfl")).permissions() & QFileDevice::ReadOther);
}

TEST_F(BackupRestore, FailedCopyStopsAndKeepsTheSharedData)
{
    PutProgramFiles();
    chosen << BackupFolder();
    BackupDataFiles(*state);
    // A folder in the way of the settings file makes its copy fail.
    QFile::remove(Path("Quillbrook2017.ini"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("Quillbrook2017.ini"));
    state->Players.removeLast();
    state->PlayerCount = 2;
    platform::ClearShownDialogs();
    chosen << BackupFolder();
    platform::QueueMsgBoxAnswer(platform::OK);
    RestoreDataFiles(*state);
    ASSERT_EQ(platform::ShownDialogs().size(), 2);
    EXPECT_TRUE(platform::ShownDialogs()[1].prompt.startsWith("Error:75 ")) << platform::ShownDialogs()[1].prompt.toStdString();
    EXPECT_EQ(state->PlayerCount, 2);   // no reload
}

TEST_F(BackupRestore, SharedPoolFileBlanksPrivateFieldsAndHoldsOnlyTheRoster)
{
    PutRoster();
    // An older, longer file: its extra records must not survive.
    ASSERT_TRUE(QDir(dir.path()).mkdir("SHARE"));
    WriteBytes(Path("SHARE/SHARE.DAT"), QByteArray(5 * kPlayerRecordSize, 'x'));
    const QVector<PlayerRecord> before = state->Players;
    CreateSharedPoolFile(*state);

    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "SHARE.DAT is in the Quillbrook\\SHARE directory.");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Shared Pool File Created.");
    EXPECT_EQ(state->Players, before);

    const QByteArray shared = ReadBytes(Path("SHARE/SHARE.DAT"));
    ASSERT_EQ(shared.size(), 3 * kPlayerRecordSize);
    for (int i = 0; i < 3; ++i) {
        const PlayerRecord p = UnpackPlayerRecord(shared.constData() + i * kPlayerRecordSize);
        EXPECT_EQ(p.Email, QString(kEmailWidth, ' '));
        EXPECT_EQ(p.Password, QString(kPasswordWidth, ' '));
        EXPECT_EQ(p.Phone, QString(kPhoneWidth, ' '));
        PlayerRecord expected = before[i];
        expected.Email = p.Email;
        expected.Password = p.Password;
        expected.Phone = p.Phone;
        EXPECT_EQ(p, expected);   // picks and everything else as in the roster
    }
    EXPECT_EQ(QDir::currentPath() + "/", platform::ProgramFolder());

    // Without the folder it is created.
    QDir(Path("SHARE")).removeRecursively();
    CreateSharedPoolFile(*state);
    EXPECT_EQ(ReadBytes(Path("SHARE/SHARE.DAT")).size(), 3 * kPlayerRecordSize);
}

} // namespace

} // namespace backup_test_unit
