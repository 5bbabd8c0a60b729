// Tax summary and details: sales less order returns less stand-alone returns per tax; the details
// list every day with any of them, so that they add up to the summary.
#include "app/reports/taxReports.h"
#include "reportsFixture.h"

namespace {

using reporttest::ReportsTest;

class TaxReports : public ReportsTest {};

TEST_P(TaxReports, SummaryAndDetails) {
    const std::string settled = order("C1", "Settled", "20170905");
    // A sale of 100.00 with 8.00 of tax 1 and a return of one at 10.00 at 8 % on the same day.
    line(settled, "C1", "P1", "SALE", "1", "100", "20170905", {{"Tax1Amount", "8"}, {"Tax2Amount", "1"}});
    row("Returns", {{"Quantity", "1"},
                    {"UnitPrice", "10"},
                    {"Tax1Rate", "8"},
                    {"DiscountRate", "50"},
                    {"AddOnsPricePerUnit", "3"},
                    {"lastupdatedate", "20170905"}});
    // A day with only an order return, and one with only a stand-alone return.
    line(settled, "C1", "P1", "RETURN", "1", "10", "20170910", {{"Tax1Amount", "0.80"}});
    row("Returns",
        {{"Quantity", "2"}, {"UnitPrice", "10"}, {"Tax3Rate", "5"}, {"lastupdatedate", "20170930"}});
    // Counted nowhere.
    const std::string open = order("C1", "Open", "20170905");
    line(open, "C1", "P1", "SALE", "1", "100", "20170905", {{"Tax1Amount", "50"}});
    line(settled, "C1", "P1", "SALE", "1", "100", "20170905", {{"Tax1Amount", "50"}, {"locationid", "2"}});

    struct Case {
        const char* name;
        void (*generator)(zekReportViewer&, const zekString&, const zekString&);
        const char16_t* start;
        const char16_t* end;
        std::vector<std::string> rows;
        std::string totals;
    };
    const std::vector<Case> cases = {
        {"summary", buildTaxSummaryReport, u"", u"", {"6.40|1.00|-1.00"}, ""},
        {"summary of a quiet period", buildTaxSummaryReport, u"20180101", u"", {"0.00|0.00|0.00"}, ""},
        {"details",
         buildTaxDetailsReport,
         u"",
         u"",
         {"20170905|7.20|1.00|0.00", "20170910|-0.80|0.00|0.00", "20170930|0.00|0.00|-1.00"},
         "6.40|1.00|-1.00"},
        // The end date counts: bounds are inclusive.
        {"details up to the sale's day",
         buildTaxDetailsReport,
         u"",
         u"20170905",
         {"20170905|7.20|1.00|0.00"},
         "7.20|1.00|0.00"},
        {"details of a quiet period", buildTaxDetailsReport, u"20180101", u"", {}, "0.00|0.00|0.00"},
    };
    for (const Case& c : cases) {
        const reporttest::ReportRun result = run([&](zekReportViewer& v) { c.generator(v, c.start, c.end); });
        ASSERT_EQ(result.previewed, 1) << c.name << ": " << result.error.toUtf8();
        EXPECT_EQ(result.rows, c.rows) << c.name;
        EXPECT_EQ(result.totals, c.totals) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Drivers, TaxReports, ::testing::Bool(), reporttest::driverName);

} // namespace
