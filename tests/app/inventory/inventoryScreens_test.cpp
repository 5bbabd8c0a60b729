// The shell's add-on operations open their screens; closing the sale-time choice hands nothing
// back.
#include "app/inventory/InventoryScreens.h"
#include "app/inventory/ProductAddOnSetupDialog.h"
#include "app/inventory/ProductAddOnsDialog.h"
#include "stockFixture.h"

namespace {

class InventoryScreensTest : public stocktest::StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        setInventoryScreens(&screens);
    }
    void TearDown() override {
        setInventoryScreens(nullptr);
        StockTest::TearDown();
    }
    InventoryScreens screens;
};

TEST_F(InventoryScreensTest, TheAddOnOperationsOpenTheirScreens) {
    logInAdministrator();
    bool setupShown = false;
    then([&] {
        setupShown = top<ProductAddOnSetupDialog>() != nullptr;
        top<zekDialog>()->closeWindow();
    });
    EXPECT_EQ(inventoryScreens().showProductAddOns(&owner), 0);
    EXPECT_TRUE(setupShown);

    bool choiceShown = false;
    then([&] {
        choiceShown = top<ProductAddOnsDialog>() != nullptr;
        top<zekDialog>()->closeWindow();
    });
    std::vector<SelectedOption> options(1);
    EXPECT_EQ(inventoryScreens().selectProductAddOns(&owner, u"Toppings", options), 0);
    EXPECT_TRUE(choiceShown);
    EXPECT_EQ(options.size(), 1u) << "a closed choice hands nothing back";
    EXPECT_EQ(top<zekDialog>(), nullptr);
}

} // namespace
