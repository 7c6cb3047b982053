#pragma once
// The player analyst's model: one member's handicapping record over a range
// of weeks by team and by division, in the views "In Games Involving",
// "When Betting On" and "When Betting Against", and in nine summary rows
// (overall, home and road, favourites and underdogs of each conference);
// with the text of its lines and its outputs: the text file, the clipboard
// text, the printout, a page per member and the link page "panalyst.htm".
// Everything takes its inputs as arguments, so the site build writes the
// pages with no window shown.
#include "core/PageHelpers.h"
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"
#include "core/TeamNames.h"
#include "platform/Printout.h"
#include "pool/PoolScoring.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

struct StartupSettings;

inline const QString kAnalystLinkPageName = QStringLiteral("panalyst.htm");

constexpr int kSummaryRows = 9;
constexpr int kDivisions = 8;
constexpr int kAnalystTeamCodes = 34;   // 1..34: the 32 teams, "Over" and "Under"

// How picks are judged and what the value column shows.
struct AnalystSettings {
    bool AgainstSpread = false;          // SpreadsInUse = "Yes"
    TieRuleKind TieRule = TieRuleKind::Tie;
    bool PointsShown = false;            // WeeklySortOrder = "Points": points, no percentage
};
AnalystSettings AnalystSettingsOf(const StartupSettings& s);

struct AnalystTally {
    int Wins = 0, Losses = 0, Ties = 0;
    float PointsWon = 0;
    float WinPct = 0;
};

// The summary rows, in the order of the window and of every output.
enum SummaryRow {
    OverallRecord, AfcHomeTeams, AfcRoadTeams, NfcHomeTeams, NfcRoadTeams,
    AfcFavorites, AfcUnderdogs, NfcFavorites, NfcUnderdogs
};
// " Overall Record ", " AFC Home Teams ", ...
QString SummaryCaption(int row);
// The division index 0..7 (NFC East .. AFC West, named by DivisionName) of a
// team code from the fixed table; -1 for none.
int TeamDivision(int team);

// Which rows receive the result of a counted pick.
enum class AnalystRows { HomeRoad, FavUnd, TeamsInvolving, TeamsOn, DivisionsInvolving, DivisionsOn };

// Adds the member's decided picks of week slots first..last (none when first
// is after last) into table: summary rows 0..8, team rows by code 0..34 or
// division rows 0..7, as rows says.
void TallyAnalyst(QVector<AnalystTally>& table, AnalystRows rows, const SeasonSchedule& schedule,
                  const PlayerRecord& member, int first, int last, const AnalystSettings& settings);
// WinPct of every row with a result.
void ComputeRecordPercents(QVector<AnalystTally>& table);

// The five tables of one recomputation.
struct AnalystRecords {
    QVector<AnalystTally> Summary, TeamsInvolving, TeamsOn, DivisionsInvolving, DivisionsOn;
};
AnalystRecords ComputeAnalystRecords(const SeasonSchedule& schedule, const PlayerRecord& member, int first,
                                     int last, const AnalystSettings& settings);
// The "When Betting Against" counts: Involving less On, with the points
// difference or the percentage of the difference.
AnalystTally AgainstTally(const AnalystTally& involving, const AnalystTally& on, bool pointsShown);

// Line texts: a summary value (22 characters) and a record row (27; the name
// cut or filled to 13).
QString SummaryValueText(const AnalystTally& t, bool pointsShown);
QString RecordRowText(const QString& name, const AnalystTally& t, bool pointsShown);

// One row of the team or division lists in its three views.
struct AnalystRow {
    int Code = 0;   // team code, or division index
    QString Involving, On, Against;
};

// Everything the window shows and the outputs print for one member.
struct PlayerAnalystView {
    bool PointsShown = false;
    QString Title;      // the trimmed name & "'s Personalized Handicapping Record"
    QString WeekLine;   // "Week " & first & " To Week " & last
    QString WonLossCaption;
    QString TeamCaption, DivisionCaption;   // of the list frames
    QVector<AnalystRow> Teams;       // by location, then team code
    QVector<AnalystRow> Divisions;   // in table order
    std::array<QString, kSummaryRows> Summary;
};

// The member's view over week slots first..last; the week line names
// first + 1 and last + 1.
PlayerAnalystView BuildPlayerAnalystView(const SeasonSchedule& schedule, const TeamNameTables& teams,
                                         const PlayerRecord& member, int first, int last,
                                         const AnalystSettings& settings);

// The captions by the value shown.
QString WonLossCaption(bool pointsShown);
QString TeamFrameCaption(bool pointsShown);
QString DivisionFrameCaption(bool pointsShown);

// ---------------------------------------------------------------------------
// Outputs

// The text file's 69 lines (three views).
QStringList AnalystTextLines(const PlayerAnalystView& v);
// The clipboard's 67 lines (two views).
QStringList AnalystClipboardLines(const PlayerAnalystView& v);
// One copy of the printout, ended.
platform::PrintResult PrintAnalyst(platform::Printout& p, const PlayerAnalystView& v);
// A member's page.
PageWriter BuildAnalystPage(const StartupSettings& s, const PlayerAnalystView& v);
// The link page: one cell per member page, three a row.
struct AnalystPageLink {
    QString FileName;
    QString Name;   // trimmed playing name
};
PageWriter BuildAnalystLinkPage(const StartupSettings& s, const QVector<AnalystPageLink>& links);
// "panalyst" & n & ".htm", n from 1.
QString AnalystPageName(int n);
