/*
 * Builds, loads, saves and deletes a purchase order held as header columns plus a vector of lines.
 * A save checks the header, writes its row, reads what the stored lines had received, deletes them
 * and writes the lines in memory as new rows with those receipts spread over them. It works on
 * copies of the keys and lines, which reach the record after the commit. Line keys change with a
 * successful save, so a line key read earlier no longer finds its row.
 */
#include "records/core/PurchaseOrderHeader.h"

#include "foundation/dates.h"

#include <algorithm>
#include <cmath>

namespace {

struct StoredReceipt {
    zekString productId;
    double received = 0;
};

// Gives each line its share of what was received of its product before the save: lines take up
// to their ordered quantity in order, and the last line of a product takes whatever is left, so
// no received unit of a product that is still on the order is lost.
void carryReceivedQuantities(std::vector<PurchaseOrderDetail>& lines,
                             const std::vector<StoredReceipt>& stored) {
    // One pool per product is needed, because the loop below assigns a line's share instead of
    // adding to it: a second pool of the same product would overwrite the first one's shares.
    std::vector<StoredReceipt> pools;
    for (const StoredReceipt& receipt : stored) {
        auto pool = std::find_if(pools.begin(), pools.end(), [&](const StoredReceipt& p) {
            return p.productId.equalsNoCase(receipt.productId);
        });
        if (pool == pools.end())
            pools.push_back(receipt);
        else
            pool->received += receipt.received;
    }
    // Quantities in memory are discarded; the stored rows alone decide. The lines of a new order
    // are thus saved with 0 received.
    for (PurchaseOrderDetail& line : lines) line.ReceivedQuantity = 0;
    for (StoredReceipt& pool : pools) {
        PurchaseOrderDetail* last = nullptr;
        for (PurchaseOrderDetail& line : lines) {
            if (!line.ProductID.equalsNoCase(pool.productId)) continue;
            // The inner max keeps the upper bound at 0 or more, as std::clamp needs its bounds in
            // order. With 7 received and lines ordering 5 and 1, the shares are 5 and 1; the
            // remaining 1 goes to the last line, which ends at 2.
            double share = std::clamp(line.OrderQuantity, 0.0, std::max(pool.received, 0.0));
            line.ReceivedQuantity = share;
            pool.received -= share;
            last = &line;
        }
        // last stays null when no line has the product any more; its receipts then go with the old
        // rows.
        if (last) last->ReceivedQuantity += pool.received;
    }
}

} // namespace

// Ties column names to members; the static is built once, on the first call. The two keys are not
// listed, so save passes them to recordWriteRow separately.
const RecordTable<PurchaseOrderHeader>& PurchaseOrderHeader::recordTable() {
    using H = PurchaseOrderHeader;
    static const RecordTable<H> table{u"PurchaseOrderHeader",
                                      {
                                          recordColumn(u"OrderDate", 10, &H::OrderDate),
                                          recordColumn(u"SupplierID", 40, &H::SupplierID),
                                          recordColumn(u"PaymentTerm", 10, &H::PaymentTerm),
                                          recordColumn(u"OrderNote", 255, &H::OrderNote),
                                      },
                                      {u"SupplierID"}};
    return table;
}

int PurchaseOrderHeader::createSchema(IDatabase* db) {
    recordCreateSchema<PurchaseOrderHeader>(db);
    recordCreateSchema<PurchaseOrderDetail>(db);
    return 1;
}

int PurchaseOrderHeader::clear() {
    // The reset comes first, since OrderDate and PaymentTerm are columns too and would lose their
    // defaults to it.
    recordResetColumns(*this);
    todayYmd(OrderDate);
    PaymentTerm = u"None";
    lines.clear();
    return 1;
}

int PurchaseOrderHeader::clearLines() {
    lines.clear();
    return 1;
}

// A product entered twice makes two lines. OrderID stays empty until save fills it in on the
// written copy.
int PurchaseOrderHeader::addLine(const zekString& productId, const zekString& sku,
                                 const zekString& supplierSku, const zekString& name, double orderQuantity,
                                 double unitCost) {
    PurchaseOrderDetail line;
    line.ProductID = productId;
    line.Sku = sku;
    line.SupplierSku = supplierSku;
    line.Name = name;
    line.OrderQuantity = orderQuantity;
    line.UnitCost = unitCost;
    lines.push_back(line);
    return getLineCount() - 1;
}

int PurchaseOrderHeader::getLine(int index, PurchaseOrderDetail& line) const {
    if (index < 0 || index >= getLineCount()) return 0;
    line = lines[static_cast<size_t>(index)];
    return 1;
}

int PurchaseOrderHeader::loadByZekuid(const zekString& zekuidToLoad) {
    // A copy: the caller may pass this record's own key, which the clear empties.
    const zekString id = zekuidToLoad;
    if (!recordFindColumnsBy(*this, {{u"zekuid", id}})) return 0;
    // Lines come back in the order they were entered.
    return recordLoadList(lines, {{u"OrderID", id}}, u"NativeID", 1);
}

int PurchaseOrderHeader::loadByNativeId(const zekString& nativeIdToLoad) {
    // Copied because the argument may be this record's own NativeID. The clear comes before the
    // lookup, so an unknown number leaves the record blank.
    const zekString nativeId = nativeIdToLoad;
    clear();
    zekString id;
    if (!findZekuidByNativeId(nativeId, id)) return 0;
    return loadByZekuid(id);
}

int PurchaseOrderHeader::findZekuidByNativeId(const zekString& nativeId, zekString& id) {
    return recordFindZekuid(tableName(), {{u"NativeID", nativeId}}, id);
}

int PurchaseOrderHeader::save(zekString& message) {
    if (OrderDate.length() != 8) {
        message = u"Invalid Order Date";
        return 0;
    }
    if (SupplierID.length() == 0) {
        message = u"SupplierID not set";
        return 0;
    }
    IDatabase* db = getRecordDatabase();
    RecordTransaction transaction;
    if (!transaction.begun()) return recordFailWithLastError(message);

    // The record takes its key and lines only after the commit.
    zekString newZekuid = zekuid, newNativeId = NativeID;
    if (!recordWriteRow(tableName(), newZekuid, newNativeId, recordRowValues(*this), message)) return 0;

    // The stored lines: what they received is kept, then they go.
    std::vector<StoredReceipt> stored;
    // Follows the header write, which settles the key the lines are found by. Reading the rows
    // here, not the lines in memory, keeps receipts booked since the order was loaded.
    int handle = recordOpen(PurchaseOrderDetail::tableName(), {{u"OrderID", newZekuid}});
    if (!handle) return recordFailWithLastError(message);
    if (db->RecordsetMoveFirst(handle)) {
        do {
            StoredReceipt receipt;
            db->RecordsetGetFieldValue(handle, u"ProductID", receipt.productId);
            db->RecordsetGetFieldValueAsDouble(handle, u"ReceivedQuantity", receipt.received);
            stored.push_back(receipt);
        } while (db->RecordsetMoveNext(handle));
        if (!db->RecordsetDeleteAll(handle)) {
            db->getLastError(message);
            recordClose(handle);
            return 0;
        }
    }
    recordClose(handle);

    std::vector<PurchaseOrderDetail> written = lines;
    carryReceivedQuantities(written, stored);
    // Emptied keys make each line a new row, and writing in vector order lets loadByZekuid restore
    // that order by NativeID.
    for (PurchaseOrderDetail& line : written) {
        line.OrderID = newZekuid;
        line.zekuid = zekString();
        line.NativeID = zekString();
        if (!recordWriteRow(PurchaseOrderDetail::tableName(), line.zekuid, line.NativeID,
                            recordRowValues(line), message))
            return 0;
    }

    if (!transaction.commit()) return recordFailWithLastError(message);
    zekuid = newZekuid;
    NativeID = newNativeId;
    lines = written;
    return 1;
}

int PurchaseOrderHeader::deleteRow(const zekString& id) {
    if (id.length() == 0) return 0;
    RecordTransaction transaction;
    if (!transaction.begun()) return 0;
    // The lines go by the order's key, without being loaded; if either delete fails, the method
    // returns before the commit.
    if (!recordDeleteRow(tableName(), id) ||
        !recordDeleteWhere(PurchaseOrderDetail::tableName(), u"OrderID", id))
        return 0;
    return transaction.commit();
}
