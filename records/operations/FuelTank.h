#pragma once

#include "records/core/recordSupport.h"

// A storage tank. Every figure but the opening volume is kept as the tank form enters it.
class FuelTank {
public:
    FuelTank() { clear(); }

    static const RecordTable<FuelTank>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<FuelTank>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int loadByTankNo(const zekString& tankNo) { return recordFindBy(*this, {{u"TankNo", tankNo}}); }
    // Requires TankNo, then FuelTypeID.
    int save(zekString& message);
    static int deactivate(const zekString& id) { return recordDeactivateRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString TankNo;
    zekString Description;
    zekString FuelTypeID;
    zekString TankType;
    zekString TankVolume;
    zekString DealerDailyPercentage;
    zekString DealerDailyVolume;
    zekString FederalDailyPercentage;
    zekString FederalDailyVolume;
    zekString LocalDailyPercentage;
    zekString LocalDailyVolume;
    zekString MaximumWater;
    zekString OilDailyPercentage;
    zekString OilDailyVolume;
    zekString Position;
    zekString Depth;
    double InitialInventory = 0;
};
