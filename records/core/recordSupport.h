#pragma once

// The one record machinery of every table.
//
// A record class is a plain value type named after its table: public members, `zekuid` and
// `NativeID` first, then one member per kept column, no base class, no virtual operations. What
// is the same for every table (reset, load from a record set, finders, insert-or-update, delete
// or deactivate, schema) lives here once and is driven by the class's column table:
//
//   class Supplier {
//   public:
//       Supplier() { clear(); }
//       static const RecordTable<Supplier>& recordTable();   // the columns, in column order
//       static zekString tableName() { return recordTable().name; }
//       static int createSchema(IDatabase* db) { return recordCreateSchema<Supplier>(db); }
//       int clear() { recordResetColumns(*this); return 1; }  // + the table's own defaults
//       int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
//       int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
//       int save(zekString& message);   // own checks, then recordSave(*this, message)
//       zekString getRecordZekuid() const { return zekuid; }
//       zekString getRecordNativeId() const { return NativeID; }
//       zekString zekuid, NativeID, Name, ...;
//   };
//
//   const RecordTable<Supplier>& Supplier::recordTable() {
//       static const RecordTable<Supplier> table{u"Supplier",
//           {recordColumn(u"Name", 40, &Supplier::Name), ...},   // text: name, width, member
//           {u"Name", u"AccountNumber"}};                         // indexes, none unique
//       return table;
//   }
//
// Column kinds follow the member's type: zekString with a width is a varchar text (width 0 makes
// the column decimal but keeps the text), int with a width is a 'Y'/'N' flag, double is a
// decimal amount written with two decimals (withDecimals to change), int without a width is a
// decimal column held as a whole number, zekColor is a "r,g,b" colour of width 15 with its reset
// colour. Modifiers: enciphered() stores the text through the stored-value cipher, readOnly()
// loads but never writes, writeOnly() writes but never loads; recordSchemaColumn makes a column
// that no member holds.
//
// A save that must write something other than the members (an enciphered copy, the logged-in
// user, a hash) takes recordRowValues(*this), changes entries with setRowValue or removeRowValue,
// and hands them to recordWrite. A running figure that other saves move too (a balance, a stock
// count) is left out of the written values of a stored row and moved by recordAddToColumn. Saves,
// finders and loaders open and close their own record sets on getRecordDatabase() and keep nothing.

#include "database/IDatabase.h"
#include "database/ReadOnlyCursor.h"
#include "database/sqlForms.h"
#include "foundation/cipher.h"
#include "foundation/zekColor.h"
#include "foundation/zekString.h"
#include "records/core/recordContext.h"

#include <cstdint>
#include <vector>

class NativeConnection;

enum class RecordColumnKind { Text, Flag, Number, WholeNumber, Color };

// What a column takes part in.
inline constexpr unsigned kColumnRead = 1;
inline constexpr unsigned kColumnWrite = 2;
inline constexpr unsigned kColumnSchema = 4;
inline constexpr unsigned kColumnAll = kColumnRead | kColumnWrite | kColumnSchema;

template <class R> struct RecordColumn {
    const char16_t* name = nullptr;
    RecordColumnKind kind = RecordColumnKind::Text;
    // varchar width; 0 makes a decimal column
    int width = 0;
    zekString R::*text = nullptr;
    int R::*integer = nullptr;
    double R::*number = nullptr;
    zekColor R::*color = nullptr;
    zekColor resetColor;
    int decimals = 2;
    unsigned access = kColumnAll;
    bool cipher = false;

    RecordColumn enciphered() const {
        RecordColumn c = *this;
        c.cipher = true;
        return c;
    }
    RecordColumn readOnly() const {
        RecordColumn c = *this;
        c.access = kColumnRead | kColumnSchema;
        return c;
    }
    RecordColumn writeOnly() const {
        RecordColumn c = *this;
        c.access = kColumnWrite | kColumnSchema;
        return c;
    }
    RecordColumn withDecimals(int count) const {
        RecordColumn c = *this;
        c.decimals = count;
        return c;
    }
    bool reads() const { return (access & kColumnRead) != 0; }
    bool writes() const { return (access & kColumnWrite) != 0; }
};

template <class R> struct RecordTable {
    const char16_t* name = nullptr;
    std::vector<RecordColumn<R>> columns;
    // Non-unique indexes, each on one column or on several joined by commas (a compound index,
    // named after its first column).
    std::vector<const char16_t*> indexes;
};

// ---- Column builders ----

template <class R> RecordColumn<R> recordColumn(const char16_t* name, int width, zekString R::*member) {
    RecordColumn<R> c;
    c.name = name;
    c.kind = RecordColumnKind::Text;
    c.width = width;
    c.text = member;
    return c;
}

template <class R> RecordColumn<R> recordColumn(const char16_t* name, int width, int R::*flag) {
    RecordColumn<R> c;
    c.name = name;
    c.kind = RecordColumnKind::Flag;
    c.width = width;
    c.integer = flag;
    return c;
}

template <class R> RecordColumn<R> recordColumn(const char16_t* name, double R::*member) {
    RecordColumn<R> c;
    c.name = name;
    c.kind = RecordColumnKind::Number;
    c.number = member;
    return c;
}

template <class R> RecordColumn<R> recordColumn(const char16_t* name, int R::*wholeNumber) {
    RecordColumn<R> c;
    c.name = name;
    c.kind = RecordColumnKind::WholeNumber;
    c.integer = wholeNumber;
    return c;
}

template <class R>
RecordColumn<R> recordColumn(const char16_t* name, zekColor R::*member, const zekColor& reset = zekColor()) {
    RecordColumn<R> c;
    c.name = name;
    c.kind = RecordColumnKind::Color;
    c.width = 15;
    c.color = member;
    c.resetColor = reset;
    return c;
}

// A column that the table has and no member holds (width 0: decimal).
template <class R> RecordColumn<R> recordSchemaColumn(const char16_t* name, int width) {
    RecordColumn<R> c;
    c.name = name;
    c.width = width;
    c.access = kColumnSchema;
    return c;
}

inline const zekColor kRecordWhite{255, 255, 255};
inline const zekColor kRecordBlack{0, 0, 0};

// ---- Stored forms ----

zekString recordFlagText(int flag);         // "Y" or "N"
int recordFlagValue(const zekString& text); // 1 for "Y" in any case
// parseColorText, with the stored form "r,g,b" read at once.
bool recordParseColor(const zekString& text, zekColor& color);
zekString recordAmountText(double value, int decimals = 2);
// The figure as its two-place text reads back.
double recordStoredAmount(double value);

// ---- Shared steps (recordSupport.cpp) ----

// One condition of a finder; the value is compared as given (not trimmed).
struct RecordCondition {
    const char16_t* column = nullptr;
    zekString value;
    const char16_t* operatorText = u"=";
};

// The rows a record set reads: those written at the current location, or those of every location
// for what belongs to no one location (the staff who log in and their rights).
enum class RecordLocations { Current, Every };

// Opens a record set on the table with the conditions, empty sort (newest update first, active rows
// of the current location, or of every location). Returns the handle, or 0 with nothing left open.
// Across locations the conditions take "=" and "<>" only, compared as in the current location
// (without regard to case, "NativeID" as is).
int recordOpen(const zekString& table, const std::vector<RecordCondition>& conditions,
               const zekString& sortColumn = zekString(), int ascending = 1,
               RecordLocations locations = RecordLocations::Current);
// The same for a look-up of the first row alone: the record set holds that row and no other.
int recordOpenFirstRow(const zekString& table, const std::vector<RecordCondition>& conditions,
                       const zekString& sortColumn = zekString(), int ascending = 1,
                       RecordLocations locations = RecordLocations::Current);
// Closes a record set opened by recordOpen (0 is ignored).
void recordClose(int handle);

// Stands in recordRowValues for an enciphered column whose value could not be enciphered (no
// stored-value key), its value the column's name: a row holding it is never written.
inline constexpr char16_t kUncipheredColumnMark[] = u"\x01unciphered";
// 0 with a message naming the column when the values hold that mark; 1 otherwise.
int recordValuesEnciphered(const std::vector<ColumnValuePair>& values, zekString& message);

// Inserts (empty zekuid) or updates the row with these values; gives the new zekuid and NativeID.
// 0 when the record set cannot be made or the row is not visible (message unchanged), or the
// engine refuses (message = the database's last error), or a value could not be enciphered.
int recordWriteRow(const zekString& table, zekString& zekuid, zekString& nativeId,
                   const std::vector<ColumnValuePair>& values, zekString& message);

// True when an active row of the current location holds these values.
int recordExistsActive(const zekString& table, const std::vector<zekString>& columns,
                       const std::vector<zekString>& values);

// The duplicate check of a new record (no zekuid): 1, with message "Record Already Exists", when an
// active row of the current location holds these values; 0 for a stored record.
template <class R>
int recordRefuseDuplicate(const R& record, const std::vector<zekString>& columns,
                          const std::vector<zekString>& values, zekString& message) {
    if (record.zekuid.length() > 0 || !recordExistsActive(R::tableName(), columns, values)) return 0;
    message = u"Record Already Exists";
    return 1;
}

// DELETE or deactivate ("isactive" = "N", no stamps) by zekuid; 0 at once for an empty id.
int recordDeleteRow(const zekString& table, const zekString& zekuid);
// DELETE by zekuid that succeeds only when exactly that one row went (another till may have
// removed it first).
int recordDeleteOneRow(const zekString& table, const zekString& zekuid);
int recordDeactivateRow(const zekString& table, const zekString& zekuid);
// DELETE of every row (of any location, active or not) whose column holds the value; 0 at once for
// an empty value.
int recordDeleteWhere(const zekString& table, const zekString& column, const zekString& value);

// A row's updatedatetime, by which the period sums place it in a shift of its day; 0 when the row
// cannot be read.
int recordReadUpdateStamp(const zekString& table, const zekString& zekuid, zekString& stamp);
// Puts that stamp back on the row after a write that renewed it, the other stamps as written.
int recordWriteUpdateStamp(const zekString& table, const zekString& zekuid, const zekString& stamp);

// Runs a statement of our own with its values bound.
int recordExecute(const SqlStatement& statement);
// The same, giving how many rows it changed (-1 when the database object cannot tell).
int recordExecuteCounted(const SqlStatement& statement, std::int64_t& changed);

// The database's last error into message; always 0, so a failed step can end with it.
int recordFailWithLastError(zekString& message);

// Adds the change to a running figure (a balance, a stock count) of the row with that zekuid in one
// statement, a missing value counting as 0 and the sum kept at two decimals, so that a figure that
// another save moved meanwhile is never overwritten. The change goes in as given.
int recordAddToColumn(const zekString& table, const zekString& column, const zekString& zekuid,
                      double change);

// The zekuid of the first (most recently updated) row that the conditions select into id. 0, with
// id unchanged, when there is none or the record set cannot be opened.
int recordFindZekuid(const zekString& table, const std::vector<RecordCondition>& conditions, zekString& id);

// Removes every row that the conditions select (active rows of the current location); 1 also when
// there is none. 0 when the rows cannot be read or removed, with the database's error in message.
int recordDeleteMatching(const zekString& table, const std::vector<RecordCondition>& conditions,
                         zekString& message);

// Forgets the pending row or edit of a record set whose write was refused and already reported, so
// that closing it does not try the write a second time.
void recordDiscardPending(int handle);
// Closes a record set after a write; a refused write is discarded first. Gives written.
int recordCloseAfterWrite(int handle, int written);

// The connection a ReadOnlyCursor opens on; null when the database object has none.
NativeConnection* recordNativeConnection();

// Sets a value of a row's list, replacing the column's entry or appending one.
void setRowValue(std::vector<ColumnValuePair>& values, const zekString& column, const zekString& value);
void removeRowValue(std::vector<ColumnValuePair>& values, const zekString& column);

// A transaction that rolls back unless committed. begun() is 0 when it could not start. Inside
// another one it joins it: only the outermost commit commits, and a step that rolls back makes the
// whole transaction roll back.
class RecordTransaction {
public:
    RecordTransaction();
    ~RecordTransaction();
    RecordTransaction(const RecordTransaction&) = delete;
    RecordTransaction& operator=(const RecordTransaction&) = delete;

    int begun() const { return m_begun; }
    // 1 when committed; on failure the transaction is rolled back and 0 returned.
    int commit();
    int rollback();

private:
    IDatabase* m_database = nullptr;
    int m_begun = 0;
    int m_done = 0;
};

// ---- Operations driven by the column table ----

template <class R> zekString getRecordZekuid(const R& record) {
    return record.zekuid;
}

template <class R> zekString getRecordNativeId(const R& record) {
    return record.NativeID;
}

// Empties zekuid and NativeID and resets every column member: empty text, 0, the column's colour.
template <class R> void recordResetColumns(R& record) {
    record.zekuid.assign(u"");
    record.NativeID.assign(u"");
    for (const RecordColumn<R>& c : R::recordTable().columns) {
        // Emptied in place: a record loaded again takes its texts into the same room.
        if (c.text) (record.*c.text).assign(u"");
        if (c.integer) record.*c.integer = 0;
        if (c.number) record.*c.number = 0;
        if (c.color) record.*c.color = c.resetColor;
    }
}

// Reads a record set's current row by column name: through the row itself where the database
// object gives it, the columns found again only when the row's columns are not those of the last
// row read, else value by value.
class RecordRowReader {
public:
    // names: the columns to be read, in the order get is asked for them.
    RecordRowReader(IDatabase& db, int handle, std::vector<int>& places, const std::vector<zekString>& names);
    // The same over a cursor's current row with these columns, each value taken once.
    RecordRowReader(ReadOnlyCursor& cursor, const std::vector<ColumnDescription>& columns,
                    std::vector<int>& places, const std::vector<zekString>& names);
    // The k-th name's value; false when the row lacks it.
    bool get(size_t k, zekString& value);
    // The same as its text's toDouble() and toLong() would give it, read as the engine stores it
    // where that gives the same.
    bool getNumber(size_t k, double& value);
    bool getWholeNumber(size_t k, long& value);

private:
    // The k-th name's place in the row; -1 when the row lacks it.
    int placeOf(size_t k);

    IDatabase* m_db = nullptr;
    ReadOnlyCursor* m_cursor = nullptr;
    int m_handle = 0;
    std::vector<int>& m_places;
    const std::vector<zekString>& m_names;
    const std::vector<ColumnDescription>* m_columns = nullptr;
    const std::vector<zekString>* m_values = nullptr;
    int m_hint = -1;
    // The row's number of values.
    int m_count = 0;
};

// The names a row of the table is read by, once per table: zekuid, NativeID, then its columns.
template <class R> const std::vector<zekString>& recordReadNames() {
    static const std::vector<zekString> names = [] {
        std::vector<zekString> list{zekString(u"zekuid"), zekString(u"NativeID")};
        for (const RecordColumn<R>& c : R::recordTable().columns) list.emplace_back(c.name);
        return list;
    }();
    return names;
}

// Where the last row of the table read found each of those names, kept for the next.
template <class R> std::vector<int>& recordReadPlaces() {
    static std::vector<int> places;
    return places;
}

// clear(), then zekuid, NativeID and every loaded column of the row. A column the row lacks
// leaves its member reset. Always 1.
template <class R> int recordLoadRow(R& record, RecordRowReader& row) {
    record.clear();
    row.get(0, record.zekuid);
    row.get(1, record.NativeID);
    zekString scratch;
    size_t k = 2;
    for (const RecordColumn<R>& c : R::recordTable().columns) {
        const size_t at = k++;
        if (!c.reads()) continue;
        switch (c.kind) {
        case RecordColumnKind::Text:
            if (c.text && row.get(at, record.*c.text) && c.cipher) decryptString(record.*c.text);
            break;
        case RecordColumnKind::Flag:
            if (c.integer && row.get(at, scratch)) record.*c.integer = recordFlagValue(scratch);
            break;
        case RecordColumnKind::Number:
            if (c.number) row.getNumber(at, record.*c.number);
            break;
        case RecordColumnKind::WholeNumber:
            if (long whole = 0; c.integer && row.getWholeNumber(at, whole))
                record.*c.integer = static_cast<int>(whole);
            break;
        case RecordColumnKind::Color:
            if (c.color && row.get(at, scratch)) recordParseColor(scratch, record.*c.color);
            break;
        }
    }
    return 1;
}

// The record set's current row through load(row); without a database the record is cleared.
template <class R, class Load> int recordLoadWith(R& record, int handle, Load load) {
    IDatabase* db = getRecordDatabase();
    if (!db) {
        record.clear();
        return 1;
    }
    RecordRowReader row(*db, handle, recordReadPlaces<R>(), recordReadNames<R>());
    return load(row);
}

// recordLoadRow from the record set's current row.
template <class R> int recordLoad(R& record, int handle) {
    return recordLoadWith(record, handle,
                          [&record](RecordRowReader& row) { return recordLoadRow(record, row); });
}

// A record class that loads from any row (loadFromRow) is read from a cursor by the finders and
// lists, without a record set; its loadFromRecordset goes through the same loadFromRow.
template <class R>
concept RecordLoadsFromRow = requires(R& record, RecordRowReader& row) {
    record.loadFromRow(row);
};

template <class R> int recordLoadFromRecordset(R& record, int handle) {
    return recordLoadWith(record, handle,
                          [&record](RecordRowReader& row) { return record.loadFromRow(row); });
}

// Opens the cursor on the rows that recordOpen would give at the current location, every
// column; the first alone when asked. -1 when the database object cannot serve this (the
// caller opens a record set), 0 when the statement fails, 1 when open.
int recordOpenCursor(ReadOnlyCursor& cursor, const zekString& table,
                     const std::vector<RecordCondition>& conditions, const zekString& sortColumn,
                     int ascending, int firstRowOnly, const std::vector<ColumnDescription>*& columns);

// Each row of that cursor loaded into a record and handed to take; -1 when there is no cursor.
template <class R, class Take>
int recordReadCursor(const std::vector<RecordCondition>& conditions, const zekString& sortColumn,
                     int ascending, int firstRowOnly, Take take) {
    ReadOnlyCursor cursor;
    const std::vector<ColumnDescription>* columns = nullptr;
    const int opened =
        recordOpenCursor(cursor, R::tableName(), conditions, sortColumn, ascending, firstRowOnly, columns);
    if (opened <= 0) return opened;
    while (cursor.moveNext()) {
        R record;
        RecordRowReader row(cursor, *columns, recordReadPlaces<R>(), recordReadNames<R>());
        record.loadFromRow(row);
        take(record);
    }
    return 1;
}

// Runs the bound statement on the record layer's connection and hands each row to take; 0 when it
// cannot run or stops on an error, whose text goes into error when one is given (the cursor's
// error is not the database object's last error).
template <class Take>
int recordReadRows(const SqlStatement& statement, Take take, zekString* error = nullptr) {
    NativeConnection* connection = recordNativeConnection();
    IDatabase* db = getRecordDatabase();
    if (!connection || !db) return 0;
    ReadOnlyCursor cursor;
    int read = cursor.open(connection, db->GetConnectionType(), statement);
    if (read) {
        while (cursor.moveNext()) take(cursor);
        read = cursor.failed() ? 0 : 1;
    }
    if (!read && error) *error = cursor.getLastError();
    cursor.close();
    return read;
}

// The total of a number column over the rows that recordOpen would give, in one statement.
int recordSum(const zekString& table, const std::vector<RecordCondition>& conditions, const zekString& column,
              double& total);

// clear(), open with the conditions, load the first (most recently updated) row with load(handle).
// count, when given, receives the number of matching rows.
template <class R, class Load>
int recordFindWith(R& record, const std::vector<RecordCondition>& conditions, std::int64_t* count, Load load,
                   RecordLocations locations = RecordLocations::Current) {
    record.clear();
    if (count) *count = 0;
    // Without a count asked for, only the first row is read.
    int handle = count ? recordOpen(R::tableName(), conditions, zekString(), 1, locations)
                       : recordOpenFirstRow(R::tableName(), conditions, zekString(), 1, locations);
    if (!handle) return 0;
    int found = 0;
    IDatabase* db = getRecordDatabase();
    if (db->RecordsetMoveFirst(handle)) {
        found = load(handle);
        if (count) db->RecordsetGetRecordCount(handle, *count);
    }
    recordClose(handle);
    return found;
}

// The finder: the first row loaded with the class's own loadFromRecordset.
template <class R>
int recordFindBy(R& record, const std::vector<RecordCondition>& conditions, std::int64_t* count = nullptr) {
    if constexpr (RecordLoadsFromRow<R>) {
        if (!count) {
            // The first row straight into the record, which its load clears first.
            record.clear();
            ReadOnlyCursor cursor;
            const std::vector<ColumnDescription>* columns = nullptr;
            const int opened =
                recordOpenCursor(cursor, R::tableName(), conditions, zekString(), 1, 1, columns);
            if (opened == 0) return 0;
            if (opened > 0) {
                if (!cursor.moveNext()) return 0;
                RecordRowReader row(cursor, *columns, recordReadPlaces<R>(), recordReadNames<R>());
                record.loadFromRow(row);
                return 1;
            }
        }
    }
    return recordFindWith(record, conditions, count,
                          [&record](int handle) { return record.loadFromRecordset(handle); });
}

// The finder over the rows of every location: the most recently updated one that matches.
template <class R> int recordFindInEveryLocation(R& record, const std::vector<RecordCondition>& conditions) {
    return recordFindWith(
        record, conditions, nullptr, [&record](int handle) { return record.loadFromRecordset(handle); },
        RecordLocations::Every);
}

// The finder of the header row alone of a record that also holds lines: its columns only.
template <class R> int recordFindColumnsBy(R& record, const std::vector<RecordCondition>& conditions) {
    return recordFindWith(record, conditions, nullptr,
                          [&record](int handle) { return recordLoad(record, handle); });
}

// The one row of a one-row table: the newest active row of the current location. opened, when
// given, tells an empty table (1) from a failed open (0).
template <class R> int recordLoadFirstActive(R& record, int* opened = nullptr) {
    record.clear();
    if (opened) *opened = 0;
    int handle = recordOpen(R::tableName(), {{u"isActive", zekString(u"N"), u"<>"}});
    if (!handle) return 0;
    if (opened) *opened = 1;
    int found = 0;
    if (getRecordDatabase()->RecordsetMoveFirst(handle)) found = record.loadFromRecordset(handle);
    recordClose(handle);
    return found;
}

// Every row that the conditions select, in the given order (empty: newest update first). 1 when
// the record set opened, even with no rows; the list is emptied first.
template <class R>
int recordLoadList(std::vector<R>& records, const std::vector<RecordCondition>& conditions,
                   const zekString& sortColumn = zekString(), int ascending = 1) {
    records.clear();
    if constexpr (RecordLoadsFromRow<R>) {
        const int read = recordReadCursor<R>(conditions, sortColumn, ascending, 0,
                                             [&records](R& record) { records.push_back(std::move(record)); });
        if (read >= 0) return read;
    }
    int handle = recordOpen(R::tableName(), conditions, sortColumn, ascending);
    if (!handle) return 0;
    IDatabase* db = getRecordDatabase();
    if (db->RecordsetMoveFirst(handle)) {
        do {
            R record;
            record.loadFromRecordset(handle);
            records.push_back(record);
        } while (db->RecordsetMoveNext(handle));
    }
    recordClose(handle);
    return 1;
}

// Hands each child row to the parent whose zekuid its key member holds (without regard to case),
// replacing the parents' lists in the children's order; a child whose parent is gone is dropped.
template <class Parent, class Child>
void recordAttachChildren(std::vector<Parent>& parents, std::vector<Child> Parent::*list,
                          const std::vector<Child>& children, zekString Child::*parentKey) {
    for (Parent& parent : parents) (parent.*list).clear();
    for (const Child& child : children) {
        for (Parent& parent : parents) {
            if (parent.zekuid.equalsNoCase(child.*parentKey)) {
                (parent.*list).push_back(child);
                break;
            }
        }
    }
}

// The written columns with their stored forms, in column order.
template <class R> std::vector<ColumnValuePair> recordRowValues(const R& record) {
    std::vector<ColumnValuePair> values;
    // Room for the few a save adds or replaces, so that the list is allocated once.
    values.reserve(R::recordTable().columns.size() + 2);
    for (const RecordColumn<R>& c : R::recordTable().columns) {
        if (!c.writes()) continue;
        // Each value made straight into its pair.
        switch (c.kind) {
        case RecordColumnKind::Text:
            if (!c.text) break;
            if (c.cipher) {
                zekString value = record.*c.text;
                if (!encipherForStorage(record.*c.text, value))
                    values.emplace_back(kUncipheredColumnMark, c.name);
                else
                    values.emplace_back(c.name, std::move(value));
            } else {
                values.emplace_back(c.name, record.*c.text);
            }
            break;
        case RecordColumnKind::Flag:
            if (c.integer) values.emplace_back(c.name, recordFlagText(record.*c.integer));
            break;
        case RecordColumnKind::Number:
            if (c.number) values.emplace_back(c.name, recordAmountText(record.*c.number, c.decimals));
            break;
        case RecordColumnKind::WholeNumber:
            if (c.integer) values.emplace_back(c.name, zekString::fromInt(record.*c.integer));
            break;
        case RecordColumnKind::Color:
            if (c.color) values.emplace_back(c.name, colorToText(record.*c.color));
            break;
        }
    }
    return values;
}

// Insert or update with the given values; the record takes back its zekuid and NativeID.
template <class R>
int recordWrite(R& record, const std::vector<ColumnValuePair>& values, zekString& message) {
    return recordWriteRow(R::tableName(), record.zekuid, record.NativeID, values, message);
}

// Insert or update with every written column as the members hold it.
template <class R> int recordSave(R& record, zekString& message) {
    return recordWrite(record, recordRowValues(record), message);
}

// Makes or extends the table on a database object that builds whole tables; 0 when this one
// takes it statement by statement.
int recordEnsureTable(IDatabase* db, const SqlTableDefinition& definition);

// The table's own indexes, each made where it is missing (the engine refuses one that exists);
// results ignored.
template <class R> void recordCreateIndexes(IDatabase* db) {
    if (!db) return;
    const RecordTable<R>& table = R::recordTable();
    for (const char16_t* column : table.indexes) db->createIndex(table.name, column, 0);
}

// The table, its columns and its indexes; results ignored, so an existing table only gains what
// it lacks.
template <class R> int recordCreateSchema(IDatabase* db) {
    if (!db) return 1;
    const RecordTable<R>& table = R::recordTable();
    SqlTableDefinition definition;
    definition.name = table.name;
    for (const RecordColumn<R>& c : table.columns) {
        bool isDecimal =
            c.kind == RecordColumnKind::Number || c.kind == RecordColumnKind::WholeNumber || c.width <= 0;
        // Six places where the column keeps more than two, else the standard two.
        const char16_t* decimalType = c.decimals > 2 ? u"decimal6" : u"decimal";
        definition.columns.push_back({c.name, isDecimal ? decimalType : u"varchar", isDecimal ? 0 : c.width});
    }
    for (const char16_t* column : table.indexes) definition.indexes.emplace_back(column);
    if (recordEnsureTable(db, definition)) return 1;
    db->createTable(definition.name);
    for (const SqlTableDefinition::Column& c : definition.columns)
        db->addColumn(definition.name, c.name, c.typeName, c.length, c.length, 0, 0, 0, 0, 0, zekString());
    recordCreateIndexes<R>(db);
    // A table that was there already has no default order index from the create.
    db->createIndex(definition.name, kDefaultOrderIndexColumns, 0);
    return 1;
}
