// A layaway payment by card on a real display (Xvfb in the test run): on the layaway screen a
// product is found and placed for the customer, its payments dialog adds a payment, which opens the
// payment entry through the sales screens; that opens the card scanner, xdotool types a swipe into
// it as a card reader does, and the card is authorised on the loopback gateway. The payment row
// written for the item keeps its card number and transaction id enciphered and "AUTH_ONLY".

#include "app/sales/App_CreditCardScannerReaderDialog.h"
#include "app/sales/App_LayawayDialog.h"
#include "app/sales/App_LayawayPanelPaymentsDialog.h"
#include "app/sales/App_PaymentDialog.h"
#include "app/sales/SalesScreens.h"
#include "app/sales/support/gatewayServer.h"
#include "app/sales/zekAuthorizeNet.h"
#include "app/shell/startupSteps.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/cipher.h"
#include "foundation/support/fileTestSupport.h"
#include "records/core/Customer.h"
#include "records/core/OrderPayment.h"
#include "records/core/PaymentMethod.h"
#include "records/core/Product.h"
#include "records/core/recordContext.h"
#include "records/operations/schemaBuilder.h"
#include "ui/dialogs/zekGetNumberDialog.h"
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

// The middle of the row's cell in the named column as last painted; empty when not painted.
zekRect cellRect(zekGrid& grid, std::int64_t row, const char16_t* column) {
    const int index = grid.findColumnIndex(column);
    for (const zekGridCellRect& cell : grid.getCellRects())
        if (cell.row == row && cell.column == index) return cell.rect;
    return zekRect();
}

// While the layaway screen's loop runs: chooses the customer, finds the product by its SKU and
// places one on layaway with clicks and keys, opens the item's payments and adds a payment. In the
// payment entry it chooses the card, opens the scanner with a click, types the swipe and Return
// twice (parse, accept) into it, then clicks "Authorize and Save"; back in the item's payments it
// closes both screens. What the screens held on the way is noted. Anything still up at the
// deadline is closed so that the test cannot hang.
class LayawayDriver {
public:
    explicit LayawayDriver(const zekString& customer)
        : customerId(customer), deadline(std::chrono::steady_clock::now() + std::chrono::seconds(30)) {
        source = g_timeout_add(50, &LayawayDriver::poll, this);
    }
    ~LayawayDriver() {
        if (source) g_source_remove(source);
    }
    LayawayDriver(const LayawayDriver&) = delete;
    LayawayDriver& operator=(const LayawayDriver&) = delete;

    int step = 0;
    std::string reference, name, expiry, scannerNumber, shownReference, itemPayments;

private:
    static int poll(void* data) { return static_cast<LayawayDriver*>(data)->next(); }

    int next() {
        App_LayawayDialog* layaway = shownWindow<App_LayawayDialog>();
        auto* quantity = shownWindow<zekGetNumberDialog>();
        App_LayawayPanelPaymentsDialog* payments = shownWindow<App_LayawayPanelPaymentsDialog>();
        App_PaymentDialog* payment = shownWindow<App_PaymentDialog>();
        App_CreditCardScannerReaderDialog* scanner = shownWindow<App_CreditCardScannerReaderDialog>();
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "stuck at step " << step;
            for (zekDialog* dialog :
                 std::initializer_list<zekDialog*>{scanner, payment, quantity, payments, layaway})
                if (dialog) dialog->closeWindow();
            source = 0;
            return G_SOURCE_REMOVE;
        }
        switch (step) {
        case 0: { // the layaway screen is up: the customer, then the product by its SKU
            if (!layaway || !waitUntilPlaced(layaway->getNativeWindow())) break;
            App_LayawayPanel& panel = layaway->getPanel();
            EXPECT_EQ(panel.chooseCustomer(customerId), 1);
            EXPECT_TRUE(clickOn(*layaway, panel.getSkuField()));
            EXPECT_TRUE(xdotool({"type", "--delay", "15", "TAB-1"}));
            EXPECT_TRUE(clickOn(*layaway, panel.getFindButton()));
            step = 1;
            break;
        }
        case 1: { // found: "Place on Layaway" on its row
            if (!layaway) break;
            zekGrid& found = layaway->getPanel().getSearchGrid();
            const zekRect button = cellRect(found, 0, u"PlaceOnLayway");
            if (found.getRowCount() != 1 || button.width == 0) break;
            EXPECT_TRUE(clickRect(*layaway, button));
            step = 2;
            break;
        }
        case 2: // the quantity prompt, 1 as it comes
            if (!quantity || !waitUntilPlaced(quantity->getNativeWindow())) break;
            EXPECT_TRUE(xdotool({"key", "Return"}));
            step = 3;
            break;
        case 3: { // placed: the item's payments
            if (quantity || !layaway) break;
            zekGrid& items = layaway->getPanel().getItemsGrid();
            const zekRect button = cellRect(items, 0, u"ShowItemPayments");
            if (items.getRowCount() != 1 || button.width == 0) break;
            EXPECT_TRUE(clickRect(*layaway, button));
            step = 4;
            break;
        }
        case 4: // the item's payments: add one
            if (!payments || !waitUntilPlaced(payments->getNativeWindow())) break;
            if (payments->getGrid().getAddButtonRect().width == 0) break;
            EXPECT_TRUE(clickRect(*payments, payments->getGrid().getAddButtonRect()));
            step = 5;
            break;
        case 5: // the payment entry is up
            if (!payment || !waitUntilPlaced(payment->getNativeWindow())) break;
            payment->paymentTypeCombo.selectText(u"Visa / Mastercard");
            payment->amountField.setText(u"42.5");
            EXPECT_TRUE(clickOn(*payment, payment->scanButton));
            step = 6;
            break;
        case 6: // the scanner is up, its swipe field focused
            if (!scanner || !waitUntilPlaced(scanner->getNativeWindow())) break;
            EXPECT_TRUE(xdotool({"type", "--delay", "15", "%B4111111111111111^LEE/ANN^2512101?"}));
            EXPECT_TRUE(xdotool({"key", "Return"}));
            step = 7;
            break;
        case 7: { // parsed: "Accept" with Return
            zekString caption;
            if (!scanner || scanner->okButton.getText(caption).toUtf8() != "Accept") break;
            scannerNumber = scanner->cardNumberField.getText().toUtf8();
            EXPECT_TRUE(xdotool({"key", "Return"}));
            step = 8;
            break;
        }
        case 8: // back in the payment entry
            if (scanner || !payment || payment->referenceField.getText().length() == 0) break;
            reference = payment->referenceField.getText().toUtf8();
            name = payment->nameField.getText().toUtf8();
            expiry = payment->expirationField.getText().toUtf8();
            EXPECT_TRUE(clickOn(*payment, payment->authorizeButton));
            step = 9;
            break;
        case 9: { // authorised and saved: the item's payments list it
            if (payment || !payments || payments->getGrid().getRowCount() != 1) break;
            zekString text;
            payments->getGrid().getValue(0, u"PaymentReference", text);
            shownReference = text.toUtf8();
            EXPECT_TRUE(clickOn(*payments, payments->getCloseButton()));
            step = 10;
            break;
        }
        case 10: { // the layaway screen shows what was paid on the item
            if (payments || !layaway) break;
            zekString text;
            layaway->getPanel().getItemsGrid().getValue(0, u"PaymentsTotal", text);
            if (text.length() == 0) break;
            itemPayments = text.toUtf8();
            EXPECT_TRUE(clickOn(*layaway, layaway->getCloseButton()));
            step = 11;
            break;
        }
        default:
            break;
        }
        return G_SOURCE_CONTINUE;
    }

    zekString customerId;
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

        Customer customer;
        customer.FirstName = u"Ann";
        customer.LastName = u"Lee";
        ASSERT_EQ(customer.save(message), 1) << message.toUtf8();
        customerId = customer.zekuid;
        Product product;
        product.Sku = u"TAB-1";
        product.Name = u"Tablet";
        product.CategoryID = u"CAT-1";
        product.Price = 250;
        ASSERT_EQ(product.save(message), 1) << message.toUtf8();
        setSalesScreens(&sales);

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
        setSalesScreens(nullptr);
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
    SalesScreens sales;
    zekString customerId;
};
bool CardPaymentDisplayTest::s_ready = false;

TEST_F(CardPaymentDisplayTest, ASwipeTypedIntoTheScannerPaysALayawayItemAuthorisedAndEnciphered) {
    LayawayDriver driver(customerId);
    salesScreens().showLayaways(frame.get());
    ASSERT_EQ(driver.step, 11) << "stopped at step " << driver.step;
    EXPECT_EQ(driver.scannerNumber, "************1111") << "the scanner shows the last four only";
    EXPECT_EQ(driver.reference, "4111111111111111");
    EXPECT_EQ(driver.name, "LEE ANN");
    EXPECT_EQ(driver.expiry, "1225") << "the track's YYMM as MMYY";
    EXPECT_EQ(driver.shownReference, "****1111") << "the item's payments show the last four only";
    EXPECT_EQ(driver.itemPayments, "42.5");

    const std::vector<std::string> requests = server->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].find("[\"x_type\", \"AUTH_ONLY\"], [\"x_exp_date\", \"1225\"], [\"x_card_num\", "
                               "\"4111111111111111\"], [\"x_amount\", \"42.50\"]"),
              std::string::npos)
        << requests[0];

    // The item's one payment row, its secrets enciphered.
    ASSERT_EQ(stored("COUNT(*)"), "1");
    EXPECT_EQ(stored("LayawayItemID"), stored("(SELECT zekuid FROM Layaway)"));
    EXPECT_EQ(stored("CustomerID"), customerId.toUtf8());
    EXPECT_EQ(stored("printf('%.2f', PaymentAmount)"), "42.50");
    EXPECT_EQ(stored("PaymentType"), "CreditCard");
    EXPECT_EQ(stored("GatewayAuthorizationType"), "AUTH_ONLY");
    EXPECT_EQ(stored("GatewayID"), "Authorize.Net");
    EXPECT_EQ(stored("GatewayStatusCode"), "1");
    zekString reference = zekString::utf8ToWide(stored("PaymentReferenceNo"));
    zekString id = zekString::utf8ToWide(stored("GatewayTransactionID"));
    const std::string storedId = id.toUtf8();
    EXPECT_NE(reference.toUtf8(), "4111111111111111");
    EXPECT_EQ(decryptString(reference).toUtf8(), "4111111111111111");
    const std::string transaction = decryptString(id).toUtf8();
    EXPECT_EQ(transaction.size(), 10u);
    EXPECT_NE(storedId, transaction);
    OrderPayment loaded;
    ASSERT_TRUE(loaded.loadByZekuid(zekString::utf8ToWide(stored("zekuid"))));
    EXPECT_EQ(loaded.GatewayTransactionID.toUtf8(), transaction) << "read back deciphered";
    EXPECT_EQ(loaded.GatewayAuthorizationCode.toUtf8(), "AUTH42");
    EXPECT_EQ(stored("(SELECT printf('%.2f', PaymentsTotal) FROM Layaway)"), "42.50");
}

} // namespace
