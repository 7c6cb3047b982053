#pragma once
// The system's lock (flock) on an open file, tried without waiting. The
// system lets go of it when the last descriptor of that opening is closed,
// however its holder ends (closed, killed, the computer stopped): a lock that
// is held is the word of a live holder, never what a file contains.
//
// The folder's lock file of a running program and the work files of the
// whole-file writer are held this way; a start asks the lock, not the file.

namespace platform {

enum class FileLockTry {
    Taken,          // this opening holds it until it is closed
    HeldByAnother,  // another opening holds it (in this process or another)
    NotKept,        // the file system keeps no locks or refuses this one:
                    // nothing can be told either way
};

// Tries the exclusive lock on the open file fd, without waiting.
FileLockTry TryLockFile(int fd);

// For tests: every TryLockFile of this process answers NotKept, as on a file
// system that keeps no locks, while err is not 0 (the error the lock call
// fails with); 0 puts the system's answers back.
void FailFileLocksForTests(int err);

} // namespace platform
