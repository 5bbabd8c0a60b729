/*
 * Sets up two stock reports on the caller's zekReportViewer: the SQL comes from the account
 * queries, and titles and columns are added here. The field names in a column list must match the
 * names its query returns.
 */
#include "app/reports/inventoryReports.h"

#include "app/reports/reportLayout.h"
#include "output/zekReportViewer.h"
#include "records/core/accountQueries.h"

void buildInventoryCountReport(zekReportViewer& viewer) {
    zekString sql;
    buildProductInventoryQuery(sql, zekString());
    // Neither report takes a period, hence the blank dates.
    beginReportHeader(viewer, u"INVENTORY COUNT REPORT", zekString(), zekString(), false);
    addReportColumns(viewer, {{u"Product ID", u"ProductID", 2, 0, 1},
                              {u"Product Name", u"ProductName", 2, 0, 1},
                              {u"Sold", u"sold", 1, 2, 1},
                              {u"Returned", u"returnedquantity", 1, 2, 1},
                              {u"Adjustments", u"AdjustmentQuantity", 1, 2, 1},
                              {u"Received", u"ReceivedInventory", 1, 2, 1},
                              {u"Current", u"CurrentInventory", 1, 2, 1}});
    viewer.setQuery(sql);
}

void buildInventoryValueReport(zekReportViewer& viewer) {
    zekString sql;
    buildProductInventoryValueQuery(sql, zekString());
    // Title lines are added one by one, without beginReportHeader, so that the note can follow the
    // title in its own colour.
    addReportTitleLine(viewer, u"INVENTORY VALUE REPORT", 4, 12, 1, reportTextColor);
    addReportTitleLine(viewer, u"( Note: Only products with positive inventory are shown )", 4, 12, 1,
                       zekColor(158, 0, 0));
    viewer.addHeaderLine(0, 0, 0);
    viewer.addHeaderLine(0, 0, 0);
    // Value is the one column given the BoldTotal style.
    addReportColumns(viewer, {{u"Product ID", u"ProductID", 2, 0, 1},
                              {u"Product Name", u"ProductName", 2, 0, 1},
                              {u"Quantity", u"CurrentInventory", 1, 2, 1},
                              {u"Value", u"InventoryValue", 1, 2, 18, ReportCellStyle::BoldTotal}});
    viewer.setQuery(sql);
}
