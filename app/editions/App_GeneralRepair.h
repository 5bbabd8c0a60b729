#pragma once

#include "app/editions/RepairEntryDialog.h"

// General repairs (the jewelry dashboard, the customer profile): no carrier, IMEI or password;
// the chosen customer brings its telephone.
class App_GeneralRepair : public RepairEntryDialog {
public:
    App_GeneralRepair(const zekString& orderNumber, const zekString& customerId)
        : RepairEntryDialog(0, orderNumber, customerId) {}
};
