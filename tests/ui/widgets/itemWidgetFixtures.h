#pragma once

// Input for the item widget tests: presses, clicks, double clicks, keys and the wheel sent through
// the window procedure of the WindowHost dialog, and pixel counts of its back buffer.

#include "ui/windowing/support/barFixtures.h"
#include "ui/windowing/windowProc.h"

#include <string>

inline std::string boxText(const zekRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

inline int midX(const zekRect& r) {
    return r.x + r.width / 2;
}

inline int midY(const zekRect& r) {
    return r.y + r.height / 2;
}

struct Input {
    FakeNativeWindow& native;

    void down(int x, int y) { native.mouse(NativeMessageKind::LeftButtonDown, x, y); }
    void up(int x, int y) { native.mouse(NativeMessageKind::LeftButtonUp, x, y); }
    void click(int x, int y) {
        down(x, y);
        up(x, y);
    }
    void click(const zekRect& r) { click(midX(r), midY(r)); }
    // The order the native layer reports a double click in.
    void doubleClick(int x, int y) {
        click(x, y);
        native.mouse(NativeMessageKind::LeftDoubleClick, x, y);
        up(x, y);
    }
    void doubleClick(const zekRect& r) { doubleClick(midX(r), midY(r)); }
    void right(const zekRect& r) { native.mouse(NativeMessageKind::RightButtonDown, midX(r), midY(r)); }
    void key(int code, bool shift = false) { native.key(code, shift); }
    // The wheel message carries the screen position.
    void wheel(const zekRect& r, int delta) {
        NativeMessage message;
        message.kind = NativeMessageKind::MouseWheel;
        message.x = midX(r);
        message.y = midY(r);
        native.clientToScreen(message.x, message.y);
        message.wheelDelta = delta;
        native.deliver(message);
    }
};

inline int countColor(WindowHost& host, const zekRect& area, const zekColor& color) {
    int n = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) n += sameColor(host.pixel(x, y), color) ? 1 : 0;
    return n;
}
