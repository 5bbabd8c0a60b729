/*
 * Draws a month calendar and turns mouse presses into date changes. paint computes every rectangle
 * from the current size and stores the ones that can be pressed; onMousePressed tests the press
 * against those, so hits refer to the last full paint. Month and day are kept 0-based and
 * converted to 1-based where they meet the date functions or a caller. The stored day can exceed
 * the month's length after the year changes elsewhere, so readers go through shownDay.
 */
#include "ui/dialogs/zekVerticalCalendar.h"

#include "foundation/dates.h"
#include "ui/dialogs/calendarCommon.h"
#include "ui/windowing/labelServices.h"
#include "ui/windowing/zekDrawable.h"

using namespace calendarCommon;

namespace {

const zekColor kBlack(0, 0, 0);
const zekColor kWhite(255, 255, 255);
const zekColor kWeekdayRow(128, 128, 128);
const zekColor kWeekdayOutline(158, 158, 158);
const zekColor kTodayOutline(255, 0, 0);

} // namespace

zekVerticalCalendar::zekVerticalCalendar() {
    className = u"zekVerticalCalendar";
    int m = 1;
    int d = 1;
    getToday(year, m, d);
    // getToday counts month and day from 1, the fields from 0.
    month = m - 1;
    day = d - 1;
}

zekVerticalCalendar::~zekVerticalCalendar() = default;

// Limits the day on reading and leaves the field alone. With 29 February 2024 selected and the
// year then set to 2023 by typing, this answers 28, yet the 29th returns if the year goes back to
// 2024.
int zekVerticalCalendar::shownDay() const {
    return heldDay(year, month + 1, day + 1);
}

zekString zekVerticalCalendar::getSelectedDate() const {
    return formatYmd(year, month + 1, shownDay());
}

void zekVerticalCalendar::formatSelectedDate(zekString& out) const {
    out = getSelectedDate();
}

void zekVerticalCalendar::getSelectedYmd(int& outYear, int& outMonth, int& outDay) const {
    outYear = year;
    outMonth = month + 1;
    outDay = shownDay();
}

int zekVerticalCalendar::setSelectedYmd(int newYear, int newMonth, int newDay) {
    // Checked before any field is written, so a refused date leaves the old selection whole.
    if (!isValidDate(newYear, newMonth, newDay)) return 0;
    year = newYear;
    month = newMonth - 1;
    day = newDay - 1;
    repaint();
    return 1;
}

int zekVerticalCalendar::setSelectedDate(const zekString& text) {
    if (text.length() != 8) return 0;
    // The pieces are cut by position: "20240229" gives 2024, 2 and 29, and the validity check
    // decides on the result.
    return setSelectedYmd(static_cast<int>(text.substring(0, 4).toLong()),
                          static_cast<int>(text.substring(4, 2).toLong()),
                          static_cast<int>(text.substring(6, 2).toLong()));
}

// Takes a 0-based month, unlike setSelectedYmd. The shortened day is stored here: from 31 January
// 2023 to February, day goes from 30 to 27, and going back to January then shows the 28th, not the
// 31st.
void zekVerticalCalendar::changeMonthOrYear(int newYear, int newMonth) {
    year = newYear;
    month = newMonth;
    day = heldDay(year, month + 1, day + 1) - 1;
}

void zekVerticalCalendar::paint(zekDrawable* drawable, const zekRect& rect) {
    zekDrawable& d = *drawable;
    d.fillFace(rect);
    // Leaving here keeps the rectangles of the previous paint.
    if (!isVisible() || rect.width == 0 || rect.height == 0) return;

    // The font has to be set before the Today button is measured and the line height is read,
    // since both shape the layout below.
    d.setFont(u"Arial", 10, 0, 0, 0);
    d.fillRect(rect, getBackgroundColor());
    d.setTextColor(getForegroundColor());
    const bool rightToLeft = isRightToLeftLanguage();
    const bool flat = d.isFlatTheme() != 0;

    const zekRect inner(rect.x + 6, rect.y + 6, rect.width - 12, rect.height - 12);
    const zekRect tools(inner.x + 3, inner.y + 3, inner.width - 6, 27);

    // The tool row is laid out from its ends inwards: Today is sized by its translated text, Skip
    // takes the same width at the other end, the arrows sit beside them and the year gets what
    // remains.
    const int todayX = tools.right() - 20 - d.getTextWidth(translateLabel(u"Today"));
    todayRect.set(todayX, tools.y, tools.right() - todayX + 1, 27);
    skipRect.set(tools.x, tools.y, todayRect.width, 27);
    yearDownRect.set(skipRect.right() + 5, tools.y, 25, 25);
    yearUpRect.set(todayRect.x - 28, tools.y, 25, 25);
    const zekRect caption(yearDownRect.right(), tools.y, yearUpRect.x - yearDownRect.right(), 25);
    zekString yearText;
    zekString::format(yearText, u"%04d", year);
    d.drawText(translateLabel(u"Year ") + yearText, caption, 4, 1, 1);
    d.drawButton(skipRect, u"Skip", 1, 0, 0, 1, zekString(), 0, kBlack, kBlack, 0);
    d.drawLeftArrowButton(yearDownRect, 1);
    d.drawRightArrowButton(yearUpRect, 1);
    drawTodayButton(d, todayRect, getForegroundColor());

    // Two rows of six months; the last of each row reaches the far edge.
    const int rowHeight = d.getLineHeight() + 6;
    const int monthW = tools.width / 6;
    const zekRect monthArea(tools.x, tools.bottom() + 2, tools.width, 2 * rowHeight);
    for (int i = 0; i < 12; ++i) {
        const int column = i % 6;
        // The second row starts one pixel early so that its top border falls on the bottom border
        // of the first.
        const int my = monthArea.y + (i < 6 ? 0 : rowHeight - 1);
        zekRect cell(rightToLeft ? tools.right() - monthW - column * monthW : tools.x + column * monthW, my,
                     monthW + 1, rowHeight);
        // Whole-number division leaves pixels over: 304 divided by 6 gives 50 and a rest of 4. The
        // sixth column takes the rest, on the left side when the layout runs right to left.
        if (column == 5) {
            if (rightToLeft) {
                cell.width = cell.right() - tools.x + 1;
                cell.x = tools.x;
            } else {
                cell.width = tools.right() - cell.x + 1;
            }
        }
        // Kept for monthAt, which onMousePressed uses to find the month pressed. The index is the
        // calendar month whichever way the row runs.
        monthCells[i] = cell;
        const bool selected = i == month;
        if (!flat) {
            d.drawCalendarButton(cell, translateLabel(kMonthLabels[i]), 1, selected ? 1 : 0, 0, 1,
                                 zekString(), 0, kBlack, kBlack, 0);
        } else {
            d.fillRect(cell, selected ? themeHighlightColor() : themeCaptionColor());
            d.setTextColor(selected ? themeHighlightTextColor() : themeCaptionTextColor());
            d.drawText(translateLabel(kMonthLabels[i]), cell, 4, 1, 1);
            d.drawGrayBorder(cell);
            // The highlight and caption colours must not leak into later texts.
            d.setTextColor(getForegroundColor());
        }
    }

    const int gridTop = monthArea.bottom() + 1;
    // Seven rows share the height left under the months: one for weekday names and six for weeks.
    cellHeight = static_cast<std::int16_t>((inner.bottom() - monthArea.bottom() + 1) / rows);
    cellWidth = static_cast<std::int16_t>(tools.width / columns);
    // Gives the rectangle of a grid cell, mirrored for right-to-left languages. Cells are one
    // pixel wider than their spacing so that neighbours share a border, and the last column
    // absorbs the rest of the division as the months do.
    auto cellAt = [&](int row, int column) {
        zekRect cell(rightToLeft ? monthArea.right() - cellWidth - column * cellWidth
                                 : tools.x + column * cellWidth,
                     gridTop + row * cellHeight, cellWidth + 1, cellHeight);
        if (column == columns - 1) {
            if (rightToLeft) {
                cell.width = cell.right() - tools.x + 1;
                cell.x = tools.x;
            } else {
                cell.width = tools.right() - cell.x + 1;
            }
        }
        return cell;
    };

    const zekRect weekdayRow(tools.x, gridTop, tools.width, cellHeight);
    d.fillRect(weekdayRow, kWeekdayRow);
    for (int c = 0; c < columns; ++c) {
        const zekRect cell = cellAt(0, c);
        if (flat) {
            d.drawHeaderCell(cell);
            d.setTextColor(themeHeaderTextColor());
            d.drawText(translateLabel(kWeekdayLabels[c]), cell, 4, 1, 1);
            d.drawGrayBorder(cell);
        } else {
            d.setTextColor(kWhite);
            d.drawText(translateLabel(kWeekdayLabels[c]), cell, 4, 1, 1);
        }
    }

    const int first = weekdayOf(year, month + 1, 1);
    // A negative weekday means the month cannot be placed, so no days are drawn and paintedDays
    // becomes 0.
    const int length = first >= 0 ? daysInMonth(year, month + 1) : 0;
    int todayYear = 0;
    int todayMonth = 0;
    int todayDay = 0;
    getToday(todayYear, todayMonth, todayDay);
    const bool todayShown = todayYear == year && todayMonth == month + 1;
    const int selected = shownDay();
    // dayCells may still hold cells from a longer month painted earlier; this count keeps the hit
    // test away from them.
    paintedDays = length;
    for (int n = 1; n <= length; ++n) {
        // Day 15 of a month that starts on a Wednesday (first is 3) has position 17, which is week
        // 2, column 3, drawn in grid row 3 below the names. The largest position, 6 + 30 = 36,
        // lands in row 6, so six weeks are enough.
        const int position = first + n - 1;
        const zekRect cell = cellAt(1 + position / 7, position % 7);
        dayCells[n - 1] = cell;
        zekString number;
        zekString::format(number, u"%02d", n);
        if (n == selected) {
            d.fillRect(cell, themeHighlightColor());
            d.drawButtonFrame(cell, 1, zekString(), 0);
            d.setTextColor(themeHighlightTextColor());
        } else {
            d.setTextColor(getForegroundColor());
        }
        d.drawText(number, cell, 4, 1, 1);
        // Drawn after the fill so that today's outline stays visible when today is also the
        // selected day.
        if (todayShown && n == todayDay) d.drawRectColored(cell, kTodayOutline);
    }
    d.setTextColor(getForegroundColor());
    d.drawRectColored(weekdayRow, kWeekdayOutline);
    d.drawGrayBorder(rect);
}

void zekVerticalCalendar::onMousePressed(MouseEvent& event) {
    requestFocus(this);
    const int px = event.x;
    const int py = event.y;
    if (pressSkip(*this, skipRect, px, py)) return;
    // Taken before any change, since the event reports the date on both sides of it.
    const zekString before = getSelectedDate();
    if (todayRect.contains(px, py)) {
        int y = 0;
        int m = 0;
        int dd = 0;
        getToday(y, m, dd);
        setSelectedYmd(y, m, dd);
    } else {
        // Neighbouring day cells share a pixel column, and the search stops at the first match, so
        // the lower day wins there.
        int hitDay = -1;
        for (int n = 0; n < paintedDays && hitDay < 0; ++n)
            if (dayCells[n].contains(px, py)) hitDay = n;
        const int hitMonth = monthAt(px, py);
        if (hitDay >= 0) {
            day = hitDay;
        } else if (hitMonth >= 0) {
            changeMonthOrYear(year, hitMonth);
        } else if (yearDownRect.contains(px, py)) {
            // Stepping back ends at 1583: a press there returns without a repaint or an event.
            if (year <= 1583) return;
            changeMonthOrYear(year - 1, month);
        } else if (yearUpRect.contains(px, py)) {
            changeMonthOrYear(year + 1, month);
        } else {
            // A press on empty space takes the focus but changes nothing and reports nothing.
            return;
        }
    }
    repaint();
    fireChange(*this, before, getSelectedDate());
}

void zekVerticalCalendar::onRightPressed(MouseEvent& event) {
    editMonthLabelAt(event);
}
