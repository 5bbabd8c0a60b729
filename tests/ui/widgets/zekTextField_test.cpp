// The text field through the window procedure: typing against the maximum length, selection and
// focus, Ctrl+A, word selection by double click, drag scrolling on the timers, Enter, the
// keyboard button with the application's switch on and off, and the required look.

#include "ui/windowing/support/barFixtures.h"
#include "widgetFixtures.h"

#include "ui/widgets/zekTextField.h"
#include "ui/windowing/windowProc.h"
#include "ui/windowing/zekApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sends input through a hosted window and records what the field reports. The field is declared
// before the host because members are initialised in declaration order and the host's constructor
// takes the field.
class TextFieldTest : public ::testing::Test {
protected:
    TextFieldTest() : host(field, 300, 30) {
        getApplication().setOnScreenKeyboardEnabled(0);
        field.setDataChangeHandler(&changes);
        field.setActionHandler(&actions);
        host.paint();
    }
    // The switch belongs to the shared application object, which outlives the fixture, so the
    // constructor's 0 has to be undone here for the tests that follow.
    ~TextFieldTest() override { getApplication().setOnScreenKeyboardEnabled(1); }
    // Focuses by a real click, which also puts the caret under the pointer; a test that needs the
    // caret behind the text sends End afterwards.
    void focus() { host.native->mouse(NativeMessageKind::LeftButtonDown, 5, 15); }
    void type(const std::string& keys) {
        for (char c : keys) host.native->typed(c);
    }
    // "old>new" trail of the change events, only the new texts.
    std::string newTexts() const {
        // Refused input leaves no event and so adds nothing here; typing abc gives "a ab abc", one
        // entry per event.
        std::string text;
        for (const ChangeEvent& e : changes.events) text += (text.empty() ? "" : " ") + e.newText.toUtf8();
        return text;
    }
    // Gives the same position twice: in window coordinates in the message and in screen
    // coordinates on the platform, which is why the native origin is added there. The two must
    // agree.
    void move(int x, bool leftButton) {
        NativeMessage message;
        message.kind = NativeMessageKind::MouseMove;
        message.x = x;
        message.y = 15;
        message.leftButton = leftButton;
        host.scope.platform.pointerX = x + host.native->originX;
        host.scope.platform.pointerY = 15 + host.native->originY;
        host.native->deliver(message);
    }

    zekTextField field;
    WindowHost host;
    ChangeRecorder changes;
    ActionRecorder actions;
};

TEST_F(TextFieldTest, TypingReportsEachValueAndStopsAtTheMaximumLength) {
    struct Case {
        const char* what;
        int maxLength;
        const char16_t* start;
        int shiftLefts; // selected from the end leftwards before typing
        std::string keys;
        std::string text;
        std::string reported;
    };
    // In the last case Shift+Left selects the d of abcd, x replaces it and gives abcx, and y then
    // finds four characters at a limit of four, so only one change is reported.
    const std::vector<Case> cases = {
        {"no limit", -1, u"", 0, "abc", "abc", "a ab abc"},
        {"at the limit typing is refused silently", 5, u"abcde", 0, "x", "abcde", ""},
        {"a selection makes room", 5, u"abcde", 2, "x", "abcx", "abcx"},
        {"the limit holds after the selection went", 4, u"abcd", 1, "xy", "abcx", "abcx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field.setText(c.start);
        field.setMaxLength(c.maxLength);
        focus(); // caret under the click, then to the end
        host.native->key(zekKey::End);
        for (int i = 0; i < c.shiftLefts; ++i) host.native->key(zekKey::Left, true);
        // Drops the events of earlier cases, so that the trail compared below comes from the typed
        // keys alone.
        changes.events.clear();
        type(c.keys);
        EXPECT_EQ(c.text, field.getText().toUtf8());
        EXPECT_EQ(c.reported, newTexts());
        for (const ChangeEvent& e : changes.events) {
            EXPECT_EQ(field.getId(), e.getSourceId());
            // The old text in the event is empty even when the field held something, as when abcde
            // becomes abcx.
            EXPECT_EQ("", e.oldText.toUtf8());
        }
    }
}

TEST_F(TextFieldTest, FocusGainSelectsAllAndTheFirstCharacterReplacesIt) {
    field.setText(u"old");
    FocusEvent event;
    field.onFocusGained(event);
    EXPECT_EQ(3, field.getCaret());
    EXPECT_EQ(0, field.getSelectionStart());
    EXPECT_EQ(3, field.getSelectionEnd());
    // The handler above was called directly, without a click that would move the caret, so the
    // application is told by hand which component has the focus before a character is typed.
    getApplication().setFocusedComponentId(field.getId());
    type("n");
    EXPECT_EQ("n", field.getText().toUtf8());
}

TEST_F(TextFieldTest, CtrlAReportsAChangeOnlyWhenThereIsText) {
    focus();
    // Character code 1 is what Ctrl+A produces. On an empty field it must stay silent.
    host.native->typed(1, false, true);
    EXPECT_TRUE(changes.events.empty());
    field.setText(u"abc");
    host.native->typed(1, false, true);
    // The event carries the unchanged text. A single entry also shows that setText reported
    // nothing, or the trail would read "abc abc".
    EXPECT_EQ("abc", newTexts());
    EXPECT_EQ(0, field.getSelectionStart());
    EXPECT_EQ(3, field.getSelectionEnd());
}

TEST_F(TextFieldTest, DoubleClickSelectsTheRunOfOneClass) {
    field.setText(u"ab cd");
    host.paint();
    const zekRect text = field.getTextRect();
    zekDrawable measure;
    // The image gives the drawable a context to measure in, since a graphic without one reports a
    // width of 0.
    measure.getNativeGraphic().createImage(10, 10);
    measure.setFont(u"Courier New", 10, 0, 0, 0);
    // Returns a point one pixel into the character at index k, so inside(1) lies on the b and
    // inside(2) on the blank. Measuring keeps the clicks independent of fixed glyph widths,
    // provided the font set above is the one the field draws with.
    auto inside = [&](int k) { return text.x + measure.getTextWidth(field.getText().left(k)) + 1; };
    struct Case {
        const char* what;
        int x;
        int start;
        int end;
    };
    // The end is exclusive: 0 to 2 covers "ab", and 2 to 3 covers the blank alone. The caret lands
    // on that end.
    const std::vector<Case> cases = {
        {"a letter selects the word", inside(1), 0, 2},
        {"the blank selects the blank", inside(2), 2, 3},
        {"beyond the end selects all", text.x + text.width - 2, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.native->mouse(NativeMessageKind::LeftDoubleClick, c.x, 15);
        EXPECT_EQ(c.start, field.getSelectionStart());
        EXPECT_EQ(c.end, field.getSelectionEnd());
        EXPECT_EQ(c.end, field.getCaret());
    }
}

TEST_F(TextFieldTest, ADragLeftOfTheFieldKeepsMovingTheCaretUntilZero) {
    MainFrame frame;
    field.setText(u"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghij");
    focus();
    host.native->key(zekKey::End); // scrolls the start out of view
    // Starts the selection inside the visible part; the assertion below makes sure that there is
    // hidden text on the left to scroll to.
    host.native->mouse(NativeMessageKind::LeftButtonDown, 200, 15);
    ASSERT_GT(field.getScrollStart(), 0);
    // The held button is set on the platform as well as in the message that move() delivers.
    host.scope.platform.leftButtonDown = true;
    move(1, true); // left of the text rectangle
    ASSERT_FALSE(field.getLeftScrollTimer().isStopped());
    const int first = field.getCaret();
    EXPECT_EQ(field.getScrollStart(), first); // the first visible character
    // The bound of 20 keeps the loop finite should the timer never stop.
    int ticks = 0;
    while (tickTimer(frame, field.getLeftScrollTimer()) && ticks < 20) ++ticks;
    EXPECT_EQ(0, field.getCaret());
    // Starting from caret position 3, for example, three ticks would reach 0 and a fourth would
    // stop the timer, which makes four.
    EXPECT_EQ(first + 1, ticks); // one step per tick, then the tick that stops it
    EXPECT_TRUE(field.getLeftScrollTimer().isStopped());
    EXPECT_EQ(0, field.getSelectionStart());
}

TEST_F(TextFieldTest, EnterSendsTheTextOnlyFromAnEnabledVisibleField) {
    focus();
    host.native->key(zekKey::Enter);
    ASSERT_EQ(1u, actions.events.size());
    // Enter reports even an empty text, unlike Ctrl+A, which stays silent on one.
    EXPECT_EQ("", actions.events[0].firstText.toUtf8());
    EXPECT_EQ(field.getId(), actions.events[0].getSourceId());
    KeyEvent key;
    // Each condition is tried alone: first disabled but visible, then enabled but hidden. The
    // count must stay at the one event from the real key.
    field.setEnabled(0);
    field.onEnter(key);
    field.setEnabled(1);
    field.setVisible(0);
    field.onEnter(key);
    EXPECT_EQ(1u, actions.events.size());
}

TEST_F(TextFieldTest, TheKeyboardButtonShowsOnlyWhileTheSwitchIsOn) {
    RecordingKeyboard keyboard;
    host.paint();
    EXPECT_EQ(1, field.getKeyboardButtonRect().width);
    host.native->mouse(NativeMessageKind::LeftButtonDown, 290, 15);
    EXPECT_TRUE(keyboard.requests.empty());

    getApplication().setOnScreenKeyboardEnabled(1);
    field.setPassword();
    field.setText(u"pw");
    host.paint();
    const zekRect button = field.getKeyboardButtonRect();
    EXPECT_EQ(25, button.width);
    // The button takes the last 25 pixels. In a field 300 wide it starts at 275, so the click at
    // 290 hits it.
    EXPECT_EQ(field.getX() + field.getWidth() - 25, button.x);
    EXPECT_EQ(button.x - field.getX() - 2, field.getTextRect().width);
    // The answer must be ready before the click, because the request is made and its result
    // applied within that one mouse call.
    keyboard.accept = 1;
    keyboard.answer = u"secret";
    host.native->mouse(NativeMessageKind::LeftButtonDown, 290, 15);
    ASSERT_EQ(1u, keyboard.requests.size());
    EXPECT_EQ(15, keyboard.requests[0].mode);
    EXPECT_EQ("pw", keyboard.requests[0].text);
    EXPECT_EQ(9, keyboard.requests[0].maximum);
    EXPECT_EQ(2, keyboard.requests[0].places);
    EXPECT_EQ("secret", field.getText().toUtf8());
    // Only the accepted answer appears as a change; setting "pw" from code reported none.
    EXPECT_EQ("secret", newTexts());
}

TEST_F(TextFieldTest, ARequiredEmptyFieldIsYellowAfterValidateUntilSetText) {
    field.setRequired(1);
    field.setText(u"  ");
    // validate() returns 0 for blanks and for an empty text alike, so only the pixel colour tells
    // the two apart.
    EXPECT_EQ(0, field.validate());
    EXPECT_NE("255,255,192", colorText(host.pixel(150, 4))); // blanks are not empty
    field.setText(u"");
    EXPECT_EQ(0, field.validate());
    EXPECT_EQ("255,255,192", colorText(host.pixel(150, 4)));
    // The text is empty before and after, so it is the call to setText that removes the yellow,
    // not the arrival of content.
    field.setText(u"");
    EXPECT_EQ("255,255,255", colorText(host.pixel(150, 4)));
}

TEST_F(TextFieldTest, APasswordIsDrawnAsOneStarPerCharacterEnabledOrDisabled) {
    // A plain field holding three literal stars serves as the reference picture, in a window of
    // the same size.
    zekTextField stars;
    WindowHost other(stars, 300, 30);
    for (int enabled : {1, 0}) {
        SCOPED_TRACE(enabled);
        field.setPassword();
        field.setEnabled(enabled);
        field.setText(u"abc");
        stars.setEnabled(enabled);
        stars.setText(u"***");
        host.paint();
        other.paint();
        int inked = 0;
        // Sampled well to the right of the three characters, so it gives the bare background in
        // the enabled and the disabled look.
        const zekColor background = host.pixel(200, 15);
        for (int x = 3; x < 120; ++x)
            for (int y = 4; y < 26; ++y) {
                const zekColor a = host.pixel(x, y);
                ASSERT_TRUE(sameColor(a, other.pixel(x, y))) << x << "," << y;
                if (!sameColor(a, background)) ++inked;
            }
        // Without some ink the comparison would also pass for two blank fields.
        EXPECT_GT(inked, 0);
    }
}

} // namespace
