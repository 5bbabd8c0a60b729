#pragma once

#include "app/inventory/receivingScreenKit.h"
#include "foundation/zekString.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"
#include "ui/windowing/zekTablePanel.h"

class RecordTransaction;

// "RECEIVE INVENTORY": stock that arrived from a supplier, against a purchase order's lines or
// without an order. Every receipt is written at once as a received-stock row, which raises the
// product's stock; a receipt against an order line raises that line's received quantity with it.
class App_ReceivedInventoryDialog : public zekDialog {
public:
    App_ReceivedInventoryDialog();
    ~App_ReceivedInventoryDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void defaultAction() override;
    void cancelAction() override;

    void choosePurchaseOrder();
    // The order of that number as a new shipment; 0 when no order has it.
    int showPurchaseOrder(const zekString& number);
    void receiveWithoutOrder();
    void receiveOrderItem();
    void receiveNonOrderItem();

    int getResult() const { return result; }
    const zekString& getSupplierId() const { return supplierId; }
    const zekString& getSupplierInvoiceNo() const { return supplierInvoiceNo; }
    const zekString& getPurchaseOrderId() const { return purchaseOrderId; }
    const zekString& getShipmentDate() const { return shipmentDate; }
    zekGridMemory& getGrid() { return grid; }
    zekTextField& getSupplierField() { return supplierField; }
    zekButton& getPurchaseOrderButton() { return purchaseOrderButton; }
    zekButton& getNoPurchaseOrderButton() { return noPurchaseOrderButton; }
    zekButton& getReceiveOrderItemButton() { return receiveOrderItemButton; }
    zekButton& getReceiveNonOrderItemButton() { return receiveNonOrderItemButton; }
    zekButton& getDoneButton() { return doneButton; }

private:
    // A new shipment: the invoice number, date and grid are emptied and both receive buttons work.
    void startShipment(const zekString& orderId, const zekString& newSupplierId,
                       const zekString& supplierName);
    void showShipment();
    // Asks for the invoice number and date of the shipment when none is known yet; 0 when it
    // stays without an invoice number.
    int askInvoice();
    // 0 when a missing cost was not confirmed.
    int confirmCost(const zekString& cost);
    // The receipt row and, with an order and its line, the line's raise, in one transaction; 0 after the
    // error. A caller's enclosing transaction is rolled back before the error is shown.
    int saveReceipt(const zekString& productId, const ReceivedQuantity& quantity, const zekString& cost,
                    const zekString& orderId, const zekString& orderLineId,
                    RecordTransaction* enclosing = nullptr);
    // The supplier of a receipt without an order, by name or through the supplier form.
    int chooseSupplierByName(const zekString& name);
    void setSupplier(const zekString& id, const zekString& name);

    // Set by choosing an order or "No Purchase Order"; the supplier also by a receipt without one.
    zekString supplierId;
    zekString supplierInvoiceNo;
    zekString purchaseOrderId;
    zekString shipmentDate;
    // 1 after Enter; nobody reads it but the tests.
    int result = 0;

    zekTablePanel supplierPanel;
    zekLabel supplierCaption;
    zekLabel invoiceCaption;
    zekLabel dateCaption;
    zekTextField supplierField;
    zekTextField invoiceField;
    zekTextField dateField;
    zekGridMemory grid;
    zekButton purchaseOrderButton;
    zekButton noPurchaseOrderButton;
    zekButton receiveOrderItemButton;
    zekButton receiveNonOrderItemButton;
    zekButton doneButton;
};
