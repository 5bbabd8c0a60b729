/*
 * Draws a year caption above twelve month cells and lets the mouse choose among them. paint stores
 * the arrow and month rectangles, and onMousePressed compares a press with them, so what can be
 * hit is what was last painted. The month is kept 0-based and leaves the class 1-based, either as
 * a number or inside the "YYYYMM" text that also serves the change event.
 */
#include "ui/dialogs/zekYearMonthCalendar.h"

#include "foundation/dates.h"
#include "ui/dialogs/calendarCommon.h"
#include "ui/windowing/labelServices.h"
#include "ui/windowing/zekDrawable.h"

using namespace calendarCommon;

namespace {

const zekColor kBlack(0, 0, 0);

} // namespace

zekYearMonthCalendar::zekYearMonthCalendar() {
    className = u"zekYearMonthCalendar";
    int m = 1;
    int d = 1;
    getToday(year, m, d);
    month = m - 1;
}

zekYearMonthCalendar::~zekYearMonthCalendar() = default;

zekString zekYearMonthCalendar::monthText() const {
    zekString text;
    // The zero padding keeps the text at six characters for four-digit years: month 0 of 2024
    // gives "202401".
    zekString::format(text, u"%04d%02d", year, month + 1);
    return text;
}

void zekYearMonthCalendar::getSelectedMonth(int& outYear, int& outMonth, zekString& text) const {
    outYear = year;
    outMonth = month + 1;
    text = monthText();
}

void zekYearMonthCalendar::paint(zekDrawable* drawable, const zekRect& rect) {
    zekDrawable& d = *drawable;
    d.fillFace(rect);
    // Nothing below runs for a hidden or empty calendar, so the rectangles of the last paint stay
    // in place.
    if (!isVisible() || rect.width == 0 || rect.height == 0) return;

    d.setFont(u"Arial", 10, 0, 0, 0);
    d.fillRect(rect, getBackgroundColor());
    d.setTextColor(getForegroundColor());
    const bool rightToLeft = isRightToLeftLanguage();

    const zekRect inner(rect.x + 10, rect.y + 10, rect.width - 21, rect.height - 21);
    const zekRect caption(inner.x + 3, inner.y + 3, inner.width - 6, 27);
    yearDownRect.set(caption.x, caption.y, 25, 25);
    yearUpRect.set(caption.right() - 24, caption.y, 25, 25);
    zekString yearText;
    zekString::format(yearText, u"%04d", year);
    d.drawCaptionBar(caption, yearText, 4);
    d.drawLeftArrowButton(yearDownRect, 1);
    d.drawRightArrowButton(yearUpRect, 1);

    const zekRect area(caption.x, caption.bottom() + 2, caption.width,
                       inner.bottom() - (caption.bottom() + 2));
    const int cellW = area.width / 3;
    const int cellH = area.height / 4;
    d.setFont(u"Arial", 10, 1, 0, 0);
    for (int i = 0; i < 12; ++i) {
        const int column = i % 3;
        const int row = i / 3;
        // Rows advance by one pixel less than their height so that borders overlap: in an area 200
        // high, cells of 50 start at 0, 49, 98 and 147. Right-to-left languages mirror the
        // columns, not the rows.
        zekRect cell(rightToLeft ? area.right() - cellW - column * cellW : area.x + column * cellW,
                     area.y + row * (cellH - 1), cellW, cellH);
        // The third column also takes the pixels that the division by 3 leaves over, so the cells
        // reach the edge of the area.
        if (column == 2) {
            if (rightToLeft) {
                cell.width = cell.right() - area.x + 1;
                cell.x = area.x;
            } else {
                cell.width = area.right() - cell.x + 1;
            }
        }
        // Stored by month, not by screen position, so a hit in onMousePressed can be assigned to
        // month directly.
        monthCells[i] = cell;
        const zekString label = translateLabel(kMonthLabels[i]);
        if (i == month) {
            d.fillRect(cell, themeHighlightColor());
            d.setTextColor(themeHighlightTextColor());
            d.drawText(label, cell, 4, 1, 1);
            // Restores the normal colour, as the next cells rely on it.
            d.setTextColor(getForegroundColor());
        } else {
            d.drawButton(cell, kMonthLabels[i], 1, 0, 0, 1, zekString(), 0, kBlack, kBlack, 0);
            d.drawGrayBorder(cell);
        }
    }
    d.setFont(u"Arial", 10, 0, 0, 0);
    d.drawGrayBorder(rect);
}

void zekYearMonthCalendar::onMousePressed(MouseEvent& event) {
    requestFocus(this);
    // Must be read before month or year changes, or the event would carry the new value twice.
    const zekString before = monthText();
    const int hit = monthAt(event.x, event.y);
    if (hit >= 0) {
        month = hit;
    } else if (yearDownRect.contains(event.x, event.y)) {
        // The year can step down from 1584 to 1583 but no further; a press at the limit ends
        // without an event.
        if (year < 1584) return;
        --year;
    } else if (yearUpRect.contains(event.x, event.y)) {
        ++year;
    } else {
        return;
    }
    repaint();
    fireChange(*this, before, monthText());
}
