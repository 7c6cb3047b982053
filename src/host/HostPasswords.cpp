/*
 * Reads the pool's password file into records and turns one member's records into what the
 * password window shows. ViewOfMember relies on ReadHostPasswordFile keeping file order, on
 * PoolMarks for the expected mark of each pool and on FavouriteTeamName for the team number.
 */
#include "host/HostPasswords.h"

#include "host/HostRecords.h"

QVector<HostPasswordRecord> ReadHostPasswordFile(const QByteArray& bytes)
{
    QVector<HostPasswordRecord> out;
    QStringList items;
    for (const HostLine& line : HostFileLines(bytes)) {
        // ReadHostRecord clears items on each call, so one list serves every line; a line with
        // broken quoting or any count other than 10 items is skipped without a message.
        if (!ReadHostRecord(line.text, items) || items.size() != 10)
            continue;
        HostPasswordRecord r;
        r.Status = items[0];
        r.PlayingName = items[1];
        r.Password = items[2];
        r.Email = items[3];
        for (int k = 0; k < 5; ++k)
            r.Marks[k] = items[4 + k];
        // An empty item already reads as 0; text that is not a whole number is also turned into 0,
        // so the member shows no favourite.
        if (!ReadHostInteger(items[9], r.FavouriteTeam))
            r.FavouriteTeam = 0;
        out.append(r);
    }
    return out;
}

// This display order is not the numbering used in the file, so a position in this list is not a
// team number.
const QStringList& FavouriteTeamList()
{
    static const QStringList teams = {
        "Arizona",      "Atlanta",      "Baltimore",   "Buffalo",   "Carolina",     "Chicago",
        "Cincinnati",   "Cleveland",    "Dallas",      "Denver",    "Detroit",      "Green Bay",
        "Houston",      "Indianapolis", "Jacksonville", "Kansas City", "LA Chargers", "LA Rams",
        "Miami",        "Minnesota",    "New England", "New Orleans", "NY Giants",  "NY Jets",
        "Oakland",      "Philadelphia", "Pittsburgh",  "San Francisco", "Seattle",  "Tampa Bay",
        "Tennessee",    "Washington"};
    return teams;
}

QString FavouriteTeamName(int team)
{
    static const char* const kByNumber[] = {
        "Arizona",    "Atlanta",      "Baltimore",    "Buffalo",       "Carolina",  "Chicago",     "Cincinnati",
        "Dallas",     "Denver",       "Detroit",      "Green Bay",     "Tennessee", "Indianapolis", "Jacksonville",
        "Kansas City", "Miami",       "Minnesota",    "New England",   "New Orleans", "NY Giants", "NY Jets",
        "Oakland",    "Philadelphia", "Pittsburgh",   "LA Chargers",   "San Francisco", "Seattle",  "LA Rams",
        "Tampa Bay",  "Washington",   "Cleveland",    "Houston"};
    // For example, team 12 gives "Tennessee" from index 11, while FavouriteTeamList()[11] is
    // "Green Bay"; 0, negative numbers and anything above 32 give kNoFavourite.
    return team >= 1 && team <= 32 ? QString::fromLatin1(kByNumber[team - 1]) : kNoFavourite;
}

const std::array<QString, 5>& PoolMarks()
{
    static const std::array<QString, 5> marks = {"r", "s", "s2", "m", "h5"};
    return marks;
}

HostPasswordView ViewOfMember(const QVector<HostPasswordRecord>& records, const QString& name)
{
    HostPasswordView v;
    for (const HostPasswordRecord& r : records) {
        if (r.PlayingName != name)
            continue;
        // Upper-casing makes "a" and "A" show the same status.
        v.status = r.Status.toUpper();
        v.password = r.Password;
        v.email = r.Email;
        for (int k = 0; k < 5; ++k)
            v.pools[k] = r.Marks[k] == PoolMarks()[k];
        // A favourite of 0 leaves what an earlier line of the name gave.
        if (r.FavouriteTeam >= 1 && r.FavouriteTeam <= 32)
            v.favourite = FavouriteTeamName(r.FavouriteTeam);
    }
    return v;
}
