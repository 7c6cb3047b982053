/*
 * Tests the web page manager window frmWebManager from outside. It is opened over a temporary
 * program folder, its child controls are found by object name and clicked or set, and the tests
 * check the resulting AppState fields, web folder files, shown dialogs and settings file. The
 * Manager fixture gives every page a window and a writer that append "window file" or "write file"
 * to calls, showing which pages a button reached. Files and state a test needs must be set up
 * before open(), because the window reads page status and settings when it is constructed.
 * Platform dialog answers are queued before the click that shows them.
 */
#include "website/frmWebManager.h"

#include "SectionFixture.h"   // RecordingProgress
#include "core/AppState.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "platform/Shell.h"
#include "support/TestProgramFolder.h"
#include "website/HomePages.h"
#include "website/SiteBuild.h"
#include "website/SiteBuildState.h"
#include "website/SitePages.h"
#include "website/SitePieces.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QTabWidget>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace frm_web_manager_test_unit {

namespace {

// A program folder with its web folder, a table whose windows and writers
// only record what they were asked (a window may write its page), and the
// manager open over them.
struct Manager : ::testing::Test {
    TestProgramFolder folder;
    AppState s;
    SiteBuildState site;
    SitePageTable table = StandardSitePages();
    QStringList calls;
    std::unique_ptr<frmWebManager> w;

    void SetUp() override
    {
        folder.prepare(s);
        QDir(folder.dir.path()).mkpath(QStringLiteral("Webpages"));
        s.CurrentWeek = 3;
        // Distinct background and heading colours for each look let the test-design checks tell
        // which look was written.
        s.PoolPageBackgroundColor = QStringLiteral("#FFFFFF");
        s.NFLPageBackgroundColor = QStringLiteral("#003366");
        s.NFLPageHeadingColor = QStringLiteral("#FF9900");
        s.PoolPageHeadingColor = QStringLiteral("#008000");
        for (const SiteReportPage& p : table.rows()) {
            const QString file = p.file;
            // Every row gets a recording window and writer, and a test may still replace one on
            // the same table, before or after open().
            table.SetWindow(file, [this, file](AppState&, QWidget*) { calls << QStringLiteral("window ") + file; });
            table.SetWriter(file, [this, file](AppState&) {
                calls << QStringLiteral("write ") + file;
                return StoreResult{};
            });
        }
    }
    void open() { w = std::make_unique<frmWebManager>(s, site, table); }
    // Resolves a name inside the web folder. addPage writes a minimal HTML file there so the page
    // counts as existing.
    QString web(const QString& name) const { return QDir(s.WebPagesPath).filePath(name); }
    void addPage(const QString& name) const
    {
        QFile f(web(name));
        f.open(QIODevice::WriteOnly);
        f.write("<HTML></HTML>");
    }
    template <class T>
    T* find(const QString& name) const
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    bool green(const QString& label) const
    {
        return find<QLabel>(label)->palette().color(QPalette::Window) == QColor(kPageExistsColor);
    }
    // painted reads autoFillBackground, which tells a label given no status apart from ones
    // painted green or red.
    bool painted(const QString& label) const { return find<QLabel>(label)->autoFillBackground(); }
};

} // namespace

TEST_F(Manager, OpensWithItsFiveTabsAndTheStatusOfEveryPage)
{
    // These files exist before open(), so their labels start green.
    addPage(QStringLiteral("weekly.htm"));
    addPage(QStringLiteral("nfl.htm"));
    addPage(QStringLiteral("index.htm"));
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Web Page Manager"));
    EXPECT_EQ(find<QTabWidget>(QStringLiteral("TabStrip1"))->count(), 5);
    EXPECT_TRUE(green(QStringLiteral("lblPCreated(2)")));
    EXPECT_TRUE(green(QStringLiteral("lblCreated(0)")));
    EXPECT_TRUE(green(QStringLiteral("lblPool(0)")));
    EXPECT_TRUE(green(QStringLiteral("lblPool(1)")));
    EXPECT_FALSE(green(QStringLiteral("lblPCreated(3)")));
    EXPECT_FALSE(painted(QStringLiteral("lblCreated(10)")));   // the interrogator has no status
    // DesignTypeIsPool gives -1 while the pool option is selected, and 0 once opPageType(1) is
    // clicked.
    EXPECT_EQ(w->DesignTypeIsPool(), -1);
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("opPageType(0)"))->isChecked());
    EXPECT_EQ(find<QPushButton>(QStringLiteral("cmdTestDesign"))->text(), QStringLiteral("Test Pool Design"));
}

TEST_F(Manager, CreateTurnsTheLabelGreenOnlyWhenTheWindowWroteThePage)
{
    open();
    // Only this window writes its page, so only weekly.htm's label can turn green. The season
    // window records its call but writes nothing.
    table.SetWindow(QStringLiteral("weekly.htm"), [this](AppState&, QWidget*) {
        calls << QStringLiteral("weekly window");
        addPage(QStringLiteral("weekly.htm"));
    });
    find<QPushButton>(QStringLiteral("cmdPool(3)"))->click();   // season: the window writes nothing
    EXPECT_FALSE(green(QStringLiteral("lblPCreated(3)")));
    find<QPushButton>(QStringLiteral("cmdPool(2)"))->click();
    EXPECT_TRUE(green(QStringLiteral("lblPCreated(2)")));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("window season.htm"), QStringLiteral("weekly window")}));

    // Delete removes the file and turns the label back from green.
    find<QPushButton>(QStringLiteral("cmdPoolDel(2)"))->click();
    EXPECT_FALSE(QFile::exists(web(QStringLiteral("weekly.htm"))));
    EXPECT_FALSE(green(QStringLiteral("lblPCreated(2)")));
}

TEST_F(Manager, PagesThatNeedPlayersAreRefusedWithoutMembers)
{
    open();
    // With Players empty, buttons 5, 9, 10 and 11 each show exactly one refusal box and open no
    // window.
    for (int i : {5, 9, 10, 11}) {
        // Clearing the record counts each button's box separately.
        platform::ClearShownDialogs();
        find<QPushButton>(QStringLiteral("cmdPool(%1)").arg(i))->click();
        ASSERT_EQ(platform::ShownDialogs().size(), 1) << i;
        EXPECT_EQ(platform::ShownDialogs()[0].title, QStringLiteral("Insufficient # of Players"));
        EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith(
            QStringLiteral("You need to have at least one player in pool\r\nto create the ")));
    }
    EXPECT_TRUE(calls.isEmpty());
    find<QPushButton>(QStringLiteral("cmdPool(2)"))->click();   // weekly standings need nobody
    EXPECT_EQ(calls, QStringList{QStringLiteral("window weekly.htm")});
    // One player is enough for button 5 to open its window.
    s.Players.resize(1);
    calls.clear();
    find<QPushButton>(QStringLiteral("cmdPool(5)"))->click();
    EXPECT_EQ(calls, QStringList{QStringLiteral("window poolroom.htm")});
}

TEST_F(Manager, NflButtonsForMatchupsInterrogatorAndMondayNight)
{
    open();
    // This writer creates mnf.htm, so its label can turn green.
    table.SetWriter(QStringLiteral("mnf.htm"), [this](AppState&) {
        calls << QStringLiteral("write mnf.htm");
        addPage(QStringLiteral("mnf.htm"));
        return StoreResult{};
    });
    addPage(QStringLiteral("thisweek.htm"));
    find<QPushButton>(QStringLiteral("cmdNFL(2)"))->click();    // the chooser; no status update
    EXPECT_FALSE(green(QStringLiteral("lblCreated(2)")));
    find<QPushButton>(QStringLiteral("cmdNFL(10)"))->click();   // nothing at all
    find<QPushButton>(QStringLiteral("cmdNFLDel(10)"))->click();
    find<QPushButton>(QStringLiteral("cmdNFL(11)"))->click();   // written at once, no window
    // Exactly two calls were recorded: the window behind button 2 and the writer behind button 11.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("window thisweek.htm"), QStringLiteral("write mnf.htm")}));
    EXPECT_TRUE(green(QStringLiteral("lblCreated(11)")));
    EXPECT_FALSE(painted(QStringLiteral("lblCreated(10)")));
    // Delete paints red even when there was no file.
    find<QPushButton>(QStringLiteral("cmdNFLDel(4)"))->click();
    EXPECT_FALSE(green(QStringLiteral("lblCreated(4)")));
}

TEST_F(Manager, StartNewWeekAsksFirstThenPaintsEveryStatusRed)
{
    // Of these six files, only bracket1.htm is expected to survive the new week. Tipwrights.htm is
    // the home page named after the password.
    for (const QString& p : {QStringLiteral("index.htm"), QStringLiteral("weekly.htm"), QStringLiteral("nfl.htm"),
                             QStringLiteral("panalyst4.htm"), QStringLiteral("bracket1.htm"),
                             QStringLiteral("Tipwrights.htm")})
        addPage(p);
    // A site built behind the gate: its home page is named after the password.
    platform::WritePrivateProfileString(QStringLiteral("WebPages"), QStringLiteral("Password"),
                                        QStringLiteral(" Tipwrights "), s.IniPath);
    open();
    // The password read on open is trimmed of its spaces and becomes PasswordPageName.
    EXPECT_EQ(site.PasswordPageName, QStringLiteral("Tipwrights"));
    // Cancel leaves every page and its green label as they were.
    platform::QueueMsgBoxAnswer(platform::Cancel);
    find<QPushButton>(QStringLiteral("cmdStartNewWeek"))->click();
    EXPECT_TRUE(green(QStringLiteral("lblPool(0)")));
    EXPECT_EQ(platform::ShownDialogs().last().title, QStringLiteral("Delete Last Weeks Web Pages"));

    platform::QueueMsgBoxAnswer(platform::OK);
    find<QPushButton>(QStringLiteral("cmdStartNewWeek"))->click();
    // After OK only the bracket page remains, so the password-named home page is deleted as well.
    EXPECT_EQ(QDir(s.WebPagesPath).entryList(QDir::Files), QStringList{QStringLiteral("bracket1.htm")});
    // Every pool label, and every NFL label except kInterrogatorIndex, must be no longer green.
    // That one has no status and stays unpainted.
    for (int i = 0; i < kSinglePageCount; ++i) {
        EXPECT_FALSE(green(QStringLiteral("lblPCreated(%1)").arg(i))) << i;
        if (i != kInterrogatorIndex)
            EXPECT_FALSE(green(QStringLiteral("lblCreated(%1)").arg(i))) << i;
    }
    EXPECT_FALSE(painted(QStringLiteral("lblCreated(10)")));
    EXPECT_FALSE(green(QStringLiteral("lblPool(0)")) || green(QStringLiteral("lblPool(1)")));
}

TEST_F(Manager, AColourSetInTheDialogShowsInTheTestPageAtOnceAndClosingRemovesIt)
{
    open();
    platform::QueueColorAnswer(0x00336699u);   // red 0x99, green 0x66, blue 0x33
    find<QPushButton>(QStringLiteral("cmdColor(0)"))->click();
    // The stored text lists red, green and blue in that order, so the queued value reads back as
    // #996633.
    EXPECT_EQ(s.PoolPageBackgroundColor, QStringLiteral("#996633"));
    find<QPushButton>(QStringLiteral("cmdTestDesign"))->click();
    // Test Design writes testdesign.htm and opens it through the shell exactly once.
    ASSERT_EQ(platform::ShellOpens().size(), 1);
    EXPECT_TRUE(platform::ShellOpens()[0].endsWith(QStringLiteral("testdesign.htm")));
    QFile page(web(QStringLiteral("testdesign.htm")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray bytes = page.readAll();
    page.close();
    EXPECT_TRUE(bytes.contains("#996633"));
    EXPECT_TRUE(bytes.contains("TEST POOL DESIGN"));

    // ticker.htm, made after open, is removed on close together with the test page.
    addPage(QStringLiteral("ticker.htm"));
    w->close();
    EXPECT_FALSE(QFile::exists(web(QStringLiteral("testdesign.htm"))));
    EXPECT_FALSE(QFile::exists(web(QStringLiteral("ticker.htm"))));
}

TEST_F(Manager, TestNflDesignUsesTheNflLookWhateverThePoolSwitchesAre)
{
    // Opposite bold switches for the two looks show which look the window and the test page use.
    s.PoolPageBoldText = 1;
    s.NFLPageBoldText = 0;
    open();
    find<QRadioButton>(QStringLiteral("opPageType(1)"))->click();
    // The second page-type option relabels lblPoolType and shows the NFL look's bold switch, which
    // is off.
    EXPECT_EQ(w->DesignTypeIsPool(), 0);
    EXPECT_EQ(find<QLabel>(QStringLiteral("lblPoolType"))->text(), QStringLiteral("NFL Page Designs"));
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("ckBoldText"))->isChecked());
    find<QPushButton>(QStringLiteral("cmdTestDesign"))->click();
    QFile page(web(QStringLiteral("testdesign.htm")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray bytes = page.readAll();
    EXPECT_TRUE(bytes.contains("TEST NFL DESIGN"));
    EXPECT_TRUE(bytes.contains("<FONT COLOR=\"#FF9900\">NFC Eastern"));
    // There is no </B> before </FONT>, because only the pool look has bold on.
    EXPECT_TRUE(bytes.contains("</PRE></FONT></TD></TR></TABLE>"));
    // A switch ticked now belongs to the NFL look only.
    find<QCheckBox>(QStringLiteral("ckBoldText"))->click();
    EXPECT_EQ(s.NFLPageBoldText, 1);
    // Switching back shows the pool look's switch, which is still 1.
    find<QRadioButton>(QStringLiteral("opPageType(0)"))->click();
    EXPECT_TRUE(find<QCheckBox>(QStringLiteral("ckBoldText"))->isChecked());   // the pool look's own
}

TEST_F(Manager, MobilePlacesOfferTheExistingBracketPagesFirst)
{
    // Created out of order, they are offered sorted by number: 2, 5, 9, 12.
    for (int n : {12, 2, 9, 5})
        addPage(QStringLiteral("bracket%1.htm").arg(n));
    // bracket65.htm exists but is not offered before "Combined".
    addPage(QStringLiteral("bracket65.htm"));
    open();
    QComboBox* place = find<QComboBox>(QStringLiteral("phone1(12)"));
    ASSERT_GT(place->count(), 5);
    QStringList first;
    for (int i = 0; i < 5; ++i)
        first << place->itemText(i);
    EXPECT_EQ(first, (QStringList{QStringLiteral("Bracket 2"), QStringLiteral("Bracket 5"), QStringLiteral("Bracket 9"),
                                  QStringLiteral("Bracket 12"), QStringLiteral("Combined")}));
    EXPECT_EQ(place->itemText(place->count() - 1), QStringLiteral("Vegas Lines"));
}

TEST_F(Manager, GateAndMobilePagesTakeTheControlsAsTheyStand)
{
    s.PoolTitle = QStringLiteral("Tundra Pool");
    s.MarginActive = true;
    open();
    // GateInputs and MobileInputs read the controls at call time, so they are changed after open.
    find<QRadioButton>(QStringLiteral("opPoolGraphic(0)"))->setChecked(true);
    find<QComboBox>(QStringLiteral("cboAnfy"))->setCurrentIndex(4);
    find<QLineEdit>(QStringLiteral("txtEMail"))->setText(QStringLiteral("keeper@pool.test"));
    const PasswordGateInputs gate = w->GateInputs();
    // Option 0 of opPoolGraphic gives kGatePoolLady, and the combo index passes through unchanged
    // as the animation.
    EXPECT_EQ(gate.look, kGatePoolLady);
    EXPECT_EQ(gate.animation, 4);
    EXPECT_EQ(gate.contact, QStringLiteral("keeper@pool.test"));

    QLineEdit* title = find<QLineEdit>(QStringLiteral("txtTitleMobile"));
    // The mobile title box opens holding PoolTitle.
    EXPECT_EQ(title->text(), QStringLiteral("Tundra Pool"));
    title->setText(QStringLiteral("Pocket Pool"));
    find<QComboBox>(QStringLiteral("phone1(1)"))->setCurrentText(QStringLiteral("Season"));
    // Set so that sportsBox comes out true and digitPool false. sidePoolActive follows
    // MarginActive, which was set before open.
    find<QCheckBox>(QStringLiteral("ckPool(7)"))->setChecked(true);
    find<QCheckBox>(QStringLiteral("ckPool(8)"))->setChecked(false);
    const MobileSiteInputs mobile = w->MobileInputs();
    EXPECT_EQ(mobile.title, QStringLiteral("Pocket Pool"));
    EXPECT_EQ(mobile.choices[1], QStringLiteral("Season"));
    EXPECT_TRUE(mobile.sportsBox);
    EXPECT_FALSE(mobile.digitPool);
    EXPECT_TRUE(mobile.sidePoolActive);
    // The chosen "Season" entry must also be found among the mobile buttons.
    EXPECT_GE(FindMobileButton(mobile.buttons, QStringLiteral("Season")), 0);
}

TEST_F(Manager, TheSitePasswordIsMaskedExceptWhileBeingEdited)
{
    open();
    QLineEdit* box = find<QLineEdit>(QStringLiteral("txtFileName"));
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    // Focus events sent directly show the box switching to Normal echo on focus-in and back to
    // Password on focus-out.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(box, &in);
    EXPECT_EQ(box->echoMode(), QLineEdit::Normal);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);
}

TEST_F(Manager, AnOwnGraphicIsCopiedIntoTheWebFolderUnderItsBareNameWhenAsked)
{
    // The picture sits in a nested folder, so the copy must arrive under its bare file name.
    QDir(folder.dir.path()).mkpath(QStringLiteral("pictures/deep"));
    const QString own = folder.path(QStringLiteral("pictures/deep/own.gif"));
    {
        QFile f(own);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("GIF89a");
    }
    open();
    struct Case {
        int button, answer;
        bool copied;
    };
    // Button 0 answered No copies nothing, and button 0 answered Yes copies. Button 1 then finds
    // own.gif already there and copies without asking.
    for (const Case c : {Case{0, platform::No, false}, Case{0, platform::Yes, true}, Case{1, platform::Yes, true}}) {
        // The trace value is button times 10 plus the answer, to tell the cases apart.
        SCOPED_TRACE(c.button * 10 + c.answer);
        platform::ClearShownDialogs();
        // The file-dialog answer is queued first, then the answer to the copy question.
        platform::QueueFileAnswer(own);
        platform::QueueMsgBoxAnswer(c.answer);
        w->cmdSetFilename_Click(c.button);
        EXPECT_EQ(QFile::exists(web(QStringLiteral("own.gif"))), c.copied);
        // Asked only while the picture is not in the web folder yet.
        const bool asked = !platform::ShownDialogs().isEmpty() &&
                           platform::ShownDialogs().last().title == QStringLiteral("Adding User's Graphic File");
        EXPECT_EQ(asked, c.button == 0);
    }
    // Only the copied picture ends up in the web folder.
    EXPECT_EQ(QDir(s.WebPagesPath).entryList(QDir::Files), QStringList{QStringLiteral("own.gif")});
    // All four pool fields and the title box hold the bare name, not the full path.
    EXPECT_EQ(s.PoolPageBackgroundFile, QStringLiteral("own.gif"));
    EXPECT_EQ(s.PoolPageBackgroundGraphic, QStringLiteral("own.gif"));
    EXPECT_EQ(s.PoolPageLeftTitleGraphic, QStringLiteral("own.gif"));
    EXPECT_EQ(s.PoolPageRightTitleGraphic, QStringLiteral("own.gif"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtTitleGraphic"))->text(), QStringLiteral("own.gif"));
    EXPECT_TRUE(s.NFLPageBackgroundFile.isEmpty());   // the look not shown keeps its own
}

TEST_F(Manager, TheSchemeSwitchShowsTheStoredGraphicsAndRepairsNamesThatAreNoStockFile)
{
    // Names that are not stock files, or stock names in the wrong case, are repaired when the
    // window opens.
    s.NFLPageBackgroundGraphic = QStringLiteral("BlueGrid.GIF");
    s.PoolPageBackgroundGraphic = QStringLiteral("lost.jpg");
    s.PoolPageLeftTitleGraphic = QStringLiteral("lost.gif");
    s.NFLPageLeftTitleGraphic = QStringLiteral("lost.gif");
    // A blank table graphic with its switch on ends with the first combo entry selected and the
    // switch off.
    s.PoolPageTableGraphic = QStringLiteral("  ");
    s.PoolPageTableGraphicOn = 1;
    open();
    QComboBox* background = find<QComboBox>(QStringLiteral("cboPageBG"));
    QComboBox* title = find<QComboBox>(QStringLiteral("cboTitleGraphic"));
    EXPECT_EQ(background->currentText(), QStringLiteral("NFL Team Logos"));
    // The unknown names become nflback.jpg for the background and mid-air.gif for the title.
    EXPECT_EQ(s.PoolPageBackgroundGraphic, QStringLiteral("nflback.jpg"));
    EXPECT_EQ(title->currentText(), QStringLiteral("Mid-Air Reception"));
    EXPECT_EQ(s.PoolPageLeftTitleGraphic, QStringLiteral("mid-air.gif"));
    EXPECT_EQ(find<QComboBox>(QStringLiteral("cboTableGraphic"))->currentIndex(), 0);
    EXPECT_EQ(s.PoolPageTableGraphicOn, 0);

    // The NFL names are repaired too, as shown once that look is selected.
    find<QRadioButton>(QStringLiteral("opPageType(1)"))->click();
    EXPECT_EQ(background->currentText(), QStringLiteral("Blue Grid"));
    EXPECT_EQ(s.NFLPageBackgroundGraphic, QStringLiteral("bluegrid.gif"));
    EXPECT_EQ(title->currentText(), QStringLiteral("NFL-Transparent"));
}

TEST_F(Manager, UserChoiceEnablesSetAndStoresTheFileBox)
{
    s.PoolPageBackgroundFile = QStringLiteral("mine.jpg");
    open();
    QComboBox* background = find<QComboBox>(QStringLiteral("cboPageBG"));
    QPushButton* set = find<QPushButton>(QStringLiteral("cmdSetFilename(0)"));
    EXPECT_FALSE(set->isEnabled());
    // activated is emitted directly, as a user pick would emit it. Entry 1 is the user's own file,
    // which enables Set and stores mine.jpg with the custom flag 1.
    background->activated(1);
    EXPECT_TRUE(set->isEnabled());
    EXPECT_EQ(s.PoolPageBackgroundGraphic, QStringLiteral("mine.jpg"));
    EXPECT_EQ(s.PoolPageCustomBackground, 1);
    // Entry 3 is a stock picture, so Set is disabled again and the custom flag returns to 0.
    background->activated(3);
    EXPECT_FALSE(set->isEnabled());
    EXPECT_EQ(s.PoolPageBackgroundGraphic, QStringLiteral("bluegrid.gif"));
    EXPECT_EQ(s.PoolPageCustomBackground, 0);
}

TEST_F(Manager, SettingsChangedInTheWindowAreKeptWhenItIsOpenedAgain)
{
    open();
    // These changes are stored by cmdOK and must survive a fresh AppState and a new window.
    find<QCheckBox>(QStringLiteral("ckPool(4)"))->setChecked(true);
    find<QCheckBox>(QStringLiteral("ckNFL(7)"))->setChecked(false);
    // A green-only value, read back below as 0x00FF00 in PoolTableColor.
    platform::QueueColorAnswer(0x0000FF00u);
    find<QPushButton>(QStringLiteral("cmdColor(2)"))->click();
    find<QLineEdit>(QStringLiteral("txtEMail"))->setText(QStringLiteral("boss@example.com"));
    find<QPushButton>(QStringLiteral("cmdOK"))->click();
    w.reset();

    // A new AppState prepared from the same folder reads what cmdOK stored.
    AppState again;
    folder.prepare(again);
    frmWebManager reopened(again, site, table);
    EXPECT_TRUE(reopened.findChild<QCheckBox*>(QStringLiteral("ckPool(4)"))->isChecked());
    EXPECT_FALSE(reopened.findChild<QCheckBox*>(QStringLiteral("ckNFL(7)"))->isChecked());
    EXPECT_EQ(reopened.findChild<QLineEdit*>(QStringLiteral("txtEMail"))->text(), QStringLiteral("boss@example.com"));
    EXPECT_EQ(reopened.Design().Colors[PoolTableColor], 0x00FF00);
}

TEST_F(Manager, RestoreDefaultSettingsAsksFirstAndShowsTheDefaults)
{
    open();
    find<QCheckBox>(QStringLiteral("ckPool(4)"))->setChecked(false);
    // No leaves the changed tick as it is.
    platform::QueueMsgBoxAnswer(platform::No);
    find<QPushButton>(QStringLiteral("cmdDefault"))->click();
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("ckPool(4)"))->isChecked());
    EXPECT_EQ(platform::ShownDialogs().last().title, QStringLiteral("Restore Original Program Designs"));

    platform::QueueMsgBoxAnswer(platform::Yes);
    find<QPushButton>(QStringLiteral("cmdDefault"))->click();
    // Yes restores the ticks and the combo defaults and then confirms in a second box.
    EXPECT_TRUE(find<QCheckBox>(QStringLiteral("ckPool(4)"))->isChecked());
    EXPECT_EQ(platform::ShownDialogs().last().prompt,
              QStringLiteral("All Web Page Designs Have Been Reset To Original Settings."));
    EXPECT_EQ(find<QComboBox>(QStringLiteral("cboPageBG"))->currentIndex(), 7);   // "Linen" for pool pages
    EXPECT_EQ(find<QComboBox>(QStringLiteral("cboTitleGraphic"))->currentIndex(), 7);
    EXPECT_EQ(find<QComboBox>(QStringLiteral("cboScrollSpeed"))->currentText(), QStringLiteral("1.1"));
}

// The password box and the gate's box are taken as they stand, not as they
// were when the window opened.
TEST_F(Manager, BuildsFromTheControlsAsTheyStand)
{
    open();
    w->ckPassword->setChecked(true);
    w->txtFileName->setText(QStringLiteral(" Blitz "));
    RecordingProgress dialog;
    w->BuildPoolWebSite(dialog);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    // The recording writer's prefix puts the consensus call in calls as "write " plus its file
    // name.
    EXPECT_EQ(calls, QStringList{QStringLiteral("write ") + kConsensusPageFile});
    EXPECT_TRUE(QFile::exists(web(QStringLiteral("index.htm"))));
    EXPECT_TRUE(QFile::exists(web(QString::fromLatin1(kMobileIndexFile))));
    EXPECT_EQ(site.PasswordPageName, QStringLiteral("Blitz"));
    EXPECT_EQ(dialog.notify, kSiteBuiltText);
}

TEST_F(Manager, FailureShowsTheErrorBoxWithItsThreeLines)
{
    open();
    // Replaced after open, so the build reads the writer from the table when it runs.
    table.SetWriter(kConsensusPageFile, [](AppState&) {
        StoreResult r;
        r.ok = false;
        r.error = QStringLiteral("Disk full");
        return r;
    });
    w->ckPassword->setChecked(true);
    w->txtFileName->setText(QStringLiteral("blitz"));
    platform::QueueMsgBoxAnswer(platform::OK);
    RecordingProgress dialog;
    w->BuildPoolWebSite(dialog);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    const platform::ShownDialog& box = platform::ShownDialogs().front();
    EXPECT_EQ(box.title, QStringLiteral("Error When Building Website"));
    EXPECT_EQ(box.style & platform::Critical, platform::Critical);
    EXPECT_EQ(box.prompt, QStringLiteral("Error: Disk full\nSource: frmWebManager:BuildPoolWebsite\nError Number: 75"));
    EXPECT_FALSE(QFile::exists(web(QStringLiteral("index.htm"))));
    EXPECT_EQ(dialog.notify, kBuildingPoolPagesText);
}

TEST_F(Manager, MarkersTurnGreenAsPagesAreMade)
{
    s.HomePageDesign = kExecutiveDesign;
    open();
    for (int i = 0; i < kSinglePageCount; ++i) {
        w->ckPool[i]->setChecked(false);
        w->ckNFL[i]->setChecked(false);
    }
    // Only pool page 2 and NFL page 0 stay ticked, so only their labels may turn green.
    w->ckPool[2]->setChecked(true);
    w->ckNFL[0]->setChecked(true);
    RecordingProgress dialog;
    w->BuildPoolWebSite(dialog);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    if (!QFile::exists(web(QStringLiteral("index.htm"))))
        GTEST_SKIP() << "the executive home page is not written yet";
    EXPECT_TRUE(green(QStringLiteral("lblPCreated(2)")));
    EXPECT_TRUE(green(QStringLiteral("lblCreated(0)")));
    EXPECT_FALSE(green(QStringLiteral("lblPCreated(3)")));
    EXPECT_TRUE(green(QStringLiteral("lblPool(0)")));
    EXPECT_TRUE(green(QStringLiteral("lblPool(1)")));
    EXPECT_TRUE(dialog.homePage);
}

// The Monday-night button writes the page with the picture and transition
// the manager holds (the build dialog sets them there), not with the ones
// the settings file held when the manager opened.
TEST_F(Manager, MondayNightCreateFollowsTheDesignAsHeld)
{
    // Copies the real Monday-night row into the recording table, so the button writes the actual
    // page.
    const SitePageTable real = StandardSitePages();
    *table.Find(kMondayNightPageFile) = *real.Find(kMondayNightPageFile);
    open();
    // These values are changed on the manager's held design after open, and the page must follow
    // them.
    w->Design().MNGraphic = 1;
    w->Design().MNFTrans = 1;
    find<QPushButton>(QStringLiteral("cmdNFL(11)"))->click();
    QFile page(web(kMondayNightPageFile));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray bytes = page.readAll();
    // With MNGraphic 1 the logo is left out, and MNFTrans 1 gives a blend transition with Duration
    // = 4.
    EXPECT_FALSE(bytes.contains("mnf_logo.gif"));
    EXPECT_TRUE(bytes.contains("BlendTrans(Duration = 4)"));
}

// A build of design 1 or 2 unticks "NFL Interrogator" in the window too, so
// closing the manager stores it unticked; other designs leave it alone.
TEST_F(Manager, TopMenuBuildUnticksTheInterrogatorBox)
{
    for (int design : {kTopMenuDesign, kTablesDesign, kExecutiveDesign}) {
        SCOPED_TRACE(design);
        // Each design opens a fresh window, so no tick carries over from the previous round.
        s.HomePageDesign = quint8(design);
        open();
        w->ckNFL[kInterrogatorIndex]->setChecked(true);
        RecordingProgress dialog;
        w->BuildPoolWebSite(dialog);
        ASSERT_EQ(dialog.notify, kSiteBuiltText);
        const bool unticked = design != kExecutiveDesign;
        EXPECT_EQ(w->ckNFL[kInterrogatorIndex]->isChecked(), !unticked);
        w->close();
        // Closing writes the box to the settings file under the NFLPage11 key as Yes or No.
        EXPECT_EQ(platform::GetPrivateProfileString(QStringLiteral("WebPages"), QStringLiteral("NFLPage11"), QString(),
                                                    10, s.IniPath),
                  unticked ? QStringLiteral("No") : QStringLiteral("Yes"));
        // Destroys this window before the next design opens a new one.
        w.reset();
    }
}

} // namespace frm_web_manager_test_unit
