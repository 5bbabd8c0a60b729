// The program on a display: the administrator logs in, the cellular dashboard lists the open
// airtime payments and repairs, and "Find IMEI" narrows both lists. The lists are read as a
// person would read them out: a cell is clicked and copied, then the next row.
#include "records/core/Customer.h"
#include "records/operations/AirtimePayment.h"
#include "records/operations/RepairOrder.h"
#include "support/programOnScreen.h"

namespace {

using onscreen::utf16le;

class FindImeiOnScreen : public ProgramOnScreen {
protected:
    std::string addCustomer(const char16_t* first, const char16_t* last) {
        Customer customer;
        customer.FirstName = first;
        customer.LastName = last;
        zekString message;
        EXPECT_EQ(customer.save(message), 1) << message.toUtf8();
        return customer.zekuid.toUtf8();
    }
    // A payment or a repair of the customer's handset, saved as the entry screens save one.
    template <class Service>
    void save(Service service, const std::string& customer, const char16_t* imei, const char16_t* day) {
        service.CarrierID = u"K1";
        service.CustomerID = zekString::utf8ToWide(customer);
        service.EmployeeID = u"0";
        service.IMEI = imei;
        service.Telephone = u"5550001111";
        service.EntryDate = day;
        zekString message;
        EXPECT_EQ(service.save(message), 1) << message.toUtf8();
    }
    void addPayment(const std::string& customer, const char16_t* imei, const char16_t* day,
                    const char16_t* reference = u"") {
        AirtimePayment payment;
        payment.Description = u"Prepaid";
        payment.ReferenceNumber = reference;
        payment.PaymentAmount = 25;
        save(payment, customer, imei, day);
    }
    void addRepair(const std::string& customer, const char16_t* imei, const char16_t* status,
                   const char16_t* day) {
        RepairOrder repair;
        repair.Description = u"Screen";
        repair.RepairStatus = status;
        save(repair, customer, imei, day);
    }

    // The copied texts of one column, from the first row down until the selection stays on the
    // last row (no two neighbouring rows of the column alike).
    std::vector<std::string> columnTexts(const std::string& window, int x, int firstRowY) {
        click(window, x, firstRowY);
        std::vector<std::string> texts;
        for (std::string text = copied("ctrl+Home ctrl+c"); texts.size() < 20; text = copied("Down ctrl+c")) {
            if (text.empty() || (!texts.empty() && text == texts.back())) break;
            texts.push_back(text);
        }
        return texts;
    }
};

TEST_F(FindImeiOnScreen, FindImeiNarrowsThePaymentsAndTheRepairs) {
    firstStart();
    withDatabase([&] {
        const std::string mara = addCustomer(u"Mara", u"Lint");
        const std::string olek = addCustomer(u"Olek", u"Brand");
        // Newest first in each list.
        addPayment(mara, u"350000077880001", u"20261203");
        addPayment(olek, u"778800000000002", u"20261202");
        addPayment(mara, u"351111111111113", u"20261201");
        addPayment(olek, u"350000000007788", u"20261204", u"CONF-4"); // passed on: never listed
        addRepair(olek, u"352222222227788", u"Not Started", u"20261206");
        addRepair(mara, u"353333333333333", u"In Progress", u"20261205");
        addRepair(mara, u"357788333333333", u"Repaired", u"20261207"); // not queued
    });

    start();
    const std::string window = waitForFrame();
    ASSERT_FALSE(window.empty());
    ASSERT_EQ(windowSize(window, "WIDTH"), 1280)
        << "the positions below are those of a 1280-pixel wide frame";
    logIn(window, "TOLVE", "TOLVE");
    ASSERT_EQ(savedUser(utf16le("TOLVE")), utf16le("TOLVE"))
        << "the administrator's login did not go through";

    // Client positions in the maximised frame: the IMEI column and the first row of each grid
    // (the two grids share the height left by the fixed rows), the IMEI look-up with its button,
    // and the tool bar's "Logout".
    const int imeiX = 80, customerX = 748, paymentRowY = 202;
    const int repairRowY = paymentRowY + (windowSize(window, "HEIGHT") - 248) / 2 + 5;
    const int lookUpX = 1022, lookUpY = 84, findY = 116;
    const int logoutX = 355, toolBarY = 30;

    EXPECT_EQ(columnTexts(window, imeiX, paymentRowY),
              (std::vector<std::string>{"350000077880001", "778800000000002", "351111111111113"}));
    EXPECT_EQ(columnTexts(window, imeiX, repairRowY),
              (std::vector<std::string>{"352222222227788", "353333333333333"}));
    screenshot("cellular-dashboard", window);

    click(window, lookUpX, lookUpY);
    type("7788");
    ASSERT_EQ(copied("ctrl+a ctrl+c"), "7788") << "the look-up text went elsewhere";
    click(window, lookUpX, findY);
    EXPECT_EQ(columnTexts(window, imeiX, paymentRowY),
              (std::vector<std::string>{"350000077880001", "778800000000002"}));
    EXPECT_EQ(columnTexts(window, customerX, paymentRowY),
              (std::vector<std::string>{"Mara Lint", "Olek Brand"}));
    EXPECT_EQ(columnTexts(window, imeiX, repairRowY), (std::vector<std::string>{"352222222227788"}));
    screenshot("find-imei", window);

    click(window, logoutX, toolBarY);
    onscreen::pause(1000);
    EXPECT_EQ(loginUserName(window), "TOLVE") << "logout did not end at the login page";
    EXPECT_EQ(stop(SIGTERM), 0);
}

} // namespace
