// Labor, commissions, gratuity and payroll: figures per employee over a seeded file; the labor
// report printed to a PDF file and read back.
#include "app/reports/employeeReports.h"
#include "output/support/pdfOutput.h"
#include "reportsFixture.h"

namespace {

using reporttest::ReportsTest;

// Adds employees and clock records to the report fixture. An employee belongs to location 1 unless
// told otherwise, which is how the tests place someone outside the reported shop.
class EmployeeReports : public ReportsTest {
protected:
    void employee(const std::string& id, const std::string& first, const std::string& last,
                  const std::string& location = "1") {
        row("Employee", {{"zekuid", id}, {"FirstName", first}, {"LastName", last}, {"locationid", location}});
    }
    // Dates are written as year, month and day, and times as four digits of a 24-hour clock. An
    // empty clock-out date and time stand for a shift that has not ended.
    void clock(const std::string& employeeId, const std::string& inDate, const std::string& inTime,
               const std::string& outDate, const std::string& outTime) {
        row("ClockInOutRecord", {{"ClockedInEmployeeID", employeeId},
                                 {"ClockInDate", inDate},
                                 {"ClockInTime", inTime},
                                 {"ClockOutDate", outDate},
                                 {"ClockOutTime", outTime}});
    }
};

// One set of rows feeds four reports, so a row meant for one of them must not disturb the others.
TEST_P(EmployeeReports, CommissionsGratuityAndPayroll) {
    employee("E-A", "Ann", "Able");
    employee("E-B", "Bob", "Baker");
    // An employee of another location: the commission and gratuity reports still list him, with
    // zeros.
    employee("E-Z", "Zed", "Zulu", "2");
    const std::string settled = order("C1", "Settled", "20170905", "3");
    // There is no WHERE, so this credits whatever orders exist at this point. It has to come
    // before the open order is added further down.
    sql("UPDATE OrderHeader SET GratuityPaidToEmployeeNo='E-A'");
    // 2 at 10.00, 10 % off, 5 % commission: 0.90. A returned line and an open order earn nothing.
    line(settled, "C1", "P1", "SALE", "2", "10", "20170905",
         {{"EmployeeID", "E-A"}, {"DiscountRate", "10"}, {"CommissionRate", "5"}});
    line(settled, "C1", "P1", "RETURN", "2", "10", "20170905",
         {{"EmployeeID", "E-A"}, {"CommissionRate", "5"}});
    const std::string open = order("C1", "Open", "20170905");
    line(open, "C1", "P1", "SALE", "2", "10", "20170905", {{"EmployeeID", "E-A"}, {"CommissionRate", "5"}});
    // This payment lies inside September and the next one, of 9, in October. Ann's row is
    // therefore 0.90 earned, 0.40 paid and 0.50 still due.
    row("CommissionsPayment",
        {{"PaidByEmployeeID", "E-A"}, {"PaymentAmount", "0.40"}, {"PaymentDate", "20170910"}});
    row("CommissionsPayment",
        {{"PaidByEmployeeID", "E-A"}, {"PaymentAmount", "9"}, {"PaymentDate", "20171010"}});
    // Ann's gratuity is the 3 of the settled order plus this 1.25, so 4.25. Bob's tip of 50 is
    // recorded at location 2 and must leave him at 0.00.
    row("CashTip", {{"TippedEmployeeID", "E-A"}, {"Amount", "1.25"}, {"ReportedDate", "20170906"}});
    row("CashTip",
        {{"TippedEmployeeID", "E-B"}, {"Amount", "50"}, {"ReportedDate", "20170906"}, {"locationid", "2"}});
    reporttest::Row pay = {
        {"EmployeeID", "E-B"}, {"GrossPay", "100"}, {"NetPay", "70"}, {"PaymentDate", "20170915"}};
    // Eight deductions of 3 and a ninth of 2.5 make 26.50. The odd amount in the last column shows
    // that the ninth is summed too.
    for (int n = 1; n <= 9; ++n) pay["Deduction" + std::to_string(n) + "Amount"] = n == 9 ? "2.5" : "3";
    row("PayrollRecord", pay);
    // There is no Employee row with this id. The payroll still lists the record, with blank names,
    // and its 10 is part of the totals.
    row("PayrollRecord",
        {{"EmployeeID", "E-GONE"}, {"GrossPay", "10"}, {"NetPay", "10"}, {"PaymentDate", "20170915"}});

    struct Case {
        const char* name;
        std::function<void(zekReportViewer&)> generator;
        std::vector<std::string> rows;
        std::string totals;
    };
    // Payroll shows the stored net pay: Bob's 70.00 is not 100.00 less 26.50, which would be
    // 73.50.
    const std::vector<Case> cases = {
        {"commissions",
         [](zekReportViewer& v) { buildCommissionsReport(v, 1, u"20170901", u"20170930"); },
         {"Ann|Able|0.90|0.40|0.50", "Bob|Baker|0.00|0.00|0.00", "Zed|Zulu|0.00|0.00|0.00"},
         "0.90|0.40|0.50"},
        {"commission lines of an employee",
         [](zekReportViewer& v) { buildCommissionsDetailReport(v, 0, u"", u"", u"E-A"); },
         {"2.00|10.00|5.00|0.90"},
         "0.90"},
        {"gratuity",
         [](zekReportViewer& v) { buildGratuityReport(v, u"20170901", u"20170930"); },
         {"E-A|Ann|Able|4.25", "E-B|Bob|Baker|0.00", "E-Z|Zed|Zulu|0.00"},
         ""},
        {"payroll",
         [](zekReportViewer& v) { buildPayrollReport(v, u"20170901", u"", u""); },
         {"E-GONE|||10.00|0.00|10.00", "E-B|Bob|Baker|100.00|26.50|70.00"},
         "110.00|26.50|80.00"},
    };
    for (const Case& c : cases) {
        reporttest::ReportRun result = run(c.generator);
        ASSERT_EQ(result.previewed, 1) << c.name << ": " << result.error.toUtf8();
        // The gratuity rows are compared without regard to their order; the other reports must
        // come in the order given in the table.
        if (std::string(c.name) == "gratuity") std::sort(result.rows.begin(), result.rows.end());
        EXPECT_EQ(result.rows, c.rows) << c.name;
        EXPECT_EQ(result.totals, c.totals) << c.name;
    }
    // The employee's name comes through the record layer's record sets.
    const reporttest::ReportRun detail =
        run([](zekReportViewer& v) { buildCommissionsDetailReport(v, 0, u"", u"", u"E-A"); });
    // Stops the test here if the header is too short, since the next two checks read its third and
    // fourth lines.
    ASSERT_GE(detail.header.size(), 4u);
    EXPECT_EQ(detail.header[2], "Employee ID: E-A");
    EXPECT_EQ(detail.header[3], "Employee Name: Ann Able");
}

// Prints the report to a PDF and searches its text. Ann's two shifts are cut at the ends of the
// period: from midnight to 06:00 is 6 hours, 20:00 to 23:59 is 3 hours 59, together 9 hours and 59
// minutes.
TEST_P(EmployeeReports, LaborPrintedPerEmployee) {
    employee("E-A", "Ann", "Able");
    employee("E-B", "Bob", "Baker");
    employee("E-C", "Cy", "Carter");
    employee("E-D", "Di", "Dunn");
    employee("E-Z", "Zed", "Zulu", "2");
    clock("E-A", "20170831", "2200", "20170901", "0600"); // 6 hours inside the period
    clock("E-A", "20170930", "2000", "20171001", "0200"); // cut at 23:59: 3 h 59 min
    clock("E-A", "20170910", "0900", "", "");             // still open: nothing
    // Two shifts of 45 minutes, so that the minutes have to carry over into an hour: 1 hour and 30
    // minutes.
    clock("E-B", "20170905", "0900", "20170905", "0945");
    clock("E-B", "20170906", "0900", "20170906", "0945"); // 90 minutes in all
    clock("E-B", "20170801", "0900", "20171101", "0900"); // before and after: not selected
    // A same-day record whose clock-out is before its clock-in counts nothing.
    clock("E-C", "20170907", "1000", "20170907", "0930");
    // Had the reversed record above been counted as minus 30 minutes, Cy would come to 7 hours and
    // 30 minutes; that text is among those that must be absent.
    clock("E-C", "20170907", "0900", "20170907", "1700"); // 8 hours in all
    clock("E-D", "20170907", "1000", "20170907", "0930"); // nothing counted: no line
    clock("E-Z", "20170905", "0900", "20170905", "1700"); // another location
    clock("E-GONE", "20170905", "0900", "20170905", "1700");
    useDriver();
    outputtest::PrintToPdf pdf{folder.path()};
    zekReportViewer viewer;
    printLaborReport(viewer, u"20170901", u"20170930");
    // A file must have been opened before its text can be read, so a failure ends the test here.
    ASSERT_EQ(pdf.opened(), 1);
    const std::string text = outputtest::pdfText(pdf.path(1));
    for (const char* expected :
         {"LABOR REPORT", "09/01/2017 - 09/30/2017", "Ann Able", "9 Hours and 59 Minutes", "Bob Baker",
          "1 Hours and 30 Minutes", "Cy Carter", "8 Hours and 0 Minutes"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // Zed is of another location and Di has no counted time, so neither may appear.
    for (const char* absent : {"Zed", "Zulu", "Di Dunn", "7 Hours and 30 Minutes"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;

    // No record at all: no print dialog and nothing printed.
    printLaborReport(viewer, u"20200101", u"20200131");
    // The count stays at 1, the file of the first print.
    EXPECT_EQ(pdf.opened(), 1);
}

INSTANTIATE_TEST_SUITE_P(Drivers, EmployeeReports, ::testing::Bool(), reporttest::driverName);

} // namespace
