#pragma once

#include "foundation/zekObject.h"
#include "foundation/zekString.h"

#include <cstdint>

// The platform's handle of a native window; opaque above the native peers.
using zekNativeWindow = void*;

// One user-interface event, from the window procedure to a component. Fields are public.
class Event : public zekObject {
public:
    Event();
    Event(const Event& other) = default;
    Event& operator=(const Event& other) = default;
    ~Event() override;

    std::int64_t getId() const { return id; }
    void setId(std::int64_t value) { id = value; }
    std::int64_t getSourceId() const { return sourceId; }
    void setSourceId(std::int64_t value) { sourceId = value; }

    // A command's id, or the id of the component that receives a mouse or focus event.
    std::int64_t id = 0;
    // The component that raised the event; -1 when none.
    std::int64_t sourceId = -1;
    std::int32_t x = 0; // client coordinates
    std::int32_t y = 0;
    std::int32_t screenX = 0;
    std::int32_t screenY = 0;
    zekString firstText;
    zekString secondText;
    zekNativeWindow window = nullptr;
    // Key-down: the virtual-key code. Typed character: the unit, plus 64 with Ctrl held.
    std::int32_t keyCode = 0;
    char16_t keyChar = 0;
    std::int32_t ctrl = 0;
    std::int32_t reservedModifier = 0;
    std::int32_t shift = 0;
    std::int32_t leftButton = 0;
    std::int32_t rightButton = 0;
    // Mouse: 1 for a press, 2 for a double click. Focus: the window gaining the focus.
    std::int32_t clickCount = 0;
    // Wheel: a multiple of 120, negative towards the user. Focus: the window losing the focus.
    std::int32_t wheelDelta = 0;
};

class MouseEvent : public Event {
public:
    using Event::Event;
};

class KeyEvent : public Event {
public:
    using Event::Event;
};

class FocusEvent : public Event {
public:
    using Event::Event;
};
