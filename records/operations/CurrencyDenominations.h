#pragma once

#include "records/core/recordSupport.h"

// The twelve cash denominations that the cashier shift dialogs count, smallest first, as texts
// stored as entered. One row per business location.
class CurrencyDenominations {
public:
    CurrencyDenominations() { clear(); }

    static const RecordTable<CurrencyDenominations>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<CurrencyDenominations>(db); }

    int clear();
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    // The current location's row; 0 with the defaults when there is none (nothing is stored).
    int loadFirstActive() { return recordLoadFirstActive(*this); }
    int save(zekString& message) { return recordSave(*this, message); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString Denomination1;
    zekString Denomination2;
    zekString Denomination3;
    zekString Denomination4;
    zekString Denomination5;
    zekString Denomination6;
    zekString Denomination7;
    zekString Denomination8;
    zekString Denomination9;
    zekString Denomination10;
    zekString Denomination11;
    zekString Denomination12;
};
