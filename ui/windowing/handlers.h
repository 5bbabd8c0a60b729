#pragma once

#include <cstdint>

class ActionEvent;
class SelectionEvent;
class ChangeEvent;
class MouseEvent;

// The one-operation interfaces through which components report to application code. A component
// holds them as non-owning links; the handler runs synchronously on the user-interface thread and
// tells senders apart by the event's source id.

class zekActionHandler {
public:
    virtual ~zekActionHandler() = default;
    virtual void actionPerformed(ActionEvent* event) = 0;
};

class zekSelectionHandler {
public:
    virtual ~zekSelectionHandler() = default;
    virtual void selectionPerformed(SelectionEvent* event) = 0;
};

class zekDataChangeHandler {
public:
    virtual ~zekDataChangeHandler() = default;
    virtual void dataChanged(ChangeEvent* event) = 0;
};

class zekMouseHandler {
public:
    virtual ~zekMouseHandler() = default;
    virtual void mousePerformed(MouseEvent* event) = 0;
};

// Called by a running zekTimer with the timer's id, so that one handler can serve several timers.
class zekTimerHandler {
public:
    virtual ~zekTimerHandler() = default;
    virtual void timerFired(std::int64_t id) = 0;
};
