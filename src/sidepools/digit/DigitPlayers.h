#pragma once
// The digit pool's own players: a name and one NFL team each, kept in
// "digit.dat" as fixed 24-byte records with no header. The players dialog
// writes the file whole in alphabetical order; the signup import appends.
#include "core/SeasonStore.h"   // StoreResult
#include "core/TeamNames.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

inline const QString kDigitPlayerFile = QStringLiteral("digit.dat");
inline const QString kDigitTempFile = QStringLiteral("Temp.dat");

constexpr int kDigitRecordSize = 24;
constexpr int kDigitNameBytes = 18;     // space-padded single-byte text
constexpr int kDigitNameLength = 17;    // characters a name may hold
constexpr int kDigitEntryNameWidth = 20;   // name column of the dialog's entries

// One record: the name (18 bytes), the team byte, the score byte (written 0;
// the digit pool window fills it in memory) and 4 spare bytes (written 0).
struct DigitPlayerRecord {
    QString PlayerName;   // as stored, 18 characters with its padding
    quint8 Team = 0;
    quint8 Score = 0;

    friend bool operator==(const DigitPlayerRecord&, const DigitPlayerRecord&) = default;
};

QByteArray PackDigitPlayer(const DigitPlayerRecord& r);
DigitPlayerRecord UnpackDigitPlayer(const char* bytes);   // reads 24 bytes

// Reads "digit.dat" of folder: record count = file length / 24. A missing
// file is created empty and reads as no players. A damaged file (a partial
// record at the end, or one that cannot be read) is noted with the damaged
// files: said once, and copied aside before it is next written.
StoreResult ReadDigitPlayerFile(const QString& folder, QVector<DigitPlayerRecord>& players);
// Writes the records whole to "Temp.dat" of folder, copies it over
// "digit.dat" and deletes "Temp.dat"; Score is written as 0. On failure
// "digit.dat" is left as it was and the error names it.
StoreResult WriteDigitPlayerFile(const QString& folder, const QVector<DigitPlayerRecord>& players);

// Teams a player can hold: 1..32. A team byte outside (a damaged file) names
// no team.
bool IsDigitTeam(int team);
// The team's location text, empty for a byte outside 1..32.
QString DigitTeamLocation(const TeamNameTables& t, int team);
// The team's city abbreviation (trimmed), empty for a byte outside 1..32.
QString DigitTeamAbbreviation(const TeamNameTables& t, int team);

// An entry of the players dialog: the name padded to 20, then the location.
QString DigitPlayerEntryText(const QString& name, int team, const TeamNameTables& t);
// Where a sorted list puts a new entry: after every entry that does not come
// after it (letter case aside), so equal entries keep their order of coming.
int SortedEntryRow(const QStringList& entries, const QString& text);
