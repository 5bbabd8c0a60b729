/*
 * Checks the small value types by building them from literal numbers or text and comparing their
 * public fields with expected results. The helpers in the unnamed namespace do the field-by-field
 * comparison, so a test states a whole rectangle or color in one line. Most checks sit at limits:
 * the last pixel inside a rectangle, the largest margin that still fits, a color part just outside
 * its range. The copy tests change the original afterwards or compare the copy with its source,
 * which shows what a copy carries over. The tests share no state and can run in any order.
 */
#include "foundation/Event.h"
#include "foundation/zekColor.h"
#include "foundation/zekProperty.h"
#include "foundation/zekRect.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Goes through the zero-terminated pointer, so a comparison covers the text only up to its first
// zero unit.
std::u16string text(const zekString& s) {
    return std::u16string(s.cStr());
}

// Uses EXPECT rather than ASSERT so that one run reports each of the four fields that differs. A
// failure is reported at a line in here, so the calling test has to be found from the test name.
void expectRect(const zekRect& r, int x, int y, int width, int height) {
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(r.y, y);
    EXPECT_EQ(r.width, width);
    EXPECT_EQ(r.height, height);
}

void expectColor(const zekColor& c, int red, int green, int blue) {
    EXPECT_EQ(c.red, red);
    EXPECT_EQ(c.green, green);
    EXPECT_EQ(c.blue, blue);
}

TEST(zekRectTest, InclusiveEdgesAndHitTest) {
    const zekRect r(0, 0, 10, 5);
    // Edges name the last pixel inside: 0 + 10 - 1 = 9 and 0 + 5 - 1 = 4. A point with x = 10 or y
    // = 5 is therefore already outside.
    EXPECT_EQ(r.right(), 9);
    EXPECT_EQ(r.bottom(), 4);
    EXPECT_TRUE(r.contains(9, 4));
    EXPECT_TRUE(r.contains(0, 0));
    EXPECT_FALSE(r.contains(10, 4));
    EXPECT_FALSE(r.contains(9, 5));
    EXPECT_FALSE(r.contains(-1, 0));

    // A negative edge sum gives the start itself.
    EXPECT_EQ(zekRect(-5, 0, 3, 1).right(), -5);
    // Here start plus size less one also gives -2. The rectangle before it tells the two rules
    // apart: -5 + 3 - 1 would be -3, but the start, -5, is expected.
    EXPECT_EQ(zekRect(0, -2, 1, 1).bottom(), -2);
    // No overflow at the far end of the range.
    EXPECT_EQ(zekRect(INT_MAX - 1, 0, 10, 1).right(), INT_MAX);

    // An empty rectangle is never hit, not even at its corner.
    EXPECT_FALSE(zekRect(3, 3, 0, 5).contains(3, 3));
    EXPECT_FALSE(zekRect(3, 3, 5, 0).contains(3, 3));
    EXPECT_TRUE(zekRect(3, 3, 1, 1).contains(3, 3));
}

TEST(zekRectTest, InsetOnlyWhenBigEnough) {
    // The margin is taken from both sides, so a margin of 3 needs 6 and the width of 5 refuses it:
    // the result is 0 and no field changes. A margin of 2 leaves 5 - 4 = 1 by 10 - 4 = 6, with the
    // corner moved to 2,2.
    zekRect r(0, 0, 5, 10);
    EXPECT_EQ(r.inset(3), 0);
    expectRect(r, 0, 0, 5, 10);
    EXPECT_EQ(r.inset(2), 1);
    expectRect(r, 2, 2, 1, 6);

    // A size of exactly twice the margin still counts as big enough. It succeeds and leaves an
    // empty rectangle.
    zekRect exact(0, 0, 4, 4);
    EXPECT_EQ(exact.inset(2), 1);
    expectRect(exact, 2, 2, 0, 0);
}

TEST(zekRectTest, CenterInAndMakeSquare) {
    zekRect r(0, 0, 10, 10);
    // Each axis is decided by itself. The width 10 fits in 31, so x becomes 100 + 10; the height
    // 10 does not fit in 5, so y keeps its old value and does not move to 100.
    r.centerIn(zekRect(100, 100, 31, 5));
    EXPECT_EQ(r.x, 110); // (31 - 10) / 2 truncates to 10
    EXPECT_EQ(r.y, 0);   // not smaller than the outer height

    // The longer side is cut to the shorter one and the corner stays, so the square lies within
    // the old rectangle.
    zekRect wide(1, 2, 30, 8);
    wide.makeSquare();
    expectRect(wide, 1, 2, 8, 8);
    zekRect tall(0, 0, 4, 9);
    tall.makeSquare();
    expectRect(tall, 0, 0, 4, 4);
}

TEST(zekColorTest, NumericConstructionAndAssignmentClamp) {
    const zekColor c(300, -4, 128);
    expectColor(c, 255, 0, 128);
    EXPECT_EQ(text(colorToText(c)), u"255,0,128");
    expectColor(zekColor(), 0, 0, 0);
}

TEST(zekColorTest, TextConstructorTakesPartsAsTheyAreButCopiesClampOnAssign) {
    // The part 300 survives construction from text, while the numeric constructor would have held
    // it at 255. Code that needs parts in range has to assign the color or use parseColorText.
    const zekColor fromText(zekString(u"300,0,0"));
    expectColor(fromText, 300, 0, 0);

    const zekColor copied(fromText); // copy keeps the parts
    EXPECT_EQ(copied.red, 300);
    zekColor assigned;
    assigned = fromText; // assignment holds them within range
    EXPECT_EQ(assigned.red, 255);
    zekColor viaAssign;
    viaAssign.assign(fromText);
    EXPECT_EQ(viaAssign.red, 255);

    // Text that does not have exactly three parts gives black as a whole; the parts that could be
    // read are not kept.
    expectColor(zekColor(zekString(u"1,2")), 0, 0, 0);
    expectColor(zekColor(zekString(u"1,2,3,4")), 0, 0, 0);
    expectColor(zekColor(zekString(u"")), 0, 0, 0);
    expectColor(zekColor(zekString(u"10,20,30")), 10, 20, 30);
}

TEST(zekColorTest, ParseColorText) {
    // For a refused text the expected parts are 7, 8, 9, the color the loop starts from. Those
    // rows thus also prove that a failed parse leaves the output untouched.
    struct Case {
        const char16_t* text;
        bool ok;
        int red, green, blue;
    };
    // Parsing is stricter than the text constructor about range: a part of 256, -1 or 300 refuses
    // the whole text instead of being kept or clamped.
    const std::vector<Case> cases = {
        {u" 12 , 34 ,56", true, 12, 34, 56},
        {u"255,255,204", true, 255, 255, 204},
        {u"a,b,c", true, 0, 0, 0}, // non-numbers read as 0
        {u"1,2", false, 7, 8, 9},
        {u"1,2,256", false, 7, 8, 9},
        {u"-1,2,3", false, 7, 8, 9},
        {u"300,0,0", false, 7, 8, 9},
        {u"", false, 7, 8, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(zekString(c.text).toUtf8()));
        zekColor color(7, 8, 9);
        EXPECT_EQ(parseColorText(zekString(c.text), color), c.ok);
        expectColor(color, c.red, c.green, c.blue);
    }
}

TEST(zekColorTest, StoredTextRoundTrips) {
    // Takes both ends of the range and a middle value, so clamping cannot hide a difference
    // between writing and reading.
    const zekColor original(1, 128, 255);
    zekColor back;
    ASSERT_TRUE(parseColorText(colorToText(original), back));
    expectColor(back, 1, 128, 255);
}

TEST(zekColorTest, NearlyEqualBelowFivePerPart) {
    // Differences of 4, 4 and 0 pass, and a single difference of 5 fails. The last check has the
    // second color lower, so the size of the difference counts, not its sign.
    EXPECT_TRUE(colorsNearlyEqual(zekColor(10, 10, 10), zekColor(14, 6, 10)));
    EXPECT_FALSE(colorsNearlyEqual(zekColor(10, 10, 10), zekColor(15, 10, 10)));
    EXPECT_FALSE(colorsNearlyEqual(zekColor(10, 10, 10), zekColor(10, 10, 5)));
}

TEST(zekPropertyTest, StartsEmptyAndCopiesAsValue) {
    zekProperty item;
    EXPECT_EQ(item.key.length(), 0);
    EXPECT_EQ(item.label.length(), 0);
    EXPECT_EQ(item.value, 0);
    EXPECT_EQ(item.firstInt, 0);
    EXPECT_EQ(item.secondInt, 0);
    expectRect(item.bounds, 0, 0, 0, 0);

    item.key = u"0";
    item.label = u"Administrator";
    item.bounds.set(1, 2, 3, 4);
    // The changes to the original come after this copy. The copy must keep its own label and
    // bounds for the checks below to hold.
    zekProperty copy(item);
    item.label.append(u"!");
    item.bounds.x = 99;
    EXPECT_EQ(text(copy.label), u"Administrator");
    EXPECT_EQ(copy.bounds.x, 1);
}

TEST(EventTest, FreshEventAndSubclasses) {
    const Event e;
    EXPECT_EQ(e.getId(), 0);
    // The source id starts at -1 while the id starts at 0, so code must not take 0 to mean that no
    // source was set.
    EXPECT_EQ(e.getSourceId(), -1);
    EXPECT_EQ(e.firstText.length(), 0);
    EXPECT_EQ(e.secondText.length(), 0);
    EXPECT_EQ(e.window, nullptr);
    EXPECT_EQ(e.keyCode, 0);
    EXPECT_EQ(e.clickCount, 0);
    EXPECT_EQ(e.wheelDelta, 0);

    const FocusEvent focus;
    EXPECT_EQ(focus.getSourceId(), -1);
    const MouseEvent mouse;
    EXPECT_EQ(mouse.getId(), 0);

    KeyEvent key;
    // The value needs 41 bits, so a narrower field anywhere on the way through setter, copy and
    // getter would lose it.
    key.setId(1LL << 40); // ids are 64-bit
    key.setSourceId(7);
    key.firstText = u"abc";
    const KeyEvent copy(key);
    EXPECT_EQ(copy.getId(), 1LL << 40);
    EXPECT_EQ(copy.getSourceId(), 7);
    EXPECT_EQ(text(copy.firstText), u"abc");
}

} // namespace
