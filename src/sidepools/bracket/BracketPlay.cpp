/*
 * Decides bracket matches by weekly position and moves the current week's round forward.
 * AdvanceBracketRound reads that week's records in file order and treats each two records of the
 * expected match number as one match. It writes both names into the round's boxes, and writes the
 * winner, or the tied text, into the next round's box or the champion box. Each tie is returned so
 * the caller can mark it.
 */
#include "sidepools/bracket/BracketPlay.h"

int BracketMatchWinner(int a, int b)
{
    if (a == b)
        return 0;
    if (a == 0)
        return 2;
    if (b == 0)
        return 1;
    // A lower position wins: positions 3 and 7 give 1, so the first player goes on.
    return a < b ? 1 : 2;
}

BracketAdvance AdvanceBracketRound(BracketBoxes& boxes, const QVector<BracketRecord>& records,
                                   const BracketWeekResults& results, const BracketWeeks& weeks, int week)
{
    BracketAdvance out;
    const int r = weeks.roundOfWeek(week);
    // Round 0 tells the caller that no round is played in this week, and the boxes stay untouched.
    if (r == 0)
        return out;
    out.Round = r;
    QVector<BracketRecord> played;
    for (const BracketRecord& rec : records)
        if (rec.Week == week)
            played.append(rec);
    auto position = [&](const QString& name) {
        const BracketResultRow* row = results.find(name);
        return row ? row->WeeklyPosition : 0;
    };
    // m is the match expected next and b is its first box in round r, so match m always takes
    // boxes 2m-1 and 2m.
    int m = 1, b = 1;
    for (int j = 0; j < played.size(); ++j) {
        // A record with another match number or a blank name is skipped, and the scan goes on.
        if (played[j].Match != m || played[j].Text.trimmed().isEmpty())
            continue;
        // The scan stops before a pair would run past the round's column.
        if (b + 1 > ColumnBoxes(r))
            break;
        const QString a = played[j].Text;
        const QString bName = j + 1 < played.size() ? played[j + 1].Text : QString();
        boxes.box(r, b) = a;
        boxes.box(r, b + 1) = bName;
        // Match m feeds box m of the next round: match 3 of round 2 fills box 3 of round 3. In the
        // last round the winner goes to the champion box.
        QString& next = r == weeks.rounds() ? boxes.Champion : boxes.box(r + 1, m);
        switch (BracketMatchWinner(position(a), position(bName))) {
        case 1: next = a; break;
        case 2: next = bName; break;
        default:
            next = kTiedText;
            out.Ties.append({a, bName, r, b, b + 1, r == weeks.rounds() ? 0 : m});
        }
        b += 2;
        ++m;
        // Skips the partner record that was just used.
        ++j;
    }
    return out;
}
