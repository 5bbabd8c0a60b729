/*
 * Records goods arriving from a supplier, either against the lines of a purchase order or as loose
 * items. Choosing an order or going without one starts a shipment through startShipment, which
 * resets the state that later receipts share: supplier, invoice number, date and order id. The two
 * receive methods then collect a product, quantity and cost from prompts and hand them to
 * saveReceipt, which copies the shared shipment values into the stored row. The grid is changed to
 * show a receipt only after it has been stored, so closing the dialog has nothing left to save.
 */
#include "app/inventory/App_ReceivedInventoryDialog.h"

#include "app/inventory/receiptWriting.h"
#include "app/inventory/receivingScreenKit.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/currentUserRights.h"
#include "app/shell/screenServices.h"
#include "records/core/Product.h"
#include "records/core/ProductInventory.h"
#include "records/core/PurchaseOrderHeader.h"
#include "records/core/Supplier.h"
#include "records/core/recordSupport.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/dialogs/zekMultipleInputDialog.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"

namespace {

// The grid's columns, shown ones first.
constexpr const char16_t* kDescription = u"Description";
constexpr const char16_t* kSku = u"Sku";
constexpr const char16_t* kOrderQuantity = u"OrderQuantity";
constexpr const char16_t* kReceivedQuantity = u"ReceivedQuantity";
constexpr const char16_t* kCost = u"Cost";
constexpr const char16_t* kPurchaseOrderId = u"PurchaseOrderID";
constexpr const char16_t* kProductId = u"ProductID";
constexpr const char16_t* kSupplierId = u"SupplierID";
constexpr const char16_t* kSupplierInvoiceNo = u"SupplierInvoiceNo";
constexpr const char16_t* kShipmentDate = u"ShipmentDate";
constexpr const char16_t* kOrderLineId = u"PurchaseOrderItemID";
constexpr const char16_t* kMapped = u"MappedToExistingProduct";

constexpr const char16_t* kInvoiceMissing =
    u"You must enter the supplier invoice number before an item can be received";
constexpr const char16_t* kNotSaved = u"Error encountered when saving the entered quantity";

// Cost cells and the quantities of items outside an order go through this, so they line up with
// two decimals.
zekString twoDecimals(double value) {
    return zekString::fromDouble(value, 2);
}

} // namespace

App_ReceivedInventoryDialog::App_ReceivedInventoryDialog() {
    setUpImageButtons(this, {{&purchaseOrderButton, u"Purchase Order", u"select.gif"},
                             {&noPurchaseOrderButton, u"No Purchase Order", u"select.gif"},
                             {&receiveOrderItemButton, u"Receive PO Item", u"add.gif"},
                             {&receiveNonOrderItemButton, u"Receive Non-PO Item", u"add.gif"},
                             {&doneButton, u"Done", u"ok.gif"}});
    // Both receive buttons stay off until startShipment has set the order and supplier that a
    // receipt is written with.
    receiveOrderItemButton.setEnabled(0);
    receiveNonOrderItemButton.setEnabled(0);

    supplierPanel.setTitle(u"SELECTED SUPPLIER");
    for (int size : {zekTablePanel::FILL, 10, 200, 10, 200}) supplierPanel.addColumn(size, -1);
    for (int size : {30, 30}) supplierPanel.addRow(size, -1);
    supplierCaption.setText(u"Selected Supplier:");
    invoiceCaption.setText(u"Supplier Invoice No.:");
    dateCaption.setText(u"Shipment Received Date:");
    // The panel's columns 1 and 3 are 10 wide gaps, so the three caption and field pairs go in
    // columns 0, 2 and 4. The step of 2 below depends on that column list.
    int column = 0;
    for (auto [caption, field] : {std::pair<zekLabel*, zekTextField*>{&supplierCaption, &supplierField},
                                  {&invoiceCaption, &invoiceField},
                                  {&dateCaption, &dateField}}) {
        caption->setAlignment(kReceivingLeft);
        // The fields only display the shipment. Their text comes from showShipment and
        // setSupplier, and receipts are written from the members instead.
        field->setEnabled(0);
        supplierPanel.add(caption, column, 0, 1, 1);
        supplierPanel.add(field, column, 1, 1, 1);
        column += 2;
    }

    grid.setTitle(u"RECEIVED INVENTORY");
    grid.setShowRowNumbers(0);
    // The name is the key that setValue and getValue use for a cell, while the caption is only the
    // heading. A column with shown set to 0 still holds its value in the row, which is how
    // receiveOrderItem gets the product id and order line id back from a selected row.
    struct Column {
        const char16_t* name;
        const char16_t* caption;
        int weight;
        int alignment;
        int type;
        int shown;
    };
    const int text = zekGridType::Text;
    for (const Column& c : {Column{kDescription, u"Product Name", 30, kReceivingLeft, text, 1},
                            Column{kSku, u"Sku", 25, kReceivingLeft, text, 1},
                            Column{kOrderQuantity, u"Ordered<br>Quantity", 15, kReceivingRight, text, 1},
                            Column{kReceivedQuantity, u"Received<br>Quantity", 15, kReceivingRight, text, 1},
                            Column{kCost, u"Cost/Unit", 15, kReceivingRight, zekGridType::Number, 1},
                            Column{kPurchaseOrderId, u"PO ID", 25, kReceivingCentred, text, 1},
                            Column{kProductId, u"Product ID", 30, kReceivingCentred, text, 0},
                            Column{kSupplierId, u"Supplier ID", 30, kReceivingLeft, text, 0},
                            Column{kSupplierInvoiceNo, u"SupplierInvoiceNo", 30, kReceivingLeft, text, 0},
                            Column{kShipmentDate, u"ShipmentDate", 30, kReceivingLeft, text, 0},
                            Column{kOrderLineId, u"PurchaseOrderItemID", 30, kReceivingCentred, text, 0},
                            Column{kMapped, u"MappedToExistingProduct", 30, kReceivingCentred, text, 0}})
        grid.addColumn(c.name, c.caption, c.weight, c.alignment, 0, c.type, zekString(), 9, 2,
                       zekColor(255, 255, 255), zekColor(0, 0, 0), c.shown);
}

App_ReceivedInventoryDialog::~App_ReceivedInventoryDialog() = default;

void App_ReceivedInventoryDialog::onOpening(WindowEvent&) {
    setTitle(u"RECEIVE INVENTORY");
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    supplierInvoiceNo = zekString();
    shipmentDate = zekString();
    // Comes after the two members are emptied, because it copies them into the fields.
    showShipment();
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(20, 20, 20, 20);
    for (int size : {150, 150, zekTablePanel::FILL, 10, 180}) content->addColumn(size, -1);
    for (int size : {50, 50, 5, 30, 30, zekTablePanel::FILL, 30}) content->addRow(size, -1);
    // Arguments run column, row, column span, row span. The grid starts at row 3 and spans 4 rows,
    // so it ends level with the Done button in row 6; the stretching row 5 keeps that button at
    // the bottom, and column 3 is the gap between grid and buttons.
    content->add(&supplierPanel, 0, 0, 3, 2);
    content->add(&purchaseOrderButton, 4, 0, 1, 1);
    content->add(&noPurchaseOrderButton, 4, 1, 1, 1);
    content->add(&grid, 0, 3, 3, 4);
    content->add(&receiveOrderItemButton, 4, 3, 1, 1);
    content->add(&receiveNonOrderItemButton, 4, 4, 1, 1);
    content->add(&doneButton, 4, 6, 1, 1);
}

// Done ends in cancelAction, so it leaves the result at 0 just as a cancel does. No receipt is
// undone by that, since each was stored when it was entered.
void App_ReceivedInventoryDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const int source = event->getSourceId();
    if (source == purchaseOrderButton.getId())
        choosePurchaseOrder();
    else if (source == noPurchaseOrderButton.getId())
        receiveWithoutOrder();
    else if (source == receiveOrderItemButton.getId())
        receiveOrderItem();
    else if (source == receiveNonOrderItemButton.getId())
        receiveNonOrderItem();
    else if (source == doneButton.getId())
        cancelAction();
}

void App_ReceivedInventoryDialog::defaultAction() {
    result = 1;
    closeWindow();
}

void App_ReceivedInventoryDialog::cancelAction() {
    result = 0;
    closeWindow();
}

// Must be called after a change to the invoice number or date, as the fields do not follow the
// members by themselves.
void App_ReceivedInventoryDialog::showShipment() {
    invoiceField.setText(supplierInvoiceNo);
    dateField.setText(shipmentDate);
}

// The id is what receipts store and the name is only shown, so both are set here together to keep
// them from drifting apart.
void App_ReceivedInventoryDialog::setSupplier(const zekString& id, const zekString& name) {
    supplierId = id;
    supplierField.setText(name);
}

// An empty order id means a shipment without an order. The invoice number is emptied here so that
// askInvoice asks again for the new shipment instead of reusing the previous one's.
void App_ReceivedInventoryDialog::startShipment(const zekString& orderId, const zekString& newSupplierId,
                                                const zekString& supplierName) {
    supplierInvoiceNo = zekString();
    shipmentDate = zekString();
    purchaseOrderId = orderId;
    setSupplier(newSupplierId, supplierName);
    showShipment();
    receiveOrderItemButton.setEnabled(1);
    receiveNonOrderItemButton.setEnabled(1);
    grid.removeAllRows();
}

void App_ReceivedInventoryDialog::choosePurchaseOrder() {
    zekString number;
    // Cancelling the prompt leaves the current shipment as it is and gives no warning.
    if (!zekGetStringDialog::getString(this, u"Purchase Order Number:", number, 0, zekString(), -1, -1))
        return;
    if (!showPurchaseOrder(number))
        showWarningMessage(u"Unable to retrieve the specified purchase order number.",
                           u"Purchase order not found");
}

int App_ReceivedInventoryDialog::showPurchaseOrder(const zekString& number) {
    PurchaseOrderHeader order;
    // The order is looked up before anything is reset, so an unknown number leaves the shipment on
    // screen untouched.
    if (!order.loadByNativeId(number)) return 0;
    Supplier supplier;
    // When the supplier record cannot be loaded, its id stands in for the name so that the field
    // still shows something. The id kept for receipts is the same either way.
    const zekString name = supplier.loadByZekuid(order.SupplierID) ? supplier.Name : order.SupplierID;
    // Has to run before the loop: it empties the grid and sets the supplier id that the rows below
    // copy.
    startShipment(order.zekuid, order.SupplierID, name);
    for (int index = 0; index < order.getLineCount(); ++index) {
        PurchaseOrderDetail line;
        // A line that cannot be read, or a row that cannot be added, is left out and the rest
        // still load. The method returns 1 even if the grid ends up empty.
        if (!order.getLine(index, line)) continue;
        const std::int64_t row = grid.addRow(0);
        if (row < 0) continue;
        Product product;
        const bool found = product.loadBySku(line.Sku);
        // The flag tells receiveOrderItem whether it can use the row's product id directly. For a
        // line whose sku matches no product it is N, the sku and product id cells stay empty, and
        // the line's own name remains for a later lookup by name.
        grid.setValue(row, kMapped, found ? u"Y" : u"N");
        grid.setValue(row, kDescription, line.Name);
        grid.setValue(row, kSku, found ? product.Sku : zekString());
        grid.setValue(row, kOrderQuantity, zekString::fromInt(static_cast<int>(line.OrderQuantity)));
        // Written as a whole number because receiveOrderItem reads this cell back with toInt and
        // adds to it.
        grid.setValue(row, kReceivedQuantity, zekString::fromInt(static_cast<int>(line.ReceivedQuantity)));
        grid.setValue(row, kCost, twoDecimals(line.UnitCost));
        grid.setValue(row, kPurchaseOrderId, order.zekuid);
        grid.setValue(row, kProductId, found ? product.zekuid : zekString());
        grid.setValue(row, kSupplierId, supplierId);
        // Still empty at this point, as startShipment has just cleared it; the same goes for the
        // date. receiveOrderItem fills both in once goods are received on the row.
        grid.setValue(row, kSupplierInvoiceNo, supplierInvoiceNo);
        grid.setValue(row, kShipmentDate, shipmentDate);
        grid.setValue(row, kOrderLineId, line.zekuid);
    }
    return 1;
}

void App_ReceivedInventoryDialog::receiveWithoutOrder() {
    // The supplier is left empty too. receiveNonOrderItem asks for it together with the invoice
    // number.
    startShipment(zekString(), zekString(), zekString());
}

int App_ReceivedInventoryDialog::askInvoice() {
    // One invoice number covers the whole shipment, so after the first receipt the user is not
    // asked again until a new shipment starts.
    if (supplierInvoiceNo.length() > 0) return 1;
    zekString invoice = supplierInvoiceNo, date = shipmentDate;
    if (zekMultipleInputDialog::getTwoValues(this, u"Supplier Invoice Number:", invoice, u"Shipment Date:",
                                             date, zekString(), -1, -1, -1)) {
        supplierInvoiceNo = invoice;
        shipmentDate = date;
        showShipment();
    }
    // Reached both after a cancel and after an empty entry. Only the invoice number is required;
    // the date may stay empty.
    if (supplierInvoiceNo.length() == 0) {
        showErrorMessage(kInvoiceMissing, u"");
        return 0;
    }
    return 1;
}

int App_ReceivedInventoryDialog::confirmCost(const zekString& cost) {
    // Anything under one cent counts as no cost: 0.01 passes at once, while 0.005 or 0 brings up
    // the question. Answering yes lets the receipt through with the cost as entered.
    if (cost.toDouble() >= 0.01) return 1;
    if (showQuestionMessage(
            u"You did not specify a cost, are you sure you want to save the received quantity "
            u"without specifying the cost?",
            u"Cost Missing", kQuestionYesNo) == kAnswerYes)
        return 1;
    showWarningMessage(u"Nothing added", u"");
    return 0;
}

int App_ReceivedInventoryDialog::saveReceipt(const zekString& productId, const ReceivedQuantity& quantity,
                                             const zekString& cost, const zekString& orderId,
                                             const zekString& orderLineId, RecordTransaction* enclosing) {
    // Supplier, invoice number and date come from the members, not from parameters, so callers
    // settle them before calling.
    ProductInventory receipt;
    receipt.Cost = cost.toDouble();
    receipt.ProductID = productId;
    receipt.PurchaseOrderID = orderId;
    receipt.Quantity = quantity.value;
    receipt.SupplierID = supplierId;
    receipt.SupplierInvoiceNo = supplierInvoiceNo;
    receipt.ShipmentDate = shipmentDate;
    zekString error;
    // Without an order the line id is replaced by an empty one, so no order line is raised even if
    // the caller passed an id. The row stores quantity.value, while the whole units are passed
    // separately.
    const ReceiptWrite written =
        writeReceipt(receipt, orderId.length() > 0 ? orderLineId : zekString(), quantity.wholeUnits, error);
    // The write lock is not held while the box waits for someone.
    if (written != ReceiptWrite::Saved && enclosing) enclosing->rollback();
    // The two failures differ only in the text: a refused order line shows its own message when it
    // has one, a refused row shows the general one.
    switch (written) {
    case ReceiptWrite::Saved:
        return 1;
    case ReceiptWrite::RowRefused:
        // The row's own refusal is not shown.
        showErrorMessage(kNotSaved, u"");
        return 0;
    case ReceiptWrite::LineRefused:
        showErrorMessage(error.length() > 0 ? error : zekString(kNotSaved), u"");
        return 0;
    }
    return 0;
}

void App_ReceivedInventoryDialog::receiveOrderItem() {
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"Please select the item for which you received inventory", u"");
        return;
    }
    zekString sku, description, productId, mapped;
    grid.getValue(row, kSku, sku);
    grid.getValue(row, kDescription, description);
    grid.getValue(row, kProductId, productId);
    grid.getValue(row, kMapped, mapped);
    // Any value other than Y, an empty cell included, sends the row through the product lookup.
    if (mapped.compareNoCase(u"Y") != 0) {
        Product product;
        // The sku is tried first and the name only if that fails. A line loaded with an unknown
        // sku has an empty sku cell, so for it the name decides.
        const bool found = (sku.length() > 0 && product.loadBySku(sku)) ||
                           (description.length() > 0 && product.loadByName(description));
        if (!found) {
            showErrorMessage(u"Unable to map the selected item to an existing product", u"");
            return;
        }
        productId = product.zekuid;
        // The match is written to the row before the prompts below. If the user then cancels, the
        // row stays mapped and the next attempt skips the lookup.
        grid.setValue(row, kSku, product.Sku);
        grid.setValue(row, kProductId, product.zekuid);
        grid.setValue(row, kDescription, product.Name);
        grid.setValue(row, kPurchaseOrderId, purchaseOrderId);
        grid.setValue(row, kMapped, u"Y");
    }
    if (!askInvoice()) return;
    zekString quantityText, cost;
    ReceivedQuantity quantity;
    // A cancelled prompt, an unreadable quantity and a quantity of no whole units all end here
    // without a message, and nothing is stored.
    if (!zekMultipleInputDialog::getTwoValues(this, u"Quantity Received:", quantityText, u"Cost Per Item",
                                              cost, zekString(), -1, -1, -1) ||
        !readReceivedQuantity(quantityText, quantity) || quantity.wholeUnits <= 0)
        return;
    if (!confirmCost(cost)) return;
    zekString orderLineId;
    grid.getValue(row, kOrderLineId, orderLineId);
    // The cells below change only after the receipt is stored, so a refused one leaves the row's
    // figures as they were.
    if (!saveReceipt(productId, quantity, cost, purchaseOrderId, orderLineId)) return;
    zekString received;
    grid.getValue(row, kReceivedQuantity, received);
    // Adds to the quantity already received: a cell showing 3 and a receipt of 4 units give 7. The
    // cost cell is overwritten instead, so after several receipts it shows the latest cost.
    grid.setValue(row, kReceivedQuantity, zekString::fromInt(received.toInt() + quantity.wholeUnits));
    grid.setValue(row, kCost, twoDecimals(cost.toDouble()));
    grid.setValue(row, kSupplierId, supplierId);
    grid.setValue(row, kShipmentDate, shipmentDate);
    grid.setValue(row, kSupplierInvoiceNo, supplierInvoiceNo);
    grid.setValue(row, kPurchaseOrderId, purchaseOrderId);
}

int App_ReceivedInventoryDialog::chooseSupplierByName(const zekString& name) {
    Supplier supplier;
    if (supplier.loadByName(name)) {
        setSupplier(supplier.zekuid, supplier.Name);
        return 1;
    }
    // Adding a supplier is the supplier set-up's right, whichever screen opens the form.
    zekString id, shown;
    // The right is checked first, so the form never opens without it. A form that returns no id
    // counts as no choice and falls through to the error.
    if (requireRight(this, u"EditSuppliers") && inventoryScreens().showSupplierForm(this, 0, id, shown) &&
        id.length() > 0) {
        setSupplier(id, shown);
        return 1;
    }
    showErrorMessage(
        u"You must add or select an existing supplier in order to receive shipments that are not "
        u"associated with a purchase order",
        u"");
    return 0;
}

void App_ReceivedInventoryDialog::receiveNonOrderItem() {
    if (supplierInvoiceNo.length() == 0) {
        // A chosen order has already supplied the supplier, so only the invoice number and date
        // are still needed.
        if (supplierId.length() > 0) {
            if (!askInvoice()) return;
        } else {
            zekString name, invoice, date = shipmentDate;
            if (zekMultipleInputDialog::getThreeValues(
                    this, u"Supplier Name:", name, u"Supplier Invoice Number:", invoice, u"Shipment Date:",
                    date, zekString(), -1, -1, -1, -1)) {
                supplierInvoiceNo = invoice;
                shipmentDate = date;
                showShipment();
            }
            if (supplierInvoiceNo.length() == 0) {
                showErrorMessage(kInvoiceMissing, u"");
                return;
            }
            if (name.length() == 0) {
                showErrorMessage(u"You must specify the supplier name from whom you received the inventory",
                                 u"");
                return;
            }
            if (!chooseSupplierByName(name)) return;
        }
    }
    zekString sku, name, quantityText, cost;
    if (!zekMultipleInputDialog::getFourValues(this, u"Sku:", sku, u"Product Name:", name,
                                               u"Received Quantity:", quantityText, u"Cost Per Item", cost,
                                               zekString(), -1, -1, -1, -1, -1))
        return;
    ReceivedQuantity quantity;
    // Unlike receiveOrderItem, an incomplete entry gets an error message here. These checks come
    // before the first write.
    if (!readReceivedQuantity(quantityText, quantity) || quantity.wholeUnits < 1 || sku.length() == 0 ||
        name.length() == 0) {
        showErrorMessage(u"You must enter the product sku, product name, and the received quantity", u"");
        return;
    }
    if (!confirmCost(cost)) return;
    Product product;
    // For a known sku the typed name is not used: the receipt and the grid row take the stored
    // product. The name matters only when a new product is made.
    const bool known = product.loadBySku(sku);
    zekString categoryId, categoryName;
    // A product is never saved without a category: the user names the new one's. Making a product
    // is product set-up: without that right no category is asked and the save below refuses.
    const bool mayAddProduct = getApplication().hasRight(u"EditProducts");
    if (!known && mayAddProduct &&
        !RecordSelector().selectCategory(this, categoryId, categoryName, u"STOCK")) {
        showErrorMessage(u"No product has the sku " + sku +
                             u". You must choose a category for the new product in order to receive it",
                         u"");
        return;
    }
    // The new product and its first receipt are kept together or not at all.
    RecordTransaction transaction;
    // The transaction is opened only now, after the last prompt, so it is not kept open while the
    // user is still typing or choosing a category.
    if (!known) {
        product.clear();
        product.Sku = sku;
        product.Name = name;
        product.CategoryID = categoryId;
        zekString message;
        if (!transaction.begun() || !product.save(message)) {
            // If the transaction did not begin, save was not called and the message is still
            // empty, so the text is taken from the last error.
            if (message.length() == 0) recordFailWithLastError(message);
            transaction.rollback();
            showErrorMessage(message, u"");
            return;
        }
    }
    // Not one of the order's lines, whichever order is chosen.
    if (!saveReceipt(product.zekuid, quantity, cost, zekString(), zekString(), &transaction)) {
        // Also takes back a product saved just above, so a refused receipt does not leave a new
        // product without stock behind.
        transaction.rollback();
        return;
    }
    // Until the commit succeeds nothing is stored for good, which is why the grid row is added
    // after it.
    if (!transaction.commit()) {
        zekString message;
        recordFailWithLastError(message);
        showErrorMessage(message, u"");
        return;
    }
    const std::int64_t row = grid.addRow(0);
    // The receipt is already stored by now; without a row it is merely not listed.
    if (row < 0) return;
    grid.setValue(row, kSku, product.Sku);
    grid.setValue(row, kDescription, product.Name);
    grid.setValue(row, kProductId, product.zekuid);
    grid.setValue(row, kMapped, u"Y");
    // Shows the quantity as entered, with two decimals, where order lines show whole units. The
    // ordered quantity and the order cells are not set, since this item belongs to no order line.
    grid.setValue(row, kReceivedQuantity, twoDecimals(quantity.value));
    grid.setValue(row, kCost, twoDecimals(cost.toDouble()));
    grid.setValue(row, kSupplierId, supplierId);
    grid.setValue(row, kShipmentDate, shipmentDate);
    grid.setValue(row, kSupplierInvoiceNo, supplierInvoiceNo);
}
