// Sales cost over a schema-built SQLite file: the sold lines listed by product, and the cost
// written to the selected line or to every shown line, no other line touched.
#include "app/inventory/App_SalesCostDialog.h"
#include "receivingFixture.h"

namespace {

using receivingtest::ReceivingTest;
using shelltest::utf8;

// Seeds five sold lines, each at a cost of 4.00, and gives the tests steps that work the dialog
// while it is shown. The seeding order matters: costs() reads the lines back in the order they
// went in, so the expected strings begin with "first" and end with "elsewhere".
class SalesCost : public ReceivingTest {
protected:
    // Two phone lines stay plain, while the other two phone lines are each spoiled in one column
    // by an UPDATE after the insert: one made inactive, one moved to another shop. A list filtered
    // by phone therefore holds 2 rows, and an unfiltered one 3, the charger line being the third.
    void SetUp() override {
        ReceivingTest::SetUp();
        phone = addProduct(u"PH-1", u"Phone One");
        charger = addProduct(u"CH-1", u"Charger");
        first = addLine(phone, "first");
        second = addLine(phone, "second");
        addLine(charger, "charger");
        addLine(phone, "cancelled");
        sql("UPDATE OrderDetail SET isactive = 'N' WHERE Name = 'cancelled'");
        addLine(phone, "elsewhere");
        sql("UPDATE OrderDetail SET locationid = 'other-shop' WHERE Name = 'elsewhere'");
    }
    zekString addLine(const zekString& productId, const std::string& name) {
        zekString id, nativeId;
        EXPECT_GT(
            db.insertRow(
                u"OrderDetail",
                {{u"ProductID", productId}, {u"Sku", u"S"}, {u"Name", wide(name)}, {u"ProductCost", u"4.00"}},
                id, nativeId),
            0);
        return id;
    }
    static zekString wide(const std::string& text) { return zekString::utf8ToWide(text); }
    std::string costs() {
        // The inner query sorts before group_concat joins, which puts the lines in insertion
        // order. The two decimals of printf make a typed 12.5 come back as 12.50 whatever form the
        // column keeps.
        return scalar("SELECT group_concat(x, ',') FROM (SELECT Name || ' ' || printf('%.2f', ProductCost) "
                      "AS x FROM OrderDetail ORDER BY rowid)");
    }
    // Queues two steps: the button opens the product picker, and the next step answers it. The
    // picking helper matches by id, so it takes a product id here although its name speaks of
    // employees.
    void filterByPhone(App_SalesCostDialog& dialog) {
        then([&dialog] { dialog.getProductButton().fireAction(); });
        thenPickEmployee(phone);
    }
    // Call this last, after the test has queued its own steps: it adds the closing step behind
    // them and then shows the dialog, which blocks until that step has run. A step left in the
    // script means the flow stopped early.
    void run(App_SalesCostDialog& dialog) {
        then([&dialog] { dialog.getCloseButton().fireAction(); });
        dialog.showModal(&owner);
        EXPECT_TRUE(scope.platform.script.empty()) << "every step ran";
    }

    zekString phone, charger, first, second;
};

TEST_F(SalesCost, OneLineThenEveryShownLineOfTheProduct) {
    App_SalesCostDialog dialog;
    std::string listed, asked, afterOne;
    filterByPhone(dialog);
    then([&] {
        listed =
            std::to_string(dialog.getGrid().getRowCount()) + " " + utf8(dialog.getProductValue().getText());
        // The row is looked up by id, so the test does not depend on the order in which the list
        // shows the two phone lines.
        for (std::int64_t row = 0; row < dialog.getGrid().getRowCount(); ++row) {
            zekString id;
            dialog.getGrid().getValue(row, u"zekuid", id);
            if (id == first) dialog.getGrid().selectRow(row);
        }
        dialog.getUpdateSelectedButton().fireAction();
    });
    // The prompt opens on top of the dialog from within the previous step, so it has to be
    // answered by a step of its own. A failed ASSERT_NE leaves this lambda and not the whole test.
    then([&] {
        auto* prompt = top<zekGetStringDialog>();
        ASSERT_NE(prompt, nullptr);
        asked = utf8(prompt->getTitle()) + "|" + utf8(prompt->getTextField().getText());
        prompt->getTextField().setText(u"12.5");
        prompt->getOkButton().fireAction();
    });
    then([&] {
        // The costs are read before the second update starts; afterwards "first" would already
        // hold 9.00 and the single update could no longer be told apart.
        afterOne = costs();
        dialog.getUpdateAllButton().fireAction();
    });
    thenString("9");
    run(dialog);

    EXPECT_EQ(listed, "2 Phone One");
    EXPECT_EQ(asked.substr(0, asked.find('|')), "New Cost per Unit");
    // Compares one character of the offered cost, so the test holds for "4" as well as "4.00".
    EXPECT_EQ(asked.substr(asked.find('|') + 1, 1), "4");
    EXPECT_EQ(afterOne, "first 12.50,second 4.00,charger 4.00,cancelled 4.00,elsewhere 4.00");
    EXPECT_EQ(boxes(),
              "Are you sure you want to overwrite the cost of all the shown items?|Confirm Cost Update");
    // Only the lines the list showed: the cancelled line and the other shop's keep their cost.
    EXPECT_EQ(costs(), "first 9.00,second 9.00,charger 4.00,cancelled 4.00,elsewhere 4.00");
}

TEST_F(SalesCost, CostsThatAreNoPlainNumberChangeNothing) {
    // A new dialog is built for each text. No text may reach the database, and none may raise a
    // message box, the cancelled prompt included.
    for (const char* typed : {"12,5", "abc", "1+2", "<cancel>"}) {
        App_SalesCostDialog dialog;
        filterByPhone(dialog);
        then([&] {
            dialog.getGrid().selectRow(0);
            dialog.getUpdateSelectedButton().fireAction();
        });
        thenString(typed);
        run(dialog);
        EXPECT_EQ(costs(), "first 4.00,second 4.00,charger 4.00,cancelled 4.00,elsewhere 4.00") << typed;
        EXPECT_EQ(boxes(), "") << typed;
    }
}

TEST_F(SalesCost, UpdatesRefusedWithoutASelectionOrAProduct) {
    App_SalesCostDialog dialog;
    // Nothing is selected or listed at first, which gives the first two refusals. Clearing then
    // lists lines of two products, and the third refusal comes from that mixture.
    then([&] {
        dialog.getUpdateSelectedButton().fireAction();
        dialog.getUpdateAllButton().fireAction();
        // Every active line of the shop, of both products.
        dialog.getClearButton().setEnabled(1);
        dialog.getClearButton().fireAction();
        dialog.getUpdateAllButton().fireAction();
    });
    run(dialog);
    // Boxes are joined as text|caption with "; " between them, so the bar at the end of each
    // refusal shows an empty caption.
    EXPECT_EQ(
        boxes(),
        "No item is selected|; There are no items shown in the list, please filter by the product and dates "
        "to "
        "show the items whose cost you wish to update.|; This function can ONLY be executed against a single "
        "product, please filter by the product whose cost you wish to update, and then try again|");
    // The three rows are first, second and charger; the inactive line and the other shop's line
    // stay out even without a product filter.
    EXPECT_EQ(dialog.getGrid().getRowCount(), 3);
}

} // namespace
