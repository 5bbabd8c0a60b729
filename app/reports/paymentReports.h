#pragma once

#include "database/sqlForms.h"
#include "foundation/zekString.h"

class zekReportViewer;

// The rows of one table in a period, newest first: received payments, expenses (paid-outs),
// airtime payments and repair orders. An empty key lists every customer's (or payee's) rows.
SqlStatement buildReceivedPaymentsQuery(const zekString& start, const zekString& end, const zekString& key);
void buildReceivedPaymentsReport(zekReportViewer& viewer, const zekString& start, const zekString& end,
                                 const zekString& key);
void buildExpensesReport(zekReportViewer& viewer, const zekString& start, const zekString& end,
                         const zekString& key);
void buildAirtimePaymentsReport(zekReportViewer& viewer, const zekString& start, const zekString& end,
                                const zekString& key);
void buildRepairsReport(zekReportViewer& viewer, const zekString& start, const zekString& end,
                        const zekString& key);
