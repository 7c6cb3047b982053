#pragma once
// Runs a piece of work in a forked child under limits the test process must
// not take on itself:
//  - a file size limit (RLIMIT_FSIZE) with SIGXFSZ ignored, so every write
//    past the limit fails with "File too large" as a write on a full disk
//    fails, without root and without a small file system;
//  - when the tests run as root, the user "nobody", so a file without read
//    permission really cannot be read.
// The child hands back the text its work returns; the test then checks the
// files on disk from the parent.
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

struct ChildLimits {
    long long maxFileBytes = -1; // -1: no limit
    bool asNobody = false;       // only takes effect when running as root
};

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
