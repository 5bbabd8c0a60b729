#include "database/RecordsetSlot.h"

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
    slot.currentRow = 0;
    slot.columns.clear();
    slot.page.clear();
}
