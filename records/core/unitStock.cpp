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
