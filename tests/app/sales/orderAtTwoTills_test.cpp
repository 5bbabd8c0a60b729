// One held order open on two sale screens over the one file: till A opened it, till B worked on it
// meanwhile, then A adds a line and saves. A save puts back the lines and payments its screen
// holds, so A's would undo what B stored: it is refused with nothing written, A keeps its cart and
// its payment list, and A's order opened again saves as it always has.
#include "foundation/dates.h"
#include "saleFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using saletest::SaleTest;
using shelltest::utf8;

const char* const kOvertaken = "This order was changed at another workstation after it was opened here. "
                               "Nothing was saved: close it without saving and open it again.";

class OrderAtTwoTills : public SaleTest {
protected:
    void SetUp() override {
        SaleTest::SetUp();
        addProduct(u"RADIO-1", u"Radio", 15.50, 100);
        addProduct(u"CABLE-4", u"Cable", 4.50, 100);
        addProduct(u"LAMP-8", u"Lamp", 8.00, 100);
        todayYmd(today);
    }

    // What the balance box shows, tendered in cash on the payments screen at "Pay and Finalize";
    // answers it.
    double payTheBalance(App_SaleDialog& sale) {
        const zekString due = sale.getBalanceValue().getText();
        thenTender(u"Cash", due.cStr());
        thenSavePayments();
        then([this] {
            if (auto* payments = top<App_OrderPaymentsDialog>()) payments->cancelButton.fireAction();
        });
        thenAllChangeIfAsked();
        command(sale, SaleCommand::Pay);
        scope.platform.script.clear();
        return due.toDouble();
    }
    // A's save: the cable added, then the command; an Exit's "Save changes?" Yes settles the list
    // with the balance added to it. Answers what was tendered.
    enum class Save { HoldAndClose, PayAndFinalize, ExitSaveChanges };
    double addCableAndSave(App_SaleDialog& sale, Save how) {
        scan(sale, u"CABLE-4");
        if (how == Save::HoldAndClose) {
            press(sale, SaleCommand::HoldAndClose);
            return 0;
        }
        if (how == Save::PayAndFinalize) return payTheBalance(sale);
        const double due = sale.getBalanceValue().getText().toDouble();
        std::vector<PaymentLine> list = sale.getPaymentList();
        list.push_back(cash(due, today, u"0"));
        sale.setPaymentList(list);
        press(sale, SaleCommand::Exit);
        return due;
    }

    // The radio held with a 5.00 cash deposit; answers its key.
    zekString holdRadio() {
        return holdNewOrder(customer, [&](App_SaleDialog& sale) {
            scan(sale, u"RADIO-1");
            sale.setPaymentList({cash(5, today, u"0")});
        });
    }
    // Another sale screen on the order, over whatever is open.
    void atTillB(const zekString& id, const std::function<void(App_SaleDialog&)>& work) {
        App_SaleDialog other{zekString()};
        runOrder(other, id, [&] { work(other); });
    }
    // B's hold with that much cash added to the payments.
    void addCashAndHoldAtTillB(const zekString& id, double amount) {
        atTillB(id, [&](App_SaleDialog& b) {
            std::vector<PaymentLine> list = b.getPaymentList();
            list.push_back(cash(amount, today, u"0"));
            b.setPaymentList(list);
            press(b, SaleCommand::HoldAndClose);
        });
    }

    std::string rows(const std::string& table, const std::string& id, const std::string& columns) {
        return scalar("SELECT COALESCE(group_concat(row, ','), '') FROM (SELECT " + columns +
                      " AS row FROM " + table + " WHERE OrderID = '" + id + "' ORDER BY zekuid)");
    }
    // The order as the file holds it, with the customer's balance and the stock.
    std::string stored(const zekString& order) {
        const std::string id = utf8(order);
        return scalar("SELECT OrderStatus || ' total ' || printf('%.2f', OrderTotal) || ' paid ' || "
                      "printf('%.2f', PaymentsTotal) FROM OrderHeader WHERE zekuid = '" +
                      id + "'") +
               "; lines " + rows("OrderDetail", id, "zekuid || ' ' || Sku") + "; payments " +
               rows("OrderPayment", id, "zekuid || ' ' || printf('%.2f', PaymentAmount)") + "; refunds " +
               rows("Refund", id, "zekuid || ' ' || printf('%.2f', RefundAmount)") + "; balance " +
               balanceText(customer) + "; stock " +
               scalar("SELECT group_concat(Sku || ' ' || CAST(CurrentInventory AS INTEGER), ',') FROM "
                      "(SELECT Sku, CurrentInventory FROM Product WHERE Sku IN ('RADIO-1', 'CABLE-4', "
                      "'LAMP-8') ORDER BY Sku)");
    }
    // What the customer owes by the rows: the orders not voided, less the payments, plus the refunds.
    std::string owedByTheRows() {
        const std::string key = "'" + utf8(customer) + "'";
        return scalar(
            "SELECT printf('%.2f', (SELECT COALESCE(SUM(OrderTotal), 0) FROM OrderHeader WHERE "
            "CustomerID = " +
            key +
            " AND OrderStatus <> 'Voided') - (SELECT COALESCE(SUM(PaymentAmount), 0) FROM "
            "OrderPayment WHERE CustomerID = " +
            key + ") + (SELECT COALESCE(SUM(RefundAmount), 0) FROM Refund WHERE CustomerID = " + key + "))");
    }
    // Each product's stock is its start less what the orders not voided took out.
    std::string stockByTheRows() {
        return scalar(
            "SELECT COUNT(*) FROM Product p WHERE p.Sku IN ('RADIO-1', 'CABLE-4', 'LAMP-8') AND "
            "CAST(p.CurrentInventory AS INTEGER) <> 100 - (SELECT COALESCE(SUM(d.OrderQuantity), 0) "
            "FROM OrderDetail d JOIN OrderHeader h ON h.zekuid = d.OrderID WHERE d.ProductID = "
            "p.zekuid AND h.OrderStatus <> 'Voided')");
    }
    std::string paid(const zekString& order) {
        return scalar("SELECT printf('%.2f', COALESCE(SUM(PaymentAmount), 0)) FROM OrderPayment WHERE "
                      "OrderID = '" +
                      utf8(order) + "'");
    }
    std::string status(const zekString& order) {
        return scalar("SELECT OrderStatus FROM OrderHeader WHERE zekuid = '" + utf8(order) + "'");
    }
    static std::string listTotal(const App_SaleDialog& sale) {
        return utf8(zekString::fromDouble(sale.sumPayments(), 2));
    }
    static int cartLines(App_SaleDialog& sale) {
        int count = 0;
        sale.getCart().getLineCount(count);
        return count;
    }
    bool shownUntitled(const std::string& text) const {
        for (const apptest::MessageLog::Box& box : messages.boxes)
            if (box.text == text && box.caption.empty()) return true;
        return false;
    }

    zekString customer, today;
};

TEST_F(OrderAtTwoTills, ASaveFromAScreenAnotherTillOvertookIsRefused) {
    enum Outcome { Refused, VoidRefused, AsToday };
    struct Work {
        const char* name;
        std::function<void(const zekString&)> atB;
        Outcome outcome;
    };
    const std::vector<Work> works = {
        {"B added 10.00 cash and held", [this](const zekString& id) { addCashAndHoldAtTillB(id, 10); },
         Refused},
        {"B deleted the deposit in the payment history",
         [this](const zekString&) { deleteNewestPayment(customer, u"Cy"); }, Refused},
        {"B settled it",
         [this](const zekString& id) { atTillB(id, [&](App_SaleDialog& b) { payTheBalance(b); }); }, Refused},
        {"B added a line and held",
         [this](const zekString& id) {
             atTillB(id, [&](App_SaleDialog& b) {
                 scan(b, u"LAMP-8");
                 press(b, SaleCommand::HoldAndClose);
             });
         },
         Refused},
        {"B added 20.00 and gave the change at its hold",
         [this](const zekString& id) { addCashAndHoldAtTillB(id, 20); }, Refused},
        {"B voided it",
         [this](const zekString& id) {
             atTillB(id, [&](App_SaleDialog& b) { command(b, SaleCommand::Void); });
         },
         VoidRefused},
        {"B did nothing", [](const zekString&) {}, AsToday},
    };
    struct How {
        const char* name;
        Save save;
        std::string listKept; // A's payment list after its refused save
        std::string status;   // after A's save as today
        std::string paid;     // the same
    };
    const std::vector<How> hows = {
        {"Hold and Close", Save::HoldAndClose, "5.00", "New", "5.00"},
        {"Pay and Finalize", Save::PayAndFinalize, "20.00", "Settled", "20.00"},
        {"Exit, Save changes? Yes", Save::ExitSaveChanges, "20.00", "Settled", "20.00"},
    };
    int cell = 0;
    for (const Work& work : works) {
        for (const How& how : hows) {
            SCOPED_TRACE(std::string(work.name) + " / A: " + how.name);
            customer = addCustomer(u"Cy", zekString::fromLong(++cell));
            const zekString id = holdRadio();
            messages.boxes.clear();
            scope.platform.ranDry = false;

            std::string byB, afterA, listAfter;
            int linesAfter = 0;
            bool stillOpen = false;
            App_SaleDialog a{zekString()};
            runOrder(a, id, [&] {
                work.atB(id);
                byB = stored(id);
                addCableAndSave(a, how.save);
                afterA = stored(id);
                stillOpen = top<App_SaleDialog>() == &a;
                listAfter = listTotal(a);
                linesAfter = cartLines(a);
            });

            if (work.outcome == AsToday) {
                EXPECT_FALSE(stillOpen) << "saved and closed";
                EXPECT_EQ(status(id), how.status);
                EXPECT_EQ(paid(id), how.paid);
            } else {
                EXPECT_TRUE(stillOpen) << "the refused save leaves the sale on the screen";
                EXPECT_EQ(afterA, byB) << "nothing written: B's rows as B stored them";
                EXPECT_EQ(linesAfter, 2) << "A's cart kept";
                EXPECT_EQ(listAfter, how.listKept) << "A's payment list kept";
            }
            if (work.outcome == Refused) {
                EXPECT_TRUE(shownUntitled(kOvertaken)) << "the overtaken save's box";
            } else {
                EXPECT_FALSE(shownUntitled(kOvertaken));
            }
            if (work.outcome == VoidRefused) {
                EXPECT_TRUE(shown("A voided sale cannot be changed"));
                EXPECT_EQ(status(id), "Voided");
            }

            // Opened again, the order saves as it always has, over what B stored.
            if (work.outcome == Refused && status(id) != "Settled") {
                const double paidByB = std::stod(paid(id));
                messages.boxes.clear();
                double tendered = 0;
                App_SaleDialog again{zekString()};
                runOrder(again, id, [&] {
                    tendered = addCableAndSave(again, how.save);
                    stillOpen = top<App_SaleDialog>() == &again;
                });
                EXPECT_FALSE(stillOpen) << "saved and closed";
                EXPECT_FALSE(shown(kOvertaken));
                EXPECT_EQ(status(id), how.status);
                EXPECT_EQ(paid(id), utf8(zekString::fromDouble(paidByB + tendered, 2)))
                    << "B's payments kept beside A's";
            }
            EXPECT_EQ(balanceText(customer), owedByTheRows());
            EXPECT_EQ(stockByTheRows(), "0");
            EXPECT_FALSE(scope.platform.ranDry) << "no screen opened unanswered";
        }
    }
}

} // namespace
