// The SQL of the record sets: opening, paging, reading by key, inserting, updating, deleting.
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/dates.h"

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

int zekDatabase::tableColumnNames(const zekString& table, std::vector<zekString>& names) {
    names.clear();
    std::vector<ColumnDescription> columns;
    getColumnNames(table, columns);
    for (const ColumnDescription& column : columns) names.push_back(column.name);
    return names.empty() ? 0 : 1;
}

void zekDatabase::forgetClosedQueries() {
    for (auto it = m_storedQueries.begin(); it != m_storedQueries.end();)
        it = findSlot(it->first) ? std::next(it) : m_storedQueries.erase(it);
}

int zekDatabase::openQuery(int handle, const zekString& table, const RecordsetQuery& query,
                           const std::vector<zekString>& tableColumns) {
    RecordsetSlot* slot = findSlot(handle);
    slot->recordCount = 0;
    slot->tableName = table;
    slot->queryText = query.select.text;
    m_storedQueries[handle] = StoredQuery{query.select.values, tableColumns};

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
    std::vector<zekString> tableColumns;
    if (!tableColumnNames(table, tableColumns)) {
        m_lastError = noColumnsError(table);
        return 0;
    }
    RecordsetSlot* slot = findSlot(handle);
    if (!slot) return 0;
    forgetClosedQueries();
    RecordsetQuery query;
    zekString error;
    if (!build(tableColumns, slot->distinctColumns, query, error)) {
        m_lastError = error;
        return 0;
    }
    if (!openQuery(handle, table, query, tableColumns)) return 0;
    return fetchPage(handle, firstRow, rowCount);
}

int zekDatabase::openWithFilters(int handle, const zekString& table,
                                 const std::vector<RecordsetFilter>& filters, const zekString& sortColumn,
                                 int ascending, std::int64_t firstRow, int rowCount) {
    // The current location's condition stands in place of any the caller gave.
    std::vector<RecordsetFilter> used{RecordsetFilter(u"locationid", u"=", m_locationId, 0, 0)};
    for (const RecordsetFilter& filter : filters)
        if (!filter.columnName.equalsNoCase(u"locationid")) used.push_back(filter);
    auto build = [&](const std::vector<zekString>& tableColumns, const zekString& distinctColumns,
                     RecordsetQuery& query, zekString& error) {
        return sqlFilterQuery(table, tableColumns, distinctColumns, used, query, error);
    };
    return openBuiltQuery(handle, table, firstRow, rowCount, build);
}

int zekDatabase::openWithClause(int handle, const zekString& table, const zekString& clause,
                                std::int64_t firstRow, int rowCount) {
    auto build = [&](const std::vector<zekString>& tableColumns, const zekString& distinctColumns,
                     RecordsetQuery& query, zekString& error) {
        return sqlClauseQuery(table, tableColumns, distinctColumns, clause, query, error);
    };
    return openBuiltQuery(handle, table, firstRow, rowCount, build);
}

int zekDatabase::openEmpty(int handle, const zekString& table) {
    std::vector<ColumnDescription> columns;
    getColumnNames(table, columns);
    if (columns.empty()) {
        m_lastError = noColumnsError(table);
        return 0;
    }
    RecordsetSlot* slot = findSlot(handle);
    if (!slot) return 0;
    slot->isOpen = 1;
    slot->isReadOnly = 0;
    slot->distinctColumns = zekString();
    slot->recordCount = 0;
    slot->tableName = table;
    slot->queryText = kNewRecordsetQuery;
    slot->columns.clear();
    for (const ColumnDescription& column : columns)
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
        tableColumnNames(slot->tableName, fresh.tableColumns);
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
    ReadOnlyCursor cursor;
    if (!cursor.open(m_native.get(), m_connectionType,
                     sqlPageStatement(pagingDialect(), query, order, firstRow, rowCount))) {
        m_lastError = cursor.getLastError();
        return 0;
    }
    slot->isOpen = 1;
    slot->columns.clear();
    std::vector<ColumnDescription> columns;
    cursor.describeColumns(columns);
    for (const ColumnDescription& column : columns)
        RecordsetAddColumn(handle, column.name, column.size, column.isNumeric);
    // Values are read by name, which finds the first column of that name; the names are looked
    // up once for the page, not once a row.
    std::vector<int> sources(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) sources[i] = findColumn(columns, columns[i].name);
    int zekuidColumn = findColumn(columns, u"zekuid");
    while (cursor.moveNext()) {
        std::vector<ColumnValuePair> pairs;
        pairs.reserve(columns.size());
        for (size_t i = 0; i < columns.size(); ++i)
            pairs.emplace_back(columns[i].name, cursor.getFieldValueAt(sources[i]));
        RecordsetAppendRow(handle, zekuidColumn >= 0 ? cursor.getFieldValueAt(zekuidColumn) : zekString(),
                           pairs);
    }
    if (cursor.failed()) {
        m_lastError = cursor.getLastError();
        return 0;
    }
    cursor.close();
    return 1;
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
    if (!executeStatement(statement)) return 0;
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
    return executeStatement(statement);
}

int zekDatabase::deleteRecord(int, const zekString& table, std::int64_t, const zekString& zekuid) {
    if (!sqlCheckTableName(table, m_lastError)) return 0;
    return executeStatement(sqlDeleteByZekuid(table, zekuid));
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
    else
        tableColumnNames(slot->tableName, stored.tableColumns);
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
    return executeStatement(
        sqlDeleteMatching(pagingDialect(), slot->tableName, query, order, firstRow, rowCount));
}

int zekDatabase::selectActiveByField(const zekString& table, const std::vector<zekString>& columns,
                                     const std::vector<zekString>& values) {
    if (table.length() == 0 || columns.empty() || columns.size() != values.size()) return 0;
    std::vector<zekString> tableColumns;
    tableColumnNames(table, tableColumns);
    SqlStatement statement;
    zekString error;
    if (!sqlSelectActiveByField(table, tableColumns, columns, values, m_locationId, statement, error))
        return 0;
    ReadOnlyCursor cursor;
    if (!cursor.open(m_native.get(), m_connectionType, statement)) return 0;
    return cursor.moveNext();
}
