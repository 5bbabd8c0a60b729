#pragma once

#include "database/NativeConnection.h"
#include "database/RecordsetSlot.h"
#include "database/sqlForms.h"
#include "foundation/zekString.h"

#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Forward-only cursor over one SELECT on the database object's connection. Values come back as
// texts without blanks at either end; NULL and unreadable values as the empty text.
class ReadOnlyCursor {
public:
    ReadOnlyCursor();
    ReadOnlyCursor(const ReadOnlyCursor&) = delete;
    ReadOnlyCursor& operator=(const ReadOnlyCursor&) = delete;
    virtual ~ReadOnlyCursor();

    // kind: 1001 SQLite, 1003 ODBC; 1002 never opens. The statement's values are bound.
    int open(NativeConnection* connection, int kind, const SqlStatement& sql);
    int open(NativeConnection* connection, int kind, const zekString& sql) {
        return open(connection, kind, SqlStatement(sql));
    }
    int open(NativeConnection& connection, int kind, const SqlStatement& sql) {
        return open(&connection, kind, sql);
    }
    int open(NativeConnection& connection, int kind, const zekString& sql) {
        return open(&connection, kind, SqlStatement(sql));
    }
    // 1 when a row is current; 0 at the end or on an error (failed() tells them apart), and
    // from then on: the statement never starts over.
    int moveNext();
    zekString getFieldValue(const zekString& name);
    zekString getFieldValueAt(int index);
    // The same without a copy, valid until the next move or close.
    const zekString& fieldValueRefAt(int index);
    // Moves the value out: the current row then holds the empty text there.
    zekString takeFieldValueAt(int index);
    // The same into the text's own room.
    void takeFieldValueInto(int index, zekString& value);
    // The value as the text's toDouble() would give it, read without the text where the engine
    // stores it as a number that its text reads back as; 0 when only the text tells.
    int numberAt(int index, double& value);
    // The value of a whole number stored as one; 0 when only the text tells.
    int integerAt(int index, std::int64_t& value);
    // The current SQLite row into a page row: its zekuid, and the value of each column named by
    // sources as the engine holds it, made into the text that the cursor would give only when it
    // is read (recordsetRowValue). 0 for another kind of connection.
    int sqliteRowInto(RecordsetRow& row, const std::vector<int>& sources, int zekuidColumn);
    int getColumnCount();
    zekString getLastError() const { return m_lastError; }
    // The last move ended in an engine or driver error rather than at the end of the rows.
    bool failed() const { return m_failed; }
    int close();
    int describeColumns(std::vector<ColumnDescription>& columns);

private:
    void readRow();
    zekString readSqliteValue(int index);
    bool sqliteRowAt(int index) const;
    static zekString sqliteValue(sqlite3_stmt* statement, int index, std::u16string& widened);
    zekString odbcValue(int index);
    void release();

    NativeConnection* m_connection = nullptr;
    int m_kind = 0;
    int m_isOpen = 0;
    bool m_failed = false;
    zekString m_lastError;
    sqlite3_stmt* m_sqliteStatement = nullptr;
    OdbcStatement m_odbcStatement = nullptr;
    bool m_fetchedFirst = false;
    bool m_ended = false;
    // The columns by name, described on the first look-up by name; the current row's values.
    std::vector<ColumnDescription> m_columns;
    bool m_described = false;
    std::vector<zekString> m_values;
    // ODBC reads a row's values in column order, all at once; SQLite each as it is asked for,
    // keeping it only when it is asked for as a reference.
    bool m_rowRead = false;
    enum : unsigned char { kValueUnread, kValueKept, kValueTaken };
    std::vector<unsigned char> m_valueRead;
    std::u16string m_widened; // room for the ASCII values of a row, kept from row to row
};

// Numeric by its type name: "int", "double", "tinyint", "smallint", "bigint", "numeric" or
// "decimal" anywhere in it, ignoring case ("float" and "real" are not).
int isNumericTypeName(const zekString& typeName);

// A result or table column the driver describes: nullable, numeric by its type name.
ColumnDescription describeOdbcColumn(const OdbcColumnEntry& entry);

// Binds one text to the marker at that position (from 1); the engine's result code.
int bindSqliteText(sqlite3_stmt* statement, int index, const zekString& text);

// Binds the statement's values to a prepared SQLite statement; 0 when the engine refuses. With a
// buffer, the ASCII texts are laid out in it and bound from there, which spares the engine a copy
// of its own: the caller keeps the buffer as it is until the statement is reset with its values
// cleared (given back to the kept statements).
int bindSqliteValues(sqlite3_stmt* statement, const std::vector<SqlValue>& values,
                     std::string* inPlace = nullptr);

// Room made in the buffer for the texts; one bound in place that does not fit is copied by the
// engine.
void reserveSqliteTexts(std::string& bytes, const zekString* texts[], size_t count);
int bindSqliteTextInPlace(sqlite3_stmt* statement, int index, const zekString& text, std::string& bytes);

// The statement prepared on an SQLite connection with its values bound; null, with the engine's
// message as the error text, when either step fails. The caller finalizes it.
sqlite3_stmt* prepareSqliteStatement(sqlite3* connection, const SqlStatement& sql, zekString& error);

// Prepares the statement, binds its values and steps it to its end; 0, with the engine's message
// as the error text, when any of that fails.
int runSqliteStatement(sqlite3* connection, const SqlStatement& sql, zekString& error);

// The same from the connection's kept statements; the caller gives it back to them.
sqlite3_stmt* takeSqliteStatement(NativeConnection& connection, const SqlStatement& sql, zekString& error);
sqlite3_stmt* takeSqliteStatement(sqlite3* connection, SqliteStatementCache& kept, const SqlStatement& sql,
                                  zekString& error);

// runSqliteStatement with a kept statement.
int runSqliteStatement(NativeConnection& connection, const SqlStatement& sql, zekString& error);
int runSqliteStatement(sqlite3* connection, SqliteStatementCache& kept, const SqlStatement& sql,
                       zekString& error);
