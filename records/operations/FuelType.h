#pragma once

#include "records/core/recordSupport.h"

// A fuel grade sold by the station, or a blend of two other grades. The blend itself is checked by
// the fuel type form, not here.
class FuelType {
public:
    FuelType() { clear(); }

    static const RecordTable<FuelType>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<FuelType>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int loadByName(const zekString& name) { return recordFindBy(*this, {{u"Name", name}}); }
    // Requires Name; an empty Code takes the Name.
    int save(zekString& message);
    static int deactivate(const zekString& id) { return recordDeactivateRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString Code;
    zekString Name;
    int IsBlended = 0;
    zekString Blend1ID;
    double Blend1Percent = 0;
    zekString Blend2ID;
    double Blend2Percent = 0;
    zekString FuelCategory;
    // The site controller's grade id; fuel sales and purchases carry it as their FuelTypeID.
    zekString MappedFuelGradeID;
};
