/*
 * Declares the window that holds the kitchen board and its buttons by value, so the board and its
 * timer live as long as the dialog object.
 */
#pragma once

#include "app/editions/App_KitchenMonitor.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekDialog.h"

// "Active Orders": the kitchen board full screen, with Refresh and Close.
class App_KitchenMonitorDialog : public zekDialog {
public:
    App_KitchenMonitorDialog();
    ~App_KitchenMonitorDialog() override;

    void onOpening(WindowEvent& event) override;
    int canClose(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void defaultAction() override;
    void cancelAction() override;

    App_KitchenMonitor& getMonitor() { return monitor; }
    zekButton& getRefreshButton() { return refreshButton; }
    zekButton& getCloseButton() { return closeButton; }
    // Tells how the window was left; onOpening() resets it to 0, so it is read after closing.
    int result = 0;

private:
    App_KitchenMonitor monitor;
    zekButton refreshButton;
    zekButton closeButton;
};
