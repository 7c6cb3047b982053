#include "platform/PrivateProfile.h"

#include "support/LimitedChild.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace private_profile_test_unit {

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

    // A file that others could read is narrowed by the next write.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ReadOther);
    ASSERT_TRUE(WritePrivateProfileString("EMail1", "UserPassword", "other", path));
    EXPECT_FALSE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
}

namespace {

struct UnreadableCase {
    const char* name;
    bool folder; // the settings path is a folder; else a file without read permission
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class UnreadableSettings : public ::testing::TestWithParam<UnreadableCase> {};

} // namespace

// A settings file that is there but cannot be read is told from a missing
// one: reads give the defaults, and writes and removals fail with the file's
// name and the reason instead of replacing it by a file of one key.
TEST_P(UnreadableSettings, NeverReplaced)
{
    const UnreadableCase c = GetParam();
    QTemporaryDir dir;
    // The child may run as another user: it needs to reach and change the folder.
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
    const QString path = dir.filePath("Quillbrook2017.ini");
    const QByteArray old = "[EMail1]\r\nUserPassword=secret\r\n[Screen]\r\nState=0\r\n";
    if (c.folder) {
        ASSERT_TRUE(QDir(dir.path()).mkdir("Quillbrook2017.ini"));
    } else {
        write(dir, old);
        QFile::rename(dir.filePath("test.ini"), path);
        QFile::setPermissions(path, QFileDevice::WriteOwner);
    }

    const QString got = RunLimitedChild({-1, true}, [&] {
        QStringList out;
        QString reason;
        out << (GetPrivateProfileState(path, &reason) == ProfileFileState::Unreadable ? "unreadable" : "other");
        out << GetPrivateProfileString("Screen", "State", "2", 8, path);
        for (const FileResult& r : {WritePrivateProfileString("Screen", "State", "2", path),
                                    DeletePrivateProfileKey("Screen", "State", path),
                                    DeletePrivateProfileSection("Screen", path)})
            out << (r.ok ? QStringLiteral("<reported success>") : r.error);
        return out.join('|');
    });

    const QStringList parts = got.split('|');
    ASSERT_EQ(parts.size(), 5) << got.toStdString();
    EXPECT_EQ(parts[0], "unreadable");
    EXPECT_EQ(parts[1], "2");
    const QString reason = QString::fromLocal8Bit(std::strerror(c.folder ? EISDIR : EACCES));
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(parts[i], "Cannot read " + path + ": " + reason);
    if (c.folder) {
        EXPECT_TRUE(QFileInfo(path).isDir());
    } else {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(readAll(path), old);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(PrivateProfile, UnreadableSettings,
                         ::testing::Values(UnreadableCase{"NoReadPermission", false},
                                           UnreadableCase{"Folder", true}),
                         [](const ::testing::TestParamInfo<UnreadableCase>& i) { return std::string(i.param.name); });

TEST(PrivateProfile, MissingFileIsNotUnreadable)
{
    QTemporaryDir dir;
    QString reason = "x";
    EXPECT_EQ(GetPrivateProfileState(dir.filePath("none.ini"), &reason), ProfileFileState::Missing);
    EXPECT_TRUE(reason.isEmpty());
    // Removing from a missing file has nothing to do and creates nothing.
    EXPECT_TRUE(DeletePrivateProfileKey("A", "B", dir.filePath("none.ini")));
    EXPECT_TRUE(DeletePrivateProfileSection("A", dir.filePath("none.ini")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("none.ini")));
}

// On a full disk (a file size limit in a child) a write fails with the file's
// name and the system's reason, and the file keeps its old bytes.
TEST(PrivateProfile, WriteOnAFullDiskKeepsTheFile)
{
    QTemporaryDir dir;
    const QByteArray old = "[Quillbrook2017]\r\nCurrentWeek=3\r\n";
    const QString path = write(dir, old);
    EXPECT_EQ(GetPrivateProfileString("Quillbrook2017", "CurrentWeek", "1", 4, path), "3");

    const QString error = RunLimitedChild({2, false}, [&] {
        const FileResult r = WritePrivateProfileString("Quillbrook2017", "CurrentWeek", "4", path);
        return r.ok ? QStringLiteral("<reported success>") : r.error;
    });
    EXPECT_EQ(error, "Cannot write " + path + ": " + FileTooLargeText());
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(GetPrivateProfileString("Quillbrook2017", "CurrentWeek", "1", 4, path), "3");
}

// The parsed file is kept between reads; every change on disk is still seen,
// also one of the same size within the file system's timestamp resolution.
TEST(PrivateProfile, ChangesOnDiskAreSeen)
{
    QTemporaryDir dir;
    const QString path = write(dir, "[S]\r\nA=1\r\n");
    const auto value = [&] { return GetPrivateProfileString("S", "A", "none", 10, path); };
    EXPECT_EQ(value(), "1");

    write(dir, "[S]\r\nA=2\r\n"); // same size, at once
    EXPECT_EQ(value(), "2");

    // Untouched for an hour: the parse is trusted by size and time alone ...
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(value(), "2");
    // ... until the file is written again.
    write(dir, "[S]\r\nA=3\r\n");
    EXPECT_EQ(value(), "3");
    write(dir, "[S]\r\nA=45\r\n");
    EXPECT_EQ(value(), "45");

    ASSERT_TRUE(WritePrivateProfileString("S", "A", "6", path));
    EXPECT_EQ(value(), "6");
    write(dir, "[S]\r\nA=7\r\n"); // same size, right after the program's own write
    EXPECT_EQ(value(), "7");

    QFile::remove(path);
    EXPECT_EQ(value(), "none");
    ASSERT_TRUE(WritePrivateProfileString("S", "B", "x", path));
    EXPECT_EQ(readAll(path), "[S]\r\nB=x\r\n");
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

} // namespace private_profile_test_unit
