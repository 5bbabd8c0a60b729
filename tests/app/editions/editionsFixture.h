#pragma once

// The restaurant screens over the shell's schema-built SQLite file, in the restaurant edition,
// with the built-in administrator logged in and the boxes recorded.

#include "app/inventory/purchasingFixture.h"
#include "records/core/OrderHeader.h"
#include "records/core/Product.h"

namespace editionstest {

using shelltest::utf8;

class RestaurantTest : public purchasingtest::PurchasingTest {
protected:
    void SetUp() override {
        PurchasingTest::SetUp();
        App_Software::getInstance()->setEditionKeyForTesting(u"QuvoRestaurant");
        Product p;
        p.Sku = u"BURGER";
        p.Name = u"Burger";
        p.Price = 9;
        p.CategoryID = u"CAT-1";
        zekString message;
        ASSERT_EQ(p.save(message), 1) << utf8(message);
        product = p;
    }

    struct Line {
        const char16_t* name;
        double quantity;
        const char16_t* itemType = u"SALE";
    };
    // A saved order of those lines for the walk-in customer; its lines in order.
    OrderHeader order(std::initializer_list<Line> lines) {
        OrderHeader o;
        o.CustomerID = u"99999999";
        for (const Line& line : lines)
            o.addLine(product.zekuid, product.Sku, zekString(), zekString(), line.name, line.quantity, 9,
                      zekString(), 0, 0, 0, 0, u"1", 0, 0, zekString(), line.itemType);
        zekString message;
        EXPECT_EQ(o.saveWithLines({}, 0, message), 1) << utf8(message);
        return o;
    }
    // Places the panel in the owner's window, as its screen does, so that its forms have an owner.
    void onOwner(zekComponent& panel) {
        if (zekTablePanel* content = owner.getContentPanel()) content->add(&panel, 0, 0, 1, 1);
    }
    std::string fulfilled(const zekString& lineId) {
        return scalar("SELECT COALESCE(FullfilledQuantity, 0) FROM OrderDetail WHERE zekuid = '" +
                      utf8(lineId) + "'");
    }

    Product product;
};

} // namespace editionstest
