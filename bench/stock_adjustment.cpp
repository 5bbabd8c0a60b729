// Receipts against purchase order lines, once through what "Receive PO Item" does after its
// prompts (the received-stock row, the product's stock and the order line's received quantity, a
// transaction each) and once through bare prepared SQLite statements writing the same rows; prints
// both times and their ratio (goal: at most 2). The paths take turns of 100 receipts so that both
// meet the same disk; afterwards both files are compared, so that the bare path cannot win by
// writing less.
//
//   bench_stock_adjustment [receipts]
//
// receipts: per path (default 1000), spread over the ten lines of one order. Numbers are printed
// with the C locale, which this program never changes.
#include "app/inventory/receiptWriting.h"
#include "bench/benchClock.h"
#include "bench/benchFailure.h"
#include "bench/benchFolder.h"
#include "database/NativeConnection.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "records/core/Product.h"
#include "records/core/ProductInventory.h"
#include "records/core/PurchaseOrderHeader.h"
#include "records/core/Supplier.h"
#include "records/core/recordContext.h"
#include "records/operations/schemaBuilder.h"
#include "ui/windowing/zekApplication.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Products and order lines alike: receipt n goes to product and line n % kLines, so receipt 23
// goes to index 3.
constexpr int kLines = 10;
// Receipts one path writes before the other takes over.
constexpr int kTurn = 100;

// One path's file with the keys its receipts need. productIds and lineIds are read with the same
// index, so the two lists must stay in the same order.
struct Shop {
    zekDatabase db;
    zekString supplierId;
    zekString orderId;
    std::vector<zekString> productIds;
    std::vector<zekString> lineIds;
};

// The same receipt for both paths.
int quantityOf(int n) {
    // Receipts 0 to 5 bring 1, 2, 3, 1, 2, 3 units.
    return 1 + n % 3;
}
// From 4.00 to 5.50 in quarters: receipt 8 costs 4.25, as 8 % 7 is 1. Quarters are exact in a
// double.
double costOf(int n) {
    return 4 + n % 7 * 0.25;
}

// Seeds through the records, which needs this shop to be the current record database. It stays so
// on return, so after main has opened both shops the bare one is current.
bool openShop(Shop& shop, const std::string& file) {
    if (!shop.db.createDatabase(zekString::utf8ToWide(file), u"", u"", u"", u"", u"", 0)) return false;
    setRecordDatabase(&shop.db);
    if (!createDatabaseSchema(&shop.db)) return false;
    zekString message;
    Supplier supplier;
    supplier.Name = u"Northwind Mobile Supply";
    if (!supplier.save(message)) return false;
    // Read only after the save has succeeded; the order and every receipt refer to the supplier by
    // this key.
    shop.supplierId = supplier.zekuid;
    PurchaseOrderHeader order;
    order.SupplierID = supplier.zekuid;
    for (int i = 0; i < kLines; ++i) {
        Product product;
        product.Sku = zekString(u"SKU-") + zekString::fromInt(i);
        product.Name = zekString(u"Handset ") + zekString::fromInt(i);
        product.CategoryID = u"PHONES";
        if (!product.save(message)) return false;
        shop.productIds.push_back(product.zekuid);
        order.addLine(product.zekuid, product.Sku, zekString(), product.Name, 1000000, 4);
    }
    // Loaded again after the save, so that the line keys collected below are those of the stored
    // order.
    if (!order.save(message) || !order.loadByZekuid(order.zekuid)) return false;
    shop.orderId = order.zekuid;
    for (int i = 0; i < order.getLineCount(); ++i) {
        PurchaseOrderDetail line;
        order.getLine(i, line);
        shop.lineIds.push_back(line.zekuid);
    }
    // Both paths index lineIds up to kLines - 1 without a check, so any other count has to stop
    // the run here.
    return static_cast<int>(shop.lineIds.size()) == kLines;
}

// (a) The dialog's write after its prompts.
bool throughReceiving(Shop& shop, int n) {
    // Set for each receipt because openShop left the bare shop current. Without it the rows would
    // go to the other file.
    setRecordDatabase(&shop.db);
    // A new object each time, so that every receipt is saved as a row of its own.
    ProductInventory receipt;
    receipt.ProductID = shop.productIds[static_cast<size_t>(n % kLines)];
    receipt.PurchaseOrderID = shop.orderId;
    receipt.SupplierID = shop.supplierId;
    receipt.SupplierInvoiceNo = u"INV-100";
    receipt.ShipmentDate = u"Dec 20";
    receipt.Quantity = quantityOf(n);
    receipt.Cost = costOf(n);
    zekString error;
    // The quantity goes in twice: in the receipt's row, and as the units to add for the order
    // line. Any outcome but Saved counts as a failure.
    return writeReceipt(receipt, shop.lineIds[static_cast<size_t>(n % kLines)], quantityOf(n), error) ==
           ReceiptWrite::Saved;
}

// (b) The same three writes, prepared once and bound for each receipt.
class Bare {
public:
    // Needs an open shop, which must outlive this object. A statement that cannot be prepared
    // stays null, and ready() tells the caller.
    explicit Bare(Shop& shop) : shop(shop) {
        sqlite3* db = handle();
        prepare(db, "BEGIN", begin);
        prepare(db, "COMMIT", commit);
        // Fourteen placeholders, which receive() fills by position: twelve texts, then cost and
        // quantity. A column added or moved here has to be added or moved there as well.
        prepare(db,
                "INSERT INTO ProductInventory(zekuid,NativeID,lastupdatedate,lastupdatetime,updatedatetime,"
                "locationid,isactive,CreatedDate,ProductID,PurchaseOrderID,SupplierID,SupplierInvoiceNo,"
                "ShipmentDate,Cost,Quantity) VALUES(?,?,?,?,?,?,'Y',?,?,?,?,?,?,?,?)",
                insert);
        // Adds inside SQL, so the current stock need not be read first.
        prepare(db, "UPDATE Product SET CurrentInventory = CurrentInventory + ? WHERE zekuid = ?", stock);
        prepare(db, "UPDATE PurchaseOrderDetail SET ReceivedQuantity = ReceivedQuantity + ? WHERE zekuid = ?",
                line);
    }
    // Has to run before the shop's database closes. Finalizing a null statement does nothing, so a
    // partly prepared set is fine too.
    ~Bare() {
        for (sqlite3_stmt* s : {begin, commit, insert, stock, line}) sqlite3_finalize(s);
    }
    bool ready() const { return begin && commit && insert && stock && line; }

    // Expects each n once per file, as the row's key and number are built from it: receipt 7 is
    // BARE7 with number 100007.
    bool receive(int n) {
        const std::string product = shop.productIds[static_cast<size_t>(n % kLines)].toUtf8();
        const std::string lineId = shop.lineIds[static_cast<size_t>(n % kLines)].toUtf8();
        const std::string key = "BARE" + std::to_string(n), native = std::to_string(100000 + n);
        const std::string order = shop.orderId.toUtf8(), supplier = shop.supplierId.toUtf8();
        const std::string location = shop.db.getLocationId().toUtf8();
        int i = 0;
        // The order of this list is the order of the insert's columns. day stands in it twice, for
        // lastupdatedate and for CreatedDate. SQLITE_TRANSIENT makes SQLite copy the texts,
        // several of which are locals of this call.
        for (const std::string* text : {&key, &native, &day, &time, &stamp, &location, &day, &product, &order,
                                        &supplier, &invoice, &shipment})
            sqlite3_bind_text(insert, ++i, text->c_str(), -1, SQLITE_TRANSIENT);
        // Placeholders 13 and 14, as i has reached 12 after the texts.
        sqlite3_bind_double(insert, ++i, costOf(n));
        sqlite3_bind_double(insert, ++i, quantityOf(n));
        sqlite3_bind_int(stock, 1, quantityOf(n));
        sqlite3_bind_text(stock, 2, product.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(line, 1, quantityOf(n));
        sqlite3_bind_text(line, 2, lineId.c_str(), -1, SQLITE_TRANSIENT);
        bool ok = true;
        // The order puts the three writes into one transaction with a single commit. After a
        // failure the later statements are not stepped, but each is still reset, since SQLite
        // takes new values only on a statement that has been reset.
        for (sqlite3_stmt* s : {begin, insert, stock, line, commit}) {
            ok = ok && sqlite3_step(s) == SQLITE_DONE;
            sqlite3_reset(s);
        }
        return ok;
    }

private:
    sqlite3* handle() { return shop.db.getNativeConnection()->getSqliteHandle(); }
    // Leaves null in the caller's member on failure, which is what ready() looks for.
    static void prepare(sqlite3* db, const char* sql, sqlite3_stmt*& statement) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) statement = nullptr;
    }

    Shop& shop;
    // The same for every receipt. totals() compares counts and units only, so these need not match
    // the dates the other path writes.
    const std::string day = "20261220", time = "101500", stamp = "20261220101500000";
    const std::string invoice = "INV-100", shipment = "Dec 20";
    // Null from the start, so that ready() and the destructor can test or finalize them whatever
    // was prepared.
    sqlite3_stmt *begin = nullptr, *commit = nullptr, *insert = nullptr, *stock = nullptr, *line = nullptr;
};

// Rows, units received, stock and the lines' received units, as one text.
std::string totals(Shop& shop) {
    // Joining with || gives NULL as soon as one part is NULL, so this is meant for a file with at
    // least one receipt. Ten receipts, for instance, add 10 rows and 19 units.
    ReadOnlyCursor cursor;
    const zekString query =
        u"SELECT (SELECT COUNT(*) FROM ProductInventory) || ' ' || (SELECT SUM(Quantity) FROM "
        u"ProductInventory) || ' ' || (SELECT SUM(CurrentInventory) FROM Product) || ' ' || "
        u"(SELECT SUM(ReceivedQuantity) FROM PurchaseOrderDetail)";
    if (!cursor.open(shop.db.getNativeConnection(), kConnectionSqlite, query) || !cursor.moveNext())
        return "?";
    return cursor.getFieldValueAt(0).toUtf8();
}

} // namespace

int main(int argc, char** argv) {
    const int receipts = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const BenchFolder folder("zekreceivebench");
    if (folder.path.empty()) return 1;
    // Declared after the folder, so both databases are destroyed before it.
    Shop records, bare;
    if (!openShop(records, folder.path + "/records.db")) return fail("seeding the records' file", records.db);
    if (!openShop(bare, folder.path + "/bare.db")) return fail("seeding the bare file", bare.db);
    getApplication().setDatabase(&records.db);
    int result = 0;
    {
        // The inner block ends this object's life, and with it the prepared statements, before
        // bare.db is closed below.
        Bare statements(bare);
        if (!statements.ready()) return fail("preparing", bare.db);
        double recordMs = 0, bareMs = 0;
        // 250 receipts make turns of 100, 100 and 50. A failure is looked at between turns, so the
        // turn in which it happens still runs to its end.
        for (int start = 0; start < receipts && result == 0; start += kTurn) {
            const int end = std::min(receipts, start + kTurn);
            BenchClock::time_point begun = BenchClock::now();
            for (int n = start; n < end; ++n)
                if (!throughReceiving(records, n)) result = fail("a receipt through receiving", records.db);
            recordMs += millisecondsSince(begun);
            begun = BenchClock::now();
            // The same range of n as above, so both files get receipts of equal products,
            // quantities and costs.
            for (int n = start; n < end; ++n)
                if (!statements.receive(n)) result = fail("a bare receipt", bare.db);
            bareMs += millisecondsSince(begun);
        }
        // Totals and times of an incomplete run would mean nothing, so neither is printed.
        if (result != 0) return result;
        // Read after the last turn, outside both clocks.
        const std::string recorded = totals(records), bared = totals(bare);
        if (recorded != bared) {
            std::fprintf(stderr, "the files differ: receiving %s, bare %s\n", recorded.c_str(),
                         bared.c_str());
            // The times are printed all the same; the exit code carries the difference.
            result = 1;
        }
        std::printf("%d receipts against %d order lines (rows, units, stock, received: %s)\n", receipts,
                    kLines, recorded.c_str());
        std::printf("receiving: %.2f ms, bare statements: %.2f ms, ratio %.2f (goal: at most 2)\n", recordMs,
                    bareMs, bareMs > 0 ? recordMs / bareMs : 0.0);
    }
    // Both pointers are cleared before the databases they could refer to are closed.
    getApplication().setDatabase(nullptr);
    setRecordDatabase(nullptr);
    records.db.close();
    bare.db.close();
    return result;
}
