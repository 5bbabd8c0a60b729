/*
 * Declares a profile dashboard that differs from its base only by construction.
 */
#pragma once

#include "app/shell/dashboards/App_ProfileDashboard.h"

class App_Dashboard_Wholesale : public App_ProfileDashboard {
public:
    App_Dashboard_Wholesale();
};
