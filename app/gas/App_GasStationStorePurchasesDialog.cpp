#include "app/gas/App_GasStationStorePurchasesDialog.h"

#include "app/gas/App_StorePurchaseFormDialog.h"
#include "app/gas/gasScreenKit.h"
#include "app/shell/imageButtons.h"
#include "foundation/dates.h"
#include "records/operations/GasStationStorePurchase.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

#include <vector>

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kCentred = 4;

void readOnlyField(zekTextField& field, int alignment) {
    field.setEnabled(0);
    field.setAlignment(alignment);
}

} // namespace

App_GasStationStorePurchasesDialog::App_GasStationStorePurchasesDialog(const zekString& date)
    : selectedDate(date) {
    setTitle(u"Store Purchase Invoice");
    setUpImageButtons(this, {{&editInvoiceButton, u"Edit Invoice", u"edit.gif"},
                             {&newInvoiceButton, u"New Invoice", u"add.gif"},
                             {&changeDateButton, u"Change Date", u"calendar.gif"},
                             {&addItemButton, u"Add Item", u"add.gif"},
                             {&editItemButton, u"Edit Item", u"edit.gif"},
                             {&deleteItemButton, u"Delete Item", u"delete.gif"},
                             {&closeButton, u"Close", u"cancel.gif"}});
    invoicesCaption.setText(u"Selected Date Invoices");
    selectedDateCaption.setText(u"SELECTED DATE:");
    vendorCaption.setText(u"Vendor: ");
    invoiceDateCaption.setText(u"INVOICE DATE:");
    numberCaption.setText(u"Invoice Number: ");
    totalCaption.setText(u"Total: ");
    readOnlyField(selectedDateField, kCentred);
    readOnlyField(invoiceDate, kCentred);
    readOnlyField(total, kRight);
    selectedDateField.setText(formatDateForDisplay(selectedDate));
    invoiceDate.setText(formatDateForDisplay(selectedDate));

    grid.setShowRowNumbers(0);
    grid.addColumn(u"POSCode", u"POS Code", 1, kLeft, 0, zekGridType::Text);
    grid.addColumn(u"Description", u"Description", 2, kLeft, 0, zekGridType::Text);
    grid.addColumn(u"Quantity", u"Quantity", 1, kRight, 0, zekGridType::Number);
    grid.addColumn(u"Amount", u"Amount", 1, kRight, 0, zekGridType::Number);
    grid.addColumn(u"CostPerUnit", u"Cost Per<br>Unit", 1, kRight, 0, zekGridType::Number);
    for (const char16_t* hidden : {u"itemid", u"InvoiceDate", u"InvoiceNo", u"SupplierID"})
        grid.addColumn(hidden, hidden, 1, kLeft, 0, zekGridType::Text, zekString(), 9, 2,
                       zekColor(255, 255, 255), zekColor(0, 0, 0), 0);
    grid.setTitle(u"New Purchase");

    fillVendorList();
    fillInvoiceList();
    startNewInvoice();
}

App_GasStationStorePurchasesDialog::~App_GasStationStorePurchasesDialog() = default;

void App_GasStationStorePurchasesDialog::onOpening(WindowEvent&) {
    setSize(1200, 640);
    setCentered(1);
    result = 0;
    showVendorAddButton(vendors, this);
    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {160, 120, zekTablePanel::FILL, 130, 5, 130, 140, 120}) content->addColumn(size, -1);
        for (int size : {30, 2, 30, 30, 10, zekTablePanel::FILL, 10, 30, 30}) content->addRow(size, -1);
        content->add(&invoicesCaption, 0, 0, 1, 1);
        content->add(&invoices, 1, 0, 2, 1);
        content->add(&editInvoiceButton, 3, 0, 1, 1);
        content->add(&newInvoiceButton, 5, 0, 1, 1);
        content->add(&selectedDateCaption, 6, 0, 1, 1);
        content->add(&selectedDateField, 7, 0, 1, 1);
        content->add(&vendorCaption, 0, 2, 1, 1);
        content->add(&vendors, 1, 2, 2, 1);
        content->add(&invoiceDateCaption, 6, 2, 1, 1);
        content->add(&invoiceDate, 7, 2, 1, 1);
        content->add(&numberCaption, 0, 3, 1, 1);
        content->add(&invoiceNumber, 1, 3, 1, 1);
        content->add(&changeDateButton, 7, 3, 1, 1);
        content->add(&grid, 0, 5, 8, 1);
        content->add(&addItemButton, 0, 7, 1, 1);
        content->add(&editItemButton, 1, 7, 1, 1);
        content->add(&deleteItemButton, 3, 7, 1, 1);
        content->add(&totalCaption, 6, 7, 1, 1);
        content->add(&total, 7, 7, 1, 1);
        content->add(&closeButton, 7, 8, 1, 1);
    }
}

double App_GasStationStorePurchasesDialog::costPerUnit(double amount, double quantity) {
    return quantity >= 1 ? amount / quantity : 0;
}

void App_GasStationStorePurchasesDialog::fillVendorList() {
    ::fillVendorList(vendors);
}

void App_GasStationStorePurchasesDialog::fillInvoiceList() {
    ::fillInvoiceList(invoices, vendors, GasStationStorePurchase::tableName(), selectedDate);
}

void App_GasStationStorePurchasesDialog::startNewInvoice() {
    grid.setRepaintEnabled(0);
    invoiceDate.setText(formatDateForDisplay(selectedDate));
    invoiceNumber.setEnabled(1);
    grid.setTitle(u"New Purchase");
    grid.removeAllRows();
    grid.setRepaintEnabled(1);
    changeDateButton.setVisible(0);
    showTotal();
}

void App_GasStationStorePurchasesDialog::writeRow(std::int64_t row, const GasStationStorePurchase& item) {
    grid.setValue(row, u"POSCode", item.POSCode);
    grid.setValue(row, u"Description", item.Description);
    grid.setValue(row, u"Quantity", zekString::fromLong(static_cast<long>(item.Quantity)));
    grid.setValue(row, u"Amount", zekString::fromDouble(item.Amount, 2));
    grid.setValue(row, u"CostPerUnit", zekString::fromDouble(costPerUnit(item.Amount, item.Quantity), 2));
    grid.setValue(row, u"itemid", item.zekuid);
    grid.setValue(row, u"InvoiceDate", item.InvoiceDate);
    grid.setValue(row, u"InvoiceNo", item.InvoiceNo);
    grid.setValue(row, u"SupplierID", item.SupplierID);
}

// The sum of the amounts of the items shown.
void App_GasStationStorePurchasesDialog::showTotal() {
    double sum = 0;
    for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
        zekString amount;
        grid.getValue(row, u"Amount", amount);
        sum += amount.toDouble();
    }
    total.setText(zekString::fromDouble(sum, 2));
}

int App_GasStationStorePurchasesDialog::loadInvoice(const zekString& vendorId, const zekString& invoiceNo) {
    std::vector<GasStationStorePurchase> items;
    if (!recordLoadList(items, {{u"InvoiceNo", invoiceNo}, {u"SupplierID", vendorId}}) || items.empty())
        return 0;
    startNewInvoice();
    grid.setRepaintEnabled(0);
    for (const GasStationStorePurchase& item : items) {
        const std::int64_t row = grid.addRow(0);
        if (row >= 0) writeRow(row, item);
    }
    grid.setRepaintEnabled(1);
    vendors.selectValue(vendorId);
    invoiceDate.setText(formatDateForDisplay(selectedDate));
    invoiceNumber.setText(invoiceNo);
    invoiceNumber.setEnabled(0);
    grid.setTitle(u"Vendor: " + vendorId + u" - Invoice: " + invoiceNo);
    changeDateButton.setVisible(1);
    showTotal();
    return 1;
}

void App_GasStationStorePurchasesDialog::addPurchaseItem() {
    zekString number = invoiceNumber.getText();
    number.trim();
    if (number.length() == 0) {
        showErrorMessage(u"Please enter the invoice number", zekString());
        return;
    }
    zekString vendorId;
    vendors.getSelectedValue(vendorId);
    if (vendorId.length() == 0) {
        showErrorMessage(u"Please select a vendor", zekString());
        return;
    }
    App_StorePurchaseFormDialog form;
    form.showModal(this);
    if (form.getResult() != 1) return;
    GasStationStorePurchase item;
    item.InvoiceDate = selectedDate;
    item.InvoiceNo = number;
    item.SupplierID = vendorId;
    item.POSCode = form.posCode;
    item.Description = form.description;
    item.Quantity = form.quantity;
    item.Amount = form.amount;
    zekString message;
    if (!item.save(message)) {
        showErrorMessage(message, zekString());
        return;
    }
    saved = 1;
    const std::int64_t row = grid.addRow(0);
    if (row >= 0) writeRow(row, item);
    showTotal();
}

void App_GasStationStorePurchasesDialog::editPurchaseItem() {
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"Please select the item you wish to edit", zekString());
        return;
    }
    zekString itemId;
    grid.getValue(row, u"itemid", itemId);
    if (itemId.length() == 0) return;
    GasStationStorePurchase item;
    if (!item.loadByZekuid(itemId)) {
        showErrorMessage(u"Error retrieving record details for record ID: " + itemId, zekString());
        return;
    }
    App_StorePurchaseFormDialog form;
    form.posCode = item.POSCode;
    form.description = item.Description;
    form.quantity = item.Quantity;
    form.amount = item.Amount;
    form.showModal(this);
    if (form.getResult() != 1) return;
    item.POSCode = form.posCode;
    item.Description = form.description;
    item.Quantity = form.quantity;
    item.Amount = form.amount;
    zekString message;
    if (!item.save(message)) {
        showErrorMessage(message, zekString());
        return;
    }
    saved = 1;
    writeRow(row, item);
    showTotal();
}

void App_GasStationStorePurchasesDialog::deletePurchaseItem() {
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"Please select the item you wish to delete", zekString());
        return;
    }
    if (showQuestionMessage(u"Are you sure you want to delete the selected item?", u"Confirm Deletion",
                            kQuestionYesNo) != kAnswerYes)
        return;
    zekString itemId;
    grid.getValue(row, u"itemid", itemId);
    if (itemId.length() == 0 || !GasStationStorePurchase::deleteRow(itemId)) return;
    saved = 1;
    grid.deleteRow(row);
    showTotal();
}

void App_GasStationStorePurchasesDialog::editChosenInvoice() {
    zekString vendorId, number;
    if (chosenInvoice(this, invoices, vendorId, number)) loadInvoice(vendorId, number);
}

void App_GasStationStorePurchasesDialog::changeDate() {
    if (pickInvoiceDate(this, selectedDate, invoiceDate, selectedDateField)) fillInvoiceList();
}

void App_GasStationStorePurchasesDialog::onAddItem(zekComboBox* comboBox) {
    if (comboBox == &vendors) addVendorFromList(this, vendors);
}

void App_GasStationStorePurchasesDialog::closeWith(int value) {
    result = value;
    closeWindow();
}

void App_GasStationStorePurchasesDialog::defaultAction() {
    closeWith(1);
}

void App_GasStationStorePurchasesDialog::cancelAction() {
    closeWith(0);
}

void App_GasStationStorePurchasesDialog::actionPerformed(ActionEvent* event) {
    if (!event) return;
    const int source = event->getSourceId();
    if (source == addItemButton.getId())
        addPurchaseItem();
    else if (source == editItemButton.getId())
        editPurchaseItem();
    else if (source == deleteItemButton.getId())
        deletePurchaseItem();
    else if (source == closeButton.getId())
        closeWith(0);
    else if (source == newInvoiceButton.getId())
        startNewInvoice();
    else if (source == editInvoiceButton.getId())
        editChosenInvoice();
    else if (source == changeDateButton.getId())
        changeDate();
}
