#pragma once

#include "ui/windowing/events.h"
#include "ui/windowing/zekGraphics.h"

class zekWindow;

// What the native sides of dialogs and the frame share: the back buffer their content paints
// into, the surface the native window shows it through, and the steps of showing the window and
// running a message loop for it.
class WindowPeer {
public:
    WindowPeer();
    virtual ~WindowPeer();

    zekGraphics& getSurface() { return surface; }
    zekGraphics& getBackBuffer() { return backBuffer; }
    int getBackBufferWidth() const { return backBufferWidth; }
    int getBackBufferHeight() const { return backBufferHeight; }
    // Re-creates the back buffer when its size differs from the given one.
    void fitBackBuffer(int w, int h);
    // Creates the back buffer afresh at the given size.
    void createBackBuffer(int w, int h);

    // The back buffer, first fitted to the window's client area.
    zekDrawable* getGraphics(zekWindow& window);
    // Lays the content panel over the client area and paints it into the back buffer.
    void paint(zekWindow& window);

    // An event of the window's life: id and source id are the window's.
    static WindowEvent windowEvent(zekWindow& window);

protected:
    // The back buffer's size when the native window is created.
    static constexpr int kInitialBufferWidth = 1200;
    static constexpr int kInitialBufferHeight = 1000;

    // Before the window shows, the content panel takes the client area's size.
    static void fitContentPanel(zekWindow& window);
    // Shows the native window; the window then takes the client area as its bounds.
    static void showWindow(zekWindow& window, bool maximised);
    // Dispatches messages until *closed is set (never, for null) or the quit message comes; the
    // window hears onOpened once the first message is dispatched. 1 when the quit message ended
    // the loop, with its code in exitCode.
    static int runMessageLoop(zekWindow& window, WindowEvent& openedEvent, const int* closed, int& exitCode);

private:
    zekGraphics surface;
    zekGraphics backBuffer;
    int backBufferWidth = 0;
    int backBufferHeight = 0;
};
