#include "app/sales/App_OrderFullfilmentDialog.h"

#include "app/sales/salesScreenKit.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekTablePanel.h"

App_OrderFullfilmentDialog::App_OrderFullfilmentDialog() {
    setTitle(u"Order Fullfilment");
}

App_OrderFullfilmentDialog::~App_OrderFullfilmentDialog() = default;

void App_OrderFullfilmentDialog::onOpening(WindowEvent&) {
    setTitle(u"Order Fullfilment");
    setSize(1200, 720);
    setCentered(1);
    setUpImageButtons(this, {{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(20, 20, 20, 20);
    for (int size : {zekTablePanel::FILL, 120, 120}) content->addColumn(size, -1);
    for (int size : {zekTablePanel::FILL, 15, 30}) content->addRow(size, -1);
    content->add(&panel, 0, 0, 3, 1);
    content->add(&okButton, 1, 2, 1, 1);
    content->add(&cancelButton, 2, 2, 1, 1);
}

int App_OrderFullfilmentDialog::canClose(WindowEvent&) {
    return panel.confirmClose();
}

void App_OrderFullfilmentDialog::defaultAction() {
    if (panel.saveShippedItems()) closeWindow();
}

void App_OrderFullfilmentDialog::cancelAction() {
    closeWindow();
}

void App_OrderFullfilmentDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == okButton.getId())
        defaultAction();
    else if (event->getSourceId() == cancelButton.getId())
        cancelAction();
}
