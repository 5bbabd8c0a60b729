// The gas station's reports: fuel sales and purchases by the fuel type's key or the imported
// grade id, store price adjustments, collected taxes, tenders, and a tank's month printed.
#include "app/reports/gasReports.h"
#include "app/shell/App_Software.h"
#include "output/support/pdfOutput.h"
#include "reportsFixture.h"

namespace {

using reporttest::ReportsTest;

// Holds one month of sample data for both tests. Each test calls seed() itself, so the tank test
// can switch the driver after the rows are in.
class GasReports : public ReportsTest {
protected:
    void seed() {
        // A fuel type can be referred to by its key or by its grade id. Rows holding "FT-R" and
        // rows holding "001" must both end up as Regular.
        row("FuelType", {{"zekuid", "FT-R"}, {"Name", "Regular"}, {"MappedFuelGradeID", "001"}});
        row("FuelType", {{"zekuid", "FT-P"}, {"Name", "Premium"}, {"MappedFuelGradeID", "003"}});
        // The tank is tied to Regular, so only that fuel's rows belong in its month.
        row("FuelTank", {{"zekuid", "T1"}, {"FuelTypeID", "FT-R"}, {"InitialInventory", "5000"}});
        // Entered by key and imported by grade id: one grade, one day.
        row("FuelSale", {{"FuelTypeID", "FT-R"},
                         {"EntryDate", "20170901"},
                         {"Gallons", "100"},
                         {"Amount", "250"},
                         {"StickReading", "4900"}});
        // Adds to the sale above on the same day: 100 + 50 = 150 gallons and 250 + 125 = 375.
        row("FuelSale", {{"FuelTypeID", "001"},
                         {"EntryDate", "20170901"},
                         {"Gallons", "50"},
                         {"Amount", "125"},
                         {"StickReading", "4850"}});
        // Premium, so its reading of 900 must never turn up in T1's rows.
        row("FuelSale", {{"FuelTypeID", "003"},
                         {"EntryDate", "20170902"},
                         {"Gallons", "10"},
                         {"Amount", "30"},
                         {"StickReading", "900"}});
        // The reading fits the day's movements: 4850 + 3000 delivered - 200 sold = 7650.
        row("FuelSale", {{"FuelTypeID", "001"},
                         {"EntryDate", "20170902"},
                         {"Gallons", "200"},
                         {"Amount", "500"},
                         {"StickReading", "7650"}});
        // The last reading before September. It gives the month its opening of 4999, in place of
        // the tank's initial 5000, and it is the single row for a period ending on 20170831.
        row("FuelSale", {{"FuelTypeID", "FT-R"},
                         {"EntryDate", "20170831"},
                         {"Gallons", "1"},
                         {"Amount", "2"},
                         {"StickReading", "4999"}});
        // Recorded at another location. If it were counted, Regular would show 1149 gallons on 1
        // September instead of 150.
        row("FuelSale", {{"FuelTypeID", "FT-R"},
                         {"EntryDate", "20170901"},
                         {"Gallons", "999"},
                         {"Amount", "999"},
                         {"locationid", "2"}});
        // The cost is volume times price: 3000 x 2 = 6000. This purchase is entered by grade id
        // and the next one by key.
        row("FuelPurchase", {{"FuelTypeID", "001"},
                             {"SupplierID", "V1"},
                             {"InvoiceDate", "20170902"},
                             {"Volume", "3000"},
                             {"TotalCostPerGallon", "2"}});
        row("FuelPurchase", {{"FuelTypeID", "FT-P"},
                             {"SupplierID", "V2"},
                             {"InvoiceDate", "20170902"},
                             {"Volume", "100"},
                             {"TotalCostPerGallon", "3"}});
        // Sales are grouped by the price actually charged. Two at 1.50 make 4 pieces, 6.00
        // regular, 6.00 sold and 0.00 difference; the one at 1.25 makes 2 pieces, 3.00 regular,
        // 2.50 sold and -0.50.
        for (const char* price : {"1.50", "1.50", "1.25"})
            row("GasStationStoreSale", {{"Description", "Coffee"},
                                        {"Quantity", "2"},
                                        {"RegularPrice", "1.50"},
                                        {"SalePrice", price},
                                        {"EntryDate", "20170901"}});
        row("CollectedTax", {{"TaxID", "STATE"},
                             {"TaxableAmount", "100"},
                             {"CollectedTaxAmount", "6"},
                             {"EntryDate", "20170901"}});
        // Summed with the day before into one row for the tax, 150.00 and 9.00. The report's end
        // date is this very day, so the end of the period is inclusive.
        row("CollectedTax", {{"TaxID", "STATE"},
                             {"TaxableAmount", "50"},
                             {"CollectedTaxAmount", "3"},
                             {"EntryDate", "20170902"}});
        row("TenderInfo", {{"TenderName", "Cash"}, {"Amount", "75"}, {"EntryDate", "20170902"}});
        row("TenderInfo", {{"TenderName", "Card"}, {"Amount", "25"}, {"EntryDate", "20170902"}});
    }
};

// Covers the reports that add rows up, with open and closed periods. An empty date leaves that
// side of the period unlimited, and an empty vendor takes in all of them.
TEST_P(GasReports, GroupedPerDayAndGrade) {
    seed();
    struct Case {
        const char* name;
        std::function<void(zekReportViewer&)> generator;
        std::vector<std::string> rows;
    };
    // The expected rows must be written in ascending text order, because the actual rows are
    // sorted before they are compared.
    const std::vector<Case> cases = {
        {"fuel sales",
         [](zekReportViewer& v) { buildFuelSalesReport(v, u"20170901", u""); },
         {"20170901|Regular|150.00|375.00", "20170902|Premium|10.00|30.00",
          "20170902|Regular|200.00|500.00"}},
        {"fuel sales up to",
         [](zekReportViewer& v) { buildFuelSalesReport(v, u"", u"20170831"); },
         {"20170831|Regular|1.00|2.00"}},
        {"fuel purchases",
         [](zekReportViewer& v) { buildFuelPurchasesReport(v, u"", u"", u""); },
         {"20170902|Premium|100.00|300.00", "20170902|Regular|3000.00|6000.00"}},
        {"fuel purchases of a vendor",
         [](zekReportViewer& v) { buildFuelPurchasesReport(v, u"", u"", u"V1"); },
         {"20170902|Regular|3000.00|6000.00"}},
        {"price adjustments",
         [](zekReportViewer& v) { buildPriceAdjustmentsReport(v, u"", u""); },
         {"Coffee|2.00|3.00|2.50|-0.50", "Coffee|4.00|6.00|6.00|0.00"}},
        {"collected taxes",
         [](zekReportViewer& v) { buildCollectedTaxesReport(v, u"20170901", u"20170902"); },
         {"STATE|150.00|9.00"}},
        {"tenders",
         [](zekReportViewer& v) { buildTenderInformationReport(v, u"", u""); },
         {"Card|25.00", "Cash|75.00"}},
    };
    for (const Case& c : cases) {
        // Not const, since the rows are sorted in place below.
        reporttest::ReportRun result = run(c.generator);
        ASSERT_EQ(result.previewed, 1) << c.name << ": " << result.error.toUtf8();
        // The grades of one day, and an item's prices, come in the database's order.
        std::sort(result.rows.begin(), result.rows.end());
        EXPECT_EQ(result.rows, c.rows) << c.name;
    }
}

// Follows the tank from reading to reading, first as loaded rows and then as a printed page.
TEST_P(GasReports, TankMonthByItsFuelType) {
    // The tank is loaded through the record layer's record sets.
    seed();
    useDriver();
    const std::vector<TankReconciliationRow> rows = loadTankReconciliation(2017, 9, u"T1");
    // Unlike the sales report, the two Regular sales of 1 September stay separate rows, and the
    // sale of 2 September is the third. The August, Premium and other-location sales are left out.
    ASSERT_EQ(rows.size(), 3u);
    // The figures are expected without decimals, which std::to_string gives only for integer
    // types; a double of 3000 would read "3000.000000".
    auto text = [](const TankReconciliationRow& r) {
        return r.date.toUtf8() + "|" + std::to_string(r.opening) + "|" + std::to_string(r.delivered) + "|" +
               std::to_string(r.sold) + "|" + std::to_string(r.stickReading);
    };
    // Thirteen characters cover the date, the bar and the opening. The remainder isn't compared,
    // which leaves open which of the day's two sales comes first.
    EXPECT_EQ(text(rows[0]).substr(0, 13), "20170901|4999");
    // Each opening is the previous row's stick reading, so the expected text is built from rows[1]
    // and holds for either order of that day's sales.
    EXPECT_EQ(text(rows[2]), "20170902|" + std::to_string(rows[1].stickReading) + "|3000|200|7650");
    // An unknown tank gives no rows at all, rather than rows of zeros.
    EXPECT_TRUE(loadTankReconciliation(2017, 9, u"NO-TANK").empty());

    // Printed only in the gas station edition.
    outputtest::PrintToPdf pdf{folder.path()};
    zekReportViewer viewer;
    buildTankReconciliationReport(viewer, 2017, 9, u"T1");
    // Before the edition is set, the same call must open no document.
    EXPECT_EQ(pdf.opened(), 0);
    // The edition is set on the shared application instance, so it applies to the calls that
    // follow, not just to this viewer.
    App_Software::getInstance()->setEditionKeyForTesting(u"QuvoGasStation");
    buildTankReconciliationReport(viewer, 2017, 9, u"T1");
    // Makes sure there is a document before its path is asked for and its text is read.
    ASSERT_EQ(pdf.opened(), 1);
    const std::string printed = outputtest::pdfText(pdf.path(1));
    // Looks for single pieces of text, so the page layout may change without breaking the test. On
    // a failure the whole printed text is shown.
    for (const char* expected : {"TANK RECONCILIATION REPORT", "09/2017", "STICK READING", "7650", "3000"})
        EXPECT_NE(printed.find(expected), std::string::npos) << expected << "\n" << printed;
}

// Both tests run once for each value of the flag, under the names that driverName gives.
INSTANTIATE_TEST_SUITE_P(Drivers, GasReports, ::testing::Bool(), reporttest::driverName);

} // namespace
