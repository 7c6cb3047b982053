#pragma once
// The reminders' lists and texts, without a window: the members who have not
// picked for a week (or every member, for a group message), the address list
// and To text that go with them, the prepared subject and body, and the
// numbered reminder text files.
#include "core/AppState.h"
#include "platform/FileWriter.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// What the list procedures keep across their passes.
struct ReminderListing {
    QStringList lines;           // one per member listed
    QString addressList;         // the listed members' addresses, ", " between
    bool firstAddress = true;
    QString toText;              // the Recipient, set with the first address
    bool missingAddress = false; // a member listed without an address
};

// Lists member m (index into Players) with its address, or with
// " <No E-Mail Address>" when it has none.
void ListMember(const AppState& s, int m, const QString& recipient, ReminderListing& listing);

// The [Picksheets] "Recipient" setting (at most 48 characters), trimmed.
QString ReminderRecipient(const QString& iniPath);

enum class ReminderFind { NoPlayers, Listed, NobodyMissing };
struct MissingPicks {
    ReminderFind outcome = ReminderFind::NoPlayers;
    ReminderListing listing;
    QList<StoreResult> pageWrites;   // the survivor pages rewritten on the way
};

// The members without picks for reminderWeek (a week slot): weekly-pool
// members with no pick in game slots firstSlot..15, survivor I and II only
// members still in the pool without their pick (their standings, and pages,
// computed afresh), margin-only members without their pick.
MissingPicks FindMissingPicks(AppState& s, int reminderWeek, int firstSlot, const QString& recipient);

// Every member, in roster order.
ReminderListing ListGroupAddresses(const AppState& s, const QString& recipient);

inline const QString kReminderSubject = QStringLiteral("I Have Not Received Your Pool Picks");
inline const QString kGroupSubject = QStringLiteral("Type Your Subject Here");
// The reminder's body, signed by the sender; with or without its
// "Dear Pool Member," opening.
QString ReminderBody(const QDateTime& now, const QString& sender, bool greeting = true);
QString GroupBody(const QString& sender);

// The per-user settings of the window (section "Reminder").
QString ReminderSender();
void SaveReminderSender(const QString& sender);
int ReminderCopyMode();
void SaveReminderCopyMode(int mode);

// The texts of the reminder text file.
struct ReminderTexts {
    QString to, copies, subject, from, body;
};
struct ReminderFileResult {
    bool ok = false;
    QString fileName;   // "000.txt"
    QString error;      // the system's description, when !ok
};
// Takes the number from "MsgCount", moves the counter on, then writes the
// file into the "Reminders" folder (the program folder when it is missing).
ReminderFileResult WriteReminderTextFile(const ReminderTexts& texts);
