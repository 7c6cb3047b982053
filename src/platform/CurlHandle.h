#pragma once
// What the program's libcurl handles (the download in Transfer, the FTP, the
// POP3 and the SMTP client) set up alike; each client adds its own options
// after.
#include "platform/ServerWork.h"

#include <curl/curl.h>

// CURLOPT_QUICK_EXIT came with libcurl 7.87.0.
static_assert(LIBCURL_VERSION_NUM >= 0x075700, "libcurl 7.87.0 or later is needed (CURLOPT_QUICK_EXIT)");

namespace platform {

struct CurlHandleSetup {
    char* errorBuffer = nullptr;                // CURL_ERROR_SIZE bytes for libcurl's words on a failure
    curl_xferinfo_callback progress = nullptr;  // called often while the handle runs; non-zero ends it
    void* progressData = nullptr;
    long connectSeconds = 0;                    // the connection is made within this
    long answerSeconds = 0;                     // > 0: every answer of the server, and any stall, within this
    curl_debug_callback exchange = nullptr;     // when set, sees the whole exchange with the server
    void* exchangeData = nullptr;
    const char* caFile = nullptr;               // certificate authorities trusted; empty: the system's
    const char* protocols = nullptr;            // "http,https": the only ones taken, redirections too
    const char* redirectProtocols = nullptr;    // when set, the only ones a redirection may go to
    SocketWatch* sockets = nullptr;             // when set, sees the handle's sockets (so a stop can cut them)
};

// Ends both handles (either may be null) and forgets them; the connections
// the multi handle keeps end with it (with a log-off where the protocol has
// one, unless their sockets were cut).
inline void EndCurlHandles(CURL*& easy, CURLM*& multi)
{
    if (easy)
        curl_easy_cleanup(easy);
    if (multi)
        curl_multi_cleanup(multi);
    easy = nullptr;
    multi = nullptr;
}

// A new easy handle and a multi handle to run it: both, or (false) neither.
inline bool NewCurlHandles(CURL*& easy, CURLM*& multi)
{
    easy = curl_easy_init();
    multi = curl_multi_init();
    if (easy && multi)
        return true;
    EndCurlHandles(easy, multi);
    return false;
}

// Sets the options of setup on easy, besides these always: no signals (the
// handles run on worker threads), the server's certificate and name are
// checked, and a name lookup still on its way when the handle is stopped or
// ended is left to finish alone (CURLOPT_QUICK_EXIT): a lookup that never
// answers cannot hold a stop, a close or the program's exit.
inline void SetUpCurlHandle(CURL* easy, const CurlHandleSetup& setup)
{
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, setup.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (setup.caFile && *setup.caFile)
        curl_easy_setopt(easy, CURLOPT_CAINFO, setup.caFile);
    if (setup.protocols) {
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, setup.protocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                         setup.redirectProtocols ? setup.redirectProtocols : setup.protocols);
    } else if (setup.redirectProtocols) {
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, setup.redirectProtocols);
    }
    if (setup.sockets)
        setup.sockets->attach(easy);
    if (setup.exchange) {
        curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, setup.exchange);
        curl_easy_setopt(easy, CURLOPT_DEBUGDATA, setup.exchangeData);
    }
    if (setup.progress) {
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, setup.progress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, setup.progressData);
    }
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, setup.connectSeconds);
    if (setup.answerSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, setup.answerSeconds);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, setup.answerSeconds);
    }
}

} // namespace platform
