// A failed write of the stock screens is taken back before its box is shown: while a person reads
// the box, another till's save goes through on the same SQLite file.
#include "app/inventory/App_ReceivedInventoryDialog.h"
#include "app/inventory/CategoryDialog.h"
#include "app/shell/support/anotherTill.h"
#include "receivingFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using receivingtest::ReceivingTest;
using shelltest::utf8;

class LockFreeBoxes : public ReceivingTest {
protected:
    // Returns the SQLite result code of the other connection's write. The wait is how long that
    // connection puts up with a lock, so a lock held for longer gives a code other than SQLITE_OK.
    int anotherTillWrites(const std::string& statement, int waitMilliseconds) {
        return shelltest::anotherTillWrites(folder.file("QuvoCellular.db"), statement, waitMilliseconds);
    }
    void pressThen(zekButton& button) {
        then([&button] { button.fireAction(); });
    }
};

TEST_F(LockFreeBoxes, AnotherTillSavesWhileTheFailureBoxIsUp) {
    // This second category exists so that the first case has somewhere to move the products of the
    // category it deletes.
    const zekString replacement = [] {
        Category category;
        category.Name = u"Smart Phones";
        category.CategoryType = u"STOCK";
        zekString message;
        category.save(message);
        return category.zekuid;
    }();
    addProduct(u"PH-1", u"Phone One", 5);
    addSupplier(u"Acme Wireless");

    struct Case {
        const char* name;
        std::string refusal; // a trigger that makes the screen's write fail
        std::string box;     // the failure box, text|caption
        std::function<void()> script;
        std::string unchanged; // a query whose answer shows that nothing of the failed write stayed
        std::string before;
    };
    // Both dialogs are declared outside the loop because the scripts capture them by reference and
    // run later.
    CategoryDialog categories(u"STOCK", 1, 0);
    App_ReceivedInventoryDialog receiving;
    const std::vector<Case> cases = {
        {"deleting a category whose products cannot move",
         "CREATE TRIGGER refused BEFORE UPDATE OF CategoryID ON Product BEGIN SELECT RAISE(ABORT, 'locked'); "
         "END",
         "An error occurred while updating the products with the replacement category|",
         [&] {
             // Delete asks for a replacement category, and the trigger then refuses to move the
             // product. Afterwards the product must keep its category, and that category must
             // still be active.
             pressThen(categories.editButton);
             thenPick(categoryId);
             pressThen(categories.deleteButton);
             thenPick(replacement);
             then([&] { categories.closeWindow(); });
             categories.showModal(&owner);
         },
         "SELECT CategoryID || ' ' || (SELECT IsActive FROM Category WHERE zekuid = Product.CategoryID) "
         "FROM Product WHERE Sku = 'PH-1'",
         utf8(categoryId) + " Y"},
        {"receiving a new product whose receipt is refused",
         "CREATE TRIGGER refused BEFORE INSERT ON ProductInventory BEGIN SELECT RAISE(ABORT, 'locked'); END",
         "Error encountered when saving the entered quantity|",
         [&] {
             // The new product comes before its receipt, and only the receipt is refused. A count
             // of 0 for NEW-1 shows that the product was taken back as well.
             pressThen(receiving.getNoPurchaseOrderButton());
             pressThen(receiving.getReceiveNonOrderItemButton());
             thenValues({"Acme Wireless", "INV-1", ""});
             thenValues({"NEW-1", "New", "2", "1"});
             thenPick(categoryId);
             then([&] { receiving.getDoneButton().fireAction(); });
             receiving.showModal(&owner);
         },
         "SELECT COUNT(*) FROM Product WHERE Sku = 'NEW-1'", "0"},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        sql(c.refusal);
        // Stays -1 if the expected box never appears, so the check for SQLITE_OK also proves that
        // the box was shown.
        int written = -1;
        // Runs while a box is up and writes only for the expected one. If the failed write still
        // held its lock, the other till would give up after 1000 milliseconds and the case would
        // fail.
        messages.whileShown = [&](const apptest::MessageLog::Box& box) {
            if (box.text + "|" + box.caption == c.box)
                written = anotherTillWrites(
                    "UPDATE Supplier SET Name = 'Acme Mobile' WHERE Name LIKE 'Acme%'", 1000);
        };
        c.script();
        // The callback refers to locals of this pass, so it must be gone before the pass ends.
        messages.whileShown = nullptr;
        EXPECT_EQ(written, SQLITE_OK) << c.name << ": " << boxes();
        EXPECT_TRUE(scope.platform.script.empty()) << c.name << ": every step ran";
        EXPECT_EQ(scalar(c.unchanged), c.before) << c.name;
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProductInventory"), "0") << c.name;
        // Both cases name their trigger refused, so it has to be dropped before the next one is
        // created.
        sql("DROP TRIGGER refused");
        // The other till renamed the supplier, and the receiving case types Acme Wireless, so the
        // name is put back.
        sql("UPDATE Supplier SET Name = 'Acme Wireless'");
    }
}

} // namespace
