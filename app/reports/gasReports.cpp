/*
 * Builds the gas station reports by composing an SQL statement in a ReportQuery, then giving a
 * zekReportViewer a header, a column list and that statement. Select aliases and column field
 * names are the link between the two, so they must change together. Tank reconciliation works
 * differently: it runs its own three queries, collects the results in TankReconciliationRow values
 * and prints those through a zekLinePrinter. Its opening figure passes from row to row, which
 * makes the date order of its reading queries essential.
 */
#include "app/reports/gasReports.h"

#include "app/reports/reportLayout.h"
#include "app/shell/App_Software.h"
#include "database/zekDatabase.h"
#include "foundation/dates.h"
#include "output/zekLinePrinter.h"
#include "output/zekReportViewer.h"
#include "records/operations/FuelTank.h"
#include "ui/windowing/zekApplication.h"

namespace {

// A row's FuelTypeID holds a fuel type's key when entered and the site controller's grade id
// when imported: the type carries both.
const char16_t* const kFuelTypeJoin =
    u" JOIN FuelType ON (FuelType.zekuid=FuelTypeID OR FuelType.MappedFuelGradeID=FuelTypeID)";

// Call this straight after the FROM clause and before GROUP BY. The condition 1=1 gives the period
// and location conditions a WHERE to attach to, whichever of them comes first. Queries that join
// FuelType pass a table-qualified location column; single-table ones pass the bare name.
void whereDates(ReportQuery& query, const zekString& column, const zekString& start, const zekString& end,
                const zekString& locationColumn) {
    query.text(u" WHERE 1=1").period(column, start, end).location(locationColumn);
}

// Goes to both the header call and the column call of a report, so a change here restyles the
// viewer reports of the gas station together.
ReportLook gasLook() {
    ReportLook look;
    look.titleAlignment = 0;
    look.titleSize = 14;
    look.boldCaptions = 1;
    return look;
}

// Sales and purchases share this layout and differ just in the date field, EntryDate or
// InvoiceDate. Both queries must therefore return columns named Grade, Volume and Amount.
void fuelColumns(zekReportViewer& viewer, const char16_t* dateField) {
    addReportColumns(viewer,
                     {{u"DATE", dateField, 1, 4, 7},
                      {u"FUEL GRADE", u"Grade", 3, 0, 1},
                      {u"VOLUME", u"Volume", 1, 2, 6},
                      {u"AMOUNT", u"Amount", 1, 2, 18}},
                     gasLook());
}

// The cast gives null when the application has no database or one of another type;
// loadTankReconciliation then returns no rows.
zekDatabase* database() {
    return dynamic_cast<zekDatabase*>(getApplication().getDatabase());
}

} // namespace

// Yields one row per day and grade: sales of 10, 20 and 5 gallons of one grade on one day come
// back as a single Volume of 35. It stands apart from the report so that the statement can be had
// without a viewer.
SqlStatement buildFuelSalesQuery(const zekString& start, const zekString& end) {
    ReportQuery query;
    query.text(
        zekString(
            u"select EntryDate,Name as Grade,SUM(Gallons) as Volume,SUM(Amount) as Amount FROM FuelSale") +
        kFuelTypeJoin);
    whereDates(query, u"EntryDate", start, end, u"FuelSale.locationid");
    query.text(u" GROUP BY EntryDate,Name ORDER BY EntryDate ASC");
    return query.statement;
}

void buildFuelSalesReport(zekReportViewer& viewer, const zekString& start, const zekString& end) {
    beginReportHeader(viewer, u"FUEL SALES REPORT", start, end, true, gasLook());
    fuelColumns(viewer, u"EntryDate");
    viewer.setQuery(buildFuelSalesQuery(start, end));
}

void buildFuelPurchasesReport(zekReportViewer& viewer, const zekString& start, const zekString& end,
                              const zekString& vendorId) {
    ReportQuery query;
    // Cost is multiplied per purchase before summing, so differing prices on one day are weighted
    // by volume: 1000 gallons at 2.50 and 500 at 3.00 give Volume 1500 and Amount 4000.
    query.text(zekString(u"select InvoiceDate,Name as Grade,SUM(Volume) as Volume,"
                         u"SUM(Volume*TotalCostPerGallon) as Amount FROM FuelPurchase") +
               kFuelTypeJoin);
    whereDates(query, u"InvoiceDate", start, end, u"FuelPurchase.locationid");
    // Has to come before GROUP BY, being a condition on single purchases and not on the summed
    // rows.
    query.given(u" AND SupplierID=", vendorId);
    query.text(u" GROUP BY InvoiceDate,Name ORDER BY InvoiceDate ASC");
    beginReportHeader(viewer, u"FUEL PURCHASES REPORT", start, end, true, gasLook());
    fuelColumns(viewer, u"InvoiceDate");
    viewer.setQuery(query.statement);
}

void buildPriceAdjustmentsReport(zekReportViewer& viewer, const zekString& start, const zekString& end) {
    ReportQuery query;
    // Grouping by SalePrice as well as Description gives a product sold at two prices two rows.
    // Ten units with a regular price of 2.00 and a sale price of 1.50 show 20.00, 15.00 and an
    // adjustment of -5.00, so price cuts appear as negative amounts.
    query.text(u"select Description as ProductName,SUM(Quantity) as Quantity,SUM(RegularPrice*Quantity) as "
               u"RegularPrice,SUM(SalePrice*Quantity) as SalePrice,(SUM(SalePrice*Quantity)-"
               u"SUM(RegularPrice*Quantity)) as AdjustmentAmount FROM GasStationStoreSale");
    whereDates(query, u"EntryDate", start, end, u"locationid");
    query.text(u" GROUP BY Description,SalePrice ORDER BY Description ASC");
    beginReportHeader(viewer, u"PRICE ADJUSTMENTS REPORT", start, end, true, gasLook());
    addReportColumns(viewer,
                     {{u"PRODUCT", u"ProductName", 1, 0, 1},
                      {u"QTY", u"Quantity", 1, 2, 6},
                      {u"REGULAR PRICE", u"RegularPrice", 1, 2, 18},
                      {u"SALE PRICE", u"SalePrice", 1, 2, 18},
                      {u"ADJUSTMENT AMOUNT", u"AdjustmentAmount", 1, 2, 18}},
                     gasLook());
    viewer.setQuery(query.statement);
}

void buildCollectedTaxesReport(zekReportViewer& viewer, const zekString& start, const zekString& end) {
    ReportQuery query;
    // EntryDate is not in the grouping, so the dates limit what is counted but don't split the
    // rows: a tax id gets one row for the whole period.
    query.text(
        u"select TaxID,SUM(TaxableAmount) as TaxableAmount,SUM(CollectedTaxAmount) as CollectedTaxAmount"
        u" FROM CollectedTax");
    whereDates(query, u"EntryDate", start, end, u"locationid");
    query.text(u" GROUP BY TaxID ORDER BY TaxID ASC");
    beginReportHeader(viewer, u"COLLECTED TAX REPORT", start, end, true, gasLook());
    addReportColumns(viewer,
                     {{u"TAX ID", u"TaxID", 1, 0, 1},
                      {u"TAXABLE AMOUNT", u"TaxableAmount", 1, 2, 18},
                      {u"COLLECTED TAX AMOUNT", u"CollectedTaxAmount", 1, 2, 18}},
                     gasLook());
    viewer.setQuery(query.statement);
}

void buildTenderInformationReport(zekReportViewer& viewer, const zekString& start, const zekString& end) {
    ReportQuery query;
    // As with the taxes, a tender gets one row for the whole period, not one per day.
    query.text(u"select TenderName,SUM(Amount) as Amount FROM TenderInfo");
    whereDates(query, u"EntryDate", start, end, u"locationid");
    query.text(u" GROUP BY TenderName ORDER BY TenderName ASC");
    beginReportHeader(viewer, u"TENDER INFORMATION REPORT", start, end, true, gasLook());
    addReportColumns(viewer, {{u"TENDER", u"TenderName", 1, 0, 1}, {u"AMOUNT", u"Amount", 1, 2, 18}},
                     gasLook());
    viewer.setQuery(query.statement);
}

// Gathers the month in steps that depend on one another: the reading before the month, then the
// sales rows that carry it forward, then the deliveries laid over those rows. Without a database
// or a matching tank the result is empty.
std::vector<TankReconciliationRow> loadTankReconciliation(int year, int month, const zekString& tankId) {
    std::vector<TankReconciliationRow> rows;
    zekDatabase* db = database();
    if (!db) return rows;
    // Dates are handled as yyyymmdd text, and the zero padding keeps the width fixed so that text
    // order equals date order. Year 2024 and month 2 give first as 20240201 and last as 20240229.
    const zekString prefix =
        zekString::fromInt(year).padLeft(4, u'0') + zekString::fromInt(month).padLeft(2, u'0');
    const zekString first = prefix + u"01";
    const zekString last = prefix + zekString::fromInt(daysInMonth(year, month)).padLeft(2, u'0');
    FuelTank tank;
    const bool found = tank.loadByZekuid(tankId);
    // Serves as the first opening when no reading from before the month is found.
    long long reading = found ? static_cast<long long>(tank.InitialInventory) : 0;
    if (!found) return rows;

    // The tank's rows: those of its fuel type, by key or by the type's grade id.
    auto ofTank = [&](ReportQuery& query, const zekString& table) {
        // Appends FROM and WHERE to the caller's select list; callers then add their own date
        // conditions. The outer parentheses hold the OR together: AND binds tighter in SQL, so
        // without them a date limit would apply to just one of the two ways to match.
        query.text(zekString(u" FROM ") + table + u" WHERE (" + table + u".FuelTypeID=");
        query.value(u"", tank.FuelTypeID);
        query.text(zekString(u" OR ") + table +
                   u".FuelTypeID IN (select MappedFuelGradeID FROM FuelType WHERE "
                   u"FuelType.zekuid=");
        query.value(u"", tank.FuelTypeID).text(u" and MappedFuelGradeID<>''))");
        query.location(table + u".locationid");
    };
    // Each query below sits in its own block, so its cursor is destroyed before the next one is
    // created.
    auto open = [&](ReadOnlyCursor& cursor, const ReportQuery& query) {
        return cursor.open(db->getNativeConnection(), db->GetConnectionType(), query.statement);
    };
    {
        // The newest reading before the month, without TOP or LIMIT.
        ReportQuery query;
        query.text(u"select StickReading,EntryDate");
        ofTank(query, u"FuelSale");
        query.value(u" and EntryDate<", first).text(u" ORDER BY EntryDate DESC");
        ReadOnlyCursor cursor;
        // Descending order puts the newest reading first, so a single moveNext is enough. Without
        // a row, reading keeps the initial inventory.
        if (open(cursor, query) && cursor.moveNext())
            reading = cursor.getFieldValue(u"StickReading").toLong();
    }
    {
        ReportQuery query;
        query.text(u"select EntryDate,Gallons,StickReading");
        ofTank(query, u"FuelSale");
        query.value(u" and EntryDate>=", first)
            .value(u" and EntryDate<=", last)
            .text(u" ORDER BY EntryDate ASC");
        ReadOnlyCursor cursor;
        if (open(cursor, query))
            while (cursor.moveNext()) {
                TankReconciliationRow row;
                row.date = cursor.getFieldValue(u"EntryDate");
                // A row opens with the stick reading of the row before it. Starting from 5000 with
                // readings of 4600 and 4100, the openings are 5000 and 4600. The query's ascending
                // dates are what make this chain right.
                row.opening = reading;
                row.sold = cursor.getFieldValue(u"Gallons").toLong();
                row.stickReading = cursor.getFieldValue(u"StickReading").toLong();
                reading = row.stickReading;
                rows.push_back(row);
            }
    }
    {
        ReportQuery query;
        query.text(u"select InvoiceDate,SUM(Volume) as Volume");
        ofTank(query, u"FuelPurchase");
        query.value(u" and InvoiceDate>=", first)
            .value(u" and InvoiceDate<=", last)
            .text(u" GROUP BY InvoiceDate");
        ReadOnlyCursor cursor;
        if (open(cursor, query))
            while (cursor.moveNext()) {
                const zekString date = cursor.getFieldValue(u"InvoiceDate");
                const long long volume = cursor.getFieldValue(u"Volume").toLong();
                // The query has already summed the day's invoices, so the volume is assigned, not
                // added. Rows without a matching invoice date keep the struct's default of 0.
                for (TankReconciliationRow& row : rows)
                    if (row.date.equalsNoCase(date)) row.delivered = volume;
            }
    }
    return rows;
}

// The viewer parameter has no name because the output goes to a local zekLinePrinter. Outside the
// gas station edition it returns before loading anything. A month without rows still starts and
// ends a document.
void buildTankReconciliationReport(zekReportViewer&, int year, int month, const zekString& tankId) {
    if (!App_Software::getInstance()->isGasStation()) return;
    const std::vector<TankReconciliationRow> rows = loadTankReconciliation(year, month, tankId);
    const zekColor white(255, 255, 255);
    zekLinePrinter printer;
    printer.addHeaderLine(0, 0, 0);
    printer.addHeaderCell(u"TANK RECONCILIATION REPORT", 100, 4, 1, white, reportTextColor, u"Arial", 12, 1,
                          0, 0, 0);
    printer.addHeaderLine(0, 0, 0);
    printer.addHeaderCell(zekString::fromInt(month).padLeft(2, u'0') + u"/" + zekString::fromInt(year), 100,
                          4, 1, white, reportTextColor, u"Arial", 10, 0, 0, 0, 0);
    printer.addHeaderLine(0, 0, 0);
    // DATE and DELIVERED both begin with D, so the second letter is tested too: DATE gets 4 and
    // the other captions 2, the same values their data cells get below.
    for (const char16_t* caption : {u"DATE", u"OPENING", u"DELIVERED", u"SOLD", u"STICK READING"})
        printer.addHeaderCell(caption, 1, caption[0] == u'D' && caption[1] == u'A' ? 4 : 2, 1, white,
                              reportTextColor, u"Arial", 10, 1, 0, 0, 0);
    printer.addHeaderLine(0, 0, 1);
    // The header lines are complete by now. If the document can't be started, no row is printed
    // and endDoc is not called.
    if (!printer.startDoc()) return;
    const zekColor black(0, 0, 0);
    for (const TankReconciliationRow& row : rows) {
        printer.beginLine(0, 0, 0);
        printer.addCell(row.date, 1, 4, 7, white, black, u"ARIAL", 9, 0, 0, 0, 0);
        // Keeps the order of the captions after DATE; a change in one list needs the same change
        // in the other, or figures land under the wrong heading.
        for (long long value : {row.opening, row.delivered, row.sold, row.stickReading})
            printer.addCell(zekString::fromLong(value), 1, 2, 1, white, black, u"ARIAL", 9, 0, 0, 0, 0);
        printer.printLine();
    }
    printer.endDoc();
}
