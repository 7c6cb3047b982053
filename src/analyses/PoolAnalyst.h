#pragma once
// The pool analyst's model: every member's record in one corner of the NFL
// (all teams, a conference, a division or one team) over weeks 1 to the
// current week, read "In Games Involving" the corner or "When Betting On"
// it; the members ordered by the season order; the 46-character lines; and
// the outputs ("Zedudava.txt", the clipboard text, the printout and
// "zedudava.htm").
#include "core/PageHelpers.h"
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"
#include "platform/Printout.h"
#include "pool/PoolScoring.h"

#include <QString>
#include <QStringList>
#include <QVector>

inline const QString kPoolAnalystTextFileName = QStringLiteral("Zedudava.txt");
inline const QString kPoolAnalystPageName = QStringLiteral("zedudava.htm");

constexpr int kPoolAnalystCategories = 11;
// "All Teams", "NFC Teams", "NFC East", ... "AFC West" (index 0..10).
QString PoolAnalystCategoryCaption(int category);
// Whether a team number belongs to a category (every team for "All Teams").
bool PoolAnalystCategoryHas(int category, int team);

enum class AnalystView { InGamesInvolving, WhenBettingOn };
QString PoolAnalystViewCaption(AnalystView view);   // "In Games Involving", "When Betting On"

struct PoolAnalystSelection {
    int Category = 0;   // 0..10; -1: the single team
    int Team = 0;       // 1..34 when Category is -1
    AnalystView View = AnalystView::InGamesInvolving;
};

struct PoolAnalystRow {
    int PlayerIndex = 0;
    int Wins = 0, Losses = 0, Ties = 0;
    float PointsWon = 0;
    float WinPct = 0;
};

// How often a pick's result counts for the selection (0, 1 or 2).
int PoolAnalystCount(const GameRecord& game, int pick, PickResult result, const PoolAnalystSelection& selection);

// Every member (no membership test) tallied over week slots 0..lastSlot.
void TallyPoolAnalystRows(QVector<PoolAnalystRow>& rows, const SeasonSchedule& schedule,
                          const QVector<PlayerRecord>& players, int playerCount, int lastSlot,
                          const PoolAnalystSelection& selection, bool againstSpread, TieRuleKind tieRule);
void ComputePoolAnalystPercentages(QVector<PoolAnalystRow>& rows);
// Highest first by the key, equal keys in roster order.
void SortPoolAnalystRows(QVector<PoolAnalystRow>& rows, SortKey key);

// The whole ranking: PlayerCount + 1 rows (the last never filled), tallied
// over weeks 1 to options.CurrentWeek and sorted by options.SeasonSort.
QVector<PoolAnalystRow> RankPoolAnalyst(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                        int playerCount, const PoolAnalystSelection& selection,
                                        const ScoringOptions& options);
// The listed lines: members of the regular pool only, in row order; the
// points column "N/A " unless pointsShown.
QStringList ShowPoolAnalystList(const QVector<PoolAnalystRow>& rows, const QVector<PlayerRecord>& players,
                                int playerCount, bool pointsShown);

// " Tipwrights" and the column labels, 46 characters.
QString PoolAnalystHeading();

// What the outputs are made of: the week, the category line and the lines
// as the list shows them.
struct PoolAnalystReport {
    int CurrentWeek = 1;
    QString CategoryLine;
    QStringList Lines;
};

QStringList PoolAnalystTextLines(const PoolAnalystReport& r);
// Every line ended by CR LF, the last included.
QString PoolAnalystClipboardText(const PoolAnalystReport& r);
// One copy (continuation pages within).
platform::PrintResult PrintPoolAnalyst(platform::Printout& p, const PoolAnalystReport& r);
PageWriter BuildPoolAnalystPage(const StartupSettings& s, const PoolAnalystReport& r);
