// The SQL of the record sets: opening, paging, reading by key, inserting, updating, deleting.
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/dates.h"

#include <sqlite3.h>

namespace {

zekString noColumnsError(const zekString& table) {
    return zekString(u"Table ") + table + u" does not contain any columns - Invalid table";
}

RowStamp nowStamp(const zekString& locationId) {
    RowStamp stamp;
    todayYmd(stamp.date);
    nowHhmmssMs(stamp.time);
    stamp.locationId = locationId;
    return stamp;
}

} // namespace

int zekDatabase::pagingDialect() const {
    return m_connectionType == kConnectionSqlServer && m_sqlDialect == kDialectSqlServer ? kDialectSqlServer
                                                                                         : kDialectSqlite;
}

void zekDatabase::forgetClosedQueries() {
    for (auto it = m_storedQueries.begin(); it != m_storedQueries.end();)
        it = findSlot(it->first) ? std::next(it) : m_storedQueries.erase(it);
}

void zekDatabase::recordsetClosed(int handle) {
    m_storedQueries.erase(handle);
    m_continuations.erase(handle);
}

std::int64_t zekDatabase::connectionChanges() const {
    sqlite3* connection = m_native->getSqliteHandle();
    return connection ? static_cast<std::int64_t>(sqlite3_total_changes64(connection)) : 0;
}

void zekDatabase::beforeWrite() {
    ++m_writeGeneration;
    m_continuations.clear();
}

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

int zekDatabase::openQuery(int handle, const zekString& table, const RecordsetQuery& query,
                           const std::shared_ptr<const std::vector<zekString>>& tableColumns) {
    RecordsetSlot* slot = findSlot(handle);
    slot->recordCount = 0;
    slot->tableName = table;
    slot->queryText = query.select.text;
    m_storedQueries[handle] = StoredQuery{query.select.values, tableColumns};
    m_continuations.erase(handle);
    return 1;
}

int zekDatabase::countRows(int handle, const SqlStatement& count) {
    ReadOnlyCursor cursor;
    if (!cursor.open(m_native.get(), m_connectionType, count) || !cursor.moveNext()) {
        m_lastError = cursor.getLastError();
        return 0;
    }
    if (RecordsetSlot* slot = findSlot(handle)) slot->recordCount = cursor.getFieldValueAt(0).toInt64();
    return 1;
}

int zekDatabase::openBuiltQuery(int handle, const zekString& table, std::int64_t firstRow, int rowCount,
                                const QueryBuilder& build) {
    const TableColumns* columns = tableColumns(table);
    if (!columns || columns->names.empty()) {
        m_lastError = noColumnsError(table);
        return 0;
    }
    RecordsetSlot* slot = findSlot(handle);
    if (!slot) return 0;
    forgetClosedQueries();
    RecordsetQuery query;
    zekString error;
    if (!build(*columns, slot->distinctColumns, query, error)) {
        m_lastError = error;
        return 0;
    }
    if (!openQuery(handle, table, query, columns->sharedNames)) return 0;
    const size_t before = slot->page.size();
    if (!fetchPage(handle, firstRow, rowCount)) return 0;
    // A page that the rows ended in tells their count; only a full or empty one needs the count
    // query.
    const auto rows = static_cast<std::int64_t>(slot->page.size() - before);
    if (rows > 0 && rows < rowCount && firstRow >= 0) {
        slot->recordCount = firstRow + rows;
        return 1;
    }
    if (rows == 0 && firstRow <= 0) return 1;
    return countRows(handle, query.count);
}

int zekDatabase::openWithFilters(int handle, const zekString& table,
                                 const std::vector<RecordsetFilter>& filters, const zekString& sortColumn,
                                 int ascending, std::int64_t firstRow, int rowCount) {
    // The current location's condition stands in place of any the caller gave.
    std::vector<RecordsetFilter> used{RecordsetFilter(u"locationid", u"=", m_locationId, 0, 0)};
    for (const RecordsetFilter& filter : filters)
        if (!filter.columnName.equalsNoCase(u"locationid")) used.push_back(filter);
    // The bare-column forms of a filter rest on SQLite's own UPPER and column affinity.
    int dialect = m_connectionType == kConnectionSqlite ? kDialectSqlite : kDialectSqlServer;
    auto build = [&](const TableColumns& tableColumns, const zekString& distinctColumns,
                     RecordsetQuery& query, zekString& error) {
        return sqlFilterQuery(dialect, table, tableColumns.described, distinctColumns, used, query, error,
                              &tableColumns.selectList);
    };
    return openBuiltQuery(handle, table, firstRow, rowCount, build);
}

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

int zekDatabase::openEmpty(int handle, const zekString& table) {
    const TableColumns* known = tableColumns(table);
    if (!known || known->described.empty()) {
        m_lastError = noColumnsError(table);
        return 0;
    }
    RecordsetSlot* slot = findSlot(handle);
    if (!slot) return 0;
    m_continuations.erase(handle);
    slot->isOpen = 1;
    slot->isReadOnly = 0;
    slot->distinctColumns = zekString();
    slot->recordCount = 0;
    slot->tableName = table;
    slot->queryText = kNewRecordsetQuery;
    slot->columns.clear();
    slot->columns.reserve(known->described.size());
    for (const ColumnDescription& column : known->described)
        RecordsetAddColumn(handle, column.name, column.size, column.isNumeric);
    return 1;
}

int zekDatabase::fetchPage(int handle, std::int64_t firstRow, int rowCount) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot) return 0;
    if (slot->queryText.equalsNoCase(kNewRecordsetQuery)) return 1;
    auto stored = m_storedQueries.find(handle);
    if (stored == m_storedQueries.end()) {
        StoredQuery fresh;
        if (const TableColumns* known = tableColumns(slot->tableName))
            fresh.tableColumns = known->sharedNames;
        stored = m_storedQueries.emplace(handle, fresh).first;
    }
    zekString distinct(slot->distinctColumns);
    distinct.trim();
    if (distinct.length() > 0) {
        slot->sortColumn = slot->distinctColumns;
        slot->ascending = 0;
    } else if (slot->sortColumn.length() == 0) {
        slot->sortColumn = u"updatedatetime";
        slot->ascending = 0;
    }
    zekString order, error;
    if (!sqlOrderText(*stored->second.tableColumns, slot->distinctColumns, slot->sortColumn, slot->ascending,
                      order, error)) {
        m_lastError = error;
        return 0;
    }
    SqlStatement query(slot->queryText);
    query.values = stored->second.values;

    // On SQLite a page that starts where the last one ended goes on with its statement.
    bool canContinue = m_connectionType == kConnectionSqlite && firstRow >= 0 && rowCount > 0;
    PageContinuation* kept =
        canContinue
            ? continuationFor(handle, sqlPageStatement(pagingDialect(), query, order, -1, 0), firstRow)
            : nullptr;
    if (kept && !kept->cursor && !startContinuation(*kept, firstRow)) {
        m_continuations.erase(handle);
        return 0;
    }
    ReadOnlyCursor pageCursor;
    const PageLayout* pageLayout = nullptr;
    if (!kept) {
        const SqlStatement page = sqlPageStatement(pagingDialect(), query, order, firstRow, rowCount);
        if (!pageCursor.open(m_native.get(), m_connectionType, page)) {
            m_lastError = pageCursor.getLastError();
            return 0;
        }
        pageLayout = &pageLayoutFor(pageCursor, page.text);
    }
    ReadOnlyCursor& cursor = kept ? *kept->cursor : pageCursor;
    const PageLayout& layout = kept ? kept->layout : *pageLayout;
    slot->isOpen = 1;
    slot->columns.clear();
    slot->columns.reserve(layout.columns.size());
    for (const ColumnDescription& column : layout.columns)
        RecordsetAddColumn(handle, column.name, column.size, column.isNumeric);
    // A kept statement has no limit of its own: it stops after the page.
    int rows = readPageRows(handle, *slot, cursor, layout, kept ? rowCount : 0);
    if (cursor.failed()) {
        m_lastError = cursor.getLastError();
        if (kept) m_continuations.erase(handle);
        return 0;
    }
    if (!canContinue || rows < rowCount) {
        // The rows ended: nothing is left to go on with.
        if (canContinue) m_continuations.erase(handle);
        return 1;
    }
    PageContinuation& next = m_continuations[handle];
    if (!kept) {
        next.query = sqlPageStatement(pagingDialect(), query, order, -1, 0);
        next.cursor.reset();
    }
    next.nextRow = firstRow + rows;
    next.generation = m_writeGeneration;
    next.changes = connectionChanges();
    return 1;
}

int zekDatabase::startContinuation(PageContinuation& kept, std::int64_t firstRow) {
    // No LIMIT: with one, even "LIMIT -1", the engine sorts into a b-tree several times slower
    // than its plain sorter. The rows before the page are stepped over instead.
    auto cursor = std::make_unique<ReadOnlyCursor>();
    bool opened = cursor->open(m_native.get(), m_connectionType, kept.query);
    for (std::int64_t skipped = 0; opened && skipped < firstRow && cursor->moveNext();) ++skipped;
    if (!opened || cursor->failed()) {
        m_lastError = cursor->getLastError();
        return 0;
    }
    describePage(*cursor, kept.layout);
    kept.cursor = std::move(cursor);
    return 1;
}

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

void zekDatabase::describePage(ReadOnlyCursor& cursor, PageLayout& layout) {
    cursor.describeColumns(layout.columns);
    // Values are read by name, which finds the first column of that name; the names are looked
    // up once, not once a row.
    layout.sources.resize(layout.columns.size());
    for (size_t i = 0; i < layout.columns.size(); ++i)
        layout.sources[i] = findColumn(layout.columns, layout.columns[i].name);
    layout.zekuidColumn = findColumn(layout.columns, u"zekuid");
}

int zekDatabase::readPageRows(int handle, RecordsetSlot& slot, ReadOnlyCursor& cursor,
                              const PageLayout& layout, int maxRows) {
    const zekString noValue;
    int rows = 0;
    while ((maxRows <= 0 || rows < maxRows) && cursor.moveNext()) {
        RecordsetRow row = takeSpareRow(slot);
        // A row of the page before takes the values as copies into its strings' room; a new one
        // takes them out of the cursor's row, which the next move reads afresh. A column named as
        // one before it takes that one's value.
        const bool spare = !row.values.empty();
        row.values.resize(layout.columns.size());
        row.zekuid = layout.zekuidColumn >= 0 ? cursor.fieldValueRefAt(layout.zekuidColumn) : noValue;
        for (size_t i = 0; i < layout.sources.size(); ++i)
            if (spare || layout.sources[i] != static_cast<int>(i))
                row.values[i] = cursor.fieldValueRefAt(layout.sources[i]);
        for (size_t i = 0; !spare && i < layout.sources.size(); ++i)
            if (layout.sources[i] == static_cast<int>(i))
                row.values[i] = cursor.takeFieldValueAt(static_cast<int>(i));
        RecordsetAppendRow(handle, std::move(row));
        ++rows;
    }
    return rows;
}

int zekDatabase::selectByZekuid(const zekString& table, std::int64_t, const zekString& zekuid,
                                std::vector<ColumnValuePair>& pairs) {
    if (pairs.empty()) return 0;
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

int zekDatabase::insertRecord(int handle, const zekString& table, const std::vector<ColumnValuePair>& pairs,
                              std::int64_t& rowPosition, zekString& zekuid, zekString& nativeId) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot) return 0;
    ++m_insertCounter;
    RowStamp stamp = nowStamp(m_locationId);
    // The random part keeps the keys of two tills apart when both insert in the same millisecond.
    stamp.zekuid = stamp.date + stamp.time + m_keyToken +
                   zekString::fromInt(static_cast<std::int32_t>(m_insertCounter & 0xffffffffu));
    SqlStatement statement;
    zekString error;
    if (!sqlInsert(table, slot->columns, pairs, stamp, statement, error)) {
        m_lastError = error;
        return 0;
    }
    if (!runStatement(statement)) return 0;
    rowPosition = -1;
    zekuid = stamp.zekuid;
    // Where NativeID is SQLite's row id, the engine knows it without a query.
    if (m_connectionType == kConnectionSqlite && nativeIdIsRowId(table)) {
        nativeId = zekString::fromInt64(sqlite3_last_insert_rowid(m_native->getSqliteHandle()));
        return 1;
    }
    ReadOnlyCursor cursor;
    if (cursor.open(m_native.get(), m_connectionType, sqlSelectNativeId(table, stamp.zekuid)) &&
        cursor.moveNext())
        nativeId = cursor.getFieldValue(u"NativeID");
    return 1;
}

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
    query.values.push_back(SqlValue::ofText(table));
    ReadOnlyCursor cursor;
    if (!cursor.open(m_native.get(), m_connectionType, query) || !cursor.moveNext()) return false;
    const bool rowId = cursor.getFieldValueAt(0).compare(u"1") == 0;
    m_rowIdTables[table] = rowId;
    return rowId;
}

int zekDatabase::updateRecord(int handle, const zekString& table, std::int64_t, const zekString& zekuid,
                              const std::vector<ColumnValuePair>& pairs) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot) return 0;
    SqlStatement statement;
    zekString error;
    if (!sqlUpdate(table, slot->columns, pairs, nowStamp(m_locationId), zekuid, statement, error)) {
        m_lastError = error;
        return 0;
    }
    return runStatement(statement);
}

int zekDatabase::deleteRecord(int, const zekString& table, std::int64_t, const zekString& zekuid) {
    if (!sqlCheckTableName(table, m_lastError)) return 0;
    return runStatement(sqlDeleteByZekuid(table, zekuid));
}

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
    zekString sortColumn = slot->sortColumn.length() > 0 ? slot->sortColumn : zekString(u"updatedatetime");
    int ascending = slot->sortColumn.length() > 0 ? slot->ascending : 0;
    if (!sqlOrderText(*stored.tableColumns, slot->distinctColumns, sortColumn, ascending, order, error)) {
        m_lastError = error;
        return 0;
    }
    SqlStatement query(slot->queryText);
    query.values = stored.values;
    return runStatement(
        sqlDeleteMatching(pagingDialect(), slot->tableName, query, order, firstRow, rowCount));
}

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
