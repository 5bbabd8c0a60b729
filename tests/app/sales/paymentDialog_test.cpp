// The payment entry dialog over a schema-built SQLite file: the form for each payment type, the
// refusals of a save, gift certificates against their balance, the card authorisation through
// the application's payment helper, and what enterPayment hands back.
#include "app/sales/App_CreditCardScannerReaderDialog.h"
#include "app/sales/App_PaymentDialog.h"
#include "app/sales/giftCertificateBalance.h"
#include "gatewayFixture.h"
#include "records/core/OrderPayment.h"

#include <functional>

namespace {

using shelltest::utf8;

class PaymentDialog : public gatewaytest::PaymentScreenTest {
protected:
    // Opens the dialog through enterPayment, runs the step in it and, when it is still open
    // afterwards, cancels it. Answers enterPayment's result.
    int enter(OrderPayment& payment, const zekString& preset, double due,
              const std::function<void(App_PaymentDialog&)>& step) {
        stillOpen = false;
        then([&] {
            App_PaymentDialog* dialog = top<App_PaymentDialog>();
            ASSERT_NE(dialog, nullptr);
            step(*dialog);
            stillOpen = top<App_PaymentDialog>() == dialog;
            if (stillOpen) dialog->cancelButton.fireAction();
        });
        return App_PaymentDialog::enterPayment(&owner, due, payment, preset);
    }
    static void fill(App_PaymentDialog& d, const char16_t* type, const char16_t* amount,
                     const char16_t* reference, const char16_t* expiry = u"", const char16_t* code = u"",
                     const char16_t* name = u"") {
        if (type[0]) d.paymentTypeCombo.selectText(type);
        d.amountField.setText(amount);
        d.referenceField.setText(reference);
        d.expirationField.setText(expiry);
        d.securityCodeField.setText(code);
        d.nameField.setText(name);
    }
    bool stillOpen = false;
};

TEST_F(PaymentDialog, TheFormFollowsThePaymentType) {
    struct Case {
        const char16_t* method;
        const char* caption;
        bool card;
    };
    const std::vector<Case> cases = {
        {u"Cash", "Note:", false},
        {u"Gift Certificate", "Gift Certificate Number:", false}, // its type is written "giftcard"
        {u"Check", "Check Number:", false},
        {u"Visa / Mastercard", "Visa / Mastercard Number:", true},
        {u"Store Credit", "Note:", false},
    };
    OrderPayment payment;
    enter(payment, u"", 0, [&](App_PaymentDialog& d) {
        EXPECT_FALSE(d.authorizeButton.isVisible());
        EXPECT_FALSE(d.scanButton.isVisible());
        EXPECT_FALSE(d.balanceLabel.isVisible()) << "nothing due";
        EXPECT_EQ(d.paymentTypeCombo.getItemCount(), 5);
        for (const Case& c : cases) {
            ASSERT_EQ(d.paymentTypeCombo.selectText(c.method), 1);
            EXPECT_EQ(utf8(d.referenceCaption.getText()), c.caption);
            EXPECT_EQ(d.expirationField.isEnabled(), c.card) << c.caption;
            EXPECT_EQ(d.securityCodeField.isEnabled(), c.card);
            EXPECT_EQ(d.authorizeButton.isVisible(), c.card);
            EXPECT_EQ(d.scanButton.isVisible(), c.card);
            EXPECT_EQ(d.referenceField.isPassword() != 0, c.card) << "a card number is hidden as typed";
            EXPECT_TRUE(d.securityCodeField.isPassword());
        }
        // Back to a cheque: the card fields go grey and keep what was typed.
        d.paymentTypeCombo.selectText(u"Visa / Mastercard");
        d.expirationField.setText(u"1228");
        d.paymentTypeCombo.selectText(u"Check");
        EXPECT_FALSE(d.expirationField.isEnabled());
        EXPECT_EQ(utf8(d.expirationField.getText()), "1228");
    });
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(PaymentDialog, APresetTypeIsFixedAndOneThatMatchesNoMethodCannotBeSaved) {
    OrderPayment payment;
    enter(payment, u"creditcard", 25.5, [&](App_PaymentDialog& d) {
        EXPECT_FALSE(d.paymentTypeCombo.isEnabled());
        zekString shown;
        d.paymentTypeCombo.getSelectedText(shown);
        EXPECT_EQ(utf8(shown), "Visa / Mastercard");
        EXPECT_TRUE(d.authorizeButton.isVisible());
        EXPECT_TRUE(d.expirationField.isEnabled());
        EXPECT_EQ(utf8(d.balanceLabel.getText()), "Balance = 25.50");
        EXPECT_TRUE(d.balanceLabel.isVisible());
        EXPECT_EQ(utf8(d.amountField.getText()), "") << "the amount starts empty";
    });
    EXPECT_EQ(enter(payment, u"Bitcoin", 0,
                    [&](App_PaymentDialog& d) {
                        d.amountField.setText(u"5");
                        d.saveButton.fireAction();
                    }),
              0);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "Please select the payment type");
}

TEST_F(PaymentDialog, RefusalsKeepTheDialogOpenAndTheRecordUntouched) {
    const zekString certificate = addCertificate(u"GC-100", 50);
    // 30 of it already spent here.
    OrderPayment spent;
    spent.PaymentType = u"giftcard";
    spent.PaymentReferenceNo = u"GC-100";
    spent.PaymentAmount = 30;
    zekString message;
    ASSERT_EQ(spent.save(message), 1) << utf8(message);
    double balance = 0;
    ASSERT_EQ(getGiftCertificateBalance(certificate, balance), 1);
    EXPECT_DOUBLE_EQ(balance, 20);

    struct Case {
        const char16_t* type;
        const char16_t* amount;
        const char16_t* reference;
        const char* box; // "" when the entry is accepted
        MessageKind kind;
    };
    const std::vector<Case> cases = {
        {u"Cash", u"0.009", u"", "Please enter the payment amount", MessageKind::Warning},
        {u"Cash", u"abc", u"", "Please enter the payment amount", MessageKind::Warning},
        {u"", u"5", u"", "Please select the payment type", MessageKind::Warning},
        {u"Gift Certificate", u"5", u"", "Please enter the gift certificate number", MessageKind::Error},
        {u"Gift Certificate", u"5", u"GC-999", "The gift certificate number you have entered is invalid",
         MessageKind::Error},
        {u"Gift Certificate", u"20.02", u"GC-100",
         "The gift certificate you have entered has a remaining balance of 20.00, which is insufficient for "
         "the "
         "payment amount you have specified.",
         MessageKind::Error},
        {u"Gift Certificate", u"20.01", u"GC-100", "", MessageKind::Error},
        {u"Cash", u"0.01", u"", "", MessageKind::Error},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        OrderPayment payment;
        payment.PaymentReferenceNo = u"untouched";
        const int accepted = enter(payment, u"", 0, [&](App_PaymentDialog& d) {
            fill(d, c.type, c.amount, c.reference);
            d.saveButton.fireAction();
        });
        const std::string label = utf8(c.amount) + " " + utf8(c.reference);
        EXPECT_EQ(accepted, c.box[0] ? 0 : 1) << label;
        EXPECT_EQ(stillOpen, c.box[0] != 0) << label;
        if (c.box[0]) {
            ASSERT_EQ(messages.boxes.size(), 1u) << label;
            EXPECT_EQ(messages.boxes[0].text, c.box);
            EXPECT_EQ(messages.boxes[0].caption, "");
            EXPECT_EQ(messages.boxes[0].kind, c.kind);
            EXPECT_EQ(utf8(payment.PaymentReferenceNo), "untouched");
        } else {
            EXPECT_TRUE(messages.boxes.empty()) << messages.boxes[0].text;
            EXPECT_EQ(utf8(payment.PaymentReferenceNo), utf8(c.reference));
        }
    }
}

TEST_F(PaymentDialog, ASaveHandsBackTheEntryWithTwoDecimalsAndCancelNothing) {
    OrderPayment payment;
    payment.OrderID = u"order-1";
    payment.CustomerID = u"customer-1";
    ASSERT_EQ(enter(payment, u"", 12,
                    [&](App_PaymentDialog& d) {
                        fill(d, u"Check", u"12.345", u"10042", u"", u"", u"Ann Lee");
                        d.saveButton.fireAction();
                    }),
              1);
    EXPECT_DOUBLE_EQ(payment.PaymentAmount, 12.35);
    EXPECT_EQ(utf8(payment.PaymentType), "Check");
    EXPECT_EQ(utf8(payment.PaymentReferenceNo), "10042");
    EXPECT_EQ(utf8(payment.CardHolderName), "Ann Lee");
    EXPECT_EQ(utf8(payment.GatewayAuthorizationType), "");
    EXPECT_EQ(utf8(payment.OrderID), "order-1") << "the opener's fields are left alone";
    EXPECT_EQ(utf8(payment.CustomerID), "customer-1");

    OrderPayment untouched;
    untouched.PaymentAmount = 3;
    EXPECT_EQ(enter(untouched, u"", 0, [&](App_PaymentDialog& d) { fill(d, u"Cash", u"9", u"typed"); }), 0);
    EXPECT_DOUBLE_EQ(untouched.PaymentAmount, 3);
    EXPECT_EQ(utf8(untouched.PaymentType), "");
}

TEST_F(PaymentDialog, AuthoriseAndSaveAsksTheGatewayForTheCardOnly) {
    FakePaymentGateway& gateway = fakeGateway();
    struct Case {
        const char* name;
        int sent;
        int status;
        const char16_t* reason;
        bool accepted;
        const char* box;
    };
    const std::vector<Case> cases = {
        {"approved", 1, 1, u"This transaction has been approved.", true, ""},
        {"declined", 1, 2, u"This transaction has been declined.", false,
         "This transaction has been declined."},
        {"declined without a reason", 1, 2, u"", false, ""},
        {"not sent", 0, 0, u"", false, ""},
    };
    for (const Case& c : cases) {
        gateway.answer.sent = c.sent;
        gateway.answer.status = c.status;
        gateway.answer.reason = c.reason;
        gateway.calls.clear();
        messages.boxes.clear();
        OrderPayment payment;
        const int accepted = enter(payment, u"", 0, [&](App_PaymentDialog& d) {
            fill(d, u"Visa / Mastercard", u"12.345", gatewaytest::kApprovedCard, u"1228", u"123", u"Ann Lee");
            d.authorizeButton.fireAction();
        });
        EXPECT_EQ(accepted, c.accepted ? 1 : 0) << c.name;
        EXPECT_EQ(gateway.calls, std::vector<std::string>{"AUTH_ONLY 12.35 4111111111111111 1228 []"})
            << c.name;
        if (c.box[0]) {
            ASSERT_EQ(messages.boxes.size(), 1u) << c.name;
            EXPECT_EQ(messages.boxes[0].text, c.box);
            EXPECT_EQ(messages.boxes[0].caption, "Payment Processing Error");
        } else {
            EXPECT_TRUE(messages.boxes.empty()) << c.name;
        }
        if (!c.accepted) continue;
        EXPECT_EQ(utf8(payment.GatewayAuthorizationCode), "AUTH42");
        EXPECT_EQ(utf8(payment.GatewayTransactionID), "60000001");
        EXPECT_EQ(utf8(payment.GatewayID), "Authorize.Net");
        EXPECT_EQ(utf8(payment.GatewayStatusCode), "1");
        EXPECT_EQ(utf8(payment.GatewayErrorText), "This transaction has been approved.");
        EXPECT_EQ(utf8(payment.GatewayAuthorizationType), "AUTH_ONLY");
        EXPECT_EQ(utf8(payment.CardExpirationDate), "1228");
        EXPECT_EQ(utf8(payment.CardSecurityCode), "123");
    }
    // Another type never goes to the gateway.
    gateway.calls.clear();
    OrderPayment cash;
    EXPECT_EQ(enter(cash, u"", 0,
                    [&](App_PaymentDialog& d) {
                        fill(d, u"Cash", u"4", u"");
                        d.savePayment(1); // its button is hidden
                    }),
              1);
    EXPECT_TRUE(gateway.calls.empty());
}

TEST_F(PaymentDialog, WithoutAGatewayTheCardIsRefusedWithOneBox) {
    OrderPayment payment;
    EXPECT_EQ(enter(payment, u"", 0,
                    [&](App_PaymentDialog& d) {
                        fill(d, u"Visa / Mastercard", u"5", gatewaytest::kApprovedCard, u"1228");
                        d.authorizeButton.fireAction();
                    }),
              0);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(captions(), std::vector<std::string>{"Payment Gateway not currently set"});
}

TEST_F(PaymentDialog, AScannedCardFillsTheCardFieldsWithTheExpiryAsMonthYear) {
    OrderPayment payment;
    enter(payment, u"", 0, [&](App_PaymentDialog& d) {
        d.paymentTypeCombo.selectText(u"Visa / Mastercard");
        then([&] {
            auto* scanner = top<App_CreditCardScannerReaderDialog>();
            ASSERT_NE(scanner, nullptr);
            scanner->scanField.setText(u"%B4111111111111111^LEE/ANN^2512101?");
            scanner->okButton.fireAction();
            scanner->okButton.fireAction();
        });
        d.scanButton.fireAction();
        EXPECT_EQ(utf8(d.referenceField.getText()), "4111111111111111");
        EXPECT_EQ(utf8(d.nameField.getText()), "LEE ANN");
        EXPECT_EQ(utf8(d.expirationField.getText()), "1225");
    });
    EXPECT_TRUE(messages.boxes.empty());
}

} // namespace
