// The over-payment's tip on the real sale, payments and over-payment screens over a schema-built
// SQLite file: a tip typed below a cent leaves a held order's tip, its percentage and its waiter
// alone; a settle refused for a rental on the walk-in customer keeps the cart's tip as it was; and
// the balance caption of an order paid within a cent.
#include "records/core/Refund.h"
#include "saleFixture.h"

#include <string>
#include <vector>

namespace {

using saletest::SaleTest;
using shelltest::utf8;

class OverPaymentTip : public SaleTest {
protected:
    void SetUp() override {
        SaleTest::SetUp();
        waiterA = addEmployee(u"amy", u"amy-pass", u"1");
        waiterB = addEmployee(u"ben", u"ben-pass", u"1");
        addProduct(u"RADIO-1", u"Radio", 15.50, 10);
    }

    // A held order of one radio for the customer, its tip stored as the sale screen stores it.
    zekString heldOrder(const zekString& customer, double price, double tipAmount, double tipPercent,
                        const zekString& tipEmployee, const std::vector<PaymentLine>& payments = {}) {
        Product radio;
        EXPECT_EQ(radio.loadBySku(u"RADIO-1"), 1);
        OrderHeader order;
        order.CustomerID = customer;
        order.OrderStatus = u"New";
        order.GratuityAmount = tipAmount;
        order.GratuityPercent = tipPercent;
        order.GratuityPaidToEmployeeNo = tipEmployee;
        order.addLine(radio.zekuid, u"RADIO-1", u"", u"", u"Radio", 1, price, u"", 0, 0, 0, 0, u"1", 1, 0,
                      u"", u"SALE");
        zekString message;
        EXPECT_EQ(order.saveWithLines(payments, payments.empty() ? 0 : 1, message), 1) << utf8(message);
        return order.zekuid;
    }

    // The next step types the tip key by key into the over-payment screen, chooses the employee
    // (none when empty) and presses OK.
    void thenTypeTip(const char16_t* tip, const zekString& employee) {
        then([this, tip, employee] {
            auto* allocation = top<App_OverPaymentAllocationDialog>();
            ASSERT_NE(allocation, nullptr) << "the over-payment screen is open";
            zekTextField& field = allocation->getTipField();
            field.setText(zekString());
            allocation->setFocus(&field);
            for (const char16_t* unit = tip; *unit; ++unit) scope.platform.live.back()->typed(*unit);
            if (employee.length() > 0) allocation->getEmployeeSelector().selectValue(employee);
            allocation->getOkButton().fireAction();
        });
    }

    std::string who(const zekString& employee) const {
        if (employee == waiterA) return "A";
        if (employee == waiterB) return "B";
        return employee.length() == 0 ? "no one" : utf8(employee);
    }
    // The stored order's tip as "amount percent employee".
    std::string storedTip(const zekString& id) {
        OrderHeader order;
        if (!order.loadByZekuid(id)) return "<no order>";
        return utf8(zekString::fromDouble(order.GratuityAmount, 2)) + " " +
               utf8(zekString::fromDouble(order.GratuityPercent, 2)) + " " +
               who(order.GratuityPaidToEmployeeNo);
    }
    // The change rows of the order, their amounts in the order written.
    std::string changeRows(const zekString& id) {
        return scalar("SELECT group_concat(printf('%.2f', RefundAmount), ' ') FROM (SELECT RefundAmount FROM "
                      "Refund WHERE OrderID = '" +
                          utf8(id) + "' AND Note = '" + utf8(Refund::changeNote()) + "' ORDER BY rowid)",
                      "");
    }
    // What the customer left with the shop is what the order came to, and the customer owes nothing.
    void expectBooksBalance(const zekString& id, const zekString& customer) {
        const std::string key = "'" + utf8(id) + "'";
        EXPECT_EQ(
            scalar(
                "SELECT printf('%.2f', (SELECT SUM(PaymentAmount) FROM OrderPayment WHERE OrderID = " + key +
                ") - (SELECT COALESCE(SUM(RefundAmount), 0) FROM Refund WHERE OrderID = " + key + "))"),
            scalar("SELECT printf('%.2f', OrderTotal) FROM OrderHeader WHERE zekuid = " + key))
            << "payments less change against the total";
        EXPECT_EQ(balanceText(customer), "0.00");
    }

    zekString waiterA, waiterB;
};

TEST_F(OverPaymentTip, ATipBelowACentLeavesTheHeldOrdersTipItsPercentageAndItsWaiter) {
    struct Case {
        const char* name;
        double tipAmount, tipPercent; // the held order's tip, for waiter A
        const char16_t* paid;
        const char16_t* typed;
        bool chooseB;
        std::string tip;    // stored: amount, percent, employee
        std::string change; // the one change row
    };
    const std::vector<Case> cases = {
        {"half a cent, no one chosen", 2.00, 0, u"18.00", u"0.005", false, "2.00 0.00 A", "0.50"},
        {"nine tenths of a cent, no one chosen", 2.00, 0, u"17.52", u"0.009", false, "2.00 0.00 A", "0.02"},
        {"a cent and a half for B", 2.00, 0, u"18.00", u"0.015", true, "2.02 0.00 B", "0.48"},
        {"half a cent on a 15 % tip", 2.33, 15, u"18.00", u"0.005", false, "2.33 15.00 A", "0.17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.boxes.clear();
        const zekString customer = addCustomer(u"Cy", zekString::utf8ToWide(c.name));
        const zekString id = heldOrder(customer, 15.50, c.tipAmount, c.tipPercent, waiterA);
        App_SaleDialog sale{zekString()};
        runOrder(sale, id, [&] {
            thenTender(u"Cash", c.paid);
            thenSavePayments();
            thenTypeTip(c.typed, c.chooseB ? waiterB : zekString());
            command(sale, SaleCommand::Pay);
        });
        OrderHeader order;
        ASSERT_EQ(order.loadByZekuid(id), 1);
        EXPECT_EQ(utf8(order.OrderStatus), "Settled");
        EXPECT_EQ(storedTip(id), c.tip);
        EXPECT_EQ(changeRows(id), c.change);
        EXPECT_TRUE(shown("Change amount = " + c.change));
        expectBooksBalance(id, customer);
    }
}

TEST_F(OverPaymentTip, TheWalkInRentalRefusalKeepsTheCartsTipAndTheNextSettleCountsTheTipOnce) {
    addProduct(u"RENT-1", u"Rental phone", 15.50, 3, [](Product& product) { product.IsRentalProduct = 1; });
    const zekString customer = addCustomer(u"Ann", u"Lee");
    App_SaleDialog sale{zekString()};
    double tipAfterRefusal = -1, totalAfterRefusal = -1;
    std::string ordersAfterRefusal;
    runNewOrder(sale, customer, [&] {
        scan(sale, u"RENT-1");
        // The line entry refuses a rental for the walk-in, so the customer changes after it.
        ActionEvent walkIn;
        walkIn.setSourceId(sale.getWalkInButton().getId());
        sale.actionPerformed(&walkIn);
        ASSERT_EQ(utf8(sale.getCustomerKey()), "99999999");

        thenTender(u"Cash", u"20");
        thenSavePayments();
        thenTypeTip(u"1.00", waiterA);
        command(sale, SaleCommand::Pay);
        ASSERT_TRUE(
            shown("This sale cannot be saved because you have added rental product(s) which requires a "
                  "non-walkin customer in order to rent them"));
        ASSERT_EQ(captions().back(), "Cart not saved");
        double value = 0, amount = 0;
        int isPercent = 0;
        zekString label;
        sale.getCart().getTip(value, isPercent, label, amount);
        tipAfterRefusal = amount;
        totalAfterRefusal = cartTotal(sale);
        ordersAfterRefusal =
            scalar("SELECT (SELECT COUNT(*) FROM OrderHeader) || ' ' || (SELECT COUNT(*) FROM "
                   "OrderPayment) || ' ' || (SELECT COUNT(*) FROM Refund)");

        // A named customer chosen, Pay again with the tip typed again: the 20.00 is still on the list.
        thenPickWhere(u"zekuid", customer);
        ActionEvent select;
        select.setSourceId(sale.getSelectCustomerButton().getId());
        sale.actionPerformed(&select);
        ASSERT_EQ(utf8(sale.getCustomerKey()), utf8(customer));
        messages.boxes.clear();
        thenTypeTip(u"1.00", waiterA);
        command(sale, SaleCommand::Pay);
    });
    EXPECT_EQ(ordersAfterRefusal, "0 0 0") << "nothing saved";
    EXPECT_EQ(utf8(zekString::fromDouble(tipAfterRefusal, 2)), "0.00") << "the cart's tip as it was";
    EXPECT_EQ(utf8(zekString::fromDouble(totalAfterRefusal, 2)), "15.50");

    ASSERT_EQ(sale.getResult(), 1) << "settled";
    const zekString id = sale.getSavedOrderKey();
    EXPECT_EQ(
        scalar("SELECT OrderStatus || ' ' || printf('%.2f', OrderTotal) FROM OrderHeader WHERE zekuid = '" +
               utf8(id) + "'"),
        "Settled 16.50");
    EXPECT_EQ(storedTip(id), "1.00 0.00 A") << "the tip once";
    EXPECT_EQ(changeRows(id), "3.50");
    EXPECT_TRUE(shown("Change amount = 3.50"));
    expectBooksBalance(id, customer);
}

TEST_F(OverPaymentTip, AHeldOrderPaidWithinACentReadsRefundAmount) {
    struct Case {
        double total, paid;
    };
    for (const Case& c : std::vector<Case>{{20.00, 19.99}, {15.50, 15.49}}) {
        SCOPED_TRACE(utf8(zekString::fromDouble(c.paid, 2)));
        const zekString customer = addCustomer(u"Dee", zekString::fromDouble(c.paid, 2));
        const zekString id = heldOrder(customer, c.total, 0, 0, zekString(), {cash(c.paid)});
        App_SaleDialog sale{zekString()};
        std::string caption, balance;
        runOrder(sale, id, [&] {
            caption = utf8(sale.getBalanceCaption().getText());
            balance = utf8(sale.getBalanceValue().getText());
        });
        EXPECT_EQ(caption, "Refund Amount");
        EXPECT_EQ(balance, "0.01");
    }
}

} // namespace
