#pragma once
// A test over a fresh program folder whose maker's host is the loopback host
// stand-in, with the pool account key "AB12", a "TxtFiles" folder, a working
// connection and short fetch timeouts.
#include "core/AppState.h"
#include "host/HostFetch.h"
#include "platform/PrivateProfile.h"
#include "support/HostStandIn.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

class HostStandInTest : public ::testing::Test {
protected:
    TestProgramFolder pf;
    HostStandIn host;
    AppState s;

    void SetUp() override
    {
        ASSERT_TRUE(host.ready) << host.failure.toStdString();
        pf.prepare(s);
        QDir(pf.dir.path()).mkdir("TxtFiles");
        platform::ForceInternetConnected(1);
        HostTimeouts() = {2, 3};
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
};
