#include "app/settings/settingsScreenKit.h"

#include "database/IDatabase.h"
#include "records/core/recordContext.h"
#include "ui/grids/zekGrid.h"
#include "ui/widgets/zekLabel.h"
#include "ui/windowing/zekTablePanel.h"

void layOutSettingsPanel(zekTablePanel& panel, int left, int top, int right, int bottom,
                         std::initializer_list<int> columns, std::initializer_list<int> rows) {
    panel.setMargins(left, top, right, bottom);
    for (int size : columns) panel.addColumn(size, -1);
    for (int size : rows) panel.addRow(size, -1);
}

void addCaptionedFields(zekTablePanel& panel, int captionColumn, int firstRow,
                        std::initializer_list<CaptionedField> rows) {
    int row = firstRow;
    for (const CaptionedField& r : rows) {
        panel.add(r.caption, captionColumn, row, 1, 1);
        panel.add(r.field, captionColumn + 1, row++, r.span, 1);
    }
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

zekString storeFailureText(const zekString& message) {
    if (message.length() > 0) return message;
    zekString reason;
    if (IDatabase* db = getRecordDatabase()) db->getLastError(reason);
    return reason.length() > 0 ? reason : zekString(u"The database did not accept the change.");
}
