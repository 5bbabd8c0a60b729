/*
 * Builds reports of payments, expenses, airtime and repairs, which share one query shape. A report
 * sets its header and columns on the viewer, then passes the statement from rowsOfTable, which
 * adds the period, key, location and sort order to a given select. What varies is the table, the
 * column the period goes by and the column the key is compared with.
 */
#include "app/reports/paymentReports.h"

#include "app/reports/reportLayout.h"
#include "output/zekReportViewer.h"

namespace {

// " WHERE" the location, the period on the date column, the key; newest first.
SqlStatement rowsOfTable(const zekString& select, const zekString& table, const zekString& dateColumn,
                         const zekString& keyColumn, const zekString& start, const zekString& end,
                         const zekString& key) {
    // The select must end with its FROM clause and have no WHERE, because one is added here.
    // Columns are written with the table's name in front, so they stay unambiguous when the select
    // joins other tables, as the received payments do.
    ReportQuery query;
    query.text(select).text(u" WHERE 1=1");
    query.period(table + u"." + dateColumn, start, end);
    query.given(zekString(u" AND ") + table + u"." + keyColumn + u"=", key);
    query.location(table + u".locationid");
    query.text(zekString(u" ORDER BY ") + table + u"." + dateColumn + u" DESC");
    return query.statement;
}

} // namespace

// The outer joins keep payments that have no matching order or customer; their CustomerName or
// OrderNumber is then null. An inner join would drop such payments from the list.
SqlStatement buildReceivedPaymentsQuery(const zekString& start, const zekString& end, const zekString& key) {
    return rowsOfTable(
        u"SELECT OrderPayment.*, Customer.Name as CustomerName, OrderHeader.NativeID as OrderNumber"
        u" FROM OrderPayment LEFT OUTER JOIN OrderHeader ON OrderPayment.OrderID=OrderHeader.zekuid"
        u" LEFT OUTER JOIN Customer ON OrderPayment.CustomerID=Customer.zekuid",
        u"OrderPayment", u"lastupdatedate", u"CustomerID", start, end, key);
}

void buildReceivedPaymentsReport(zekReportViewer& viewer, const zekString& start, const zekString& end,
                                 const zekString& key) {
    beginReportHeader(viewer, u"RECEIVED PAYMENTS REPORT", start, end, true);
    addReportColumns(viewer, {{u"Date", u"PaymentDate", 1, 4, 7},
                              {u"Customer", u"CustomerName", 3, 0, 1},
                              {u"Order", u"OrderNumber", 3, 0, 1},
                              {u"LayawayItemID", u"LayawayItemID", 3, 0, 1},
                              {u"Amount", u"PaymentAmount", 1, 2, 18}});
    // Names the payments whose join found no customer.
    viewer.setDefaultFieldValue(u"CustomerName", u"Walk-in Customer");
    viewer.setQuery(buildReceivedPaymentsQuery(start, end, key));
}

void buildExpensesReport(zekReportViewer& viewer, const zekString& start, const zekString& end,
                         const zekString& key) {
    beginReportHeader(viewer, u"PAID-OUTS/EXPENSES REPORT", start, end, true);
    addReportColumns(viewer, {{u"Date", u"PaymentDate", 1, 4, 7},
                              {u"Paid To", u"PaidToName", 3, 0, 1},
                              {u"Description", u"Description", 3, 0, 1},
                              {u"Amount", u"PaymentAmount", 1, 2, 18}});
    // Here the key is compared with PaidToID, where the other reports use CustomerID. Period and
    // order go by lastupdatedate, while the Date column shows PaymentDate.
    viewer.setQuery(
        rowsOfTable(u"select * FROM Expense", u"Expense", u"lastupdatedate", u"PaidToID", start, end, key));
}

void buildAirtimePaymentsReport(zekReportViewer& viewer, const zekString& start, const zekString& end,
                                const zekString& key) {
    beginReportHeader(viewer, u"AIRTIME PAYMENTS REPORT", start, end, true);
    addReportColumns(viewer, {{u"Entry Date", u"EntryDate", 1, 4, 7},
                              {u"IMEI", u"IMEI", 2, 0, 1},
                              {u"Telephone", u"Telephone", 2, 0, 1},
                              {u"Description", u"Description", 3, 0, 1},
                              {u"Amount", u"PaymentAmount", 1, 2, 18}});
    // EntryDate serves as the period, the sort order and the date shown, so the rows appear in the
    // order of their first column.
    viewer.setQuery(rowsOfTable(u"select * FROM AirtimePayment", u"AirtimePayment", u"EntryDate",
                                u"CustomerID", start, end, key));
}

void buildRepairsReport(zekReportViewer& viewer, const zekString& start, const zekString& end,
                        const zekString& key) {
    beginReportHeader(viewer, u"REPAIRS REPORT", start, end, true);
    // The last two columns spell out the Detail style because the values are positional: the
    // seventh can't be given without the sixth.
    addReportColumns(viewer,
                     {{u"Entry Date", u"EntryDate", 1, 4, 7},
                      {u"IMEI", u"IMEI", 2, 0, 1},
                      {u"Telephone", u"Telephone", 2, 0, 1},
                      {u"Status", u"RepairStatus", 1, 0, 1},
                      {u"Returned to Owner", u"ReturnedToOwner", 1, 4, 4, ReportCellStyle::Detail, 2},
                      {u"Returned Date", u"ReturnedToOwnerDate", 1, 4, 7, ReportCellStyle::Detail, 2}});
    viewer.setQuery(rowsOfTable(u"select * FROM RepairOrder", u"RepairOrder", u"EntryDate", u"CustomerID",
                                start, end, key));
}
