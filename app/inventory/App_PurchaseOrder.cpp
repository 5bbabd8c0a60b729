#include "app/inventory/App_PurchaseOrder.h"

#include "app/shell/RecordSelector.h"
#include "app/shell/currentUserRights.h"
#include "app/shell/frontScreenCommands.h"
#include "app/shell/screenServices.h"
#include "foundation/documentOpener.h"
#include "foundation/zekFile.h"
#include "output/zekEmail.h"
#include "records/core/Product.h"
#include "records/core/Supplier.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekDrawable.h"

#include <cmath>

namespace {

constexpr int kAlignLeft = 0;
constexpr int kAlignCentred = 4;
constexpr int kAlignRight = 2;

// Whole numbers, the doubles cut toward zero.
zekString wholeText(double value) {
    return zekString::fromDouble(std::trunc(value), 0);
}

} // namespace

App_PurchaseOrder::App_PurchaseOrder() {
    for (int size : {120, 300, FILL, 10, 180}) addColumn(size, -1);
    for (int size : {30, 10, FILL}) addRow(size, -1);
    supplierCaption.setText(u"Selected Supplier:");
    supplierField.setEnabled(0);
    add(&supplierCaption, 0, 0, 1, 1);
    add(&supplierField, 1, 0, 1, 1);
    add(&grid, 0, 2, 3, 1);
    add(&menu, 4, 2, 1, 1);

    grid.setTitle(u"PURCHASE ORDER");
    grid.setShowRowNumbers(0);
    grid.addColumn(u"Sku", u"Sku", 20, kAlignLeft, 1, zekGridType::Text);
    grid.addColumn(u"SupplierSku", u"Supplier<br>Sku", 20, kAlignLeft, 1, zekGridType::Text);
    grid.addColumn(u"Name", u"Name", 30, kAlignLeft, 1, zekGridType::Text);
    // Quantities are whole numbers; a number column would show them with two decimals.
    grid.addColumn(u"OrderQuantity", u"Ordered<br>Qty", 10, kAlignCentred, 1, zekGridType::Text);
    grid.addColumn(u"ReceivedQuantity", u"Received<br>Qty", 10, kAlignCentred, 0, zekGridType::Text);
    grid.addColumn(u"UnitCost", u"Unit Cost", 10, kAlignRight, 1, zekGridType::Number);
    grid.addColumn(u"itemid", u"itemid", 30, kAlignLeft, 0, zekGridType::Text, zekString(), 9, 2,
                   zekColor(255, 255, 255), zekColor(0, 0, 0), 0);
    grid.addColumn(u"ProductID", u"ProductID", 30, kAlignLeft, 0, zekGridType::Text, zekString(), 9, 2,
                   zekColor(255, 255, 255), zekColor(0, 0, 0), 0);

    const zekColor back = themePanelColor(), text = themePanelTextColor();
    menu.setItemHeight(40);
    menu.addItem(u"New Order", u"1", zekString(), back, text);
    menu.addItem(u"Find Order", u"2", zekString(), back, text);
    menu.addItem(u"Find Order By Number", u"3", zekString(), back, text);
    menu.addSeparator();
    menu.addItem(u"Add Item", u"6", zekString(), back, text);
    menu.addItem(u"Delete Item", u"7", zekString(), back, text);
    menu.addSeparator();
    menu.addItem(u"Save", u"13", zekString(), back, text);
    menu.addItem(u"Print", u"26", zekString(), back, text);
    menu.addItem(u"Email Order", u"27", zekString(), back, text);
    menu.setActionHandler(this);
}

App_PurchaseOrder::~App_PurchaseOrder() = default;

void App_PurchaseOrder::actionPerformed(ActionEvent* event) {
    if (event == nullptr || event->getSourceId() != menu.getId()) return;
    runCommand(static_cast<int>(event->getId()));
}

void App_PurchaseOrder::runCommand(int command) {
    switch (command) {
    case NewOrder:
        newOrder();
        break;
    case FindOrder:
        findOrder();
        break;
    case FindOrderByNumber:
        findOrderByNumber();
        break;
    case AddItem:
        addItem();
        break;
    case DeleteItem:
        deleteItem();
        break;
    case Save:
        saveOrder();
        break;
    case Print:
        printOrder();
        break;
    case EmailOrder:
        emailOrder();
        break;
    default:
        break;
    }
}

void App_PurchaseOrder::clearGrid(const zekString& title) {
    grid.setRepaintEnabled(0);
    grid.removeAllRows();
    grid.setTitle(title);
    grid.setRepaintEnabled(1);
}

void App_PurchaseOrder::newOrder() {
    RecordSelector selector;
    zekString id, name;
    const int offerNew = getCurrentUserPermissions().EditSuppliers;
    if (!selector.selectSupplier(this, id, name, offerNew)) return;
    order.clear();
    order.SupplierID = id;
    clearGrid(u"O R D E R # (New Order)");
    showSupplier(id);
    grid.clearChanged();
}

void App_PurchaseOrder::findOrder() {
    RecordSelector selector;
    zekString id, text;
    if (selector.selectPurchaseOrder(this, id, text)) loadOrder(id);
}

void App_PurchaseOrder::findOrderByNumber() {
    zekString number;
    if (!zekGetStringDialog::getString(this, u"Order Number:", number, 0, u"", -1, -1)) return;
    if (!loadOrderByNumber(number))
        showWarningMessage(u"Unable to retrieve the specified purchase order number.",
                           u"Purchase order not found");
}

int App_PurchaseOrder::loadOrder(const zekString& id) {
    PurchaseOrderHeader loaded;
    if (!loaded.loadByZekuid(id)) return 0;
    order = loaded;
    showOrder();
    return 1;
}

int App_PurchaseOrder::loadOrderByNumber(const zekString& number) {
    // A number without an order keeps the order and grid on screen.
    PurchaseOrderHeader loaded;
    if (!loaded.loadByNativeId(number)) return 0;
    order = loaded;
    showOrder();
    return 1;
}

void App_PurchaseOrder::showOrder() {
    grid.setRepaintEnabled(0);
    grid.removeAllRows();
    grid.setTitle(u"O R D E R # " + order.NativeID);
    for (const PurchaseOrderDetail& line : order.lines) {
        const std::int64_t row = grid.addRow(0);
        grid.setValue(row, u"itemid", line.zekuid);
        grid.setValue(row, u"ProductID", line.ProductID);
        grid.setValue(row, u"Sku", line.Sku);
        grid.setValue(row, u"SupplierSku", line.SupplierSku);
        grid.setValue(row, u"Name", line.Name);
        grid.setValue(row, u"OrderQuantity", wholeText(line.OrderQuantity));
        grid.setValue(row, u"ReceivedQuantity", wholeText(line.ReceivedQuantity));
        grid.setValue(row, u"UnitCost", zekString::fromDouble(line.UnitCost, 2));
    }
    showSupplier(order.SupplierID);
    grid.clearChanged();
    grid.setRepaintEnabled(1);
}

void App_PurchaseOrder::showSupplier(const zekString& supplierId) {
    supplierField.setText(zekString());
    Supplier supplier;
    if (supplierId.length() > 0 && supplier.loadByZekuid(supplierId)) supplierField.setText(supplier.Name);
}

void App_PurchaseOrder::addItem() {
    RecordSelector selector;
    zekString id, text;
    if (!selector.selectProduct(this, id, text, 0)) return;
    Product product;
    if (!product.loadByZekuid(id)) {
        showErrorMessage(u"Error loading the selected product profile", u"");
        return;
    }
    const std::int64_t row = grid.addRow(0);
    if (row < 0) return;
    grid.markChanged();
    grid.setValue(row, u"Sku", product.Sku);
    grid.setValue(row, u"SupplierSku",
                  product.ManufacturerSku.length() > 0 ? product.ManufacturerSku : product.Sku);
    grid.setValue(row, u"ProductID", product.zekuid);
    grid.setValue(row, u"Name", product.Name);
    grid.setValue(row, u"OrderQuantity", u"0");
    grid.setValue(row, u"UnitCost", u"0");
}

void App_PurchaseOrder::deleteItem() {
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0 || row >= grid.getRowCount()) return;
    if (showQuestionMessage(u"Delete selected item?", u"Confirm Deletion", kQuestionYesNo) == kAnswerYes &&
        grid.deleteRow(row))
        grid.markChanged();
}

int App_PurchaseOrder::saveOrder() {
    PurchaseOrderHeader edited = order;
    edited.clearLines();
    for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
        zekString productId, sku, supplierSku, name, quantity, cost;
        grid.getValue(row, u"ProductID", productId);
        grid.getValue(row, u"Sku", sku);
        grid.getValue(row, u"SupplierSku", supplierSku);
        grid.getValue(row, u"Name", name);
        grid.getValue(row, u"OrderQuantity", quantity);
        grid.getValue(row, u"UnitCost", cost);
        edited.addLine(productId, sku, supplierSku, name, quantity.leadingDigitsValue(), cost.toDouble());
    }
    zekString message;
    if (!edited.save(message)) {
        showErrorMessage(message, u"Error Saving the Order");
        return 0;
    }
    order = edited;
    // The written lines carry their new keys and what was received of them.
    for (std::int64_t row = 0; row < grid.getRowCount() && row < order.getLineCount(); ++row) {
        const PurchaseOrderDetail& line = order.lines[static_cast<size_t>(row)];
        grid.setValue(row, u"itemid", line.zekuid);
        grid.setValue(row, u"ReceivedQuantity", wholeText(line.ReceivedQuantity));
    }
    grid.clearChanged();
    grid.setTitle(u"O R D E R # " + order.NativeID);
    showInformationMessage(u"Purchase order saved!", u"");
    return 1;
}

int App_PurchaseOrder::deleteOrder() {
    if (order.zekuid.length() == 0) {
        showErrorMessage(u"No purchase order is currently selected", u"");
        return 0;
    }
    if (showQuestionMessage(u"Are you sure you want to permanently delete this order?", u"Confirm Deletion",
                            kQuestionYesNo) != kAnswerYes)
        return 0;
    if (!PurchaseOrderHeader::deleteRow(order.zekuid)) {
        showErrorMessage(u"Error deleteing selected order", u"");
        return 0;
    }
    clearGrid(u"No order is currently selected");
    grid.clearChanged();
    order.clear();
    supplierField.setText(zekString());
    showInformationMessage(u"Order Deleted", u"");
    return 1;
}

int App_PurchaseOrder::writeOrderPage(zekString& path) {
    zekString page;
    reportScreens().buildPurchaseOrderHtml(order, page);
    if (page.length() == 0) return 0;
    // The temporary folder comes with its separator.
    path = zekFile::getTempFolder() + u"PORDER.html";
    return zekFile::writeTextFile(path, page) ? 1 : 0;
}

void App_PurchaseOrder::printOrder() {
    if (order.zekuid.length() == 0) {
        showErrorMessage(u"Only saved orders can be printed", u"");
        return;
    }
    if (grid.isChanged()) {
        showErrorMessage(u"Only saved orders can be printed, please save the current order first.", u"");
        return;
    }
    zekString path;
    if (writeOrderPage(path)) openDocument(path);
}

void App_PurchaseOrder::emailOrder() {
    if (order.zekuid.length() == 0) {
        showErrorMessage(u"Only saved orders can be emailed", u"");
        return;
    }
    if (grid.isChanged()) {
        showErrorMessage(u"Only saved orders can be emailed, please save the current order first.", u"");
        return;
    }
    zekString path;
    if (!writeOrderPage(path)) return;
    EmailSettingsRecord settings;
    if (!settingsScreens().loadEmailSettings(settings)) return;
    zekString address;
    Supplier supplier;
    if (supplier.loadByZekuid(order.SupplierID))
        address = supplier.ContactEmail;
    else
        showErrorMessage(
            u"Error retrieving the email address of the selected supplier, you will next be prompted "
            u"to enter the email address manually",
            u"Database Retrieval Error");
    if (address.length() == 0 &&
        !zekGetStringDialog::getString(this, u"Supplier Email Address:", address, 0, u"", -1, -1))
        return;
    CompanyProfileBlock company;
    settingsScreens().loadCompanyProfile(getRecordDatabase(), company);
    zekEmail mail;
    configureEmailSender(mail, settings);
    mail.addAttachment(path);
    if (mail.send(address, u"Purchase order from " + company.companyname, u"Purchase Order attached"))
        showInformationMessage(u"Email sent to " + address, u"Email sent...");
    else
        showErrorMessage(mail.getLastError(), u"Error sending email");
}

int App_PurchaseOrder::querySaveChanges() {
    if (!grid.isChanged()) return 1;
    if (showQuestionMessage(u"This order has been modified, SAVE CHANGES?", u"SAVE CHANGES?",
                            kQuestionYesNo) != kAnswerYes)
        return 1;
    return saveOrder();
}
