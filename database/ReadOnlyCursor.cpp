/*
 * Runs SQL on a SQLite or SQL Server connection and walks its result forward one row at a time.
 * The free functions prepare a statement or take one from the connection's cache, bind its values
 * and either run it to the end or hand it to the cursor. A cursor goes from open through moveNext
 * to the value readers, and release hands the statement back. SQLite values are read one by one on
 * demand, with a state for each column in m_valueRead, while a SQL Server row is read whole on
 * first use and marked by m_rowRead. The cursor keeps a plain pointer to its connection, so the
 * connection must outlive the open cursor.
 */
#include "database/ReadOnlyCursor.h"

#include "database/IDatabase.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

// 8,096 bytes: at most 4,047 units and the terminating zero.
constexpr int kOdbcValueBytes = 8096;
// Both limits come from one size: the driver is told bytes, while the scan for the end of the text
// counts units.
constexpr int kOdbcValueUnits = kOdbcValueBytes / 2 - 1;

// The bytes as UTF-16 units when every one is ASCII; false at the first that is not.
bool widenAscii(const unsigned char* bytes, int count, std::u16string& units) {
    // The buffer takes its full size before the check, so after a false it holds only a partial
    // copy and must not be used. For the three bytes of "aé" the first unit is written and the
    // loop stops at 0xC3.
    units.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (bytes[i] >= 0x80) return false;
        units[static_cast<size_t>(i)] = bytes[i];
    }
    return true;
}

} // namespace

int isNumericTypeName(const zekString& typeName) {
    static const char16_t* const words[] = {u"int",    u"double",  u"tinyint", u"smallint",
                                            u"bigint", u"numeric", u"decimal"};
    // The words are looked for anywhere in the name, so a type with its precision, such as
    // "decimal(10,2)", still matches. The answer does not tell which word matched.
    for (const char16_t* word : words)
        if (typeName.contains(word, false)) return 1;
    return 0;
}

// The file keeps UTF-8: text bound as UTF-8 is stored as it is, where UTF-16 would be converted,
// through a copy of its own, for every row written.
int bindSqliteText(sqlite3_stmt* statement, int index, const zekString& text) {
    const char16_t* units = text.cStr();
    const int length = text.length();
    // The engine copies what it is given: one buffer serves every value.
    thread_local std::string bytes;
    bytes.resize(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        // One unit beyond ASCII sends the whole text as UTF-16, and the bytes gathered so far are
        // not used. The engine wants that length in bytes, so four units are passed as 8.
        if (units[i] >= 0x80)
            return sqlite3_bind_text16(statement, index, units, length * static_cast<int>(sizeof(char16_t)),
                                       SQLITE_TRANSIENT);
        bytes[static_cast<size_t>(i)] = static_cast<char>(units[i]);
    }
    // An empty text is bound as an empty string and not as NULL, because data() of a string is
    // never a null pointer.
    return sqlite3_bind_text(statement, index, bytes.data(), length, SQLITE_TRANSIENT);
}

// Makes room for all texts of one statement before the first is bound. An ASCII text needs one
// byte per unit, so texts of 5 and 3 units need 8 bytes. Clearing reuses the same memory, so no
// statement may still have to read texts bound from this buffer.
void reserveSqliteTexts(std::string& bytes, const zekString* texts[], size_t count) {
    size_t total = 0;
    for (size_t i = 0; i < count; ++i) total += static_cast<size_t>(texts[i]->length());
    bytes.clear();
    if (bytes.capacity() < total) bytes.reserve(total);
}

// Binds a text without a copy by the engine, which then holds a pointer into the buffer. The
// buffer must therefore stay alive and unmoved until the statement has run. A text that does not
// fit or is not ASCII is bound by copy, and the result is the same for the statement.
int bindSqliteTextInPlace(sqlite3_stmt* statement, int index, const zekString& text, std::string& bytes) {
    const char16_t* units = text.cStr();
    const auto length = static_cast<size_t>(text.length());
    // Appending must never move what is bound already.
    if (bytes.size() + length > bytes.capacity()) return bindSqliteText(statement, index, text);
    const size_t start = bytes.size();
    for (size_t i = 0; i < length; ++i) {
        if (units[i] >= 0x80) {
            // Takes back the part already appended, so the next text starts where this one did.
            // Shrinking does not move the buffer, so pointers bound earlier still hold.
            bytes.resize(start);
            return bindSqliteText(statement, index, text);
        }
        bytes.push_back(static_cast<char>(units[i]));
    }
    // SQLITE_STATIC tells the engine not to copy. The text has no terminating zero, as the next
    // one follows directly, so the length must be given.
    return sqlite3_bind_text(statement, index, bytes.data() + start, static_cast<int>(length), SQLITE_STATIC);
}

// Binds the values in order to the statement's parameters and stops at the first failure, leaving
// the earlier ones bound. With inPlace the texts lie in that buffer, which must last until the
// statement has run; without it the engine copies each text, so the values may go away at once.
int bindSqliteValues(sqlite3_stmt* statement, const std::vector<SqlValue>& values, std::string* inPlace) {
    if (inPlace) {
        thread_local std::vector<const zekString*> texts;
        texts.clear();
        for (const SqlValue& value : values)
            if (value.kind == SqlValue::Kind::Text) texts.push_back(&value.text);
        // The whole need is reserved before the first bind: growing the buffer later would move
        // texts the engine already points to.
        reserveSqliteTexts(*inPlace, texts.data(), texts.size());
    }
    for (size_t i = 0; i < values.size(); ++i) {
        const SqlValue& value = values[i];
        // SQLite numbers its parameters from 1, so values[0] goes to parameter 1.
        int index = static_cast<int>(i + 1);
        int rc;
        if (value.kind == SqlValue::Kind::Real)
            rc = sqlite3_bind_double(statement, index, value.real);
        else if (value.kind == SqlValue::Kind::Integer)
            rc = sqlite3_bind_int64(statement, index, value.integer);
        else if (inPlace)
            rc = bindSqliteTextInPlace(statement, index, value.text, *inPlace);
        else
            rc = bindSqliteText(statement, index, value.text);
        if (rc != SQLITE_OK) return 0;
    }
    return 1;
}

// Gives a statement outside the cache, which the caller must finalize. Only the first statement in
// the text is compiled, since the place where the rest begins is not asked for.
sqlite3_stmt* prepareSqliteStatement(sqlite3* connection, const SqlStatement& sql, zekString& error) {
    std::string text = sql.text.toUtf8();
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(connection, text.c_str(), static_cast<int>(text.size()), &statement, nullptr);
    // Text without any statement, such as a lone comment, gives SQLITE_OK with a null statement,
    // so both are tested. The message is copied before finalizing, since later calls on the
    // connection can replace it; finalizing null does nothing.
    if (rc != SQLITE_OK || !statement || !bindSqliteValues(statement, sql.values)) {
        error.assignUtf8(sqlite3_errmsg(connection));
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

// Takes the statement for this text from the cache and binds the values by copy, because a cursor
// steps it long after this call. A statement returned here must go back to the same cache. A null
// connection gives null and leaves the error text untouched.
sqlite3_stmt* takeSqliteStatement(sqlite3* connection, SqliteStatementCache& kept, const SqlStatement& sql,
                                  zekString& error) {
    if (!connection) return nullptr;
    sqlite3_stmt* statement = kept.take(connection, sql.text, error);
    if (statement && !bindSqliteValues(statement, sql.values)) {
        error.assignUtf8(sqlite3_errmsg(connection));
        // A statement whose binding failed still belongs to the cache, so it is given back and not
        // finalized.
        kept.giveBack(statement);
        return nullptr;
    }
    return statement;
}

sqlite3_stmt* takeSqliteStatement(NativeConnection& connection, const SqlStatement& sql, zekString& error) {
    return takeSqliteStatement(connection.getSqliteHandle(), connection.sqliteStatements(), sql, error);
}

int runSqliteStatement(sqlite3* connection, const SqlStatement& sql, zekString& error) {
    sqlite3_stmt* statement = prepareSqliteStatement(connection, sql, error);
    if (!statement) return 0;
    int rc;
    // Rows are passed over unread: a statement that returns rows has finished its work only when
    // the step reports SQLITE_DONE.
    do rc = sqlite3_step(statement);
    while (rc == SQLITE_ROW);
    if (rc != SQLITE_DONE) error.assignUtf8(sqlite3_errmsg(connection));
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? 1 : 0;
}

// Does the same through the cache, so a text run many times need not be compiled each time. Every
// way out after a successful take gives the statement back.
int runSqliteStatement(sqlite3* connection, SqliteStatementCache& kept, const SqlStatement& sql,
                       zekString& error) {
    if (!connection) return 0;
    sqlite3_stmt* statement = kept.take(connection, sql.text, error);
    if (!statement) return 0;
    // Run and given back here: its texts can be read where they lie until then.
    thread_local std::string bytes;
    if (!bindSqliteValues(statement, sql.values, &bytes)) {
        error.assignUtf8(sqlite3_errmsg(connection));
        kept.giveBack(statement);
        return 0;
    }
    int rc;
    do rc = sqlite3_step(statement);
    while (rc == SQLITE_ROW);
    // The message is copied before the statement goes back, while it still belongs to the failed
    // step.
    if (rc != SQLITE_DONE) error.assignUtf8(sqlite3_errmsg(connection));
    kept.giveBack(statement);
    return rc == SQLITE_DONE ? 1 : 0;
}

int runSqliteStatement(NativeConnection& connection, const SqlStatement& sql, zekString& error) {
    return runSqliteStatement(connection.getSqliteHandle(), connection.sqliteStatements(), sql, error);
}

ColumnDescription describeOdbcColumn(const OdbcColumnEntry& entry) {
    ColumnDescription column;
    column.name = entry.name;
    column.typeName = entry.typeName;
    column.size = entry.size;
    // Set to 1 whatever the driver reported, as describeColumns does for SQLite columns.
    column.isNullable = 1;
    column.isNumeric = isNumericTypeName(entry.typeName);
    return column;
}

ReadOnlyCursor::ReadOnlyCursor() = default;

ReadOnlyCursor::~ReadOnlyCursor() {
    if (m_isOpen) release();
}

// Ends the use of the statement in the way its kind needs: a SQLite one returns to the
// connection's cache, a SQL Server one is closed by the ODBC layer. If the driver fails to close,
// its message stays in m_lastError and the cursor still counts as closed.
void ReadOnlyCursor::release() {
    if (m_kind == kConnectionSqlite) {
        if (m_connection)
            m_connection->sqliteStatements().giveBack(m_sqliteStatement);
        else
            sqlite3_finalize(m_sqliteStatement);
        m_sqliteStatement = nullptr;
    } else if (m_kind == kConnectionSqlServer) {
        ODBCConnection* odbc = m_connection ? m_connection->getOdbcConnection() : nullptr;
        if (odbc && !odbc->closeCursor(m_odbcStatement)) m_lastError = odbc->getLastError();
        m_odbcStatement = nullptr;
    }
    m_isOpen = 0;
}

// Prepares the cursor but fetches nothing: moveNext must succeed before values are read. On a
// failure it returns 0 and the cursor stays closed. Releasing the earlier statement comes before
// m_connection and m_kind are overwritten, because release uses both to find where it belongs.
int ReadOnlyCursor::open(NativeConnection* connection, int kind, const SqlStatement& sql) {
    // Opened again: the earlier statement is released first, never leaked.
    if (m_isOpen) release();
    m_columns.clear();
    m_described = false;
    m_values.clear();
    m_valueRead.clear();
    m_rowRead = false;
    m_connection = connection;
    m_kind = kind;
    if (!connection) return 0;
    if (kind == kConnectionSqlite) {
        m_sqliteStatement = takeSqliteStatement(*connection, sql, m_lastError);
        if (!m_sqliteStatement) return 0;
    } else if (kind == kConnectionSqlServer) {
        ODBCConnection* odbc = connection->getOdbcConnection();
        if (!odbc) return 0;
        m_odbcStatement = odbc->openCursor(sql);
        if (!m_odbcStatement) {
            m_lastError = odbc->getLastError();
            return 0;
        }
        m_fetchedFirst = false;
    } else {
        return 0;
    }
    // Must come before the column count below, since getColumnCount returns 0 for a cursor that is
    // not open.
    m_isOpen = 1;
    m_failed = false;
    m_ended = false;
    // The names are described when first asked for; the values need only their number.
    const auto columns = static_cast<size_t>(getColumnCount());
    // SQLite gets only one state byte per column here, and room for the texts follows when one is
    // kept. For SQL Server the size of m_values itself tells readRow how many columns to read.
    if (kind == kConnectionSqlite)
        m_valueRead.assign(columns, kValueUnread);
    else
        m_values.resize(columns);
    return m_isOpen;
}

// Fills the list from the statement and needs no fetched row. A closed cursor, or a statement
// without columns, gives 0 and leaves the caller's list as it was.
int ReadOnlyCursor::describeColumns(std::vector<ColumnDescription>& columns) {
    if (!m_isOpen || getColumnCount() == 0) return 0;
    columns.clear();
    if (m_kind == kConnectionSqlite) {
        int count = sqlite3_column_count(m_sqliteStatement);
        columns.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            ColumnDescription column;
            column.name.assignUtf8(sqlite3_column_name(m_sqliteStatement, i));
            // SQLite ties a type to each value and not to a result column, so every column gets
            // the same type name.
            column.typeName = u"varchar";
            column.isNullable = 1;
            columns.push_back(std::move(column));
        }
    } else if (m_kind == kConnectionSqlServer) {
        for (const OdbcColumnEntry& entry :
             m_connection->getOdbcConnection()->describeResultColumns(m_odbcStatement))
            columns.push_back(describeOdbcColumn(entry));
    }
    return columns.empty() ? 0 : 1;
}

// Returns 1 when a new row is current. Both the end of the rows and an error return 0; an error
// also sets m_failed and stores its message.
int ReadOnlyCursor::moveNext() {
    if (!m_isOpen || m_ended) return 0;
    if (m_kind == kConnectionSqlite) {
        int rc = sqlite3_step(m_sqliteStatement);
        if (rc == SQLITE_ROW) {
            m_rowRead = false;
            // Forgets what was read or taken from the last row. Texts kept in m_values are not
            // erased but overwritten at the next read, so a reference from fieldValueRefAt must
            // not be relied on past this point.
            std::fill(m_valueRead.begin(), m_valueRead.end(), kValueUnread);
            return 1;
        }
        // A step after the end would run the statement again from its first row.
        m_ended = true;
        if (rc != SQLITE_DONE) {
            m_failed = true;
            m_lastError.assignUtf8(sqlite3_errmsg(m_connection->getSqliteHandle()));
        }
        return 0;
    }
    if (m_kind == kConnectionSqlServer) {
        ODBCConnection* odbc = m_connection->getOdbcConnection();
        m_fetchedFirst = true;
        OdbcFetch outcome = odbc->fetch(m_odbcStatement);
        if (outcome == OdbcFetch::Row) {
            m_rowRead = false;
            return 1;
        }
        if (outcome == OdbcFetch::Error) {
            m_failed = true;
            m_lastError = odbc->getLastError();
        }
        return 0;
    }
    return 0;
}

// Reads all columns of the current SQL Server row from left to right and keeps them. Many ODBC
// drivers give column data only in ascending order and only once, so keeping the row lets callers
// ask in any order and repeatedly.
void ReadOnlyCursor::readRow() {
    for (size_t i = 0; i < m_values.size(); ++i) {
        int index = static_cast<int>(i);
        zekString value =
            m_kind == kConnectionSqlite ? sqliteValue(m_sqliteStatement, index, m_widened) : odbcValue(index);
        value.trim();
        m_values[i] = std::move(value);
    }
    m_rowRead = true;
}

zekString ReadOnlyCursor::sqliteValue(sqlite3_stmt* statement, int index, std::u16string& widened) {
    // Most values are plain ASCII, which widens unit for unit without the engine converting
    // (and allocating) a UTF-16 copy; anything else takes its conversion.
    const unsigned char* bytes = sqlite3_column_text(statement, index);
    // The byte count is asked after the text, since fetching the text may convert the value, such
    // as a number, and so change its length.
    int count = sqlite3_column_bytes(statement, index);
    if (!bytes || count <= 0) return zekString();
    if (widenAscii(bytes, count, widened)) return zekString(std::u16string_view(widened));
    // This converts the value inside the engine and makes the earlier bytes pointer invalid. The
    // length is again asked afterwards, in bytes: "é" reports 2, which is one unit.
    const void* text = sqlite3_column_text16(statement, index);
    int units = sqlite3_column_bytes16(statement, index) / 2;
    if (!text || units <= 0) return zekString();
    return zekString(std::u16string_view(static_cast<const char16_t*>(text), static_cast<size_t>(units)));
}

zekString ReadOnlyCursor::odbcValue(int index) {
    // Filled with zeros, so the scan below finds an end even where the driver wrote nothing.
    std::u16string buffer(kOdbcValueBytes / 2, u'\0');
    std::int64_t length = 0;
    if (!m_connection->getOdbcConnection()->getData(m_odbcStatement, index, SQL_C_WCHAR, buffer.data(),
                                                    kOdbcValueBytes, length))
        return zekString();
    // The driver ends the text with a zero; a longer value arrives cut at the buffer.
    size_t units = 0;
    while (units < static_cast<size_t>(kOdbcValueUnits) && buffer[units] != u'\0') ++units;
    // The reported length is in bytes and can only shorten the text: 6 allows at most 3 units. A
    // cut value may report its full size, say 20000 bytes, and then the units found in the buffer
    // stand.
    if (length > 0 && static_cast<size_t>(length / 2) < units) units = static_cast<size_t>(length / 2);
    return zekString(std::u16string_view(buffer.data(), units));
}

// Gives a copy, which stays valid after the cursor moves on.
zekString ReadOnlyCursor::getFieldValueAt(int index) {
    return fieldValueRefAt(index);
}

// Checks the kind of cursor and the range of the index. That a row is current is for the caller to
// ensure through moveNext.
bool ReadOnlyCursor::sqliteRowAt(int index) const {
    return m_isOpen && m_kind == kConnectionSqlite && index >= 0 &&
           index < static_cast<int>(m_valueRead.size());
}

zekString ReadOnlyCursor::readSqliteValue(int index) {
    zekString value = sqliteValue(m_sqliteStatement, index, m_widened);
    value.trim();
    return value;
}

// Reads a value at most once per row and returns the kept text. A closed cursor, an index out of
// range or a SQLite value already taken gives a shared empty string.
const zekString& ReadOnlyCursor::fieldValueRefAt(int index) {
    static const zekString empty;
    if (sqliteRowAt(index)) {
        const auto at = static_cast<size_t>(index);
        if (m_valueRead[at] == kValueTaken) return empty;
        // Room for the values is made only when one is kept.
        if (m_values.empty()) m_values.resize(m_valueRead.size());
        if (m_valueRead[at] == kValueUnread) {
            m_values[at] = readSqliteValue(index);
            m_valueRead[at] = kValueKept;
        }
        return m_values[at];
    }
    if (!m_isOpen || index < 0 || index >= static_cast<int>(m_values.size())) return empty;
    if (m_kind != kConnectionSqlServer) return empty;
    if (!m_rowRead) readRow();
    return m_values[index];
}

// Gives the value away instead of keeping it, for callers that read each column once. A SQLite
// value already kept is moved out, and an unread one is read without ever using a slot in
// m_values. Until the next row, further reads of that SQLite column give an empty text.
zekString ReadOnlyCursor::takeFieldValueAt(int index) {
    if (sqliteRowAt(index)) {
        const auto at = static_cast<size_t>(index);
        const unsigned char state = m_valueRead[at];
        m_valueRead[at] = kValueTaken;
        if (state == kValueTaken) return zekString();
        return state == kValueKept ? std::move(m_values[at]) : readSqliteValue(index);
    }
    if (!m_isOpen || index < 0 || index >= static_cast<int>(m_values.size())) return zekString();
    if (m_kind != kConnectionSqlServer) return zekString();
    if (!m_rowRead) readRow();
    return std::move(m_values[static_cast<size_t>(index)]);
}

// Does the work of takeFieldValueAt but writes into the caller's string, so its room can be reused
// from row to row. Only an unread SQLite value takes the short way.
void ReadOnlyCursor::takeFieldValueInto(int index, zekString& value) {
    if (!sqliteRowAt(index) || m_valueRead[static_cast<size_t>(index)] != kValueUnread) {
        value = takeFieldValueAt(index);
        return;
    }
    m_valueRead[static_cast<size_t>(index)] = kValueTaken;
    // An ASCII text (or none) goes straight into the value's room, as the cursor would give it:
    // up to a zero unit, without the blanks at either end.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_sqliteStatement, index));
    const int length = bytes ? sqlite3_column_bytes(m_sqliteStatement, index) : 0;
    for (int at = 0; at < length; ++at) {
        if (static_cast<unsigned char>(bytes[at]) >= 0x80) {
            // The state is already marked as taken, which does not matter here: readSqliteValue
            // goes to the engine without looking at it.
            value = readSqliteValue(index);
            return;
        }
    }
    assignCursorAscii(value, bytes, static_cast<size_t>(length));
}

namespace {

// True when the number is the one nearest a decimal of at most fifteen digits with at most the
// places of the scale: the engine's text of it (fifteen significant digits) is then that decimal,
// which reads back as the number itself.
bool readsBackAsItsText(double value, double scale, double limit) {
    // Written as a negated "less than" so that NaN, for which every comparison is false, is
    // refused too. The limits used keep value times scale below 1e15, which is fifteen digits:
    // 1e13 with two places, 1e9 with six.
    if (!(std::fabs(value) < limit)) return false;
    const double scaled = std::nearbyint(value * scale);
    // 12.34 scales to 1234 and divides back to the same double, so it passes. 0.125 fails at two
    // places, where it gives 0.12, but passes at six as 125000 / 1000000. One third fails at both.
    return scaled / scale == value;
}

} // namespace

// Gives a number without making its text. A return of 0 means the caller has to go through the
// text, not that the value is zero. It accepts only unread columns, because SQLite's column type
// is no longer reliable once a value has been converted to text. The state is left alone, so the
// text can still be read afterwards.
int ReadOnlyCursor::numberAt(int index, double& value) {
    if (!sqliteRowAt(index) || m_valueRead[static_cast<size_t>(index)] != kValueUnread) return 0;
    switch (sqlite3_column_type(m_sqliteStatement, index)) {
    case SQLITE_INTEGER:
        // Its text is the whole number, which reads as the nearest double, as the cast gives.
        value = static_cast<double>(sqlite3_column_int64(m_sqliteStatement, index));
        return 1;
    case SQLITE_FLOAT: {
        const double stored = sqlite3_column_double(m_sqliteStatement, index);
        // Amounts at two places, rates at six: anything else goes through its text.
        if (!readsBackAsItsText(stored, 100.0, 1e13) && !readsBackAsItsText(stored, 1e6, 1e9)) return 0;
        value = stored;
        return 1;
    }
    case SQLITE_NULL:
        // NULL counts as a successful read of zero, so a caller cannot tell it from a stored 0.
        value = 0;
        return 1;
    default:
        return 0;
    }
}

// Works for stored whole numbers only and keeps all 64 bits, where numberAt would round beyond
// 2^53. NULL returns 0 here and leaves value unchanged, unlike in numberAt.
int ReadOnlyCursor::integerAt(int index, std::int64_t& value) {
    if (!sqliteRowAt(index) || m_valueRead[static_cast<size_t>(index)] != kValueUnread) return 0;
    if (sqlite3_column_type(m_sqliteStatement, index) != SQLITE_INTEGER) return 0;
    value = sqlite3_column_int64(m_sqliteStatement, index);
    return 1;
}

// Finds the column by name and then reads by index. The names are described once per open, so
// repeated lookups do not ask the engine again. An unknown name gives an empty text, the same as
// an empty value.
zekString ReadOnlyCursor::getFieldValue(const zekString& name) {
    if (!m_isOpen) return zekString();
    if (!m_described) {
        describeColumns(m_columns);
        m_described = true;
    }
    int index = findColumn(m_columns, name);
    return index < 0 ? zekString() : getFieldValueAt(index);
}

int ReadOnlyCursor::getColumnCount() {
    if (!m_isOpen) return 0;
    if (m_kind == kConnectionSqlite) return sqlite3_column_count(m_sqliteStatement);
    if (m_kind == kConnectionSqlServer)
        return m_connection->getOdbcConnection()->getColumnCount(m_odbcStatement);
    return 0;
}

// Closing a cursor that is not open succeeds, so it may be called twice.
int ReadOnlyCursor::close() {
    if (!m_isOpen) return 1;
    if (m_kind != kConnectionSqlite && m_kind != kConnectionSqlServer) return 0;
    release();
    return 1;
}

// Copies the current row into a record that may be reused, where sources[i] is the result column
// for value i. Numbers and ASCII texts are stored raw, so no UTF-16 text is made for them. It
// reads straight from the engine and neither checks nor changes the states in m_valueRead. The
// column numbers are not checked here and must be valid.
int ReadOnlyCursor::sqliteRowInto(RecordsetRow& row, const std::vector<int>& sources, int zekuidColumn) {
    if (!m_isOpen || m_kind != kConnectionSqlite) return 0;
    const size_t count = sources.size();
    row.values.resize(count);
    row.raw.resize(count);
    row.rawBytes.clear();
    if (zekuidColumn >= 0)
        row.zekuid = readSqliteValue(zekuidColumn);
    else
        row.zekuid.assign(u"");
    for (size_t i = 0; i < count; ++i) {
        const int column = sources[i];
        RecordsetRawValue& raw = row.raw[i];
        // Made means the text is ready in row.values[i]. With any other kind, row.values[i] may
        // still hold the text of an earlier row, and only the raw value counts.
        raw.kind = RecordsetRawValue::Kind::Made;
        // Within this switch, continue finishes the column, while break leads on to the conversion
        // below it.
        switch (sqlite3_column_type(m_sqliteStatement, column)) {
        case SQLITE_NULL:
            row.values[i].assign(u"");
            continue;
        case SQLITE_INTEGER:
            raw.kind = RecordsetRawValue::Kind::Integer;
            raw.integer = sqlite3_column_int64(m_sqliteStatement, column);
            continue;
        case SQLITE_FLOAT:
            raw.kind = RecordsetRawValue::Kind::Real;
            raw.real = sqlite3_column_double(m_sqliteStatement, column);
            continue;
        case SQLITE_TEXT: {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_sqliteStatement, column));
            const int length = sqlite3_column_bytes(m_sqliteStatement, column);
            bool ascii = bytes != nullptr;
            for (int at = 0; ascii && at < length; ++at) ascii = static_cast<unsigned char>(bytes[at]) < 0x80;
            if (ascii) {
                raw.kind = RecordsetRawValue::Kind::Ascii;
                // An offset is stored and not a pointer, because appending later texts may move
                // rawBytes. The texts lie end to end without a separator: "ab" and "cde" get
                // offsets 0 and 2 with lengths 2 and 3. The bytes are copied untrimmed.
                raw.offset = static_cast<std::uint32_t>(row.rawBytes.size());
                raw.length = static_cast<std::uint32_t>(length);
                row.rawBytes.append(bytes, static_cast<size_t>(length));
                continue;
            }
            break;
        }
        default:
            break;
        }
        // Other texts take the engine's conversion now, while the row is there.
        row.values[i] = readSqliteValue(column);
    }
    return 1;
}
