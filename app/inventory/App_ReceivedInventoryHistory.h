#pragma once

#include "foundation/zekString.h"
#include "ui/grids/zekGridDatabase.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekTablePanel.h"

// The received-stock rows of a range of days, one order or one supplier, with the correction of a
// row's quantity and its removal. Both keep the order's received quantities in step; neither moves
// the product's running count, which follows the rows at the next stock rebuild.
class App_ReceivedInventoryHistory : public zekTablePanel, public zekActionHandler {
public:
    App_ReceivedInventoryHistory();
    ~App_ReceivedInventoryHistory() override;

    void actionPerformed(ActionEvent*) override {}
    // Dates of eight characters bound the range; an order wins over a supplier.
    void refresh(const zekString& startDate, const zekString& endDate, const zekString& purchaseOrderId,
                 const zekString& supplierId, const zekString& productId);
    void editSelectedItem();
    void deleteSelectedItem();

    zekGridDatabase& getGrid() { return grid; }

private:
    // The selected row's key, quantity, order and product; 0 (after the warning) without one.
    int readSelected(zekString& id, zekString& quantity, zekString& orderId, zekString& productId);
    // The row's write and the order lines' share of the change, in one transaction.
    int correct(const zekString& id, const zekString* newQuantity, const zekString& orderId,
                const zekString& productId, int change);
    void reload();

    zekGridDatabase grid;
};
