// The shell's add-on operations open their screens; closing the sale-time choice hands nothing
// back.
#include "app/inventory/App_InventoryAdjustmentsDialog.h"
#include "app/inventory/App_ReceivedInventoryDialog.h"
#include "app/inventory/App_ReceivedInventoryHistoryDialog.h"
#include "app/inventory/App_SalesCostDialog.h"
#include "app/inventory/InventoryScreens.h"
#include "app/inventory/ProductAddOnSetupDialog.h"
#include "app/inventory/ProductAddOnsDialog.h"
#include "app/inventory/ProductDialog.h"
#include "app/shell/support/openedScreens.h"
#include "stockFixture.h"

#include <functional>
#include <vector>

namespace {

class InventoryScreensTest : public stocktest::StockTest {
protected:
    // The screens are installed after the base fixture is ready and reached through
    // inventoryScreens(), the way the tests call them.
    void SetUp() override {
        StockTest::SetUp();
        setInventoryScreens(&screens);
    }
    // The pointer refers to a member of this fixture, so it is cleared before the fixture is
    // destroyed; otherwise later callers would reach a dead object.
    void TearDown() override {
        setInventoryScreens(nullptr);
        StockTest::TearDown();
    }
    InventoryScreens screens;
};

TEST_F(InventoryScreensTest, TheAddOnOperationsOpenTheirScreens) {
    logInAdministrator();
    bool setupShown = false;
    // The step is queued before the call because the screen is modal: the call returns only after
    // the step has closed it. The type is noted first, while the dialog is still on top.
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
    // One blank option goes in, so an unchanged size of 1 shows that closing neither empties the
    // list nor adds to it.
    std::vector<SelectedOption> options(1);
    EXPECT_EQ(inventoryScreens().selectProductAddOns(&owner, u"Toppings", options), 0);
    EXPECT_TRUE(choiceShown);
    EXPECT_EQ(options.size(), 1u) << "a closed choice hands nothing back";
    EXPECT_EQ(top<zekDialog>(), nullptr);
}

TEST_F(InventoryScreensTest, TheStockOperationsOpenTheirScreens) {
    logInAdministrator();
    // Each case pairs the call that opens a screen with a test of the type then on top. A new
    // stock operation needs both.
    const std::vector<shelltest::OpenedScreen> cases = {
        {"product", [&] { return inventoryScreens().showProduct(&owner, 0); },
         [&] { return top<ProductDialog>() != nullptr; }},
        {"receive", [&] { return inventoryScreens().showReceiveInventory(&owner); },
         [&] { return top<App_ReceivedInventoryDialog>() != nullptr; }},
        {"history", [&] { return inventoryScreens().showReceivedInventoryHistory(&owner); },
         [&] { return top<App_ReceivedInventoryHistoryDialog>() != nullptr; }},
        {"adjustments", [&] { return inventoryScreens().showInventoryAdjustments(&owner); },
         [&] { return top<App_InventoryAdjustmentsDialog>() != nullptr; }},
        {"sales cost", [&] { return inventoryScreens().showSalesCost(&owner); },
         [&] { return top<App_SalesCostDialog>() != nullptr; }},
    };
    // The helper is a free function, so the fixture's step queue and its view of the top dialog
    // are passed in as callbacks.
    shelltest::expectEachOpens(
        cases, [&](std::function<void()> step) { then(std::move(step)); }, [&] { return top<zekDialog>(); });
}

} // namespace
