#pragma once

#include "app/shell/dashboards/App_ProfileDashboard.h"

class App_Dashboard_Pos : public App_ProfileDashboard {
public:
    App_Dashboard_Pos();
};
