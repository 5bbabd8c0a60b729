// Check box, radio group and switch: what a click, a key and a setter change, the events they
// send, the window's modified flag, the radio layout and scrolling, and the switch's halves.

#include "widgetDriving.h"

#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekRadioButton.h"
#include "ui/widgets/zekSwitch.h"
#include "ui/windowing/support/barFixtures.h"
#include "ui/windowing/windowProc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// ---- Check box ----

class CheckBoxTest : public ::testing::Test {
protected:
    // The box is declared before the host because the host's constructor takes it.
    CheckBoxTest() : host(box, 200, 30) {
        box.setText(u"Taxable");
        box.setActionHandler(&actions);
        host.paint();
    }
    zekCheckBox box;
    WindowHost host;
    ActionRecorder actions;
};

TEST_F(CheckBoxTest, APressTogglesAndReportsWithTheCaption) {
    pressAt(*host.native, 10, 10);
    EXPECT_EQ(box.isChecked(), 1);
    EXPECT_TRUE(box.hasFocus());
    // The toggle is complete on the press, so unlike the push button the box holds no pressed
    // state while the mouse button is down.
    EXPECT_EQ(box.isPressed(), 0);
    EXPECT_EQ(host.dialog.isModified(), 1);
    ASSERT_EQ(actions.events.size(), 1u);
    EXPECT_EQ(actions.events[0].getId(), box.getId());
    EXPECT_EQ(actions.events[0].getSourceId(), box.getId());
    EXPECT_EQ(actions.events[0].firstText.toUtf8(), "Taxable");
    releaseAt(*host.native, 10, 10);
    EXPECT_EQ(box.isChecked(), 1) << "the change happens on the press";

    // A double click flips twice and reports twice.
    pressAt(*host.native, 10, 10);
    // The press before it turns the box off and this message turns it on again, so the state ends
    // at 1 while the events go from one to three.
    host.native->mouse(NativeMessageKind::LeftDoubleClick, 10, 10);
    EXPECT_EQ(box.isChecked(), 1);
    EXPECT_EQ(actions.events.size(), 3u);

    // Space on the focused box; other keys change nothing.
    host.native->typed(u'x');
    // The earlier press gave the box the focus, which is how the typed blank reaches it. It goes
    // from 1 to 0 and sends the fourth event.
    host.native->typed(u' ');
    EXPECT_EQ(box.isChecked(), 0);
    EXPECT_EQ(actions.events.size(), 4u);
}

TEST_F(CheckBoxTest, ADisabledBoxIgnoresInputButSetCheckedAlwaysMarksTheWindow) {
    box.setEnabled(0);
    pressAt(*host.native, 10, 10);
    // toggle is refused as well, so the enabled check also covers calls from code and not just the
    // mouse.
    box.toggle();
    EXPECT_EQ(box.isChecked(), 0);
    EXPECT_TRUE(actions.events.empty());
    EXPECT_EQ(host.dialog.isModified(), 0);
    // Unchanged state, no event, yet the window is marked.
    box.setChecked(0);
    EXPECT_EQ(host.dialog.isModified(), 1);
    EXPECT_TRUE(actions.events.empty());
}

TEST_F(CheckBoxTest, RightClickEditsTheCaptionTranslation) {
    RecordingLabels labels;
    host.native->mouse(NativeMessageKind::RightButtonDown, 50, 10);
    ASSERT_EQ(labels.edits.size(), 1u);
    EXPECT_EQ(labels.edits[0], "Taxable");
    EXPECT_EQ(labels.editAskFirst[0], 1);
    // The editor gets its point in screen coordinates: client x 50 plus the window's origin.
    EXPECT_EQ(labels.editPoints[0].x, 50 + host.native->originX);
    // The right button edits the caption and leaves the state alone.
    EXPECT_EQ(box.isChecked(), 0);
}

// ---- Radio group ----

class RadioTest : public ::testing::Test {
protected:
    RadioTest() : host(group, 400, 40) {
        // The values 1 and 3 differ from the indexes 0 and 1, so a test can tell an event that
        // carries the value from one that carries the index.
        group.addOption(u"Serial Port", 1);
        group.addOption(u"USB Port", 3);
        group.setHorizontal(1);
        group.setActionHandler(&actions);
        host.paint();
        // Clears whatever the setup left in the flag, so that the tests see just their own
        // changes.
        host.dialog.setModified(0);
    }
    void pressOption(int index) {
        // The option rectangles come from the last paint, so after a change of size or direction
        // the host must paint before this is called.
        const zekRect r = group.getOptions()[index].rect;
        pressAt(*host.native, r.x + r.width / 2, r.y + r.height / 2);
    }
    zekRadioButton group;
    WindowHost host;
    ActionRecorder actions;
};

TEST_F(RadioTest, ARowStartsAt22AndGivesEachOptionItsTextWidthPlusTen) {
    zekDrawable measure;
    // The image is needed just to measure text, so its size doesn't matter. The font has to be the
    // one the group draws with, or the widths below would not agree.
    measure.getNativeGraphic().createImage(10, 10);
    measure.setFont(u"Arial", 10, 0, 0, 0);
    const int d = measure.getLineHeight() + 2;
    const zekRect first = group.getOptions()[0].rect;
    const zekRect second = group.getOptions()[1].rect;
    EXPECT_EQ(first.x, group.getX() + 22);
    // With a line height of 16, d is 18; a text 60 wide then gives 18 + 2 + 60 + 10 = 90, and the
    // second option starts at 22 + 90 + 4 = 116 from the group's left edge.
    EXPECT_EQ(first.width, d + 2 + measure.getTextWidth(u"Serial Port") + 10);
    EXPECT_EQ(first.height, d);
    // The row is centred in the height, and the integer division drops an odd pixel.
    EXPECT_EQ(first.y, group.getY() + (group.getHeight() - d) / 2);
    EXPECT_EQ(second.x, first.x + first.width + 4);
    EXPECT_EQ(group.getLastVisible(), 1);
}

TEST_F(RadioTest, ARightToLeftRowRunsLeftwardsFromTheRightEdge) {
    class RightToLeft : public RecordingLabels {
    public:
        bool isRightToLeftLanguage() override { return true; }
    } labels;
    // The fixture painted before these labels existed, so its rectangles still run from left to
    // right; this paint mirrors them.
    host.paint();
    zekDrawable measure;
    measure.getNativeGraphic().createImage(10, 10);
    measure.setFont(u"Arial", 10, 0, 0, 0);
    const int d = measure.getLineHeight() + 2;
    const zekRect first = group.getOptions()[0].rect;
    const zekRect second = group.getOptions()[1].rect;
    // The circle ends 23 pixels inside the right edge; the text area lies before it.
    EXPECT_EQ(first.right(), group.getBounds().right() - 23);
    EXPECT_EQ(first.width, measure.getTextWidth(u"Serial Port") + 10 + 2 + d);
    // The gap between two options is d + 5 here, against 4 in a left-to-right row, because of the
    // different side on which the circle lies.
    EXPECT_EQ(second.right(), first.x - 1 - (d + 4));
    // The press uses the mirrored rectangle, so it shows that hit testing follows the new layout.
    pressOption(1);
    ASSERT_EQ(actions.events.size(), 1u);
    EXPECT_EQ(actions.events[0].getId(), 3);
}

TEST_F(RadioTest, AClickSelectsAndReportsTheOptionsValue) {
    pressOption(1);
    ASSERT_EQ(actions.events.size(), 1u);
    // The event id is the value given to addOption, not the index 1; the group's own id is in the
    // source id.
    EXPECT_EQ(actions.events[0].getId(), 3);
    EXPECT_EQ(actions.events[0].getSourceId(), group.getId());
    EXPECT_EQ(actions.events[0].firstText.toUtf8(), "USB Port");
    zekString text;
    EXPECT_EQ(group.getSelectedText(text).toUtf8(), "USB Port");
    EXPECT_EQ(host.dialog.isModified(), 1);
    // Again on the selected option: reported again. Outside every option: nothing.
    pressOption(1);
    // x = 5 lies before the 22 at which the first option starts, so the total stays at two.
    pressAt(*host.native, 5, 5);
    EXPECT_EQ(actions.events.size(), 2u);
}

TEST_F(RadioTest, SelectTextIgnoresCaseAndUnknownTexts) {
    zekString text;
    group.selectText(u"COM1");
    EXPECT_EQ(group.getSelectedIndex(), -1);
    EXPECT_EQ(group.getSelectedText(text).length(), 0);
    // An unknown text changes nothing, so the window isn't marked either.
    EXPECT_EQ(host.dialog.isModified(), 0);
    group.selectText(u"usb port");
    EXPECT_EQ(group.getSelectedText(text).toUtf8(), "USB Port");
    EXPECT_EQ(host.dialog.isModified(), 1);
    // Selecting from code marks the window but sends no event; a click does both.
    EXPECT_TRUE(actions.events.empty());
}

TEST_F(RadioTest, ARequiredGroupNeedsAnyOptionSelected) {
    const struct {
        int required;
        const char16_t* select;
        int valid;
    } cases[] = {{0, nullptr, 1}, {1, nullptr, 0}, {1, u"Serial Port", 1}, {1, u"USB Port", 1}};
    for (const auto& c : cases) {
        // Each case takes a new group, so that no selection carries over from the one before.
        zekRadioButton radio;
        radio.addOption(u"Serial Port", 1);
        radio.addOption(u"USB Port", 3);
        radio.setRequired(c.required);
        if (c.select) radio.selectText(c.select);
        EXPECT_EQ(radio.validate(), c.valid) << c.required;
        // The mark is set after validate for a valid and an invalid group alike, so it says that
        // the check ran, not that it failed.
        EXPECT_EQ(radio.isValidationShown(), 1);
    }
}

TEST_F(RadioTest, ANarrowRowShowsWhatFitsAndScrollsWithTheArrowKeys) {
    // At 130 wide the first option fits after the 22 pixels of margin, but the second doesn't.
    host.dialog.getContentPanel()->setBounds(0, 0, 130, 40);
    host.paint();
    ASSERT_EQ(group.getLastVisible(), 0);
    group.requestFocus(&group);
    host.native->key(zekKey::Up); // the other direction does nothing
    EXPECT_EQ(group.getFirstVisible(), 0);
    host.native->key(zekKey::Right);
    EXPECT_EQ(group.getFirstVisible(), 1);
    EXPECT_EQ(group.getLastVisible(), 1);
    // The first visible option takes the row's starting place, whatever its index. The key alone
    // has brought the rectangles up to date; the test doesn't paint.
    EXPECT_EQ(group.getOptions()[1].rect.x, group.getX() + 22);
    host.native->key(zekKey::Right); // nothing more to show
    EXPECT_EQ(group.getFirstVisible(), 1);
    host.native->key(zekKey::Left);
    EXPECT_EQ(group.getFirstVisible(), 0);
    // The arrow keys scroll the row and leave the selection as it was.
    EXPECT_EQ(group.getSelectedIndex(), -1);
}

TEST_F(RadioTest, AColumnStacksOptionsFiveApartInsideTheEdges) {
    group.setHorizontal(0);
    host.dialog.getContentPanel()->setBounds(0, 0, 200, 100);
    host.paint();
    const zekRect first = group.getOptions()[0].rect;
    const zekRect second = group.getOptions()[1].rect;
    EXPECT_EQ(first.x, group.getX() + 4);
    // 4 pixels are left free before the option and 8 after it: in a group 200 wide, the option
    // takes the 188 from 4 up to 192.
    EXPECT_EQ(first.width, group.getWidth() - 12);
    EXPECT_EQ(first.y, group.getY());
    EXPECT_EQ(second.y, first.y + first.height + 5);
}

// ---- Switch ----

class SwitchTest : public ::testing::Test {
protected:
    SwitchTest() : host(control, 122, 32) {
        control.setActionHandler(&actions);
        host.paint();
    }
    zekSwitch control;
    WindowHost host;
    ActionRecorder actions;
};

TEST_F(SwitchTest, AClickOnTheOtherHalfChoosesItAndReportsItsText) {
    EXPECT_EQ(control.getFirstHalf().width, 60);
    EXPECT_EQ(control.getSecondHalf().x, 61);
    // The second half covers x from 61 to 120, which is why the press at 90 and the colour sample
    // at 65 belong to it.
    EXPECT_EQ(control.getSecondHalf().width, 60);
    pressAt(*host.native, 90, 15);
    zekString value;
    EXPECT_EQ(control.getValue(value).toUtf8(), "OFF");
    ASSERT_EQ(actions.events.size(), 1u);
    const ActionEvent& event = actions.events[0];
    // The event id is not the switch's own: choosing the second half gives 1, and the source id
    // tells which switch it was.
    EXPECT_EQ(event.getId(), 1);
    EXPECT_EQ(event.getSourceId(), control.getId());
    EXPECT_EQ(event.firstText.toUtf8(), "OFF");
    EXPECT_EQ(event.secondText.toUtf8(), "OFF");
    EXPECT_EQ(event.commandText.toUtf8(), "OFF");
    pressAt(*host.native, 90, 15);
    EXPECT_EQ(actions.events.size(), 1u) << "the chosen half again sends nothing";
    // Unlike the check box and the radio group, a click on the switch leaves the window's modified
    // flag alone.
    EXPECT_EQ(host.dialog.isModified(), 0);
}

TEST_F(SwitchTest, SetValueKeepsTheLetterCaseAndLightsThatHalf) {
    const zekColor highlight = themeHighlightColor();
    // Before a value is set neither half is lit. The samples at x = 5 and x = 65 lie in the first
    // and the second half.
    EXPECT_FALSE(sameColor(host.pixel(5, 3), highlight));
    EXPECT_FALSE(sameColor(host.pixel(65, 3), highlight));
    // Matches the text "ON" without regard to case but keeps the caller's spelling, so getValue
    // gives back "on".
    control.setValue(u"on");
    zekString value;
    EXPECT_EQ(control.getValue(value).toUtf8(), "on");
    EXPECT_TRUE(sameColor(host.pixel(5, 3), highlight));
    EXPECT_FALSE(sameColor(host.pixel(65, 3), highlight));
    // Matches neither text, so the earlier value stays.
    control.setValue(u"maybe");
    EXPECT_EQ(control.getValue(value).toUtf8(), "on");
    // A click on the half already chosen, whatever the case, sends nothing.
    pressAt(*host.native, 10, 15);
    EXPECT_TRUE(actions.events.empty());
}

TEST_F(SwitchTest, ArrowKeysToggleWithoutAnEvent) {
    zekString value;
    control.requestFocus(&control);
    // With no value set yet, the key chooses the first text.
    host.native->key(zekKey::Left);
    EXPECT_EQ(control.getValue(value).toUtf8(), "ON");
    host.native->key(zekKey::Right);
    EXPECT_EQ(control.getValue(value).toUtf8(), "OFF");
    EXPECT_TRUE(actions.events.empty());

    control.setTexts(zekString(), zekString());
    // Right led from ON to OFF above and leads from OFF to ON here, so the key swaps the value and
    // doesn't stand for a side.
    host.native->key(zekKey::Right);
    EXPECT_EQ(control.getValue(value).toUtf8(), "ON") << "empty texts were ignored";
    control.setTexts(u"Contains", u"Starts with");
    EXPECT_EQ(control.getValue(value).toUtf8(), "ON") << "new texts leave the value";
    // "ON" matches neither of the new texts, so the key chooses the first one, just as it did from
    // the empty value.
    host.native->key(zekKey::Left);
    EXPECT_EQ(control.getValue(value).toUtf8(), "Contains");
}

} // namespace
