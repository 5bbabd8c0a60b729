#include "ui/grids/zekTable.h"

#include "database/IDatabase.h"
#include "foundation/dates.h"
#include "ui/grids/tableExport.h"
#include "ui/windowing/zekApplication.h"

zekTable::zekTable() {
    className = u"zekTable";
}

zekTable::~zekTable() {
    closeBinding();
}

IDatabase* zekTable::database() const {
    return getApplication().getDatabase();
}

void zekTable::closeBinding() {
    if (bound) {
        if (IDatabase* db = database()) db->RecordsetClose(recordsetHandle);
    }
    bound = 0;
    recordsetHandle = 0;
}

void zekTable::setTitle(const zekString& text) {
    title = text;
    repaint();
}

int zekTable::addColumn(const zekString& name, const zekString& caption, int weight, int alignment,
                        int editableFlag, int type, const zekString& mask, int, int, zekColor cellBackground,
                        zekColor cellText, int visibleFlag, int, int, int, int totals, const zekString&,
                        const zekString&, int maximumLength) {
    ListBaseColumn column;
    column.name = name;
    column.caption = caption;
    column.weight = weight;
    column.width = weight;
    column.alignment = alignment;
    column.editable = editableFlag;
    // Screens ask for an option list by either code; keeping one lets every test of the type
    // name one code.
    column.type = type == zekGridType::OptionListAlias ? zekGridType::OptionList : type;
    column.mask = mask;
    column.cellBackground = cellBackground;
    column.cellText = cellText;
    column.visible = visibleFlag;
    column.totals = totals;
    column.maximumLength = maximumLength;
    if (column.type == zekGridType::Telephone) getApplication().getPhoneMask(column.mask);
    if (column.type == zekGridType::Date) {
        column.datePicker = editableFlag;
        column.editable = 0;
        if (column.datePicker) column.alignment = 0;
    }
    if (column.type == zekGridType::Button || column.type == zekGridType::Time ||
        column.type == zekGridType::Stamp)
        column.editable = 0;

    if (!column.visible) {
        column.weight = 0;
        columns.push_back(column);
    } else {
        columns.insert(columns.begin() + visibleColumnCount(), column);
    }
    return static_cast<int>(columns.size()) - 1;
}

int zekTable::addFilter(const zekString& column, const zekString& operatorText, const zekString& value,
                        int firstFlag, int secondFlag) {
    pendingFilters.push_back({column, operatorText, value, firstFlag, secondFlag});
    return 1;
}

int zekTable::load(const zekString& tableName, int repaintFlag) {
    reset();
    IDatabase* db = database();
    int handle = 0;
    if (db && db->RecordsetCreate(handle)) {
        // Every value goes to the record set as a condition, which binds it.
        for (const FilterEntry& filter : pendingFilters)
            db->RecordsetAddFilterColumn(handle, filter.column, filter.operatorText, filter.value,
                                         filter.secondFlag, filter.firstFlag);
        if (db->RecordsetOpen(handle, tableName, zekString(), 1)) {
            recordsetHandle = handle;
            bound = 1;
            pendingFilters.clear();
            // The count the rows and the scroll bar need is taken with the opening, not in the paint.
            getRowCount();
        } else {
            // The filters wait for the next load.
            db->RecordsetClose(handle);
        }
    }
    if (repaintFlag) repaint();
    return bound;
}

void zekTable::reset() {
    closeBinding();
    rowCount = 0;
    edit = {};
    // Set directly: unbound, the table has no rows, and selectCell refuses row 0.
    selectedRow = 0;
    selectedColumn = 0;
    firstVisibleRow = 0;
    lastVisibleRow = -1;
    firstShownColumn = 0;
}

std::int64_t zekTable::getRowCount() {
    rowCount = 0;
    if (bound) {
        if (IDatabase* db = database()) db->RecordsetGetRecordCount(recordsetHandle, rowCount);
    }
    return rowCount;
}

std::int64_t zekTable::getScrollRange() {
    return getRowCount();
}

int zekTable::getValue(std::int64_t row, const zekString& columnName, zekString& text) {
    text = zekString();
    if (row < 0 || row >= getRowCount()) return 0;
    const int index = findColumn(columnName);
    if (index >= 0 && columns[static_cast<size_t>(index)].type == zekGridType::Button) {
        text = columns[static_cast<size_t>(index)].caption;
        return 1;
    }
    if (!bound) return 0;
    IDatabase* db = database();
    if (!db || !db->RecordsetMoveTo(recordsetHandle, row)) return 0;
    return db->RecordsetGetFieldValue(recordsetHandle, columnName, text) ? 1 : 0;
}

int zekTable::setValue(std::int64_t, const zekString&, const zekString&) {
    return 0;
}

int zekTable::findColumn(const zekString& name) const {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.equalsNoCase(name)) return static_cast<int>(i);
    return -1;
}

int zekTable::visibleColumnCount() const {
    int count = 0;
    while (count < static_cast<int>(columns.size()) && columns[static_cast<size_t>(count)].visible) ++count;
    return count;
}

void zekTable::selectCell(std::int64_t row, int column) {
    getRowCount();
    if (rowCount == 0 && columns.empty()) {
        selectedRow = 0;
        selectedColumn = 0;
        return;
    }
    if (row < 0 || column < 0 || row >= rowCount || column >= static_cast<int>(columns.size())) return;
    const bool rowChanged = row != selectedRow;
    const bool changed = rowChanged || column != selectedColumn;
    selectedRow = row;
    selectedColumn = column;
    edit.dropDownOpen = 0;
    edit.cellEditing = 0;
    if (changed) edit.caret = 0;
    if (rowChanged) {
        SelectionEvent event;
        event.setId(getId());
        event.setSourceId(getId());
        event.selectedRow = row;
        fireSelectionEvent(&event);
    }
}

int zekTable::selectFirstRow(std::int64_t& row) {
    if (columns.empty() || getRowCount() == 0) return 0;
    selectCell(0, selectedColumn);
    row = selectedRow;
    return 1;
}

int zekTable::selectNextRow(std::int64_t& row) {
    if (columns.empty() || getRowCount() == 0) return 0;
    if (selectedRow + 1 >= rowCount) return 0;
    selectCell(selectedRow + 1, selectedColumn);
    row = selectedRow;
    return 1;
}

int zekTable::sortBy(const zekString& columnName, int ascending, int) {
    if (columns.empty() || getRowCount() == 0) return 0;
    const int index = findColumn(columnName);
    if (index < 0 || columns[static_cast<size_t>(index)].type == zekGridType::Button) return 0;
    const int savedColumn = selectedColumn;
    selectCell(0, selectedColumn);
    // Unbound, the table has no rows and never gets here.
    IDatabase* db = database();
    if (!bound || !db ||
        !db->RecordsetSetSort(recordsetHandle, columns[static_cast<size_t>(index)].name, ascending))
        return 0;
    sortDirection = ascending ? u'A' : u'D';
    sortColumn = columns[static_cast<size_t>(index)].name;
    firstVisibleRow = 0;
    lastVisibleRow = -1;
    firstShownColumn = 0;
    edit.cellEditing = 0;
    selectCell(selectedRow, savedColumn);
    repaint();
    return 1;
}

int zekTable::getLookupText(const zekString& columnName, const zekString& value, zekString& text) {
    // The built-in administrator has employee id 0.
    if (columnName.equalsNoCase(u"identityemployeeno") && value.toInt() <= 0) {
        text = u"Administrator";
        return 1;
    }
    const int index = findColumn(columnName);
    if (index < 0) return 0;
    ListBaseColumn& column = columns[static_cast<size_t>(index)];
    auto findKey = [&](const std::vector<zekProperty>& list) -> const zekProperty* {
        for (const zekProperty& item : list)
            if (item.key.equalsNoCase(value)) return &item;
        return nullptr;
    };
    if (!bound) {
        if (column.type != zekGridType::Lookup) return 0;
        const zekProperty* item = findKey(column.lookupItems);
        if (!item) return 0;
        text = item->label;
        return 1;
    }
    if (const zekProperty* item = findKey(column.lookupItems)) {
        text = item->label;
        return 1;
    }
    if (findKey(column.seenValues)) {
        text = value;
        return 1;
    }
    refillLookupItems(column);
    if (const zekProperty* item = findKey(column.lookupItems)) {
        text = item->label;
        return 1;
    }
    zekProperty seen;
    seen.key = value;
    seen.label = value;
    column.seenValues.push_back(seen);
    text = value;
    return 1;
}

void zekTable::refillLookupItems(ListBaseColumn& column) {
    if (edit.dropDownOpen) closeDropDown(1);
    column.lookupItems.clear();
    IDatabase* db = database();
    int handle = 0;
    if (!bound || !db || column.lookupTable.length() == 0 || !db->RecordsetCreate(handle)) return;
    std::vector<zekString> names;
    column.displayColumns.splitBySeparator(u"+", names);
    if (db->RecordsetOpen(handle, column.lookupTable, zekString(), 1)) {
        for (int more = db->RecordsetMoveFirst(handle); more; more = db->RecordsetMoveNext(handle)) {
            zekProperty item;
            db->RecordsetGetFieldValue(handle, column.keyColumn, item.key);
            for (const zekString& name : names) {
                zekString part;
                if (!db->RecordsetGetFieldValue(handle, name, part)) continue;
                if (item.label.length() > 0) item.label.append(u" ");
                item.label.append(part);
            }
            column.lookupItems.push_back(item);
        }
    }
    db->RecordsetClose(handle);
}

zekString zekTable::getDisplayText(int index, const zekString& value) {
    const ListBaseColumn& column = columns[static_cast<size_t>(index)];
    switch (column.type) {
    case zekGridType::Lookup: {
        zekString text;
        if (!getLookupText(column.name, value, text)) text = value;
        return text;
    }
    case zekGridType::Masked:
    case zekGridType::Telephone: {
        zekString text = value;
        if (text.length() > 0) text.applyMask(column.mask);
        return text;
    }
    case zekGridType::Number:
        return value.length() > 0 ? zekString::fromDouble(value.toDouble(), 2) : value;
    case zekGridType::Date:
        return formatDateForDisplay(value);
    case zekGridType::Password:
        return maskedText(value);
    case zekGridType::Button:
        return column.caption;
    case zekGridType::Time:
        return formatHhmm(value);
    case zekGridType::Stamp:
        if (value.length() == 8) return formatDateForDisplay(value);
        if (value.length() == 14 || value.length() == 17) return formatTimestampForDisplay(value);
        return value;
    default:
        return value;
    }
}
