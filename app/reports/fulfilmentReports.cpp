/*
 * Builds reports on unshipped orders, fulfilment, rentals and product costs for the viewer. The
 * functions put the SQL together with its filters, write the header and columns, and pass the
 * statement to the viewer at the end. Where a report changes the look of its columns, that look
 * has to go to addReportColumns as well, since the header call does not carry it over. Several of
 * them show the present state and take no period, so they give the header empty dates.
 */
#include "app/reports/fulfilmentReports.h"

#include "app/reports/reportLayout.h"
#include "foundation/dates.h"
#include "output/zekReportViewer.h"

namespace {

// Shared look with bold captions. The defaults suit the unshipped orders report; the two rental
// reports pass their own title alignment and size.
ReportLook boldLeftCaptions(int titleAlignment = 4, int titleSize = 12) {
    ReportLook look;
    look.boldCaptions = 1;
    look.titleAlignment = titleAlignment;
    look.titleSize = titleSize;
    return look;
}

} // namespace

void buildUnshippedOrdersReport(zekReportViewer& viewer, const zekString&) {
    ReportQuery query;
    // Lists settled order lines that are not returns and still have something to ship. 10 ordered
    // and 4 shipped leave 6 in Remaining; a line shipped in full or beyond drops out, so Remaining
    // is always above zero.
    query.text(
        u"select OrderHeader.NativeID as OrderNo,OrderDetail.UpdateDateTime as OrderDate,OrderDetail.OrderID,"
        u"Customer.Name as CustomerName,OrderDetail.ProductID,Product.Name as ProductName,"
        u"OrderDetail.OrderQuantity,OrderDetail.ShippedQuantity,"
        u"(OrderDetail.OrderQuantity-OrderDetail.ShippedQuantity) as Remaining"
        u" FROM  OrderDetail LEFT OUTER JOIN OrderHeader ON OrderHeader.zekuid=OrderDetail.OrderID"
        u" LEFT OUTER JOIN Product ON Product.zekuid=OrderDetail.ProductID"
        u" LEFT OUTER JOIN Customer ON Customer.zekuid=OrderDetail.CustomerID"
        u" where OrderHeader.OrderStatus='Settled' and OrderDetail.ItemType<>'RETURN'"
        u" and ShippedQuantity<OrderQuantity");
    query.location(u"OrderDetail.locationid").text(u" ORDER BY OrderNo ASC");
    const ReportLook look = boldLeftCaptions();
    beginReportHeader(viewer, u"Un-shipped Orders", zekString(), zekString(), false, look);
    addReportColumns(viewer,
                     {{u"ORDER DATE", u"OrderDate", 1, 0, 8},
                      {u"ORDER#", u"OrderNo", 1, 0, 1},
                      {u"ORDER ID", u"OrderID", 2, 0, 1},
                      {u"CUSTOMER", u"CustomerName", 2, 0, 1},
                      {u"PRODUCT", u"ProductName", 2, 0, 1},
                      {u"ORDERED QUANTITY", u"OrderQuantity", 1, 4, 1, ReportCellStyle::Detail, 0},
                      {u"SHIPPED QTY", u"ShippedQuantity", 1, 4, 1, ReportCellStyle::Detail, 0},
                      {u"UN-SHIPPED QTY", u"Remaining", 1, 4, 1, ReportCellStyle::Detail, 0}},
                     look);
    viewer.setQuery(query.statement);
}

void buildFulfilmentByCustomerReport(zekReportViewer& viewer, const zekString& start, const zekString& end,
                                     const zekString& customerId) {
    ReportQuery query;
    query.text(u"select * FROM OrderFullfilment WHERE 1=1");
    query.period(u"lastupdatedate", start, end);
    // The report is about one customer, so this condition stands without the length test that
    // buildRentalHistoryReport makes.
    query.value(u" and customerid=", customerId);
    query.location(u"locationid");
    beginReportHeader(viewer, u"ORDER FULLFILMENT REPORT BY CUSTOMER", start, end, true);
    // The customer line and the lines after it must come between the title and the columns,
    // because header parts are added in sequence.
    viewer.addHeaderCell(zekString(u"Customer ID: ") + customerId, 100, 2, 1, zekColor(255, 255, 255),
                         reportTextColor, u"Arial", 10, 0, 0, 0, 0);
    viewer.addHeaderLine(0, 0, 0);
    viewer.addHeaderLine(0, 0, 1);
    viewer.addHeaderLine(0, 0, 0);
    // This look is created after the header is written and shapes only the columns; the title
    // keeps the default.
    ReportLook look;
    look.detailFont = u"Arial";
    look.detailSize = 12;
    look.headerColouredDetail = true;
    addReportColumns(viewer,
                     {{u"DATE", u"lastupdatedate", 20, 4, 7},
                      {u"ORDER ID", u"OrderID", 30, 0, 1},
                      {u"PRODUCT ID", u"ProductID", 30, 0, 1},
                      {u"QUANTITY", u"Quantity", 20, 2, 1}},
                     look);
    viewer.setQuery(query.statement);
}

void buildRentedOutProductsReport(zekReportViewer& viewer) {
    ReportQuery query;
    // A part counts as rented out while its latest rental start is later than its last return.
    // Rented on 10 May and last returned on 2 May, it is listed; once a return on 12 May is
    // recorded, it is not. The oldest rental comes first.
    query.text(
        u"select ProductPart.*,Product.Sku as Sku,Product.Name as ProductName ,Customer.Name as CustomerName"
        u" FROM ProductPart LEFT OUTER JOIN Product ON Product.zekuid=ProductPart.ProductID"
        u" LEFT OUTER JOIN Customer ON Customer.zekuid=ProductPart.RentedByCustomerID"
        u" WHERE ProductPart.RentalStartDateTime>ProductPart.RentalLastReturnDateTime");
    query.location(u"ProductPart.locationid").text(u" ORDER BY ProductPart.RentalStartDateTime ASC");
    const ReportLook look = boldLeftCaptions(0, 14);
    beginReportHeader(viewer, u"RENTED OUT PRODUCTS REPORT", zekString(), zekString(), false, look);
    addReportColumns(viewer,
                     {{u"PRODUCT", u"ProductName", 2, 0, 1},
                      {u"SERIAL#", u"SerialNumber", 2, 0, 1},
                      {u"RENTED ON", u"RentalStartDateTime", 1, 0, 8},
                      {u"CUSTOMER", u"CustomerName", 2, 0, 1}},
                     look);
    viewer.setQuery(query.statement);
}

void buildRentalHistoryReport(zekReportViewer& viewer, const zekString& customerId, const zekString& start,
                              const zekString& end) {
    // The title grows with the filters that apply, so it states what the list covers. That is why
    // beginReportHeader gets empty dates further down.
    zekString title = u"RENTAL HISTORY REPORT";
    ReportQuery query;
    // WHERE 1=1 gives the optional conditions something to attach to with AND, whichever of them
    // are added.
    query.text(u"select ProductRentalHistory.*,Customer.Name as CustomerName FROM ProductRentalHistory"
               u" LEFT OUTER JOIN Customer ON Customer.zekuid=ProductRentalHistory.RentedByCustomerID"
               u" WHERE 1=1");
    query.location(u"ProductRentalHistory.locationid");
    if (customerId.length() > 0) {
        query.value(u" AND RentedByCustomerID=", customerId);
        title.append(zekString(u" Customer: ") + customerId);
    }
    // A date shorter than the eight digits of YYYYMMDD is ignored. A bare start date takes in the
    // whole first day, because "20240501" sorts before "20240501090000" as text.
    if (start.length() >= 8) {
        query.value(u" AND RentalDateTime>=", start);
        title.append(zekString(u" From Date: ") + formatTimestampForDisplay(start));
    }
    if (end.length() >= 8) {
        // Up to the last second of the last day.
        query.value(u" AND RentalDateTime<=", end.left(8) + u"235959");
        title.append(zekString(u" To Date: ") + formatTimestampForDisplay(end));
    }
    query.text(u" ORDER BY RentalDateTime ASC");
    const ReportLook look = boldLeftCaptions(0, 14);
    beginReportHeader(viewer, title, zekString(), zekString(), false, look);
    addReportColumns(viewer,
                     {{u"SERIAL NUMBER", u"SerialNumber", 2, 0, 1},
                      {u"RENTED ON", u"RentalDateTime", 1, 0, 8},
                      {u"RETURNED ON", u"RentalReturnDateTime", 1, 0, 8},
                      {u"CUSTOMER", u"CustomerName", 2, 0, 1}},
                     look);
    viewer.setQuery(query.statement);
}

void buildProductCostingReport(zekReportViewer& viewer) {
    ReportQuery query;
    // The inner join leaves out products that have no costing rows. The costs of a product are
    // added up, so 2.50 and 1.25 show as 3.75. Grouping is by name and price, so products that
    // share both appear as one row.
    query.text(
        u"select Product.Name as productname,Product.Price as productprice,sum(ProductCosting.Cost) as cost"
        u" from ProductCosting INNER JOIN Product ON ProductCosting.ProductID=Product.zekuid WHERE 1=1");
    query.location(u"Product.locationid").text(u" GROUP BY Product.Name,Product.Price");
    beginReportHeader(viewer, u"PRODUCT COSTING REPORT", zekString(), zekString(), false);
    addReportColumns(viewer, {{u"Product Name", u"productname", 4, 0, 1},
                              {u"Price", u"productprice", 1, 2, 18},
                              {u"Cost", u"cost", 1, 2, 18}});
    viewer.setQuery(query.statement);
}
