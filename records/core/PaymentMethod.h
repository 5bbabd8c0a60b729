#pragma once

#include "records/core/recordSupport.h"

#include <vector>

// A tender that the payment screens offer: the name the cashier sees and one of the six payment
// type words. At most one active method exists per payment type.
class PaymentMethod {
public:
    PaymentMethod() { clear(); }

    static const RecordTable<PaymentMethod>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<PaymentMethod>(db); }

    // The payment type words.
    static zekString cashTypeName() { return zekString(u"Cash"); }
    static zekString giftCardTypeName() { return zekString(u"GiftCard"); }
    static zekString creditCardTypeName() { return zekString(u"CreditCard"); }
    static zekString checkTypeName() { return zekString(u"Check"); }
    static zekString transferTypeName() { return zekString(u"Transfer"); }
    static zekString otherTypeName() { return zekString(u"Other"); }
    // The six words in the order of the payment-method screen's list.
    static int getPaymentTypes(std::vector<zekString>& types);

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadFromRow(RecordRowReader& row) { return recordLoadRow(*this, row); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int loadActiveByPaymentType(const zekString& paymentType);
    // Refuses a second active method of the same type; derives Code from Name.
    int validateAndSave(zekString& message);
    static int deactivate(const zekString& id) { return recordDeactivateRow(tableName(), id); }

    // Every active method, newest update first; 1 in every case.
    static int loadAllActive(std::vector<PaymentMethod>& methods);
    // The first active method whose type equals the given one in any letter case; out is left
    // alone when there is none.
    static int loadByPaymentType(const zekString& paymentType, PaymentMethod& method);
    static int loadCashMethod(PaymentMethod& method) { return loadByPaymentType(cashTypeName(), method); }
    static int loadGiftCardMethod(PaymentMethod& method) {
        return loadByPaymentType(giftCardTypeName(), method);
    }
    // The Name of the active method of that type, or the empty text.
    static zekString getNameForPaymentType(const zekString& paymentType);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString Code;
    zekString Name;
    zekString PaymentType;
};
