/*
 * Tests how a display-settings tool is chosen from the desktop name, the programs on PATH and a
 * configured command, and how a configured command is started. Each case puts executable fake
 * tools into a temporary folder. It builds an environment whose PATH holds only that folder and,
 * if given, XDG_CURRENT_DESKTOP, then passes that environment to the platform call. Each fake tool
 * records the arguments it received in a log file, which the start test waits for and reads back.
 */
#include "platform/DisplaySettings.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace display_settings_test_unit {

namespace {

// A folder of fake tools: each records the arguments it was started with, one
// a line, in a file that appears whole (written beside it, then renamed).
struct FakeTools {
    QTemporaryDir dir;
    QString bin() const { return dir.filePath("bin"); }
    QString log(const QString& tool) const { return dir.filePath(tool + ".args"); }
    void add(const QString& tool)
    {
        QDir().mkpath(bin());
        QFile f(bin() + "/" + tool);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // /bin/mv is named in full because PATH holds only the fake folder.
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.part' && /bin/mv '%1.part' '%1'\n")
                    .arg(log(tool))
                    .toUtf8());
        f.close();
        // The execute bits let the script be started as a program.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }
    QProcessEnvironment env(const QString& desktop) const
    {
        QProcessEnvironment e;
        // With PATH limited to the fake folder, tools installed on the machine cannot change the
        // result. An empty desktop leaves XDG_CURRENT_DESKTOP unset rather than set to an empty
        // value.
        e.insert("PATH", bin());
        if (!desktop.isEmpty())
            e.insert("XDG_CURRENT_DESKTOP", desktop);
        return e;
    }
};

struct LookupCase {
    const char* name;
    const char* desktop;
    QStringList installed;
    const char* configured;
    QStringList expected; // tool name then arguments; empty when nothing is found
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class DisplaySettingsLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(DisplaySettingsLookup, FindsTheDesktopsTool)
{
    const LookupCase& c = GetParam();
    FakeTools tools;
    ASSERT_TRUE(tools.dir.isValid());
    // The folder is made even when no tool is installed, so the NothingFound case still has a PATH
    // that exists.
    QDir().mkpath(tools.bin());
    for (const QString& t : c.installed)
        tools.add(t);
    QStringList found = platform::FindDisplaySettingsCommand(QString::fromUtf8(c.configured),
                                                             tools.env(QString::fromLatin1(c.desktop)));
    // The first element comes back as a full path. It is checked to lie in the fake folder, then
    // cut to its file name, so ".../bin/kcmshell6" compares as "kcmshell6".
    if (!found.isEmpty()) {
        EXPECT_EQ(QFileInfo(found.first()).absolutePath(), QFileInfo(tools.bin()).absoluteFilePath());
        found.first() = QFileInfo(found.first()).fileName();
    }
    EXPECT_EQ(found, c.expected);
}

// Cases that install every tool show which one the desktop picks when all are present.
const QStringList kAll = {"gnome-control-center", "kcmshell6", "kcmshell5", "systemsettings",
                          "xfce4-display-settings", "lxqt-config-monitor", "cinnamon-settings",
                          "mate-display-properties", "arandr", "lxrandr"};

// From the expected lists: without kcmshell6, KDE falls back to kcmshell5 and then systemsettings.
// A configured command that is installed wins, and its quoted words stay one argument. A
// configured command that is not installed gives way to the desktop's tool. Under XFCE, a GNOME
// tool alone finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Desktops, DisplaySettingsLookup,
    ::testing::Values(
        LookupCase{"Gnome", "GNOME", kAll, "", {"gnome-control-center", "display"}},
        LookupCase{"UbuntuGnome", "ubuntu:GNOME", kAll, "", {"gnome-control-center", "display"}},
        LookupCase{"KdeSix", "KDE", kAll, "", {"kcmshell6", "kcm_kscreen"}},
        LookupCase{"KdeFive", "KDE", {"kcmshell5", "systemsettings"}, "", {"kcmshell5", "kcm_kscreen"}},
        LookupCase{"KdeSystemSettings", "KDE", {"systemsettings"}, "", {"systemsettings", "kcm_kscreen"}},
        LookupCase{"Xfce", "XFCE", kAll, "", {"xfce4-display-settings"}},
        LookupCase{"Lxqt", "LXQt", kAll, "", {"lxqt-config-monitor"}},
        LookupCase{"Cinnamon", "X-Cinnamon", kAll, "", {"cinnamon-settings", "display"}},
        LookupCase{"Mate", "MATE", kAll, "", {"mate-display-properties"}},
        LookupCase{"DesktopToolMissing", "GNOME", {"arandr"}, "", {"arandr"}},
        LookupCase{"NoDesktop", "", {"lxrandr"}, "", {"lxrandr"}},
        LookupCase{"ArandrFirst", "Unknown", {"arandr", "lxrandr"}, "", {"arandr"}},
        LookupCase{"SettingWins", "GNOME", {"gnome-control-center", "mytool"}, "mytool --screen \"left one\"",
                   {"mytool", "--screen", "left one"}},
        LookupCase{"SettingNotInstalled", "GNOME", {"gnome-control-center"}, "mytool",
                   {"gnome-control-center", "display"}},
        LookupCase{"NothingFound", "GNOME", {}, "", {}},
        LookupCase{"OtherDesktopsToolOnly", "XFCE", {"gnome-control-center"}, "", {}}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST(DisplaySettingsStart, StartsTheToolWithItsArgumentsAndNoShell)
{
    FakeTools tools;
    ASSERT_TRUE(tools.dir.isValid());
    tools.add("mytool");
    // Shell syntax in the setting is passed as plain arguments.
    const QString configured = QStringLiteral("%1/mytool \"a;b\" $(touch x)").arg(tools.bin());
    ASSERT_TRUE(platform::StartDisplaySettings(configured, tools.env(QString())));
    // The tool runs as a separate process, so the test polls until its log exists.
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(tools.log("mytool")); }));
    QFile f(tools.log("mytool"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QString("a;b\n$(touch\nx)\n"));
    // With GNOME set but no tool in the folder, an empty setting reports failure.
    EXPECT_FALSE(platform::StartDisplaySettings(QString(), tools.env("GNOME")));
}

} // namespace

} // namespace display_settings_test_unit
