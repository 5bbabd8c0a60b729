// Stock adjustments over a schema-built SQLite file: the product picked from the menu, the rows
// that additions, changes and removals leave, and the product's stock left for the rebuild.
#include "app/inventory/App_InventoryAdjustmentsDialog.h"
#include "receivingFixture.h"
#include "ui/windowing/events.h"

namespace {

using receivingtest::ReceivingTest;
using shelltest::utf8;

// Each test starts with one product, whose id is kept in phone, with a stock of 5 and no
// adjustments.
class Adjustments : public ReceivingTest {
protected:
    void SetUp() override {
        ReceivingTest::SetUp();
        phone = addProduct(u"PH-1", u"Phone One", 5);
    }
    // Hands the command straight to the panel as an event from its menu. The item's enabled state
    // is not consulted here, so a test can send a command whose item is greyed out.
    void choose(App_InventoryAdjustments& panel, int command) {
        ActionEvent event;
        event.sourceId = panel.getMenu().getId();
        event.id = command;
        panel.actionPerformed(&event);
    }
    // Gives one digit per menu item in menu order and skips separators, so "1000" means that only
    // the first of four items is enabled.
    std::string enabledItems(App_InventoryAdjustments& panel) {
        std::string shown;
        for (const auto& item : panel.getMenu().getItems())
            if (!item.separator) shown += item.enabled ? "1" : "0";
        return shown;
    }
    // Joins the rows in the order they were inserted. No status is filtered out, so an empty
    // answer means that no row is left, not that rows were deactivated.
    std::string stored() {
        return scalar(
            "SELECT group_concat(x, ',') FROM (SELECT AdjustmentReason || ' ' || printf('%.2f', "
            "AdjustmentQuantity) || ' ' || EnteredBy AS x FROM InventoryAdjustment ORDER BY rowid)");
    }
    // Call this after all other steps are queued: it adds the closing press as the last step, and
    // showModal returns only once the dialog is closed. A step left in the script means an
    // expected form or dialog never came up.
    void run(App_InventoryAdjustmentsDialog& dialog) {
        then([&dialog] { dialog.getCloseButton().fireAction(); });
        dialog.showModal(&owner);
        EXPECT_TRUE(scope.platform.script.empty()) << "every step ran";
    }

    zekString phone;
};

TEST_F(Adjustments, ThePickedProductsSignedQuantitiesAreKeptAndTheStockWaits) {
    App_InventoryAdjustmentsDialog dialog;
    App_InventoryAdjustments& panel = dialog.getPanel();
    std::string before, after, heading;
    then([&] {
        before = enabledItems(panel);
        choose(panel, App_InventoryAdjustments::SelectProduct);
    });
    thenPickEmployee(phone);
    then([&] {
        after = enabledItems(panel);
        heading = utf8(panel.getFirstHeading().getText()) + "|" + utf8(panel.getSecondHeading().getText());
    });
    // Each quantity takes two steps, the menu command and the answer to the form it opens. -3 and
    // 1.5 are kept with sign and fraction, while 0.5 and abc are both refused as not set, which
    // gives two rows and two boxes.
    for (const char* quantity : {"-3", "1.5", "0.5", "abc"}) {
        then([&] { choose(panel, App_InventoryAdjustments::AddAdjustment); });
        thenValues({std::string("count ") + quantity, quantity});
    }
    run(dialog);

    EXPECT_EQ(before, "1000");
    EXPECT_EQ(after, "1111");
    EXPECT_EQ(heading, "Adjustments will be made to the following Product:|Phone One");
    EXPECT_EQ(stored(), "count -3 -3.00 0,count 1.5 1.50 0");
    EXPECT_EQ(boxes(), "Error saving the adjustment: Adjustment Quantity is not set|; "
                       "Error saving the adjustment: Adjustment Quantity is not set|");
    // The kept rows add up to -1.5, yet the product still shows 5.00, because saving an adjustment
    // does not touch the stock.
    EXPECT_EQ(stockOf(phone), "5.00");
}

TEST_F(Adjustments, AChangeRecordsTheEditorAndARemovalAsksFirst) {
    const zekString clerk = addEmployee(u"clerk", u"pass-1", u"1", {u"MakeInventoryAdjustments"});
    App_InventoryAdjustmentsDialog dialog;
    App_InventoryAdjustments& panel = dialog.getPanel();
    std::string offered, afterEdit, rowsAfterNo;
    then([&] {
        // Both commands are sent before a product or row is chosen, so each must answer with its
        // own request to select an adjustment.
        choose(panel, App_InventoryAdjustments::EditAdjustment);
        choose(panel, App_InventoryAdjustments::DeleteAdjustment);
        panel.selectProduct(phone, u"Phone One");
        choose(panel, App_InventoryAdjustments::AddAdjustment);
    });
    thenValues({"damaged", "-2"});
    then([&] {
        // The user changes between adding and editing, so the clerk's id in EnteredBy can only
        // come from the edit. The permissions are reloaded after the switch so that they belong to
        // the clerk.
        getApplication().setCurrentUser(clerk, u"clerk");
        reloadCurrentUserPermissions();
        panel.getGrid().selectRow(0);
        choose(panel, App_InventoryAdjustments::EditAdjustment);
    });
    then([&] {
        auto* form = top<zekMultipleInputDialog>();
        ASSERT_NE(form, nullptr);
        offered = utf8(form->getTextField(0).getText()) + "|" + utf8(form->getTextField(1).getText());
        form->getTextField(1).setText(u"-4");
        form->getOkButton().fireAction();
    });
    // The row is selected once for both deletes: No must leave the row and its selection alone,
    // since the Yes that follows relies on them.
    then([&] {
        afterEdit = stored();
        messages.answer = kAnswerNo;
        panel.getGrid().selectRow(0);
        choose(panel, App_InventoryAdjustments::DeleteAdjustment);
        rowsAfterNo = stored();
        messages.answer = kAnswerYes;
        choose(panel, App_InventoryAdjustments::DeleteAdjustment);
    });
    run(dialog);

    EXPECT_EQ(offered, "damaged|-2.00");
    EXPECT_EQ(afterEdit, "damaged -4.00 " + utf8(clerk));
    EXPECT_EQ(rowsAfterNo, afterEdit);
    EXPECT_EQ(stored(), "");
    const std::string ask = "Are you sure you want to delete the selected adjustment?|Confirm Deletion";
    EXPECT_EQ(boxes(),
              "Please select the adjustment you wish to modify|; Please select the adjustment you wish to "
              "delete|; " +
                  ask + "; " + ask);
}

} // namespace
