// The front screen: its tool bar per edition and over repeated logins, the theme file, and the
// customer search that stands in for a dashboard in an unknown edition.
#include "app/shell/App_Software.h"
#include "app/shell/dashboards/App_CustomerDashboard.h"
#include "app/shell/screenServices.h"
#include "foundation/themes.h"
#include "support/searchFixtures.h"
#include "ui/dialogs/zekGetNoteDialog.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/dialogs/zekMultipleInputDialog.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// Switches the one App_Software instance to another edition for its own lifetime. The old edition
// is read before it is replaced and put back on destruction. Declare it before the screen it is
// meant for: the screen is then built in that edition and destroyed before the old one returns.
class Edition {
public:
    explicit Edition(const char16_t* key) {
        previous = App_Software::getInstance()->getEdition();
        App_Software::getInstance()->setEditionKeyForTesting(key);
    }
    ~Edition() { App_Software::getInstance()->setEditionKeyForTesting(previous); }

private:
    zekString previous;
};

// Commands as the tool bar holds them: captions of buttons and drop-downs, "|" for a line,
// "_N" for a gap of N pixels.
std::string toolBarText(const zekToolBar& bar) {
    std::string text;
    for (const auto& item : bar.getItems()) {
        // The space goes in front of an item once something is written, so neither end has one:
        // the caption Settings, a line and a gap of 10 give "Settings | _10".
        if (!text.empty()) text += " ";
        if (item.kind == zekToolBar::SEPARATOR_LINE)
            text += "|";
        else if (item.kind == zekToolBar::GAP)
            text += "_" + std::to_string(item.gapWidth);
        else
            text += item.caption.toUtf8();
    }
    return text;
}

// Notes a change as id/name/walk-in flag. The walk-in customer comes with an empty name, which
// gives 99999999//1.
class RecordingListener : public CustomerChangeListener {
public:
    void customerChanged(const zekString& id, const zekString& name, int walkIn) override {
        heard.push_back(id.toUtf8() + "/" + name.toUtf8() + "/" + std::to_string(walkIn));
    }
    std::vector<std::string> heard;
};

class RecordingScreens : public ISalesScreens {
public:
    RecordingScreens() { setSalesScreens(this); }
    ~RecordingScreens() override { setSalesScreens(nullptr); }
    int openOrder(zekComponent*, const zekString& orderId, App_OrderSavelistener*) override {
        opened.push_back(orderId.toUtf8());
        return 1;
    }
    std::vector<std::string> opened;
};

class FrontScreen : public SearchFixture {
protected:
    // Row by row, the card's cells that hold text, joined by bars. Empty cells leave no trace, so
    // a value that is missing shortens the text instead of showing as two bars.
    std::string cardText(App_CustomerDashboard& screen) {
        std::string text;
        for (const auto& row : screen.card.getRows())
            for (const auto& cell : row.cells)
                if (cell.text.length() > 0) text += (text.empty() ? "" : "|") + cell.text.toUtf8();
        return text;
    }
};

TEST_F(FrontScreen, ToolBarByEditionStaysTheSameOverLogins) {
    const std::string head = "Settings | Change Password";
    const std::string logout = "_10 | Logout _10 | Clock In/Out";
    const std::string shift = " | _10 Shift Opening/Closing |";
    struct Case {
        const char16_t* edition;
        std::string expected;
        int searchShown;
    };
    const std::vector<Case> cases = {
        {u"QuvoCellular", head + " " + logout + shift, 0},
        {u"QuvoGasStation", head + " " + logout, 0},
        {u"QuvoWholesale", head + " " + logout, 0},
        {u"QuvoRental", head + " _10 | Return Rental " + logout + shift, 0},
        {u"QuvoRestaurant", head + " " + logout + shift + " _20 Kitchen Monitor _10 Main Menu", 0},
        {u"QuvoSalon", head + " " + logout + shift + " _20 Send Reminders", 0},
        {u"SomeoneElse", head + " " + logout, 1},
    };
    for (const Case& c : cases) {
        Edition edition(c.edition);
        App_CustomerDashboard screen;
        // A login fills the tool bar anew. If it added to what was there, the second round would
        // show the commands twice.
        for (int login = 0; login < 3; ++login) {
            screen.onLogin();
            EXPECT_EQ(toolBarText(screen.toolBar), c.expected)
                << zekString(c.edition).toUtf8() << " login " << login;
        }
        EXPECT_EQ(screen.toolBar.getSpinnerValues().size(), 6u);
        EXPECT_EQ(screen.showsCustomerSearch, c.searchShown);
        EXPECT_EQ(screen.canLeave(), 1);
        // The results table is a member and so exists in any edition; having a parent is what
        // tells that it was placed on the screen.
        EXPECT_EQ(screen.results.getParent() != nullptr, c.searchShown == 1);
    }
}

TEST_F(FrontScreen, ThemeChoiceRewritesTheThemeFileWhole) {
    App_CustomerDashboard screen;
    screen.onLogin();
    const std::string path = database.records.folder() + "/AppTheme.ini";
    getApplication().setFolders(wide(database.records.folder()), u"", u"");
    {
        // The section [Other] must be gone afterwards. The inner block closes the stream, so these
        // bytes are in the file before the screen writes it.
        std::ofstream old(path);
        old << "[Other]\nKey=1\n";
    }
    screen.spinnerValueChanged(screen.toolBar.getId() + 1, u"blue");
    screen.spinnerValueChanged(screen.toolBar.getId(), u"flat");
    std::ifstream in(path);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string text = bytes.str();
    // Lines may end in CR LF or in LF; with the CR taken out one expected text fits both.
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    EXPECT_EQ(text, "[Theme]\nAvailableColors=silver|gold|244,250,210|197,188,142|214,225,199|60,98,143\n"
                    "DefaultColor=flat\n");
    EXPECT_TRUE(isFlatTheme());
    // The theme is held outside the screen and would otherwise stay flat for the tests that
    // follow.
    setColorTheme(u"silver");
}

class CustomerSearch : public FrontScreen {
protected:
    void SetUp() override {
        ids["Sam"] = addCustomer(u"Sam", u"Smith", u"555-1");
        ids["Ann"] = addCustomer(u"Ann", u"Smart", u"444-2");
        ids["Bo"] = addCustomer(u"Bo", u"Jones", u"555-3");
        // Old fits the searches for 555 and Smi by his values; added with false as the last
        // argument, he must show up in neither.
        ids["Old"] = addCustomer(u"Old", u"Smithy", u"555-4", false);
        // In a window, as on the page "Main", so that its dialogs have an owner.
        owner.getContentPanel()->addColumn(zekTablePanel::FILL, -1);
        owner.getContentPanel()->addRow(zekTablePanel::FILL, -1);
        owner.getContentPanel()->add(&screen, 0, 0, 1, 1);
        screen.onLogin();
        screen.setCustomerChangeListener(&listener);
    }
    // The event carries no more than the field's id, so the text has to be in the field before the
    // screen is told.
    void type(zekTextField& field, const char16_t* text) {
        field.setText(text);
        ChangeEvent event;
        event.setSourceId(field.getId());
        screen.dataChanged(&event);
    }

    // Members are built in this order: the edition must be set before the screen exists, and the
    // customer search is shown because that edition is unknown.
    Edition edition{u"UnknownEdition"};
    App_CustomerDashboard screen;
    RecordingListener listener;
    std::map<std::string, std::string> ids;
};

TEST_F(CustomerSearch, TypingNarrowsByEveryFilledField) {
    // Jones with 555-3 and Smith with 555-1 fit, Smart with 444-2 does not. Once sm is typed as
    // well, Smart fits the name but still fails the telephone, so Smith alone is left; the case of
    // the letters does not matter.
    type(screen.telephoneField, u"555");
    EXPECT_EQ(sortedJoined(column(screen.results, u"LastName")), "Jones|Smith");
    type(screen.lastNameField, u"sm");
    EXPECT_EQ(column(screen.results, u"LastName"), "Smith");
    // A new search by telephone alone would bring Jones back, so emptying a field must not start
    // one.
    type(screen.lastNameField, u"");
    EXPECT_EQ(column(screen.results, u"LastName"), "Smith") << "a cleared field keeps the list";
    // The apostrophe has to reach the query as part of the value, not as the end of a quoted text.
    // No first name fits it, so the list empties.
    type(screen.firstNameField, u"O'");
    EXPECT_EQ(column(screen.results, u"LastName"), "");
}

TEST_F(CustomerSearch, ChoosingARowSelectsOnceAndTheWalkInHasNoRow) {
    type(screen.lastNameField, u"Smi");
    ASSERT_EQ(screen.results.getRowCount(), 1);
    screen.buttonCellPressed(&screen.results, 0, u"Select");
    screen.buttonCellPressed(&screen.results, 0, u"Select");
    EXPECT_EQ(cardText(screen), "Sam Smith|1 Main St|555-1");
    ASSERT_EQ(listener.heard.size(), 1u) << "the same customer again changes nothing";
    EXPECT_EQ(listener.heard[0], ids["Sam"] + "/Sam Smith/0");

    // An unknown id leaves the selection as it is. The id 99999999 has no row either, but it
    // stands for the walk-in customer and puts fixed texts on the card.
    screen.selectCustomer(u"no such id");
    EXPECT_EQ(screen.selectedId.toUtf8(), ids["Sam"]);
    screen.selectCustomer(u"99999999");
    EXPECT_EQ(cardText(screen), "Walk-in Customer|Address Unknown|Telephone Unknown");
    zekString id, name;
    int walkIn = 0;
    EXPECT_EQ(screen.getSelectedCustomer(id, name, walkIn), 1);
    EXPECT_EQ(name.toUtf8(), "Walk-in Customer");
    EXPECT_EQ(walkIn, 1);
    EXPECT_EQ(listener.heard.back(), "99999999//1");
}

TEST_F(CustomerSearch, ButtonsRefuseWithoutAFittingCustomer) {
    RecordingScreens sales;
    const std::string order = add(u"OrderHeader", {{u"CustomerID", u"99999999"}, {u"OrderStatus", u"Open"}});
    // The order number as a user types it, as against the row id in order. The form is given the
    // number, and the sales screen must be opened with the row id.
    const std::string number = nativeIdOf("OrderHeader", order);
    auto press = [&](zekButton& button) {
        ActionEvent event;
        event.setSourceId(button.getId());
        screen.actionPerformed(&event);
    };
    auto answerOrderForm = [&](const std::string& orderNumber) {
        // Runs inside press, after this lambda has returned, so the number is copied.
        then([&, orderNumber] {
            auto* form = top<zekMultipleInputDialog>();
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->getTitle().toUtf8(), "Enter the order number or order ID and click OK");
            form->getTextField(0).setText(wide(orderNumber));
            form->getOkButton().fireAction();
        });
    };
    // The steps build on one another on one screen. The first four find no customer selected;
    // editing the walk-in customer's order then selects that customer, so the last step is refused
    // with another caption than the first.
    struct Step {
        const char* name;
        std::function<void()> act;
        std::string caption; // of the one box, "" for none
    };
    const std::vector<Step> steps = {
        {"edit without a customer", [&] { press(screen.editCustomerButton); }, "No selected customer"},
        {"order without a customer", [&] { press(screen.newOrderButton); }, "No customer selected"},
        {"e-mail without a customer", [&] { press(screen.sendEmailButton); }, "No customer selected"},
        {"edit order with both fields empty",
         [&] {
             answerOrderForm("");
             press(screen.editOrderButton);
         },
         "Order not found"},
        {"edit order of the walk-in customer",
         [&] {
             answerOrderForm(number);
             press(screen.editOrderButton);
         },
         ""},
        {"edit the walk-in customer", [&] { press(screen.editCustomerButton); },
         "No valid customer is selected"},
    };
    for (const Step& step : steps) {
        messages.boxes.clear();
        step.act();
        if (step.caption.empty()) {
            EXPECT_TRUE(messages.boxes.empty()) << step.name;
        } else {
            ASSERT_EQ(messages.boxes.size(), 1u) << step.name;
            EXPECT_EQ(messages.boxes[0].caption, step.caption) << step.name;
        }
    }
    ASSERT_EQ(sales.opened.size(), 1u);
    EXPECT_EQ(sales.opened[0], order);
    EXPECT_EQ(cardText(screen), "Walk-in Customer|Address Unknown|Telephone Unknown");
}

// Answers with present and leaves the settings record as it came, which is enough here: the
// dialogs are cancelled before anything could be sent.
class EmailSettingsOnOff : public ISettingsScreens {
public:
    EmailSettingsOnOff() { setSettingsScreens(this); }
    ~EmailSettingsOnOff() override { setSettingsScreens(nullptr); }
    int loadEmailSettings(EmailSettingsRecord&) override { return present; }
    int present = 1;
};

TEST_F(CustomerSearch, SendEmailAsksForWhatItLacks) {
    EmailSettingsOnOff settings;
    const std::string mailed =
        add(u"Customer", {{u"FirstName", u"Mia"}, {u"LastName", u"Mail"}, {u"Email", u"mia@example.com"}});
    struct Case {
        const char* name;
        std::string customer;
        int settingsPresent;
        std::string
            dialogTitle; // of the dialog that opens and is cancelled ("<note>" for the text); "" for none
        std::string box; // caption of the one message, "" for none
    };
    const std::vector<Case> cases = {
        {"no e-mail settings: silent", ids["Sam"], 0, "", ""},
        {"a customer without an address", ids["Sam"], 1, "", "Email address not configured"},
        {"the walk-in customer is asked for one", "99999999", 1, "Please enter the email address", ""},
        {"a customer with an address writes the text", mailed, 1, "<note>", ""},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        settings.present = c.settingsPresent;
        screen.selectCustomer(wide(c.customer));
        std::string title = "";
        // Queued just where a dialog is expected, since a step that no dialog plays would still be
        // in the script at the check below.
        if (!c.dialogTitle.empty())
            then([&] {
                // The newest window, taken without its exact type because the cases open different
                // dialogs. The note dialog is told by its class and not by its title.
                zekWindow* dialog = scope.platform.live.back()->getUserData();
                title = dialog->getTitle().toUtf8();
                if (dynamic_cast<zekGetNoteDialog*>(dialog)) title = "<note>";
                dialog->cancelAction();
            });
        ActionEvent event;
        event.setSourceId(screen.sendEmailButton.getId());
        screen.actionPerformed(&event);
        EXPECT_EQ(title, c.dialogTitle) << c.name;
        EXPECT_TRUE(scope.platform.script.empty()) << c.name;
        if (c.box.empty()) {
            EXPECT_TRUE(messages.boxes.empty()) << c.name;
        } else {
            ASSERT_EQ(messages.boxes.size(), 1u) << c.name;
            EXPECT_EQ(messages.boxes[0].caption, c.box) << c.name;
        }
    }
}

} // namespace
