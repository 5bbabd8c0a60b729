/*
 * Declares a dashboard type that adds just a constructor to App_ProfileDashboard.
 */
#pragma once

#include "app/shell/App_Dashboard_Pos.h"

class App_Dashboard_TitleRental : public App_ProfileDashboard {
public:
    App_Dashboard_TitleRental();
};
