// Customer ranking and product popularity: quantity times price without taxes or discounts,
// stand-alone returns like order returns, best first and the idle after.
#include "app/reports/customerReports.h"
#include "reportsFixture.h"

namespace {

using reporttest::ReportsTest;

// Runs each test twice, once for each value of the Bool() parameter given at the end of the file,
// with the same expected figures both times.
class CustomerReports : public ReportsTest {};

// Seeds sales and returns that count, next to some that must not, and runs the two reports over
// the same rows. Ann nets 13.50 - 4.50 = 9.00 and Bob 2.00 - 4.00 = -2.00.
TEST_P(CustomerReports, RankingAndPopularity) {
    const std::string gadget = row("Product", {{"zekuid", "P-G"}, {"Name", "Gadget"}});
    const std::string widget = row("Product", {{"zekuid", "P-W"}, {"Name", "Widget"}});
    // This product has no lines and belongs to another location, yet the popularity report has to
    // list it with zeros.
    row("Product", {{"zekuid", "P-I"}, {"Name", "Idle"}, {"locationid", "2"}});
    row("Customer", {{"zekuid", "C-A"}, {"Name", "Ann"}});
    row("Customer", {{"zekuid", "C-B"}, {"Name", "Bob"}});
    // Zed is inactive and still gets a row in the ranking; his zeros show that neither of his two
    // sales below was counted.
    row("Customer", {{"zekuid", "C-Z"}, {"Name", "Zed"}, {"isactive", "N"}});
    const std::string settled = order("C-A", "Settled", "20170905");
    // 3 at 4.50 with discount and tax counts 13.50.
    line(settled, "C-A", widget, "SALE", "3", "4.50", "20170905",
         {{"DiscountRate", "10"}, {"Tax1Amount", "1"}});
    line(settled, "C-B", gadget, "SALE", "1", "2", "20170905");
    // Bob takes back more than he bought.
    row("Returns", {{"CustomerID", "C-B"},
                    {"ProductID", gadget},
                    {"Quantity", "2"},
                    {"UnitPrice", "2"},
                    {"lastupdatedate", "20170906"}});
    // The sale was on the 5th and this return on the 6th, so a report starting on the 6th sees the
    // return alone.
    line(settled, "C-A", widget, "RETURN", "1", "4.50", "20170906");
    // Two sales of 9 at 9 that must stay out: this one because its order is open, the next because
    // its line is of location 2 although the order is settled. Either would add 81.00 and be plain
    // to see.
    const std::string open = order("C-Z", "Open", "20170905");
    line(open, "C-Z", gadget, "SALE", "9", "9", "20170905");
    line(settled, "C-Z", gadget, "SALE", "9", "9", "20170905", {{"locationid", "2"}});

    // One row of the table for one report run. The end date is left empty in all of them, so the
    // period is open towards the end.
    struct Case {
        const char* name;
        void (*generator)(zekReportViewer&, const zekString&, const zekString&);
        const char16_t* start;
        std::vector<std::string> rows; // in the report's order
        std::string totals;
    };
    // The totals are the sums of the net column: 9.00 + 0.00 - 2.00 = 7.00 for the ranking, and
    // the same for the popularity, where Widget nets 2 pieces worth 9.00 and Gadget -1 piece worth
    // -2.00.
    const std::vector<Case> cases = {
        {"ranking",
         buildCustomerRankingReport,
         u"",
         {"C-A|Ann|13.50|4.50|9.00", "C-Z|Zed|0.00|0.00|0.00", "C-B|Bob|2.00|4.00|-2.00"},
         "7.00"},
        {"ranking after the sales",
         buildCustomerRankingReport,
         u"20170906",
         {"C-A|Ann|0.00|4.50|-4.50"},
         "-8.50"},
        // The product list is every product, of every location.
        {"popularity",
         buildProductPopularityReport,
         u"",
         {"Widget|3.00|1.00|2.00|9.00", "Idle|0.00|0.00|0.00|0.00", "Gadget|1.00|2.00|-1.00|-2.00"},
         "7.00"},
    };
    for (const Case& c : cases) {
        reporttest::ReportRun result = run([&](zekReportViewer& v) { c.generator(v, c.start, u""); });
        ASSERT_EQ(result.previewed, 1) << c.name << ": " << result.error.toUtf8();
        // From the 6th on there are only returns: Ann stands at -4.50 and Bob at -4.00. Ann is the
        // lowest and has to come last. The size is asserted first because back() needs a row.
        if (std::string(c.name) == "ranking after the sales") {
            // Zeros for the rest, in the database's order after the positive figures.
            ASSERT_EQ(result.rows.size(), 3u) << c.name;
            EXPECT_EQ(result.rows.back(), c.rows[0]) << c.name;
        } else {
            // Equal figures come in the database's order.
            if (result.rows.size() == 3 && c.rows.size() == 3) EXPECT_EQ(result.rows.front(), c.rows.front());
            // Both sides are sorted, so the full comparison tells which rows are there, not where;
            // the best row was compared in its place just before.
            std::sort(result.rows.begin(), result.rows.end());
            std::vector<std::string> expected = c.rows;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(result.rows, expected) << c.name;
            EXPECT_EQ(result.totals, c.totals) << c.name;
        }
    }
}

// A settled order's tip and surcharge were paid with it but bought nothing: the summary takes them
// off the payments. An order held open or voided counts nowhere but its payments.
TEST_P(CustomerReports, TheSummaryTakesSettledTipsAndSurchargesOffThePayments) {
    row("Customer", {{"zekuid", "C-A"}, {"Name", "Ann"}});
    row("Customer", {{"zekuid", "C-B"}, {"Name", "Bob"}});
    row("Customer", {{"zekuid", "C-C"}, {"Name", "Cy"}});
    struct Order {
        const char* customer;
        const char* status;
        const char* tip;
        const char* surcharge;
        const char* paid;
    };
    // Ann's 13.50 less the tip of 2 and the surcharge of 1.50 leaves 10.00, which meets her sale
    // of 10. The other two orders are not settled, so their sales count 0.00 and their payments
    // stay whole: 5 and 12, with no tip or surcharge taken off.
    for (const Order& o : std::vector<Order>{{"C-A", "Settled", "2", "1.50", "13.50"},
                                             {"C-B", "New", "0", "3", "5"},
                                             {"C-C", "Voided", "2", "0", "12"}}) {
        const std::string id = row("OrderHeader", {{"CustomerID", o.customer},
                                                   {"OrderStatus", o.status},
                                                   {"GratuityAmount", o.tip},
                                                   {"SurchargeAmount", o.surcharge},
                                                   {"lastupdatedate", "20170905"}});
        line(id, o.customer, "P-1", "SALE", "1", "10", "20170905");
        row("OrderPayment", {{"OrderID", id},
                             {"CustomerID", o.customer},
                             {"PaymentAmount", o.paid},
                             {"PaymentDate", "20170905"},
                             {"lastupdatedate", "20170905"}});
    }
    reporttest::ReportRun result = run([](zekReportViewer& v) { buildCustomerSummaryReport(v, u"", u""); });
    ASSERT_EQ(result.previewed, 1) << result.error.toUtf8();
    // Sorting makes the check independent of the row order, which this test leaves open.
    std::sort(result.rows.begin(), result.rows.end());
    EXPECT_EQ(result.rows, (std::vector<std::string>{"C-A|Ann|10.00|0.00|10.00|0.00|0.00",
                                                     "C-B|Bob|0.00|0.00|5.00|0.00|-5.00",
                                                     "C-C|Cy|0.00|0.00|12.00|0.00|-12.00"}));
    // The balances add up to 0.00 - 5.00 - 12.00 = -17.00.
    EXPECT_EQ(result.totals, "-17.00");
}

// Gives the suite its two parameter values; without this line the TEST_P bodies above would not
// run.
INSTANTIATE_TEST_SUITE_P(Drivers, CustomerReports, ::testing::Bool(), reporttest::driverName);

} // namespace
