#pragma once
// Tests over a fresh program folder whose maker's host is a loopback host:
// HostStandInTest has the host stand-in, and fetch timeouts with room for a
// loaded machine (a case that tests a timeout shortens them itself).
#include "core/AppState.h"
#include "host/HostFetch.h"
#include "platform/PrivateProfile.h"
#include "support/HostStandIn.h"
#include "support/TestProgramFolder.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

#include <utility>

// A test over a fresh program folder whose maker's host is host (a loopback
// host of type Host, made of the constructor's host arguments), with the
// pool account key "AB12", a "TxtFiles" folder, a working connection and the
// given fetch timeouts.
template <typename Host>
class LoopbackHostTest : public ::testing::Test {
protected:
    template <typename... HostArguments>
    explicit LoopbackHostTest(HostFetchTimeouts timeouts, HostArguments&&... hostArguments)
        : host(std::forward<HostArguments>(hostArguments)...), timeouts(timeouts)
    {
    }

    TestProgramFolder pf;
    Host host;
    AppState s;

    void SetUp() override
    {
        ASSERT_TRUE(host.ready) << host.failure.toStdString();
        pf.prepare(s);
        QDir(pf.dir.path()).mkdir("TxtFiles");
        platform::ForceInternetConnected(1);
        HostTimeouts() = timeouts;
        platform::WritePrivateProfileString("Options", "MakerHost", host.base(), pf.ini());
        s.PoolAccountKey = "AB12";
    }
    void TearDown() override { HostTimeouts() = {}; }

    // The prompts of the message boxes shown so far, in order.
    static QStringList prompts()
    {
        QStringList out;
        for (const auto& d : platform::ShownDialogs())
            out << d.prompt;
        return out;
    }

private:
    HostFetchTimeouts timeouts;
};

class HostStandInTest : public LoopbackHostTest<HostStandIn> {
protected:
    HostStandInTest() : LoopbackHostTest({kServerRoomSeconds, kServerRoomSeconds}) {}
};
