#pragma once
// What the mail clients (SMTP, POP3) share about reaching a server: the host
// as it goes into a URL, the check that a host name is only a name, and the
// two redirections the loopback tests set up (SmtpClient.h).
#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include "platform/WorkerLink.h"

#include <functional>
#include <memory>
#include <mutex>

// GMime's start and GLib's release of an object (gmime/gmime.h).
extern "C" void g_mime_init(void);
extern "C" void g_object_unref(void* object);

namespace platform {

// The host for a libcurl URL: IPv6 addresses in brackets, other names in
// their ASCII form.
QByteArray MailHostForUrl(const QString& host);
// A host name, an IPv4 address or a bracketed IPv6 address: nothing that can
// change what the address names.
bool IsPlainMailHost(const QString& host);
// The report of an answer that is no answer of the protocol (garbage): it
// names the server and quotes the first 60 printable characters it sent.
QString UnexpectedAnswerText(const QString& host, const QByteArray& answer);
// The certificate authority file the tests trust (empty: the system's).
QString MailCertificateAuthorityFile();
// The port a connection to port really goes to (tests redirect).
int MailConnectPort(int port);
// True when the text holds a control character (C0, DEL or C1); with
// TabAllowed a TAB does not count (the white space a header may fold with).
enum class ControlCharacters { NoneAllowed, TabAllowed };
inline bool HoldsControlCharacter(const QString& text, ControlCharacters allowed = ControlCharacters::NoneAllowed)
{
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\t' && allowed == ControlCharacters::TabAllowed)
            continue;
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0))
            return true;
    }
    return false;
}
// Starts GMime once for the process (messages, address lists and dates are
// read and built with it); any thread may call it.
inline void EnsureMimeLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}
// Owns one reference to a GMime (GLib) object and releases it.
template <typename T>
struct GObjectPtr {
    T* p = nullptr;
    explicit GObjectPtr(T* object = nullptr) : p(object) {}
    ~GObjectPtr()
    {
        if (p)
            g_object_unref(p);
    }
    GObjectPtr(const GObjectPtr&) = delete;
    GObjectPtr& operator=(const GObjectPtr&) = delete;
    T* get() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

// The total time a transfer of bytes may take: a base for the exchange and
// one second for every minimumRate bytes, so no transfer runs for ever
// however slowly the other side trickles.
long TransferTimeLimitMs(qint64 bytes, int baseSeconds, int minimumRate);

} // namespace platform
