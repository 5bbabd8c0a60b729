#include "records/core/unitStock.h"

#include "records/core/OrderDetail.h"
#include "records/core/Product.h"
#include "records/core/ProductPart.h"

int settleUnitStock(const OrderDetail& takenBack, const Product& product, zekString& message) {
    const zekString& productId = takenBack.ProductID;
    const zekString& serialNumber = takenBack.SerialNumber;
    ProductPart part;
    if (serialNumber.length() == 0 || !part.loadByProductAndSerialNumber(productId, serialNumber)) return 1;

    SqlStatement lines(u"SELECT d.ItemType, d.updatedatetime, d.NativeID, h.OrderStatus FROM OrderDetail d "
                       u"INNER JOIN OrderHeader h ON h.zekuid = d.OrderID WHERE d.ProductID = ? AND "
                       u"d.SerialNumber = ?");
    lines.values = {SqlValue::ofText(productId), SqlValue::ofText(serialNumber)};
    bool sold = false, standing = false, latestSells = false;
    zekString latestStamp;
    long latestNumber = 0;
    const int read = recordReadRows(
        lines,
        [&](ReadOnlyCursor& row) {
            const bool sells = !row.getFieldValueAt(0).equalsNoCase(u"RETURN");
            sold = sold || sells;
            if (row.getFieldValueAt(3).equalsNoCase(u"Voided")) return;
            const zekString stamp = row.getFieldValueAt(1);
            const long number = row.getFieldValueAt(2).toLong();
            const int order = stamp.compare(latestStamp);
            if (standing && (order < 0 || (order == 0 && number < latestNumber))) return;
            standing = true;
            latestSells = sells;
            latestStamp = stamp;
            latestNumber = number;
        },
        &message);
    if (!read) return 0;

    // The rental's check-in is stamped to the second.
    const zekString& checkedIn = part.RentalLastReturnDateTime;
    if (standing && latestSells && product.IsRentalProduct && checkedIn.length() > 0 &&
        latestStamp.left(14).compare(checkedIn) <= 0)
        latestSells = false;
    const int inStock = standing ? (latestSells ? 0 : 1) : (sold || !takenBack.isReturn() ? 1 : 0);
    if (inStock == part.IsInStock) return 1;

    // The flag alone: the part's other columns and stamps are not the orders' to renew.
    SqlStatement flag(u"UPDATE ProductPart SET IsInStock = ? WHERE zekuid = ?");
    flag.values = {SqlValue::ofText(recordFlagText(inStock)), SqlValue::ofText(part.zekuid)};
    return recordExecute(flag) ? 1 : recordFailWithLastError(message);
}

namespace {

// Where a line finds its unit: the part's key and the condition that holds while the line may
// take it.
struct UnitTake {
    zekString partId;
    const char16_t* holds;
};

// An empty part key when there is nothing to take.
UnitTake unitTakeOf(const OrderDetail& line) {
    UnitTake take{zekString(),
                  line.isReturn() ? u"COALESCE(IsInStock, 'N') <> 'Y'" : u"COALESCE(IsInStock, 'Y') <> 'N'"};
    ProductPart part;
    if (line.SerialNumber.length() > 0 &&
        part.loadByProductAndSerialNumber(line.ProductID, line.SerialNumber))
        take.partId = part.zekuid;
    return take;
}

zekString refusedTake(const OrderDetail& line) {
    return u"The unit with serial number [" + line.SerialNumber +
           (line.isReturn() ? u"] was put back in stock after it was added to this sale, so it cannot be "
                              u"returned. Nothing was saved: take it off this sale."
                            : u"] was sold on another sale after it was put on this one. Nothing was saved: "
                              u"take it off this sale.");
}

} // namespace

int takeLineUnit(const OrderDetail& line, zekString& message) {
    const UnitTake unit = unitTakeOf(line);
    if (unit.partId.length() == 0) return 1;
    SqlStatement take(zekString(u"UPDATE ProductPart SET IsInStock = ") +
                      (line.isReturn() ? u"'Y'" : u"'N'") + u" WHERE zekuid = ? AND " + unit.holds);
    take.values.push_back(SqlValue::ofText(unit.partId));
    std::int64_t changed = 0;
    if (!recordExecuteCounted(take, changed)) return recordFailWithLastError(message);
    if (changed == 1) return 1;
    message = refusedTake(line);
    return 0;
}

int lineUnitTakeable(const OrderDetail& line, zekString& message) {
    const UnitTake unit = unitTakeOf(line);
    if (unit.partId.length() == 0) return 1;
    SqlStatement look(zekString(u"SELECT COUNT(*) FROM ProductPart WHERE zekuid = ? AND ") + unit.holds);
    look.values.push_back(SqlValue::ofText(unit.partId));
    long takeable = 0;
    if (!recordReadRows(
            look, [&](ReadOnlyCursor& row) { takeable = row.getFieldValueAt(0).toLong(); }, &message))
        return 0;
    if (takeable == 1) return 1;
    message = refusedTake(line);
    return 0;
}

zekString unitTakenOffMessage(const zekString& serialNumber) {
    return u"The unit with serial number [" + serialNumber +
           u"] was taken off this sale, so it cannot be returned on it. Nothing was saved: take its "
           u"return off this sale.";
}
