// The test programs' own getaddrinfo (see NeverAnsweringLookup.h). Defined in
// the program, it is found before the C library's by every library the
// program loads; the C library's is reached through RTLD_NEXT.
#include "support/NeverAnsweringLookup.h"

#include <atomic>
#include <cstring>
#include <ctime>

#include <dlfcn.h>
#include <netdb.h>

namespace {
// Plain atomics: a lookup may still wait while the program's static objects end.
std::atomic<int> g_waiting{0};

using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
} // namespace

int NeverAnsweringLookupsWaiting() { return g_waiting.load(); }

extern "C" __attribute__((visibility("default"))) int getaddrinfo(const char* __restrict name,
                                                                   const char* __restrict service,
                                                                   const addrinfo* __restrict hints,
                                                                   addrinfo** __restrict result)
{
    if (name && std::strcmp(name, kNeverAnsweringHost) == 0) {
        ++g_waiting;
        timespec wait{kNeverAnsweringMs / 1000, (kNeverAnsweringMs % 1000) * 1000000L};
        while (nanosleep(&wait, &wait) != 0) {
        }
        --g_waiting;
        return EAI_AGAIN;
    }
    static const Lookup system = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    if (!system)
        return EAI_SYSTEM;
    return system(name, service, hints, result);
}
