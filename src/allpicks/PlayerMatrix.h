#pragma once
// The player selection matrix: one week's picks of every regular-pool member
// in fixed-pitch lines under three header lines, the week's consensus, and
// its page "picks.htm" (the same name as the all-picks report's page; each
// replaces the other's).
#include "allpicks/AllPicks.h"
#include "core/AppState.h"
#include "core/PageHelpers.h"

#include <QString>
#include <QVector>

struct PlayerMatrixLine {
    QString Text;
    // The member's position among the regular-pool members (pick lines
    // only); -1 for points lines and separators.
    int Position = -1;
};

struct PlayerMatrix {
    QString TopRow, PointsRow, BottomRow;   // the header lines as the page writes them
    QString AwayLabel, PointsLabel, HomeLabel;   // lblAway, lblPts, lblHome
    QVector<PlayerMatrixLine> Lines;
    int PlayedThisWeekCount = 0;
    WeekConsensusTable WeekConsensus{};
};

// The 86-hyphen separator of the member blocks.
QString PlayerMatrixSeparator();
// A spread as the header shows it: a half as its whole part and the one-half
// sign (U+00BD), otherwise the plain number.
QString MatrixLineText(float value);

PlayerMatrix BuildPlayerMatrix(const AppState& s, int weekSlot, bool showPoints, bool showAll);

// "picks.htm" of the matrix for week.
PageWriter BuildPlayerMatrixPage(const AppState& s, const PlayerMatrix& m, int week);
