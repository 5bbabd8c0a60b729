/*
 * Maps serial-numbered units to their table and guards the serial number's uniqueness on save. The
 * checks run from the widest to the narrowest, first across products and then within the product,
 * so that message names the actual conflict.
 */
#include "records/core/ProductPart.h"

const RecordTable<ProductPart>& ProductPart::recordTable() {
    using P = ProductPart;
    static const RecordTable<P> table{
        u"ProductPart",
        {
            recordColumn(u"ProductID", 40, &P::ProductID),
            recordColumn(u"SerialNumber", 30, &P::SerialNumber),
            recordColumn(u"IsInStock", 1, &P::IsInStock),
            recordColumn(u"IsConsignment", 1, &P::IsConsignment),
            recordColumn(u"RentalStartDateTime", 20, &P::RentalStartDateTime),
            recordColumn(u"RentalLastReturnDateTime", 20, &P::RentalLastReturnDateTime),
            recordColumn(u"RentedByCustomerID", 40, &P::RentedByCustomerID),
        },
        {u"ProductID", u"SerialNumber"}};
    return table;
}

int ProductPart::clear() {
    recordResetColumns(*this);
    // Has to come after the reset, which covers this column too.
    IsInStock = 1;
    return 1;
}

int ProductPart::save(zekString& message) {
    if (SerialNumber.length() == 0) {
        message = u"SerialNumber is not set";
        return 0;
    }
    if (ProductID.length() == 0) {
        message = u"Product ID is not set";
        return 0;
    }
    ProductPart holder;
    // Compares products, not rows: a match under the same product passes here and is left to the
    // next check.
    if (holder.loadBySerialNumber(SerialNumber) && !holder.ProductID.equalsNoCase(ProductID)) {
        message = u"This Serial Number is assigned to another product";
        return 0;
    }
    // Reuses holder for the exact pair. A match with this record's own zekuid is the row being
    // saved and is no conflict.
    if (holder.loadByProductAndSerialNumber(ProductID, SerialNumber) &&
        !holder.getRecordZekuid().equalsNoCase(zekuid)) {
        message = u"This Serial Number already exists for this product";
        return 0;
    }
    if (recordRefuseDuplicate(*this, {u"ProductID", u"SerialNumber"}, {ProductID, SerialNumber}, message))
        return 0;
    return recordSave(*this, message);
}
