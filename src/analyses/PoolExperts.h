#pragma once
// The pool experts: for every game of one week, the member with the best
// record in the earlier games of the two teams (the game's expert), the
// expert's pick and whether it won, and the game's result; below, the
// experts' record in the week against the whole pool's. With the outputs
// made of those texts: the report lines of "Experts.txt" and the clipboard,
// the printout and the page "experts.htm". Everything takes its inputs as
// arguments, so the site build writes the page with no window shown.
#include "analyses/GameResults.h"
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

struct AppState;
struct StartupSettings;

inline const QString kExpertsTextFileName = QStringLiteral("Experts.txt");
inline const QString kExpertsPageName = QStringLiteral("experts.htm");
inline const QString kExpertsTitle = QStringLiteral("The Pool Experts");

// How picks are judged: against the spread when SpreadsInUse is "Yes", and
// the tie rule. Confidence points, over/under picks and the Monday
// tiebreaker play no part here.
struct ExpertsSettings {
    bool AgainstSpread = false;
    TieRuleKind TieRule = TieRuleKind::Tie;
};
ExpertsSettings ExpertsSettingsOf(const StartupSettings& s);

// One member's record in the earlier games of one matchup's two teams.
struct ExpertRow {
    int PlayerIndex = 0;
    int Wins = 0, Losses = 0, Ties = 0;
    float WinPct = 0;
    int SurvivorMember = 0;
};

// Fresh rows, all counts zero, in roster order.
QVector<ExpertRow> NewExpertRows(int playerCount);

// Adds to every member's row the results of the member's decided picks in
// the games of team in week slots 0..lastWeekSlot. A member whose
// SurvivorMember is 2 gets no counts. Run for both teams of a game into the
// same rows, an earlier meeting of the two teams counts twice.
void TallyTeamRecord(QVector<ExpertRow>& rows, const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                     int team, int lastWeekSlot, const ExpertsSettings& settings);
// WinPct of every row with a result.
void ComputeExpertPercentages(QVector<ExpertRow>& rows);
// The three stable sorts, run in this order; the first row is then the
// expert: most wins, then the higher percentage, then members who play more
// than the survivor pool, then roster order.
void SortExpertsActiveFirst(QVector<ExpertRow>& rows);
void SortExpertsByPct(QVector<ExpertRow>& rows);
void SortExpertsByWins(QVector<ExpertRow>& rows);

// One game row as the window shows it.
struct ExpertGameRow : GameResultTexts {
    QString Player;   // lblPlayer: the expert's name, 18 characters
    QString Record;   // lblRecord: wins right-aligned in 2, "-", losses
    QString Pick;     // lblPick
    QString Won;      // lblWon: "Yes", "No", "Tie" or "***"
};

// Everything the window shows for one week.
struct PoolExpertsView {
    int CurrentWeek = 1;
    std::array<ExpertGameRow, kGameSlots> Rows;
    QString ExpertWLT, ExpertPct;   // lblExpertWLT, lblExpertPct
    QString PoolWLT, PoolPct;       // lblPoolWLT, lblPoolPct
    QString RecordWeek;             // lblRecordWeek
    QString WeekText;               // lblCurrentWeek(0..2)
};

// The experts of every game of week slot weekSlot (CurrentWeek - 1), their
// records over weeks 1 to CurrentWeek - 1, the experts' and the pool's
// record in the week, and the game results.
PoolExpertsView ShowWeekExperts(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                int playerCount, const TeamNameTables& teams, const ExpertsSettings& settings,
                                int weekSlot);
// The same from the shared state, for CurrentWeek.
PoolExpertsView ComputePoolExperts(const AppState& s);

// ---------------------------------------------------------------------------
// Outputs

// The report of the text file and the clipboard: title, head, the sixteen
// game lines and the experts' and pool lines.
QStringList ExpertsReportLines(const PoolExpertsView& view);
// One copy of the printout.
platform::PrintResult PrintExperts(platform::Printout& p, const PoolExpertsView& view);
// "experts.htm".
PageWriter BuildExpertsPage(const StartupSettings& s, const PoolExpertsView& view);
