#pragma once

#include "database/sqlForms.h"
#include "foundation/zekString.h"

class zekReportViewer;

// The employees' time, commissions, gratuities and payroll over a period; dates and keys count
// when not empty and are bound.
SqlStatement buildLaborQuery(const zekString& start, const zekString& end);
// Summary: one row per employee with earned, paid and balance; else one row per order line.
SqlStatement buildEmployeeCommissionsQuery(int summary, const zekString& start, const zekString& end,
                                           const zekString& employeeId);
SqlStatement buildGratuityQuery(const zekString& start, const zekString& end);
SqlStatement buildPayrollSummaryQuery(const zekString& start, const zekString& end,
                                      const zekString& employeeId);

// The minutes worked per employee, printed on the chosen printer; nothing without records.
void printLaborReport(zekReportViewer& viewer, const zekString& start, const zekString& end);
void buildCommissionsReport(zekReportViewer& viewer, int summary, const zekString& start,
                            const zekString& end);
void buildCommissionsDetailReport(zekReportViewer& viewer, int summary, const zekString& start,
                                  const zekString& end, const zekString& employeeId);
void buildGratuityReport(zekReportViewer& viewer, const zekString& start, const zekString& end);
void buildPayrollReport(zekReportViewer& viewer, const zekString& start, const zekString& end,
                        const zekString& employeeId);
