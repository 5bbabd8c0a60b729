// The retail, wholesale, title rental and jewelry dashboards: their tool bars, what each command
// opens through recording screens, and the product look-ups over a schema-built SQLite file.
#include "app/shell/SearchDialog.h"
#include "app/shell/dashboards/App_Dashboard_Jewelry.h"
#include "app/shell/dashboards/App_Dashboard_Pos.h"
#include "app/shell/dashboards/App_Dashboard_TitleRental.h"
#include "app/shell/dashboards/App_Dashboard_Wholesale.h"
#include "app/shell/screenServices.h"
#include "foundation/dates.h"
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
        // An empty id stands for no customer and makes the result 0.
        id = shownId;
        return shownId.length() > 0;
    }
    void refresh() override { calls.push_back("refresh"); }
    void customerChanged(const zekString& id, const zekString&, int) override { shownId = id; }
    // Refers to the list inside RecordingScreens, so the screens have to outlive the dashboard
    // that uses this panel. The tests declare them first for that reason.
    std::vector<std::string>& calls;
    zekString shownId;
};

class RecordingScreens : public ISalesScreens, public ICustomerScreens, public IEditionModuleScreens {
public:
    // Registration happens here, so one of these may exist at a time: a second would take over the
    // registration, and the destructor of either clears it for both.
    explicit RecordingScreens(bool withPanel) : withPanel(withPanel) {
        setSalesScreens(this);
        setCustomerScreens(this);
        setEditionModuleScreens(this);
    }
    ~RecordingScreens() override {
        // The registered pointers are reset so that none is left pointing at this object. The
        // loops build a new one for each edition.
        setSalesScreens(nullptr);
        setCustomerScreens(nullptr);
        setEditionModuleScreens(nullptr);
    }
    ICustomerProfilePanel* createCustomerProfilePanel() override {
        // Returning null is a case the dashboards must handle: they then work without a customer
        // and without refreshes.
        if (!withPanel) return nullptr;
        // Nothing in this class deletes the panel; the member is a borrowed pointer through which
        // the tests reach it.
        panel = new RecordingPanel(calls);
        return panel;
    }
    int newOrder(zekComponent* owner, const zekString& type, zekString&, const zekString& customerId,
                 const std::vector<zekString>& lines, const zekString& first,
                 const zekString& second, App_OrderSavelistener*) override {
        // The suffix appears when lines or either of the two texts are passed, so an expected
        // "new:Pickup:C-7" also proves that the rest was empty.
        return note(owner,
                    "new:" + type.toUtf8() + ":" + customerId.toUtf8() +
                        (lines.empty() && first.length() == 0 && second.length() == 0 ? "" : " and more"));
    }
    int openOrder(zekComponent* owner, const zekString& id, App_OrderSavelistener*) override {
        return note(owner, "order:" + id.toUtf8());
    }
    int openOrderByNumber(zekComponent* owner, const zekString& number, App_OrderSavelistener*) override {
        return note(owner, "number:" + number.toUtf8());
    }
    int showQuotes(zekComponent* owner) override { return note(owner, "quote"); }
    int showLayaways(zekComponent* owner) override { return note(owner, "layaway"); }
    int showGeneralRepair(zekComponent* owner, const zekString& a, const zekString& b) override {
        // Both texts are joined without a separator, so a bare "repair:" means that both were
        // empty.
        return note(owner, "repair:" + a.toUtf8() + b.toUtf8());
    }
    // Every screen opens over the dashboard.
    int note(zekComponent* owner, const std::string& call) {
        // A wrong owner changes the recorded text, so it fails the same list comparison as a wrong
        // call.
        calls.push_back(owner == expectedOwner ? call : call + " (other owner)");
        return 1;
    }
    // Has to be set before the first command; while it is null, a call with a real owner is marked
    // as having another one.
    zekComponent* expectedOwner = nullptr;
    std::vector<std::string> calls;
    RecordingPanel* panel = nullptr;
    bool withPanel;
};

struct Edition {
    const char* name;
    // Each call returns a new dashboard that the caller owns.
    std::function<App_ProfileDashboard*()> make;
    std::vector<std::string> buttons; // id, caption and image
    // The same command has different numbers: Select Order is 1003 for retail but 1004 for title
    // rental, where 1003 is not used. Tests must take the number from here.
    int selectOrder;                  // 0: none
    int repair;                       // 0: none
    int quote, layaway;
    int priceCheck; // 0: none
    // Empty for the editions without a title strip, whose label checks are then skipped.
    std::string title;
    std::string layout; // row sizes, then each placed part at its row (and last row)
};

const std::vector<Edition>& editions() {
    static const std::vector<std::string> store = {"1001 New Order new.gif",
                                                   "1002 Edit Order edit.gif",
                                                   "1003 Select Order select.gif",
                                                   "1004 Quote quote.gif",
                                                   "1005 Layaway layaway.gif",
                                                   "1006 Price Check pricecheck.gif",
                                                   "1007 Inventory Check inventorycheck.gif"};
    // Read as five rows, the third filling the space left, with the strip in row 0, the rule in
    // row 1, the panel in row 2 and the tool bar in row 4.
    static const std::string titled = "30 10 * 10 50 strip:0 rule:1 panel:2 tools:4";
    static const std::vector<Edition> list = {
        {"retail", [] { return new App_Dashboard_Pos(); }, store, 1003, 0, 1004, 1005, 1006,
         "         QuvoRetail: Point-of-Sale Software", titled},
        {"wholesale", [] { return new App_Dashboard_Wholesale(); }, store, 1003, 0, 1004, 1005, 1006, "",
         "30 10 * 10 50 panel:0-2 tools:4"},
        {"title rental",
         [] { return new App_Dashboard_TitleRental(); },
         {"1001 New Order new.gif", "1002 Edit Order edit.gif", "1004 Select Order select.gif",
          "1005 Quote quote.gif", "1006 Layaway layaway.gif"},
         1004,
         0,
         1005,
         1006,
         0,
         "         QuvoRental: Rental Store Management Software",
         titled},
        {"jewelry",
         [] { return new App_Dashboard_Jewelry(); },
         {"1001 New Order new.gif", "1002 Edit Order edit.gif", "1003 Repair repair.gif",
          "1004 Quote quote.gif", "1005 Layaway layaway.gif"},
         0,
         1003,
         1004,
         1005,
         0,
         "",
         "* 10 50 panel:0 tools:2"},
    };
    return list;
}

class ProfileDashboards : public SearchFixture {
protected:
    // In a window, as on the page "Main", so that its dialogs have an owner.
    static std::unique_ptr<App_ProfileDashboard> host(zekFrame& frame, const Edition& e) {
        // The frame only hosts the dashboard, while the returned pointer owns it. Callers declare
        // the frame first, so the dashboard is destroyed before it.
        std::unique_ptr<App_ProfileDashboard> d(e.make());
        frame.getContentPanel()->addColumn(zekTablePanel::FILL, -1);
        frame.getContentPanel()->addRow(zekTablePanel::FILL, -1);
        frame.getContentPanel()->add(d.get(), 0, 0, 1, 1);
        return d;
    }
    void press(App_ProfileDashboard& d, int command) {
        ActionEvent event;
        // The tool bar is named as the source and the button's command as the id, so the dashboard
        // handles this like one of its own buttons.
        event.setSourceId(d.toolBar.getId());
        event.setId(command);
        d.actionPerformed(&event);
    }
    // Answers the next prompt with the text, or cancels it when null; its title, prompt and
    // field span out.
    void answerPrompt(const char16_t* typed, std::string* title = nullptr) {
        // Only the pointers are copied, so the title string has to live until the prompt has been
        // answered.
        then([this, typed, title] {
            auto* dialog = top<zekGetStringDialog>();
            ASSERT_NE(dialog, nullptr);
            if (title)
                *title = dialog->getTitle().toUtf8() + " | " + dialog->getPromptLabel().getText().toUtf8() +
                         " | " + std::to_string(dialog->getTextField().getRequestedColumnSpan());
            // Null cancels the prompt, whereas an empty text still presses OK; the tests use both
            // as ways to give no answer.
            if (!typed) return dialog->cancelAction();
            dialog->getTextField().setText(typed);
            dialog->getOkButton().fireAction();
        });
    }
};

// The row sizes and where each part sits, as in the editions' table.
std::string layoutOf(App_ProfileDashboard& d) {
    std::string text;
    for (int row = 0; row < d.getRowCount(); ++row) {
        // A filling row is written as "*", any other by its requested size.
        const int size = d.getRow(row).requestedSize;
        text += (row ? " " : "") + (size == zekTablePanel::FILL ? std::string("*") : std::to_string(size));
    }
    const std::pair<const char*, zekComponent*> parts[] = {{"strip", &d.titleStrip},
                                                           {"rule", &d.rule},
                                                           {"panel", d.profilePanel->getComponent()},
                                                           {"tools", &d.toolBar}};
    for (const auto& [name, part] : parts) {
        // Parts that do not sit directly in the dashboard are left out, so an edition without a
        // title shows neither strip nor rule.
        if (part->getParent() != &d) continue;
        text += std::string(" ") + name + ":" + std::to_string(part->getCellRow());
        // The last row is the first plus the span less one: a panel at row 0 that spans three rows
        // is written "panel:0-2".
        if (part->getRequestedRowSpan() > 1)
            text += "-" + std::to_string(part->getCellRow() + part->getRequestedRowSpan() - 1);
    }
    return text;
}

TEST_F(ProfileDashboards, LayoutToolBarsAndTitlesPerEdition) {
    BuiltImagesFolder images;
    RecordingScreens screens(true);
    zekString today;
    todayYmd(today);
    for (const Edition& e : editions()) {
        std::unique_ptr<App_ProfileDashboard> d(e.make());
        std::vector<std::string> buttons;
        for (const auto& item : d->toolBar.getItems()) {
            buttons.push_back(std::to_string(item.commandId) + " " + item.caption.toUtf8() + " " +
                              BuiltImagesFolder::fileName(item.imagePath));
            // The three settings joined in this order: caption shown is 1, layout is 2 and framed
            // is 0.
            EXPECT_EQ(std::to_string(item.showCaption) + std::to_string(item.layout) +
                          std::to_string(item.framed),
                      "120");
        }
        EXPECT_EQ(buttons, e.buttons) << e.name;
        EXPECT_EQ(d->getColumnCount(), 1);
        EXPECT_EQ(layoutOf(*d), e.layout) << e.name;
        // The remaining checks concern the title strip, which editions without a title do not
        // place.
        if (e.title.empty()) continue;
        EXPECT_EQ(d->titleLabel.getText().toUtf8(), e.title) << e.name;
        EXPECT_EQ(d->titleLabel.getAlignment(), 0);
        EXPECT_EQ(d->titleLabel.getFontName().toUtf8() + " " + std::to_string(d->titleLabel.getFontSize()) +
                      (d->titleLabel.isBold() ? " bold" : ""),
                  "Arial 16 bold");
        // The text is built with the same formatting function from today's date, so the check does
        // not depend on the day it runs.
        EXPECT_EQ(d->dateLabel.getText(), u"Today: " + formatDateForDisplay(today) + u"  ");
        EXPECT_EQ(d->dateLabel.getAlignment(), 2);
        EXPECT_EQ(colorToText(d->dateLabel.getForegroundColor()).toUtf8(), "128,0,0");
        ASSERT_EQ(d->titleStrip.getColumnCount(), 2);
        // The title takes the space left over, and the date keeps a fixed 200.
        EXPECT_EQ(d->titleStrip.getColumn(0).requestedSize, zekTablePanel::FILL);
        EXPECT_EQ(d->titleStrip.getColumn(1).requestedSize, 200);
        EXPECT_EQ(d->dateLabel.getCellColumn(), 1);
    }
}

// The front screen's selected customer reaches the profile panel, and the dashboard answers it.
TEST_F(ProfileDashboards, FollowTheFrontScreensCustomer) {
    class Front : public ICustomerDashboard {
    public:
        // Reports the same customer on each call, so an id of "C-9" can only have come from the
        // front screen.
        int getSelectedCustomer(zekString& id, zekString& name, int& walkIn) override {
            id = u"C-9";
            return 1;
        }
        void setCustomerChangeListener(CustomerChangeListener* l) override { listener = l; }
        void showAdministration() override {}
        CustomerChangeListener* listener = nullptr;
    };
    for (const Edition& e : editions()) {
        RecordingScreens screens(true);
        std::unique_ptr<App_ProfileDashboard> d(e.make());
        zekString id = u"stale";
        // With neither a front screen nor a customer in the panel the result is 0, and the old id
        // is emptied rather than kept.
        EXPECT_EQ(d->getSelectedCustomerId(id), 0) << e.name;
        EXPECT_EQ(id.toUtf8(), "");
        Front front;
        d->setCustomerDashboard(&front);
        // The panel itself is registered as the listener, so a change of customer goes from the
        // front screen to the panel without passing through the dashboard.
        EXPECT_EQ(front.listener, static_cast<CustomerChangeListener*>(screens.panel)) << e.name;
        // The panel has not been told of a customer at this point; the id is fetched from the
        // front screen.
        EXPECT_EQ(d->getSelectedCustomerId(id), 1) << e.name;
        EXPECT_EQ(id.toUtf8(), "C-9");
    }
}

TEST_F(ProfileDashboards, EachCommandOpensItsScreenAndRefreshesWhereItShould) {
    // Stored so that the order picker has something to hide. The grid's status column must then
    // read "Open" alone.
    add(u"OrderHeader", {{u"OrderStatus", u"Voided"}});
    const std::string order = add(u"OrderHeader", {{u"OrderStatus", u"Open"}});
    for (const Edition& e : editions()) {
        RecordingScreens screens(true);
        zekFrame frame;
        auto d = host(frame, e);
        screens.expectedOwner = d.get();
        // No front screen is set in this test, so the customer of the new order comes from the
        // panel.
        screens.panel->customerChanged(u"C-7", u"Mara", 0);
        std::vector<std::string> expected;
        press(*d, 1001);
        expected = {"new:Pickup:C-7", "refresh"};
        std::string title;
        // A cancelled prompt and an empty number open nothing and refresh nothing. Of the three
        // rounds only "1042" leaves a trace, which is why one pair is expected below.
        for (const char16_t* typed : {static_cast<const char16_t*>(nullptr), u"", u"1042"}) {
            answerPrompt(typed, &title);
            press(*d, 1002);
            EXPECT_EQ(title, "Enter the order number you wish to edit | Order Number: | 2");
        }
        expected.insert(expected.end(), {"number:1042", "refresh"});
        if (e.selectOrder) {
            // The cancelled round comes first and must add no entry; the second picks the one
            // visible order and is followed by a refresh.
            for (bool choose : {false, true}) {
                then([&] {
                    SearchDialog* dialog = top<SearchDialog>();
                    ASSERT_NE(dialog, nullptr);
                    EXPECT_EQ(column(dialog->grid, u"OrderStatus"), "Open") << "voided orders are hidden";
                    if (!choose) return dialog->cancelAction();
                    dialog->grid.selectRow(0);
                    dialog->selectButton.fireAction();
                });
                press(*d, e.selectOrder);
            }
            expected.insert(expected.end(), {"order:" + order, "refresh"});
        }
        // Only the jewelry edition has a repair command; the others hold 0 here.
        if (e.repair) {
            press(*d, e.repair);
            expected.insert(expected.end(), {"repair:", "refresh"});
        }
        press(*d, e.quote);
        press(*d, e.layaway);
        // Two commands but one refresh, placed last: showing the layaways refreshes the panel,
        // showing the quotes does not.
        expected.insert(expected.end(), {"quote", "layaway", "refresh"});
        // No button has this number, so it must leave the list unchanged.
        press(*d, 1099);
        // The whole sequence is compared at once, so an extra, missing or misplaced refresh fails
        // as well.
        EXPECT_EQ(screens.calls, expected) << e.name;
    }
}

TEST_F(ProfileDashboards, WithoutAProfilePanelNewOrderHasNoCustomer) {
    RecordingScreens screens(false);
    App_Dashboard_Pos d;
    screens.expectedOwner = &d;
    press(d, 1001);
    // Without a panel the customer part is empty, and no refresh follows the new order.
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"new:Pickup:"}));
    zekString id = u"stale";
    EXPECT_EQ(d.getSelectedCustomerId(id), 0);
    EXPECT_EQ(id.toUtf8(), "");
}

TEST_F(ProfileDashboards, PriceAndInventoryChecksShowTheProduct) {
    // The quantities are fractions on purpose: 7.9 is shown as 7, and the -2.5 of the next product
    // as -2, where rounding down would give -3. Prices get two decimals, so 12.5 becomes "12.50".
    add(u"Product",
        {{u"Sku", u"RING-1"}, {u"Name", u"Gold Ring"}, {u"Price", u"12.5"}, {u"CurrentInventory", u"7.9"}});
    add(u"Product",
        {{u"Sku", u"OWED-2"}, {u"Name", u"Back Order"}, {u"Price", u"3"}, {u"CurrentInventory", u"-2.5"}});
    struct Case {
        int command;
        const char16_t* sku;
        std::string title, text, caption;
        MessageKind kind;
    };
    // Both commands show the same facts and differ only in order: 1006 puts the price first, 1007
    // the quantity. An unknown Sku gives an error box without a caption.
    const std::vector<Case> cases = {
        {1006, u"RING-1", "Price Check... | Product Sku | 2",
         "Product Name:\n     Gold Ring\n\nPrice Per Unit:\n     12.50\n\nAvailable Quantity:\n     7",
         "Product Information", MessageKind::Information},
        {1007, u"RING-1", "Inventory Check... | Product Sku | 2",
         "Product Name:\n     Gold Ring\n\nAvailable Quantity:\n     7\n\nPrice Per Unit:\n     12.50",
         "Product Information", MessageKind::Information},
        // Cut towards zero.
        {1007, u"OWED-2", "Inventory Check... | Product Sku | 2",
         "Product Name:\n     Back Order\n\nAvailable Quantity:\n     -2\n\nPrice Per Unit:\n     3.00",
         "Product Information", MessageKind::Information},
        {1006, u"NOPE", "Price Check... | Product Sku | 2",
         "Unable to lookup the product for the entered Sku ", "", MessageKind::Error},
    };
    RecordingScreens screens(false);
    for (const Edition& e : editions()) {
        // Editions without a price check are skipped; their numbers mean other things, such as
        // 1006 for Layaway in title rental.
        if (!e.priceCheck) continue;
        zekFrame frame;
        auto d = host(frame, e);
        for (const Case& c : cases) {
            // Cleared for each case so that the check for exactly one box counts only this
            // command.
            messages.boxes.clear();
            std::string title;
            answerPrompt(c.sku, &title);
            press(*d, c.command);
            EXPECT_EQ(title, c.title);
            ASSERT_EQ(messages.boxes.size(), 1u) << e.name;
            EXPECT_EQ(messages.boxes[0].text, c.text);
            EXPECT_EQ(messages.boxes[0].caption, c.caption);
            EXPECT_EQ(messages.boxes[0].kind, c.kind);
        }
        messages.boxes.clear();
        // An empty Sku and a cancelled prompt end quietly, unlike an unknown Sku, which shows the
        // error.
        answerPrompt(u"");
        press(*d, 1006);
        answerPrompt(nullptr);
        press(*d, 1007);
        EXPECT_TRUE(messages.boxes.empty());
    }
    // The checks answer with message boxes alone and open none of the recorded screens.
    EXPECT_TRUE(screens.calls.empty());
}

} // namespace
