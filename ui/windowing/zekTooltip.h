#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/windowing/handlers.h"

#include <cstdint>
#include <memory>

class INativeWindow;
class zekComponent;
class zekDrawable;
class zekTooltipBox;

// The help box of a window: a small pop-up window of its own, painted white with the text
// word-wrapped in it. It appears at once and stays until it loses the keyboard focus to another
// window, the user presses Escape in it, or it is asked to close; there is no delay and no
// automatic hiding. A shown box is not moved or repainted by a second request. User-interface
// thread only.
class zekTooltip : public zekTimerHandler {
public:
    zekTooltip();
    ~zekTooltip() override;
    zekTooltip(const zekTooltip&) = delete;
    zekTooltip& operator=(const zekTooltip&) = delete;

    // The tooltip starts no timer.
    void timerFired(std::int64_t id) override;

    // Stores the text; no repaint.
    void setText(const zekString& value) { text = value; }
    const zekString& getText() const { return text; }

    // Shows the box at (x, y) of the window's client area (the component's top-level window),
    // kept on the screen: at most to the last column and 40 pixels above the screen's bottom.
    // Silent when there is no window or the box cannot be made. borderless 0 gives a normal
    // framed window.
    void show(zekComponent* window, int x, int y, int width, int height, int borderless);
    // Closes a shown box; a hidden or missing one is left as it is.
    void close();
    // Paints the box's client area: white, the text centred and wrapped in "Arial" 9.
    void paint(zekDrawable* drawable, const zekRect& rect);
    // Paints the box now through its own back buffer.
    void repaint();

    // The box's native window while one exists, else null.
    INativeWindow* getNativeWindow() const;

private:
    std::unique_ptr<zekTooltipBox> box;
    zekString text;
    int closing = 0;
};

// The native touches the window interface does not offer: no decoration for a borderless box,
// kept above its owner, out of the task bar. Nothing for a native window of another platform.
void prepareTooltipNativeWindow(INativeWindow& box, INativeWindow* owner, int borderless);
