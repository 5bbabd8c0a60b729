#pragma once

#include "app/editions/RepairEntryDialog.h"

// The cellular store's handset repairs, opened from its dashboard.
class App_RepairOrderDialog : public RepairEntryDialog {
public:
    explicit App_RepairOrderDialog(const zekString& orderNumber)
        : RepairEntryDialog(1, orderNumber, zekString()) {}
};
