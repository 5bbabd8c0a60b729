// A card payment on a real display (Xvfb in the test run): the payment entry dialog opens the card
// scanner, xdotool types a swipe into it as a card reader does, and the card is authorised on the
// loopback gateway. The payment saved afterwards keeps its card number and transaction id
// enciphered and "AUTH_ONLY".

#include "app/sales/App_CreditCardScannerReaderDialog.h"
#include "app/sales/App_PaymentDialog.h"
#include "app/sales/support/gatewayServer.h"
#include "app/sales/zekAuthorizeNet.h"
#include "app/shell/startupSteps.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/cipher.h"
#include "foundation/support/fileTestSupport.h"
#include "records/core/OrderPayment.h"
#include "records/core/PaymentMethod.h"
#include "records/core/recordContext.h"
#include "records/operations/schemaBuilder.h"
#include "ui/windowing/Win32Window.h"
#include "ui/windowing/events.h"
#include "ui/windowing/support/applicationFixtures.h"
#include "ui/windowing/support/displayDriving.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekFrame.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

class OwnerFrame : public zekFrame {
public:
    void actionPerformed(ActionEvent*) override {}
};

template <class T> T* shown() {
    for (INativeWindow* window : nativePlatform().topLevelWindows()) {
        auto* found = dynamic_cast<T*>(window->getUserData());
        if (found && window->isVisible() &&
            gtk_widget_get_mapped(static_cast<GtkWidget*>(window->getHandle())))
            return found;
    }
    return nullptr;
}

bool clickOn(zekWindow& window, zekComponent& component) {
    zekPoint at(component.getX() + component.getWidth() / 2, component.getY() + component.getHeight() / 2);
    window.clientToScreen(at);
    return xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"});
}

// While the payment dialog's loop runs: chooses the card, opens the scanner with a click, types
// the swipe and Return twice (parse, accept) into it, then clicks "Authorize and Save". What the
// payment dialog's fields held after the scan is noted. Anything still up at the deadline is
// closed so that the test cannot hang.
class PaymentDriver {
public:
    PaymentDriver() : deadline(std::chrono::steady_clock::now() + std::chrono::seconds(20)) {
        source = g_timeout_add(50, &PaymentDriver::poll, this);
    }
    ~PaymentDriver() {
        if (source) g_source_remove(source);
    }
    PaymentDriver(const PaymentDriver&) = delete;
    PaymentDriver& operator=(const PaymentDriver&) = delete;

    int step = 0;
    std::string reference, name, expiry, scannerNumber;

private:
    static int poll(void* data) {
        auto* self = static_cast<PaymentDriver*>(data);
        App_PaymentDialog* payment = shown<App_PaymentDialog>();
        App_CreditCardScannerReaderDialog* scanner = shown<App_CreditCardScannerReaderDialog>();
        if (std::chrono::steady_clock::now() > self->deadline) {
            ADD_FAILURE() << "stuck at step " << self->step;
            if (scanner) scanner->closeWindow();
            if (payment) payment->closeWindow();
            self->source = 0;
            return G_SOURCE_REMOVE;
        }
        switch (self->step) {
        case 0: // the payment dialog is up
            if (!payment || !waitUntilPlaced(payment->getNativeWindow())) break;
            payment->paymentTypeCombo.selectText(u"Visa / Mastercard");
            payment->amountField.setText(u"42.5");
            EXPECT_TRUE(clickOn(*payment, payment->scanButton));
            self->step = 1;
            break;
        case 1: // the scanner is up, its swipe field focused
            if (!scanner || !waitUntilPlaced(scanner->getNativeWindow())) break;
            EXPECT_TRUE(xdotool({"type", "--delay", "15", "%B4111111111111111^LEE/ANN^2512101?"}));
            EXPECT_TRUE(xdotool({"key", "Return"}));
            self->step = 2;
            break;
        case 2: { // parsed: "Accept" with Return
            zekString caption;
            if (!scanner || scanner->okButton.getText(caption).toUtf8() != "Accept") break;
            self->scannerNumber = scanner->cardNumberField.getText().toUtf8();
            EXPECT_TRUE(xdotool({"key", "Return"}));
            self->step = 3;
            break;
        }
        case 3: // back in the payment dialog
            if (scanner || !payment || payment->referenceField.getText().length() == 0) break;
            self->reference = payment->referenceField.getText().toUtf8();
            self->name = payment->nameField.getText().toUtf8();
            self->expiry = payment->expirationField.getText().toUtf8();
            EXPECT_TRUE(clickOn(*payment, payment->authorizeButton));
            self->step = 4;
            break;
        default:
            break;
        }
        return G_SOURCE_CONTINUE;
    }

    std::chrono::steady_clock::time_point deadline;
    guint source = 0;
};

class CardPaymentDisplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_ready = initNativeWindowing() != 0; }
    void SetUp() override {
        if (!s_ready) GTEST_SKIP() << "no display";
        server = std::make_unique<gatewaytest::GatewayServer>(serverFolder.path());
        if (server->port() == 0) GTEST_SKIP() << "python3 or openssl missing";
        const unsigned char key[16] = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3};
        setStoredValueKey(key);
        zekApplication& application = getApplication();
        application.setOnScreenKeyboardEnabled(0);
        application.setEditionNames(&names);
        const std::string settings = folder.file("QuvoCellular.ini");
        writeRaw(settings, server->settingsSection(true));
        application.setFolders(folder.text(), folder.text() + u"/images", zekString::utf8ToWide(settings));
        const zekString path = folder.fileText("QuvoCellular.db");
        db.SetConnectionType(kConnectionSqlite);
        db.createDatabase(path, u"", u"", u"", u"", u"", 0);
        ASSERT_EQ(db.connect(path, u"", u"", u"", u"", u"", 0), 1);
        application.setDatabase(&db);
        installRecordContext();
        ASSERT_EQ(createDatabaseSchema(&db), 1);
        application.setCurrentUser(u"0", u"TOLVE");
        PaymentMethod card;
        card.Name = u"Visa / Mastercard";
        card.PaymentType = u"CreditCard";
        zekString message;
        ASSERT_EQ(card.validateAndSave(message), 1) << message.toUtf8();

        installSalesPaymentGateways();
        zekPaymentGatewayHelper& helper = application.getPaymentGatewayHelper();
        helper.SetPaymentGateway(u"Authorize.Net");
        helper.setTestAccount(1);
        helper.setAccessCredentials(gatewaytest::kLogin, gatewaytest::kKey);

        frame = std::make_unique<OwnerFrame>();
        ASSERT_TRUE(showMapped(frame->getNativeWindow(), frame.get(), 800, 600));
    }
    void TearDown() override {
        frame.reset();
        zekApplication& application = getApplication();
        zekPaymentGatewayHelper::setGatewayFactory(nullptr);
        application.getPaymentGatewayHelper().SetPaymentGateway(u"Authorize.Net");
        application.setCurrentUser(zekString(), zekString());
        db.close();
        application.setDatabase(nullptr);
        application.setEditionNames(nullptr);
        application.setOnScreenKeyboardEnabled(1);
        clearStoredValueKey();
    }
    std::string stored(const std::string& column) {
        ReadOnlyCursor cursor;
        if (!cursor.open(db.getNativeConnection(), kConnectionSqlite,
                         zekString::utf8ToWide("SELECT " + column + " FROM OrderPayment")) ||
            !cursor.moveNext())
            return "<none>";
        return cursor.getFieldValueAt(0).toUtf8();
    }

    static bool s_ready;
    apptest::DataFolder folder;
    TestFolder serverFolder;
    apptest::EditionNames names;
    std::unique_ptr<gatewaytest::GatewayServer> server;
    zekDatabase db;
    std::unique_ptr<OwnerFrame> frame;
};
bool CardPaymentDisplayTest::s_ready = false;

TEST_F(CardPaymentDisplayTest, ASwipeTypedIntoTheScannerIsAuthorisedAndStoredEnciphered) {
    OrderPayment payment;
    PaymentDriver driver;
    ASSERT_EQ(App_PaymentDialog::enterPayment(frame.get(), 0, payment, u""), 1)
        << "stopped at step " << driver.step;
    EXPECT_EQ(driver.scannerNumber, "************1111") << "the scanner shows the last four only";
    EXPECT_EQ(driver.reference, "4111111111111111");
    EXPECT_EQ(driver.name, "LEE ANN");
    EXPECT_EQ(driver.expiry, "1225") << "the track's YYMM as MMYY";

    EXPECT_DOUBLE_EQ(payment.PaymentAmount, 42.5);
    EXPECT_EQ(payment.PaymentType.toUtf8(), "CreditCard");
    EXPECT_EQ(payment.GatewayAuthorizationType.toUtf8(), "AUTH_ONLY");
    EXPECT_EQ(payment.GatewayID.toUtf8(), "Authorize.Net");
    EXPECT_EQ(payment.GatewayStatusCode.toUtf8(), "1");
    EXPECT_EQ(payment.GatewayAuthorizationCode.toUtf8(), "AUTH42");
    const std::string transaction = payment.GatewayTransactionID.toUtf8();
    EXPECT_EQ(transaction.size(), 10u);

    const std::vector<std::string> requests = server->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].find("[\"x_type\", \"AUTH_ONLY\"], [\"x_exp_date\", \"1225\"], [\"x_card_num\", "
                               "\"4111111111111111\"], [\"x_amount\", \"42.50\"]"),
              std::string::npos)
        << requests[0];

    // The opener saves the payment: what is secret is stored enciphered.
    zekString message;
    ASSERT_EQ(payment.save(message), 1) << message.toUtf8();
    EXPECT_EQ(stored("GatewayAuthorizationType"), "AUTH_ONLY");
    zekString reference = zekString::utf8ToWide(stored("PaymentReferenceNo"));
    zekString id = zekString::utf8ToWide(stored("GatewayTransactionID"));
    EXPECT_NE(reference.toUtf8(), "4111111111111111");
    EXPECT_NE(id.toUtf8(), transaction);
    EXPECT_EQ(decryptString(reference).toUtf8(), "4111111111111111");
    EXPECT_EQ(decryptString(id).toUtf8(), transaction);
}

} // namespace
