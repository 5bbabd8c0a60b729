#pragma once

#include "foundation/zekString.h"

// The one interface of every edition dashboard the front screen hosts.
class IDashboard {
public:
    virtual ~IDashboard() = default;
    virtual void activate() = 0;
    // 0 when the dashboard holds work that must not be left.
    virtual int canLeave() { return 1; }
    // Called when the administration page hands back to the front screen.
    virtual void refresh() {}
};

// The dashboards' answer of the customer the front screen has selected.
class App_SaleDialogListener {
public:
    virtual ~App_SaleDialogListener() = default;
    virtual int getSelectedCustomerId(zekString& id) = 0;
};
