// The order payments screen over a schema-built SQLite file with the real payment entry and a
// fake card gateway: the totals and the settling check, the opener's payments shown and handed
// back unchanged beside the new tenders, re-entry and "Clear Payment", and the void of every card
// authorised here that is not handed back.
#include "app/sales/App_OrderPaymentsDialog.h"
#include "app/sales/App_PaymentDialog.h"
#include "app/sales/zekAuthorizeNet.h"
#include "gatewayFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using shelltest::utf8;

// Builds a payment as the opener would pass it in. The date, employee and order are fixed marks,
// so a later check for "emp-7" or "20240105" tells a payment handed back as it was from one made
// anew by the screen. The gateway fields stay as PaymentLine leaves them unless the caller fills
// them.
PaymentLine stored(const char16_t* type, double amount, const char16_t* reference = u"") {
    PaymentLine line;
    line.PaymentType = type;
    line.PaymentAmount = amount;
    line.PaymentReferenceNo = reference;
    line.PaymentDate = u"20240105";
    line.EmployeeID = u"emp-7";
    line.OrderID = u"order-1";
    return line;
}

// Drives the modal screen from inside: a step queued with then() runs while the dialog is shown,
// and showModal returns once that step has closed it. run() does this for the payments screen, and
// enter() does it again, nested, for the payment entry that opens on top. Both leave what they saw
// in lines and shownDue for the test to check afterwards.
class OrderPayments : public gatewaytest::PaymentScreenTest {
protected:
    // Shows the screen, runs the body in it and closes it by the close box when it is still open.
    // Answers the dialog's result; lines gets what it handed back.
    int run(double due, const std::vector<PaymentLine>& in, int settling,
            const std::function<void(App_OrderPaymentsDialog&)>& body) {
        App_OrderPaymentsDialog dialog(due, in, settling);
        // Queued before showModal, which blocks until the dialog closes. Capturing by reference is
        // sound because dialog and body outlive that call.
        then([&] {
            body(dialog);
            // A body that saved or cancelled has already closed the dialog. One whose save was
            // refused, or that did nothing, still has it on top, and without this close showModal
            // would not return. Such a run ends with result 0.
            if (top<App_OrderPaymentsDialog>() == &dialog) dialog.onCloseRequested();
        });
        dialog.showModal(&owner);
        lines = dialog.getPaymentLines();
        return dialog.getResult();
    }
    // Finds the first row whose type text matches exactly, case included. ADD_FAILURE does not
    // stop the test, so a caller goes on with row -1 after the failure is recorded.
    static std::int64_t rowOf(App_OrderPaymentsDialog& d, const char16_t* type) {
        for (std::int64_t row = 0; row < d.grid.getRowCount(); ++row) {
            zekString value;
            d.grid.getValue(row, App_OrderPaymentsDialog::kTypeColumn, value);
            if (value == type) return row;
        }
        ADD_FAILURE() << "no row of type " << utf8(type);
        return -1;
    }
    // Reads the cell as text, so tests compare what the grid holds: "0" for a row without
    // payments, "30.00" for one with them.
    static std::string cell(App_OrderPaymentsDialog& d, const char16_t* type, const char16_t* column) {
        zekString value;
        d.grid.getValue(rowOf(d, type), column, value);
        return utf8(value);
    }
    static std::string amount(App_OrderPaymentsDialog& d, const char16_t* type) {
        return cell(d, type, App_OrderPaymentsDialog::kAmountColumn);
    }
    // Enters a tender on the row of the type through the payment entry (empty amount: the entry
    // is cancelled); authorise presses "Authorize and Save".
    void enter(App_OrderPaymentsDialog& d, const char16_t* type, const char16_t* amountText,
               const char16_t* reference = u"", bool authorize = false) {
        // The step has to be waiting before the double click below, because that click opens the
        // entry modally and comes back after the entry has closed.
        then([this, amountText, reference, authorize] {
            App_PaymentDialog* entry = top<App_PaymentDialog>();
            // ASSERT_NE inside a lambda leaves this step alone, not the test, so the calling body
            // still runs on.
            ASSERT_NE(entry, nullptr) << "the payment entry is open";
            // Taken before anything is typed, so it shows the balance the entry opened with. A
            // cancelled entry adds its label too, which keeps one element for each opening.
            shownDue.push_back(utf8(entry->balanceLabel.getText()));
            if (amountText[0] == 0) return entry->cancelButton.fireAction();
            entry->amountField.setText(amountText);
            entry->referenceField.setText(reference);
            // Set for every tender type, cash included; the saved card is later checked for this
            // same "1228".
            entry->expirationField.setText(u"1228");
            (authorize ? entry->authorizeButton : entry->saveButton).fireAction();
        });
        // The click event carries a source and a click count but no row, so the selection has to
        // name the tender first.
        d.grid.selectRow(rowOf(d, type));
        MouseEvent click;
        click.setSourceId(d.grid.getId());
        click.clickCount = 2;
        d.mousePerformed(&click);
    }
    // The card's authorisation at the fake gateway, answering with that transaction id.
    void authorizeCard(App_OrderPaymentsDialog& d, FakePaymentGateway& gateway, const char16_t* amountText,
                       const char16_t* transaction) {
        // Set before the entry opens, since the authorisation runs inside it. The value stays on
        // the gateway until the next call replaces it.
        gateway.answer.transaction = transaction;
        enter(d, u"CreditCard", amountText, gatewaytest::kApprovedCard, true);
    }
    // Keeps the calls that start with "VOID", in the order made. rfind with position 0 can match
    // at the very start and nowhere else, so a call that merely contains the word is left out.
    static std::vector<std::string> voids(const FakePaymentGateway& gateway) {
        std::vector<std::string> out;
        for (const std::string& call : gateway.calls)
            if (call.rfind("VOID", 0) == 0) out.push_back(call);
        return out;
    }

    // Texts of the message boxes logged since the list was last cleared, oldest first.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const apptest::MessageLog::Box& box : messages.boxes) out.push_back(box.text);
        return out;
    }

    // Overwritten by each run(), so check it before starting the next one.
    std::vector<PaymentLine> lines;
    // Grows over all runs of a test and is not cleared between cases, hence the checks on back().
    std::vector<std::string> shownDue;
};

// Pays one cash tender against an amount due and presses Save. With 19.98 against 20.00, a
// settling screen refuses and the run ends with 0, while a non-settling one saves the same amounts
// with 1. Exact payment and over-payment pass when settling, and the caption turns from red to
// black to green.
TEST_F(OrderPayments, TotalsColourTheBalanceAndSettlingNeedsItPaid) {
    struct Case {
        double due;
        const char16_t* cash;
        int settling;
        const char* paid;
        const char* remaining;
        zekColor colour;
        int saved;
    } cases[] = {
        {20, u"19.98", 1, "19.98", "0.02", zekColor(255, 0, 0), 0},
        {9.99, u"9.98", 1, "9.98", "0.01", zekColor(255, 0, 0), 0}, // one cent still counts as due
        {20, u"19.98", 0, "19.98", "0.02", zekColor(255, 0, 0), 1},
        {20, u"20", 1, "20.00", "0.00", zekColor(0, 0, 0), 1},
        {9.99, u"9.99", 1, "9.99", "0.00", zekColor(0, 0, 0), 1},
        {20, u"25", 1, "25.00", "-5.00", zekColor(0, 128, 0), 1}, // over-paid: change follows
    };
    for (const Case& c : cases) {
        // Emptied for each case so that texts().at(0) below is the message of this case and not of
        // an earlier one.
        messages.boxes.clear();
        const int saved = run(c.due, {}, c.settling, [&](App_OrderPaymentsDialog& d) {
            EXPECT_EQ(utf8(d.dueValue.getText()), utf8(zekString::fromDouble(c.due, 2)));
            // An untouched row reads "0" rather than "0.00".
            EXPECT_EQ(amount(d, u"Cash"), "0");
            enter(d, u"Cash", c.cash);
            EXPECT_EQ(utf8(d.paidValue.getText()), c.paid);
            EXPECT_EQ(utf8(d.remainingValue.getText()), c.remaining);
            // Compared as text so that a failure prints readable colours.
            EXPECT_EQ(utf8(colorToText(d.remainingCaption.getForegroundColor())), utf8(colorToText(c.colour)))
                << utf8(c.cash);
            d.saveButton.fireAction();
        });
        EXPECT_EQ(saved, c.saved) << c.due << " " << utf8(c.cash);
        // The entry opened before any tender was taken, so its balance is the whole amount due,
        // for example "Balance = 9.99" in the second case.
        EXPECT_EQ(shownDue.back(), "Balance = " + utf8(zekString::fromDouble(c.due, 2)));
        if (c.saved) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(utf8(lines[0].PaymentType), "Cash");
            // Comparing at two places keeps binary rounding of the amount out of the check.
            EXPECT_EQ(utf8(zekString::fromDouble(lines[0].PaymentAmount, 2)), c.paid);
        } else {
            EXPECT_EQ(texts().at(0), "Balance must be fully paid");
            EXPECT_TRUE(lines.empty()) << "closed by the close box";
        }
    }
}

// Separates what the rows show from what Save hands back. A voucher of 3 and cash of 2 appear
// together as 5.00 on the cash row, yet both come back as two lines with their own types and
// amounts.
TEST_F(OrderPayments, StoredPaymentsShowOnTheirRowsAndComeBackUnchanged) {
    PaymentLine card = stored(u"CreditCard", 30, u"4111111111111111");
    // A transaction id makes this stored card look like one that could be voided, which gives the
    // last check of the test its meaning.
    card.GatewayTransactionID = u"T-1";
    card.GatewayAuthorizationType = u"AUTH_ONLY";
    struct Case {
        const char* name;
        std::vector<PaymentLine> in;
        const char *cash, *check, *checkReference;
    } cases[] = {
        {"two of one type add up, the last reference shows",
         {stored(u"Check", 10, u"CHK-1"), stored(u"Check", 5.5, u"CHK-2")},
         "0",
         "15.50",
         "CHK-2"},
        {"a type without a row goes to cash", {stored(u"Voucher", 3), stored(u"Cash", 2)}, "5.00", "0", ""},
        {"a cent without a row is not shown", {stored(u"Voucher", 0.01)}, "0", "0", ""},
        {"a case-blind match", {stored(u"CASH", 4)}, "4.00", "0", ""},
    };
    for (Case& c : cases) {
        // Each case gets the card as its last payment, so the returned lines can be compared with
        // the input index by index. This is why the loop variable is not const.
        c.in.push_back(card);
        // Not settling, because the payments stay below the 100 due: the first case comes to 10 +
        // 5.50 + 30 = 45.50.
        EXPECT_EQ(
            run(100, c.in, 0,
                [&](App_OrderPaymentsDialog& d) {
                    EXPECT_EQ(amount(d, u"Cash"), c.cash) << c.name;
                    EXPECT_EQ(amount(d, u"Check"), c.check) << c.name;
                    EXPECT_EQ(cell(d, u"Check", App_OrderPaymentsDialog::kReferenceColumn), c.checkReference)
                        << c.name;
                    EXPECT_EQ(amount(d, u"CreditCard"), "30.00") << c.name;
                    d.saveButton.fireAction();
                }),
            1);
        // Has to be an ASSERT: the loop below indexes both lists by the size of one.
        ASSERT_EQ(lines.size(), c.in.size()) << c.name;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].PaymentType, c.in[i].PaymentType) << c.name;
            // Exact comparison of doubles is right here, since the amount should come back without
            // any arithmetic on it.
            EXPECT_EQ(lines[i].PaymentAmount, c.in[i].PaymentAmount) << c.name;
            EXPECT_EQ(lines[i].PaymentReferenceNo, c.in[i].PaymentReferenceNo) << c.name;
            EXPECT_EQ(utf8(lines[i].PaymentDate), "20240105") << c.name;
            EXPECT_EQ(utf8(lines[i].EmployeeID), "emp-7") << c.name;
            EXPECT_EQ(lines[i].GatewayTransactionID, c.in[i].GatewayTransactionID) << c.name;
        }
    }
    // Covers all four runs at once, as the gateway's calls are not cleared between them.
    EXPECT_TRUE(fakeGateway().calls.empty()) << "a stored card is never voided here";
}

// Follows one cash row with a stored 10 and a new tender on top: 10 + 5 = 15, re-entered as 10 + 7
// = 17, cleared back to 10. A check for 40 then covers the 50 due, so the settling save goes
// through.
TEST_F(OrderPayments, ReEntryAndClearTouchOnlyTheNewTender) {
    const std::vector<PaymentLine> in = {stored(u"Cash", 10)};
    EXPECT_EQ(run(50, in, 1,
                  [&](App_OrderPaymentsDialog& d) {
                      enter(d, u"Cash", u"5");
                      EXPECT_EQ(amount(d, u"Cash"), "15.00");
                      enter(d, u"Cash", u"7"); // replaces the 5, not the stored 10
                      EXPECT_EQ(amount(d, u"Cash"), "17.00");
                      // The label dates from the opening of the second entry: 50 - 10 = 40. Had
                      // the 5 still counted, it would read 35.00.
                      EXPECT_EQ(shownDue.back(), "Balance = 40.00") << "the replaced 5 is due again";
                      enter(d, u"Cash", u""); // cancelled entry: nothing changes
                      EXPECT_EQ(amount(d, u"Cash"), "17.00");

                      // The answer must be in place before the button fires, because the
                      // confirmation comes up within that call. It holds for later boxes until it
                      // is changed.
                      messages.answer = kAnswerNo;
                      d.clearButton.fireAction();
                      EXPECT_EQ(amount(d, u"Cash"), "17.00");
                      messages.answer = kAnswerYes;
                      d.clearButton.fireAction();
                      EXPECT_EQ(amount(d, u"Cash"), "10.00");
                      // With the 7 gone, the stored 10 still counts against the 50 due.
                      EXPECT_EQ(utf8(d.remainingValue.getText()), "40.00");
                      d.clearButton.fireAction(); // nothing new left: the stored 10 stays
                      EXPECT_EQ(amount(d, u"Cash"), "10.00");

                      enter(d, u"Check", u"40", u"CHK-9");
                      // Opened and cancelled, so it must not add a line; the size check below
                      // would show a third one.
                      enter(d, u"giftcard", u"");
                      d.saveButton.fireAction();
                  }),
              1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(utf8(lines[0].EmployeeID), "emp-7");
    EXPECT_EQ(lines[0].PaymentAmount, 10);
    EXPECT_EQ(utf8(lines[1].PaymentType), "Check");
    EXPECT_EQ(lines[1].PaymentAmount, 40);
    EXPECT_EQ(utf8(lines[1].PaymentReferenceNo), "CHK-9");
    // One confirmation for each of the three presses of Clear, including the last, which had
    // nothing new to remove. Any other message box in this test would break the comparison too.
    EXPECT_EQ(captions(), (std::vector<std::string>{"Confirm Amount Reset", "Confirm Amount Reset",
                                                    "Confirm Amount Reset"}));
}

// With every method inactive the grid offers no row to select. The first run fails to settle, as 4
// of 10 is paid, and the second saves without settling.
TEST_F(OrderPayments, WithoutPaymentMethodsOnlyTheStoredPaymentsComeBack) {
    sql("UPDATE PaymentMethod SET isactive = 'N'");
    const std::vector<PaymentLine> in = {stored(u"Cash", 4)};
    EXPECT_EQ(run(10, in, 1,
                  [&](App_OrderPaymentsDialog& d) {
                      d.clearButton.fireAction();
                      d.saveButton.fireAction();
                  }),
              0);
    // In order: one message from showing the screen, one from Clear without a selection and one
    // from the refused Save.
    EXPECT_EQ(texts(), (std::vector<std::string>{"No payment methods have been setup/loaded",
                                                 "You must select the payment you wish to clear",
                                                 "Balance must be fully paid"}));
    EXPECT_EQ(captions().at(1), "Nothing selected");
    EXPECT_EQ(run(10, in, 0, [&](App_OrderPaymentsDialog& d) { d.saveButton.fireAction(); }), 1);
    ASSERT_EQ(lines.size(), 1u) << "the stored payment is handed back even without its row";
}

// Runs each way out of the screen after a card was authorised as T-1. The rule checked is that an
// authorisation made here ends either in the lines handed back or in one void, and that replacing
// or clearing the tender voids it at once, without waiting for the screen to close.
TEST_F(OrderPayments, ACardAuthorisedHereIsVoidedUnlessHandedBack) {
    FakePaymentGateway& gateway = fakeGateway();
    struct Case {
        const char* name;
        // May leave the dialog open; the run below then saves or closes it according to result.
        std::function<void(App_OrderPaymentsDialog&)> leave;
        int result;
        // Expected voids in order: T-1 goes when T-2 replaces it, and T-2 goes on cancel.
        std::vector<std::string> voided;
    };
    const std::vector<Case> cases = {
        {"saved", [](App_OrderPaymentsDialog& d) { d.saveButton.fireAction(); }, 1, {}},
        {"cancelled", [](App_OrderPaymentsDialog& d) { d.cancelButton.fireAction(); }, 0, {"VOID T-1"}},
        {"closed by the close box", [](App_OrderPaymentsDialog&) {}, 0, {"VOID T-1"}},
        {"escape", [](App_OrderPaymentsDialog& d) { d.cancelAction(); }, 0, {"VOID T-1"}},
        {"cleared, then saved",
         [this](App_OrderPaymentsDialog& d) {
             d.grid.selectRow(rowOf(d, u"CreditCard"));
             d.clearButton.fireAction();
             d.saveButton.fireAction();
         },
         1,
         {"VOID T-1"}},
        {"replaced by a second card, then saved",
         [this, &gateway](App_OrderPaymentsDialog& d) { authorizeCard(d, gateway, u"12", u"T-2"); },
         1,
         {"VOID T-1"}},
        {"replaced, then cancelled",
         [this, &gateway](App_OrderPaymentsDialog& d) {
             authorizeCard(d, gateway, u"12", u"T-2");
             d.cancelButton.fireAction();
         },
         0,
         {"VOID T-1", "VOID T-2"}},
    };
    for (const Case& c : cases) {
        // The gateway is shared by all cases, so earlier calls have to go before this case is
        // counted.
        gateway.calls.clear();
        // Stored cash of 5 and a card of 10 leave 5 of the 20 due, so settling is off to let the
        // save pass.
        const int result = run(20, {stored(u"Cash", 5)}, 0, [&](App_OrderPaymentsDialog& d) {
            authorizeCard(d, gateway, u"10", u"T-1");
            // Makes sure the card was taken as a new tender; otherwise a case expecting no void
            // could pass without any authorisation.
            ASSERT_NE(d.newTenderAt(rowOf(d, u"CreditCard")), nullptr);
            c.leave(d);
            // Needed by the replacement case, which leaves the dialog open but expects a save. The
            // close box case is open here as well, but with result 0 it is left for run() to
            // close.
            if (top<App_OrderPaymentsDialog>() == &d && c.result) d.saveButton.fireAction();
        });
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(voids(gateway), c.voided) << c.name;
        if (!c.result) {
            EXPECT_TRUE(lines.empty()) << c.name;
            continue;
        }
        // Of the cases with result 1, just "saved" expects no void, so T-1 must come back here
        // with all its card and gateway data.
        if (c.voided.empty()) {
            ASSERT_EQ(lines.size(), 2u) << c.name;
            // Index 0 is the stored cash; the new card comes after it.
            const PaymentLine& card = lines[1];
            EXPECT_EQ(utf8(card.PaymentType), "CreditCard");
            EXPECT_EQ(card.PaymentAmount, 10);
            EXPECT_EQ(utf8(card.PaymentReferenceNo), "4111111111111111");
            EXPECT_EQ(utf8(card.CardExpirationDate), "1228");
            EXPECT_EQ(utf8(card.GatewayTransactionID), "T-1");
            EXPECT_EQ(utf8(card.GatewayAuthorizationCode), "AUTH42");
            EXPECT_EQ(utf8(card.GatewayAuthorizationType), "AUTH_ONLY");
            EXPECT_EQ(utf8(card.GatewayID), "Authorize.Net");
            EXPECT_EQ(utf8(card.GatewayStatusCode), "1");
        } else if (lines.size() == 2) {
            // The replacement case: T-2 took over the card row, so it comes back where T-1 would
            // have been.
            EXPECT_EQ(utf8(lines[1].GatewayTransactionID), "T-2") << c.name;
        } else {
            EXPECT_EQ(lines.size(), 1u) << c.name << ": only the stored cash";
        }
    }
}

// When the gateway declines the void, dropping the tender would lose track of an amount still held
// on the card. The tender therefore stays on its row and is handed back on save.
TEST_F(OrderPayments, ARefusedVoidKeepsTheTenderThatHoldsTheCard) {
    FakePaymentGateway& gateway = fakeGateway();
    EXPECT_EQ(run(20, {}, 0,
                  [&](App_OrderPaymentsDialog& d) {
                      authorizeCard(d, gateway, u"10", u"T-1");
                      // Changed after the authorisation, which needs the approving answer, and
                      // before Clear, which triggers the void.
                      gateway.answer.status = 2;
                      gateway.answer.reason = u"The void was declined.";
                      d.grid.selectRow(rowOf(d, u"CreditCard"));
                      d.clearButton.fireAction();
                      EXPECT_EQ(amount(d, u"CreditCard"), "10.00");
                      // Approval is restored before saving, so the refusal applies to the void
                      // from Clear alone.
                      gateway.answer.status = 1;
                      d.saveButton.fireAction();
                  }),
              1);
    // The reason given by the gateway reaches the cashier word for word, as the last box shown.
    EXPECT_EQ(messages.boxes.back().text, "The void was declined.");
    EXPECT_EQ(messages.boxes.back().caption, "Payment Processing Error");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(utf8(lines[0].GatewayTransactionID), "T-1");
}

// The card's authorisation and its void across the loopback HTTPS gateway.
class OrderPaymentsAtTheGateway : public OrderPayments {
protected:
    void SetUp() override {
        // Runs first because the steps below use the inherited folder and application.
        OrderPayments::SetUp();
        server = std::make_unique<gatewaytest::GatewayServer>(serverFolder.path());
        // Port 0 means the server did not start. The skip returns from SetUp, and the test body is
        // then not run, so a machine without these tools reports a skip and not a failure.
        if (server->port() == 0) GTEST_SKIP() << "python3 or openssl missing";
        // The settings that point to the local server are written before the gateways are
        // installed and the helper is set up.
        writeRaw(folder.file("QuvoCellular.ini"), server->settingsSection(true));
        installSalesPaymentGateways();
        zekPaymentGatewayHelper& helper = getApplication().getPaymentGatewayHelper();
        helper.SetPaymentGateway(u"Authorize.Net");
        helper.setTestAccount(1);
        helper.setAccessCredentials(gatewaytest::kLogin, gatewaytest::kKey);
    }
    // Declared before server on purpose: members are destroyed in reverse order, so the server
    // goes while its folder object still exists.
    TestFolder serverFolder;
    std::unique_ptr<gatewaytest::GatewayServer> server;
};

// Authorises 12.50 and cancels the screen, then reads from the server's own record that the
// authorisation was followed by a void for the same transaction.
TEST_F(OrderPaymentsAtTheGateway, AnAbandonedAuthorisationIsVoidedThere) {
    std::string transaction;
    EXPECT_EQ(run(30, {}, 0,
                  [&](App_OrderPaymentsDialog& d) {
                      enter(d, u"CreditCard", u"12.50", gatewaytest::kApprovedCard, true);
                      const PaymentLine* card = d.newTenderAt(rowOf(d, u"CreditCard"));
                      ASSERT_NE(card, nullptr) << (messages.boxes.empty() ? "" : messages.boxes.back().text);
                      EXPECT_EQ(utf8(card->GatewayAuthorizationType), "AUTH_ONLY");
                      // Copied out while the dialog is open, because card points to a tender of a
                      // dialog that is gone once run() returns.
                      transaction = utf8(card->GatewayTransactionID);
                      d.cancelButton.fireAction();
                  }),
              0);
    const std::vector<std::string> requests = server->requests();
    // Exactly one authorisation and one void. The ASSERT also guards the two index accesses below.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[0].find("[\"x_type\", \"AUTH_ONLY\"]"), std::string::npos) << requests[0];
    // Matches type and transaction id as neighbouring pairs, so a change in the order of the
    // request's fields breaks this check.
    EXPECT_NE(requests[1].find("[\"x_type\", \"VOID\"], [\"x_trans_id\", \"" + transaction + "\"]"),
              std::string::npos)
        << requests[1];
    // With an empty id the search above would also match a void that names no transaction.
    EXPECT_FALSE(transaction.empty());
}

} // namespace
