// The FTP client against a loopback FTP server: names it refuses, the masked
// password, the busy error, and what a transfer cut off halfway leaves behind.
#include "PyFtpdServer.h"
#include "platform/FtpClient.h"
#include "platform/Transfer.h"
#include "support/LocalFtpServer.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ftp_client_test_unit {

using platform::FtpClient;

namespace {

struct NameCase {
    const char* label;
    QString name;
    bool safe;
};

class FtpNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FtpNameTest, OnlyBareFileNamesAreUsable)
{
    EXPECT_EQ(FtpClient::IsSafeName(GetParam().name), GetParam().safe);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FtpNameTest,
    ::testing::Values(NameCase{"page", "index.htm", true},
                      NameCase{"folder", "images", true},
                      NameCase{"spaces", "my page.htm", true},
                      NameCase{"empty", "", false},
                      NameCase{"dot", ".", false},
                      NameCase{"dotdot", "..", false},
                      NameCase{"parent_path", "../secret.htm", false},
                      NameCase{"slash", "a/b.htm", false},
                      NameCase{"backslash", "a\\b.htm", false},
                      NameCase{"crlf_command", "x.htm\r\nDELE index.htm", false},
                      NameCase{"tab", "x\t.htm", false}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

TEST(FtpDebug, PasswordLineIsMasked)
{
    EXPECT_EQ(FtpClient::MaskedDebugLine("PASS hunter2"), "PASS ****");
    EXPECT_EQ(FtpClient::MaskedDebugLine("pass hunter2"), "PASS ****");
    EXPECT_EQ(FtpClient::MaskedDebugLine("USER pool"), "USER pool");
}

// A listing's names: CR LF or LF lines, empty lines dropped, and a name
// longer than any server holds left out and counted, also when it is made of
// characters of several bytes.
TEST(FtpListing, NamesLongerThanAnyServerHoldsAreLeftOutAndCounted)
{
    const QByteArray longest(FtpClient::kLongestName, 'n');
    const QByteArray longer = longest + "n";
    const QByteArray wide = QString(FtpClient::kLongestName, QChar(0x00e9)).toUtf8();   // two bytes each
    int leftOut = -1;
    EXPECT_EQ(FtpClient::ListedNames("a.htm\r\n\r\nb.gif\n" + longer + "\r\n" + longest + "\n" + wide + "\n" +
                                         QByteArray(20 * 1024 * 1024, 'x') + "\r\nlast.htm",
                                     &leftOut),
              (QStringList{"a.htm", "b.gif", QString::fromLatin1(longest), QString::fromUtf8(wide), "last.htm"}));
    EXPECT_EQ(leftOut, 2);
    EXPECT_EQ(FtpClient::ListedNames(wide + "\xc3\xa9\r\n", &leftOut), QStringList());
    EXPECT_EQ(leftOut, 1);
}

// libcurl's words on a failure are cut off after 255 characters: a long host
// in them is named whole, for the window to shorten as it shows it.
TEST(FtpErrors, ACutOffHostIsNamedWhole)
{
    const QString host = QString(300, 'h') + ".test";
    EXPECT_EQ(FtpClient::NameHostWhole("Could not resolve host: " + host.left(231), host + ":21"),
              "Could not resolve host: " + host);
    EXPECT_EQ(FtpClient::NameHostWhole("Could not resolve host: ftp.pool.test", "ftp.pool.test:2121"),
              "Could not resolve host: ftp.pool.test");
    EXPECT_EQ(FtpClient::NameHostWhole("Access denied: 530", host), "Access denied: 530");
}

// The bytes an upload sends are read in pieces: a text page's CR LF ends
// become LF wherever the pieces split them (lone CRs stay), a binary file
// comes as it is, a stop between pieces ends the read there, and a file over
// the page limit or one that cannot be read is refused.
class FtpUploadBytes : public ::testing::Test {
protected:
    QTemporaryDir dir;
    platform::TransferSettings saved = platform::Transfers();
    void TearDown() override { platform::Transfers() = saved; }

    QString file(const QByteArray& bytes)
    {
        const QString path = dir.filePath("page.htm");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
};

TEST_F(FtpUploadBytes, LineEndsSplitByThePiecesBecomeLf)
{
    constexpr qsizetype piece = FtpClient::kLocalPieceBytes;
    QByteArray text(3 * piece + 10, 'x');
    text.replace(piece - 1, 2, "\r\n");              // CR LF across the first split
    text.replace(2 * piece - 2, 3, "\r\r\n");        // CR CR LF up to the second
    text[3 * piece - 1] = '\r';                      // a lone CR before the third
    text.replace(100, 6, "a\r\nb\rc");
    text.append("\r");                               // a last CR with nothing after
    const QString path = file(text);
    const auto never = [] { return false; };

    const FtpClient::UploadBytes ascii = FtpClient::ReadUploadBytes(path, false, never);
    EXPECT_EQ(ascii.result, FtpClient::UploadBytes::Ready);
    EXPECT_TRUE(ascii.data == QByteArray(text).replace("\r\n", "\n"));
    const FtpClient::UploadBytes binary = FtpClient::ReadUploadBytes(path, true, never);
    EXPECT_EQ(binary.result, FtpClient::UploadBytes::Ready);
    EXPECT_TRUE(binary.data == text);
    EXPECT_EQ(FtpClient::ReadUploadBytes(file(""), false, never).data, QByteArray());
}

TEST_F(FtpUploadBytes, AStopEndsTheReadBetweenPieces)
{
    const QString path = file(QByteArray(5 * FtpClient::kLocalPieceBytes, 'x'));
    for (const bool binary : {false, true}) {
        int asked = 0;
        const FtpClient::UploadBytes read = FtpClient::ReadUploadBytes(path, binary, [&] { return ++asked == 3; });
        EXPECT_EQ(read.result, FtpClient::UploadBytes::Stopped);
        EXPECT_EQ(asked, 3);   // two pieces read, then the stop
        EXPECT_TRUE(read.data.isEmpty());
    }
}

TEST_F(FtpUploadBytes, APageOverTheLimitOrUnreadableIsRefused)
{
    platform::Transfers().sitePageBytes = 1000;
    const auto never = [] { return false; };
    EXPECT_EQ(FtpClient::ReadUploadBytes(file(QByteArray(1000, 'x')), true, never).result,
              FtpClient::UploadBytes::Ready);
    EXPECT_EQ(FtpClient::ReadUploadBytes(file(QByteArray(1001, 'x')), true, never).result,
              FtpClient::UploadBytes::TooLarge);
    const FtpClient::UploadBytes missing = FtpClient::ReadUploadBytes(dir.filePath("missing.htm"), false, never);
    EXPECT_EQ(missing.result, FtpClient::UploadBytes::Unreadable);
    EXPECT_FALSE(missing.error.isEmpty());
}

// A client logged on to a loopback server whose root is a temporary folder:
// the independent pyftpdlib server, or our own small one for the failures
// only it can stage (options, see LocalFtpServer).
class FtpSession : public ::testing::Test {
protected:
    static constexpr const char* kUser = "pooladmin";
    static constexpr const char* kPassword = "Sup3r-Secret";

    QTemporaryDir root, local;
    std::unique_ptr<LocalPythonServer> server;
    QString serverHost;
    FtpClient client;
    QList<std::tuple<int, int, QString>> done;
    QStringList debug, items;
    int throttle = 0;   // bytes a second on pyftpdlib's data connections; 0 = none

    void startServer(const QStringList& options = {})
    {
        server = StartFtpPeer(root.path(), kUser, kPassword, options, &serverHost, throttle);
        ASSERT_TRUE(server->ready) << server->failure.toStdString();
        QObject::connect(&client, &FtpClient::Done, [this](int m, int e, const QString& t) { done.append({m, e, t}); });
        QObject::connect(&client, &FtpClient::Debug, [this](const QString& l) { debug.append(l); });
        QObject::connect(&client, &FtpClient::DirItem, [this](const QString& i) { items.append(i); });
        client.setHost(serverHost);
        client.setUserName(kUser);
        client.setPassword(kPassword);
        // Generous: no test here waits for a time limit, and a busy machine
        // may be slow to answer.
        client.setTimeouts(30, 30);
    }
    // Starts a request and waits for its completion; returns its error code.
    int finish(const platform::FtpStart& start)
    {
        EXPECT_TRUE(start.ok()) << start.description.toStdString();
        const qsizetype before = done.size();
        EXPECT_TRUE(WaitFor([&] { return done.size() > before; }, kServerRoomMs));
        return done.isEmpty() ? -1 : std::get<1>(done.last());
    }
    void writeLocal(const QString& name, const QByteArray& bytes)
    {
        QFile f(local.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray serverFile(const QString& name) const
    {
        QFile f(root.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(FtpSession, ARequestDuringAnotherIsRefusedAsBusy)
{
    startServer();
    ASSERT_TRUE(client.connectToServer().ok());
    const platform::FtpStart second = client.listDirectory();
    EXPECT_EQ(second.number, FtpClient::kBusy);
    ASSERT_TRUE(WaitFor([&] { return !done.isEmpty(); }, kServerRoomMs));
    EXPECT_EQ(done.size(), 1);
    EXPECT_EQ(std::get<0>(done[0]), FtpClient::kConnected);
    EXPECT_EQ(std::get<1>(done[0]), 0);
    EXPECT_TRUE(debug.contains("> PASS ****")) << debug.join('\n').toStdString();
    EXPECT_FALSE(debug.join('\n').contains(kPassword));
}

TEST_F(FtpSession, UploadArrivesUnderItsNameOnlyWhenComplete)
{
    startServer();
    ASSERT_EQ(finish(client.connectToServer()), 0);
    writeLocal("index.htm", "line one\r\nline two\nline three\r\n");
    client.setTransferType(0);
    client.setSourceFile(local.filePath("index.htm"));
    client.setTargetFile("index.htm");
    ASSERT_EQ(finish(client.upload()), 0);
    EXPECT_EQ(std::get<0>(done.last()), FtpClient::kUploaded);
    // ASCII: the server stores its own line ends.
    EXPECT_EQ(serverFile("index.htm"), QByteArray("line one\nline two\nline three\n")) << debug.join('\n').toStdString();
    EXPECT_TRUE(debug.join('\n').contains("RNFR index.htm.part"));
    EXPECT_FALSE(QFile::exists(root.filePath("index.htm.part")));
}

TEST_F(FtpSession, UploadCutOffLeavesNothingOnTheServer)
{
    startServer({"--drop-after", "1000"});
    ASSERT_EQ(finish(client.connectToServer()), 0);
    writeLocal("big.gif", QByteArray(300000, 'x'));
    client.setTransferType(1);
    client.setSourceFile(local.filePath("big.gif"));
    client.setTargetFile("big.gif");
    EXPECT_NE(finish(client.upload()), 0);
    EXPECT_EQ(std::get<0>(done.last()), FtpClient::kUploaded);
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList());
}

TEST_F(FtpSession, DownloadCutOffLeavesTheLocalFileAlone)
{
    startServer({"--drop-after", "1000"});
    QFile remote(root.filePath("page.htm"));
    ASSERT_TRUE(remote.open(QIODevice::WriteOnly));
    remote.write(QByteArray(200000, 'n'));
    remote.close();
    writeLocal("page.htm", "the local page");
    ASSERT_EQ(finish(client.connectToServer()), 0);
    client.setTransferType(1);
    client.setSourceFile("page.htm");
    client.setTargetFile(local.filePath("page.htm"));
    EXPECT_NE(finish(client.download()), 0);
    QFile f(local.filePath("page.htm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("the local page"));
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files), QStringList{"page.htm"});
}

TEST_F(FtpSession, DirectoryPathIsKeptAndEncoded)
{
    ASSERT_TRUE(QDir(root.path()).mkpath("my pages/week 1"));
    QFile f(root.filePath("my pages/week 1/w1.htm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    startServer();
    ASSERT_EQ(finish(client.connectToServer()), 0);
    client.setCurrentDirectory("my pages");
    ASSERT_EQ(finish(client.changeDirectory()), 0);
    client.setCurrentDirectory("week 1");
    ASSERT_EQ(finish(client.changeDirectory()), 0);
    EXPECT_EQ(client.serverPath(), "my pages/week 1");
    ASSERT_EQ(finish(client.listDirectory()), 0);
    EXPECT_EQ(items, QStringList{"w1.htm"});
    client.setCurrentDirectory("../");
    ASSERT_EQ(finish(client.changeDirectory()), 0);
    EXPECT_EQ(client.serverPath(), "my pages");
    client.setCurrentDirectory("missing");
    EXPECT_NE(finish(client.changeDirectory()), 0);
    EXPECT_EQ(client.serverPath(), "my pages");
}

class FtpModes : public FtpSession, public ::testing::WithParamInterface<bool> {};

TEST_P(FtpModes, UploadListDownloadAndDeleteWithAnIndependentServer)
{
    startServer();
    client.setPassiveDisabled(GetParam());
    ASSERT_EQ(finish(client.connectToServer()), 0) << debug.join('\n').toStdString();
    const QByteArray picture(70000, '\x89');
    writeLocal("logo.gif", picture);
    client.setTransferType(1);
    client.setSourceFile(local.filePath("logo.gif"));
    client.setTargetFile("logo.gif");
    ASSERT_EQ(finish(client.upload()), 0) << std::get<2>(done.last()).toStdString();
    EXPECT_EQ(serverFile("logo.gif"), picture);
    ASSERT_EQ(finish(client.listDirectory()), 0);
    EXPECT_EQ(items, QStringList{"logo.gif"});
    client.setSourceFile("logo.gif");
    client.setTargetFile(local.filePath("back.gif"));
    ASSERT_EQ(finish(client.download()), 0);
    QFile back(local.filePath("back.gif"));
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), picture);
    client.setTargetFile("logo.gif");
    ASSERT_EQ(finish(client.deleteFile()), 0);
    EXPECT_FALSE(QFile::exists(root.filePath("logo.gif")));
    const QString wire = debug.join('\n');
    EXPECT_TRUE(wire.contains(GetParam() ? "> EPRT" : "> EPSV") || wire.contains(GetParam() ? "> PORT" : "> PASV"))
        << wire.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modes, FtpModes, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Active" : "Passive");
                         });

// The process's peak resident size so far, in MB (VmHWM).
qint64 PeakResidentMb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() / 1024;
    }
    return -1;
}

// Limits are lowered for these tests, so no test moves megabytes.
class FtpLimits : public FtpSession {
protected:
    platform::TransferSettings saved = platform::Transfers();
    void TearDown() override { platform::Transfers() = saved; }

    // Starts the server, connects and goes to folder, ready to list it.
    void enterFolder(const QString& folder, const QStringList& serverOptions = {})
    {
        ASSERT_TRUE(QDir(root.path()).mkpath(folder));
        startServer(serverOptions);
        ASSERT_EQ(finish(client.connectToServer()), 0);
        client.setCurrentDirectory(folder);
        ASSERT_EQ(finish(client.changeDirectory()), 0);
    }
};

TEST_F(FtpLimits, AListingOverTheEntryLimitIsRefusedNamingFolderAndLimit)
{
    ASSERT_TRUE(QDir(root.path()).mkpath("pages"));
    for (int i = 0; i < 12; ++i) {
        QFile f(root.filePath(QStringLiteral("pages/p%1.htm").arg(i)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    platform::Transfers().listingEntries = 10;
    enterFolder("pages");
    EXPECT_NE(finish(client.listDirectory()), 0);
    EXPECT_EQ(std::get<2>(done.last()), "The listing of pages has more than 10 entries, the most the site manager shows.");
    EXPECT_TRUE(items.isEmpty());
    // Within the limit the same folder lists.
    platform::Transfers().listingEntries = 12;
    EXPECT_EQ(finish(client.listDirectory()), 0);
    EXPECT_EQ(items.size(), 12);
}

TEST_F(FtpLimits, AListingOverTheByteLimitIsRefusedNamingFolderAndLimit)
{
    platform::Transfers().listingBytes = 4096;
    enterFolder("huge", {"--huge-listing", "20000"});
    EXPECT_NE(finish(client.listDirectory()), 0);
    EXPECT_EQ(std::get<2>(done.last()), "The listing of huge is larger than 4,096 bytes, the most the site manager shows.");
    EXPECT_TRUE(items.isEmpty());
    // The client is still connected and lists the next folder.
    client.setCurrentDirectory("../");
    ASSERT_EQ(finish(client.changeDirectory()), 0);
    EXPECT_EQ(finish(client.listDirectory()), 0);
    EXPECT_EQ(items, QStringList{"huge"});
}

// A listing of 600 MB that is all one line: the client stops reading at the
// byte limit, so memory stays bounded and the test moves only that much.
TEST_F(FtpLimits, AListingWithoutLineEndsStopsAtTheByteLimit)
{
    ASSERT_EQ(platform::Transfers().listingBytes, 16LL * 1024 * 1024);
    enterFolder("huge", {"--huge-listing", QString::number(600LL * 1024 * 1024)});
    const qint64 before = PeakResidentMb();
    ASSERT_GT(before, 0);
    EXPECT_NE(finish(client.listDirectory()), 0);
    EXPECT_LT(PeakResidentMb() - before, 200);
    EXPECT_EQ(std::get<2>(done.last()), "The listing of huge is larger than 16 MB, the most the site manager shows.");
    EXPECT_TRUE(items.isEmpty());
}

TEST_F(FtpLimits, PagesOverTheSizeLimitAreRefusedBothWaysAndChangeNothing)
{
    platform::Transfers().sitePageBytes = 1000;
    startServer();
    ASSERT_EQ(finish(client.connectToServer()), 0);
    client.setTransferType(1);

    writeLocal("big.gif", QByteArray(2000, 'x'));
    client.setSourceFile(local.filePath("big.gif"));
    client.setTargetFile("big.gif");
    EXPECT_NE(finish(client.upload()), 0);
    EXPECT_EQ(std::get<2>(done.last()), "big.gif is larger than 1,000 bytes, the largest page the site manager moves.");
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList());

    QFile remote(root.filePath("huge.htm"));
    ASSERT_TRUE(remote.open(QIODevice::WriteOnly));
    remote.write(QByteArray(2000, 'h'));
    remote.close();
    writeLocal("huge.htm", "the local page");
    client.setSourceFile("huge.htm");
    client.setTargetFile(local.filePath("huge.htm"));
    EXPECT_NE(finish(client.download()), 0);
    EXPECT_EQ(std::get<2>(done.last()), "huge.htm is larger than 1,000 bytes, the largest page the site manager moves.");
    QFile f(local.filePath("huge.htm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("the local page"));
}

TEST_F(FtpLimits, ATricklingDownloadEndsOnItsTotalLimit)
{
    throttle = 2000;   // well above the 1 byte/s low-speed limit
    startServer();
    QFile remote(root.filePath("slow.htm"));
    ASSERT_TRUE(remote.open(QIODevice::WriteOnly));
    remote.write(QByteArray(200000, 's'));
    remote.close();
    writeLocal("slow.htm", "the local page");
    client.setTimeouts(30, 30);
    ASSERT_EQ(finish(client.connectToServer()), 0);
    client.setTotalLimit(1, 1000000);   // the download: 1 s plus 1 s a megabyte
    client.setTransferType(1);
    client.setSourceFile("slow.htm");
    client.setTargetFile(local.filePath("slow.htm"));
    EXPECT_NE(finish(client.download()), 0);
    EXPECT_TRUE(std::get<2>(done.last()).startsWith("The transfer took longer than the 2 seconds allowed for it."))
        << std::get<2>(done.last()).toStdString();
    QFile f(local.filePath("slow.htm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("the local page"));
}

TEST_F(FtpLimits, StopEndsATransferAtOnce)
{
    throttle = 2000;
    startServer();
    QFile remote(root.filePath("slow.htm"));
    ASSERT_TRUE(remote.open(QIODevice::WriteOnly));
    remote.write(QByteArray(200000, 's'));
    remote.close();
    client.setTimeouts(30, 30);
    ASSERT_EQ(finish(client.connectToServer()), 0);
    bool moving = false;
    QObject::connect(&client, &FtpClient::Progress, [&](qint64 bytes) { moving = moving || bytes > 0; });
    client.setTransferType(1);
    client.setSourceFile("slow.htm");
    client.setTargetFile(local.filePath("slow.htm"));
    ASSERT_TRUE(client.download().ok());
    ASSERT_TRUE(WaitFor([&] { return moving; }, kServerRoomMs));
    QElapsedTimer clock;
    clock.start();
    client.abortTransfer();
    ASSERT_TRUE(WaitFor([&] { return !done.isEmpty() && std::get<0>(done.last()) == FtpClient::kCancelled; },
                        kServerRoomMs));
    EXPECT_LT(clock.elapsed(), 5000);   // not left to a timeout
    EXPECT_FALSE(QFile::exists(local.filePath("slow.htm")));
}

// An upload to a server that takes the first 64 KB and then stops answering
// anything at all, even new connections: only a Stop or the end of the client
// ends it, and either must not wait on the server.
class FtpStalledUpload : public FtpSession {
protected:
    static constexpr int kStoredBytes = 65536;

    void SetUp() override
    {
        startServer({"--stall-upload", QString::number(kStoredBytes)});
        // Larger than what the sockets between the two can hold.
        writeLocal("big.gif", QByteArray(16 * 1024 * 1024, 'g'));
    }
    // A client of its own, logged on, with the answer times of the fixture's.
    std::unique_ptr<FtpClient> connectedClient()
    {
        auto c = std::make_unique<FtpClient>();
        bool connected = false;
        QObject::connect(c.get(), &FtpClient::Done, [&](int m, int e) { connected = m == FtpClient::kConnected && e == 0; });
        c->setHost(serverHost);
        c->setUserName(kUser);
        c->setPassword(kPassword);
        c->setTimeouts(30, 30);
        EXPECT_TRUE(c->connectToServer().ok());
        EXPECT_TRUE(WaitFor([&] { return connected; }, kServerRoomMs));
        QObject::disconnect(c.get(), &FtpClient::Done, nullptr, nullptr);
        return c;
    }
    // Starts the upload on c and waits until the server has stalled.
    void startStalledUpload(FtpClient& c)
    {
        c.setTransferType(1);
        c.setSourceFile(local.filePath("big.gif"));
        c.setTargetFile("big.gif");
        ASSERT_TRUE(c.upload().ok());
        ASSERT_TRUE(WaitFor([&] { return QFileInfo(root.filePath("big.gif.part")).size() >= kStoredBytes; },
                            kServerRoomMs));
    }
};

TEST_F(FtpStalledUpload, StopEndsItAtOnce)
{
    ASSERT_EQ(finish(client.connectToServer()), 0);
    startStalledUpload(client);
    QElapsedTimer clock;
    clock.start();
    client.abortTransfer();
    ASSERT_TRUE(WaitFor([&] { return !client.busy(); }, 60000));
    EXPECT_LT(clock.elapsed(), 5000);   // the clean-up waits on nothing
    ASSERT_FALSE(done.isEmpty());
    EXPECT_EQ(std::get<0>(done.last()), FtpClient::kCancelled);
}

TEST_F(FtpStalledUpload, TheClientEndsAtOnce)
{
    std::unique_ptr<FtpClient> own;
    ASSERT_NO_FATAL_FAILURE(own = connectedClient());
    startStalledUpload(*own);
    QElapsedTimer clock;
    clock.start();
    own.reset();
    EXPECT_LT(clock.elapsed(), 5000);
}

// A client that is connected but idle logs off when it goes; a server that
// stopped answering must not hold it there for its whole answer time.
TEST_F(FtpStalledUpload, AnIdleClientEndsAtOnceWhenTheServerStoppedAnswering)
{
    std::unique_ptr<FtpClient> idle;
    ASSERT_NO_FATAL_FAILURE(idle = connectedClient());
    ASSERT_EQ(finish(client.connectToServer()), 0);
    startStalledUpload(client);   // from now on the server answers nothing
    QElapsedTimer clock;
    clock.start();
    idle.reset();
    EXPECT_LT(clock.elapsed(), 5000);
}

} // namespace

} // namespace ftp_client_test_unit
