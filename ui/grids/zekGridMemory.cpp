/*
 * Holds a grid's rows in the object itself, each as a flag and a list of cell texts. addRow
 * appends a row without cells, storeValue pads it before writing, and fetchValue reads a cell that
 * is not there yet as empty text. Cells are matched to columns by position.
 */
#include "ui/grids/zekGridMemory.h"

namespace {

// Cells padded in one store at most.
constexpr int kMaxPadding = 5000;

} // namespace

zekGridMemory::zekGridMemory() {
    className = u"zekGrid";
}

std::int64_t zekGridMemory::addRow(int rowFlag) {
    const size_t before = rows.size();
    rows.push_back({rowFlag, {}});
    if (rows.size() == before) return -1;
    const std::int64_t row = static_cast<std::int64_t>(rows.size()) - 1;
    selectAddedRow(row);
    return row;
}

int zekGridMemory::hasRowButtons(std::int64_t row) {
    if (row < 0 || row >= getRowCount()) return 0;
    return rows[static_cast<size_t>(row)].rowFlag;
}

int zekGridMemory::deleteRowAt(std::int64_t row) {
    if (row < 0 || row >= getRowCount()) return 0;
    // The rows behind it move up by one index, so row numbers kept elsewhere then mean the next
    // row.
    rows.erase(rows.begin() + row);
    return 1;
}

int zekGridMemory::deleteAllRows() {
    rows.clear();
    return 1;
}

int zekGridMemory::storeValue(std::int64_t row, const zekString& columnName, const zekString& text) {
    const int position = findColumnIndex(columnName);
    if (position < 0 || row < 0 || row >= getRowCount()) return 0;
    std::vector<zekString>& cells = rows[static_cast<size_t>(row)].cells;
    // The first store into a new row of a three-column grid adds three empty cells. The padding is
    // capped, so the position is checked again before the write.
    for (int added = 0; cells.size() < columns.size() && added < kMaxPadding; ++added) cells.emplace_back();
    if (static_cast<size_t>(position) >= cells.size()) return 0;
    cells[static_cast<size_t>(position)] = text;
    repaint();
    return 1;
}

int zekGridMemory::fetchValue(std::int64_t row, const zekString& columnName, zekString& text) {
    text = zekString();
    const int position = findColumnIndex(columnName);
    if (position < 0 || row < 0 || row >= getRowCount()) return 0;
    const std::vector<zekString>& cells = rows[static_cast<size_t>(row)].cells;
    if (static_cast<size_t>(position) < cells.size()) text = cells[static_cast<size_t>(position)];
    return 1;
}
