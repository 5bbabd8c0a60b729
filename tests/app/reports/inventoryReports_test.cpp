// Inventory count and value from the movements, and the customer balance sheet, over a seeded
// file natively and by ODBC.
#include "app/reports/customerReports.h"
#include "app/reports/inventoryReports.h"
#include "reportsFixture.h"

namespace {

using reporttest::ReportsTest;

// Has no members of its own. It gives the suite a name, so that the driver parameter at the end of
// the file applies to these tests alone.
class InventoryReports : public ReportsTest {};

// Seeds one set of movements and reads it through three reports, so a changed row here can shift
// the expected values of all of them.
TEST_P(InventoryReports, CountValueAndBalanceSheet) {
    row("Product", {{"zekuid", "P-W"}, {"Name", "Widget"}, {"Price", "2.5"}, {"IsServiceProduct", "N"}});
    // A product without movements: listed with zeros in the count and left out of the value
    // report.
    row("Product", {{"zekuid", "P-E"}, {"Name", "Empty"}, {"Price", "9"}, {"IsServiceProduct", "N"}});
    // Only an adjustment of -2 will touch this product. The count shows it as -2.00, and the value
    // report leaves it out because it lists positive stock only.
    row("Product", {{"zekuid", "P-N"}, {"Name", "Negative"}, {"IsServiceProduct", "N"}});
    // A service product gets 10 received below and still must not appear in either inventory
    // report.
    row("Product", {{"zekuid", "P-S"}, {"Name", "Service"}, {"Price", "9"}, {"IsServiceProduct", "Y"}});
    // Belongs to another location and must stay out of the results.
    row("Product",
        {{"zekuid", "P-X"}, {"Name", "Elsewhere"}, {"IsServiceProduct", "N"}, {"locationid", "2"}});
    row("ProductInventory", {{"ProductID", "P-W"}, {"Quantity", "10"}});
    row("ProductInventory", {{"ProductID", "P-S"}, {"Quantity", "10"}});
    row("InventoryAdjustment", {{"ProductID", "P-W"}, {"AdjustmentQuantity", "-1"}});
    row("InventoryAdjustment", {{"ProductID", "P-N"}, {"AdjustmentQuantity", "-2"}});
    row("Returns", {{"ProductID", "P-W"}, {"Quantity", "1"}});
    row("Customer", {{"zekuid", "C-A"}, {"Name", "Ann"}});
    row("Customer", {{"zekuid", "C-B"}, {"Name", "Bob"}});
    const std::string settled = order("C-A", "Settled", "20170905", "2");
    // 2 at 10.00, 10 % off, 1.80 tax: sales 19.80; a payment of 21.80 less the 2.00 gratuity.
    line(settled, "C-A", "P-W", "SALE", "2", "10", "20170905",
         {{"DiscountRate", "10"}, {"Tax1Amount", "1.80"}});
    line(settled, "C-A", "P-W", "RETURN", "1", "10", "20170905");
    // The five units of this open order count nowhere: Widget's sold quantity stays at 2 and Ann's
    // sales stay at 19.80.
    const std::string open = order("C-A", "Open", "20170905");
    line(open, "C-A", "P-W", "SALE", "5", "10", "20170905");
    row("OrderPayment", {{"CustomerID", "C-A"}, {"PaymentAmount", "21.80"}, {"lastupdatedate", "20170905"}});

    // The expected rows must be written in sorted order, because the actual ones are sorted before
    // the comparison. An empty totals string means the report has no totals line.
    struct Case {
        const char* name;
        std::function<void(zekReportViewer&)> generator;
        std::vector<std::string> rows; // sorted
        std::string totals;
    };
    // Widget: 10 + 2 - 1 - 2 = 9 on hand, worth 9 x 2.50 = 22.50. Ann: 19.80 sales less 10.00
    // returned less 19.80 paid = -10.00. Bob has no movements but is still listed with zeros, so
    // the total is -10.00 as well.
    const std::vector<Case> cases = {
        // Widget: 1 + 1 returned, -1 adjusted, 10 received, 2 sold.
        {"count",
         buildInventoryCountReport,
         {"P-E|Empty|0.00|0.00|0.00|0.00|0.00", "P-N|Negative|0.00|0.00|-2.00|0.00|-2.00",
          "P-W|Widget|2.00|2.00|-1.00|10.00|9.00"},
         ""},
        {"value", buildInventoryValueReport, {"P-W|Widget|9.00|22.50"}, "22.50"},
        {"balance sheet",
         [](zekReportViewer& v) { buildCustomerSummaryReport(v, u"", u"20170930"); },
         {"C-A|Ann|19.80|10.00|19.80|0.00|-10.00", "C-B|Bob|0.00|0.00|0.00|0.00|0.00"},
         "-10.00"},
    };
    for (const Case& c : cases) {
        reporttest::ReportRun result = run(c.generator);
        ASSERT_EQ(result.previewed, 1) << c.name << ": " << result.error.toUtf8();
        // The order of the rows is not part of what is tested here, so sorting keeps the
        // comparison steady.
        std::sort(result.rows.begin(), result.rows.end());
        EXPECT_EQ(result.rows, c.rows) << c.name;
        EXPECT_EQ(result.totals, c.totals) << c.name;
    }
    // Runs the value report once more for its header, which the loop does not look at. The size
    // check must stop the test before index 1 is read.
    const reporttest::ReportRun value = run(buildInventoryValueReport);
    ASSERT_GE(value.header.size(), 2u);
    EXPECT_EQ(value.header[1], "( Note: Only products with positive inventory are shown )");
}

INSTANTIATE_TEST_SUITE_P(Drivers, InventoryReports, ::testing::Bool(), reporttest::driverName);

} // namespace
