/*
 * Checks that a line box set up by RefuseCharactersOutsideCodePage, and a OneLineTextBox, turn
 * away typed or pasted characters the code page cannot hold, while text set by the program passes
 * untouched. A refused input leaves the text and cursor as they were. The refused characters are
 * gathered into one message that comes up only once events are processed, so messages() must run
 * after the input it judges. The dialog list is cleared before and after every test so no test
 * sees another's messages.
 */
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "support/Typing.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace code_page_entry_test_unit {

namespace {

class CodePageEntry : public ::testing::Test {
protected:
    QLineEdit box;
    void SetUp() override
    {
        platform::ScriptDialogs(true);
        platform::ClearShownDialogs();
        RefuseCharactersOutsideCodePage(&box);
    }
    void TearDown() override { platform::ClearShownDialogs(); }

    // Lets the refusal's message come up.
    static QList<platform::ShownDialog> messages()
    {
        QCoreApplication::processEvents();
        return platform::ShownDialogs();
    }
};

const QString kZoe = QString::fromUtf8("Zo\xc3\xab \xe2\x80\x93 \xe2\x80\x9c" "Ace\xe2\x80\x9d \xe2\x82\xac");
const QString kSnowman = QString::fromUtf8("\xe2\x98\x83");
const QString kSmiley = QString::fromUtf8("\xf0\x9f\x98\x80");

} // namespace

TEST_F(CodePageEntry, TextTheFilesCanHoldIsTakenWithoutAWord)
{
    TypeText(&box, kZoe);
    EXPECT_EQ(box.text(), kZoe);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(CodePageEntry, ATypedCharacterOutsideTheCodePageIsRefusedWithAMessage)
{
    TypeText(&box, "Ann");
    box.setCursorPosition(1);
    TypeKey(&box, kSnowman);
    EXPECT_EQ(box.text(), "Ann");
    // The refused key leaves the cursor at 1, so the next key lands there: "A" then "x" then "nn".
    EXPECT_EQ(box.cursorPosition(), 1);
    TypeKey(&box, "x");
    EXPECT_EQ(box.text(), "Axnn");

    const QList<platform::ShownDialog> shown = messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, CodePageRefusalText(kSnowman));
    EXPECT_TRUE(shown[0].prompt.startsWith(QStringLiteral("The character \"") + kSnowman + "\" cannot be stored"));
    EXPECT_EQ(shown[0].style, platform::OKOnly | platform::Exclamation);
}

TEST_F(CodePageEntry, APasteKeepsWhatFitsAndOneMessageNamesTheRest)
{
    box.setText("[]");
    box.setCursorPosition(1);
    // The cursor sits between the brackets. Only a, b and the last character fit, so they land
    // there and the cursor ends after them at 4: bracket at 0, a at 1, b at 2, the last character
    // at 3.
    box.insert(QStringLiteral("a") + kSnowman + "b" + kSmiley + kSnowman + QString::fromUtf8("\xe2\x82\xac"));
    EXPECT_EQ(box.text(), QString::fromUtf8("[ab\xe2\x82\xac]"));
    EXPECT_EQ(box.cursorPosition(), 4);
    TypeKey(&box, kSmiley);   // typed before the message came up: named in the same message
    const QList<platform::ShownDialog> shown = messages();
    ASSERT_EQ(shown.size(), 1);
    // The snowman is refused twice and the smiley twice, yet each is named once, in the order they
    // first came.
    EXPECT_EQ(shown[0].prompt, CodePageRefusalText(kSnowman + kSmiley));
    EXPECT_TRUE(shown[0].prompt.startsWith("The characters \""));
}

TEST_F(CodePageEntry, TextSetByTheProgramIsLeftAlone)
{
    box.setText(kSnowman);
    EXPECT_EQ(box.text(), kSnowman);
    EXPECT_TRUE(messages().isEmpty());
}

// The multi-line box for one line of text refuses the same characters, takes
// a pasted line break as a blank and stops typing and pasting at its limit.
TEST_F(CodePageEntry, OneLineTextBoxRefusesLikeTheLineBoxAndKeepsToItsLimit)
{
    OneLineTextBox text;
    text.setTypingLimit(8);
    TypeText(&text, "Ab" + kSnowman + "c" + kSmiley);
    EXPECT_EQ(text.toPlainText(), "Abc");
    QApplication::clipboard()->setText(QStringLiteral("d\r\ne") + kSnowman + "fghij");
    text.paste();
    // "Abc" plus the paste gives "Abcd efghij", 11 characters: the line break becomes one blank
    // and the snowman is dropped. Only the first 8 are kept.
    EXPECT_EQ(text.toPlainText(), "Abcd efg");
    TypeKey(&text, "x");
    EXPECT_EQ(text.toPlainText(), "Abcd efg");
    // Return adds no line either, and the box is at its limit anyway.
    PressKey(&text, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(text.toPlainText(), "Abcd efg");
    const QList<platform::ShownDialog> shown = messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, CodePageRefusalText(kSnowman + kSmiley));

    // A longer text set by the program stays whole; a selection typed over
    // makes room.
    text.setPlainText(QStringLiteral("0123456789"));
    EXPECT_EQ(text.toPlainText(), "0123456789");
    text.moveCursor(QTextCursor::End);
    TypeKey(&text, "x");
    EXPECT_EQ(text.toPlainText(), "0123456789");
    text.selectAll();
    TypeText(&text, "new");
    EXPECT_EQ(text.toPlainText(), "new");
}

} // namespace code_page_entry_test_unit
