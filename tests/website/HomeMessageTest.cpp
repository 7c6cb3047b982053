// The home message file, the manager's address, the ticker switch and the
// "Pool Home Message" window.
#include "platform/PrivateProfile.h"
#include "support/GoldenFile.h"
#include "support/FileBytes.h"
#include "support/HandWrittenTexts.h"
#include "support/TestProgramFolder.h"
#include "website/HomeMessage.h"
#include "website/frmPoolTicker.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace home_message_test_unit {

namespace {

// Each row pairs a message text with the exact list HomeMessageItems must return, and its name
// becomes the test's suffix through the lambda at instantiation.
struct ItemsCase {
    const char* name;
    const char* text;
    QStringList items;
};
class HomeMessageRows : public ::testing::TestWithParam<ItemsCase> {};
TEST_P(HomeMessageRows, Items)
{
    EXPECT_EQ(HomeMessageItems(QString::fromLatin1(GetParam().text)), GetParam().items);
}
// A line break (CRLF or a bare LF) or a comma ends an item, leading blanks and empty items are
// dropped, and a quoted span keeps its commas. So "\"a,b\",c" gives "a,b" and "c", while the "
// win" after the closing quote in QuotedKeepsCommas is lost.
const ItemsCase kItems[] = {
    {"Empty", "", {}},
    {"OnlyLineBreak", "\r\n", {}},
    {"LinesAndFinalBreak", "Welcome back\r\nPay up by Friday\r\n\r\n", {"Welcome back", "Pay up by Friday"}},
    {"CommaSplitsALine", "Week 3, pay now\r\n", {"Week 3", "pay now"}},
    {"LeadingBlanksSkipped", "   indented,  after comma\r\n", {"indented", "after comma"}},
    {"EmptyItemsGiveNoRow", ",,one,,\r\n,\r\n", {"one"}},
    {"QuotedKeepsCommas", "\"Tom, Dick and Harry\" win\r\nnext\r\n", {"Tom, Dick and Harry", "next"}},
    {"QuotedThenComma", "\"a,b\",c", {"a,b", "c"}},
    {"BareLineFeeds", "one\ntwo", {"one", "two"}},
};
INSTANTIATE_TEST_SUITE_P(Site, HomeMessageRows, ::testing::ValuesIn(kItems),
                         [](const auto& info) { return std::string(info.param.name); });

struct TickerCase {
    const char* name;
    const char* value;
    bool ok, on;
};
class TickerSwitch : public ::testing::TestWithParam<TickerCase> {};
TEST_P(TickerSwitch, Conversion)
{
    // ok starts as the opposite of the expected flag, so a case can only pass if TickerIncludeOn
    // really sets it.
    bool ok = !GetParam().ok;
    const bool on = TickerIncludeOn(QString::fromLatin1(GetParam().value), &ok);
    EXPECT_EQ(ok, GetParam().ok);
    // The returned value is checked only when conversion succeeds; for a failed case it carries no
    // meaning.
    if (GetParam().ok)
        EXPECT_EQ(on, GetParam().on);
}
// Any number converts and only zero is off, so "0.5" and "-1" both turn the ticker on. True and
// False are accepted in any letter case, while an empty value, another word or a number with
// trailing letters fails.
const TickerCase kTickers[] = {
    {"One", "1", true, true},          {"Zero", "0", true, false},       {"MinusOne", "-1", true, true},
    {"Decimal", "0.5", true, true},    {"True", "True", true, true},     {"FalseCapitals", "FALSE", true, false},
    {"Empty", "", false, false},       {"Word", "yes", false, false},    {"Trailing", "1x", false, false},
};
INSTANTIATE_TEST_SUITE_P(Site, TickerSwitch, ::testing::ValuesIn(kTickers),
                         [](const auto& info) { return std::string(info.param.name); });

// With no Include key the read gives "1". A written "False" comes back as "Fals", which then fails
// TickerIncludeOn, so the written word does not read back as off.
TEST(TickerSettings, DefaultCutAndRead)
{
    TestProgramFolder pf;
    EXPECT_EQ(ReadTickerSettings(pf.ini()), "1");
    platform::WritePrivateProfileString("Applet", "Include", "False", pf.ini());
    EXPECT_EQ(ReadTickerSettings(pf.ini()), "Fals");   // at most 4 characters
    bool ok = true;
    TickerIncludeOn(ReadTickerSettings(pf.ini()), &ok);
    EXPECT_FALSE(ok);
    platform::WritePrivateProfileString("Applet", "Include", "0", pf.ini());
    EXPECT_EQ(ReadTickerSettings(pf.ini()), "0");
}

// prepare ties the app state to a temporary program folder, and file() returns the message file as
// raw bytes so the tests can compare exact encodings and line ends.
class PoolTickerWindow : public ::testing::Test {
protected:
    TestProgramFolder pf;
    AppState s;
    void SetUp() override { pf.prepare(s); }
    QByteArray file() const { return ReadWholeFile(pf.path("homemsg.txt")); }
};

TEST_F(PoolTickerWindow, LoadsDefaultsWithoutAFile)
{
    frmPoolTicker w(s);
    EXPECT_EQ(w.windowTitle(), "Pool Home Message");
    EXPECT_EQ(w.findChild<QPlainTextEdit*>("txtmsg")->toPlainText(), "");
    EXPECT_EQ(w.findChild<QLineEdit*>("txtmail")->text(), kDefaultManagerAddress);
}

TEST_F(PoolTickerWindow, SaveWritesFileAndAddressAndReadsBack)
{
    const QString longAddress = QString(50, 'm') + "@pool.example";   // 63 characters
    {
        frmPoolTicker w(s);
        w.findChild<QPlainTextEdit*>("txtmsg")->setPlainText(QString::fromUtf8("Caf\u00e9 opens,\nbring \u20ac5"));
        w.findChild<QLineEdit*>("txtmail")->setText("  " + longAddress + "  ");
        w.findChild<QPushButton*>("cmdSave")->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    // The file is saved in the Windows-1252 code page, so é becomes 0xE9 and € becomes 0x80. Each
    // line ends in CRLF, including a final CRLF added after the last line.
    EXPECT_EQ(file(), QByteArray("Caf\xe9 opens,\r\nbring \x80" "5\r\n"));
    // The address is trimmed of its blanks and saved whole, all 63 characters, even though the
    // window later loads it cut to 58.
    EXPECT_EQ(platform::GetPrivateProfileString("Applet", "mail", "", 255, pf.ini()), longAddress);   // whole
    // Read back through ReadHomeMessage, the same bytes decode to the typed text. The comma ending
    // the first line leaves only an empty item after it, and that item is dropped.
    EXPECT_EQ(HomeMessageItems(ReadHomeMessage(pf.dir.path())),
              (QStringList{QString::fromUtf8("Caf\u00e9 opens"), QString::fromUtf8("bring \u20ac5")}));
    frmPoolTicker again(s);
    EXPECT_EQ(again.findChild<QLineEdit*>("txtmail")->text(), longAddress.left(58));   // loads cut
    EXPECT_EQ(again.findChild<QPlainTextEdit*>("txtmsg")->toPlainText(),
              QString::fromUtf8("Caf\u00e9 opens,\nbring \u20ac5"));
}

TEST_F(PoolTickerWindow, OpenAndSaveUnchangedKeepsTheFileByteForByte)
{
    // The text has a blank line and no final line end. Saving adds exactly one CRLF, and the three
    // open-and-save rounds below show that no further line gathers.
    const QByteArray typed("Pay up by Friday\r\n\r\nWeek 3, \"Tom, Dick\"\r\nlast line");
    const QByteArray expected = typed + "\r\n";
    {
        frmPoolTicker w(s);
        // The edit box holds LF line ends, as a user would type them, so the CRLFs are replaced
        // before the text is set.
        w.findChild<QPlainTextEdit*>("txtmsg")->setPlainText(QString::fromLatin1(typed).replace("\r\n", "\n"));
        w.findChild<QPushButton*>("cmdSave")->click();
    }
    ASSERT_EQ(file(), expected);
    for (int round = 0; round < 3; ++round) {
        frmPoolTicker w(s);
        w.findChild<QPushButton*>("cmdSave")->click();
        EXPECT_EQ(file(), expected) << "after open and save " << round + 1;
    }
}

// A message written by hand (LF ends, no final line end, no-break spaces)
// opened and saved unchanged gets the program's line ends, gains no line and
// keeps every character.
class HandWrittenHomeMessage : public PoolTickerWindow, public ::testing::WithParamInterface<HandWrittenText> {};
// Each parameter gives the raw file bytes and the bytes expected after saving. Two rounds show the
// result is stable, and no dialog may appear along the way.
TEST_P(HandWrittenHomeMessage, OpenedAndSavedUnchanged)
{
    ASSERT_TRUE(PutFileBytes(pf.path("homemsg.txt"), GetParam().file));
    for (int round = 1; round <= 2; ++round) {
        frmPoolTicker w(s);
        w.findChild<QPushButton*>("cmdSave")->click();
        EXPECT_EQ(file(), GetParam().saved) << "after open and save " << round;
    }
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}
INSTANTIATE_TEST_SUITE_P(Site, HandWrittenHomeMessage, ::testing::ValuesIn(kHandWrittenTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoolTickerWindow, EmptyMessageAndAddress)
{
    frmPoolTicker w(s);
    w.findChild<QLineEdit*>("txtmail")->setText("   ");
    w.findChild<QPushButton*>("cmdSave")->click();
    // An empty message still writes a file holding one CRLF. A blank address is saved as an empty
    // value rather than left at the default.
    EXPECT_EQ(file(), QByteArray("\r\n"));
    EXPECT_EQ(platform::GetPrivateProfileString("Applet", "mail", "default", 255, pf.ini()), "");
    bool exists = false;
    // The file exists yet yields no items, and ReadHomeMessageItems reports the two facts apart.
    EXPECT_TRUE(ReadHomeMessageItems(pf.dir.path(), &exists).isEmpty());
    EXPECT_TRUE(exists);
}

// Cancel creates neither the message file nor the settings file, however much was typed.
TEST_F(PoolTickerWindow, CancelWritesNothing)
{
    frmPoolTicker w(s);
    w.findChild<QPlainTextEdit*>("txtmsg")->setPlainText("typed");
    w.findChild<QLineEdit*>("txtmail")->setText("a@b.example");
    w.findChild<QPushButton*>("cmdCancel")->click();
    EXPECT_FALSE(QFile::exists(pf.path("homemsg.txt")));
    EXPECT_FALSE(QFile::exists(pf.ini()));
}

TEST_F(PoolTickerWindow, FailedWriteIsShownAndTheWindowStays)
{
    // The write fails because the path is a folder; the window is not accepted and shows a dialog
    // instead.
    QDir(pf.dir.path()).mkdir("homemsg.txt");   // a folder where the file should go
    frmPoolTicker w(s);
    w.findChild<QPushButton*>("cmdSave")->click();
    EXPECT_NE(w.result(), QDialog::Accepted);
    ASSERT_FALSE(platform::ShownDialogs().isEmpty());
}

} // namespace

} // namespace home_message_test_unit
