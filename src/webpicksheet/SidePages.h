#pragma once
// The pages that open beside the pick page in a member's browser: the NFL
// schedule pop-up ("nflpopup.htm"), the survivor and margin pop-ups that show
// the teams a member has used ("spopup.htm", "spopup2.htm", "mpopup.htm") and
// the handicapper's page ("handicap.htm") with the per-team season table it
// is built from. Each page is collected whole and saved into the web folder;
// the Build functions return the page without saving it.
#include "core/PageHelpers.h"
#include "core/SeasonStore.h"
#include "webpicksheet/WebPicksheetState.h"

#include <QString>
#include <QVector>
#include <array>

struct AppState;

// ---- Team schedule grid -------------------------------------------------------

constexpr int kGridWeekSlots = 23;

struct TeamScheduleRecord {
    quint8 Wins = 0, Losses = 0, Ties = 0;
    qint16 PointsFor = 0, PointsAgainst = 0;
    std::array<qint16, kGridWeekSlots> OwnScore{};
    std::array<qint16, kGridWeekSlots> OpponentScore{};
    std::array<quint8, kGridWeekSlots> Opponent{};       // 0 = no game
    std::array<QString, kGridWeekSlots> ResultText{};    // " (W)", " (L)", " (T)" or empty
    std::array<QString, kGridWeekSlots> SiteText{};      // "&nbsp;&nbsp;" home, "@ " away
    bool operator==(const TeamScheduleRecord&) const = default;
};

// Indexed by team number; rows 1..34 (33 and 34, the over/under codes, stay
// empty; row 0 is never filled).
using TeamScheduleGrid = std::array<TeamScheduleRecord, kTeamCodeCount + 1>;

// The last week slot the grid and the handicapper's page cover: 21 for a
// post-season page week (slot above 16), else 16.
int LastGridWeekSlot(int sheetWeekSlot);

// Every game of week slots 0..LastGridWeekSlot with both teams set, counted
// from the scores alone: more points wins, equal points above 0 is a tie,
// 0-0 is not played yet.
TeamScheduleGrid BuildTeamScheduleGrid(const SeasonSchedule& schedule, int sheetWeekSlot);

// ---- Handicapper's page ---------------------------------------------------------

inline const QString kHandicapPageName = QStringLiteral("handicap.htm");

// One section per game of the page's week with both teams set, anchored
// "g" + game slot, read from the grid; team names from TeamLocations.
PageWriter BuildHandicapPage(const AppState& s, const WebPicksheetState& st, const TeamScheduleGrid& grid);
// Builds the grid from s.Schedule and writes "handicap.htm".
StoreResult WriteHandicapPage(const AppState& s, const WebPicksheetState& st);

// ---- NFL schedule pop-up ----------------------------------------------------------

inline const QString kNflPopupPageName = QStringLiteral("nflpopup.htm");

struct PopupWeekCell {
    QString OpponentText;   // built-in abbreviation, "@ " before it away; "BYE"
    QString ResultMark;     // "W-", "L-", "T-" for a played game
    QString ScoreText;      // own score "-" opponent's score
};

// The week cells of team t (1..32), one per week slot 0..seasonWeeks - 1.
QVector<PopupWeekCell> FillPopupTeamRow(const AppState& s, int team);
// The 32 teams in the page's row order.
const std::array<int, 32>& PopupTeamOrder();
PageWriter BuildNflPopupPage(const AppState& s);
StoreResult createnflpopup(const AppState& s);

// ---- Survivor and margin pop-ups --------------------------------------------------

enum class PopupPool { Survivor, Survivor2, Margin };

QString PopupPageName(PopupPool pool);
// The cookie variant when the pick page takes names through a browser
// cookie, else the list variant.
PageWriter BuildSidePoolPopup(const AppState& s, const WebPicksheetState& st, PopupPool pool);
// "spopup.htm", then "spopup2.htm"; stops at the first failed write.
StoreResult WriteSurvivorPopups(const AppState& s, const WebPicksheetState& st);
StoreResult WriteMarginPopup(const AppState& s, const WebPicksheetState& st);

// When the page set writes the pop-ups: both survivor pages as soon as either
// survivor pool is active and either survivor pop-up switch is on.
bool SurvivorPopupsWanted(const AppState& s);
bool MarginPopupWanted(const AppState& s);

// The print button the pop-ups carry before their head.
QString PrintFriendlyLink();
