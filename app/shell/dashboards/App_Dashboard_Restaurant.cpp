#include "app/shell/dashboards/App_Dashboard_Restaurant.h"

#include "app/shell/screenServices.h"
#include "foundation/paths.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/windowing/zekApplication.h"

App_Dashboard_Restaurant::App_Dashboard_Restaurant() {
    struct Button {
        zekToolBar& bar;
        const char16_t* caption;
        int command;
        const char16_t* image;
    };
    const Button buttons[] = {
        {upperToolBar, u"Report Cash Tips", kCashTips, u"cashtips.gif"},
        {upperToolBar, u"Report Expense", kExpense, u"expenses.gif"},
        {upperToolBar, u"Open Cash Drawer", kOpenCashDrawer, u"cashier_inout.gif"},
        {lowerToolBar, u"Delivery Order", kDeliveryOrder, u"deliveryorder.gif"},
        {lowerToolBar, u"Pick-up Order", kPickupOrder, u"pickuporder.gif"},
        {lowerToolBar, u"Open Orders", kOpenOrders, u"unprocessed.gif"},
        {lowerToolBar, u"Reservations", kReservations, u"reservation.gif"},
    };
    const zekString images = getApplication().getImagesFolder() + pathSeparator();
    for (const Button& b : buttons) b.bar.addButton(b.caption, b.command, images + b.image, 1, 2, 0);
    upperToolBar.setActionHandler(this);
    lowerToolBar.setActionHandler(this);
    tableSelector.reset(editionModuleScreens().createTableSelectorPanel(u"Diner Seating"));

    addColumn(FILL, -1);
    for (int height : {50, 5, FILL, 5, 50}) addRow(height, -1);
    add(&upperToolBar, 0, 0, 1, 1);
    if (tableSelector) add(tableSelector.get(), 0, 2, 1, 1);
    add(&lowerToolBar, 0, 4, 1, 1);
}

App_Dashboard_Restaurant::~App_Dashboard_Restaurant() = default;

int App_Dashboard_Restaurant::getSelectedCustomerId(zekString& id) {
    return selectedCustomerId(customerDashboard, id);
}

void App_Dashboard_Restaurant::refresh() {
    if (tableSelector) editionModuleScreens().reloadFloorLayout(tableSelector.get());
}

void App_Dashboard_Restaurant::actionPerformed(ActionEvent* event) {
    if (!event) return;
    const std::int64_t source = event->getSourceId();
    if (source == upperToolBar.getId() || source == lowerToolBar.getId())
        runCommand(static_cast<int>(event->getId()));
}

void App_Dashboard_Restaurant::runCommand(int command) {
    zekString orderId, text, error;
    switch (command) {
    case kDeliveryOrder:
        salesScreens().newOrder(this, u"Delivery", orderId, zekString(), {}, zekString(), zekString());
        break;
    case kPickupOrder:
        salesScreens().newPickupOrder(this, zekString(), orderId, {}, zekString(), zekString());
        break;
    case kOpenOrders: {
        int picked = 0;
        zekString number;
        salesScreens().showOpenOrders(this, picked, number);
        if (picked == 1 && number.length() > 0) salesScreens().openOrderByNumber(this, number);
        break;
    }
    case kReservations:
        editionModuleScreens().showReservations(this);
        break;
    case kCashTips:
    case kExpense: {
        const int saved = command == kCashTips ? salesScreens().reportCashTip(this, text, error)
                                               : reportScreens().enterNewExpense(this, text, error);
        if (!saved && error.length() > 0)
            showErrorMessage(u"Error adding entry to the database: " + error, zekString());
        break;
    }
    case kOpenCashDrawer:
        openCashDrawer();
        break;
    default:
        break;
    }
}

void App_Dashboard_Restaurant::openCashDrawer() {
    zekString reason;
    if (!zekGetStringDialog::getString(this, u"Please enter the reason for opening the cash drawer:", reason,
                                       0, u"Enter a Reason", -1, -1))
        return;
    if (reason.length() == 0) {
        showWarningMessage(u"You must enter a reason for manually opening the cash drawer", zekString());
        return;
    }
    salesScreens().openCashDrawer(getApplication().getCurrentUserName(), reason);
}
