/*
 * Builds, as lists of JavaScript lines, the quick-pick functions of a pick form: RandomPicks,
 * AwayPicks and HomePicks, each taking the form as PForm. An MD_random helper sits between the
 * first and second when the variant shuffles. Every function finds game rows by their "None" radio
 * buttons and reaches the team buttons and the points list at fixed offsets before them, so it
 * depends on the control order of a game row. QuickPicks chooses one of four generators by
 * confidence and mode, and each generator hands a per-side builder to InOrder, which writes the
 * three sides in a fixed order.
 */
#include "webpicksheet/QuickPicks.h"

#include <functional>

namespace {

// Which team a generated function checks; Random decides anew for each row.
enum class Side { Random, Away, Home };

QString Num(int v)
{
    return QString::number(v);
}

// One function of the form, preceded by an empty line.
QStringList Fn(const QString& name, const QStringList& body)
{
    // The signature and brace lines are unindented; body lines carry their own indentation.
    return QStringList{QString(), QStringLiteral("function ") + name + QStringLiteral("(PForm)"), QStringLiteral("{")} +
           body + QStringList{QStringLiteral("}")};
}

QString FunctionName(Side side)
{
    switch (side) {
    case Side::Random: return QStringLiteral("RandomPicks");
    case Side::Away: return QStringLiteral("AwayPicks");
    case Side::Home: return QStringLiteral("HomePicks");
    }
    return {};
}

// Checks the team button of the row whose "None" button stands at `at`: the
// first team two places before it (three on confidence-point pages), the
// second one place (two), or one of them at random.
QStringList PickTeam(Side side, bool confidence, const QString& at, const QString& indent)
{
    // With at = 10 on a straight page, Away checks element 8, Home element 9, and Random's r is 1
    // or 2, checking 9 or 8. On a confidence page every offset grows by one because the points
    // list sits at at - 1.
    const int first = confidence ? 3 : 2;
    switch (side) {
    case Side::Random:
        return {indent + QStringLiteral("var r = Math.round(Math.random()) + ") + Num(first - 1) + QStringLiteral(";"),
                indent + QStringLiteral("PForm.elements[") + at + QStringLiteral(" - r].checked = true;")};
    case Side::Away:
        return {indent + QStringLiteral("PForm.elements[") + at + QStringLiteral(" - ") + Num(first) +
                QStringLiteral("].checked = true;")};
    case Side::Home:
        return {indent + QStringLiteral("PForm.elements[") + at + QStringLiteral(" - ") + Num(first - 1) +
                QStringLiteral("].checked = true;")};
    }
    return {};
}

// The loop over the form's controls up to the last one, taking every "None"
// button (value " "); gameRowsOnly leaves out the neutral buttons of the
// over/under rows.
QStringList ForEachNone(bool gameRowsOnly, const QStringList& body)
{
    // The loop stops at length - 1, so the last control is never visited; the body sees the
    // matching button's index as i.
    QStringList out = {QStringLiteral("    for (var i = 0; i < PForm.elements.length - 1; i++) {"),
                       QStringLiteral("        var e = PForm.elements[i];"),
                       gameRowsOnly ? QStringLiteral("        if (e.type == \"radio\" && e.value == \" \" && "
                                                     "e.name.substring(0, 4) == \"Game\") {")
                                    : QStringLiteral("        if (e.type == \"radio\" && e.value == \" \") {")};
    for (const QString& line : body)
        out << QStringLiteral("            ") + line;
    out << QStringLiteral("        }") << QStringLiteral("    }");
    return out;
}

// Shuffles positions 1..top of the arrays, exchanging the same positions in
// each, drawing with MD_random.
QStringList Shuffle(const QStringList& arrays, const QString& top)
{
    // Walks iMax down from top to first, swapping position iMax with a random position in
    // first..iMax, so entries 1..top end up permuted. Passing several arrays applies the same
    // swaps to each, keeping same-position entries paired. Position 0 is never touched, matching
    // the 1-based arrays the callers fill.
    QStringList out = {QStringLiteral("    var first = 1;"), QStringLiteral("    var iMax = ") + top + QStringLiteral(";"),
                       QStringLiteral("    while (iMax >= first) {"),
                       QStringLiteral("        var iRan = MD_random(first, iMax);")};
    for (const QString& a : arrays)
        out << QStringLiteral("        var t = ") + a + QStringLiteral("[iRan]; ") + a + QStringLiteral("[iRan] = ") + a +
                   QStringLiteral("[iMax]; ") + a + QStringLiteral("[iMax] = t;");
    out << QStringLiteral("        iMax--;") << QStringLiteral("    }");
    return out;
}

QStringList MdRandom()
{
    // Returns a whole number between r1 and r2 inclusive, whichever argument is larger; Shuffle
    // always calls it with first <= iMax.
    return {QString(),
            QStringLiteral("function MD_random(r1, r2)"),
            QStringLiteral("{"),
            QStringLiteral("    if (r2 > r1)"),
            QStringLiteral("        return Math.round(Math.random() * (r2 - r1)) + r1;"),
            QStringLiteral("    return Math.round(Math.random() * (r1 - r2)) + r2;"),
            QStringLiteral("}")};
}

// The functions in their order: RandomPicks, MD_random where used, AwayPicks,
// HomePicks.
QStringList InOrder(const std::function<QStringList(Side)>& make, bool mdRandom)
{
    QStringList out = make(Side::Random);
    // Only the shuffling generators pass true; the helper is written once at script level and
    // called from all three functions.
    if (mdRandom)
        out << MdRandom();
    out << make(Side::Away) << make(Side::Home);
    return out;
}

QStringList Constants(int games, int gamesRequired)
{
    // games is how many game rows the shuffle covers and GamesReq how many of them get a pick; the
    // script takes games to equal the number of "Game" rows it collects.
    return {QStringLiteral("    var games = ") + Num(games) + QStringLiteral(";"),
            QStringLiteral("    var GamesReq=") + Num(gamesRequired) + QStringLiteral(";")};
}

} // namespace

// Nothing is shuffled here, so MD_random is left out.
QStringList StraightAllGamesQuickPicks()
{
    // The neutral buttons of over/under rows are filled too: Over, Under or
    // one of the two.
    return InOrder([](Side side) { return Fn(FunctionName(side), ForEachNone(false, PickTeam(side, false, QStringLiteral("i"), {}))); },
                   false);
}

QStringList StraightSetNumberQuickPicks(int games, int gamesRequired)
{
    return InOrder(
        [&](Side side) {
            QStringList body = Constants(games, gamesRequired);
            body << QStringLiteral("    var radlocation = new Array();") << QStringLiteral("    var count = 1;");
            // radlocation[1..] holds each game row's None button index, in page order.
            body << ForEachNone(true, {QStringLiteral("radlocation[count] = i;"), QStringLiteral("count++;")});
            // After this, the first GamesReq entries are a random choice of rows to pick.
            body << Shuffle({QStringLiteral("radlocation")}, QStringLiteral("games"));
            body << QStringLiteral("    for (var i = 1; i <= GamesReq; i++) {")
                 << PickTeam(side, false, QStringLiteral("radlocation[i]"), QStringLiteral("        "))
                 << QStringLiteral("    }");
            // The rows left over get their None button checked, clearing any earlier pick: games
            // 14 with GamesReq 10 leaves 4 rows on None.
            body << QStringLiteral("    for (var i = GamesReq + 1; i <= games; i++)")
                 << QStringLiteral("        PForm.elements[radlocation[i]].checked = true;");
            return Fn(FunctionName(side), body);
        },
        true);
}

QStringList ConfidenceAllGamesQuickPicks(int games)
{
    return InOrder(
        [&](Side side) {
            // highnum is the points range; each matched row takes one value from 1 to highnum.
            QStringList body = {QStringLiteral("    var highnum=") + Num(games) + QStringLiteral(";"),
                                QStringLiteral("    var count = 1;"), QStringLiteral("    var ddarray = new Array();"),
                                QStringLiteral("    var valarray = new Array();")};
            // Every None button, over/under rows included, gets a team checked and its list, one
            // place before the button, recorded; valarray starts as 1, 2, 3 in row order.
            body << ForEachNone(false, PickTeam(side, true, QStringLiteral("i"), {}) +
                                           QStringList{QStringLiteral("valarray[count] = count;"),
                                                       QStringLiteral("ddarray[count] = i - 1;"),
                                                       QStringLiteral("count++;")});
            // After the shuffle each list gets a distinct index from 1 to highnum: with three rows
            // valarray may become 2, 3, 1, setting the lists to 2, 3 and 1.
            body << Shuffle({QStringLiteral("valarray")}, QStringLiteral("highnum"));
            body << QStringLiteral("    for (var i = 1; i <= highnum; i++)")
                 << QStringLiteral("        PForm.elements[ddarray[i]].selectedIndex = valarray[i];");
            // The used-points marking of the head scripts runs on change.
            body << QStringLiteral(" $('select').trigger('change');");
            return Fn(FunctionName(side), body);
        },
        true);
}

QStringList ConfidenceSetNumberQuickPicks(int games, int gamesRequired)
{
    return InOrder(
        [&](Side side) {
            // RandomPicks carries the lists' places beside the buttons'; the
            // other two take the list right before each "None" button.
            const bool lists = side == Side::Random;
            // Both forms name the same control, since ddlocation[i] is recorded as radlocation[i]
            // - 1 and shuffled alongside it.
            const QString list = lists ? QStringLiteral("ddlocation[i]") : QStringLiteral("radlocation[i] - 1");
            QStringList body = Constants(games, gamesRequired);
            body << QStringLiteral("    var valarray = new Array(GamesReq);")
                 << QStringLiteral("    var radlocation = new Array();");
            if (lists)
                body << QStringLiteral("    var ddlocation = new Array();");
            body << QStringLiteral("    var count = 1;");
            QStringList take = {QStringLiteral("radlocation[count] = i;")};
            if (lists)
                take << QStringLiteral("ddlocation[count] = i - 1;");
            take << QStringLiteral("count++;");
            body << ForEachNone(true, take);
            body << Shuffle(lists ? QStringList{QStringLiteral("radlocation"), QStringLiteral("ddlocation")}
                                  : QStringList{QStringLiteral("radlocation")},
                            QStringLiteral("games"));
            // Points 1..GamesReq are dealt out at random to the chosen rows, each value used once.
            body << QStringLiteral("    for (var i = 1; i <= GamesReq; i++)")
                 << QStringLiteral("        valarray[i] = i;");
            body << Shuffle({QStringLiteral("valarray")}, QStringLiteral("GamesReq"));
            body << QStringLiteral("    for (var i = 1; i <= GamesReq; i++) {")
                 << PickTeam(side, true, QStringLiteral("radlocation[i]"), QStringLiteral("        "))
                 << QStringLiteral("        PForm.elements[") + list + QStringLiteral("].selectedIndex = valarray[i];")
                 << QStringLiteral("    }");
            // Rows beyond GamesReq get None and list index 0, so they carry no points.
            body << QStringLiteral("    for (var i = GamesReq + 1; i <= games; i++) {")
                 << QStringLiteral("        PForm.elements[radlocation[i]].checked = true;")
                 << QStringLiteral("        PForm.elements[") + list + QStringLiteral("].selectedIndex = 0;")
                 << QStringLiteral("    }");
            return Fn(FunctionName(side), body);
        },
        true);
}

QStringList QuickPicks(bool confidence, int minGamesMode, int games, int gamesRequired)
{
    // Mode 0 fills every row and mode 2 a set number, GamesReq, of rows; any other mode returns an
    // empty list.
    if (minGamesMode == 0)
        return confidence ? ConfidenceAllGamesQuickPicks(games) : StraightAllGamesQuickPicks();
    if (minGamesMode == 2)
        return confidence ? ConfidenceSetNumberQuickPicks(games, gamesRequired)
                          : StraightSetNumberQuickPicks(games, gamesRequired);
    return {};
}
