/*
 * Maps finished rentals to their table and saves one after checking that it has a serial number, a
 * start and a return time.
 */
#include "records/core/ProductRentalHistory.h"

const RecordTable<ProductRentalHistory>& ProductRentalHistory::recordTable() {
    using H = ProductRentalHistory;
    static const RecordTable<H> table{
        u"ProductRentalHistory",
        {
            recordColumn(u"SerialNumber", 40, &H::SerialNumber),
            recordColumn(u"RentedByCustomerID", 40, &H::RentedByCustomerID),
            recordColumn(u"RentalDateTime", 20, &H::RentalDateTime),
            recordColumn(u"RentalReturnDateTime", 20, &H::RentalReturnDateTime),
            recordColumn(u"RentalLateFeeAmount", &H::RentalLateFeeAmount),
        },
        {u"SerialNumber", u"RentedByCustomerID", u"RentalDateTime", u"RentalReturnDateTime"}};
    return table;
}

int ProductRentalHistory::clear() {
    recordResetColumns(*this);
    return 1;
}

// The first empty field decides the message, and nothing is written. The customer and the late fee
// are not checked, and the times are tested only for being present, not for their format or order,
// so the caller must supply them correctly.
int ProductRentalHistory::save(zekString& message) {
    if (SerialNumber.length() == 0) {
        message = u"Serial Number is not set";
        return 0;
    }
    if (RentalDateTime.length() == 0) {
        message = u"Rental DateTime is not set";
        return 0;
    }
    if (RentalReturnDateTime.length() == 0) {
        message = u"Rental Return DateTime is not set";
        return 0;
    }
    return recordSave(*this, message);
}
