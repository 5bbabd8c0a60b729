/*
 * Drives the report window from a static table of report types, which ties a name in the list to a
 * database table, its grid columns and its filter columns. Choosing a type runs
 * selectionPerformed, which stores tableName and rebuilds the grid columns and the filter list.
 * Show Report then reads the three filter controls and loads the grid from tableName, so it does
 * nothing until a type has been chosen. A further report needs just an entry in reportTypes, since
 * the list, the columns and the filters are all read from there.
 */
#include "app/reports/FilteredReports.h"

#include "records/core/Customer.h"
#include "records/core/Employee.h"
#include "records/core/OrderPayment.h"
#include "records/core/Product.h"
#include "records/core/ProductPart.h"
#include "records/core/Refund.h"
#include "records/core/Returns.h"
#include "records/core/Supplier.h"
#include "ui/dialogs/zekInputDialog.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/zekPopupMenu.h"
#include "ui/windowing/zekTablePanel.h"

#include <vector>

namespace {

// Ids of the export menu's items, compared with the result of show in exportReport; they must
// differ from each other.
constexpr int kExportToExcel = 2024;
constexpr int kExportToPipeText = 2025;

// One grid column of a report. The fields go unchanged to grid.addColumn, with name as the
// database column and caption as the heading.
struct ReportColumn {
    const char16_t* name;
    const char16_t* caption;
    int width;
    int alignment;
    int gridType;
};

// One entry of the "Filter By" list: text is shown, column goes into the condition. The column
// need not be in the grid; Customers can be filtered by Balance, which is not displayed there.
struct FilterColumn {
    const char16_t* text;
    const char16_t* column;
    // Numbers compare as numbers: as text "9" would sort above "100".
    int numeric;
};

// The table name comes from a function, called when a type is chosen or looked up, so this list
// holds no copy of it.
struct ReportType {
    const char16_t* name;
    zekString (*table)();
    std::vector<ReportColumn> columns;
    std::vector<FilterColumn> filters;
};

// Gives Sales a function of the same shape as the records' tableName, as ReportType::table
// requires.
zekString orderDetailTable() {
    return u"OrderDetail";
}

// Built on the first call and kept until the program ends, so the pointers that findReportType
// returns stay valid.
const std::vector<ReportType>& reportTypes() {
    static const std::vector<ReportType> types = {
        {u"Customers",
         &Customer::tableName,
         {{u"FirstName", u"First Name", 100, 0, zekGridType::Text},
          {u"LastName", u"Last Name", 100, 0, zekGridType::Text},
          {u"AddressLine1", u"Address", 200, 0, zekGridType::Text},
          {u"Telephone", u"Telephone", 100, 4, zekGridType::Text}},
         {{u"Date Of Birth", u"DateOfBirth", 0},
          {u"Telephone", u"Telephone", 0},
          {u"Balance", u"Balance", 1}}},
        {u"Suppliers",
         &Supplier::tableName,
         {{u"Name", u"Name", 100, 0, zekGridType::Text},
          {u"ContactName", u"Contact Name", 100, 0, zekGridType::Text},
          {u"ContactTelephone", u"Contact Telephone", 100, 4, zekGridType::Text},
          {u"ContactEmail", u"Contact Email", 200, 0, zekGridType::Text}},
         {{u"Name", u"Name", 0},
          {u"ContactTelephone", u"ContactTelephone", 0},
          {u"ContactName", u"ContactName", 0}}},
        {u"Employees",
         &Employee::tableName,
         {{u"FirstName", u"First Name", 100, 0, zekGridType::Text},
          {u"LastName", u"Last Name", 100, 0, zekGridType::Text},
          {u"AddressLine1", u"Address", 200, 0, zekGridType::Text},
          {u"Telephone", u"Telephone", 100, 4, zekGridType::Text}},
         {{u"Date Of Birth", u"DateOfBirth", 0},
          {u"Telephone", u"Telephone", 0},
          {u"Manager ID", u"ManagerID", 0},
          {u"Hire Date", u"HireDate", 0},
          {u"Termination Date", u"TerminationDate", 0}}},
        {u"Products",
         &Product::tableName,
         {{u"Name", u"Name", 200, 0, zekGridType::Text},
          {u"Sku", u"Sku", 100, 0, zekGridType::Text},
          {u"CategoryID", u"Category ID", 100, 0, zekGridType::Text},
          {u"CurrentInventory", u"Current Inventory", 100, 2, zekGridType::Text}},
         {{u"Name", u"Name", 0},
          {u"Sku", u"Sku", 0},
          {u"Category ID", u"CategoryID", 0},
          {u"Current Inventory", u"CurrentInventory", 1}}},
        {u"Product Parts",
         &ProductPart::tableName,
         {{u"ProductID", u"Product ID", 200, 0, zekGridType::Text},
          {u"SerialNumber", u"Serial Number", 200, 0, zekGridType::Text},
          {u"IsInStock", u"In Stock", 100, 4, zekGridType::Text}},
         {{u"ProductID", u"ProductID", 0},
          {u"SerialNumber", u"SerialNumber", 0},
          {u"In Stock", u"IsInStock", 0}}},
        {u"Sales",
         &orderDetailTable,
         {{u"LastUpdateDate", u"Date", 100, 4, zekGridType::Date},
          {u"ProductID", u"Product ID", 100, 0, zekGridType::Text},
          {u"Name", u"Name", 200, 0, zekGridType::Text},
          {u"OrderQuantity", u"Quantity", 100, 4, zekGridType::Text},
          {u"UnitPrice", u"Unit Price", 100, 2, zekGridType::Money}},
         {{u"ProductID", u"ProductID", 0}, {u"Date", u"LastUpdateDate", 0}, {u"Name", u"Name", 0}}},
        {u"Returns",
         &Returns::tableName,
         {{u"LastUpdateDate", u"Date", 100, 0, zekGridType::Text},
          {u"ProductID", u"Product ID", 100, 0, zekGridType::Text},
          {u"SerialNumber", u"Serial Number", 200, 0, zekGridType::Text},
          {u"Quantity", u"Quantity", 100, 4, zekGridType::Text},
          {u"UnitPrice", u"Unit Price", 100, 2, zekGridType::Money}},
         {{u"ProductID", u"ProductID", 0},
          {u"Serial Number", u"SerialNumber", 0},
          {u"Date", u"LastUpdateDate", 0}}},
        {u"Payments",
         &OrderPayment::tableName,
         {{u"LastUpdateDate", u"Date", 100, 4, zekGridType::Date},
          {u"CustomerID", u"Customer ID", 100, 0, zekGridType::Text},
          {u"PaymentType", u"Payment Method", 100, 4, zekGridType::Text},
          {u"PaymentAmount", u"Payment Amount", 100, 2, zekGridType::Money}},
         {{u"Customer ID", u"CustomerID", 0},
          {u"Payment Method", u"PaymentType", 0},
          {u"Date", u"LastUpdateDate", 0}}},
        {u"Refunds",
         &Refund::tableName,
         {{u"LastUpdateDate", u"Date", 100, 4, zekGridType::Date},
          {u"CustomerID", u"Customer ID", 100, 0, zekGridType::Text},
          {u"PaymentType", u"Refund Method", 100, 4, zekGridType::Text},
          {u"RefundAmount", u"Refund Amount", 100, 2, zekGridType::Money}},
         {{u"Customer ID", u"CustomerID", 0},
          {u"Refund Method", u"PaymentType", 0},
          {u"Date", u"LastUpdateDate", 0}}},
    };
    return types;
}

// One entry of the operator list: text is shown, code is what the grid's filter receives.
struct Operator {
    const char16_t* text;
    const char16_t* code;
    int comparison; // compares by value, so a number column compares numbers
};

// The first five compare values and can work on numbers. The last three match parts of a text, so
// they stay text conditions even on a number column.
const Operator kOperators[] = {
    {u"EXACT MATCH", u"=", 1},
    {u"<=", u"<=", 1},
    {u">=", u">=", 1},
    {u"<", u"<", 1},
    {u">", u">", 1},
    {u"CONTAINS (LIKE %-%)", u"contains", 0},
    {u"ENDS WITH", u"endsWith", 0},
    {u"STARTS WITH", u"startsWith", 0},
};

// Finds the type again from the stored table name. The first match wins, so two types on the same
// table would both get the filter columns of the first. Null when no type uses the table.
const ReportType* findReportType(const zekString& tableName) {
    for (const ReportType& type : reportTypes())
        if (type.table().equalsNoCase(tableName)) return &type;
    return nullptr;
}

} // namespace

FilteredReports::FilteredReports() = default;

FilteredReports::~FilteredReports() = default;

void FilteredReports::onOpening(WindowEvent&) {
    setTitle(u"Filtered Reports");
    setSize(1800, 1000);
    setCentered(1);
    accepted = 0;
    prepareDialogButton(showReportButton, u"Show Report", u"report.gif", this);
    prepareDialogButton(exportButton, u"Export", u"export.gif", this);
    prepareDialogButton(printButton, u"Print", u"print.gif", this);
    prepareDialogButton(closeButton, u"Close", u"cancel.gif", this);
    reportTypeLabel.setText(u"Report Type:");
    filterLabel.setText(u"Filter By:");

    zekTablePanel* panel = getContentPanel();
    panel->setMargins(20, 20, 20, 20);
    // Five columns and seven rows; rows 1, 3 and 5 are 10 high and stay empty as gaps. The grid
    // takes row 4, the one that fills the remaining height, across all five columns.
    for (int width : {120, zekTablePanel::FILL, zekTablePanel::FILL, 120, 120}) panel->addColumn(width, -1);
    for (int height : {30, 10, 30, 10, zekTablePanel::FILL, 10, 30}) panel->addRow(height, -1);
    panel->add(&reportTypeLabel, 0, 0, 1, 1);
    panel->add(&reportTypeList, 1, 0, 1, 1);
    panel->add(&showReportButton, 3, 0, 2, 1);
    panel->add(&filterLabel, 0, 2, 1, 1);
    panel->add(&filterColumnList, 1, 2, 1, 1);
    panel->add(&operatorList, 2, 2, 1, 1);
    panel->add(&filterValue, 3, 2, 2, 1);
    panel->add(&grid, 0, 4, 5, 1);
    panel->add(&exportButton, 0, 6, 1, 1);
    panel->add(&printButton, 3, 6, 1, 1);
    panel->add(&closeButton, 4, 6, 1, 1);

    for (const Operator& op : kOperators) operatorList.addItem(op.text, op.code, 0);
    // The code must be one from kOperators, as the list was just filled with those.
    operatorList.selectValue(u"contains");
    grid.setShowRowNumbers(0);
    // The items carry an empty value, which is why selectionPerformed identifies the type by its
    // text.
    for (const ReportType& type : reportTypes()) reportTypeList.addItem(type.name, zekString(), 1);
    // Attached after the list is filled, so filling it cannot reach selectionPerformed.
    reportTypeList.setSelectionHandler(this);
}

// Finds the type by its displayed name, so names in reportTypes must differ even when case is
// ignored. A text that matches none leaves the table, the grid and the filters as they were.
void FilteredReports::selectionPerformed(SelectionEvent* event) {
    if (!event) return;
    zekString chosen;
    reportTypeList.getSelectedText(chosen);
    for (const ReportType& type : reportTypes()) {
        if (!chosen.equalsNoCase(type.name)) continue;
        // From here on showReport works on this table; the columns and filters below must be
        // changed together with it.
        tableName = type.table();
        grid.reset();
        grid.close(); // the previous type's rows go with its columns
        for (const ReportColumn& c : type.columns)
            grid.addColumn(c.name, c.caption, c.width, c.alignment, 0, c.gridType, zekString());
        // The old filter columns belong to the previous table and could name columns that the new
        // one lacks.
        filterColumnList.removeAllItems();
        for (const FilterColumn& f : type.filters) filterColumnList.addItem(f.text, f.column, 0);
        return;
    }
}

// Reads the filter controls afresh on each call, so a changed condition takes effect with the next
// Show Report and not while it is being typed.
void FilteredReports::showReport() {
    // Without a report type there is no table to ask for.
    if (tableName.length() == 0) return;
    // Conditions from the previous run would otherwise add up with the new one.
    grid.clearFilters();
    zekString column, operatorCode, value;
    filterColumnList.getSelectedValue(column);
    operatorList.getSelectedValue(operatorCode);
    filterValue.getText(value);
    // A condition needs all three parts. With an empty value, for example, the table is loaded
    // without a condition.
    if (column.length() > 0 && operatorCode.length() > 0 && value.length() > 0) {
        // Stays 0, a text condition, unless the chosen filter column is marked as a number in the
        // report type.
        int numeric = 0;
        if (const ReportType* type = findReportType(tableName))
            for (const FilterColumn& f : type->filters)
                if (column.equalsNoCase(f.column)) numeric = f.numeric;
        int comparison = 0;
        for (const Operator& op : kOperators)
            if (operatorCode == op.code) comparison = op.comparison;
        // Compares as numbers when both the column and the operator allow it. Balance with ">"
        // gives 1 && 1, so 100 counts as more than 9. Balance with "contains" gives 1 && 0, and
        // Telephone with "=" gives 0 && 1, so both are text conditions.
        grid.addFilter(column, operatorCode, value, 0, numeric && comparison);
    }
    grid.load(tableName, orderByColumn, ascending);
}

// Exports from the grid as it stands and does not reload it, so a filter edited after the last
// Show Report has no effect on the output.
void FilteredReports::exportReport(int screenX, int screenY) {
    zekPopupMenu menu;
    menu.addItem(u"Export to Excel", kExportToExcel);
    menu.addItem(u"Export to Text (Pipe Delimited Text File)", kExportToPipeText);
    // Any result other than the two ids, such as from a menu closed without a choice, exports
    // nothing.
    const int choice = menu.show(screenX, screenY, getWindow());
    if (choice == kExportToExcel)
        grid.exportToExcel();
    else if (choice == kExportToPipeText)
        grid.exportToPipeText();
}

// The buttons share this one handler and are told apart by their ids.
void FilteredReports::actionPerformed(ActionEvent* event) {
    if (!event) return;
    const std::int64_t source = event->getSourceId();
    if (source == showReportButton.getId())
        showReport();
    else if (source == exportButton.getId())
        exportReport(event->screenX, event->screenY);
    else if (source == closeButton.getId())
        cancelAction();
}

// Differs from cancelAction in the value left in accepted; neither touches the grid or the filter.
void FilteredReports::defaultAction() {
    accepted = 1;
    closeWindow();
}

void FilteredReports::cancelAction() {
    accepted = 0;
    closeWindow();
}
