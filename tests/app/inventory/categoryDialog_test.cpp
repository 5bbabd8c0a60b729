/*
 * Runs the category dialog and the two rearranging calls against a database and checks both what
 * the user sees and what is stored. Tests add their rows through the record classes, then queue
 * steps that press buttons while a modal window is open. After it closes they compare the message
 * boxes, the dialog's result fields and the rows read back with SQL. A queued step or pick has to
 * be in place before the call that opens the window it answers. The recorded boxes and the preset
 * answer are shared by the whole test, so loops clear them before each round.
 */
#include "app/inventory/CategoryDialog.h"
#include "app/inventory/InventoryScreens.h"

#include "purchasingFixture.h"
#include "records/core/Product.h"
#include "ui/grids/zekRearranger.h"

namespace {

using namespace purchasingtest;

class CategoryDialogTest : public PurchasingTest {
protected:
    // The two colours are fixed and differ from each other, so a later test can tell whether an
    // edit kept them and did not swap them. Returns the id that saving gave the record.
    zekString addCategory(const zekString& name, const zekString& type = u"STOCK", int sortOrder = 0) {
        Category c;
        c.Name = name;
        c.CategoryType = type;
        c.SortOrder = sortOrder;
        c.BackgroundColor = zekColor(10, 20, 30);
        c.ForegroundColor = zekColor(200, 210, 220);
        zekString message;
        EXPECT_EQ(c.save(message), 1) << utf8(message);
        return c.zekuid;
    }
    // The name repeats the SKU, as these tests tell products apart by id and only need the record
    // to be accepted by save.
    zekString addProduct(const zekString& sku, const zekString& categoryId) {
        Product p;
        p.Sku = sku;
        p.Name = sku;
        p.CategoryID = categoryId;
        p.Price = 5;
        zekString message;
        EXPECT_EQ(p.save(message), 1) << utf8(message);
        return p.zekuid;
    }
    std::string count(const std::string& where) {
        return scalar("SELECT COUNT(*) FROM Category WHERE " + where);
    }
};

// The stored count is checked next to the message, so a refusal that still wrote a row would be
// noticed.
TEST_F(CategoryDialogTest, SaveRefusesReservedEmptyAndDuplicateNamesPerType) {
    addCategory(u"Phones", u"STOCK");
    struct Case {
        const char16_t* type;
        const char16_t* name;
        std::string box;
        std::string stored; // active categories of that name and type afterwards
    };
    const std::string reserved =
        "The category [System] is reserved, it cannot be added or updated|Error saving category";
    // The reserved name is matched without regard to case and for both types. "Phones" exists as
    // STOCK: adding it there again is refused and the count stays at 1, the original row, while
    // MODIFIER may have a "Phones" of its own.
    const std::vector<Case> cases = {
        {u"STOCK", u"System", reserved, "0"},
        {u"STOCK", u"system", reserved, "0"},
        {u"MODIFIER", u"SYSTEM", reserved, "0"},
        {u"STOCK", u"", "Category name is not set|Error saving category", "0"},
        {u"STOCK", u"Phones", "Another category with the same name already exists|Error saving category",
         "1"},
        {u"MODIFIER", u"Phones", "", "1"},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        // A new dialog for each case, so neither a typed name nor a result is carried over.
        CategoryDialog dialog(c.type, 0, 0);
        inDialog(dialog, [&] {
            dialog.nameField.setText(c.name);
            dialog.saveAndCloseButton.fireAction();
        });
        EXPECT_EQ(boxes(), c.box) << utf8(c.name);
        // The result becomes 1 only when the save went through; a refusal leaves it at 0.
        EXPECT_EQ(dialog.result, c.box.empty() ? 1 : 0) << utf8(c.name);
        EXPECT_EQ(count("Name = '" + utf8(c.name) + "' AND CategoryType = '" + utf8(c.type) +
                        "' AND IsActive <> 'N'"),
                  c.stored)
            << utf8(c.name);
    }
}

// The second constructor argument decides the buttons. With 0 the only save button reads "Save"
// and closes; with 1 it reads "Save and Close" and a plain save stands beside it.
TEST_F(CategoryDialogTest, OneSaveButtonClosesWithTheNewCategoryAndAPlainSaveStaysOpenEmpty) {
    CategoryDialog single(u"STOCK", 0, 0);
    inDialog(single, [&] {
        EXPECT_EQ(caption(single.saveAndCloseButton), "Save");
        single.nameField.setText(u"Cases");
        // The default action does the work of the save button here: it stores the category and
        // closes the dialog.
        single.defaultAction();
    });
    EXPECT_EQ(single.result, 1);
    EXPECT_EQ(utf8(single.resultName), "Cases");
    // The id handed to the caller must be that of the row just written, so that it can be used at
    // once.
    EXPECT_EQ(scalar("SELECT zekuid FROM Category WHERE Name = 'Cases'"), utf8(single.resultId));
    // An empty sort order is stored as 0.
    EXPECT_EQ(scalar("SELECT SortOrder FROM Category WHERE Name = 'Cases'"), "0");

    CategoryDialog editing(u"STOCK", 1, 0);
    inDialog(editing, [&] {
        EXPECT_EQ(caption(editing.saveAndCloseButton), "Save and Close");
        editing.nameField.setText(u"Chargers");
        editing.sortOrderField.setValue(u"7");
        editing.saveButton.fireAction();
        EXPECT_EQ(top<CategoryDialog>(), &editing) << "a plain save stays open";
        EXPECT_EQ(utf8(editing.nameField.getText()), "");
        EXPECT_EQ(utf8(editing.sortOrderField.getValue()), "");
        // After a plain save the dialog holds a blank category without an id. If it kept the id of
        // "Chargers", the next name typed would overwrite that row instead of adding one.
        EXPECT_EQ(editing.getCategory().zekuid.length(), 0);
    });
    // The category was saved, but the dialog did not close on one, so there is no result for the
    // caller.
    EXPECT_EQ(editing.result, 0);
    EXPECT_EQ(scalar("SELECT SortOrder FROM Category WHERE Name = 'Chargers'"), "7");
}

// The form shows the name and sort order but the test types only a name; whatever else the record
// holds has to survive the save.
TEST_F(CategoryDialogTest, APresetCategoryRenamedKeepsItsColoursAndSortOrder) {
    const zekString id = addCategory(u"Toppings", u"MODIFIER", 4);
    CategoryDialog dialog(u"MODIFIER", 0, 0);
    // resultId and resultName work in both directions. Set before the dialog opens they name the
    // category to load, and after a save they hold the stored one.
    dialog.resultId = id;
    dialog.resultName = u"Toppings";
    inDialog(dialog, [&] {
        EXPECT_EQ(utf8(dialog.nameField.getText()), "Toppings");
        dialog.nameField.setText(u"Extra Toppings");
        dialog.saveAndCloseButton.fireAction();
    });
    EXPECT_EQ(dialog.result, 1);
    EXPECT_EQ(dialog.resultId, id);
    EXPECT_EQ(utf8(dialog.resultName), "Extra Toppings");
    const std::string where = "zekuid = '" + utf8(id) + "'";
    // The 4 must come from the loaded record, since an empty sort order would have been stored as
    // 0.
    EXPECT_EQ(scalar("SELECT Name || '/' || SortOrder FROM Category WHERE " + where), "Extra Toppings/4");
    Category stored;
    ASSERT_EQ(stored.loadByZekuid(id), 1);
    EXPECT_EQ(rgb(stored.BackgroundColor), "10,20,30");
    EXPECT_EQ(rgb(stored.ForegroundColor), "200,210,220");
    EXPECT_EQ(count("CategoryType = 'MODIFIER'"), "1") << "renamed, not added";
}

// One product is active and one is not. The active one makes the dialog ask for a replacement, and
// then both are moved, so no product is left on the removed category.
TEST_F(CategoryDialogTest, DeleteMovesEveryProductToTheReplacementThenDeactivates) {
    const zekString old = addCategory(u"Old Phones");
    const zekString replacement = addCategory(u"Phones");
    addProduct(u"P-1", old);
    const zekString inactive = addProduct(u"P-2", old);
    sql("UPDATE Product SET IsActive = 'N' WHERE zekuid = '" + utf8(inactive) + "'");

    CategoryDialog dialog(u"STOCK", 1, 0);
    inDialog(dialog, [&] {
        // pick sets the choice ahead of the press that asks for it. Here it answers the edit
        // button; further down, the question for a replacement.
        pick(old);
        dialog.editButton.fireAction();
        EXPECT_EQ(dialog.deleteButton.isEnabled(), 1);
        // The same category as its own replacement is refused and nothing moves.
        pick(old);
        dialog.deleteButton.fireAction();
        pick(replacement);
        dialog.deleteButton.fireAction();
        // The button goes off again because the deleted category is no longer loaded.
        EXPECT_EQ(dialog.deleteButton.isEnabled(), 0);
    });
    const std::string warning =
        "There is one or more products in the system which are associated with this category, please click "
        "OK "
        "to select another category that you wish to associate these products with before this category is "
        "permanently deleted|";
    // The first attempt gives the warning and the refusal. The second gives the warning again,
    // then the confirmation and the notice, so the confirmation comes only after a usable
    // replacement was chosen.
    EXPECT_EQ(boxes(), warning +
                           "; The category you selected is the same as the category you are attempting to "
                           "delete|Error; " +
                           warning +
                           "; Are you sure you want to permanently delete this category?|Confirm Deletion; "
                           "Record deleted|");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Product WHERE CategoryID = '" + utf8(replacement) + "'"), "2");
    // Deleting keeps the row and marks it "N", so its id can still be looked up.
    EXPECT_EQ(scalar("SELECT IsActive FROM Category WHERE zekuid = '" + utf8(old) + "'"), "N");
    EXPECT_EQ(scalar("SELECT IsActive FROM Category WHERE zekuid = '" + utf8(replacement) + "'"), "Y");
}

// With no active product the question about a replacement is left out, unlike in the test before,
// where an active product was present as well.
TEST_F(CategoryDialogTest, DeleteWithOnlyDeactivatedProductsAsksOnceAndLeavesThemAlone) {
    const zekString id = addCategory(u"Pagers");
    const zekString product = addProduct(u"PG-1", id);
    sql("UPDATE Product SET IsActive = 'N' WHERE zekuid = '" + utf8(product) + "'");
    // No has to come first: after Yes the category is inactive, and the other round needs it still
    // active.
    for (int answer : {kAnswerNo, kAnswerYes}) {
        messages.boxes.clear();
        messages.answer = answer;
        CategoryDialog dialog(u"STOCK", 1, 0);
        inDialog(dialog, [&] {
            pick(id);
            dialog.editButton.fireAction();
            dialog.deleteButton.fireAction();
        });
        const std::string question =
            "Are you sure you want to permanently delete this category?|Confirm Deletion";
        EXPECT_EQ(boxes(), answer == kAnswerYes ? question + "; Record deleted|" : question);
        EXPECT_EQ(scalar("SELECT IsActive FROM Category WHERE zekuid = '" + utf8(id) + "'"),
                  answer == kAnswerYes ? "N" : "Y");
    }
    // The product keeps pointing to the deactivated category, as nothing was moved.
    EXPECT_EQ(scalar("SELECT CategoryID FROM Product WHERE zekuid = '" + utf8(product) + "'"), utf8(id));
}

// The first press finds nothing loaded, shows the message and leaves the dialog open. The same
// button then succeeds once Edit has loaded a category, and it closes the dialog with that
// category's id and name.
TEST_F(CategoryDialogTest, SelectNeedsALoadedCategory) {
    const zekString id = addCategory(u"Audio");
    CategoryDialog dialog(u"STOCK", 1, 1);
    inDialog(dialog, [&] {
        dialog.selectButton.fireAction();
        pick(id);
        dialog.editButton.fireAction();
        dialog.selectButton.fireAction();
    });
    EXPECT_EQ(boxes(), "No record is currently selected|Nothing selected");
    EXPECT_EQ(dialog.result, 1);
    EXPECT_EQ(dialog.resultId, id);
    EXPECT_EQ(utf8(dialog.resultName), "Audio");
}

TEST_F(CategoryDialogTest, RearrangingStoresThePlacesOfStockCategoriesOnly) {
    const zekString a = addCategory(u"A", u"STOCK", 20);
    const zekString b = addCategory(u"B", u"STOCK", 5);
    const zekString c = addCategory(u"C", u"STOCK", 10);
    addCategory(u"M", u"MODIFIER", 9);
    // Always lists A, B, C in that sequence, whatever their places, so the text shows the number
    // each one holds.
    auto order = [&] {
        std::string out;
        for (const zekString& id : {a, b, c})
            out += scalar("SELECT SortOrder FROM Category WHERE zekuid = '" + utf8(id) + "'") + " ";
        return out;
    };
    // Cancelling is tried first because accepting rewrites the numbers that the cancelled round
    // expects to find untouched.
    for (int accept : {0, 1}) {
        std::vector<std::string> offered;
        then([&] {
            auto* rearranger = top<zekRearrangerDialog>();
            ASSERT_NE(rearranger, nullptr);
            for (const auto& entry : rearranger->getList().getEntries()) offered.push_back(utf8(entry.text));
            if (accept)
                rearranger->defaultAction();
            else
                rearranger->cancelAction();
        });
        EXPECT_EQ(CategoryDialog::RearrangeCategories(&owner), accept);
        // The numbers 5, 10 and 20 put B first, then C, then A. M has 9 and would stand between B
        // and C if modifiers were offered. Accepting stores places counted from 1, so A gets 3, B
        // 1 and C 2.
        EXPECT_EQ(offered, (std::vector<std::string>{"B", "C", "A"}));
        // Cancelled: the stored order stays; accepted: each takes its place in the list.
        EXPECT_EQ(order(), accept ? "3 1 2 " : "20 5 10 ");
    }
    EXPECT_EQ(scalar("SELECT SortOrder FROM Category WHERE Name = 'M'"), "9");
}

// Both "0" and an empty id stand for no particular category.
TEST_F(CategoryDialogTest, RearrangingItemsOffersTheCategorysProductsOrEveryActiveOne) {
    const zekString id = addCategory(u"Phones");
    const zekString first = addProduct(u"X-1", id);
    const zekString second = addProduct(u"X-2", id);
    addProduct(u"Y-1", addCategory(u"Other"));
    for (const zekString& shown : {id, zekString(u"0"), zekString()}) {
        int offered = 0;
        then([&] {
            auto* rearranger = top<zekRearrangerDialog>();
            ASSERT_NE(rearranger, nullptr);
            offered = static_cast<int>(rearranger->getList().getEntries().size());
            rearranger->defaultAction();
        });
        EXPECT_EQ(CategoryDialog::RearrangeCategoryItems(&owner, shown), 1);
        // Counted from the table: X-1, X-2 and Y-1 make 3, against the 2 of "Phones".
        const std::string every = scalar("SELECT COUNT(*) FROM Product WHERE IsActive <> 'N'");
        EXPECT_EQ(std::to_string(offered), shown == id ? "2" : every) << utf8(shown);
    }
    // The rounds above have already stored places. Setting them back to 0 makes sure that the
    // numbers read below come from the next accept.
    sql("UPDATE Product SET SortOrder = 0");
    then([&] { top<zekRearrangerDialog>()->defaultAction(); });
    CategoryDialog::RearrangeCategoryItems(&owner, id);
    const std::string a = scalar("SELECT SortOrder FROM Product WHERE zekuid = '" + utf8(first) + "'");
    const std::string b = scalar("SELECT SortOrder FROM Product WHERE zekuid = '" + utf8(second) + "'");
    // With equal sort orders it is not fixed which product comes first, so either order passes, as
    // long as the places are 1 and 2.
    EXPECT_TRUE((a == "1" && b == "2") || (a == "2" && b == "1")) << a << " " << b;
}

// Covers the path through InventoryScreens, where the caller passes an id and a name by reference
// instead of setting fields on the dialog.
TEST_F(CategoryDialogTest, TheShellsCategoryFormTakesThePresetAndAnswersTheSavedOne) {
    InventoryScreens screens;
    const zekString id = addCategory(u"Sauces", u"MODIFIER", 2);
    struct Case {
        zekString presetId;
        const char16_t* typed;
        int save;
        int answer;
        std::string outName;
    };
    // The cases share one database. The first renames "Sauces" to "Dips", the second has no preset
    // and adds "Sides", and the third opens the first category again and cancels.
    const std::vector<Case> cases = {
        {id, u"Dips", 1, 1, "Dips"},
        {zekString(), u"Sides", 1, 1, "Sides"},
        {id, u"Ignored", 0, 0, "preset"},
    };
    for (const Case& c : cases) {
        // The name starts as a marker. If it still reads "preset" after a cancel, the caller's
        // variable was not touched.
        zekString outId = c.presetId, outName = u"preset";
        then([&] {
            auto* dialog = top<CategoryDialog>();
            ASSERT_NE(dialog, nullptr);
            dialog->nameField.setText(c.typed);
            if (c.save)
                dialog->defaultAction();
            else
                dialog->cancelAction();
        });
        EXPECT_EQ(screens.showCategoryForm(&owner, u"MODIFIER", outId, outName), c.answer) << utf8(c.typed);
        EXPECT_EQ(utf8(outName), c.outName);
        // Only an accepted form promises an id that leads to the stored name.
        if (c.answer) {
            EXPECT_EQ(scalar("SELECT Name FROM Category WHERE zekuid = '" + utf8(outId) + "'"), c.outName);
        }
    }
    EXPECT_EQ(count("CategoryType = 'MODIFIER'"), "2") << "the preset renamed, one added";
}

} // namespace
