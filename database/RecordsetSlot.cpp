#include "database/RecordsetSlot.h"

#include <sqlite3.h>

#include <charconv>

namespace {

char16_t foldedAscii(char16_t unit) {
    return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - 32) : unit;
}

// False only when both are ASCII and differ in more than case; the full comparison decides the rest.
bool mayBeSameLetter(char16_t a, char16_t b) {
    return a >= 0x80 || b >= 0x80 || foldedAscii(a) == foldedAscii(b);
}

} // namespace

bool isSameNameNoCase(const zekString& a, const zekString& b) {
    const int length = a.length();
    if (b.length() != length) return false;
    return length == 0 || (mayBeSameLetter(a.charAt(0), b.charAt(0)) && a.equalsNoCase(b));
}

namespace {

// The first position before end of a column of that name; -1 when absent.
int findColumnBefore(const std::vector<ColumnDescription>& columns, const zekString& name, size_t end) {
    for (size_t i = 0; i < end; ++i)
        if (isSameNameNoCase(columns[i].name, name)) return static_cast<int>(i);
    return -1;
}

} // namespace

int findColumn(const std::vector<ColumnDescription>& columns, const zekString& name) {
    return findColumnBefore(columns, name, columns.size());
}

int findColumnNear(const std::vector<ColumnDescription>& columns, const zekString& name, int& hint) {
    const int next = hint + 1;
    if (next >= 0 && next < static_cast<int>(columns.size())) {
        // Only the first column of a name counts; a later one of the same name is never the hint.
        const zekString& candidate = columns[static_cast<size_t>(next)].name;
        if (candidate.length() == name.length() && candidate.equalsNoCase(name) &&
            findColumnBefore(columns, name, static_cast<size_t>(next)) < 0)
            return hint = next;
    }
    const int found = findColumn(columns, name);
    if (found >= 0) hint = found;
    return found;
}

int openSlotRecordCount(const RecordsetSlot* slot, std::int64_t& count) {
    if (!slot || !slot->isOpen) return 0;
    count = slot->recordCount;
    return 1;
}

int openSlotPosition(const RecordsetSlot* slot, std::int64_t& row) {
    if (!slot || !slot->isOpen) return 0;
    // An added row not yet written stands after the last one: never a stored row's place.
    row = slot->isNewRow ? slot->recordCount : slot->currentRow;
    return 1;
}

void startOpening(RecordsetSlot& slot, const zekString& table) {
    slot.tableName = table;
    slot.queryText = zekString();
    slot.recordCount = 0;
    slot.countPending = 0;
    slot.currentRow = 0;
    slot.columns.clear();
    slot.page.clear();
}

void assignCursorAscii(zekString& value, const char* bytes, size_t length) {
    // A text ends at a zero unit, as the cursor's does; only the unit 32 counts as a blank.
    size_t first = 0, end = length;
    for (size_t i = 0; i < end; ++i)
        if (bytes[i] == 0) end = i;
    while (first < end && bytes[first] == ' ') ++first;
    while (end > first && bytes[end - 1] == ' ') --end;
    value.assign(u"");
    for (size_t i = first; i < end; ++i) value.appendChar(static_cast<unsigned char>(bytes[i]));
}

const zekString& recordsetRowValue(RecordsetRow& row, size_t place) {
    zekString& value = row.values[place];
    if (place >= row.raw.size() || row.raw[place].kind == RecordsetRawValue::Kind::Made) return value;
    RecordsetRawValue& raw = row.raw[place];
    // Into the value's own room, which a row of the page before left there.
    if (raw.kind == RecordsetRawValue::Kind::Ascii) {
        assignCursorAscii(value, row.rawBytes.data() + raw.offset, raw.length);
    } else {
        char text[64];
        size_t length = 0;
        if (raw.kind == RecordsetRawValue::Kind::Integer) {
            length = static_cast<size_t>(std::to_chars(text, text + sizeof text, raw.integer).ptr - text);
        } else {
            // The engine's own text of a floating-point value.
            sqlite3_snprintf(static_cast<int>(sizeof text), text, "%!.15g", raw.real);
            length = std::char_traits<char>::length(text);
        }
        assignCursorAscii(value, text, length);
    }
    raw.kind = RecordsetRawValue::Kind::Made;
    return value;
}

void makeRecordsetRowValues(RecordsetRow& row) {
    for (size_t place = 0; place < row.raw.size() && place < row.values.size(); ++place)
        recordsetRowValue(row, place);
}

void setRecordsetRowValue(RecordsetRow& row, size_t place, const zekString& value) {
    row.values[place] = value;
    if (place < row.raw.size()) row.raw[place].kind = RecordsetRawValue::Kind::Made;
}
