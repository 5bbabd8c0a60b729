// The received-inventory history over a schema-built SQLite file: the rows each filter lists, and
// the corrections that move the order's received quantities with the row and never the stock.
#include "app/inventory/App_ReceivedInventoryHistoryDialog.h"
#include "foundation/dates.h"
#include "receivingFixture.h"
#include "records/core/ProductInventory.h"
#include "ui/dialogs/zekCalendarDialog.h"
#include "ui/dialogs/zekGetNumberDialog.h"

namespace {

using receivingtest::ReceivingTest;
using shelltest::utf8;

// Seeds one order received in full plus one receipt without an order, then drives the history
// dialog through a queue of steps. Each test queues its steps first and calls run() last, because
// the steps only execute inside showModal(). Results are read back with SQL through lines() and
// quantities(), so the checks see what was stored and not what the grid shows. Locals that steps
// capture by reference must live until run() returns.
class ReceivedHistory : public ReceivingTest {
protected:
    void SetUp() override {
        ReceivingTest::SetUp();
        phone = addProduct(u"PH-1", u"Phone One");
        acme = addSupplier(u"Acme Wireless");
        nova = addSupplier(u"Nova Parts");
        // Two lines of the phone, received in full.
        number =
            addOrder(acme, {{phone, u"PH-1", u"Phone One", 6}, {phone, u"PH-1", u"Phone One", 4}}, &orderId);
        // Both lines start full, 6 and 4, which matches the receipt of 10 made next; a correction
        // of that row then has exactly 10 units to take back.
        sql("UPDATE PurchaseOrderDetail SET ReceivedQuantity = OrderQuantity");
        ordered = receipt(acme, orderId, 10, "ordered");
        loose = receipt(nova, zekString(), 3, "loose");
    }
    // Saves the row directly through its record, without the receiving screen. An empty order key
    // makes a receipt that belongs to no order, and the invoice text doubles as the row's readable
    // name in the checks.
    zekString receipt(const zekString& supplier, const zekString& order, double quantity,
                      const std::string& invoice) {
        ProductInventory row;
        row.ProductID = phone;
        row.SupplierID = supplier;
        row.PurchaseOrderID = order;
        row.Quantity = quantity;
        row.Cost = 2;
        row.SupplierInvoiceNo = zekString::utf8ToWide(invoice);
        zekString message;
        EXPECT_EQ(row.save(message), 1) << utf8(message);
        return row.zekuid;
    }
    // The inner select does the sorting, since group_concat joins rows in the order it gets them;
    // rowid order is the order the lines were added.
    std::string lines() {
        return scalar(
            "SELECT group_concat(printf('%.0f', ReceivedQuantity), ',') FROM (SELECT ReceivedQuantity "
            "FROM PurchaseOrderDetail ORDER BY rowid)");
    }
    std::string quantities() {
        return scalar("SELECT group_concat(x, ',') FROM (SELECT SupplierInvoiceNo || ' ' || printf('%.2f', "
                      "Quantity) AS x FROM ProductInventory ORDER BY rowid)");
    }
    // Grid rows carry generated keys, so each is translated to its invoice text, in grid order:
    // "loose|ordered".
    std::string listed(App_ReceivedInventoryHistoryDialog& dialog) {
        std::string invoices;
        auto& grid = dialog.getHistory().getGrid();
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            zekString id;
            grid.getValue(row, u"zekuid", id);
            invoices +=
                (row ? "|" : "") +
                scalar("SELECT SupplierInvoiceNo FROM ProductInventory WHERE zekuid = '" + utf8(id) + "'");
        }
        return invoices;
    }
    // A key that is not listed leaves the selection as it was.
    void select(App_ReceivedInventoryHistoryDialog& dialog, const zekString& id) {
        auto& grid = dialog.getHistory().getGrid();
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            zekString key;
            grid.getValue(row, u"zekuid", key);
            if (key == id) grid.selectRow(row);
        }
    }
    // Must be queued right after the step that opens the prompt. The ASSERT leaves only this step,
    // not the whole test.
    void thenNumber(const std::string& value) {
        then([this, value] {
            auto* prompt = top<zekGetNumberDialog>();
            ASSERT_NE(prompt, nullptr) << "the number prompt is open";
            prompt->getNumberField().setValue(zekString::utf8ToWide(value));
            prompt->getOkButton().fireAction();
        });
    }
    // Takes two steps because Edit opens a modal prompt: the first step is still inside
    // fireAction() when the second one answers it.
    void edit(App_ReceivedInventoryHistoryDialog& dialog, const zekString& id, const std::string& value) {
        then([this, &dialog, id] {
            select(dialog, id);
            dialog.getEditButton().fireAction();
        });
        thenNumber(value);
    }
    // Queues Close behind everything else, so no step may be added after this call. A leftover
    // step means some expected dialog did not open or close in turn.
    void run(App_ReceivedInventoryHistoryDialog& dialog) {
        then([&dialog] { dialog.getCloseButton().fireAction(); });
        dialog.showModal(&owner);
        EXPECT_TRUE(scope.platform.script.empty()) << "every step ran";
    }

    // number is the order number typed into the filter, orderId the key stored in the receipt
    // rows.
    zekString phone, acme, nova, number, orderId, ordered, loose;
};

TEST_F(ReceivedHistory, CorrectionsMoveTheOrderLinesInWholeUnitsAndNotTheStock) {
    App_ReceivedInventoryHistoryDialog dialog;
    std::string afterLower, afterSame, afterRaise;
    const std::string stock = stockOf(phone);
    // Going from 10 to 4 withdraws 6, starting at the last line: the second gives its 4, the first
    // gives 2 and keeps 4.
    edit(dialog, ordered, "4");
    then([&] { afterLower = lines() + " " + quantities(); });
    edit(dialog, ordered, "4");
    then([&] { afterSame = lines(); });
    edit(dialog, ordered, "12");
    then([&] { afterRaise = lines() + " " + quantities(); });
    // A row received without an order goes alone.
    then([&] {
        select(dialog, loose);
        dialog.getDeleteButton().fireAction();
    });
    run(dialog);

    // 6 withdrawn over both lines, 8 added: both fill up to what they ordered, the 2 left reach no line.
    EXPECT_EQ(afterLower, "4,0 ordered 4.00,loose 3.00");
    EXPECT_EQ(afterSame, "4,0");
    EXPECT_EQ(afterRaise, "6,4 ordered 12.00,loose 3.00");
    EXPECT_EQ(quantities(), "ordered 12.00");
    EXPECT_EQ(lines(), "6,4");
    EXPECT_EQ(boxes(), "Are you sure you want to delete the selected received item?|Confirm Deletion");
    EXPECT_EQ(stockOf(phone), stock);
}

TEST_F(ReceivedHistory, AFailingOrderLineWriteKeepsTheRowAsItWas) {
    // Created after SetUp(), which itself updates this table and would be aborted by the trigger.
    sql("CREATE TRIGGER lineLocked BEFORE UPDATE ON PurchaseOrderDetail BEGIN SELECT RAISE(ABORT, 'line is "
        "locked'); END");
    App_ReceivedInventoryHistoryDialog dialog;
    edit(dialog, ordered, "4");
    then([&] {
        select(dialog, ordered);
        dialog.getDeleteButton().fireAction();
    });
    run(dialog);
    EXPECT_EQ(quantities(), "ordered 10.00,loose 3.00");
    EXPECT_EQ(lines(), "6,4");
    // One box for the failed edit, then the delete's confirmation, then its failure; hence the
    // indexes 0 and 2 below.
    ASSERT_EQ(messages.boxes.size(), 3u);
    EXPECT_NE(messages.boxes[0].text.find("line is locked"), std::string::npos) << messages.boxes[0].text;
    EXPECT_NE(messages.boxes[2].text.find("line is locked"), std::string::npos) << messages.boxes[2].text;
}

TEST_F(ReceivedHistory, TheListKeepsToThisMonthAndTheOrderWinsOverTheSupplier) {
    zekString today, lastMonth;
    todayYmd(today);
    // The day before the first of this month: on 20240315 this gives 20240301, then 20240229.
    lastMonth = today.left(6) + u"01";
    subtractDaysFromYmd(lastMonth, 1);
    const zekString old = receipt(acme, zekString(), 1, "last month");
    sql("UPDATE ProductInventory SET CreatedDate = '" + utf8(lastMonth) + "' WHERE zekuid = '" + utf8(old) +
        "'");
    App_ReceivedInventoryHistoryDialog dialog;
    std::string opened, typedOnly, bySupplier, noSuchOrder, nothingSelected;
    then([&] {
        opened = listed(dialog);
        // Setting the text alone must not refilter; the number takes effect with the next filter
        // run, here the supplier choice.
        dialog.getPurchaseOrderField().setText(number);
        typedOnly = listed(dialog);
        dialog.getSupplierButton().fireAction();
    });
    thenPickEmployee(nova);
    then([&] {
        // The number typed earlier belongs to Acme's order, so "ordered" is listed although Nova
        // Parts was picked; by supplier it would be "loose".
        bySupplier = listed(dialog);
        dialog.getPurchaseOrderField().setText(u"99999");
        dialog.applyFilters();
        noSuchOrder = listed(dialog);
        // The list is empty here, so Edit has no row, shows a message and opens no prompt to
        // answer.
        dialog.getEditButton().fireAction();
        nothingSelected = boxes();
    });
    run(dialog);

    EXPECT_EQ(opened, "loose|ordered");
    EXPECT_EQ(typedOnly, opened);
    EXPECT_EQ(bySupplier, "ordered");
    EXPECT_EQ(noSuchOrder, "");
    EXPECT_EQ(nothingSelected, "No item is selected|");
    EXPECT_EQ(utf8(dialog.getStartDate()), utf8(today.left(6)) + "01");
}

} // namespace
