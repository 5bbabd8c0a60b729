#pragma once

#include "foundation/zekString.h"
#include "ui/grids/zekGridDatabase.h"
#include "ui/widgets/zekButtonMenu.h"
#include "ui/widgets/zekLabel.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekTablePanel.h"

// The stock corrections of one product with their reasons, newest day first, and their addition,
// change and removal. The product's running count is left alone: corrections reach it when the
// stock is rebuilt from its movements.
class InventoryAdjustment;

class App_InventoryAdjustments : public zekTablePanel, public zekActionHandler {
public:
    // The command menu's item ids.
    enum Command {
        SelectProduct = 1000,
        AddAdjustment = 1001,
        EditAdjustment = 1002,
        DeleteAdjustment = 1003
    };

    App_InventoryAdjustments();
    ~App_InventoryAdjustments() override;

    void actionPerformed(ActionEvent* event) override;
    void refresh();
    void setCommandsEnabled(int flag);
    // As "Select Product" leaves it once a product is chosen.
    void selectProduct(const zekString& productId, const zekString& name);

    void addAdjustment();
    void editAdjustment();
    void deleteAdjustment();

    const zekString& getProductId() const { return productId; }
    zekGridDatabase& getGrid() { return grid; }
    zekButtonMenu& getMenu() { return menu; }
    zekLabel& getFirstHeading() { return firstHeading; }
    zekLabel& getSecondHeading() { return secondHeading; }
    zekLabel& getNotice() { return notice; }

private:
    void pickProduct();
    // The reason and quantity asked for; 0 on Cancel.
    int askAdjustment(zekString& reason, zekString& quantity);
    // Reason, quantity and the user saving it, then the list again; the refusal after the prefix.
    void saveAdjustment(InventoryAdjustment& adjustment, const zekString& reason, const zekString& quantity,
                        const zekString& errorPrefix);

    // Set by "Select Product".
    zekString productId;
    zekString productName;

    zekLabel firstHeading;
    zekLabel secondHeading;
    zekButtonMenu menu;
    zekGridDatabase grid;
    zekLabel notice;
};
