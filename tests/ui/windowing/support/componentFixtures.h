#pragma once

// Small stand-ins for the component tests: a host that gives its children an off-screen drawable
// (as a window gives its back buffer), components that record what reaches them, and a message
// service that answers at once.

#include "foundation/zekColor.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/support/colorChecks.h"
#include "ui/windowing/zekContainer.h"
#include "ui/windowing/zekDrawable.h"

#include <string>
#include <vector>

// The root of a test tree: answers getGraphics with an off-screen image and records tooltips.
class TestHost : public zekContainer {
public:
    explicit TestHost(int w = 400, int h = 300) {
        drawable.getNativeGraphic().createImage(w, h);
        setBounds(0, 0, w, h);
    }
    zekDrawable* getGraphics(zekComponent*) override {
        ++graphicsRequests;
        return &drawable;
    }
    void showTooltip(int px, int py, const zekString& text) override { tooltips.push_back({px, py, text}); }
    void place(zekComponent* child) {
        add(child);
        child->setParent(this);
    }
    zekColor pixel(int px, int py) {
        zekColor color;
        drawable.getNativeGraphic().getPixel(px, py, color);
        return color;
    }

    struct Tooltip {
        int x;
        int y;
        zekString text;
    };
    zekDrawable drawable;
    int graphicsRequests = 0;
    std::vector<Tooltip> tooltips;
};

// A component of a chosen class name that fills its paint rectangle with one colour and counts
// its paints.
class Probe : public zekComponent {
public:
    explicit Probe(const char16_t* name = u"zekComponent", zekColor fill = zekColor(0, 0, 255))
        : fillColor(fill) {
        className = name;
    }
    void paint(zekDrawable* drawable, const zekRect& rect) override {
        ++paints;
        lastRect = rect;
        if (rect.width > 0 && rect.height > 0) drawable->fillRect(rect, fillColor);
    }
    zekColor fillColor;
    int paints = 0;
    zekRect lastRect;
};

// Records every box and answers questions with a fixed answer.
class RecordingMessages : public IMessageServices {
public:
    RecordingMessages() { setMessageServices(this); }
    ~RecordingMessages() override { setMessageServices(nullptr); }
    void showMessage(zekComponent* owner, MessageKind kind, const zekString& text,
                     const zekString& caption) override {
        boxes.push_back({owner, kind, text, caption, 0});
    }
    int askQuestion(zekComponent* owner, const zekString& text, const zekString& caption, int kind) override {
        boxes.push_back({owner, MessageKind::Information, text, caption, kind});
        return answer;
    }
    struct Box {
        zekComponent* owner;
        MessageKind kind;
        zekString text;
        zekString caption;
        int questionKind;
    };
    std::vector<Box> boxes;
    int answer = 2;
};
