// The restaurant dashboard: its two tool bars, what each command opens through recording
// screens, the cash drawer's reason, and the front screen hosting it.
#include "app/shell/App_Software.h"
#include "app/shell/dashboards/App_CustomerDashboard.h"
#include "app/shell/dashboards/App_Dashboard_Restaurant.h"
#include "app/shell/screenServices.h"
#include "support/searchFixtures.h"
#include "ui/dialogs/zekGetStringDialog.h"

#include <memory>
#include <set>

namespace {

class RecordingScreens : public ISalesScreens, public IReportScreens, public IEditionModuleScreens {
public:
    RecordingScreens() {
        setSalesScreens(this);
        setReportScreens(this);
        setEditionModuleScreens(this);
    }
    ~RecordingScreens() override {
        setSalesScreens(nullptr);
        setReportScreens(nullptr);
        setEditionModuleScreens(nullptr);
    }
    int newOrder(zekComponent* owner, const zekString& type, zekString&, const zekString& customerId,
                 const std::vector<zekString>& lines, const zekString& first,
                 const zekString& second, App_OrderSavelistener*) override {
        owners.insert(owner);
        return note("new:" + type.toUtf8() + ":" + customerId.toUtf8() + ":" + std::to_string(lines.size()) +
                    first.toUtf8() + second.toUtf8());
    }
    int newPickupOrder(zekComponent* owner, const zekString& customerId, zekString&,
                       const std::vector<zekString>& lines, const zekString& id,
                       const zekString& type, App_OrderSavelistener*) override {
        owners.insert(owner);
        return note("pickup:" + customerId.toUtf8() + ":" + std::to_string(lines.size()) + id.toUtf8() +
                    type.toUtf8());
    }
    int showOpenOrders(zekComponent* owner, int& picked, zekString& number) override {
        owners.insert(owner);
        picked = pickedFlag;
        number = pickedNumber;
        return note("open orders");
    }
    int openOrderByNumber(zekComponent* owner, const zekString& number, App_OrderSavelistener*) override {
        owners.insert(owner);
        return note("number:" + number.toUtf8());
    }
    int reportCashTip(zekComponent* owner, zekString& date, zekString& error) override {
        owners.insert(owner);
        date = u"20261227";
        error = errorText;
        note("tip");
        return saved;
    }
    int enterNewExpense(zekComponent* owner, zekString& date, zekString& error) override {
        owners.insert(owner);
        date = u"20261227";
        error = errorText;
        note("expense");
        return saved;
    }
    int openCashDrawer(const zekString& user, const zekString& reason) override {
        return note("drawer:" + user.toUtf8() + ":" + reason.toUtf8());
    }
    int showReservations(zekComponent* owner) override {
        owners.insert(owner);
        return note("reservations");
    }
    zekComponent* createTableSelectorPanel(const zekString& title) override {
        note("selector:" + title.toUtf8());
        made = new zekTablePanel();
        return made;
    }
    void reloadFloorLayout(zekComponent* panel) override { note(panel == made ? "reload" : "reload other"); }

    int note(const std::string& call) {
        calls.push_back(call);
        return 1;
    }
    std::vector<std::string> calls;
    // Who the screens opened over.
    std::set<zekComponent*> owners;
    int pickedFlag = 0;
    zekString pickedNumber;
    zekString errorText;
    int saved = 1;
    zekComponent* made = nullptr;
};

// Each item's id, caption and image, and whether it was added with the caption shown, layout
// style 2 and no frame.
std::string items(const zekToolBar& bar) {
    std::string text;
    for (const auto& item : bar.getItems())
        text += (text.empty() ? "" : "|") + std::to_string(item.commandId) + " " + item.caption.toUtf8() +
                " " + BuiltImagesFolder::fileName(item.imagePath) +
                (item.showCaption == 1 && item.layout == 2 && item.framed == 0 ? "" : " (added otherwise)");
    return text;
}

class RestaurantDashboard : public SearchFixture {
protected:
    void press(App_Dashboard_Restaurant& d, zekComponent& source, int command) {
        ActionEvent event;
        event.setSourceId(source.getId());
        event.setId(command);
        d.actionPerformed(&event);
    }
    // In a window, as on the page "Main", so that its dialogs have an owner.
    void showInWindow(App_Dashboard_Restaurant& d) {
        owner.getContentPanel()->addColumn(zekTablePanel::FILL, -1);
        owner.getContentPanel()->addRow(zekTablePanel::FILL, -1);
        owner.getContentPanel()->add(&d, 0, 0, 1, 1);
    }
};

TEST_F(RestaurantDashboard, ToolBarsHoldTheirCommandsInOrder) {
    BuiltImagesFolder images;
    RecordingScreens screens;
    App_Dashboard_Restaurant d;
    EXPECT_EQ(items(d.upperToolBar), "1010 Report Cash Tips cashtips.gif|1011 Report Expense expenses.gif|"
                                     "1012 Open Cash Drawer cashier_inout.gif");
    EXPECT_EQ(items(d.lowerToolBar),
              "1002 Delivery Order deliveryorder.gif|1003 Pick-up Order pickuporder.gif|"
              "1004 Open Orders unprocessed.gif|1005 Reservations reservation.gif");
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"selector:Diner Seating"}));
    EXPECT_EQ(d.tableSelector.get(), screens.made);
    // Rows of 50, 5, the rest, 5 and 50: the upper bar, the table selector, the lower bar.
    std::string rows;
    for (int row = 0; row < d.getRowCount(); ++row) rows += std::to_string(d.getRow(row).requestedSize) + " ";
    EXPECT_EQ(rows, "50 5 " + std::to_string(zekTablePanel::FILL) + " 5 50 ");
    EXPECT_EQ(d.getColumnCount(), 1);
    EXPECT_EQ(std::to_string(d.upperToolBar.getCellRow()) + std::to_string(d.tableSelector->getCellRow()) +
                  std::to_string(d.lowerToolBar.getCellRow()),
              "024");
}

TEST_F(RestaurantDashboard, EachCommandReachesItsScreen) {
    struct Case {
        int upper;
        int command;
        int picked;
        const char16_t* number;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {0, App_Dashboard_Restaurant::kDeliveryOrder, 0, u"", {"new:Delivery::0"}},
        {0, App_Dashboard_Restaurant::kPickupOrder, 0, u"", {"pickup::0"}},
        {0, App_Dashboard_Restaurant::kOpenOrders, 0, u"", {"open orders"}},
        {0, App_Dashboard_Restaurant::kOpenOrders, 0, u"77", {"open orders"}},
        {0, App_Dashboard_Restaurant::kOpenOrders, 1, u"", {"open orders"}},
        {0, App_Dashboard_Restaurant::kOpenOrders, 1, u"77", {"open orders", "number:77"}},
        {0, App_Dashboard_Restaurant::kReservations, 0, u"", {"reservations"}},
        {1, App_Dashboard_Restaurant::kCashTips, 0, u"", {"tip"}},
        {1, App_Dashboard_Restaurant::kExpense, 0, u"", {"expense"}},
        {1, 1006, 0, u"", {}},
        {0, 1001, 0, u"", {}},
    };
    for (const Case& c : cases) {
        RecordingScreens screens;
        App_Dashboard_Restaurant d;
        screens.calls.clear();
        screens.pickedFlag = c.picked;
        screens.pickedNumber = c.number;
        press(d, c.upper ? d.upperToolBar : d.lowerToolBar, c.command);
        EXPECT_EQ(screens.calls, c.calls) << c.command;
        EXPECT_EQ(screens.owners.size(), c.calls.empty() ? 0u : 1u) << c.command;
        EXPECT_EQ(screens.owners.count(&d), c.calls.empty() ? 0u : 1u) << c.command;
    }
    RecordingScreens screens;
    App_Dashboard_Restaurant d;
    screens.calls.clear();
    press(d, d, App_Dashboard_Restaurant::kDeliveryOrder);
    EXPECT_TRUE(screens.calls.empty());
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(RestaurantDashboard, RefusedTipOrExpenseShowsTheErrorText) {
    struct Case {
        int command;
        int saved;
        const char16_t* error;
        const char* box; // nullptr for none
    };
    const std::vector<Case> cases = {
        {App_Dashboard_Restaurant::kCashTips, 0, u"disk full",
         "Error adding entry to the database: disk full"},
        {App_Dashboard_Restaurant::kExpense, 0, u"locked", "Error adding entry to the database: locked"},
        {App_Dashboard_Restaurant::kCashTips, 0, u"", nullptr},
        {App_Dashboard_Restaurant::kExpense, 1, u"ignored", nullptr},
    };
    for (const Case& c : cases) {
        RecordingScreens screens;
        screens.saved = c.saved;
        screens.errorText = c.error;
        App_Dashboard_Restaurant d;
        messages.boxes.clear();
        press(d, d.upperToolBar, c.command);
        ASSERT_EQ(messages.boxes.size(), c.box ? 1u : 0u) << c.command;
        if (!c.box) continue;
        EXPECT_EQ(messages.boxes[0].kind, MessageKind::Error);
        EXPECT_EQ(messages.boxes[0].text, c.box);
        EXPECT_EQ(messages.boxes[0].caption, "");
    }
}

TEST_F(RestaurantDashboard, CashDrawerOpensOnlyWithAReason) {
    RecordingScreens screens;
    App_Dashboard_Restaurant d;
    showInWindow(d);
    getApplication().setCurrentUser(u"7", u"admin");
    screens.calls.clear();
    struct Step {
        bool ok;
        const char16_t* typed;
    };
    for (const Step& step : {Step{false, u"ignored"}, Step{true, u""}, Step{true, u"Change for a fifty"}}) {
        then([&, step] {
            auto* dialog = top<zekGetStringDialog>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->getTitle().toUtf8(), "Enter a Reason");
            EXPECT_EQ(dialog->getPromptLabel().getText().toUtf8(),
                      "Please enter the reason for opening the cash drawer:");
            dialog->getTextField().setText(step.typed);
            if (step.ok)
                dialog->getOkButton().fireAction();
            else
                dialog->cancelAction();
        });
        press(d, d.upperToolBar, App_Dashboard_Restaurant::kOpenCashDrawer);
    }
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"drawer:admin:Change for a fifty"}));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.boxes[0].text, "You must enter a reason for manually opening the cash drawer");
    EXPECT_EQ(messages.boxes[0].caption, "");
}

TEST_F(RestaurantDashboard, FrontScreenHostsItAndReloadsTheFloorOnTheWayBack) {
    const zekString previous = App_Software::getInstance()->getEdition();
    App_Software::getInstance()->setEditionKeyForTesting(u"QuvoRestaurant");
    for (bool installed : {false, true}) {
        auto screens = installed ? std::make_unique<RecordingScreens>() : nullptr;
        auto screen = std::make_unique<App_CustomerDashboard>();
        screen->onLogin();
        screen->onLogin();
        for (int slot = 0; slot < App_CustomerDashboard::kSlots; ++slot)
            EXPECT_EQ(screen->dashboards[slot] != nullptr, slot == App_CustomerDashboard::kRestaurant)
                << slot;
        auto* restaurant =
            dynamic_cast<App_Dashboard_Restaurant*>(screen->dashboards[App_CustomerDashboard::kRestaurant]);
        ASSERT_NE(restaurant, nullptr);
        EXPECT_EQ(screen->hostedDashboard(), screen->dashboards[App_CustomerDashboard::kRestaurant]);
        EXPECT_EQ(screen->showsCustomerSearch, 0);
        EXPECT_EQ(restaurant->tableSelector != nullptr, installed);
        screen->refreshDashboard();
        if (installed) {
            EXPECT_EQ(screens->calls, (std::vector<std::string>{"selector:Diner Seating", "reload"}));
        }
        zekString id = u"stale";
        EXPECT_EQ(restaurant->getSelectedCustomerId(id), 0);
        EXPECT_EQ(id.toUtf8(), "");
    }
    App_Software::getInstance()->setEditionKeyForTesting(previous);
}

} // namespace
