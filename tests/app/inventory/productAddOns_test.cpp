// Add-on sets over a schema-built SQLite file: what the sale screen's choice hands back, and the
// rows the setup's groups, selections, deletes and typed prices leave.
#include "app/inventory/ProductAddOnSetupDialog.h"
#include "app/inventory/ProductAddOnsDialog.h"
#include "app/inventory/TextFieldCheckBoxDialog.h"
#include "app/shell/App_Software.h"
#include "records/operations/ProductAddOn.h"
#include "stockFixture.h"
#include "ui/dialogs/zekGetStringDialog.h"

#include <algorithm>

namespace {

using shelltest::utf8;

class AddOnTest : public stocktest::StockTest {
protected:
    // Saves one selection and returns its id, which is also the key the dialogs use for that
    // option. A set or group has no record of its own here: it exists through the rows that carry
    // its name.
    zekString addSelection(const zekString& set, const zekString& group, const zekString& name, int multiple,
                           int isDefault, double price = 0) {
        ProductAddOn row;
        row.ProductAddOnName = set;
        row.GroupName = group;
        row.AddOnName = name;
        row.AddOnDescription = name + u" (description)";
        row.IsMultiSelect = multiple;
        row.IsDefaultSelection = isDefault;
        row.AddOnPrice = price;
        zekString message;
        EXPECT_EQ(row.save(message), 1) << utf8(message);
        return row.zekuid;
    }
    // Answers the text and check box form on top.
    void thenTextAndCheck(const zekString& text, int check, std::string* label = nullptr) {
        // The step runs later, inside the modal loop, so the text and check state are captured by
        // value. The label is written through a pointer and must live until the dialog has closed.
        then([=, this] {
            auto* form = top<TextFieldCheckBoxDialog>();
            ASSERT_NE(form, nullptr) << "the text and check box form is open";
            if (label) *label = utf8(form->labelText) + "|" + utf8(form->checkBoxCaption);
            form->getTextField().setText(text);
            form->getCheckBox().setChecked(check);
            form->defaultAction();
        });
    }
    // Each row reads set/group/option/flags/price/active, so Pizza/Toppings/Olives/YN/0.00/N is a
    // multi-select option, not a default, and deactivated. Sorting by name makes the text
    // independent of insertion order, and the default condition takes in deactivated rows too.
    std::string rows(const std::string& where = "1") {
        return scalar(
            "SELECT group_concat(x, ',') FROM (SELECT ProductAddOnName || '/' || GroupName || '/' || "
            "AddOnName || '/' || IsMultiSelect || IsDefaultSelection || '/' || printf('%.2f', AddOnPrice) "
            "|| '/' || isactive AS x FROM ProductAddOn WHERE " +
            where + " ORDER BY ProductAddOnName, GroupName, AddOnName)");
    }
    // The table's rows as "group:name:price:selected", headers as "[group]".
    static std::string tableRows(zekMultiOptionsTable& table) {
        std::string out;
        for (int i = 0; i < table.getRowCount(); ++i) {
            zekString group, name, text, key, note;
            int isHeader = 0, selected = 0;
            double price = 0;
            table.getRow(i, group, isHeader, name, text, key, price, selected, note);
            if (!out.empty()) out += ",";
            out += isHeader ? "[" + utf8(group) + "]"
                            : utf8(group) + ":" + utf8(name) + ":" + utf8(zekString::fromDouble(price, 2)) +
                                  ":" + std::to_string(selected);
        }
        return out;
    }
};

class AddOnSelection : public AddOnTest {};

// An empty choice is still a valid answer: OK gives result 1 with no options and Cancel gives 0,
// whether the set is unnamed, unknown or fully deactivated.
TEST_F(AddOnSelection, NoActiveRowsGiveAnEmptyTableThatOkAccepts) {
    const zekString gone = addSelection(u"Old set", u"Sizes", u"Large", 0, 1);
    ASSERT_EQ(ProductAddOn::deactivate(gone), 1);
    struct Case {
        const char* name;
        const char16_t* set;
        bool ok;
        int result;
    };
    const std::vector<Case> cases = {
        {"no set name", u"", true, 1},
        {"a name no row carries", u"Nothing", true, 1},
        {"every row deactivated", u"Old set", true, 1},
        {"cancelled", u"Old set", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProductAddOnsDialog dialog(c.set);
        // Starts at -1 so that a step that never ran cannot pass for an empty table.
        int shown = -1;
        then([&] {
            shown = dialog.getTable().getRowCount();
            (c.ok ? dialog.getOkButton() : dialog.getCancelButton()).fireAction();
        });
        dialog.showModal(&owner);
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(dialog.getResult(), c.result);
        EXPECT_TRUE(dialog.getSelectedAddOns().empty());
    }
}

// Covers grouping without regard to case, the defaults kept, and the price rounding. Mustard and
// Cheddar are not defaults, so neither may be handed back.
TEST_F(AddOnSelection, OkHandsBackTheSelectedOptionsWithTheirKeysAndRoundedPrices) {
    const zekString ketchup = addSelection(u"Burger", u"Sauces", u"Ketchup", 1, 1, 1);
    const zekString mayo = addSelection(u"Burger", u"SAUCES", u"Mayo", 0, 1, 0.5);
    addSelection(u"Burger", u"Sauces", u"Mustard", 1, 0, 0.25);
    addSelection(u"Burger", u"Cheese", u"Cheddar", 0, 0, 1);
    // Written by SQL, past the record's save, so the row holds exactly 2.125; the dialog must hand
    // it back as 2.13.
    sql("UPDATE ProductAddOn SET AddOnPrice = 2.125 WHERE zekuid = '" + utf8(ketchup) + "'");

    ProductAddOnsDialog dialog(u"Burger");
    std::string title, groups;
    then([&] {
        title = utf8(dialog.getTitle());
        // Collects each heading followed by its choice mode and a space, such as "Sauces1 ", so
        // counting the spaces counts the groups.
        for (const OptionRow& row : dialog.getTable().getRows())
            if (row.isHeader) groups += utf8(row.group) + std::to_string(row.choiceMode) + " ";
        dialog.getOkButton().fireAction();
    });
    dialog.showModal(&owner);
    EXPECT_EQ(title, "Product Add-on Selection");
    EXPECT_EQ(dialog.getResult(), 1);
    // One group for both spellings; its heading and mode come from the row loaded first.
    EXPECT_EQ(std::count(groups.begin(), groups.end(), ' '), 2) << groups;
    std::vector<std::string> got;
    for (const SelectedOption& o : dialog.getSelectedAddOns())
        got.push_back(utf8(o.name) + " " + utf8(o.key) + " " + std::to_string(o.selected) + " " +
                      utf8(zekString::fromDouble(o.price, 2)));
    // Sorted because the order in which the options come back is not part of the check.
    std::sort(got.begin(), got.end());
    const std::vector<std::string> expected = {"Ketchup " + utf8(ketchup) + " 1 2.13",
                                               "Mayo " + utf8(mayo) + " 1 0.50"};
    // The two sauce rows disagree on the mode, and their load order is not fixed. With Ketchup
    // first the group is multiple-choice and both defaults stay; with Mayo first it is
    // single-choice and only one stays. Either outcome is accepted, as long as the options match
    // the mode.
    if (groups.find("Sauces1") != std::string::npos || groups.find("SAUCES1") != std::string::npos)
        EXPECT_EQ(got, expected) << "a multiple-choice group keeps both defaults";
    else
        EXPECT_EQ(got.size(), 1u) << "a single-choice group keeps one default";
}

class AddOnSetup : public AddOnTest {
protected:
    // The edition lives in a singleton that outlasts the test, so it is set back here even if the
    // test failed; otherwise the restaurant wording would carry over into later tests.
    void TearDown() override {
        App_Software::getInstance()->setEditionCellular();
        AddOnTest::TearDown();
    }
    // Answers the name prompt opened by the step before it, so queue it straight after the press
    // of the new set button.
    void thenNewSet(const zekString& name) {
        then([this, name] {
            auto* form = top<zekGetStringDialog>();
            ASSERT_NE(form, nullptr) << "the name prompt is open";
            form->getTextField().setText(name);
            form->defaultAction();
        });
    }
};

// Button presses and form answers alternate in the queue, because each press opens a modal form
// that the next step has to answer.
TEST_F(AddOnSetup, ANewSetGetsAGroupAndSelectionsWrittenAsMade) {
    ProductAddOnSetupDialog setup;
    std::string title, groupLabel, shown;
    then([&] {
        title = utf8(setup.getTitle());
        setup.getNewSetButton().fireAction();
    });
    thenNewSet(u"Drinks");
    then([&] { setup.getAddGroupButton().fireAction(); });
    thenTextAndCheck(u"Size", 0, &groupLabel);
    then([&] { setup.getAddSelectionButton().fireAction(); });
    thenTextAndCheck(u"Small", 1);
    then([&] { setup.getAddSelectionButton().fireAction(); });
    thenTextAndCheck(u"Large", 1);
    then([&] {
        shown = tableRows(setup.getTable());
        // The setup is left through Cancel, yet the rows are expected to stay: groups and
        // selections are stored as they are made, not when the dialog is confirmed.
        setup.cancelAction();
    });
    setup.showModal(&owner);
    EXPECT_EQ(title, "Product Add-on Setup");
    EXPECT_EQ(groupLabel, "Add-on Group Name|Multi-Selection");
    // A new default of a single-choice group clears the other in the table, not in the rows.
    EXPECT_EQ(shown, "[Size],Size:Small:0.00:0,Size:Large:0.00:1");
    // Both rows keep the default flag Y, although the table shows Small as no longer selected.
    EXPECT_EQ(rows(), "Drinks/Size/Large/NY/0.00/Y,Drinks/Size/Small/NY/0.00/Y");
    EXPECT_TRUE(messages.boxes.empty()) << lastBox();
}

TEST_F(AddOnSetup, GroupsAreCheckedRenamedAndDeletedOnEveryRow) {
    addSelection(u"Pizza", u"Crust", u"Thin", 0, 0);
    addSelection(u"Pizza", u"Crust", u"Deep", 0, 0);
    addSelection(u"Pizza", u"Toppings", u"Olives", 1, 0);
    // The edition changes the wording of the title from Product to Item, and it is set before the
    // dialog is built.
    App_Software::getInstance()->setEditionKeyForTesting(u"QuvoRestaurant");
    ProductAddOnSetupDialog setup;
    std::string title, afterRename;
    then([&] {
        title = utf8(setup.getTitle());
        setup.getSetChoice().selectText(u"Pizza");
        setup.getAddGroupButton().fireAction();
    });
    // Differs from the existing Crust only in case, so this shows that group names are compared
    // without regard to case.
    thenTextAndCheck(u"crust", 0);
    then([&] {
        OptionRow header;
        header.group = u"Crust";
        int mode = 0;
        // The call opens the form and waits inside this step, so the answer is the next step in
        // the queue. The name Toppings belongs to the other group, so the rename is refused with
        // 0.
        EXPECT_EQ(setup.editGroup(header, mode), 0) << "Toppings is taken";
    });
    thenTextAndCheck(u"Toppings", 1);
    then([&] {
        OptionRow header;
        header.group = u"Crust";
        int mode = 0;
        // On success the new name and mode come back through the arguments, here Base and 1.
        EXPECT_EQ(setup.editGroup(header, mode), 1);
        EXPECT_EQ(utf8(header.group), "Base");
        EXPECT_EQ(mode, 1);
        // Read before the delete below, so it shows the rename alone: both former Crust rows carry
        // the new name and the multi-select flag.
        afterRename = rows("GroupName = 'Base'");
        // Toppings was added last while loading: it is the current group.
        setup.getDeleteGroupButton().fireAction();
        setup.cancelAction();
    });
    // Queued after the step that calls editGroup a second time, because it answers the form opened
    // from within that step.
    thenTextAndCheck(u"Base", 1);
    setup.showModal(&owner);
    EXPECT_EQ(title, "Item Add-on Setup");
    std::vector<std::string> texts;
    for (const auto& box : messages.boxes) texts.push_back(box.text);
    // Stops the test here if boxes are missing, since the lines below index the first three.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "The add-on group name (crust) already exist under the product add-on Pizza");
    EXPECT_EQ(texts[1], "This group name (Toppings) already exists under the selected add-on");
    EXPECT_EQ(texts[2], "Are you sure you want to delete the selected addOn group?");
    EXPECT_EQ(afterRename, "Pizza/Base/Deep/YN/0.00/Y,Pizza/Base/Thin/YN/0.00/Y");
    // Deleting a group keeps its rows and only marks them inactive.
    EXPECT_EQ(rows("GroupName = 'Toppings'"), "Pizza/Toppings/Olives/YN/0.00/N");
}

TEST_F(AddOnSetup, DoneStoresTypedPricesTogetherOrNotAtAll) {
    const zekString thin = addSelection(u"Pizza", u"Crust", u"Thin", 0, 0, 1);
    const zekString deep = addSelection(u"Pizza", u"Crust", u"Deep", 0, 0, 2);
    struct Case {
        const char* name;
        double thinPrice;
        double deepPrice;
        bool failSecond;
        bool closed;
        std::string stored;
    };
    // The cases work on the same two rows, so each starts from the prices left by the one before.
    // The last one types 3 and 4 and must still find 1.50 and 2.75.
    const std::vector<Case> cases = {
        {"a change under a cent is not written", 1.004, 2, false, true, "Deep=2.00,Thin=1.00"},
        {"both changed", 1.5, 2.75, false, true, "Deep=2.75,Thin=1.50"},
        {"the second save fails", 3, 4, true, false, "Deep=2.75,Thin=1.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.boxes.clear();
        // Only the update of Deep is refused. Thin comes first in the table, so its new price has
        // to be taken back when the second save fails. The trigger is not dropped, so the failing
        // case must stay last.
        if (c.failSecond)
            sql("CREATE TRIGGER refuse_deep BEFORE UPDATE ON ProductAddOn WHEN OLD.AddOnName = 'Deep' BEGIN "
                "SELECT RAISE(ABORT, 'refused for the test'); END");
        ProductAddOnSetupDialog setup;
        bool open = false;
        then([&] {
            setup.getSetChoice().selectText(u"Pizza");
            // Stands for prices typed into the table.
            zekMultiOptionsTable& table = setup.getTable();
            // The table is refilled after the set is chosen, because choosing a set loads its
            // stored rows. The options carry the record ids as keys, which tie each typed price to
            // its row.
            table.removeAll();
            table.addGroup(u"Crust", 0);
            table.addOption(u"Crust", u"Thin", u"Thin", thin, c.thinPrice, 0, zekString());
            table.addOption(u"Crust", u"Deep", u"Deep", deep, c.deepPrice, 0, zekString());
            setup.getDoneButton().fireAction();
            open = top<ProductAddOnSetupDialog>() == &setup;
            // A failed save leaves the dialog open, and without this Cancel showModal would not
            // return.
            if (open) setup.cancelAction();
        });
        setup.showModal(&owner);
        EXPECT_EQ(open, !c.closed);
        EXPECT_EQ(setup.getResult(), c.closed ? 1 : 0);
        EXPECT_EQ(
            scalar("SELECT group_concat(x, ',') FROM (SELECT AddOnName || '=' || printf('%.2f', AddOnPrice) "
                   "AS x FROM ProductAddOn ORDER BY AddOnName)"),
            c.stored);
        if (c.closed)
            EXPECT_TRUE(messages.boxes.empty()) << lastBox();
        else
            EXPECT_NE(lastBox().find("refused for the test"), std::string::npos) << lastBox();
    }
}

// Calls deleteOption directly, once with a stored key and once without one, and expects only the
// first to succeed.
TEST_F(AddOnSetup, ASelectionIsDeletedByDeactivatingItsRow) {
    const zekString olives = addSelection(u"Pizza", u"Toppings", u"Olives", 1, 0);
    ProductAddOnSetupDialog setup;
    int deleted = -1, withoutKey = -1;
    then([&] {
        setup.getSetChoice().selectText(u"Pizza");
        OptionRow option;
        zekString key = olives, name = u"Olives", none;
        deleted = setup.deleteOption(option, key, name);
        withoutKey = setup.deleteOption(option, none, name);
        setup.cancelAction();
    });
    setup.showModal(&owner);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(withoutKey, 0);
    EXPECT_EQ(rows(), "Pizza/Toppings/Olives/YN/0.00/N");
    // A single box means that the call without a key gave up before asking for confirmation.
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "Delete selection?");
}

} // namespace
