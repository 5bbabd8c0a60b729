#pragma once

#include "database/sqlForms.h"
#include "foundation/zekString.h"

class zekReportViewer;

// Customers and products ranked by what they brought in over a period (quantity times price,
// no taxes, no discounts), best first.
SqlStatement buildCustomerRankingQuery(const zekString& start, const zekString& end);
SqlStatement buildProductPopularityQuery(const zekString& start, const zekString& end);
void buildCustomerRankingReport(zekReportViewer& viewer, const zekString& start, const zekString& end);
void buildProductPopularityReport(zekReportViewer& viewer, const zekString& start, const zekString& end);

// Every customer's sales, returns, payments, refunds and balance over the period.
void buildCustomerSummaryReport(zekReportViewer& viewer, const zekString& start, const zekString& end);
