// The account views of the customer profile panel: the summary and its detail lists, the order
// history, and the edition's un-shipped lines, rented items or open repairs.
#include "app/customers/App_CustomerProfilePanel.h"

#include "app/customers/customerScreenKit.h"
#include "app/shell/App_Software.h"
#include "app/shell/screenServices.h"
#include "database/ReadOnlyCursor.h"
#include "database/sqlForms.h"
#include "records/core/accountQueries.h"
#include "ui/grids/zekGridType.h"

namespace {

// A column of font size 9, black on white, read-only; a key column is kept but never drawn.
void addViewColumn(zekGrid& grid, const char16_t* name, const char16_t* caption, int width, int alignment,
                   int type, int visible = 1) {
    // Size 9 and the two colours are fixed here, so a change of look for these views is made in
    // this one call.
    grid.addColumn(name, caption, width, alignment, 0, type, zekString(), 9, 2, zekColor(255, 255, 255),
                   zekColor(0, 0, 0), visible);
}

void prepareGrid(zekGrid& grid, const char16_t* title) {
    grid.setTitle(title);
    grid.setShowRowNumbers(0);
}

constexpr int kRepairRowLimit = 1000;

} // namespace

// Builds the columns, handlers and placement of the views without reading any data; refresh()
// fills them. The edition decides which grid takes the middle place, and refresh() has to make the
// same choice in the same order, or it would load a grid that is not on the panel.
void App_CustomerProfilePanel::buildAccountViews() {
    // The two columns of 10 are gaps, so the views sit in columns 0, 2 and 4. Spanning both rows
    // gives each view the full height.
    for (int width : {FILL, 10, FILL, 10, FILL}) accountViews.addColumn(width, -1);
    accountViews.addRow(FILL, -1);
    accountViews.addRow(FILL, -1);

    using namespace zekGridType;
    prepareGrid(summaryGrid, u"Customer Summary");
    addViewColumn(summaryGrid, u"Type", u"Type", 40, kAlignLeft, Text);
    addViewColumn(summaryGrid, u"Total", u"Total", 30, kAlignRight, Text);
    addViewColumn(summaryGrid, u"Details", u"Show Detail", 30, kAlignCenter, Button);
    summaryGrid.setActionHandler(this);

    prepareGrid(unshippedGrid, u"Un-shipped Orders");
    addViewColumn(unshippedGrid, u"Name", u"Product Name", 40, kAlignLeft, Text);
    // Remaining is not a stored field. The grid asks the listener set below for its text, which
    // getComputedValue() works out from the ordered and shipped quantities.
    addViewColumn(unshippedGrid, u"Remaining", u"Remaining", 20, kAlignRight, Computed);
    unshippedGrid.setComputedColumnListener(this);

    prepareGrid(orderHistoryGrid, u"Order History");
    addViewColumn(orderHistoryGrid, u"NativeID", u"Order#", 40, kAlignLeft, Text);
    addViewColumn(orderHistoryGrid, u"LastUpdateDate", u"Date", 40, kAlignCenter, Date);
    addViewColumn(orderHistoryGrid, u"OrderTotal", u"Order Total", 40, kAlignRight, Number);
    orderHistoryGrid.setMouseHandler(this);

    prepareGrid(rentedGrid, u"Rented Items");
    prepareGrid(repairsGrid, u"Repair Orders");
    App_Software* software = App_Software::getInstance();
    // The un-shipped lines are the default for the middle place. A rental edition replaces them
    // with the rented items, a jewelry edition with the open repairs.
    zekComponent* third = &unshippedGrid;
    if (software->isRental()) {
        addViewColumn(rentedGrid, u"SerialNumber", u"Serial#", 30, kAlignLeft, Text);
        addViewColumn(rentedGrid, u"ProductID", u"Product", 40, kAlignLeft, Lookup);
        // The stored ProductID is a key, so the column shows the Name of the Product row whose
        // zekuid matches it.
        rentedGrid.setLookupColumn(u"ProductID", u"Product", u"zekuid", u"Name");
        addViewColumn(rentedGrid, u"RentalStartDateTime", u"Date", 30, kAlignCenter, Date);
        third = &rentedGrid;
    } else if (software->isJewelry()) {
        addViewColumn(repairsGrid, u"Description", u"Description", 40, kAlignLeft, Text);
        addViewColumn(repairsGrid, u"EntryDate", u"Date", 20, kAlignCenter, Date);
        addViewColumn(repairsGrid, u"Status", u"Status", 15, kAlignCenter, Text);
        addViewColumn(repairsGrid, u"Details", u"Details", 15, kAlignCenter, Button);
        // Hidden column that carries the repair's number. showRepairDetails() reads it from the
        // selected row, so it has to stay although nobody sees it.
        addViewColumn(repairsGrid, u"itemid", u"itemid", 1, kAlignCenter, Text, 0);
        repairsGrid.setActionHandler(this);
        third = &repairsGrid;
    }
    accountViews.add(&orderHistoryGrid, 0, 0, 1, 2);
    accountViews.add(third, 2, 0, 1, 2);
    accountViews.add(&summaryGrid, 4, 0, 1, 2);
}

// Reloads the views for the current customerId. Painting is off for three grids from the first
// statement to the last, so they are drawn once with their new rows. A return added in between
// would leave them without repaint; a failing loadSummary() just returns here and the rest still
// loads.
void App_CustomerProfilePanel::refresh() {
    for (zekGrid* grid : std::initializer_list<zekGrid*>{&summaryGrid, &unshippedGrid, &orderHistoryGrid})
        grid->setRepaintEnabled(0);
    loadSummary();

    // Column against column: a where clause, which replaces the filters and the record set's location
    // and isactive conditions, so it carries those too. The sort stays the load's.
    const zekString location = customerLocationId();
    // The values fill the question marks in order: customer, then location. The casts compare
    // numbers, since as text '10' would sort below '9'. COALESCE makes an unshipped line count as
    // 0 shipped, so 5 ordered with NULL shipped gives 5 > 0 and stays in; a bare NULL would drop
    // it.
    unshippedGrid.setWhereClause(
        u"CustomerID = ? AND locationid = ? AND isactive <> 'N' AND "
        u"CAST(OrderQuantity AS FLOAT) > CAST(COALESCE(ShippedQuantity, 0) AS FLOAT)",
        {customerId, location});
    unshippedGrid.load(u"OrderDetail", u"updatedatetime", 0);

    // refresh() runs repeatedly on the same grid, so the customer filter of the previous run is
    // removed before the current one is added.
    orderHistoryGrid.clearFilters();
    orderHistoryGrid.addFilter(u"CustomerID", u"=", customerId, 0, 0);
    orderHistoryGrid.load(u"OrderHeader", u"updatedatetime", 0);

    App_Software* software = App_Software::getInstance();
    if (software->isRental()) {
        rentedGrid.setRepaintEnabled(0);
        // A part is out while its last rental began after its last return. COALESCE keeps a part
        // that has never been returned, because a comparison with NULL is never true and would
        // hide it.
        rentedGrid.setWhereClause(u"RentedByCustomerID = ? AND locationid = ? AND isactive <> 'N' AND "
                                  u"RentalStartDateTime > COALESCE(RentalLastReturnDateTime, '')",
                                  {customerId, location});
        rentedGrid.load(u"ProductPart", u"RentalStartDateTime", 0);
        rentedGrid.setRepaintEnabled(1);
    } else if (software->isJewelry()) {
        loadRepairs();
    }
    for (zekGrid* grid : std::initializer_list<zekGrid*>{&summaryGrid, &unshippedGrid, &orderHistoryGrid})
        grid->setRepaintEnabled(1);
}

// Fills the summary with four totals and the balance they give. The totals are read before the old
// rows are removed, so a failed read leaves the previous summary standing.
void App_CustomerProfilePanel::loadSummary() {
    double sales = 0, returns = 0, refunds = 0, payments = 0;
    if (!getCustomerAccountTotals(customerId, sales, returns, refunds, payments)) return;
    summaryGrid.removeAllRows();
    struct Line {
        int key;
        const char16_t* type;
        const char16_t* prefix;
        double amount;
    };
    // The amounts are shown as read and the prefix only tells how each enters the balance. Sales
    // 500, returns 50, payments 400 and refunds 20 give 500 - 50 - 400 + 20 = 70. showDetail()
    // compares the Type texts, so a new wording here has to be made there too.
    for (const Line& line : {Line{1, u"Settled Sales", u"(+) ", sales}, Line{1, u"Returns", u"(-) ", returns},
                             Line{1, u"Payments", u"(-) ", payments}, Line{1, u"Refunds", u"(+) ", refunds},
                             Line{0, u"Balance", u"", sales - returns - payments + refunds}}) {
        const std::int64_t row = summaryGrid.addRow(line.key);
        if (row < 0) continue;
        summaryGrid.setValue(row, u"Type", line.type);
        summaryGrid.setValue(row, u"Total", zekString(line.prefix) + zekString::fromDouble(line.amount, 2));
    }
    summaryGrid.clearChanged();
}

// Fills the repairs row by row from a cursor, because the grid's column names differ from the
// table's: Status comes from RepairStatus and itemid from NativeID. When the cursor cannot open,
// the grid stays empty, and painting is still switched on again.
void App_CustomerProfilePanel::loadRepairs() {
    repairsGrid.setRepaintEnabled(0);
    repairsGrid.removeAllRows();
    // Open means not handed back to the owner and still in one of the two listed states. COALESCE
    // keeps repairs whose ReturnedToOwner is NULL. The newest entries come first, so they are the
    // ones kept when the row limit cuts the list.
    SqlStatement sql(
        u"SELECT * FROM RepairOrder WHERE COALESCE(ReturnedToOwner, '') <> 'Y' AND RepairStatus IN "
        u"('Not Started', 'In Progress') AND CustomerID = ? AND locationid = ? ORDER BY EntryDate DESC");
    sql.values = sqlTextValues({customerId, customerLocationId()});
    ReadOnlyCursor cursor;
    if (openCustomerCursor(cursor, sql)) {
        int added = 0;
        while (cursor.moveNext()) {
            const std::int64_t row = repairsGrid.addRow(1);
            if (row < 0) break;
            repairsGrid.setValue(row, u"itemid", cursor.getFieldValue(u"NativeID"));
            repairsGrid.setValue(row, u"Description", cursor.getFieldValue(u"Description"));
            repairsGrid.setValue(row, u"Status", cursor.getFieldValue(u"RepairStatus"));
            repairsGrid.setValue(row, u"EntryDate", cursor.getFieldValue(u"EntryDate"));
            if (++added > kRepairRowLimit) break;
        }
    }
    cursor.close();
    repairsGrid.clearChanged();
    repairsGrid.setRepaintEnabled(1);
}

// Answers the grid's request for the Remaining cell: 5 ordered and 2 shipped give "3". Both
// quantities are read from the grid's row although neither has a column in buildAccountViews().
zekString App_CustomerProfilePanel::getComputedValue(int, std::int64_t row, const zekString& columnName) {
    if (columnName != u"Remaining") return zekString(u"0");
    zekString ordered, shipped;
    unshippedGrid.getValue(row, u"OrderQuantity", ordered);
    unshippedGrid.getValue(row, u"ShippedQuantity", shipped);
    return zekString::fromLong(ordered.toLong() - shipped.toLong());
}

// Opens the order clicked in the history. Mouse events of other sources are ignored, and the row
// is checked against the row count because a click need not leave a valid selection. The reload
// afterwards picks up what was changed in the order.
void App_CustomerProfilePanel::mousePerformed(MouseEvent* event) {
    if (event == nullptr || event->getSourceId() != orderHistoryGrid.getId()) return;
    const std::int64_t row = orderHistoryGrid.getSelectedRow();
    if (row < 0 || row >= orderHistoryGrid.getRowCount()) return;
    zekString number;
    if (!orderHistoryGrid.getValue(row, u"NativeID", number)) return;
    salesScreens().openOrderByNumber(this, number);
    refresh();
}

// Opens the list behind the selected summary line. Each branch pairs a query with the columns its
// viewer shows, so a column name here must be one the query returns. The Balance line is a sum of
// the others with no list of its own and ends in the last branch.
void App_CustomerProfilePanel::showDetail() {
    zekString type;
    if (!summaryGrid.getSelectedValue(u"Type", type)) return;
    using namespace zekGridType;
    const zekString none;
    zekString sql;
    zekString title;
    std::vector<QueryViewerColumn> columns;
    if (type == u"Settled Sales") {
        buildCustomerSalesQuery(sql, customerId, none, none, 0, 1);
        title = u"Customer Sales History";
        columns = {{u"Name", u"Product", 2, Text},
                   {u"UpdateDateTime", u"Date", 1, Date},
                   {u"OrderQuantity", u"Quantity", 1, Number},
                   {u"UnitPrice", u"Unit Price", 1, Number},
                   {u"TaxAmount", u"Tax", 1, Number},
                   {u"DiscountAmount", u"Discount", 1, Number},
                   {u"itemtotal", u"Total", 1, Number}};
    } else if (type == u"Returns") {
        buildCustomerReturnsQuery(sql, customerId, none, none, 0, 1);
        title = u"Customer Returns History";
        columns = {{u"ReturnDate", u"Date", 1, Date},
                   {u"ProductID", u"Product", 2, Text},
                   {u"Quantity", u"Quantity", 1, Number},
                   {u"Amount", u"Amount", 1, Number}};
    } else if (type == u"Payments") {
        buildCustomerPaymentsQuery(sql, customerId, none, none, 0, 1);
        title = u"Customer Payment History";
        columns = {{u"PaymentDate", u"Date", 1, Date},
                   {u"PaymentMethodName", u"Payment Method", 2, Text},
                   {u"PaymentAmount", u"Amount", 1, Number}};
    } else if (type == u"Refunds") {
        buildCustomerRefundsQuery(sql, customerId, none, none, 0, 1);
        title = u"Customer Refund History";
        columns = {{u"RefundDate", u"Date", 1, Date},
                   {u"RefundAmount", u"Amount", 1, Number},
                   {u"Note", u"Note", 2, Text}};
    } else {
        return;
    }
    reportScreens().showQueryViewer(this, SqlStatement(sql), title, columns);
}

// Opens the selected repair by its hidden number. The views are refreshed afterwards because a
// repair returned or finished there no longer meets the conditions of loadRepairs().
void App_CustomerProfilePanel::showRepairDetails() {
    zekString number;
    if (!repairsGrid.getSelectedValue(u"itemid", number)) return;
    editionModuleScreens().showGeneralRepair(this, number, customerId);
    refreshAfterChange();
}
