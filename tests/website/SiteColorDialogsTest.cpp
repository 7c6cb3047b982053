/*
 * Tests two colour dialogs with message boxes scripted rather than shown. frmHex takes six hex
 * digits, previews them as red, green and blue, and on OK writes the value into each ticked entry
 * of a scheme colour array. frmLinkColors reads link colours from the WebPages section of an ini
 * file, copies each colour picked into StartupSettings at once, and writes all three values when
 * it is closed by OK or otherwise. The ScriptedDialogs fixture records every message box, so tests
 * check platform::ShownDialogs for what would have appeared.
 */
#include "website/frmHex.h"
#include "website/frmLinkColors.h"
#include "core/QStringPrinter.h"

#include "core/Backgrounds.h"
#include "core/PageHelpers.h"
#include "core/Settings.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "support/FileBytes.h"
#include "support/Typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace site_color_dialogs_test_unit {

namespace {

// SetUp turns scripting on before clearing the record, and TearDown clears it before turning
// scripting off, so no recorded dialog carries over into the next test.
class ScriptedDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::ScriptDialogs(true);
        platform::ClearShownDialogs();
    }
    void TearDown() override
    {
        platform::ClearShownDialogs();
        platform::ScriptDialogs(false);
    }
};

// Looks a child up by object name; when none is found it records a non-fatal failure that carries
// the name, so the output shows which widget was missing.
template <typename T>
T* child(QWidget* w, const QString& name)
{
    T* c = w->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

void click(QWidget* w, const char* name)
{
    child<QPushButton>(w, QLatin1String(name))->click();
}

// The preview labels are checked through the Window role of their palette.
QColor previewColor(QWidget* w, const QString& name)
{
    return child<QLabel>(w, name)->palette().color(QPalette::Window);
}

using SchemeColors = std::array<qint32, SchemeColorCount>;

// Each entry gets 1000 plus its index (entry 5 is 1005), so all entries differ and any unintended
// write shows up as a mismatched element.
SchemeColors someColors()
{
    SchemeColors c;
    for (int i = 0; i < SchemeColorCount; ++i)
        c[i] = 1000 + i;
    return c;
}

} // namespace

// ---------------------------------------------------------------------------
// "Set Custom Hex Values"

class HexDialog : public ScriptedDialogs {};

// A new dialog shows "000000" in a six-character box, channel numbers padded to three digits, a
// black preview, and every colour box unticked.
TEST_F(HexDialog, OpensBlackWithNothingTicked)
{
    SchemeColors colors = someColors();
    frmHex dlg(colors);
    EXPECT_EQ(dlg.windowTitle(), "Set Custom Hex Values");
    EXPECT_EQ(child<QLineEdit>(&dlg, "txtHex")->text(), "000000");
    EXPECT_EQ(child<QLineEdit>(&dlg, "txtHex")->maxLength(), 6);
    EXPECT_EQ(child<QLabel>(&dlg, "lblRedNum")->text(), "000");
    EXPECT_EQ(previewColor(&dlg, "lblColorHex"), QColor(Qt::black));
    for (int i = 0; i < SchemeColorCount; ++i)
        EXPECT_FALSE(child<QCheckBox>(&dlg, QStringLiteral("ckColor(%1)").arg(i))->isChecked());
}

TEST_F(HexDialog, TypedOrangeIsViewedAndSetToThePoolBackground)
{
    SchemeColors colors = someColors();
    frmHex dlg(colors);
    auto* box = child<QLineEdit>(&dlg, "txtHex");
    box->clear();
    // Only hexadecimal digits and "." reach the box; a to f come up in capitals.
    TypeText(box, QStringLiteral("fgf-8x8 0z0"));
    // Tracing the filter: from "fgf-8x8 0z0" only f, f, 8, 8, 0, 0 survive, and they are
    // uppercased to "FF8800".
    EXPECT_EQ(box->text(), "FF8800");

    // View splits the text into channels: FF is 255, 88 is 136, and 00 is shown padded as "000".
    click(&dlg, "cmdView");
    EXPECT_EQ(child<QLabel>(&dlg, "lblRedNum")->text(), "255");
    EXPECT_EQ(child<QLabel>(&dlg, "lblGreenNum")->text(), "136");
    EXPECT_EQ(child<QLabel>(&dlg, "lblBlueNum")->text(), "000");
    EXPECT_EQ(previewColor(&dlg, "lblColorHex"), QColor(255, 136, 0));

    child<QCheckBox>(&dlg, "ckColor(0)")->setChecked(true);
    click(&dlg, "cmdOK");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    SchemeColors expected = someColors();
    // The stored value keeps red in the low byte: 0xFF + 0x88 * 256 = 35071, which ColorToHtml
    // turns back into "#FF8800"; every other entry keeps its 1000 + i value.
    expected[PoolBackgroundColor] = 35071;
    EXPECT_EQ(colors, expected);
    EXPECT_EQ(ColorToHtml(quint32(colors[PoolBackgroundColor])), "#FF8800");
}

// Focus is first moved to another widget, so setting it on the box is a real focus-in, and
// processEvents delivers it. The whole text is then selected, so typing "a" replaces "000000" and
// the result is "A".
TEST_F(HexDialog, FocusSelectsTheWholeTextSoTypingReplacesIt)
{
    SchemeColors colors{};
    frmHex dlg(colors);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    auto* box = child<QLineEdit>(&dlg, "txtHex");
    child<QPushButton>(&dlg, "cmdView")->setFocus();
    box->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(box->selectedText(), "000000");
    TypeText(box, QStringLiteral("a"));
    EXPECT_EQ(box->text(), "A");
}

TEST_F(HexDialog, SetAppliesToEveryTickedBoxOnly)
{
    SchemeColors colors = someColors();
    frmHex dlg(colors);
    auto* box = child<QLineEdit>(&dlg, "txtHex");
    box->clear();
    TypeText(box, QStringLiteral("FF"));
    child<QCheckBox>(&dlg, "ckColor(5)")->setChecked(true);
    child<QCheckBox>(&dlg, "ckColor(11)")->setChecked(true);
    click(&dlg, "cmdOK");
    SchemeColors expected = someColors();
    // As the expected array shows, boxes 5 and 11 stand for PoolHeadingColor and NFLHeadingColor.
    // Both get the same value and every unticked entry is left alone.
    expected[PoolHeadingColor] = expected[NFLHeadingColor] = 16711935;
    EXPECT_EQ(colors, expected);
}

TEST_F(HexDialog, SetWithNothingTickedAndCancelChangeNothing)
{
    // Two cases: OK with nothing ticked, and Cancel with a box ticked. "123456" is in the box so
    // that a write would be visible. Both hide the dialog and leave the array equal to
    // someColors().
    for (const char* button : {"cmdOK", "cmdCancel"}) {
        SchemeColors colors = someColors();
        frmHex dlg(colors);
        dlg.show();
        child<QLineEdit>(&dlg, "txtHex")->setText(QStringLiteral("123456"));
        if (QLatin1String(button) == QLatin1String("cmdCancel"))
            child<QCheckBox>(&dlg, "ckColor(3)")->setChecked(true);
        click(&dlg, button);
        EXPECT_FALSE(dlg.isVisible()) << button;
        EXPECT_EQ(colors, someColors()) << button;
    }
}

// text is passed to Hex2Dec and is checked against after once the call returns, because Hex2Dec
// rewrites it. refused says whether exactly one critical message box must be recorded.
struct Hex2DecCase {
    const char* name;
    const char* text;
    double value;
    const char* after;
    bool refused;
};

class Hex2DecOf : public HexDialog, public ::testing::WithParamInterface<Hex2DecCase> {};

TEST_P(Hex2DecOf, TextGivesItsValue)
{
    const Hex2DecCase& c = GetParam();
    SchemeColors colors{};
    frmHex dlg(colors);
    QString text = QLatin1String(c.text);
    // Hex2Dec takes the string by reference and uppercases it in place: "1a" returns 26 and
    // becomes "1A".
    EXPECT_EQ(dlg.Hex2Dec(text), c.value);
    EXPECT_EQ(text, QLatin1String(c.after));
    if (c.refused) {
        ASSERT_EQ(platform::ShownDialogs().size(), 1);
        EXPECT_EQ(platform::ShownDialogs()[0].prompt, "Number given is not in Hex format");
        EXPECT_EQ(platform::ShownDialogs()[0].style & platform::Critical, platform::Critical);
    } else {
        EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    }
}

// "FF8800" gives 16746496 (0xFF8800). "G1" and "1.5" give 0 with a message, so the "." that the
// text box admits is refused here. An empty string gives 0 without a message.
INSTANTIATE_TEST_SUITE_P(
    Cases, Hex2DecOf,
    ::testing::Values(Hex2DecCase{"LowerCase", "1a", 26, "1A", false},
                      Hex2DecCase{"SixDigits", "FF8800", 16746496, "FF8800", false},
                      Hex2DecCase{"NotHex", "G1", 0, "G1", true},
                      Hex2DecCase{"PointRefused", "1.5", 0, "1.5", true},
                      Hex2DecCase{"Empty", "", 0, "", false}),
    [](const ::testing::TestParamInfo<Hex2DecCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// "Link Colors"

class LinkColorDialog : public ScriptedDialogs {
protected:
    // The base SetUp runs first so that dialogs are scripted. The ini path is only named, not
    // created, so a test can check that nothing has been written yet.
    void SetUp() override
    {
        ScriptedDialogs::SetUp();
        ASSERT_TRUE(dir.isValid());
        ini = dir.filePath("Quillbrook2017.ini");
    }
    // Returns "<missing>" when the key is absent, which keeps an unwritten key apart from an empty
    // value.
    QString read(const char* key) const
    {
        return platform::GetPrivateProfileString(QStringLiteral("WebPages"), QLatin1String(key),
                                                 QStringLiteral("<missing>"), 40, ini);
    }

    QTemporaryDir dir;
    QString ini;
    // Handed to the dialog by reference; each colour picked is copied into it as an "#RRGGBB"
    // string.
    StartupSettings s;
};

TEST_F(LinkColorDialog, OpeningAndClosingWritesTheValuesRead)
{
    // Only PVLinkColor is present, so the other two keys are written with the dialog's defaults:
    // 16711680 (blue, with red in the low byte) and 255 (red).
    ASSERT_TRUE(PutFileBytes(ini, "[WebPages]\r\nPVLinkColor=65280\r\n"));
    for (const char* how : {"cmdOK", "close"}) {
        frmLinkColors dlg(ini, s);
        dlg.show();
        EXPECT_EQ(previewColor(&dlg, "lblColor(1)"), QColor(0, 255, 0));
        EXPECT_EQ(previewColor(&dlg, "lblColor(0)"), QColor(0, 0, 255));
        if (QLatin1String(how) == QLatin1String("close"))
            dlg.close();
        else
            click(&dlg, how);
        EXPECT_EQ(read("PLinkColor"), "16711680") << how;
        EXPECT_EQ(read("PVLinkColor"), "65280") << how;
        EXPECT_EQ(read("PHoverColor"), "255") << how;
        EXPECT_TRUE(platform::ShownDialogs().isEmpty());
        // The file is rewritten after each pass so that the close pass starts from the same
        // content as the OK pass.
        ASSERT_TRUE(PutFileBytes(ini, "[WebPages]\r\nPVLinkColor=65280\r\n"));
    }
}

// A picked colour goes into the settings and the preview at once, while the ini file still does
// not exist, so a page written before OK already uses it. OK then stores it as 0x0088FF in
// decimal.
TEST_F(LinkColorDialog, ASetColourReachesTheNextPoolPageBeforeAnyWrite)
{
    s.PoolPageLinkColor = QStringLiteral("#0000FF");
    frmLinkColors dlg(ini, s);
    dlg.show();
    platform::QueueColorAnswer(quint32(0x0088FF));   // red FF, green 88
    click(&dlg, "cmdColor(0)");
    EXPECT_EQ(s.PoolPageLinkColor, "#FF8800");
    EXPECT_EQ(previewColor(&dlg, "lblColor(0)"), QColor(255, 136, 0));
    EXPECT_FALSE(QFile::exists(ini));

    PageWriter page;
    WritePoolPageBodyTop(page, s, QStringLiteral("Weekly Standings"), s.PoolPageLinkColor,
                         s.PoolPageVisitedLinkColor);
    EXPECT_TRUE(page.lines().join('\n').contains(QStringLiteral("LINK=\"#FF8800\"")))
        << page.lines().join('\n').toStdString();

    click(&dlg, "cmdOK");
    EXPECT_EQ(read("PLinkColor"), QString::number(0x0088FF));
}

TEST_F(LinkColorDialog, CancelledColourDialogKeepsTheColour)
{
    ASSERT_TRUE(PutFileBytes(ini, "[WebPages]\r\nPHoverColor=65280\r\n"));
    frmLinkColors dlg(ini, s);
    dlg.show();
    click(&dlg, "cmdColor(2)");   // nothing queued: the colour dialog is cancelled
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    // The hover colour loaded from 65280 (0x00FF00) stays "#00FF00", and the one recorded dialog
    // is the cancelled colour dialog; closing writes the loaded value back unchanged.
    EXPECT_EQ(s.PageHoverColor, "#00FF00");
    dlg.close();
    EXPECT_EQ(read("PHoverColor"), "65280");
}

} // namespace site_color_dialogs_test_unit
