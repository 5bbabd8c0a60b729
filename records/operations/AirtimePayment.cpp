#include "records/operations/AirtimePayment.h"

const RecordTable<AirtimePayment>& AirtimePayment::recordTable() {
    using A = AirtimePayment;
    static const RecordTable<A> table{
        u"AirtimePayment",
        {
            recordColumn(u"CarrierID", 40, &A::CarrierID),
            recordColumn(u"CustomerID", 40, &A::CustomerID),
            recordColumn(u"EmployeeID", 40, &A::EmployeeID),
            recordColumn(u"IMEI", 30, &A::IMEI),
            recordColumn(u"Telephone", 20, &A::Telephone),
            recordColumn(u"Description", 60, &A::Description),
            recordColumn(u"ReferenceNumber", 40, &A::ReferenceNumber),
            recordColumn(u"EntryDate", 10, &A::EntryDate),
            recordColumn(u"PaymentAmount", &A::PaymentAmount),
        },
        {u"CarrierID", u"CustomerID", u"IMEI", u"Telephone", u"ReferenceNumber"}};
    return table;
}

int AirtimePayment::save(zekString& message) {
    if (CarrierID.length() == 0) {
        message = u"Carrier ID is not set";
        return 0;
    }
    struct Required {
        zekString* field;
        const char16_t* missing;
    };
    for (const Required& r :
         {Required{&CustomerID, u"Customer ID is not set"}, Required{&EmployeeID, u"Employee ID is not set"},
          Required{&IMEI, u"IMEI is not set"}, Required{&Telephone, u"Telephone number is not set"}}) {
        if (r.field->trim().length() == 0) {
            message = r.missing;
            return 0;
        }
    }
    // At least one unit of money, not merely more than nothing.
    if (!(PaymentAmount >= 1)) {
        message = u"Invalid payment amount";
        return 0;
    }
    return recordSave(*this, message);
}
