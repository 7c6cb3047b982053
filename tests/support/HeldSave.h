#pragma once
// A save under way in another program: the current test run again as a
// process of its own (TestChild) that opens the whole-file writer on a file,
// writes its bytes, says where its work file is ("work: <path>") and holds it
// there, unsaved, until the test lets it finish (it then commits and says
// "saved: ok" or "saved: <reason>") or kills it as a program is killed. A
// test that starts one begins with
//     if (IsHeldSaveChild())
//         RunHeldSaveChild();
#include "platform/FileWriter.h"
#include "support/TestChild.h"

#include <QString>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

inline bool IsHeldSaveChild() { return !qEnvironmentVariableIsEmpty("QB_HELD_SAVE_FILE"); }

// The child: writes QB_HELD_SAVE_BYTES to QB_HELD_SAVE_FILE up to the commit,
// and commits once a line comes in (its input ending, the test gone, drops
// the save).
[[noreturn]] inline void RunHeldSaveChild()
{
    platform::WholeFileWriter writer(qEnvironmentVariable("QB_HELD_SAVE_FILE"));
    if (!writer.open() || !writer.write(QByteArray::fromHex(qgetenv("QB_HELD_SAVE_BYTES"))) || !writer.sync()) {
        std::printf("\nwork: <none: %s>\n", writer.errorString().toLocal8Bit().constData());
        std::fflush(stdout);
        _exit(1);
    }
    std::printf("\nwork: %s\n", writer.workFileName().toLocal8Bit().constData());
    std::fflush(stdout);
    char c = 0;
    for (;;) {
        const ssize_t n = ::read(0, &c, 1);
        if (n == 0 || (n < 0 && errno != EINTR))
            _exit(2);   // dropped: the writer's work file goes with it
        if (n == 1 && c == '\n')
            break;
    }
    const platform::FileResult r = writer.commit();
    std::printf("saved: %s\n", r.ok ? "ok" : r.error.toLocal8Bit().constData());
    std::fflush(stdout);
    _exit(0);
}

struct HeldSave {
    TestChild child;
    QString workFile;   // empty when the child made none

    HeldSave(const QString& file, const QByteArray& bytes)
        : child({{QStringLiteral("QB_HELD_SAVE_FILE"), file},
                 {QStringLiteral("QB_HELD_SAVE_BYTES"), QString::fromLatin1(bytes.toHex())}})
    {
        const QByteArray said = child.waitForLine("work: ");
        if (!said.startsWith('<'))
            workFile = QString::fromLocal8Bit(said);
    }
    // Lets it commit; what it said of the save ("ok" or the reason).
    QString finish()
    {
        child.process.write("\n");
        child.process.waitForBytesWritten(kWaitMs);
        return QString::fromLocal8Bit(child.waitForLine("saved: "));
    }
    // Killed as a program is killed: the system lets go of its lock.
    void kill() { child.kill(); }
    std::string shown() const { return child.shown(); }

private:
    static constexpr int kWaitMs = 30000;
};
