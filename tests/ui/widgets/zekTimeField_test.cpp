// The time field: the 24-hour text in and out, the limits of the keys and buttons, the AM/PM
// part's opposite directions of keys and buttons, and the wheel over the part under the pointer.

#include "ui/windowing/support/barFixtures.h"
#include "widgetFixtures.h"

#include "ui/widgets/zekTimeField.h"
#include "ui/windowing/windowProc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TimeField, TakesAndGivesTheTwentyFourHourText) {
    struct Case {
        const char16_t* in;
        int hour;
        int minute;
        const char* amPm;
        const char* out;
    };
    // Hour 13 becomes 1 PM and comes back as 13, while hour 0 shows as 12 AM. Texts of three or
    // five characters are not taken, and the field then reads as midnight.
    const std::vector<Case> cases = {
        {u"0000", 12, 0, "AM", "0000"}, {u"1200", 12, 0, "PM", "1200"}, {u"1330", 1, 30, "PM", "1330"},
        {u"0945", 9, 45, "AM", "0945"}, {u"130", 12, 0, "AM", "0000"},  {u"13300", 12, 0, "AM", "0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(zekString(c.in).toUtf8()));
        // A new field for each case keeps a refused text from showing the time of the case before.
        zekTimeField field;
        field.setTime(c.in);
        EXPECT_EQ(c.hour, field.getHour());
        EXPECT_EQ(c.minute, field.getMinute());
        EXPECT_EQ(c.amPm, field.getAmPm().toUtf8());
        EXPECT_EQ(c.out, field.getTime().toUtf8());
    }
}

class TimeFieldInput : public ::testing::Test {
protected:
    TimeFieldInput() : host(field, 150, 24) {
        host.paint();
        // Selects the hour part, so that the first arrow key in a test changes the hour.
        host.native->mouse(NativeMessageKind::LeftButtonDown, field.getHourPart().x + 3, 12);
    }
    void press(const zekRect& r) { host.native->mouse(NativeMessageKind::LeftButtonDown, r.x + 2, r.y + 2); }
    // The event carries only the delta. The part to turn is found from the pointer on the
    // platform, which is in screen coordinates, hence the added origin.
    void wheel(const zekRect& r, int delta) {
        host.scope.platform.pointerX = r.x + 3 + host.native->originX;
        host.scope.platform.pointerY = r.y + 3 + host.native->originY;
        MouseEvent event;
        event.wheelDelta = delta;
        field.onMouseWheel(event);
    }
    zekTimeField field;
    WindowHost host;
};

TEST_F(TimeFieldInput, KeysStopAtTheLimitsAndHourZeroReadsByAmPm) {
    // Down from 1 gives hour 0 and not 12, and a second Down does not wrap. Hour 0 reads as 0000
    // in AM and as 1200 once toggled to PM.
    field.setTime(u"0100");
    host.native->key(zekKey::Down);
    EXPECT_EQ("0000", field.getTime().toUtf8());
    host.native->key(zekKey::Down); // stays at 0
    EXPECT_EQ(0, field.getHour());
    field.toggleAmPm();
    EXPECT_EQ("1200", field.getTime().toUtf8());
    field.setTime(u"1259");
    // The upper limits do not wrap either: 12 stays 12, and minute 59 stays 59 further down.
    host.native->key(zekKey::Up);
    EXPECT_EQ(12, field.getHour());
    host.native->key(zekKey::Right);
    EXPECT_EQ(zekTimeField::kMinutePart, field.getSelectedPart());
    host.native->key(zekKey::Up);
    EXPECT_EQ(59, field.getMinute());
    // A typed digit leaves the time as it was.
    host.native->typed('5');
    EXPECT_EQ("1259", field.getTime().toUtf8());
}

TEST_F(TimeFieldInput, TheAmPmKeysGoOppositeToItsButtonsAndTheWheel) {
    press(field.getAmPmPart());
    ASSERT_EQ(zekTimeField::kAmPmPart, field.getSelectedPart());
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* amPm;
    };
    // The steps share one field and depend on their order, each starting from the half of the day
    // the previous one left. The third starts in AM, which shows that Up sets AM and does not
    // toggle.
    const std::vector<Step> steps = {
        {"Down key turns AM into PM", [&] { host.native->key(zekKey::Down); }, "PM"},
        {"Up key turns PM into AM", [&] { host.native->key(zekKey::Up); }, "AM"},
        {"Up key leaves AM", [&] { host.native->key(zekKey::Up); }, "AM"},
        {"up button turns AM into PM", [&] { press(field.getAmPmUp()); }, "PM"},
        {"down button turns PM into AM", [&] { press(field.getAmPmDown()); }, "AM"},
        {"wheel forward turns AM into PM", [&] { wheel(field.getAmPmPart(), 120); }, "PM"},
        {"wheel backward turns PM into AM", [&] { wheel(field.getAmPmPart(), -120); }, "AM"},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(s.amPm, field.getAmPm().toUtf8()) << s.what;
    }
}

TEST_F(TimeFieldInput, ButtonsAndWheelActOnTheirPartOnly) {
    field.setTime(u"0930");
    // The presses turn 0930 into 1030 and then 1031, and the second leaves the minute part
    // selected. The wheel over the hour then takes 10 back to 9 without touching the minutes or
    // that selection.
    press(field.getHourUp());
    press(field.getMinuteUp());
    EXPECT_EQ("1031", field.getTime().toUtf8());
    EXPECT_EQ(zekTimeField::kMinutePart, field.getSelectedPart());
    wheel(field.getHourPart(), -120);
    EXPECT_EQ("0931", field.getTime().toUtf8());
    EXPECT_EQ(zekTimeField::kMinutePart, field.getSelectedPart()); // the wheel selects nothing
    // A disabled field ignores its buttons, so the time from the wheel step has to remain.
    field.setEnabled(0);
    press(field.getHourUp());
    EXPECT_EQ("0931", field.getTime().toUtf8());
}

} // namespace
