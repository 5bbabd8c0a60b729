#pragma once

// Input for the widget tests through the fake window's procedure, as the native layer delivers
// it, and recorders of the events widgets send.

#include "ui/windowing/events.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/support/FakeNativeWindow.h"
#include "ui/windowing/zekFrame.h"

#include <cstdint>
#include <vector>

inline void pressAt(FakeNativeWindow& native, int px, int py) {
    native.mouse(NativeMessageKind::LeftButtonDown, px, py);
}

inline void releaseAt(FakeNativeWindow& native, int px, int py) {
    native.mouse(NativeMessageKind::LeftButtonUp, px, py);
}

inline void clickAt(FakeNativeWindow& native, int px, int py) {
    pressAt(native, px, py);
    releaseAt(native, px, py);
}

// The order the native layer reports a double click in: down, up, double click, up.
inline void doubleClickAt(FakeNativeWindow& native, int px, int py) {
    clickAt(native, px, py);
    native.mouse(NativeMessageKind::LeftDoubleClick, px, py);
    releaseAt(native, px, py);
}

// The wheel message carries the screen position.
inline void wheelAt(FakeNativeWindow& native, int px, int py, int delta) {
    NativeMessage message;
    message.kind = NativeMessageKind::MouseWheel;
    message.x = px + native.originX;
    message.y = py + native.originY;
    message.wheelDelta = delta;
    native.deliver(message);
}

class ChangeRecorder : public zekDataChangeHandler {
public:
    void dataChanged(ChangeEvent* event) override { events.push_back(*event); }
    std::vector<ChangeEvent> events;
};

// The application's main window, on which window timers run.
class TimerFrame : public zekFrame {
public:
    FakeNativeWindow& fake() { return static_cast<FakeNativeWindow&>(getNativeWindow()); }
    // The one running timer, or 0.
    std::uintptr_t runningTimer() { return fake().timers.size() == 1 ? fake().timers.begin()->first : 0; }
};
