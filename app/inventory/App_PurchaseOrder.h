#pragma once

#include "records/core/PurchaseOrderHeader.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButtonMenu.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekTablePanel.h"

// The order's lines. A line added or deleted by a command is an edit as a typed cell is: the close
// question, Print and Email Order look at the one changed flag.
class PurchaseOrderLinesGrid : public zekGridMemory {
public:
    void markChanged() {
        changed = 1;
        repaint();
    }
};

// The purchase order being edited: its supplier, a grid of its lines and the side menu of
// commands. The grid is the editing copy of the lines; each save rebuilds the order's lines from it.
class App_PurchaseOrder : public zekTablePanel, public zekActionHandler {
public:
    // The command menu's item ids.
    enum Command {
        NewOrder = 1,
        FindOrder = 2,
        FindOrderByNumber = 3,
        AddItem = 6,
        DeleteItem = 7,
        Save = 13,
        Print = 26,
        EmailOrder = 27,
    };

    App_PurchaseOrder();
    ~App_PurchaseOrder() override;

    void actionPerformed(ActionEvent* event) override;
    void runCommand(int command);

    void newOrder();
    void findOrder();
    void findOrderByNumber();
    int loadOrder(const zekString& id);
    int loadOrderByNumber(const zekString& number);
    void showOrder();
    void showSupplier(const zekString& supplierId);
    void addItem();
    void deleteItem();
    int saveOrder();
    int deleteOrder();
    void printOrder();
    void emailOrder();
    // Asks "SAVE CHANGES?" over unsaved lines; 0 when the window must stay open.
    int querySaveChanges();

    const PurchaseOrderHeader& getOrder() const { return order; }
    zekGridMemory& getGrid() { return grid; }
    zekTextField& getSupplierField() { return supplierField; }
    zekButtonMenu& getMenu() { return menu; }

private:
    void clearGrid(const zekString& title);
    // Writes the order's page to "PORDER.html" in the temporary folder; 0 when there is no page.
    int writeOrderPage(zekString& path);

    PurchaseOrderHeader order; // the order being edited; cleared while none is held
    zekLabel supplierCaption;
    zekTextField supplierField;
    zekButtonMenu menu;
    PurchaseOrderLinesGrid grid;
};
