#pragma once

#include "ui/widgets/zekPartSelector.h"

// A time picker of hour, minute and "AM"/"PM" on a 12-hour display; the value is "HHMM" on the
// 24-hour clock.
class zekTimeSelector : public zekPartSelector {
public:
    zekTimeSelector();
    ~zekTimeSelector() override;

    // Exactly four characters "HHMM"; any other text is ignored.
    void setTime(const zekString& text);
    void setHourMinute(int hour, int minute);
    zekString& getTime(zekString& out) const;
    // The step of the minute arrows; below 2 or from 60 up it is 1.
    void setMinuteStep(int step);

    int getHour() const { return hour; }
    int getMinute() const { return minute; }
    const zekString& getPeriod() const { return period; }
    int getMinuteStep() const { return minuteStep; }

protected:
    zekString partText(int part) const override;
    void changePart(int part, Change change) override;

private:
    void changeHour(Change change);
    void changeMinute(Change change);
    void changePeriod(Change change);

    int hour = 12;
    int minute = 0;
    zekString period;
    int minuteStep = 1;
};
