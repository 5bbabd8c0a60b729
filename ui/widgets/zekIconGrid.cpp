/*
 * Lays icons out on a grid of rows and columns and turns presses and keys into events or design
 * requests. Painting computes the cell rectangles and each icon's bounds, and the mouse handlers
 * test against those stored rectangles, so a press is matched with the last painted layout. In use
 * mode a press on an icon fires an event; in design mode the design listener has to agree before
 * an icon is created, changed or deleted. A listener or the popup menu may change the icon list
 * meanwhile, so the code works from copies and looks the icon up again by id before applying
 * anything.
 */
#include "ui/widgets/zekIconGrid.h"

#include "ui/widgets/itemWidgets.h"
#include "ui/windowing/rectEdges.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekFont.h"
#include "ui/windowing/zekPopupMenu.h"

#include <algorithm>

namespace {

const zekColor kGrid(128, 128, 128);
constexpr int kEditCommand = 1;
constexpr int kDeleteCommand = 2;
// Thickness in pixels of the strip along an icon's edge that holds a design arrow.
constexpr int kArrowDepth = 20;

} // namespace

zekIconGrid::zekIconGrid() {
    className = u"zekIconGrid";
}

zekIconGrid::~zekIconGrid() = default;

// Appends without looking for an icon that already has the id. The cell is not checked here
// either; drawIcon skips icons that start outside the grid.
void zekIconGrid::addItem(const zekString& itemId, const zekString& caption, const zekString& action,
                          int column, int row, int columnSpan, int rowSpan, const zekString& image,
                          const zekColor& fillColor, const zekColor& textColor) {
    zekIconGridItem item;
    item.id = itemId;
    item.caption = caption;
    item.action = action;
    item.column = column;
    item.row = row;
    item.columnSpan = columnSpan;
    item.rowSpan = rowSpan;
    item.image = existingFile(image);
    // Text in nearly the fill colour could not be read, so both colours are replaced together by
    // the matching theme pair.
    if (colorsNearlyEqual(fillColor, textColor)) {
        item.fillColor = themeFaceColor();
        item.textColor = themeTextColor();
    } else {
        item.fillColor = fillColor;
        item.textColor = textColor;
    }
    items.push_back(item);
    repaint();
}

void zekIconGrid::removeAllItems() {
    items.clear();
    repaint();
}

// Ids compare without regard to case, and the loop runs on after a match, so icons sharing an id
// all lose their lines. An unknown id changes nothing.
void zekIconGrid::clearLines(const zekString& itemId) {
    for (zekIconGridItem& item : items) {
        if (!item.id.equalsNoCase(itemId)) continue;
        item.lines.clear();
        repaint();
    }
}

// An empty text is stored too: it draws nothing but takes up a line's height under the caption.
void zekIconGrid::addLine(const zekString& itemId, const zekString& text) {
    for (zekIconGridItem& item : items) {
        if (!item.id.equalsNoCase(itemId)) continue;
        item.lines.push_back(text);
        repaint();
    }
}

// The listener is kept as a plain pointer and not owned, so it must stay alive for as long as it
// is set here.
void zekIconGrid::setDesignMode(int flag, zekIconGridDesignListener* listener) {
    designMode = flag;
    designListener = listener;
}

void zekIconGrid::setShowGrid(int flag) {
    showGrid = flag;
    repaint();
}

void zekIconGrid::setShowSelection(int flag) {
    showSelection = flag;
}

void zekIconGrid::setTileLook(int flag) {
    tileLook = flag;
}

// Zero and negative counts are ignored and the old count stays, because paint divides by it.
void zekIconGrid::setColumns(int count) {
    if (count > 0) columns = count;
}

void zekIconGrid::setRows(int count) {
    if (count > 0) rows = count;
}

void zekIconGrid::setHorizontalGap(int pixels) {
    horizontalGap = std::max(pixels, 3);
}

void zekIconGrid::setVerticalGap(int pixels) {
    verticalGap = std::max(pixels, 3);
}

// ---- Painting ----

void zekIconGrid::drawIcon(zekDrawable* drawable, int index, const zekRect& area, int cw, int ch, int l) {
    zekIconGridItem& item = items[index];
    // Only the starting cell decides whether the icon is drawn; spans that reach too far are cut
    // below.
    if (item.column < 0 || item.column >= columns || item.row < 0 || item.row >= rows) return;
    // The cut span is written back to the icon, so the design keys work with it too. With 3
    // columns, an icon at column 1 with a span of 4 keeps a span of 2.
    if (item.column + item.columnSpan > columns) item.columnSpan = columns - item.column;
    if (item.row + item.rowSpan > rows) item.rowSpan = rows - item.row;
    zekRect& b = item.bounds;
    // A span covers its cells and the gaps between them: two cells of 50 with a gap of 3 are 103
    // wide.
    b = zekRect(area.x + item.column * (cw + horizontalGap), area.y + item.row * (ch + verticalGap),
                item.columnSpan * cw + (item.columnSpan - 1) * horizontalGap,
                item.rowSpan * ch + (item.rowSpan - 1) * verticalGap);
    const bool highlighted = index == selectedIcon && showSelection != 0;
    if (tileLook != 0) {
        drawable->fillRect(b, themeFaceColor());
        zekRect inside;
        drawable->drawTile(b, zekString(), zekString(), highlighted ? 1 : 0, inside);
        drawable->setTextColor(highlighted ? themeHighlightTextColor() : themeTextColor());
    } else {
        drawable->drawGrayBorder(b);
        drawable->setTextColor(themeTextColor());
    }

    if (item.lines.empty()) {
        drawable->drawText(item.caption, b, 4, 1, 1);
    } else {
        const int count = 1 + static_cast<int>(item.lines.size());
        // Centres the caption and lines as one block. With a height of 60 and three lines of 14 it
        // starts 9 below the top; a block taller than the icon starts at the top, so the caption
        // stays visible.
        int y = b.y + std::max(0, (b.height - count * l) / 2);
        for (int i = 0; i < count; ++i, y += l) {
            const zekRect line(b.x, y, b.width, l);
            // Stops at the first line that hangs out by more than half its height: with lines of
            // 14, an overhang of 7 is still drawn and 8 is not.
            if (bottomOf(line) - l / 2 > bottomOf(b)) break;
            const zekString& text = i == 0 ? item.caption : item.lines[i - 1];
            if (text.length() > 0) drawable->drawText(text, line, 4, 1, 1);
        }
    }

    if (designMode != 0 && index == designSelection) {
        const zekColor ink = themeTextColor();
        // An arrow appears only on a side where the plain arrow key would propose a move, so these
        // four tests must match those in onUp, onDown, onLeft and onRight.
        if (item.column > 0) drawable->drawArrowLeft(zekRect(b.x, b.y, kArrowDepth, b.height), ink, 0);
        if (item.row > 0) drawable->drawArrowUp(zekRect(b.x, b.y, b.width, kArrowDepth), ink);
        if (item.column + item.columnSpan < columns)
            drawable->drawArrowRight(zekRect(rightOf(b) - kArrowDepth + 1, b.y, kArrowDepth, b.height), ink,
                                     0);
        if (item.row + item.rowSpan < rows)
            drawable->drawArrowDown(zekRect(b.x, bottomOf(b) - kArrowDepth + 1, b.width, kArrowDepth), ink);
    }
}

void zekIconGrid::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    drawable->fillFace(rect);
    // A hidden grid still gets its background filled above, which wipes what was drawn there
    // before.
    if (!isVisible() || rect.width == 0 || rect.height == 0) return;
    zekDrawable::ColorSaver colors(*drawable);
    drawable->fillFace(rect);
    drawable->setFont(defaultFontName, 8, 0, 0, 0);
    const int l = drawable->getLineHeight();
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    // The cells are reallocated only when their number changes. Going from 2 by 6 to 3 by 4 keeps
    // the 12 entries, which is fine because the loop below rewrites row, column and rectangle of
    // each.
    if (static_cast<int>(cells.size()) != rows * columns) cells.assign(rows * columns, zekIconGridCell());

    zekRect area(rect.x + 5, rect.y + 5, rect.width - 10, rect.height - 10);
    // The gaps are taken off before dividing. An area 200 wide with 3 columns and a gap of 3 gives
    // cells of 64, which use 198 with their gaps; the shift below halves the 2 left over to centre
    // the grid.
    const int cw = (area.width - (columns - 1) * horizontalGap) / columns;
    const int ch = (area.height - (rows - 1) * verticalGap) / rows;
    area.x += (area.width - (columns * cw + (columns - 1) * horizontalGap)) / 2;
    area.y += (area.height - (rows * ch + (rows - 1) * verticalGap)) / 2;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            zekIconGridCell& cell = cells[r * columns + c];
            cell.row = r;
            cell.column = c;
            cell.rect = zekRect(area.x + c * (cw + horizontalGap), area.y + r * (ch + verticalGap), cw, ch);
            if (showGrid != 0) drawable->drawRectColored(cell.rect, kGrid);
        }
    }
    // Icons come after the cells so that they cover the grid lines under them, and they get the
    // same area and cell size, which keeps both aligned.
    for (int i = 0; i < static_cast<int>(items.size()); ++i) drawIcon(drawable, i, area, cw, ch, l);
    drawable->drawGrayBorder(rect);
}

// ---- Mouse ----

int zekIconGrid::iconAt(int px, int py) const {
    // Where bounds overlap, the icon earlier in the list wins.
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (items[i].bounds.contains(px, py)) return i;
    return -1;
}

void zekIconGrid::onMousePressed(MouseEvent& event) {
    if (designMode != 0)
        designModePress(event);
    else
        handleClick(event, false);
}

// Takes the same path as a press; the click count in the event tells the two apart.
void zekIconGrid::onDoubleClick(MouseEvent& event) {
    onMousePressed(event);
}

// With single set, as for the right button in use mode, a repeated press counts as another plain
// click and never as a double click.
void zekIconGrid::handleClick(MouseEvent& event, bool single) {
    requestFocus(this);
    selectedIcon = -1;
    const int hit = iconAt(event.x, event.y);
    if (hit < 0) return;
    // The icon also becomes the design selection, so the design keys can act on it once design
    // mode is on.
    designSelection = hit;
    selectedIcon = hit;
    repaint();
    // The events sent below carry screen coordinates in x and y as well as in screenX and screenY.
    zekPoint screen(event.x, event.y);
    clientToScreen(screen);
    // Copies: the handler may reload the grid.
    const zekString caption = items[hit].caption;
    const zekString itemId = items[hit].id;
    const zekString action = items[hit].action;
    if (!single && event.clickCount > 1) {
        MouseEvent twice;
        twice.id = id;
        twice.sourceId = id;
        twice.x = twice.screenX = screen.x;
        twice.y = twice.screenY = screen.y;
        twice.clickCount = 2;
        twice.firstText = caption;
        twice.secondText = itemId;
        fireMouseEvent(&twice);
        return;
    }
    ActionEvent click;
    // The grid is identified by sourceId here, while id is -1; the double click event above
    // carries the grid's id in both.
    click.id = -1;
    click.sourceId = id;
    click.x = click.screenX = screen.x;
    click.y = click.screenY = screen.y;
    click.commandText = action;
    click.firstText = caption;
    click.secondText = itemId;
    fireActionEvent(&click);
}

// A single press selects an icon, a repeated one edits it, and a press on a free cell offers a new
// icon there. The old selection is dropped first, even without a listener, so nothing is selected
// while an edit or create request runs.
void zekIconGrid::designModePress(MouseEvent& event) {
    requestFocus(this);
    selectedIcon = -1;
    if (designSelection != -1) {
        designSelection = -1;
        repaint();
    }
    if (designListener == nullptr) return;
    const int hit = iconAt(event.x, event.y);
    if (hit >= 0) {
        if (event.clickCount > 1) {
            editItem(hit);
        } else {
            designSelection = hit;
            repaint();
        }
        return;
    }
    // Reached only when no icon was hit. A press in the gap between cells matches no cell and does
    // nothing.
    for (const zekIconGridCell& cell : cells) {
        if (cell.rect.contains(event.x, event.y)) {
            createItemAt(cell.row, cell.column);
            return;
        }
    }
}

void zekIconGrid::onRightPressed(MouseEvent& event) {
    if (designMode == 0) {
        handleClick(event, true);
        return;
    }
    if (designListener == nullptr) return;
    const int hit = iconAt(event.x, event.y);
    if (hit < 0) return;
    const zekString itemId = items[hit].id;
    zekPopupMenu menu;
    menu.addItem(u"Edit...", kEditCommand, 1);
    menu.addSeparator();
    menu.addItem(u"Delete...", kDeleteCommand, 1);
    zekPoint screen(event.x, event.y);
    clientToScreen(screen);
    const int chosen = menu.show(screen.x, screen.y, getWindow());
    // The menu's loop may have changed the icons.
    const int index = refind(hit, itemId);
    if (index < 0) return;
    if (chosen == kEditCommand) editItem(index);
    if (chosen == kDeleteCommand) deleteItem(index);
}

// ---- Design requests ----

int zekIconGrid::refind(int index, const zekString& itemId) const {
    const int count = static_cast<int>(items.size());
    // Trying the old index first keeps the intended icon when several share an id; the search is
    // for lists that changed meanwhile.
    if (index >= 0 && index < count && items[index].id.equalsNoCase(itemId)) return index;
    for (int i = 0; i < count; ++i)
        if (items[i].id.equalsNoCase(itemId)) return i;
    return -1;
}

// The index must be valid, as it goes straight to erase. When icon 2 is removed, a selection of 4
// becomes 3, one of 2 becomes -1 and one of 1 stays.
void zekIconGrid::removeAt(int index) {
    items.erase(items.begin() + index);
    // Indices after the removed icon move down with their icons.
    for (int* kept : {&designSelection, &selectedIcon}) {
        if (*kept == index)
            *kept = -1;
        else if (*kept > index)
            --*kept;
    }
}

// The new icon is a local that the listener fills in, so it is unaffected if the list is reloaded
// during the call. The caller must have checked that a listener is set.
void zekIconGrid::createItemAt(int row, int column) {
    zekIconGridItem item;
    item.row = row;
    item.column = column;
    item.fillColor = themeFaceColor();
    item.textColor = themeTextColor();
    if (designListener->createItem(row, column, item.id, item.caption, item.action, item.image,
                                   item.fillColor, item.textColor, item.columnSpan, item.rowSpan)) {
        item.image = existingFile(item.image);
        items.push_back(item);
    }
    repaint();
}

// Needs a valid index and a listener, which the callers check. The listener changes only local
// copies, so a refusal leaves the icon untouched.
void zekIconGrid::editItem(int index) {
    const zekIconGridItem icon = items[index];
    zekString caption = icon.caption;
    zekString action = icon.action;
    zekString image = icon.image;
    zekColor fill = icon.fillColor;
    zekColor text = icon.textColor;
    int columnSpan = icon.columnSpan;
    int rowSpan = icon.rowSpan;
    if (!designListener->editItem(icon.row, icon.column, icon, caption, action, image, fill, text, columnSpan,
                                  rowSpan))
        return;
    // The list may have been rebuilt during the call, so a reference into it is taken only now. If
    // the icon is gone, the accepted values are dropped.
    const int found = refind(index, icon.id);
    if (found < 0) return;
    zekIconGridItem& item = items[found];
    item.caption = caption;
    item.action = action;
    item.image = existingFile(image);
    item.fillColor = fill;
    item.textColor = text;
    item.columnSpan = columnSpan;
    item.rowSpan = rowSpan;
    repaint();
}

// If the listener already took the icon out of the grid, refind finds nothing and no other icon is
// erased. Otherwise removeAt also corrects the use mode selection.
void zekIconGrid::deleteItem(int index) {
    const zekIconGridItem icon = items[index];
    if (!designListener->deleteItem(icon.row, icon.column, icon, icon.caption, icon.action)) return;
    const int found = refind(index, icon.id);
    if (found >= 0) removeAt(found);
    designSelection = -1;
    repaint();
}

bool zekIconGrid::designKeysReady() const {
    // The upper bound matters because removeAllItems leaves the selection index alone, and it may
    // then point past the end.
    return designMode != 0 && designListener != nullptr && designSelection >= 0 &&
           designSelection < static_cast<int>(items.size());
}

// Returns 1 on every path, also when the listener refuses, and the arrow keys pass that on. Needs
// designKeysReady to have answered true.
int zekIconGrid::proposeMove(int row, int column, int columnSpan, int rowSpan) {
    const zekIconGridItem icon = items[designSelection];
    if (!designListener->moveItem(row, column, icon, columnSpan, rowSpan)) return 1;
    const int found = refind(designSelection, icon.id);
    if (found < 0) return 1;
    zekIconGridItem& item = items[found];
    item.row = row;
    item.column = column;
    item.columnSpan = columnSpan;
    item.rowSpan = rowSpan;
    repaint();
    return 1;
}

// Shift takes a row off the bottom but never goes below a span of 1. An icon at row 2 spanning 2
// goes to row 1, or with Shift stays at row 2 and spans 1.
int zekIconGrid::onUp(KeyEvent& event) {
    if (!designKeysReady()) return 0;
    const zekIconGridItem& i = items[designSelection];
    if (event.shift != 0) {
        if (i.rowSpan >= 2) return proposeMove(i.row, i.column, i.columnSpan, i.rowSpan - 1);
    } else if (i.row > 0) {
        return proposeMove(i.row - 1, i.column, i.columnSpan, i.rowSpan);
    }
    return 1;
}

int zekIconGrid::onDown(KeyEvent& event) {
    if (!designKeysReady()) return 0;
    const zekIconGridItem& i = items[designSelection];
    // Moving down and growing both push the lower edge one row further, so one test serves both.
    // With 4 rows, an icon at row 2 spanning 2 can do neither.
    if (i.row + i.rowSpan < rows) {
        if (event.shift != 0) return proposeMove(i.row, i.column, i.columnSpan, i.rowSpan + 1);
        return proposeMove(i.row + 1, i.column, i.columnSpan, i.rowSpan);
    }
    return 1;
}

// The column counterpart of onUp: Shift pulls in the right edge and the left one stays.
int zekIconGrid::onLeft(KeyEvent& event) {
    if (!designKeysReady()) return 0;
    const zekIconGridItem& i = items[designSelection];
    if (event.shift != 0) {
        if (i.columnSpan >= 2) return proposeMove(i.row, i.column, i.columnSpan - 1, i.rowSpan);
    } else if (i.column > 0) {
        return proposeMove(i.row, i.column - 1, i.columnSpan, i.rowSpan);
    }
    return 1;
}

int zekIconGrid::onRight(KeyEvent& event) {
    if (!designKeysReady()) return 0;
    const zekIconGridItem& i = items[designSelection];
    // As in onDown, one test covers moving and growing, since both push the right edge one column
    // further.
    if (i.column + i.columnSpan < columns) {
        if (event.shift != 0) return proposeMove(i.row, i.column, i.columnSpan + 1, i.rowSpan);
        return proposeMove(i.row, i.column + 1, i.columnSpan, i.rowSpan);
    }
    return 1;
}

int zekIconGrid::onEnter(KeyEvent&) {
    if (!designKeysReady()) return 0;
    editItem(designSelection);
    return 1;
}

int zekIconGrid::onDelete(KeyEvent&) {
    if (!designKeysReady()) return 0;
    deleteItem(designSelection);
    return 1;
}

// Unlike the other design keys, this one needs neither a listener nor a selection: in design mode
// it answers 1 even when nothing is selected.
int zekIconGrid::onEscape(KeyEvent&) {
    if (designMode == 0) return 0;
    if (designSelection != -1) {
        designSelection = -1;
        repaint();
    }
    return 1;
}
