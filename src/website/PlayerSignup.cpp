/*
 * Builds the player signup page from the administrator's choices and checks those choices first.
 * The page is three lists joined in order: the head, with caching turned off and the pop-up hint
 * box; a script holding the browser checks, the fee tally and the text box writers; and the body
 * holding the form. Each personal field and each pool carries a SignupChoice; an item that
 * Included rejects gets no row, no check and no fee line. In the browser the Submit button runs
 * CheckPicksheet, which posts the form to the posting address only when the text box, pool and
 * required checks all pass.
 */
#include "website/PlayerSignup.h"

#include "core/CookieScripts.h"
#include "core/PageHelpers.h"
#include "core/ReportOutput.h"
#include "core/TextHelpers.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Indexed by the Signup field constants, so its order must follow them; SignupFieldLineOf hands
// rows out by that index.
const SignupFieldLine kFieldLines[kSignupFieldCount] = {
    {"oprealname", "Real Name", true, true},
    {"opphone", "Phone #", true, true},
    {"opreferredby", "Referred By", true, true},
    {"opaddress", "Postal Address", true, true},
    {"oppassword", "Password Is Used On Picksheet", true, false},
    {"opfees", "Pool Fees and Total Fees Box", false, true},
    {"opcomment", "Comment Box", false, true},
};

// Indexed by the Signup pool constants, so its order must follow them. Each row gives the pool's
// checkbox name, which the form, the required check and the tally all use, and its captions; the
// three custom rows show names from customNames instead.
const SignupPoolLine kPoolLines[kSignupPoolCount] = {
    {"opseason", "Season", "txtseason", "Season", "Season Pool "},
    {"opweekly", "Weekly", "txtweekly", "Weekly", "Weekly Pool "},
    {"opsurvivor", "Survivor", "txtsurvivor", "Survivor", "Survivor Pool "},
    {"opsurvivorii", "SurviorII", "txtsurvivorii", "SurvivorII", "Survivor II Pool "},
    {"opbracket", "Bracket", "txtbracket", "Bracket", "Bracket Pool "},
    {"opmargin", "Margin", "txtmargin", "Margin", "Margin Pool "},
    {"ophigh5", "High 5", "txthigh5", "High5", "High 5 Pool "},
    {"opconference", "Conference", "txtconference", "Conference", "Conference Pool "},
    {"opdigit", "Digit", "txtdigit", "Digit", "Digit Pool "},
    {"oplowpos", "Low Pos.Out", "txtlowpos", "LowPosition", "Low Position Pool "},
    {"opcustom1", "Custom 1", "txtcustom1", "Custom1", ""},
    {"opcustom2", "Custom 2", "txtcustom2", "Custom2", ""},
    {"opcustom3", "Custom 3", "txtcustom3", "Custom3", ""},
};

// Red star placed before each required row and box.
const QString kRequiredMark = QStringLiteral("<FONT COLOR=\"red\">*</FONT>");
const QString kNameHint = QStringLiteral(
    "Your own unique <b>Nickname</b> you want to use in the pool. Names can only be 17 characters long and "
    "contain the following , Alphabet characters(A-Z),numbers(0-9),  periods ");
const QString kPasswordHint = QStringLiteral(
    "Max 10 characters. Your own unique Password you want to use in the pool.  You will use this on the "
    "<b>PICKSHEET</b>. Password can only contain the following, Alphabet characters(A-Z),numbers(0-9), periods,");

// A JavaScript string literal: the text escaped by JsStringEscape, inside double quotes.
QString Js(const QString& text)
{
    return QStringLiteral("\"") + JsStringEscape(text) + QStringLiteral("\"");
}

// An HTML attribute value: the escaped text, inside double quotes.
QString Attribute(const QString& text)
{
    return QStringLiteral("\"") + HtmlEscape(text) + QStringLiteral("\"");
}

// Relies on the custom pools being the last pool indices, from SignupCustom1 on.
bool IsCustom(int pool)
{
    return pool >= SignupCustom1;
}

// The text a pool's row shows and its box posts.
QString PoolCaption(const PlayerSignupChoices& c, int pool)
{
    return IsCustom(pool) ? c.customNames[pool - SignupCustom1] : QString::fromLatin1(kPoolLines[pool].pageCaption);
}
// A checked fixed pool posts "Sign Me Up", while a custom pool posts its own name.
QString PoolValue(const PlayerSignupChoices& c, int pool)
{
    return IsCustom(pool) ? c.customNames[pool - SignupCustom1] : QStringLiteral("Sign Me Up");
}

// The fees field turns on three things together: the tally script, the fee beside each pool and
// the Total box.
bool FeesShown(const PlayerSignupChoices& c)
{
    return Included(c.fields[SignupFees]);
}

// ---- The head: no caching, the hint box style and the pop-up hint script.

QStringList Head()
{
    // The hint box starts hidden and is created on load. showhint places it to the right of the
    // link, or to the left when it would pass the window's right edge, and pulls it up when it
    // would pass the bottom.
    return {
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        PageCharsetLine(),
        QStringLiteral("<META HTTP-EQUIV=\"Pragma\" CONTENT=\"no-cache\">"),
        QStringLiteral("<META HTTP-EQUIV=\"Expires\" CONTENT=\"-1\">"),
        QStringLiteral("<TITLE>NFL Pool Signup</TITLE>"),
        QStringLiteral("<STYLE TYPE=\"text/css\">"),
        QStringLiteral("#hintbox {"),
        QStringLiteral("  position: absolute;"),
        QStringLiteral("  top: 0;"),
        QStringLiteral("  background-color: lightyellow;"),
        QStringLiteral("  color: black;"),
        QStringLiteral("  width: 150px;"),
        QStringLiteral("  padding: 3px;"),
        QStringLiteral("  border: 1px solid black;"),
        QStringLiteral("  border-right: 3px solid black;"),
        QStringLiteral("  border-bottom: 3px solid black;"),
        QStringLiteral("  font: normal 11px Verdana;"),
        QStringLiteral("  line-height: 18px;"),
        QStringLiteral("  z-index: 100;"),
        QStringLiteral("  visibility: hidden;"),
        QStringLiteral("}"),
        QStringLiteral(".hintanchor {"),
        QStringLiteral("  font-weight: bold;"),
        QStringLiteral("  color: black;"),
        QStringLiteral("  margin: 3px 8px;"),
        QStringLiteral("}"),
        QStringLiteral("</STYLE>"),
        QStringLiteral("<!-- Pop-up hints: the text of a \"?\" link shown in a small box beside it while the mouse "
                       "is over the link (Quillbrook 2017) -->"),
        QStringLiteral("<SCRIPT TYPE=\"text/javascript\">"),
        QStringLiteral("var hintOffsetX = 9;"),
        QStringLiteral("var hintOffsetY = 0;"),
        QStringLiteral("function showhint(menucontents, obj, e, tipwidth)"),
        QStringLiteral("{"),
        QStringLiteral("    var box = document.getElementById(\"hintbox\");"),
        QStringLiteral("    if (!box) return;"),
        QStringLiteral("    box.innerHTML = menucontents;"),
        QStringLiteral("    box.style.width = tipwidth ? tipwidth : \"\";"),
        QStringLiteral("    var place = obj.getBoundingClientRect();"),
        QStringLiteral("    var scrollX = window.pageXOffset, scrollY = window.pageYOffset;"),
        QStringLiteral("    var left = place.right + scrollX + hintOffsetX;"),
        QStringLiteral("    var top = place.top + scrollY + hintOffsetY;"),
        QStringLiteral("    var right = scrollX + document.documentElement.clientWidth;"),
        QStringLiteral("    var bottom = scrollY + document.documentElement.clientHeight;"),
        QStringLiteral("    if (left + box.offsetWidth > right) left = Math.max(scrollX, place.left + scrollX - "
                       "box.offsetWidth - hintOffsetX);"),
        QStringLiteral("    if (top + box.offsetHeight > bottom) top = Math.max(scrollY, bottom - box.offsetHeight);"),
        QStringLiteral("    box.style.left = left + \"px\";"),
        QStringLiteral("    box.style.top = top + \"px\";"),
        QStringLiteral("    box.style.visibility = \"visible\";"),
        QStringLiteral("    obj.onmouseout = hidetip;"),
        QStringLiteral("}"),
        QStringLiteral("function hidetip(e)"),
        QStringLiteral("{"),
        QStringLiteral("    var box = document.getElementById(\"hintbox\");"),
        QStringLiteral("    if (box) box.style.visibility = \"hidden\";"),
        QStringLiteral("}"),
        QStringLiteral("function createhintbox()"),
        QStringLiteral("{"),
        QStringLiteral("    var box = document.createElement(\"div\");"),
        QStringLiteral("    box.setAttribute(\"id\", \"hintbox\");"),
        QStringLiteral("    document.body.appendChild(box);"),
        QStringLiteral("}"),
        QStringLiteral("window.addEventListener(\"load\", createhintbox, false);"),
        QStringLiteral("</SCRIPT>"),
    };
}

// ---- The page script.

// if (test) { alert(text); focus; return false; }
QStringList Refuse(const QString& test, const QString& alertText, const QString& focus)
{
    // Emits one check of a browser function: when test is true, it alerts, focuses the named form
    // field and returns false.
    return {QStringLiteral("    if (") + test + QStringLiteral(") {"),
            QStringLiteral("        alert(") + Js(alertText) + QStringLiteral(");"),
            QStringLiteral("        PForm.") + focus + QStringLiteral(".focus();"),
            QStringLiteral("        return false;"), QStringLiteral("    }")};
}

QString Invalid(const QString& what)
{
    // Leading line break and heading shared by the invalid-character alerts.
    return QStringLiteral("\nINVALID ENTRY\n\nPlease remove ") + what;
}

// Browser test that the field's value contains mark anywhere.
QString Holds(const QString& field, const QString& mark)
{
    return QStringLiteral("PForm.") + field + QStringLiteral(".value.indexOf(") + Js(mark) +
           QStringLiteral(") >= 0");
}

// True only for an empty value or exactly one space; two spaces pass.
QString EmptyOrSpace(const QString& field)
{
    return QStringLiteral("PForm.") + field + QStringLiteral(".value == \"\" || PForm.") + field +
           QStringLiteral(".value == \" \"");
}

QStringList AnyPoolsSelected()
{
    // Any checked checkbox counts, and the pool boxes are the form's only checkboxes.
    return {
        QStringLiteral("function AnyPoolsSelected(PForm)"),
        QStringLiteral("{"),
        QStringLiteral("    for (var i = 0; i < PForm.elements.length - 1; i++) {"),
        QStringLiteral("        if (PForm.elements[i].type == \"checkbox\" && PForm.elements[i].checked) return true;"),
        QStringLiteral("    }"),
        QStringLiteral("    alert(") + Js(QStringLiteral("\nWHOOPS!!\nYou forgot to check any pools you want to play \n\n")) +
            QStringLiteral(");"),
        QStringLiteral("    return false;"),
        QStringLiteral("}"),
    };
}

// Writes a refusal only for Required items, in the order of items below, so the first missing item
// is the one reported. A text field fails when empty and a pool box when unchecked. The field
// names must match the NAMEs given by the text box writers. With only the phone required, the
// function holds one check followed by return true.
QStringList AnyRequired(const PlayerSignupChoices& c)
{
    struct Item {
        bool required;
        QString field;
        bool box;
        QString alertText;
    };
    const auto field = [&](int line, const char* name, const char* text) {
        return Item{c.fields[line] == SignupChoice::Required, QLatin1String(name), false,
                    QStringLiteral("\nWHOOPS!!\n") + QLatin1String(text)};
    };
    const auto pool = [&](int line, const char* text) {
        return Item{c.pools[line] == SignupChoice::Required, QLatin1String(kPoolLines[line].box), true,
                    QStringLiteral("\nWHOOPS!!\n") + QLatin1String(text)};
    };
    const Item items[] = {
        field(SignupAddress, "Address", "You didn't enter your postal address!"),
        field(SignupReferredBy, "Referred_By", "You didn't enter who referred you!"),
        field(SignupRealName, "Real_Name", "You didn't enter your required Real Name!"),
        field(SignupPhone, "Phone", "You didn't enter your required Phone # !"),
        pool(SignupSeason, "You didn't check the required Season box!"),
        pool(SignupWeekly, "You didn't check the required Weekly box!"),
        pool(SignupBracket, "You didn't check the required Bracket box!"),
        pool(SignupSurvivor, "You didn't check the required Survivor box!"),
        pool(SignupSurvivorII, "You didn't check the required Survivor II box!"),
        pool(SignupHigh5, "You didn't check the required High 5 box!"),
        pool(SignupMargin, "You didn't check the required Margin box!"),
        pool(SignupConference, "You didn't check the Conference box!"),
        pool(SignupDigit, "You didn't check the required Digit box!"),
        pool(SignupLowPosition, "You didn't check the required Low Position box!"),
        pool(SignupCustom1, "You didn't check a required Custom selection !"),
        pool(SignupCustom2, "You didn't check a required Custom selection !"),
        pool(SignupCustom3, "You didn't check a required Custom selection !"),
    };
    QStringList out = {QStringLiteral("function AnyRequired(PForm)"), QStringLiteral("{")};
    for (const Item& item : items) {
        if (!item.required)
            continue;
        const QString test = item.box ? QStringLiteral("!PForm.") + item.field + QStringLiteral(".checked")
                                      : QStringLiteral("PForm.") + item.field + QStringLiteral(".value == \"\"");
        out << Refuse(test, item.alertText, item.field);
    }
    out << QStringLiteral("    return true;") << QStringLiteral("}");
    return out;
}

QStringList CheckPicksheet()
{
    // The checks run in order and stop at the first false. ValidTextBoxes stores the cookies, so
    // they are saved even when a later check fails.
    return {
        QStringLiteral("function CheckPicksheet(PickForm)"),
        QStringLiteral("{"),
        QStringLiteral("    if (ValidTextBoxes(PickForm))"),
        QStringLiteral("        if (AnyPoolsSelected(PickForm))"),
        QStringLiteral("            if (AnyRequired(PickForm))"),
        QStringLiteral("                PickForm.submit();"),
        QStringLiteral("}"),
    };
}

// The fee as the tally adds it: the number the administrator typed.
QString FeeNumber(const QString& fee)
{
    // An unparseable fee adds 0.
    return FormatNumber(SignupFeeValue(fee).value_or(0));
}

QStringList Tally(const PlayerSignupChoices& c)
{
    // One line for each included pool; a pool that is not included has no checkbox to read.
    QStringList out = {QStringLiteral("function tally()"), QStringLiteral("{"), QStringLiteral("    var Cost = 0;")};
    for (int p = 0; p < kSignupPoolCount; ++p) {
        if (!Included(c.pools[p]))
            continue;
        out << QStringLiteral("    if (document.PickForm.%1.checked) Cost = Cost + %2;")
                   .arg(QLatin1String(kPoolLines[p].box), FeeNumber(c.fees[p]));
    }
    // Cents stay cents: 10.10 and 20.20 make "$30.3", not a long binary fraction.
    out << QStringLiteral("    document.PickForm.Total.value = \"$\" + Math.round(Cost * 100) / 100;")
        << QStringLiteral("}");
    return out;
}

// The playing name and the e-mail address are always checked; each optional field is checked only
// when included. The cookie names match the ones the name and e-mail box writers read back, so the
// next visit fills both boxes.
QStringList ValidTextBoxes(const PlayerSignupChoices& c)
{
    const auto on = [&](int line) { return Included(c.fields[line]); };
    QStringList out = {QStringLiteral("function ValidTextBoxes(PForm)"), QStringLiteral("{")};
    // The name may not be empty or a lone space, and may hold no comma or double quote.
    out << Refuse(EmptyOrSpace(QStringLiteral("Name")),
                  QStringLiteral("\nWHOOPS!!\nThe Quillbrook might need your playing name!"), QStringLiteral("Name"))
        << Refuse(Holds(QStringLiteral("Name"), QStringLiteral(",")),
                  Invalid(QStringLiteral("commas in the Pool Player name field.")), QStringLiteral("Name"))
        << Refuse(Holds(QStringLiteral("Name"), QStringLiteral("\"")),
                  Invalid(QStringLiteral("quotes in the Pool Player name field.")), QStringLiteral("Name"));
    if (on(SignupRealName))
        out << Refuse(Holds(QStringLiteral("Real_Name"), QStringLiteral("\"")),
                      Invalid(QStringLiteral("quotes in the Real Name field.")), QStringLiteral("Real_Name"))
            << Refuse(Holds(QStringLiteral("Real_Name"), QStringLiteral(",")),
                      Invalid(QStringLiteral("commas in the Real Name field.")), QStringLiteral("Real_Name"));
    if (on(SignupPhone))
        out << Refuse(Holds(QStringLiteral("Phone"), QStringLiteral(",")),
                      Invalid(QStringLiteral("commas in the Phone field.")), QStringLiteral("Phone"));
    if (on(SignupAddress))
        out << Refuse(Holds(QStringLiteral("Address"), QStringLiteral(",")),
                      Invalid(QStringLiteral("commas in the postal address field.")), QStringLiteral("Address"));
    if (on(SignupReferredBy))
        out << Refuse(Holds(QStringLiteral("Referred_By"), QStringLiteral(",")),
                      Invalid(QStringLiteral("commas in the referred by field.")), QStringLiteral("Referred_By"));
    if (on(SignupPassword))
        out << Refuse(Holds(QStringLiteral("Password"), QStringLiteral(",")),
                      Invalid(QStringLiteral("commas in the Password field.")), QStringLiteral("Password"))
            << Refuse(EmptyOrSpace(QStringLiteral("Password")), QStringLiteral("\nPlease supply a Password."),
                      QStringLiteral("Password"));
    // The e-mail address must not be empty or a lone space, must hold an @ and must hold no comma.
    out << Refuse(QStringLiteral("PForm.from.value == \"\""), QStringLiteral("\nPlease enter an email address."),
                  QStringLiteral("from"))
        << Refuse(QStringLiteral("PForm.from.value == \" \" || PForm.from.value.indexOf(\"@\") < 0"),
                  QStringLiteral("\nPlease enter a valid email address containing the @ symbol."),
                  QStringLiteral("from"))
        << Refuse(Holds(QStringLiteral("from"), QStringLiteral(",")),
                  QStringLiteral("\nINVALID ENTRY\n\nOnly 1 Email address allowed"), QStringLiteral("from"))
        << QStringLiteral("    cookieName = \"tipwright\";") << QStringLiteral("    StoreCookie(PForm.Name.value);")
        << QStringLiteral("    cookieName = \"my_email\";") << QStringLiteral("    StoreCookie(PForm.from.value);")
        << QStringLiteral("    return true;") << QStringLiteral("}");
    return out;
}

// The body calls each writer by name, so every writer the body uses must be defined here. tally
// must exist whenever the pool boxes call it, so both follow FeesShown.
QStringList PageScript(const PlayerSignupChoices& c)
{
    const auto on = [&](int line) { return Included(c.fields[line]); };
    QStringList out = {QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">"),
                       QStringLiteral("<!-- Signup page of Quillbrook 2017: checks the entries, remembers the "
                                      "playing name and e-mail address, and posts the signup to the pool host")};
    out << AnyPoolsSelected() << AnyRequired(c) << CheckPicksheet() << CookieReadingScript()
        << TextboxWriterScript(QStringLiteral("CreateReferrTextbox"), QStringLiteral("Referred_By"), 30, 25)
        << TextboxWriterScript(QStringLiteral("CreatePostalTextbox"), QStringLiteral("Address"), 40, 40);
    if (FeesShown(c))
        out << Tally(c);
    out << TextboxWriterScript(QStringLiteral("CreateNameTextbox"), QStringLiteral("Name"), 22, 17,
                         QStringLiteral("tipwright"));
    if (on(SignupRealName))
        out << TextboxWriterScript(QStringLiteral("CreateRealNameTextbox"), QStringLiteral("Real_Name"), 30, 25);
    if (on(SignupPhone))
        out << TextboxWriterScript(QStringLiteral("CreatePhoneTextbox"), QStringLiteral("Phone"), 20, 15);
    // The password box is written only when Required, matching the row in PersonalRows.
    if (c.fields[SignupPassword] == SignupChoice::Required)
        out << TextboxWriterScript(QStringLiteral("CreatePasswordTextbox"), QStringLiteral("Password"), 10, 10);
    out << TextboxWriterScript(QStringLiteral("CreateEmailTextbox"), QStringLiteral("from"), 48, 48,
                         QStringLiteral("my_email"))
        << CookieWritingScript() << ValidTextBoxes(c) << QStringLiteral("// --->") << QStringLiteral("</SCRIPT>");
    return out;
}

// ---- The body.

QString HintLink(const QString& hint)
{
    // The hint is escaped twice, first as a JavaScript string and then as an HTML attribute,
    // because it sits inside the onMouseover attribute. Returning false from onClick keeps the "#"
    // link from moving the page.
    return QStringLiteral("<A HREF=\"#\" CLASS=\"hintanchor\" onClick=\"return false\" onMouseover=") +
           Attribute(QStringLiteral("showhint(") + Js(hint) + QStringLiteral(", this, event, '250px')")) +
           QStringLiteral(">?</A>");
}

QString Label(const QString& text)
{
    return QStringLiteral("<FONT COLOR=\"black\">") + text + QStringLiteral("</FONT>");
}

// One row of the personal table: label cell, then the field written by its script.
QStringList PersonRow(const QString& label, const QString& writer)
{
    // writer must name a function defined in PageScript; calling it writes the input box in place.
    return {QStringLiteral("<TR><TD ALIGN=\"right\">") + label + QStringLiteral("</TD>"),
            QStringLiteral("<TD ALIGN=\"left\"><SCRIPT LANGUAGE=\"JavaScript\">") + writer +
                QStringLiteral("();</SCRIPT></TD></TR>")};
}

QString MarkIf(bool required)
{
    return required ? kRequiredMark : QString();
}

// The name and e-mail rows are always present and always marked. The other rows follow the choices
// and carry the mark only when Required.
QStringList PersonalRows(const PlayerSignupChoices& c)
{
    const auto required = [&](int line) { return c.fields[line] == SignupChoice::Required; };
    const auto on = [&](int line) { return Included(c.fields[line]); };
    QStringList out;
    out << PersonRow(kRequiredMark + Label(QStringLiteral("Your Pool Player Name :")) + HintLink(kNameHint),
                     QStringLiteral("CreateNameTextbox"));
    if (on(SignupRealName))
        out << PersonRow(MarkIf(required(SignupRealName)) + Label(QStringLiteral("Real Name: ")),
                         QStringLiteral("CreateRealNameTextbox"));
    if (required(SignupPassword))
        out << PersonRow(kRequiredMark + Label(QStringLiteral("Password: ")) + HintLink(kPasswordHint),
                         QStringLiteral("CreatePasswordTextbox"));
    out << PersonRow(kRequiredMark + Label(QStringLiteral("Your E-Mail:")), QStringLiteral("CreateEmailTextbox"));
    if (on(SignupPhone))
        out << PersonRow(MarkIf(required(SignupPhone)) + Label(QStringLiteral("Phone # :")),
                         QStringLiteral("CreatePhoneTextbox"));
    if (on(SignupReferredBy))
        out << PersonRow(required(SignupReferredBy) ? kRequiredMark + Label(QStringLiteral("Referred By:"))
                                                    : Label(QStringLiteral("Referred By :")),
                         QStringLiteral("CreateReferrTextbox"));
    if (on(SignupAddress))
        out << PersonRow(required(SignupAddress) ? kRequiredMark + Label(QStringLiteral("Postal Address:"))
                                                 : Label(QStringLiteral("Postal Address :")),
                         QStringLiteral("CreatePostalTextbox"));
    return out;
}

// A line of 60 underscores separates the personal table from the pool list. Each included pool
// gets a checkbox named from its table row. With fees shown, a click recomputes the total and the
// fee follows the caption: "12.5" shows $12.50 and an unparseable fee shows $.00.
QStringList PoolRows(const PlayerSignupChoices& c)
{
    const bool fees = FeesShown(c);
    QStringList out = {QStringLiteral("<TABLE WIDTH=510 BORDER=0 ALIGN=\"center\">"),
                       QStringLiteral("<TR><TD>") + Label(QString(60, QLatin1Char('_'))) + QStringLiteral("</TD></TR>"),
                       QStringLiteral("<TR><TD>"),
                       QStringLiteral("<TABLE WIDTH=481 BORDER=0>")};
    for (int p = 0; p < kSignupPoolCount; ++p) {
        if (!Included(c.pools[p]))
            continue;
        QString row = QStringLiteral("<TR><TD>") + MarkIf(c.pools[p] == SignupChoice::Required) +
                      QStringLiteral("<INPUT TYPE=\"checkbox\" NAME=\"") + QLatin1String(kPoolLines[p].box) +
                      QStringLiteral("\" VALUE=") + Attribute(PoolValue(c, p));
        if (fees)
            row += QStringLiteral(" onClick=\"tally()\"");
        // The caption is escaped, so a custom name shows as typed.
        row += QStringLiteral("><B>") + Label(HtmlEscape(PoolCaption(c, p))) + QStringLiteral("</B>");
        if (fees)
            row += Label(SignupFeeText(SignupFeeValue(c.fees[p]).value_or(0)));
        out << row + QStringLiteral("</TD></TR>");
    }
    out << QStringLiteral("</TABLE>") << QStringLiteral("</TD></TR>") << QStringLiteral("</TABLE>");
    return out;
}

QStringList FavouriteTeam()
{
    // Options without a VALUE post their shown text; the first option posts None.
    static const char* const kCities[] = {
        "Arizona",     "Atlanta",     "Baltimore",    "Buffalo",     "Carolina",    "Chicago",   "Cincinnati",
        "Cleveland",   "Dallas",      "Denver",       "Detroit",     "Green Bay",   "Houston",   "Indianapolis",
        "Jacksonville", "Kansas City", "LA Chargers", "LA Rams",     "Miami",       "Minnesota", "New England",
        "New Orleans", "NY Giants",   "NY Jets",      "Oakland",     "Philadelphia", "Pittsburgh", "San Francisco",
        "Seattle",     "Tampa Bay",   "Tennessee",    "Washington"};
    QStringList out = {QStringLiteral("<TABLE BORDER=0 ALIGN=\"center\">"),
                       QStringLiteral("<TR><TD ALIGN=\"right\">") + Label(QStringLiteral("My Favourite Team")) +
                           QStringLiteral("</TD>"),
                       QStringLiteral("<TD ALIGN=\"left\"><SELECT NAME=\"favteam\">"),
                       QStringLiteral("<OPTION VALUE=\"None\" SELECTED>I don't have a favourite team</OPTION>"),
                       QStringLiteral("<OPTION></OPTION>")};
    for (const char* city : kCities)
        out << QStringLiteral("<OPTION>") + QLatin1String(city) + QStringLiteral("</OPTION>");
    out << QStringLiteral("</SELECT></TD></TR>") << QStringLiteral("</TABLE>");
    return out;
}

// The Total box is filled by tally and exists only when fees are shown.
QStringList TotalAndComments(const PlayerSignupChoices& c)
{
    QStringList out = {QStringLiteral("<TABLE BORDER=0 ALIGN=\"center\">")};
    if (FeesShown(c))
        out << QStringLiteral("<TR><TD ALIGN=\"right\">") + Label(QStringLiteral("Total Fee :")) +
                   QStringLiteral("</TD><TD ALIGN=\"left\"><INPUT TYPE=\"text\" NAME=\"Total\" SIZE=6></TD></TR>");
    if (Included(c.fields[SignupComment]))
        out << QStringLiteral("<TR><TD COLSPAN=2>") + Label(QStringLiteral("Comments:")) + QStringLiteral("<BR>") +
                   QStringLiteral("<TEXTAREA NAME=\"Comments\" COLS=30 ROWS=4 WRAP=\"soft\"></TEXTAREA></TD></TR>");
    out << QStringLiteral("</TABLE>");
    return out;
}

QString Hidden(const QString& name, const QString& value)
{
    // The value is escaped and quoted by Attribute.
    return QStringLiteral("<INPUT TYPE=\"hidden\" NAME=\"") + name + QStringLiteral("\" VALUE=") + Attribute(value) +
           QStringLiteral(">");
}

// The form has no submit input; its button calls CheckPicksheet, which does the submitting. The
// hidden fields post fixed texts, the trimmed manager address and the trimmed pool name along with
// the entries.
QStringList Body(const PlayerSignupChoices& c)
{
    QStringList out = {
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY BGCOLOR=\"#000033\" TEXT=\"#ffffff\">"),
        QStringLiteral("<CENTER><H1> ") + HtmlEscape(c.poolName) + QStringLiteral("<BR>Player Signup 2017</H1></CENTER>"),
        QStringLiteral("<CENTER>") + kRequiredMark + QStringLiteral("=Required Selection/Entry</CENTER>"),
        QStringLiteral("<FORM NAME=\"PickForm\" ACTION=") + Attribute(c.postingAddress.trimmed()) +
            QStringLiteral(" METHOD=\"POST\">"),
        Hidden(QStringLiteral("to"), c.managerEmail.trimmed()),
        Hidden(QStringLiteral("first_line"), QStringLiteral("You have Submitted The Following Information")),
        Hidden(QStringLiteral("body"), QStringLiteral("Good Luck With The Season")),
        Hidden(QStringLiteral("separator"), QStringLiteral("=")),
        Hidden(QStringLiteral("Poolname"), c.poolName.trimmed()),
        Hidden(QStringLiteral("body_bgcolor"), QStringLiteral("black")),
        Hidden(QStringLiteral("subject"), QStringLiteral("2017 Pool Signup")),
        QStringLiteral("<TABLE BGCOLOR=\"#FFFFFF\" BORDER=2 CELLPADDING=3 ALIGN=\"center\">"),
        QStringLiteral("<TR><TD BGCOLOR=\"#000080\" HEIGHT=31><B>&nbsp; Pool sign up page</B></TD></TR>"),
        QStringLiteral("<TR><TD>"),
        QStringLiteral("<TABLE BORDER=0 ALIGN=\"center\">"),
    };
    out << PersonalRows(c) << QStringLiteral("</TABLE>") << PoolRows(c) << FavouriteTeam() << TotalAndComments(c)
        << QStringLiteral("</TD></TR>") << QStringLiteral("</TABLE>")
        << QStringLiteral("<CENTER><INPUT TYPE=\"reset\" VALUE=\"Clear Fields\"> "
                          "<INPUT TYPE=\"button\" VALUE=\"Submit Signup\" onClick=\"CheckPicksheet(this.form)\">"
                          "</CENTER>")
        << QStringLiteral("</FORM>") << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return out;
}

} // namespace

// No range check: field must be an index below kSignupFieldCount.
const SignupFieldLine& SignupFieldLineOf(int field)
{
    return kFieldLines[field];
}

// No range check: pool must be an index below kSignupPoolCount.
const SignupPoolLine& SignupPoolLineOf(int pool)
{
    return kPoolLines[pool];
}

// Every field and pool starts Left, and every fee starts as "0", which SignupFeeValue parses.
PlayerSignupChoices::PlayerSignupChoices()
{
    fields.fill(SignupChoice::Left);
    pools.fill(SignupChoice::Left);
    fees.fill(QStringLiteral("0"));
}

// An empty host means no posting. A host equal to makerHostName, compared exactly and
// case-sensitively, posts to makerScriptAddress. Any other host is the pool's own and comes with
// no address.
SignupPosting SignupPostingFor(const QString& poolHost, const QString& makerHostName,
                               const QString& makerScriptAddress)
{
    if (poolHost.isEmpty())
        return {SignupHost::None, QString()};
    if (poolHost == makerHostName)
        return {SignupHost::Maker, makerScriptAddress};
    return {SignupHost::Own, QString()};
}

std::optional<double> SignupFeeValue(const QString& fee)
{
    // Accepts an optional sign and plain digits with at most one point, as in 12, 12.50, 5. or .5.
    // Blanks, exponents, commas and dollar signs are rejected, so "1e3" and "$5" give no value.
    static const QRegularExpression kNumber(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString text = fee.trimmed();
    if (!kNumber.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString SignupFeeText(double fee)
{
    // Two decimals of the size, with a leading 0 dropped, so 0.5 shows $.50. The minus sign is
    // kept only when the rounded text is not .00: -3.5 gives -$3.50, but -0.001 gives $.00.
    QString digits = FormatFixed(std::fabs(fee), 2);
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    const bool negative = fee < 0 && digits != QLatin1String(".00");
    return (negative ? QStringLiteral("-$") : QStringLiteral("$")) + digits;
}

// Returns the first problem found, checking the manager address, then the pool name, then each
// included custom pool, then the fees; an empty result means no problem.
SignupRefusal CheckSignupChoices(const PlayerSignupChoices& c)
{
    if (c.managerEmail.isEmpty())
        return {QStringLiteral("You need to put in the email address of the managers confirmations"),
                QStringLiteral("Need Managers Email Address")};
    if (c.poolName.isEmpty())
        return {QStringLiteral("You need to enter the nameof your pool"), QStringLiteral("Need Name Of Pool")};
    for (int k = 0; k < kSignupCustomPools; ++k) {
        if (!Included(c.pools[SignupCustom1 + k]))
            continue;
        if (c.customNames[k].isEmpty())
            return {QStringLiteral("You need to enter the nameof your custom pool"),
                    QStringLiteral("Need Name Of Custom pool")};
        // A custom name holding a comma is refused, with an empty second text.
        if (c.customNames[k].contains(QLatin1Char(',')))
            return {QStringLiteral("Remove comma from Custom Pool name"), QString()};
    }
    // Fees are checked only when the fee box is on, and only for included pools.
    if (FeesShown(c)) {
        for (int p = 0; p < kSignupPoolCount; ++p) {
            if (Included(c.pools[p]) && !SignupFeeValue(c.fees[p]))
                return {QStringLiteral("The fee of the %1 pool is not a number. Enter the fee in dollars, "
                                       "like 10 or 12.50.")
                            .arg(QLatin1String(kPoolLines[p].caption)),
                        QStringLiteral("Need Pool Fee")};
        }
    }
    return {};
}

QStringList PlayerSignupPageLines(const PlayerSignupChoices& c)
{
    // Head opens the HEAD element and Body starts by closing it, so the script lands inside the
    // head.
    return Head() + PageScript(c) + Body(c);
}

// Writes whatever c holds; CheckSignupChoices is not called here.
StoreResult WritePlayerSignupPage(const AppState& s, const PlayerSignupChoices& c)
{
    PageWriter page;
    page.Lines(PlayerSignupPageLines(c));
    // Saved under the web page path for kSignupPageName.
    return page.Save(WebPagePath(s, QString::fromLatin1(kSignupPageName)));
}
