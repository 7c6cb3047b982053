#pragma once
// Imports ▸ Players From Signup File: fetches the pool host's signup file,
// exports every active signup to "TxtFiles/signup2017.csv", adds the signups
// whose playing name is not on the roster as new members (and, where chosen,
// as digit-pool players) and writes the bracket pool's player list.
#include "core/PlayerStore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;
struct AppState;

inline const QString kImportPlayersTitle = QStringLiteral("Import Players");
inline const QString kSignupDownloadFile = QStringLiteral("tempsignup.txt");
inline const QString kNewSignupsFile = QStringLiteral("newsignups.txt");
inline const QString kSignupExportFile = QStringLiteral("signup2017.csv");
inline const QString kBracketPlayerFile = QStringLiteral("bracketplayers.dat");

// One line of the host's signup file is a status and these 23 columns.
constexpr int kSignupColumns = 23;
enum SignupColumn {
    SignupRealName = 0, SignupPlayingName, SignupPassword, SignupEMail, SignupPhone, SignupReferredBy,
    SignupPostalAddress, SignupFees, SignupAutomatic, SignupSeason, SignupWeekly, SignupSurvivor,
    SignupSurvivor2, SignupMargin, SignupHigh5, SignupConference, SignupDigit, SignupBracket,
    SignupLowPosition, SignupCustom1, SignupCustom2, SignupCustom3, SignupDateSignedUp,
};
// The column headings as the export's first line names them.
const QStringList& SignupColumnHeadings();

// The columns of every active signup (status exactly "A") in file order. A
// line that is not a 24-item record is not an active signup.
QVector<QStringList> ActiveSignups(const QByteArray& bytes);

// Items as one line of the host's record syntax, every item a quoted text.
QString QuotedItemsLine(const QStringList& items);
// The export: the headings, then one line per signup; lines end in CR LF.
QStringList SignupExportLines(const QVector<QStringList>& signups);

// Sorts the lines of a text file in ascending order: by character codes when
// caseSensitive, else without regard to case, and writes them back, one a
// line. False, with nothing created, when the file does not exist.
bool SortTextFile(const QString& path, bool caseSensitive);

// The signups whose playing name, trimmed and in upper case, is on no
// member's (the name compared as the roster would hold it, 18 characters).
// Two signups with one new name both count.
QVector<QStringList> NewSignups(const QVector<QStringList>& signups, const QVector<PlayerRecord>& players,
                                int playerCount);

// The new member of a signup: names, password, e-mail and phone cut or
// padded to their widths, no picks, and the memberships the signup chose.
// The player id is the caller's to give.
PlayerRecord MemberFromSignup(const QStringList& columns);
// The memberships alone (the column keywords compared with case).
void SetSignupMemberships(PlayerRecord& p, const QStringList& columns);
// True when the signup asks for the digit pool ("all" or "Digit").
bool SignupJoinsDigitPool(const QStringList& columns);

// "bracketplayers.dat": a running number and the quoted playing name of each
// signup with a non-empty Bracket column, in the given order.
QStringList BracketPlayerLines(const QVector<QStringList>& signups);

// The menu item. Everything it reports goes to message boxes.
void addplayersfromfile(AppState& s, QWidget* parent);
