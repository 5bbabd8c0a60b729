#include "records/core/ProductInventory.h"

#include "records/core/accountQueries.h"

#include <climits>
#include <cmath>

namespace {
// Beyond it the whole units, or the units a later save takes back, leave the int range.
constexpr double kQuantityLimit = static_cast<double>(INT_MAX) + 1.0;
} // namespace

const RecordTable<ProductInventory>& ProductInventory::recordTable() {
    using P = ProductInventory;
    static const RecordTable<P> table{u"ProductInventory",
                                      {
                                          recordColumn(u"ProductID", 40, &P::ProductID),
                                          recordColumn(u"PurchaseOrderID", 40, &P::PurchaseOrderID),
                                          recordColumn(u"SupplierID", 40, &P::SupplierID),
                                          recordColumn(u"SupplierInvoiceNo", 40, &P::SupplierInvoiceNo),
                                          recordColumn(u"ShipmentDate", 10, &P::ShipmentDate),
                                          recordColumn(u"Cost", &P::Cost),
                                          recordColumn(u"Quantity", &P::Quantity),
                                      },
                                      {u"ProductID", u"SupplierID"}};
    return table;
}

int ProductInventory::clear() {
    recordResetColumns(*this);
    return 1;
}

int ProductInventory::loadFromRecordset(int handle) {
    recordLoad(*this, handle);
    loadedQuantity = Quantity;
    return 1;
}

int ProductInventory::save(zekString& message) {
    if (ProductID.length() == 0) {
        message = u"Product ID is not set";
        return 0;
    }
    // The stock moves by the whole units; a figure that no count can hold is refused, not wrapped.
    if (!(std::fabs(Quantity) < kQuantityLimit)) {
        message = u"Quantity is out of range";
        return 0;
    }
    const bool isNew = zekuid.length() == 0;
    // What the stored row held is taken back, not what this record remembers: the row may have
    // been corrected since the record was loaded, or the record built without loading it.
    double storedQuantity = 0;
    zekString storedProductId = ProductID;
    if (!isNew) {
        ProductInventory stored;
        if (!stored.loadByZekuid(zekuid)) return 0;
        storedQuantity = stored.Quantity;
        storedProductId = stored.ProductID;
    }
    if (!recordSave(*this, message)) return 0;

    // Whole units only; each figure is cut toward zero on its own.
    int ok = 1;
    if (!isNew)
        ok = updateSerialNumberStock(storedProductId, zekString(), static_cast<int>(0 - storedQuantity));
    if (ok) ok = updateSerialNumberStock(ProductID, zekString(), static_cast<int>(Quantity));
    loadedQuantity = Quantity;
    if (!ok) return recordFailWithLastError(message);
    return 1;
}
