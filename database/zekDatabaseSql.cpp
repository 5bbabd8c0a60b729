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
                           const std::vector<zekString>& tableColumns) {
    RecordsetSlot* slot = findSlot(handle);
    slot->recordCount = 0;
    slot->tableName = table;
    slot->queryText = query.select.text;
    m_storedQueries[handle] = StoredQuery{query.select.values, tableColumns};
    m_continuations.erase(handle);

    ReadOnlyCursor cursor;
    if (!cursor.open(m_native.get(), m_connectionType, query.count) || !cursor.moveNext()) {
        m_lastError = cursor.getLastError();
        return 0;
    }
    slot->recordCount = cursor.getFieldValueAt(0).toInt64();
    cursor.close();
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
    if (!openQuery(handle, table, query, columns->names)) return 0;
    return fetchPage(handle, firstRow, rowCount);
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
        return sqlFilterQuery(dialect, table, tableColumns.described, distinctColumns, used, query, error);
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
        if (const TableColumns* known = tableColumns(slot->tableName)) fresh.tableColumns = known->names;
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
    if (!sqlOrderText(stored->second.tableColumns, slot->distinctColumns, slot->sortColumn, slot->ascending,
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
    PageLayout pageLayout;
    if (!kept) {
        if (!pageCursor.open(m_native.get(), m_connectionType,
                             sqlPageStatement(pagingDialect(), query, order, firstRow, rowCount))) {
            m_lastError = pageCursor.getLastError();
            return 0;
        }
        describePage(pageCursor, pageLayout);
    }
    ReadOnlyCursor& cursor = kept ? *kept->cursor : pageCursor;
    const PageLayout& layout = kept ? kept->layout : pageLayout;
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
        // The strings of the page before take the values: copies into their room, no new ones.
        RecordsetRow row = takeSpareRow(slot);
        row.values.resize(layout.columns.size());
        for (size_t i = 0; i < layout.sources.size(); ++i)
            row.values[i] = cursor.fieldValueRefAt(layout.sources[i]);
        row.zekuid = layout.zekuidColumn >= 0 ? cursor.fieldValueRefAt(layout.zekuidColumn) : noValue;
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
    stamp.zekuid = stamp.date + stamp.time +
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
    ReadOnlyCursor cursor;
    if (cursor.open(m_native.get(), m_connectionType, sqlSelectNativeId(table, stamp.zekuid)) &&
        cursor.moveNext())
        nativeId = cursor.getFieldValue(u"NativeID");
    return 1;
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
        stored.tableColumns = known->names;
    // The range is one of the record set's own order, the order of its pages.
    zekString order, error;
    zekString sortColumn = slot->sortColumn.length() > 0 ? slot->sortColumn : zekString(u"updatedatetime");
    int ascending = slot->sortColumn.length() > 0 ? slot->ascending : 0;
    if (!sqlOrderText(stored.tableColumns, slot->distinctColumns, sortColumn, ascending, order, error)) {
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
