#pragma once

#include "records/core/recordSupport.h"

// The fuel sold at one fuelling position for one grade on a business day, from the site
// controller's journal or entered by hand.
class FuelSale {
public:
    FuelSale() { clear(); }

    static const RecordTable<FuelSale>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<FuelSale>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // Requires FuelTypeID and an eight-character EntryDate (trimmed in place). A new row whose
    // event date and time, grade and position are stored already is not written again (existed 1).
    int saveImported(zekString& message, int& existed);
    static int deleteRow(const zekString& id) { return recordDeleteRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString PositionID;
    // The site controller's grade id (FuelType.MappedFuelGradeID).
    zekString FuelTypeID;
    zekString EntryDate;
    zekString EventDate;
    zekString EventTime;
    double Amount = 0;
    double Gallons = 0;
    double StickReading = 0;
};
