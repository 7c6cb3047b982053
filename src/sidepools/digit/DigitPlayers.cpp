/*
 * Converts digit pool players between their 24-byte records and DigitPlayerRecord values, reads
 * and writes the whole player file, and provides the team lookups and sorted placement the players
 * dialog uses. Reading clears the list, hands any trailing partial record to the damaged-file
 * notes, and unpacks each whole record in turn. Writing packs every record into one buffer and
 * hands it to a replace through a work file.
 */
#include "sidepools/digit/DigitPlayers.h"

#include "core/ByteIO.h"
#include "core/DamagedFiles.h"
#include "platform/ProgramFolder.h"


QByteArray PackDigitPlayer(const DigitPlayerRecord& r)
{
    ByteWriter w;
    w.text(r.PlayerName, kDigitNameBytes);
    w.u8(r.Team);
    // Together with the 4 spare bytes below, the record is 18 + 1 + 1 + 4 = 24 bytes, matching
    // kDigitRecordSize.
    w.u8(0);   // the score is never stored
    for (int i = 0; i < 4; ++i)
        w.u8(0);
    return w.data;
}

DigitPlayerRecord UnpackDigitPlayer(const char* bytes)
{
    ByteReader rd(bytes);
    DigitPlayerRecord r;
    r.PlayerName = rd.text(kDigitNameBytes);
    r.Team = rd.u8();
    // Only the first 20 bytes are read; the 4 spare bytes are skipped.
    r.Score = rd.u8();
    return r;
}

StoreResult ReadDigitPlayerFile(const QString& folder, QVector<DigitPlayerRecord>& players)
{
    // The list is cleared first, so a failed read leaves no players.
    players.clear();
    QByteArray data;
    const QString path = platform::FindFileNoCase(folder, kDigitPlayerFile);
    const StoreResult r = ReadDataFile(path, data);
    // A partial record at the end is left out, said once and kept in a copy
    // before the file is next written.
    NoteRecordFileRead(path, r, kDigitRecordSize, QStringLiteral("player"), QStringLiteral("players"),
                       QStringLiteral("no digit pool players"));
    if (!r.ok)
        return r;
    // Integer division drops a trailing partial record: 100 bytes give 4 records and 4 bytes left
    // over.
    const qsizetype count = data.size() / kDigitRecordSize;
    players.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        players.append(UnpackDigitPlayer(data.constData() + i * kDigitRecordSize));
    return {};
}

StoreResult WriteDigitPlayerFile(const QString& folder, const QVector<DigitPlayerRecord>& players)
{
    const QString tempPath = platform::FindFileNoCase(folder, kDigitTempFile);
    const QString filePath = platform::FindFileNoCase(folder, kDigitPlayerFile);

    QByteArray bytes;
    bytes.reserve(players.size() * kDigitRecordSize);
    for (const DigitPlayerRecord& p : players)
        bytes += PackDigitPlayer(p);

    return ReplaceThroughWorkFile(tempPath, filePath, bytes);
}

bool IsDigitTeam(int team) { return team >= 1 && team <= 32; }

QString DigitTeamLocation(const TeamNameTables& t, int team)
{
    // The range check keeps a damaged team byte from being used as an index into the name tables.
    return IsDigitTeam(team) ? t.TeamLocations[team] : QString();
}

QString DigitTeamAbbreviation(const TeamNameTables& t, int team)
{
    return IsDigitTeam(team) ? t.TeamCityAbbrs[team].trimmed() : QString();
}

QString DigitPlayerEntryText(const QString& name, int team, const TeamNameTables& t)
{
    return name.leftJustified(kDigitEntryNameWidth, QLatin1Char(' ')) + DigitTeamLocation(t, team);
}

int SortedEntryRow(const QStringList& entries, const QString& text)
{
    int row = 0;
    // The scan steps past every entry that compares less or equal. With entries Al and Bo, the
    // text bo gives row 2, placing it after the equal Bo.
    while (row < entries.size() && QString::compare(entries[row], text, Qt::CaseInsensitive) <= 0)
        ++row;
    return row;
}
