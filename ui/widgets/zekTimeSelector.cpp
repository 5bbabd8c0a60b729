#include "ui/widgets/zekTimeSelector.h"

#include <algorithm>

namespace {

zekString twoDigits(int value) {
    zekString text = zekString::fromInt(value);
    text.padLeft(2, u'0');
    return text;
}

} // namespace

zekTimeSelector::zekTimeSelector() : period(u"AM") {
    className = u"zekTimeSelector";
}

zekTimeSelector::~zekTimeSelector() = default;

void zekTimeSelector::setTime(const zekString& text) {
    if (text.length() != 4) return;
    setHourMinute(text.left(2).toInt(), text.substring(2, 2).toInt());
}

void zekTimeSelector::setHourMinute(int h, int m) {
    minute = std::clamp(m, 0, 59);
    if (h >= 13) {
        hour = h - 12;
        period = u"PM";
    } else if (h == 12) {
        hour = 12;
        period = u"PM";
    } else {
        hour = h == 0 ? 12 : h;
        period = u"AM";
    }
    repaint();
}

zekString& zekTimeSelector::getTime(zekString& out) const {
    int h = hour;
    if (period.equalsNoCase(u"PM")) {
        if (h < 12) h += 12;
    } else if (h == 12) {
        h = 0;
    }
    out = twoDigits(h) + twoDigits(minute);
    return out;
}

void zekTimeSelector::setMinuteStep(int step) {
    minuteStep = step < 2 || step >= 60 ? 1 : step;
}

zekString zekTimeSelector::partText(int part) const {
    switch (part) {
    case 0:
        return twoDigits(hour);
    case 1:
        return twoDigits(minute);
    default:
        return period;
    }
}

void zekTimeSelector::changePart(int part, Change change) {
    if (part == 0)
        changeHour(change);
    else if (part == 1)
        changeMinute(change);
    else
        changePeriod(change);
}

void zekTimeSelector::changeHour(Change change) {
    switch (change) {
    case Change::ArrowUp:
    case Change::KeyUp:
        if (hour < 12) ++hour;
        break;
    case Change::ArrowDown:
    case Change::KeyDown:
        if (hour > 0) --hour;
        break;
    case Change::PageUp:
        hour = std::min(hour + 3, 12);
        break;
    case Change::PageDown:
        hour = std::max(hour - 3, 0);
        break;
    }
}

void zekTimeSelector::changeMinute(Change change) {
    switch (change) {
    case Change::ArrowUp:
        minute += minuteStep;
        if (minute >= 60) minute -= 60;
        break;
    case Change::ArrowDown:
        minute -= minuteStep;
        if (minute < 0) minute += 60;
        break;
    case Change::KeyUp:
        if (minute < 59) ++minute;
        break;
    case Change::KeyDown:
        if (minute > 0) --minute;
        break;
    case Change::PageUp:
        minute = std::min(minute + 10, 59);
        break;
    case Change::PageDown:
        minute = std::max(minute - 10, 0);
        break;
    }
}

void zekTimeSelector::changePeriod(Change change) {
    const bool up = change == Change::ArrowUp || change == Change::KeyUp || change == Change::PageUp;
    if (up && period == zekString(u"AM"))
        period = u"PM";
    else if (!up && period == zekString(u"PM"))
        period = u"AM";
}
