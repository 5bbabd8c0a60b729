#include "database/RecordsetSlot.h"

int findColumn(const std::vector<ColumnDescription>& columns, const zekString& name) {
    // Names of another length never match; most are told apart by that alone.
    const int length = name.length();
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.length() == length && columns[i].name.equalsNoCase(name))
            return static_cast<int>(i);
    return -1;
}

int openSlotRecordCount(const RecordsetSlot* slot, std::int64_t& count) {
    if (!slot || !slot->isOpen) return 0;
    count = slot->recordCount;
    return 1;
}

int openSlotPosition(const RecordsetSlot* slot, std::int64_t& row) {
    if (!slot || !slot->isOpen) return 0;
    row = slot->currentRow;
    return 1;
}

void startOpening(RecordsetSlot& slot, const zekString& table) {
    slot.tableName = table;
    slot.queryText = zekString();
    slot.recordCount = 0;
    slot.currentRow = 0;
    slot.columns.clear();
    slot.page.clear();
}
