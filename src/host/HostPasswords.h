#pragma once
// The pool's password file on the host: one line a member with status,
// playing name, password, e-mail, five pool marks and the favourite team.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

struct HostPasswordRecord {
    QString Status;        // "A" or "D", either case
    QString PlayingName;
    QString Password;
    QString Email;
    std::array<QString, 5> Marks;   // "r", "s", "s2", "m", "h5" or empty
    int FavouriteTeam = 0;          // 1..32 in the system's numbering, 0 none
};

// The records of the file in file order; lines that are not 10-item
// records are passed over.
QVector<HostPasswordRecord> ReadHostPasswordFile(const QByteArray& bytes);

inline const QString kNoFavourite = QStringLiteral("Has No Favourite");
// The 32 teams in the order the favourite list shows them.
const QStringList& FavouriteTeamList();
// The name of team 1..32 of the system's numbering; kNoFavourite otherwise.
QString FavouriteTeamName(int team);
// The five marks of the pools, in check-box order.
const std::array<QString, 5>& PoolMarks();

// What the window shows for a member: every record of exactly that name is
// applied in file order, so the later wins.
struct HostPasswordView {
    QString status;
    QString password;
    QString email;
    std::array<bool, 5> pools{};
    QString favourite = kNoFavourite;
};
HostPasswordView ViewOfMember(const QVector<HostPasswordRecord>& records, const QString& name);
