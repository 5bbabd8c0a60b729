#pragma once

#include "foundation/zekString.h"

#include <cstdint>

// Dates and times are digit texts: 'YYYYMMDD', 'HHMMSS', 'HHMM', stamps of 14 units and
// long stamps of 17 (with milliseconds). Text order is time order.

// The date order for display: three part names "MONTH", "DAY", "YEAR" (any case; a name
// other than YEAR and MONTH counts as the day). Process-wide, MONTH, DAY, YEAR until set;
// the application object hands it out.
int getDateOrder(zekString& first, zekString& second, zekString& third);
void setDateOrder(const zekString& first, const zekString& second, const zekString& third);

// The local clock
void getToday(int& year, int& month, int& day);
void getNowTime(int& hour, int& minute, int& second);
void todayYmd(zekString& result);
void nowHhmmss(zekString& result);
void nowHhmmssMs(zekString& result);
void nowYmdHhmmss(zekString& result);
void nowYmdHhmmssMs(zekString& result);

// Showing
zekString formatTodayForDisplay();
zekString formatDateForDisplay(const zekString& text);
void formatNowForDisplay(zekString& result);
zekString formatTimestampForDisplay(const zekString& text);
zekString formatHhmm(const zekString& text);
zekString joinHourMinute(const zekString& hour, const zekString& minute);
zekString makeHhmm(int hour, int minute);
zekString weekdayName(int year, int month, int day);

// Reading typed or stored texts
zekString parseDateToYmd(const zekString& text);
zekString parseTimeToHhmmss(const zekString& text);
zekString parseDisplayDate(const zekString& text);
void splitYmd(const zekString& text, int& year, int& month, int& day);
void splitHhmm(const zekString& text, int& hour, int& minute);
void hhmmToSeconds(const zekString& text, int& seconds);
void parseHourMinute(const zekString& text, int& hour, int& minute);

// Calendar
bool isLeapYear(int year);
int daysInMonth(int year, int month);
bool isValidDate(int year, int month, int day);
long julianDayNumber(int month, int day, int year);
// 0 Sunday to 6 Saturday; -1 for a month or day that does not exist.
int weekdayOf(int year, int month, int day);
zekString ymdFromParts(int year, int month, int day);
void previousDay(zekString& date);
void nextDay(zekString& date);
void subtractDaysFromYmd(zekString& date, int n);
void addDaysToYmd(zekString& date, int n);
int daysBetween(const zekString& start, const zekString& end);
std::int64_t secondsBetween(const zekString& startDate, const zekString& startTime, const zekString& endDate,
                            const zekString& endTime);
void timeBetween(const zekString& startDate, const zekString& startTime, const zekString& endDate,
                 const zekString& endTime, int& hours, int& minutes, int& seconds);
// Hours are not wrapped at 24: 23:50 plus 20 minutes gives 24:10. Returns 1.
int addMinutesToTime(int hour, int minute, int minutesToAdd, int& newHour, int& newMinute);
void minutesBetween(int hour1, int minute1, int hour2, int minute2, int& result);
