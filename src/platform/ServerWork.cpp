#include "platform/ServerWork.h"

#include "platform/Transfer.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

namespace platform {

void SocketWatch::attach(CURL* easy)
{
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &SocketWatch::openSocket);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, &SocketWatch::closeSocket);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, this);
}

curl_socket_t SocketWatch::openSocket(void* user, curlsocktype, curl_sockaddr* address)
{
    auto* watch = static_cast<SocketWatch*>(user);
    std::lock_guard hold(watch->m_lock);
    if (watch->m_cut || (watch->m_mostOpens > 0 && watch->m_opens >= watch->m_mostOpens))
        return CURL_SOCKET_BAD;
    const curl_socket_t s = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (s != CURL_SOCKET_BAD) {
        ++watch->m_opens;
        watch->m_open.push_back(s);
    }
    return s;
}

// Closed under the lock, so a cut never reaches a number that was closed and
// given to another file meanwhile.
int SocketWatch::closeSocket(void* user, curl_socket_t s)
{
    auto* watch = static_cast<SocketWatch*>(user);
    std::lock_guard hold(watch->m_lock);
    watch->m_open.erase(std::remove(watch->m_open.begin(), watch->m_open.end(), s), watch->m_open.end());
    return ::close(s);
}

void SocketWatch::cut()
{
    std::lock_guard hold(m_lock);
    m_cut = true;
    for (const curl_socket_t s : m_open)
        ::shutdown(s, SHUT_RDWR);
}

void SocketWatch::allow()
{
    std::lock_guard hold(m_lock);
    m_cut = false;
}

bool SocketWatch::isCut() const
{
    std::lock_guard hold(m_lock);
    return m_cut;
}

curl_socket_t SocketWatch::onlyOpen() const
{
    std::lock_guard hold(m_lock);
    return m_open.size() == 1 ? m_open.front() : CURL_SOCKET_BAD;
}

void SocketWatch::setMostOpens(int most)
{
    std::lock_guard hold(m_lock);
    m_mostOpens = most;
}

namespace {

struct Register {
    std::mutex mutex;
    std::condition_variable ended;
    quint64 last = 0;
    std::map<quint64, std::function<void()>> running;
    QPointer<QCoreApplication> hooked;   // the application whose end ends the work
    std::function<void(int)> exitWaitHook;
};

Register& workRegister()
{
    // Never destroyed: a worker may leave it at any time, also at the exit.
    static Register* r = new Register;
    return *r;
}

// The exit's two moments: the end of the application's event loop (before
// the application and its windows go), and the end of the static objects
// (for an exit without the loop's end). The second is set up after libcurl's
// global state, so it comes before that is torn down.
void hookExit(Register& r)
{
    EnsureCurlGlobal();
    static struct EndAtExit {
        ~EndAtExit() { ServerWork::EndAll(); }
    } endAtExit;
    QCoreApplication* app = QCoreApplication::instance();
    std::lock_guard hold(r.mutex);
    if (app && r.hooked != app) {
        r.hooked = app;
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { ServerWork::EndAll(); });
    }
}

} // namespace

ServerWork::Ticket ServerWork::Enter(std::function<void()> stop)
{
    Register& r = workRegister();
    hookExit(r);
    quint64 id = 0;
    {
        std::lock_guard hold(r.mutex);
        id = ++r.last;
        r.running.emplace(id, std::move(stop));
    }
    return Ticket(nullptr, [id](void*) {
        Register& r = workRegister();
        std::lock_guard hold(r.mutex);
        r.running.erase(id);
        r.ended.notify_all();
    });
}

void ServerWork::Run(std::function<void()> work, std::function<void()> stop)
{
    Ticket ticket = Enter(std::move(stop));
    std::thread([work = std::move(work), ticket = std::move(ticket)]() mutable {
        work();
        // What the work holds goes before the ticket: its end counts too.
        work = nullptr;
        ticket.reset();
    }).detach();
}

void ServerWork::EndAll()
{
    Register& r = workRegister();
    std::vector<std::function<void()>> stops;
    {
        std::lock_guard hold(r.mutex);
        for (const auto& [id, stop] : r.running)
            stops.push_back(stop);
    }
    // Outside the lock: a stop takes locks of its own, and a worker that it
    // ends leaves the register.
    for (const auto& stop : stops)
        stop();
    std::unique_lock hold(r.mutex);
    r.ended.wait_for(hold, std::chrono::milliseconds(kLocalWorkMs), [&] {
        if (r.running.empty())
            return true;
        if (r.exitWaitHook)
            r.exitWaitHook(int(r.running.size()));
        return false;
    });
}

void ServerWork::SetExitWaitHookForTests(std::function<void(int)> waiting)
{
    Register& r = workRegister();
    std::lock_guard hold(r.mutex);
    r.exitWaitHook = std::move(waiting);
}

int ServerWork::Running()
{
    Register& r = workRegister();
    std::lock_guard hold(r.mutex);
    return int(r.running.size());
}

} // namespace platform
