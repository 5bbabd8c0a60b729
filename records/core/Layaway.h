#pragma once

#include "records/core/recordSupport.h"

// One product put aside for a customer and paid for in instalments. The instalments are order
// payments tied to the layaway, and they, not the layaway, move the customer's balance.
class Layaway {
public:
    Layaway() { clear(); }

    static const RecordTable<Layaway>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<Layaway>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    // A stored DiscountRate outside 0..100 loads as 0.
    int loadFromRecordset(int handle);
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // Computes ItemTotal, then inserts or updates. An empty EmployeeID is stored as the logged-in
    // user while the member stays empty.
    int save(zekString& message);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString CustomerID;
    zekString EmployeeID;
    zekString ProductID;
    zekString Sku;
    zekString CategoryID;
    zekString Name;
    double OrderQuantity = 0;
    double UnitPrice = 0;
    double Tax1Rate = 0;
    double Tax2Rate = 0;
    double Tax3Rate = 0;
    double Tax1Amount = 0;
    double Tax2Amount = 0;
    double Tax3Amount = 0;
    int IsTaxExempt = 0;
    int VATIncluded = 0;
    double VATAmountPerUnit = 0;
    double DiscountRate = 0;
    double ItemTotal = 0;
    double PaymentsTotal = 0;
};
