// The administration page: its buttons per edition, the rights they test and what they open.
#include "app/shell/App_AdminPanel.h"
#include "app/shell/MorvaneMainFrame.h"
#include "app/shell/screenServices.h"
#include "shellFixture.h"

#include <map>
#include <memory>
#include <set>

using shelltest::utf8;

namespace {

// Notes every screen the page asks for.
struct Opened : ISettingsScreens, IInventoryScreens, IEmployeeScreens, IEditionModuleScreens, IReportScreens {
    // One entry per call, in call order: the screen's name, then the arguments. Calls that this
    // struct does not override leave no entry.
    std::vector<std::string> log;
    int showProduct(zekComponent*, int value) override { return note("product " + std::to_string(value)); }
    int showProductAddOns(zekComponent*) override { return note("add-ons"); }
    int showModifierSetup(zekComponent*) override { return note("modifiers"); }
    int showCategories(zekComponent*, const zekString& type, int mode) override {
        return note("categories " + utf8(type) + " " + std::to_string(mode));
    }
    int showSuppliers(zekComponent*, int mode) override { return note("suppliers " + std::to_string(mode)); }
    int showGenericTypes(zekComponent*, const zekString& list, const zekString& title, const zekString& item,
                         int w, int h) override {
        return note("types " + utf8(list) + " " + utf8(title) + " " + utf8(item) + " " + std::to_string(w) +
                    "x" + std::to_string(h));
    }
    int showEmployees(zekComponent*, int value) override {
        return note("employees " + std::to_string(value));
    }
    int showEmployeeSchedule(zekComponent*) override { return note("schedule"); }
    int showTimeOff(zekComponent*) override { return note("time-off"); }
    int showLoanCalculator(zekComponent*) override { return note("loan calculator"); }
    int showReportViewer(zekComponent*) override { return note("report viewer"); }
    // Logs and answers 0 without opening a window, so a click returns at once and no step has to
    // be queued to close a screen.
    int note(const std::string& what) {
        log.push_back(what);
        return 0;
    }
};

// Keeps the id passed with each exit event, so a test can check both how often the page handed
// back and which id it gave.
struct ExitRecorder : ExitEventListener {
    std::vector<std::int64_t> ids;
    void onExit(std::int64_t id) override { ids.push_back(id); }
};

// An empty cell gives an empty string, which lets the table of cases use "" for "no button here".
std::string at(const std::map<std::pair<int, int>, std::string>& placed, int column, int row) {
    auto found = placed.find({column, row});
    return found == placed.end() ? std::string() : found->second;
}

// Registers one recorder as all five screen services, so clicks that lead to different services
// end up in a single log and their order can be compared.
class AdminPanel : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        setSettingsScreens(&opened);
        setInventoryScreens(&opened);
        setEmployeeScreens(&opened);
        setEditionModuleScreens(&opened);
        setReportScreens(&opened);
    }
    void TearDown() override {
        // All five pointers lead to `opened`, a member of this fixture, and are cleared before the
        // base tears down.
        setSettingsScreens(nullptr);
        setInventoryScreens(nullptr);
        setEmployeeScreens(nullptr);
        setEditionModuleScreens(nullptr);
        setReportScreens(nullptr);
        ShellTest::TearDown();
    }
    // Maps (column, row) to the caption of the button there. On the way it checks that no two
    // buttons share a cell, since emplace refuses a key already taken, and that the cell in the
    // page's own entry list matches the cell set on the button itself.
    static std::map<std::pair<int, int>, std::string> cells(const App_AdminPanel& panel) {
        std::map<std::pair<int, int>, std::string> out;
        for (const App_AdminPanel::Entry& entry : panel.getEntries()) {
            EXPECT_TRUE(out.emplace(std::make_pair(entry.column, entry.row), utf8(entry.caption)).second)
                << "two buttons in one cell: " << utf8(entry.caption);
            EXPECT_EQ(entry.button->getCellColumn(), entry.column);
            EXPECT_EQ(entry.button->getCellRow(), entry.row);
        }
        return out;
    }
    // Finds the button by its caption in the current edition, so the wording must fit that
    // edition: "Suppliers" is "Suppliers and Carriers" in the cellular one. A missing button ends
    // this helper but not the test.
    void click(App_AdminPanel& panel, const char16_t* caption) {
        zekButton* button = panel.findButton(caption);
        ASSERT_NE(button, nullptr) << utf8(caption);
        ActionEvent event;
        event.setSourceId(button->getId());
        panel.actionPerformed(&event);
    }

    Opened opened;
};

TEST_F(AdminPanel, EachEditionPlacesItsButtons) {
    // Captions that must be absent from the gas station's page, wherever they sit in the other
    // editions.
    const std::set<std::string> notAtTheGasStation{
        "Expense History",   "Import Data",       "Department Setup",    "Category Setup",
        "Product Add-ons",   "Product Modifiers", "Stock Adjustment(s)", "Purchase Orders",
        "Receive Inventory", "Received Inventory"};
    struct Case {
        const char16_t* edition;
        int fulfilment;
        const char* suppliers;
        // The cell at column 7, row 1, whose button depends on both the edition and the fulfilment
        // switch.
        const char* cell71; // "" for an empty cell
        bool addOns;
        bool modifiers;
        bool gasStation;
    };
    // The second row differs from the first only in letter case, so edition keys compare without
    // regard to it. The two restaurant rows show that fulfilment puts "Ship Order" in the cell
    // that otherwise holds "Floor Layout". An empty key gives the same expected values as the
    // retail edition.
    const std::vector<Case> cases{
        {u"QuvoCellular", 0, "Suppliers and Carriers", "", true, false, false},
        {u"quvocellular", 0, "Suppliers and Carriers", "", true, false, false},
        {u"QuvoRetail", 0, "Suppliers", "", true, false, false},
        {u"QuvoRestaurant", 0, "Suppliers", "Floor Layout", true, true, false},
        {u"QuvoRestaurant", 1, "Suppliers", "Ship Order", true, true, false},
        {u"QuvoSalon", 0, "Suppliers", "", false, false, false},
        {u"QuvoGasStation", 0, "Suppliers", "", true, false, true},
        {u"QuvoWholesale", 1, "Suppliers", "Ship Order", true, false, false},
        {u"", 0, "Suppliers", "", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.edition) + " fulfilment " + std::to_string(c.fulfilment));
        // Edition and fulfilment belong to the one shared App_Software instance, so they are set
        // for each case before a new panel is created.
        App_Software::getInstance()->setEditionKeyForTesting(c.edition);
        App_Software::getInstance()->setFulfillmentEnabled(c.fulfilment);
        App_AdminPanel panel;
        auto placed = cells(panel);
        EXPECT_EQ(utf8(panel.getTitleLabel().getText()), "Settings");
        EXPECT_EQ(at(placed, 3, 15), c.suppliers);
        EXPECT_EQ(at(placed, 7, 1), c.cell71);
        EXPECT_EQ(at(placed, 9, 19), "Exit Administration");
        EXPECT_EQ(at(placed, 1, 1), "Company Profile");
        EXPECT_EQ(at(placed, 5, 19), "Reports");
        std::set<std::string> captions;
        for (const auto& cell : placed) captions.insert(cell.second);
        // The gas station's row has addOns set, yet the button is not expected there: true &&
        // !true gives a count of 0. Each other row follows its addOns value.
        EXPECT_EQ(captions.count("Product Add-ons"), c.addOns && !c.gasStation ? 1u : 0u);
        EXPECT_EQ(captions.count("Product Modifiers"), c.modifiers ? 1u : 0u);
        if (c.gasStation) {
            for (const std::string& absent : notAtTheGasStation)
                EXPECT_EQ(captions.count(absent), 0u) << absent;
            // The gas station has "Product Setup" at row 11, the cell where the other editions
            // have "Stock Adjustment(s)"; there it sits at row 5.
            EXPECT_EQ(at(placed, 9, 11), "Product Setup");
            EXPECT_EQ(at(placed, 9, 1), "Gas Station Settings");
            EXPECT_EQ(at(placed, 9, 7), "Fuel Pump Setup");
        } else {
            EXPECT_EQ(at(placed, 9, 5), "Product Setup");
            EXPECT_EQ(at(placed, 9, 11), "Stock Adjustment(s)");
            EXPECT_EQ(at(placed, 5, 9), "Expense History");
            EXPECT_EQ(captions.count("Fuel Type Setup"), 0u);
        }
        // Buttons sit in the button columns and rows only.
        for (const auto& cell : placed) {
            EXPECT_EQ(cell.first.first % 2, 1) << cell.second;
            EXPECT_EQ(cell.first.second % 2, 1) << cell.second;
        }
        // Each entry holds just the image's file name; the button must have the full path below
        // the images folder.
        for (const App_AdminPanel::Entry& entry : panel.getEntries())
            EXPECT_EQ(utf8(entry.button->getImagePath()),
                      utf8(folder.text()) + "/images/" + utf8(entry.image));
    }
}

TEST_F(AdminPanel, AGuardedButtonNeedsItsRight) {
    // The restaurant is used because its page has all three buttons under test; the cases above
    // expect "Product Modifiers" in no other edition.
    App_Software::getInstance()->setEditionKeyForTesting(u"QuvoRestaurant");
    // The clerk is given one right only, "EditSuppliers", so anything else that opens for this
    // user needs no right.
    zekString clerk = addEmployee(u"ann", u"a1", u"1", {u"EditSuppliers"});
    App_AdminPanel panel;
    struct Case {
        const char16_t* caption;
        const char* opened;
    };
    const std::vector<Case> cases{{u"Product Setup", "product 0"},
                                  {u"Product Add-ons", "add-ons"},
                                  {u"Product Modifiers", "modifiers"}};
    // An employee without "EditProducts" is refused by all three alike.
    getApplication().setCurrentUser(clerk, u"ann");
    for (const Case& c : cases) {
        // Cleared for every case, so the size check means exactly one box for each click.
        messages.boxes.clear();
        click(panel, c.caption);
        ASSERT_EQ(messages.boxes.size(), 1u) << utf8(c.caption);
        EXPECT_EQ(messages.boxes[0].caption, "Unauthorized");
        EXPECT_EQ(messages.boxes[0].text, "You do not have the proper permissions to access this feature");
        EXPECT_EQ(messages.boxes[0].kind, MessageKind::Error);
    }
    // The refusal comes before the screen service is called, so nothing at all was logged.
    EXPECT_TRUE(opened.log.empty());
    // Its own right and the unguarded buttons open their screens.
    messages.boxes.clear();
    // This first click uses the clerk's one right; the other three buttons have no guard.
    click(panel, u"Suppliers");
    click(panel, u"Category Setup");
    click(panel, u"Customer Terms");
    click(panel, u"Job Titles");
    EXPECT_TRUE(messages.boxes.empty());
    // The "types" entries read list, title, item name and size: both lists go through the same
    // call and differ in their arguments, 900 wide for the terms and 600 for the job titles.
    EXPECT_EQ(opened.log,
              (std::vector<std::string>{"suppliers 0", "categories STOCK 1",
                                        "types CustomerConsentTermType Customer Terms Term 900x400",
                                        "types JobTitleType Job Titles Title 600x400"}));

    // The built-in administrator passes every test.
    opened.log.clear();
    // The user with key "0" was given no rights in this test, yet the same three clicks now reach
    // their screens.
    getApplication().setCurrentUser(u"0", u"TOLVE");
    for (const Case& c : cases) click(panel, c.caption);
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(opened.log, (std::vector<std::string>{"product 0", "add-ons", "modifiers"}));
}

TEST_F(AdminPanel, TheMenusOpenTheChosenScreenAndTheRightComesFirst) {
    shelltest::ScriptedMenus menus;
    MorvaneMainFrame frame; // the menus' window
    frame.buildPages();
    App_AdminPanel& panel = frame.getAdminPanel();
    // An employee without any rights, so the Employees button must refuse.
    getApplication().setCurrentUser(addEmployee(u"ann", u"a1", u"1"), u"ann");
    click(panel, u"Employees");
    EXPECT_TRUE(menus.shown.empty()) << "refused before the menu opens";
    ASSERT_EQ(captions(), (std::vector<std::string>{"Unauthorized"}));

    getApplication().setCurrentUser(u"0", u"TOLVE");
    // One answer for each menu opened, in click order. The values are the items' command numbers,
    // not their positions: the Utilities menu has two items, yet 3 opens the loan calculator. A 0
    // means that the menu was closed without a choice.
    menus.choices = {2, 0, 2, 3};
    click(panel, u"Employees");
    click(panel, u"Employees");
    click(panel, u"Reports");
    click(panel, u"Utilities");
    ASSERT_EQ(menus.shown.size(), 4u);
    // A "-" is a separator line. The second menu shown is the Employees menu again, so it is not
    // compared.
    EXPECT_EQ(menus.shown[0],
              (std::vector<std::string>{"Setup", "-", "Schedule", "-", "Vacations/Time-off"}));
    EXPECT_EQ(menus.shown[2], (std::vector<std::string>{"Exportable Reports", "Other Reports", "-",
                                                        "Customer Activity Report"}));
    EXPECT_EQ(menus.shown[3], (std::vector<std::string>{"Loan Payment Calculator", "Standard Calculator"}));
    // Four menus but three screens: the second click on Employees was answered with 0 and opened
    // nothing.
    EXPECT_EQ(opened.log, (std::vector<std::string>{"schedule", "report viewer", "loan calculator"}));
}

TEST_F(AdminPanel, ExitAdministrationHandsBackWithThePagesId) {
    App_AdminPanel panel;
    click(panel, u"Exit Administration"); // no listener: nothing
    ExitRecorder exits;
    panel.setExitEventListener(&exits);
    click(panel, u"Exit Administration");
    // The id handed back is the page's own, not the button's. There is only one entry, so the
    // earlier click made without a listener was dropped and not delivered later.
    EXPECT_EQ(exits.ids, (std::vector<std::int64_t>{panel.getId()}));
    // Events of other sources are ignored.
    ActionEvent stray;
    // An id that belongs to none of the page's buttons: the event must cause neither an exit nor a
    // message.
    stray.setSourceId(-5);
    panel.actionPerformed(&stray);
    EXPECT_EQ(exits.ids.size(), 1u);
    EXPECT_TRUE(messages.boxes.empty());
}

} // namespace
