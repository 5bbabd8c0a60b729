// Keys, mouse and cell editing of the data grid, with its clipboard commands.
#include "foundation/clipboard.h"
#include "foundation/textRoutines.h"
#include "ui/grids/zekGrid.h"
#include "ui/windowing/dialogServices.h"
#include "ui/windowing/zekPopupMenu.h"
#include "ui/windowing/zekWindow.h"

#include <algorithm>

namespace {

// pickLookup numbers its menu items from 1 as well, and takes a result below 1 as no choice.
constexpr int kCopyCommand = 1;
constexpr int kPasteCommand = 2;

} // namespace

void zekGrid::resetCaret() {
    caret = {};
}

// Marks the cell's text as wholly selected if its column can be edited, so that the next accepted
// character replaces the text instead of being inserted into it.
void zekGrid::armCellEdit() {
    wholeTextSelected = 0;
    const zekGridColumn* column = getColumn(currentColumn);
    if (isEnabled() && column && column->editable) wholeTextSelected = 1;
}

// The caret, editing and clipboard methods call this before they use currentColumn as an index
// into columns. With no visible column lastVisibleColumn has to be below 0 for the test to fail.
bool zekGrid::hasValidCurrentCell() {
    const std::int64_t rows = getRowCount();
    return rows > 0 && selectedRow >= 0 && selectedRow < rows && currentColumn >= 0 &&
           currentColumn <= lastVisibleColumn();
}

bool zekGrid::hasEditableCurrentCell() {
    // The order matters: the range test must pass before columns is indexed.
    return hasValidCurrentCell() && isEditable() && columns[static_cast<size_t>(currentColumn)].editable;
}

// ---- Row movement ----

int zekGrid::scrollUp(std::int64_t n) {
    if (getRowCount() <= 0 || firstVisibleRow == 0) return 0;
    // Stops at the top: from row 3, a step of 10 gives 0 and not -7.
    firstVisibleRow = std::max<std::int64_t>(0, firstVisibleRow - n);
    return 1;
}

int zekGrid::scrollDown(std::int64_t n) {
    const std::int64_t rows = getRowCount();
    if (rows <= 0 || lastVisibleRow >= rows - 1) return 0;
    const std::int64_t page = pageSize();
    // The bottom row is moved first and the top row derived from it. With 100 rows, a page of 20
    // and row 95 at the bottom, a step of 20 gives 99 for the bottom and 80 for the top, so the
    // last page stays full.
    lastVisibleRow = std::min(lastVisibleRow + n, rows - 1);
    firstVisibleRow = std::max<std::int64_t>(0, lastVisibleRow - page + 1);
    return 1;
}

// A new row gets a fresh caret and an armed edit. The repaint and the row event come even when the
// row is the same, which the paging keys can cause.
void zekGrid::moveSelectionTo(std::int64_t row) {
    if (row != selectedRow) {
        resetCaret();
        selectedRow = row;
        armCellEdit();
    }
    repaint();
    fireRowSelected();
}

int zekGrid::onUp(KeyEvent&) {
    if (getRowCount() <= 0) return 0;
    // Cleared before the edge test, so the key ends the whole-text selection even on the first
    // row. On a move, moveSelectionTo arms it again for the new cell.
    wholeTextSelected = 0;
    if (selectedRow <= 0) return 1;
    const std::int64_t row = selectedRow - 1;
    if (row < firstVisibleRow) scrollUp(1);
    moveSelectionTo(row);
    return 1;
}

int zekGrid::onDown(KeyEvent&) {
    const std::int64_t rows = getRowCount();
    if (rows <= 0) return 0;
    wholeTextSelected = 0;
    if (selectedRow >= rows - 1) return 1;
    // With no row selected, Down starts at row 0.
    const std::int64_t row = selectedRow < 0 ? 0 : selectedRow + 1;
    if (row > lastVisibleRow) scrollDown(1);
    moveSelectionTo(row);
    return 1;
}

int zekGrid::onPageUp(KeyEvent&) {
    if (getRowCount() <= 0) return 0;
    wholeTextSelected = 0;
    // The first press goes to the top of the page and only the next one scrolls. With rows 20 to
    // 39 shown and row 30 selected, it selects row 20; pressed again, a page of 20 brings row 0 to
    // the top and selects it.
    if (selectedRow <= firstVisibleRow) {
        if (!scrollUp(std::max<std::int64_t>(1, pageSize()))) return 1;
    }
    moveSelectionTo(firstVisibleRow);
    return 1;
}

int zekGrid::onPageDown(KeyEvent&) {
    if (getRowCount() <= 0) return 0;
    wholeTextSelected = 0;
    // The mirror of onPageUp: with rows 0 to 19 of 50 shown and row 5 selected, it selects row 19;
    // pressed again, it shows rows 20 to 39 and selects row 39. The step is at least 1, so a grid
    // too low for a full row still moves.
    if (selectedRow >= lastVisibleRow) {
        if (!scrollDown(std::max<std::int64_t>(1, pageSize()))) return 1;
    }
    moveSelectionTo(lastVisibleRow);
    return 1;
}

int zekGrid::onHome(KeyEvent& event) {
    if (getRowCount() <= 0) return 0;
    // With Ctrl the key goes to the first row, without it to the start of the cell's text. The
    // first pager button relies on the Ctrl form.
    if (event.ctrl) {
        wholeTextSelected = 0;
        if (selectedRow <= 0) return 1;
        firstVisibleRow = 0;
        moveSelectionTo(0);
        return 1;
    }
    if (!hasValidCurrentCell()) return 0;
    if (caret.position > 0) {
        resetCaret();
        repaint();
    }
    return 1;
}

int zekGrid::onEnd(KeyEvent& event) {
    const std::int64_t rows = getRowCount();
    if (rows <= 0) return 0;
    if (event.ctrl) {
        wholeTextSelected = 0;
        const std::int64_t last = rows - 1;
        if (last > lastVisibleRow) {
            const std::int64_t page = std::max<std::int64_t>(1, pageSize());
            lastVisibleRow = last;
            firstVisibleRow = std::max<std::int64_t>(0, last - page + 1);
        }
        moveSelectionTo(last);
        return 1;
    }
    if (!hasValidCurrentCell()) return 0;
    zekString text;
    getValue(selectedRow, columns[static_cast<size_t>(currentColumn)].name, text);
    // The position counts the gaps between characters, lastVisibleChar is the index of a
    // character: a text of 5 characters gives 5 and 4. An empty text gives 0 and -1.
    caret.position = text.length();
    caret.lastVisibleChar = text.length() - 1;
    caret.keepAtRight = 1;
    repaint();
    return 1;
}

int zekGrid::onTab(KeyEvent& event) {
    const std::int64_t rows = getRowCount();
    const int lastColumn = lastVisibleColumn();
    if (rows <= 0 || lastColumn < 0) return 1;
    // Without an editable column the walk below would go through all remaining rows before it gave
    // up, which is slow on a large table.
    bool anyEditable = false;
    for (int c = 0; c <= lastColumn; ++c)
        if (columns[static_cast<size_t>(c)].editable) anyEditable = true;
    if (!anyEditable) return 1;
    // selectedRow is negative when nothing is selected; the walk then starts in row 0.
    const std::int64_t startRow = std::clamp<std::int64_t>(selectedRow, 0, rows - 1);
    std::int64_t row = startRow;
    int column = currentColumn;
    bool found = false;
    while (true) {
        if (!event.shift) {
            // With three columns of which 0 and 2 can be edited, Tab from row 4, column 2 runs
            // past the last column and lands in row 5, column 0. Shift+Tab from there steps below
            // column 0 and returns to row 4, column 2.
            if (++column > lastColumn) {
                if (row >= rows - 1) break;
                ++row;
                column = 0;
            }
        } else {
            if (--column < 0) {
                if (row <= 0) break;
                --row;
                column = lastColumn;
            }
        }
        if (columns[static_cast<size_t>(column)].editable) {
            found = true;
            break;
        }
    }
    // At the first or last editable cell the walk finds nothing, and the selection stays where it
    // is.
    if (!found || (row == selectedRow && column == currentColumn)) return 1;
    const bool rowChanged = row != selectedRow;
    resetCaret();
    if (row < firstVisibleRow) firstVisibleRow = row;
    // A target below the page becomes its bottom row, one above it became the top row.
    if (row > lastVisibleRow) {
        const std::int64_t page = std::max<std::int64_t>(1, pageSize());
        lastVisibleRow = row;
        firstVisibleRow = std::max<std::int64_t>(0, row - page + 1);
    }
    selectedRow = row;
    currentColumn = column;
    armCellEdit();
    repaint();
    // Tab within a row changes only the column, so the row event is held back, unlike in
    // moveSelectionTo.
    if (rowChanged) fireRowSelected();
    return 1;
}

// ---- Caret ----

int zekGrid::onLeft(KeyEvent&) {
    if (!hasValidCurrentCell()) return 0;
    // The first Left or Right on a wholly selected text only ends the selection and puts the caret
    // at that end of the text; the next press moves it by a character.
    if (wholeTextSelected) {
        wholeTextSelected = 0;
        caret.position = 0;
        caret.firstVisibleChar = 0;
        repaint();
        return 1;
    }
    if (caret.position > 0) {
        --caret.position;
        if (caret.position < caret.firstVisibleChar) caret.firstVisibleChar = caret.position;
        repaint();
    }
    return 1;
}

int zekGrid::onRight(KeyEvent&) {
    if (!hasValidCurrentCell()) return 0;
    zekString text;
    getValue(selectedRow, columns[static_cast<size_t>(currentColumn)].name, text);
    if (wholeTextSelected) {
        caret.position = text.length();
        caret.lastVisibleChar = text.length() - 1;
        caret.keepAtRight = 1;
        wholeTextSelected = 0;
        repaint();
        return 1;
    }
    if (caret.position < text.length()) {
        ++caret.position;
        // The caret may stand just behind the last visible character, hence the + 1. With
        // lastVisibleChar 9, position 10 still fits, while position 11 makes character 10 the last
        // visible one.
        if (caret.position > caret.lastVisibleChar + 1) {
            caret.lastVisibleChar = caret.position - 1;
            caret.keepAtRight = 1;
        }
        repaint();
    }
    return 1;
}

// ---- Editing ----

void zekGrid::storeEdit(const zekString& oldText, const zekString& newText) {
    // A refused store is no change: nothing is reported.
    if (!setSelectedValue(columns[static_cast<size_t>(currentColumn)].name, newText)) return;
    changed = 1;
    fireCellChanged(selectedRow, currentColumn, oldText, newText);
}

int zekGrid::onChar(KeyEvent& event) {
    const char16_t unit = event.keyChar;
    // Handled before the test for an editable cell, so that read-only cells can be copied too;
    // pasting makes that test itself. Other Ctrl combinations never become text.
    if (event.ctrl) {
        if (!isEnabled()) return 0;
        if (unit == u'C' || unit == u'c') {
            copyCurrentCell();
            return 1;
        }
        if (unit == u'V' || unit == u'v') {
            pasteIntoCurrentCell();
            return 1;
        }
        return 0;
    }
    if (!isEnabled() || !hasEditableCurrentCell()) return 0;
    const zekGridColumn& column = columns[static_cast<size_t>(currentColumn)];
    zekString oldText;
    getValue(selectedRow, column.name, oldText);
    zekString text = oldText;
    // Typing over a selected text starts from an empty one. oldText keeps the stored value for the
    // change event, and nothing is stored until the character has passed the type check.
    if (wholeTextSelected) {
        wholeTextSelected = 0;
        text = zekString();
        resetCaret();
    }
    // The stored text may have become shorter since the caret was placed, and the position is used
    // to split it below.
    caret.position = std::clamp(caret.position, 0, text.length());
    bool accepted = false;
    switch (column.typeCode) {
    case zekGridType::Text:
        accepted = true;
        break;
    case zekGridType::Number:
    case zekGridType::Money:
        // One decimal point at most. The search looks in text, not oldText, so a point can be
        // typed over a wholly selected 1.5.
        accepted = isDigitChar(unit) || (unit == u'.' && text.indexOf(u".", 0, true) < 0);
        break;
    case zekGridType::Date:
        accepted = isDigitChar(unit);
        break;
    case zekGridType::Restricted:
        // The point and the at sign are each accepted once; letters and digits are not limited.
        accepted = isAlphaNumericChar(unit) || ((unit == u'.' || unit == u'@') &&
                                                text.indexOf(zekString().appendChar(unit), 0, true) < 0);
        break;
    case zekGridType::Password:
        accepted = isPrintableChar(unit);
        break;
    // The remaining types take no typed characters. Time and Lookup cells get their values from
    // pickTime and pickLookup.
    default:
        break;
    }
    // A refused character is still reported as used.
    if (!accepted) return 1;
    const int oldCaret = caret.position;
    // With the text "abd", the caret at 2 and a typed "c", the parts are "ab", "c" and "d", and
    // the caret ends at 3.
    zekString inserted = text.left(caret.position);
    inserted.appendChar(unit);
    inserted.append(text.substring(caret.position));
    ++caret.position;
    if (caret.position > caret.lastVisibleChar + 1) {
        // The new character stands at the old caret position, so that index becomes the last
        // visible one.
        caret.lastVisibleChar = oldCaret;
        caret.keepAtRight = 1;
    }
    storeEdit(oldText, inserted);
    repaint();
    return 1;
}

void zekGrid::deleteCharacter(bool backspace) {
    if (!isEnabled() || !hasEditableCurrentCell()) return;
    zekString oldText;
    getValue(selectedRow, columns[static_cast<size_t>(currentColumn)].name, oldText);
    // Either key empties a wholly selected cell in one step.
    if (wholeTextSelected) {
        wholeTextSelected = 0;
        resetCaret();
        storeEdit(oldText, zekString());
        repaint();
        return;
    }
    caret.position = std::clamp(caret.position, 0, oldText.length());
    zekString text = oldText;
    if (backspace && caret.position > 0) {
        // Backspace removes the character before the caret: in "abc" with the caret at 3, index 2
        // goes, the caret moves to 2 and lastVisibleChar is at most 1. Delete removes the one
        // behind the caret, which stays in place.
        text.removeCharAt(caret.position - 1);
        --caret.position;
        caret.lastVisibleChar = std::min(caret.lastVisibleChar, caret.position - 1);
        caret.keepAtRight = 1;
    } else if (!backspace && caret.position < text.length()) {
        text.removeCharAt(caret.position);
        caret.lastVisibleChar = std::min(caret.lastVisibleChar, text.length() - 1);
    }
    storeEdit(oldText, text);
    repaint();
}

int zekGrid::onBackspace(KeyEvent&) {
    deleteCharacter(true);
    return 1;
}

int zekGrid::onDelete(KeyEvent&) {
    deleteCharacter(false);
    return 1;
}

int zekGrid::onInsert(KeyEvent& event) {
    if (event.ctrl) {
        copyCurrentCell();
        return 1;
    }
    if (event.shift) {
        pasteIntoCurrentCell();
        return 1;
    }
    return 0;
}

int zekGrid::onEnter(KeyEvent&) {
    // There is nothing to confirm: each accepted character has already been passed to the store.
    return 0;
}

int zekGrid::onEscape(KeyEvent&) {
    // No edit is held back that could be dropped here, since typing stores at once.
    return 0;
}

void zekGrid::onFocusGained(FocusEvent&) {
    repaint();
}

void zekGrid::onFocusLost(FocusEvent&) {
    repaint();
}

// ---- Clipboard ----

void zekGrid::copyCurrentCell() {
    if (!hasValidCurrentCell()) return;
    const zekGridColumn& column = columns[static_cast<size_t>(currentColumn)];
    // A password never leaves the grid.
    if (column.typeCode == zekGridType::Password) return;
    zekString text;
    getValue(selectedRow, column.name, text);
    copyToClipboard(text);
}

void zekGrid::pasteIntoCurrentCell() {
    if (!hasEditableCurrentCell()) return;
    zekString text;
    // An empty clipboard leaves the cell as it is. Otherwise the text replaces the whole cell and
    // is not inserted at the caret.
    if (!pasteFromClipboard(text) || text.length() == 0) return;
    resetCaret();
    const zekGridColumn& column = columns[static_cast<size_t>(currentColumn)];
    zekString oldText;
    getValue(selectedRow, column.name, oldText);
    if (!setValue(selectedRow, column.name, text)) return;
    changed = 1;
    fireCellChanged(selectedRow, currentColumn, oldText, text);
}

// ---- Mouse ----

int zekGrid::hitCell(int px, int py, bool strict, int columnLimit, zekGridCellRect& hit) {
    // The rectangles can be older than the current rows, so a cell whose row no longer exists is
    // passed over. A strict hit leaves out the border: in a cell that starts at x 10, a click at
    // 10 misses and one at 11 counts.
    const std::int64_t rows = getRowCount();
    for (const zekGridCellRect& cell : cellRects) {
        const zekRect& r = cell.rect;
        const bool inside =
            strict ? (px > r.x && px < r.right() && py > r.y && py < r.bottom()) : r.contains(px, py);
        if (inside && cell.row >= 0 && cell.row < rows && cell.column <= columnLimit) {
            hit = cell;
            return 1;
        }
    }
    return 0;
}

void zekGrid::selectHitCell(const zekGridCellRect& hit) {
    // Compared before the selection is overwritten. A press on a new cell arms the edit, and the
    // release over it finds nothing moved and leaves it armed. A press on the current cell does
    // not arm it, so typing then inserts at the start of the text.
    const bool moved = hit.row != selectedRow || hit.column != currentColumn;
    selectedRow = hit.row;
    currentColumn = hit.column;
    caret.position = 0;
    if (moved) {
        resetCaret();
        armCellEdit();
    }
    repaint();
    fireRowSelected();
}

void zekGrid::onMousePressed(MouseEvent& event) {
    requestFocus(this);
    pointerX = event.x;
    pointerY = event.y;
    // Tested before the row count, since an empty grid must still be able to get its first row.
    if (isEnabled() && showAddButton && addButtonRect.contains(event.x, event.y)) {
        fireCommand(u"ADDROW", u"ADDROW");
        return;
    }
    if (getRowCount() <= 0) return;
    // The pager buttons run the key handlers with an event made here; Ctrl turns Home and End into
    // first and last row.
    KeyEvent key;
    if (pagerButtons[0].contains(event.x, event.y)) {
        key.ctrl = 1;
        onHome(key);
        return;
    }
    if (pagerButtons[1].contains(event.x, event.y)) {
        onPageUp(key);
        return;
    }
    if (pagerButtons[2].contains(event.x, event.y)) {
        onPageDown(key);
        return;
    }
    if (pagerButtons[3].contains(event.x, event.y)) {
        key.ctrl = 1;
        onEnd(key);
        return;
    }
    if (isEnabled() && showDeleteButton && deleteButtonRect.contains(event.x, event.y)) {
        fireCommand(u"DELETEROW", u"DELETEROW");
        return;
    }
    // Reached only when no button was hit. Until the release clears it, onMouseMoved follows the
    // pointer.
    pressed = 1;
    zekGridCellRect hit;
    if (!hitCell(event.x, event.y, false, lastVisibleColumn(), hit)) return;
    wholeTextSelected = 0;
    selectHitCell(hit);
    const zekGridColumn& column = columns[static_cast<size_t>(hit.column)];
    if (!isEnabled() || !column.editable) return;
    // A Time cell opens its dialog from a press anywhere in it, a Lookup cell only from its
    // drop-down button.
    if (column.typeCode == zekGridType::Time)
        pickTime(hit.row, hit.column);
    else if (column.typeCode == zekGridType::Lookup && column.dropDownButton.contains(event.x, event.y))
        pickLookup(hit.row, hit.column, event.screenX, event.screenY);
}

void zekGrid::pickTime(std::int64_t row, int columnIndex) {
    const zekGridColumn& column = columns[static_cast<size_t>(columnIndex)];
    // The copy stays valid if columns changes while the dialog runs; the column reference is not
    // used after it.
    const zekString name = column.name;
    zekString oldText;
    getValue(row, name, oldText);
    zekString time = oldText;
    if (!dialogServices().getTime(this, column.caption, column.caption, time)) return;
    // Confirming the same time is no change, so nothing is stored or reported.
    if (time.equalsNoCase(oldText)) return;
    if (!setValue(row, name, time)) return;
    changed = 1;
    fireCellChanged(row, columnIndex, oldText, time);
}

void zekGrid::pickLookup(std::int64_t row, int columnIndex, int screenX, int screenY) {
    // Copied, so that the number the menu returns still fits the list it was built from.
    const std::vector<zekProperty> pairs = columns[static_cast<size_t>(columnIndex)].lookupPairs;
    const zekString name = columns[static_cast<size_t>(columnIndex)].name;
    zekPopupMenu menu;
    // Item numbers start at 1 and are turned back into an index below: item 3 is pairs[2]. The
    // menu shows the labels, the cell stores the key.
    for (size_t k = 0; k < pairs.size(); ++k) menu.addItem(pairs[k].label, static_cast<int>(k) + 1, 1);
    const int chosen = menu.show(screenX, screenY, getWindow());
    if (chosen < 1 || chosen > static_cast<int>(pairs.size())) return;
    const zekString& key = pairs[static_cast<size_t>(chosen - 1)].key;
    zekString oldText;
    getValue(row, name, oldText);
    if (oldText.equalsNoCase(key)) return;
    if (!setValue(row, name, key)) return;
    changed = 1;
    fireCellChanged(row, columnIndex, oldText, key);
}

void zekGrid::onMouseReleased(MouseEvent& event) {
    if (getRowCount() <= 0 || !isEnabled()) return;
    zekGridCellRect hit;
    if (hitCell(event.x, event.y, false, lastVisibleColumn(), hit)) {
        selectHitCell(hit);
        const zekGridColumn& column = columns[static_cast<size_t>(hit.column)];
        // Button cells act on the release, not on the press, and for the cell under the pointer at
        // that moment.
        if (column.typeCode == zekGridType::Button) fireCommand(column.name, column.caption);
    }
    pointerX = -1;
    pointerY = -1;
    pressed = 0;
    repaint();
}

void zekGrid::onDoubleClick(MouseEvent& event) {
    if (getRowCount() <= 0) return;
    requestFocus(this);
    pointerX = event.x;
    pointerY = event.y;
    // The second click of a quick pair on the pager counts as another press, so fast clicking
    // keeps paging.
    for (const zekRect& button : pagerButtons) {
        if (button.contains(event.x, event.y)) {
            onMousePressed(event);
            return;
        }
    }
    pressed = 0;
    if (headerRect.contains(event.x, event.y)) {
        sortByHeader(event.x);
        return;
    }
    zekGridCellRect hit;
    if (!hitCell(event.x, event.y, true, visibleColumnCount() - 1, hit)) return;
    wholeTextSelected = 0;
    selectHitCell(hit);
    // A copy carries the grid's id to the listeners, so the event received here keeps its own.
    MouseEvent passed = event;
    passed.setId(getId());
    passed.setSourceId(getId());
    passed.clickCount = 2;
    fireMouseEvent(&passed);
}

void zekGrid::sortByHeader(int px) {
    for (const zekGridColumn& column : columns) {
        // Both ends belong to the column: with x 100 and a width of 50 it covers 100 to 149.
        if (!column.visible || px < column.x || px > column.x + column.pixelWidth - 1) continue;
        bool sortable = false;
        for (const zekString& name : sortColumns)
            if (name.equalsNoCase(column.name)) sortable = true;
        if (!sortable) return;
        // Another column starts ascending; the column already sorted by turns round, from 1 to 0
        // and back to 1.
        const int ascending = !column.name.equalsNoCase(sortColumn) || !sortAscending ? 1 : 0;
        const zekString name = column.name;
        if (!load(name, ascending)) return;
        // Recorded only after the load succeeded, so a failed one does not turn the direction of
        // the next click.
        sortColumn = name;
        sortAscending = ascending;
        repaint();
        return;
    }
}

void zekGrid::onRightPressed(MouseEvent& event) {
    if (!hasValidCurrentCell()) return;
    zekPopupMenu menu;
    menu.addItem(u"Copy", kCopyCommand, 1);
    // Copy is offered in a disabled grid too. In a read-only cell Paste is listed but does
    // nothing, as pasteIntoCurrentCell refuses it.
    if (isEnabled()) menu.addItem(u"Paste", kPasteCommand, 1);
    const int chosen = menu.show(event.screenX, event.screenY, getWindow());
    if (chosen == kCopyCommand)
        copyCurrentCell();
    else if (chosen == kPasteCommand)
        pasteIntoCurrentCell();
}

void zekGrid::onMouseMoved(MouseEvent& event) {
    if (!pressed) return;
    pointerX = event.x;
    pointerY = event.y;
}

void zekGrid::onMouseWheel(MouseEvent& event) {
    if (getRowCount() <= 0) return;
    KeyEvent key;
    // One row for each wheel event, however large the delta; a negative one goes down. The
    // selection moves, and the page scrolls only when it has to follow.
    if (event.wheelDelta < 0)
        onDown(key);
    else if (event.wheelDelta > 0)
        onUp(key);
}
