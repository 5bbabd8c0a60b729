#include "app/inventory/App_SalesCostDialog.h"

#include "app/inventory/receivingScreenKit.h"
#include "app/shell/RecordSelector.h"
#include "database/sqlForms.h"
#include "database/zekDatabase.h"
#include "foundation/dates.h"
#include "records/core/OrderDetail.h"
#include "records/core/Product.h"
#include "records/core/recordSupport.h"
#include "ui/dialogs/zekGetDateRangeDialog.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

#include <vector>

namespace {

constexpr const char16_t* kTitle = u"Sales History";
constexpr const char16_t* kProductId = u"ProductID";
constexpr const char16_t* kDate = u"LastUpdateDate";
constexpr const char16_t* kCost = u"ProductCost";
constexpr int kWaitCursor = 4;
constexpr int kArrowCursor = 0;

// The new cost as typed; 0 on Cancel or a text that is no plain number.
int askCost(zekComponent* owner, zekString& cost) {
    if (!zekGetStringDialog::getString(owner, u"Cost Per Unit", cost, 0, u"New Cost per Unit", -1, -1))
        return 0;
    return isDecimalNumberText(cost);
}

} // namespace

App_SalesCostDialog::App_SalesCostDialog() {
    setUpImageButtons(this, {{&productButton, u"Filter By Product", u"select.gif"},
                             {&dateButton, u"Filter By Date", u"calendar.gif"},
                             {&clearButton, u"Clear Filters", u"clear.gif"},
                             {&updateSelectedButton, u"Update Cost of Selected Item", u"update.gif"},
                             {&updateAllButton, u"Update Cost of ALL Shown Items", u"update.gif"},
                             {&closeButton, u"Close", u"close.gif"}});
    clearButton.setEnabled(0);
    productCaption.setText(u"Product:");
    fromCaption.setText(u"From Date:");
    toCaption.setText(u"To Date:");
    for (zekLabel* value : {&productValue, &fromValue, &toValue}) {
        value->setBorder(1);
        value->setAlignment(kReceivingLeft);
    }
    grid.setTitle(kTitle);
    grid.setShowRowNumbers(0);
    grid.setMouseHandler(this);
}

App_SalesCostDialog::~App_SalesCostDialog() = default;

void App_SalesCostDialog::onOpening(WindowEvent&) {
    setTitle(kTitle);
    setSize(1400, 800);
    setCentered(1);
    result = 0;
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(20, 20, 20, 20);
    for (int size : {100, 180, 180, zekTablePanel::FILL, 100, 100, 100, 100, 100, 120})
        content->addColumn(size, -1);
    for (int size : {30, 10, zekTablePanel::FILL, 10, 30}) content->addRow(size, -1);
    content->add(&productCaption, 0, 0, 1, 1);
    content->add(&productValue, 1, 0, 1, 1);
    content->add(&productButton, 2, 0, 1, 1);
    content->add(&dateButton, 3, 0, 2, 1);
    content->add(&fromCaption, 5, 0, 1, 1);
    content->add(&fromValue, 6, 0, 1, 1);
    content->add(&toCaption, 7, 0, 1, 1);
    content->add(&toValue, 8, 0, 1, 1);
    content->add(&clearButton, 9, 0, 1, 1);
    content->add(&grid, 0, 2, 10, 1);
    content->add(&updateSelectedButton, 0, 4, 2, 1);
    content->add(&updateAllButton, 2, 4, 3, 1);
    content->add(&closeButton, 9, 4, 1, 1);
}

void App_SalesCostDialog::close(int value) {
    result = value;
    closeWindow();
}

void App_SalesCostDialog::defaultAction() {
    close(1);
}

void App_SalesCostDialog::cancelAction() {
    close(0);
}

void App_SalesCostDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const int source = event->getSourceId();
    if (source == closeButton.getId())
        close(0);
    else if (source == updateSelectedButton.getId())
        updateSelectedCost();
    else if (source == updateAllButton.getId())
        updateAllShownCosts();
    else if (source == productButton.getId())
        filterByProduct();
    else if (source == dateButton.getId())
        filterByDate();
    else if (source == clearButton.getId())
        clearFilters();
}

void App_SalesCostDialog::mousePerformed(MouseEvent* event) {
    if (event != nullptr && event->getSourceId() == grid.getId()) updateSelectedCost();
}

void App_SalesCostDialog::refresh() {
    setCursor(kWaitCursor);
    grid.setRepaintEnabled(0);
    grid.reset();
    grid.setTitle(kTitle);
    grid.setShowRowNumbers(0);
    grid.addColumn(kProductId, u"Product", 3, kReceivingLeft, 0, zekGridType::Lookup);
    grid.addColumn(u"Sku", u"Sku", 2, kReceivingLeft, 0, zekGridType::Text);
    grid.addColumn(kDate, u"Created Date", 1, kReceivingCentred, 0, zekGridType::Date);
    grid.addColumn(kCost, u"Cost/Unit", 1, kReceivingRight, 0, zekGridType::Number);
    grid.setLookupColumn(kProductId, Product::tableName(), u"zekuid", u"Name");
    // The values are bound by the grid's record set.
    if (productFilter.length() > 0) grid.addFilter(kProductId, u"=", productFilter, 0, 0);
    if (fromDate.length() > 0) grid.addFilter(kDate, u">=", fromDate, 0, 0);
    if (toDate.length() > 0) grid.addFilter(kDate, u"<=", toDate, 0, 0);
    grid.load(OrderDetail::tableName(), u"UpdateDatetime", 0);
    grid.setRepaintEnabled(1);
    setCursor(kArrowCursor);
}

void App_SalesCostDialog::filterByProduct() {
    RecordSelector selector;
    zekString id, text;
    if (!selector.selectProduct(this, id, text, 0)) return;
    Product product;
    if (product.loadByZekuid(id)) setProductFilter(product.zekuid, product.Name);
}

void App_SalesCostDialog::setProductFilter(const zekString& productId, const zekString& name) {
    productFilter = productId;
    productValue.setText(name);
    clearButton.setEnabled(1);
    refresh();
}

void App_SalesCostDialog::filterByDate() {
    zekString from, to;
    if (!zekGetDateRangeDialog::getDateRange(this, from, to, u"Date Range")) return;
    fromDate = from;
    toDate = to;
    fromValue.setText(formatDateForDisplay(from));
    toValue.setText(formatDateForDisplay(to));
    clearButton.setEnabled(1);
    refresh();
}

void App_SalesCostDialog::clearFilters() {
    productFilter = zekString();
    fromDate = zekString();
    toDate = zekString();
    for (zekLabel* value : {&productValue, &fromValue, &toValue}) value->setText(zekString());
    clearButton.setEnabled(0);
    refresh();
}

void App_SalesCostDialog::updateSelectedCost() {
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"No item is selected", u"");
        return;
    }
    zekString lineId, cost;
    grid.getValue(row, u"zekuid", lineId);
    if (lineId.length() == 0) return;
    grid.getValue(row, kCost, cost);
    if (!askCost(this, cost)) return;
    SqlStatement update(u"UPDATE " + OrderDetail::tableName() + u" SET ProductCost = ? WHERE zekuid = ?");
    update.values = {SqlValue::ofReal(cost.toDouble()), SqlValue::ofText(lineId)};
    if (recordExecute(update)) grid.setValue(row, kCost, cost);
}

void App_SalesCostDialog::updateAllShownCosts() {
    if (grid.getRowCount() == 0) {
        showWarningMessage(
            u"There are no items shown in the list, please filter by the product and dates to show "
            u"the items whose cost you wish to update.",
            u"");
        return;
    }
    if (productFilter.length() == 0) {
        showWarningMessage(
            u"This function can ONLY be executed against a single product, please filter by the "
            u"product whose cost you wish to update, and then try again",
            u"");
        return;
    }
    zekString cost;
    if (!askCost(this, cost)) return;
    if (showQuestionMessage(u"Are you sure you want to overwrite the cost of all the shown items?",
                            u"Confirm Cost Update", kQuestionYesNo) != kAnswerYes)
        return;
    // Exactly the lines the list shows: active ones of this location, as the grid's record set
    // reads them, so that a cancelled or another shop's sale keeps its cost.
    auto* db = dynamic_cast<zekDatabase*>(getRecordDatabase());
    SqlStatement update(u"UPDATE " + OrderDetail::tableName() +
                        u" SET ProductCost = ? WHERE ProductID = ? AND isactive <> 'N' AND locationid = ?");
    update.values = {SqlValue::ofReal(cost.toDouble()), SqlValue::ofText(productFilter),
                     SqlValue::ofText(db ? db->getLocationId() : zekString())};
    if (fromDate.length() > 0) {
        update.text.append(u" AND " + zekString(kDate) + u" >= ?");
        update.values.push_back(SqlValue::ofText(fromDate));
    }
    if (toDate.length() > 0) {
        update.text.append(u" AND " + zekString(kDate) + u" <= ?");
        update.values.push_back(SqlValue::ofText(toDate));
    }
    if (recordExecute(update)) refresh();
}
