#pragma once
// Lets queued events run until a condition holds or the time is up, and the
// room a test gives what it waits on.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <functional>

// The room a test gives a local server or a thread for one step (an answer,
// a connection, a start, a piece of work handed away): a heavily loaded
// machine can hold either back for many seconds. A test of a timeout keeps
// its own short one; a test that something ends at once rather than at a
// timeout sets that timeout beyond the room (kBeyondRoomSeconds) and bounds
// the end by the room.
inline constexpr int kServerRoomSeconds = 30;
inline constexpr int kServerRoomMs = kServerRoomSeconds * 1000;
inline constexpr int kBeyondRoomSeconds = 3 * kServerRoomSeconds;

// By default a wait has the room of two steps.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs = 2 * kServerRoomMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}
