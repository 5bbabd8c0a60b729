#include "app/gas/App_FuelPurchasesDialog.h"

#include "app/gas/gasScreenKit.h"
#include "app/shell/imageButtons.h"
#include "foundation/dates.h"
#include "records/core/recordSupport.h"
#include "records/operations/FuelPurchase.h"
#include "records/operations/FuelType.h"
#include "ui/windowing/zekTablePanel.h"

#include <vector>

namespace {

constexpr int kRight = 2;
constexpr int kCentred = 4;

// The grid's columns in the order a line is stored.
const char16_t* const kLineColumns[] = {u"GrossVolume",      u"Volume",         u"CostPerGallon",
                                        u"FederalExciseTax", u"StateExciseTax", u"OtherStateTax",
                                        u"SalesTax",         u"TaxAmount",      u"TotalCostPerGallon"};

zekString cellText(zekGroupedRowsDataEntry& grid, int rowKey, const zekString& column) {
    zekString label, caption, value;
    grid.getRow(rowKey, column, label, caption, value);
    return value;
}

// A cell holds digits and at most one point; one with no digit stores as 0.
zekString storedNumber(const zekString& text) {
    for (int i = 0; i < text.length(); ++i)
        if (text.charAt(i) >= u'0' && text.charAt(i) <= u'9') return text;
    return u"0";
}

void readOnlyField(zekTextField& field, int alignment) {
    field.setEnabled(0);
    field.setAlignment(alignment);
}

} // namespace

App_FuelPurchasesDialog::App_FuelPurchasesDialog(const zekString& date) : selectedDate(date) {
    business.loadFirstActive();
    const zekString unit = business.VolumeUnit.length() > 0 ? business.VolumeUnit : zekString(u"Gallon");
    setTitle(u"Fuel Purchase Invoice");
    setUpImageButtons(this, {{&editInvoiceButton, u"Edit Invoice", u"edit.gif"},
                             {&newInvoiceButton, u"New Invoice", u"add.gif"},
                             {&modifyDateButton, u"Modify Invoice Date", u"calendar.gif"},
                             {&saveButton, u"Save", u"ok.gif"},
                             {&cancelButton, u"Cancel", u"cancel.gif"}});
    selectedDateCaption.setText(u"SELECTED DATE:");
    invoicesCaption.setText(u"SELECTED DATE INVOICES:");
    vendorCaption.setText(u"Vendor: ");
    taxTotalCaption.setText(u"Tax Total: ");
    numberCaption.setText(u"Invoice Number: ");
    totalCaption.setText(u"Total: ");
    invoiceDateCaption.setText(u"Invoice Date:");
    readOnlyField(selectedDateField, kCentred);
    readOnlyField(invoiceDate, 0);
    readOnlyField(taxTotal, kRight);
    readOnlyField(total, kRight);
    selectedDateField.setText(formatDateForDisplay(selectedDate));
    invoiceDate.setText(formatDateForDisplay(selectedDate));
    showVendorAddButton(vendors, this);

    const int kind = zekGroupedRowsDataEntry::kNumberKind;
    grid.addColumn(u"GrossVolume", u"Gross<br>" + unit + u"s", 1, kind, 100);
    grid.addColumn(u"Volume", u"Net<br>" + unit + u"s", 1, kind, 100);
    grid.addColumn(u"CostPerGallon", u"Net Cost/<br>" + unit, 1, kind, 100);
    grid.addColumn(u"FederalExciseTax", u"Federal<br>Excise Tax", 1, kind, 100);
    grid.addColumn(u"StateExciseTax", u"State<br>Excise Tax", 1, kind, 100);
    grid.addColumn(u"OtherStateTax", u"Other<br>State Tax", 1, kind, 100);
    grid.addColumn(u"SalesTax", u"Sales Tax", 1, kind, 100);
    grid.addColumn(u"TaxAmount", u"Tax Amount", 0, kind, 100);
    grid.addColumn(u"TotalCostPerGallon", u"Total Cost/<br>" + unit, 0, kind, 100);
    // Six decimals of a delivery's tax pass the share of the width; no digit may be cut.
    grid.fitColumnToValues(u"TaxAmount");
    grid.fitColumnToValues(u"TotalCostPerGallon");
    grid.setDataChangeHandler(this);

    fillVendorList();
    fillInvoiceList();
    startNewInvoice();
}

App_FuelPurchasesDialog::~App_FuelPurchasesDialog() = default;

void App_FuelPurchasesDialog::onOpening(WindowEvent&) {
    setSize(1200, 670);
    setCentered(1);
    result = 0;
    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {130, 140, 5, 210, zekTablePanel::FILL, 120, 120}) content->addColumn(size, -1);
        for (int size : {30, 2, 30, 10, zekTablePanel::FILL, 10, 30, 30, 30, 30}) content->addRow(size, -1);
        content->add(&selectedDateCaption, 0, 0, 1, 1);
        content->add(&selectedDateField, 1, 0, 1, 1);
        content->add(&invoicesCaption, 3, 0, 1, 1);
        content->add(&invoices, 4, 0, 3, 1);
        content->add(&editInvoiceButton, 5, 2, 1, 1);
        content->add(&newInvoiceButton, 6, 2, 1, 1);
        content->add(&grid, 0, 4, 7, 1);
        content->add(&vendorCaption, 0, 6, 1, 1);
        content->add(&vendors, 1, 6, 3, 1);
        content->add(&taxTotalCaption, 5, 6, 1, 1);
        content->add(&taxTotal, 6, 6, 1, 1);
        content->add(&numberCaption, 0, 7, 1, 1);
        content->add(&invoiceNumber, 1, 7, 1, 1);
        content->add(&totalCaption, 5, 7, 1, 1);
        content->add(&total, 6, 7, 1, 1);
        content->add(&invoiceDateCaption, 0, 8, 1, 1);
        content->add(&invoiceDate, 1, 8, 1, 1);
        content->add(&modifyDateButton, 2, 8, 2, 1);
        content->add(&saveButton, 5, 9, 1, 1);
        content->add(&cancelButton, 6, 9, 1, 1);
    }
}

void App_FuelPurchasesDialog::fillVendorList() {
    ::fillVendorList(vendors);
}

void App_FuelPurchasesDialog::fillInvoiceList() {
    ::fillInvoiceList(invoices, vendors, FuelPurchase::tableName(), selectedDate);
}

void App_FuelPurchasesDialog::startNewInvoice() {
    std::vector<FuelType> fuelTypes;
    if (recordLoadList(fuelTypes, {{u"IsActive", zekString(u"N"), u"<>"}})) {
        grid.setRepaintEnabled(0);
        invoiceDate.setText(formatDateForDisplay(selectedDate));
        invoiceNumber.setEnabled(1);
        grid.setTitle(u"New Gas Load");
        grid.removeAllRows();
        editing = 0;
        for (const FuelType& fuelType : fuelTypes) {
            const zekString id = fuelGradeIdOf(fuelType);
            const int key = grid.addRow(id, fuelType.Name, 0, getBackgroundColor(), getForegroundColor());
            grid.setRowProperty(key, u"FuelTypeID", id);
        }
        grid.setRepaintEnabled(1);
    }
    modifyDateButton.setVisible(0);
}

int App_FuelPurchasesDialog::findRowByKey(const zekString& fuelTypeId) {
    for (const zekGroupedRowsDataEntry::Row& row : grid.getRows())
        if (!row.isGroup && row.label.equalsNoCase(fuelTypeId)) return row.key;
    return -1;
}

int App_FuelPurchasesDialog::loadInvoice(const zekString& vendorId, const zekString& invoiceNo) {
    std::vector<FuelPurchase> lines;
    if (!recordLoadList(lines, {{u"InvoiceNo", invoiceNo}, {u"SupplierID", vendorId}}) || lines.empty())
        return 0;
    startNewInvoice();
    for (const FuelPurchase& line : lines) {
        const int key = findRowByKey(line.FuelTypeID);
        if (key < 0) continue;
        grid.setRowProperty(key, u"FuelTypeID", line.FuelTypeID);
        grid.setValueByName(key, u"GrossVolume", volumeText(line.GrossVolume));
        grid.setValueByName(key, u"Volume", volumeText(line.Volume));
        const double values[] = {line.CostPerGallon,     line.FederalExciseTax, line.StateExciseTax,
                                 line.OtherStateTax,     line.SalesTax,         line.TaxAmount,
                                 line.TotalCostPerGallon};
        for (int i = 0; i < 7; ++i)
            grid.setValueByName(key, kLineColumns[i + 2], zekString::fromDouble(values[i], 6));
    }
    editing = 1;
    openedVendorId = vendorId;
    openedInvoiceNo = invoiceNo;
    vendors.selectValue(vendorId);
    invoiceDate.setText(formatDateForDisplay(selectedDate));
    invoiceNumber.setText(invoiceNo);
    invoiceNumber.setEnabled(0);
    grid.setTitle(u"Vendor: " + vendorId + u" - Invoice: " + invoiceNo);
    modifyDateButton.setVisible(1);
    return 1;
}

void App_FuelPurchasesDialog::computeLine(const zekString& volume, const zekString& cost,
                                          const zekString& federal, const zekString& state,
                                          const zekString& other, const zekString& sales,
                                          zekString& taxAmount, zekString& totalCost) {
    const double v = volume.toDouble(), c = cost.toDouble(), f = federal.toDouble(), s = state.toDouble(),
                 o = other.toDouble(), t = sales.toDouble();
    const double tax = f * v + s * v + o * v + t * v;
    const double unitCost = f + c + s + o + t;
    taxAmount = zekString::fromDouble(tax, 6);
    totalCost = zekString::fromDouble(unitCost, 6);
}

void App_FuelPurchasesDialog::dataChanged(ChangeEvent* event) {
    if (!event || event->getSourceId() != grid.getId()) return;
    const int key = static_cast<int>(event->row);
    bool isEntry = false;
    for (const zekGroupedRowsDataEntry::Row& row : grid.getRows())
        if (row.key == key && !row.isGroup) isEntry = true;
    if (!isEntry) return;
    zekString taxAmount, totalCost;
    computeLine(cellText(grid, key, u"Volume"), cellText(grid, key, u"CostPerGallon"),
                cellText(grid, key, u"FederalExciseTax"), cellText(grid, key, u"StateExciseTax"),
                cellText(grid, key, u"OtherStateTax"), cellText(grid, key, u"SalesTax"), taxAmount,
                totalCost);
    grid.setValueByName(key, u"TaxAmount", taxAmount);
    grid.setValueByName(key, u"TotalCostPerGallon", totalCost);
}

int App_FuelPurchasesDialog::saveInvoice() {
    zekString number = invoiceNumber.getText();
    number.trim();
    if (number.length() == 0) {
        showErrorMessage(u"Please enter the invoice number", zekString());
        return 0;
    }
    zekString vendorId;
    vendors.getSelectedValue(vendorId);
    if (vendorId.length() == 0) {
        showErrorMessage(u"Please select a vendor", zekString());
        return 0;
    }
    std::vector<int> keys;
    grid.getDataRowKeys(keys);
    if (keys.empty()) {
        showErrorMessage(u"You have not setup any fuel type(s), please do so before attempting to enter "
                         u"invoices in this system.",
                         u"Unknown Error");
        return 0;
    }
    IDatabase* db = getRecordDatabase();
    // The pair on screen may hold rows only when they are the opened invoice's own.
    const bool ownPair =
        editing && vendorId.equalsNoCase(openedVendorId) && number.equalsNoCase(openedInvoiceNo);
    int handle =
        recordOpenFirstRow(FuelPurchase::tableName(), {{u"SupplierID", vendorId}, {u"InvoiceNo", number}});
    if (!handle) {
        zekString error;
        if (db) db->getLastError(error);
        showErrorMessage(error, u"Error saving invoice");
        return 0;
    }
    FuelPurchase first;
    const int found = db->RecordsetMoveFirst(handle) && first.loadFromRecordset(handle);
    recordClose(handle);
    if (found && !ownPair) {
        showErrorMessage(u"Another invoice with the same invoice number and vendor was entered on " +
                             formatDateForDisplay(first.InvoiceDate),
                         u"Error saving invoice");
        return 0;
    }

    // Lines of the opened invoice whose fuel type has no grid row (no longer active) are kept.
    std::vector<FuelPurchase> kept;
    if (editing) {
        std::vector<FuelPurchase> stored;
        recordLoadList(stored, {{u"SupplierID", openedVendorId}, {u"InvoiceNo", openedInvoiceNo}});
        for (const FuelPurchase& line : stored)
            if (findRowByKey(line.FuelTypeID) < 0) kept.push_back(line);
    }

    auto failed = [this, db]() {
        db->rollbackTransaction();
        showErrorMessage(u"Error committing the changes to the database", u"Error saving invoice");
        return 0;
    };
    if (!db || !db->beginTransaction()) {
        showErrorMessage(u"Error committing the changes to the database", u"Error saving invoice");
        return 0;
    }
    zekString message;
    if (editing &&
        !recordDeleteMatching(FuelPurchase::tableName(),
                              {{u"SupplierID", openedVendorId}, {u"InvoiceNo", openedInvoiceNo}}, message))
        return failed();
    for (int key : keys) {
        if (cellText(grid, key, u"Volume").toLong() <= 0) continue;
        zekString fuelTypeId;
        grid.getRowProperty(key, u"FuelTypeID", fuelTypeId);
        std::vector<ColumnValuePair> values{{u"SupplierID", vendorId},
                                            {u"InvoiceNo", number},
                                            {u"InvoiceDate", selectedDate},
                                            {u"FuelTypeID", fuelTypeId}};
        for (const char16_t* column : kLineColumns)
            values.emplace_back(column, storedNumber(cellText(grid, key, column)));
        zekString zekuid, nativeId;
        if (!recordWriteRow(FuelPurchase::tableName(), zekuid, nativeId, values, message)) return failed();
    }
    for (FuelPurchase& line : kept) {
        line.zekuid = zekString();
        line.NativeID = zekString();
        line.SupplierID = vendorId;
        line.InvoiceNo = number;
        line.InvoiceDate = selectedDate;
        if (!recordSave(line, message)) return failed();
    }
    if (!db->commitTransaction()) return failed();
    closeWith(1);
    return 1;
}

void App_FuelPurchasesDialog::editChosenInvoice() {
    zekString vendorId, number;
    if (chosenInvoice(this, invoices, vendorId, number)) loadInvoice(vendorId, number);
}

void App_FuelPurchasesDialog::modifyInvoiceDate() {
    if (pickInvoiceDate(this, selectedDate, invoiceDate, selectedDateField)) fillInvoiceList();
}

void App_FuelPurchasesDialog::onAddItem(zekComboBox* comboBox) {
    if (comboBox == &vendors) addVendorFromList(this, vendors);
}

void App_FuelPurchasesDialog::closeWith(int value) {
    result = value;
    closeWindow();
}

void App_FuelPurchasesDialog::defaultAction() {
    saveInvoice();
}

void App_FuelPurchasesDialog::cancelAction() {
    closeWith(0);
}

void App_FuelPurchasesDialog::actionPerformed(ActionEvent* event) {
    if (!event) return;
    const int source = event->getSourceId();
    if (source == saveButton.getId())
        saveInvoice();
    else if (source == cancelButton.getId())
        closeWith(0);
    else if (source == newInvoiceButton.getId())
        startNewInvoice();
    else if (source == editInvoiceButton.getId())
        editChosenInvoice();
    else if (source == modifyDateButton.getId())
        modifyInvoiceDate();
}
