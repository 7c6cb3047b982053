#include "platform/FileLock.h"

#include <atomic>
#include <cerrno>
#include <sys/file.h>

namespace platform {

namespace {
std::atomic<int> failLocksWith{0};
} // namespace

FileLockTry TryLockFile(int fd)
{
    if (const int err = failLocksWith.load()) {
        errno = err;
        return FileLockTry::NotKept;
    }
    int rc;
    do
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0)
        return FileLockTry::Taken;
    // Only the system's word that another holds it means held.
    return errno == EWOULDBLOCK ? FileLockTry::HeldByAnother : FileLockTry::NotKept;
}

void FailFileLocksForTests(int err) { failLocksWith = err; }

} // namespace platform
