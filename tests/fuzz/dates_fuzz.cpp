// Dates and times typed by users or read back from stored texts.
#include "foundation/dates.h"
#include "support/FuzzSupport.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zekString text = fuzz::wide(fuzz::text(data, size));
    std::vector<zekString> lines;
    text.splitBySeparator(u"\n", lines);
    const zekString first = lines.empty() ? zekString() : lines[0];
    const zekString second = lines.size() > 1 ? lines[1] : first;

    // Texts that are no date come back as they are: only a crash or a hang is wrong here.
    parseDateToYmd(text);
    parseTimeToHhmmss(text);
    parseDisplayDate(text);
    formatDateForDisplay(text);
    formatTimestampForDisplay(text);
    formatHhmm(text);
    joinHourMinute(first, second);

    int year = 0, month = 0, day = 0, hour = 0, minute = 0, seconds = 0;
    splitYmd(text, year, month, day);
    weekdayOf(year, month, day);
    weekdayName(year, month, day);
    isValidDate(year, month, day);
    splitHhmm(text, hour, minute);
    hhmmToSeconds(text, seconds);
    parseHourMinute(text, hour, minute);
    makeHhmm(hour, minute);

    daysBetween(first, second);
    secondsBetween(first, first, second, second);
    timeBetween(first, first, second, second, hour, minute, seconds);

    zekString moved = first;
    nextDay(moved);
    previousDay(moved);
    addDaysToYmd(moved, second.toInt() % 1000);
    subtractDaysFromYmd(moved, second.toInt() % 1000);
    return 0;
}
