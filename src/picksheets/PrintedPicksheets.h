#pragma once
// What the printed picksheets share: the games a sheet lists and how a row
// orders its teams, the comment broken into lines, the team labels, the
// sheets to print with their names, and the picksheet text file and
// clipboard outputs. The layouts of the single sheets build on these.
#include "core/AppState.h"
#include "core/SeasonStore.h"
#include "picksheets/TeamRecords.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

using TeamLabelTable = std::array<QString, kTeamCodeCount + 1>;

// The comment broken into lines of at most width characters. A line breaks
// after the last space at or before the width and keeps that space; a word
// longer than the line is cut at the width. Only the first tableSize lines
// are kept (the sheets print fewer still).
QStringList WrapComment(const QString& comment, int width, int tableSize);

// One game as a sheet lists it.
struct PicksheetGame {
    int slot = 0;            // game slot 0..15; 15 is the Monday-night game
    int away = 0, home = 0;  // team numbers
    bool homeFavoured = true;
    float line = 0;          // the underdog's own spread
    float overUnder = 0;
    // Fav/Und order: favourite first, underdog last.
    int Favourite() const { return homeFavoured ? home : away; }
    int Underdog() const { return homeFavoured ? away : home; }
    bool IsMonday() const { return slot == kGameSlots - 1; }
};

// The games of week (1..21) in slot order: both teams set; slot 0 (the
// Thursday game) only when firstSlot is 0. The home team is the favourite
// when its spread is not above the visitor's (a pick-em favours the home
// team); the line is the underdog's spread.
QVector<PicksheetGame> ListedGames(const SeasonSchedule& schedule, int week, int firstSlot);

// "#0.0" of a line.
QString LineText(float line);
// The whole part of a line as an integer, truncated (3.5 gives "3", -0.5 "0"):
// the text whose width places the decimal point on the sheet's anchor.
QString LineWholePart(float line);

// A team's label for the sheets: the table's text, in capitals for the home
// team of a Fav/Und row.
QString RowLabel(const TeamLabelTable& labels, int team, bool capitals);

// The first lines of the text forms, each ended by CR LF: an empty line, the
// name line, an empty line, "NFL  Schedule" and "Week  " + week after their
// indents, an empty line.
QString TextSheetHead(const QString& nameLine, int scheduleIndent, int weekIndent, int week);

// A game's line of the text forms: blank, then in Fav/Und the favourite's
// label padded to 16, the line right-aligned in four, five spaces and the
// underdog's label (the home team in capitals); in Home/Away the visitor's
// label padded to 16, four spaces and the home team's label.
QString TextGameRow(const TeamLabelTable& labels, bool favUnd, const PicksheetGame& g, const QString& blank);

// TeamNames with "Team Name" chosen, else TeamLocations.
TeamLabelTable PicksheetTeamLabels(const TeamNameTables& t, bool teamNames);
// TeamNameAbbrs with "Team Name" chosen, else TeamCityAbbrs.
TeamLabelTable PicksheetShortLabels(const TeamNameTables& t, bool teamNames);

// The name line of each sheet: PlayerCount sheets with onePerPlayer, else
// copies. With showNames the i-th sheet carries the i-th member's playing
// name (18 characters as stored); sheets without a member to name, and
// every sheet without showNames, carry an empty text (the blank line).
QStringList SheetNames(const QVector<PlayerRecord>& players, int playerCount, bool onePerPlayer, int copies,
                       bool showNames);

// Everything a printed sheet shows, gathered when Create is pressed.
struct PicksheetContent {
    int week = 1;
    QVector<PicksheetGame> games;
    bool favUnd = true;
    TeamLabelTable labels;
    TeamLabelTable shortLabels;
    TeamRecordTable records{};
    QStringList commentLines;
    QStringList sheetNames;      // one per sheet; empty = blank name line
    bool usingMondayTiebreaker = false;
    bool winningMargin = false;  // MondayPointsRule "WinningMargin"
    bool survivor = false, survivor2 = false, margin = false;
    bool overUnder = false;      // [Options] "OverUnder" is "playing"
    bool high5 = false;
    QString picturePath;         // empty: no picture
    QString poolTitle;
};

// The text form of a sheet through its comment: the head, the games, the
// Monday line, the survivor line, with marginLine the margin line, the
// "Home teams are in CAPS" line and the first commentCount comment lines.
QString BuildSheetText(const PicksheetContent& c, bool marginLine, int commentCount);

// The Monday tiebreaker blank.
QString MondayLineText(bool winningMargin);

// [Options] "OverUnder" is "playing" / [Options] "High5" is "playing" (or,
// with yesToo, "yes"), read from the settings file now.
bool OverUnderPlaying(const QString& iniPath);
bool High5Playing(const QString& iniPath, bool yesToo = true);

// Writes text and one final line break to "Pksht" + week + ".txt" in the text
// folder. On failure returns the "Cannot write" message.
StoreResult WritePicksheetText(int week, const QString& text);
QString PicksheetTextFileName(int week);
