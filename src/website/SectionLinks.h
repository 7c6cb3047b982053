#pragma once
// The site's section builders share one page list: the pool pages and the
// NFL pages in the order the home-page link lists write them, each with the
// condition under which the page belongs to this site, the row of the site
// page table whose writer makes it, the week its writer is given and the
// manager's marker that turns green once it is made. The link lists, the top
// menu and the tree walk it in their own orders.
//
// The builders are model code: they take the program state, the site state,
// the design settings, the site page table, lines to append to and a
// progress sink, so they run (and are tested) with no window.
#include "core/SeasonStore.h"   // StoreResult
#include "website/SitePages.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

struct AppState;
struct DesignSettings;
struct SiteBuildState;

// What a builder reports to the build dialog and the manager window.
class SectionProgress {
public:
    virtual ~SectionProgress() = default;
    virtual void SetMaximum(int) {}
    virtual void SetValue(int) {}          // also makes the bar visible
    virtual int Value() const { return 0; }
    virtual void SetNotify(const QString&) {}   // lblNotify, repainted at once
    virtual void MarkMade(SiteSection, int) {}  // marker of lblPCreated / lblCreated turns green
    virtual void MarkHomePage() {}              // both "Pool Home Page" markers turn green
};

// The pages of the list. Restore is a row that brings CurrentWeek back to
// OrigCurrentWeek.
enum class SectionPage {
    Signup, Rules, PicksReceived, Picksheet, SmartPicksheet, SurvMargOnly, Picks, Restore,
    Weekly, Season, Combined, WeeklyWinners, Consensus, History, PoolRoom, PoolStat, SportsBox,
    Squares1, Squares2, Squares34, LowPosition, High5, Survivor, Survivor2, Margin, Conference,
    Digit, PAnalyst, Experts, StatPack, Brackets,
    MondayRecord,   // written by the pool room writer; the link lists do not link it
    // NFL pages
    NflResults, NflTeams, ThisWeek, NflConf, League, Super, FavUnd, NflRank, Points, Power,
    Interrogator, MondayNight
};

enum class SectionWeek { Current, Orig, Picksheet, AllPicks, SportsBox, Experts, ThisWeeksMatches };

struct SectionRow {
    SectionPage page;
    SiteSection section;
    const char* file;        // the page's own file; empty for outside pages and brackets
    const char* writer;      // the site page table row that makes it; empty when none
    SectionWeek week;        // given only when the row is selected (restore rows always)
    int marker;              // -1 when none; for NFL pages also the ckNFL element
    const char* linkText;    // the home-page link list's text
};

// The list, pool pages then NFL pages, in link-list order.
const QVector<SectionRow>& SectionRows();
const SectionRow& SectionRowOf(SectionPage page);

struct SectionBuild {
    AppState& app;
    SiteBuildState& site;
    DesignSettings& design;
    const SitePageTable& pages;
    SectionProgress& progress;
};

// True when the row belongs to this site now (evaluated when reached).
bool SectionSelected(const SectionBuild& b, SectionPage page);
// Sets CurrentWeek as the row says and runs its writer (if any); the marker
// turns green when the writer returned without error. A failure is the
// build's error, naming the page.
StoreResult MakeSectionPage(const SectionBuild& b, const SectionRow& row);

// Addresses of the outside pages the lists link.
QString PicksReceivedAddress(const AppState& app);
QString SquaresAddress(const AppState& app, int grid);   // grid 1..4
// The conference pool's page: "vaskconference.htm" when [Conference]
// "WhatDisplay" is "new", else by ConferenceSort.
QString ConferencePageFile(const AppState& app, const DesignSettings& design);
// The existing bracket page numbers (1..64) in the web folder.
QVector<int> ExistingBrackets(const AppState& app);

// Walks the given pages in order: each selected one (restore rows always)
// is made as MakeSectionPage says, then visit writes its entry. The first
// failure ends the walk.
StoreResult WalkSectionPages(const SectionBuild& b, const QVector<SectionPage>& order,
                             const std::function<void(const SectionRow&)>& visit);

// An address as the tree script takes it: without its scheme.
QString WithoutScheme(const QString& address);

// The two link lists of home-page designs 4 to 8, appended as lines.
StoreResult WritePoolSectionLinks(const SectionBuild& b, QStringList& lines);
StoreResult WriteNFLSectionLinks(const SectionBuild& b, QStringList& lines);
