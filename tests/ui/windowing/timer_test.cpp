// zekTimer over the main window's native timers (the fake's; the GTK ones run in the display test).

#include "support/FakeNativeWindow.h"
#include "support/windowRecorders.h"
#include "ui/windowing/zekFrame.h"
#include "ui/windowing/zekTimer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The id is stored before the throw, so a failing handler still leaves a trace of its tick.
class Ticks : public zekTimerHandler {
public:
    void timerFired(std::int64_t id) override {
        ids.push_back(id);
        if (throws) throw std::runtime_error("handler failed");
    }
    std::vector<std::int64_t> ids;
    bool throws = false;
};

class MainFrame : public zekFrame {
public:
    // The cast holds only if a FakePlatformScope existed when the frame was made, so the tests
    // declare the scope first.
    FakeNativeWindow& fake() { return static_cast<FakeNativeWindow&>(getNativeWindow()); }
};

// The native timer id is the address of the zekTimer object, which is how the tests find a timer
// in the fake's tables.
std::uintptr_t timerId(zekTimer& timer) {
    return reinterpret_cast<std::uintptr_t>(&timer);
}

TEST(TimerTest, WithoutAMainWindowNothingStartsAndStopAnswersZero) {
    FakePlatformScope scope;
    Ticks ticks;
    zekTimer timer;
    timer.start(&ticks, 25, 1);
    // Without a main window, start does not even keep the handler.
    EXPECT_EQ(timer.getHandler(), nullptr);
    EXPECT_EQ(timer.stop(), 0);
    EXPECT_EQ(timer.stop(), 0);
}

TEST(TimerTest, StopOfATimerThatNeverRanAsksThePlatformAnyway) {
    FakePlatformScope scope;
    MainFrame frame;
    zekTimer timer;
    EXPECT_EQ(timer.stop(), 0);
    EXPECT_EQ(frame.fake().killedTimers, (std::vector<std::uintptr_t>{timerId(timer)}));
    // A second stop is answered without asking.
    EXPECT_EQ(timer.stop(), 0);
    EXPECT_EQ(frame.fake().killedTimers.size(), 1u);
}

// Both timers share one handler, so the id set on the timer is the one way to tell the ticks
// apart. It is separate from the native id, which is the address.
TEST(TimerTest, TimersOnOneHandlerDeliverTheirOwnIds) {
    FakePlatformScope scope;
    MainFrame frame;
    Ticks ticks;
    zekTimer first;
    zekTimer second;
    first.setId(1);
    second.setId(2);
    first.start(&ticks, 25, 0);
    second.start(&ticks, 200, 0);
    // A null handler starts nothing and keeps the timer as it was.
    zekTimer idle;
    idle.start(nullptr, 10, 0);
    // Two entries show that the idle timer was not registered.
    EXPECT_EQ(frame.fake().timers.size(), 2u);
    EXPECT_EQ(frame.fake().timers[timerId(first)].interval, 25);

    frame.fake().tick(timerId(second));
    frame.fake().tick(timerId(first));
    frame.fake().tick(timerId(second));
    EXPECT_EQ(ticks.ids, (std::vector<std::int64_t>{2, 1, 2}));

    EXPECT_EQ(first.stop(), 1);
    // The fake answers false for an id it no longer has, so the stop reached the native side.
    EXPECT_FALSE(frame.fake().tick(timerId(first)));
    EXPECT_EQ(first.stop(), 0);
    // Restarting replaces the interval.
    second.start(&ticks, 30000, 9);
    EXPECT_EQ(frame.fake().timers[timerId(second)].interval, 30000);
    EXPECT_EQ(second.getValue(), 9);
}

TEST(TimerTest, AThrowingHandlerKeepsTicking) {
    FakePlatformScope scope;
    MainFrame frame;
    Ticks ticks;
    ticks.throws = true;
    zekTimer timer;
    timer.setId(7);
    timer.start(&ticks, 25, 0);
    // The exception must not leave the tick, and the timer must still be registered for the second
    // one.
    EXPECT_NO_THROW(frame.fake().tick(timerId(timer)));
    EXPECT_NO_THROW(frame.fake().tick(timerId(timer)));
    EXPECT_EQ(ticks.ids, (std::vector<std::int64_t>{7, 7}));
}

TEST(TimerTest, DestroyingARunningTimerStopsIt) {
    FakePlatformScope scope;
    MainFrame frame;
    Ticks ticks;
    std::uintptr_t id = 0;
    {
        zekTimer timer;
        // Taken while the timer exists, since the address is needed after the block has destroyed
        // it.
        id = timerId(timer);
        timer.start(&ticks, 25, 0);
    }
    EXPECT_TRUE(frame.fake().timers.empty());
    EXPECT_FALSE(frame.fake().tick(id));
}

TEST(TimerTest, TicksWhileAModalDialogRuns) {
    FakePlatformScope scope;
    MainFrame frame;
    Ticks ticks;
    zekTimer timer;
    timer.setId(3);
    timer.start(&ticks, 25, 0);
    CallLog log;
    RecordingDialog dialog(log);
    // Both steps are queued before showModal because that call returns only once the dialog is
    // closed. The tick comes first, while the dialog is still running.
    scope.platform.then([&] { frame.fake().tick(timerId(timer)); });
    scope.platform.then([&] { dialog.closeWindow(); });
    EXPECT_EQ(dialog.showModal(&frame), 1);
    EXPECT_EQ(ticks.ids, (std::vector<std::int64_t>{3}));
}

} // namespace
