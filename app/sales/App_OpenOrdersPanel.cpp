#include "app/sales/App_OpenOrdersPanel.h"

#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/Event.h"
#include "foundation/paths.h"
#include "records/core/OrderHeader.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"

namespace {

constexpr int kCentred = 4;

} // namespace

App_OpenOrdersPanel::App_OpenOrdersPanel() {
    const zekString images = getApplication().getImagesFolder() + pathSeparator();
    selectButton.setText(u"Select");
    selectButton.setImage(images + u"select.gif", 0);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(images + u"cancel.gif", 0);
    selectButton.setActionHandler(this);
    cancelButton.setActionHandler(this);

    // The title's spelling is the one the restaurant screens have always shown.
    grid.setTitle(u"U N - S E T T L L E D    O R D E R S");
    grid.setShowRowNumbers(0);
    grid.addColumn(u"orderno", u"Order<br>Number", 1, kCentred, 0, zekGridType::Text);
    grid.addColumn(u"OrderType", u"Order<br>Type", 1, kCentred, 0, zekGridType::Text);
    grid.addColumn(u"OrderStatus", u"Status", 1, kCentred, 0, zekGridType::Text);
    grid.addColumn(u"orderid", u"OrderID", 2, kCentred, 0, zekGridType::Text, zekString(), 9, 2,
                   zekColor(255, 255, 255), zekColor(0, 0, 0), 0);
    grid.setMouseHandler(this);

    setMargins(0, 0, 0, 0);
    for (int size : {FILL, 100, 100}) addColumn(size, -1);
    for (int size : {FILL, 10, 30}) addRow(size, -1);
    add(&grid, 0, 0, 3, 1);
    add(&selectButton, 1, 2, 1, 1);
    add(&cancelButton, 2, 2, 1, 1);
    loadOrders();
}

App_OpenOrdersPanel::~App_OpenOrdersPanel() = default;

void App_OpenOrdersPanel::loadOrders() {
    grid.setRepaintEnabled(0);
    grid.removeAllRows();
    auto* db = dynamic_cast<zekDatabase*>(getApplication().getDatabase());
    NativeConnection* connection = db ? db->getNativeConnection() : nullptr;
    SqlStatement query(u"SELECT * FROM " + OrderHeader::tableName() +
                       u" WHERE OrderStatus = ? AND locationid = ? ORDER BY updatedatetime ASC");
    query.values.push_back(SqlValue::ofText(u"New"));
    query.values.push_back(SqlValue::ofText(db ? db->getLocationId() : zekString()));
    ReadOnlyCursor cursor;
    if (connection == nullptr || !cursor.open(connection, db->GetConnectionType(), query)) {
        grid.setRepaintEnabled(1);
        zekString error;
        if (db) db->getLastError(error);
        showErrorMessage(error, u"");
        return;
    }
    while (cursor.moveNext()) {
        const std::int64_t row = grid.addRow(0);
        if (row < 0) continue;
        grid.setValue(row, u"orderid", cursor.getFieldValue(u"zekuid"));
        grid.setValue(row, u"orderno", cursor.getFieldValue(u"NativeID"));
        grid.setValue(row, u"OrderType", cursor.getFieldValue(u"OrderType"));
        grid.setValue(row, u"OrderStatus", cursor.getFieldValue(u"OrderStatus"));
    }
    cursor.close();
    // Each added row took the selection; the list opens on the oldest.
    if (grid.getRowCount() > 0) grid.selectRow(0);
    grid.setRepaintEnabled(1);
}

void App_OpenOrdersPanel::pickSelectedOrder() {
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"No order is currently selected", u"");
        return;
    }
    zekString number;
    grid.getValue(row, u"orderno", number);
    if (number.length() > 0 && listener != nullptr) listener->recordSelected(this, number, extra);
}

void App_OpenOrdersPanel::mousePerformed(MouseEvent* event) {
    if (event != nullptr && event->getSourceId() == grid.getId()) pickSelectedOrder();
}

void App_OpenOrdersPanel::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == selectButton.getId()) {
        // Select picks as a double click on the grid does.
        MouseEvent pick;
        pick.setId(grid.getId());
        pick.setSourceId(grid.getId());
        pick.clickCount = 2;
        mousePerformed(&pick);
    } else if (event->getSourceId() == cancelButton.getId()) {
        if (listener != nullptr) listener->selectionCancelled(this, extra);
    }
}
