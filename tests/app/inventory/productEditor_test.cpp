// The product editor over a schema-built SQLite file: the save with its cost, price and
// commission checks and the stored row, the SKU rename, the count from the stock movements and
// "Recalculate" before a save, the product types and the stock buttons.
#include "app/inventory/ProductCustomDataDialog.h"
#include "app/inventory/ProductDialog.h"
#include "productFixture.h"
#include "records/operations/ProductAddOn.h"

#include "ui/windowing/events.h"

#include <cctype>

namespace {

using producttest::utf8;
using producttest::wide;

// One save: what is typed, how the questions are answered, and what the user and the database see
// afterwards. The amounts are texts because they go through the form's fields as typing would.
struct SaveCase {
    const char* name;
    const char* cost;
    const char* price;
    const char* commission;
    std::deque<int> answers;
    // "caption|text" of every box, joined by " / ".
    std::string boxes;
    // "Price Cost Commission Minimum" of the stored "Phone X"; "<none>" when nothing was stored.
    std::string stored;
    // Runs after the common fields are filled and before Save, so a case can undo one of them,
    // such as clearing the category.
    std::function<void(ProductDialog&)> fill = nullptr;
};

// GoogleTest finds this by its name and argument types and prints the case's name when a case
// fails, instead of the bytes of the struct.
void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << c.name;
}

// The caption of the cost field is part of the text, so a Service gets the same question with
// "Service Cost:" and its case spells the text out.
const std::string kCostQuestion =
    "Warning|You did not specify the Product Cost:, by not setting its value, the profit report will not be "
    "able to calculate the profit correctly, would you like to enter the Product Cost: now?";
// Only the start of the question: the cases append the rate with two decimals and "Percent?", so a
// typed 100 is expected as "100.00 Percent?".
const std::string kRateQuestion =
    "Confirm Commission Rate|The Commission Rate seems to be fairly high, are you "
    "sure you want the commission rate that your employees receive to be at ";
const std::string kSaved = "|Saved!";

class ProductSave : public producttest::ProductTest, public ::testing::WithParamInterface<SaveCase> {};

// Each case fills a new product, presses Save once and checks three things together: the boxes in
// order, the stored row, and whether the form was kept or emptied. Checking the row as well as the
// box catches a refusal that still writes.
TEST_P(ProductSave, StoresTheFormOrRefusesWithItsMessage) {
    const SaveCase& c = GetParam();
    const zekString phonesId = addCategory(u"Phones");
    ProductDialog dialog;
    std::string nameAfter, status;
    then([&] {
        dialog.name.setText(u"Phone X");
        dialog.sku.setText(u"PX-1");
        dialog.category.selectValue(phonesId);
        dialog.productCost.setText(wide(c.cost));
        dialog.price.setText(wide(c.price));
        dialog.commissionRate.setText(wide(c.commission));
        // The fraction is there on purpose: the saved cases expect a minimum of 12, so 12.7 is cut
        // and not rounded to 13.
        dialog.minimumInventory.setText(u"12.7");
        if (c.fill) c.fill(dialog);
        // The answers are used up from the front, and once they run out a question gets Yes. A
        // case that expects a refusal by No must therefore list it.
        box.answers = c.answers;
        dialog.saveButton.fireAction();
        // Name and status are read in the same step as the save, before closeDialog, because they
        // show what the save left on the form.
        nameAfter = utf8(dialog.name.getText());
        status = utf8(dialog.statusLabel.getText());
        dialog.closeDialog();
    });
    dialog.showModal(&owner);
    EXPECT_EQ(box.joined(), c.boxes);
    // Three decimals for the cost make rounding visible: the case that types 0.004 and answers No
    // expects 0.000 in the row, where an unrounded value would print 0.004.
    EXPECT_EQ(
        scalar("SELECT printf('%.3f %.3f %.2f %g', Price, ProductCost, CommissionRate, MinimumInventory) "
               "FROM Product WHERE Name = 'Phone X'"),
        c.stored);
    // A refused save must leave the typed values in place so that the user can correct them, while
    // a successful one clears the name and returns to "New Product".
    if (c.stored == "<none>") {
        EXPECT_NE(nameAfter, "") << "a refused save keeps the form";
    } else {
        EXPECT_EQ(nameAfter, "") << "a saved product makes way for a new one";
        EXPECT_EQ(status, "New Product");
    }
}

// The cases sit on both sides of each limit. Cost 0.01 passes without a question and 0.004 asks;
// commission 70 passes and 70.01 asks; 100 still reaches the question, while 100.01 is refused
// outright with no question before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProductSave,
    ::testing::Values(
        SaveCase{"cost 0.01 and price above", "0.01", "10", "0", {}, kSaved, "10.000 0.010 0.00 12"},
        SaveCase{"cost 0.004 asks, Yes goes back", "0.004", "10", "0", {kAnswerYes}, kCostQuestion, "<none>"},
        SaveCase{"cost 0.004, No saves even below the price",
                 "0.004",
                 "0",
                 "0",
                 {kAnswerNo},
                 kCostQuestion + " / " + kSaved,
                 "0.000 0.000 0.00 12"},
        SaveCase{"price below cost",
                 "5",
                 "4.99",
                 "0",
                 {},
                 "Invalid Product Cost:|The Product Cost: cannot be greater than the Price:",
                 "<none>"},
        SaveCase{"commission 70 without a question", "5", "10", "70", {}, kSaved, "10.000 5.000 70.00 12"},
        SaveCase{"commission 70.01 confirmed",
                 "5",
                 "10",
                 "70.01",
                 {kAnswerYes},
                 kRateQuestion + "70.01 Percent? / " + kSaved,
                 "10.000 5.000 70.01 12"},
        SaveCase{"commission 100 refused at the question",
                 "5",
                 "10",
                 "100",
                 {kAnswerNo},
                 kRateQuestion + "100.00 Percent?",
                 "<none>"},
        SaveCase{"commission 100.01 refused",
                 "5",
                 "10",
                 "100.01",
                 {},
                 "|The Commission Rate cannot exceed 100%",
                 "<none>"},
        SaveCase{"no category",
                 "5",
                 "10",
                 "0",
                 {},
                 "Error saving the Product|Category is not set",
                 "<none>",
                 [](ProductDialog& d) { d.category.selectValue(u""); }},
        SaveCase{"empty name stops without a box",
                 "5",
                 "10",
                 "0",
                 {},
                 "",
                 "<none>",
                 [](ProductDialog& d) { d.name.setText(u"  "); }},
        SaveCase{
            "service cost caption",
            "0",
            "10",
            "0",
            {kAnswerYes},
            "Warning|You did not specify the Service Cost:, by not setting its value, the profit report will "
            "not be able to calculate the profit correctly, would you like to enter the Service Cost: now?",
            "<none>",
            [](ProductDialog& d) { d.productType.selectValue(u"Service"); }}),
    [](const ::testing::TestParamInfo<SaveCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "cost
        // 0.01 and price above" becomes "cost_0_01_and_price_above". Two names that differ only in
        // punctuation would collide, and duplicates are not allowed either.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        // The cast above matters because std::isalnum is undefined for negative values, which a
        // plain char can hold.
        return name;
    });

class ProductEditor : public producttest::ProductTest {
protected:
    // Opens the dialog, picks the product through "Edit Product" and runs the step; a typed text
    // answers the prompt the step opens. The dialog closes after the last step.
    void withProduct(const zekString& id, std::function<void(ProductDialog&)> step,
                     const char* typed = nullptr, std::function<void(ProductDialog&)> after = nullptr) {
        // The queued steps hold references to this dialog and to the parameters. That works
        // because showModal runs them before this method returns; a step left over after it would
        // refer to dead objects.
        ProductDialog dialog;
        // The button opens the product picker, which the next queued step answers. The order of
        // the then calls is the order in which the windows come up.
        then([&] { dialog.editProductButton.fireAction(); });
        thenPick(id);
        then([&] { step(dialog); });
        // Null means that the step opens no prompt, so nothing is queued. An empty text is
        // different: it queues a step that cancels the prompt.
        if (typed) thenString(typed);
        then([&] {
            if (after) after(dialog);
            dialog.closeDialog();
        });
        dialog.showModal(&owner);
    }
    // Writes a stock movement straight into the table at the current location, leaving the
    // product's own CurrentInventory as it was. The key becomes the row's zekuid, so callers pass
    // a different one each time; the quantity goes in unquoted and must be a number.
    void receive(const zekString& productId, const std::string& key, const std::string& quantity) {
        sql("INSERT INTO ProductInventory (zekuid, isactive, ProductID, Quantity, locationid) VALUES ('" +
            key + "', 'Y', '" + utf8(productId) + "', " + quantity + ", '" + utf8(db.getLocationId()) + "')");
    }
    // The column is pasted into the SELECT, so an expression such as a CAST or a COALESCE works as
    // well as a plain name.
    std::string stored(const zekString& id, const std::string& column) {
        return scalar("SELECT " + column + " FROM Product WHERE zekuid = '" + utf8(id) + "'");
    }
};

TEST_F(ProductEditor, RenameSkuTrimsTheNewSkuAndRefusesAnotherProductsOne) {
    const zekString id = addProduct(u"PH1", u"Phone One");
    addProduct(u"PH2", u"Phone Two");
    struct Case {
        const char* typed;
        std::string boxes;
        std::string stored;
    };
    // The cases share one product and depend on their order: the refused "PH2" must leave PH1 in
    // place, and then "  PH9  " is stored without its spaces.
    const Case cases[] = {
        {"PH2", "|This new sku is already assigned to another product", "PH1"},
        {"  PH9  ", "", "PH9"},
    };
    for (const Case& c : cases) {
        // The message log belongs to the fixture and gathers boxes across the loop, so it is
        // emptied before each case.
        box.boxes.clear();
        std::string shown;
        withProduct(
            id,
            [&](ProductDialog& d) {
                EXPECT_EQ(d.sku.isEnabled(), 0) << "a stored SKU changes only through Rename Sku";
                EXPECT_EQ(d.renameSkuButton.isEnabled(), 1);
                d.renameSkuButton.fireAction();
            },
            c.typed, [&](ProductDialog& d) { shown = utf8(d.sku.getText()); });
        EXPECT_EQ(box.joined(), c.boxes) << c.typed;
        EXPECT_EQ(stored(id, "Sku"), c.stored) << c.typed;
        // The field on the form must follow the row: after a refusal it still shows the old SKU,
        // and after a rename the trimmed one.
        EXPECT_EQ(shown, c.stored) << c.typed;
    }
}

// The row says 5 while its movement says 7.5, so the two sources can be told apart. The form must
// show 7, taken from the movements with the fraction cut, and saving must leave 7 whether or not
// Recalculate has already written it.
TEST_F(ProductEditor, TheCountComesFromTheMovementsAndRecalculateKeepsASaveFromMovingItAgain) {
    struct Case {
        const char* name;
        bool recalculate;
        std::string shown;
        std::string stored;
    };
    const Case cases[] = {
        {"opened and saved", false, "7", "7"},
        {"recalculated and saved", true, "7", "7"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A fresh product for each case, C1 and then C2, keeps the first case's save and movement
        // out of the second one's count.
        const zekString id = addProduct(wide("C" + std::to_string(++n)), u"Counted");
        sql("UPDATE Product SET CurrentInventory = 5 WHERE zekuid = '" + utf8(id) + "'");
        receive(id, "I" + std::to_string(n), "7.5");
        std::string shown;
        withProduct(id, [&](ProductDialog& d) {
            if (c.recalculate) {
                d.tabs.selectTab(u"Inventory Counts");
                d.recalculateButton.fireAction();
                EXPECT_EQ(stored(id, "CurrentInventory"), "7") << c.name << ": Recalculate rewrites the row";
            }
            // Read before Save is pressed, since a successful save empties the form for a new
            // product.
            shown = utf8(d.currentInventory.getText());
            d.saveButton.fireAction();
        });
        EXPECT_EQ(shown, c.shown) << c.name;
        // The cast lets 7 and 7.0 compare alike, so the check is on the count and not on how
        // SQLite holds the number.
        EXPECT_EQ(stored(id, "CAST(CurrentInventory AS INTEGER)"), c.stored) << c.name;
    }
}

TEST_F(ProductEditor, ServiceHidesTheStockControlsAndProductShowsOneStockButton) {
    ProductDialog dialog;
    std::vector<std::string> seen;
    // Packs the visibility of five controls into one string of digits, so that a whole form state
    // is compared at once and a mismatch shows which control differs.
    auto note = [&](ProductDialog& d) {
        seen.push_back(
            std::to_string(d.productPartsButton.isVisible()) +
            std::to_string(d.productInventoryButton.isVisible()) + std::to_string(d.serialized.isVisible()) +
            std::to_string(d.serviceDuration.isVisible()) + std::to_string(d.wholesalePrice.isVisible()));
    };
    then([&] {
        note(dialog);
        dialog.productType.selectValue(u"Service");
        note(dialog);
        // Ticked while the type is still Service and without an event, so the switch back to
        // Product is what must take the tick into account: the parts button replaces the inventory
        // button, "10101".
        dialog.serialized.setChecked(1);
        dialog.productType.selectValue(u"Product");
        note(dialog);
        dialog.serialized.setChecked(0);
        // The event is built by hand to deliver the change of the check box; sourceId is how the
        // dialog is told which control it came from. After it the inventory button is back,
        // "01101".
        ActionEvent ticked;
        ticked.sourceId = dialog.serialized.getId();
        dialog.actionPerformed(&ticked);
        note(dialog);
        dialog.closeDialog();
    });
    dialog.showModal(&owner);
    // parts, inventory, serialized, duration, wholesale price
    EXPECT_EQ(seen, (std::vector<std::string>{"01101", "00010", "10101", "01101"}));
}

// Two commands are disabled on a new product. The three fired here answer with a box instead, and
// the dialog stays open after each, so one step can press them in turn.
TEST_F(ProductEditor, CommandsThatNeedAStoredProductRefuseANewOne) {
    ProductDialog dialog;
    then([&] {
        EXPECT_EQ(dialog.productPartsButton.isEnabled(), 0);
        EXPECT_EQ(dialog.costBreakdownButton.isEnabled(), 0);
        dialog.recalculateButton.fireAction();
        dialog.consignmentDetailButton.fireAction();
        dialog.selectButton.fireAction();
        dialog.closeDialog();
    });
    dialog.showModal(&owner);
    EXPECT_EQ(box.joined(), "Nothing selected|No product is currently selected / No product is currently "
                            "selected|You must select an existing product in order to edit the consignment / "
                            "Nothing selected|No record is currently selected");
}

TEST_F(ProductEditor, TheNoSetEntryStoresNoAddOnSetAndAStoredDashesReadsAsNone) {
    // The set has to exist before a dialog opens, since the second case picks "Extras" from the
    // list.
    ProductAddOn extras;
    extras.ProductAddOnName = u"Extras";
    extras.GroupName = u"Guards";
    extras.AddOnName = u"Screen guard";
    zekString message;
    ASSERT_EQ(extras.save(message), 1) << utf8(message);
    struct Case {
        const char* name;
        const char* storedBefore;
        const char16_t* chosen; // nullptr: the form as it opened
        std::string storedAfter;
    };
    // "--" stands for no set on the form but must never stay in the row after a save: chosen over
    // "Extras" it stores an empty text, and a row that already holds "--" is cleaned by a save
    // with nothing touched.
    const Case cases[] = {
        {"\"--\" chosen over a set", "Extras", u"--", ""},
        {"a set chosen", "", u"Extras", "Extras"},
        {"\"--\" of an earlier save, saved again", "--", nullptr, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const zekString id = addProduct(wide("AO" + std::to_string(++n)), u"Add-on phone");
        // Written by SQL, so the row holds exactly the text of the case, including a "--", without
        // passing through the record's save.
        sql("UPDATE Product SET ProductAddOn = '" + std::string(c.storedBefore) + "' WHERE zekuid = '" +
            utf8(id) + "'");
        // Loads the record without the dialog, to show that the "--" already reads as empty there
        // and not just on the form.
        Product loaded;
        ASSERT_EQ(loaded.loadByZekuid(id), 1);
        EXPECT_EQ(utf8(loaded.ProductAddOn), std::string(c.storedBefore) == "--" ? "" : c.storedBefore)
            << "a scan offers the set the record holds";
        std::string shown;
        withProduct(id, [&](ProductDialog& d) {
            if (c.chosen) d.addOnSet.selectValue(c.chosen);
            zekString text;
            d.addOnSet.getSelectedText(text);
            shown = utf8(text);
            d.saveButton.fireAction();
        });
        EXPECT_EQ(shown, c.storedAfter.empty() ? "--" : c.storedAfter);
        EXPECT_EQ(stored(id, "ProductAddOn"), c.storedAfter);
    }
}

TEST_F(ProductEditor, CustomFieldsReachTheRowOnlyWithTheNextSave) {
    const zekString id = addProduct(u"CF1", u"Custom");
    // The run without a save comes first because both use the same product: after the saving run
    // the row would hold the texts, and "/" could no longer be expected.
    for (bool save : {false, true}) {
        ProductDialog dialog;
        then([&] { dialog.editProductButton.fireAction(); });
        thenPick(id);
        then([&] { dialog.customFieldsButton.fireAction(); });
        then([&] {
            // The sub-dialog is created by the editor, so it is reached as the window on top. The
            // first label and the last value are typed, which checks both ends of the eight
            // fields.
            auto* fields = top<ProductCustomDataDialog>();
            ASSERT_NE(fields, nullptr);
            fields->labelFields[0].setText(u"Carrier");
            fields->valueFields[3].setText(u"Zed");
            fields->okButton.fireAction();
        });
        then([&] {
            if (save) dialog.saveButton.fireAction();
            dialog.closeDialog();
        });
        dialog.showModal(&owner);
        // COALESCE is needed because joining a NULL with || gives NULL in SQLite, which would hide
        // the other field.
        EXPECT_EQ(stored(id, "COALESCE(CustomField1Label, '') || '/' || COALESCE(CustomField4Value, '')"),
                  save ? "Carrier/Zed" : "/");
    }
}

} // namespace

namespace {

using producttest::utf8;

// Each of the other three categories fails one condition: "System" by its name, "Modifiers" by its
// type, "Old" by being inactive. The "=id" in the result shows that the entry's value is the
// category's zekuid and not its name.
TEST_F(ProductEditor, OnlyActiveStockCategoriesOtherThanSystemAreOffered) {
    const zekString phones = addCategory(u"Phones");
    addCategory(u"System");
    addCategory(u"Modifiers", u"MODIFIER");
    const zekString old = addCategory(u"Old");
    sql("UPDATE Category SET isactive = 'N' WHERE zekuid = '" + utf8(old) + "'");
    ProductDialog dialog;
    std::string listed;
    then([&] {
        for (int i = 0; i < dialog.category.getItemCount(); ++i) {
            zekString text, value;
            dialog.category.getItem(i, text, value);
            listed += (i ? "," : "") + utf8(text) + (value == phones ? "=id" : "");
        }
        dialog.closeDialog();
    });
    dialog.showModal(&owner);
    EXPECT_EQ(listed, "Phones=id");
}

TEST_F(ProductEditor, RestaurantBrowsesCategoryItemsAndSwitchesBetweenGridAndDetail) {
    // Set before the dialog is constructed, so that it is built for this edition.
    App_Software::getInstance()->setEditionKeyForTesting(u"QuvoRestaurant");
    const zekString drinks = addCategory(u"Drinks");
    ProductDialog dialog;
    std::vector<std::string> seen;
    // Records grid visible, name field visible, the close button's caption, the first caption of
    // each grid item and the status. "10 Close [] " therefore means an empty grid with no status,
    // and the trailing space belongs to it.
    auto note = [&] {
        zekString caption;
        dialog.closeButton.getText(caption);
        std::string items;
        for (const zekButtonGridItem& item : dialog.itemGrid.getItems())
            items += (items.empty() ? "" : ",") +
                     utf8(item.captions.empty() ? zekString() : item.captions.front());
        seen.push_back(std::to_string(dialog.itemGrid.isVisible()) + std::to_string(dialog.name.isVisible()) +
                       " " + utf8(caption) + " [" + items + "] " + utf8(dialog.statusLabel.getText()));
    };
    int width = 0, height = 0;
    then([&] {
        width = dialog.getWidth();
        height = dialog.getHeight();
        note();
        ActionEvent click;
        // Selecting the item only marks it; the event that follows is what tells the dialog about
        // the choice. The new product then takes this category, as no step sets one on the form.
        dialog.categoryMenu.selectItem(drinks);
        click.sourceId = dialog.categoryMenu.getId();
        dialog.actionPerformed(&click);
        dialog.newProductButton.fireAction();
        note();
        dialog.name.setText(u"Lemonade");
        dialog.sku.setText(u"LEM");
        dialog.productCost.setText(u"0.40");
        dialog.price.setText(u"2.50");
        dialog.saveButton.fireAction();
        note();
        ActionEvent item;
        item.sourceId = dialog.itemGrid.getId();
        // The grid reports which item was pressed through commandText. front() needs a filled
        // grid, which the save just before provides.
        item.commandText = dialog.itemGrid.getItems().front().id;
        dialog.actionPerformed(&item);
        note();
        // In the detail view this button reads "Cancel" and leads back to the grid, so a separate
        // closeDialog is still needed to end the dialog.
        dialog.closeButton.fireAction();
        note();
        dialog.closeDialog();
    });
    dialog.showModal(&owner);
    // The fake screen keeps the window inside itself; the other editions' editor is 800 wide.
    EXPECT_GT(width, 1000);
    EXPECT_GT(height, 800);
    EXPECT_EQ(box.joined(), "") << "a restaurant save returns to the items without a box";
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "10 Close [] ", "01 Cancel [] New Product", "10 Close [Lemonade] ",
                        "01 Cancel [Lemonade] Editing Product: Lemonade", "10 Close [Lemonade] "}));
    EXPECT_EQ(scalar("SELECT CategoryID FROM Product WHERE Name = 'Lemonade'"), utf8(drinks))
        << "a new item takes the chosen category";
}

} // namespace

namespace {

TEST_F(ProductEditor, RenameCategoryRenamesTheChosenOneUnlessOnlyTheCaseDiffers) {
    App_Software::getInstance()->setEditionKeyForTesting(u"QuvoRestaurant");
    const zekString drinks = addCategory(u"Drinks");
    struct Case {
        const char* typed;
        std::string stored;
    };
    // The order matters, as both cases rename the same category: "DRINKS" must leave "Drinks"
    // untouched, and only then does "Cold Drinks" replace it.
    for (const Case& c : {Case{"DRINKS", "Drinks"}, Case{"Cold Drinks", "Cold Drinks"}}) {
        ProductDialog dialog;
        std::string shown;
        then([&] {
            dialog.categoryMenu.selectItem(drinks);
            ActionEvent click;
            click.sourceId = dialog.categoryMenu.getId();
            dialog.actionPerformed(&click);
            dialog.renameCategoryButton.fireAction();
        });
        thenString(c.typed);
        then([&] {
            zekString text, value;
            // Drinks is the one category in this test, so entry 0 is the renamed one; reading it
            // shows that the open form's list was refreshed along with the row.
            dialog.category.getItem(0, text, value);
            shown = utf8(text);
            dialog.closeDialog();
        });
        dialog.showModal(&owner);
        EXPECT_EQ(scalar("SELECT Name FROM Category WHERE zekuid = '" + utf8(drinks) + "'"), c.stored)
            << c.typed;
        EXPECT_EQ(shown, c.stored) << c.typed;
    }
    ProductDialog none;
    then([&] {
        none.renameCategoryButton.fireAction();
        none.rearrangeItemsButton.fireAction();
        none.closeDialog();
    });
    // Clearing here is early enough, though the step is already queued: it runs in showModal, so
    // only the two refusals are recorded.
    box.boxes.clear();
    none.showModal(&owner);
    EXPECT_EQ(box.joined(),
              "No category is currently selected.|Please select the category you wish to rename. / "
              "|Please select a category first");
}

// No step closes the dialog: Select itself must end it, or showModal would not return. The result
// and the chosen id and name are then read from the dialog object, which outlives its window.
TEST_F(ProductEditor, SelectHandsTheOpenProductBack) {
    const zekString id = addProduct(u"SEL", u"Chosen One");
    ProductDialog dialog(1);
    then([&] { dialog.editProductButton.fireAction(); });
    thenPick(id);
    then([&] { dialog.selectButton.fireAction(); });
    dialog.showModal(&owner);
    EXPECT_EQ(dialog.result, 1);
    EXPECT_EQ(utf8(dialog.chosenProductId), utf8(id));
    EXPECT_EQ(utf8(dialog.chosenProductName), "Chosen One");
}

} // namespace
