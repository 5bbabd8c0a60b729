/*
 * Holds one supplier's row in memory, with each lookup and the schema call handed to the shared
 * record helpers. Objects start out cleared, are filled by a load or by setting members, and are
 * written by save(), which can refuse.
 */
#pragma once

#include "records/core/recordSupport.h"

// A supplier of the business's products.
class Supplier {
public:
    Supplier() { clear(); }

    static const RecordTable<Supplier>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<Supplier>(db); }

    int clear() {
        // Also run by the constructor, so a new object and a cleared one start alike.
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int loadByName(const zekString& name) { return recordFindBy(*this, {{u"Name", name}}); }
    int save(zekString& message);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString Name;
    zekString ContactName;
    zekString ContactTelephone;
    zekString ContactEmail;
    zekString AddressLine1;
    zekString AddressLine2;
    zekString Website;
    zekString AccountNumber;
    zekString PaymentTerm;
};
