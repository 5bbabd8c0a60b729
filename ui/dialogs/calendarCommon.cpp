#include "ui/dialogs/calendarCommon.h"

#include "foundation/dates.h"
#include "ui/dialogs/calendarPrompts.h"
#include "ui/windowing/events.h"
#include "ui/windowing/labelServices.h"
#include "ui/windowing/zekDrawable.h"

namespace calendarCommon {

const char16_t* const kMonthLabels[12] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                          u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
const char16_t* const kWeekdayLabels[7] = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};

zekString formatYmd(int year, int month, int day) {
    zekString text;
    zekString::format(text, u"%04d%02d%02d", year, month, day);
    return text;
}

int heldDay(int year, int month, int day) {
    const int length = daysInMonth(year, month);
    return length > 0 && day > length ? length : day;
}

bool typeYearDigit(int& year, char16_t unit) {
    if (unit < u'0' || unit > u'9' || year >= 1000) return false;
    year = year * 10 + (unit - u'0');
    return true;
}

bool clearYear(int& year) {
    year = 0;
    return true;
}

bool dropYearDigit(int& year) {
    if (year <= 0) return false;
    year /= 10;
    return true;
}

bool skipDate(zekComponent* owner, zekString& date) {
    zekString months;
    zekString weeks;
    zekString days;
    if (calendarPrompts().getThreeValues(owner, u"Months", months, u"Weeks", weeks, u"Days", days, u"Skip",
                                         -1, -1, -1, 250) != 1)
        return false;
    const long total = months.toLong() * 30 + weeks.toLong() * 7 + days.toLong();
    if (total == 0) return false;
    addDaysToYmd(date, static_cast<int>(total));
    return true;
}

void drawTodayButton(zekDrawable& drawable, const zekRect& rect, const zekColor& textColor) {
    const zekColor black(0, 0, 0);
    drawable.drawButton(rect, zekString(), 1, 0, 0, 1, zekString(), 0, black, black, 0);
    drawable.setTextColor(zekColor(0, 85, 0));
    drawable.drawText(translateLabel(u"Today"), rect, 4, 1, 1);
    drawable.setTextColor(textColor);
}

void fireChange(zekComponent& calendar, const zekString& before, const zekString& after) {
    SelectionEvent event;
    event.setId(calendar.getId());
    event.setSourceId(calendar.getId());
    event.firstItemText = before;
    event.secondItemText = after;
    event.firstText = before;
    event.secondText = after;
    calendar.fireSelectionEvent(&event);
}

} // namespace calendarCommon

using namespace calendarCommon;

void zekCalendarBase::onDoubleClick(MouseEvent& event) {
    onMousePressed(event);
}

int zekCalendarBase::onChar(KeyEvent& event) {
    if (!typeYearDigit(year, event.keyChar)) return 0;
    repaint();
    return 1;
}

int zekCalendarBase::onDelete(KeyEvent&) {
    clearYear(year);
    repaint();
    return 1;
}

int zekCalendarBase::onBackspace(KeyEvent&) {
    if (dropYearDigit(year)) repaint();
    return 1;
}

int zekCalendarBase::monthAt(int px, int py) const {
    for (int i = 0; i < 12; ++i)
        if (monthCells[i].contains(px, py)) return i;
    return -1;
}

void zekCalendarBase::editMonthLabelAt(MouseEvent& event) {
    const int index = monthAt(event.x, event.y);
    if (index < 0) return;
    if (editLabelTranslation(this, zekPoint(event.screenX, event.screenY), kMonthLabels[index], 1) != 0)
        repaint();
}
