// The text area: lines in and out, typing (printable ASCII only), the editing keys across line
// ends, word moves, double click, the drag that scrolls up on its timer, the wheel by notches
// with the remainder kept, and the required look.

#include "ui/windowing/support/barFixtures.h"
#include "widgetFixtures.h"

#include "ui/widgets/zekTextArea.h"
#include "ui/windowing/windowProc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks a text area on its own for text in and out, and inside a 300 by 200 window host for keys,
// mouse and colours. Outcomes are read back as lines joined by bars and a caret written as
// line:column, so a table row can state a whole result. The fixture puts in the text first, then
// the focus and the caret, because keys go to the focused component and a caret position only
// makes sense for lines already there. Mouse tests work out their points from the text rectangle
// and from sizes measured in Courier New 10.
std::string lineList(const zekTextArea& area) {
    std::string text;
    for (int i = 0; i < area.getLineCount(); ++i) text += (i ? "|" : "") + area.getLine(i).toUtf8();
    return text;
}

TEST(TextAreaText, SetAndGetText) {
    struct Case {
        const char16_t* in;
        const char* lines;
        const char* out;
    };
    // The second row loses its empty line, and the tab comes back as four spaces, so getText need
    // not return what setText was given.
    const std::vector<Case> cases = {
        {u"a\nb\nc", "a|b|c", "a\nb\nc"},
        {u"a\r\n\r\nb", "a|b", "a\nb"},
        {u"\tx", "    x", "    x"},
        {u"", "", ""},
    };
    for (const Case& c : cases) {
        // No window is needed to split and join text.
        zekTextArea area;
        area.setText(c.in);
        EXPECT_EQ(c.lines, lineList(area));
        EXPECT_EQ(c.out, area.getText().toUtf8());
    }
}

class TextAreaTest : public ::testing::Test {
protected:
    TextAreaTest() : host(area, 300, 200) { host.paint(); }
    void text(const char16_t* value, int line, int column) {
        area.setText(value);
        host.paint();
        focus();
        // Last, so that neither the new text nor the focus gain decides where the caret stands.
        area.setCaret(line, column);
    }
    // Set by id, because a press would move the caret as well.
    void focus() { getApplication().setFocusedComponentId(area.getId()); }
    std::string caret() const {
        return std::to_string(area.getCaret().line) + ":" + std::to_string(area.getCaret().column);
    }
    zekTextArea area;
    WindowHost host;
};

TEST_F(TextAreaTest, EditingKeysWorkAcrossLineEnds) {
    struct Case {
        const char* what;
        const char16_t* start;
        int line;
        int column;
        std::function<void(FakeNativeWindow&)> keys;
        const char* lines;
        const char* caret;
    };
    // Columns count from 0 and a caret may stand behind the last character. For Up, column 4 of
    // long becomes 1, the length of the line above. Ctrl+B arrives as control code 2 and is typed
    // as the letter it stands for, 2 + 64 = 66, a capital B.
    const std::vector<Case> cases = {
        {"Enter splits the line", u"ab", 0, 1, [](FakeNativeWindow& w) { w.key(zekKey::Enter); }, "a|b",
         "1:0"},
        {"Backspace at column 0 joins", u"ab\ncd", 1, 0,
         [](FakeNativeWindow& w) { w.key(zekKey::Backspace); }, "abcd", "0:2"},
        {"Delete at the very end does nothing", u"ab\ncd", 1, 2,
         [](FakeNativeWindow& w) { w.key(zekKey::Delete); }, "ab|cd", "1:2"},
        {"Delete at a line end joins the next", u"ab\ncd", 0, 2,
         [](FakeNativeWindow& w) { w.key(zekKey::Delete); }, "abcd", "0:2"},
        {"Left at column 0 goes to the previous end", u"ab\ncd", 1, 0,
         [](FakeNativeWindow& w) { w.key(zekKey::Left); }, "ab|cd", "0:2"},
        {"Right at a line end goes to the next start", u"ab\ncd", 0, 2,
         [](FakeNativeWindow& w) { w.key(zekKey::Right); }, "ab|cd", "1:0"},
        {"Up keeps the column within the shorter line", u"a\nlong", 1, 4,
         [](FakeNativeWindow& w) { w.key(zekKey::Up); }, "a|long", "0:1"},
        {"Ctrl+Left from the end lands on the word", u"one two", 0, 7,
         [](FakeNativeWindow& w) { w.key(zekKey::Left, false, true); }, "one two", "0:4"},
        {"a second Ctrl+Left reaches the start", u"one two", 0, 7,
         [](FakeNativeWindow& w) {
             // The first jump stops at 4, the start of two, and the second at 0.
             w.key(zekKey::Left, false, true);
             w.key(zekKey::Left, false, true);
         },
         "one two", "0:0"},
        {"Ctrl+Right lands on the next word", u"one two", 0, 0,
         [](FakeNativeWindow& w) { w.key(zekKey::Right, false, true); }, "one two", "0:4"},
        {"typing ASCII inserts", u"ac", 0, 1, [](FakeNativeWindow& w) { w.typed('b'); }, "abc", "0:2"},
        {"a letter beyond ASCII changes nothing", u"ac", 0, 1, [](FakeNativeWindow& w) { w.typed(0xE9); },
         "ac", "0:1"},
        {"Ctrl+B types B", u"", 0, 0, [](FakeNativeWindow& w) { w.typed(2, false, true); }, "B", "0:1"},
        {"Shift+Right selects, Enter only deletes it", u"abc", 0, 0,
         [](FakeNativeWindow& w) {
             // Enter is used up by deleting the selected a; the line is not split as well.
             w.key(zekKey::Right, true);
             w.key(zekKey::Enter);
         },
         "bc", "0:0"},
        {"Shift+Down selects across lines, typing replaces", u"abcd\nxyz", 0, 2,
         [](FakeNativeWindow& w) {
             // Down extends the selection from 0:2 to 1:2 and Left takes it back to 1:1. It then
             // holds cd, the line end and x, and the dash replaces them all, joining ab and yz.
             w.key(zekKey::Down, true);
             w.key(zekKey::Left, true);
             w.typed('-');
         },
         "ab-yz", "0:3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one area, so lines, focus and caret are set anew for each.
        text(c.start, c.line, c.column);
        c.keys(*host.native);
        EXPECT_EQ(c.lines, lineList(area));
        EXPECT_EQ(c.caret, caret());
    }
}

TEST_F(TextAreaTest, DoubleClickSelectsTheWordUnderThePointer) {
    text(u"one two three", 0, 0);
    const zekRect t = area.getTextRect();
    zekDrawable measure;
    // The image gives the drawable a surface; its size does not matter because only text is
    // measured.
    measure.getNativeGraphic().createImage(10, 10);
    measure.setFont(u"Courier New", 10, 0, 0, 0);
    // The font has a fixed width, so column c starts at c times this width.
    const int w = measure.getTextWidth(u"M");
    // Column 5 lies inside two, which covers columns 4 to 6; the selection's end is the column
    // after the word.
    host.native->mouse(NativeMessageKind::LeftDoubleClick, t.x + 5 * w, t.y + 3);
    EXPECT_EQ(1, area.isSelectionActive());
    EXPECT_EQ(4, area.getSelectionStart().column);
    EXPECT_EQ(7, area.getSelectionEnd().column);
    host.native->mouse(NativeMessageKind::LeftDoubleClick, t.x + 3 * w + 1, t.y + 3); // the blank
    EXPECT_EQ(0, area.isSelectionActive());
}

TEST_F(TextAreaTest, ADragAboveScrollsUpOneLinePerTickUntilTheFirstLine) {
    MainFrame frame;
    text(u"a\nb\nc\nd", 0, 0);
    const zekRect t = area.getTextRect();
    zekDrawable measure;
    measure.getNativeGraphic().createImage(10, 10);
    measure.setFont(u"Courier New", 10, 0, 0, 0);
    // The height of one text row, so three rows plus 2 pixels lands in the fourth line.
    const int row = measure.getLineHeight(u"M") + 2;
    host.native->mouse(NativeMessageKind::LeftButtonDown, t.x + 2, t.y + 3 * row + 2);
    ASSERT_EQ("3:0", caret());
    NativeMessage move;
    move.kind = NativeMessageKind::MouseMove;
    move.x = t.x + 2;
    // One pixel above the text is enough to count as a drag beyond the top.
    move.y = t.y - 1;
    // The move has to report the held button to count as a drag.
    move.leftButton = true;
    host.native->deliver(move);
    zekTimer& up = area.getTimer(zekTextArea::kUpScrollTimer);
    ASSERT_FALSE(up.isStopped());
    // The limit of ten ends the loop even if the timer keeps running.
    std::vector<std::string> steps;
    while (tickTimer(frame, up) && steps.size() < 10) steps.push_back(caret());
    EXPECT_EQ((std::vector<std::string>{"2:0", "1:0", "0:0", "0:0"}), steps); // the last tick stops it
    EXPECT_TRUE(up.isStopped());
    EXPECT_EQ(0, area.getSelectionStart().line);
    EXPECT_EQ(3, area.getSelectionEnd().line);
}

TEST_F(TextAreaTest, TheWheelMovesOneLinePerNotchAndKeepsTheRemainder) {
    struct Case {
        const char* what;
        std::vector<int> deltas;
        int line;
    };
    const std::vector<Case> cases = {
        {"one notch toward the user", {-120}, 3}, {"two notches in one event", {-240}, 4},
        {"half notches add up", {-60, -60}, 3},   {"a half notch alone does nothing", {-60}, 2},
        {"away from the user", {120}, 1},         {"past the first line stops there", {600}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zekTextArea fresh; // the remainder starts empty
        WindowHost local(fresh, 300, 200);
        // Eight lines leave room below the caret for the two-notch case.
        fresh.setText(u"0\n1\n2\n3\n4\n5\n6\n7");
        local.paint();
        fresh.setCaret(2, 0);
        for (int delta : c.deltas) {
            MouseEvent event;
            event.wheelDelta = delta;
            fresh.onMouseWheel(event);
        }
        EXPECT_EQ(c.line, fresh.getCaret().line);
    }
}

TEST_F(TextAreaTest, RequiredEmptyAreaIsYellowAfterValidateAndBlanksAreNot) {
    area.setRequired(1);
    // Blanks alone fail the validation but do not bring the yellow, which needs a text that is
    // really empty.
    area.setText(u"   ");
    EXPECT_EQ(0, area.validate());
    EXPECT_EQ("255,255,255", colorText(host.pixel(150, 150)));
    area.setText(u"");
    EXPECT_EQ(0, area.validate());
    EXPECT_EQ("255,255,192", colorText(host.pixel(150, 150)));
    // Setting the text again removes the yellow, even though the text is just as empty as before.
    area.setText(u"");
    EXPECT_EQ("255,255,255", colorText(host.pixel(150, 150)));
}

TEST_F(TextAreaTest, SelectionAcrossLinesIsCutIntoVisibleParts) {
    // The two Shift moves go from 0:2 to 1:2 and back to 1:1, so the selection holds cd in the
    // first line and x in the second.
    text(u"abcd\nxyz\nx", 0, 2);
    host.native->key(zekKey::Down, true);
    host.native->key(zekKey::Left, true);
    zekString before, inside, after;
    // The three strings are filled by the call; joined with bars they show which part is empty.
    area.splitVisibleLine(0, before, inside, after);
    EXPECT_EQ("ab|cd|", before.toUtf8() + "|" + inside.toUtf8() + "|" + after.toUtf8());
    area.splitVisibleLine(1, before, inside, after);
    EXPECT_EQ("|x|yz", before.toUtf8() + "|" + inside.toUtf8() + "|" + after.toUtf8());
    area.splitVisibleLine(2, before, inside, after); // a one-character line outside the selection
    EXPECT_EQ("x||", before.toUtf8() + "|" + inside.toUtf8() + "|" + after.toUtf8());
}

} // namespace
