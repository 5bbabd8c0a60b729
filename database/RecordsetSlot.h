#pragma once

#include "database/RecordsetFilter.h"
#include "foundation/zekString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class zekFile;

// One column of a table or of a query result.
struct ColumnDescription {
    zekString name;
    // A cursor keeps the current row's value of the column here; empty elsewhere.
    zekString value;
    int size = 0; // length in characters
    int isNumeric = 0;
    int reserved = 0; // always 0
    zekString typeName;
    int isNullable = 0;
    int isPrimaryKey = 0;
};

// The names are equal without regard to case; names of another length or first letter are told
// apart without the full comparison.
bool isSameNameNoCase(const zekString& a, const zekString& b);

// Position of the first column of that name, compared without regard to case; -1 when absent.
int findColumn(const std::vector<ColumnDescription>& columns, const zekString& name);
// The same, trying first the column after the hint: values are mostly read and set in column
// order. The hint becomes the position found.
int findColumnNear(const std::vector<ColumnDescription>& columns, const zekString& name, int& hint);

// A column name with its value as text. Values travel as they are: no quote is stripped or
// doubled on the way, the statements bind them.
struct ColumnValuePair {
    ColumnValuePair() = default;
    ColumnValuePair(zekString name, zekString value) : name(std::move(name)), value(std::move(value)) {}

    zekString name;
    zekString value;
};

// A value of a fetched row as the engine gave it, made into its text only when it is read: most
// readers ask for a few of a row's columns.
struct RecordsetRawValue {
    enum class Kind : unsigned char {
        Made,    // the row's text at that place is the value
        Integer, // a whole number
        Real,    // a floating-point number
        Ascii,   // ASCII bytes of the row's byte store, blanks at either end not yet taken off
    };
    Kind kind = Kind::Made;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    std::int64_t integer = 0;
    double real = 0;
};

// One row of a record set's page.
struct RecordsetRow {
    // Only the query cache uses these two (always -1 and its row number there).
    std::int64_t reserved = 0;
    std::int64_t rowNumber = 0;
    // A value was set and not yet written.
    int changed = 0;
    // Which values were set (by column position): an update writes only these, so a figure that
    // another till moved after the page was read is not put back.
    std::vector<unsigned char> changedColumns;
    zekString zekuid;
    // One value per entry of the slot's column list, in the same order; read them through
    // recordsetRowValue, which makes those still raw.
    std::vector<zekString> values;
    // Empty, or one entry per value: those not Made are not yet in values.
    std::vector<RecordsetRawValue> raw;
    std::string rawBytes;
};

// ASCII bytes into the text's own room as the cursor gives a text: up to a zero unit, without the
// blanks at either end.
void assignCursorAscii(zekString& value, const char* bytes, size_t length);
// The row's value at the place (within values), made from what the engine gave where it is not
// yet; as the cursor gives it: trimmed, a number as the engine writes it.
const zekString& recordsetRowValue(RecordsetRow& row, size_t place);
// Every value of the row made.
void makeRecordsetRowValues(RecordsetRow& row);
// The value at the place replaced.
void setRecordsetRowValue(RecordsetRow& row, size_t place, const zekString& value);

// The state of one record set.
struct RecordsetSlot {
    int handle = 0;
    int isOpen = 0;
    // Set while a DISTINCT list is given; such a record set never writes.
    int isReadOnly = 0;
    std::int64_t recordCount = 0;
    // The count is not taken yet: recordCount holds only the rows seen so far. A full first page
    // leaves it so until someone asks for the count, a walk runs past the last row or a write
    // comes.
    int countPending = 0;
    std::int64_t currentRow = 0;
    std::int64_t pageStart = 0;
    // Only the query cache keeps a row file.
    std::shared_ptr<zekFile> rowFile;
    zekString rowFilePath;
    zekString tableName;
    zekString sortColumn;
    int ascending = 0;
    zekString distinctColumns;
    zekString clause; // literal where, group-by and order-by text
    // Bound to the clause's "?" markers, in order.
    std::vector<zekString> clauseValues;
    std::vector<RecordsetFilter> filters;
    std::vector<ColumnDescription> columns;
    // Where the last look-up of a column by name found it.
    int columnHint = -1;
    std::vector<RecordsetRow> page;
    // The rows of the page before, whose strings the next page fills again rather than
    // allocating its own.
    std::vector<RecordsetRow> spareRows;
    // The row being added, in the order its columns were first set.
    std::vector<ColumnValuePair> newRow;
    int isNewRow = 0;
    // Opened for its first row alone (RecordsetOpenFirstRow).
    int firstRowOnly = 0;
    // The SELECT that fetchPage runs again; "NEWRECORDSET" for a record set opened empty.
    zekString queryText;
};

// Starts opening a slot on the table: query text, record count, current row, column list and
// page are cleared.
void startOpening(RecordsetSlot& slot, const zekString& table);

// The record count and the current row of an open record set; 0 for a missing or closed one,
// the out value then left alone.
int openSlotRecordCount(const RecordsetSlot* slot, std::int64_t& count);
int openSlotPosition(const RecordsetSlot* slot, std::int64_t& row);

// Query text of a record set opened empty for adding rows.
inline constexpr const char16_t* kNewRecordsetQuery = u"NEWRECORDSET";

// Rows held in memory per record set.
inline constexpr int kRecordsetPageSize = 50;
