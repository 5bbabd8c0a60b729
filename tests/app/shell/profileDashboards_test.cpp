// The retail, wholesale, title rental and jewelry dashboards: their tool bars, what each command
// opens through recording screens, and the product look-ups over a schema-built SQLite file.
#include "app/shell/App_Dashboard_Jewelry.h"
#include "app/shell/App_Dashboard_Pos.h"
#include "app/shell/App_Dashboard_TitleRental.h"
#include "app/shell/App_Dashboard_Wholesale.h"
#include "app/shell/SearchDialog.h"
#include "app/shell/screenServices.h"
#include "support/searchFixtures.h"
#include "ui/dialogs/zekGetStringDialog.h"

#include <functional>
#include <memory>

namespace {

class RecordingPanel : public zekTablePanel, public ICustomerProfilePanel {
public:
    explicit RecordingPanel(std::vector<std::string>& calls) : calls(calls) {}
    zekComponent* getComponent() override { return this; }
    int getSelectedCustomer(zekString& id, zekString& name) override {
        id = shownId;
        return shownId.length() > 0;
    }
    void refresh() override { calls.push_back("refresh"); }
    void customerChanged(const zekString& id, const zekString&, int) override { shownId = id; }
    std::vector<std::string>& calls;
    zekString shownId;
};

class RecordingScreens : public ISalesScreens, public ICustomerScreens, public IEditionModuleScreens {
public:
    explicit RecordingScreens(bool withPanel) : withPanel(withPanel) {
        setSalesScreens(this);
        setCustomerScreens(this);
        setEditionModuleScreens(this);
    }
    ~RecordingScreens() override {
        setSalesScreens(nullptr);
        setCustomerScreens(nullptr);
        setEditionModuleScreens(nullptr);
    }
    ICustomerProfilePanel* createCustomerProfilePanel() override {
        if (!withPanel) return nullptr;
        panel = new RecordingPanel(calls);
        return panel;
    }
    int newOrder(zekComponent*, const zekString& type, zekString&, const zekString& customerId,
                 const std::vector<zekString>&, const zekString&, const zekString&) override {
        calls.push_back("new:" + type.toUtf8() + ":" + customerId.toUtf8());
        return 1;
    }
    int openOrder(zekComponent*, const zekString& id) override {
        calls.push_back("order:" + id.toUtf8());
        return 1;
    }
    int openOrderByNumber(zekComponent*, const zekString& number) override {
        calls.push_back("number:" + number.toUtf8());
        return 1;
    }
    int showQuotes(zekComponent*) override {
        calls.push_back("quote");
        return 1;
    }
    int showLayaways(zekComponent*) override {
        calls.push_back("layaway");
        return 1;
    }
    int showGeneralRepair(zekComponent*, const zekString& a, const zekString& b) override {
        calls.push_back("repair:" + a.toUtf8() + b.toUtf8());
        return 1;
    }
    std::vector<std::string> calls;
    RecordingPanel* panel = nullptr;
    bool withPanel;
};

struct Edition {
    const char* name;
    std::function<App_ProfileDashboard*()> make;
    std::vector<std::string> buttons;
    int selectOrder; // 0: none
    int repair;      // 0: none
    int quote, layaway;
    int priceCheck; // 0: none
    std::string title;
};

const std::vector<Edition>& editions() {
    static const std::vector<std::string> store = {
        "1001 New Order", "1002 Edit Order",  "1003 Select Order",   "1004 Quote",
        "1005 Layaway",   "1006 Price Check", "1007 Inventory Check"};
    static const std::vector<Edition> list = {
        {"retail", [] { return new App_Dashboard_Pos(); }, store, 1003, 0, 1004, 1005, 1006,
         "         QuvoRetail: Point-of-Sale Software"},
        {"wholesale", [] { return new App_Dashboard_Wholesale(); }, store, 1003, 0, 1004, 1005, 1006, ""},
        {"title rental",
         [] { return new App_Dashboard_TitleRental(); },
         {"1001 New Order", "1002 Edit Order", "1004 Select Order", "1005 Quote", "1006 Layaway"},
         1004,
         0,
         1005,
         1006,
         0,
         "         QuvoRental: Rental Store Management Software"},
        {"jewelry",
         [] { return new App_Dashboard_Jewelry(); },
         {"1001 New Order", "1002 Edit Order", "1003 Repair", "1004 Quote", "1005 Layaway"},
         0,
         1003,
         1004,
         1005,
         0,
         ""},
    };
    return list;
}

class ProfileDashboards : public SearchFixture {
protected:
    // In a window, as on the page "Main", so that its dialogs have an owner.
    static std::unique_ptr<App_ProfileDashboard> host(zekFrame& frame, const Edition& e) {
        std::unique_ptr<App_ProfileDashboard> d(e.make());
        frame.getContentPanel()->addColumn(zekTablePanel::FILL, -1);
        frame.getContentPanel()->addRow(zekTablePanel::FILL, -1);
        frame.getContentPanel()->add(d.get(), 0, 0, 1, 1);
        return d;
    }
    void press(App_ProfileDashboard& d, int command) {
        ActionEvent event;
        event.setSourceId(d.toolBar.getId());
        event.setId(command);
        d.actionPerformed(&event);
    }
    // Answers the next prompt with the text, or cancels it when null; its title out.
    void answerPrompt(const char16_t* typed, std::string* title = nullptr) {
        then([this, typed, title] {
            auto* dialog = top<zekGetStringDialog>();
            ASSERT_NE(dialog, nullptr);
            if (title) *title = dialog->getTitle().toUtf8();
            if (!typed) return dialog->cancelAction();
            dialog->getTextField().setText(typed);
            dialog->getOkButton().fireAction();
        });
    }
};

TEST_F(ProfileDashboards, ToolBarsAndTitlesPerEdition) {
    for (const Edition& e : editions()) {
        std::unique_ptr<App_ProfileDashboard> d(e.make());
        std::vector<std::string> buttons;
        for (const auto& item : d->toolBar.getItems())
            buttons.push_back(std::to_string(item.commandId) + " " + item.caption.toUtf8());
        EXPECT_EQ(buttons, e.buttons) << e.name;
        EXPECT_EQ(d->titleLabel.getText().toUtf8(), e.title) << e.name;
        EXPECT_EQ(d->dateLabel.getText().toUtf8().rfind("Today: ", 0) == 0, !e.title.empty()) << e.name;
    }
}

TEST_F(ProfileDashboards, EachCommandOpensItsScreenAndRefreshesWhereItShould) {
    const std::string order = add(u"OrderHeader", {{u"OrderStatus", u"Open"}});
    for (const Edition& e : editions()) {
        RecordingScreens screens(true);
        zekFrame frame;
        auto d = host(frame, e);
        screens.panel->customerChanged(u"C-7", u"Mara", 0);
        std::vector<std::string> expected;
        press(*d, 1001);
        expected = {"new:Pickup:C-7", "refresh"};
        std::string title;
        for (const char16_t* typed : {static_cast<const char16_t*>(nullptr), u"", u"1042"}) {
            answerPrompt(typed, &title);
            press(*d, 1002);
            EXPECT_EQ(title, "Enter the order number you wish to edit");
        }
        expected.insert(expected.end(), {"number:1042", "refresh"});
        if (e.selectOrder) {
            for (bool choose : {false, true}) {
                then([&] {
                    SearchDialog* dialog = top<SearchDialog>();
                    ASSERT_NE(dialog, nullptr);
                    if (!choose) return dialog->cancelAction();
                    dialog->grid.selectRow(0);
                    dialog->selectButton.fireAction();
                });
                press(*d, e.selectOrder);
            }
            expected.insert(expected.end(), {"order:" + order, "refresh"});
        }
        if (e.repair) {
            press(*d, e.repair);
            expected.insert(expected.end(), {"repair:", "refresh"});
        }
        press(*d, e.quote);
        press(*d, e.layaway);
        expected.insert(expected.end(), {"quote", "layaway", "refresh"});
        press(*d, 1099);
        EXPECT_EQ(screens.calls, expected) << e.name;
    }
}

TEST_F(ProfileDashboards, WithoutAProfilePanelNewOrderHasNoCustomer) {
    RecordingScreens screens(false);
    App_Dashboard_Pos d;
    press(d, 1001);
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"new:Pickup:"}));
    zekString id = u"stale";
    EXPECT_EQ(d.getSelectedCustomerId(id), 0);
    EXPECT_EQ(id.toUtf8(), "");
}

TEST_F(ProfileDashboards, PriceAndInventoryChecksShowTheProduct) {
    add(u"Product",
        {{u"Sku", u"RING-1"}, {u"Name", u"Gold Ring"}, {u"Price", u"12.5"}, {u"CurrentInventory", u"7.9"}});
    struct Case {
        int command;
        const char16_t* sku;
        std::string title, text, caption;
        bool error;
    };
    const std::vector<Case> cases = {
        {1006, u"RING-1", "Price Check...",
         "Product Name:\n     Gold Ring\n\nPrice Per Unit:\n     12.50\n\nAvailable Quantity:\n     7",
         "Product Information", false},
        {1007, u"RING-1", "Inventory Check...",
         "Product Name:\n     Gold Ring\n\nAvailable Quantity:\n     7\n\nPrice Per Unit:\n     12.50",
         "Product Information", false},
        {1006, u"NOPE", "Price Check...", "Unable to lookup the product for the entered Sku ", "", true},
    };
    RecordingScreens screens(false);
    for (const Edition& e : editions()) {
        if (!e.priceCheck) continue;
        zekFrame frame;
        auto d = host(frame, e);
        for (const Case& c : cases) {
            messages.boxes.clear();
            std::string title;
            answerPrompt(c.sku, &title);
            press(*d, c.command);
            EXPECT_EQ(title, c.title);
            ASSERT_EQ(messages.boxes.size(), 1u) << e.name;
            EXPECT_EQ(messages.boxes[0].text, c.text);
            EXPECT_EQ(messages.boxes[0].caption, c.caption);
            EXPECT_EQ(messages.boxes[0].kind == MessageKind::Error, c.error);
        }
        messages.boxes.clear();
        answerPrompt(u"");
        press(*d, 1006);
        answerPrompt(nullptr);
        press(*d, 1007);
        EXPECT_TRUE(messages.boxes.empty());
    }
    EXPECT_TRUE(screens.calls.empty());
}

} // namespace
