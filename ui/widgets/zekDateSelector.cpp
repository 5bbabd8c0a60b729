/*
 * Holds a date as three numbers and changes one part at a time. changePart sends part 0 to the
 * month, 1 to the day and the rest to the year; month and year changes end in clampDay, as both
 * can shorten the month. For month and day, arrow and page changes stop at the ends while key
 * changes wrap around.
 */
#include "ui/widgets/zekDateSelector.h"

#include "foundation/dates.h"

#include <algorithm>

namespace {

const char16_t* const kMonthNames[] = {u"JAN", u"FEB", u"MAR", u"APR", u"MAY", u"JUN",
                                       u"JUL", u"AUG", u"SEP", u"OCT", u"NOV", u"DEC"};

int readPart(const zekString& text, int start, int count) {
    // Leading zeros go before the conversion: "08" becomes "8" and then 8.
    return text.substring(start, count).stripLeadingZeros().toInt();
}

zekString padded(int value, int width) {
    zekString text = zekString::fromInt(value);
    text.padLeft(width, u'0');
    return text;
}

} // namespace

zekDateSelector::zekDateSelector() {
    className = u"zekDateSelector";
    getToday(year, month, day);
}

zekDateSelector::~zekDateSelector() = default;

void zekDateSelector::setDate(const zekString& text) {
    if (text.length() == 8) {
        year = readPart(text, 0, 4);
        month = readPart(text, 4, 2);
        day = readPart(text, 6, 2);
    } else {
        getToday(year, month, day);
    }
    repaint();
}

zekString& zekDateSelector::getDate(zekString& out) const {
    // The padding keeps the parts at their fixed places: 5 March 2024 gives "20240305", which
    // setDate can read back.
    out = padded(year, 4) + padded(month, 2) + padded(day, 2);
    return out;
}

zekString zekDateSelector::partText(int part) const {
    switch (part) {
    case 0:
        // setDate can store a month such as 13; it has no name and shows as an empty text instead
        // of reading past the table.
        return month >= 1 && month <= 12 ? zekString(kMonthNames[month - 1]) : zekString();
    case 1:
        return padded(day, 2);
    default:
        return padded(year, 2);
    }
}

int zekDateSelector::monthLength() const {
    return daysInMonth(year, month);
}

void zekDateSelector::clampDay() {
    const int length = monthLength();
    // 31 March changed to April becomes 30, and 29 February 2024 moved to 2025 becomes 28. A
    // length of 0 means an unknown month, and without the first test the day would turn into 0.
    if (length > 0 && day > length) day = length;
}

void zekDateSelector::changePart(int part, Change change) {
    if (part == 0)
        changeMonth(change);
    else if (part == 1)
        changeDay(change);
    else
        changeYear(change);
}

void zekDateSelector::changeMonth(Change change) {
    switch (change) {
    case Change::ArrowUp:
        if (month < 12) ++month;
        break;
    case Change::ArrowDown:
        if (month > 1) --month;
        break;
    case Change::KeyUp:
        // December goes on to January, and the year stays as it is.
        month = month >= 12 ? 1 : month + 1;
        break;
    case Change::KeyDown:
        month = month <= 1 ? 12 : month - 1;
        break;
    case Change::PageUp:
        // From September, 9 + 6 = 15 is held at 12.
        month = std::min(month + 6, 12);
        break;
    case Change::PageDown:
        month = std::max(month - 6, 1);
        break;
    }
    clampDay();
}

void zekDateSelector::changeDay(Change change) {
    const int length = monthLength();
    switch (change) {
    case Change::ArrowUp:
        if (day < length) ++day;
        break;
    case Change::ArrowDown:
        if (day > 1) --day;
        break;
    case Change::KeyUp:
        day = day >= length ? 1 : day + 1;
        break;
    case Change::KeyDown:
        // From the 1st the key jumps to the month's last day: 1 February 2024 becomes the 29th.
        day = day <= 1 ? length : day - 1;
        break;
    case Change::PageUp:
        day = std::min(day + 10, length);
        break;
    case Change::PageDown:
        day = std::max(day - 10, 1);
        break;
    }
}

void zekDateSelector::changeYear(Change change) {
    switch (change) {
    case Change::ArrowUp:
    case Change::KeyUp:
        // Beyond 9999 the value would no longer be an eight-digit date.
        if (year < kLastYear) ++year;
        break;
    case Change::ArrowDown:
        if (year > 1900) --year;
        break;
    case Change::KeyDown:
        --year;
        break;
    case Change::PageUp:
        year = std::min(year + 10, kLastYear);
        break;
    case Change::PageDown:
        year -= 10;
        // Paging may pass below 1900, where the down arrow stops. From year 8 the result would be
        // -2, which is held at 1.
        if (year <= 0) year = 1;
        break;
    }
    clampDay();
}
