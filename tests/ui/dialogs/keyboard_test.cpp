// The on-screen keyboard: its kinds, its keys pressed on the screen, the typed date reordered and
// the dialog seam that the fields open it through.

#include "dialogFixtures.h"

#include "ui/dialogs/dialogProvider.h"
#include "ui/dialogs/zekGetColorDialog.h"
#include "ui/dialogs/zekKeyboardDialog.h"
#include "ui/widgets/zekColorChooserField.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

using KeyboardTest = DialogTest;

// Presses the key with that caption on the keyboard that is up.
void press(KeyboardTest& t, const std::u16string& caption) {
    auto& keyboard = t.shown<zekKeyboardDialog>();
    // Letters are searched before numbers and the first match is pressed, so a caption present in
    // both grids is pressed once.
    for (zekButtonGrid* grid : {&keyboard.getLetterKeys(), &keyboard.getNumberKeys()}) {
        for (const zekButtonGridItem& item : grid->getItems()) {
            // Goes by the caption and not by the id, as the two can differ: the key captioned
            // SPACE has a blank as its id.
            if (item.captions.front().compare(zekString(caption)) != 0) continue;
            t.clickAt(item.bounds);
            return;
        }
    }
    // Reached when neither grid has the caption. The failure is noted and the test goes on, so the
    // step still gets to end the dialog.
    ADD_FAILURE() << "no key " << zekString(caption).toUtf8();
}

TEST_F(KeyboardTest, KindsKeysAndTheValueHandedBack) {
    struct Case {
        const char* name;
        int kind;
        const char16_t* mask;
        int places;
        const char16_t* start;
        std::vector<std::u16string> keys;
        // Tells which of the keyboard's two editing fields the kind uses, and so which one the
        // step reads.
        bool masked;
        const char* shown; // the editing field's own text
        const char* value;
    };
    // In "editing keys" the caret starts behind ABCD, goes left twice, BACK takes B, DEL takes C,
    // and 9 lands behind D: "AD9". In "decimal added to", 123 loses its 2 and gets a 0 there:
    // "103". Input that does not fit is dropped: the second 5 with one decimal place, the fifth
    // digit of "##-##" and the second @ of the address. A full date comes back with the year
    // first, an incomplete one as typed.
    const std::vector<Case> cases = {
        {"letters, blanks and the ampersand",
         1,
         u"",
         2,
         u"",
         {u"H", u"I", u"SPACE", u" ", u"&", u":"},
         false,
         "HI  &:",
         "HI  &:"},
        {"editing keys",
         1,
         u"",
         2,
         u"ABCD",
         {u"LEFT", u"LEFT", u"BACK", u"DEL", u"RIGHT", u"9"},
         false,
         "AD9",
         "AD9"},
        {"an unknown kind is plain text", 42, u"", 2, u"x", {u"1", u"+"}, false, "x1+", "x1+"},
        {"password", 15, u"", 2, u"", {u"P", u"W", u"1"}, false, "PW1", "PW1"},
        {"date typed month, day, year",
         7,
         u"",
         2,
         u"",
         {u"0", u"9", u"2", u"6", u"2", u"0", u"1", u"7"},
         true,
         "09/26/2017",
         "20170926"},
        {"date left incomplete", 7, u"", 2, u"", {u"1", u"2"}, true, "12/  /    ", "12"},
        {"decimal", 6, u"", 1, u"", {u"1", u"2", u".", u"5", u"5", u"Q"}, true, "12.5", "12.5"},
        {"decimal added to", 6, u"", 2, u"12", {u"3", u"LEFT", u"BACK", u"0"}, true, "103", "103"},
        {"mask", 3, u"##-##", 2, u"", {u"1", u"2", u"3", u"4", u"5"}, true, "12-34", "1234"},
        {"e-mail", 14, u"", 2, u"", {u"A", u"@", u"B", u"@", u".", u"C"}, true, "A@B.C", "A@B.C"},
    };
    for (const Case& c : cases) {
        zekString text = c.start;
        then([&] {
            auto& keyboard = shown<zekKeyboardDialog>();
            EXPECT_EQ(top().caption.toUtf8(), "Keyboard") << c.name;
            EXPECT_EQ(keyboard.usesMaskedField(), c.masked) << c.name;
            // The two fields have different types, so both are cast to the base class for the
            // condition to give one reference.
            zekComponent& field = c.masked ? static_cast<zekComponent&>(keyboard.getMaskedField())
                                           : static_cast<zekComponent&>(keyboard.getTextField());
            EXPECT_EQ(field.getParent(), keyboard.getContentPanel()) << c.name;
            for (const std::u16string& k : c.keys) press(*this, k);
            // Read before OK, as the text shown can differ from the value handed back: "12-34" in
            // the field is "1234" for the caller.
            const zekString shownText =
                c.masked ? keyboard.getMaskedField().getText() : keyboard.getTextField().getText();
            EXPECT_EQ(shownText.toUtf8(), c.shown) << c.name;
            click(keyboard.getOkButton());
        });
        EXPECT_EQ(zekKeyboardDialog::editText(&frame, c.kind, c.mask, 9, c.places, u"", text), 1) << c.name;
        EXPECT_EQ(text.toUtf8(), c.value) << c.name;
    }
}

TEST_F(KeyboardTest, ThePasswordCopyIsStarredAndCancelChangesNothing) {
    zekString text = u"secret";
    then([&] {
        auto& keyboard = shown<zekKeyboardDialog>();
        EXPECT_EQ(keyboard.getTextField().isPassword(), 1);
        EXPECT_EQ(top().caption.toUtf8(), "PIN");
        // The X reaches only the text in the keyboard. Cancel drops it, and the caller still has
        // "secret".
        press(*this, u"X");
        click(keyboard.getCancelButton());
    });
    EXPECT_EQ(zekKeyboardDialog::editText(&frame, 15, u"", 9, 2, u"PIN", text), 0);
    EXPECT_EQ(text.toUtf8(), "secret");
}

TEST_F(KeyboardTest, TheKeysAreTheLayoutsOwn) {
    zekKeyboardDialog keyboard(1, u"", 9, 2);
    then([&] {
        const auto& letters = keyboard.getLetterKeys().getItems();
        const auto& numbers = keyboard.getNumberKeys().getItems();
        // The sizes are asserted first, because the loops and letters[19] below index the keys
        // directly.
        ASSERT_EQ(letters.size(), 50u);
        ASSERT_EQ(numbers.size(), 15u);
        std::string row3, row5, pad;
        // Ten keys make a row, so 20 to 29 are the third and 40 to 49 the fifth. Caption and id
        // are joined here to show the two blank keys: " " and "SPACE" share the id " ".
        for (size_t i = 20; i < 30; ++i)
            row3 += "[" + letters[i].captions.front().toUtf8() + "|" + letters[i].id.toUtf8() + "]";
        for (size_t i = 40; i < 50; ++i) row5 += letters[i].id.toUtf8() + " ";
        for (const auto& item : numbers) pad += item.id.toUtf8();
        EXPECT_EQ(row3, "[Z|Z][X|X][C|C][V|V][B|B][N|N][M|M][ | ][SPACE| ][BACK|BACK]");
        EXPECT_EQ(row5, "& ( ) { } [ ] | LEFT RIGHT ");
        EXPECT_EQ(pad, "/*+789456123-0.");
        EXPECT_EQ(letters[19].id.toUtf8(), "DEL");
        // The field inside the keyboard has no keyboard button of its own, or it would offer to
        // open another keyboard from within this one.
        EXPECT_EQ(keyboard.getTextField().isKeyboardButtonShown(), false);
        closeBox();
    });
    keyboard.showModal(&frame);
}

TEST_F(KeyboardTest, TypedDatesAreReordered) {
    struct Case {
        const char16_t* typed;
        const char* value;
    };
    // Eight digits, with or without slashes, go from month, day, year to year, month, day:
    // 12/31/1999 gives 19991231. Seven digits or none are returned as they came.
    const std::vector<Case> cases = {
        {u"09262017", "20170926"},   {u"09/26/2017", "20170926"}, {u"0926201", "0926201"}, {u"", ""},
        {u"12/31/1999", "19991231"},
    };
    for (const Case& c : cases) EXPECT_EQ(reorderTypedDate(c.typed).toUtf8(), c.value) << c.value;
}

TEST_F(KeyboardTest, TheFieldsReachTheRealDialogsThroughTheSeam) {
    // Connects the fields to the real dialogs. The last line of the test disconnects them, so that
    // other tests do not inherit the connection.
    installDialogServices();
    // Has to be on for the text field to show its keyboard button, which is checked below.
    getApplication().setOnScreenKeyboardEnabled(1);
    zekTextField field;
    field.setText(u"ab");
    zekColorChooserField chooser;
    zekTablePanel& content = *frame.getContentPanel();
    content.addColumn(zekTablePanel::FILL, 0);
    content.addRow(30, 0);
    content.addRow(30, 0);
    content.add(&field, 0, 0, 1, 1);
    content.add(&chooser, 0, 1, 1, 1);
    // Ties the fake native window to the frame, so that the mouse messages sent to it can reach
    // the fields.
    frame.fake().setUserData(&frame);
    frame.fake().move(0, 0, 400, 200);
    // Lays the panel out. The button's rectangle and the chooser's position are read after this,
    // since they depend on it.
    content.setBounds(0, 0, 400, 200);
    frame.fake().show(false);
    ASSERT_TRUE(field.isKeyboardButtonShown());
    const zekRect button = field.getKeyboardButtonRect();

    // The field's keyboard button opens the keyboard over the field; OK hands the text back.
    then([&] {
        auto& keyboard = shown<zekKeyboardDialog>();
        EXPECT_EQ(keyboard.getTextField().getText().toUtf8(), "ab");
        press(*this, u"C");
        key(zekKey::Enter);
    });
    // Pressing the button down is enough to open the keyboard, and this call returns only when the
    // step has ended it, so the step had to be queued first.
    frame.fake().mouse(NativeMessageKind::LeftButtonDown, button.x + 1, button.y + 1);
    EXPECT_EQ(field.getText().toUtf8(), "abC");

    // The colour field opens the colour dialog.
    then([&] {
        auto& dialog = shown<zekGetColorDialog>();
        // The first swatch is white, which gives the 255,255,255 expected below.
        clickAt(dialog.getChart().getSwatches()[0].rect);
        click(dialog.getOkButton());
    });
    frame.fake().mouse(NativeMessageKind::LeftButtonDown, chooser.getX() + 5, chooser.getY() + 5);
    // The chooser is sent the press and the release, where the keyboard button needed the press
    // alone.
    frame.fake().mouse(NativeMessageKind::LeftButtonUp, chooser.getX() + 5, chooser.getY() + 5);
    EXPECT_EQ(colorToText(chooser.getColor()).toUtf8(), "255,255,255");
    EXPECT_FALSE(platform().ranDry);
    setDialogServices(nullptr);
}

} // namespace
