/*
 * Keeps a [week][game] working copy of the two spreads and the over/under line of every game. The
 * copy is written back whole on OK. The box rules in applyRule are applied over and over by
 * NormaliseSpreadBox to trim what is typed into a spread box. The last functions convert between
 * box texts and values, and map the two boxes of a game to the stored away and home spreads
 * depending on the entry side.
 */
#include "season/SpreadEntry.h"

#include "core/TextHelpers.h"

#include <cmath>

namespace {

// One application of the box rules; false when none applies.
bool applyRule(const QString& t, QString& out, int& caret)
{
    // v is the number the text begins with.
    const double v = LeadingNumber(t);
    const int n = int(t.size());
    if (t == QLatin1String(".")) {
        out = QStringLiteral("0.5");
        caret = 3;
        return true;
    }
    // A single character whose number is 0, such as "0", empties the box.
    if (n == 1 && v == 0) {
        out.clear();
        caret = 0;
        return true;
    }
    // For example, "123" becomes "12", and "100.5" becomes "10" (100 / 10, fraction dropped).
    if (std::floor(v) >= 100) {
        // The whole part divided by ten, the fraction dropped.
        out = QString::number(std::floor(std::floor(v) / 10), 'f', 0);
        caret = 2;
        return true;
    }
    const bool lastIsFive = n > 0 && t.back() == QLatin1Char('5');
    // For example, "7.3" becomes "7." while "7.5" stays.
    if (n == 3 && v < 10 && !lastIsFive) {
        out = t.left(2);
        caret = 2;
        return true;
    }
    // For example, "7.55" becomes "7.5".
    if (n == 4 && v < 10) {
        out = t.left(3);
        caret = 3;
        return true;
    }
    // For example, "12.3" becomes "12." while "12.5" stays.
    if (n == 4 && v >= 10 && !lastIsFive) {
        out = t.left(3);
        caret = 3;
        return true;
    }
    // For example, "12.55" becomes "12.5".
    if (n == 5) {
        out = t.left(4);
        caret = 4;
        return true;
    }
    return false;
}

} // namespace

SpreadEdits CopySpreads(const SeasonSchedule& schedule)
{
    SpreadEdits e{};
    for (int week = 0; week < kWeekSlots; ++week)
        for (int game = 0; game < kGameSlots; ++game) {
            const GameRecord& g = schedule.games[game][week];
            // The season is [game][week] and the copy is [week][game].
            e[week][game] = {g.AwaySpread, g.HomeSpread, g.OverUnderLine};
        }
    return e;
}

void ApplySpreadEdits(const SpreadEdits& edits, SeasonSchedule& schedule)
{
    for (int week = 0; week < kWeekSlots; ++week)
        for (int game = 0; game < kGameSlots; ++game) {
            GameRecord& g = schedule.games[game][week];
            g.AwaySpread = edits[week][game].AwaySpread;
            g.HomeSpread = edits[week][game].HomeSpread;
            g.OverUnderLine = edits[week][game].OverUnderLine;
        }
}

SpreadBoxText NormaliseSpreadBox(const QString& text)
{
    SpreadBoxText r;
    r.text = text;
    QString next;
    int caret = -1;
    // Every rule makes the text shorter, or turns "." into "0.5" which no
    // rule changes, so this ends.
    while (applyRule(r.text, next, caret)) {
        if (!r.changed)
            r.caret = caret;
        r.changed = true;
        // A rule that returns the same text ends the loop, but the text still counts as changed.
        if (next == r.text)
            break;
        r.text = next;
    }
    if (r.changed)
        r.caret = std::min<int>(r.caret, int(r.text.size()));
    return r;
}

float SpreadBoxValue(const QString& text)
{
    return float(LeadingNumber(text));
}

QString SpreadBoxTextOf(float value)
{
    // 0 shows as empty, which matches the rule that empties a box holding a lone "0".
    return value == 0 ? QString() : FormatNumber(value);
}

bool SpreadsNextToUnderdog(const QString& spreadEntrySide)
{
    return spreadEntrySide == QLatin1String("Underdog");
}

SpreadBoxValues SpreadsToBoxes(const QString& side, float awaySpread, float homeSpread)
{
    // With any other side, each box shows the opponent's stored spread; for example, a home spread
    // of 3.5 appears in the away box.
    if (SpreadsNextToUnderdog(side))
        return {awaySpread, homeSpread};
    return {homeSpread, awaySpread};
}

void BoxesToSpreads(const QString& side, float awayBox, float homeBox, SpreadSlotEdit& slot)
{
    // This is the exact inverse of SpreadsToBoxes, so values shown and then taken back return to
    // the same fields.
    if (SpreadsNextToUnderdog(side)) {
        slot.AwaySpread = awayBox;
        slot.HomeSpread = homeBox;
    } else {
        slot.HomeSpread = awayBox;
        slot.AwaySpread = homeBox;
    }
}

QString SpreadSideCaption(const QString& side)
{
    return SpreadsNextToUnderdog(side) ? QStringLiteral(" Place Point Spreads Next to Underdog ")
                                       : QStringLiteral(" Place Point Spreads Next to Favorite ");
}
