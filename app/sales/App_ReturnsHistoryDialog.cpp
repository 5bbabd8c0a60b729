/*
 * Fills in the parts of a filtered history screen that are particular to returns: the look handed
 * over at construction, the columns, the table with its customer and date fields for reloadGrid,
 * and the confirmed deletion of one row.
 */
#include "app/sales/App_ReturnsHistoryDialog.h"

#include "records/core/Customer.h"
#include "records/core/Product.h"
#include "records/core/Returns.h"
#include "ui/windowing/messageServices.h"

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kCentred = 4;

const FilteredHistoryDialog::Look kLook = {
    u"Returns History", u"Return History", u"Delete Return", 140, 120, 1};

} // namespace

App_ReturnsHistoryDialog::App_ReturnsHistoryDialog() : FilteredHistoryDialog(kLook) {}

App_ReturnsHistoryDialog::~App_ReturnsHistoryDialog() = default;

void App_ReturnsHistoryDialog::addColumns() {
    grid.addColumn(u"lastupdatedate", u"Return Date", 1, kCentred, 0, zekGridType::Date);
    grid.addColumn(u"CustomerID", u"Customer", 2, kLeft, 0, zekGridType::Lookup);
    grid.addColumn(u"ProductID", u"Product", 2, kLeft, 0, zekGridType::Lookup);
    grid.addColumn(u"UnitPrice", u"Unit<br>Price", 1, kRight, 0, zekGridType::Money);
    grid.addColumn(u"Quantity", u"Returned<br>Quantity", 1, kCentred, 0, zekGridType::Text);
    grid.addColumn(u"InvoiceItemID", u"Item<br>ID", 1, kCentred, 0, zekGridType::Text);
    // Both key columns show the Name of the record whose zekuid they hold. The lookups refer to
    // columns by field name, so they come after the addColumn calls.
    grid.setLookupColumn(u"CustomerID", Customer::tableName(), u"zekuid", u"Name");
    grid.setLookupColumn(u"ProductID", Product::tableName(), u"zekuid", u"Name");
}

void App_ReturnsHistoryDialog::loadReturns() {
    reloadGrid(Returns::tableName(), u"CustomerID", u"lastupdatedate");
}

void App_ReturnsHistoryDialog::deleteSelected() {
    const std::int64_t row = grid.getSelectedRow();
    // Row 0 is a valid selection; only a negative number means that nothing is selected.
    if (row < 0) {
        showWarningMessage(u"No return is currently selected", u"");
        return;
    }
    // Any answer other than Yes leaves the row in place.
    if (showQuestionMessage(u"The return will be deleted permanently, are you sure you want to delete the "
                            u"selected return?",
                            u"Confirm Deletion", kQuestionYesNo) != kAnswerYes)
        return;
    // A row that cannot be deleted stays in the list.
    grid.deleteRow(row);
}
