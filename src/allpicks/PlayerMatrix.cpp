/*
 * Builds the week's player-pick matrix as fixed-width text lines and renders it, with a week
 * consensus table, into an HTML page. BuildPlayerMatrix takes the week's slots with both teams and
 * writes header rows in away/home or favourite/underdog form. For each regular-pool member it then
 * adds an optional points line, a picks line tagged with the member's position, and a separator.
 * It also counts members who made any pick and tallies the week consensus that
 * matrixConsensusTable later reads. BuildPlayerMatrixPage puts the header rows and lines inside
 * the pool's preformatted table, then the consensus table.
 */
#include "allpicks/PlayerMatrix.h"

#include "allpicks/ConsensusPages.h"
#include "core/TextHelpers.h"
#include "pool/PicksModel.h"
#include "pool/StandingsPages.h"

#include <cmath>

namespace {
constexpr int kCell = 4;

// Right-aligned in a 4-character cell; a longer text widens the cell.
QString cell(const QString& text)
{
    // Right-aligned in 4 characters: "NE" becomes "  NE" and "Pk" becomes "  Pk".
    return QString(qMax(0, kCell - int(text.size())), QLatin1Char(' ')) + text;
}

QString label(const AppState& s, int team)
{
    // A team code outside 0..kTeamTextCodes-1 gives an empty label.
    return team >= 0 && team < kTeamTextCodes ? s.TeamCityAbbrs[team] : QString();
}
} // namespace

QString PlayerMatrixSeparator()
{
    // Width is the name field plus one cell per game slot plus one for the tiebreaker; it follows
    // kGameSlots, not the number of games shown.
    return QString(kPlayingNameWidth + kGameSlots * kCell + kCell, QLatin1Char('-'));
}

QString MatrixLineText(float value)
{
    // A fractional value shows its floor followed by a half sign: 3.5 gives "3½"; -3.5 floors to
    // -4 and gives "-4½".
    if (value != std::floor(value))
        return QString::number(qint64(std::floor(value))) + QChar(0x00BD);
    return FormatNumber(value);
}

PlayerMatrix BuildPlayerMatrix(const AppState& s, int weekSlot, bool showPoints, bool showAll)
{
    PlayerMatrix m;
    const QVector<int> games = SlotsWithBothTeams(s.Schedule, weekSlot);
    auto game = [&](int g) -> const GameRecord& { return s.Schedule.at(g, weekSlot); };

    // Any value other than exactly "Yes" takes the away/home layout.
    if (s.SpreadsInUse != QLatin1String("Yes")) {
        m.BottomRow = QStringLiteral("      HOME        ");
        m.TopRow = QStringLiteral("      AWAY        ");
        for (int g : games) {
            m.BottomRow += cell(label(s, game(g).HomeTeam));
            m.TopRow += cell(label(s, game(g).AwayTeam));
        }
        // In the away/home layout the points row is just two blanks.
        m.PointsRow = QStringLiteral("  ");
        m.HomeLabel = m.BottomRow.toUpper() + QStringLiteral("  TB ");
        m.PointsLabel = m.TopRow + QStringLiteral(" ");
    } else {
        m.BottomRow = QStringLiteral("  UNDERDOG        ");
        m.TopRow = QStringLiteral("  FAVORITE        ");
        m.PointsRow = QStringLiteral("      PTS.        ");
        for (int g : games) {
            const GameRecord& x = game(g);
            // A lower away spread means the visitor is favoured: the away team goes on top, the
            // capitalised home team at the bottom, and the home spread is shown. Equal spreads
            // take the other branch, where the home team is the favourite and a zero away spread
            // shows "Pk".
            if (x.AwaySpread < x.HomeSpread) {
                m.BottomRow += cell(label(s, x.HomeTeam).toUpper());
                m.TopRow += cell(label(s, x.AwayTeam));
                m.PointsRow += cell(MatrixLineText(x.HomeSpread));
            } else {
                m.BottomRow += cell(label(s, x.AwayTeam));
                m.TopRow += cell(label(s, x.HomeTeam).toUpper());
                m.PointsRow += cell(x.AwaySpread == 0 ? QStringLiteral("Pk") : MatrixLineText(x.AwaySpread));
            }
        }
        m.HomeLabel = m.BottomRow + QStringLiteral("  TB ");
        m.AwayLabel = m.TopRow + QStringLiteral(" ");
        m.PointsLabel = m.PointsRow + QStringLiteral(" ");
    }

    // position is the index within members, not within s.Players, and is what the picks line
    // carries.
    const QVector<int> members = RegularPoolMembers(s.Players, s.PlayerCount);
    for (int position = 0; position < members.size(); ++position) {
        const PlayerRecord& p = s.Players[members[position]];
        QString picks = FixedText(p.PlayingName, kPlayingNameWidth);
        QString points(kPlayingNameWidth, QLatin1Char(' '));
        bool played = false;
        for (int g : games) {
            const int pick = p.Picks[weekSlot][g];
            // A member has played when any shown game has a nonzero pick.
            played = played || pick != 0;
            picks += cell(pick ? label(s, pick) : QString());
            const int pts = p.Points[weekSlot][g];
            // A points cell appears only for a picked game with positive points; otherwise 4
            // blanks keep the columns aligned.
            points += pick && pts > 0 ? cell(QString::number(pts)) : QString(kCell, QLatin1Char(' '));
        }
        picks += cell(QString::number(p.Tiebreaker[weekSlot]));
        // Counted before the showAll filter, so PlayedThisWeekCount includes members whose lines
        // are then left out.
        if (played)
            ++m.PlayedThisWeekCount;
        if (!played && !showAll)
            continue;
        // The points line and separator carry -1 and the picks line carries the member's position.
        if (showPoints)
            m.Lines.append({points, -1});
        m.Lines.append({picks, position});
        m.Lines.append({PlayerMatrixSeparator(), -1});
    }
    // matrixConsensusTable reads this consensus by slot.
    m.WeekConsensus = TallyWeekConsensus(s.Schedule, s.Players, s.PlayerCount, weekSlot);
    return m;
}

namespace {
using allpicks_cells::Cell;
using allpicks_cells::Font;

void matrixConsensusTable(PageWriter& page, const AppState& s, const PlayerMatrix& m, int week)
{
    const QString red = QStringLiteral("<TD ALIGN=CENTER>") + Font(QStringLiteral("#FF0000"));
    const QString blue = QStringLiteral("<TD ALIGN=CENTER>") + Font(QStringLiteral("#0000FF"));
    const QString black = QStringLiteral("<TD ALIGN=CENTER>") + Font(QStringLiteral("#000000"));
    // The total-points rows follow SeasonSortOrder being exactly "Points".
    const bool points = s.SeasonSortOrder == QLatin1String("Points");
    QVector<int> games;
    // The table's columns come from consensus records with an away team, not from the games shown
    // in the matrix.
    for (int g = 0; g < kGameSlots; ++g)
        if (m.WeekConsensus[g].AwayTeam != 0)
            games.append(g);
    auto row = [&](const QString& opening, const QString& caption, auto value) {
        page.Line(QStringLiteral("<TR>"));
        page.Line(Cell(opening, QStringLiteral("<B>") + caption + QStringLiteral("</B>")));
        for (int g : games)
            page.Line(Cell(black, value(m.WeekConsensus[g])));
        page.Line(QStringLiteral("</TR>"));
    };
    page.Line(QStringLiteral("<TABLE BORDER=3 CELLPADDING=3 CELLSPACING=0 BGCOLOR=WHITE BORDERCOLOR=\"C0C0C0\" >"));
    page.Line(QStringLiteral("<TR BGCOLOR=\"#000000\">"));
    // The title spans the caption column plus one per game.
    page.Line(QStringLiteral("<TD ALIGN=MIDDLE COLSPAN=") + QString::number(games.size() + 1) + QStringLiteral(">")
              + Font(QStringLiteral("#FFFFFF")) + QStringLiteral("&nbsp;Consensus Report Week ")
              + QString::number(week) + QStringLiteral("&nbsp;</FONT></TD>"));
    page.Line(QStringLiteral("</TR>"));
    using C = GameConsensusRecord;
    row(red, QStringLiteral("Away"), [&](const C& c) { return HtmlEscape(label(s, c.AwayTeam)); });
    row(red, QStringLiteral("#Picks:"), [](const C& c) { return QString::number(c.AwayPicks); });
    row(red, QStringLiteral("Pct:"), [](const C& c) { return FormatFixed(c.AwayPercent, 0) + QStringLiteral("%"); });
    if (points)
        row(blue, QStringLiteral("Total Pts:"), [](const C& c) { return QString::number(c.AwayPoints); });
    page.Line(QStringLiteral("<TR>"));
    // games.size() + 1 blank cells: the caption column plus each game.
    for (int i = 0; i <= games.size(); ++i)
        page.Line(Cell(black, QStringLiteral("&nbsp;")));
    page.Line(QStringLiteral("</TR>"));
    row(blue, QStringLiteral("Home"), [&](const C& c) { return HtmlEscape(label(s, c.HomeTeam)); });
    row(blue, QStringLiteral("#Picks:"), [](const C& c) { return QString::number(c.HomePicks); });
    row(blue, QStringLiteral("Pct:"), [](const C& c) { return FormatFixed(c.HomePercent, 0) + QStringLiteral("%"); });
    if (points)
        row(blue, QStringLiteral("Total Pts:"), [](const C& c) { return QString::number(c.HomePoints); });
    page.Line(QStringLiteral("</TABLE><P></p>"));
}
} // namespace

PageWriter BuildPlayerMatrixPage(const AppState& s, const PlayerMatrix& m, int week)
{
    PageWriter page;
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WritePoolPageHead(page, s, QStringLiteral("Player Selections"), s.PageHoverColor, s.PoolPageTransition);
    WritePoolPageBodyTop(page, s, QStringLiteral("Player Selections For Week ") + QString::number(week),
                         s.PoolPageLinkColor, s.PoolPageVisitedLinkColor);
    WritePoolTableStart(page, s);
    page.Line();
    page.Line(HtmlEscape(m.TopRow));
    page.Line(HtmlEscape(m.PointsRow));
    // " TB" is appended to the bottom header row so it heads the tiebreaker cell of each picks
    // line.
    page.Line(HtmlEscape(m.BottomRow) + QStringLiteral("  TB"));
    page.Line(PlayerMatrixSeparator());
    for (const PlayerMatrixLine& line : m.Lines)
        page.Line(HtmlEscape(line.Text));
    page.Line();
    // The closing tags include "</B>" only when PoolPageBoldText is set.
    page.Line(s.PoolPageBoldText ? QStringLiteral("</PRE></B></FONT></TD></TR></TABLE><P></P>")
                                 : QStringLiteral("</PRE></FONT></TD></TR></TABLE><P></P>"));
    matrixConsensusTable(page, s, m, week);
    WritePoolPageFooter(page, s, false, kAllPicksPageNotice);
    // The sound tag is written only when PoolPageSound is on.
    if (s.PoolPageSound)
        page.Line(BuildSoundTag(s, s.PoolPageMidiFile));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
    return page;
}
