#pragma once
// The picks file of the pool host and its merge into the roster: each line
// one web submission (week, name, password, sheet kind, 16 pick and points
// pairs, margin, survivor I and II, tiebreaker, five High 5 picks, a trailing
// text).
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"
#include "core/TeamNames.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

constexpr int kHostPickItems = 46;
constexpr int kHostPickPairs = 16;

struct HostPickRecord {
    int Week = 0;
    QString PlayingName;   // 18 characters
    QString Password;      // 10 characters; not used by the import
    QString SheetKind;     // "r" main picksheet, "sm" side pools only
    std::array<QString, kHostPickPairs> Picks;
    std::array<int, kHostPickPairs> Points{};
    QString MarginPick;
    QString SurvivorPick;
    QString Survivor2Pick;
    int Tiebreaker = 0;
    std::array<QString, 5> High5Picks;
    QString Trailing;
};

struct HostPicksFile {
    QVector<HostPickRecord> records;
    // Empty when every line is a pick record; else why the file is refused,
    // naming the line.
    QString problem;
};
// Reads every line of the file. A line that is not a 46-item record, a week
// outside 1..21, or points or a tiebreaker outside 0..255 refuses the file.
HostPicksFile ReadHostPicksFile(const QByteArray& bytes);

struct HostPicksMerge {
    int processed = 0;          // records of the file, matched or not
    int week = 0;               // the week of the last record, given to all
    QStringList unmatchedNames; // 18-character names that matched no member
};

// The team number of a pick text: its spread (from the first "+", else the
// first "-") removed, then compared, both trimmed, with the locations 1..34;
// 0 when none matches.
QString WithoutSpread(const QString& text);
int HostTeamNumber(const QString& text, const QString (&teamLocations)[kTeamTextCodes]);

// Merges every record into every member whose 18-character playing name
// matches without regard to case, in file order.
HostPicksMerge MergeHostPicks(const QVector<HostPickRecord>& records, QVector<PlayerRecord>& players,
                              int playerCount, const SeasonSchedule& schedule,
                              const QString (&teamLocations)[kTeamTextCodes]);

// The message for a record that matched no member.
QString NotInPoolText(const QString& playingName18);
