/*
 * Computes every club's ranking figures over a range of week slots and turns them into the sorted
 * list, its text and printout, and the eight-section rankings page. ComputeRankFigures tallies
 * record, points and streak from the counted games, takes power ratings from ComputePowerRatings
 * fed with the season records in the chosen mode, derives the scoring margin, then adds the
 * opponents' season records once per scheduled game. SortRankTable reorders the table positions in
 * place with stable sorts, so equal keys keep whatever order the table already had. NflRankModel
 * is one run-long object: Load sets the default choices and calls Recompute, which rebuilds
 * RankTable and Entries, and TextLines and Print read only Entries. BuildWebPage overwrites
 * RankTable with a straight-up count from week 1 and leaves Entries as they were.
 */
#include "nflstats/NflRankings.h"

#include "core/TextHelpers.h"
#include "nflstats/NflTablePage.h"
#include "nflstats/PowerStandings.h"   // PowerFigure
#include "season/NflDisplayPage.h"

#include <cmath>

namespace {

// Teams outside 1..kTablePositions are skipped, so t[team] is only ever indexed at a table
// position.
bool validTeam(int team) { return team >= 1 && team <= kTablePositions; }

GameResult resultIn(bool spread, const GameRecord& g, GameSide side)
{
    return spread ? SpreadResult(g, side) : StraightUpResult(g, side);
}

// Record, points and streak of the counted games of the range.
void tallyRangeRecords(RankTableType& t, const SeasonSchedule& schedule, int first, int last, bool spread)
{
    // Each counted game adds to both sides: one game each, the side's own score as PointsFor and
    // the other side's as PointsAgainst. Points are added the same way in both modes. The streak
    // is folded in the order ForEachCountedGame visits the games.
    ForEachCountedGame(schedule, first, last, [&](const GameRecord& g) {
        for (GameSide side : {GameSide::Home, GameSide::Road}) {
            const int team = TeamOf(g, side);
            if (!validTeam(team))
                continue;
            TeamRankRecord& r = t[team];
            ++r.Games;
            r.PointsFor += ScoreOf(g, side);
            r.PointsAgainst += ScoreOf(g, OtherSide(side));
            const GameResult result = resultIn(spread, g, side);
            AddResult(r, result);
            r.Streak = AddToStreak(r.Streak, result);
        }
    });
}

// The opponents' season records, once per scheduled game of the range with
// both teams set, played or not.
void tallyOpponentRecords(RankTableType& t, const SeasonSchedule& schedule, int first, int last,
                          const SeasonWinLossTable& season)
{
    // Clamps the range to real week slots so schedule.at is never asked out of bounds; when first
    // > last the loop does nothing.
    first = std::max(first, 0);
    last = std::min(last, kWeekSlots - 1);
    for (int w = first; w <= last; ++w)
        for (int slot = 0; slot < kGameSlots; ++slot) {
            const GameRecord& g = schedule.at(slot, w);
            // Only slots with both teams set are counted, and the game need not be played, so
            // later games of the range count too. An opponent met twice adds its record twice.
            if (g.HomeTeam == 0 || g.AwayTeam == 0)
                continue;
            for (GameSide side : {GameSide::Home, GameSide::Road}) {
                const int team = TeamOf(g, side), opponent = TeamOf(g, OtherSide(side));
                if (!validTeam(team) || !validTeam(opponent))
                    continue;
                const SeasonWinLossRecord& o = season[opponent];
                TeamRankRecord& r = t[team];
                r.OppWins += o.Wins;
                r.OppLosses += o.Losses;
                r.OppTies += o.Ties;
                // OppGames grows by the opponent's W+L+T; an opponent at 5-3-1 adds 9.
                r.OppGames += o.Wins + o.Losses + o.Ties;
            }
        }
}

// Sorts only the table positions. The strict > or < leaves equal keys in their current order in
// both directions.
template <class Key>
void stableSort(RankTableType& table, Key key, bool descending)
{
    const std::span<TeamRankRecord> positions = TablePositions(table);
    std::stable_sort(positions.begin(), positions.end(), [&](const TeamRankRecord& a, const TeamRankRecord& b) {
        return descending ? key(a) > key(b) : key(a) < key(b);
    });
}

// "#0.0" after (5 - length of the integer part of the unrounded value)
// blanks; 3 blanks for a value strictly between -1 and 0.
QString marginFigure(float value)
{
    // Examples: 12.34 gives "12.3" with 3 blanks in front; 5.0 gives "5.0" with 4; -3.5 gives
    // "-3.5" with 3. A value such as -0.4 truncates to "0", whose length would give 4 blanks, so
    // the branch fixes 3 to keep the sign inside the same 7 characters.
    const QString text = FormatFixed(value, 1);
    if (value < 0 && value > -1)
        return QStringLiteral("   ") + text;
    const QString whole = QString::number(static_cast<long long>(std::trunc(value)));
    return QString(std::max<qsizetype>(0, 5 - whole.size()), QLatin1Char(' ')) + text;
}

// Kind 2 is a winning streak and 1 a losing one; any other kind prints the tie streak. A 3-game
// winning streak prints "W  3".
QString streakText(const StreakState& s)
{
    switch (s.StreakKind) {
    case 2: return QStringLiteral("W ") + CountText(s.WinStreak, 2);
    case 1: return QStringLiteral("L ") + CountText(s.LossStreak, 2);
    default: return QStringLiteral("T ") + CountText(s.TieStreak, 2);
    }
}

// The page's lines of one list: numbered rows of real teams chosen by keep.
template <class Keep>
QStringList numberedRows(const TeamNameTables& names, const RankTableType& table, Keep keep)
{
    // Numbering counts only the rows that are kept, so each list runs 1, 2, 3… without gaps.
    QStringList rows;
    int n = 0;
    for (int pos = 1; pos <= kTablePositions; ++pos)
        if (IsRealTeam(table[pos].Team) && keep(table[pos].Team))
            rows << RankLabel(++n) + RankRowText(names, table[pos]);
    return rows;
}

// Only these four criteria get the " (vs. Point Spread)" mark on the page; the other four sections
// carry none, even when spreadMark is set.
bool marksSpread(int criterion)
{
    return criterion == LosingStreakRank || criterion == OpponentsRecordRank || criterion == WinningPctRank ||
           criterion == WinningStreakRank;
}

} // namespace

QString RankCriterionText(int criterion)
{
    // Index criterion - 1 follows the enum order; a criterion outside 1..8 gives an empty string.
    static const char* const texts[kRankCriteria] = {"Avg. Scoring Margin", "Losing Streak", "Opponent's Record",
                                                     "Points Allowed",      "Points Scored", "Power Rating",
                                                     "Winning Pct.",        "Winning Streak"};
    return criterion >= 1 && criterion <= kRankCriteria ? QString::fromLatin1(texts[criterion - 1]) : QString();
}

RankTableType ComputeRankFigures(const SeasonSchedule& schedule, int startWeekIndex, int currentWeek, bool spread)
{
    // The tallies only add into t, so they depend on this cleared start.
    RankTableType t{};
    ClearTeamTable(t);
    // startWeekIndex is a 0-based slot while currentWeek is a 1-based week. Start 0 with week 5
    // counts slots 0..4.
    const int first = startWeekIndex, last = currentWeek - 1;
    tallyRangeRecords(t, schedule, first, last, spread);
    // Season records up to currentWeek in the same mode; they feed both the power rating and the
    // opponents' tally.
    const SeasonWinLossTable season = SeasonRecordsInMode(schedule, currentWeek, spread);

    PowerRatingInputs in;
    // The power inputs take a 1-based start week, hence the + 1. Venue and formula are fixed here,
    // whatever the model's choices are.
    in.startWeek = startWeekIndex + 1;
    in.currentWeek = currentWeek;
    in.view = TableVenue::Overall;
    in.formula = PowerFormula::Games;
    in.opponentRecords = &season;
    const PowerRatingResult power = ComputePowerRatings(schedule, in);
    for (int i = 1; i <= kTablePositions; ++i) {
        TeamRankRecord& r = t[i];
        r.PowerRating = power.PowerTable[i].AdjustedRating;
        // The margin is (PF - PA) / Games, or 0 with no games. For example, 120 for and 90 against
        // over 6 games gives 5.0.
        r.ScoringMargin = r.Games == 0 ? 0.0f
                                       : static_cast<float>(static_cast<double>(r.PointsFor - r.PointsAgainst) /
                                                            r.Games);
    }
    tallyOpponentRecords(t, schedule, first, last, season);
    return t;
}

void SortRankTable(RankTableType& table, int criterion)
{
    // Each case sorts from the order the table already has. The streak cases sort twice, so the
    // second key leads and the first breaks its ties. Under Losing Streak, teams with equal
    // LossStreak come out with the smaller WinStreak first.
    switch (criterion) {
    case ScoringMarginRank:
        stableSort(table, [](const TeamRankRecord& r) { return r.ScoringMargin; }, true);
        break;
    case LosingStreakRank:
        stableSort(table, [](const TeamRankRecord& r) { return r.Streak.WinStreak; }, false);
        stableSort(table, [](const TeamRankRecord& r) { return r.Streak.LossStreak; }, true);
        break;
    case OpponentsRecordRank:
        // OppPct and WinPct are filled only here, when their criterion is sorted; the row text in
        // this file prints neither.
        for (TeamRankRecord& r : TablePositions(table))
            r.OppPct = nfl::WinningPercentage(r.OppWins, r.OppLosses, r.OppTies);
        stableSort(table, [](const TeamRankRecord& r) { return r.OppPct; }, true);
        break;
    case PointsAllowedRank:
        // Ascending, so the fewest points allowed rank first.
        stableSort(table, [](const TeamRankRecord& r) { return r.PointsAgainst; }, false);
        break;
    case PointsScoredRank:
        stableSort(table, [](const TeamRankRecord& r) { return r.PointsFor; }, true);
        break;
    case PowerRatingRank:
        stableSort(table, [](const TeamRankRecord& r) { return r.PowerRating; }, true);
        break;
    case WinningPctRank:
        for (TeamRankRecord& r : TablePositions(table))
            r.WinPct = nfl::WinningPercentage(r.Wins, r.Losses, r.Ties);
        stableSort(table, [](const TeamRankRecord& r) { return r.WinPct; }, true);
        break;
    case WinningStreakRank:
        stableSort(table, [](const TeamRankRecord& r) { return r.Streak.LossStreak; }, false);
        stableSort(table, [](const TeamRankRecord& r) { return r.Streak.WinStreak; }, true);
        break;
    // An unknown criterion leaves the order untouched.
    default: break;
    }
}

QString RankRowText(const TeamNameTables& names, const TeamRankRecord& r)
{
    // A team number at or above kTeamTextCodes gets a blank location, still padded to 15.
    const QString location = r.Team < kTeamTextCodes ? names.TeamLocations[r.Team] : QString();
    // PadText and CountText never truncate, so an oversized value shifts every later column.
    return PadText(location, 15) + CountText(r.Wins, 2) + CountText(r.Losses, 3) + CountText(r.Ties, 3) +
           CountText(r.PointsFor, 5) + CountText(r.PointsAgainst, 5) + PowerFigure(r.PowerRating, 5) +
           marginFigure(r.ScoringMargin) + QStringLiteral("    ") + streakText(r.Streak) + CountText(r.OppWins, 6) +
           CountText(r.OppLosses, 4) + CountText(r.OppTies, 3);
}

// 7 gives " 7) " and 12 gives "12) ".
QString RankLabel(int n) { return (n < 10 ? QStringLiteral(" ") : QString()) + QString::number(n) + QStringLiteral(") "); }

QVector<RankedRow> RankListEntries(const TeamNameTables& names, const RankTableType& table, bool byConference)
{
    QVector<RankedRow> entries;
    // Numbering restarts with each call, so by conference the NFC and AFC each count from 1.
    auto addGroup = [&](auto keep) {
        int n = 0;
        for (int pos = 1; pos <= kTablePositions; ++pos) {
            const TeamRankRecord& r = table[pos];
            if (IsRealTeam(r.Team) && keep(r.Team))
                entries << RankedRow{RankLabel(++n) + RankRowText(names, r), r.Team};
        }
    };
    if (!byConference) {
        addGroup([](int) { return true; });
        return entries;
    }
    // Caption rows carry team 0, and a default RankedRow follows each group as a blank line.
    entries << RankedRow{QStringLiteral(" NFC"), 0};
    addGroup([](int team) { return IsNFCTeam(team); });
    entries << RankedRow{};
    entries << RankedRow{QStringLiteral(" AFC"), 0};
    addGroup([](int team) { return IsAFCTeam(team); });
    entries << RankedRow{};
    return entries;
}

QStringList RankPageContent(const AppState& s, RankTableType& table, int startWeekIndex, bool spreadMark,
                            bool byConference)
{
    PageWriter jump;
    QVector<QString> criteria;
    for (int c = 1; c <= kRankCriteria; ++c)
        criteria << RankCriterionText(c);
    // The jump form lists the eight criterion texts in order 1..8, and the sections below get
    // anchors named by the same numbers.
    WriteNflJumpForm(jump, criteria, QStringLiteral("View Ranking"),
                     NflJumpFormHeading{QStringLiteral("Rank By:"), s.NFLPageTitleColor});
    QStringList lines = jump.lines();
    for (int c = 1; c <= kRankCriteria; ++c) {
        // Sorts the caller's table in place. Each section starts from the order the previous one
        // left, and the table ends in Winning Streak order.
        SortRankTable(table, c);
        lines << QStringLiteral("<a name=\"") + QString::number(c) + QStringLiteral("\"></a>");
        lines << QStringLiteral("<A href=#TopOfPage>[Return To Top]</A><BR>");
        lines << QStringLiteral("<B>Sorted by ") + HtmlEscape(RankCriterionText(c)) + QStringLiteral("</B>") +
                     (spreadMark && marksSpread(c) ? QStringLiteral(" (vs. Point Spread)") : QString()) +
                     QStringLiteral("<BR>Between Week ") + QString::number(startWeekIndex + 1) +
                     QStringLiteral(" and Week ") + QString::number(s.CurrentWeek);
        lines << QString();
        // Team rows are HTML-escaped, but the NflPageHeading lines are not, because their FONT tag
        // must stay markup.
        auto escaped = [](const QStringList& rows) {
            QStringList out;
            for (const QString& r : rows)
                out << HtmlEscape(r);
            return out;
        };
        if (!byConference) {
            lines << NflPageHeading(s, kRankHeading);
            lines << escaped(numberedRows(s, table, [](int) { return true; }));
        } else {
            lines << NflPageHeading(s, kRankNFCHeading);
            lines << escaped(numberedRows(s, table, [](int team) { return IsNFCTeam(team); }));
            lines << QString();
            lines << NflPageHeading(s, kRankAFCHeading);
            lines << escaped(numberedRows(s, table, [](int team) { return IsAFCTeam(team); }));
        }
        lines << QString() << QStringLiteral("<BR><HR><BR>");
    }
    return lines;
}

void NflRankModel::Load(const AppState& s)
{
    // Resets every choice whatever was shown before, and sets Loaded so BuildWebPage does not load
    // again.
    StartWeekIndex = 0;
    SortCriterion = ScoringMarginRank;
    Spread = false;
    ByConference = false;
    Loaded = true;
    Recompute(s);
}

void NflRankModel::Recompute(const AppState& s)
{
    // Records which CurrentWeek these figures were counted to.
    EndWeek = s.CurrentWeek;
    RankTable = ComputeRankFigures(s.Schedule, StartWeekIndex, s.CurrentWeek, Spread);
    // The fresh table comes in ComputeRankFigures' order, so ties of the chosen criterion fall
    // back to that order.
    SortRankTable(RankTable, SortCriterion);
    Entries = RankListEntries(s, RankTable, ByConference);
}

QString NflRankModel::TitleLine() const
{
    return QStringLiteral("NFL Rankings Sorted by ") + RankCriterionText(SortCriterion) +
           (Spread ? QStringLiteral(" (vs. Point Spread)") : QString());
}

QString NflRankModel::RangeLine(const AppState& s) const
{
    return QStringLiteral("Between Week ") + QString::number(StartWeekIndex + 1) + QStringLiteral(" and Week ") +
           QString::number(s.CurrentWeek);
}

QStringList NflRankModel::TextLines(const AppState& s) const
{
    QStringList lines{TitleLine(), RangeLine(s), QString(), kRankHeading};
    for (const RankedRow& e : Entries)
        lines << e.text;
    return lines;
}

platform::PrintResult NflRankModel::Print(platform::Printout& p, const AppState& s) const
{
    // A blank line first, then the cursor goes to y = 720. Each title line is centred at half the
    // scale width minus half its own width. Underline stays on through the bold heading and is
    // switched off only for the rows. The row loop stops at the first failure, and Result reports
    // it.
    p.Print();
    p.SetCurrentXY(0, 720);
    p.SetFontName(QStringLiteral("Arial"));
    p.SetFontSize(16);
    p.SetFontWeight(400);
    p.SetFontUnderline(true);
    for (const QString& line : {TitleLine(), RangeLine(s)}) {
        p.SetCurrentX(p.ScaleWidth() / 2 - p.TextWidth(line) / 2);
        p.Print(line);
    }
    p.Print();
    p.SetFontName(QStringLiteral("Courier New"));
    p.SetFontSize(12);
    p.SetFontWeight(700);
    p.Print(kRankHeading);
    p.SetFontWeight(400);
    p.SetFontUnderline(false);
    for (const RankedRow& e : Entries) {
        if (p.Failed())
            break;
        p.Print(e.text);
    }
    return p.Result();
}

QStringList NflRankModel::WindowPageContent(const AppState& s)
{
    // Passes the model's own RankTable: after this call it is in Winning Streak order, while
    // Entries still show the chosen criterion.
    return RankPageContent(s, RankTable, StartWeekIndex, Spread, ByConference);
}

StoreResult NflRankModel::WriteWindowPage(const AppState& s)
{
    return WriteNflTablePage(s, kRankPageName, QStringLiteral("NFL Rankings"), QStringLiteral("NFL Rankings"),
                             WindowPageContent(s));
}

StoreResult NflRankModel::BuildWebPage(const AppState& s)
{
    if (!Loaded)
        Load(s);
    // Counts from slot 0 straight up, whatever StartWeekIndex and Spread hold, and writes the
    // single-list page without the spread mark.
    RankTable = ComputeRankFigures(s.Schedule, 0, s.CurrentWeek, false);
    return WriteNflTablePage(s, kRankPageName, QStringLiteral("NFL Rankings"), QStringLiteral("NFL Rankings"),
                             RankPageContent(s, RankTable, 0, false, false));
}

NflRankModel& NflRankings()
{
    // A function-local static, created on first call and kept for the whole run.
    static NflRankModel model;
    return model;
}
