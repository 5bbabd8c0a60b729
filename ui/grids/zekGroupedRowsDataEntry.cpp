/*
 * Draws and edits a table whose rows form a tree, with group rows as headings and data rows
 * holding one text per column. The tree is a flat list in display order: a row's level sets its
 * depth, and its descendants follow it directly. Callers name rows by key, while selection and
 * scrolling work with list positions. Painting also computes the column and row bounds,
 * rowsPerPage and lastVisibleRow, and the mouse and key handlers rely on those from the last
 * paint. Typed changes go into the current cell and are then reported through fireChange.
 */
#include "ui/grids/zekGroupedRowsDataEntry.h"

#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekFont.h"

#include <algorithm>

namespace {

const zekColor kBlack(0, 0, 0);
const zekColor kWhite(255, 255, 255);

} // namespace

zekGroupedRowsDataEntry::zekGroupedRowsDataEntry() {
    className = u"zekGroupedRowsDataEntry";
}

zekGroupedRowsDataEntry::~zekGroupedRowsDataEntry() = default;

void zekGroupedRowsDataEntry::setTitle(const zekString& text) {
    title = text;
    repaint();
}

// Columns may be added after rows: existing rows get their missing cells later, in padValues. The
// header text is split at <br> into lines.
void zekGroupedRowsDataEntry::addColumn(const zekString& name, const zekString& headerText, int editable,
                                        int kind, int preferredWidth) {
    Column column;
    column.name = name;
    headerText.splitBySeparator(u"<br>", column.headerLines);
    // Keeps at least one line per column, even for an empty header text.
    if (column.headerLines.empty()) column.headerLines.emplace_back();
    column.editable = editable;
    column.kind = kind;
    column.preferredWidth = preferredWidth;
    columns.push_back(column);
    // Counted here so that selectCell, cellIsCurrent and onTab can tell without a search whether
    // there is anything to edit.
    if (editable != 0) ++editableColumnCount;
    repaint();
}

// Positions shift when addRow inserts a row, keys do not; so a key is looked up afresh for each
// call. Returns -1 for a key that is not in the list.
int zekGroupedRowsDataEntry::rowIndex(int key) const {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].key == key) return static_cast<int>(i);
    }
    return -1;
}

// Case is ignored, and of two columns with the same name the first is found.
int zekGroupedRowsDataEntry::columnIndex(const zekString& name) const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name.equalsNoCase(name)) return static_cast<int>(i);
    }
    return -1;
}

// Adds empty cells for columns the row does not have yet. The limit of 5000 per call can leave a
// row short, which is why callers still check the size before they use a cell.
void zekGroupedRowsDataEntry::padValues(Row& row) const {
    for (int added = 0; row.values.size() < columns.size() && added < 5000; ++added)
        row.values.emplace_back();
}

// Returns the key of the new row. A parent key of 0 or less, or one that is not found, puts the
// row at the end on the top level.
int zekGroupedRowsDataEntry::addRow(const zekString& label, const zekString& caption, int parentKey,
                                    const zekColor& backColor, const zekColor& textColor) {
    Row row;
    // removeAllRows leaves this counter alone, so keys given out before a refill are not handed
    // out again.
    row.key = nextKey++;
    row.label = label;
    row.caption = caption;
    row.backColor = backColor;
    row.textColor = textColor;
    const int parent = parentKey > 0 ? rowIndex(parentKey) : -1;
    if (parent < 0) {
        rows.push_back(row);
    } else {
        row.level = rows[parent].level + 1;
        // The first child turns its parent into a heading; from then on setValue and getRow refuse
        // the parent, and its cells are no longer drawn.
        rows[parent].isGroup = 1;
        // Passes over all descendants of the parent, which are the following rows with a deeper
        // level. With levels 0, 1, 2, 0 a new child of the first row goes to position 3, behind
        // the grandchild and before the next top-level row.
        std::size_t at = parent + 1;
        while (at < rows.size() && rows[at].level > rows[parent].level) ++at;
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), row);
    }
    repaint();
    return row.key;
}

// Columns stay. The current cell is not reset here, but cellIsCurrent checks it against the row
// count before it is used.
void zekGroupedRowsDataEntry::removeAllRows() {
    rows.clear();
    repaint();
}

// Fails for an unknown column or row and for a group row. Values set here raise no change event;
// that is left to typing.
bool zekGroupedRowsDataEntry::setValue(int rowKey, int column, const zekString& text) {
    if (column < 0 || column >= static_cast<int>(columns.size())) return false;
    const int index = rowIndex(rowKey);
    if (index < 0 || rows[index].isGroup != 0) return false;
    padValues(rows[index]);
    if (column >= static_cast<int>(rows[index].values.size())) return false;
    rows[index].values[column] = text;
    repaint();
    return true;
}

bool zekGroupedRowsDataEntry::setValueByName(int rowKey, const zekString& columnName, const zekString& text) {
    const int column = columnIndex(columnName);
    return column >= 0 && setValue(rowKey, column, text);
}

// On failure the three output texts are left as they were. Group rows fail like unknown ones.
bool zekGroupedRowsDataEntry::getRow(int rowKey, const zekString& columnName, zekString& label,
                                     zekString& caption, zekString& value) {
    const int column = columnIndex(columnName);
    const int index = rowIndex(rowKey);
    if (column < 0 || index < 0 || rows[index].isGroup != 0) return false;
    Row& row = rows[index];
    padValues(row);
    label = row.label;
    caption = row.caption;
    value = column < static_cast<int>(row.values.size()) ? row.values[column] : zekString();
    return true;
}

// Works for group rows too. Properties are not drawn, so no repaint is needed.
bool zekGroupedRowsDataEntry::setRowProperty(int rowKey, const zekString& name, const zekString& value) {
    const int index = rowIndex(rowKey);
    if (index < 0) return false;
    zekProperty property;
    property.key = name;
    property.label = value;
    rows[index].properties.push_back(property);
    return true;
}

// The name is compared without regard to case, and value is untouched when nothing matches.
bool zekGroupedRowsDataEntry::getRowProperty(int rowKey, const zekString& name, zekString& value) {
    const int index = rowIndex(rowKey);
    if (index < 0) return false;
    for (const zekProperty& property : rows[index].properties) {
        if (property.key.equalsNoCase(name)) {
            value = property.label;
            return true;
        }
    }
    return false;
}

// Searches in display order and returns the first match, which may be a group row.
bool zekGroupedRowsDataEntry::findRowByLabel(const zekString& label, int& rowKey) {
    for (const Row& row : rows) {
        if (row.label.equalsNoCase(label)) {
            rowKey = row.key;
            return true;
        }
    }
    return false;
}

// Keys come in display order. A row drops out of this list as soon as addRow gives it a child.
int zekGroupedRowsDataEntry::getDataRowKeys(std::vector<int>& keys) {
    keys.clear();
    for (const Row& row : rows) {
        if (row.isGroup == 0) keys.push_back(row.key);
    }
    return 1;
}

// Just sets a mark; the width itself is measured at each paint, so it follows the values as they
// change.
bool zekGroupedRowsDataEntry::fitColumnToValues(const zekString& columnName) {
    const int column = columnIndex(columnName);
    if (column < 0) return false;
    columns[column].fitsValues = 1;
    return true;
}

// Measures in the regular font the cells are drawn with, then puts the caller's font back. The
// added blank matches the one paint sets behind each value. Returns 0 if the column has no text.
int zekGroupedRowsDataEntry::widestValue(zekDrawable* drawable, int column) const {
    const zekFont saved = drawable->getFont();
    drawable->setFont(defaultFontName, defaultFontSize, 0, 0, 0);
    int widest = 0;
    for (const Row& row : rows)
        if (row.isGroup == 0 && column < static_cast<int>(row.values.size()) &&
            row.values[column].length() > 0)
            widest = std::max(widest, drawable->getTextWidth(row.values[column] + u" "));
    drawable->setFont(saved.name, saved.size, saved.bold, saved.italic, saved.underline);
    // The frame takes a pixel on each side.
    return widest > 0 ? widest + 2 : 0;
}

// Lays out and draws in one pass. A call that returns early leaves the bounds and page figures of
// the last paint in force.
void zekGroupedRowsDataEntry::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr || repaintEnabled == 0) return;
    if (!isVisible() || rect.width == 0 || rect.height == 0) return;
    drawable->fillFace(rect);
    drawable->fillRect(rect, getBackgroundColor());
    drawable->setTextColor(getForegroundColor());

    const zekRect inner(rect.x + 5, rect.y + 5, rect.width - 10, rect.height - 10);
    int rowHeight = drawable->getLineHeight() + 4;
    // Keeps the division for rowsPerPage away from zero if the drawable reports no usable line
    // height.
    if (rowHeight <= 0) rowHeight = 18;
    int y = inner.y;
    if (title.length() > 0) {
        const zekRect line(inner.x, y, inner.width, rowHeight);
        drawable->setTextColor(kBlack);
        drawable->drawText(title, line, 4, 1, 1);
        drawable->setTextColor(getForegroundColor());
        y = line.bottom() + 2;
    }

    zekRect band;
    const int count = static_cast<int>(columns.size());
    if (count > 0) {
        // Keeps a third of the width for the row captions and 10 pixels per column for gaps, and
        // shares the rest, at most 200 per column. With inner.x 5, width 600, right edge 604 and 3
        // columns: (604 + 10 - 30 - 200 - 5) / 3 = 126.
        const int cap = std::min((inner.right() + 10 - 10 * count - inner.width / 3 - inner.x) / count, 200);
        std::size_t lines = 1;
        for (int c = 0; c < count; ++c) {
            Column& column = columns[c];
            column.width = std::min(column.preferredWidth, cap);
            // Applied after the cap, so a column that fits its values may grow past it.
            if (column.fitsValues != 0) column.width = std::max(column.width, widestValue(drawable, c));
            lines = std::max(lines, column.headerLines.size());
        }
        const int headerHeight = rowHeight * static_cast<int>(lines);
        int edge = inner.right();
        // Placed from the right, so the columns stay flush with the right edge and spare width
        // goes to the captions on the left.
        for (int c = count - 1; c >= 0; --c) {
            Column& column = columns[c];
            column.bounds = zekRect(edge - column.width, y, column.width, headerHeight);
            edge = column.bounds.x - 10;
        }
        band = zekRect(inner.x, y, inner.width, headerHeight);
        drawable->drawHeaderCell(band);
        y = band.bottom() + 5;
    }
    rowsPerPage = (inner.bottom() - y) / rowHeight;

    // If no row fits, the last visible row stays one before the top row and the mouse handler
    // finds nothing to test.
    lastVisibleRow = topRow - 1;
    bool headerTexts = false;
    for (int index = std::max(topRow, 0); index < static_cast<int>(rows.size()); ++index, y += rowHeight) {
        Row& row = rows[index];
        row.bounds = zekRect(inner.x, y, inner.width, rowHeight);
        // A row that would be cut off at the bottom is not drawn. Its bounds are set by now, but
        // it lies behind lastVisibleRow, where onMousePressed does not look.
        if (row.bounds.bottom() > inner.bottom()) break;
        lastVisibleRow = index;
        // The header texts are drawn with the first row that fits, so a table without a visible
        // row shows just the empty band. The text colour is put back afterwards.
        if (!headerTexts && count > 0) {
            headerTexts = true;
            const zekColor saved = drawable->getTextColor();
            drawable->setTextColor(themeHeaderTextColor());
            for (const Column& column : columns) {
                int lineY = band.y;
                for (const zekString& line : column.headerLines) {
                    const zekRect box(column.bounds.x, lineY, column.width, rowHeight);
                    if (line.length() > 0) drawable->drawText(line, box, 4, 1, 1);
                    lineY = box.bottom();
                }
            }
            drawable->setTextColor(saved);
        }
        // Indented bands keep their right edge: they would otherwise paint over the neighbour.
        row.bounds.x += 20 * row.level;
        // What the indent takes on the left comes off the width: level 2 moves the band 40 pixels
        // and makes it 40 narrower.
        row.bounds.width = std::max(inner.right() + 1 - row.bounds.x, 0);

        drawable->fillRect(row.bounds, row.backColor);
        drawable->setTextColor(row.textColor);
        if (row.isGroup != 0) {
            drawable->drawText(zekString(u" ") + row.caption, row.bounds, 0, 1, 1);
            drawable->drawRect(row.bounds);
            continue;
        }
        // Bold is for the caption alone; the regular font must be back before the cells, whose
        // fitted widths were measured with it.
        drawable->setFont(defaultFontName, defaultFontSize, 1, 0, 0);
        drawable->drawText(zekString(u" ") + row.caption, row.bounds, 0, 1, 1);
        drawable->setFont(defaultFontName, defaultFontSize, 0, 0, 0);
        for (int c = 0; c < count; ++c) {
            const Column& column = columns[c];
            // Taken from the column, not from the indented band, so cells line up across all
            // levels.
            const zekRect cell(column.bounds.x, y, column.width, rowHeight);
            // Rows are not padded while painting, so a row older than the column may have no cell
            // here and shows an empty one.
            const zekString text = c < static_cast<int>(row.values.size()) ? row.values[c] : zekString();
            // The blank keeps the value off the cell's right edge; widestValue allows for it.
            const zekString shown = text + u" ";
            if (column.editable != 0) {
                if (index == currentRow && c == currentColumn) {
                    drawable->fillRect(cell, zekColor(100, 150, 200));
                    if (text.length() > 0) {
                        drawable->setTextColor(kWhite);
                        // In replace mode the text gets its own darker box at the right end of the
                        // cell, as wide as the text but no wider than the column, to show that the
                        // next character typed replaces it.
                        if (replaceMode != 0) {
                            const int boxWidth = std::min(drawable->getTextWidth(shown), column.width);
                            const zekRect box(cell.right() + 1 - boxWidth, y, boxWidth, rowHeight);
                            drawable->fillRect(box, zekColor(0, 0, 255));
                            drawable->drawText(shown, box, 2, 1, 1);
                        } else {
                            drawable->drawText(shown, cell, 2, 1, 1);
                        }
                    }
                } else {
                    drawable->fillRect(cell, kWhite);
                    drawable->setTextColor(kBlack);
                    if (text.length() > 0) drawable->drawText(shown, cell, 2, 1, 1);
                }
                drawable->drawButtonFrame(cell, 1, zekString(), 0);
            } else {
                drawable->fillRect(cell, zekColor(241, 241, 241));
                drawable->setTextColor(kBlack);
                if (text.length() > 0) drawable->drawText(shown, cell, 2, 1, 1);
                drawable->drawGrayBorder(cell);
            }
        }
    }
    // The rows leave their own text colours behind, so the general one is set again.
    drawable->setTextColor(getForegroundColor());
    if (count > 0) drawable->drawRect(band);
    drawable->drawGrayBorder(rect);
}

// Makes an editable cell current and scrolls it into view; the caller repaints. A refusal leaves
// the selection alone. Group rows are not refused here: the callers skip them first.
bool zekGroupedRowsDataEntry::selectCell(int row, int column) {
    if (editableColumnCount <= 0 || row < 0 || row >= static_cast<int>(rows.size()) || column < 0 ||
        column >= static_cast<int>(columns.size()) || columns[column].editable == 0)
        return false;
    currentRow = row;
    currentColumn = column;
    if (row < topRow) {
        topRow = row;
    } else if (row > lastVisibleRow) {
        lastVisibleRow = std::min(row, static_cast<int>(rows.size()) - 1);
        // Makes the row the last of the page: row 14 with 10 rows per page gives a top row of 5.
        topRow = std::max(lastVisibleRow - rowsPerPage + 1, 0);
    }
    // A newly chosen cell starts in replace mode, so the first digit typed replaces the old value
    // instead of extending it.
    replaceMode = 1;
    return true;
}

// Checks against the present row and column counts, since rows can be removed while a cell is
// selected.
bool zekGroupedRowsDataEntry::cellIsCurrent() const {
    return editableColumnCount > 0 && currentRow >= 0 && currentRow < static_cast<int>(rows.size()) &&
           currentColumn >= 0 && currentColumn < static_cast<int>(columns.size());
}

// The pointer leads into the row's own cells, so it must not be kept past a change to the rows or
// columns.
zekString* zekGroupedRowsDataEntry::editedCell() {
    // Group rows have no cells: a press on one leaves nothing to type into.
    if (!cellIsCurrent() || rows[currentRow].isGroup != 0) return nullptr;
    Row& row = rows[currentRow];
    padValues(row);
    if (currentColumn >= static_cast<int>(row.values.size())) return nullptr;
    return &row.values[currentColumn];
}

// Needs a current data cell whose text exists, which its callers ensure by getting a cell from
// editedCell first. They call it last, when the new text is in place.
void zekGroupedRowsDataEntry::fireChange() {
    ChangeEvent event;
    event.setId(getId());
    event.setSourceId(getId());
    event.firstText = columns[currentColumn].name;
    // Reports the row's key, not its position, so the receiver can pass it straight to getRow or
    // setValue.
    event.row = rows[currentRow].key;
    event.column = currentColumn;
    event.newText = rows[currentRow].values[currentColumn];
    fireDataChangeEvent(&event);
}

void zekGroupedRowsDataEntry::onDoubleClick(MouseEvent& event) {
    onMousePressed(event);
}

// The bounds are those of the last paint, so the search covers just the rows from topRow to
// lastVisibleRow. A press on the cell that is already current merely ends replace mode, and typing
// then extends the value.
void zekGroupedRowsDataEntry::onMousePressed(MouseEvent& event) {
    if (rows.empty()) return;
    requestFocus(this);
    for (int index = std::max(topRow, 0); index <= lastVisibleRow && index < static_cast<int>(rows.size());
         ++index) {
        const Row& row = rows[index];
        if (!row.bounds.contains(event.x, event.y)) continue;
        int hit = -1;
        if (row.isGroup == 0) {
            for (std::size_t c = 0; c < columns.size(); ++c) {
                // A press in the gap between two columns matches none and leaves hit at -1, as
                // does one on a column that is not editable.
                if (event.x < columns[c].bounds.x || event.x > columns[c].bounds.right()) continue;
                if (columns[c].editable != 0) hit = static_cast<int>(c);
                break;
            }
        }
        // Must come before selectCell, which turns replace mode on again for a newly chosen cell.
        replaceMode = 0;
        // Away from an editable cell just the row moves; the column is kept, so the arrow keys go
        // on from that row in the same column.
        if (hit < 0)
            currentRow = index;
        else if (index != currentRow || hit != currentColumn)
            selectCell(index, hit);
        repaint();
        return;
    }
}

// Moves the page by one row and returns false at either end, so the caller can skip the repaint.
// lastVisibleRow follows with the next paint.
bool zekGroupedRowsDataEntry::scrollBy(int direction) {
    if (direction < 0) {
        if (topRow <= 0) return false;
        --topRow;
        return true;
    }
    if (lastVisibleRow >= static_cast<int>(rows.size()) - 1) return false;
    ++topRow;
    return true;
}

// Goes to the next data row in the same column, passing over group rows. If there is none, or no
// cell is current, it scrolls instead, which brings headings above the first data row back into
// view.
bool zekGroupedRowsDataEntry::moveVertically(int direction) {
    if (cellIsCurrent()) {
        for (int index = currentRow + direction; index >= 0 && index < static_cast<int>(rows.size());
             index += direction) {
            if (rows[index].isGroup == 0) return selectCell(index, currentColumn);
        }
    }
    return scrollBy(direction);
}

int zekGroupedRowsDataEntry::onUp(KeyEvent&) {
    if (!rows.empty() && moveVertically(-1)) repaint();
    return 1;
}

int zekGroupedRowsDataEntry::onDown(KeyEvent&) {
    if (!rows.empty() && moveVertically(1)) repaint();
    return 1;
}

// Acts like the arrow keys, so the wheel moves the current cell if there is one and scrolls
// otherwise. A delta of 0 does nothing.
void zekGroupedRowsDataEntry::onMouseWheel(MouseEvent& event) {
    KeyEvent key;
    if (event.wheelDelta < 0)
        onDown(key);
    else if (event.wheelDelta > 0)
        onUp(key);
}

// Used when the page jumps: with no current cell, typing cannot change a row that has gone out of
// view.
void zekGroupedRowsDataEntry::leaveCell() {
    currentRow = -1;
    currentColumn = -1;
    repaint();
}

int zekGroupedRowsDataEntry::onPageUp(KeyEvent&) {
    if (rows.empty() || topRow <= 0) return 1;
    // With 10 rows per page, a top row of 12 becomes 2, and one of 5 stops at 0.
    topRow = std::max(topRow - rowsPerPage, 0);
    leaveCell();
    return 1;
}

int zekGroupedRowsDataEntry::onPageDown(KeyEvent&) {
    const int last = static_cast<int>(rows.size()) - 1;
    if (rows.empty() || lastVisibleRow >= last) return 1;
    // The new last row is fixed first and the top row follows from it, so the final page stays
    // full. With 25 rows and 10 per page, last row 9 goes to 19 and then to 24, with top rows 10
    // and 15.
    lastVisibleRow = std::min(lastVisibleRow + rowsPerPage, last);
    topRow = std::max(lastVisibleRow - rowsPerPage + 1, 0);
    leaveCell();
    return 1;
}

int zekGroupedRowsDataEntry::onHome(KeyEvent&) {
    if (rows.empty() || topRow <= 0) return 1;
    topRow = 0;
    leaveCell();
    return 1;
}

int zekGroupedRowsDataEntry::onEnd(KeyEvent&) {
    const int last = static_cast<int>(rows.size()) - 1;
    if (rows.empty() || lastVisibleRow >= last) return 1;
    lastVisibleRow = last;
    // 25 rows with 10 per page start at 15; fewer rows than a page start at 0.
    topRow = std::max(static_cast<int>(rows.size()) - rowsPerPage, 0);
    leaveCell();
    return 1;
}

// There is no caret to move inside a cell: this and the next two handlers just end replace mode,
// so typing then adds to the value at its end.
int zekGroupedRowsDataEntry::onLeft(KeyEvent&) {
    if (!rows.empty()) replaceMode = 0;
    return 1;
}

int zekGroupedRowsDataEntry::onRight(KeyEvent&) {
    if (!rows.empty()) replaceMode = 0;
    return 1;
}

int zekGroupedRowsDataEntry::onEscape(KeyEvent&) {
    if (!rows.empty()) replaceMode = 0;
    return 1;
}

// Returns 0 without a current cell or with fewer than two editable columns; otherwise 1, even if
// there is no further cell and the selection stays. Shift reverses the direction.
int zekGroupedRowsDataEntry::onTab(KeyEvent& event) {
    if (rows.empty() || editableColumnCount < 2 || !cellIsCurrent()) return 0;
    const int step = event.shift != 0 ? -1 : 1;
    const int count = static_cast<int>(columns.size());
    // The search begins next to the current cell. With editable columns 1 and 3 of four, Tab from
    // column 3 starts at 4, finds nothing in this row and goes on to column 1 of the next data
    // row.
    int column = currentColumn + step;
    for (int index = currentRow; index >= 0 && index < static_cast<int>(rows.size()); index += step) {
        if (rows[index].isGroup == 0) {
            for (; column >= 0 && column < count; column += step) {
                if (columns[column].editable != 0) {
                    selectCell(index, column);
                    repaint();
                    return 1;
                }
            }
        }
        // Later rows are searched from their near end: the first column going forward, the last
        // one going back.
        column = step > 0 ? 0 : count - 1;
    }
    return 1;
}

// Returns 0 if there is no cell to type into, and 1 once a cell is there, even if the character is
// dropped.
int zekGroupedRowsDataEntry::onChar(KeyEvent& event) {
    zekString* text = editedCell();
    if (rows.empty() || text == nullptr) return 0;
    const char16_t unit = event.keyChar;
    const bool digit = unit >= u'0' && unit <= u'9';
    const bool point = unit == u'.';
    // Columns of other kinds take no typed characters; a number takes digits and the point.
    if (columns[currentColumn].kind != kNumberKind || (!digit && !point)) return 1;
    const zekString before = *text;
    // A second point is dropped, so 1.5 stays 1.5. In replace mode the old text goes away first,
    // so its point does not count.
    if (digit || replaceMode != 0 || text->indexOf(u".") < 0) {
        if (replaceMode != 0) {
            *text = zekString();
            replaceMode = 0;
        }
        text->appendChar(unit);
    }
    repaint();
    // No event if the text ends up the same, as with a dropped point or a 5 typed over a selected
    // 5.
    if (!(*text == before)) fireChange();
    return 1;
}

// Takes off the last character, so 125 becomes 12; in replace mode it empties the whole cell. An
// empty cell raises no event.
int zekGroupedRowsDataEntry::onBackspace(KeyEvent&) {
    zekString* text = editedCell();
    if (rows.empty() || text == nullptr || text->length() == 0) return 1;
    if (replaceMode != 0) {
        *text = zekString();
        replaceMode = 0;
    } else {
        *text = text->left(text->length() - 1);
    }
    repaint();
    fireChange();
    return 1;
}

// With no caret inside the text there is nothing to its right to delete, so this works in replace
// mode alone, where it empties the cell.
int zekGroupedRowsDataEntry::onDelete(KeyEvent&) {
    zekString* text = editedCell();
    if (rows.empty() || text == nullptr || replaceMode == 0 || text->length() == 0) return 1;
    *text = zekString();
    replaceMode = 0;
    repaint();
    fireChange();
    return 1;
}
