#pragma once

#include "app/inventory/App_ReceivedInventoryHistory.h"
#include "foundation/zekString.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// "RECEIVED INVENTORY HISTORY": the received rows from the first of this month to today, narrowed
// by dates, a purchase order number or a supplier, with their correction and removal.
class App_ReceivedInventoryHistoryDialog : public zekDialog {
public:
    App_ReceivedInventoryHistoryDialog();
    ~App_ReceivedInventoryHistoryDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void defaultAction() override;
    void cancelAction() override;
    // The dialog's filters into the list; the order number is read from its field now.
    void applyFilters();

    int getResult() const { return result; }
    const zekString& getStartDate() const { return startDate; }
    const zekString& getEndDate() const { return endDate; }
    App_ReceivedInventoryHistory& getHistory() { return history; }
    zekTextField& getStartField() { return startField; }
    zekTextField& getEndField() { return endField; }
    zekTextField& getSupplierField() { return supplierField; }
    zekTextField& getPurchaseOrderField() { return purchaseOrderField; }
    zekButton& getStartButton() { return startButton; }
    zekButton& getEndButton() { return endButton; }
    zekButton& getSupplierButton() { return supplierButton; }
    zekButton& getEditButton() { return editButton; }
    zekButton& getDeleteButton() { return deleteButton; }
    zekButton& getCloseButton() { return closeButton; }

private:
    void pickDate(zekString& date, zekTextField& field);
    void pickSupplier();

    // Set at opening and by the date buttons; the supplier by its button.
    zekString startDate;
    zekString endDate;
    zekString supplierId;
    // Never set here: the list serves a product filter too.
    zekString productId;
    // 1 after Close or Enter; nobody reads it but the tests.
    int result = 0;

    zekLabel startLabel;
    zekTextField startField;
    zekButton startButton;
    zekLabel supplierLabel;
    zekTextField supplierField;
    zekLabel endLabel;
    zekTextField endField;
    zekButton endButton;
    zekLabel purchaseOrderLabel;
    zekTextField purchaseOrderField;
    zekButton supplierButton;
    App_ReceivedInventoryHistory history;
    zekButton editButton;
    zekButton deleteButton;
    zekButton closeButton;
};
