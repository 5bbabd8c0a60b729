#include "app/sales/App_QuotePanel.h"

#include "app/sales/App_SaleDialog.h"
#include "app/sales/productSearch.h"
#include "app/sales/salesScreenKit.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/currentUserRights.h"
#include "app/shell/screenServices.h"
#include "foundation/documentOpener.h"
#include "foundation/zekFile.h"
#include "records/core/Customer.h"
#include "records/core/Product.h"
#include "records/core/QuoteHeader.h"
#include "records/core/lineTaxes.h"
#include "ui/dialogs/zekGetNumberDialog.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"

#include <cmath>

namespace {

struct Command {
    const char16_t* caption;
    const char16_t* id;
    const char16_t* image;
};

constexpr Command kCommands[] = {{u"Select Customer", u"SelectCustomer", u"customersetup.gif"},
                                 {u"New Quote", u"NewQuote", u"new.gif"},
                                 {u"Lookup Quote#", u"LookupQuoteByNumber", u"find.gif"},
                                 {u"Lookup Quote", u"LookupQuote", u"find.gif"},
                                 {u"Set Discount", u"SetDiscount", u"discount.gif"},
                                 {u"Set Surcharge", u"SetSurcharge", u"surcharge.gif"},
                                 {u"Save", u"Save", u"save.gif"},
                                 {u"Print", u"Print", u"print.gif"},
                                 {u"Convert to Order", u"ConvertToOrder", u"convert.gif"},
                                 {u"Void", u"Void", u"delete.gif"}};

zekString money(double value) {
    return zekString::fromDouble(value, 2);
}

// A stored quantity as the screen edits it: whole numbers without decimals, a fraction kept, so
// that saving a loaded quote again stores what it held.
zekString quantityText(double quantity) {
    if (quantity == std::trunc(quantity)) return zekString::fromDouble(quantity, 0);
    zekString text = zekString::fromDouble(quantity, 4);
    while (text.endsWith(u"0")) text = text.left(text.length() - 1);
    return text;
}

double cellNumber(zekGrid& grid, std::int64_t row, const char16_t* column) {
    zekString text;
    grid.getValue(row, column, text);
    return text.trim().toDouble(-1);
}

} // namespace

App_QuotePanel::App_QuotePanel() {
    buildComponents();
    layOut();
    discountPercent = 0;
    surchargeAmount = 0;
    changed = 0;
    minimumSearchLength = 1;
    recomputeTotals();
    setEditingEnabled(1);
    requestFocus(&skuField);
}

App_QuotePanel::~App_QuotePanel() = default;

void App_QuotePanel::buildComponents() {
    for (const Command& command : kCommands)
        buttons.addItem(command.caption, command.id, salesImagePath(command.image), themePanelColor(),
                        themePanelTextColor());
    buttons.setColumns(3);
    buttons.setRows(4);
    buttons.setActionHandler(this);

    titleLabel.setText(u"New Quote");
    titleLabel.setFont(u"Arial", 12, 1, 0);
    titleLabel.setForegroundColor(zekColor(128, 0, 0));

    setUpProductSearch({itemCaption, skuField, nameField, searchGrid}, u"AddToQuote", u"Add To Quote", this,
                       this);
    searchGrid.addColumn(u"Category", u"Category", 1, kAlignLeft, 0, zekGridType::Text, zekString(), 9, 2,
                         zekColor(255, 255, 255), zekColor(0, 0, 0), 0);
    searchGrid.createTable();

    itemsGrid.setTitle(u"Q U O T E   I T E M S");
    itemsGrid.setShowRowNumbers(0);
    itemsGrid.addColumn(u"Name", u"Name", 6, kAlignLeft, 0, zekGridType::Text);
    itemsGrid.addColumn(u"Price", u"Price", 3, kAlignRight, 0, zekGridType::Text);
    itemsGrid.addColumn(u"Quantity", u"Quantity", 3, kAlignCentred, 1, zekGridType::Number);
    itemsGrid.addColumn(u"ItemTotal", u"Total", 3, kAlignRight, 0, zekGridType::Text);
    itemsGrid.addColumn(u"Delete", u"X", 1, kAlignLeft, 0, zekGridType::Button);
    const struct {
        const char16_t* name;
        int weight;
        int alignment;
    } hidden[] = {{u"ProductID", 2, kAlignLeft},
                  {u"Sku", 2, kAlignLeft},
                  {u"Category", 2, kAlignCentred},
                  {u"discountAmount", 1, kAlignLeft}};
    for (const auto& column : hidden)
        itemsGrid.addColumn(column.name, column.name, column.weight, column.alignment, 0, zekGridType::Text,
                            zekString(), 9, 2, zekColor(255, 255, 255), zekColor(0, 0, 0), 0);
    itemsGrid.setActionHandler(this);
    itemsGrid.setDataChangeHandler(this);

    discountCaption.setText(u"Discount%:");
    surchargeCaption.setText(u"Surcharge Amount:");
    discountCaption.setAlignment(kAlignLeft);
    surchargeCaption.setAlignment(kAlignLeft);
    for (zekLabel* value : {&discountValue, &surchargeValue}) {
        value->setAlignment(kAlignCentred);
        value->setBorder(1);
    }
    subtotalCaption.setText(u"Subtotal: ");
    discountTotalCaption.setText(u"Discount: ");
    surchargeTotalCaption.setText(u"Surcharge: ");
    totalCaption.setText(u"Total: ");
    for (zekLabel* value : {&subtotalValue, &discountTotalValue, &surchargeTotalValue, &totalValue})
        value->setBorder(1);
}

void App_QuotePanel::layOut() {
    for (int size : {200, 10, FILL, 10, FILL, 140}) addColumn(size, -1);
    for (int size : {30, 2, 100, 5, 40, 5, FILL}) addRow(size, -1);
    add(&customerPanel, 0, 0, 3, 3);
    add(&buttons, 4, 0, 2, 5);

    itemRow.setBorder(1);
    for (int size : {70, FILL, FILL, 130}) itemRow.addColumn(size, -1);
    itemRow.addRow(FILL, -1);
    itemRow.add(&itemCaption, 0, 0, 1, 1);
    itemRow.add(&skuField, 1, 0, 1, 1);
    itemRow.add(&nameField, 2, 0, 1, 1);
    itemRow.add(&titleLabel, 3, 0, 1, 1);
    add(&itemRow, 0, 4, 3, 1);

    for (int size : {FILL, 10, 150, 150, 150, 150}) lowerBlock.addColumn(size, -1);
    for (int size : {30, FILL, 50, 30, 30, 30, 30, 30}) lowerBlock.addRow(size, -1);
    lowerBlock.add(&searchGrid, 0, 0, 1, 8);
    lowerBlock.add(&itemsGrid, 2, 0, 4, 4);
    lowerBlock.add(&discountCaption, 2, 4, 1, 1);
    lowerBlock.add(&discountValue, 2, 5, 1, 1);
    lowerBlock.add(&surchargeCaption, 3, 4, 1, 1);
    lowerBlock.add(&surchargeValue, 3, 5, 1, 1);
    lowerBlock.add(&subtotalCaption, 4, 4, 1, 1);
    lowerBlock.add(&subtotalValue, 5, 4, 1, 1);
    lowerBlock.add(&discountTotalCaption, 4, 5, 1, 1);
    lowerBlock.add(&discountTotalValue, 5, 5, 1, 1);
    lowerBlock.add(&surchargeTotalCaption, 4, 6, 1, 1);
    lowerBlock.add(&surchargeTotalValue, 5, 6, 1, 1);
    lowerBlock.add(&totalCaption, 4, 7, 1, 1);
    lowerBlock.add(&totalValue, 5, 7, 1, 1);
    add(&lowerBlock, 0, 6, 6, 1);
}

// ---- Screen state ----

void App_QuotePanel::newQuote() {
    searchGrid.removeAllRows();
    itemsGrid.removeAllRows();
    discountPercent = 0;
    surchargeAmount = 0;
    customerId = zekString();
    customerPanel.clearFields();
    quoteKey = zekString();
    titleLabel.setText(u"New Quote");
    recomputeTotals();
    changed = 0;
    setEditingEnabled(1);
}

void App_QuotePanel::setEditingEnabled(int enabled) {
    searchGrid.setEnabled(enabled);
    itemsGrid.setEnabled(enabled);
    skuField.setEnabled(enabled);
    nameField.setEnabled(enabled);
}

void App_QuotePanel::markChanged() {
    recomputeTotals();
    changed = 1;
}

void App_QuotePanel::recomputeTotals() {
    discountValue.setText(zekString::fromDouble(discountPercent, 1) + u"%");
    surchargeValue.setText(money(surchargeAmount));
    double subtotal = 0;
    double discountTotal = 0;
    const std::int64_t rows = itemsGrid.getRowCount();
    for (std::int64_t row = 0; row < rows; ++row) {
        const double price = cellNumber(itemsGrid, row, u"Price");
        const double quantity = cellNumber(itemsGrid, row, u"Quantity");
        const double amount = quantity * price;
        subtotal += amount;
        double tax1 = 0, tax2 = 0, tax3 = 0, discount = 0;
        computeLineTaxes(quantity, price, 0, 1, 0, 0, 0, 0, 0, discountPercent, tax1, tax2, tax3, discount);
        discountTotal += discount;
        itemsGrid.setValue(row, u"ItemTotal", money(amount));
        itemsGrid.setValue(row, u"discountAmount", money(discount));
    }
    subtotalValue.setText(money(subtotal));
    discountTotalValue.setText(money(discountTotal));
    surchargeTotalValue.setText(money(surchargeAmount));
    totalValue.setText(money(subtotal + surchargeAmount - discountTotal));
}

void App_QuotePanel::showCustomer(const zekString& id) {
    customerPanel.clearFields();
    if (id.length() == 0) {
        customerId = zekString();
        return;
    }
    zekString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    if (id.equalsNoCase(walkIn)) {
        customerId = id;
        customerPanel.showName(u"Walk-in Customer");
        return;
    }
    Customer customer;
    if (!customer.loadByZekuid(id)) {
        showErrorMessage(u"Error loading record information for customer ID: " + id, u"");
        return;
    }
    customerId = id;
    customerPanel.showCustomer(customer);
}

void App_QuotePanel::searchProducts() {
    ProductSearchRequest request;
    request.sku = skuField.getText();
    request.name = nameField.getText();
    request.minimumLength = minimumSearchLength;
    request.currentLocationOnly = 1;
    request.category = u"Merchandise";
    fillProductSearch(this, searchGrid, request);
}

// ---- Events ----

void App_QuotePanel::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    const zekString& command = event->commandText;
    if (source == buttons.getId()) {
        if (command == u"SelectCustomer")
            selectCustomer();
        else if (command == u"SetDiscount")
            setDiscount();
        else if (command == u"SetSurcharge")
            setSurcharge();
        else if (command == u"NewQuote") {
            if (confirmSaveChanges() == 1) newQuote();
        } else if (command == u"LookupQuoteByNumber")
            lookupQuoteByNumber();
        else if (command == u"LookupQuote")
            lookupQuote();
        else if (command == u"Save")
            saveQuote();
        else if (command == u"Print")
            printQuote();
        else if (command == u"Void")
            voidQuote();
        else if (command == u"ConvertToOrder")
            convertToOrder();
    } else if (source == searchGrid.getId()) {
        if (command.equalsNoCase(u"AddToQuote")) addToQuote();
    } else if (source == itemsGrid.getId()) {
        if (command.equalsNoCase(u"Delete")) deleteLine();
    } else {
        return;
    }
    requestFocus(&skuField);
}

void App_QuotePanel::dataChanged(ChangeEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == itemsGrid.getId()) {
        markChanged();
        return;
    }
    zekTextField* field = source == skuField.getId()    ? &skuField
                          : source == nameField.getId() ? &nameField
                                                        : nullptr;
    if (field == nullptr) return;
    if (field->getText().trim().length() >= minimumSearchLength) searchProducts();
}

void App_QuotePanel::selectCustomer() {
    RecordSelector selector;
    zekString id, name;
    if (!selector.selectCustomer(this, id, name, 1, 0, 0, 0)) return;
    showCustomer(id);
}

void App_QuotePanel::setDiscount() {
    // The rate carries into the order made from the quote, so it takes the order discount right.
    if (!requireRight(this, u"DiscountOrders")) return;
    zekString value;
    if (!zekGetNumberDialog::getNumber(this, 0, 100, 1, u"Discount Percent", value, u"Discount Quote"))
        return;
    discountPercent = value.toDouble(-1);
    markChanged();
}

void App_QuotePanel::setSurcharge() {
    zekString value;
    if (!zekGetNumberDialog::getNumber(this, 0, 9999999, 2, u"Surcharge Amount", value, u"Surcharge")) return;
    surchargeAmount = value.toDouble(-1);
    markChanged();
}

void App_QuotePanel::addToQuote() {
    const std::int64_t selected = searchGrid.getSelectedRow();
    if (selected < 0) return;
    zekString sku, name, price;
    searchGrid.getValue(selected, u"Sku", sku);
    searchGrid.getValue(selected, u"Name", name);
    searchGrid.getValue(selected, u"Price", price);
    Product product;
    if (!product.loadBySku(sku)) return;
    // A row of flag 1 draws its "X" button.
    const std::int64_t row = itemsGrid.addRow(1);
    if (row < 0) return;
    itemsGrid.setValue(row, u"ProductID", product.zekuid);
    itemsGrid.setValue(row, u"Name", name);
    itemsGrid.setValue(row, u"Sku", sku);
    itemsGrid.setValue(row, u"Price", price);
    itemsGrid.setValue(row, u"Quantity", u"1");
    itemsGrid.setValue(row, u"ItemTotal", price);
    itemsGrid.setValue(row, u"Category", product.CategoryID);
    markChanged();
}

void App_QuotePanel::deleteLine() {
    const std::int64_t row = itemsGrid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the item you wish to remove from the quote", u"");
        return;
    }
    if (showQuestionMessage(u"Are you sure you want to remove the selected item from the quote?",
                            u"Confirm Deletion", kQuestionYesNo) != kAnswerYes)
        return;
    itemsGrid.deleteRow(row);
    markChanged();
}

// ---- Stored quotes ----

int App_QuotePanel::resolveQuote(const zekString& key, QuoteHeader& quote) {
    if (key.length() == 0) return 0;
    return quote.loadByZekuid(key) || quote.loadByNativeId(key) ? 1 : 0;
}

int App_QuotePanel::saveQuote() {
    const std::int64_t rows = itemsGrid.getRowCount();
    if (rows <= 0) {
        showWarningMessage(u"No items have been added to the quote.", u"Nothing to Save");
        return 0;
    }
    if (customerId.length() == 0) {
        showErrorMessage(u"No customer is selected, please select a customer and click [Save Quote] again",
                         u"");
        return 0;
    }
    recomputeTotals();
    setCursor(kWaitCursor);
    quoteKey.trim();
    QuoteHeader quote;
    if (quoteKey.length() > 0) {
        if (!resolveQuote(quoteKey, quote)) {
            setCursor(kArrowCursor);
            showErrorMessage(u"Error retrieving the original quote in order to update it", u"");
            return 0;
        }
        quote.clearLines();
    }
    quote.CustomerID = customerId;
    quote.SurchargeAmount = surchargeAmount;
    quote.DiscountPercent = discountPercent;
    const zekString employeeId = getApplication().getCurrentUserId();
    for (std::int64_t row = 0; row < rows; ++row) {
        zekString productId, sku, name, category;
        itemsGrid.getValue(row, u"ProductID", productId);
        itemsGrid.getValue(row, u"Sku", sku);
        itemsGrid.getValue(row, u"Name", name);
        itemsGrid.getValue(row, u"Category", category);
        quote.addLine(productId, sku, category, name, cellNumber(itemsGrid, row, u"Quantity"),
                      cellNumber(itemsGrid, row, u"Price"), employeeId);
    }
    zekString message;
    if (!quote.saveWithLines(message)) {
        setCursor(kArrowCursor);
        showErrorMessage(message, u"");
        return 0;
    }
    quoteKey = quote.zekuid;
    loadQuote(quoteKey);
    changed = 0;
    setCursor(kArrowCursor);
    showInformationMessage(u"Quote saved!", u"");
    return 1;
}

int App_QuotePanel::loadQuote(const zekString& key) {
    QuoteHeader quote;
    if (!resolveQuote(key, quote)) {
        showErrorMessage(u"No match found for the quote number you entered", u"Error loading quote");
        return 0;
    }
    const zekString resolvedKey = key;
    setCursor(kWaitCursor);
    newQuote();
    itemsGrid.setRepaintEnabled(0);
    surchargeAmount = quote.SurchargeAmount;
    discountPercent = quote.DiscountPercent;
    for (const QuoteDetail& line : quote.lines) {
        const std::int64_t row = itemsGrid.addRow(1);
        if (row < 0) continue;
        itemsGrid.setValue(row, u"ProductID", line.ProductID);
        itemsGrid.setValue(row, u"Name", line.Name);
        itemsGrid.setValue(row, u"Sku", line.Sku);
        itemsGrid.setValue(row, u"Price", money(line.UnitPrice));
        itemsGrid.setValue(row, u"Quantity", quantityText(line.QuoteQuantity));
        itemsGrid.setValue(row, u"Category", line.CategoryID);
    }
    quoteKey = resolvedKey;
    showCustomer(quote.CustomerID);
    customerId = quote.CustomerID;
    titleLabel.setText(u"Quote " + quote.NativeID);
    itemsGrid.setRepaintEnabled(1);
    recomputeTotals();
    setEditingEnabled(1);
    setCursor(kArrowCursor);
    return 1;
}

int App_QuotePanel::confirmSaveChanges() {
    if (changed == 0) return 1;
    const int answer =
        showQuestionMessage(u"Save changes to the current quote?", u"Confirm Save?", kQuestionYesNoCancel);
    if (answer == kAnswerYes) return saveQuote();
    if (answer == kAnswerNo) return 1;
    return 0;
}

void App_QuotePanel::lookupQuoteByNumber() {
    zekString number;
    if (!zekGetStringDialog::getString(this, u"Quote Number:", number, 0,
                                       u"Enter the quote number you wish to view", -1, -1))
        return;
    if (number.length() == 0) return;
    if (confirmSaveChanges() != 1) return;
    loadQuote(number);
}

void App_QuotePanel::lookupQuote() {
    RecordSelector selector;
    zekString id, text;
    if (!selector.selectQuote(this, id, text)) return;
    loadQuote(id);
}

int App_QuotePanel::printQuote() {
    if (confirmSaveChanges() == 0) return 0;
    quoteKey.trim();
    if (quoteKey.length() == 0) {
        showErrorMessage(u"Please select the quote you wish to print", u"");
        return 0;
    }
    QuoteHeader quote;
    if (!resolveQuote(quoteKey, quote)) {
        showErrorMessage(u"Error retrieving the quote detail", u"");
        return 0;
    }
    zekString page;
    reportScreens().buildQuoteHtml(quote, page);
    if (page.length() == 0) return 1;
    // The temporary folder comes with its separator.
    const zekString path = zekFile::getTempFolder() + u"QUOTE.html";
    if (zekFile::writeTextFile(path, page)) openDocument(path);
    return 1;
}

void App_QuotePanel::voidQuote() {
    if (quoteKey.length() > 0 && itemsGrid.getRowCount() > 0) {
        if (showQuestionMessage(u"Are you sure you want to void this quote?", u"Confirm Void",
                                kQuestionYesNo) == kAnswerYes) {
            QuoteHeader quote;
            // A quote already gone leaves nothing to delete.
            if (resolveQuote(quoteKey, quote) && !QuoteHeader::deleteRow(quote.zekuid)) {
                showErrorMessage(u"Error voiding the selected quoted", u"");
                return;
            }
        }
    }
    newQuote();
}

void App_QuotePanel::convertToOrder() {
    if (confirmSaveChanges() != 1) return;
    if (itemsGrid.getRowCount() == 0) {
        showWarningMessage(u"This quote does not contain any items", u"");
        return;
    }
    if (showQuestionMessage(u"Are you sure you want to convert this quote to an order?",
                            u"Confirm Conversion", kQuestionYesNo) != kAnswerYes)
        return;
    App_SaleDialog sale{zekString()};
    sale.setOrderSaveListener(this);
    sale.openFromQuote(this, quoteKey);
}

void App_QuotePanel::orderSaved(const zekString&, const zekString&) {
    if (quoteKey.length() == 0) return;
    const zekString key = quoteKey;
    newQuote();
    QuoteHeader quote;
    if (resolveQuote(key, quote)) QuoteHeader::deleteRow(quote.zekuid);
}
