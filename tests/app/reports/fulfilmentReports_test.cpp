// Unshipped order lines, one customer's fulfilments, rentals out and their history, and the
// products' summed costs.
#include "app/reports/fulfilmentReports.h"
#include "reportsFixture.h"

#include <functional>

namespace {

using reporttest::ReportsTest;

// Adds nothing to its base; it gives these tests a suite name of their own for the instantiation
// at the end.
class FulfilmentReports : public ReportsTest {};

// Every report runs over the same rows, so each one must pick out its own and ignore the rest.
TEST_P(FulfilmentReports, EachReportsRows) {
    // C-B is used further down but gets no Customer row, which shows how the reports treat an
    // unknown customer.
    row("Customer", {{"zekuid", "C-A"}, {"Name", "Ann"}});
    // P-W and P-V share name and price but not key. P-N has no costing and so must not appear in
    // the costing report.
    row("Product", {{"zekuid", "P-W"}, {"Name", "Widget"}, {"Price", "9"}, {"Sku", "W1"}});
    row("Product", {{"zekuid", "P-V"}, {"Name", "Widget"}, {"Price", "9"}});
    row("Product", {{"zekuid", "P-N"}, {"Name", "Nothing"}, {"Price", "1"}});
    const std::string settled = order("C-A", "Settled", "20170901");
    // This number comes back in the unshipped report's second column as 7.00.
    sql("UPDATE OrderHeader SET NativeID='7' WHERE zekuid='" + settled + "'");
    // The only line the unshipped report should list: 5 ordered less 2 shipped leaves 3.00.
    line(settled, "C-A", "P-W", "SALE", "5", "1", "20170901",
         {{"ShippedQuantity", "2"}, {"UpdateDateTime", "20170901120000"}});
    // Fully shipped, 5 of 5, so nothing is left to report.
    line(settled, "C-A", "P-W", "SALE", "5", "1", "20170901", {{"ShippedQuantity", "5"}});
    // Nothing of this line has shipped, yet it must stay out because it is a return and not a
    // sale.
    line(settled, "C-A", "P-W", "RETURN", "5", "1", "20170901", {{"ShippedQuantity", "0"}});
    const std::string open = order("C-A", "Open", "20170901");
    // Unshipped like the first line, but its order is still open, so it is left out.
    line(open, "C-A", "P-W", "SALE", "5", "1", "20170901", {{"ShippedQuantity", "0"}});

    row("OrderFullfilment", {{"customerid", "C-A"},
                             {"OrderID", "O1"},
                             {"ProductID", "P-W"},
                             {"Quantity", "2"},
                             {"lastupdatedate", "20170902"}});
    // Dated before 20170901: dropped when the report has a start date, counted when it has none.
    row("OrderFullfilment", {{"customerid", "C-A"},
                             {"OrderID", "O0"},
                             {"ProductID", "P-W"},
                             {"Quantity", "1"},
                             {"lastupdatedate", "20170801"}});
    // Belongs to another customer and must not appear for C-A, even though its date fits.
    row("OrderFullfilment", {{"customerid", "C-B"},
                             {"OrderID", "O2"},
                             {"ProductID", "P-W"},
                             {"Quantity", "3"},
                             {"lastupdatedate", "20170902"}});

    // Last returned on 1 August and rented again on 5 September, so the part is out. An earlier
    // return date alone must not make it count as back.
    row("ProductPart", {{"ProductID", "P-W"},
                        {"SerialNumber", "S-OUT"},
                        {"RentedByCustomerID", "C-A"},
                        {"RentalStartDateTime", "20170905100000"},
                        {"RentalLastReturnDateTime", "20170801100000"}});
    // Returned a day after the rental began and held by no customer, so it isn't listed as out.
    row("ProductPart", {{"ProductID", "P-W"},
                        {"SerialNumber", "S-BACK"},
                        {"RentalStartDateTime", "20170905100000"},
                        {"RentalLastReturnDateTime", "20170906100000"}});
    // Rented at 23:59 on the last day of the period. Compared as plain text, "20170930235900" is
    // above "20170930", so the end date has to be taken as the whole day. The return in October
    // doesn't matter, because the period applies to the rental date.
    row("ProductRentalHistory", {{"SerialNumber", "S-1"},
                                 {"RentedByCustomerID", "C-A"},
                                 {"RentalDateTime", "20170930235900"},
                                 {"RentalReturnDateTime", "20171001090000"}});
    // Has no return time, and its customer has no record, so both columns come out empty while the
    // row itself is kept.
    row("ProductRentalHistory",
        {{"SerialNumber", "S-2"}, {"RentedByCustomerID", "C-B"}, {"RentalDateTime", "20170901080000"}});

    // The two costs belong to different products of one name and price, and are summed: 2 + 3 =
    // 5.00.
    row("ProductCosting", {{"ProductID", "P-W"}, {"Cost", "2"}});
    row("ProductCosting", {{"ProductID", "P-V"}, {"Cost", "3"}});

    struct Case {
        const char* name;
        // The report builders take different arguments. Wrapping each one in a function of the
        // viewer alone lets a single loop run them all.
        std::function<void(zekReportViewer&)> generator;
        std::vector<std::string> rows;
        std::string title;
    };
    // Rows are compared unsorted, so the order counts too: the rental of 1 September comes before
    // that of 30 September. In the "whole history" case the start "2017" is no full date, and the
    // title then names no period.
    const std::vector<Case> cases = {
        {"unshipped",
         [](zekReportViewer& v) { buildUnshippedOrdersReport(v, u""); },
         {"20170901120000|7.00|OrderHeader-1|Ann|Widget|5.00|2.00|3.00"},
         "Un-shipped Orders"},
        {"fulfilments of a customer since",
         [](zekReportViewer& v) { buildFulfilmentByCustomerReport(v, u"20170901", u"", u"C-A"); },
         {"20170902|O1|P-W|2.00"},
         "ORDER FULLFILMENT REPORT BY CUSTOMER"},
        {"rented out",
         [](zekReportViewer& v) { buildRentedOutProductsReport(v); },
         {"Widget|S-OUT|20170905100000|Ann"},
         "RENTED OUT PRODUCTS REPORT"},
        {"history of a customer",
         [](zekReportViewer& v) { buildRentalHistoryReport(v, u"C-A", u"", u""); },
         {"S-1|20170930235900|20171001090000|Ann"},
         "RENTAL HISTORY REPORT Customer: C-A"},
        {"history up to the end of the last day",
         [](zekReportViewer& v) { buildRentalHistoryReport(v, u"", u"20170901", u"20170930"); },
         {"S-2|20170901080000||", "S-1|20170930235900|20171001090000|Ann"},
         "RENTAL HISTORY REPORT From Date: 20170901 To Date: 20170930"},
        {"whole history",
         [](zekReportViewer& v) { buildRentalHistoryReport(v, u"", u"2017", u""); },
         {"S-2|20170901080000||", "S-1|20170930235900|20171001090000|Ann"},
         "RENTAL HISTORY REPORT"},
        // Two products of one name and price are one row.
        {"costing",
         [](zekReportViewer& v) { buildProductCostingReport(v); },
         {"Widget|9.00|5.00"},
         "PRODUCT COSTING REPORT"},
    };
    for (const Case& c : cases) {
        const reporttest::ReportRun result = run(c.generator);
        // Stops before header.front(), which would be undefined on an empty header.
        ASSERT_EQ(result.previewed, 1) << c.name << ": " << result.error.toUtf8();
        EXPECT_EQ(result.rows, c.rows) << c.name;
        EXPECT_EQ(result.header.front(), c.title) << c.name;
    }
    // Without dates both of C-A's fulfilments are listed, O1 and the earlier O0.
    const reporttest::ReportRun fulfilment =
        run([](zekReportViewer& v) { buildFulfilmentByCustomerReport(v, u"", u"", u"C-A"); });
    EXPECT_EQ(fulfilment.header[2], "Customer ID: C-A") << "the key, not the name; no period caption";
    EXPECT_EQ(fulfilment.rows.size(), 2u);
}

// Bool() runs the test twice, once for each value, and driverName labels the two runs.
INSTANTIATE_TEST_SUITE_P(Drivers, FulfilmentReports, ::testing::Bool(), reporttest::driverName);

} // namespace
