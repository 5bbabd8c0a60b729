#include "records/operations/GasStationStorePurchase.h"

const RecordTable<GasStationStorePurchase>& GasStationStorePurchase::recordTable() {
    using P = GasStationStorePurchase;
    static const RecordTable<P> table{u"GasStationStorePurchase",
                                      {
                                          recordColumn(u"SupplierID", 40, &P::SupplierID),
                                          recordColumn(u"InvoiceNo", 20, &P::InvoiceNo),
                                          recordColumn(u"InvoiceDate", 10, &P::InvoiceDate),
                                          recordColumn(u"POSCode", 30, &P::POSCode),
                                          recordColumn(u"Description", 50, &P::Description),
                                          // Unit counts and costs of goods keep six decimals, unrounded.
                                          recordColumn(u"Quantity", &P::Quantity).withDecimals(-1),
                                          recordColumn(u"Amount", &P::Amount).withDecimals(-1),
                                      },
                                      {u"SupplierID", u"InvoiceNo", u"POSCode"}};
    return table;
}

int GasStationStorePurchase::save(zekString& message) {
    struct Required {
        const zekString& value;
        const char16_t* message;
    };
    const Required checks[] = {
        {SupplierID, u"Supplier ID is not set"},
        {InvoiceNo, u"Invoice Number is not set"},
        {InvoiceDate, u"Invoice Date is not set"},
        {POSCode, u"POSCode is not set"},
    };
    for (const Required& check : checks) {
        if (check.value.length() == 0) {
            message = check.message;
            return 0;
        }
    }
    return recordSave(*this, message);
}
