/*
 * Ranks the pool's members by their record in one corner of the league over weeks 1 to the current
 * week, and formats that ranking. RankPoolAnalyst drives the flow: it makes one fresh row per
 * member plus one spare row, has TallyPoolAnalystRows score every pick through ScorePick and add
 * it zero, one or two times as PoolAnalystCount decides, fills in the percentages, and sorts the
 * member rows. ShowPoolAnalystList turns the sorted rows into fixed-width lines. A
 * PoolAnalystReport carries those lines into the text, clipboard, printout and HTML outputs, and
 * all four use PoolAnalystHeading for the column labels.
 */
#include "analyses/PoolAnalyst.h"

#include "analyses/AnalysesText.h"
#include "core/ReportOutput.h"
#include "core/TextHelpers.h"
#include "pool/StandingsPages.h"

#include <algorithm>
#include <initializer_list>

namespace {

using analyses_text::Centred66;
using analyses_text::PadLeft;
using analyses_text::PadRight;

// A category's caption and its team numbers; the list is searched linearly by
// PoolAnalystCategoryHas.
struct Category {
    const char* caption;
    std::initializer_list<int> teams;   // empty: every team
};

// Indexed by category number 0..10, in the order the captions are listed; the numbers are team
// codes as the schedule stores them.
const Category kCategories[kPoolAnalystCategories] = {
    {"All Teams", {}},
    {"NFC Teams", {1, 2, 5, 6, 8, 10, 11, 17, 19, 20, 23, 26, 27, 28, 29, 30}},
    {"NFC East", {8, 20, 23, 30}},
    {"NFC North", {6, 10, 11, 17}},
    {"NFC South", {2, 5, 19, 29}},
    {"NFC West", {1, 26, 27, 28}},
    {"AFC Teams", {3, 4, 7, 9, 12, 13, 14, 15, 16, 18, 21, 22, 24, 25, 31, 32}},
    {"AFC East", {4, 16, 18, 21}},
    {"AFC North", {3, 7, 24, 31}},
    {"AFC South", {12, 13, 14, 32}},
    {"AFC West", {9, 15, 22, 25}},
};

} // namespace

// An out-of-range category gives an empty caption instead of failing.
QString PoolAnalystCategoryCaption(int category)
{
    if (category < 0 || category >= kPoolAnalystCategories)
        return {};
    return QString::fromLatin1(kCategories[category].caption);
}

// For category 0 the list is empty, so every team number matches, including 0 or numbers that are
// not teams.
bool PoolAnalystCategoryHas(int category, int team)
{
    if (category < 0 || category >= kPoolAnalystCategories)
        return false;
    const auto& teams = kCategories[category].teams;
    return teams.size() == 0 || std::find(teams.begin(), teams.end(), team) != teams.end();
}

QString PoolAnalystViewCaption(AnalystView view)
{
    return view == AnalystView::InGamesInvolving ? QStringLiteral("In Games Involving")
                                                 : QStringLiteral("When Betting On");
}

// A negative Category selects the single team sel.Team. "In Games Involving" counts each side of
// the game that falls in the category, so in a game between two NFC East teams, NFC East counts 2,
// and "All Teams" always counts 2. "When Betting On" counts the picked team once.
int PoolAnalystCount(const GameRecord& game, int pick, PickResult result, const PoolAnalystSelection& sel)
{
    const int home = game.HomeTeam, away = game.AwayTeam;
    if (sel.Category < 0) {
        if (sel.View == AnalystView::InGamesInvolving)
            return home == sel.Team || away == sel.Team ? 1 : 0;
        return pick == sel.Team ? 1 : 0;
    }
    if (sel.View == AnalystView::InGamesInvolving)
        return int(PoolAnalystCategoryHas(sel.Category, home)) + int(PoolAnalystCategoryHas(sel.Category, away));
    // A level game: the picked team is the home team when picked, else the away team.
    const int picked = result == PickResult::Win || result == PickResult::Loss ? pick : pick == home ? home : away;
    return PoolAnalystCategoryHas(sel.Category, picked) ? 1 : 0;
}

// Adds to the rows without resetting them, so the caller passes rows that start at zero. Only the
// first min(playerCount, players, rows) rows are touched, and a negative lastSlot tallies nothing.
void TallyPoolAnalystRows(QVector<PoolAnalystRow>& rows, const SeasonSchedule& schedule,
                          const QVector<PlayerRecord>& players, int playerCount, int lastSlot,
                          const PoolAnalystSelection& selection, bool againstSpread, TieRuleKind tieRule)
{
    const int count = std::min({playerCount, int(players.size()), int(rows.size())});
    const int last = qMin(lastSlot, kWeekSlots - 1);
    for (int m = 0; m < count; ++m) {
        PoolAnalystRow& row = rows[m];
        row.PlayerIndex = m;
        const PlayerRecord& member = players[m];
        for (int w = 0; w <= last; ++w) {
            for (int g = 0; g < kGameSlots; ++g) {
                const int pick = member.Picks[w][g];
                if (pick == 0)
                    continue;
                const PickScore score = ScorePick(schedule, member, w, g, againstSpread, tieRule);
                // Unpicked games (pick 0) and picks with no decided result add nothing.
                if (score.Result == PickResult::None || score.Result == PickResult::Undecided)
                    continue;
                // A level game scored as a win or loss by the tie rule is still level.
                const GameRecord& game = schedule.at(g, w);
                // The side is worked out again from the winner and loser, so that a level game
                // counts by the team picked even when the tie rule scored it as a win or a loss.
                const int winner = againstSpread ? game.SpreadWinner : game.Winner;
                const int loser = againstSpread ? game.SpreadLoser : game.Loser;
                const PickResult side = pick == winner ? PickResult::Win : pick == loser ? PickResult::Loss : PickResult::Tie;
                // n can be 2, and then the same score is added twice, wins and points alike.
                const int n = PoolAnalystCount(game, pick, side, selection);
                for (int i = 0; i < n; ++i)
                    AddPickScore(row, score);
            }
        }
    }
}

// Rows with no decided pick keep the WinPct they already had, which is 0 for fresh rows.
void ComputePoolAnalystPercentages(QVector<PoolAnalystRow>& rows)
{
    for (PoolAnalystRow& row : rows)
        if (row.Wins + row.Losses + row.Ties > 0)
            row.WinPct = WinPercentage(row.Wins, row.Losses, row.Ties);
}

void SortPoolAnalystRows(QVector<PoolAnalystRow>& rows, SortKey key)
{
    // Any key other than Wins or WinPct, including Points, ranks by PointsWon; wins are compared
    // as floats.
    const auto value = [key](const PoolAnalystRow& r) {
        switch (key) {
        case SortKey::Wins: return float(r.Wins);
        case SortKey::WinPct: return r.WinPct;
        case SortKey::Points: break;
        }
        return r.PointsWon;
    };
    // The members only: the last row stays where it is.
    const auto end = rows.isEmpty() ? rows.end() : rows.end() - 1;
    // A stable descending sort, so members with equal values stay in roster order; an empty vector
    // is left untouched.
    std::stable_sort(rows.begin(), end,
                     [&](const PoolAnalystRow& a, const PoolAnalystRow& b) { return value(a) > value(b); });
}

QVector<PoolAnalystRow> RankPoolAnalyst(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                        int playerCount, const PoolAnalystSelection& selection,
                                        const ScoringOptions& options)
{
    // A negative playerCount gives zero member rows, but the spare row is still made.
    const int count = qBound(0, playerCount, int(players.size()));
    QVector<PoolAnalystRow> rows(count + 1);
    // A lastSlot of CurrentWeek - 1 covers week slots 0..CurrentWeek-1; for example, CurrentWeek 3
    // tallies slots 0, 1 and 2.
    TallyPoolAnalystRows(rows, schedule, players, count, options.CurrentWeek - 1, selection, options.AgainstSpread,
                         options.TieRule);
    ComputePoolAnalystPercentages(rows);
    SortPoolAnalystRows(rows, options.SeasonSort);
    return rows;
}

QStringList ShowPoolAnalystList(const QVector<PoolAnalystRow>& rows, const QVector<PlayerRecord>& players,
                                int playerCount, bool pointsShown)
{
    QStringList lines;
    // Goes through the rows in ranked order; the spare last row sits past index count when the
    // rows come from RankPoolAnalyst.
    const int count = std::min({playerCount, int(players.size()), int(rows.size())});
    for (int i = 0; i < count; ++i) {
        const PoolAnalystRow& row = rows[i];
        const PlayerRecord& member = players[row.PlayerIndex];
        if (!IsRegularPoolMember(member))
            continue;
        // The columns are the name, a space, then wins in 3, losses in 5, ties in 4, the
        // percentage in 7 and the points in 8, all right-aligned.
        lines << PadRight(member.PlayingName, kPlayingNameWidth) + QLatin1Char(' ') + PadLeft(row.Wins, 3)
                     + PadLeft(row.Losses, 5) + PadLeft(row.Ties, 4) + PadLeft(FormatFixed(row.WinPct, 1), 7)
                     + PadLeft(pointsShown ? FormatFixed(row.PointsWon, 1) : QStringLiteral("N/A "), 8);
    }
    return lines;
}

QString PoolAnalystHeading()
{
    // " Tipwrights" is padded to 21 characters and the labels take 25, so the heading is 46
    // characters wide.
    return PadRight(QStringLiteral(" Tipwrights"), 21) + QStringLiteral("W    L   T    Pct.   Pts.");
}

namespace {

QString week(const PoolAnalystReport& r) { return QString::number(r.CurrentWeek); }

} // namespace

QStringList PoolAnalystTextLines(const PoolAnalystReport& r)
{
    QStringList out;
    // The text file version starts with an empty line and puts a colon after "Week".
    out << QString() << Centred66(QStringLiteral("The Pool Analyst for Week: ") + week(r)) << QString()
        << r.CategoryLine << QString() << PoolAnalystHeading() << QString();
    out += r.Lines;
    return out;
}

QString PoolAnalystClipboardText(const PoolAnalystReport& r)
{
    QStringList out;
    // Unlike the text lines, the clipboard version has no leading empty line and no colon in the
    // title.
    out << Centred66(QStringLiteral("The Pool Analyst for Week ") + week(r)) << QString() << r.CategoryLine
        << QString() << PoolAnalystHeading() << QString();
    out += r.Lines;
    return JoinLinesCrLf(out);
}

platform::PrintResult PrintPoolAnalyst(platform::Printout& p, const PoolAnalystReport& r)
{
    // Prints a blank line and then the underlined Courier heading. It runs once on the first page
    // and again after each page break, and leaves underline on for the caller to turn off.
    const auto heading = [&p] {
        p.SetFontName(QStringLiteral("Courier New"));
        p.SetFontSize(12);
        p.SetFontWeight(500);
        p.SetFontUnderline(true);
        p.Print();
        p.Print(PoolAnalystHeading());
    };
    p.SetCurrentXY(0, 200);
    p.SetFontName(QStringLiteral("Times New Roman"));
    p.SetFontSize(18);
    p.SetFontWeight(600);
    p.SetFontUnderline(true);
    const QString title = QStringLiteral("The Pool Analyst: Week ") + week(r);
    analyses_text::PrintCentred(p, title);
    p.Print();
    p.SetFontSize(15);
    p.SetFontUnderline(false);
    p.Print(r.CategoryLine.trimmed());
    p.Print();
    heading();
    p.Print();
    p.SetFontUnderline(false);
    for (const QString& line : r.Lines) {
        // A new page starts once the pen is within 720 units of the bottom; a failed NewPage is
        // returned at once and the rest of the lines are not printed.
        if (p.CurrentY() > p.ScaleHeight() - 720) {
            if (const platform::PrintResult result = p.NewPage(); !result)
                return result;
            heading();
            p.SetFontUnderline(false);
            p.Print();
        }
        p.Print(line);
    }
    return p.Result();
}

PageWriter BuildPoolAnalystPage(const StartupSettings& s, const PoolAnalystReport& r)
{
    PageWriter page;
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WritePoolPageHead(page, s, QStringLiteral("The Pool Analyst"), s.PageHoverColor, s.PoolPageTransition);
    WritePoolPageBodyTop(page, s, QStringLiteral("The Pool Analyst For Week ") + week(r), s.PoolPageLinkColor,
                         s.PoolPageVisitedLinkColor);
    WritePoolTableStart(page, s);
    page.Line();
    // The category line holds team texts from the settings file; the member
    // names are padded before they are escaped, so the columns stay.
    page.Line(QStringLiteral("<CENTER>") + HtmlEscape(r.CategoryLine) + QStringLiteral("</CENTER><P></P>"));
    page.Line();
    page.Line(QStringLiteral("<FONT COLOR=") + s.PoolPageHeadingColor + QStringLiteral(">") + PoolAnalystHeading()
              + QStringLiteral("</FONT>"));
    page.Line();
    for (const QString& line : r.Lines)
        page.Line(HtmlEscape(line));
    // Only the closing bold tag depends on PoolPageBoldText.
    page.Line(s.PoolPageBoldText ? QStringLiteral("</PRE></B></FONT></TD></TR></TABLE><P></P>")
                                 : QStringLiteral("</PRE></FONT></TD></TR></TABLE><P></P>"));
    analyses_text::WriteAnalysesPageClose(page, s);
    return page;
}
