#pragma once

// The card gateway over the loopback HTTPS server: the program's settings file points the
// gateway's hosts at the server (or at a name that never resolves) and trusts only the test
// authority; boxes are recorded. No test ever reaches a real gateway: the defaults file of the
// test names no host that resolves either.

#include "app/sales/support/gatewayServer.h"
#include "app/sales/zekAuthorizeNet.h"
#include "app/shell/support/anotherTill.h"
#include "foundation/support/fileTestSupport.h"
#include "ui/windowing/programDefaults.h"
#include "ui/windowing/support/applicationFixtures.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekPaymentGatewayHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gatewaytest {

// A port of this machine that nothing listens on: one the system handed out and took back.
inline int closedLocalPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (probe >= 0 && ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (probe >= 0) ::close(probe);
    return port;
}

// The application's payment helper given the real gateway, both of whose hosts are a closed
// port of this machine (added to the program's settings file): every send fails at once, in the
// transport's own words ("Failed to connect to 127.0.0.1 port ..."). The previous factory's
// gateway comes back at the end.
class UnreachableGateway {
public:
    UnreachableGateway() {
        previous = zekPaymentGatewayHelper::getGatewayFactory();
        host = "127.0.0.1:" + std::to_string(closedLocalPort());
        const std::string settings = getApplication().getSettingsPath().toUtf8();
        writeRaw(settings,
                 readRaw(settings) + "\r\n[Gateway]\r\nLiveHost=" + host + "\r\nTestHost=" + host + "\r\n");
        zekPaymentGatewayHelper::setGatewayFactory(makeSalesPaymentGateway);
        zekPaymentGatewayHelper& helper = getApplication().getPaymentGatewayHelper();
        helper.SetPaymentGateway(u"Authorize.Net");
        helper.setAccessCredentials(kLogin, kKey);
    }
    ~UnreachableGateway() {
        zekPaymentGatewayHelper::setGatewayFactory(previous);
        getApplication().getPaymentGatewayHelper().SetPaymentGateway(u"Authorize.Net");
    }
    UnreachableGateway(const UnreachableGateway&) = delete;
    UnreachableGateway& operator=(const UnreachableGateway&) = delete;

    // What the transport's refusal begins with.
    static std::string refusal() { return "Failed to connect to 127.0.0.1 port "; }
    static bool isRefusal(const std::string& text) { return text.rfind(refusal(), 0) == 0; }
    // While the refusal is up, as a person reads it, another till writes the file; the engine's
    // answer lands in writtenMeanwhile.
    void probeWhileRefused(apptest::MessageLog& messages, const std::string& file) {
        messages.whileShown = [this, file](const apptest::MessageLog::Box& box) {
            if (isRefusal(box.text))
                writtenMeanwhile = shelltest::anotherTillWrites(
                    file, "UPDATE Customer SET Note = 'Seen at the other till'", 1000);
        };
    }
    // A query of a payment's stored authorisation as one text.
    static std::string authorisationOf(const zekString& paymentId) {
        return "SELECT GatewayAuthorizationType || '|' || GatewayTransactionID || '|' || "
               "GatewayAuthorizationCode "
               "FROM OrderPayment WHERE zekuid = '" +
               paymentId.toUtf8() + "'";
    }

    std::string host;
    // -1 until the refusal showed.
    int writtenMeanwhile = -1;

private:
    PaymentGatewayFactory previous = nullptr;
};

// The real gateway, in test mode, over two loopback servers of the test's own: the one the settings
// file points at first approves the cards it is sent and voids the transactions it issued; the
// other has issued none, so it refuses every void ("A valid referenced transaction ID is
// required."), as a gateway refuses one for a transaction it does not hold. The settings file
// points at one at a time; it and the previous factory's gateway come back at the end.
class LoopbackGateways {
public:
    LoopbackGateways(const std::string& approvingFolder, const std::string& refusingFolder)
        : approving(approvingFolder), refusing(refusingFolder),
          settings(getApplication().getSettingsPath().toUtf8()), settingsBefore(readRaw(settings)) {
        previous = zekPaymentGatewayHelper::getGatewayFactory();
        useRefusing(false);
        zekPaymentGatewayHelper::setGatewayFactory(makeSalesPaymentGateway);
        zekPaymentGatewayHelper& helper = getApplication().getPaymentGatewayHelper();
        helper.SetPaymentGateway(u"Authorize.Net");
        helper.setTestAccount(1);
        helper.setAccessCredentials(kLogin, kKey);
    }
    ~LoopbackGateways() {
        writeRaw(settings, settingsBefore);
        zekPaymentGatewayHelper::setGatewayFactory(previous);
        getApplication().getPaymentGatewayHelper().SetPaymentGateway(u"Authorize.Net");
    }
    LoopbackGateways(const LoopbackGateways&) = delete;
    LoopbackGateways& operator=(const LoopbackGateways&) = delete;

    // 0 when python3 or openssl failed (the test skips).
    bool started() const { return approving.port() != 0 && refusing.port() != 0; }
    void useRefusing(bool refuse) {
        writeRaw(settings, settingsBefore + (refuse ? refusing : approving).settingsSection(true));
    }
    // The VOID requests the server received for the transaction.
    static int voidsOf(const GatewayServer& server, const std::string& transaction) {
        int count = 0;
        for (const std::string& request : server.requests())
            if (request.find("[\"x_type\", \"VOID\"], [\"x_trans_id\", \"" + transaction + "\"]") !=
                std::string::npos)
                ++count;
        return count;
    }

    GatewayServer approving;
    GatewayServer refusing;

private:
    std::string settings;
    std::string settingsBefore;
    PaymentGatewayFactory previous = nullptr;
};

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
