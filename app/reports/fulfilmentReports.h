/*
 * Declares five report builders that each work on a zekReportViewer passed in by reference. The
 * viewer type is just forward-declared here, so code that creates one needs its own header;
 * filters arrive as text.
 */
#pragma once

#include "database/sqlForms.h"
#include "foundation/zekString.h"

class zekReportViewer;

// Orders still to ship, one customer's fulfilments, rentals, and products' summed costs.
void buildUnshippedOrdersReport(zekReportViewer& viewer, const zekString& key);
void buildFulfilmentByCustomerReport(zekReportViewer& viewer, const zekString& start, const zekString& end,
                                     const zekString& customerId);
void buildRentedOutProductsReport(zekReportViewer& viewer);
void buildRentalHistoryReport(zekReportViewer& viewer, const zekString& customerId, const zekString& start,
                              const zekString& end);
void buildProductCostingReport(zekReportViewer& viewer);
