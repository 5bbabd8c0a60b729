#include "app/editions/App_TableSelectorPanel.h"

#include "editionsFixture.h"
#include "ui/dialogs/zekMultipleInputDialog.h"
#include "ui/windowing/events.h"

#include <functional>

namespace {

using namespace editionstest;

// The sale screen as the table selector sees it: each call noted, then the test's own step,
// which may save the order and report it the way the real screen does.
class RecordingSaleScreen : public ISalesScreens {
public:
    int newOrder(zekComponent*, const zekString& orderType, zekString& orderId, const zekString& customerId,
                 const std::vector<zekString>& productIds, const zekString&, const zekString&,
                 App_OrderSavelistener* listener) override {
        // The product ids are reduced to whether there were any, so a plain new order reads "new
        // DineIn for 99999999".
        calls.push_back("new " + utf8(orderType) + " for " + utf8(customerId) +
                        (productIds.empty() ? "" : " with products"));
        return run(listener, orderId);
    }
    int openOrder(zekComponent*, const zekString& orderId, App_OrderSavelistener* listener) override {
        calls.push_back("open " + utf8(orderId));
        // The step takes a changeable id but this one is const, so it gets a copy; what the step
        // writes there does not reach the caller, unlike in newOrder.
        zekString id = orderId;
        return run(listener, id);
    }
    // The listener is noted before the check for a step, so a call without a step still leaves its
    // entry. Such a call returns 0 without any report, which is how the tests play a sale that was
    // cancelled.
    int run(App_OrderSavelistener* listener, zekString& orderId) {
        listeners.push_back(listener);
        if (!onScreen) return 0;
        // The step is taken out and the field cleared before it runs, so it serves a single call,
        // and a step that sets a new onScreen for the next call does not have it wiped afterwards.
        auto step = std::move(onScreen);
        onScreen = nullptr;
        step(listener, orderId);
        return 1;
    }
    std::vector<std::string> calls;
    std::vector<App_OrderSavelistener*> listeners;
    std::function<void(App_OrderSavelistener*, zekString&)> onScreen;
};

class TableSelectorTest : public RestaurantTest {
protected:
    void SetUp() override {
        RestaurantTest::SetUp();
        setSalesScreens(&sales);
        // Tests read and update FloorLayoutItem without a WHERE clause and count the drawn items,
        // so they must start with no tables but their own.
        sql("DELETE FROM FloorLayoutItem");
    }
    void TearDown() override {
        // The registered pointer refers to a member of this fixture and has to be withdrawn before
        // the fixture is destroyed.
        setSalesScreens(nullptr);
        RestaurantTest::TearDown();
    }
    // Saves through the record class, so its own checks apply to the seeded row; a refusal fails
    // the test with the record's message. An empty status is allowed.
    zekString table(const char16_t* name, const char* status) {
        FloorLayoutItem t;
        t.Name = name;
        t.ActionName = name;
        t.Status = zekString::utf8ToWide(status);
        zekString message;
        EXPECT_EQ(t.save(message), 1) << utf8(message);
        return t.zekuid;
    }
    // Status/guest/count/order of the stored table.
    std::string stored(const zekString& id) {
        // COALESCE keeps the text whole: in SQL one NULL operand would turn the entire
        // concatenation into NULL. A table seated for 4 without an order reads
        // "Occupied/Smith/4/".
        return scalar("SELECT COALESCE(Status, '') || '/' || COALESCE(GuestName, '') || '/' || GuestCount || "
                      "'/' || COALESCE(OrderID, '') FROM FloorLayoutItem WHERE zekuid = '" +
                      utf8(id) + "'");
    }
    // The status is taken from the last line of the drawn item. The two bracketed results tell an
    // item without lines from a table that is missing from the plan.
    std::string statusLine(App_TableSelectorPanel& panel, const zekString& id) {
        for (const zekIconGridItem& item : panel.getPlan().getItems())
            if (item.id == id) return item.lines.empty() ? "<none>" : utf8(item.lines.back());
        return "<not drawn>";
    }
    // Calls the panel's handler directly, with the plan as source and the table's id as second
    // text. Menus, forms and the sale screen run inside this call, so their scripts must be set
    // before it.
    void click(App_TableSelectorPanel& panel, const zekString& id) {
        ActionEvent event;
        event.setSourceId(panel.getPlan().getId());
        event.secondText = id;
        panel.tableClicked(&event);
    }
    // The guest form that the next step opens gets these values (OK), or is cancelled.
    void guests(const char16_t* name, const char16_t* count, bool ok = true) {
        // The lambda runs after guests() has returned, so it copies the two pointers; callers pass
        // literals, which live long enough. A failed ASSERT inside leaves just the lambda, with
        // the form still open.
        then([this, name, count, ok] {
            auto* form = top<zekMultipleInputDialog>();
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(utf8(form->getTitle()), "Enter guest name and count");
            EXPECT_EQ(utf8(form->getLabel(0).getText()), "Guest Name:");
            EXPECT_EQ(utf8(form->getLabel(1).getText()), "Number of Guests:");
            form->getTextField(0).setText(name);
            form->getTextField(1).setText(count);
            if (ok)
                form->getOkButton().fireAction();
            else
                form->cancelAction();
        });
    }
    // The sale screen saves a new order of one line, settled or not, and reports it.
    void saveOrderOnScreen(bool settled, zekString* saved = nullptr) {
        // Captured by value because the step runs later, during the click. The variable behind
        // saved must still exist by then.
        sales.onScreen = [this, settled, saved](App_OrderSavelistener* listener, zekString& orderId) {
            OrderHeader o;
            // One step serves both ways in: an empty or unknown id, as for a new order, creates an
            // order of one Soup, while an id that loads keeps the existing order.
            if (orderId.length() == 0 || !o.loadByZekuid(orderId)) o = order({{u"Soup", 1}});
            if (settled) ASSERT_EQ(OrderHeader::setOrderStatus(o.zekuid, u"Settled"), 1);
            // The id goes back through the reference as well as through the listener, so a caller
            // that reads either one sees the same order.
            orderId = o.zekuid;
            if (saved) *saved = o.zekuid;
            ASSERT_NE(listener, nullptr);
            listener->orderSaved(o.zekuid, o.NativeID);
        };
    }

    shelltest::ScriptedMenus menus;
    RecordingSaleScreen sales;
    using Menu = std::vector<std::string>;
    // The "-" entry takes no number in the scripted choices: 1 is the first command, 2 the one
    // after the "-", and 0 chooses nothing.
    const Menu seatMenu{"Seat Guest(s)", "-", "Reserve Table"};
    const Menu newOrderMenu{"New Order", "-", "Mark Table as Available For Other Guests"};
    const Menu editMenu{"Edit Order", "-", "Mark Table as Available For Other Guests"};
};

TEST_F(TableSelectorTest, SeatingAFreeTableOpensItsOrderAndTheOrderSavesMoveTheTable) {
    const zekString id = table(u"T1", "Available");
    App_TableSelectorPanel panel;
    onOwner(panel);
    ASSERT_EQ(statusLine(panel, id), "Available");

    // Seat Smith and 4; the sale screen saves the new order without settling it.
    menus.choices = {1};
    guests(u"Smith", u"4");
    zekString orderId;
    // This step is written out here because it must look at the table before it reports the order:
    // guest and count are already stored while the order id is still empty.
    sales.onScreen = [&](App_OrderSavelistener* listener, zekString&) {
        EXPECT_EQ(stored(id), "Occupied/Smith/4/") << "seated before the order opens";
        EXPECT_EQ(statusLine(panel, id), "Occupied");
        OrderHeader o = order({{u"Soup", 1}});
        orderId = o.zekuid;
        listener->orderSaved(o.zekuid, o.NativeID);
    };
    click(panel, id);
    // ASSERT rather than EXPECT, since listeners.back() on the next line needs at least one
    // recorded call.
    ASSERT_EQ(sales.calls, (std::vector<std::string>{"new DineIn for 99999999"}));
    EXPECT_EQ(sales.listeners.back(), &panel);
    EXPECT_EQ(stored(id), "Occupied/Smith/4/" + utf8(orderId));

    // The next click offers the order; settling it from the sale screen frees the table.
    menus.choices = {1};
    // The step receives the stored order id, loads that order, settles it and reports it; the
    // panel then clears guest, count and order id together with the status.
    saveOrderOnScreen(true);
    click(panel, id);
    EXPECT_EQ(sales.calls.back(), "open " + utf8(orderId));
    EXPECT_EQ(stored(id), "Available//0/");
    EXPECT_EQ(statusLine(panel, id), "Available") << "the plan was reloaded";
    // The second click gives the edit menu and not the new-order menu, because the occupied table
    // now carries an order id.
    EXPECT_EQ(menus.shown, (std::vector<Menu>{seatMenu, editMenu}));
    EXPECT_EQ(boxes(), "");
}

TEST_F(TableSelectorTest, EachStatusOffersItsMenu) {
    struct Case {
        const char* what;
        const char* status;
        // One choice for each menu the click opens, in order.
        std::vector<int> choices;
        const char16_t* guestCount; // null: no guest form
        bool saves;                 // the sale screen saves an unsettled order
        std::vector<Menu> menus;
        std::string after; // stored status/guest/count; the order id when "*"
        std::vector<std::string> calls;
        std::string boxes;
    };
    const std::string freed = "The selected table is now available for seating and reservation|";
    // A table stored as Available goes from the guest form straight to the sale screen, as the
    // test above shows. One without a status gets a second menu in the same click instead, hence
    // the choices 1 and 2: seated for 3, then freed again. The status is matched without regard to
    // letter case, and a count of "many" is stored as 0.
    const std::vector<Case> cases = {
        {"reserve a free table", "Available", {2}, u"2", false, {seatMenu}, "Reserved/Ann/2/", {}, ""},
        {"a count that is no number",
         "available",
         {2},
         u"many",
         false,
         {seatMenu},
         "Reserved/Ann/0/",
         {},
         ""},
        {"seat at a table without status",
         "",
         {1, 2},
         u"3",
         false,
         {seatMenu, newOrderMenu},
         "Available//0/",
         {},
         freed},
        {"the guest form cancelled",
         "Available",
         {1},
         nullptr,
         false,
         {seatMenu},
         "Available/Ann/0/",
         {},
         ""},
        {"no command chosen", "Available", {0}, nullptr, false, {seatMenu}, "Available/Ann/0/", {}, ""},
        {"a reserved table gets its order",
         "Reserved",
         {1},
         nullptr,
         true,
         {newOrderMenu},
         "Occupied/Ann/0/*",
         {"new DineIn for 99999999"},
         ""},
        {"a reserved table freed",
         "Reserved",
         {2},
         nullptr,
         false,
         {newOrderMenu},
         "Available//0/",
         {},
         freed},
        {"an occupied table whose sale was cancelled",
         "Occupied",
         {1},
         nullptr,
         false,
         {newOrderMenu},
         "Occupied/Ann/0/",
         {"new DineIn for 99999999"},
         ""},
    };
    App_TableSelectorPanel panel;
    onOwner(panel);
    for (const Case& c : cases) {
        // One panel serves all cases, so the row is replaced and the plan reloaded before the
        // click; otherwise the plan would still hold the previous case's table id.
        sql("DELETE FROM FloorLayoutItem");
        const zekString id = table(u"T9", c.status);
        // A guest name set in advance separates an untouched row, "Available/Ann/0/", from a freed
        // one, "Available//0/".
        sql("UPDATE FloorLayoutItem SET GuestName = 'Ann'");
        panel.reload();
        messages.boxes.clear();
        menus.shown.clear();
        sales.calls.clear();
        menus.choices = c.choices;
        // A form step is queued just for the cases that open the guest form. The cancelled form is
        // recognised by the case's name, so that text must stay the same in both places.
        if (c.guestCount)
            guests(u"Ann", c.guestCount);
        else if (std::string(c.what) == "the guest form cancelled")
            guests(u"Ann", u"1", false);
        zekString saved;
        if (c.saves) saveOrderOnScreen(false, &saved);
        click(panel, id);
        std::string after = c.after;
        if (!after.empty() && after.back() == '*') after = after.substr(0, after.size() - 1) + utf8(saved);
        EXPECT_EQ(stored(id), after) << c.what;
        EXPECT_EQ(menus.shown, c.menus) << c.what;
        EXPECT_EQ(sales.calls, c.calls) << c.what;
        EXPECT_EQ(boxes(), c.boxes) << c.what;
        // The plan must agree with the database: the drawn status is compared with the part before
        // the first slash, "Reserved" for "Reserved/Ann/2/".
        EXPECT_EQ(statusLine(panel, id), after.substr(0, after.find('/'))) << c.what;
        // A step that the case did not use up would otherwise run in the next one.
        sales.onScreen = nullptr;
    }
}

TEST_F(TableSelectorTest, ARefusedSaveKeepsTheTableAndSaysWhy) {
    const zekString id = table(u"T1", "Available");
    App_TableSelectorPanel panel;
    onOwner(panel);
    // The row loses its name after the plan was drawn: the record refuses to save it.
    sql("UPDATE FloorLayoutItem SET Name = ''");
    menus.choices = {2};
    guests(u"Ann", u"2");
    click(panel, id);
    EXPECT_EQ(boxes(), "Error reserving selected table: Name is not set|");
    EXPECT_EQ(stored(id), "Available//0/");

    // An order reported for a table that cannot be loaded, or for no order, changes nothing.
    sql("UPDATE FloorLayoutItem SET Name = 'T1'");
    OrderHeader o = order({{u"Soup", 1}});
    // orderSaved names no table, so it concerns the one clicked above. The name is valid again,
    // which leaves the unknown order as the reason that nothing changes.
    panel.orderSaved(u"no-such-order", u"1");
    EXPECT_EQ(stored(id), "Available//0/");
    sql("UPDATE FloorLayoutItem SET isactive = 'N'");
    // The reverse case: the order exists, but the inactive table no longer loads.
    panel.orderSaved(o.zekuid, o.NativeID);
    EXPECT_EQ(scalar("SELECT COALESCE(OrderID, '') FROM FloorLayoutItem"), "");
}

TEST_F(TableSelectorTest, ADeactivatedTableLeavesThePlanAtTheNextReload) {
    const zekString kept = table(u"T1", "Available");
    const zekString gone = table(u"T2", "Available");
    App_TableSelectorPanel panel;
    onOwner(panel);
    EXPECT_EQ(panel.getPlan().getItems().size(), 2u);
    ASSERT_EQ(FloorLayoutItem::deactivate(gone), 1);
    panel.reloadFloorLayout();
    // ASSERT, because the next line reads the first item.
    ASSERT_EQ(panel.getPlan().getItems().size(), 1u);
    EXPECT_EQ(panel.getPlan().getItems()[0].id, kept);
}

} // namespace
