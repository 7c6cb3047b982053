#pragma once
// The pool tree's model: the members the tree lists, and one member's week
// game by game with the running record, points or percentage and the
// Monday-night tiebreaker error.
#include "analyses/GameResults.h"
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"
#include "core/TeamNames.h"
#include "pool/PoolScoring.h"

#include <QString>
#include <QVector>
#include <array>

struct StartupSettings;

// How the tree scores and shows a week.
struct PoolTreeSettings {
    bool AgainstSpread = false;          // SpreadsInUse = "Yes"
    TieRuleKind TieRule = TieRuleKind::Tie;
    bool UsingConfidencePoints = false;
    MondayRule MondayPoints = MondayRule::TotalPoints;
};
PoolTreeSettings PoolTreeSettingsOf(const StartupSettings& s);

// A member node: the key "P" & index into Players, and the stored name.
struct PoolTreeMember {
    QString Key;
    QString Name;
};
// The regular pool's members in roster order.
QVector<PoolTreeMember> PoolTreeMembers(const QVector<PlayerRecord>& players, int playerCount);

// The member's columns of one game row.
struct TreePickTexts {
    QString Pick, Won, Record, Pts, TPts;   // lblPick, lblWon, lblRecord, lblPts, lblTPts
};

// One member's week as the sheet shows it.
struct PoolTreeWeek {
    WeekGameResults Games;
    std::array<TreePickTexts, kGameSlots> Picks;
    QString Tb;              // lblTb: the tiebreaker error, or blank
    // The week tally.
    int Wins = 0, Losses = 0, Ties = 0;
    qint16 PointsWon = 0;
    bool PickedThisWeek = false;
    int TiebreakerError = 0;
    float WinPct = 0;
};

// The game columns and member's picks of week slot weekSlot.
PoolTreeWeek ScoreTreeWeek(const SeasonSchedule& schedule, const TeamNameTables& teams, const PlayerRecord& member,
                           int weekSlot, const PoolTreeSettings& settings);

// The running points total after a tied pick: the integer nearest to
// total + points / 2, an exact half going to the even integer.
qint16 AddHalfPointsHalfEven(qint16 total, int points);
