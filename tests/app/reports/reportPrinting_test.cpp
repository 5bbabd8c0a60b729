// A report of each family printed by the viewer's "Print" to a PDF file and read back: the title,
// the period caption and amounts cut to two decimals; the totals line is the preview's alone.
#include "app/reports/customerReports.h"
#include "app/reports/employeeReports.h"
#include "app/reports/inventoryReports.h"
#include "app/reports/paymentReports.h"
#include "app/reports/salesReports.h"
#include "app/reports/taxReports.h"
#include "output/support/pdfOutput.h"
#include "reportsFixture.h"

namespace {

using reporttest::ReportsTest;

class ReportPrinting : public ReportsTest {};

TEST_P(ReportPrinting, EachFamilyToPdf) {
    row("Product", {{"zekuid", "P-W"}, {"Name", "Widget"}, {"Price", "2.5"}, {"IsServiceProduct", "N"}});
    row("ProductInventory", {{"ProductID", "P-W"}, {"Quantity", "10"}});
    row("Customer", {{"zekuid", "C-A"}, {"Name", "Ann"}});
    row("Employee", {{"zekuid", "E-A"}, {"FirstName", "Eve"}, {"LastName", "Able"}});
    const std::string settled = order("C-A", "Settled", "20170905");
    line(settled, "C-A", "P-W", "SALE", "3", "3.375", "20170905",
         {{"Tax1Amount", "0.81"}, {"EmployeeID", "E-A"}, {"CommissionRate", "10"}});
    row("OrderPayment", {{"CustomerID", "C-A"},
                         {"PaymentAmount", "10.125"},
                         {"PaymentDate", "20170905"},
                         {"lastupdatedate", "20170905"}});

    struct Case {
        const char* name;
        std::function<void(zekReportViewer&)> generator;
        std::vector<std::string> texts;
        std::string total; // a totalled column's value: in the row, not again in a totals line
    };
    const std::vector<Case> cases = {
        // 3 x 3.375 = 10.125, with 0.81 tax: 10.935, rounded by the statement.
        {"sales",
         [](zekReportViewer& v) { buildDetailedSalesReport(v, u"20170901", u""); },
         {"DETAILED SALES REPORT", "Since 09/01/2017", "Widget", "10.94"},
         "10.94"},
        // The line counts 10.13 (10.125 at two places) with 0.81 tax; less the payment of 10.125, the
        // balance is 0.815.
        {"customer summary",
         [](zekReportViewer& v) { buildCustomerSummaryReport(v, u"", u"20170930"); },
         {"CUSTOMER SUMMARY REPORT", "Up to 09/30/2017", "Ann", "10.94", "0.82"},
         "0.82"},
        {"commissions",
         [](zekReportViewer& v) { buildCommissionsReport(v, 1, u"20170901", u"20170930"); },
         // 1.01 stands twice in the row (commission and balance).
         {"COMMISSIONS REPORT", "09/01/2017 - 09/30/2017", "Eve", "1.01"},
         ""},
        {"tax details",
         [](zekReportViewer& v) { buildTaxDetailsReport(v, u"20170901", u""); },
         {"TAX DETAILS REPORT", "Since 09/01/2017", "09/05/2017", "0.81"},
         "0.81"},
        {"inventory value",
         buildInventoryValueReport,
         {"INVENTORY VALUE REPORT", "Widget", "17.50"},
         "17.50"},
        {"received payments",
         [](zekReportViewer& v) { buildReceivedPaymentsReport(v, u"", u"20170930", u""); },
         // As stored, cut to two decimals.
         {"RECEIVED PAYMENTS REPORT", "Up to 09/30/2017", "Ann", "10.12"},
         ""},
    };
    useDriver();
    outputtest::PrintToPdf pdf{folder.path()};
    int printed = 0;
    for (const Case& c : cases) {
        zekReportViewer viewer;
        c.generator(viewer);
        zekString error;
        ASSERT_EQ(viewer.showPreview(error), 1) << c.name << ": " << error.toUtf8();
        ActionEvent press;
        press.setSourceId(viewer.getToolBar().getId());
        press.setId(1001); // the tool bar's "Print"
        viewer.actionPerformed(&press);
        ASSERT_EQ(pdf.opened(), ++printed) << c.name;
        const std::string text = outputtest::pdfText(pdf.path(printed));
        for (const std::string& expected : c.texts)
            EXPECT_NE(text.find(expected), std::string::npos) << c.name << ": " << expected << "\n" << text;
        if (!c.total.empty()) {
            const std::size_t first = text.find(c.total);
            ASSERT_NE(first, std::string::npos) << c.name << "\n" << text;
            EXPECT_EQ(text.find(c.total, first + 1), std::string::npos)
                << c.name << ": a totals line printed\n"
                << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Drivers, ReportPrinting, ::testing::Bool(), reporttest::driverName);

} // namespace
