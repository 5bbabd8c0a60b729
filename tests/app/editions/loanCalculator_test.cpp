// The payment calculator: the annuity payment as a table of cases, and the dialog's reading of
// its free-text inputs, refusals and keys.
#include "app/editions/LoanCalculator.h"
#include "editionsFixture.h"
#include "ui/windowing/windowProc.h"

namespace {

using editionstest::utf8;

TEST(LoanMonthlyPayment, TheAnnuityPaymentAndItsEdges) {
    struct Case {
        double principal;
        double rate;
        int payments;
        const char* shown;
    };
    for (const Case& c : std::vector<Case>{
             {10000, 6, 12, "860.66"},
             {1200, 0, 12, "100.00"},
             {1200, 0.009, 12, "100.00"},
             {1200, 0.0091, 12, "100.00"}, // charged, but too little to show in cents
             {120000, 0.0091, 12, "10000.49"},
             {250000, 4.5, 360, "1266.71"},
             {5000, 12, 1, "5050.00"},
             {5000, 12, 0, "5000.00"},
             {5000, 12, -3, "5000.00"},
             {1000, 24, 9, "122.52"}, // one full step of eight and one more
         }) {
        double out = -1;
        const double payment = loanMonthlyPayment(c.principal, c.rate, c.payments, out);
        EXPECT_EQ(payment, out);
        EXPECT_EQ(utf8(zekString::fromDouble(payment, 2)), c.shown)
            << c.principal << " " << c.rate << " " << c.payments;
    }
}

class LoanCalculatorDialog : public editionstest::EditionsTest {};

TEST_F(LoanCalculatorDialog, CalculateReadsTheFieldsAndRefusesWhatCannotBeAPayment) {
    const std::string noAmount = "Please enter a loan amount greater than zero";
    const std::string noCount = "Please enter a number of payments greater than zero";
    struct Case {
        const char16_t* amount;
        const char16_t* payments;
        const char16_t* rate;
        const char* shown; // the payment field after Calculate (it starts as "old")
        std::string warning;
    };
    const std::vector<Case> cases = {
        {u"10000", u"12", u"6", "860.66", ""},          {u"1200", u"12.9", u"", "100.00", ""},
        {u"1200", u"0.5", u"6", "1200.00", ""},         {u"1200", u"12", u"abc", "100.00", ""},
        {u"0", u"12", u"6", "old", noAmount},           {u"ten", u"12", u"6", "old", noAmount},
        {u"1200", u"", u"6", "old", noCount},           {u"1200", u"-2", u"6", "old", noCount},
        {u"1200", u"3000000000", u"6", "old", noCount}, {u"1200", u"2147483648", u"0", "old", noCount},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        LoanCalculator dialog;
        std::string shown;
        then([&] {
            dialog.amountField.setText(c.amount);
            dialog.paymentsField.setText(c.payments);
            dialog.rateField.setText(c.rate);
            dialog.paymentField.setText(u"old");
            dialog.calculateButton.fireAction();
            shown = utf8(dialog.paymentField.getText());
            dialog.closeButton.fireAction();
        });
        dialog.showModal(&owner);
        EXPECT_EQ(shown, c.shown) << utf8(zekString(c.payments));
        EXPECT_EQ(boxes(), c.warning) << utf8(zekString(c.payments));
    }
}

TEST_F(LoanCalculatorDialog, EnterAndEscapeInAFieldNeitherCalculateNorClose) {
    LoanCalculator dialog;
    std::string shown;
    bool open = false;
    then([&] {
        dialog.amountField.setText(u"10000");
        dialog.paymentsField.setText(u"12");
        dialog.rateField.setText(u"6");
        dialog.requestFocus(&dialog.paymentsField);
        scope.platform.live.back()->key(zekKey::Enter);
        scope.platform.live.back()->key(zekKey::Escape);
        shown = utf8(dialog.paymentField.getText());
        open = top<LoanCalculator>() == &dialog;
        EXPECT_EQ(dialog.paymentField.isEnabled(), 0);
        dialog.closeButton.fireAction();
    });
    dialog.showModal(&owner);
    EXPECT_EQ(shown, "");
    EXPECT_TRUE(open);
}

} // namespace
