// A sale with a surcharge and a tip on the real sale screen, the tip taken from what the customer
// handed over beyond the total, settled: the customer owes nothing as the file keeps it, on the
// set-up form (and after its Save), on the profile panel and in the history.
#include "app/customers/App_CustomerHistoryPanel.h"
#include "app/customers/App_CustomerProfilePanel.h"
#include "app/customers/CustomerScreens.h"
#include "saleFixture.h"

namespace {

using saletest::SaleTest;
using shelltest::utf8;

// Customer screens and the edition are shared by the whole program, so TearDown has to undo what
// the test sets there.
class TippedSale : public SaleTest {
protected:
    void SetUp() override {
        SaleTest::SetUp();
        setCustomerScreens(&customerForms);
    }
    void TearDown() override {
        // Unregistered before customerForms is destroyed, so that no pointer to it is left behind.
        setCustomerScreens(nullptr);
        App_Software::getInstance()->setEditionCellular();
        SaleTest::TearDown();
    }
    CustomerScreens customerForms;
};

TEST_F(TippedSale, PaidInFullItLeavesTheCustomerOwingNothing) {
    const zekString ann = addEmployee(u"ann", u"ann-pass", u"1");
    const zekString customer = addCustomer(u"Cy", u"Dunn");
    addProduct(u"CHARGER", u"Charger", 10.00);

    App_SaleDialog sale{zekString()};
    // The charger's 10.00 and the surcharge of 1.50 make 11.50. The customer hands over 13.50, and
    // the 2.00 beyond the total becomes the tip.
    runNewOrder(sale, customer, [&] {
        ASSERT_EQ(sale.addProductBySku(u"CHARGER", zekString(), 1), 1);
        // Queued before the command, which asks for the amount.
        thenString("1.50");
        command(sale, SaleCommand::Surcharge);
        sale.refreshBalance();
        ASSERT_EQ(utf8(zekString::fromDouble(cartTotal(sale), 2)), "11.50");
        thenTender(u"Cash", u"13.50");
        thenSavePayments();
        then([&] {
            auto* allocation = top<App_OverPaymentAllocationDialog>();
            ASSERT_NE(allocation, nullptr) << "the over-payment screen is open";
            // The tip takes the whole excess, so the refund is set to 0.00 and the two add up to
            // 2.00.
            allocation->getTipField().setText(u"2.00");
            allocation->getRefundField().setText(u"0.00");
            allocation->getEmployeeSelector().selectValue(ann);
            allocation->getOkButton().fireAction();
        });
        command(sale, SaleCommand::Pay);
    });
    ASSERT_EQ(sale.getResult(), 1) << "settled";
    // The stored total includes the tip, 10.00 + 1.50 + 2.00 = 13.50, and so equals the cash. A
    // balance that left the tip out on one side would be off by 2.00.
    const std::string order = utf8(sale.getSavedOrderKey());
    EXPECT_EQ(scalar("SELECT OrderStatus || ' ' || printf('%.2f', OrderTotal) || ' ' || printf('%.2f', "
                     "GratuityAmount) || ' ' || printf('%.2f', SurchargeAmount) FROM OrderHeader WHERE "
                     "zekuid = '" +
                     order + "'"),
              "Settled 13.50 2.00 1.50");

    // Read twice, because opening the customer's form also saves it and could store a balance
    // worked out differently.
    const std::string balance =
        "SELECT printf('%.2f', Balance) FROM Customer WHERE zekuid = '" + utf8(customer) + "'";
    EXPECT_EQ(scalar(balance), "0.00") << "kept by the sale";
    EXPECT_EQ(balanceOnCustomerForm(customer), "0.00") << "on the set-up form";
    EXPECT_EQ(scalar(balance), "0.00") << "after its Save";

    App_Software::getInstance()->setEditionKeyForTesting(u"QuvoRetail");
    App_CustomerProfilePanel panel;
    panel.customerChanged(customer, zekString(), 0);
    zekString total;
    // The balance is read from the last row of the summary.
    panel.summaryGrid.getValue(panel.summaryGrid.getRowCount() - 1, u"Total", total);
    EXPECT_EQ(utf8(total), "0.00") << "on the profile panel";

    App_CustomerHistoryPanel history;
    history.showHistory(customer);
    // Stays as it is if no BALANCE row turns up, so a missing row fails with its own text and not
    // as a wrong amount.
    std::string owed = "<no balance row>";
    for (int row = 0; row < 10; ++row) {
        zekString type, amount;
        history.grid.getValue(history.getTables().summary, row, u"Type", type);
        history.grid.getValue(history.getTables().summary, row, u"Amount", amount);
        if (type == u"BALANCE") owed = utf8(amount);
    }
    EXPECT_EQ(owed, "0.00") << "in the history";
}

} // namespace
