#pragma once
// Help: small HTML pages shipped beside the program in the folder "help", one
// per topic ("help/1001.html"), opened in the browser. Every window names its
// topic from HelpTopic; HelpTopics() is the one table of the topics with their
// titles and pages. A topic whose page is missing from the installation opens
// the contents page.
#include <QString>

#include <span>

namespace platform {

// The help topics, by the context numbers the windows open.
enum class HelpTopic : int {
    CompactPicksheet = 2,
    ThisWeeksMatchups = 7,
    DigitPool = 16,
    PoolExperts = 19,
    ImportEmailPicks = 25,
    SitePassword = 35,
    PoolMemberships = 44,
    CustomHexColors = 45,
    Contents = 1001,
    PoolOptions = 1004,
    EmailSettings = 1007,
    ResetPoolData = 1008,
    PoolStandings = 1010,
    DefaultPicks = 1011,
    PoolHistory = 1012,
    PlayerStatPak = 1013,
    PlayerAnalyst = 1014,
    PoolRoom = 1015,
    PoolStatPak = 1017,
    PoolAnalyst = 1018,
    SportsBox = 1022,
    SurvivorPool = 1025,
    MarginStandings = 1026,
    MarginPool = 1028,
    ConferencePool = 1031,
    PowerRatings = 1035,
    NflRankings = 1036,
    InternetPicksheet = 1044,
    EmailPicksheet = 1045,
    WebPageManager = 1046,
    PoolSiteManager = 1047,
    StandardPicksheet = 1049,
    TearoffPicksheet = 1075,
    TopTenPicksheet = 1076,
    NoExcusePicksheet = 1077,
    WebEntryCutoff = 1078,
    LowPosition = 1090,
    AllPicksReport = 1096,
    PointSpreads = 1099,
};

struct HelpTopicInfo {
    HelpTopic topic;
    const char* title;   // the page's heading, as the contents and index list it
    const char* page;    // file name in the folder "help"
};

// Every topic, in the order of their numbers.
std::span<const HelpTopicInfo> HelpTopics();

// The page that shows a topic; the contents page when the topic's page is missing.
QString HelpPageFor(HelpTopic topic);
bool ShowHelpContext(HelpTopic topic);
// The help search page (an index of every page).
bool ShowHelpSearch();

constexpr HelpTopic kHelpContents = HelpTopic::Contents;

} // namespace platform
