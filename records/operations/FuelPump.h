#pragma once

#include "records/core/recordSupport.h"

// A pump of the station.
class FuelPump {
public:
    FuelPump() { clear(); }

    static const RecordTable<FuelPump>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<FuelPump>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int loadByPumpNo(const zekString& pumpNo) { return recordFindBy(*this, {{u"PumpNo", pumpNo}}); }
    // Requires PumpNo.
    int save(zekString& message);
    static int deactivate(const zekString& id) { return recordDeactivateRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString PumpNo;
    zekString Description;
    zekString Location;
};
