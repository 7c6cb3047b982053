#pragma once
// The conference pool's pages: the old look, one page per standings sort
// ("sconpool.htm" for the season, "wconpool.htm" for the current week), and
// the new look "vaskconference.htm" with the conference table and the
// members of every conference side by side. Both print the rows as the last
// week change left them, in the layout in force; no window is needed.
#include "core/PageHelpers.h"
#include "sidepools/conference/ConferenceSettings.h"
#include "sidepools/conference/ConferencePoolStandings.h"

#include <QString>
#include <QStringList>

struct AppState;

inline const QString kConferenceSeasonPage = QStringLiteral("sconpool.htm");
inline const QString kConferenceWeekPage = QStringLiteral("wconpool.htm");
inline const QString kConferenceNewLookPage = QStringLiteral("vaskconference.htm");

// "sconpool.htm" for sorts 0 and 1, else "wconpool.htm".
QString ConferenceOldPageName(int conferenceSort);

// What the old-look page shows besides the standings: the output options of
// the window.
struct ConferencePageOptions {
    bool ShowRules = true;
    bool ShowComments = true;
    bool HideConfTable = false;
    QString Comments;
    bool BothPages = false;   // link to the other page
};

// The notes block of an old-look page (empty when neither box is ticked).
// The leaders line is the program's own markup; the comments are escaped.
QStringList ConferenceNotes(const AppState& s, const ConferencePageOptions& o, int layout, int currentWeek);

// The old-look page of sort conferenceSort from the rows as they stand.
PageWriter BuildConferenceOldPage(const AppState& s, const ConferenceSettings& c, const ConferencePageOptions& o,
                                  const ConferencePoolStandings& st, int conferenceSort, int currentWeek);

// The new-look page from the rows as they stand.
PageWriter BuildConferenceNewPage(const AppState& s, const ConferenceSettings& c, const ConferencePoolStandings& st,
                                  int currentWeek);

// One member line of the new look's member tables: the first 17 characters
// of the name, the wins from column 19, the losses from column 24 and the
// percentage from column 29, each number with a blank before and after.
QString NewLookMemberLine(const QString& playingName, int wins, int losses);
// The header line: "Player" and "W    L    %" from column 20, or from 19
// when wide is set (wins above 99).
QString NewLookHeaderLine(bool wide);
// The percentage as "###.0": 0 without wins (".0"), else wins x 100 /
// (wins + losses) rounded half to even.
QString NewLookPercentage(int wins, int losses);
