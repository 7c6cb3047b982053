#pragma once
// The conference pool: members grouped into up to 100 conferences, each
// standing on the sum (or the per-member average) of its members' results
// for the week shown and for the season from the pool's start week. Nothing
// here is stored: every figure is recomputed from the season, the roster and
// the settings at each change of the week shown.
//
// A week change runs, in order: PruneConferenceMemberships,
// RecomputeConferenceStandings, ChooseConferenceLayout, SortConferenceRows,
// SortMemberRows (RunConferenceWeekChange does all of it). A change of the
// start week runs RecomputeConferenceStandings alone.
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"
#include "pool/PoolScoring.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct StartupSettings;

constexpr int kConferenceCount = kConferenceSlots;   // 100
constexpr int kConferenceNameWidth = 24;
constexpr int kConferenceCommentsWidth = 200;

// The rules the standings follow: the pool's scoring options and its weekly
// sort and tiebreakers, taken as they stand.
struct ConferenceRules {
    ScoringOptions scoring;        // spread, tie rule, Monday rule, over/under
    QString WeeklySortOrder;       // "Wins", "Points", anything else win percentage
    QString WeeklyFirstTiebreaker; // "MonGame", "Wins", anything else none
    QString WeeklySecondTiebreaker;
    bool MondayBustIfOver = false;
    bool UsingMondayTiebreaker = false;
};

// From the start-up settings and the window's copy of [Options] "OverUnder"
// (over/under picks count only while it is exactly "playing").
ConferenceRules MakeConferenceRules(const StartupSettings& s, const QString& overUnder);

struct ConferenceMemberRow {
    int PlayerIndex = 0;
    int WeekWins = 0, WeekLosses = 0, WeekTies = 0;
    int SeasonWins = 0, SeasonLosses = 0, SeasonTies = 0;
    float WeekPoints = 0, SeasonPoints = 0;
    float WeekWinPct = 0, SeasonWinPct = 0;
    bool Bust = false;
    float SeasonTiebreakerTotal = 0;
    int TiebreakerGuess = 0;
    int WeekTiebreakerError = 0;
    bool InConference = false;
    bool PickedInWeek = false;
    bool PickedThisWeek = false;
    bool IsLeader = false;
};

struct ConferenceRow {
    int Active = 0;               // 255 with at least one member
    int ConferenceNumber = 0;     // 0..99
    int MemberCount = 0;
    float WeekWins = 0, WeekLosses = 0, WeekTies = 0, WeekPoints = 0;
    float SeasonWins = 0, SeasonLosses = 0, SeasonTies = 0, SeasonPoints = 0;
    float WeekRating = 0, SeasonRating = 0;   // win percentage or average points
    float SeasonTiebreaker = 0, WeekTiebreaker = 0;

    bool isActive() const { return Active != 0; }
};

struct ConferencePoolStandings {
    // One row per roster entry and a spare row that stays zero; the rows
    // shown are the first players.size() ones.
    QVector<ConferenceMemberRow> Members;
    QVector<ConferenceRow> Conferences;   // 100 rows
    int MondayTargetShown = 0;
    int Layout = 0;                       // 1..8; 0 = none chosen

    // The member rows without the spare one.
    int memberCount() const { return std::max(0, int(Members.size()) - 1); }
};

// Clears every member's membership of conferences activeCount..99.
void PruneConferenceMemberships(QVector<PlayerRecord>& players, int activeCount);

// Fills the member and conference rows for currentWeek (1-based): the season
// over week slots startWeekSlot..currentWeek-1, the week of currentWeek, the
// conference sums and, with conferenceSort 1 or 3, the tiebreaker averages.
// The rows are left in roster and conference-number order.
ConferencePoolStandings RecomputeConferenceStandings(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                                 const ConferenceRules& rules, int currentWeek, int startWeekSlot,
                                                 int conferenceSort);

// The layout 1..8 from the weekly sort and the standings sort; 0 for a sort
// outside 0..3.
int ChooseConferenceLayout(const QString& weeklySortOrder, int conferenceSort);

// Whether the layout shows the season first (1..4) or the week (5..8).
inline bool IsSeasonLayout(int layout) { return layout >= 1 && layout <= 4; }
inline bool IsAveragingLayout(int layout) { return layout == 2 || layout == 6; }
inline bool IsWinPctLayout(int layout) { return layout == 3 || layout == 4 || layout == 7 || layout == 8; }

// Forms what the layout needs (averages or win percentages) and orders the
// conference rows by the layout's chain of stable sorts.
void SortConferenceRows(ConferencePoolStandings& st, int layout, const ConferenceRules& rules);
// Orders the member rows by the layout's chain (the week tiebreaker order
// with its bust step where it applies) and marks the individual leaders.
void SortMemberRows(ConferencePoolStandings& st, int layout, const ConferenceRules& rules,
                    const SeasonSchedule& schedule, int currentWeek);

// A whole week change: prune, recompute, choose the layout, sort. The
// layout is kept in st.Layout (0 leaves the rows unsorted).
ConferencePoolStandings RunConferenceWeekChange(const SeasonSchedule& schedule, QVector<PlayerRecord>& players,
                                            const ConferenceRules& rules, int currentWeek, int startWeekSlot,
                                            int conferenceSort, int activeCount);

// ---------------------------------------------------------------------------
// What the grid and the pages show

// The member rows of conference c in member order.
QVector<const ConferenceMemberRow*> MembersOfConference(const ConferencePoolStandings& st,
                                                        const QVector<PlayerRecord>& players, int conference);

// The six value texts of a row under a layout: the layout's own period
// first, then the other. Points one decimal, averages and percentages two,
// tiebreakers plain (two decimals where the layout averages), "N/A" for
// every tiebreaker while the Monday tiebreaker is off.
QStringList ConferenceValues(const ConferenceRow& row, int layout, bool usingMondayTiebreaker);
QStringList MemberValues(const ConferenceMemberRow& row, int layout, bool usingMondayTiebreaker);

// "W - L - T" of plain numbers.
QString WinLossTieText(double wins, double losses, double ties);

// The texts of the rule labels.
QString ConferenceSortRuleText(const QString& weeklySortOrder);
QString PrimaryTiebreakerText(const QString& firstTiebreaker, const QString& mondayPointsRule);
// Empty when there is no second tiebreaker.
QString SecondaryTiebreakerText(const QString& secondTiebreaker, const QString& mondayPointsRule);
QString SpreadRuleText(const QString& spreadsInUse);
