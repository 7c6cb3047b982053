/*
 * Builds the pool room's four lists, and the outputs made from them, out of the schedule and the
 * members' picks. RankWeeks scores each week into per-member rows and ranks pointers to those rows
 * through a chain of sort keys; FillWinnerList turns the resulting places into winner and
 * last-place lines. HottestLines and the two Monday-night list functions score fresh rows over a
 * range of weeks and rank them the same way. ComputePoolRoom runs them all into a PoolRoomLists,
 * and the text, clipboard, printout and page builders read only that struct.
 */
#include "analyses/PoolRoom.h"

#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "core/TextHelpers.h"
#include "pool/StandingsPages.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr int kMondaySlot = kGameSlots - 1;        // game slot 15
constexpr int kSecondMondaySlot = kGameSlots - 2;  // game slot 14, two Monday games in 2017
constexpr int kLastMondayWeekSlot = 15;            // week 16
// Caps the lines HottestLines returns; a skipped side-pool-only row still uses up one of the five
// places.
constexpr int kHottestShown = 5;

const QString kNoSelections = QStringLiteral("No Selections Made");
const QString kNotApplicable = QStringLiteral("N/A");

QString right(const QString& text, int width) { return text.rightJustified(width); }
QString right(int value, int width) { return QString::number(value).rightJustified(width); }

QString nameOf(const QVector<PlayerRecord>& players, int index)
{
    // Pads or cuts the playing name to its column width, so every list line lines up before any
    // escaping.
    return FixedText(players[index].PlayingName, kPlayingNameWidth);
}

bool regular(const QVector<PlayerRecord>& players, const PoolRoomRow& row)
{
    return IsRegularPoolMember(players[row.PlayerIndex]);
}

// ---------------------------------------------------------------------------
// Key chains

// The chains sort pointers to the rows, so a row of 23 weeks is never moved
// while a ranking is built.
using RowView = std::vector<const PoolRoomRow*>;
using Chain = KeyChainSort<RowView>;

// The pointers stay valid only while rows is not resized, so each view is built after its rows are
// complete and is used before they go out of scope.
RowView viewOf(const QVector<PoolRoomRow>& rows)
{
    RowView view;
    view.reserve(std::size_t(rows.size()));
    for (const PoolRoomRow& r : rows)
        view.push_back(&r);
    return view;
}

// Smaller TiebreakerError ranks first, and more wins ranks first; NotUsed adds no key, so the
// chain keeps the order that earlier keys or the previous week left.
void byWeeklyTiebreaker(Chain& chain, WeeklyTiebreaker tb, int w)
{
    switch (tb) {
    case WeeklyTiebreaker::MonGame:
        chain.by([w](const PoolRoomRow* a, const PoolRoomRow* b) {
            return a->Weeks[w].TiebreakerError < b->Weeks[w].TiebreakerError;
        });
        break;
    case WeeklyTiebreaker::Wins:
        chain.by([w](const PoolRoomRow* a, const PoolRoomRow* b) { return a->Weeks[w].Wins > b->Weeks[w].Wins; });
        break;
    case WeeklyTiebreaker::NotUsed: break;
    }
}

// Every weekly sort key ranks the higher value first.
void byWeeklySort(Chain& chain, SortKey key, int w)
{
    switch (key) {
    case SortKey::Wins:
        chain.by([w](const PoolRoomRow* a, const PoolRoomRow* b) { return a->Weeks[w].Wins > b->Weeks[w].Wins; });
        break;
    case SortKey::Points:
        chain.by([w](const PoolRoomRow* a, const PoolRoomRow* b) {
            return a->Weeks[w].PointsWon > b->Weeks[w].PointsWon;
        });
        break;
    case SortKey::WinPct:
        chain.by([w](const PoolRoomRow* a, const PoolRoomRow* b) { return a->Weeks[w].WinPct > b->Weeks[w].WinPct; });
        break;
    }
}

bool fewerMondayErrors(const PoolRoomRow* a, const PoolRoomRow* b) { return a->TiebreakerAverage < b->TiebreakerAverage; }
bool betterPercentage(const PoolRoomRow* a, const PoolRoomRow* b) { return a->WinPct > b->WinPct; }
bool moreWins(const PoolRoomRow* a, const PoolRoomRow* b) { return a->Wins > b->Wins; }
bool morePoints(const PoolRoomRow* a, const PoolRoomRow* b) { return a->PointsWon > b->PointsWon; }

// Only MNAvg prefers the smaller value; a smaller average Monday error is the better one.
void bySeasonTiebreaker(Chain& chain, SeasonTiebreaker tb)
{
    switch (tb) {
    case SeasonTiebreaker::Wins: chain.by(moreWins); break;
    case SeasonTiebreaker::WinPct: chain.by(betterPercentage); break;
    case SeasonTiebreaker::MNAvg: chain.by(fewerMondayErrors); break;
    case SeasonTiebreaker::NotUsed: break;
    }
}

void bySeasonSort(Chain& chain, SortKey key)
{
    switch (key) {
    case SortKey::Wins: chain.by(moreWins); break;
    case SortKey::WinPct: chain.by(betterPercentage); break;
    case SortKey::Points: chain.by(morePoints); break;
    }
}

// ---------------------------------------------------------------------------
// Season and Monday tallies

// A decided pick's result into the tally; true when it was decided.
bool addDecided(PoolRoomRow& row, const PickScore& score)
{
    // None and Undecided picks add nothing to the tally, and a true return is what allows a
    // Monday-night judgement.
    if (score.Result == PickResult::None || score.Result == PickResult::Undecided)
        return false;
    AddPickScore(row, score);
    return true;
}

void judgeMonday(PoolRoomRow& row, const SeasonSchedule& schedule, const PlayerRecord& p, int w,
                 const ScoringOptions& o)
{
    // The error is the absolute distance to the week's Monday target; for example, a tiebreaker of
    // 45 against a target of 41 adds 4 to the total, and one more Monday game is counted.
    ++row.MondayGames;
    row.TiebreakerErrorTotal += std::abs(int(p.Tiebreaker[w]) - MondayTarget(schedule, w, o.MondayPoints));
}

void scoreSeasonRange(QVector<PoolRoomRow>& rows, const SeasonSchedule& schedule,
                      const QVector<PlayerRecord>& players, const ScoringOptions& options, int first, int last,
                      bool againstSpread)
{
    // The range is clamped to the season's week slots; when first ends up past last, no week is
    // scored, yet FinishTally still runs on each regular member's row.
    first = qMax(first, 0);
    last = qMin(last, kWeekSlots - 1);
    for (PoolRoomRow& row : rows) {
        const PlayerRecord& p = players[row.PlayerIndex];
        // A non-regular member's row stays all zero and never reaches FinishTally.
        if (!IsRegularPoolMember(p))
            continue;
        for (int w = first; w <= last; ++w)
            for (int g = 0; g < kGameSlots; ++g) {
                const PickScore score = ScorePick(schedule, p, w, g, againstSpread, options.TieRule);
                // Only game slot 15 feeds the tiebreaker error, and only when its pick was
                // decided.
                if (addDecided(row, score) && g == kMondaySlot)
                    judgeMonday(row, schedule, p, w, options);
            }
        FinishTally(row, options.UsingMondayTiebreaker);
    }
}

QString seasonLine(const QVector<PlayerRecord>& players, const PoolRoomRow& r, const PoolRoomSettings& settings)
{
    // The fourth column holds points or a percentage according to the weekly sort key
    // (PointsShown), even in these season lines.
    const bool tb = settings.Scoring.UsingMondayTiebreaker;
    // Columns: the fixed-width name, 7 spaces, wins in 5, losses in 4, ties in 3, the value in 7
    // with one decimal, then the average in 6 or "  N/A" when the Monday tiebreaker is not in use.
    return nameOf(players, r.PlayerIndex) + QString(7, QLatin1Char(' ')) + right(r.Wins, 5) + right(r.Losses, 4)
           + right(r.Ties, 3)
           + right(settings.PointsShown() ? FormatFixed(r.PointsWon, 1) : FormatFixed(r.WinPct, 1), 7)
           + (tb ? right(FormatFixed(r.TiebreakerAverage, 1), 6) : QStringLiteral("  ") + kNotApplicable);
}

QString tiebreakerLine(const QVector<PlayerRecord>& players, const PoolRoomRow& r, const PoolRoomSettings& settings)
{
    const bool tb = settings.Scoring.UsingMondayTiebreaker;
    return nameOf(players, r.PlayerIndex) + QString(4, QLatin1Char(' ')) + QStringLiteral("Weeks Played: ")
           + right(r.MondayGames, 2)
           + (tb ? right(FormatFixed(r.TiebreakerAverage, 2), 12) : QString(8, QLatin1Char(' ')) + kNotApplicable);
}

QString centred66(const QString& text)
{
    // Left padding is half of what the text lacks of 66 characters, rounded down and never
    // negative; a 26-character title gets 20 spaces.
    return QString(qMax(0, (66 - int(text.size())) / 2), QLatin1Char(' ')) + text;
}

// An empty list gives an empty line, so an output still has its heading when nobody qualifies.
QString firstLine(const QStringList& lines) { return lines.isEmpty() ? QString() : lines.first(); }

QString title(const PoolRoomLists& l, const QString& stats)
{
    return QStringLiteral("PoolRoom Stats ") + stats + QStringLiteral(" Week ") + QString::number(l.CurrentWeek);
}

const QString kBestAndWorst = QStringLiteral("                      The Best & Worst");
const QString kHottestHeading = QStringLiteral("                    THE POOLS HOTTEST PLAYER");
const QString kTiebreakerHeading = QStringLiteral("         THE BEST MONDAY NIGHT TIEBREAKER AVG.");

QString rangeHeading(const PoolRoomLists& l)
{
    return QStringLiteral("Between Week ") + QString::number(l.StartWeek) + QStringLiteral(" And Week ")
           + QString::number(l.EndWeek);
}

QString mondayHeading(const PoolRoomLists& l)
{
    return QStringLiteral("         THE BEST MONDAY NIGHT PLAYER AFTER ") + QString::number(l.CurrentWeek)
           + QStringLiteral(" WEEKS");
}

QString outputHeading(bool pointsShown)
{
    return QStringLiteral("                             W   L  T    ") + (pointsShown ? QStringLiteral("Pts") : QStringLiteral("Pct"))
           + QStringLiteral("  TB Avg");
}

} // namespace

PoolRoomSettings PoolRoomSettingsOf(const AppState& s)
{
    PoolRoomSettings r;
    // The pool room ranks by the configured orders and never counts over/under.
    r.Scoring = MakeScoringOptions(s, s.WeeklySortOrder, s.SeasonSortOrder, QString());
    r.Scoring.OverUnderPlaying = false;
    r.SeasonYear = s.SeasonYear;
    // The week is clamped into 1..kSeasonWeeks, so every later loop over CurrentWeek stays within
    // the week slots.
    r.CurrentWeek = qBound(1, int(s.CurrentWeek), kSeasonWeeks);
    return r;
}

QVector<PoolRoomRow> NewPoolRoomRows(int playerCount)
{
    // A negative count gives no rows; each row remembers its roster index, so it can be traced
    // back after sorting.
    QVector<PoolRoomRow> rows(qMax(0, playerCount));
    for (int i = 0; i < rows.size(); ++i)
        rows[i].PlayerIndex = i;
    return rows;
}

// ---------------------------------------------------------------------------
// Weekly winners and last places

QVector<PoolRoomRow> RankWeeks(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                               int playerCount, const PoolRoomSettings& settings)
{
    const ScoringOptions& o = settings.Scoring;
    QVector<PoolRoomRow> rows = NewPoolRoomRows(playerCount);
    // The same view is re-sorted every week, so full ties keep the order the week before left
    // them.
    RowView ranked = viewOf(rows);
    for (int w = 0; w < settings.CurrentWeek; ++w) {
        for (PoolRoomRow& row : rows) {
            const PlayerRecord& p = players[row.PlayerIndex];
            if (!IsRegularPoolMember(p))
                continue;
            // Only the WeekTally part is replaced, which leaves Place untouched; rows of
            // non-regular members keep their zero tallies but are still ranked.
            static_cast<WeekTally&>(row.Weeks[w]) = ScoreMemberWeek(schedule, p, w, o);
        }
        // The rows come in the order the week before left them.
        Chain chain(ranked);
        // Keys are added from least to most significant: the second tiebreaker, then the first,
        // then the sort key, which decides first.
        byWeeklyTiebreaker(chain, o.WeeklySecond, w);
        byWeeklyTiebreaker(chain, o.WeeklyFirst, w);
        byWeeklySort(chain, o.WeeklySort, w);
        chain.applyTo(ranked);
        for (std::size_t i = 0; i < ranked.size(); ++i)
            rows[ranked[i] - rows.constData()].Weeks[w].Place = int(i) + 1;
    }
    // The copies come out in the final week's ranking order, each carrying the places of every
    // week.
    QVector<PoolRoomRow> ordered;
    ordered.reserve(rows.size());
    for (const PoolRoomRow* r : ranked)
        ordered.append(*r);
    return ordered;
}

QStringList FillWinnerList(const QVector<PoolRoomRow>& rows, const QVector<PlayerRecord>& players,
                           const PoolRoomSettings& settings)
{
    QStringList lines;
    if (rows.isEmpty())
        return lines;
    const bool tb = settings.Scoring.UsingMondayTiebreaker;
    const auto line = [&](const PoolRoomRow& r, int w) {
        const PoolRoomWeek& e = r.Weeks[w];
        return QStringLiteral("Week ") + right(w + 1, 2) + QStringLiteral(": ")
               + (e.PickedThisWeek ? nameOf(players, r.PlayerIndex) : kNoSelections) + right(e.Wins, 3)
               + right(e.Losses, 4) + right(e.Ties, 3)
               + right(FormatFixed(settings.PointsShown() ? e.PointsWon : e.WinPct, 1), 7)
               + (tb ? right(e.TiebreakerError, 4) : QStringLiteral("  ") + kNotApplicable);
    };
    for (int w = 0; w < settings.CurrentWeek; ++w) {
        // The member with Place 1 is the winner; the first row is only a fallback.
        const PoolRoomRow* winner = &rows.first();
        const PoolRoomRow* last = nullptr;
        for (const PoolRoomRow& r : rows) {
            if (r.Weeks[w].Place == 1)
                winner = &r;
            // The last place goes to the member who picked and holds the largest place number, so
            // members without picks never show as last.
            if (r.Weeks[w].PickedThisWeek && (!last || r.Weeks[w].Place > last->Weeks[w].Place))
                last = &r;
        }
        // With no member picking, the first row fills the last-place line, and since it did not
        // pick either, its line reads "No Selections Made".
        lines << line(*winner, w) << line(last ? *last : rows.first(), w);
        // Once the weeks go past 17, the line after week 17 marks the start of the post season;
        // every other week ends with 50 dashes.
        lines << (w == 16 && settings.CurrentWeek > 17 ? QStringLiteral("-------------------POST SEASON--------------------")
                                                       : QString(50, QLatin1Char('-')));
    }
    return lines;
}

// ---------------------------------------------------------------------------
// Season range and Monday nights

void GetRegSeasonWins(QVector<PoolRoomRow>& rows, const SeasonSchedule& schedule,
                      const QVector<PlayerRecord>& players, const ScoringOptions& options, int first, int last)
{
    scoreSeasonRange(rows, schedule, players, options, first, last, false);
}

void GetPtSpSeasonWins(QVector<PoolRoomRow>& rows, const SeasonSchedule& schedule,
                       const QVector<PlayerRecord>& players, const ScoringOptions& options, int first, int last)
{
    scoreSeasonRange(rows, schedule, players, options, first, last, true);
}

QStringList HottestLines(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players, int playerCount,
                         const PoolRoomSettings& settings, int first, int last)
{
    const ScoringOptions& o = settings.Scoring;
    QVector<PoolRoomRow> rows = NewPoolRoomRows(playerCount);
    // The season range is scored against the spread or straight up, depending on the scoring
    // options.
    if (o.AgainstSpread)
        GetPtSpSeasonWins(rows, schedule, players, o, first, last);
    else
        GetRegSeasonWins(rows, schedule, players, o, first, last);
    RowView ranked = viewOf(rows);
    Chain chain(ranked);
    // This uses the same least-to-most order as the weekly ranking: the second season tiebreaker,
    // the first, then the season sort key.
    bySeasonTiebreaker(chain, o.SeasonSecond);
    bySeasonTiebreaker(chain, o.SeasonFirst);
    bySeasonSort(chain, o.SeasonSort);
    chain.applyTo(ranked);

    QStringList lines;
    // The top five rows; a side-pool-only member's row is not replaced.
    for (int i = 0; i < qMin(kHottestShown, int(ranked.size())); ++i)
        if (regular(players, *ranked[i]))
            lines << seasonLine(players, *ranked[i], settings);
    return lines;
}

QVector<PoolRoomRow> ScoreMondayNights(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                       int playerCount, const PoolRoomSettings& settings)
{
    const ScoringOptions& o = settings.Scoring;
    QVector<PoolRoomRow> rows = NewPoolRoomRows(playerCount);
    // Scoring stops at week slot 15 (week 16); for example, CurrentWeek 20 gives slots 0..15, and
    // CurrentWeek 1 gives only slot 0.
    const int lastWeek = qMin(settings.CurrentWeek - 1, kLastMondayWeekSlot);
    for (PoolRoomRow& row : rows) {
        const PlayerRecord& p = players[row.PlayerIndex];
        if (!IsRegularPoolMember(p))
            continue;
        for (int w = 0; w <= lastWeek; ++w) {
            // Only game slot 15 counts toward MondayGames and the tiebreaker error.
            if (addDecided(row, ScorePick(schedule, p, w, kMondaySlot, o.AgainstSpread, o.TieRule)))
                judgeMonday(row, schedule, p, w, o);
            // 2017 had two Monday games in weeks 1 and 16: the second adds its
            // result and points only.
            if (settings.SeasonYear == 2017 && (w == 0 || w == kLastMondayWeekSlot))
                addDecided(row, ScorePick(schedule, p, w, kSecondMondaySlot, o.AgainstSpread, o.TieRule));
        }
        // FinishTally forms WinPct and TiebreakerAverage from the tallies added above.
        FinishTally(row, o.UsingMondayTiebreaker);
    }
    return rows;
}

QStringList BestMondayRecordLines(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                  int playerCount, const PoolRoomSettings& settings)
{
    QVector<PoolRoomRow> rows = ScoreMondayNights(schedule, players, playerCount, settings);
    RowView ranked = viewOf(rows);
    // The percentage key is added last, so it decides first; the smaller average breaks ties, then
    // the roster order.
    Chain(ranked).by(fewerMondayErrors).by(betterPercentage).applyTo(ranked);
    QStringList lines;
    // Rows without a judged Monday night drop out, which includes every non-regular member's row.
    for (const PoolRoomRow* r : ranked)
        if (r->MondayGames > 0)
            lines << seasonLine(players, *r, settings);
    return lines;
}

QStringList BestTiebreakerLines(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                int playerCount, const PoolRoomSettings& settings)
{
    QVector<PoolRoomRow> rows = ScoreMondayNights(schedule, players, playerCount, settings);
    RowView ranked = viewOf(rows);
    // This ranks by the average alone, smaller first, with roster order kept for ties.
    Chain(ranked).by(fewerMondayErrors).applyTo(ranked);
    QStringList lines;
    for (const PoolRoomRow* r : ranked)
        if (r->MondayGames > 0)
            lines << tiebreakerLine(players, *r, settings);
    return lines;
}

// ---------------------------------------------------------------------------
// Captions

QString PoolRoomStatCaption(const PoolRoomSettings& settings)
{
    return QStringLiteral("                             W   L  T    ")
           + (settings.PointsShown() ? QStringLiteral("Pts") : QStringLiteral("Pct")) + QStringLiteral("  T/B");
}

QString PoolRoomAverageCaption()
{
    return QStringLiteral("                                              TB Avg ");
}

QString PoolRoomOutputHeading(const PoolRoomSettings& settings) { return outputHeading(settings.PointsShown()); }

// ---------------------------------------------------------------------------
// Outputs

PoolRoomLists ComputePoolRoom(const AppState& s)
{
    const PoolRoomSettings settings = PoolRoomSettingsOf(s);
    PoolRoomLists l;
    l.CurrentWeek = settings.CurrentWeek;
    // The hottest range runs from week 1 to the current week, that is, slots 0..CurrentWeek - 1
    // below.
    l.StartWeek = 1;
    l.EndWeek = settings.CurrentWeek;
    l.PointsShown = settings.PointsShown();
    l.StatCaption = PoolRoomStatCaption(settings);
    // The weekly winners are ranked first and then formatted into lines; only the lines are kept.
    l.FirstLast = FillWinnerList(RankWeeks(s.Schedule, s.Players, s.PlayerCount, settings), s.Players, settings);
    l.Hottest = HottestLines(s.Schedule, s.Players, s.PlayerCount, settings, 0, settings.CurrentWeek - 1);
    l.BestMN = BestMondayRecordLines(s.Schedule, s.Players, s.PlayerCount, settings);
    l.BestTB = BestTiebreakerLines(s.Schedule, s.Players, s.PlayerCount, settings);
    return l;
}

QStringList PoolRoomTextLines(const PoolRoomLists& l)
{
    // The text file version has more blank lines than the clipboard text; only the first line of
    // the hottest list and of each Monday list is written.
    const QString c2 = outputHeading(l.PointsShown);
    QStringList out;
    out << QString() << centred66(title(l, QStringLiteral("for"))) << kBestAndWorst << QString() << QString()
        << l.StatCaption << QString();
    out += l.FirstLast;
    out << QString() << kHottestHeading << QStringLiteral("                    ") + rangeHeading(l) << QString() << c2
        << QString() << firstLine(l.Hottest) << QString() << mondayHeading(l) << QString() << c2
        << firstLine(l.BestMN) << QString() << QString() << kTiebreakerHeading << QString() << firstLine(l.BestTB);
    return out;
}

QString PoolRoomClipboardText(const PoolRoomLists& l)
{
    const QString c2 = outputHeading(l.PointsShown);
    QStringList out;
    out << centred66(title(l, QStringLiteral("for"))) << kBestAndWorst << QString() << l.StatCaption;
    out += l.FirstLast;
    out << QString() << kHottestHeading << QStringLiteral("                    ") + rangeHeading(l) << QString() << c2
        << firstLine(l.Hottest) << QString() << mondayHeading(l) << QString() << c2 << firstLine(l.BestMN)
        << QString() << kTiebreakerHeading << QString() << firstLine(l.BestTB);
    // The join puts CR LF between lines, with none after the last.
    return out.join(QStringLiteral("\r\n"));
}

platform::PrintResult PrintPoolRoom(platform::Printout& p, const PoolRoomLists& l)
{
    // The font is reset after every page break, because the printout does not keep it across
    // pages.
    const auto courier = [&p] {
        p.SetFontName(QStringLiteral("Courier New"));
        p.SetFontSize(12);
    };
    const auto newPage = [&p, &courier] {
        // After a successful new page, a blank line is printed before the font is set.
        const platform::PrintResult r = p.NewPage();
        if (r.ok) {
            p.Print();
            courier();
        }
        return r;
    };
    // A new page once the position has passed the printable height less half an inch.
    const auto pageCheck = [&p, &newPage] {
        // This returns the current result when no break is needed, so the caller can check it
        // either way.
        return p.CurrentY() > p.ScaleHeight() - 720 ? newPage() : p.Result();
    };
    const QString c2 = outputHeading(l.PointsShown);

    p.SetCurrentXY(0, 0);
    p.SetFontName(QStringLiteral("Arial"));
    p.SetFontSize(16);
    p.SetFontBold(true);
    p.SetFontUnderline(true);
    // The title is printed in Arial 16 bold underlined; bold stays on through the Best & Worst
    // heading.
    p.Print(title(l, QStringLiteral("For")));
    p.Print();
    courier();
    p.SetFontUnderline(false);
    p.Print(kBestAndWorst);
    p.Print();
    p.SetFontBold(false);
    p.Print(l.StatCaption);
    for (int i = 0; i < l.FirstLast.size(); ++i) {
        // After 42 list lines a new page starts, and the stat caption is repeated on it; a failed
        // page break ends the printout with that result.
        if (i == 42) {
            if (const platform::PrintResult r = newPage(); !r.ok)
                return r;
            p.Print(l.StatCaption);
        }
        p.Print(l.FirstLast[i]);
    }
    // Before each later section, the position is checked, and the section moves to a new page when
    // the page is nearly full.
    if (const platform::PrintResult r = pageCheck(); !r.ok)
        return r;
    p.SetFontBold(true);
    p.Print();
    p.Print(kHottestHeading);
    p.Print(QStringLiteral("                    ") + rangeHeading(l));
    p.SetFontBold(false);
    p.Print();
    p.Print(c2);
    p.Print(firstLine(l.Hottest));

    p.SetFontBold(true);
    p.Print();
    if (const platform::PrintResult r = pageCheck(); !r.ok)
        return r;
    p.Print(mondayHeading(l));
    p.SetFontBold(false);
    p.Print();
    p.Print(c2);
    p.Print(firstLine(l.BestMN));

    p.SetFontBold(true);
    p.Print();
    if (const platform::PrintResult r = pageCheck(); !r.ok)
        return r;
    p.Print();
    p.Print(kTiebreakerHeading);
    p.SetFontBold(false);
    p.Print();
    p.Print(firstLine(l.BestTB));
    return p.Result();
}

namespace {

void sectionHeading(PageWriter& page, const StartupSettings& s, const QString& text)
{
    // The heading text is escaped, but the colour from the settings is inserted as it stands.
    page.Line(QStringLiteral("<FONT COLOR=\"") + s.PoolPageHeadingColor + QStringLiteral("\"><CENTER>")
              + HtmlEscape(text) + QStringLiteral("</CENTER></FONT>"));
    page.Line();
}

void escapedLines(PageWriter& page, const QStringList& lines)
{
    // Names are padded to their column first, then escaped, so the columns stay.
    for (const QString& line : lines)
        page.Line(HtmlEscape(line));
}

void pageTop(PageWriter& page, const StartupSettings& s, const QString& title, const QString& subtitle)
{
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    // The page head and body top take their colours and transition from the pool page settings.
    WritePoolPageHead(page, s, title, s.PageHoverColor, s.PoolPageTransition);
    WritePoolPageBodyTop(page, s, subtitle, s.PoolPageLinkColor, s.PoolPageVisitedLinkColor);
    WritePoolTableStart(page, s);
    page.Line();
}

} // namespace

PageWriter BuildPoolRoomPage(const StartupSettings& s, const PoolRoomLists& l)
{
    const QString week = QString::number(l.CurrentWeek);
    PageWriter page;
    pageTop(page, s, QStringLiteral("The Pool Room"), QStringLiteral("The Pool Room Stats for Week ") + week);
    sectionHeading(page, s, QStringLiteral("The Best & Worst"));
    page.Line();
    page.Line(l.StatCaption);
    page.Line();
    escapedLines(page, l.FirstLast);
    page.Line(QStringLiteral("<P><HR><P>"));
    // The heading counts the hottest lines actually present, at most 5; three lines give "THE
    // POOLS 3 HOTTEST PLAYERS".
    const int hottest = l.Hottest.size() > 4 ? 5 : int(l.Hottest.size());
    page.Line(QStringLiteral("<FONT COLOR=\"") + s.PoolPageHeadingColor + QStringLiteral("\"><CENTER>THE POOLS ")
              + QString::number(hottest) + QStringLiteral(" HOTTEST PLAYERS</CENTER>"));
    page.Line(QStringLiteral("<CENTER>") + rangeHeading(l) + QStringLiteral("</CENTER></FONT>"));
    page.Line();
    page.Line(outputHeading(l.PointsShown));
    escapedLines(page, l.Hottest);
    page.Line(QStringLiteral("<P><HR><P>"));
    sectionHeading(page, s, QStringLiteral("MONDAY NIGHT RECORDS AFTER ") + week + QStringLiteral(" WEEKS"));
    page.Line(outputHeading(l.PointsShown));
    escapedLines(page, l.BestMN);
    page.Line(QStringLiteral("<P><HR><P>"));
    page.Line();
    sectionHeading(page, s, QStringLiteral("MONDAY NIGHT TIEBREAKER AVERAGES."));
    escapedLines(page, l.BestTB);
    // The closing tags include </B> only when PoolPageBoldText is set.
    page.Line(s.PoolPageBoldText ? QStringLiteral("</PRE></B></FONT></TD></TR></TABLE><P></P>")
                                 : QStringLiteral("</PRE></FONT></TD></TR></TABLE><P></P>"));
    WritePoolPageFooter(page, s, false);
    // The sound tag is added only when PoolPageSound is set.
    if (s.PoolPageSound)
        page.Line(BuildSoundTag(s, s.PoolPageMidiFile));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
    return page;
}

PageWriter BuildMondayPage(const StartupSettings& s, const PoolRoomLists& l)
{
    // Only the best Monday-record list goes on this page.
    PageWriter page;
    pageTop(page, s, QStringLiteral("Monday Night Pool"),
            QStringLiteral("Monday Night Records After Week ") + QString::number(l.CurrentWeek));
    page.Line(outputHeading(l.PointsShown));
    escapedLines(page, l.BestMN);
    // The table stays open here, as this page has always been written.
    page.Line(QStringLiteral("</BODY>"));
    page.Line(QStringLiteral("</HTML>"));
    return page;
}
