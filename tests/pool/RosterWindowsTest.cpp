/*
 * Drives the player list window frmPlayer and its add and edit dialogs. Each test starts from a
 * saved roster of mike (7), Bill (3) and Ann (5), with last id 10. Additions, renames and removals
 * stay in the list's working copy until SaveRoster writes "Pool.dat" and updates the shared
 * AppState. Closing with changes asks Yes/No/Cancel. Message boxes are scripted, so tests queue
 * answers and read the prompts back. The later tests open the list under frmMain and check that
 * while a list is loaded, shown or hidden behind its dialog, the main window refuses a second
 * list, the reset and the restore.
 */
#include "RosterTestSupport.h"
#include "core/WindowRegistry.h"
#include "pool/frmAddPlayer.h"
#include "pool/frmEditPlayer.h"
#include "pool/frmPlayer.h"
#include "core/WindowHelpers.h"
#include "support/Typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include "core/Backup.h"
#include "core/frmMain.h"

// Registration functions used by the registration test and by LoadedRosterList's SetUp.
void RegisterRosterWindows();
void RegisterCoreWindows();

namespace roster_windows_test_unit {

using namespace roster_test;

namespace {

// Runs pending deleteLater deletions now, so closed windows are really gone before QPointer or
// findChild checks.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void pressEnter(QWidget* box)
{
    // The key event carries "\r" as its text as well as the Return key code.
    PressKey(box, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
}

template <typename T>
T* child(QObject* parent, const QString& name)
{
    // Looks up by object name; a missing widget fails the test with that name in the message.
    T* w = parent->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

QStringList listNames(const frmPlayer& list)
{
    QStringList out;
    // Trimmed because list entries keep their fixed-width padded names.
    for (int i = 0; i < list.lstPlayer()->count(); ++i)
        out << list.lstPlayer()->item(i)->text().trimmed();
    return out;
}

class RosterWindows : public PoolFolderTest {
protected:
    void SetUp() override
    {
        PoolFolderTest::SetUp();
        // The roster is stored out of name order, so a save that sorts it can be seen, and last id
        // 10 makes new members start at 11.
        SetRoster({MemberWithPicks("mike", 7), MemberWithPicks("Bill", 3), MemberWithPicks("Ann", 5)});
        state->LastPlayerId = 10;
        SaveRoster();
    }
    void TearDown() override
    {
        flushDeletes();
        PoolFolderTest::TearDown();
    }

    frmAddPlayer* openAdd(frmPlayer& list)
    {
        // The add dialog is created as a child of the list, which is why findChild finds it.
        list.cmdAdd_Click();
        auto* add = list.findChild<frmAddPlayer*>();
        EXPECT_NE(add, nullptr);
        return add;
    }
    void add(frmAddPlayer* dialog, const QString& name, std::initializer_list<int> ticked)
    {
        // Unticks every box first, because the dialog keeps its own default tick after each add.
        for (int i = 0; i < kMembershipBoxes; ++i)
            child<QCheckBox>(dialog, QStringLiteral("opCheckJoined(%1)").arg(i))->setChecked(false);
        for (int i : ticked)
            child<QCheckBox>(dialog, QStringLiteral("opCheckJoined(%1)").arg(i))->setChecked(true);
        dialog->TxtAddPl()->setText(name);
        // Clicking OK adds the member to the list's working copy and leaves the dialog open for
        // the next name.
        dialog->cmdOK()->click();
    }
    frmEditPlayer* openEdit(frmPlayer& list, const QString& name)
    {
        // MatchStartsWith because items hold padded names. Exactly one match is expected.
        const QList<QListWidgetItem*> found = list.lstPlayer()->findItems(name, Qt::MatchStartsWith);
        EXPECT_EQ(found.size(), 1);
        list.lstPlayer()->setCurrentItem(found.value(0));
        list.cmdEdit_Click();
        auto* edit = list.findChild<frmEditPlayer*>();
        EXPECT_NE(edit, nullptr);
        return edit;
    }
};

} // namespace

TEST_F(RosterWindows, OpensOnTheSortedRosterWithButtonsFollowingTheSelection)
{
    frmPlayer list(*state);
    EXPECT_EQ(list.windowTitle(), "Player List");
    EXPECT_EQ(listNames(list), QStringList({"Ann", "Bill", "mike"}));
    // Entries keep the stored 18-character names.
    EXPECT_EQ(list.lstPlayer()->item(0)->text(), FixedText("Ann", kPlayingNameWidth));
    // lblNum shows the member count.
    EXPECT_EQ(child<QLabel>(&list, "lblNum")->text(), "3");
    auto* edit = child<QPushButton>(&list, "cmdEdit");
    auto* remove = child<QPushButton>(&list, "cmdRemove");
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
    // Edit and Remove only become enabled once a row is current.
    list.lstPlayer()->setCurrentRow(1);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_TRUE(child<QPushButton>(&list, "cmdCancel")->isDefault());
}

TEST_F(RosterWindows, OkWithoutChangesRewritesTheFileInNameOrder)
{
    frmPlayer list(*state);
    list.show();
    // SaveRoster writes the file even with nothing changed, and hides the list without asking
    // anything.
    ASSERT_TRUE(list.SaveRoster());
    EXPECT_FALSE(list.isVisible());
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());

    const QVector<PlayerRecord> file = PoolFileRecords();
    ASSERT_EQ(file.size(), 3);
    // The records come back sorted by name, Ann, Bill, mike, and otherwise exactly as stored.
    EXPECT_EQ(file[0], MemberWithPicks("Ann", 5));
    EXPECT_EQ(file[1], MemberWithPicks("Bill", 3));
    EXPECT_EQ(file[2], MemberWithPicks("mike", 7));
    EXPECT_EQ(state->Players.mid(0, 3), file);
    EXPECT_EQ(state->PlayerCount, 3);
    // The last player id is also written to the settings file, under section "SportsBox", key
    // "BoxPlayers".
    EXPECT_EQ(platform::GetPrivateProfileString("SportsBox", "BoxPlayers", "", 20, state->IniPath), "10");
    // The temporary file used for the rewrite must be gone after a successful save.
    EXPECT_FALSE(QFile::exists(dir.filePath("PTemp.dat")));
}

TEST_F(RosterWindows, AddedMembersWaitInTheEditorAndGetIdsInNameOrder)
{
    frmPlayer list(*state);
    list.show();
    frmAddPlayer* dialog = openAdd(list);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Add Players");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(list.isVisible());
    // Box 0 is ticked by default, and OK stays disabled until a name is typed.
    EXPECT_TRUE(child<QCheckBox>(dialog, "opCheckJoined(0)")->isChecked());
    EXPECT_FALSE(dialog->cmdOK()->isEnabled());

    // With the default tick only: a season-pool member.
    dialog->TxtAddPl()->setText("  Zed ");
    child<QLineEdit>(dialog, "txtEMail")->setText(" zed@example.com ");
    child<QLineEdit>(dialog, "txtRealName")->setText(QString(30, 'R'));
    child<QCheckBox>(dialog, "opCheckJoined(4)")->setChecked(true);
    dialog->cmdOK()->click();
    // After each add the text boxes are cleared and the boxes go back to the default tick only.
    EXPECT_TRUE(dialog->TxtAddPl()->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>(dialog, "txtEMail")->text().isEmpty());
    EXPECT_TRUE(child<QCheckBox>(dialog, "opCheckJoined(0)")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(dialog, "opCheckJoined(4)")->isChecked());

    add(dialog, "aaron", {BoxSurvivor});   // survivor pool only
    add(dialog, "Bill", {});               // a second Bill is allowed

    // The shared roster is untouched until the list is saved.
    EXPECT_EQ(state->PlayerCount, 3);
    EXPECT_EQ(state->Players.size(), 3);
    EXPECT_EQ(list.WorkingCopy().PendingCount(), 6);
    EXPECT_EQ(child<QLabel>(&list, "lblNum")->text(), "6");
    EXPECT_EQ(listNames(list), QStringList({"aaron", "Ann", "Bill", "Bill", "mike", "Zed"}));

    child<QPushButton>(dialog, "cmdCancel")->click();
    EXPECT_TRUE(list.isVisible());
    EXPECT_TRUE(list.PlayersEdited());

    ASSERT_TRUE(list.SaveRoster());
    const QVector<PlayerRecord> file = PoolFileRecords();
    ASSERT_EQ(file.size(), 6);
    QStringList names;
    QVector<int> ids;
    for (const PlayerRecord& p : file) {
        names << p.PlayingName.trimmed();
        ids << p.PlayerId;
    }
    EXPECT_EQ(names, QStringList({"aaron", "Ann", "Bill", "Bill", "mike", "Zed"}));
    // The new "Bill" sorts before the stored, blank-padded one.
    EXPECT_EQ(ids, QVector<int>({11, 5, 12, 3, 7, 13}));
    EXPECT_EQ(state->LastPlayerId, 13);
    EXPECT_EQ(platform::GetPrivateProfileString("SportsBox", "BoxPlayers", "", 20, state->IniPath), "13");
    EXPECT_EQ(state->PlayerCount, 6);
    // 5 regular members because aaron, in the survivor pool only, is not counted there; he is the
    // one survivor member.
    EXPECT_EQ(state->RegularPoolCount, 5);
    EXPECT_EQ(state->SurvivorCount, 1);

    // A survivor-only member stores SurvivorMember 2. Zed, with the default season box and box 4,
    // stores PoolKind 2 and High5Member 1.
    EXPECT_EQ(file[0].SurvivorMember, 2);
    EXPECT_EQ(file[0].PoolKind, 0);
    EXPECT_EQ(file[2].PoolKind, 0);
    EXPECT_EQ(file[5].PoolKind, 2);
    EXPECT_EQ(file[5].High5Member, 1);
    EXPECT_EQ(file[5].Email, FixedText("zed@example.com", kEmailWidth));
    EXPECT_EQ(file[5].RealName, QString(25, 'R'));
    EXPECT_EQ(file[5].Picks, PlayerRecord().Picks);
}

TEST_F(RosterWindows, EnterInTheAddDialogBoxes)
{
    frmPlayer list(*state);
    frmAddPlayer* dialog = openAdd(list);
    auto* phone = child<QLineEdit>(dialog, "txtPhone");

    // Name empty: Enter in a filled phone box adds nothing.
    phone->setText("555-1234");
    pressEnter(phone);
    EXPECT_EQ(list.WorkingCopy().PendingCount(), 3);

    // Enter in an empty box adds nothing either.
    phone->clear();
    dialog->TxtAddPl()->setText("Dora");
    pressEnter(phone);
    EXPECT_EQ(list.WorkingCopy().PendingCount(), 3);

    // Enter in a filled box with a name adds.
    phone->setText("555-1234");
    pressEnter(phone);
    EXPECT_EQ(list.WorkingCopy().PendingCount(), 4);
    dialog->TxtAddPl()->setText("Earl");
    pressEnter(dialog->TxtAddPl());
    EXPECT_EQ(listNames(list), QStringList({"Ann", "Bill", "Dora", "Earl", "mike"}));
    EXPECT_EQ(list.WorkingCopy().Details()[3].Phone, "555-1234");

    // Hint shows one scripted message about the characters allowed in names and passwords.
    dialog->cmdHint_Click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Entering Names and Passwords");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "In order for the E-Mail Importer to work correctly, Names and Passwords can only contain the "
              "following characters:\r\n\r\nAlphabet characters\r\nNumbers\r\nPeriod\r\nSpaces\r\nApostrophe");
}

// A name of blanks only is no name: neither Add, Enter nor the edit's OK takes it.
TEST_F(RosterWindows, ANameOfBlanksOnlyIsRefusedLikeAnEmptyOne)
{
    frmPlayer list(*state);
    frmAddPlayer* dialog = openAdd(list);
    // Both blank strings must leave OK disabled, and neither Enter nor a direct cmdOK_Click may
    // add them.
    for (const char* blanks : {" ", "     "}) {
        dialog->TxtAddPl()->setText(blanks);
        EXPECT_FALSE(dialog->cmdOK()->isEnabled()) << '"' << blanks << '"';
        pressEnter(dialog->TxtAddPl());
        dialog->cmdOK_Click();
        EXPECT_EQ(list.WorkingCopy().PendingCount(), 3) << '"' << blanks << '"';
    }
    // Surrounding blanks are trimmed, so "  Dora " is taken and listed as "Dora".
    dialog->TxtAddPl()->setText("  Dora ");
    EXPECT_TRUE(dialog->cmdOK()->isEnabled());
    dialog->cmdOK()->click();
    EXPECT_EQ(listNames(list), QStringList({"Ann", "Bill", "Dora", "mike"}));
    dialog->close();
    flushDeletes();

    frmEditPlayer* edit = openEdit(list, "Ann");
    ASSERT_NE(edit, nullptr);
    // The edit dialog refuses a blank name the same way, so Ann keeps her name.
    edit->TxtEditPl()->setText("   ");
    EXPECT_FALSE(edit->cmdOK()->isEnabled());
    pressEnter(edit->TxtEditPl());
    edit->cmdOK_Click();
    EXPECT_EQ(listNames(list), QStringList({"Ann", "Bill", "Dora", "mike"}));
}

TEST_F(RosterWindows, AnsweringNoAfterAdditionsLeavesEverythingAsItWas)
{
    const QByteArray fileBefore = PoolFile();
    const QVector<PlayerRecord> playersBefore = state->Players;

    frmPlayer list(*state);
    list.show();
    frmAddPlayer* dialog = openAdd(list);
    add(dialog, "Zed", {BoxSeason, BoxWeekly});
    add(dialog, "Yves", {BoxWeekly});
    dialog->cmdCancel_Click();

    // Cancel keeps the list open.
    platform::QueueMsgBoxAnswer(platform::Cancel);
    EXPECT_FALSE(list.close());
    EXPECT_TRUE(list.isVisible());
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Cancel Player Editing");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "The Players File has been changed.\r\nWould you like to save these changes?");
    EXPECT_EQ(platform::ShownDialogs()[0].style, platform::YesNoCancel | platform::Question);

    platform::QueueMsgBoxAnswer(platform::No);
    // No drops the additions: the list unloads, and the shared roster, last id and file stay
    // exactly as before.
    list.cmdCancel_Click();
    EXPECT_FALSE(list.isVisible());
    EXPECT_TRUE(list.Unloaded());
    EXPECT_EQ(state->Players, playersBefore);
    EXPECT_EQ(state->PlayerCount, 3);
    EXPECT_EQ(state->LastPlayerId, 10);
    EXPECT_EQ(PoolFile(), fileBefore);
}

TEST_F(RosterWindows, AnsweringYesSavesAsOkDoes)
{
    frmPlayer list(*state);
    list.show();
    frmAddPlayer* dialog = openAdd(list);
    add(dialog, "Zed", {});
    dialog->close();
    // Yes on the close question saves as SaveRoster does, so Zed gets id 11.
    platform::QueueMsgBoxAnswer(platform::Yes);
    EXPECT_TRUE(list.close());
    EXPECT_EQ(PoolFileRecords().size(), 4);
    EXPECT_EQ(state->PlayerCount, 4);
    EXPECT_EQ(state->LastPlayerId, 11);
}

TEST_F(RosterWindows, RenamingKeepsIdAndPicksAndMovesTheSelectedEntry)
{
    frmPlayer list(*state);
    list.show();
    frmEditPlayer* edit = openEdit(list, "Ann");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->windowTitle(), "Edit Players");
    EXPECT_FALSE(list.isVisible());
    // The edit dialog shows the name without padding, and Ann's default membership ticks box 0
    // (season) and box 1.
    EXPECT_EQ(edit->TxtEditPl()->text(), "Ann");
    EXPECT_EQ(child<QLineEdit>(edit, "txtEMail")->text(), "ann@example.com");
    EXPECT_EQ(child<QLineEdit>(edit, "txtRealName")->text(), "Ann Real");
    EXPECT_TRUE(child<QCheckBox>(edit, "opCheckJoined(0)")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(edit, "opCheckJoined(1)")->isChecked());
    EXPECT_EQ(child<QCheckBox>(edit, "opCheckJoined(0)")->text(), "Add to Season Pool");

    edit->TxtEditPl()->setText("Zara");
    child<QCheckBox>(edit, "opCheckJoined(3)")->setChecked(true);
    // Enter in the name box applies the edit and returns to the list. The entry moves to its
    // sorted place, row 2, and stays selected.
    pressEnter(edit->TxtEditPl());
    EXPECT_TRUE(list.isVisible());
    EXPECT_TRUE(list.PlayersEdited());
    EXPECT_EQ(listNames(list), QStringList({"Bill", "mike", "Zara"}));
    EXPECT_EQ(list.lstPlayer()->currentRow(), 2);
    EXPECT_TRUE(child<QPushButton>(&list, "cmdEdit")->isEnabled());

    ASSERT_TRUE(list.SaveRoster());
    const QVector<PlayerRecord> file = PoolFileRecords();
    ASSERT_EQ(file.size(), 3);
    // Zara must be Ann's record with only the name and MarginMember (box 3) changed, keeping id 5
    // and every pick.
    PlayerRecord zara = MemberWithPicks("Ann", 5);
    zara.PlayingName = FixedText("Zara", kPlayingNameWidth);
    zara.MarginMember = 1;
    EXPECT_EQ(file[2], zara);
}

TEST_F(RosterWindows, TypographicTextsSurviveTypingSavingAndARestartOthersAreRefused)
{
    const QString zoe = QString::fromUtf8("Zo\xc3\xab \xe2\x80\x93 \xe2\x80\x9c" "Ace\xe2\x80\x9d \xe2\x82\xac");
    const QString snowman = QString::fromUtf8("\xe2\x98\x83");
    // Every box of the member's texts takes the code page and refuses the rest.
    struct Box { const char* box; QString typed; QString kept; };
    const Box boxes[] = {
        {"TxtAddPl", zoe + snowman, zoe},
        {"txtPhone", snowman + "555", "555"},
        {"txtEMail", QString::fromUtf8("zo\xc3\xab@example.com"), QString::fromUtf8("zo\xc3\xab@example.com")},
        {"txtPassword", "pw" + snowman, "pw"},
        {"txtRealName", QString::fromUtf8("Zo\xc3\xab O\xe2\x80\x99Neil\xe2\x80\xa6"),
         QString::fromUtf8("Zo\xc3\xab O\xe2\x80\x99Neil\xe2\x80\xa6")},
    };
    {
        frmPlayer list(*state);
        list.show();
        frmAddPlayer* dialog = openAdd(list);
        ASSERT_NE(dialog, nullptr);
        for (const Box& b : boxes) {
            platform::ClearShownDialogs();
            QLineEdit* box = child<QLineEdit>(dialog, b.box);
            ASSERT_NE(box, nullptr);
            TypeText(box, b.typed);
            QCoreApplication::processEvents();
            EXPECT_EQ(box->text(), b.kept) << b.box;
            // No prompt when everything typed is kept; otherwise exactly one refusal prompt naming
            // the refused text.
            EXPECT_EQ(Prompts(), b.kept == b.typed ? QStringList() : QStringList{CodePageRefusalText(snowman)})
                << b.box;
        }
        dialog->cmdOK()->click();
        child<QPushButton>(dialog, "cmdCancel")->click();
        // The new member, added with all five boxes filled, is saved to the file before the
        // restart check.
        ASSERT_TRUE(list.SaveRoster());
    }
    flushDeletes();

    // The next run reads back what was typed.
    AppState restarted;
    // A fresh AppState reads the file back. The new name sorts after Ann, Bill and mike, so it is
    // record 3.
    ASSERT_TRUE(LoadPlayers(restarted).ok);
    ASSERT_EQ(restarted.PlayerCount, 4);
    const PlayerRecord& p = restarted.Players[3];
    EXPECT_EQ(p.PlayingName, FixedText(zoe, kPlayingNameWidth));
    EXPECT_EQ(p.RealName.trimmed(), boxes[4].kept);
    EXPECT_EQ(p.Email.trimmed(), boxes[2].kept);
    EXPECT_EQ(p.Phone.trimmed(), "555");
    // Compares the raw bytes at the start of the fourth record, so the stored form is checked and
    // not only what reads back.
    EXPECT_EQ(PoolFile().mid(3 * kPlayerRecordSize, 13), QByteArray("Zo\xeb \x96 \x93" "Ace\x94 \x80"));

    // The edit dialog's name box refuses alike.
    platform::ClearShownDialogs();
    frmPlayer again(*state);
    again.show();
    // A second list, opened after the first is destroyed, edits the saved member.
    frmEditPlayer* edit = openEdit(again, zoe);
    ASSERT_NE(edit, nullptr);
    TypeText(edit->TxtEditPl(), snowman);
    QCoreApplication::processEvents();
    EXPECT_EQ(edit->TxtEditPl()->text(), zoe);
    EXPECT_EQ(Prompts(), QStringList{CodePageRefusalText(snowman)});
}

TEST_F(RosterWindows, ADetailChangeAloneIsNotAskedAbout)
{
    // Runs once closing without saving and once saving, each with a fresh list.
    for (bool pressOk : {false, true}) {
        frmPlayer list(*state);
        list.show();
        frmEditPlayer* edit = openEdit(list, "Bill");
        child<QLineEdit>(edit, "txtEMail")->setText("new@example.com");
        edit->cmdOK_Click();
        // A change to details alone does not count as a roster edit, so closing asks nothing.
        EXPECT_FALSE(list.PlayersEdited());
        if (pressOk) {
            ASSERT_TRUE(list.SaveRoster());
        } else {
            EXPECT_TRUE(list.close());
            EXPECT_TRUE(platform::ShownDialogs().isEmpty());
        }
        // Index 1 is Bill both before the save (mike, Bill, Ann) and after it (Ann, Bill, mike).
        // The new email is kept only when the list was saved.
        EXPECT_EQ(state->Players[1].Email.trimmed(),
                  pressOk ? "new@example.com" : "bill@example.com");
        flushDeletes();
    }
}

TEST_F(RosterWindows, EditCancelChangesNothing)
{
    frmPlayer list(*state);
    list.show();
    frmEditPlayer* edit = openEdit(list, "mike");
    edit->TxtEditPl()->setText("Other");
    child<QCheckBox>(edit, "opCheckJoined(2)")->setChecked(true);
    edit->cmdCancel_Click();
    EXPECT_TRUE(list.isVisible());
    // Cancel leaves the roster unedited, mike's name unchanged and his survivor membership at 0.
    EXPECT_FALSE(list.PlayersEdited());
    EXPECT_EQ(listNames(list), QStringList({"Ann", "Bill", "mike"}));
    EXPECT_EQ(list.WorkingCopy().Details()[0].SurvivorMember, 0);
}

TEST_F(RosterWindows, DeletingEveryMemberLeavesAnEmptyFile)
{
    frmPlayer list(*state);
    list.show();
    list.lstPlayer()->setCurrentRow(1);
    // Answering No to the delete question keeps all three entries and does not count as an edit.
    platform::QueueMsgBoxAnswer(platform::No);
    list.cmdRemove_Click();
    EXPECT_EQ(list.lstPlayer()->count(), 3);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "Are you sure you want to delete Bill .\r\nNo record of the player will remain !");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Delete Player");
    EXPECT_EQ(platform::ShownDialogs()[0].style,
              platform::YesNo | platform::Exclamation | platform::DefaultButton2);
    EXPECT_FALSE(list.PlayersEdited());

    while (list.lstPlayer()->count() > 0) {
        list.lstPlayer()->setCurrentRow(0);
        platform::QueueMsgBoxAnswer(platform::Yes);
        list.cmdRemove_Click();
        // After each removal no row is current, so Remove is disabled until a row is selected
        // again.
        EXPECT_FALSE(child<QPushButton>(&list, "cmdRemove")->isEnabled());
    }
    EXPECT_EQ(child<QLabel>(&list, "lblNum")->text(), "0");
    EXPECT_TRUE(list.PlayersEdited());
    ASSERT_TRUE(list.SaveRoster());
    // Saving an empty roster leaves a zero-length file and zero counts.
    EXPECT_EQ(PoolFile().size(), 0);
    EXPECT_EQ(state->PlayerCount, 0);
    EXPECT_EQ(state->RegularPoolCount, 0);
    EXPECT_TRUE(state->Players.isEmpty());
}

TEST_F(RosterWindows, SavedWithoutShowingSortsAppendedMembersIn)
{
    // As the signup import leaves it: members appended at the end.
    PlayerRecord signup = Member("Abe", 12);
    // Appended after the sorted members, as a signup import leaves them, with the last id already
    // raised to 12.
    signup.SignedUpOnline = 1;
    state->Players.append(signup);
    state->PlayerCount = 4;
    state->LastPlayerId = 12;
    {
        frmPlayer list(*state);
        // Saving a list that was never shown still sorts the appended member in: Abe comes first,
        // unchanged, and nothing is asked.
        ASSERT_TRUE(list.SaveRoster());
    }
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    const QVector<PlayerRecord> file = PoolFileRecords();
    ASSERT_EQ(file.size(), 4);
    EXPECT_EQ(file[0], signup);
    EXPECT_EQ(file[3].PlayingName.trimmed(), "mike");
    EXPECT_EQ(state->PlayerCount, 4);
    EXPECT_EQ(state->LastPlayerId, 12);
}

TEST_F(RosterWindows, FailedWriteKeepsTheListOpenAndTheRosterAsItWas)
{
    const QByteArray fileBefore = PoolFile();
    // A directory named "PTemp.dat" makes the write fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir("PTemp.dat"));
    frmPlayer list(*state);
    list.show();
    frmAddPlayer* dialog = openAdd(list);
    add(dialog, "Zed", {});
    dialog->close();
    EXPECT_FALSE(list.SaveRoster());
    EXPECT_TRUE(list.isVisible());
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    // The failure is shown as a message, and the list stays open, still edited, so the changes are
    // not lost.
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith("The Players File could not be saved."));
    EXPECT_EQ(PoolFile(), fileBefore);
    EXPECT_EQ(state->PlayerCount, 3);
    EXPECT_EQ(state->LastPlayerId, 10);
    EXPECT_TRUE(list.PlayersEdited());
}

TEST(RosterRegistration, TheFourCommandsHaveWindows)
{
    RegisterRosterWindows();
    // Each of the four command strings must have a window opener registered.
    for (const char* command : {"InfoItem(0)", "InfoItem(1)", "edititem(6)", "edititem(7)"})
        EXPECT_TRUE(HasWindowOpener(QString::fromLatin1(command))) << command;
}

TEST_F(RosterWindows, TheModalListLivesOnWhileADialogHidesIt)
{
    QPointer<frmPlayer> opened;
    // Fires from inside OpenPlayerList's modal run. It finds the list as the active modal widget,
    // or else as a visible top-level window named "frmPlayer", then opens the add dialog.
    QTimer::singleShot(0, [&] {
        opened = qobject_cast<frmPlayer*>(QApplication::activeModalWidget());
        if (!opened) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "frmPlayer" && w->isVisible())
                    opened = qobject_cast<frmPlayer*>(w);
        }
        ASSERT_TRUE(opened);
        // Hiding the list ends its modal run, so OpenPlayerList returns while the list is still
        // alive.
        opened->cmdAdd_Click();   // hides the list, which ends its modal run
    });
    OpenPlayerList(*state, nullptr);
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->isVisible());

    // The add dialog is a window of its own, found by its name as the main window looks for it.
    QWidget* add = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmAddPlayer")
            add = w;
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->isVisible());

    // Closing the add dialog shows the list again, no longer modal.
    add->close();
    flushDeletes();
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_FALSE(opened->isModal());

    EXPECT_TRUE(opened->close());
    flushDeletes();
    // Closing the list destroys it, so the QPointer is null once deletions run.
    EXPECT_FALSE(opened);
}

// ---- A list that is still loaded, shown or hidden behind its dialog --------



namespace {

// Where the list stands when the main window's commands are tried.
enum class ListStage { Shown, BehindAdd, BehindEdit, ShownAgainAfterAdd };

struct LoadedListCase {
    const char* name;
    ListStage stage;
};
// The case by its name in test listings (not its bytes).
inline void PrintTo(const LoadedListCase& c, std::ostream* os) { *os << c.name; }

class LoadedRosterList : public RosterWindows, public ::testing::WithParamInterface<LoadedListCase> {
protected:
    void SetUp() override
    {
        RosterWindows::SetUp();
        RegisterCoreWindows();
        RegisterRosterWindows();
        chooserCalls = 0;
        // The data-folder chooser is replaced by a counting stub that returns an empty path, so a
        // restore that reached folder choice would show in chooserCalls.
        SetDataFolderChooser([this](bool) {
            ++chooserCalls;
            return QString();
        });
    }
    void TearDown() override
    {
        SetDataFolderChooser(nullptr);
        RosterWindows::TearDown();
    }
    // Runs a command; a modal window it opens (which must not happen) is
    // counted and closed at once, so the test never waits on it.
    int runCountingModal(frmMain& main, const QString& command)
    {
        int modal = 0;
        // A zero-interval timer fires whenever the event loop runs, including inside a modal
        // window's own loop. Each time, it closes any active modal widget and counts it, so
        // RunCommand cannot block.
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [&modal] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                ++modal;
                w->close();
            }
        });
        guard.start(0);
        main.RunCommand(command);
        return modal;
    }
    int chooserCalls = 0;
};

} // namespace

TEST_P(LoadedRosterList, RefusesASecondListTheResetAndTheRestore)
{
    frmMain main(*state);
    main.show();
    // The list is parented to main with delete-on-close, as the main window expects to find it.
    auto* list = new frmPlayer(*state, &main);
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->show();
    QWidget* front = list;
    switch (GetParam().stage) {
    case ListStage::Shown:
        break;
    case ListStage::BehindAdd:
        front = openAdd(*list);
        break;
    case ListStage::BehindEdit:
        front = openEdit(*list, "Bill");
        break;
    case ListStage::ShownAgainAfterAdd:
        add(openAdd(*list), "Zed", {});
        list->findChild<frmAddPlayer*>()->close();
        flushDeletes();
        break;
    }
    ASSERT_NE(front, nullptr);
    // Only the two stages behind a dialog hide the list; the other stages leave it shown.
    const bool listHidden = GetParam().stage == ListStage::BehindAdd || GetParam().stage == ListStage::BehindEdit;
    EXPECT_EQ(list->isVisible(), !listHidden);
    const QVector<PlayerRecord> before = state->Players;

    platform::ClearShownDialogs();
    // Opening the list again shows "Already Loaded" and makes no second frmPlayer.
    EXPECT_EQ(runCountingModal(main, "InfoItem(0)"), 0);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "Already Loaded");
    EXPECT_EQ(main.findChildren<frmPlayer*>().size(), 1);

    platform::ClearShownDialogs();
    EXPECT_EQ(runCountingModal(main, "edititem(12)"), 0);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Player List Open");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "The Player List is still open. Please close it before you reset the pool data.");

    platform::ClearShownDialogs();
    // The restore is refused before the data-folder chooser is ever called, and the roster stays
    // as it was.
    EXPECT_EQ(runCountingModal(main, "BackupItem(2)"), 0);
    EXPECT_EQ(chooserCalls, 0);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "The Player List is still open. Please close it before you restore the data files.");
    EXPECT_EQ(state->Players, before);

    // Once the list is closed the commands work again.
    platform::QueueMsgBoxAnswer(platform::No);
    for (QWidget* dialog : {static_cast<QWidget*>(list->findChild<frmAddPlayer*>()),
                            static_cast<QWidget*>(list->findChild<frmEditPlayer*>())})
        if (dialog)
            dialog->close();
    list->close();
    flushDeletes();
    platform::ClearShownDialogs();
    // With the list gone, the reset runs and opens its one modal window without any message.
    EXPECT_EQ(runCountingModal(main, "edititem(12)"), 1);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Stages, LoadedRosterList,
    ::testing::Values(LoadedListCase{"shown", ListStage::Shown}, LoadedListCase{"behind_add", ListStage::BehindAdd},
                      LoadedListCase{"behind_edit", ListStage::BehindEdit},
                      LoadedListCase{"shown_again_after_add", ListStage::ShownAgainAfterAdd}),
    [](const ::testing::TestParamInfo<LoadedListCase>& info) { return std::string(info.param.name); });

TEST_F(RosterWindows, AListWhoseRosterChangedUnderItSavesNothing)
{
    frmPlayer list(*state);
    list.show();
    frmEditPlayer* edit = openEdit(list, "mike");
    ASSERT_NE(edit, nullptr);
    edit->TxtEditPl()->setText("Mikey");
    edit->cmdOK()->click();
    // Meanwhile the roster was replaced (as a restore of two members would).
    const QByteArray fileBefore = PoolFile();
    // Replaces the roster the list loaded, as a restore would, after the list already holds a
    // rename.
    SetRoster({MemberWithPicks("Carl", 20), MemberWithPicks("Dora", 21)});
    // The stale list is refused: the file and the new two-member roster stay as they are, and the
    // list stays open.
    ASSERT_FALSE(list.SaveRoster());
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith("The Players File could not be saved.\r\n"
                                                              "The roster changed while the Player List was open"));
    EXPECT_EQ(PoolFile(), fileBefore);
    EXPECT_EQ(state->Players.size(), 2);
    EXPECT_TRUE(list.isVisible());
    platform::QueueMsgBoxAnswer(platform::No);
    list.close();
}

TEST_F(RosterWindows, ClosingTheMainWindowAsksAboutAListHiddenBehindItsDialog)
{
    frmMain main(*state);
    main.show();
    QPointer<frmPlayer> list = new frmPlayer(*state, &main);
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->show();
    QPointer<frmAddPlayer> dialog = openAdd(*list);
    add(dialog, "Zed", {});
    ASSERT_FALSE(list->isVisible());
    const QByteArray fileBefore = PoolFile();

    // Cancel: the list stays, and so does the program.
    platform::QueueMsgBoxAnswer(platform::Cancel);
    main.close();
    ASSERT_EQ(Prompts(), QStringList({"The Players File has been changed.\r\nWould you like to save these changes?"}));
    EXPECT_TRUE(main.isVisible());
    ASSERT_FALSE(list.isNull());
    EXPECT_TRUE(list->isVisible());

    // No: the additions are dropped and every window is gone.
    platform::ClearShownDialogs();
    // No discards the additions; the main window, list and dialog all close and are deleted, and
    // the file is unchanged.
    platform::QueueMsgBoxAnswer(platform::No);
    main.close();
    EXPECT_EQ(Prompts().size(), 1);
    EXPECT_FALSE(main.isVisible());
    flushDeletes();
    EXPECT_TRUE(list.isNull());
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(PoolFile(), fileBefore);
}

} // namespace roster_windows_test_unit
