// The program on a display, tried as a shop owner setting up the first product: the administrator
// adds a category in "Category Setup", types a product in "Product Setup", saves it, finds it
// again through "Edit Product" and sees its values back in the form, then orders it from a new
// supplier in "Purchase Orders". The stored rows are read from the database file once the program
// has stopped.
#include "app/shell/support/programOnScreen.h"
#include "records/core/Category.h"
#include "records/core/Product.h"
#include "records/core/PurchaseOrderHeader.h"
#include "records/core/Supplier.h"

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace {

using onscreen::pause;
using onscreen::utf16le;

class ProductOnScreen : public ProgramOnScreen {
protected:
    // Client positions in the maximised 1280-pixel frame: the tool bar's "Settings" and the
    // administration page's last column of buttons.
    static constexpr int toolBarY = 30, settingsX = 68;
    static constexpr int setupColumnX = 1136, categorySetupY = 205, productSetupY = 290,
                         purchaseOrdersY = 630;

    void logInAsAdministrator(const std::string& window) {
        std::filesystem::remove(data + "/defaultuser.dat");
        logIn(window, "TOLVE", "TOLVE");
        ASSERT_EQ(savedUser(utf16le("TOLVE")), utf16le("TOLVE")) << "the login did not go through";
    }
    // Clicks into a field of the dialog and types; the field's text as copied back from it.
    std::string typeInto(const std::string& dialog, int x, int y, const std::string& text) {
        focus(dialog);
        click(dialog, x, y);
        key("ctrl+a");
        type(text);
        return copied("ctrl+a ctrl+c");
    }
    std::string fieldText(const std::string& dialog, int x, int y) {
        focus(dialog);
        click(dialog, x, y);
        return copied("ctrl+a ctrl+c");
    }
};

TEST_F(ProductOnScreen, AProductIsSavedFoundAgainWithItsValuesAndOrdered) {
    firstStart();
    start();
    const std::string window = waitForFrame();
    ASSERT_FALSE(window.empty());
    ASSERT_EQ(windowSize(window, "WIDTH"), 1280)
        << "the positions below are those of a 1280-pixel wide frame";
    logInAsAdministrator(window);

    click(window, settingsX, toolBarY);
    pause(1000);
    screenshot("inventory-admin-page", window);
    click(window, setupColumnX, categorySetupY);
    const std::string categories = visibleWindow("Category Setup");
    ASSERT_FALSE(categories.empty());
    pause(1000);
    EXPECT_EQ(typeInto(categories, 320, 75, "Cases"), "Cases");
    screenshot("category-setup", categories);
    click(categories, 239, 150); // "Save and Close"
    ASSERT_TRUE(windowGone("Category Setup")) << "the category set-up stayed open";

    click(window, setupColumnX, productSetupY);
    const std::string editor = visibleWindow("Product Setup");
    ASSERT_FALSE(editor.empty()) << "\"Product Setup\" opened no editor";
    pause(1000);
    screenshot("product-editor-empty", editor);

    // Name, SKU and vendor SKU above, prices, cost and commission on the "Price" tab.
    const std::vector<std::tuple<int, int, std::string>> fields = {{287, 141, "Blue Phone Case"},
                                                                   {287, 203, "CASE-BLUE-01"},
                                                                   {652, 234, "VC-778"},
                                                                   {318, 435, "19.99"},
                                                                   {318, 466, "7.25"},
                                                                   {318, 528, "15.50"},
                                                                   {695, 435, "5"}};
    for (const auto& [x, y, text] : fields) EXPECT_EQ(typeInto(editor, x, y, text), text);
    click(editor, 262, 172); // the category list, and its only item below it
    pause(500);
    click(editor, 262, 203);
    pause(300);
    screenshot("product-editor-typed", editor);
    click(editor, 505, 764); // "Save"
    // The box has no caption of its own.
    ASSERT_TRUE(answerBox("", "product-saved")) << "no \"Saved!\" box";
    ASSERT_TRUE(visibleWindow("Error saving the Product").empty()) << "the product was not saved";
    pause(500);
    EXPECT_EQ(fieldText(editor, 287, 141), "") << "the form was not cleared for the next product";

    click(editor, 253, 37); // "Edit Product"
    const std::string picker = visibleWindow("Product Selection");
    ASSERT_FALSE(picker.empty()) << "\"Edit Product\" opened no picker";
    pause(500);
    EXPECT_EQ(typeInto(picker, 268, 66, "Phone"), "Phone");
    pause(1500);
    screenshot("product-picker", picker);
    // The row the name part found: its name and SKU cells as copied from the grid.
    for (const auto& [x, text] : {std::pair{210, "Blue Phone Case"}, std::pair{513, "CASE-BLUE-01"}}) {
        focus(picker);
        click(picker, x, 242);
        EXPECT_EQ(copied("ctrl+c"), text);
    }
    click(picker, 210, 242);
    click(picker, 643, 564); // "Select"
    ASSERT_TRUE(windowGone("Product Selection")) << "the picker stayed open";
    pause(500);
    screenshot("product-editor-found", editor);
    // A stored product's SKU is shown locked (it changes through "Rename Sku"), so it is not
    // copied; the commission comes back with two decimals.
    std::vector<std::string> shown, expected;
    for (const auto& [x, y, text] : fields) {
        if (text == "CASE-BLUE-01") continue;
        shown.push_back(fieldText(editor, x, y));
        expected.push_back(text == "5" ? "5.00" : text);
    }
    EXPECT_EQ(shown, expected) << "the found product does not show what was saved";
    click(editor, 735, 764); // "Close"
    EXPECT_TRUE(windowGone("Product Setup"));
    // "Purchase Orders": a new order for a supplier set up from the picker, the product added
    // and its quantity and cost typed into the grid. Tab leaves a cell: Return would press the
    // dialog's "Save and Close".
    click(window, setupColumnX, purchaseOrdersY);
    const std::string order = visibleWindow("Purchase Order");
    ASSERT_FALSE(order.empty()) << "\"Purchase Orders\" opened nothing";
    pause(1000);
    click(order, 1088, 112); // "New Order"
    const std::string suppliers = visibleWindow("Supplier/Carrier Selection");
    ASSERT_FALSE(suppliers.empty()) << "\"New Order\" offered no supplier";
    pause(1000);
    click(suppliers, 689, 35); // "New Supplier"
    const std::string supplierForm = visibleWindow("Supplier and Carriers Setup");
    ASSERT_FALSE(supplierForm.empty()) << "\"New Supplier\" opened no form";
    pause(1000);
    EXPECT_EQ(typeInto(supplierForm, 328, 75, "Acme Wholesale"), "Acme Wholesale");
    screenshot("supplier-form", supplierForm);
    click(supplierForm, 268, 322); // "Save/Select"
    ASSERT_TRUE(windowGone("Supplier and Carriers Setup"));
    pause(500);
    click(order, 1088, 292); // "Add Item"
    const std::string items = visibleWindow("Product Selection");
    ASSERT_FALSE(items.empty()) << "\"Add Item\" opened no picker";
    pause(500);
    EXPECT_EQ(typeInto(items, 268, 66, "Phone"), "Phone");
    pause(1500);
    click(items, 210, 242);
    click(items, 643, 564); // "Select"
    ASSERT_TRUE(windowGone("Product Selection"));
    pause(500);
    for (const auto& [x, text] : {std::pair{744, "10"}, std::pair{936, "7.25"}}) {
        focus(order);
        click(order, x, 144);
        type(text);
        key("Tab");
        pause(300);
    }
    click(order, 1088, 427); // "Save"
    EXPECT_TRUE(answerBox("", "purchase-order-saved")) << "no \"Purchase order saved!\" box";
    pause(500);
    screenshot("purchase-order-saved", order);
    click(order, 1130, 684); // "Close"
    EXPECT_TRUE(windowGone("Purchase Order"));
    EXPECT_EQ(stop(SIGTERM), 0);

    withDatabase([&] {
        Product stored;
        ASSERT_TRUE(stored.loadBySku(u"CASE-BLUE-01")) << "no product CASE-BLUE-01 was stored";
        EXPECT_EQ(stored.Name.toUtf8(), "Blue Phone Case");
        EXPECT_EQ(stored.ManufacturerSku.toUtf8(), "VC-778");
        EXPECT_DOUBLE_EQ(stored.Price, 19.99);
        EXPECT_DOUBLE_EQ(stored.ProductCost, 7.25);
        EXPECT_DOUBLE_EQ(stored.WholesalePrice, 15.5);
        EXPECT_DOUBLE_EQ(stored.CommissionRate, 5);
        Category category;
        ASSERT_TRUE(category.loadByZekuid(stored.CategoryID)) << "the product has no stored category";
        EXPECT_EQ(category.Name.toUtf8(), "Cases");

        PurchaseOrderHeader order;
        ASSERT_TRUE(order.loadByNativeId(u"1")) << "no purchase order 1 was stored";
        Supplier supplier;
        ASSERT_TRUE(supplier.loadByZekuid(order.SupplierID)) << "the order has no stored supplier";
        EXPECT_EQ(supplier.Name.toUtf8(), "Acme Wholesale");
        ASSERT_EQ(order.lines.size(), 1u);
        EXPECT_EQ(order.lines[0].ProductID.toUtf8(), stored.zekuid.toUtf8());
        EXPECT_DOUBLE_EQ(order.lines[0].OrderQuantity, 10);
        EXPECT_DOUBLE_EQ(order.lines[0].UnitCost, 7.25);
    });
    EXPECT_EQ(errors().find("CRITICAL"), std::string::npos) << errors();
}

} // namespace
