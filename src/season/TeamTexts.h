#pragma once
// Editing the four tables of team texts (locations, nicknames, city and
// nickname abbreviations) of team codes 1..34. The editor works on copies of
// the tables and writes only the changed values, as keys of [Team Location],
// [Team Names], [Team City Abr] and [Team Name Abr].
#include "core/SeasonStore.h"
#include "core/TeamNames.h"

#include <QString>
#include <QVector>
#include <array>

constexpr int kTeamLocationLimit = 13;   // location and nickname, when edited
constexpr int kTeamAbbrLimit = 3;        // the two abbreviations, when edited

// The four values of one team, in the order of the edit window's boxes.
enum TeamTextField { TeamLocationField = 0, TeamNameField = 1, TeamCityAbbrField = 2, TeamNameAbbrField = 3 };
using TeamTextValues = std::array<QString, 4>;

// The working copies of the editor, indexed by team code (1..34 used).
struct TeamTextEdits {
    QString TeamLocationEdits[kTeamTextCodes];
    QString TeamNameEdits[kTeamTextCodes];
    QString TeamCityAbbrEdits[kTeamTextCodes];
    QString TeamNameAbbrEdits[kTeamTextCodes];
    bool TeamTablesEdited = false;

    TeamTextValues Values(int code) const;
};

// Copies of the shared tables for codes 1..34, with the edited flag clear.
TeamTextEdits CopyTeamTexts(const TeamNameTables& tables);
TeamTextValues TeamTextsOf(const TeamNameTables& tables, int code);

// The city abbreviation's column of the team list: its heading "City Abr."
// and a blank before the next heading.
constexpr int kTeamListCityAbbrWidth = 10;

// One line of the team list: the location in a column of 16 characters, the
// city abbreviation in kTeamListCityAbbrWidth, the nickname in 14, then the
// nickname abbreviation. A value longer than its column (only possible from a
// hand-edited settings file) is cut to the column.
QString TeamListLine(const TeamTextValues& values);

// The edit window's OK: takes the four box texts into code's entries (blanks
// around removed, cut to 13 or 3 characters) and sets TeamTablesEdited when a
// stored value differs from the value the window opened with, or when the
// nickname box had blanks around its text.
void TakeTeamTextBoxes(TeamTextEdits& edits, int code, const TeamTextValues& boxes,
                       const TeamTextValues& opening);

// A key the list window's OK writes.
struct TeamTextKey {
    QString section;
    QString key;
    QString value;
    bool operator==(const TeamTextKey&) const = default;
};

// The values that differ from the shared tables, code by code (location,
// nickname, city abbreviation, nickname abbreviation). Empty when nothing was
// edited.
QVector<TeamTextKey> ChangedTeamTextKeys(const TeamTextEdits& edits, const TeamNameTables& tables);

// The list window's OK: when something was edited writes the changed keys and
// reloads the four tables from the settings file. Every key is tried; the
// result is the first failed write.
StoreResult SaveTeamTextEdits(const QString& iniPath, const TeamTextEdits& edits, TeamNameTables& tables);

// The list window's reset: removes the four sections whole and reloads the
// tables, which then hold the built-in texts (those the file still has when a
// removal failed). The result is the first failed removal.
StoreResult ResetTeamTexts(const QString& iniPath, TeamNameTables& tables);
