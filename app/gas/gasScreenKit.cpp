/*
 * Fills the vendor and invoice lists, reads the chosen invoice back, picks the invoice date and
 * formats volumes for the gas station screens. An invoice travels through its combo box as one
 * text, vendor id, underscore, invoice number, which fillInvoiceList() builds and
 * splitInvoiceValue() takes apart, so the two must change together. The vendor list has to be
 * filled before the invoice list, which looks up its vendor names there.
 */
#include "app/gas/gasScreenKit.h"

#include "app/shell/screenServices.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/dates.h"
#include "records/core/Supplier.h"
#include "records/core/recordSupport.h"
#include "records/operations/FuelType.h"
#include "ui/dialogs/zekCalendarDialog.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekListHandler.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekApplication.h"

#include <cmath>
#include <vector>

// A fuel type without a mapped grade goes by its own record id, so the answer is empty only if
// both are.
zekString fuelGradeIdOf(const FuelType& fuelType) {
    return fuelType.MappedFuelGradeID.length() > 0 ? fuelType.MappedFuelGradeID : fuelType.zekuid;
}

void fillVendorList(zekComboBox& vendors) {
    vendors.removeAllItems();
    std::vector<Supplier> suppliers;
    if (!recordLoadList(suppliers, {{u"isActive", zekString(u"N"), u"<>"}})) return;
    for (const Supplier& supplier : suppliers) vendors.addItem(supplier.Name, supplier.zekuid, 1);
}

namespace {

// Falls back on the id itself, so an invoice whose vendor is not in the list, such as an inactive
// one, still shows something to tell it by.
zekString vendorName(const zekComboBox& vendors, const zekString& vendorId) {
    for (int i = 0; i < vendors.getItemCount(); ++i) {
        zekString text, value;
        vendors.getItem(i, text, value);
        if (value.equalsNoCase(vendorId) && text.length() > 0) return text;
    }
    return vendorId;
}

} // namespace

void fillInvoiceList(zekComboBox& invoices, const zekComboBox& vendors, const zekString& table,
                     const zekString& day) {
    invoices.removeAllItems();
    auto* db = dynamic_cast<zekDatabase*>(getRecordDatabase());
    NativeConnection* connection = recordNativeConnection();
    // Without a zekDatabase or a native connection the list simply stays empty; no message is
    // shown.
    if (!db || !connection) return;
    // The table name comes from the code; the day and the location are bound.
    SqlStatement query(u"SELECT DISTINCT SupplierID, InvoiceNo FROM " + table +
                       u" WHERE InvoiceDate = ? AND locationid = ?");
    query.values = sqlTextValues({day, db->getLocationId()});
    ReadOnlyCursor cursor;
    if (!cursor.open(connection, db->GetConnectionType(), query)) return;
    for (int read = 0; read < 100000 && cursor.moveNext(); ++read) {
        const zekString vendorId = cursor.getFieldValueAt(0);
        const zekString number = cursor.getFieldValueAt(1);
        invoices.addItem(u"Supplier: " + vendorName(vendors, vendorId) + u" - Invoice " + number,
                         vendorId + u"_" + number, 1);
    }
    cursor.close();
}

int splitInvoiceValue(const zekString& value, zekString& vendorId, zekString& invoiceNo) {
    // The first underscore splits, so an invoice number may contain one but a vendor id may not:
    // V1_A_7 gives V1 and A_7. Both _7 and V1_ are refused because one half would be empty, and
    // the two outputs are then left untouched.
    const int at = value.indexOf(u"_");
    if (at <= 0 || at + 1 >= value.length()) return 0;
    vendorId = value.left(at);
    invoiceNo = value.substring(at + 1);
    return 1;
}

int chosenInvoice(zekComponent* owner, const zekComboBox& invoices, zekString& vendorId,
                  zekString& invoiceNo) {
    zekString value;
    invoices.getSelectedValue(value);
    if (value.length() == 0) {
        owner->showErrorMessage(u"Please select the invoice you wish to view or modify", u"Nothing selected");
        return 0;
    }
    if (!splitInvoiceValue(value, vendorId, invoiceNo)) {
        owner->showErrorMessage(u"Error retrieving selected invoice", zekString());
        return 0;
    }
    return 1;
}

int pickInvoiceDate(zekComponent* owner, zekString& day, zekTextField& invoiceDate,
                    zekTextField& selectedDate) {
    // The calendar works on a copy, so cancelling it leaves day and both text fields alone.
    zekString picked = day;
    int d = 0, month = 0, year = 0;
    if (!zekCalendarDialog::getDate(owner, picked, d, month, year, u"Invoice Date")) return 0;
    day = picked;
    invoiceDate.setText(formatDateForDisplay(day));
    selectedDate.setText(formatDateForDisplay(day));
    return 1;
}

void addVendorFromList(zekComponent* owner, zekComboBox& vendors) {
    if (!getApplication().hasRight(u"EditSuppliers")) return;
    zekString id, name;
    const int saved = inventoryScreens().showSupplierForm(owner, 0, id, name);
    // Refilled even when nothing was saved. It has to come before selectValue(), because a new
    // vendor is not in the list until then.
    fillVendorList(vendors);
    if (saved && id.length() > 0) vendors.selectValue(id);
}

void showVendorAddButton(zekComboBox& vendors, zekListHandler* handler) {
    if (!getApplication().hasRight(u"EditSuppliers")) return;
    vendors.setButtonVisible(1);
    vendors.setAddButtonHandler(handler);
}

zekString volumeText(double value) {
    // Whole volumes show without decimals. Others are written with six decimals and lose their
    // trailing zeros: 12.500000 becomes 12.5.
    if (value == std::trunc(value)) return zekString::fromLong(static_cast<long>(value));
    zekString text = zekString::fromDouble(value, 6);
    int end = text.length();
    while (end > 0 && text.charAt(end - 1) == u'0') --end;
    return text.left(end);
}
