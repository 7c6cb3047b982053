#include "platform/PrivateProfile.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace windows1252_test_unit {

using namespace platform;

namespace {

// "Zoë – “Ace” €": a Latin-1 letter and four characters of the bytes 0x80..0x9F.
const QString kZoe = QString::fromUtf8("Zo\xc3\xab \xe2\x80\x93 \xe2\x80\x9c" "Ace\xe2\x80\x9d \xe2\x82\xac");
const QByteArray kZoeBytes("Zo\xeb \x96 \x93" "Ace\x94 \x80");

} // namespace

TEST(Windows1252, EveryByteReadsAsOneCharacterAndWritesBackUnchanged)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = FromWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(ToWindows1252(text), all);
    EXPECT_TRUE(CharactersOutsideWindows1252(text).isEmpty());
}

TEST(Windows1252, TypographicCharactersTakeTheBytesBelowA0)
{
    EXPECT_EQ(ToWindows1252(kZoe), kZoeBytes);
    EXPECT_EQ(FromWindows1252(kZoeBytes), kZoe);
    EXPECT_EQ(FromWindows1252(QByteArray("\x85\x91\x92\x99\x9f")), QString::fromUtf8("\xe2\x80\xa6\xe2\x80\x98\xe2\x80\x99\xe2\x84\xa2\xc5\xb8"));
}

TEST(Windows1252, CharactersWithoutAByteAreNamedOnceAndWrittenAsReplacement)
{
    // A snowman, a Greek letter, a smiley outside the 16-bit range, and the
    // C1 control character 0x80, whose byte holds the euro sign.
    const QString text = QString::fromUtf8("a\xe2\x98\x83" "b\xce\xb1\xe2\x98\x83\xf0\x9f\x98\x80") + QChar(0x80);
    EXPECT_EQ(ToWindows1252(text), QByteArray("a?b????"));
    EXPECT_EQ(CharactersOutsideWindows1252(text),
              QString::fromUtf8("\xe2\x98\x83\xce\xb1\xf0\x9f\x98\x80") + QChar(0x80));
    EXPECT_EQ(CharactersOutsideWindows1252(kZoe), QString());
}

TEST(Windows1252, SettingsFileKeepsTheTypographicCharacters)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("test.ini");
    ASSERT_TRUE(WritePrivateProfileString("WebPages", "Title", kZoe, path));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "[WebPages]\r\nTitle=" + kZoeBytes + "\r\n");
    EXPECT_EQ(GetPrivateProfileString("WebPages", "Title", "", 40, path), kZoe);

    // A file written by hand in the code page reads the same way.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Team Names]\r\n1=Caf\xe9 \x93" "Cards\x94\r\n");
    f.close();
    EXPECT_EQ(GetPrivateProfileString("Team Names", "1", "", 40, path),
              QString::fromUtf8("Caf\xc3\xa9 \xe2\x80\x9c" "Cards\xe2\x80\x9d"));
}

} // namespace windows1252_test_unit
