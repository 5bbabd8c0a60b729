/*
 * Hosts the refunds list above a Close button: opening resets the result to 0, the button goes
 * through defaultAction and closes with 1, and cancelAction closes with 0.
 */
#include "app/sales/App_RefundsDialog.h"

#include "app/sales/salesScreenKit.h"
#include "ui/windowing/events.h"

App_RefundsDialog::App_RefundsDialog() {
    setTitle(u"Refund History");
}

App_RefundsDialog::~App_RefundsDialog() = default;

void App_RefundsDialog::onOpening(WindowEvent&) {
    setTitle(u"Refund History");
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    layOutBodyAndClose(*this, panel, closeButton);
}

void App_RefundsDialog::defaultAction() {
    result = 1;
    closeWindow();
}

void App_RefundsDialog::cancelAction() {
    result = 0;
    closeWindow();
}

void App_RefundsDialog::actionPerformed(ActionEvent* event) {
    if (event != nullptr && event->getSourceId() == closeButton.getId()) defaultAction();
}
