#pragma once

// The receiving, stock adjustment and sales cost screens over the shell's schema-built SQLite
// file with the built-in administrator logged in: products, suppliers and purchase orders made
// through their records, input dialogs answered as they open, and a recording supplier form.

#include "app/employees/scheduleFixture.h"
#include "app/shell/screenServices.h"
#include "records/core/Category.h"
#include "records/core/Product.h"
#include "records/core/PurchaseOrderHeader.h"
#include "records/core/Supplier.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/dialogs/zekMultipleInputDialog.h"

#include <string>
#include <vector>

namespace receivingtest {

using shelltest::utf8;

inline zekString wide(const std::string& text) {
    return zekString::utf8ToWide(text);
}

// The supplier form as the shell opens it; answers the supplier it is told to.
class RecordingSupplierForm : public IInventoryScreens {
public:
    int showSupplierForm(zekComponent*, int mode, zekString& id, zekString& name) override {
        calls.push_back(mode);
        if (answerId.empty()) return 0;
        id = wide(answerId);
        name = wide(answerName);
        return 1;
    }
    std::vector<int> calls;
    std::string answerId, answerName;
};

class ReceivingTest : public scheduletest::ScheduleTest {
protected:
    void SetUp() override {
        ScheduleTest::SetUp();
        setInventoryScreens(&supplierForm);
        getApplication().setCurrentUser(u"0", u"TOLVE");
        reloadCurrentUserPermissions();
        Category category;
        category.Name = u"Phones";
        category.CategoryType = u"STOCK";
        zekString message;
        ASSERT_EQ(category.save(message), 1) << utf8(message);
        categoryId = category.zekuid;
    }
    void TearDown() override {
        setInventoryScreens(nullptr);
        ScheduleTest::TearDown();
    }

    zekString addProduct(const zekString& sku, const zekString& name, double stock = 0) {
        Product product;
        product.Sku = sku;
        product.Name = name;
        product.CategoryID = categoryId;
        product.CurrentInventory = stock;
        zekString message;
        EXPECT_EQ(product.save(message), 1) << utf8(message);
        return product.zekuid;
    }
    zekString addSupplier(const zekString& name) {
        Supplier supplier;
        supplier.Name = name;
        zekString message;
        EXPECT_EQ(supplier.save(message), 1) << utf8(message);
        return supplier.zekuid;
    }
    struct Line {
        zekString productId;
        zekString sku;
        zekString name;
        double ordered;
    };
    // Answers the order's number.
    zekString addOrder(const zekString& supplierId, const std::vector<Line>& lines, zekString* id = nullptr) {
        PurchaseOrderHeader order;
        order.SupplierID = supplierId;
        for (const Line& line : lines)
            order.addLine(line.productId, line.sku, zekString(), line.name, line.ordered, 4);
        zekString message;
        EXPECT_EQ(order.save(message), 1) << utf8(message);
        if (id) *id = order.zekuid;
        return order.NativeID;
    }

    // The next step answers the text prompt the step before opened ("<cancel>": Cancel).
    void thenString(const std::string& value) {
        then([this, value] {
            auto* dialog = top<zekGetStringDialog>();
            ASSERT_NE(dialog, nullptr) << "the text prompt is open";
            if (value == "<cancel>") return dialog->cancelAction();
            dialog->getTextField().setText(wide(value));
            dialog->getOkButton().fireAction();
        });
    }
    // The next step fills the form the step before opened, field by field (empty list: Cancel).
    void thenValues(std::vector<std::string> values) {
        then([this, values] {
            auto* form = top<zekMultipleInputDialog>();
            ASSERT_NE(form, nullptr) << "the form is open";
            if (values.empty()) return form->cancelAction();
            ASSERT_EQ(form->getFieldCount(), static_cast<int>(values.size()));
            for (size_t i = 0; i < values.size(); ++i)
                form->getTextField(static_cast<int>(i)).setText(wide(values[i]));
            form->getOkButton().fireAction();
        });
    }

    // The next step answers the picker the step before opened: the row of that key (any picker's, by
    // its zekuid), or Cancel for an empty key.
    void thenPick(const zekString& key) {
        if (key.length() > 0) return thenPickEmployee(key);
        then([this] {
            auto* picker = top<zekIncrementalSearchDialog>();
            ASSERT_NE(picker, nullptr) << "the picker is open";
            picker->cancelAction();
        });
    }

    std::string stockOf(const zekString& productId) {
        return scalar("SELECT printf('%.2f', CurrentInventory) FROM Product WHERE zekuid = '" +
                      utf8(productId) + "'");
    }

    RecordingSupplierForm supplierForm;
    zekString categoryId;
};

} // namespace receivingtest
