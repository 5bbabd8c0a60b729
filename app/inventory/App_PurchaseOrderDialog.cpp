/*
 * Puts the purchase order panel in a dialog with its own row of save, close and delete buttons.
 * Saving and closing run through defaultAction and cancelAction, while deletion goes straight to
 * the panel. The result is set to 0 on opening and becomes 1 only after the panel reports a
 * successful save.
 */
#include "app/inventory/App_PurchaseOrderDialog.h"

#include "app/inventory/purchasingKit.h"

App_PurchaseOrderDialog::App_PurchaseOrderDialog() {
    setTitle(u"Purchase Order");
    setDefaultActionOnEnter(1);
    setCancelActionOnEscape(1);
}

App_PurchaseOrderDialog::~App_PurchaseOrderDialog() = default;

void App_PurchaseOrderDialog::onOpening(WindowEvent&) {
    setTitle(u"Purchase Order");
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    setUpImageButtons(this, {{&saveAndCloseButton, u"Save and Close", u"ok.gif"},
                             {&closeButton, u"Close", u"cancel.gif"},
                             {&deleteButton, u"Delete Order", u"delete.gif"}});
    if (zekTablePanel* content = getContentPanel()) {
        layOutColumns(content, {180, zekTablePanel::FILL, 180, 100});
        for (int size : {zekTablePanel::FILL, 15, 30}) content->addRow(size, -1);
        content->add(&panel, 0, 0, 4, 1);
        content->add(&deleteButton, 0, 2, 1, 1);
        content->add(&saveAndCloseButton, 2, 2, 1, 1);
        content->add(&closeButton, 3, 2, 1, 1);
    }
}

// The panel's answer is passed on unchanged: 0 from its question about unsaved lines keeps the
// window open.
int App_PurchaseOrderDialog::canClose(WindowEvent&) {
    return panel.querySaveChanges();
}

void App_PurchaseOrderDialog::defaultAction() {
    // A failed save returns before the result is set or the window closed, so the edits stay on
    // screen.
    if (!panel.saveOrder()) return;
    result = 1;
    closeWindow();
}

void App_PurchaseOrderDialog::cancelAction() {
    result = 0;
    closeWindow();
}

void App_PurchaseOrderDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    // Deleting the order does not close the window, unlike the other two buttons.
    if (source == saveAndCloseButton.getId())
        defaultAction();
    else if (source == closeButton.getId())
        cancelAction();
    else if (source == deleteButton.getId())
        panel.deleteOrder();
}
