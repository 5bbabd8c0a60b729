#pragma once

#include "records/core/recordSupport.h"

// Whether repair orders follow the cellular store's rules (carrier and IMEI required). The shell
// sets it from the edition at start-up; it is on until then, this being the cellular edition.
void setRepairOrderCellularEdition(int cellular);
int isRepairOrderCellularEdition();

// A phone or device handed in for repair. The device's pass code (Password) is held in the
// clear by the record and stored enciphered with the stored-value cipher.
class RepairOrder {
public:
    RepairOrder() { clear(); }

    static const RecordTable<RepairOrder>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<RepairOrder>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // The repair order number shown to the user; compared exactly.
    int loadByNativeId(const zekString& id) { return recordFindBy(*this, {{u"NativeID", id}}); }
    // Trims and requires CustomerID, EmployeeID and Telephone; in the cellular edition also
    // requires CarrierID and trims and requires IMEI. Amounts are not checked.
    int save(zekString& message);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString CarrierID;
    zekString CustomerID;
    zekString EmployeeID;
    zekString IMEI;
    zekString Telephone;
    zekString Password;
    zekString Description;
    zekString EntryDate;
    zekString RepairStatus;
    int ReturnedToOwner = 0;
    zekString ReturnedToOwnerDate;
    double EstimatedRepairAmount = 0;
    double PaymentAmount = 0;
};
