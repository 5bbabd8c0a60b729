#include "app/inventory/App_InventoryAdjustments.h"

#include "app/inventory/receivingScreenKit.h"
#include "app/shell/RecordSelector.h"
#include "records/core/InventoryAdjustment.h"
#include "ui/dialogs/zekMultipleInputDialog.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekFont.h"

namespace {

const zekColor kDarkRed(158, 0, 0);
const zekColor kBlack(0, 0, 0);

// The quantity as the record keeps it: 0 for a text that is no number.
double quantityOf(const zekString& text) {
    return isDecimalNumberText(text) ? text.toDouble() : 0;
}

} // namespace

App_InventoryAdjustments::App_InventoryAdjustments() {
    for (zekLabel* heading : {&firstHeading, &secondHeading}) {
        heading->setAlignment(kReceivingCentred);
        heading->setForegroundColor(kBlack);
        heading->setFont(defaultFontName, 14, 1, 0);
    }
    firstHeading.setText(u"Please select the product you wish");
    secondHeading.setText(u"to make adjustments to");
    notice.setText(
        u"Any adjustments you make will be added/subtracted from the selected product current inventory");
    notice.setAlignment(kReceivingLeft);
    notice.setForegroundColor(kDarkRed);
    notice.setFont(defaultFontName, 10, 1, 0);

    menu.setItemHeight(40);
    const zekColor back = themePanelColor();
    const zekColor text = themePanelTextColor();
    menu.addItem(u"Select Product", zekString::fromInt(SelectProduct), zekString(), back, text);
    menu.addSeparator();
    menu.addItem(u"Add Adjustment", zekString::fromInt(AddAdjustment), zekString(), back, text);
    menu.addSeparator();
    menu.addItem(u"Edit Adjustment", zekString::fromInt(EditAdjustment), zekString(), back, text);
    menu.addItem(u"Delete Adjustment", zekString::fromInt(DeleteAdjustment), zekString(), back, text);
    menu.setActionHandler(this);
    setCommandsEnabled(0);

    grid.setTitle(u"PRODUCT ADJUSTMENT HISTORY");
    grid.setShowRowNumbers(0);
    grid.addColumn(u"AdjustmentReason", u"Adjustment<br>Reason", 40, kReceivingLeft, 0, zekGridType::Text);
    grid.addColumn(u"AdjustmentQuantity", u"Adjustment<br>Quantity", 20, kReceivingCentred, 0,
                   zekGridType::Text);
    grid.addColumn(u"LastUpdateDate", u"Adjustment<br>Date", 20, kReceivingCentred, 0, zekGridType::Date);
    grid.addColumn(u"EnteredBy", u"Entered By", 20, kReceivingCentred, 0, zekGridType::Lookup);
    grid.addColumn(u"zekuid", u"itemid", 30, kReceivingLeft, 0, zekGridType::Text, zekString(), 9, 2,
                   zekColor(255, 255, 255), zekColor(0, 0, 0), 0);
    // Employees have no one name column: first and last name, as the staff lists show them.
    grid.setLookupColumn(u"EnteredBy", u"Employee", u"zekuid", u"FirstName+LastName");

    for (int size : {120, 120, 120, 120, 120, 120, FILL, 120, 10, 170}) addColumn(size, -1);
    for (int size : {30, 30, 10, FILL}) addRow(size, -1);
    add(&firstHeading, 0, 0, 8, 1);
    add(&secondHeading, 0, 1, 8, 1);
    add(&grid, 0, 3, 8, 1);
    add(&menu, 9, 0, 1, 4);
}

App_InventoryAdjustments::~App_InventoryAdjustments() = default;

void App_InventoryAdjustments::setCommandsEnabled(int flag) {
    for (int item : {AddAdjustment, EditAdjustment, DeleteAdjustment})
        menu.setItemEnabled(zekString::fromInt(item), flag);
}

void App_InventoryAdjustments::actionPerformed(ActionEvent* event) {
    if (event == nullptr || event->getSourceId() != menu.getId()) return;
    switch (event->getId()) {
    case SelectProduct:
        pickProduct();
        break;
    case AddAdjustment:
        addAdjustment();
        break;
    case EditAdjustment:
        editAdjustment();
        break;
    case DeleteAdjustment:
        deleteAdjustment();
        break;
    default:
        break;
    }
}

void App_InventoryAdjustments::refresh() {
    grid.setRepaintEnabled(0);
    grid.clearFilters();
    grid.addFilter(u"ProductID", u"=", productId, 0, 0);
    grid.load(InventoryAdjustment::tableName(), u"LastUpdateDate", 0);
    grid.setRepaintEnabled(1);
}

void App_InventoryAdjustments::selectProduct(const zekString& id, const zekString& name) {
    productId = id;
    productName = name;
    firstHeading.setText(u"Adjustments will be made to the following Product:");
    secondHeading.setText(name);
    secondHeading.setForegroundColor(kDarkRed);
    refresh();
    setCommandsEnabled(1);
}

void App_InventoryAdjustments::pickProduct() {
    RecordSelector selector;
    zekString id, name;
    if (selector.selectProduct(this, id, name, 0)) selectProduct(id, name);
}

int App_InventoryAdjustments::askAdjustment(zekString& reason, zekString& quantity) {
    return zekMultipleInputDialog::getTwoValues(this, u"Reason for the adjustment:", reason,
                                                u"Adjustment Quantity:", quantity, u"Inventory Adjustment",
                                                -1, -1, -1);
}

void App_InventoryAdjustments::addAdjustment() {
    zekString reason, quantity;
    if (!askAdjustment(reason, quantity)) return;
    InventoryAdjustment adjustment;
    adjustment.ProductID = productId;
    saveAdjustment(adjustment, reason, quantity, u"Error saving the adjustment: ");
}

void App_InventoryAdjustments::saveAdjustment(InventoryAdjustment& adjustment, const zekString& reason,
                                              const zekString& quantity, const zekString& errorPrefix) {
    adjustment.AdjustmentReason = reason;
    adjustment.AdjustmentQuantity = quantityOf(quantity);
    // Whoever saves it last is its author.
    adjustment.EnteredBy = getApplication().getCurrentUserId();
    zekString message;
    if (adjustment.save(message))
        refresh();
    else
        showErrorMessage(errorPrefix + message, u"");
}

void App_InventoryAdjustments::editAdjustment() {
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the adjustment you wish to modify", u"");
        return;
    }
    zekString id;
    grid.getValue(row, u"zekuid", id);
    if (id.length() == 0) return;
    InventoryAdjustment adjustment;
    if (!adjustment.loadByZekuid(id)) {
        showErrorMessage(u"Error retrieving the selected adjustment record from the database", u"");
        return;
    }
    zekString reason = adjustment.AdjustmentReason;
    zekString quantity = zekString::fromDouble(adjustment.AdjustmentQuantity, 2);
    if (!askAdjustment(reason, quantity)) return;
    saveAdjustment(adjustment, reason, quantity, u"Error updating the adjustment: ");
}

void App_InventoryAdjustments::deleteAdjustment() {
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the adjustment you wish to delete", u"");
        return;
    }
    if (showQuestionMessage(u"Are you sure you want to delete the selected adjustment?", u"Confirm Deletion",
                            kQuestionYesNo) != kAnswerYes)
        return;
    zekString id;
    grid.getValue(row, u"zekuid", id);
    if (id.length() > 0 && InventoryAdjustment::deleteRow(id)) refresh();
}
