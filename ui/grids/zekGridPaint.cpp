// Painting and layout of the data grid: title bar, header, the visible page of rows and the pager.
#include "foundation/dates.h"
#include "ui/grids/gridText.h"
#include "ui/grids/zekGrid.h"
#include "ui/windowing/zekDrawable.h"

#include <algorithm>

namespace {

// The title text, row numbers and pager labels pass no width of their own, so this one is fixed.
// layOut takes it off the left before sharing out the columns, and drawRows draws the number box
// with the same constant.
constexpr int kRowNumberWidth = 80;
constexpr int kMinRowHeight = 20;
constexpr int kMaxRowHeight = 100;
constexpr int kMinBarHeight = 25;
// layOut caps the header height with this and drawHeader caps the lines drawn, so the two must go
// on using the same limit or text would run out of the header.
constexpr int kMaxHeaderLines = 3;
const zekColor kGridLine(128, 128, 128);

// Case is ignored; a text that matches none of the three, an empty one included, counts as not
// ticked.
bool isCheckedText(const zekString& text) {
    return text.equalsNoCase(u"Y") || text.equalsNoCase(u"Yes") || text.equalsNoCase(u"true");
}

// The first pair with a matching key wins, case ignored. A value without a pair comes back as it
// is, so an unlisted code still shows in the cell.
zekString lookupText(const zekGridColumn& column, const zekString& value) {
    for (const zekProperty& pair : column.lookupPairs)
        if (pair.key.equalsNoCase(value)) return pair.label;
    return value;
}

void drawThemedButton(zekDrawable* drawable, const zekRect& rect, const zekString& text, int enabled) {
    drawable->drawButton(rect, text, enabled, 0, 0, 1, zekString(), 0, themeFaceColor(),
                         themeButtonTextColor(), 0);
}

} // namespace

// Measures first and draws second: layOut sets the rects and row places, keepSelectionInView then
// fixes the page, and drawRows and paintPager use both. When the grid is hidden or repainting is
// off, the rects of the last full layout stay as they were.
void zekGrid::paint(zekDrawable* drawable, const zekRect& R) {
    if (!drawable || !isRepaintEnabled()) return;
    if (!isVisible() || R.width <= 0 || R.height <= 0) {
        drawable->fillFace(R);
        return;
    }
    // The background covers all that the face would.
    drawable->fillRect(R, getBackgroundColor());
    // Must precede layOut, which takes the line height from the font now set in the drawable.
    drawable->setFont(u"Arial", 10, 0, 0, 0);

    const PaintLayout layout = layOut(drawable, R);
    drawTitleBar(drawable, layout);
    if (columns.empty()) {
        drawable->drawGrayBorder(R);
        return;
    }
    // With all columns hidden layOut returns before it sets rowPlaces and the header rect, so
    // nothing below may run.
    if (visibleColumnCount() == 0) return;
    // Ends up in paintPager, where 0 leaves the total number of pages blank.
    int counted = 1;
    const std::int64_t rows = shownRowCount(counted);
    // Needs rowPlaces from layOut and may move firstVisibleRow, so it stands between the layout
    // and the drawing of the rows.
    keepSelectionInView(rows);
    drawRows(drawable, R, layout, rows);
    drawable->drawGrayBorder(headerRect);

    // Emptied on this path even if no pager follows, so that buttons of an earlier paint leave no
    // rects behind. paintPager fills them again.
    for (zekRect& button : pagerButtons) button = zekRect();
    if (showPager && pagerRect.height > 0) {
        drawable->fillRect(pagerRect, themeAltFaceColor());
        // The bar stays empty while all rows fit: 15 rows in 15 places show no page controls, 16
        // rows do. The test on rowPlaces also keeps paintPager from dividing by zero.
        if (rowPlaces > 0 && rows > rowPlaces) paintPager(drawable, rowPlaces, rows, counted);
        drawable->drawGrayBorder(pagerRect);
    }
    drawable->drawGrayBorder(R);
}

// Draws nothing. What later steps share goes into members (header, pager and button rects,
// rowPlaces, column positions); the line height, row height and title rect go back in the result.
zekGrid::PaintLayout zekGrid::layOut(zekDrawable* drawable, const zekRect& R) {
    // Cleared before the early returns below, so a grid without visible columns keeps no cell,
    // header or pager rects from an earlier layout.
    cellRects.clear();
    headerRect = zekRect();
    pagerRect = zekRect();
    pagerPageText = zekString();
    pagerPagesText = zekString();

    PaintLayout layout;
    const int W0 = showRowNumbers ? kRowNumberWidth : 0;
    const int L = drawable->getLineHeight(u"M");
    layout.lineHeight = L;
    // At least 20 pixels, the text line and the wanted minimum, but at most 100: a line of 16 with
    // no larger minimum gives 20, a minimum of 150 gives 100. It is above zero in any case, which
    // the division for rowPlaces relies on.
    layout.rowHeight = std::min(kMaxRowHeight, std::max({kMinRowHeight, L, minimumRowHeight}));
    // No title means no bar. The button side S then becomes 0 as well, and drawTitleBar skips
    // buttons of zero width.
    const int T = title.length() == 0 ? 0 : std::max(L, kMinBarHeight);
    layout.titleRect = zekRect(R.x, R.y, R.width, T);

    // Title-bar buttons: "X" at the right, "+" to its left.
    deleteButtonRect = zekRect();
    addButtonRect = zekRect();
    if (columns.empty()) return layout;
    // The buttons are squares of at most 16 pixels, centred in the bar: a bar of 25 puts them (25
    // - 16) / 2 = 4 pixels below its top.
    const int S = std::min(T, 16);
    const int buttonY = layout.titleRect.y + (T - S) / 2;
    int buttonX = layout.titleRect.right() - 5 - S;
    // The add button takes the outer place when there is no delete button, since buttonX moves
    // left only in this branch.
    if (showDeleteButton) {
        deleteButtonRect = zekRect(buttonX, buttonY, S, S);
        buttonX = deleteButtonRect.x - S - 2;
    }
    if (showAddButton) addButtonRect = zekRect(buttonX, buttonY, S, S);

    // Header lines, row places, header and pager.
    const int N = visibleColumnCount();
    if (N == 0) return layout;
    const int P = showPager ? std::max(L, kMinBarHeight) : 0;
    int K = 1;
    // The visible column with the most caption lines sets the height for the whole header. Hidden
    // columns do not count, and K stays between 1 and 3.
    for (const zekGridColumn& column : columns) {
        if (!column.visible) continue;
        std::vector<zekString> parts;
        column.caption.splitBySeparator(u"<br>", parts);
        K = std::max(K, static_cast<int>(parts.size()));
    }
    K = std::min(K, kMaxHeaderLines);
    headerLines = K;
    // Half a line and 5 pixels are left around the text: two lines of 16 give 32 + 8 + 5 = 45.
    const int headerHeight = K * L + L / 2 + 5;
    // Whole rows only. A height of 400 less a pager of 25, a header of 45 and a title of 25 leaves
    // 305, which holds 15 rows of 20 and 5 spare pixels. A grid too low for its bars would come
    // out negative, hence the 0.
    rowPlaces = std::max(0, (R.height - P - headerHeight - T) / layout.rowHeight);
    headerRect = zekRect(R.x, R.y + T, R.width, headerHeight);
    pagerRect =
        showPager ? zekRect(R.x, R.bottom() + 1 - P, R.width, P) : zekRect(R.x, R.bottom(), R.width, 0);

    // Column layout by weight; the last visible column reaches the right edge.
    const int A = R.width - W0;
    // Hidden columns are left out of the sum, so the visible ones share the full width between
    // them.
    int weightSum = 0;
    for (const zekGridColumn& column : columns)
        if (column.visible) weightSum += column.widthWeight;
    int nextX = R.x + W0;
    int seen = 0;
    for (zekGridColumn& column : columns) {
        if (!column.visible) continue;
        column.x = nextX;
        // Multiplying before dividing keeps the share from being cut to 0: with weight 1 of 3 and
        // 100 pixels, 1 * 100 / 3 is 33, while 1 / 3 would be 0.
        column.pixelWidth = weightSum > 0 ? column.widthWeight * A / weightSum : 0;
        // The divisions above drop fractions, so the last visible column takes what is left.
        // Counting with seen finds that column even if hidden ones follow it.
        if (++seen == N) column.pixelWidth = R.right() - column.x + 1;
        nextX += column.pixelWidth;
    }
    return layout;
}

// Brings the selection into the range of rows, -1 if there are none, then scrolls as little as
// needed to show it. With 10 places, first row 0 and selected row 12, the first row becomes 12 -
// 10 + 1 = 3, and rows 3 to 12 show.
void zekGrid::keepSelectionInView(std::int64_t rows) {
    const int V = rowPlaces;
    if (rows > 0)
        selectedRow = std::clamp<std::int64_t>(selectedRow, 0, rows - 1);
    else
        selectedRow = -1;
    if (selectedRow >= 0 && selectedRow < firstVisibleRow) firstVisibleRow = selectedRow;
    // Skipped without row places, where the sum would put the first row behind the selected one.
    if (selectedRow >= 0 && V > 0 && selectedRow > firstVisibleRow + V - 1)
        firstVisibleRow = selectedRow - V + 1;
    if (firstVisibleRow < 0) firstVisibleRow = 0;
}

void zekGrid::drawTitleBar(zekDrawable* drawable, const PaintLayout& layout) {
    if (title.length() > 0) {
        drawable->fillCaption(layout.titleRect);
        drawable->setTextColor(themeCaptionTextColor());
        drawable->drawText(title, layout.titleRect, 4, 1, 1);
    }
    // Zero width is how layOut marks a button that is not shown.
    if (deleteButtonRect.width > 0) drawThemedButton(drawable, deleteButtonRect, u"X", 1);
    if (addButtonRect.width > 0) drawThemedButton(drawable, addButtonRect, u"+", 1);
}

// Uses the column positions and header height from layOut; L is the same line height that went
// into that header height.
void zekGrid::drawHeader(zekDrawable* drawable, int L) {
    const int headerHeight = headerRect.height;
    for (const zekGridColumn& column : columns) {
        if (!column.visible) continue;
        const zekRect header(column.x, headerRect.y, column.pixelWidth, headerHeight);
        drawable->drawHeaderCell(header);
        // The caption of a button column is the text on its row buttons, so the header cell stays
        // blank.
        if (column.typeCode == zekGridType::Button) continue;
        std::vector<zekString> parts;
        column.caption.splitBySeparator(u"<br>", parts);
        const int lines = std::min(static_cast<int>(parts.size()), kMaxHeaderLines);
        drawable->setTextColor(themeHeaderTextColor());
        // Centres this column's own lines in the common height: one line of 16 in a header of 45
        // starts (45 - 16) / 2 = 14 pixels down.
        const int top = header.y + (headerHeight - lines * L) / 2;
        for (int line = 0; line < lines; ++line)
            drawable->drawText(parts[static_cast<size_t>(line)],
                               zekRect(header.x, top + line * L, header.width, L), 4, 1, 1);
        if (sortColumn.length() > 0 && column.name.equalsNoCase(sortColumn)) {
            // The arrow's box is at most 20 pixels wide, and narrower in a narrow column so that
            // it stays inside the cell.
            const zekRect box(header.x, header.y, std::min({headerHeight, header.width, 20}), headerHeight);
            if (sortAscending)
                drawable->drawArrowUp(box, zekColor(0, 0, 0));
            else
                drawable->drawArrowDown(box, zekColor(0, 0, 0));
        }
    }
}

// Walks the row places, not the rows, so the places behind the last row still get their lines. It
// records cellRects and lastVisibleRow on the way.
void zekGrid::drawRows(zekDrawable* drawable, const zekRect& R, const PaintLayout& layout,
                       std::int64_t rows) {
    const int H = layout.rowHeight;
    // One before the first row, so a page without rows ends with the last visible row in front of
    // the first.
    lastVisibleRow = firstVisibleRow - 1;
    for (int s = 0; s < rowPlaces; ++s) {
        const std::int64_t r = firstVisibleRow + s;
        const int y = headerRect.bottom() + 1 + s * H;
        const bool isRow = r < rows;
        if (isRow && showRowNumbers) {
            const zekRect numberRect(R.x, y, kRowNumberWidth, H);
            if (r == selectedRow) {
                drawable->fillRect(numberRect, themeHighlightColor());
                drawable->setTextColor(themeHighlightTextColor());
            } else {
                drawable->fillRect(numberRect, themePanelColor());
                drawable->setTextColor(themePanelTextColor());
                drawable->drawGrayBorder(numberRect);
            }
            // Rows count from 0 inside the grid and from 1 on screen.
            drawable->drawText(zekString::fromInt64(r + 1), numberRect, 4, 1, 1);
        }
        if (isRow) lastVisibleRow = r;
        for (size_t i = 0; i < columns.size(); ++i) {
            const zekGridColumn& column = columns[i];
            if (!column.visible) continue;
            const zekRect cell(column.x, y, column.pixelWidth, H);
            // Places behind the last row are recorded too, with a row number at or above the row
            // count. Code that looks up a cell here has to check r against the row count.
            cellRects.push_back({cell, r, static_cast<int>(i)});
            if (isRow) paintCell(drawable, cell, r, static_cast<int>(i), H);
        }
        // The header goes with the first row place: a grid too low for a row shows none.
        if (s == 0) drawHeader(drawable, layout.lineHeight);
        // Drawn after the cells, whose fills would otherwise cover it. It is the top line of this
        // place; the closing line under the last place follows after the loop.
        drawable->drawLineColored(R.x, y, R.right(), y, kGridLine);
    }
    if (rowPlaces > 0) {
        // The column lines over every row, once: nothing after them draws where they run.
        for (const zekGridColumn& column : columns)
            if (column.visible)
                drawable->drawLineColored(column.x, headerRect.y, column.x, R.bottom(), kGridLine);
        // Places start one pixel below the header, so this is the last pixel row of the last
        // place: a header ending at 69 and 15 places of 20 give 369, for places that run from 70
        // to 369.
        const int bottom = headerRect.bottom() + rowPlaces * H;
        drawable->drawLineColored(R.x, bottom, R.right(), bottom, kGridLine);
    }
}

// Works from the outside in: the highlight first, then buttons and images, which return early, and
// last the types shown as formatted text.
void zekGrid::paintCell(zekDrawable* drawable, const zekRect& cell, std::int64_t row, int columnIndex,
                        int H) {
    zekGridColumn& column = columns[static_cast<size_t>(columnIndex)];
    // Without the focus no cell is current, so the editor and its caret vanish while the row stays
    // highlighted.
    const bool current = hasFocus() && row == selectedRow && columnIndex == currentColumn;
    bool edited = current && isEditable() && column.editable;
    const int type = column.typeCode;
    // These types are not typed into in the cell: an editable time is drawn as a button and an
    // editable lookup as a drop-down field, even where the cell is current.
    if (type == zekGridType::Date || type == zekGridType::Time || type == zekGridType::Lookup) edited = false;

    if (row == selectedRow) {
        drawable->fillRect(cell, themeHighlightColor());
        drawable->setTextColor(themeHighlightTextColor());
        if (edited) drawable->drawButtonFrame(cell, 1, zekString(), 4);
    } else {
        drawable->setTextColor(getForegroundColor());
    }

    if (type == zekGridType::Button) {
        // A row without buttons keeps just the cell's background. Otherwise the button follows the
        // enabled state of the grid.
        if (hasRowButtons(row)) drawThemedButton(drawable, cell, column.caption, isEnabled());
        return;
    }
    zekString value;
    // The value is a file name, so it bypasses formatCellValue, whose padding blank would become
    // part of the name.
    if (type == zekGridType::Image) {
        if (!getValue(row, column.name, value)) return;
        zekRect drawn;
        drawable->drawImageFile(value.trim(), cell, 1, drawn, 4);
        return;
    }
    // The current cell is formatted without a padding blank, so that caret positions count from
    // the first real character.
    if (!formatCellValue(row, columnIndex, current, value)) return;
    // One blank's width is held back from the cell before the text is cut. The cut changes value
    // itself, so all the drawing below sees the visible part.
    if (current) cutToEditingWindow(drawable, value, cell.width - drawable->getTextWidth(u" "), type);

    const zekString padded = padForAlignment(value, column.alignment);
    // Tested before the types, so a disabled grid shows a time, lookup or check box as plain text
    // too.
    if (!isEnabled()) {
        drawable->drawText(padded, cell, column.alignment, 1, 1);
    } else if (column.editable) {
        if (type == zekGridType::Time) {
            drawThemedButton(drawable, cell, value, 1);
        } else if (type == zekGridType::Lookup) {
            drawable->drawDropDownField(cell, value, column.dropDownButton, 1, 0);
        } else if (edited) {
            drawCellEditor(drawable, zekRect(cell.x + 3, cell.y, cell.width - 6, H), value,
                           type == zekGridType::Password);
        } else {
            drawable->drawText(padded, cell, column.alignment, 1, 1);
        }
    } else if (type == zekGridType::CheckBox) {
        drawable->drawCheckBox(cell, 1, isCheckedText(value.trim()) ? 1 : 0, column.alignment, 1);
    } else {
        drawable->drawText(padded, cell, column.alignment, 1, 1);
    }
    // The editor's box is as high as the cell, so its fill runs over the frame drawn with the
    // highlight; the frame is therefore drawn again on top.
    if (edited) drawable->drawButtonFrame(cell, 1, zekString(), 4);
}

// Returns 0 and an empty text for an unknown column, a button column or a value that cannot be
// read; otherwise 1 and the text to show. The value stored in the grid is not changed.
int zekGrid::formatCellValue(std::int64_t row, int columnIndex, bool current, zekString& text) {
    text = zekString();
    const zekGridColumn* column = getColumn(columnIndex);
    if (!column || column->typeCode == zekGridType::Button) return 0;
    zekString value;
    if (!getValue(row, column->name, value)) return 0;
    if (column->typeCode == zekGridType::Lookup) value = lookupText(*column, value);
    // Kept before the padding goes in, so that the blank counts neither as content in the tests
    // for an empty time or number nor as a character of a password. For a lookup it already holds
    // the label.
    const zekString raw = value;
    // The blank keeps text off the cell's edge: behind it for alignment 2, in front for the
    // others, none for 4.
    if (!current) {
        if (column->alignment == 2)
            value.append(u" ");
        else if (column->alignment != 4)
            value = zekString(u" ") + value;
    }
    switch (column->typeCode) {
    case zekGridType::Date:
        // The trim takes off the padding blank, which is not part of the date.
        value = formatDateForDisplay(value.trim());
        break;
    case zekGridType::Time:
        // The padding blank is no part of the time; a time not set shows nothing, not midnight.
        value = zekString(raw).trim().length() == 0 ? zekString() : formatHhmm(zekString(value).trim());
        break;
    case zekGridType::Masked:
        value = value.applyMask(column->format);
        break;
    case zekGridType::Money:
        value = zekString::fromDouble(value.toDouble(-1), 2);
        break;
    case zekGridType::Number:
        // A number not entered shows nothing, not 0.00.
        value =
            zekString(raw).trim().length() == 0 ? zekString() : zekString::fromDouble(value.toDouble(-1), 2);
        break;
    case zekGridType::Password:
        // One "*" per character of the password; the padding stays a blank.
        value = maskedText(raw);
        if (!current && column->alignment == 2)
            value.append(u" ");
        else if (!current && column->alignment != 4)
            value = zekString(u" ") + value;
        break;
    default:
        break;
    }
    text = value;
    return 1;
}

// Cuts text to the part that fits into A pixels and records it in caret as the first and last
// visible character, both counted in the full text.
void zekGrid::cutToEditingWindow(zekDrawable* drawable, zekString& text, int A, int typeCode) {
    const int length = text.length();
    // Rebuilds the window from its right end: beginning at the last visible character, it takes in
    // characters to the left while they fit. With last 9 and room for five, the first becomes 5.
    // The length last - first + 2 covers the candidate too: at first 9 it measures the two
    // characters 8 and 9.
    if (caret.keepAtRight && typeCode != zekGridType::CheckBox) {
        caret.lastVisibleChar = std::min(caret.lastVisibleChar, caret.position - 1);
        if (caret.lastVisibleChar > 0 && caret.lastVisibleChar < length) {
            caret.firstVisibleChar = caret.lastVisibleChar;
            while (caret.firstVisibleChar > 0 &&
                   drawable->getTextWidth(text.substring(
                       caret.firstVisibleChar - 1, caret.lastVisibleChar - caret.firstVisibleChar + 2)) <= A)
                --caret.firstVisibleChar;
        } else {
            caret.firstVisibleChar = 0;
        }
        // The request holds for one paint; later paints keep the window it produced.
        caret.keepAtRight = 0;
    }
    if (caret.firstVisibleChar > 0 && caret.firstVisibleChar < length)
        text = text.substring(caret.firstVisibleChar);
    // Counted anew from the cut text. One before the first means that nothing fits or the text is
    // empty; with first 5 and three characters that fit, the loop ends at 7.
    caret.lastVisibleChar = caret.firstVisibleChar - 1;
    for (int i = 0; i < text.length(); ++i) {
        if (drawable->getTextWidth(text.left(i + 1)) > A) break;
        caret.lastVisibleChar = caret.firstVisibleChar + i;
    }
}

// Expects text already cut by cutToEditingWindow, so its first character is the one at
// caret.firstVisibleChar.
void zekGrid::drawCellEditor(zekDrawable* drawable, const zekRect& box, const zekString& text,
                             int isPassword) {
    drawable->fillRect(box, zekColor(255, 255, 255));
    drawable->setTextColor(zekColor(0, 0, 0));
    // A password arrives masked from formatCellValue; masking it again gives the same number of
    // stars.
    const zekString shown = isPassword ? maskedText(text) : text;
    int caretX = box.x;
    if (text.length() > 0 && wholeTextSelected) {
        const int textWidth = drawable->getTextWidth(shown);
        // A text at least as wide as the box gets the highlight over the whole box, which keeps
        // the fill from running past it.
        if (textWidth >= box.width) {
            drawable->fillRect(box, themeHighlightColor());
        } else {
            drawable->fillRect(box, getBackgroundColor());
            drawable->fillRect(zekRect(box.x, box.y, textWidth, box.height), themeHighlightColor());
        }
        drawable->setTextColor(themeHighlightTextColor());
        drawable->drawText(shown, box, 0, 1, 1);
    } else if (text.length() > 0) {
        drawable->drawText(shown, box, 0, 1, 1);
        // The caret position counts in the full text, so the cut part is taken off: position 7
        // with first visible character 5 puts the caret behind two shown characters.
        if (caret.position > caret.firstVisibleChar)
            caretX = box.x + drawable->getTextWidth(shown.left(caret.position - caret.firstVisibleChar));
    }
    // Keeps the caret line inside the box when the text before it is wider than the box.
    caretX = std::clamp(caretX, box.x, box.right());
    drawable->drawLineColored(caretX, box.y, caretX, box.bottom(), zekColor(0, 0, 0));
}

// V must be above zero, which paint checks. Besides drawing, this sets the page texts and the
// button rects kept in the grid.
void zekGrid::paintPager(zekDrawable* drawable, int V, std::int64_t C, int counted) {
    // Rounds up: 41 rows in pages of 20 give (41 + 19) / 20 = 3.
    const std::int64_t pages = (C + V - 1) / V;
    std::int64_t page = firstVisibleRow / V + 1;
    // A page that starts between two page limits counts as the later one. With 41 rows and 20
    // places the scrolled end starts at row 21: 21 / 20 + 1 is 2, and the remainder makes it 3,
    // which agrees with the total.
    if (firstVisibleRow % V != 0) ++page;
    pagerPageText = zekString::fromInt64(page);
    pagerPagesText = counted ? zekString::fromInt64(pages) : zekString();
    // Both number boxes get the width of the total, which has at least as many digits as the
    // current page.
    const int B = drawable->getTextWidth(pagerPagesText) + 20;
    const int top = pagerRect.y + 1;
    const int height = pagerRect.height - 2;
    const int buttonWidth = drawable->getTextWidth(u"|<") + 20;
    drawable->setTextColor(themeButtonTextColor());
    int x = pagerRect.x + 10;
    // A part that would pass the bar's right edge is not drawn, but the positions behind it are
    // still worked out from its width.
    auto fits = [&](const zekRect& part) { return part.right() <= pagerRect.right(); };
    const zekRect pageLabel(x, top, drawable->getTextWidth(u"Page") + 20, height);
    const zekRect pageBox(pageLabel.right() + 5, top, B, height);
    const zekRect ofLabel(pageBox.right() + 5, top, drawable->getTextWidth(u"of") + 20, height);
    const zekRect pagesBox(ofLabel.right() + 5, top, B, height);
    if (fits(pageLabel)) drawable->drawText(u"Page", pageLabel, 4, 1, 1);
    if (fits(pageBox)) {
        drawable->drawText(pagerPageText, pageBox, 4, 1, 1);
        drawable->drawRectColored(pageBox, zekColor(158, 158, 158));
    }
    if (fits(ofLabel)) drawable->drawText(u"of", ofLabel, 4, 1, 1);
    if (fits(pagesBox)) {
        drawable->drawText(pagerPagesText, pagesBox, 4, 1, 1);
        drawable->drawRectColored(pagesBox, zekColor(158, 158, 158));
    }
    static const char16_t* const texts[4] = {u"|<", u"<", u">", u">|"};
    x = pagesBox.right() + 10;
    for (int i = 0; i < 4; ++i) {
        pagerButtons[i] = zekRect(x, top, buttonWidth, height);
        if (fits(pagerButtons[i])) drawThemedButton(drawable, pagerButtons[i], texts[i], 1);
        x = pagerButtons[i].right() + 5;
    }
}
