#pragma once

// Input for the item widget tests, sent through the window procedure of the WindowHost dialog,
// and pixel counts of its back buffer.

#include "ui/windowing/support/barFixtures.h"
#include "ui/windowing/windowProc.h"
#include "widgetDriving.h"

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

// The shared driving helpers, aimed at rectangles.
struct Input {
    FakeNativeWindow& native;

    void down(int x, int y) { pressAt(native, x, y); }
    void up(int x, int y) { releaseAt(native, x, y); }
    void click(int x, int y) { clickAt(native, x, y); }
    void click(const zekRect& r) { clickAt(native, midX(r), midY(r)); }
    void doubleClick(const zekRect& r) { doubleClickAt(native, midX(r), midY(r)); }
    void right(const zekRect& r) { native.mouse(NativeMessageKind::RightButtonDown, midX(r), midY(r)); }
    void key(int code, bool shift = false) { native.key(code, shift); }
    void wheel(const zekRect& r, int delta) { wheelAt(native, midX(r), midY(r), delta); }
};

inline int countColor(WindowHost& host, const zekRect& area, const zekColor& color) {
    int n = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) n += sameColor(host.pixel(x, y), color) ? 1 : 0;
    return n;
}
