#include "app/shell/dashboards/App_Dashboard_Pos.h"

App_Dashboard_Pos::App_Dashboard_Pos()
    : App_ProfileDashboard(Layout::Titled, u"         QuvoRetail: Point-of-Sale Software", storeCommands()) {}
