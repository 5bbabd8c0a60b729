// The product's four custom label and value pairs: what OK hands back, and that Cancel keeps the
// opener's texts.
#include "app/inventory/ProductCustomDataDialog.h"
#include "productFixture.h"

namespace {

using producttest::utf8;

class ProductCustomData : public producttest::ProductTest {};

// Both cases type the same edits, so the button pressed is what decides between the new texts and
// the opener's.
TEST_F(ProductCustomData, OkReturnsTheFieldsAsTypedAndCancelKeepsTheOpenersTexts) {
    struct Case {
        const char* name;
        bool ok;
        int result;
        std::string texts;
    };
    // The expected texts run label, value, label, value. After OK " Blue " still has its spaces,
    // and the third and fourth pairs come back with an empty label beside their value, so nothing
    // is trimmed or dropped.
    const Case cases[] = {
        {"OK after typing", true, 1, "Colour| Blue |Carrier|Zed||Empty label||v4"},
        {"Cancel after typing", false, 0, "Colour|Red|Carrier|Zed|L3|V3|L4|V4"},
    };
    for (const Case& c : cases) {
        ProductCustomDataDialog dialog;
        const char16_t* given[] = {u"Colour", u"Red", u"Carrier", u"Zed", u"L3", u"V3", u"L4", u"V4"};
        for (int i = 0; i < 8; ++i) dialog.texts[i] = given[i];
        // The step is queued here and runs inside showModal. Pair i sits at texts[2 * i] and
        // texts[2 * i + 1], so texts[2] opens in labelFields[1] and texts[7] in valueFields[3].
        then([&] {
            EXPECT_EQ(utf8(dialog.labelFields[1].getText()), "Carrier") << c.name;
            EXPECT_EQ(utf8(dialog.valueFields[3].getText()), "V4") << c.name;
            dialog.valueFields[0].setText(u" Blue ");
            dialog.labelFields[2].setText(u"");
            dialog.valueFields[2].setText(u"Empty label");
            dialog.labelFields[3].setText(u"");
            dialog.valueFields[3].setText(u"v4");
            (c.ok ? dialog.okButton : dialog.cancelButton).fireAction();
        });
        dialog.showModal(&owner);
        std::string texts;
        for (int i = 0; i < 8; ++i) texts += (i ? "|" : "") + utf8(dialog.texts[i]);
        EXPECT_EQ(dialog.result, c.result) << c.name;
        EXPECT_EQ(texts, c.texts) << c.name;
    }
}

} // namespace
