// A card approved on the sale screen for a save that was then refused (the order overtaken at
// another till, or the file held by one) is on no stored order. Leaving the sale, by "Void Sale"
// or by Exit and "No", voids it at the card gateway; a void the gateway refuses is told as the
// payments screen tells it, and the sale still goes.
#include "foundation/dates.h"
#include "saleFixture.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using gatewaytest::LoopbackGateways;
using saletest::SaleTest;
using shelltest::utf8;

// Pays the rest of a held order by card, makes the save fail, leaves the sale, and then counts the
// voids that reached each of two loopback gateways. The fixture owns both gateways and a helper
// that brings about the refusal, either through a second till or through a locked file. The test
// switches gateways between approval and leave, so a void can be refused after a card was
// approved. The transaction id links the two halves: it is read from A's payment list before the
// leave and looked up in the gateways' records afterwards.
const char* const kOvertaken = "This order was changed at another workstation after it was opened here. "
                               "Nothing was saved: close it without saving and open it again.";
const char* const kBusy = "The database is in use at another workstation and did not become free in time "
                          "(database is locked)";
const char* const kVoidRefused = "A valid referenced transaction ID is required.";

class UnsavedCardTender : public SaleTest {
protected:
    void SetUp() override {
        SaleTest::SetUp();
        gateways = std::make_unique<LoopbackGateways>(approvingFolder.path(), refusingFolder.path());
        // A skip here ends `SetUp` and the test body does not run, but `TearDown` still does.
        if (!gateways->started()) GTEST_SKIP() << "python3 or openssl missing";
        addProduct(u"RADIO-1", u"Radio", 15.50, 100);
        customer = addCustomer(u"Cy", u"Moss");
        todayYmd(today);
    }
    void TearDown() override {
        // Undoes `SetUp` in reverse: the gateways go before the base fixture they were started on.
        gateways.reset();
        SaleTest::TearDown();
    }

    enum class Refusal { Overtaken, BusyFile };
    // "Pay and Finalize" with the balance paid by an approved card, the save refused: till B holds
    // the order unchanged while the payments screen is open, or another connection holds the
    // file's write lock past the wait.
    void payByCardRefused(App_SaleDialog& sale, const zekString& id, Refusal refusal) {
        // The radio costs 15.50 and the held order already has 5.00 in cash, so 10.50 is the exact
        // rest.
        thenTender(u"CreditCard", u"10.50", true);
        // Queued between the tender and the save of the payments, so till B stores the order after
        // A's card is approved and before A's sale is saved.
        if (refusal == Refusal::Overtaken)
            then([this, id] {
                App_SaleDialog tillB{zekString()};
                // The answer for till B's screen is queued before `openOrder`, which does not come
                // back until that screen has been left.
                scope.platform.next([&] {
                    command(tillB, SaleCommand::HoldAndClose);
                    leave(tillB);
                });
                tillB.openOrder(&owner, id);
                EXPECT_EQ(tillB.getResult(), 1) << "held at till B";
            });
        thenSavePayments();
        sqlite3* handle = nullptr;
        ASSERT_EQ(
            sqlite3_open_v2(folder.file("QuvoCellular.db").c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
        // Closes the second connection on every way out of the function from here on, a failed
        // ASSERT included.
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> otherTill(handle, sqlite3_close);
        if (refusal == Refusal::BusyFile) {
            // A wait of 50 ms lets the save give up quickly on the locked file instead of sitting
            // out the usual wait.
            db.setBusyTimeoutMilliseconds(50);
            // BEGIN IMMEDIATE takes SQLite's write lock at once without changing a row. Reading
            // still works, so the sale can go as far as its save.
            ASSERT_EQ(sqlite3_exec(otherTill.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        command(sale, SaleCommand::Pay);
        // Drops answers the refused payment did not use up; otherwise they would be given to the
        // screens that open while the sale is left.
        scope.platform.script.clear();
        if (refusal == Refusal::BusyFile) {
            // The lock must be gone before the leave, since voiding the sale writes to the order.
            // The longer wait is put back as well, for the cases that follow.
            EXPECT_EQ(sqlite3_exec(otherTill.get(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
            db.setBusyTimeoutMilliseconds(5000);
        }
    }
    std::vector<std::string> processingErrors() const {
        std::vector<std::string> out;
        // Filters by caption, so the refusal of the save, which is in the same log, does not count
        // as a gateway error.
        for (const apptest::MessageLog::Box& box : messages.boxes)
            if (box.caption == "Payment Processing Error") out.push_back(box.text);
        return out;
    }
    // Gives a text such as "New paid 5.00, card rows 0": status, payments total and the number of
    // stored card payments of the order.
    std::string stored(const zekString& id) {
        return scalar(
                   "SELECT OrderStatus || ' paid ' || printf('%.2f', PaymentsTotal) FROM OrderHeader WHERE "
                   "zekuid = '" +
                   utf8(id) + "'") +
               ", card rows " +
               scalar("SELECT COUNT(*) FROM OrderPayment WHERE PaymentType = 'CreditCard' AND OrderID = '" +
                      utf8(id) + "'");
    }

    // The folders stand before `gateways` so that they are destroyed after the servers that were
    // given their paths.
    TestFolder approvingFolder, refusingFolder;
    std::unique_ptr<LoopbackGateways> gateways;
    zekString customer, today;
};

TEST_F(UnsavedCardTender, LeavingTheRefusedSaleVoidsTheCardAndTellsARefusedVoid) {
    enum class Leave { VoidSale, ExitNo };
    struct Case {
        const char* name;
        Refusal refusal;
        Leave leave;
        // Concerns the void alone; the approval comes from the approving gateway in every case.
        bool gatewayRefuses;
        std::string stored;             // the order after the leave
        bool stillOpen;                 // the sale screen, reset, after the leave
        std::vector<std::string> boxes; // "Payment Processing Error" boxes
    };
    // The way of leaving decides the order and the screen: Void Sale gives "Voided" and an open,
    // empty screen, Exit with No leaves "New" and closes it. Neither the kind of refusal nor a
    // refused void changes that. The 5.00 is the cash stored with the held order; the card is in
    // no row.
    const std::vector<Case> cases = {
        {"overtaken, Void Sale",
         Refusal::Overtaken,
         Leave::VoidSale,
         false,
         "Voided paid 5.00, card rows 0",
         true,
         {}},
        {"busy file, Void Sale",
         Refusal::BusyFile,
         Leave::VoidSale,
         false,
         "Voided paid 5.00, card rows 0",
         true,
         {}},
        {"overtaken, Exit and No",
         Refusal::Overtaken,
         Leave::ExitNo,
         false,
         "New paid 5.00, card rows 0",
         false,
         {}},
        {"busy file, Exit and No",
         Refusal::BusyFile,
         Leave::ExitNo,
         false,
         "New paid 5.00, card rows 0",
         false,
         {}},
        {"overtaken, Exit and No, the void refused",
         Refusal::Overtaken,
         Leave::ExitNo,
         true,
         "New paid 5.00, card rows 0",
         false,
         {kVoidRefused}},
        {"overtaken, Void Sale, the void refused",
         Refusal::Overtaken,
         Leave::VoidSale,
         true,
         "Voided paid 5.00, card rows 0",
         true,
         {kVoidRefused}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cash payment is stored with the order before A opens it, which keeps it apart from
        // the card that is approved later and not stored.
        const zekString id = holdNewOrder(customer, [&](App_SaleDialog& sale) {
            scan(sale, u"RADIO-1");
            sale.setPaymentList({cash(5, today, u"0")});
        });
        // Holding the order used the same message log and script, so both are reset before A's
        // part is judged.
        messages.boxes.clear();
        scope.platform.ranDry = false;

        std::string transaction;
        bool stillOpen = false;
        // Starts at -1 so that a count that was not read cannot pass for an empty cart.
        int cartLines = -1;
        App_SaleDialog a{zekString()};
        runOrder(a, id, [&] {
            payByCardRefused(a, id, c.refusal);
            // A failed ASSERT in this closure leaves the closure, not the test, so the
            // expectations after `runOrder` are still evaluated.
            ASSERT_TRUE(shown(c.refusal == Refusal::Overtaken ? kOvertaken : kBusy))
                << "the save was refused";
            // The id has to be copied now: leaving resets the sale, and its payment list with it.
            for (const PaymentLine& line : a.getPaymentList())
                if (line.PaymentType == u"CreditCard") transaction = utf8(line.GatewayTransactionID);
            ASSERT_FALSE(transaction.empty()) << "the approved card stays on the list";

            gateways->useRefusing(c.gatewayRefuses);
            if (c.leave == Leave::VoidSale) {
                command(a, SaleCommand::Void); // "Confirm Void": Yes
            } else {
                // The answer is shared by all message boxes, so No is set for this one exit and
                // Yes is put back for the next case.
                messages.answer = kAnswerNo; // "Save changes?"
                command(a, SaleCommand::Exit);
                messages.answer = kAnswerYes;
            }
            gateways->useRefusing(false);
            stillOpen = top<App_SaleDialog>() == &a;
            a.getCart().getLineCount(cartLines);
        });

        // Exactly one void at the chosen gateway and none at the other. A void sent twice would
        // fail here just as a missing one would.
        EXPECT_EQ(LoopbackGateways::voidsOf(gateways->approving, transaction), c.gatewayRefuses ? 0 : 1)
            << "the approving gateway's VOID";
        EXPECT_EQ(LoopbackGateways::voidsOf(gateways->refusing, transaction), c.gatewayRefuses ? 1 : 0)
            << "the refusing gateway's VOID";
        EXPECT_EQ(processingErrors(), c.boxes);
        EXPECT_EQ(stored(id), c.stored);
        EXPECT_EQ(stillOpen, c.stillOpen);
        if (c.stillOpen) EXPECT_EQ(cartLines, 0) << "the sale screen reset";
        EXPECT_FALSE(scope.platform.ranDry) << "no screen opened unanswered";
    }
}

} // namespace
