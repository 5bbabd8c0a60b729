// A customer's account money as every screen tells it: the balance the saves keep, the one the set-up
// form shows and then writes, the profile panel's and the history's, for sales paid in full with a tip
// or a surcharge, and for an order held open across a Save of the form.
#include "app/customers/App_CustomerHistoryPanel.h"
#include "app/customers/App_CustomerProfilePanel.h"
#include "app/customers/CustomerDialog.h"

#include "customerFixture.h"

namespace {

using namespace customertest;

class CustomerAccountTest : public CustomerTest {
protected:
    void TearDown() override {
        App_Software::getInstance()->setEditionCellular();
        CustomerTest::TearDown();
    }

    std::string stored(const zekString& id) { return column(id, "printf('%.2f', Balance)"); }

    // What the set-up form shows; then its Save, unchanged.
    std::string formAndSave(const zekString& id) {
        CustomerDialog dialog(0, 1, 0);
        std::string shown = "<not shown>";
        then([&] {
            shown = utf8(dialog.balanceField.getValue());
            dialog.saveButton.fireAction();
        });
        EXPECT_EQ(dialog.showForCustomer(&owner, id), 1);
        return shown;
    }

    std::string panelBalance(const zekString& id) {
        App_Software::getInstance()->setEditionKeyForTesting(u"QuvoRetail");
        App_CustomerProfilePanel panel;
        panel.customerChanged(id, zekString(), 0);
        zekString type, total;
        const std::int64_t last = panel.summaryGrid.getRowCount() - 1;
        panel.summaryGrid.getValue(last, u"Type", type);
        panel.summaryGrid.getValue(last, u"Total", total);
        return utf8(type) == "Balance" ? utf8(total) : "<no balance row>";
    }

    std::string historyBalance(const zekString& id) {
        App_CustomerHistoryPanel history;
        history.showHistory(id);
        const std::vector<std::string> summary = rows(history.grid, history.getTables().summary);
        return summary.empty() ? "<no summary>" : summary.back();
    }

    // An order of one 10.00 line with its tip and surcharge, saved with the payment of its whole
    // total and settled, as the sale screen does it; its total.
    double settleInFull(const zekString& customerId, double tip, double tipPercent, double surcharge,
                        zekString& orderId) {
        OrderHeader order;
        order.CustomerID = customerId;
        order.GratuityAmount = tip;
        order.GratuityPercent = tipPercent;
        order.SurchargeAmount = surcharge;
        order.addLine(u"P-1", u"SKU-1", u"", u"", u"Phone", 1, 10, u"0", 0, 0, 0, 0, u"", 0, 0, u"", u"SALE");
        double subtotal = 0, tax = 0, discount = 0, tipAmount = 0, surchargeAmount = 0;
        PaymentLine paid;
        paid.PaymentType = u"Cash";
        EXPECT_EQ(
            order.computeTotals(subtotal, tax, discount, tipAmount, surchargeAmount, paid.PaymentAmount), 1);
        zekString message;
        EXPECT_EQ(order.saveWithLines({paid}, 1, message), 1) << utf8(message);
        EXPECT_EQ(OrderHeader::setOrderStatus(order.zekuid, u"Settled", message), 1) << utf8(message);
        orderId = order.zekuid;
        return paid.PaymentAmount;
    }
};

TEST_F(CustomerAccountTest, ASalePaidInFullWithATipOrSurchargeLeavesNothingOwedOnAnyScreen) {
    enum class After { Nothing, SavedAgain, Voided };
    struct Case {
        const char16_t* first;
        double tip, tipPercent, surcharge;
        After after;
        const char* owed;
    };
    const std::vector<Case> cases = {
        {u"Tip", 2, 0, 0, After::Nothing, "0.00"},
        {u"Percent", 1.5, 15, 0, After::Nothing, "0.00"},
        {u"Surcharge", 0, 0, 1.5, After::Nothing, "0.00"},
        {u"Both", 2, 0, 1.5, After::Nothing, "0.00"},
        {u"Resaved", 2, 15, 1.5, After::SavedAgain, "0.00"},
        // The sale no longer counts; its payment of 13.50 stays as credit.
        {u"Voided", 2, 0, 1.5, After::Voided, "-13.50"},
    };
    for (const Case& c : cases) {
        const std::string name = utf8(c.first);
        const zekString id = addCustomer(c.first, u"Lee");
        zekString orderId;
        settleInFull(id, c.tip, c.tipPercent, c.surcharge, orderId);
        if (c.after == After::SavedAgain) {
            OrderHeader order;
            ASSERT_EQ(order.loadByZekuid(orderId), 1) << name;
            zekString message;
            ASSERT_EQ(order.saveWithLines({}, 0, message), 1) << name << ": " << utf8(message);
        } else if (c.after == After::Voided) {
            ASSERT_EQ(OrderHeader::voidOrder(orderId), 1) << name;
        }
        EXPECT_EQ(stored(id), c.owed) << name << ": kept by the saves";
        EXPECT_EQ(formAndSave(id), c.owed) << name << ": on the set-up form";
        EXPECT_EQ(stored(id), c.owed) << name << ": after the form's Save";
        EXPECT_EQ(panelBalance(id), c.owed) << name << ": on the profile panel";
        EXPECT_EQ(historyBalance(id), "BALANCE|" + std::string(c.owed)) << name << ": in the history";
    }
}

// The history counts the payments it shows: two payments of one settled order take its tip off once,
// a payment on account takes nothing off.
TEST_F(CustomerAccountTest, TheHistoryTakesASettledOrdersTipOffOncePerOrderShown) {
    const zekString id = addCustomer(u"Ann", u"Lee");
    OrderHeader order;
    order.CustomerID = id;
    order.GratuityAmount = 2;
    order.addLine(u"P-1", u"SKU-1", u"", u"", u"Phone", 1, 10, u"0", 0, 0, 0, 0, u"", 0, 0, u"", u"SALE");
    PaymentLine firstPart, secondPart;
    firstPart.PaymentType = secondPart.PaymentType = u"Cash";
    firstPart.PaymentAmount = 5;
    secondPart.PaymentAmount = 7;
    zekString message;
    ASSERT_EQ(order.saveWithLines({firstPart, secondPart}, 1, message), 1) << utf8(message);
    ASSERT_EQ(OrderHeader::setOrderStatus(order.zekuid, u"Settled"), 1);
    addPayment(id, 4, u"20260105");

    App_CustomerHistoryPanel history;
    history.showHistory(id);
    EXPECT_EQ(rows(history.grid, history.getTables().summary),
              (std::vector<std::string>{"Purchases|10.00", "Returns|0.00", "Payments|14.00", "Refunds|0.00",
                                        "BALANCE|-4.00"}));
    EXPECT_EQ(stored(id), "-4.00");
}

// A held order raises what the customer owes until it is paid; a Save of the form in between keeps
// that, so that paying and settling the order leaves nothing owed.
TEST_F(CustomerAccountTest, AnOrderHeldAcrossASaveOfTheFormIsOwedOnceAndPaidOnce) {
    struct Case {
        const char16_t* first;
        double tip, deposit;
        const char* storedWhileHeld;
        const char* shownWhileHeld;
    };
    const std::vector<Case> cases = {
        {u"Held", 0, 0, "50.00", "0.00"},
        // A tip and a deposit: the deposit counts among the payments at once.
        {u"Deposit", 5, 20, "35.00", "-20.00"},
    };
    for (const Case& c : cases) {
        const std::string name = utf8(c.first);
        const zekString id = addCustomer(c.first, u"Lee");
        OrderHeader order;
        order.CustomerID = id;
        order.GratuityAmount = c.tip;
        order.addLine(u"P-1", u"SKU-1", u"", u"", u"Phone", 1, 50, u"0", 0, 0, 0, 0, u"", 0, 0, u"", u"SALE");
        std::vector<PaymentLine> payments;
        if (c.deposit > 0) {
            PaymentLine deposit;
            deposit.PaymentType = u"Cash";
            deposit.PaymentAmount = c.deposit;
            payments.push_back(deposit);
        }
        zekString message;
        ASSERT_EQ(order.saveWithLines(payments, payments.empty() ? 0 : 1, message), 1) << utf8(message);
        ASSERT_EQ(stored(id), c.storedWhileHeld) << name;

        // The stored figure gone astray is put right by the form's Save, the held order still counted.
        sql("UPDATE Customer SET Balance = 999 WHERE zekuid = '" + utf8(id) + "'");
        EXPECT_EQ(formAndSave(id), c.shownWhileHeld) << name << ": the form shows the history";
        EXPECT_EQ(stored(id), c.storedWhileHeld) << name << ": the Save keeps the held order";

        // Paid in full and settled.
        PaymentLine rest;
        rest.PaymentType = u"Cash";
        rest.PaymentAmount = 50 + c.tip - c.deposit;
        payments.push_back(rest);
        ASSERT_EQ(order.saveWithLines(payments, 1, message), 1) << utf8(message);
        ASSERT_EQ(OrderHeader::setOrderStatus(order.zekuid, u"Settled"), 1) << name;
        EXPECT_EQ(stored(id), "0.00") << name << ": settled";
        EXPECT_EQ(formAndSave(id), "0.00") << name << ": settled, on the form";
        EXPECT_EQ(stored(id), "0.00") << name << ": settled, after the form's Save";
    }
}

} // namespace
