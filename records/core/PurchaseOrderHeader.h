#pragma once

#include "records/core/PurchaseOrderDetail.h"
#include "records/core/recordSupport.h"

#include <vector>

// What the business orders from one supplier: the header row and, by value, its lines. Header and
// lines are saved and deleted together in one transaction.
class PurchaseOrderHeader {
public:
    PurchaseOrderHeader() { clear(); }

    static const RecordTable<PurchaseOrderHeader>& recordTable();
    static zekString tableName() { return recordTable().name; }
    // The header table, then the line table.
    static int createSchema(IDatabase* db);

    // Today's date, PaymentTerm "None", no lines.
    int clear();
    int clearLines();
    // Returns the new line's index.
    int addLine(const zekString& productId, const zekString& sku, const zekString& supplierSku,
                const zekString& name, double orderQuantity, double unitCost);
    int getLineCount() const { return static_cast<int>(lines.size()); }
    int getLine(int index, PurchaseOrderDetail& line) const;

    // The header and its lines in the order they were entered. 0 when the header is not found, or
    // when the lines cannot be read (the header stays loaded).
    int loadByZekuid(const zekString& id);
    int loadByNativeId(const zekString& nativeId);
    // Header and lines in one transaction. Lines are written anew; the quantity already received
    // of each product stays with the order's lines of that product.
    int save(zekString& message);
    static int deleteRow(const zekString& id);
    static int findZekuidByNativeId(const zekString& nativeId, zekString& id);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    std::vector<PurchaseOrderDetail> lines;
    zekString OrderDate;
    zekString SupplierID;
    zekString PaymentTerm;
    zekString OrderNote;
};
