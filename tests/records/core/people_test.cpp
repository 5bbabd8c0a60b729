// Employees, customers and suppliers across a real SQLite file.
#include "records/core/Customer.h"
#include "records/core/Employee.h"
#include "records/core/Supplier.h"
#include "records/core/support/RecordTestDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Saves and reloads employees, customers and suppliers in a real database and checks what is
// refused, what reaches the columns and what a load gives back. The helpers build or save records
// with usable defaults, and setColumn changes a row behind the record's back to stand for older
// data, other users or deactivation. Many tests therefore save first, alter the row by SQL and
// then load or save again, in that order. The db member belongs to one test's fixture object, and
// SetUp creates its tables first.
class PeopleTest : public ::testing::Test {
protected:
    void SetUp() override { db.create<Employee, Customer, Supplier>(); }

    // Returns an unsaved employee that passes the save checks. The user name is the first name, so
    // two employees with the same first name collide unless a test changes UserName.
    Employee employee(const char16_t* first, const char16_t* last, const char16_t* address = u"1 Elm") {
        Employee e;
        e.FirstName = first;
        e.LastName = last;
        e.AddressLine1 = address;
        e.LocationNumber = u"1";
        e.UserName = first;
        return e;
    }

    // Leaves the address empty, so a second customer of the same name needs an address of its own
    // to get past the duplicate check.
    Customer savedCustomer(const char16_t* first, const char16_t* last, double balance = 0) {
        Customer c;
        c.FirstName = first;
        c.LastName = last;
        c.Balance = balance;
        zekString message;
        EXPECT_EQ(c.save(message), 1) << utf8(message);
        return c;
    }

    // The assignment goes into the statement as it stands, so it can set several columns or
    // compute, as in Balance = Balance + 30. A failed ASSERT leaves only this helper, and the
    // calling test continues.
    void setColumn(const char* table, const zekString& zekuid, const std::string& assignment) {
        ASSERT_TRUE(db.exec(std::string("UPDATE ") + table + " SET " + assignment + " WHERE zekuid = '" +
                            utf8(zekuid) + "'"))
            << db.lastError();
    }

    RecordTestDatabase db;
};

// ---- Employee ----

TEST_F(PeopleTest, EmployeeSaveChecksInOrderAndWritesNothingOnRefusal) {
    struct Case {
        const char16_t* first;
        const char16_t* last;
        const char16_t* location;
        const char* message;
    };
    // Each row fills one more field than the row before, so the messages prove the order: first
    // name, last name, location. Three blanks count as no location.
    const std::vector<Case> cases{
        {u"", u"", u"", "First name is not set"},
        {u"Al", u"", u"", "Last name is not set"},
        {u"Al", u"Bo", u"   ", "Location number is not set"},
    };
    for (const Case& c : cases) {
        Employee e = employee(c.first, c.last);
        e.LocationNumber = c.location;
        zekString message;
        EXPECT_EQ(e.save(message), 0);
        EXPECT_EQ(utf8(message), c.message);
    }
    EXPECT_EQ(db.count("Employee"), 0);

    Employee e = employee(u"Al", u"Bo");
    // The surrounding blanks are trimmed in the member as well as in the column, so the object
    // matches its row after the save.
    e.LocationNumber = u"  12 ";
    e.IsAdministrator = 1;
    e.CommissionRate = 2.345;
    e.ForegroundColor = zekColor(10, 20, 30);
    zekString message;
    ASSERT_EQ(e.save(message), 1) << utf8(message);
    EXPECT_EQ(utf8(e.LocationNumber), "12");
    EXPECT_EQ(db.column("Employee", e.zekuid, "LocationNumber"), "12");
    EXPECT_EQ(db.column("Employee", e.zekuid, "IsAdministrator"), "Y");
    EXPECT_EQ(db.column("Employee", e.zekuid, "IsServiceStaff"), "N");
    EXPECT_EQ(db.column("Employee", e.zekuid, "CommissionRate"), "2.35");
    // BackgroundColor was not set here, so this is its default, written as red, green and blue
    // joined by commas.
    EXPECT_EQ(db.column("Employee", e.zekuid, "BackgroundColor"), "255,255,255");
    EXPECT_EQ(db.column("Employee", e.zekuid, "ForegroundColor"), "10,20,30");
}

TEST_F(PeopleTest, EmployeeCommissionRateOutsideAPercentLoadsAsZero) {
    Employee e = employee(u"Cy", u"Do");
    zekString message;
    ASSERT_EQ(e.save(message), 1);
    struct Case {
        const char* stored;
        double loaded;
    };
    // The range includes both ends: 0 and 100 load as they are. A rate outside it becomes 0 and is
    // not cut to the nearest bound, so 150 loads as 0 and not as 100. The values go in by SQL so
    // that only loading is tested.
    for (const Case& c : std::vector<Case>{{"150", 0}, {"-5", 0}, {"100", 100}, {"0", 0}, {"99.5", 99.5}}) {
        setColumn("Employee", e.zekuid, std::string("CommissionRate = ") + c.stored);
        Employee back;
        ASSERT_EQ(back.loadByZekuid(e.zekuid), 1);
        EXPECT_DOUBLE_EQ(back.CommissionRate, c.loaded) << c.stored;
    }
}

TEST_F(PeopleTest, EmployeePasswordIsStoredAsAHashAndComparedExactly) {
    Employee e = employee(u"Eve", u"Fox");
    e.Password = u"Secret9";
    zekString message;
    ASSERT_EQ(e.save(message), 1) << utf8(message);
    EXPECT_EQ(utf8(e.Password), "Secret9") << "the member keeps what was typed";
    std::string stored = db.column("Employee", e.zekuid, "Password");
    // rfind with position 0 can match only at the very start, so this is a test for the prefix.
    EXPECT_EQ(stored.rfind("$argon2", 0), 0u) << stored;
    // Leaving out the first letter lets the search find the password even if its capital had been
    // changed.
    EXPECT_EQ(stored.find("ecret"), std::string::npos);

    Employee back;
    ASSERT_EQ(back.loadByUserName(u"EVE"), 1) << "user names match without regard to case";
    // A load gives no password back, since a hash cannot be reversed. The empty member then means
    // that no new password was typed, which the next save relies on.
    EXPECT_EQ(utf8(back.Password), "");
    EXPECT_EQ(back.verifyPassword(u"Secret9"), 1);
    // The wrong inputs differ in case, are cut short, are empty or run one character over, so
    // neither a case-blind nor a prefix comparison would pass.
    for (const char16_t* typed : {u"SECRET9", u"secret9", u"Secret", u"", u"Secret99"})
        EXPECT_EQ(back.verifyPassword(typed), 0) << utf8(zekString(typed));

    // Saved again without a new password: the stored one stays.
    back.Telephone = u"555";
    ASSERT_EQ(back.save(message), 1);
    EXPECT_EQ(db.column("Employee", e.zekuid, "Password"), stored);
    ASSERT_EQ(back.loadByZekuid(e.zekuid), 1);
    EXPECT_EQ(back.verifyPassword(u"Secret9"), 1);

    // A new password replaces it.
    back.Password = u"other";
    ASSERT_EQ(back.save(message), 1);
    // Checked on the same object without a reload: the save must also renew the hash that
    // verifyPassword compares with.
    EXPECT_EQ(back.verifyPassword(u"other"), 1);
    EXPECT_EQ(back.verifyPassword(u"OTHER"), 0);
    Employee again;
    ASSERT_EQ(again.loadByZekuid(e.zekuid), 1);
    EXPECT_EQ(again.verifyPassword(u"other"), 1);
    EXPECT_EQ(again.verifyPassword(u"Secret9"), 0);
}

TEST_F(PeopleTest, EmployeeOfAnOlderDatabaseKeepsItsEncipheredPasswordUntilSaved) {
    Employee e = employee(u"Gus", u"Ho");
    zekString message;
    ASSERT_EQ(e.save(message), 1);
    // encryptString works in place, so after the call cipher holds the enciphered text. Writing it
    // by SQL gives the row the older form that a save no longer produces.
    zekString cipher = u"Legacy1";
    encryptString(cipher);
    setColumn("Employee", e.zekuid, "Password = '" + utf8(cipher) + "'");

    Employee old;
    ASSERT_EQ(old.loadByZekuid(e.zekuid), 1);
    EXPECT_EQ(old.verifyPassword(u"Legacy1"), 1);
    for (const char16_t* typed : {u"LEGACY1", u"legacy", u""}) EXPECT_EQ(old.verifyPassword(typed), 0);
    // No password was typed here either, yet the column changes: a stored hash is kept as it is,
    // while an enciphered password is replaced by a hash of the same password. The checks below
    // show that it still verifies, with case still exact.
    ASSERT_EQ(old.save(message), 1);
    EXPECT_EQ(db.column("Employee", e.zekuid, "Password").rfind("$argon2", 0), 0u);
    Employee back;
    ASSERT_EQ(back.loadByZekuid(e.zekuid), 1);
    EXPECT_EQ(back.verifyPassword(u"Legacy1"), 1);
    EXPECT_EQ(back.verifyPassword(u"legacy1"), 0);
}

TEST_F(PeopleTest, EmployeeDuplicatesAreRefusedOnlyForNewRows) {
    Employee first = employee(u"Ida", u"Ng", u"2 Oak");
    zekString message;
    ASSERT_EQ(first.save(message), 1);
    setColumn("Employee", first.zekuid, "Active = 'Y', MarketingMethod = 'mail'");

    Employee twin = employee(u"Ida", u"Ng", u"2 Oak");
    // The twin shares the user name too, but the message names the whole record, so the duplicate
    // check answers before the user name check.
    EXPECT_EQ(twin.save(message), 0);
    EXPECT_EQ(utf8(message), "Record Already Exists");

    Employee other = employee(u"Jo", u"Ng", u"2 Oak");
    ASSERT_EQ(other.save(message), 1);
    // UserName stays Jo. Only name and address now equal those of the first row, so the user name
    // check has nothing to refuse.
    other.FirstName = u"Ida";
    EXPECT_EQ(other.save(message), 1) << "an existing row may take the same values";

    // Active and MarketingMethod are never written by the record.
    Employee back;
    ASSERT_EQ(back.loadByZekuid(first.zekuid), 1);
    EXPECT_EQ(utf8(back.Active), "Y");
    back.Active = u"N";
    ASSERT_EQ(back.save(message), 1);
    EXPECT_EQ(db.column("Employee", first.zekuid, "Active"), "Y");
    EXPECT_EQ(db.column("Employee", first.zekuid, "MarketingMethod"), "mail");
}

TEST_F(PeopleTest, EmployeeUserNamesAreUniqueWithoutRegardToCase) {
    Employee ann = employee(u"Ann", u"Lee");
    ann.UserName = u"ann.lee";
    zekString message;
    ASSERT_EQ(ann.save(message), 1) << utf8(message);
    Employee bob = employee(u"Bob", u"Kay");
    ASSERT_EQ(bob.save(message), 1) << utf8(message);

    struct Case {
        const char* what;
        const char16_t* userName;
        bool stored; // bob changes his name, else a new employee is saved
        const char* refusal;
    };
    const std::vector<Case> cases{
        {"new, same name", u"ann.lee", false, "User Name already exists"},
        {"new, other case", u"ANN.Lee", false, "User Name already exists"},
        {"stored, other case", u"Ann.LEE", true, "User Name already exists"},
        {"new, longer name", u"ann.lee2", false, nullptr},
    };
    int added = 0;
    for (const Case& c : cases) {
        // For a stored case e is a copy, so bob himself keeps his values when the change is
        // refused. New employees take the user name as last name and another address, which keeps
        // the duplicate check from answering first.
        Employee e = c.stored ? bob : employee(u"Cy", c.userName, u"9 Elm");
        e.UserName = c.userName;
        // Emptied in each round, so the text compared below comes from this save, and a successful
        // one must leave it empty.
        message = zekString();
        EXPECT_EQ(e.save(message), c.refusal ? 0 : 1) << c.what;
        EXPECT_EQ(utf8(message), c.refusal ? c.refusal : "") << c.what;
        if (!c.stored && !c.refusal) ++added;
    }
    // Ann and Bob plus the one accepted case, ann.lee2, make three rows.
    EXPECT_EQ(db.count("Employee"), 2 + added);
    EXPECT_EQ(db.column("Employee", bob.zekuid, "UserName"), "Bob") << "a refused change writes nothing";

    // An employee keeps its own name, also retyped in another case.
    ann.UserName = u"Ann.Lee";
    EXPECT_EQ(ann.save(message), 1) << utf8(message);
    // Names without a user name are not checked.
    for (const char16_t* first : {u"Di", u"Ed"}) {
        Employee nameless = employee(first, u"Orr");
        nameless.UserName = u"";
        // Both employees have an empty user name. If empty counted as a name, the second save
        // would be refused.
        EXPECT_EQ(nameless.save(message), 1) << utf8(message);
    }
    // A user name names one employee in every location: the login looks it up before a location
    // is chosen.
    setColumn("Employee", ann.zekuid, "locationid = '2'");
    Employee elsewhere = employee(u"Gil", u"Ray");
    elsewhere.UserName = u"ann.lee";
    message = zekString();
    EXPECT_EQ(elsewhere.save(message), 0);
    EXPECT_EQ(utf8(message), "User Name already exists");
    Employee found;
    ASSERT_EQ(found.loadByUserName(u"ANN.LEE"), 1) << "found in the other location";
    EXPECT_EQ(utf8(found.zekuid), utf8(ann.zekuid));
    // The name of a deactivated employee is free again.
    setColumn("Employee", ann.zekuid, "isactive = 'N'");
    // The isactive column decides here, not the Active column used in the duplicates test. Setting
    // it to N hides the employee from the login lookup and frees the name for the successor.
    EXPECT_EQ(found.loadByUserName(u"ann.lee"), 0);
    Employee successor = employee(u"Flo", u"Pym");
    successor.UserName = u"ANN.LEE";
    EXPECT_EQ(successor.save(message), 1) << utf8(message);
}

// ---- Customer ----

TEST_F(PeopleTest, CustomerNameAndItsPartsCompleteEachOther) {
    struct Case {
        const char16_t* name;
        const char16_t* first;
        const char16_t* last;
        int saved;
        const char* message;
        const char* wantName;
        const char* wantFirst;
        const char* wantLast;
    };
    // Name is trimmed and split at its first blank: Jane, then Doe Smith. A missing Name is joined
    // from the parts. Parts that are given win, so Robert stays and only Ray is taken from Bob
    // Ray, whose two blanks are kept in Name. A Name of blanks counts as missing, and joining two
    // empty parts leaves the single blank between them.
    const std::vector<Case> cases{
        {u"  Jane Doe Smith ", u"", u"", 1, "", "Jane Doe Smith", "Jane", "Doe Smith"},
        {u"", u"Ann", u"Lee", 1, "", "Ann Lee", "Ann", "Lee"},
        {u"Cher", u"", u"", 0, "Last name is not set", "Cher", "Cher", ""},
        {u"Bob  Ray", u"Robert", u"", 1, "", "Bob  Ray", "Robert", "Ray"},
        {u"Acme Ltd", u"Kim", u"Park", 1, "", "Acme Ltd", "Kim", "Park"},
        {u"   ", u"", u"", 0, "First name is not set", " ", "", ""},
    };
    for (const Case& c : cases) {
        Customer customer;
        customer.Name = c.name;
        customer.FirstName = c.first;
        customer.LastName = c.last;
        customer.AddressLine1 = c.name; // keeps the rows apart for the duplicate check
        zekString message;
        EXPECT_EQ(customer.save(message), c.saved) << utf8(zekString(c.name));
        if (!c.saved) {
            EXPECT_EQ(utf8(message), c.message);
        }
        // Checked after a refusal as well: the names are completed before the checks run, so a
        // refused save has already changed the members, as Cher shows.
        EXPECT_EQ(utf8(customer.Name), c.wantName);
        EXPECT_EQ(utf8(customer.FirstName), c.wantFirst);
        EXPECT_EQ(utf8(customer.LastName), c.wantLast);
        if (c.saved) {
            EXPECT_EQ(db.column("Customer", customer.zekuid, "Name"), c.wantName);
        }
    }
}

TEST_F(PeopleTest, CustomerFoundByASharedNameCountsTheRows) {
    Customer older = savedCustomer(u"Pat", u"Quinn");
    Customer newer;
    newer.FirstName = u"Pat";
    newer.LastName = u"Quinn";
    newer.AddressLine1 = u"elsewhere";
    zekString message;
    ASSERT_EQ(newer.save(message), 1);
    // Fixed times make the result certain: of two rows with the same name, the one updated last is
    // loaded.
    setColumn("Customer", older.zekuid, "updatedatetime = '20200101000000000'");
    setColumn("Customer", newer.zekuid, "updatedatetime = '20300101000000000'");

    Customer found;
    // Starts at a value no count can have, so the checks prove that loadByName sets it, both on a
    // hit and on a miss.
    std::int64_t count = -1;
    ASSERT_EQ(found.loadByName(u"  pat quinn ", count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(found.zekuid, newer.zekuid);
    EXPECT_EQ(found.loadByName(u"Nobody", count), 0);
    EXPECT_EQ(count, 0);
    // A miss empties the record, so the customer found before does not linger in it.
    EXPECT_EQ(utf8(found.zekuid), "");
}

TEST_F(PeopleTest, CustomerDuplicateIgnoresDeactivatedRows) {
    Customer first = savedCustomer(u"Ray", u"Sun");
    Customer twin;
    twin.FirstName = u"Ray";
    twin.LastName = u"Sun";
    zekString message;
    EXPECT_EQ(twin.save(message), 0);
    EXPECT_EQ(utf8(message), "Record Already Exists");
    setColumn("Customer", first.zekuid, "isactive = 'N'");
    // The same object is saved again after its refusal. It got no id then, so it still counts as a
    // new row.
    EXPECT_EQ(twin.save(message), 1);
}

TEST_F(PeopleTest, CustomerSaveNeverPutsAStaleBalanceOverTheStoredOne) {
    Customer opened = savedCustomer(u"Tia", u"Uhl", 12.5);
    EXPECT_EQ(db.column("Customer", opened.zekuid, "Balance"), "12.5");
    Customer onScreen;
    ASSERT_EQ(onScreen.loadByZekuid(opened.zekuid), 1);

    // A sale moves the stored balance while the record is open elsewhere.
    setColumn("Customer", opened.zekuid, "Balance = Balance + 30");

    onScreen.Telephone = u"555-0100";
    zekString message;
    // The record still holds the 12.5 it loaded, while the row holds 12.5 + 30 = 42.5. Its balance
    // was not changed, so the save adds nothing. Writing the member itself would put 12.5 back and
    // lose the sale.
    ASSERT_EQ(onScreen.save(message), 1) << utf8(message);
    EXPECT_EQ(db.column("Customer", opened.zekuid, "Balance"), "42.5") << "the sale's move is kept";
    EXPECT_EQ(db.column("Customer", opened.zekuid, "Telephone"), "555-0100");

    // A balance changed in the record moves the stored one by that change only.
    onScreen.Balance = onScreen.Balance - 2.5;
    // Only the difference since the last load or save is applied: 42.5 - 2.5 = 40.
    ASSERT_EQ(onScreen.save(message), 1);
    EXPECT_EQ(db.column("Customer", opened.zekuid, "Balance"), "40");
    // The save before must have taken the new balance as its starting point. Otherwise the same
    // 2.5 would go off again and leave 37.5.
    ASSERT_EQ(onScreen.save(message), 1);
    EXPECT_EQ(db.column("Customer", opened.zekuid, "Balance"), "40") << "a second save moves nothing";

    Customer back;
    ASSERT_EQ(back.loadByZekuid(opened.zekuid), 1);
    EXPECT_DOUBLE_EQ(back.Balance, 40);
}

TEST_F(PeopleTest, CustomerCardNumberIsEnciphered) {
    Customer c;
    c.FirstName = u"Uma";
    c.LastName = u"Vo";
    c.CreditCardNumber = u"4111111111111111";
    c.ChargeWholesalePrices = 1;
    zekString message;
    ASSERT_EQ(c.save(message), 1);
    std::string stored = db.column("Customer", c.zekuid, "CreditCardNumber");
    // Needed before the search below, which an empty column would also pass.
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("4111"), std::string::npos);
    EXPECT_EQ(db.column("Customer", c.zekuid, "ChargeWholesalePrices"), "Y");
    EXPECT_EQ(db.column("Customer", c.zekuid, "IncludeInMarketing"), "N");
    Customer back;
    ASSERT_EQ(back.loadByZekuid(c.zekuid), 1);
    EXPECT_EQ(utf8(back.CreditCardNumber), "4111111111111111");
    EXPECT_EQ(back.ChargeWholesalePrices, 1);
}

TEST_F(PeopleTest, WithoutTheKeyASaveIsRefusedAndTheStoredCipherTextKept) {
    Customer c;
    c.FirstName = u"Uma";
    c.LastName = u"Vo";
    c.CreditCardNumber = u"4111111111111111";
    zekString message;
    // Saved while the key is still there, so stored holds real cipher text to compare with later.
    ASSERT_EQ(c.save(message), 1);
    const std::string stored = db.column("Customer", c.zekuid, "CreditCardNumber");

    // A start without its key: loading gives no number back, and saving must not store "".
    clearStoredValueKey();
    Customer loaded;
    // A missing key does not make the load fail. The record opens, and the danger lies in the save
    // that follows.
    ASSERT_EQ(loaded.loadByZekuid(c.zekuid), 1);
    loaded.Telephone = u"555-0100";
    EXPECT_EQ(loaded.save(message), 0);
    EXPECT_NE(utf8(message).find("CreditCardNumber cannot be enciphered"), std::string::npos)
        << utf8(message);
    EXPECT_EQ(db.column("Customer", c.zekuid, "CreditCardNumber"), stored);
    // The phone number had nothing to do with the key, yet it is not written either: the save is
    // refused as a whole, not column by column.
    EXPECT_EQ(db.column("Customer", c.zekuid, "Telephone"), "");

    Customer fresh;
    fresh.FirstName = u"Vic";
    fresh.LastName = u"Wu";
    fresh.CreditCardNumber = u"5500000000000004";
    // A new row is refused in the same way, so a card number is stored neither in plain text nor
    // as an empty value.
    EXPECT_EQ(fresh.save(message), 0);
    EXPECT_EQ(fresh.zekuid.length(), 0) << "nothing was inserted";
}

// ---- Supplier ----

TEST_F(PeopleTest, SupplierNeedsANameAndIsUniqueByNameAndAddress) {
    Supplier s;
    zekString message;
    EXPECT_EQ(s.save(message), 0);
    EXPECT_EQ(utf8(message), "Supplier name is not set");

    s.Name = u"Acme";
    s.AddressLine1 = u"1 Road";
    s.PaymentTerm = u"NET30";
    ASSERT_EQ(s.save(message), 1);
    Supplier twin = s;
    // The copy carries the id of the saved row. Without clearing it the save would count as a
    // change to that row and skip the duplicate check.
    twin.zekuid = zekString();
    EXPECT_EQ(twin.save(message), 0);
    EXPECT_EQ(utf8(message), "Record Already Exists");
    // The address is part of the comparison, so the same name at another address is a new
    // supplier.
    twin.AddressLine1 = u"2 Road";
    EXPECT_EQ(twin.save(message), 1);
    s.AddressLine1 = u"2 Road";
    EXPECT_EQ(s.save(message), 1) << "no duplicate check on an existing row";

    Supplier found;
    // Two rows are called Acme by now. The twin was copied with its payment term, so the check
    // below holds whichever row is loaded.
    ASSERT_EQ(found.loadByName(u"ACME"), 1);
    EXPECT_EQ(utf8(found.PaymentTerm), "NET30");
    // The name is compared as a whole, so a beginning of it finds nothing.
    EXPECT_EQ(found.loadByName(u"Acm"), 0);
}

} // namespace
