#pragma once

#include "ui/widgets/zekPartSelector.h"

// A date picker of month ("JAN" to "DEC"), day and year; the value is "YYYYMMDD". A change of
// the month or the year keeps the day within that month, so the value is always a real date.
class zekDateSelector : public zekPartSelector {
public:
    zekDateSelector();
    ~zekDateSelector() override;

    // Exactly eight characters are read as "YYYYMMDD" without a check; any other text sets today.
    void setDate(const zekString& text);
    zekString& getDate(zekString& out) const;

    int getYear() const { return year; }
    int getMonth() const { return month; }
    int getDay() const { return day; }

    static constexpr int kLastYear = 9999;

protected:
    zekString partText(int part) const override;
    void changePart(int part, Change change) override;

private:
    void changeMonth(Change change);
    void changeDay(Change change);
    void changeYear(Change change);
    // The month's length; 0 for a month outside 1 to 12.
    int monthLength() const;
    void clampDay();

    int month = 1;
    int day = 1;
    int year = 2000;
};
