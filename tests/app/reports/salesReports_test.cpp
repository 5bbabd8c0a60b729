// The sales, revenue and profit reports over a seeded file: settled lines only, order returns and
// stand-alone returns, discounts and taxes, the location and the period on lastupdatedate.
#include "app/reports/salesReports.h"
#include "reportsFixture.h"

namespace {

using reporttest::ReportsTest;

class SalesReports : public ReportsTest {
protected:
    void seed() {
        widget = row("Product", {{"Name", "Widget"}});
        row("Product", {{"Name", "Idle"}});
        const std::string settled = order("C1", "Settled", "20170905");
        // 2 at 10.00, 10 % off, 1.80 tax, commission 5 %, cost 6.00.
        line(settled, "C1", widget, "SALE", "2", "10", "20170905",
             {{"DiscountRate", "10"}, {"Tax1Amount", "1.80"}, {"CommissionRate", "5"}, {"ProductCost", "6"}});
        line(settled, "C1", widget, "RETURN", "1", "10", "20170906", {{"Tax1Amount", "0.90"}});
        row("Returns", {{"ProductID", widget},
                        {"CustomerID", "C1"},
                        {"Quantity", "1"},
                        {"UnitPrice", "5"},
                        {"Tax1Rate", "10"},
                        {"lastupdatedate", "20170907"}});
        // Counted nowhere: an open order, another location, outside the period.
        const std::string open = order("C1", "Open", "20170905");
        line(open, "C1", widget, "SALE", "7", "10", "20170905");
        line(settled, "C1", widget, "SALE", "7", "10", "20170905", {{"locationid", "2"}});
        line(settled, "C1", widget, "SALE", "7", "10", "20171005");

        row("OrderPayment", {{"PaymentAmount", "50"}, {"lastupdatedate", "20170905"}});
        row("AirtimePayment", {{"PaymentAmount", "10"}, {"lastupdatedate", "20170905"}});
        row("AirtimePayment",
            {{"PaymentAmount", "99"}, {"ReferenceNumber", "R1"}, {"lastupdatedate", "20170905"}});
        row("AirtimePayment", {{"PaymentAmount", "99"}, {"locationid", "2"}, {"lastupdatedate", "20170905"}});
        row("Refund", {{"RefundAmount", "5"}, {"lastupdatedate", "20170905"}});
        row("Expense", {{"PaymentAmount", "15"}, {"lastupdatedate", "20170905"}});
        row("Expense", {{"PaymentAmount", "99"}, {"lastupdatedate", "20170801"}});
    }
    std::string widget;
};

TEST_P(SalesReports, FiguresOfEachReport) {
    seed();
    using Generator = void (*)(zekReportViewer&, const zekString&, const zekString&);
    struct Case {
        const char* name;
        Generator generator;
        const char16_t* start;
        const char16_t* end;
        std::vector<std::string> rows; // sorted
        std::string totals;
    };
    const std::vector<Case> cases = {
        // 20.00 + 1.80 - 2.00 sold; (10.00 + 0.90) + (5.00 + 0.50) taken back.
        {"sales",
         buildDetailedSalesReport,
         u"20170901",
         u"20170930",
         {"Idle|0.00|0.00|0.00|0.00", "Widget|2.00|19.80|2.00|16.40"},
         "19.80|16.40"},
        {"sales without activity",
         buildDetailedSalesReport,
         u"20180101",
         u"",
         {"Idle|0.00|0.00|0.00|0.00", "Widget|0.00|0.00|0.00|0.00"},
         "0.00|0.00"},
        {"revenue", buildRevenueReport, u"20170901", u"20170930", {"19.80|16.40|5.00|15.00|60.00|40.00"}, ""},
        {"revenue without activity",
         buildRevenueReport,
         u"",
         u"20170101",
         {"0.00|0.00|0.00|0.00|0.00|0.00"},
         ""},
        // Discounts apart: 20.00 - 2.00 - 0.90 - 12.00.
        {"profit", buildProfitReport, u"20170901", u"20170930", {"20.00|2.00|0.90|12.00|5.10"}, ""},
        {"profit without activity",
         buildProfitReport,
         u"20180101",
         u"20180102",
         {"0.00|0.00|0.00|0.00|0.00"},
         ""},
    };
    for (const Case& c : cases) {
        reporttest::ReportRun result = run([&](zekReportViewer& v) { c.generator(v, c.start, c.end); });
        ASSERT_EQ(result.previewed, 1) << c.name << ": " << result.error.toUtf8();
        std::sort(result.rows.begin(), result.rows.end());
        EXPECT_EQ(result.rows, c.rows) << c.name;
        EXPECT_EQ(result.totals, c.totals) << c.name;
    }
}

TEST_P(SalesReports, TitlesAndCaptions) {
    const reporttest::ReportRun result =
        run([](zekReportViewer& v) { buildDetailedSalesReport(v, u"20170901", u""); });
    const std::vector<std::string> header = {
        "DETAILED SALES REPORT", "", "Since 09/01/2017",
        "Product|Quantity Sold|Sales Amount|Quantity Returned|Returns Amount", ""};
    EXPECT_EQ(result.header, header);
}

INSTANTIATE_TEST_SUITE_P(Drivers, SalesReports, ::testing::Bool(), reporttest::driverName);

} // namespace
