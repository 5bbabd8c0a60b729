#pragma once

// A dialog over the fake native layer that holds the choice widget under test in its content panel, so
// that keys, presses and the wheel reach it through the window procedure, and a handler that
// records the selection events.

#include "ui/windowing/events.h"
#include "ui/windowing/support/FakeNativeWindow.h"
#include "ui/windowing/support/windowRecorders.h"
#include "ui/windowing/zekApplication.h"

#include <string>
#include <vector>

struct SeenSelection {
    std::int64_t id;
    std::int64_t sourceId;
    std::string first;
    std::string second;
    std::string previousItem;
    std::string newItem;
};

class SelectionLog : public zekSelectionHandler {
public:
    void selectionPerformed(SelectionEvent* e) override {
        seen.push_back({e->id, e->sourceId, e->firstText.toUtf8(), e->secondText.toUtf8(),
                        e->firstItemText.toUtf8(), e->secondItemText.toUtf8()});
    }
    std::vector<SeenSelection> seen;
};

// Client area 800 x 600 at (10, 20) of the screen.
class WidgetWindow {
public:
    WidgetWindow() : dialog(log) {
        native = &dialog.attach(800, 600);
        dialog.getContentPanel()->setBounds(0, 0, 800, 600);
    }
    void hold(zekComponent& component) {
        static_cast<zekContainer*>(dialog.getContentPanel())->add(&component);
        component.setParent(dialog.getContentPanel());
    }
    void focus(zekComponent& component) { getApplication().setFocusedComponentId(component.getId()); }
    void wheel(int clientX, int clientY, int delta) {
        NativeMessage message;
        message.kind = NativeMessageKind::MouseWheel;
        message.x = clientX + native->originX;
        message.y = clientY + native->originY;
        message.wheelDelta = delta;
        native->deliver(message);
    }
    void press(int clientX, int clientY) {
        native->mouse(NativeMessageKind::LeftButtonDown, clientX, clientY);
        native->mouse(NativeMessageKind::LeftButtonUp, clientX, clientY);
    }

    FakePlatformScope scope;
    CallLog log;
    RecordingDialog dialog;
    FakeNativeWindow* native = nullptr;
};
