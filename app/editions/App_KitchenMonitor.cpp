/*
 * Shows the order lines that still have units to prepare and writes each strike-off to the
 * database. The constructor loads the board and starts the timer, whose ticks rebuild the board
 * through loadActiveOrders(); that adds the lines first and then their add-ons. The board reports
 * a click to confirmLineChange(), which asks, updates the stored quantity and removes what is
 * done. The busy flag is shared by both paths, so a timer tick does not rebuild the board during a
 * strike-off.
 */
#include "app/editions/App_KitchenMonitor.h"

#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "records/core/OrderDetailAddOn.h"
#include "records/core/recordContext.h"
#include "records/core/recordSupport.h"
#include "ui/windowing/messageServices.h"

#include <vector>

namespace {

zekString currentLocation() {
    if (auto* db = dynamic_cast<zekDatabase*>(getRecordDatabase())) return db->getLocationId();
    return zekString(u"1");
}

int openCursor(ReadOnlyCursor& cursor, const SqlStatement& sql) {
    IDatabase* db = getRecordDatabase();
    if (db == nullptr) return 0;
    return cursor.open(recordNativeConnection(), db->GetConnectionType(), sql);
}

// The line as stored now; 0 when it is gone.
int readLine(const zekString& lineId, int& ordered, int& fulfilled) {
    SqlStatement read(u"SELECT OrderQuantity, FullfilledQuantity FROM OrderDetail WHERE zekuid = ?");
    read.values.push_back(SqlValue::ofText(lineId));
    ReadOnlyCursor cursor;
    if (!openCursor(cursor, read) || !cursor.moveNext()) return 0;
    ordered = cursor.getFieldValue(u"OrderQuantity").leadingDigitsValue();
    fulfilled = cursor.getFieldValue(u"FullfilledQuantity").leadingDigitsValue();
    return 1;
}

} // namespace

App_KitchenMonitor::App_KitchenMonitor() {
    addColumn(FILL, -1);
    addRow(FILL, -1);
    add(&board, 0, 0, 1, 1);
    board.setListener(this);
    board.setCountMode(1);
    // Loaded once directly, as the first tick comes only after 30 seconds.
    loadActiveOrders();
    refreshTimer.start(this, kRefreshMs, 0);
}

App_KitchenMonitor::~App_KitchenMonitor() {
    stopRefresh();
}

void App_KitchenMonitor::stopRefresh() {
    // The test allows repeated calls: the dialog stops the timer when it closes and the destructor
    // does so again.
    if (!refreshTimer.isStopped()) refreshTimer.stop();
}

void App_KitchenMonitor::timerFired(std::int64_t) {
    // A tick that comes while busy is dropped, not kept for later; the next one reloads.
    if (!busy) loadActiveOrders();
}

void App_KitchenMonitor::loadActiveOrders() {
    busy = 1;
    board.removeAllOrders();
    board.setRepaintEnabled(0);
    // Lines of voided or removed orders and removed lines are no work for the kitchen.
    SqlStatement query(
        u"SELECT OrderDetail.*, OrderHeader.NativeID AS OrderNumber FROM OrderDetail JOIN OrderHeader ON "
        u"OrderHeader.zekuid = OrderDetail.OrderID WHERE COALESCE(OrderDetail.ItemType, '') <> ? AND "
        u"(OrderDetail.FullfilledQuantity IS NULL OR OrderDetail.FullfilledQuantity < "
        u"OrderDetail.OrderQuantity) AND OrderDetail.locationid = ? AND "
        u"COALESCE(OrderDetail.isactive, 'Y') <> 'N' AND COALESCE(OrderHeader.isactive, 'Y') <> 'N' AND "
        u"UPPER(COALESCE(OrderHeader.OrderStatus, '')) <> 'VOIDED' ORDER BY OrderDetail.updatedatetime ASC");
    query.values = sqlTextValues({zekString(u"RETURN"), currentLocation()});
    ReadOnlyCursor cursor;
    if (openCursor(cursor, query)) {
        while (cursor.moveNext()) {
            const int ordered = cursor.getFieldValue(u"OrderQuantity").leadingDigitsValue();
            const int fulfilled = cursor.getFieldValue(u"FullfilledQuantity").leadingDigitsValue();
            // Repeats the query's test on the parsed whole numbers, so no line enters with zero or
            // fewer units. With 3 ordered and 1 fulfilled the line is added with 2.
            if (ordered <= fulfilled) continue;
            const zekString orderId = cursor.getFieldValue(u"OrderID");
            // Runs once per line, so an order with three open lines is passed three times under
            // the same id.
            board.addOrder(orderId, zekString(u"Order ") + cursor.getFieldValue(u"OrderNumber"));
            board.addLine(orderId, cursor.getFieldValue(u"zekuid"), cursor.getFieldValue(u"Name"),
                          ordered - fulfilled);
        }
        cursor.close();
    }
    // Add-ons hang under their lines by OrderDetailID, so the lines have to be on the board first.
    loadAddOns();
    board.setRepaintEnabled(1);
    busy = 0;
}

// Reads the add-ons with one query per order on the board. They are found by order, so add-ons of
// lines already fulfilled are passed along too.
void App_KitchenMonitor::loadAddOns() {
    for (int index = 0; index < board.getOrderCount(); ++index) {
        zekString orderId, title;
        if (!board.getOrder(index, orderId, title)) continue;
        std::vector<OrderDetailAddOn> addOns;
        recordLoadList(addOns, {{u"OrderID", orderId}});
        for (const OrderDetailAddOn& addOn : addOns)
            board.addSubLine(orderId, addOn.OrderDetailID, addOn.Description);
    }
}

int App_KitchenMonitor::confirmLineChange(int, const zekFulfillmentQueueOrder& order,
                                          const zekFulfillmentQueueLine& line, const zekString& text,
                                          int quantity, int) {
    // Set before the question opens: the timer can fire while it waits for an answer, and a reload
    // would clear the board that order and line come from. Every return below has to set it back
    // to 0, or the timer would never reload again.
    busy = 1;
    const zekString question =
        zekString(u"Update and remove the item [") + text + u"] from order [" + order.id + u"]";
    if (showQuestionMessage(question, u"Update item?", kQuestionYesNo) != kAnswerYes) {
        busy = 0;
        return 0;
    }
    int ordered = 0, fulfilled = 0;
    if (!readLine(line.id, ordered, fulfilled)) {
        busy = 0;
        return 0;
    }
    // One unit more than is stored now, in one statement that adds to the stored value, so that
    // two kitchen screens never write over each other's strikes.
    // CASE rather than a two-value MIN, which SQL Server does not have.
    SqlStatement strike(
        u"UPDATE OrderDetail SET FullfilledQuantity = CASE WHEN COALESCE(FullfilledQuantity, 0) "
        u"+ 1 < OrderQuantity THEN COALESCE(FullfilledQuantity, 0) + 1 ELSE OrderQuantity END "
        u"WHERE zekuid = ? AND COALESCE(FullfilledQuantity, 0) < OrderQuantity");
    strike.values.push_back(SqlValue::ofText(line.id));
    std::int64_t changed = 0;
    // With 3 ordered, a stored 1 becomes 2 and a stored 2 becomes 3. A stored 3 matches no row, so
    // changed is 0 and the click is refused, as when another screen struck the last unit during
    // the question.
    if (!recordExecuteCounted(strike, changed) || changed != 1) {
        busy = 0;
        return 0;
    }
    // The line goes once it is done, here or on another kitchen screen.
    const int open = readLine(line.id, ordered, fulfilled) ? ordered - fulfilled : quantity;
    // Either count ends the line. If this board still expects 2 units but other screens struck
    // them meanwhile, the second read gives 0 open and the line goes. When that read fails,
    // quantity decides alone.
    if (quantity <= 0 || open <= 0) {
        board.removeLine(order.id, line.id);
        if (board.getMainLineCount(order.id) <= 0) board.removeOrder(order.id);
    }
    busy = 0;
    return 1;
}
