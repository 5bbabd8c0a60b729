/*
 * Hosts the layaway panel in a window of its own and adds a Close button; that button and the
 * default and cancel actions all go through close(), which reports 0 and shuts the window.
 */
#include "app/sales/App_LayawayDialog.h"

#include "app/sales/salesScreenKit.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekTablePanel.h"

App_LayawayDialog::App_LayawayDialog() {
    setTitle(u"Layway Order Entry");
}

App_LayawayDialog::~App_LayawayDialog() = default;

void App_LayawayDialog::onOpening(WindowEvent&) {
    setTitle(u"Layway Order Entry");
    setSize(1800, 800);
    setCentered(1);
    layOutBodyAndClose(*this, panel, closeButton);
}

void App_LayawayDialog::close() {
    result = 0;
    closeWindow();
}

void App_LayawayDialog::actionPerformed(ActionEvent* event) {
    if (event != nullptr && event->getSourceId() == closeButton.getId()) close();
}
