/*
 * Builds the labor, commission, gratuity and payroll reports for employees over a period. The
 * query functions put a statement together from left to right, so the conditions of a subquery
 * must be added before the text that groups and closes it. Most results go to the report viewer,
 * which gets a header, columns and the query. The labor report instead reads its rows here, adds
 * up the minutes per employee and prints them itself, relying on the row order its query sets.
 */
#include "app/reports/employeeReports.h"

#include "app/reports/reportLayout.h"
#include "database/zekDatabase.h"
#include "foundation/dates.h"
#include "output/zekLinePrinter.h"
#include "output/zekReportViewer.h"
#include "records/core/Employee.h"
#include "ui/windowing/zekApplication.h"

namespace {

// Adds the FROM and WHERE parts that both forms of the commission query share, so the line listing
// and the summed totals pick the same order lines. The caller must already have written the select
// list, and may follow with GROUP BY or ORDER BY.
void appendCommissionSales(ReportQuery& query, const zekString& start, const zekString& end,
                           const zekString& employeeId) {
    // The joins are outer, yet the OrderStatus condition still rejects a line that has no order
    // header, since its status is null. A line without a matching employee passes and has null
    // names.
    query.text(u" FROM OrderDetail LEFT OUTER JOIN OrderHeader ON OrderDetail.OrderID=OrderHeader.zekuid"
               u" LEFT OUTER JOIN Employee ON OrderDetail.EmployeeID=Employee.zekuid"
               u" WHERE OrderHeader.OrderStatus='Settled'");
    // Returned items earn no commission here and do not reduce it either; they are simply left
    // out.
    query.location(u"OrderDetail.locationid").text(u" and OrderDetail.ItemType<>'RETURN'");
    query.period(u"OrderDetail.lastupdatedate", start, end);
    query.given(u" and OrderDetail.EmployeeID=", employeeId);
}

const zekColor kWhite(255, 255, 255);

} // namespace

SqlStatement buildLaborQuery(const zekString& start, const zekString& end) {
    ReportQuery query;
    // The location is a condition of the statement: records without their employee drop out.
    query.text(
        u"select Employee.FirstName,Employee.LastName,Clockinoutrecord.* from Clockinoutrecord"
        u" LEFT OUTER JOIN Employee ON Employee.zekuid=Clockinoutrecord.ClockedInEmployeeID WHERE 1=1");
    query.location(u"Employee.locationid");
    // The period applies only when both dates are given. A record counts when either its clock-in
    // or its clock-out date is inside, so for 20240501 to 20240531 a shift from the evening of
    // 20240430 to the morning of 20240501 is fetched. printLaborReport then cuts off the part
    // outside. The outer brackets keep the OR from bypassing the location condition.
    if (start.length() > 0 && end.length() > 0) {
        query.value(u" and ((clockindate>=", start).value(u" and clockindate<=", end);
        query.value(u") OR (clockoutdate>=", start).value(u" and clockoutdate<=", end).text(u"))");
    }
    // printLaborReport starts a new total whenever the employee changes, so the rows of one
    // employee must stay together.
    query.text(u" order by ClockedInEmployeeID ASC");
    return query.statement;
}

SqlStatement buildEmployeeCommissionsQuery(int summary, const zekString& start, const zekString& end,
                                           const zekString& employeeId) {
    ReportQuery query;
    // The line form returns one row per order line and has no paid or balance columns; the summary
    // form below has no quantity, price or rate columns. A report must ask for the form that
    // matches its columns.
    if (!summary) {
        query.text(
            zekString(u"SELECT OrderDetail.EmployeeID as EmployeeID,Employee.FirstName as FirstName,"
                      u"Employee.LastName as LastName,OrderDetail.OrderQuantity as OrderQuantity,"
                      u"OrderDetail.UnitPrice as UnitPrice,OrderDetail.CommissionRate as CommissionRate,"
                      u"round(") +
            lineCommissionSql() + u",2) as CommissionAmount");
        appendCommissionSales(query, start, end, employeeId);
        query.text(u" ORDER BY Employee.LastName,Employee.FirstName");
        return query.statement;
    }
    // Sales and payments are summed in separate subqueries before they meet the employee list.
    // Joined directly, 3 order lines and 2 payments would pair into 6 rows and inflate both sums.
    // The conditions sit inside the subqueries, so an employee with neither still gets a row with
    // zeros. Balance covers the period alone: 120.00 earned and 50.00 paid give 70.00, and it goes
    // negative when more was paid than earned.
    query.text(zekString(u"SELECT employees.zekuid as EmployeeID,employees.FirstName as FirstName,"
                         u"employees.LastName as LastName,round(COALESCE(sales.CommissionAmount,0),2) as "
                         u"CommissionAmount,round(COALESCE(paidcommissions.PaidCommissionAmount,0),2) as "
                         u"PaidCommissionAmount,round(COALESCE(sales.CommissionAmount,0)-"
                         u"COALESCE(paidcommissions.PaidCommissionAmount,0),2) as Balance"
                         u" FROM (select zekuid,FirstName,LastName FROM Employee) employees LEFT JOIN"
                         u" (SELECT OrderDetail.EmployeeID as EmployeeID,SUM(") +
               lineCommissionSql() + u") as CommissionAmount");
    appendCommissionSales(query, start, end, employeeId);
    query.text(
        u" GROUP BY OrderDetail.EmployeeID) sales ON employees.zekuid=sales.EmployeeID LEFT JOIN"
        u" (SELECT CommissionsPayment.PaidByEmployeeID as EmployeeID,"
        u"SUM(COALESCE(CommissionsPayment.PaymentAmount,0)) as PaidCommissionAmount FROM CommissionsPayment"
        u" WHERE 1=1");
    query.location(u"CommissionsPayment.locationid");
    // Payments are dated by PaymentDate while sales go by the order line's last update, so a
    // commission earned in one period and paid in the next shows up in two different reports.
    query.period(u"CommissionsPayment.PaymentDate", start, end);
    query.given(u" and CommissionsPayment.PaidByEmployeeID=", employeeId);
    query.text(u" GROUP BY PaidByEmployeeID) paidcommissions ON employees.zekuid=paidcommissions.EmployeeID"
               u" ORDER BY LastName,FirstName");
    return query.statement;
}

SqlStatement buildGratuityQuery(const zekString& start, const zekString& end) {
    ReportQuery query;
    // Gratuities from settled orders and reported cash tips are summed apart and then added, for
    // the same reason as in the commission summary. COALESCE lets an employee with only one kind
    // keep it: 12.50 from orders and no cash tips gives 12.50, not null.
    query.text(u"SELECT employees.zekuid as EmployeeID,employees.FirstName as FirstName,"
               u"employees.LastName as LastName,"
               u"round(COALESCE(OrdersGratuityAmount,0)+COALESCE(CashTipGratuityAmount,0),2) as Amount"
               u" FROM (select zekuid,FirstName,LastName FROM Employee) employees LEFT JOIN"
               u" (select OrderHeader.GratuityPaidToEmployeeNo as GratuityPaidToEmployeeNo,"
               u"round(SUM(COALESCE(GratuityAmount,0)),2) OrdersGratuityAmount FROM OrderHeader"
               u" WHERE OrderHeader.OrderStatus='Settled'");
    query.location(u"OrderHeader.locationid");
    query.period(u"OrderHeader.lastupdatedate", start, end);
    query.text(u" GROUP BY OrderHeader.GratuityPaidToEmployeeNo) orders"
               u" ON employees.zekuid=orders.GratuityPaidToEmployeeNo LEFT JOIN"
               u" (select CashTip.TippedEmployeeID as TippedEmployeeID,"
               u"round(SUM(COALESCE(Amount,0)),2) CashTipGratuityAmount FROM CashTip WHERE 1=1");
    query.location(u"CashTip.locationid");
    query.period(u"CashTip.ReportedDate", start, end);
    query.text(u" GROUP BY CashTip.TippedEmployeeID) cashtips ON employees.zekuid=cashtips.TippedEmployeeID");
    return query.statement;
}

SqlStatement buildPayrollSummaryQuery(const zekString& start, const zekString& end,
                                      const zekString& employeeId) {
    ReportQuery query;
    query.text(
        u"SELECT PayrollRecord.EmployeeID as EmployeeID,Employee.FirstName as FirstName,"
        u"Employee.LastName as LastName,round(SUM(COALESCE(PayrollRecord.GrossPay,0)),2) as PayrollGrossPay,"
        u"round(SUM(COALESCE(PayrollRecord.NetPay,0)),2) as PayrollNetPay,round(");
    // Writes the nine deduction sums as one expression, with a plus before all but the first.
    // COALESCE inside the SUM makes an unused deduction count as 0, so it cannot turn the total
    // into null.
    for (int n = 1; n <= 9; ++n)
        query.text(zekString(n > 1 ? u"+" : u"") + u"SUM(COALESCE(PayrollRecord.Deduction" +
                   zekString::fromInt(n) + u"Amount,0))");
    query.text(u",2) as PayrollDeductionsAmount FROM PayrollRecord"
               u" LEFT OUTER JOIN Employee ON PayrollRecord.EmployeeID=Employee.zekuid WHERE 1=1");
    query.location(u"PayrollRecord.locationid");
    query.period(u"PayrollRecord.PaymentDate", start, end);
    query.given(u" and PayrollRecord.EmployeeID=", employeeId);
    // The names are grouped along with the key because they are selected without an aggregate.
    query.text(u" GROUP BY PayrollRecord.EmployeeID,Employee.FirstName,Employee.LastName"
               u" ORDER BY Employee.LastName,Employee.FirstName");
    return query.statement;
}

void printLaborReport(zekReportViewer&, const zekString& start, const zekString& end) {
    const SqlStatement sql = buildLaborQuery(start, end);
    // The cast gives null when there is no database or it is of another type; the report then ends
    // quietly with nothing printed.
    auto* db = dynamic_cast<zekDatabase*>(getApplication().getDatabase());
    if (!db) return;
    ReadOnlyCursor cursor;
    if (!cursor.open(db->getNativeConnection(), db->GetConnectionType(), sql)) return;
    // Moving to the first row before the printer is set up means an empty result starts no print
    // job. It is also why the loop below tests at its end: the first row is already loaded.
    if (!cursor.moveNext()) return;

    zekLinePrinter printer;
    // Adds one header line, with a cell only when there is text; the empty strings below make
    // blank lines. All header lines are added before startDoc.
    auto headerLine = [&](const zekString& text, int size, int bold, int flags) {
        printer.addHeaderLine(0, 0, flags);
        if (text.length() > 0)
            printer.addHeaderCell(text, 100, 4, 1, kWhite, reportTextColor, u"Arial", size, bold, 0, 0, 0);
    };
    headerLine(u"LABOR REPORT", 12, 1, 0);
    headerLine(zekString(), 0, 0, 0);
    headerLine(formatDateForDisplay(start) + u" - " + formatDateForDisplay(end), 10, 0, 0);
    headerLine(zekString(), 0, 0, 0);
    headerLine(zekString(), 0, 0, 1);
    headerLine(zekString(), 0, 0, 0);
    if (!printer.startDoc()) return;

    zekString employee, name;
    long long minutes = 0;
    // Prints the total of the employee just finished. Nobody with zero minutes gets a line, which
    // also covers the first row, where no employee has been read yet. 125 minutes print as "2
    // Hours and 5 Minutes".
    auto printEmployee = [&] {
        if (minutes <= 0) return;
        printer.beginLine(0, 0, 0);
        printer.addCell(name, 60, 0, 1, kWhite, zekColor(0, 0, 0), u"Arial", 12, 0, 0, 0, 0);
        printer.addCell(zekString::fromLong(minutes / 60) + u" Hours and " +
                            zekString::fromLong(minutes % 60) + u" Minutes",
                        40, 2, 1, kWhite, zekColor(0, 0, 0), u"Arial", 12, 0, 0, 0, 0);
        printer.printLine();
    };
    do {
        const zekString id = cursor.getFieldValue(u"ClockedInEmployeeID");
        // A changed key closes the previous employee. The line has to be printed before minutes is
        // reset and before name is overwritten below, as both still belong to that employee.
        if (!id.equalsNoCase(employee)) {
            printEmployee();
            employee = id;
            minutes = 0;
        }
        name = cursor.getFieldValue(u"FirstName") + u" " + cursor.getFieldValue(u"LastName");
        zekString inDate = cursor.getFieldValue(u"clockInDate"),
                  inTime = cursor.getFieldValue(u"clockInTime");
        zekString outDate = cursor.getFieldValue(u"clockOutDate"),
                  outTime = cursor.getFieldValue(u"clockOutTime");
        // Time before the period is cut off by moving the clock-in to midnight of the first day.
        // With a start of 20240501, a clock-in on 20240430 at 2200 counts from 20240501 at 0000.
        // Dates in YYYYMMDD form compare correctly as text.
        if (start.length() > 0 && inDate.compareNoCase(start) < 0) {
            inDate = start;
            inTime = u"0000";
        }
        // An open record has no clock-out date and counts nothing.
        if (end.length() > 0 && outDate.length() > 0 && outDate.compareNoCase(end) > 0) {
            // The cut at the other end is 2359 of the last day. With an end of 20240531, a shift
            // from 2200 that day to 0200 the next counts 1 hour 59 minutes.
            outDate = end;
            outTime = u"2359";
        }
        int hours = 0, mins = 0, seconds = 0;
        timeBetween(inDate, inTime, outDate, outTime, hours, mins, seconds);
        // A record whose clock-out lies before its clock-in counts nothing rather than subtracting.
        const long long worked = static_cast<long long>(hours) * 60 + mins;
        if (worked > 0) minutes += worked;
    } while (cursor.moveNext());
    // The loop prints an employee only when the next one appears, so the last one is printed here.
    printEmployee();
    printer.endDoc();
}

void buildCommissionsReport(zekReportViewer& viewer, int summary, const zekString& start,
                            const zekString& end) {
    // The empty employee key leaves out that condition, so the sums cover all employees. Paid
    // Commission and Balance below are returned only by the summary form of the query.
    const SqlStatement sql = buildEmployeeCommissionsQuery(summary, start, end, zekString());
    beginReportHeader(viewer, u"COMMISSIONS REPORT", start, end, true);
    addReportColumns(viewer,
                     {{u"First Name", u"FirstName", 2, 0, 1},
                      {u"Last Name", u"LastName", 2, 0, 1},
                      {u"Commission", u"CommissionAmount", 2, 2, 18, ReportCellStyle::BoldTotal},
                      {u"Paid Commission", u"PaidCommissionAmount", 2, 2, 1, ReportCellStyle::BoldTotal},
                      {u"Balance", u"Balance", 2, 2, 18, ReportCellStyle::BoldTotal}});
    viewer.setQuery(sql);
}

void buildCommissionsDetailReport(zekReportViewer& viewer, int summary, const zekString& start,
                                  const zekString& end, const zekString& employeeId) {
    const SqlStatement sql = buildEmployeeCommissionsQuery(summary, start, end, employeeId);
    beginReportHeader(viewer, u"COMMISSIONS DETAILED REPORT BY EMPLOYEE", start, end, false);
    Employee employee;
    // The employee's key and name go above the columns only when a key was given and its record
    // loads; otherwise the columns follow the title directly.
    if (employeeId.length() > 0 && employee.loadByZekuid(employeeId)) {
        addReportCaptionCell(viewer, zekString(u"Employee ID: ") + employeeId, 4);
        viewer.addHeaderLine(0, 0, 0);
        addReportCaptionCell(
            viewer, zekString(u"Employee Name: ") + employee.FirstName + u" " + employee.LastName, 4);
        viewer.addHeaderLine(0, 0, 0);
    }
    // Quantity, price and rate come from the line form of the query, the one built when summary is
    // 0.
    addReportColumns(viewer,
                     {{u"Quantity Sold", u"OrderQuantity", 2, 2, 1},
                      {u"Unit Price", u"UnitPrice", 2, 2, 18},
                      {u"Commission Rate", u"CommissionRate", 2, 2, 18},
                      {u"Commission Amount", u"CommissionAmount", 2, 2, 18, ReportCellStyle::BoldTotal}});
    viewer.setQuery(sql);
}

void buildGratuityReport(zekReportViewer& viewer, const zekString& start, const zekString& end) {
    const SqlStatement sql = buildGratuityQuery(start, end);
    beginReportHeader(viewer, u"GRATUITY REPORT", start, end, false);
    addReportColumns(viewer, {{u"Employee ID", u"EmployeeID", 2, 0, 1},
                              {u"First Name", u"FirstName", 2, 0, 1},
                              {u"Last Name", u"LastName", 2, 0, 1},
                              {u"Amount", u"Amount", 1, 2, 18}});
    viewer.setQuery(sql);
}

void buildPayrollReport(zekReportViewer& viewer, const zekString& start, const zekString& end,
                        const zekString& employeeId) {
    const SqlStatement sql = buildPayrollSummaryQuery(start, end, employeeId);
    ReportLook look;
    // Only the title is changed: the look goes to beginReportHeader and not to addReportColumns,
    // so the columns keep the default look.
    look.titleAlignment = 0;
    look.titleSize = 14;
    beginReportHeader(viewer, u"PAYROLL REPORT", start, end, true, look);
    addReportColumns(viewer,
                     {{u"Employee ID", u"EmployeeID", 2, 0, 1},
                      {u"First Name", u"FirstName", 2, 0, 1},
                      {u"Last Name", u"LastName", 2, 0, 1},
                      {u"Gross Pay", u"PayrollGrossPay", 1, 2, 18, ReportCellStyle::BoldTotal},
                      {u"Deductions", u"PayrollDeductionsAmount", 1, 2, 18, ReportCellStyle::BoldTotal},
                      {u"Net Pay", u"PayrollNetPay", 1, 2, 18, ReportCellStyle::BoldTotal}});
    viewer.setQuery(sql);
}
