// The editing engine: typing in its five kinds, the mask layout step, keys and word moves, the
// select-all state after focus gain, the right-button menu and caret placement by a click.

#include "ui/windowing/support/FakeNativeWindow.h"
#include "ui/windowing/support/barFixtures.h"
#include "ui/windowing/support/componentFixtures.h"
#include "widgetFixtures.h"

#include "ui/widgets/zekTextFieldHelper.h"
#include "ui/windowing/zekDrawable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the text and paints through the engine, as the masked field does.
class EngineHost : public zekComponent {
public:
    void paint(zekDrawable* drawable, const zekRect& rect) override {
        // The tests measure in this same font, which makes their computed click points meet the
        // painted characters.
        drawable->setFont(u"Courier New", 10, 0, 0, 0);
        // The engine may rewrite the text while painting: a mask's open places become blanks here.
        engine.paint(drawable, rect, text, 1, this);
    }
    // Holds kind, caret and selection but not the text, which goes into each call from outside.
    zekTextFieldHelper engine;
    zekString text;
};

class Engine : public ::testing::Test {
protected:
    Engine() {
        pinTestFonts();
        host.place(&field);
        field.setBounds(10, 10, 300, 24);
    }
    // Plain characters are typed; {L} {R} {H} {E} {BS} {DEL} keys, {CL} {CR} Ctrl+arrows,
    // {SL} {SR} Shift+arrows, {F} focus gain, {P} a paint.
    void run(const std::string& script) {
        for (size_t i = 0; i < script.size(); ++i) {
            // A brace always opens a key name, so scripts cannot type one.
            if (script[i] != '{') {
                field.engine.onChar(field.text, static_cast<char16_t>(script[i]));
                continue;
            }
            // Every opening brace needs its closing one. For {BS} at index 0 the end is at 3, and
            // the two characters between them are the name.
            const size_t close = script.find('}', i);
            const std::string key = script.substr(i + 1, close - i - 1);
            // The loop's own increment then steps past the closing brace.
            i = close;
            FakePlatform& p = scope.platform;
            // The engine takes Shift and Ctrl from the platform, not from its arguments, so they
            // must be set before the key call.
            p.shiftDown = key == "SL" || key == "SR";
            p.ctrlDown = key == "CL" || key == "CR";
            zekTextFieldHelper& e = field.engine;
            if (key == "L" || key == "CL" || key == "SL") e.onLeft(field.text);
            if (key == "R" || key == "CR" || key == "SR") e.onRight(field.text);
            if (key == "H") e.onHome(field.text);
            if (key == "E") e.onEnd(field.text);
            if (key == "BS") e.onBackspace(field.text);
            if (key == "DEL") e.onDelete(field.text);
            if (key == "F") e.onFocusGained();
            if (key == "P") field.repaint();
            // Released at once, so that the next key or character in the script is a plain one.
            p.shiftDown = p.ctrlDown = false;
        }
    }
    std::string text() const { return field.text.toUtf8(); }

    // Declared first, so the fake platform is in place before the host is built and stays until
    // the host is gone.
    FakePlatformScope scope;
    TestHost host{400, 100};
    EngineHost field;
};

TEST_F(Engine, TypingFollowsTheRulesOfEachKind) {
    struct Case {
        const char* what;
        int kind; // 1 text, 3 mask, 6 decimal with 2 places, 14 e-mail, 16 telephone
        const char16_t* mask;
        const char16_t* start;
        int caret;
        // In the rows for word moves the final bar is typed to show where the caret stopped, which
        // is why the expected caret is one past the word start: 4 becomes 5.
        std::string script;
        // A mask row without a closing paint still shows underscores at its open places; after {P}
        // they are blanks.
        std::string expected;
        int expectedCaret;
        int places = 2; // of the decimal kind
    };
    // Mask carets count the literals too: for 123 the digits 1 and 2 fill the first places, the
    // slash is passed over and 3 lands at index 3, leaving the caret at 4. Backspace at 4 in
    // 12/34/2017 takes out the 3, and the paint moves 42017 left over the slashes, giving
    // 12/42/017 and one blank.
    const std::vector<Case> cases = {
        {"text inserts at the caret", 1, u"", u"ac", 1, "b", "abc", 2},
        {"decimal refuses a digit past its places", 6, u"", u"12.34", 5, "5", "12.34", 5},
        {"decimal takes digits before the point", 6, u"", u"12.34", 1, "9", "192.34", 2},
        {"decimal refuses a second point", 6, u"", u"1.2", 3, ".", "1.2", 3},
        {"decimal takes one point", 6, u"", u"12", 2, ".5", "12.5", 4},
        {"decimal refuses a letter and a sign", 6, u"", u"12", 2, "a-", "12", 2},
        {"decimal without places refuses the point", 6, u"", u"2", 1, ".5", "25", 2, 0},
        {"e-mail refuses a second @", 14, u"", u"a@b", 3, "@", "a@b", 3},
        {"e-mail refuses a point at the start", 14, u"", u"ab", 0, ".", "ab", 0},
        {"e-mail refuses a point after a point", 14, u"", u"a.", 2, ".", "a.", 2},
        {"e-mail refuses a point before a point", 14, u"", u"a.b", 1, ".", "a.b", 1},
        {"e-mail refuses a dash", 14, u"", u"ab", 2, "-", "ab", 2},
        {"e-mail takes letters, digits, _ and one @", 14, u"", u"", 0, "a_1@b.c", "a_1@b.c", 7},
        {"mask skips the literal and lays out blanks", 3, u"##/##/####", u"", 0, "123{P}", "12/3 /    ", 4},
        {"mask refuses a letter on a digit place", 3, u"##/##/####", u"", 0, "1x{P}", "1 /  /    ", 1},
        {"mask backspace marks the place, the paint closes up", 3, u"##/##/####", u"", 0, "123{BS}{P}",
         "12/  /    ", 3},
        {"mask backspace in the middle shifts the rest left", 3, u"##/##/####", u"12/34/2017", 4, "{BS}{P}",
         "12/42/017 ", 3},
        {"mask delete empties the field wherever the caret is", 3, u"##/##/####", u"12/34/2017", 7, "{DEL}",
         "__/__/____", 0},
        {"a star place takes any character", 3, u"*-#", u"", 0, "x5", "x-5", 3},
        {"telephone keeps digits at digit places", 16, u"", u"", 0, "5551234567{P}", "(555) 123-4567", 14},
        {"an empty mask shows nothing", 3, u"", u"abc", 0, "{P}", "", 0},
        {"after focus gain the first character replaces the text", 1, u"", u"old", 2, "{F}n", "n", 1},
        {"after focus gain Left only clears the selection", 1, u"", u"old", 0, "{F}{L}x", "xold", 1},
        {"after focus gain Right clears it and moves", 1, u"", u"old", 0, "{F}{R}x", "oxld", 2},
        {"shift selection replaced by typing", 1, u"", u"abcd", 3, "{SL}{SL}x", "axd", 2},
        {"backspace at the start does nothing", 1, u"", u"ab", 0, "{BS}", "ab", 0},
        {"delete at the end does nothing", 1, u"", u"ab", 2, "{DEL}", "ab", 2},
        {"Ctrl+Left lands on the word start", 1, u"", u"ab  cdef", 6, "{CL}|", "ab  |cdef", 5},
        {"a second Ctrl+Left reaches the first word", 1, u"", u"ab  cdef", 6, "{CL}{CL}|", "|ab  cdef", 1},
        {"Ctrl+Right lands on the next word", 1, u"", u"ab  cdef", 0, "{CR}|", "ab  |cdef", 5},
        {"Home and End", 1, u"", u"abc", 1, "{H}<{E}>", "<abc>", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh engine drops the previous case's kind, caret and selection. It starts as the
        // text kind, so kind 1 needs no call below.
        field.engine = zekTextFieldHelper();
        if (c.kind == 3) field.engine.setMask(c.mask);
        if (c.kind == 6) field.engine.setDecimalPlaces(c.places);
        if (c.kind == 14) field.engine.setEmailKind();
        if (c.kind == 16) field.engine.setTelephoneKind();
        field.text = c.start;
        field.engine.setCaret(c.caret);
        run(c.script);
        EXPECT_EQ(c.expected, text());
        EXPECT_EQ(c.expectedCaret, field.engine.getCaret());
    }
}

TEST_F(Engine, RefusedCharacterStillRemovesTheSelection) {
    field.engine.setDecimalPlaces(2);
    field.text = u"12.34";
    field.engine.select(0, 2);
    // The result is 1 although x is refused, because removing the selected 12 has already changed
    // the text.
    EXPECT_EQ(1, field.engine.onChar(field.text, u'x'));
    EXPECT_EQ(".34", text());
}

TEST_F(Engine, ValueDropsTheLiteralsAndReducesTheHostsText) {
    field.engine.setMask(u"(###) ###-####");
    field.text = u"(555) 12_-____";
    // Brackets, blank, dash and the underscores of open places all drop out, leaving the five
    // typed digits.
    EXPECT_EQ("55512", field.engine.getValue(field.text).toUtf8());
    // The call also writes the reduced text back into the string it was given.
    EXPECT_EQ("55512", text());
    field.engine.setDecimalPlaces(2);
    field.text = u"1.50";
    // Outside a mask nothing is dropped: the point and the final zero stay.
    EXPECT_EQ("1.50", field.engine.getValue(field.text).toUtf8());
}

TEST_F(Engine, ACompleteMaskedTextKeepsItsStarPlacesAndGetsItsLiteralsBack) {
    field.engine.setMask(u"##x*");
    // As long as the mask, with a y where the literal x belongs and an underscore at the star
    // place.
    field.text = u"12y_";
    field.engine.layoutForDisplay(field.text);
    // The literal is put back, and the underscore stays because a star place takes it as a typed
    // character.
    EXPECT_EQ("12x_", text());
}

TEST_F(Engine, MenuCutEmptiesWithoutTouchingTheClipboardAndDismissingDoesNothing) {
    ScriptedMenus menus;
    field.text = u"abc";
    // Answers are used in order: the first menu is dismissed with 0, the second picks Cut.
    menus.answers = {0, zekTextFieldHelper::kCutCommand};
    MainFrame mainFrame;
    EXPECT_EQ(0, field.engine.onRightPressed(zekPoint(5, 6), field.text, &field));
    EXPECT_EQ("abc", text());
    EXPECT_EQ(1, field.engine.onRightPressed(zekPoint(5, 6), field.text, &field));
    EXPECT_EQ("", text());
    // An end of -1 means that nothing is selected.
    EXPECT_EQ(-1, field.engine.getSelectionEnd());
    EXPECT_EQ("Copy=2024 Paste=2026 Cut=2025", menus.lastMenu());
}

TEST_F(Engine, APressPutsTheCaretUnderThePointAndShiftExtendsFromTheAnchor) {
    field.text = u"MMMMMM";
    // Leaves the whole text selected, so the first press must also replace that selection by a
    // plain caret.
    field.engine.onFocusGained();
    zekDrawable measure;
    measure.getNativeGraphic().createImage(10, 10);
    measure.setFont(u"Courier New", 10, 0, 0, 0);
    // The text starts 2 pixels inside the field's left edge.
    const int areaX = field.getX() + 2;
    // A click just right of the k-th character's last pixel lands after it.
    auto after = [&](int k) { return areaX + measure.getTextWidth(field.text.left(k)) + 1; };
    field.engine.onMousePressed(zekPoint(after(3), 15), field.text, &field);
    EXPECT_EQ(3, field.engine.getCaret());
    scope.platform.shiftDown = true;
    field.engine.onMousePressed(zekPoint(after(5), 15), field.text, &field);
    // The anchor is the caret of the first press, 3, and the Shift press moves only the other end.
    EXPECT_EQ(3, field.engine.getSelectionStart());
    EXPECT_EQ(5, field.engine.getSelectionEnd());
    // A drag acts only while the platform reports the left button down.
    scope.platform.shiftDown = false;
    EXPECT_EQ(0, field.engine.onMouseMoved(zekPoint(areaX + 1, 15), field.text, &field));
    scope.platform.leftButtonDown = true;
    EXPECT_EQ(1, field.engine.onMouseMoved(zekPoint(areaX + 1, 15), field.text, &field));
    // The anchor at 3 stays when the drag passes it to the left, so the selection turns round from
    // 3-5 to 0-3.
    EXPECT_EQ(0, field.engine.getSelectionStart());
    EXPECT_EQ(3, field.engine.getSelectionEnd());
}

TEST_F(Engine, APressInAMaskLandsOnAPositionThatTypingFills) {
    struct Case {
        const char* what;
        const char16_t* value;
        int clickAfter; // characters left of the click; -1 far right of the text
        int caret;
    };
    // In (555) 123-4567 the digits stand at indexes 1 to 3, 6 to 8 and 10 to 13. After 555 the
    // first free place is therefore 6, past the bracket and the blank. In a full number a far
    // click gives 13, the last digit, not the end at 14, and a click on the bracket at 4 goes back
    // to 3.
    const std::vector<Case> cases = {
        {"empty, far right: the first position", u"", -1, 1},
        {"empty, on a literal: the first position", u"", 0, 1},
        {"partly typed, far right: the first free position", u"555", -1, 6},
        {"partly typed, on a digit: that digit", u"555", 2, 2},
        {"full, far right: the last position", u"5551234567", -1, 13},
        {"full, on a literal: the position before it", u"5551234567", 4, 3},
    };
    zekDrawable measure;
    measure.getNativeGraphic().createImage(10, 10);
    measure.setFont(u"Courier New", 10, 0, 0, 0);
    const int areaX = field.getX() + 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field.engine = zekTextFieldHelper();
        field.engine.setTelephoneKind();
        field.text = c.value;
        field.engine.onFocusGained();
        // Must come before the measuring below, since the paint turns the bare digits into the
        // laid-out text whose width places the click.
        field.repaint();
        const int x =
            c.clickAfter < 0 ? areaX + 280 : areaX + measure.getTextWidth(field.text.left(c.clickAfter)) + 1;
        field.engine.onMousePressed(zekPoint(x, 15), field.text, &field);
        EXPECT_EQ(c.caret, field.engine.getCaret());
    }
}

TEST_F(Engine, TheCaretMovingPastTheViewScrollsAtTheNextPaint) {
    // Too narrow for the 26 letters, so the last one, index 25, starts out of view.
    field.setBounds(10, 10, 60, 24);
    field.text = u"abcdefghijklmnopqrstuvwxyz";
    field.engine.setCaret(0);
    field.repaint();
    const int lastVisible = field.engine.getLastVisible();
    ASSERT_GT(lastVisible, 0);
    ASSERT_LT(lastVisible, 25);
    // End alone moves only the caret; the scroll start follows in the paint.
    run("{E}{P}");
    EXPECT_GT(field.engine.getScrollStart(), 0);
    EXPECT_EQ(25, field.engine.getLastVisible());
}

} // namespace
