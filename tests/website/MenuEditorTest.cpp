// "Personalize Your Home Page Menu" and the [Custom Menu] keys it writes.
#include "platform/PrivateProfile.h"
#include "support/GoldenFile.h"
#include "support/TestProgramFolder.h"
#include "website/frmMenuEditor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace menu_editor_test_unit {

namespace {

// The helpers find widgets by their object names, including indexed names such as
// "txtLinkName(2)".
class MenuEditor : public ::testing::Test {
protected:
    TestProgramFolder pf;
    QLineEdit* box(QWidget& w, const QString& name) { return w.findChild<QLineEdit*>(name); }
    QCheckBox* check(QWidget& w, const char* name) { return w.findChild<QCheckBox*>(name); }
};

// OK writes all 17 keys of the [Custom Menu] section in a fixed order. The heading and address are
// exactly as long as their boxes, so the extra text typed after them is cut and the rest reads
// back whole.
TEST_F(MenuEditor, OkWritesEveryKeyInOrderAndReadsBackWhole)
{
    CustomMenuRecord menu = ReadCustomMenu(pf.ini());
    const QString heading = "Twenty char heading!";
    const QString address = "http://example.org/" + QString(41, 'x');
    {
        frmMenuEditor w(menu, pf.ini());
        EXPECT_EQ(w.windowTitle(), "Personalize Your Home Page Menu");
        EXPECT_TRUE(check(w, "ckTarnfield")->isChecked());   // hidden, carries TFMenu
        EXPECT_TRUE(check(w, "ckTarnfield")->isHidden());
        box(w, "txtMenuTitle")->setText(heading + "overflow");    // the box holds 20
        box(w, "txtLinkName(2)")->setText("  Club news ");
        box(w, "txtLinkURL(2)")->setText(address + "tail");       // the box holds 60
        // This row has an address but a name of blanks only; the name is saved empty, which takes
        // the row out of use.
        box(w, "txtLinkName(0)")->setText("    ");
        box(w, "txtLinkURL(0)")->setText("http://no.name/");
        check(w, "ckCustom")->setChecked(true);
        check(w, "ckNFLLinks")->setChecked(false);
        w.findChild<QPushButton*>("cmdOK")->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    EXPECT_EQ(platform::GetPrivateProfileKeys("Custom Menu", pf.ini()),
              (QStringList{"TFMenu", "NFLInfo", "NFLLinks", "UseCustom", "Title", "Link1", "URL1", "Link2", "URL2",
                           "Link3", "URL3", "Link4", "URL4", "Link5", "URL5", "Link6", "URL6"}));
    const CustomMenuRecord read = ReadCustomMenu(pf.ini());
    EXPECT_EQ(read.Title, heading);
    EXPECT_EQ(read.LinkUrls[2], address);
    EXPECT_EQ(read.LinkNames[2], "Club news");
    EXPECT_EQ(read.LinkNames[0], "");                    // spaces saved empty: row out of use
    EXPECT_EQ(read.LinkUrls[0], "http://no.name/");
    // Only row 2 has a non-empty name, so LinksInUse returns {2}; row 0 keeps its address but is
    // left out.
    EXPECT_EQ(read.LinksInUse(), QVector<int>{2});
    // TFMenu comes from the hidden box, still checked, and NFLInfo keeps its checked default;
    // NFLLinks was cleared and UseCustom was set.
    EXPECT_EQ(read.TFMenu, 1);
    EXPECT_EQ(read.NFLInfo, 1);
    EXPECT_EQ(read.NFLLinks, 0);
    EXPECT_EQ(read.UseCustom, 1);
    EXPECT_EQ(menu.Title, heading);                      // the shared record follows
    EXPECT_TRUE(read.ShowsCustomGroup());
}

// On a default-constructed record, NFLLinks shows checked, while the fields set here show exactly
// as given.
TEST_F(MenuEditor, LoadShowsTheRecord)
{
    CustomMenuRecord menu;
    menu.Title = "Extras";
    menu.TFMenu = 0;
    menu.NFLInfo = 0;
    menu.UseCustom = 1;
    menu.LinkNames[5] = "Last";
    menu.LinkUrls[5] = "http://last.example/";
    frmMenuEditor w(menu, pf.ini());
    EXPECT_EQ(box(w, "txtMenuTitle")->text(), "Extras");
    EXPECT_EQ(box(w, "txtLinkName(5)")->text(), "Last");
    EXPECT_EQ(box(w, "txtLinkURL(5)")->text(), "http://last.example/");
    EXPECT_FALSE(check(w, "ckTarnfield")->isChecked());
    EXPECT_FALSE(check(w, "ckNFLInfo")->isChecked());
    EXPECT_TRUE(check(w, "ckNFLLinks")->isChecked());
    EXPECT_TRUE(check(w, "ckCustom")->isChecked());
}

// Cancel leaves the settings file byte-for-byte unchanged, and the shared record keeps both its
// title and its NFLInfo.
TEST_F(MenuEditor, CancelChangesNeitherRecordNorSettings)
{
    platform::WritePrivateProfileString("Custom Menu", "Title", "Kept", pf.ini());
    const QByteArray before = ReadWholeFile(pf.ini());
    CustomMenuRecord menu = ReadCustomMenu(pf.ini());
    frmMenuEditor w(menu, pf.ini());
    box(w, "txtMenuTitle")->setText("Changed");
    check(w, "ckNFLInfo")->setChecked(false);
    w.findChild<QPushButton*>("cmdCancel")->click();
    EXPECT_EQ(ReadWholeFile(pf.ini()), before);
    EXPECT_EQ(menu.Title, "Kept");
    EXPECT_EQ(menu.NFLInfo, 1);
}

// ShowsCustomGroup needs both UseCustom and a non-empty heading, but it needs no link in use.
TEST_F(MenuEditor, HeadingWithoutEntriesAndEntriesWithoutHeading)
{
    CustomMenuRecord menu;
    menu.UseCustom = 1;
    EXPECT_FALSE(menu.ShowsCustomGroup());   // switched on, no heading
    menu.Title = "Heading";
    EXPECT_TRUE(menu.ShowsCustomGroup());
    EXPECT_TRUE(menu.LinksInUse().isEmpty());
}

} // namespace

} // namespace menu_editor_test_unit
