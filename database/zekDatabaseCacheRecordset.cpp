// Record sets of the query cache: the row list lives in a row file of 128-byte records, the
// values of 30 consecutive rows, and of those a walk forward read ahead, in the slot's page (the
// row window).
#include "database/zekDatabaseCache.h"

#include "database/ReadOnlyCursor.h"
#include "foundation/zekFile.h"

#include <sqlite3.h>

#include <array>
#include <random>

namespace {

// Row n starts at byte 128 * n. Bytes 0 and 1 hold the two flags, 8 to 23 two 64-bit numbers, and
// 24 to 123 the key.
constexpr std::int64_t kRecordSize = 128;
constexpr int kKeyOffset = 24;
// 49 units take 98 bytes, and the ending 0 unit fills the field's 100. A larger count would run
// towards the end of the 128-byte record.
constexpr int kKeyUnits = 49; // plus the ending 0 unit in the 100 bytes of the key field
// Counts the row asked for and those behind it; rows read ahead come on top, so the page can hold
// up to 45 rows.
constexpr std::size_t kWindowRows = 30;
// A walk forward reads this many rows ahead in one statement; the window keeps them beside its
// own rows, so nothing leaves it sooner than it would row by row.
constexpr std::size_t kReadAheadRows = 16;

// The state of a row as the row file keeps it. isNew means that the database has no such row yet
// and the key is blank; changed means that a value was set and not yet saved. The values
// themselves are not part of the record.
struct RowRecord {
    int changed = 0;
    int isNew = 0;
    zekString key;
};

void putInt64(unsigned char* out, std::int64_t value) {
    auto bits = static_cast<std::uint64_t>(value);
    // Lowest byte first whatever the machine, so 1 becomes 01 followed by seven 00 bytes, and -1
    // eight FF bytes. The unsigned copy keeps the shifts free of sign handling.
    for (int i = 0; i < 8; ++i) out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

bool writeRecord(zekFile& file, std::int64_t row, const RowRecord& record) {
    // Starting from zeros supplies the 0 unit after the key and the unused tail, so a shorter key
    // written over a longer one leaves no remains.
    std::array<unsigned char, kRecordSize> bytes{};
    bytes[0] = record.changed ? 1 : 0;
    bytes[1] = record.isNew ? 1 : 0;
    putInt64(bytes.data() + 8, -1);
    putInt64(bytes.data() + 16, -1);
    // Units past the 49th are not stored.
    int units = record.key.length() < kKeyUnits ? record.key.length() : kKeyUnits;
    for (int i = 0; i < units; ++i) {
        char16_t unit = record.key.charAt(i);
        bytes[kKeyOffset + 2 * i] = static_cast<unsigned char>(unit & 0xFF);
        bytes[kKeyOffset + 2 * i + 1] = static_cast<unsigned char>(unit >> 8);
    }
    return file.seek(kRecordSize * row) && file.write(bytes.data(), bytes.size());
}

// -1 when the record cannot be reached, 0 when it cannot be read, 1 when it was read.
int readRecord(zekFile& file, std::int64_t row, RowRecord& record) {
    if (!file.seek(kRecordSize * row)) return -1;
    std::array<unsigned char, kRecordSize> bytes{};
    if (!file.read(bytes.data(), bytes.size())) return 0;
    record.changed = bytes[0];
    record.isNew = bytes[1];
    std::u16string key;
    for (int i = 0; i < kKeyUnits; ++i) {
        auto unit = static_cast<char16_t>(bytes[kKeyOffset + 2 * i] | (bytes[kKeyOffset + 2 * i + 1] << 8));
        // Stops at the ending 0, or after 49 units when the field is full; a blank key comes back
        // as an empty string.
        if (unit == 0) break;
        key.push_back(unit);
    }
    record.key = zekString(std::u16string_view(key));
    return 1;
}

bool readRecordOk(const RecordsetSlot& slot, std::int64_t row, RowRecord& record) {
    return slot.rowFile && readRecord(*slot.rowFile, row, record) == 1;
}

bool writeRecordOk(const RecordsetSlot& slot, std::int64_t row, const RowRecord& record) {
    return slot.rowFile && writeRecord(*slot.rowFile, row, record);
}

// Handles of every cache instance of the process come from one counter.
int nextHandle() {
    // A handle from one cache therefore finds no slot in another. Counting starts at 1.
    static int counter = 1;
    return counter++;
}

} // namespace

// The pointer leads into m_slots and holds only until RecordsetCreate or RecordsetClose changes
// that vector; fetch it again afterwards.
RecordsetSlot* zekDatabaseCache::findSlot(int handle) {
    for (RecordsetSlot& slot : m_slots)
        if (slot.handle == handle) return &slot;
    return nullptr;
}

zekString zekDatabaseCache::newRowFilePath() const {
    static std::uint32_t sequence = 0;
    static std::mt19937 random{std::random_device{}()};
    zekString name;
    // A random value of 1a2b with sequence 1 gives zekrs00001a2b0001.tmp. Only the low 16 bits of
    // the sequence enter the name, so it may repeat in principle, and RecordsetOpen has to cope
    // with a taken name.
    zekString::format(name, u"zekrs%08x%04x.tmp", static_cast<unsigned>(random()),
                      static_cast<unsigned>(++sequence & 0xFFFF));
    return m_tempFolder + name;
}

// Reserves a slot and nothing more: filters are added next, and RecordsetOpen then creates the row
// file and runs the query. RecordsetClose ends the slot's life.
int zekDatabaseCache::RecordsetCreate(int& handle) {
    if (m_tempFolder.length() == 0) return 0;
    RecordsetSlot slot;
    slot.handle = nextHandle();
    m_slots.push_back(slot);
    handle = slot.handle;
    return 1;
}

int zekDatabaseCache::RecordsetAddFilterColumn(int handle, const zekString& column,
                                               const zekString& operatorText, const zekString& value,
                                               int keep, int isNumeric) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot || slot->isOpen) return 0;
    // Neither column nor operator is checked here; a wrong one shows up when RecordsetOpen calls
    // filterClause.
    slot->filters.emplace_back(column, operatorText, value, keep, 0);
    return 1;
}

// Called twice for one opening: RecordsetOpen passes the table's columns and uses the text, while
// loadRows passes null and needs just the values. Both calls walk the filters in the same order,
// which keeps each value with its ? mark.
int zekDatabaseCache::filterClause(const RecordsetSlot& slot,
                                   const std::vector<ColumnDescription>* tableColumns, zekString& clause,
                                   std::vector<zekString>& values) {
    clause = zekString();
    values.clear();
    for (const RecordsetFilter& filter : slot.filters) {
        if (tableColumns && findColumn(*tableColumns, filter.columnName) < 0) {
            m_lastError = u"no such column: " + filter.columnName;
            return 0;
        }
        const zekString& op = filter.operatorText;
        zekString column = sqlIdentifier(filter.columnName);
        // "=" and "<>" compare without regard to case, as the application's record sets do; a
        // NativeID compares as it stands.
        const bool folded =
            (op.compare(u"=") == 0 || op.compare(u"<>") == 0) && !filter.columnName.equalsNoCase(u"NativeID");
        const zekString compared = folded ? u"UPPER(" + column + u")" : column;
        // A filter City = Bonn becomes UPPER(City)=? with BONN bound: both sides must be folded,
        // or a stored "bonn" would not match.
        zekString value = filter.value;
        if (folded) value.toUpperCase();
        zekString condition;
        if (isFilterPatternOperator(op)) {
            // No folding is needed here, since LIKE in SQLite ignores the case of ASCII letters by
            // default.
            condition = column + u" LIKE ?";
            values.push_back(filterLikePattern(op, filter.value));
        } else if (op.compare(u"<>") == 0) {
            // In SQL a comparison with NULL is not true, so rows without a value need the second
            // test to count as different. The parentheses matter, because "and" binds tighter than
            // "or" once further filters are joined.
            condition = u"(" + compared + u"<>? or " + column + u" IS NULL )";
            values.push_back(value);
        } else if (isFilterComparisonOperator(op)) {
            // The operator goes into the text as it stands, which is acceptable only because the
            // test above has recognised it.
            condition = compared + op + u"?";
            values.push_back(value);
        } else {
            // Only known operators reach the statement.
            m_lastError = u"near \"" + op + u"\": syntax error";
            return 0;
        }
        if (clause.length() > 0) clause.append(u" and ");
        clause.append(condition);
    }
    return 1;
}

int zekDatabaseCache::appendRowRecord(RecordsetSlot& slot, const zekString& key) {
    RowRecord record;
    record.key = key;
    zekString trimmed = key;
    trimmed.trim();
    // A key of nothing but blanks marks the row as not yet in the database, so RecordsetUpdate
    // will insert it rather than update it.
    record.isNew = trimmed.length() == 0 ? 1 : 0;
    // The record is written at the index after the last row, and the count rises only when that
    // worked. With 3 rows it goes to byte 384; then recordCount is 4 and currentRow 3.
    if (!writeRecordOk(slot, slot.recordCount, record)) return 0;
    slot.recordCount += 1;
    slot.currentRow = slot.recordCount - 1;
    return 1;
}

// Runs the slot's stored query and appends one record for each result row, so the caller must have
// set recordCount to 0. Since each appended row becomes current, loading ends on the last row; use
// RecordsetMoveTo(0) to start from the first.
int zekDatabaseCache::loadRows(RecordsetSlot& slot) {
    CacheStatement statement;
    if (!prepare(statement, slot.queryText)) return 0;
    zekString clause;
    std::vector<zekString> values;
    // The column check is skipped, as RecordsetOpen made it before it built queryText.
    if (!filterClause(slot, nullptr, clause, values)) return 0;
    if (!bindSqliteValues(statement.statement, sqlTextValues(values))) {
        takeEngineError();
        return 0;
    }
    // This order fixes the order of values in the window rows, and columns are later looked up by
    // name in this list.
    slot.columns = statement.columns;
    int rc;
    while ((rc = sqlite3_step(statement.statement)) == SQLITE_ROW) {
        // A row that cannot be recorded is left out.
        appendRowRecord(slot, columnTextByName(statement, u"zekuid"));
    }
    if (rc != SQLITE_DONE) {
        takeEngineError();
        return 0;
    }
    return 1;
}

int zekDatabaseCache::RecordsetOpen(int handle, const zekString& table, const zekString& sortColumn,
                                    int ascending) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot || slot->isOpen) return 0;

    // A new private row file of our own; a name that is taken is tried again with another.
    auto file = std::make_shared<zekFile>();
    zekString path;
    bool created = false;
    for (int attempt = 0; attempt < 8 && !created; ++attempt) {
        path = newRowFilePath();
        created = file->create(path, true, zekFile::kPrivateMode);
        // No file of that name exists, so the name was not the trouble, and another one would fail
        // as well.
        if (!created && !zekFile::exists(path)) break;
    }
    if (!created) return 0;

    slot->rowFile = file;
    slot->rowFilePath = path;
    startOpening(*slot, table);

    // Undoes a half-finished opening: the file is closed, then deleted, and the list is emptied.
    // The slot and its filters stay, so the same handle can be opened again.
    auto fail = [&]() {
        slot->rowFile->close();
        zekFile::deleteFile(slot->rowFilePath);
        slot->rowFile.reset();
        slot->rowFilePath = zekString();
        slot->recordCount = 0;
        slot->currentRow = 0;
        slot->columns.clear();
        return 0;
    };

    std::vector<ColumnDescription> tableColumns = getColumnNames(table);
    // A table that does not exist shows as an empty column list.
    if (tableColumns.empty()) return fail();

    zekString query = u"SELECT ";
    for (std::size_t i = 0; i < tableColumns.size(); ++i) {
        if (i > 0) query.appendChar(u',');
        // Filtering Name = x on t(zekuid, Name) and sorting by Name descending gives SELECT
        // zekuid,Name FROM t WHERE UPPER(Name)=? ORDER BY Name DESC.
        query.append(sqlIdentifier(tableColumns[i].name));
    }
    query.append(u" FROM ").append(sqlIdentifier(table));
    zekString clause;
    std::vector<zekString> values;
    if (!filterClause(*slot, &tableColumns, clause, values)) return fail();
    if (clause.length() > 0) query.append(u" WHERE ").append(clause);
    zekString sort = sortColumn;
    sort.trim();
    // Without a sort column no ORDER BY is written, and the rows come in whatever order the engine
    // yields them.
    if (sort.length() > 0) {
        // The sort text is a column of the table, never a clause of its own.
        if (findColumn(tableColumns, sort) < 0) {
            m_lastError = u"no such column: " + sort;
            return fail();
        }
        query.append(u" ORDER BY ").append(sqlIdentifier(sort)).append(ascending ? u" ASC" : u" DESC");
    }
    // Kept with its ? marks, so that RecordsetRequery can run it again; loadRows binds the filter
    // values afresh.
    slot->queryText = query;

    if (!loadRows(*slot)) return fail();
    // Set last, after the rows are loaded, because the field and row operations take this flag as
    // proof of a usable row list.
    slot->isOpen = 1;
    return 1;
}

int zekDatabaseCache::RecordsetIsOpen(int handle) {
    RecordsetSlot* slot = findSlot(handle);
    return slot && slot->isOpen ? 1 : 0;
}

int zekDatabaseCache::RecordsetGetRecordCount(int handle, std::int64_t& count) {
    return openSlotRecordCount(findSlot(handle), count);
}

int zekDatabaseCache::RecordsetGetPosition(int handle, std::int64_t& row) {
    return openSlotPosition(findSlot(handle), row);
}

int zekDatabaseCache::RecordsetMoveTo(int handle, std::int64_t row) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot || !slot->isOpen || row < 0 || row >= slot->recordCount) return 0;
    // Only the number changes. The row's values are fetched when a field is next read or set, so
    // skipping across rows costs no query. With 5 rows, 0 to 4 are accepted; an empty set accepts
    // none.
    slot->currentRow = row;
    return 1;
}

int zekDatabaseCache::RecordsetAddNew(int handle) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot || !slot->isOpen) return 0;
    // The blank key makes this a new row at the end of the list, and the current one. Nothing
    // reaches the database until a field is set and RecordsetUpdate runs.
    return appendRowRecord(*slot, zekString());
}

int zekDatabaseCache::loadWindowRow(RecordsetSlot& slot, std::int64_t row, RecordsetRow& entry) {
    if (!slot.isOpen || slot.columns.empty() || row < 0 || row >= slot.recordCount) return 0;
    RowRecord record;
    if (!readRecordOk(slot, row, record)) return 0;
    entry.reserved = -1;
    entry.rowNumber = row;
    entry.changed = 0;
    entry.zekuid = record.key;
    // There must be one value for each column even on a new row, because currentValue indexes this
    // vector without a further check.
    entry.values.assign(slot.columns.size(), zekString());
    // A new row has nothing to read, so its blank values are the result.
    if (record.key.length() == 0) return 1;
    return refreshWindowRow(slot, entry);
}

int zekDatabaseCache::loadWindowRows(RecordsetSlot& slot, std::int64_t first, std::size_t most,
                                     std::vector<RecordsetRow>& entries) {
    entries.clear();
    if (!slot.isOpen || slot.columns.empty() || first < 0 || !m_isOpen) return 0;
    // With 40 rows, first 30 and most 16 the end is 40, not 46, so ten rows are read.
    const std::int64_t end = std::min(slot.recordCount, first + static_cast<std::int64_t>(most));
    // A single row gains nothing from the joint statement and is left to loadWindowRow.
    if (end - first < 2) return 0;
    SqlStatement sql(u"select * from " + sqlIdentifier(slot.tableName) + u" where zekuid in (");
    for (std::int64_t row = first; row < end; ++row) {
        RowRecord record;
        // A row not yet written has no values to read: those go row by row.
        if (!readRecordOk(slot, row, record) || record.key.length() == 0) {
            entries.clear();
            return 0;
        }
        RecordsetRow entry;
        entry.reserved = -1;
        entry.rowNumber = row;
        entry.zekuid = record.key;
        entries.push_back(std::move(entry));
        sql.text.append(row == first ? u"?" : u",?");
        sql.values.push_back(SqlValue::ofText(record.key));
    }
    sql.text.append(u")");
    sqlite3_stmt* statement = takeSqliteStatement(m_connection, m_statements, sql, m_lastError);
    if (!statement) {
        entries.clear();
        return 0;
    }
    std::vector<ColumnValuePair> pairs;
    // The pairs follow slot.columns, so the values copied from them line up with those
    // loadWindowRow produces.
    for (const ColumnDescription& column : slot.columns) pairs.emplace_back(column.name, zekString());
    const int keyColumn = findColumn(slot.columns, u"zekuid");
    std::size_t found = 0;
    int rc;
    // The engine may return the rows in another order than the keys were listed, so each is
    // matched by its key. Without a zekuid column the loop stops at the first row, and the check
    // below refuses the result.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW && keyColumn >= 0) {
        fillPairsFromRow(statement, pairs);
        const zekString& key = pairs[static_cast<std::size_t>(keyColumn)].value;
        for (RecordsetRow& entry : entries) {
            // Filled values mark an entry as served. If a key stands in the list twice, one row
            // fills just one entry, found stays short, and the caller reads row by row.
            if (!entry.values.empty() || !(entry.zekuid == key)) continue;
            entry.values.reserve(pairs.size());
            for (const ColumnValuePair& pair : pairs) entry.values.push_back(pair.value);
            ++found;
            break;
        }
    }
    m_statements.giveBack(statement);
    // Any row not found (or a failed read) is left to the row-by-row read and its answer.
    if (rc != SQLITE_DONE || found != entries.size()) {
        entries.clear();
        return 0;
    }
    return 1;
}

int zekDatabaseCache::refreshWindowRow(RecordsetSlot& slot, RecordsetRow& entry) {
    std::vector<ColumnValuePair> pairs;
    for (const ColumnDescription& column : slot.columns) pairs.emplace_back(column.name, zekString());
    // On failure the entry keeps its former values, as they are replaced only after the row was
    // found.
    if (!selectByZekuid(slot.tableName, entry.zekuid, pairs)) return 0;
    entry.values.resize(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) entry.values[i] = pairs[i].value;
    return 1;
}

// The page holds consecutive rows, and this function keeps it so: a row just before or just after
// is joined on, while a more distant one starts a new page. Adding or dropping rows moves the
// entries, so pointers and indexes from an earlier call no longer hold.
int zekDatabaseCache::windowIndex(RecordsetSlot& slot, std::int64_t row) {
    std::vector<RecordsetRow>& window = slot.page;
    for (std::size_t i = 0; i < window.size(); ++i)
        if (window[i].rowNumber == row) return static_cast<int>(i);

    RecordsetRow entry;
    if (!window.empty() && row == window.front().rowNumber - 1) {
        if (!loadWindowRow(slot, row, entry)) return -1;
        window.insert(window.begin(), entry);
        // Walking back from rows 10 to 39 puts row 9 in front and drops row 39, so the page keeps
        // its 30 rows.
        if (window.size() > kWindowRows) window.pop_back();
        return 0;
    }
    if (!window.empty() && row == window.back().rowNumber + 1) {
        const std::size_t at = window.size();
        std::vector<RecordsetRow> ahead;
        if (loadWindowRows(slot, row, kReadAheadRows, ahead)) {
            for (RecordsetRow& next : ahead) window.push_back(std::move(next));
        } else {
            // Reached when the joint read was refused, for example for a new row or the last one;
            // this read decides whether the row can be had.
            if (!loadWindowRow(slot, row, entry)) return -1;
            window.push_back(entry);
        }
        // Rows behind the one asked for leave as they would have row by row.
        const std::size_t behind = at + 1 > kWindowRows ? at + 1 - kWindowRows : 0;
        window.erase(window.begin(), window.begin() + static_cast<std::ptrdiff_t>(behind));
        // From rows 0 to 29, asking for 30 adds 30 to 45. Then at is 30 and behind is 1, so row 0
        // leaves and row 30 sits at index 29. The next 15 steps find their row in the page; row 46
        // drops 16 rows and lands at 29 again.
        return static_cast<int>(at - behind);
    }
    // Cleared before loading, so after a failed jump the page is empty rather than left at the old
    // rows.
    window.clear();
    if (!loadWindowRow(slot, row, entry)) return -1;
    window.push_back(entry);
    return 0;
}

zekString* zekDatabaseCache::currentValue(RecordsetSlot* slot, const zekString& column) {
    if (!slot || !slot->isOpen) return nullptr;
    int at = windowIndex(*slot, slot->currentRow);
    if (at < 0) return nullptr;
    int index = findColumn(slot->columns, column);
    if (index < 0) return nullptr;
    // Points into the page, so it must be used before the window next changes.
    return &slot->page[at].values[index];
}

int zekDatabaseCache::RecordsetGetFieldValue(int handle, const zekString& column, zekString& value) {
    zekString* current = currentValue(findSlot(handle), column);
    if (!current) return 0;
    value = *current;
    return 1;
}

int zekDatabaseCache::RecordsetSetFieldValue(int handle, const zekString& column, const zekString& value) {
    // The key is never set by hand.
    if (column.equalsNoCase(u"zekuid")) return 0;
    RecordsetSlot* slot = findSlot(handle);
    zekString* current = currentValue(slot, column);
    if (!current) return 0;
    *current = value;

    // The value itself went into the page only; the row file takes just the flag. RecordsetUpdate
    // therefore belongs before the row leaves the window.
    RowRecord record;
    if (!readRecordOk(*slot, slot->currentRow, record)) return 0;
    // Once the flag is set, further fields of the same row need no write to the file.
    if (record.changed) return 1;
    record.changed = 1;
    return writeRecordOk(*slot, slot->currentRow, record) ? 1 : 0;
}

int zekDatabaseCache::RecordsetUpdate(int handle, zekString& key) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot || !slot->isOpen || slot->currentRow < 0 || slot->currentRow >= slot->recordCount) return 0;
    int at = windowIndex(*slot, slot->currentRow);
    if (at < 0) return 0;
    key = zekString();

    RowRecord record;
    if (!readRecordOk(*slot, slot->currentRow, record)) return 0;
    // An untouched row, even a new one, counts as success with an empty key, and nothing is
    // written.
    if (!record.changed) return 1;

    RecordsetRow& entry = slot->page[at];
    std::vector<ColumnValuePair> pairs;
    for (std::size_t i = 0; i < slot->columns.size(); ++i)
        pairs.emplace_back(slot->columns[i].name, entry.values[i]);
    if (pairs.empty()) return 0;

    if (record.isNew) {
        // The file record takes the new key first, then the page entry. From then on both lead to
        // the database row, and the next save of this row takes the update path.
        zekString newKey;
        // The row now holds the standard values the insert gave it; a later update of this
        // entry writes them back and must not blank them.
        std::vector<ColumnValuePair> stored = pairs;
        if (!insertRow(slot->tableName, pairs, newKey, &stored)) return 0;
        record.key = newKey;
        record.changed = 0;
        record.isNew = 0;
        if (!writeRecordOk(*slot, slot->currentRow, record)) return 0;
        entry.zekuid = newKey;
        entry.values.resize(stored.size());
        for (std::size_t i = 0; i < stored.size(); ++i) entry.values[i] = stored[i].value;
        key = newKey;
        return 1;
    }

    key = record.key;
    // Passes the row's whole set of values, not only those that were set; updateRecord leaves out
    // the key and the stamps, which it handles itself.
    if (!updateRecord(handle, slot->tableName, record.key, pairs)) {
        key = zekString();
        return 0;
    }
    record.changed = 0;
    record.isNew = 0;
    return writeRecordOk(*slot, slot->currentRow, record) ? 1 : 0;
}

int zekDatabaseCache::deleteByKey(const zekString& table, const zekString& key) {
    // A new row's blank key matches no saved row. That is no error to the engine, so
    // RecordsetDelete can go on and take such a row off the list.
    return runBound(u"DELETE FROM " + sqlIdentifier(table) + u" WHERE zekuid=?", {key});
}

int zekDatabaseCache::RecordsetDelete(int handle) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot || !slot->isOpen || slot->currentRow < 0 || slot->currentRow >= slot->recordCount) return 0;
    RowRecord record;
    if (!readRecordOk(*slot, slot->currentRow, record)) return 0;
    // The database row goes first; if that fails, the row list is still as it was.
    if (!deleteByKey(slot->tableName, record.key)) return 0;

    // Closes the gap by moving each later record one place down: with 5 rows and row 1 deleted, 2
    // goes to 1, 3 to 2 and 4 to 3. The file is not shortened; recordCount marks its end.
    for (std::int64_t k = slot->currentRow; k + 1 < slot->recordCount; ++k) {
        RowRecord next;
        if (!readRecordOk(*slot, k + 1, next) || !writeRecordOk(*slot, k, next)) {
            // A file moved only halfway holds one record twice, so the list is rebuilt from the
            // table. The result is 0 although the row itself is already deleted.
            RecordsetRequery(handle);
            return 0;
        }
    }
    slot->recordCount -= 1;
    // The row numbers in the page no longer fit after the shift. currentRow stays and now names
    // the following row; after deleting the last row it lies past the end, where reads and saves
    // are refused.
    slot->page.clear();
    return 1;
}

int zekDatabaseCache::RecordsetDeleteAll(int handle) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot || !slot->isOpen) return 0;
    // Deletes the rows on this list one by one, so rows the filters kept out stay in the table.
    for (std::int64_t row = 0; row < slot->recordCount; ++row) {
        RowRecord record;
        int read = slot->rowFile ? readRecord(*slot->rowFile, row, record) : 0;
        // A record that cannot be reached is passed over, while one that cannot be read ends the
        // run with 0. Rows deleted up to then stay deleted, and the list keeps its count.
        if (read < 0) continue;
        if (read == 0 || !deleteByKey(slot->tableName, record.key)) return 0;
    }
    slot->recordCount = 0;
    // With -1 there is no current row, and saving or deleting is refused until RecordsetAddNew
    // makes row 0 current.
    if (slot->currentRow >= 0) slot->currentRow = -1;
    slot->page.clear();
    return 1;
}

int zekDatabaseCache::RecordsetRequery(int handle) {
    RecordsetSlot* slot = findSlot(handle);
    if (!slot || !slot->isOpen) return 0;
    // New records then overwrite the same row file from its start. The set stays open even when
    // loading fails, with the rows recorded up to that point.
    slot->recordCount = 0;
    slot->currentRow = 0;
    slot->columns.clear();
    slot->page.clear();
    return loadRows(*slot);
}

int zekDatabaseCache::RecordsetFind(int handle, const zekString& column, const zekString& text) {
    return 0;
}

int zekDatabaseCache::RecordsetClose(int handle) {
    for (auto it = m_slots.begin(); it != m_slots.end(); ++it) {
        if (it->handle != handle) continue;
        // There is no file when the set was never opened or its opening failed.
        if (it->rowFile) {
            it->rowFile->close();
            zekFile::deleteFile(it->rowFilePath);
        }
        // Erasing moves the later slots and ends the iterator's validity, so the function returns
        // at once.
        m_slots.erase(it);
        return 1;
    }
    return 0;
}
