// Taking back a card payment voids its authorisation at the gateway first: only an approved
// void (or a type that authorised nothing) lets the payment go.
#include "app/sales/cardVoid.h"
#include "gatewayFixture.h"

namespace {

class CardVoidTest : public gatewaytest::PaymentScreenTest {};

TEST_F(CardVoidTest, OnlyAnApprovedVoidLetsThePaymentGo) {
    zekString reason = u"left over";
    EXPECT_EQ(voidAtGateway(u"AUTH42", u"60000001", u"AUTH_ONLY", reason), 0) << "no gateway";
    EXPECT_EQ(reason.toUtf8(), "");

    struct Case {
        const char* name;
        int sent;
        int status;
        const char* type;
        int voided;
        const char* call; // what reached the gateway; "" for nothing
    };
    const std::vector<Case> cases = {
        {"approved", 1, 1, "AUTH_ONLY", 1, "VOID 60000001"},
        {"approved, other case", 1, 1, "auth_capture", 1, "VOID 60000001"},
        {"declined", 1, 2, "AUTH_ONLY", 0, "VOID 60000001"},
        {"held for review", 1, 4, "AUTH_ONLY", 0, "VOID 60000001"},
        {"not sent", 0, 1, "AUTH_ONLY", 0, "VOID 60000001"},
        {"nothing authorised", 1, 2, "", 1, ""},
    };
    for (const Case& c : cases) {
        FakePaymentGateway& gateway = fakeGateway();
        gateway.answer.sent = c.sent;
        gateway.answer.status = c.status;
        gateway.answer.reason = u"The gateway's reason";
        zekString said;
        EXPECT_EQ(voidAtGateway(u"AUTH42", u"60000001", zekString::utf8ToWide(c.type), said), c.voided)
            << c.name;
        EXPECT_EQ(gateway.calls.empty() ? std::string() : gateway.calls.back(), c.call) << c.name;
        if (!c.voided && c.sent) EXPECT_EQ(said.toUtf8(), "The gateway's reason") << c.name;
    }
}

// A void that cannot be sent shows the transport's words in the gateway's box, or, for a caller
// inside a write transaction, hands them back as the reason with no box; the box comes back for
// the next caller that wants it.
TEST_F(CardVoidTest, AVoidThatCannotBeSentIsToldInABoxOrInTheReason) {
    gatewaytest::UnreachableGateway unreachable;
    struct Case {
        SendFailure failure;
        size_t boxes;
        bool reasonIsRefusal;
    };
    for (const Case& c : {Case{SendFailure::Reason, 0, true}, Case{SendFailure::Box, 1, false},
                          Case{SendFailure::Reason, 0, true}}) {
        messages.boxes.clear();
        zekString reason = u"left over";
        EXPECT_EQ(voidAtGateway(u"AUTH42", u"60000001", u"AUTH_ONLY", reason, c.failure), 0);
        ASSERT_EQ(messages.boxes.size(), c.boxes);
        const std::string shown = c.boxes ? messages.boxes[0].text : reason.toUtf8();
        EXPECT_TRUE(unreachable.isRefusal(shown)) << shown;
        EXPECT_EQ(reason.length() > 0, c.reasonIsRefusal) << reason.toUtf8();
    }
}

} // namespace
