/*
 * Adds a tax type row to the inherited payment form and carries the choice between the record and
 * the list. loadFrom fills taxType, addOwnRows selects it in the list, readForm reads it back and
 * storeInto writes it to the record.
 */
#include "app/reports/App_TaxPaymentFormDialog.h"

#include "records/operations/TaxPayment.h"

App_TaxPaymentFormDialog::App_TaxPaymentFormDialog()
    : App_CommissionsPaymentFormDialog(u"Tax Payment", 320) {}

App_TaxPaymentFormDialog::~App_TaxPaymentFormDialog() = default;

void App_TaxPaymentFormDialog::addOwnRows() {
    addFieldRow(taxTypeLabel, u"Tax Type:", taxTypeList, 1);
    // Emptied first, so running this again does not double the entries.
    taxTypeList.removeAllItems();
    taxTypeList.addItem(u"Tax 1", u"1", 0);
    taxTypeList.addItem(u"Tax 2", u"2", 0);
    taxTypeList.addItem(u"Tax 3", u"3", 0);
    // loadFrom has to run before this for a stored type to appear selected.
    if (taxType.length() > 0) taxTypeList.selectValue(taxType);
}

int App_TaxPaymentFormDialog::readForm() {
    if (!checkDate()) return 0;
    // taxType is overwritten here, even when a later check refuses the form.
    taxTypeList.getSelectedValue(taxType);
    if (taxType.length() == 0) {
        showErrorMessage(u"You must select a Tax type", zekString());
        return 0;
    }
    return App_CommissionsPaymentFormDialog::readForm();
}

void App_TaxPaymentFormDialog::loadFrom(const TaxPayment& payment) {
    loadPayment(payment);
    taxType = payment.TaxType_1_2_or3;
}

void App_TaxPaymentFormDialog::storeInto(TaxPayment& payment) const {
    storePayment(payment);
    payment.TaxType_1_2_or3 = taxType;
}
