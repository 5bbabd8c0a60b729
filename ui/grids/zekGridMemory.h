#pragma once

#include "ui/grids/zekGrid.h"

#include <vector>

struct zekGridMemoryRow {
    int rowFlag = 0;
    // Position i belongs to the grid's column i; shorter until a later column is set.
    std::vector<zekString> cells;
};

// A grid whose rows are texts kept in the grid itself, filled cell by cell by the screen.
class zekGridMemory : public zekGrid {
public:
    zekGridMemory();

    std::int64_t getRowCount() override { return static_cast<std::int64_t>(rows.size()); }
    std::int64_t addRow(int rowFlag) override;
    int saveChanges() override { return 1; }
    int hasRowButtons(std::int64_t row) override;
    int load(const zekString& orderBy, int ascending) override { return 0; }
    int isEditable() override { return 1; }
    int deleteRowAt(std::int64_t row) override;
    int deleteAllRows() override;
    int storeValue(std::int64_t row, const zekString& columnName, const zekString& text) override;
    int fetchValue(std::int64_t row, const zekString& columnName, zekString& text) override;

private:
    std::vector<zekGridMemoryRow> rows;
};
