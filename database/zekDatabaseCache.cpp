/*
 * Keeps temporary tables in an in-memory SQLite database: it opens the connection, creates tables,
 * columns and indexes, and writes and reads rows by their zekuid. Opening begins a transaction
 * that the destructor rolls back, and executeSql refuses to run until m_isOpen is set. Table and
 * column names enter the statement text through sqlIdentifier, while row values are bound to ?
 * marks. Row inserts and key lookups borrow a statement from m_statements and give it back on
 * their way out. An engine error leaves its text in m_lastError, where getLastError reads it.
 */
#include "database/zekDatabaseCache.h"

#include "database/ReadOnlyCursor.h"
#include "foundation/dates.h"
#include "foundation/zekFile.h"

#include <sqlite3.h>

namespace {

// The standard columns of every cache table, in creation order.
const char16_t* const kStandardColumns[] = {u"zekuid",         u"lastupdatedate", u"lastupdatetime",
                                            u"updatedatetime", u"locationid",     u"isactive",
                                            u"CreatedDate"};

bool isStandardColumn(const zekString& name) {
    // Most names are the grid's own; their first letter tells them apart without a compare each.
    const char16_t first = name.length() > 0 ? static_cast<char16_t>(name.charAt(0) | 0x20) : u'\0';
    // These letters must cover the initials of kStandardColumns. A standard column with another
    // initial would be turned away here before the list is looked at, and insertRow would take it
    // for one of the grid's own.
    if (first != u'z' && first != u'l' && first != u'u' && first != u'i' && first != u'c') return false;
    for (const char16_t* column : kStandardColumns)
        if (name.equalsNoCase(column)) return true;
    return false;
}

// The columns an update sets itself (or never touches).
bool isUpdateStampColumn(const zekString& name) {
    // locationid, isactive and createddate are not listed, so updateRecord writes the caller's
    // values for them, whereas insertRow ignores the caller and sets its own.
    return name.equalsNoCase(u"zekuid") || name.equalsNoCase(u"lastupdatedate") ||
           name.equalsNoCase(u"lastupdatetime") || name.equalsNoCase(u"updatedatetime");
}

// Letters, digits and underscores, not starting with a digit, and no keyword of the engine.
bool needsNoQuotes(const zekString& name) {
    // An empty name must be quoted, since left bare it would vanish from the statement text.
    if (name.length() == 0) return false;
    for (int i = 0; i < name.length(); ++i) {
        char16_t unit = name.charAt(i);
        bool letter = (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') || unit == u'_';
        bool digit = unit >= u'0' && unit <= u'9';
        // A digit passes from the second place on: "col1" stays bare, "1col" gets quotes. Letters
        // outside ASCII fail too and are quoted.
        if (!letter && !(digit && i > 0)) return false;
    }
    std::string bytes = name.toUtf8();
    // sqlite3_keyword_check gives nonzero for a keyword, so a column called "order" passes the
    // character test but is still quoted.
    return sqlite3_keyword_check(bytes.c_str(), static_cast<int>(bytes.size())) == 0;
}

// The declared length of a column from its type text: the first number in parentheses, as in
// "VARCHAR(40)" or "decimal(30,2)"; 100 when there is none.
int declaredLength(const zekString& type) {
    int open = type.indexOf(u"(");
    if (open >= 0) {
        // For "decimal(30,2)" the text handed on is "30,2)", which gives 30. A length of 0, as in
        // "varchar(0)", falls through to 100.
        int value = type.substring(open + 1).toInt();
        if (value > 0) return value;
    }
    return 100;
}

// The column's text in the current row, trimmed; empty for NULL.
zekString textAt(sqlite3_stmt* statement, int index) {
    // The text must be fetched before its size: this call converts the value to UTF-16, and
    // sqlite3_column_bytes16 then counts the bytes of that form. "abc" gives 6 bytes, hence 3
    // units.
    const void* text = sqlite3_column_text16(statement, index);
    if (!text) return zekString();
    int bytes = sqlite3_column_bytes16(statement, index);
    zekString value(
        std::u16string_view(static_cast<const char16_t*>(text), static_cast<std::size_t>(bytes / 2)));
    value.trim();
    return value;
}

} // namespace

// Each pair's value from the statement's current row by column name; empty for a name it lacks.
void zekDatabaseCache::fillPairsFromRow(sqlite3_stmt* statement, std::vector<ColumnValuePair>& pairs) {
    const int count = sqlite3_column_count(statement);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        ColumnValuePair& pair = pairs[i];
        auto named = [&](int index) {
            const void* name = sqlite3_column_name16(statement, index);
            return name && pair.name.equalsNoCase(static_cast<const char16_t*>(name));
        };
        // The pairs mostly list the table's columns in their order.
        int index = static_cast<int>(i) < count && named(static_cast<int>(i)) ? static_cast<int>(i) : -1;
        // Runs only when the column at the pair's own position has another name; the first column
        // with a matching name wins.
        for (int k = 0; index < 0 && k < count; ++k)
            if (named(k)) index = k;
        // A name without a column overwrites what the pair held, so values from an earlier row
        // cannot linger when the same pairs are filled again.
        pair.value = index < 0 ? zekString() : textAt(statement, index);
    }
}

// Names cannot be bound as parameters, so each table or column name that comes from a caller has
// to pass through here before it is joined into a statement.
zekString zekDatabaseCache::sqlIdentifier(const zekString& name) {
    return needsNoQuotes(name) ? name : enclosedText(name, u'"', u'"');
}

CacheStatement::~CacheStatement() {
    finalize();
}

void CacheStatement::finalize() {
    if (statement) sqlite3_finalize(statement);
    // Clearing the pointer makes a second call harmless, which matters because the destructor
    // finalizes again after a holder has done so.
    statement = nullptr;
}

zekDatabaseCache::zekDatabaseCache() : zekDatabaseCache(zekFile::getTempFolder()) {}

zekDatabaseCache::zekDatabaseCache(const zekString& tempFolder) : m_tempFolder(tempFolder) {
    // newRowFilePath joins folder and name without a separator, so "/tmp/x" becomes "/tmp/x/". An
    // empty folder stays empty, because that is what RecordsetCreate tests to refuse a record set.
    if (m_tempFolder.length() > 0 && !m_tempFolder.endsWith(u"/")) m_tempFolder.appendChar(u'/');
    open();
}

zekDatabaseCache::~zekDatabaseCache() {
    while (!m_slots.empty()) RecordsetClose(m_slots.back().handle);
    // The rollback goes through executeSql, so it has to run while m_isOpen is still 1 and the
    // connection is still there.
    rollbackTransaction();
    m_statements.forgetConnection();
    // Unlike sqlite3_close, sqlite3_close_v2 does not refuse while statements are still
    // unfinalized; the engine then frees the connection after the last of them.
    if (m_connection) sqlite3_close_v2(m_connection);
    m_connection = nullptr;
    m_isOpen = 0;
    m_slots.clear();
}

int zekDatabaseCache::open() {
    if (m_isOpen) return 1;
    // A database of this instance alone: nothing on disk to share, lock or leave behind.
    sqlite3* connection = nullptr;
    // Without the engine's mutex, two threads must not use this connection at the same time.
    int rc = sqlite3_open_v2(":memory:", &connection,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and it has to be closed
        // all the same.
        if (connection) sqlite3_close_v2(connection);
        return 0;
    }
    m_connection = connection;
    // A quoted name that names no column is an error, never a string.
    sqlite3_db_config(m_connection, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_connection, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    char* message = nullptr;
    // The encoding can be chosen only while the database is still empty, so this comes before the
    // first table.
    sqlite3_exec(m_connection, "PRAGMA encoding = \"UTF-8\"", nullptr, nullptr, &message);
    sqlite3_free(message);
    // Must be set before beginTransaction, since executeSql returns 0 while the flag is clear.
    m_isOpen = 1;
    beginTransaction();
    return m_isOpen;
}

void zekDatabaseCache::takeEngineError() {
    // sqlite3_errmsg describes the latest call on the connection, so this has to run before
    // another engine call can replace the message.
    m_lastError = zekString::utf8ToWide(sqlite3_errmsg(m_connection));
}

int zekDatabaseCache::beginTransaction() {
    return executeSql(u"BEGIN TRANSACTION");
}

int zekDatabaseCache::rollbackTransaction() {
    return executeSql(u"ROLLBACK TRANSACTION");
}

int zekDatabaseCache::executeSql(const zekString& sql) {
    if (!m_isOpen) return 0;
    char* message = nullptr;
    // The UTF-8 temporary lives until the end of this full expression, long enough for the call.
    // sqlite3_exec would run several statements separated by semicolons, so names in the text must
    // already be quoted where needed.
    int rc = sqlite3_exec(m_connection, sql.toUtf8().c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        // The engine may leave no message, for example when memory runs out; the general text of
        // the result code stands in then.
        m_lastError = message ? zekString::utf8ToWide(message) : zekString::utf8ToWide(sqlite3_errstr(rc));
        sqlite3_free(message);
        return 0;
    }
    sqlite3_free(message);
    return 1;
}

int zekDatabaseCache::runBound(const zekString& sql, const std::vector<zekString>& values) {
    if (!m_isOpen) return 0;
    SqlStatement statement(sql);
    // The values are bound in order of position, so they must be listed in the order of the ?
    // marks in the text.
    statement.values = sqlTextValues(values);
    return runSqliteStatement(m_connection, m_statements, statement, m_lastError);
}

int zekDatabaseCache::getLastError(zekString& text) {
    text = m_lastError;
    return 1;
}

int zekDatabaseCache::createTable(const zekString& table) {
    if (!m_isOpen) return 0;
    zekString sql = u"CREATE TABLE " + sqlIdentifier(table) +
                    u"(zekuid VARCHAR(40), lastupdatedate VARCHAR(20), lastupdatetime VARCHAR(20), "
                    u"updatedatetime VARCHAR(17), locationid VARCHAR(20), isactive VARCHAR(1), "
                    u"CreatedDate VARCHAR(10))";
    if (!executeSql(sql)) return 0;
    // The index on zekuid serves the lookups by key in selectByZekuid, updateRecord and the record
    // sets, and makes the engine refuse a second row with the same key.
    createIndex(table, u"zekuid", 1);
    createIndex(table, u"lastupdatedate", 0);
    return 1;
}

int zekDatabaseCache::addColumn(const zekString& table, const zekString& column, const zekString& typeName,
                                int displayWidth, int length, int reserved1, int reserved2, int reserved3,
                                int reserved4, int reserved5, const zekString& defaultText) {
    zekString type = typeName;
    // Folding the case first lets "VARCHAR" and "Decimal" match the compares below; other types
    // give 0 and leave the table alone.
    type.toLowerCase();
    zekString sql;
    if (type.compare(u"varchar") == 0) {
        if (length <= 0) return 0;
        // With length 40 the column is declared varchar(40), and getColumnNames later reads 40
        // back as its size.
        zekString::format(sql, u"ALTER TABLE %s add %s %s(%d)", sqlIdentifier(table).cStr(),
                          sqlIdentifier(column).cStr(), type.cStr(), length);
    } else if (type.compare(u"decimal") == 0) {
        // The passed length plays no part here: a decimal column is declared (30,2), so its size
        // reads back as 30.
        zekString::format(sql, u"ALTER TABLE %s add %s %s(30,2)", sqlIdentifier(table).cStr(),
                          sqlIdentifier(column).cStr(), type.cStr());
    } else {
        return 0;
    }
    return executeSql(sql);
}

int zekDatabaseCache::createIndex(const zekString& table, const zekString& columns, int unique) {
    if (!m_isOpen || table.length() == 0 || columns.length() == 0) return 0;
    std::vector<zekString> names;
    columns.split(u",", names);
    zekString list;
    for (zekString name : names) {
        name.trim();
        // Blank pieces are skipped, so "a,,b" still gives a,b, and a list with nothing but commas
        // ends in 0 below.
        if (name.length() == 0) continue;
        if (list.length() > 0) list.appendChar(u',');
        list.append(sqlIdentifier(name));
    }
    if (list.length() == 0) return 0;
    // The index name uses the column text as passed. Table t with "a, b" gives the name "t_a, b",
    // which needs quotes, on t(a,b).
    zekString sql = (unique ? zekString(u"CREATE UNIQUE INDEX ") : zekString(u"CREATE INDEX ")) +
                    sqlIdentifier(table + u"_" + columns) + u" ON " + sqlIdentifier(table) + u"(" + list +
                    u")";
    return executeSql(sql);
}

int zekDatabaseCache::insertRecord(int handle, const zekString& table,
                                   const std::vector<ColumnValuePair>& pairs, zekString& key) {
    // The handle serves only as a permit here: the row goes to the table passed in, and the slot
    // need not be open.
    if (!findSlot(handle)) return 0;
    return insertRow(table, pairs, key, nullptr);
}

int zekDatabaseCache::insertRow(const zekString& table, const std::vector<ColumnValuePair>& pairs,
                                zekString& key, std::vector<ColumnValuePair>* stored) {
    if (!m_isOpen) return 0;
    // Counted up even when the insert later fails, so the next key gets a fresh number. Two
    // inserts that read the same date and time still get different keys through it.
    ++m_insertCounter;
    zekString date;
    zekString time;
    todayYmd(date);
    nowHhmmssMs(time);
    zekString newKey =
        date + time +
        zekString::fromInt(static_cast<std::int32_t>(static_cast<std::uint32_t>(m_insertCounter)));

    zekString columns =
        u"zekuid,lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,createddate";
    zekString marks = u"?,?,?,?,?,?,?";
    // The order follows the seven names in columns: key, date, time, both joined, location 1,
    // active Y, creation date.
    std::vector<zekString> values = {newKey, date, time, date + time, u"1", u"Y", date};
    for (const ColumnValuePair& pair : pairs) {
        // These columns are already in the list above, and naming a column twice would make the
        // statement invalid. Values the caller passes for them are dropped.
        if (isStandardColumn(pair.name)) continue;
        columns.appendChar(u',').append(sqlIdentifier(pair.name));
        marks.append(u",?");
        values.push_back(pair.value);
    }
    // The row as stored (the column types convert some values) comes back from the insert itself.
    SqlStatement sql(u"INSERT INTO " + sqlIdentifier(table) + u"(" + columns + u") VALUES(" + marks + u")" +
                     (stored ? u" RETURNING *" : u""));
    sql.values = sqlTextValues(values);
    sqlite3_stmt* statement = takeSqliteStatement(m_connection, m_statements, sql, m_lastError);
    if (!statement) return 0;
    int rc;
    // The statement has to be stepped to SQLITE_DONE. With RETURNING it first yields the stored
    // row, where a decimal column gives "7.0" back as "7"; without it no row comes.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        if (stored) fillPairsFromRow(statement, *stored);
    // The message is taken before the statement goes back, as later engine calls may overwrite it.
    if (rc != SQLITE_DONE) takeEngineError();
    m_statements.giveBack(statement);
    if (rc != SQLITE_DONE) return 0;
    // The caller's key changes only after the insert has succeeded.
    key = newKey;
    return 1;
}

int zekDatabaseCache::updateRecord(int handle, const zekString& table, const zekString& key,
                                   const std::vector<ColumnValuePair>& pairs) {
    if (!findSlot(handle)) return 0;
    zekString date;
    zekString time;
    todayYmd(date);
    nowHhmmssMs(time);
    // The three stamps open the SET list, so each further column can simply add a comma, and the
    // statement stays valid when pairs is empty.
    zekString sql =
        u"UPDATE " + sqlIdentifier(table) + u" SET lastupdatedate=?,lastupdatetime=?,updatedatetime=?";
    std::vector<zekString> values = {date, time, date + time};
    for (const ColumnValuePair& pair : pairs) {
        if (isUpdateStampColumn(pair.name)) continue;
        sql.appendChar(u',').append(sqlIdentifier(pair.name)).append(u"=?");
        values.push_back(pair.value);
    }
    sql.append(u" WHERE zekuid=?");
    // The key belongs to the last ? mark, so it is pushed after the column values.
    values.push_back(key);
    return runBound(sql, values);
}

int zekDatabaseCache::prepare(CacheStatement& statement, const zekString& sql) {
    // Lets one CacheStatement be used again: the former statement is released and its columns are
    // dropped, and after a failure both stay empty.
    statement.finalize();
    statement.columns.clear();
    if (!m_connection) return 0;
    statement.statement = prepareSqliteStatement(m_connection, SqlStatement(sql), m_lastError);
    if (!statement.statement) return 0;
    int count = sqlite3_column_count(statement.statement);
    for (int i = 0; i < count; ++i) {
        ColumnDescription column;
        column.name = zekString::utf8ToWide(sqlite3_column_name(statement.statement, i));
        column.typeName = u"varchar";
        statement.columns.push_back(column);
    }
    return 1;
}

zekString zekDatabaseCache::columnText(const CacheStatement& statement, int index) {
    if (!statement.statement) return zekString();
    return textAt(statement.statement, index);
}

zekString zekDatabaseCache::columnTextByName(const CacheStatement& statement, const zekString& name) {
    int index = findColumn(statement.columns, name);
    // A column the result lacks reads as empty, just like NULL; a caller cannot tell the two
    // apart.
    return index < 0 ? zekString() : columnText(statement, index);
}

std::vector<ColumnDescription> zekDatabaseCache::getColumnNames(const zekString& table) {
    std::vector<ColumnDescription> columns;
    if (!m_isOpen) return columns;
    CacheStatement statement;
    if (!prepare(statement, u"SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1) ORDER BY cid"))
        return columns;
    if (!bindSqliteValues(statement.statement, {SqlValue::ofText(table)})) return columns;
    while (sqlite3_step(statement.statement) == SQLITE_ROW) {
        ColumnDescription column;
        column.name = columnText(statement, 0);
        if (column.name.length() == 0) continue;
        column.typeName = columnText(statement, 1);
        column.isNullable = columnText(statement, 2).compare(u"0") == 0 ? 1 : 0;
        // pk holds the column's place within the primary key, counted from 1, so only the first
        // column of a composite key is marked.
        column.isPrimaryKey = columnText(statement, 3).compare(u"1") == 0 ? 1 : 0;
        column.isNumeric = isNumericTypeName(column.typeName);
        column.size = declaredLength(column.typeName);
        columns.push_back(column);
    }
    return columns;
}

int zekDatabaseCache::selectByZekuid(const zekString& table, const zekString& key,
                                     std::vector<ColumnValuePair>& pairs) {
    if (pairs.empty() || !m_isOpen) return 0;
    SqlStatement sql(u"select * from " + sqlIdentifier(table) + u" where zekuid=?1");
    sql.values = {SqlValue::ofText(key)};
    sqlite3_stmt* statement = takeSqliteStatement(m_connection, m_statements, sql, m_lastError);
    if (!statement) return 0;
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW) {
        // SQLITE_DONE means that no row has this key; that gives 0 without touching the last
        // error.
        if (rc != SQLITE_DONE) takeEngineError();
        m_statements.giveBack(statement);
        return 0;
    }
    fillPairsFromRow(statement, pairs);
    m_statements.giveBack(statement);
    return 1;
}

zekDatabaseCache& getDatabaseCache() {
    // The language makes the first construction safe against concurrent calls, but not later use,
    // since the connection has no mutex.
    static zekDatabaseCache cache;
    return cache;
}
