#pragma once

#include "records/core/recordSupport.h"

// The three tax percentages with the period in which they apply. The table keeps the history: a
// change adds a row effective today and ends the rates in force until then with yesterday's date.
class TaxRate {
public:
    TaxRate() { clear(); }

    static const RecordTable<TaxRate>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<TaxRate>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    // The rates in force: the open-ended row with the latest effective date that is not after
    // today. 0 with the record cleared when there is none.
    int loadCurrent();
    // Adds a row only when the rates changed by 0.01 or more (or the record is new); 1 also when
    // there was nothing to write.
    int save(zekString& message);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString TaxEffectiveDate;
    zekString TaxEndDate;
    // Percentages as decimal text.
    zekString Tax1Rate;
    zekString Tax2Rate;
    zekString Tax3Rate;
};
