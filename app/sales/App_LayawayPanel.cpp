/*
 * Ties product search, the chosen customer and that customer's layaway items together on one
 * panel. customerId is the shared state: chooseCustomer sets it, and loading items, placing a
 * product and saving the note all stop early while it is empty. Buttons and grid commands arrive
 * in actionPerformed, which hands each to one method and uses its answer to decide on the focus.
 * Placing a product, or changing an item's payments, is followed by a reload, so the items grid
 * shows what is stored.
 */
#include "app/sales/App_LayawayPanel.h"

#include "app/sales/App_LayawayPanelPaymentsDialog.h"
#include "app/sales/productSearch.h"
#include "app/sales/salesScreenKit.h"
#include "app/shell/RecordSelector.h"
#include "records/core/Customer.h"
#include "records/core/Layaway.h"
#include "records/core/Product.h"
#include "records/operations/TaxRate.h"
#include "ui/dialogs/zekGetNumberDialog.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"

// The components are set up before they are laid out, and the focus is asked for last, so the
// screen is ready for a SKU at once.
App_LayawayPanel::App_LayawayPanel() {
    minimumSearchLength = 1;
    buildComponents();
    layOut();
    requestFocus(&skuField);
}

App_LayawayPanel::~App_LayawayPanel() = default;

void App_LayawayPanel::buildComponents() {
    setUpImageButtons(this, {{&findButton, u"Find", u"find.gif"},
                             {&saveNoteButton, u"Save Note", u"save.gif"},
                             {&selectCustomerButton, u"Select Customer", u"select.gif"}});
    noteCaption.setText(u"CUSTOMER NOTE:");
    noteCaption.setAlignment(kAlignLeft);
    merchandiseBox.setText(u"Merchandise");
    servicesBox.setText(u"Services");
    rentalBox.setText(u"Rental Products");

    // The command text given here must match the one compared in actionPerformed, spelling
    // included, or the grid's action would be ignored.
    setUpProductSearch({itemCaption, skuField, nameField, searchGrid}, u"PlaceOnLayway", u"Place on Layaway",
                       this, this);
    searchGrid.createTable();

    itemsGrid.setTitle(u"LAYAWAY ITEMS");
    itemsGrid.setShowRowNumbers(0);
    itemsGrid.setSelectionHandler(this);
    itemsGrid.setActionHandler(this);
    itemsGrid.setShowDeleteButton(1);
    // The column names double as keys. deleteItem reads PaymentsTotal by name, and
    // ShowItemPayments is the command actionPerformed waits for, so a renamed column needs the
    // same change there.
    itemsGrid.addColumn(u"Name", u"Name", 6, kAlignLeft, 0, zekGridType::Text);
    itemsGrid.addColumn(u"UnitPrice", u"Unit Price", 3, kAlignRight, 0, zekGridType::Money);
    itemsGrid.addColumn(u"OrderQuantity", u"Quantity", 3, kAlignCentred, 1, zekGridType::Number);
    itemsGrid.addColumn(u"ItemTotal", u"Total", 3, kAlignRight, 0, zekGridType::Money);
    itemsGrid.addColumn(u"PaymentsTotal", u"Payments", 3, kAlignRight, 0, zekGridType::Money);
    itemsGrid.addColumn(u"ShowItemPayments", u"Payments", 3, kAlignRight, 0, zekGridType::Button);
}

void App_LayawayPanel::layOut() {
    for (int size : {FILL, 10, FILL, 140}) addColumn(size, -1);
    // Rows 1, 3 and 5 are only gaps; the content sits in rows 0, 2, 4 and 6. The customer panel
    // spans rows 0 to 2, 30 + 2 + 125 = 157 high, and so lines up with the note caption and note
    // area beside it.
    for (int size : {30, 2, 125, 5, 40, 5, FILL}) addRow(size, -1);
    customerPanel.add(&selectCustomerButton, 3, 4, 3, 1);
    add(&customerPanel, 0, 0, 1, 3);
    add(&noteCaption, 2, 0, 1, 1);
    add(&saveNoteButton, 3, 0, 1, 1);
    add(&noteArea, 2, 2, 2, 1);

    searchBar.setBorder(1);
    for (int size : {120, FILL, FILL, 100, 50, 100, 100, 140}) searchBar.addColumn(size, -1);
    searchBar.addRow(FILL, -1);
    searchBar.add(&itemCaption, 0, 0, 1, 1);
    searchBar.add(&skuField, 1, 0, 1, 1);
    searchBar.add(&nameField, 2, 0, 1, 1);
    searchBar.add(&findButton, 3, 0, 1, 1);
    searchBar.add(&merchandiseBox, 5, 0, 1, 1);
    searchBar.add(&servicesBox, 6, 0, 1, 1);
    searchBar.add(&rentalBox, 7, 0, 1, 1);
    add(&searchBar, 0, 4, 4, 1);

    for (int size : {FILL, 10, FILL}) gridsPanel.addColumn(size, -1);
    for (int size : {30, FILL, 25, 75, 25, 25, 25}) gridsPanel.addRow(size, -1);
    // Both grids span all seven rows, so they share the full height and split the width evenly
    // around the 10-wide gap.
    gridsPanel.add(&searchGrid, 0, 0, 1, 7);
    gridsPanel.add(&itemsGrid, 2, 0, 1, 7);
    add(&gridsPanel, 0, 6, 4, 1);
}

int App_LayawayPanel::loadLayawayItems() {
    if (customerId.length() == 0) return 0;
    // Repainting is held back while the filter and rows are replaced, and must be switched on
    // again afterwards. The old filters are cleared first; otherwise the previous customer's
    // filter would still apply beside the new one.
    itemsGrid.setRepaintEnabled(0);
    itemsGrid.clearFilters();
    itemsGrid.addFilter(u"CustomerID", u"=", customerId, 0, 0);
    itemsGrid.load(Layaway::tableName(), u"lastupdatedate", 0);
    itemsGrid.setRepaintEnabled(1);
    return 1;
}

// Serves both the Find button and typing. The two texts go into one request together with the
// minimum length, and the warning appears only when fillProductSearch turns the request down.
void App_LayawayPanel::findProducts() {
    ProductSearchRequest request;
    request.sku = skuField.getText();
    request.name = nameField.getText();
    request.minimumLength = minimumSearchLength;
    if (!fillProductSearch(this, searchGrid, request))
        showWarningMessage(
            u"You must enter at minimum 2 characters in either the SKU, or the description search "
            u"boxes, and then click the Find button again",
            u"");
}

void App_LayawayPanel::dataChanged(ChangeEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    zekTextField* field = source == skuField.getId()    ? &skuField
                          : source == nameField.getId() ? &nameField
                                                        : nullptr;
    // Blanks at the ends do not count towards the length. With a minimum of 1, typing "A" searches
    // at once, while a lone space or a change in another control does nothing.
    if (field != nullptr && field->getText().trim().length() >= minimumSearchLength) findProducts();
}

// focus starts as true and is replaced by the answer of the methods that have one. Unknown sources
// and grid commands return early, so they do not pull the cursor away from where the user is.
void App_LayawayPanel::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    const zekString& command = event->commandText;
    bool focus = true;
    if (source == selectCustomerButton.getId())
        focus = selectCustomer();
    else if (source == findButton.getId())
        findProducts();
    else if (source == saveNoteButton.getId())
        focus = saveNote();
    else if (source == searchGrid.getId()) {
        if (!command.equalsNoCase(u"PlaceOnLayway")) return;
        focus = placeOnLayaway();
    } else if (source == itemsGrid.getId()) {
        if (itemsGrid.isDeleteRowAction(command))
            focus = deleteItem();
        else if (command.equalsNoCase(u"ShowItemPayments"))
            focus = showItemPayments();
        else
            return;
    } else {
        return;
    }
    if (focus) requestFocus(&skuField);
}

bool App_LayawayPanel::selectCustomer() {
    RecordSelector selector;
    zekString id, name;
    if (!selector.selectCustomer(this, id, name, 1, 0, 0, 0)) return false;
    chooseCustomer(id);
    return true;
}

// The record is loaded before anything is changed, so an unknown id leaves the current customer,
// note and items in place. customerId must be set before loadLayawayItems, which filters by it.
int App_LayawayPanel::chooseCustomer(const zekString& id) {
    Customer customer;
    if (!customer.loadByZekuid(id)) return 0;
    customerId = customer.zekuid;
    customerPanel.showCustomer(customer);
    noteArea.setText(customer.Note);
    if (customerId.length() > 0) {
        setCursor(kWaitCursor);
        loadLayawayItems();
        setCursor(kArrowCursor);
    }
    return 1;
}

// Needs a customer, then a selected product, then a quantity from 1 to 999999, in that order. A
// missing customer or an unanswered quantity gives false and leaves the focus alone.
bool App_LayawayPanel::placeOnLayaway() {
    if (customerId.length() == 0) {
        showWarningMessage(u"Please select a customer first", u"");
        return false;
    }
    const std::int64_t selected = searchGrid.getSelectedRow();
    if (selected < 0) return true;
    zekString quantity = u"1";
    if (!zekGetNumberDialog::getNumber(this, 1, 999999, 0, u"Quantity", quantity,
                                       u"Enter quantity to layaway"))
        return false;
    zekString sku;
    searchGrid.getValue(selected, u"Sku", sku);
    // The grid supplies only the SKU; the product itself is loaded again, so price and tax
    // settings come from the record and not from the search results.
    Product product;
    if (!product.loadBySku(sku)) return true;

    // Name, price and VAT figures are copied into the layaway row, which thus carries its own
    // values beside the product's id.
    Layaway item;
    item.CustomerID = customerId;
    item.EmployeeID = getApplication().getCurrentUserId();
    item.ProductID = product.zekuid;
    item.Sku = product.Sku;
    item.CategoryID = product.CategoryID;
    item.Name = product.Name;
    item.OrderQuantity = quantity.toDouble(-1);
    item.UnitPrice = product.Price;
    item.IsTaxExempt = product.IsTaxExempt;
    item.VATIncluded = product.VATIncluded;
    item.VATAmountPerUnit = product.VATAmount;
    // The rates in force are recorded; no tax is charged on a layaway.
    TaxRate rates;
    // For a tax-exempt product the rates are not even loaded, and the item's three rates stay as a
    // new Layaway has them.
    if (!product.IsTaxExempt && rates.loadCurrent()) {
        item.Tax1Rate = rates.Tax1Rate.toDouble(-1);
        item.Tax2Rate = rates.Tax2Rate.toDouble(-1);
        item.Tax3Rate = rates.Tax3Rate.toDouble(-1);
    }
    zekString message;
    if (item.save(message)) loadLayawayItems();
    return true;
}

bool App_LayawayPanel::deleteItem() {
    const std::int64_t row = itemsGrid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the layaway item you wish to delete", u"");
        return true;
    }
    double paid = 0;
    itemsGrid.getValueAsDouble(row, u"PaymentsTotal", paid);
    // Amounts up to one cent count as nothing paid, which absorbs rounding. An item with 25.00
    // paid is refused; one with 0.00 goes on to the question.
    if (paid > 0.01) {
        showErrorMessage(
            u"Payments have already been made on this layway item, you must delete the payments first "
            u"before you may delete this item",
            u"");
        return true;
    }
    if (showQuestionMessage(u"Are you sure you want to delete the selected layaway item?",
                            u"Confirm Deletion", kQuestionYesNo) == kAnswerYes)
        itemsGrid.deleteRow(row);
    return true;
}

bool App_LayawayPanel::showItemPayments() {
    const std::int64_t row = itemsGrid.getSelectedRow();
    if (row < 0) return true;
    zekString id;
    itemsGrid.getValue(row, u"zekuid", id);
    if (id.length() == 0) {
        showErrorMessage(u"Error retrieving the selected item id", u"");
        return true;
    }
    App_LayawayPanelPaymentsDialog payments(id);
    payments.showModal(this);
    // Read after the modal dialog has closed. The reload brings PaymentsTotal up to date, which
    // deleteItem relies on when it decides whether an item may go.
    if (payments.getPaymentsChanged()) loadLayawayItems();
    return true;
}

bool App_LayawayPanel::saveNote() {
    if (customerId.length() == 0) {
        showErrorMessage(u"No customer is currently selected", u"");
        return false;
    }
    // The customer is loaded afresh and only the note replaced, so the save does not write back
    // older values of the other fields from when the customer was chosen.
    Customer customer;
    if (!customer.loadByZekuid(customerId)) return true;
    customer.Note = noteArea.getText();
    zekString message;
    if (customer.save(message))
        showInformationMessage(u"Note Saved!", u"");
    else
        showErrorMessage(message, u"Error saving the customer note");
    return true;
}
