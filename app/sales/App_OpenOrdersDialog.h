#pragma once

#include "app/sales/App_OpenOrdersPanel.h"
#include "app/sales/App_RecordSelectorListener.h"
#include "ui/windowing/zekDialog.h"

// "Open Orders": the open-orders list; the opener reads whether an order was picked and its
// number. It changes nothing.
class App_OpenOrdersDialog : public zekDialog, public App_RecordSelectorListener {
public:
    App_OpenOrdersDialog();
    ~App_OpenOrdersDialog() override;

    void onOpening(WindowEvent& event) override;
    // Enter closes as picked, with whatever number was picked (possibly none).
    void defaultAction() override { close(1); }
    void cancelAction() override { close(0); }
    void actionPerformed(ActionEvent* event) override { close(1); }
    void selectionCancelled(zekComponent* source, const zekString& extra) override { close(0); }
    void recordSelected(zekComponent* source, const zekString& value, const zekString& extra) override;

    int getPicked() const { return picked; }
    const zekString& getOrderNumber() const { return orderNumber; }
    App_OpenOrdersPanel& getPanel() { return panel; }

private:
    void close(int flag);

    App_OpenOrdersPanel panel;
    // Written by recordSelected.
    zekString orderNumber;
    int picked = 0;
};
