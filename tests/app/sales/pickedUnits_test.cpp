// A phone's unit picked in the part picker after "Show All", which lists every unit of every
// product, on the real sale screen over a schema-built SQLite file: the picked unit is looked at as
// a product's one part is (one unit on one line of a cart, a sale takes a unit in stock, a return
// one sold), and a refused pick stops a return before its price is asked.
#include "records/core/ProductPart.h"
#include "saleFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using saletest::SaleTest;
using shelltest::utf8;

class PickedUnits : public SaleTest {
protected:
    void SetUp() override {
        SaleTest::SetUp();
        ann = addCustomer(u"Ann", u"Lee");
        bob = addCustomer(u"Bob", u"Ray");
        single = addPhone(u"ONE-1", {u"350001"});
        addPhone(u"PH-7", {u"357001"});
        ph9 = addPhone(u"PH-9", {u"359001", u"359002", u"359003"});
        // Bob's phone: the unit a return may bring back.
        newSale(bob, [&](App_SaleDialog& s) {
            sell(s, "359003", false);
            thenTender(u"Cash", u"199.00");
            thenSavePayments();
            press(s, SaleCommand::Pay);
        });
        ASSERT_EQ(unitInStock("359003"), "N");
        messages.boxes.clear();
    }

    // The next step presses "Show All" in the part picker the step before opened.
    void thenShowAll() {
        then([this] {
            SearchDialog* picker = top<SearchDialog>();
            ASSERT_NE(picker, nullptr) << "the part picker is open";
            picker->searchPanel.showAllButton.fireAction();
        });
    }
    // The unit of that serial picked (after "Show All" when asked).
    void pickUnit(const std::string& serial, bool showAll) {
        if (showAll) thenShowAll();
        thenPickPart(serial, listed);
    }
    void sell(App_SaleDialog& sale, const std::string& serial, bool showAll) {
        pickUnit(serial, showAll);
        scan(sale, u"PH-9");
        scope.platform.script.clear();
    }
    // "Return Item" of that product at 199.00; steps left for a price never asked are dropped.
    void giveBack(App_SaleDialog& sale, const std::string& serial, bool showAll, const zekString& product) {
        thenPick(product);
        if (product == ph9) pickUnit(serial, showAll);
        thenString("199.00");
        command(sale, SaleCommand::Return);
        scope.platform.script.clear();
    }
    // "type serial" of each cart line, then the cart's total.
    static std::vector<std::string> cartLines(App_SaleDialog& sale) {
        std::vector<std::string> out;
        int count = 0;
        sale.getCart().getLineCount(count);
        for (int index = 0; index < count; ++index) {
            zekString type, serial;
            sale.getCart().getItemType(index, type);
            sale.getCart().getSerialNumber(index, serial);
            out.push_back(utf8(type) + " " + utf8(serial));
        }
        out.push_back(utf8(zekString::fromDouble(cartTotal(sale), 2)));
        return out;
    }

    zekString ann, bob, single, ph9;
    std::string listed;
};

TEST_F(PickedUnits, APickAfterShowAllIsLookedAtAsTheOnePartIs) {
    struct Case {
        const char* name;
        std::function<void(App_SaleDialog&)> entries; // rung up on Ann's new sale
        std::vector<std::string> cart;                // its lines, then its total
        std::vector<std::string> boxes;
    };
    const std::string already = "The unit with serial number [359001] is already on this sale.";
    const std::vector<Case> cases = {
        {"the unit on the cart picked again",
         [&](App_SaleDialog& s) {
             sell(s, "359001", false);
             sell(s, "359001", true);
         },
         {"SALE 359001", "199.00"},
         {already}},
        {"Bob's unit sold again",
         [&](App_SaleDialog& s) { sell(s, "359003", true); },
         {"0.00"},
         {"The unit with serial number [359003] is not in stock."}},
        {"a unit on the shelf returned",
         [&](App_SaleDialog& s) { giveBack(s, "359002", true, ph9); },
         {"0.00"},
         {"The unit with serial number [359002] is in stock, it cannot be returned."}},
        {"the returned unit returned again",
         [&](App_SaleDialog& s) {
             giveBack(s, "359003", false, ph9);
             giveBack(s, "359003", true, ph9);
         },
         {"RETURN 359003", "-199.00"},
         {"The unit with serial number [359003] is already on this sale."}},
        {"another phone's unit returned as this one",
         [&](App_SaleDialog& s) { giveBack(s, "357001", true, ph9); },
         {"0.00"},
         {"The unit with serial number [357001] is not a unit of this product."}},
        {"a unit in stock sold (guard)",
         [&](App_SaleDialog& s) { sell(s, "359002", true); },
         {"SALE 359002", "199.00"},
         {}},
        {"the one part in stock returned, without its serial (guard)",
         [&](App_SaleDialog& s) { giveBack(s, "", false, single); },
         {"RETURN ", "-199.00"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.boxes.clear();
        std::vector<std::string> cart, boxes;
        newSale(ann, [&](App_SaleDialog& s) {
            c.entries(s);
            cart = cartLines(s);
            boxes = texts();
            for (const apptest::MessageLog::Box& box : messages.boxes) EXPECT_EQ(box.caption, "") << box.text;
        });
        EXPECT_EQ(cart, c.cart);
        EXPECT_EQ(boxes, c.boxes);
    }
    EXPECT_EQ(unitInStock("359003"), "N") << "still Bob's";
}

} // namespace
