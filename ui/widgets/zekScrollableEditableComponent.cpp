/*
 * Drives a scrolling grid of cells with one current cell and an editor armed on it when the
 * subclass says it can be edited. Keys and presses first go to an open option list, then to the
 * text engine or the movement of the current cell. Typing changes a working copy in editor;
 * beginCellEdit writes it back through setCellText when the cell is left or the focus goes, and
 * then arms the current cell afresh. Cell contents, geometry and row count come from the subclass,
 * while painting keeps the visible range up to date and records the option rows that presses are
 * tested against.
 */
#include "ui/widgets/zekScrollableEditableComponent.h"

#include "foundation/zekPoint.h"
#include "ui/windowing/windowProc.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekWindow.h"

#include <algorithm>

namespace {

const zekColor kOutline(92, 92, 92);
constexpr int kVisibleOptions = 3;
constexpr int kLeastOptionBoxWidth = 200;

} // namespace

zekString makeScrollableEditableClassName() {
    return u"zekScrollableEditableComponent";
}

zekScrollableEditableComponent::zekScrollableEditableComponent() {
    className = makeScrollableEditableClassName();
}

zekScrollableEditableComponent::~zekScrollableEditableComponent() = default;

int zekScrollableEditableComponent::isTextEditorKind(int kind) {
    // These four kinds share the text engine; option and check cells are handled without it.
    return kind == kTextEditor || kind == kMaskEditor || kind == kDecimalEditor || kind == kDateEditor ? 1
                                                                                                       : 0;
}

int zekScrollableEditableComponent::isCellEditable(int row, int column, int& kind, zekString& mask) {
    // Starts at 0 so that a subclass which answers without setting it leaves the cell read-only.
    // The caller may use kind and mask once this answers 1.
    int editable = 0;
    return getCellEditor(row, column, editable, kind, mask) && editable ? 1 : 0;
}

// Ends the edit in progress and starts one on the current cell; answers 1 when a cell is armed.
// The pending text goes to editor.row and editor.column, since the current cell has usually moved
// on by now: after Down from row 2 to row 3, row 2 is stored and row 3 is armed.
int zekScrollableEditableComponent::beginCellEdit() {
    // A change of letter case alone is not stored.
    if (textEditorActive() && editor.row >= 0 && editor.column >= 0 &&
        !editor.editText.equalsNoCase(editor.armedText))
        setCellText(editor.row, editor.column, editor.editText);

    // Back to the unarmed state, with row and column at -1 so that nothing can be stored until a
    // cell is armed again.
    editor.active = 0;
    editor.kind = kTextEditor;
    editor.optionListOpen = 0;
    editor.options.clear();
    editor.optionRows.clear();
    editor.firstVisibleOption = 0;
    editor.lastVisibleOption = -1;
    editor.highlightedOption = 0;
    editor.row = -1;
    editor.column = -1;
    editor.armedText = zekString();

    int kind = kTextEditor;
    zekString mask;
    if (isCellEditable(currentRow, currentColumn, kind, mask) &&
        (isTextEditorKind(kind) || kind == kOptionEditor || kind == kCheckEditor)) {
        zekString text;
        getCellText(currentRow, currentColumn, text);
        // The text at arming is the base of the comparison above: a cell that was visited but not
        // changed is not written.
        editor.armedText = text;
        editor.editText = text;
        editor.kind = kind;
        editor.active = 1;
        editor.row = currentRow;
        editor.column = currentColumn;
        if (kind == kTextEditor || kind == kDateEditor) {
            editor.engine.setTextKind();
        } else if (kind == kMaskEditor) {
            editor.engine.setMask(mask);
        } else if (kind == kDecimalEditor) {
            editor.engine.setDecimalPlaces(2);
        } else if (kind == kOptionEditor) {
            getCellOptions(currentRow, currentColumn, editor.options);
            // Arriving at an option cell opens its list at once.
            editor.optionListOpen = 1;
        }
        return 1;
    }
    if (zekWindow* window = getWindow()) window->hideCaret();
    return 0;
}

void zekScrollableEditableComponent::afterMove(int oldRow) {
    // The old cell is stored before the row change is reported, so a handler finds the edit in
    // place. Movement keys come here even when the row could not move; that still stores a pending
    // edit but reports no change.
    beginCellEdit();
    repaint();
    if (currentRow != oldRow) onCurrentRowChanged(oldRow, currentRow);
}

void zekScrollableEditableComponent::setScrollPos(std::int64_t position) {
    firstVisibleRow = static_cast<int>(position);
    // The current row goes along with the view. Left behind, it would make the next paint with the
    // focus pull the view back to it.
    currentRow = static_cast<int>(position);
    repaint();
}

// ---- Keys ----

int zekScrollableEditableComponent::optionKey(int keyCode, int ctrl) {
    // Answers 1 when an open option list has used the key and 0 when the key is to move through
    // the rows. Ctrl with Home or End is passed on even while the list is open.
    if (!editor.optionListOpen) return 0;
    const int count = static_cast<int>(editor.options.size());
    const int page = getPageRowCount();
    int& first = editor.firstVisibleOption;
    int& last = editor.lastVisibleOption;
    int& highlighted = editor.highlightedOption;
    switch (keyCode) {
    case zekKey::Up:
        if (highlighted > 0) {
            // The highlight moves inside the shown range and takes the range along at its edge:
            // with 0 to 2 shown and 2 highlighted, Down gives 1 to 3 and 3.
            if (highlighted == first) {
                --first;
                --last;
            }
            --highlighted;
        }
        break;
    case zekKey::Down:
        if (highlighted < count - 1) {
            if (highlighted == last) {
                ++first;
                ++last;
            }
            ++highlighted;
        }
        break;
    case zekKey::PageUp:
        if (highlighted != first) {
            highlighted = first;
        } else {
            // The first press goes to the top of the shown options, the next a page back. The last
            // shown option is not touched here, because paintOptionList derives it from the first.
            first = std::max(0, first - page);
            highlighted = first;
        }
        break;
    case zekKey::PageDown:
        if (highlighted != last) {
            highlighted = std::max(0, last);
        } else {
            // The page is that of the rows, not of the option list. With 10 options, a page of 5
            // and 0 to 2 shown, pressing on 2 gives 3 to 7 with 7 highlighted; painting then
            // narrows the range to 5 to 7.
            last = std::min(count - 1, last + page);
            first = std::max(0, last - page + 1);
            highlighted = last;
        }
        break;
    case zekKey::Home:
        if (ctrl) return 0;
        highlighted = 0;
        first = 0;
        break;
    case zekKey::End: {
        if (ctrl) return 0;
        const int shown = std::max(1, last - first + 1);
        // An empty list leaves -1 here, which onEnter rejects before it reads an option.
        highlighted = count - 1;
        last = count - 1;
        first = std::max(0, last - shown + 1);
        break;
    }
    default:
        return 0;
    }
    repaint();
    return 1;
}

int zekScrollableEditableComponent::onUp(KeyEvent& event) {
    // The list is asked only when the component is usable. The answer is then 1 if the list took
    // the key and 0 if the component cannot be used.
    if (!usable() || optionKey(zekKey::Up, event.ctrl)) return usable() ? 1 : 0;
    const int page = getPageRowCount();
    if (page <= 0) return 0;
    const int old = currentRow;
    // Inside the view just the current row moves; at its top the view follows by one row.
    if (currentRow > firstVisibleRow) {
        --currentRow;
    } else if (currentRow > 0) {
        --currentRow;
        firstVisibleRow = currentRow;
        lastVisibleRow = std::min(getRowCount() - 1, firstVisibleRow + page - 1);
    }
    afterMove(old);
    return 1;
}

int zekScrollableEditableComponent::onDown(KeyEvent& event) {
    if (!usable() || optionKey(zekKey::Down, event.ctrl)) return usable() ? 1 : 0;
    const int page = getPageRowCount();
    const int count = getRowCount();
    if (page <= 0 || count == 0) return 0;
    const int old = currentRow;
    if (currentRow > lastVisibleRow) {
        if (currentRow < count - 1) ++currentRow;
    } else if (currentRow < count - 1) {
        // The view is anchored with the current row at the bottom.
        ++currentRow;
        lastVisibleRow = currentRow;
        // With a page of 5 and row 4 current, Down gives row 5 and a view of 1 to 5. Near the
        // start the subtraction would go below zero, so it stops at 0.
        firstVisibleRow = std::max(0, currentRow - page + 1);
    }
    afterMove(old);
    return 1;
}

int zekScrollableEditableComponent::onPageUp(KeyEvent& event) {
    if (!usable() || optionKey(zekKey::PageUp, event.ctrl)) return usable() ? 1 : 0;
    const int page = getPageRowCount();
    if (page <= 0) return 0;
    const int old = currentRow;
    // Goes to the top of the view first and a page back on the next press: with a page of 5, a
    // view from 7 and row 9 current, the row becomes 7, then 2.
    if (currentRow > firstVisibleRow) {
        currentRow = firstVisibleRow;
    } else if (currentRow > 0) {
        currentRow = std::max(0, currentRow - page);
        firstVisibleRow = currentRow;
        lastVisibleRow = std::min(getRowCount() - 1, firstVisibleRow + page - 1);
    }
    afterMove(old);
    return 1;
}

int zekScrollableEditableComponent::onPageDown(KeyEvent& event) {
    if (!usable() || optionKey(zekKey::PageDown, event.ctrl)) return usable() ? 1 : 0;
    const int page = getPageRowCount();
    const int count = getRowCount();
    if (page <= 0 || count == 0) return 0;
    const int old = currentRow;
    if (currentRow > lastVisibleRow) {
        currentRow = lastVisibleRow;
    } else if (currentRow < count - 1) {
        // With 12 rows and a page of 5, row 4 goes to 9 with a view of 5 to 9, then to 11 with a
        // view of 7 to 11.
        currentRow = std::min(count - 1, currentRow + page);
        lastVisibleRow = currentRow;
        firstVisibleRow = std::max(0, currentRow - page + 1);
    }
    afterMove(old);
    return 1;
}

int zekScrollableEditableComponent::onHome(KeyEvent& event) {
    if (!usable() || optionKey(zekKey::Home, event.ctrl)) return usable() ? 1 : 0;
    // In an armed text cell Home moves the caret, and Ctrl with Home is needed to reach the first
    // row. Elsewhere Home does that alone. onEnd follows the same rule.
    if (textEditorActive() && !event.ctrl) {
        editor.engine.onHome(editor.editText);
        repaint();
        return 1;
    }
    const int page = getPageRowCount();
    if (page <= 0) return 0;
    const int old = currentRow;
    if (currentRow > 0) {
        currentRow = 0;
        firstVisibleRow = 0;
        // An empty list gives -1, a range without rows.
        lastVisibleRow = std::min(page, getRowCount()) - 1;
    }
    afterMove(old);
    return 1;
}

int zekScrollableEditableComponent::onEnd(KeyEvent& event) {
    if (!usable() || optionKey(zekKey::End, event.ctrl)) return usable() ? 1 : 0;
    if (textEditorActive() && !event.ctrl) {
        editor.engine.onEnd(editor.editText);
        repaint();
        return 1;
    }
    const int page = getPageRowCount();
    const int last = getRowCount() - 1;
    if (page <= 0) return 0;
    const int old = currentRow;
    if (currentRow < last) {
        currentRow = last;
        lastVisibleRow = last;
        firstVisibleRow = std::max(0, last - page + 1);
    }
    afterMove(old);
    return 1;
}

int zekScrollableEditableComponent::onTab(KeyEvent& event) {
    if (!usable()) return 0;
    const int count = getRowCount();
    const int page = getPageRowCount();
    if (count == 0 || page <= 0) return 0;
    const int lastColumn = getColumnCount() - 1;
    int result = 1;
    // Walks the cells in reading order: with three columns, Tab from row 2, column 2 goes to row
    // 3, column 0, and Shift with Tab goes back. At either end of the grid the answer is 0 and the
    // cell stays.
    if (!event.shift) {
        if (currentColumn < lastColumn) {
            ++currentColumn;
        } else if (currentRow < count - 1) {
            const int old = currentRow;
            ++currentRow;
            lastVisibleRow = currentRow;
            firstVisibleRow = std::max(0, currentRow - page + 1);
            onCurrentRowChanged(old, currentRow);
            currentColumn = 0;
        } else {
            result = 0;
        }
    } else if (currentColumn > 0) {
        --currentColumn;
    } else if (currentRow > 0) {
        const int old = currentRow;
        --currentRow;
        firstVisibleRow = currentRow;
        lastVisibleRow = std::min(count - 1, firstVisibleRow + page - 1);
        onCurrentRowChanged(old, currentRow);
        currentColumn = lastColumn;
    } else {
        result = 0;
    }
    // Runs at the ends of the grid as well, so an edit is stored even when Tab finds no further
    // cell.
    beginCellEdit();
    repaint();
    return result;
}

int zekScrollableEditableComponent::onLeft(KeyEvent&) {
    if (!usable() || !textEditorActive()) return 0;
    // Works on the caret and the working copy; the cell itself is not written here.
    editor.engine.onLeft(editor.editText);
    repaint();
    return 1;
}

int zekScrollableEditableComponent::onRight(KeyEvent&) {
    if (!usable() || !textEditorActive()) return 0;
    editor.engine.onRight(editor.editText);
    repaint();
    return 1;
}

int zekScrollableEditableComponent::onInsert(KeyEvent&) {
    if (!usable() || !textEditorActive()) return 0;
    editor.engine.onInsert(editor.editText);
    repaint();
    return 1;
}

int zekScrollableEditableComponent::onDelete(KeyEvent&) {
    if (!usable() || !textEditorActive()) return 0;
    editor.engine.onDelete(editor.editText);
    repaint();
    return 1;
}

int zekScrollableEditableComponent::onBackspace(KeyEvent&) {
    if (!usable() || !textEditorActive()) return 0;
    editor.engine.onBackspace(editor.editText);
    repaint();
    return 1;
}

int zekScrollableEditableComponent::onEnter(KeyEvent&) {
    if (!usable()) return 0;
    if (textEditorActive()) {
        // Enter does not store a text edit. It stays pending until the cell is left or the focus
        // goes.
        repaint();
        return 1;
    }
    const int highlighted = editor.highlightedOption;
    if (editor.optionListOpen && highlighted >= 0 && highlighted < static_cast<int>(editor.options.size())) {
        // The key of the option is stored, not the label that the list shows.
        setCellText(currentRow, currentColumn, editor.options[static_cast<size_t>(highlighted)].key);
        editor.optionListOpen = 0;
        repaint();
        return 1;
    }
    return 0;
}

int zekScrollableEditableComponent::onF4(KeyEvent&) {
    if (!usable()) return 0;
    int kind = 0;
    zekString mask;
    if (!isCellEditable(currentRow, currentColumn, kind, mask) || kind != kOptionEditor) return 0;
    editor.optionListOpen = editor.optionListOpen ? 0 : 1;
    repaint();
    return 1;
}

void zekScrollableEditableComponent::toggleCheckCell() {
    zekString text;
    zekString checked;
    zekString unchecked;
    getCellText(currentRow, currentColumn, text);
    getCheckValues(currentRow, currentColumn, checked, unchecked);
    // Text that does not match the checked value counts as unchecked: with "Y" and "N", both "N"
    // and an empty text become "Y", and "y" becomes "N".
    setCellText(currentRow, currentColumn, text.equalsNoCase(checked) ? unchecked : checked);
}

int zekScrollableEditableComponent::onChar(KeyEvent& event) {
    if (!usable()) return 0;
    int kind = 0;
    zekString mask;
    // The blank toggles a check cell; in a text cell it falls through and is typed like other
    // characters.
    if (event.keyCode == u' ' && isCellEditable(currentRow, currentColumn, kind, mask) &&
        kind == kCheckEditor) {
        toggleCheckCell();
        repaint();
        return 1;
    }
    if (!textEditorActive()) return 0;
    editor.engine.onChar(editor.editText, static_cast<char16_t>(event.keyCode));
    repaint();
    return 1;
}

// ---- Mouse and focus ----

void zekScrollableEditableComponent::pressCell(MouseEvent& event) {
    requestFocus(this);
    // The option box lies over the rows, so it is tested before them. A press inside the box that
    // meets no option ends here too and does not select the row beneath.
    if (editor.optionListOpen && editor.optionBox.contains(event.x, event.y)) {
        for (const EditorOptionRow& option : editor.optionRows) {
            if (!option.rect.contains(event.x, event.y)) continue;
            setCellText(currentRow, currentColumn, option.value);
            editor.optionListOpen = 0;
            editor.highlightedOption = option.optionIndex;
            repaint();
            return;
        }
        return;
    }
    const int row = rowAt(event.x, event.y);
    const int column = columnAt(event.x, event.y);
    // A press outside the rows, or on a row that is not in view, changes nothing beyond the focus.
    if (row < 0 || row < firstVisibleRow || row > lastVisibleRow) return;
    const int oldRow = currentRow;
    const int oldColumn = currentColumn;
    currentRow = row;
    if (column >= 0) currentColumn = column;
    if (currentRow != oldRow) onCurrentRowChanged(oldRow, currentRow);
    int kind = 0;
    zekString mask;
    // Tells a second press on a cell from the one that reaches it. The first press arms the cell,
    // which opens an option list; the second closes the list or places the caret. Check cells do
    // not wait for this and toggle at once.
    const bool armedHere = editor.active && editor.row == currentRow && editor.column == currentColumn;
    if (isCellEditable(currentRow, currentColumn, kind, mask)) {
        if (kind == kCheckEditor) {
            toggleCheckCell();
        } else if (kind == kOptionEditor && armedHere) {
            editor.optionListOpen = editor.optionListOpen ? 0 : 1;
        } else if (isTextEditorKind(kind) && armedHere) {
            editor.engine.onMousePressed(zekPoint(event.x, event.y), editor.editText, this);
        }
    }
    // Pressing the same cell must not arm it again: that would reopen the option list just closed
    // above.
    if (currentRow != oldRow || currentColumn != oldColumn) beginCellEdit();
    repaint();
}

void zekScrollableEditableComponent::onMousePressed(MouseEvent& event) {
    if (usable()) pressCell(event);
}

void zekScrollableEditableComponent::onDoubleClick(MouseEvent& event) {
    if (usable()) pressCell(event);
    // The press is handled first, so currentRow is already the row under the pointer if one was
    // hit.
    onRowDoubleClicked(event, currentRow);
}

void zekScrollableEditableComponent::onRightPressed(MouseEvent& event) {
    if (!textEditorActive()) return;
    zekString text;
    getCellText(currentRow, currentColumn, text);
    if (editor.engine.onRightPressed(zekPoint(event.screenX, event.screenY), text, this))
        setCellText(currentRow, currentColumn, text);
    repaint();
}

void zekScrollableEditableComponent::onFocusGained(FocusEvent&) {
    if (textEditorActive()) editor.engine.onFocusGained();
    repaint();
}

void zekScrollableEditableComponent::onFocusLost(FocusEvent&) {
    if (zekWindow* window = getWindow()) window->hideCaret();
    // Re-arming stores a pending edit.
    if (textEditorActive()) beginCellEdit();
    repaint();
}

// ---- Painting ----

void zekScrollableEditableComponent::paint(zekDrawable* drawable, const zekRect& rect) {
    if (!drawable) return;
    drawable->fillFace(rect);
    if (!isVisible()) return;
    drawable->fillRect(rect, getBackgroundColor());
    // The contents go first, since the editor and its option list are drawn over the cells.
    paintContent(drawable, rect);
    if (hasFocus()) {
        const int page = getPageRowCount();
        if (page <= 0) return;
        // The end of the list limits the range: with 6 rows, a page of 5 and 3 as the first, it
        // ends at 5, not 7.
        lastVisibleRow = std::min(getRowCount() - 1, firstVisibleRow + page - 1);
        if (currentRow < firstVisibleRow || currentRow > lastVisibleRow) firstVisibleRow = currentRow;
        zekRect cell;
        if (!getCellRect(currentRow, currentColumn, cell)) return;
        if (editor.active) paintEditor(drawable, cell);
    }
    zekDrawable::ColorSaver saved(*drawable);
    drawable->setTextColor(kOutline);
    drawable->drawRect(rect);
}

void zekScrollableEditableComponent::paintEditor(zekDrawable* drawable, const zekRect& cell) {
    if (isTextEditorKind(editor.kind)) {
        editor.engine.paint(drawable, cell, editor.editText, 1, this);
    } else if (editor.kind == kCheckEditor) {
        // A cell of 80 by 20 gets a box of 17, placed 32 from the left and 2 from the top. Cells
        // of 3 pixels or less have no room for one.
        const int side = std::min(cell.width, cell.height) - 3;
        if (side <= 0) return;
        zekString text;
        zekString checked;
        zekString unchecked;
        getCellText(currentRow, currentColumn, text);
        getCheckValues(currentRow, currentColumn, checked, unchecked);
        const zekRect box(cell.x + (cell.width - side) / 2 + 1, cell.y + (cell.height - side) / 2 + 1, side,
                          side);
        drawable->drawCheckBox(box, 1, text.compareNoCase(checked) == 0 ? 1 : 0, 0, 1);
    } else if (editor.kind == kOptionEditor && editor.optionListOpen) {
        paintOptionList(drawable, cell, getBounds());
    }
}

void zekScrollableEditableComponent::paintOptionList(zekDrawable* drawable, const zekRect& cell,
                                                     const zekRect& bounds) {
    zekString text;
    getCellText(currentRow, currentColumn, text);
    // The cell holds a key, so its label is looked up without regard to case. A text that matches
    // no option is shown as it stands.
    zekString shown = text;
    for (const zekProperty& option : editor.options) {
        if (option.key.equalsNoCase(text)) {
            shown = option.label;
            break;
        }
    }
    drawable->fillRect(cell, zekColor(255, 255, 255));
    zekRect arrow;
    drawable->drawDropDownField(cell, shown, arrow, 1, 1);
    const zekColor black(0, 0, 0);
    drawable->drawRectColored(cell, black);
    // Cleared before the test for an empty list, so that rows of an earlier list can no longer be
    // chosen.
    editor.optionRows.clear();
    const int count = static_cast<int>(editor.options.size());
    if (count == 0) return;

    const int visible = std::min(kVisibleOptions, count);
    zekRect box(cell.x, cell.bottom() + 2, cell.width, visible * cell.height);
    // A narrow cell still gets a box of 200. For a cell from 300 to 379 and bounds ending at 399,
    // the box would end at 499, so it is lined up with the cell's right end and starts at 180. If
    // the bounds begin at 190, it starts there and shrinks to 190 wide.
    if (box.width < kLeastOptionBoxWidth) {
        const int oldRight = box.right();
        box.width = kLeastOptionBoxWidth;
        if (box.right() > bounds.right()) {
            box.x = oldRight - box.width + 1;
            if (box.x < bounds.x) {
                box.x = bounds.x;
                box.width = oldRight - bounds.x + 1;
            }
        }
    }
    // Without room below, the box moves above the cell: for a cell at 200 and a box of 60 it
    // starts at 139 and ends one pixel short of the cell. If that does not fit either, it stays
    // below.
    if (box.bottom() > bounds.bottom()) {
        const int above = cell.y - box.height - 1;
        if (above >= bounds.y) box.y = above;
    }
    editor.optionBox = box;
    drawable->fillFace(box);

    // Keep the highlight among the shown options without passing the last one.
    int& first = editor.firstVisibleOption;
    int& highlighted = editor.highlightedOption;
    // The return on an empty list above keeps these limits in order: count is at least 1 here and
    // visible is not greater than count.
    highlighted = std::clamp(highlighted, 0, count - 1);
    if (highlighted < first) first = highlighted;
    // With 7 options, 3 shown and 5 highlighted, the first becomes 3 and the shown range 3 to 5.
    if (highlighted > first + visible - 1) first = highlighted - visible + 1;
    first = std::clamp(first, 0, count - visible);
    editor.lastVisibleOption = first + visible - 1;

    zekDrawable::ColorSaver saved(*drawable);
    drawable->setTransparent(1);
    for (int i = 0; i < visible; ++i) {
        const int index = first + i;
        const zekProperty& option = editor.options[static_cast<size_t>(index)];
        const zekRect row(box.x, box.y + i * cell.height, box.width, cell.height);
        if (index == highlighted) {
            drawable->fillRect(row, themeHighlightColor());
            drawable->setTextColor(themeHighlightTextColor());
        } else {
            drawable->setTextColor(themeTextColor());
        }
        drawable->drawText(zekString(u" ") + option.label, row, 0, 1, 1);
        // Keeps the painted row with its key and index, which pressCell needs to store the choice
        // and move the highlight.
        editor.optionRows.push_back({row, option.key, option.label, index, currentRow, currentColumn});
    }
    drawable->drawRectColored(box, black);
}
