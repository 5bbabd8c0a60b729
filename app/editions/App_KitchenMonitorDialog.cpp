/*
 * Puts the kitchen board in a full-screen window with buttons to reload and close it. The board is
 * a member that loads itself and starts its timer on construction, so onOpening() only has to
 * place it. Refresh runs the same reload as the timer.
 */
#include "app/editions/App_KitchenMonitorDialog.h"

#include "app/shell/imageButtons.h"
#include "ui/windowing/events.h"

App_KitchenMonitorDialog::App_KitchenMonitorDialog() {
    setTitle(u"Active Orders");
}

App_KitchenMonitorDialog::~App_KitchenMonitorDialog() = default;

void App_KitchenMonitorDialog::onOpening(WindowEvent&) {
    setFullScreen();
    setCentered(1);
    result = 0;
    setUpImageButtons(
        this, {{&closeButton, u"Close", u"close.gif"}, {&refreshButton, u"Refresh", u"rebuilddatabase.gif"}});
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(20, 20, 20, 20);
    for (int size : {120, zekTablePanel::FILL, 120}) content->addColumn(size, -1);
    for (int size : {zekTablePanel::FILL, 15, 30}) content->addRow(size, -1);
    content->add(&monitor, 0, 0, 3, 1);
    content->add(&refreshButton, 0, 2, 1, 1);
    content->add(&closeButton, 2, 2, 1, 1);
}

int App_KitchenMonitorDialog::canClose(WindowEvent&) {
    // Stopped here and not left to the destructor, so that no reload runs for a closed window
    // whose object still exists.
    monitor.stopRefresh();
    return 1;
}

void App_KitchenMonitorDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == refreshButton.getId()) {
        monitor.loadActiveOrders();
    } else if (event->getSourceId() == closeButton.getId()) {
        result = 0;
        closeWindow();
    }
}

void App_KitchenMonitorDialog::defaultAction() {
    // The default action is the one way to leave with result 1; Close and cancel give 0.
    result = 1;
    closeWindow();
}

void App_KitchenMonitorDialog::cancelAction() {
    result = 0;
    closeWindow();
}
