#include "app/shell/dashboards/App_Dashboard_Jewelry.h"

App_Dashboard_Jewelry::App_Dashboard_Jewelry()
    : App_ProfileDashboard(Layout::NoTitle, zekString(),
                           {{1001, u"New Order", u"new.gif", Action::NewOrder},
                            {1002, u"Edit Order", u"edit.gif", Action::EditOrder},
                            {1003, u"Repair", u"repair.gif", Action::Repair},
                            {1004, u"Quote", u"quote.gif", Action::Quote},
                            {1005, u"Layaway", u"layaway.gif", Action::Layaway}}) {}
