#include "foundation/dates.h"

#include <cmath>
#include <ctime>
#include <mutex>
#include <vector>

namespace {

struct ClockReading {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// Local wall-clock time, never UTC. One reading serves a whole stamp so that date and time
// cannot straddle midnight.
ClockReading readClock() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const time_t seconds = now.tv_sec;
    tm local{};
    localtime_r(&seconds, &local);
    ClockReading reading;
    reading.year = local.tm_year + 1900;
    reading.month = local.tm_mon + 1;
    reading.day = local.tm_mday;
    reading.hour = local.tm_hour;
    reading.minute = local.tm_min;
    reading.second = local.tm_sec;
    reading.millisecond = int(now.tv_nsec / 1000000);
    return reading;
}

int widenYear(int year) {
    if (year >= 1000) return year;
    if (year < 100) return year > 50 ? 1900 + year : 2000 + year;
    return year % 100 > 50 ? 1000 + year : 2000 + year;
}

zekString padded(int value, int width) {
    zekString text = zekString::fromInt(value);
    text.padLeft(width, u'0');
    return text;
}

zekString dateText(int year, int month, int day) {
    return zekString::fromInt(year) + padded(month, 2) + padded(day, 2);
}

zekString timeText(const ClockReading& r) {
    return padded(r.hour, 2) + padded(r.minute, 2) + padded(r.second, 2);
}

zekString timeTextMs(const ClockReading& r) {
    return timeText(r) + padded(r.millisecond, 3);
}

enum class DatePart { Year, Month, Day };

DatePart partOf(const zekString& name) {
    if (name.equalsNoCase(u"YEAR")) return DatePart::Year;
    if (name.equalsNoCase(u"MONTH")) return DatePart::Month;
    return DatePart::Day;
}

std::mutex& dateOrderMutex() {
    static std::mutex mutex;
    return mutex;
}

zekString (&dateOrderNames())[3] {
    static zekString names[3] = {zekString(u"MONTH"), zekString(u"DAY"), zekString(u"YEAR")};
    return names;
}

void dateOrder(DatePart (&parts)[3]) {
    zekString names[3];
    getDateOrder(names[0], names[1], names[2]);
    for (int i = 0; i < 3; ++i) parts[i] = partOf(names[i]);
}

zekString joinInDateOrder(const zekString& year, const zekString& month, const zekString& day) {
    DatePart parts[3];
    dateOrder(parts);
    zekString result;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) result.appendChar(u'/');
        result.append(parts[i] == DatePart::Year ? year : parts[i] == DatePart::Month ? month : day);
    }
    return result;
}

zekString displayDate(const ClockReading& r) {
    return joinInDateOrder(zekString::fromInt(r.year), padded(r.month, 2), padded(r.day, 2));
}

bool isDigitUnit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

bool allDigits(const zekString& text) {
    for (int i = 0; i < text.length(); ++i)
        if (!isDigitUnit(text.charAt(i))) return false;
    return true;
}

// Hour or minute of joinHourMinute: "00", '0' + one unit, two units, or the last two.
zekString twoUnitPart(const zekString& text) {
    if (text.length() == 0) return zekString(u"00");
    if (text.length() == 1) return u'0' + text;
    return text.right(2);
}

int weekdayFromJulian(long julian) {
    return int(((julian + 1) % 7 + 7) % 7);
}

void stepDate(zekString& date, bool forward) {
    int year = date.substring(0, 4).toInt();
    int month = date.substring(4, 2).toInt();
    int day = date.right(2).toInt();
    if (forward) {
        ++day;
        if (day > daysInMonth(year, month)) {
            day = 1;
            ++month;
            if (month > 12) {
                month = 1;
                ++year;
            }
        }
    } else if (day >= 2) {
        --day;
    } else if (month == 1) {
        --year;
        month = 12;
        day = 31;
    } else {
        --month;
        day = daysInMonth(year, month);
    }
    date = dateText(year, month, day);
}

void readTimeParts(const zekString& time, int& hour, int& minute, int& second) {
    hour = time.substring(0, 2).toInt();
    minute = time.substring(2, 2).toInt();
    second = time.length() == 6 ? time.substring(4, 2).toInt() : 0;
}

} // namespace

int getDateOrder(zekString& first, zekString& second, zekString& third) {
    std::lock_guard<std::mutex> lock(dateOrderMutex());
    first = dateOrderNames()[0];
    second = dateOrderNames()[1];
    third = dateOrderNames()[2];
    return 1;
}

void setDateOrder(const zekString& first, const zekString& second, const zekString& third) {
    std::lock_guard<std::mutex> lock(dateOrderMutex());
    dateOrderNames()[0] = first;
    dateOrderNames()[1] = second;
    dateOrderNames()[2] = third;
}

void getToday(int& year, int& month, int& day) {
    const ClockReading r = readClock();
    year = widenYear(r.year);
    month = r.month;
    day = r.day;
}

void getNowTime(int& hour, int& minute, int& second) {
    const ClockReading r = readClock();
    hour = r.hour;
    minute = r.minute;
    second = r.second;
}

void todayYmd(zekString& result) {
    const ClockReading r = readClock();
    result = dateText(r.year, r.month, r.day);
}

void nowHhmmss(zekString& result) {
    result = timeText(readClock());
}

void nowHhmmssMs(zekString& result) {
    result = timeTextMs(readClock());
}

void nowYmdHhmmss(zekString& result) {
    const ClockReading r = readClock();
    result = dateText(r.year, r.month, r.day) + timeText(r);
}

void nowYmdHhmmssMs(zekString& result) {
    const ClockReading r = readClock();
    result = dateText(r.year, r.month, r.day) + timeTextMs(r);
}

zekString formatTodayForDisplay() {
    return displayDate(readClock());
}

zekString formatDateForDisplay(const zekString& text) {
    if (text.contains(u"/")) return text;
    if (text.compareNoCase(u"19000101") < 0) return formatTodayForDisplay();
    const int length = text.length();
    if (length != 8 && length != 12 && length != 14 && length != 17) return text;
    return joinInDateOrder(text.substring(0, 4), text.substring(4, 2), text.substring(6, 2));
}

void formatNowForDisplay(zekString& result) {
    const ClockReading r = readClock();
    result =
        displayDate(r) + u"-" + padded(r.hour, 2) + u":" + padded(r.minute, 2) + u":" + padded(r.second, 2);
}

zekString formatTimestampForDisplay(const zekString& text) {
    if (text.contains(u"/") || text.length() < 14) return text;
    return text.substring(4, 2) + u"/" + text.substring(6, 2) + u"/" + text.substring(0, 4) + u"-" +
           text.substring(8, 2) + u":" + text.substring(10, 2) + u":" + text.substring(12, 2);
}

zekString formatHhmm(const zekString& text) {
    zekString time = text.left(4);
    time.padLeft(4, u'0');
    return time.left(2) + u":" + time.substring(2, 2);
}

zekString joinHourMinute(const zekString& hour, const zekString& minute) {
    return twoUnitPart(hour) + u":" + twoUnitPart(minute);
}

zekString makeHhmm(int hour, int minute) {
    return padded(hour, 2) + padded(minute, 2);
}

zekString weekdayName(int year, int month, int day) {
    static const char16_t* const names[7] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                             u"Thursday", u"Friday", u"Saturday"};
    return zekString(names[weekdayFromJulian(julianDayNumber(month, day, year))]);
}

zekString parseDateToYmd(const zekString& text) {
    zekString trimmed = text;
    trimmed.trim();
    // Only eight digits are a date text already: '1/5/2017' is eight units too and must be read.
    if (trimmed.length() == 8 && allDigits(trimmed)) return trimmed;

    zekString year, month, day, group;
    bool stopped = false;
    for (int i = 0; i < trimmed.length() && !stopped; ++i) {
        const char16_t unit = trimmed.charAt(i);
        if (isDigitUnit(unit)) {
            group.appendChar(unit);
            continue;
        }
        if (group.length() == 4) {
            year = group;
        } else if (group.length() == 1 || group.length() == 2) {
            group.padLeft(2, u'0');
            if (year.length() > 0 && month.length() > 0) {
                day = group;
                stopped = true;
            } else if (month.length() > 0) {
                day = group;
            } else {
                month = group;
            }
        }
        group = zekString();
    }
    if (group.length() > 0) {
        if (year.length() > 0) {
            group.padLeft(2, u'0');
            day = group;
        } else {
            group.padLeft(4, u'0');
            year = group;
        }
    }
    if (year.length() == 4 && month.length() == 2 && day.length() == 2) return year + month + day;
    return trimmed;
}

zekString parseTimeToHhmmss(const zekString& text) {
    zekString trimmed = text;
    trimmed.trim();
    // As for dates: '1:02:03' has six units but is no time text yet.
    if (trimmed.length() == 6 && allDigits(trimmed)) return trimmed;

    zekString hour, minute, second, group;
    bool stopped = false;
    for (int i = 0; i < trimmed.length() && !stopped; ++i) {
        const char16_t unit = trimmed.charAt(i);
        if (isDigitUnit(unit)) {
            group.appendChar(unit);
            continue;
        }
        if (group.length() == 1 || group.length() == 2) {
            group.padLeft(2, u'0');
            if (hour.length() == 0) {
                hour = group;
            } else if (minute.length() == 0) {
                minute = group;
            } else {
                second = group;
                stopped = true;
            }
        }
        group = zekString();
    }
    if (group.length() > 0 && second.length() == 0) {
        group.padLeft(2, u'0');
        second = group;
    }
    if (hour.length() == 2 && minute.length() == 2 && second.length() == 2) return hour + minute + second;
    return trimmed;
}

zekString parseDisplayDate(const zekString& text) {
    if (text.length() != 10) return text;
    DatePart parts[3];
    dateOrder(parts);
    zekString values[3];
    values[0] = parts[0] == DatePart::Year ? text.left(4) : text.left(2);
    if (parts[1] == DatePart::Year)
        values[1] = text.substring(3, 4);
    else if (parts[0] == DatePart::Year)
        values[1] = text.substring(5, 2);
    else
        values[1] = text.substring(3, 2);
    values[2] = parts[2] == DatePart::Year ? text.right(4) : text.right(2);

    zekString year, month, day;
    for (int i = 0; i < 3; ++i) {
        if (parts[i] == DatePart::Year)
            year = values[i];
        else if (parts[i] == DatePart::Month)
            month = values[i];
        else
            day = values[i];
    }
    return year + month + day;
}

void splitYmd(const zekString& text, int& year, int& month, int& day) {
    if (text.length() < 8) {
        year = month = day = 0;
        return;
    }
    year = text.substring(0, 4).toInt();
    month = text.substring(4, 2).toInt();
    day = text.substring(6, 2).toInt();
}

void splitHhmm(const zekString& text, int& hour, int& minute) {
    if (text.length() != 4) {
        hour = minute = 0;
        return;
    }
    hour = text.left(2).toInt();
    minute = text.right(2).toInt();
}

void hhmmToSeconds(const zekString& text, int& seconds) {
    int hour = 0, minute = 0;
    splitHhmm(text, hour, minute);
    seconds = hour * 3600 + minute * 60;
}

void parseHourMinute(const zekString& text, int& hour, int& minute) {
    hour = minute = 0;
    std::vector<zekString> items;
    text.split(zekString(u":"), items);
    if (items.size() > 0) hour = items[0].stripLeadingZeros().toInt();
    if (items.size() > 1) minute = items[1].stripLeadingZeros().toInt();
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return isLeapYear(year) ? 29 : 28;
    default:
        return 0;
    }
}

bool isValidDate(int year, int month, int day) {
    return year >= 1900 && month >= 1 && month <= 12 && day >= 0 && day <= daysInMonth(year, month);
}

long julianDayNumber(int month, int day, int year) {
    const long jm = month < 3 ? long(month) + 13 : long(month) + 1;
    const long jy = month < 3 ? long(year) - 1 : long(year);
    long julian =
        long(std::floor(365.25 * double(jy))) + long(std::floor(30.6001 * double(jm))) + day + 1720995;
    // Gregorian calendar from 15 October 1582.
    if (long(year) * 372 + long(month) * 31 + day >= 588829) {
        const long a = jy / 100;
        julian += 2 - a + a / 4;
    }
    return julian;
}

int weekdayOf(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return -1;
    return weekdayFromJulian(julianDayNumber(month, day, year));
}

zekString ymdFromParts(int year, int month, int day) {
    if (month < 1 || month > 12) return zekString(u"19700101");
    if (day < 1) day = 1;
    if (day > 28 && day > daysInMonth(year, month)) day = daysInMonth(year, month);
    zekString result;
    zekString::format(result, u"%04d%02d%02d", year, month, day);
    return result;
}

void previousDay(zekString& date) {
    stepDate(date, false);
}

void nextDay(zekString& date) {
    stepDate(date, true);
}

void subtractDaysFromYmd(zekString& date, int n) {
    for (int i = 0; i < n; ++i) stepDate(date, false);
}

void addDaysToYmd(zekString& date, int n) {
    for (int i = 0; i < n; ++i) stepDate(date, true);
}

int daysBetween(const zekString& start, const zekString& end) {
    if (start.compareNoCase(end) >= 0) return 0;
    if (start.length() != 8 || end.length() != 8) return 0;
    int startYear, startMonth, startDay, endYear, endMonth, endDay;
    splitYmd(start, startYear, startMonth, startDay);
    splitYmd(end, endYear, endMonth, endDay);
    if (startYear < 1900 || endYear < 1900) return 0;
    return int(julianDayNumber(endMonth, endDay, endYear) - julianDayNumber(startMonth, startDay, startYear));
}

std::int64_t secondsBetween(const zekString& startDate, const zekString& startTime, const zekString& endDate,
                            const zekString& endTime) {
    if (startDate.compareNoCase(endDate) > 0) return 0;
    if (startDate.length() != 8 || endDate.length() != 8) return 0;
    const int startLength = startTime.length();
    const int endLength = endTime.length();
    if (startLength != 6 && startLength != 4) return 0;
    if (startLength == 6 && endLength != 6 && endLength != 4) return 0;

    int startHour, startMinute, startSecond, endHour, endMinute, endSecond;
    readTimeParts(startTime, startHour, startMinute, startSecond);
    readTimeParts(endTime, endHour, endMinute, endSecond);
    if (startHour < 0) startHour = 0;
    if (endHour > 24) endHour = 24;
    return std::int64_t(daysBetween(startDate, endDate)) * 86400 + std::int64_t(endHour - startHour) * 3600 +
           std::int64_t(endMinute - startMinute) * 60 + (endSecond - startSecond);
}

void timeBetween(const zekString& startDate, const zekString& startTime, const zekString& endDate,
                 const zekString& endTime, int& hours, int& minutes, int& seconds) {
    const std::int64_t total = secondsBetween(startDate, startTime, endDate, endTime);
    hours = int(total / 3600);
    minutes = int((total % 3600) / 60);
    seconds = int(total % 60);
}

int addMinutesToTime(int hour, int minute, int minutesToAdd, int& newHour, int& newMinute) {
    const std::int64_t total = std::int64_t(hour) * 60 + minute + minutesToAdd;
    newHour = int(total / 60);
    newMinute = int(total % 60);
    return 1;
}

void minutesBetween(int hour1, int minute1, int hour2, int minute2, int& result) {
    result = (hour2 - hour1) * 60 + minute2 - minute1;
}
