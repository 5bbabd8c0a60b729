#pragma once

#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekListHandler.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

class GasStationStorePurchase;

// "Store Purchase Invoice": the shop's goods invoices of one day. Every item is stored the moment
// its form is accepted, so there is no invoice-level save.
class App_GasStationStorePurchasesDialog : public zekDialog, public zekListHandler {
public:
    explicit App_GasStationStorePurchasesDialog(const zekString& date);
    ~App_GasStationStorePurchasesDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;
    void onAddItem(zekComboBox* comboBox) override;

    void fillVendorList();
    void fillInvoiceList();
    void startNewInvoice();
    int loadInvoice(const zekString& vendorId, const zekString& invoiceNo);
    void addPurchaseItem();
    void editPurchaseItem();
    void deletePurchaseItem();
    void editChosenInvoice();
    void changeDate();

    // Amount / quantity when the quantity is at least 1, else 0.
    static double costPerUnit(double amount, double quantity);

    int getResult() const { return result; }
    // Set once any item was stored or deleted.
    int hasSaved() const { return saved; }
    const zekString& getSelectedDate() const { return selectedDate; }
    zekGridMemory& getGrid() { return grid; }
    zekComboBox& getInvoiceList() { return invoices; }
    zekComboBox& getVendorList() { return vendors; }
    zekTextField& getInvoiceNumberField() { return invoiceNumber; }
    zekTextField& getTotalField() { return total; }
    zekButton& getAddItemButton() { return addItemButton; }
    zekButton& getEditItemButton() { return editItemButton; }
    zekButton& getDeleteItemButton() { return deleteItemButton; }
    zekButton& getEditInvoiceButton() { return editInvoiceButton; }
    zekButton& getNewInvoiceButton() { return newInvoiceButton; }
    zekButton& getChangeDateButton() { return changeDateButton; }
    zekButton& getCloseButton() { return closeButton; }

private:
    void writeRow(std::int64_t row, const GasStationStorePurchase& item);
    void showTotal();
    void closeWith(int value);

    zekString selectedDate;
    int result = 0;
    int saved = 0;
    zekLabel invoicesCaption, selectedDateCaption, vendorCaption, invoiceDateCaption, numberCaption,
        totalCaption;
    zekComboBox invoices;
    zekButton editInvoiceButton;
    zekButton newInvoiceButton;
    zekTextField selectedDateField;
    zekComboBox vendors;
    zekTextField invoiceDate;
    zekTextField invoiceNumber;
    zekButton changeDateButton;
    zekGridMemory grid;
    zekButton addItemButton;
    zekButton editItemButton;
    zekButton deleteItemButton;
    zekTextField total;
    zekButton closeButton;
};
