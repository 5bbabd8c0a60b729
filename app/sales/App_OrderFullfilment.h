#pragma once

#include "records/core/OrderHeader.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/grids/zekTextGrid.h"
#include "ui/widgets/zekButtonMenu.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekTablePanel.h"

// The lines of one saved order with what was ordered and shipped, a quantity to ship typed on any
// of them, and the save that writes one shipment row per shipped line and the order with its
// raised shipped quantities, together.
class App_OrderFullfilment : public zekTablePanel, public zekActionHandler {
public:
    // Ids of the command menu's items.
    static constexpr int kViewUnshipped = 1;
    static constexpr int kSelectOrder = 2;
    static constexpr int kSave = 13;
    static constexpr int kPrint = 26;

    App_OrderFullfilment();
    ~App_OrderFullfilment() override;

    void actionPerformed(ActionEvent* event) override;
    // With typed quantities not saved: asks, and saves on Yes; 0 keeps the window open.
    int confirmClose() override;

    // The order picker, then the picked order loaded; 0 when nothing was picked or loaded.
    int selectOrder();
    // By zekuid or order number; 0 (shown) when neither finds it, the shown order kept.
    int loadOrder(const zekString& key);
    void showCustomer(const zekString& customerId);
    // 1 when saved or when there was nothing to ship; 0 refused or failed (shown, except without
    // an order).
    int saveShippedItems();

    const OrderHeader& getOrder() const { return order; }

    // ---- The screen (the tests and the render tool drive it) ----
    zekButtonMenu commandMenu;
    zekGridMemory grid;
    zekTextGrid customerBlock;

private:
    void buildContents();
    // The label and value rows of the customer block.
    void fillCustomerBlock(const std::vector<std::pair<zekString, zekString>>& rows);

    // Written by loadOrder; the save raises its lines' shipped quantities.
    OrderHeader order;
};
