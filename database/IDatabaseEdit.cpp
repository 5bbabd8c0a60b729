#include "database/IDatabase.h"

namespace {

const char16_t* const kReadOnlyError = u"Read-only recordsets cannot be modified";

bool isOwnedByDatabase(const zekString& column) {
    return column.equalsNoCase(u"zekuid") || column.equalsNoCase(u"NativeID");
}

} // namespace

RecordsetSlot* IDatabase::writableSlot(int handle) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot || !slot->isOpen) return nullptr;
    if (slot->isReadOnly) {
        setLastError(kReadOnlyError);
        return nullptr;
    }
    return slot;
}

int IDatabase::RecordsetOpenNew(int handle, const zekString& table) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot || slot->isOpen) return 0;
    slot->tableName = table;
    slot->recordCount = 0;
    slot->countPending = 0;
    slot->currentRow = 0;
    slot->pageStart = 0;
    slot->columns.clear();
    slot->page.clear();
    slot->newRow.clear();
    slot->isNewRow = 0;
    if (!openEmpty(handle, table)) return 0;
    // A DISTINCT list given before does not make this one read-only.
    slot->isOpen = 1;
    slot->isReadOnly = 0;
    slot->distinctColumns = zekString();
    slot->queryText = kNewRecordsetQuery;
    return 1;
}

int IDatabase::RecordsetAddNew(int handle) {
    RecordsetSlot* slot = writableSlot(handle);
    if (!slot) return 0;
    slot->newRow.clear();
    slot->isNewRow = 1;
    return 1;
}

int IDatabase::RecordsetSetFieldValue(int handle, const zekString& column, const zekString& value) {
    if (isOwnedByDatabase(column)) return 0;
    RecordsetSlot* slot = writableSlot(handle);
    if (!slot) return 0;
    if (slot->isNewRow) {
        for (ColumnValuePair& pair : slot->newRow) {
            if (pair.name.equalsNoCase(column)) {
                pair.value = value;
                return 1;
            }
        }
        if (findColumnNear(slot->columns, column, slot->columnHint) < 0) return 0;
        slot->newRow.emplace_back(column, value);
        return 1;
    }
    std::int64_t place = RecordsetGetPageRow(*slot);
    if (place < 0) return 0;
    int columnIndex = findColumnNear(slot->columns, column, slot->columnHint);
    if (columnIndex < 0) return 0;
    RecordsetRow& row = slot->page[static_cast<size_t>(place)];
    if (columnIndex >= static_cast<int>(row.values.size())) return 0;
    setRecordsetRowValue(row, static_cast<size_t>(columnIndex), value);
    row.changed = 1;
    if (row.changedColumns.size() < row.values.size()) row.changedColumns.resize(row.values.size(), 0);
    row.changedColumns[static_cast<size_t>(columnIndex)] = 1;
    return 1;
}

int IDatabase::RecordsetUpdate(int handle, zekString& zekuid, zekString& nativeId) {
    int index = findSlotIndex(handle);
    if (index < 0) return 0;
    RecordsetSlot& slot = *m_slots[index];
    if (!slot.isOpen) return 0;
    if (slot.isReadOnly) {
        setLastError(kReadOnlyError);
        return 0;
    }
    return RecordsetUpdateAt(index, slot.currentRow, zekuid, nativeId);
}

int IDatabase::RecordsetUpdateAt(int slotIndex, std::int64_t row, zekString& zekuid, zekString& nativeId) {
    zekuid = zekString();
    nativeId = zekString();
    if (slotIndex < 0 || slotIndex >= static_cast<int>(m_slots.size())) {
        setLastError(u"Invalid recordset index");
        return 0;
    }
    RecordsetSlot& slot = *m_slots[slotIndex];
    if (slot.isReadOnly) {
        setLastError(kReadOnlyError);
        return 0;
    }

    if (slot.isNewRow) {
        if (slot.newRow.empty()) return 0;
        std::int64_t rowPosition = -1;
        if (!insertRecord(slot.handle, slot.tableName, slot.newRow, rowPosition, zekuid, nativeId)) {
            // The pending row stays, so the caller can correct it and try again.
            zekuid = zekString();
            nativeId = zekString();
            return 0;
        }
        slot.isNewRow = 0;
        slot.newRow.clear();
        return 1;
    }

    if (row < 0 || row >= slot.recordCount) return 0;
    std::int64_t place = row - slot.pageStart;
    if (place < 0 || place >= static_cast<std::int64_t>(slot.page.size())) return 0;
    RecordsetRow& pageRow = slot.page[static_cast<size_t>(place)];
    if (!pageRow.changed) return 1;

    std::vector<ColumnValuePair> pairs;
    for (size_t i = 0; i < slot.columns.size(); ++i) {
        const zekString& name = slot.columns[i].name;
        zekString value = i < pageRow.values.size() ? recordsetRowValue(pageRow, i) : zekString();
        if (name.equalsNoCase(u"NativeID")) nativeId = value;
        if (i < pageRow.changedColumns.size() && pageRow.changedColumns[i]) pairs.emplace_back(name, value);
    }
    zekuid = pageRow.zekuid;
    if (pairs.empty()) return 0;
    if (!updateRecord(slot.handle, slot.tableName, -1, pageRow.zekuid, pairs)) {
        zekuid = zekString();
        return 0;
    }
    pageRow.changed = 0;
    pageRow.changedColumns.clear();
    return 1;
}

int IDatabase::RecordsetWritePending(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(m_slots.size())) return 1;
    RecordsetSlot& slot = *m_slots[slotIndex];
    if (!slot.isOpen) return 1;
    zekString zekuid;
    zekString nativeId;
    if (slot.isNewRow) {
        // A row added without any value holds nothing to write.
        if (slot.newRow.empty()) return 1;
        return RecordsetUpdate(slot.handle, zekuid, nativeId);
    }
    if (slot.currentRow < 0 || slot.currentRow >= slot.recordCount) return 1;
    // Only a loaded row can carry a change, so the page need not be fetched to find out.
    std::int64_t place = slot.currentRow - slot.pageStart;
    if (place < 0 || place >= static_cast<std::int64_t>(slot.page.size())) return 1;
    if (!slot.page[static_cast<size_t>(place)].changed) return 1;
    return RecordsetUpdate(slot.handle, zekuid, nativeId);
}

void IDatabase::RecordsetDiscardPending(int handle) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot) return;
    slot->isNewRow = 0;
    slot->newRow.clear();
    for (RecordsetRow& row : slot->page) {
        row.changed = 0;
        row.changedColumns.clear();
    }
}

int IDatabase::RecordsetCloseAfterWrite(int handle, int written) {
    if (!written) RecordsetDiscardPending(handle);
    RecordsetClose(handle);
    return written;
}

int IDatabase::RecordsetDelete(int handle) {
    RecordsetSlot* slot = writableSlot(handle);
    if (!slot) return 0;
    std::int64_t place = RecordsetGetPageRow(*slot);
    if (place < 0) return 0;
    RecordsetRow& row = slot->page[static_cast<size_t>(place)];
    // The key is bound by the database object's delete, never spliced into the text.
    if (!deleteRecord(handle, slot->tableName, -1, row.zekuid)) return 0;
    row.changed = 0; // the row is gone; nothing of it is left to write
    RecordsetRequery(handle);
    return 1;
}

int IDatabase::RecordsetDeleteAll(int handle) {
    RecordsetSlot* slot = writableSlot(handle);
    if (!slot) return 0;
    if (slot->countPending && !settleRecordCount(handle)) return 0;
    if (!deleteMatching(handle, 0, slot->recordCount)) return 0;
    RecordsetDiscardPending(handle);
    slot->currentRow = 0;
    slot->pageStart = 0;
    RecordsetRequery(handle);
    return 1;
}

int IDatabase::InsertOrUpdateRecord(const zekString& table, const std::vector<ColumnValuePair>& values,
                                    const std::vector<ColumnValuePair>& keys, int update, int& existed,
                                    zekString& zekuid, zekString& nativeId) {
    existed = 0;
    zekuid = zekString();
    nativeId = zekString();
    if (keys.empty() && update) return 0;

    int handle = 0;
    if (!RecordsetCreate(handle)) return 0;
    for (const ColumnValuePair& key : keys) RecordsetAddFilterColumn(handle, key.name, u"=", key.value, 0, 0);

    int result = 0;
    if (RecordsetOpen(handle, table, zekString(), 1)) {
        std::int64_t count = 0;
        RecordsetGetRecordCount(handle, count);
        // Several matches are ambiguous: none of them is changed.
        if (update && count > 1) update = 0;
        if (count >= 1) {
            existed = 1;
            if (!update) {
                result = 1;
            } else if (RecordsetMoveFirst(handle)) {
                for (const ColumnValuePair& pair : values)
                    RecordsetSetFieldValue(handle, pair.name, pair.value);
                result = RecordsetUpdate(handle, zekuid, nativeId);
            }
        } else if (RecordsetAddNew(handle)) {
            for (const ColumnValuePair& pair : values) RecordsetSetFieldValue(handle, pair.name, pair.value);
            result = RecordsetUpdate(handle, zekuid, nativeId);
        }
    }

    // A failed write was reported through the result; the close must not try it again.
    return RecordsetCloseAfterWrite(handle, result);
}
