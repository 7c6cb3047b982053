/*
 * Tests the website build dialog, opened on a web manager whose page writers do nothing but return
 * an empty result. Each test sets values in AppState, the manager's design or SiteBuildState,
 * opens the dialog, and drives its controls. It then checks what changed: those values, the Dirty
 * mark (0 after a build, -1 after an edit), files copied into the web folder, the default rules
 * page, and the keys stored under WebPages at close. The platform layer records dialogs, shell
 * opens and editor starts, and plays back queued answers, so no real window or program runs.
 */
#include "website/frmBuildWebsite.h"

#include "core/AppState.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "platform/Shell.h"
#include "platform/TextEditor.h"
#include "platform/UserSettings.h"
#include "support/FileBytes.h"
#include "support/TestProgramFolder.h"
#include "website/RulesPage.h"
#include "website/SiteBuildState.h"
#include "website/SitePages.h"
#include "website/frmWebManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace build_dialog_test_unit {

namespace {

// Full path of a file in the state's web pages folder.
QString Web(const AppState& s, const QString& name) { return QDir(s.WebPagesPath).filePath(name); }

// A program folder with its web folder and one member, a page table whose
// writers only record, the manager loaded over them and the build dialog
// open on the manager. The card images of the program folder name their
// own file, so a test sees which one was copied where.
struct BuildDialog : ::testing::Test {
    TestProgramFolder folder;
    AppState s;
    SiteBuildState site;
    SitePageTable table = StandardSitePages();
    std::unique_ptr<frmWebManager> manager;
    std::unique_ptr<frmBuildWebsite> w;
    // Read when the fixture is built, so TearDown can restore PATH after tests that replace it.
    QByteArray savedPath = qgetenv("PATH");

    void SetUp() override
    {
        folder.prepare(s);
        QDir(folder.dir.path()).mkpath(QStringLiteral("Webpages"));
        // Editor starts go to a list the tests read back. The list is cleared so that starts from
        // an earlier test don't count.
        platform::RecordEditorStarts(true);
        platform::ClearEditorStarts();
        s.CurrentWeek = 3;
        // One player, so a build isn't refused as an empty pool.
        s.PlayerCount = 1;
        s.Players.resize(1);
        for (const SiteReportPage& p : table.rows())
            table.SetWriter(p.file, [](AppState&) { return StoreResult{}; });
        manager = std::make_unique<frmWebManager>(s, site, table);
        // A static that outlives each dialog, so it is reset for every test.
        frmBuildWebsite::FavouriteTeam = 0;
    }
    void TearDown() override
    {
        // The dialog is created with the manager as its parent, so it must go first. Destroying
        // the manager first would delete the dialog under the unique_ptr.
        w.reset();
        manager.reset();
        platform::ClearEditorStarts();
        platform::RecordEditorStarts(false);
        qputenv("PATH", savedPath);
    }
    void open()
    {
        w = std::make_unique<frmBuildWebsite>(s, *manager, manager.get());
        // Only dialogs shown after opening count in the checks.
        platform::ClearShownDialogs();
    }
    void putProgramFile(const QString& name) const { ASSERT_TRUE(PutFileBytes(folder.path(name), name.toLatin1())); }
    void putWebFile(const QString& name, const QByteArray& bytes) const { ASSERT_TRUE(PutFileBytes(Web(s, name), bytes)); }
    QString ini(const QString& key) const
    {
        // "missing" is returned for an unset key, which tells an unstored key apart from a stored
        // one.
        return platform::GetPrivateProfileString(QStringLiteral("WebPages"), key, QStringLiteral("missing"), 20,
                                                 s.IniPath);
    }
    bool shown(const QString& title) const
    {
        for (const platform::ShownDialog& d : platform::ShownDialogs())
            if (d.title == title)
                return true;
        return false;
    }
    // A label counts as green when its window colour is the page-exists colour.
    bool green(QLabel* label) const { return label->palette().color(QPalette::Window) == QColor(kPageExistsColor); }
};

} // namespace

TEST_F(BuildDialog, OpeningShowsTheValuesAndChangesNothing)
{
    s.HomePageDesign = 5;
    s.TopMenuOnAllPages = 1;
    s.PoolPageTransition = 7;
    s.NFLPageTransition = 23;
    manager->Design().RTrans = 4;
    manager->Design().HPTitle = 3;
    manager->Design().SuperTFile = QStringLiteral("own.gif");
    manager->Design().IncludeRulesPage = 1;
    site.AllPicksWeek = 5;
    site.PicksheetWeek = 4;
    s.TeamLocations[12] = QStringLiteral("Twelve Town");
    frmBuildWebsite::FavouriteTeam = 12;
    putProgramFile(QStringLiteral("club.jpg"));
    open();

    EXPECT_EQ(w->windowTitle(), QStringLiteral("Build a Pool Website"));
    EXPECT_EQ(w->Dirty, 0);
    EXPECT_EQ(s.HomePageDesign, 5);
    EXPECT_EQ(s.TopMenuOnAllPages, 1);
    EXPECT_EQ(s.PoolPageTransition, 7);
    EXPECT_EQ(manager->Design().HPTitle, 3);
    // Design 5 selects the fifth list entry.
    EXPECT_EQ(w->cboDesign->currentText(), QStringLiteral("Woodgrain - All Browsers"));
    // List 0 opens at CurrentWeek, list 1 at PicksheetWeek, and list 2 at AllPicksWeek.
    EXPECT_EQ(w->cboWeek[0]->currentText(), QStringLiteral("3"));
    EXPECT_EQ(w->cboWeek[1]->currentText(), QStringLiteral("4"));
    EXPECT_EQ(w->cboWeek[2]->currentText(), QStringLiteral("5"));
    // List 5 also shows the current week; the reopen in TheBuildCopiesEachWeekListIntoItsVariable
    // shows 6 there while ThisWeeksMatches is 8.
    EXPECT_EQ(w->cboWeek[5]->currentText(), QStringLiteral("3"));
    EXPECT_EQ(w->cboWeek[0]->count(), 21);
    EXPECT_EQ(w->cboTrans[0]->currentText(), QStringLiteral("Wipe Down"));
    EXPECT_EQ(w->cboTrans[1]->currentText(), QStringLiteral("Random"));
    // A transition list's index equals its stored value, so RTrans 4 gives index 4.
    EXPECT_EQ(w->cboTrans[6]->currentIndex(), 4);
    EXPECT_EQ(w->cboTeam->currentText(), QStringLiteral("Twelve Town"));
    EXPECT_TRUE(w->opTitle[3]->isChecked());
    // The file box shows only for title 6, so title 3 keeps it hidden.
    EXPECT_TRUE(w->txtSuperTFile->isHidden());
    EXPECT_TRUE(w->ckRules->isChecked());
    EXPECT_EQ(w->lblNotify->text(), QStringLiteral("After Setting Options, Click the Build Button"));
    EXPECT_FALSE(green(w->lblRules));

    // "&View" with nothing changed opens the site without building: the card
    // images the build copies stay where they are.
    w->cmdView->click();
    // With Dirty at 0, View opens index.htm without building, so club.jpg is not copied into the
    // web folder.
    EXPECT_EQ(platform::ShellOpens(), QStringList{Web(s, QStringLiteral("index.htm"))});
    EXPECT_FALSE(QFile::exists(Web(s, QStringLiteral("club.jpg"))));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

TEST_F(BuildDialog, ALaterDesignUnticksTheTopMenuAndClosingStoresTheFourKeys)
{
    s.HomePageDesign = 1;
    s.TopMenuOnAllPages = 1;
    s.HomePageCardLayout = 1;
    s.PicksheetSound = 1;
    open();
    ASSERT_TRUE(w->ckTopMenu->isChecked());
    // The design value is the list index plus one, so index 3 stores design 4.
    w->cboDesign->setCurrentIndex(3);   // "Executive - All Browsers"
    EXPECT_EQ(s.HomePageDesign, 4);
    EXPECT_TRUE(w->ckTopMenu->isChecked());   // only the build unticks it
    // The build unticks the top menu for design 4, stores 0, and leaves Dirty at 0 with Exit
    // enabled.
    w->cmdBuild->click();
    EXPECT_FALSE(w->ckTopMenu->isChecked());
    EXPECT_EQ(s.TopMenuOnAllPages, 0);
    EXPECT_EQ(w->Dirty, 0);
    EXPECT_TRUE(w->cmdExit->isEnabled());

    // Closing stores all four keys under WebPages in the ini file.
    w->cmdExit->click();
    EXPECT_EQ(ini(QStringLiteral("UseTopMenu")), QStringLiteral("0"));
    EXPECT_EQ(ini(QStringLiteral("HPDesign")), QStringLiteral("4"));
    EXPECT_EQ(ini(QStringLiteral("CardLayout")), QStringLiteral("1"));
    EXPECT_EQ(ini(QStringLiteral("UsePicksheetSound")), QStringLiteral("1"));
}

TEST_F(BuildDialog, TheTopMenuBoxAloneStoresItsTickAtClose)
{
    s.HomePageDesign = 2;
    s.TopMenuOnAllPages = 0;
    open();
    // The box writes TopMenuOnAllPages at once but leaves Dirty alone. The value still reaches the
    // ini file at close.
    w->ckTopMenu->setChecked(true);
    EXPECT_EQ(s.TopMenuOnAllPages, 1);
    EXPECT_EQ(w->Dirty, 0);   // the box marks no change
    w->close();
    EXPECT_EQ(ini(QStringLiteral("UseTopMenu")), QStringLiteral("1"));
    EXPECT_EQ(ini(QStringLiteral("HPDesign")), QStringLiteral("2"));
}

TEST_F(BuildDialog, TheDesignListShowsTheTopMenuControlsOnlyForItsDesigns)
{
    struct Case {
        int design;
        bool topMenu;
        bool message;
    };
    // Only designs 1 and 2 show the top-menu box and button, and only design 2 shows the
    // home-message button.
    const Case cases[] = {{1, true, false}, {2, true, true},   {3, false, false}, {4, false, false},
                          {5, false, false}, {6, false, false}, {7, false, false}, {8, false, false}};
    s.HomePageDesign = 3;
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.design);
        // Dirty is reset before each case, so each design change must set it to -1 by itself.
        w->Dirty = 0;
        w->cboDesign->setCurrentIndex(c.design - 1);
        EXPECT_EQ(s.HomePageDesign, c.design);
        EXPECT_EQ(w->cboDesign->currentData().toInt(), c.design);
        EXPECT_EQ(!w->ckTopMenu->isHidden(), c.topMenu);
        EXPECT_EQ(!w->cmdTopMenu->isHidden(), c.topMenu);
        EXPECT_EQ(!w->cmdHomeMessage->isHidden(), c.message);
        EXPECT_EQ(w->Dirty, -1);
    }
}

TEST_F(BuildDialog, AStoredDesignOutsideTheListSelectsNothingAndIsKept)
{
    // Design 9 has no list entry. Nothing is selected, the top-menu controls stay hidden, and 9 is
    // kept and stored at close.
    s.HomePageDesign = 9;
    open();
    EXPECT_EQ(w->cboDesign->currentIndex(), -1);
    EXPECT_TRUE(w->ckTopMenu->isHidden());
    EXPECT_EQ(s.HomePageDesign, 9);
    w->close();
    EXPECT_EQ(ini(QStringLiteral("HPDesign")), QStringLiteral("9"));
}

TEST_F(BuildDialog, TheUsersGraphicAloneShowsItsFileBox)
{
    manager->Design().SuperTFile = QStringLiteral("mine.gif");
    open();
    // Title 6 shows the file box and Set button filled from SuperTFile. Leaving title 6 hides them
    // but keeps the file name.
    w->opTitle[6]->setChecked(true);
    EXPECT_EQ(manager->Design().HPTitle, 6);
    EXPECT_FALSE(w->txtSuperTFile->isHidden());
    EXPECT_FALSE(w->cmdSet->isHidden());
    EXPECT_EQ(w->txtSuperTFile->text(), QStringLiteral("mine.gif"));
    EXPECT_EQ(w->Dirty, -1);

    w->opTitle[2]->setChecked(true);
    EXPECT_EQ(manager->Design().HPTitle, 2);
    EXPECT_TRUE(w->txtSuperTFile->isHidden());
    EXPECT_TRUE(w->cmdSet->isHidden());
    EXPECT_EQ(manager->Design().SuperTFile, QStringLiteral("mine.gif"));
}

TEST_F(BuildDialog, SetCopiesAGraphicFromOutsideTheWebFolderOnlyOnYesAndRecordsItEither)
{
    struct Case {
        const char* name;
        int answer;
        bool copied;
    };
    // Each pass opens a fresh dialog, which replaces the last one and clears the recorded dialogs.
    // The queued answers go first to the file dialog, then to the copy question.
    for (const Case c : {Case{"yes", platform::Yes, true}, Case{"no", platform::No, false}}) {
        SCOPED_TRACE(c.name);
        const QString file = QString::fromLatin1(c.name) + QStringLiteral("-logo.gif");
        putProgramFile(file);
        open();
        platform::QueueFileAnswer(folder.path(file));
        platform::QueueMsgBoxAnswer(c.answer);
        w->cmdSet->click();
        ASSERT_EQ(platform::ShownDialogs().size(), 2);
        EXPECT_EQ(platform::ShownDialogs()[0].title, QStringLiteral("Add Custom Web Graphic"));
        EXPECT_EQ(platform::ShownDialogs()[1].prompt,
                  file + QStringLiteral(" is not currently in the Webpages directory.\r\nWould you like to copy it "
                                        "there?\r\n\r\nHint: Just Press The YES Button."));
        EXPECT_EQ(platform::ShownDialogs()[1].style, platform::YesNo | platform::Question);
        // The file is copied only on Yes. With either answer, SuperTFile gets the bare file name,
        // not the full path.
        EXPECT_EQ(QFile::exists(Web(s, file)), c.copied);
        if (c.copied)
            EXPECT_EQ(FileBytes(Web(s, file)), file.toLatin1());
        EXPECT_EQ(manager->Design().SuperTFile, file);
        EXPECT_EQ(w->txtSuperTFile->text(), file);
        EXPECT_EQ(w->Dirty, -1);
    }
}

TEST_F(BuildDialog, SetWithAFileAlreadyInTheWebFolderAsksNothingAndCancelOnlyMarksAChange)
{
    putWebFile(QStringLiteral("there.jpg"), "web");
    open();
    platform::QueueFileAnswer(Web(s, QStringLiteral("there.jpg")));
    w->cmdSet->click();
    // A file already in the web folder is recorded without the copy question.
    EXPECT_EQ(platform::ShownDialogs().size(), 1);   // the file dialog only
    EXPECT_EQ(manager->Design().SuperTFile, QStringLiteral("there.jpg"));

    w->Dirty = 0;
    // No file answer is queued, so the dialog is cancelled. SuperTFile keeps its value, yet Dirty
    // is still set.
    w->cmdSet->click();   // cancelled
    EXPECT_EQ(manager->Design().SuperTFile, QStringLiteral("there.jpg"));
    EXPECT_EQ(w->Dirty, -1);
}

TEST_F(BuildDialog, CreateDefaultRulesPageAnsweredNoWritesNothingButTheViewBuildsFirst)
{
    putProgramFile(QStringLiteral("club.jpg"));
    open();
    platform::QueueMsgBoxAnswer(platform::No);
    // Answering No writes no rules page but still sets Dirty to -1.
    w->cmdCreateRules->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, QStringLiteral("Create a Rules Page"));
    EXPECT_EQ(platform::ShownDialogs()[0].style, platform::YesNo | platform::Information);
    EXPECT_FALSE(QFile::exists(Web(s, QStringLiteral("rules.htm"))));
    EXPECT_EQ(w->Dirty, -1);

    // With Dirty at -1, View builds first: club.jpg is copied and Dirty returns to 0 before
    // index.htm opens.
    w->cmdView->click();
    EXPECT_EQ(FileBytes(Web(s, QStringLiteral("club.jpg"))), QByteArray("club.jpg"));   // the build ran
    EXPECT_EQ(w->Dirty, 0);
    EXPECT_EQ(platform::ShellOpens(), QStringList{Web(s, QStringLiteral("index.htm"))});
}

TEST_F(BuildDialog, CreateDefaultRulesPageAnsweredYesWritesThePageWithTheTitleEscaped)
{
    putWebFile(QStringLiteral("rules.htm"), "an older page");
    // A nonzero rules transition adds a line at index 3, which pushes the title line to index 4.
    manager->Design().RTrans = 1;
    open();
    // The rules heading comes from the manager's title box, trimmed and escaped. An older
    // rules.htm is overwritten.
    manager->txtTitle->setText(QStringLiteral("  Bob's <b>Pool</b> & \"Co\" "));
    platform::QueueMsgBoxAnswer(platform::Yes);
    w->cmdCreateRules->click();
    EXPECT_TRUE(green(w->lblRules));
    EXPECT_EQ(w->Dirty, -1);

    const QString page = QString::fromLatin1(FileBytes(Web(s, QStringLiteral("rules.htm"))));
    const QStringList lines = page.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 14);
    // The page begins with an empty line because it starts with CRLF.
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QStringLiteral("<HTML><HEAD>"));
    EXPECT_EQ(lines[2], QStringLiteral("<meta charset=\"windows-1252\">"));
    EXPECT_TRUE(lines[3].contains(QStringLiteral("BlendTrans"), Qt::CaseInsensitive)) << lines[3].toStdString();
    EXPECT_EQ(lines[4], QStringLiteral("<TITLE>Vededu Zodo Rules</TITLE></HEAD>"));
    EXPECT_EQ(lines[5], QStringLiteral("<BODY BGCOLOR=\"#000080\" TEXT=\"#FFFFFF\">"));
    EXPECT_EQ(lines[8], QStringLiteral("<H1>Bob&#39;s &lt;b&gt;Pool&lt;/b&gt; &amp; &quot;Co&quot;</H1>"));
    EXPECT_FALSE(page.contains(QStringLiteral("<b>Pool")));
    EXPECT_TRUE(page.contains(QStringLiteral("<B>Rule 8:</B>\r\n<UL>\r\n<LI>Add Another Rule Here.\r\n</UL>\r\n\r\n"
                                             "<BR><H2><CENTER><I>Enjoy The Pool!</I></CENTER></H2>")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</BODY>\r\n</HTML>\r\n")));
}

TEST(DefaultRulesPage, WritesTheFixedPageLineByLine)
{
    // Transition 0 adds no transition line, so the TITLE line is at index 3.
    const QStringList lines = DefaultRulesPageLines(QStringLiteral(" Office Pool "), 0);
    const QStringList expected{
        QString(),
        QStringLiteral("<HTML><HEAD>"),
        QStringLiteral("<meta charset=\"windows-1252\">"),
        QStringLiteral("<TITLE>Vededu Zodo Rules</TITLE></HEAD>"),
        QStringLiteral("<BODY BGCOLOR=\"#000080\" TEXT=\"#FFFFFF\">"),
        QStringLiteral("<P>"),
        QStringLiteral("<CENTER>"),
        QStringLiteral("<H1>Office Pool</H1>"),
        QStringLiteral("<P>&nbsp;<P>"),
        QStringLiteral("<TABLE WIDTH=575 BGCOLOR=WHITE BORDER=2 BORDERCOLOR=\"#C0C0C0\" CELLPADDING=4>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD> <FONT COLOR=BLACK>"),
        QStringLiteral("<BR><H2><CENTER><I>Our Pool Rules</I></CENTER></H2>"),
        QString(),
        QStringLiteral("<B>Rule 1:</B>"),
        QStringLiteral("<UL>"),
        QStringLiteral("<LI>The Quillbrook is the Supreme Being. Any thought to the contrary will result in "
                       "immediate expulsion from the pool."),
        QStringLiteral("</UL>"),
        QString(),
        QStringLiteral("<B>Rule 2:</B>"),
        QStringLiteral("<UL>"),
        QStringLiteral("<LI>The Quillbrook is <I><B>ALWAYS</B></I> right."),
        QStringLiteral("</UL>"),
        QString(),
        QStringLiteral("<B>Rule 3:</B>"),
        QStringLiteral("<UL>"),
        QStringLiteral("<LI>The Quillbrook does not get paid a salary, but can accept small gifts. Small gifts "
                       "should be parked in the back, with the keys and title card left on my desk :)"),
        QStringLiteral("</UL>"),
        QString(),
    };
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(lines.mid(0, expected.size()), expected);
    for (int k = 4; k <= 8; ++k) {
        // Rules 4 to 8 take five lines each: rule 4 starts at expected.size() and rule 8 at
        // expected.size() + 20, so the closing lines begin at + 25.
        const int at = expected.size() + (k - 4) * 5;
        EXPECT_EQ(lines.mid(at, 5), (QStringList{QStringLiteral("<B>Rule %1:</B>").arg(k), QStringLiteral("<UL>"),
                                                  QStringLiteral("<LI>Add Another Rule Here."),
                                                  QStringLiteral("</UL>"), QString()}));
    }
    EXPECT_EQ(lines.mid(expected.size() + 25),
              (QStringList{QStringLiteral("<BR><H2><CENTER><I>Enjoy The Pool!</I></CENTER></H2>"),
                           QStringLiteral("</TD>"), QStringLiteral("</TR>"), QStringLiteral("</TABLE>"),
                           QStringLiteral("</CENTER>"), QStringLiteral("</BODY>"), QStringLiteral("</HTML>")}));
    // A reveal transition adds its line after the charset line.
    EXPECT_TRUE(DefaultRulesPageLines(QString(), 5)[3].contains(QStringLiteral("Transition=3"))) << DefaultRulesPageLines(QString(), 5)[3].toStdString();
}

TEST_F(BuildDialog, CardLayoutOneCopiesTheSecondImagesThatExistOverTheirTargets)
{
    // Layout 1 copies club2, diamond2 and spade2 over club.jpg, diamond.jpg and spade.jpg. No
    // heart2.jpg exists, so the older heart.jpg stays, even though a heart.jpg is in the program
    // folder.
    s.HomePageCardLayout = 1;
    for (const char* name : {"club2.jpg", "diamond2.jpg", "spade2.jpg", "heart.jpg"})
        putProgramFile(QString::fromLatin1(name));
    putWebFile(QStringLiteral("heart.jpg"), "old heart");
    putWebFile(QStringLiteral("club.jpg"), "old club");
    open();
    w->cmdBuild->click();
    EXPECT_EQ(FileBytes(Web(s, QStringLiteral("club.jpg"))), QByteArray("club2.jpg"));
    EXPECT_EQ(FileBytes(Web(s, QStringLiteral("diamond.jpg"))), QByteArray("diamond2.jpg"));
    EXPECT_EQ(FileBytes(Web(s, QStringLiteral("spade.jpg"))), QByteArray("spade2.jpg"));
    EXPECT_EQ(FileBytes(Web(s, QStringLiteral("heart.jpg"))), QByteArray("old heart"));
    EXPECT_FALSE(QFile::exists(Web(s, QStringLiteral("club2.jpg"))));
}

TEST_F(BuildDialog, OtherCardLayoutsCopyTheImagesUnderTheirOwnNames)
{
    // Layout 0 copies heart.jpg over the older web copy and ignores club2.jpg, so no club.jpg is
    // made.
    s.HomePageCardLayout = 0;
    putProgramFile(QStringLiteral("club2.jpg"));
    putProgramFile(QStringLiteral("heart.jpg"));
    putWebFile(QStringLiteral("heart.jpg"), "old heart");
    open();
    w->cmdBuild->click();
    EXPECT_EQ(FileBytes(Web(s, QStringLiteral("heart.jpg"))), QByteArray("heart.jpg"));
    EXPECT_FALSE(QFile::exists(Web(s, QStringLiteral("club.jpg"))));
}

TEST_F(BuildDialog, AnEmptyPoolIsRefusedBeforeAnythingChanges)
{
    s.PlayerCount = 0;
    s.Players.clear();
    s.HomePageDesign = 4;
    s.TopMenuOnAllPages = 1;
    putProgramFile(QStringLiteral("club.jpg"));
    open();
    // Picks week 10 in list 0, a change the refusal must not apply.
    w->cboWeek[0]->setCurrentIndex(9);
    w->cmdBuild->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, QStringLiteral("Empty Pool"));
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              QStringLiteral("You must have at least one player in your pool to create Webpages."));
    EXPECT_EQ(platform::ShownDialogs()[0].style, platform::Critical);
    // The refusal comes before the weeks are read, the top menu is unticked for design 4, or any
    // card image is copied.
    EXPECT_EQ(s.CurrentWeek, 3);
    EXPECT_EQ(site.OrigCurrentWeek, 3);
    EXPECT_EQ(s.TopMenuOnAllPages, 1);
    EXPECT_FALSE(QFile::exists(Web(s, QStringLiteral("club.jpg"))));
}

TEST_F(BuildDialog, TheBuildCopiesEachWeekListIntoItsVariable)
{
    // A design that builds report pages: the build leaves CurrentWeek at the
    // pages' week only once they are made.
    s.HomePageDesign = 4;
    open();
    // Each list's index is its week minus one.
    const int chosen[] = {6, 7, 2, 9, 11, 8};   // weeks, in the lists' order
    for (int k = 0; k < 6; ++k)
        w->cboWeek[k]->setCurrentIndex(chosen[k] - 1);
    w->cmdBuild->click();
    // Both OrigCurrentWeek and CurrentWeek come from list 0.
    EXPECT_EQ(site.OrigCurrentWeek, 6);
    EXPECT_EQ(s.CurrentWeek, 6);
    EXPECT_EQ(site.PicksheetWeek, 7);
    EXPECT_EQ(site.AllPicksWeek, 2);
    EXPECT_EQ(site.ExpertsWeek, 9);
    EXPECT_EQ(site.SportsBoxWeek, 11);
    EXPECT_EQ(site.ThisWeeksMatches, 8);

    // The next opening starts from them.
    w.reset();
    open();
    EXPECT_EQ(w->cboWeek[0]->currentText(), QStringLiteral("6"));
    EXPECT_EQ(w->cboWeek[2]->currentText(), QStringLiteral("2"));
    EXPECT_EQ(w->cboWeek[5]->currentText(), QStringLiteral("6"));
}

TEST_F(BuildDialog, TransitionListsEditTheirOwnVariable)
{
    open();
    w->cboTrans[2]->setCurrentIndex(13);
    // Index 23 stores 23, and the lists not touched keep their values.
    w->cboTrans[7]->setCurrentIndex(24 - 1);
    EXPECT_EQ(s.PicksheetTransition, 13);
    EXPECT_EQ(manager->Design().CTrans, 23);
    EXPECT_EQ(s.PoolPageTransition, 0);
    EXPECT_EQ(w->Dirty, -1);
}

TEST_F(BuildDialog, EditTheRulesPageStartsTheConfiguredEditorOrSaysNoneIsInstalled)
{
    open();
    // No page yet.
    w->cmdEditRules->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, QStringLiteral("Rules.HTM Not Found"));
    EXPECT_EQ(w->Dirty, 0);
    EXPECT_TRUE(platform::EditorStarts().isEmpty());

    putWebFile(QStringLiteral("rules.htm"), "rules");
    const QString editor = folder.path(QStringLiteral("my-editor"));
    ASSERT_TRUE(PutFileBytes(editor, "#!/bin/sh\n"));
    // The configured editor must exist and be executable before it is started.
    QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    platform::SaveSetting(QString::fromLatin1(platform::kTextEditorApp), QString::fromLatin1(platform::kTextEditorSection),
                          QString::fromLatin1(platform::kTextEditorKey), editor);
    platform::ClearShownDialogs();
    w->cmdEditRules->click();
    ASSERT_EQ(platform::EditorStarts().size(), 1);
    EXPECT_EQ(platform::EditorStarts()[0].program, editor);
    EXPECT_EQ(platform::EditorStarts()[0].file, Web(s, QStringLiteral("rules.htm")));
    // The editor starts on rules.htm with the web folder as its working folder, and Dirty is set.
    EXPECT_EQ(QDir(platform::EditorStarts()[0].folder), QDir(s.WebPagesPath));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_EQ(w->Dirty, -1);

    // No setting and no editor on the path.
    platform::DeleteSetting(QString::fromLatin1(platform::kTextEditorApp), QString::fromLatin1(platform::kTextEditorSection));
    QTemporaryDir emptyPath;
    // With no editor setting and an empty PATH, no editor is found, so the dialog says so and
    // Dirty is still set.
    qputenv("PATH", emptyPath.path().toLocal8Bit());
    platform::ClearEditorStarts();
    w->Dirty = 0;
    w->cmdEditRules->click();
    EXPECT_TRUE(platform::EditorStarts().isEmpty());
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, QStringLiteral("Program Not Installed"));
    EXPECT_EQ(platform::ShownDialogs()[0].style, platform::Critical);
    EXPECT_EQ(w->Dirty, -1);
}

TEST_F(BuildDialog, TheEditorIsLookedForOnThePathWhenTheConfiguredOneIsMissing)
{
    QTemporaryDir bin;
    for (const char* name : {"mousepad", "kate"}) {
        const QString path = QDir(bin.path()).filePath(QString::fromLatin1(name));
        ASSERT_TRUE(PutFileBytes(path, "#!/bin/sh\n"));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", bin.path().toLocal8Bit());
    platform::SaveSetting(QString::fromLatin1(platform::kTextEditorApp), QString::fromLatin1(platform::kTextEditorSection),
                          QString::fromLatin1(platform::kTextEditorKey), folder.path(QStringLiteral("gone")));
    // The configured path is gone, so PATH is searched. With both names present kate is returned,
    // so kate comes before mousepad in the search.
    EXPECT_EQ(platform::FindTextEditor(), QDir(bin.path()).filePath(QStringLiteral("kate")));
    // A name alone is looked up on the path.
    platform::SaveSetting(QString::fromLatin1(platform::kTextEditorApp), QString::fromLatin1(platform::kTextEditorSection),
                          QString::fromLatin1(platform::kTextEditorKey), QStringLiteral("mousepad"));
    EXPECT_EQ(platform::FindTextEditor(), QDir(bin.path()).filePath(QStringLiteral("mousepad")));
}

TEST_F(BuildDialog, ViewTheRulesPageOpensItOnlyWhenItIsThere)
{
    open();
    w->cmdViewRules->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, QStringLiteral("There is no Rules.HTM file in the Webpages Directory."));
    EXPECT_TRUE(platform::ShellOpens().isEmpty());

    // The file named Rules.htm is opened under its own name, and viewing leaves Dirty at 0.
    putWebFile(QStringLiteral("Rules.htm"), "rules");
    w->cmdViewRules->click();
    EXPECT_EQ(platform::ShellOpens(), QStringList{Web(s, QStringLiteral("Rules.htm"))});
    EXPECT_EQ(w->Dirty, 0);
}

} // namespace build_dialog_test_unit
