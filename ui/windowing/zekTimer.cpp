#include "ui/windowing/zekTimer.h"

#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekFrame.h"

namespace {

INativeWindow* mainNativeWindow() {
    zekFrame* frame = getApplication().getMainWindow();
    return frame ? &frame->getNativeWindow() : nullptr;
}

std::uintptr_t timerIdOf(zekTimer* timer) {
    return reinterpret_cast<std::uintptr_t>(timer);
}

} // namespace

zekTimer::zekTimer() = default;

zekTimer::~zekTimer() {
    if (!stopped && handler) stop();
}

void zekTimer::start(zekTimerHandler* timerHandler, int intervalMs, int timerValue) {
    if (timerHandler == nullptr) return;
    INativeWindow* native = mainNativeWindow();
    if (native == nullptr) return;
    try {
        native->startTimer(timerIdOf(this), intervalMs, &zekTimer::tick);
    } catch (...) {
        return;
    }
    handler = timerHandler;
    interval = intervalMs;
    value = timerValue;
    stopped = 0;
}

int zekTimer::stop() {
    if (stopped) return 0;
    stopped = 1;
    INativeWindow* native = mainNativeWindow();
    if (native == nullptr) return 0;
    try {
        return native->killTimer(timerIdOf(this));
    } catch (...) {
        return 0;
    }
}

void zekTimer::tick(std::uintptr_t timerId) {
    auto* timer = reinterpret_cast<zekTimer*>(timerId);
    if (timer == nullptr || timer->handler == nullptr) return;
    try {
        timer->handler->timerFired(timer->id);
    } catch (...) {
        // A failing handler must not end the loop; the timer keeps running.
    }
}
