// How the data table draws itself: title, header, row numbers, rows, totals, the cell editor,
// the lookup drop-down and the export button.

#include "ui/grids/zekTable.h"

#include "ui/windowing/zekDrawable.h"

#include <algorithm>

namespace {

const zekColor kGridGrey(128, 128, 128);
const zekColor kWhite(255, 255, 255);
const zekColor kBlack(0, 0, 0);
const zekColor kCurrentItemGreen(209, 234, 205);
const zekColor kTrackGrey(212, 212, 212);
const zekColor kGuideRed(255, 0, 0);
constexpr int kDropDownRows = 7;
constexpr int kArrowButton = 19;

bool sameColor(const zekColor& a, const zekColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// The area inside the frame: the title strip and the content below it.
zekRect insideFrame(const zekRect& rect) {
    return zekRect(rect.x + 6, rect.y + 6, rect.width - 8, rect.height - 8);
}

void drawCheckBoxCell(zekDrawable* drawable, const zekRect& cell, const zekTable::ListBaseColumn& column,
                      const zekString& value) {
    const int side = std::min(cell.width, cell.height) - 3;
    const zekRect box(cell.x + (cell.width - side) / 2, cell.y + (cell.height - side) / 2, side, side);
    drawable->drawCheckBox(box, 1, value.equalsNoCase(column.trueValue) ? 1 : 0, 4, 1);
}

// A lookup cell with its button; where the button was drawn.
zekRect drawDropDownCell(zekDrawable* drawable, const zekRect& cell, const zekString& text) {
    zekRect button;
    drawable->drawDropDownField(cell, text, button, 1, 0);
    return button;
}

} // namespace

void zekTable::paint(zekDrawable* drawable, const zekRect& rect) {
    pageSize = 0;
    rowRects.clear();
    edit.dropDownCanScrollUp = 0;
    edit.dropDownCanScrollDown = 0;
    if (!drawable || !repaintEnabled) return;
    paintRect = rect;
    if (!isVisible() || width == 0 || height == 0) {
        drawable->fillFace(rect);
        return;
    }

    const std::int64_t count = getScrollRange();
    layOut(drawable, rect, count);
    keepSelectionInView(count);

    // The background, once: the title strip and the rows are drawn on it.
    drawable->fillRect(rect, getBackgroundColor());
    drawable->setTextColor(getForegroundColor());
    drawTitle(drawable);
    drawable->setFont(u"Arial", 10, 0, 0, 0);
    drawHeader(drawable);
    drawRows(drawable, count);
    drawTotals(drawable);
    drawGridLines(drawable);
    drawCellEditor(drawable);
    if (edit.resizing) {
        drawable->drawLineColored(edit.resizeX, rect.y, edit.resizeX, rect.bottom() + 1, kGuideRed);
        drawable->drawLineColored(edit.resizeX + 1, rect.y, edit.resizeX + 1, rect.bottom() + 1, kGuideRed);
    }
    if (exportButtonRect.width > 0) drawable->drawRightArrowButton(exportButtonRect, 1);
    drawable->drawLineColored(headerRect.x, headerRect.bottom(), headerRect.right() + 1, headerRect.bottom(),
                              kGridGrey);
}

void zekTable::layOut(zekDrawable* drawable, const zekRect& rect, std::int64_t count) {
    // Title strip and content.
    const zekRect inner = insideFrame(rect);
    titleRect = zekRect();
    contentRect = inner;
    if (title.length() > 0) {
        drawable->setFont(u"Arial", 10, 1, 0, 0);
        const int titleHeight = drawable->getLineHeight(u"AAA") + 2;
        titleRect = zekRect(inner.x, inner.y, inner.width, titleHeight);
        contentRect = zekRect(inner.x, inner.y + titleHeight + 1, inner.width,
                              std::max(0, inner.height - titleHeight - 1));
    }

    // Row height, header, row numbers, data area and totals row.
    const int shown = visibleColumnCount();
    totalsRowShown = 0;
    bool twoLineHeader = false;
    for (int i = 0; i < shown; ++i) {
        if (columns[static_cast<size_t>(i)].totals) totalsRowShown = 1;
        if (columns[static_cast<size_t>(i)].caption.contains(u"\n")) twoLineHeader = true;
    }
    drawable->setFont(u"Arial", 10, 0, 0, 0);
    const int line = drawable->getLineHeight(u"M");
    rowHeight = line + 2;
    int headerHeight = line + line / 5;
    if (twoLineHeader) headerHeight *= 2;
    const int numberWidth =
        std::clamp(drawable->getTextWidth(zekString::fromInt64(count + 1) + u"M"), 30, 80);
    rowNumberRect = zekRect(contentRect.x, contentRect.y, numberWidth, contentRect.height);
    const zekRect content(contentRect.x + numberWidth, contentRect.y, contentRect.width - numberWidth,
                          contentRect.height);
    headerRect = zekRect(content.x, content.y, content.width, headerHeight);
    const int dataTop = headerRect.bottom() + 2;
    int dataBottom = content.bottom();
    totalsRect = zekRect();
    if (totalsRowShown) {
        totalsRect = zekRect(content.x, content.bottom() - (rowHeight + 2) + 1, content.width, rowHeight + 2);
        dataBottom = totalsRect.y - 1;
    }
    dataRect = zekRect(content.x, dataTop, content.width, std::max(0, dataBottom - dataTop + 1));
    pageSize = dataRect.height / rowHeight;
    for (int slot = 0; slot < pageSize; ++slot)
        rowRects.emplace_back(dataRect.x, dataRect.y + slot * rowHeight, dataRect.width, rowHeight);

    // Columns by weight; the last shown one reaches the right edge.
    int weights = 0;
    for (int i = 0; i < shown; ++i) weights += columns[static_cast<size_t>(i)].weight;
    for (int i = 0; i < shown; ++i) {
        ListBaseColumn& column = columns[static_cast<size_t>(i)];
        column.width = weights == 0 ? headerRect.width / shown : headerRect.width * column.weight / weights;
    }
    lastShownColumn = -1;
    int left = headerRect.x;
    for (int i = firstShownColumn; i < shown && left < headerRect.right(); ++i) {
        ListBaseColumn& column = columns[static_cast<size_t>(i)];
        if (i == shown - 1) column.width = headerRect.right() - left + 1;
        column.cellRect = zekRect(left, headerRect.y, column.width, headerRect.height);
        column.sortArrowRect = zekRect();
        if (column.name.equalsNoCase(sortColumn) && column.width >= 20)
            column.sortArrowRect =
                zekRect(left + 2, headerRect.y + 2, std::min(16, column.width - 4), headerRect.height - 4);
        lastShownColumn = i;
        left += column.width;
    }

    exportButtonRect =
        rect.width > 50 && rect.height > 50 ? zekRect(rect.x + 10, rect.y + 10, 16, 16) : zekRect();
}

void zekTable::keepSelectionInView(std::int64_t count) {
    if (selectedRow < 0 || selectedRow >= count) selectCell(0, selectedColumn);
    if (selectedRow < firstVisibleRow || selectedRow > lastVisibleRow)
        firstVisibleRow = std::max<std::int64_t>(0, selectedRow - pageSize + 1);
    lastVisibleRow = std::min<std::int64_t>(firstVisibleRow + pageSize - 1, count - 1);
}

void zekTable::drawTitle(zekDrawable* drawable) {
    if (title.length() == 0) return;
    drawable->setFont(u"Arial", 10, 1, 0, 0);
    drawable->setTextColor(getForegroundColor());
    drawable->drawText(title, titleRect, 4, 1, 1);
}

void zekTable::drawHeader(zekDrawable* drawable) {
    drawable->drawHeaderCell(headerRect);
    for (int i = firstShownColumn; i <= lastShownColumn; ++i) {
        const ListBaseColumn& column = columns[static_cast<size_t>(i)];
        if (column.type != zekGridType::Button) {
            drawable->setTextColor(themeHeaderTextColor());
            drawable->drawMultilineText(column.caption, column.cellRect, 4);
        }
        if (column.sortArrowRect.width == 0) continue;
        if (sortDirection == u'A')
            drawable->drawArrowUp(column.sortArrowRect, themeHeaderTextColor());
        else
            drawable->drawArrowDown(column.sortArrowRect, themeHeaderTextColor());
    }
}

void zekTable::drawRows(zekDrawable* drawable, std::int64_t count) {
    for (size_t slot = 0; slot < rowRects.size(); ++slot) {
        const std::int64_t row = firstVisibleRow + static_cast<std::int64_t>(slot);
        const zekRect& rowRect = rowRects[slot];
        const zekRect numberCell(rowNumberRect.x, rowRect.y, rowNumberRect.width - 2, rowHeight);
        // A row's number cell is drawn over its frame; an empty place keeps the face under it.
        if (row >= count) drawable->drawHeaderCell(numberCell);
        drawable->drawRectColored(numberCell, kGridGrey);
        if (row < count) {
            drawable->drawHeaderCell(numberCell);
            drawable->setTextColor(themeHeaderTextColor());
            drawable->drawText(zekString::fromInt64(row + 1), numberCell, 4, 1, 1);
            for (int i = firstShownColumn; i <= lastShownColumn; ++i) {
                const ListBaseColumn& column = columns[static_cast<size_t>(i)];
                drawCell(drawable, i, row, zekRect(column.cellRect.x, rowRect.y, column.width, rowHeight),
                         row == selectedRow);
            }
        }
        drawable->drawLineColored(dataRect.x, rowRect.bottom(), dataRect.right() + 1, rowRect.bottom(),
                                  kGridGrey);
    }
}

void zekTable::drawTotals(zekDrawable* drawable) {
    if (!totalsRowShown) return;
    drawable->setTextColor(getForegroundColor());
    for (int i = firstShownColumn; i <= lastShownColumn; ++i) {
        const ListBaseColumn& column = columns[static_cast<size_t>(i)];
        if (!column.totals) continue;
        const zekRect cell(column.cellRect.x, totalsRect.y, column.width, totalsRect.height);
        drawable->drawText(zekString::fromDouble(column.total, 2) + u" ", cell, 2, 1, 1);
    }
}

void zekTable::drawGridLines(zekDrawable* drawable) {
    const int gridBottom = rowRects.empty() ? headerRect.bottom() : rowRects.back().bottom();
    if (lastShownColumn >= firstShownColumn) {
        const int x0 = columns[static_cast<size_t>(firstShownColumn)].cellRect.x;
        drawable->drawLineColored(x0, headerRect.y, x0, gridBottom + 1, kGridGrey);
        for (int i = firstShownColumn; i <= lastShownColumn; ++i) {
            const int edge = columns[static_cast<size_t>(i)].cellRect.right();
            drawable->drawLineColored(edge, headerRect.y, edge, gridBottom + 1, kGridGrey);
        }
    }
    drawable->drawLineColored(headerRect.x, headerRect.y, headerRect.right() + 1, headerRect.y, kGridGrey);
}

void zekTable::drawCell(zekDrawable* drawable, int index, std::int64_t row, const zekRect& cell,
                        bool inSelectedRow) {
    const ListBaseColumn& column = columns[static_cast<size_t>(index)];
    zekColor fill = getBackgroundColor();
    zekColor text = getForegroundColor();
    if (inSelectedRow) {
        if (index == selectedColumn && column.editable) {
            fill = kWhite;
            text = kBlack;
        } else {
            fill = themeHighlightColor();
            text = themeHighlightTextColor();
        }
    } else if (column.editable) {
        fill = kWhite;
        text = kBlack;
    }
    // The row lies on the background; texts stay inside their own cells.
    if (!sameColor(fill, getBackgroundColor())) drawable->fillRect(cell, fill);
    drawable->setTextColor(text);

    zekString value;
    getValue(row, column.name, value);
    switch (column.type) {
    case zekGridType::CheckBox:
        drawCheckBoxCell(drawable, cell, column, value);
        break;
    case zekGridType::Lookup: {
        const zekString shownText = getDisplayText(index, value);
        if (column.editable) {
            drawDropDownCell(drawable, cell, shownText);
        } else {
            drawable->drawText(shownText, cell, 0, 1, 1);
        }
        break;
    }
    case zekGridType::Button:
        drawable->drawHeaderCell(cell);
        drawable->setTextColor(themeHeaderTextColor());
        drawable->drawText(column.caption, cell, 4, 1, 1);
        break;
    default: {
        const zekString shownText = getDisplayText(index, value);
        int align = 0;
        zekString drawn = shownText;
        // Only a right or centred text that fits is placed by its width; the rest starts at the left.
        const bool placed = column.alignment == 2 || column.alignment == 4;
        if (placed && drawable->getTextWidth(shownText) <= cell.width) {
            if (column.alignment == 2) {
                align = 2;
                drawn = shownText + u" ";
            } else if (column.alignment == 4) {
                align = 4;
            }
        }
        drawable->drawText(drawn, cell, align, 1, 1);
        break;
    }
    }
    if (column.type == zekGridType::Date && column.datePicker) drawCalendarButton(drawable, cell);
}

void zekTable::drawCalendarButton(zekDrawable* drawable, const zekRect& cell) {
    const int x = std::max(cell.x, cell.right() - 19);
    const zekRect button(x, cell.y, cell.right() - x + 1, cell.height);
    drawable->fillRect(button, kWhite);
    for (int gx = button.x + 2; gx < button.right(); gx += 2)
        drawable->drawLineColored(gx, button.y + 2, gx, button.bottom() - 1,
                                  (gx / 2) % 2 ? zekColor(28, 28, 28) : zekColor(192, 192, 192));
    drawable->drawRectColored(button, zekColor(0, 0, 192));
}

void zekTable::drawCellEditor(zekDrawable* drawable) {
    edit.dropDownRect = zekRect();
    if (!edit.cellEditing || selectedColumn < 0 || selectedColumn > lastShownColumn ||
        selectedRow < firstVisibleRow || selectedRow > lastVisibleRow)
        return;
    const ListBaseColumn& column = columns[static_cast<size_t>(selectedColumn)];
    if (!column.editable && !(column.type == zekGridType::Date && column.datePicker)) return;
    const zekRect& rowRect = rowRects[static_cast<size_t>(selectedRow - firstVisibleRow)];
    const zekRect cell(column.cellRect.x + 1, rowRect.y, column.width - 2, rowRect.height);
    drawable->fillRect(cell, kWhite);
    drawable->setTextColor(kBlack);
    zekString value;
    getValue(selectedRow, column.name, value);
    if (column.type == zekGridType::CheckBox) {
        drawCheckBoxCell(drawable, cell, column, value);
    } else if (column.type == zekGridType::Lookup) {
        const zekRect button = drawDropDownCell(drawable, cell, getDisplayText(selectedColumn, value));
        if (edit.dropDownOpen) {
            drawable->fillRect(button, themeHighlightColor());
            drawable->drawArrowDown(button, themeHighlightTextColor());
            drawDropDown(drawable, cell);
        }
    } else if (isTextEditType(column.type)) {
        const zekString shownText = getDisplayText(selectedColumn, value);
        drawable->drawText(shownText, cell, 0, 1, 1);
        if (hasFocus()) {
            const int caretX = cell.x + drawable->getTextWidth(shownText.left(edit.caret));
            drawable->drawLineColored(caretX, cell.y + 2, caretX, cell.bottom() - 1, getForegroundColor());
        }
    }
    if (column.type == zekGridType::Date && column.datePicker) drawCalendarButton(drawable, cell);
}

void zekTable::drawDropDown(zekDrawable* drawable, const zekRect& cell) {
    const ListBaseColumn& column = columns[static_cast<size_t>(selectedColumn)];
    const int items = static_cast<int>(column.lookupItems.size());
    const int wanted = std::min(kDropDownRows, std::max(1, items)) * rowHeight;
    const int below = paintRect.bottom() - cell.bottom();
    const int above = cell.y - paintRect.y;
    int listTop;
    int listHeight;
    if (below >= wanted || below >= above) {
        listHeight = std::min(wanted, below);
        listTop = cell.bottom() + 1;
    } else {
        listHeight = std::min(wanted, above);
        listTop = cell.y - listHeight;
    }
    const int listWidth = std::min(std::max(cell.width, 200), paintRect.right() - cell.x + 1);
    edit.dropDownRect = zekRect(cell.x, listTop, listWidth, listHeight);
    drawable->fillRect(edit.dropDownRect, kWhite);
    const int rows = rowHeight > 0 ? listHeight / rowHeight : 0;
    edit.dropDownLastItem = std::min(items, edit.dropDownFirstItem + rows) - 1;
    drawable->setTextColor(kBlack);
    for (int item = edit.dropDownFirstItem; item <= edit.dropDownLastItem; ++item) {
        const zekRect itemRect(edit.dropDownRect.x, listTop + (item - edit.dropDownFirstItem) * rowHeight,
                               edit.dropDownRect.width - kArrowButton, rowHeight);
        if (item == edit.dropDownCurrentItem) drawable->fillRect(itemRect, kCurrentItemGreen);
        drawable->drawText(zekString(u" ") + column.lookupItems[static_cast<size_t>(item)].label, itemRect, 0,
                           1, 1);
    }
    edit.dropDownCanScrollUp = edit.dropDownFirstItem > 0;
    edit.dropDownCanScrollDown = edit.dropDownLastItem < items - 1;
    const int barX = edit.dropDownRect.right() - kArrowButton + 1;
    edit.dropDownUpRect = zekRect(barX, listTop, kArrowButton, kArrowButton);
    edit.dropDownDownRect =
        zekRect(barX, edit.dropDownRect.bottom() - kArrowButton + 1, kArrowButton, kArrowButton);
    drawable->fillRect(zekRect(barX, listTop, kArrowButton, listHeight), kTrackGrey);
    drawable->drawUpArrowButton(edit.dropDownUpRect, edit.dropDownCanScrollUp, 0);
    drawable->drawDownArrowButton(edit.dropDownDownRect, edit.dropDownCanScrollDown, 0);
    drawable->drawButtonFrame(edit.dropDownRect, 1, zekString(), 0);
    drawable->drawRectColored(edit.dropDownRect, kBlack);
}
