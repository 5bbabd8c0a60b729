#pragma once

#include "app/inventory/ProductStockListDialog.h"

class ProductCosting;

// "Product Costing": what goes into one product, each ingredient with its quantity and cost.
// Nothing else reads the list.
class ProductCostingDialog : public ProductStockListDialog {
public:
    explicit ProductCostingDialog(const zekString& productId);
    ~ProductCostingDialog() override;

protected:
    zekString gridTitle() const override { return u"Product Ingredients"; }
    void addFirstColumn() override;
    void loadRows() override;
    void addItem() override;
    void editItem() override;
    int deleteStoredRow(const zekString& id) override;

private:
    // The entry form over the three texts; 1 after OK with a description.
    // The texts into the ingredient, checked and saved; 0 after the failure's box.
    int storeIngredient(ProductCosting& ingredient, const zekString& description, const zekString& quantity,
                        const zekString& cost, const zekString& failure);
    int askIngredient(const zekString& title, zekString& description, zekString& quantity, zekString& cost);
};
