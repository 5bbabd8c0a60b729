#include "ui/grids/zekGrid.h"

#include "database/IDatabase.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekApplication.h"

namespace {

// Lookups offer at most this many loaded pairs besides the fixed one.
constexpr int kMaxLookupPairs = 256;

bool isTrueText(const zekString& text) {
    return text.equalsNoCase(u"Y") || text.equalsNoCase(u"TRUE");
}

} // namespace

zekGrid::zekGrid() {
    className = u"zekGrid";
}

zekGrid::~zekGrid() = default;

// ---- Columns ----

int zekGrid::addColumn(const zekString& name, const zekString& caption, int widthWeight, int alignment,
                       int editable, int typeCode, const zekString& format, int, int, const zekColor&,
                       const zekColor&, int visible, int, int, int, int, const zekString&, const zekString&,
                       int) {
    zekGridColumn column;
    column.name = name;
    column.caption = caption;
    column.widthWeight = widthWeight;
    column.alignment = alignment;
    column.editable = editable;
    column.typeCode = typeCode;
    column.format = format;
    column.visible = visible;
    if (visible) {
        auto at = columns.begin();
        while (at != columns.end() && at->visible) ++at;
        columns.insert(at, column);
    } else {
        columns.push_back(column);
    }
    repaint();
    return static_cast<int>(columns.size()) - 1;
}

const zekGridColumn* zekGrid::getColumn(int index) const {
    if (index < 0 || index >= static_cast<int>(columns.size())) return nullptr;
    return &columns[static_cast<size_t>(index)];
}

int zekGrid::findColumnIndex(const zekString& name) const {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.equalsNoCase(name)) return static_cast<int>(i);
    return -1;
}

int zekGrid::visibleColumnCount() const {
    int count = 0;
    for (const zekGridColumn& column : columns)
        if (column.visible) ++count;
    return count;
}

int zekGrid::setLookupColumn(const zekString& columnName, const zekString& table, const zekString& keyColumn,
                             const zekString& displayColumns) {
    const int index = findColumnIndex(columnName);
    if (index < 0 || columns[static_cast<size_t>(index)].typeCode != zekGridType::Lookup) return 0;
    zekGridColumn& column = columns[static_cast<size_t>(index)];
    column.lookupTable = table;
    column.lookupKeyColumn = keyColumn;
    column.lookupDisplayColumns = displayColumns;
    loadLookupPairs(column);
    return 1;
}

void zekGrid::loadLookupPairs(zekGridColumn& column) {
    column.lookupPairs.clear();
    auto addPair = [&](const zekString& key, const zekString& text) {
        zekProperty pair;
        pair.key = key;
        pair.label = text;
        column.lookupPairs.push_back(pair);
    };
    if (column.lookupTable.contains(u"Employee", false)) {
        addPair(u"0", u"Administrator");
    } else if (column.lookupTable.contains(u"Customer", false)) {
        zekString walkIn;
        getApplication().getWalkInCustomerId(walkIn);
        addPair(walkIn, u"Walk-in Customer");
    }
    IDatabase* db = getApplication().getDatabase();
    int handle = 0;
    if (!db || !db->RecordsetCreate(handle)) return;
    if (db->RecordsetOpen(handle, column.lookupTable, zekString(), 1) && db->RecordsetMoveFirst(handle)) {
        std::vector<zekString> displayColumns;
        column.lookupDisplayColumns.splitBySeparator(u"+", displayColumns);
        int loaded = 0;
        do {
            zekString key;
            db->RecordsetGetFieldValue(handle, column.lookupKeyColumn, key);
            if (key.length() == 0) continue;
            zekString text;
            bool first = true;
            for (const zekString& display : displayColumns) {
                zekString part;
                if (!db->RecordsetGetFieldValue(handle, display, part)) continue;
                if (!first) text.append(u" ");
                text.append(part);
                first = false;
            }
            addPair(key, text);
            if (++loaded >= kMaxLookupPairs) break;
        } while (db->RecordsetMoveNext(handle));
    }
    db->RecordsetClose(handle);
}

void zekGrid::addFilter(const zekString& column, const zekString& operatorText, const zekString& value,
                        int firstFlag, int secondFlag) {
    filters.push_back({column, operatorText, value, firstFlag, secondFlag});
}

// ---- Display settings ----

void zekGrid::setTitle(const zekString& text) {
    title = text;
    repaint();
}

void zekGrid::setShowRowNumbers(int flag) {
    showRowNumbers = flag;
    repaint();
}

void zekGrid::setShowPager(int flag) {
    showPager = flag;
    repaint();
}

void zekGrid::setRowHeight(int pixels) {
    minimumRowHeight = pixels;
    repaint();
}

void zekGrid::setShowAddButton(int flag) {
    showAddButton = flag;
    repaint();
}

void zekGrid::setShowDeleteButton(int flag) {
    showDeleteButton = flag;
    repaint();
}

// ---- Values ----

int zekGrid::getValue(std::int64_t row, const zekString& columnName, zekString& text) {
    text = zekString();
    if (!hasRow(row)) return 0;
    const int index = findColumnIndex(columnName);
    if (index >= 0 && columns[static_cast<size_t>(index)].typeCode == zekGridType::Computed) {
        if (computedListener) text = computedListener->getComputedValue(getId(), row, columnName);
        return 1;
    }
    return fetchValue(row, columnName, text);
}

int zekGrid::setValue(std::int64_t row, const zekString& columnName, const zekString& text) {
    if (!hasRow(row)) return 0;
    if (!storeValue(row, columnName, text)) return 0;
    repaint();
    return 1;
}

int zekGrid::getValueAsLong(std::int64_t row, const zekString& columnName, long& value) {
    zekString text;
    if (!getValue(row, columnName, text)) return 0;
    value = text.toLong();
    return 1;
}

int zekGrid::getValueAsDouble(std::int64_t row, const zekString& columnName, double& value) {
    zekString text;
    if (!getValue(row, columnName, text)) return 0;
    value = text.toDouble(-1);
    return 1;
}

int zekGrid::getValueAsBool(std::int64_t row, const zekString& columnName, int& value) {
    zekString text;
    if (!getValue(row, columnName, text)) return 0;
    value = isTrueText(text) ? 1 : 0;
    return 1;
}

int zekGrid::getSelectedValue(const zekString& columnName, zekString& text) {
    return getValue(selectedRow, columnName, text);
}

int zekGrid::setSelectedValue(const zekString& columnName, const zekString& text) {
    return setValue(selectedRow, columnName, text);
}

// ---- Selection and rows ----

std::int64_t zekGrid::getSelectedRow() {
    if (getRowCount() <= 0) return -1;
    return selectedRow;
}

int zekGrid::selectRow(std::int64_t row) {
    if (row < 0 || row >= getRowCount()) return 0;
    if (row == selectedRow) return 1;
    selectedRow = row;
    if (row < firstVisibleRow) firstVisibleRow = row;
    armCellEdit();
    repaint();
    return 1;
}

int zekGrid::deleteRow(std::int64_t row) {
    if (row < 0 || row >= getRowCount()) return 0;
    if (!deleteRowAt(row)) return 0;
    const std::int64_t rows = getRowCount();
    if (selectedRow >= 0 && selectedRow < rows) {
        repaint();
        return 1;
    }
    selectedRow = rows - 1;
    repaint();
    fireRowSelected();
    return 1;
}

int zekGrid::removeAllRows() {
    if (getRowCount() <= 0 || !deleteAllRows()) return 0;
    firstVisibleRow = 0;
    lastVisibleRow = -1;
    selectedRow = -1;
    changed = 0;
    wholeTextSelected = 0;
    repaint();
    return 1;
}

void zekGrid::clearSelectionState() {
    selectedRow = -1;
    currentColumn = -1;
    firstVisibleRow = 0;
}

int zekGrid::reset() {
    columns.clear();
    deleteAllRows();
    filters.clear();
    selectedRow = -1;
    currentColumn = -1;
    lastVisibleRow = -1;
    firstVisibleRow = 0;
    changed = 0;
    wholeTextSelected = 0;
    resetCaret();
    pointerX = -1;
    pointerY = -1;
    pressed = 0;
    repaint();
    return 1;
}

int zekGrid::clearChanged() {
    changed = 0;
    repaint();
    return 1;
}

void zekGrid::selectAddedRow(std::int64_t row) {
    if (row >= 0) selectedRow = row;
    repaint();
}

// ---- Actions ----

bool zekGrid::isAddRowAction(const zekString& text) const {
    return isEnabled() && text.equalsNoCase(u"ADDROW");
}

bool zekGrid::isEditRowAction(const zekString& text) const {
    return isEnabled() && text.equalsNoCase(u"EDITROW");
}

bool zekGrid::isDeleteRowAction(const zekString& text) const {
    return isEnabled() && text.equalsNoCase(u"DELETEROW");
}

// ---- Events ----

void zekGrid::fireRowSelected() {
    SelectionEvent event;
    event.setId(getId());
    event.setSourceId(getId());
    event.selectedRow = selectedRow;
    fireSelectionEvent(&event);
}

void zekGrid::fireCellChanged(std::int64_t row, int column, const zekString& oldText,
                              const zekString& newText) {
    ChangeEvent event;
    event.setId(getId());
    event.setSourceId(getId());
    event.row = row;
    event.column = column;
    event.oldText = oldText;
    event.newText = newText;
    fireDataChangeEvent(&event);
}

void zekGrid::fireCommand(const zekString& command, const zekString& second) {
    ActionEvent event;
    event.setId(getId());
    event.setSourceId(getId());
    event.commandText = command;
    event.firstText = command;
    event.secondText = second;
    fireActionEvent(&event);
}

// ---- Exports ----

zekString zekGrid::getExportCaption(int column) {
    const zekGridColumn* c = getColumn(column);
    return c ? c->caption : zekString();
}

int zekGrid::isExportNumberColumn(int column) {
    const zekGridColumn* c = getColumn(column);
    return c && c->typeCode == zekGridType::Number ? 1 : 0;
}

zekString zekGrid::getExportValue(std::int64_t row, int column) {
    const zekGridColumn* c = getColumn(column);
    zekString text;
    if (!c) return text;
    getValue(row, c->name, text);
    return c->typeCode == zekGridType::Password ? maskedText(text) : text;
}

void zekGrid::exportToExcel() {
    exportSourceToWorkbooks(this, *this);
}

void zekGrid::exportToPipeText() {
    exportSourceToPipeText(this, *this);
}
