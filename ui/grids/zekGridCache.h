#pragma once

#include "ui/grids/zekGrid.h"

// A grid whose rows live in a table of the process's cache database, one text column per grid
// column; filled like a memory grid, sorted and filtered by the cache.
class zekGridCache : public zekGrid {
public:
    zekGridCache();
    // Closes the open record set; the table stays in the cache.
    ~zekGridCache() override;

    std::int64_t getRowCount() override;
    std::int64_t addRow(int rowFlag) override;
    int saveChanges() override;
    int hasRowButtons(std::int64_t row) override { return 1; }
    int load(const zekString& orderBy, int ascending) override;
    int isEditable() override { return 1; }
    int deleteRowAt(std::int64_t row) override;
    int deleteAllRows() override;
    int storeValue(std::int64_t row, const zekString& columnName, const zekString& text) override;
    int fetchValue(std::int64_t row, const zekString& columnName, zekString& text) override;

    // Creates the cache table for the current columns (hidden ones too) and opens it; the open
    // flag. Refused with a message when there are no columns.
    int createTable();
    int isOpen() const { return open; }
    const zekString& getTableName() const { return tableName; }

private:
    void close();

    int handle = 0;
    int open = 0;
    zekString tableName;
};
