/*
 * Writes the pick page's client-side checks as lists of script lines. Each writer takes a raw
 * script text, splits it into one item per line and fills its %1 and %2 markers by plain text
 * replacement. PickCheckOptionsOf gathers the settings from AppState and WebPicksheetState.
 * WritePickPageChecks then writes only the check functions those settings need, then the quick
 * picks, and CheckPicksheet last. CheckPicksheet calls that same subset, chosen by the same tests,
 * so a change to one condition has to be made in both places.
 */
#include "webpicksheet/PickPageValidation.h"

#include "core/AppState.h"
#include "webpicksheet/QuickPicks.h"
#include "webpicksheet/WebPicksheetState.h"

namespace {

// The lines of a script written here as one text, preceded by the empty line
// that stands before every function of the head.
QStringList Function(const char* text)
{
    // The leading null QString becomes the blank line. Splitting on the raw literal's own line
    // breaks gives one list item per script line, so the replace loops below work line by line and
    // a marker never spans two items.
    return QStringList{QString()} + QString::fromLatin1(text).split(QLatin1Char('\n'));
}

// A complete JavaScript string literal, quotes included. It is put in place of %1 in
// ValidTiebreaker, so the empty-box alert and the non-digit alert show the same text.
const char* const kTiebreakerNumber = R"("\nPlease enter a Tiebreaker NUMBER between 0-99.")";

} // namespace

bool PickPageHasTiebreakerBox(const AppState& s)
{
    // False when the Monday tiebreaker is off, and also for any MondayPointsRule text other than
    // these two. WritePickPageBottom writes the box under the same two rules, so the check and the
    // box stay paired.
    return s.UsingMondayTiebreaker &&
           (s.MondayPointsRule == QLatin1String("TotalPoints") || s.MondayPointsRule == QLatin1String("WinningMargin"));
}

PickCheckOptions PickCheckOptionsOf(const AppState& s, const WebPicksheetState& st, bool confidence, int games)
{
    PickCheckOptions o;
    o.confidence = confidence;
    o.tiebreaker = PickPageHasTiebreakerBox(s);
    o.minGamesMode = st.MinGamesMode;
    o.gamesRequired = st.GamesRequired;
    // An exact, case-sensitive match: any other text, "yes" included, means duplicates are not
    // allowed.
    o.duplicatesAllowed = s.AllowDuplicatePoints == QLatin1String("Yes");
    // ValidateOff is the same flag that makes WritePickPageBottom add the novalidate checkbox,
    // which CheckPicksheet reads when partial is set.
    o.partial = st.ValidateOff;
    o.games = games;
    return o;
}

QStringList NullPtsFound()
{
    // Returns true when it finds a fault, the reverse of the other checks, so CheckPicksheet stops
    // when the result is true. Index 0 of a points list is the empty first option written by
    // BuildPointOptions. An empty list counts as an error only when the next element, the row's
    // None button, is unchecked.
    return Function(R"(function NullPtsFound(PForm)
{
    // A picked game whose points list is on the empty choice
    for (var i = 0; i < PForm.elements.length - 1; i++) {
        var e = PForm.elements[i];
        if (e.type == "select-one" && e.name.substring(0, 4) == "CPts" && e.selectedIndex == 0) {
            if (!PForm.elements[i + 1].checked) {
                var msg = "\nYou forgot to enter a point value for:\n\n";
                msg = msg + PForm.elements[i - 2].value + " @ " + PForm.elements[i - 1].value;
                alert(msg);
                return true;
            }
        }
    }
    return false;
})");
}

QStringList ValidTiebreaker()
{
    QStringList out = Function(R"(function ValidTiebreaker(PForm)
{
    var TestString = "1234567890";
    var tb = PForm.Tiebreaker.value;
    if (tb == "") {
        alert(%1);
        return false;
    }
    for (var i = 0; i < tb.length; i++) {
        if (TestString.indexOf(tb.charAt(i)) < 0) {
            alert(%1);
            return false;
        }
    }
    if (Number(tb) > 99) {
        alert("\n Tiebreaker entered is > 99");
        return false;
    }
    return true;
})");
    // Both alert calls carry the marker, so every line is scanned.
    for (QString& line : out)
        line.replace(QLatin1String("%1"), QLatin1String(kTiebreakerNumber));
    return out;
}

QStringList AllGamesSelected(bool confidence)
{
    // The teams stand two and one places before the "None" button, or three
    // and two on confidence-point pages where the points list stands between.
    QStringList out = Function(R"(function AllGamesSelected(PForm)
{
    for (var i = 0; i < PForm.elements.length - 1; i++) {
        var e = PForm.elements[i];
        if (e.type == "radio" && e.value == " " && e.checked) {
            var msg = "\nWHOOPS!!\nYou forgot to select: \n\n";
            msg = msg + PForm.elements[i - %1].value + " @ " + PForm.elements[i - %2].value;
            alert(msg);
            return false;
        }
    }
    return true;
})");
    for (QString& line : out)
        line.replace(QLatin1String("%1"), confidence ? QLatin1String("3") : QLatin1String("2"))
            .replace(QLatin1String("%2"), confidence ? QLatin1String("2") : QLatin1String("1"));
    return out;
}

QStringList ValidPlays(int gamesRequired)
{
    // Counts played games across the whole form and compares for exact equality, so too many picks
    // fail just like too few. Example: with gamesRequired 10 and 12 rows picked, the alert reads
    // "Required to Play 10 Games" and "Played 12 Games".
    QStringList out = Function(R"(function ValidPlays(PForm)
{
    var GamesReq = %1;
    var GamesPlayed = 0;
    // A game whose "None" button is not checked is played; over/under rows do not count
    for (var i = 0; i < PForm.elements.length - 1; i++) {
        var e = PForm.elements[i];
        if (e.type == "radio" && e.value == " " && e.name.substring(0, 4) == "Game" && !e.checked)
            GamesPlayed++;
    }
    if (GamesPlayed != GamesReq) {
        var msg = "You Are Required to Play " + GamesReq + " Games.\n\n";
        msg = msg + "You Have Played " + GamesPlayed + " Games";
        alert(msg);
        return false;
    }
    return true;
})");
    for (QString& line : out)
        line.replace(QLatin1String("%1"), QString::number(gamesRequired));
    return out;
}

QStringList NoDuplicatesFound(bool allGames, bool duplicatesAllowed)
{
    // With duplicates allowed, a stub returning true is still written, so CheckPicksheet can call
    // NoDuplicatesFound on every confidence page.
    if (duplicatesAllowed)
        return Function(R"(function NoDuplicatesFound(PForm)
{
    return true;
})");
    // Compares every pair of CPts lists by selected index. Every list is written from the same
    // PointOptionsText, so equal indices mean equal points.
    QStringList out = Function(R"(function NoDuplicatesFound(PForm)
{
    for (var i = 0; i < PForm.elements.length - 1; i++) {
        var a = PForm.elements[i];
        if (a.type != "select-one" || a.name.substring(0, 4) != "CPts")
            continue;
        for (var k = i + 1; k < PForm.elements.length - 1; k++) {
            var b = PForm.elements[k];
            if (b.type != "select-one" || b.name.substring(0, 4) != "CPts")
                continue;
            if (a.selectedIndex == b.selectedIndex%1) {
                var msg = "\nWHOOPS!!\nDuplicate Confidence Points At: \n\n";
                msg = msg + PForm.elements[i - 2].value + " @ " + PForm.elements[i - 1].value + "\n";
                msg = msg + PForm.elements[k - 2].value + " @ " + PForm.elements[k - 1].value;
                alert(msg);
                return false;
            }
        }
    }
    return true;
})");
    // Rows left on "None" (the button right after the list) take no part
    // unless every game must be picked.
    const QString picked = allGames ? QString()
                                    : QStringLiteral(" && !PForm.elements[i + 1].checked && !PForm.elements[k + 1].checked");
    // On the "ALL" pages the marker becomes empty and the test is plain index equality. Otherwise,
    // for example, rows 2 and 5 both on index 4 clash only when neither row's None button is
    // checked.
    for (QString& line : out)
        line.replace(QLatin1String("%1"), picked);
    return out;
}

QStringList CheckPicksheet(const PickCheckOptions& o)
{
    QStringList out = {QString(), QStringLiteral("function CheckPicksheet(PickForm)"), QStringLiteral("{")};
    // Mode 1 ("Any #") writes no game-count check at all.
    const bool gamesCheck = o.minGamesMode == 0 || o.minGamesMode == 2;
    // With no game count, points or tiebreaker to check, only the text boxes are checked before
    // submitting. The partial checkbox is then ignored.
    if (!gamesCheck && !o.confidence && !o.tiebreaker) {
        out << QStringLiteral("    if (ValidTextBoxes(PickForm)) PickForm.submit();") << QStringLiteral("}");
        return out;
    }
    out << QStringLiteral("    if (!ValidTextBoxes(PickForm)) return;");
    // The partial bypass comes after ValidTextBoxes, so the name, password and e-mail are still
    // checked on a partial sheet.
    if (o.partial)
        out << QStringLiteral("    if (PickForm.novalidate.checked) {") << QStringLiteral("        PickForm.submit();")
            << QStringLiteral("        return;") << QStringLiteral("    }");
    if (o.minGamesMode == 0)
        out << QStringLiteral("    if (!AllGamesSelected(PickForm)) return;");
    else if (o.minGamesMode == 2)
        out << QStringLiteral("    if (!ValidPlays(PickForm)) return;");
    // NullPtsFound runs first, so a missing point value is reported before any duplicate. Its
    // result is tested without negation because true means a fault.
    if (o.confidence)
        out << QStringLiteral("    if (NullPtsFound(PickForm)) return;")
            << QStringLiteral("    if (!NoDuplicatesFound(PickForm)) return;");
    if (o.tiebreaker)
        out << QStringLiteral("    if (!ValidTiebreaker(PickForm)) return;");
    out << QStringLiteral("    PickForm.submit();") << QStringLiteral("}");
    return out;
}

QStringList WritePickPageChecks(const PickCheckOptions& o)
{
    QStringList out;
    if (o.confidence)
        out << NullPtsFound();
    if (o.tiebreaker)
        out << ValidTiebreaker();
    if (o.minGamesMode == 0)
        out << AllGamesSelected(o.confidence);
    else if (o.minGamesMode == 2)
        out << ValidPlays(o.gamesRequired);
    if (o.confidence)
        out << NoDuplicatesFound(o.minGamesMode == 0, o.duplicatesAllowed);
    // QuickPicks is written for every mode, mode 1 included, even though WritePickFormTop shows
    // the quick-pick buttons only when the mode is not 1.
    out << QuickPicks(o.confidence, o.minGamesMode, o.games, o.gamesRequired);
    out << CheckPicksheet(o);
    return out;
}
