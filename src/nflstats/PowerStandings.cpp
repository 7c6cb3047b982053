/*
 * Turns the power ratings of a week range into ranked rows, the text and printout, and the page
 * "power.htm". Compute replaces PowerTable from the schedule. One of the two sorts reorders the
 * table and copies the view's figures into ShownRating and ShownGames. BuildRowTexts then writes
 * one row per table position and records which positions hold ranks. Lists, TextLines and Print
 * only read these results, so Refresh, or the same sequence, must run first. PageContent repeats
 * the sequence on a copy for both formulas and both orders.
 */
#include "nflstats/PowerStandings.h"

#include "core/TextHelpers.h"
#include "nflstats/NflTablePage.h"

#include <cmath>

namespace {
// The two captions match the column swap BuildRowTexts makes: rating then adjusted, or adjusted
// then rating when AdjustedFirst.
const QString kRatingFirst = QStringLiteral("Rank Team           PR       Adj   Gms ");
const QString kAdjustedFirst = QStringLiteral("Rank Team           Adj      PR    Gms ");

QString formulaText(PowerFormula f)
{
    return f == PowerFormula::Points ? QStringLiteral("Points Formula") : QStringLiteral("Games Formula");
}
// Any venue other than home or road, Overall included, reads as all games.
QString gamesText(TableVenue v)
{
    return v == TableVenue::AtHome   ? QStringLiteral(" - Home Games")
           : v == TableVenue::OnRoad ? QStringLiteral(" - Away Games")
                                     : QStringLiteral(" - All Games");
}
} // namespace

// The integer part is measured on the one-decimal text, so the padding counts the digits actually
// printed. For 12.34 at width 3, "12.3" has integer part "12", giving one blank and " 12.3". For
// -5.2, "-5" also takes two characters, so it gets one blank.
QString PowerFigure(float value, int width)
{
    const QString text = FormatFixed(value, 1);
    const QString whole = QString::number(static_cast<long long>(std::trunc(text.toDouble())));
    return QString(std::max<qsizetype>(0, width - whole.size()), QLatin1Char(' ')) + text;
}

// The widths make up the 37 characters: rank 3, blank 1, location 14, first figure 5 and second
// figure 9 while their integer parts fit 3 and 7, and games 5.
QString PowerRowText(int rank, const QString& location, float first, float second, int games)
{
    return CountText(rank, 3) + QLatin1Char(' ') + PadText(location, 14) + PowerFigure(first, 3) +
           PowerFigure(second, 7) + CountText(games, 5);
}

// The table is replaced wholesale, so any earlier sort is lost and a sort must follow before rows
// are built.
void PowerStandingsModel::Compute(const AppState& s)
{
    PowerRatingInputs in;
    in.startWeek = StartWeek;
    in.currentWeek = s.CurrentWeek;
    in.view = View;
    in.formula = Formula;
    const PowerRatingResult r = ComputePowerRatings(s.Schedule, in);
    PowerTable = r.PowerTable;
    LeagueAverageRating = r.LeagueAverageRating;
}

// The shown figures are refilled first, so the rows print the chosen view's numbers. The stable
// sort keeps the existing order among equal ratings.
void PowerStandingsModel::SortByRating()
{
    for (PowerRatingRecord& r : PowerTable) {
        r.ShownRating = r.ViewRating(View);
        r.ShownGames = r.ViewGames(View);
    }
    const std::span<PowerRatingRecord> positions = TablePositions(PowerTable);
    std::stable_sort(positions.begin(), positions.end(),
                     [](const PowerRatingRecord& a, const PowerRatingRecord& b) { return a.ShownRating > b.ShownRating; });
}

// Refills the same shown figures, since rows print ShownRating in either order; only the sort key
// differs.
void PowerStandingsModel::SortByAdjusted()
{
    for (PowerRatingRecord& r : PowerTable) {
        r.ShownRating = r.ViewRating(View);
        r.ShownGames = r.ViewGames(View);
    }
    const std::span<PowerRatingRecord> positions = TablePositions(PowerTable);
    std::stable_sort(positions.begin(), positions.end(), [](const PowerRatingRecord& a, const PowerRatingRecord& b) {
        return a.AdjustedRating > b.AdjustedRating;
    });
}

// Rows are indexed by table position, not by rank. A position without a real team repeats the rank
// of the last real team above it, or 0 at the top. RankOrder must be read after the sort, because
// ListsByRank maps ranks to positions through it.
void PowerStandingsModel::BuildRowTexts(const TeamNameTables& names)
{
    RowTexts.fill(QString());
    RankOrder = RankOrderOf(PowerTable);
    int rank = 0;
    for (int pos = 1; pos <= kTablePositions; ++pos) {
        const PowerRatingRecord& r = PowerTable[pos];
        if (IsRealTeam(r.Team))
            ++rank;
        const float first = AdjustedFirst ? r.AdjustedRating : r.ShownRating;
        const float second = AdjustedFirst ? r.ShownRating : r.AdjustedRating;
        RowTexts[pos] = PowerRowText(rank, names.TeamLocations[r.Team], first, second, r.ShownGames);
    }
}

// Each step reads what the one before it wrote, so the order compute, sort, build cannot change.
void PowerStandingsModel::Refresh(const AppState& s)
{
    ListLength = ListLengthFor(s.SeasonYear);
    Compute(s);
    if (AdjustedFirst)
        SortByAdjusted();
    else
        SortByRating();
    BuildRowTexts(s);
}

// By rank, only ranks 1 to 2 × ListLength appear, with empty rows where the real teams run out.
RankedLists PowerStandingsModel::Lists() const
{
    return ByConference ? ListsByConference(PowerTable, RowTexts)
                        : ListsByRank(PowerTable, RowTexts, RankOrder, ListLength);
}

QString PowerStandingsModel::Caption() const { return AdjustedFirst ? kAdjustedFirst : kRatingFirst; }

QStringList PowerStandingsModel::HeadingLines(const AppState& s) const
{
    return {QStringLiteral("NFL Power Ratings"), WeekRangeText(StartWeek, s.CurrentWeek),
            formulaText(Formula) + gamesText(View)};
}

QStringList PowerStandingsModel::TextLines(const AppState& s) const
{
    return RankedListsText(HeadingLines(s), Caption(), Lists());
}

platform::PrintResult PowerStandingsModel::Print(platform::Printout& p, const AppState& s) const
{
    return PrintRankedLists(p, HeadingLines(s), Caption(), Lists(), {16, 400, 14});
}

// A copy lets this const method recompute and re-sort without touching the window's table. View,
// StartWeek and ByConference carry over; Formula and AdjustedFirst are set per section.
QStringList PowerStandingsModel::PageContent(const AppState& s) const
{
    QStringList content;
    PowerStandingsModel work = *this;
    // Each formula is computed once and sorted twice, giving four sections: Points by rating,
    // Points adjusted, Games by rating, Games adjusted.
    for (PowerFormula formula : {PowerFormula::Points, PowerFormula::Games}) {
        work.Formula = formula;
        work.ListLength = ListLengthFor(s.SeasonYear);
        work.Compute(s);
        for (bool adjusted : {false, true}) {
            work.AdjustedFirst = adjusted;
            if (adjusted) {
                work.SortByAdjusted();
            } else {
                work.SortByRating();
                content << QStringLiteral("<CENTER><FONT SIZE=+1><B>") + formulaText(formula) + gamesText(View) +
                               QStringLiteral("</B></FONT></CENTER>");
            }
            work.BuildRowTexts(s);
            content << QString();
            content << (adjusted ? QStringLiteral("Sorted by Adjusted Power Rating")
                                 : QStringLiteral("Sorted by Power Rating"));
            content << WeekRangeText(StartWeek, s.CurrentWeek);
            content << QString();
            // The caption is doubled, six blanks apart, to head the two lists set side by side.
            content << NflPageHeading(s, work.Caption() + QString(6, QLatin1Char(' ')) + work.Caption());
            content << (ByConference ? PageConferenceRows(work.Lists()) : PagePairRows(work.Lists()));
            content << QString();
            // The rule falls only between the Points sections and the Games sections.
            if (formula == PowerFormula::Points && adjusted)
                content << QStringLiteral("<BR><HR><BR>");
        }
    }
    return content;
}

// Formula and AdjustedFirst are left unset because PageContent sets both for each section.
StoreResult BuildPowerWebPage(const AppState& s)
{
    PowerStandingsModel model;
    model.StartWeek = 1;
    model.View = TableVenue::Overall;
    model.ByConference = false;
    return WriteNflTablePage(s, kPowerPageName, QStringLiteral("NFL Power Ratings"),
                             QStringLiteral("NFL Power Ratings"), model.PageContent(s));
}
