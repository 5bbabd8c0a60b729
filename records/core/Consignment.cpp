#include "records/core/Consignment.h"

const RecordTable<Consignment>& Consignment::recordTable() {
    using C = Consignment;
    static const RecordTable<C> table{u"Consignment",
                                      {
                                          recordColumn(u"ProductID", 40, &C::ProductID),
                                          recordColumn(u"SerialNumber", 30, &C::SerialNumber),
                                          recordColumn(u"OwnerName", 50, &C::OwnerName),
                                          recordColumn(u"OwnerIdentification", 40, &C::OwnerIdentification),
                                          recordColumn(u"MinimumSellingPrice", &C::MinimumSellingPrice),
                                      },
                                      {u"ProductID", u"SerialNumber", u"OwnerName"}};
    return table;
}

int Consignment::clear() {
    recordResetColumns(*this);
    return 1;
}

int Consignment::validateAndSave(zekString& message) {
    if (ProductID.length() == 0) {
        message = u"Product ID is not set";
        return 0;
    }
    if (OwnerName.length() == 0) {
        message = u"Owner Name is not set";
        return 0;
    }
    Consignment holder;
    int found = SerialNumber.length() > 0 ? holder.loadByProductIDAndSerialNumber(ProductID, SerialNumber)
                                          : holder.loadByProductID(ProductID);
    if (found && !holder.getRecordZekuid().equalsNoCase(zekuid)) {
        message = u"The specified Product is already on consignment";
        return 0;
    }
    return recordSave(*this, message);
}
