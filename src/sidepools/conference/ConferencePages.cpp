/*
 * Builds the conference pool's HTML standings pages and the note and text helpers they use. The
 * old-look page writes the pool head and an optional notes table. It then gives a summary row per
 * active conference unless hidden, followed by a block per conference with its members, laid out
 * by the standings layout number. The new-look page always shows season then week values in a
 * conference table. It then prints each conference's members as fixed-column text inside PRE
 * cells, three conferences to a table. Both pages use the same nine-column grid: rank, name, three
 * values, a spacer, and three more values. Each page is returned as a PageWriter for the caller to
 * save.
 */
#include "sidepools/conference/ConferencePages.h"

#include "core/AppState.h"
#include "core/TextHelpers.h"
#include "pool/StandingsPages.h"   // PoolPageRightsNotice

#include <algorithm>

namespace {

// The shared bordered table both pages open before the period heading row.
const QString kStandingsTable =
    QStringLiteral("<table BGCOLOR='#ECECEC' BORDER=1  cellpadding=4 cellspacing=1 BORDERCOLOR='#0000FF'>");
const QString kSpacerCell = QStringLiteral("<td>&nbsp</td>");

QString cell(const QString& value) { return QStringLiteral("<td align=center>") + value + QStringLiteral("</td>"); }

// Lays six values out as two groups of three with a spacer cell between. A shorter list yields
// empty cells: for example, four values leave the last two cells blank, because QStringList::value
// returns an empty string past the end.
QString valueCells(const QStringList& v)
{
    QString out;
    for (int k = 0; k < 3; ++k)
        out += cell(v.value(k));
    out += kSpacerCell;
    for (int k = 3; k < 6; ++k)
        out += cell(v.value(k));
    return out;
}

// The first heading spans rank, name and three values (five columns); after the spacer, the second
// spans three. seasonFirst decides which period goes on the left.
QString periodRow(bool seasonFirst, int week)
{
    const QString season = QStringLiteral("Season Standings");
    const QString weekText = QStringLiteral("Week ") + QString::number(week) + QStringLiteral(" Results");
    return QStringLiteral("<tr bgcolor=#cfcfcf><th colspan=5>") + (seasonFirst ? season : weekText) +
           QStringLiteral("</th><th>&nbsp;</th><th colspan=3>") + (seasonFirst ? weekText : season) +
           QStringLiteral("</th></tr>");
}

// Two blank columns sit over rank and name; each value group is labelled with the two given labels
// plus "TB".
QString labelRow(const QString& l1, const QString& l2)
{
    const QString group = cell(l1) + cell(l2) + cell(QStringLiteral("TB"));
    return QStringLiteral("<tr><td colspan=2>&nbsp</td>") + group + kSpacerCell + group + QStringLiteral("</tr>");
}

// Layouts 1 to 4 describe season sorts and 5 to 7 week sorts; every other value, including 8,
// reads as the week win percentage.
QString sortLine(int layout, int week)
{
    switch (layout) {
    case 1: return QStringLiteral("Sorted on Season Total Points");
    case 2: return QStringLiteral("Sorted on Season Avg. Points Per Game");
    case 3: return QStringLiteral("Sorted on Season Total Wins");
    case 4: return QStringLiteral("Sorted on Season Win Pct.");
    default: break;
    }
    const QString start = QStringLiteral("Sorted on Week ") + QString::number(week);
    switch (layout) {
    case 5: return start + QStringLiteral(" Points");
    case 6: return start + QStringLiteral(" Avg. Points Per Game");
    case 7: return start + QStringLiteral(" Total Wins");
    default: return start + QStringLiteral(" Win Pct.");
    }
}

QString conferenceName(const ConferenceSettings& c, int number)
{
    // Clamps the conference number into the Names range, so -1 shows the first name and too large
    // a number shows the last.
    return HtmlEscape(c.Names[std::clamp(number, 0, kConferenceCount - 1)]);
}

void writeFooter(PageWriter& page, const AppState& s)
{
    // Closes the standings table before the rights notice and pool title.
    page.Line(QStringLiteral("</table>"));
    page.Line(QStringLiteral("<p>"));
    page.Line(QStringLiteral("<STRONG><FONT COLOR=\"") + s.PoolPageTitleColor + QStringLiteral("\" >") +
              PoolPageRightsNotice() + QStringLiteral("<BR>"));
    page.Line(HtmlEscape(s.PoolTitle) + QStringLiteral(" </FONT></STRONG></CENTER>"));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
}

// For example, "Player" with column 20 is padded to 19 characters, so the next text starts in
// column 20. A line already that long is kept whole, with no cut.
QString padTo(QString line, int column)
{
    // Text starts at the 1-based column given (as a print tab does).
    if (line.size() < column - 1)
        line = line.leftJustified(column - 1, QLatin1Char(' '));
    return line;
}

} // namespace

QString ConferenceOldPageName(int conferenceSort)
{
    // Sort values 0 and 1 write the season page; all others write the week page.
    return conferenceSort < 2 ? kConferenceSeasonPage : kConferenceWeekPage;
}

QStringList ConferenceNotes(const AppState& s, const ConferencePageOptions& o, int layout, int currentWeek)
{
    // With neither rules nor comments wanted, no notes are returned and the caller prints only the
    // leader line.
    if (!o.ShowRules && !o.ShowComments)
        return {};
    // The sort description always comes first in a nonempty list.
    QStringList notes{sortLine(layout, currentWeek)};
    if (o.ShowRules) {
        notes << PrimaryTiebreakerText(s.WeeklyFirstTiebreaker, s.MondayPointsRule);
        const QString second = SecondaryTiebreakerText(s.WeeklySecondTiebreaker, s.MondayPointsRule);
        // The secondary tiebreaker line is added only when its text is not empty.
        if (!second.isEmpty())
            notes << second;
        notes << SpreadRuleText(s.SpreadsInUse);
        if (s.UsingMondayTiebreaker)
            notes << QStringLiteral("TB Column: Difference from actual Monday Night points.");
    }
    // The leader note is included whenever any notes are shown.
    notes << QStringLiteral("Individual Leader(s) in <b>Bold</b></b>");
    if (o.ShowComments)
        notes << HtmlEscape(o.Comments.trimmed());
    return notes;
}

PageWriter BuildConferenceOldPage(const AppState& s, const ConferenceSettings& c, const ConferencePageOptions& o,
                                  const ConferencePoolStandings& st, int conferenceSort, int currentWeek)
{
    PageWriter page;
    const int layout = st.Layout;
    const QStringList notes = ConferenceNotes(s, o, layout, currentWeek);
    WritePoolPageHead(page, s, s.ConferencePoolName, s.PageHoverColor, s.PoolPageTransition);
    WritePoolPageBodyTop(page, s, s.ConferencePoolName, s.PoolPageLinkColor, s.PoolPageVisitedLinkColor);
    if (o.BothPages) {
        // When both pages are written, the season page links to the week page and the week page
        // links back.
        if (conferenceSort < 2)
            page.Line(QStringLiteral("<a href='wconpool.htm'><b>Click here for Week ") + QString::number(currentWeek) +
                      QStringLiteral(" Standings</b></a><p>"));
        else
            page.Line(QStringLiteral("<a href='sconpool.htm'><b>Click here for Season Standings</b></a><p>"));
    }
    if (!notes.isEmpty()) {
        page.Line(QStringLiteral(
            "<table Width='33%' BGCOLOR='#ECECEC' BORDER=1  cellpadding=4 cellspacing=1 BORDERCOLOR='#0000FF'>"));
        for (const QString& note : notes)
            page.Line(QStringLiteral("<tr><td>") + note + QStringLiteral("</td></tr>"));
        page.Line(QStringLiteral("</table><p>"));
    } else {
        // With no notes table, the leader note is printed on its own.
        page.Line(QStringLiteral("Individual Leader(s) in <b>Bold</b><p>"));
    }

    QString l1, l2;
    // Season and week layouts of the same kind share labels: 2 and 6 show averages, 3 and 7 lead
    // with the record, 4 and 8 lead with the percentage, and the rest lead with points.
    switch (layout) {
    case 2:
    case 6: l1 = QStringLiteral("Avg Pts."); l2 = QStringLiteral("Avg Wins"); break;
    case 3:
    case 7: l1 = QStringLiteral("W - L - T"); l2 = QStringLiteral("Win %"); break;
    case 4:
    case 8: l1 = QStringLiteral("Win %"); l2 = QStringLiteral("W - L - T"); break;
    default: l1 = QStringLiteral("Points"); l2 = QStringLiteral("W - L - T"); break;
    }
    const QString labels = labelRow(l1, l2);
    const bool usingMonday = s.UsingMondayTiebreaker;
    page.Line(kStandingsTable);
    // The period heading puts the season on the left for season layouts and the week on the left
    // otherwise.
    page.Line(periodRow(IsSeasonLayout(layout), currentWeek));
    // Hiding the conference table skips only the summary rows; the per-conference blocks below are
    // still written.
    if (!o.HideConfTable) {
        page.Line(labels);
        int k = 0;
        for (const ConferenceRow& conf : st.Conferences) {
            if (!conf.isActive())
                continue;
            page.Line(QStringLiteral("<tr><td>") + QString::number(++k) + QStringLiteral("</td><td>") +
                      conferenceName(c, conf.ConferenceNumber) + QStringLiteral("</td>") +
                      valueCells(ConferenceValues(conf, layout, usingMonday)) + QStringLiteral("</tr>"));
        }
    }
    // Numbering restarts, so each block's conference gets the same rank it had in the summary.
    int k = 0;
    for (const ConferenceRow& conf : st.Conferences) {
        if (!conf.isActive())
            continue;
        // The black separator row spans all nine columns: 2 + 3 + 1 + 3.
        page.Line(QStringLiteral("<tr bgcolor='#000000'><th colspan=9>&nbsp;</tr>"));
        page.Line(labels);
        page.Line(QStringLiteral("<tr bgcolor='white'><td>") + QString::number(++k) + QStringLiteral("</td><td>") +
                  conferenceName(c, conf.ConferenceNumber) + QStringLiteral("</td>") +
                  valueCells(ConferenceValues(conf, layout, usingMonday)) + QStringLiteral("</tr>"));
        int m = 0;
        // Members appear in the order MembersOfConference gives, numbered from 1 within each
        // conference.
        for (const ConferenceMemberRow* row : MembersOfConference(st, s.Players, conf.ConferenceNumber)) {
            QString name = HtmlEscape(s.Players[row->PlayerIndex].PlayingName.trimmed());
            if (row->IsLeader)
                name = QStringLiteral("<b>") + name + QStringLiteral("</b>");
            page.Line(QStringLiteral("<tr><td>") + QString::number(++m) + QStringLiteral("</td><td>") + name +
                      QStringLiteral("</td>") + valueCells(MemberValues(*row, layout, usingMonday)) +
                      QStringLiteral("</tr>"));
        }
    }
    writeFooter(page, s);
    return page;
}

// Zero wins always give ".0", even when there are losses, and the guard also avoids dividing by
// zero when both counts are 0. For example, 3 wins and 1 loss give 75, shown as "75.0".
QString NewLookPercentage(int wins, int losses)
{
    double value = 0;
    if (wins > 0)
        value = RoundHalfEven(double(wins) * 100.0 / double(wins + losses));
    // "###.0": no leading zero, so 0 is ".0".
    const QString whole = value >= 1 ? QString::number(qint64(value)) : QString();
    return whole + QStringLiteral(".0");
}

// Narrow: "Player" is padded to 19 characters so "W" sits in column 20. Wide: it is padded to 18
// characters, so "W" starts one column earlier.
QString NewLookHeaderLine(bool wide)
{
    return padTo(QStringLiteral("Player"), wide ? 19 : 20) + QStringLiteral("W    L    %");
}

// For example, "Smith" with 12 wins and 3 losses puts "12" in columns 20 and 21, "3" in column 25,
// and "80.0" from column 30, each followed by a blank. Names are cut to 17 characters first.
QString NewLookMemberLine(const QString& playingName, int wins, int losses)
{
    // Column padding counts the plain name, so escaping happens afterwards and only on the first
    // shown characters.
    const int shown = int(playingName.left(17).size());
    QString plain = playingName.left(17);
    plain = padTo(plain, 19) + QLatin1Char(' ') + QString::number(wins) + QLatin1Char(' ');
    plain = padTo(plain, 24) + QLatin1Char(' ') + QString::number(losses) + QLatin1Char(' ');
    plain = padTo(plain, 29) + QLatin1Char(' ') + NewLookPercentage(wins, losses) + QLatin1Char(' ');
    // Escape only the name: the rest is digits and blanks.
    return HtmlEscape(plain.left(shown)) + plain.mid(shown);
}

PageWriter BuildConferenceNewPage(const AppState& s, const ConferenceSettings& c, const ConferencePoolStandings& st,
                                  int currentWeek)
{
    PageWriter page;
    // Starts with a doctype and charset line instead of the pool head the old-look page writes.
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    page.Line(PageCharsetLine());
    WritePoolPageBodyTop(page, s, s.ConferencePoolName, s.PoolPageLinkColor, s.PoolPageVisitedLinkColor);
    page.Line(kStandingsTable);
    // This page always puts the season first and labels its groups W - L - T and Win %, whatever
    // the layout.
    page.Line(periodRow(true, currentWeek));
    page.Line(labelRow(QStringLiteral("W - L - T"), QStringLiteral("Win %")));

    QVector<const ConferenceRow*> active;
    for (const ConferenceRow& conf : st.Conferences)
        if (conf.isActive())
            active.append(&conf);
    int k = 0;
    for (const ConferenceRow* conf : active) {
        // The season record, rating and tiebreaker fill the left group, and the week values fill
        // the right.
        QStringList v{WinLossTieText(conf->SeasonWins, conf->SeasonLosses, conf->SeasonTies),
                      FormatFixed(conf->SeasonRating, 2), FormatNumber(conf->SeasonTiebreaker),
                      WinLossTieText(conf->WeekWins, conf->WeekLosses, conf->WeekTies),
                      FormatFixed(conf->WeekRating, 2), FormatNumber(conf->WeekTiebreaker)};
        page.Line(QStringLiteral("<tr><td>") + QString::number(++k) + QStringLiteral("</td><td>") +
                  conferenceName(c, conf->ConferenceNumber) + QStringLiteral("</td>") + valueCells(v));
    }
    page.Line(QStringLiteral("</tr></table>"));

    // The member lines of every conference in order, built in memory.
    struct MemberLine {
        QString name;
        int wins, losses;
    };
    QVector<QVector<MemberLine>> members;
    for (const ConferenceRow* conf : active) {
        QVector<MemberLine> lines;
        for (const ConferenceMemberRow* row : MembersOfConference(st, s.Players, conf->ConferenceNumber))
            lines.append({s.Players[row->PlayerIndex].PlayingName.leftJustified(kPlayingNameWidth, QLatin1Char(' '), true),
                          row->SeasonWins, row->SeasonLosses});
        members.append(lines);
    }
    // The header's place follows the wins of the member line last read: the
    // first line of all for the page's first cell, the last line for the rest.
    int firstWins = 0, lastWins = 0;
    bool anyLine = false;
    for (const QVector<MemberLine>& lines : members)
        for (const MemberLine& line : lines) {
            if (!anyLine)
                firstWins = line.wins;
            anyLine = true;
            lastWins = line.wins;
        }

    page.Line(QStringLiteral("<table><tr><th><b><font color=white></tr><td><br><br></font></td></table>"));
    // Conferences go three to a table: for example, seven active conferences give tables of 3, 3
    // and 1.
    for (int start = 0; start < active.size(); start += 3) {
        const int end = std::min<int>(start + 3, active.size());
        page.Line(QStringLiteral(" <TABLE   BGCOLOR='#ECECEC' BORDER=1  cellpadding=4 BORDERCOLOR='#0000FF'>"));
        page.Line(QStringLiteral("<tr bgcolor=#cfcfcf>"));
        for (int i = start; i < end; ++i) {
            const QString wins = FormatNumber(active[i]->SeasonWins);
            QString heading = QStringLiteral("<th>") + conferenceName(c, active[i]->ConferenceNumber) +
                              (i == start ? QStringLiteral(" -") : QStringLiteral(" - ")) + wins +
                              QStringLiteral(" Wins");
            // The row closes after the last heading in the group.
            if (i == end - 1)
                heading += QStringLiteral("</tr>");
            page.Line(heading);
        }
        for (int i = start; i < end; ++i) {
            // The first cell of each group opens the row; the rest start new cells in it.
            page.Line(i == start ? QStringLiteral("<TR><TD><FONT COLOR='#000000' ><b><PRE>")
                                 : QStringLiteral("<TD height='10%'><FONT COLOR='#000000' ><b><PRE>"));
            page.Line(QStringLiteral("<FONT COLOR=black >"));
            // Only the very first cell on the page uses the first member's wins; every other cell
            // uses the last member's. For example, 120 first wins make the first header wide.
            page.Line(NewLookHeaderLine((i == 0 ? firstWins : lastWins) > 99));
            page.Line(QStringLiteral("</font>"));
            for (const MemberLine& line : members[i])
                page.Line(NewLookMemberLine(line.name, line.wins, line.losses));
            // The last cell of the group closes the row and the table.
            page.Line(i == end - 1 ? QStringLiteral("</pre></td></tr></table>") : QStringLiteral("</pre>"));
        }
    }
    page.Line(QStringLiteral("<br><br><STRONG><FONT COLOR='#808080' >") + PoolPageRightsNotice());
    page.Line(QStringLiteral(" </FONT></STRONG></CENTER>"));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
    return page;
}
