#pragma once

#include "ui/windowing/handlers.h"

#include <cstdint>

// A repeating timer on the application's main window that calls its handler with the timer's id
// on the user-interface thread, through whichever loop is running (the main loop or a modal
// dialog's). Its ticks never pass through the window procedure. Destroying a running timer stops
// it first, so no tick reaches a destroyed object.
class zekTimer {
public:
    zekTimer();
    virtual ~zekTimer();
    zekTimer(const zekTimer&) = delete;
    zekTimer& operator=(const zekTimer&) = delete;

    void setId(std::int64_t value) { id = value; }
    std::int64_t getId() const { return id; }

    // Starts (or restarts with the new interval) ticking every interval milliseconds. Nothing
    // when the handler is null or there is no main window yet.
    void start(zekTimerHandler* timerHandler, int intervalMs, int timerValue);
    // 0 when already stopped; else the platform's answer to killing the timer (0 without a
    // main window).
    int stop();

    zekTimerHandler* getHandler() const { return handler; }
    int getInterval() const { return interval; }
    int getValue() const { return value; }
    int isStopped() const { return stopped; }

    // The platform's callback: the timer id is the timer object's address.
    static void tick(std::uintptr_t timerId);

private:
    zekTimerHandler* handler = nullptr;
    int interval = 0;
    int value = 0;
    std::int64_t id = 0;
    int stopped = 0;
};
