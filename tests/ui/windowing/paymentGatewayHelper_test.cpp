// The payment helper: the gateway it makes for a code, what it forwards, and the boxes of a
// helper without a gateway.
#include "ui/windowing/support/FakePaymentGateway.h"
#include "ui/windowing/support/applicationFixtures.h"
#include "ui/windowing/zekPaymentGatewayHelper.h"

#include <gtest/gtest.h>

namespace {

// Members are built in the order written and destroyed in reverse, so the fake factory and the
// message log are in place before the helper exists and outlast it. Calls go in through the
// helper; the tests read the result from the fake gateway or from the logged boxes.
class PaymentHelper : public ::testing::Test {
protected:
    FakePaymentGatewayScope fakes;
    apptest::MessageLog messages;
    zekPaymentGatewayHelper helper;
};

TEST_F(PaymentHelper, OnlyTheAuthorizeNetCodeMakesAGatewayAndAnotherKeepsTheOldOne) {
    // The odd capitals show that the code is matched without regard to case.
    helper.SetPaymentGateway(u"authorize.NET");
    FakePaymentGateway* first = FakePaymentGatewayScope::made();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(helper.getGateway(), first);
    helper.setTestAccount(1);
    helper.setAccessCredentials(u"login", u"key");
    // Read from the fake and not from the helper, which proves that the values were passed on.
    EXPECT_EQ(first->getTestMode(), 1);
    EXPECT_EQ(first->login().toUtf8(), "login");

    // An unknown code reports itself in a box without an owner window and leaves the current
    // gateway in use.
    helper.SetPaymentGateway(u"PayPal");
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "Gateway Code: PayPal");
    EXPECT_EQ(messages.boxes[0].caption, "Invalid Payment Gateway Code");
    EXPECT_EQ(messages.boxes[0].owner, nullptr);
    EXPECT_EQ(helper.getGateway(), first);

    // A second set replaces the gateway: switch and credentials start over.
    helper.SetPaymentGateway(u"Authorize.Net");
    ASSERT_NE(helper.getGateway(), nullptr);
    // The new gateway is fetched through made(), because first belongs to the gateway that was
    // just replaced and is not touched again.
    EXPECT_EQ(FakePaymentGatewayScope::made()->getTestMode(), 0);
    EXPECT_EQ(FakePaymentGatewayScope::made()->login().toUtf8(), "");
}

TEST_F(PaymentHelper, ForwardsEachCallAndItsAnswer) {
    helper.SetPaymentGateway(u"Authorize.Net");
    FakePaymentGateway& gateway = *FakePaymentGatewayScope::made();
    zekString code, id, text;
    EXPECT_EQ(helper.authorizeOnly(code, id, u"5.00", u"4111", u"1228", u"", u"", u"Ann", u"Lee", u"", u""),
              1);
    EXPECT_EQ(code.toUtf8(), "AUTH42");
    EXPECT_EQ(id.toUtf8(), "60000001");
    EXPECT_EQ(helper.isApproved(), 1);
    // The text argument is a buffer for the answer, and the getter also returns the text, so the
    // result can be compared directly.
    EXPECT_EQ(helper.getResponseCode(text).toUtf8(), "1");
    EXPECT_EQ(helper.getResponseReasonText(text).toUtf8(), "This transaction has been approved.");
    EXPECT_EQ(helper.getGatewayCode(text).toUtf8(), "Authorize.Net");
    // A CREDIT transaction is answered with 1 without reaching the gateway: the call list below
    // has no VOID for it. Auth_Only, in any case, does send one.
    EXPECT_EQ(helper.cancelTransaction(u"AUTH42", u"60000001", u"CREDIT"), 1);
    EXPECT_EQ(helper.cancelTransaction(u"AUTH42", u"60000001", u"Auth_Only"), 1);
    // From here the fake reports that nothing was sent. The helper must hand back 0, yet the
    // attempt for 60000002 is still recorded.
    gateway.answer.sent = 0;
    EXPECT_EQ(helper.cancelTransaction(u"AUTH42", u"60000002", u"AUTH_ONLY"), 0);
    EXPECT_EQ(gateway.calls, (std::vector<std::string>{"AUTH_ONLY 5.00 4111 1228 [AnnLee]", "VOID 60000001",
                                                       "VOID 60000002"}));
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(PaymentHelper, WithoutAGatewayEveryCallSaysSoAndAnswersNothing) {
    // The strings start out filled, so a call that wrote to its outputs without a gateway would be
    // noticed.
    zekString code = u"x", id = u"y", text = u"z";
    helper.setTestAccount(1);
    helper.setAccessCredentials(u"a", u"b");
    EXPECT_EQ(helper.authorizeOnly(code, id, u"1", u"2", u"3", u"", u"", u"", u"", u"", u""), 0);
    EXPECT_EQ(helper.isApproved(), 0);
    EXPECT_EQ(helper.getResponseCode(text).toUtf8(), "");
    EXPECT_EQ(helper.getResponseReasonText(text).toUtf8(), "");
    EXPECT_EQ(helper.getGatewayCode(text).toUtf8(), "");
    EXPECT_EQ(helper.cancelTransaction(u"", u"1", u"AUTH_ONLY"), 0);
    // One box for each call above: two setters, authorizeOnly, isApproved, three text getters and
    // cancelTransaction make eight.
    ASSERT_EQ(messages.boxes.size(), 8u);
    for (const auto& box : messages.boxes) {
        EXPECT_EQ(box.text, "Please call SetPaymentGateway in order to do that.");
        EXPECT_EQ(box.caption, "Payment Gateway not currently set");
        EXPECT_EQ(box.kind, MessageKind::Error);
    }
    EXPECT_EQ(code.toUtf8(), "x") << "outs of a call that went nowhere stay";
}

TEST_F(PaymentHelper, AKnownCodeWithoutAFactoryLeavesNoGateway) {
    // The factory is set through a static function, so it is not tied to this one helper.
    zekPaymentGatewayHelper::setGatewayFactory(nullptr);
    helper.SetPaymentGateway(u"Authorize.Net");
    EXPECT_EQ(helper.hasGateway(), 0);
    // The code itself is valid, so there is no "invalid code" box; callers learn of the lack from
    // hasGateway.
    EXPECT_TRUE(messages.boxes.empty());
}

} // namespace
