#pragma once
// Lets a held step go (a staged stall, a piece of work held by a hook) when
// the test says so, or on its own after a generous bound. A test that holds a
// step while the window's call runs lets it go only once that call has
// returned, or once the window's event loop has run while it was held: a
// window that waited for the step could never get there, its thread blocked,
// so the step is let go by the bound instead, and byBound() says so. Nothing
// waits for ever, and no test depends on how fast a loaded machine is.
#include "support/WaitFor.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class ReleaseLater {
public:
    explicit ReleaseLater(std::function<void()> release, int boundMs = kServerRoomMs)
        : m_release(std::move(release)),
          m_thread([this, boundMs] {
              std::unique_lock lock(m_mutex);
              if (!m_told.wait_for(lock, std::chrono::milliseconds(boundMs), [this] { return m_now; }))
                  m_byBound = true;
              lock.unlock();
              m_release();
          })
    {
    }
    ~ReleaseLater() { now(); }
    ReleaseLater(const ReleaseLater&) = delete;
    ReleaseLater& operator=(const ReleaseLater&) = delete;

    // Lets the step go now (if the bound has not already), and returns once
    // it has been let go.
    void now()
    {
        {
            std::lock_guard lock(m_mutex);
            m_now = true;
        }
        m_told.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    // The bound let the step go: the test did not get there in time.
    bool byBound() const { return m_byBound; }

private:
    std::function<void()> m_release;
    std::mutex m_mutex;
    std::condition_variable m_told;
    bool m_now = false;
    std::atomic<bool> m_byBound{false};
    std::thread m_thread;   // last: it starts once the rest is there
};
