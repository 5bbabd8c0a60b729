#pragma once

#include "records/core/recordSupport.h"

// A mobile carrier's e-mail-to-SMS gateway: a message to a number goes as e-mail to Prefix, the
// number, "@" and EmailDomain.
class SMSCarrier {
public:
    SMSCarrier() { clear(); }

    static const RecordTable<SMSCarrier>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<SMSCarrier>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // Trims and requires CarrierName and EmailDomain; Prefix may be empty.
    int save(zekString& message);
    static int deactivate(const zekString& id) { return recordDeactivateRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString CarrierName;
    zekString Prefix;
    zekString EmailDomain;
};
