// Text fields and the text area on a real display (Xvfb in the test run): text typed through
// GTK's input, and copy and paste through the desktop clipboard, read back by another program.

#include "ui/windowing/support/barFixtures.h"
#include "ui/windowing/support/displayDriving.h"
#include "widgetFixtures.h"

#include "foundation/clipboard.h"
#include "ui/widgets/zekTextArea.h"
#include "ui/widgets/zekTextField.h"
#include "ui/widgets/zekTextFieldHelper.h"
#include "ui/windowing/Win32Window.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Another program's view of the clipboard. Our process owns the selection, so the main loop
// runs while xclip asks for it.
std::string clipboardOfAnotherProgram() {
    // The reader thread alone writes this until join; the caller reads it afterwards, so the
    // string needs no lock.
    std::string text;
    std::atomic<bool> done{false};
    // Reading the pipe blocks, so it gets a thread of its own while this thread keeps the main
    // loop running.
    std::thread reader([&] {
        // The command gives up after 5 seconds, so the join below can't wait for ever. If popen
        // fails, done is still set and the result is empty.
        if (FILE* pipe = popen("timeout 5 xclip -o -selection clipboard 2>/dev/null", "r")) {
            char buffer[256];
            size_t n = 0;
            while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
            pclose(pipe);
        }
        done = true;
    });
    // Has to come before the join: waiting in join first would stop the loop, and xclip would get
    // no answer from our process.
    pumpUntil([&] { return done.load(); }, 7000);
    reader.join();
    return text;
}

class FieldsDisplayTest : public ::testing::Test {
protected:
    // Runs once for the suite, and its result is kept in a static member since each test has its
    // own fixture object.
    static void SetUpTestSuite() { s_ready = initNativeWindowing() != 0; }
    void SetUp() override {
        // A skip here also skips the test body. TearDown still runs, and resetting the empty frame
        // pointer does nothing.
        if (!s_ready) GTEST_SKIP() << "no display";
        getApplication().setOnScreenKeyboardEnabled(0);
        frame = std::make_unique<MainFrame>();
        INativeWindow& native = frame->getNativeWindow();
        ASSERT_TRUE(native.exists());
        native.setUserData(frame.get());
        zekTablePanel* content = frame->getContentPanel();
        content->addColumn(zekTablePanel::FILL, 0);
        for (int i = 0; i < 3; ++i) content->addRow(30, 0);
        // Three rows of 30 for the fields; the last row takes the height that is left for the text
        // area.
        content->addRow(zekTablePanel::FILL, 0);
        content->add(&first, 0, 0, 1, 1);
        content->add(&second, 0, 1, 1, 1);
        content->add(&password, 0, 2, 1, 1);
        content->add(&area, 0, 3, 1, 1);
        password.setPassword();
        native.move(40, 40, 400, 300);
        native.show(false);
        native.activate();
        // The window is mapped some time after show, and real clicks need it on the screen, so the
        // loop runs until then.
        ASSERT_TRUE(pumpUntil([&] {
            return native.isVisible() && gtk_widget_get_mapped(static_cast<GtkWidget*>(frame->getHandle()));
        }));
        frame->repaint();
    }
    void TearDown() override {
        // Members die in reverse order, so the fields would go before the frame that holds them.
        // The reset here takes the frame away while they still exist.
        frame.reset();
        getApplication().setOnScreenKeyboardEnabled(1);
    }
    // Clicks the middle of a component through the X server and waits until it has the focus.
    void clickInto(zekComponent& component) {
        // The click goes to a screen position, so the window has to be in its final place before
        // the position is worked out. A failed ASSERT returns from this helper alone; the calling
        // test goes on.
        ASSERT_TRUE(waitUntilPlaced(frame->getNativeWindow()));
        zekPoint at(component.getX() + component.getWidth() / 2,
                    component.getY() + component.getHeight() / 2);
        frame->clientToScreen(at);
        ASSERT_TRUE(xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"}));
        // The click comes back through the event loop. Keys sent before the focus has moved would
        // reach the field that had it before.
        ASSERT_TRUE(pumpUntil([&] { return getApplication().getFocusedComponentId() == component.getId(); }));
    }
    // Takes the names by value, since it puts xdotool's "key" command in front of them.
    void keys(std::vector<std::string> names) {
        names.insert(names.begin(), "key");
        ASSERT_TRUE(xdotool(names));
    }

    static bool s_ready;
    std::unique_ptr<MainFrame> frame;
    zekTextField first;
    zekTextField second;
    zekTextField password;
    zekTextArea area;
};
bool FieldsDisplayTest::s_ready = false;

TEST_F(FieldsDisplayTest, TypedTextArrivesAndTheAreaRefusesANonAsciiLetter) {
    // xdotool reads its UTF-8 argument through its locale.
    setenv("LC_ALL", "C.UTF-8", 1);
    // A key of its own for the letter, so that GTK's keymap knows it before the key comes.
    ASSERT_EQ(0, std::system("xmodmap -e 'keycode 255 = eacute Eacute'"));
    // The condition is never true, so this just runs the loop for the given time to let the new
    // keymap arrive.
    pumpUntil([] { return false; }, 300);
    clickInto(first);
    ASSERT_TRUE(xdotool({"type", "--delay", "30", "Caf\xC3\xA9 1"}));
    EXPECT_TRUE(pumpUntil([&] { return first.getText().toUtf8() == "Caf\xC3\xA9 1"; }))
        << first.getText().toUtf8();
    clickInto(area);
    ASSERT_TRUE(xdotool({"type", "--delay", "30", "Caf\xC3\xA9 1"}));
    // The letter is dropped and the blank after it stays: "Caf" and " 1".
    EXPECT_TRUE(pumpUntil([&] { return area.getText().toUtf8() == "Caf 1"; })) << area.getText().toUtf8();
    unsetenv("LC_ALL");
}

TEST_F(FieldsDisplayTest, CopyInOneFieldPastesInAnotherThroughTheDesktopClipboard) {
    first.setText(u"copied text");
    clickInto(first);
    keys({"ctrl+a", "ctrl+c"});
    // The copy happens when the key events arrive, so the clipboard is asked again until it has
    // the text. Each question starts a new xclip.
    EXPECT_TRUE(pumpUntil([&] { return clipboardOfAnotherProgram() == "copied text"; }));
    clickInto(second);
    keys({"ctrl+v"});
    EXPECT_TRUE(pumpUntil([&] { return second.getText().toUtf8() == "copied text"; }))
        << second.getText().toUtf8();
}

TEST_F(FieldsDisplayTest, APasswordFieldsCopyLeavesTheClipboardAsItWas) {
    // A known text goes onto the clipboard first, so that a copy from the password field would
    // show.
    first.setText(u"before");
    clickInto(first);
    keys({"ctrl+a", "ctrl+c"});
    ASSERT_TRUE(pumpUntil([&] { return clipboardOfAnotherProgram() == "before"; }));
    password.setText(u"secret");
    clickInto(password);
    keys({"ctrl+a", "ctrl+c", "ctrl+Insert"});
    // There is no event to wait for when nothing should happen, so the loop gets a fixed time in
    // which a wrong copy could arrive.
    pumpUntil([] { return false; }, 300);
    EXPECT_EQ("before", clipboardOfAnotherProgram());
    // Pasting into a password field still works.
    keys({"ctrl+a", "ctrl+v"});
    EXPECT_TRUE(pumpUntil([&] { return password.getText().toUtf8() == "before"; }));
}

TEST_F(FieldsDisplayTest, PasteCleansTabsAndReturnsAndStopsAtTheMaximumLength) {
    struct Case {
        const char* what;
        int maxLength;
        const char16_t* start;
        const char16_t* clip;
        const char* result;
        int caret = -1; // characters before the caret; -1 at the end
    };
    // With room for 5, "ab" takes three of the four characters of "wxyz". With room for 10,
    // "55512345" has two places left, so "99" goes in after "555" and the text after the caret
    // stays whole. The -1 sets no limit.
    const std::vector<Case> cases = {
        {"fits", 5, u"ab", u"xyz", "abxyz"},
        {"cut at the maximum", 5, u"ab", u"wxyz", "abwxy"},
        {"a tab becomes four blanks, CR goes, LF stays", -1, u"", u"a\tb\r\nc", "a    b\nc"},
        {"a full field keeps the text after the caret", 10, u"5551234567", u"9", "5551234567", 3},
        {"only what fits goes in before the caret's text", 10, u"55512345", u"999", "5559912345", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        second.setText(c.start);
        second.setMaxLength(c.maxLength);
        ASSERT_EQ(1, copyToClipboard(c.clip));
        clickInto(second);
        KeyEvent key;
        // The caret is placed through the key handlers: End for the default, or Home and then one
        // step right for each character.
        second.onEnd(key);
        if (c.caret >= 0) {
            second.onHome(key);
            for (int i = 0; i < c.caret; ++i) second.onRight(key);
        }
        second.paste();
        EXPECT_EQ(c.result, second.getText().toUtf8());
    }
}

TEST_F(FieldsDisplayTest, TheAreaCopiesAndPastesAcrossLines) {
    area.setText(u"abcd\nxyz");
    frame->repaint();
    area.setCaret(0, 2);
    KeyEvent shift;
    shift.shift = 1;
    area.onDown(shift);
    area.onLeft(shift);
    ASSERT_EQ(1, area.copySelection());
    // The area holds a line break as LF but copies it as CR LF.
    EXPECT_EQ("cd\r\nx", clipboardOfAnotherProgram());
    area.deleteSelection();
    EXPECT_EQ("abyz", area.getText().toUtf8());

    area.setText(u"ab");
    frame->repaint();
    area.setCaret(0, 1);
    ASSERT_EQ(1, copyToClipboard(u"p\r\nq"));
    area.paste();
    EXPECT_EQ("ap\nqb", area.getText().toUtf8());
    EXPECT_EQ(0, area.getCaret().line);
    EXPECT_EQ(1, area.getCaret().column);
}

TEST_F(FieldsDisplayTest, TheKeyStateQueryAnswersWhatIsHeldNow) {
    // Index 0 is Shift, 1 is Ctrl and 2 the left button, in the order in which getKeyState fills
    // them.
    auto held = [](int which) {
        bool state[3] = {false, false, false};
        nativePlatform().getKeyState(state[0], state[1], state[2]);
        return state[which];
    };
    // Also leaves the pointer over the field, so that the mouse press below lands in our window.
    clickInto(second);
    struct Case {
        const char* down;
        const char* up;
        int which; // 0 Shift, 1 Ctrl, 2 left button
        bool mouse;
    };
    const std::vector<Case> cases = {
        {"shift", "shift", 0, false}, {"ctrl", "ctrl", 1, false}, {"1", "1", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.down);
        EXPECT_FALSE(held(c.which));
        ASSERT_TRUE(xdotool({c.mouse ? "mousedown" : "keydown", c.down}));
        EXPECT_TRUE(pumpUntil([&] { return held(c.which); }));
        // The release is part of the check, and it also keeps the X server from holding the key
        // down for the cases that follow.
        ASSERT_TRUE(xdotool({c.mouse ? "mouseup" : "keyup", c.up}));
        EXPECT_TRUE(pumpUntil([&] { return !held(c.which); }));
    }
}

TEST(EngineClipboard, CtrlCCopiesTheWholeTextAndPastesPlaceTheCaretByKey) {
    if (!initNativeWindowing()) GTEST_SKIP() << "no display";
    FakePlatformScope scope; // the key state; the clipboard stays the desktop's
    zekTextFieldHelper engine;
    zekString text = u"whole text";
    // Selects just "whole", so that the clipboard text below shows that the selection plays no
    // part in this copy.
    engine.select(0, 5);
    scope.platform.ctrlDown = true;
    // The answer tells whether the text changed: 0 for the copy, 1 for the paste below.
    EXPECT_EQ(0, engine.onChar(text, u'c'));
    EXPECT_EQ("whole text", clipboardOfAnotherProgram());

    ASSERT_EQ(1, copyToClipboard(u"XY"));
    engine.setCaret(2);
    EXPECT_EQ(1, engine.onChar(text, u'v'));
    EXPECT_EQ("whXYole text", text.toUtf8());
    // After Ctrl+V the caret is at the start; after Shift+Insert it is behind the pasted text, 2 +
    // 2 = 4.
    EXPECT_EQ(0, engine.getCaret());
    scope.platform.ctrlDown = false;
    scope.platform.shiftDown = true;
    engine.setCaret(2);
    engine.onInsert(text);
    EXPECT_EQ("whXYXYole text", text.toUtf8());
    EXPECT_EQ(4, engine.getCaret());
}

// In the decimal and e-mail kinds a paste goes in whole or not at all.
TEST(EngineClipboard, APasteThatTypingWouldRefuseLeavesTheText) {
    if (!initNativeWindowing()) GTEST_SKIP() << "no display";
    struct Case {
        const char* what;
        int kind; // 1 text, 6 decimal with 2 places, 14 e-mail
        const char16_t* start;
        int caret;
        const char16_t* clip;
        const char* result;
        int answer;
        int menu = 0; // through the right-button menu's Paste, which replaces the whole text
    };
    // The check is on the text as it would be after the paste: "1.5" with "25" at the end would be
    // 1.525, three places, and is refused, while "20" in front gives 201.5. The menu's Paste puts
    // 1234.50 in place of the 7 and answers 1 even when it refuses.
    const std::vector<Case> cases = {
        {"a thousands comma", 6, u"", 0, u"1,234.50", "", 0},
        {"a plain amount", 6, u"", 0, u"1234.50", "1234.50", 1},
        {"a second point", 6, u"1.2", 3, u".3", "1.2", 0},
        {"more places", 6, u"1.5", 3, u"25", "1.5", 0},
        {"digits before the point", 6, u"1.5", 0, u"20", "201.5", 1},
        {"a second @", 14, u"a@b", 3, u"@c", "a@b", 0},
        {"a blank", 14, u"ab", 2, u"c d", "ab", 0},
        {"a domain", 14, u"ab", 2, u"@c.d", "ab@c.d", 1},
        {"the text kind takes anything", 1, u"ab", 2, u"1,2", "ab1,2", 1},
        {"the menu and a thousands comma", 6, u"7", 1, u"1,234.50", "7", 1, 1},
        {"the menu and a plain amount", 6, u"7", 1, u"1234.50", "1234.50", 1, 1},
    };
    ScriptedMenus menus;
    MainFrame mainFrame; // the menu's owner
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case, so that the kind set for one doesn't reach the next; without
        // a setter it stays the text kind.
        zekTextFieldHelper engine;
        if (c.kind == 6) engine.setDecimalPlaces(2);
        if (c.kind == 14) engine.setEmailKind();
        zekString text = c.start;
        engine.setCaret(c.caret);
        ASSERT_EQ(1, copyToClipboard(c.clip));
        // The script is filled again for each case, so that the menu chooses Paste each time.
        menus.answers = {zekTextFieldHelper::kPasteCommand};
        EXPECT_EQ(c.answer,
                  c.menu ? engine.onRightPressed(zekPoint(5, 5), text, nullptr) : engine.paste(text));
        EXPECT_EQ(c.result, text.toUtf8());
    }
}

} // namespace
