/*
 * Holds a built-in list of 35 team texts (blank, the 32 teams, then "Over" and "Under"), each with
 * location, nickname and two abbreviations. Each loader walks codes 0..34, reads key "<code>" of
 * its own section from the settings file with the built-in text as default, and stores the text
 * cut to its length. The built-in accessors return empty text outside 0..34, so callers can pass
 * any code.
 */
#include "core/TeamNames.h"

#include "platform/PrivateProfile.h"

namespace {

struct BuiltInTeam {
    const char* location;
    const char* name;
    const char* nameAbbr;
    const char* cityAbbr;
};

// The position in this array is the team code. Loaders and accessors index it directly, so entries
// must stay in code order. The array size is fixed to kTeamTextCodes, so adding a 36th entry will
// not compile.
constexpr BuiltInTeam kBuiltInTeams[kTeamTextCodes] = {
    {" ", " ", "   ", "   "},
    {"Arizona", "Cardinals", "Car", "Ari"},
    {"Atlanta", "Falcons", "Fal", "Atl"},
    {"Baltimore", "Ravens", "Rav", "Bal"},
    {"Buffalo", "Bills", "Bil", "Buf"},
    {"Carolina", "Panthers", "Pan", "Car"},
    {"Chicago", "Bears", "Bea", "Chi"},
    {"Cincinnati", "Bengals", "Ben", "Cin"},
    {"Dallas", "Cowboys", "Cow", "Dal"},
    {"Denver", "Broncos", "Bro", "Den"},
    {"Detroit", "Lions", "Lio", "Det"},
    {"Green Bay", "Packers", "Pac", "Gb"},
    {"Tennessee", "Titans", "Tns", "Ten"},
    {"Indianapolis", "Colts", "Col", "Ind"},
    {"Jacksonville", "Jaguars", "Jag", "Jac"},
    {"Kansas City", "Chiefs", "Chi", "Kc"},
    {"Miami", "Dolphins", "Dol", "Mia"},
    {"Minnesota", "Vikings", "Vik", "Min"},
    {"New England", "Patriots", "Pat", "Ne"},
    {"New Orleans", "Saints", "Sai", "No"},
    {"NY Giants", "Giants", "NyG", "NyG"},
    {"NY Jets", "Jets", "NyJ", "NyJ"},
    {"Oakland", "Raiders", "Rai", "Oak"},
    {"Philadelphia", "Eagles", "Eag", "Phi"},
    {"Pittsburgh", "Steelers", "Ste", "Pit"},
    {"LA Chargers", "Chargers", "Cha", "LaC"},
    {"San Francisco", "49er's", "49s", "Sf"},
    {"Seattle", "Seahawks", "Sea", "Sea"},
    {"LA Rams", "Rams", "Ram", "LaR"},
    {"Tampa Bay", "Buccaneers", "Buc", "Tb"},
    {"Washington", "Redskins", "Red", "Was"},
    {"Cleveland", "Browns", "Brn", "Cle"},
    {"Houston", "Texans", "Tex", "Hou"},
    {"Over", "Over", "Ovr", "Ovr"},
    {"Under", "Under", "Und", "Und"},
};

// Guards every built-in accessor: for example, code 35 or -1 returns an empty text rather than
// reading past the array.
bool validCode(int code)
{
    return code >= 0 && code < kTeamTextCodes;
}

// builtIn supplies the default for each key; table is one of the four arrays in TeamNameTables.
void loadTable(const QString& iniPath, const QString& section, int length,
               QString (*builtIn)(int), QString (&table)[kTeamTextCodes])
{
    // Code 0 is read too (key "0"), with the blanks as its default.
    for (int code = 0; code < kTeamTextCodes; ++code) {
        const QString value = platform::GetPrivateProfileString(
            section, QString::number(code), builtIn(code), length + 1, iniPath);
        // left(length) cuts whatever was read: a 20-character nickname override keeps its first 16
        // characters, and "Jags!" in an abbreviation section keeps "Jags".
        table[code] = value.left(length);
    }
}

} // namespace

QString BuiltInTeamLocation(int code)
{
    return validCode(code) ? QString::fromLatin1(kBuiltInTeams[code].location) : QString();
}

QString BuiltInTeamName(int code)
{
    return validCode(code) ? QString::fromLatin1(kBuiltInTeams[code].name) : QString();
}

QString BuiltInTeamNameAbbr(int code)
{
    return validCode(code) ? QString::fromLatin1(kBuiltInTeams[code].nameAbbr) : QString();
}

QString BuiltInTeamCityAbbr(int code)
{
    return validCode(code) ? QString::fromLatin1(kBuiltInTeams[code].cityAbbr) : QString();
}

void LoadTeamNames(const QString& iniPath, TeamNameTables& tables)
{
    // Nicknames and locations both keep 16 characters.
    loadTable(iniPath, QStringLiteral("Team Names"), kTeamNameLength, BuiltInTeamName,
              tables.TeamNames);
}

void LoadTeamLocations(const QString& iniPath, TeamNameTables& tables)
{
    loadTable(iniPath, QStringLiteral("Team Location"), kTeamNameLength, BuiltInTeamLocation,
              tables.TeamLocations);
}

void LoadTeamNameAbbreviations(const QString& iniPath, TeamNameTables& tables)
{
    loadTable(iniPath, QStringLiteral("Team Name Abr"), kTeamAbbreviationLength,
              BuiltInTeamNameAbbr, tables.TeamNameAbbrs);
}

void LoadTeamCityAbbreviations(const QString& iniPath, TeamNameTables& tables)
{
    loadTable(iniPath, QStringLiteral("Team City Abr"), kTeamAbbreviationLength,
              BuiltInTeamCityAbbr, tables.TeamCityAbbrs);
    // Only 1..32 are copied: slot 0 stays empty, and Over/Under (33, 34) have no slot in the
    // 33-entry array.
    for (int code = 1; code <= 32; ++code)
        tables.DefaultTeamCityAbbrs[code] = BuiltInTeamCityAbbr(code);
}
