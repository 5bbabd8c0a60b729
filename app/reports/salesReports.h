#pragma once

#include "database/sqlForms.h"
#include "foundation/zekString.h"

class zekReportViewer;

// The takings of a period: per product ("Sales Report"), and one line each of revenue and profit.
SqlStatement buildDetailedSalesQuery(const zekString& start, const zekString& end);
SqlStatement buildRevenueQuery(const zekString& start, const zekString& end);
SqlStatement buildProfitQuery(const zekString& start, const zekString& end);
void buildDetailedSalesReport(zekReportViewer& viewer, const zekString& start, const zekString& end);
void buildRevenueReport(zekReportViewer& viewer, const zekString& start, const zekString& end);
void buildProfitReport(zekReportViewer& viewer, const zekString& start, const zekString& end);
