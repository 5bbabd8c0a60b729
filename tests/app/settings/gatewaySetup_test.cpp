/*
 * Drives the payment gateway setup dialog through its fields and buttons and checks what reaches
 * the database, the message boxes and a local gateway server. The fixture installs the sales
 * gateways before a test and clears the factory after it. A card form opens while a button's
 * action is running, so a test queues its reply with answerCard first and fires the button next.
 * Each reply also notes what the form showed in presets, which the test compares once the dialog
 * is done.
 */
#include "app/sales/support/gatewayServer.h"
#include "app/sales/zekAuthorizeNet.h"
#include "app/settings/App_CreditCardInfoDialog.h"
#include "app/settings/App_PaymentGatewaySetupDialog.h"
#include "foundation/support/recordingOpener.h"
#include "records/core/PaymentGateway.h"
#include "ui/windowing/zekPaymentGatewayHelper.h"

#include "settingsFixture.h"

namespace {

using namespace settingstest;

class GatewaySetupTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        installSalesPaymentGateways();
    }
    void TearDown() override {
        // The factory is set through a static call and would outlive the test, so it is reset
        // here. The base teardown comes last, the reverse of SetUp.
        zekPaymentGatewayHelper::setGatewayFactory(nullptr);
        SettingsTest::TearDown();
    }
    // The next card form gets that card number (empty: as preset) and OK, or Cancel.
    void answerCard(const zekString& card, bool ok = true) {
        // The lambda runs later, once the form is up, so card and ok are captured by value.
        scope.platform.next([this, card, ok] {
            auto* form = top<App_CreditCardInfoDialog>();
            ASSERT_NE(form, nullptr) << "the card form is open";
            // Noted before the card number is replaced, so presets hold the form's own starting
            // values. Zip and ccv are run together in the brackets, and "[]" means both are empty.
            presets.push_back(utf8(form->amountField.getText()) + " " + utf8(form->cardField.getText()) +
                              " " + utf8(form->expirationField.getText()) + " [" +
                              utf8(form->zipField.getText()) + utf8(form->ccvField.getText()) + "]");
            if (card.length() > 0) form->cardField.setText(card);
            if (ok)
                form->okButton.fireAction();
            else
                form->cancelButton.fireAction();
        });
    }
    void typeAccount(App_PaymentGatewaySetupDialog& d, const zekString& login, const zekString& key,
                     int test) {
        d.panel.loginField.setText(login);
        d.panel.keyField.setText(key);
        d.panel.testAccountBox.setChecked(test);
    }

    RecordingOpener opener;
    std::vector<std::string> presets;
};

TEST_F(GatewaySetupTest, SaveChecksBothFieldsThenInsertsTheRowOnceAndUpdatesIt) {
    struct Case {
        const char16_t* login;
        const char16_t* key;
        int test;
        std::string box;
        bool closes;
    };
    // The order matters, as the cases share one database: the first two are refused and leave no
    // row, the third inserts it and the fourth updates it. In box the text and caption are joined
    // by "|", so a trailing "|" stands for an empty caption.
    const std::vector<Case> cases = {
        {u"", u"key", 1, "You must enter your login id|", false},
        {u"login-1", u"", 1, "You must enter your tran id|", false},
        {u"login-1", u"key-1", 1, "", true},
        {u"login-2", u" key-2 ", 0, "", true},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        App_PaymentGatewaySetupDialog d;
        bool closed = false;
        inDialog(d, [&] {
            typeAccount(d, c.login, c.key, c.test);
            d.saveButton.fireAction();
            // Asked while the dialog run is still going on: after a good save another window or
            // none is on top, after a refusal it is still this dialog.
            closed = top<App_PaymentGatewaySetupDialog>() != &d;
        });
        EXPECT_EQ(boxes(), c.box) << utf8(c.login);
        EXPECT_EQ(closed, c.closes) << utf8(c.login);
        EXPECT_EQ(d.result, c.closes ? 1 : 0);
    }
    // Joins four values into one string: 1 row, code Authorize.Net, default Y, test account N. The
    // N comes from the fourth case, which saved with the box cleared. A second insert would make
    // the string start with 2.
    EXPECT_EQ(scalar("SELECT COUNT(*) || Code || IsDefault || IsTestAccount FROM PaymentGateway"),
              "1Authorize.NetYN");
    EXPECT_EQ(
        scalar("SELECT COUNT(*) FROM PaymentGateway WHERE AccessTokenId LIKE '%login%' OR AccessPassword "
               "LIKE '%key%'"),
        "0")
        << "stored enciphered";
    // A new dialog has to read the stored values back as typed. The spaces around " key-2 " are
    // part of the check, so trimming the key on save or load would fail here.
    App_PaymentGatewaySetupDialog again;
    EXPECT_EQ(utf8(again.panel.loginField.getText()) + "|" + utf8(again.panel.keyField.getText()),
              "login-2| key-2 ");
    EXPECT_EQ(again.panel.keyField.isPassword(), 1);
    EXPECT_EQ(again.panel.testAccountBox.isChecked(), 0);
}

TEST_F(GatewaySetupTest, TheTestAuthorisesWithTheTypedAccountOnTheChosenHostAndStoresNothing) {
    gatewaytest::GatewayServer server(mailFolder.path());
    if (server.port() == 0) GTEST_SKIP() << "python3 or openssl missing";
    // The section is taken from the running server, so this comes after the port check, and before
    // the dialog exists.
    apptest::writeFile(folder.file("QuvoCellular.ini"), server.settingsSection(true));
    App_PaymentGatewaySetupDialog d;
    inDialog(d, [&] {
        // No card reply is queued for the first two presses, because an empty login or key ends in
        // a box before a card form opens. That is why six presses give four presets.
        typeAccount(d, u"", gatewaytest::kKey, 1);
        d.panel.testButton.fireAction();
        typeAccount(d, gatewaytest::kLogin, u"", 1);
        d.panel.testButton.fireAction();
        typeAccount(d, gatewaytest::kLogin, gatewaytest::kKey, 1);
        // A cancelled form leaves a preset but no box and no request, which the counts below rely
        // on.
        answerCard(zekString(), false);
        d.panel.testButton.fireAction();
        answerCard(zekString());
        d.panel.testButton.fireAction();
        answerCard(gatewaytest::kDeclinedCard);
        d.panel.testButton.fireAction();
        // Without the test switch the live host is asked, which this test's settings leave unresolved.
        d.panel.testAccountBox.setChecked(0);
        answerCard(zekString());
        d.panel.testButton.fireAction();
        d.cancelButton.fireAction();
    });
    // All four forms start alike, the one after the declined card too, so a number typed into one
    // form is not carried into the next.
    EXPECT_EQ(presets, std::vector<std::string>(4, "8.95 4111111111111111 0130 []"));
    ASSERT_GE(messages.boxes.size(), 5u);
    EXPECT_EQ(messages.boxes[0].text + "|" + messages.boxes[1].text,
              "Please enter your login id first!|Please enter your tran id first!");
    EXPECT_EQ(messages.boxes[2].caption, "Approval Status");
    // rfind with position 0 matches at the start of the text or nowhere, so this is a "starts
    // with" check. The transaction ID that follows is left open.
    EXPECT_EQ(
        messages.boxes[2].text.rfind("Response: This transaction has been approved.\nAuthorization Code: "
                                     "AUTH42\nTransaction ID: ",
                                     0),
        0u)
        << messages.boxes[2].text;
    EXPECT_NE(messages.boxes[2].text.find("\nAmount: 8.95"), std::string::npos);
    EXPECT_EQ(messages.boxes[3].caption, "Approval Status");
    EXPECT_EQ(messages.boxes[3].text.rfind("Response: This transaction has been declined.", 0), 0u);
    EXPECT_EQ(messages.boxes.size(), 5u) << "the live host's failure is the gateway's own box";
    EXPECT_NE(messages.boxes[4].caption, "Approval Status");
    const std::vector<std::string> requests = server.requests();
    // Just the approved and the declined card reach this server. The assertion also guards the
    // index below.
    ASSERT_EQ(requests.size(), 2u) << "one per test on the test host";
    EXPECT_NE(requests[0].find("[\"x_type\", \"AUTH_ONLY\"], [\"x_exp_date\", \"0130\"], [\"x_card_num\", "
                               "\"4111111111111111\"], [\"x_amount\", \"8.95\"], [\"x_first_name\", \"\"], "
                               "[\"x_last_name\", \"\"]], \"problems\": []"),
              std::string::npos)
        << requests[0];
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PaymentGateway"), "0");
    EXPECT_EQ(getApplication().getPaymentGatewayHelper().hasGateway(), 0) << "the application's is untouched";
}

TEST_F(GatewaySetupTest, SignUpOpensTheConfiguredPageWithTheResellerNumber) {
    App_PaymentGatewaySetupDialog d;
    inDialog(d, [&] { d.panel.signUpButton.fireAction(); });
    // Compared with a list of one, so opening the page twice for one press would fail too.
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://signup.invalid/application/?id=4711"});
}

} // namespace
