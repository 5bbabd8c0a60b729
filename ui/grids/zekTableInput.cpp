// The data table's keys, mouse, focus and scrolling.

#include "ui/grids/zekTable.h"

#include "ui/windowing/dialogServices.h"
#include "ui/windowing/labelServices.h"

#include <algorithm>

namespace {

constexpr int kWheelNotch = 120;
constexpr int kGrabZone = 3;

} // namespace

bool zekTable::hasCells() {
    getRowCount();
    return rowCount > 0 && visibleColumnCount() > 0;
}

bool zekTable::editingLookup() {
    return edit.cellEditing && selectedColumn >= 0 && selectedColumn < getColumnCount() &&
           columns[static_cast<size_t>(selectedColumn)].type == zekGridType::Lookup;
}

bool zekTable::editingText() {
    return edit.cellEditing && selectedColumn >= 0 && selectedColumn < getColumnCount() &&
           isTextEditType(columns[static_cast<size_t>(selectedColumn)].type);
}

zekString zekTable::currentCellText() {
    zekString value;
    if (selectedColumn < 0 || selectedColumn >= getColumnCount()) return value;
    getValue(selectedRow, columns[static_cast<size_t>(selectedColumn)].name, value);
    return getDisplayText(selectedColumn, value);
}

void zekTable::moveTo(std::int64_t row) {
    selectCell(row, selectedColumn);
}

void zekTable::closeDropDown(int repaintFlag) {
    edit.dropDownOpen = 0;
    if (repaintFlag) repaint();
}

void zekTable::toggleDropDown() {
    edit.dropDownOpen = edit.dropDownOpen ? 0 : 1;
    if (edit.dropDownOpen) {
        edit.cellEditing = 1;
        edit.dropDownFirstItem = 0;
        edit.dropDownCurrentItem = 0;
    }
}

void zekTable::moveDropDownItem(int item) {
    const int items = static_cast<int>(columns[static_cast<size_t>(selectedColumn)].lookupItems.size());
    if (items == 0) return;
    edit.dropDownCurrentItem = std::clamp(item, 0, items - 1);
    const int shownRows = std::max(1, edit.dropDownLastItem - edit.dropDownFirstItem + 1);
    if (edit.dropDownCurrentItem < edit.dropDownFirstItem) edit.dropDownFirstItem = edit.dropDownCurrentItem;
    if (edit.dropDownCurrentItem > edit.dropDownFirstItem + shownRows - 1)
        edit.dropDownFirstItem = edit.dropDownCurrentItem - shownRows + 1;
    repaint();
}

void zekTable::openCalendar() {
    zekString date;
    getValue(selectedRow, columns[static_cast<size_t>(selectedColumn)].name, date);
    // Read-only: the chosen date is dropped.
    dialogServices().getDate(this, date);
    repaint();
}

int zekTable::onUp(KeyEvent&) {
    if (!hasCells()) return 0;
    if (edit.dropDownOpen) {
        moveDropDownItem(edit.dropDownCurrentItem - 1);
        return 1;
    }
    if (editingLookup()) return 1;
    if (selectedRow >= 1) {
        moveTo(selectedRow - 1);
        if (selectedRow < firstVisibleRow) firstVisibleRow = selectedRow;
        repaint();
    }
    return 1;
}

int zekTable::onDown(KeyEvent&) {
    if (!hasCells()) return 0;
    if (edit.dropDownOpen) {
        moveDropDownItem(edit.dropDownCurrentItem + 1);
        return 1;
    }
    if (editingLookup()) return 1;
    if (selectedRow < rowCount - 1) {
        moveTo(selectedRow + 1);
        if (selectedRow > lastVisibleRow) {
            ++firstVisibleRow;
            ++lastVisibleRow;
        }
        repaint();
    }
    return 1;
}

int zekTable::onPageUp(KeyEvent&) {
    if (!hasCells()) return 0;
    if (edit.dropDownOpen) {
        const int rows = std::max(1, edit.dropDownLastItem - edit.dropDownFirstItem + 1);
        moveDropDownItem(edit.dropDownCurrentItem == edit.dropDownFirstItem ? edit.dropDownCurrentItem - rows
                                                                            : edit.dropDownFirstItem);
        return 1;
    }
    if (selectedRow >= 1) {
        moveTo(std::max<std::int64_t>(0, selectedRow - pageSize));
        if (selectedRow < firstVisibleRow) firstVisibleRow = selectedRow;
        repaint();
    }
    return 1;
}

void zekTable::scrollToShow(std::int64_t row) {
    if (row > lastVisibleRow) {
        lastVisibleRow = row;
        firstVisibleRow = std::max<std::int64_t>(0, row - pageSize + 1);
    }
}

int zekTable::onPageDown(KeyEvent&) {
    if (!hasCells()) return 0;
    if (edit.dropDownOpen) {
        const int rows = std::max(1, edit.dropDownLastItem - edit.dropDownFirstItem + 1);
        moveDropDownItem(edit.dropDownCurrentItem == edit.dropDownLastItem ? edit.dropDownCurrentItem + rows
                                                                           : edit.dropDownLastItem);
        return 1;
    }
    if (selectedRow < rowCount - 1) {
        moveTo(std::min(rowCount - 1, selectedRow + pageSize));
        scrollToShow(selectedRow);
        repaint();
    }
    return 1;
}

int zekTable::onHome(KeyEvent&) {
    if (!hasCells()) return 0;
    if (edit.dropDownOpen) {
        edit.dropDownFirstItem = 0;
        moveDropDownItem(0);
        return 1;
    }
    if (editingText()) {
        edit.caret = 0;
        repaint();
        return 1;
    }
    moveTo(0);
    firstVisibleRow = 0;
    repaint();
    return 1;
}

int zekTable::onEnd(KeyEvent&) {
    if (!hasCells()) return 0;
    if (edit.dropDownOpen) {
        moveDropDownItem(static_cast<int>(columns[static_cast<size_t>(selectedColumn)].lookupItems.size()) -
                         1);
        return 1;
    }
    if (editingText()) {
        edit.caret = currentCellText().length();
        repaint();
        return 1;
    }
    moveTo(rowCount - 1);
    scrollToShow(selectedRow);
    repaint();
    return 1;
}

int zekTable::onLeft(KeyEvent& event) {
    if (!hasCells() || !editingText()) return 0;
    const zekString text = currentCellText();
    int position = std::min(edit.caret, text.length());
    if (event.ctrl) {
        // To the start of the previous word.
        while (position > 0 && text.charAt(position - 1) == u' ') --position;
        while (position > 0 && text.charAt(position - 1) != u' ') --position;
    } else if (position > 0) {
        --position;
    }
    edit.caret = position;
    repaint();
    return 1;
}

int zekTable::onRight(KeyEvent& event) {
    if (!hasCells() || !editingText()) return 0;
    const zekString text = currentCellText();
    int position = std::min(edit.caret, text.length());
    if (event.ctrl) {
        // To the start of the next word.
        while (position < text.length() && text.charAt(position) != u' ') ++position;
        while (position < text.length() && text.charAt(position) == u' ') ++position;
    } else if (position < text.length()) {
        ++position;
    }
    edit.caret = position;
    repaint();
    return 1;
}

int zekTable::onTab(KeyEvent& event) {
    // Tab never leaves the table.
    if (!hasCells()) return 1;
    const int shown = visibleColumnCount();
    if (event.shift) {
        if (selectedColumn > 0) {
            selectCell(selectedRow, selectedColumn - 1);
        } else if (selectedRow > 0) {
            selectCell(selectedRow - 1, shown - 1);
            if (selectedRow < firstVisibleRow) firstVisibleRow = selectedRow;
        } else {
            return 1;
        }
    } else if (selectedColumn < shown - 1) {
        selectCell(selectedRow, selectedColumn + 1);
    } else if (selectedRow < rowCount - 1) {
        selectCell(selectedRow + 1, 0);
        if (selectedRow > lastVisibleRow) {
            ++firstVisibleRow;
            ++lastVisibleRow;
        }
    } else {
        selectCell(selectedRow, 0);
    }
    repaint();
    return 1;
}

int zekTable::onEnter(KeyEvent&) {
    if (!hasCells() || !edit.dropDownOpen || !editable) return 0;
    const int items = static_cast<int>(columns[static_cast<size_t>(selectedColumn)].lookupItems.size());
    if (edit.dropDownCurrentItem < 0 || edit.dropDownCurrentItem >= items) return 0;
    // Choosing closes the list; the read-only value stays.
    closeDropDown(1);
    return 1;
}

int zekTable::onEscape(KeyEvent&) {
    if (!edit.dropDownOpen) return 0;
    closeDropDown(1);
    return 1;
}

int zekTable::onF4(KeyEvent&) {
    if (!hasCells() || !editingLookup()) return 0;
    toggleDropDown();
    repaint();
    return 1;
}

int zekTable::onF1(KeyEvent&) {
    return 0;
}

// Typing changes nothing in a read-only table.
int zekTable::onChar(KeyEvent&) {
    return 0;
}

int zekTable::onDelete(KeyEvent&) {
    return 0;
}

int zekTable::onBackspace(KeyEvent&) {
    return 0;
}

void zekTable::onFocusGained(FocusEvent&) {
    repaint();
}

void zekTable::onFocusLost(FocusEvent&) {
    selectCell(selectedRow, selectedColumn);
    edit.cellEditing = 0;
    repaint();
}

void zekTable::setScrollPos(std::int64_t position) {
    getRowCount();
    if (position < 0 || position >= rowCount) return;
    firstVisibleRow = position;
    lastVisibleRow = position + pageSize - 1;
    if (lastVisibleRow > rowCount - 1) {
        lastVisibleRow = rowCount - 1;
        firstVisibleRow = std::max<std::int64_t>(0, rowCount - pageSize);
    }
    selectCell(firstVisibleRow, selectedColumn);
    repaint();
}

int zekTable::columnAtX(int px) const {
    if (lastShownColumn < 0) return -1;
    for (int i = firstShownColumn; i <= lastShownColumn && i < visibleColumnCount(); ++i) {
        const zekRect& cell = columns[static_cast<size_t>(i)].cellRect;
        if (px >= cell.x && px <= cell.right()) return i;
    }
    return -1;
}

std::int64_t zekTable::rowAt(int px, int py) const {
    for (size_t i = 0; i < rowRects.size(); ++i) {
        const std::int64_t row = firstVisibleRow + static_cast<std::int64_t>(i);
        if (row > lastVisibleRow) break;
        const zekRect& r = rowRects[i];
        if (py >= r.y && py <= r.bottom() && px >= rowNumberRect.x && px <= r.right()) return row;
    }
    return -1;
}

int zekTable::grabZoneColumn(int px, int py) const {
    if (py < headerRect.y || py > headerRect.bottom() || lastShownColumn < 0) return -1;
    for (int i = firstShownColumn; i <= lastShownColumn; ++i) {
        const int edge = columns[static_cast<size_t>(i)].cellRect.right();
        if (px >= edge - kGrabZone && px <= edge + kGrabZone) return i;
    }
    return -1;
}

void zekTable::onMousePressed(MouseEvent& event) {
    requestFocus(this);
    if (!hasCells()) return;
    const int px = event.x;
    const int py = event.y;

    if (edit.dropDownOpen) {
        KeyEvent key;
        if (edit.dropDownUpRect.contains(px, py)) {
            if (edit.dropDownCanScrollUp) onUp(key);
            return;
        }
        if (edit.dropDownDownRect.contains(px, py)) {
            if (edit.dropDownCanScrollDown) onDown(key);
            return;
        }
        if (edit.dropDownRect.contains(px, py)) {
            if (px > edit.dropDownUpRect.x - 1) return;
            const int item =
                edit.dropDownFirstItem + (rowHeight > 0 ? (py - edit.dropDownRect.y) / rowHeight : 0);
            if (item >= edit.dropDownFirstItem && item <= edit.dropDownLastItem) closeDropDown(1);
            return;
        }
        if (!exportButtonRect.contains(px, py)) closeDropDown(0);
    }

    if (exportButtonRect.contains(px, py)) {
        showExportMenu(px, py);
        return;
    }
    if (py >= headerRect.y && py <= headerRect.bottom() && px >= headerRect.x && px <= headerRect.right()) {
        const int column = grabZoneColumn(px, py);
        if (column < 0) return;
        edit.resizing = 1;
        edit.resizeColumn = column;
        edit.resizeX = px;
        setCursor(8);
        repaint();
        return;
    }

    const std::int64_t row = rowAt(px, py);
    if (row < 0) return;
    if (px >= rowNumberRect.x && px <= rowNumberRect.right()) {
        moveTo(row);
        repaint();
        return;
    }
    const int column = columnAtX(px);
    if (column < 0) return;
    const ListBaseColumn& pressed = columns[static_cast<size_t>(column)];
    const zekRect cell(pressed.cellRect.x, 0, pressed.width, 0);
    const bool inCalendarZone =
        pressed.type == zekGridType::Date && pressed.datePicker && px >= cell.right() - 20;
    const bool inDropDownZone =
        pressed.type == zekGridType::Lookup && pressed.editable && px >= cell.right() - 23;
    if (pressed.type == zekGridType::Button) {
        moveTo(row);
        repaint();
        if (listener) listener->buttonCellPressed(this, row, pressed.name);
        return;
    }
    if (row == selectedRow && column == selectedColumn) {
        if (pressed.editable) edit.cellEditing = 1;
        if (inCalendarZone) {
            openCalendar();
        } else if (inDropDownZone) {
            toggleDropDown();
        }
        // A check box asks to toggle, and the read-only value stays as it is.
    } else {
        selectCell(row, column);
        if (inDropDownZone) {
            toggleDropDown();
        } else if (inCalendarZone) {
            openCalendar();
        }
    }
    repaint();
}

void zekTable::onMouseMoved(MouseEvent& event) {
    if (!hasCells()) return;
    if (edit.resizing) {
        const int left = columns[static_cast<size_t>(edit.resizeColumn)].cellRect.x;
        const int position = std::min(std::max(event.x, left + 5), paintRect.right());
        setCursor(8);
        if (position != edit.resizeX) {
            edit.resizeX = position;
            repaint();
        }
        return;
    }
    setCursor(grabZoneColumn(event.x, event.y) >= 0 ? 8 : 1);
}

void zekTable::onMouseReleased(MouseEvent& event) {
    if (!edit.resizing) return;
    if (event.x <= paintRect.right())
        edit.resizeX = std::max(event.x, columns[static_cast<size_t>(edit.resizeColumn)].cellRect.x + 5);
    ListBaseColumn& resized = columns[static_cast<size_t>(edit.resizeColumn)];
    const int newRight = std::max(edit.resizeX, resized.cellRect.x + 10);
    const int difference = resized.cellRect.right() - newRight;
    const bool lastWithOthers = edit.resizeColumn == lastShownColumn && edit.resizeColumn > firstShownColumn;
    const int from = lastWithOthers ? firstShownColumn : edit.resizeColumn + 1;
    const int to = lastWithOthers ? edit.resizeColumn - 1 : lastShownColumn;
    if (to >= from) {
        const int share = difference / (to - from + 1);
        for (int i = from; i <= to; ++i) columns[static_cast<size_t>(i)].width += share;
    }
    resized.width = newRight - resized.cellRect.x + 1;
    for (int i = firstShownColumn; i <= lastShownColumn; ++i)
        columns[static_cast<size_t>(i)].weight = columns[static_cast<size_t>(i)].width;
    edit.resizing = 0;
    setCursor(1);
    repaint();
}

void zekTable::onDoubleClick(MouseEvent& event) {
    if (hasCells() && event.y >= headerRect.y && event.y <= headerRect.bottom() && event.x >= headerRect.x) {
        const int column = columnAtX(event.x);
        if (column < 0) return;
        const ListBaseColumn& header = columns[static_cast<size_t>(column)];
        const bool isSorted = header.name.equalsNoCase(sortColumn);
        sortBy(header.name, isSorted ? (sortDirection == u'A' ? 0 : 1) : 1, 0);
        return;
    }
    onMousePressed(event);
    if (event.clickCount <= 1 || !dataRect.contains(event.x, event.y)) return;
    if (rowAt(event.x, event.y) < 0) return;
    MouseEvent doubleClick = event;
    doubleClick.setId(getId());
    doubleClick.setSourceId(getId());
    doubleClick.clickCount = 2;
    fireMouseEvent(&doubleClick);
}

void zekTable::onRightPressed(MouseEvent& event) {
    zekPoint screen(event.x, event.y);
    clientToScreen(screen);
    const int column = columnAtX(event.x);
    if (column >= 0 && event.y >= headerRect.y && event.y <= headerRect.bottom()) {
        if (editLabelTranslation(this, screen, columns[static_cast<size_t>(column)].caption, 1)) repaint();
        return;
    }
    if (title.length() > 0 && event.y < headerRect.y) {
        if (editLabelTranslation(this, screen, title, 1)) repaint();
        return;
    }
    onMousePressed(event);
    getRowCount();
    if (selectedRow >= 0 && selectedRow < rowCount && selectedColumn >= 0 &&
        selectedColumn < visibleColumnCount())
        showCellMenu(event.x, event.y);
}

void zekTable::onMouseWheel(MouseEvent& event) {
    const int total = event.wheelDelta + wheelRemainder;
    const int notches = total / kWheelNotch;
    wheelRemainder = total % kWheelNotch;
    if (notches == 0) return;
    if (edit.dropDownOpen && edit.dropDownRect.contains(event.x, event.y)) {
        const int items = static_cast<int>(columns[static_cast<size_t>(selectedColumn)].lookupItems.size());
        const int rows = std::max(1, edit.dropDownLastItem - edit.dropDownFirstItem + 1);
        edit.dropDownFirstItem = std::clamp(edit.dropDownFirstItem - notches, 0, std::max(0, items - rows));
        repaint();
        return;
    }
    KeyEvent key;
    setRepaintEnabled(0);
    for (int i = 0; i < (notches > 0 ? notches : -notches); ++i) {
        if (notches > 0)
            onUp(key);
        else
            onDown(key);
    }
    setRepaintEnabled(1);
}
