/*
 * Reports the three sales taxes net of both kinds of returns, as one row for the period or one row
 * per day. Both statements share appendTaxColumns for the figures and appendTakings for the
 * tables, and differ in what the tables hang on: nothing for the summary, a list of days for the
 * details. perTax must be set in both, because the select list names the per-tax columns.
 */
#include "app/reports/taxReports.h"

#include "app/reports/reportLayout.h"
#include "output/zekReportViewer.h"

namespace {

void appendTaxColumns(ReportQuery& query) {
    // Writes Tax1Amount to Tax3Amount, with a comma before the second and third only; the caller's
    // text must end where a column can follow.
    for (const char16_t* n : {u"1", u"2", u"3"})
        query.text(zekString(n[0] == u'1' ? u"" : u",") + u"round(COALESCE(SalesTax" + n +
                   u"Amount,0)-COALESCE(OrderReturnsTax" + n + u"Amount,0)-COALESCE(ReturnsTax" + n +
                   u"Amount,0),2) as Tax" + n + u"Amount");
}

} // namespace

SqlStatement buildTaxSummaryQuery(const zekString& start, const zekString& end) {
    ReportQuery query;
    query.text(u"SELECT ");
    appendTaxColumns(query);
    // Three one-row sums side by side: the row exists also when nothing was sold.
    query.text(u" FROM ");
    SaleFigures figures;
    figures.perTax = true;
    appendTakings(query, figures, zekString(), start, end);
    return query.statement;
}

SqlStatement buildTaxDetailsQuery(const zekString& start, const zekString& end) {
    ReportQuery query;
    query.text(u"SELECT days.TaxDate as TaxDate,");
    appendTaxColumns(query);
    // Every day with sales, order returns or returns, so that the days add up to the summary.
    query.text(
        u" FROM (select OrderDetail.lastupdatedate as TaxDate FROM OrderDetail LEFT OUTER JOIN "
        u"OrderHeader ON OrderDetail.OrderID=OrderHeader.zekuid WHERE OrderHeader.OrderStatus='Settled'");
    query.location(u"OrderDetail.locationid");
    query.period(u"OrderDetail.lastupdatedate", start, end);
    // UNION removes duplicates, so a day with both sales and returns is listed once and its sums
    // are joined once. With both bounds given, each of the five selects binds location, start and
    // end, 15 values in all.
    query.text(u" UNION select Returns.lastupdatedate as TaxDate FROM Returns WHERE 1=1");
    query.location(u"Returns.locationid");
    query.period(u"Returns.lastupdatedate", start, end);
    query.text(u") days");
    SaleFigures figures;
    figures.perTax = true;
    // Must be the column the day list is made of, since the tables are joined on equal values.
    figures.groupColumn = u"lastupdatedate";
    appendTakings(query, figures, u"days.TaxDate", start, end);
    query.text(u" ORDER BY TaxDate ASC");
    return query.statement;
}

void buildTaxSummaryReport(zekReportViewer& viewer, const zekString& start, const zekString& end) {
    const SqlStatement sql = buildTaxSummaryQuery(start, end);
    beginReportHeader(viewer, u"TAX SUMMARY REPORT", start, end, true);
    addReportColumns(viewer, {{u"Tax 1 Amount", u"Tax1Amount", 2, 4, 18},
                              {u"Tax 2 Amount", u"Tax2Amount", 2, 4, 18},
                              {u"Tax 3 Amount", u"Tax3Amount", 2, 4, 18}});
    viewer.setQuery(sql);
}

void buildTaxDetailsReport(zekReportViewer& viewer, const zekString& start, const zekString& end) {
    const SqlStatement sql = buildTaxDetailsQuery(start, end);
    beginReportHeader(viewer, u"TAX DETAILS REPORT", start, end, true);
    addReportColumns(viewer, {{u"Date", u"TaxDate", 2, 4, 7},
                              {u"Tax 1 Amount", u"Tax1Amount", 2, 4, 18, ReportCellStyle::Total},
                              {u"Tax 2 Amount", u"Tax2Amount", 2, 4, 18, ReportCellStyle::Total},
                              {u"Tax 3 Amount", u"Tax3Amount", 2, 4, 18, ReportCellStyle::Total}});
    viewer.setQuery(sql);
}
