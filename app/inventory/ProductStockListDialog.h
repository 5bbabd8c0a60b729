#pragma once

#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekDialog.h"

// The frame shared by a product's stock entries and its ingredients: one list of rows kept by
// their zekuid in the hidden "itemid" column, with Add Item, Edit Item, Delete Item and Close
// beside it. Each command writes its change at once, so closing loses nothing.
class ProductStockListDialog : public zekDialog {
public:
    ProductStockListDialog(const zekString& productId, const zekString& title);
    ~ProductStockListDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override { closeAccepted(); }
    void cancelAction() override { closeCancelled(); }
    void actionPerformed(ActionEvent* event) override;

    void closeAccepted();
    void closeCancelled();

    const zekString& getProductId() const { return productId; }
    int getResult() const { return result; }
    zekGridMemory& getGrid() { return grid; }
    zekButton& getAddButton() { return addButton; }
    zekButton& getEditButton() { return editButton; }
    zekButton& getDeleteButton() { return deleteButton; }
    zekButton& getCloseButton() { return closeButton; }

protected:
    // The grid's title, caption of the first column and its rows.
    virtual zekString gridTitle() const = 0;
    virtual void addFirstColumn() = 0;
    virtual void loadRows() = 0;
    virtual void addItem() = 0;
    virtual void editItem() = 0;
    // Removes the row of that zekuid from its table; 1 when it went.
    virtual int deleteStoredRow(const zekString& id) = 0;

    // 1 with a product id; 0 after "Product ID not set".
    int requireProductId();
    // 1 with the selected row; 0 after the refusal.
    int requireSelectedRow(const zekString& refusal, std::int64_t& row);
    // A new row of the list with these cells.
    void addListedRow(const zekString& id, const zekString& first, const zekString& quantity,
                      const zekString& cost);
    void setListedRow(std::int64_t row, const zekString& id, const zekString& first,
                      const zekString& quantity, const zekString& cost);
    // The quantity as listed: its whole part.
    static zekString wholeQuantity(double quantity);

    // Name of the first column ("SupplierID" or "Description").
    zekString firstColumn;

private:
    void deleteItem();

    // Copied from the constructor.
    zekString productId;
    zekGridMemory grid;
    zekButton addButton;
    zekButton editButton;
    zekButton deleteButton;
    zekButton closeButton;
    // Nobody reads it.
    int result = 0;
};
