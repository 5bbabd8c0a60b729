// The SQL of the record sets: opening, paging, reading by key, inserting, updating, deleting.
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/dates.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

// Pages ending past this row are read by stepping one statement without a limit.
constexpr std::int64_t kFarPageRow = 1000;

zekString noColumnsError(const zekString& table) {
    return zekString(u"Table ") + table + u" does not contain any columns - Invalid table";
}

// The first eight characters are the date and the rest is the time, so the two cannot straddle a
// change of second or day. The stamp's zekuid stays unset here: newRowStamp fills it for an
// insert, and updateRecord passes the key of the existing row separately.
RowStamp nowStamp(const zekString& locationId) {
    RowStamp stamp;
    // Date and time of one reading of the clock.
    zekString both;
    nowYmdHhmmssMs(both);
    stamp.date = both.left(8);
    stamp.time = both.substring(8);
    stamp.locationId = locationId;
    return stamp;
}

} // namespace

// Both the connection and the chosen dialect must be SQL Server for its paging form. Every other
// combination gets the SQLite form, so a mixed setting pages with SQLite's syntax.
int zekDatabase::pagingDialect() const {
    return m_connectionType == kConnectionSqlServer && m_sqlDialect == kDialectSqlServer ? kDialectSqlServer
                                                                                         : kDialectSqlite;
}

// Drops the stored values of handles that no longer have a slot, so the map does not grow with
// record sets that went away without recordsetClosed. The iterator moves either by std::next or by
// what erase returns, since an erased iterator must not be stepped.
void zekDatabase::forgetClosedQueries() {
    for (auto it = m_storedQueries.begin(); it != m_storedQueries.end();)
        it = findSlot(it->first) ? std::next(it) : m_storedQueries.erase(it);
}

// Lets go of everything kept under the handle. A handle number used again would otherwise find the
// values, count or order keys of its predecessor. Erasing the continuation also destroys its open
// cursor, which ends the statement it was reading.
void zekDatabase::recordsetClosed(int handle) {
    m_storedQueries.erase(handle);
    m_pendingCounts.erase(handle);
    m_openedAt.erase(handle);
    m_continuations.erase(handle);
    m_orderKeys.erase(handle);
}

// SQLite's running total of rows inserted, updated and deleted through this connection. It catches
// writes made here that did not raise m_writeGeneration. Commits of other connections do not move
// it, which is why dataVersion is compared as well where those matter. Without a SQLite handle it
// is 0, so comparisons of it then hold.
std::int64_t zekDatabase::connectionChanges() const {
    sqlite3* connection = m_native->getSqliteHandle();
    return connection ? static_cast<std::int64_t>(sqlite3_total_changes64(connection)) : 0;
}

// To be called before a statement that changes rows. Pending counts are taken first, while the old
// rows are still there; then whatever was kept for walking those rows is dropped, cursors
// included.
void zekDatabase::beforeWrite() {
    // A count taken after the write would not be the count of the rows the record set opened on.
    if (!m_pendingCounts.empty()) settlePendingCounts();
    // Record sets opened under the earlier generation no longer pass countIsCurrent, so their
    // later pages are not read backwards from an outdated count.
    ++m_writeGeneration;
    m_continuations.clear();
    m_orderKeys.clear();
}

// Finds the kept walk of this handle if it can serve the page at firstRow. The page must start
// exactly where the last one ended, with the same text and values and no write in between. After
// rows 0 to 49 nextRow is 50: a request for row 50 goes on, while one for row 0 or 100 drops the
// entry. The entry found may have no cursor yet; fetchPage then starts one.
zekDatabase::PageContinuation* zekDatabase::continuationFor(int handle, const SqlStatement& query,
                                                            std::int64_t firstRow) {
    auto found = m_continuations.find(handle);
    if (found == m_continuations.end()) return nullptr;
    PageContinuation& kept = found->second;
    if (kept.nextRow == firstRow && kept.generation == m_writeGeneration &&
        kept.changes == connectionChanges() && kept.query.text == query.text &&
        kept.query.values == query.values)
        return &kept;
    m_continuations.erase(found);
    return nullptr;
}

// Runs no SQL: it resets the slot's count and notes the text, values and write marks that later
// pages are checked against. The slot must exist, as it is used without a test; both callers look
// it up first. The text lives in the slot and its values in m_storedQueries, so the two have to be
// set together.
int zekDatabase::openQuery(int handle, const zekString& table, const RecordsetQuery& query,
                           const std::shared_ptr<const std::vector<zekString>>& tableColumns) {
    RecordsetSlot* slot = findSlot(handle);
    slot->recordCount = 0;
    slot->tableName = table;
    slot->countPending = 0;
    slot->queryText = query.select.text;
    m_storedQueries[handle] = StoredQuery{query.select.values, tableColumns};
    m_pendingCounts.erase(handle);
    // Walks and keys made for the handle's previous query would point at rows of another result,
    // so they go before the first page of the new one is read.
    m_continuations.erase(handle);
    m_orderKeys.erase(handle);
    m_openedAt[handle] = OpenedAt{m_writeGeneration, connectionChanges()};
    return 1;
}

// Sets the slot's exact count. The walk by order keys is tried first, because it leaves keys
// behind that make far pages quick; a negative answer means it does not apply and the plain count
// statement runs. Returns 0 with m_lastError set when that fails, and the earlier count and its
// pending mark then stay as they were.
int zekDatabase::countRows(int handle, const SqlStatement& count) {
    // Just before a write the keys would be thrown away at once by beforeWrite, so then the plain
    // count is taken directly.
    if (RecordsetSlot* slot = findSlot(handle); slot && !m_countingBeforeWrite) {
        const int counted = countByOrderKeys(*slot, count);
        if (counted >= 0) return counted;
    }
    ReadOnlyCursor cursor;
    if (!cursor.open(m_native.get(), m_connectionType, count) || !cursor.moveNext()) {
        m_lastError = cursor.getLastError();
        return 0;
    }
    if (RecordsetSlot* slot = findSlot(handle)) {
        slot->recordCount = cursor.getFieldValueAt(0).toInt64();
        slot->countPending = 0;
    }
    m_pendingCounts.erase(handle);
    return 1;
}

// Turns a provisional count into an exact one, if one is still owed. A closed handle or a count
// that is already settled is a success with nothing done, so callers may ask freely.
int zekDatabase::settleRecordCount(int handle) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot || !slot->countPending) return 1;
    auto pending = m_pendingCounts.find(handle);
    // Marked as pending but with no statement left to count by: the rows seen so far stand as the
    // count.
    if (pending == m_pendingCounts.end()) {
        slot->countPending = 0;
        return 1;
    }
    // A copy, because countRows erases this handle's entry from m_pendingCounts on its way, and a
    // reference into the map would dangle.
    const SqlStatement count = pending->second;
    return countRows(handle, count);
}

// Takes all the owed counts before a write. The handles are gathered first, since each settled
// count erases its own entry and would upset an iteration over the map.
void zekDatabase::settlePendingCounts() {
    std::vector<int> handles;
    for (const auto& pending : m_pendingCounts) handles.push_back(pending.first);
    m_countingBeforeWrite = true;
    for (int handle : handles) {
        // A count that cannot be taken now never will be: the rows seen stand for it.
        if (!settleRecordCount(handle))
            if (RecordsetSlot* slot = findSlot(handle)) slot->countPending = 0;
    }
    m_countingBeforeWrite = false;
    m_pendingCounts.clear();
}

// The common way of opening: the builder makes the select and count statements, openQuery notes
// them, fetchPage reads the first rows, and the count is then worked out as cheaply as the page
// allows. The builder's refusals reach m_lastError, and the slot's query is not replaced until the
// builder has succeeded.
int zekDatabase::openBuiltQuery(int handle, const zekString& table, std::int64_t firstRow, int rowCount,
                                const QueryBuilder& build) {
    const TableColumns* columns = tableColumns(table);
    if (!columns || columns->names.empty()) {
        m_lastError = noColumnsError(table);
        return 0;
    }
    RecordsetSlot* slot = findSlot(handle);
    if (!slot) return 0;
    // Done before this handle's query is stored, so each opening also clears away what closed
    // record sets left behind.
    forgetClosedQueries();
    RecordsetQuery query;
    zekString error;
    if (!build(*columns, slot->distinctColumns, query, error)) {
        m_lastError = error;
        return 0;
    }
    if (!openQuery(handle, table, query, columns->sharedNames)) return 0;
    // Before the rows and their count are read: while it stands, no other till has committed since.
    if (m_connectionType == kConnectionSqlite) m_openedAt[handle].dataVersion = dataVersion();
    // fetchPage appends to the page, which may already hold rows, so the rows read now are the
    // difference in size.
    const size_t before = slot->page.size();
    if (!fetchPage(handle, firstRow, rowCount)) return 0;
    // A page that the rows ended in tells their count; a full one leaves it to be counted when
    // asked for or learned by the walk.
    const auto rows = static_cast<std::int64_t>(slot->page.size() - before);
    // Fewer rows than asked for means the end was reached. With firstRow 100, rowCount 50 and 20
    // rows read, the count is 120 and no count statement is needed.
    if (rows > 0 && rows < rowCount && firstRow >= 0) {
        slot->recordCount = firstRow + rows;
        return 1;
    }
    // Nothing at the very start: the record set is empty, and the count of 0 that openQuery set is
    // right.
    if (rows == 0 && firstRow <= 0) return 1;
    // A full page proves only that at least this many rows exist. With firstRow 0 and 50 rows
    // read, the count shows 50 and is marked pending, and the count statement is kept for
    // settleRecordCount.
    if (rows > 0 && firstRow >= 0) {
        slot->recordCount = firstRow + rows;
        slot->countPending = 1;
        m_pendingCounts[handle] = query.count;
        return 1;
    }
    // Reached when a page past the start came back empty, or when rows came for a negative
    // firstRow. Neither tells the total, so it is counted at once.
    return countRows(handle, query.count);
}

int zekDatabase::openWithFilters(int handle, const zekString& table,
                                 const std::vector<RecordsetFilter>& filters, const zekString& sortColumn,
                                 int ascending, std::int64_t firstRow, int rowCount) {
    // The current location's condition stands in place of any the caller gave.
    std::vector<RecordsetFilter> used{RecordsetFilter(u"locationid", u"=", m_locationId, 0, 0)};
    // The location was put in first, so that it leads the condition. The name is compared without
    // regard to case, or a differently written location filter would get past this test.
    for (const RecordsetFilter& filter : filters)
        if (!filter.columnName.equalsNoCase(u"locationid")) used.push_back(filter);
    // The bare-column forms of a filter rest on the engine's own UPPER (which letters it folds).
    int dialect = m_connectionType == kConnectionSqlite ? kDialectSqlite : kDialectSqlServer;
    // A look-up of one row has a shorter way that reuses kept statements. A negative result means
    // that it does not apply and the common way goes on; 0 is a failure already reported and 1 an
    // opened record set, and both are final.
    if (firstRow == 0 && rowCount == 1 && m_connectionType == kConnectionSqlite) {
        const int opened = openFirstRow(handle, table, used);
        if (opened >= 0) return opened;
    }
    auto build = [&](const TableColumns& tableColumns, const zekString& distinctColumns,
                     RecordsetQuery& query, zekString& error) {
        return sqlFilterQuery(dialect, table, tableColumns.described, distinctColumns, used, query, error,
                              &tableColumns.selectList);
    };
    return openBuiltQuery(handle, table, firstRow, rowCount, build);
}

// Keeps finished statements by the shape of the look-up, so that a repeated look-up with other
// values only binds again. Null means that this way cannot serve the filters, and the caller
// decides what to do instead. The pointer leads into m_firstRowQueries and holds until a later
// call clears that map, so it should not be kept across calls.
zekDatabase::FirstRowQuery* zekDatabase::keptFilteredQuery(const zekString& table,
                                                           const TableColumns& columns,
                                                           const std::vector<RecordsetFilter>& filters,
                                                           const zekString& sortColumn, int ascending,
                                                           int firstRowOnly, bool pageOnly) {
    // The key: the table, the order, the limit and each filter's column, operator and form. The
    // values are bound as the common way binds them. Key and values are made in kept room.
    std::u16string& key = m_filterKey;
    // The control characters keep neighbouring names from running together. With | for them, table
    // items, sort column name, ascending, first row only and a bare text filter code = give
    // items|nameA1|code|==, where the last two signs are the operator and the filter's form.
    key.assign(table.cStr(), static_cast<size_t>(table.length()));
    key.append(u"\x1f").append(sortColumn.cStr(), static_cast<size_t>(sortColumn.length()));
    key.push_back(ascending ? u'A' : u'D');
    key.push_back(firstRowOnly ? u'1' : u'*');
    std::vector<SqlValue>& values = m_filterValues;
    // Resizing instead of clearing keeps the values' strings, so that repeated look-ups can reuse
    // their memory.
    values.resize(filters.size());
    for (size_t f = 0; f < filters.size(); ++f) {
        const RecordsetFilter& filter = filters[f];
        const int index = findColumn(columns.described, filter.columnName);
        SqlValue& value = values[f];
        bool bare = true;
        if (index < 0 || !isFilterOperator(filter.operatorText) ||
            !sqlFilterBinding(kDialectSqlite, filter, columns.described[static_cast<size_t>(index)], value,
                              bare, m_filterError))
            return nullptr;
        key.push_back(u'\x1f');
        key.append(filter.columnName.cStr(), static_cast<size_t>(filter.columnName.length()));
        key.push_back(u'\x1e');
        key.append(filter.operatorText.cStr(), static_cast<size_t>(filter.operatorText.length()));
        // The form belongs to the key because it depends on more than the column and operator: two
        // filters that agree in both may still need different SQL texts, and sharing one statement
        // would bind a value to the wrong form.
        key.push_back(filter.isNumeric ? u'#' : bare ? u'=' : u'^');
    }
    auto found = m_firstRowQueries.find(key);
    if (found == m_firstRowQueries.end()) {
        FirstRowQuery made;
        zekString order, error;
        if (!sqlFilterQuery(kDialectSqlite, table, columns.described, zekString(), filters, made.query, error,
                            &columns.selectList) ||
            !sqlOrderText(columns.names, zekString(), sortColumn, ascending, order, error))
            return nullptr;
        // Made from the text alone, without values. Those differ from call to call and are set on
        // the kept statement each time, further down.
        made.page = sqlPageStatement(pagingDialect(), SqlStatement(made.query.select.text), order, 0,
                                     firstRowOnly ? 1 : 0);
        // The whole map is emptied at 256 shapes, before the new one goes in, so the entry
        // returned from this call survives the clearing.
        if (m_firstRowQueries.size() >= 256) m_firstRowQueries.clear();
        found = m_firstRowQueries.emplace(key, std::move(made)).first;
    }
    FirstRowQuery& kept = found->second;
    // A cursor of the rows needs only the page statement's values.
    if (!pageOnly) {
        kept.query.select.values = values;
        kept.query.count.values = values;
    }
    kept.page.values = values;
    return &kept;
}

// Opens a record set on at most one row through a kept statement. It returns -1 before anything is
// opened, which lets openWithFilters go the common way. Once openQuery has stored the query, a
// failure is final and returns 0.
int zekDatabase::openFirstRow(int handle, const zekString& table,
                              const std::vector<RecordsetFilter>& filters) {
    RecordsetSlot* slot = findSlot(handle);
    const TableColumns* columns = tableColumns(table);
    zekString distinct(slot ? slot->distinctColumns : zekString());
    distinct.trim();
    // What this cannot serve, and every refusal with its message, goes the common way.
    if (!slot || !columns || columns->names.empty() || distinct.length() > 0 || !isPlainIdentifier(table))
        return -1;
    // The same default order as pageQuery sets, so a later page, or the common way after a -1,
    // sorts alike.
    if (slot->sortColumn.length() == 0) {
        slot->sortColumn = u"updatedatetime";
        slot->ascending = 0;
    }
    FirstRowQuery* found = keptFilteredQuery(table, *columns, filters, slot->sortColumn, slot->ascending, 1);
    if (!found) return -1;
    FirstRowQuery& kept = *found;
    if (!openQuery(handle, table, kept.query, columns->sharedNames)) return 0;
    ReadOnlyCursor cursor;
    if (!cursor.open(m_native.get(), m_connectionType, kept.page)) {
        m_lastError = cursor.getLastError();
        return 0;
    }
    // The layout is worked out at the first run and kept with the statement. A different number of
    // columns shows that it no longer fits the cursor, and it is made anew.
    if (!kept.described || kept.layout.columns.size() != static_cast<size_t>(cursor.getColumnCount())) {
        describePage(cursor, kept.layout);
        kept.described = true;
    }
    showPageColumns(*slot, kept.layout);
    const int rows = readPageRows(handle, *slot, cursor, kept.layout, 1);
    if (cursor.failed()) {
        m_lastError = cursor.getLastError();
        return 0;
    }
    // The count is that of the row read, 0 or 1, and it is marked as settled, so no count
    // statement runs for such a look-up.
    slot->recordCount = rows;
    slot->countPending = 0;
    return 1;
}

// Builds the full filter list for reads and deletes that work without a record set. At location 01
// the single filter code = A1 becomes locationid = 01, code = A1, isActive <> N. Null means the
// look-up cannot be served here: the connection is not an open SQLite one, the name is not plain,
// or the table has no known columns.
const zekDatabase::TableColumns* zekDatabase::filteredRowsFilters(const zekString& table,
                                                                  const std::vector<RecordsetFilter>& filters,
                                                                  std::vector<RecordsetFilter>& used) {
    if (m_connectionType != kConnectionSqlite || !m_isOpen || !isPlainIdentifier(table)) return nullptr;
    const TableColumns* columns = tableColumns(table);
    if (!columns || columns->names.empty()) return nullptr;
    // As a record set opens: the location first, the active rows last. Each filter is set in the
    // list's own room, which the look-up before left.
    static const zekString location(u"locationid"), equal(u"="), active(u"isActive"), notEqual(u"<>"),
        deactivated(u"N");
    size_t count = 0;
    auto add = [&](const zekString& column, const zekString& operatorText, const zekString& value, int keep,
                   int isNumeric) {
        // The list only grows here; entries left from an earlier call are overwritten in place, so
        // every field has to be set.
        if (used.size() <= count) used.resize(count + 1);
        RecordsetFilter& filter = used[count++];
        filter.columnName = column;
        filter.operatorText = operatorText;
        filter.value = value;
        filter.keep = keep;
        filter.isNumeric = isNumeric;
    };
    add(location, equal, m_locationId, 0, 0);
    // A caller that names isActive itself decides about deactivated rows; the default condition is
    // added just when no filter mentions that column.
    bool namesActive = false;
    for (const RecordsetFilter& filter : filters) {
        if (filter.columnName.equalsNoCase(u"isActive")) namesActive = true;
        if (!filter.columnName.equalsNoCase(u"locationid"))
            add(filter.columnName, filter.operatorText, filter.value, filter.keep, filter.isNumeric);
    }
    if (!namesActive) add(active, notEqual, deactivated, 0, 0);
    // Cuts off what a longer earlier list left behind. Without it those old filters would narrow
    // this query too.
    used.resize(count);
    return columns;
}

// Makes the part that a sum and a delete share, beginning at FROM, so the callers put only their
// verb in front. The clause holds the bound values as well. An error of the builder is not passed
// on to m_lastError; the caller sees null and answers -1.
const zekDatabase::TableColumns* zekDatabase::filteredRowsClause(const zekString& table,
                                                                 const std::vector<RecordsetFilter>& filters,
                                                                 SqlStatement& clause) {
    std::vector<RecordsetFilter> used;
    const TableColumns* columns = filteredRowsFilters(table, filters, used);
    zekString error;
    if (!columns || !sqlFilterClause(kDialectSqlite, used, columns->described, clause, error)) return nullptr;
    clause.text = u" FROM " + table + u" WHERE " + clause.text;
    return columns;
}

// Opens the caller's own cursor on the filtered rows, with no slot involved. It returns -1 when
// this way does not serve the request, 0 when the statement failed and 1 when it is open. The
// columns pointer is set just when a statement was found, and it points into the table's kept
// description, which the caller does not own.
int zekDatabase::openFilteredRows(ReadOnlyCursor& cursor, const zekString& table,
                                  const std::vector<RecordsetFilter>& filters, const zekString& sortColumn,
                                  int ascending, int firstRowOnly,
                                  const std::vector<ColumnDescription>*& columns) {
    std::vector<RecordsetFilter>& used = m_usedFilters;
    const TableColumns* known = filteredRowsFilters(table, filters, used);
    FirstRowQuery* kept =
        known ? keptFilteredQuery(table, *known, used, sortColumn, ascending, firstRowOnly, true) : nullptr;
    if (!kept) return -1;
    columns = &known->described;
    if (cursor.open(m_native.get(), m_connectionType, kept->page)) return 1;
    m_lastError = cursor.getLastError();
    return 0;
}

// Returns -1 for what it does not serve, 0 on a failed statement and 1 with the sum. The total is
// zeroed first, so it is 0 after either failure.
int zekDatabase::sumFilteredRows(const zekString& table, const std::vector<RecordsetFilter>& filters,
                                 const zekString& column, double& total) {
    total = 0;
    SqlStatement query;
    const TableColumns* known = filteredRowsClause(table, filters, query);
    // The column name becomes part of the SQL text and cannot be bound as a value, so it must be
    // one of the table's own names.
    if (!known || findName(known->names, column) < 0) return -1;
    // TOTAL gives 0.0 where no row matches or all values are NULL; SUM would give NULL there.
    query.text = u"SELECT TOTAL(" + column + u")" + query.text;
    ReadOnlyCursor cursor;
    if (!cursor.open(m_native.get(), m_connectionType, query) || !cursor.moveNext()) {
        m_lastError = cursor.getLastError();
        return 0;
    }
    total = cursor.fieldValueRefAt(0).toDouble();
    return 1;
}

// The filter list is completed as for reading, so rows whose isActive is N stay in the table
// unless the caller's filters name that column. Returns -1 when the request is not served, so it
// can be told from a delete that failed.
int zekDatabase::deleteFilteredRows(const zekString& table, const std::vector<RecordsetFilter>& filters) {
    SqlStatement remove;
    if (!filteredRowsClause(table, filters, remove)) return -1;
    remove.text = u"DELETE" + remove.text;
    return runStatement(remove) ? 1 : 0;
}

// Opens by a ready-made clause whose values wait in the slot. They are copied before the opening
// starts, and the builder reads that copy. A missing slot gives an empty list here and is refused
// by openBuiltQuery.
int zekDatabase::openWithClause(int handle, const zekString& table, const zekString& clause,
                                std::int64_t firstRow, int rowCount) {
    RecordsetSlot* slot = findSlot(handle);
    const std::vector<zekString> values = slot ? slot->clauseValues : std::vector<zekString>();
    auto build = [&](const TableColumns& tableColumns, const zekString& distinctColumns,
                     RecordsetQuery& query, zekString& error) {
        return sqlClauseQuery(table, tableColumns.names, distinctColumns, clause, query, error, values);
    };
    return openBuiltQuery(handle, table, firstRow, rowCount, build);
}

// Opens a record set for new rows without running a query: the columns come from the table's
// description. The marker text in queryText makes fetchPage and deleteMatching succeed at once
// without touching the database.
int zekDatabase::openEmpty(int handle, const zekString& table) {
    const TableColumns* known = tableColumns(table);
    if (!known || known->described.empty()) {
        m_lastError = noColumnsError(table);
        return 0;
    }
    RecordsetSlot* slot = findSlot(handle);
    if (!slot) return 0;
    // The slot may have held a query before. Its walk, keys and owed count must not be applied to
    // a record set that has no rows of its own yet.
    m_continuations.erase(handle);
    m_orderKeys.erase(handle);
    m_pendingCounts.erase(handle);
    slot->isOpen = 1;
    slot->isReadOnly = 0;
    slot->distinctColumns = zekString();
    slot->recordCount = 0;
    slot->countPending = 0;
    slot->tableName = table;
    slot->queryText = kNewRecordsetQuery;
    slot->columns.clear();
    slot->columns.reserve(known->described.size());
    for (const ColumnDescription& column : known->described)
        RecordsetAddColumn(handle, column.name, column.size, column.isNumeric);
    return 1;
}

// Puts together what a page needs: the slot's select with its values, and apart from it the text
// of the order, so that the caller can turn the order round or add a key condition. It may change
// the slot's sort column, and fails with m_lastError set when the order is refused.
int zekDatabase::pageQuery(RecordsetSlot& slot, SqlStatement& query, zekString& order,
                           const std::vector<zekString>*& columnNames) {
    auto stored = m_storedQueries.find(slot.handle);
    // No stored entry means that openQuery did not run for this handle. The column names are then
    // looked up, and the query runs without bound values.
    if (stored == m_storedQueries.end()) {
        StoredQuery fresh;
        if (const TableColumns* known = tableColumns(slot.tableName)) fresh.tableColumns = known->sharedNames;
        stored = m_storedQueries.emplace(slot.handle, fresh).first;
    }
    zekString distinct(slot.distinctColumns);
    distinct.trim();
    // Distinct rows are sorted by their own columns, since a column outside the selection has no
    // single value for a distinct row. This replaces the sort column set in the slot.
    if (distinct.length() > 0) {
        slot.sortColumn = slot.distinctColumns;
        slot.ascending = 0;
    } else if (slot.sortColumn.length() == 0) {
        slot.sortColumn = u"updatedatetime";
        slot.ascending = 0;
    }
    zekString error;
    if (!sqlOrderText(*stored->second.tableColumns, slot.distinctColumns, slot.sortColumn, slot.ascending,
                      order, error)) {
        m_lastError = error;
        return 0;
    }
    query = SqlStatement(slot.queryText);
    query.values = stored->second.values;
    columnNames = stored->second.tableColumns.get();
    return 1;
}

// Appends one page to the slot. On SQLite it prefers, in this order: going on with the kept
// statement, reading backwards from the end, starting at a kept order key, and for other far pages
// stepping one statement without a limit. Anything else is a plain limited page. A full page
// leaves a note of where it ended, so that the next one can go on from there.
int zekDatabase::fetchPage(int handle, std::int64_t firstRow, int rowCount) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot) return 0;
    if (slot->queryText.equalsNoCase(kNewRecordsetQuery)) return 1;
    SqlStatement query;
    zekString order;
    const std::vector<zekString>* tableColumnNames = nullptr;
    if (!pageQuery(*slot, query, order, tableColumnNames)) return 0;

    // On SQLite a page that starts where the last one ended goes on with its statement.
    bool canContinue = m_connectionType == kConnectionSqlite && firstRow >= 0 && rowCount > 0;
    // The query with its order but without a range. It is the same for each page of the walk,
    // which makes it the mark by which continuationFor and orderKeysFor recognise their entries.
    const SqlStatement unlimited = sqlPageStatement(pagingDialect(), query, order, -1, 0);
    PageContinuation* kept = canContinue ? continuationFor(handle, unlimited, firstRow) : nullptr;
    // A page near the end of a counted record set comes from the end: the order reversed, with
    // a limit small enough for the engine's quick top rows, the rows then turned round.
    zekString reversed;
    // Rows from the page's start to the end of the record set. With 5000 rows and a page of 50 at
    // row 4900 the tail is 100: the reversed order skips 50 and takes 50, giving rows 4949 down to
    // 4900, which are then turned round. At row 4980 the tail is 20, so the offset is held at 0
    // and the limit becomes 20.
    std::int64_t tail = slot->recordCount - firstRow;
    const bool fromEnd = !kept && canContinue && firstRow + rowCount > kFarPageRow && tail > 0 &&
                         tail <= kFarPageRow && countIsCurrent(*slot) &&
                         reversedTotalOrder(*slot, *tableColumnNames, order, reversed);
    if (!kept && !fromEnd && canContinue && firstRow + rowCount > kFarPageRow) {
        // A negative answer of fetchKeyedPage means that the keys do not fit the rows. They are
        // dropped, and the page is read by stepping below.
        if (OrderKeys* keys = orderKeysFor(handle, unlimited, slot->recordCount)) {
            const int keyed = fetchKeyedPage(*slot, *keys, query, order, firstRow, rowCount);
            if (keyed >= 0) return keyed;
            m_orderKeys.erase(handle);
        }
    }
    if (!kept && !fromEnd && canContinue && firstRow + rowCount > kFarPageRow) {
        // A far page: with a LIMIT the engine keeps every row up to the page's end in a sorted
        // b-tree, several times slower than sorting them all and stepping over those before it.
        PageContinuation& jump = m_continuations[handle];
        jump.query = unlimited;
        jump.cursor.reset();
        jump.nextRow = firstRow;
        kept = &jump;
    }
    // An entry without a cursor comes either from the jump just above or from a limited page that
    // noted where it ended. So the first page of a walk runs with a limit, the second opens the
    // lasting statement, and later ones simply read on.
    if (kept && !kept->cursor && !startContinuation(*kept, firstRow)) {
        m_continuations.erase(handle);
        return 0;
    }
    ReadOnlyCursor pageCursor;
    const PageLayout* pageLayout = nullptr;
    if (!kept) {
        const SqlStatement page = fromEnd
                                      ? sqlPageStatement(pagingDialect(), query, reversed,
                                                         std::max<std::int64_t>(0, tail - rowCount),
                                                         std::min<std::int64_t>(rowCount, tail))
                                      : sqlPageStatement(pagingDialect(), query, order, firstRow, rowCount);
        if (!pageCursor.open(m_native.get(), m_connectionType, page)) {
            m_lastError = pageCursor.getLastError();
            return 0;
        }
        pageLayout = &pageLayoutFor(pageCursor, page.text);
    }
    ReadOnlyCursor& cursor = kept ? *kept->cursor : pageCursor;
    const PageLayout& layout = kept ? kept->layout : *pageLayout;
    // The columns are set before the rows, since the rows' values follow the layout's order.
    showPageColumns(*slot, layout);
    // A kept statement has no limit of its own: it stops after the page.
    const size_t before = slot->page.size();
    int rows = readPageRows(handle, *slot, cursor, layout, kept ? rowCount : 0);
    // readPageRows stops alike at the end of the rows and at an error, so the cursor has to be
    // asked which it was. A failed walk is dropped, or the next page would go on with a broken
    // statement.
    if (cursor.failed()) {
        m_lastError = cursor.getLastError();
        if (kept) m_continuations.erase(handle);
        return 0;
    }
    if (fromEnd) {
        std::reverse(slot->page.begin() + static_cast<std::ptrdiff_t>(before), slot->page.end());
        m_continuations.erase(handle);
        // Another till may have committed after the check: then the page is read from its start.
        if (!countIsCurrent(*slot)) {
            slot->page.erase(slot->page.begin() + static_cast<std::ptrdiff_t>(before), slot->page.end());
            // The second call cannot come back to this branch while the data version differs from
            // that of the opening, because reading from the end requires a current count. The
            // backward rows were taken out first, so they do not appear twice.
            return fetchPage(handle, firstRow, rowCount);
        }
        return 1;
    }
    if (!canContinue || rows < rowCount) {
        // The rows ended: nothing is left to go on with.
        if (canContinue) m_continuations.erase(handle);
        return 1;
    }
    // For a kept walk this is the same entry, whose cursor stays open. After a limited page it is
    // a new note with the unlimited query and no cursor.
    PageContinuation& next = m_continuations[handle];
    if (!kept) {
        next.query = unlimited;
        next.cursor.reset();
    }
    // The next page must ask for exactly this row: after 50 rows from row 100 it is 150. The write
    // marks beside it are those of now, and a later change of either ends the walk.
    next.nextRow = firstRow + rows;
    next.generation = m_writeGeneration;
    next.changes = connectionChanges();
    return 1;
}

// True while the slot's count can be trusted for reading from the end. Three marks are compared
// because each sees other writes: the generation those announced by beforeWrite, the change total
// others on this connection, and the data version commits of other connections. An unreadable
// version counts as not current.
bool zekDatabase::countIsCurrent(const RecordsetSlot& slot) {
    // The count is the opening's; nothing written since, here or by another till, it is that of now.
    auto opened = m_openedAt.find(slot.handle);
    return !slot.countPending && opened != m_openedAt.end() &&
           opened->second.generation == m_writeGeneration && opened->second.changes == connectionChanges() &&
           opened->second.dataVersion >= 0 && opened->second.dataVersion == dataVersion();
}

// Gives the order with its direction turned, if that reads exactly the same sequence backwards.
// Without NativeID as the last key, two rows with the same name could come in either order in both
// directions, and a page from the end could repeat or miss one of them.
bool zekDatabase::reversedTotalOrder(const RecordsetSlot& slot, const std::vector<zekString>& tableColumns,
                                     const zekString& order, zekString& reversed) {
    // Only an order that no two rows tie in reads the same rows backwards.
    zekString distinct(slot.distinctColumns);
    distinct.trim();
    // Distinct rows carry no NativeID to break ties, so they are not read backwards.
    if (distinct.length() > 0) return false;
    zekString column(slot.sortColumn);
    column.trim();
    if (!column.equalsNoCase(u"NativeID") && !order.contains(u",NativeID")) return false;
    zekString error;
    return sqlOrderText(tableColumns, zekString(), slot.sortColumn, slot.ascending ? 0 : 1, reversed,
                        error) == 1;
}

// Opens the unlimited statement and moves it to just before firstRow, so that the next moveNext
// gives the page's first row. The cursor is handed to the entry only after success; on failure the
// entry has none and fetchPage removes it.
int zekDatabase::startContinuation(PageContinuation& kept, std::int64_t firstRow) {
    // No LIMIT: with one, even "LIMIT -1", the engine sorts into a b-tree several times slower
    // than its plain sorter. The rows before the page are stepped over instead.
    auto cursor = std::make_unique<ReadOnlyCursor>();
    // An order that an index gives needs no sorter: the engine skips the rows before a far page
    // itself, judging them from the index, where stepping reads each whole row.
    const bool skipsItself = firstRow >= kFarPageRow && orderFromIndex(kept.query);
    SqlStatement query = kept.query;
    if (skipsItself) query.text.append(u" LIMIT -1 OFFSET " + zekString::fromInt64(firstRow));
    bool opened = cursor->open(m_native.get(), m_connectionType, query);
    // Stepping past the end is no error: the loop stops, and the page then reads no rows. The
    // failure test after it tells that case from a broken statement.
    for (std::int64_t skipped = 0; !skipsItself && opened && skipped < firstRow && cursor->moveNext();)
        ++skipped;
    if (!opened || cursor->failed()) {
        m_lastError = cursor->getLastError();
        return 0;
    }
    describePage(*cursor, kept.layout);
    kept.cursor = std::move(cursor);
    return 1;
}

// Asks SQLite how it would run the statement, without running it. The steps are its own wording,
// which planSorts and keyedCountPlans search. Returns 0 when the plan cannot be read, which
// callers take as the less favourable answer.
int zekDatabase::queryPlan(const SqlStatement& query, std::vector<zekString>& steps) {
    SqlStatement plan = query;
    plan.text = u"EXPLAIN QUERY PLAN " + query.text;
    ReadOnlyCursor cursor;
    if (!cursor.open(m_native.get(), m_connectionType, plan)) return 0;
    steps.clear();
    // The plan's last column tells its step.
    while (cursor.moveNext()) {
        const int last = cursor.getColumnCount() - 1;
        if (last >= 0) steps.push_back(cursor.fieldValueRefAt(last));
    }
    return cursor.failed() ? 0 : 1;
}

namespace {

// A sort of the rows is "USE TEMP B-TREE FOR ORDER BY".
bool planSorts(const std::vector<zekString>& steps) {
    // Any temporary b-tree counts, also one for DISTINCT or GROUP BY. That errs towards saying
    // that the query sorts, and its far pages are then stepped over.
    return std::any_of(steps.begin(), steps.end(),
                       [](const zekString& step) { return step.contains(u"TEMP B-TREE", false); });
}

} // namespace

// Remembers per query text whether the order needs no sort. The values are not part of the key, so
// queries that differ only in them share the answer. A plan that could not be read is remembered
// as not indexed.
bool zekDatabase::orderFromIndex(const SqlStatement& query) {
    auto known = m_indexedOrders.find(query.text);
    if (known != m_indexedOrders.end()) return known->second;
    std::vector<zekString> steps;
    const bool indexed = queryPlan(query, steps) && !planSorts(steps);
    if (m_indexedOrders.size() >= 256) m_indexedOrders.clear();
    m_indexedOrders[query.text] = indexed;
    return indexed;
}

void zekDatabase::showPageColumns(RecordsetSlot& slot, const PageLayout& layout) {
    slot.isOpen = 1;
    slot.columns.clear();
    slot.columns.reserve(layout.columns.size());
    for (const ColumnDescription& column : layout.columns)
        RecordsetAddColumn(slot.handle, column.name, column.size, column.isNumeric);
}

namespace {

// The query narrowed by the condition, with its order and tail.
SqlStatement keyedStatement(const SqlStatement& query, const SqlStatement& condition, const zekString& order,
                            const char16_t* tail) {
    // First in the WHERE, so that where a filter also bounds the sort column the engine starts
    // its range from the key.
    const int where = query.text.indexOf(u" WHERE ");
    SqlStatement statement;
    statement.text = query.text.left(where + 7) + u"(" + condition.text + u") AND " +
                     query.text.substring(where + 7) + order + tail;
    // Placeholders are bound by position, and the key condition stands before the query's own one,
    // so its values must come first too.
    statement.values = condition.values;
    statement.values.insert(statement.values.end(), query.values.begin(), query.values.end());
    return statement;
}

// The key of the statement's row: the sort column (unless the order is by NativeID) and NativeID,
// each as stored, so that it binds back to the same value.
bool readOrderKey(sqlite3_stmt* row, bool byNativeId, SqlOrderKey& key) {
    // The select list of orderKeyAt holds NativeID alone when it is the sort column, otherwise the
    // sort column and then NativeID.
    const int idColumn = byNativeId ? 0 : 1;
    if (sqlite3_column_type(row, idColumn) != SQLITE_INTEGER) return false;
    // The caller reuses the same key object from seek to seek, so a null mark or a value left from
    // the row before has to be cleared.
    key = SqlOrderKey();
    key.nativeId = sqlite3_column_int64(row, idColumn);
    if (byNativeId) return true;
    switch (sqlite3_column_type(row, 0)) {
    case SQLITE_NULL:
        key.null = true;
        return true;
    case SQLITE_INTEGER:
        key.value = SqlValue::ofInteger(sqlite3_column_int64(row, 0));
        return true;
    case SQLITE_FLOAT:
        key.value = SqlValue::ofReal(sqlite3_column_double(row, 0));
        return true;
    case SQLITE_TEXT: {
        // A text that would not bind back byte for byte is no key.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        // The length is asked for after the text, because sqlite3_column_text may convert the
        // value and so change its size.
        const std::string_view text(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(row, 0)));
        key.value = SqlValue::ofText(zekString::utf8ToWide(text));
        return key.value.text.toUtf8() == text;
    }
    // A blob is refused as a key, and with it the whole counting by keys for this record set.
    default:
        return false;
    }
}

} // namespace

// A number that SQLite changes when another connection has committed to the file. It means
// something only when compared for equality with an earlier reading on this same connection.
// Returns -1 when it cannot be read, which callers must not take for a version.
std::int64_t zekDatabase::dataVersion() {
    sqlite3* connection = m_native->getSqliteHandle();
    if (!connection) return -1;
    zekString error;
    SqliteStatementCache& cache = m_native->sqliteStatements();
    sqlite3_stmt* statement = cache.take(connection, u"PRAGMA data_version", error);
    if (!statement) return -1;
    // The value is read before the statement goes back to the cache, as a column is valid just
    // while its row is current.
    const std::int64_t version =
        sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : std::int64_t(-1);
    cache.giveBack(statement);
    return version;
}

// Finds the key of the row that lies offset rows into those meeting the condition. Returns 1 with
// the key, 0 when there are fewer rows, and -1 when the statement failed or the row's values
// cannot serve as a key. The three must stay apart: 0 ends a part in the normal way, -1 gives up
// the keys.
int zekDatabase::orderKeyAt(const OrderKeys& keys, const SqlStatement& query, const zekString& order,
                            const SqlStatement& condition, std::int64_t offset, SqlOrderKey& key) {
    const bool byNativeId = keys.sortColumn.equalsNoCase(u"NativeID");
    SqlStatement statement = keyedStatement(query, condition, order, u" LIMIT 1 OFFSET ?");
    // The offset is bound instead of written into the text, so all seeks of a part after its first
    // can share one cached statement.
    statement.values.push_back(SqlValue::ofInteger(offset));
    // Only the key's columns, which the order's index holds.
    statement.text = (byNativeId ? zekString(u"SELECT NativeID")
                                 : zekString(u"SELECT ") + keys.sortColumn + u",NativeID") +
                     statement.text.substring(statement.text.indexOf(u" FROM "));
    sqlite3* connection = m_native->getSqliteHandle();
    if (!connection) return -1;
    SqliteStatementCache& cache = m_native->sqliteStatements();
    zekString error;
    sqlite3_stmt* read = cache.take(connection, statement.text, error);
    if (!read) return -1;
    int found = -1;
    if (bindSqliteValues(read, statement.values)) {
        const int rc = sqlite3_step(read);
        if (rc == SQLITE_DONE) found = 0;
        if (rc == SQLITE_ROW && readOrderKey(read, byNativeId, key)) found = 1;
    }
    cache.giveBack(read);
    return found;
}

// Remembers the verdict per count text and order, as reading several plans for each count would
// cost what the keys are meant to save. The order is part of the key because the same filters may
// be indexed for one sort column and not for another.
bool zekDatabase::keyedCountPays(const OrderKeys& keys, const SqlStatement& query, const zekString& order,
                                 const SqlStatement& count) {
    const zekString text = count.text + u"\x1f" + order;
    auto known = m_keyedCounts.find(text);
    if (known != m_keyedCounts.end()) return known->second;
    const bool pays = keyedCountPlans(keys, query, order, count);
    if (m_keyedCounts.size() >= 256) m_keyedCounts.clear();
    m_keyedCounts[text] = pays;
    return pays;
}

bool zekDatabase::keyedCountPlans(const OrderKeys& keys, const SqlStatement& query, const zekString& order,
                                  const SqlStatement& count) {
    // Where it pays: each seek comes from an index of the order, and the count narrows its rows by
    // no index other than those, so that the walk visits no more rows than the count would.
    std::vector<zekString> seekSteps, steps;
    SqlOrderKey probe;
    probe.value = SqlValue::ofText(zekString());
    // Each part has its own condition and so its own plan. One part that needs a sort is enough to
    // refuse, since every seek in it would sort anew. The probe only gives the condition its full
    // form, as the plan is asked for and no rows are read.
    for (bool nullPart : keys.nullParts) {
        SqlStatement seek =
            keyedStatement(query, sqlOrderPartCondition(keys.sortColumn, keys.ascending, nullPart, &probe),
                           order, u" LIMIT -1 OFFSET ?");
        seek.values.push_back(SqlValue::ofInteger(0));
        if (!queryPlan(seek, steps) || planSorts(steps)) return false;
        seekSteps.insert(seekSteps.end(), steps.begin(), steps.end());
    }
    if (!queryPlan(count, steps)) return false;
    for (const zekString& step : steps) {
        // A step that scans passes, since it narrows nothing that a walk over the keys would lose.
        // A search must name an index that the seeks use too; one by the integer primary key names
        // none and refuses the keys.
        if (!step.startsWith(u"SEARCH")) continue;
        const int at = step.indexOf(u"INDEX ");
        if (at < 0) return false;
        zekString index = step.substring(at + 6);
        const int end = index.indexOf(u" ");
        if (end >= 0) index = index.left(end);
        // From "SEARCH items USING INDEX ix_name (name>?)" the name ix_name is cut out. It is then
        // looked for with a space behind it or at the end of a step, so that ix_name does not
        // match ix_name2.
        const zekString named = zekString(u"INDEX ") + index;
        if (std::none_of(seekSteps.begin(), seekSteps.end(), [&](const zekString& seekStep) {
                return seekStep.contains((named + u" ").cStr()) || seekStep.endsWith(named.cStr());
            }))
            return false;
    }

    return true;
}

// Counts the rows by hopping along the sort order and keeps the key of each landing row. If the
// stride were 100 and a part had 250 rows, keys would be kept for rows 0, 100 and 200, the next
// hop would find nothing, and the 50 rows from the last key on would be counted: 250. Returns 1
// when done and -1 when the plain count has to serve, with nothing kept.
int zekDatabase::countByOrderKeys(RecordsetSlot& slot, const SqlStatement& count) {
    zekString clause(slot.clause);
    clause.trim();
    // Only the filtered query, whose condition a key's narrows with AND.
    if (m_connectionType != kConnectionSqlite || clause.length() > 0 ||
        slot.queryText.equalsNoCase(kNewRecordsetQuery) || !slot.queryText.contains(u" WHERE "))
        return -1;
    SqlStatement query;
    zekString order, reversed;
    const std::vector<zekString>* columnNames = nullptr;
    // A refusal here is no error to the user, because the plain count follows. The earlier message
    // is put back so that it does not show up later.
    const zekString error = m_lastError;
    if (!pageQuery(slot, query, order, columnNames)) {
        m_lastError = error;
        return -1;
    }
    if (!reversedTotalOrder(slot, *columnNames, order, reversed)) return -1;
    OrderKeys keys;
    keys.query = sqlPageStatement(pagingDialect(), query, order, -1, 0);
    keys.sortColumn = slot.sortColumn;
    keys.sortColumn.trim();
    keys.ascending = slot.ascending;
    // A sort column other than NativeID is walked in two parts, rows with NULL and rows with a
    // value, because a comparison with NULL matches nothing in SQL. SQLite sorts NULL lowest, so
    // that part comes first when ascending and last when descending.
    if (keys.sortColumn.equalsNoCase(u"NativeID"))
        keys.nullParts = {false};
    else
        keys.nullParts = keys.ascending ? std::vector<bool>{true, false} : std::vector<bool>{false, true};

    if (!keyedCountPays(keys, query, order, count)) return -1;
    // Both marks are read before the first seek and again after the last. The hops are separate
    // statements, and a write between two of them would shift the row numbers of the keys that
    // follow.
    const std::int64_t changes = connectionChanges();
    const std::int64_t version = dataVersion();
    if (version < 0) return -1;
    std::int64_t row = 0;
    for (size_t part = 0; part < keys.nullParts.size(); ++part) {
        // The part's first row number. An empty part gets the same start as the one after it,
        // which fetchKeyedPage takes as nothing to read. One more entry after the loop holds the
        // total.
        keys.partStarts.push_back(row);
        const bool nullPart = keys.nullParts[part];
        SqlOrderKey key;
        int found =
            orderKeyAt(keys, query, order,
                       sqlOrderPartCondition(keys.sortColumn, keys.ascending, nullPart, nullptr), 0, key);
        while (found > 0) {
            if (key.null != nullPart) return -1;
            keys.keys.push_back(OrderKeyAt{key, row, static_cast<int>(part)});
            const SqlStatement from = sqlOrderPartCondition(keys.sortColumn, keys.ascending, nullPart, &key);
            found = orderKeyAt(keys, query, order, from, kOrderKeyStride, key);
            if (found > 0) {
                row += kOrderKeyStride;
                continue;
            }
            if (found < 0) break;
            // The part ends within a stride of its last key: those rows are few to count.
            SqlStatement rest = keyedStatement(query, from, zekString(), u"");
            rest.text = u"SELECT count(*) FROM (" + rest.text + u") foo";
            ReadOnlyCursor cursor;
            if (!cursor.open(m_native.get(), m_connectionType, rest) || !cursor.moveNext()) return -1;
            const std::int64_t counted = cursor.getFieldValueAt(0).toInt64();
            // The condition includes the last key's own row, so at least 1 must come back, and
            // more than a stride would contradict the hop that found nothing. Either case shows
            // that the rows changed meanwhile.
            if (counted <= 0 || counted > kOrderKeyStride) return -1;
            row += counted;
        }
        if (found < 0) return -1;
    }
    keys.partStarts.push_back(row);
    // One snapshot throughout, or nothing of it is kept.
    if (dataVersion() != version || connectionChanges() != changes) return -1;
    keys.generation = m_writeGeneration;
    keys.changes = changes;
    keys.dataVersion = version;
    // From here on the count is exact, so the owed count statement is dropped as well. The keys go
    // into the map only now, complete with the marks that orderKeysFor compares.
    slot.recordCount = row;
    slot.countPending = 0;
    m_pendingCounts.erase(slot.handle);
    m_orderKeys[slot.handle] = std::move(keys);
    return 1;
}

// Returns the handle's keys while they still describe the rows, and drops them otherwise. Their
// total must equal the slot's count, as the row numbers would not fit another result. The data
// version is compared last, since reading it runs a statement.
zekDatabase::OrderKeys* zekDatabase::orderKeysFor(int handle, const SqlStatement& query,
                                                  std::int64_t recordCount) {
    auto found = m_orderKeys.find(handle);
    if (found == m_orderKeys.end()) return nullptr;
    OrderKeys& keys = found->second;
    if (keys.generation == m_writeGeneration && keys.changes == connectionChanges() &&
        keys.partStarts.back() == recordCount && keys.query.text == query.text &&
        keys.query.values == query.values && dataVersion() == keys.dataVersion)
        return &keys;
    m_orderKeys.erase(found);
    return nullptr;
}

// Reads a page by starting at the kept key nearest before it. Returns 1 when the page is read, 0
// on a failed statement, and -1 when the keys do not fit, in which case fetchPage reads it in
// another way.
int zekDatabase::fetchKeyedPage(RecordsetSlot& slot, OrderKeys& keys, const SqlStatement& query,
                                const zekString& order, std::int64_t firstRow, int rowCount) {
    const std::int64_t count = keys.partStarts.back();
    const std::int64_t end = std::min<std::int64_t>(firstRow + rowCount, count);
    if (firstRow >= end) return -1;
    const auto before = static_cast<std::ptrdiff_t>(slot.page.size());
    // Takes back the rows added so far, so that after a failure the caller finds the page as it
    // was and another way of reading cannot double them.
    auto unread = [&](int result) {
        slot.page.erase(slot.page.begin() + before, slot.page.end());
        return result;
    };
    std::unique_ptr<ReadOnlyCursor> last;
    PageLayout lastLayout;
    bool lastRunsToEnd = false;
    // A page may lie across both parts. With part starts 0, 1200 and a total of 5000, a page of 50
    // at row 1180 takes 20 rows from the first part and 30 from the second, each by its own
    // statement.
    for (size_t part = 0; part + 1 < keys.partStarts.size(); ++part) {
        const std::int64_t from = std::max(firstRow, keys.partStarts[part]);
        const std::int64_t to = std::min(end, keys.partStarts[part + 1]);
        if (from >= to) continue;
        // The nearest key at or before the part's first row of the page.
        auto above = std::upper_bound(keys.keys.begin(), keys.keys.end(), from,
                                      [](std::int64_t row, const OrderKeyAt& key) { return row < key.row; });
        // The key just before the first one beyond the wanted row. If kept keys lay at 1000 and
        // 1500, row 1180 would start from 1000 and skip 180 rows. A key of the other part would
        // not do, since its condition selects other rows.
        if (above == keys.keys.begin() || std::prev(above)->part != static_cast<int>(part)) return unread(-1);
        const OrderKeyAt& nearest = *std::prev(above);
        SqlStatement page = keyedStatement(
            query, sqlOrderPartCondition(keys.sortColumn, keys.ascending, keys.nullParts[part], &nearest.key),
            order, u" LIMIT -1 OFFSET ?");
        page.values.push_back(SqlValue::ofInteger(from - nearest.row));
        auto cursor = std::make_unique<ReadOnlyCursor>();
        if (!cursor->open(m_native.get(), m_connectionType, page)) {
            m_lastError = cursor->getLastError();
            return unread(0);
        }
        PageLayout layout;
        describePage(*cursor, layout);
        showPageColumns(slot, layout);
        const int rows = readPageRows(slot.handle, slot, *cursor, layout, static_cast<int>(to - from));
        if (cursor->failed()) {
            m_lastError = cursor->getLastError();
            return unread(0);
        }
        // The keys promised this many rows; fewer means that they no longer match.
        if (rows != to - from) return unread(-1);
        last = std::move(cursor);
        lastLayout = std::move(layout);
        // A statement covers its own part. Just when that part ends at the total does it run on to
        // the last row and can be kept for the next page.
        lastRunsToEnd = keys.partStarts[part + 1] == count;
    }
    // Read in the keys' snapshot, or not at all.
    if (dataVersion() != keys.dataVersion) return unread(-1);
    if (!last || !lastRunsToEnd || end >= count) {
        m_continuations.erase(slot.handle);
        return 1;
    }
    // The last part runs to the end: its statement goes on into the next page.
    PageContinuation& next = m_continuations[slot.handle];
    // The whole unlimited query is noted, not the narrowed statement the cursor runs, because
    // continuationFor compares with what fetchPage builds for the next page.
    next.query = keys.query;
    next.cursor = std::move(last);
    next.layout = std::move(lastLayout);
    next.nextRow = end;
    next.generation = m_writeGeneration;
    next.changes = connectionChanges();
    return 1;
}

// Saves describing the columns afresh for each page of the same text. The reference leads into
// m_pageLayouts and holds until a later call empties that map or replaces the entry, so it is
// meant for the page at hand.
const zekDatabase::PageLayout& zekDatabase::pageLayoutFor(ReadOnlyCursor& cursor, const zekString& text) {
    // A page query names its columns, so its text tells its layout; the column count guards it.
    auto found = m_pageLayouts.find(text);
    if (found != m_pageLayouts.end() &&
        found->second.columns.size() == static_cast<size_t>(cursor.getColumnCount()))
        return found->second;
    if (m_pageLayouts.size() >= 256) m_pageLayouts.clear();
    PageLayout& layout = m_pageLayouts[text];
    describePage(cursor, layout);
    return layout;
}

// Works out where each column's value comes from. For the columns name, code, name the sources are
// 0, 1, 0, so the third shows the first one's value. A negative zekuidColumn says that the query
// has no such column.
void zekDatabase::describePage(ReadOnlyCursor& cursor, PageLayout& layout) {
    cursor.describeColumns(layout.columns);
    // Values are read by name, which finds the first column of that name; the names are looked
    // up once, not once a row.
    layout.sources.resize(layout.columns.size());
    for (size_t i = 0; i < layout.columns.size(); ++i)
        layout.sources[i] = findColumn(layout.columns, layout.columns[i].name);
    layout.zekuidColumn = findColumn(layout.columns, u"zekuid");
}

// Appends rows until maxRows is reached, or until the rows end when it is 0 or less. The number
// returned does not tell an error from the end; the caller has to ask the cursor.
int zekDatabase::readPageRows(int handle, RecordsetSlot& slot, ReadOnlyCursor& cursor,
                              const PageLayout& layout, int maxRows) {
    const zekString noValue;
    int rows = 0;
    // The limit is tested before the cursor moves. The other way round, a kept statement would
    // step onto the next page's first row and that row would be lost.
    while ((maxRows <= 0 || rows < maxRows) && cursor.moveNext()) {
        RecordsetRow row = takeSpareRow(slot);
        // The direct way, in which the cursor fills the row itself. When it declines, the values
        // are set one by one below.
        if (cursor.sqliteRowInto(row, layout.sources, layout.zekuidColumn)) {
            RecordsetAppendRow(handle, std::move(row));
            ++rows;
            continue;
        }
        // The row may be a used one; raw data left in it must not stand beside the new values.
        row.raw.clear();
        // A row of the page before takes the values as copies into its strings' room; a new one
        // takes them out of the cursor's row, which the next move reads afresh. A column named as
        // one before it takes that one's value.
        const bool spare = !row.values.empty();
        row.values.resize(layout.columns.size());
        row.zekuid = layout.zekuidColumn >= 0 ? cursor.fieldValueRefAt(layout.zekuidColumn) : noValue;
        for (size_t i = 0; i < layout.sources.size(); ++i)
            if (spare || layout.sources[i] != static_cast<int>(i))
                row.values[i] = cursor.fieldValueRefAt(layout.sources[i]);
        // The taking comes after all the copying. A value taken out is gone from the cursor's row,
        // so a repeated column, or the zekuid read above, would otherwise find it missing.
        for (size_t i = 0; !spare && i < layout.sources.size(); ++i)
            if (layout.sources[i] == static_cast<int>(i))
                row.values[i] = cursor.takeFieldValueAt(static_cast<int>(i));
        RecordsetAppendRow(handle, std::move(row));
        ++rows;
    }
    return rows;
}

// Fills the given pairs with the values of one row, found by its key. With no pairs there is
// nothing to read and it returns 0. A key that matches no row also returns 0 but leaves
// m_lastError as it was.
int zekDatabase::selectByZekuid(const zekString& table, std::int64_t, const zekString& zekuid,
                                std::vector<ColumnValuePair>& pairs) {
    if (pairs.empty()) return 0;
    // The table name goes into the statement's text and cannot be bound, so it is checked before
    // the statement is built.
    if (!sqlCheckTableName(table, m_lastError)) return 0;
    ReadOnlyCursor cursor;
    if (!cursor.open(m_native.get(), m_connectionType, sqlSelectByZekuid(table, zekuid))) {
        m_lastError = cursor.getLastError();
        return 0;
    }
    if (!cursor.moveNext()) {
        if (cursor.failed()) m_lastError = cursor.getLastError();
        return 0;
    }
    for (ColumnValuePair& pair : pairs) pair.value = cursor.getFieldValue(pair.name);
    return 1;
}

// Stamps a new row and makes its key from date, time, this connection's token and a counter. The
// counter tells apart rows inserted here within one millisecond. It is cut to its low 32 bits, so
// numbers repeat after that many inserts, by when the time part has long changed.
RowStamp zekDatabase::newRowStamp() {
    ++m_insertCounter;
    RowStamp stamp = nowStamp(m_locationId);
    // The random part keeps the keys of two tills apart when both insert in the same millisecond.
    stamp.zekuid = stamp.date;
    stamp.zekuid.append(stamp.time);
    stamp.zekuid.append(m_keyToken);
    stamp.zekuid.append(zekString::fromInt(static_cast<std::int32_t>(m_insertCounter & 0xffffffffu)));
    return stamp;
}

// Must follow the insert directly: SQLite's last row id belongs to the connection and changes with
// the next insert. In other cases the row is looked up by its new zekuid. An empty string means
// that the id could not be read, though the row itself has been written.
zekString zekDatabase::insertedNativeId(const zekString& table, const zekString& zekuid) {
    // Where NativeID is SQLite's row id, the engine knows it without a query.
    if (m_connectionType == kConnectionSqlite && nativeIdIsRowId(table))
        return zekString::fromInt64(sqlite3_last_insert_rowid(m_native->getSqliteHandle()));
    ReadOnlyCursor cursor;
    if (cursor.open(m_native.get(), m_connectionType, sqlSelectNativeId(table, zekuid)) && cursor.moveNext())
        return cursor.getFieldValue(u"NativeID");
    return zekString();
}

int zekDatabase::insertRecord(int handle, const zekString& table, const std::vector<ColumnValuePair>& pairs,
                              std::int64_t& rowPosition, zekString& zekuid, zekString& nativeId) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot) return 0;
    rowPosition = -1;
    // insertRow tells a refused row (-1) from one not written (0); here both become 0.
    if (m_connectionType == kConnectionSqlite) return insertRow(table, pairs, zekuid, nativeId) > 0 ? 1 : 0;
    RowStamp stamp = newRowStamp();
    SqlStatement statement;
    zekString error;
    if (!sqlInsert(table, slot->columns, pairs, stamp, statement, error)) {
        m_lastError = error;
        return 0;
    }
    if (!runStatement(statement)) return 0;
    zekuid = stamp.zekuid;
    nativeId = insertedNativeId(table, stamp.zekuid);
    return 1;
}

// Writes one row without a record set of the caller's. Returns 1 when written, 0 when there was
// nothing to write or the write failed, and -1 when it could not be prepared. On SQLite it runs a
// kept plan; elsewhere a temporary record set does the work and is closed on each path once
// created.
int zekDatabase::insertRow(const zekString& table, const std::vector<ColumnValuePair>& values,
                           zekString& zekuid, zekString& nativeId) {
    if (m_connectionType != kConnectionSqlite) {
        int handle = 0;
        if (!RecordsetCreate(handle)) return -1;
        if (!RecordsetOpenNew(handle, table) || !RecordsetAddNew(handle)) {
            RecordsetClose(handle);
            return -1;
        }
        for (const ColumnValuePair& pair : values) RecordsetSetFieldValue(handle, pair.name, pair.value);
        // Local strings, so that the caller's key and id stay untouched when the write fails.
        zekString newZekuid, newNativeId;
        const int written = RecordsetUpdate(handle, newZekuid, newNativeId);
        if (written) {
            zekuid = newZekuid;
            nativeId = newNativeId;
        }
        return RecordsetCloseAfterWrite(handle, written);
    }
    const WritePlan* plan = writePlan(true, table, values);
    if (!plan) return -1;
    // A row given no value it can hold has nothing to write.
    if (plan->valueCount == 0) return 0;
    const RowStamp stamp = newRowStamp();
    if (!runWritePlan(*plan, values, stamp, zekString())) return 0;
    zekuid = stamp.zekuid;
    nativeId = insertedNativeId(table, stamp.zekuid);
    return 1;
}

namespace {

// The plans are built by the statement builders from marked values, so that their texts and the
// order of their values are those of the builders: a stamp field is "\x01" and its number, a given
// value the number kPlanValueBase and its place.
constexpr int kPlanValueBase = 1 << 20;
// The places match the fields array in runWritePlan: key, date, time, location, date and time
// together, and the key of the row to update. The fifth is the second and third marks joined,
// which is what a builder makes by joining date and time. The literals are split because a hex
// escape would otherwise take the following digit into itself.
const char16_t* const kStampMarks[] = {u"\x01"
                                       u"0",
                                       u"\x01"
                                       u"1",
                                       u"\x01"
                                       u"2",
                                       u"\x01"
                                       u"3",
                                       u"\x01"
                                       u"1\x01"
                                       u"2",
                                       u"\x01"
                                       u"5"};

std::u16string_view viewOf(const zekString& text) {
    return {text.cStr(), static_cast<size_t>(text.length())};
}

} // namespace

// Finds or builds the reusable statement for writing these columns to this table. The values do
// not matter, only the names and their order, so the plan serves each later row of the same shape.
// The pointer holds until a later call adds or clears plans.
const zekDatabase::WritePlan* zekDatabase::writePlan(bool insert, const zekString& table,
                                                     const std::vector<ColumnValuePair>& pairs) {
    // Read first: a schema change forgets the plans.
    const TableColumns* columns = tableColumns(table);
    if (!columns || columns->described.empty()) {
        m_lastError = noColumnsError(table);
        return nullptr;
    }
    // The names' lengths and ends tell plans apart well enough: the names themselves decide.
    std::size_t hash = std::hash<std::u16string_view>{}(viewOf(table)) ^ (insert ? 0x51u : 0x2du);
    for (const ColumnValuePair& pair : pairs) {
        const int length = pair.name.length();
        const std::size_t ends =
            length == 0 ? 0
                        : static_cast<std::size_t>(pair.name.charAt(0)) << 16 ^ pair.name.charAt(length - 1) ^
                              static_cast<std::size_t>(pair.name.charAt(length / 2)) << 8;
        hash = hash * 1000003u ^ (static_cast<std::size_t>(length) << 40 ^ ends);
    }
    std::vector<WritePlan>& plans = m_writePlans[hash];
    for (const WritePlan& plan : plans) {
        // Different shapes may share a hash, so kind, table, number of names and each name are
        // compared before a plan is used.
        if (plan.insert != insert || !(plan.table == table) || plan.names.size() != pairs.size()) continue;
        bool same = true;
        for (size_t i = 0; same && i < pairs.size(); ++i) same = plan.names[i] == pairs[i].name;
        if (same) return &plan;
    }

    // The names as a record set's new row takes them: the keys are the database's, a name given
    // again sets the first one's value, a column the table lacks is refused.
    std::vector<ColumnValuePair> marked;
    std::vector<int> sources;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const zekString& name = pairs[i].name;
        // For an insert of zekuid, name, price and NAME the key is left out, name gets mark
        // 1048576 and price 1048577. NAME repeats name, so the source of the first mark moves from
        // pair 1 to pair 3 and the later value wins. An update skips this sifting and hands all
        // the names to its builder.
        if (insert) {
            if (name.equalsNoCase(u"zekuid") || name.equalsNoCase(u"NativeID")) continue;
            auto same = std::find_if(marked.begin(), marked.end(), [&](const ColumnValuePair& pair) {
                return pair.name.equalsNoCase(name);
            });
            if (same != marked.end()) {
                sources[static_cast<size_t>(same - marked.begin())] = static_cast<int>(i);
                continue;
            }
            if (findColumn(columns->described, name) < 0) continue;
        }
        marked.emplace_back(name, zekString::fromInt(kPlanValueBase + static_cast<int>(marked.size())));
        sources.push_back(static_cast<int>(i));
    }
    RowStamp stamp;
    stamp.zekuid = kStampMarks[0];
    stamp.date = kStampMarks[1];
    stamp.time = kStampMarks[2];
    stamp.locationId = kStampMarks[3];
    SqlStatement statement;
    zekString error;
    const int built = insert ? sqlInsert(table, columns->described, marked, stamp, statement, error)
                             : sqlUpdate(table, columns->described, marked, stamp, zekString(kStampMarks[5]),
                                         statement, error);
    if (!built) {
        m_lastError = error;
        return nullptr;
    }
    WritePlan plan;
    plan.insert = insert;
    plan.table = table;
    plan.text = statement.text;
    // Counts the accepted columns. At 0, insertRow stops before a row holding nothing but its
    // stamp is written.
    plan.valueCount = static_cast<int>(marked.size());
    for (const ColumnValuePair& pair : pairs) plan.names.push_back(pair.name);
    // Reads the marks back out of the built statement. Each bound value turns out to be a stamp
    // field, the value of a given pair, or a constant that the builder added, and is noted in the
    // order of the placeholders.
    for (const SqlValue& value : statement.values) {
        WriteBinding binding;
        int place = -1;
        // The builder turned this mark into a number, so the real values of the column have to be
        // bound as numbers as well.
        if (value.kind == SqlValue::Kind::Real) {
            place = static_cast<int>(value.real) - kPlanValueBase;
            binding.number = true;
        } else if (value.kind == SqlValue::Kind::Text) {
            for (int field = 0; field < 6 && binding.stampField < 0; ++field)
                if (value.text == zekString(kStampMarks[field])) binding.stampField = field;
            // The number is written out again and compared, so that a constant which merely begins
            // with such digits is not taken for a mark.
            const int number = value.text.toInt();
            if (binding.stampField < 0 && number >= kPlanValueBase &&
                value.text == zekString::fromInt(number))
                place = number - kPlanValueBase;
            else if (binding.stampField < 0)
                binding.fixed = value.text;
        } else {
            binding.fixed = zekString::fromInt64(value.integer);
        }
        if (place >= 0 && place < static_cast<int>(sources.size()))
            binding.value = sources[static_cast<size_t>(place)];
        plan.bindings.push_back(binding);
    }
    // Clearing destroys the list that plans refers to, so the bucket has to be fetched anew before
    // the plan is added.
    if (m_writePlans.size() > 512) {
        m_writePlans.clear();
        return &m_writePlans[hash].emplace_back(std::move(plan));
    }
    return &plans.emplace_back(std::move(plan));
}

// Binds one row's values to a plan and runs it. The pairs must have the names and order the plan
// was made for, because the bindings hold places in that list. Returns 1 when the statement ran to
// its end, which for an update does not say whether a row had the key.
int zekDatabase::runWritePlan(const WritePlan& plan, const std::vector<ColumnValuePair>& pairs,
                              const RowStamp& stamp, const zekString& rowKey) {
    // Whatever it changes, no page walk may go on past it.
    beforeWrite();
    sqlite3* db = m_native->getSqliteHandle();
    if (!db) return 0;
    SqliteStatementCache& cache = m_native->sqliteStatements();
    sqlite3_stmt* statement = cache.take(db, plan.text, m_lastError);
    if (!statement) return 0;
    zekString& dateTime = m_stampDateTime;
    dateTime = stamp.date;
    dateTime.append(stamp.time);
    // The order is that of kStampMarks, as stampField is a place in both; changing one means
    // changing the other.
    const zekString* const fields[] = {&stamp.zekuid,     &stamp.date, &stamp.time,
                                       &stamp.locationId, &dateTime,   &rowKey};
    // The texts the statement binds, laid out once for it until it is given back.
    std::vector<const zekString*>& texts = m_boundTexts;
    texts.clear();
    for (const WriteBinding& binding : plan.bindings) {
        // Numbers are bound directly and take no room among the texts. The loop that binds leaves
        // them out in the same way, which keeps its text counter in step with this list.
        if (binding.value >= 0 && binding.number) continue;
        texts.push_back(binding.value >= 0        ? &pairs[static_cast<size_t>(binding.value)].value
                        : binding.stampField >= 0 ? fields[binding.stampField]
                                                  : &binding.fixed);
    }
    // The room for all texts is set aside before the first is bound. They are bound where they
    // lie, and a buffer that grew later could move bytes that SQLite still points to.
    reserveSqliteTexts(m_boundBytes, texts.data(), texts.size());
    int rc = SQLITE_OK;
    for (size_t i = 0, text = 0; rc == SQLITE_OK && i < plan.bindings.size(); ++i) {
        const WriteBinding& binding = plan.bindings[i];
        // SQLite numbers its parameters from 1, the bindings count from 0.
        const int index = static_cast<int>(i + 1);
        if (binding.value >= 0 && binding.number)
            rc = sqlite3_bind_double(statement, index,
                                     sqlNumberValue(pairs[static_cast<size_t>(binding.value)].value));
        else
            rc = bindSqliteTextInPlace(statement, index, *texts[text++], m_boundBytes);
    }
    if (rc == SQLITE_OK) {
        do rc = sqlite3_step(statement);
        while (rc == SQLITE_ROW);
    }
    const int ran = rc == SQLITE_DONE ? 1 : 0;
    // The message is fetched before the statement is given back, because a later call on the
    // connection may replace it.
    if (!ran) m_lastError.assignUtf8(sqlite3_errmsg(db));
    cache.giveBack(statement);
    if (!ran) noteBusyRefusal();
    return ran;
}

// Tells whether NativeID is another name for SQLite's row id, which holds for a sole INTEGER
// primary key in a table that has row ids. The answer is kept per table; a check that failed to
// run returns false without being kept, so the next insert asks again.
bool zekDatabase::nativeIdIsRowId(const zekString& table) {
    const TableColumns* known = tableColumns(table);
    if (!known) return false;
    auto kept = m_rowIdTables.find(table);
    if (kept != m_rowIdTables.end()) return kept->second;
    // One key column alone, declared INTEGER, in a table with row ids.
    SqlStatement query(u"SELECT (SELECT count(*) FROM pragma_table_info(?1) WHERE pk > 0) = 1 AND "
                       u"(SELECT count(*) FROM pragma_table_info(?1) WHERE pk = 1 AND name = 'NativeID' "
                       u"COLLATE NOCASE AND type = 'INTEGER' COLLATE NOCASE) = 1 AND "
                       u"(SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1) "
                       u"NOT LIKE '%WITHOUT ROWID%'");
    // One value is enough, since the text uses the numbered parameter ?1 in all three places.
    query.values.push_back(SqlValue::ofText(table));
    ReadOnlyCursor cursor;
    if (!cursor.open(m_native.get(), m_connectionType, query) || !cursor.moveNext()) return false;
    const bool rowId = cursor.getFieldValueAt(0).compare(u"1") == 0;
    m_rowIdTables[table] = rowId;
    return rowId;
}

// Writes changed values to the row with this zekuid and gives it a fresh date and time. On SQLite
// the key travels apart from the stamp, as runWritePlan's rowKey, because the stamp's own zekuid
// field is for new rows.
int zekDatabase::updateRecord(int handle, const zekString& table, std::int64_t, const zekString& zekuid,
                              const std::vector<ColumnValuePair>& pairs) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot) return 0;
    if (m_connectionType == kConnectionSqlite) {
        const WritePlan* plan = writePlan(false, table, pairs);
        return plan && runWritePlan(*plan, pairs, nowStamp(m_locationId), zekuid) ? 1 : 0;
    }
    SqlStatement statement;
    zekString error;
    if (!sqlUpdate(table, slot->columns, pairs, nowStamp(m_locationId), zekuid, statement, error)) {
        m_lastError = error;
        return 0;
    }
    return runStatement(statement);
}

// The row is found by its zekuid alone. The table name is checked first, since it becomes part of
// the statement's text.
int zekDatabase::deleteRecord(int, const zekString& table, std::int64_t, const zekString& zekuid) {
    if (!sqlCheckTableName(table, m_lastError)) return 0;
    return runStatement(sqlDeleteByZekuid(table, zekuid));
}

// Deletes a range of rows counted in the record set's order. A negative start is refused, while an
// empty range or a record set opened for new rows succeeds with nothing done.
int zekDatabase::deleteMatching(int handle, std::int64_t firstRow, std::int64_t rowCount) {
    if (firstRow < 0) return 0;
    if (rowCount <= 0) return 1;
    RecordsetSlot* slot = findSlot(handle);
    if (!slot) return 0;
    if (slot->queryText.equalsNoCase(kNewRecordsetQuery)) return 1;
    if (!sqlCheckTableName(slot->tableName, m_lastError)) return 0;
    StoredQuery stored;
    auto found = m_storedQueries.find(handle);
    if (found != m_storedQueries.end())
        stored = found->second;
    else if (const TableColumns* known = tableColumns(slot->tableName))
        stored.tableColumns = known->sharedNames;
    // The range is one of the record set's own order, the order of its pages.
    zekString order, error;
    // The same default order that pageQuery uses, worked out in local variables so that a delete
    // leaves the slot's sort settings alone. If the two differed, the range would hit other rows
    // than the pages show.
    zekString sortColumn = slot->sortColumn.length() > 0 ? slot->sortColumn : zekString(u"updatedatetime");
    int ascending = slot->sortColumn.length() > 0 ? slot->ascending : 0;
    if (!sqlOrderText(*stored.tableColumns, slot->distinctColumns, sortColumn, ascending, order, error)) {
        m_lastError = error;
        return 0;
    }
    SqlStatement query(slot->queryText);
    // The delete repeats the record set's own query to find its rows, so it needs the same bound
    // values in the same order.
    query.values = stored.values;
    return runStatement(
        sqlDeleteMatching(pagingDialect(), slot->tableName, query, order, firstRow, rowCount));
}

// Answers whether a row of the current location matches all the given fields. Column and value
// belong together by position, so lists of unequal length are refused. A failed statement returns
// 0 like a missing row, and no message is set here.
int zekDatabase::selectActiveByField(const zekString& table, const std::vector<zekString>& columns,
                                     const std::vector<zekString>& values) {
    if (table.length() == 0 || columns.empty() || columns.size() != values.size()) return 0;
    const TableColumns* known = tableColumns(table);
    SqlStatement statement;
    zekString error;
    if (!sqlSelectActiveByField(table, known ? known->names : std::vector<zekString>(), columns, values,
                                m_locationId, statement, error))
        return 0;
    ReadOnlyCursor cursor;
    if (!cursor.open(m_native.get(), m_connectionType, statement)) return 0;
    return cursor.moveNext();
}
