/*
 * Maps each help topic to its title and page file in one fixed table, and opens a topic's page
 * from the "help" folder under ProgramFolder() through ShellOpen. InfoOf finds a topic's row in
 * the table. HelpPageFor uses that row to build the page path, and uses the contents page instead
 * when the topic's file does not exist. ShowHelpContext and ShowHelpSearch pass a path to
 * ShellOpen and return its result.
 */
#include "platform/Help.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace platform {
namespace {

using T = HelpTopic;

// Rows stay in ascending topic-number order, as HelpTopics() promises its callers. A HelpTopic
// value added without a row here is served the contents row by InfoOf.
constexpr std::array kTopics{
    HelpTopicInfo{T::CompactPicksheet, "Compact Picksheet", "2.html"},
    HelpTopicInfo{T::ThisWeeksMatchups, "This Week's Matchups", "7.html"},
    HelpTopicInfo{T::DigitPool, "Digit Pool", "16.html"},
    HelpTopicInfo{T::PoolExperts, "The Pool Experts", "19.html"},
    HelpTopicInfo{T::ImportEmailPicks, "Import Pool Picks by E-Mail", "25.html"},
    HelpTopicInfo{T::SitePassword, "Pool Site Password", "35.html"},
    HelpTopicInfo{T::PoolMemberships, "Set Pool Memberships", "44.html"},
    HelpTopicInfo{T::CustomHexColors, "Custom Hex Values", "45.html"},
    HelpTopicInfo{T::Contents, "Quillbrook 2017 Help", "1001.html"},
    HelpTopicInfo{T::PoolOptions, "Pool Options", "1004.html"},
    HelpTopicInfo{T::EmailSettings, "E-Mail Settings and Reminders", "1007.html"},
    HelpTopicInfo{T::ResetPoolData, "Reset Pool Data", "1008.html"},
    HelpTopicInfo{T::PoolStandings, "Pool Standings", "1010.html"},
    HelpTopicInfo{T::DefaultPicks, "Default picks", "1011.html"},
    HelpTopicInfo{T::PoolHistory, "Pool History", "1012.html"},
    HelpTopicInfo{T::PlayerStatPak, "Player StatPak", "1013.html"},
    HelpTopicInfo{T::PlayerAnalyst, "The Player Analyst", "1014.html"},
    HelpTopicInfo{T::PoolRoom, "The Pool Room", "1015.html"},
    HelpTopicInfo{T::PoolStatPak, "The Pool StatPak", "1017.html"},
    HelpTopicInfo{T::PoolAnalyst, "The Pool Analyst", "1018.html"},
    HelpTopicInfo{T::SportsBox, "The Sports Box", "1022.html"},
    HelpTopicInfo{T::SurvivorPool, "Survivor Pools", "1025.html"},
    HelpTopicInfo{T::MarginStandings, "Margin Pool Standings", "1026.html"},
    HelpTopicInfo{T::MarginPool, "Margin Pool Management", "1028.html"},
    HelpTopicInfo{T::ConferencePool, "Conference Pool", "1031.html"},
    HelpTopicInfo{T::PowerRatings, "NFL Power Ratings", "1035.html"},
    HelpTopicInfo{T::NflRankings, "NFL Rankings", "1036.html"},
    HelpTopicInfo{T::InternetPicksheet, "Internet Picksheet", "1044.html"},
    HelpTopicInfo{T::EmailPicksheet, "E-Mail Picksheet", "1045.html"},
    HelpTopicInfo{T::WebPageManager, "Web Page Manager", "1046.html"},
    HelpTopicInfo{T::PoolSiteManager, "Pool Site Manager", "1047.html"},
    HelpTopicInfo{T::StandardPicksheet, "Standard Picksheet", "1049.html"},
    HelpTopicInfo{T::TearoffPicksheet, "Tear-off Picksheet", "1075.html"},
    HelpTopicInfo{T::TopTenPicksheet, "Top Ten Picksheet", "1076.html"},
    HelpTopicInfo{T::NoExcusePicksheet, "No Excuse Picksheet", "1077.html"},
    HelpTopicInfo{T::WebEntryCutoff, "Web-entry cut-off", "1078.html"},
    HelpTopicInfo{T::LowPosition, "Low Position(s) Out", "1090.html"},
    HelpTopicInfo{T::AllPicksReport, "All-Picks Report", "1096.html"},
    HelpTopicInfo{T::PointSpreads, "NFL Point Spreads", "1099.html"},
};

const HelpTopicInfo& InfoOf(HelpTopic topic)
{
    const auto it = std::find_if(kTopics.begin(), kTopics.end(),
                                 [topic](const HelpTopicInfo& t) { return t.topic == topic; });
    // A topic without a row resolves to the Contents row. The recursion ends after one step only
    // because Contents has a row, so removing that row would make it recurse without end.
    return it != kTopics.end() ? *it : InfoOf(HelpTopic::Contents);
}

} // namespace

std::span<const HelpTopicInfo> HelpTopics()
{
    // The span views the static table itself, so its pointers stay valid for the whole run of the
    // program.
    return kTopics;
}

QString HelpPageFor(HelpTopic topic)
{
    const QString dir = ProgramFolder() + QStringLiteral("help/");
    const QString page = dir + QLatin1String(InfoOf(topic).page);
    // Only the topic's own page is checked. For example, if "1035.html" is absent, PowerRatings
    // gives ".../help/1001.html" without checking that file either.
    if (QFileInfo::exists(page))
        return page;
    return dir + QLatin1String(InfoOf(HelpTopic::Contents).page);
}

bool ShowHelpContext(HelpTopic topic)
{
    // Returns whatever ShellOpen reports, including for a fallback contents page that is itself
    // missing.
    return ShellOpen(HelpPageFor(topic));
}

bool ShowHelpSearch()
{
    // The search page gets no existence check and no fallback to the contents page.
    return ShellOpen(ProgramFolder() + QStringLiteral("help/search.html"));
}

} // namespace platform
