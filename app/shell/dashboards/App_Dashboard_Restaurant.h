#pragma once

#include "app/shell/IDashboard.h"
#include "app/shell/dashboards/App_CustomerDashboard.h"
#include "ui/windowing/zekTablePanel.h"
#include "ui/windowing/zekToolBar.h"

#include <memory>

// The restaurant's front screen: the dining room's table selector between a tool bar for money
// matters and one for orders without a table, open orders and reservations.
class App_Dashboard_Restaurant : public zekTablePanel,
                                 public zekActionHandler,
                                 public App_SaleDialogListener,
                                 public IDashboard {
public:
    enum Command {
        kDeliveryOrder = 1002,
        kPickupOrder = 1003,
        kOpenOrders = 1004,
        kReservations = 1005,
        kCashTips = 1010,
        kExpense = 1011,
        kOpenCashDrawer = 1012
    };

    App_Dashboard_Restaurant();
    ~App_Dashboard_Restaurant() override;

    void setCustomerDashboard(ICustomerDashboard* dashboard) { customerDashboard = dashboard; }
    int getSelectedCustomerId(zekString& id) override;
    void activate() override {}
    // The front screen's call on the way back from the administration page.
    void refresh() override;

    void actionPerformed(ActionEvent* event) override;

    zekToolBar upperToolBar, lowerToolBar;
    // Null when the dining room module is not there; the cell then stays empty.
    std::unique_ptr<zekComponent> tableSelector;

private:
    void runCommand(int command);
    void openCashDrawer();

    ICustomerDashboard* customerDashboard = nullptr;
};
