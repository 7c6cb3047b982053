#pragma once
// Another program that holds a program folder's lock: the current test run
// again as a process of its own (TestChild) that takes the folder's lock as a
// start does and holds it until it is killed. A test that starts one begins
// with
//     if (IsFolderLockChild())
//         HoldFolderLockChild();
#include "core/ProgramLock.h"
#include "support/TestChild.h"

#include <QString>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <unistd.h>

inline bool IsFolderLockChild() { return !qEnvironmentVariableIsEmpty("QB_LOCK_FOLDER"); }

// The letter a holder says for an outcome of its take().
inline char FolderLockLetter(ProgramFolderLock::Outcome o)
{
    switch (o) {
    case ProgramFolderLock::Outcome::Taken: return 'T';
    case ProgramFolderLock::Outcome::HeldByAnother: return 'H';
    case ProgramFolderLock::Outcome::NoLockFile: return 'F';
    case ProgramFolderLock::Outcome::Unusable: return 'U';
    case ProgramFolderLock::Outcome::NotPossible: return 'N';
    }
    return '?';
}

// The child: takes the lock of the folder QB_LOCK_FOLDER, says how
// ("lock: T"), and holds it until it is killed, or until its input ends (the
// test that started it is gone).
[[noreturn]] inline void HoldFolderLockChild()
{
    ProgramFolderLock lock(qEnvironmentVariable("QB_LOCK_FOLDER"));
    std::printf("\nlock: %c\n", FolderLockLetter(lock.take()));
    std::fflush(stdout);
    char c;
    for (;;) {
        const ssize_t n = ::read(0, &c, 1);
        if (n == 0 || (n < 0 && errno != EINTR))
            break;
    }
    _exit(0);
}

struct FolderLockHolder {
    TestChild child;
    char outcome = 0;   // FolderLockLetter of its take(), 0 when it said none

    explicit FolderLockHolder(const QString& folder, const std::function<void()>& beforeStart = {})
        : child({{QStringLiteral("QB_LOCK_FOLDER"), folder}}, beforeStart)
    {
        const QByteArray said = child.waitForLine("lock: ");
        if (said.size() == 1)
            outcome = said[0];
    }
    qint64 pid() const { return child.process.processId(); }
    // Killed as a program is killed: the system lets go of its lock.
    void kill() { child.kill(); }
    std::string shown() const { return child.shown(); }
};
