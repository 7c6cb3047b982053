#pragma once
// Two lists of ranked clubs, as the power ratings and the points tables show
// them: ranks 1..ListLength at the left and the next ListLength at the right,
// or the NFC at the left and the AFC at the right with their league-wide
// ranks; with the heading lines centred in 66 columns, the text and
// printout of both lists, and the page rows that set them side by side.
#include "nflstats/TeamRecordRules.h"
#include "platform/Printout.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Rows per list: 16, 15 for seasons up to 1998.
int ListLengthFor(int seasonYear);

struct RankedRow {
    QString text;
    int team = 0;   // 0: a row without a team
};
struct RankedLists {
    QVector<RankedRow> left, right;
};

// Positions 1..34 of the real teams of a sorted table: element k - 1 is the
// position holding rank k. Over, Under and inactive teams take no rank.
template <class Record>
QVector<int> RankOrderOf(const TeamTable<Record>& table)
{
    QVector<int> order;
    for (int pos = 1; pos <= kTablePositions; ++pos)
        if (IsRealTeam(table[pos].Team))
            order << pos;
    return order;
}

// Rank k at the left and rank k + listLength at the right, k = 1..listLength.
template <class Record, class Rows>
RankedLists ListsByRank(const TeamTable<Record>& table, const Rows& rows, const QVector<int>& rankOrder,
                        int listLength)
{
    RankedLists lists;
    auto row = [&](int rank) {
        if (rank < 1 || rank > rankOrder.size())
            return RankedRow{};
        const int pos = rankOrder[rank - 1];
        return RankedRow{rows[pos], table[pos].Team};
    };
    for (int k = 1; k <= listLength; ++k) {
        lists.left << row(k);
        lists.right << row(k + listLength);
    }
    return lists;
}

// Real NFC teams at the left, real AFC teams at the right, in table order.
template <class Record, class Rows>
RankedLists ListsByConference(const TeamTable<Record>& table, const Rows& rows)
{
    RankedLists lists;
    for (int pos = 1; pos <= kTablePositions; ++pos) {
        const int team = table[pos].Team;
        if (!IsRealTeam(team))
            continue;
        if (IsNFCTeam(team))
            lists.left << RankedRow{rows[pos], team};
        else if (IsAFCTeam(team))
            lists.right << RankedRow{rows[pos], team};
    }
    return lists;
}

// line preceded by (66 - its length) / 2 blanks, rounded down.
QString CentredIn66(const QString& line);

// The text file and clipboard lines: the heading lines centred in 66, an
// empty line, the caption, the left rows, an empty line, the caption, the
// right rows.
QStringList RankedListsText(const QStringList& headingLines, const QString& caption, const RankedLists& lists);

// How the printout of the two lists sets its type.
struct RankedPrintLayout {
    double headingSize = 16;   // "Arial", underlined, each heading line centred
    int headingWeight = 400;
    double listSize = 14;      // "Courier New"; the captions underlined
};
// One copy: an empty line, the top left corner, the heading lines, an empty
// line, the caption and the left rows, an empty line, the caption and the
// right rows.
platform::PrintResult PrintRankedLists(platform::Printout& p, const QStringList& headingLines,
                                       const QString& caption, const RankedLists& lists,
                                       const RankedPrintLayout& layout);

// How the page sets two rows side by side: the left row padded to rowWidth,
// then gap blanks.
struct PageRowLayout {
    int rowWidth = 37;
    int gap = 8;
};
// Page rows of lists by rank: the left row, the gap and the right row.
QStringList PagePairRows(const RankedLists& lists, PageRowLayout layout = {});
// Page rows of lists by conference: the NFC rows, then one entry of rowWidth
// blanks, form a left column; each AFC row gives one line: the next entry of
// the left column, the gap and the AFC row.
QStringList PageConferenceRows(const RankedLists& lists, PageRowLayout layout = {});
