#pragma once

// The input dialogs run through their static helpers over the fake native layer: a main frame to
// own them, the recording message boxes, and input delivered to the dialog that is up through its
// window's procedure, as the native layer would deliver it.

#include "ui/windowing/support/FakeNativeWindow.h"
#include "ui/windowing/support/FontConfig.h"
#include "ui/windowing/support/applicationFixtures.h"

#include "ui/windowing/events.h"
#include "ui/windowing/windowProc.h"
#include "ui/windowing/zekFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

class OwnerFrame : public zekFrame {
public:
    void actionPerformed(ActionEvent*) override {}
    FakeNativeWindow& fake() { return static_cast<FakeNativeWindow&>(getNativeWindow()); }
};

class DialogTest : public ::testing::Test {
public:
    DialogTest() { pinTestFonts(); }

    FakePlatformScope scope;
    apptest::MessageLog messages;
    OwnerFrame frame;

    FakePlatform& platform() { return scope.platform; }
    // The native window of the dialog that is up (the newest window).
    FakeNativeWindow& top() { return *platform().live.back(); }
    // The dialog that is up, as its class.
    template <class D> D& shown() {
        D* dialog = dynamic_cast<D*>(top().userData);
        if (dialog == nullptr) throw std::logic_error("another window is up");
        return *dialog;
    }
    // Whether that dialog is still the window that is up.
    bool stillUp(zekWindow& dialog) { return top().userData == &dialog && top().exists(); }
    // Runs the step once the dialog is up; several steps run one message each.
    void then(std::function<void()> step) { platform().then(std::move(step)); }

    void click(zekComponent& component) {
        const int px = component.getX() + component.getWidth() / 2;
        const int py = component.getY() + component.getHeight() / 2;
        top().mouse(NativeMessageKind::LeftButtonDown, px, py);
        top().mouse(NativeMessageKind::LeftButtonUp, px, py);
    }
    void clickAt(const zekRect& rect) {
        top().mouse(NativeMessageKind::LeftButtonDown, rect.x + rect.width / 2, rect.y + rect.height / 2);
        top().mouse(NativeMessageKind::LeftButtonUp, rect.x + rect.width / 2, rect.y + rect.height / 2);
    }
    void type(const std::u16string& text) {
        for (char16_t unit : text) top().typed(unit);
    }
    void key(int code) { top().key(code); }
    void closeBox() { top().deliver(NativeMessage{NativeMessageKind::Close}); }
    std::string lastBox() const { return messages.boxes.empty() ? "" : messages.boxes.back().text; }
};
