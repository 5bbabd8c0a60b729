// The spinner: stepping within the range, the events and the modified flag of steps, typed
// digits, the held-arrow repeat on the window timers, the wheel and the caret.

#include "widgetDriving.h"

#include "ui/widgets/zekSpinner.h"
#include "ui/windowing/support/barFixtures.h"
#include "ui/windowing/windowProc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives a spinner mostly through the fake window's procedure, so presses, keys, characters and
// wheel turns take the path of real input. The held-arrow repeat runs on timers of the main frame,
// which the tests tick by hand instead of waiting. Change events are copied into a recorder, and
// the dialog's modified flag is read beside them, since steps and setText touch both while typing
// touches neither. The host has to exist before the frame, because it installs the platform the
// frame's window is made on.
class SpinnerTest : public ::testing::Test {
protected:
    SpinnerTest() : host(spinner, 120, 24) {
        spinner.setDataChangeHandler(&changes);
        host.paint();
    }
    std::string text() {
        zekString value;
        return spinner.getText(value).toUtf8();
    }
    void pressIncrease() {
        const zekRect r = spinner.getIncreaseArrow();
        // Five pixels in from the corner keeps the press inside the arrow; the button stays down
        // until the test sends a release.
        pressAt(*host.native, r.x + 5, r.y + 5);
    }
    void pressDecrease() {
        const zekRect r = spinner.getDecreaseArrow();
        pressAt(*host.native, r.x + 5, r.y + 5);
    }
    void type(const char* digits) {
        for (const char* p = digits; *p; ++p) host.native->typed(*p);
    }

    zekSpinner spinner;
    WindowHost host;
    // Made over the fake platform that the host installs.
    TimerFrame frame;
    ChangeRecorder changes;
};

TEST_F(SpinnerTest, StepsStayWithinTheRangeWithoutWrapping) {
    // 9 + 3 = 12 is cut to 10, and 2 - 3 = -1 is raised to 1. An empty text counts as 0, so a step
    // up gives 1 even when the minimum is 5, and a step down leaves it empty.
    const struct {
        int minimum, maximum, step;
        const char16_t* start;
        int up; // 1 increase arrow, 0 decrease arrow
        const char* expected;
    } cases[] = {
        {1, 10, 3, u"9", 1, "10"}, {1, 10, 3, u"10", 1, "10"}, {1, 10, 3, u"2", 0, "1"},
        {1, 10, 3, u"1", 0, "1"},  {0, 99999, 1, u"", 1, "1"}, {5, 100, 1, u"", 1, "1"}, // below the minimum
        {5, 100, 1, u"", 0, ""},   {0, 99999, 1, u"0", 0, ""},
    };
    for (const auto& c : cases) {
        // A new spinner for each case, so no text or range carries over. It has no window, and
        // stepping works without one.
        zekSpinner local;
        local.setRange(c.minimum, c.maximum, c.step);
        local.setText(c.start);
        if (c.up)
            local.stepUp();
        else
            local.stepDown();
        zekString value;
        EXPECT_EQ(local.getText(value).toUtf8(), c.expected) << c.minimum << " " << c.maximum << " " << c.up;
    }
}

TEST_F(SpinnerTest, StepsAndSetTextReportAndMarkTheWindow) {
    spinner.setText(u"0");
    EXPECT_EQ(text(), "");
    EXPECT_TRUE(changes.events.empty()) << "the empty text already reads as 0";
    EXPECT_EQ(host.dialog.isModified(), 0);

    pressIncrease();
    // Ends the hold, so that no repeat is left running for the steps that follow.
    releaseAt(*host.native, 110, 5);
    EXPECT_EQ(text(), "1");
    ASSERT_EQ(changes.events.size(), 1u);
    EXPECT_EQ(changes.events[0].getId(), spinner.getId());
    EXPECT_EQ(changes.events[0].getSourceId(), spinner.getId());
    EXPECT_EQ(changes.events[0].newText.toUtf8(), "1");
    EXPECT_EQ(host.dialog.isModified(), 1);

    // Cleared so that the flag seen after setText comes from setText and not from the press before
    // it.
    host.dialog.setModified(0);
    spinner.setText(u"42");
    ASSERT_EQ(changes.events.size(), 2u);
    EXPECT_EQ(changes.events[1].newText.toUtf8(), "42");
    EXPECT_EQ(host.dialog.isModified(), 1);
    // Text that is no number becomes 0. Coming from 42 this is a change, so it adds an event to
    // the count below.
    spinner.setText(u"forty");
    EXPECT_EQ(text(), "0");

    host.native->key(zekKey::Up);
    EXPECT_EQ(text(), "1");
    host.native->key(zekKey::Down);
    EXPECT_EQ(text(), "0");
    // The press, 42, the unreadable text, Up and Down make five.
    EXPECT_EQ(changes.events.size(), 5u);
}

TEST_F(SpinnerTest, TypedDigitsOverwriteAndAreCutToTheMaximumWithoutEvents) {
    spinner.setRange(0, 99, 1);
    spinner.requestFocus(&spinner);
    // The third digit would make 123, which is above 99, so the text stays at 12 and the caret
    // behind the 2.
    type("123");
    EXPECT_EQ(text(), "12");
    EXPECT_EQ(spinner.getCaret(), 2);
    host.native->typed(u'a');
    EXPECT_EQ(text(), "12");

    spinner.setRange(0, 99999, 1);
    spinner.setText(u"456");
    // setText has just sent an event and marked the window. Both are reset so that the checks at
    // the end see the typing alone.
    changes.events.clear();
    host.dialog.setModified(0);
    host.native->key(zekKey::Left); // caret 2 -> 1
    // At caret 1 the 9 replaces the 5, so 456 becomes 496 and the caret moves on to 2.
    type("9");
    EXPECT_EQ(text(), "496");
    EXPECT_EQ(spinner.getCaret(), 2);
    // Delete takes the 6 behind the caret; the two Backspaces after it take the 9 and the 4 before
    // it.
    host.native->key(zekKey::Delete);
    EXPECT_EQ(text(), "49");
    host.native->key(zekKey::Backspace);
    host.native->key(zekKey::Backspace);
    EXPECT_EQ(text(), "");
    // With nothing left to remove, the caret must stay at 0 and not go below it.
    host.native->key(zekKey::Backspace);
    EXPECT_EQ(spinner.getCaret(), 0);
    EXPECT_TRUE(changes.events.empty());
    EXPECT_EQ(host.dialog.isModified(), 0);
}

TEST_F(SpinnerTest, ANonEditableSpinnerRefusesTypingButSteps) {
    spinner.setText(u"5");
    spinner.setEditable(0);
    spinner.requestFocus(&spinner);
    type("7");
    host.native->key(zekKey::Backspace);
    host.native->key(zekKey::Left);
    host.native->key(zekKey::Delete);
    EXPECT_EQ(text(), "5");
    host.native->key(zekKey::Up);
    EXPECT_EQ(text(), "6");
}

TEST_F(SpinnerTest, ADisabledSpinnerIgnoresArrowsAndTypingButStepsByKeysAndWheel) {
    spinner.setText(u"5");
    spinner.requestFocus(&spinner);
    spinner.setEnabled(0);
    pressIncrease();
    releaseAt(*host.native, 110, 5);
    type("1");
    EXPECT_EQ(text(), "5");
    // No timer means that the press on the disabled arrow did not start a repeat either.
    EXPECT_EQ(frame.runningTimer(), 0u);
    host.native->key(zekKey::Up);
    EXPECT_EQ(text(), "6");
    // 120 is one notch of the wheel and so one step.
    wheelAt(*host.native, 60, 10, 120);
    EXPECT_EQ(text(), "7");
}

TEST_F(SpinnerTest, AHeldArrowRepeatsEvery200msUntilReleased) {
    // One step comes from the press and three from the ticks: 10 goes to 11 and then 14, or to 9
    // and then 6.
    const struct {
        bool up;
        std::int64_t timerId;
        const char* afterThreeTicks;
    } cases[] = {{true, 2034, "14"}, {false, 2035, "6"}};
    for (const auto& c : cases) {
        spinner.setText(u"10");
        if (c.up)
            pressIncrease();
        else
            pressDecrease();
        EXPECT_EQ(text(), c.up ? "11" : "9") << "one step at the press";
        const std::uintptr_t timer = frame.runningTimer();
        // Stops the test here on 0, because the lines below use the value as the key of a running
        // timer.
        ASSERT_NE(timer, 0u);
        EXPECT_EQ(frame.fake().timers[timer].interval, 200);
        // Moving off the arrow does not stop the repeat.
        host.native->mouse(NativeMessageKind::MouseMove, 60, 10);
        for (int i = 0; i < 3; ++i) frame.fake().tick(timer);
        EXPECT_EQ(text(), c.afterThreeTicks);
        releaseAt(*host.native, 60, 10);
        // tick() returning false shows that the release removed the timer, although the pointer
        // was off the arrow.
        EXPECT_FALSE(frame.fake().tick(timer));
        EXPECT_EQ(spinner.isIncreaseHeld() + spinner.isDecreaseHeld(), 0);
    }
    // The ids tell the directions apart.
    spinner.setText(u"10");
    // No arrow is held here, so the id alone picks the direction: 10 + 1 - 1 - 1 = 9.
    spinner.timerFired(2034);
    spinner.timerFired(2035);
    spinner.timerFired(2035);
    EXPECT_EQ(text(), "9");
}

TEST_F(SpinnerTest, TheWheelKeepsItsRemainderAndRepaintsOncePerTurn) {
    spinner.setText(u"10");
    wheelAt(*host.native, 60, 10, 60);
    EXPECT_EQ(text(), "10");
    // 60 + 60 = 120 completes the notch that the first turn left half done.
    wheelAt(*host.native, 60, 10, 60);
    EXPECT_EQ(text(), "11");
    changes.events.clear();
    const size_t presents = host.native->presents.size();
    // Three notches in one message give three steps, 11 to 8, but a single present.
    wheelAt(*host.native, 60, 10, -360);
    EXPECT_EQ(text(), "8");
    EXPECT_EQ(changes.events.size(), 3u) << "one event per step";
    EXPECT_EQ(host.native->presents.size(), presents + 1);
    // A fraction of a notch back the other way is kept, not lost.
    wheelAt(*host.native, 60, 10, -100);
    // -100 + 220 = 120, which is one step up from 8.
    wheelAt(*host.native, 60, 10, 220);
    EXPECT_EQ(text(), "9");
}

TEST_F(SpinnerTest, TheCaretOfAnEmptyFocusedSpinnerIsInTheMiddle) {
    // Number area: 2 pixels after the decrease arrow to 3 before the increase arrow.
    const zekRect b = spinner.getBounds();
    const int areaX = b.x + 18 + 1;
    const int areaRight = b.right() - 17 - 3;
    // For bounds 118 pixels wide the area runs from b.x + 19 to b.x + 97, which is 79 columns, so
    // the middle is b.x + 19 + 39 = b.x + 58.
    const int middle = areaX + (areaRight - areaX + 1) / 2;
    const zekColor black(0, 0, 0);
    EXPECT_FALSE(sameColor(host.pixel(middle, b.y + 12), black));
    spinner.requestFocus(&spinner);
    EXPECT_TRUE(sameColor(host.pixel(middle, b.y + 2), black));
    EXPECT_TRUE(sameColor(host.pixel(middle, b.bottom() - 3), black));
    // The caret ends at bottom() - 3 and is one column wide, so the pixels below and beside it
    // keep their colour.
    EXPECT_FALSE(sameColor(host.pixel(middle, b.bottom() - 2), black));
    EXPECT_FALSE(sameColor(host.pixel(middle + 1, b.y + 12), black));
}

} // namespace
