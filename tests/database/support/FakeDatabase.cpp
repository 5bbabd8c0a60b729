/*
 * Answers the calls of a database from tables held in memory, so that record sets can be tested
 * without SQL or a file. Opening stores a query under the record set's handle, counts its matches
 * and fetches the first page; each later page evaluates the stored query again and so sees rows
 * changed meanwhile. Inserts, updates and deletes work directly on the stored rows. Fetching or
 * deleting by handle relies on a query stored by an earlier open. Call counts, copies of the last
 * arguments and failure switches let a test watch the calls and make them fail.
 */
#include "database/support/FakeDatabase.h"

#include <algorithm>

namespace {

// Tables are stored under the upper-case name, so "Customer" and "CUSTOMER" find the same one.
std::u16string keyOf(const zekString& name) {
    zekString upper(name);
    upper.toUpperCase();
    return std::u16string(upper.cStr());
}

// Ignores case and gives -1 for an unknown column, which callers must check before using it as an
// index.
int columnIndex(const FakeDatabase::Table& table, const zekString& column) {
    for (size_t i = 0; i < table.columns.size(); ++i)
        if (table.columns[i].equalsNoCase(column)) return static_cast<int>(i);
    return -1;
}

zekString upper(const zekString& text) {
    zekString result(text);
    result.toUpperCase();
    return result;
}

bool matches(const FakeDatabase::Table& table, const std::vector<zekString>& row,
             const RecordsetFilter& filter) {
    int index = columnIndex(table, filter.columnName);
    // A column the table does not have counts as empty text; it is not an error.
    zekString value = index >= 0 ? row[index] : zekString();
    zekString wanted = filter.value;
    const zekString& op = filter.operatorText;
    // Both sides are put in upper case first, so "ann" is found in "Joanna" and in "ANN".
    if (op.equalsNoCase(u"contains")) return upper(value).contains(upper(wanted).cStr());
    if (op.equalsNoCase(u"startsWith") || op.equalsNoCase(u"%"))
        return upper(value).startsWith(upper(wanted).cStr());
    if (op.equalsNoCase(u"endsWith")) return upper(value).endsWith(upper(wanted).cStr());
    if (op.compare(u"=") == 0) return value.equalsNoCase(wanted);
    if (op.compare(u"<>") == 0) return !value.equalsNoCase(wanted);
    // The ordering operators compare numbers, not text: "9" is less than "10" here, though as text
    // it would come after.
    double left = value.toDouble(-1);
    double right = wanted.toDouble(-1);
    if (op.compare(u"<") == 0) return left < right;
    if (op.compare(u">") == 0) return left > right;
    if (op.compare(u"<=") == 0) return left <= right;
    if (op.compare(u">=") == 0) return left >= right;
    // An operator not known here matches no row.
    return false;
}

} // namespace

FakeDatabase::FakeDatabase() {
    // Open from the start, so a test can add tables and use them without connecting first.
    m_isOpen = 1;
}

void FakeDatabase::addTable(const zekString& table, const std::vector<zekString>& columns) {
    Table t;
    // These three always come first and in this order; other methods reach them as row[0], row[1]
    // and row[2].
    t.columns = {zekString(u"NativeID"), zekString(u"zekuid"), zekString(u"isactive")};
    for (const zekString& column : columns) t.columns.push_back(column);
    // A table already stored under this name is replaced together with its rows.
    m_tables[keyOf(table)] = t;
}

zekString FakeDatabase::addRow(const zekString& table, const std::vector<ColumnValuePair>& values) {
    Table* t = findTable(table);
    if (!t) return zekString();
    std::vector<zekString> row(t->columns.size());
    // One counter serves all tables, so generated keys do not repeat between them. The number 7
    // gives the NativeID "7" and the zekuid "Z7".
    int id = m_nextId++;
    row[0] = zekString::fromInt(id);
    row[1] = u"Z" + zekString::fromInt(id);
    row[2] = u"Y";
    // Applied after the defaults, so a test can set its own zekuid or isactive. Names the table
    // does not have are skipped.
    for (const ColumnValuePair& pair : values) {
        int index = columnIndex(*t, pair.name);
        if (index >= 0) row[index] = pair.value;
    }
    t->rows.push_back(row);
    return row[1];
}

int FakeDatabase::rowCount(const zekString& table) const {
    const Table* t = findTable(table);
    return t ? static_cast<int>(t->rows.size()) : 0;
}

// Gives empty text for an unknown table, row or column, just as for a value that is empty.
zekString FakeDatabase::valueOf(const zekString& table, const zekString& zekuid,
                                const zekString& column) const {
    const Table* t = findTable(table);
    if (!t) return zekString();
    int index = columnIndex(*t, column);
    for (const auto& row : t->rows)
        if (row[1] == zekuid && index >= 0) return row[index];
    return zekString();
}

FakeDatabase::Table* FakeDatabase::findTable(const zekString& table) {
    auto it = m_tables.find(keyOf(table));
    return it == m_tables.end() ? nullptr : &it->second;
}

const FakeDatabase::Table* FakeDatabase::findTable(const zekString& table) const {
    auto it = m_tables.find(keyOf(table));
    return it == m_tables.end() ? nullptr : &it->second;
}

// Gives positions in the table's rows, not copies; they hold only until a row is removed. A row
// must pass all filters, so a query without filters selects the whole table.
std::vector<size_t> FakeDatabase::matchingRows(const Query& query) {
    std::vector<size_t> result;
    Table* t = findTable(query.table);
    if (!t) return result;
    for (size_t i = 0; i < t->rows.size(); ++i) {
        bool all = true;
        for (const RecordsetFilter& filter : query.filters) all = all && matches(*t, t->rows[i], filter);
        if (all) result.push_back(i);
    }
    // Without a sort column, or with one the table lacks, the rows stay in the order they were
    // added.
    int sortIndex = query.sortColumn.length() > 0 ? columnIndex(*t, query.sortColumn) : -1;
    if (sortIndex >= 0) {
        // Compares as text, unlike the ordering filters, so "10" sorts before "9". Rows with equal
        // values keep their order in both directions.
        std::stable_sort(result.begin(), result.end(), [&](size_t a, size_t b) {
            int order = t->rows[a][sortIndex].compare(t->rows[b][sortIndex]);
            return query.ascending ? order < 0 : order > 0;
        });
    }
    return result;
}

int FakeDatabase::openQuery(int handle, const Query& query, const zekString& queryText, std::int64_t firstRow,
                            int rowCount) {
    RecordsetSlot* s = findSlot(handle);
    if (!s) return 0;
    if (!findTable(query.table)) {
        setLastError(u"Table " + query.table + u" does not contain any columns - Invalid table");
        return 0;
    }
    // Stored before the fetch below, which looks the query up by handle.
    m_queries[handle] = query;
    s->tableName = query.table;
    s->queryText = queryText;
    // Counts all matches, not just the page: with 25 matches and a page of 10, this is 25.
    s->recordCount = static_cast<std::int64_t>(matchingRows(query).size());
    return fetchPage(handle, firstRow, rowCount);
}

int FakeDatabase::openWithClause(int handle, const zekString& table, const zekString& clause,
                                 std::int64_t firstRow, int rowCount) {
    // Counted and noted before anything is checked, so a test also sees calls that fail.
    ++openWithClauseCalls;
    lastClause = clause;
    // The fake reads no SQL: a clause selects every row.
    Query query;
    query.table = table;
    return openQuery(handle, query, u"SELECT * FROM " + table + u" WHERE " + clause, firstRow, rowCount);
}

int FakeDatabase::openWithFilters(int handle, const zekString& table,
                                  const std::vector<RecordsetFilter>& filters, const zekString& sortColumn,
                                  int ascending, std::int64_t firstRow, int rowCount) {
    ++openWithFiltersCalls;
    lastFilters = filters;
    Query query;
    query.table = table;
    query.filters = filters;
    query.sortColumn = sortColumn;
    query.ascending = ascending;
    // The filters do not appear in the text; they take effect through the stored query alone.
    return openQuery(handle, query, u"SELECT * FROM " + table, firstRow, rowCount);
}

int FakeDatabase::openEmpty(int handle, const zekString& table) {
    RecordsetSlot* s = findSlot(handle);
    Table* t = findTable(table);
    if (!s) return 0;
    if (!t) {
        setLastError(u"Table " + table + u" does not contain any columns - Invalid table");
        return 0;
    }
    s->isOpen = 1;
    s->isReadOnly = 0;
    s->distinctColumns = zekString();
    s->recordCount = 0;
    s->tableName = table;
    // This text marks the record set as new: fetchPage() returns at once on seeing it and adds no
    // rows.
    s->queryText = kNewRecordsetQuery;
    // Cleared first, since the columns are appended one by one and would otherwise pile up on a
    // second open.
    s->columns.clear();
    for (const zekString& column : t->columns) RecordsetAddColumn(handle, column, 100, 0);
    return 1;
}

int FakeDatabase::fetchPage(int handle, std::int64_t firstRow, int rowCount) {
    RecordsetSlot* s = findSlot(handle);
    if (!s) return 0;
    if (s->queryText.equalsNoCase(kNewRecordsetQuery)) return 1;
    // Noted before the failure switch is looked at, so failed fetches are listed too, but not
    // those of a new record set.
    fetches.emplace_back(firstRow, rowCount);
    if (failFetch) {
        setLastError(u"fetch failed");
        return 0;
    }
    auto q = m_queries.find(handle);
    if (q == m_queries.end()) return 0;
    // A copy, so the slot's sort order applies to this fetch and leaves the stored query as it
    // was.
    Query query = q->second;
    query.sortColumn = s->sortColumn; // a later sort of the record set counts
    query.ascending = s->ascending;
    Table* t = findTable(query.table);
    std::vector<size_t> rows = matchingRows(query);
    s->isOpen = 1;
    s->columns.clear();
    for (const zekString& column : t->columns) RecordsetAddColumn(handle, column, 100, 0);
    // Stops at the end of the page or of the matches, whichever comes first: from row 20 with 10
    // wanted and 25 matches, rows 20 to 24 are added. A start past the end adds none and still
    // succeeds.
    for (std::int64_t i = firstRow; i < static_cast<std::int64_t>(rows.size()) && i < firstRow + rowCount;
         ++i) {
        const auto& row = t->rows[rows[static_cast<size_t>(i)]];
        std::vector<ColumnValuePair> pairs;
        for (size_t c = 0; c < t->columns.size(); ++c) pairs.emplace_back(t->columns[c], row[c]);
        RecordsetAppendRow(handle, row[1], pairs);
    }
    return 1;
}

// Overwrites the value of each pair passed in. A missing record gives empty values and still
// returns 1.
int FakeDatabase::selectByZekuid(const zekString& table, std::int64_t, const zekString& zekuid,
                                 std::vector<ColumnValuePair>& pairs) {
    for (ColumnValuePair& pair : pairs) pair.value = valueOf(table, zekuid, pair.name);
    return 1;
}

int FakeDatabase::insertRecord(int handle, const zekString& table, const std::vector<ColumnValuePair>& pairs,
                               std::int64_t& rowPosition, zekString& zekuid, zekString& nativeId) {
    ++insertCalls;
    lastInsertPairs = pairs;
    if (failInsert || !findTable(table)) {
        setLastError(u"insert failed");
        return 0;
    }
    std::vector<ColumnValuePair> values;
    // Any isactive passed in is left out, so the "Y" that addRow() sets stands.
    for (const ColumnValuePair& pair : pairs)
        if (!pair.name.equalsNoCase(u"isactive")) values.push_back(pair);
    // The key comes back from addRow(): a generated one, or the zekuid among the pairs if there
    // was one.
    zekuid = addRow(table, values);
    nativeId = valueOf(table, zekuid, u"NativeID");
    rowPosition = -1;
    return 1;
}

int FakeDatabase::updateRecord(int handle, const zekString& table, std::int64_t, const zekString& zekuid,
                               const std::vector<ColumnValuePair>& pairs) {
    ++updateCalls;
    lastUpdatePairs = pairs;
    lastUpdateZekuid = zekuid;
    Table* t = findTable(table);
    if (failUpdate || !t) {
        setLastError(u"update failed");
        return 0;
    }
    for (auto& row : t->rows) {
        if (!(row[1] == zekuid)) continue;
        for (const ColumnValuePair& pair : pairs) {
            int index = columnIndex(*t, pair.name);
            // Greater than 1 leaves out unknown columns (-1), NativeID (0) and zekuid (1), so an
            // update cannot change a row's identity; isactive (2) can be updated.
            if (index > 1) row[index] = pair.value;
        }
    }
    // Also reached when no row has the key: an update that finds nothing succeeds.
    return 1;
}

int FakeDatabase::deleteRecord(int, const zekString& table, std::int64_t, const zekString& zekuid) {
    Table* t = findTable(table);
    if (failDelete || !t) {
        setLastError(u"delete failed");
        return 0;
    }
    // A key that is not there removes nothing and still counts as success.
    t->rows.erase(
        std::remove_if(t->rows.begin(), t->rows.end(), [&](const auto& row) { return row[1] == zekuid; }),
        t->rows.end());
    return 1;
}

int FakeDatabase::deleteMatching(int handle, std::int64_t firstRow, std::int64_t rowCount) {
    if (failDelete) {
        setLastError(u"delete failed");
        return 0;
    }
    auto q = m_queries.find(handle);
    // A handle without a stored query has nothing to delete, which is no error.
    if (q == m_queries.end()) return 1;
    Table* t = findTable(q->second.table);
    std::vector<size_t> rows = matchingRows(q->second);
    // The keys are gathered before anything is deleted, because each removal shifts the rows
    // behind it: once row 2 is gone, the old row 3 is at position 2.
    std::vector<zekString> keys;
    for (std::int64_t i = firstRow; i < static_cast<std::int64_t>(rows.size()) && i < firstRow + rowCount;
         ++i)
        keys.push_back(t->rows[rows[static_cast<size_t>(i)]][1]);
    for (const zekString& key : keys) deleteRecord(handle, q->second.table, -1, key);
    return 1;
}

int FakeDatabase::createDatabase(const zekString&, const zekString&, const zekString&, const zekString&,
                                 const zekString&, const zekString&, int) {
    return 1;
}

int FakeDatabase::connect(const zekString&, const zekString&, const zekString&, const zekString&,
                          const zekString&, const zekString&, int) {
    return 1;
}

int FakeDatabase::open(const zekString&) {
    return 1;
}

int FakeDatabase::close() {
    // Only the flag changes; the tables and their rows stay.
    m_isOpen = 0;
    return 1;
}

int FakeDatabase::createTable(const zekString& table) {
    // Refuses an existing table, which addTable() would replace and so empty.
    if (findTable(table)) return 0;
    addTable(table, {});
    return 1;
}

int FakeDatabase::addColumn(const zekString& table, const zekString& column, const zekString&, int, int, int,
                            int, int, int, int, const zekString&) {
    Table* t = findTable(table);
    if (!t || columnIndex(*t, column) >= 0) return 0;
    t->columns.push_back(column);
    // Gives each existing row an empty value for the new column. Rows must be as long as the
    // column list, since fetchPage() reads a value for each column.
    for (auto& row : t->rows) row.emplace_back();
    return 1;
}

// Reports success without reading the text or touching the tables.
int FakeDatabase::executeSql(const zekString&) {
    return 1;
}

int FakeDatabase::getTableNames(std::vector<zekString>& names) {
    names.clear();
    // Gives the names in upper case, as they are stored, not as they were passed to addTable().
    for (const auto& [key, table] : m_tables) names.emplace_back(std::u16string_view(key));
    return 1;
}

int FakeDatabase::getColumnNames(const zekString& table, std::vector<ColumnDescription>& columns) {
    columns.clear();
    const Table* t = findTable(table);
    // An unknown table gives an empty list and success, so callers must look at the list itself.
    if (!t) return 1;
    for (const zekString& name : t->columns) {
        ColumnDescription column;
        column.name = name;
        column.size = 100;
        columns.push_back(column);
    }
    return 1;
}
