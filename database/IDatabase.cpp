/*
 * Keeps the record sets of a database object as slots found by integer handle, each holding one
 * page of rows from a larger result. Opening picks a query form in RecordsetRunQuery and hands it
 * to the concrete object, which fills the slot through RecordsetAddColumn and RecordsetAppendRow.
 * Moves only change the current row; a read then loads the page around it. While countPending is
 * set, recordCount means the rows seen so far, and it grows as pages arrive or is settled by a
 * count. Pending edits must be written before a page, sort order or slot is replaced.
 */
#include "database/IDatabase.h"

#include "foundation/zekFile.h"

#include <algorithm>
#include <utility>

namespace {

// Handles of the process: never reused, so a stale handle can never reach another record set.
int s_nextRecordsetHandle = 1;

// One function for the whole process, shared by the database objects; installing null turns the
// boxes off again.
IDatabase::ErrorBoxFunction s_errorBox = nullptr;

void showErrorBox(const char16_t* text, const char16_t* title) {
    if (s_errorBox) s_errorBox(zekString(text), zekString(title));
}

} // namespace

// The private per-user temporary folder; record sets cannot be made without one.
IDatabase::IDatabase() : m_tempFolderPath(zekFile::getTempFolder()) {}

// Destroys the slots directly, so recordsetClosed is not called for them as it is by
// RecordsetClose.
IDatabase::~IDatabase() {
    m_slots.clear();
}

int IDatabase::isOpen() {
    return m_isOpen;
}

int IDatabase::getLastError(zekString& text) {
    text = m_lastError;
    return 1;
}

int IDatabase::getDatabasePath(zekString& path) {
    path = m_databasePath;
    return 1;
}

void IDatabase::recordsetClosed(int) {}

// This version takes the rows seen so far as the final count. It answers 1 for an unknown handle
// too; an override that answers 0 makes RecordsetGetRecordCount fail.
int IDatabase::settleRecordCount(int handle) {
    if (RecordsetSlot* slot = findSlot(handle)) slot->countPending = 0;
    return 1;
}

int IDatabase::reservedOperation1() {
    return 0;
}
int IDatabase::reservedOperation2(int) {
    return 0;
}
int IDatabase::reservedOperation3(int) {
    return 0;
}
int IDatabase::reservedOperation4(int) {
    return 0;
}
int IDatabase::reservedOperation5(int, int) {
    return 0;
}
int IDatabase::reservedOperation6(int, int) {
    return 0;
}
int IDatabase::reservedOperation7(int, int, int, int, int) {
    return 0;
}
int IDatabase::reservedOperation8(int) {
    return 0;
}

void IDatabase::SetConnectionType(int type) {
    m_connectionType = type;
    if (type == kConnectionSqlite)
        m_sqlDialect = kDialectSqlite;
    else if (type == kConnectionMariaDb)
        m_sqlDialect = kDialectMariaDb;
    else if (type == kConnectionSqlServer)
        m_sqlDialect = kDialectSqlServer;
}

int IDatabase::GetConnectionType() const {
    return m_connectionType;
}

int IDatabase::GetSqlDialect() const {
    return m_sqlDialect;
}

void IDatabase::setErrorBoxFunction(ErrorBoxFunction function) {
    s_errorBox = function;
}

// The list holds pointers to the slots, so creating or closing another record set moves the
// pointers and not the slot this returns.
RecordsetSlot* IDatabase::findSlot(int handle) {
    int index = findSlotIndex(handle);
    return index < 0 ? nullptr : m_slots[index].get();
}

// The index holds only until a record set is closed: erasing a slot shifts the later ones down.
// Keep the handle, not the index, across a close.
int IDatabase::findSlotIndex(int handle) const {
    for (size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i]->handle == handle) return static_cast<int>(i);
    return -1;
}

// Handles start at 1, so 0 never names a record set. After creating 1 and 2 and closing 1, the
// next one is 3. On failure the caller's handle is left alone.
int IDatabase::RecordsetCreate(int& handle) {
    if (m_tempFolderPath.length() == 0) return 0;
    auto slot = std::make_unique<RecordsetSlot>();
    slot->handle = s_nextRecordsetHandle++;
    handle = slot->handle;
    m_slots.push_back(std::move(slot));
    return 1;
}

int IDatabase::RecordsetGetRecordCount(int handle, std::int64_t& count) {
    RecordsetSlot* slot = findSlot(handle);
    // A missing or closed slot skips the settling and is left for openSlotRecordCount to answer.
    if (slot && slot->isOpen && slot->countPending && !settleRecordCount(handle)) return 0;
    return openSlotRecordCount(slot, count);
}

int IDatabase::RecordsetGetKnownRecordCount(int handle, std::int64_t& count, int& pending) {
    const RecordsetSlot* slot = findSlot(handle);
    // This must answer 0 for a null slot, since the pointer is used right after it without another
    // check.
    if (!openSlotRecordCount(slot, count)) return 0;
    pending = slot->countPending;
    return 1;
}

int IDatabase::RecordsetGetPosition(int handle, std::int64_t& row) {
    return openSlotPosition(findSlot(handle), row);
}

int IDatabase::RecordsetMoveFirst(int handle) {
    int index = findSlotIndex(handle);
    if (index < 0) return 0;
    RecordsetSlot& slot = *m_slots[index];
    // An empty set is refused before the write, so pending edits stay pending and a new row being
    // added stays current.
    if (!slot.isOpen || slot.recordCount <= 0) return 0;
    if (!RecordsetWritePending(index)) return 0;
    slot.isNewRow = 0;
    slot.currentRow = 0;
    return 1;
}

int IDatabase::RecordsetMoveNext(int handle) {
    int index = findSlotIndex(handle);
    if (index < 0) return 0;
    RecordsetSlot& slot = *m_slots[index];
    // With 3 rows and row 2 current, next is 3: the move gives 0 and row 2 stays current, which is
    // how a walk ends. While the count is pending, the same step goes on to RecordsetHasRow
    // instead.
    const std::int64_t next = slot.currentRow + 1;
    if (!slot.isOpen || slot.recordCount <= 0 || (next >= slot.recordCount && !slot.countPending)) return 0;
    // Written before RecordsetHasRow, which may swap out the page holding the changed rows.
    if (!RecordsetWritePending(index)) return 0;
    if (!RecordsetHasRow(slot, next)) return 0;
    slot.isNewRow = 0;
    slot.currentRow = slot.currentRow + 1;
    return 1;
}

int IDatabase::RecordsetMoveTo(int handle, std::int64_t row) {
    int index = findSlotIndex(handle);
    if (index < 0) return 0;
    RecordsetSlot& slot = *m_slots[index];
    // Rows count from 0, so a row equal to the settled count is already past the end.
    if (!slot.isOpen || row < 0 || (row >= slot.recordCount && !slot.countPending)) return 0;
    if (!RecordsetWritePending(index)) return 0;
    if (!RecordsetHasRow(slot, row)) return 0;
    slot.isNewRow = 0;
    slot.currentRow = row;
    return 1;
}

int IDatabase::RecordsetLoadPage(RecordsetSlot& slot, std::int64_t row) {
    // Only rows already counted or seen can be loaded. A row beyond them must first pass
    // RecordsetHasRow, which raises recordCount.
    if (row < 0 || row >= slot.recordCount) return 0;
    auto pageSize = static_cast<std::int64_t>(slot.page.size());
    if (slot.pageStart <= row && row < slot.pageStart + pageSize) return 1;
    // A row near the end gets the last full page, so walking backwards stays cheap too.
    std::int64_t start = row;
    // If a page held 100 rows and the set 250, row 200 would start the page at 150. With 30 rows
    // the start would come out as -70, which the next line lifts to 0.
    if (row + kRecordsetPageSize > slot.recordCount) start = slot.recordCount - kRecordsetPageSize;
    if (start < 0) start = 0;
    slot.pageStart = start;
    // The old rows are kept as spares so that the fetch can refill them through takeSpareRow
    // instead of building new ones.
    slot.spareRows.swap(slot.page);
    slot.page.clear();
    slot.isNewRow = 0;
    // A failed fetch that brought no rows leaves the page empty, so the next read of the row
    // misses the page test above and fetches again.
    if (!fetchPage(slot.handle, start, kRecordsetPageSize)) return 0;
    noteFetchedRows(slot, start, static_cast<std::int64_t>(slot.page.size()));
    // The fetch can bring fewer rows than the count promised, for example after deletions, so the
    // row's place is checked again.
    std::int64_t place = row - slot.pageStart;
    return place >= 0 && place < static_cast<std::int64_t>(slot.page.size()) ? 1 : 0;
}

bool IDatabase::RecordsetHasRow(RecordsetSlot& slot, std::int64_t row) {
    if (row < 0) return false;
    if (row < slot.recordCount) return true;
    if (!slot.countPending) return false;
    const std::int64_t pageEnd = slot.pageStart + static_cast<std::int64_t>(slot.page.size());
    // Only the row directly after both the rows seen and the loaded page can be reached by
    // fetching on. With rows 0 to 199 seen and 100 to 199 loaded, row 200 is fetched for, while
    // row 500 needs the count.
    if (row != slot.recordCount || pageEnd != row)
        return settleRecordCount(slot.handle) && row < slot.recordCount;
    // The walk's next page, from where its statement stopped.
    const std::int64_t before = slot.pageStart;
    slot.spareRows.swap(slot.page);
    slot.page.clear();
    slot.pageStart = row;
    const int fetched = fetchPage(slot.handle, row, kRecordsetPageSize);
    // Counted from the page itself, because fetchPage only tells success or failure.
    const auto got = static_cast<std::int64_t>(slot.page.size());
    if (got == 0) {
        // Nothing more: the page before stays the current one.
        slot.page.swap(slot.spareRows);
        slot.pageStart = before;
    }
    // A fetch that failed leaves the answer to the count; the row's read then tries the page again.
    if (!fetched) return settleRecordCount(slot.handle) && row < slot.recordCount;
    noteFetchedRows(slot, row, got);
    return row < slot.recordCount;
}

void IDatabase::noteFetchedRows(RecordsetSlot& slot, std::int64_t start, std::int64_t got) {
    if (!slot.countPending) return;
    // A full page does not show whether more rows follow, so the count stays pending. The larger
    // number is kept because an earlier page may be read again: with 300 rows seen, reloading the
    // first 100 must not lower the count.
    if (got >= kRecordsetPageSize) {
        slot.recordCount = std::max(slot.recordCount, start + got);
        return;
    }
    // The rows ended in this page; every row before it was seen. Rows gone meanwhile leave it
    // to the count.
    if (got > 0 || start == slot.recordCount) {
        // With pages of 100, 30 rows from row 200 settle the count at 230. No rows from 200, when
        // 200 were seen, settle it at 200.
        slot.recordCount = start + got;
        slot.countPending = 0;
        return;
    }
    settleRecordCount(slot.handle);
}

// The zekuid and the values still hold the old row's contents, so whoever fills the row must
// overwrite both.
RecordsetRow IDatabase::takeSpareRow(RecordsetSlot& slot) {
    if (slot.spareRows.empty()) return RecordsetRow();
    RecordsetRow row = std::move(slot.spareRows.back());
    slot.spareRows.pop_back();
    row.reserved = 0;
    row.rowNumber = 0;
    row.changed = 0;
    row.changedColumns.clear();
    return row;
}

std::int64_t IDatabase::RecordsetGetPageRow(RecordsetSlot& slot) {
    // Loading may change pageStart, so the subtraction has to come after it. Row 230 in a page
    // starting at 150 is place 80.
    if (!RecordsetLoadPage(slot, slot.currentRow)) return -1;
    return slot.currentRow - slot.pageStart;
}

int IDatabase::RecordsetGetFieldValue(int handle, const zekString& column, zekString& value) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot || !slot->isOpen) return 0;
    // A row being added holds only name and value pairs, so a column without a pair there gives 0,
    // even if the table has it.
    if (slot->isNewRow) {
        for (const ColumnValuePair& pair : slot->newRow) {
            if (pair.name.equalsNoCase(column)) {
                value = pair.value;
                return 1;
            }
        }
        return 0;
    }
    // The page is loaded before the column is looked up, because a fetch replaces the column list
    // and could make an earlier index stale.
    std::int64_t place = RecordsetGetPageRow(*slot);
    if (place < 0) return 0;
    int columnIndex = findColumnNear(slot->columns, column, slot->columnHint);
    if (columnIndex < 0) return 0;
    RecordsetRow& row = slot->page[static_cast<size_t>(place)];
    if (columnIndex >= static_cast<int>(row.values.size())) return 0;
    value = recordsetRowValue(row, static_cast<size_t>(columnIndex));
    return 1;
}

// Hands out pointers into the slot instead of copies; on failure both pointers keep their former
// values.
int IDatabase::RecordsetCurrentRow(int handle, const std::vector<ColumnDescription>*& columns,
                                   const std::vector<zekString>*& values) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot || !slot->isOpen || slot->isNewRow) return 0;
    std::int64_t place = RecordsetGetPageRow(*slot);
    if (place < 0) return 0;
    RecordsetRow& row = slot->page[static_cast<size_t>(place)];
    // The reader takes the row whole.
    makeRecordsetRowValues(row);
    columns = &slot->columns;
    values = &row.values;
    return 1;
}

// The result 1 says that the column was read, not that its text was a number.
int IDatabase::RecordsetGetFieldValueAsDouble(int handle, const zekString& column, double& value) {
    zekString text;
    if (!RecordsetGetFieldValue(handle, column, text)) return 0;
    value = text.toDouble(-1);
    return 1;
}

int IDatabase::RecordsetGetFieldValueAsLong(int handle, const zekString& column, long& value) {
    zekString text;
    if (!RecordsetGetFieldValue(handle, column, text)) return 0;
    value = text.toLong();
    return 1;
}

int IDatabase::RecordsetRunQuery(RecordsetSlot& slot) {
    if (slot.queryText.equalsNoCase(kNewRecordsetQuery)) return openEmpty(slot.handle, slot.tableName);

    // A literal clause wins over the filter list. Filters, sort column and the isActive condition
    // are not passed along with it, so the clause has to carry what it needs of them.
    slot.clause.trim();
    if (slot.clause.length() > 0)
        return openWithClause(slot.handle, slot.tableName, slot.clause, slot.pageStart, kRecordsetPageSize);

    // Works on a copy, so that the condition added below does not become part of the slot's own
    // definition.
    std::vector<RecordsetFilter> filters = slot.filters;
    bool filtersActiveRows = false;
    for (const RecordsetFilter& filter : filters) {
        // Operators and numbers are checked here so that nothing else can reach the SQL.
        if (!isFilterOperator(filter.operatorText)) {
            setLastError(u"Invalid filter operator " + filter.operatorText);
            return 0;
        }
        if (filter.isNumeric && !isFilterNumberText(filter.value)) {
            setLastError(u"Invalid numeric filter value " + filter.value);
            return 0;
        }
        // A caller's own filter on isActive, whatever its operator or value, replaces the default
        // one. This is how inactive rows can be asked for.
        if (filter.columnName.equalsNoCase(u"isActive")) filtersActiveRows = true;
    }
    if (!filtersActiveRows) filters.emplace_back(u"isActive", u"<>", u"N", 0, 0);
    if (slot.firstRowOnly)
        return openWithFilters(slot.handle, slot.tableName, filters, slot.sortColumn, slot.ascending, 0, 1);
    return openWithFilters(slot.handle, slot.tableName, filters, slot.sortColumn, slot.ascending,
                           slot.pageStart, kRecordsetPageSize);
}

int IDatabase::RecordsetRequery(int handle) {
    int index = findSlotIndex(handle);
    if (index < 0) return 0;
    RecordsetSlot& slot = *m_slots[index];
    if (!slot.isOpen) return 0;
    // Must come before the page is cleared, since the changed rows are in it. If the write fails,
    // the record set stays as it was.
    if (!RecordsetWritePending(index)) return 0;
    slot.currentRow = 0;
    slot.pageStart = 0;
    slot.columns.clear();
    slot.page.clear();
    slot.isNewRow = 0;
    // Rows may have come and gone since the opening: the count is taken again with the page.
    return RecordsetRunQuery(slot);
}

int IDatabase::RecordsetSetSort(int handle, const zekString& sortColumn, int ascending) {
    int index = findSlotIndex(handle);
    if (index < 0) return 0;
    RecordsetSlot& slot = *m_slots[index];
    if (!slot.isOpen) return 0;
    // Written first, so that a failed write leaves the old sort order in force.
    if (!RecordsetWritePending(index)) return 0;
    slot.sortColumn = sortColumn;
    slot.ascending = ascending;
    RecordsetRequery(handle);
    return 1;
}

int IDatabase::RecordsetClose(int handle) {
    int index = findSlotIndex(handle);
    if (index < 0) return 0;
    // The write needs the slot, so its result is saved before the slot is erased.
    int written = RecordsetWritePending(index);
    m_slots.erase(m_slots.begin() + index);
    recordsetClosed(handle);
    return written;
}

// The loop ends even when writes fail, because RecordsetClose removes the slot in either case.
void IDatabase::RecordsetCloseAll() {
    while (!m_slots.empty()) RecordsetClose(m_slots.back()->handle);
}

int IDatabase::RecordsetAddColumn(int handle, const zekString& name, int size, int isNumeric) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot || !slot->isOpen) return 0;
    ColumnDescription column;
    column.name = name;
    column.size = size;
    column.isNumeric = isNumeric;
    slot->columns.push_back(std::move(column));
    return 1;
}

// Only the values are kept, so the pairs must follow the order of the column list: the second pair
// is later read as the second column, whatever its name.
int IDatabase::RecordsetAppendRow(int handle, const zekString& zekuid,
                                  const std::vector<ColumnValuePair>& pairs) {
    RecordsetRow row;
    row.zekuid = zekuid;
    row.values.reserve(pairs.size());
    for (const ColumnValuePair& pair : pairs) row.values.push_back(pair.value);
    return RecordsetAppendRow(handle, std::move(row));
}

// A row's place in the page stands for its row number counted from pageStart, so rows must be
// appended in query order. A refused row is not moved from and stays with the caller.
int IDatabase::RecordsetAppendRow(int handle, RecordsetRow&& row) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot || !slot->isOpen) return 0;
    slot->page.push_back(std::move(row));
    return 1;
}

RecordsetSlot* IDatabase::definableSlot(int handle, const char16_t* refusal, const char16_t* title) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot) return nullptr;
    if (slot->isOpen) {
        showErrorBox(refusal, title);
        return nullptr;
    }
    return slot;
}

// The operator and number are not checked here; a bad one makes the later RecordsetOpen fail with
// a last error.
int IDatabase::RecordsetAddFilterColumn(int handle, const zekString& column, const zekString& operatorText,
                                        const zekString& value, int keep, int isNumeric) {
    RecordsetSlot* slot = definableSlot(
        handle, u"RecordsetAddFilterColumn cannot be called after opening the recordset", u"Invalid call");
    if (!slot) return 0;
    slot->filters.emplace_back(column, operatorText, value, keep, isNumeric);
    return 1;
}

// Passes an empty list, which also clears values set with an earlier clause.
int IDatabase::RecordsetSetWhereGroupByAndOrderByClause(int handle, const zekString& clause) {
    return RecordsetSetWhereGroupByAndOrderByClause(handle, clause, {});
}

int IDatabase::RecordsetSetWhereGroupByAndOrderByClause(int handle, const zekString& clause,
                                                        const std::vector<zekString>& values) {
    RecordsetSlot* slot = definableSlot(
        handle, u"RecordsetSetWhereGroupByAndOrderByClause cannot be called after opening the recordset",
        u"Invalid call");
    if (!slot) return 0;
    slot->clause = clause;
    slot->clauseValues = values;
    return 1;
}

int IDatabase::RecordsetSetDistinctClause(int handle, const zekString& columns) {
    RecordsetSlot* slot =
        definableSlot(handle, u"RecordsetSetDistinctClause cannot be called after opening the recordset",
                      u"Invalid function");
    if (!slot) return 0;
    slot->distinctColumns = columns;
    slot->distinctColumns.trim();
    // One distinct row can stand for several stored rows, so there is no single row to update or
    // delete. A blank list makes the record set writable again.
    slot->isReadOnly = slot->distinctColumns.length() > 0 ? 1 : 0;
    return 1;
}

int IDatabase::RecordsetOpenFirstRow(int handle, const zekString& table, const zekString& sortColumn,
                                     int ascending) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot || slot->isOpen) return 0;
    // Set before opening because RecordsetRunQuery reads it. It stays set after success, so a
    // requery is limited to one row too; after a failure it is cleared, so a plain RecordsetOpen
    // on the same handle reads full pages.
    slot->firstRowOnly = 1;
    const int opened = RecordsetOpen(handle, table, sortColumn, ascending);
    if (!opened) slot->firstRowOnly = 0;
    return opened;
}

int IDatabase::RecordsetOpen(int handle, const zekString& table, const zekString& sortColumn, int ascending) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot || slot->isOpen) return 0;
    startOpening(*slot, table);
    slot->isNewRow = 0;
    slot->sortColumn = sortColumn;
    slot->ascending = ascending;
    if (!RecordsetRunQuery(*slot)) {
        // The slot counts as open while its query runs, since RecordsetAddColumn and
        // RecordsetAppendRow refuse a closed one. Clearing the flag after a failure lets the
        // caller change the definition and open again.
        slot->isOpen = 0;
        return 0;
    }
    slot->isOpen = 1;
    return 1;
}
