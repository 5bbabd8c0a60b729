/*
 * Seeds customers with payments, orders, refunds and rented parts, then compares the rows the
 * history panel shows with the expected text. The panel is used alone and inside the report
 * dialog, which is opened both directly and through CustomerScreens. The edition must be chosen
 * before a panel is built, because the panel's set of tables is already settled when its
 * constructor returns.
 */
#include "app/customers/App_CustomerHistoryReport.h"
#include "app/customers/CustomerScreens.h"

#include "customerFixture.h"
#include "records/core/ProductPart.h"

namespace {

using namespace customertest;

class CustomerHistoryTest : public CustomerTest {
protected:
    void TearDown() override {
        // The edition lives in a singleton and would otherwise carry over into the next test.
        App_Software::getInstance()->setEditionCellular();
        CustomerTest::TearDown();
    }
};

TEST_F(CustomerHistoryTest, TenRowsPerTableAndTheBalanceOfWhatIsShown) {
    const zekString ann = addCustomer(u"Ann", u"Lee");
    // Twelve payments, two more than a table shows, so those of 1 and 2 January drop out. The day
    // is padded with a zero to keep the dates at eight digits.
    for (int day = 1; day <= 12; ++day)
        addPayment(ann, 10, zekString(u"202601") + (day < 10 ? u"0" : u"") + zekString::fromInt(day));
    // These 3 x 7 = 21 have a table of their own and are not part of the Payments figure, which
    // stays at 100.00.
    for (int day = 1; day <= 3; ++day)
        addPayment(ann, 7, u"2026020" + zekString::fromInt(day), u"layaway-item");
    addSettledOrder(ann, 300, 20);
    addRefund(ann, 5, u"20260115");

    App_CustomerHistoryPanel panel;
    panel.showHistory(ann);
    const auto& t = panel.getTables();
    const std::vector<std::string> payments = rows(panel.grid, t.payments);
    ASSERT_EQ(payments.size(), 10u);
    EXPECT_EQ(payments.front().substr(0, 10), "01/12/2026") << "newest first";
    EXPECT_EQ(rows(panel.grid, t.layawayPayments).size(), 3u);
    EXPECT_EQ(rows(panel.grid, t.returns).size(), 1u);
    EXPECT_EQ(rows(panel.grid, t.refunds), (std::vector<std::string>{"01/15/2026|5.00|"}));
    EXPECT_EQ(rows(panel.grid, t.purchases), (std::vector<std::string>{"Phone|1|300.00|0.00|0.00|300.00"}));
    // 300 - 20 - 100 (the ten shown) + 5: every figure of the balance has its row.
    EXPECT_EQ(rows(panel.grid, t.summary),
              (std::vector<std::string>{"Purchases|300.00", "Returns|20.00", "Payments|100.00",
                                        "Refunds|5.00", "BALANCE|185.00"}));
    EXPECT_EQ(utf8(panel.grid.getTitle()),
              "Customer Name: Ann Lee     -     10 Most Recent transactions/type");
}

TEST_F(CustomerHistoryTest, TheWalkInAndEmptyKeysShowEmptyTablesUnderTheLimit) {
    const zekString ann = addCustomer(u"Ann", u"Lee");
    addPayment(ann, 10, u"20260101");
    // The panel is filled with Ann's history first, so empty tables here also prove that the
    // earlier rows were removed and her name was taken out of the title.
    for (const zekString& key : {zekString(u"99999999"), zekString(), zekString(u"no-such-key")}) {
        App_CustomerHistoryPanel panel;
        panel.showHistory(ann);
        panel.showHistory(key);
        EXPECT_EQ(utf8(panel.grid.getTitle()), "10 Most Recent transactions/type");
        for (int id : {panel.getTables().payments, panel.getTables().summary})
            EXPECT_TRUE(rows(panel.grid, id).empty()) << utf8(key);
    }
}

TEST_F(CustomerHistoryTest, TheEditionDecidesTheTables) {
    struct Case {
        const char16_t* edition;
        bool rentals, delivered, repairs, appointments;
    };
    const std::vector<Case> cases = {
        {u"QuvoRetail", false, false, false, false}, {u"QuvoCellular", false, false, true, false},
        {u"QuvoJewelry", false, false, true, false}, {u"QuvoWholesale", false, true, false, false},
        {u"QuvoRental", true, false, false, false},  {u"QuvoSalon", false, false, false, true}};
    for (const Case& c : cases) {
        App_Software::getInstance()->setEditionKeyForTesting(c.edition);
        App_CustomerHistoryPanel panel;
        // No history is loaded: the ids alone tell which tables exist, a negative one meaning that
        // the edition has none.
        const auto& t = panel.getTables();
        EXPECT_EQ(t.rentals >= 0, c.rentals) << utf8(c.edition);
        EXPECT_EQ(t.delivered >= 0, c.delivered) << utf8(c.edition);
        EXPECT_EQ(t.repairs >= 0, c.repairs) << utf8(c.edition);
        EXPECT_EQ(t.appointments >= 0, c.appointments) << utf8(c.edition);
        // The layaway purchases are there in all six editions listed.
        EXPECT_GE(t.layawayPurchases, 0);
    }
}

TEST_F(CustomerHistoryTest, ARentedUnitWhoseProductIsGoneShowsTheProductKey) {
    App_Software::getInstance()->setEditionKeyForTesting(u"QuvoRental");
    const zekString ann = addCustomer(u"Ann", u"Lee");
    ProductPart part;
    // No product is saved under this key, so there is no name to show and the key itself has to
    // appear in the row.
    part.ProductID = u"deleted-movie";
    part.SerialNumber = u"DVD-9";
    part.RentalStartDateTime = u"20260105143000";
    part.RentedByCustomerID = ann;
    zekString message;
    ASSERT_EQ(part.save(message), 1) << utf8(message);
    App_CustomerHistoryPanel panel;
    panel.showHistory(ann);
    EXPECT_EQ(rows(panel.grid, panel.getTables().rentals),
              (std::vector<std::string>{"deleted-movie|DVD-9|01/05/2026-14:30:00"}));
}

TEST_F(CustomerHistoryTest, TheReportPicksACustomerAndFillsTheHistory) {
    const zekString ann = addCustomer(u"Ann", u"Lee");
    addPayment(ann, 12.5, u"20260101");
    // An empty key opens the report with no customer, so its tables stay empty until one is
    // picked.
    App_CustomerHistoryReport report{zekString()};
    inDialog(report, [&] {
        EXPECT_TRUE(rows(report.panel.grid, report.panel.getTables().payments).empty());
        // The choice has to be ready before the button is fired, as the action asks for it at
        // once.
        pick(ann);
        report.customerButton.fireAction();
        EXPECT_EQ(utf8(report.customerNameField.getText()), "Ann Lee");
        EXPECT_EQ(rows(report.panel.grid, report.panel.getTables().payments).size(), 1u);
    });
    CustomerScreens customerScreens;
    then([&] {
        auto* shown = top<App_CustomerHistoryReport>();
        ASSERT_NE(shown, nullptr);
        // The third summary row, after Purchases and Returns. Here the key is passed in, so the
        // history is filled without any pick.
        EXPECT_EQ(rows(shown->panel.grid, shown->panel.getTables().summary)[2], "Payments|12.50");
        shown->closeButton.fireAction();
    });
    EXPECT_EQ(customerScreens.showCustomerHistoryReport(&owner, ann), 1);
}

} // namespace
