#pragma once

#include "records/core/recordSupport.h"

// A table reservation of the restaurant. A new reservation is for today, taken today, "Active".
class Reservation {
public:
    Reservation() { clear(); }

    static const RecordTable<Reservation>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<Reservation>(db); }

    int clear();
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // Requires ReservationDate, then ReservationName.
    int save(zekString& message);
    // Marks the row inactive; record sets leave it out from then on.
    static int deactivate(const zekString& id) { return recordDeactivateRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString ReservationDate;
    zekString ReservationTime;
    zekString ReservationName;
    zekString ReservationTelephone;
    int ReservationCount = 0;
    zekString ReservedObject;
    zekString ReservedOn;
    zekString ReservedBy;
    zekString ReservationStatus;
};
