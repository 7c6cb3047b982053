/*
 * Imports new pool members from the host's signup file. addplayersfromfile downloads the file and
 * keeps the active records (ActiveSignups). It writes a work copy keyed on playing name and sorts
 * it, writes a quoted export through TextFilePath, then keeps only signups whose playing name is
 * not already on the roster (NewSignups). addMembers turns each of those into a PlayerRecord with
 * memberships from SetSignupMemberships, gives it the next player id, adds digit-pool entries,
 * saves, and then rewrites the roster in alphabetical order. Finally the bracket player list is
 * rebuilt from all sorted signups and both work files are deleted.
 */
#include "host/SignupImport.h"

#include "core/AppState.h"
#include "core/DamagedFiles.h"
#include "core/HostAddresses.h"
#include "core/ReportOutput.h"
#include "core/WindowHelpers.h"
#include "core/frmMain.h"
#include "host/HostFetch.h"
#include "host/HostRecords.h"
#include "platform/Dialogs.h"
#include "platform/FileWriter.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "platform/Windows1252.h"
#include "pool/RosterModel.h"
#include "sidepools/digit/DigitPlayers.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kNothingToProcess = kCrLf + kCrLf + QStringLiteral("Nothing To Process");

// The work files and the export hold members' passwords, addresses and
// phones: only their owner may read them.
platform::FileResult writePrivateLines(const QString& path, const QStringList& lines)
{
    // Lines are joined with CR LF and encoded as Windows-1252 before the owner-only write.
    return platform::WriteWholeFile(path, platform::ToWindows1252(JoinLinesCrLf(lines)),
                                    platform::FileAccess::OwnerOnly);
}

QList<QByteArray> fileLines(const QByteArray& bytes)
{
    // As in CopyLinesCrLf, the empty item left by the file's last line end is dropped and each
    // trailing CR removed; an empty file gives no lines.
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();   // the last line's own line end
    for (QByteArray& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

// The records of a work file written by this import (every line readable).
QVector<QStringList> readWorkFile(const QString& path)
{
    QVector<QStringList> records;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return records;
    // Lines that ReadHostRecord rejects are skipped; a file that cannot be opened gives no
    // records.
    for (const HostLine& line : HostFileLines(f.readAll())) {
        QStringList items;
        if (ReadHostRecord(line.text, items))
            records.append(items);
    }
    return records;
}

QString upperName(const QString& name)
{
    // Trimmed and uppercased so roster and signup names compare without regard to case or outer
    // blanks.
    return name.trimmed().toUpper();
}

} // namespace

const QStringList& SignupColumnHeadings()
{
    // The first line of the export, one heading for each column written below it; 23 headings.
    static const QStringList headings = {
        QStringLiteral("Real Name"),      QStringLiteral("Playing Name"),  QStringLiteral("Password"),
        QStringLiteral("EMail"),          QStringLiteral("Phone #"),       QStringLiteral("Referred By"),
        QStringLiteral("Postal Address"), QStringLiteral("Fees"),          QStringLiteral("Automatic"),
        QStringLiteral("Season"),         QStringLiteral("Weekly"),        QStringLiteral("Survivor"),
        QStringLiteral("Survivor II"),    QStringLiteral("Margin"),        QStringLiteral("High 5"),
        QStringLiteral("Conference"),     QStringLiteral("Digit"),         QStringLiteral("Bracket"),
        QStringLiteral("Low Position(s)"), QStringLiteral("Custom 1"),     QStringLiteral("Custom 2 "),
        QStringLiteral(" Custom 3"),      QStringLiteral("Date Signed Up"),
    };
    return headings;
}

QVector<QStringList> ActiveSignups(const QByteArray& bytes)
{
    QVector<QStringList> signups;
    for (const HostLine& line : HostFileLines(bytes)) {
        QStringList items;
        // A record is kept only when it reads cleanly, holds the status item plus exactly
        // kSignupColumns items, and its status is "A"; the status is then dropped.
        if (!ReadHostRecord(line.text, items) || items.size() != kSignupColumns + 1 ||
            items[0] != QLatin1String("A"))
            continue;
        items.removeFirst();
        signups.append(items);
    }
    return signups;
}

QString QuotedItemsLine(const QStringList& items)
{
    // Example: items a and b,c give "a","b,c"; the quotes keep commas inside an item for
    // ReadHostRecord.
    QStringList quoted;
    quoted.reserve(items.size());
    for (const QString& item : items)
        quoted << QLatin1Char('"') + item + QLatin1Char('"');
    return quoted.join(QLatin1Char(','));
}

QStringList SignupExportLines(const QVector<QStringList>& signups)
{
    QStringList lines{QuotedItemsLine(SignupColumnHeadings())};
    for (const QStringList& columns : signups)
        lines << QuotedItemsLine(columns);
    return lines;
}

bool SortTextFile(const QString& path, bool caseSensitive)
{
    QFile f(path);
    // A missing or unreadable file is left alone and reported as false.
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> lines = fileLines(f.readAll());
    f.close();
    if (caseSensitive) {
        // QByteArray compares its bytes as unsigned character codes.
        std::stable_sort(lines.begin(), lines.end());
    } else {
        // Case-insensitive order decodes both lines from Windows-1252 first; both sorts are
        // stable, so equal lines keep their order.
        std::stable_sort(lines.begin(), lines.end(), [](const QByteArray& a, const QByteArray& b) {
            return QString::compare(platform::FromWindows1252(a), platform::FromWindows1252(b),
                                    Qt::CaseInsensitive) < 0;
        });
    }
    // Every line, the last included, is written with CR LF.
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    // Replacing the file whole keeps its permissions.
    return platform::WriteWholeFile(path, out).ok;
}

QVector<QStringList> NewSignups(const QVector<QStringList>& signups, const QVector<PlayerRecord>& players,
                                int playerCount)
{
    QSet<QString> roster;
    // Only the first playerCount records are roster members, never more than the vector holds.
    for (int i = 0; i < std::min<int>(playerCount, players.size()); ++i)
        roster.insert(upperName(players[i].PlayingName));
    QVector<QStringList> fresh;
    // Duplicate playing names among the signups are all kept when the name is absent from the
    // roster.
    for (const QStringList& columns : signups)
        if (!roster.contains(upperName(FixedText(columns[SignupPlayingName].trimmed(), kPlayingNameWidth))))
            fresh.append(columns);
    return fresh;
}

void SetSignupMemberships(PlayerRecord& p, const QStringList& c)
{
    // With "all" the signup joins every side pool set here with PoolKind 0 and returns before
    // SignedUpOnline is set.
    if (c[SignupAutomatic] == QLatin1String("all")) {
        p.PoolKind = 0;
        p.SurvivorMember = p.Survivor2Member = p.MarginMember = 1;
        p.LowPositionMember = 1;
        p.LowPositionWeek = kStillInWeek;
        p.ConferenceMember[0] = 1;
        p.High5Member = 1;
        return;   // SignedUpOnline stays 0
    }
    const bool weekly = c[SignupWeekly] == QLatin1String("Weekly");
    const bool season = c[SignupSeason] == QLatin1String("Season");
    const bool noWeekly = c[SignupWeekly].isEmpty();
    const bool noSeason = c[SignupSeason].isEmpty();
    // Example: Weekly "Weekly" with Season empty gives 1, Season "Season" with Weekly empty gives
    // 2; both set, both empty or other text give 0.
    if (weekly && noSeason)
        p.PoolKind = 1;
    else if (season && noWeekly)
        p.PoolKind = 2;
    else
        p.PoolKind = 0;

    const bool survivor = c[SignupSurvivor] == QLatin1String("Survivor");
    const bool survivor2 = c[SignupSurvivor2] == QLatin1String("SurvivorII");
    const bool margin = c[SignupMargin] == QLatin1String("Margin");
    // 1 beside a main pool, 2 for that side pool only.
    const auto joinSides = [&](quint8 kind) {
        if (survivor)
            p.SurvivorMember = kind;
        if (survivor2)
            p.Survivor2Member = kind;
        if (margin)
            p.MarginMember = kind;
    };
    // Side pools are joined as kind 1 beside a main pool and as kind 2 only when both main-pool
    // columns are empty; a non-empty column with other text joins none. Low position goes with a
    // main pool only.
    if (weekly || season) {
        joinSides(1);
        if (c[SignupLowPosition] == QLatin1String("LowPosition")) {
            p.LowPositionMember = 1;
            p.LowPositionWeek = kStillInWeek;
        }
    } else if (noWeekly && noSeason) {
        joinSides(2);
    }
    // Conference and High 5 do not depend on the main pool.
    if (c[SignupConference] == QLatin1String("Conference"))
        p.ConferenceMember[0] = 1;
    if (c[SignupHigh5] == QLatin1String("High5"))
        p.High5Member = 1;
    p.SignedUpOnline = 1;
}

PlayerRecord MemberFromSignup(const QStringList& c)
{
    // Fields not set here keep PlayerRecord's defaults, PlayerId included; addMembers assigns it.
    PlayerRecord p;
    p.RealName = FixedText(c[SignupRealName], kRealNameWidth);
    p.PlayingName = FixedText(c[SignupPlayingName], kPlayingNameWidth);
    p.Password = FixedText(c[SignupPassword], kPasswordWidth);
    p.Email = FixedText(c[SignupEMail], kEmailWidth);
    p.Phone = FixedText(c[SignupPhone], kPhoneWidth);
    SetSignupMemberships(p, c);
    return p;
}

bool SignupJoinsDigitPool(const QStringList& c)
{
    // An "all" signup joins the digit pool too, whatever its Digit column holds.
    return c[SignupAutomatic] == QLatin1String("all") || c[SignupDigit] == QLatin1String("Digit");
}

QStringList BracketPlayerLines(const QVector<QStringList>& signups)
{
    QStringList lines;
    // Numbers run from 1 over the listed signups only: with brackets on the first and third
    // signups the lines are 1,"A" and 2,"C".
    for (const QStringList& c : signups)
        if (!c[SignupBracket].isEmpty())
            lines << QString::number(lines.size() + 1) + QStringLiteral(",\"") + c[SignupPlayingName] +
                         QLatin1Char('"');
    return lines;
}

// ---------------------------------------------------------------------------

namespace {

void say(const QString& text, QWidget* parent)
{
    platform::MsgBox(text, platform::OKOnly, QString(), parent);
}

void inform(const QString& text, QWidget* parent)
{
    platform::MsgBox(text, platform::OKOnly | platform::Information, kImportPlayersTitle, parent);
}

bool reportWrite(const QString& path, const platform::FileResult& r, QWidget* parent)
{
    // Reports a failed write by path and passes the result on, so callers can stop with one test.
    if (!r.ok)
        platform::MsgBox(CannotWriteText(path, r.error), platform::OKOnly | platform::Exclamation,
                         kImportPlayersTitle, parent);
    return r.ok;
}

bool writeBoxPlayers(AppState& s, QWidget* parent)
{
    // Stores LastPlayerId as BoxPlayers in the [SportsBox] section of the ini file.
    const platform::FileResult r = platform::WritePrivateProfileString(
        QStringLiteral("SportsBox"), QStringLiteral("BoxPlayers"), QString::number(s.LastPlayerId), s.IniPath);
    return reportWrite(s.IniPath, r, parent);
}

// Adds the new members to the roster and "digit.dat", then rewrites the
// roster in alphabetical order as the player list's OK does.
bool addMembers(AppState& s, const QVector<QStringList>& fresh, QWidget* parent)
{
    const QString folder = platform::ProgramFolder();
    // The count is clamped to the vector, so a PlayerCount above its size or below 0 cannot
    // overrun mid.
    const int n = std::clamp<int>(s.PlayerCount, 0, s.Players.size());
    QVector<PlayerRecord> roster = s.Players.mid(0, n);
    // Ids are shared with the sports-box players: each new member takes the
    // next free one, never its record number.
    RaiseLastPlayerId(s);
    // Example: with LastPlayerId 40 after the raise, three new members get ids 41, 42 and 43.
    qint16 lastId = s.LastPlayerId;
    for (const QStringList& columns : fresh) {
        PlayerRecord p = MemberFromSignup(columns);
        p.PlayerId = ++lastId;
        roster.append(p);
    }
    // State is updated only after the file is written, so a failed save leaves s as it was apart
    // from the raised id.
    if (const StoreResult w = WriteRosterFile(folder, roster); !w.ok) {
        platform::MsgBox(QStringLiteral("The Players File could not be saved.") + kCrLf + w.error,
                         platform::OKOnly | platform::Exclamation, kImportPlayersTitle, parent);
        return false;
    }
    s.LastPlayerId = lastId;
    s.Players = roster;
    s.PlayerCount = qint16(roster.size());

    QVector<DigitPlayerRecord> digit;
    // The digit file is rewritten only when it was read and at least one new member joins the
    // digit pool; each entry is the fitted playing name with 1 and 0.
    StoreResult d = ReadDigitPlayerFile(folder, digit);
    WarnOfDamagedFiles(parent);
    if (d.ok) {
        const qsizetype before = digit.size();
        for (const QStringList& columns : fresh)
            if (SignupJoinsDigitPool(columns))
                digit.append({FixedText(columns[SignupPlayingName], kPlayingNameWidth), 1, 0});
        if (digit.size() != before)
            d = WriteDigitPlayerFile(folder, digit);
    }
    // A digit-pool failure is reported but does not stop the import.
    if (!d.ok)
        platform::MsgBox(QStringLiteral("The digit pool's players could not be added.") + kCrLf + d.error,
                         platform::OKOnly | platform::Exclamation, kImportPlayersTitle, parent);

    // When the reload fails, RecountMembers is called on the roster already in memory.
    if (!LoadPlayers(s).ok)
        RecountMembers(s);
    writeBoxPlayers(s, parent);
    inform(QString::number(fresh.size()) + QStringLiteral(" New Signups Entered From File"), parent);

    // The player list's OK: the whole roster in alphabetical order.
    RosterWorkingCopy list;
    list.Load(s.Players, s.PlayerCount);
    const SavedRoster sorted = list.Build(s.Players, s.LastPlayerId);
    // A failed Build becomes a failed StoreResult carrying its error, handled together with a
    // failed write below.
    const StoreResult w = sorted.ok ? WriteRosterFile(folder, sorted.Players) : StoreResult{false, sorted.error};
    if (!w.ok) {
        platform::MsgBox(QStringLiteral("The Players File could not be saved.") + kCrLf + w.error,
                         platform::OKOnly | platform::Exclamation, kImportPlayersTitle, parent);
        return false;
    }
    s.Players = sorted.Players;
    s.PlayerCount = qint16(sorted.Players.size());
    if (!LoadPlayers(s).ok)
        RecountMembers(s);
    return true;
}

} // namespace

void addplayersfromfile(AppState& s, QWidget* parent)
{
    platform::EnterProgramFolder();
    // The roster is read first so NewSignups compares against the saved file.
    if (const StoreResult r = LoadPlayers(s); !r.ok) {
        platform::MsgBox(QStringLiteral("The Players File could not be read.") + kCrLf + r.error,
                         platform::OKOnly | platform::Exclamation, kImportPlayersTitle, parent);
        return;
    }
    if (!frmMain::CheckInternetConnection()) {
        say(QStringLiteral("You need to be connected to the Internet"), parent);
        return;
    }
    if (PoolOnMakerHost(ReadPoolHost(s.IniPath)) && !EnsurePoolAccountKey(s, parent))
        return;

    const QString url = HostSignupUrl(s.IniPath, s.PoolAccountKey);
    const QString downloadPath = platform::ProgramFile(kSignupDownloadFile);
    const QString newPath = platform::ProgramFile(kNewSignupsFile);
    // The signups hold passwords: only the owner may read the download.
    if (const platform::NetResult got =
            FetchHostFile(url, kSignupDownloadFile, parent, platform::FileAccess::OwnerOnly);
        !got.ok) {
        if (!got.cancelled)
            platform::MsgBox(QStringLiteral(" Problem Getting Signup File Properly ") + url + kCrLf + got.error,
                             platform::OKOnly, kImportPlayersTitle, parent);
        return;
    }
    QFile download(downloadPath);
    // A missing download counts as empty.
    if (!download.exists()) {
        say(QStringLiteral("signup file is empty") + kNothingToProcess, parent);
        return;
    }
    if (!download.open(QIODevice::ReadOnly)) {
        platform::MsgBox(QStringLiteral("ERROR- couldn't read ") + kSignupDownloadFile + QStringLiteral(": ") +
                             download.errorString(),
                         platform::OKOnly | platform::Exclamation, kImportPlayersTitle, parent);
        return;
    }
    const QByteArray bytes = download.readAll();
    download.close();
    if (bytes.isEmpty()) {
        say(url + QStringLiteral(" is empty") + kNothingToProcess, parent);
        return;
    }

    // The active signups with the playing name in front, then the export.
    const QVector<QStringList> active = ActiveSignups(bytes);
    QStringList keyed;
    // Each line is led by the playing name so the byte-order sort below orders records by playing
    // name.
    for (const QStringList& columns : active)
        keyed << QuotedItemsLine(QStringList{columns[SignupPlayingName]} + columns);
    if (!reportWrite(newPath, writePrivateLines(newPath, keyed), parent))
        return;
    const QString exportPath = TextFilePath(kSignupExportFile);
    if (!reportWrite(exportPath, writePrivateLines(exportPath, SignupExportLines(active)), parent))
        return;

    // In playing-name order, without the name in front.
    SortTextFile(newPath, true);
    QVector<QStringList> sorted;
    QStringList sortedLines;
    // Records of the wrong size are dropped here as in ActiveSignups, then the key is removed and
    // the download is replaced by the sorted signups.
    for (QStringList items : readWorkFile(newPath)) {
        if (items.size() != kSignupColumns + 1)
            continue;
        items.removeFirst();
        sorted.append(items);
        sortedLines << QuotedItemsLine(items);
    }
    if (!reportWrite(downloadPath, writePrivateLines(downloadPath, sortedLines), parent))
        return;

    // newPath is rewritten to hold only the new signups.
    const QVector<QStringList> fresh = NewSignups(sorted, s.Players, s.PlayerCount);
    QStringList freshLines;
    for (const QStringList& columns : fresh)
        freshLines << QuotedItemsLine(columns);
    if (!reportWrite(newPath, writePrivateLines(newPath, freshLines), parent))
        return;

    if (!fresh.isEmpty()) {
        if (!addMembers(s, fresh, parent))
            return;
    } else {
        inform(QStringLiteral(" There Are No New Players In The Signup File Since Your Last Import "), parent);
    }

    // This check runs after adding members; with no sorted signups fresh is empty too, so only the
    // no-new-players box has shown.
    if (sorted.isEmpty()) {
        say(url + QStringLiteral(" is empty") + kNothingToProcess, parent);
        return;
    }
    const QString bracketPath = platform::ProgramFile(kBracketPlayerFile);
    // A list the bracket found cut when it read it is copied aside first.
    if (!reportWrite(bracketPath,
                     ReplaceWholeFileKeepingDamaged(
                         bracketPath, platform::ToWindows1252(JoinLinesCrLf(BracketPlayerLines(sorted)))),
                     parent))
        return;
    // The work files are removed only when every step succeeded; any earlier return leaves them in
    // the program folder.
    QFile::remove(downloadPath);
    QFile::remove(newPath);
}
