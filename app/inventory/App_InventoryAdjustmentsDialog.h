#pragma once

#include "app/inventory/App_InventoryAdjustments.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekDialog.h"

// "Inventory Adjustment History": the adjustments panel with its notice and a Close button.
class App_InventoryAdjustmentsDialog : public zekDialog {
public:
    App_InventoryAdjustmentsDialog();
    ~App_InventoryAdjustmentsDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void defaultAction() override;
    void cancelAction() override;

    int getResult() const { return result; }
    App_InventoryAdjustments& getPanel() { return panel; }
    zekButton& getCloseButton() { return closeButton; }

private:
    App_InventoryAdjustments panel;
    zekButton closeButton;
    // 1 after Close or Enter; nobody reads it but the tests.
    int result = 0;
};
