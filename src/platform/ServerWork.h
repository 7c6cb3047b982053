#pragma once
// What keeps a wait on a server from holding the program: the sockets of a
// libcurl handle, which a stop cuts so that every wait on them ends at once
// (libcurl's own blocking waits too: an answer to a log-off, the answer after
// an upload), and the program's register of the workers that talk to
// servers, which its exit stops before it waits for them.
//
// A worker thread that talks to a server holds a ServerWork ticket while it
// runs, made with a function that stops it at once (from any thread). When
// the program ends (its event loop's end, or the end of static objects) every
// worker still running is stopped and the exit waits until they have ended,
// which a stopped worker does at once: so the exit waits for no server, and no
// worker runs on while the libraries it uses are torn down.
#include <curl/curl.h>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

class SocketWatch {
public:
    // Routes the sockets of easy through this watch: libcurl opens and closes
    // them through it. The watch must live as long as any connection the
    // handle makes (a connection kept for the next request included).
    void attach(CURL* easy);
    // Shuts every open socket down both ways, and opens none until allow().
    void cut();
    void allow();
    bool isCut() const;
    // At most this many sockets are ever opened (0 = any number): a session
    // that must not log on anew after a lost connection (POP3) takes one.
    void setMostOpens(int most);
    // The one socket open now; CURL_SOCKET_BAD when none or several are.
    curl_socket_t onlyOpen() const;

private:
    static curl_socket_t openSocket(void* watch, curlsocktype purpose, curl_sockaddr* address);
    static int closeSocket(void* watch, curl_socket_t socket);
    mutable std::mutex m_lock;
    std::vector<curl_socket_t> m_open;
    bool m_cut = false;
    int m_opens = 0;
    int m_mostOpens = 0;
};

// Held by a worker while it runs; the worker is stopped with stop.
class ServerWork {
public:
    using Ticket = std::shared_ptr<void>;
    // A new ticket; the work counts as running until the ticket is gone.
    static Ticket Enter(std::function<void()> stop);
    // Runs work on a thread of its own that holds a ticket until the work
    // and everything it holds are gone; stop stops it. Nothing waits for it
    // but the exit. Also for work that talks to no server (a file written, a
    // message read or let go), which the exit waits for the same way.
    static void Run(std::function<void()> work, std::function<void()> stop = [] {});
    // Stops every running work and waits until each has ended (at most
    // kLocalWorkMs: a stopped worker waits on no server, only on what it
    // still does here, such as the end of a file it writes).
    static void EndAll();
    static int Running();
    static constexpr int kLocalWorkMs = 5000;
    // For tests: called by EndAll each time its wait finds work still
    // running, with how many, before it waits on (under the register's lock:
    // the call must not reach ServerWork).
    static void SetExitWaitHookForTests(std::function<void(int running)> waiting);
};

} // namespace platform
