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

// The payment screens over the shell's schema-built SQLite file with the built-in administrator
// logged in: the business's payment methods, and the application's payment helper given a fake
// gateway (FakePaymentGatewayScope) or the loopback one.
#include "app/employees/editorFixture.h"
#include "records/core/GiftCertificate.h"
#include "records/core/PaymentMethod.h"
#include "ui/windowing/support/FakePaymentGateway.h"

namespace gatewaytest {

class PaymentScreenTest : public editortest::EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        for (const auto& [name, type] :
             {std::pair{u"Cash", u"Cash"}, std::pair{u"Visa / Mastercard", u"CreditCard"},
              std::pair{u"Gift Certificate", u"giftcard"}, std::pair{u"Check", u"Check"},
              std::pair{u"Store Credit", u"Other"}}) {
            PaymentMethod method;
            method.Name = name;
            method.PaymentType = type;
            zekString message;
            ASSERT_EQ(method.validateAndSave(message), 1) << message.toUtf8();
        }
    }
    void TearDown() override {
        // No gateway stays behind for the next test.
        zekPaymentGatewayHelper::setGatewayFactory(nullptr);
        getApplication().getPaymentGatewayHelper().SetPaymentGateway(u"Authorize.Net");
        EditorTest::TearDown();
    }
    // The helper's gateway, a fake that answers as the test says.
    FakePaymentGateway& fakeGateway() {
        getApplication().getPaymentGatewayHelper().SetPaymentGateway(u"Authorize.Net");
        return *FakePaymentGatewayScope::made();
    }
    // A stored certificate good for the value; answers its NativeID.
    zekString addCertificate(const zekString& number, double value) {
        GiftCertificate certificate;
        certificate.CertificateNumber = number;
        certificate.PurchaseValue = value;
        certificate.Value = value;
        certificate.CustomerID = u"99999999";
        certificate.IssuedToName = u"Ann Lee";
        zekString message;
        EXPECT_EQ(certificate.save(message), 1) << message.toUtf8();
        return certificate.NativeID;
    }

    FakePaymentGatewayScope fakes;
};

} // namespace gatewaytest
