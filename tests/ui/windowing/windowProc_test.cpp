// The window procedure: its translation tables (GDK key values, modifier bits, control units,
// wheel steps, cursor names, the double-click order) and the events it builds for a window.

#include "support/FakeNativeWindow.h"
#include "support/componentFixtures.h"
#include "support/windowRecorders.h"
#include "ui/windowing/windowProc.h"
#include "ui/windowing/zekFrame.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks the mapping in groups: keypad keys share the code of their main-block twins, letters give
// the upper-case code whichever case GDK reports, and keys without a code give 0. The function
// keys run from 112 for F1 to 112 + 11 = 123 for F12; F13 is already outside and gives 0.
TEST(WindowProcTables, KeyValuesBecomeFrameworkKeyCodes) {
    struct Case {
        unsigned keyval;
        int code;
    };
    const std::vector<Case> cases = {
        {GDK_KEY_BackSpace, 8}, {GDK_KEY_Tab, 9},     {GDK_KEY_ISO_Left_Tab, 9}, {GDK_KEY_Return, 13},
        {GDK_KEY_KP_Enter, 13}, {GDK_KEY_Escape, 27}, {GDK_KEY_Page_Up, 33},     {GDK_KEY_Page_Down, 34},
        {GDK_KEY_End, 35},      {GDK_KEY_Home, 36},   {GDK_KEY_Left, 37},        {GDK_KEY_Up, 38},
        {GDK_KEY_Right, 39},    {GDK_KEY_Down, 40},   {GDK_KEY_KP_Down, 40},     {GDK_KEY_KP_Home, 36},
        {GDK_KEY_Insert, 45},   {GDK_KEY_Delete, 46}, {GDK_KEY_KP_Delete, 46},   {GDK_KEY_F1, 112},
        {GDK_KEY_F11, 122},     {GDK_KEY_F12, 123},   {GDK_KEY_a, 'A'},          {GDK_KEY_z, 'Z'},
        {GDK_KEY_H, 'H'},       {GDK_KEY_0, '0'},     {GDK_KEY_9, '9'},          {GDK_KEY_semicolon, 0},
        {GDK_KEY_Shift_L, 0},   {GDK_KEY_F13, 0},     {GDK_KEY_eacute, 0},
    };
    // The hex switch affects only the failure message, where the key value is easier to find in
    // GDK's list.
    for (const Case& c : cases) EXPECT_EQ(keyCodeFromKeyval(c.keyval), c.code) << std::hex << c.keyval;
}

TEST(WindowProcTables, ModifiersAndButtonsFromTheEventState) {
    const NativeModifiers none = modifiersFromState(0);
    EXPECT_FALSE(none.ctrl || none.shift || none.alt || none.leftButton || none.rightButton);
    // GDK numbers the left button 1, the middle one 2 and the right one 3, and Mod1 stands for
    // Alt.
    const NativeModifiers all = modifiersFromState(GDK_CONTROL_MASK | GDK_SHIFT_MASK | GDK_MOD1_MASK |
                                                   GDK_BUTTON1_MASK | GDK_BUTTON3_MASK);
    EXPECT_TRUE(all.ctrl && all.shift && all.alt && all.leftButton && all.rightButton);
    // The middle button and Caps Lock are no modifier of ours.
    const NativeModifiers other = modifiersFromState(GDK_BUTTON2_MASK | GDK_LOCK_MASK);
    EXPECT_FALSE(other.ctrl || other.shift || other.leftButton || other.rightButton);
}

// With Ctrl a letter gives its code minus 64, so 'A' (65) becomes 1 and 'Z' (90) becomes 26.
// Without Ctrl it gives 0, because the input method types it. Backspace, Tab, Enter and Escape
// give their own code as the unit, which means that Ctrl+H and Backspace both produce 8.
TEST(WindowProcTables, ControlUnitsOfKeysTheInputMethodDoesNotType) {
    struct Case {
        int code;
        bool ctrl;
        int unit;
    };
    const std::vector<Case> cases = {
        {'A', true, 1}, {'C', true, 3}, {'H', true, 8},  {'Z', true, 26}, {'A', false, 0}, {'5', true, 0},
        {8, false, 8},  {9, false, 9},  {13, false, 13}, {27, false, 27}, {37, false, 0},  {112, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(controlCharForKey(c.code, c.ctrl), c.unit) << c.code << " " << c.ctrl;
}

TEST(WindowProcTables, WheelStepsAndCursorNames) {
    // One step up or down is 120 units with the sign giving the direction; horizontal and smooth
    // scrolling produce no step.
    EXPECT_EQ(wheelDeltaFromScrollDirection(GDK_SCROLL_UP), 120);
    EXPECT_EQ(wheelDeltaFromScrollDirection(GDK_SCROLL_DOWN), -120);
    EXPECT_EQ(wheelDeltaFromScrollDirection(GDK_SCROLL_LEFT), 0);
    EXPECT_EQ(wheelDeltaFromScrollDirection(GDK_SCROLL_SMOOTH), 0);

    // Kinds 5 to 8 and 9 to 12 are the same four resize directions twice, so a kind and that kind
    // plus 4 share a name. Values outside the range, such as 13 and -4, fall back to the default
    // cursor.
    const std::vector<std::pair<int, const char*>> cursors = {
        {0, "default"},    {1, "default"},     {13, "default"},     {-4, "default"},    {2, "move"},
        {3, "pointer"},    {4, "wait"},        {5, "nwse-resize"},  {9, "nwse-resize"}, {6, "ns-resize"},
        {10, "ns-resize"}, {7, "nesw-resize"}, {11, "nesw-resize"}, {8, "ew-resize"},   {12, "ew-resize"},
    };
    for (const auto& [kind, name] : cursors) EXPECT_STREQ(cursorNameForKind(kind), name) << kind;
}

TEST(WindowProcTables, SecondPressWithinTimeAndDistanceIsTheDoubleClick) {
    using Click = ClickSequencer::Click;
    struct Press {
        int button;
        std::uint32_t time;
        int x, y;
        Click expected;
    };
    // With limits of 400 and 5, a gap of exactly 400 is already too slow, and a move of 6 pixels
    // is too far. A completed double click ends the pair, so the third press counts as a first one
    // again. A press of another button also breaks the pair: the last press on button 1 comes only
    // 200 after the first and is still single.
    const std::vector<std::pair<const char*, std::vector<Press>>> sequences = {
        {"double then triple",
         {{1, 1000, 10, 10, Click::Press},
          {1, 1200, 12, 11, Click::DoubleClick},
          {1, 1300, 12, 11, Click::Press}}},
        {"too slow", {{1, 1000, 10, 10, Click::Press}, {1, 1400, 10, 10, Click::Press}}},
        {"too far", {{1, 1000, 10, 10, Click::Press}, {1, 1100, 16, 10, Click::Press}}},
        {"other button",
         {{1, 1000, 10, 10, Click::Press}, {3, 1100, 10, 10, Click::Press}, {1, 1200, 10, 10, Click::Press}}},
        {"right double", {{3, 1000, 10, 10, Click::Press}, {3, 1100, 10, 10, Click::DoubleClick}}},
    };
    for (const auto& [name, presses] : sequences) {
        // A new sequencer per sequence, since it remembers the last press and would otherwise
        // carry it into the next one.
        ClickSequencer sequencer;
        sequencer.setLimits(400, 5);
        for (const Press& p : presses) {
            EXPECT_EQ(sequencer.press(p.button, p.time, p.x, p.y), p.expected) << name << " at " << p.time;
        }
    }
    ClickSequencer sequencer;
    sequencer.press(1, 0, 0, 0);
    // After the reset the earlier press is forgotten, so the same button at the same place only 10
    // later starts a new pair.
    sequencer.reset();
    EXPECT_EQ(sequencer.press(1, 10, 0, 0), Click::Press);
}

// ---- The procedure itself ----

class ProcedureTest : public ::testing::Test {
protected:
    // The dialog gets its native window first, then the field is laid over the whole 400 x 300
    // panel and made the focused component. Keys delivered to the dialog's window therefore end up
    // at the field, and the tests recognise them by the "field" prefix in the shared log.
    ProcedureTest() : field(log, "field") {
        native = &dialog.attach();
        dialog.getContentPanel()->setBounds(0, 0, 400, 300);
        dialog.getContentPanel()->add(&field, 0, 0, 1, 1);
        field.setBounds(0, 0, 400, 300);
        // The focused component is kept by the application object, not by the dialog, so the
        // fixture sets it anew for each test.
        getApplication().setFocusedComponentId(field.getId());
    }

    FakePlatformScope scope;
    RecordingMessages messages;
    CallLog log;
    RecordingDialog dialog{log};
    RecordingComponent field;
    FakeNativeWindow* native = nullptr;
};

// Stores the events themselves where the base class would log them, so that single fields can be
// checked. Each handler copies its event, which keeps the data readable after the handler has
// returned. The vector holds them in order of arrival, and the test addresses them by index.
class EventCatcher : public RecordingDialog {
public:
    using RecordingDialog::RecordingDialog;
    void onMousePressed(MouseEvent& e) override { events.push_back(e); }
    void onDoubleClick(MouseEvent& e) override { events.push_back(e); }
    void onMouseMoved(MouseEvent& e) override { events.push_back(e); }
    void onRightPressed(MouseEvent& e) override { events.push_back(e); }
    void onFocusGained(FocusEvent& e) override { events.push_back(e); }
    void actionPerformed(ActionEvent* e) override { events.push_back(*e); }
    std::vector<Event> events;
};

TEST_F(ProcedureTest, MouseFocusAndCommandEventsCarryTheWindowAndTheState) {
    EventCatcher catcher(log);
    FakeNativeWindow& w = catcher.attach();

    NativeMessage press{NativeMessageKind::LeftButtonDown};
    press.x = 30;
    press.y = 40;
    press.ctrl = true;
    w.deliver(press);
    // The copy keeps the position of the first press; only the kind and the modifiers change. The
    // click count of 2 comes from the message kind.
    NativeMessage twice = press;
    twice.kind = NativeMessageKind::LeftDoubleClick;
    twice.ctrl = false;
    twice.shift = true;
    w.deliver(twice);
    NativeMessage move{NativeMessageKind::MouseMove};
    move.x = -5; // left of the window while the button is held: stays negative
    move.leftButton = true;
    w.deliver(move);
    NativeMessage right{NativeMessageKind::RightButtonDown};
    w.deliver(right);
    w.deliver(NativeMessage{NativeMessageKind::SetFocus});
    NativeMessage command{NativeMessageKind::Command};
    // Only the low 16 bits survive as the event id: 0x12345 arrives as 0x2345.
    command.commandId = 0x12345;
    command.shift = true;
    w.deliver(command);

    // One event for each of the six messages, in the order sent. This is an ASSERT because the
    // lines below index the vector.
    ASSERT_EQ(catcher.events.size(), 6u);
    const Event& p = catcher.events[0];
    EXPECT_EQ(p.id, catcher.getId());
    EXPECT_EQ(p.x, 30);
    // Screen coordinates are the client coordinates plus the window's client origin.
    EXPECT_EQ(p.screenX, 30 + w.originX);
    EXPECT_EQ(p.screenY, 40 + w.originY);
    EXPECT_EQ(p.clickCount, 1);
    EXPECT_EQ(p.ctrl, 1);
    EXPECT_EQ(p.window, w.getHandle());
    // Of all the messages delivered, exactly one made the window take the focus.
    EXPECT_EQ(w.focusTaken, 1);
    EXPECT_EQ(catcher.events[1].clickCount, 2);
    EXPECT_EQ(catcher.events[1].shift, 1);
    EXPECT_EQ(catcher.events[2].x, -5);
    EXPECT_EQ(catcher.events[2].leftButton, 1);
    EXPECT_EQ(catcher.events[2].rightButton, 0);
    EXPECT_EQ(catcher.events[3].clickCount, 1);
    EXPECT_EQ(catcher.events[4].id, catcher.getId());
    // A focus event names the window as its target and has no source component, which is written
    // as -1.
    EXPECT_EQ(catcher.events[4].sourceId, -1);
    EXPECT_EQ(catcher.events[5].id, 0x2345);
    EXPECT_EQ(catcher.events[5].shift, 1);
    EXPECT_EQ(catcher.events[5].window, w.getHandle());
}

TEST_F(ProcedureTest, CtrlShiftHShowsTheAboutBoxInsteadOfTypingIt) {
    // The unit 8 is what Ctrl+H produces; the two flags are Shift and then Ctrl.
    native->typed(8, true, true);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].caption.compare(u"Dravix"), 0);
    EXPECT_EQ(messages.boxes[0].owner, &dialog);
    // At least 1, so there is a line break and some text in front of it.
    EXPECT_GE(messages.boxes[0].text.indexOf(u"\n"), 1);
    // The key must not reach the field as well.
    EXPECT_TRUE(log.empty());

    // Ctrl+H alone is typed as "H" with Ctrl.
    native->typed(8, false, true);
    // The control unit is turned back into its letter: 8 + 64 = 72, the code of 'H'.
    EXPECT_EQ(log, (CallLog{"field char 72"}));
    EXPECT_EQ(messages.boxes.size(), 1u);
}

// The opener below captures nothing and reports through these two globals, so the test clears them
// before use.
zekWindow* g_exportOwner = nullptr;
int g_exportCount = 0;

TEST_F(ProcedureTest, CtrlShiftF12OpensTheExportDialogOverTheWindowThatGotIt) {
    g_exportOwner = nullptr;
    g_exportCount = 0;
    native->key(zekKey::F12, true, true); // nobody installed an opener: nothing happens
    // Even without an opener the combination is used up and does not reach the field.
    EXPECT_TRUE(log.empty());
    setDatabaseExportOpener([](zekWindow* owner) {
        g_exportOwner = owner;
        ++g_exportCount;
    });
    native->key(zekKey::F12, true, true);
    EXPECT_EQ(g_exportCount, 1);
    EXPECT_EQ(g_exportOwner, &dialog);
    EXPECT_TRUE(log.empty());
    // With only one of the two modifiers F12 is an ordinary key: the field receives it and the
    // opener is not called again.
    native->key(zekKey::F12, false, true);
    EXPECT_EQ(g_exportCount, 1);
    EXPECT_EQ(log, (CallLog{"field f12 123"}));
    // The opener is not part of the fixture and would stay installed after this test, where the
    // first step above expects to find none.
    setDatabaseExportOpener(nullptr);
}

TEST_F(ProcedureTest, KeysOutsideTheTableGoToTheDefaultHandling) {
    // False means that the procedure did not handle the key. Letters arrive as Char messages
    // instead, and 0 is the code of a key that the table does not know.
    EXPECT_FALSE(native->key('A'));
    EXPECT_FALSE(native->key(0));
    EXPECT_TRUE(native->key(zekKey::Down));
    EXPECT_EQ(log, (CallLog{"field down 40"}));
}

TEST_F(ProcedureTest, CloseRequestTimerClosesEveryWindowOtherTimersAreSwallowed) {
    // A second window next to the fixture's dialog; the local class only gives access to its fake
    // native window.
    class Frame : public zekFrame {
    public:
        FakeNativeWindow& fake() { return static_cast<FakeNativeWindow&>(getNativeWindow()); }
    } frame;
    NativeMessage timer{NativeMessageKind::Timer};
    timer.timerId = 5;
    // An unknown timer counts as handled, yet nothing is posted and no component hears of it.
    EXPECT_TRUE(native->deliver(timer));
    EXPECT_TRUE(scope.platform.posted.empty());
    EXPECT_TRUE(log.empty());

    // The request may reach any of the program's windows.
    timer.timerId = kCloseProgramTimerId;
    EXPECT_TRUE(native->deliver(timer));
    // The window that received the timer is closed within the call, after being asked through
    // canClose. The other window gets a posted Close message, which is still waiting in the queue
    // here.
    EXPECT_EQ(log, (CallLog{"dialog canClose", "dialog closed"}));
    ASSERT_EQ(scope.platform.posted.size(), 1u);
    EXPECT_EQ(scope.platform.posted[0].window, &frame.fake());
    EXPECT_EQ(scope.platform.posted[0].message.kind, NativeMessageKind::Close);
}

TEST_F(ProcedureTest, MessagesForAWindowWithoutItsComponentGetTheDefault) {
    // A native window created directly, with no framework window attached to it.
    FakeNativeWindow bare(scope.platform);
    bare.create(NativeWindowParams{});
    for (NativeMessageKind kind :
         {NativeMessageKind::Size, NativeMessageKind::SetFocus, NativeMessageKind::KeyDown,
          NativeMessageKind::Char, NativeMessageKind::MouseMove, NativeMessageKind::LeftButtonDown,
          NativeMessageKind::Timer}) {
        EXPECT_FALSE(bare.deliver(NativeMessage{kind})) << static_cast<int>(kind);
    }
    // Paint is the exception: it is reported as handled although there is no component to draw.
    EXPECT_TRUE(bare.deliver(NativeMessage{NativeMessageKind::Paint}));
    // Closing such a window destroys it, and destroying it posts the quit message.
    EXPECT_TRUE(bare.deliver(NativeMessage{NativeMessageKind::Close}));
    EXPECT_FALSE(bare.exists());
    // Exactly one quit message, with exit code 0.
    EXPECT_EQ(scope.platform.quitsPosted, (std::vector<int>{0}));
}

} // namespace
