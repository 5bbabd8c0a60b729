// Received stock, costing, adjustments, consignment and rental history across a real SQLite file.
#include "records/core/Consignment.h"
#include "records/core/InventoryAdjustment.h"
#include "records/core/Product.h"
#include "records/core/ProductComboItem.h"
#include "records/core/ProductCosting.h"
#include "records/core/ProductInventory.h"
#include "records/core/ProductRentalHistory.h"
#include "records/core/support/RecordTestDatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Each test gets a new fixture, so it starts from an empty database holding one saved product with
// 10 in stock. Cases looped inside one test share that product, so a count left by one case is
// where the next begins.
class StockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tables have to exist before the product is saved below. Nothing in this fixture
        // creates a table later.
        db.create<Product, ProductInventory, ProductComboItem, ProductCosting, InventoryAdjustment,
                  Consignment, ProductRentalHistory>();
        product.Sku = u"A1";
        product.Name = u"Widget";
        product.CategoryID = u"CAT-1";
        product.CurrentInventory = 10;
        zekString message;
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
        // product without a key.
        ASSERT_EQ(product.save(message), 1) << utf8(message);
    }

    double stock() { return std::stod(db.column("Product", product.zekuid, "CurrentInventory")); }

    // Uses EXPECT_EQ inside because the ASSERT macros return without a value and so do not compile
    // in a function that returns one.
    ProductInventory received(double quantity) {
        ProductInventory receipt;
        receipt.ProductID = product.zekuid;
        receipt.SupplierID = u"SUP-1";
        receipt.Cost = 2.5;
        receipt.Quantity = quantity;
        zekString message;
        EXPECT_EQ(receipt.save(message), 1) << utf8(message);
        return receipt;
    }

    RecordTestDatabase db;
    Product product;
};

TEST_F(StockTest, ReceivedStockAddsItsWholeUnits) {
    struct Case {
        double quantity;
        double change;
    };
    // The count moves by the quantity cut towards zero, while the receipt row keeps the fraction.
    // Starting from 10 the stock goes 15, 17, 17, 13, which is why each case compares the
    // difference and not the total.
    for (const Case& c : std::vector<Case>{{5, 5}, {2.9, 2}, {0.5, 0}, {-4, -4}}) {
        double before = stock();
        ProductInventory receipt = received(c.quantity);
        EXPECT_DOUBLE_EQ(stock() - before, c.change) << c.quantity;
        EXPECT_DOUBLE_EQ(std::stod(db.column("ProductInventory", receipt.zekuid, "Quantity")), c.quantity);
    }
}

TEST_F(StockTest, EditedReceiptMovesTheStockByItsChangeAndDeletingLeavesIt) {
    ProductInventory receipt = received(2.7);
    ASSERT_DOUBLE_EQ(stock(), 12);

    ProductInventory loaded;
    ASSERT_EQ(loaded.loadByZekuid(receipt.zekuid), 1);
    EXPECT_DOUBLE_EQ(loaded.loadedQuantity, 2.7);
    // Old and new quantity are cut to whole units separately. Going from 2.7 to 3.2 gives back 2
    // and adds 3, a move of 1, where cutting the difference of 0.5 would move nothing.
    loaded.Quantity = 3.2;
    zekString message;
    ASSERT_EQ(loaded.save(message), 1) << utf8(message);
    EXPECT_DOUBLE_EQ(stock(), 13) << "-2 then +3";
    // Saving the same object again must take the 3.2 just written as the old quantity. Still using
    // the loaded 2.7 would give back only 2 and raise the stock to 14.
    ASSERT_EQ(loaded.save(message), 1);
    EXPECT_DOUBLE_EQ(stock(), 13) << "-3 then +3";

    // The row was corrected meanwhile (the received-stock history writes it directly): the stock
    // gives back what the row held, not what the record remembers.
    ASSERT_TRUE(db.exec("UPDATE ProductInventory SET Quantity = 5"));
    // The row now holds 5 while the record last saved 3.2. The stock goes 13 - 5 + 4 = 12; giving
    // back the remembered 3 would end at 14.
    loaded.Quantity = 4;
    ASSERT_EQ(loaded.save(message), 1);
    EXPECT_DOUBLE_EQ(stock(), 12) << "-5 then +4";

    // An empty key deletes nothing and is reported as 0, so the receipt is still there for the
    // next line.
    EXPECT_EQ(ProductInventory::deleteRow(zekString()), 0);
    ASSERT_EQ(ProductInventory::deleteRow(receipt.zekuid), 1);
    EXPECT_EQ(db.count("ProductInventory"), 0);
    EXPECT_DOUBLE_EQ(stock(), 12);
}

TEST_F(StockTest, RefusedReceiptMovesNoStock) {
    ProductInventory receipt;
    // The quantity is valid, so the missing product is what the first save reports.
    receipt.Quantity = 5;
    zekString message;
    EXPECT_EQ(receipt.save(message), 0);
    EXPECT_EQ(utf8(message), "Product ID is not set");

    // A refused insert reports the engine's error and moves nothing.
    ASSERT_TRUE(db.exec("CREATE TRIGGER refuse BEFORE INSERT ON ProductInventory BEGIN SELECT RAISE(ABORT, "
                        "'receipt refused'); END"));
    // With the product set the receipt passes its own checks, and it is the trigger that stops the
    // insert.
    receipt.ProductID = product.zekuid;
    EXPECT_EQ(receipt.save(message), 0);
    EXPECT_EQ(utf8(message), "receipt refused");
    EXPECT_DOUBLE_EQ(stock(), 10);
    // A failed insert leaves the record without a key, so it cannot be taken for a stored row.
    EXPECT_EQ(receipt.zekuid.length(), 0);
}

TEST_F(StockTest, AReceiptBeyondTheCountsRangeIsRefusedNotWrapped) {
    ProductInventory stored = received(5);
    ASSERT_DOUBLE_EQ(stock(), 15);
    struct Case {
        double quantity;
        bool saved;
    };
    // The whole units must fit a signed 32-bit integer. 2147483648 and -2147483649 lie one step
    // outside it and NaN has no whole part, but 2147483647.5 is cut to 2147483647 and fits. The
    // accepted case has to stay last: its edit overwrites the stored receipt, whose quantity of 5
    // the refused cases check.
    const std::vector<Case> cases = {{123456789012.0, false},
                                     {2147483648.0, false},
                                     {-2147483649.0, false},
                                     {std::nan(""), false},
                                     {2147483647.5, true}};
    for (const Case& c : cases) {
        // Every quantity is tried both as a new receipt and as an edit of the stored one, since
        // both ways of saving change the count.
        for (bool edit : {false, true}) {
            SCOPED_TRACE(std::to_string(c.quantity) + (edit ? " edited" : " new"));
            const double before = stock();
            const long long rows = db.count("ProductInventory");
            ProductInventory receipt;
            if (edit) ASSERT_EQ(receipt.loadByZekuid(stored.zekuid), 1);
            receipt.ProductID = product.zekuid;
            receipt.Quantity = c.quantity;
            zekString message;
            EXPECT_EQ(receipt.save(message), c.saved ? 1 : 0);
            if (c.saved) {
                // The edit gives back the 5 units of the stored receipt before adding 2147483647,
                // a move of 2147483642.
                if (edit) EXPECT_DOUBLE_EQ(stock() - before, 2147483647.0 - 5);
                continue;
            }
            EXPECT_EQ(utf8(message), "Quantity is out of range");
            EXPECT_DOUBLE_EQ(stock(), before);
            EXPECT_EQ(db.count("ProductInventory"), rows);
            EXPECT_DOUBLE_EQ(std::stod(db.column("ProductInventory", stored.zekuid, "Quantity")), 5);
        }
    }
}

TEST_F(StockTest, AdjustmentsNeedAWholeUnitAndLeaveTheCount) {
    struct Case {
        double quantity;
        int saved;
    };
    // The sign does not matter, only whether a whole unit is left after cutting: -0.99 counts as
    // nothing, -1 is enough, and 2.5 is accepted with its fraction.
    for (const Case& c : std::vector<Case>{{0.5, 0}, {-0.99, 0}, {0, 0}, {-1, 1}, {1, 1}, {2.5, 1}}) {
        InventoryAdjustment adjustment;
        adjustment.ProductID = product.zekuid;
        adjustment.EnteredBy = u"EMP-1";
        adjustment.AdjustmentQuantity = c.quantity;
        zekString message;
        EXPECT_EQ(adjustment.save(message), c.saved) << c.quantity;
        if (!c.saved) {
            EXPECT_EQ(utf8(message), "Adjustment Quantity is not set");
        }
    }
    // The three rows are those for -1, 1 and 2.5. Together they would have moved the stock, so the
    // unchanged 10 shows that saving an adjustment only records it.
    EXPECT_EQ(db.count("InventoryAdjustment"), 3);
    EXPECT_DOUBLE_EQ(stock(), 10);

    // EnteredBy is empty here as well, yet the product is what gets reported.
    InventoryAdjustment missing;
    missing.AdjustmentQuantity = 3;
    zekString message;
    EXPECT_EQ(missing.save(message), 0);
    EXPECT_EQ(utf8(message), "ProductID is not set");
}

TEST_F(StockTest, CostingDescriptionsAreUniquePerProduct) {
    auto costing = [&](const zekString& productId, const char16_t* description, double quantity) {
        ProductCosting line;
        line.ProductID = productId;
        line.Description = description;
        line.Quantity = quantity;
        // The negative cost is no reason for a refusal: the labour line below is saved with it.
        line.Cost = -1;
        return line;
    };
    struct Case {
        ProductCosting line;
        const char* message;
    };
    // Each line breaks one rule. A quantity of 0.01 still counts as not set, while the 0.02 used
    // below is accepted.
    const std::vector<Case> refused{
        {costing(zekString(), u"Labour", 1), "ProductID is not set"},
        {costing(product.zekuid, u"", 1), "Description is not set"},
        {costing(product.zekuid, u"Labour", 0.01), "Quantity is not set"},
    };
    // Takes a copy, because the list is const and saving needs a record it may change.
    for (Case c : refused) {
        zekString message;
        EXPECT_EQ(c.line.validateAndSave(message), 0);
        EXPECT_EQ(utf8(message), c.message);
    }
    ProductCosting labour = costing(product.zekuid, u"Labour", 0.02);
    zekString message;
    ASSERT_EQ(labour.validateAndSave(message), 1) << utf8(message);

    // Differs from the stored line in letter case only, which is enough to be a duplicate.
    ProductCosting twin = costing(product.zekuid, u"LABOUR", 2);
    EXPECT_EQ(twin.validateAndSave(message), 0);
    EXPECT_EQ(utf8(message), "This description already exists for this product");
    // The same text is free under another product. No product P-2 is stored, so the save does not
    // require one.
    ProductCosting otherProduct = costing(u"P-2", u"Labour", 2);
    EXPECT_EQ(otherProduct.validateAndSave(message), 1);

    ProductCosting loaded;
    // The lookup ignores case too and finds "Labour".
    ASSERT_EQ(loaded.loadByProductIDAndDescription(product.zekuid, u"labour"), 1);
    loaded.Cost = 12;
    EXPECT_EQ(loaded.validateAndSave(message), 1) << "its own row";
    EXPECT_EQ(db.count("ProductCosting"), 2);
    EXPECT_EQ(ProductCosting::deleteRow(loaded.zekuid), 1);
    EXPECT_EQ(db.count("ProductCosting"), 1);
}

TEST_F(StockTest, ConsignmentOfAWholeProductOrOfOnePart) {
    // An empty serial number stands for the whole product, any other for one part of it.
    auto consignment = [&](const char16_t* serial, const char16_t* owner = u"Ann") {
        Consignment c;
        c.ProductID = product.zekuid;
        c.SerialNumber = serial;
        c.OwnerName = owner;
        c.MinimumSellingPrice = 20;
        return c;
    };
    zekString message;
    Consignment noProduct;
    EXPECT_EQ(noProduct.validateAndSave(message), 0);
    EXPECT_EQ(utf8(message), "Product ID is not set");
    Consignment noOwner = consignment(u"B", u"");
    EXPECT_EQ(noOwner.validateAndSave(message), 0);
    EXPECT_EQ(utf8(message), "Owner Name is not set");

    Consignment partB = consignment(u"B");
    ASSERT_EQ(partB.validateAndSave(message), 1) << utf8(message);
    Consignment partA = consignment(u"A");
    EXPECT_EQ(partA.validateAndSave(message), 1) << "another part";
    Consignment partBAgain = consignment(u"B");
    EXPECT_EQ(partBAgain.validateAndSave(message), 0);
    EXPECT_EQ(utf8(message), "The specified Product is already on consignment");
    // The whole product conflicts with any part already consigned, so it is refused although no
    // row has an empty serial number.
    Consignment whole = consignment(u"");
    EXPECT_EQ(whole.validateAndSave(message), 0) << "parts of it are on consignment";

    // The first save gave partB its key, so this one updates that row and must not count it as a
    // conflict.
    partB.OwnerIdentification = u"ID-9";
    EXPECT_EQ(partB.validateAndSave(message), 1) << "over its own row";
    Consignment loaded;
    ASSERT_EQ(loaded.loadByProductIDAndSerialNumber(product.zekuid, u"b"), 1);
    EXPECT_EQ(utf8(loaded.OwnerIdentification), "ID-9");
    EXPECT_DOUBLE_EQ(loaded.MinimumSellingPrice, 20);
    EXPECT_EQ(db.count("Consignment"), 2);
}

TEST_F(StockTest, RentalHistoryNeedsItsThreeTexts) {
    // One field is filled in at a time, which fixes the order of the checks: serial number, rental
    // time, return time.
    ProductRentalHistory history;
    zekString message;
    EXPECT_EQ(history.save(message), 0);
    EXPECT_EQ(utf8(message), "Serial Number is not set");
    history.SerialNumber = u"SN-1";
    EXPECT_EQ(history.save(message), 0);
    EXPECT_EQ(utf8(message), "Rental DateTime is not set");
    history.RentalDateTime = u"20240101100000";
    EXPECT_EQ(history.save(message), 0);
    EXPECT_EQ(utf8(message), "Rental Return DateTime is not set");
    history.RentalReturnDateTime = u"20240103100000";
    history.RentalLateFeeAmount = 4.5;
    ASSERT_EQ(history.save(message), 1) << utf8(message);
    EXPECT_EQ(db.column("ProductRentalHistory", history.zekuid, "RentalReturnDateTime"), "20240103100000");
}

TEST_F(StockTest, ComboItemTableHasItsColumns) {
    // Plain SQL naming the columns, so it fails if createSchema leaves one of them out.
    ASSERT_TRUE(
        db.exec("INSERT INTO ProductComboItem (zekuid, ProductID, SubProductID, Quantity) VALUES ('k', "
                "'P1', 'P2', 3)"));
    EXPECT_EQ(db.scalar("SELECT SubProductID FROM ProductComboItem"), "P2");
}

} // namespace
