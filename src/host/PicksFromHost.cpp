/*
 * Downloads a week's picks and e-mails files from the pool host, stores both in the program
 * folder, merges the picks into the in-memory roster and saves the player file. putinpicksfromweb
 * runs the whole path in a fixed order: connection and account-key checks, both downloads into
 * memory, both writes, parsing, merging, saving, then archiving copies with CR LF line ends
 * through CopyLinesCrLf. Failures are reported in message boxes and end the import at once, so no
 * later step runs after an earlier one failed. fetch and say are local helpers that turn host
 * results into those messages.
 */
#include "host/PicksFromHost.h"

#include "core/AppState.h"
#include "core/HostAddresses.h"
#include "core/ReportOutput.h"
#include "core/frmMain.h"
#include "host/HostFetch.h"
#include "host/HostPicks.h"
#include "platform/Dialogs.h"
#include "platform/FileWriter.h"
#include "platform/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Two of these in a row leave a blank line inside a message box.
const QString kCrLf = QStringLiteral("\r\n");
const QString kPicksFile = QStringLiteral("picks.txt");
const QString kEmailsFile = QStringLiteral("emails.txt");

void say(const QString& text, QWidget* parent, int style = platform::OKOnly)
{
    platform::MsgBox(text, style, QString(), parent);
}

// Fetches a host file into memory; a failure is reported, a Cancel is not.
bool fetch(const QString& url, const QString& fileName, QByteArray& body, QWidget* parent)
{
    // The body is moved out even on failure; callers only look at it when true is returned.
    platform::DownloadResult got = FetchHostBody(url, fileName, parent);
    if (!got.ok && !got.cancelled)
        say(DidntGetText(url, got.error), parent);
    body = std::move(got.body);
    return got.ok;
}

} // namespace

bool CopyLinesCrLf(const QString& source, const QString& target, QString& error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        error = in.errorString();
        return false;
    }
    QByteArray out;
    // Splitting on LF leaves a trailing empty item when the file ends with a line end: "a\r\nb\n"
    // gives "a\r", "b", "" and is written as "a\r\nb\r\n". An empty file gives one empty item and
    // writes nothing.
    const QList<QByteArray> lines = in.readAll().split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray l = lines[i];
        if (i == lines.size() - 1 && l.isEmpty())
            break;   // the last line's own line end
        // Removing the CR before the LF keeps CR LF input from becoming CR CR LF.
        if (l.endsWith('\r'))
            l.chop(1);
        out += l + "\r\n";
    }
    // The host's files hold the members' passwords.
    const platform::FileResult written = platform::WriteWholeFile(target, out, platform::FileAccess::OwnerOnly);
    error = written.error;
    return written.ok;
}

void putinpicksfromweb(AppState& s, int importWeek, QWidget* parent)
{
    if (!frmMain::CheckInternetConnection()) {
        say(QStringLiteral("You need to be connected to the Internet"), parent);
        return;
    }
    // Only pools on the maker's host need the account key checked here; the URLs below carry
    // s.PoolAccountKey either way.
    const bool makerHost = PoolOnMakerHost(ReadPoolHost(s.IniPath));
    if (makerHost && !EnsurePoolAccountKey(s, parent))
        return;

    platform::EnterProgramFolder();
    // Both files must come whole before either replaces its old copy. They
    // hold the members' passwords: readable by their owner only.
    const QString picksUrl = HostPicksUrl(s.IniPath, s.PoolAccountKey, importWeek);
    QByteArray bytes, emails;
    if (!fetch(picksUrl, kPicksFile, bytes, parent))
        return;
    if (!fetch(HostEmailsUrl(s.IniPath, s.PoolAccountKey, importWeek), kEmailsFile, emails, parent))
        return;
    const QString picksPath = platform::ProgramFile(kPicksFile);
    const QString emailsPath = platform::ProgramFile(kEmailsFile);
    // The pair order fixes the write order: picks first, then e-mails, stopping at the first
    // failure.
    for (const auto& [path, body] : {std::pair{picksPath, &bytes}, std::pair{emailsPath, &emails}}) {
        if (const platform::FileResult written =
                platform::WriteWholeFile(path, *body, platform::FileAccess::OwnerOnly);
            !written.ok) {
            say(CannotWriteText(path, written.error), parent, platform::OKOnly | platform::Exclamation);
            return;
        }
    }
    // The empty check comes after the writes, so an empty download still replaces the old
    // picks.txt.
    if (bytes.isEmpty()) {
        say(QStringLiteral("Host pick file is empty") + kCrLf + kCrLf + QStringLiteral("Nothing To Process"), parent);
        return;
    }
    // A non-empty problem text means the bytes could not be read as picks; nothing is merged and
    // the player file is left alone.
    const HostPicksFile picks = ReadHostPicksFile(bytes);
    if (!picks.problem.isEmpty()) {
        platform::MsgBox(picks.problem, platform::OKOnly | platform::Exclamation, kImportPicksTitle, parent);
        return;
    }

    // Unmatched names are returned rather than stopping the merge; each gets its own box below,
    // and merged.processed is the count the final box reports.
    const HostPicksMerge merged =
        MergeHostPicks(picks.records, s.Players, s.PlayerCount, s.Schedule, s.TeamLocations);
    for (const QString& name : merged.unmatchedNames)
        say(NotInPoolText(name), parent);

    // Saving comes after the unmatched-name messages, so those boxes appear even when the save
    // then fails.
    if (const StoreResult saved = SavePlayers(s); !saved.ok) {
        platform::MsgBox(QStringLiteral("The player file could not be saved.") + kCrLf + saved.error,
                         platform::OKOnly | platform::Exclamation, kImportPicksTitle, parent);
        return;
    }
    platform::MsgBox(QString::number(merged.processed) + QStringLiteral(" Picks Processed"),
                     platform::OKOnly | platform::Information, kImportPicksTitle, parent);

    // Week 0 archives under the current week: with CurrentWeek 7 the copies are named
    // emails177.txt and picks177.txt.
    const int w = importWeek != 0 ? importWeek : s.CurrentWeek;
    if (!QFileInfo::exists(emailsPath))
        return;
    QString error;
    // E-mails are copied before picks; the first failing copy stops the loop with its target
    // named.
    for (const auto& [source, name] : {std::pair{emailsPath, QStringLiteral("emails17%1.txt").arg(w)},
                                       std::pair{picksPath, QStringLiteral("picks17%1.txt").arg(w)}}) {
        const QString target = TextFilePath(name);
        if (!CopyLinesCrLf(source, target, error)) {
            platform::MsgBox(CannotWriteText(target, error), platform::OKOnly | platform::Exclamation,
                             kImportPicksTitle, parent);
            return;
        }
    }
}
