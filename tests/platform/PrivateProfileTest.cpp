#include "platform/PrivateProfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

QString write(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.filePath("test.ini");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return path;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(PrivateProfile, ReadSemantics)
{
    QTemporaryDir dir;
    const QString path = write(dir,
        "; a comment line\r\n"
        "[Options]\r\n"
        "TiedGames=Win\r\n"
        "Empty=\r\n"
        "  Spaced  =  padded value  \r\n"
        "Quoted=\"in quotes\"\r\n"
        "Single='single'\r\n"
        "HalfQuoted=\"left\r\n"
        "Long=abcdefghij\r\n"
        "[Other]\n"
        "TiedGames=Loss\n");

    struct Case {
        const char* section;
        const char* key;
        const char* def;
        int size;
        const char* expected;
    } cases[] = {
        {"Options", "TiedGames", "Tie", 10, "Win"},
        {"OPTIONS", "tiedgames", "Tie", 10, "Win"},      // names match in any case
        {"Other", "TiedGames", "Tie", 10, "Loss"},       // LF-only lines too
        {"Options", "Missing", "Tie", 10, "Tie"},        // missing key: the default
        {"Nowhere", "TiedGames", "Tie", 10, "Tie"},      // missing section
        {"Options", "Empty", "Tie", 10, ""},             // present but empty: empty, not the default
        {"Options", "Missing", "   ", 10, ""},           // a default of blanks reads as empty
        {"Options", "Missing", "ab  ", 10, "ab"},        // trailing blanks of a default dropped
        {"Options", "Spaced", "", 40, "padded value"},
        {"Options", "Quoted", "", 40, "in quotes"},      // one pair of enclosing quotes stripped
        {"Options", "Single", "", 40, "single"},
        {"Options", "HalfQuoted", "", 40, "\"left"},
        {"Options", "Long", "", 5, "abcd"},              // at most size - 1 characters
        {"Options", "Missing", "defaultlong", 4, "def"}, // the default is cut as well
        {"Options", "; a comment line", "x", 10, "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, c.def, c.size, path), QString(c.expected))
            << c.section << "/" << c.key;

    EXPECT_EQ(GetPrivateProfileString("Options", "TiedGames", "Tie", 10, dir.filePath("none.ini")), "Tie");
}

TEST(PrivateProfile, WriteReplacesInPlaceAndKeepsEveryOtherLine)
{
    QTemporaryDir dir;
    const QString path = write(dir,
        "[Screen]\r\n"
        "State=2\r\n"
        "; keep me\r\n"
        "Width=10992\r\n"
        "\r\n"
        "[Options]\r\n"
        "TiedGames=Tie\r\n");

    ASSERT_TRUE(WritePrivateProfileString("screen", "WIDTH", "8000", path));
    ASSERT_TRUE(WritePrivateProfileString("Screen", "Top", "93", path));
    ASSERT_TRUE(WritePrivateProfileString("New Section", "Key", "v", path));
    EXPECT_EQ(readAll(path),
        "[Screen]\r\n"
        "State=2\r\n"
        "; keep me\r\n"
        "WIDTH=8000\r\n"
        "Top=93\r\n"
        "\r\n"
        "[Options]\r\n"
        "TiedGames=Tie\r\n"
        "[New Section]\r\n"
        "Key=v\r\n");
    EXPECT_EQ(GetPrivateProfileString("Screen", "Width", "", 10, path), "8000");
}

TEST(PrivateProfile, WriteCreatesTheFileReadableByTheOwnerOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("new.ini");
    ASSERT_TRUE(WritePrivateProfileString("EMail1", "UserPassword", "secret", path));
    EXPECT_EQ(readAll(path), "[EMail1]\r\nUserPassword=secret\r\n");
    const auto perms = QFile::permissions(path);
    EXPECT_TRUE(perms & QFileDevice::ReadOwner);
    EXPECT_FALSE(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
}

TEST(PrivateProfile, WriteFailsWhenTheFolderIsMissing)
{
    QTemporaryDir dir;
    EXPECT_FALSE(WritePrivateProfileString("A", "B", "C", dir.filePath("no/such/folder/x.ini")));
}

TEST(PrivateProfile, RemoveSectionAndKey)
{
    QTemporaryDir dir;
    const QString path = write(dir,
        "[Team Names]\r\n1=Cards\r\n2=Birds\r\n[Options]\r\nA=1\r\n[team names]\r\n3=dup\r\n");
    EXPECT_EQ(GetPrivateProfileKeys("team names", path), QStringList({"1", "2"}));
    ASSERT_TRUE(DeletePrivateProfileKey("Options", "a", path));
    EXPECT_EQ(GetPrivateProfileString("Options", "A", "gone", 10, path), "gone");
    ASSERT_TRUE(DeletePrivateProfileSection("TEAM NAMES", path));
    EXPECT_EQ(GetPrivateProfileString("Team Names", "1", "none", 10, path), "none");
    EXPECT_EQ(readAll(path), "[Options]\r\n[team names]\r\n3=dup\r\n");
}
