/*
 * Sets up the titled profile dashboard with five commands; their ids need only be unique within
 * this list, so 1004 is Select Order here but Quote in storeCommands().
 */
#include "app/shell/dashboards/App_Dashboard_TitleRental.h"

App_Dashboard_TitleRental::App_Dashboard_TitleRental()
    : App_ProfileDashboard(Layout::Titled, u"         QuvoRental: Rental Store Management Software",
                           {{1001, u"New Order", u"new.gif", Action::NewOrder},
                            {1002, u"Edit Order", u"edit.gif", Action::EditOrder},
                            {1004, u"Select Order", u"select.gif", Action::SelectOrder},
                            {1005, u"Quote", u"quote.gif", Action::Quote},
                            {1006, u"Layaway", u"layaway.gif", Action::Layaway}}) {}
