/*
 * Keeps an editor's working copies of the four team text tables, takes the edit window's input
 * into them, and writes only the values that differ from the shared tables before reloading those
 * tables from the settings file. The flag TeamTablesEdited gates saving: CopyTeamTexts clears it,
 * TakeTeamTextBoxes sets it, and SaveTeamTextEdits does nothing while it is clear.
 */
#include "season/TeamTexts.h"

#include "core/SettingsWrites.h"
#include "platform/PrivateProfile.h"

namespace {

const QString kLocationSection = QStringLiteral("Team Location");
const QString kNameSection = QStringLiteral("Team Names");
const QString kCityAbbrSection = QStringLiteral("Team City Abr");
const QString kNameAbbrSection = QStringLiteral("Team Name Abr");

QString column(const QString& text, int width)
{
    // Cuts first and pads after, so the result is always exactly width characters: a 20-character
    // text at width 16 keeps its first 16, and a 4-character one gets 12 blanks.
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

QString trimBlanks(const QString& text)
{
    // Only the space character is removed at either end; tabs and other whitespace stay, unlike
    // with QString::trimmed.
    int start = 0, end = int(text.size());
    while (start < end && text[start] == QLatin1Char(' '))
        ++start;
    while (end > start && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

} // namespace

TeamTextValues TeamTextEdits::Values(int code) const
{
    // code must be a valid index into the four arrays; it is not checked here.
    return {TeamLocationEdits[code], TeamNameEdits[code], TeamCityAbbrEdits[code], TeamNameAbbrEdits[code]};
}

TeamTextEdits CopyTeamTexts(const TeamNameTables& tables)
{
    TeamTextEdits e;
    // Entry 0 and any entries past kTeamCodeCount stay empty in the copy.
    for (int code = 1; code <= kTeamCodeCount; ++code) {
        e.TeamLocationEdits[code] = tables.TeamLocations[code];
        e.TeamNameEdits[code] = tables.TeamNames[code];
        e.TeamCityAbbrEdits[code] = tables.TeamCityAbbrs[code];
        e.TeamNameAbbrEdits[code] = tables.TeamNameAbbrs[code];
    }
    e.TeamTablesEdited = false;
    return e;
}

TeamTextValues TeamTextsOf(const TeamNameTables& tables, int code)
{
    return {tables.TeamLocations[code], tables.TeamNames[code], tables.TeamCityAbbrs[code],
            tables.TeamNameAbbrs[code]};
}

QString TeamListLine(const TeamTextValues& v)
{
    return column(v[TeamLocationField], 16) + column(v[TeamCityAbbrField], kTeamListCityAbbrWidth) +
           column(v[TeamNameField], 14) + v[TeamNameAbbrField];
}

void TakeTeamTextBoxes(TeamTextEdits& edits, int code, const TeamTextValues& boxes,
                       const TeamTextValues& opening)
{
    // Codes outside 1..kTeamCodeCount are ignored, and nothing is marked as edited.
    if (code < 1 || code > kTeamCodeCount)
        return;
    QString* targets[4] = {&edits.TeamLocationEdits[code], &edits.TeamNameEdits[code],
                           &edits.TeamCityAbbrEdits[code], &edits.TeamNameAbbrEdits[code]};
    // Location and nickname share one limit and the two abbreviations the other, in the order of
    // TeamTextField.
    const int limits[4] = {kTeamLocationLimit, kTeamLocationLimit, kTeamAbbrLimit, kTeamAbbrLimit};
    for (int f = 0; f < 4; ++f) {
        const QString trimmed = trimBlanks(boxes[f]);
        // Blanks are trimmed before the cut, so "  ABCD" with limit 3 stores "ABC".
        const QString value = trimmed.left(limits[f]);
        *targets[f] = value;
        if (value != opening[f])
            edits.TeamTablesEdited = true;
        // A nickname box with blanks around its text counts as an edit even when it trims to the
        // opening value: " Hawks" opened as "Hawks" still sets the flag.
        if (f == TeamNameField && trimmed.size() != boxes[f].size())
            edits.TeamTablesEdited = true;
    }
}

QVector<TeamTextKey> ChangedTeamTextKeys(const TeamTextEdits& edits, const TeamNameTables& tables)
{
    QVector<TeamTextKey> keys;
    // Nothing is compared unless the editor marked an edit, even when the copies differ from the
    // tables.
    if (!edits.TeamTablesEdited)
        return keys;
    // Values are compared with the shared tables, not with the values the edit window opened with,
    // so an entry edited and then changed back produces no key.
    for (int code = 1; code <= kTeamCodeCount; ++code) {
        const QString key = QString::number(code);
        if (edits.TeamLocationEdits[code] != tables.TeamLocations[code])
            keys.append({kLocationSection, key, edits.TeamLocationEdits[code]});
        if (edits.TeamNameEdits[code] != tables.TeamNames[code])
            keys.append({kNameSection, key, edits.TeamNameEdits[code]});
        if (edits.TeamCityAbbrEdits[code] != tables.TeamCityAbbrs[code])
            keys.append({kCityAbbrSection, key, edits.TeamCityAbbrEdits[code]});
        if (edits.TeamNameAbbrEdits[code] != tables.TeamNameAbbrs[code])
            keys.append({kNameAbbrSection, key, edits.TeamNameAbbrEdits[code]});
    }
    return keys;
}

StoreResult SaveTeamTextEdits(const QString& iniPath, const TeamTextEdits& edits, TeamNameTables& tables)
{
    if (!edits.TeamTablesEdited)
        return {};
    SettingsWrites writes(iniPath);
    for (const TeamTextKey& k : ChangedTeamTextKeys(edits, tables))
        writes.write(k.section, k.key, k.value);
    // The tables are reloaded only after every write has been tried, so they hold what the file
    // now has.
    LoadTeamNames(iniPath, tables);
    LoadTeamNameAbbreviations(iniPath, tables);
    LoadTeamCityAbbreviations(iniPath, tables);
    LoadTeamLocations(iniPath, tables);
    return writes.result();
}

StoreResult ResetTeamTexts(const QString& iniPath, TeamNameTables& tables)
{
    SettingsWrites writes(iniPath);
    // All four sections are removed before any table is reloaded.
    for (const QString& section : {kNameSection, kLocationSection, kCityAbbrSection, kNameAbbrSection})
        writes.removeSection(section);
    LoadTeamLocations(iniPath, tables);
    LoadTeamNames(iniPath, tables);
    LoadTeamNameAbbreviations(iniPath, tables);
    LoadTeamCityAbbreviations(iniPath, tables);
    return writes.result();
}
