#pragma once
// The spreads-and-scores feed "/spreadsscores2017.txt" on the maker's web
// host: one record a line, eight comma-separated numbers a record. The spreads
// import of the spread window saves it as "spreads.txt"; the score import
// reads the same feed.
#include "season/SpreadEntry.h"

#include <QByteArray>
#include <QString>
#include <QVector>

inline const QString kSpreadsScoresName = QStringLiteral("spreadsscores2017.txt");
inline const QString kSpreadsFileName = QStringLiteral("spreads.txt");
// Full address of the feed: "spreadsscores2017.txt" at the root of the
// maker's host (core/HostAddresses.h).
QString SpreadsScoresFileUrl(const QString& iniPath);

// One record, items in the feed's order.
struct SpreadsScoresRecord {
    int WeekIndex = 0;        // week - 1
    int GameSlot = 0;         // slot in the week
    float AwaySpread = 0;     // points added to the visiting score
    float HomeSpread = 0;     // points added to the home score
    int Unused = 0;           // read by no one
    int AwayScore = 0;
    int HomeTeam = 0;         // team code of the home team
    int HomeScore = 0;
    bool operator==(const SpreadsScoresRecord&) const = default;
};

enum class FeedProblem {
    None,
    Empty,       // nothing but blanks in the file
    Truncated,   // the file ends inside its last record
};

struct SpreadsScoresFeed {
    QVector<SpreadsScoresRecord> records;
    int skippedRecords = 0;   // lines whose items are not eight numbers in their ranges
    FeedProblem problem = FeedProblem::None;
};

// Reads the feed's text. A line that does not hold exactly eight numbers, or
// whose whole-number items are not 0..255, is skipped; when the last line
// holds fewer than eight items (or ends in an empty item) the feed is
// truncated and no record is returned; a feed without records is empty.
SpreadsScoresFeed ParseSpreadsScoresFeed(const QByteArray& content);

// Why a feed cannot be used, in the words of the spreads import (empty for
// FeedProblem::None).
QString FeedProblemText(FeedProblem problem, const QString& url);

struct SpreadsImportResult {
    int stored = 0;
    int skipped = 0;   // records of the week with a slot outside 0..15 or spreads
                       // outside 0..99.5 in half points
};

// Stores the visiting and home spreads of every record of weekIndex into the
// working copy at its game slot. Records of other weeks are left out; lines
// are not imported.
SpreadsImportResult ImportSpreads(const QVector<SpreadsScoresRecord>& records, int weekIndex,
                                  SpreadEdits& edits);
