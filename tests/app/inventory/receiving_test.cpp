// Receiving over a schema-built SQLite file: receipts against an order's lines and without an
// order, the rows, stock and order lines they leave, and the refusals that write nothing.
#include "app/inventory/App_ReceivedInventoryDialog.h"
#include "receivingFixture.h"

namespace {

using receivingtest::ReceivingTest;
using shelltest::utf8;

class Receiving : public ReceivingTest {
protected:
    void SetUp() override {
        ReceivingTest::SetUp();
        phone = addProduct(u"PH-1", u"Phone One", 5);
        charger = addProduct(u"CH-1", u"Charger");
        acme = addSupplier(u"Acme Wireless");
        // The charger's line carries a SKU no product has: it is mapped by its name.
        number = addOrder(acme, {{phone, u"PH-1", u"Phone One", 10}, {charger, u"OLD-CH", u"Charger", 3}},
                          &orderId);
    }
    void pressThen(zekButton& button) {
        then([&button] { button.fireAction(); });
    }
    void chooseOrder(App_ReceivedInventoryDialog& dialog) {
        pressThen(dialog.getPurchaseOrderButton());
        thenString(utf8(number));
    }
    std::string receipts() {
        return scalar(
            "SELECT group_concat(x, ',') FROM (SELECT ProductID || ' ' || printf('%.2f', Quantity) || ' ' || "
            "printf('%.2f', Cost) || ' ' "
            "|| PurchaseOrderID || ' ' || SupplierID || ' ' || SupplierInvoiceNo || ' ' || ShipmentDate "
            "AS x FROM ProductInventory ORDER BY rowid)");
    }
    std::string received() {
        return scalar(
            "SELECT group_concat(printf('%.2f', ReceivedQuantity), ',') FROM (SELECT ReceivedQuantity FROM "
            "PurchaseOrderDetail ORDER BY rowid)");
    }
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
        skus = column(dialog.getGrid(), u"Sku") + " " + column(dialog.getGrid(), u"MappedToExistingProduct");
        shownSupplier = utf8(dialog.getSupplierField().getText());
        dialog.getGrid().selectRow(0);
        dialog.getReceiveOrderItemButton().fireAction();
    });
    thenValues({"INV-7", "Dec 20"});
    thenValues({"2.5", "3"});
    // The second receipt of the shipment asks for the item only; half a unit ends quietly.
    then([&] { dialog.getReceiveOrderItemButton().fireAction(); });
    thenValues({"0.5", "3"});
    then([&] {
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
    EXPECT_EQ(receipts(), utf8(phone) + " 2.50 3.00" + tail + "," + utf8(charger) + " 4.00 1.25" + tail);
    EXPECT_EQ(stockOf(phone), "7.00");
    EXPECT_EQ(stockOf(charger), "4.00");
    EXPECT_EQ(received(), "2.00,4.00");
    EXPECT_EQ(gridReceived, "2|4 PH-1|CH-1");
}

TEST_F(Receiving, WithoutAnOrderTheSupplierIsNamedOnceAndNoLineMoves) {
    App_ReceivedInventoryDialog dialog;
    std::string rows;
    chooseOrder(dialog);
    pressThen(dialog.getNoPurchaseOrderButton());
    pressThen(dialog.getReceiveNonOrderItemButton());
    thenValues({"Acme Wireless", "INV-9", "Dec 21"});
    // A known SKU keeps the product's stored name.
    thenValues({"PH-1", "Typed Name", "2.5", "2"});
    pressThen(dialog.getReceiveNonOrderItemButton());
    thenValues({"CH-1", "Charger", "0.5", "2"});
    then([&] {
        rows = column(dialog.getGrid(), u"Description") + " " + column(dialog.getGrid(), u"ReceivedQuantity");
    });
    run(dialog);

    EXPECT_EQ(boxes(), "You must enter the product sku, product name, and the received quantity|");
    EXPECT_EQ(receipts(), utf8(phone) + " 2.50 2.00  " + utf8(acme) + " INV-9 Dec 21");
    EXPECT_EQ(stockOf(phone), "7.00");
    EXPECT_EQ(received(), "0.00,0.00");
    EXPECT_EQ(rows, "Phone One 2.50");
}

TEST_F(Receiving, RefusalsWriteNothing) {
    struct Case {
        const char* name;
        bool order;
        std::vector<std::vector<std::string>> answers;
        int questionAnswer;
        std::string boxes;
    };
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

TEST_F(Receiving, AnUnknownSkuBecomesAProductOfTheChosenCategoryTogetherWithItsReceipt) {
    struct Case {
        const char* name;
        zekString category; // empty: the picker is cancelled
        bool receiptRefused;
        std::string boxes;
        std::string product;
        std::string rows;
    };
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
        thenPick(c.category);
        then([&] { rows = column(dialog.getGrid(), u"Sku"); });
        run(dialog);
        EXPECT_EQ(boxes(), c.boxes) << c.name;
        EXPECT_EQ(scalar("SELECT Sku || ' ' || Name || ' ' || CategoryID || ' ' || printf('%.2f', "
                         "CurrentInventory) FROM Product WHERE Sku = 'NEW-1'"),
                  c.product)
            << c.name;
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProductInventory"), c.product.empty() ? "0" : "1") << c.name;
        EXPECT_EQ(rows, c.rows) << c.name;
        sql("DROP TRIGGER IF EXISTS receiptLocked");
        sql("DELETE FROM ProductInventory");
        sql("DELETE FROM Product WHERE Sku = 'NEW-1'");
    }
}

TEST_F(Receiving, AnUnknownSupplierIsAddedOnlyWithTheSupplierRight) {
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
        setRights(clerk, c.editSuppliers
                             ? std::initializer_list<const char16_t*>{u"ReceiveInventory", u"EditSuppliers"}
                             : std::initializer_list<const char16_t*>{u"ReceiveInventory"});
        getApplication().setCurrentUser(clerk, u"clerk");
        reloadCurrentUserPermissions();
        App_ReceivedInventoryDialog dialog;
        pressThen(dialog.getNoPurchaseOrderButton());
        pressThen(dialog.getReceiveNonOrderItemButton());
        thenValues({"Nova Parts", "INV-3", ""});
        if (c.editSuppliers) thenValues({"PH-1", "Phone One", "1", "9"});
        run(dialog);
        std::string shownBoxes;
        for (const auto& box : messages.boxes)
            shownBoxes += (shownBoxes.empty() ? "" : "; ") +
                          (box.text.rfind("Unauthorized", 0) == 0 || box.caption == "Unauthorized"
                               ? "Unauthorized|"
                               : box.text + "|" + box.caption);
        EXPECT_EQ(shownBoxes, c.boxes) << c.name;
        EXPECT_EQ(supplierForm.calls, c.formCalls) << c.name;
        EXPECT_EQ(scalar("SELECT ifnull(group_concat(SupplierID), '') FROM ProductInventory"),
                  c.supplierStored)
            << c.name;
    }
}

TEST_F(Receiving, AFailingOrderLineWriteTakesTheReceiptBack) {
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
    EXPECT_NE(messages.boxes[0].text.find("line is locked"), std::string::npos) << messages.boxes[0].text;
    EXPECT_EQ(receipts(), "");
    EXPECT_EQ(stockOf(phone), "5.00");
    EXPECT_EQ(received(), "0.00,0.00");
    EXPECT_EQ(gridReceived, "0|0");
}

} // namespace
