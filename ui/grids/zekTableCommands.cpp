// The data table's own commands: the cell menu, the export menu, the exports and printing.

#include "ui/grids/zekTable.h"

#include "foundation/clipboard.h"
#include "foundation/dates.h"
#include "ui/grids/tableExport.h"
#include "ui/windowing/reportServices.h"
#include "ui/windowing/zekPopupMenu.h"

void zekTable::showCellMenu(int px, int py) {
    const int column = columnAtX(px);
    if (column < 0) return;
    const std::int64_t row = rowAt(px, py);
    if (row < 0) return;
    const ListBaseColumn& pressed = columns[static_cast<size_t>(column)];
    zekString value;
    if (!getValue(row, pressed.name, value)) return;

    zekPopupMenu menu;
    menu.addItem(u"Show full cell value", kShowFullValueCommand, 1);
    menu.addSeparator();
    menu.addItem(u"Copy", kCopyCommand, 1);
    if (editable) menu.addItem(u"Paste", kPasteCommand, 1);
    zekPoint screen(px, py);
    clientToScreen(screen);
    const int command = menu.show(screen.x, screen.y, getWindow());

    // A password is a secret: never shown in full nor put on the clipboard.
    const bool secret = pressed.type == zekGridType::Password;
    if (command == kShowFullValueCommand) {
        showErrorMessage(secret ? getDisplayText(column, value) : value, u"Full Cell Value");
    } else if (command == kCopyCommand) {
        if (!secret) copyToClipboard(value);
    } else if (command == kPasteCommand) {
        zekString pasted;
        if (pasteFromClipboard(pasted) && pasted.length() > 0 && setValue(row, pressed.name, pasted))
            repaint();
    }
}

void zekTable::showExportMenu(int px, int py) {
    zekPopupMenu menu;
    menu.addItem(u"Export to Excel", kExportExcelCommand, 1);
    menu.addItem(u"Export to Text (Pipe Delimited Text File)", kExportTextCommand, 1);
    menu.addItem(u"Print", kPrintCommand, 1);
    zekPoint screen(px, py);
    clientToScreen(screen);
    switch (menu.show(screen.x, screen.y, getWindow())) {
    case kExportExcelCommand:
        exportToExcel();
        break;
    case kExportTextCommand:
        exportToText();
        break;
    case kPrintCommand:
        print();
        break;
    default:
        break;
    }
}

int zekTable::print() {
    getRowCount();
    std::int64_t row = 0;
    if (!selectFirstRow(row)) return 0;
    std::unique_ptr<IGenericReport> report = createGenericReport();
    if (!report) return 0;

    zekString today;
    todayYmd(today);
    report->setTitle(formatDateForDisplay(today), title, zekString());
    for (int line = 1; line <= 4; ++line) report->setHeaderLine(line, zekString());
    // Every column, hidden and button columns too.
    for (const ListBaseColumn& column : columns) report->addColumn(column.caption, column.weight, 4);
    do {
        for (int i = 0; i < getColumnCount(); ++i) {
            const ListBaseColumn& column = columns[static_cast<size_t>(i)];
            zekString text;
            if (!column.totals) {
                zekString value;
                getValue(row, column.name, value);
                switch (column.type) {
                case zekGridType::Lookup:
                case zekGridType::Date:
                case zekGridType::Password:
                case zekGridType::Time:
                case zekGridType::Stamp:
                    text = getDisplayText(i, value);
                    break;
                default:
                    text = value;
                    break;
                }
            }
            report->setCell(column.caption, text);
        }
        report->endRow();
    } while (selectNextRow(row));
    return report->printReport();
}

namespace {

// The table's exports read the visible columns in column order.
class TableExportSource : public zekExportSource {
public:
    explicit TableExportSource(zekTable& table) : table(table) {}
    int getExportColumnCount() override { return table.visibleColumnCount(); }
    zekString getExportCaption(int column) override { return table.getColumn(column).caption; }
    int isExportNumberColumn(int column) override {
        return table.getColumn(column).type == zekGridType::Number;
    }
    std::int64_t getExportRowCount() override { return table.getRowCount(); }
    zekString getExportValue(std::int64_t row, int column) override {
        const zekTable::ListBaseColumn& shown = table.getColumn(column);
        zekString value;
        table.getValue(row, shown.name, value);
        return shown.type == zekGridType::Password ? maskedText(value) : value;
    }

private:
    zekTable& table;
};

} // namespace

void zekTable::exportToExcel() {
    TableExportSource source(*this);
    exportSourceToWorkbooks(this, source);
}

void zekTable::exportToText() {
    TableExportSource source(*this);
    exportSourceToPipeText(this, source);
}
