// Gift certificates sold with "Sell Gift Card" on the real sale screens over a schema-built SQLite
// file: a certificate stays only while its sale line is on a sale that stands, and one sold on a
// sale cannot pay for that sale; what the file then holds of certificates, orders and payments.
// A certificate kept by a voided sale for its payments goes with the last of them, deleted on the
// layaway's payments screen or in the payment history.
#include "app/sales/App_LayawayPanelPaymentsDialog.h"
#include "app/sales/SalesScreens.h"
#include "app/sales/giftCertificateBalance.h"
#include "records/core/GiftCertificate.h"
#include "saleFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using saletest::SaleTest;
using shelltest::utf8;

// The text the payment entry shows for a number that belongs to no certificate. The tests tender a
// deleted certificate's number on another sale and look for it, so they also see the deletion as a
// cashier would.
constexpr const char* kUnknownNumber = "The gift certificate number you have entered is invalid";

// The steps of a sale as a cashier takes them. The then... helpers queue what to do on a screen
// before the command that opens it, so the order of calls inside each helper matters: queue first,
// command last. The boxes shown are collected in messages, whose answer field decides how a
// question is answered.
class SoldCertificates : public SaleTest {
protected:
    // Both tests' amounts build on this price: a 50.00 certificate and one charger make a sale of
    // 59.99.
    void SetUp() override {
        SaleTest::SetUp();
        customer = addCustomer(u"Ann", u"Lee");
        addProduct(u"CHG-1", u"Phone charger", 9.99);
    }

    // A new sale for the customer, the body run on its screen; answers the key it was saved under.
    zekString newSale(const std::function<void(App_SaleDialog&)>& body) {
        // The qualifier is needed: this one-argument newSale hides the base's, so an unqualified
        // call with two arguments would not compile.
        return SaleTest::newSale(customer, body);
    }

    // "Sell Gift Card": a 50.00 certificate of that number, its printout declined.
    void sell(App_SaleDialog& sale, const char16_t* number) {
        // The certificate's number and amount are queued before the command, which opens the
        // screen they are typed on.
        thenIssueCertificate(number, u"50.00");
        command(sale, SaleCommand::GiftCard);
    }

    // One payment to enter. For the type giftcard the reference carries the certificate number;
    // for cash it is empty.
    struct Tender {
        const char16_t* type;
        const char16_t* amount;
        const char16_t* reference;
    };
    // "Pay and Finalize" with the tenders; an over-payment screen, if one opens, gives the excess
    // back as change.
    void pay(App_SaleDialog& sale, const std::vector<Tender>& tenders) {
        // The script is played in order: each payment as listed, then the save of the payments,
        // then the step for a possible over-payment screen.
        for (const Tender& tender : tenders) thenTender(tender.type, tender.amount, false, tender.reference);
        thenSavePayments();
        // Tells whether the last queued step ran. The step holds a reference to this local, so it
        // must not stay in the script after pay returns.
        bool reached = false;
        then([this, &reached] {
            reached = true;
            // The step also runs when some other window comes up next. The cast then gives null
            // and overPaymentShown keeps its value.
            auto* allocation = top<App_OverPaymentAllocationDialog>();
            if (allocation == nullptr) return;
            overPaymentShown = true;
            allocation->getOkButton().fireAction();
        });
        // Returns once the payments are stored or refused. With an exact payment, such as 9.99 for
        // the charger, the last step can still be waiting at the back of the script. It is popped
        // there, as otherwise it would run on the next screen to open and write to a local that is
        // gone.
        command(sale, SaleCommand::Pay);
        // No screen opened after the payments: the step is not for a later one.
        if (!reached) scope.platform.script.pop_back();
    }
    static void hold(App_SaleDialog& sale) { command(sale, SaleCommand::HoldAndClose); }
    // No is the answer only for the question that Exit asks. Yes is set again because later steps,
    // such as the question before a void, rely on it.
    void exitWithoutSaving(App_SaleDialog& sale) {
        messages.answer = kAnswerNo;
        command(sale, SaleCommand::Exit);
        messages.answer = kAnswerYes;
    }
    // Another till's sale pays with the certificate.
    void spentElsewhere(const char16_t* number, double amount) {
        payWithCertificateElsewhere(customer, number, amount);
    }

    // A new sale of the charger tenders the number; the entry's refusal is left in the boxes and
    // nothing is stored.
    void tenderOnAnotherSale(const char16_t* number) {
        // The charger gives the sale 9.99 to pay, and the tender is exactly that, so the number is
        // all that can be refused. The key answered is ignored; the callers compare the stored
        // orders instead.
        newSale([&](App_SaleDialog& sale) {
            scan(sale, u"CHG-1");
            thenTender(u"giftcard", u"9.99", false, number);
            thenCancelEntryAndPayments();
            command(sale, SaleCommand::Pay);
        });
    }

    // "status total" of each order, "type amount order" of each payment, in text order.
    // The certificate of that number with that much left on it, or gone when kept is below 0.
    static void expectLeft(const zekString& number, double kept) {
        // The sign of kept chooses the check: 0 still asks for a certificate, one spent to the
        // end, and only a negative value asks for none. A balance printed as -1 in a failure means
        // that no certificate was found or its balance was not read.
        GiftCertificate certificate;
        const bool there = certificate.loadByCertificateNumber(number) == 1;
        double balance = -1;
        if (there) {
            EXPECT_EQ(getGiftCertificateBalance(certificate.NativeID, balance), 1);
        }
        // Compared as two truths, so a certificate left behind fails just as a missing one does.
        EXPECT_EQ(there, kept >= 0) << "left on it: " << balance;
        if (there && kept >= 0) {
            // Balances are doubles, and a result such as 50.00 - 9.99 need not equal 40.01 to the
            // last bit.
            EXPECT_NEAR(balance, kept, 1e-9);
        }
    }
    std::string orders() {
        // Sorted as text, so "Settled 50.00" comes before "Settled 9.99" whichever was saved
        // first. With no orders group_concat gives NULL, which COALESCE turns into the empty text
        // the cases expect.
        return scalar("SELECT COALESCE(group_concat(o, '; '), '') FROM (SELECT OrderStatus || ' ' || "
                      "printf('%.2f', OrderTotal) AS o FROM OrderHeader ORDER BY o)");
    }
    std::string payments() {
        // A payment of the order 'other-till' is marked "elsewhere", which tells it from those
        // made on the sale screen. A payment without an order falls to ELSE and gets no mark.
        return scalar("SELECT COALESCE(group_concat(p, '; '), '') FROM (SELECT PaymentType || ' ' || "
                      "printf('%.2f', PaymentAmount) || CASE OrderID WHEN 'other-till' THEN ' elsewhere' "
                      "ELSE '' END AS p FROM OrderPayment ORDER BY p)");
    }
    bool shownUntitled(const std::string& text) const {
        // The whole text must match and the caption must be empty; the same text under a title
        // does not count.
        for (const apptest::MessageLog::Box& box : messages.boxes)
            if (box.text == text && box.caption.empty()) return true;
        return false;
    }

    // Key of the customer that SetUp adds; the sales, certificates and payments of the tests are
    // made for this one.
    zekString customer;
    // Set by the step that pay queues, and cleared before each case by the test that reads it.
    bool overPaymentShown = false;
};

// Each case plays one road through the sale screens with its own certificate number, then the same
// checks compare the file with the case's expected texts. The roads differ in when the
// certificate's line goes, how the sale ends and whether anything was paid with the certificate.
TEST_F(SoldCertificates, ACertificateStaysOnlyWithItsSaleAndNeverPaysForIt) {
    struct Case {
        const char* name;
        const char16_t* number;
        std::function<void(const char16_t*)> road;
        double kept; // the balance left; negative: no certificate
        std::string orders;
        std::string payments;
        std::string refusal; // shown at the save, untitled
    };
    // The roads capture by reference and call the fixture's helpers, so they are run only inside
    // this test.
    const std::vector<Case> cases = {
        {"its line taken off, the charger paid in cash", u"GC-1",
         [&](const char16_t* n) {
             // Only the charger is left when the sale is paid, so the order is stored at 9.99 and
             // not 59.99.
             newSale([&](App_SaleDialog& s) {
                 sell(s, n);
                 takeOffLine(s, u"giftcard");
                 scan(s, u"CHG-1");
                 pay(s, {{u"Cash", u"9.99", u""}});
             });
         },
         -1, "Settled 9.99", "Cash 9.99", ""},
        {"its line taken off beside the charger, then Exit and No", u"GC-2",
         [&](const char16_t* n) {
             // The sale is never stored, so the certificate has to be gone without any save to
             // remove it.
             newSale([&](App_SaleDialog& s) {
                 sell(s, n);
                 scan(s, u"CHG-1");
                 takeOffLine(s, u"giftcard");
                 exitWithoutSaving(s);
             });
         },
         -1, "", "", ""},
        {"held, reopened, its line taken off, held with the charger", u"GC-3",
         [&](const char16_t* n) {
             // Here the certificate's line is already stored by the first hold. The second hold
             // has to drop it from the same order, which then stands at 9.99 instead of 50.00.
             const zekString key = newSale([&](App_SaleDialog& s) {
                 sell(s, n);
                 hold(s);
             });
             reopen(key, [&](App_SaleDialog& s) {
                 takeOffLine(s, u"giftcard");
                 scan(s, u"CHG-1");
                 hold(s);
             });
         },
         -1, "New 9.99", "", ""},
        {"sold on a held charger reopened, the sale voided", u"GC-4",
         [&](const char16_t* n) {
             // The certificate is sold after the order was stored and is not yet part of it, so
             // the voided order keeps its 9.99.
             const zekString key = newSale([&](App_SaleDialog& s) {
                 scan(s, u"CHG-1");
                 hold(s);
             });
             reopen(key, [&](App_SaleDialog& s) {
                 sell(s, n);
                 command(s, SaleCommand::Void);
             });
         },
         -1, "Voided 9.99", "", ""},
        {"its line taken off once another order paid with it", u"GC-5",
         [&](const char16_t* n) {
             // The payment comes between the sale of the certificate and the removal of its line.
             // A certificate that has paid for something is kept, with 50.00 - 10.00 = 40.00 on
             // it.
             newSale([&](App_SaleDialog& s) {
                 sell(s, n);
                 spentElsewhere(n, 10.00);
                 takeOffLine(s, u"giftcard");
                 scan(s, u"CHG-1");
                 pay(s, {{u"Cash", u"9.99", u""}});
             });
         },
         40.00, "Settled 9.99", "Cash 9.99; giftcard 10.00 elsewhere", ""},
        {"sold and paid, then another screen's sale saved", u"GC-6",
         [&](const char16_t* n) {
             // The second sale's save must leave alone a certificate that another, settled sale
             // has sold.
             newSale([&](App_SaleDialog& s) {
                 sell(s, n);
                 pay(s, {{u"Cash", u"50.00", u""}});
             });
             newSale([&](App_SaleDialog& s) {
                 scan(s, u"CHG-1");
                 pay(s, {{u"Cash", u"9.99", u""}});
             });
         },
         50.00, "Settled 50.00; Settled 9.99", "Cash 50.00; Cash 9.99", ""},
        {"its line taken off, then paying for the charger", u"GC-7",
         [&](const char16_t* n) {
             // Taking the line off does not make the certificate usable here: the number stays
             // refused for the rest of this sale screen, and neither the order nor the payment is
             // stored.
             newSale([&](App_SaleDialog& s) {
                 sell(s, n);
                 takeOffLine(s, u"giftcard");
                 scan(s, u"CHG-1");
                 pay(s, {{u"giftcard", u"9.99", n}});
             });
         },
         -1, "", "",
         takenOff("Gift certificate GC-7 is sold on this sale and cannot be used to pay for it.")},
        {"paying more than the charger, before the over-payment screen", u"GC-8",
         [&](const char16_t* n) {
             // 10.00 for a 9.99 charger leaves 0.01 over, which would open the over-payment
             // screen. The refusal has to come before that, which overPaymentShown proves.
             newSale([&](App_SaleDialog& s) {
                 sell(s, n);
                 takeOffLine(s, u"giftcard");
                 scan(s, u"CHG-1");
                 pay(s, {{u"giftcard", u"10.00", n}});
             });
         },
         -1, "", "",
         takenOff("Gift certificate GC-8 is sold on this sale and cannot be used to pay for it.")},
        {"paying 49.00 of its own sale, 1.00 in cash", u"GC-9",
         [&](const char16_t* n) {
             // 49.00 and 1.00 add up to the 50.00 total, so the amounts give no reason to refuse.
             // One forbidden tender stops the whole save, and the cash is not stored either.
             newSale([&](App_SaleDialog& s) {
                 sell(s, n);
                 pay(s, {{u"giftcard", u"49.00", n}, {u"Cash", u"1.00", u""}});
             });
         },
         -1, "", "",
         takenOff("Gift certificate GC-9 is sold on this sale and cannot be used to pay for it.")},
        {"sold and paid in cash", u"GC-10",
         [&](const char16_t* n) {
             newSale([&](App_SaleDialog& s) {
                 sell(s, n);
                 pay(s, {{u"Cash", u"50.00", u""}});
             });
         },
         50.00, "Settled 50.00", "Cash 50.00", ""},
        {"sold, paid and voided unspent", u"GC-11",
         [&](const char16_t* n) {
             // The void keeps the order's total and its cash payment; only the unspent certificate
             // goes.
             const zekString key = newSale([&](App_SaleDialog& s) {
                 sell(s, n);
                 pay(s, {{u"Cash", u"50.00", u""}});
             });
             reopen(key, [&](App_SaleDialog& s) { command(s, SaleCommand::Void); });
         },
         -1, "Voided 50.00", "Cash 50.00", ""},
        {"sold, paid, spent in part, its sale voided", u"GC-12",
         [&](const char16_t* n) {
             // The second sale takes 9.99 from the certificate before the first is voided. The
             // void therefore keeps it with 40.01, as deleting it would leave the 9.99 payment
             // without its certificate.
             const zekString key = newSale([&](App_SaleDialog& s) {
                 sell(s, n);
                 pay(s, {{u"Cash", u"50.00", u""}});
             });
             newSale([&](App_SaleDialog& s) {
                 scan(s, u"CHG-1");
                 pay(s, {{u"giftcard", u"9.99", n}});
             });
             reopen(key, [&](App_SaleDialog& s) { command(s, SaleCommand::Void); });
         },
         40.01, "Settled 9.99; Voided 50.00", "Cash 50.00; giftcard 9.99", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The checks compare all rows of these tables as one text, so rows of the case before
        // would fail the next. The customer and the product stay.
        for (const char* table : {"OrderHeader", "OrderDetail", "OrderPayment", "Refund", "GiftCertificate"})
            sql(std::string("DELETE FROM ") + table);
        messages.boxes.clear();
        overPaymentShown = false;
        c.road(c.number);

        expectLeft(c.number, c.kept);
        EXPECT_EQ(orders(), c.orders);
        EXPECT_EQ(payments(), c.payments);
        // Only cases with a refusal look at the boxes; the others are judged by what is stored.
        if (!c.refusal.empty()) {
            EXPECT_TRUE(shownUntitled(c.refusal)) << (messages.boxes.empty() ? "no box" : texts().back());
            EXPECT_FALSE(overPaymentShown) << "refused before the over-payment screen";
        }
        // A second proof that the certificate is gone, now through the payment entry. The boxes
        // are cleared first so that only this entry can supply the text, and the orders are
        // compared again to show that the try stored nothing.
        if (c.kept < 0) {
            messages.boxes.clear();
            tenderOnAnotherSale(c.number);
            EXPECT_TRUE(shown(kUnknownNumber)) << "the number is no certificate's";
            EXPECT_EQ(orders(), c.orders);
        }
    }
}

// Voiding changes the order's status, the certificate, the customer's balance and the stock. With
// the certificate's delete made to fail, all four must read as before the void; without the
// failure, all four must have changed.
TEST_F(SoldCertificates, AVoidIsStoredWithItsCertificateTakenBackOrNotAtAll) {
    struct Case {
        const char* name;
        const char16_t* number;
        bool paid;          // in cash, else held
        bool deleteRefused; // as a till stopping right after the void's commit
        std::string orders;
        double kept; // the balance left; negative: no certificate
        std::string balance;
        std::string chargers; // in stock
    };
    // Each sale is 50.00 + 9.99 = 59.99 and takes one of ten chargers, leaving 9. Paid, the
    // customer owes 0.00; held, 59.99. A void takes the 59.99 charge back, giving -59.99 where the
    // cash payment stays and 0.00 where nothing was paid, and the stock returns to 10.
    const std::vector<Case> cases = {
        {"paid in cash, the certificate's delete refused", u"GC-30", true, true, "Settled 59.99", 50.00,
         "0.00", "9"},
        {"held, the certificate's delete refused", u"GC-31", false, true, "New 59.99", 50.00, "59.99", "9"},
        {"paid in cash, voided", u"GC-32", true, false, "Voided 59.99", -1, "-59.99", "10"},
        {"held, voided", u"GC-33", false, false, "Voided 59.99", -1, "0.00", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"OrderHeader", "OrderDetail", "OrderPayment", "GiftCertificate"})
            sql(std::string("DELETE FROM ") + table);
        // Deleting the orders by SQL leaves the balance and the stock as the last case made them,
        // so both are set back by hand.
        sql("UPDATE Customer SET Balance = 0");
        sql("UPDATE Product SET CurrentInventory = 10 WHERE Sku = 'CHG-1'");
        const zekString key = newSale([&](App_SaleDialog& s) {
            sell(s, c.number);
            scan(s, u"CHG-1");
            if (c.paid)
                pay(s, {{u"Cash", u"59.99", u""}});
            else
                hold(s);
        });
        // Without a stored sale there is nothing to reopen, so the test stops here.
        ASSERT_GT(key.length(), 0u) << "stored";
        // Set up only after the sale is stored, so that it meets the void alone. ABORT undoes just
        // the failing DELETE and leaves an open transaction as it was, so a status already written
        // disappears only if the void itself rolls back.
        if (c.deleteRefused)
            sql("CREATE TRIGGER keep_certificate BEFORE DELETE ON GiftCertificate BEGIN SELECT "
                "RAISE(ABORT, 'disk I/O error'); END");
        messages.boxes.clear();
        reopen(key, [&](App_SaleDialog& s) { command(s, SaleCommand::Void); });
        // Must go before the next case, whose clean-up deletes from GiftCertificate and would be
        // refused as well.
        if (c.deleteRefused) sql("DROP TRIGGER keep_certificate");

        // The question is the one box in every case, the refused delete included.
        EXPECT_EQ(texts(), std::vector<std::string>{"Are you sure you want to void this sale?"});
        EXPECT_EQ(orders(), c.orders);
        EXPECT_EQ(payments(), c.paid ? "Cash 59.99" : "");
        expectLeft(c.number, c.kept);
        // The certificate's line and the charger's both stay on the order, voided or not.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderDetail"), "2");
        // Counts certificate lines whose key still finds a certificate: 1 when the void was
        // undone, 0 when the certificate is gone and only its line is left.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderDetail d JOIN GiftCertificate g ON g.zekuid = "
                         "d.GiftCertificateID WHERE d.Sku = 'giftcard'"),
                  c.kept < 0 ? "0" : "1")
            << "the certificate on its line";
        EXPECT_EQ(balanceText(customer), c.balance);
        EXPECT_EQ(scalar("SELECT printf('%.0f', CurrentInventory) FROM Product WHERE Sku = 'CHG-1'"),
                  c.chargers);
    }
}

// The grid's own row button (ADDROW, DELETEROW) pressed on that row.
void pressRowButton(zekActionHandler& handler, zekGrid& grid, std::int64_t row, const char16_t* command) {
    // The event names the grid and the command but not the row, so the row has to be selected
    // before the handler is called.
    grid.selectRow(row);
    ActionEvent event;
    event.setSourceId(grid.getId());
    event.commandText = command;
    handler.actionPerformed(&event);
}

// A certificate pays 15.50 on a layaway item, its sale may then be voided, and the layaway payment
// is deleted last. Whether the certificate goes with that payment depends on three things: it was
// sold on a sale, that sale is voided, and no other payment spends it. Each case that keeps it
// lacks one of them.
TEST_F(SoldCertificates, ACertificateKeptByAVoidedSaleGoesWithTheLastPaymentThatSpentIt) {
    struct Case {
        const char* name;
        bool soldOnTheSale; // else issued on the certificates screen, the sale the charger alone
        bool voided;
        double spentElsewhere; // by another payment, 0: none
        bool inHistory;        // deleted in the payment history, else on the layaway's payments
        double kept;           // the balance left; negative: no certificate
    };
    // The certificate is 20.00, and 4.50 is left after the layaway payment. Deleting that payment
    // gives the 15.50 back, so a kept certificate returns to 20.00, or to 18.00 where another
    // payment of 2.00 remains.
    const std::vector<Case> cases = {
        {"its sale voided, deleted on the layaway's payments", true, true, 0, false, -1},
        {"its sale voided, deleted in the payment history", true, true, 0, true, -1},
        {"issued on the certificates screen, a sale voided", false, true, 0, false, 20.00},
        {"issued on the certificates screen, deleted in the history", false, true, 0, true, 20.00},
        {"its sale standing", true, false, 0, false, 20.00},
        {"its sale voided, another payment still spends it", true, true, 2.00, false, 18.00},
    };
    SalesScreens screens;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same certificate number serves all cases, so the earlier certificate has to be gone
        // before it is issued again.
        for (const char* table : {"OrderHeader", "OrderDetail", "OrderPayment", "GiftCertificate", "Layaway"})
            sql(std::string("DELETE FROM ") + table);
        messages.boxes.clear();
        const char16_t* number = u"GC-20";

        if (!c.soldOnTheSale) {
            App_GiftCertificate entry(1, zekString(), zekString());
            // The customer is set by the first step, before the queued certificate is filled in.
            then([&] { entry.setCustomer(customer, u"Ann Lee"); });
            thenIssueCertificate(number, u"20.00");
            entry.showModal(&owner);
            ASSERT_EQ(entry.getResult(), 1);
        }
        // Paid exactly in both forms: 20.00 + 9.99 = 29.99 with the certificate on the sale, 9.99
        // for the charger alone.
        const zekString sale = newSale([&](App_SaleDialog& s) {
            if (c.soldOnTheSale) {
                thenIssueCertificate(number, u"20.00");
                command(s, SaleCommand::GiftCard);
            }
            scan(s, u"CHG-1");
            pay(s, {{u"Cash", c.soldOnTheSale ? u"29.99" : u"9.99", u""}});
        });

        // One item at 100.00, so that 15.50 is a part payment and leaves nothing over.
        Layaway item;
        item.CustomerID = customer;
        item.ProductID = u"prod-1";
        item.Sku = u"TAB-1";
        item.Name = u"Tablet";
        item.OrderQuantity = 1;
        item.UnitPrice = 100;
        zekString message;
        ASSERT_EQ(item.save(message), 1) << utf8(message);
        // 15.50 of the certificate paid on the item, through the payment entry.
        setSalesScreens(&screens);
        {
            // The inner block ends the dialog before the sales screens are unregistered below it.
            App_LayawayPanelPaymentsDialog payments(item.zekuid);
            // The steps are nested because the payment entry opens from inside the outer one: its
            // step has to be queued before the row button is pressed, and the grid is counted only
            // after the entry has closed.
            then([&] {
                then([&] {
                    auto* entry = top<App_PaymentDialog>();
                    ASSERT_NE(entry, nullptr) << "the payment entry is open";
                    entry->paymentTypeCombo.selectText(u"Gift Certificate");
                    entry->amountField.setText(u"15.50");
                    entry->referenceField.setText(number);
                    entry->saveButton.fireAction();
                });
                pressRowButton(payments, payments.getGrid(), 0, u"ADDROW");
                EXPECT_EQ(payments.getGrid().getRowCount(), 1);
                payments.closeWindow();
            });
            payments.showModal(&owner);
        }
        setSalesScreens(nullptr);
        // Both spendings come before the void. An unspent certificate would go with the void at
        // once, and there would be nothing left for the deletion to decide.
        if (c.spentElsewhere > 0) spentElsewhere(number, c.spentElsewhere);
        if (c.voided) reopen(sale, [&](App_SaleDialog& s) { command(s, SaleCommand::Void); });
        ASSERT_EQ(GiftCertificate().loadByCertificateNumber(number), 1) << "kept for its payment";

        if (c.inHistory) {
            App_PaymentHistoryDialog list;
            then([&] {
                list.setCustomerFilter(customer, u"Ann Lee");
                // The customer's list can also hold the cash of the sale, so the row is found by
                // its layaway item and not by its position.
                for (std::int64_t row = 0; row < list.getGrid().getRowCount(); ++row) {
                    zekString layaway;
                    list.getGrid().getValue(row, u"LayawayItemID", layaway);
                    if (layaway == item.zekuid) list.getGrid().selectRow(row);
                }
                list.getDeleteButton().fireAction();
                list.getCloseButton().fireAction();
            });
            list.showModal(&owner);
        } else {
            // A new dialog on the same item, where row 0 is the one payment added above; the 2.00
            // spent elsewhere is not on this item.
            App_LayawayPanelPaymentsDialog payments(item.zekuid);
            then([&] {
                pressRowButton(payments, payments.getGrid(), 0, u"DELETEROW");
                payments.closeWindow();
            });
            payments.showModal(&owner);
        }
        // Checked first, since a payment still there would by itself explain a wrong balance.
        EXPECT_EQ(
            scalar("SELECT COUNT(*) FROM OrderPayment WHERE LayawayItemID = '" + utf8(item.zekuid) + "'"),
            "0")
            << "the payment is deleted";

        expectLeft(number, c.kept);
        // The number must also be refused when tendered, with the boxes of the void and the
        // deletion cleared beforehand.
        if (c.kept < 0) {
            messages.boxes.clear();
            tenderOnAnotherSale(number);
            EXPECT_TRUE(shown(kUnknownNumber)) << "the number is no certificate's";
        }
    }
}

} // namespace
