// The team texts editor driven through its controls.
#include "SeasonTestSupport.h"

#include "core/ListHeading.h"
#include "core/WindowRegistry.h"
#include "platform/PrivateProfile.h"
#include "season/frmEditCity.h"
#include "season/frmNFLCity.h"
#include "support/ScreenFit.h"
#include "core/WindowHelpers.h"
#include "support/Typing.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include "core/frmMain.h"

// Registers the season windows' openers under their menu command names; HasWindowOpener and
// RunCommand below depend on it.
void RegisterSeasonWindows();

namespace team_texts_window_test_unit {

namespace {

class TeamTextsEditor : public SeasonFolder {
protected:
    // The list of teams, found by its object name.
    static QListWidget* List(frmNFLCity& w) { return Control<QListWidget>(&w, "lstTeam"); }

    // Rows move when a name changes and the list is sorted again, so tests find a team by the code
    // stored in the row's UserRole data; returns -1 when no row has that code.
    static int RowOf(frmNFLCity& w, int code)
    {
        QListWidget* l = List(w);
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->data(Qt::UserRole).toInt() == code)
                return i;
        return -1;
    }

    // Selects code's line and presses "&Edit"; returns the edit window.
    static frmEditCity* Edit(frmNFLCity& w, int code)
    {
        // With a code that is not listed no row is selected, so callers check the returned window
        // for null.
        List(w)->setCurrentRow(RowOf(w, code));
        Click(&w, "CmdEdit");
        return w.EditWindow();
    }

    QString Key(const QString& section, const QString& key)
    {
        return platform::GetPrivateProfileString(section, key, "<none>", 64, state->IniPath);
    }
};

} // namespace

TEST_F(TeamTextsEditor, ListsEveryCodeSortedByLocationWithoutRegardToCase)
{
    frmNFLCity w(*state);
    EXPECT_EQ(w.windowTitle(), "  Edit NFL Team ");
    QListWidget* l = List(w);
    // 34 lines: the 32 teams plus codes 33 and 34, named "Over" and "Under" in the row comments
    // below.
    ASSERT_EQ(l->count(), 34);
    EXPECT_EQ(l->item(0)->text(), "Arizona         Ari       Cardinals     Car");
    // Ignoring case, "New England" comes before "NY Giants" because 'e' is less than 'y'; a sort
    // that minded case would put "NY" first, since 'Y' is less than 'e'.
    EXPECT_LT(RowOf(w, 18), RowOf(w, 20));   // "New England" before "NY Giants"
    EXPECT_LT(RowOf(w, 19), RowOf(w, 21));
    EXPECT_GE(RowOf(w, 33), 0);               // "Over" and "Under" are listed
    EXPECT_GE(RowOf(w, 34), 0);
    // Edit stays disabled until a row is selected.
    EXPECT_FALSE(Control<QPushButton>(&w, "CmdEdit")->isEnabled());
    l->setCurrentRow(3);
    EXPECT_TRUE(Control<QPushButton>(&w, "CmdEdit")->isEnabled());
}

TEST_F(TeamTextsEditor, ColumnHeadingsAreWholeAndApart)
{
    frmNFLCity w(*state);
    w.show();
    QApplication::processEvents();
    // Each heading that CaptionFaults reports as clipped or overlapping becomes one failure naming
    // the control.
    for (const CaptionFault& f : CaptionFaults(&w))
        ADD_FAILURE() << f.control.toStdString() << ": " << f.problem.toStdString();
}

TEST_F(TeamTextsEditor, RenamingMovesTheLineAndOkWritesOnlyChangedKeys)
{
    frmNFLCity w(*state);
    w.show();
    frmEditCity* e = Edit(w, 1);
    ASSERT_NE(e, nullptr);
    // The list hides while its edit window is open and shows again after the edit's OK.
    EXPECT_FALSE(w.isVisible());                     // the list steps aside
    EXPECT_EQ(Box(e, "txtInput", 0)->text(), "Arizona");
    EXPECT_EQ(Box(e, "txtInput", 3)->text(), "Car");

    Retype(Box(e, "txtInput", 0), "Phoenix");
    Click(e, "cmdOK");
    // Runs the deferred deletion of the closed edit window, so EditWindow returns null afterwards.
    Flush();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.EditWindow(), nullptr);
    // The line moved to its place among the P's and stays selected.
    const int row = RowOf(w, 1);
    EXPECT_EQ(List(w)->currentRow(), row);
    EXPECT_TRUE(List(w)->item(row)->isSelected());
    EXPECT_TRUE(List(w)->item(row)->text().startsWith("Phoenix "));
    EXPECT_EQ(List(w)->item(row - 1)->data(Qt::UserRole).toInt(), 23);   // Philadelphia
    EXPECT_EQ(List(w)->item(row + 1)->data(Qt::UserRole).toInt(), 24);   // Pittsburgh
    EXPECT_EQ(state->TeamLocations[1], "Arizona");   // shared tables wait for OK

    Click(&w, "CmdOK");
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(Key("Team Location", "1"), "Phoenix");
    EXPECT_EQ(state->TeamLocations[1], "Phoenix");
    // Only the changed key is written: "Team Location" holds just "1", and "Team Names" holds no
    // key at all.
    EXPECT_EQ(platform::GetPrivateProfileKeys("Team Location", state->IniPath), QStringList{"1"});
    EXPECT_TRUE(platform::GetPrivateProfileKeys("Team Names", state->IniPath).isEmpty());
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

TEST_F(TeamTextsEditor, EditBoxesCutTrimAndEnableOk)
{
    frmNFLCity w(*state);
    frmEditCity* e = Edit(w, 33);   // "Over" is editable like a team
    ASSERT_NE(e, nullptr);
    QPushButton* ok = Control<QPushButton>(e, "cmdOK");
    // Emptying a box disables OK; typing into another box turns it back on.
    Retype(Box(e, "txtInput", 2), "");
    EXPECT_FALSE(ok->isEnabled());
    Retype(Box(e, "txtInput", 1), "  Over The Total Line ");
    EXPECT_TRUE(ok->isEnabled());   // the box just changed holds text
    Retype(Box(e, "txtInput", 0), "Over and Above It All");
    // Enter in a box with text presses OK.
    TypeText(Box(e, "txtInput", 0), "\r");
    Flush();
    const TeamTextEdits& edits = w.Edits();
    // Each value is trimmed and then cut to 13 characters: "Over and Above It All" becomes "Over
    // and Abov", and "  Over The Total Line " becomes "Over The Tota".
    EXPECT_EQ(edits.TeamLocationEdits[33], "Over and Abov");
    EXPECT_EQ(edits.TeamNameEdits[33], "Over The Tota");
    EXPECT_EQ(edits.TeamCityAbbrEdits[33], "");
    EXPECT_TRUE(edits.TeamTablesEdited);
    Click(&w, "CmdOK");
    EXPECT_EQ(Key("Team Location", "33"), "Over and Abov");
    EXPECT_EQ(Key("Team City Abr", "33"), "");
    EXPECT_EQ(state->TeamCityAbbrs[33], "");
}

TEST_F(TeamTextsEditor, TypographicTeamTextsAreKeptAndOthersRefusedAsTyped)
{
    // cards holds characters the ini's code page can store, and snowman one it cannot.
    const QString snowman = QString::fromUtf8("\xe2\x98\x83");
    const QString cards = QString::fromUtf8("\xe2\x80\x9c" "Cards\xe2\x80\x9d \xe2\x82\xac");
    frmNFLCity w(*state);
    frmEditCity* e = Edit(w, 1);
    ASSERT_NE(e, nullptr);
    // In each of the four boxes the refused text is dropped as it is typed, with exactly one
    // message, and the rest is kept.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        platform::ClearShownDialogs();
        QLineEdit* box = Box(e, "txtInput", i);
        box->clear();
        TypeText(box, i == 1 ? cards + snowman : snowman + "Az");
        Flush();
        EXPECT_EQ(box->text(), i == 1 ? cards : QStringLiteral("Az"));
        ASSERT_EQ(platform::ShownDialogs().size(), 1);
        EXPECT_EQ(platform::ShownDialogs()[0].prompt, CodePageRefusalText(snowman));
    }
    platform::ClearShownDialogs();
    Click(e, "cmdOK");
    Flush();
    Click(&w, "CmdOK");
    EXPECT_EQ(state->TeamNames[1], cards);
    EXPECT_EQ(Key("Team Names", "1"), cards);
    QFile ini(state->IniPath);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // The ini stores the name as single bytes in its code page, followed by CRLF.
    EXPECT_TRUE(ini.readAll().contains("1=\x93" "Cards\x94 \x80\r\n"));
}

TEST_F(TeamTextsEditor, CancelAsksOnlyAfterARealEdit)
{
    {
        // An edit that ends with the opening values: no question.
        frmNFLCity w(*state);
        // Retyping the opening value counts as no edit, so the list's Cancel closes without a
        // question.
        frmEditCity* e = Edit(w, 6);
        Retype(Box(e, "txtInput", 0), "Chicagoland");
        Retype(Box(e, "txtInput", 0), "Chicago");
        Click(e, "cmdOK");
        Click(&w, "cmdCancel");
        EXPECT_EQ(w.result(), QDialog::Rejected);
        EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    }
    {
        // Cancel in the edit window keeps the working copy as it was.
        frmNFLCity w(*state);
        frmEditCity* e = Edit(w, 6);
        Retype(Box(e, "txtInput", 0), "Chicagoland");
        Click(e, "cmdCancel");
        EXPECT_EQ(w.Edits().TeamLocationEdits[6], "Chicago");
        EXPECT_FALSE(w.Edits().TeamTablesEdited);
    }
    frmNFLCity w(*state);
    w.show();
    frmEditCity* e = Edit(w, 6);
    Retype(Box(e, "txtInput", 1), "Monsters");
    Click(e, "cmdOK");
    Flush();

    // Cancel in the question keeps the list open; No then closes it with nothing saved; Yes,
    // below, saves as OK does.
    platform::QueueMsgBoxAnswer(platform::Cancel);
    Click(&w, "cmdCancel");
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Cancel NFL Team Editing");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "The NFL Locations have been changed.\r\nWould you like to save these changes?");
    EXPECT_TRUE(w.isVisible());

    platform::QueueMsgBoxAnswer(platform::No);
    Click(&w, "cmdCancel");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Key("Team Names", "6"), "<none>");
    EXPECT_EQ(state->TeamNames[6], "Bears");

    // Yes saves as OK does.
    frmNFLCity again(*state);
    e = Edit(again, 6);
    Retype(Box(e, "txtInput", 1), "Monsters");
    Click(e, "cmdOK");
    platform::QueueMsgBoxAnswer(platform::Yes);
    Click(&again, "cmdCancel");
    EXPECT_EQ(Key("Team Names", "6"), "Monsters");
    EXPECT_EQ(state->TeamNames[6], "Monsters");
}

TEST_F(TeamTextsEditor, ResetRemovesEveryKeyAfterYes)
{
    // Keys written and loaded first, so the reset has stored values to remove.
    platform::WritePrivateProfileString("Team Location", "0", "Nowhere", state->IniPath);
    platform::WritePrivateProfileString("Team Names", "26", "Niners", state->IniPath);
    LoadTeamTables();
    ASSERT_EQ(state->TeamNames[26], "Niners");

    frmNFLCity w(*state);
    w.show();
    platform::QueueMsgBoxAnswer(platform::No);
    Click(&w, "CmdReset");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Key("Team Names", "26"), "Niners");

    platform::QueueMsgBoxAnswer(platform::Yes);
    Click(&w, "CmdReset");
    // Yes removes the keys and reloads the tables, so the name goes back to "49er's" and location
    // 0 goes back to empty; both questions were shown.
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(platform::ShownDialogs().size(), 2);
    EXPECT_EQ(platform::ShownDialogs()[1].title, "Reset NFL Team Data");
    EXPECT_EQ(Key("Team Location", "0"), "<none>");
    EXPECT_EQ(Key("Team Names", "26"), "<none>");
    EXPECT_EQ(state->TeamNames[26], "49er's");
    EXPECT_EQ(state->TeamLocations[0], "");

    // The list is hidden but still exists, so its Hint button can still be clicked.
    Click(&w, "cmdHint");
    EXPECT_EQ(platform::ShownDialogs().back().title, "Correctly Capitalizing Names");
    EXPECT_EQ(platform::ShownDialogs().back().style, platform::Exclamation);
}


TEST(SeasonWindows, EditorsAreHookedToTheirMenuCommands)
{
    RegisterSeasonWindows();
    // The four edititem commands and addspreads must each open an editor.
    for (const char* command : {"edititem(0)", "edititem(1)", "edititem(2)", "edititem(3)", "addspreads"})
        EXPECT_TRUE(HasWindowOpener(command)) << command;
}


TEST_F(TeamTextsEditor, OneTeamIsEditedModelessAndASecondListIsRefused)
{
    RegisterSeasonWindows();
    frmMain main(*state);
    main.show();
    // Deleted when closed, so the QPointer below can show that closing the main window destroys
    // it.
    auto* list = new frmNFLCity(*state, &main);
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->show();
    frmEditCity* e = Edit(*list, 1);
    ASSERT_NE(e, nullptr);
    // Modeless: the hidden list no longer holds the main window, which stays usable.
    EXPECT_EQ(e->windowModality(), Qt::NonModal);
    EXPECT_FALSE(e->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // A second team list would take working copies of its own and undo this
    // one's changes on its OK: the command points at the open one instead.
    main.RunCommand("edititem(0)");
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "Already Loaded");
    EXPECT_EQ(main.findChildren<frmNFLCity*>().size(), 1);

    // Closing the main window unloads the edit window, then the list.
    QPointer<frmNFLCity> alive = list;
    main.close();
    // The deletion is deferred; Flush runs it, after which the pointer is null.
    Flush();
    EXPECT_TRUE(alive.isNull());
    EXPECT_FALSE(main.isVisible());
}

// Each column heading starts where its column's text starts in the list.
TEST_F(TeamTextsEditor, ColumnHeadingsStandOverTheirColumns)
{
    frmNFLCity w(*state);
    w.show();
    Flush();
    QListWidget* list = List(w);
    const QFontMetrics fm = list->fontMetrics();
    // The left edge of the list's text, in window coordinates: the list's origin plus its text
    // indent.
    const int textLeft = list->mapTo(&w, QPoint()).x() + ListTextIndent(list);
    // Character offsets where each column starts; the width of that many spaces in the list's font
    // gives its pixel position, and 2 pixels of difference are allowed.
    const int columnStart[4] = {0, 16, 16 + kTeamListCityAbbrWidth, 30 + kTeamListCityAbbrWidth};
    for (int i = 0; i < 4; ++i) {
        auto* heading = Control<QLabel>(&w, QStringLiteral("Label%1").arg(i + 1));
        const int headingText = heading->mapTo(&w, QPoint()).x() + heading->contentsRect().left();
        const int column = textLeft + fm.horizontalAdvance(QString(columnStart[i], ' '));
        EXPECT_NEAR(headingText, column, 2) << heading->text().toStdString();
    }
}

} // namespace team_texts_window_test_unit
