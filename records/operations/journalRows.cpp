#include "records/operations/journalRows.h"

#include "records/core/recordSupport.h"

int journalEntryDateIsSet(zekString& entryDate) {
    entryDate.trim();
    return entryDate.length() == 8 ? 1 : 0;
}

int saveJournalRow(const zekString& table, const zekString& zekuid, zekString& nativeId,
                   const std::vector<ColumnValuePair>& values, const std::vector<const char16_t*>& keyColumns,
                   zekString& message, int& existed) {
    if (zekuid.length() > 0) {
        existed = 1;
        zekString key = zekuid;
        return recordWriteRow(table, key, nativeId, values, message);
    }

    // One bound look-up of the key, exact on every column: it runs for every line of every
    // journal file.
    std::vector<zekString> names, wanted;
    for (const char16_t* column : keyColumns) {
        names.emplace_back(column);
        wanted.emplace_back();
        for (const ColumnValuePair& pair : values) {
            if (pair.name.equalsNoCase(column)) {
                wanted.back() = pair.value;
                break;
            }
        }
    }
    if (!getRecordDatabase()) return 0;
    existed = recordExistsActive(table, names, wanted);
    if (existed) return 1;
    // The database's refusal is not a refused line: message stays as it was.
    zekString newZekuid, refusal;
    return recordWriteRow(table, newZekuid, nativeId, values, refusal);
}
