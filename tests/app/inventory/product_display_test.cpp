// The program on a display, tried as a shop owner setting up the first product: the administrator
// opens "Product Setup" from the administration page, types a product, saves it, finds it again
// through "Edit Product" and sees its values back in the form. The stored row is read from the
// database file once the program has stopped.
#include "app/shell/support/programOnScreen.h"
#include "records/core/Category.h"
#include "records/core/Product.h"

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
    static constexpr int setupColumnX = 1136, categorySetupY = 205, productSetupY = 290;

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

TEST_F(ProductOnScreen, AProductIsSavedAndFoundAgainWithItsValues) {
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
    });
    EXPECT_EQ(errors().find("CRITICAL"), std::string::npos) << errors();
}

} // namespace
