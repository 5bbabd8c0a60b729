#pragma once

#include "app/inventory/ProductStockListDialog.h"

class ProductInventory;
class ProductInventoryItemDialog;

// "Product Inventory": the stock entries received for one product, from which supplier, how
// many and at what cost per unit.
class ProductInventoryDialog : public ProductStockListDialog {
public:
    explicit ProductInventoryDialog(const zekString& productId);
    ~ProductInventoryDialog() override;

protected:
    zekString gridTitle() const override { return u"Product Inventory"; }
    void addFirstColumn() override;
    void loadRows() override;
    void addItem() override;
    void editItem() override;
    int deleteStoredRow(const zekString& id) override;

private:
    // The form's answer into the entry, saved; 0 after the failure's box.
    int storeEntry(ProductInventory& entry, const ProductInventoryItemDialog& form, const zekString& failure);
};
