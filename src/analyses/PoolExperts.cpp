/*
 * Picks an "expert" for each game of a week, shows that expert's pick and its result, and sets the
 * totals beside those of the whole pool for the same week. The expert for a game is chosen from
 * rows that hold each member's record in the decided games of both teams playing, counted over the
 * weeks before the one shown. Those rows are moved so that survivor-only members come last, then
 * sorted by percentage and then by wins, and the first row is taken. ComputePoolExperts clamps the
 * week and calls ShowWeekExperts, which fills a PoolExpertsView. The text report, the printout and
 * the HTML page are all built from that view through shared line builders.
 */
#include "analyses/PoolExperts.h"

#include "core/AppState.h"
#include "core/TextHelpers.h"
#include "pool/StandingsPages.h"

namespace {

// Members whose SurvivorMember equals this value still get rows, but they are not tallied and are
// left out of the pool line.
constexpr int kSurvivorOnly = 2;
// Shown in the Pick and Won columns when the expert made no pick or the pick has no decided
// result.
const QString kUnknown = QStringLiteral("***");

// A negative count gives an empty string.
QString spaces(int n) { return QString(qMax(0, n), QLatin1Char(' ')); }
// Qt does not truncate here, so text longer than width is kept whole and pushes the columns that
// follow.
QString padded(const QString& text, int width) { return text.leftJustified(width); }
QString right(const QString& text, int width) { return text.rightJustified(width); }

// Codes outside the table give an empty city.
QString cityOf(const TeamNameTables& teams, int code)
{
    return code >= 0 && code < kTeamTextCodes ? teams.TeamCityAbbrs[code] : QString();
}

// For example, 7 wins, 3 losses and 1 tie give "7 - 3 - 1".
QString record(int wins, int losses, int ties)
{
    return QString::number(wins) + QStringLiteral(" - ") + QString::number(losses) + QStringLiteral(" - ")
           + QString::number(ties);
}

// A decided pick's result (no points are counted here).
template <typename Counts>
void addResult(Counts& c, PickResult result)
{
    // Works for any type with Wins, Losses and Ties fields (ExpertRow and PickTally here); None
    // and Undecided add nothing.
    switch (result) {
    case PickResult::Win: ++c.Wins; break;
    case PickResult::Loss: ++c.Losses; break;
    case PickResult::Tie: ++c.Ties; break;
    case PickResult::None:
    case PickResult::Undecided: break;
    }
}

template <typename Before>
void stableSort(QVector<ExpertRow>& rows, Before before)
{
    // Sorts by a single comparator through KeyChainSort and writes the resulting order back into
    // rows.
    KeyChainSort<QVector<ExpertRow>> chain(rows);
    chain.by(before);
    chain.applyTo(rows);
}

// The expert's columns of a row left blank (an empty slot, or no member).
void blankExpert(ExpertGameRow& row)
{
    // A single space keeps each expert column filled with blanks when a slot has no game or there
    // are no members.
    row.Player = row.Record = row.Pick = row.Won = spaces(1);
}

// The game slots of week slots 0..last in which team plays and that have a
// result: the only games a team's record can hold.
struct GamePlace {
    int week, slot;
};

// A negative last gives no games; week slots past the last one are never read.
QVector<GamePlace> decidedGamesOf(const SeasonSchedule& schedule, int team, int last, bool againstSpread)
{
    QVector<GamePlace> places;
    for (int w = 0; w <= qMin(last, kWeekSlots - 1); ++w)
        for (int g = 0; g < kGameSlots; ++g) {
            const GameRecord& game = schedule.games[g][w];
            if ((game.HomeTeam == team || game.AwayTeam == team) && IsGameDecided(game, againstSpread))
                places.append({w, g});
        }
    return places;
}

} // namespace

// Spreads count only when SpreadsInUse is exactly "Yes", which is case-sensitive.
ExpertsSettings ExpertsSettingsOf(const StartupSettings& s)
{
    ExpertsSettings e;
    e.AgainstSpread = s.SpreadsInUse == QLatin1String("Yes");
    e.TieRule = TieRuleOf(s.TieRule);
    return e;
}

QVector<ExpertRow> NewExpertRows(int playerCount)
{
    // A negative count gives no rows; PlayerIndex is the roster position.
    QVector<ExpertRow> rows(qMax(0, playerCount));
    for (int i = 0; i < rows.size(); ++i)
        rows[i].PlayerIndex = i;
    return rows;
}

// Reads players[i] for every row, so rows must not outnumber players. Results are added without a
// reset, so calling it for the home team and then the away team sums both records. An earlier
// meeting of the two teams is in both game lists and is counted twice. A team of 0 or less adds no
// results, but the row's index and survivor flag are still set.
void TallyTeamRecord(QVector<ExpertRow>& rows, const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                     int team, int lastWeekSlot, const ExpertsSettings& settings)
{
    const QVector<GamePlace> games =
        team > 0 ? decidedGamesOf(schedule, team, lastWeekSlot, settings.AgainstSpread) : QVector<GamePlace>();
    for (int i = 0; i < rows.size(); ++i) {
        ExpertRow& row = rows[i];
        row.PlayerIndex = i;
        const PlayerRecord& p = players[i];
        row.SurvivorMember = p.SurvivorMember;
        if (p.SurvivorMember == kSurvivorOnly)
            continue;
        for (const GamePlace& at : games)
            addResult(row, ScorePick(schedule, p, at.week, at.slot, settings.AgainstSpread, settings.TieRule).Result);
    }
}

void ComputeExpertPercentages(QVector<ExpertRow>& rows)
{
    for (ExpertRow& r : rows)
        if (r.Wins + r.Losses + r.Ties > 0)
            r.WinPct = WinPercentage(r.Wins, r.Losses, r.Ties);
}

void SortExpertsActiveFirst(QVector<ExpertRow>& rows)
{
    KeyChainSort<QVector<ExpertRow>> chain(rows);
    chain.moveBehind([](const ExpertRow& r) { return r.SurvivorMember != kSurvivorOnly; });
    chain.applyTo(rows);
}

void SortExpertsByPct(QVector<ExpertRow>& rows)
{
    stableSort(rows, [](const ExpertRow& a, const ExpertRow& b) { return a.WinPct > b.WinPct; });
}

void SortExpertsByWins(QVector<ExpertRow>& rows)
{
    stableSort(rows, [](const ExpertRow& a, const ExpertRow& b) { return a.Wins > b.Wins; });
}

// The expert records cover week slots 0..weekSlot-1. For example, weekSlot 4 (week 5) uses weeks 1
// to 4, and week 1 uses none, so every row is zero and the expert is whichever row the sorts leave
// first.
PoolExpertsView ShowWeekExperts(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                int playerCount, const TeamNameTables& teams, const ExpertsSettings& settings,
                                int weekSlot)
{
    PoolExpertsView view;
    view.CurrentWeek = weekSlot + 1;
    const int lastRecordSlot = view.CurrentWeek - 2;   // weeks 1 to CurrentWeek - 1
    const int count = qBound(0, playerCount, int(players.size()));
    const WeekGameResults results = ShowGameResults(schedule, teams, weekSlot);

    int expertWins = 0, expertLosses = 0;
    float expertTies = 0;
    for (int g = 0; g < kGameSlots; ++g) {
        ExpertGameRow& row = view.Rows[std::size_t(g)];
        // Copies the game-result texts into the shared base part of the row before the expert
        // columns are blanked.
        static_cast<GameResultTexts&>(row) = results[std::size_t(g)];
        blankExpert(row);
        // With no game in the slot or no members, the expert columns stay blank.
        if (!row.HasGame || count == 0)
            continue;
        const GameRecord& game = schedule.games[g][weekSlot];
        QVector<ExpertRow> rows = NewExpertRows(count);
        TallyTeamRecord(rows, schedule, players, game.HomeTeam, lastRecordSlot, settings);
        TallyTeamRecord(rows, schedule, players, game.AwayTeam, lastRecordSlot, settings);
        ComputeExpertPercentages(rows);
        SortExpertsActiveFirst(rows);
        SortExpertsByPct(rows);
        SortExpertsByWins(rows);

        // rows is not empty here because count is positive.
        const ExpertRow& expert = rows.first();
        const PlayerRecord& p = players[expert.PlayerIndex];
        row.Player = FixedText(p.PlayingName, kPlayingNameWidth);
        // Shows only wins (right-aligned in 2) and losses; ties are not shown.
        row.Record = right(QString::number(expert.Wins), 2) + QLatin1Char('-') + QString::number(expert.Losses);
        const int pick = p.Picks[std::size_t(weekSlot)][std::size_t(g)];
        // With no pick, the expert totals for the week are left as they are.
        if (pick == 0) {
            row.Pick = row.Won = kUnknown;
            continue;
        }
        row.Pick = cityOf(teams, pick);
        switch (ScorePick(schedule, p, weekSlot, g, settings.AgainstSpread, settings.TieRule).Result) {
        case PickResult::Win: row.Won = QStringLiteral("Yes"); ++expertWins; break;
        case PickResult::Loss: row.Won = QStringLiteral("No"); ++expertLosses; break;
        case PickResult::Tie: row.Won = QStringLiteral("Tie"); expertTies += 1; break;
        case PickResult::None:
        // An undecided pick shows "***" and does not count toward the expert totals.
        case PickResult::Undecided: row.Won = kUnknown; break;
        }
    }

    view.ExpertWLT = QString::number(expertWins) + QStringLiteral(" - ") + QString::number(expertLosses)
                     + QStringLiteral(" - ") + QString::number(qRound(expertTies));
    // Ties count as half a win. For example, 3 wins, 1 loss and 2 ties give (3 + 1) / 6 × 100 =
    // 66.67; with nothing decided the text is "0.00".
    const float decided = float(expertWins) + float(expertLosses) + expertTies;
    view.ExpertPct = decided > 0 ? FormatFixed((float(expertWins) + expertTies / 2) / decided * 100.0f, 2)
                                 : QStringLiteral("0.00");

    // The pool line: every member but the survivor-only ones, this week only.
    PickTally pool;
    // Scores every game slot of every non-survivor-only member for this week alone, not just the
    // games the experts were chosen for.
    if (weekSlot >= 0 && weekSlot < kWeekSlots)
        for (int m = 0; m < count; ++m) {
            const PlayerRecord& p = players[m];
            if (p.SurvivorMember == kSurvivorOnly)
                continue;
            for (int g = 0; g < kGameSlots; ++g)
                addResult(pool, ScorePick(schedule, p, weekSlot, g, settings.AgainstSpread, settings.TieRule).Result);
        }
    pool.WinPct = WinPercentage(pool.Wins, pool.Losses, pool.Ties);
    view.PoolWLT = record(pool.Wins, pool.Losses, pool.Ties);
    view.PoolPct = FormatFixed(pool.WinPct, 2);

    // For week 1, RecordWeek reads "to Week 0", because there are no earlier weeks.
    view.WeekText = QStringLiteral("Week ") + QString::number(view.CurrentWeek) + QStringLiteral(" Stats");
    view.RecordWeek = QStringLiteral("Expert Records are From Week 1 to Week ") + QString::number(view.CurrentWeek - 1);
    return view;
}

PoolExpertsView ComputePoolExperts(const AppState& s)
{
    // CurrentWeek is clamped into 1..SeasonWeeks, and s itself supplies both the team name tables
    // and the settings.
    const int week = qBound(1, int(s.CurrentWeek), int(s.SeasonWeeks));
    return ShowWeekExperts(s.Schedule, s.Players, s.PlayerCount, s, ExpertsSettingsOf(s), week - 1);
}

// ---------------------------------------------------------------------------
// Outputs

namespace {

// Line 3 of the report; the page gives "Expert" one space more.
QString headLine(bool page)
{
    // The page version puts 11 spaces before "Record" instead of 10, to match its record column,
    // which is one character wider.
    return spaces(3) + QStringLiteral("Game") + spaces(5) + QStringLiteral("Expert") + spaces(page ? 11 : 10)
           + QStringLiteral("Record") + spaces(2) + QStringLiteral("Pick") + spaces(3) + QStringLiteral("Won?")
           + spaces(3) + QStringLiteral("Game Result");
}

// A game line; the page pads the record to 7 where the others follow it with
// two spaces.
QString gameLine(const ExpertGameRow& r, bool page)
{
    // For a record such as "12-3", the file and print lines give it 6 columns (4 + 2) and the page
    // gives it 7. The other columns are: game right-aligned in 10, then expert 18, pick 7, won 6,
    // winner 4, score 4, loser 4.
    return right(r.Game, 10) + spaces(2) + padded(r.Player, 18) + (page ? padded(r.Record, 7) : r.Record + spaces(2))
           + padded(r.Pick, 7) + padded(r.Won, 6) + padded(r.Winner, 4) + padded(r.WonScore, 4) + padded(r.Loser, 4)
           + r.LossScore;
}

// Lines 7 to 13.
QStringList summaryLines(const PoolExpertsView& v)
{
    // The expert totals are right-aligned in 12 and the pool totals in 40, so each figure ends
    // under its own label.
    return {spaces(2) + QStringLiteral("Pool Experts") + spaces(25) + QStringLiteral("Pool (Overall)"),
            spaces(2) + QString(12, QLatin1Char('-')) + spaces(25) + QString(14, QLatin1Char('-')),
            spaces(2) + QStringLiteral("Won-Loss-Tie") + spaces(26) + QStringLiteral("Won-Loss-Tie"),
            right(v.ExpertWLT, 12) + right(v.PoolWLT, 40),
            QString(),
            spaces(4) + QStringLiteral("Win Pct.") + spaces(31) + QStringLiteral("Win Pct."),
            right(v.ExpertPct, 10) + right(v.PoolPct, 39)};
}

QStringList gameLines(const PoolExpertsView& v, bool page)
{
    QStringList lines;
    // One line for every slot in v.Rows, including the blanked slots that have no game.
    for (const ExpertGameRow& r : v.Rows)
        lines << gameLine(r, page);
    return lines;
}

} // namespace

QStringList ExpertsReportLines(const PoolExpertsView& v)
{
    QStringList lines;
    // The title, a blank line, the heading and a 62-dash rule come first; the game lines, two
    // blank lines and the summary follow.
    lines << spaces(26) + QStringLiteral("THE POOL EXPERTS") << QString() << headLine(false)
          << QString(62, QLatin1Char('-'));
    lines += gameLines(v, false);
    lines << QString() << QString();
    lines += summaryLines(v);
    return lines;
}

platform::PrintResult PrintExperts(platform::Printout& p, const PoolExpertsView& v)
{
    p.SetFontName(QStringLiteral("Arial"));
    p.SetFontSize(20);
    p.SetFontBold(true);
    p.SetFontUnderline(true);
    p.SetCurrentY(360);
    // Centres the title by measuring it in the Arial 20 bold font that is set just before.
    p.SetCurrentX((p.ScaleWidth() - p.TextWidth(kExpertsTitle)) / 2);
    p.Print(kExpertsTitle);

    p.SetFontName(QStringLiteral("Courier New"));
    p.SetFontSize(12);
    p.SetFontWeight(500);
    p.Print();
    p.Print(headLine(false));
    for (const QString& line : gameLines(v, false))
        p.Print(line);
    // Underline stays on from the title through the heading and game lines and is turned off only
    // before the summary; the whole report goes on one page with no breaks.
    p.SetFontUnderline(false);
    p.Print();
    p.Print();
    for (const QString& line : summaryLines(v))
        p.Print(line);
    return p.Result();
}

PageWriter BuildExpertsPage(const StartupSettings& s, const PoolExpertsView& v)
{
    const QString q = QStringLiteral("\"");
    PageWriter page;
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WritePoolPageHead(page, s, kExpertsTitle, s.PageHoverColor, s.PoolPageTransition);
    // The body tag is built here with quoted colour and background values instead of through
    // WritePoolPageBodyTop.
    page.Line(QStringLiteral("<BODY BACKGROUND=") + q + s.PoolPageBackgroundGraphic + q + QStringLiteral("  BGCOLOR=") + q
              + s.PoolPageBackgroundColor + q + QStringLiteral("  TEXT=BLACK LINK=") + q + s.PoolPageLinkColor + q
              + QStringLiteral("  VLINK=") + q + s.PoolPageVisitedLinkColor + q + QStringLiteral(">"));
    WriteTopMenuScripts(page, s);
    page.Line(QStringLiteral("<CENTER>"));
    // Only a TopMenuOnAllPages value of exactly 1 adds the spacer paragraph.
    if (s.TopMenuOnAllPages == 1) {
        page.Line(QStringLiteral("<!--- Following Line Needed to bring page below menu -->"));
        page.Line(QStringLiteral("<P>&nbsp;</P>"));
    }
    // The stock title pictures carry the title themselves (names as written).
    const bool stockTitle = s.PoolPageLeftTitleGraphic == QLatin1String("pool_one.gif")
                            || s.PoolPageLeftTitleGraphic == QLatin1String("pool_two.gif");
    page.Line(QStringLiteral("<H1><FONT COLOR=") + q + s.PoolPageTitleColor + q + QStringLiteral(" >")
              + (stockTitle ? QString() : HtmlEscape(s.PoolTitle)) + QStringLiteral(" </FONT></H1>"));
    page.Line(QStringLiteral("<img src=") + q + s.PoolPageLeftTitleGraphic + q + QStringLiteral(" >"));
    page.Line(QStringLiteral("<BR>"));

    // The same picture cell is written on both sides of the week heading.
    const QString dancer = QStringLiteral("<td><img src=") + q + QStringLiteral("dancer.gif") + q + QStringLiteral("></td>");
    page.Line(QStringLiteral("<table border=0 cellspacing=5><tr>"));
    page.Line(dancer);
    page.Line(QStringLiteral("<td><H3><FONT COLOR=") + q + s.PoolPageTitleColor + q + QStringLiteral(" >")
              + QStringLiteral("THE POOL EXPERTS - WEEK ") + QString::number(v.CurrentWeek)
              + QStringLiteral("</FONT></H3></td>"));
    page.Line(dancer);
    page.Line(QStringLiteral("</table></tr>"));

    WritePoolTableStart(page, s);
    page.Line();
    // Names are padded to their column first, then escaped, so the columns stay.
    page.Line(headLine(true));
    page.Line(QString(62, QLatin1Char('-')));
    for (const QString& line : gameLines(v, true))
        page.Line(HtmlEscape(line));
    page.Line();
    page.Line();
    for (const QString& line : summaryLines(v))
        page.Line(HtmlEscape(line));
    // Only the closing bold tag depends on PoolPageBoldText.
    page.Line(s.PoolPageBoldText ? QStringLiteral("</PRE></B></FONT></TD></TR></TABLE><P></P>")
                                 : QStringLiteral("</PRE></FONT></TD></TR></TABLE><P></P>"));
    WritePoolPageFooter(page, s, true);
    // The sound tag is written only when PoolPageSound is set, after the footer and before the
    // body closes.
    if (s.PoolPageSound)
        page.Line(BuildSoundTag(s, s.PoolPageMidiFile));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
    return page;
}
