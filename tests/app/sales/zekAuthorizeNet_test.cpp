// The card gateway across a loopback HTTPS server: replies of every kind, the request as the
// server reads it, the test and live hosts, refused certificates, and the void of a cancel.
#include "app/sales/zekAuthorizeNet.h"
#include "gatewayFixture.h"
#include "output/support/runCommand.h"

#include <vector>

namespace {

using gatewaytest::GatewayTest;

// Drives the card gateway class against a local HTTPS server and compares its results, its
// messages and the requests the server recorded. `SetUp` makes the server the test host and
// switches the gateway to test mode; both must agree for a request to arrive. `authorize` writes
// its results into `authCode` and `transId`, which later steps reuse. The server's request list
// grows through a test, so tests that send repeatedly compare its size before and after. Two plain
// tests at the end cover splitting a reply and encoding a form value without a server.
class AuthorizeNet : public GatewayTest {
protected:
    void SetUp() override {
        GatewayTest::SetUp();
        // Port 0 means the server did not start, and the tests are skipped rather than failed.
        if (startServer().port() == 0) GTEST_SKIP() << "python3 or openssl missing";
        useServer(true);
        gateway.setCredentials(gatewaytest::kLogin, gatewaytest::kKey);
        gateway.setTestMode(1);
    }
    // Amount and expiry date are fixed, so the card number alone chooses the server's reply. The
    // return value says whether a reply was read, not whether the card was approved: a declined
    // card gives 1 as well.
    int authorize(const zekString& card, const zekString& first = u"", const zekString& last = u"") {
        return gateway.authorizeOnly(authCode, transId, u"12.50", card, u"1228", u"", u"", first, last, u"",
                                     u"");
    }
    // What no box may show: the merchant's secrets and the card number.
    void expectNoSecretShown() {
        // Looks at the boxes gathered since the log was last cleared. The words are matched as
        // parts, so "Tx-Key" also finds the full key "Tx-Key&9=".
        for (const auto& box : messages.boxes)
            for (const std::string& secret : {std::string("Tx-Key"), std::string("merchant-login"),
                                              std::string("4111111111111111"), std::string("400000000000")})
                EXPECT_EQ(box.text.find(secret), std::string::npos) << box.text;
    }

    zekAuthorizeNet gateway;
    zekString authCode, transId;
};

TEST_F(AuthorizeNet, EveryKindOfReplyAfterAnApprovalLeavesOnlyItsOwnResult) {
    struct Case {
        const char16_t* card;
        // 1 for any reply that could be read, a refusal included; 0 when the send failed.
        int sent;         // the operation's answer
        int status;       // resultStatus
        const char* code; // responseCode
        const char* reason;
        bool withIds;    // an authorization code or a transaction id came back
        const char* box; // the error box, "" for none
    };
    const char* invalid = "The card gateway returned an invalid reply";
    // Statuses 2 and 4 come with a transaction id although the card is not approved, so an id
    // alone is no sign of approval. The invalid card number has response code 3 and status 0.
    const std::vector<Case> cases = {
        {gatewaytest::kApprovedCard, 1, 1, "1", "This transaction has been approved.", true, ""},
        {gatewaytest::kDeclinedCard, 1, 2, "2", "This transaction has been declined.", true, ""},
        {gatewaytest::kHeldCard, 1, 4, "4", "The transaction is under review.", true, ""},
        {u"4999999999999999", 1, 0, "3", "The credit card number is invalid.", false, ""},
        // Short, empty and server-error replies are failed sends, never the earlier approval.
        {gatewaytest::kShortReplyCard, 0, 0, "", "", false, invalid},
        {gatewaytest::kEmptyReplyCard, 0, 0, "", "", false, invalid},
        {gatewaytest::kStatus500Card, 0, 0, "", "", false, invalid},
    };
    for (const Case& c : cases) {
        const std::string label = zekString(c.card).toUtf8();
        // Each round begins with an approval, so that a result left over from it would be noticed
        // in the reply under test.
        ASSERT_EQ(authorize(gatewaytest::kApprovedCard), 1) << label;
        ASSERT_EQ(gateway.isApproved(), 1);
        messages.boxes.clear();
        // A marker that no reply contains, to tell an untouched output from one that was written.
        authCode = u"stale";
        transId = u"stale";
        EXPECT_EQ(authorize(c.card), c.sent) << label;
        EXPECT_EQ(gateway.getResultStatus(), c.status) << label;
        // Status 1 alone counts as approved; a payment held for review, status 4, does not.
        EXPECT_EQ(gateway.isApproved(), c.status == 1 ? 1 : 0) << label;
        EXPECT_EQ(gateway.getResponseCode().toUtf8(), c.code) << label;
        EXPECT_EQ(gateway.getResponseReasonText().toUtf8(), c.reason) << label;
        EXPECT_EQ(gateway.getTransactionId().length() > 0, c.withIds) << label;
        if (c.sent) {
            // After a reply was read, the outputs and the getters must agree, even where both are
            // empty.
            EXPECT_EQ(authCode.toUtf8(), gateway.getAuthorizationCode().toUtf8()) << label;
            EXPECT_EQ(transId.toUtf8(), gateway.getTransactionId().toUtf8()) << label;
        } else {
            EXPECT_EQ(authCode.toUtf8(), "stale") << "a failed send hands out nothing: " << label;
        }
        if (c.box[0]) {
            ASSERT_EQ(messages.boxes.size(), 1u) << label;
            EXPECT_EQ(messages.boxes[0].text, c.box);
            EXPECT_EQ(messages.boxes[0].caption, "");
            EXPECT_EQ(messages.boxes[0].kind, MessageKind::Error);
        } else {
            EXPECT_TRUE(messages.boxes.empty()) << label;
        }
    }
    expectNoSecretShown();
}

TEST_F(AuthorizeNet, TheServerReadsEachOperationsFieldsFromTheBodyAndNoFieldCanBeForged) {
    // The names carry the characters that could break out of a field: & and = in the form, | in
    // the delimited reply. Sent unencoded, "Ann&x_amount=0.01" would reach the server as a second
    // amount.
    ASSERT_EQ(authorize(gatewaytest::kApprovedCard, u"Ann&x_amount=0.01", u"O'Neil=Smith |x"), 1);
    // Copied because `transId` is passed again to the calls below, while the capture, credit and
    // void must all name this first transaction.
    const zekString approved = transId;
    ASSERT_EQ(gateway.priorAuthCapture(authCode, transId, u"12.50", approved), 1);
    ASSERT_EQ(gateway.creditTransaction(u"3.00", approved, gatewaytest::kApprovedCard), 1);
    // The values a, b, c and d appear in none of the expected fields, while the empty names are
    // sent as empty fields.
    ASSERT_EQ(gateway.authorizeAndCapture(authCode, transId, u"1.00", gatewaytest::kApprovedCard, u"1228",
                                          u"a", u"b", u"", u"", u"c", u"d"),
              1);
    ASSERT_EQ(gateway.voidTransaction(approved), 1);
    EXPECT_EQ(gateway.isApproved(), 1);

    // The key contains & and = itself, so reading it back whole shows that credentials are encoded
    // too.
    const std::string common =
        "[\"x_version\", \"3.1\"], [\"x_delim_data\", \"True\"], [\"x_delim_char\", \"|\"], "
        "[\"x_login\", \"merchant-login\"], [\"x_password\", \"Tx-Key&9=\"]";
    // In the order of the calls above. The order of the fields within a request is part of the
    // comparison as well.
    const std::vector<std::string> expected = {
        common + ", [\"x_type\", \"AUTH_ONLY\"], [\"x_exp_date\", \"1228\"], [\"x_card_num\", "
                 "\"4111111111111111\"], "
                 "[\"x_amount\", \"12.50\"], [\"x_first_name\", \"Ann&x_amount=0.01\"], "
                 "[\"x_last_name\", \"O'Neil=Smith |x\"]",
        common + ", [\"x_type\", \"PRIOR_AUTH_CAPTURE\"], [\"x_trans_id\", \"" + approved.toUtf8() +
            "\"], [\"x_amount\", \"12.50\"]",
        common + ", [\"x_type\", \"CREDIT\"], [\"x_trans_id\", \"" + approved.toUtf8() +
            "\"], [\"x_card_num\", \"4111111111111111\"], [\"x_amount\", \"3.00\"]",
        common + ", [\"x_type\", \"AUTH_CAPTURE\"], [\"x_exp_date\", \"1228\"], [\"x_card_num\", "
                 "\"4111111111111111\"], [\"x_amount\", \"1.00\"], [\"x_first_name\", \"\"], "
                 "[\"x_last_name\", \"\"]",
        common + ", [\"x_type\", \"VOID\"], [\"x_trans_id\", \"" + approved.toUtf8() + "\"]",
    };
    const std::vector<std::string> requests = server->requests();
    // Must be an ASSERT, since the loop indexes `requests` by the length of `expected`.
    ASSERT_EQ(requests.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The empty query shows that the fields travel in the body and not in the address.
        EXPECT_NE(
            requests[i].find("\"method\": \"POST\", \"path\": \"/gateway/transact.dll\", \"query\": \"\", "
                             "\"host\": \"" +
                             server->hostAndPort() + "\""),
            std::string::npos)
            << requests[i];
        // The text is anchored at both ends, from the opening bracket of the list to the empty
        // problem list, so an extra, missing or repeated field breaks the match.
        EXPECT_NE(requests[i].find("\"fields\": [" + expected[i] + "], \"problems\": []"), std::string::npos)
            << requests[i];
    }
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(AuthorizeNet, TheTestSwitchChoosesTheHost) {
    struct Case {
        bool serverIsTestHost;
        int testMode;
        int sent;
    };
    // The four combinations: a request arrives when server role and switch agree, as in true with
    // 1 and false with 0. In the other two the gateway turns to the other host, so nothing reaches
    // this server.
    for (const Case& c : {Case{true, 1, 1}, Case{true, 0, 0}, Case{false, 0, 1}, Case{false, 1, 0}}) {
        useServer(c.serverIsTestHost);
        gateway.setTestMode(c.testMode);
        const std::size_t before = server->requests().size();
        messages.boxes.clear();
        EXPECT_EQ(authorize(gatewaytest::kApprovedCard), c.sent) << c.serverIsTestHost << c.testMode;
        // `sent` is 0 or 1 and serves as the number of requests added.
        EXPECT_EQ(server->requests().size(), before + c.sent);
        EXPECT_EQ(messages.boxes.size(), c.sent ? 0u : 1u) << "the transport's error shows";
    }
    expectNoSecretShown();
}

TEST_F(AuthorizeNet, ACertificateOfAForeignAuthorityOrForAnotherHostIsRefused) {
    struct Case {
        const char* name;
        const char* certificateHost;
        bool trustOtherAuthority;
    };
    // Each case breaks one condition. The first has the right host name but trusts another
    // authority; the second has a certificate made out for a different host.
    for (const Case& c :
         {Case{"foreign authority", "localhost", true}, Case{"other host", "pay.example.test", false}}) {
        // Declared before the servers, so the folders outlive them.
        TestFolder own, other;
        gatewaytest::GatewayServer refused(own.path(), c.certificateHost);
        ASSERT_NE(refused.port(), 0) << c.name;
        std::string settings = refused.settingsSection(true);
        if (c.trustOtherAuthority) {
            // The second server is there to supply a CA file. It ends with this block, before
            // anything is sent, and just the path of its file goes into the settings.
            gatewaytest::GatewayServer stranger(other.path(), "localhost");
            settings =
                "[Gateway]\r\nTestHost=" + refused.hostAndPort() + "\r\nCaFile=" + stranger.caFile() + "\r\n";
        }
        writeRaw(folder.file("settings.ini"), settings);
        messages.boxes.clear();
        EXPECT_EQ(authorize(gatewaytest::kApprovedCard), 0) << c.name;
        EXPECT_EQ(gateway.isApproved(), 0);
        // The refusal has to come during the TLS handshake, before card number or key leave the
        // till.
        EXPECT_TRUE(refused.requests().empty()) << c.name << ": nothing was sent";
        ASSERT_EQ(messages.boxes.size(), 1u) << c.name;
        // The wording belongs to the transport, so the test asks merely for some text.
        EXPECT_NE(messages.boxes[0].text, "");
    }
    expectNoSecretShown();
}

TEST_F(AuthorizeNet, CancellingVoidsOnlyTheThreeAuthorisationTypes) {
    ASSERT_EQ(authorize(gatewaytest::kApprovedCard), 1);
    const zekString approved = transId;
    struct Case {
        const char16_t* type;
        bool voided;
    };
    // The type is compared as a whole and without regard to case: "auth_only" is voided, but
    // "PRIOR_AUTH_CAPTURE" is not, although it contains "AUTH_CAPTURE".
    for (const Case& c :
         {Case{u"CREDIT", false}, Case{u"", false}, Case{u"PRIOR_AUTH_CAPTURE", false},
          Case{u"auth_only", true}, Case{u"AUTH_CAPTURE", true}, Case{u"Capture_Only", true}}) {
        const std::size_t before = server->requests().size();
        // The answer is 1 even where no void is due, so a caller cannot tell from it whether one
        // was sent.
        EXPECT_EQ(gateway.cancelTransaction(u"AUTH42", approved, c.type), 1) << zekString(c.type).toUtf8();
        const std::vector<std::string> requests = server->requests();
        // An ASSERT, because `back()` below needs the request to be there.
        ASSERT_EQ(requests.size(), before + (c.voided ? 1 : 0)) << zekString(c.type).toUtf8();
        // The closing brackets show that the id is the last field: a void carries no amount and no
        // card.
        if (c.voided)
            EXPECT_NE(requests.back().find("[\"x_type\", \"VOID\"], [\"x_trans_id\", \"" + approved.toUtf8() +
                                           "\"]]"),
                      std::string::npos);
    }
    // A void the gateway refuses was still sent and read: 1, not approved, with the reason.
    EXPECT_EQ(gateway.cancelTransaction(u"", u"999", u"AUTH_ONLY"), 1);
    EXPECT_EQ(gateway.isApproved(), 0);
    EXPECT_EQ(gateway.getResponseReasonText().toUtf8(), "A valid referenced transaction ID is required.");
    EXPECT_EQ(countOf(server->requests().back(), "\"problems\": []"), 1);
}

TEST(GatewayReply, SplitsAtEveryBarAndKeepsEmptyFields) {
    struct Case {
        std::string reply;
        std::vector<std::string> fields;
    };
    // A reply with n bars gives n + 1 fields, so "1|" ends in an empty field and "|" gives two.
    // The empty reply is the exception and gives none. Text without a bar, such as an HTML error
    // page, comes back as one field.
    const std::vector<Case> cases = {
        {"", {}},          {"1", {"1"}},
        {"1|", {"1", ""}}, {"1||3", {"1", "", "3"}},
        {"|", {"", ""}},   {"<html>error</html>", {"<html>error</html>"}},
    };
    for (const Case& c : cases) {
        std::vector<zekString> fields;
        splitGatewayReply(c.reply, fields);
        std::vector<std::string> texts;
        for (const zekString& f : fields) texts.push_back(f.toUtf8());
        EXPECT_EQ(texts, c.fields) << c.reply;
    }
}

TEST(GatewayForm, EncodesEveryByteThatCouldEndOrAddAField) {
    // Letters, digits and - . _ ~ go through unchanged.
    EXPECT_EQ(encodeFormValue(u"Ab9-._~"), "Ab9-._~");
    // A space becomes %20 and a real plus %2B, so the two cannot be confused by a server that
    // reads + as a space. The percent sign is encoded too, as %25, so text that looks encoded
    // already arrives as typed.
    EXPECT_EQ(encodeFormValue(u"a&b=c d+e%|"), "a%26b%3Dc%20d%2Be%25%7C");
    // Encoding works on the UTF-8 bytes, so this one character turns into two escapes, C3 and A9.
    EXPECT_EQ(encodeFormValue(u"é"), "%C3%A9");
}

} // namespace
