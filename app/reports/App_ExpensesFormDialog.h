#pragma once

#include "app/employees/PaymentFormDialog.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekListHandler.h"
#include "ui/windowing/handlers.h"

class Expense;
struct ExpenseFormValues;

// "Expense Entry": money paid to a supplier or any other payee. Choosing a supplier fills the
// payee name, which can then be typed over; "+" (with the right to edit suppliers) adds one.
class App_ExpensesFormDialog : public PaymentFormDialog, public zekSelectionHandler, public zekListHandler {
public:
    App_ExpensesFormDialog();
    ~App_ExpensesFormDialog() override;

    // The active suppliers by name; leaves none selected.
    void loadSuppliers();
    void onOpening(WindowEvent& event) override;
    // "Paid To:" changed: the payee name follows it.
    void selectionPerformed(SelectionEvent* event) override;
    // "+" of "Paid To:".
    void onAddItem(zekComboBox* comboBox) override;

    void loadFrom(const Expense& expense);
    void storeInto(Expense& expense) const;
    void loadFrom(const ExpenseFormValues& values);
    void storeInto(ExpenseFormValues& values) const;

    // The opener's values; read back after an accepted close.
    zekString paidToId;
    zekString paidToName;
    zekString invoiceNo;
    zekString paidById; // the logged-in user, written on OK
    zekString paymentType;
    zekString paymentNumber;
    zekString description;

    zekLabel paidToLabel;
    zekComboBox supplierList;
    zekLabel paidToNameLabel;
    zekTextField paidToNameField;
    zekLabel invoiceLabel;
    zekTextField invoiceField;
    zekLabel descriptionLabel;
    zekTextField descriptionField;
    zekLabel paymentTypeLabel;
    zekComboBox paymentTypeList;
    zekLabel referenceLabel;
    zekTextField referenceField;

protected:
    int readForm() override;
};
