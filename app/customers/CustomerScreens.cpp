/*
 * Opens each customer screen as a modal dialog that lives only for the call, and turns its outcome
 * into a return value. The customer set-up reports whether it was saved; the history and marketing
 * screens return 1 however they were closed.
 */
#include "app/customers/CustomerScreens.h"

#include "app/customers/App_CustomerHistoryReport.h"
#include "app/customers/App_CustomerProfilePanel.h"
#include "app/customers/App_MarketingDialog.h"
#include "app/customers/CustomerDialog.h"

int CustomerScreens::showCustomers(zekComponent* owner, int showFindButton, int closeOnSave, int selectMode) {
    CustomerDialog dialog(showFindButton, closeOnSave, selectMode);
    dialog.showModal(owner);
    return dialog.result;
}

int CustomerScreens::showCustomerForm(zekComponent* owner, int showFindButton, int closeOnSave,
                                      int selectMode, zekString& id, zekString& name) {
    CustomerDialog dialog(showFindButton, closeOnSave, selectMode);
    dialog.showModal(owner);
    // The result is tested first because a customer that was loaded but not saved also counts as
    // selected; without it, Find followed by Close would return that customer.
    if (dialog.result != 1) return 0;
    return dialog.getSelectedCustomer(id, name);
}

int CustomerScreens::editCustomer(zekComponent* owner, const zekString& customerId) {
    CustomerDialog dialog(0, 1, 0);
    return dialog.showForCustomer(owner, customerId);
}

int CustomerScreens::showCustomerHistoryReport(zekComponent* owner, const zekString& customerId) {
    App_CustomerHistoryReport dialog(customerId);
    dialog.showModal(owner);
    return 1;
}

int CustomerScreens::showMarketing(zekComponent* owner) {
    App_MarketingDialog dialog;
    dialog.showModal(owner);
    return 1;
}

// No pointer to the new panel is kept here, so its lifetime is up to the receiving side.
ICustomerProfilePanel* CustomerScreens::createCustomerProfilePanel() {
    return new App_CustomerProfilePanel();
}
