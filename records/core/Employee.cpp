/*
 * Checks, stores and reads back staff rows, and decides whether a typed password matches. The
 * column table drives the reset, the load and the list of values to write, except for the Password
 * column, whose value save works out and puts into the list itself. Loading fills PasswordHash
 * and, for an older row, Password as well; verifyPassword decides from those two members, so the
 * employee must be loaded before a login is checked. save reports a refusal as 0 with a text in
 * message.
 */
#include "records/core/Employee.h"

#include "records/core/passwordHash.h"

namespace {

// 1 when another active employee of any location holds the user name, compared as the finder by
// user name compares it (without regard to case): a login by a shared name could reach the wrong
// employee. Also 1, with the database's error in message, when the rows cannot be read.
int userNameTaken(const Employee& employee, zekString& message) {
    int handle = recordOpen(Employee::tableName(), {{u"UserName", employee.UserName}}, zekString(), 1,
                            RecordLocations::Every);
    // A failed open counts as taken: save then refuses instead of storing a name that nobody could
    // check.
    if (!handle) {
        recordFailWithLastError(message);
        // Used only when the database gave no error text, so that the refusal does not reach the
        // user without a reason.
        if (message.length() == 0) message = u"The user name could not be checked";
        return 1;
    }
    IDatabase* db = getRecordDatabase();
    int taken = 0;
    if (db->RecordsetMoveFirst(handle)) {
        do {
            zekString id;
            db->RecordsetGetFieldValue(handle, u"zekuid", id);
            // An employee saved again finds its own row, which must not count. With zekuid "A1", a
            // row "a1" is skipped and a row "B2" sets taken and ends the loop. A new employee has
            // no zekuid yet, so whichever row is found belongs to someone else.
            if (employee.zekuid.length() == 0 || !id.equalsNoCase(employee.zekuid)) taken = 1;
        } while (!taken && db->RecordsetMoveNext(handle));
    }
    // The loop ends early by its condition, not by a return, so the handle is closed whether or
    // not the name was taken.
    recordClose(handle);
    if (taken) message = u"User Name already exists";
    return taken;
}

} // namespace

const RecordTable<Employee>& Employee::recordTable() {
    using E = Employee;
    // Built on the first call and shared by later ones. The Password column is tied to the member
    // PasswordHash, not to the member Password, and MarketingMethod has a column but no member, so
    // its value is not held in the object.
    static const RecordTable<E> table{u"Employee",
                                      {
                                          recordColumn(u"FirstName", 40, &E::FirstName),
                                          recordColumn(u"LastName", 40, &E::LastName),
                                          recordColumn(u"MiddleName", 30, &E::MiddleName),
                                          recordColumn(u"TitleID", 40, &E::TitleID),
                                          recordColumn(u"DateOfBirth", 10, &E::DateOfBirth),
                                          recordColumn(u"AddressLine1", 70, &E::AddressLine1),
                                          recordColumn(u"AddressLine2", 70, &E::AddressLine2),
                                          recordColumn(u"Telephone", 20, &E::Telephone),
                                          recordColumn(u"MobilePhone", 20, &E::MobilePhone),
                                          recordColumn(u"Email", 60, &E::Email),
                                          recordColumn(u"Website", 100, &E::Website),
                                          recordColumn(u"HireDate", 10, &E::HireDate),
                                          recordColumn(u"TerminationDate", 10, &E::TerminationDate),
                                          recordSchemaColumn<E>(u"MarketingMethod", 20),
                                          recordColumn(u"AnniversaryDate", 10, &E::AnniversaryDate),
                                          recordColumn(u"Gender", 1, &E::Gender),
                                          recordColumn(u"ManagerID", 40, &E::ManagerID),
                                          recordColumn(u"DepartmentID", 40, &E::DepartmentID),
                                          recordColumn(u"LocationNumber", 20, &E::LocationNumber),
                                          recordColumn(u"UserName", 40, &E::UserName),
                                          // Room for the hash; save writes the column itself.
                                          recordColumn(u"Password", 128, &E::PasswordHash).readOnly(),
                                          recordColumn(u"IsAdministrator", 2, &E::IsAdministrator),
                                          recordColumn(u"TaxID", 30, &E::TaxID),
                                          recordColumn(u"CommissionRate", &E::CommissionRate),
                                          recordColumn(u"Salary", &E::Salary),
                                          recordColumn(u"SalaryBasis", 20, &E::SalaryBasis),
                                          recordColumn(u"Picture", 40, &E::Picture),
                                          recordColumn(u"IsServiceStaff", 1, &E::IsServiceStaff),
                                          recordColumn(u"BackgroundColor", &E::BackgroundColor, kRecordWhite),
                                          recordColumn(u"ForegroundColor", &E::ForegroundColor, kRecordBlack),
                                          recordColumn(u"Active", 1, &E::Active).readOnly(),
                                      },
                                      {u"FirstName", u"LastName", u"DateOfBirth", u"Telephone", u"Email"}};
    return table;
}

int Employee::clear() {
    recordResetColumns(*this);
    // Password has no column in the table, so the reset above does not reach it. Left in place, it
    // would be hashed and stored for the next employee saved through this object.
    Password = zekString();
    return 1;
}

int Employee::loadFromRecordset(int handle) {
    recordLoad(*this, handle);
    // Both limits are valid: 100 stays, while 100.5 or -1 becomes 0, and the member then holds 0
    // for whoever reads or saves it.
    if (CommissionRate < 0 || CommissionRate > 100) CommissionRate = 0;
    if (PasswordHash.length() > 0 && !isPasswordHash(PasswordHash)) {
        // An older row: the password was enciphered.
        Password = PasswordHash;
        // Deciphers in place. The result serves twice: verifyPassword compares against it, and the
        // next save finds Password filled and so replaces the enciphered value by a hash.
        decryptString(Password);
    }
    return 1;
}

int Employee::verifyPassword(const zekString& typed) const {
    if (typed.length() == 0) return 0;
    // A stored hash decides alone. Password may hold a new password that is not saved yet, and
    // that one must not open a login.
    if (isPasswordHash(PasswordHash)) return verifyPasswordHash(PasswordHash, typed);
    // Reached when PasswordHash holds no hash, as after loading an older row. compare gives 0 for
    // equal texts.
    return Password.length() > 0 && Password.compare(typed) == 0 ? 1 : 0;
}

// Checks the members first, then asks the database about duplicates, then hashes, and writes last,
// so a refusal at an earlier step leaves the stored row as it was.
int Employee::save(zekString& message) {
    if (FirstName.length() == 0) {
        message = u"First name is not set";
        return 0;
    }
    if (LastName.length() == 0) {
        message = u"Last name is not set";
        return 0;
    }
    // Trimmed before the test, so a location of blanks is refused and the trimmed text is what
    // gets written.
    LocationNumber.trim();
    if (LocationNumber.length() == 0) {
        message = u"Location number is not set";
        return 0;
    }

    // Columns and values are matched by position, so both lists must keep the same order. A
    // nonzero result means refused.
    if (recordRefuseDuplicate(*this, {u"FirstName", u"LastName", u"AddressLine1"},
                              {FirstName, LastName, AddressLine1}, message))
        return 0;
    if (UserName.length() > 0 && userNameTaken(*this, message)) return 0;

    // A typed password is stored as a fresh hash; without one the stored password stays.
    zekString stored = PasswordHash;
    // The hash goes into the local copy, so a failure here leaves PasswordHash as it was loaded.
    if (Password.length() > 0 && !hashPassword(Password, stored)) {
        message = u"The password could not be stored";
        return 0;
    }
    std::vector<ColumnValuePair> values = recordRowValues(*this);
    // Has to come after recordRowValues, which builds the list, and before recordWrite, which
    // stores it.
    setRowValue(values, u"Password", stored);
    if (!recordWrite(*this, values, message)) return 0;
    // Taken over only once the row is written; after a failed write the member still matches the
    // database.
    PasswordHash = stored;
    return 1;
}
