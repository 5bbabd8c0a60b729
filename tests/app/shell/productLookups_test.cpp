// The sale screen's look-ups by partial sku or name and by serial number, over real rows.
#include "app/shell/RecordSelector.h"
#include "app/shell/SearchDialog.h"
#include "app/shell/productLookups.h"
#include "records/core/Product.h"
#include "records/core/ProductPart.h"
#include "support/searchFixtures.h"

namespace {

// Runs the two product look-ups over stored rows and checks the record they load, whether a picker
// opened and how a cancel is reported. SetUp() stores the products and parts, and each table row
// names the input, the answer to give and the outcome. answerPicker() queues the answer before the
// look-up is called, because the look-up waits for its picker to close. An outcome has three
// parts: the return value, the flag written through an int argument, and the record passed in.
class ProductLookups : public SearchFixture {
protected:
    void SetUp() override {
        system = add(u"Category", {{u"Name", u"System"}, {u"CategoryType", u"STOCK"}});
        // The System product shares its Sku with a sellable one, and is the newer.
        topUp = add(u"Product", {{u"Sku", u"TOPUP"}, {u"Name", u"Store top-up"}});
        systemProduct =
            add(u"Product", {{u"Sku", u"TOPUP"}, {u"Name", u"Top-up"}, {u"CategoryID", wide(system)}});
        // All three match "case" as a Sku and "case c" as a name, so both searches list three
        // rows. The ids are kept in the order in which the picker is expected to list them.
        for (const char16_t* sku : {u"CASE-1", u"CASE-2", u"CASE-3"})
            cases.push_back(add(u"Product", {{u"Sku", sku}, {u"Name", zekString(u"Case ") + sku}}));
        // Serialized products with no part, one part and two parts, one for each way a part
        // look-up can go.
        bare = add(u"Product", {{u"Sku", u"BARE"}, {u"Name", u"Bare phone"}, {u"IsSerialized", u"Y"}});
        single = add(u"Product", {{u"Sku", u"ONE"}, {u"Name", u"One phone"}, {u"IsSerialized", u"Y"}});
        twin = add(u"Product", {{u"Sku", u"TWIN"}, {u"Name", u"Twin phone"}, {u"IsSerialized", u"Y"}});
        // The single part is already sold, so the stock filters give different answers for it.
        add(u"ProductPart",
            {{u"ProductID", wide(single)}, {u"SerialNumber", u"IMEI-S"}, {u"IsInStock", u"N"}});
        add(u"ProductPart", {{u"ProductID", wide(twin)}, {u"SerialNumber", u"IMEI-A"}, {u"IsInStock", u"Y"}});
        add(u"ProductPart", {{u"ProductID", wide(twin)}, {u"SerialNumber", u"IMEI-B"}, {u"IsInStock", u"Y"}});
    }

    // Answers the picker that the look-up opens: the row picked, or a cancel for -1; its title.
    void answerPicker(int pick, std::string& title) {
        // The title is captured by reference and filled when the picker opens, so the caller's
        // string has to live until the look-up has returned.
        then([this, pick, &title] {
            SearchDialog* picker = top<SearchDialog>();
            ASSERT_NE(picker, nullptr);
            title = picker->getTitle().toUtf8();
            if (pick < 0) {
                picker->cancelAction();
                return;
            }
            picker->grid.selectRow(pick);
            picker->selectButton.fireAction();
        });
    }

    std::string system, systemProduct, topUp, bare, single, twin;
    std::vector<std::string> cases;
};

TEST_F(ProductLookups, BySkuOrName) {
    struct Case {
        const char* name;
        const char16_t* sku;
        const char16_t* text;
        int pick; // row chosen in the picker; -1 cancels, -2 expects no picker
        std::string title;
        int result;
        int failed;
        std::string loaded; // zekuid in the record after the call ("" when not checked)
        std::string box;
    };
    // A cancel and a search without matches both return 0; the failed flag tells them apart, 1 for
    // the cancel and 0 for no match. The product without parts also sets the flag, yet its record
    // stays loaded. Case is ignored: "topup" finds "TOPUP".
    const std::vector<Case> table = {
        {"one match at once, not the System product", u"topup", u"", -2, "", 1, 0, topUp, ""},
        {"three matches, cancelled", u"CASE", u"", -1, "SKU Selection", 0, 1, "", ""},
        {"three matches, the second picked", u"case", u"", 1, "SKU Selection", 1, 0, cases[1], ""},
        {"by name", u"", u"case c", 2, "Product Selection", 1, 0, cases[2], ""},
        {"nothing matches", u"NONE", u"", -2, "", 0, 0, "", ""},
        {"both empty", u"", u"", -2, "", 0, 0, "", ""},
        {"serialized without parts", u"BARE", u"", -2, "", 0, 1, bare, "Invalid product setup"},
        {"serialized with one part", u"ONE", u"", -2, "", 1, 0, single, ""},
    };
    for (const Case& c : table) {
        messages.boxes.clear();
        // Stays in place when no picker opens, which is how the cases with a pick of -2 are
        // checked.
        std::string title = "<no picker>";
        std::int64_t listed = 0;
        if (c.pick != -2) {
            // Queued ahead of the answer, because the rows have to be counted while the picker is
            // still open.
            then([&] { listed = top<SearchDialog>()->grid.getRowCount(); });
            answerPicker(c.pick, title);
        }
        Product product;
        // Neither 0 nor 1, so the check below also proves that the look-up writes the flag on
        // success.
        int failed = 7;
        EXPECT_EQ(lookupProductBySkuOrName(&owner, c.sku, c.text, product, failed), c.result) << c.name;
        EXPECT_EQ(failed, c.failed) << c.name;
        EXPECT_EQ(title, c.pick == -2 ? "<no picker>" : c.title) << c.name;
        if (c.pick != -2) EXPECT_EQ(listed, 3) << c.name;
        if (!c.loaded.empty()) EXPECT_EQ(product.zekuid.toUtf8(), c.loaded) << c.name;
        if (c.box.empty()) {
            EXPECT_TRUE(messages.boxes.empty()) << c.name;
        } else {
            ASSERT_EQ(messages.boxes.size(), 1u) << c.name;
            EXPECT_EQ(messages.boxes[0].caption, c.box) << c.name;
            EXPECT_EQ(
                messages.boxes[0].text,
                "The product [Bare phone] was setup as serialized, but NO parts were added. To fix this "
                "problem, either mark the product as Non-serialized, or add at least 1 part to this product "
                "under product setup.");
        }
    }
}

TEST_F(ProductLookups, PartBySerialNumber) {
    struct Case {
        const char* name;
        std::string productId;
        int partStock;
        int pick; // -1 cancels, -2 expects no picker
        int result;
        int cancelled;
        std::string serial;
    };
    // The part of "ONE" is sold: kEveryPart and kPartsSold find it, while kPartsInStock returns 0
    // without counting as cancelled. A product with no parts at all returns 1 with an empty
    // record, so a result of 1 does not mean that a part was loaded.
    const std::vector<Case> table = {
        {"no parts: the record stays cleared", bare, kPartsInStock, -2, 1, 0, ""},
        {"one part sold, any part", single, kEveryPart, -2, 1, 0, "IMEI-S"},
        {"one part sold, in stock only: never sold twice", single, kPartsInStock, -2, 0, 0, ""},
        {"one part sold, sold only: the unit a return brings back", single, kPartsSold, -2, 1, 0, "IMEI-S"},
        {"two parts, the second picked", twin, kPartsInStock, 1, 1, 0, "IMEI-B"},
        {"two parts, cancelled", twin, kEveryPart, -1, 0, 1, ""},
    };
    for (const Case& c : table) {
        std::string title = "<no picker>";
        if (c.pick != -2) answerPicker(c.pick, title);
        ProductPart part;
        // Must be overwritten or cleared in each case, even when nothing is found or the picker is
        // cancelled.
        part.SerialNumber = u"stale";
        int cancelled = 7;
        EXPECT_EQ(lookupProductPart(&owner, wide(c.productId), part, cancelled, c.partStock), c.result)
            << c.name;
        EXPECT_EQ(cancelled, c.cancelled) << c.name;
        EXPECT_EQ(part.SerialNumber.toUtf8(), c.serial) << c.name;
        EXPECT_EQ(title, c.pick == -2 ? "<no picker>" : "Part Selection") << c.name;
    }
    // The boxes are not cleared between the cases, so this covers the whole table: no outcome here
    // shows a message.
    EXPECT_TRUE(messages.boxes.empty());
}

} // namespace
