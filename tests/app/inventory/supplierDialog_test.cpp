/*
 * Shows the supplier dialog over a test database and checks what it stores and what it hands back
 * to its caller. Steps act on the open dialog, and once it has closed the tests read its result
 * flag, its selected supplier, the message boxes and the Supplier rows. The result flag tells
 * whether the closing save ended the dialog, while the selected supplier is the one last saved or
 * found, even after a cancel. The last test enters through InventoryScreens, whose answer follows
 * the selected supplier and not the flag.
 */
#include "app/inventory/InventoryScreens.h"
#include "app/inventory/SupplierDialog.h"

#include "purchasingFixture.h"

namespace {

using namespace purchasingtest;

class SupplierDialogTest : public PurchasingTest {
protected:
    // Saves through the record itself, without the dialog, so that a test can start from a stored
    // supplier. The term may be one the dialog does not offer.
    zekString addSupplier(const zekString& name, const zekString& address,
                          const zekString& term = u"NET-30") {
        Supplier s;
        s.Name = name;
        s.AddressLine1 = address;
        s.PaymentTerm = term;
        s.ContactEmail = u"orders@example.test";
        zekString message;
        EXPECT_EQ(s.save(message), 1) << utf8(message);
        return s.zekuid;
    }
};

TEST_F(SupplierDialogTest, TheModesAnswerTheResultFlagAndTheSupplierLastSavedOrFound) {
    const zekString stored = addSupplier(u"Volta", u"1 Dock Rd");
    // The steps name what the user does; the mode is kept apart because it decides the captions,
    // and the same closing save is expected to return 1 in both modes.
    enum Step { SaveNew, SaveAndClose, FindThenCancel, FindThenClosingSave, Nothing };
    struct Case {
        const char* name;
        int mode;
        Step step;
        int result;
        int selected;
        std::string selectedName;
    };
    // The order counts: the fourth case renames the stored supplier to "Volta Ltd", so the case
    // that expects to find "Volta" has to run before it.
    const std::vector<Case> cases = {
        {"save then close", 0, SaveNew, 0, 1, "Nimbus"},
        {"save and close", 0, SaveAndClose, 1, 1, "Nimbus"},
        {"find then cancel", 1, FindThenCancel, 0, 1, "Volta"},
        {"find, edit, save/select", 1, FindThenClosingSave, 1, 1, "Volta Ltd"},
        {"nothing", 1, Nothing, 0, 0, ""},
    };
    for (const Case& c : cases) {
        // The first two cases both save "Nimbus" with no address. Without this delete the second
        // save would meet the row of the first and be refused as an existing record.
        sql("DELETE FROM Supplier WHERE Name = 'Nimbus'");
        SupplierDialog dialog(c.mode);
        inDialog(dialog, [&] {
            EXPECT_EQ(caption(dialog.closingSaveButton), c.mode ? "Save/Select" : "Save and Close") << c.name;
            EXPECT_EQ(caption(dialog.closeButton), c.mode ? "Cancel" : "Close") << c.name;
            switch (c.step) {
            case SaveNew:
            case SaveAndClose:
                dialog.nameField.setText(u"Nimbus");
                (c.step == SaveNew ? dialog.saveButton : dialog.closingSaveButton).fireAction();
                break;
            case FindThenCancel:
            case FindThenClosingSave:
                // The choice is prepared before the button is fired, because the search runs and
                // takes its answer inside fireAction.
                pick(stored);
                dialog.findButton.fireAction();
                EXPECT_EQ(utf8(dialog.address1Field.getText()), "1 Dock Rd") << c.name;
                if (c.step == FindThenClosingSave) {
                    dialog.nameField.setText(u"Volta Ltd");
                    // The default action has to behave like the closing save button: it stores the
                    // new name, closes the dialog and sets the result to 1.
                    dialog.defaultAction();
                } else {
                    dialog.cancelAction();
                }
                break;
            case Nothing:
                break;
            }
        });
        zekString id, name;
        EXPECT_EQ(dialog.result, c.result) << c.name;
        EXPECT_EQ(dialog.getSelectedSupplier(id, name), c.selected) << c.name;
        EXPECT_EQ(utf8(name), c.selectedName) << c.name;
        if (c.selected) {
            // The id is checked against the database as well, so a right name returned with a
            // wrong id would fail.
            EXPECT_EQ(scalar("SELECT Name FROM Supplier WHERE zekuid = '" + utf8(id) + "'"), c.selectedName)
                << c.name;
        }
    }
    // The edit has to update the found row under its own id; the row is still there, once, after
    // the rename.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Supplier WHERE zekuid = '" + utf8(stored) + "'"), "1");
}

TEST_F(SupplierDialogTest, SaveRefusesAnEmptyNameAndANewCopyButTakesAnotherAddress) {
    addSupplier(u"Volta", u"1 Dock Rd");
    struct Case {
        const char16_t* name;
        const char16_t* address;
        std::string box;
    };
    // Name and address together make a copy. "Volta" at "1 Dock Rd" is refused, while the same
    // name at "2 Pier St" is stored without a box.
    const std::vector<Case> cases = {
        {u"", u"2 Pier St", "Supplier name is not set|Error saving the supplier"},
        {u"Volta", u"1 Dock Rd", "Record Already Exists|Error saving the supplier"},
        {u"Volta", u"2 Pier St", ""},
    };
    for (const Case& c : cases) {
        // Empties the boxes of the previous case, since boxes() reports whatever has been gathered
        // so far.
        messages.boxes.clear();
        SupplierDialog dialog(0);
        inDialog(dialog, [&] {
            dialog.nameField.setText(c.name);
            dialog.address1Field.setText(c.address);
            dialog.saveButton.fireAction();
        });
        EXPECT_EQ(boxes(), c.box) << utf8(c.address);
    }
    // One row comes from the seeding and one from the third case; the two refused saves add
    // nothing.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Supplier WHERE Name = 'Volta'"), "2");
}

TEST_F(SupplierDialogTest, TheFormShowsAndStoresTheStoredPaymentTermOnlyWhenItIsOffered) {
    const zekString listed = addSupplier(u"Volta", u"1 Dock Rd", u"NET-45");
    const zekString odd = addSupplier(u"Quark", u"9 Mill Ln", u"COD");
    // Both suppliers are found and saved again with no edit. NET-45 is in the combo and survives;
    // COD is not, so nothing matches it and the row ends with an empty term.
    for (const auto& [id, stored] : {std::pair{listed, "NET-45"}, std::pair{odd, ""}}) {
        SupplierDialog dialog(0);
        inDialog(dialog, [&] {
            std::vector<std::string> terms;
            for (int i = 0; i < dialog.paymentTermCombo.getItemCount(); ++i) {
                zekString text, value;
                dialog.paymentTermCombo.getItem(i, text, value);
                terms.push_back(utf8(text));
            }
            EXPECT_EQ(terms, (std::vector<std::string>{"NET-15", "NET-30", "NET-45", "NET-60", "NET-75",
                                                       "NET-90", "NONE"}));
            pick(id);
            dialog.findButton.fireAction();
            dialog.closingSaveButton.fireAction();
        });
        EXPECT_EQ(scalar("SELECT PaymentTerm FROM Supplier WHERE zekuid = '" + utf8(id) + "'"), stored);
    }
}

TEST_F(SupplierDialogTest, TheShellsSupplierFormAnswersByMode) {
    InventoryScreens screens;
    for (int mode : {0, 1}) {
        zekString id, name;
        then([&] {
            auto* dialog = top<SupplierDialog>();
            ASSERT_NE(dialog, nullptr);
            dialog->nameField.setText(u"Form " + zekString::fromInt(mode));
            // Mode 0 saves and closes without the closing save: the supplier still comes back.
            (mode ? dialog->closingSaveButton : dialog->saveButton).fireAction();
            // The plain save of mode 0 leaves the dialog open, so it has to be cancelled or
            // showSupplierForm would not return. In mode 1 the closing save has already taken it
            // off the top, and the pointer is then compared but not used.
            if (top<SupplierDialog>() == dialog) dialog->cancelAction();
        });
        EXPECT_EQ(screens.showSupplierForm(&owner, mode, id, name), 1) << mode;
        EXPECT_EQ(utf8(name), "Form " + std::to_string(mode));
        EXPECT_EQ(scalar("SELECT Name FROM Supplier WHERE zekuid = '" + utf8(id) + "'"), utf8(name));
    }
    // Both variables are filled beforehand to show that a cancelled form returns 0 and leaves the
    // caller's values as they were.
    zekString id = u"kept", name = u"kept";
    then([&] { top<SupplierDialog>()->cancelAction(); });
    EXPECT_EQ(screens.showSupplierForm(&owner, 1, id, name), 0);
    EXPECT_EQ(utf8(id) + utf8(name), "keptkept");
}

} // namespace
