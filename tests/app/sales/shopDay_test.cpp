// A shop's day on the real sale screen over a schema-built SQLite file: ten sales at 7.75 % for one
// customer, each paid in full (one a cent over, one by a gift certificate typed in lower case), in
// two shifts of one cashier on the same day, each closed on the real close-shift screen. The file
// then holds what the day should: every order's payments less its change equal to its total, the
// customer owing nothing (also on the set-up form and after its Save), the certificate's balance
// its value less what the sale took, and each shift's drawer only its own money.
#include "app/customers/CustomerScreens.h"
#include "app/sales/App_CloseCashierShiftDialog.h"
#include "app/sales/giftCertificateBalance.h"
#include "foundation/dates.h"
#include "records/core/OrderPayment.h"
#include "records/operations/CashierShift.h"
#include "saleFixture.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using saletest::SaleTest;
using shelltest::utf8;

class ShopDay : public SaleTest {
protected:
    void SetUp() override {
        SaleTest::SetUp();
        ann = addEmployee(u"ann", u"ann-pass", u"1");
        logIn(ann, u"ann");
        customer = addCustomer(u"Ann", u"Lee");
        auto taxable = [](Product& p) { p.IsTaxExempt = 0; };
        addProduct(u"PHONE", u"Phone", 19.99, 50, taxable);
        addProduct(u"CABLE", u"Cable", 4.37, 50, taxable);
        addProduct(u"CASE", u"Case", 12.49, 50, taxable);
        addProduct(u"CHARGER", u"Charger", 10.00, 50, taxable);
        addProduct(u"SIM", u"SIM card", 9.99, 50); // exempt
        taxRateInForce(u"7.75");
        setCustomerScreens(&customerForms);
    }
    void TearDown() override {
        setCustomerScreens(nullptr);
        SaleTest::TearDown();
    }

    // An open shift of the logged-in cashier from that moment, 100.00 in the drawer.
    void startShift(const zekString& moment) {
        CashierShift shift;
        shift.clear();
        shift.InDateTime = moment;
        shift.EmployeeID = getApplication().getCurrentUserId();
        shift.IsCheckedOut = 0;
        shift.InAdditionalAmount = 100;
        zekString message;
        ASSERT_EQ(shift.save(message), 1) << utf8(message);
    }
    struct Drawer {
        std::string cash, nonCash, refunds;
    };
    // The close-shift screen after the cashier's login: what its period sums show, then Close.
    Drawer closeShift() {
        App_CloseCashierShiftDialog dialog;
        Drawer shown;
        then([&] { dialog.getLoginButton().fireAction(); });
        then([&] {
            auto* prompt = top<zekGetStringDialog>();
            ASSERT_NE(prompt, nullptr) << "the cashier's password is asked";
            prompt->getTextField().setText(u"ann-pass");
            prompt->getOkButton().fireAction();
        });
        then([&] {
            using D = App_CloseCashierShiftDialog;
            shown = {utf8(dialog.getSummaryValue(D::CashPayments).getText()),
                     utf8(dialog.getSummaryValue(D::NonCashPayments).getText()),
                     utf8(dialog.getSummaryValue(D::Refunds).getText())};
            dialog.getCloseShiftButton().fireAction();
        });
        dialog.showModal(&owner);
        return shown;
    }
    // Waits until the clock's millisecond has moved on, so stamps before and after differ.
    static zekString momentAfterNow() {
        zekString before, now;
        nowYmdHhmmssMs(before);
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            nowYmdHhmmssMs(now);
        } while (now == before);
        return now;
    }

    zekString ann, customer;
    CustomerScreens customerForms;
};

TEST_F(ShopDay, TenSalesInTwoShiftsLeaveEveryBookRight) {
    const zekString certificate = addCertificate(u"GC-500", 25.00);
    struct Item {
        const char16_t* sku;
        int quantity;
    };
    enum class Tender { Exact, CentOver, Certificate };
    struct Sale {
        std::vector<Item> items;
        const char* total; // tax per line at 7.75 %, half a cent up
        Tender tender = Tender::Exact;
    };
    const std::vector<Sale> firstShift = {
        {{{u"PHONE", 3}}, "64.62"},                             // 59.97 + 4.65 (4.647675)
        {{{u"CABLE", 2}}, "9.42"},                              // 8.74 + 0.68 (0.67735)
        {{{u"PHONE", 3}, {u"CABLE", 2}, {u"SIM", 1}}, "84.03"}, // the SIM card exempt
        {{{u"SIM", 1}}, "9.99"},                                // nothing taxable
        {{{u"PHONE", 1}, {u"CABLE", 1}}, "26.25"},              // 1.55 (1.549225) + 0.34 (0.338675)
    };
    const std::vector<Sale> secondShift = {
        {{{u"CASE", 1}}, "13.46"},                                     // 0.97 (0.967975)
        {{{u"PHONE", 2}}, "43.08"},                                    // 3.10 (3.09845)
        {{{u"CABLE", 1}, {u"CHARGER", 1}}, "15.49", Tender::CentOver}, // 0.775 of tax is 0.78
        {{{u"CABLE", 3}}, "14.13", Tender::Certificate},               // 1.02 (1.016025)
        {{{u"PHONE", 1}, {u"SIM", 1}, {u"CASE", 1}}, "44.99"},
    };
    struct Rung {
        std::string key, total;
    };
    std::vector<Rung> orders;
    auto ring = [&](const Sale& s) {
        SCOPED_TRACE(s.total);
        App_SaleDialog sale{zekString()};
        std::string shown;
        runNewOrder(sale, customer, [&] {
            for (const Item& item : s.items)
                ASSERT_EQ(sale.addProductBySku(item.sku, zekString(), item.quantity), 1);
            sale.refreshBalance();
            const double total = cartTotal(sale);
            shown = utf8(zekString::fromDouble(total, 2));
            // Lives until the steps have run, inside the Pay below.
            const zekString amount =
                zekString::fromDouble(total + (s.tender == Tender::CentOver ? 0.01 : 0), 2);
            if (s.tender == Tender::Certificate)
                thenTender(u"giftcard", amount.cStr(), false, u"gc-500");
            else
                thenTender(u"Cash", amount.cStr());
            thenSavePayments();
            if (s.tender == Tender::CentOver) thenAllChange();
            command(sale, SaleCommand::Pay);
        });
        EXPECT_EQ(shown, s.total) << "the cart's total";
        ASSERT_EQ(sale.getResult(), 1) << "settled";
        orders.push_back({utf8(sale.getSavedOrderKey()), s.total});
    };

    // The first shift from early in the day, closed; the second from later the same day.
    zekString today;
    todayYmd(today);
    startShift(today + u"000000000");
    for (const Sale& s : firstShift) ring(s);
    const Drawer first = closeShift();
    startShift(momentAfterNow());
    for (const Sale& s : secondShift) ring(s);
    const Drawer second = closeShift();

    EXPECT_EQ(first.cash, "194.31");
    EXPECT_EQ(first.nonCash, "0.00");
    EXPECT_EQ(first.refunds, "0.00");
    EXPECT_EQ(second.cash, "117.03") << "13.46 + 43.08 + 15.50 + 44.99, none of the first shift's";
    EXPECT_EQ(second.nonCash, "14.13") << "the certificate";
    EXPECT_EQ(second.refunds, "0.01") << "the change";
    EXPECT_EQ(scalar("SELECT group_concat(IsCheckedOut || ' ' || printf('%.2f', OutCashPayments) || ' ' || "
                     "printf('%.2f', OutCashRefunds), ',') FROM (SELECT * FROM CashierShift ORDER BY rowid)"),
              "Y 194.31 0.00,Y 117.03 0.01");

    // Every order: settled, its stored total the cart's, its payments less its change that total.
    ASSERT_EQ(orders.size(), 10u);
    EXPECT_EQ(scalar("SELECT COUNT(*) || ' ' || printf('%.2f', SUM(OrderTotal)) FROM OrderHeader WHERE "
                     "OrderStatus = 'Settled' AND CustomerID = '" +
                     utf8(customer) + "'"),
              "10 325.46");
    for (const Rung& order : orders) {
        const std::string paid =
            "(SELECT SUM(PaymentAmount) FROM OrderPayment WHERE OrderID = '" + order.key + "')";
        const std::string change =
            "(SELECT COALESCE(SUM(RefundAmount), 0) FROM Refund WHERE OrderID = '" + order.key + "')";
        EXPECT_EQ(scalar("SELECT printf('%.2f', OrderTotal) || ' ' || printf('%.2f', " + paid + " - " +
                         change + ") FROM OrderHeader WHERE zekuid = '" + order.key + "'"),
                  order.total + " " + order.total)
            << "stored total, payments less change";
    }
    EXPECT_EQ(scalar("SELECT printf('%.2f', RefundAmount) || ' ' || Note FROM Refund"), "0.01 Change Amount");

    // The certificate: its value less the one sale it paid, the tender under its own number (the
    // reference is kept ciphered in the file).
    EXPECT_EQ(scalar("SELECT printf('%.2f', PurchaseValue) || ' ' || printf('%.2f', (SELECT Value FROM "
                     "GiftCertificate) - (SELECT SUM(PaymentAmount) FROM OrderPayment WHERE PaymentType = "
                     "'giftcard')) FROM GiftCertificate"),
              "25.00 10.87");
    std::vector<OrderPayment> tendered;
    OrderPayment::loadForOrder(zekString::utf8ToWide(orders[8].key), tendered);
    ASSERT_EQ(tendered.size(), 1u);
    EXPECT_EQ(utf8(tendered[0].PaymentReferenceNo), "GC-500");
    double left = 0;
    ASSERT_EQ(getGiftCertificateBalance(certificate, left), 1);
    EXPECT_EQ(utf8(zekString::fromDouble(left, 2)), "10.87");

    // The customer owes nothing: as stored, on the set-up form, and after its unchanged Save.
    const std::string balance =
        "SELECT printf('%.2f', Balance) FROM Customer WHERE zekuid = '" + utf8(customer) + "'";
    EXPECT_EQ(scalar(balance), "0.00") << "kept by the sales";
    EXPECT_EQ(balanceOnCustomerForm(customer), "0.00") << "recomputed from the history";
    EXPECT_EQ(scalar(balance), "0.00") << "after the Save";
}

} // namespace
