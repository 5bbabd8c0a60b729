#pragma once

#include "app/shell/screenServices.h"
#include "records/operations/FloorLayoutItem.h"
#include "ui/widgets/zekIconGrid.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekTablePanel.h"

// The dining room's seating plan: the tables of the floor layout with their status. A click seats
// or reserves a table, opens its order in the sale screen or frees it; the sale screen reports
// each save of an order opened here, which marks the table occupied or, once settled, free.
class App_TableSelectorPanel : public zekTablePanel,
                               public App_OrderSavelistener,
                               public zekMouseHandler,
                               public zekActionHandler {
public:
    App_TableSelectorPanel();
    ~App_TableSelectorPanel() override;

    void reload();
    void reloadFloorLayout() { reload(); }
    void showTableStatus(const FloorLayoutItem& table);
    void tableClicked(ActionEvent* event);

    void orderSaved(const zekString& orderId, const zekString& orderNumber) override;
    void mousePerformed(MouseEvent* event) override {}
    void actionPerformed(ActionEvent* event) override { tableClicked(event); }

    zekIconGrid& getPlan() { return plan; }
    const zekString& getPendingTable() const { return pendingTable; }

private:
    // Asks for the guests and saves the table with the status; 1 when saved.
    int seatOrReserve(FloorLayoutItem& table, const zekString& status);
    void newOrder();
    void freeTable(FloorLayoutItem& table);
    int choose(int x, int y, const zekString& first, const zekString& second);

    // The table clicked last; read by orderSaved while the sale screen opened from it is open.
    zekString pendingTable;
    zekIconGrid plan;
};
