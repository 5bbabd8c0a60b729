#include "app/inventory/App_ReceivedInventoryHistoryDialog.h"

#include "app/inventory/receivingScreenKit.h"
#include "app/shell/RecordSelector.h"
#include "foundation/dates.h"
#include "records/core/PurchaseOrderHeader.h"
#include "ui/dialogs/zekCalendarDialog.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekTablePanel.h"

App_ReceivedInventoryHistoryDialog::App_ReceivedInventoryHistoryDialog() = default;

App_ReceivedInventoryHistoryDialog::~App_ReceivedInventoryHistoryDialog() = default;

void App_ReceivedInventoryHistoryDialog::onOpening(WindowEvent&) {
    setTitle(u"RECEIVED INVENTORY HISTORY");
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    startLabel.setText(u"Filter Start Date:");
    supplierLabel.setText(u"Supplier:");
    endLabel.setText(u"Filter End Date:");
    purchaseOrderLabel.setText(u"Purchase Order#:");
    setUpImageButtons(this, {{&startButton, u"Start Date", u"calendar.gif"},
                             {&endButton, u"End Date", u"calendar.gif"},
                             {&supplierButton, u"Filter By Supplier", u"select.gif"},
                             {&editButton, u"Edit Item", u"edit.gif"},
                             {&deleteButton, u"Delete Item", u"delete.gif"},
                             {&closeButton, u"Close", u"close.gif"}});
    for (zekTextField* field : {&startField, &endField, &supplierField}) field->setEnabled(0);
    startField.setAlignment(kReceivingCentred);
    endField.setAlignment(kReceivingCentred);

    zekTablePanel* content = getContentPanel();
    if (content != nullptr) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {150, 120, 120, zekTablePanel::FILL, 150, 150}) content->addColumn(size, -1);
        for (int size : {30, 30, 10, zekTablePanel::FILL, 15, 30}) content->addRow(size, -1);
        content->add(&startLabel, 0, 0, 1, 1);
        content->add(&startField, 1, 0, 1, 1);
        content->add(&startButton, 2, 0, 1, 1);
        content->add(&supplierLabel, 3, 0, 1, 1);
        content->add(&supplierField, 4, 0, 2, 1);
        content->add(&endLabel, 0, 1, 1, 1);
        content->add(&endField, 1, 1, 1, 1);
        content->add(&endButton, 2, 1, 1, 1);
        content->add(&purchaseOrderLabel, 3, 1, 1, 1);
        content->add(&purchaseOrderField, 4, 1, 1, 1);
        content->add(&supplierButton, 5, 1, 1, 1);
        content->add(&history, 0, 3, 6, 1);
        content->add(&editButton, 0, 5, 1, 1);
        content->add(&deleteButton, 1, 5, 1, 1);
        content->add(&closeButton, 5, 5, 1, 1);
    }

    todayYmd(endDate);
    startDate = endDate.left(6) + u"01";
    startField.setText(formatDateForDisplay(startDate));
    endField.setText(formatDateForDisplay(endDate));
    applyFilters();
}

void App_ReceivedInventoryHistoryDialog::applyFilters() {
    zekString orderId;
    const zekString number = purchaseOrderField.getText().trim();
    // A number no order has matches no row.
    if (number.length() > 0 && !PurchaseOrderHeader::findZekuidByNativeId(number, orderId))
        orderId = u"Invalid";
    history.refresh(startDate, endDate, orderId, supplierId.trim(), productId.trim());
}

void App_ReceivedInventoryHistoryDialog::pickDate(zekString& date, zekTextField& field) {
    zekString picked;
    int day = 0, month = 0, year = 0;
    if (!zekCalendarDialog::getDate(this, picked, day, month, year, zekString())) return;
    date = picked;
    field.setText(formatDateForDisplay(date));
    applyFilters();
}

void App_ReceivedInventoryHistoryDialog::pickSupplier() {
    RecordSelector selector;
    zekString id, name;
    if (!selector.selectSupplier(this, id, name, 0)) return;
    supplierId = id;
    supplierField.setText(name);
    applyFilters();
}

void App_ReceivedInventoryHistoryDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const int source = event->getSourceId();
    if (source == closeButton.getId())
        defaultAction();
    else if (source == startButton.getId())
        pickDate(startDate, startField);
    else if (source == endButton.getId())
        pickDate(endDate, endField);
    else if (source == supplierButton.getId())
        pickSupplier();
    else if (source == editButton.getId())
        history.editSelectedItem();
    else if (source == deleteButton.getId())
        history.deleteSelectedItem();
}

void App_ReceivedInventoryHistoryDialog::defaultAction() {
    result = 1;
    closeWindow();
}

void App_ReceivedInventoryHistoryDialog::cancelAction() {
    result = 0;
    closeWindow();
}
