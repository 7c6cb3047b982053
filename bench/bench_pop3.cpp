// Times the POP3 client retrieving one message of about 30 MB from the test
// suite's hostile server on 127.0.0.1 (python3 tests/mail/hostile_server.py,
// mode "big"; then "big-lying", which announces the message as 100 bytes).
// Prints the time, the number of progress reports and the longest gap of a
// 10 ms timer on the window thread. Goal: the gap under 200 ms.
#include "platform/Pop3Client.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

void Retrieve(const char* mode, qint64 size)
{
    QTemporaryDir dir;
    QProcess server;
    server.start(QStringLiteral("python3"), {QStringLiteral(QB_SOURCE_DIR "/tests/mail/hostile_server.py"), dir.path(),
                                             "--mode", mode, "--messages", "2", "--size", QString::number(size)});
    QByteArray announced;
    // Collects the server's output until it contains a newline, or until 10 s pass with nothing to
    // read. The port is then taken from the text "port N".
    while (server.waitForReadyRead(10000)) {
        announced += server.readAllStandardOutput();
        if (announced.contains('\n'))
            break;
    }
    const auto match = QRegularExpression(QStringLiteral("port (\\d+)")).match(QString::fromLatin1(announced));
    if (!match.hasMatch()) {
        std::printf("%s: the test server did not start\n", mode);
        return;
    }

    platform::Pop3Client client;
    client.SetServerPort(match.captured(1).toInt());
    client.SetTimeouts(30, 120);
    int reports = 0;
    qint64 bytes = 0;
    QString error;
    bool done = false;
    // Counts progress reports; the signal's two arguments are ignored.
    QObject::connect(&client, &platform::Pop3Client::OnReceiving, [&](qint32, qint32) { ++reports; });
    QObject::connect(&client, &platform::Pop3Client::OnRetrieved, [&](const QByteArray& d, qint32) { bytes = d.size(); });
    QObject::connect(&client, &platform::Pop3Client::OnClosed, [&] { done = true; });
    // An error also sets done, so the wait below ends on failure as well as on close.
    QObject::connect(&client, &platform::Pop3Client::OnError, [&](qint32, const QString& why) {
        error = why;
        done = true;
    });

    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer tick;
    tick.setInterval(10);
    // Each timer tick records the gap since the previous tick. With a 10 ms interval, ticks at 10,
    // 20 and then 250 ms give a longest gap of 230 ms, which shows the window thread was blocked.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    clock.start();
    tick.start();
    client.Connect(QStringLiteral("127.0.0.1"), QStringLiteral("user"), QStringLiteral("secret"));
    client.Retrieve(2);
    client.Close();
    // Runs events in slices of up to 50 ms until OnClosed or OnError sets done.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const qint64 elapsed = clock.elapsed();
    // The stretch from the last tick to the end is counted too, so a stall at the finish still
    // shows.
    longest = std::max(longest, elapsed - last);
    server.kill();
    server.waitForFinished();
    if (!error.isEmpty())
        std::printf("%s: failed: %s\n", mode, qPrintable(error));
    else
        std::printf("%-10s %.1f MB in %lld ms, %d progress reports, longest event-loop gap %lld ms (goal < 200 ms)\n",
                    mode, bytes / 1048576.0, (long long)elapsed, reports, (long long)longest);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // 30 × 1024 × 1024 is 31,457,280 bytes; dividing by 1,048,576 prints it as 30.0 MB.
    Retrieve("big", 30LL * 1024 * 1024);
    Retrieve("big-lying", 30LL * 1024 * 1024);
    return 0;
}
