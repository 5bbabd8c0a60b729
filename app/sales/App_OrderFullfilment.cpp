#include "app/sales/App_OrderFullfilment.h"

#include "app/sales/salesScreenKit.h"
#include "app/shell/RecordSelector.h"
#include "records/core/Customer.h"
#include "records/core/OrderFullfilment.h"
#include "records/core/Product.h"
#include "records/core/recordContext.h"
#include "records/core/recordSupport.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr const char16_t* kSavingTitle = u"Error Saving the shipped items in the database";
constexpr const char16_t* kInvalidQuantityTitle = u"Invalid shipping quantity";

// Quantities are whole units, cut toward zero.
zekString wholeUnits(double quantity) {
    return zekString::fromInt64(static_cast<std::int64_t>(std::trunc(quantity)));
}

} // namespace

App_OrderFullfilment::App_OrderFullfilment() {
    order.clear();
    buildContents();
}

App_OrderFullfilment::~App_OrderFullfilment() = default;

void App_OrderFullfilment::buildContents() {
    fillCommandMenu(commandMenu, this,
                    {{kViewUnshipped, u"View Unshipped Orders"},
                     {kSelectOrder, u"Select Order"},
                     {0, nullptr},
                     {kSave, u"Save"},
                     {kPrint, u"Print"}});

    grid.setTitle(u"ORDER FULLFILMENT");
    grid.setShowRowNumbers(0);
    grid.addColumn(u"Sku", u"Sku", 30, kAlignLeft, 0, zekGridType::Text);
    grid.addColumn(u"Name", u"Name", 70, kAlignLeft, 0, zekGridType::Text);
    grid.addColumn(u"OrderQuantity", u"Ordered Qty", 20, kAlignLeft, 0, zekGridType::Text);
    grid.addColumn(u"ShippedQuantity", u"Shipped Qty", 20, kAlignLeft, 0, zekGridType::Text);
    grid.addColumn(u"QuantityToShip", u"Qty To Ship", 20, kAlignRight, 1, zekGridType::Number);
    for (const char16_t* hidden : {u"itemid", u"customerid", u"serialnumber", u"modelItemIndex"})
        grid.addColumn(hidden, hidden, 30, kAlignLeft, 0, zekGridType::Text, zekString(), 9, 2,
                       zekColor(255, 255, 255), zekColor(0, 0, 0), 0);

    for (int size : {FILL, 10, 180}) addColumn(size, -1);
    for (int size : {120, FILL}) addRow(size, -1);
    add(&customerBlock, 0, 0, 1, 1);
    add(&grid, 0, 1, 1, 1);
    add(&commandMenu, 2, 0, 1, 2);
}

void App_OrderFullfilment::actionPerformed(ActionEvent* event) {
    if (event == nullptr || event->getSourceId() != commandMenu.getId()) return;
    if (event->getId() == kSelectOrder)
        selectOrder();
    else if (event->getId() == kSave)
        saveShippedItems();
}

int App_OrderFullfilment::confirmClose() {
    if (!grid.isChanged()) return 1;
    if (showQuestionMessage(u"This order has been modified, SAVE CHANGES?", u"SAVE CHANGES?",
                            kQuestionYesNo) != kAnswerYes)
        return 1;
    return saveShippedItems();
}

int App_OrderFullfilment::selectOrder() {
    RecordSelector selector;
    zekString key, text;
    if (!selector.selectOrder(this, key, text, 0)) return 0;
    return loadOrder(key);
}

int App_OrderFullfilment::loadOrder(const zekString& key) {
    OrderHeader found;
    if (!found.loadByZekuid(key) && !found.loadByNativeId(key)) {
        showErrorMessage(u"Error retrieving the order with the specified order id", zekString());
        return 0;
    }
    order = found;
    setCursor(kWaitCursor);
    grid.setRepaintEnabled(0);
    grid.removeAllRows();
    grid.setTitle(u"O R D E R # " + order.NativeID);
    for (int i = 0; i < order.getLineCount(); ++i) {
        OrderDetail line;
        order.getLine(i, line);
        const std::int64_t row = grid.addRow(0);
        if (row < 0) continue;
        Product product;
        grid.setValue(row, u"Sku", product.loadByZekuid(line.ProductID) ? product.Sku : zekString());
        grid.setValue(row, u"Name", line.Name);
        grid.setValue(row, u"OrderQuantity", wholeUnits(line.OrderQuantity));
        grid.setValue(row, u"ShippedQuantity", wholeUnits(line.ShippedQuantity));
        grid.setValue(row, u"QuantityToShip", zekString());
        grid.setValue(row, u"itemid", line.zekuid);
        grid.setValue(row, u"customerid", order.CustomerID);
        grid.setValue(row, u"serialnumber", line.SerialNumber);
        grid.setValue(row, u"modelItemIndex", zekString::fromInt(i));
    }
    showCustomer(order.CustomerID);
    grid.clearChanged();
    grid.setRepaintEnabled(1);
    setCursor(kArrowCursor);
    return 1;
}

void App_OrderFullfilment::fillCustomerBlock(const std::vector<std::pair<zekString, zekString>>& rows) {
    customerBlock.setRepaintEnabled(0);
    customerBlock.clear();
    for (int width : {30, 40, 30}) customerBlock.addColumn(width);
    for (const auto& [label, value] : rows) {
        const int row = customerBlock.addRow(15);
        customerBlock.setCell(row, 0, label, kAlignRight, 0, 0, zekString(), 0, 0, themeFaceColor(),
                              themeTextColor());
        customerBlock.setCell(row, 1, value, kAlignLeft, 0, 0, zekString(), 0, 0, zekColor(231, 231, 231),
                              zekColor(0, 0, 0));
    }
    customerBlock.setRepaintEnabled(1);
}

void App_OrderFullfilment::showCustomer(const zekString& customerId) {
    if (customerId.length() == 0) return;
    zekString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    if (customerId.equalsNoCase(walkIn)) {
        fillCustomerBlock(
            {{u"Customer:", u"Walk-in Customer"}, {u"Address:", u"Unknown"}, {u"Telephone:", u"Unknown"}});
        return;
    }
    Customer customer;
    if (!customer.loadByZekuid(customerId)) return;
    fillCustomerBlock({{u"Customer:", customer.FirstName + u" " + customer.LastName},
                       {u"Address:", customer.AddressLine1},
                       {zekString(), customer.AddressLine2},
                       {u"Telephone:", customer.Telephone}});
}

int App_OrderFullfilment::saveShippedItems() {
    if (order.zekuid.length() == 0) return 0;
    struct Shipment {
        int index;
        long units;
        zekString customerId, serialNumber;
    };
    std::vector<Shipment> shipments;
    long total = 0;
    const std::int64_t rows = grid.getRowCount();
    for (std::int64_t row = 0; row < rows; ++row) {
        zekString text;
        auto whole = [&](const char16_t* column) {
            grid.getValue(row, column, text);
            return text.toLong();
        };
        const long index = whole(u"modelItemIndex");
        const long ordered = whole(u"OrderQuantity");
        const long shipped = whole(u"ShippedQuantity");
        const long toShip = whole(u"QuantityToShip");
        const zekString item = zekString::fromInt64(row + 1);
        // A negative quantity would cancel a positive one in the total and ship nothing silently.
        if (toShip < 0) {
            showErrorMessage(u"The quantity to ship for item " + item + u" cannot be negative.",
                             kInvalidQuantityTitle);
            return 0;
        }
        total += toShip;
        if (toShip == 0) continue;
        if (ordered < shipped + toShip) {
            showErrorMessage(u"The shipped quantity for item " + item + u" cannot exceed the order quantity.",
                             kInvalidQuantityTitle);
            return 0;
        }
        zekString message;
        if (!order.setShippedQuantity(static_cast<int>(index), static_cast<int>(shipped + toShip), message)) {
            showErrorMessage(u"Error updating the order shipped quantity: " + message, u"Error");
            return 0;
        }
        zekString customerId, serialNumber;
        grid.getValue(row, u"customerid", customerId);
        grid.getValue(row, u"serialnumber", serialNumber);
        shipments.push_back({static_cast<int>(index), toShip, customerId, serialNumber});
    }
    if (rows == 0 || total <= 0) return 1;

    // The shipments and the order's raised quantities stand or fall together.
    RecordTransaction transaction;
    zekString message;
    if (!transaction.begun()) {
        if (IDatabase* db = getRecordDatabase()) db->getLastError(message);
        showErrorMessage(message, kSavingTitle);
        return 0;
    }
    for (const Shipment& shipment : shipments) {
        OrderDetail line;
        order.getLine(shipment.index, line);
        OrderFullfilment row;
        row.OrderID = order.zekuid;
        row.ProductID = line.ProductID;
        row.CustomerID = shipment.customerId;
        row.SerialNumber = shipment.serialNumber;
        row.Quantity = static_cast<double>(shipment.units);
        if (!row.save(message)) {
            transaction.rollback();
            showErrorMessage(message, kSavingTitle);
            return 0;
        }
    }
    if (!order.saveWithLines({}, 0, message)) {
        transaction.rollback();
        showErrorMessage(message, u"Error Saving the Order");
        return 0;
    }
    if (!transaction.commit()) {
        if (IDatabase* db = getRecordDatabase()) db->getLastError(message);
        showErrorMessage(message, kSavingTitle);
        return 0;
    }
    loadOrder(order.zekuid);
    return 1;
}
