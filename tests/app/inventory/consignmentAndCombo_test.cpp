// Consignment detail, combo items and the text and check box form over a schema-built SQLite
// file: the rows each leaves, and what a failing write leaves behind (nothing).
#include "app/inventory/ProductComboItemsDialog.h"
#include "app/inventory/ProductConsignmentDialog.h"
#include "app/inventory/TextFieldCheckBoxDialog.h"
#include "records/core/Consignment.h"
#include "records/core/ProductComboItem.h"
#include "records/core/ProductPart.h"
#include "stockFixture.h"

#include <algorithm>

namespace {

using shelltest::utf8;

// Gives each test one product on which consignment can be set, either for the product itself or
// for single units added by the test.
class ConsignmentDetail : public stocktest::StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        phone = addProduct(u"Used phone", u"USED-1");
    }
    // Answers the consignment form on top: the mark, the owner and the price text; OK, and
    // Cancel when OK was refused.
    void thenConsignment(int mark, const zekString& ownerName, const zekString& price,
                         std::string* offered = nullptr) {
        // Captured by value because the step runs later, when the form opens. The pointer for the
        // offered values is copied too, so the string it points to must live until then.
        then([=, this] {
            auto* form = top<ProductConsignmentDialog>();
            ASSERT_NE(form, nullptr) << "the consignment form is open";
            // Read before the fields are filled, so it holds what the form itself offered: mark,
            // owner, price and title.
            if (offered)
                *offered = std::to_string(form->getConsignmentCheck().isChecked()) + "|" +
                           utf8(form->getOwnerNameField().getText()) + "|" +
                           utf8(form->getPriceField().getValue()) + "|" + utf8(form->getTitle());
            form->getConsignmentCheck().setChecked(mark);
            form->getOwnerNameField().setText(ownerName);
            // The identification is made from the name, so "Nadia" gives "ID-Nadia" and a stored
            // row shows that both fields were saved.
            form->getOwnerIdentificationField().setText(u"ID-" + ownerName);
            form->getPriceField().setValue(price);
            form->defaultAction();
            // When OK was refused the form is still on top. Without this cancel the modal call
            // would not return.
            if (top<ProductConsignmentDialog>() == form) form->cancelAction();
        });
    }
    zekString addUnit(const zekString& serial) {
        ProductPart part;
        part.ProductID = phone;
        part.SerialNumber = serial;
        zekString message;
        EXPECT_EQ(part.save(message), 1) << utf8(message);
        return part.zekuid;
    }
    // The row of a product has no serial number, so its text starts with a colon; the row of a
    // unit starts with its serial. With no rows the text is empty.
    std::string stored() {
        return scalar(
            "SELECT group_concat(x, ',') FROM (SELECT SerialNumber || ':' || OwnerName || ':' || "
            "OwnerIdentification || ':' || printf('%.2f', MinimumSellingPrice) AS x FROM Consignment "
            "ORDER BY SerialNumber)");
    }
    std::string unitFlags() {
        return scalar(
            "SELECT group_concat(x, ',') FROM (SELECT SerialNumber || '=' || IsConsignment AS x FROM "
            "ProductPart ORDER BY SerialNumber)");
    }

    zekString phone;
};

// The steps work on one product in one database, so each starts from what the step before left:
// nothing, nothing, Nadia's row, Omar's row, and at the end no row.
TEST_F(ConsignmentDetail, AProductGoesOnAndOffConsignment) {
    struct Step {
        const char* name;
        int mark;
        const char16_t* owner;
        const char16_t* price;
        int result;
        int markOut; // -1: untouched
        std::string stored;
        std::string box;
    };
    // Leaving the mark off with no stored row changes nothing and gives 0, while taking it off a
    // stored row gives 1 and removes it. Changing the owner replaces Nadia's detail instead of
    // adding a second row. 12.5 and 12.50 are the same price.
    const std::vector<Step> steps = {
        {"mark still off", 0, u"", u"", 0, -1, "", "<none>"},
        {"mark on without an owner", 1, u"", u"5", 0, -1, "", "Please enter the owner name"},
        {"mark on", 1, u"Nadia", u"12.5", 1, 1, ":Nadia:ID-Nadia:12.50", "<none>"},
        {"owner changed", 1, u"Omar", u"12.50", 1, 1, ":Omar:ID-Omar:12.50", "<none>"},
        {"mark off", 0, u"", u"", 1, 0, "", "<none>"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        messages.boxes.clear();
        thenConsignment(s.mark, s.owner, s.price);
        int mark = -1;
        // An empty unit id selects the product itself. The mark is an output that is written only
        // on success, and -1 is a value the call does not produce, so an untouched mark can be
        // recognised.
        EXPECT_EQ(ProductConsignmentDialog::editConsignment(&owner, phone, zekString(), mark), s.result);
        EXPECT_EQ(mark, s.markOut);
        EXPECT_EQ(stored(), s.stored);
        EXPECT_EQ(lastBox(), s.box);
    }
    // Opened again after Omar: the stored detail is offered.
    thenConsignment(1, u"Nadia", u"3");
    // The last step removed the row, so this call stores a new one at 3. The opening after it
    // offers that row with the mark set and the price as 3.00.
    int mark = -1;
    ProductConsignmentDialog::editConsignment(&owner, phone, zekString(), mark);
    std::string offered;
    thenConsignment(1, u"Nadia", u"3", &offered);
    ProductConsignmentDialog::editConsignment(&owner, phone, zekString(), mark);
    EXPECT_EQ(offered, "1|Nadia|3.00|Product Consignment Detail");
}

// Two units of the same product get different owners. Rows and flags must follow the unit, so
// taking one off consignment leaves the other as it was.
TEST_F(ConsignmentDetail, EachUnitHasItsOwnRowAndFlag) {
    const zekString first = addUnit(u"IMEI-1");
    const zekString second = addUnit(u"IMEI-2");
    int mark = -1;
    std::string offered;
    thenConsignment(1, u"Nadia", u"40", &offered);
    EXPECT_EQ(ProductConsignmentDialog::editConsignment(&owner, phone, first, mark), 1);
    thenConsignment(1, u"Omar", u"45");
    EXPECT_EQ(ProductConsignmentDialog::editConsignment(&owner, phone, second, mark), 1);
    // A unit without a row starts unmarked, with no owner and a price of 0.00, and the title
    // speaks of a part instead of a product.
    EXPECT_EQ(offered, "0||0.00|Part Consignment Detail");
    EXPECT_EQ(stored(), "IMEI-1:Nadia:ID-Nadia:40.00,IMEI-2:Omar:ID-Omar:45.00");
    EXPECT_EQ(unitFlags(), "IMEI-1=Y,IMEI-2=Y");
    thenConsignment(0, u"", u"");
    EXPECT_EQ(ProductConsignmentDialog::editConsignment(&owner, phone, first, mark), 1);
    // Taking the mark off also reports back through the output, as 0.
    EXPECT_EQ(mark, 0);
    EXPECT_EQ(stored(), "IMEI-2:Omar:ID-Omar:45.00");
    EXPECT_EQ(unitFlags(), "IMEI-1=N,IMEI-2=Y");
}

// Putting a unit on consignment writes an owner row and a flag on the unit. When the flag cannot
// be written, the owner row must go as well, or the two would disagree.
TEST_F(ConsignmentDetail, AUnitWhoseFlagCannotBeWrittenKeepsNoOwnerRow) {
    const zekString unit = addUnit(u"IMEI-9");
    // Set after the unit has been saved, so that only the flag update runs into the refusal.
    refuse("UPDATE", "ProductPart");
    int mark = -1;
    thenConsignment(1, u"Nadia", u"40");
    EXPECT_EQ(ProductConsignmentDialog::editConsignment(&owner, phone, unit, mark), 0);
    // A failed save counts as no change, so the caller's mark keeps its value.
    EXPECT_EQ(mark, -1);
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(unitFlags(), "IMEI-9=N");
    // The text of the database error reaches the user in the message.
    EXPECT_NE(lastBox().find("refused for the test"), std::string::npos) << lastBox();
}

// No answer is queued because the lookup of the unit fails before a form would open.
TEST_F(ConsignmentDetail, AMissingUnitIsReportedWithoutTheForm) {
    int mark = -1;
    EXPECT_EQ(ProductConsignmentDialog::editConsignment(&owner, phone, u"no-such-unit", mark), 0);
    EXPECT_EQ(lastBox(), "Error retrieving the selected part record from the database");
}

// One bundle and two products to put into it; each test decides what the combo holds.
class ComboItems : public stocktest::StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        bundle = addProduct(u"Starter bundle", u"BUNDLE-1");
        phone = addProduct(u"Phone", u"PHONE-1");
        charger = addProduct(u"Charger", u"CHG-1");
    }
    // Sorted by product id, which is generated, so the order says nothing about when a row was
    // added. Only the rows of the bundle are read.
    std::string storedItems() {
        return scalar(
            "SELECT group_concat(x, ',') FROM (SELECT SubProductID || '=' || printf('%.2f', Quantity) AS "
            "x FROM ProductComboItem WHERE ProductID = '" +
            utf8(bundle) + "' ORDER BY SubProductID, Quantity)");
    }
    std::string item(const zekString& id, const char* quantity) { return utf8(id) + "=" + quantity; }
    // Calls the dialog's handler with an event naming the menu as source and the entry as command,
    // so the test needs no open menu.
    void pressMenu(ProductComboItemsDialog& dialog, const zekString& id) {
        ActionEvent event;
        event.sourceId = dialog.getMenu().getId();
        event.commandText = id;
        dialog.actionPerformed(&event);
    }

    zekString bundle, phone, charger;
};

// The first dialog writes two items. The second, built anew, must read them back and then store
// one fewer.
TEST_F(ComboItems, SaveWritesTheGridAndOpeningAgainShowsIt) {
    {
        ProductComboItemsDialog dialog(bundle, u"Starter bundle");
        std::string title, added;
        // AddItem opens the product picker, so the steps alternate: one presses the menu, the next
        // answers the picker, and the one after runs back in the dialog.
        then([&] {
            title = utf8(dialog.getGrid().getTitle());
            pressMenu(dialog, u"AddItem");
        });
        thenPickProduct(phone);
        then([&] { pressMenu(dialog, u"AddItem"); });
        thenPickProduct(charger);
        then([&] {
            added = column(dialog.getGrid(), u"Quantity");
            // Added items start with a quantity of 1. Row 1 is the charger, added second, and 2.5
            // shows that fractions are kept.
            dialog.getGrid().setValue(1, u"Quantity", u"2.5");
            dialog.getSaveButton().fireAction();
        });
        dialog.showModal(&owner);
        EXPECT_EQ(title, "[Starter bundle] Combo Items");
        EXPECT_EQ(added, "1|1");
        EXPECT_EQ(dialog.getResult(), 1);
    }
    // The ids are generated, so which product sorts first is unknown. Sorting the expected texts
    // gives them the order of the query.
    std::vector<std::string> expected = {item(phone, "1.00"), item(charger, "2.50")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(storedItems(), expected[0] + "," + expected[1]);

    ProductComboItemsDialog again(bundle, u"Starter bundle");
    std::string listed;
    then([&] {
        listed = column(again.getGrid(), u"SubProductID");
        // One removed, saved again: the rows follow the grid, not added to.
        again.getGrid().selectRow(0);
        pressMenu(again, u"DeleteItem");
        again.getSaveButton().fireAction();
    });
    again.showModal(&owner);
    EXPECT_NE(listed.find(utf8(phone)), std::string::npos);
    EXPECT_NE(listed.find(utf8(charger)), std::string::npos);
    // Which product stood in the removed row is not fixed, so only the count is compared. Saving
    // that merely added rows would leave more than one.
    EXPECT_EQ(scalar("SELECT count(*) FROM ProductComboItem"), "1");
}

// Each round starts with one stored item of quantity 4 and tries to save a changed grid. Whatever
// stops the save, that row must remain as it was.
TEST_F(ComboItems, RefusalsKeepTheDialogOpenAndWriteNothing) {
    struct Case {
        const char* name;
        const char16_t* quantity;
        bool failWrite;
        std::string box;
    };
    // The first three values fail the check of the quantity. In the last case 3 is valid, so the
    // save gets as far as the database and fails there.
    const std::vector<Case> cases = {
        {"no number", u"two", false, "Please enter a quantity above 0 for the item "},
        {"zero", u"0", false, "Please enter a quantity above 0 for the item "},
        {"negative", u"-1", false, "Please enter a quantity above 0 for the item "},
        {"the write fails", u"3", true, "refused for the test"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the row of the round before, so the grid loads exactly one item.
        sql("DELETE FROM ProductComboItem");
        zekString id, nativeId, message;
        ASSERT_EQ(recordWriteRow(ProductComboItem::tableName(), id, nativeId,
                                 {{u"ProductID", bundle}, {u"SubProductID", phone}, {u"Quantity", u"4"}},
                                 message),
                  1)
            << utf8(message);
        // Has to follow the write above, which is an INSERT into the same table and would be
        // refused too.
        if (c.failWrite) refuse("INSERT", "ProductComboItem");
        messages.boxes.clear();
        ProductComboItemsDialog dialog(bundle, u"Starter bundle");
        bool open = false;
        std::string loaded;
        then([&] {
            loaded = column(dialog.getGrid(), u"Quantity");
            dialog.getGrid().setValue(0, u"Quantity", c.quantity);
            dialog.getSaveButton().fireAction();
            // Noted before closeWindow, as afterwards it could not be told whether the refusal had
            // left the dialog open.
            open = top<ProductComboItemsDialog>() == &dialog;
            dialog.closeWindow();
        });
        dialog.showModal(&owner);
        // The trigger belongs to this case alone; a case added after it could not write its
        // starting row otherwise.
        if (c.failWrite) sql("DROP TRIGGER refuse_INSERT_ProductComboItem");
        EXPECT_EQ(loaded, "4");
        EXPECT_TRUE(open);
        EXPECT_EQ(dialog.getResult(), 0);
        EXPECT_NE(lastBox().find(c.box), std::string::npos) << lastBox();
        if (!c.failWrite) EXPECT_NE(lastBox().find(utf8(phone)), std::string::npos) << "names the item";
        // Saving replaces the stored rows with the grid, so after a refused INSERT the old row
        // must still be there with 4.00, not deleted or half replaced.
        EXPECT_EQ(storedItems(), item(phone, "4.00"));
    }
}

// The first dialog never gets a row: adding the bundle to itself is refused and Delete finds
// nothing selected. It therefore closes without a question, while the second has a real change to
// ask about.
TEST_F(ComboItems, TheComboItselfIsRefusedAndCancelAsksOnlyAfterChanges) {
    ProductComboItemsDialog dialog(bundle, u"Starter bundle");
    then([&] { pressMenu(dialog, u"AddItem"); });
    thenPickProduct(bundle);
    std::string rows;
    then([&] {
        rows = column(dialog.getGrid(), u"SubProductID");
        pressMenu(dialog, u"DeleteItem");
        dialog.getCancelButton().fireAction();
    });
    dialog.showModal(&owner);
    std::vector<std::string> texts;
    for (const auto& box : messages.boxes) texts.push_back(box.text);
    EXPECT_EQ(rows, "");
    // Exactly two texts: a question on Cancel would appear as a third.
    EXPECT_EQ(texts, (std::vector<std::string>{"You cannot add the same product as a combo item of itself",
                                               "Please select the item you wish to delete."}));
    EXPECT_EQ(dialog.getResult(), 0);

    messages.boxes.clear();
    // With No as the answer to the saving question, the added phone must not reach the table.
    messages.answer = kAnswerNo;
    ProductComboItemsDialog changed(bundle, u"Starter bundle");
    then([&] { pressMenu(changed, u"AddItem"); });
    thenPickProduct(phone);
    then([&] { changed.getCancelButton().fireAction(); });
    changed.showModal(&owner);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].caption, "Confirm Saving");
    EXPECT_EQ(storedItems(), "");
}

// Adds nothing to the stock fixture; it gives the test below a group name of its own.
class TextAndCheck : public stocktest::StockTest {};

// The dialog's value and check mark are both input and output, so a cancel or a refusal must leave
// what the caller put in.
TEST_F(TextAndCheck, OkNeedsATextAndCancelKeepsTheCallersValues) {
    struct Case {
        const char* name;
        const char16_t* typed;
        bool cancel;
        int result;
        std::string value;
        int check;
        std::string box;
    };
    // Only an empty text is refused. Three blanks count as a text and come back unchanged, not
    // trimmed.
    const std::vector<Case> cases = {
        {"empty", u"", false, 0, "start", 0, "Please enter a value for : \"Selection Name\""},
        {"blanks only", u"   ", false, 1, "   ", 1, "<none>"},
        {"cancelled", u"typed", true, 0, "start", 0, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.boxes.clear();
        TextFieldCheckBoxDialog dialog;
        // The line break in the label becomes a blank, both on the form and in the quoted name of
        // the message.
        dialog.labelText = u"Selection\nName";
        dialog.checkBoxCaption = u"Is Default Selection";
        dialog.value = u"start";
        std::string label;
        then([&] {
            label = utf8(dialog.getLabel().getText());
            dialog.getTextField().setText(c.typed);
            // Ticked in every case, so a check value of 0 afterwards proves that the tick was not
            // copied to the caller.
            dialog.getCheckBox().setChecked(1);
            if (!c.cancel) dialog.defaultAction();
            // An accepted OK has already closed the dialog. Otherwise it is still on top and is
            // cancelled here, which also covers the case that never presses OK.
            if (top<TextFieldCheckBoxDialog>() == &dialog) dialog.cancelAction();
        });
        dialog.showModal(&owner);
        EXPECT_EQ(label, "Selection Name");
        EXPECT_EQ(dialog.getResult(), c.result);
        EXPECT_EQ(utf8(dialog.value), c.value);
        EXPECT_EQ(dialog.checkValue, c.check);
        EXPECT_EQ(lastBox(), c.box);
    }
}

} // namespace
