#pragma once

#include "records/operations/BusinessSettings.h"
#include "ui/grids/zekGroupedRowsDataEntry.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekListHandler.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"

// "Fuel Purchase Invoice": the fuel invoices of one day, one line per fuel type, each line's tax
// amount and total cost per unit worked out as the user types. An invoice (vendor and number) is
// stored whole in one transaction.
class App_FuelPurchasesDialog : public zekDialog, public zekDataChangeHandler, public zekListHandler {
public:
    explicit App_FuelPurchasesDialog(const zekString& date);
    ~App_FuelPurchasesDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;
    void dataChanged(ChangeEvent* event) override;
    void onAddItem(zekComboBox* comboBox) override;

    void fillVendorList();
    void fillInvoiceList();
    void startNewInvoice();
    // 1 when the invoice has rows, which the grid then shows for editing.
    int loadInvoice(const zekString& vendorId, const zekString& invoiceNo);
    // 1 when stored, the dialog then closed with result 1.
    int saveInvoice();
    void editChosenInvoice();
    void modifyInvoiceDate();

    // The tax amount and total cost per unit of a line: "%.6f" each.
    static void computeLine(const zekString& volume, const zekString& cost, const zekString& federal,
                            const zekString& state, const zekString& other, const zekString& sales,
                            zekString& taxAmount, zekString& totalCost);

    int getResult() const { return result; }
    int isEditing() const { return editing; }
    const zekString& getSelectedDate() const { return selectedDate; }
    zekGroupedRowsDataEntry& getGrid() { return grid; }
    zekComboBox& getInvoiceList() { return invoices; }
    zekComboBox& getVendorList() { return vendors; }
    zekTextField& getInvoiceNumberField() { return invoiceNumber; }
    zekTextField& getInvoiceDateField() { return invoiceDate; }
    zekTextField& getSelectedDateField() { return selectedDateField; }
    zekButton& getEditInvoiceButton() { return editInvoiceButton; }
    zekButton& getNewInvoiceButton() { return newInvoiceButton; }
    zekButton& getModifyDateButton() { return modifyDateButton; }
    zekButton& getSaveButton() { return saveButton; }
    zekButton& getCancelButton() { return cancelButton; }
    // The grid row of a fuel type's grade id; -1 when none.
    int findRowByKey(const zekString& fuelTypeId);

private:
    void closeWith(int value);

    zekString selectedDate;
    // 0 while a new invoice is entered, 1 once one was opened.
    int editing = 0;
    // The opened invoice's vendor key and number: what its save replaces.
    zekString openedVendorId;
    zekString openedInvoiceNo;
    int result = 0;
    BusinessSettings business;

    zekLabel selectedDateCaption, invoicesCaption, vendorCaption, taxTotalCaption, numberCaption,
        totalCaption, invoiceDateCaption;
    zekTextField selectedDateField;
    zekComboBox invoices;
    zekButton editInvoiceButton;
    zekButton newInvoiceButton;
    zekGroupedRowsDataEntry grid;
    zekComboBox vendors;
    zekTextField taxTotal;
    zekTextField invoiceNumber;
    zekTextField total;
    zekTextField invoiceDate;
    zekButton modifyDateButton;
    zekButton saveButton;
    zekButton cancelButton;
};
