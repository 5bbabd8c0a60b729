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

    IDatabase* db = getRecordDatabase();
    if (!db) return 0;
    std::vector<ColumnValuePair> keys;
    for (const char16_t* column : keyColumns) {
        zekString value;
        for (const ColumnValuePair& pair : values) {
            if (pair.name.equalsNoCase(column)) {
                value = pair.value;
                break;
            }
        }
        keys.emplace_back(column, value);
    }
    zekString newZekuid;
    int isThere = 0;
    int result = db->InsertOrUpdateRecord(table, values, keys, 0, isThere, newZekuid, nativeId);
    existed = isThere;
    return result;
}
