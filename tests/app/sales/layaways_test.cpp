// The layaway screen and the payments of one layaway item over a schema-built SQLite file:
// placing items, deleting them, the customer's note, and taking, listing and deleting payments
// with the card void before a payment goes.
#include "app/sales/App_LayawayDialog.h"
#include "app/sales/App_LayawayPanel.h"
#include "app/sales/App_LayawayPanelPaymentsDialog.h"
#include "foundation/dates.h"
#include "gatewayFixture.h"
#include "quotesFixture.h"
#include "records/operations/TaxRate.h"
#include "ui/windowing/events.h"

namespace {

using namespace quotestest;

// Hands the panel an action event directly, so its handler has finished by the time this returns.
// The source id tells the panel which component acted, and the command text stays empty unless a
// grid-style command is passed.
void click(App_LayawayPanel& panel, zekComponent& source, const char16_t* command = u"") {
    ActionEvent event;
    event.sourceId = source.getId();
    event.commandText = command;
    panel.actionPerformed(&event);
}

// A non-empty transaction id is what turns the line into an authorised card payment: only then are
// the authorisation code and type filled. tender(u"Cash", 120) leaves all the gateway fields
// empty. The first character is read without a null check, so pass u"" and not a null pointer.
PaymentLine tender(const char16_t* type, double amount, const char16_t* reference = u"",
                   const char16_t* transaction = u"") {
    PaymentLine line;
    line.PaymentType = type;
    line.PaymentAmount = amount;
    line.PaymentReferenceNo = reference;
    line.GatewayTransactionID = transaction;
    line.GatewayAuthorizationCode = transaction[0] ? u"AUTH42" : u"";
    line.GatewayAuthorizationType = transaction[0] ? u"AUTH_ONLY" : u"";
    return line;
}

// The helpers queue their work with then() before showModal, because showModal comes back only
// once the dialog has closed. Whatever a click opens in its turn, a picker or a number prompt, has
// to be answered by a step queued before that click. Items and payments that a test only needs as
// a starting point are saved straight through their records, without any screen.
class LayawayTest : public QuotesTest {
protected:
    // Runs the body in the open layaway screen with the customer chosen through the picker.
    void inLayaway(const zekString& customerId, const std::function<void(App_LayawayPanel&)>& body) {
        App_LayawayDialog dialog;
        then([&] {
            App_LayawayPanel& panel = dialog.getPanel();
            if (customerId.length() > 0) {
                // The picker opens inside the click below, so its answer must already be waiting.
                thenPick(customerId);
                click(panel, panel.getSelectCustomerButton());
                EXPECT_EQ(panel.getCustomerId(), customerId);
            }
            body(panel);
            // Ends the modal loop. An ASSERT that fails in the body returns from the body alone,
            // so the dialog is still closed here.
            dialog.closeWindow();
        });
        dialog.showModal(&owner);
    }
    // Places the product found by the SKU with that quantity (empty: the prompt cancelled).
    void place(App_LayawayPanel& panel, const std::string& sku, const std::string& quantity) {
        panel.getSkuField().setText(zekString::utf8ToWide(sku));
        panel.findProducts();
        // A failed ASSERT leaves only this helper; the calling test goes on with nothing placed,
        // and its own row counts then report it.
        ASSERT_GE(panel.getSearchGrid().getRowCount(), 1);
        thenNumber(quantity);
        clickRow(panel, panel.getSearchGrid(), 0, u"PlaceOnLayway");
    }
    // The quantity is fixed at 1, so the unit price is also the item's total. The paid amount is
    // written as given, with no payment rows behind it, which lets a test store a total that its
    // payments do not bear out.
    zekString addItem(const zekString& customerId, double total, double paid) {
        Layaway item;
        item.CustomerID = customerId;
        item.ProductID = u"prod-1";
        item.Sku = u"SKU-1";
        item.Name = u"Tablet";
        item.OrderQuantity = 1;
        item.UnitPrice = total;
        item.PaymentsTotal = paid;
        zekString message;
        EXPECT_EQ(item.save(message), 1) << utf8(message);
        return item.zekuid;
    }
    // Saving the record also moves the item's PaymentsTotal and the customer's Balance: a payment
    // of 80 on a fresh item leaves 80.00 and -80.00. Tests that plant a total of their own must
    // therefore do so after calling this.
    zekString addPayment(const zekString& itemId, const zekString& customerId, const PaymentLine& line) {
        OrderPayment payment;
        // Assigns only the PaymentLine part of the record; the item, the customer and the date are
        // filled in separately below.
        static_cast<PaymentLine&>(payment) = line;
        payment.LayawayItemID = itemId;
        payment.CustomerID = customerId;
        todayYmd(payment.PaymentDate);
        zekString message;
        EXPECT_EQ(payment.save(message), 1) << utf8(message);
        return payment.zekuid;
    }
    // Runs the body in the open payments dialog of the item.
    void inPayments(const zekString& itemId, const std::function<void(App_LayawayPanelPaymentsDialog&)>& body,
                    int* changed = nullptr) {
        App_LayawayPanelPaymentsDialog dialog(itemId);
        then([&] {
            body(dialog);
            dialog.closeWindow();
        });
        dialog.showModal(&owner);
        // Read after showModal has returned, so the value is the one an opener would see once the
        // dialog is gone.
        if (changed) *changed = dialog.getPaymentsChanged();
    }
    // The column text is pasted into the query, so an expression works as well as a name. With
    // COUNT(*) a deleted item answers "0" instead of finding no row.
    std::string stored(const std::string& column, const zekString& itemId) {
        return scalar("SELECT " + column + " FROM Layaway WHERE zekuid = '" + utf8(itemId) + "'");
    }
    // Counts the payments of the whole table, so it speaks for one item only in tests that store
    // payments for no other.
    int payments() { return std::stoi(scalar("SELECT COUNT(*) FROM OrderPayment")); }
};

// The total is quantity times price, 3 x 250 = 750.00, and stays free of tax even with rates in
// force: for two tablets the 8.25 is kept on the row while the three tax amounts add up to 0.00.
TEST_F(LayawayTest, PlacingAnItemRecordsTheRatesButChargesNoTax) {
    const zekString customer = addCustomer(u"Lia", u"Brook");
    addProduct(u"TAB-1", u"Tablet", 250, 0);
    addProduct(u"EXM-1", u"Exempt Charger", 20, 1);
    const zekString retired = addProduct(u"OLD-1", u"Retired Phone", 90, 0);
    // The product is only switched off, not removed. place() asserts that the search finds it, so
    // the refusal this case expects has to come at the placing.
    sql("UPDATE Product SET isactive = 'N' WHERE zekuid = '" + utf8(retired) + "'");
    struct Case {
        const char* sku;
        const char* quantity;
        bool withRates;
        // Expected both in the grid and in the table, so an item shown but not stored, or the
        // reverse, fails.
        int rows;
        // Not looked at when no row is expected, which is why those cases leave them empty.
        const char *total, *tax1;
    } cases[] = {
        {"TAB-1", "3", false, 1, "750.00", "0.00"}, // no rate in force
        {"TAB-1", "2", true, 1, "500.00", "8.25"},
        {"EXM-1", "2", true, 1, "40.00", "0.00"},
        {"TAB-1", "", true, 0, "", ""},  // the quantity prompt cancelled
        {"OLD-1", "1", true, 0, "", ""}, // listed, but deactivated products are not placed
    };
    for (const Case& c : cases) {
        // Both tables are emptied for each case: the queries below name no key and rely on a
        // single Layaway row, and a rate left from an earlier case would spoil the one that wants
        // none.
        sql("DELETE FROM Layaway");
        sql("DELETE FROM TaxRate");
        if (c.withRates) {
            TaxRate rates;
            // A date well in the past, so the rates are in force whatever day the test runs.
            rates.TaxEffectiveDate = u"20200101";
            rates.Tax1Rate = u"8.25";
            rates.Tax2Rate = u"1.5";
            rates.Tax3Rate = u"0";
            zekString message;
            ASSERT_EQ(rates.save(message), 1) << utf8(message);
        }
        inLayaway(customer, [&](App_LayawayPanel& panel) {
            place(panel, c.sku, c.quantity);
            EXPECT_EQ(panel.getItemsGrid().getRowCount(), c.rows) << c.sku;
        });
        // An ASSERT, since the value checks below make sense only with the expected row there.
        ASSERT_EQ(std::stoi(scalar("SELECT COUNT(*) FROM Layaway")), c.rows) << c.sku << " " << c.quantity;
        if (c.rows == 0) continue;
        EXPECT_EQ(scalar("SELECT printf('%.2f', ItemTotal) FROM Layaway"), c.total) << c.sku;
        EXPECT_EQ(scalar("SELECT printf('%.2f', Tax1Rate) FROM Layaway"), c.tax1) << c.sku;
        EXPECT_EQ(scalar("SELECT printf('%.2f', Tax1Amount + Tax2Amount + Tax3Amount) FROM Layaway"), "0.00");
        EXPECT_EQ(scalar("SELECT CustomerID FROM Layaway"), utf8(customer));
    }
}

TEST_F(LayawayTest, PlacingNeedsACustomerAndFindNeedsText) {
    addProduct(u"TAB-1", u"Tablet", 250);
    // An empty customer id makes inLayaway skip the picker, so the screen is open with nobody
    // chosen.
    inLayaway(zekString(), [&](App_LayawayPanel& panel) {
        panel.getSkuField().setText(u"TAB");
        panel.findProducts();
        // No quantity is queued, because the missing customer has to be reported before any prompt
        // for a number.
        clickRow(panel, panel.getSearchGrid(), 0, u"PlaceOnLayway");
        EXPECT_EQ(lastText(), "Please select a customer first");
        // Two blanks are two characters long and still refused, so the minimum of two is not met
        // by spaces.
        panel.getSkuField().setText(u"  ");
        click(panel, panel.getFindButton());
        EXPECT_EQ(lastText(),
                  "You must enter at minimum 2 characters in either the SKU, or the description search "
                  "boxes, and then click the Find button again");
        // The refused search leaves the earlier result in the grid: the one row found for "TAB" is
        // still there.
        EXPECT_EQ(panel.getSearchGrid().getRowCount(), 1);
        click(panel, panel.getSaveNoteButton());
        EXPECT_EQ(lastText(), "No customer is currently selected");
    });
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Layaway"), "0");
}

// One cent still counts as unpaid: at 0.01 the item can be deleted after a Yes, while at 0.02 it
// is refused. The third case has nothing paid and shows that answering No keeps the item.
TEST_F(LayawayTest, AnItemWithPaymentsCannotBeDeleted) {
    const zekString customer = addCustomer(u"Lia", u"Brook");
    struct Case {
        double paid;
        int answer;
        bool deleted;
    } cases[] = {{0.01, kAnswerYes, true}, {0.02, kAnswerYes, false}, {0, kAnswerNo, false}};
    for (const Case& c : cases) {
        sql("DELETE FROM Layaway");
        const zekString item = addItem(customer, 100, c.paid);
        // Drops the boxes of the case before, so the text and caption checked below belong to this
        // deletion.
        messages.boxes.clear();
        inLayaway(customer, [&](App_LayawayPanel& panel) {
            ASSERT_EQ(panel.getItemsGrid().getRowCount(), 1);
            messages.answer = c.answer;
            clickRow(panel, panel.getItemsGrid(), 0, u"DELETEROW");
        });
        EXPECT_EQ(stored("COUNT(*)", item), c.deleted ? "0" : "1") << c.paid;
        // The case table and this test use the same literal, so 0.01 compares as equal and goes to
        // the confirmation branch.
        if (c.paid > 0.01)
            EXPECT_EQ(lastText(),
                      "Payments have already been made on this layway item, you must delete the payments "
                      "first before you may delete this item");
        else
            EXPECT_EQ(messages.boxes.back().caption, "Confirm Deletion");
    }
}

// Three items are stored and one is listed: the second belongs to the chosen customer but is
// inactive, and the third is another customer's.
TEST_F(LayawayTest, ListsOnlyTheCustomersActiveItemsAndKeepsTheNote) {
    const zekString customer = addCustomer(u"Lia", u"Brook");
    const zekString other = addCustomer(u"Max", u"Oak");
    addItem(customer, 10, 0);
    const zekString hidden = addItem(customer, 20, 0);
    addItem(other, 30, 0);
    sql("UPDATE Layaway SET isactive = 'N' WHERE zekuid = '" + utf8(hidden) + "'");
    inLayaway(customer, [&](App_LayawayPanel& panel) {
        EXPECT_EQ(panel.getItemsGrid().getRowCount(), 1);
        EXPECT_EQ(utf8(panel.getCustomerPanel().getTelephoneField().getText()), "207-555-0142");
        // The line break is part of the check; the note must come back from the file with it.
        panel.getNoteArea().setText(u"Pays on Fridays\nCall first");
        click(panel, panel.getSaveNoteButton());
        EXPECT_EQ(lastText(), "Note Saved!");
    });
    EXPECT_EQ(scalar("SELECT Note FROM Customer WHERE zekuid = '" + utf8(customer) + "'"),
              "Pays on Fridays\nCall first");
}

// The title is worked out from the payment rows and not from the stored total: 100 - (60 + 39.99)
// leaves 0.01, although 99.98 is stored. A remainder of one cent already counts as paid in full,
// so adding a payment is refused there too.
TEST_F(LayawayTest, RemainingBalanceAndTheCorrectedTotal) {
    const zekString customer = addCustomer(u"Lia", u"Brook");
    struct Case {
        double total, stored;
        std::vector<double> paid;
        const char* title;
        const char* storedAfter;
        bool fullyPaid;
    } cases[] = {
        {100, 100, {60, 40}, "[Tablet] Payments / Remaining Balance = [0.00]", "100.00", true},
        {100, 99.98, {60, 39.99}, "[Tablet] Payments / Remaining Balance = [0.01]", "99.98", true},
        // A cent's difference is left as stored; two cents are rewritten.
        {100, 50.01, {50}, "[Tablet] Payments / Remaining Balance = [50.00]", "50.01", false},
        {100, 50.02, {50}, "[Tablet] Payments / Remaining Balance = [50.00]", "50.00", false},
    };
    for (const Case& c : cases) {
        const zekString item = addItem(customer, c.total, c.stored);
        for (double amount : c.paid) addPayment(item, customer, tender(u"Cash", amount));
        // Has to follow the payments, since each save moves PaymentsTotal and would overwrite the
        // difference planted here.
        sql("UPDATE Layaway SET PaymentsTotal = " + std::to_string(c.stored) + " WHERE zekuid = '" +
            utf8(item) + "'");
        // Starts at a value no case expects, so the 0 checked at the end must have been read from
        // the dialog.
        int changed = -1;
        inPayments(
            item,
            [&](App_LayawayPanelPaymentsDialog& dialog) {
                EXPECT_EQ(utf8(dialog.getGrid().getTitle()), c.title);
                messages.boxes.clear();
                clickRow(dialog, dialog.getGrid(), 0, u"ADDROW");
                EXPECT_EQ(lastText(),
                          c.fullyPaid ? "This layway item has already been paid in full" : "<none>");
            },
            &changed);
        EXPECT_EQ(stored("printf('%.2f', PaymentsTotal)", item), c.storedAfter) << c.title;
        // Opening the window clears the flag, so a correction alone does not reload the items.
        EXPECT_EQ(changed, 0);
    }
}

TEST_F(LayawayTest, TakingAPaymentWritesItAgainstTheItem) {
    const zekString customer = addCustomer(u"Lia", u"Brook");
    const zekString item = addItem(customer, 300, 0);
    // One tender for two adds: the first takes 120 and leaves 300 - 120 = 180.00, the second finds
    // none left and counts as cancelled.
    sales.tenders = {tender(u"Cash", 120)};
    int changed = 0;
    inPayments(
        item,
        [&](App_LayawayPanelPaymentsDialog& dialog) {
            clickRow(dialog, dialog.getGrid(), 0, u"ADDROW");
            EXPECT_EQ(dialog.getGrid().getRowCount(), 1);
            EXPECT_EQ(utf8(dialog.getGrid().getTitle()), "[Tablet] Payments / Remaining Balance = [180.00]");
            // Cancelled in the payment entry: nothing more.
            clickRow(dialog, dialog.getGrid(), 0, u"ADDROW");
            EXPECT_EQ(dialog.getGrid().getRowCount(), 1);
        },
        &changed);
    EXPECT_EQ(changed, 1);
    // The payment entry is opened both times with the same arguments, so the cancelled round is
    // recorded as well.
    EXPECT_EQ(sales.calls, (std::vector<std::string>{"0.000000|", "0.000000|"}));
    // In SQLite, joining NULL with || makes the whole result NULL, so an absent OrderID is turned
    // into empty text first.
    EXPECT_EQ(
        scalar("SELECT LayawayItemID || '|' || CustomerID || '|' || IFNULL(OrderID, '') FROM OrderPayment"),
        utf8(item) + "|" + utf8(customer) + "|");
    EXPECT_EQ(stored("printf('%.2f', PaymentsTotal)", item), "120.00");
    // The payment is credited to the customer at once, while the item itself has charged nothing,
    // so the balance falls from 0 to -120.00.
    EXPECT_EQ(scalar("SELECT printf('%.2f', Balance) FROM Customer WHERE zekuid = '" + utf8(customer) + "'"),
              "-120.00");
}

// A payment of 0.01 is refused as zero by the record, which gives a save that fails after the card
// step. The void must come before the message, so the hold on the card does not wait for someone
// to close a box.
TEST_F(LayawayTest, AnAuthorisedPaymentThatCannotBeStoredIsVoidedFirst) {
    const zekString customer = addCustomer(u"Lia", u"Brook");
    const zekString item = addItem(customer, 300, 0);
    // The amount is refused by the record, after the card was authorised.
    sales.tenders = {tender(u"CreditCard", 0.01, u"4111111111111111", u"T-9001"), tender(u"Cash", 0.01)};
    inPayments(item, [&](App_LayawayPanelPaymentsDialog& dialog) {
        clickRow(dialog, dialog.getGrid(), 0, u"ADDROW");
        // An ASSERT, because the at(0) below would throw if nothing had been voided.
        ASSERT_EQ(voids, std::vector<std::string>{"T-9001"});
        EXPECT_EQ(boxesAtVoid.at(0), 0u) << "voided before the error shows";
        EXPECT_EQ(lastText(), "Payment amount cannot be zero");
        EXPECT_EQ(messages.boxes.back().caption, "Error saving the new layway payment");
        // Nothing authorised, nothing voided.
        clickRow(dialog, dialog.getGrid(), 0, u"ADDROW");
        EXPECT_EQ(voids.size(), 1u);
    });
    EXPECT_EQ(payments(), 0);
}

// Both cases use the one stored payment, so the refused void must run first: it leaves the row for
// the second case to delete. When the void is approved no further box appears, and the
// confirmation question remains the last one.
TEST_F(LayawayTest, DeletingACardPaymentVoidsItFirst) {
    const zekString customer = addCustomer(u"Lia", u"Brook");
    const zekString item = addItem(customer, 300, 0);
    addPayment(item, customer, tender(u"CreditCard", 80, u"4111111111111111", u"T-77"));
    struct Case {
        int approved;
        int rows;
        std::string lastBox;
    } cases[] = {{0, 1, "The transaction cannot be voided"},
                 {1, 0, "Are you sure you want to delete the selected payment?"}};
    for (const Case& c : cases) {
        voidApproved = c.approved;
        messages.answer = kAnswerYes;
        inPayments(item, [&](App_LayawayPanelPaymentsDialog& dialog) {
            ASSERT_EQ(dialog.getGrid().getRowCount(), 1);
            zekString shown;
            dialog.getGrid().getValue(0, u"PaymentReference", shown);
            // The grid shows only the last four digits of the card number, behind a mask.
            EXPECT_EQ(utf8(shown), "****1111");
            clickRow(dialog, dialog.getGrid(), 0, u"DELETEROW");
            EXPECT_EQ(dialog.getGrid().getRowCount(), c.rows);
            EXPECT_EQ(lastText(), c.lastBox);
        });
        EXPECT_EQ(payments(), c.rows) << c.approved;
    }
    // One entry for each attempt: the refused void was asked for as well.
    EXPECT_EQ(voids, (std::vector<std::string>{"T-77", "T-77"}));
    EXPECT_EQ(stored("printf('%.2f', PaymentsTotal)", item), "0.00");
    EXPECT_EQ(scalar("SELECT printf('%.2f', Balance) FROM Customer WHERE zekuid = '" + utf8(customer) + "'"),
              "0.00");
}

TEST_F(LayawayTest, AnUnreachableGatewaysFailureWaitsUntilTheFileIsFree) {
    // Takes out the fixture's void function, so that the delete runs into the unreachable gateway
    // instead of a prepared answer.
    setCardVoidFunction(nullptr);
    gatewaytest::UnreachableGateway unreachable;
    const zekString customer = addCustomer(u"Lia", u"Brook");
    const zekString item = addItem(customer, 300, 0);
    const zekString target =
        addPayment(item, customer, tender(u"CreditCard", 80, u"4111111111111111", u"T-79"));
    // The authorisation is read before the delete, so that the check at the end can tell whether
    // it was left exactly as it was.
    const std::string before = scalar(unreachable.authorisationOf(target));
    messages.answer = kAnswerYes;
    // Tries a write to the same database file while the refusal is on the screen. A transaction
    // still held open by the delete would lock that write out, and the result would not be
    // SQLITE_OK.
    unreachable.probeWhileRefused(messages, folder.file("QuvoCellular.db"));
    inPayments(item, [&](App_LayawayPanelPaymentsDialog& dialog) {
        clickRow(dialog, dialog.getGrid(), 0, u"DELETEROW");
        EXPECT_EQ(dialog.getGrid().getRowCount(), 1);
    });
    // Unhooks the probe, since the message log belongs to the fixture and outlives the local
    // gateway object.
    messages.whileShown = nullptr;
    EXPECT_EQ(unreachable.writtenMeanwhile, SQLITE_OK) << "another till saves while the refusal shows";
    EXPECT_TRUE(unreachable.isRefusal(lastText())) << lastText();
    EXPECT_EQ(messages.boxes.back().caption, "Payment Processing Error");
    EXPECT_EQ(payments(), 1);
    EXPECT_EQ(scalar(unreachable.authorisationOf(target)), before)
        << "the payment and its authorisation stay";
    EXPECT_EQ(stored("printf('%.2f', PaymentsTotal)", item), "80.00");
}

// The trigger makes SQLite refuse the DELETE, while the void itself would have been approved. The
// empty void list therefore shows that the card's hold is not given up for a payment that has to
// stay.
TEST_F(LayawayTest, APaymentThatCannotBeDeletedKeepsItsAuthorisation) {
    const zekString customer = addCustomer(u"Lia", u"Brook");
    const zekString item = addItem(customer, 300, 0);
    addPayment(item, customer, tender(u"CreditCard", 80, u"4111111111111111", u"T-78"));
    sql("CREATE TRIGGER refuse_delete BEFORE DELETE ON OrderPayment BEGIN SELECT RAISE(ABORT, 'disk "
        "full'); END");
    voidApproved = 1;
    messages.answer = kAnswerYes;
    inPayments(item, [&](App_LayawayPanelPaymentsDialog& dialog) {
        clickRow(dialog, dialog.getGrid(), 0, u"DELETEROW");
        EXPECT_EQ(dialog.getGrid().getRowCount(), 1);
        EXPECT_EQ(messages.boxes.back().caption, "Error deleting selected payment");
    });
    EXPECT_TRUE(voids.empty()) << "the payment stays, and so its hold on the card";
    EXPECT_EQ(payments(), 1);
    EXPECT_EQ(scalar("SELECT printf('%.2f', Balance) FROM Customer WHERE zekuid = '" + utf8(customer) + "'"),
              "-80.00");
}

// The refused round comes first, because the allowed one removes the only payment. A cash payment
// has no transaction, so neither round has anything to void.
TEST_F(LayawayTest, DeletingAPaymentTakesTheRightToEditPayments) {
    const zekString customer = addCustomer(u"Lia", u"Brook");
    const zekString item = addItem(customer, 300, 0);
    addPayment(item, customer, tender(u"Cash", 50));
    const zekString clerk = addEmployee(u"clerk", u"pw", u"1");
    for (bool allowed : {false, true}) {
        // Both arms name the type, since a bare braced list cannot be an operand of the
        // conditional operator.
        setRights(clerk, allowed ? std::initializer_list<const char16_t*>{u"EditPayments"}
                                 : std::initializer_list<const char16_t*>{});
        logIn(clerk, u"clerk");
        messages.boxes.clear();
        inPayments(item, [&](App_LayawayPanelPaymentsDialog& dialog) {
            clickRow(dialog, dialog.getGrid(), 0, u"DELETEROW");
        });
        // The first box decides: without the right the refusal appears in place of the question.
        EXPECT_EQ(captions().at(0), allowed ? "Confirm Deletion" : "Unauthorized");
        EXPECT_EQ(payments(), allowed ? 0 : 1);
    }
    EXPECT_TRUE(voids.empty());
}

// An unknown key is reported once, as the dialog opens, and the dialog then holds no item. Adding
// a payment after that shows no second box and never reaches the payment entry.
TEST_F(LayawayTest, AnUnknownItemOpensEmpty) {
    inPayments(u"no-such-item", [&](App_LayawayPanelPaymentsDialog& dialog) {
        EXPECT_EQ(utf8(dialog.getItemId()), "");
        clickRow(dialog, dialog.getGrid(), 0, u"ADDROW");
    });
    EXPECT_EQ(texts(), std::vector<std::string>{"Invalid Layaway Item ID"});
    EXPECT_EQ(captions(), std::vector<std::string>{"Layaway Payments"});
    messages.boxes.clear();
    // With no key given at all, the dialog opens without a message.
    inPayments(zekString(), [](App_LayawayPanelPaymentsDialog&) {});
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_TRUE(sales.calls.empty());
}

} // namespace
