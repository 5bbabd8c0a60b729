/*
 * Maps a repair order to its columns and checks the required fields by a rule set that depends on
 * the edition. The edition is one flag shared by the whole program: the setter changes it, and
 * save reads it through the getter on each call. It should be set before the first save, because a
 * change affects later saves only and rows already stored are not checked again.
 */
#include "records/operations/RepairOrder.h"

namespace {

int g_cellularEdition = 1;

// Trims the field in the record and tells whether anything is left.
bool trimmedPresent(zekString& field) {
    return field.trim().length() > 0;
}

} // namespace

void setRepairOrderCellularEdition(int cellular) {
    // Any nonzero argument is kept as 1, so the getter returns just 0 or 1.
    g_cellularEdition = cellular ? 1 : 0;
}

int isRepairOrderCellularEdition() {
    return g_cellularEdition;
}

const RecordTable<RepairOrder>& RepairOrder::recordTable() {
    using R = RepairOrder;
    static const RecordTable<R> table{u"RepairOrder",
                                      {
                                          recordColumn(u"CarrierID", 40, &R::CarrierID),
                                          recordColumn(u"CustomerID", 40, &R::CustomerID),
                                          recordColumn(u"EmployeeID", 40, &R::EmployeeID),
                                          recordColumn(u"IMEI", 30, &R::IMEI),
                                          recordColumn(u"Telephone", 20, &R::Telephone),
                                          // Never stored in the clear. A pass code of 40 characters is up to
                                          // 120 UTF-8 bytes, whose cipher text takes 172 characters.
                                          recordColumn(u"Password", 172, &R::Password).enciphered(),
                                          recordColumn(u"Description", 255, &R::Description),
                                          recordColumn(u"RepairStatus", 40, &R::RepairStatus),
                                          recordColumn(u"EntryDate", 10, &R::EntryDate),
                                          recordColumn(u"EstimatedRepairAmount", &R::EstimatedRepairAmount),
                                          recordColumn(u"PaymentAmount", &R::PaymentAmount),
                                          recordColumn(u"ReturnedToOwner", 1, &R::ReturnedToOwner),
                                          recordColumn(u"ReturnedToOwnerDate", 10, &R::ReturnedToOwnerDate),
                                      },
                                      {u"CarrierID", u"CustomerID", u"IMEI", u"Telephone"}};
    return table;
}

int RepairOrder::save(zekString& message) {
    // Read once, so the carrier and IMEI checks of one save follow the same edition.
    const bool cellular = isRepairOrderCellularEdition() != 0;
    if (cellular && CarrierID.length() == 0) {
        message = u"Carrier ID is not set";
        return 0;
    }
    // The checks stop at the first missing field, and those trimmed before it stay trimmed in the
    // record even though nothing was saved. A CustomerID of blanks alone counts as missing.
    if (!trimmedPresent(CustomerID)) {
        message = u"Customer ID is not set";
        return 0;
    }
    if (!trimmedPresent(EmployeeID)) {
        message = u"Employee ID is not set";
        return 0;
    }
    // Outside the cellular edition the && stops before trimmedPresent, so an IMEI is neither
    // required nor trimmed and is passed on as entered.
    if (cellular && !trimmedPresent(IMEI)) {
        message = u"IMEI is not set";
        return 0;
    }
    if (!trimmedPresent(Telephone)) {
        message = u"Telephone number is not set";
        return 0;
    }
    return recordSave(*this, message);
}
