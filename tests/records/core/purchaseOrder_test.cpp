// Purchase orders with their lines, and receiving against them, across a real SQLite file.
#include "foundation/dates.h"
#include "records/core/Product.h"
#include "records/core/ProductInventory.h"
#include "records/core/PurchaseOrderHeader.h"
#include "records/core/support/RecordTestDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes purchase orders through saving, loading, receiving and deleting, and compares the record
// in memory with the stored rows after each step. Saving an order replaces its detail rows, so
// line keys last only until the next save, and a test that goes on with an older record must load
// it again first. Received quantities reach the lines in two ways: by line key for one line, or by
// product, spread over the order's lines. Triggers make SQLite refuse single statements, which
// shows that header and lines are written or undone together.
class PurchaseOrderTest : public ::testing::Test {
protected:
    void SetUp() override { db.create<PurchaseOrderHeader, Product, ProductInventory>(); }

    // Each SKU gives one line of 4 units at 1.5, with product ID and supplier SKU derived from it:
    // A becomes P-A and S-A. No Product rows stand behind these IDs, so a test that looks at stock
    // has to save products of its own.
    static PurchaseOrderHeader order(const std::vector<const char16_t*>& skus) {
        PurchaseOrderHeader po;
        po.SupplierID = u"SUP-1";
        for (const char16_t* sku : skus)
            po.addLine(zekString(u"P-") + sku, sku, zekString(u"S-") + sku, u"Item", 4, 1.5);
        return po;
    }

    PurchaseOrderHeader saved(const std::vector<const char16_t*>& skus) {
        PurchaseOrderHeader po = order(skus);
        zekString message;
        EXPECT_EQ(po.save(message), 1) << utf8(message);
        return po;
    }

    // COALESCE turns a NULL quantity into 0, as std::stod would throw on text that is no number.
    double received(const zekString& lineId) {
        return std::stod(db.column("PurchaseOrderDetail", lineId, "COALESCE(ReceivedQuantity, 0)"));
    }

    // Counts by the order's key alone, so it also works for an order whose header has been
    // deleted.
    long long linesOf(const PurchaseOrderHeader& po) {
        return std::stoll(
            db.scalar("SELECT COUNT(*) FROM PurchaseOrderDetail WHERE OrderID = '" + utf8(po.zekuid) + "'"));
    }

    RecordTestDatabase db;
};

TEST_F(PurchaseOrderTest, ClearedOrderAndItsLineAccess) {
    PurchaseOrderHeader po;
    zekString today;
    todayYmd(today);
    EXPECT_EQ(utf8(po.OrderDate), utf8(today));
    EXPECT_EQ(utf8(po.PaymentTerm), "None");
    // addLine() returns the index of the new line, counted from 0, which is the index getLine()
    // takes.
    EXPECT_EQ(po.addLine(u"P", u"A", u"SA", u"Item", 2, 1), 0);
    EXPECT_EQ(po.addLine(u"P", u"B", u"SB", u"Item", 2, 1), 1);
    EXPECT_EQ(po.addLine(u"P", u"C", u"SC", u"Item", 2, 1), 2);
    PurchaseOrderDetail line;
    // With three lines the valid indexes are 0 to 2, so the line count itself is already out of
    // range.
    EXPECT_EQ(po.getLine(3, line), 0);
    EXPECT_EQ(po.getLine(-1, line), 0);
    ASSERT_EQ(po.getLine(2, line), 1);
    EXPECT_EQ(utf8(line.Sku), "C");
    EXPECT_DOUBLE_EQ(line.ReceivedQuantity, 0);
    po.OrderNote = u"kept";
    po.clearLines();
    EXPECT_EQ(po.getLineCount(), 0);
    EXPECT_EQ(utf8(po.OrderNote), "kept");
}

TEST_F(PurchaseOrderTest, SaveChecksBeforeAnyTransaction) {
    PurchaseOrderHeader po = order({u"A"});
    // One digit short of the eight that a date needs. The supplier is set at this point, so only
    // the date can be refused.
    po.OrderDate = u"2024010";
    zekString message;
    EXPECT_EQ(po.save(message), 0);
    EXPECT_EQ(utf8(message), "Invalid Order Date");
    po.OrderDate = u"20240102";
    po.SupplierID = zekString();
    EXPECT_EQ(po.save(message), 0);
    EXPECT_EQ(utf8(message), "SupplierID not set");
    EXPECT_EQ(db.count("PurchaseOrderHeader"), 0);
    EXPECT_EQ(db.count("PurchaseOrderDetail"), 0);
}

TEST_F(PurchaseOrderTest, SaveWritesHeaderAndLinesAndReloadsThemInEntryOrder) {
    PurchaseOrderHeader po = saved({u"A", u"B", u"C"});
    ASSERT_GT(po.zekuid.length(), 0);
    EXPECT_EQ(db.count("PurchaseOrderHeader"), 1);
    EXPECT_EQ(linesOf(po), 3);
    // save() has filled in the keys of the lines in memory, and these lookups depend on that.
    for (const PurchaseOrderDetail& line : po.lines) {
        EXPECT_EQ(db.column("PurchaseOrderDetail", line.zekuid, "OrderID"), utf8(po.zekuid));
        EXPECT_EQ(db.column("PurchaseOrderDetail", line.zekuid, "UnitCost"), "1.5");
    }

    // Later lines are the more recently written ones.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(db.exec("UPDATE PurchaseOrderDetail SET updatedatetime = '2024010112000000" +
                            std::to_string(i) + "' WHERE zekuid = '" + utf8(po.lines[i].zekuid) + "'"));
    // The three update times now differ in their last digit, so no two lines tie on update time
    // when they are loaded.
    PurchaseOrderHeader loaded;
    ASSERT_EQ(loaded.loadByNativeId(po.NativeID), 1);
    EXPECT_EQ(utf8(loaded.zekuid), utf8(po.zekuid));
    EXPECT_EQ(utf8(loaded.SupplierID), "SUP-1");
    ASSERT_EQ(loaded.getLineCount(), 3);
    EXPECT_EQ(utf8(loaded.lines[0].Sku) + utf8(loaded.lines[1].Sku) + utf8(loaded.lines[2].Sku), "ABC");
    EXPECT_DOUBLE_EQ(loaded.lines[1].OrderQuantity, 4);

    // One line removed: two rows left, written anew.
    loaded.lines.erase(loaded.lines.begin() + 1);
    // Taken before the save, because save() gives the lines in memory new keys as well.
    zekString oldFirst = loaded.lines[0].zekuid;
    zekString message;
    ASSERT_EQ(loaded.save(message), 1) << utf8(message);
    EXPECT_EQ(linesOf(po), 2);
    EXPECT_NE(utf8(loaded.lines[0].zekuid), utf8(oldFirst));
    // The row under the old key is gone, and column() answers with this marker when it finds no
    // row. A line key kept from before a save therefore leads nowhere.
    EXPECT_EQ(db.column("PurchaseOrderDetail", oldFirst, "Sku"), "<none>");

    // No lines: the header stays, its lines go.
    loaded.clearLines();
    ASSERT_EQ(loaded.save(message), 1) << utf8(message);
    EXPECT_EQ(linesOf(po), 0);
    EXPECT_EQ(db.count("PurchaseOrderHeader"), 1);

    // The search leaves its output alone when nothing matches, whereas the failed load further
    // down clears the whole record, note and key included.
    zekString id = u"unchanged";
    EXPECT_EQ(PurchaseOrderHeader::findZekuidByNativeId(u"999", id), 0);
    EXPECT_EQ(utf8(id), "unchanged");
    loaded.OrderNote = u"x";
    EXPECT_EQ(loaded.loadByNativeId(u"999"), 0);
    EXPECT_EQ(utf8(loaded.OrderNote), "");
    EXPECT_EQ(loaded.zekuid.length(), 0);
}

TEST_F(PurchaseOrderTest, FailedLineWriteLeavesTheStoredOrderAsItWas) {
    PurchaseOrderHeader po = saved({u"A", u"B"});
    std::vector<PurchaseOrderDetail> before = po.lines;
    // Refuses only a line with the SKU BAD, so the header and the other lines of the same save are
    // accepted by the database.
    ASSERT_TRUE(db.exec("CREATE TRIGGER refuse BEFORE INSERT ON PurchaseOrderDetail WHEN NEW.Sku = 'BAD' "
                        "BEGIN SELECT RAISE(ABORT, 'line refused'); END"));

    // A copy, so that po still describes the stored order after the failed save.
    PurchaseOrderHeader edited = po;
    edited.OrderNote = u"changed";
    edited.addLine(u"P-X", u"BAD", u"S", u"Item", 1, 1);
    zekString message;
    EXPECT_EQ(edited.save(message), 0);
    EXPECT_EQ(utf8(message), "line refused");
    EXPECT_EQ(db.column("PurchaseOrderHeader", po.zekuid, "OrderNote"), "");
    EXPECT_EQ(linesOf(po), 2);
    // The row is found under its old key, so the removal of the old lines was undone too. The
    // record in memory must go back to the same keys, or it would point at rows that do not exist.
    EXPECT_EQ(db.column("PurchaseOrderDetail", before[0].zekuid, "Sku"), "A");
    EXPECT_EQ(utf8(edited.lines[0].zekuid), utf8(before[0].zekuid));

    // A new order that fails keeps no header and no key.
    PurchaseOrderHeader fresh = order({u"BAD"});
    EXPECT_EQ(fresh.save(message), 0);
    EXPECT_EQ(fresh.zekuid.length(), 0);
    EXPECT_EQ(db.count("PurchaseOrderHeader"), 1);
}

TEST_F(PurchaseOrderTest, OrderReceivedInTwoPartsKeepsItsReceivedQuantitiesAcrossAReSave) {
    // Real products are needed here, because saving a receipt raises the stock of the product it
    // names.
    auto makeProduct = [&](const char16_t* sku) {
        Product p;
        p.Sku = sku;
        p.Name = sku;
        p.CategoryID = u"CAT";
        zekString message;
        EXPECT_EQ(p.save(message), 1) << utf8(message);
        return p;
    };
    Product a = makeProduct(u"A");
    Product b = makeProduct(u"B");
    auto stock = [&](const Product& p) {
        return std::stod(db.column("Product", p.zekuid, "CurrentInventory"));
    };
    // The receiving screen: a stock row against the order, then the line's received quantity.
    auto receive = [&](const PurchaseOrderHeader& po, int line, double quantity) {
        ProductInventory receipt;
        receipt.ProductID = po.lines[line].ProductID;
        receipt.PurchaseOrderID = po.zekuid;
        receipt.SupplierID = po.SupplierID;
        receipt.Quantity = quantity;
        zekString message;
        ASSERT_EQ(receipt.save(message), 1) << utf8(message);
        ASSERT_EQ(PurchaseOrderDetail::addReceivedQuantity(po.lines[line].zekuid, quantity), 1);
    };

    PurchaseOrderHeader po;
    po.SupplierID = u"SUP-1";
    po.addLine(a.zekuid, u"A", u"SA", u"A", 5, 2);
    po.addLine(b.zekuid, u"B", u"SB", u"B", 3, 4);
    zekString message;
    ASSERT_EQ(po.save(message), 1) << utf8(message);

    receive(po, 0, 2);
    EXPECT_DOUBLE_EQ(received(po.lines[0].zekuid), 2);
    EXPECT_DOUBLE_EQ(received(po.lines[1].zekuid), 0);
    EXPECT_DOUBLE_EQ(stock(a), 2);

    // The purchase-order screen saves again, rebuilding the lines from its grid.
    PurchaseOrderHeader screen;
    ASSERT_EQ(screen.loadByZekuid(po.zekuid), 1);
    EXPECT_DOUBLE_EQ(screen.lines[0].ReceivedQuantity, 2);
    screen.clearLines();
    // New lines start with nothing received, so the 2 units must come from the rows being
    // replaced. They are matched through the product, as the new line has no key yet.
    screen.addLine(a.zekuid, u"A", u"SA", u"A", 5, 2.25);
    screen.addLine(b.zekuid, u"B", u"SB", u"B", 3, 4);
    ASSERT_EQ(screen.save(message), 1) << utf8(message);
    EXPECT_EQ(linesOf(po), 2);
    EXPECT_DOUBLE_EQ(received(screen.lines[0].zekuid), 2) << "the re-save keeps what was received";
    EXPECT_DOUBLE_EQ(screen.lines[0].ReceivedQuantity, 2);
    EXPECT_DOUBLE_EQ(received(screen.lines[1].zekuid), 0);

    // The re-save replaced the line keys that po still held. Without this load, receiving would
    // look for lines that are gone.
    ASSERT_EQ(po.loadByZekuid(po.zekuid), 1);
    receive(po, 0, 3);
    receive(po, 1, 3);
    // 2 units from before the re-save and 3 after it. The stock of 5 comes from the receipts and
    // agrees.
    EXPECT_DOUBLE_EQ(received(po.lines[0].zekuid), 5);
    EXPECT_DOUBLE_EQ(received(po.lines[1].zekuid), 3);
    EXPECT_DOUBLE_EQ(stock(a), 5);
    EXPECT_DOUBLE_EQ(stock(b), 3);
    EXPECT_EQ(db.count("ProductInventory"), 3);
    EXPECT_EQ(db.column("PurchaseOrderDetail", po.lines[0].zekuid, "UnitCost"), "2.25");

    // Two lines of one product share what the product received; nothing is lost when one goes.
    screen.clearLines();
    screen.addLine(a.zekuid, u"A", u"SA", u"A", 2, 2);
    screen.addLine(a.zekuid, u"A", u"SA", u"A", 2, 2);
    // Product A has 5 received in all. The first line takes the 2 it ordered, and the last line
    // takes the remaining 3, although that is more than its order of 2.
    ASSERT_EQ(screen.save(message), 1) << utf8(message);
    EXPECT_DOUBLE_EQ(received(screen.lines[0].zekuid), 2);
    EXPECT_DOUBLE_EQ(received(screen.lines[1].zekuid), 3);
}

TEST_F(PurchaseOrderTest, AddReceivedQuantityKeepsPartUnits) {
    PurchaseOrderHeader po = saved({u"A"});
    ASSERT_TRUE(db.exec("UPDATE PurchaseOrderDetail SET ReceivedQuantity = '2.50'"));
    // 2.5 + 1.5 gives 4, while whole-number arithmetic would give 3.
    ASSERT_EQ(PurchaseOrderDetail::addReceivedQuantity(po.lines[0].zekuid, 1.5), 1);
    EXPECT_DOUBLE_EQ(received(po.lines[0].zekuid), 4);
    // An unknown line is reported as 0, unlike the distribution by product, which returns 1 even
    // when no line matches.
    EXPECT_EQ(PurchaseOrderDetail::addReceivedQuantity(u"no-such-line", 1), 0);
}

TEST_F(PurchaseOrderTest, DistributeFillsAndEmptiesLinesInRecordSetOrder) {
    PurchaseOrderHeader po;
    po.SupplierID = u"SUP-1";
    po.addLine(u"P", u"A", u"SA", u"Item", 3, 1);
    po.addLine(u"P", u"A", u"SA", u"Item", 4, 1);
    po.addLine(u"Q", u"B", u"SB", u"Other", 9, 1);
    zekString message;
    ASSERT_EQ(po.save(message), 1) << utf8(message);
    const zekString first = po.lines[0].zekuid, second = po.lines[1].zekuid;

    struct Case {
        double startFirst, startSecond;
        double change;
        double endFirst, endSecond;
    };
    // The lines hold at most 3 and 4 units. Only whole units of the change are spread: 2.9 counts
    // as 2, of which 1.5 fills the first line to 3 and 0.5 is left for the second. A change of 10
    // places 7 units and drops 3, and -4 takes 3 from the first line and 1 from the second.
    const std::vector<Case> cases{
        {0, 0, 5, 3, 2},       // received
        {3, 2, -4, 0, 1},      // withdrawn
        {0, 0, 10, 3, 4},      // what no line can take is dropped
        {1, 1, -9, 0, 0},      // none goes below 0
        {0, 0, 0.6, 0, 0},     // less than a unit
        {1.5, 0, 2.9, 3, 0.5}, // a part-unit received is counted
    };
    // Both quantities and both times are set again for each case, so no case builds on the result
    // of the one before.
    for (const Case& c : cases) {
        // The first line is the most recently updated, so it comes first.
        ASSERT_TRUE(
            db.exec("UPDATE PurchaseOrderDetail SET ReceivedQuantity = " + std::to_string(c.startFirst) +
                    ", updatedatetime = '20991231235959999' WHERE zekuid = '" + utf8(first) + "'"));
        ASSERT_TRUE(
            db.exec("UPDATE PurchaseOrderDetail SET ReceivedQuantity = " + std::to_string(c.startSecond) +
                    ", updatedatetime = '20000101000000000' WHERE zekuid = '" + utf8(second) + "'"));
        // The lines were entered with product P, so the match ignores case. The result is 1 even
        // when part of the change found no room.
        EXPECT_EQ(PurchaseOrderDetail::distributeReceivedQuantity(po.zekuid, u"p", c.change), 1);
        EXPECT_DOUBLE_EQ(received(first), c.endFirst) << c.change;
        EXPECT_DOUBLE_EQ(received(second), c.endSecond) << c.change;
    }
    EXPECT_DOUBLE_EQ(received(po.lines[2].zekuid), 0) << "another product's line";
    EXPECT_EQ(PurchaseOrderDetail::distributeReceivedQuantity(po.zekuid, u"none", 5), 1);

    // A refused write undoes the whole distribution.
    ASSERT_TRUE(db.exec("UPDATE PurchaseOrderDetail SET ReceivedQuantity = 0"));
    ASSERT_TRUE(
        db.exec("UPDATE PurchaseOrderDetail SET updatedatetime = '20991231235959999' WHERE zekuid = '" +
                utf8(first) + "'"));
    // Created last, because from here on any update of the second line is refused, including the
    // reset to 0 above.
    ASSERT_TRUE(db.exec("CREATE TRIGGER refuse BEFORE UPDATE ON PurchaseOrderDetail WHEN NEW.zekuid = '" +
                        utf8(second) + "' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // Of the 5 units the first line would take 3 before the write to the second is refused. Those
    // 3 must not stay behind.
    EXPECT_EQ(PurchaseOrderDetail::distributeReceivedQuantity(po.zekuid, u"P", 5), 0);
    EXPECT_DOUBLE_EQ(received(first), 0);
    EXPECT_DOUBLE_EQ(received(second), 0);
}

TEST_F(PurchaseOrderTest, DeleteRemovesHeaderAndLinesTogether) {
    PurchaseOrderHeader gone = saved({u"A", u"B"});
    PurchaseOrderHeader kept = saved({u"C"});
    // An empty key is refused and does not match any order.
    EXPECT_EQ(PurchaseOrderHeader::deleteRow(zekString()), 0);
    ASSERT_EQ(PurchaseOrderHeader::deleteRow(gone.zekuid), 1);
    EXPECT_EQ(db.count("PurchaseOrderHeader"), 1);
    EXPECT_EQ(linesOf(gone), 0);
    EXPECT_EQ(linesOf(kept), 1);

    // A refused line delete keeps the header too.
    ASSERT_TRUE(
        db.exec("CREATE TRIGGER refuse BEFORE DELETE ON PurchaseOrderDetail BEGIN SELECT RAISE(ABORT, "
                "'refused'); END"));
    // The refusal comes from the detail table, yet the header must survive it, or the line would
    // be left without an order.
    EXPECT_EQ(PurchaseOrderHeader::deleteRow(kept.zekuid), 0);
    EXPECT_EQ(db.count("PurchaseOrderHeader"), 1);
    EXPECT_EQ(linesOf(kept), 1);
}

} // namespace
