// What the input dialogs show when they open and what their helpers hand back.

#include "dialogFixtures.h"

#include "foundation/zekFile.h"
#include "foundation/zekFileEntry.h"
#include "ui/dialogs/zekGeneralInputDialog.h"
#include "ui/dialogs/zekGetColorDialog.h"
#include "ui/dialogs/zekGetDriveDialog.h"
#include "ui/dialogs/zekGetFontDialog.h"
#include "ui/dialogs/zekGetMaskedInputDialog.h"
#include "ui/dialogs/zekGetNoteDialog.h"
#include "ui/dialogs/zekGetNumberDialog.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/dialogs/zekGetTimeDialog.h"
#include "ui/dialogs/zekMultipleInputDialog.h"
#include "ui/widgets/fontFamilies.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekSpinner.h"
#include "ui/widgets/zekTextField.h"

namespace {

using ValuesTest = DialogTest;

// The text dialog puts a blank in place of the carriage return and another in place of the line
// feed, so one line break leaves two blanks. The time dialog keeps the break as it is.
TEST_F(ValuesTest, PromptsAreOneLineExceptTheTimePrompt) {
    zekString text;
    then([&] {
        EXPECT_EQ(shown<zekGetStringDialog>().getPromptLabel().getText().toUtf8(), "First  Second");
        closeBox();
    });
    zekGetStringDialog::getString(&frame, u"First\r\nSecond", text, 0, u"", -1, -1);
    then([&] {
        EXPECT_EQ(shown<zekGetTimeDialog>().getPromptLabel().getText().toUtf8(), "Start\ntime");
        // The title given to the helper ends up as the caption of the native window.
        EXPECT_EQ(top().caption.toUtf8(), "Pick");
        closeBox();
    });
    zekGetTimeDialog::getTime(&frame, u"Start\ntime", text, u"Pick");
}

TEST_F(ValuesTest, PasswordTextIsStarredAndHandedBackAsTyped) {
    zekString text = u"pw";
    then([&] {
        auto& d = shown<zekGetStringDialog>();
        // The 1 passed after the text is what turns the field into a password field.
        EXPECT_EQ(d.getTextField().isPassword(), 1);
        click(d.getTextField());
        key(zekKey::End);
        // "d1" goes behind the "pw" that was passed in. The stars are display only: the helper
        // returns the real "pwd1".
        type(u"d1");
        key(zekKey::Enter);
    });
    EXPECT_EQ(zekGetStringDialog::getString(&frame, u"Password", text, 1, u"", -1, -1), 1);
    EXPECT_EQ(text.toUtf8(), "pwd1");
}

TEST_F(ValuesTest, NumberRangeLabelAndDecimals) {
    // Looked at without being shown. A range whose minimum lies above its maximum has no text, and
    // the 0 given for the decimals reads back as 2.
    zekGetNumberDialog dialog;
    dialog.setRange(5, 1, 0);
    EXPECT_EQ(dialog.getRangeText().length(), 0);
    EXPECT_EQ(dialog.getDecimals(), 2);

    zekString value = u"12";
    then([&] {
        auto& d = shown<zekGetNumberDialog>();
        // The limits are written with two places although the helper was given 0 decimals; the
        // value in the field keeps the form it came in.
        EXPECT_EQ(d.getRangeLabel().getText().toUtf8(), "[Min Value = 0.00]  [Max Value = 100.00]");
        EXPECT_EQ(d.getNumberField().getText().toUtf8(), "12");
        closeBox();
    });
    EXPECT_EQ(zekGetNumberDialog::getNumber(&frame, 0, 100, 0, u"Percent", value, u""), 0);
    EXPECT_EQ(value.toUtf8(), "12");

    struct Typed {
        int decimals;
        const char16_t* keys;
        double value;
    };
    // Both cases type behind a "7". With two places ".256" gives 7.25. With none the point is
    // refused but the digit after it is still taken, so ".5" turns 7 into 75.
    const Typed cases[] = {
        {2, u".256", 7.25}, // the third place is not taken
        {0, u".5", 75},     // nor a point without places
    };
    for (const Typed& c : cases) {
        // The value is input as well as output, so each round has to start from "7" again.
        value = u"7";
        then([&] {
            click(shown<zekGetNumberDialog>().getNumberField());
            key(zekKey::End);
            type(c.keys);
            key(zekKey::Enter);
        });
        EXPECT_EQ(zekGetNumberDialog::getNumber(&frame, 0, 100, c.decimals, u"", value, u""), 1);
        // Compared as a number, so the test does not depend on how the helper writes out trailing
        // zeros.
        EXPECT_EQ(value.toDouble(-1), c.value) << c.decimals;
    }
}

TEST_F(ValuesTest, NoteKeepsEnterAndEscapeAndIsEmptyAfterCancel) {
    zekString note = u"first";
    then([&] {
        auto& d = shown<zekGetNoteDialog>();
        click(d.getTextArea());
        d.getTextArea().setCaret(0, 5);
        // In the note dialog Enter is a line break and Escape does nothing to the dialog, so the
        // step has to press OK to confirm.
        key(zekKey::Enter);
        type(u"second");
        key(zekKey::Escape);
        EXPECT_TRUE(stillUp(d));
        click(d.getOkButton());
    });
    EXPECT_EQ(zekGetNoteDialog::getNote(&frame, u"Notes", note, u""), 1);
    EXPECT_EQ(note.toUtf8(), "first\nsecond");

    // After Cancel the helper returns 0 and leaves the caller's note alone, even though the
    // dialog's own note is empty by then.
    then([&] { click(shown<zekGetNoteDialog>().getCancelButton()); });
    EXPECT_EQ(zekGetNoteDialog::getNote(&frame, u"Notes", note, u""), 0);
    EXPECT_EQ(note.toUtf8(), "first\nsecond");

    // Used without the helper to see the dialog's side of a cancel: getNote() is empty, not the
    // text set before. Code that shows the dialog itself must therefore keep its own copy of the
    // old note.
    zekGetNoteDialog direct;
    direct.setNote(u"kept?");
    then([&] { click(direct.getCancelButton()); });
    direct.showModal(&frame);
    EXPECT_EQ(direct.getNote().length(), 0);

    then([&] {
        auto& d = shown<zekGetNoteDialog>();
        // An empty note is a valid answer: OK still gives 1, and the caller's text is replaced by
        // nothing.
        d.getTextArea().setText(u"");
        click(d.getOkButton());
    });
    EXPECT_EQ(zekGetNoteDialog::getNote(&frame, u"", note, u""), 1);
    EXPECT_EQ(note.length(), 0);
}

TEST_F(ValuesTest, TimeOpensOnAFourDigitTimeOnly) {
    struct Case {
        const char16_t* in;
        int hour, minute;
        const char* period;
        const char* out;
    };
    // "930" has three digits and is not read as a time, so the selector stands at 12:00 AM and OK
    // gives "0000", not the text passed in. "1545" shows as 3:45 PM, 15 - 12 being 3, and comes
    // back unchanged.
    const std::vector<Case> cases = {
        {u"930", 12, 0, "AM", "0000"},
        {u"0930", 9, 30, "AM", "0930"},
        {u"1545", 3, 45, "PM", "1545"},
    };
    for (const Case& c : cases) {
        zekString time = c.in;
        then([&] {
            auto& selector = shown<zekGetTimeDialog>().getTimeSelector();
            EXPECT_EQ(selector.getHour(), c.hour) << c.out;
            EXPECT_EQ(selector.getMinute(), c.minute) << c.out;
            EXPECT_EQ(selector.getPeriod().toUtf8(), c.period) << c.out;
            // Confirmed without touching the selector, so the result shows what the opening time
            // alone turns into.
            key(zekKey::Enter);
        });
        EXPECT_EQ(zekGetTimeDialog::getTime(&frame, u"", time, u""), 1);
        EXPECT_EQ(time.toUtf8(), c.out);
    }
}

TEST_F(ValuesTest, MaskedInputWithAndWithoutAMask) {
    struct Case {
        const char16_t* mask;
        std::u16string typed;
        const char* value;
    };
    // An empty mask takes letters, digits, dash and blank as typed. With "###-###" the six digits
    // fill the places on both sides of the dash, and the value comes back without it.
    const std::vector<Case> cases = {
        {u"", u"ab-1 x", "ab-1 x"},
        {u"###-###", u"123456", "123456"},
    };
    for (const Case& c : cases) {
        zekString value;
        then([&] {
            click(shown<zekGetMaskedInputDialog>().getInputField());
            // Typing has to begin at the first place of the mask, wherever the click has put the
            // caret.
            key(zekKey::Home);
            type(c.typed);
            key(zekKey::Enter);
        });
        EXPECT_EQ(zekGetMaskedInputDialog::getMaskedInput(&frame, u"", value, c.mask, u""), 1);
        EXPECT_EQ(value.toUtf8(), c.value);
    }
}

TEST_F(ValuesTest, DriveListHoldsTheListedPlacesAndHandsBackThePath) {
    std::vector<zekFileEntry> drives;
    // The expected places are read from the machine the test runs on, since they differ from one
    // to the next.
    zekFile::listDrives(drives);
    // The step uses the first and the last entry, so an empty list has to stop the test here.
    ASSERT_FALSE(drives.empty());
    zekString drive = u"unchanged";
    then([&] {
        zekComboBox& list = shown<zekGetDriveDialog>().getDriveList();
        EXPECT_EQ(list.getItemCount(), static_cast<int>(drives.size()));
        // Nothing is selected at first, so a choice has to be made before Enter hands back a path.
        EXPECT_EQ(list.getSelectedIndex(), -1);
        EXPECT_EQ(list.indexOfText(drives[0].path), 0) << "the root sorts first";
        // The last place is chosen, so that on a machine with several a dialog that simply
        // returned the first would fail.
        list.selectValue(drives.back().path);
        key(zekKey::Enter);
    });
    // Shown even though no owner is given, unlike the colour and font dialogs.
    EXPECT_EQ(zekGetDriveDialog::getDrive(nullptr, drive, u""), 1);
    EXPECT_EQ(drive.toUtf8(), drives.back().path.toUtf8());
}

TEST_F(ValuesTest, ColourPreviewFollowsTheChartAndTheFields) {
    zekColor color;
    then([&] {
        auto& d = shown<zekGetColorDialog>();
        const auto& cell = d.getChart().getSwatches()[2].rect;
        // An empty swatch would mean that the chart has no layout yet, and the click would not hit
        // the colour meant.
        ASSERT_GT(cell.width, 0);
        clickAt(cell);
        EXPECT_EQ(d.getRedField().getText().toUtf8(), "255");
        EXPECT_EQ(d.getGreenField().getText().toUtf8(), "255");
        EXPECT_EQ(d.getBlueField().getText().toUtf8(), "0");
        EXPECT_EQ(colorToText(d.getPreview().getBackgroundColor()).toUtf8(), "255,255,0");
        // Each typed character moves the preview, a part out of range held at 255.
        click(d.getBlueField());
        type(u"3");
        EXPECT_EQ(colorToText(d.getPreview().getBackgroundColor()).toUtf8(), "255,255,3");
        // Blue now reads 300, which the preview shows as 255.
        type(u"00");
        EXPECT_EQ(colorToText(d.getPreview().getBackgroundColor()).toUtf8(), "255,255,255");
        // Takes back the 3, 0 and 0 typed above, so that the 7 counts by itself.
        for (int i = 0; i < 3; ++i) key(zekKey::Backspace);
        type(u"7");
        EXPECT_EQ(colorToText(d.getPreview().getBackgroundColor()).toUtf8(), "255,255,7");
        // Enter reaches the field and leaves the dialog open.
        key(zekKey::Enter);
        EXPECT_TRUE(stillUp(d));
        click(d.getOkButton());
    });
    EXPECT_EQ(zekGetColorDialog::getColor(&frame, color), 1);
    EXPECT_EQ(colorToText(color).toUtf8(), "255,255,7");
}

TEST_F(ValuesTest, FontOpensOnTheGivenChoiceAndHandsBackAWholeSize) {
    ASSERT_FALSE(getFontFamilies().empty());
    // The last family, so that a list which merely opened on its first entry would be noticed
    // where there are several.
    const zekString family = getFontFamilies().back();
    struct Case {
        double size;
        const char* shown;
        double out;
    };
    // 7.9 is below 8 and is replaced by 10 rather than cut to 7. 12.5 loses its fraction and
    // becomes 12. 8 itself is kept.
    const std::vector<Case> cases = {{7.9, "10", 10}, {12.5, "12", 12}, {8, "8", 8}};
    for (const Case& c : cases) {
        zekString name = family;
        double size = c.size;
        int bold = 0, italic = 1, underline = 0;
        then([&] {
            auto& d = shown<zekGetFontDialog>();
            zekString selected;
            d.getFontList().getSelectedText(selected);
            EXPECT_EQ(selected.toUtf8(), family.toUtf8());
            EXPECT_EQ(d.getSizeField().getText().toUtf8(), c.shown);
            EXPECT_EQ(d.getBoldBox().isChecked(), 0);
            EXPECT_EQ(d.getItalicBox().isChecked(), 1);
            EXPECT_EQ(d.getUnderlinedBox().isChecked(), 0);
            // Switches underlining on while bold and italic stay as given, so the results show
            // both a changed and an unchanged flag.
            click(d.getUnderlinedBox());
            // Enter does not confirm this dialog, so the step ends it with the OK button.
            key(zekKey::Enter);
            EXPECT_TRUE(stillUp(d));
            click(d.getOkButton());
        });
        EXPECT_EQ(zekGetFontDialog::getFont(&frame, name, size, bold, italic, underline), 1);
        EXPECT_EQ(size, c.out);
        EXPECT_EQ(underline, 1);
        EXPECT_EQ(italic, 1);
    }
}

TEST_F(ValuesTest, FormValuesByIndexAndTheHelpersCopyOnlyAfterOk) {
    zekMultipleInputDialog form(-1);
    form.addField(u"Name\r\nof the guest:", u"Ann", 0, -1);
    form.addField(u"Guests:", u"2", 0, -1);
    // With two fields the valid indexes are 0 and 1. Those on either side give an empty text
    // rather than failing.
    EXPECT_EQ(form.getValue(-1).length(), 0);
    EXPECT_EQ(form.getValue(2).length(), 0);
    // The starting values can be read before the form has been shown.
    EXPECT_EQ(form.getValue(1).toUtf8(), "2");
    then([&] {
        EXPECT_EQ(form.getLabel(0).getText().toUtf8(), "Name  of the guest:");
        key(zekKey::Escape);
    });
    form.showModal(&frame);
    EXPECT_EQ(form.isConfirmed(), 0);

    zekString first = u"a", second = u"b", third = u"c", fourth = u"d";
    then([&] { key(zekKey::Escape); });
    EXPECT_EQ(zekMultipleInputDialog::getFourValues(&frame, u"1", first, u"2", second, u"3", third, u"4",
                                                    fourth, u"", -1, -1, -1, -1, -1),
              0);
    // Joined into one text, the four values are checked together: "abcd" means that none was
    // written.
    EXPECT_EQ(first.toUtf8() + second.toUtf8() + third.toUtf8() + fourth.toUtf8(), "abcd");

    then([&] {
        // 50 for each field and 120 besides: 320 for four, in line with the 270 of the three-field
        // form.
        EXPECT_EQ(top().placement.height, 4 * 50 + 120);
        auto& d = shown<zekMultipleInputDialog>();
        click(d.getTextField(3));
        // The click leaves the caret behind the "d", so the fourth value becomes "d4" and the
        // other three come back unchanged.
        type(u"4");
        key(zekKey::Enter);
    });
    EXPECT_EQ(zekMultipleInputDialog::getFourValues(&frame, u"1", first, u"2", second, u"3", third, u"4",
                                                    fourth, u"", -1, -1, -1, -1, -1),
              1);
    EXPECT_EQ(first.toUtf8() + second.toUtf8() + third.toUtf8() + fourth.toUtf8(), "abcd4");

    then([&] { key(zekKey::Enter); });
    // Without an owner the form is still shown, and Enter confirms it.
    EXPECT_EQ(zekMultipleInputDialog::getTwoValues(nullptr, u"1", first, u"2", second, u"", -1, -1, -1), 1);
}

TEST_F(ValuesTest, GeneralFormReadsBackByKeyAndOnlyItsButtonsEndIt) {
    zekGeneralInputDialog form;
    std::vector<zekProperty> stylists(2);
    stylists[0].key = u"E1";
    stylists[0].label = u"Dana";
    stylists[1].key = u"E2";
    stylists[1].label = u"Lee";
    // "E9" is not among the keys offered, so nothing is selected and the value reads back empty.
    form.addComboField(u"stylist", u"Stylist", stylists, u"E9");
    // The same list with a key that exists. What comes back is the key "E2", not the label "Lee".
    form.addComboField(u"room", u"Room", stylists, u"E2");
    // The final 0 makes the field read-only for the user. Its value is still part of the form and
    // reads back as "Dana".
    form.addTextField(u"fixed", u"Fixed", u"Dana", 0);
    form.addTimeField(u"starttime", u"Start", u"1430", 15);
    // The starting length is held within 15 to 360: 400 becomes 360 and, in the next field, 0
    // becomes 15, while 45 is kept.
    form.addSpinnerField(u"high", u"Length", 15, 360, 15, 400);
    form.addSpinnerField(u"low", u"Length", 15, 360, 15, 0);
    form.addSpinnerField(u"fits", u"Length", 15, 360, 15, 45);
    then([&] {
        EXPECT_EQ(form.getInput(2).isEnabled(), 0);
        // Neither key ends this form, so OK has to be clicked.
        key(zekKey::Enter);
        key(zekKey::Escape);
        EXPECT_TRUE(stillUp(form));
        click(form.getOkButton());
    });
    form.showModal(&frame);
    EXPECT_EQ(form.isConfirmed(), 1);
    struct Case {
        const char16_t* key;
        const char* value;
    };
    // Keys are found regardless of case, as "ROOM" for "room" shows. An unknown key gives an empty
    // text, the same as a combo box with nothing selected, so the two cannot be told apart by the
    // value.
    const std::vector<Case> cases = {
        {u"stylist", ""}, {u"ROOM", "E2"}, {u"Fixed", "Dana"}, {u"STARTTIME", "1430"},
        {u"high", "360"}, {u"low", "15"},  {u"fits", "45"},    {u"missing", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(form.getValue(c.key).toUtf8(), c.value) << c.value;

    // A new form, ended by the window's close control, which must count as not confirmed.
    zekGeneralInputDialog closed;
    closed.addTextField(u"a", u"A", u"", 1);
    then([&] { closeBox(); });
    closed.showModal(&frame);
    EXPECT_EQ(closed.isConfirmed(), 0);
}

} // namespace
