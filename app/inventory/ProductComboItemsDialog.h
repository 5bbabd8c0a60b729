#pragma once

#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekButtonMenu.h"
#include "ui/windowing/zekDialog.h"

// "Combo Items": the products a combo is made of, each with its quantity. The list is edited in
// the grid and written back as a whole by Save.
class ProductComboItemsDialog : public zekDialog {
public:
    ProductComboItemsDialog(const zekString& productId, const zekString& productName);
    ~ProductComboItemsDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override { saveItems(); }
    void cancelAction() override { cancelItems(); }
    void actionPerformed(ActionEvent* event) override;

    // Replaces the product's combo rows by the grid's; stays open, after the refusal, when a
    // quantity is no number above 0 or the rows cannot be written.
    void saveItems();
    void cancelItems();

    int getResult() const { return result; }
    zekGridMemory& getGrid() { return grid; }
    zekButtonMenu& getMenu() { return menu; }
    zekButton& getSaveButton() { return saveButton; }
    zekButton& getCancelButton() { return cancelButton; }

private:
    void addItem();
    void deleteItem();
    int writeItems(zekString& message);

    // Copied from the constructor.
    zekString productId;
    zekString productName;
    zekButtonMenu menu;
    zekGridMemory grid;
    zekButton saveButton;
    zekButton cancelButton;
    // Rows added or deleted since loading: the grid reports typed quantities only, and Cancel
    // must not drop an added item without asking.
    int rowsChanged = 0;
    // 1 after a stored Save; nobody reads it.
    int result = 0;
};
