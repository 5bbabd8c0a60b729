#include "ui/dialogs/zekCalendarScheduler.h"

#include "foundation/dates.h"
#include "ui/windowing/labelServices.h"
#include "ui/windowing/zekDrawable.h"

#include <algorithm>

namespace {

constexpr int kMaxVisibleColumns = 5;

const zekColor kGridLine(128, 128, 128);

struct StatusLook {
    const char16_t* code;
    const char16_t* caption;
    zekColor fill;
    zekColor text;
};

// The legend's six entries in order, then the checked-out look, which has no entry.
const StatusLook kLooks[7] = {
    {u"ACTIVE", u"Scheduled", zekColor(170, 37, 255), zekColor(255, 255, 255)},
    {u"WAITING", u"Waiting", zekColor(237, 125, 49), zekColor(0, 0, 0)},
    {u"INPROGRESS", u"In Progress", zekColor(255, 219, 27), zekColor(0, 0, 0)},
    {u"COMPLETED", u"Completed", zekColor(0, 128, 0), zekColor(255, 255, 255)},
    {u"NOSHOW", u"No Show", zekColor(192, 192, 192), zekColor(0, 0, 0)},
    {u"CANCELLED", u"Cancelled", zekColor(199, 31, 34), zekColor(255, 255, 255)},
    {u"CHECKEDOUT", nullptr, zekColor(158, 210, 191), zekColor(0, 0, 0)},
};

// Unknown codes look scheduled.
const StatusLook& lookOf(const zekString& status) {
    for (const StatusLook& look : kLooks)
        if (status.equalsNoCase(look.code)) return look;
    return kLooks[0];
}

} // namespace

void zekCalendarScheduler::paint(zekDrawable* drawable, const zekRect& rect) {
    zekDrawable& d = *drawable;
    d.fillFace(rect);
    if (!isVisible() || rect.width == 0 || rect.height == 0) return;

    d.setFont(u"Arial", 10, 0, 0, 0);
    const int lineHeight = d.getLineHeight();
    d.fillRect(rect, getBackgroundColor());
    cells.clear();
    int nowHour = 0;
    int nowMinute = 0;
    int nowSecond = 0;
    getNowTime(nowHour, nowMinute, nowSecond);

    const int count = static_cast<int>(schedulees.size());
    const int visibleColumns = std::clamp(count, 1, kMaxVisibleColumns);
    columnWidth = (rect.width - 80) / visibleColumns;
    timeColumnWidth = rect.width - columnWidth * visibleColumns;
    titleBar.set(rect.x, rect.y, rect.width, std::max(lineHeight, 25));
    headerRow.set(rect.x, titleBar.bottom() + 1, rect.width, lineHeight + lineHeight / 2);
    const int space = rect.y + rect.height - (headerRow.y + headerRow.height) - (lineHeight + 4);
    visibleRowSlots = lineHeight > 0 ? std::max(0, space) / lineHeight : 0;
    const int legendHeight = lineHeight + 4 + (lineHeight > 0 ? std::max(0, space) % lineHeight : 0);
    legendStrip.set(rect.x, rect.y + rect.height - legendHeight, rect.width, legendHeight);
    gridArea.set(rect.x + timeColumnWidth, headerRow.bottom() + 1, rect.width - timeColumnWidth,
                 legendStrip.y - (headerRow.bottom() + 1));
    lastVisibleColumn = std::min(firstVisibleColumn + visibleColumns - 1, count - 1);

    d.setTextColor(getForegroundColor());
    d.drawText(title.length() > 0 ? title : zekString(u"A P P O I N T M E N T S"), titleBar, 4, 1, 1);
    d.fillLightFace(gridArea);
    d.setTransparent(1);
    if (count == 0) d.drawText(translateLabel(u"No Schedulees Added"), headerRow, 4, 1, 1);

    paintRows(d, lineHeight, nowHour * 60 + nowMinute);
    if (count > 0) paintBlocks(d, lineHeight);
    paintLegend(d);

    const int buttonWidth = d.getTextWidth(translateLabel(u"Show Cancellations")) + 30;
    cancellationsButton.set(titleBar.right() - buttonWidth + 1, titleBar.y, buttonWidth, titleBar.height);
    const zekColor black(0, 0, 0);
    d.drawButton(cancellationsButton, showCancellations != 0 ? u"Hide Cancellations" : u"Show Cancellations",
                 1, 0, 0, 1, zekString(), 0, black, black, 0);

    leftArrow = zekRect();
    rightArrow = zekRect();
    if (firstVisibleColumn > 0 || lastVisibleColumn < count - 1) {
        const int half = timeColumnWidth / 2;
        leftArrow.set(rect.x, headerRow.y + 1, half, headerRow.height - 2);
        rightArrow.set(rect.x + timeColumnWidth - half, headerRow.y + 1, half, headerRow.height - 2);
        d.drawLeftArrowButton(leftArrow, firstVisibleColumn > 0 ? 1 : 0);
        d.drawRightArrowButton(rightArrow, lastVisibleColumn < count - 1 ? 1 : 0);
    }
    d.drawGrayBorder(rect);
}

void zekCalendarScheduler::paintRows(zekDrawable& d, int lineHeight, int nowMinutes) {
    const zekRect& r = getBounds();
    const int count = static_cast<int>(schedulees.size());
    const int visibleColumns = std::clamp(count, 1, kMaxVisibleColumns);
    lastVisibleRow = firstVisibleRow - 1;
    for (int k = 0; k < visibleRowSlots; ++k) {
        const int j = firstVisibleRow + k;
        const int y = gridArea.y + k * lineHeight;
        if (y + lineHeight - 1 > gridArea.bottom()) break;
        const bool rowExists = j >= 0 && j < static_cast<int>(timeRows.size());
        if (rowExists) {
            TimeRow& row = timeRows[j];
            const zekRect timeCell(r.x, y, timeColumnWidth, lineHeight);
            const int rowMinutes = row.hour * 60 + row.minute;
            const bool now = rowMinutes <= nowMinutes && nowMinutes < rowMinutes + 15;
            d.fillRect(timeCell, now ? themeHighlightColor() : themeHeaderFaceColor());
            d.setTextColor(now ? themeHighlightTextColor() : themeHeaderTextColor());
            d.drawText(row.label, timeCell, 4, 1, 1);
            d.drawGrayBorder(timeCell);
            row.rect.set(timeCell.right(), y, r.right() - timeCell.right() + 1, lineHeight);
            ++lastVisibleRow;
        }
        for (int i = 0; i < visibleColumns; ++i) {
            const int c = firstVisibleColumn + i;
            SlotCell cell;
            const int x = gridArea.x + i * columnWidth;
            cell.rect.set(x, y, std::min(columnWidth, r.right() - x + 1), lineHeight);
            cell.rowIndex = j;
            cell.scheduleeIndex = c;
            if (rowExists) {
                cell.hour = timeRows[j].hour;
                cell.minute = timeRows[j].minute;
            }
            cells.push_back(cell);
            const bool isSchedulee = c >= 0 && c < count;
            if (rowExists && isSchedulee) {
                const int slot = cell.hour * 4 + cell.minute / 15;
                const Schedulee& s = schedulees[c];
                if (slot >= s.firstWorkingSlot && slot <= s.lastWorkingSlot)
                    d.fillRect(cell.rect, s.workingColor);
            }
            d.drawLineColored(cell.rect.x, cell.rect.y, cell.rect.x, cell.rect.bottom() + 1, kGridLine);
            d.drawLineColored(cell.rect.x, cell.rect.y, cell.rect.right() + 1, cell.rect.y, kGridLine);
            if (k == 0 && isSchedulee) {
                Schedulee& s = schedulees[c];
                s.rect.set(cell.rect.x, headerRow.y, cell.rect.width, headerRow.height);
                d.drawHeaderCell(s.rect);
                d.setTextColor(themeHeaderTextColor());
                d.drawText(s.name, s.rect, 4, 1, 1);
                d.drawGrayBorder(s.rect);
            }
        }
    }
}

void zekCalendarScheduler::paintBlocks(zekDrawable& d, int lineHeight) {
    const int rowCount = static_cast<int>(timeRows.size());
    auto firstRowAtOrAfter = [&](int minutes) {
        for (int j = 0; j < rowCount; ++j)
            if (timeRows[j].hour * 60 + timeRows[j].minute >= minutes) return j;
        return rowCount;
    };
    auto rowTop = [&](int j) { return gridArea.y + (j - firstVisibleRow) * lineHeight; };
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        AppointmentBlock& block = blocks[i];
        block.visible = 0;
        const int start = block.startHour * 60 + block.startMinute;
        const int end = block.endHour * 60 + block.endMinute;
        block.firstRow = firstRowAtOrAfter(start);
        // A start inside the last row's quarter hour still shows in that row.
        if (block.firstRow == rowCount && rowCount > 0 &&
            start < timeRows[rowCount - 1].hour * 60 + timeRows[rowCount - 1].minute + 15)
            block.firstRow = rowCount - 1;
        block.lastRow = firstRowAtOrAfter(end) - 1;
        int top = 0;
        int bottom = 0;
        if (block.lastRow < block.firstRow) continue;
        if (block.firstRow >= firstVisibleRow && block.lastRow <= lastVisibleRow) {
            top = block.firstRow;
            bottom = block.lastRow;
        } else if (firstVisibleRow >= block.firstRow && firstVisibleRow <= block.lastRow) {
            top = firstVisibleRow;
            bottom = std::min(block.lastRow, lastVisibleRow);
        } else if (lastVisibleRow >= block.firstRow && lastVisibleRow <= block.lastRow) {
            top = block.firstRow;
            bottom = lastVisibleRow;
        } else {
            continue;
        }
        if (bottom < top || block.column < firstVisibleColumn || block.column > lastVisibleColumn) continue;
        const zekRect& column = schedulees[block.column].rect;
        const int y = rowTop(top) + 1;
        const int yBottom = rowTop(bottom) + lineHeight - 1;
        block.rect.set(column.x + 1, y, column.right() - column.x, yBottom - y + 1);
        block.visible = 1;

        const bool cancelled = block.status.equalsNoCase(u"CANCELLED");
        if (cancelled && showCancellations == 0) continue;
        const bool selected = static_cast<int>(i) == selectedIndex;
        const StatusLook& look = lookOf(block.status);
        d.fillRect(block.rect, selected ? themeHighlightColor() : look.fill);
        zekString text = block.firstLine;
        if (block.secondLine.length() > 0) {
            if (text.length() > 0) text.append(u"\n");
            text.append(block.secondLine);
        }
        text.append(u" ( " + zekString::fromInt(block.lengthInMinutes) + u" Minutes )");
        if (text.length() > 0) text.append(u"\n");
        text.append(block.status);
        d.setFont(u"Arial", 8, 0, 0, 0);
        d.setTextColor(selected ? themeHighlightTextColor() : look.text);
        d.drawMultilineText(text, block.rect, 1);
        d.setFont(u"Arial", 10, 0, 0, 0);
    }
}

zekRect zekCalendarScheduler::drawLegendEntry(zekDrawable& d, const zekRect& strip, int x, int statusIndex) {
    const StatusLook& look = kLooks[statusIndex];
    const zekRect swatch(x, strip.y + 1, strip.height, strip.height - 2);
    const zekString caption = translateLabel(look.caption);
    const zekRect captionBox(swatch.right() + 5, strip.y + 1, d.getTextWidth(caption) + 5, strip.height - 2);
    if (swatch.right() < strip.right()) {
        d.fillRect(swatch, look.fill);
        if (captionBox.right() < strip.right()) {
            d.setTextColor(getForegroundColor());
            d.drawText(caption, captionBox, 0, 1, 1);
        }
    }
    const zekRect entry(x, strip.y + 1, captionBox.right() - x + 1, strip.height - 2);
    d.drawRect(entry);
    return entry;
}

void zekCalendarScheduler::paintLegend(zekDrawable& d) {
    d.fillRect(legendStrip, themeAltFaceColor());
    d.setTextColor(getForegroundColor());
    int x = legendStrip.x + 1;
    for (int i = 0; i < 6; ++i) {
        if (i == 5 && showCancellations == 0) {
            legendRects[i] = zekRect();
            continue;
        }
        legendRects[i] = drawLegendEntry(d, legendStrip, x, i);
        x = legendRects[i].right() + 10;
    }
    d.drawGrayBorder(legendStrip);
}
