#pragma once

// The edition screens over the shell's schema-built SQLite file with the built-in administrator
// logged in and the boxes recorded: the restaurant screens in the restaurant edition, and the
// repair, airtime, rental and request screens with a company profile answered by a recording
// settings screen for the receipts.

#include "app/employees/editorFixture.h"
#include "app/inventory/purchasingFixture.h"
#include "app/shell/screenServices.h"
#include "records/core/Customer.h"
#include "records/core/Employee.h"
#include "records/core/OrderHeader.h"
#include "records/core/Product.h"
#include "records/core/Supplier.h"

#include <string>
#include <vector>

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

// Answers the receipts' company header and counts the loads.
class RecordingCompanyProfile : public ISettingsScreens {
public:
    RecordingCompanyProfile() { setSettingsScreens(this); }
    ~RecordingCompanyProfile() override { setSettingsScreens(nullptr); }
    int loadCompanyProfile(IDatabase* database, CompanyProfileBlock& block) override {
        ++loads;
        if (database == nullptr) return 0;
        block.companyname = u"Harbour Mobile Repairs";
        block.companyaddress = u"12 Quay Street";
        block.companyaddress2 = u"Porthaven, CA 90210";
        block.companytelephone = u"555-010-2000";
        block.companywebsite = u"www.harbourmobile.example";
        return 1;
    }
    int loads = 0;
};

class EditionsTest : public editortest::EditorTest {
protected:
    zekString addCustomer(const char16_t* name, const char16_t* telephone) {
        Customer customer;
        customer.FirstName = name;
        customer.LastName = u"Ng";
        customer.Name = name;
        customer.Telephone = telephone;
        zekString message;
        EXPECT_EQ(customer.save(message), 1) << utf8(message);
        return customer.zekuid;
    }
    zekString addCarrier(const char16_t* name) {
        Supplier supplier;
        supplier.Name = name;
        zekString message;
        EXPECT_EQ(supplier.save(message), 1) << utf8(message);
        return supplier.zekuid;
    }
    // The texts of the boxes shown so far, "|"-joined; "caption: text" when a caption is set.
    std::string boxes() const {
        std::string out;
        for (const apptest::MessageLog::Box& box : messages.boxes)
            out +=
                (out.empty() ? "" : "|") + (box.caption.empty() ? box.text : box.caption + ": " + box.text);
        return out;
    }
    RecordingCompanyProfile company;
};

} // namespace editionstest
