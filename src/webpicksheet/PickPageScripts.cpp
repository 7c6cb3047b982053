/*
 * Builds, as lists of lines, the JavaScript that the pick page and the side-pool page carry. Each
 * helper returns the lines of one function, or an empty list when the pool's settings leave that
 * function out. WritePickPageScripts joins the helpers' output in a fixed order into the pick and
 * side lists of PickPageScripts. Values inserted into the scripts pass through Js, which escapes
 * and quotes them. Only the pick page gets the jQuery marking scripts, the my-picks opener and the
 * tally check; both pages share the side-pool openers, the NFL window, the cookie helpers and the
 * form check.
 */
#include "webpicksheet/PickPageScripts.h"

#include "core/AppState.h"
#include "core/CookieScripts.h"
#include "core/TextHelpers.h"
#include "platform/PrivateProfile.h"
#include "webpicksheet/WebPicksheetState.h"

namespace {

// The text is escaped with JsStringEscape and then wrapped in double quotes, making a JavaScript
// string literal. For example, spopup.htm comes out as "spopup.htm".
QString Js(const QString& text)
{
    return QStringLiteral("\"") + JsStringEscape(text) + QStringLiteral("\"");
}

// This is already a JavaScript literal, quotes and \n escape included, so it goes straight into
// alert( ) without passing through Js.
const QString kSelectName = QStringLiteral("\"\\nYou need to select your name!\"");

// One side-pool window opener.
QStringList Opener(const QString& comment, const QString& function, const QString& file, bool list,
                   const QString& features)
{
    // With a name list, the address carries the zero-based position. For example, NameIndex 3
    // opens spopup.htm?ind=2. With typed names, the file opens with no query.
    const QString address = list ? Js(file) + QStringLiteral(" + \"?ind=\" + (NameIndex - 1)") : Js(file);
    // The generated function alerts and puts focus back on the name field when NameIndex is 0 or
    // less. The final empty string leaves a blank line after each opener.
    return {QStringLiteral("// ") + comment,
            QStringLiteral("function ") + function + QStringLiteral("(NameIndex)"),
            QStringLiteral("{"),
            QStringLiteral("    if (NameIndex <= 0) {"),
            QStringLiteral("        alert(") + kSelectName + QStringLiteral(");"),
            QStringLiteral("        document.PickForm.Name.focus();"),
            QStringLiteral("        return false;"),
            QStringLiteral("    }"),
            QStringLiteral("    window.open(") + address + QStringLiteral(", \"\", ") + Js(features) + QStringLiteral(");"),
            QStringLiteral("}"),
            QStringLiteral("//+++++End of New Pop Up Code"),
            QString()};
}

QStringList Openers(const AppState& s, const WebPicksheetState& st, bool pickPage)
{
    // A nonzero PoolNamesOption means names are chosen from a list. ValidTextBoxes checks that
    // list by its selectedIndex.
    const bool list = st.PoolNamesOption != 0;
    // Only pick-page windows are resizable. On the pick page, the margin window is 1150 wide and
    // 150 high with a name list, 200 high otherwise. The side page opens all three windows at 1200
    // by 200.
    const QString resizable = pickPage ? QStringLiteral(",resizable=yes") : QString();
    const QString survivor = QStringLiteral("height=200,width=1200,left=0,top=100,scrollbars=yes") + resizable;
    QString margin;
    if (!pickPage)
        margin = QStringLiteral("height=200,width=1200,left=0,top=100,scrollbars=yes");
    else if (list)
        margin = QStringLiteral("height=150,width=1150,left=0,top=100,scrollbars=yes,resizable=yes");
    else
        margin = QStringLiteral("height=200,width=1150,left=0,top=100,scrollbars=yes,resizable=yes");
    QStringList out;
    // Each opener is added only when its pool is both active and set to use a pop-up. The order is
    // survivor, survivor II, then margin.
    if (s.SurvivorActive && s.SurvivorUsePopup)
        out << Opener(QStringLiteral("Survivor picks available"), QStringLiteral("SurvivorWindow"),
                      QStringLiteral("spopup.htm"), list, survivor);
    if (s.Survivor2Active && s.Survivor2UsePopup)
        out << Opener(QStringLiteral("Survivor II picks available"), QStringLiteral("SurvivorWindow2"),
                      QStringLiteral("spopup2.htm"), list, survivor);
    if (s.MarginActive && s.MarginUsePopup)
        out << Opener(QStringLiteral("Margin picks available"), QStringLiteral("MarginWindow"),
                      QStringLiteral("mpopup.htm"), list, margin);
    return out;
}

QStringList NflWindow()
{
    // The index becomes the page fragment: nflwindow(5) opens nflpopup.htm#5.
    return {QStringLiteral("function nflwindow(NameIndex)"), QStringLiteral("{"),
            QStringLiteral("    window.open(\"nflpopup.htm#\" + NameIndex, \"\", "
                           "\"height=800,width=900,left=0,top=100,scrollbars=yes,resizable=yes\");"),
            QStringLiteral("}"), QString()};
}

QStringList StatWindow(const WebPicksheetState& st)
{
    // The stat window is added only with the stat buttons on, the same condition under which the
    // handicap page is written. Unlike the others, it adds no trailing blank line.
    if (!st.ShowNFLStatButtons)
        return {};
    return {QStringLiteral("function StatWindow(NameIndex)"), QStringLiteral("{"),
            QStringLiteral("    window.open(\"handicap.htm#\" + NameIndex, \"\", "
                           "\"height=475,width=600,left=0,top=100,scrollbars=yes, resizable=yes\");"),
            QStringLiteral("}")};
}

} // namespace

// The cookie helpers and the two boxes they fill.
QStringList CookieHelpers()
{
    // Order: the cookie reader, then writers for the Name box (cookie "player") and the from box
    // (cookie "my_email"), then the cookie writer that ValidTextBoxes calls through StoreCookie.
    return CookieReadingScript() +
           TextboxWriterScript(QStringLiteral("CreateNameTextbox"), QStringLiteral("Name"), 30, 33,
                               QStringLiteral("player")) +
           TextboxWriterScript(QStringLiteral("CreateEmailTextbox"), QStringLiteral("from"), 30, 40,
                               QStringLiteral("my_email")) +
           CookieWritingScript();
}

namespace {

QStringList ValidTextBoxes(const WebPicksheetState& st)
{
    // In cookie mode the name is typed, and an empty value or a single space is refused. With a
    // name list, a selectedIndex of 0 or less is refused instead.
    const bool cookie = st.PoolNamesOption == 0;
    const QString whoops = QStringLiteral("        alert(\"\\nWHOOPS!!\\nThe Quillbrook might need your name!\");");
    QStringList out = {QStringLiteral("function ValidTextBoxes(PForm)"), QStringLiteral("{")};
    out << (cookie ? QStringLiteral("    if (PForm.Name.value == \"\" || PForm.Name.value == \" \") {")
                   : QStringLiteral("    if (PForm.Name.selectedIndex <= 0) {"))
        << whoops << QStringLiteral("        PForm.Name.focus();") << QStringLiteral("        return false;")
        << QStringLiteral("    }");
    // The password check is added only with passwords on, when the form has a Password field.
    if (st.UsePasswords)
        out << QStringLiteral("    if (PForm.Password.value == \"\" || PForm.Password.value == \" \") {")
            << QStringLiteral("        alert(\"\\nPlease supply a Password.\");")
            << QStringLiteral("        PForm.Password.focus();") << QStringLiteral("        return false;")
            << QStringLiteral("    }");
    // The email is checked in two steps: first empty, then a single space or no "@". So "a@"
    // passes.
    out << QStringLiteral("    if (PForm.from.value == \"\") {")
        << QStringLiteral("        alert(\"\\nPlease enter an email address.\");")
        << QStringLiteral("        PForm.from.focus();") << QStringLiteral("        return false;")
        << QStringLiteral("    }")
        << QStringLiteral("    if (PForm.from.value == \" \" || PForm.from.value.indexOf(\"@\") < 0) {")
        << QStringLiteral("        alert(\"\\nPlease enter a valid email address containing the @ symbol.\");")
        << QStringLiteral("        PForm.from.focus();") << QStringLiteral("        return false;")
        << QStringLiteral("    }");
    // The name is stored in a cookie only when it was typed; the email is always stored. Returning
    // true lets the form submit.
    if (cookie)
        out << QStringLiteral("    cookieName = \"player\";") << QStringLiteral("    StoreCookie(PForm.Name.value);");
    out << QStringLiteral("    cookieName = \"my_email\";") << QStringLiteral("    StoreCookie(PForm.from.value);")
        << QStringLiteral("    return true;") << QStringLiteral("}");
    return out;
}

} // namespace

QStringList MyPicksChecks()
{
    return {
        QStringLiteral("function mypicks(NameIndex)"),
        QStringLiteral("{"),
        QStringLiteral("    var PForm = document.PickForm;"),
        QStringLiteral("    if (NameIndex <= 0) {"),
        QStringLiteral("        alert(") + kSelectName + QStringLiteral(");"),
        QStringLiteral("        PForm.Name.focus();"),
        QStringLiteral("        return false;"),
        QStringLiteral("    }"),
        QStringLiteral("    if (PForm.Name.value == \"\") {"),
        QStringLiteral("        alert(\"\\nYou need to enter your player name!\");"),
        QStringLiteral("        PForm.Name.focus();"),
        QStringLiteral("        return false;"),
        QStringLiteral("    }"),
        QStringLiteral("    if (PForm.Password.value == \"\") {"),
        QStringLiteral("        alert(\"\\nYou need to enter your password!\");"),
        QStringLiteral("        PForm.Name.focus();"),
        QStringLiteral("        return false;"),
        QStringLiteral("    }"),
    };
}

namespace {

QStringList MyPicks(const AppState& s, const WebPicksheetState& st)
{
    const QString host = MakerPicksHost(s.IniPath);
    // The opener is written only with passwords on and when the trimmed URLPath matches the host
    // in its first 16 characters.
    if (!st.UsePasswords || st.URLPath.trimmed().left(16) != host.left(16))
        return {};
    const auto yn = [](bool on) { return on ? QStringLiteral("y") : QStringLiteral("n"); };
    // The password and name are encoded by encodeURIComponent in the browser. The pool flags are y
    // or n, and Week is one-based: slot 2 gives &Week=3.
    return MyPicksChecks() + QStringList{
        QStringLiteral("    window.open(") + Js(host + QStringLiteral("/cgi-bin/mypicks2017.cgi?Password=")) +
            QStringLiteral(" + encodeURIComponent(PForm.Password.value) + ") +
            Js(QStringLiteral("&showmargin=") + yn(s.MarginActive) + QStringLiteral("&showsurv=") + yn(s.SurvivorActive) +
               QStringLiteral("&showsurv2=") + yn(s.Survivor2Active) + QStringLiteral("&Week=") +
               QString::number(st.SheetWeekSlot + 1) + QStringLiteral("&Name=")) +
            QStringLiteral(" + encodeURIComponent(PForm.Name.value));"),
        QStringLiteral("}"),
    };
}

QStringList Tally(const AppState& s)
{
    // The High5 value defaults to "no". Only "playing" or "yes", after trimming and compared
    // case-sensitively, adds the tally.
    const QString high5 = platform::GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("High5"),
                                                            QStringLiteral("no"), 255, s.IniPath)
                              .trimmed();
    if (high5 != QLatin1String("playing") && high5 != QLatin1String("yes"))
        return {};
    // Every element whose value is "clear" counts as a game, and a checked one counts as cleared.
    // For example, 8 such boxes with 2 checked make 6 played, which is written to Total and
    // alerted as more than 5.
    return {
        QStringLiteral("function tally()"),
        QStringLiteral("{"),
        QStringLiteral("    var PForm = document.forms[0];"),
        QStringLiteral("    var games = 0, cleared = 0;"),
        QStringLiteral("    for (var i = 0; i < PForm.elements.length; i++) {"),
        QStringLiteral("        if (PForm.elements[i].value == \"clear\") {"),
        QStringLiteral("            games++;"),
        QStringLiteral("            if (PForm.elements[i].checked) cleared++;"),
        QStringLiteral("        }"),
        QStringLiteral("    }"),
        QStringLiteral("    var played = games - cleared;"),
        QStringLiteral("    PForm.Total.value = played;"),
        QStringLiteral("    if (played > 5) alert(\"You can only play 5 Selections Games, you have checked \" + played);"),
        QStringLiteral("}"),
    };
}

// The scripts before the head script: jQuery, the reset that clears the
// marking, and in a confidence pool the grey marking of a value chosen in
// another list.
QStringList MarkingScripts(const AppState& s)
{
    // On a form reset, every option has its inline style removed and is enabled again, which
    // undoes the grey marking below.
    QStringList out = {
        QStringLiteral("<script src=\"jquery-2.1.3.min.js\"></script>"),
        QStringLiteral("<script>"),
        QStringLiteral("$(function () {"),
        QStringLiteral("    $(\"form\").on(\"reset\", function () {"),
        QStringLiteral("        $(this).find(\"option\").removeAttr(\"style\").prop(\"disabled\", false);"),
        QStringLiteral("    });"),
        QStringLiteral("});"),
        QStringLiteral("</script>"),
    };
    // Confidence pools only: when a list changes, the options in other lists with the same value
    // turn grey, so a point value already used stands out.
    if (s.UsingConfidencePoints)
        out << QStringLiteral("<script>")
            << QStringLiteral("$(function () {")
            << QStringLiteral("    $(\"select\").on(\"change\", function () {")
            << QStringLiteral("        var list = this, value = $(this).val();")
            << QStringLiteral("        $(\"option[value]\").filter(function () {")
            << QStringLiteral("            return this.parentNode !== list && this.getAttribute(\"value\") === value;")
            << QStringLiteral("        }).css(\"background-color\", \"#C0C0C0\");")
            << QStringLiteral("    });") << QStringLiteral("});") << QStringLiteral("</script>");
    return out;
}

// Every page list starts its own script block with these lines; on the pick page they come after
// the marking scripts.
const QStringList kScriptOpening = {QStringLiteral("<SCRIPT LANGUAGE=\"javascript\">"),
                                    QStringLiteral("<!-- Quillbrook 2017 pick page scripts"), QString()};

} // namespace

PickPageScripts WritePickPageScripts(const AppState& s, const WebPicksheetState& st)
{
    PickPageScripts out;
    // The marking scripts come first because they are complete script elements of their own,
    // outside the block opened by kScriptOpening.
    out.pick << MarkingScripts(s) << kScriptOpening << MyPicks(s, st) << Tally(s) << Openers(s, st, true) << NflWindow() << StatWindow(st)
             << CookieHelpers() << ValidTextBoxes(st)
             // The game rows call these on every change; the grey marking of
             // used points is done by its own handler.
             << QStringLiteral("function CheckSelected(PForm, game)") << QStringLiteral("{")
             << QStringLiteral("}") << QStringLiteral("function NoneOption(PForm, game)") << QStringLiteral("{")
             << QStringLiteral("}");
    // The side page has no marking, my-picks or tally scripts. Its openers use the side-page
    // window features, and NflWindow comes before them here.
    out.side << kScriptOpening << NflWindow() << Openers(s, st, false) << StatWindow(st) << CookieHelpers()
             << ValidTextBoxes(st);
    return out;
}
