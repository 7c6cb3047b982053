#pragma once
// The data resets at the end of a season or before starting over: the pool's
// picks, its members, the sports box, the digit pool, a brand new season, and
// the NFL results or the whole NFL season. Each works on the shared state and
// the data files of the program folder, and recounts the members afterwards.
#include "core/AppState.h"

#include <QString>
#include <QStringList>

// Data files of the side pools that the resets delete.
inline const QString kBoxGridFileName = QStringLiteral("SportBox.dat");
inline const QString kDigitPlayerFileName = QStringLiteral("Digit.dat");

// The pool reset's choices: at most one of the four options, and the two boxes.
enum class PoolResetOption { None, ResetPoolData, RemovePoolPlayers, ResetSportsBox, RemoveSportsBox };

struct PoolResetChoice {
    PoolResetOption option = PoolResetOption::None;
    bool resetDigitPool = false;
    bool newSeason = false;

    bool IsEmpty() const { return option == PoolResetOption::None && !resetDigitPool && !newSeason; }
};

// Sets every pick, confidence value and High 5 pick of week slots 0..21 and
// game slots 0..15 to 0, every over/under pick to " ", and every survivor,
// survivor II and margin pick and tiebreaker of week slots 0..21 to 0.
// Identity, password, pool kind, memberships and the low-position week stay.
void ClearPoolPicks(PlayerRecord& p);

// Carries out the chosen pool reset on the shared state and the program
// folder, then recounts the members. "Start a Brand New Season" does the
// new-season reset and nothing else. A file that does not exist is skipped;
// the result says what could not be done.
StoreResult ApplyPoolReset(AppState& s, const PoolResetChoice& choice);

enum class NFLResetOption { None, KeepSchedule, Everything };

// Zeroes the results of every game (scores, spreads, winners, the over/under
// line and its results " "); teams, conferences and divisions stay.
void ClearNFLResults(SeasonSchedule& schedule);

// "Reset NFL Data But Keep Schedule" clears the results and saves the season
// file; "Reset Everything" deletes the season file and empties the whole
// schedule. Either way the spread results are recomputed afterwards.
StoreResult ApplyNFLReset(AppState& s, NFLResetOption option);
