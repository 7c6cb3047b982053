// Times the mailbox window on a large store: 2,000 messages of about 20 KB
// (a text part and a base64 attachment), one of about 30 MB with a large
// attachment, a 30 MB plain-text message and a 5 MB HTML mail full of "cid:"
// references to its one picture. Prints the list refill (from the list
// index, and once with the index gone), the show of a normal message and of
// the large ones (from the click until the message shows: it is read away
// from the window), each beside a plain read of the same bytes from disk,
// and the size of the text shown. Goals: refill under 50 ms, show of a
// normal message under 20 ms, show of any message within twice its plain
// read. Then the show of a 20,000-part message, with the window's longest
// event-loop gap meanwhile (goal: near that of a plain read's show, far
// within the tests' frozen-loop bound), and the show of each hostile message
// of tests/mail/HostileMail.h beside that of a plain-text mail of the same
// size, and the longest event-loop gap of a mail check that retrieves a
// 30 MB message beside that of one that retrieves a 64 KB one (from the
// loopback POP3 test server; goal: within the tests' frozen-loop bound, and
// near the 64 KB one's).
#include "core/AppState.h"
#include "mail/MessageStore.h"
#include "mail/frmImportPOP.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/UserSettings.h"
#include "platform/SmtpClient.h"
#include "mail/HostileMail.h"
#include "platform/TransferWatch.h"
#include "support/LocalPop3Server.h"
#include "support/WaitFor.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QByteArray Message(int n, qsizetype attachmentBytes, QRandomGenerator& rng)
{
    QByteArray attachment(attachmentBytes, Qt::Uninitialized);
    for (char& c : attachment)
        c = char(rng.bounded(256));
    QByteArray base64;
    const QByteArray encoded = attachment.toBase64();
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        base64 += encoded.mid(i, 76) + "\r\n";
    return "From: Member " + QByteArray::number(n) + " <m" + QByteArray::number(n) + "@example.com>\r\n"
           "To: pool@example.com\r\nSubject: =?utf-8?Q?Week_3_picks_=E2=80=93_" + QByteArray::number(n) + "?=\r\n"
           "Date: Tue, 19 Sep 2017 10:15:00 -0400\r\nMIME-Version: 1.0\r\n"
           "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n--b\r\n"
           "Content-Type: text/plain; charset=utf-8\r\n\r\nWeek=3\r\nName=Member " + QByteArray::number(n) +
           "\r\nGame01= Dallas\r\nGame02= Chicago\r\nTiebreaker= 41\r\n--b\r\n"
           "Content-Type: application/octet-stream; name=\"picks.dat\"\r\n"
           "Content-Disposition: attachment; filename=\"picks.dat\"\r\nContent-Transfer-Encoding: base64\r\n\r\n"
           + base64 + "--b--\r\n";
}

// A plain-text message of about the size given: numbered lines of picks.
QByteArray PlainTextMessage(qsizetype bytes)
{
    QByteArray m = "From: Big <big@example.com>\r\nTo: pool@example.com\r\nSubject: long plain text\r\n"
                   "Date: Tue, 19 Sep 2017 10:15:00 -0400\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n"
                   "Week=3\r\nName=Big\r\n";
    m.reserve(bytes + 100);
    for (int line = 0; m.size() < bytes; ++line)
        m += "Line " + QByteArray::number(line) + ": Game01= Dallas, a comment that fills the line up\r\n";
    return m;
}

// An HTML mail of about the size given whose body refers to its one picture
// again and again.
QByteArray CidMessage(qsizetype bytes)
{
    QByteArray html = "<html><body><div>Week=3</div><div>Name=Pictures</div>";
    while (html.size() < bytes)
        html += "<img src=\"cid:logo@example.com\">";
    html += "</body></html>";
    return "From: Pics <pics@example.com>\r\nTo: pool@example.com\r\nSubject: pictures\r\n"
           "Date: Tue, 19 Sep 2017 10:15:00 -0400\r\nMIME-Version: 1.0\r\n"
           "Content-Type: multipart/related; boundary=\"r\"\r\n\r\n--r\r\n"
           "Content-Type: text/html; charset=utf-8\r\n\r\n" + html + "\r\n--r\r\n"
           "Content-Type: image/png; name=\"logo.png\"\r\nContent-ID: <logo@example.com>\r\n"
           "Content-Transfer-Encoding: base64\r\n\r\niVBORw0KGgo=\r\n--r--\r\n";
}

double Ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// A show, from the click until the message shows, and the window's longest
// event-loop gap meanwhile.
struct ShowTimes {
    double ms = 0;
    qint64 gapMs = 0;
};
ShowTimes Show(frmImportPOP& window, QTreeWidgetItem* row)
{
    TransferWatch watch;
    QElapsedTimer t;
    t.start();
    window.ShowMessage(row);
    QEventLoop loop;
    while (!window.lsvMails->isEnabled())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    ShowTimes times;
    times.ms = Ms(t.nsecsElapsed());
    watch.finish();
    times.gapMs = watch.maxGapMs;
    return times;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Reads the files whole, as a plain read of the bytes.
qint64 PlainRead(const QStringList& files, qint64* bytes)
{
    QElapsedTimer t;
    t.start();
    qint64 total = 0;
    for (const QString& f : files) {
        QFile file(f);
        if (file.open(QIODevice::ReadOnly))
            total += file.readAll().size();
    }
    if (bytes)
        *bytes = total;
    return t.nsecsElapsed();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ScriptDialogs(true);
    QTemporaryDir dir;
    platform::SetProgramFolder(dir.path());
    platform::SetUserSettingsFile(dir.filePath("user-settings.ini"));
    AppState state;
    state.IniPath = dir.filePath("Quillbrook2017.ini");

    // The store, filled as mail checks fill it.
    QRandomGenerator rng(2017);
    QStringList files;
    {
        MessageStore store;
        store.SetRootPath(dir.path());
        store.CreateMailBox(QStringLiteral("Inbox"));
        for (int n = 1; n <= 2000; ++n) {
            const QString id = QStringLiteral("id%1").arg(n);
            store.Add(id, Message(n, 14 * 1024, rng));
            files << store.MessageFile(id);
            if (n == 1000) {
                store.Add(QStringLiteral("large"), Message(0, 22 * 1024 * 1024, rng));
                files << store.MessageFile(QStringLiteral("large"));
            }
        }
        store.Add(QStringLiteral("plain30"), PlainTextMessage(30 * 1024 * 1024));
        files << store.MessageFile(QStringLiteral("plain30"));
        store.Add(QStringLiteral("cid5"), CidMessage(5 * 1024 * 1024));
        files << store.MessageFile(QStringLiteral("cid5"));
    }
    qint64 allBytes = 0;
    const double plainAll = Ms(PlainRead(files, &allBytes));
    std::printf("store: %lld messages, %.1f MB (largest %.1f MB)\n", (long long)files.size(), allBytes / 1048576.0,
                QFileInfo(files[1000]).size() / 1048576.0);

    frmImportPOP window(state);
    std::vector<double> refills;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer t;
        t.start();
        window.loadMails();
        refills.push_back(Ms(t.nsecsElapsed()));
    }
    std::printf("list refill (%d rows), median of 15: %8.2f ms   (goal < 50 ms; plain read of all the "
                "messages: %.2f ms)\n",
                window.lsvMails->topLevelItemCount(), Median(refills), plainAll);

    QFile::remove(window.Store().MailBoxFolder() + QStringLiteral("/list.txt"));
    window.Store().OpenMailBox(QStringLiteral("Inbox"));
    {
        QElapsedTimer t;
        t.start();
        window.loadMails();
        std::printf("list refill with the index gone (rebuilt):   %8.2f ms\n", Ms(t.nsecsElapsed()));
    }

    std::vector<double> shows, plains;
    for (int row = 1; row <= 21; row += 2) {
        const QString file = files[row];
        shows.push_back(Show(window, window.lsvMails->topLevelItem(row)).ms);
        plains.push_back(Ms(PlainRead({file}, nullptr)));
    }
    std::printf("show of a normal message (~20 KB, first show marks it read), median of 11: %8.2f ms   "
                "(goal < 20 ms; plain read: %.3f ms)\n",
                Median(shows), Median(plains));

    for (int pass = 0; pass < 2; ++pass) {
        Show(window, window.lsvMails->topLevelItem(0));
        const double show = Show(window, window.lsvMails->topLevelItem(1000)).ms;
        std::printf("show of the large message (%s): %8.2f ms   (plain read: %.2f ms)\n",
                    pass == 0 ? "first, marks it read" : "again", show, Ms(PlainRead({files[1000]}, nullptr)));
    }

    // The 30 MB plain-text message and the 5 MB mail of picture references,
    // the last two rows.
    const int rows = window.lsvMails->topLevelItemCount();
    const struct {
        const char* what;
        int row;
        QString file;
    } large[] = {{"30 MB plain-text message", rows - 2, files[files.size() - 2]},
                 {"5 MB mail of cid: references", rows - 1, files[files.size() - 1]}};
    for (const auto& l : large) {
        for (int pass = 0; pass < 2; ++pass) {
            Show(window, window.lsvMails->topLevelItem(0));
            const double plain = Ms(PlainRead({l.file}, nullptr));
            const double show = Show(window, window.lsvMails->topLevelItem(l.row)).ms;
            std::printf("show of the %s (%s): %8.2f ms   (plain read: %.2f ms, %.1fx); text shown: %lld characters\n",
                        l.what, pass == 0 ? "first, marks it read" : "again", show, plain, plain > 0 ? show / plain : 0.0,
                        (long long)window.txtPicks[0]->toPlainText().size());
        }
    }

    const QStringList sheet = {"Please send your picks by Sunday.", "", "Week=3", "Name=Alice",
                               "--------------------------------", "Game01= Chicago", "Game02= Oakland",
                               "--------------------------------", "Tiebreaker= 41"};

    // A 20,000-part message, shown after a small one and left for it again.
    {
        MessageStore& store = window.Store();
        store.DeleteAll();
        store.Add(QStringLiteral("parts"), ManyPartsMail(sheet, 20000, false));
        store.Add(QStringLiteral("small"), PlainTextMessage(1024));
        window.loadMails();
        const QString file = store.MessageFile(QStringLiteral("parts"));
        for (int pass = 0; pass < 2; ++pass) {
            Show(window, window.lsvMails->topLevelItem(1));
            const double plain = Ms(PlainRead({file}, nullptr));
            const ShowTimes show = Show(window, window.lsvMails->topLevelItem(0));
            const ShowTimes leave = Show(window, window.lsvMails->topLevelItem(1));
            std::printf("show of a 20,000-part message (%.2f MB, %s): %8.2f ms until shown, longest event-loop gap "
                        "%lld ms; leaving it for a small one: longest gap %lld ms   (plain read: %.2f ms)\n",
                        QFileInfo(file).size() / 1048576.0, pass == 0 ? "first, marks it read" : "again", show.ms,
                        (long long)show.gapMs, (long long)leave.gapMs, plain);
        }
        store.FinishWrites();
    }

    // Hostile messages, each shown beside a plain-text mail of its size.
    const QList<HostileMail> hostile = HostileMails(sheet);
    {
        MessageStore& store = window.Store();
        store.DeleteAll();
        for (qsizetype i = 0; i < hostile.size(); ++i) {
            store.Add(QStringLiteral("hostile%1").arg(i), hostile[i].data);
            store.Add(QStringLiteral("plain%1").arg(i), PlainTextMessage(hostile[i].data.size()));
        }
        window.loadMails();
        for (qsizetype i = 0; i < hostile.size(); ++i) {
            double shows[2];
            for (int k = 0; k < 2; ++k) {
                Show(window, window.lsvMails->topLevelItem(int(2 * i + 1 - k)));
                shows[k] = Show(window, window.lsvMails->topLevelItem(int(2 * i + k))).ms;
            }
            std::printf("show of %-28s (%6.2f MB): %8.2f ms   (plain-text mail of the same size: %8.2f ms)\n",
                        hostile[i].name, hostile[i].data.size() / 1048576.0, shows[0], shows[1]);
        }
        store.FinishWrites();
    }

    // The longest event-loop gap of a mail check that retrieves one message.
    for (const qsizetype size : {qsizetype(64 * 1024), qsizetype(30 * 1024 * 1024)}) {
        std::vector<double> gaps;
        for (int run = 0; run < 3; ++run) {
            LocalPop3Server server;
            if (!server.ready) {
                std::printf("the POP3 test server did not start\n");
                return 1;
            }
            server.put(QStringLiteral("m%1").arg(run), PlainTextMessage(size));
            EmailAccountRecord& a = state.EmailAccounts[0];
            a.POPHost = QStringLiteral("127.0.0.1");
            a.UserLogin = QStringLiteral("user");
            a.UserPassword = QStringLiteral("secret");
            a.SSLPOP = 0;
            state.ActiveEmailAccount = 0;
            platform::RedirectMailPortForTests(110, server.port);
            window.Store().DeleteAll();
            TransferWatch watch;
            window.cmdCheck->click();
            WaitFor([&] { return window.cmdCheck->text() == QLatin1String("Check For Messages"); }, 120000);
            watch.finish();
            gaps.push_back(double(watch.maxGapMs));
        }
        std::printf("mail check retrieving a %s message: longest event-loop gap, median of 3: %6.0f ms\n",
                    size < 1024 * 1024 ? "64 KB" : "30 MB", Median(gaps));
    }
    return 0;
}
