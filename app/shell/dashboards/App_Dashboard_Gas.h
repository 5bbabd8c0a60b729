#pragma once

#include "app/shell/IDashboard.h"
#include "app/shell/dashboards/App_CustomerDashboard.h"
#include "ui/dialogs/zekVerticalCalendar.h"
#include "ui/grids/zekMultiGrid.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekSeparator.h"
#include "ui/windowing/zekTablePanel.h"

// The gas station's back-office day sheet: a calendar picks the day, and seven tables show what
// was sold, bought, spent, taken in and taxed on it, each summed per grade, product, payee,
// tender or tax. Every table adds and corrects the day's entries through its header actions.
class App_Dashboard_Gas : public zekTablePanel,
                          public zekActionHandler,
                          public zekMultiGridListener,
                          public zekSelectionHandler,
                          public IDashboard {
public:
    App_Dashboard_Gas();
    ~App_Dashboard_Gas() override;

    void setCustomerDashboard(ICustomerDashboard* dashboard) { host = dashboard; }
    void activate() override {}
    // The front screen's call on the way back from the administration page: the grades first, so
    // that the day's fuel rows find them.
    void refresh() override;

    // The fuel grade rows of the two fuel tables, at zero.
    void loadFuelGrades();
    // All seven tables for the calendar's day.
    void refreshAll();
    void loadFuelSales();
    void loadFuelPurchases();
    void loadStoreSales();
    void loadStorePurchases();
    void loadTenders();
    void loadExpenses();
    void loadCollectedTaxes();

    void actionPerformed(ActionEvent* event) override;
    void selectionPerformed(SelectionEvent* event) override;
    void onTableAction(int gridId, const zekString& action, const zekString& tableTitle, int tableId,
                       int row) override;
    void onCellAction(int, const zekString&, const zekString&, int, int) override {}

    zekTablePanel topBar;
    zekSeparator separator;
    zekLabel titleLabel;
    zekVerticalCalendar calendar;
    zekButton liveMonitorButton;
    zekMultiGrid daySheet;
    ICustomerDashboard* host = nullptr;
    zekLabel dateLabel;
    int fuelSalesTable = -1;
    int fuelPurchasesTable = -1;
    int storeSalesTable = -1;
    int storePurchasesTable = -1;
    int tendersTable = -1;
    int collectedTaxesTable = -1;
    int expensesTable = -1;

private:
    void buildContent();
    void layout();
    void addEntry(int tableId);
    void editEntries(int tableId, int row);
    void openLiveMonitor();
};
