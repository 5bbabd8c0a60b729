#include "ui/dialogs/zekHorizontalCalendar.h"

#include "foundation/dates.h"
#include "ui/dialogs/calendarCommon.h"
#include "ui/windowing/labelServices.h"
#include "ui/windowing/zekDrawable.h"

using namespace calendarCommon;

namespace {

const zekColor kBlack(0, 0, 0);
const zekColor kTodayOutline(255, 0, 0);

} // namespace

zekHorizontalCalendar::zekHorizontalCalendar() {
    className = u"zekHorizontalCalendar";
    getToday(year, month, day);
}

zekHorizontalCalendar::~zekHorizontalCalendar() = default;

int zekHorizontalCalendar::shownDay() const {
    return heldDay(year, month, day);
}

zekString zekHorizontalCalendar::getSelectedDate() const {
    return formatYmd(year, month, shownDay());
}

int zekHorizontalCalendar::formatSelectedDate(zekString& out) const {
    out = getSelectedDate();
    return 1;
}

void zekHorizontalCalendar::setSelectedDate(const zekString& text) {
    if (text.length() != 8) return;
    year = static_cast<int>(text.substring(0, 4).toLong());
    month = static_cast<int>(text.substring(4, 2).toLong());
    day = static_cast<int>(text.substring(6, 2).toLong());
    repaint();
}

void zekHorizontalCalendar::changeMonthOrYear(int newYear, int newMonth) {
    year = newYear;
    month = newMonth;
    day = heldDay(year, month, day);
}

void zekHorizontalCalendar::paint(zekDrawable* drawable, const zekRect& rect) {
    zekDrawable& d = *drawable;
    d.fillFace(rect);
    if (!isVisible() || rect.width == 0 || rect.height == 0) return;

    d.setFont(u"Arial", 8, 0, 0, 0);
    d.fillRect(rect, getBackgroundColor());
    d.setTextColor(getForegroundColor());
    const bool rightToLeft = isRightToLeftLanguage();

    const zekRect inner(rect.x + 10, rect.y + 10, rect.width - 20, rect.height - 20);
    const int lineHeight = d.getLineHeight();
    const zekRect tools(inner.x + 5, inner.y + 5, inner.width - 10, lineHeight + 6);
    const int rowHeight = lineHeight + 6;

    const int skipW = d.getTextWidth(u"  Skip  ");
    const int yearW = d.getTextWidth(u" Year: ") + 6;
    const int valueW = d.getTextWidth(u" 9999 ") + 6;
    const int todayW = d.getTextWidth(u"Today") + 20;
    const int monthW = (inner.width - todayW - valueW - yearW - skipW - 47) / 12;

    skipRect.set(inner.x, tools.y, skipW, rowHeight);
    d.drawButton(skipRect, u"Skip", 1, 0, 0, 1, zekString(), 0, kBlack, kBlack, 0);
    const zekRect yearLabel(skipRect.x + skipW + 5, tools.y, yearW, rowHeight);
    d.drawText(translateLabel(u" Year:"), yearLabel, 0, 1, 1);
    yearDownRect.set(yearLabel.x + yearW + 1, tools.y, 20, rowHeight);
    yearUpRect.set(yearDownRect.right() + 1, tools.y, 20, rowHeight);
    const zekRect yearValue(yearUpRect.right(), tools.y, valueW, rowHeight);
    zekString yearText;
    zekString::format(yearText, u"%04d", year);
    d.drawText(yearText, yearValue, 4, 1, 1);
    d.drawLineColored(yearValue.right(), yearValue.y, yearValue.right(), yearValue.bottom() + 1,
                      getForegroundColor());
    todayRect.set(yearValue.right() + 3, tools.y, todayW, rowHeight);

    // Month buttons along the right end of the tool row.
    for (int i = 0; i < 12; ++i) {
        const int mx =
            rightToLeft ? tools.right() - monthW - i * monthW : tools.right() - 12 * monthW + i * monthW;
        monthCells[i].set(mx, tools.y, monthW + 1, rowHeight);
        const bool selected = i == month - 1;
        const zekString label = translateLabel(kMonthLabels[i]);
        if (!d.isFlatTheme()) {
            d.drawButton(monthCells[i], kMonthLabels[i], 1, selected ? 1 : 0, 0, 1, zekString(), 0, kBlack,
                         kBlack, 0);
        } else {
            d.fillRect(monthCells[i], selected ? themeHighlightColor() : themeCaptionColor());
            d.setTextColor(selected ? themeHighlightTextColor() : themeCaptionTextColor());
            d.drawText(label, monthCells[i], 4, 1, 1);
            d.drawGrayBorder(monthCells[i]);
            d.setTextColor(getForegroundColor());
        }
    }

    const zekRect header(inner.x, tools.bottom() + 2, tools.right() - inner.x + 1, lineHeight + 9);
    const zekRect firstRow(inner.x, header.bottom() + 2, header.width, rowHeight);
    const zekRect secondRow(inner.x, firstRow.bottom() + 2, header.width, rowHeight);

    // The 21 columns, centred under the tool row; left to right the end cells reach the edges.
    const int cellW = tools.width / 21;
    const int offset = (tools.width - 21 * cellW) / 2;
    int columnX[21];
    int columnW[21];
    for (int c = 0; c < 21; ++c) {
        columnX[c] = rightToLeft ? inner.right() - offset - cellW - c * cellW : inner.x + offset + c * cellW;
        columnW[c] = cellW + 1;
    }
    if (!rightToLeft) {
        columnW[0] += columnX[0] - header.x;
        columnX[0] = header.x;
        columnW[20] = header.right() - columnX[20] + 1;
    }

    const int first = weekdayOf(year, month, 1);
    const int length = daysInMonth(year, month);
    int todayYear = 0;
    int todayMonth = 0;
    int todayDay = 0;
    getToday(todayYear, todayMonth, todayDay);
    const bool todayShown = todayYear == year && todayMonth == month;
    const int selectedCell = first >= 0 ? shownDay() + first - 1 : -1;
    int running = 1;
    for (int k = 0; k < 42; ++k) {
        const zekRect& row = k < 21 ? firstRow : secondRow;
        CStateRect& cell = dayCells[k];
        cell.rect.set(columnX[k % 21], row.y, columnW[k % 21], row.height);
        cell.flag = 0;
        const bool isDay = first >= 0 && k >= first && running <= length;
        if (k == selectedCell) {
            d.fillRect(cell.rect, themeHighlightColor());
            d.drawButtonFrame(cell.rect, 1, zekString(), 0);
        }
        if (isDay) {
            cell.flag = 1;
            d.setTextColor(k == selectedCell ? themeHighlightTextColor() : getForegroundColor());
            zekString number;
            zekString::format(number, u"%02d", running);
            d.drawText(number, cell.rect, 4, 1, 1);
            if (todayShown && running == todayDay) d.drawRectColored(cell.rect, kTodayOutline);
            ++running;
        }
    }
    d.setTextColor(getForegroundColor());

    d.drawHeaderCell(header);
    for (int c = 0; c < 21; ++c) {
        const zekRect cell(columnX[c], header.y, columnW[c], header.height);
        d.setTextColor(themeHeaderTextColor());
        d.drawText(translateLabel(kWeekdayLabels[c % 7]), cell, 4, 1, 1);
        d.drawGrayBorder(cell);
    }
    d.drawGrayBorder(header);
    d.setTextColor(getForegroundColor());

    d.drawLeftArrowButton(yearDownRect, 1);
    d.drawRightArrowButton(yearUpRect, 1);
    drawTodayButton(d, todayRect, getForegroundColor());
    d.drawGrayBorder(rect);
}

void zekHorizontalCalendar::onMousePressed(MouseEvent& event) {
    requestFocus(this);
    const int px = event.x;
    const int py = event.y;
    if (pressSkip(*this, skipRect, px, py)) return;
    const zekString before = getSelectedDate();
    if (todayRect.contains(px, py)) {
        getToday(year, month, day);
    } else if (yearDownRect.contains(px, py)) {
        if (year <= 0) return;
        changeMonthOrYear(year - 1, month);
    } else if (yearUpRect.contains(px, py)) {
        if (year > 9998) return;
        changeMonthOrYear(year + 1, month);
    } else {
        const int chosenMonth = monthAt(px, py);
        if (chosenMonth >= 0) {
            changeMonthOrYear(year, chosenMonth + 1);
        } else {
            int firstDay = -1;
            int hit = -1;
            for (int k = 0; k < 42; ++k) {
                if (dayCells[k].flag != 1) continue;
                if (firstDay < 0) firstDay = k;
                if (hit < 0 && dayCells[k].rect.contains(px, py)) hit = k;
            }
            if (hit < 0) return;
            day = hit - firstDay + 1;
        }
    }
    repaint();
    fireChange(*this, before, getSelectedDate());
}

void zekHorizontalCalendar::onRightPressed(MouseEvent& event) {
    editMonthLabelAt(event);
}
