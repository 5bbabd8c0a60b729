// A product's stock entries and ingredients over a schema-built SQLite file: what the entry forms
// refuse, the rows Add, Edit and Delete leave, and the stored figures an edit keeps.
#include "app/inventory/ProductCostingDialog.h"
#include "app/inventory/ProductInventoryDialog.h"
#include "app/inventory/ProductInventoryItemDialog.h"
#include "records/core/ProductCosting.h"
#include "records/core/ProductInventory.h"
#include "stockFixture.h"

namespace {

using shelltest::utf8;

// Runs the stock entry and ingredient dialogs modally against a real database and compares what
// the grids show with the rows stored. SetUp gives each test one product and two suppliers, whose
// ids the tests share through phone, acme and brio. A test queues its steps with then before
// calling showModal, in the order the dialogs will come to the top: press a list button, fill the
// form, read the grid, close the list. Steps copy grid text into locals of the test, and most
// checks wait until showModal has returned. The ingredient tests reuse the same setup with a
// different dialog and record type.
class ProductStock : public stocktest::StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        phone = addProduct(u"Phone case", u"CASE-1");
        acme = addSupplier(u"Acme Wholesale");
        brio = addSupplier(u"Brio Parts");
    }
    // Fills the entry form on top and presses OK; the boxes it shows stay in messages.
    void thenEntry(const zekString& supplier, const zekString& quantity, const zekString& cost,
                   bool cancelAfterOk = false) {
        // The step runs after this function has returned, so the strings are captured by value.
        // References would dangle, for instance when a caller passes a temporary zekString() as
        // the supplier.
        then([=, this] {
            auto* form = top<ProductInventoryItemDialog>();
            // A failed ASSERT leaves only this lambda, not the test, but it keeps the lines below
            // from using a null form.
            ASSERT_NE(form, nullptr) << "the stock entry form is open";
            form->getSupplierChoice().selectValue(supplier);
            form->getQuantityField().setText(quantity);
            form->getCostField().setText(cost);
            form->defaultAction();
            // A refused form is still open: close it so the list can go on.
            if (cancelAfterOk && top<ProductInventoryItemDialog>() == form) form->cancelAction();
        });
    }
    // The load is checked with EXPECT because ASSERT returns without a value and cannot be used in
    // a function that returns a record.
    ProductInventory storedEntry(const zekString& id) {
        ProductInventory entry;
        EXPECT_EQ(entry.loadByZekuid(id), 1);
        return entry;
    }
    std::string currentInventory() {
        return scalar("SELECT CurrentInventory FROM Product WHERE zekuid = '" + utf8(phone) + "'");
    }

    zekString phone, acme, brio;
};

// Each case opens a new list, tries one Add and closes it. Half a unit counts as no quantity,
// while 2.5 is accepted, and a cost is rounded to two decimals: 3.456 is stored as 3.46. An empty
// cost is stored as zero.
TEST_F(ProductStock, AddingAnEntryChecksTheFormAndStoresTwoDecimals) {
    struct Case {
        const char* name;
        bool withSupplier;
        const char16_t* quantity;
        const char16_t* cost;
        std::string refusal; // empty: stored
        std::string listedQuantity;
        std::string stored; // quantity|cost
    };
    const std::vector<Case> cases = {
        {"a half unit more than two", true, u"2.5", u"3.456", "", "2.5", "2.50|3.46"},
        {"an empty cost", true, u"4", u"", "", "4", "4.00|0.00"},
        {"half a unit", true, u"0.5", u"1", "Please enter a quantity", "", ""},
        {"no quantity", true, u"", u"1", "Please enter a quantity", "", ""},
        {"no supplier", false, u"3", u"1", "Please enter a supplier", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the row of the case before, since the queries below have no WHERE clause and
        // expect to find only this case's entry.
        sql("DELETE FROM ProductInventory");
        messages.boxes.clear();
        ProductInventoryDialog list(phone);
        std::string listed, id;
        then([&] { list.getAddButton().fireAction(); });
        // The last argument closes a refused form. Without it the form would still be on top when
        // the next step wants to read and close the list.
        thenEntry(c.withSupplier ? acme : zekString(), c.quantity, c.cost, true);
        then([&] {
            listed = column(list.getGrid(), u"Quantity");
            id = column(list.getGrid(), u"itemid");
            list.getCloseButton().fireAction();
        });
        list.showModal(&owner);
        if (c.refusal.empty()) {
            EXPECT_TRUE(messages.boxes.empty()) << lastBox();
            EXPECT_EQ(listed, c.listedQuantity);
            // The SQL ends the two figures with a bar and appends the supplier, so the first case
            // reads 2.50|3.46| followed by acme's id.
            EXPECT_EQ(
                scalar("SELECT printf('%.2f|%.2f|', Quantity, Cost) || SupplierID FROM ProductInventory"),
                c.stored + "|" + utf8(acme));
            // The hidden key in the grid must be the id of the stored row, as a later edit or
            // delete from the list depends on it.
            EXPECT_EQ(scalar("SELECT zekuid FROM ProductInventory"), id);
        } else {
            EXPECT_EQ(lastBox(), c.refusal);
            EXPECT_EQ(listed, "");
            EXPECT_EQ(scalar("SELECT count(*) FROM ProductInventory"), "0");
        }
    }
}

TEST_F(ProductStock, TheListShowsWholeUnitsAndEditingKeepsTheStoredQuantity) {
    ProductInventory entry;
    entry.ProductID = phone;
    entry.SupplierID = acme;
    // A fractional quantity tells the two sources apart: the list shows 2, so an edit that took
    // its figure from the grid would store 2 instead of 2.5.
    entry.Quantity = 2.5;
    entry.Cost = 1.25;
    // The steps below never touch these three values. They are set so that an edit which rebuilt
    // the record from the form alone would be caught losing them.
    entry.PurchaseOrderID = u"PO-7";
    entry.SupplierInvoiceNo = u"INV-99";
    entry.ShipmentDate = u"20261201";
    zekString message;
    ASSERT_EQ(entry.save(message), 1) << utf8(message);

    ProductInventoryDialog list(phone);
    std::string listedBefore, offered, listedAfter;
    then([&] {
        listedBefore = column(list.getGrid(), u"SupplierID") + " " + column(list.getGrid(), u"Quantity") +
                       " " + column(list.getGrid(), u"Cost");
        // No step selects a row first, so this relies on the list having its only row selected
        // once it is open.
        list.getEditButton().fireAction();
    });
    then([&] {
        auto* form = top<ProductInventoryItemDialog>();
        ASSERT_NE(form, nullptr);
        zekString chosen;
        form->getSupplierChoice().getSelectedValue(chosen);
        offered = utf8(chosen) + " " + utf8(form->getQuantityField().getText()) + " " +
                  utf8(form->getCostField().getText());
        form->getSupplierChoice().selectValue(brio);
        form->defaultAction();
    });
    then([&] {
        listedAfter = column(list.getGrid(), u"SupplierID");
        list.getCloseButton().fireAction();
    });
    list.showModal(&owner);
    EXPECT_EQ(listedBefore, utf8(acme) + " 2 1.25");
    EXPECT_EQ(offered, utf8(acme) + " 2.50 1.25");
    EXPECT_EQ(listedAfter, utf8(brio));
    // Read back from the database, because entry still holds the values from before the edit.
    const ProductInventory stored = storedEntry(entry.zekuid);
    EXPECT_EQ(stored.Quantity, 2.5);
    EXPECT_EQ(utf8(stored.SupplierID), utf8(brio));
    EXPECT_EQ(utf8(stored.PurchaseOrderID + u" " + stored.SupplierInvoiceNo + u" " + stored.ShipmentDate),
              "PO-7 INV-99 20261201");
    EXPECT_TRUE(messages.boxes.empty()) << lastBox();
}

// The product's count must follow its entries: 5 after the add, 0 after the delete. The first
// figure has to be read inside the step, before Delete is pressed, as the count has changed again
// by the time showModal returns.
TEST_F(ProductStock, DeletingAnEntryRemovesTheRowAndTakesItsUnitsBack) {
    ProductInventoryDialog list(phone);
    then([&] { list.getAddButton().fireAction(); });
    thenEntry(acme, u"5", u"2");
    std::string afterAdd, listed;
    then([&] {
        afterAdd = currentInventory();
        list.getDeleteButton().fireAction();
        listed = column(list.getGrid(), u"itemid");
        list.getCloseButton().fireAction();
    });
    list.showModal(&owner);
    EXPECT_EQ(afterAdd, "5");
    EXPECT_EQ(listed, "");
    EXPECT_EQ(scalar("SELECT count(*) FROM ProductInventory"), "0");
    EXPECT_EQ(currentInventory(), "0");
    // ASSERT rather than EXPECT, because back() on the next line needs at least one box.
    ASSERT_FALSE(messages.boxes.empty());
    EXPECT_EQ(messages.boxes.back().caption, "Confirm deletion");
}

TEST_F(ProductStock, ARefusedDeleteKeepsTheRowAndTheCount) {
    ProductInventoryDialog list(phone);
    then([&] { list.getAddButton().fireAction(); });
    thenEntry(acme, u"3", u"2");
    std::string listed;
    then([&] {
        // Set only after the entry was added, so that just the delete fails. Row, grid and product
        // count must then all stay at 3 units, with none of them changed alone.
        refuse("DELETE", "ProductInventory");
        list.getDeleteButton().fireAction();
        listed = column(list.getGrid(), u"Quantity");
        list.getCloseButton().fireAction();
    });
    list.showModal(&owner);
    EXPECT_EQ(lastBox(), "Error deleting selected item");
    EXPECT_EQ(listed, "3");
    EXPECT_EQ(scalar("SELECT count(*) FROM ProductInventory"), "1");
    EXPECT_EQ(currentInventory(), "3");
}

TEST_F(ProductStock, AnEmptyListRefusesEditAndDeleteAndNoProductRefusesAll) {
    ProductInventoryDialog list(phone);
    // Braces are needed here: with round brackets the line would declare a function instead of a
    // dialog.
    ProductCostingDialog unsaved{zekString()};
    then([&] {
        list.getEditButton().fireAction();
        list.getDeleteButton().fireAction();
        list.getCloseButton().fireAction();
    });
    list.showModal(&owner);
    // Queued only after the first list has closed, so these steps act on the second dialog.
    then([&] {
        unsaved.getAddButton().fireAction();
        unsaved.getCloseButton().fireAction();
    });
    unsaved.showModal(&owner);
    std::vector<std::string> texts;
    for (const auto& box : messages.boxes) texts.push_back(box.text);
    // Comparing the whole list also proves the order of the boxes and that closing either dialog
    // adds none.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Please select the item you wish to edit",
                                        "Please select the item you wish to delete", "Product ID not set"}));
}

class ProductIngredients : public ProductStock {};

// The smallest quantity accepted here lies above 0.01: that is refused as not set, while 0.02 is
// stored. A description must be unique within a product, but another product may use it again.
TEST_F(ProductIngredients, AddingChecksQuantityAndDescriptionPerProduct) {
    const zekString other = addProduct(u"Screen guard", u"GUARD-1");
    // Saved directly, without the dialog, so that the duplicate case has a description to collide
    // with.
    ProductCosting glue;
    glue.ProductID = phone;
    glue.Description = u"Glue";
    glue.Quantity = 1;
    zekString message;
    ASSERT_EQ(glue.validateAndSave(message), 1) << utf8(message);
    struct Case {
        const char* name;
        zekString product;
        const char16_t* description;
        const char16_t* quantity;
        const char16_t* cost;
        std::string refusal;
        std::string stored;
    };
    const std::vector<Case> cases = {
        {"0.01 is no quantity", phone, u"Film", u"0.01", u"1", "Error adding item: Quantity is not set", ""},
        {"an empty quantity", phone, u"Film", u"", u"1", "Error adding item: Quantity is not set", ""},
        {"the same description", phone, u"Glue", u"2", u"1",
         "Error adding item: This description already exists for this product", ""},
        {"0.02 with an empty cost", phone, u"Film", u"0.02", u"", "", "0.02|0.00"},
        {"the description on another product", other, u"Glue", u"3", u"1.5", "", "3.00|1.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes everything but the Glue row of phone, which the duplicate case needs. Film on
        // phone goes, and so does Glue on the other product.
        sql("DELETE FROM ProductCosting WHERE Description <> 'Glue' OR ProductID <> '" + utf8(phone) + "'");
        messages.boxes.clear();
        ProductCostingDialog list(c.product);
        std::string listed;
        then([&] { list.getAddButton().fireAction(); });
        thenThreeValues(c.description, c.quantity, c.cost);
        then([&] {
            listed = column(list.getGrid(), u"Description");
            list.getCloseButton().fireAction();
        });
        list.showModal(&owner);
        const std::string stored =
            scalar("SELECT printf('%.2f|%.2f', Quantity, Cost) FROM ProductCosting WHERE ProductID = '" +
                   utf8(c.product) + "' AND Description = '" + utf8(c.description) + "'");
        if (c.refusal.empty()) {
            EXPECT_TRUE(messages.boxes.empty()) << lastBox();
            EXPECT_EQ(stored, c.stored);
        } else {
            EXPECT_EQ(lastBox(), c.refusal);
            // The duplicate case is left out because its query finds the Glue row saved at the
            // start. The zekString makes this a comparison of text; two bare literals would
            // compare addresses.
            if (c.description != zekString(u"Glue")) EXPECT_EQ(stored, "<none>");
        }
    }
}

// The list cuts 2.75 to 2, where rounding would give 3, yet the form offers 2.75. Changing only
// description and cost must therefore leave 2.75 stored, under the same id.
TEST_F(ProductIngredients, EditingOffersTheStoredQuantityAndKeepsTheRow) {
    ProductCosting film;
    film.ProductID = phone;
    film.Description = u"Film";
    film.Quantity = 2.75;
    film.Cost = 0.5;
    zekString message;
    ASSERT_EQ(film.validateAndSave(message), 1) << utf8(message);

    ProductCostingDialog list(phone);
    std::string listed, offered, after;
    then([&] {
        listed = column(list.getGrid(), u"Quantity");
        list.getEditButton().fireAction();
    });
    then([&] {
        auto* form = top<zekMultipleInputDialog>();
        ASSERT_NE(form, nullptr);
        // Fields 0, 1 and 2 hold description, quantity and cost. Field 1 is read here but never
        // set, which is what puts the stored quantity to the test.
        offered = utf8(form->getTextField(0).getText()) + "|" + utf8(form->getTextField(1).getText()) + "|" +
                  utf8(form->getTextField(2).getText());
        form->getTextField(0).setText(u"Clear film");
        form->getTextField(2).setText(u"0.65");
        form->defaultAction();
    });
    then([&] {
        after = column(list.getGrid(), u"Description") + " " + column(list.getGrid(), u"itemid");
        list.getCloseButton().fireAction();
    });
    list.showModal(&owner);
    EXPECT_EQ(listed, "2");
    EXPECT_EQ(offered, "Film|2.75|0.50");
    EXPECT_EQ(after, "Clear film " + utf8(film.zekuid));
    EXPECT_EQ(
        scalar("SELECT zekuid || '|' || Description || '|' || Quantity || '|' || Cost FROM ProductCosting"),
        utf8(film.zekuid) + "|Clear film|2.75|0.65");
}

// The first Add has an empty description and must leave no row, so the grid shows Film alone after
// the second. The delete then has exactly one row to remove and leaves the table empty.
TEST_F(ProductIngredients, AnEmptyDescriptionChangesNothingAndDeleteRemovesTheRow) {
    ProductCostingDialog list(phone);
    then([&] { list.getAddButton().fireAction(); });
    thenThreeValues(u"", u"2", u"1");
    then([&] { list.getAddButton().fireAction(); });
    thenThreeValues(u"Film", u"2", u"1");
    std::string afterAdd, afterDelete;
    then([&] {
        afterAdd = column(list.getGrid(), u"Description");
        list.getDeleteButton().fireAction();
        afterDelete = column(list.getGrid(), u"Description");
        list.getCloseButton().fireAction();
    });
    list.showModal(&owner);
    EXPECT_EQ(afterAdd, "Film");
    EXPECT_EQ(afterDelete, "");
    EXPECT_EQ(scalar("SELECT count(*) FROM ProductCosting"), "0");
}

} // namespace
