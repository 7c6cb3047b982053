#pragma once
// The four tables of team texts indexed by team code (0 no team, 1..32 the
// teams, 33 "Over", 34 "Under"), each filled from a built-in list that the
// settings file overrides entry by entry.
#include <QString>

constexpr int kTeamTextCodes = 35;          // codes 0..34
constexpr int kTeamNameLength = 16;         // locations and nicknames
constexpr int kTeamAbbreviationLength = 4;  // the two abbreviation tables

// The code under which the tables hold a team: a code outside 0..34 (a
// damaged season file) is the blank team 0.
constexpr int TeamTextCode(int code)
{
    return code >= 0 && code < kTeamTextCodes ? code : 0;
}

struct TeamNameTables {
    QString TeamNames[kTeamTextCodes];
    QString TeamLocations[kTeamTextCodes];
    QString TeamNameAbbrs[kTeamTextCodes];
    QString TeamCityAbbrs[kTeamTextCodes];
    // Built-in city abbreviations of codes 1..32, whatever the overrides say.
    QString DefaultTeamCityAbbrs[33];
};

// The built-in lists, as written (entry 0 is blanks); empty outside 0..34.
QString BuiltInTeamLocation(int code);
QString BuiltInTeamName(int code);
QString BuiltInTeamNameAbbr(int code);
QString BuiltInTeamCityAbbr(int code);

// Each loader reads keys "0".."34" of its section ([Team Names],
// [Team Location], [Team Name Abr], [Team City Abr]) with the built-in text as
// default, cut to 16 or 4 characters.
void LoadTeamNames(const QString& iniPath, TeamNameTables& tables);
void LoadTeamLocations(const QString& iniPath, TeamNameTables& tables);
void LoadTeamNameAbbreviations(const QString& iniPath, TeamNameTables& tables);
// Also copies the built-in city abbreviations into DefaultTeamCityAbbrs.
void LoadTeamCityAbbreviations(const QString& iniPath, TeamNameTables& tables);
