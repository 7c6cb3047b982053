/*
 * Builds two HTML pages in one pass: the pick page and the side-pool-only page, each written line
 * by line into its own PageWriter of a PickPageSet. PickPageWriter gathers the week's game rows
 * once. Build then writes the head scripts (from PickPageScripts and PickPageValidation), the form
 * top, one table row per game, and the bottom. Lines both pages share go through both(); the rest
 * go to out.pick or out.side alone. The client-side checks find controls by position, so each
 * row's cell order (first team, second team, points list, None button) must stay as written.
 * WritePickPages saves the two pages and stops at the first failed save.
 */
#include "webpicksheet/PickPages.h"

#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "webpicksheet/PickPageScripts.h"
#include "webpicksheet/PickPageValidation.h"
#include "webpicksheet/SidePages.h"

#include <QDate>
#include <QLocale>

#include <algorithm>

namespace {

QString Num(int v)
{
    return QString::number(v);
}

QString TwoDigits(int v)
{
    // Zero-padded to two places, so game number 7 gives "07" and the control names become Game07
    // and CPts07. Numbers of 100 and up keep all their digits.
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

QString Hidden(const QString& name, const QString& value)
{
    // Only the value is escaped. Every name passed to Hidden in this file is a literal.
    return QStringLiteral("<INPUT TYPE=\"hidden\" NAME=\"") + name + QStringLiteral("\" VALUE=\"") + HtmlEscape(value) +
           QStringLiteral("\">");
}

bool WithLines(const AppState& s)
{
    // True when either the show-spreads setting is nonzero or spreads are in use, whatever the
    // page variant. It drives the Favorite/Underdog quick-pick labels and the bold-home note.
    return s.PicksheetShowSpreads != 0 || s.SpreadsInUse == QLatin1String("Yes");
}

bool IsConfidence(PickVariant v)
{
    return v == PickVariant::CPts || v == PickVariant::CPtsLines;
}

bool IsLines(PickVariant v)
{
    return v == PickVariant::CPtsLines || v == PickVariant::StraightLines;
}

QString Label(const AppState& s, int team)
{
    return s.TeamLocations[TeamTextCode(team)];
}

// The spread texts of a game: " -" or " +" and the larger spread, empty for
// equal spreads; and whether the home team comes first.
struct Spreads {
    // home and away are the signed spread suffixes appended to each team's label and radio value.
    // middle is the unsigned spread shown in the centre cell.
    QString home, away, middle;
    bool homeFirst = true;
};

// The team with the larger spread value gets " +" and the other " -". Example: HomeSpread 3 and
// AwaySpread -3 give middle as FormatNumber(3), home " +" followed by middle, away " -" followed
// by middle, and homeFirst false, so on lines pages the away team is listed first. Equal spreads
// leave home and away empty and keep homeFirst true.
Spreads SpreadTexts(const GameRecord& g)
{
    Spreads sp;
    if (g.HomeSpread > g.AwaySpread) {
        sp.middle = FormatNumber(g.HomeSpread);
        sp.home = QStringLiteral(" +") + sp.middle;
        sp.away = QStringLiteral(" -") + sp.middle;
        sp.homeFirst = false;
    } else if (g.HomeSpread < g.AwaySpread) {
        sp.middle = FormatNumber(g.AwaySpread);
        sp.home = QStringLiteral(" -") + sp.middle;
        sp.away = QStringLiteral(" +") + sp.middle;
    } else {
        sp.middle = FormatNumber(g.AwaySpread);
    }
    return sp;
}

bool IsWeekday(const QString& text)
{
    static const QStringList days = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};
    // Trimmed, case-insensitive match on full English day names only, so an abbreviation like
    // "Mon" does not match.
    return days.contains(text.trimmed().toUpper());
}

QString MonthText(const QString& month)
{
    static const QStringList names = {"Jan", "Feb", "Mar", "Apr", "May", "June", "July", "Aug", "Sept", "Oct", "Nov", "Dec"};
    bool ok = false;
    const int m = month.trimmed().toInt(&ok);
    // Returns an empty text for input that is not a number or is outside 1 to 12, instead of
    // failing. Example: "9" gives "Sept".
    return ok && m >= 1 && m <= 12 ? names[m - 1] : QString();
}

QDate SheetDate(const QString& text)
{
    const QString t = text.trimmed();
    // Formats are tried in order with the C locale, so only English month and day names parse. The
    // first format that gives a valid date wins; if none does, the result is an invalid QDate.
    for (const char* format : {"M/d/yyyy", "M/d/yy", "yyyy-MM-dd", "d MMMM yyyy", "MMMM d, yyyy", "dddd, MMMM d, yyyy"}) {
        const QDate d = QLocale::c().toDate(t, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    return {};
}

} // namespace

// Skips slots where either team is 0 and numbers the remaining games one after another, starting
// at first+1. Example: with first 0 and games only in slots 0, 1 and 3, the rows get numbers 1, 2
// and 3 and keep slots 0, 1 and 3. The slot is used for schedule lookups and stat buttons; the
// number is used for control names.
QVector<PickRow> PickRows(const SeasonSchedule& schedule, const WebPicksheetState& st)
{
    QVector<PickRow> rows;
    // A week slot outside the range is clamped to the nearest valid one instead of being rejected.
    const int week = std::clamp(st.SheetWeekSlot, 0, kWeekSlots - 1);
    const int first = FirstGameSlot(st);
    int number = first;
    for (int slot = first; slot < kGameSlots; ++slot) {
        const GameRecord& g = schedule.at(slot, week);
        if (g.HomeTeam != 0 && g.AwayTeam != 0)
            rows.append({slot, ++number});
    }
    return rows;
}

// The count is taken from PickRows, so it matches the rows the page writes. That way every row can
// get its own value when duplicates are not allowed.
PointOptions BuildPointOptions(const AppState& s, const WebPicksheetState& st)
{
    PointOptions p;
    // One value per row the page writes, so that every row can be given a
    // value when duplicate points are not allowed.
    p.WeekGameCount = int(PickRows(s.Schedule, st).size());
    const int g = p.WeekGameCount;
    // A set number of games always uses 1 to g, whatever the scale setting. The MaxGames scale
    // counts down from 16: with 14 games the list runs from 3 to 16.
    if (st.MinGamesMode == 2) {
        p.PointsLow = 1;
        p.PointsHigh = g;
    } else if (s.ConfidencePointsScale == QLatin1String("MaxGames")) {
        p.PointsLow = 17 - g;
        p.PointsHigh = 16;
    } else {
        p.PointsLow = 1;
        p.PointsHigh = g;
    }
    // The empty first option sits at index 0. NullPtsFound treats a list left there as missing
    // points.
    p.PointOptionsText = QStringLiteral("<OPTION> ");
    for (int v = p.PointsLow; v <= p.PointsHigh; ++v)
        p.PointOptionsText += QStringLiteral("<OPTION value=") + Num(v) + QStringLiteral(" >") + Num(v);
    return p;
}

// Chooses the day text shown after "Picks Submit Deadline - ". CutoffDateText is returned
// unchanged when CutoffWeekday holds a weekday name or when the date text is itself one. A date
// text that parses becomes the three-letter day name, the month name and the day, for example
// month 9, day 14 gives "Sept 14" after the day name. Otherwise the raw date text, the month name
// from CutoffMonth and CutoffDay are joined with spaces.
QString DeadlineDayText(const CutoffDeadline& d)
{
    if (IsWeekday(d.CutoffWeekday))
        return d.CutoffDateText;
    if (IsWeekday(d.CutoffDateText))
        return d.CutoffDateText;
    const QDate date = SheetDate(d.CutoffDateText);
    if (date.isValid())
        return QLocale::c().toString(date, QStringLiteral("ddd")) + QLatin1Char(' ') + MonthText(Num(date.month())) +
               QLatin1Char(' ') + Num(date.day());
    return d.CutoffDateText + QLatin1Char(' ') + MonthText(d.CutoffMonth) + QLatin1Char(' ') + d.CutoffDay;
}

namespace {

// Holds the settings and the two PageWriters while a page set is built. Build only appends to out,
// so each writer object produces one page set.
class PickPageWriter {
public:
    // rows is computed once here. It serves both the game rows and the game count handed to the
    // checks.
    PickPageWriter(AppState& s, const WebPicksheetState& st, PickVariant v)
        : s(s), st(st), v(v), conf(IsConfidence(v)), lines(IsLines(v)),
          week(std::clamp(st.SheetWeekSlot, 0, kWeekSlots - 1)), rows(PickRows(s.Schedule, st))
    {
    }

    PickPageSet Build(const QStringList& pickScripts)
    {
        // Must run before WriteGameRows, because each CPts list copies points.PointOptionsText.
        // The count is also stored back into AppState, the only change this writer makes to s.
        if (conf) {
            points = BuildPointOptions(s, st);
            s.WeekGameCount = points.WeekGameCount;
        }
        OpenPickPages();
        const PickPageScripts scripts = WritePickPageScripts(s, st);
        // Head order on the pick page: the opening script from PickPageScripts, the checks, then
        // the caller's extra scripts. The side page gets its own scripts and a CheckPicksheet that
        // only checks the text boxes and submits.
        out.pick.Lines(scripts.pick);
        out.pick.Lines(WritePickPageChecks(PickCheckOptionsOf(s, st, conf, int(rows.size()))));
        out.side.Lines(scripts.side);
        out.pick.Lines(pickScripts);
        out.side.Line(QStringLiteral("function CheckPicksheet(PickForm)"));
        out.side.Line(QStringLiteral("{"));
        out.side.Line(QStringLiteral("    if (ValidTextBoxes(PickForm)) PickForm.submit();"));
        out.side.Line(QStringLiteral("}"));
        // Closes the script comment, the script element and the head on both pages, once each page
        // has all its functions.
        both(QStringLiteral("// --->"));
        both(QStringLiteral("</SCRIPT>"));
        both(QStringLiteral("</HEAD>"));
        WritePickFormTop();
        WriteGameRows();
        WritePickPageBottom();
        return out;
    }

private:
    void both(const QString& line)
    {
        out.pick.Line(line);
        out.side.Line(line);
    }
    QString color(int which) const { return st.ColorHtml[which]; }
    QString font(int which) const { return QStringLiteral("<FONT COLOR=\"") + color(which) + QStringLiteral("\">"); }
    const GameRecord& game(int slot) const { return s.Schedule.at(slot, week); }
    // The one-based week number shown to members. It is taken from the raw SheetWeekSlot, not the
    // clamped week.
    int N() const { return st.SheetWeekSlot + 1; }

    void OpenPickPages()
    {
        both(QStringLiteral("<!DOCTYPE html>"));
        for (PageWriter* p : {&out.pick, &out.side}) {
            p->Line(QStringLiteral("<HTML>"));
            p->Line(QStringLiteral("<HEAD>"));
            p->Line(PageCharsetLine());
            p->Line(QStringLiteral("<META HTTP-EQUIV=\"Pragma\" CONTENT=\"no-cache\">"));
            p->Line(QStringLiteral("<META HTTP-EQUIV=\"Expires\" CONTENT=\"-1\">"));
            p->Line(QStringLiteral("<META HTTP-EQUIV=\"cache-control\" CONTENT=\"no-cache\">"));
            p->Line();
            // 1 gives a blend transition, 2 to 25 map to reveal transitions 0 to 23, and any other
            // value writes none.
            const int t = s.PicksheetTransition;
            if (t == 1)
                p->Line(QStringLiteral("<META HTTP-EQUIV=\"Page-Enter\" CONTENT=\"BlendTrans(Duration = 4)\">"));
            else if (t >= 2 && t <= 25)
                p->Line(QStringLiteral("<META HTTP-EQUIV=\"Page-Enter\" CONTENT=\"RevealTrans(Duration=4,Transition=") +
                        Num(t - 2) + QStringLiteral(")\">"));
            p->Line(QStringLiteral("<TITLE>NFL POOL PICKSHEET</TITLE>"));
            p->Line();
        }
    }

    void WritePickFormTop()
    {
        // Body
        for (PageWriter* p : {&out.pick, &out.side}) {
            p->Line(QStringLiteral("<BODY BGCOLOR=\"") + color(PageColor) + QStringLiteral("\" TEXT=\"") + color(PageText) +
                    QStringLiteral("\" BACKGROUND=\"") + HtmlEscape(st.PageBackgroundFile) + QStringLiteral("\">"));
            WriteTopMenuScripts(*p, s);
            if (st.PickPageScroll == 1)
                WriteScrollingBackgroundScript(*p, s);
        }
        WritePickFormHeader();
        WriteEntrantTable();
        // Mode 1 ("Any #") gets no quick-pick buttons.
        if (st.MinGamesMode != 1)
            WriteQuickPicksButtons();
        WriteScheduleButtons();
        WritePickTableTag();
    }

    void WritePickFormHeader()
    {
        both(QStringLiteral("<CENTER>"));
        if (s.TopMenuOnAllPages) {
            both(QStringLiteral("<!--- Following Line Needed to bring page below menu -->"));
            both(QStringLiteral("<P>&nbsp;</P>"));
        }
        const QString heading = QStringLiteral("Week ") + Num(N()) + QStringLiteral(" Pick Entry Form");
        out.pick.Line(QStringLiteral("<H1>") + heading + QStringLiteral("</H1>"));
        // The side page's heading names the open side pools. With none active, who stays empty and
        // the heading ends in <BR>.
        const bool survivor = s.SurvivorActive || s.Survivor2Active;
        QString who;
        if (survivor && s.MarginActive)
            who = QStringLiteral("Survivor Only or Margin Only Players");
        else if (survivor)
            who = QStringLiteral("Survivor Only Players");
        else if (s.MarginActive)
            who = QStringLiteral("Margin Only Players");
        out.side.Line(QStringLiteral("<H1>") + heading + QStringLiteral("<BR>") + who + QStringLiteral("</H1>"));
        if (st.MinGamesMode == 2)
            out.pick.Line(QStringLiteral("<H3>( ") + Num(st.GamesRequired) + QStringLiteral(" Games Must Be Selected )</H3>"));
        both(QStringLiteral("<FORM NAME=\"PickForm\" ACTION=\"") + HtmlEscape(st.URLPath.trimmed()) +
             QStringLiteral("\" METHOD=\"POST\">"));
        // Both pages post to the same address with the same hidden fields. Only "sheet" differs:
        // "r" on the pick page and "sm" on the side page.
        for (const bool pick : {true, false}) {
            PageWriter& p = pick ? out.pick : out.side;
            p.Line(Hidden("to", st.Recipient.trimmed()));
            p.Line(Hidden("subject", QStringLiteral("Week ") + Num(N())));
            p.Line(Hidden("required_fields", QString()));
            p.Line(Hidden("body_background", st.SubPageBackground));
            p.Line(Hidden("body_bgcolor", color(SubBGColor)));
            p.Line(Hidden("body_text", color(SubTextColor)));
            p.Line(Hidden("first_line", st.OpeningLine.trimmed()));
            p.Line(Hidden("body", st.ClosingLine.trimmed()));
            p.Line(Hidden("separator", QStringLiteral("=")));
            p.Line(Hidden("Week", Num(N())));
            p.Line(Hidden("tgraphic", st.WeeklyGraphicOn));
            p.Line(Hidden("scroll", st.SubPageScroll));
            p.Line(Hidden("sheet", pick ? QStringLiteral("r") : QStringLiteral("sm")));
            const CutoffDeadline& d = st.Deadline;
            // The cutoff fields are written only when CutoffMode is exactly "yes". A fixed weekday
            // writes cutalways in place of the month, day and year fields.
            if (d.CutoffMode == QLatin1String("yes")) {
                if (d.CutoffWeekday.isEmpty()) {
                    p.Line(Hidden("cutoffmm", d.CutoffMonth));
                    p.Line(Hidden("cutoffdd", d.CutoffDay));
                    p.Line(Hidden("cutoffyy", d.CutoffYear));
                } else {
                    p.Line(Hidden("cutalways", d.CutoffWeekday));
                }
                p.Line(Hidden("cutoffhh", d.CutoffHour));
                p.Line(Hidden("cutoffmin", d.CutoffMinute));
                p.Line(Hidden("cutoffredirect", d.CutoffRedirect));
                p.Line(Hidden("cutoff", QStringLiteral("yes")));
            }
        }
    }

    void WriteEntrantTable()
    {
        // With passwords there is one more row, so the two title graphics span the spacer row,
        // name, password, e-mail and bottom spacer: 5 rows, or 4 without a password.
        const QString span = Num(st.UsePasswords ? 5 : 4);
        both(QStringLiteral("<TABLE BORDER=0 CELLPADDING=3>"));
        both(QStringLiteral("<TR><TD ROWSPAN=") + span + QStringLiteral("><IMG SRC=\"") + HtmlEscape(st.TitleGraphicLeft) +
             QStringLiteral("\"></TD><TD>&nbsp;</TD><TD>&nbsp;</TD><TD ROWSPAN=") + span + QStringLiteral("><IMG SRC=\"") +
             HtmlEscape(st.TitleGraphicRight) + QStringLiteral("\"></TD></TR>"));
        // Option 0 gives a free-text name box built by the cookie helpers. Any other option gives
        // a list of the roster, with the placeholder at index 0.
        if (st.PoolNamesOption == 0) {
            both(QStringLiteral("<TR><TD ALIGN=RIGHT><B>Name:</B></TD><TD><SCRIPT>CreateNameTextbox();</SCRIPT></TD></TR>"));
        } else {
            both(QStringLiteral("<TR><TD ALIGN=RIGHT><B>Name:</B></TD><TD><SELECT NAME=\"Name\" SIZE=1>"));
            both(QStringLiteral("<OPTION>&lt;------ SELECT NAME --------&gt;"));
            // Bounded by both PlayerCount and the size of Players, so a count larger than the list
            // never indexes past its end.
            const int roster = std::min<int>(s.PlayerCount, s.Players.size());
            for (int i = 0; i < roster; ++i) {
                const QString name = HtmlEscape(s.Players[i].PlayingName.trimmed());
                both(QStringLiteral("<OPTION VALUE=\"") + name + QStringLiteral("\">") + name);
            }
            both(QStringLiteral("</SELECT></TD></TR>"));
        }
        if (st.UsePasswords)
            both(QStringLiteral("<TR><TD ALIGN=RIGHT><B>Password:</B></TD><TD><INPUT TYPE=\"password\" NAME=\"Password\" "
                                "SIZE=\"30\" MAXLENGTH=\"30\"></TD></TR>"));
        both(QStringLiteral("<TR><TD ALIGN=RIGHT><B>Your E-Mail:</B></TD><TD><SCRIPT>CreateEmailTextbox();</SCRIPT></TD></TR>"));
        both(QStringLiteral("<TR><TD>&nbsp;</TD><TD>&nbsp;</TD></TR></TABLE>"));
        both(QString());
        const CutoffDeadline& d = st.Deadline;
        if (d.CutoffMode == QLatin1String("yes"))
            both(QStringLiteral("<TABLE><TR><TD><B>Picks Submit Deadline - ") + HtmlEscape(DeadlineDayText(d)) +
                 QStringLiteral(" at ") + HtmlEscape(d.CutoffTimeText) + QLatin1Char(' ') + HtmlEscape(d.CutoffZone) +
                 QStringLiteral("</B></TD></TR></TABLE><BR>"));
    }

    void WriteQuickPicksButtons()
    {
        out.pick.Line(QStringLiteral("  <b>Quick Picks</b></TD>"));
        // The labels follow WithLines, not the page variant.
        const QString away = WithLines(s) ? QStringLiteral("All Favorites") : QStringLiteral("All Away Picks");
        const QString home = WithLines(s) ? QStringLiteral("All Underdogs") : QStringLiteral("All Home Picks");
        out.pick.Line(QStringLiteral("<TABLE><TR><TD><INPUT TYPE=\"button\" VALUE=\"") + away +
                      QStringLiteral("\" OnClick=\"AwayPicks(this.form)\"></TD><TD><INPUT TYPE=\"button\" VALUE=\"") + home +
                      QStringLiteral("\" OnClick=\"HomePicks(this.form)\"></TD><TD><INPUT TYPE=\"button\" "
                                     "VALUE=\"Random Picks\" OnClick=\"RandomPicks(this.form)\"></TD></TR></TABLE>"));
    }

    void WriteScheduleButtons()
    {
        QString line = QStringLiteral("<TABLE><TR><TD><INPUT TYPE=\"button\" VALUE=\"NFL Popup Schedule\" "
                                      "OnClick=\"nflwindow('g0')\">");
        const QString host = MakerPicksHost(s.IniPath);
        // The My Picks button is added only when passwords are on and the first 16 characters of
        // the post address equal those of MakerPicksHost.
        if (st.URLPath.trimmed().left(16) == host.left(16) && st.UsePasswords)
            line += QStringLiteral("<INPUT TYPE=\"button\" VALUE=\"What Are My Current Picks On File\" "
                                   "OnClick=\"mypicks(this.form.Name.selectedIndex)\">");
        out.pick.Line(line + QStringLiteral("</TD></TR></TABLE>"));
    }

    void WritePickTableTag()
    {
        const QString border = QStringLiteral("BORDER=") + Num(st.TableBorderSize);
        const QString rest = QStringLiteral(" CELLPADDING=4 CELLSPACING=1 BORDERCOLOR=\"") + color(BorderColor) +
                             QStringLiteral("\">");
        QString tag;
        // Option 1 gives a background colour, option 2 a background image over white, and any
        // other option no background.
        if (st.TableBackgroundOption == 1)
            tag = QStringLiteral("<TABLE ") + border + QStringLiteral(" BGCOLOR=\"") + color(TableBGColor) +
                  QStringLiteral("\"") + rest;
        else if (st.TableBackgroundOption == 2)
            tag = QStringLiteral("<TABLE BACKGROUND=\"") + HtmlEscape(st.TableBackgroundFile) +
                  QStringLiteral("\" BGCOLOR=\"#FFFFFF\" ") + border + rest;
        else
            tag = QStringLiteral("<TABLE ") + border + rest;
        both(tag);
        // Placement 0 puts the instructions in the pick table's caption. Placement 1 puts them
        // after the comments box in WritePickPageBottom.
        if (st.InstructionsPlacement == 0)
            out.pick.Line(QStringLiteral("<CAPTION ALIGN=TOP><B>") + HtmlEscape(st.Comments.trimmed()) +
                          QStringLiteral("</B></CAPTION>"));
    }

    // ---- Game rows

    QString head(const QString& text) const
    {
        return QStringLiteral("<TH>") + font(HeaderFont) + text + QStringLiteral("</FONT></TH>");
    }

    // The pick page header must give the game rows the same columns: the two teams, the middle,
    // Pts on confidence pages, the None column, and Stats when stat buttons are on.
    void WriteHeaderRows()
    {
        const bool stats = st.ShowNFLStatButtons;
        const QString first = lines ? QStringLiteral("Favorite") : QStringLiteral("Away Team");
        const QString middle = lines ? head(QStringLiteral("&nbsp;Line&nbsp;")) : QStringLiteral("<TH>&nbsp;&nbsp;</TH>");
        const QString second = lines ? QStringLiteral("Underdog") : QStringLiteral("Home Team");
        QString na = QStringLiteral("&nbsp;N/A&nbsp;");
        // Only these three variant and header combinations change the None heading. For example,
        // StraightLines with a coloured header and stat buttons leaves it empty, matching the
        // unlabelled None buttons of that variant.
        if (v == PickVariant::CPtsLines && st.TransparentHeader && !stats)
            na = QStringLiteral("&nbsp;n/A&nbsp;");
        else if (v == PickVariant::Straight && !st.TransparentHeader && stats)
            na = QStringLiteral("&nbsp;Not Used&nbsp;");
        else if (v == PickVariant::StraightLines && !st.TransparentHeader && stats)
            na.clear();
        QString pick = QStringLiteral("<TR VALIGN=MIDDLE") +
                       (st.TransparentHeader ? QString() : QStringLiteral(" BGCOLOR=\"") + color(HeaderColor) + "\"") +
                       QStringLiteral(">") + head(first) + middle + head(second);
        if (conf)
            pick += head(QStringLiteral("Pts"));
        pick += head(na);
        if (stats)
            pick += head(QStringLiteral("Stats"));
        out.pick.Line(pick + QStringLiteral("</TR>"));

        QString side = QStringLiteral("<TR VALIGN=MIDDLE BGCOLOR=\"") + color(HeaderColor) + QStringLiteral("\">") +
                       head(first) + middle + head(second);
        // The side page has no points or None buttons, so each variant adds only the heading cells
        // its side rows fill.
        switch (v) {
        case PickVariant::CPts:
            if (stats)
                side += head(QStringLiteral("&nbsp;N/A&nbsp;")) + head(QStringLiteral("Stats"));
            break;
        case PickVariant::CPtsLines:
            if (stats)
                side += head(QStringLiteral("Stats"));
            break;
        case PickVariant::Straight:
            side += head(QStringLiteral("&nbsp;N/A&nbsp;")) + head(QStringLiteral("Stats"));
            break;
        case PickVariant::StraightLines:
            side += head(QStringLiteral("Stats"));
            break;
        }
        out.side.Line(side + QStringLiteral("</TR>"));

        // HTML comment markers placed before the first game row. WritePickPageBottom always writes
        // the END OF SPREAD LIST marker on both pages.
        const QString sortBy = QStringLiteral("<!-- SORT BY HOME/AWAY    -->");
        const QString spreadList = QStringLiteral("<!-- START OF SPREAD LIST    -->");
        switch (v) {
        case PickVariant::CPts: both(sortBy); break;
        case PickVariant::CPtsLines:
            out.pick.Line(sortBy);
            out.pick.Line(spreadList);
            break;
        case PickVariant::Straight: out.pick.Line(sortBy); break;
        case PickVariant::StraightLines: both(spreadList); break;
        }
    }

    QString image(int team) const
    {
        // Mode 0 uses the team number plus "h.gif" and mode 1 the team number plus "l.gif", so
        // team 12 in mode 1 gives 12l.gif. Any other mode shows no image.
        if (st.TableGraphicMode == 0)
            return QStringLiteral("<IMG SRC=\"") + Num(team) + QStringLiteral("h.gif\">");
        if (st.TableGraphicMode == 1)
            return QStringLiteral("<IMG SRC=\"") + Num(team) + QStringLiteral("l.gif\">");
        return {};
    }

    // Records show on the pick page unless the variant is Straight with graphic mode 2. On the
    // side page they show on lines pages, or in any mode other than 2.
    bool recordOnPick() const { return v != PickVariant::Straight || st.TableGraphicMode != 2; }
    bool recordOnSide() const { return lines || st.TableGraphicMode != 2; }

    // One team's cell; button empty on the side page.
    QString teamCell(int team, bool home, const QString& spread, const QString& number, bool pick) const
    {
        const QString label = HtmlEscape(Label(s, team));
        QString cell = QStringLiteral("<TD>") + font(TableFont) + image(team);
        if (pick)
            cell += QStringLiteral("<INPUT TYPE=\"radio\" NAME=\"Game") + number + QStringLiteral("\" VALUE=\"") + label +
                    (lines ? spread : QString()) + QStringLiteral("\">");
        // On lines pages the home team's label is bold, matching the "Home teams are in BOLD" note
        // at the bottom.
        cell += (lines && home) ? QStringLiteral("<B>") + label + QStringLiteral("</B>") : label;
        if (pick ? recordOnPick() : recordOnSide())
            cell += TeamRecordText(st.TeamRecords[TeamTextCode(team)]);
        return cell + QStringLiteral("</FONT></TD>");
    }

    QString statsCell(int slot) const
    {
        return QStringLiteral("<TD><INPUT TYPE=\"button\" VALUE=\"Stats\" OnClick=\"StatWindow('g") + Num(slot) +
               QStringLiteral("')\"></TD>");
    }

    void WriteGameRows()
    {
        WriteHeaderRows();
        for (const PickRow& r : rows) {
            const GameRecord& g = game(r.slot);
            const Spreads sp = SpreadTexts(g);
            // Straight pages always list the away team first. Lines pages list first whichever
            // team SpreadTexts places first.
            const bool homeFirst = lines ? sp.homeFirst : false;
            const int firstTeam = homeFirst ? g.HomeTeam : g.AwayTeam;
            const int secondTeam = homeFirst ? g.AwayTeam : g.HomeTeam;
            const QString firstSpread = homeFirst ? sp.home : sp.away;
            const QString secondSpread = homeFirst ? sp.away : sp.home;
            const QString nn = TwoDigits(r.number);
            const QString middle = lines ? QStringLiteral("<TD ALIGN=CENTER>") + font(TableFont) + sp.middle +
                                               QStringLiteral("</FONT></TD>")
                                         : QStringLiteral("<TD ALIGN=CENTER>&nbsp;</TD>");
            for (const bool pick : {true, false}) {
                PageWriter& p = pick ? out.pick : out.side;
                p.Line(QStringLiteral("<TR>"));
                // These positions are what AllGamesSelected and NullPtsFound count back from, so
                // cells must not be added before the None button.
                p.Line(teamCell(firstTeam, firstTeam == g.HomeTeam, firstSpread, nn, pick));
                p.Line(middle);
                p.Line(teamCell(secondTeam, secondTeam == g.HomeTeam, secondSpread, nn, pick));
                if (pick) {
                    // The list's name uses the padded number, like the Game radios. CheckSelected
                    // receives the unpadded row number.
                    if (conf)
                        p.Line(QStringLiteral("<TD><SELECT NAME=\"CPts") + nn +
                               QStringLiteral("\" SIZE=1 VALUE=\"\" OnChange=\"CheckSelected(this.form,") + Num(r.number) +
                               QStringLiteral(")\">") + points.PointOptionsText + QStringLiteral("</SELECT></TD>"));
                    // Checked by default with the value " ". The checks read that value as an
                    // unpicked game.
                    QString none = QStringLiteral("<TD VALIGN=BOTTOM>") + font(TableFont) +
                                   QStringLiteral("<INPUT TYPE=\"radio\" NAME=\"Game") + nn +
                                   QStringLiteral("\" VALUE=\" \" CHECKED");
                    if (conf)
                        none += QStringLiteral(" OnClick=\"NoneOption(this.form,") + Num(r.number) + QStringLiteral(")\"");
                    none += QStringLiteral(">");
                    // On StraightLines pages the None button has no label.
                    if (v != PickVariant::StraightLines)
                        none += QStringLiteral("None");
                    p.Line(none + QStringLiteral("</FONT></TD>"));
                    if (st.ShowNFLStatButtons)
                        p.Line(statsCell(r.slot));
                    // Over/under rows are written only on non-confidence pages with ShowOU on.
                    // Their names start with OUGame, so ValidPlays does not count them.
                    if (!conf && st.ShowOU)
                        WriteOverUnderRow(p, g, nn);
                } else {
                    if (v != PickVariant::StraightLines)
                        p.Line(QStringLiteral("<TD VALIGN=BOTTOM></TD>"));
                    if (st.ShowNFLStatButtons)
                        p.Line(statsCell(r.slot));
                }
                p.Line(QStringLiteral("</TR>"));
            }
        }
    }

    // The three radios share the name OUGame plus the number, so Over, Under and the checked blank
    // form one group.
    void WriteOverUnderRow(PageWriter& p, const GameRecord& g, const QString& nn)
    {
        const QString name = QStringLiteral("OUGame") + nn;
        p.Line(QStringLiteral("<TR><TD>") + font(TableFont) + QStringLiteral("<IMG SRC=\"33l.gif\"><INPUT TYPE=\"radio\" NAME=\"") +
               name + QStringLiteral("\" VALUE=\"Over\">Over</FONT></TD>"));
        p.Line(QStringLiteral("<TD ALIGN=CENTER>") + font(TableFont) + QLatin1Char(' ') + FormatNumber(g.OverUnderLine) +
               QStringLiteral("</FONT></TD>"));
        p.Line(QStringLiteral("<TD>") + font(TableFont) + QStringLiteral("<IMG SRC=\"34l.gif\"><INPUT TYPE=\"radio\" NAME=\"") +
               name + QStringLiteral("\" VALUE=\"Under\">Under</FONT></TD>"));
        p.Line(QStringLiteral("<TD VALIGN=BOTTOM><INPUT TYPE=\"radio\" NAME=\"") + name +
               QStringLiteral("\" VALUE=\" \" CHECKED></TD>"));
        // Closes the row and opens a spacer row. With stat buttons an empty cell comes first and
        // the spacer spans 5 columns; without them it spans 4.
        if (st.ShowNFLStatButtons)
            p.Line(QStringLiteral("<TD></TD></TR><TR><TD COLSPAN=5></TD>"));
        else
            p.Line(QStringLiteral("</TR><TR><TD COLSPAN=4></TD>"));
    }

    // ---- Bottom

    QString sidePoolTables() const
    {
        // Returns the side-pool pick tables joined with CRLF. When no survivor or margin pool is
        // active the text is empty, and WritePickPageBottom then writes nothing on either page.
        QStringList t;
        const QString open = QStringLiteral("<TABLE BGCOLOR='#ECECEC' BORDER=0 cellpadding=4 BORDERCOLOR='#0000FF'>");
        const auto headCell = [](const QString& text) {
            return QStringLiteral("<TH bgcolor='#000000' bordercolor='#C0C0C0'><FONT COLOR='#FF0000'>") + text +
                   QStringLiteral("</FONT></TH>");
        };
        const auto list = [&](const QString& name, const QString& pool, const QString& button, const QString& opener,
                              bool popup) {
            QString cell = QStringLiteral("<SELECT NAME=\"") + name + QStringLiteral("\" SIZE=1>");
            // "None" is the default selection and is the value posted by a member not in that
            // pool.
            cell += QStringLiteral("<OPTION SELECTED VALUE=\"None\">I am not in the ") + pool + QStringLiteral(" Pool");
            cell += QStringLiteral("<OPTION>");
            for (const QString& team : st.WeekTeamList) {
                // Over and Under entries of WeekTeamList are left out of the team choices.
                if (team == QLatin1String("Over") || team == QLatin1String("Under"))
                    continue;
                const QString e = HtmlEscape(team);
                cell += QStringLiteral("<OPTION VALUE=\"") + e + QStringLiteral("\">") + e;
            }
            // The button is on the page even when the pool's pop-up is
            // switched off; its script is not written then, so the click
            // must not call a function the page lacks.
            const QString call = opener + QStringLiteral("(this.form.Name.selectedIndex)");
            const QString click =
                popup ? call : QStringLiteral("if (typeof ") + opener + QStringLiteral(" == 'function') ") + call;
            return cell + QStringLiteral("</SELECT><BR><INPUT TYPE=\"button\" VALUE=\"") + button +
                   QStringLiteral("\" OnClick=\"") + click + QStringLiteral("\">");
        };
        if (s.SurvivorActive || s.Survivor2Active) {
            t << open;
            QString heads = QStringLiteral("<TR bgcolor=#cfcfcf>");
            QString cells = QStringLiteral("<TR>");
            if (s.SurvivorActive) {
                heads += headCell(QStringLiteral("SURVIVOR PICK"));
                cells += QStringLiteral("<TD ALIGN=CENTER>") +
                         list("Survivor", "Survivor", "Show Survivor Picks Available", "SurvivorWindow", s.SurvivorUsePopup) +
                         QStringLiteral("</TD>");
            }
            if (s.Survivor2Active) {
                heads += headCell(QStringLiteral("SURVIVOR II PICK"));
                cells += QStringLiteral("<TD ALIGN=CENTER>") +
                         list("SurvivorII", "Survivor II", "Show Survivor II Picks Available", "SurvivorWindow2",
                              s.Survivor2UsePopup) +
                         QStringLiteral("</TD>");
            }
            t << heads + QStringLiteral("</TR>") << cells + QStringLiteral("</TR>") << QStringLiteral("</TABLE>");
        }
        if (s.MarginActive) {
            t << open << QStringLiteral("<TR bgcolor=#cfcfcf>") + headCell(QStringLiteral("Margin Pick")) + QStringLiteral("</TR>");
            t << QStringLiteral("<TR><TD ALIGN=CENTER><FONT COLOR='#000000'>") +
                     list("Margin", "Margin", "Show Margin Picks Available", "MarginWindow", s.MarginUsePopup) +
                     QStringLiteral("</FONT></TD></TR>")
              << QStringLiteral("</TABLE>");
        }
        return t.join(QStringLiteral("\r\n"));
    }

    // Walks the week's schedule slots directly instead of rows. Radio names use slot+1, so slot 4
    // gives Pick5. Each game gets three radios: away with spread, home with spread in bold, and a
    // checked "clear", all calling tally().
    void WriteHigh5()
    {
        const QString title = HtmlEscape(s.PoolPageTitleColor);
        out.pick.Line(QStringLiteral("<H2><FONT COLOR=\"") + title + QStringLiteral("\">High 5 Picks</FONT></H2>"));
        out.pick.Line(QStringLiteral("<FONT COLOR=\"") + title +
                      QStringLiteral("\"><b>&nbsp;&nbsp;&nbsp;&nbsp;Games Played :&nbsp;</b><INPUT TYPE=\"text\" "
                                     "NAME=\"Total\" SIZE=2 STYLE=\"text-align:center\"></FONT>"));
        out.pick.Line(QStringLiteral("<TABLE BGCOLOR='#ECECEC' BORDER=1 cellpadding=4>"));
        out.pick.Line(QStringLiteral("<TR>"));
        int counted = 0;
        for (int slot = FirstGameSlot(st); slot < kGameSlots; ++slot) {
            const GameRecord& g = game(slot);
            if (g.HomeTeam == 0 || g.AwayTeam == 0)
                continue;
            const Spreads sp = SpreadTexts(g);
            const QString away = Label(s, g.AwayTeam), home = Label(s, g.HomeTeam);
            // A game with an "Over" label writes no cell, but it is still counted below for the
            // row breaks.
            if (away != QLatin1String("Over") && home != QLatin1String("Over")) {
                const QString name = QStringLiteral("Pick") + Num(slot + 1);
                const QString radio = QStringLiteral("<INPUT TYPE=\"radio\" NAME=\"") + name + QStringLiteral("\" id=\"") +
                                      name + QStringLiteral("\" OnClick=\"tally()\" VALUE=\"");
                const QString a = HtmlEscape(away + sp.away), h = HtmlEscape(home + sp.home);
                out.pick.Line(QStringLiteral("<TD>") + font(TableFont) + radio + a + QStringLiteral("\">") + a +
                              QStringLiteral("<BR>") + radio + h + QStringLiteral("\"><B>") + h + QStringLiteral("</B><BR>") +
                              radio + QStringLiteral("clear\" CHECKED></FONT></TD>"));
            }
            // A new table row starts after every fourth counted game: after the 4th, 8th, 12th and
            // so on.
            if (++counted % 4 == 0)
                out.pick.Line(QStringLiteral("</TR><TR>"));
        }
        out.pick.Line(QStringLiteral("</TR></TABLE>"));
    }

    void WritePickPageBottom()
    {
        both(QStringLiteral("<!--  END OF SPREAD LIST -->"));
        both(QStringLiteral("</TABLE><P></P>"));
        if (WithLines(s)) {
            both(QStringLiteral("Home teams are in <B>BOLD</B>"));
            both(QStringLiteral("<P></P>"));
        }
        // The Monday tiebreaker game is always schedule slot 15 of the week. A rule other than
        // these two writes no box but still writes the paragraph break.
        if (s.UsingMondayTiebreaker) {
            QString label;
            if (s.MondayPointsRule == QLatin1String("TotalPoints"))
                label = QStringLiteral("Tiebreaker Game Total Points&nbsp;(");
            else if (s.MondayPointsRule == QLatin1String("WinningMargin"))
                label = QStringLiteral("Tiebreaker Game Winning Margin&nbsp;(");
            if (!label.isEmpty()) {
                const GameRecord& g = game(15);
                out.pick.Line(label + HtmlEscape(s.TeamCityAbbrs[TeamTextCode(g.AwayTeam)]) + QStringLiteral(" at ") +
                              HtmlEscape(s.TeamCityAbbrs[TeamTextCode(g.HomeTeam)]) +
                              QStringLiteral("):&nbsp;<INPUT TYPE=\"text\" NAME=\"Tiebreaker\" SIZE=\"4\" MAXLENGTH=\"2\" "
                                             "STYLE=\"text-align:center\">"));
            }
            out.pick.Line(QStringLiteral("<P></P>"));
        }
        const QString tables = sidePoolTables();
        if (!tables.isEmpty())
            out.pick.Line(tables);
        out.side.Line(QStringLiteral("<TABLE><TR><TD><INPUT TYPE=\"button\" VALUE=\"NFL Popup Schedule\" "
                                     "OnClick=\"nflwindow('g0')\"></TD></TR></TABLE>"));
        if (!tables.isEmpty())
            out.side.Line(tables);
        // Read from the ini file's Options section on each build, defaulting to "no". "playing" or
        // "yes" adds the High 5 block to the pick page only.
        const QString high5 = platform::GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("High5"),
                                                                QStringLiteral("no"), 255, s.IniPath)
                                  .trimmed();
        if (high5 == QLatin1String("playing") || high5 == QLatin1String("yes"))
            WriteHigh5();
        // Comments
        both(QStringLiteral("<TABLE BORDER=0 CELLPADDING=3><TR><TD><IMG SRC=\"") + HtmlEscape(st.CommentGraphicLeft) +
             QStringLiteral("\"></TD><TD VALIGN=MIDDLE><B>Comments:</B><BR><TEXTAREA NAME=\"Comments\" COLS=30 ROWS=7 "
                            "WRAP=SOFT></TEXTAREA></TD><TD><IMG SRC=\"") +
             HtmlEscape(st.CommentGraphicRight) + QStringLiteral("\"></TD></TR></TABLE>"));
        out.pick.Line(QStringLiteral("<BR>"));
        if (st.InstructionsPlacement == 1)
            both(QStringLiteral("<TABLE WIDTH=475><TR><TD ALIGN=CENTER><B>") + HtmlEscape(st.Comments.trimmed()) +
                 QStringLiteral("</B></TD></TR></TABLE><BR>"));
        // Form end
        if (st.ValidateOff)
            out.pick.Line(QStringLiteral("<INPUT TYPE=\"checkbox\" NAME=\"novalidate\"><b>Submit Partial Picksheet</b><P></P>"));
        both(QStringLiteral("<INPUT TYPE=\"reset\" VALUE=\"Clear Fields\">"));
        // Submit goes through CheckPicksheet, which submits the form itself once its checks pass.
        // The page has no plain submit button.
        both(QStringLiteral("<INPUT TYPE=\"button\" VALUE=\"Submit Picks\" OnClick='CheckPicksheet(this.form)'>"));
        both(QStringLiteral("</FORM><BR></CENTER>"));
        out.pick.Line(QStringLiteral("<BR>"));
        both(QStringLiteral("<CENTER><STRONG><FONT COLOR=\"") + HtmlEscape(s.PoolPageTitleColor) +
             QStringLiteral("\">Copyright &#169 2017<BR>"));
        both(HtmlEscape(s.PoolTitle) + QStringLiteral(" </FONT></STRONG></CENTER>"));
        out.side.Line(QStringLiteral("<BR>"));
        both(QStringLiteral("</BODY>"));
        both(QStringLiteral("</HTML>"));
    }

    AppState& s;
    const WebPicksheetState& st;
    PickVariant v;
    bool conf, lines;
    int week;
    QVector<PickRow> rows;
    PointOptions points;
    PickPageSet out;
};

} // namespace

PickPageSet BuildPickPages(AppState& s, const WebPicksheetState& st, PickVariant variant, const QStringList& pickScripts)
{
    return PickPageWriter(s, st, variant).Build(pickScripts);
}

StoreResult WritePickPages(AppState& s, const WebPicksheetState& st, PickVariant variant)
{
    // The handicap page is written first when stat buttons are shown. If that fails, the function
    // returns before either pick page is saved.
    if (st.ShowNFLStatButtons) {
        const StoreResult r = WriteHandicapPage(s, st);
        if (!r.ok)
            return r;
    }
    const PickPageSet pages = BuildPickPages(s, st, variant);
    // Test mode changes only the pick page's name; the side page always uses kSidePageName.
    const StoreResult pick =
        pages.pick.Save(WebPagePath(s, st.TestPicksheetMode ? kTestPageName : kPickPageName));
    if (!pick.ok)
        return pick;
    // Saved only after the pick page saved, so a failure here leaves the new pick page on disk.
    return pages.side.Save(WebPagePath(s, kSidePageName));
}

StoreResult WritePickPageCPts(AppState& s, const WebPicksheetState& st)
{
    return WritePickPages(s, st, PickVariant::CPts);
}
StoreResult WritePickPageCPtsLines(AppState& s, const WebPicksheetState& st)
{
    return WritePickPages(s, st, PickVariant::CPtsLines);
}
StoreResult WritePickPageStraight(AppState& s, const WebPicksheetState& st)
{
    return WritePickPages(s, st, PickVariant::Straight);
}
StoreResult WritePickPageStraightLines(AppState& s, const WebPicksheetState& st)
{
    return WritePickPages(s, st, PickVariant::StraightLines);
}

QString PagesCreatedText(const WebPicksheetState& st)
{
    // smartpiksheet.htm is only named in the message when UseSmart is set; nothing in this file
    // writes that page.
    return QStringLiteral("Web Pages named \n") + (st.TestPicksheetMode ? kTestPageName : kPickPageName) +
           QLatin1Char(' ') + kSidePageName + QLatin1Char(' ') + (st.UseSmart ? QStringLiteral("smartpiksheet.htm") : QString()) +
           QStringLiteral("\n were created and placed in the Webpages directory.");
}

void ShowPagesCreatedMessage(const WebPicksheetState& st)
{
    platform::MsgBox(PagesCreatedText(st), platform::Information, QStringLiteral("Internet Picksheet"));
}
