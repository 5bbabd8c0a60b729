/*
 * Tests how payment methods are added, renamed, deactivated and given a picture through
 * PaymentMethodDialog, with the results checked in the grid, the PaymentMethod table and the
 * images folder. addMethod stores records before a dialog exists, while add, select and
 * selectedCell work on an open one. The grid's selection ties the steps together, as renaming,
 * deactivating and choosing a picture act on the selected row. Source pictures are offered through
 * files.paths, which has to be filled before the picture button is fired.
 */
#include "app/settings/PaymentMethodDialog.h"

#include "records/core/PaymentMethod.h"
#include "settingsFixture.h"

#include <filesystem>

namespace {

using namespace settingstest;

class PaymentMethodsTest : public SetupTest {
protected:
    // Returns the record's zekuid, by which a test can find the row again after its name has
    // changed.
    zekString addMethod(const zekString& name, const zekString& type) {
        PaymentMethod method;
        method.Name = name;
        method.PaymentType = type;
        zekString message;
        EXPECT_EQ(method.validateAndSave(message), 1) << utf8(message);
        return method.zekuid;
    }
    static void add(PaymentMethodDialog& dialog, const zekString& name, const zekString& type) {
        dialog.nameField.setText(name);
        // An empty type clears the list's selection with index -1, which gives the "no type
        // selected" case.
        if (type.length() > 0)
            dialog.typeList.selectValue(type);
        else
            dialog.typeList.selectIndex(-1);
        dialog.addButton.fireAction();
    }
    // Selects the grid row of that method name; false when it is not listed.
    static bool select(PaymentMethodDialog& dialog, const zekString& name) {
        for (std::int64_t row = 0; row < dialog.grid.getRowCount(); ++row) {
            zekString text;
            dialog.grid.getValue(row, PaymentMethodDialog::kNameColumn, text);
            // The comma operator selects the row first and then yields true as the return value.
            // The first match wins.
            if (text.compare(name) == 0) return dialog.grid.selectRow(row), true;
        }
        return false;
    }
    static std::string selectedCell(PaymentMethodDialog& dialog, const zekString& column) {
        zekString text;
        dialog.grid.getSelectedValue(column, text);
        return utf8(text);
    }
    std::string image(const std::string& name) const { return folder.file("images/" + name); }
    // Writes a source file next to the images folder, not into it, so a picture found in images
    // must have been put there by the dialog.
    std::string picture(const std::string& name, const std::string& bytes) {
        apptest::writeFile(folder.file(name), bytes);
        return folder.file(name);
    }
};

TEST_F(PaymentMethodsTest, AddingChecksTheNameTheTypeAndOneActiveMethodPerType) {
    PaymentMethodDialog dialog;
    inDialog(dialog, [&] {
        EXPECT_EQ(dialog.grid.getRowCount(), 0) << "a new database has no methods";
        // A name made of spaces counts as no name. The next add has a name but no type, and both
        // end in a box without a new row.
        add(dialog, u"  ", u"Check");
        add(dialog, u"Visa", u"");
        add(dialog, u"Credit Card", u"CreditCard");
        EXPECT_EQ(selectedCell(dialog, PaymentMethodDialog::kNameColumn), "Credit Card")
            << "the new row is selected";
        // The icon path is made from the method's name and is shown before any picture has been
        // chosen.
        EXPECT_EQ(selectedCell(dialog, PaymentMethodDialog::kIconColumn), image("Credit Card.gif"));
        // A successful add clears both inputs for the next entry.
        EXPECT_EQ(utf8(dialog.nameField.getText()), "");
        EXPECT_EQ(dialog.typeList.getSelectedIndex(), -1);
        // The new method, selected, gets its picture at once.
        files.paths = {picture("card.gif", "GIF89a-card")};
        dialog.pictureButton.fireAction();
        EXPECT_EQ(apptest::readFile(image("Credit Card.gif")), "GIF89a-card");
        // Refused, because the active Credit Card already holds the CreditCard type. That row
        // stays selected, so the delete button deactivates it, which frees the type, and the same
        // add then goes through.
        add(dialog, u"Visa", u"CreditCard");
        dialog.deleteButton.fireAction();
        add(dialog, u"Visa", u"CreditCard");
    });
    EXPECT_EQ(boxes(),
              "Please enter the name of the payment method you wish to add|No name entered; "
              "Please select the method name to associate with this new payment method|No method type "
              "selected; "
              "A payment method for the selected payment type already exists|Error; "
              "Are you sure you want to deactivate the selected payment method?|Confirm Deactivation");
    // Deactivating keeps the row and sets IsActive to N. The code is the name in lower case
    // without its space: "Credit Card" gives "creditcard".
    EXPECT_EQ(scalar("SELECT Code || '/' || IsActive FROM PaymentMethod WHERE Name = 'Credit Card'"),
              "creditcard/N");
    // One row and not two: the refused add stored nothing.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PaymentMethod WHERE Name = 'Visa' AND IsActive <> 'N'"), "1");
}

TEST_F(PaymentMethodsTest, CashAndGiftCardStayWhileOtherMethodsAreRenamedWithTheirPicture) {
    addMethod(u"Cash", u"Cash");
    addMethod(u"Gift Card", u"GiftCard");
    const zekString check = addMethod(u"Check", u"Check");
    // The picture is put in place by hand, so that the later rename has a file to take along.
    std::filesystem::create_directories(folder.file("images"));
    apptest::writeFile(image("Check.gif"), "GIF89a-check");
    struct Case {
        const char16_t* method;
        bool rename; // else delete
        std::string box;
    };
    // Each case must end in its box and leave the three methods as they are. Check may be renamed,
    // but not to an empty name.
    const std::vector<Case> refused = {
        {u"Cash", false, "You cannot deactivate the CASH and/or GiftCard payment methods.|Warning"},
        {u"Gift Card", true, "You cannot rename the CASH and/or GiftCard payment methods.|Warning"},
        {u"Check", true, "Payment method name is not set|Error"},
    };
    PaymentMethodDialog dialog;
    inDialog(dialog, [&] {
        ASSERT_EQ(dialog.grid.getRowCount(), 3);
        // Rows count from 0, so 2 is Check, the third one added.
        EXPECT_EQ(dialog.grid.getSelectedRow(), 2) << "the last loaded is selected";
        for (const Case& c : refused) {
            messages.boxes.clear();
            ASSERT_TRUE(select(dialog, c.method));
            // Queued before the button is fired, since a prompt is answered while the button's
            // action is still running.
            if (c.rename) answerPrompt(u"");
            (c.rename ? dialog.renameButton : dialog.deleteButton).fireAction();
            EXPECT_EQ(boxes(), c.box) << utf8(c.method);
        }
        ASSERT_TRUE(select(dialog, u"Check"));
        answerPrompt(u"Cheque");
        dialog.renameButton.fireAction();
        EXPECT_EQ(selectedCell(dialog, PaymentMethodDialog::kNameColumn), "Cheque");
        EXPECT_EQ(selectedCell(dialog, PaymentMethodDialog::kIconColumn), image("Cheque.gif"));
    });
    // Looked up by zekuid, which shows that the same row was renamed and that its code followed
    // the name.
    EXPECT_EQ(scalar("SELECT Name || '/' || Code FROM PaymentMethod WHERE zekuid = '" + utf8(check) + "'"),
              "Cheque/cheque");
    EXPECT_EQ(apptest::readFile(image("Cheque.gif")), "GIF89a-check") << "the picture went with the name";
    // The old file must be gone: the picture is moved, not copied.
    EXPECT_FALSE(std::filesystem::exists(image("Check.gif")));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PaymentMethod WHERE IsActive <> 'N'"), "3");
}

TEST_F(PaymentMethodsTest, APictureIsAGifCopiedUnderThePlainNameOfTheMethod) {
    // The slash matters: used as it stands, this name would lead to a file ATM.gif inside a folder
    // images/Debit.
    addMethod(u"Debit/ATM", u"Transfer");
    addMethod(u"House Account", u"Other");
    // The upper-case ending checks that LOGO.GIF is accepted as a GIF just like other.gif.
    const std::string first = picture("LOGO.GIF", "GIF89a-first");
    const std::string second = picture("other.gif", "GIF89a-second");
    const std::string png = picture("logo.png", "PNG");
    PaymentMethodDialog dialog;
    inDialog(dialog, [&] {
        ASSERT_TRUE(select(dialog, u"House Account"));
        // The two presses take these paths in turn: the first gets the PNG and is refused, the
        // second copies the GIF.
        files.paths = {png, first};
        dialog.pictureButton.fireAction();
        dialog.pictureButton.fireAction();
        EXPECT_EQ(apptest::readFile(image("House Account.gif")), "GIF89a-first");
        files.paths = {second};
        dialog.pictureButton.fireAction();
        EXPECT_EQ(selectedCell(dialog, PaymentMethodDialog::kIconColumn), image("House Account.gif"));
        ASSERT_TRUE(select(dialog, u"Debit/ATM"));
        EXPECT_EQ(selectedCell(dialog, PaymentMethodDialog::kIconColumn), "")
            << "no picture outside the folder";
        // A valid GIF this time, so it is the method's name that gets refused, with the "Invalid
        // name" box and no images/Debit folder.
        files.paths = {first};
        dialog.pictureButton.fireAction();
    });
    EXPECT_EQ(apptest::readFile(image("House Account.gif")), "GIF89a-second") << "replaced";
    // One box for the PNG and one for the name. The two good copies show none.
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[0].text + "|" + messages.boxes[0].caption,
              "Only GIF type image files are supported|Invalid image type");
    EXPECT_EQ(messages.boxes[1].caption, "Invalid name");
    EXPECT_FALSE(std::filesystem::exists(folder.file("images/Debit")));
}

} // namespace
