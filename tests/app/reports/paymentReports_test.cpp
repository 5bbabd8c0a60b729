// Received payments, expenses, airtime payments and repairs: one table's rows of the period,
// newest first, by the key when one is given.
#include "app/reports/paymentReports.h"
#include "reportsFixture.h"

namespace {

using reporttest::ReportsTest;

class PaymentReports : public ReportsTest {};

// The dates of each seeded row differ on purpose, so that the cases show which one a report
// filters by and which one it prints.
TEST_P(PaymentReports, RowsOfThePeriodNewestFirst) {
    row("Customer", {{"zekuid", "C-A"}, {"Name", "Ann"}});
    const std::string header = order("C-A", "Settled", "20170901");
    // Gives the order the number that the payments report prints. Text that reads as a number gets
    // two decimals there, so 1001 appears as 1001.00, while L1 stays as it is.
    sql("UPDATE OrderHeader SET NativeID='1001' WHERE zekuid='" + header + "'");
    // Payments are picked by lastupdatedate but show PaymentDate. The case since 20170905
    // therefore drops this row and keeps the next one, last updated on the 5th though paid on the
    // 3rd. The start day itself is included.
    row("OrderPayment", {{"CustomerID", "C-A"},
                         {"OrderID", header},
                         {"PaymentDate", "20170901"},
                         {"PaymentAmount", "12.5"},
                         {"lastupdatedate", "20170902"}});
    // No customer row, no order: the walk-in customer and an empty order number.
    row("OrderPayment", {{"CustomerID", "C-GONE"},
                         {"PaymentDate", "20170903"},
                         {"PaymentAmount", "7.125"},
                         {"LayawayItemID", "L1"},
                         {"lastupdatedate", "20170905"}});
    // Matches customer C-A and the period, but belongs to location 2. It must be missing from
    // every payments case, and its amount of 99 makes it easy to spot.
    row("OrderPayment", {{"CustomerID", "C-A"},
                         {"PaymentAmount", "99"},
                         {"locationid", "2"},
                         {"lastupdatedate", "20170905"}});
    // An expense entered in September with an August payment date.
    row("Expense", {{"PaidToID", "S1"},
                    {"PaidToName", "Power Co"},
                    {"Description", "Light"},
                    {"PaymentDate", "20170815"},
                    {"PaymentAmount", "15"},
                    {"lastupdatedate", "20170910"}});
    // Entered on 20170801, so it is the only expense up to 20170831. The one above has a payment
    // date in August as well, but was entered on September 10 and falls outside. This one has no
    // description, which leaves an empty cell.
    row("Expense", {{"PaidToID", "S2"},
                    {"PaidToName", "Water Co"},
                    {"PaymentDate", "20170801"},
                    {"PaymentAmount", "5"},
                    {"lastupdatedate", "20170801"}});
    // The telephone 555 is shown as 555.00, while 35-1 is no number and stays unchanged.
    row("AirtimePayment", {{"CustomerID", "C-A"},
                           {"IMEI", "35-1"},
                           {"Telephone", "555"},
                           {"Description", "Top-up"},
                           {"PaymentAmount", "20"},
                           {"EntryDate", "20170904"}});
    // The period is checked against EntryDate, the 11th. The return date is only printed, as the
    // last cell.
    row("RepairOrder", {{"CustomerID", "C-A"},
                        {"IMEI", "35-2"},
                        {"Telephone", "556"},
                        {"RepairStatus", "Done"},
                        {"ReturnedToOwner", "Y"},
                        {"ReturnedToOwnerDate", "20170920"},
                        {"EntryDate", "20170911"}});

    using Generator = void (*)(zekReportViewer&, const zekString&, const zekString&, const zekString&);
    // The four builders share one signature, so a plain function pointer is enough. An empty start
    // or end leaves that side of the period open, and an empty key takes in everyone.
    struct Case {
        const char* name;
        Generator generator;
        const char16_t* start;
        const char16_t* end;
        const char16_t* key;
        // Compared as they come, without sorting, because newest first is part of what is tested:
        // 20170903 stands before 20170901.
        std::vector<std::string> rows;
    };
    // The key means a different person from report to report: the customer for payments and
    // repairs, the payee for expenses, where S2 leaves only Water Co.
    const std::vector<Case> cases = {
        {"payments",
         buildReceivedPaymentsReport,
         u"",
         u"",
         u"",
         {"20170903|Walk-in Customer||L1|7.13", "20170901|Ann|1001.00||12.50"}},
        {"payments of a customer",
         buildReceivedPaymentsReport,
         u"",
         u"",
         u"C-A",
         {"20170901|Ann|1001.00||12.50"}},
        {"payments since",
         buildReceivedPaymentsReport,
         u"20170905",
         u"",
         u"",
         {"20170903|Walk-in Customer||L1|7.13"}},
        {"expenses by the day of entry",
         buildExpensesReport,
         u"20170901",
         u"20170930",
         u"",
         {"20170815|Power Co|Light|15.00"}},
        {"expenses up to", buildExpensesReport, u"", u"20170831", u"", {"20170801|Water Co||5.00"}},
        {"expenses of a payee", buildExpensesReport, u"", u"", u"S2", {"20170801|Water Co||5.00"}},
        {"airtime", buildAirtimePaymentsReport, u"20170901", u"", u"", {"20170904|35-1|555.00|Top-up|20.00"}},
        {"repairs", buildRepairsReport, u"", u"20170930", u"C-A", {"20170911|35-2|556.00|Done|Y|20170920"}},
        {"repairs of another customer", buildRepairsReport, u"", u"", u"C-B", {}},
    };
    for (const Case& c : cases) {
        const reporttest::ReportRun result =
            run([&](zekReportViewer& v) { c.generator(v, c.start, c.end, c.key); });
        // A report without rows still previews with 1, as the repairs of C-B show, so an empty
        // list is told apart from a failed statement.
        ASSERT_EQ(result.previewed, 1) << c.name << ": " << result.error.toUtf8();
        EXPECT_EQ(result.rows, c.rows) << c.name;
        EXPECT_EQ(result.totals, "") << c.name << ": no report totals";
    }
}

// Bool() yields false and true, so each test runs once per driver, and driverName labels the two
// runs.
INSTANTIATE_TEST_SUITE_P(Drivers, PaymentReports, ::testing::Bool(), reporttest::driverName);

} // namespace
