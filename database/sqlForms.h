#pragma once

#include "database/RecordsetFilter.h"
#include "database/RecordsetSlot.h"
#include "foundation/zekString.h"

#include <cstdint>
#include <vector>

// One value bound to a "?" marker of a statement.
struct SqlValue {
    enum class Kind { Text, Real, Integer };

    static SqlValue ofText(const zekString& text);
    static SqlValue ofReal(double value);
    static SqlValue ofInteger(std::int64_t value);

    bool operator==(const SqlValue& other) const;

    Kind kind = Kind::Text;
    zekString text;
    double real = 0;
    std::int64_t integer = 0;
};

// The texts as bound text values, in order.
std::vector<SqlValue> sqlTextValues(const std::vector<zekString>& texts);

// A statement text with its bound values, in marker order. Built without running, so the
// text of either dialect can be looked at.
struct SqlStatement {
    SqlStatement() = default;
    SqlStatement(const zekString& text) : text(text) {} // NOLINT(google-explicit-constructor)

    zekString text;
    std::vector<SqlValue> values;
};

// The statement forms of the database object, built without running them. Dialect 1 gives the
// SQL Server forms, every other dialect the SQLite forms. Builders that can refuse their input
// return 0 and put the reason in the error text.

// A name of letters, digits and underscores that does not start with a digit.
bool isPlainIdentifier(const zekString& name);
// 1 for a plain identifier; otherwise 0, the error text "Invalid table name: " and the name.
int sqlCheckTableName(const zekString& table, zekString& error);
// Position of a name in a list, ignoring case; -1 when absent.
int findName(const std::vector<zekString>& names, const zekString& name);
// The text's toDouble(), read at once where it is a plain decimal of at most fifteen digits.
double sqlNumberValue(const zekString& text);
// The number text of a numeric filter value as a bound value; 0 when it is no number.
int parseNumericValue(const zekString& text, SqlValue& value);

// Query of a record set and the count of its rows.
struct RecordsetQuery {
    SqlStatement select;
    SqlStatement count;
};

// The value one filter binds, and whether it compares the bare column rather than UPPER of it; 0
// with the error for a numeric filter whose value is no number.
int sqlFilterBinding(int dialect, const RecordsetFilter& filter, const ColumnDescription& column,
                     SqlValue& value, bool& bareColumn, zekString& error);
// The filters as one condition text joined by " and ", their values bound. Column names must be
// among the table's columns, operators among the filter operators, numeric values numbers. Text
// compares without regard to case through UPPER; on SQLite an "=" on a text column whose value
// holds no ASCII letter compares the bare column instead, which selects the same rows and can
// use the column's index.
int sqlFilterClause(int dialect, const std::vector<RecordsetFilter>& filters,
                    const std::vector<ColumnDescription>& tableColumns, SqlStatement& clause,
                    zekString& error);
// The select list: the table's columns, or "DISTINCT " and the checked DISTINCT list.
int sqlSelectList(const std::vector<zekString>& tableColumns, const zekString& distinctColumns,
                  zekString& list, zekString& error);
// SELECT ... WHERE filter clause, and its count. The select list of the table's columns may be
// given, joined by commas, so that it need not be joined again.
int sqlFilterQuery(int dialect, const zekString& table, const std::vector<ColumnDescription>& tableColumns,
                   const zekString& distinctColumns, const std::vector<RecordsetFilter>& filters,
                   RecordsetQuery& query, zekString& error, const zekString* columnList = nullptr);
// The names joined by commas.
zekString sqlJoinedNames(const std::vector<zekString>& names);
// SELECT ... [WHERE clause], and the count of its rows (also of a GROUP BY's rows); the values
// are bound as texts to the clause's "?" markers in both.
int sqlClauseQuery(const zekString& table, const std::vector<zekString>& tableColumns,
                   const zekString& distinctColumns, const zekString& clause, RecordsetQuery& query,
                   zekString& error, const std::vector<zekString>& values = {});
// " ORDER BY ..." of a record set: the DISTINCT list descending, else the sort column (default
// updatedatetime, descending), then NativeID so that pages never overlap.
int sqlOrderText(const std::vector<zekString>& tableColumns, const zekString& distinctColumns,
                 const zekString& sortColumn, int ascending, zekString& order, zekString& error);
// The paging tail; empty when the first row is negative or the row count not positive.
zekString sqlPagingText(int dialect, std::int64_t firstRow, std::int64_t rowCount);
// One page of a stored query.
SqlStatement sqlPageStatement(int dialect, const SqlStatement& query, const zekString& order,
                              std::int64_t firstRow, std::int64_t rowCount);
// A row's place in a record set's order by a column and NativeID: its column's value (unless
// NULL) and its NativeID.
struct SqlOrderKey {
    bool null = false;
    SqlValue value;
    std::int64_t nativeId = 0;
};
// The condition of one part of that order: SQLite sorts NULLs first ascending and last
// descending, so the rows whose column is NULL are one part and the others the other; an order
// by NativeID alone has the one part of all rows. With a key, only the part's rows from the key
// on; the key's values come bound.
SqlStatement sqlOrderPartCondition(const zekString& sortColumn, int ascending, bool nullPart,
                                   const SqlOrderKey* from);
// Deletes the rows of a stored query in a range of its order.
SqlStatement sqlDeleteMatching(int dialect, const zekString& table, const SqlStatement& query,
                               const zekString& order, std::int64_t firstRow, std::int64_t rowCount);

// Standard columns written by an insert and update.
struct RowStamp {
    zekString zekuid; // new key (insert only)
    zekString date;   // eight digits
    zekString time;   // nine digits
    zekString locationId;
};
// INSERT of one row: the standard columns, then the pairs the caller may set. Values of numeric
// columns are bound as numbers. Every pair must name a column of the list.
int sqlInsert(const zekString& table, const std::vector<ColumnDescription>& columns,
              const std::vector<ColumnValuePair>& pairs, const RowStamp& stamp, SqlStatement& statement,
              zekString& error);
// UPDATE of the row with that zekuid.
int sqlUpdate(const zekString& table, const std::vector<ColumnDescription>& columns,
              const std::vector<ColumnValuePair>& pairs, const RowStamp& stamp, const zekString& zekuid,
              SqlStatement& statement, zekString& error);
SqlStatement sqlDeleteByZekuid(const zekString& table, const zekString& zekuid);
SqlStatement sqlSelectByZekuid(const zekString& table, const zekString& zekuid);
SqlStatement sqlSelectNativeId(const zekString& table, const zekString& zekuid);
int sqlSelectActiveByField(const zekString& table, const std::vector<zekString>& tableColumns,
                           const std::vector<zekString>& columns, const std::vector<zekString>& values,
                           const zekString& locationId, SqlStatement& statement, zekString& error);

// Schema. Names must be plain identifiers.
int sqlCreateTable(int dialect, const zekString& table, zekString& statement, zekString& error);
// One table as a schema build wants it: its columns after the standard ones (type "varchar"
// with a length, "decimal" with two places or "decimal6" with six) and its indexes, each one
// column or several joined by commas.
struct SqlTableDefinition {
    struct Column {
        zekString name;
        zekString typeName;
        int length = 0;
    };
    zekString name;
    std::vector<Column> columns;
    std::vector<zekString> indexes;
};

// The same with more columns after the standard ones, each a column definition.
int sqlCreateTable(int dialect, const zekString& table, const std::vector<zekString>& definitions,
                   zekString& statement, zekString& error);
// "name type" of a column as ALTER TABLE adds it; the types as sqlAddColumn.
int sqlColumnDefinition(int dialect, const zekString& column, const zekString& typeName, int length,
                        zekString& definition, zekString& error);
// "varchar" (with a positive length), "decimal" or "decimal6" (six places); 0 with an empty error
// for another type.
int sqlAddColumn(int dialect, const zekString& table, const zekString& column, const zekString& typeName,
                 int length, zekString& statement, zekString& error);
// One column, or several joined by commas; the index is named after the table and the first.
int sqlCreateIndex(const zekString& table, const zekString& column, int unique, zekString& statement,
                   zekString& error);
// The index of every table on the record sets' default order (newest update first, NativeID
// breaking ties), which a far page of a grid walks instead of sorting every row; the location
// and active flag that every record set filters on ride along, so that the rows skipped on the
// way are judged from the index alone. Named "<table>_updatedatetime".
inline constexpr char16_t kDefaultOrderIndexColumns[] = u"updatedatetime,NativeID,locationid,isactive";

// Errors that extending an existing schema on SQL Server meets on every run, forgiven there: a
// column or an index that is already there.
bool isForgivenServerError(const zekString& statement, const zekString& error);

// SQL Server database creation: the statements in their order. The "zekuser" login and its
// rights are left out while no login password is configured.
int sqlCreateDatabaseStatements(const zekString& databaseName, const zekString& loginPassword,
                                std::vector<SqlStatement>& statements, zekString& error);
// A database name for CREATE DATABASE and USE, between brackets.
int isValidServerDatabaseName(const zekString& name);
zekString sqlBracketQuoted(const zekString& name);

// Driver connection string for SQL Server. Values that hold a character the connection-string
// syntax reads are put between braces ('}' doubled); the driver always is.
zekString odbcConnectionString(const zekString& driver, const zekString& server, const zekString& database,
                               const zekString& userName, const zekString& password,
                               int windowsAuthentication);
zekString odbcQuotedValue(const zekString& value, bool always);
