/*
 * Finds the pool members who have no picks for a week and builds the reminder mail for them.
 * FindMissingPicks walks the players through the regular pool, both survivor pools and the margin
 * pool, and ListMember adds each one it finds to a ReminderListing. The body helpers join their
 * text with CRLF, and the sender, copy mode and file counter persist under the Reminder section of
 * the user settings. WriteReminderTextFile saves a composed reminder as a numbered Windows-1252
 * text file.
 */
#include "mail/Reminders.h"

#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "platform/UserSettings.h"
#include "platform/Windows1252.h"
#include "sidepools/survivor/SurvivorPage.h"

#include <QDir>
#include <QLocale>

namespace {

const QString kApp = QStringLiteral("Quillbrook2017");
const QString kSection = QStringLiteral("Reminder");
const QString kCrLf = QStringLiteral("\r\n");

// The date uses the system locale's short form and the time its long form; paragraphs are split by
// a blank CRLF line, and the sender closes the text.
QString reminderLines(const QDateTime& now, const QString& sender)
{
    const QLocale locale = QLocale::system();
    return QStringLiteral("As of ") + locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral(", ")
           + locale.toString(now.time(), QLocale::LongFormat)
           + QStringLiteral(", I have not received your pool picks.") + kCrLf + kCrLf
           + QStringLiteral("Please submit them as soon as possible.") + kCrLf + kCrLf
           + QStringLiteral("Thank you,") + kCrLf + sender;
}

// Publishes the pool's page first and keeps the result in r.pageWrites. Only the first count rows
// are scanned, where count is the number of players whose flag for this pool is non-zero, and rows
// that name no player are skipped. A row is listed when its player's flag is 2, the week has no
// pick and EliminatedWeek is not before the week.
void listSurvivorOnly(AppState& s, SurvivorPool pool, int count, int week, const QString& recipient,
                      MissingPicks& r)
{
    r.pageWrites << PublishSurvivorPage(s, pool);
    const QVector<SurvivorEntryRecord>& rows = pool == SurvivorPool::One ? s.SurvivorEntries : s.Survivor2Entries;
    for (int i = 0; i < count && i < rows.size(); ++i) {
        const SurvivorEntryRecord& row = rows[i];
        if (row.PlayerIndex < 0 || row.PlayerIndex >= s.Players.size())
            continue;
        const PlayerRecord& p = s.Players[row.PlayerIndex];
        const quint8 member = pool == SurvivorPool::One ? p.SurvivorMember : p.Survivor2Member;
        if (member == 2 && row.Picks[week] == 0 && row.EliminatedWeek >= week)
            ListMember(s, row.PlayerIndex, recipient, r.listing);
    }
}

} // namespace

// Every member gets a line. A member without an address is shown with " <No E-Mail Address>", sets
// missingAddress and joins no list. The first address also sets toText to the trimmed recipient;
// later ones are appended after ", ", so a@x then b@y give "a@x, b@y".
void ListMember(const AppState& s, int m, const QString& recipient, ReminderListing& listing)
{
    const QString name = s.Players[m].PlayingName.trimmed();
    const QString address = s.Players[m].Email.trimmed();
    if (address.isEmpty()) {
        listing.lines << name + QStringLiteral(" <No E-Mail Address>");
        listing.missingAddress = true;
        return;
    }
    listing.lines << name + QStringLiteral(" <") + address + QLatin1Char('>');
    if (listing.firstAddress) {
        listing.toText = recipient.trimmed();
        listing.addressList = address;
        listing.firstAddress = false;
    } else {
        listing.addressList += QStringLiteral(", ") + address;
    }
}

QString ReminderRecipient(const QString& iniPath)
{
    return platform::GetPrivateProfileString(QStringLiteral("Picksheets"), QStringLiteral("Recipient"), QString(),
                                             49, iniPath)
        .trimmed();
}

// With no players, the default result is returned. A regular-pool member is missing when every
// slot from firstSlot to 15 is zero: with firstSlot 3, slots 0 to 2 are not looked at. The same
// member can be listed once for each pool they miss.
MissingPicks FindMissingPicks(AppState& s, int week, int firstSlot, const QString& recipient)
{
    MissingPicks r;
    if (s.Players.isEmpty())
        return r;
    int survivors = 0, survivors2 = 0;
    for (int m = 0; m < s.Players.size(); ++m) {
        const PlayerRecord& p = s.Players[m];
        if (p.InRegularPool()) {
            bool picked = false;
            for (int g = firstSlot; g <= 15; ++g)
                picked = picked || p.Picks[week][g] != 0;
            if (!picked)
                ListMember(s, m, recipient, r.listing);
        }
        survivors += p.SurvivorMember != 0;
        survivors2 += p.Survivor2Member != 0;
    }
    if (survivors > 0)
        listSurvivorOnly(s, SurvivorPool::One, survivors, week, recipient, r);
    if (survivors2 > 0)
        listSurvivorOnly(s, SurvivorPool::Two, survivors2, week, recipient, r);
    for (int m = 0; m < s.Players.size(); ++m)
        if (s.Players[m].MarginMember == 2 && s.Players[m].MarginPick[week] == 0)
            ListMember(s, m, recipient, r.listing);
    // A member without an address is enough to make the outcome Listed.
    const bool any = !r.listing.addressList.isEmpty() || !r.listing.toText.isEmpty() || r.listing.missingAddress;
    r.outcome = any ? ReminderFind::Listed : ReminderFind::NobodyMissing;
    return r;
}

ReminderListing ListGroupAddresses(const AppState& s, const QString& recipient)
{
    ReminderListing listing;
    for (int m = 0; m < s.Players.size(); ++m)
        ListMember(s, m, recipient, listing);
    return listing;
}

QString ReminderBody(const QDateTime& now, const QString& sender, bool greeting)
{
    const QString opening = greeting ? QStringLiteral("Dear Pool Member,") + kCrLf + kCrLf : QString();
    return opening + reminderLines(now, sender);
}

QString GroupBody(const QString& sender)
{
    return QStringLiteral("Dear Pool Member,") + kCrLf + kCrLf + QStringLiteral("Type Your Message Here") + kCrLf
           + kCrLf + QStringLiteral("Thank you,") + kCrLf + sender;
}

QString ReminderSender()
{
    return platform::GetSetting(kApp, kSection, QStringLiteral("Sender"), QStringLiteral("The Quillbrook"));
}

void SaveReminderSender(const QString& sender)
{
    platform::SaveSetting(kApp, kSection, QStringLiteral("Sender"), sender);
}

// Only a stored 1 gives 1; an empty, unreadable or other value, such as 2, gives 0.
int ReminderCopyMode()
{
    return platform::GetSetting(kApp, kSection, QStringLiteral("Bcc"), QStringLiteral("0")).trimmed().toInt() == 1
               ? 1
               : 0;
}

void SaveReminderCopyMode(int mode)
{
    platform::SaveSetting(kApp, kSection, QStringLiteral("Bcc"), QString::number(mode));
}

// The name comes from the MsgCount counter, zero-padded to three digits: 7 gives "007.txt", while
// 1234 stays "1234.txt". The counter is saved as n+1 before the write, so a failed write still
// uses up its number. The file goes to the Reminders subfolder when one exists, and otherwise to
// the program folder.
ReminderFileResult WriteReminderTextFile(const ReminderTexts& t)
{
    ReminderFileResult r;
    const int n = platform::GetSetting(kApp, kSection, QStringLiteral("MsgCount"), QStringLiteral("0")).trimmed().toInt();
    r.fileName = QStringLiteral("%1.txt").arg(n, 3, 10, QLatin1Char('0'));
    platform::SaveSetting(kApp, kSection, QStringLiteral("MsgCount"), QString::number(n + 1));
    const QDir program(platform::ProgramFolder());
    const QString folder = program.exists(QStringLiteral("Reminders")) ? program.filePath(QStringLiteral("Reminders"))
                                                                      : program.path();
    const QString text = QStringLiteral("TO: ") + t.to.trimmed() + kCrLf + kCrLf + QStringLiteral("CC: ")
                         + t.copies.trimmed() + kCrLf + kCrLf + QStringLiteral("Subject: ") + t.subject.trimmed()
                         + kCrLf + kCrLf + QStringLiteral("From: ") + t.from.trimmed() + kCrLf + kCrLf
                         + t.body.trimmed() + kCrLf;
    // The members' addresses: for the administrator only.
    const platform::FileResult w = platform::WriteWholeFile(QDir(folder).filePath(r.fileName),
                                                            platform::ToWindows1252(text), platform::FileAccess::OwnerOnly);
    r.ok = w.ok;
    r.error = w.error;
    return r;
}
