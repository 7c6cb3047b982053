/*
 * Scores the High 5 side pool and builds its standings page. Settings come from the [High5]
 * section of the settings file. BuildHigh5Rows makes one work row per roster entry, and
 * StoreHigh5Picks turns five team texts into per-game pick cells. ComputeHigh5Season replays
 * ScoreHigh5Week over every week up to the chosen one and re-sorts after each week. The rows then
 * hold season totals plus the last week's pick texts and results, which both the window's grid and
 * BuildHigh5Page read. Week slots are zero-based, so week 1 is slot 0.
 */
#include "sidepools/highfive/High5Pool.h"

#include "core/AppState.h"
#include "core/TextHelpers.h"
#include "platform/PrivateProfile.h"
#include "pool/PoolScoring.h"
#include "pool/StandingsPages.h"

#include <algorithm>

namespace {

// Every key defaults to "0". A missing key therefore reads as zero for the numbers, and as none of
// the recognised words for the spread and sort settings.
QString ReadKey(const QString& key, const QString& iniPath)
{
    return platform::GetPrivateProfileString(kHigh5Section, key, QStringLiteral("0"), 255, iniPath);
}

// The schedule is indexed by game slot first, then by week slot. Every schedule lookup in this
// file goes through here, so that order is kept in one place.
const GameRecord& GameOf(const SeasonSchedule& schedule, int weekSlot, int gameSlot)
{
    return schedule.games[gameSlot][weekSlot];
}

// Guards indexing by week slot. Out-of-range slots make StoreHigh5Picks and ScoreHigh5Week do
// nothing, and they leave BuildHigh5Page with no games to list.
bool ValidWeekSlot(int weekSlot) { return weekSlot >= 0 && weekSlot < kWeekSlots; }

// The opening of a centred black-text cell. It is shared by the middle row of the game table and
// by the standings rows.
const QString kBlackCell =
    QStringLiteral("<TD ALIGN=CENTER><FONT FACE=\"MS Sans Serif\" COLOR=\"#000000\" SIZE=\"-1\">");

} // namespace

// Each number is the leading number of its key's text, found through LeadingNumber. The spread
// setting is on only for the exact word "playing". "sortwins" gives Points or Player for its two
// words and None for anything else, including the "0" default.
High5Settings ReadHigh5Settings(const QString& iniPath)
{
    High5Settings s;
    for (int i = 0; i < 5; ++i)
        s.WinValues[i] = int(LeadingNumber(ReadKey(QStringLiteral("win%1").arg(i + 1), iniPath)));
    s.WinColour = quint32(LeadingNumber(ReadKey(QStringLiteral("wincolour"), iniPath)));
    s.LossColour = quint32(LeadingNumber(ReadKey(QStringLiteral("losscolour"), iniPath)));
    s.AgainstSpread = ReadKey(QStringLiteral("pointspreads"), iniPath) == QLatin1String("playing");
    const QString sort = ReadKey(QStringLiteral("sortwins"), iniPath);
    s.Sort = sort == QLatin1String("points")   ? High5Sort::Points
             : sort == QLatin1String("player") ? High5Sort::Player
                                               : High5Sort::None;
    return s;
}

// The inverse of the spread reading in ReadHigh5Settings: only "playing" reads back as on.
QString High5SpreadText(bool againstSpread)
{
    return againstSpread ? QStringLiteral("playing") : QStringLiteral("no");
}

// None maps to an empty string, which ReadHigh5Settings reads back as None as well.
QString High5SortText(High5Sort sort)
{
    switch (sort) {
    case High5Sort::Points: return QStringLiteral("points");
    case High5Sort::Player: return QStringLiteral("player");
    case High5Sort::None: break;
    }
    return {};
}

// Rows follow roster order, and PlayerIndex is each player's position. Non-members are included so
// that indexes stay aligned with the roster; the scorer, the page and the grid skip rows whose
// High5Member is 0.
QVector<High5StandingRecord> BuildHigh5Rows(const QVector<PlayerRecord>& players)
{
    QVector<High5StandingRecord> rows(players.size());
    for (int i = 0; i < rows.size(); ++i) {
        rows[i].PlayerIndex = qint16(i);
        rows[i].High5Member = players[i].High5Member;
    }
    return rows;
}

// Picks sit in the per-game cells of the week, and zero means no pick. This collects the non-zero
// cells in game-slot order. A slot outside kPlayerWeekSlots gives an empty list.
QVector<int> High5PicksOfWeek(const PlayerRecord& member, int weekSlot)
{
    QVector<int> teams;
    if (weekSlot < 0 || weekSlot >= kPlayerWeekSlots)
        return teams;
    for (int g = 0; g < kGameSlots; ++g)
        if (member.High5Picks[weekSlot][g] != 0)
            teams.append(member.High5Picks[weekSlot][g]);
    return teams;
}

void StoreHigh5Picks(PlayerRecord& member, const SeasonSchedule& schedule, int weekSlot,
                     const QString (&teamLocations)[kTeamTextCodes], const QStringList& listTexts)
{
    // For an out-of-range slot, the member's picks are left untouched.
    if (!ValidWeekSlot(weekSlot))
        return;
    // The week is cleared first, so a team removed from the lists does not stay behind in its old
    // game's cell.
    for (int g = 0; g < kGameSlots; ++g)
        member.High5Picks[weekSlot][g] = 0;

    QVector<int> listTeams;
    // Each text becomes a team number from 1 to 32, taken from its first case-insensitive match
    // against the trimmed locations. Blank or unmatched text becomes 0, which never matches a game
    // team below.
    for (const QString& text : listTexts) {
        const QString wanted = text.trimmed();
        int team = 0;
        if (!wanted.isEmpty()) {
            for (int t = 1; t <= 32; ++t) {
                if (teamLocations[t].trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
                    team = t;
                    break;
                }
            }
        }
        listTeams.append(team);
    }

    // A pick is stored in the cell of the game its team plays, so a team with no game that week is
    // dropped. Within one game the later list wins. For example, if lists 1 and 2 name the home
    // and away teams of game 4, cell 4 holds list 2's team.
    for (int g = 0; g < kGameSlots; ++g) {
        const GameRecord& game = GameOf(schedule, weekSlot, g);
        for (int team : listTeams) {
            if (team != 0 && (team == game.HomeTeam || team == game.AwayTeam))
                member.High5Picks[weekSlot][g] = quint8(team);
        }
    }
}

void ScoreHigh5Week(QVector<High5StandingRecord>& rows, const QVector<PlayerRecord>& players,
                    const SeasonSchedule& schedule, int weekSlot, const High5Settings& settings,
                    const QString (&cityAbbrs)[kTeamTextCodes])
{
    // Only an in-range slot is scored; otherwise every row keeps its values.
    if (!ValidWeekSlot(weekSlot))
        return;
    // Each row's week points and its winner count for this week restart at zero. SeasonPoints,
    // however, is only ever added to, so it must be zeroed before weeks are replayed, as
    // ComputeHigh5Season does.
    for (High5StandingRecord& row : rows) {
        row.WeekPoints = 0;
        row.WeekWinners[weekSlot] = 0;
        // Non-members, and rows whose index is out of range, keep their old pick texts and results
        // and add nothing to the season.
        if (row.High5Member == 0 || row.PlayerIndex < 0 || row.PlayerIndex >= players.size())
            continue;
        // Blank slots hold a single space. The page escapes it and the grid trims it to empty.
        row.PickTexts.fill(QStringLiteral(" "));
        row.PickResults.fill(QStringLiteral(" "));
        const PlayerRecord& member = players[row.PlayerIndex];
        int shown = 0;
        // Picks are walked in game-slot order. The first five get their team abbreviation shown;
        // any further pick is still counted toward winners but has no text slot.
        for (int g = 0; g < kGameSlots; ++g) {
            const int pick = member.High5Picks[weekSlot][g];
            if (pick == 0)
                continue;
            const QString abbr = pick < kTeamTextCodes ? cityAbbrs[pick] : QString();
            if (shown < 5)
                row.PickTexts[shown++] = abbr;
            const GameRecord& game = GameOf(schedule, weekSlot, g);
            // A game that is not yet decided leaves the pick's result as a space and adds no
            // winner.
            if (!IsGameDecided(game, settings.AgainstSpread))
                continue;
            // Against the spread, the spread winner and loser decide the pick; otherwise the
            // straight result does. A zero winner or loser never matches a pick.
            const int winner = settings.AgainstSpread ? game.SpreadWinner : game.Winner;
            const int loser = settings.AgainstSpread ? game.SpreadLoser : game.Loser;
            QString mark;
            if (winner != 0 && pick == winner) {
                ++row.WeekWinners[weekSlot];
                mark = QStringLiteral("y");
            } else if (loser != 0 && pick == loser) {
                mark = QStringLiteral("n");
            }
            if (mark.isEmpty())
                continue;
            // The mark goes to every shown slot with the same abbreviation, because the slot
            // number of the pick is not kept.
            for (int i = 0; i < 5; ++i)
                if (row.PickTexts[i] == abbr)
                    row.PickResults[i] = mark;
        }
        // Points come from the win-value table. With values 1, 2, 4, 8 and 16, three winning picks
        // make the week worth 4; zero winners are worth 0.
        row.WeekPoints = float(settings.WeekValue(row.WeekWinners[weekSlot]));
        row.SeasonPoints += row.WeekPoints;
    }
}

void ComputeHigh5Season(QVector<High5StandingRecord>& rows, const QVector<PlayerRecord>& players,
                        const SeasonSchedule& schedule, int currentWeek, const High5Settings& settings,
                        const QString (&cityAbbrs)[kTeamTextCodes])
{
    // Everything is zeroed first, so replaying the weeks from slot 0 gives season totals that do
    // not double-count earlier runs.
    for (High5StandingRecord& row : rows) {
        row.WeekPoints = 0;
        row.SeasonPoints = 0;
        row.WeekWinners.fill(0);
    }
    // Weeks 1 to currentWeek map to slots 0 to currentWeek-1, capped at kWeekSlots. For example,
    // currentWeek 3 scores slots 0, 1 and 2, and currentWeek 0 scores none.
    const int lastSlot = std::min(currentWeek, kWeekSlots) - 1;
    for (int w = 0; w <= lastSlot; ++w) {
        ScoreHigh5Week(rows, players, schedule, w, settings, cityAbbrs);
        // The sort is stable and is repeated after each week, so rows tied on season points keep
        // the order the previous week left. Sorting only reorders the rows. Each row carries its
        // PlayerIndex, so later weeks still score the right player.
        if (settings.Sort == High5Sort::Points)
            std::stable_sort(rows.begin(), rows.end(), [](const High5StandingRecord& a, const High5StandingRecord& b) {
                return a.SeasonPoints > b.SeasonPoints;
            });
        else if (settings.Sort == High5Sort::Player)
            std::stable_sort(rows.begin(), rows.end(), [](const High5StandingRecord& a, const High5StandingRecord& b) {
                return a.PlayerIndex < b.PlayerIndex;
            });
    }
}

// Sums the win value of each of the first 17 week counts. After ComputeHigh5Season, the weeks that
// were not scored hold 0 winners and add nothing.
int High5YearToDate(const High5StandingRecord& row, const High5Settings& settings)
{
    int total = 0;
    for (int w = 0; w < 17; ++w)
        total += settings.WeekValue(row.WeekWinners[w]);
    return total;
}

PageWriter BuildHigh5Page(const AppState& s, const QVector<High5StandingRecord>& rows,
                          const High5Settings& settings, int currentWeek)
{
    // The week slot of the page's week. The headings show currentWeek, while the games are read
    // from this slot.
    const int w = currentWeek - 1;
    PageWriter page;

    // Which games of the week are played.
    std::array<bool, kGameSlots> played{};
    bool anyPlayed = false;
    QVector<int> games;
    // A game counts only when both teams are set. It counts as played when either score is
    // non-zero, so a 0-0 game shows no score. With an out-of-range week, the game table has
    // headings only.
    if (ValidWeekSlot(w)) {
        for (int g = 0; g < kGameSlots; ++g) {
            const GameRecord& game = GameOf(s.Schedule, w, g);
            if (game.HomeTeam == 0 || game.AwayTeam == 0)
                continue;
            games.append(g);
            played[g] = game.HomeScore != 0 || game.AwayScore != 0;
            anyPlayed = anyPlayed || played[g];
        }
    }

    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WritePoolPageHead(page, s, QStringLiteral("High Pool"), s.PageHoverColor, s.PoolPageTransition);
    WritePoolPageBodyTop(page, s, QStringLiteral("High 5 For Week %1").arg(currentWeek), s.PoolPageLinkColor,
                         s.PoolPageVisitedLinkColor);

    const QString winHtml = ColorToHtml(settings.WinColour);
    const QString lossHtml = ColorToHtml(settings.LossColour);

    page.Line(QStringLiteral("<DIV align=center>"));
    page.Line(QStringLiteral("<TABLE cellSpacing=0 cellPadding=2 width=60% border=2 bgcolor=\"#FFFFFF\">"));
    page.Line(QStringLiteral("  <TBODY>"));

    const QString headTop = QStringLiteral(
        "<TD ALIGN=CENTER VALIGN=TOP><FONT FACE=\"MS Sans Serif\" COLOR=\"#FF0000\" SIZE=\"-1\">");
    const QString headMiddle =
        QStringLiteral("<TD ALIGN=CENTER><FONT FACE=\"MS Sans Serif\" COLOR=\"#FF0000\" SIZE=\"-1\">");
    const QString headBottom = QStringLiteral(
        "<TD ALIGN=CENTER VALIGN=TOP><FONT FACE=\"MS Sans Serif\" COLOR=\"#0000FF\" SIZE=\"-1\">");
    const QString gameTop = QStringLiteral(
        "<TD ALIGN=CENTER VALIGN=TOP><FONT FACE=\"MS Sans Serif\" COLOR=\"#000000\" SIZE=\"-1\">");
    const QString gameMiddle = kBlackCell;

    // The team abbreviation, plus that team's score on a second line once the game is played. It
    // is only called for games in `games`, so w is a valid slot here.
    auto teamText = [&](int g, int team) {
        const GameRecord& game = GameOf(s.Schedule, w, g);
        QString text = team >= 0 && team < kTeamTextCodes ? HtmlEscape(s.TeamCityAbbrs[team]) : QString();
        if (played[g])
            text += QStringLiteral("<br>") + QString::number(team == game.HomeTeam ? game.HomeScore : game.AwayScore);
        return text;
    };
    // The "Score:" caption is added to the row headings only when some game of the week has a
    // score.
    auto heading = [&](const QString& label) {
        return QStringLiteral("<B>") + label + (anyPlayed ? QStringLiteral("</B><br>Score:</TD>")
                                                          : QStringLiteral("</B></TD>"));
    };

    QString top = QStringLiteral("<TR>") + headTop;
    QString middle = QStringLiteral("<TR>") + headMiddle;
    QString bottom = QStringLiteral("<TR>") + headBottom;
    // Against the spread, the three rows are favourite, line and underdog. Otherwise they are
    // away, "@" and home.
    if (settings.AgainstSpread) {
        top += heading(QStringLiteral("Favorite"));
        middle += QStringLiteral("Line:</TD>");
        bottom += heading(QStringLiteral("Underdog"));
    } else {
        top += heading(QStringLiteral("Away"));
        middle += QStringLiteral("&nbsp;</TD>");
        bottom += heading(QStringLiteral("Home"));
    }
    for (int g : games) {
        const GameRecord& game = GameOf(s.Schedule, w, g);
        if (settings.AgainstSpread) {
            // The home team is the favourite when its spread is not above the away spread, so
            // equal spreads list the home team first. The line shown is the larger of the two
            // values. For example, a home spread of -3 and an away spread of 3 make the home team
            // the favourite, with a line of 3.
            const bool homeFavourite = game.HomeSpread <= game.AwaySpread;
            const int favourite = homeFavourite ? game.HomeTeam : game.AwayTeam;
            const int underdog = homeFavourite ? game.AwayTeam : game.HomeTeam;
            top += gameTop + teamText(g, favourite) + QStringLiteral("</TD>");
            middle += gameMiddle + FormatNumber(std::max(game.HomeSpread, game.AwaySpread)) + QStringLiteral("</TD>");
            bottom += gameTop + teamText(g, underdog) + QStringLiteral("</TD>");
        } else {
            top += gameTop + teamText(g, game.AwayTeam) + QStringLiteral("</TD>");
            middle += gameMiddle + QStringLiteral("@</TD>");
            bottom += gameTop + teamText(g, game.HomeTeam) + QStringLiteral("</TD>");
        }
    }
    page.Line(top + QStringLiteral("</TR>"));
    page.Line(middle + QStringLiteral("</TR>"));
    page.Line(bottom + QStringLiteral("</TR></table>"));

    // Points per number of winners.
    page.Line(QStringLiteral("<TABLE cellSpacing=0 cellPadding=2 width=60% border=2 bgcolor=#FFFFFF>"));
    page.Line(QStringLiteral(" <TR>"));
    // One cell per winner count. The unit is "pts" only for values above 1, so 1 and 0 read "pt".
    // The fifth cell also closes the row.
    for (int i = 0; i < 5; ++i) {
        const int value = settings.WinValues[i];
        QString label = i == 0 ? QStringLiteral("<B><center>1 win = ")
                               : QStringLiteral("<B><center>%1 wins = ").arg(i + 1);
        QString unit = value > 1 ? QStringLiteral(" pts</B></TD>") : QStringLiteral(" pt</B></TD>");
        if (i == 4)
            unit += QStringLiteral("</TR>");
        page.Line(QStringLiteral("<TD>") + label + QString::number(value) + unit);
    }
    page.Line(QStringLiteral("</B></TD></TR></TBODY></TABLE>"));

    // Legend.
    page.Line(QStringLiteral("<TABLE cellSpacing=0 cellPadding=3 border=2 bgcolor=#FFFFFF >"));
    page.Line(QStringLiteral(" <TR>"));
    page.Line(QStringLiteral("<center>"));
    page.Line(settings.AgainstSpread ? QStringLiteral("<td>Point Spreads In Use</td>")
                                     : QStringLiteral("<td>Point Spreads Are NOT Being Used</td>"));
    // The sort cell appears only when a sort is chosen.
    if (settings.Sort == High5Sort::Points)
        page.Line(QStringLiteral("<td>Sorted by YTD Points</td>"));
    else if (settings.Sort == High5Sort::Player)
        page.Line(QStringLiteral("<td>Sorted by Player</td>"));
    // A coloured cell's text in black or white, whichever reads on it.
    auto colouredOpen = [](quint32 colour) {
        return QStringLiteral("><FONT FACE=\"MS Sans Serif\" COLOR=\"") +
               ContrastingHtmlColor(colour) + QStringLiteral("\" SIZE=\"-1\">");
    };
    // These are built once and used both for the legend and for each coloured pick cell, so the
    // legend matches the table.
    const QString lossOpen = colouredOpen(settings.LossColour);
    const QString winOpen = colouredOpen(settings.WinColour);
    page.Line(QStringLiteral("<TD ALIGN=CENTER BGCOLOR=") + lossHtml + lossOpen + QStringLiteral("Team Lost</td>"));
    page.Line(QStringLiteral("<TD ALIGN=CENTER BGCOLOR=") + winHtml + winOpen + QStringLiteral("Team Won</td>"));
    page.Line(QStringLiteral("<td><font color=black><b>Team Still Playing</font></td>"));
    page.Line(QStringLiteral("</B></TR></TABLE>"));
    page.Line(QStringLiteral("<br><br>"));

    // Standings.
    page.Line(QStringLiteral("<TABLE BORDER=3 CELLPADDING=3 CELLSPACING=0 BGCOLOR=WHITE BORDERCOLOR=\"C0C0C0\" >"));
    // The heading row has the name, season points, five pick columns and weeks 1 to 17.
    const QString whiteCell =
        QStringLiteral("<TD ALIGN=CENTER><FONT FACE=\"MS Sans Serif\" COLOR=\"#FFFFFF\" SIZE=\"-1\">");
    QString head = QStringLiteral("<TR BGCOLOR=\"#000000\">") + whiteCell + QStringLiteral("Player / Week</TD>") +
                   whiteCell + QStringLiteral("Points</TD>");
    for (int i = 1; i <= 5; ++i)
        head += whiteCell + QStringLiteral("Pick%1</TD>").arg(i);
    for (int k = 1; k <= 17; ++k)
        head += whiteCell + QString::number(k) + QStringLiteral("</TD>");
    page.Line(head + QStringLiteral("</TR>"));
    page.Line(QStringLiteral("<!-- START OF  LIST    -->"));

    // Rows appear in the order the last computation sorted them. Non-members and rows with
    // out-of-range indexes are skipped.
    for (const High5StandingRecord& row : rows) {
        if (row.High5Member == 0 || row.PlayerIndex < 0 || row.PlayerIndex >= s.Players.size())
            continue;
        page.Line(QStringLiteral("<TR>"));
        page.Line(kBlackCell + HtmlEscape(s.Players[row.PlayerIndex].PlayingName.trimmed()) + QStringLiteral("</TD>"));
        page.Line(kBlackCell + FormatNumber(row.SeasonPoints) + QStringLiteral("</td>"));
        for (int i = 0; i < 5; ++i) {
            const QString& result = row.PickResults[i];
            const QString text = HtmlEscape(row.PickTexts[i]);
            // Won and lost picks take the win or loss colour, with contrasting text. Undecided or
            // blank picks stay black on white.
            if (result == QLatin1String("y") || result == QLatin1String("n"))
                page.Line(QStringLiteral("<TD ALIGN=CENTER BGCOLOR=") +
                          (result == QLatin1String("y") ? winHtml + winOpen : lossHtml + lossOpen) + text +
                          QStringLiteral("</td>"));
            else
                page.Line(kBlackCell + text + QStringLiteral("</td>"));
        }
        // Weeks up to currentWeek, and within kPlayerWeekSlots, show the week's value, 0 included.
        // The rest of the 17 week columns are blank.
        for (int k = 1; k <= currentWeek && k <= kPlayerWeekSlots; ++k)
            page.Line(kBlackCell + QString::number(settings.WeekValue(row.WeekWinners[k - 1])) + QStringLiteral("</td>"));
        for (int k = currentWeek + 1; k <= 17; ++k)
            page.Line(kBlackCell + QStringLiteral("&nbsp;</td>"));
        page.Line(QStringLiteral("</TR>"));
    }
    page.Line(QStringLiteral("</TABLE><P>"));
    page.Line(QStringLiteral("<STRONG><FONT COLOR=\"red\" >") + PoolPageRightsNotice() + QStringLiteral("<BR>"));
    page.Line(HtmlEscape(s.PoolTitle) + QStringLiteral(" </FONT></STRONG></CENTER>"));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
    return page;
}
