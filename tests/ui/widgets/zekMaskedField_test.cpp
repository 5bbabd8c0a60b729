// The masked field: layout of a set value and the event at the first focus loss, edits that mark
// the window modified (refused characters too), Enter, the required look, and the on-screen
// keyboard's mode per kind with the switch on and off.

#include "ui/windowing/support/barFixtures.h"
#include "widgetFixtures.h"

#include "ui/widgets/zekMaskedField.h"
#include "ui/windowing/windowProc.h"
#include "ui/windowing/zekApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives one masked field in a 200 by 24 window host, mostly with native mouse, key and character
// messages and sometimes with direct calls. The two recorders collect what the field reports, and
// the tests compare those trails with the field's text, its value and the dialog's modified flag.
// The on-screen keyboard switch belongs to the application and not to the fixture, so it is off
// during a test and the destructor turns it on again.
class MaskedFieldTest : public ::testing::Test {
protected:
    MaskedFieldTest() : host(field, 200, 24) {
        getApplication().setOnScreenKeyboardEnabled(0);
        field.setDataChangeHandler(&changes);
        field.setActionHandler(&actions);
        host.paint();
    }
    ~MaskedFieldTest() override { getApplication().setOnScreenKeyboardEnabled(1); }
    void focus() { host.native->mouse(NativeMessageKind::LeftButtonDown, 5, 12); }

    // Declared before the host because the host takes the field in its constructor.
    zekMaskedField field;
    WindowHost host;
    ChangeRecorder changes;
    ActionRecorder actions;
};

TEST_F(MaskedFieldTest, ASetValueIsLaidOutAndReportedAtTheFirstFocusLoss) {
    field.setMask(u"#-#-#");
    field.setValue(u"123");
    EXPECT_EQ("1-2-3", field.getText().toUtf8());
    // Setting a value sends no event; the change from the raw digits to the laid-out text waits
    // for the focus loss.
    EXPECT_TRUE(changes.events.empty());
    FocusEvent event;
    field.onFocusLost(event);
    EXPECT_EQ("123>1-2-3", changes.trail());
    // The first loss has already reported the new layout, so a second one adds nothing.
    field.onFocusLost(event);
    EXPECT_EQ(1u, changes.events.size());
    EXPECT_EQ("123", field.getValue().toUtf8());
}

TEST_F(MaskedFieldTest, ARefusedCharacterStillMarksTheWindowAndReportsEqualTexts) {
    field.setDecimalPlaces(2);
    field.setValue(u"1.5");
    focus();
    host.native->key(zekKey::End);
    // Cleared after the press and the End key, so the flag below can only come from the typed
    // character.
    host.dialog.setModified(0);
    host.native->typed('x');
    EXPECT_EQ(1, host.dialog.isModified());
    EXPECT_EQ("1.5>1.5", changes.trail());
    host.native->typed('0');
    // The trail accumulates: the refused x gave an event with equal texts, and the 0 then fills
    // the second decimal place.
    EXPECT_EQ("1.5>1.5 1.5>1.50", changes.trail());
}

TEST_F(MaskedFieldTest, TypingFollowsAClickAnywhereIntoAnEmptyTelephoneField) {
    field.setTelephoneKind();
    // Far right of the template's first digit place, so the digits only arrive in order if the
    // press moves the caret back to that place.
    host.native->mouse(NativeMessageKind::LeftButtonDown, 190, 12);
    for (char digit : std::string("5551234")) host.native->typed(digit);
    EXPECT_EQ("5551234", field.getValue().toUtf8());
}

TEST_F(MaskedFieldTest, CtrlInsertReportsButLeavesTheWindowUnmodified) {
    field.setValue(u"abc");
    focus();
    host.dialog.setModified(0);
    // The arguments after the key are Shift, then Ctrl.
    host.native->key(zekKey::Insert, false, true);
    EXPECT_EQ(0, host.dialog.isModified());
    EXPECT_EQ("abc>abc", changes.trail());
}

TEST_F(MaskedFieldTest, EnterSendsTheShownTextWithLiteralsAndNothingWhenEmpty) {
    focus();
    // The field is still empty, so Enter has no text to send.
    host.native->key(zekKey::Enter);
    EXPECT_TRUE(actions.events.empty());
    field.setMask(u"#-#-#");
    field.setValue(u"123");
    host.native->key(zekKey::Enter);
    ASSERT_EQ(1u, actions.events.size());
    EXPECT_EQ("1-2-3", actions.events[0].firstText.toUtf8());
}

TEST_F(MaskedFieldTest, ARequiredEmptyFieldFailsAndIsYellowUntilSetValue) {
    field.setRequired(1);
    field.setDecimalPlaces(2);
    EXPECT_EQ(0, field.validate());
    EXPECT_EQ("255,255,192", colorText(host.pixel(100, 6)));
    // Even an empty value takes the yellow away: the colour follows the last validation, not the
    // emptiness itself.
    field.setValue(u"");
    EXPECT_EQ("255,255,255", colorText(host.pixel(100, 6)));
}

TEST_F(MaskedFieldTest, TheFrameIsGreyLightWhileDisabledAndAbsentWithoutBorder) {
    struct Case {
        int enabled;
        int border;
        std::string frame;
    };
    // Without a border the edge pixel shows the white of the field itself.
    const std::vector<Case> cases = {{1, 1, "128,128,128"}, {0, 1, "204,204,204"}, {1, 0, "255,255,255"}};
    for (const Case& c : cases) {
        field.setEnabled(c.enabled);
        field.setBorder(c.border);
        host.paint();
        EXPECT_EQ(c.frame, colorText(host.pixel(field.getX(), 12))) << c.enabled << c.border;
        EXPECT_EQ(c.frame, colorText(host.pixel(100, field.getY()))) << c.enabled << c.border;
    }
}

TEST_F(MaskedFieldTest, TheKeyboardOpensInTheModeOfTheKindOnlyWhileTheSwitchIsOn) {
    RecordingKeyboard keyboard;
    auto pressSpot = [&] {
        // Asked for at each press, so the press follows the spot if a change of kind moves it.
        const zekRect spot = field.getKeyboardSpot();
        host.native->mouse(NativeMessageKind::LeftButtonDown, spot.x, spot.y);
    };
    pressSpot();
    EXPECT_TRUE(keyboard.requests.empty());
    getApplication().setOnScreenKeyboardEnabled(1);
    struct Case {
        std::function<void()> kind;
        int mode;
        std::string mask;
        double maximum;
        int places;
    };
    // The rows run in order on one field, so they also show that nothing carries over: the decimal
    // row no longer has the mask ##/##, and the telephone row is back at maximum 9 and 2 places.
    const std::vector<Case> cases = {
        {[&] { field.getEngine().setTextKind(); }, 1, "", 9, 2},
        {[&] { field.setEmailKind(); }, 14, "", 9, 2},
        {[&] { field.setMask(u"##/##"); }, 3, "##/##", 9, 2},
        {[&] { field.setDecimalPlaces(3); }, 6, "", 99999999, 3},
        {[&] { field.setTelephoneKind(); }, 16, "", 9, 2},
    };
    for (const Case& c : cases) {
        keyboard.requests.clear();
        c.kind();
        pressSpot();
        ASSERT_EQ(1u, keyboard.requests.size()) << c.mode;
        EXPECT_EQ(c.mode, keyboard.requests[0].mode);
        EXPECT_EQ(c.mask, keyboard.requests[0].mask);
        EXPECT_EQ(c.maximum, keyboard.requests[0].maximum);
        EXPECT_EQ(c.places, keyboard.requests[0].places);
        EXPECT_EQ("", keyboard.requests[0].title);
    }
    // The application's switch is still on here; turning off the field's own one is enough to stop
    // the request.
    field.setKeyboardEnabled(0);
    keyboard.requests.clear();
    pressSpot();
    EXPECT_TRUE(keyboard.requests.empty());

    field.setKeyboardEnabled(1);
    field.getEngine().setTextKind();
    field.setValue(u"ab");
    host.dialog.setModified(0);
    // From here the recorder plays a user who confirms the input with this answer.
    keyboard.accept = 1;
    keyboard.answer = u"typed";
    pressSpot();
    EXPECT_EQ("typed", field.getText().toUtf8());
    EXPECT_EQ("ab>typed", changes.trail());
    // An accepted answer replaces the text and is reported, yet leaves the window unmodified,
    // unlike typing.
    EXPECT_EQ(0, host.dialog.isModified());
}

} // namespace
