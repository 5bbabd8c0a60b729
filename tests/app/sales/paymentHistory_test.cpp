// Payment history over a schema-built SQLite file: what the filters list, and what deleting a
// payment does to its row, its order, its customer's balance and its card authorisation.
#include "app/sales/App_PaymentHistoryDialog.h"
#include "gatewayFixture.h"
#include "paymentsFixture.h"
#include "ui/windowing/windowProc.h"

#include <vector>

namespace {

using paymentstest::PaymentsTest;
using shelltest::utf8;

// Records each void asked of the gateway and answers as told.
class RecordingHistory : public App_PaymentHistoryDialog {
public:
    std::vector<std::string> voids;
    int approve = 1;
    zekString reason = u"This transaction has already been settled";

protected:
    int voidCardPayment(const zekString& code, const zekString& transactionId, const zekString& type,
                        zekString& why) override {
        voids.push_back(utf8(code) + " " + utf8(transactionId) + " " + utf8(type));
        if (!approve) why = reason;
        return approve;
    }
};

class PaymentHistory : public PaymentsTest {
protected:
    void SetUp() override {
        PaymentsTest::SetUp();
        ann = addCustomer(u"Ann Lee");
        bob = addCustomer(u"Bob Ray");
    }
    std::string amounts(App_PaymentHistoryDialog& list) { return column(list.getGrid(), u"PaymentAmount"); }
    double balanceOf(const zekString& customerId) {
        Customer customer;
        EXPECT_EQ(customer.loadByZekuid(customerId), 1);
        return customer.Balance;
    }
    double paidOn(const zekString& orderId) {
        OrderHeader order;
        EXPECT_EQ(order.loadByZekuid(orderId), 1);
        return order.PaymentsTotal;
    }
    zekString ann, bob;
};

TEST_F(PaymentHistory, OpensEmptyAndEachFilterListsItsPaymentsNewestChangeFirst) {
    const zekString early = addPayment({ann, {}, {}, u"Cash", 11, u"20260103"});
    const zekString first = addPayment({ann, {}, {}, u"Cash", 12, u"20260105"});
    const zekString late = addPayment({bob, {}, {}, u"Cash", 13, u"20260110"});
    stamp("OrderPayment", early, "20260103120000");
    stamp("OrderPayment", late, "20260110120000");
    stamp("OrderPayment", first, "20260111120000");
    App_PaymentHistoryDialog list;
    std::vector<std::string> seen;
    int clearAtOpening = -1, clearAfter = -1, visible = -1;
    std::string shownCustomer, shownFrom;
    then([&] {
        seen.push_back(amounts(list));
        clearAtOpening = list.getClearButton().isEnabled();
        list.setDateFilter(u"20260105", zekString());
        seen.push_back(amounts(list));
        visible = list.getGrid().visibleColumnCount();
        list.getCustomerButton().fireAction();
    });
    thenPickRecord(ann);
    then([&] {
        seen.push_back(amounts(list));
        shownCustomer = utf8(list.getCustomerValue().getText());
        list.getDateButton().fireAction();
    });
    thenPickDates(2026, 1, 3, 2026, 1, 3);
    then([&] {
        seen.push_back(amounts(list));
        shownFrom = utf8(list.getFromValue().getText());
        clearAfter = list.getClearButton().isEnabled();
        list.getClearButton().fireAction();
        seen.push_back(amounts(list));
        list.getCloseButton().fireAction();
    });
    list.showModal(&owner);
    const std::vector<std::string> expected = {"", "12|13", "12", "11", "12|13|11"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(clearAtOpening, 0);
    EXPECT_EQ(clearAfter, 1);
    EXPECT_EQ(visible, 4) << "reference, card and gateway columns stay hidden";
    EXPECT_EQ(shownCustomer, "Ann Lee");
    EXPECT_EQ(shownFrom, utf8(formatDateForDisplay(u"20260103")));
    EXPECT_EQ(boxes(), "");
}

TEST_F(PaymentHistory, DeletingAPaymentVoidsOnlyWhatGoesAndKeepsTotalsInStep) {
    struct Case {
        const char* name;
        const char16_t* type;
        const char16_t* authorizationType;
        int onOrder; // else on a layaway item when onLayaway, else on the account
        int onLayaway;
        int approve;
        int answer;
        bool deleted;
        std::string voids;
        std::string boxes;
        const char16_t* reason = u"This transaction has already been settled";
    };
    const std::string confirm =
        "The payment will be deleted permanently, are you sure you want to delete the "
        "selected payment?|Confirm Deletion";
    const std::vector<Case> cases = {
        {"cash on an order", u"Cash", u"", 1, 0, 1, kAnswerYes, true, "", confirm},
        {"card never authorised", u"CreditCard", u"", 1, 0, 1, kAnswerYes, true, "", confirm},
        {"card authorised, voided", u"CreditCard", u"auth_only", 1, 0, 1, kAnswerYes, true,
         "A1B2 7001 auth_only", confirm},
        {"card captured, voided", u"creditcard", u"AUTH_CAPTURE", 1, 0, 1, kAnswerYes, true,
         "A1B2 7001 AUTH_CAPTURE", confirm},
        {"card refund has nothing to void", u"CreditCard", u"CREDIT", 1, 0, 1, kAnswerYes, true, "", confirm},
        {"void refused keeps the payment", u"CreditCard", u"AUTH_ONLY", 1, 0, 0, kAnswerYes, false,
         "A1B2 7001 AUTH_ONLY", confirm + "; This transaction has already been settled|"},
        {"void refused without a reason", u"CreditCard", u"AUTH_ONLY", 1, 0, 0, kAnswerYes, false,
         "A1B2 7001 AUTH_ONLY", confirm, u""},
        {"answer no", u"CreditCard", u"AUTH_ONLY", 1, 0, 1, kAnswerNo, false, "", confirm},
        {"layaway item payment", u"CreditCard", u"AUTH_ONLY", 0, 1, 1, kAnswerYes, true,
         "A1B2 7001 AUTH_ONLY", confirm},
        {"account payment is kept, not voided", u"CreditCard", u"AUTH_ONLY", 0, 0, 1, kAnswerYes, false, "",
         "Only a payment of an order or of a layaway item can be deleted|"},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM OrderPayment");
        messages.boxes.clear();
        messages.answer = c.answer;
        const zekString order = addOrder(ann);
        const zekString kept = addPayment({ann, order, {}, u"Cash", 5, u"20260101"});
        Payment p{ann,
                  c.onOrder ? order : zekString(),
                  c.onLayaway ? zekString(u"LAYAWAY-ITEM-1") : zekString(),
                  c.type,
                  20,
                  u"20260102",
                  c.authorizationType,
                  u"7001",
                  u"A1B2"};
        const zekString target = addPayment(p);
        stamp("OrderPayment", kept, "20260101000000");
        const double balanceBefore = balanceOf(ann);
        RecordingHistory list;
        list.approve = c.approve;
        list.reason = c.reason;
        std::string left;
        then([&] {
            list.setCustomerFilter(ann, u"Ann Lee");
            list.getGrid().selectRow(0);
            list.getDeleteButton().fireAction();
            left = amounts(list);
            list.getCloseButton().fireAction();
        });
        list.showModal(&owner);
        EXPECT_EQ(boxes(), c.boxes) << c.name;
        EXPECT_EQ(::testing::PrintToString(list.voids), c.voids.empty() ? "{}" : "{ \"" + c.voids + "\" }")
            << c.name;
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderPayment WHERE zekuid = '" + utf8(target) + "'"),
                  c.deleted ? "0" : "1")
            << c.name;
        EXPECT_EQ(left, c.deleted ? "5" : "20|5") << c.name;
        // A deleted payment is owed again and no longer counts as paid on its order.
        EXPECT_DOUBLE_EQ(balanceOf(ann), balanceBefore + (c.deleted ? 20 : 0)) << c.name;
        EXPECT_DOUBLE_EQ(paidOn(order), 5 + ((c.onOrder && !c.deleted) ? 20 : 0)) << c.name;
    }
}

TEST_F(PaymentHistory, RefusesWithoutASelectionOrAGatewayToVoid) {
    const zekString order = addOrder(ann);
    addPayment({ann, order, {}, u"CreditCard", 20, u"20260102", u"AUTH_ONLY", u"7001", u"A1B2"});
    App_PaymentHistoryDialog list;
    std::string noSelection, noGateway;
    then([&] {
        list.getDeleteButton().fireAction();
        noSelection = boxes();
        messages.boxes.clear();
        list.setCustomerFilter(ann, u"Ann Lee");
        list.getGrid().selectRow(0);
        list.getDeleteButton().fireAction();
        noGateway = boxes();
        list.getCloseButton().fireAction();
    });
    list.showModal(&owner);
    EXPECT_EQ(noSelection, "No payment is currently selected|");
    EXPECT_NE(noGateway.find("; Payment Gateway not currently set|"), std::string::npos) << noGateway;
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderPayment"), "1");
    EXPECT_DOUBLE_EQ(paidOn(order), 20);
}

TEST_F(PaymentHistory, AnUnreachableGatewaysFailureWaitsUntilTheFileIsFree) {
    gatewaytest::UnreachableGateway unreachable;
    const zekString order = addOrder(ann);
    const zekString target =
        addPayment({ann, order, {}, u"CreditCard", 20, u"20260102", u"AUTH_ONLY", u"7001", u"A1B2"});
    const std::string before = scalar(unreachable.authorisationOf(target));
    unreachable.probeWhileRefused(messages, folder.file("QuvoCellular.db"));
    App_PaymentHistoryDialog list;
    then([&] {
        list.setCustomerFilter(ann, u"Ann Lee");
        list.getGrid().selectRow(0);
        list.getDeleteButton().fireAction();
        list.getCloseButton().fireAction();
    });
    list.showModal(&owner);
    messages.whileShown = nullptr;
    EXPECT_EQ(unreachable.writtenMeanwhile, SQLITE_OK) << "another till saves while the refusal shows";
    ASSERT_EQ(messages.boxes.size(), 2u) << boxes();
    EXPECT_TRUE(unreachable.isRefusal(messages.boxes[1].text)) << boxes();
    EXPECT_EQ(messages.boxes[1].kind, MessageKind::Error);
    EXPECT_EQ(scalar(unreachable.authorisationOf(target)), before)
        << "the payment and its authorisation stay";
    EXPECT_DOUBLE_EQ(paidOn(order), 20);
}

TEST_F(PaymentHistory, EnterClosesWithOneAndEscapeWithZero) {
    for (int key : {zekKey::Enter, zekKey::Escape}) {
        App_PaymentHistoryDialog list;
        then([&] { scope.platform.live.back()->key(key); });
        list.showModal(&owner);
        EXPECT_EQ(list.getResult(), key == zekKey::Enter ? 1 : 0);
    }
}

} // namespace
