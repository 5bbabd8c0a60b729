/*
 * Draws the floor's tables from their saved records and turns a click on one into seating,
 * reserving, ordering or freeing. A click reloads the table's record, and the status and order id
 * found there decide which menu is offered. The sale screen gets this panel as its listener and
 * calls orderSaved, which finds the table again through pendingTable, so that id is set before any
 * order is opened. Each change is saved to the record before the plan shows it.
 */
#include "app/editions/App_TableSelectorPanel.h"

#include "foundation/zekFile.h"
#include "records/core/OrderHeader.h"
#include "records/core/recordSupport.h"
#include "ui/dialogs/zekMultipleInputDialog.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekPopupMenu.h"

#include <vector>

namespace {

// These texts are saved in the table records and shown on the plan. Only kAvailable is compared on
// a click, so rewording it would make tables already saved as available look taken.
constexpr const char16_t* kAvailable = u"Available";
constexpr const char16_t* kReserved = u"Reserved";
constexpr const char16_t* kOccupied = u"Occupied";

// Changes only the object in memory; freeTable and orderSaved save it afterwards.
void clearSeating(FloorLayoutItem& table) {
    table.OrderID = zekString();
    table.GuestName = zekString();
    table.GuestCount = 0;
    table.Status = kAvailable;
}

} // namespace

App_TableSelectorPanel::App_TableSelectorPanel() {
    setMargins(0, 0, 0, 0);
    addRow(FILL, -1);
    for (int size : {FILL, 100, 100}) addColumn(size, -1);
    add(&plan, 0, 0, 3, 1);
    plan.setColumns(10);
    plan.setRows(10);
    plan.setHorizontalGap(5);
    plan.setVerticalGap(5);
    plan.setActionHandler(this);
    plan.setMouseHandler(this);
    plan.setShowGrid(0);
    plan.setShowSelection(1);
    plan.setTileLook(1);
    // Comes last so that the grid has its size and look before tables are placed on it.
    reload();
}

App_TableSelectorPanel::~App_TableSelectorPanel() = default;

void App_TableSelectorPanel::reload() {
    // Repainting is off while the plan is emptied and refilled, and must be turned on again at the
    // end.
    plan.setRepaintEnabled(0);
    plan.removeAllItems();
    std::vector<FloorLayoutItem> tables;
    recordLoadList(tables, {});
    for (const FloorLayoutItem& table : tables) {
        // A picture file that is not found gives an empty path, and the table is still added.
        const zekString image = zekFile::exists(table.ImagePath) ? table.ImagePath : zekString();
        plan.addItem(table.zekuid, table.Name, table.ActionName, table.StartColumn, table.StartRow,
                     table.ColumnSpan, table.RowSpan, image, table.BackgroundColor, table.ForegroundColor);
        showTableStatus(table);
    }
    plan.setRepaintEnabled(1);
}

void App_TableSelectorPanel::showTableStatus(const FloorLayoutItem& table) {
    // The old line goes first, so a repeated call replaces the status instead of stacking a second
    // one.
    plan.clearLines(table.zekuid);
    plan.addLine(table.zekuid, table.Status);
}

// The callers act on 1 for the first entry and 2 for the second, and do nothing on other values.
int App_TableSelectorPanel::choose(int x, int y, const zekString& first, const zekString& second) {
    zekPopupMenu menu;
    menu.addItem(first, 1);
    menu.addSeparator();
    menu.addItem(second, 2);
    return menu.show(x, y, getWindow());
}

void App_TableSelectorPanel::tableClicked(ActionEvent* event) {
    if (event == nullptr || event->getSourceId() != plan.getId()) return;
    FloorLayoutItem table;
    if (!table.loadByZekuid(event->secondText)) return;
    pendingTable = table.zekuid;
    // Copied before seatOrReserve changes table.Status. Seating an available table saves
    // "Occupied", but this copy still says "Available", so the code below goes straight to a new
    // order without a second menu.
    const zekString status = table.Status;
    zekString orderId;
    if (status.length() == 0 || status.equalsNoCase(kAvailable)) {
        const int command = choose(event->screenX, event->screenY, u"Seat Guest(s)", u"Reserve Table");
        if (command != 1 && command != 2) return;
        // A reservation ends here, as does a cancelled or failed entry; only seated guests go on
        // to an order.
        if (!seatOrReserve(table, command == 2 ? kReserved : kOccupied) || command == 2) return;
    } else {
        orderId = table.OrderID;
    }
    if (orderId.length() == 0) {
        if (status.equalsNoCase(kAvailable)) {
            newOrder();
            return;
        }
        const int command =
            choose(event->screenX, event->screenY, u"New Order", u"Mark Table as Available For Other Guests");
        if (command == 1)
            newOrder();
        else if (command == 2)
            freeTable(table);
        return;
    }
    const int command =
        choose(event->screenX, event->screenY, u"Edit Order", u"Mark Table as Available For Other Guests");
    if (command == 1)
        salesScreens().openOrder(this, orderId, this);
    else if (command == 2)
        freeTable(table);
}

int App_TableSelectorPanel::seatOrReserve(FloorLayoutItem& table, const zekString& status) {
    zekString name = table.GuestName, count;
    if (!zekMultipleInputDialog::getTwoValues(this, u"Guest Name:", name, u"Number of Guests:", count,
                                              u"Enter guest name and count", 6, 1, -1))
        return 0;
    table.GuestCount = count.toInt();
    table.GuestName = name;
    table.Status = status;
    zekString message;
    if (!table.save(message)) {
        showErrorMessage(zekString(u"Error reserving selected table: ") + message, zekString());
        return 0;
    }
    showTableStatus(table);
    return 1;
}

void App_TableSelectorPanel::newOrder() {
    zekString orderId, walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    salesScreens().newOrder(this, u"DineIn", orderId, walkIn, {}, zekString(), zekString(), this);
}

void App_TableSelectorPanel::freeTable(FloorLayoutItem& table) {
    clearSeating(table);
    zekString message;
    if (!table.save(message)) return;
    showTableStatus(table);
    showInformationMessage(u"The selected table is now available for seating and reservation", zekString());
}

void App_TableSelectorPanel::orderSaved(const zekString& orderId, const zekString&) {
    // Without a clicked table there is nothing to update. The id is kept after a save, so later
    // saves of the order reach the same table.
    if (pendingTable.length() == 0) return;
    OrderHeader order;
    if (!order.loadByZekuid(orderId)) return;
    FloorLayoutItem table;
    if (!table.loadByZekuid(pendingTable)) return;
    if (order.OrderStatus.equalsNoCase(u"Settled")) {
        clearSeating(table);
    } else {
        table.OrderID = orderId;
        table.Status = kOccupied;
    }
    zekString message;
    if (!table.save(message)) {
        showErrorMessage(message, zekString());
        return;
    }
    reload();
}
