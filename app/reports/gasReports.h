#pragma once

#include "database/sqlForms.h"
#include "foundation/zekString.h"

#include <vector>

class zekReportViewer;

// The gas station's daily bookkeeping, grouped per day, grade, item, tax or tender.
SqlStatement buildFuelSalesQuery(const zekString& start, const zekString& end);
void buildFuelSalesReport(zekReportViewer& viewer, const zekString& start, const zekString& end);
void buildFuelPurchasesReport(zekReportViewer& viewer, const zekString& start, const zekString& end,
                              const zekString& vendorId);
void buildPriceAdjustmentsReport(zekReportViewer& viewer, const zekString& start, const zekString& end);
void buildCollectedTaxesReport(zekReportViewer& viewer, const zekString& start, const zekString& end);
void buildTenderInformationReport(zekReportViewer& viewer, const zekString& start, const zekString& end);

// One day of a tank's month: the stick reading before it, what came in, what was sold, the reading.
struct TankReconciliationRow {
    zekString date;
    long long opening = 0;
    long long delivered = 0;
    long long sold = 0;
    long long stickReading = 0;
};
// The rows of a tank's month, taken by the tank's fuel type.
std::vector<TankReconciliationRow> loadTankReconciliation(int year, int month, const zekString& tankId);
// Prints the month of the tank (gas station edition only).
void buildTankReconciliationReport(zekReportViewer& viewer, int year, int month, const zekString& tankId);
