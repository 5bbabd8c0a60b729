#pragma once

#include "app/shell/screenServices.h"

// The customer screens that the shell opens. Start-up installs one instance.
class CustomerScreens : public ICustomerScreens {
public:
    // The customer set-up with the three flags; the result flag.
    int showCustomers(zekComponent* owner, int showFindButton, int closeOnSave, int selectMode) override;
    // 1 when the set-up closed by saving, with that customer's key and name.
    int showCustomerForm(zekComponent* owner, int showFindButton, int closeOnSave, int selectMode,
                         zekString& id, zekString& name) override;
    // The set-up on a stored customer; 1 when it was saved.
    int editCustomer(zekComponent* owner, const zekString& customerId) override;
    // The customer history, filled at once for a key.
    int showCustomerHistoryReport(zekComponent* owner, const zekString& customerId) override;
    int showMarketing(zekComponent* owner) override;
    ICustomerProfilePanel* createCustomerProfilePanel() override;
};
