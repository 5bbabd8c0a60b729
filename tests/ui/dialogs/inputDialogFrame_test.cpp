// The frame every input dialog shares: how it ends, what its helper hands back, whom it is shown
// over.

#include "dialogFixtures.h"

#include "ui/dialogs/zekGetColorDialog.h"
#include "ui/dialogs/zekGetFontDialog.h"
#include "ui/dialogs/zekGetStringDialog.h"

namespace {

using FrameTest = DialogTest;

// Each case is an action on the open dialog, the result the helper must return and the text the
// caller must then hold. Just the two confirming cases expect 1 and the typed text.
TEST_F(FrameTest, EachWayOfEndingGivesTheTypedTextOnlyAfterOk) {
    struct Case {
        const char* name;
        std::function<void(FrameTest&)> end;
        int result;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"Enter", [](FrameTest& t) { t.key(zekKey::Enter); }, 1, "old typed"},
        {"OK button", [](FrameTest& t) { t.click(t.shown<zekGetStringDialog>().getOkButton()); }, 1,
         "old typed"},
        {"Escape", [](FrameTest& t) { t.key(zekKey::Escape); }, 0, "old"},
        {"Cancel button", [](FrameTest& t) { t.click(t.shown<zekGetStringDialog>().getCancelButton()); }, 0,
         "old"},
        {"the window's close control", [](FrameTest& t) { t.closeBox(); }, 0, "old"},
    };
    for (const Case& c : cases) {
        // Set anew for each case, since a confirmed one leaves "old typed" in it.
        zekString text = u"old";
        // The step is queued before the helper is called, because getString() does not return
        // until the dialog has ended; the step runs meanwhile.
        then([&] {
            click(shown<zekGetStringDialog>().getTextField());
            // End puts the caret behind "old", so the typing appends and gives "old typed".
            key(zekKey::End);
            type(u" typed");
            c.end(*this);
        });
        EXPECT_EQ(zekGetStringDialog::getString(&frame, u"Name:", text, 0, u"Title", -1, -1), c.result)
            << c.name;
        EXPECT_EQ(text.toUtf8(), c.text) << c.name;
        EXPECT_FALSE(platform().ranDry) << c.name;
        // The owner is disabled while the dialog is up and must be usable again whichever way it
        // ended.
        EXPECT_TRUE(frame.fake().isEnabled()) << c.name;
    }
}

TEST_F(FrameTest, EnterOnAnotherControlStillConfirms) {
    // The focus on the Cancel button: Enter still confirms.
    zekString text = u"kept";
    then([&] {
        zekGetStringDialog& dialog = shown<zekGetStringDialog>();
        dialog.requestFocus(&dialog.getCancelButton());
        key(zekKey::Enter);
    });
    EXPECT_EQ(zekGetStringDialog::getString(&frame, u"", text, 0, u"", -1, -1), 1);
    EXPECT_EQ(text.toUtf8(), "kept");
}

TEST_F(FrameTest, AHelperWithoutOwnerShowsOverTheMainWindow) {
    zekString text;
    then([&] {
        // No owner was passed, so the native window of the main frame takes that place.
        EXPECT_EQ(top().params.owner, &frame.getNativeWindow());
        EXPECT_EQ(top().caption.toUtf8(), "Asked");
        EXPECT_FALSE(frame.fake().isEnabled());
        closeBox();
    });
    EXPECT_EQ(zekGetStringDialog::getString(nullptr, u"", text, 0, u"Asked", -1, -1), 0);
}

TEST_F(FrameTest, ColourAndFontHelpersTakeTheOwnerAsGiven) {
    // No owner: nothing is shown and nothing changes.
    zekColor color(1, 2, 3);
    EXPECT_EQ(zekGetColorDialog::getColor(nullptr, color), 0);
    zekString name = u"Arial";
    double size = 12;
    int bold = 1, italic = 0, underline = 0;
    // No step is queued, as the call must return 0 without showing a dialog: no pump is counted
    // and the one live window is the frame's.
    EXPECT_EQ(zekGetFontDialog::getFont(nullptr, name, size, bold, italic, underline), 0);
    EXPECT_EQ(platform().pumps, 0);
    EXPECT_EQ(platform().live.size(), 1u);
    EXPECT_EQ(color.red, 1);
    EXPECT_EQ(name.toUtf8(), "Arial");
    EXPECT_EQ(size, 12);
}

TEST_F(FrameTest, RefusedInputIsReportedOverTheDialogWhichStaysOpen) {
    zekColor color(9, 9, 9);
    then([&] {
        click(shown<zekGetColorDialog>().getOkButton());
        // A failed ASSERT leaves the step here, so boxes[0] is read only when a box exists.
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].owner, &shown<zekGetColorDialog>());
        EXPECT_TRUE(stillUp(shown<zekGetColorDialog>()));
        // The refusal leaves the dialog open, so the step has to end it; the caller's colour then
        // stays at 9.
        closeBox();
    });
    EXPECT_EQ(zekGetColorDialog::getColor(&frame, color), 0);
    EXPECT_EQ(color.red, 9);
}

} // namespace
