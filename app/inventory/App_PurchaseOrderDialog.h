#pragma once

#include "app/inventory/App_PurchaseOrder.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekDialog.h"

// "Purchase Order": the purchase order panel with its closing buttons.
class App_PurchaseOrderDialog : public zekDialog {
public:
    App_PurchaseOrderDialog();
    ~App_PurchaseOrderDialog() override;

    void onOpening(WindowEvent& event) override;
    int canClose(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    // 1 after a successful "Save and Close".
    int result = 0;

    App_PurchaseOrder panel;
    zekButton saveAndCloseButton;
    zekButton closeButton;
    zekButton deleteButton;
};
