// Airtime payments and repair orders across a real SQLite file.
#include "records/core/support/RecordTestDatabase.h"
#include "records/operations/AirtimePayment.h"
#include "records/operations/RepairOrder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Checks the validation, trimming and storage of airtime payments and repair orders in a real
// database. Tests start from a complete record, spoil or change some fields and then look at the
// return value, the message and the raw columns. Repair orders also depend on a global edition
// switch, which decides whether carrier and IMEI are required. The pass code test goes further and
// searches the database files themselves for the plain text.
class CellularTest : public ::testing::Test {
protected:
    void SetUp() override { db.create<AirtimePayment, RepairOrder>(); }
    // The switch is global and one test leaves it at 0, so it is set back to 1 for whichever test
    // runs next.
    void TearDown() override { setRepairOrderCellularEdition(1); }

    // Fills every field that save requires, so a case that spoils one of them can only fail for
    // that reason. An EmployeeID of 0 is a valid value here and doesn't count as missing.
    static AirtimePayment completePayment() {
        AirtimePayment payment;
        payment.CarrierID = u"CARRIER-1";
        payment.CustomerID = u"CUST-1";
        payment.EmployeeID = u"0";
        payment.IMEI = u"356938035643809";
        payment.Telephone = u"555-0101";
        payment.PaymentAmount = 25;
        return payment;
    }

    // Valid in both editions, because carrier and IMEI are filled as well. No amounts are set,
    // since a repair order is saved without them.
    static RepairOrder completeRepair() {
        RepairOrder order;
        order.CarrierID = u"CARRIER-1";
        order.CustomerID = u"CUST-1";
        order.EmployeeID = u"EMP-1";
        order.IMEI = u"356938035643809";
        order.Telephone = u"555-0101";
        order.EntryDate = u"20240510";
        return order;
    }

    // Every byte that the database keeps on disk, the journal files included.
    std::string bytesOnDisk() {
        std::string all;
        for (const auto& entry : std::filesystem::directory_iterator(db.folder())) {
            // Opened in binary so that no byte is translated. Reading whole files also catches
            // text left in parts that no query would return.
            std::ifstream in(entry.path(), std::ios::binary);
            all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return all;
    }

    RecordTestDatabase db;
};

// ---- AirtimePayment ----

TEST_F(CellularTest, AirtimePaymentChecksInOrderAndKeepsWhatItTrimmed) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        // Each one changes a copy made for its own case, so no fault carries over to the next.
        void (*change)(AirtimePayment&);
        const char* message;
    };
    // Blank values for customer, IMEI and telephone must count as missing, which means they are
    // trimmed before the test. The last case empties everything and must report the carrier, the
    // first check. An amount of 0.99 is refused; the next test shows that 1 is accepted.
    const std::vector<Case> cases{
        {"no carrier", [](AirtimePayment& p) { p.CarrierID = u""; }, "Carrier ID is not set"},
        {"blank customer", [](AirtimePayment& p) { p.CustomerID = u"   "; }, "Customer ID is not set"},
        {"no employee", [](AirtimePayment& p) { p.EmployeeID = u""; }, "Employee ID is not set"},
        {"blank IMEI", [](AirtimePayment& p) { p.IMEI = u" "; }, "IMEI is not set"},
        {"blank telephone", [](AirtimePayment& p) { p.Telephone = u"    "; }, "Telephone number is not set"},
        {"below one", [](AirtimePayment& p) { p.PaymentAmount = 0.99; }, "Invalid payment amount"},
        {"nothing", [](AirtimePayment& p) { p.PaymentAmount = 0; }, "Invalid payment amount"},
        {"negative", [](AirtimePayment& p) { p.PaymentAmount = -5; }, "Invalid payment amount"},
        {"everything missing", [](AirtimePayment& p) { p = AirtimePayment(); }, "Carrier ID is not set"},
    };
    for (const Case& c : cases) {
        AirtimePayment payment = completePayment();
        c.change(payment);
        zekString message;
        EXPECT_EQ(payment.save(message), 0) << c.name;
        EXPECT_EQ(utf8(message), c.message) << c.name;
    }
    EXPECT_EQ(db.count("AirtimePayment"), 0);

    // The fields trimmed before the failing test stay trimmed, the failing one included.
    AirtimePayment payment = completePayment();
    // The customer is checked before the telephone, so it has already been trimmed when the blank
    // telephone stops the save. Description keeps its spaces.
    payment.CustomerID = u"  CUST-1 ";
    payment.Telephone = u"   ";
    payment.Description = u"  note  ";
    zekString message;
    EXPECT_EQ(payment.save(message), 0);
    EXPECT_EQ(utf8(payment.CustomerID), "CUST-1");
    EXPECT_EQ(utf8(payment.Telephone), "");
    EXPECT_EQ(utf8(payment.Description), "  note  ");
}

TEST_F(CellularTest, AirtimePaymentOfOneIsSavedAndFoundByItsNumber) {
    AirtimePayment payment = completePayment();
    payment.CarrierID = u" "; // not trimmed, so it passes and is stored as it is
    payment.IMEI = u" 356938035643809 ";
    payment.Description = u"Monthly plan";
    payment.ReferenceNumber = u"CONF-77";
    payment.EntryDate = u"20240510";
    // The lowest amount that is accepted.
    payment.PaymentAmount = 1;
    zekString message;
    ASSERT_EQ(payment.save(message), 1) << utf8(message);
    ASSERT_GT(payment.NativeID.length(), 0);
    // An SQL expression is passed in place of a column name. The brackets make the single stored
    // blank visible, where a bare value could be mistaken for an empty one.
    EXPECT_EQ(db.column("AirtimePayment", payment.zekuid, "'[' || CarrierID || ']'"), "[ ]");
    EXPECT_EQ(db.column("AirtimePayment", payment.zekuid, "IMEI"), "356938035643809");
    EXPECT_DOUBLE_EQ(std::stod(db.column("AirtimePayment", payment.zekuid, "PaymentAmount")), 1);

    AirtimePayment loaded;
    ASSERT_EQ(loaded.loadByNativeID(payment.NativeID), 1);
    EXPECT_EQ(utf8(loaded.zekuid), utf8(payment.zekuid));
    EXPECT_EQ(utf8(loaded.ReferenceNumber), "CONF-77");
    EXPECT_EQ(utf8(loaded.EntryDate), "20240510");
    EXPECT_DOUBLE_EQ(loaded.PaymentAmount, 1);
    // Adding a digit gives a number that no row has. The record was filled by the load before it,
    // so the empty zekuid afterwards shows that a failed load clears the old data.
    EXPECT_EQ(loaded.loadByNativeID(payment.NativeID + u"1"), 0);
    EXPECT_EQ(utf8(loaded.zekuid), "");

    // A second save updates the same row.
    payment.PaymentAmount = 12.5;
    ASSERT_EQ(payment.save(message), 1) << utf8(message);
    EXPECT_EQ(db.count("AirtimePayment"), 1);
    ASSERT_EQ(loaded.loadByZekuid(payment.zekuid), 1);
    EXPECT_DOUBLE_EQ(loaded.PaymentAmount, 12.5);
}

// ---- RepairOrder ----

TEST_F(CellularTest, RepairOrderRulesDependOnTheEdition) {
    struct Case {
        const char* name;
        void (*change)(RepairOrder&);
        const char* cellularMessage; // nullptr: saved
        const char* otherMessage;
    };
    // Each case holds one expected message per edition. Only carrier and IMEI differ between the
    // two; customer, employee and telephone are required in both. With carrier and IMEI both
    // missing, the cellular edition names the carrier first.
    const std::vector<Case> cases{
        {"complete", [](RepairOrder&) {}, nullptr, nullptr},
        {"no carrier", [](RepairOrder& o) { o.CarrierID = u""; }, "Carrier ID is not set", nullptr},
        {"blank IMEI", [](RepairOrder& o) { o.IMEI = u"  "; }, "IMEI is not set", nullptr},
        {"neither carrier nor IMEI", [](RepairOrder& o) { o.CarrierID = o.IMEI = u""; },
         "Carrier ID is not set", nullptr},
        {"blank customer", [](RepairOrder& o) { o.CustomerID = u" "; }, "Customer ID is not set",
         "Customer ID is not set"},
        {"no employee", [](RepairOrder& o) { o.EmployeeID = u""; }, "Employee ID is not set",
         "Employee ID is not set"},
        {"blank telephone", [](RepairOrder& o) { o.Telephone = u"   "; }, "Telephone number is not set",
         "Telephone number is not set"},
    };
    // The order matters: the loop ends with the edition at 0, and the check after it relies on
    // that setting.
    for (int cellular : {1, 0}) {
        setRepairOrderCellularEdition(cellular);
        for (const Case& c : cases) {
            RepairOrder order = completeRepair();
            c.change(order);
            const char* expected = cellular ? c.cellularMessage : c.otherMessage;
            zekString message;
            EXPECT_EQ(order.save(message), expected ? 0 : 1) << c.name << " cellular " << cellular;
            // A successful save leaves the message empty, so the text is compared in both
            // outcomes.
            EXPECT_EQ(utf8(message), expected ? expected : "") << c.name << " cellular " << cellular;
        }
    }

    // Outside the cellular edition the IMEI is stored as typed.
    RepairOrder order = completeRepair();
    order.IMEI = u" 35 ";
    zekString message;
    ASSERT_EQ(order.save(message), 1) << utf8(message);
    EXPECT_EQ(db.column("RepairOrder", order.zekuid, "'[' || IMEI || ']'"), "[ 35 ]");
}

TEST_F(CellularTest, RepairOrderRoundTripsWithItsPassCodeNeverInTheClear) {
    // Kept as a std::string because the same bytes are searched for in the files later. The text
    // is unusual enough that a match could hardly be chance.
    const std::string passCode = "Zq7-unlock-4417";
    RepairOrder order = completeRepair();
    order.Password.assignUtf8(passCode);
    order.Description = u"Cracked screen";
    order.RepairStatus = u"In Progress";
    // No amount is checked: nothing estimated and nothing paid is fine.
    zekString message;
    ASSERT_EQ(order.save(message), 1) << utf8(message);
    // Saving must encipher a copy and not the field itself, or the second save below would
    // encipher the text twice.
    EXPECT_EQ(utf8(order.Password), passCode) << "the record keeps the plain pass code";

    const std::string stored = db.column("RepairOrder", order.zekuid, "Password");
    EXPECT_NE(stored, passCode);
    EXPECT_FALSE(stored.empty());
    // The enciphered form is longer than the 15 characters typed but has to stay within 40.
    EXPECT_LE(stored.size(), 40u);
    EXPECT_DOUBLE_EQ(std::stod(db.column("RepairOrder", order.zekuid, "EstimatedRepairAmount")), 0);
    EXPECT_EQ(db.column("RepairOrder", order.zekuid, "ReturnedToOwner"), "N");

    // Three decimals again show rounding to cents: 89.999 comes back as 90.
    order.EstimatedRepairAmount = 89.999;
    order.PaymentAmount = 20;
    order.ReturnedToOwner = 1;
    order.ReturnedToOwnerDate = u"20240520";
    order.RepairStatus = u"Returned To Owner";
    ASSERT_EQ(order.save(message), 1) << utf8(message);
    // Recordsets are closed first so that none is still open on the database while its files are
    // read.
    db.db.RecordsetCloseAll();
    // By now the row has been inserted and updated, so the search covers what both writes left on
    // disk.
    EXPECT_EQ(bytesOnDisk().find(passCode), std::string::npos);

    RepairOrder loaded;
    ASSERT_EQ(loaded.loadByNativeId(order.NativeID), 1);
    EXPECT_EQ(utf8(loaded.zekuid), utf8(order.zekuid));
    // The load deciphers the pass code again, so the cipher can be reversed, unlike the hash kept
    // for a login password.
    EXPECT_EQ(utf8(loaded.Password), passCode);
    EXPECT_EQ(utf8(loaded.RepairStatus), "Returned To Owner");
    EXPECT_DOUBLE_EQ(loaded.EstimatedRepairAmount, 90);
    EXPECT_DOUBLE_EQ(loaded.PaymentAmount, 20);
    EXPECT_EQ(loaded.ReturnedToOwner, 1);
    EXPECT_EQ(utf8(loaded.ReturnedToOwnerDate), "20240520");
    EXPECT_EQ(db.count("RepairOrder"), 1);
}

} // namespace
