/*
 * Carries the shared database work of the record classes: text forms of flags, colours and
 * amounts, opening and reading record sets, and writing, adding to and deleting rows. Each
 * operation asks the record context for the database object when it runs. Where that object is a
 * zekDatabase, several operations take a direct route and otherwise go through record set handles,
 * which must be closed on each way out. Results are mostly 1 for success and 0 for failure.
 * RecordTransaction groups such calls and undoes them unless commit succeeds.
 */
#include "records/core/recordSupport.h"

#include "database/RecordsetFilter.h"
#include "database/zekDatabase.h"

#include <algorithm>
#include <cmath>
#include <limits>

zekString recordFlagText(int flag) {
    return zekString(flag ? u"Y" : u"N");
}

int recordFlagValue(const zekString& text) {
    // Y in either case counts as set; any other text, an empty one included, reads as 0.
    return text.equalsNoCase(u"Y") ? 1 : 0;
}

bool recordParseColor(const zekString& text, zekColor& color) {
    // Three numbers of one to three digits joined by commas, nothing else: the stored form.
    std::int32_t parts[3] = {0, 0, 0};
    int part = 0, digits = 0;
    bool plain = true;
    for (int i = 0; plain && i < text.length(); ++i) {
        const char16_t unit = text.charAt(i);
        // The limit of three digits keeps the number small, and part < 2 below keeps the index
        // within the array. A fourth digit or a third comma ends the plain form.
        if (unit >= u'0' && unit <= u'9' && digits < 3) {
            parts[part] = parts[part] * 10 + (unit - u'0');
            ++digits;
        } else if (unit == u',' && digits > 0 && part < 2) {
            ++part;
            digits = 0;
        } else {
            plain = false;
        }
    }
    // "12,0,255" ends with part 2 and three digits and is taken here. "12,0" stops at part 1 and
    // "12,0," has no digits after its last comma, so both are left to parseColorText.
    if (!plain || part != 2 || digits == 0) return parseColorText(text, color);
    for (std::int32_t value : parts)
        if (value > 255) return false;
    // Assigned only after all three values have passed, so a text such as "300,0,0" leaves the
    // caller's colour as it was.
    color.red = parts[0];
    color.green = parts[1];
    color.blue = parts[2];
    return true;
}

namespace {

// The nearest double to a count of cents, which prints and reads back as those cents.
bool atTwoPlaces(double value) {
    // 1.1 makes 110 cents and 110 / 100 is the same double again, so it passes; 1.105 does not
    // come back and fails. The limit keeps the cents below 1e15, where doubles still hold whole
    // numbers exactly, and a NaN fails the comparison.
    return std::fabs(value) < 1e13 && std::nearbyint(value * 100) / 100 == value;
}

} // namespace

zekString recordAmountText(double value, int decimals) {
    // Most figures are at two places already: they print as their cents, which is what the
    // rounding print would give, without its work.
    if (decimals == 2 && atTwoPlaces(value)) {
        // The digits are written from the end of the buffer backwards. For -12.5 the cents are
        // -1250: first 0, then 5, the point, 2, 1 and last the minus, giving "-12.50". A negative
        // zero becomes a whole 0 and prints without a sign.
        auto whole = static_cast<std::int64_t>(std::nearbyint(value * 100));
        const bool negative = whole < 0;
        if (negative) whole = -whole;
        // Enough room: at most 15 digits for the cents, plus the point and the sign.
        char16_t units[24];
        int at = 24;
        units[--at] = static_cast<char16_t>(u'0' + whole % 10);
        units[--at] = static_cast<char16_t>(u'0' + whole / 10 % 10);
        units[--at] = u'.';
        whole /= 100;
        // The loop body runs at least once, so an amount under one unit keeps its leading zero: 5
        // cents print as "0.05".
        do units[--at] = static_cast<char16_t>(u'0' + whole % 10);
        while ((whole /= 10) > 0);
        if (negative) units[--at] = u'-';
        return zekString(std::u16string_view(units + at, static_cast<size_t>(24 - at)));
    }
    return zekString::fromDouble(value, decimals);
}

// Gives what the two-place text of the value reads back as, so a figure in memory can be made
// equal to its stored form.
double recordStoredAmount(double value) {
    // At two places already it reads back as itself (a zero without its sign).
    if (atTwoPlaces(value)) return value == 0 ? 0.0 : value;
    return zekString::fromDouble(value, 2).toDouble();
}

namespace {

// The filters of a record set as a clause of its own, which the database object does not narrow to
// the current location. Only active rows unless a condition names "isActive". The columns come
// from the code and must be plain names; every value is bound.
int everyLocationClause(const std::vector<RecordCondition>& conditions, zekString& clause,
                        std::vector<zekString>& values) {
    std::vector<RecordCondition> all = conditions;
    bool namesActive = false;
    for (const RecordCondition& condition : conditions)
        namesActive = namesActive || zekString(condition.column).equalsNoCase(u"isActive");
    // The <> test also lets NULL through, so a row whose isActive was not filled in counts as
    // active.
    if (!namesActive) all.push_back({u"isActive", zekString(u"N"), u"<>"});
    for (const RecordCondition& condition : all) {
        const zekString column(condition.column);
        const zekString operatorText(condition.operatorText);
        const bool equal = operatorText.compare(u"=") == 0;
        // Operators other than = and <> are refused, and so is a name that is not a plain
        // identifier, since both go into the text itself. The 0 makes the whole open fail.
        if (!isPlainIdentifier(column) || (!equal && operatorText.compare(u"<>") != 0)) return 0;
        const bool nativeId = column.equalsNoCase(u"NativeID");
        zekString value = condition.value;
        // The value is put in upper case to match UPPER around the column, so the comparison
        // ignores case. NativeID is compared exactly as given.
        if (!nativeId) value.toUpperCase();
        zekString test = (nativeId ? column : u"UPPER(" + column + u")") + operatorText + u"?";
        // In SQL a NULL is neither equal nor unequal to a value, so without the second half a <>
        // condition would drop the rows where the column is NULL.
        if (!equal) test = u"(" + test + u" OR " + column + u" IS NULL)";
        if (clause.length() > 0) clause.append(u" AND ");
        clause.append(test);
        // Added in the same pass as its placeholder, which keeps values and question marks in one
        // order.
        values.push_back(value);
    }
    return 1;
}

} // namespace

namespace {

int openRecordset(const zekString& table, const std::vector<RecordCondition>& conditions,
                  const zekString& sortColumn, int ascending, RecordLocations locations, bool firstRowOnly) {
    // Returns an open handle that the caller has to give to recordClose, or 0 when there is no
    // database, a condition is refused or the open fails.
    IDatabase* db = getRecordDatabase();
    if (!db) return 0;
    int handle = 0;
    if (!db->RecordsetCreate(handle)) return 0;
    // Once one condition is refused, the && below skips the others and the open, so a record set
    // with a missing filter is not read as if it were complete.
    int defined = 1;
    if (locations == RecordLocations::Every) {
        zekString clause;
        std::vector<zekString> values;
        defined = everyLocationClause(conditions, clause, values) &&
                  db->RecordsetSetWhereGroupByAndOrderByClause(handle, clause, values);
    } else {
        for (const RecordCondition& condition : conditions)
            defined = defined && db->RecordsetAddFilterColumn(handle, condition.column,
                                                              condition.operatorText, condition.value, 0, 0);
    }
    const int opened =
        defined && (firstRowOnly ? db->RecordsetOpenFirstRow(handle, table, sortColumn, ascending)
                                 : db->RecordsetOpen(handle, table, sortColumn, ascending));
    // The handle exists by now even though nothing was opened, so it is closed here; the caller
    // gets 0 and has nothing to close.
    if (!opened) {
        db->RecordsetClose(handle);
        return 0;
    }
    return handle;
}

} // namespace

int recordOpen(const zekString& table, const std::vector<RecordCondition>& conditions,
               const zekString& sortColumn, int ascending, RecordLocations locations) {
    return openRecordset(table, conditions, sortColumn, ascending, locations, false);
}

int recordOpenFirstRow(const zekString& table, const std::vector<RecordCondition>& conditions,
                       const zekString& sortColumn, int ascending, RecordLocations locations) {
    return openRecordset(table, conditions, sortColumn, ascending, locations, true);
}

void recordClose(int handle) {
    IDatabase* db = getRecordDatabase();
    if (db && handle) db->RecordsetClose(handle);
}

RecordRowReader::RecordRowReader(IDatabase& db, int handle, std::vector<int>& places,
                                 const std::vector<zekString>& names)
    : m_db(&db), m_handle(handle), m_places(places), m_names(names) {
    // With no columns at hand, get asks the database object for each field by name instead of by
    // place.
    if (!db.RecordsetCurrentRow(handle, m_columns, m_values)) m_columns = nullptr;
    if (m_values) m_count = static_cast<int>(m_values->size());
    // Only entries that are added get -1, for not yet looked up; places found for an earlier row
    // stay and are tried first.
    m_places.resize(names.size(), -1);
}

RecordRowReader::RecordRowReader(ReadOnlyCursor& cursor, const std::vector<ColumnDescription>& columns,
                                 std::vector<int>& places, const std::vector<zekString>& names)
    : m_cursor(&cursor), m_places(places), m_names(names), m_columns(&columns),
      m_count(cursor.getColumnCount()) {
    m_places.resize(names.size(), -1);
}

int RecordRowReader::placeOf(size_t k) {
    const std::vector<ColumnDescription>& columns = *m_columns;
    int place = m_places[k];
    // Rows of one table mostly come with the same columns: the place of the last row is tried first.
    // Mostly the very same name; the comparison without regard to case decides the rest.
    if (place < 0 || place >= static_cast<int>(columns.size()) ||
        (!(columns[static_cast<size_t>(place)].name == m_names[k]) &&
         !isSameNameNoCase(columns[static_cast<size_t>(place)].name, m_names[k]))) {
        // Reached when no place is known or the column there has another name. A failed search
        // stores a negative place, so the next call searches again.
        place = findColumnNear(columns, m_names[k], m_hint);
        m_places[k] = place;
    }
    // A column may be described and yet lie beyond the values of this row, so the place is checked
    // against the row's own count as well.
    return place >= 0 && place < m_count ? place : -1;
}

bool RecordRowReader::get(size_t k, zekString& value) {
    // Without a column list there are no places to use, and the result then depends on whether the
    // record set knows the name.
    if (!m_columns) return m_db->RecordsetGetFieldValue(m_handle, m_names[k], value) != 0;
    const int place = placeOf(k);
    if (place < 0) return false;
    if (m_cursor)
        m_cursor->takeFieldValueInto(place, value);
    else
        value = (*m_values)[static_cast<size_t>(place)];
    return true;
}

bool RecordRowReader::getNumber(size_t k, double& value) {
    if (m_cursor && m_columns) {
        const int place = placeOf(k);
        if (place < 0) return false;
        // When the cursor cannot give a number directly, the value is read as text below and
        // converted. A column that is not there returns false and leaves the value alone.
        if (m_cursor->numberAt(place, value)) return true;
    }
    zekString text;
    if (!get(k, text)) return false;
    value = text.toDouble(-1);
    return true;
}

bool RecordRowReader::getWholeNumber(size_t k, long& value) {
    if (m_cursor && m_columns) {
        const int place = placeOf(k);
        if (place < 0) return false;
        // As the text's toLong(): held within the 32-bit range.
        if (std::int64_t whole = 0; m_cursor->integerAt(place, whole)) {
            // Clamped, not cut to its low bits: 3000000000 becomes 2147483647, whatever the size
            // of long on the platform.
            value = static_cast<long>(std::clamp<std::int64_t>(
                whole, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
            return true;
        }
    }
    zekString text;
    if (!get(k, text)) return false;
    value = text.toLong();
    return true;
}

namespace {

// The conditions as filters, in a list whose room the look-up before left: the database object
// reads them before this is called again.
const std::vector<RecordsetFilter>& filtersOf(const std::vector<RecordCondition>& conditions) {
    // One list for each thread, so the reference returned holds only until the next call on that
    // thread. The entries are reused, which is why every field is set again below, the two zeros
    // included.
    thread_local std::vector<RecordsetFilter> filters;
    filters.resize(conditions.size());
    for (size_t i = 0; i < conditions.size(); ++i) {
        const RecordCondition& condition = conditions[i];
        RecordsetFilter& filter = filters[i];
        filter.columnName = condition.column;
        filter.operatorText = condition.operatorText;
        filter.value = condition.value;
        filter.keep = 0;
        filter.isNumeric = 0;
    }
    return filters;
}

} // namespace

int recordOpenCursor(ReadOnlyCursor& cursor, const zekString& table,
                     const std::vector<RecordCondition>& conditions, const zekString& sortColumn,
                     int ascending, int firstRowOnly, const std::vector<ColumnDescription>*& columns) {
    // The cast gives null both for another kind of database object and for none at all; either way
    // the answer is -1 and not 0.
    auto* db = dynamic_cast<zekDatabase*>(getRecordDatabase());
    if (!db) return -1;
    return db->openFilteredRows(cursor, table, filtersOf(conditions), sortColumn, ascending, firstRowOnly,
                                columns);
}

int recordSum(const zekString& table, const std::vector<RecordCondition>& conditions, const zekString& column,
              double& total) {
    total = 0;
    if (auto* db = dynamic_cast<zekDatabase*>(getRecordDatabase())) {
        const int summed = db->sumFilteredRows(table, filtersOf(conditions), column, total);
        // A negative result means that the direct sum was not made, so the rows are added up one
        // by one below. Results of 0 and above are final.
        if (summed >= 0) return summed;
    }
    int handle = recordOpen(table, conditions);
    if (!handle) return 0;
    IDatabase* db = getRecordDatabase();
    // No matching row leaves the total at 0 and still counts as success; only a record set that
    // cannot be opened returns 0.
    if (db->RecordsetMoveFirst(handle)) {
        do {
            zekString amount;
            db->RecordsetGetFieldValue(handle, column, amount);
            total += amount.toDouble();
        } while (db->RecordsetMoveNext(handle));
    }
    recordClose(handle);
    return 1;
}

int recordValuesEnciphered(const std::vector<ColumnValuePair>& values, zekString& message) {
    static const zekString mark(kUncipheredColumnMark);
    for (const ColumnValuePair& pair : values) {
        // A pair under the mark name stands for a column that could not be enciphered, and its
        // value is the name to show in the message. One such pair refuses the whole row.
        if (!(pair.name == mark)) continue;
        message = u"The stored-value key is not loaded, so " + pair.value +
                  u" cannot be enciphered; nothing was saved";
        return 0;
    }
    return 1;
}

int recordWriteRow(const zekString& table, zekString& zekuid, zekString& nativeId,
                   const std::vector<ColumnValuePair>& values, zekString& message) {
    IDatabase* db = getRecordDatabase();
    // Checked before anything is opened or written, so a row with an unenciphered value leaves the
    // database untouched.
    if (!db || !recordValuesEnciphered(values, message)) return 0;
    // An empty zekuid means insert, any other an update of that row.
    const bool isNew = zekuid.length() == 0;
    // A new row needs no record set: the database object writes it as one would.
    if (auto* concrete = dynamic_cast<zekDatabase*>(db); isNew && concrete) {
        // The new keys go into locals first, so a failed insert leaves the caller's zekuid empty
        // and a second try is again an insert.
        zekString newZekuid, newNativeId;
        const int written = concrete->insertRow(table, values, newZekuid, newNativeId);
        // A negative result returns without touching the message; a plain 0 brings the database's
        // error text along.
        if (written < 0) return 0;
        if (!written) {
            db->getLastError(message);
            return 0;
        }
        zekuid = newZekuid;
        if (newNativeId.length() > 0) nativeId = newNativeId;
        return 1;
    }
    int handle = 0;
    if (!db->RecordsetCreate(handle)) return 0;

    // An insert opens an empty record set and adds a row. An update must find its row first: a
    // zekuid that matches nothing returns 0 and does not turn into an insert.
    if (isNew) {
        if (!db->RecordsetOpenNew(handle, table) || !db->RecordsetAddNew(handle)) {
            db->RecordsetClose(handle);
            return 0;
        }
    } else if (!db->RecordsetAddFilterColumn(handle, u"zekuid", u"=", zekuid, 0, 0) ||
               !db->RecordsetOpenFirstRow(handle, table, zekString(), 1) || !db->RecordsetMoveFirst(handle)) {
        db->RecordsetClose(handle);
        return 0;
    }

    // A column that an older table lacks is refused here and simply not written.
    for (const ColumnValuePair& pair : values) db->RecordsetSetFieldValue(handle, pair.name, pair.value);

    zekString newZekuid, newNativeId;
    int written = db->RecordsetUpdate(handle, newZekuid, newNativeId);
    if (written) {
        if (isNew) zekuid = newZekuid;
        // The number is replaced only when the database gave one, so an update that returns none
        // keeps the caller's value.
        if (newNativeId.length() > 0) nativeId = newNativeId;
    } else {
        // The error text is fetched before the discard and the close make further calls on the
        // same database object.
        db->getLastError(message);
    }
    return recordCloseAfterWrite(handle, written);
}

void recordDiscardPending(int handle) {
    IDatabase* db = getRecordDatabase();
    if (db && handle) db->RecordsetDiscardPending(handle);
}

int recordCloseAfterWrite(int handle, int written) {
    // A row whose write failed is still pending in the record set, so it is dropped before the
    // close. The result is passed through, which lets callers end with this call.
    if (!written) recordDiscardPending(handle);
    recordClose(handle);
    return written;
}

int recordFailWithLastError(zekString& message) {
    // Returns 0 in every case, so that a failing caller can return this call directly. Without a
    // database the message stays as it was.
    if (IDatabase* db = getRecordDatabase()) db->getLastError(message);
    return 0;
}

int recordAddToColumn(const zekString& table, const zekString& column, const zekString& zekuid,
                      double change) {
    // The few texts (a balance, a stock count) are made once.
    thread_local std::vector<std::pair<std::pair<zekString, zekString>, zekString>> texts;
    // The addition happens inside one UPDATE, so no value is read first that another till could
    // change in between. A NULL column counts as 0: a change of -2.5 leaves -2.50 there, and 7.50
    // where 10.00 stood.
    auto known = std::find_if(texts.begin(), texts.end(), [&](const auto& entry) {
        return entry.first.first == table && entry.first.second == column;
    });
    if (known == texts.end()) {
        // Names are checked only when a text is made; those already in the list have passed. They
        // become part of the statement, where a name cannot be bound.
        if (!isPlainIdentifier(table) || !isPlainIdentifier(column)) return 0;
        // Keeps the list short. After clearing, the texts are simply made again when next asked
        // for.
        if (texts.size() >= 16) texts.clear();
        texts.emplace_back(std::make_pair(table, column), u"UPDATE " + table + u" SET " + column +
                                                              u" = ROUND(COALESCE(" + column +
                                                              u", 0) + ?, 2) WHERE zekuid = ?");
        // Adding to the vector may move its entries, so the iterator is taken anew.
        known = texts.end() - 1;
    }
    // Made in the room the move before left: balances and stock move several times a sale.
    thread_local SqlStatement move;
    move.text = known->second;
    // Both entries may still hold the last call's data, so kind and value are set each time. Their
    // order follows the statement: the change first, then the zekuid.
    move.values.resize(2);
    move.values[0].kind = SqlValue::Kind::Real;
    move.values[0].real = change;
    move.values[1].kind = SqlValue::Kind::Text;
    move.values[1].text = zekuid;
    return recordExecute(move);
}

int recordFindZekuid(const zekString& table, const std::vector<RecordCondition>& conditions, zekString& id) {
    int handle = recordOpenFirstRow(table, conditions);
    if (!handle) return 0;
    zekString found;
    if (getRecordDatabase()->RecordsetMoveFirst(handle))
        getRecordDatabase()->RecordsetGetFieldValue(handle, u"zekuid", found);
    recordClose(handle);
    // No match and a failed open both give 0, and id is then left as the caller had it.
    if (found.length() == 0) return 0;
    id = found;
    return 1;
}

int recordDeleteMatching(const zekString& table, const std::vector<RecordCondition>& conditions,
                         zekString& message) {
    if (auto* concrete = dynamic_cast<zekDatabase*>(getRecordDatabase())) {
        const int removed = concrete->deleteFilteredRows(table, filtersOf(conditions));
        // A negative result means that the direct delete was not made and the record set route
        // follows; 0 is a failure with its error text.
        if (removed >= 0) return removed ? 1 : recordFailWithLastError(message);
    }
    int handle = recordOpen(table, conditions);
    if (!handle) return recordFailWithLastError(message);
    // Starts as success, because having no matching rows to delete is not a failure.
    int removed = 1;
    IDatabase* db = getRecordDatabase();
    if (db->RecordsetMoveFirst(handle) && !db->RecordsetDeleteAll(handle))
        removed = recordFailWithLastError(message);
    recordClose(handle);
    return removed;
}

int recordExistsActive(const zekString& table, const std::vector<zekString>& columns,
                       const std::vector<zekString>& values) {
    IDatabase* db = getRecordDatabase();
    if (!db) return 0;
    return db->selectActiveByField(table, columns, values) ? 1 : 0;
}

int recordExecute(const SqlStatement& statement) {
    std::int64_t ignored = 0;
    return recordExecuteCounted(statement, ignored);
}

int recordExecuteCounted(const SqlStatement& statement, std::int64_t& changed) {
    // Stays -1 where the number of changed rows is not known, which includes success through the
    // text route below.
    changed = -1;
    IDatabase* db = getRecordDatabase();
    if (!db) return 0;
    if (auto* concrete = dynamic_cast<zekDatabase*>(db)) {
        if (!concrete->isOpen() || !concrete->executeStatement(statement)) return 0;
        changed = concrete->lastChangeCount();
        return 1;
    }
    // Another database object only takes text: the values go in as quoted literals.
    zekString text;
    size_t next = 0;
    const zekString& source = statement.text;
    for (int i = 0; i < source.length(); ++i) {
        char16_t unit = source.charAt(i);
        // Values are used up in order, one for each question mark; once none are left, further
        // question marks are copied as they stand.
        if (unit != u'?' || next >= statement.values.size()) {
            text.appendChar(unit);
            continue;
        }
        const SqlValue& value = statement.values[next++];
        switch (value.kind) {
        case SqlValue::Kind::Text:
            // Text goes through sqlQuoted, while numbers are written bare, a real one with six
            // decimals.
            text.append(sqlQuoted(value.text));
            break;
        case SqlValue::Kind::Real:
            text.append(zekString::fromDouble(value.real, 6));
            break;
        case SqlValue::Kind::Integer:
            text.append(zekString::fromInt64(value.integer));
            break;
        }
    }
    return db->executeSql(text);
}

int recordDeleteRow(const zekString& table, const zekString& zekuid) {
    // Succeeds also when no row has this key; recordDeleteOneRow is the one that demands a row.
    return recordDeleteWhere(table, u"zekuid", zekuid);
}

int recordDeleteOneRow(const zekString& table, const zekString& zekuid) {
    // The empty key is refused first, and the table name must be a plain identifier because it is
    // joined into the text.
    if (zekuid.length() == 0 || !isPlainIdentifier(table)) return 0;
    SqlStatement statement(u"DELETE FROM " + table + u" WHERE zekuid = ?");
    statement.values.push_back(SqlValue::ofText(zekuid));
    std::int64_t changed = 0;
    // Exactly one row must have gone. A statement that ran but matched nothing gives 0, so a row
    // that another till has already deleted is noticed.
    return recordExecuteCounted(statement, changed) && changed == 1 ? 1 : 0;
}

int recordReadUpdateStamp(const zekString& table, const zekString& zekuid, zekString& stamp) {
    // Cleared first, so a row that is missing or cannot be read does not leave an older stamp
    // behind.
    stamp = zekString();
    const int handle = recordOpenFirstRow(table, {{u"zekuid", zekuid}});
    if (!handle) return 0;
    IDatabase* db = getRecordDatabase();
    const int read =
        db->RecordsetMoveFirst(handle) && db->RecordsetGetFieldValue(handle, u"updatedatetime", stamp);
    recordClose(handle);
    return read;
}

int recordWriteUpdateStamp(const zekString& table, const zekString& zekuid, const zekString& stamp) {
    if (zekuid.length() == 0 || !isPlainIdentifier(table)) return 0;
    // Sets the stamp by a plain UPDATE of that one column, with the stamp bound first and the key
    // second.
    SqlStatement statement(u"UPDATE " + table + u" SET updatedatetime = ? WHERE zekuid = ?");
    statement.values.push_back(SqlValue::ofText(stamp));
    statement.values.push_back(SqlValue::ofText(zekuid));
    return recordExecute(statement);
}

int recordDeleteWhere(const zekString& table, const zekString& column, const zekString& value) {
    // An empty value is refused: it would match every row where the column is empty, not one
    // chosen row.
    if (value.length() == 0 || !isPlainIdentifier(table) || !isPlainIdentifier(column)) return 0;
    SqlStatement statement(u"DELETE FROM " + table + u" WHERE " + column + u" = ?");
    statement.values.push_back(SqlValue::ofText(value));
    return recordExecute(statement);
}

int recordDeactivateRow(const zekString& table, const zekString& zekuid) {
    if (zekuid.length() == 0 || !isPlainIdentifier(table)) return 0;
    // The row stays in the table and is only marked. Reads through everyLocationClause then pass
    // over it unless they name isActive themselves.
    SqlStatement statement(u"UPDATE " + table + u" SET isactive = 'N' WHERE zekuid = ?");
    statement.values.push_back(SqlValue::ofText(zekuid));
    return recordExecute(statement);
}

NativeConnection* recordNativeConnection() {
    auto* concrete = dynamic_cast<zekDatabase*>(getRecordDatabase());
    return concrete ? concrete->getNativeConnection() : nullptr;
}

void setRowValue(std::vector<ColumnValuePair>& values, const zekString& column, const zekString& value) {
    // Names are compared without regard to case, so one column does not enter the row twice under
    // two spellings. A value replaced keeps its place; a new one goes to the end.
    for (ColumnValuePair& pair : values) {
        if (pair.name.equalsNoCase(column)) {
            pair.value = value;
            return;
        }
    }
    values.emplace_back(column, value);
}

void removeRowValue(std::vector<ColumnValuePair>& values, const zekString& column) {
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i].name.equalsNoCase(column)) {
            values.erase(values.begin() + static_cast<std::ptrdiff_t>(i));
            // Returns straight after the erase, which shifts the later entries; only the first
            // match is removed.
            return;
        }
    }
}

RecordTransaction::RecordTransaction() : m_database(getRecordDatabase()) {
    // The database object is kept from here on, so commit and rollback reach the one that began,
    // even if the context changes meanwhile. When the begin fails, both do nothing and return 0.
    m_begun = m_database && m_database->beginTransaction() ? 1 : 0;
}

RecordTransaction::~RecordTransaction() {
    // Undoes the work when the scope is left without a commit, through an early return or an
    // exception; after a finished commit or rollback it does nothing.
    rollback();
}

int RecordTransaction::commit() {
    if (!m_begun || m_done) return 0;
    if (m_database->commitTransaction()) {
        m_done = 1;
        return 1;
    }
    // A refused commit is rolled back at once, so the transaction does not stay open until the
    // object goes.
    rollback();
    return 0;
}

int RecordTransaction::rollback() {
    if (!m_begun || m_done) return 0;
    // Marked as finished before the call, so a rollback that fails is not tried again by the
    // destructor.
    m_done = 1;
    return m_database->rollbackTransaction();
}

int recordEnsureTable(IDatabase* db, const SqlTableDefinition& definition) {
    auto* concrete = dynamic_cast<zekDatabase*>(db);
    // Acts only on an SQLite connection of a zekDatabase; anything else returns 0 with nothing
    // done. The 1 further down says that the table was asked for, not that it was built.
    if (!concrete || concrete->GetConnectionType() != kConnectionSqlite) return 0;
    // A refusal is seen by the build's check afterwards, as a refused statement is.
    concrete->ensureTable(definition);
    return 1;
}
