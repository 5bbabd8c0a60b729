/*
 * Tries the customer profile panel inside an owner window, under several editions of the program.
 * A test stores orders, payments, repairs or parts for one customer, picks that customer through
 * the panel's select button, and compares the grids with the rows. Screens the panel would open
 * are recorded in screens.calls; screens also holds the answers they give back and a hook, onCall,
 * that runs during the call. That hook is how a test changes the database while a screen is
 * supposedly open, to see whether the panel reads its totals again afterwards.
 */
#include "app/customers/App_CustomerProfilePanel.h"

#include "customerFixture.h"
#include "database/ReadOnlyCursor.h"
#include "foundation/dates.h"
#include "records/core/ProductPart.h"
#include "records/operations/RepairOrder.h"
#include "ui/windowing/support/FakePaymentGateway.h"

#include <memory>

namespace {

using namespace customertest;

class ProfilePanelTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        ann = addCustomer(u"Ann", u"Lee", [](Customer& c) {
            c.Name = u"Ann Lee";
            c.AddressLine1 = u"1 Elm St";
            c.AddressLine2 = u"Springfield";
            c.Note = u"Prefers mornings";
        });
    }
    // The frame holds a plain pointer to the panel, so it goes first; left to the members' own
    // destruction the panel would go first, being declared last. The edition is set on a shared
    // instance and would otherwise carry over into later tests.
    void TearDown() override {
        host.reset();
        panel.reset();
        App_Software::getInstance()->setEditionCellular();
        CustomerTest::TearDown();
    }
    // The panel of that edition in the owner window, as a dashboard holds it.
    App_CustomerProfilePanel& makePanel(const zekString& edition = u"QuvoRetail") {
        // The edition is set before the panel is constructed, so that the panel is built under it.
        App_Software::getInstance()->setEditionKeyForTesting(edition);
        panel = std::make_unique<App_CustomerProfilePanel>();
        host = std::make_unique<zekFrame>();
        // One column and one row that both fill let the panel take the whole frame.
        host->getContentPanel()->addColumn(zekTablePanel::FILL, -1);
        host->getContentPanel()->addRow(zekTablePanel::FILL, -1);
        host->getContentPanel()->add(panel.get(), 0, 0, 1, 1);
        return *panel;
    }
    // Picks the customer with "Select Customer".
    void select(App_CustomerProfilePanel& p, const zekString& id) {
        pick(id);
        p.selectButton.fireAction();
    }
    // Gives a line per row, such as "Payments (-) 50.00 [button]"; the suffix tells whether the
    // row offers a detail button.
    std::vector<std::string> summary(App_CustomerProfilePanel& p) {
        std::vector<std::string> rows;
        for (std::int64_t row = 0; row < p.summaryGrid.getRowCount(); ++row) {
            zekString type, total;
            p.summaryGrid.getValue(row, u"Type", type);
            p.summaryGrid.getValue(row, u"Total", total);
            rows.push_back(utf8(type) + " " + utf8(total) +
                           (p.summaryGrid.hasRowButtons(row) ? " [button]" : ""));
        }
        return rows;
    }
    static std::vector<std::string> column(zekGrid& grid, const zekString& name) {
        std::vector<std::string> values;
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            zekString value;
            grid.getValue(row, name, value);
            values.push_back(utf8(value));
        }
        return values;
    }
    // Sends the panel the event of a row button. The event names the grid and the command but no
    // row, so the row has to be selected first.
    void pressDetail(App_CustomerProfilePanel& p, zekGrid& grid, std::int64_t row) {
        grid.selectRow(row);
        ActionEvent press;
        press.sourceId = grid.getId();
        press.commandText = u"Details";
        p.actionPerformed(&press);
    }

    zekString ann;
    std::unique_ptr<zekFrame> host;
    std::unique_ptr<App_CustomerProfilePanel> panel;
};

TEST_F(ProfilePanelTest, TheSummaryShowsThePrefixedTotalsAndTheBalance) {
    addSettledOrder(ann, 100, 10);
    addPayment(ann, 50, u"20260105");
    addRefund(ann, 5, u"20260106");
    auto& p = makePanel();
    EXPECT_TRUE(summary(p).empty()) << "no customer, no totals";
    select(p, ann);
    EXPECT_EQ(utf8(p.nameField.getText()), "Ann Lee");
    EXPECT_EQ(utf8(p.noteArea.getText()), "Prefers mornings");
    // The signs in the labels are those of the balance: 100 sold - 10 returned - 50 paid + 5
    // refunded = 45.
    EXPECT_EQ(summary(p), (std::vector<std::string>{
                              "Settled Sales (+) 100.00 [button]", "Returns (-) 10.00 [button]",
                              "Payments (-) 50.00 [button]", "Refunds (+) 5.00 [button]", "Balance 45.00"}));
    EXPECT_EQ(column(p.orderHistoryGrid, u"OrderTotal").size(), 1u);
}

TEST_F(ProfilePanelTest, ShowDetailOpensTheMatchingListNewestFirst) {
    addPayment(ann, 20, u"20260103");
    addPayment(ann, 30, u"20260109");
    addPayment(ann, 25, u"20260105");
    auto& p = makePanel();
    select(p, ann);
    // Rows follow the summary's order: 0 sales, 1 returns, 2 payments, 3 refunds, 4 balance.
    pressDetail(p, p.summaryGrid, 2);
    ASSERT_EQ(screens.calls.size(), 1u);
    EXPECT_EQ(screens.calls[0], "viewer Customer Payment History: PaymentDate/Date/1/7 "
                                "PaymentMethodName/Payment Method/2/1 PaymentAmount/Amount/1/6");
    ReadOnlyCursor cursor;
    // The query the panel handed to the viewer is run here against the test database, which proves
    // both that it is valid SQL and that it sorts. The payments were stored as the 3rd, 9th and
    // 5th, so neither insertion order nor its reverse would pass.
    ASSERT_EQ(cursor.open(db.getNativeConnection(), kConnectionSqlite, screens.viewerSql), 1);
    std::vector<std::string> dates;
    while (cursor.moveNext()) dates.push_back(utf8(cursor.getFieldValue(u"PaymentDate")));
    EXPECT_EQ(dates, (std::vector<std::string>{"20260109", "20260105", "20260103"}));

    const std::vector<std::pair<int, std::string>> others = {
        {0, "Customer Sales History"}, {1, "Customer Returns History"}, {3, "Customer Refund History"}};
    // For these three lists it is enough that the title is right and the query opens; the row
    // order is checked for payments above.
    for (const auto& [row, title] : others) {
        screens.calls.clear();
        pressDetail(p, p.summaryGrid, row);
        ASSERT_EQ(screens.calls.size(), 1u) << title;
        EXPECT_EQ(screens.calls[0].rfind("viewer " + title + ":", 0), 0u) << screens.calls[0];
        EXPECT_EQ(cursor.open(db.getNativeConnection(), kConnectionSqlite, screens.viewerSql), 1) << title;
    }
    screens.calls.clear();
    pressDetail(p, p.summaryGrid, 4);
    EXPECT_TRUE(screens.calls.empty()) << "the balance row has no detail";
}

TEST_F(ProfilePanelTest, UnshippedLinesListOnlyWhatRemainsAtThisLocation) {
    struct Line {
        const char* name;
        double ordered;
        int shipped;
    };
    // "partly" has 5 - 2 = 3 left. "fraction" has 2.5 - 1 = 1.5 left and is shown as 1, in whole
    // units. "shipped" has nothing left, and "elsewhere" still has all 4 but belongs to another
    // location, so neither is listed.
    const std::vector<Line> lines = {
        {"shipped", 5, 5}, {"partly", 5, 2}, {"fraction", 2.5, 1}, {"elsewhere", 4, 0}};
    OrderHeader order;
    order.CustomerID = ann;
    for (const Line& l : lines)
        order.addLine(u"P", u"S", u"", u"", zekString::utf8ToWide(l.name), l.ordered, 10, u"0", 0, 0, 0, 0,
                      u"", 0, 0, u"", u"SALE");
    zekString message;
    ASSERT_EQ(order.saveWithLines({}, 0, message), 1) << utf8(message);
    // What the fulfilment screen ships, and a line of another location.
    for (const Line& l : lines)
        sql("UPDATE OrderDetail SET ShippedQuantity = " + std::to_string(l.shipped) + " WHERE Name = '" +
            l.name + "'");
    sql("UPDATE OrderDetail SET locationid = 'elsewhere' WHERE Name = 'elsewhere'");
    auto& p = makePanel();
    select(p, ann);
    std::vector<std::string> shown;
    for (std::int64_t row = 0; row < p.unshippedGrid.getRowCount(); ++row) {
        zekString name;
        p.unshippedGrid.getValue(row, u"Name", name);
        // Remaining is computed by the panel for a grid and row, so it is asked of the panel and
        // not read from the grid like the name.
        shown.push_back(utf8(name) + " " +
                        utf8(p.getComputedValue(p.unshippedGrid.getId(), row, u"Remaining")));
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"fraction 1", "partly 3"}));
}

TEST_F(ProfilePanelTest, CommandsRefuseWithoutACustomerAndForTheWalkInCustomer) {
    auto& p = makePanel();
    for (zekButton* b : {&p.editButton, &p.saveButton, &p.paymentButton, &p.refundButton})
        EXPECT_EQ(b->isEnabled(), 0);
    // The handlers are called directly because the buttons are disabled; they must refuse by
    // themselves as well.
    p.saveNote();
    p.editCustomer();
    p.saveCustomer();
    EXPECT_EQ(boxes(), "No customer is currently selected|; No customer is currently selected|; "
                       "No customer is currently selected|");
    messages.boxes.clear();
    // This key is taken for the walk-in customer: a customer is now set, yet editing stays
    // disabled and the refusals have their own wording.
    p.customerChanged(u"99999999", zekString(), 1);
    EXPECT_EQ(p.editButton.isEnabled(), 0);
    p.saveNote();
    p.saveCustomer();
    p.addPayment();
    p.issueRefund();
    EXPECT_EQ(boxes(),
              "You cannot save a note for a walk-in customer|; "
              "You cannot save the walk-in customer information|; "
              "You must first select the customer from whom you received the payment|No customer selected; "
              "You must select the customer to whom you wish to issue a refund|No customer selected");
    // The refusals come before any payment or refund entry is opened.
    EXPECT_TRUE(screens.calls.empty());
}

TEST_F(ProfilePanelTest, SaveCustomerChecksTheFieldsAndWritesOnlyARealChange) {
    auto& p = makePanel();
    select(p, ann);
    // The row's update time shows later whether a save wrote to the row at all.
    const std::string stamp =
        scalar("SELECT updatedatetime FROM Customer WHERE zekuid = '" + utf8(ann) + "'");
    p.editButton.fireAction();
    EXPECT_EQ(p.nameField.isEnabled(), 1);
    p.telephoneField.setText(u"5550001");
    // An emptied second address line refuses the whole save, so the telephone number typed in the
    // same edit must not reach the row either.
    p.address2Field.setText(u"");
    p.saveButton.fireAction();
    EXPECT_EQ(boxes(), "Please enter a valid customer address (Line 2)|");
    EXPECT_EQ(p.nameField.isEnabled(), 1) << "a refusal stays in edit mode";
    EXPECT_EQ(CustomerTest::column(ann, "Telephone"), "");

    // Against the stored row, the address and name now differ in letter case alone and the
    // telephone is empty again. That does not count as a change: the save ends edit mode, but the
    // name stays "Ann Lee" and the update time stays as it was.
    p.address2Field.setText(u"springfield");
    p.telephoneField.setText(u"");
    p.nameField.setText(u"ANN LEE");
    zekString id, name;
    ASSERT_EQ(p.getSelectedCustomer(id, name), 1);
    EXPECT_EQ(utf8(name), "ANN LEE") << "the name as typed";
    p.saveButton.fireAction();
    EXPECT_EQ(p.nameField.isEnabled(), 0);
    EXPECT_EQ(CustomerTest::column(ann, "Name"), "Ann Lee");
    EXPECT_EQ(scalar("SELECT updatedatetime FROM Customer WHERE zekuid = '" + utf8(ann) + "'"), stamp);

    // A new e-mail address is a real change, so this time the form is written, and the lower-case
    // "springfield" that was not worth a save before goes along with it.
    p.editButton.fireAction();
    p.emailField.setText(u"ann@example.test");
    p.saveButton.fireAction();
    EXPECT_EQ(CustomerTest::column(ann, "Email"), "ann@example.test");
    EXPECT_EQ(CustomerTest::column(ann, "AddressLine2"), "springfield");

    p.noteArea.setText(u"Calls first");
    p.saveNoteButton.fireAction();
    EXPECT_EQ(CustomerTest::column(ann, "Note"), "Calls first");
}

TEST_F(ProfilePanelTest, APaymentOnAccountIsStoredAndShownAndARefundRefreshesOnlyWhenSaved) {
    auto& p = makePanel();
    select(p, ann);
    // These are the values the payment entry gives back to the panel when the button opens it.
    screens.paymentEntry.PaymentType = u"Cash";
    screens.paymentEntry.PaymentAmount = 20;
    p.paymentButton.fireAction();
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"payment 0.00 []"}));
    zekString today;
    todayYmd(today);
    // The payment belongs to no order. COALESCE is needed because in SQLite a null in a
    // concatenation makes the whole result null.
    EXPECT_EQ(scalar("SELECT COALESCE(OrderID, '') || '|' || EmployeeID || '|' || PaymentDate || '|' || "
                     "printf('%.2f', PaymentAmount) FROM OrderPayment WHERE CustomerID = '" +
                     utf8(ann) + "'"),
              "|0|" + utf8(today) + "|20.00");
    // Nothing was sold, so a payment of 20 takes the stored balance from 0 to -20.
    EXPECT_EQ(CustomerTest::column(ann, "printf('%.2f', Balance)"), "-20.00");
    EXPECT_EQ(summary(p)[2], "Payments (-) 20.00 [button]");

    // The refund entry saves on its own; the panel shows it only when told it was saved.
    screens.onCall = [&] { addRefund(ann, 5, today); };
    // The refund is stored during the call, but the entry answers 0, so the panel must keep
    // showing its old total although the database already holds the 5.00.
    screens.refundAnswer = 0;
    p.refundButton.fireAction();
    EXPECT_EQ(summary(p)[3], "Refunds (+) 0.00 [button]");
    // The hook is cleared so that the second press stores no further refund; the 5.00 that now
    // appears is the one from the first press, read because the entry answered 1.
    screens.onCall = {};
    screens.refundAnswer = 1;
    p.refundButton.fireAction();
    EXPECT_EQ(summary(p)[3], "Refunds (+) 5.00 [button]");
    EXPECT_EQ(screens.calls.back(), "refund " + utf8(ann));

    screens.paymentAnswer = 0;
    p.paymentButton.fireAction();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderPayment"), "1") << "a cancelled entry writes nothing";
}

TEST_F(ProfilePanelTest, AnAuthorisedCardWhosePaymentCannotBeSavedIsVoided) {
    FakePaymentGatewayScope gateways;
    // Choosing the gateway by name is what creates the fake one, so the scope must already exist
    // and made() is checked only afterwards.
    getApplication().getPaymentGatewayHelper().SetPaymentGateway(u"Authorize.Net");
    ASSERT_NE(FakePaymentGatewayScope::made(), nullptr);
    auto& p = makePanel();
    select(p, ann);
    screens.paymentEntry.PaymentType = u"CreditCard";
    screens.paymentEntry.PaymentAmount = 40;
    screens.paymentEntry.GatewayTransactionID = u"60000001";
    screens.paymentEntry.GatewayAuthorizationCode = u"AUTH42";
    screens.paymentEntry.GatewayAuthorizationType = u"AUTH_ONLY";
    // Dropped after the customer was picked, since the summary reads payments too. From here on
    // the card is authorised but its payment cannot be stored, and the panel has to void the
    // transaction under the id the entry returned.
    sql("DROP TABLE OrderPayment");
    p.paymentButton.fireAction();
    EXPECT_EQ(FakePaymentGatewayScope::made()->calls, (std::vector<std::string>{"VOID 60000001"}));
    ASSERT_FALSE(messages.boxes.empty());
    EXPECT_EQ(messages.boxes.back().caption, "Error saving the new payment");
    getApplication().getPaymentGatewayHelper().SetPaymentGateway(u"Authorize.Net");
}

TEST_F(ProfilePanelTest, TheOrderHistoryOpensTheClickedOrderAndRefreshes) {
    const zekString number = addSettledOrder(ann, 30);
    auto& p = makePanel();
    select(p, ann);
    // The payment is stored while the order screen is open, so the 30.00 in the summary can only
    // come from a refresh after it closes.
    screens.onCall = [&] { addPayment(ann, 30, u"20260110"); };
    p.orderHistoryGrid.selectRow(0);
    MouseEvent click;
    click.sourceId = p.orderHistoryGrid.getId();
    // Two clicks make it a double click; the row comes from the selection above, as the event
    // carries none.
    click.clickCount = 2;
    p.mousePerformed(&click);
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"order " + utf8(number)}));
    EXPECT_EQ(summary(p)[2], "Payments (-) 30.00 [button]");
}

TEST_F(ProfilePanelTest, JewelryListsOpenRepairsOfThisLocationAndRentalTheUnitsOut) {
    struct Repair {
        const char16_t* description;
        const char16_t* status;
        int returned;
        bool here;
    };
    // Two repairs qualify. Each of the others fails one condition: "Polish" is completed,
    // "Engrave" is back with its owner, and "Chain" is moved to another location after saving.
    for (const Repair& r :
         {Repair{u"Ring resize", u"Not Started", 0, true}, Repair{u"Clasp", u"In Progress", 0, true},
          Repair{u"Polish", u"Completed", 0, true}, Repair{u"Engrave", u"In Progress", 1, true},
          Repair{u"Chain", u"Not Started", 0, false}}) {
        RepairOrder order;
        order.CustomerID = ann;
        order.Description = r.description;
        order.RepairStatus = r.status;
        order.ReturnedToOwner = r.returned;
        order.EntryDate = u"20260105";
        order.EmployeeID = u"0";
        order.CarrierID = u"carrier-v";
        order.IMEI = u"350000000000001";
        order.Telephone = u"5550100";
        zekString message;
        ASSERT_EQ(order.save(message), 1) << utf8(message);
        if (!r.here)
            sql("UPDATE RepairOrder SET locationid = 'elsewhere' WHERE zekuid = '" + utf8(order.zekuid) +
                "'");
    }
    {
        auto& p = makePanel(u"QuvoJewelry");
        select(p, ann);
        std::vector<std::string> listed = column(p.repairsGrid, u"Description");
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, (std::vector<std::string>{"Clasp", "Ring resize"}));
        pressDetail(p, p.repairsGrid, 0);
        zekString number;
        // The grid's own order is not fixed by this test, so the expected number is read from the
        // row that was pressed.
        p.repairsGrid.getValue(0, u"itemid", number);
        EXPECT_EQ(screens.calls.back(), "repair " + utf8(number) + " " + utf8(ann));
    }
    // makePanel replaces the panel before the frame, which would leave the old frame pointing at a
    // destroyed panel. Both are therefore released here, frame first, and the block above keeps
    // its reference from outliving them.
    host.reset();
    panel.reset();

    struct Part {
        const char16_t* serial;
        const char16_t* started;
        const char16_t* returned;
    };
    // A unit is out when its last start is later than its last return. DVD-1 was never returned;
    // DVD-2 came back a day after it left; DVD-3 came back on the 6th and left again on the 7th,
    // so it is out despite having a return time.
    for (const Part& r :
         {Part{u"DVD-1", u"20260105100000", u""}, Part{u"DVD-2", u"20260105100000", u"20260106100000"},
          Part{u"DVD-3", u"20260107100000", u"20260106100000"}}) {
        ProductPart part;
        part.ProductID = u"movie";
        part.SerialNumber = r.serial;
        part.RentalStartDateTime = r.started;
        part.RentalLastReturnDateTime = r.returned;
        part.RentedByCustomerID = ann;
        zekString message;
        ASSERT_EQ(part.save(message), 1) << utf8(message);
    }
    auto& rental = makePanel(u"QuvoRental");
    select(rental, ann);
    // Not sorted by the test: the latest start, DVD-3 on the 7th, has to come first.
    EXPECT_EQ(column(rental.rentedGrid, u"SerialNumber"), (std::vector<std::string>{"DVD-3", "DVD-1"}));
}

} // namespace
