/*
 * Edits one expense through member values that stand between the record and the widgets. A
 * loadFrom fills the members, onOpening copies them into the widgets, readForm checks the widgets
 * and copies them back, and a storeInto hands them on. The supplier list is only a help for
 * filling in the payee: choosing an entry sets the name, but the name field is what counts and can
 * differ from it.
 */
#include "app/reports/App_ExpensesFormDialog.h"

#include "app/shell/screenServices.h"
#include "database/IDatabase.h"
#include "records/core/Expense.h"
#include "records/core/PaymentMethod.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

#include <vector>

App_ExpensesFormDialog::App_ExpensesFormDialog() {
    // Registered before the form opens, so the selection made in onOpening already reaches
    // selectionPerformed.
    supplierList.setSelectionHandler(this);
}

App_ExpensesFormDialog::~App_ExpensesFormDialog() = default;

void App_ExpensesFormDialog::loadSuppliers() {
    // The list is loaded again after a supplier is added, so the old entries must go first or each
    // would appear twice.
    supplierList.removeAllItems();
    IDatabase* db = getApplication().getDatabase();
    int handle = 0;
    if (db == nullptr || !db->RecordsetCreate(handle)) return;
    // RecordsetMoveFirst already stands on the first row, hence the do loop; with no suppliers it
    // fails and only the close below remains.
    if (db->RecordsetOpen(handle, u"Supplier", zekString(), 1) && db->RecordsetMoveFirst(handle)) {
        do {
            zekString zekuid, name;
            db->RecordsetGetFieldValue(handle, u"zekuid", zekuid);
            db->RecordsetGetFieldValue(handle, u"Name", name);
            supplierList.addItem(name, zekuid, 1);
        } while (db->RecordsetMoveNext(handle));
    }
    // Reached also when the open failed, because the handle was created and has to be given back.
    db->RecordsetClose(handle);
}

void App_ExpensesFormDialog::onOpening(WindowEvent&) {
    layoutForm(u"Expense Entry", 500, 350, {180, 120, zekTablePanel::FILL, 80, 80});
    // Without the right the "+" button is hidden and its handler removed as well, so onAddItem is
    // not called from it.
    const int canAddSuppliers = getApplication().hasRight(u"EditSuppliers") ? 1 : 0;
    supplierList.setButtonVisible(canAddSuppliers);
    supplierList.setAddButtonHandler(canAddSuppliers ? this : nullptr);
    addFieldRow(paidToLabel, u"Paid To:", supplierList, 4);
    addFieldRow(paidToNameLabel, u"Paid To Name:", paidToNameField, 4);
    addFieldRow(invoiceLabel, u"Invoice No.:", invoiceField, 3);
    addFieldRow(descriptionLabel, u"Description:", descriptionField, 4);
    addFieldRow(paymentTypeLabel, u"Payment Type:", paymentTypeList, 3);
    addFieldRow(referenceLabel, u"Reference#:", referenceField, 3);
    addFieldRow(amountLabel, u"Payment Amount:", amountField, 1);
    endLayout();

    paymentTypeList.removeAllItems();
    std::vector<PaymentMethod> methods;
    PaymentMethod::loadAllActive(methods);
    // The user sees the method's name, while the expense stores its PaymentType.
    for (const PaymentMethod& method : methods) paymentTypeList.addItem(method.Name, method.PaymentType, 1);
    // Both lists must be filled before the stored values can be selected in them.
    loadSuppliers();

    // The supplier fills the name first, so that the stored payee name wins over its current one.
    supplierList.selectValue(paidToId);
    paidToNameField.setText(paidToName);
    invoiceField.setText(invoiceNo);
    // An expense without a type selects nothing here, and readForm then insists on a choice.
    if (paymentType.length() > 0) paymentTypeList.selectValue(paymentType);
    referenceField.setText(paymentNumber);
    descriptionField.setText(description);
}

void App_ExpensesFormDialog::selectionPerformed(SelectionEvent* event) {
    // Other sources must be ignored, or their events would overwrite a payee name that was typed
    // by hand.
    if (event == nullptr || event->getSourceId() != supplierList.getId()) return;
    zekString name;
    supplierList.getSelectedText(name);
    paidToNameField.setText(name);
}

void App_ExpensesFormDialog::onAddItem(zekComboBox* comboBox) {
    if (comboBox != &supplierList) return;
    zekString id, name;
    // Mode 0 gives getSelectedSupplier's supplier whatever the result flag.
    inventoryScreens().showSupplierForm(this, 0, id, name);
    // Reloaded even when no id came back. This leaves the list without a selection, but the payee
    // name already in its field is not changed by this method.
    loadSuppliers();
    // Selecting the supplier also puts its name into the payee field through selectionPerformed.
    if (id.length() > 0) supplierList.selectValue(id);
}

// Checks and stores field by field, stopping at the first problem with 0. Members read before that
// point are already overwritten, so they are complete only after a return of 1.
int App_ExpensesFormDialog::readForm() {
    if (!checkDate()) return 0;
    // The id is not checked: a payee who is not a supplier has only a name, and the name is what
    // is required.
    supplierList.getSelectedValue(paidToId);
    paidToNameField.getText(paidToName);
    if (paidToName.length() == 0) {
        showErrorMessage(u"Paid To Name is not set", zekString());
        return 0;
    }
    paymentTypeList.getSelectedValue(paymentType);
    if (paymentType.length() == 0) {
        showErrorMessage(u"Payment type is not set", zekString());
        return 0;
    }
    if (!readAmount()) return 0;
    invoiceField.getText(invoiceNo);
    referenceField.getText(paymentNumber);
    descriptionField.getText(description);
    // Also replaces the user loaded from an existing expense, so an edited expense carries the one
    // who last accepted it.
    paidById = getApplication().getCurrentUserId();
    return 1;
}

// Has to run before the form opens, because onOpening copies these members into the widgets.
void App_ExpensesFormDialog::loadFrom(const Expense& expense) {
    paidToId = expense.PaidToID;
    paidToName = expense.PaidToName;
    invoiceNo = expense.InvoiceNo;
    paidById = expense.PaidByID;
    paymentType = expense.PaymentType;
    paymentDate = expense.PaymentDate;
    paymentNumber = expense.PaymentNumber;
    description = expense.Description;
    paymentAmount = expense.PaymentAmount;
}

// Reads the members, not the widgets, so it gives the user's input only after readForm has
// accepted it.
void App_ExpensesFormDialog::storeInto(Expense& expense) const {
    expense.PaidToID = paidToId;
    expense.PaidToName = paidToName;
    expense.InvoiceNo = invoiceNo;
    expense.PaidByID = paidById;
    expense.PaymentType = paymentType;
    expense.PaymentDate = paymentDate;
    expense.PaymentNumber = paymentNumber;
    expense.Description = description;
    expense.PaymentAmount = paymentAmount;
}

// Leaves paidById alone, unlike the loading from an Expense.
void App_ExpensesFormDialog::loadFrom(const ExpenseFormValues& values) {
    paidToId = values.paidToId;
    paidToName = values.paidToName;
    invoiceNo = values.invoiceNo;
    paymentType = values.paymentType;
    paymentDate = values.paymentDate;
    paymentNumber = values.paymentNumber;
    description = values.description;
    paymentAmount = values.paymentAmount;
}

// The logged-in user written by readForm is not passed on here; a caller that needs it must take
// it from paidById.
void App_ExpensesFormDialog::storeInto(ExpenseFormValues& values) const {
    values.paidToId = paidToId;
    values.paidToName = paidToName;
    values.invoiceNo = invoiceNo;
    values.paymentType = paymentType;
    values.paymentDate = paymentDate;
    values.paymentNumber = paymentNumber;
    values.description = description;
    values.paymentAmount = paymentAmount;
}
