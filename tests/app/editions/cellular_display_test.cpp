// The program on a display, tried as a new cellular store's administrator goes: from the
// dashboard an airtime payment and a repair order are entered through their windows, each
// receipt printed when the save offers it; both show in the dashboard's lists; each is found
// again by its number, and opened from its list prints its receipt once more. The printouts go
// to a cups-pdf queue of a private print server; the rows are read from the database file once
// the program has stopped. The customer, the carrier and the company profile are stored before
// the program starts: they have screens of their own.
#include "app/shell/support/pdfQueueOnScreen.h"
#include "database/BusinessProfile.h"
#include "foundation/cipher.h"
#include "records/core/Customer.h"
#include "records/core/Supplier.h"
#include "records/operations/AirtimePayment.h"
#include "records/operations/RepairOrder.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using onscreen::pause;

// A text typed into the entry window at a client position.
struct Typed {
    int x;
    int y;
    std::string text;
};

// One entry window as the walk uses it.
struct Entry {
    std::string title;
    int actionX;                // its button on the dashboard's action tool bar
    std::vector<Typed> typed;   // after the carrier and the customer are picked
    std::vector<Typed> foundAs; // fields read back after Find, as typed
    int saveY;                  // "Save" and "Close" share the row
};

const std::vector<Entry> kEntries = {
    {"Airtime Payment Entry",
     109,
     {{300, 128, "861536030196001"},
      {260, 156, "5557778888"},
      {260, 208, "25.00"},
      {390, 270, "Unlimited talk"}},
     {{300, 128, "861536030196001"}, {260, 208, "25.00"}, {390, 270, "Unlimited talk"}},
     381},
    // The status is left as the window offers it.
    {"Repair Order Entry",
     215,
     {{300, 128, "861536030196002"},
      {260, 156, "5557778888"},
      {260, 182, "9137"},
      {260, 234, "89.00"},
      {260, 260, "20.00"},
      {390, 310, "Charging port"}},
     {{300, 128, "861536030196002"}, {260, 182, "9137"}, {260, 234, "89.00"}, {260, 260, "20.00"}},
     480},
};

class CellularOnScreen : public PdfQueueOnScreen {
protected:
    // Client positions in the maximised 1280-pixel frame: the action tool bar and the first row
    // of each list (the two share the height left by the fixed rows).
    static constexpr int actionBarY = 931, paymentRowY = 202;
    // In both entry windows: the number with its Find, the pickers, Print and Close.
    static constexpr int numberX = 260, numberY = 35, findX = 410, pickX = 500, carrierY = 65, customerY = 97,
                         printX = 500, printY = 128, saveX = 458, closeX = 540;

    int repairRowY(const std::string& window) {
        return paymentRowY + (windowSize(window, "HEIGHT") - 248) / 2 + 5;
    }
    void typeInto(const std::string& window, const Typed& field) {
        focus(window);
        click(window, field.x, field.y);
        key("ctrl+a");
        type(field.text);
    }
    std::string fieldText(const std::string& window, int x, int y) {
        focus(window);
        click(window, x, y);
        return copied("ctrl+a ctrl+c");
    }
    // The cells of one list row, read as a person reads them out: clicked and copied.
    std::string rowText(const std::string& window, int y, std::initializer_list<int> columnsX) {
        std::string text;
        for (int x : columnsX) {
            focus(window);
            click(window, x, y);
            text += (text.empty() ? "" : " ") + copied("ctrl+c");
        }
        return text;
    }
    // The window of that title once it is up and painted; empty when it did not come.
    std::string opened(const std::string& title) {
        const std::string window = visibleWindow(title);
        if (!window.empty()) pause(700);
        return window;
    }
    // Opens the picker from its button, shows every record and takes the first.
    void pick(const std::string& entry, int y, const std::string& title) {
        click(entry, pickX, y);
        const std::string picker = opened(title);
        ASSERT_FALSE(picker.empty()) << "no " << title;
        click(picker, 267, 35); // "Show All Records"
        pause(700);
        click(picker, 115, 242); // the first row
        click(picker, 643, 564); // "Select"
        ASSERT_TRUE(windowGone(title)) << "nothing was picked in " << title;
    }
    void doubleClick(const std::string& window, int x, int y) {
        focus(window);
        onscreen::run("xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                      std::to_string(y) + " click --repeat 2 --delay 80 1");
    }
};

TEST_F(CellularOnScreen, APaymentAndARepairEnteredListedFoundAndPrinted) {
    firstStart();
    bool programKeepsProfile = false;
    withDatabase([&] {
        auto* database = dynamic_cast<zekDatabase*>(getApplication().getDatabase());
        ASSERT_NE(database, nullptr);
        // The settings screens store a default profile at the first start.
        BusinessProfile stored;
        database->loadCompanyProfile(stored);
        programKeepsProfile = stored.companyName.length() > 0;
        // As the company profile screen stores it: each value enciphered.
        BusinessProfile profile;
        for (auto [plain, field] : std::vector<std::pair<const char16_t*, zekString*>>{
                 {u"Harbour Mobile Repairs", &profile.companyName},
                 {u"12 Quay Street", &profile.companyAddress},
                 {u"Porthaven, CA 90210", &profile.companyAddress2},
                 {u"555-010-2000", &profile.telephone}})
            ASSERT_TRUE(encipherForStorage(plain, *field));
        ASSERT_EQ(database->saveCompanyProfile(profile), 1);
        Customer customer;
        customer.FirstName = u"Priya";
        customer.LastName = u"Nair";
        customer.Telephone = u"5557778888";
        zekString message;
        ASSERT_EQ(customer.save(message), 1) << message.toUtf8();
        Supplier carrier;
        carrier.Name = u"Northstar Cellular";
        ASSERT_EQ(carrier.save(message), 1) << message.toUtf8();
    });
    std::string window;
    startAndLogIn(window, "TOLVE", "TOLVE");
    if (HasFatalFailure()) return;
    pause(1000);

    // Entered, the receipt printed when the save offers it.
    std::vector<std::string> receipts;
    for (const Entry& e : kEntries) {
        click(window, e.actionX, actionBarY);
        const std::string entry = opened(e.title);
        ASSERT_FALSE(entry.empty()) << "the dashboard opened no " << e.title;
        pick(entry, carrierY, "Supplier/Carrier Selection");
        pick(entry, customerY, "Customer Selection");
        for (const Typed& field : e.typed) typeInto(entry, field);
        screenshot("cellular-typed-" + e.title, entry);
        click(entry, saveX, e.saveY);
        ASSERT_TRUE(answerBox("Confirm Printing", "cellular-print-offer"))
            << e.title << " offered no receipt";
        receipts.push_back(printedFromDialog());
        EXPECT_TRUE(windowGone(e.title)) << e.title << " stayed open after the save";
    }
    pause(700);
    screenshot("cellular-dashboard-listed", window);

    // Both listed: IMEI, customer and amount or status, and the number.
    const int repairY = repairRowY(window);
    EXPECT_EQ(rowText(window, paymentRowY, {80, 748, 600}), "861536030196001 Priya Nair 25.00");
    EXPECT_EQ(rowText(window, repairY, {80, 603, 778}), "861536030196002 Priya Nair Not Started");
    const std::vector<std::string> numbers = {rowText(window, paymentRowY, {1193}),
                                              rowText(window, repairY, {1198})};

    // Found again by number in a new entry.
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        const Entry& e = kEntries[i];
        click(window, e.actionX, actionBarY);
        const std::string entry = opened(e.title);
        ASSERT_FALSE(entry.empty());
        typeInto(entry, {numberX, numberY, numbers[i]});
        click(entry, findX, numberY);
        pause(500);
        screenshot("cellular-found-" + e.title, entry);
        std::string shown, typed;
        for (const Typed& field : e.foundAs) {
            shown += fieldText(entry, field.x, field.y) + "|";
            typed += field.text + "|";
        }
        EXPECT_EQ(shown, typed) << e.title << " " << numbers[i] << " found";
        click(entry, closeX, e.saveY);
        EXPECT_TRUE(windowGone(e.title));
    }

    // Opened from its list, each prints its receipt again.
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        const Entry& e = kEntries[i];
        doubleClick(window, 80, i == 0 ? paymentRowY : repairY);
        const std::string entry = opened(e.title);
        ASSERT_FALSE(entry.empty()) << "a double click opened no " << e.title;
        click(entry, printX, printY);
        receipts.push_back(printedFromDialog());
        click(entry, closeX, e.saveY);
        EXPECT_TRUE(windowGone(e.title));
    }
    EXPECT_EQ(stop(SIGTERM), 0);

    std::vector<const char*> header = {"Thank you for your business, see you again soon!"};
    if (programKeepsProfile)
        header.insert(header.end(), {"Harbour Mobile Repairs", "12 Quay Street", "Porthaven, CA 90210"});
    else
        std::cerr << "the program keeps no company profile: the receipts' header is not checked\n";
    const std::vector<std::vector<const char*>> bodies = {
        {"Airtime Payment Receipt", "Northstar Cellular", "Priya Nair", "Admin", "861536030196001",
         "5557778888", "25.00", "Unlimited talk"},
        {"Repair Order Receipt", "Northstar Cellular", "Priya Nair", "Admin", "861536030196002", "89.00",
         "20.00", "Not Started", "Charging port"}};
    ASSERT_EQ(receipts.size(), 4u);
    if (!printFailure.empty())
        std::cerr << "no print server, the receipts are not read back: " << printFailure;
    for (std::size_t i = 0; i < receipts.size() && printFailure.empty(); ++i) {
        const std::string& text = receipts[i];
        std::vector<const char*> shown = bodies[i % 2];
        shown.insert(shown.end(), header.begin(), header.end());
        for (const char* line : shown) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
        EXPECT_EQ(text.find("9137"), std::string::npos) << "the telephone password was printed\n" << text;
    }

    withDatabase([&] {
        AirtimePayment payment;
        ASSERT_TRUE(payment.loadByNativeID(zekString::utf8ToWide(numbers[0]))) << "no payment stored";
        EXPECT_EQ(
            (payment.IMEI + u" " + payment.Telephone + u" " + payment.Description + u" " + payment.EmployeeID)
                .toUtf8(),
            "861536030196001 5557778888 Unlimited talk 0");
        EXPECT_DOUBLE_EQ(payment.PaymentAmount, 25);
        RepairOrder repair;
        ASSERT_TRUE(repair.loadByNativeId(zekString::utf8ToWide(numbers[1]))) << "no repair stored";
        EXPECT_EQ(
            (repair.IMEI + u" " + repair.Password + u" " + repair.RepairStatus + u" " + repair.Description)
                .toUtf8(),
            "861536030196002 9137 Not Started Charging port");
        EXPECT_DOUBLE_EQ(repair.EstimatedRepairAmount, 89);
        EXPECT_DOUBLE_EQ(repair.PaymentAmount, 20);
        EXPECT_EQ(repair.ReturnedToOwner, 0);
        Customer customer;
        ASSERT_TRUE(customer.loadByZekuid(payment.CustomerID));
        EXPECT_EQ((customer.Name + u" " + repair.CustomerID).toUtf8(),
                  "Priya Nair " + payment.CustomerID.toUtf8());
        Supplier carrier;
        ASSERT_TRUE(carrier.loadByZekuid(repair.CarrierID));
        EXPECT_EQ((carrier.Name + u" " + payment.CarrierID).toUtf8(),
                  "Northstar Cellular " + repair.CarrierID.toUtf8());
    });
    EXPECT_EQ(errors().find("CRITICAL"), std::string::npos) << errors();
}

} // namespace
