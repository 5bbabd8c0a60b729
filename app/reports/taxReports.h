#pragma once

#include "database/sqlForms.h"
#include "foundation/zekString.h"

class zekReportViewer;

// The three sales taxes collected over a period: sales less order returns less stand-alone
// returns, as one row or per day.
SqlStatement buildTaxSummaryQuery(const zekString& start, const zekString& end);
SqlStatement buildTaxDetailsQuery(const zekString& start, const zekString& end);
void buildTaxSummaryReport(zekReportViewer& viewer, const zekString& start, const zekString& end);
void buildTaxDetailsReport(zekReportViewer& viewer, const zekString& start, const zekString& end);
