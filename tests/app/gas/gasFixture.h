/*
 * Builds NAXML journal text from small pieces and supplies the base class for the gas station
 * tests. The line builders each return one transaction line, saleEvent wraps the joined lines into
 * an event, and salesJournal wraps the joined events into a document ready to be written to the
 * input folder. GasTest switches the shared App_Software instance to the gas station edition for
 * the length of a test, and filesIn shows where journal files ended up after an import.
 */
#pragma once

// The gas station screens over the shell's fixture (a schema-built SQLite file, the fake native
// layer, recorded boxes) with the edition set to gas station, and the journal files that the
// site controller would write.

#include "app/employees/scheduleFixture.h"
#include "records/core/Supplier.h"
#include "records/operations/FuelType.h"
#include "ui/windowing/support/applicationFixtures.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace gastest {

using shelltest::utf8;

// One sale event of a sales journal: its transaction lines as XML.
inline std::string saleEvent(const std::string& transaction, const std::string& date, const std::string& time,
                             const std::string& lines) {
    // The arguments go into the XML unescaped, so markup characters in them change the document.
    // Cashier and register are fixed, which leaves transaction, date and time to tell events
    // apart.
    return "<SaleEvent><CashierID>7</CashierID><RegisterID>1</RegisterID><TransactionID>" + transaction +
           "</TransactionID><EventStartDate>" + date + "</EventStartDate><EventStartTime>" + time +
           "</EventStartTime><TransactionDetailGroup>" + lines + "</TransactionDetailGroup></SaleEvent>";
}
// Regular and actual price are given separately because their difference matters to the import:
// 2.00 regular, 1.50 actual and 3 units are stored with an adjustment of -1.5.
inline std::string itemLine(const std::string& posCode, const std::string& description,
                            const std::string& regular, const std::string& actual, const std::string& units,
                            const std::string& amount) {
    return "<TransactionLine><ItemLine><ItemCode><POSCode>" + posCode +
           "</POSCode><POSCodeFormat>upcA</POSCodeFormat></ItemCode><Description>" + description +
           "</Description><RegularSellPrice>" + regular + "</RegularSellPrice><ActualSalesPrice>" + actual +
           "</ActualSalesPrice><SellingUnits>" + units + "</SellingUnits><SalesAmount>" + amount +
           "</SalesAmount></ItemLine></TransactionLine>";
}
inline std::string taxLine(const std::string& level, const std::string& taxable,
                           const std::string& collected) {
    return "<TransactionLine><TransactionTax><TaxLevelID>" + level + "</TaxLevelID><TaxableSalesAmount>" +
           taxable + "</TaxableSalesAmount><TaxCollectedAmount>" + collected +
           "</TaxCollectedAmount></TransactionTax></TransactionLine>";
}
inline std::string tenderLine(const std::string& code, const std::string& amount) {
    return "<TransactionLine><TenderInfo><Tender><TenderCode>" + code +
           "</TenderCode></Tender><TenderAmount>" + amount + "</TenderAmount></TenderInfo></TransactionLine>";
}
inline std::string fuelLine(const std::string& grade, const std::string& position, const std::string& volume,
                            const std::string& amount) {
    return "<TransactionLine><FuelLine><FuelGradeID>" + grade + "</FuelGradeID><FuelPositionID>" + position +
           "</FuelPositionID><SalesQuantity>" + volume + "</SalesQuantity><SalesAmount>" + amount +
           "</SalesAmount></FuelLine></TransactionLine>";
}
// Text added behind the returned document makes it malformed, which is how a test gets a broken
// file with a good sale inside.
inline std::string salesJournal(const std::string& events) {
    return "<?xml version=\"1.0\"?><NAXML-POSJournal><JournalReport>" + events +
           "</JournalReport></NAXML-POSJournal>";
}

// The names of the files in a folder, sorted, joined by ",".
inline std::string filesIn(const std::string& folder) {
    std::vector<std::string> names;
    // With the error code a missing folder yields no entries instead of an exception, so "" means
    // either an empty or an absent folder.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting makes the joined text comparable.
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ",") + name;
    return joined;
}

class GasTest : public scheduletest::ScheduleTest {
protected:
    void SetUp() override {
        ScheduleTest::SetUp();
        // Comes after the base SetUp, which prepares the fixture that this edition is laid over.
        App_Software::getInstance()->setEditionKeyForTesting(u"QuvoGasStation");
    }
    void TearDown() override {
        // The instance outlives the test, so the edition must be put back for tests that follow in
        // the same process.
        App_Software::getInstance()->setEditionCellular();
        ScheduleTest::TearDown();
    }

    zekString addFuelType(const zekString& name, const zekString& gradeId) {
        FuelType fuelType;
        fuelType.Name = name;
        fuelType.FuelCategory = u"UNLEADED";
        fuelType.MappedFuelGradeID = gradeId;
        zekString message;
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value; after a failed save the test goes on with the returned id.
        EXPECT_EQ(fuelType.save(message), 1) << utf8(message);
        return fuelType.zekuid;
    }
    zekString addSupplier(const zekString& name) {
        Supplier supplier;
        supplier.Name = name;
        zekString message;
        EXPECT_EQ(supplier.save(message), 1) << utf8(message);
        return supplier.zekuid;
    }
    std::string count(const std::string& table) { return scalar("SELECT COUNT(*) FROM " + table); }
};

} // namespace gastest
