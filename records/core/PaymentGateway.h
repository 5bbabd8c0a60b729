#pragma once

#include "records/core/recordSupport.h"

// The merchant account of the online card gateway. One row is used: the newest active row of the
// current business location. The two credentials are plain in the record and enciphered in the
// table.
class PaymentGateway {
public:
    PaymentGateway() { clear(); }

    static const RecordTable<PaymentGateway>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<PaymentGateway>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // 0 with the record cleared when there is no active row; never creates one.
    int loadFirstActive() { return recordLoadFirstActive(*this); }
    // An existing row keeps the Code it was inserted with.
    int save(zekString& message);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString Code;
    zekString AccessTokenId;
    zekString AccessPassword;
    int IsDefault = 0;
    int IsTestAccount = 0;
};
