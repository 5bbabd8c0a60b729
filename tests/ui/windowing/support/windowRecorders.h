/*
 * Turns the calls that a window tree receives into lines of one shared log, so that a test can
 * compare their order across a dialog, its panels and its components. Each recorder keeps a
 * reference to the log, which must therefore outlive it. The handlers log and answer from fields
 * the test may set, and they do not call their base versions. RecordingDialog can also open its
 * fake native window directly, so a test can send it messages without a modal loop.
 */
#pragma once

// Components and windows for the window tests that write what reaches them into a shared log,
// one line per call: "<name> <operation>" plus the key code or position where it matters.

#include "FakeNativeWindow.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDialog.h"
#include "ui/windowing/zekTablePanel.h"

#include <functional>
#include <string>
#include <vector>

using CallLog = std::vector<std::string>;

class RecordingComponent : public zekComponent {
public:
    RecordingComponent(CallLog& log, std::string name) : m_log(log), m_name(std::move(name)) {}

    int onChar(KeyEvent& e) override { return key("char", e); }
    int onUp(KeyEvent& e) override { return key("up", e); }
    int onDown(KeyEvent& e) override { return key("down", e); }
    int onPageUp(KeyEvent& e) override { return key("pageUp", e); }
    int onPageDown(KeyEvent& e) override { return key("pageDown", e); }
    int onLeft(KeyEvent& e) override { return key("left", e); }
    int onRight(KeyEvent& e) override { return key("right", e); }
    int onHome(KeyEvent& e) override { return key("home", e); }
    int onEnd(KeyEvent& e) override { return key("end", e); }
    int onInsert(KeyEvent& e) override { return key("insert", e); }
    int onDelete(KeyEvent& e) override { return key("delete", e); }
    int onBackspace(KeyEvent& e) override { return key("backspace", e); }
    int onEnter(KeyEvent& e) override { return key("enter", e); }
    int onEscape(KeyEvent& e) override { return key("escape", e); }
    // The 1 from key() is dropped: the answer is keepsTab, 0 unless the test sets it, so both
    // outcomes of a Tab press can be tried.
    int onTab(KeyEvent& e) override {
        key("tab", e);
        return keepsTab;
    }
    int onF1(KeyEvent& e) override { return key("f1", e); }
    int onF5(KeyEvent& e) override { return key("f5", e); }
    int onF12(KeyEvent& e) override { return key("f12", e); }
    void onFocusGained(FocusEvent& e) override { note("focusGained", e.id); }
    void onFocusLost(FocusEvent& e) override {
        note("focusLost", e.id);
        // Asks the application while the loss is being reported, so a test can tell which
        // component counted as focused at that moment. The field stays -2 until the first loss.
        focusIdWhenLost = getApplication().getFocusedComponentId();
    }
    void onMousePressed(MouseEvent& e) override { mouse("pressed", e); }
    void onMouseReleased(MouseEvent& e) override { mouse("released", e); }
    void onDoubleClick(MouseEvent& e) override { mouse("double", e); }
    void onRightPressed(MouseEvent& e) override { mouse("right", e); }
    void onMouseMoved(MouseEvent& e) override { mouse("moved", e); }
    void onMouseWheel(MouseEvent& e) override {
        // The delta comes before the position: a component named "list" logs "list wheel -120 at
        // 5,7" for a delta of -120 at 5,7.
        m_log.push_back(m_name + " wheel " + std::to_string(e.wheelDelta) + " at " + std::to_string(e.x) +
                        "," + std::to_string(e.y));
    }
    void onResized() override { m_log.push_back(m_name + " resized"); }

    void setClass(const char16_t* name) { className = name; }

    int keepsTab = 0;
    int focusIdWhenLost = -2;
    // A copy, so the last key can still be read after its event is gone.
    KeyEvent lastKey;

private:
    // Shared by the key handlers: a key code of 13 in onEnter of a component named "ok" logs "ok
    // enter 13". The returned 1 is what the handlers pass on, except for onTab.
    int key(const char* op, KeyEvent& e) {
        lastKey = e;
        note(op, e.keyCode);
        return 1;
    }
    void mouse(const char* op, MouseEvent& e) {
        m_log.push_back(m_name + " " + op + " " + std::to_string(e.x) + "," + std::to_string(e.y));
    }
    // Takes a long long so that key codes and focus ids both fit.
    void note(const char* op, long long value) {
        m_log.push_back(m_name + " " + op + " " + std::to_string(value));
    }
    CallLog& m_log;
    std::string m_name;
};

// A panel that records like a component (containers receive presses that no leaf takes).
class RecordingPanel : public zekTablePanel {
public:
    // Releases, wheel turns, keys and lost focus are not overridden, so they leave no line in the
    // panel's name.
    RecordingPanel(CallLog& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void onMousePressed(MouseEvent& e) override { mouse("pressed", e); }
    void onDoubleClick(MouseEvent& e) override { mouse("double", e); }
    void onRightPressed(MouseEvent& e) override { mouse("right", e); }
    void onMouseMoved(MouseEvent& e) override { mouse("moved", e); }
    void onFocusGained(FocusEvent& e) override {
        m_log.push_back(m_name + " focusGained " + std::to_string(e.id));
    }

private:
    void mouse(const char* op, MouseEvent& e) {
        m_log.push_back(m_name + " " + op + " " + std::to_string(e.x) + "," + std::to_string(e.y));
    }
    CallLog& m_log;
    std::string m_name;
};

// A dialog that records its life and its actions, and can be scripted to close itself.
class RecordingDialog : public zekDialog {
public:
    explicit RecordingDialog(CallLog& log, std::string name = "dialog")
        : m_log(log), m_name(std::move(name)) {}

    void onOpening(WindowEvent& e) override {
        m_log.push_back(m_name + " opening");
        // Runs after the line above is logged, so whatever the step causes appears after
        // "opening". The test for an empty function is needed because calling one throws.
        if (onOpeningStep) onOpeningStep();
    }
    void onOpened(WindowEvent&) override { m_log.push_back(m_name + " opened"); }
    // Logs each question, whichever answer it gives; allowClose is 1 until the test changes it.
    int canClose(WindowEvent&) override {
        m_log.push_back(m_name + " canClose");
        return allowClose;
    }
    void onClosed(WindowEvent&) override { m_log.push_back(m_name + " closed"); }
    void defaultAction() override { m_log.push_back(m_name + " defaultAction"); }
    void cancelAction() override {
        m_log.push_back(m_name + " cancelAction");
        // Closing comes after the log line, so the lines it causes follow "cancelAction". By
        // default the call is only recorded and the dialog stays open.
        if (closeOnCancel) closeWindow();
    }
    void actionPerformed(ActionEvent* e) override {
        m_log.push_back(m_name + " action " + std::to_string(e->id));
    }

    // Opens the native window as the modal loop would and makes it the target of messages,
    // without running a loop.
    FakeNativeWindow& attach(int clientW = 400, int clientH = 300) {
        // The cast is unchecked, so the fake platform must be in place when the dialog gets its
        // native window.
        auto& native = static_cast<FakeNativeWindow&>(getNativeWindow());
        NativeWindowParams params;
        params.kind = NativeWindowKind::Dialog;
        native.create(params);
        native.clientWidth = clientW;
        native.clientHeight = clientH;
        native.setUserData(this);
        return native;
    }
    // Gives the same window as attach, but neither creates it nor sets its size.
    FakeNativeWindow& fake() { return static_cast<FakeNativeWindow&>(getNativeWindow()); }

    int allowClose = 1;
    bool closeOnCancel = false;
    std::function<void()> onOpeningStep;

private:
    CallLog& m_log;
    std::string m_name;
};
