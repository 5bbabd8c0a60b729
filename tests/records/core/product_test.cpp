// Products and their serial-numbered parts across a real SQLite file.
#include "records/core/Product.h"
#include "records/core/ProductPart.h"
#include "records/core/support/RecordTestDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Saves products and parts through their record classes, then checks the outcome in the raw
// columns read through db or in a second record loaded from the same row. GoogleTest builds a new
// fixture for each test, so SetUp() creates the tables before a test body runs. A product has to
// be saved before its parts, because a part refers to it by the zekuid that the saved product
// carries. Rows are also changed with plain SQL, which puts values in place that did not come
// through save().
class ProductTest : public ::testing::Test {
protected:
    void SetUp() override { db.create<Product, ProductPart>(); }

    // Fills the three fields that save() insists on, so a refusal of a record built here comes
    // from some other rule.
    static Product product(const char16_t* sku, const char16_t* name = u"Widget") {
        Product p;
        p.Sku = sku;
        p.Name = name;
        p.CategoryID = u"CAT-1";
        return p;
    }

    // Uses EXPECT because the ASSERT macros return without a value and so cannot stand in a
    // function that returns one. After a failed save the test goes on with the unsaved record.
    Product saved(const char16_t* sku, double stock = 0) {
        Product p = product(sku);
        p.CurrentInventory = stock;
        zekString message;
        EXPECT_EQ(p.save(message), 1) << utf8(message);
        return p;
    }

    ProductPart savedPart(const zekString& productId, const char16_t* serial) {
        ProductPart part;
        part.ProductID = productId;
        part.SerialNumber = serial;
        zekString message;
        EXPECT_EQ(part.save(message), 1) << utf8(message);
        return part;
    }

    // Reads the stored count and not p.CurrentInventory, which may be out of date. std::stod
    // throws when the column holds no number.
    double stock(const Product& p) { return std::stod(db.column("Product", p.zekuid, "CurrentInventory")); }

    // The assignment goes into the SQL as it is, so the caller puts the quotes around text values.
    // A failed ASSERT leaves only this helper, not the test that called it.
    void setColumn(const char* table, const zekString& zekuid, const std::string& assignment) {
        ASSERT_TRUE(db.exec(std::string("UPDATE ") + table + " SET " + assignment + " WHERE zekuid = '" +
                            utf8(zekuid) + "'"))
            << db.lastError();
    }

    RecordTestDatabase db;
};

TEST_F(ProductTest, SaveRefusesMissingFieldsInOrderAndWritesNothing) {
    struct Case {
        const char16_t* sku;
        const char16_t* name;
        const char16_t* category;
        const char* message;
    };
    // Each row fills one field more than the row before, so the message shows which check comes
    // first: with all three blank, only the SKU is reported.
    const std::vector<Case> cases{
        {u"", u"", u"", "Sku is not set"},
        {u"A1", u"", u"", "Product name is not set"},
        {u"A1", u"Widget", u"", "Category is not set"},
    };
    for (const Case& c : cases) {
        Product p;
        p.Sku = c.sku;
        p.Name = c.name;
        p.CategoryID = c.category;
        zekString message;
        EXPECT_EQ(p.save(message), 0);
        EXPECT_EQ(utf8(message), c.message);
    }
    EXPECT_EQ(db.count("Product"), 0);
}

TEST_F(ProductTest, RoundTripKeepsEveryKindAndCorrectsTheCommissionRate) {
    Product p = product(u"A1");
    p.IsSerialized = 1;
    p.IsTaxExempt = 1;
    p.ServiceDuration = 45;
    p.SortOrder = 3;
    // 0.125 is exact in binary and lies halfway between two cents, so the stored 0.13 shows that a
    // half is rounded up, not to the even digit, which would give 0.12.
    p.Price = 0.125;
    p.VATAmount = 7;
    p.BackgroundColor = zekColor(1, 2, 3);
    p.RentalDurationPeriod = u"DAYS";
    zekString message;
    ASSERT_EQ(p.save(message), 1) << utf8(message);
    EXPECT_EQ(db.column("Product", p.zekuid, "IsSerialized"), "Y");
    EXPECT_EQ(db.column("Product", p.zekuid, "IsCombo"), "N");
    EXPECT_EQ(db.column("Product", p.zekuid, "Price"), "0.13");
    EXPECT_EQ(db.column("Product", p.zekuid, "ForegroundColor"), "0,0,0");

    Product loaded;
    // The SKU was saved as A1, so this lookup has to ignore case.
    ASSERT_EQ(loaded.loadBySku(u"a1"), 1);
    EXPECT_EQ(utf8(loaded.NativeID), utf8(p.NativeID));
    EXPECT_EQ(loaded.IsSerialized, 1);
    EXPECT_EQ(loaded.IsTaxExempt, 1);
    EXPECT_EQ(loaded.IsCombo, 0);
    EXPECT_EQ(loaded.ServiceDuration, 45);
    EXPECT_EQ(loaded.SortOrder, 3);
    EXPECT_DOUBLE_EQ(loaded.Price, 0.13);
    EXPECT_EQ(utf8(colorToText(loaded.BackgroundColor)), "1,2,3");
    EXPECT_EQ(utf8(loaded.RentalDurationPeriod), "DAYS");

    struct Case {
        const char* stored;
        double loaded;
    };
    // The range is 0 to 100 with both ends included: 100 stays, while 150 and -5 load as 0 and are
    // not cut to the nearest end.
    for (const Case& c : std::vector<Case>{{"150", 0}, {"-5", 0}, {"100", 100}, {"0", 0}, {"12.5", 12.5}}) {
        setColumn("Product", p.zekuid, std::string("CommissionRate = '") + c.stored + "'");
        ASSERT_EQ(loaded.loadByZekuid(p.zekuid), 1);
        EXPECT_DOUBLE_EQ(loaded.CommissionRate, c.loaded) << c.stored;
    }
    // Each colour falls back to its own default. 300 is above 255, so the background turns white,
    // and a word is no colour triple, so the text colour turns black.
    setColumn("Product", p.zekuid, "BackgroundColor = '300,0,0', ForegroundColor = 'red'");
    ASSERT_EQ(loaded.loadByZekuid(p.zekuid), 1);
    EXPECT_EQ(utf8(colorToText(loaded.BackgroundColor)), "255,255,255");
    EXPECT_EQ(utf8(colorToText(loaded.ForegroundColor)), "0,0,0");
}

TEST_F(ProductTest, SkuIsHeldByOneActiveProductOfTheLocation) {
    Product first = saved(u"A1");
    zekString message;

    // Differs from the stored SKU only in case, which still counts as the same SKU.
    Product clash = product(u"a1", u"Other");
    EXPECT_EQ(clash.save(message), 0);
    EXPECT_EQ(utf8(message), "This sku is already assigned to another product");

    // Its own SKU does not block a product's re-save.
    first.Price = 2;
    ASSERT_EQ(first.save(message), 1) << utf8(message);
    EXPECT_EQ(db.count("Product"), 1);

    // A deactivated holder, or one at another location, holds nothing.
    ASSERT_TRUE(db.exec("UPDATE Product SET isactive = 'N'"));
    Product again = product(u"A1", u"Other");
    ASSERT_EQ(again.save(message), 1) << utf8(message);
    ASSERT_TRUE(db.useLocation("7"));
    // By now the product saved just before is an active holder of A1, so only the change of
    // location lets this one through.
    Product elsewhere = product(u"A1", u"Other");
    ASSERT_EQ(elsewhere.save(message), 1) << utf8(message);
}

TEST_F(ProductTest, AStaleRecordMovesTheStockOnlyByItsOwnChange) {
    Product p = saved(u"A1", 10);
    Product screen;
    ASSERT_EQ(screen.loadByZekuid(p.zekuid), 1);

    // Sold elsewhere while the product screen holds the record.
    zekString message;
    // The stored count goes from 10 to 7, while the loaded record still holds 10. Writing that 10
    // back would undo the sale.
    ASSERT_EQ(Product::adjustStock(p.zekuid, zekString(), -3, message), 1) << utf8(message);

    screen.Price = 9.5;
    ASSERT_EQ(screen.save(message), 1) << utf8(message);
    EXPECT_DOUBLE_EQ(stock(p), 7);
    EXPECT_EQ(db.column("Product", p.zekuid, "Price"), "9.5");

    // An edit of the count itself moves the stored count by the edit.
    screen.CurrentInventory += 2;
    // The save applies the difference of +2 to the stored 7, giving 9. The record must then take
    // the saved count as its new starting point, or the next save would add 2 again and give 11.
    ASSERT_EQ(screen.save(message), 1) << utf8(message);
    EXPECT_DOUBLE_EQ(stock(p), 9);
    ASSERT_EQ(screen.save(message), 1) << "a repeated save moves nothing";
    EXPECT_DOUBLE_EQ(stock(p), 9);
}

TEST_F(ProductTest, SaveOfARowThatIsGoneFailsWithTheMessageUnchanged) {
    Product p = saved(u"A1");
    ASSERT_TRUE(db.exec("UPDATE Product SET isactive = 'N'"));
    zekString message = u"before";
    // A return of 0 does not promise a message: here the row is no longer active and the caller's
    // text stays as it was.
    EXPECT_EQ(p.save(message), 0);
    EXPECT_EQ(utf8(message), "before");
}

TEST_F(ProductTest, ChangeSkuChecksAndRenamesOneProduct) {
    Product a = saved(u"A1");
    Product b = saved(u"B1");
    struct Case {
        zekString id;
        const char16_t* oldSku;
        const char16_t* newSku;
        const char* message;
    };
    // The last row asks for b1 while the other product holds B1, so this check ignores case as
    // well.
    const std::vector<Case> cases{
        {zekString(), u"A1", u"C1", "Product ID cannot be blank"},
        {a.zekuid, u"", u"C1", "Old Sku cannot be blank"},
        {a.zekuid, u"A1", u"", "New Sku cannot be blank"},
        {a.zekuid, u"A1", u"b1", "This new sku is already assigned to another product"},
    };
    for (const Case& c : cases) {
        zekString message;
        EXPECT_EQ(Product::changeSku(c.id, c.oldSku, c.newSku, message), 0);
        EXPECT_EQ(utf8(message), c.message);
    }
    zekString message;
    EXPECT_EQ(Product::changeSku(a.zekuid, u"A1", u"A1", message), 1) << "its own SKU";
    // The apostrophe has to be escaped on its way into the SQL, and the column must hold it once.
    ASSERT_EQ(Product::changeSku(a.zekuid, u"A1", u"C'1", message), 1) << utf8(message);
    EXPECT_EQ(db.column("Product", a.zekuid, "Sku"), "C'1");
    EXPECT_EQ(db.column("Product", b.zekuid, "Sku"), "B1");
}

TEST_F(ProductTest, AdjustStockMovesThePartFlagOrTheCount) {
    Product p = saved(u"A1", 10);
    ProductPart part = savedPart(p.zekuid, u"SN-1");
    zekString message;

    // With a serial number the sign of the quantity sets the part's flag: -1 takes the unit out of
    // stock and 1 puts it back. The product's count stays at 10 in both directions.
    ASSERT_EQ(Product::adjustStock(p.zekuid, u"SN-1", -1, message), 1);
    EXPECT_EQ(db.column("ProductPart", part.zekuid, "IsInStock"), "N");
    EXPECT_DOUBLE_EQ(stock(p), 10) << "a serial-numbered unit is counted by its part";
    ASSERT_EQ(Product::adjustStock(p.zekuid, u"SN-1", 1, message), 1);
    EXPECT_EQ(db.column("ProductPart", part.zekuid, "IsInStock"), "Y");

    ASSERT_EQ(Product::adjustStock(p.zekuid, zekString(), -3, message), 1);
    EXPECT_DOUBLE_EQ(stock(p), 7);
    // A change of zero succeeds and moves nothing.
    ASSERT_EQ(Product::adjustStock(p.zekuid, zekString(), 0, message), 1);
    EXPECT_DOUBLE_EQ(stock(p), 7);

    // In SQL, NULL + 4 is NULL, so an unset count has to be read as 0 for the result to be 4.
    setColumn("Product", p.zekuid, "CurrentInventory = NULL");
    ASSERT_EQ(Product::adjustStock(p.zekuid, zekString(), 4, message), 1);
    EXPECT_DOUBLE_EQ(stock(p), 4);

    // A refused part flag fails; the unit is not counted on the product in its place.
    ASSERT_TRUE(db.exec("DROP TABLE ProductPart"));
    for (int quantity : {-1, 1}) {
        // Cleared on each pass, so that the text found below comes from this call and not from the
        // one before.
        message = zekString();
        EXPECT_EQ(Product::adjustStock(p.zekuid, u"SN-1", quantity, message), 0) << quantity;
        EXPECT_NE(utf8(message).find("ProductPart"), std::string::npos) << utf8(message);
        EXPECT_DOUBLE_EQ(stock(p), 4) << quantity;
    }

    ASSERT_TRUE(db.exec("DROP TABLE Product"));
    EXPECT_EQ(Product::adjustStock(p.zekuid, zekString(), 1, message), 0);
    EXPECT_NE(utf8(message).find("Product"), std::string::npos) << utf8(message);
}

TEST_F(ProductTest, PartsStartInStockAndHoldTheirSerialNumberAlone) {
    Product a = saved(u"A1");
    Product b = saved(u"B1");
    ProductPart part = savedPart(a.zekuid, u"SN-1");
    EXPECT_EQ(db.column("ProductPart", part.zekuid, "IsInStock"), "Y");
    EXPECT_EQ(db.column("ProductPart", part.zekuid, "IsConsignment"), "N");

    struct Case {
        zekString productId;
        const char16_t* serial;
        const char* message;
    };
    // The serial number is unique across products, not just within one. The last two rows differ
    // only in who holds it, and the message tells the two apart. The third also shows that case is
    // ignored.
    const std::vector<Case> cases{
        {a.zekuid, u"", "SerialNumber is not set"},
        {zekString(), u"SN-9", "Product ID is not set"},
        {a.zekuid, u"sn-1", "This Serial Number already exists for this product"},
        {b.zekuid, u"SN-1", "This Serial Number is assigned to another product"},
    };
    for (const Case& c : cases) {
        ProductPart other;
        other.ProductID = c.productId;
        other.SerialNumber = c.serial;
        zekString message;
        EXPECT_EQ(other.save(message), 0);
        EXPECT_EQ(utf8(message), c.message);
    }
    EXPECT_EQ(db.count("ProductPart"), 1);

    // A loaded part saves over its own row.
    ProductPart loaded;
    // The loaded part carries the key of its row, so its own serial number does not block the save
    // and the table still has one row.
    ASSERT_EQ(loaded.loadByProductAndSerialNumber(a.zekuid, u"SN-1"), 1);
    loaded.RentedByCustomerID = u"C-1";
    zekString message;
    ASSERT_EQ(loaded.save(message), 1) << utf8(message);
    EXPECT_EQ(db.count("ProductPart"), 1);

    // Deactivated, the serial number is free again.
    EXPECT_EQ(ProductPart::deactivate(zekString()), 0);
    ASSERT_EQ(ProductPart::deactivate(part.zekuid), 1);
    EXPECT_EQ(loaded.loadBySerialNumber(u"SN-1"), 0);
    // The same product and serial number were refused in the table of cases above. The check that
    // they are now accepted sits inside savedPart().
    savedPart(b.zekuid, u"SN-1");
}

} // namespace
