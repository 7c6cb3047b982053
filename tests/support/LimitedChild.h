#pragma once
// Runs a piece of work in a forked child under limits the test process must
// not take on itself:
//  - a file size limit (RLIMIT_FSIZE) with SIGXFSZ ignored, so every write
//    past the limit fails with "File too large" as a write on a full disk
//    fails, without root and without a small file system;
//  - when the tests run as root, the user "nobody", so a file without read
//    permission really cannot be read;
//  - a small disk: a small file system (tmpfs) over a folder, seen by the
//    child alone (it gets a mount namespace of its own: as root directly,
//    else inside a user namespace of its own), so writes there fail with
//    "No space left on device" as on a real full disk. What is on it goes
//    with the child: the child's work looks at it before it returns.
//    SmallDiskAvailable() tells whether this system lets a child make one.
// The child hands back the text its work returns; the test then checks the
// files on disk from the parent.
#include <QString>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

struct ChildLimits {
    long long maxFileBytes = -1; // -1: no limit
    bool asNobody = false;       // only takes effect when running as root
    QString smallDisk{};         // a folder that the small disk is put over
    long long smallDiskBytes = 0; // its size: rounded up to whole pages, at least one
};

// The error text "No space left on device" as the system words it.
inline QString NoSpaceText()
{
    return QString::fromLocal8Bit(std::strerror(ENOSPC));
}

namespace limited_child_detail {

inline bool WriteSmallFile(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    return ::close(fd) == 0 && ok;
}

// In a child of one thread: a mount namespace of its own, and in it a tmpfs
// of bytes over folder.
inline bool MountSmallDisk(const QString& folder, long long bytes)
{
    if (geteuid() == 0) {
        if (unshare(CLONE_NEWNS) != 0)
            return false;
    } else {
        const std::string uid = std::to_string(geteuid()), gid = std::to_string(getegid());
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteSmallFile("/proc/self/setgroups", "deny") ||
            !WriteSmallFile("/proc/self/uid_map", "0 " + uid + " 1") ||
            !WriteSmallFile("/proc/self/gid_map", "0 " + gid + " 1"))
            return false;
    }
    // What is mounted here stays here.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const std::string size = "size=" + std::to_string(std::max(1LL, bytes));
    return mount("quillbrook-small-disk", folder.toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                 size.c_str()) == 0;
}

} // namespace limited_child_detail

// The error text "File too large" as the system words it.
inline QString FileTooLargeText()
{
    return QString::fromLocal8Bit(std::strerror(EFBIG));
}

inline QString RunLimitedChild(const ChildLimits& limits, const std::function<QString()>& work)
{
    int fds[2];
    if (pipe(fds) != 0)
        return QStringLiteral("<no pipe>");
    const pid_t pid = fork();
    if (pid < 0)
        return QStringLiteral("<no fork>");
    if (pid == 0) {
        close(fds[0]);
        if (!limits.smallDisk.isEmpty() &&
            !limited_child_detail::MountSmallDisk(limits.smallDisk, limits.smallDiskBytes))
            _exit(6);
        if (limits.asNobody && geteuid() == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(3);
        }
        if (limits.maxFileBytes >= 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit lim{static_cast<rlim_t>(limits.maxFileBytes), static_cast<rlim_t>(limits.maxFileBytes)};
            if (setrlimit(RLIMIT_FSIZE, &lim) != 0)
                _exit(4);
        }
        const std::string out = work().toStdString();
        size_t done = 0;
        while (done < out.size()) {
            const ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0)
                _exit(5);
            done += static_cast<size_t>(n);
        }
        close(fds[1]);
        _exit(0); // no exit handlers: the parent's QApplication belongs to the parent
    }
    close(fds[1]);
    std::string got;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n > 0)
            got.append(buf, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("<child ended with status %1>").arg(status);
    return QString::fromStdString(got);
}

// Whether a child can be given a small disk here (see ChildLimits::smallDisk).
inline bool SmallDiskAvailable()
{
    static const bool available = [] {
        char folder[] = "/tmp/quillbrook-small-disk-XXXXXX";
        if (!mkdtemp(folder))
            return false;
        ChildLimits limits;
        limits.smallDisk = QString::fromLocal8Bit(folder);
        limits.smallDiskBytes = 4096;
        const bool ok = RunLimitedChild(limits, [] { return QStringLiteral("mounted"); }) == QLatin1String("mounted");
        rmdir(folder);
        return ok;
    }();
    return available;
}
