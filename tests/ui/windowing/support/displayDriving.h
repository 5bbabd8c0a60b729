#pragma once

// Helpers of the tests on a real display (Xvfb in the test run): input goes in through the X
// server (XTest, by xdotool), as a person's would.

#include "ui/windowing/INativeWindow.h"
#include "ui/windowing/zekFrame.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

typedef struct _GtkWidget GtkWidget;
typedef unsigned int guint;

// Runs xdotool with the arguments; true when it ran and succeeded.
bool xdotool(std::vector<std::string> args);

// Runs the main context until the condition holds; false after the timeout.
bool pumpUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

class zekComponent;
class zekWindow;
class zekRect;

// The window manager may still be placing a window after it maps, so a click at coordinates
// read at once can miss it: waits until the window's origin has held still for a while.
bool waitUntilPlaced(INativeWindow& window, int timeoutMs = 5000);

// Whether the window is shown and mapped by the X server.
bool isMapped(INativeWindow& window);
// Links the window to its component, shows it at the top left in the size and waits until it is
// mapped; false when it did not exist or never mapped.
bool showMapped(INativeWindow& window, zekWindow* component, int width, int height);

// The top-level window of a T that is shown and mapped; nullptr while there is none.
template <class T> T* shownWindow() {
    for (INativeWindow* window : nativePlatform().topLevelWindows()) {
        auto* found = dynamic_cast<T*>(window->getUserData());
        if (found && isMapped(*window)) return found;
    }
    return nullptr;
}

// A click through the X server at a point of the window's client area, at the middle of one of
// its components or of a rectangle (false for an empty one, as a cell not painted yet).
bool clickAt(zekWindow& window, int x, int y);
bool clickOn(zekWindow& window, zekComponent& component);
bool clickRect(zekWindow& window, const zekRect& rect);

// A frame to own the dialogs under test; it takes no commands of its own.
class OwnerFrame : public zekFrame {
public:
    void actionPerformed(ActionEvent*) override {}
};

// The text's width in the widget's font, bold as title bars draw it.
int boldTextWidth(GtkWidget* widget, const char* text);
// The width of the screen's work area.
int screenWorkWidth();

// The context menu on the screen, if one is up.
GtkWidget* shownMenu();

// While a menu's nested loop runs, waits for the menu to appear, notes where it is and the
// captions it shows, and types the keys. A menu still open at the deadline is closed so that the
// test cannot hang.
class MenuDriver {
public:
    explicit MenuDriver(std::vector<std::string> keys);
    ~MenuDriver();
    MenuDriver(const MenuDriver&) = delete;
    MenuDriver& operator=(const MenuDriver&) = delete;

    bool typed = false;
    int menuX = -1;
    int menuY = -1;
    // "-" for a separator.
    std::vector<std::string> captions;
    std::vector<bool> sensitive;

private:
    // A GLib source function (gboolean from gpointer).
    static int poll(void* data);

    std::vector<std::string> m_keys;
    std::chrono::steady_clock::time_point m_deadline;
    guint m_source = 0;
};
