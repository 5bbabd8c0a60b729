#include "app/inventory/App_InventoryAdjustmentsDialog.h"

#include "app/inventory/receivingScreenKit.h"
#include "ui/windowing/events.h"

App_InventoryAdjustmentsDialog::App_InventoryAdjustmentsDialog() = default;

App_InventoryAdjustmentsDialog::~App_InventoryAdjustmentsDialog() = default;

void App_InventoryAdjustmentsDialog::onOpening(WindowEvent&) {
    setTitle(u"Inventory Adjustment History");
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    setUpImageButtons(this, {{&closeButton, u"Close", u"close.gif"}});
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(20, 20, 20, 20);
    for (int size : {zekTablePanel::FILL, 170}) content->addColumn(size, -1);
    for (int size : {zekTablePanel::FILL, 15, 30}) content->addRow(size, -1);
    content->add(&panel, 0, 0, 2, 1);
    content->add(&panel.getNotice(), 0, 2, 1, 1);
    content->add(&closeButton, 1, 2, 1, 1);
}

void App_InventoryAdjustmentsDialog::actionPerformed(ActionEvent* event) {
    if (event != nullptr && event->getSourceId() == closeButton.getId()) defaultAction();
}

void App_InventoryAdjustmentsDialog::defaultAction() {
    result = 1;
    closeWindow();
}

void App_InventoryAdjustmentsDialog::cancelAction() {
    result = 0;
    closeWindow();
}
