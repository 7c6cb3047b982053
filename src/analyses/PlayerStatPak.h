#pragma once
// The player statpak's model: every member's season week by week with the
// weekly and season ranks of each week (the ranking cascade), one member's
// lines and averages as the window shows them, and the outputs made from
// them (the text file, the clipboard text, the printout, the member pages
// "statpack<n>.htm" and the link page "statpack.htm").
//
// The cascade keeps one work row per entry of Players and builds all rows
// week after week: score the week, percentages, tiebreaker averages, season
// order and ranks, weekly order and ranks. The rows stay in roster order;
// the ranking order is kept apart as a list of row numbers, so each sort is
// stable and starts from the order the step before left.
#include "analyses/AnalysesText.h"   // PostSeasonDivider
#include "core/PageHelpers.h"
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"
#include "platform/Printout.h"
#include "pool/PoolScoring.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <vector>

struct AppState;

inline const QString kStatPakLinkPageName = QStringLiteral("statpack.htm");
// "statpack" & n & ".htm", n = 1, 2, ...
QString StatPakMemberPageName(int n);

// The settings the cascade and the lines read.
struct StatPakSettings {
    ScoringOptions Scoring;            // the orders in use; CurrentWeek is the week shown
    bool UsingConfidencePoints = false;
    // [Options] "OverUnder" is read again at every week scored; without a
    // reader Scoring.OverUnderPlaying stands.
    std::function<bool()> ReadOverUnderPlaying;
    bool WeeklyPoints() const { return Scoring.WeeklySort == SortKey::Points; }
    bool SeasonPoints() const { return Scoring.SeasonSort == SortKey::Points; }
};

// The settings of s with the weekly and season orders given (the configured
// ones, or the standings' orders in use while the window is open).
StatPakSettings StatPakSettingsOf(const AppState& s);

struct StatPakWeek {
    int Wins = 0, Losses = 0, Ties = 0;
    float PointsWon = 0;
    int GamesCounted = 0;
    int SeasonWins = 0, SeasonLosses = 0, SeasonTies = 0;
    float SeasonPoints = 0;
    float WinPct = 0, SeasonWinPct = 0;
    int SeasonRank = 0, WeeklyRank = 0;   // 0: none given
    int SeasonTiebreakerTotal = 0;
    int TiebreakerError = 0;
    bool PickedThisWeek = false;
    bool Bust = false;                    // the guess above the Monday target
};

struct StatPakRow {
    int PlayerIndex = 0;
    std::array<StatPakWeek, kPlayerWeekSlots> Weeks{};
    int GamesCounted = 0;                 // decided side picks
    int Wins = 0, Losses = 0, Ties = 0;   // over/under results included
    float PointsWon = 0;
    int TiebreakerErrorTotal = 0;
    int MondayGames = 0;                  // weeks with a pick
    int PoolKind = 0;
    float TiebreakerAverage = 0;
};

// Rows in roster order (row i is Players[i]) and the ranking order over them.
struct StatPakRows {
    QVector<StatPakRow> Rows;
    std::vector<int> Order;               // row numbers, as the last sort left them
};

// ---------------------------------------------------------------------------
// The steps of one week (week slot w)

void ScoreStatPakWeek(StatPakRows& r, const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                      const StatPakSettings& settings, int w);
void ComputeStatPakPercentages(StatPakRows& r, int w);
void ComputeStatPakTiebreakerAverages(StatPakRows& r);
// Season order: second tiebreaker, first tiebreaker, the order; then the
// minimum rule.
void SortStatPakSeason(StatPakRows& r, const ScoringOptions& o, int w);
// Weekly order: second tiebreaker, first tiebreaker, the order; "MonGame"
// moves the busted rows down only with MondayBustIfOver and no unplayed game.
void SortStatPakWeekly(StatPakRows& r, const SeasonSchedule& schedule, const ScoringOptions& o, int w);
bool MinimumGamesReached(const StatPakRows& r, int minSeasonGames);
void AssignStatPakSeasonRanks(StatPakRows& r, const ScoringOptions& o, int w);
void AssignStatPakWeeklyRanks(StatPakRows& r, const ScoringOptions& o, int w);
bool StatPakSeasonRowsTie(const StatPakRow& a, const StatPakRow& b, const ScoringOptions& o, int w);
bool StatPakWeeklyRowsTie(const StatPakRow& a, const StatPakRow& b, const ScoringOptions& o, int w);

// ---------------------------------------------------------------------------
// The cascade and week changes

class PlayerStatPak {
public:
    // One fresh row per entry of players (the first playerCount), then the
    // cascade for weeks 1 to settings.Scoring.CurrentWeek.
    void Load(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players, int playerCount,
              const StatPakSettings& settings);
    // Week slots CascadeStartSlot .. CurrentWeek - 1, one after the other.
    void RunStatPakCascade(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                           const StatPakSettings& settings);
    // The week shown becomes settings.Scoring.CurrentWeek: the weeks gained
    // are computed, the weeks dropped unwound.
    void ChangeWeek(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                    const StatPakSettings& settings);
    // Takes week slots last down to first out of the running totals; the
    // rows keep their order, the dropped weeks their ranks and flags.
    void UnwindStatPakWeeks(int firstSlot, int lastSlot);

    const StatPakRows& Data() const { return m_rows; }
    const StatPakRow* RowOf(int playerIndex) const;

    int ComputedThroughWeek = 0;
    int CascadeStartSlot = 0;

private:
    StatPakRows m_rows;
};

// ---------------------------------------------------------------------------
// One member as the window shows it

struct StatPakMember {
    QString Name;              // as stored (18 characters)
    int CurrentWeek = 1;
    bool WeeklyPoints = false;
    QString Header;
    QStringList Lines;         // weeks 1 to CurrentWeek, no divider
    QString Wins, Losses, Pct, Tb, WRank, SRank, Con;   // the averages' labels
};

// The column header by whether the weekly and season orders are "Points".
QString StatPakHeader(bool weeklyPoints, bool seasonPoints);
// " Con. Pts ", " Wins " or " Win Pct. " for an order.
QString StatPakSortCaption(SortKey key);

StatPakMember ShowStatPakMember(const PlayerStatPak& pak, const QVector<PlayerRecord>& players, int playerIndex,
                                const StatPakSettings& settings);
// The lines as listed: the divider before week 18.
QStringList StatPakListLines(const StatPakMember& m);

// ---------------------------------------------------------------------------
// Outputs

QString StatPakTitle(const StatPakMember& m);   // centred "Season Statistics for " & name
QStringList StatPakTextLines(const StatPakMember& m);
// The text lines without the first empty line, joined by CR LF.
QString StatPakClipboardText(const StatPakMember& m);
// One page of one member.
platform::PrintResult PrintStatPak(platform::Printout& p, const StatPakMember& m);
PageWriter BuildStatPakPage(const StartupSettings& s, const StatPakMember& m);
// Links to "statpack1.htm" .. for the names given (trimmed), three a row.
PageWriter BuildStatPakLinkPage(const StartupSettings& s, const QStringList& names);
