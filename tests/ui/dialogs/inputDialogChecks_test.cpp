// What each input dialog refuses on OK, with its exact words, and what it accepts.

#include "dialogFixtures.h"

#include "ui/dialogs/zekGetColorDialog.h"
#include "ui/dialogs/zekGetDriveDialog.h"
#include "ui/dialogs/zekGetFontDialog.h"
#include "ui/dialogs/zekGetNumberDialog.h"
#include "ui/dialogs/zekMultipleInputDialog.h"
#include "ui/dialogs/zekPickNumberDialog.h"
#include "ui/widgets/fontFamilies.h"

namespace {

using CheckTest = DialogTest;

// Clicks into the field and types the text in place of what it holds.
void retype(CheckTest& t, zekComponent& field, const std::u16string& text) {
    // The click puts the caret in the field and End moves it behind the text, so the backspaces
    // take off up to twelve characters before the new text goes in.
    t.click(field);
    t.key(zekKey::End);
    for (int i = 0; i < 12; ++i) t.key(zekKey::Backspace);
    t.type(text);
}

// One row of the table: run opens the dialog and blocks until it ends, fill acts while it is up,
// and the remaining fields hold what is expected.
struct Check {
    const char* name;
    // Runs the helper (or the dialog) over the owner and answers its result.
    std::function<int(zekComponent* owner)> run;
    // Puts the input in and presses OK.
    std::function<void(CheckTest&)> fill;
    // The refusal shown, or null when OK is accepted.
    const char* text;
    // Caption and kind are compared only for refusals, so in accepted rows their values have no
    // effect.
    const char* caption;
    MessageKind kind;
};

int askNumber(zekComponent* owner) {
    zekString value;
    // The allowed range is 1 to 9999 with both ends included, as the rows for 0, 1, 9999 and 10000
    // show.
    return zekGetNumberDialog::getNumber(owner, 1, 9999, 0, u"Quantity", value, u"");
}

std::function<void(CheckTest&)> typeNumber(std::u16string text) {
    // The text is captured by value because the returned step runs long after this call has ended.
    return [text](CheckTest& t) {
        auto& d = t.shown<zekGetNumberDialog>();
        retype(t, d.getNumberField(), text);
        t.click(d.getOkButton());
    };
}

int askColor(zekComponent* owner) {
    zekColor color;
    return zekGetColorDialog::getColor(owner, color);
}

std::function<void(CheckTest&)> typeColor(std::u16string r, std::u16string g, std::u16string b) {
    return [=](CheckTest& t) {
        auto& d = t.shown<zekGetColorDialog>();
        // An empty string leaves that field untouched, so the row with three empty strings presses
        // OK on the fields as they opened.
        if (!r.empty()) retype(t, d.getRedField(), r);
        if (!g.empty()) retype(t, d.getGreenField(), g);
        if (!b.empty()) retype(t, d.getBlueField(), b);
        t.click(d.getOkButton());
    };
}

int askFont(zekComponent* owner, const zekString& name) {
    // A local copy, because the helper takes the name as a const reference and getFont is handed
    // variables of its own.
    zekString font = name;
    double size = 10;
    int bold = 0, italic = 0, underline = 0;
    return zekGetFontDialog::getFont(owner, font, size, bold, italic, underline);
}

std::function<void(CheckTest&)> typeSize(std::u16string size) {
    return [size](CheckTest& t) {
        auto& d = t.shown<zekGetFontDialog>();
        retype(t, d.getSizeField(), size);
        t.click(d.getOkButton());
    };
}

zekString installedFont() {
    // The size rows need a font the dialog accepts, otherwise the name would be refused before the
    // size is looked at.
    return getFontFamilies().empty() ? zekString(u"Liberation Sans") : getFontFamilies().front();
}

// A null text marks a row in which OK is accepted. The loop compares the pointer, not the
// characters.
const char* const kNoText = nullptr;

TEST_F(CheckTest, RefusalsAndAcceptances) {
    // Limits are tried from both sides: 0 and 1, 9999 and 10000, 7 and 8, and for colours 255 and
    // 256. A colour part out of range gets the same words as empty fields, while three typed zeros
    // are a valid black.
    const std::vector<Check> checks = {
        {"number below the range", askNumber, typeNumber(u"0"), "Value is outside of the allowed range.",
         "Please enter a new value.", MessageKind::Warning},
        {"number above the range", askNumber, typeNumber(u"10000"), "Value is outside of the allowed range.",
         "Please enter a new value.", MessageKind::Warning},
        {"number at the lower bound", askNumber, typeNumber(u"1"), kNoText, "", MessageKind::Warning},
        {"number at the upper bound", askNumber, typeNumber(u"9999"), kNoText, "", MessageKind::Warning},
        {"drive not chosen",
         [](zekComponent* o) {
             zekString drive;
             return zekGetDriveDialog::getDrive(o, drive, u"");
         },
         [](CheckTest& t) { t.key(zekKey::Enter); }, "Please select a drive", "No drive selected",
         MessageKind::Warning},
        {"colour fields left empty", askColor, typeColor(u"", u"", u""), "No color selected", "",
         MessageKind::Error},
        {"colour part above 255", askColor, typeColor(u"256", u"0", u"0"), "No color selected", "",
         MessageKind::Error},
        {"colour part below 0", askColor, typeColor(u"10", u"-1", u"10"), "No color selected", "",
         MessageKind::Error},
        {"black typed as zeros", askColor, typeColor(u"0", u"0", u"0"), kNoText, "", MessageKind::Error},
        {"a colour", askColor, typeColor(u"255", u"128", u"0"), kNoText, "", MessageKind::Error},
        {"font not installed", [](zekComponent* o) { return askFont(o, u"No Such Font"); }, typeSize(u"10"),
         "Please select a font name", "", MessageKind::Error},
        {"font size 7", [](zekComponent* o) { return askFont(o, installedFont()); }, typeSize(u"7"),
         "Please select a font size that is greater than 7", "", MessageKind::Error},
        {"font size 8", [](zekComponent* o) { return askFont(o, installedFont()); }, typeSize(u"8"), kNoText,
         "", MessageKind::Error},
        {"required fields left blank",
         [](zekComponent* o) {
             // The third argument makes a field required. Three spaces count as blank, so
             // Telephone is listed with First Name; Last Name is empty but optional, and E-mail is
             // filled.
             zekMultipleInputDialog form(-1);
             form.addField(u"First Name:", u"", 1, -1);
             form.addField(u"Last Name:", u"", 0, -1);
             form.addField(u"Telephone:", u"   ", 1, -1);
             form.addField(u"E-mail:", u"x", 1, -1);
             form.setTitle(u"Create a New Customer");
             form.showModal(o);
             return form.isConfirmed();
         },
         [](CheckTest& t) { t.key(zekKey::Enter); },
         "The following fields are required:\nFirst Name:\nTelephone:", "Required Data is Missing",
         MessageKind::Error},
        {"required fields filled",
         [](zekComponent* o) {
             // A leading space does not make " Ann" blank, and the empty Last Name passes because
             // it is optional.
             zekMultipleInputDialog form(-1);
             form.addField(u"First Name:", u" Ann", 1, -1);
             form.addField(u"Last Name:", u"", 0, -1);
             form.showModal(o);
             return form.isConfirmed();
         },
         [](CheckTest& t) { t.key(zekKey::Enter); }, kNoText, "", MessageKind::Error},
        {"no number picked",
         [](zekComponent* o) {
             // 0 lies outside 1 to 12, so no number is picked at the start. The title passed here
             // becomes part of the refusal text.
             int n = 0;
             return zekPickNumberDialog::pickNumber(o, 1, 12, n, u"Seat Selection", u"Seat");
         },
         [](CheckTest& t) { t.key(zekKey::Enter); }, "Please select a Seat Selection", "Nothing selected",
         MessageKind::Error},
    };
    for (const Check& c : checks) {
        // The message log is shared by all rows, and the count of one below holds only if each row
        // starts empty.
        messages.boxes.clear();
        bool stayedOpen = false;
        // Queued before the helper is called, since the helper does not return while its dialog is
        // up. Capturing by reference works because the step runs within this pass of the loop.
        then([&] {
            // Remembered before the input goes in, so that afterwards the same dialog can be told
            // from another window that is now the newest.
            zekWindow* dialog = top().userData;
            c.fill(*this);
            stayedOpen = top().exists() && top().userData == dialog;
            // A refused dialog would keep the modal call waiting, so it is closed by its close
            // box, which makes the helper answer 0.
            if (stayedOpen) closeBox();
        });
        const int result = c.run(&frame);
        EXPECT_FALSE(platform().ranDry) << c.name;
        if (c.text == kNoText) {
            EXPECT_EQ(result, 1) << c.name;
            EXPECT_FALSE(stayedOpen) << c.name;
            EXPECT_TRUE(messages.boxes.empty()) << c.name << ": " << lastBox();
            continue;
        }
        EXPECT_EQ(result, 0) << c.name;
        EXPECT_TRUE(stayedOpen) << c.name;
        // Exactly one box: a refusal stops at the first failed check and does not repeat itself.
        ASSERT_EQ(messages.boxes.size(), 1u) << c.name;
        EXPECT_EQ(messages.boxes[0].text, c.text) << c.name;
        EXPECT_EQ(messages.boxes[0].caption, c.caption) << c.name;
        EXPECT_EQ(messages.boxes[0].kind, c.kind) << c.name;
        EXPECT_FALSE(messages.boxes[0].question) << c.name;
    }
}

} // namespace
