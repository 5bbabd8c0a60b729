#pragma once

#include "foundation/zekRect.h"

#include <cstdint>

class zekComponent;
class zekDrawable;
class MouseEvent;

// The vertical scroll bar that every component can show at its right edge, without a child
// window: the geometry of its track, thumb and six buttons and the state of a press or a thumb
// drag. The component keeps one as a value; render lays it out and draws it, the component's
// mouse entry points operate it, and the component itself only stores the position (through its
// scrolling operations) and draws the visible units. All rectangles are in the window's client
// coordinates.
class zekScrollBar {
public:
    // Codes of the pressed part.
    static constexpr int NONE = -1;
    static constexpr int LINE_UP = 21;
    static constexpr int LINE_DOWN = 22;
    static constexpr int PAGE_UP = 23;
    static constexpr int PAGE_DOWN = 24;
    static constexpr int TOP = 25;
    static constexpr int END = 26;
    // Width of the bar and height of the thumb, in pixels.
    static constexpr int BAR_WIDTH = 21;
    static constexpr int THUMB_HEIGHT = 20;

    // Every rectangle becomes empty at (right edge of bounds, bounds.y): no hit areas.
    void reset(const zekRect& bounds);

    // Whether the bar shows on a scrollable component; narrows area to the part left of the bar.
    // May paint the component once into drawable so that it can work out its page size.
    bool decide(zekComponent& component, zekDrawable* drawable, zekRect& area);
    // Lays the buttons, track and thumb out in the bar rectangle of the last decide and draws them.
    void draw(zekComponent& component, zekDrawable* drawable);

    // A left press at (x, y): presses a button or pages through the track or starts a thumb drag.
    void press(zekComponent& component, int x, int y);
    // Ends a press or drag. Answers whether the component's own onMouseReleased should follow
    // (not when a button was pressed and the pointer left it).
    bool release(zekComponent& component, int x, int y);
    // A move during a thumb drag; answers false when the component's onMouseMoved should get it.
    bool drag(zekComponent& component);
    // Ends a thumb drag without anything else (a double click).
    void clearDrag() { dragStart = -1; }

    bool isDragging() const { return dragStart >= 0; }
    bool isShown() const { return shown; }
    const zekRect& getBar() const { return bar; }

    zekRect track;
    zekRect thumb;
    zekRect lineUp;
    zekRect lineDown;
    zekRect pageUp;
    zekRect pageDown;
    zekRect top;
    zekRect end;
    int pressedPart = NONE;
    // Pointer y at the last thumb movement; -1 when no drag is in progress.
    int dragStart = -1;

private:
    // The button of a part code, or null.
    const zekRect* button(int part) const;
    // Performs a button's action on the component's position; true when it changed.
    static bool perform(zekComponent& component, int part);
    static void pageDownFrom(zekComponent& component, std::int64_t range, std::int64_t pos,
                             std::int64_t page);

    zekRect bar;
    bool shown = false;
};
