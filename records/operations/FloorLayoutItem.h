#pragma once

#include "records/core/recordSupport.h"

// One cell of the restaurant floor grid: a dining table as the table selector shows it, placed
// by row and column with its spans, with its seating state and the order open at it.
class FloorLayoutItem {
public:
    FloorLayoutItem() { clear(); }

    static const RecordTable<FloorLayoutItem>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<FloorLayoutItem>(db); }

    // White background, black text, one cell at row 1, column 1, "Available", no guests.
    int clear();
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int loadByOrderID(const zekString& orderId) { return recordFindBy(*this, {{u"OrderID", orderId}}); }
    int loadByActionName(const zekString& name) { return recordFindBy(*this, {{u"ActionName", name}}); }
    // Requires Name and ActionName; the action name must not be held by another active item of
    // the location (compared without regard to case).
    int save(zekString& message);
    static int deactivate(const zekString& id) { return recordDeactivateRow(tableName(), id); }

    // The default floor: when the current location has no active item, items "1" to "100" in a
    // 10 by 10 grid (rows and columns 0 to 9). 1 when the floor was there or every item was
    // saved; 0 when the items could not be counted or one could not be saved (the others are
    // still saved), with the reason in the message.
    static int saveDefaultFloor(zekString& message);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString Name;
    zekString ActionName;
    zekString ImagePath;
    zekColor BackgroundColor;
    zekColor ForegroundColor;
    int StartRow = 1;
    int StartColumn = 1;
    int RowSpan = 1;
    int ColumnSpan = 1;
    zekString Status;
    zekString GuestName;
    zekString OrderID;
    int GuestCount = 0;
};
