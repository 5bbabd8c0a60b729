// Employee permissions and services across a real SQLite file.
#include "records/core/support/RecordTestDatabase.h"
#include "records/operations/EmployeePermissions.h"
#include "records/operations/EmployeeService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The flag columns in their stored order.
const std::vector<std::string> kFlagColumns{
    "IsAdministrator",    "EditBusinessSettings", "EditEmailSetup",          "EditPaymentGateway",
    "EditSMSCarriers",    "EditTaxRates",         "EditPaymentMethods",      "EditLaborHours",
    "EditPayrollEntries", "EditEmployees",        "EditSuppliers",           "EditRefunds",
    "EditPayments",       "DeleteCustomers",      "EditGiftCards",           "DiscountOrders",
    "ShipOrders",         "CreatePurchaseOrders", "ReceiveInventory",        "SendMarketingMaterial",
    "EditSalesCostBase",  "EditProducts",         "MakeInventoryAdjustments"};

// The flag members in the same order, so each can be set on its own.
std::vector<int*> flagsOf(EmployeePermissions& p) {
    // The position in this list ties a member to its column name: the tests pair entry i here with
    // entry i of kFlagColumns. A new flag must go into both lists at the same place, or the wrong
    // column is checked. The pointers lead into p and are valid only while p exists.
    return {
        &p.IsAdministrator,    &p.EditBusinessSettings, &p.EditEmailSetup,          &p.EditPaymentGateway,
        &p.EditSMSCarriers,    &p.EditTaxRates,         &p.EditPaymentMethods,      &p.EditLaborHours,
        &p.EditPayrollEntries, &p.EditEmployees,        &p.EditSuppliers,           &p.EditRefunds,
        &p.EditPayments,       &p.DeleteCustomers,      &p.EditGiftCards,           &p.DiscountOrders,
        &p.ShipOrders,         &p.CreatePurchaseOrders, &p.ReceiveInventory,        &p.SendMarketingMaterial,
        &p.EditSalesCostBase,  &p.EditProducts,         &p.MakeInventoryAdjustments};
}

// Both record classes share one database per test. The location is never switched here, so the
// rows differ by employee, id and active state alone.
class PermissionsTest : public ::testing::Test {
protected:
    void SetUp() override { db.create<EmployeePermissions, EmployeeService>(); }
    RecordTestDatabase db;
};

TEST_F(PermissionsTest, EachFlagIsStoredInItsOwnColumnAndReadBack) {
    EmployeePermissions cleared;
    cleared.EmployeeID = u"EMP-9";
    zekString message;
    // This row is saved without touching a flag, which shows that the columns start as N. The loop
    // below then keeps reusing it.
    ASSERT_EQ(cleared.save(message), 1) << utf8(message);
    for (const std::string& column : kFlagColumns)
        EXPECT_EQ(db.column("EmployeePermissions", cleared.zekuid, column), "N") << column;

    // Each round grants one flag and checks all 23 columns. Two members swapped in the save would
    // show up as a Y in the wrong column, which a test that sets every flag at once would miss.
    for (size_t i = 0; i < kFlagColumns.size(); ++i) {
        EmployeePermissions p;
        // Loading first gives p the stored zekuid, so the save in this round updates the existing
        // row.
        ASSERT_EQ(p.loadByEmployeeId(u"EMP-9"), 1);
        // The row still carries the flag granted in the previous round, so everything is cleared
        // before the next one is set.
        for (int* flag : flagsOf(p)) *flag = 0;
        *flagsOf(p)[i] = 7; // any non-zero value means granted
        ASSERT_EQ(p.save(message), 1) << utf8(message);
        for (size_t j = 0; j < kFlagColumns.size(); ++j)
            EXPECT_EQ(db.column("EmployeePermissions", p.zekuid, kFlagColumns[j]), i == j ? "Y" : "N")
                << kFlagColumns[i] << " set, " << kFlagColumns[j] << " read";

        EmployeePermissions back;
        // The id was saved in upper case, so this load also shows that the employee lookup ignores
        // case.
        ASSERT_EQ(back.loadByEmployeeId(u"emp-9"), 1);
        std::vector<int*> loaded = flagsOf(back);
        // The 7 was stored as Y, so it comes back as 1. The original number is not kept, and code
        // should test for non-zero before a save.
        for (size_t j = 0; j < loaded.size(); ++j) EXPECT_EQ(*loaded[j], i == j ? 1 : 0) << kFlagColumns[j];
    }
}

TEST_F(PermissionsTest, NeedsAnEmployee) {
    EmployeePermissions p;
    p.IsAdministrator = 1;
    // The message is filled beforehand to show that a refusal replaces earlier text and does not
    // append to it.
    zekString message = u"kept";
    EXPECT_EQ(p.save(message), 0);
    EXPECT_EQ(utf8(message), "Employee ID not set");
    EXPECT_EQ(db.count("EmployeePermissions"), 0);
}

TEST_F(PermissionsTest, AnEmployeeKeepsOneRow) {
    EmployeePermissions first;
    first.EmployeeID = u"EMP-1";
    zekString message;
    ASSERT_EQ(first.save(message), 1);

    // A dialog that did not load the stored row first still updates it.
    EmployeePermissions again;
    // This record has no zekuid and spells the employee in another case. The save must find the
    // active row by employee, take over its zekuid and update it, which the checks on the id and
    // the count confirm.
    again.EmployeeID = u"emp-1";
    again.EditTaxRates = 1;
    ASSERT_EQ(again.save(message), 1) << utf8(message);
    EXPECT_TRUE(again.zekuid.equalsNoCase(first.zekuid));
    EXPECT_EQ(db.count("EmployeePermissions"), 1);
    EXPECT_EQ(db.column("EmployeePermissions", first.zekuid, "EditTaxRates"), "Y");

    // Moving another employee's row onto this employee would make two.
    EmployeePermissions other;
    other.EmployeeID = u"EMP-2";
    ASSERT_EQ(other.save(message), 1);
    // This record already has a zekuid of its own, so it cannot take over the row of EMP-1 as the
    // record above did. The save is refused instead.
    other.EmployeeID = u"EMP-1";
    message = u"kept";
    EXPECT_EQ(other.save(message), 0);
    EXPECT_EQ(utf8(message), "Record Already Exists");
    // The column is read back because the object in memory already says EMP-1; the stored row must
    // still belong to EMP-2.
    EXPECT_EQ(db.column("EmployeePermissions", other.zekuid, "EmployeeID"), "EMP-2");

    // A deactivated row no longer counts.
    ASSERT_TRUE(
        db.exec("UPDATE EmployeePermissions SET isactive = 'N' WHERE zekuid = '" + utf8(first.zekuid) + "'"));
    EmployeePermissions fresh;
    fresh.EmployeeID = u"EMP-1";
    ASSERT_EQ(fresh.save(message), 1);
    // A different zekuid means a new row was added and the deactivated one was not revived.
    EXPECT_FALSE(fresh.zekuid.equalsNoCase(first.zekuid));
}

TEST_F(PermissionsTest, ServiceNeedsEmployeeThenProduct) {
    struct Case {
        const char16_t* employee;
        const char16_t* product;
        const char* message;
    };
    // The first case lacks both values and must name the employee, which fixes the order of the
    // checks. The other two leave out one value at a time.
    for (const Case& c : std::vector<Case>{{u"", u"", "Employee ID not set"},
                                           {u"", u"PRD-1", "Employee ID not set"},
                                           {u"EMP-1", u"", "Product ID not set"}}) {
        EmployeeService s;
        s.EmployeeID = c.employee;
        s.ProductID = c.product;
        zekString message;
        EXPECT_EQ(s.save(message), 0);
        EXPECT_EQ(utf8(message), c.message);
    }
    EXPECT_EQ(db.count("EmployeeService"), 0);
}

TEST_F(PermissionsTest, ServiceRoundTripsAndIsDeleted) {
    EmployeeService s;
    s.EmployeeID = u"EMP-1";
    s.ProductID = u"PRD-1";
    s.Price = 12.499;
    zekString message;
    ASSERT_EQ(s.save(message), 1) << utf8(message);
    s.Price = 12.5;
    ASSERT_EQ(s.save(message), 1);
    EXPECT_EQ(db.count("EmployeeService"), 1);
    EXPECT_DOUBLE_EQ(std::stod(db.column("EmployeeService", s.zekuid, "Price")), 12.5);

    // This takes the path for reading rows from an open recordset: open with a filter, move to the
    // first row, load, close. A handle of 0 means the open failed, so the test stops before using
    // it.
    int handle = recordOpen(EmployeeService::tableName(), {{u"EmployeeID", zekString(u"EMP-1")}});
    ASSERT_NE(handle, 0);
    ASSERT_EQ(db.db.RecordsetMoveFirst(handle), 1);
    EmployeeService back;
    back.loadFromRecordset(handle);
    // The values have been taken over into back by now, so the recordset can be closed before they
    // are compared.
    recordClose(handle);
    EXPECT_EQ(utf8(back.ProductID), "PRD-1");
    EXPECT_DOUBLE_EQ(back.Price, 12.5);

    // A blank id must delete nothing, and the count after it confirms that the row is still there
    // before the real delete.
    EXPECT_EQ(EmployeeService::deleteRow(u""), 0);
    EXPECT_EQ(db.count("EmployeeService"), 1);
    EXPECT_EQ(EmployeeService::deleteRow(s.zekuid), 1);
    EXPECT_EQ(db.count("EmployeeService"), 0);
}

} // namespace
