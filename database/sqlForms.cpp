/*
 * Builds SQL statements as text with ? markers plus the values to bind, for SQL Server when
 * dialect is 1 and for SQLite otherwise; nothing here runs a statement. Column and table names
 * have to stand in the text itself, so the functions that can fail check them against the
 * identifier rule or the table's columns, while row data travels as bound values in the order of
 * the markers. Those functions return 1, or 0 when they refuse, mostly with a message in error,
 * and their result is meant for use after a 1. Queries are put together in stages: filters or a
 * clause give a select and its count, an order text follows, and paging comes last. Further
 * helpers write ODBC connection strings and read numbers.
 */
#include "database/sqlForms.h"

#include <cmath>

namespace {

bool isAsciiLetter(char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

bool isAsciiDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

// A text that no folding changes: no ASCII letter for SQLite, whose UPPER folds those alone;
// nothing beyond ASCII either for SQL Server, whose UPPER folds the letters of every script.
bool hasNoCase(int dialect, const zekString& text) {
    // "4711-20" passes for both engines; "Ä1" passes for SQLite but not for SQL Server.
    for (int i = 0; i < text.length(); ++i) {
        const char16_t unit = text.charAt(i);
        if (isAsciiLetter(unit) || (dialect == 1 && unit >= 0x80)) return false;
    }
    return true;
}

// SQLite's affinity rules: a declared type with "INT" is an integer column; else one with "CHAR",
// "CLOB" or "TEXT" is a text column, which stores every value it is given as text.
bool hasTextAffinity(const zekString& typeName) {
    // INT is tested first because it wins over the others: a type called TEXTINT is an integer
    // column. VARCHAR(40) counts as text, decimal(30,2) does not.
    if (typeName.contains(u"INT", false)) return false;
    return typeName.contains(u"CHAR", false) || typeName.contains(u"CLOB", false) ||
           typeName.contains(u"TEXT", false);
}

// UPPER(column)=? with a value that has no other case selects exactly the rows whose column
// equals the value, on either engine and in any collation; NULL matches neither way. A text
// column gives the bound text no other form (a number column would convert it), and the bare
// column can use an index: a look-up by key (digits) seeks rather than scans.
bool comparesBareText(int dialect, const RecordsetFilter& filter, const ColumnDescription& column,
                      const zekString& foldedValue) {
    // Equality is required because an ordering or a pattern can treat the stored text differently
    // from its upper-case form. "20240131" compares on the bare column; "abc", folded to "ABC",
    // still needs UPPER.
    return filter.operatorText.compare(u"=") == 0 && hasTextAffinity(column.typeName) &&
           hasNoCase(dialect, foldedValue);
}

zekString joined(const std::vector<zekString>& items, const char16_t* separator) {
    zekString text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text.append(separator);
        text.append(items[i]);
    }
    return text;
}

// markers(3) gives "?,?,?", and a count of zero gives an empty text.
zekString markers(size_t count) {
    zekString text;
    for (size_t i = 0; i < count; ++i) text.append(i == 0 ? u"?" : u",?");
    return text;
}

// Returns the failure code itself, so a caller can set the message and leave in one return
// statement.
int invalidColumn(const zekString& column, zekString& error) {
    error = zekString(u"Invalid column name: ") + column;
    return 0;
}

// Columns that insert and update maintain themselves.
bool isInsertOwnedColumn(const zekString& name) {
    // sqlInsert skips pairs with these names. It writes the stamp columns itself, and a second
    // mention would name a column twice, which the database refuses; NativeID is numbered by the
    // database.
    static const char16_t* const names[] = {u"zekuid",         u"NativeID",       u"lastupdatedate",
                                            u"lastupdatetime", u"updatedatetime", u"locationid",
                                            u"isactive",       u"createddate"};
    for (const char16_t* owned : names)
        if (name.equalsNoCase(owned)) return true;
    return false;
}

bool isUpdateOwnedColumn(const zekString& name) {
    // Shorter than the insert list: locationid, isactive and createddate are missing here, so an
    // update may change them through its pairs.
    static const char16_t* const names[] = {u"zekuid", u"NativeID", u"lastupdatetime", u"updatedatetime",
                                            u"lastupdatedate"};
    for (const char16_t* owned : names)
        if (name.equalsNoCase(owned)) return true;
    return false;
}

// A written value: numeric columns take the number (an empty text giving 0), others the text
// as it stands.
SqlValue writtenValue(const std::vector<ColumnDescription>& columns, int index, const zekString& value) {
    // index must be a valid position in columns; both callers turn away a negative one first.
    if (columns[index].isNumeric) return SqlValue::ofReal(value.toDouble(-1));
    return SqlValue::ofText(value);
}

} // namespace

// The three makers set kind and the one field that goes with it. Readers have to look at kind
// first, since the other fields do not carry the value.
SqlValue SqlValue::ofText(const zekString& text) {
    SqlValue value;
    value.kind = Kind::Text;
    value.text = text;
    return value;
}

SqlValue SqlValue::ofReal(double number) {
    SqlValue value;
    value.kind = Kind::Real;
    value.real = number;
    return value;
}

SqlValue SqlValue::ofInteger(std::int64_t number) {
    SqlValue value;
    value.kind = Kind::Integer;
    value.integer = number;
    return value;
}

std::vector<SqlValue> sqlTextValues(const std::vector<zekString>& texts) {
    std::vector<SqlValue> values;
    values.reserve(texts.size());
    for (const zekString& text : texts) values.push_back(SqlValue::ofText(text));
    return values;
}

bool SqlValue::operator==(const SqlValue& other) const {
    // Values of different kinds are unequal even when they look alike: the integer 1, the real 1.0
    // and the text "1" all differ.
    if (kind != other.kind) return false;
    switch (kind) {
    case Kind::Real:
        return real == other.real;
    case Kind::Integer:
        return integer == other.integer;
    default:
        return text == other.text;
    }
}

// Names cannot be bound as values, so this is the gate for those placed in statement text. It lets
// through 1 to 128 ASCII letters, digits and underscores with no digit in front: "order_2" passes,
// while "2orders" and "a b" fail. Spaces, quotes, brackets and semicolons therefore cannot get in.
bool isPlainIdentifier(const zekString& name) {
    if (name.length() == 0 || name.length() > 128 || isAsciiDigit(name.charAt(0))) return false;
    for (int i = 0; i < name.length(); ++i) {
        char16_t unit = name.charAt(i);
        if (!isAsciiLetter(unit) && !isAsciiDigit(unit) && unit != u'_') return false;
    }
    return true;
}

// On success error is left as it was, so the return value tells the outcome, not an empty error.
int sqlCheckTableName(const zekString& table, zekString& error) {
    if (isPlainIdentifier(table)) return 1;
    error = zekString(u"Invalid table name: ") + table;
    return 0;
}

// Gives the position of the first match, or -1; callers here use a negative result as the sign of
// an unknown column.
int findName(const std::vector<zekString>& names, const zekString& name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (isSameNameNoCase(names[i], name)) return static_cast<int>(i);
    return -1;
}

// Turns filter text into a bound number and leaves value untouched when it returns 0. "42" becomes
// an integer, "42.0" and "4e1" become reals.
int parseNumericValue(const zekString& text, SqlValue& value) {
    if (!isFilterNumberText(text)) return 0;
    zekString number(text);
    number.trim();
    double real = number.toDouble(-1);
    // Text can have the form of a number and still lie beyond a double's range, as 1e400 does; a
    // reading that is not finite is refused.
    if (!std::isfinite(real)) return 0;
    // A point or an exponent makes the value a real number, whatever its digits.
    bool integral = number.indexOf(u".") < 0 && number.indexOf(u"e") < 0 && number.indexOf(u"E") < 0;
    // A 64-bit integer ends near 9.22e18. The lower limit leaves room for the rounding of real, so
    // toInt64 is not asked for a number it cannot hold; larger whole numbers are bound as reals.
    // Reading the integer from the text keeps digits that a double would round away.
    if (integral && std::fabs(real) < 9.0e18)
        value = SqlValue::ofInteger(number.toInt64());
    else
        value = SqlValue::ofReal(real);
    return 1;
}

// Settles two things that must agree: the value to bind, and whether the condition uses the column
// bare or inside UPPER. A caller that ignored bareColumn would compare folded text with unfolded
// columns.
int sqlFilterBinding(int dialect, const RecordsetFilter& filter, const ColumnDescription& column,
                     SqlValue& value, bool& bareColumn, zekString& error) {
    bareColumn = true;
    if (filter.isNumeric) {
        // Numbers compare as numbers, on the bare column.
        if (parseNumericValue(filter.value, value)) return 1;
        error = zekString(u"Invalid numeric filter value: ") + filter.value;
        return 0;
    }
    // Into the value's own room: a kept list of values is bound anew for each look-up.
    value.kind = SqlValue::Kind::Text;
    value.text = filter.value;
    // Text for NativeID is bound as given, against the bare column. For other columns the value is
    // folded first, because comparesBareText judges the folded form.
    if (!filter.columnName.equalsNoCase(u"NativeID")) {
        value.text.toUpperCase();
        bareColumn = comparesBareText(dialect, filter, column, value.text);
    }
    // The pattern is made from the text after folding, so it has the same case as the
    // UPPER(column) it is matched with.
    if (isFilterPatternOperator(filter.operatorText))
        value = SqlValue::ofText(filterLikePattern(filter.operatorText, value.text));
    return 1;
}

// Joins the conditions with "and" and collects one value for each, in the same order. Filters for
// name = abc and city <> Rome on text columns give "UPPER(name)=? and (UPPER(city)<>? or city IS
// NULL  )" with the values ABC and ROME. The first bad filter ends the work with a message.
int sqlFilterClause(int dialect, const std::vector<RecordsetFilter>& filters,
                    const std::vector<ColumnDescription>& tableColumns, SqlStatement& clause,
                    zekString& error) {
    clause = SqlStatement();
    for (size_t f = 0; f < filters.size(); ++f) {
        const RecordsetFilter& filter = filters[f];
        int columnIndex = findColumn(tableColumns, filter.columnName);
        if (columnIndex < 0) return invalidColumn(filter.columnName, error);
        // The operator is copied into the statement text, so it has to be a known one before it
        // gets there.
        if (!isFilterOperator(filter.operatorText)) {
            error = zekString(u"Invalid filter operator: ") + filter.operatorText;
            return 0;
        }
        SqlValue value;
        bool bare = true;
        if (!sqlFilterBinding(dialect, filter, tableColumns[columnIndex], value, bare, error)) return 0;
        const zekString column = bare ? filter.columnName : zekString(u"UPPER(") + filter.columnName + u")";
        zekString condition;
        if (isFilterPatternOperator(filter.operatorText)) {
            condition = column + u" LIKE ?";
        } else {
            condition = column + filter.operatorText + u"?";
            // In SQL a NULL compared with <> is neither true nor false, so rows without a value
            // would drop out; the added test keeps them. The parentheses are needed because "and"
            // binds more tightly than "or".
            if (filter.operatorText.compare(u"<>") == 0)
                condition = zekString(u"(") + condition + u" or " + filter.columnName + u" IS NULL  )";
        }
        if (f > 0) clause.text.append(u" and ");
        clause.text.append(condition);
        clause.values.push_back(value);
    }
    return 1;
}

// An empty or blank distinctColumns selects the table's whole column list. Otherwise the items are
// trimmed and looked up: " city , zip " gives "DISTINCT city,zip". One unknown name fails the
// call.
int sqlSelectList(const std::vector<zekString>& tableColumns, const zekString& distinctColumns,
                  zekString& list, zekString& error) {
    zekString distinct(distinctColumns);
    distinct.trim();
    if (distinct.length() == 0) {
        list = joined(tableColumns, u",");
        return 1;
    }
    std::vector<zekString> items;
    distinct.splitBySeparator(u",", items);
    std::vector<zekString> checked;
    for (zekString item : items) {
        item.trim();
        if (findName(tableColumns, item) < 0) return invalidColumn(item, error);
        checked.push_back(item);
    }
    list = zekString(u"DISTINCT ") + joined(checked, u",");
    return 1;
}

zekString sqlJoinedNames(const std::vector<zekString>& names) {
    return joined(names, u",");
}

// Fills a select and a matching count. columnList is an optional ready-made list, such as
// sqlJoinedNames gives; it spares building the list again and goes into the text as it is. It is
// passed over when distinct columns are asked for.
int sqlFilterQuery(int dialect, const zekString& table, const std::vector<ColumnDescription>& tableColumns,
                   const zekString& distinctColumns, const std::vector<RecordsetFilter>& filters,
                   RecordsetQuery& query, zekString& error, const zekString* columnList) {
    if (!sqlCheckTableName(table, error)) return 0;
    zekString distinct(distinctColumns);
    distinct.trim();
    zekString list;
    if (columnList && distinct.length() == 0) {
        list = *columnList;
    } else {
        std::vector<zekString> names;
        names.reserve(tableColumns.size());
        for (const ColumnDescription& column : tableColumns) names.push_back(column.name);
        if (!sqlSelectList(names, distinctColumns, list, error)) return 0;
    }
    SqlStatement clause;
    if (!sqlFilterClause(dialect, filters, tableColumns, clause, error)) return 0;
    // Select and count share this tail, so they cover the same rows and have the same markers,
    // which is why both receive the same values.
    zekString tail = zekString(u" FROM ") + table + u" WHERE " + clause.text;
    query.select.text = zekString(u"SELECT ") + list + tail;
    query.select.values = clause.values;
    if (distinct.length() == 0) {
        query.count.text = zekString(u"SELECT count(*) as TotalMatchingRecordCount") + tail;
    } else {
        // count(DISTINCT a,b) is no SQL and would skip NULL values; count the rows themselves.
        query.count.text =
            zekString(u"SELECT count(*) as TotalMatchingRecordCount FROM (") + query.select.text + u") foo";
    }
    query.count.values = clause.values;
    return 1;
}

// clause is written into the WHERE part as it stands, and values must follow the order of its ?
// markers. They are bound as text. A blank clause leaves WHERE out, and then values should be
// empty too.
int sqlClauseQuery(const zekString& table, const std::vector<zekString>& tableColumns,
                   const zekString& distinctColumns, const zekString& clause, RecordsetQuery& query,
                   zekString& error, const std::vector<zekString>& values) {
    if (!sqlCheckTableName(table, error)) return 0;
    zekString list;
    if (!sqlSelectList(tableColumns, distinctColumns, list, error)) return 0;
    zekString condition(clause);
    condition.trim();
    query.select = SqlStatement(zekString(u"SELECT ") + list + u" FROM " + table);
    if (condition.length() > 0) query.select.text.append(zekString(u" WHERE ") + condition);
    // Counting the query's rows also counts the groups of a GROUP BY, not the first group.
    query.count = SqlStatement(zekString(u"SELECT count(*) as TotalMatchingRecordCount FROM (") +
                               query.select.text + u") foo");
    // The count wraps the complete select, so it repeats the select's markers and needs the same
    // values.
    query.select.values = sqlTextValues(values);
    query.count.values = query.select.values;
    return 1;
}

// Makes the ORDER BY text, with a leading space so that it can be appended directly. With distinct
// columns, sortColumn and ascending have no effect: "city,zip" gives " ORDER BY city DESC,zip
// DESC".
int sqlOrderText(const std::vector<zekString>& tableColumns, const zekString& distinctColumns,
                 const zekString& sortColumn, int ascending, zekString& order, zekString& error) {
    zekString list;
    zekString distinct(distinctColumns);
    distinct.trim();
    if (distinct.length() > 0) {
        if (!sqlSelectList(tableColumns, distinct, list, error)) return 0;
        // Every column of the list descending; distinct rows are unique over it, so it orders
        // them fully.
        std::vector<zekString> items;
        // Drops the nine characters of "DISTINCT " that sqlSelectList puts in front, leaving the
        // checked names. The number has to change together with that prefix.
        list.substring(9).splitBySeparator(u",", items);
        order = u" ORDER BY ";
        for (size_t i = 0; i < items.size(); ++i)
            order.append((i > 0 ? zekString(u",") : zekString()) + items[i] + u" DESC");
        return 1;
    }
    zekString column(sortColumn);
    column.trim();
    // With no sort column the newest change comes first, whatever ascending says.
    if (column.length() == 0) {
        column = u"updatedatetime";
        ascending = 0;
    } else if (findName(tableColumns, column) < 0) {
        return invalidColumn(column, error);
    }
    const char16_t* direction = ascending ? u" ASC" : u" DESC";
    order = zekString(u" ORDER BY ") + column + direction;
    // Rows with equal sort values have no fixed order among themselves, so one could appear on two
    // pages or on none. NativeID breaks the tie, in the same direction as the column, which the
    // pair comparison in sqlOrderPartCondition relies on.
    if (!column.equalsNoCase(u"NativeID") && findName(tableColumns, u"NativeID") >= 0)
        order.append(zekString(u",NativeID") + direction);
    return 1;
}

// firstRow counts from zero. For 20 and 10 the text is " LIMIT 10 OFFSET 20", or " OFFSET 20 ROWS
// FETCH NEXT 10 ROWS ONLY" on SQL Server. A negative start or a count below one gives an empty
// text, which means no paging, not an empty page.
zekString sqlPagingText(int dialect, std::int64_t firstRow, std::int64_t rowCount) {
    if (firstRow < 0 || rowCount <= 0) return zekString();
    if (dialect == 1)
        return zekString(u" OFFSET ") + zekString::fromInt64(firstRow) + u" ROWS FETCH NEXT " +
               zekString::fromInt64(rowCount) + u" ROWS ONLY";
    return zekString(u" LIMIT ") + zekString::fromInt64(rowCount) + u" OFFSET " +
           zekString::fromInt64(firstRow);
}

SqlStatement sqlPageStatement(int dialect, const SqlStatement& query, const zekString& order,
                              std::int64_t firstRow, std::int64_t rowCount) {
    // Works on a copy, so one query can serve for many pages. The order has to come before the
    // paging text: both engines want it there, and SQL Server accepts OFFSET only after an ORDER
    // BY. The paging numbers are in the text, so no value is added.
    SqlStatement page = query;
    page.text.append(order);
    page.text.append(sqlPagingText(dialect, firstRow, rowCount));
    return page;
}

// Limits a query to one part of the sort order, the rows whose sort column is NULL or those with a
// value, and within it to the rows from a given key onward. The key's own row is included.
// Ascending by name from Kim and 7, the text is "(name,NativeID) >= (?,?)"; in the NULL part it is
// "name IS NULL AND NativeID >= ?" with 7 alone. Without a key the whole part is taken.
SqlStatement sqlOrderPartCondition(const zekString& sortColumn, int ascending, bool nullPart,
                                   const SqlOrderKey* from) {
    const char16_t* onward = ascending ? u" >= " : u" <= ";
    SqlStatement condition;
    // NativeID needs no second column to break ties, and nullPart has no effect on it.
    if (sortColumn.equalsNoCase(u"NativeID")) {
        condition.text = from ? zekString(u"NativeID") + onward + u"?" : zekString(u"NativeID IS NOT NULL");
    } else if (nullPart) {
        condition.text = sortColumn + u" IS NULL";
        if (from) condition.text.append(zekString(u" AND NativeID") + onward + u"?");
    } else if (from) {
        // A row value compares as the ORDER BY sorts: the column's affinity and collation, then
        // NativeID; a NULL column never matches.
        condition.text = zekString(u"(") + sortColumn + u",NativeID)" + onward + u"(?,?)";
        condition.values.push_back(from->value);
    } else {
        condition.text = sortColumn + u" IS NOT NULL";
    }
    // The marker for NativeID is the last one in each form above, so its value is appended after
    // the column's.
    if (from) condition.values.push_back(SqlValue::ofInteger(from->nativeId));
    return condition;
}

// Deletes the rows that a paged query would show. The query must return zekuid; the inner SELECT
// picks that column out, because IN takes a single column while the query may list many. Order and
// paging stay inside, so they decide which rows go.
SqlStatement sqlDeleteMatching(int dialect, const zekString& table, const SqlStatement& query,
                               const zekString& order, std::int64_t firstRow, std::int64_t rowCount) {
    SqlStatement statement;
    statement.text = zekString(u"DELETE FROM ") + table + u" WHERE zekuid IN ( SELECT zekuid FROM (" +
                     query.text + order + sqlPagingText(dialect, firstRow, rowCount) + u") foo );";
    statement.values = query.values;
    return statement;
}

// Writes seven stamp columns and then the caller's pairs. One pair for a column called name gives
// eight columns, eight markers and eight values. Pairs for columns maintained here are skipped
// silently, whereas an unknown column fails the call.
int sqlInsert(const zekString& table, const std::vector<ColumnDescription>& columns,
              const std::vector<ColumnValuePair>& pairs, const RowStamp& stamp, SqlStatement& statement,
              zekString& error) {
    if (!sqlCheckTableName(table, error)) return 0;
    statement = SqlStatement(
        zekString(u"INSERT INTO ") + table +
        u"(zekuid, lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,createddate");
    // These values stand in the order of the column list above; a change to one needs the same
    // change to the other. updatedatetime is the date and time joined together.
    statement.values = {SqlValue::ofText(stamp.zekuid),     SqlValue::ofText(stamp.date),
                        SqlValue::ofText(stamp.time),       SqlValue::ofText(stamp.date + stamp.time),
                        SqlValue::ofText(stamp.locationId), SqlValue::ofText(u"Y"),
                        SqlValue::ofText(stamp.date)};
    int hint = -1;
    for (const ColumnValuePair& pair : pairs) {
        if (isInsertOwnedColumn(pair.name)) continue;
        int index = findColumnNear(columns, pair.name, hint);
        if (index < 0) return invalidColumn(pair.name, error);
        // The name comes from the table's description and not from the pair, so the text carries
        // the table's own spelling.
        statement.text.append(zekString(u",") + columns[index].name);
        statement.values.push_back(writtenValue(columns, index, pair.value));
    }
    // Counting the values keeps the number of markers equal to what is bound.
    statement.text.append(zekString(u") VALUES(") + markers(statement.values.size()) + u")");
    return 1;
}

// The three stamp columns are set even when there are no pairs, so the SET list is not empty and
// each pair can begin with a comma.
int sqlUpdate(const zekString& table, const std::vector<ColumnDescription>& columns,
              const std::vector<ColumnValuePair>& pairs, const RowStamp& stamp, const zekString& zekuid,
              SqlStatement& statement, zekString& error) {
    if (!sqlCheckTableName(table, error)) return 0;
    statement = SqlStatement(zekString(u"UPDATE ") + table +
                             u" SET lastupdatedate=?,lastupdatetime=?,updatedatetime=?");
    statement.values = {SqlValue::ofText(stamp.date), SqlValue::ofText(stamp.time),
                        SqlValue::ofText(stamp.date + stamp.time)};
    int hint = -1;
    for (const ColumnValuePair& pair : pairs) {
        if (isUpdateOwnedColumn(pair.name)) continue;
        int index = findColumnNear(columns, pair.name, hint);
        if (index < 0) return invalidColumn(pair.name, error);
        statement.text.append(zekString(u",") + columns[index].name + u"=?");
        statement.values.push_back(writtenValue(columns, index, pair.value));
    }
    statement.text.append(u" WHERE zekuid= ?");
    // Bound last because the WHERE marker follows those of the SET list; any earlier, and every
    // value after it would shift to the wrong column.
    statement.values.push_back(SqlValue::ofText(zekuid));
    return 1;
}

// This builder and the two selects after it have no error to return and put table into the text as
// given, so it has to be a name that sqlCheckTableName accepts.
SqlStatement sqlDeleteByZekuid(const zekString& table, const zekString& zekuid) {
    SqlStatement statement(zekString(u"DELETE FROM ") + table + u" WHERE zekuid= ?");
    statement.values.push_back(SqlValue::ofText(zekuid));
    return statement;
}

SqlStatement sqlSelectByZekuid(const zekString& table, const zekString& zekuid) {
    SqlStatement statement(zekString(u"select * from ") + table + u" where zekuid=?");
    statement.values.push_back(SqlValue::ofText(zekuid));
    return statement;
}

SqlStatement sqlSelectNativeId(const zekString& table, const zekString& zekuid) {
    SqlStatement statement(zekString(u"SELECT NativeID FROM ") + table + u" WHERE zekuid=?");
    statement.values.push_back(SqlValue::ofText(zekuid));
    return statement;
}

// Selects the rows of one location whose columns equal the values. columns and values go together
// by index: columns needs at least one name, and values at least as many items. For a column
// called code the text ends in "where code=? AND isactive<>'N' AND locationid=?".
int sqlSelectActiveByField(const zekString& table, const std::vector<zekString>& tableColumns,
                           const std::vector<zekString>& columns, const std::vector<zekString>& values,
                           const zekString& locationId, SqlStatement& statement, zekString& error) {
    if (!sqlCheckTableName(table, error)) return 0;
    statement = SqlStatement(zekString(u"select * from ") + table + u" where ");
    bool namesActive = false;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (findName(tableColumns, columns[i]) < 0) return invalidColumn(columns[i], error);
        // A caller that names isactive itself decides which state it wants, so the default
        // condition below is left out.
        if (columns[i].equalsNoCase(u"isactive")) namesActive = true;
        if (i > 0) statement.text.append(u" AND ");
        statement.text.append(columns[i] + u"=?");
        statement.values.push_back(SqlValue::ofText(values[i]));
    }
    if (!namesActive) statement.text.append(u" AND isactive<>'N'");
    statement.text.append(u" AND locationid=?");
    statement.values.push_back(SqlValue::ofText(locationId));
    return 1;
}

// Creates the table with the columns that sqlInsert fills by itself, plus NativeID, which the
// database numbers: IDENTITY on SQL Server, AUTOINCREMENT on SQLite.
int sqlCreateTable(int dialect, const zekString& table, zekString& statement, zekString& error) {
    if (!sqlCheckTableName(table, error)) return 0;
    const char16_t* t = dialect == 1 ? u"NCHAR" : u"VARCHAR";
    const char16_t* key = dialect == 1 ? u"NativeID INT IDENTITY(1,1) NOT NULL"
                                       : u"NativeID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL";
    statement = zekString(u"CREATE TABLE ") + table + u"(" + key + u",zekuid " + t +
                u"(40), lastupdatedate " + t + u"(20), lastupdatetime " + t + u"(20),updatedatetime " + t +
                u"(17), locationid " + t + u"(20), isactive " + t + u"(1), CreatedDate " + t + u"(10))";
    return 1;
}

int sqlCreateTable(int dialect, const zekString& table, const std::vector<zekString>& definitions,
                   zekString& statement, zekString& error) {
    if (!sqlCreateTable(dialect, table, statement, error)) return 0;
    // Removes the closing parenthesis of the basic statement to make room for more columns, then
    // puts it back. This relies on the other overload ending in exactly that character. The
    // definitions are inserted as given, in the form that sqlColumnDefinition makes.
    statement = statement.left(statement.length() - 1);
    for (const zekString& definition : definitions) statement.append(u", " + definition);
    statement.append(u")");
    return 1;
}

// "decimal" (two places) or "decimal6" (six): the count of places of a decimal column.
static int decimalPlaces(const zekString& typeName) {
    // The result -1 stands for "not a decimal type", and callers test for a negative number.
    if (typeName.equalsNoCase(u"decimal")) return 2;
    if (typeName.equalsNoCase(u"decimal6")) return 6;
    return -1;
}

// Gives "price decimal(30,6)" for decimal6, and "city varchar(50)" or, on SQL Server, "city
// NVARCHAR(50)" for a varchar of 50. length matters for varchar alone and must be positive there.
// An unsupported type returns 0 with an empty error, while a bad column name returns 0 with a
// message, so a caller can tell the two apart.
int sqlColumnDefinition(int dialect, const zekString& column, const zekString& typeName, int length,
                        zekString& definition, zekString& error) {
    error = zekString();
    const int places = decimalPlaces(typeName);
    if (places < 0 && !(typeName.equalsNoCase(u"varchar") && length > 0)) return 0;
    if (!isPlainIdentifier(column)) return invalidColumn(column, error);
    if (places >= 0)
        zekString::format(definition, u"%s decimal(30,%d)", column.cStr(), places);
    else
        zekString::format(definition, u"%s %s(%d)", column.cStr(), dialect == 1 ? u"NVARCHAR" : u"varchar",
                          length);
    return 1;
}

int sqlAddColumn(int dialect, const zekString& table, const zekString& column, const zekString& typeName,
                 int length, zekString& statement, zekString& error) {
    error = zekString();
    // The type is tested before the table name, so an unsupported type leaves error empty even if
    // the name is invalid as well.
    if (decimalPlaces(typeName) < 0 && !(typeName.equalsNoCase(u"varchar") && length > 0)) return 0;
    if (!sqlCheckTableName(table, error)) return 0;
    zekString definition;
    if (!sqlColumnDefinition(dialect, column, typeName, length, definition, error)) return 0;
    statement = u"ALTER TABLE " + table + u" add " + definition;
    return 1;
}

// column may be a list: the table orders with "a,b" gives "CREATE INDEX orders_a ON orders(a,b)".
// The index is named after the first column, so two indexes on a table that begin with the same
// column get the same name.
int sqlCreateIndex(const zekString& table, const zekString& column, int unique, zekString& statement,
                   zekString& error) {
    if (!sqlCheckTableName(table, error)) return 0;
    std::vector<zekString> names;
    column.splitBySeparator(u",", names);
    if (names.empty()) return invalidColumn(column, error);
    // The list goes into the text unsplit, so each of its parts has to be a plain identifier.
    for (const zekString& name : names)
        if (!isPlainIdentifier(name)) return invalidColumn(column, error);
    statement = zekString(u"CREATE") + (unique ? u" UNIQUE INDEX " : u" INDEX ") + table + u"_" + names[0] +
                u" ON " + table + u"(" + column + u")";
    return 1;
}

bool isForgivenServerError(const zekString& statement, const zekString& error) {
    // The wrapper's wording ("Error executing : ...") or the driver's own, after our statement.
    bool alter = statement.startsWith(u"ALTER TABLE", false) ||
                 error.contains(u"Error executing : ALTER TABLE", false);
    bool create =
        statement.startsWith(u"CREATE", false) || error.contains(u"Error executing : CREATE", false);
    // Forgives adding a column or an index that is already there, so such statements can be
    // repeated. The kind of statement and the message must fit together; the same message after
    // another kind of statement remains an error.
    return (alter && error.contains(u"Column names in each table must be unique", false)) ||
           (create && error.contains(u"already exists on table", false));
}

// Wider than isPlainIdentifier, since the name is written in brackets: "crm-2.test" and a leading
// digit pass. Brackets, quotes, spaces and a leading point do not.
int isValidServerDatabaseName(const zekString& name) {
    if (name.length() == 0 || name.length() > 128) return 0;
    for (int i = 0; i < name.length(); ++i) {
        char16_t unit = name.charAt(i);
        bool allowed = isAsciiLetter(unit) || isAsciiDigit(unit) || unit == u'_' || unit == u'-' ||
                       unit == u'.' || unit == u'$' || unit == u'#' || unit == u'@';
        if (!allowed) return 0;
    }
    return name.charAt(0) != u'.' ? 1 : 0;
}

zekString sqlBracketQuoted(const zekString& name) {
    return enclosedText(name, u'[', u']');
}

// The statements depend on their order and on sharing one connection. USE has to follow CREATE
// DATABASE, and the access and role procedures act on the database then in use. Without a password
// the list ends after three statements; with one it has seven.
int sqlCreateDatabaseStatements(const zekString& databaseName, const zekString& loginPassword,
                                std::vector<SqlStatement>& statements, zekString& error) {
    statements.clear();
    if (!isValidServerDatabaseName(databaseName)) {
        error = zekString(u"Invalid database name: ") + databaseName;
        return 0;
    }
    zekString name = sqlBracketQuoted(databaseName);
    statements.emplace_back(zekString(u"USE master;"));
    statements.emplace_back(zekString(u"CREATE DATABASE ") + name);
    statements.emplace_back(zekString(u"USE ") + name);
    if (loginPassword.length() == 0) return 1;
    // The password is bound as a value, so it does not appear in the statement text and its quotes
    // need no doubling.
    SqlStatement login(zekString(u"EXEC sp_addlogin 'zekuser' , ?;"));
    login.values.push_back(SqlValue::ofText(loginPassword));
    statements.push_back(login);
    statements.emplace_back(zekString(u"EXEC sp_grantdbaccess 'zekuser' , 'zekuser';"));
    statements.emplace_back(zekString(u"EXEC sp_addrolemember 'db_owner', 'zekuser';"));
    SqlStatement defaultDb(zekString(u"EXEC sp_defaultdb 'zekuser' , ?;"));
    defaultDb.values.push_back(SqlValue::ofText(databaseName));
    statements.push_back(defaultDb);
    return 1;
}

// Puts a value in braces when it holds a character with a meaning in connection strings, or begins
// or ends with a space. A plain "abc" stays as it is. Without braces, a semicolon in a password
// would end the value early and the rest would be read as another setting.
zekString odbcQuotedValue(const zekString& value, bool always) {
    static const char16_t special[] = u"[]{}(),;?*=!@";
    bool needsBraces = always || (value.length() > 0 &&
                                  (value.charAt(0) == u' ' || value.charAt(value.length() - 1) == u' '));
    for (int i = 0; i < value.length() && !needsBraces; ++i)
        for (const char16_t* s = special; *s; ++s)
            if (value.charAt(i) == *s) needsBraces = true;
    return needsBraces ? enclosedText(value, u'{', u'}') : value;
}

zekString odbcConnectionString(const zekString& driver, const zekString& server, const zekString& database,
                               const zekString& userName, const zekString& password,
                               int windowsAuthentication) {
    // The settings write the driver in its braces ("{SQL Server}"); quote the bare name again.
    zekString driverName(driver);
    // Taking the outer braces off first keeps them from being quoted as part of the name: "{SQL
    // Server}" and "SQL Server" both end up as Driver={SQL Server}.
    if (driverName.length() >= 2 && driverName.charAt(0) == u'{' &&
        driverName.charAt(driverName.length() - 1) == u'}')
        driverName = driverName.substring(1, driverName.length() - 2);
    zekString text = zekString(u"Driver=") + odbcQuotedValue(driverName, true) + u";Server=" +
                     odbcQuotedValue(server, false) + u";Database=" + odbcQuotedValue(database, false) + u";";
    // With Windows authentication the user name and password are left out of the text.
    if (windowsAuthentication)
        text.append(u"Trusted_Connection=1;");
    else
        text.append(zekString(u"Uid=") + odbcQuotedValue(userName, false) + u";Pwd=" +
                    odbcQuotedValue(password, false) + u";");
    return text;
}

// A plain decimal of at most fifteen digits, as the records write their figures, is its digits
// as a whole number over a power of ten: both exact, and their quotient the correctly rounded
// value that the full reading gives too.
double sqlNumberValue(const zekString& text) {
    // Fifteen digits stay below 2^53, the limit up to which a double holds whole numbers exactly.
    // places cannot exceed the digit count, so 15 is also the highest index used here.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char16_t* units = text.cStr();
    const int length = text.length();
    int at = 0;
    const bool negative = length > 0 && units[0] == u'-';
    if (negative) ++at;
    std::int64_t digits = 0;
    int count = 0, places = -1;
    for (; at < length; ++at) {
        const char16_t unit = units[at];
        // places is -1 until the point is met and then counts the digits behind it. A second point
        // fails this test and goes to the full reading below.
        if (unit == u'.' && places < 0) {
            places = 0;
            continue;
        }
        if (unit < u'0' || unit > u'9' || ++count > 15) return text.toDouble(-1);
        digits = digits * 10 + (unit - u'0');
        if (places >= 0) ++places;
    }
    if (count == 0 || places == 0) return text.toDouble(-1);
    // For "-12.50", digits is 1250 and places is 2, so 1250 / 100 gives 12.5 and the sign is put
    // on last.
    const double value = static_cast<double>(digits) / kPowers[places < 0 ? 0 : places];
    return negative ? -value : value;
}
