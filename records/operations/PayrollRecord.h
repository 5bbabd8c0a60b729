/*
 * Declares the payroll payment record, a flat set of fields that the shared record functions fill,
 * reset and store through its column table. Reusing one object for several payments calls for
 * clear in between, or fields not set again keep their earlier values.
 */
#pragma once

#include "records/core/recordSupport.h"

// One payment to an employee: gross pay, nine named deductions and net pay, stored as given (the
// net pay is not worked out here).
class PayrollRecord {
public:
    PayrollRecord() { clear(); }

    static const RecordTable<PayrollRecord>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<PayrollRecord>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // Returns 0 with a message when EmployeeID is empty; otherwise the result is that of
    // recordSave.
    int save(zekString& message);
    static int deleteRow(const zekString& id) { return recordDeleteRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString EmployeeID;
    zekString PaymentDate;
    zekString ReferenceNumber;
    double GrossPay = 0;
    // Name and amount belong together by their number alone; nothing here requires a name for an
    // amount, or the pairs to be filled in order.
    zekString Deduction1Name;
    double Deduction1Amount = 0;
    zekString Deduction2Name;
    double Deduction2Amount = 0;
    zekString Deduction3Name;
    double Deduction3Amount = 0;
    zekString Deduction4Name;
    double Deduction4Amount = 0;
    zekString Deduction5Name;
    double Deduction5Amount = 0;
    zekString Deduction6Name;
    double Deduction6Amount = 0;
    zekString Deduction7Name;
    double Deduction7Amount = 0;
    zekString Deduction8Name;
    double Deduction8Amount = 0;
    zekString Deduction9Name;
    double Deduction9Amount = 0;
    double NetPay = 0;
};
