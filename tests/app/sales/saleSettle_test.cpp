// The sale screen's checkout over a schema-built SQLite file with the real payments screens and a
// fake card gateway: what a settle leaves in the file (order, lines, one payment per tender with
// its day and cashier, the change refund, the stock moved), the full-payment rule, a failed step
// rolling the whole save back, the card authorisation stored or voided, and the read-only states.
#include "app/sales/SalesScreens.h"
#include "app/sales/giftCertificateBalance.h"
#include "app/sales/zekAuthorizeNet.h"
#include "foundation/cipher.h"
#include "foundation/dates.h"
#include "foundation/support/fileTestSupport.h"
#include "records/core/GiftCertificate.h"
#include "records/core/OrderPayment.h"
#include "records/core/Refund.h"
#include "saleFixture.h"
#include "ui/windowing/support/FakeNativeWindow.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using saletest::SaleTest;
using shelltest::utf8;

// Notes, for every box, whether another till could start writing the file at that moment, then
// lets the scripted boxes answer.
class LockProbe : public IMessageServices {
public:
    // The probe puts itself in front of the message service it is given and the destructor puts
    // that one back. It keeps a reference, not a copy, so the wrapped service must outlive the
    // probe.
    LockProbe(IMessageServices& boxes, std::string file) : boxes(boxes), file(std::move(file)) {
        setMessageServices(this);
    }
    ~LockProbe() override { setMessageServices(&boxes); }
    void showMessage(zekComponent* owner, MessageKind kind, const zekString& text,
                     const zekString& caption) override {
        // The lock is tested before the box is passed on, at the moment the cashier would be
        // looking at the message. Each of the two box methods adds exactly one entry, so entry n
        // belongs to the nth box since the probe was made.
        writable.push_back(canWrite());
        boxes.showMessage(owner, kind, text, caption);
    }
    int askQuestion(zekComponent* owner, const zekString& text, const zekString& caption, int kind) override {
        writable.push_back(canWrite());
        return boxes.askQuestion(owner, text, caption, kind);
    }
    // One entry per box, in the order shown. A test may index this with a position in the list of
    // shown texts as long as that list was empty when the probe was installed.
    std::vector<bool> writable;

private:
    // Acts as a second workstation: it opens its own connection and asks for the write lock. BEGIN
    // IMMEDIATE takes that lock at once, where a plain BEGIN would wait for the first statement
    // and succeed even while another connection is writing.
    bool canWrite() const {
        sqlite3* other = nullptr;
        bool free = false;
        if (sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            // With no busy wait, a held lock is reported immediately. A longer wait could not
            // help, as the transaction being looked for belongs to the thread that is running this
            // check.
            sqlite3_busy_timeout(other, 0);
            free = sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
            // The lock just won is given back, or the check itself would block the sale's next
            // write.
            if (free) sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        // SQLite can hand back a handle even when opening fails, so the close stands outside the
        // branch; closing a null handle does nothing.
        sqlite3_close(other);
        return free;
    }
    IMessageServices& boxes;
    std::string file;
};

// Fixture for a shop with one customer and one radio at 15.50, ten in stock. Most expected figures
// below derive from these: 20.00 in cash gives 4.50 change, and one sale leaves nine radios.
class SaleSettle : public SaleTest {
protected:
    void SetUp() override {
        SaleTest::SetUp();
        customer = addCustomer(u"Ann", u"Lee");
        product = addProduct(u"RADIO-1", u"Radio", 15.50, 10);
        todayYmd(today);
    }
    // A stored order of one line of that price, with the stored payments given.
    zekString storedOrder(double price, const std::vector<PaymentLine>& payments,
                          const zekString& status = u"New") {
        // The order is written through the record class and not through the screen, so a test can
        // start from states the screen's own checks would refuse, such as a settled order that is
        // not fully paid. It belongs to whichever customer the fixture holds at the time of the
        // call.
        OrderHeader order;
        order.CustomerID = customer;
        order.OrderStatus = status;
        // The line is for the fixture's radio whatever price is passed, so an order of 10.00 or
        // 30.00 still points at a product that exists.
        order.addLine(product, u"RADIO-1", u"", u"", u"Radio", 1, price, u"", 0, 0, 0, 0, u"1", 1, 0, u"",
                      u"SALE");
        zekString message;
        // A non-fatal check, because GoogleTest's fatal assertions cannot be used in a function
        // that returns a value. The error text from the save goes into the failure message.
        EXPECT_EQ(order.saveWithLines(payments, payments.empty() ? 0 : 1, message), 1) << utf8(message);
        return order.zekuid;
    }
    // "Pay and Finalize" on a sale of one radio, with the payments screen's steps queued first.
    void payOneRadio(App_SaleDialog& sale, const std::function<void()>& steps) {
        // The callback runs on the open sale screen. The steps passed in queue answers for screens
        // that Pay will open, so anything they read directly from the sale is its state before
        // payment.
        runNewOrder(sale, customer, [&] {
            scan(sale, u"RADIO-1");
            steps();
            command(sale, SaleCommand::Pay);
        });
    }
    // The argument is pasted after FROM, so a caller can add a condition, as in "OrderDetail WHERE
    // OrderID = '...'". The result is text and is compared with "1", not 1.
    std::string count(const std::string& table) { return scalar("SELECT COUNT(*) FROM " + table); }
    // Each stored payment of the order: type, amount, day and cashier.
    std::vector<std::string> payments(const zekString& orderId) {
        std::vector<OrderPayment> stored;
        OrderPayment::loadForOrder(orderId, stored);
        std::vector<std::string> out;
        for (const OrderPayment& p : stored)
            out.push_back(utf8(p.PaymentType) + " " + utf8(zekString::fromDouble(p.PaymentAmount, 2)) + " " +
                          utf8(p.PaymentDate) + " " + utf8(p.EmployeeID));
        // Sorting makes the result independent of the load order, but it sorts as text: "Cash
        // 10.50" comes before "Cash 5.00", "Cash 50.00" before "Cash 9.99", and "Cash" before
        // "giftcard". Expected lists have to be written in that order.
        std::sort(out.begin(), out.end());
        return out;
    }

    // What a certificate has left here.
    static double balanceOf(const zekString& certificate) {
        // Takes the certificate's key and not the number typed at the till: callers pass what
        // addCertificate returned or a loaded row's NativeID. A failed lookup is recorded as a
        // test failure, and the balance handed back then starts from 0.
        double balance = 0;
        EXPECT_EQ(getGiftCertificateBalance(certificate, balance), 1);
        return balance;
    }
    // Another till's sale pays that much with the certificate; a negative amount: a void there
    // deletes the unspent certificate.
    void spentAtAnotherTill(const char16_t* number, double amount) {
        // For a negative amount just the sign counts. A fatal assertion here leaves this helper
        // alone; the calling step carries on with the failure recorded.
        if (amount < 0) {
            GiftCertificate voided;
            ASSERT_EQ(voided.loadByCertificateNumber(number), 1);
            ASSERT_EQ(GiftCertificate::deleteIfUnused(voided.zekuid), 1);
            return;
        }
        payWithCertificateElsewhere(customer, number, amount);
    }
    // The balance is passed as the text the box shows, with two decimals, since the whole message
    // is compared for equality. The entry screen's refusal is this text as it stands; a refusal at
    // the save is the same text passed through takenOff.
    static std::string insufficient(const char* balance) {
        return std::string("The gift certificate you have entered has a remaining balance of ") + balance +
               ", which is insufficient for the payment amount you have specified.";
    }

    // The customer is replaced by the test that gives each case its own, and storedOrder and
    // payOneRadio pick up the new one. The day is in the year-month-day form that the stored
    // payments carry.
    zekString customer, product, today;
};

TEST_F(SaleSettle, CashOverThePriceSettlesWithTheChangeRefundedAndTheStockMoved) {
    App_SaleDialog sale{zekString()};
    // The answers are queued in the order the screens ask for them: the tender, the saving of the
    // payments, then the over-payment of 20.00 - 15.50 = 4.50 given wholly as change.
    payOneRadio(sale, [&] {
        thenTender(u"Cash", u"20");
        thenSavePayments();
        thenAllChange();
    });
    ASSERT_EQ(sale.getResult(), 1) << "the screen closes after the settle";
    const zekString id = sale.getSavedOrderKey();
    OrderHeader order;
    ASSERT_EQ(order.loadByZekuid(id), 1);
    EXPECT_EQ(utf8(order.OrderStatus), "Settled");
    EXPECT_EQ(utf8(order.EmployeeID), "0") << "the cashier who sold it";
    ASSERT_EQ(order.getLineCount(), 1);
    EXPECT_EQ(payments(id), std::vector<std::string>{"Cash 20.00 " + utf8(today) + " 0"});
    // SQLite writes the amount as "4.5" when it joins a number to text, without the trailing zero
    // that the box's "4.50" has. The day and cashier must be those of the settle.
    EXPECT_EQ(
        scalar("SELECT RefundAmount || ' ' || Note || ' ' || PaymentType || ' ' || EmployeeID || ' ' || "
               "RefundDate FROM Refund WHERE OrderID = '" +
               utf8(id) + "'"),
        "4.5 Change Amount Cash 0 " + utf8(today));
    EXPECT_EQ(scalar("SELECT CurrentInventory FROM Product WHERE zekuid = '" + utf8(product) + "'"), "9");
    // The change is told after the commit, then the receipt is offered.
    const std::vector<std::string> shownTexts = texts();
    const auto change = std::find(shownTexts.begin(), shownTexts.end(), "Change amount = 4.50");
    ASSERT_NE(change, shownTexts.end());
    // The search starts at the change message, so a receipt question shown before it would not be
    // found and the order of the two is tested as well.
    EXPECT_NE(std::find(change, shownTexts.end(), "Print receipt now?"), shownTexts.end());
}

// The reload after a settle empties and refills the cart, the histories, the counts and the
// commands one after the other; the screen still shows each part once, and the parts that changed.
TEST_F(SaleSettle, TheReloadAfterASettleDrawsEachPartOfTheScreenOnce) {
    App_SaleDialog sale{zekString()};
    // Counts the repaints by rectangle, keyed by its text form, which also serves as the label in
    // a failure message.
    std::map<std::string, int> drawn;
    auto name = [](const zekRect& r) {
        return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
               std::to_string(r.height);
    };
    runNewOrder(sale, customer, [&] {
        scan(sale, u"RADIO-1");
        // The cash is handed to the sale directly, so no payments screen opens and closes over the
        // window being watched. The 20.00 still exceeds the price, which is why the change step is
        // queued next.
        sale.setPaymentList({cash(20)});
        thenAllChange();
        FakeNativeWindow* window = nullptr;
        // The platform keeps every live window; the sale's own is the one whose user data points
        // at the dialog. The assertion after the loop returns from this callback alone, leaving
        // the count map empty, and the checks for the four parts below then fail too.
        for (FakeNativeWindow* peer : scope.platform.live)
            if (peer->getUserData() == &sale) window = peer;
        ASSERT_NE(window, nullptr);
        // Everything drawn while opening the screen and scanning is skipped, so the map holds just
        // what the save and its reload put on the screen.
        const std::size_t before = window->presents.size();
        ASSERT_EQ(sale.saveOrder(1), 1);
        for (std::size_t i = before; i < window->presents.size(); ++i) ++drawn[name(window->presents[i])];
    });
    EXPECT_EQ(utf8(sale.getOrder().OrderStatus), "Settled");
    for (const auto& [rect, times] : drawn) EXPECT_EQ(times, 1) << "drawn at " << rect;
    // Each of these parts must have been presented with exactly its own bounds. The count here is
    // map membership, 0 or 1, so this proves that the part was drawn at all; the loop before it
    // proves that nothing was drawn twice.
    for (zekComponent* part : std::initializer_list<zekComponent*>{&sale.getCart(), &sale.getProductHistory(),
                                                                   &sale.getCommands(), &sale.getSkuField()})
        EXPECT_EQ(drawn.count(name(part->getBounds())), 1u)
            << "a changed part at " << name(part->getBounds());
}

TEST_F(SaleSettle, AFailedRefundRowLeavesNothingOfTheSale) {
    // The refund row is written because 4.50 of change is due, so the tender has to be above the
    // price for this trigger to fire. It aborts the insert in the middle of a save that also
    // writes the order, its line and its payment.
    sql("CREATE TRIGGER refuse_refund BEFORE INSERT ON Refund BEGIN SELECT RAISE(ABORT, 'refund refused'); "
        "END");
    App_SaleDialog sale{zekString()};
    payOneRadio(sale, [&] {
        thenTender(u"Cash", u"20");
        thenSavePayments();
        thenAllChange();
    });
    EXPECT_EQ(sale.getResult(), 0);
    EXPECT_TRUE(sale.getSavedOrderKey().length() == 0);
    const std::vector<std::string> shownCaptions = captions();
    EXPECT_NE(std::find(shownCaptions.begin(), shownCaptions.end(), "Error Saving the Cart"),
              shownCaptions.end());
    EXPECT_FALSE(shown("Change amount = 4.50")) << "nothing follows a failed save";
    EXPECT_FALSE(shown("Print receipt now?"));
    for (const char* table : {"OrderHeader", "OrderDetail", "OrderPayment", "Refund"})
        EXPECT_EQ(count(table), "0") << table;
    // The stock is checked apart from the row counts, since a sale changes an existing product
    // row: 9 here would mean that the movement survived the rollback.
    EXPECT_EQ(scalar("SELECT CurrentInventory FROM Product WHERE zekuid = '" + utf8(product) + "'"), "10");
}

// A cent short still settles: 10.00 - 9.99 = 0.01 is accepted, while 10.00 - 9.98 = 0.02 is
// refused and the order keeps its status "New". The save is called directly, so the payments
// screen cannot make up the difference first.
TEST_F(SaleSettle, SettlingNeedsThePaymentsWithinACent) {
    struct Case {
        double price;
        double paid;
        const char* status;
        const char* refusal;
    } cases[] = {
        {10.00, 9.99, "Settled", nullptr},
        {10.00, 9.98, "New", "You must pay the balance of 0.02 before you may settle this order"},
        {10.00, 10.00, "Settled", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paid);
        // Boxes pile up across the cases. Without this, a refusal shown in one case could satisfy
        // the check in a later one.
        messages.boxes.clear();
        const zekString id = storedOrder(c.price, {cash(c.paid)});
        App_SaleDialog sale{zekString()};
        runOrder(sale, id, [&] { EXPECT_EQ(sale.saveOrder(1), c.refusal ? 0 : 1); });
        OrderHeader order;
        ASSERT_EQ(order.loadByZekuid(id), 1);
        EXPECT_EQ(utf8(order.OrderStatus), c.status);
        if (c.refusal) EXPECT_TRUE(shown(c.refusal));
    }
}

TEST_F(SaleSettle, AStoredPaymentKeepsItsDayAndCashierBesideTheNewTender) {
    const zekString id = storedOrder(15.50, {cash(5.00)});
    App_SaleDialog sale{zekString()};
    runOrder(sale, id, [&] {
        // A tender of 3 is entered and cleared again before the real one. The stored 5.00 and the
        // new 10.50 make exactly 15.50, so a leftover 3.00 would show both as a third payment and
        // as a refund.
        thenTender(u"Cash", u"3");
        then([this] { top<App_OrderPaymentsDialog>()->clearSelectedPayment(); });
        thenTender(u"Cash", u"10.50");
        thenSavePayments();
        // The steps above are only queued at this point, so the balance is still the opening one,
        // 15.50 - 5.00.
        EXPECT_EQ(utf8(sale.getBalanceValue().getText()), "10.50");
        command(sale, SaleCommand::Pay);
    });
    OrderHeader order;
    ASSERT_EQ(order.loadByZekuid(id), 1);
    EXPECT_EQ(utf8(order.OrderStatus), "Settled");
    // The stored payment's day and cashier differ from today and "0". A save that wrote all
    // payments afresh with the present day and cashier would therefore be noticed.
    EXPECT_EQ(payments(id),
              (std::vector<std::string>{"Cash 10.50 " + utf8(today) + " 0", "Cash 5.00 20240105 emp-7"}));
    EXPECT_EQ(count("Refund"), "0");
}

TEST_F(SaleSettle, ACardAuthorisedAtEntryIsStoredWithItsTransaction) {
    // The answers are set before the sale starts, because the card is authorised while the tender
    // is being entered, ahead of the save.
    FakePaymentGateway& gateway = fakeGateway();
    gateway.answer.transaction = u"T-4411";
    gateway.answer.authorization = u"AUTH9";
    App_SaleDialog sale{zekString()};
    payOneRadio(sale, [&] {
        thenTender(u"CreditCard", u"15.50", true);
        thenSavePayments();
    });
    ASSERT_EQ(sale.getResult(), 1);
    ASSERT_FALSE(gateway.calls.empty());
    // rfind with position 0 is a test for a prefix: each recorded call starts with its kind,
    // followed by details that do not matter here.
    EXPECT_EQ(gateway.calls.front().rfind("AUTH_ONLY", 0), 0u) << gateway.calls.front();
    std::vector<OrderPayment> stored;
    OrderPayment::loadForOrder(sale.getSavedOrderKey(), stored);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(utf8(stored[0].GatewayTransactionID), "T-4411");
    EXPECT_EQ(utf8(stored[0].GatewayAuthorizationType), "AUTH_ONLY");
    // Exact comparison of doubles works here since 15.50 has an exact binary form; amounts such as
    // 9.99 do not.
    EXPECT_EQ(stored[0].PaymentAmount, 15.50);
    for (const std::string& call : gateway.calls)
        EXPECT_NE(call.rfind("VOID", 0), 0u) << "a stored tender stays";
}

TEST_F(SaleSettle, ACardNeverSavedIsVoidedWhenTheSaleIsLeft) {
    FakePaymentGateway& gateway = fakeGateway();
    gateway.answer.transaction = u"T-7001";
    // The save fails, so the authorised tender stays on the screen unsaved.
    sql("CREATE TRIGGER refuse_order BEFORE INSERT ON OrderHeader BEGIN SELECT RAISE(ABORT, 'disk full'); "
        "END");
    App_SaleDialog sale{zekString()};
    payOneRadio(sale, [&] {
        thenTender(u"CreditCard", u"15.50", true);
        thenSavePayments();
    });
    EXPECT_EQ(sale.getResult(), 0);
    EXPECT_EQ(count("OrderPayment"), "0");
    // Fatal on purpose: taking the last element of an empty vector is undefined behaviour.
    ASSERT_FALSE(gateway.calls.empty());
    EXPECT_EQ(gateway.calls.back(), "VOID T-7001") << "left with No, the authorisation is given back";
}

// The same two roads through the card gateway on the loopback HTTPS server.
class SaleCardAtGateway : public SaleSettle {
protected:
    // The parent's set-up runs first and leaves the customer and the radio in place; the steps
    // after it turn the card payments from the fake gateway to the local server.
    void SetUp() override {
        SaleSettle::SetUp();
        server = std::make_unique<gatewaytest::GatewayServer>(serverFolder.path());
        // Port 0 means the server did not start. The skip returns from here, so none of the
        // gateway settings below are applied and the test body does not run.
        if (server->port() == 0) GTEST_SKIP() << "python3 or openssl missing";
        writeRaw(folder.file("QuvoCellular.ini"), server->settingsSection(true));
        // The factory in place is cleared before the sales screens' own gateways are installed, so
        // that a card tender makes a real HTTPS request. The helper is then given the same login
        // and key constants that the test server's support code defines.
        zekPaymentGatewayHelper::setGatewayFactory(nullptr);
        installSalesPaymentGateways();
        zekPaymentGatewayHelper& helper = getApplication().getPaymentGatewayHelper();
        helper.SetPaymentGateway(u"Authorize.Net");
        helper.setTestAccount(1);
        helper.setAccessCredentials(gatewaytest::kLogin, gatewaytest::kKey);
    }
    // The x_type of each request the server received, in order.
    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (const std::string& request : server->requests()) {
            const std::size_t at = request.find("[\"x_type\", \"");
            // The marker searched for is 12 characters long, so the value starts at at + 12 and
            // runs to the next quote: ["x_type", "VOID"] gives VOID. A request without the marker
            // becomes "?", which keeps it in the count and makes an unexpected request fail the
            // comparison.
            out.push_back(at == std::string::npos
                              ? "?"
                              : request.substr(at + 12, request.find('"', at + 12) - at - 12));
        }
        return out;
    }
    // Declared before the server because members are destroyed in reverse order: the server goes
    // first, and the folder it was started with after it.
    TestFolder serverFolder;
    std::unique_ptr<gatewaytest::GatewayServer> server;
};

TEST_F(SaleCardAtGateway, AuthorisedAtEntryStoredWithItsTransactionOrVoidedWhenLeft) {
    App_SaleDialog sale{zekString()};
    payOneRadio(sale, [&] {
        thenTender(u"CreditCard", u"15.50", true);
        thenSavePayments();
    });
    ASSERT_EQ(sale.getResult(), 1);
    // The whole list is compared, so this also proves that the stored sale sent no void.
    EXPECT_EQ(kinds(), std::vector<std::string>{"AUTH_ONLY"});
    std::vector<OrderPayment> stored;
    OrderPayment::loadForOrder(sale.getSavedOrderKey(), stored);
    ASSERT_EQ(stored.size(), 1u);
    // The transaction number is the server's to choose, so it is tested for presence, not for a
    // value.
    EXPECT_FALSE(stored[0].GatewayTransactionID.length() == 0);
    EXPECT_EQ(utf8(stored[0].GatewayAuthorizationType), "AUTH_ONLY");
    EXPECT_EQ(utf8(stored[0].GatewayAuthorizationCode), "AUTH42");

    // A second sale whose save fails keeps its authorised tender unsaved; leaving it voids it.
    sql("CREATE TRIGGER refuse_order BEFORE INSERT ON OrderHeader BEGIN SELECT RAISE(ABORT, 'disk full'); "
        "END");
    App_SaleDialog failed{zekString()};
    payOneRadio(failed, [&] {
        thenTender(u"CreditCard", u"15.50", true);
        thenSavePayments();
    });
    // The server's list runs over both sales. The first entry is the stored sale's, the second is
    // the failed sale's authorisation, and the void answers that second one.
    EXPECT_EQ(kinds(), (std::vector<std::string>{"AUTH_ONLY", "AUTH_ONLY", "VOID"}));
    EXPECT_EQ(count("OrderPayment"), "1");
}

TEST_F(SaleSettle, ASettledOrderOpensReadOnlyWithItsBalance) {
    struct Case {
        double paid;
        int paymentsOpen;
        const char* balance;
    } cases[] = {{15.50, 0, "0.00"}, {10.50, 1, "5.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paid);
        // Stored as settled through the record class: with 10.50 paid of 15.50 the screen itself
        // would refuse to settle. That case leaves 5.00 owing and keeps the payments open although
        // the order can no longer be edited.
        const zekString id = storedOrder(15.50, {cash(c.paid)}, u"Settled");
        App_SaleDialog sale{zekString()};
        runOrder(sale, id, [&] {
            EXPECT_EQ(sale.isEditable(), 0);
            EXPECT_EQ(sale.arePaymentsOpen(), c.paymentsOpen);
            EXPECT_EQ(utf8(sale.getBalanceValue().getText()), c.balance);
            std::vector<std::string> enabled;
            // Collects the first caption of each enabled command in grid order. Comparing the full
            // list means that a command wrongly left enabled fails the test just as a missing one
            // does.
            for (const zekButtonGridItem& item : sale.getCommands().getItems())
                if (item.enabled) enabled.push_back(utf8(item.captions.front()));
            EXPECT_EQ(enabled, (std::vector<std::string>{"Print", "Void Sale", "Exit"}));
            // Two effects are checked for the scan: no further box appears now, and after the
            // screen is left the order still has a single stored line.
            const size_t before = messages.boxes.size();
            scan(sale, u"RADIO-1");
            EXPECT_EQ(messages.boxes.size(), before) << "a read-only cart takes no line";
        });
        EXPECT_EQ(count("OrderDetail WHERE OrderID = '" + utf8(id) + "'"), "1");
    }
}

TEST_F(SaleSettle, StoredPaymentsAreTakenOffWhatIsDueOnce) {
    const zekString id = storedOrder(30.00, {cash(10.00)});
    App_SaleDialog sale{zekString()};
    // The values are copied out by a queued step while the payments screen is open; by the time
    // they are compared that screen is gone.
    std::string due, remaining;
    runOrder(sale, id, [&] {
        then([&] {
            auto* screen = top<App_OrderPaymentsDialog>();
            ASSERT_NE(screen, nullptr);
            due = utf8(screen->dueValue.getText());
            remaining = utf8(screen->remainingValue.getText());
        });
        thenTender(u"Cash", u"20");
        thenSavePayments();
        command(sale, SaleCommand::Pay);
    });
    // The due box shows the whole order and the remaining box takes the stored 10.00 off once:
    // 30.00 - 10.00 = 20.00. Taken off twice it would read 10.00, and the 20.00 tendered would
    // then give change.
    EXPECT_EQ(due, "30.00");
    EXPECT_EQ(remaining, "20.00");
    OrderHeader order;
    ASSERT_EQ(order.loadByZekuid(id), 1);
    EXPECT_EQ(utf8(order.OrderStatus), "Settled");
    EXPECT_EQ(payments(id),
              (std::vector<std::string>{"Cash 10.00 20240105 emp-7", "Cash 20.00 " + utf8(today) + " 0"}));
    EXPECT_EQ(count("Refund"), "0");
}

TEST_F(SaleSettle, TheChangeToTheCentIsPaidBackByTheCashierWhoSettles) {
    // A second employee to receive the tip, so that the person tipped and the cashier who settles,
    // "0", are different people.
    const zekString waiter = addEmployee(u"bob", u"secret", u"1");
    struct Case {
        const char* name;
        bool reopened; // a stored order another cashier started
        const char16_t* paid;
        const char16_t* tip; // typed for the waiter; null: the whole excess is change
        std::string change, storedTip;
    } cases[] = {
        {"a cent over", false, u"15.51", nullptr, "0.01", "0.00"},
        {"another cashier's order", true, u"20", nullptr, "4.50", "0.00"},
        // The cart counts a tip above a cent only, so a cent's tip stays in the change.
        {"two cents over, a cent of it as tip", false, u"15.52", u"0.01", "0.02", "0.00"},
        {"three cents over, two of them as tip", false, u"15.53", u"0.02", "0.01", "0.02"},
        // A tip typed to fractional cents counts at two places, and the change is the rest.
        {"three cents over, a half cent as tip", false, u"15.53", u"0.005", "0.03", "0.00"},
        {"four cents over, a half cent as tip", false, u"15.54", u"0.005", "0.04", "0.00"},
        {"five cents over, a half cent as tip", false, u"15.55", u"0.005", "0.05", "0.00"},
        {"five cents over, a cent and a half as tip", false, u"15.55", u"0.015", "0.03", "0.02"},
        {"fifty cents over, four and a half as tip", false, u"16.00", u"0.045", "0.45", "0.05"},
        {"fifty cents over, all of it as tip", false, u"16.00", u"0.50", "0.00", "0.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.boxes.clear();
        // Each case its own customer, so that a cent off shows in that case's balance alone.
        customer = addCustomer(u"Cy", zekString::utf8ToWide(c.name));
        App_SaleDialog sale{zekString()};
        // Queues the answers and does not act at once. A null tip takes the plain road where the
        // whole excess is change; otherwise a step fills in the over-payment screen by hand.
        auto steps = [&] {
            thenTender(u"Cash", c.paid);
            thenSavePayments();
            if (!c.tip) return thenAllChange();
            then([&] {
                auto* allocation = top<App_OverPaymentAllocationDialog>();
                ASSERT_NE(allocation, nullptr) << "the over-payment screen is open";
                zekTextField& field = allocation->getTipField();
                // The field is emptied first, then the tip is typed key by key through the window
                // that holds the focus, so the field's own handling of keystrokes is exercised.
                // Setting the text directly would pass that by, and without the focus the keys
                // would not reach this field.
                field.setText(zekString());
                allocation->setFocus(&field);
                for (const char16_t* unit = c.tip; *unit; ++unit) scope.platform.live.back()->typed(*unit);
                allocation->getEmployeeSelector().selectValue(waiter);
                allocation->getOkButton().fireAction();
            });
        };
        if (c.reopened) {
            const zekString id = storedOrder(15.50, {});
            // The order is given to another cashier after it is stored, which makes the two
            // distinguishable: the refund must carry "0", who settles, not 'emp-7', who started
            // the order.
            sql("UPDATE OrderHeader SET EmployeeID = 'emp-7' WHERE zekuid = '" + utf8(id) + "'");
            runOrder(sale, id, [&] {
                steps();
                command(sale, SaleCommand::Pay);
            });
        } else {
            payOneRadio(sale, steps);
        }
        const zekString id = sale.getSavedOrderKey();
        OrderHeader order;
        ASSERT_EQ(order.loadByZekuid(id), 1);
        EXPECT_EQ(utf8(order.OrderStatus), "Settled");
        const std::string key = "'" + utf8(id) + "'";
        // No change means no refund row at all, not a row of 0.00.
        if (c.change == "0.00") {
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM Refund WHERE OrderID = " + key), "0");
        } else {
            EXPECT_EQ(scalar("SELECT printf('%.2f', RefundAmount) || ' ' || Note || ' ' || EmployeeID FROM "
                             "Refund WHERE OrderID = " +
                             key),
                      c.change + " Change Amount 0");
            EXPECT_TRUE(shown("Change amount = " + c.change));
        }
        EXPECT_EQ(utf8(zekString::fromDouble(order.GratuityAmount, 2)), c.storedTip);
        // What the customer left with the shop is what the order came to, the tip and the change
        // share the excess, and the customer owes nothing and has no credit.
        const std::string paid = "(SELECT SUM(PaymentAmount) FROM OrderPayment WHERE OrderID = " + key + ")";
        // SUM over no rows is NULL in SQL, and NULL would spread through the subtraction. COALESCE
        // makes it 0 for the case where the whole excess is tip and no refund exists.
        const std::string change =
            "(SELECT COALESCE(SUM(RefundAmount), 0) FROM Refund WHERE OrderID = " + key + ")";
        // Both sides are rounded to two-place text before they are compared, so binary fractions
        // cannot upset the equality. With 16.00 paid and a tip of 0.045 counted as 0.05: 16.00 -
        // 0.45 = 15.55, which is 15.50 plus the stored tip.
        EXPECT_EQ(scalar("SELECT printf('%.2f', " + paid + " - " + change +
                         ") = printf('%.2f', OrderTotal) FROM OrderHeader WHERE zekuid = " + key),
                  "1");
        // The same case shares its excess completely: 0.05 + 0.45 = 0.50 = 16.00 - 15.50. Rounding
        // tip and change separately would lose or gain a cent here.
        EXPECT_EQ(scalar("SELECT printf('%.2f', GratuityAmount + " + change + ") = printf('%.2f', " + paid +
                         " - 15.50) FROM OrderHeader WHERE zekuid = " + key),
                  "1");
        EXPECT_EQ(
            scalar("SELECT printf('%.2f', Balance) FROM Customer WHERE zekuid = '" + utf8(customer) + "'"),
            "0.00");
    }
}

TEST_F(SaleSettle, AGiftCertificateSpentOrVoidedMeanwhileElsewhereIsRefusedAndTheCartKept) {
    struct Case {
        const char16_t* number;
        double spentElsewhere; // negative: a void at another till deletes the unspent certificate
        std::string refusal;   // empty: settled at -0.01
    };
    // Each certificate starts at 20.00 and 15.50 is tendered from it. After 4.51 is spent
    // elsewhere 15.49 is left, a cent short, which is accepted and ends at -0.01. After 4.52 just
    // 15.48 is left, two cents short, and the tender is refused.
    const std::vector<Case> cases = {
        {u"GC-1", 4.51, ""},
        {u"GC-2", 4.52, takenOff(insufficient("15.48"))},
        {u"GC-3", 20.00, takenOff(insufficient("0.00"))},
        {u"GC-4", -1, takenOff("The gift certificate number you have entered is invalid.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.number));
        messages.boxes.clear();
        const zekString certificate = addCertificate(c.number, 20.00);
        App_SaleDialog sale{zekString()};
        int lines = 0;
        // Installed after the boxes are cleared and before the screen shows any, which keeps its
        // entries in step with the texts. It is made anew for each case and taken out again at the
        // end of it.
        LockProbe probe(messages, folder.file("QuvoCellular.db"));
        runNewOrder(sale, customer, [&] {
            scan(sale, u"RADIO-1");
            thenTender(u"giftcard", u"15.50", false, c.number);
            // Another till spends or deletes it after this one's entry checked the balance.
            then([&] { spentAtAnotherTill(c.number, c.spentElsewhere); });
            thenSavePayments();
            command(sale, SaleCommand::Pay);
            // Read inside the callback, after the refused Pay, while the screen still holds its
            // cart.
            sale.getCart().getLineCount(lines);
        });
        if (c.refusal.empty()) {
            EXPECT_EQ(sale.getResult(), 1);
            EXPECT_NEAR(balanceOf(certificate), -0.01, 1e-9);
            continue;
        }
        EXPECT_EQ(sale.getResult(), 0);
        EXPECT_TRUE(sale.getSavedOrderKey().length() == 0);
        const std::vector<std::string> shownTexts = texts();
        const auto refusal = std::find(shownTexts.begin(), shownTexts.end(), c.refusal);
        ASSERT_NE(refusal, shownTexts.end()) << shownTexts.back();
        // The position of the refusal among the texts picks the matching lock entry. True means
        // that another connection could start writing while the box was up, so the failed save's
        // transaction had already ended.
        EXPECT_TRUE(probe.writable.at(static_cast<std::size_t>(refusal - shownTexts.begin())))
            << "the refusal waits until the file is free for the other tills";
        EXPECT_EQ(lines, 1) << "the cart stays";
        // After a void there is no certificate left to ask for a balance. In the other cases what
        // remains is 20.00 less the other till's payment alone, so the refused tender took
        // nothing.
        if (c.spentElsewhere >= 0) {
            EXPECT_NEAR(balanceOf(certificate), 20.00 - c.spentElsewhere, 1e-9);
        }
    }
    // Of the four cases just the first settles. The second count leaves out the payments stored
    // under the order 'other-till', which stand for the other till's spending.
    EXPECT_EQ(count("OrderHeader"), "1");
    EXPECT_EQ(count("OrderPayment WHERE OrderID <> 'other-till'"), "1");
}

// A certificate tender the save refuses, and no save stored, leaves the sale's payments: what it
// was to pay is owed again, so the next Pay opens the payments screen and the rest is paid in cash.
// A stored payment stays: a certificate's beside the refused tender of it, and a cash one on whose
// row Clear is pressed.
TEST_F(SaleSettle, ACertificateTenderRefusedAtTheSaveLeavesThePaymentsForTheRestInCash) {
    addProduct(u"CHG-1", u"Phone charger", 9.99);
    struct Case {
        const char* name;
        const char16_t* certificate;     // its number
        double value;                    // on file before the sale; 0: sold on the sale itself
        std::function<zekString()> held; // the held order reopened; none: a new sale
        // Queued before a first Pay that is refused (the payments screen's steps); none: no such Pay.
        std::function<void(App_SaleDialog&)> first;
        std::function<void()> rest; // the payments screen's steps at the next Pay
        std::string refusal;        // empty: none
        const char* owed;           // the balance box after the refusal
        const char* total;
        std::vector<std::string> payments; // type, amount, day, cashier
        double kept;                       // left on the certificate; negative: no certificate
    };
    const std::string now = " " + utf8(today) + " 0";
    auto cashRest = [this](const char16_t* amount) {
        // The amount is captured by value because the returned function runs much later, when the
        // payments screen's steps are queued for the next Pay.
        return [this, amount] {
            thenTender(u"Cash", amount);
            thenSavePayments();
        };
    };
    // The charger tendered 9.99 with the certificate, which another till spends or voids before the
    // save.
    auto chargerTenderedThenElsewhere = [this](const char16_t* number, double spent) {
        return [this, number, spent](App_SaleDialog& sale) {
            scan(sale, u"CHG-1");
            thenTender(u"giftcard", u"9.99", false, number);
            // This inner step runs after the function that queued it has returned, so it copies
            // the number and the amount and does not refer to that function's variables.
            then([this, number, spent] { spentAtAnotherTill(number, spent); });
            thenSavePayments();
        };
    };
    // Built from the stored cash line so that it keeps that line's day and cashier, 20240105 and
    // emp-7; then the type, method and number are changed to those of a gift certificate.
    PaymentLine storedGift = cash(10.00);
    storedGift.PaymentType = u"giftcard";
    storedGift.PaymentMethodName = u"Gift Card";
    storedGift.PaymentReferenceNo = u"GC-W";
    // The first sale comes to 9.99 + 50.00 = 59.99; the 9.99 in cash is kept and 50.00 is owed
    // again. For GC-W, 20.00 less 5.00 spent elsewhere leaves 15.00 for this order, whose stored
    // 10.00 and new 10.00 together need 20.00. The refusal therefore names 15.00, the stored
    // payment stays, and 5.00 is left at the end.
    const std::vector<Case> cases = {
        {"a certificate sold on the sale, tendered beside cash",
         u"GC-S",
         0,
         nullptr,
         [&](App_SaleDialog& sale) {
             scan(sale, u"CHG-1");
             thenIssueCertificate(u"GC-S", u"50.00");
             command(sale, SaleCommand::GiftCard);
             thenTender(u"Cash", u"9.99");
             thenTender(u"giftcard", u"50.00", false, u"GC-S");
             thenSavePayments();
         },
         cashRest(u"50.00"),
         takenOff("Gift certificate GC-S is sold on this sale and cannot be used to pay for it."),
         "50.00",
         "59.99",
         {"Cash 50.00" + now, "Cash 9.99" + now},
         50.00},
        {"a certificate spent at another till before the save",
         u"GC-T",
         30.00,
         nullptr,
         chargerTenderedThenElsewhere(u"GC-T", 25.00),
         cashRest(u"9.99"),
         takenOff(insufficient("5.00")),
         "9.99",
         "9.99",
         {"Cash 9.99" + now},
         5.00},
        {"a certificate voided at another till before the save",
         u"GC-U",
         30.00,
         nullptr,
         chargerTenderedThenElsewhere(u"GC-U", -1),
         cashRest(u"9.99"),
         takenOff("The gift certificate number you have entered is invalid."),
         "9.99",
         "9.99",
         {"Cash 9.99" + now},
         -1},
        {"a held order's certificate payment stored, a new tender of it spent elsewhere meanwhile",
         u"GC-W",
         20.00,
         [&] { return storedOrder(30.00, {storedGift}); },
         [&](App_SaleDialog&) {
             // The entry still accepts this tender: 20.00 less the stored 10.00 covers it. The
             // shortage arises from the 5.00 spent by the step queued after both tenders.
             thenTender(u"giftcard", u"10.00", false, u"GC-W");
             thenTender(u"Cash", u"10.00");
             then([&] { spentAtAnotherTill(u"GC-W", 5.00); });
             thenSavePayments();
         },
         cashRest(u"10.00"),
         takenOff(insufficient("15.00")),
         "10.00",
         "30.00",
         {"Cash 10.00" + now, "Cash 10.00" + now, "giftcard 10.00 20240105 emp-7"},
         5.00},
        {"a held order's stored cash payment, Clear pressed on its row",
         u"GC-V",
         0,
         [&] { return storedOrder(9.99, {cash(5.00)}); },
         nullptr,
         [&] {
             then([&] {
                 auto* payments = top<App_OrderPaymentsDialog>();
                 ASSERT_NE(payments, nullptr) << "the payments screen is open";
                 // Looks the cash row up by its type column, so the test does not depend on where
                 // the grid places it. Clear is then pressed on that stored payment, and 4.99 more
                 // must be enough: 5.00 + 4.99 = 9.99.
                 for (std::int64_t row = 0; row < payments->grid.getRowCount(); ++row) {
                     zekString type;
                     payments->grid.getValue(row, App_OrderPaymentsDialog::kTypeColumn, type);
                     if (type == u"Cash") payments->grid.selectRow(row);
                 }
                 payments->clearButton.fireAction();
             });
             cashRest(u"4.99")();
         },
         "",
         "",
         "9.99",
         {"Cash 4.99" + now, "Cash 5.00 20240105 emp-7"},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one file, so the sales tables are emptied first; the exact lists of
        // payments and the certificate lookups below then see this case alone. The customer and
        // the products stay.
        for (const char* table : {"OrderHeader", "OrderDetail", "OrderPayment", "Refund", "GiftCertificate"})
            sql(std::string("DELETE FROM ") + table);
        messages.boxes.clear();
        if (c.value > 0) addCertificate(c.certificate, c.value);
        bool reached = false;
        std::string owed, caption;
        int changed = 0;
        App_SaleDialog sale{zekString()};
        auto road = [&] {
            if (c.first) {
                c.first(sale);
                command(sale, SaleCommand::Pay);
                // Read straight after the refused Pay, before the second one pays the balance off.
                // The screen must also still count as changed, since nothing of the sale was
                // stored.
                owed = utf8(sale.getBalanceValue().getText());
                caption = utf8(sale.getBalanceCaption().getText());
                changed = sale.isChanged();
            }
            // Queued ahead of the remaining steps, so it is the first to run on whatever the
            // second Pay opens, and it notes whether that is the payments screen.
            then([&] { reached = top<App_OrderPaymentsDialog>() != nullptr; });
            c.rest();
            command(sale, SaleCommand::Pay);
            // No payments screen opened: its steps are for none.
            if (!reached) scope.platform.script.clear();
        };
        // The held order is created here, after the tables were emptied and the certificate added,
        // and before the screen opens on it.
        if (c.held)
            runOrder(sale, c.held(), road);
        else
            runNewOrder(sale, customer, road);
        const std::vector<std::string> shownTexts = texts();
        // The refusal has to appear exactly once over both presses, so a tender that stayed on the
        // sale and was refused again at the second Pay would fail here.
        EXPECT_EQ(std::count(shownTexts.begin(), shownTexts.end(), c.refusal), c.refusal.empty() ? 0 : 1)
            << "refused once; shown: " << testing::PrintToString(shownTexts);
        if (c.first) {
            EXPECT_EQ(owed, c.owed) << "what the refused tender was to pay is owed again";
            EXPECT_EQ(caption, "Balance");
            EXPECT_EQ(changed, 1);
        }
        EXPECT_TRUE(reached) << "Pay opens the payments screen";
        EXPECT_EQ(sale.getResult(), 1) << "settled";
        OrderHeader order;
        // A failure is noted and the loop goes on, where a fatal assertion would end the test and
        // hide the results of the later cases.
        if (order.loadByZekuid(sale.getSavedOrderKey()) != 1) {
            ADD_FAILURE() << "no order stored";
            continue;
        }
        EXPECT_EQ(utf8(order.OrderStatus), "Settled");
        EXPECT_EQ(utf8(zekString::fromDouble(order.OrderTotal, 2)), c.total);
        EXPECT_EQ(payments(sale.getSavedOrderKey()), c.payments);
        GiftCertificate certificate;
        const bool there = certificate.loadByCertificateNumber(c.certificate) == 1;
        // A negative expected value stands for no certificate on file: it was voided at the other
        // till, or, in the last case, none was ever added.
        EXPECT_EQ(there, c.kept >= 0);
        if (there && c.kept >= 0) {
            EXPECT_NEAR(balanceOf(certificate.NativeID), c.kept, 1e-9);
        }
    }
}

TEST_F(SaleSettle, TwoTendersOfOneCertificateInOneSaleAreRefusedTogether) {
    const zekString certificate = addCertificate(u"GC-9", 20.00);
    App_SaleDialog sale{zekString()};
    runNewOrder(sale, customer, [&] {
        // A first save fails and leaves its tender on the screen, where the entry's balance
        // cannot see it.
        sql("CREATE TRIGGER refuse_order BEFORE INSERT ON OrderHeader BEGIN SELECT RAISE(ABORT, 'disk "
            "full'); END");
        scan(sale, u"RADIO-1");
        thenTender(u"giftcard", u"15.50", false, u"GC-9");
        thenSavePayments();
        command(sale, SaleCommand::Pay);
        // With the trigger gone, the certificate is the one thing left to stop the second save.
        // The second radio brings the cart to 31.00, and a further 15.50 passes the entry check
        // because the first tender was not stored; together the two ask 31.00 of a certificate
        // worth 20.00.
        sql("DROP TRIGGER refuse_order");
        scan(sale, u"RADIO-1");
        thenTender(u"giftcard", u"15.50", false, u"GC-9");
        thenSavePayments();
        // Cleared so that the refusal looked for below comes from the second Pay and not from the
        // first, failed one.
        messages.boxes.clear();
        command(sale, SaleCommand::Pay);
    });
    EXPECT_EQ(sale.getResult(), 0);
    EXPECT_TRUE(shown(takenOff(insufficient("20.00")))) << texts().front();
    EXPECT_EQ(count("OrderHeader"), "0");
    EXPECT_NEAR(balanceOf(certificate), 20.00, 1e-9);
}

TEST_F(SaleSettle, AGiftCertificateTypedInEitherCaseIsSpentOnce) {
    for (const char16_t* typed : {u"GC-100", u"gc-100"}) {
        SCOPED_TRACE(utf8(typed));
        // Payments and certificates go together: GC-100 is made anew for each spelling, and
        // payments left from the first round would count against it.
        sql("DELETE FROM OrderPayment");
        sql("DELETE FROM GiftCertificate");
        messages.boxes.clear();
        // Worth exactly one radio, so the first sale empties it and any second use must be
        // refused.
        const zekString certificate = addCertificate(u"GC-100", 15.50);
        App_SaleDialog first{zekString()};
        payOneRadio(first, [&] {
            thenTender(u"giftcard", u"15.50", false, typed);
            thenSavePayments();
        });
        ASSERT_EQ(first.getResult(), 1);
        std::vector<OrderPayment> stored;
        OrderPayment::loadForOrder(first.getSavedOrderKey(), stored);
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(utf8(stored[0].PaymentReferenceNo), "GC-100") << "the certificate's own number";
        EXPECT_NEAR(balanceOf(certificate), 0, 1e-9);

        App_SaleDialog second{zekString()};
        payOneRadio(second, [&] {
            thenTender(u"giftcard", u"15.50", false, typed);
            // This refusal comes from the entry screen, not from the save, so the step sequence
            // cancels the entry and then the payments, and the expected text is the bare message
            // without takenOff.
            thenCancelEntryAndPayments();
        });
        EXPECT_EQ(second.getResult(), 0);
        EXPECT_TRUE(shown(insufficient("0.00")));
        EXPECT_NEAR(balanceOf(certificate), 0, 1e-9);
    }
}

// A settle refused for a cause outside the screen takes nothing back but its own save: the order
// keeps the key and number it had (none for a new sale), so the press after stores it once.
TEST_F(SaleSettle, ASettleRefusedAndPressedAgainStoresTheOrderOnce) {
    const zekString other = addCustomer(u"Bob", u"Ray");
    addProduct(u"LAMP-1", u"Lamp", 8.00, 10);
    // Another till's connection to the same file.
    sqlite3* tillHandle = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2(folder.file("QuvoCellular.db").c_str(), &tillHandle, SQLITE_OPEN_READWRITE, nullptr),
        SQLITE_OK);
    // Owns the second connection from here on, so it is closed even when a fatal assertion leaves
    // the test early.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> till(tillHandle, sqlite3_close);
    // Hands back SQLite's result code, so each caller checks that the other till's statement
    // really took effect.
    auto onTill = [&](const std::string& statement) {
        return sqlite3_exec(till.get(), statement.c_str(), nullptr, nullptr, nullptr);
    };
    struct Cause {
        const char* name;
        std::function<void()> start; // once the tender is taken, before the save
        std::function<void()> end;   // before the second press
        std::string refusal;
        bool tenderAgain; // the refused tender was taken off: the second press tenders it again
    };
    const std::vector<Cause> causes = {
        {"the certificate spent at another till",
         [&] {
             zekString stored;
             // The other till's payment is inserted with plain SQL, so the certificate number has
             // to be enciphered here to match the stored form. The 15 spent leaves 5.00 of 20.00,
             // too little for either the 10.50 or the 15.50 tendered.
             ASSERT_TRUE(encipherForStorage(u"GC-R", stored));
             EXPECT_EQ(onTill("INSERT INTO OrderPayment (zekuid, NativeID, locationid, isactive, OrderID, "
                              "PaymentType, PaymentReferenceNo, PaymentAmount) VALUES ('spent-elsewhere', "
                              "'900001', '" +
                              utf8(db.getLocationId()) + "', 'Y', 'other-order', 'giftcard', '" +
                              utf8(stored) + "', 15)"),
                       SQLITE_OK);
         },
         [&] { EXPECT_EQ(onTill("DELETE FROM OrderPayment WHERE zekuid = 'spent-elsewhere'"), SQLITE_OK); },
         takenOff(insufficient("5.00")), true},
        {"the file held at another till past the wait",
         [&] {
             // The wait is cut to 50 milliseconds so that the save gives up quickly, while the
             // other connection keeps the write lock until its COMMIT. The end step restores the
             // longer wait for the second press.
             db.setBusyTimeoutMilliseconds(50);
             EXPECT_EQ(onTill("BEGIN IMMEDIATE"), SQLITE_OK);
         },
         [&] {
             EXPECT_EQ(onTill("COMMIT"), SQLITE_OK);
             db.setBusyTimeoutMilliseconds(5000);
         },
         "The database is in use at another workstation and did not become free in time (database is "
         "locked)",
         false},
    };
    for (const Cause& cause : causes) {
        // Each cause is tried on a held order, which already has a key, and on a new sale, which
        // has none, as the refused save must put back a different state in each.
        for (const bool held : {true, false}) {
            SCOPED_TRACE(std::string(cause.name) +
                         (held ? ", a held order opened" : ", a new sale after another"));
            for (const char* table :
                 {"OrderHeader", "OrderDetail", "OrderPayment", "Refund", "GiftCertificate"})
                sql(std::string("DELETE FROM ") + table);
            // Each round settles a radio, so the stock is set back to ten and the check for nine
            // holds in every round.
            sql("UPDATE Product SET CurrentInventory = 10");
            sql("UPDATE Customer SET Balance = 0");
            addCertificate(u"GC-R", 20.00);
            zekString orderId, keyBefore, keyAfterRefusal, numberBefore, numberAfterRefusal;
            std::vector<std::string> refusals;
            // Pay: the certificate tendered for what is due, refused; then pressed again.
            auto presses = [&](App_SaleDialog& sale) {
                keyBefore = sale.getOrder().zekuid;
                numberBefore = sale.getOrder().NativeID;
                thenTender(u"giftcard", held ? u"10.50" : u"15.50", false, u"GC-R");
                // The cause must start between entry and save. Started sooner, a spent certificate
                // would be refused by the entry screen and the save's own check would not be
                // reached.
                then([&] { cause.start(); });
                thenSavePayments();
                messages.boxes.clear();
                command(sale, SaleCommand::Pay);
                refusals = texts();
                keyAfterRefusal = sale.getOrder().zekuid;
                numberAfterRefusal = sale.getOrder().NativeID;
                cause.end();
                messages.boxes.clear();
                // After the certificate's refusal the tender is gone and has to be entered again.
                // After the lock it is still on the sale, so the second press needs no payments
                // screen and no steps are queued.
                if (cause.tenderAgain) {
                    thenTender(u"giftcard", held ? u"10.50" : u"15.50", false, u"GC-R");
                    thenSavePayments();
                }
                command(sale, SaleCommand::Pay);
                orderId = sale.getSavedOrderKey();
            };
            if (held) {
                const zekString id = storedOrder(15.50, {cash(5.00)});
                // Here the dialog is created inside openOrder, so the test cannot hold it
                // beforehand. The work is queued as a step that finds the screen on top once it is
                // open, then leaves it.
                then([&] {
                    auto* sale = top<App_SaleDialog>();
                    ASSERT_NE(sale, nullptr) << "the sale screen is open";
                    presses(*sale);
                    leave(*sale);
                });
                SalesScreens screens;
                screens.openOrder(&owner, id, nullptr);
                EXPECT_EQ(utf8(orderId), utf8(id)) << "stored under its own key";
                EXPECT_EQ(utf8(keyBefore), utf8(id));
            } else {
                App_SaleDialog sale{zekString()};
                // The same screen first stores another customer's lamp order and then starts a new
                // one. The new sale must not inherit the key of the order stored before it,
                // neither at the start nor after the refusal.
                runNewOrder(sale, other, [&] {
                    scan(sale, u"LAMP-1");
                    ASSERT_EQ(sale.saveOrder(0), 1);
                    ASSERT_EQ(sale.startOrder(u"Pickup", customer), 1);
                    scan(sale, u"RADIO-1");
                    presses(sale);
                });
                EXPECT_EQ(keyBefore.length(), 0);
            }
            EXPECT_NE(std::find(refusals.begin(), refusals.end(), cause.refusal), refusals.end())
                << (refusals.empty() ? "no box" : refusals.back());
            EXPECT_EQ(utf8(keyAfterRefusal), utf8(keyBefore)) << "the key the order had before the save";
            EXPECT_EQ(utf8(numberAfterRefusal), utf8(numberBefore));
            // The boxes were cleared just before the second press, so these two are all that it
            // showed: no error and no further refusal.
            EXPECT_EQ(captions(), (std::vector<std::string>{"Settle order?", "Confirm printing"}))
                << "the second press settles";

            const std::string ann = "'" + utf8(customer) + "'";
            EXPECT_EQ(count("OrderHeader WHERE CustomerID = " + ann), "1");
            // The new-sale round has the lamp order beside the radio's, hence two. A refused save
            // that left its order behind would raise either figure by one.
            EXPECT_EQ(count("OrderHeader"), held ? "1" : "2");
            OrderHeader order;
            ASSERT_EQ(order.loadByZekuid(orderId), 1);
            EXPECT_EQ(utf8(order.OrderStatus), "Settled");
            const std::vector<std::string> tenders =
                held ? std::vector<std::string>{"Cash 5.00 20240105 emp-7",
                                                "giftcard 10.50 " + utf8(today) + " 0"}
                     : std::vector<std::string>{"giftcard 15.50 " + utf8(today) + " 0"};
            EXPECT_EQ(payments(orderId), tenders) << "one set of payments";
            EXPECT_EQ(count("OrderPayment"), held ? "2" : "1");
            // One radio out of ten has moved although Pay was pressed twice; 8 would mean that the
            // refused save had moved stock as well.
            EXPECT_EQ(scalar("SELECT CurrentInventory FROM Product WHERE zekuid = '" + utf8(product) + "'"),
                      "9");
            EXPECT_EQ(
                scalar("SELECT printf('%.2f', COALESCE(Balance, 0)) FROM Customer WHERE zekuid = " + ann),
                "0.00");
        }
    }
}

} // namespace
