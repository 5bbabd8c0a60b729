// The date and time pickers: every part's rules per input, the day kept within its month, the
// year's limits, setters and getters, part selection by mouse, keys and Tab, the wheel, the
// highlight, and that neither reports nor marks the window.

#include "widgetDriving.h"

#include "foundation/dates.h"
#include "ui/widgets/zekDateSelector.h"
#include "ui/widgets/zekTimeSelector.h"
#include "ui/windowing/support/barFixtures.h"
#include "ui/windowing/windowProc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Width 150 at (1, 1): three parts of 50 pixels, each with its arrows at its last 13 columns.
constexpr int kPart = 50;

enum class Input { ArrowUp, ArrowDown, KeyUp, KeyDown, PageUp, PageDown, WheelAway, WheelToward };

template <typename Picker> class PickerTest : public ::testing::Test {
protected:
    PickerTest() : host(picker, 152, 32) { host.paint(); }

    // One input on a part, through the window as the user gives it.
    void apply(int part, Input input) {
        FakeNativeWindow& native = *host.native;
        const int arrowX = part * kPart + 43;
        switch (input) {
        case Input::ArrowUp:
            pressAt(native, arrowX, 3);
            break;
        case Input::ArrowDown:
            pressAt(native, arrowX, 25);
            break;
        case Input::WheelAway:
        case Input::WheelToward:
            host.scope.platform.pointerX = part * kPart + 10 + native.originX;
            host.scope.platform.pointerY = 10 + native.originY;
            wheelAt(native, part * kPart + 10, 10, input == Input::WheelAway ? 360 : -120);
            break;
        default:
            pressAt(native, part * kPart + 10, 10); // selects the part
            native.key(input == Input::KeyUp     ? zekKey::Up
                       : input == Input::KeyDown ? zekKey::Down
                       : input == Input::PageUp  ? zekKey::PageUp
                                                 : zekKey::PageDown);
        }
        releaseAt(native, 0, 0);
    }

    Picker picker;
    WindowHost host;
};

using DateSelectorTest = PickerTest<zekDateSelector>;
using TimeSelectorTest = PickerTest<zekTimeSelector>;

std::string dateOf(const zekDateSelector& picker) {
    zekString text;
    return picker.getDate(text).toUtf8();
}

std::string timeOf(const zekTimeSelector& picker) {
    zekString text;
    return picker.getTime(text).toUtf8();
}

TEST_F(DateSelectorTest, EachPartFollowsItsRulesAndTheDayStaysInItsMonth) {
    const struct {
        const char16_t* start;
        int part; // 0 month, 1 day, 2 year
        Input input;
        const char* expected;
    } cases[] = {
        // Month: arrows stop, keys wrap, pages jump by six; the day follows the month's length.
        {u"20241215", 0, Input::ArrowUp, "20241215"},
        {u"20240115", 0, Input::ArrowDown, "20240115"},
        {u"20241215", 0, Input::KeyUp, "20240115"},
        {u"20240115", 0, Input::KeyDown, "20241215"},
        {u"20240915", 0, Input::PageUp, "20241215"},
        {u"20240315", 0, Input::PageDown, "20240115"},
        {u"20240131", 0, Input::ArrowUp, "20240229"},
        {u"20240331", 0, Input::KeyDown, "20240229"},
        {u"20230131", 0, Input::WheelToward, "20230228"},
        {u"20240531", 0, Input::PageUp, "20241130"},
        // Day: arrows stop at the month's ends, keys wrap, pages jump by ten.
        {u"20240229", 1, Input::ArrowUp, "20240229"},
        {u"20240201", 1, Input::ArrowDown, "20240201"},
        {u"20240229", 1, Input::KeyUp, "20240201"},
        {u"20240201", 1, Input::KeyDown, "20240229"},
        {u"20240225", 1, Input::PageUp, "20240229"},
        {u"20240205", 1, Input::PageDown, "20240201"},
        {u"20240201", 1, Input::WheelAway, "20240229"},
        // Year: arrows stop at 1900 and 9999; Up, Page Up and the wheel stop at 9999; the way
        // down passes 1900.
        {u"99991231", 2, Input::ArrowUp, "99991231"},
        {u"19000101", 2, Input::ArrowDown, "19000101"},
        {u"99991231", 2, Input::KeyUp, "99991231"},
        {u"99951231", 2, Input::PageUp, "99991231"},
        {u"99991231", 2, Input::WheelToward, "99991231"},
        {u"19000101", 2, Input::KeyDown, "18990101"},
        {u"19000101", 2, Input::WheelAway, "18990101"},
        {u"00050101", 2, Input::PageDown, "00010101"},
        {u"20240229", 2, Input::KeyUp, "20250228"},
        {u"20240229", 2, Input::ArrowDown, "20230228"},
    };
    for (const auto& c : cases) {
        picker.setDate(c.start);
        apply(c.part, c.input);
        EXPECT_EQ(dateOf(picker), c.expected)
            << zekString(c.start).toUtf8() << " part " << c.part << " input " << static_cast<int>(c.input);
    }
    EXPECT_EQ(host.dialog.isModified(), 0);
}

TEST_F(DateSelectorTest, SetDateTakesEightCharactersAsTheyAre) {
    picker.setDate(u"20240229");
    EXPECT_EQ(dateOf(picker), "20240229");
    zekString today;
    todayYmd(today);
    picker.setDate(zekString());
    EXPECT_EQ(dateOf(picker), today.toUtf8());
    picker.setDate(u"2024021");
    EXPECT_EQ(dateOf(picker), today.toUtf8());
    // Not checked: the day arrow cannot move it, the Up key wraps it.
    picker.setDate(u"20240231");
    EXPECT_EQ(dateOf(picker), "20240231");
    apply(1, Input::ArrowUp);
    EXPECT_EQ(dateOf(picker), "20240231");
    apply(1, Input::KeyUp);
    EXPECT_EQ(dateOf(picker), "20240201");
}

TEST_F(DateSelectorTest, KeysMoveBetweenPartsAndTabLeavesAfterTheThird) {
    zekDateSelector second;
    host.dialog.getContentPanel()->addColumn(0, 0);
    host.dialog.getContentPanel()->add(&second, 1, 0, 1, 1);
    host.paint();
    picker.requestFocus(&picker);
    EXPECT_EQ(picker.getSelectedPart(), 0);
    host.native->key(zekKey::Left);
    EXPECT_EQ(picker.getSelectedPart(), 2);
    host.native->key(zekKey::Right);
    EXPECT_EQ(picker.getSelectedPart(), 0);
    host.native->key(zekKey::Tab);
    host.native->key(zekKey::Tab);
    EXPECT_EQ(picker.getSelectedPart(), 2);
    EXPECT_TRUE(picker.hasFocus());
    host.native->key(zekKey::Tab, true);
    EXPECT_EQ(picker.getSelectedPart(), 1);
    host.native->key(zekKey::Tab);
    host.native->key(zekKey::Tab);
    EXPECT_TRUE(second.hasFocus());
    EXPECT_EQ(picker.getSelectedPart(), 2) << "the part stays selected";
    host.native->key(zekKey::Tab, true); // from the second picker's first part: leaves it
    EXPECT_TRUE(picker.hasFocus());
}

TEST_F(DateSelectorTest, TheSelectedPartIsHighlightedOnlyWhileFocused) {
    const zekColor highlight = themeHighlightColor();
    // Between the caption and the arrows of the day part.
    const int px = kPart + 33;
    const int py = 4;
    picker.setDate(u"20240615");
    picker.requestFocus(&picker);
    host.native->key(zekKey::Right);
    EXPECT_TRUE(colorsNearlyEqual(host.pixel(px, py), highlight));
    EXPECT_FALSE(colorsNearlyEqual(host.pixel(33, py), highlight));
    getApplication().setFocusedComponentId(-1);
    FocusEvent lost;
    picker.onFocusLost(lost);
    EXPECT_FALSE(colorsNearlyEqual(host.pixel(px, py), highlight));
}

TEST_F(DateSelectorTest, ADisabledPickerSelectsOnClickButKeysAndWheelStillChange) {
    picker.setDate(u"20240615");
    picker.setEnabled(0);
    apply(2, Input::ArrowUp);
    EXPECT_EQ(dateOf(picker), "20240615");
    EXPECT_EQ(picker.getSelectedPart(), 2);
    host.native->key(zekKey::Up);
    EXPECT_EQ(dateOf(picker), "20250615");
    // The wheel changes the part under the pointer without selecting it.
    apply(0, Input::WheelToward);
    EXPECT_EQ(dateOf(picker), "20250715");
    EXPECT_EQ(picker.getSelectedPart(), 2);
    wheelAt(*host.native, 10, 10, 0);
    EXPECT_EQ(dateOf(picker), "20250715");
}

TEST_F(TimeSelectorTest, SetAndGetTimeConvertBetweenTheClocks) {
    const struct {
        const char16_t* set;
        int hour;
        const char* period;
        const char* get;
    } cases[] = {
        {u"0000", 12, "AM", "0000"}, {u"1200", 12, "PM", "1200"}, {u"1330", 1, "PM", "1330"},
        {u"0945", 9, "AM", "0945"},  {u"2399", 11, "PM", "2359"}, {u"123", 11, "PM", "2359"}, // ignored
    };
    for (const auto& c : cases) {
        picker.setTime(c.set);
        EXPECT_EQ(picker.getHour(), c.hour) << zekString(c.set).toUtf8();
        EXPECT_EQ(picker.getPeriod().toUtf8(), c.period) << zekString(c.set).toUtf8();
        EXPECT_EQ(timeOf(picker), c.get) << zekString(c.set).toUtf8();
    }
}

TEST_F(TimeSelectorTest, EachPartFollowsItsRules) {
    const struct {
        const char16_t* start;
        int step;
        int part; // 0 hour, 1 minute, 2 period
        Input input;
        const char* expected;
    } cases[] = {
        {u"0100", 1, 0, Input::ArrowDown, "0000"}, // hour 0 shows "00" with AM
        {u"1300", 1, 0, Input::KeyDown, "1200"},   // and "12" with PM
        {u"1100", 1, 0, Input::PageUp, "0000"},    // 11 AM + 3 stops at 12, which is midnight
        {u"0200", 1, 0, Input::PageDown, "0000"},    {u"1050", 15, 1, Input::ArrowUp, "1005"},
        {u"1005", 15, 1, Input::ArrowDown, "1050"},  {u"1058", 15, 1, Input::KeyUp, "1059"},
        {u"1059", 15, 1, Input::KeyUp, "1059"},      {u"1055", 1, 1, Input::PageUp, "1059"},
        {u"1059", 1, 1, Input::WheelToward, "1059"}, {u"1000", 1, 2, Input::ArrowUp, "2200"},
        {u"2200", 1, 2, Input::PageDown, "1000"},    {u"1000", 1, 2, Input::ArrowDown, "1000"},
        {u"1000", 1, 2, Input::WheelToward, "2200"},
    };
    for (const auto& c : cases) {
        picker.setTime(c.start);
        picker.setMinuteStep(c.step);
        apply(c.part, c.input);
        EXPECT_EQ(timeOf(picker), c.expected)
            << zekString(c.start).toUtf8() << " part " << c.part << " input " << static_cast<int>(c.input);
    }
    EXPECT_EQ(host.dialog.isModified(), 0);
}

TEST(TimeSelectorStepTest, OutOfRangeStepsMeanOne) {
    zekTimeSelector picker;
    for (const int step : {0, 1, 60, -5, 61}) {
        picker.setMinuteStep(step);
        EXPECT_EQ(picker.getMinuteStep(), 1) << step;
    }
    picker.setMinuteStep(59);
    EXPECT_EQ(picker.getMinuteStep(), 59);
}

} // namespace
