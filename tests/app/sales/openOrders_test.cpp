// Open orders over a schema-built SQLite file: which orders are listed and in what order, and
// what the opener reads after a pick, Select, Cancel or Enter.
#include "app/sales/App_OpenOrdersDialog.h"
#include "paymentsFixture.h"
#include "ui/windowing/windowProc.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using paymentstest::PaymentsTest;
using shelltest::utf8;

// Each test queues its steps with then() before showModal, since showModal returns only when the
// dialog has closed; what the opener would read is checked after that.
class OpenOrders : public PaymentsTest {
protected:
    // The base goes first, because adding the customer needs the database it sets up.
    void SetUp() override {
        PaymentsTest::SetUp();
        customer = addCustomer(u"Ann Lee");
    }
    // The order's number.
    std::string order(const zekString& status, const std::string& updated, const std::string& location = "") {
        const zekString id = addOrder(customer, status);
        // Sets the update time the list is sorted by, so a test can create orders in one sequence
        // and expect another.
        stamp("OrderHeader", id, updated);
        if (!location.empty())
            sql("UPDATE OrderHeader SET locationid = '" + location + "' WHERE zekuid = '" + utf8(id) + "'");
        return scalar("SELECT NativeID FROM OrderHeader WHERE zekuid = '" + utf8(id) + "'");
    }
    zekString customer;
};

// The later order is created first, so the expected sequence cannot come from insertion. The
// settled, voided and elsewhere orders carry the earliest stamp and would head the list if they
// were let in.
TEST_F(OpenOrders, ListsThisLocationsNewOrdersOldestFirst) {
    const std::string newer = order(u"New", "20260110120000");
    order(u"Settled", "20260101120000");
    order(u"Voided", "20260101120000");
    order(u"New", "20260101120000", "elsewhere");
    const std::string oldest = order(u"New", "20260102120000");
    App_OpenOrdersDialog dialog;
    std::string numbers, statuses, title;
    then([&] {
        App_OpenOrdersPanel& panel = dialog.getPanel();
        numbers = column(panel.getGrid(), u"orderno");
        statuses = column(panel.getGrid(), u"OrderStatus");
        title = utf8(panel.getGrid().getTitle());
        dialog.cancelAction();
    });
    dialog.showModal(&owner);
    EXPECT_EQ(numbers, oldest + "|" + newer);
    EXPECT_EQ(statuses, "New|New");
    EXPECT_EQ(title, "U N - S E T T L L E D    O R D E R S");
    EXPECT_EQ(dialog.getPanel().getGrid().visibleColumnCount(), 3);
}

// Picked alone does not mean an order was chosen: Enter closes with picked at 1 and an empty
// number, so an opener has to look at the number too.
TEST_F(OpenOrders, EachWayOfClosingTellsTheOpenerWhatWasPicked) {
    struct Case {
        const char* name;
        std::function<void(App_OpenOrdersDialog&)> close;
        int picked;
        bool numberOfSecond;
        std::string boxes;
    };
    const auto doubleClickSecond = [](App_OpenOrdersDialog& d) {
        zekGridMemory& grid = d.getPanel().getGrid();
        // The row is selected beforehand, as the event built here names the grid and the click
        // count but no row.
        grid.selectRow(1);
        MouseEvent click;
        click.setSourceId(grid.getId());
        click.clickCount = 2;
        d.getPanel().mousePerformed(&click);
    };
    const auto selectSecond = [](App_OpenOrdersDialog& d) {
        d.getPanel().getGrid().selectRow(1);
        d.getPanel().getSelectButton().fireAction();
    };
    // The window is looked up when the step runs, because the dialog's own window does not exist
    // yet when the case table is built.
    const auto keyPress = [this](int key) {
        return [this, key](App_OpenOrdersDialog&) { scope.platform.live.back()->key(key); };
    };
    const std::vector<Case> cases = {
        {"double click", doubleClickSecond, 1, true, ""},
        {"select", selectSecond, 1, true, ""},
        {"cancel button", [](App_OpenOrdersDialog& d) { d.getPanel().getCancelButton().fireAction(); }, 0,
         false, ""},
        {"escape", keyPress(zekKey::Escape), 0, false, ""},
        {"enter picks nothing", keyPress(zekKey::Enter), 1, false, ""},
    };
    // With the oldest listed first, row 1 is the second order, so a pick that always took the top
    // row would fail.
    const std::string first = order(u"New", "20260101120000");
    const std::string second = order(u"New", "20260102120000");
    for (const Case& c : cases) {
        messages.boxes.clear();
        App_OpenOrdersDialog dialog;
        then([&] { c.close(dialog); });
        dialog.showModal(&owner);
        EXPECT_EQ(dialog.getPicked(), c.picked) << c.name;
        EXPECT_EQ(utf8(dialog.getOrderNumber()), c.numberOfSecond ? second : "") << c.name;
        EXPECT_EQ(boxes(), c.boxes) << c.name;
    }
}

// The settled order is in the table but not in the list, so there is no row to select.
TEST_F(OpenOrders, SelectWithNoOrdersWarnsAndStaysOpen) {
    order(u"Settled", "20260101120000");
    App_OpenOrdersDialog dialog;
    bool open = false;
    then([&] {
        dialog.getPanel().getSelectButton().fireAction();
        // Noted before cancelAction, because after showModal the dialog is closed in any case.
        open = isOpen(&dialog);
        dialog.cancelAction();
    });
    dialog.showModal(&owner);
    EXPECT_EQ(boxes(), "No order is currently selected|");
    EXPECT_TRUE(open);
    EXPECT_EQ(dialog.getPicked(), 0);
    EXPECT_EQ(dialog.getPanel().getGrid().getRowCount(), 0);
}

} // namespace
