#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/windowing/zekComponent.h"

// A compact time input of three parts (hour, minute, AM/PM), each with small up and down
// buttons, changed by the buttons, Up and Down, the wheel or a paste; typed digits are not taken.
// Screens exchange the time as a 24-hour "HHMM" text.
class zekTimeField : public zekComponent {
public:
    static constexpr int kHourPart = 1;
    static constexpr int kMinutePart = 2;
    static constexpr int kAmPmPart = 3;

    zekTimeField();
    ~zekTimeField() override;

    // Only a text of exactly four characters is taken.
    void setTime(const zekString& value);
    void getTime(zekString& out) const;
    zekString getTime() const;
    void toggleAmPm();
    void copyTime();
    void pasteTime();

    int getHour() const { return hour; }
    int getMinute() const { return minute; }
    zekString getAmPm() const { return amPm; }
    int getSelectedPart() const { return selectedPart; }
    const zekRect& getHourPart() const { return hourPart; }
    const zekRect& getMinutePart() const { return minutePart; }
    const zekRect& getAmPmPart() const { return amPmPart; }
    const zekRect& getHourUp() const { return hourUp; }
    const zekRect& getHourDown() const { return hourDown; }
    const zekRect& getMinuteUp() const { return minuteUp; }
    const zekRect& getAmPmUp() const { return amPmUp; }
    const zekRect& getAmPmDown() const { return amPmDown; }

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onRightPressed(MouseEvent& event) override;
    void onMouseWheel(MouseEvent& event) override;
    int onChar(KeyEvent& event) override;
    int onUp(KeyEvent& event) override;
    int onDown(KeyEvent& event) override;
    int onLeft(KeyEvent& event) override;
    int onRight(KeyEvent& event) override;
    int onInsert(KeyEvent& event) override;
    void onFocusGained(FocusEvent& event) override;
    void onFocusLost(FocusEvent& event) override;

private:
    bool isPm() const { return amPm.equalsNoCase(u"PM"); }
    // Hour or minute one step within its range; false at the limit.
    bool stepHour(int delta);
    bool stepMinute(int delta);
    void paintPart(zekDrawable* drawable, const zekRect& part, int which, const zekString& text);

    int hour = 12;
    int minute = 0;
    zekString amPm{u"AM"};
    int selectedPart = kHourPart;
    zekRect hourPart, hourUp, hourDown;
    zekRect minutePart, minuteUp, minuteDown;
    zekRect amPmPart, amPmUp, amPmDown;
};
