#pragma once
// The run-time state of the pool web site that the web page manager keeps
// while its window is loaded and that the site build, its section builders
// and the home-page writers read: the week variables of one build, the
// password page, the section counts, the side-pool membership flags, the
// smart picksheet switch, the mobile buttons and the custom top-menu group.
// One instance lives for the whole run (Site()); tests build their own.
#include "core/PlayerStore.h"
#include "core/SettingsWrites.h"

#include <QString>
#include <QVector>
#include <array>

// ---------------------------------------------------------------------------
// The custom part of the drop-down top menu, settings section [Custom Menu].

inline constexpr char kCustomMenuSection[] = "Custom Menu";
constexpr int kCustomMenuLinks = 6;
constexpr int kCustomMenuTitleLength = 20;
constexpr int kCustomMenuNameLength = 20;
constexpr int kCustomMenuUrlLength = 60;

struct CustomMenuRecord {
    QString Title;                 // heading of the custom group, trimmed
    quint8 TFMenu = 1;             // Tarnfield group switch; no page uses it
    quint8 NFLInfo = 1;            // include the built-in "NFL Info" group
    quint8 NFLLinks = 1;           // include the built-in "NFL Links" group
    quint8 UseCustom = 0;          // include the custom group
    std::array<QString, kCustomMenuLinks> LinkNames{};  // entry i under "Link" & i + 1
    std::array<QString, kCustomMenuLinks> LinkUrls{};   // entry i under "URL" & i + 1

    // An entry is in use when its name is not empty.
    bool LinkInUse(int i) const { return !LinkNames[i].isEmpty(); }
    // The entries in use, in index order.
    QVector<int> LinksInUse() const;
    // The custom group is written when switched on and headed.
    bool ShowsCustomGroup() const { return UseCustom == 1 && !Title.isEmpty(); }
};

// Reads [Custom Menu]: missing keys give their defaults; texts are cut to
// 20, 20 and 60 characters and trimmed; flags are the number they hold.
CustomMenuRecord ReadCustomMenu(const QString& iniPath);

// ---------------------------------------------------------------------------
// Mobile site buttons: 41 slots, each a caption, a target (a page file of
// the web folder or an absolute address) and an icon file.

constexpr int kMobileButtonSlots = 41;

struct MobileButton {
    QString caption;
    QString target;
    QString icon;
    bool empty() const { return caption.isEmpty(); }
};
using MobileButtonTable = std::array<MobileButton, kMobileButtonSlots>;

// ---------------------------------------------------------------------------
// The state itself.

struct SiteBuildState {
    // Week variables (1..21), all set to CurrentWeek when the manager loads
    // and overwritten by the build dialog before every build.
    int OrigCurrentWeek = 1;    // "NFL && Pool Pages"
    int ThisWeeksMatches = 1;   // "This Weeks Matchups"
    int AllPicksWeek = 1;       // "All Picks Report"
    int ExpertsWeek = 1;        // "Pool Experts"
    int PicksheetWeek = 1;      // "Internet Picksheet"
    int SportsBoxWeek = 1;      // "Sports Box"

    // The password whose home page exists in the web folder.
    QString PasswordPageName;

    // Expected numbers of pool and NFL pages, computed at the start of a build.
    int PoolSectionCount = 0;
    int NFLSectionCount = 0;

    // Side-pool membership flags (0 or -1), set from the roster at load.
    int HasSurvivorMembers = 0;
    int HasSurvivor2Members = 0;
    int HasMarginMembers = 0;
    int HasConferenceMembers = 0;

    // [Picksheets] "UseSmart" read at load; 1 adds the smart picksheet link.
    int UseSmartPicksheet = 0;

    MobileButtonTable MobileButtons{};

    // The custom top-menu group, filled from [Custom Menu] at load.
    CustomMenuRecord CustomMenu;

    // [Applet] "Include" as read at the start of every build (the ticker
    // slot switch; see TickerIncludeOn).
    QString TickerInclude = QStringLiteral("1");

    // Sets the six week variables to one week.
    void SetAllWeeks(int week);
};

// The running program's instance.
SiteBuildState& Site();

// The four membership flags from the first playerCount entries of the
// roster: -1 when some player has a non-zero survivor, survivor II or margin
// membership, or a conference membership of 1 among conferences 0 to 15.
constexpr int kSiteConferenceSlots = 16;
void ComputeMembershipFlags(const QVector<PlayerRecord>& players, int playerCount, SiteBuildState& state);

// [Picksheets] "UseSmart" (default "0").
int ReadUseSmartPicksheet(const QString& iniPath);

// Writes every key of [Custom Menu] in this order: TFMenu, NFLInfo,
// NFLLinks, UseCustom, Title, then Link1/URL1 .. Link6/URL6; flags as "0" or
// "1", empty texts as empty values.

SettingsWrites SaveCustomMenu(const CustomMenuRecord& menu, const QString& iniPath);
