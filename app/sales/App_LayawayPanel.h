#pragma once

#include "app/sales/SelectedCustomerPanel.h"
#include "ui/grids/zekGridCache.h"
#include "ui/grids/zekGridDatabase.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextArea.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekTablePanel.h"

// The layaway screen: the customer, the products found by SKU or name, the customer's layaway
// items (one Layaway row per product placed) with what has been paid on each, and the
// customer's note. Each item's payments open in their own dialog.
class App_LayawayPanel : public zekTablePanel,
                         public zekActionHandler,
                         public zekDataChangeHandler,
                         public zekSelectionHandler {
public:
    App_LayawayPanel();
    ~App_LayawayPanel() override;

    void actionPerformed(ActionEvent* event) override;
    void dataChanged(ChangeEvent* event) override;
    void selectionPerformed(SelectionEvent* event) override {}

    // 0 when no customer is selected.
    int loadLayawayItems();
    // Shows the customer with the note and items; 0, changing nothing, when the id is no customer.
    int chooseCustomer(const zekString& id);
    void findProducts();

    const zekString& getCustomerId() const { return customerId; }
    SelectedCustomerPanel& getCustomerPanel() { return customerPanel; }
    zekTextArea& getNoteArea() { return noteArea; }
    zekTextField& getSkuField() { return skuField; }
    zekTextField& getNameField() { return nameField; }
    zekButton& getFindButton() { return findButton; }
    zekButton& getSaveNoteButton() { return saveNoteButton; }
    zekButton& getSelectCustomerButton() { return selectCustomerButton; }
    zekGridCache& getSearchGrid() { return searchGrid; }
    zekGridDatabase& getItemsGrid() { return itemsGrid; }

private:
    void buildComponents();
    void layOut();
    // Each answers whether the SKU box takes the focus afterwards.
    bool selectCustomer();
    bool placeOnLayaway();
    bool deleteItem();
    bool showItemPayments();
    bool saveNote();

    // The chosen customer's zekuid; empty until one is chosen.
    zekString customerId;
    int minimumSearchLength = 1;

    SelectedCustomerPanel customerPanel{5};
    zekTablePanel searchBar;
    zekTablePanel gridsPanel;
    zekLabel noteCaption;
    zekTextArea noteArea;
    zekLabel itemCaption;
    zekTextField skuField;
    zekTextField nameField;
    zekCheckBox merchandiseBox;
    zekCheckBox servicesBox;
    zekCheckBox rentalBox;
    zekButton findButton;
    zekButton saveNoteButton;
    zekButton selectCustomerButton;
    zekGridCache searchGrid;
    zekGridDatabase itemsGrid;
};
