#include "app/sales/App_OpenOrdersDialog.h"

#include "ui/windowing/zekTablePanel.h"

App_OpenOrdersDialog::App_OpenOrdersDialog() {
    setDefaultActionOnEnter(1);
    setCancelActionOnEscape(1);
}

App_OpenOrdersDialog::~App_OpenOrdersDialog() = default;

void App_OpenOrdersDialog::onOpening(WindowEvent&) {
    setTitle(u"Open Orders");
    setSize(1200, 700);
    setCentered(1);
    picked = 0;
    zekTablePanel* content = getContentPanel();
    if (content != nullptr) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {zekTablePanel::FILL, 10, 140}) content->addColumn(size, -1);
        content->addRow(zekTablePanel::FILL, -1);
        content->add(&panel, 0, 0, 3, 1);
    }
    panel.setRecordSelectorListener(this);
}

void App_OpenOrdersDialog::recordSelected(zekComponent* source, const zekString& value, const zekString&) {
    if (source != &panel) return;
    orderNumber = value;
    close(1);
}

void App_OpenOrdersDialog::close(int flag) {
    picked = flag;
    closeWindow();
}
