#pragma once
// What the power ratings window shows and writes: the sorted ratings of a
// range, view and formula, the 37-character rows, the two lists, the heading
// lines of the text file, clipboard and printout, and the page "power.htm".
#include "core/AppState.h"
#include "nflstats/PowerRatings.h"
#include "nflstats/RankedLists.h"

inline const QString kPowerPageName = QStringLiteral("power.htm");
inline const QString kPowerTextFileName = QStringLiteral("Power.txt");

struct PowerStandingsModel {
    int StartWeek = 1;
    TableVenue View = TableVenue::Overall;
    PowerFormula Formula = PowerFormula::Points;
    bool AdjustedFirst = false;   // "Sort By Adjusted Rating"
    bool ByConference = false;    // "Sort By Conference"
    int ListLength = 16;

    TeamTable<PowerRatingRecord> PowerTable{};
    float LeagueAverageRating = 0;
    std::array<QString, kTablePositions + 2> RowTexts;
    QVector<int> RankOrder;

    // Computes the ratings of StartWeek..CurrentWeek for View and Formula,
    // sorts them (by the adjusted rating when AdjustedFirst) and builds the rows.
    void Refresh(const AppState& s);
    void Compute(const AppState& s);
    // Copy the view's rating and games into ShownRating and ShownGames, then
    // sort descending by the rating or by the adjusted rating (stable).
    void SortByRating();
    void SortByAdjusted();
    void BuildRowTexts(const TeamNameTables& names);

    RankedLists Lists() const;
    // "Rank Team           PR       Adj   Gms " or, adjusted first,
    // "Rank Team           Adj      PR    Gms ".
    QString Caption() const;
    // "NFL Power Ratings", the range line and the formula line.
    QStringList HeadingLines(const AppState& s) const;
    QStringList TextLines(const AppState& s) const;
    platform::PrintResult Print(platform::Printout& p, const AppState& s) const;
    // The four sections of the page, computed on a copy.
    QStringList PageContent(const AppState& s) const;
};

// 37 characters: rank in 3, a blank, location in 14, the two figures and the games.
QString PowerRowText(int rank, const QString& location, float first, float second, int games);
// A "#0.0" figure preceded by (width - length of its integer part) blanks.
QString PowerFigure(float value, int width);

// The page for the site build: weeks 1..CurrentWeek, all games, ranked
// pairs; no window, no message.
StoreResult BuildPowerWebPage(const AppState& s);
