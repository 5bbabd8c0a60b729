#pragma once

// The product's stock, costing, combo, consignment and add-on screens over the shell's
// schema-built SQLite file, with the administrator logged in and the dialog on top reachable from
// scripted steps.

#include "app/employees/editorFixture.h"
#include "records/core/Product.h"
#include "records/core/Supplier.h"
#include "ui/dialogs/zekIncrementalSearchDialog.h"
#include "ui/dialogs/zekMultipleInputDialog.h"

#include <string>

namespace stocktest {

using shelltest::utf8;

class StockTest : public editortest::EditorTest {
protected:
    zekString addProduct(const zekString& name, const zekString& sku) {
        Product product;
        product.Name = name;
        product.Sku = sku;
        product.Price = 10;
        product.CategoryID = u"accessories";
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
    // A statement that the engine refuses from now on, so that a write inside a screen fails.
    void refuse(const std::string& event, const std::string& table) {
        sql("CREATE TRIGGER refuse_" + event + "_" + table + " BEFORE " + event + " ON " + table +
            " BEGIN SELECT RAISE(ABORT, 'refused for the test'); END");
    }
    // Answers the three-value form on top with these texts (OK), or cancels it.
    void thenThreeValues(const zekString& first, const zekString& second, const zekString& third,
                         bool ok = true) {
        then([=, this] {
            auto* form = top<zekMultipleInputDialog>();
            ASSERT_NE(form, nullptr) << "the entry form is open";
            form->getTextField(0).setText(first);
            form->getTextField(1).setText(second);
            form->getTextField(2).setText(third);
            if (ok)
                form->defaultAction();
            else
                form->cancelAction();
        });
    }
    // The texts the three-value form on top offers, then cancels it.
    void thenReadThreeValues(std::string& offered) {
        then([this, &offered] {
            auto* form = top<zekMultipleInputDialog>();
            ASSERT_NE(form, nullptr) << "the entry form is open";
            offered = utf8(form->getTextField(0).getText()) + "|" + utf8(form->getTextField(1).getText()) +
                      "|" + utf8(form->getTextField(2).getText());
            form->cancelAction();
        });
    }
    void thenPickProduct(const zekString& productId) {
        then([this, productId] {
            auto* picker = top<zekIncrementalSearchDialog>();
            ASSERT_NE(picker, nullptr) << "the product picker is open";
            picker->showAllRecords();
            for (std::int64_t row = 0; row < picker->grid.getRowCount(); ++row) {
                zekString id;
                picker->grid.getValue(row, u"zekuid", id);
                if (!id.equalsNoCase(productId)) continue;
                picker->grid.selectRow(row);
                picker->selectCurrentRow();
                return;
            }
            ADD_FAILURE() << "product not listed in the picker";
            picker->cancelAction();
        });
    }
    // One column of every row of the grid, joined by "|".
    template <class Grid> static std::string column(Grid& grid, const zekString& name) {
        std::string joined;
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            zekString value;
            grid.getValue(row, name, value);
            if (row > 0) joined += "|";
            joined += utf8(value);
        }
        return joined;
    }
    std::string lastBox() const { return messages.boxes.empty() ? "<none>" : messages.boxes.back().text; }
};

} // namespace stocktest
