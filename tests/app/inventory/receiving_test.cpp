// Receiving over a schema-built SQLite file: receipts against an order's lines and without an
// order, the rows, stock and order lines they leave, and the refusals that write nothing.
#include "app/inventory/App_ReceivedInventoryDialog.h"
#include "app/inventory/ProductInventoryDialog.h"
#include "app/inventory/ProductInventoryItemDialog.h"
#include "receivingFixture.h"

namespace {

using receivingtest::ReceivingTest;
using receivingtest::wide;
using shelltest::utf8;

// Drives the receiving screen by queued steps and checks what each receipt leaves in three places:
// the receipt row, the product's stock and the order line. A test queues button presses and form
// answers in the order the dialogs open, then calls run(), which adds the closing step and
// executes them all. The first receipt of a shipment opens a form for the shipment's data and then
// one for the item; later receipts in the same dialog open the item form only. One answer too many
// or too few makes a step find the wrong window and fail.
class Receiving : public ReceivingTest {
protected:
    void SetUp() override {
        ReceivingTest::SetUp();
        // The phone starts with 5 in stock and the charger with none, so 7.00 in a later check
        // means that 2 units were added.
        phone = addProduct(u"PH-1", u"Phone One", 5);
        charger = addProduct(u"CH-1", u"Charger");
        acme = addSupplier(u"Acme Wireless");
        // The charger's line carries a SKU no product has: it is mapped by its name.
        number = addOrder(acme, {{phone, u"PH-1", u"Phone One", 10}, {charger, u"OLD-CH", u"Charger", 3}},
                          &orderId);
    }
    // Holds the button by reference, so its dialog has to outlive run().
    void pressThen(zekButton& button) {
        then([&button] { button.fireAction(); });
    }
    // Queues two steps: the button opens a text prompt, and the second step types the order number
    // into it.
    void chooseOrder(App_ReceivedInventoryDialog& dialog) {
        pressThen(dialog.getPurchaseOrderButton());
        thenString(utf8(number));
    }
    // Joining with || gives NULL as soon as one part is NULL, so a receipt without an order shows
    // up here only because its order key is empty text; it then appears as two spaces in a row.
    // Without any receipt the tests expect an empty string.
    std::string receipts() {
        return scalar(
            "SELECT group_concat(x, ',') FROM (SELECT ProductID || ' ' || printf('%.2f', Quantity) || ' ' || "
            "printf('%.2f', Cost) || ' ' "
            "|| PurchaseOrderID || ' ' || SupplierID || ' ' || SupplierInvoiceNo || ' ' || ShipmentDate "
            "AS x FROM ProductInventory ORDER BY rowid)");
    }
    // Gives both order lines in the order they were added, the phone first: "2.00,4.00".
    std::string received() {
        return scalar(
            "SELECT group_concat(printf('%.2f', ReceivedQuantity), ',') FROM (SELECT ReceivedQuantity FROM "
            "PurchaseOrderDetail ORDER BY rowid)");
    }
    // Must be the last call that queues anything, as the Done step ends the modal loop that
    // executes the others.
    void run(App_ReceivedInventoryDialog& dialog) {
        then([&dialog] { dialog.getDoneButton().fireAction(); });
        dialog.showModal(&owner);
        EXPECT_TRUE(scope.platform.script.empty()) << "every step ran";
    }

    zekString phone, charger, acme, number, orderId;
};

TEST_F(Receiving, OrderLinesReceivedInWholeUnitsAndMappedByName) {
    App_ReceivedInventoryDialog dialog;
    std::string skus, shownSupplier, gridReceived;
    chooseOrder(dialog);
    then([&] {
        // The second line's SKU matches no product, so before its receipt the grid shows it blank
        // and unmapped: "PH-1|" and "Y|N".
        skus = column(dialog.getGrid(), u"Sku") + " " + column(dialog.getGrid(), u"MappedToExistingProduct");
        shownSupplier = utf8(dialog.getSupplierField().getText());
        dialog.getGrid().selectRow(0);
        dialog.getReceiveOrderItemButton().fireAction();
    });
    // Shipment form first (invoice number, shipment date), then the item form (quantity, cost).
    thenValues({"INV-7", "Dec 20"});
    thenValues({"2.5", "3"});
    // The second receipt of the shipment asks for the item only; half a unit ends quietly.
    then([&] { dialog.getReceiveOrderItemButton().fireAction(); });
    thenValues({"0.5", "3"});
    then([&] {
        // 4 are received where 3 were ordered: the line takes all 4, and mapping by name fills in
        // CH-1 as its SKU.
        dialog.getGrid().selectRow(1);
        dialog.getReceiveOrderItemButton().fireAction();
    });
    thenValues({"4", "1.25"});
    then([&] {
        gridReceived = column(dialog.getGrid(), u"ReceivedQuantity") + " " + column(dialog.getGrid(), u"Sku");
    });
    run(dialog);

    EXPECT_EQ(skus, "PH-1| Y|N");
    EXPECT_EQ(shownSupplier, "Acme Wireless");
    EXPECT_EQ(boxes(), "");
    const std::string tail = " " + utf8(orderId) + " " + utf8(acme) + " INV-7 Dec 20";
    // The receipt row keeps the typed 2.50, while stock and order line move by whole units only: 5
    // + 2 = 7.00 and 0 + 2 = 2.00. The 0.5 receipt left no row at all.
    EXPECT_EQ(receipts(), utf8(phone) + " 2.50 3.00" + tail + "," + utf8(charger) + " 4.00 1.25" + tail);
    EXPECT_EQ(stockOf(phone), "7.00");
    EXPECT_EQ(stockOf(charger), "4.00");
    EXPECT_EQ(received(), "2.00,4.00");
    EXPECT_EQ(gridReceived, "2|4 PH-1|CH-1");
}

TEST_F(Receiving, WithoutAnOrderTheSupplierIsNamedOnceAndNoLineMoves) {
    App_ReceivedInventoryDialog dialog;
    std::string rows;
    // An order is chosen first so that the next button has one to drop; the receipt must then
    // carry no order key and leave the order's lines at 0.
    chooseOrder(dialog);
    pressThen(dialog.getNoPurchaseOrderButton());
    pressThen(dialog.getReceiveNonOrderItemButton());
    // Without an order the shipment form starts with the supplier's name, and the item form asks
    // for SKU, name, quantity and cost.
    thenValues({"Acme Wireless", "INV-9", "Dec 21"});
    // A known SKU keeps the product's stored name.
    thenValues({"PH-1", "Typed Name", "2.5", "2"});
    pressThen(dialog.getReceiveNonOrderItemButton());
    // Half a unit is refused with a message here, whereas the order path ends without one. No
    // supplier form is queued before it, since the shipment is already described.
    thenValues({"CH-1", "Charger", "0.5", "2"});
    then([&] {
        rows = column(dialog.getGrid(), u"Description") + " " + column(dialog.getGrid(), u"ReceivedQuantity");
    });
    run(dialog);

    EXPECT_EQ(boxes(), "You must enter the product sku, product name, and the received quantity|");
    EXPECT_EQ(receipts(), utf8(phone) + " 2.50 2.00  " + utf8(acme) + " INV-9 Dec 21");
    EXPECT_EQ(stockOf(phone), "7.00");
    EXPECT_EQ(received(), "0.00,0.00");
    // This grid shows the quantity as typed, 2.50, with the stored product name; the grid of an
    // order shows whole received units instead.
    EXPECT_EQ(rows, "Phone One 2.50");
}

TEST_F(Receiving, RefusalsWriteNothing) {
    struct Case {
        const char* name;
        bool order;
        // One entry for each form that opens, in order; the refusal comes after the last one, so
        // no further form may be queued.
        std::vector<std::vector<std::string>> answers;
        int questionAnswer;
        std::string boxes;
    };
    // The first and third cases stop at the shipment form. The second passes it with an empty
    // date, which is accepted, and is refused only by answering No to the missing cost.
    const std::vector<Case> cases = {
        {"no invoice number",
         true,
         {{"", "Dec 20"}},
         kAnswerYes,
         "You must enter the supplier invoice number before an item can be received|"},
        {"cost left out, not confirmed",
         true,
         {{"INV-1", ""}, {"2", ""}},
         kAnswerNo,
         "You did not specify a cost, are you sure you want to save the received quantity without specifying "
         "the cost?|Cost Missing; Nothing added|"},
        {"no supplier name",
         false,
         {{"", "INV-1", ""}},
         kAnswerYes,
         "You must specify the supplier name from whom you received the inventory|"},
    };
    for (const Case& c : cases) {
        // Boxes and the answer to questions live in the fixture and carry over between cases,
        // unlike the dialog. The tables need no reset as long as each case writes nothing.
        messages.boxes.clear();
        messages.answer = c.questionAnswer;
        App_ReceivedInventoryDialog dialog;
        if (c.order) {
            chooseOrder(dialog);
            then([&] {
                dialog.getGrid().selectRow(0);
                dialog.getReceiveOrderItemButton().fireAction();
            });
        } else {
            pressThen(dialog.getNoPurchaseOrderButton());
            pressThen(dialog.getReceiveNonOrderItemButton());
        }
        for (const auto& answer : c.answers) thenValues(answer);
        run(dialog);
        EXPECT_EQ(boxes(), c.boxes) << c.name;
        EXPECT_EQ(receipts(), "") << c.name;
        EXPECT_EQ(stockOf(phone), "5.00") << c.name;
    }
}

TEST_F(Receiving, AQuantityIsReadOnceAsAPlainDecimalByEveryReceivingPath) {
    enum Path { OrderItem, NonOrderItem, StockEntry };
    struct Case {
        const char* text;
        bool taken;
        std::string row; // the stored quantity when taken
        std::string stock;
        std::string received; // the order line after a receipt against it
    };
    // Spaces around the number are accepted. 999999999 is the largest value taken and 1000000000
    // the first one refused; an exponent, a comma, a sign and a 13-digit text with a leading zero
    // are refused too. Refused cases leave the remaining members empty, since the checks then use
    // fixed values.
    const std::vector<Case> cases = {
        {"2.5", true, "2.50", "7.00", "2.00"},
        {" 3 ", true, "3.00", "8.00", "3.00"},
        {"999999999", true, "999999999.00", "1000000004.00", "999999999.00"},
        {"1e3", false},
        {"0123456789012", false},
        {"1000000000", false},
        {"12,5", false},
        {"-4", false},
    };
    // What each path says to a refused quantity; receiving against an order says nothing.
    const std::vector<std::pair<Path, std::string>> paths = {
        {OrderItem, ""},
        {NonOrderItem, "You must enter the product sku, product name, and the received quantity|"},
        {StockEntry, "Please enter a quantity|"},
    };
    for (const auto& [path, refusal] : paths) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " by path " + std::to_string(path));
            messages.boxes.clear();
            // Puts back the state after SetUp(), because all paths and cases share one database:
            // no receipts, 5 phones, nothing received.
            sql("DELETE FROM ProductInventory");
            sql("UPDATE Product SET CurrentInventory = 5 WHERE zekuid = '" + utf8(phone) + "'");
            sql("UPDATE PurchaseOrderDetail SET ReceivedQuantity = 0");
            std::string gridReceived;
            if (path == StockEntry) {
                ProductInventoryDialog list(phone);
                then([&] { list.getAddButton().fireAction(); });
                then([&] {
                    auto* form = top<ProductInventoryItemDialog>();
                    ASSERT_NE(form, nullptr) << "the stock entry form is open";
                    form->getSupplierChoice().selectValue(acme);
                    form->getQuantityField().setText(wide(c.text));
                    form->getCostField().setText(u"1");
                    form->defaultAction();
                    // A refused quantity leaves the form open, and it has to go before the next
                    // step can press Close on the list beneath it.
                    if (top<ProductInventoryItemDialog>() == form) form->cancelAction();
                });
                then([&] { list.getCloseButton().fireAction(); });
                list.showModal(&owner);
            } else {
                App_ReceivedInventoryDialog dialog;
                if (path == OrderItem) {
                    chooseOrder(dialog);
                    then([&] {
                        dialog.getGrid().selectRow(0);
                        dialog.getReceiveOrderItemButton().fireAction();
                    });
                    thenValues({"INV-7", ""});
                    thenValues({c.text, "1"});
                } else {
                    pressThen(dialog.getNoPurchaseOrderButton());
                    pressThen(dialog.getReceiveNonOrderItemButton());
                    thenValues({"Acme Wireless", "INV-7", ""});
                    thenValues({"PH-1", "Phone One", c.text, "1"});
                }
                // Read in a step before Done, while the screen is still open.
                then([&] { gridReceived = column(dialog.getGrid(), u"ReceivedQuantity"); });
                run(dialog);
            }
            // Only a receipt against the order moves its line; the other two paths change stock
            // and leave both lines at 0.
            const bool againstOrder = path == OrderItem && c.taken;
            EXPECT_EQ(boxes(), c.taken ? "" : refusal);
            EXPECT_EQ(
                scalar("SELECT ifnull(group_concat(printf('%.2f', Quantity)), '') FROM ProductInventory"),
                c.taken ? c.row : "");
            // Stock gains whole units: 2.5 turns 5 into 7.00, and 999999999 turns it into
            // 1000000004.00.
            EXPECT_EQ(stockOf(phone), c.taken ? c.stock : "5.00");
            EXPECT_EQ(received(), (againstOrder ? c.received : "0.00") + ",0.00");
            if (path == OrderItem)
                EXPECT_EQ(gridReceived, (c.taken ? c.received.substr(0, c.received.size() - 3) : "0") + "|0");
            // A refused item adds no row to this grid, so the column reads empty and not "0".
            if (path == NonOrderItem) EXPECT_EQ(gridReceived, c.taken ? c.row : "");
        }
    }
}

TEST_F(Receiving, AnUnknownSkuBecomesAProductOfTheChosenCategoryTogetherWithItsReceipt) {
    struct Case {
        const char* name;
        zekString category; // empty: the picker is cancelled
        bool receiptRefused;
        std::string boxes;
        std::string product;
        std::string rows;
    };
    // A new product must appear together with its receipt or not at all. The 2.5 received gives
    // the product a stock of 2.00. In the last case the category is chosen, but the receipt's
    // insert fails, and the new product must be gone as well.
    const std::vector<Case> cases = {
        {"category chosen", categoryId, false, "", "NEW-1 New " + utf8(categoryId) + " 2.00", "NEW-1"},
        {"picker cancelled", zekString(), false,
         "No product has the sku NEW-1. You must choose a category for the new product in order to receive "
         "it|",
         "", ""},
        {"receipt refused", categoryId, true, "Error encountered when saving the entered quantity|", "", ""},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        if (c.receiptRefused)
            sql("CREATE TRIGGER receiptLocked BEFORE INSERT ON ProductInventory BEGIN SELECT RAISE(ABORT, "
                "'locked'); END");
        App_ReceivedInventoryDialog dialog;
        std::string rows;
        pressThen(dialog.getNoPurchaseOrderButton());
        pressThen(dialog.getReceiveNonOrderItemButton());
        thenValues({"Acme Wireless", "INV-1", ""});
        thenValues({"NEW-1", "New", "2.5", "1"});
        // An empty key cancels the picker, so this one call serves all three cases.
        thenPick(c.category);
        then([&] { rows = column(dialog.getGrid(), u"Sku"); });
        run(dialog);
        EXPECT_EQ(boxes(), c.boxes) << c.name;
        EXPECT_EQ(scalar("SELECT Sku || ' ' || Name || ' ' || CategoryID || ' ' || printf('%.2f', "
                         "CurrentInventory) FROM Product WHERE Sku = 'NEW-1'"),
                  c.product)
            << c.name;
        // The receipt count follows the product: one row where the product was made, none where it
        // was not.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProductInventory"), c.product.empty() ? "0" : "1") << c.name;
        EXPECT_EQ(rows, c.rows) << c.name;
        // The next case needs NEW-1 to be unknown again and inserts to work, so the trigger, the
        // receipts and the product are removed here.
        sql("DROP TRIGGER IF EXISTS receiptLocked");
        sql("DELETE FROM ProductInventory");
        sql("DELETE FROM Product WHERE Sku = 'NEW-1'");
    }
}

TEST_F(Receiving, AnUnknownSkuBecomesAProductOnlyWithTheProductRight) {
    // The rights given here are replaced by setRights() in each case that runs as the clerk.
    const zekString clerk = addEmployee(u"clerk", u"pass-1", u"1", {u"ReceiveInventory"});
    struct Case {
        const char* name;
        zekString user; // empty: the administrator
        std::vector<const char16_t*> rights;
        // Whether the category picker is expected to open. Without the product right the attempt
        // has to stop before it.
        bool picker;
        std::string boxes;
        std::string product;
    };
    // As a person tries it: refused as the receiving clerk, then received by the administrator.
    const std::vector<Case> cases = {
        {"receiving right only", clerk, {u"ReceiveInventory"}, false, "Category is not set|", ""},
        {"the administrator", zekString(), {}, true, "", "NEW-1 " + utf8(categoryId) + " 2.00"},
        {"receiving and product rights",
         clerk,
         {u"ReceiveInventory", u"EditProducts"},
         true,
         "",
         "NEW-1 " + utf8(categoryId) + " 2.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.boxes.clear();
        // Removes the product made by the previous case; otherwise NEW-1 would be a known SKU and
        // no category would be needed.
        sql("DELETE FROM ProductInventory");
        sql("DELETE FROM Product WHERE Sku = 'NEW-1'");
        if (c.user.length() > 0) {
            setRights(c.user, c.rights);
            getApplication().setCurrentUser(c.user, u"clerk");
        } else {
            getApplication().setCurrentUser(u"0", u"TOLVE");
        }
        // Has to follow both the change of rights and the change of user, so that the dialog works
        // with the rights of this case.
        reloadCurrentUserPermissions();
        App_ReceivedInventoryDialog dialog;
        bool pickerShown = false;
        pressThen(dialog.getNoPurchaseOrderButton());
        pressThen(dialog.getReceiveNonOrderItemButton());
        thenValues({"Acme Wireless", "INV-1", ""});
        thenValues({"NEW-1", "New", "2", "1"});
        // Runs inside the picker when one opened, else on the receiving screen.
        then([&] {
            auto* picker = top<zekIncrementalSearchDialog>();
            pickerShown = picker != nullptr;
            // A missing picker is a valid outcome here, so the step ends without failing and the
            // check after run() decides.
            if (!pickerShown) return;
            picker->showAllRecords();
            for (std::int64_t row = 0; row < picker->grid.getRowCount(); ++row) {
                zekString id;
                picker->grid.getValue(row, u"zekuid", id);
                if (id == categoryId) picker->grid.selectRow(row);
            }
            picker->selectCurrentRow();
        });
        run(dialog);
        EXPECT_EQ(pickerShown, c.picker);
        EXPECT_EQ(boxes(), c.boxes);
        EXPECT_EQ(scalar("SELECT ifnull(group_concat(Sku || ' ' || CategoryID || ' ' || printf('%.2f', "
                         "CurrentInventory)), '') FROM Product WHERE Sku = 'NEW-1'"),
                  c.product);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProductInventory"), c.product.empty() ? "0" : "1");
    }
}

TEST_F(Receiving, AnUnknownSupplierIsAddedOnlyWithTheSupplierRight) {
    // The form double only hands back this id and name and stores no supplier, so finding the id
    // in a receipt proves that it came from the form's answer.
    supplierForm.answerId = "new-supplier-id";
    supplierForm.answerName = "Nova Parts";
    const zekString clerk = addEmployee(u"clerk", u"pass-1", u"1", {u"ReceiveInventory"});
    struct Case {
        const char* name;
        bool editSuppliers;
        std::string boxes;
        std::vector<int> formCalls;
        std::string supplierStored;
    };
    const std::vector<Case> cases = {
        {"without EditSuppliers",
         false,
         "Unauthorized|; You must add or select an existing supplier in order to receive shipments that are "
         "not "
         "associated with a purchase order|",
         {},
         ""},
        // The plain set-up mode, as the administration page opens it.
        {"with EditSuppliers", true, "", {0}, "new-supplier-id"},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        supplierForm.calls.clear();
        sql("DELETE FROM ProductInventory");
        // The lists are written with their type because the conditional operator does not accept
        // bare braces.
        setRights(clerk, c.editSuppliers
                             ? std::initializer_list<const char16_t*>{u"ReceiveInventory", u"EditSuppliers"}
                             : std::initializer_list<const char16_t*>{u"ReceiveInventory"});
        getApplication().setCurrentUser(clerk, u"clerk");
        reloadCurrentUserPermissions();
        App_ReceivedInventoryDialog dialog;
        pressThen(dialog.getNoPurchaseOrderButton());
        pressThen(dialog.getReceiveNonOrderItemButton());
        thenValues({"Nova Parts", "INV-3", ""});
        // Without the right the attempt ends after the shipment form, so an item answer queued
        // then would find no form and fail.
        if (c.editSuppliers) thenValues({"PH-1", "Phone One", "1", "9"});
        run(dialog);
        // Any refusal that starts with or is titled "Unauthorized" is shortened to that word, so
        // the check does not depend on the rest of its text. Other boxes keep the "text|caption"
        // form.
        std::string shownBoxes;
        for (const auto& box : messages.boxes)
            shownBoxes += (shownBoxes.empty() ? "" : "; ") +
                          (box.text.rfind("Unauthorized", 0) == 0 || box.caption == "Unauthorized"
                               ? "Unauthorized|"
                               : box.text + "|" + box.caption);
        EXPECT_EQ(shownBoxes, c.boxes) << c.name;
        // Without the right the supplier form must not be opened at all, hence the empty list.
        EXPECT_EQ(supplierForm.calls, c.formCalls) << c.name;
        EXPECT_EQ(scalar("SELECT ifnull(group_concat(SupplierID), '') FROM ProductInventory"),
                  c.supplierStored)
            << c.name;
    }
}

TEST_F(Receiving, AFailingOrderLineWriteTakesTheReceiptBack) {
    // ABORT undoes only the failing statement, not earlier ones in the same transaction. The
    // receipt and the stock change therefore disappear only if the receiving code takes them back
    // or has not yet written them.
    sql("CREATE TRIGGER lineLocked BEFORE UPDATE ON PurchaseOrderDetail BEGIN SELECT RAISE(ABORT, 'line is "
        "locked'); END");
    App_ReceivedInventoryDialog dialog;
    std::string gridReceived;
    chooseOrder(dialog);
    then([&] {
        dialog.getGrid().selectRow(0);
        dialog.getReceiveOrderItemButton().fireAction();
    });
    thenValues({"INV-7", ""});
    thenValues({"2", "3"});
    then([&] { gridReceived = column(dialog.getGrid(), u"ReceivedQuantity"); });
    run(dialog);

    ASSERT_EQ(messages.boxes.size(), 1u);
    // The trigger's own text has to reach the user inside the one box shown.
    EXPECT_NE(messages.boxes[0].text.find("line is locked"), std::string::npos) << messages.boxes[0].text;
    EXPECT_EQ(receipts(), "");
    EXPECT_EQ(stockOf(phone), "5.00");
    EXPECT_EQ(received(), "0.00,0.00");
    // The grid must not run ahead of the database: after the failure it still shows nothing
    // received on either line.
    EXPECT_EQ(gridReceived, "0|0");
}

} // namespace
