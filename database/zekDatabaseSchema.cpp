// Schema operations, statements, transactions, table and column lists and the text export.
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/zekFile.h"

#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <unordered_set>

namespace {

// Declared lengths of the columns in a CREATE TABLE text, the text cut into words once: for each
// name the word two places after its last occurrence, when that is a positive number; else 100.
void assignDeclaredLengths(const zekString& createText, std::vector<ColumnDescription>& columns) {
    std::vector<zekString> words;
    createText.split(u" \t,()", words);
    for (ColumnDescription& column : columns) {
        column.size = 100;
        for (size_t i = words.size(); i-- > 0;) {
            if (!words[i].equalsNoCase(column.name)) continue;
            if (i + 2 < words.size()) {
                int size = words[i + 2].toInt();
                if (size > 0) column.size = size;
            }
            break;
        }
    }
}

// The keyword (ASCII capitals) at the place, in any letter case, not followed by a letter, digit or
// underscore.
bool keywordAt(const zekString& text, int at, const char16_t* keyword) {
    int i = 0;
    for (; keyword[i] != 0; ++i) {
        if (at + i >= text.length()) return false;
        const char16_t unit = text.charAt(at + i);
        if (unit != keyword[i] && unit != keyword[i] + 32) return false;
    }
    return at + i == text.length() || !(text.isAlphaNumericAt(at + i) || text.charAt(at + i) == u'_');
}

// A bound INSERT, UPDATE or DELETE is one statement that changes rows, never the schema; anything
// else may. Read in place: every statement run passes here.
bool mayChangeSchema(const SqlStatement& statement) {
    if (statement.values.empty()) return true;
    const zekString& text = statement.text;
    int at = 0;
    while (at < text.length() && text.charAt(at) == u' ') ++at;
    return !keywordAt(text, at, u"INSERT") && !keywordAt(text, at, u"UPDATE") &&
           !keywordAt(text, at, u"DELETE");
}

// Several statements in one text, or none (blanks only).
bool isListOrEmpty(const zekString& text) {
    const char16_t* units = text.cStr();
    bool blank = true;
    for (int i = 0; i < text.length(); ++i) {
        if (units[i] == u';') return true;
        if (units[i] != u' ') blank = false;
    }
    return blank;
}

// A column name with its ASCII letters in capitals, as names compare without regard to case.
std::u16string foldedName(const zekString& name) {
    std::u16string folded(name.cStr(), static_cast<size_t>(name.length()));
    for (char16_t& unit : folded)
        if (unit >= u'a' && unit <= u'z') unit = static_cast<char16_t>(unit - 32);
    return folded;
}

// The export's text form: UTF-8 with each line feed as CR LF.
void appendExportText(std::string& out, const zekString& text) {
    for (char c : text.toUtf8()) {
        if (c == '\n') out += '\r';
        out += c;
    }
}

} // namespace

int zekDatabase::executeStatement(const SqlStatement& statement) {
    if (!mayChangeSchema(statement)) return runStatement(statement);
    const int ran = runStatement(statement);
    // One statement that the engine refused changed nothing (a rebuild's index that exists
    // already); anything else may have changed the schema.
    if (ran || statement.text.contains(u";") || m_connectionType != kConnectionSqlite) forgetTableColumns();
    return ran;
}

void zekDatabase::noteBusyRefusal() {
    sqlite3* db = m_native->getSqliteHandle();
    // The busy timeout ran out while another till held the file.
    if (db && (sqlite3_errcode(db) & 0xff) == SQLITE_BUSY) m_lastError = databaseInUseText(m_lastError);
}

int zekDatabase::runStatement(const SqlStatement& statement) {
    // Whatever it changes, no page walk may go on past it.
    beforeWrite();
    if (m_connectionType == kConnectionSqlite) {
        sqlite3* db = m_native->getSqliteHandle();
        if (!db) return 0;
        int ran = 0;
        // Several statements in one text, or none, run through the engine's own loop, unkept.
        if (statement.values.empty() && isListOrEmpty(statement.text)) {
            char* message = nullptr;
            std::string text = statement.text.toUtf8();
            if (sqlite3_exec(db, text.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return 1;
            m_lastError.assignUtf8(message ? message : sqlite3_errmsg(db));
            sqlite3_free(message);
        } else {
            ran = runSqliteStatement(*m_native, statement, m_lastError);
        }
        if (!ran) noteBusyRefusal();
        return ran;
    }
    if (m_connectionType == kConnectionSqlServer) {
        ODBCConnection* odbc = m_native->getOdbcConnection();
        if (odbc->execute(statement)) return 1;
        m_lastError = odbc->getLastError();
        return isForgivenServerError(statement.text, m_lastError) ? 1 : 0;
    }
    return 0;
}

int zekDatabase::executeSql(const zekString& sql) {
    if (!m_isOpen) return 0;
    return executeStatement(SqlStatement(sql));
}

int zekDatabase::createTable(const zekString& table) {
    if (m_connectionType == kConnectionMariaDb || !m_isOpen) return 0;
    zekString statement;
    if (!sqlCreateTable(m_sqlDialect, table, statement, m_lastError)) return 0;
    if (!executeStatement(statement)) return 0;
    createIndex(table, u"zekuid", 1);
    createIndex(table, u"lastupdatedate", 0);
    createIndex(table, kDefaultOrderIndexColumns, 0);
    return 1;
}

int zekDatabase::ensureTable(const SqlTableDefinition& definition) {
    if (m_connectionType != kConnectionSqlite || !m_isOpen) return 0;
    const zekString& table = definition.name;
    if (!sqlCheckTableName(table, m_lastError)) return 0;
    // The names the table has, or will have from its CREATE TABLE, capitalized.
    std::unordered_set<std::u16string> named;
    const TableColumns* existing = tableColumns(table);
    const bool exists = existing && !existing->names.empty();
    if (exists) {
        for (const zekString& name : existing->names) named.insert(foldedName(name));
    } else {
        for (const char16_t* name : {u"NativeID", u"zekuid", u"lastupdatedate", u"lastupdatetime",
                                     u"updatedatetime", u"locationid", u"isactive", u"CreatedDate"})
            named.insert(foldedName(name));
    }
    std::vector<zekString> existingIndexes;
    if (exists) {
        SqlStatement query(u"SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?");
        query.values.push_back(SqlValue::ofText(table));
        ReadOnlyCursor cursor;
        if (cursor.open(m_native.get(), m_connectionType, query))
            while (cursor.moveNext()) existingIndexes.push_back(cursor.getFieldValueAt(0));
    }
    // Each column once, whatever the list repeats; a name that no statement may hold is left out.
    std::vector<zekString> additions;
    for (const SqlTableDefinition::Column& column : definition.columns) {
        zekString text, error;
        if (named.count(foldedName(column.name)) ||
            !sqlColumnDefinition(m_sqlDialect, column.name, column.typeName, column.length, text, error))
            continue;
        named.insert(foldedName(column.name));
        additions.push_back(text);
    }
    std::vector<std::pair<zekString, int>> indexes;
    if (!exists) indexes = {{u"zekuid", 1}, {u"lastupdatedate", 0}};
    for (const zekString& column : definition.indexes) indexes.emplace_back(column, 0);
    // Also on a table of an older build, which gains it here.
    indexes.emplace_back(kDefaultOrderIndexColumns, 0);

    std::vector<zekString> statements;
    if (!exists) {
        zekString create;
        if (!sqlCreateTable(m_sqlDialect, table, additions, create, m_lastError)) return 0;
        statements.push_back(create);
    } else {
        for (const zekString& addition : additions)
            statements.push_back(u"ALTER TABLE " + table + u" add " + addition);
    }
    for (const auto& [column, unique] : indexes) {
        zekString create, error;
        const zekString name =
            table + u"_" + column.left(column.indexOf(u",") < 0 ? column.length() : column.indexOf(u","));
        if (findName(existingIndexes, name) >= 0 || !sqlCreateIndex(table, column, unique, create, error))
            continue;
        existingIndexes.push_back(name);
        statements.push_back(create);
    }
    if (statements.empty()) return 1;

    // A savepoint nests in a transaction the caller has open, or makes one of its own.
    if (!executeStatement(SqlStatement(u"SAVEPOINT zekEnsureTable"))) return 0;
    int made = 1;
    for (const zekString& statement : statements) {
        // A column or index refused is left out alone, as before; the rest stands.
        if (executeStatement(SqlStatement(statement))) continue;
        if (statement.startsWith(u"CREATE TABLE", false)) {
            made = 0;
            break;
        }
    }
    if (!made) {
        zekString error = m_lastError;
        executeStatement(SqlStatement(u"ROLLBACK TO zekEnsureTable"));
        executeStatement(SqlStatement(u"RELEASE zekEnsureTable"));
        m_lastError = error;
        return 0;
    }
    return executeStatement(SqlStatement(u"RELEASE zekEnsureTable"));
}

int zekDatabase::addColumn(const zekString& table, const zekString& column, const zekString& typeName, int,
                           int length, int, int, int, int, int, const zekString&) {
    if (!m_isOpen) return 0;
    zekString statement, error;
    if (!sqlAddColumn(m_sqlDialect, table, column, typeName, length, statement, error)) {
        if (error.length() > 0) m_lastError = error;
        return 0;
    }
    return executeStatement(statement);
}

int zekDatabase::createIndex(const zekString& table, const zekString& columns, int unique) {
    if (!m_isOpen || table.length() == 0 || columns.length() == 0) return 0;
    zekString statement;
    if (!sqlCreateIndex(table, columns, unique, statement, m_lastError)) return 0;
    return executeStatement(statement);
}

int zekDatabase::transactionStep(const char16_t* sqliteStatement, int (ODBCConnection::*odbcStep)()) {
    if (!m_isOpen) return 0;
    beforeWrite();
    // A rollback takes back whatever schema change the transaction made.
    if (odbcStep == &ODBCConnection::rollbackTransaction) forgetTableColumns();
    if (m_connectionType == kConnectionSqlite) return runStatement(SqlStatement(sqliteStatement));
    if (m_connectionType == kConnectionSqlServer) {
        ODBCConnection* odbc = m_native->getOdbcConnection();
        if ((odbc->*odbcStep)()) return 1;
        m_lastError = odbc->getLastError();
        // A failed end closed the connection rather than commit what it left open.
        if (!odbc->isConnected()) {
            m_isOpen = 0;
            m_transactionDepth = 0;
            m_transactionFailed = false;
            m_holdsServerTurn = false;
            m_lastError = u"The connection to the database was closed: " + m_lastError;
        }
    }
    return 0;
}

namespace {

// One name for every till: holding it is a save's turn on SQL Server.
const char16_t kSaveTurnLock[] = u"N'QuvoSaves'";

} // namespace

int zekDatabase::takeServerTurn() {
    ODBCConnection* odbc = m_native->getOdbcConnection();
    if (m_connectionType != kConnectionSqlServer || !odbc->isSqlServer()) return 1;
    // NOCOUNT only while the lock is asked for: later statements tell how many rows they changed.
    const SqlStatement batch(
        zekString(u"SET NOCOUNT ON; DECLARE @r int; EXEC @r = sp_getapplock @Resource = ") + kSaveTurnLock +
        u", @LockMode = N'Exclusive', @LockOwner = N'Session', @LockTimeout = " +
        zekString::fromInt(m_busyTimeoutMilliseconds) + u"; SET NOCOUNT OFF; SELECT @r;");
    std::int64_t answer = 0;
    const int ran = odbc->queryInteger(batch, answer);
    // 0: granted at once; 1: granted after waiting for another till's save.
    if (ran && (answer == 0 || answer == 1)) {
        m_holdsServerTurn = true;
        return 1;
    }
    const zekString reason =
        ran ? u"the save lock was not granted: " + zekString::fromInt64(answer) : odbc->getLastError();
    transactionStep(u"ROLLBACK TRANSACTION", &ODBCConnection::rollbackTransaction);
    // A batch that failed part way may still have been granted the lock.
    if (!ran) {
        m_holdsServerTurn = true;
        releaseServerTurn();
    }
    m_lastError = databaseInUseText(reason);
    return 0;
}

void zekDatabase::releaseServerTurn() {
    if (!m_holdsServerTurn) return;
    m_holdsServerTurn = false;
    ODBCConnection* odbc = m_native->getOdbcConnection();
    // A connection that went released it on the server; a refused release undoes no commit.
    if (odbc->isConnected())
        odbc->execute(SqlStatement(zekString(u"EXEC sp_releaseapplock @Resource = ") + kSaveTurnLock +
                                   u", @LockOwner = N'Session'"));
}

int zekDatabase::endOutermostTransaction(bool commit) {
    m_transactionDepth = 0;
    m_transactionFailed = false;
    if (commit && transactionStep(u"COMMIT TRANSACTION", &ODBCConnection::commitTransaction)) {
        releaseServerTurn();
        return 1;
    }
    const zekString commitError = m_lastError;
    // SQLite keeps a transaction whose commit failed (a lock held elsewhere) open: it is taken back,
    // so nothing of it is committed later by accident.
    const int rolledBack = transactionStep(u"ROLLBACK TRANSACTION", &ODBCConnection::rollbackTransaction);
    releaseServerTurn();
    if (commit) {
        m_lastError = commitError;
        return 0;
    }
    return rolledBack;
}

// Transactions nest: an inner begin joins the open one and only the outermost commit commits. An
// inner rollback marks the whole transaction as failed, so that its outermost commit rolls back.
int zekDatabase::beginTransaction() {
    if (!m_isOpen) return 0;
    if (m_transactionDepth > 0) {
        ++m_transactionDepth;
        return 1;
    }
    // On SQLite the write lock is taken at once, so two tills wait for each other in turn instead of
    // one failing when it first writes after reading. On SQL Server the begin only switches
    // auto-commit off, and a read holds nothing past its statement: the saves' lock makes them take
    // turns there too.
    if (!transactionStep(u"BEGIN IMMEDIATE TRANSACTION", &ODBCConnection::beginTransaction)) return 0;
    if (!takeServerTurn()) return 0;
    m_transactionDepth = 1;
    m_transactionFailed = false;
    return 1;
}

int zekDatabase::commitTransaction() {
    if (m_transactionDepth <= 0) {
        if (!m_isOpen) return 0;
        m_lastError = u"No transaction is open";
        return 0;
    }
    if (m_transactionDepth > 1) {
        --m_transactionDepth;
        return 1;
    }
    if (m_transactionFailed) {
        endOutermostTransaction(false);
        m_lastError = u"The transaction was rolled back: a step of it failed";
        return 0;
    }
    return endOutermostTransaction(true);
}

int zekDatabase::rollbackTransaction() {
    if (m_transactionDepth <= 0) return 0;
    if (m_transactionDepth > 1) {
        --m_transactionDepth;
        m_transactionFailed = true;
        return 1;
    }
    return endOutermostTransaction(false);
}

int zekDatabase::getTableNames(std::vector<zekString>& names) {
    names.clear();
    if (!m_isOpen) return 0;
    if (m_connectionType == kConnectionSqlite) {
        ReadOnlyCursor cursor;
        if (!cursor.open(m_native.get(), m_connectionType,
                         SqlStatement(u"SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")))
            return 0;
        if (cursor.getColumnCount() > 0)
            while (cursor.moveNext()) {
                zekString name = cursor.getFieldValueAt(0);
                if (name.length() > 0) names.push_back(name);
            }
        return 1;
    }
    if (m_connectionType == kConnectionSqlServer) {
        names = m_native->getOdbcConnection()->getTableNames();
        return 1;
    }
    return 0;
}

int zekDatabase::getColumnNames(const zekString& table, std::vector<ColumnDescription>& columns) {
    columns.clear();
    const TableColumns* known = tableColumns(table);
    if (!known) return 0;
    columns = known->described;
    return 1;
}

void zekDatabase::forgetTableColumns() {
    m_tableColumns.clear();
    m_rowIdTables.clear();
    m_pageLayouts.clear();
    m_firstRowQueries.clear();
    m_writePlans.clear();
    m_indexedOrders.clear();
    m_keyedCounts.clear();
    m_tableColumnsVersion = -1;
    // What may have changed the columns may have changed what a kept statement reads.
    m_native->sqliteStatements().clear();
    if (ODBCConnection* odbc = m_native->getOdbcConnection()) odbc->clearStatements();
}

std::int64_t zekDatabase::sqliteSchemaVersion() const {
    return m_native->sqliteStatements().schemaVersion(m_native->getSqliteHandle());
}

const zekDatabase::TableColumns* zekDatabase::tableColumns(const zekString& table) {
    if (!m_isOpen) return nullptr;
    TableColumns& unkept = m_unkeptColumns;
    unkept.described.clear();
    unkept.names.clear();
    if (m_connectionType == kConnectionSqlServer) {
        for (const OdbcColumnEntry& entry : m_native->getOdbcConnection()->getColumns(table))
            unkept.described.push_back(describeOdbcColumn(entry));
        for (const ColumnDescription& column : unkept.described) unkept.names.push_back(column.name);
        unkept.selectList = sqlJoinedNames(unkept.names);
        unkept.sharedNames = std::make_shared<const std::vector<zekString>>(unkept.names);
        return &unkept;
    }
    if (m_connectionType != kConnectionSqlite) return nullptr;
    // Any connection's schema change moves the version; then nothing kept is trusted.
    std::int64_t version = sqliteSchemaVersion();
    if (version < 0 || version != m_tableColumnsVersion) forgetTableColumns();
    auto found = m_tableColumns.find(table);
    if (found != m_tableColumns.end()) return &found->second;
    bool complete = false;
    if (!readSqliteColumns(table, unkept.described, complete)) return nullptr;
    for (const ColumnDescription& column : unkept.described) unkept.names.push_back(column.name);
    unkept.selectList = sqlJoinedNames(unkept.names);
    unkept.sharedNames = std::make_shared<const std::vector<zekString>>(unkept.names);
    // Only what was read whole is kept. Should another connection change the schema while it is
    // read, the next call finds the version moved and reads again.
    if (!complete || version < 0) return &unkept;
    m_tableColumnsVersion = version;
    return &(m_tableColumns[table] = unkept);
}

int zekDatabase::readSqliteColumns(const zekString& table, std::vector<ColumnDescription>& columns,
                                   bool& complete) {
    complete = false;
    zekString createText;
    bool createRead = false;
    {
        SqlStatement query(u"SELECT sql FROM sqlite_master WHERE tbl_name = ? AND type = 'table'");
        query.values.push_back(SqlValue::ofText(table));
        ReadOnlyCursor cursor;
        if (cursor.open(m_native.get(), m_connectionType, query)) {
            if (cursor.moveNext()) createText = cursor.getFieldValueAt(0);
            createRead = !cursor.failed();
        }
    }
    SqlStatement info(u"SELECT * FROM pragma_table_info(?)");
    info.values.push_back(SqlValue::ofText(table));
    ReadOnlyCursor cursor;
    if (!cursor.open(m_native.get(), m_connectionType, info) || cursor.getColumnCount() == 0) return 0;
    while (cursor.moveNext()) {
        ColumnDescription column;
        column.name = cursor.getFieldValue(u"name");
        if (column.name.length() == 0) continue;
        column.typeName = cursor.getFieldValue(u"type");
        column.isNullable = cursor.getFieldValue(u"notnull").compare(u"0") == 0 ? 1 : 0;
        column.isPrimaryKey = cursor.getFieldValue(u"pk").compare(u"1") == 0 ? 1 : 0;
        column.isNumeric = isNumericTypeName(column.typeName);
        columns.push_back(column);
    }
    assignDeclaredLengths(createText, columns);
    complete = createRead && !cursor.failed();
    return 1;
}

int zekDatabase::exportToSqlServer(const zekString&, const zekString&) {
    return 0;
}
int zekDatabase::exportToMariaDb(const zekString&, int, const zekString&, const zekString&,
                                 const zekString&) {
    return 0;
}
int zekDatabase::exportToDb2(const zekString&, const zekString&) {
    return 0;
}
int zekDatabase::exportToSqlite(const zekString&) {
    return 0;
}

int zekDatabase::exportToTextFile(const zekString& path) {
    if (!m_isOpen || zekFile::exists(path)) return 0;
    // Written whole at the end: a full disk or a crash leaves no cut export behind, and a file
    // made meanwhile is never overwritten.
    std::string text;
    std::vector<zekString> tables;
    getTableNames(tables);
    for (const zekString& table : tables) {
        appendExportText(text, zekString(u"{Type:Table,TableName:") + table + u"}\n");
        std::vector<ColumnDescription> columns;
        getColumnNames(table, columns);
        if (columns.empty()) continue;
        zekString line = zekString(u"{Type:Columns,TableName:") + table;
        zekString list;
        for (size_t i = 0; i < columns.size(); ++i) {
            line.append(zekString(u",ColumnName:") + columns[i].name);
            list.append(i == 0 ? columns[i].name : zekString(u",") + columns[i].name);
        }
        appendExportText(text, line + u"}\n");
        ReadOnlyCursor cursor;
        if (!cursor.open(m_native.get(), m_connectionType,
                         SqlStatement(zekString(u"SELECT ") + list + u" FROM " + table))) {
            m_lastError = cursor.getLastError();
        } else if (cursor.getColumnCount() > 0) {
            while (cursor.moveNext()) {
                zekString row = zekString(u"{Type:RowValues,TableName:") + table;
                for (size_t i = 0; i < columns.size(); ++i)
                    row.append(zekString(u",") + columns[i].name + u":" +
                               cursor.getFieldValueAt(static_cast<int>(i)));
                appendExportText(text, row + u"}\n");
            }
        }
        appendExportText(text, u"\n\n");
    }
    if (!zekFile::saveWhole(path, text.data(), text.size(), zekFile::kSharedMode, 0777, false)) {
        m_lastError = zekFile::lastSaveError();
        return 0;
    }
    return 1;
}
