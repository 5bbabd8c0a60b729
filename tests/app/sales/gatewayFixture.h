#pragma once

// The card gateway over the loopback HTTPS server: the program's settings file points the
// gateway's hosts at the server (or at a name that never resolves) and trusts only the test
// authority; boxes are recorded. No test ever reaches a real gateway: the defaults file of the
// test names no host that resolves either.

#include "app/sales/support/gatewayServer.h"
#include "foundation/support/fileTestSupport.h"
#include "ui/windowing/programDefaults.h"
#include "ui/windowing/support/applicationFixtures.h"
#include "ui/windowing/zekApplication.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gatewaytest {

class GatewayTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousDefaults = getProgramDefaultsFile();
        writeRaw(folder.file("defaults.ini"), "[Gateway]\nLiveHost=live.invalid\nTestHost=test.invalid\n");
        setProgramDefaultsFile(zekString::utf8ToWide(folder.file("defaults.ini")));
        getApplication().getFolders(previousData, previousImages, previousSettings);
        getApplication().setFolders(zekString::utf8ToWide(folder.path()), u"", settingsPath());
    }
    void TearDown() override {
        getApplication().setFolders(previousData, previousImages, previousSettings);
        setProgramDefaultsFile(previousDefaults);
    }
    zekString settingsPath() const { return zekString::utf8ToWide(folder.file("settings.ini")); }
    // A server of the test's own; skips the test without python3 or openssl.
    GatewayServer& startServer(const std::string& host = "localhost") {
        server = std::make_unique<GatewayServer>(serverFolder.path(), host);
        return *server;
    }
    void useServer(bool asTestHost) {
        writeRaw(folder.file("settings.ini"), server->settingsSection(asTestHost));
    }

    TestFolder folder;
    TestFolder serverFolder;
    std::unique_ptr<GatewayServer> server;
    apptest::MessageLog messages;
    zekString previousDefaults, previousData, previousImages, previousSettings;
};

} // namespace gatewaytest
