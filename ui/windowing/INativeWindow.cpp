#include "ui/windowing/INativeWindow.h"

#include "ui/windowing/Win32Window.h"
#include "ui/windowing/windowProc.h"

#include <algorithm>

namespace {
INativePlatform* g_platform = nullptr;
} // namespace

INativePlatform& nativePlatform() {
    return g_platform ? *g_platform : gtkNativePlatform();
}

void setNativePlatform(INativePlatform* platform) {
    g_platform = platform;
}

void closeAllTopLevelWindows(INativeWindow* mainWindow) {
    if (mainWindow == nullptr) return;
    INativePlatform& platform = nativePlatform();
    // Message boxes first: their own loops would otherwise keep the program waiting.
    platform.closeForeignWindows();
    std::vector<INativeWindow*> windows = platform.topLevelWindows();
    // Newest first: a nested dialog closes before the dialog that opened it.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        INativeWindow* window = *it;
        if (window == mainWindow) continue;
        // A close may have taken other windows with it.
        std::vector<INativeWindow*> alive = platform.topLevelWindows();
        if (std::find(alive.begin(), alive.end(), window) == alive.end() || !window->exists()) continue;
        NativeMessage close;
        close.kind = NativeMessageKind::Close;
        windowProcedure(*window, close);
    }
    NativeMessage close;
    close.kind = NativeMessageKind::Close;
    mainWindow->postMessage(close);
}
