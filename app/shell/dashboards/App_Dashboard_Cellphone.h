/*
 * Declares a panel that keeps two lists side by side, airtime payments and repair orders, each
 * with its own grid and its own filter. A filter is a finished flag, an IMEI and a telephone
 * number held in public fields. The reload calls hand those fields back to the matching load call,
 * so a list can be read again without its filter being typed again.
 */
#pragma once

#include "app/shell/IDashboard.h"
#include "app/shell/dashboards/App_CustomerDashboard.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekTablePanel.h"
#include "ui/windowing/zekToolBar.h"

// The cellular store's worklist: airtime payments still to be passed on to the carrier and
// handset repairs, each list with an open and a finished view, and look-ups by IMEI or telephone.
class App_Dashboard_Cellphone : public zekTablePanel,
                                public zekActionHandler,
                                public zekMouseHandler,
                                public App_SaleDialogListener,
                                public IDashboard {
public:
    // The numbers overlap with those of ActionCommand: 1001 is kProcessedPayments here and
    // kAirtimePayment there, so a bare number does not tell which is meant.
    enum ViewCommand { kProcessedPayments = 1001, kUnprocessedPayments, kCompletedRepairs, kQueuedRepairs };
    enum ActionCommand { kAirtimePayment = 1001, kRepair, kSale, kEditOrder, kSelectOrder };
    // Rows shown at most in each list.
    static constexpr int kRowLimit = 251;

    App_Dashboard_Cellphone();
    ~App_Dashboard_Cellphone() override;

    void setCustomerDashboard(ICustomerDashboard* dashboard) { customerDashboard = dashboard; }
    int getSelectedCustomerId(zekString& id) override;
    void activate() override {}

    void loadAirtimePayments(int processed, const zekString& imei, const zekString& telephone);
    void loadRepairOrders(int completed, const zekString& imei, const zekString& telephone);
    // The strings go in by reference, so inside the load call the parameters are these very
    // fields: changing a field there also changes the parameter.
    void reloadAirtimePayments() { loadAirtimePayments(paymentProcessed, paymentImei, paymentTelephone); }
    void reloadRepairOrders() { loadRepairOrders(repairCompleted, repairImei, repairTelephone); }

    void actionPerformed(ActionEvent* event) override;
    void mousePerformed(MouseEvent* event) override;

    zekString paymentImei, paymentTelephone;
    int paymentProcessed = 0;
    zekString repairImei, repairTelephone;
    int repairCompleted = 0;

    zekToolBar viewToolBar, actionToolBar;
    zekTextField imeiField, telephoneField;
    zekButton findImeiButton, findTelephoneButton;
    zekGridMemory paymentGrid, repairGrid;

private:
    void buildComponents();
    void layout();
    void runCommand(int command);
    void findBy(const zekTextField& field, int byImei);
    void editOrder();
    void selectOrder();

    // Null until setCustomerDashboard is called, so it cannot be assumed to be set.
    ICustomerDashboard* customerDashboard = nullptr;
};
