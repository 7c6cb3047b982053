/*
 * Tests drive the custom-backgrounds dialog frmBgColor through its widgets, found by object name
 * or caption, and then check what it changed. The fixture gives each test an AppState whose
 * settings file sits in a fresh temporary folder. It scripts platform message boxes so they are
 * recorded in ShownDialogs instead of appearing. It opens the dialog with a chosen starting
 * background, and the colour and file pickers are replaced by hooks that fail the test unless the
 * test installs its own. Results are read back from MainBackground, the [Colors] section, the
 * recorded dialogs, the working folder and the parent window's frame. A last test covers the
 * frameless frmTest notice.
 */
#include "core/AppState.h"
#include "core/Backgrounds.h"
#include "core/WindowGeometry.h"
#include "core/frmBgColor.h"
#include "core/frmTest.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace frm_bg_color_test_unit {

namespace {

class BackgroundsChooser : public ::testing::Test {
protected:
    // ASSERT_TRUE ends the test here if the temporary folder cannot be made. Pointing IniPath into
    // that folder means every test starts with an empty settings file. Clearing after enabling
    // scripting leaves the record empty at the start of each test.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        state = std::make_unique<AppState>();
        state->IniPath = dir.filePath("Quillbrook2017.ini");
        platform::ScriptDialogs(true);
        platform::ClearShownDialogs();
    }
    // Clears the record, then turns scripting off again, so tests elsewhere in the binary start
    // from the unscripted state.
    void TearDown() override
    {
        platform::ClearShownDialogs();
        platform::ScriptDialogs(false);
    }

    // MainBackground is set before the dialog is built because the dialog picks its ticked option
    // at construction, as OpeningTicksTheCurrentChoiceOnly shows. Each default hook reports a
    // non-fatal failure and returns nothing, so any test that reaches a picker without installing
    // its own hook fails.
    std::unique_ptr<frmBgColor> open(qint32 choice)
    {
        state->MainBackground = choice;
        auto dlg = std::make_unique<frmBgColor>(*state, &mainWindow);
        dlg->ChooseColor = [](const QColor&, QWidget*) -> std::optional<QColor> {
            ADD_FAILURE() << "colour dialog opened";
            return std::nullopt;
        };
        dlg->ChoosePictureFile = [](QWidget*) {
            ADD_FAILURE() << "file dialog opened";
            return QString();
        };
        return dlg;
    }

    // Finds a radio button by the object name "OpColor(i)". It returns null when there is none,
    // which only ControlsAndCaptions checks.
    static QRadioButton* option(QWidget* dlg, int i)
    {
        return dlg->findChild<QRadioButton*>(QStringLiteral("OpColor(%1)").arg(i));
    }
    // Compares the caption with its '&' mnemonic and returns the first match, or null. Most
    // callers click the result without checking it.
    static QPushButton* button(QWidget* dlg, const QString& caption)
    {
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->text() == caption)
                return b;
        return nullptr;
    }
    // Gives the single checked index among options 0 to 13, -1 when none is checked, and -2 when
    // several are. For example, with options 3 and 7 both checked, count is 2, so the result is -2
    // rather than 7.
    static int ticked(QWidget* dlg)
    {
        int found = -1, count = 0;
        for (int i = 0; i < 14; ++i)
            if (option(dlg, i)->isChecked()) {
                found = i;
                ++count;
            }
        return count > 1 ? -2 : found;
    }
    // The "<missing>" default tells a key that was never written apart from one written empty.
    QString colorsValue(const QString& key)
    {
        return platform::GetPrivateProfileString("Colors", key, "<missing>", 512, state->IniPath);
    }

    // Declared before state, so the folder holding IniPath outlives it, since members are
    // destroyed in reverse order.
    QTemporaryDir dir;
    std::unique_ptr<AppState> state;
    // Parent of every dialog. No test shows it, but the menu-bar test resizes it.
    QWidget mainWindow;
};

} // namespace

TEST_F(BackgroundsChooser, ControlsAndCaptions)
{
    auto dlg = open(0);
    EXPECT_EQ(dlg->windowTitle(), QString("Custom Backgrounds"));
    // Caption i belongs to the radio button named OpColor(i).
    const QStringList captions = {"Blue to Black (Default)", "Black to Blue", "Jet Green",
                                  "Giant Blue", "Woodgrain", "Helmet", "Blue Cube", "Shadow",
                                  "Trophy", "Tipwrights", "Parquet", "Stone", "Leaves", "Blue Star"};
    for (int i = 0; i < 14; ++i) {
        QRadioButton* b = option(dlg.get(), i);
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->text(), captions[i]);
    }
    auto* frame = dlg->findChild<QGroupBox*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QString("Set Main BackGround Colors"));
    QStringList labels;
    for (QLabel* l : frame->findChildren<QLabel*>())
        labels << l->text();
    EXPECT_TRUE(labels.contains(" For All Display Types "));
    EXPECT_TRUE(labels.contains(" For Displays Set to 16, 24 or 32 bit Color  "));
    // Captions keep their '&', so the mnemonic letter is part of each check.
    for (const char* caption : {"&More Colors", "Custom &Graphic", "&Adjust Screen Display",
                                "&Show Menu Bar Only", "&Hint", "&Save At Startup", "&Cancel"})
        EXPECT_NE(button(dlg.get(), caption), nullptr) << caption;
    // The display label is found by object name because ShowDisplayDepth writes its text there.
    EXPECT_NE(dlg->findChild<QLabel*>("lblDisplay"), nullptr);
    EXPECT_TRUE(button(dlg.get(), "&Adjust Screen Display")->isEnabled());
}

TEST_F(BackgroundsChooser, OpeningTicksTheCurrentChoiceOnly)
{
    EXPECT_EQ(ticked(open(5).get()), 5);
    EXPECT_EQ(ticked(open(0).get()), 0);
    EXPECT_EQ(ticked(open(13).get()), 13);
    // Only 0 to 13 tick an option. 14, which the custom-graphic test shows stands for a picture,
    // and a colour value both leave all options clear.
    EXPECT_EQ(ticked(open(14).get()), -1);
    EXPECT_EQ(ticked(open(0x00FF00).get()), -1);
    // A colour value that ticks nothing is still returned by RememberedBackground.
    EXPECT_EQ(open(0x00FF00)->RememberedBackground(), 0x00FF00);
}

TEST_F(BackgroundsChooser, OptionSetsTheChoiceAndCancelPutsItBack)
{
    auto dlg = open(6);
    // A click writes the option's index to the state at once, with no Save needed.
    option(dlg.get(), 9)->click();
    EXPECT_EQ(state->MainBackground, 9);
    option(dlg.get(), 1)->click();
    EXPECT_EQ(state->MainBackground, 1);
    // Cancel restores the value held at opening, 6, rather than the last click, and writes no
    // Color key.
    button(dlg.get(), "&Cancel")->click();
    EXPECT_EQ(state->MainBackground, 6);
    EXPECT_EQ(dlg->result(), int(QDialog::Rejected));
    EXPECT_EQ(colorsValue("Color"), QString("<missing>"));
}

TEST_F(BackgroundsChooser, MoreColorsSetsAColourAndClearsTheOptions)
{
    auto dlg = open(4);
    QColor offered;
    // The hook records the colour the picker was offered and returns pure green.
    dlg->ChooseColor = [&](const QColor& initial, QWidget*) -> std::optional<QColor> {
        offered = initial;
        return QColor(0, 255, 0);
    };
    button(dlg.get(), "&More Colors")->click();
    EXPECT_TRUE(offered.isValid());
    // QColor(0, 255, 0) is stored as 0x00FF00, and no option stays ticked.
    EXPECT_EQ(state->MainBackground, 0x00FF00);
    EXPECT_EQ(ticked(dlg.get()), -1);

    // The dialog offers the colour in use; a cancelled dialog changes nothing.
    dlg->ChooseColor = [&](const QColor& initial, QWidget*) -> std::optional<QColor> {
        offered = initial;
        return std::nullopt;
    };
    button(dlg.get(), "&More Colors")->click();
    // The picker is offered the colour now stored, and its cancel leaves that value alone.
    EXPECT_EQ(offered, QColor(0, 255, 0));
    EXPECT_EQ(state->MainBackground, 0x00FF00);

    // Saved for the next start as a decimal number.
    button(dlg.get(), "&Save At Startup")->click();
    // 0x00FF00 is 255 × 256 = 65280, written as decimal text.
    EXPECT_EQ(colorsValue("Color"), QString("65280"));
    EXPECT_EQ(dlg->result(), int(QDialog::Accepted));
}

TEST_F(BackgroundsChooser, CustomGraphicAppliesTheChosenFile)
{
    // A real 8 by 8 PNG is saved, so the chosen path names a readable picture.
    QImage pic(8, 8, QImage::Format_RGB32);
    pic.fill(Qt::yellow);
    const QString path = dir.filePath("mine.png");
    ASSERT_TRUE(pic.save(path, "PNG"));

    auto dlg = open(2);
    // An empty file name, standing for a cancelled chooser, leaves the choice and the Bitmap key
    // untouched.
    dlg->ChoosePictureFile = [](QWidget*) { return QString(); };
    button(dlg.get(), "Custom &Graphic")->click();
    EXPECT_EQ(state->MainBackground, 2);
    EXPECT_EQ(colorsValue("Bitmap"), QString("<missing>"));

    dlg->ChoosePictureFile = [&](QWidget*) { return path; };
    button(dlg.get(), "Custom &Graphic")->click();
    // A chosen picture sets the value 14 and writes the Bitmap key at once, with no Save and no
    // message box.
    EXPECT_EQ(state->MainBackground, 14);
    EXPECT_EQ(state->MainBackgroundBitmap, path);
    EXPECT_EQ(colorsValue("Bitmap"), path);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

TEST_F(BackgroundsChooser, DisplayDepthTextsAndTheEightBitLimit)
{
    EXPECT_EQ(frmBgColor::DisplayDepthText(65536), QString("Your display is set to 16 bit or 65,536 colors."));
    EXPECT_EQ(frmBgColor::DisplayDepthText(16777216), QString("Your display is set to 24 bit or 16,777,216 colors."));
    // 4294967296 is 2^32, passed as a double because it exceeds a 32-bit integer.
    EXPECT_EQ(frmBgColor::DisplayDepthText(4294967296.0), QString("Your display is set to 32 bit color."));
    EXPECT_EQ(frmBgColor::DisplayDepthText(256), QString("Your display is set to 8 bit or 256 colors."));

    auto dlg = open(1);
    // At 256 colours only options 0 and 1 and More Colors stay enabled. Custom Graphic and options
    // 2 to 13 are disabled.
    dlg->ShowDisplayDepth(256);
    EXPECT_EQ(dlg->findChild<QLabel*>("lblDisplay")->text(), QString("Your display is set to 8 bit or 256 colors."));
    EXPECT_TRUE(option(dlg.get(), 0)->isEnabled());
    EXPECT_TRUE(option(dlg.get(), 1)->isEnabled());
    EXPECT_TRUE(button(dlg.get(), "&More Colors")->isEnabled());
    EXPECT_FALSE(button(dlg.get(), "Custom &Graphic")->isEnabled());
    for (int i = 2; i < 14; ++i)
        EXPECT_FALSE(option(dlg.get(), i)->isEnabled()) << i;

    // A deeper display enables those controls again, so the 8-bit limit is lifted when the depth
    // changes.
    dlg->ShowDisplayDepth(65536);
    EXPECT_TRUE(button(dlg.get(), "Custom &Graphic")->isEnabled());
    for (int i = 2; i < 14; ++i)
        EXPECT_TRUE(option(dlg.get(), i)->isEnabled()) << i;
}

TEST_F(BackgroundsChooser, HintNamesTheHelpTopic)
{
    auto dlg = open(0);
    button(dlg.get(), "&Hint")->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    const platform::ShownDialog& d = platform::ShownDialogs()[0];
    EXPECT_EQ(d.title, QString("For 16, 24 & 32 bit Displays"));
    // The prompt breaks lines with "\r\n".
    EXPECT_EQ(d.prompt, QString("If you want a personalized pool background, see the help topic:\r\n\r\n"
                                "Creating Custom Backgrounds."));
    // The mask keeps only the bits compared with platform::Information, so other style flags do
    // not affect the check.
    EXPECT_EQ(d.style & 0x70, int(platform::Information));
}

TEST_F(BackgroundsChooser, MenuBarOnlyShrinksTheMainWindowAndCloses)
{
    mainWindow.resize(900, 700);
    auto dlg = open(3);
    // The dialog is shown first so that its being hidden afterwards proves the button closed it.
    dlg->show();
    button(dlg.get(), "&Show Menu Bar Only")->click();
    EXPECT_FALSE(dlg->isVisible());
    // The main window's outer frame becomes 6000 by 690 twips, converted to pixels on each axis.
    // The background choice is left as it was.
    EXPECT_EQ(mainWindow.frameGeometry().size(), QSize(TwipsToPixelsX(6000), TwipsToPixelsY(690)));
    EXPECT_EQ(state->MainBackground, 3);
}

// With no display tool on the PATH the button says so and names the setting;
// once the setting names a program, that program starts and nothing is shown.
TEST_F(BackgroundsChooser, AdjustScreenDisplayStartsTheNamedToolOrSaysWhereToNameOne)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QByteArray oldPath = qgetenv("PATH"), oldDesktop = qgetenv("XDG_CURRENT_DESKTOP");
    // PATH becomes an empty folder and the desktop variable is removed, so no display tool can be
    // found on the first click.
    qputenv("PATH", bin.path().toLocal8Bit());
    qunsetenv("XDG_CURRENT_DESKTOP");

    auto dlg = open(0);
    button(dlg.get(), "&Adjust Screen Display")->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.contains("No display settings program was found"));
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.contains("[Options] \"DisplaySettingsCommand\""));
    // The message names the [Options] key to set, and the button stays usable for a retry.
    EXPECT_TRUE(button(dlg.get(), "&Adjust Screen Display")->isEnabled());

    const QString tool = bin.filePath("screens"), log = bin.filePath("started");
    QFile f(tool);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n").arg(log).toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    // The command line comes from the settings file, and "screens" is found through the replaced
    // PATH.
    platform::WritePrivateProfileString("Options", "DisplaySettingsCommand", "screens --all", state->IniPath);
    platform::ClearShownDialogs();
    button(dlg.get(), "&Adjust Screen Display")->click();
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    // WaitFor polls until the script has written its log, since the tool runs on its own after the
    // click.
    EXPECT_TRUE(WaitFor([&] { return QFile::exists(log); }));

    qputenv("PATH", oldPath);
    // The desktop variable is put back only if it had a non-empty value; otherwise it stays unset.
    if (!oldDesktop.isEmpty())
        qputenv("XDG_CURRENT_DESKTOP", oldDesktop);
}

TEST_F(BackgroundsChooser, ClosingReturnsToTheProgramFolder)
{
    QTemporaryDir elsewhere;
    const QString before = platform::ProgramFolder();
    const QString oldCwd = QDir::currentPath();
    platform::SetProgramFolder(dir.path());
    // "close box" is not a caption; it selects close() instead of a button click.
    for (const char* how : {"&Cancel", "&Save At Startup", "close box"}) {
        auto dlg = open(0);
        dlg->show();
        // The working folder is moved away before closing, so the check proves that closing moved
        // it back.
        QDir::setCurrent(elsewhere.path());
        if (QString(how) == "close box")
            dlg->close();
        else
            button(dlg.get(), how)->click();
        // Canonical paths are compared because a temporary folder can be reached through symbolic
        // links.
        EXPECT_EQ(QDir(QDir::currentPath()).canonicalPath(), QDir(dir.path()).canonicalPath()) << how;
    }
    QDir::setCurrent(oldCwd);
    platform::SetProgramFolder(before);
}

TEST(BackgroundsSplashNotice, FramelessPanelWithThreeLinesAndOK)
{
    frmTest notice;
    EXPECT_TRUE(notice.windowFlags() & Qt::FramelessWindowHint);
    QStringList lines;
    for (QLabel* l : notice.findChildren<QLabel*>())
        lines << l->text();
    // The comparison is order-sensitive, so the three labels must be found in reading order.
    EXPECT_EQ(lines, QStringList({"Use this option to set", "the speed and direction of the",
                                  "startup Splash Screen."}));
    notice.show();
    QPushButton* ok = notice.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QString("&OK"));
    // OK hides the notice.
    ok->click();
    EXPECT_FALSE(notice.isVisible());
}

} // namespace frm_bg_color_test_unit
