// The separator's rule and caption placement, and the button selector's buttons, selection and
// events.

#include "widgetDriving.h"

#include "ui/widgets/zekButtonSelector.h"
#include "ui/widgets/zekSeparator.h"
#include "ui/windowing/support/barFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the separator and the button selector by hosting them in a window, painting, and then
// reading pixels back or calling the mouse handlers directly. The separator fixture finds the
// caption as a break in the grey line and compares it with a width measured apart from the widget.
// The selector fixture aims its presses at the button rectangles, so the buttons are added and
// painted before a press is made. What the widgets send ends up in recorders, whose counts and
// fields the tests then compare.
const zekColor kGrey(128, 128, 128);
const zekColor kWhite(255, 255, 255);

// ---- Separator ----

class SeparatorTest : public ::testing::Test {
protected:
    SeparatorTest() : host(separator, 402, 22) { host.paint(); }

    // The columns of the rule's row that are not the grey line: where the caption sits.
    std::pair<int, int> gap() {
        // Paints again so that a text, alignment or size set since the last paint shows in the
        // pixels.
        host.paint();
        const zekRect b = separator.getBounds();
        const int row = b.y + b.height / 2;
        int first = -1;
        int last = -1;
        // The line primitive leaves out its end point.
        for (int px = b.x; px < b.right(); ++px) {
            // The blanks around the caption count as part of the gap, because whatever is not grey
            // does. An unbroken line leaves both results at -1.
            if (sameColor(host.pixel(px, row), kGrey)) continue;
            if (first < 0) first = px;
            last = px;
        }
        return {first, last};
    }
    // The result must equal the width the separator itself reserves, so the font and the blank on
    // either side matter to the pixel. The small image gives the drawable a surface to measure on.
    int labelWidth(const char16_t* caption) {
        zekDrawable measure;
        measure.getNativeGraphic().createImage(10, 10);
        measure.setFont(u"Arial", 10, 1, 0, 0);
        return measure.getTextWidth(u" " + zekString(caption) + u" ");
    }

    // Declared before the host, which takes it in its constructor and is destroyed before it.
    zekSeparator separator;
    WindowHost host;
};

TEST_F(SeparatorTest, TheCaptionSitsThirtyFromItsEndOrInTheMiddle) {
    separator.setText(u"Billing Address");
    const int m = labelWidth(u"Billing Address");
    const zekRect b = separator.getBounds();
    ASSERT_EQ(b.width, 400);
    // With m = 100 and a width of 400, the captions start at b.x + 30, b.x + 269 and b.x + 150.
    // The second is 269 and not 270 because right() is the last column inside, b.x + 399.
    const struct {
        int alignment;
        int left;
    } cases[] = {{0, b.x + 30}, {2, b.right() - 30 - m}, {4, b.x + (400 - m) / 2}, {3, b.x + (400 - m) / 2}};
    for (const auto& c : cases) {
        separator.setAlignment(c.alignment);
        const auto [first, last] = gap();
        EXPECT_EQ(first, c.left) << c.alignment;
        EXPECT_EQ(last, c.left + m - 1) << c.alignment;
    }
    // The white line lies one pixel below the grey one, outside the caption.
    EXPECT_TRUE(sameColor(host.pixel(b.x + 5, b.y + b.height / 2 + 1), kWhite));
}

TEST_F(SeparatorTest, ACaptionWiderThanTheRuleIsLeftOut) {
    separator.setText(u"A caption far too long for a rule of a few pixels");
    // The panel shrinks from 402 to 102 pixels; gap() then paints and reads the bounds anew, so it
    // scans the short rule.
    host.dialog.getContentPanel()->setBounds(0, 0, 102, 22);
    const auto [first, last] = gap();
    EXPECT_EQ(first, -1);
    EXPECT_EQ(last, -1);
}

TEST_F(SeparatorTest, AVerticalRuleRunsDownTheMiddleWithoutCaption) {
    separator.setText(u"Notes");
    separator.setHorizontal(0);
    host.paint();
    const zekRect b = separator.getBounds();
    const int middle = b.x + b.width / 2;
    // The last row checked is bottom() - 1, as the line leaves out its end point here too.
    for (const int py : {b.y, b.y + b.height / 2, b.bottom() - 1}) {
        EXPECT_TRUE(sameColor(host.pixel(middle, py), kGrey)) << py;
        EXPECT_TRUE(sameColor(host.pixel(middle + 1, py), kWhite)) << py;
    }
    // On this row a horizontal rule would be grey; the vertical one is far to the right of column
    // 30.
    EXPECT_FALSE(sameColor(host.pixel(b.x + 30, b.y + b.height / 2), kGrey));
    EXPECT_FALSE(separator.isFocusable());
}

TEST_F(SeparatorTest, RightClickEditsTheCaptionTranslationOnlyWithACaption) {
    RecordingLabels labels;
    MouseEvent event = mouseAt(50, 10);
    separator.onRightPressed(event);
    EXPECT_TRUE(labels.edits.empty());
    separator.setText(u"Shipping");
    separator.onRightPressed(event);
    ASSERT_EQ(labels.edits.size(), 1u);
    EXPECT_EQ(labels.edits[0], "Shipping");
    // The edit point is in screen coordinates: 50 from the event plus the 1000 that mouseAt puts
    // between window and screen.
    EXPECT_EQ(labels.editPoints[0].x, 1050);
    EXPECT_EQ(labels.editAskFirst[0], 1);
}

// ---- Button selector ----

class ButtonSelectorTest : public ::testing::Test {
protected:
    ButtonSelectorTest() : host(selector, 702, 32) {
        for (const char16_t* day :
             {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"})
            selector.addItem(day, day);
        selector.setActionHandler(&actions);
        host.paint();
    }
    void pressItem(int index) {
        const zekRect r = selector.getItems()[index].rect;
        MouseEvent event = mouseAt(r.x + r.width / 2, r.y + r.height / 2);
        selector.onMousePressed(event);
    }
    std::string selectedText() {
        zekString text;
        zekString value;
        selector.getSelectedItem(text, value);
        return text.toUtf8();
    }

    zekButtonSelector selector;
    WindowHost host;
    ActionRecorder actions;
};

TEST_F(ButtonSelectorTest, TheFirstIsSelectedAndAClickOnAnotherReportsIt) {
    EXPECT_EQ(selectedText(), "Sunday");
    pressItem(1);
    EXPECT_EQ(selectedText(), "Monday");
    ASSERT_EQ(actions.events.size(), 1u);
    const ActionEvent& event = actions.events[0];
    // The id is the value read as a number: "Monday" gives 0, while the value "3" in the next test
    // gives 3.
    EXPECT_EQ(event.getId(), 0) << "the value is no number";
    EXPECT_EQ(event.getSourceId(), selector.getId());
    EXPECT_EQ(event.commandText.toUtf8(), "Monday");
    EXPECT_EQ(event.firstText.toUtf8(), "Monday");
    const zekRect r = selector.getItems()[1].rect;
    EXPECT_EQ(event.x, r.x + r.width / 2);
    EXPECT_EQ(event.screenX, r.x + r.width / 2 + 1000);
    pressItem(1);
    EXPECT_EQ(actions.events.size(), 1u) << "the selected button again sends nothing";
}

TEST_F(ButtonSelectorTest, ButtonsShareTheWidthAndTheLeftOverStaysAtTheRight) {
    zekButtonSelector three;
    // The 102 pixel host leaves 100 for the buttons, as 402 leaves 400 above. 100 / 3 = 33, so the
    // buttons take 99 and one pixel stays over.
    WindowHost local(three, 102, 22);
    three.addItem(u"One", u"1");
    three.addItem(u"Two", u"2");
    three.addItem(u"Three", u"3");
    three.addItem(u"None", zekString()); // ignored
    local.paint();
    ASSERT_EQ(three.getItems().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(three.getItems()[i].rect.x, three.getX() + 33 * i) << i;
        EXPECT_EQ(three.getItems()[i].rect.width, 33) << i;
    }
    ActionRecorder local3;
    three.setActionHandler(&local3);
    const zekRect r = three.getItems()[2].rect;
    MouseEvent event = mouseAt(r.x + 3, r.y + 3);
    three.onMousePressed(event);
    ASSERT_EQ(local3.events.size(), 1u);
    EXPECT_EQ(local3.events[0].getId(), 3);
}

TEST(ButtonSelectorEmptyTest, NoItemsNoSelection) {
    zekButtonSelector selector;
    // Filled beforehand, so that the zero lengths below prove that the call clears both strings.
    zekString text = u"left over";
    zekString value = u"left over";
    EXPECT_EQ(selector.getSelectedItem(text, value), 0);
    EXPECT_EQ(text.length(), 0);
    EXPECT_EQ(value.length(), 0);
}

} // namespace
