#include "app/settings/settingsScreenKit.h"

#include "ui/grids/zekGrid.h"
#include "ui/windowing/zekTablePanel.h"

void layOutSettingsPanel(zekTablePanel& panel, int left, int top, int right, int bottom,
                         std::initializer_list<int> columns, std::initializer_list<int> rows) {
    panel.setMargins(left, top, right, bottom);
    for (int size : columns) panel.addColumn(size, -1);
    for (int size : rows) panel.addRow(size, -1);
}

std::int64_t selectedGridRow(zekGrid& grid) {
    const std::int64_t row = grid.getSelectedRow();
    return row >= 0 && row < grid.getRowCount() ? row : -1;
}

zekString gridText(zekGrid& grid, std::int64_t row, const zekString& column) {
    zekString text;
    if (!grid.getValue(row, column, text)) return zekString();
    return text;
}
