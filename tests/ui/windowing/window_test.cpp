// Focus, Tab order, key and mouse routing of a window, and the frame's main loop, driven through
// the window procedure over the fake native layer.

#include "support/FakeNativeWindow.h"
#include "support/windowRecorders.h"
#include "ui/windowing/windowProc.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekFrame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool contains(const CallLog& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

std::string idText(const zekComponent& c) {
    return std::to_string(c.getId());
}

// A dialog with components laid out by hand (no paint runs, so no layout moves them):
// a at (10,10), b not focusable, c disabled, then panel p holding d and e.
class RoutingTest : public ::testing::Test {
protected:
    RoutingTest()
        : dialog(log), a(log, "a"), b(log, "b"), c(log, "c"), p(log, "p"), d(log, "d"), e(log, "e") {
        zekTablePanel* content = dialog.getContentPanel();
        content->setBounds(0, 0, 400, 300);
        content->add(&a, 0, 0, 1, 1);
        content->add(&b, 0, 1, 1, 1);
        content->add(&c, 0, 2, 1, 1);
        content->add(&p, 0, 3, 1, 1);
        p.add(&d, 0, 0, 1, 1);
        p.add(&e, 1, 0, 1, 1);
        a.setBounds(10, 10, 100, 20);
        b.setBounds(10, 40, 100, 20);
        b.setFocusable(0);
        c.setBounds(10, 70, 100, 20);
        c.setEnabled(0);
        p.setBounds(0, 100, 400, 100);
        d.setBounds(10, 110, 100, 20);
        e.setBounds(200, 110, 100, 20);
        native = &dialog.attach();
    }

    void focus(zekComponent& component) { getApplication().setFocusedComponentId(component.getId()); }
    int focusedId() { return getApplication().getFocusedComponentId(); }

    FakePlatformScope scope;
    CallLog log;
    RecordingDialog dialog;
    RecordingComponent a, b, c;
    RecordingPanel p;
    RecordingComponent d, e;
    FakeNativeWindow* native = nullptr;
};

TEST_F(RoutingTest, KeysReachTheFocusedComponentByTheirRule) {
    struct Case {
        int keyCode;
        std::string op;
        bool reachesDisabled;
    };
    const std::vector<Case> cases = {
        {zekKey::Up, "up", true},
        {zekKey::Down, "down", true},
        {zekKey::PageUp, "pageUp", true},
        {zekKey::PageDown, "pageDown", true},
        {zekKey::Left, "left", true},
        {zekKey::Right, "right", true},
        {zekKey::Home, "home", true},
        {zekKey::End, "end", true},
        {zekKey::Insert, "insert", false},
        {zekKey::Delete, "delete", false},
        {zekKey::Backspace, "backspace", false},
        {zekKey::Enter, "enter", false},
        {zekKey::Escape, "escape", false},
        {112, "f1", false},
        {116, "f5", false},
        {123, "f12", false},
    };
    for (const bool enabled : {true, false}) {
        a.setEnabled(enabled ? 1 : 0);
        focus(a);
        for (const Case& k : cases) {
            log.clear();
            native->key(k.keyCode);
            const bool expected = enabled || k.reachesDisabled;
            EXPECT_EQ(contains(log, "a " + k.op + " " + std::to_string(k.keyCode)), expected)
                << k.op << (enabled ? " enabled" : " disabled");
        }
    }
}

TEST_F(RoutingTest, OnlyTypableCharactersReachTheFocusedComponent) {
    focus(a);
    struct Case {
        int unit;
        bool ctrl;
        int expectedCode; // 0: dropped
    };
    const std::vector<Case> cases = {
        {'a', false, 'a'}, {'7', false, '7'}, {' ', false, ' '}, {'~', false, '~'},
        {8, false, 0},     {9, false, 0},     {13, false, 0},    {27, false, 0},
        {96, false, 0},    {127, false, 0},   {3, true, 67}, // Ctrl+C arrives as 3 and becomes "C" with Ctrl
                                                             // set
    };
    for (const Case& k : cases) {
        log.clear();
        native->typed(k.unit, false, k.ctrl);
        if (k.expectedCode == 0) {
            EXPECT_TRUE(log.empty()) << k.unit;
        } else {
            ASSERT_TRUE(contains(log, "a char " + std::to_string(k.expectedCode))) << k.unit;
            EXPECT_EQ(a.lastKey.keyChar, k.expectedCode);
            EXPECT_EQ(a.lastKey.ctrl, k.ctrl ? 1 : 0);
        }
    }
    // A disabled component types nothing.
    a.setEnabled(0);
    log.clear();
    native->typed('x');
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutingTest, EnterAndEscapeGoToTheDialogsActionsWhenAsked) {
    focus(a);
    native->key(zekKey::Enter);
    native->key(zekKey::Escape);
    EXPECT_EQ(log, (CallLog{"a enter 13", "a escape 27"}));

    // Even a component that wants Enter for itself (a multi-line editor) is passed by.
    log.clear();
    dialog.setDefaultActionOnEnter(1);
    dialog.setCancelActionOnEscape(1);
    native->key(zekKey::Enter);
    native->key(zekKey::Escape);
    EXPECT_EQ(log, (CallLog{"dialog defaultAction", "dialog cancelAction"}));
}

TEST_F(RoutingTest, TabWalksTheFocusableEnabledComponentsInPreOrderAndWraps) {
    focus(a);
    const std::vector<std::pair<bool, RecordingComponent*>> steps = {
        {false, &d}, {false, &e}, {false, &a}, {true, &e}, {true, &d}, {true, &a},
    };
    for (const auto& [shift, expected] : steps) {
        native->key(zekKey::Tab, shift);
        EXPECT_EQ(focusedId(), expected->getId()) << (shift ? "shift+tab" : "tab");
    }

    // The old holder hears of the change after the new id is in place; both get the new id.
    log.clear();
    native->key(zekKey::Tab);
    EXPECT_EQ(log, (CallLog{"a tab 9", "a focusLost " + idText(d), "d focusGained " + idText(d)}));
    EXPECT_EQ(a.focusIdWhenLost, d.getId());
}

TEST_F(RoutingTest, TabKeptByTheComponentOrWithNothingToMoveToLeavesTheFocus) {
    focus(d);
    d.keepsTab = 1;
    native->key(zekKey::Tab);
    EXPECT_EQ(focusedId(), d.getId());

    // Every other focusable component disabled: the walk comes back to the holder.
    d.keepsTab = 0;
    a.setEnabled(0);
    e.setEnabled(0);
    log.clear();
    native->key(zekKey::Tab);
    native->key(zekKey::Tab, true);
    EXPECT_EQ(focusedId(), d.getId());
    EXPECT_FALSE(contains(log, "d focusLost " + idText(d)));

    // With no holder in the window and nothing that qualifies, the focus does not move.
    d.setEnabled(0);
    getApplication().setFocusedComponentId(-1);
    native->key(zekKey::Tab);
    EXPECT_EQ(focusedId(), -1);
}

TEST_F(RoutingTest, FocusHeldInAnotherWindowDropsKeysUntilTheWindowGainsTheFocus) {
    CallLog otherLog;
    RecordingDialog other(otherLog, "other");
    RecordingComponent elsewhere(otherLog, "elsewhere");
    other.getContentPanel()->add(&elsewhere, 0, 0, 1, 1);
    focus(elsewhere);

    native->key(zekKey::Down);
    native->typed('a');
    EXPECT_TRUE(log.empty());

    // Gaining the native focus gives it to the first focusable, enabled and visible component;
    // the holder in the other window is not told.
    NativeMessage gained;
    gained.kind = NativeMessageKind::SetFocus;
    native->deliver(gained);
    EXPECT_EQ(focusedId(), a.getId());
    EXPECT_EQ(log, (CallLog{"a focusGained " + idText(a)}));
    EXPECT_TRUE(otherLog.empty());
    EXPECT_EQ(native->caretsCreated, 1);

    // From now on the window's holder gets the focus changes of the native window.
    log.clear();
    NativeMessage lost;
    lost.kind = NativeMessageKind::KillFocus;
    native->deliver(lost);
    native->deliver(gained);
    EXPECT_EQ(log, (CallLog{"a focusLost " + idText(dialog), "a focusGained " + idText(dialog)}));
    EXPECT_EQ(native->caretsDestroyed, 1);
}

TEST_F(RoutingTest, PressesPreferTheTopmostLeafAndContainersCatchTheRest) {
    // A label lying over the panel takes the press.
    RecordingComponent label(log, "label");
    p.add(&label, 0, 1, 1, 1);
    label.setBounds(50, 150, 50, 20);
    native->mouse(NativeMessageKind::LeftButtonDown, 60, 155);
    EXPECT_EQ(log, (CallLog{"label pressed 60,155"}));
    EXPECT_EQ(native->focusTaken, 1);
    EXPECT_EQ(dialog.getPressedComponent(), &label);

    // While the button is held every move goes to the pressed component, and so does the release.
    log.clear();
    native->mouse(NativeMessageKind::MouseMove, 300, 10);
    native->mouse(NativeMessageKind::LeftButtonUp, 300, 10);
    EXPECT_EQ(log, (CallLog{"label moved 300,10", "label released 300,10"}));
    EXPECT_EQ(dialog.getPressedComponent(), nullptr);

    // A double click on a disabled button goes to the panel beneath it.
    log.clear();
    label.setEnabled(0);
    native->mouse(NativeMessageKind::LeftDoubleClick, 60, 155);
    EXPECT_EQ(log, (CallLog{"p double 60,155"}));

    // Presses reach disabled components; their own operations decide.
    log.clear();
    native->mouse(NativeMessageKind::LeftButtonDown, 60, 155);
    native->mouse(NativeMessageKind::RightButtonDown, 20, 75);
    EXPECT_EQ(log, (CallLog{"label pressed 60,155", "c right 20,75"}));

    // A press on empty space leaves the pressed component as it was.
    native->mouse(NativeMessageKind::LeftButtonDown, 390, 290);
    EXPECT_EQ(dialog.getPressedComponent(), &label);
}

TEST_F(RoutingTest, ReleaseWithoutPressGoesToTheFirstEnabledLeafUnderThePointer) {
    native->mouse(NativeMessageKind::LeftButtonUp, 20, 75); // c is disabled
    native->mouse(NativeMessageKind::LeftButtonUp, 20, 15);
    EXPECT_EQ(log, (CallLog{"a released 20,15"}));
}

TEST_F(RoutingTest, MovesTellTheTargetAndThePreviouslyHoveredComponent) {
    native->mouse(NativeMessageKind::MouseMove, 20, 15);
    native->mouse(NativeMessageKind::MouseMove, 21, 15);
    EXPECT_EQ(log, (CallLog{"a moved 20,15", "a moved 21,15", "a moved 21,15"}));

    log.clear();
    native->mouse(NativeMessageKind::MouseMove, 20, 115);
    EXPECT_EQ(log, (CallLog{"d moved 20,115", "a moved 20,115"}));
    EXPECT_EQ(dialog.getHoveredComponent(), &d);

    // Outside the content panel: the last hovered one clears its look.
    log.clear();
    native->mouse(NativeMessageKind::MouseMove, 500, 500);
    EXPECT_EQ(log, (CallLog{"d moved 500,500"}));
    EXPECT_EQ(dialog.getHoveredComponent(), nullptr);
}

TEST_F(RoutingTest, WheelGoesToTheComponentUnderThePointerInClientCoordinates) {
    NativeMessage wheel;
    wheel.kind = NativeMessageKind::MouseWheel;
    wheel.x = 20 + native->originX; // screen coordinates
    wheel.y = 115 + native->originY;
    wheel.wheelDelta = -120;
    EXPECT_TRUE(native->deliver(wheel));
    EXPECT_EQ(log, (CallLog{"d wheel -120 at 20,115"}));
}

TEST_F(RoutingTest, SizeMessageGivesTheWindowTheInclusiveClientSizeAndTellsItsComponents) {
    native->clientWidth = 640;
    native->clientHeight = 480;
    NativeMessage size;
    size.kind = NativeMessageKind::Size;
    native->deliver(size);
    EXPECT_EQ(dialog.getWidth(), 641);
    EXPECT_EQ(dialog.getHeight(), 481);
    // Only visible and enabled components hear of it; c is disabled.
    EXPECT_TRUE(contains(log, "a resized"));
    EXPECT_FALSE(contains(log, "c resized"));
    // The repaint showed the window.
    ASSERT_FALSE(native->presents.empty());
    EXPECT_EQ(native->presents.back().width, 641);
}

TEST_F(RoutingTest, ModifiedFlagStaysUntilCleared) {
    dialog.setModified(1);
    native->key(zekKey::Tab);
    native->mouse(NativeMessageKind::LeftButtonDown, 20, 15);
    EXPECT_EQ(dialog.isModified(), 1);
    dialog.setModified(0);
    EXPECT_EQ(dialog.isModified(), 0);
}

TEST(WindowTest, NativeServicesWithoutANativeWindowLeaveTheirOutputsAlone) {
    FakePlatformScope scope;
    CallLog log;
    RecordingDialog dialog(log);
    zekRect rect(1, 2, 3, 4);
    EXPECT_EQ(dialog.getClientRect(rect), 0);
    EXPECT_EQ(rect.x, 1);
    EXPECT_EQ(rect.width, 3);
    EXPECT_EQ(dialog.getClientWidth(), 0);
    zekPoint point(5, 6);
    dialog.clientToScreen(point);
    EXPECT_EQ(point.x, 5);
    int px = -1;
    int py = -1;
    dialog.getCursorPos(px, py);
    EXPECT_EQ(px, 0);
    EXPECT_EQ(py, 0);
    dialog.setTitle(u"Stored");
    EXPECT_EQ(dialog.getTitle().compare(u"Stored"), 0);
    // The menu bar needs a native window; the flag is set either way.
    EXPECT_EQ(dialog.setMenu(nullptr), 0);
    EXPECT_EQ(dialog.getHasMenu(), 1);

    // With the window there, the conversions go through it.
    FakeNativeWindow& native = dialog.attach();
    scope.platform.pointerX = 110;
    scope.platform.pointerY = 220;
    dialog.getCursorPos(px, py);
    EXPECT_EQ(px, 100);
    EXPECT_EQ(py, 200);
    EXPECT_EQ(dialog.setCursor(3), 1);
    EXPECT_EQ(native.cursorKind, 3);
}

TEST(WindowTest, TooltipRequestsIgnoreEmptyTexts) {
    FakePlatformScope scope;
    CallLog log;
    RecordingDialog dialog(log);
    RecordingComponent field(log, "field");
    dialog.getContentPanel()->add(&field, 0, 0, 1, 1);
    field.setBounds(10, 10, 100, 20);
    field.setTooltipText(u"Help text");
    KeyEvent f1;
    field.zekComponent::onF1(f1);
    EXPECT_EQ(dialog.getTooltipRequestText().compare(u"Help text"), 0);
    EXPECT_EQ(dialog.getTooltipRequestRect().y, 30);
    EXPECT_EQ(dialog.getTooltipRequestRect().width, 300);
    dialog.showTooltip(0, 0, u"");
    EXPECT_EQ(dialog.getTooltipRequestText().compare(u"Help text"), 0);
}

// ---- The frame and the main loop ----

class RecordingFrame : public zekFrame {
public:
    explicit RecordingFrame(CallLog& log) : m_log(log) {}
    void onOpening(WindowEvent&) override { m_log.push_back("frame opening"); }
    void onOpened(WindowEvent&) override { m_log.push_back("frame opened"); }
    int canClose(WindowEvent&) override {
        m_log.push_back("frame canClose");
        return allowClose;
    }
    void onClosed(WindowEvent&) override { m_log.push_back("frame closed"); }
    FakeNativeWindow& fake() { return static_cast<FakeNativeWindow&>(getNativeWindow()); }
    int allowClose = 1;

private:
    CallLog& m_log;
};

TEST(FrameTest, RunShowsTheFrameMaximisedOnEveryScreenAndEndsWithTheClose) {
    for (const int screenW : {800, 1024, 1920}) {
        FakePlatformScope scope;
        scope.platform.screenW = screenW;
        scope.platform.screenH = 700;
        CallLog log;
        RecordingFrame frame(log);
        EXPECT_EQ(getApplication().getMainWindow(), &frame);
        FakeNativeWindow& native = frame.fake();
        ASSERT_TRUE(native.exists());
        EXPECT_EQ(native.params.kind, NativeWindowKind::Frame);
        EXPECT_FALSE(native.isVisible());

        // A title set while hidden is only stored; run makes it the caption.
        frame.setTitle(u"QuvoCellular");
        EXPECT_EQ(native.captions, (std::vector<std::string>{""}));

        scope.platform.then([&] {
            EXPECT_TRUE(native.isVisible());
            native.deliver(NativeMessage{NativeMessageKind::Close});
        });
        EXPECT_EQ(frame.run(), 1);
        EXPECT_FALSE(scope.platform.ranDry);
        EXPECT_TRUE(native.shownMaximised);
        EXPECT_EQ(native.placement.width, screenW);
        EXPECT_EQ(native.placement.height, 700 - 35);
        EXPECT_EQ(native.captions.back(), "QuvoCellular");
        EXPECT_EQ(frame.getWidth(), screenW + 1);
        // onOpened follows the first message, which here was the close itself.
        EXPECT_EQ(log, (CallLog{"frame opening", "frame canClose", "frame opened", "frame closed"}));
        EXPECT_FALSE(native.exists());
        EXPECT_EQ(scope.platform.quitsPosted, (std::vector<int>{0}));
        // The signals were watched while the loop ran, and not afterwards.
        EXPECT_EQ(scope.platform.signalTargets, (std::vector<INativeWindow*>{&native, nullptr}));
    }
}

TEST(FrameTest, RefusedCloseKeepsTheLoopRunning) {
    FakePlatformScope scope;
    CallLog log;
    RecordingFrame frame(log);
    frame.allowClose = 0;
    FakeNativeWindow& native = frame.fake();
    scope.platform.then([&] { EXPECT_EQ(frame.closeWindow(), 1); });
    scope.platform.then([&] {
        EXPECT_TRUE(native.exists());
        frame.allowClose = 1;
        frame.closeWindow();
    });
    EXPECT_EQ(frame.run(), 1);
    EXPECT_FALSE(scope.platform.ranDry);
    EXPECT_EQ(std::count(log.begin(), log.end(), "frame canClose"), 2);
}

TEST(FrameTest, WithoutANativeWindowRunAnswersZeroAtOnce) {
    FakePlatformScope scope;
    CallLog log;
    RecordingFrame frame(log);
    frame.getNativeWindow().destroy();
    EXPECT_EQ(frame.run(), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scope.platform.pumps, 0);
}

TEST(FrameTest, TerminationClosesEveryOtherWindowFirstAndTheFrameLast) {
    FakePlatformScope scope;
    CallLog log;
    RecordingFrame frame(log);
    RecordingDialog outer(log, "outer");
    RecordingDialog inner(log, "inner");
    scope.platform.then([&] { outer.showModal(&frame); });
    outer.onOpeningStep = [&] {
        scope.platform.next([&] { inner.showModal(&outer); });
        inner.onOpeningStep = [&] { scope.platform.next([&] { EXPECT_TRUE(scope.platform.terminate()); }); };
    };
    EXPECT_EQ(frame.run(), 1);
    EXPECT_FALSE(scope.platform.ranDry);
    EXPECT_EQ(scope.platform.foreignCloses, 1);

    // The inner dialog closes first, then the outer one; the frame's close comes from the loop.
    std::vector<std::string> closes;
    for (const std::string& line : log) {
        if (line.find("canClose") != std::string::npos) closes.push_back(line);
    }
    EXPECT_EQ(closes, (std::vector<std::string>{"inner canClose", "outer canClose", "frame canClose"}));
    EXPECT_EQ(log.back(), "frame closed");
}

TEST(FrameTest, IconNeedsTheNativeWindow) {
    FakePlatformScope scope;
    CallLog log;
    RecordingFrame frame(log);
    frame.setIcon(u"/no/such/icon.ico");
    EXPECT_EQ(frame.fake().icons, (std::vector<std::string>{"/no/such/icon.ico"}));
    frame.getNativeWindow().destroy();
    frame.setIcon(u"/other.ico");
    EXPECT_EQ(frame.fake().icons.size(), 1u);
}

TEST(FrameTest, DestroyingTheFrameForgetsItAsTheMainWindow) {
    FakePlatformScope scope;
    {
        CallLog log;
        RecordingFrame frame(log);
        EXPECT_EQ(getApplication().getMainWindow(), &frame);
    }
    EXPECT_EQ(getApplication().getMainWindow(), nullptr);
}

} // namespace
