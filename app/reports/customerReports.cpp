/*
 * Builds the SQL and the column layout for rankings of customers and products and for a customer
 * summary. The two rankings share one FROM clause, in which a list of records is joined to its
 * sales and returns, and differ in the figures selected and the sort. A report function gets its
 * query first, then writes the header and columns, and hands the query to the viewer last.
 */
#include "app/reports/customerReports.h"

#include "app/reports/reportLayout.h"
#include "output/zekReportViewer.h"
#include "records/core/accountQueries.h"

namespace {

// The list joined to its sale lines, order returns and stand-alone returns by the key column.
void appendRankedFigures(ReportQuery& query, const zekString& table, const zekString& alias,
                         const zekString& keyColumn, const zekString& start, const zekString& end) {
    // The table, alias and key names are joined straight into the SQL text, so pass only fixed
    // names here, as both callers do. The alias must also be the one used in the caller's select
    // list.
    query.text(zekString(u" FROM (select zekuid,Name FROM ") + table + u") " + alias);
    SaleFigures figures;
    figures.groupColumn = keyColumn;
    appendTakings(query, figures, alias + u".zekuid", start, end);
}

} // namespace

SqlStatement buildCustomerRankingQuery(const zekString& start, const zekString& end) {
    ReportQuery query;
    // COALESCE turns a missing sum into 0; without it one null would make the whole net figure
    // null. Sales of 250.00 with order returns of 30.00 and stand-alone returns of 20.00 give
    // returns of 50.00 and a net of 200.00.
    query.text(u"SELECT customers.zekuid as CustomerID,customers.Name as CustomerName,"
               u"round(COALESCE(SalesAmount,0),2) as TotalPurchases,"
               u"round(COALESCE(OrderReturnsAmount,0)+COALESCE(ReturnsAmount,0),2) as TotalReturns,"
               u"round(COALESCE(SalesAmount,0)-(COALESCE(OrderReturnsAmount,0)+COALESCE(ReturnsAmount,0)),2)"
               u" as NetPurchases");
    appendRankedFigures(query, u"Customer", u"customers", u"CustomerID", start, end);
    query.text(u" Order By NetPurchases DESC");
    return query.statement;
}

SqlStatement buildProductPopularityQuery(const zekString& start, const zekString& end) {
    ReportQuery query;
    query.text(
        u"SELECT prods.zekuid as ProductID,prods.Name as ProductName,"
        u"round(COALESCE(SalesQuantity,0),2) as SoldQuantity,"
        u"round(COALESCE(OrderReturnsQuantity,0)+COALESCE(ReturnsQuantity,0),2) as ReturnedQuantity,"
        u"round(COALESCE(SalesQuantity,0)-(COALESCE(OrderReturnsQuantity,0)+COALESCE(ReturnsQuantity,0)),2)"
        u" as NetSoldQuantity,"
        u"round(COALESCE(SalesAmount,0)-(COALESCE(OrderReturnsAmount,0)+COALESCE(ReturnsAmount,0)),2)"
        u" as NetRevenue");
    appendRankedFigures(query, u"Product", u"prods", u"ProductID", start, end);
    // The ranking goes by units, not money: 40 net units at 1.00 come before 10 net units at
    // 50.00.
    query.text(u" Order By NetSoldQuantity DESC");
    return query.statement;
}

void buildCustomerRankingReport(zekReportViewer& viewer, const zekString& start, const zekString& end) {
    const SqlStatement sql = buildCustomerRankingQuery(start, end);
    beginReportHeader(viewer, u"CUSTOMER RANKING REPORT (TAXES EXCLUDED)", start, end, true);
    addReportColumns(viewer, {{u"Customer ID", u"CustomerID", 2, 0, 1},
                              {u"Customer Name", u"CustomerName", 2, 0, 1},
                              {u"Total Purchases", u"TotalPurchases", 1, 2, 18},
                              {u"Total Returns", u"TotalReturns", 1, 2, 18},
                              {u"Net Purchases", u"NetPurchases", 1, 2, 18, ReportCellStyle::BoldTotal}});
    viewer.setQuery(sql);
}

void buildProductPopularityReport(zekReportViewer& viewer, const zekString& start, const zekString& end) {
    const SqlStatement sql = buildProductPopularityQuery(start, end);
    beginReportHeader(viewer, u"PRODUCT POPULARITY REPORT", start, end, true);
    // The second entry of a column must match an alias in the select list. ProductID is selected
    // too but gets no column.
    addReportColumns(viewer, {{u"Product Name", u"ProductName", 2, 0, 1},
                              {u"Sold Quantity", u"SoldQuantity", 2, 2, 1},
                              {u"Returned Qty", u"ReturnedQuantity", 2, 2, 1},
                              {u"Net Sold Qty", u"NetSoldQuantity", 2, 2, 1},
                              {u"Net Revenue", u"NetRevenue", 2, 2, 18, ReportCellStyle::BoldTotal}});
    viewer.setQuery(sql);
}

void buildCustomerSummaryReport(zekReportViewer& viewer, const zekString& start, const zekString& end) {
    zekString sql;
    // This query arrives as plain text through the sql argument instead of as a returned
    // SqlStatement, so the call has to come before setQuery.
    buildCustomerSummaryQuery(sql, zekString(), start, end);
    beginReportHeader(viewer, u"CUSTOMER SUMMARY REPORT", start, end, true);
    addReportColumns(viewer, {{u"Customer ID", u"CustomerID", 2, 0, 1},
                              {u"Customer Name", u"CustomerName", 2, 0, 1},
                              {u"Sales", u"Sales", 1, 2, 18},
                              {u"Returns", u"Returns", 1, 2, 18},
                              {u"Payments", u"Payments", 1, 2, 18},
                              {u"Refunds", u"Refunds", 1, 2, 18},
                              {u"Balance", u"Balance", 1, 2, 18, ReportCellStyle::BoldTotal}});
    viewer.setQuery(sql);
}
