/*
 * Writes the static HTML pages that open beside the pick page. BuildTeamScheduleGrid folds every
 * game up to the page's last week slot into one row per team, holding opponents, scores, results
 * and running totals. BuildHandicapPage reads only that grid to lay out a two-team table for each
 * game of the sheet's week. The schedule pop-up and the three side-pool pop-ups read AppState
 * directly and carry their data as JavaScript, which a script in the page turns into a table when
 * the page loads. Each Write function builds a PageWriter and saves it under WebPagePath,
 * returning the StoreResult of that save.
 */
#include "webpicksheet/SidePages.h"

#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "core/TextHelpers.h"

#include <algorithm>

namespace {

const QString kNbsp = QStringLiteral("&nbsp;");

QString Num(int value)
{
    return QString::number(value);
}

// A team text of the settings, for the inside of an HTML element.
QString TeamText(const QString (&table)[kTeamTextCodes], int team)
{
    // Codes outside 0..kTeamTextCodes-1 give an empty string instead of indexing the table, so a
    // bad team number leaves a blank cell.
    return team >= 0 && team < kTeamTextCodes ? HtmlEscape(table[team]) : QString();
}

} // namespace

// ---- Team schedule grid -------------------------------------------------------

int LastGridWeekSlot(int sheetWeekSlot)
{
    // Slots are zero-based, so a sheet week slot of 17 or more widens the range to slot 21. Any
    // other value, including a negative one, stops at slot 16.
    return sheetWeekSlot > 16 ? 21 : 16;
}

namespace {

// Compares the two scores already stored for week w: 24 against 17 sets " (W)" and bumps Wins. A
// 0-0 game matches no branch, so its ResultText stays empty and no count changes; this keeps
// unplayed games out of the record.
void CountResult(TeamScheduleRecord& row, int w)
{
    const int own = row.OwnScore[w], other = row.OpponentScore[w];
    if (own > other) {
        row.ResultText[w] = QStringLiteral(" (W)");
        ++row.Wins;
    } else if (own < other) {
        row.ResultText[w] = QStringLiteral(" (L)");
        ++row.Losses;
    } else if (own + other > 0) {
        row.ResultText[w] = QStringLiteral(" (T)");
        ++row.Ties;
    }
}

// Fills one side of a game in a team's row. PointsFor and PointsAgainst add the scores whether or
// not the game is played, which adds nothing for a 0-0 game.
void EnterGame(TeamScheduleRecord& row, int w, int opponent, int own, int other, const QString& site)
{
    row.Opponent[w] = quint8(opponent);
    row.OwnScore[w] = qint16(own);
    row.OpponentScore[w] = qint16(other);
    row.PointsFor = qint16(row.PointsFor + own);
    row.PointsAgainst = qint16(row.PointsAgainst + other);
    // CountResult reads OwnScore and OpponentScore for week w, so it must run after they are
    // stored.
    CountResult(row, w);
    row.SiteText[w] = site;
}

} // namespace

TeamScheduleGrid BuildTeamScheduleGrid(const SeasonSchedule& schedule, int sheetWeekSlot)
{
    // Value-initialised, so every row starts with zero counts, Opponent 0 (no game) and empty
    // texts. Rows no game touches keep those values.
    TeamScheduleGrid grid{};
    const int last = LastGridWeekSlot(sheetWeekSlot);
    for (int w = 0; w <= last; ++w) {
        for (int g = 0; g < kGameSlots; ++g) {
            const GameRecord& game = schedule.at(g, w);
            // A game with an unset side, or a code above kTeamCodeCount, is skipped; this keeps
            // both grid indexes inside the array.
            if (game.HomeTeam == 0 || game.AwayTeam == 0 || game.HomeTeam > kTeamCodeCount ||
                game.AwayTeam > kTeamCodeCount)
                continue;
            // Each game fills two rows with mirrored scores. For home 24 and away 17, the home row
            // gets the away team, 24-17 and a W. The away row gets the home team, 17-24, an L and
            // the "@ " prefix.
            EnterGame(grid[game.HomeTeam], w, game.AwayTeam, game.HomeScore, game.AwayScore,
                      QStringLiteral("&nbsp;&nbsp;"));
            EnterGame(grid[game.AwayTeam], w, game.HomeTeam, game.AwayScore, game.HomeScore, QStringLiteral("@ "));
        }
    }
    return grid;
}

// ---- Handicapper's page ---------------------------------------------------------

namespace {

QString RecordText(const TeamScheduleRecord& r)
{
    return Num(r.Wins) + QStringLiteral(" - ") + Num(r.Losses) + QStringLiteral(" - ") + Num(r.Ties);
}

QString PointsText(const TeamScheduleRecord& r)
{
    return Num(r.PointsFor) + QStringLiteral(" - ") + Num(r.PointsAgainst);
}

// A team's three cells of one week row.
QString WeekCells(const AppState& s, const TeamScheduleRecord& r, int w)
{
    // Opponent 0 means the grid saw no game for this team in week w.
    if (r.Opponent[w] == 0)
        return QStringLiteral("<td align=center>Off Date</td><td align=center>&nbsp;</td><td align=center>&nbsp;</td>");
    const QString opponent = QStringLiteral("<td align=center>") + r.SiteText[w] +
                             TeamText(s.TeamLocations, r.Opponent[w]) + QStringLiteral("</td>");
    // A 0-0 score counts as not played yet: the opponent still shows, but the result and score
    // cells stay blank.
    if (r.OwnScore[w] + r.OpponentScore[w] == 0)
        return opponent + QStringLiteral("<td>&nbsp;</td><td>&nbsp;</td>");
    return opponent + QStringLiteral("<td align=center>") + r.ResultText[w] + QStringLiteral("</td><td align=center>") +
           Num(r.OwnScore[w]) + QStringLiteral(" - ") + Num(r.OpponentScore[w]) + QStringLiteral("</td>");
}

} // namespace

PageWriter BuildHandicapPage(const AppState& s, const WebPicksheetState& st, const TeamScheduleGrid& grid)
{
    PageWriter page;
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    page.Line(QStringLiteral("<HTML>"));
    page.Line(QStringLiteral("<HEAD>") + PageCharsetLine() +
              QStringLiteral("<TITLE>The Handicapper's Helper</TITLE></HEAD>"));
    page.Line(QStringLiteral("<BODY bgcolor='#000000'>"));
    // The game list uses the clamped week so an out-of-range sheet week still reads a real
    // schedule column. The number of history rows comes from the unclamped slot, the same value
    // WriteHandicapPage builds the grid with.
    const int week = std::clamp(st.SheetWeekSlot, 0, kWeekSlots - 1);
    const int last = LastGridWeekSlot(st.SheetWeekSlot);
    for (int slot = 0; slot < kGameSlots; ++slot) {
        const GameRecord& game = s.Schedule.at(slot, week);
        if (game.HomeTeam == 0 || game.AwayTeam == 0 || game.HomeTeam > kTeamCodeCount ||
            game.AwayTeam > kTeamCodeCount)
            continue;
        const TeamScheduleRecord& a = grid[game.AwayTeam];
        const TeamScheduleRecord& h = grid[game.HomeTeam];
        // The anchor uses the schedule slot, not a running count, so "g3" always names slot 3 even
        // when earlier slots hold no game.
        page.Line(QStringLiteral("<a name='g") + Num(slot) + QStringLiteral("'></a>"));
        page.Line(QStringLiteral("<table border=1 cellpadding=3 cellspacing=1 bgcolor=#99cccc bordercolor=#0099cc>"));
        page.Line(QStringLiteral("<tr><th>&nbsp;</th><th colspan=3>") + TeamText(s.TeamLocations, game.AwayTeam) +
                  QStringLiteral("</th><th>@</th><th colspan=3>") + TeamText(s.TeamLocations, game.HomeTeam) +
                  QStringLiteral("</th></tr>"));
        page.Line(QStringLiteral("<tr><td>W-L-T</td><th colspan=3>") + RecordText(a) +
                  QStringLiteral("</th><td>&nbsp;</td><th colspan=3>") + RecordText(h) + QStringLiteral("</th></tr>"));
        page.Line(QStringLiteral("<tr><td align=center>PF-PA</td><td colspan=3>") + PointsText(a) +
                  QStringLiteral("</td><td>&nbsp;</td><td colspan=3>") + PointsText(h) + QStringLiteral("</td></tr>"));
        page.Line(QStringLiteral("<tr><td colspan=8>&nbsp;</td></tr>"));
        page.Line(QStringLiteral("<tr><th>Week</th><th>Opponent</th><th colspan=2>Score</th>"
                                 "<th bgcolor=#00cccc>&nbsp;</th><th>Opponent</th><th colspan=2>Score</th></tr>"));
        // Rows run from week slot 0 to last and are printed one-based. Each row puts the away
        // team's three cells on the left and the home team's on the right, split by a coloured
        // spacer column.
        for (int w = 0; w <= last; ++w)
            page.Line(QStringLiteral("<tr><td align=center>") + Num(w + 1) + QStringLiteral("</td>") +
                      WeekCells(s, a, w) + QStringLiteral("<td bgcolor=#00cccc>&nbsp;</td>") + WeekCells(s, h, w) +
                      QStringLiteral("</tr>"));
        page.Line(QStringLiteral("</table><p></p>"));
    }
    page.Line(QStringLiteral("</BODY>"));
    page.Line(QStringLiteral("</HTML>"));
    return page;
}

StoreResult WriteHandicapPage(const AppState& s, const WebPicksheetState& st)
{
    // The grid is rebuilt from the current schedule on every write, so the page shows the scores
    // as they stand at that moment.
    const TeamScheduleGrid grid = BuildTeamScheduleGrid(s.Schedule, st.SheetWeekSlot);
    return BuildHandicapPage(s, st, grid).Save(WebPagePath(s, kHandicapPageName));
}

// ---- NFL schedule pop-up ----------------------------------------------------------

QString PrintFriendlyLink()
{
    return QStringLiteral(
        "<a href=\"javascript:window.print()\" class=\"printfriendly\" title=\"Printer Friendly\" "
        "onclick=\"window.print();return false;\" style=\"color:#6D9F00;text-decoration:none;\">"
        "<img src=\"printbutton.png\" alt=\"Print Friendly\" "
        "style=\"border:none;-webkit-box-shadow:none;box-shadow:none;\"></a>");
}

// Fixed row order of the schedule pop-up, holding each of the 32 codes once. The static array is
// built on the first call and shared by every caller.
const std::array<int, 32>& PopupTeamOrder()
{
    static const std::array<int, 32> order = {1,  2,  3,  4,  5,  6,  7,  31, 8,  9,  10, 11, 32, 13, 14, 15,
                                              28, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 29, 12, 30};
    return order;
}

namespace {

// Only codes 1..32 have a built-in abbreviation here; any other code, such as 0 for an unset
// opponent, gives an empty string.
QString DefaultAbbr(const AppState& s, int team)
{
    return team >= 1 && team <= 32 ? HtmlEscape(s.DefaultTeamCityAbbrs[team]) : QString();
}

} // namespace

QVector<PopupWeekCell> FillPopupTeamRow(const AppState& s, int team)
{
    // One cell per configured season week, clamped to 0..kWeekSlots so a bad SeasonWeeks gives an
    // empty or full-length row rather than an invalid size.
    const int weeks = std::clamp(s.SeasonWeeks, 0, kWeekSlots);
    QVector<PopupWeekCell> cells(weeks);
    for (int w = 0; w < weeks; ++w) {
        PopupWeekCell& cell = cells[w];
        bool found = false;
        // Scans every game slot of the week. If the team appears in more than one slot, the last
        // match overwrites the cell, which is why the mark and score are cleared on each match.
        for (int g = 0; g < kGameSlots; ++g) {
            const GameRecord& game = s.Schedule.at(g, w);
            int own = 0, other = 0;
            if (game.HomeTeam == team) {
                cell.OpponentText = DefaultAbbr(s, game.AwayTeam);
                own = game.HomeScore;
                other = game.AwayScore;
            } else if (game.AwayTeam == team) {
                cell.OpponentText = QStringLiteral("@ ") + DefaultAbbr(s, game.HomeTeam);
                own = game.AwayScore;
                other = game.HomeScore;
            } else {
                continue;
            }
            found = true;
            cell.ResultMark.clear();
            cell.ScoreText.clear();
            // The mark comes from the recorded Winner and Loser, not the scores. A played game
            // with neither matching and Winner 0 is a tie; any other case leaves the mark empty
            // while the score still shows.
            if (game.IsPlayed()) {
                if (game.Winner == team)
                    cell.ResultMark = QStringLiteral("W-");
                else if (game.Loser == team)
                    cell.ResultMark = QStringLiteral("L-");
                else if (game.Winner == 0)
                    cell.ResultMark = QStringLiteral("T-");
                cell.ScoreText = Num(own) + QStringLiteral("-") + Num(other);
            }
        }
        // A week with no game reads BYE only in slots 0..16; later empty slots stay blank.
        if (!found && w < 17)
            cell.OpponentText = QStringLiteral("BYE");
    }
    return cells;
}

PageWriter BuildNflPopupPage(const AppState& s)
{
    PageWriter page;
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    page.Line(QStringLiteral("<html>"));
    page.Line(PrintFriendlyLink());
    page.Line(QStringLiteral("<head>"));
    page.Line(QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"));
    page.Line(QStringLiteral("<meta http-equiv=\"Pragma\" content=\"no-cache\">"));
    page.Line(QStringLiteral("<meta http-equiv=\"Expires\" content=\"-1\">"));
    page.Line(QStringLiteral("<meta http-equiv=\"cache-control\" content=\"no-cache\">"));
    page.Line(QStringLiteral("<title>2017 NFL Schedule</title>"));
    page.Line(QStringLiteral("<style type=\"text/css\">"));
    page.Line(QStringLiteral(".style1 {"));
    page.Line(QStringLiteral("  text-align: center;"));
    page.Line(QStringLiteral("  font-size: xx-small;"));
    page.Line(QStringLiteral("  background-color: white;"));
    page.Line(QStringLiteral("}"));
    page.Line(QStringLiteral(".style2 {"));
    page.Line(QStringLiteral("  text-align: center;"));
    page.Line(QStringLiteral("  font-size: xx-small;"));
    page.Line(QStringLiteral("  background-color: #DCDCC6;"));
    page.Line(QStringLiteral("}"));
    page.Line(QStringLiteral("</style>"));
    page.Line(QStringLiteral("</head>"));
    page.Line(QStringLiteral("<body>"));
    page.Line(QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" bordercolor=\"#000000\">"));
    page.Line(QStringLiteral("<tr><td colspan=\"18\" align=\"center\" bordercolor=\"#000000\" bgcolor=\"#C0C0C0\">"
                             "<font color=\"#000000\" size=\"5\"><b>2017 NFL Schedule</b></font></td></tr>"));
    page.Line(QStringLiteral("<tr bgcolor=\"#6699cc\">"));
    page.Line(QStringLiteral("<td><b>&nbsp;</b></td>"));
    // The header always has weeks 1..17, whatever SeasonWeeks holds.
    for (int week = 1; week <= 17; ++week)
        page.Line(QStringLiteral("<td align=\"center\" style=\"width: 39px\"><font color=\"#ffffff\" size=\"1\"><b>") +
                  Num(week) + QStringLiteral("</b></font></td>"));
    page.Line(QStringLiteral("</tr>"));
    for (const int team : PopupTeamOrder()) {
        const QVector<PopupWeekCell> cells = FillPopupTeamRow(s, team);
        page.Line(QStringLiteral("<tr style=\"height: 3px\">"));
        page.Line(QStringLiteral("<td width=\"32\" align=\"left\" bgcolor=\"#6699CC\"><font color=\"#ffffff\" size=\"1\"><b>") +
                  DefaultAbbr(s, team) + QStringLiteral("</b></font></td>"));
        for (int w = 0; w < 17; ++w) {
            // When SeasonWeeks is below 17, the missing weeks take a default cell, which prints as
            // a blank cell holding only "<br>".
            const PopupWeekCell cell = w < cells.size() ? cells[w] : PopupWeekCell{};
            // Weeks before the current one get the shaded style2. With CurrentWeek 5, columns 1 to
            // 4 are shaded and column 5 onward use style1.
            const QString style = w + 1 < s.CurrentWeek ? QStringLiteral("style2") : QStringLiteral("style1");
            page.Line(QStringLiteral("<td class=\"") + style + QStringLiteral("\">") + cell.OpponentText +
                      QStringLiteral("<br>") + cell.ResultMark + cell.ScoreText + QStringLiteral("</td>"));
        }
        page.Line(QStringLiteral("</tr>"));
    }
    page.Line(QStringLiteral("</table>"));
    page.Line(QStringLiteral("</body>"));
    page.Line(QStringLiteral("</html>"));
    return page;
}

StoreResult createnflpopup(const AppState& s)
{
    return BuildNflPopupPage(s).Save(WebPagePath(s, kNflPopupPageName));
}

// ---- Survivor and margin pop-ups --------------------------------------------------

QString PopupPageName(PopupPool pool)
{
    // Any value that is not one of the two survivor pools falls through to the margin page name.
    switch (pool) {
    case PopupPool::Survivor: return QStringLiteral("spopup.htm");
    case PopupPool::Survivor2: return QStringLiteral("spopup2.htm");
    case PopupPool::Margin: break;
    }
    return QStringLiteral("mpopup.htm");
}

namespace {

QString PopupTitle(PopupPool pool)
{
    switch (pool) {
    case PopupPool::Survivor: return QStringLiteral("Survivor Picks");
    case PopupPool::Survivor2: return QStringLiteral("Survivor II Picks");
    case PopupPool::Margin: break;
    }
    return QStringLiteral("Margin Picks");
}

// Returns a reference into the player record, so it is valid only as long as p is.
const WeekBytes& PoolPicks(const PlayerRecord& p, PopupPool pool)
{
    switch (pool) {
    case PopupPool::Survivor: return p.SurvivorPick;
    case PopupPool::Survivor2: return p.Survivor2Pick;
    case PopupPool::Margin: break;
    }
    return p.MarginPick;
}

bool PoolMember(const PlayerRecord& p, PopupPool pool)
{
    switch (pool) {
    case PopupPool::Survivor: return p.SurvivorMember != 0;
    case PopupPool::Survivor2: return p.Survivor2Member != 0;
    case PopupPool::Margin: break;
    }
    return p.MarginMember != 0;
}

// A quoted JavaScript string whose text the page writes as HTML.
QString JsHtml(const QString& html)
{
    // Callers pass text that is already HTML-escaped; JsStringEscape then makes it fit inside the
    // surrounding double quotes.
    return QStringLiteral("\"") + JsStringEscape(html) + QStringLiteral("\"");
}

// The survarray line of one member: the name, then per column the
// abbreviation, greyed (inside a paragraph) when a regular-season pick of the
// pool names it.
QString MemberEntry(const AppState& s, const WebPicksheetState& st, const PlayerRecord& p, PopupPool pool, int j)
{
    const WeekBytes& picks = PoolPicks(p, pool);
    QString line = QStringLiteral("survarray[") + Num(j) + QStringLiteral("] = new survlist(") +
                   JsHtml(HtmlEscape(p.PlayingName.trimmed()));
    // Columns follow st.SortedCityAbbrs[1..32], so they appear in that sorted order, not by team
    // number. A pick is matched to a column by comparing abbreviation texts.
    for (int k = 1; k <= 32; ++k) {
        const QString& abbr = st.SortedCityAbbrs[k];
        bool used = false;
        // Only week slots 0..16 count, and the loop stops at the first match. A pick code at or
        // above kTeamTextCodes is ignored instead of indexing TeamCityAbbrs.
        for (int w = 0; w <= 16 && !used; ++w) {
            const int pick = picks[w];
            used = pick < kTeamTextCodes && s.TeamCityAbbrs[pick] == abbr;
        }
        // The <p> wrapper is what greys the cell, through the page's p background style.
        const QString cell = used ? QStringLiteral("<p>") + HtmlEscape(abbr) + QStringLiteral("</p>") : HtmlEscape(abbr);
        line += QStringLiteral(",") + JsHtml(cell);
    }
    return line + QStringLiteral(");");
}

} // namespace

PageWriter BuildSidePoolPopup(const AppState& s, const WebPicksheetState& st, PopupPool pool)
{
    // PoolNamesOption 0 selects the cookie variant, which lists only pool members and shows them
    // all. Otherwise the page shows the one row chosen by the address.
    const bool cookie = st.PoolNamesOption == 0;
    PageWriter page;
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    page.Line(QStringLiteral("<HTML>"));
    page.Line(PrintFriendlyLink());
    page.Line(QStringLiteral("<HEAD>"));
    page.Line(PageCharsetLine());
    page.Line(QStringLiteral("<STYLE>"));
    page.Line(QStringLiteral("TR.header {color:#0000FF ; font-size:12pt}"));
    page.Line(QStringLiteral("TR.data {color:black ; font-size:12pt}"));
    page.Line(QStringLiteral("p {background-color:#c4bebe ;}"));
    page.Line(QStringLiteral("strike {"));
    page.Line(QStringLiteral("  text-decoration: none;"));
    page.Line(QStringLiteral("  background-image: linear-gradient(transparent 7px,#cc1f1f 7px,#cc1f1f 9px,transparent 10px);"));
    page.Line(QStringLiteral("}"));
    page.Line(QStringLiteral("</STYLE>"));
    page.Line(QStringLiteral("<TITLE>") + PopupTitle(pool) + QStringLiteral("</TITLE>"));
    page.Line(QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">"));
    page.Line(QStringLiteral("function survlist(player, w1, w2, w3, w4, w5, w6, w7, w8, w9, w10, w11, w12, w13, w14, "
                             "w15, w16, w17,w18, w19,w20,w21,w22, w23, w24, w25, w26, w27, w28, w29, w30, w31, w32)"));
    page.Line(QStringLiteral("{"));
    page.Line(QStringLiteral("    this.player = player;"));
    for (int k = 1; k <= 32; ++k)
        page.Line(QStringLiteral("    this.w") + Num(k) + QStringLiteral(" = w") + Num(k) + QStringLiteral(";"));
    page.Line(QStringLiteral("}"));

    QStringList entries;
    // Bounded by both PlayerCount and the vector size, so a count larger than Players cannot index
    // past it.
    const int roster = std::min<int>(s.PlayerCount, s.Players.size());
    for (int i = 0; i < roster; ++i) {
        const PlayerRecord& p = s.Players[i];
        // The cookie variant keeps only this pool's members. The list variant keeps every roster
        // entry, so survarray index i is roster position i, which the address lookup relies on.
        // entries.size() is always the next free array index.
        if (!cookie || PoolMember(p, pool))
            entries << MemberEntry(s, st, p, pool, entries.size());
    }
    // The list variant adds a final "No Data on File" entry at index roster. It is the row shown
    // when the address has no usable or no in-range position.
    if (!cookie) {
        QString none = QStringLiteral("survarray[") + Num(entries.size()) +
                       QStringLiteral("] = new survlist(\"No Data on File\"");
        for (int k = 1; k <= 32; ++k)
            none += QStringLiteral(",\"-\"");
        entries << none + QStringLiteral(");");
    }
    // max equals entries.size() in both variants, because the list variant holds every roster
    // entry plus the fallback.
    page.Line(QStringLiteral("var max = ") + Num(cookie ? entries.size() : roster + 1));
    page.Line(QStringLiteral("survarray = new Array(max) // Build Array in same order of Drop Down list"));
    page.Lines(entries);

    page.Line(QStringLiteral("function BuildSurvList()"));
    page.Line(QStringLiteral("{"));
    if (!cookie) {
        // The member's roster position follows the last "=" of the address;
        // no usable number there shows the "No Data on File" entry.
        page.Line(QStringLiteral("    var adr = escape(document.location.href);"));
        page.Line(QStringLiteral("    var i = max - 1;"));
        // escape() turns "=" into "%3D", so the number starts three characters after the match: an
        // address ending "n%3D7" gives i = 7.
        page.Line(QStringLiteral("    var at = adr.lastIndexOf(\"%3D\");"));
        page.Line(QStringLiteral("    if (at >= 0) {"));
        page.Line(QStringLiteral("        var n = parseInt(adr.substring(at + 3), 10);"));
        page.Line(QStringLiteral("        if (!isNaN(n) && n >= 0) i = n;"));
        page.Line(QStringLiteral("    }"));
        // Any position at or past the fallback index is clamped to it, so survarray[i] always
        // exists.
        page.Line(QStringLiteral("    if (i >= max - 1) i = max - 1;"));
    }
    page.Line(QStringLiteral("    var txt = \"<TABLE BORDER=3 CELLPADDING=2 CELLSPACING=0 BORDERCOLOR='#C0C0C0' "
                             "BGCOLOR='#FFFFFF'>\";"));
    page.Line(QStringLiteral("    txt += \"<TR class='header'><TD ALIGN='center'>Player<\\/TD><TD ALIGN='center' "
                             "COLSPAN=32><FONT COLOR='#c4bebe'><B>Background Greyed As Teams Are Used<\\/B><\\/FONT>"
                             "<\\/TD><\\/TR>\";"));
    // The cookie variant loops over every entry. The list variant opens a plain block, so the same
    // body renders only entry i.
    if (cookie)
        page.Line(QStringLiteral("    for (var i = 0; i < survarray.length; i++) {"));
    else
        page.Line(QStringLiteral("    {"));
    page.Line(QStringLiteral("        var e = survarray[i];"));
    page.Line(QStringLiteral("        txt += \"<TR class='data'><TD ALIGN='center'>\" + e.player + \"<\\/TD>\";"));
    page.Line(QStringLiteral("        for (var k = 1; k <= 32; k++)"));
    page.Line(QStringLiteral("            txt += \"<TD ALIGN='center'>\" + e[\"w\" + k] + \"<\\/TD>\";"));
    page.Line(QStringLiteral("        txt += \"<\\/TR>\";"));
    page.Line(QStringLiteral("    }"));
    page.Line(QStringLiteral("    txt += \"<\\/TABLE>\";"));
    page.Line(QStringLiteral("    document.write(txt);"));
    page.Line(QStringLiteral("}"));
    page.Line(QStringLiteral("</SCRIPT>"));
    page.Line(QStringLiteral("</HEAD>"));
    page.Line(QStringLiteral("<BODY bgcolor=\"#000080\" background=\"bluemaze.jpg\">"));
    page.Line(cookie ? QStringLiteral("<FONT FACE=\"Arial\">") : QStringLiteral("<FONT FACE=\"Arial\" SIZE=\"1\">"));
    page.Line(QStringLiteral("<CENTER>"));
    page.Line(QStringLiteral("<SCRIPT>BuildSurvList();</SCRIPT>"));
    page.Line(QStringLiteral("</CENTER>"));
    page.Line(QStringLiteral("</FONT>"));
    page.Line(QStringLiteral("</BODY>"));
    page.Line(QStringLiteral("</HTML>"));
    return page;
}

StoreResult WriteSurvivorPopups(const AppState& s, const WebPicksheetState& st)
{
    // Survivor is written first, then Survivor2. A default-constructed StoreResult is returned
    // when both saves succeed.
    for (const PopupPool pool : {PopupPool::Survivor, PopupPool::Survivor2}) {
        const StoreResult r = BuildSidePoolPopup(s, st, pool).Save(WebPagePath(s, PopupPageName(pool)));
        if (!r.ok)
            return r;
    }
    return {};
}

StoreResult WriteMarginPopup(const AppState& s, const WebPicksheetState& st)
{
    return BuildSidePoolPopup(s, st, PopupPool::Margin).Save(WebPagePath(s, PopupPageName(PopupPool::Margin)));
}

bool SurvivorPopupsWanted(const AppState& s)
{
    return (s.SurvivorActive || s.Survivor2Active) && (s.SurvivorUsePopup != 0 || s.Survivor2UsePopup != 0);
}

bool MarginPopupWanted(const AppState& s)
{
    return s.MarginActive && s.MarginUsePopup != 0;
}
