/*
 * Keeps a grid's rows in a table of the process-wide database cache and reads, writes, sorts and
 * filters them through one record set. createTable makes the table and ends in load, which opens
 * the record set; after that the row methods move the record set to a row and act on its current
 * record. The open flag guards them: while it is 0 they return zero and leave the cache alone. A
 * sort or a changed filter goes through load again, which opens a new record set over the same
 * table.
 */
#include "ui/grids/zekGridCache.h"

#include "database/zekDatabaseCache.h"
#include "foundation/dates.h"
#include "ui/windowing/messageServices.h"

namespace {

// Numbers the cache tables of the process.
int g_tableCounter = 99;

zekDatabaseCache& cache() {
    return getDatabaseCache();
}

} // namespace

zekGridCache::zekGridCache() {
    className = u"zekGrid";
}

zekGridCache::~zekGridCache() {
    close();
}

void zekGridCache::close() {
    // The flag makes a repeated close do nothing, so load and the destructor can call it in either
    // state.
    if (!open) return;
    cache().RecordsetClose(handle);
    open = 0;
}

std::int64_t zekGridCache::getRowCount() {
    std::int64_t count = 0;
    if (!open || !cache().RecordsetGetRecordCount(handle, count)) return 0;
    return count;
}

std::int64_t zekGridCache::addRow(int) {
    if (!open) return 0;
    if (!cache().RecordsetAddNew(handle)) return -1;
    std::int64_t row = -1;
    cache().RecordsetGetPosition(handle, row);
    selectAddedRow(row);
    return row;
}

int zekGridCache::saveChanges() {
    if (!open) return 0;
    zekString key;
    return cache().RecordsetUpdate(handle, key);
}

int zekGridCache::deleteRowAt(std::int64_t row) {
    if (!open) return 0;
    // The delete acts on the current record, so it must not run when the move failed: it would hit
    // whichever row was current before.
    return cache().RecordsetMoveTo(handle, row) && cache().RecordsetDelete(handle) ? 1 : 0;
}

int zekGridCache::deleteAllRows() {
    if (!open) return 0;
    return cache().RecordsetDeleteAll(handle);
}

// Every value is written to the cache table at once: a reload (a sort by the header, a filter)
// keeps what was entered, as the rows of a memory grid stay.
int zekGridCache::storeValue(std::int64_t row, const zekString& columnName, const zekString& text) {
    if (!open || row < 0 || row >= getRowCount()) return 0;
    if (!cache().RecordsetMoveTo(handle, row) || !cache().RecordsetSetFieldValue(handle, columnName, text))
        return 0;
    zekString key;
    if (!cache().RecordsetUpdate(handle, key)) return 0;
    repaint();
    return 1;
}

int zekGridCache::fetchValue(std::int64_t row, const zekString& columnName, zekString& text) {
    // Emptied first, so that a row refused by the range check does not leave the caller with its
    // earlier text.
    text = zekString();
    if (!open || row < 0 || row >= getRowCount()) return 0;
    return cache().RecordsetMoveTo(handle, row) && cache().RecordsetGetFieldValue(handle, columnName, text)
               ? 1
               : 0;
}

int zekGridCache::load(const zekString& orderBy, int ascending) {
    close();
    clearSelectionState();
    if (!cache().RecordsetCreate(handle)) return 0;
    for (const zekGridFilter& filter : filters)
        cache().RecordsetAddFilterColumn(handle, filter.columnName, filter.operatorText, filter.value,
                                         filter.firstFlag, filter.secondFlag);
    if (cache().RecordsetOpen(handle, tableName, orderBy, ascending)) {
        open = 1;
    } else {
        // open is still 0 here, so close() would skip this handle; it is closed directly, after
        // the error text of the failed open has been taken.
        zekString error;
        cache().getLastError(error);
        cache().RecordsetClose(handle);
        showErrorMessage(error, u"Database Error");
    }
    if (open) repaint();
    return open;
}

int zekGridCache::createTable() {
    if (columns.empty()) {
        ::showErrorMessage(nullptr, u"You did not add any columns to the grid", u"Grid contains no columns");
        return 0;
    }
    zekString stamp;
    nowYmdHhmmssMs(stamp);
    // The counter keeps names apart even when two tables get the same stamp: the first ends in 99,
    // the next in 100.
    tableName = zekString(u"GridCacheDb") + stamp + zekString::fromInt(g_tableCounter++);
    cache().createTable(tableName);
    for (const zekGridColumn& column : columns)
        cache().addColumn(tableName, column.name, u"varchar", 80, 100, 0, 0, 0, 0, 0, zekString());
    return load(zekString(), 1);
}
