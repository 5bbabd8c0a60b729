/*
 * Puts the profile panel on top and offers the storeCommands() list.
 */
#include "app/shell/dashboards/App_Dashboard_Wholesale.h"

App_Dashboard_Wholesale::App_Dashboard_Wholesale()
    : App_ProfileDashboard(Layout::ProfileOnTop, zekString(), storeCommands()) {}
