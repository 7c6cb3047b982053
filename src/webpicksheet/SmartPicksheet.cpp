/*
 * Builds the smart pick entry page. Its form holds only a name, an optional password and hidden
 * fields; a server-side script builds the actual pick form from those fields. BuildSmartPicksheet
 * adds, in order, the head, the check and cookie scripts from Scripts, the hidden fields for the
 * week's settings, spreads and cutoff, then the name table. createsmart saves the page under
 * kSmartPageName and records the script address in the state.
 */
#include "webpicksheet/SmartPicksheet.h"

#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "core/TextHelpers.h"
#include "webpicksheet/PickPageScripts.h"

#include <algorithm>

namespace {

QString Hidden(const QString& name, const QString& value)
{
    // Only the value is HTML-escaped; every name passed here is a fixed literal or "spread" plus a
    // number.
    return QStringLiteral("<input type=hidden name=\"") + name + QStringLiteral("\" value=\"") + HtmlEscape(value) +
           QStringLiteral("\">");
}

QString Location(const AppState& s, int team)
{
    // Team 0 (unset) and codes at or above kTeamTextCodes give an empty location.
    return team > 0 && team < kTeamTextCodes ? s.TeamLocations[team] : QString();
}

QString RecordText(const TeamSeasonRecord& r)
{
    return QStringLiteral("(%1-%2-%3)").arg(r.Wins).arg(r.Losses).arg(r.Ties);
}

// "away,line,record,home,line,record" of one game.
QString SpreadValue(const AppState& s, const WebPicksheetState& st, const GameRecord& g)
{
    QString home, away;
    // The larger spread is shown as plus on its own side and minus on the other: HomeSpread 3.5
    // with AwaySpread 0 gives home "+3.5" and away "-3.5", using FormatNumber's text. Equal
    // spreads leave both texts empty.
    if (g.HomeSpread > g.AwaySpread) {
        home = QStringLiteral("+") + FormatNumber(g.HomeSpread);
        away = QStringLiteral("-") + FormatNumber(g.HomeSpread);
    } else if (g.AwaySpread > g.HomeSpread) {
        away = QStringLiteral("+") + FormatNumber(g.AwaySpread);
        home = QStringLiteral("-") + FormatNumber(g.AwaySpread);
    }
    // Six comma-joined fields, away team first. The team records are looked up through
    // TeamTextCode rather than by the raw team number.
    return QStringList{Location(s, g.AwayTeam), away, RecordText(st.TeamRecords[TeamTextCode(g.AwayTeam)]),
                       Location(s, g.HomeTeam), home, RecordText(st.TeamRecords[TeamTextCode(g.HomeTeam)])}
        .join(QLatin1Char(','));
}

QStringList Scripts(const WebPicksheetState& st)
{
    const bool cookie = st.PoolNamesOption == 0;
    QStringList out = {
        QStringLiteral("<SCRIPT LANGUAGE=\"javascript\">"),
        QStringLiteral("<!-- Quillbrook 2017 smart picksheet"),
        QString(),
    };
    // The submit line and closing brace come directly after MyPicksChecks' lines, so they end the
    // function body those lines open.
    out << MyPicksChecks();
    out << QStringList{
        QStringLiteral("    PForm.submit();"),
        QStringLiteral("}"),
    };
    out << CookieHelpers();
    const QString whoops = QStringLiteral("        alert(\"\\nWHOOPS!!\\nThe Quillbrook might need your name!\");");
    // In the cookie variant Name is a text box, so an empty or single-space value is rejected. In
    // the list variant, index 0 is the "SELECT NAME" placeholder option.
    out << QStringLiteral("function ValidTextBoxes(PForm)") << QStringLiteral("{")
        << (cookie ? QStringLiteral("    if (PForm.Name.value == \"\" || PForm.Name.value == \" \") {")
                   : QStringLiteral("    if (PForm.Name.selectedIndex == 0) {"))
        << whoops << QStringLiteral("        return false;") << QStringLiteral("    }");
    if (st.UsePasswords)
        out << QStringLiteral("    if (PForm.Password.value == \"\" || PForm.Password.value == \" \") {")
            << QStringLiteral("        alert(\"\\nPlease supply a Password.\");") << QStringLiteral("        return false;")
            << QStringLiteral("    }");
    // The typed name is stored in the "player" cookie only in the cookie variant. The e-mail
    // cookie is stored in both variants, and only after every check has passed.
    if (cookie)
        out << QStringLiteral("    cookieName = \"player\";") << QStringLiteral("    StoreCookie(PForm.Name.value);");
    out << QStringLiteral("    cookieName = \"my_email\";") << QStringLiteral("    StoreCookie(PForm.from.value);")
        << QStringLiteral("    return true;") << QStringLiteral("}");
    out << QStringLiteral("// --->") << QStringLiteral("</SCRIPT>") << QStringLiteral("</HEAD>");
    return out;
}

} // namespace

QString SmartPicksScript(const QString& iniPath)
{
    return MakerPicksHost(iniPath) + QStringLiteral("/cgi-bin/smartp2017.cgi");
}

PageWriter BuildSmartPicksheet(const AppState& s, const WebPicksheetState& st, const QString& action)
{
    // Clamped so a bad sheet week still reads a schedule column. N is the one-based week shown in
    // the heading and sent in the fields.
    const int week = std::clamp(st.SheetWeekSlot, 0, kWeekSlots - 1);
    const QString N = QString::number(week + 1);
    PageWriter page;
    page.Lines({QStringLiteral("<!DOCTYPE html>"), QStringLiteral("<HTML>"), QStringLiteral("<HEAD>"), PageCharsetLine(),
                QStringLiteral("<meta http-equiv=\"Pragma\" content=\"no-cache\">"),
                QStringLiteral("<meta http-equiv=\"Expires\" content=\"-1\">"),
                QStringLiteral("<meta http-equiv=\"cache-control\" content=\"no-cache\">"),
                QStringLiteral("<TITLE>NFL POOL PICKSHEET</TITLE>"), QString()});
    page.Lines(Scripts(st));
    page.Line(QStringLiteral("<BODY BGCOLOR=\"") + HtmlEscape(st.ColorHtml[PageColor]) + QStringLiteral("\" TEXT=\"") +
              HtmlEscape(st.ColorHtml[PageText]) + QStringLiteral("\"BACKGROUND=\"") + HtmlEscape(st.PageBackgroundFile) +
              QStringLiteral("\" > "));
    page.Line(QStringLiteral("<center>"));
    page.Line(QStringLiteral("<H1>Week ") + N + QStringLiteral(" Pick Entry Form</H1>"));
    page.Line(QStringLiteral("<FORM NAME=\"PickForm\" ACTION=\"") + HtmlEscape(action) +
              QStringLiteral("\" METHOD=\"POST\">"));

    // The hidden fields the smart script builds the pick form from.
    page.Line(Hidden(QStringLiteral("to"), st.Recipient.trimmed()));
    page.Line(Hidden(QStringLiteral("subject"), QStringLiteral("Week ") + N));
    page.Line(QStringLiteral("<input type=hidden name=\"required_fields\" value = \"\">"));
    page.Line(Hidden(QStringLiteral("body_background"), st.SubPageBackground));
    page.Line(Hidden(QStringLiteral("body_bgcolor"), st.ColorHtml[SubBGColor]));
    page.Line(Hidden(QStringLiteral("body_text"), st.ColorHtml[SubTextColor]));
    page.Line(Hidden(QStringLiteral("first_line"), st.OpeningLine.trimmed()));
    page.Line(Hidden(QStringLiteral("body"), st.ClosingLine.trimmed()));
    page.Line(Hidden(QStringLiteral("separator"), QStringLiteral("=")));
    page.Line(Hidden(QStringLiteral("Week"), N));
    const QStringList minGames = MinGamesItems();
    // "notall" is written only for an index inside MinGamesItems other than its last item. The
    // last item, or any out-of-range index, writes nothing.
    if (st.MinGamesIndex >= 0 && st.MinGamesIndex < minGames.size() - 1)
        page.Line(Hidden(QStringLiteral("notall"), minGames[st.MinGamesIndex]));
    if (!s.UsingMondayTiebreaker)
        page.Line(Hidden(QStringLiteral("tiebreaker"), QStringLiteral("n")));
    if (s.UsingConfidencePoints) {
        page.Line(Hidden(QStringLiteral("winpoints"), QStringLiteral("points")));
        // Any scale other than the exact text "GamesPlayed" sends "16".
        page.Line(Hidden(QStringLiteral("pointsdown"), s.ConfidencePointsScale == QLatin1String("GamesPlayed")
                                                           ? QStringLiteral("x")
                                                           : QStringLiteral("16")));
    }
    if (!st.Thursday)
        page.Line(Hidden(QStringLiteral("thursday"), QStringLiteral("n")));
    if (s.SurvivorActive)
        page.Line(Hidden(QStringLiteral("showsurv"), QStringLiteral("y")));
    if (s.Survivor2Active)
        page.Line(Hidden(QStringLiteral("showsurv2"), QStringLiteral("y")));
    if (s.MarginActive)
        page.Line(Hidden(QStringLiteral("showmargin"), QStringLiteral("y")));
    // k counts only games with both teams set, so the fields are numbered without gaps. With games
    // only in slots 0 and 2, slot 2 becomes spread2.
    int k = 0;
    for (int slot = 0; slot < kGameSlots; ++slot) {
        const GameRecord& g = s.Schedule.at(slot, week);
        if (g.HomeTeam != 0 && g.AwayTeam != 0)
            page.Line(Hidden(QStringLiteral("spread") + QString::number(++k), SpreadValue(s, st, g)));
    }
    const CutoffDeadline& d = st.Deadline;
    if (d.CutoffMode == QLatin1String("yes")) {
        // An empty weekday selects the dated form, which sends month, day and year. Otherwise only
        // the weekday is sent in place of the date.
        const bool dated = d.CutoffWeekday.isEmpty();
        if (dated) {
            page.Line(Hidden(QStringLiteral("cutoffmm"), d.CutoffMonth));
            page.Line(Hidden(QStringLiteral("cutoffdd"), d.CutoffDay));
            page.Line(Hidden(QStringLiteral("cutoffyy"), d.CutoffYear));
        } else {
            page.Line(Hidden(QStringLiteral("cutalways"), d.CutoffWeekday));
        }
        page.Line(Hidden(QStringLiteral("cutoffhh"), d.CutoffHour));
        page.Line(Hidden(QStringLiteral("cutoffmin"), d.CutoffMinute));
        page.Line(Hidden(QStringLiteral("cutoffredirect"), d.CutoffRedirect));
        page.Line(Hidden(QStringLiteral("cutoff"), QStringLiteral("yes")));
        if (dated)
            page.Line(Hidden(QStringLiteral("cutoff"), QStringLiteral("yes")));
    }

    // The name table.
    const QString imageCell = QStringLiteral("<TD ROWSPAN=") + (st.UsePasswords ? QStringLiteral("5") : QStringLiteral("4")) +
                              QStringLiteral("><img src=\"");
    page.Line(QStringLiteral("<TABLE BORDER=0 CELLPADDING=3>"));
    page.Line(QStringLiteral("<TR>"));
    page.Line(imageCell + HtmlEscape(st.TitleGraphicLeft) + QStringLiteral("\" ></TD>"));
    page.Line(QStringLiteral("<TD> &nbsp; </TD>"));
    page.Line(QStringLiteral("<TD> &nbsp; </TD>"));
    page.Line(imageCell + HtmlEscape(st.TitleGraphicRight) + QStringLiteral("\" ></TD>"));
    page.Line(QStringLiteral("</TR>"));
    page.Line(QStringLiteral("<TR>"));
    page.Line(QStringLiteral("<TD ALIGN=RIGHT><B>Name:</B></TD>"));
    if (st.PoolNamesOption == 0) {
        page.Line(QStringLiteral("<TD ALIGN=LEFT><SCRIPT>CreateNameTextbox();</SCRIPT></TD>"));
    } else {
        page.Line(QStringLiteral("<TD ALIGN=LEFT><SELECT SIZE=1 name=\"Name\" >"));
        page.Line(QStringLiteral("<OPTION>&lt;------ SELECT NAME --------&gt;</OPTION>"));
        // Lists every entry of s.Players in stored order, after the placeholder option at index 0.
        for (const PlayerRecord& p : s.Players)
            page.Line(QStringLiteral("<OPTION>") + HtmlEscape(p.PlayingName.trimmed()) + QStringLiteral("</OPTION>"));
        page.Line(QStringLiteral("</SELECT></TD>"));
    }
    page.Line(QStringLiteral("</TR>"));
    page.Line(QStringLiteral("<TR>"));
    page.Line(QStringLiteral("<TD ALIGN=RIGHT><B>Password:</B></TD>"));
    page.Line(QStringLiteral("<TD ALIGN=LEFT><INPUT TYPE=\"Password\" NAME=\"Password\" SIZE=\"30\" MAXLENGTH=\"30\" ></TD>"));
    page.Line(QStringLiteral("</TR>"));
    page.Lines({QStringLiteral("<TR><TD> &nbsp;</TD><TD> &nbsp;</TD>"), QStringLiteral("</TR>"), QStringLiteral("</TABLE>"),
                QString()});

    page.Lines({QStringLiteral("<TABLE >"), QStringLiteral("<br><tr>"),
                QStringLiteral("<INPUT TYPE='Button' VALUE='Load My Picksheet' "
                               "OnClick='mypicks(this.form.Name.selectedIndex)'>"),
                QStringLiteral("</td></tr></table>"), QStringLiteral("</FORM><BR></CENTER>")});
    page.Line(QStringLiteral("<STRONG><FONT COLOR=\"") + HtmlEscape(s.PoolPageTitleColor) +
              QStringLiteral("\" ><center>Copyright &#169 2017<BR>"));
    page.Line(HtmlEscape(s.PoolTitle) + QStringLiteral(" </FONT></STRONG></CENTER>"));
    page.Line(QStringLiteral("</BODY>"));
    page.Line(QStringLiteral("</HTML>"));
    return page;
}

StoreResult createsmart(const AppState& s, WebPicksheetState& st)
{
    const QString action = SmartPicksScript(s.IniPath);
    const StoreResult r = BuildSmartPicksheet(s, st, action).Save(WebPagePath(s, kSmartPageName));
    // URLPath is set after Save and does not depend on r, so it records the script address even
    // when the save fails.
    st.URLPath = action;
    return r;
}
