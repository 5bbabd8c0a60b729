#include "records/operations/FloorLayoutItem.h"

#include <cstdint>

const RecordTable<FloorLayoutItem>& FloorLayoutItem::recordTable() {
    using F = FloorLayoutItem;
    static const RecordTable<F> table{u"FloorLayoutItem",
                                      {
                                          recordColumn(u"Name", 30, &F::Name),
                                          recordColumn(u"ActionName", 30, &F::ActionName),
                                          recordColumn(u"ImagePath", 255, &F::ImagePath),
                                          recordColumn(u"BackgroundColor", &F::BackgroundColor, kRecordWhite),
                                          recordColumn(u"ForegroundColor", &F::ForegroundColor, kRecordBlack),
                                          recordColumn(u"StartRow", &F::StartRow),
                                          recordColumn(u"StartColumn", &F::StartColumn),
                                          recordColumn(u"RowSpan", &F::RowSpan),
                                          recordColumn(u"ColumnSpan", &F::ColumnSpan),
                                          recordColumn(u"Status", 30, &F::Status),
                                          recordColumn(u"GuestCount", &F::GuestCount),
                                          recordColumn(u"GuestName", 30, &F::GuestName),
                                          recordColumn(u"OrderID", 40, &F::OrderID),
                                      },
                                      {}};
    return table;
}

int FloorLayoutItem::clear() {
    recordResetColumns(*this);
    StartRow = StartColumn = RowSpan = ColumnSpan = 1;
    Status = u"Available";
    return 1;
}

int FloorLayoutItem::save(zekString& message) {
    if (Name.length() == 0) {
        message = u"Name is not set";
        return 0;
    }
    if (ActionName.length() == 0) {
        message = u"Action Name is not set";
        return 0;
    }
    FloorLayoutItem holder;
    if (holder.loadByActionName(ActionName) && !holder.getRecordZekuid().equalsNoCase(zekuid)) {
        message = u"This action name is already assigned to another record";
        return 0;
    }
    return recordSave(*this, message);
}

int FloorLayoutItem::saveDefaultFloor(zekString& message) {
    int handle = recordOpen(tableName(), {});
    if (!handle) {
        message = u"The floor layout could not be read";
        return 0;
    }
    std::int64_t count = 0;
    int counted = getRecordDatabase()->RecordsetGetRecordCount(handle, count);
    recordClose(handle);
    if (!counted) {
        message = u"The floor layout could not be read";
        return 0;
    }
    if (count > 0) return 1;

    int saved = 1;
    for (int n = 1; n <= 100; ++n) {
        FloorLayoutItem item;
        item.Name = zekString::fromInt(n);
        item.ActionName = item.Name;
        item.StartRow = (n - 1) / 10;
        item.StartColumn = (n - 1) % 10;
        item.RowSpan = item.ColumnSpan = 1;
        zekString error;
        // One item that cannot be saved leaves a hole, not an empty floor.
        if (!item.save(error)) {
            if (saved) message = u"Floor item " + item.Name + u" could not be saved: " + error;
            saved = 0;
        }
    }
    return saved;
}
