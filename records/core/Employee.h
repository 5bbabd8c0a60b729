#pragma once

#include "records/core/recordSupport.h"

// A member of staff, who is also a user of the system.
class Employee {
public:
    Employee() { clear(); }

    static const RecordTable<Employee>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<Employee>(db); }

    int clear();
    int loadFromRecordset(int handle);
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // Staff log in before any location is chosen: the user name is looked up in every location.
    int loadByUserName(const zekString& userName) {
        return recordFindInEveryLocation(*this, {{u"UserName", userName}});
    }
    // Refuses, with "User Name already exists", a user name that another active employee of any
    // location holds in any letter case; an empty user name is not checked.
    int save(zekString& message);

    // 1 when the typed password is exactly, letter case included, this employee's stored password.
    // An empty typed or stored password never matches.
    int verifyPassword(const zekString& typed) const;

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString FirstName;
    zekString LastName;
    zekString MiddleName;
    zekString DateOfBirth;
    zekString AddressLine1;
    zekString AddressLine2;
    zekString Telephone;
    zekString MobilePhone;
    zekString Email;
    zekString Website;
    zekString HireDate;
    zekString TerminationDate;
    zekString AnniversaryDate;
    zekString Gender;
    zekString ManagerID;
    zekString DepartmentID;
    zekString LocationNumber;
    zekString UserName;
    // A new password as typed. Loading leaves it empty (only a hash is stored); saving with it
    // empty keeps the stored password.
    zekString Password;
    int IsAdministrator = 0;
    zekString TaxID;
    zekString TitleID;
    double CommissionRate = 0;
    double Salary = 0;
    zekString SalaryBasis;
    zekString Picture;
    int IsServiceStaff = 0;
    zekColor BackgroundColor;
    zekColor ForegroundColor;
    zekString Active;

    // The "Password" column as stored: a salted hash (or, in an older database, the enciphered
    // password, which the next save replaces by a hash).
    zekString PasswordHash;
};
