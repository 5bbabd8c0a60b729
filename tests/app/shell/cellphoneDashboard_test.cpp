// The cellular dashboard over a schema-built SQLite file: which rows each view lists, the
// look-ups, the reloads after the entry screens, and the front screen hosting it.
#include "app/shell/App_Software.h"
#include "app/shell/SearchDialog.h"
#include "app/shell/dashboards/App_CustomerDashboard.h"
#include "app/shell/dashboards/App_Dashboard_Cellphone.h"
#include "app/shell/screenServices.h"
#include "support/searchFixtures.h"
#include "ui/dialogs/zekGetStringDialog.h"

#include <functional>
#include <memory>

namespace {

// Answers each entry screen with the next saved flag and notes what it was opened on.
class RecordingScreens : public IEditionModuleScreens, public ISalesScreens {
public:
    // One object fills both global screen slots, and the destructor empties them again. The tests
    // declare it before the dashboard, so the slots stay filled for the dashboard's whole life.
    RecordingScreens() {
        setEditionModuleScreens(this);
        setSalesScreens(this);
    }
    ~RecordingScreens() override {
        setEditionModuleScreens(nullptr);
        setSalesScreens(nullptr);
    }
    // The call is noted first, then onOpen stores its rows, and only then does the answer go back.
    // Whatever the dashboard reloads afterwards therefore finds those rows in the database.
    int showAirtimePayment(zekComponent*, const zekString& number) override {
        calls.push_back("airtime:" + number.toUtf8());
        if (onOpen) onOpen();
        return saved;
    }
    int showRepairOrder(zekComponent*, const zekString& number) override {
        calls.push_back("repair:" + number.toUtf8());
        if (onOpen) onOpen();
        return saved;
    }
    // The parts are joined without separators, so a sale with no customer, no lines and no
    // reference is noted as "pickup:0". The 0 is the number of lines.
    int newPickupOrder(zekComponent*, const zekString& customerId, zekString&,
                       const std::vector<zekString>& lines, const zekString& referenceId,
                       const zekString& referenceType, App_OrderSavelistener*) override {
        calls.push_back("pickup:" + customerId.toUtf8() + std::to_string(lines.size()) +
                        referenceId.toUtf8() + referenceType.toUtf8());
        return 1;
    }
    int openOrder(zekComponent*, const zekString& id, App_OrderSavelistener*) override {
        calls.push_back("order:" + id.toUtf8());
        return 1;
    }
    int openOrderByNumber(zekComponent*, const zekString& number, App_OrderSavelistener*) override {
        calls.push_back("number:" + number.toUtf8());
        return 1;
    }
    std::vector<std::string> calls;
    std::function<void()> onOpen;
    // The answer of both entry screens: 0 for closed without saving, 1 for saved.
    int saved = 0;
};

// Rows are written through the fixture's database, and events are handed straight to the
// dashboard's handlers. Each test builds its dashboard after its first rows because the
// constructor already loads both lists.
class CellphoneDashboard : public SearchFixture {
protected:
    void SetUp() override { customer = addCustomer(u"Mara", u"Lint", u"5550001111"); }

    // The returned text is the row's zekuid, which the UPDATE statements select on. The grid's
    // itemid is a different value, and nativeIdOf() turns the one into the other.
    std::string addPayment(const zekString& imei, const zekString& phone, const zekString& day,
                           const zekString& reference = u"") {
        return add(u"AirtimePayment", {{u"CustomerID", wide(customer)},
                                       {u"IMEI", imei},
                                       {u"Telephone", phone},
                                       {u"Description", u"Prepaid"},
                                       {u"ReferenceNumber", reference},
                                       {u"EntryDate", day},
                                       {u"PaymentAmount", u"25.00"}});
    }
    // The default day is later than the November days used elsewhere, so a repair added without a
    // day sorts above those. DoubleClickReloadsOnlyAfterASave depends on this.
    std::string addRepair(const zekString& imei, const zekString& status, const zekString& returned,
                          const zekString& day = u"20261201") {
        return add(u"RepairOrder", {{u"CustomerID", wide(customer)},
                                    {u"IMEI", imei},
                                    {u"Telephone", u"5552223333"},
                                    {u"Description", u"Screen"},
                                    {u"RepairStatus", status},
                                    {u"ReturnedToOwner", returned},
                                    {u"EntryDate", day}});
    }
    // A failed ASSERT inside a helper returns from the helper only. The test is marked as failed
    // but runs on with the data unchanged.
    void exec(const std::string& sql) { ASSERT_TRUE(database.records.exec(sql)) << sql; }
    static zekString wide(const std::string& text) { return zekString::utf8ToWide(text); }

    // The handler tells sources apart by component id and tool bar entries by command. The look-up
    // buttons need no command, hence the default of 0.
    void press(App_Dashboard_Cellphone& d, zekComponent& source, int command = 0) {
        ActionEvent event;
        event.setSourceId(source.getId());
        event.setId(command);
        d.actionPerformed(&event);
    }
    // Only the field in question is written, and the other keeps its earlier text. A telephone
    // look-up after an IMEI look-up thus also shows that the two are not combined.
    void find(App_Dashboard_Cellphone& d, const char16_t* text, int byImei = 1) {
        (byImei ? d.imeiField : d.telephoneField).setText(text);
        press(d, byImei ? d.findImeiButton : d.findTelephoneButton);
    }
    // The event names the grid but no row. The row that opens is the selected one, so a test must
    // select it beforehand.
    void doubleClick(App_Dashboard_Cellphone& d, zekComponent& grid) {
        MouseEvent event;
        event.setSourceId(grid.getId());
        d.mousePerformed(&event);
    }

    std::string customer;
};

// A payment is pending when its reference number is empty or NULL, and processed once it has one.
// Of the five rows only the first two may be listed as pending: the third is processed, the fourth
// belongs to location 2, and the fifth, though the newest of all, names a customer who is not
// stored.
TEST_F(CellphoneDashboard, PaymentViewsSplitOnTheReferenceNumberAndKeepToTheLocation) {
    addPayment(u"100000000000001", u"5550000001", u"20261101", u"");
    const std::string nulled = addPayment(u"100000000000002", u"5550000002", u"20261102");
    // Covers a NULL reference beside the empty one. The amount 7.5 has one decimal, so the "7.50"
    // expected below can only come from formatting.
    exec("UPDATE AirtimePayment SET ReferenceNumber = NULL, PaymentAmount = 7.5 WHERE zekuid = '" + nulled +
         "'");
    const std::string done = addPayment(u"100000000000003", u"5550000003", u"20261103", u"CONF-9");
    const std::string away = addPayment(u"100000000000004", u"5550000004", u"20261104");
    exec("UPDATE AirtimePayment SET locationid = '2' WHERE zekuid = '" + away + "'");
    add(u"AirtimePayment",
        {{u"CustomerID", u"gone"}, {u"IMEI", u"100000000000005"}, {u"EntryDate", u"20261105"}});

    App_Dashboard_Cellphone d;
    EXPECT_EQ(d.paymentGrid.getTitle().toUtf8(), "Airtime Payments Requiring Processing With the Carrier");
    EXPECT_EQ(column(d.paymentGrid, u"IMEI"), "100000000000002|100000000000001");
    EXPECT_EQ(column(d.paymentGrid, u"CustomerName"), "Mara Lint|Mara Lint");
    // Money as the entry shows it, though SQLite gives the stored decimal back as "25".
    EXPECT_EQ(column(d.paymentGrid, u"PaymentAmount"), "7.50|25.00");

    press(d, d.viewToolBar, App_Dashboard_Cellphone::kProcessedPayments);
    EXPECT_EQ(d.paymentGrid.getTitle().toUtf8(), "Most Recent Processed Airtime Payments");
    EXPECT_EQ(column(d.paymentGrid, u"CarrierReferenceNumber"), "CONF-9");
    // This id is what a double click later hands to the entry screen.
    EXPECT_EQ(column(d.paymentGrid, u"itemid"), nativeIdOf("AirtimePayment", done));
    EXPECT_EQ(column(d.paymentGrid, u"EntryDate"), "20261103");

    // Only the payment moved to location 2 contains "0004", so an empty list shows that look-ups
    // keep to the location too.
    find(d, u"0004");
    EXPECT_EQ(column(d.paymentGrid, u"IMEI"), "");
}

// The digits 4321 stand at the start, in the middle and at the end of three IMEIs, so a match on a
// prefix or suffix alone would lose rows.
TEST_F(CellphoneDashboard, LookUpsFindByContainmentWithTheTextBound) {
    addPayment(u"4321000000000000", u"7771234000", u"20261101");
    addPayment(u"0000004321000000", u"7770000000", u"20261102");
    addPayment(u"0000000000004321", u"7770000001", u"20261103");
    // Pasted into the SQL text, this value would change the condition or break the statement.
    // Bound as a parameter it is plain text and matches just this row.
    addPayment(u"99'1 OR '1'='1", u"7770000002", u"20261104");
    addPayment(u"5555555555555555", u"7770000003", u"20261105", u"DONE");
    addRepair(u"8888843218888888", u"Not Started", u"N");

    App_Dashboard_Cellphone d;
    // Starts from the processed view so that the title checked below proves that a look-up goes
    // back to the pending payments. The same look-up narrows the repair list as well.
    press(d, d.viewToolBar, App_Dashboard_Cellphone::kProcessedPayments);
    find(d, u"4321");
    EXPECT_EQ(column(d.paymentGrid, u"IMEI"), "0000000000004321|0000004321000000|4321000000000000");
    EXPECT_EQ(d.paymentGrid.getTitle().toUtf8(), "Airtime Payments Requiring Processing With the Carrier");
    EXPECT_EQ(column(d.repairGrid, u"IMEI"), "8888843218888888");
    EXPECT_EQ(d.repairGrid.getTitle().toUtf8(), "Queued Repairs");

    find(d, u"99'1 OR '1'='1");
    EXPECT_EQ(column(d.paymentGrid, u"IMEI"), "99'1 OR '1'='1");
    EXPECT_EQ(column(d.repairGrid, u"IMEI"), "");

    // The payment's own telephone, not its customer's.
    find(d, u"1234", 0);
    EXPECT_EQ(column(d.paymentGrid, u"Telephone"), "7771234000");
    // These digits end the customer's number 5550001111 and occur in no payment's own telephone,
    // so a match would mean that the wrong column was searched.
    find(d, u"0001111", 0);
    EXPECT_EQ(column(d.paymentGrid, u"Telephone"), "");
    EXPECT_TRUE(messages.boxes.empty());
}

// Both the IMEI and the telephone of this payment contain the short texts, so a look-up that ran
// in spite of the message would have something to find.
TEST_F(CellphoneDashboard, ShortLookUpsAreRefusedAndChangeNothing) {
    addPayment(u"1234000000000000", u"5551230000", u"20261101");
    App_Dashboard_Cellphone d;
    // No payment is processed, so the list is empty here. A look-up that went through would switch
    // the title and paymentProcessed back to the pending view.
    press(d, d.viewToolBar, App_Dashboard_Cellphone::kProcessedPayments);
    struct Case {
        const char16_t* text;
        int byImei;
        const char* message;
    };
    // Three characters are one short of the minimum. The empty text is refused like any other
    // short one and does not serve to clear a look-up.
    for (const Case& c :
         {Case{u"123", 1, "Please enter at least 4 characters of the IMEI you wish to lookup"},
          Case{u"", 1, "Please enter at least 4 characters of the IMEI you wish to lookup"},
          Case{u"555", 0, "Please enter at least 4 digits of the Telephone number you wish to find"}}) {
        // The boxes pile up over the cases, so they are emptied to let the count of 1 stand for
        // this look-up alone.
        messages.boxes.clear();
        find(d, c.text, c.byImei);
        ASSERT_EQ(messages.boxes.size(), 1u) << c.message;
        EXPECT_EQ(messages.boxes[0].text, c.message);
        EXPECT_EQ(messages.boxes[0].caption, "");
        EXPECT_EQ(d.paymentGrid.getTitle().toUtf8(), "Most Recent Processed Airtime Payments");
        EXPECT_EQ(d.paymentProcessed, 1);
    }
}

// The days are plain numbers counted up from 20260101, not calendar dates. The last is 20260101 +
// 299 = 20260400, and with 251 rows shown the oldest one listed is 20260400 - 250 = 20260150. All
// have eight digits, so they sort alike as text and as numbers.
TEST_F(CellphoneDashboard, ThreeHundredMatchesShowTheNewest251) {
    for (int i = 0; i < 300; ++i) {
        // Distinct days, later with each payment.
        addPayment(u"777700000", u"5550000000", wide(std::to_string(20260101 + i)));
    }
    App_Dashboard_Cellphone d;
    // Stops here on a wrong count, since row 250 is read below and exists only if the list has 251
    // rows.
    ASSERT_EQ(d.paymentGrid.getRowCount(), App_Dashboard_Cellphone::kRowLimit);
    zekString first, last;
    d.paymentGrid.getValue(0, u"EntryDate", first);
    d.paymentGrid.getValue(250, u"EntryDate", last);
    EXPECT_EQ(first.toUtf8(), "20260400");
    EXPECT_EQ(last.toUtf8(), "20260150");
    EXPECT_EQ(d.paymentGrid.getValue(0, u"EntryDate", first), 1);
}

TEST_F(CellphoneDashboard, EveryLoadSelectsTheNewestRowOfBothLists) {
    for (const char16_t* day : {u"20261101", u"20261102", u"20261103"}) {
        addPayment(u"555500000", u"5550000000", day);
        addRepair(u"555500000", u"Not Started", u"N", day);
    }
    App_Dashboard_Cellphone d;
    // The first pass checks the load in the constructor, the second the reload by the look-up.
    for (int pass = 0; pass < 2; ++pass) {
        for (zekGrid* grid : {static_cast<zekGrid*>(&d.paymentGrid), static_cast<zekGrid*>(&d.repairGrid)}) {
            EXPECT_EQ(grid->getSelectedRow(), 0) << pass;
            zekString day;
            grid->getSelectedValue(u"EntryDate", day);
            EXPECT_EQ(day.toUtf8(), "20261103") << pass;
            // Moves the selection away from row 0. Without this the second pass would succeed even
            // if a reload left the selection where it was.
            grid->selectRow(2);
        }
        find(d, u"5555");
    }
}

// The queued view needs an unreturned repair that is "Not Started" or "In Progress". The completed
// view tests the returned flag alone, so it lists all five unreturned repairs, the two queued ones
// included.
TEST_F(CellphoneDashboard, RepairViewsByStatusAndReturnedFlag) {
    struct Case {
        const char16_t* status;
        const char16_t* returned;
        bool queued;
        bool completed;
    };
    const std::vector<Case> cases = {
        {u"Not Started", u"N", true, true},        {u"In Progress", u"N", true, true},
        {u"Repaired", u"N", false, true},          {u"Cannot Repair", u"N", false, true},
        {u"Returned To Owner", u"N", false, true}, {u"Not Started", u"Y", false, false},
        {u"In Progress", u"Y", false, false},      {u"Repaired", u"Y", false, false},
        {u"Cannot Repair", u"Y", false, false},    {u"Returned To Owner", u"Y", false, false},
    };
    // The expected columns are built by putting each new IMEI in front, because every case is a
    // day later than the one before. After two cases queued is "IM20261102|IM20261101".
    std::string queued, completed;
    int day = 20261101;
    for (const Case& c : cases) {
        const std::string imei = "IM" + std::to_string(day);
        addRepair(wide(imei), c.status, c.returned, wide(std::to_string(day++)));
        // Newest first.
        if (c.queued) queued = imei + (queued.empty() ? "" : "|") + queued;
        if (c.completed) completed = imei + (completed.empty() ? "" : "|") + completed;
    }
    App_Dashboard_Cellphone d;
    EXPECT_EQ(column(d.repairGrid, u"IMEI"), queued);
    press(d, d.viewToolBar, App_Dashboard_Cellphone::kCompletedRepairs);
    EXPECT_EQ(column(d.repairGrid, u"IMEI"), completed);
    EXPECT_EQ(d.repairGrid.getTitle().toUtf8(),
              "Most Recent Completed Repairs Which Have Not Been Picked Up");
    EXPECT_EQ(column(d.repairGrid, u"ReturnedToOwner"), "N|N|N|N|N");
    press(d, d.viewToolBar, App_Dashboard_Cellphone::kQueuedRepairs);
    EXPECT_EQ(column(d.repairGrid, u"RepairStatus"), "In Progress|Not Started");
}

// The tool bar's entry screens reload their list even though saved stays 0 here, unlike a double
// click. Each screen reloads its own list only, with the view and look-up last used for it.
TEST_F(CellphoneDashboard, EntryScreensReloadTheLastViewWithItsLookUp) {
    RecordingScreens screens;
    addPayment(u"1111222233334444", u"5550000001", u"20261101");
    addRepair(u"1111222299990000", u"In Progress", u"N", u"20261101");
    App_Dashboard_Cellphone d;
    press(d, d.viewToolBar, App_Dashboard_Cellphone::kProcessedPayments);
    find(d, u"2222");
    // A payment and a repair entered while the screens are open, one matching the look-up.
    screens.onOpen = [&] {
        addPayment(u"0000222200000000", u"5550000002", u"20261102");
        addPayment(u"0000000000000000", u"5550000003", u"20261103");
        addRepair(u"2222000000000000", u"Not Started", u"N", u"20261102");
        screens.onOpen = nullptr;
    };
    // The hook stores a matching repair too, yet the repair list keeps its single row until the
    // repair screen has been opened. The payment ending in zeros throughout does not contain 2222
    // and stays out.
    press(d, d.actionToolBar, App_Dashboard_Cellphone::kAirtimePayment);
    EXPECT_EQ(column(d.paymentGrid, u"IMEI"), "0000222200000000|1111222233334444");
    EXPECT_EQ(column(d.repairGrid, u"IMEI"), "1111222299990000");
    press(d, d.actionToolBar, App_Dashboard_Cellphone::kRepair);
    EXPECT_EQ(column(d.repairGrid, u"IMEI"), "2222000000000000|1111222299990000");
    // The finished views are kept as well.
    press(d, d.viewToolBar, App_Dashboard_Cellphone::kProcessedPayments);
    // Choosing a view drops the look-up. This is why "3333" and "4444" are listed further down
    // although neither contains 2222.
    press(d, d.viewToolBar, App_Dashboard_Cellphone::kCompletedRepairs);
    screens.onOpen = [&] {
        addPayment(u"3333", u"5550000004", u"20261104", u"CONF-1");
        addRepair(u"4444", u"Repaired", u"N", u"20261104");
        screens.onOpen = nullptr;
    };
    press(d, d.actionToolBar, App_Dashboard_Cellphone::kAirtimePayment);
    press(d, d.actionToolBar, App_Dashboard_Cellphone::kRepair);
    EXPECT_EQ(column(d.paymentGrid, u"IMEI"), "3333");
    EXPECT_EQ(column(d.repairGrid, u"IMEI"), "4444|2222000000000000|1111222299990000");
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"airtime:", "repair:", "airtime:", "repair:"}));
}

TEST_F(CellphoneDashboard, DoubleClickReloadsOnlyAfterASave) {
    RecordingScreens screens;
    const std::string payment = addPayment(u"1111222233334444", u"5550000001", u"20261101");
    const std::string repair = addRepair(u"1111222299990000", u"In Progress", u"N");
    App_Dashboard_Cellphone d;
    // A payment and a repair entered while the first screen is open.
    auto late = [&] {
        addPayment(u"9", u"9", u"20261109");
        addRepair(u"9", u"Not Started", u"N", u"20261109");
        screens.onOpen = nullptr;
    };
    // The unsaved pass has to come first. Its late rows are stored but not shown, so both lists
    // stay at 1 row. The saved pass stores another of each, and the reload then finds 1 + 1 + 1 =
    // 3.
    for (int saved : {0, 1}) {
        screens.calls.clear();
        screens.saved = saved;
        screens.onOpen = late;
        d.paymentGrid.selectRow(d.paymentGrid.getRowCount() - 1);
        doubleClick(d, d.paymentGrid);
        // The original repair is dated 20261201 and the late ones 20261109. Had saving the payment
        // reloaded this list as well, its last row would be a late repair and the recorded id
        // would differ.
        d.repairGrid.selectRow(d.repairGrid.getRowCount() - 1);
        doubleClick(d, d.repairGrid);
        EXPECT_EQ(screens.calls, (std::vector<std::string>{"airtime:" + nativeIdOf("AirtimePayment", payment),
                                                           "repair:" + nativeIdOf("RepairOrder", repair)}));
        EXPECT_EQ(d.paymentGrid.getRowCount(), saved ? 3 : 1) << saved;
        EXPECT_EQ(d.repairGrid.getRowCount(), saved ? 3 : 1) << saved;
    }
}

// With no rows there is no selected payment or repair to open, and a double click on a text field
// is not one on a grid.
TEST_F(CellphoneDashboard, EmptyGridAndOtherSourcesOpenNothing) {
    RecordingScreens screens;
    App_Dashboard_Cellphone d;
    doubleClick(d, d.paymentGrid);
    doubleClick(d, d.repairGrid);
    doubleClick(d, d.imeiField);
    press(d, d.viewToolBar, 1005);
    press(d, d.actionToolBar, 1006);
    EXPECT_TRUE(screens.calls.empty());
}

TEST_F(CellphoneDashboard, SaleEditOrderAndSelectOrderReachTheSaleScreen) {
    RecordingScreens screens;
    App_Dashboard_Cellphone d;
    // In a window, as on the page "Main", so that its dialogs have an owner.
    owner.getContentPanel()->addColumn(zekTablePanel::FILL, -1);
    owner.getContentPanel()->addRow(zekTablePanel::FILL, -1);
    owner.getContentPanel()->add(&d, 0, 0, 1, 1);
    press(d, d.actionToolBar, App_Dashboard_Cellphone::kSale);
    // An empty order number opens nothing, so only "1042" leaves an entry in the calls.
    for (const char16_t* typed : {u"", u"1042"}) {
        // The step is handed over before the press because it works on the dialog which that press
        // opens.
        then([&, typed] {
            auto* dialog = top<zekGetStringDialog>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->getTitle().toUtf8(), "Enter the order number you wish to edit");
            EXPECT_EQ(dialog->getPromptLabel().getText().toUtf8(), "Order Number:");
            dialog->getTextField().setText(typed);
            dialog->getOkButton().fireAction();
        });
        press(d, d.actionToolBar, App_Dashboard_Cellphone::kEditOrder);
    }
    const std::string order =
        add(u"OrderHeader", {{u"OrderStatus", u"Open"}, {u"CustomerID", wide(customer)}});
    // Cancelling records no call. Choosing the row passes on the id that add() returned, not a
    // nativeIdOf() value as for payments and repairs.
    for (bool choose : {false, true}) {
        then([&] {
            SearchDialog* dialog = top<SearchDialog>();
            ASSERT_NE(dialog, nullptr);
            if (!choose) return dialog->cancelAction();
            dialog->grid.selectRow(0);
            dialog->selectButton.fireAction();
        });
        press(d, d.actionToolBar, App_Dashboard_Cellphone::kSelectOrder);
    }
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"pickup:0", "number:1042", "order:" + order}));
}

TEST_F(CellphoneDashboard, FrontScreenHostsExactlyTheEditionsDashboard) {
    struct Case {
        const char16_t* key;
        int hosted; // slot, -1 for none
        int search;
        int answersCustomer; // the dashboard tells the sale screen the customer the front screen chose
    };
    // In the order the front screen tests the editions.
    const std::vector<Case> cases = {
        {u"QuvoRestaurant", App_CustomerDashboard::kRestaurant, 0, 1},
        {u"QuvoGasStation", App_CustomerDashboard::kGasStation, 0, 0},
        {u"QuvoCellular", App_CustomerDashboard::kCellular, 0, 1},
        {u"QuvoRetail", App_CustomerDashboard::kRetail, 0, 1},
        {u"QuvoJewelry", App_CustomerDashboard::kJewelry, 0, 1},
        {u"QuvoSalon", App_CustomerDashboard::kSalon, 0, 0},
        {u"QuvoRental", App_CustomerDashboard::kTitleRental, 0, 1},
        {u"QuvoWholesale", App_CustomerDashboard::kWholesale, 0, 1},
        {u"SomethingElse", -1, 1, 0},
    };
    // The edition key sits in the one App_Software instance shared by the whole test program, so
    // the earlier key is put back at the end.
    const zekString previous = App_Software::getInstance()->getEdition();
    for (const Case& c : cases) {
        App_Software::getInstance()->setEditionKeyForTesting(c.key);
        auto screen = std::make_unique<App_CustomerDashboard>();
        screen->onLogin();
        // A second login must leave the slots as they are, with one dashboard at most.
        screen->onLogin();
        for (int slot = 0; slot < App_CustomerDashboard::kSlots; ++slot)
            EXPECT_EQ(screen->dashboards[slot] != nullptr, slot == c.hosted)
                << zekString(c.key).toUtf8() << slot;
        EXPECT_EQ(screen->hostedDashboard(), c.hosted < 0 ? nullptr : screen->dashboards[c.hosted]);
        EXPECT_EQ(screen->showsCustomerSearch, c.search);
        EXPECT_EQ(screen->canLeave(), 1);
        screen->refreshDashboard();
        if (c.answersCustomer) {
            auto* cellphone = dynamic_cast<App_SaleDialogListener*>(screen->dashboards[c.hosted]);
            ASSERT_NE(cellphone, nullptr);
            // The old text shows that the answer 0 also empties the id, so a caller does not go on
            // with an earlier customer.
            zekString id = u"stale";
            EXPECT_EQ(cellphone->getSelectedCustomerId(id), 0);
            EXPECT_EQ(id.toUtf8(), "");
            screen->selectCustomer(wide(customer));
            EXPECT_EQ(cellphone->getSelectedCustomerId(id), 1);
            EXPECT_EQ(id.toUtf8(), customer);
        }
    }
    App_Software::getInstance()->setEditionKeyForTesting(previous);
}

// Counts what the front screen asks of it.
class RecordingDashboard : public IDashboard {
public:
    // Kept outside the dashboard, which holds only a reference, so that a test can read the
    // numbers without reaching into the screen's slots. The counts must outlive the dashboard.
    struct Counts {
        int activated = 0;
        int refreshed = 0;
        int asked = 0;
    };
    RecordingDashboard(Counts& counts, int agree) : counts(counts), agree(agree) {}
    void activate() override { ++counts.activated; }
    int canLeave() override {
        ++counts.asked;
        return agree;
    }
    void refresh() override { ++counts.refreshed; }

private:
    Counts& counts;
    int agree;
};

TEST_F(CellphoneDashboard, FrontScreenAsksOnlyTheEditionsDashboard) {
    struct Case {
        const char16_t* key;
        int slot; // -1 for none
        // How many refresh() calls one refreshDashboard() passes on: 1 for the salon, restaurant
        // and gas station editions, 0 for the rest.
        int reloads;
    };
    using S = App_CustomerDashboard;
    const std::vector<Case> cases = {
        {u"QuvoSalon", S::kSalon, 1},
        {u"QuvoRestaurant", S::kRestaurant, 1},
        {u"QuvoRetail", S::kRetail, 0},
        {u"QuvoJewelry", S::kJewelry, 0},
        {u"QuvoWholesale", S::kWholesale, 0},
        {u"QuvoRental", S::kTitleRental, 0},
        {u"QuvoGasStation", S::kGasStation, 1},
        {u"QuvoCellular", S::kCellular, 0},
        {u"SomethingElse", -1, 0},
    };
    const zekString previous = App_Software::getInstance()->getEdition();
    for (const Case& c : cases) {
        const std::string key = zekString(c.key).toUtf8();
        App_Software::getInstance()->setEditionKeyForTesting(c.key);
        RecordingDashboard::Counts hosted, other;
        {
            S screen;
            // Another slot holds one too, so that asking the wrong one shows.
            const int otherSlot = (c.slot + 1) % S::kSlots;
            // For slot -1 the other slot is (-1 + 1) % kSlots = 0, and after the last slot it
            // wraps round to 0. It refuses to be left, so asking it by mistake would also spoil
            // the 1 expected from canLeave() when no dashboard is hosted.
            screen.dashboards[otherSlot] = new RecordingDashboard(other, 0);
            // Placed before the login, which must use the dashboard it finds in the slot.
            // Otherwise the two logins would not count as two activations.
            if (c.slot >= 0) screen.dashboards[c.slot] = new RecordingDashboard(hosted, 0);
            screen.onLogin();
            screen.onLogin();
            EXPECT_EQ(hosted.activated, c.slot >= 0 ? 2 : 0) << key;
            EXPECT_EQ(screen.canLeave(), c.slot >= 0 ? 0 : 1) << key;
            screen.refreshDashboard();
            EXPECT_EQ(hosted.refreshed, c.reloads) << key;
            // "Main Menu" only activates the dashboard.
            ActionEvent event;
            event.setSourceId(screen.toolBar.getId());
            event.setId(S::kMainMenu);
            screen.actionPerformed(&event);
            // Two logins and one "Main Menu" make 3 activations.
            EXPECT_EQ(hosted.activated, c.slot >= 0 ? 3 : 0) << key;
            EXPECT_EQ(other.activated + other.refreshed + other.asked, 0) << key;
        }
    }
    App_Software::getInstance()->setEditionKeyForTesting(previous);
}

} // namespace

namespace {

TEST_F(CellphoneDashboard, AFailedQueryLeavesTheListAndItsViewAlone) {
    // An unreturned repair in progress belongs to both repair views, so the row alone could not
    // tell which is shown. The title and repairCompleted do.
    addRepair(u"1111222299990000", u"In Progress", u"N");
    App_Dashboard_Cellphone d;
    // With the table renamed, each later repair query fails while the payment query still works.
    exec("ALTER TABLE RepairOrder RENAME TO RepairOrderGone");
    press(d, d.viewToolBar, App_Dashboard_Cellphone::kCompletedRepairs);
    EXPECT_EQ(column(d.repairGrid, u"IMEI"), "1111222299990000");
    EXPECT_EQ(d.repairGrid.getTitle().toUtf8(), "Queued Repairs");
    EXPECT_EQ(d.repairCompleted, 0);
    // A list that never loaded keeps its first title.
    App_Dashboard_Cellphone fresh;
    // The spaced title is the one set before any load, and a successful load replaces it with
    // "Queued Repairs".
    EXPECT_EQ(fresh.repairGrid.getTitle().toUtf8(), "Q u e u e d   R e p a i r s");
    EXPECT_EQ(fresh.paymentGrid.getTitle().toUtf8(),
              "Airtime Payments Requiring Processing With the Carrier");
    EXPECT_TRUE(messages.boxes.empty());
}

} // namespace
