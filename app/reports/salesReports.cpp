/*
 * Builds the statements for sales per product, revenue and profit, and lays out a report for each.
 * Each statement names its result columns over the derived tables that appendTakings adds, and the
 * matching report function refers to those names as cell fields. Sales per product hang on the
 * product list, while revenue and profit set one-row sums side by side to get a single line. The
 * report functions run in the same order: build the statement, write the header, add the columns,
 * hand the statement to the viewer.
 */
#include "app/reports/salesReports.h"

#include "app/reports/reportLayout.h"
#include "output/zekReportViewer.h"
#include "records/core/PaymentMethod.h"

#include <functional>

namespace {

// Gross means with tax and after discount: 100.00 plus 8.00 tax less 10.00 discount is 98.00. The
// column names carry no table alias, so they must stay unique across the tables of a statement.
const char16_t* const kGrossSales =
    u"COALESCE(SalesAmount,0)+COALESCE(SalesTaxAmount,0)-COALESCE(SalesDiscountAmount,0)";
// Order returns and stand-alone returns together. The sum has no outer brackets, so put it in
// brackets before subtracting it from something.
const char16_t* const kGrossReturns =
    u"COALESCE(OrderReturnsAmount,0)+COALESCE(OrderReturnsTaxAmount,0)-COALESCE(OrderReturnsDiscountAmount,0)"
    u"+"
    u"COALESCE(ReturnsAmount,0)+COALESCE(ReturnsTaxAmount,0)-COALESCE(ReturnsDiscountAmount,0)";

// A one-row sum of a column over a table of the location and period; conditions adds more.
void appendTableSum(ReportQuery& query, const zekString& table, const zekString& column, const zekString& as,
                    const zekString& start, const zekString& end,
                    const std::function<void(ReportQuery&)>& conditions = {}) {
    query.text(zekString(u"(select SUM(COALESCE(") + table + u"." + column + u",0)) as " + as + u" FROM " +
               table + u" WHERE 1=1");
    // The extra conditions come before location and period, in the text as in the bound values. An
    // empty function counts as false and is skipped.
    if (conditions) conditions(query);
    query.location(table + u".locationid");
    query.period(table + u".lastupdatedate", start, end);
    query.text(u")");
}

// A figure of the sale lines less the same of the order returns and the stand-alone returns.
zekString netOfReturns(const zekString& figure) {
    // The result is a bare a-b-c; a caller that subtracts it must add brackets.
    return zekString(u"COALESCE(Sales") + figure + u",0)-COALESCE(OrderReturns" + figure +
           u",0)-COALESCE(Returns" + figure + u",0)";
}

} // namespace

SqlStatement buildDetailedSalesQuery(const zekString& start, const zekString& end) {
    ReportQuery query;
    // The product list leads the joins, so a product without sales or returns still gets a row,
    // with zeros.
    query.text(zekString(u"SELECT prods.zekuid as ProductID,prods.Name as ProductName,round(") + kGrossSales +
               u",2) as salesamount,round(COALESCE(SalesQuantity,0),2) as salesquantity,round(" +
               kGrossReturns +
               u",2) as returnsamount,"
               u"round(COALESCE(OrderReturnsQuantity,0)+COALESCE(ReturnsQuantity,0),2) as returnsquantity"
               u" FROM (select zekuid,Name FROM Product) prods");
    SaleFigures figures;
    // OrderDetail and Returns both have a column of this name, which the shared grouping relies
    // on.
    figures.groupColumn = u"ProductID";
    appendTakings(query, figures, u"prods.zekuid", start, end);
    return query.statement;
}

SqlStatement buildRevenueQuery(const zekString& start, const zekString& end) {
    ReportQuery query;
    // ShouldHave is built from money movements, not from the gross figures: payments 500 and
    // airtime 40 less refunds 30 and expenses 60 give 450.
    query.text(zekString(u"SELECT round(") + kGrossSales + u",2) as GrossSales,round(" + kGrossReturns +
               u",2) as GrossReturns,round(COALESCE(RefundAmount,0),2) as Refunds,"
               u"round(COALESCE(PaidoutAmount,0),2) as Expenses,"
               u"round(COALESCE(PaymentAmount,0)+COALESCE(AirtimePaymentAmount,0),2) as PaymentsReceived,"
               u"round(COALESCE(PaymentAmount,0)+COALESCE(AirtimePaymentAmount,0)-COALESCE(RefundAmount,0)-"
               u"COALESCE(PaidoutAmount,0),2) as ShouldHave FROM ");
    // Sums without grouping give one row each; side by side they make the one line.
    appendTakings(query, SaleFigures(), zekString(), start, end);
    query.text(u",");
    // A gift certificate's money came in when it was sold; the tender that spends it brings none.
    appendTableSum(query, u"OrderPayment", u"PaymentAmount", u"PaymentAmount", start, end,
                   [](ReportQuery& q) {
                       // UPPER on both sides makes the comparison ignore case. COALESCE keeps
                       // payments with no type, which a comparison with NULL would drop.
                       q.value(u" and UPPER(COALESCE(OrderPayment.PaymentType,''))<>UPPER(",
                               PaymentMethod::giftCardTypeName())
                           .text(u")");
                   });
    query.text(u" payments,");
    appendTableSum(
        query, u"AirtimePayment", u"PaymentAmount", u"AirtimePaymentAmount", start, end, [](ReportQuery& q) {
            // An airtime payment counts when its reference number is missing, be it NULL or an
            // empty string.
            q.text(u" and (AirtimePayment.ReferenceNumber IS NULL or AirtimePayment.ReferenceNumber='')");
        });
    query.text(u" airtimepayments,");
    appendTableSum(query, u"Expense", u"PaymentAmount", u"PaidoutAmount", start, end);
    query.text(u" expenses,");
    appendTableSum(query, u"Refund", u"RefundAmount", u"RefundAmount", start, end);
    query.text(u" refunds");
    return query.statement;
}

SqlStatement buildProfitQuery(const zekString& start, const zekString& end) {
    // What was taken back is taken off at its amount, discount and cost; the commission is what the
    // sale lines earned, as the commissions report pays it.
    const zekString amount = netOfReturns(u"Amount");
    const zekString discount = netOfReturns(u"DiscountAmount");
    const zekString cost = netOfReturns(u"Cost");
    ReportQuery query;
    // The brackets around discount and cost are needed because each is itself a difference. With
    // amount 200, sales discount 25 and returned discount 5, the net discount is 20 and 180
    // remains; without brackets it would be 200-25-5 = 170. Less commission 9 and cost 120 the
    // profit is 51. Tax plays no part in it.
    query.text(zekString(u"SELECT round(") + amount + u",2) as SalesAmount,round(" + discount +
               u",2) as SalesDiscountAmount,round(COALESCE(SalesCommissionAmount,0),2) as "
               u"SalesCommissionAmount,round(" +
               cost + u",2) as SalesCost,round(" + amount + u"-(" + discount +
               u")-COALESCE(SalesCommissionAmount,0)-(" + cost + u"),2) as Profit FROM ");
    SaleFigures figures;
    // Adds the Cost columns and SalesCommissionAmount, which the select list above names; the
    // statement would fail without them.
    figures.costs = true;
    appendTakings(query, figures, zekString(), start, end);
    return query.statement;
}

void buildDetailedSalesReport(zekReportViewer& viewer, const zekString& start, const zekString& end) {
    const SqlStatement sql = buildDetailedSalesQuery(start, end);
    beginReportHeader(viewer, u"DETAILED SALES REPORT", start, end, true);
    // The two amount columns are summed at the foot by their Total style, the quantities are not.
    addReportColumns(viewer, {{u"Product", u"ProductName", 2, 0, 1},
                              {u"Quantity Sold", u"salesquantity", 1, 2, 1},
                              {u"Sales Amount", u"salesamount", 1, 2, 18, ReportCellStyle::Total},
                              {u"Quantity Returned", u"returnsquantity", 1, 2, 1},
                              {u"Returns Amount", u"returnsamount", 1, 2, 18, ReportCellStyle::Total}});
    viewer.setQuery(sql);
}

void buildRevenueReport(zekReportViewer& viewer, const zekString& start, const zekString& end) {
    const SqlStatement sql = buildRevenueQuery(start, end);
    beginReportHeader(viewer, u"REVENUE REPORT", start, end, true);
    // The query yields one row, so no column needs a total.
    addReportColumns(viewer, {{u"Gross Sales", u"GrossSales", 1, 2, 18},
                              {u"Gross Returns", u"GrossReturns", 1, 2, 18},
                              {u"Refunds", u"Refunds", 1, 2, 18},
                              {u"Expenses", u"Expenses", 1, 2, 18},
                              {u"Received Payments", u"PaymentsReceived", 1, 2, 18},
                              {u"SHOULD HAVE", u"ShouldHave", 1, 2, 18}});
    viewer.setQuery(sql);
}

void buildProfitReport(zekReportViewer& viewer, const zekString& start, const zekString& end) {
    const SqlStatement sql = buildProfitQuery(start, end);
    beginReportHeader(viewer, u"PROFIT REPORT", start, end, true);
    // Gross Sales here is the amount net of returns but before discount and without tax, so it
    // differs from the revenue report's column of the same caption.
    addReportColumns(viewer, {{u"Gross Sales", u"SalesAmount", 1, 2, 18},
                              {u"Discounts", u"SalesDiscountAmount", 1, 2, 18},
                              {u"Commissions", u"SalesCommissionAmount", 1, 2, 18},
                              {u"Cost", u"SalesCost", 1, 2, 18},
                              {u"Profit", u"Profit", 1, 2, 18}});
    viewer.setQuery(sql);
}
