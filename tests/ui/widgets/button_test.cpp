// The push button: clicks, Space, double clicks, the shared last-press position, the translated
// caption, the hover look and the image-only face.

#include "widgetDriving.h"

#include "ui/widgets/zekButton.h"
#include "ui/windowing/support/barFixtures.h"
#include "ui/windowing/windowProc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace {

// Drives one push button inside a fake 120 x 40 window and checks the actions it sends, its
// pressed state and its painted pixels. The fixture gives the button a caption and a recording
// handler and paints once before a test begins. Input goes either through the native window, as a
// user's click or key would, or straight to the button's own methods when a test must get past the
// window. Results are read back from the recorded events or from single pixels. A separate copy
// test needs no window at all.
class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() : host(button, 120, 40) {
        button.setText(u"Save");
        button.setActionHandler(&actions);
        host.paint();
    }
    // Members are built in this order: the host takes the button in its constructor, so the button
    // has to come first.
    zekButton button;
    WindowHost host;
    ActionRecorder actions;
};

TEST_F(ButtonTest, ClicksActOnReleaseInsideOnly) {
    clickAt(*host.native, 30, 10);
    // An ASSERT, since events[0] below must not be read from an empty list.
    ASSERT_EQ(actions.events.size(), 1u);
    const ActionEvent& event = actions.events[0];
    EXPECT_EQ(event.getId(), button.getId());
    EXPECT_EQ(event.getSourceId(), button.getId());
    EXPECT_EQ(event.x, 30);
    EXPECT_EQ(event.y, 10);
    EXPECT_EQ(event.firstText.length(), 0);
    EXPECT_TRUE(button.hasFocus());
    EXPECT_EQ(button.isPressed(), 0);

    // Pressed, dragged off and released outside: cancelled, and no longer pressed.
    pressAt(*host.native, 30, 10);
    EXPECT_EQ(button.isPressed(), 1);
    host.native->mouse(NativeMessageKind::MouseMove, 300, 200);
    // 300, 200 lies outside the 120 x 40 window, so the count stays at the one event of the first
    // click.
    releaseAt(*host.native, 300, 200);
    EXPECT_EQ(actions.events.size(), 1u);
    EXPECT_EQ(button.isPressed(), 0);

    // A double click gives a second action after the one of its first click.
    doubleClickAt(*host.native, 30, 10);
    EXPECT_EQ(actions.events.size(), 3u);
}

TEST_F(ButtonTest, SpaceActsOnceAndCarriesTheLastPressOnAnyButton) {
    zekButton other;
    host.dialog.getContentPanel()->add(&other, 0, 0, 1, 1);
    MouseEvent press = mouseAt(7, 8);
    // The press goes to the other button, and this test presses no other, so 7, 8 in the later
    // event can come from nowhere else.
    other.onMousePressed(press);

    button.requestFocus(&button);
    host.native->typed(u'x');
    EXPECT_TRUE(actions.events.empty());
    host.native->typed(u' ');
    ASSERT_EQ(actions.events.size(), 1u);
    EXPECT_EQ(actions.events[0].x, 7);
    EXPECT_EQ(actions.events[0].y, 8);
    // The screen position travels with the press too: 7 + 1000 and 8 + 2000.
    EXPECT_EQ(actions.events[0].screenX, 1007);
    EXPECT_EQ(actions.events[0].screenY, 2008);
    // No key release: the pressed look stays until the focus moves.
    EXPECT_EQ(button.isPressed(), 1);
    other.requestFocus(&other);
    EXPECT_EQ(button.isPressed(), 0);
}

TEST_F(ButtonTest, ADisabledButtonIgnoresClicksAndSpace) {
    button.setEnabled(0);
    clickAt(*host.native, 30, 10);
    button.requestFocus(&button);
    KeyEvent space;
    space.keyChar = u' ';
    // onChar and fireAction are called directly, so the button itself has to refuse them; it can't
    // rely on the window holding input back.
    button.onChar(space);
    button.fireAction();
    EXPECT_TRUE(actions.events.empty());
    EXPECT_EQ(button.isPressed(), 0);
}

TEST_F(ButtonTest, TheCaptionIsTranslatedWhenSet) {
    RecordingLabels labels;
    labels.translations["Save"] = u"Speichern";
    zekString text;
    // The fixture set the same caption before labels existed. Translation happens inside setText,
    // so the caption has to be set again to become "Speichern".
    button.setText(u"Save");
    EXPECT_EQ(button.getText(text).toUtf8(), "Speichern");
    // A text without an entry in the table is kept as it is.
    button.setText(u"Close");
    EXPECT_EQ(button.getText(text).toUtf8(), "Close");
}

TEST_F(ButtonTest, HoverLightsAnEnabledButtonOnly) {
    const int px = 100;
    const int py = 30;
    // The platform reports the pointer in screen coordinates, so the window's origin is added to
    // the client position.
    host.scope.platform.pointerX = px + host.native->originX;
    host.scope.platform.pointerY = py + host.native->originY;
    button.repaint();
    const int top = button.getY() + 1;
    EXPECT_TRUE(colorsNearlyEqual(host.pixel(px, top), themeHighlightColor()));
    // The pointer stays where it was, so the enabled state is all that differs between the two
    // samples.
    button.setEnabled(0);
    EXPECT_FALSE(colorsNearlyEqual(host.pixel(px, top), themeHighlightColor()));
}

TEST_F(ButtonTest, AnImageAloneFillsTheFaceInsetByTwo) {
    // The process id in the name keeps test runs going on at the same time from writing the same
    // file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zek-button-" + std::to_string(::getpid()) + ".png");
    {
        zekDrawable image;
        // Half the size of the face less the inset: it is fitted to the whole of it.
        image.getNativeGraphic().createImage(57, 17);
        // One pixel more than 57 x 17 each way, so the whole image is red.
        image.fillRect(zekRect(0, 0, 58, 18), zekColor(255, 0, 0));
        ASSERT_TRUE(image.getNativeGraphic().saveToPng(zekString::utf8ToWide(file.string())));
    }
    const zekColor red(255, 0, 0);
    button.setText(zekString());
    button.setImagePosition(2);
    button.setImage(zekString::utf8ToWide(file.string()), 0);
    const zekRect b = button.getBounds();
    // Red in two opposite corners shows that the image was enlarged to the whole inner area; at
    // its own size it could not reach both. The two samples nearer the edge show that the inset is
    // kept.
    EXPECT_TRUE(sameColor(host.pixel(b.x + 2, b.y + 2), red));
    EXPECT_TRUE(sameColor(host.pixel(b.right() - 3, b.bottom() - 3), red));
    EXPECT_FALSE(sameColor(host.pixel(b.x + 1, b.y + 1), red));
    EXPECT_FALSE(sameColor(host.pixel(b.right() - 1, b.bottom() - 1), red));
    // An empty path removes the image.
    button.setImage(zekString(), 0);
    EXPECT_FALSE(sameColor(host.pixel(60, 20), red));
    EXPECT_EQ(button.getImagePath().length(), 0);
    std::filesystem::remove(file);
}

TEST(ButtonCopyTest, ACopyStandsForTheSameButton) {
    ActionRecorder actions;
    zekButton button;
    button.setText(u"OK");
    button.setActionHandler(&actions);
    button.setImage(u"/images/ok.png", 0);
    const zekButton copy(button);
    zekString text;
    // The copy has the same id and the same handler pointer, so an event from either one names the
    // same source.
    EXPECT_EQ(copy.getId(), button.getId());
    EXPECT_EQ(copy.getActionHandler(), &actions);
    EXPECT_EQ(copy.getText(text).toUtf8(), "OK");
    EXPECT_EQ(copy.getImagePath().toUtf8(), "/images/ok.png");
    EXPECT_EQ(copy.getClassName().toUtf8(), "zekButton");
}

} // namespace
