/*
 * Works out the level monthly payment of a loan and shows it in a small dialog. The formula is a
 * free function without any tie to the window; calculate reads and checks the fields, calls it and
 * writes the rounded answer into a field that cannot be edited. Nothing is stored.
 */
#include "app/editions/LoanCalculator.h"

#include "app/shell/imageButtons.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekTablePanel.h"

#include <climits>

// Writes the result to payment and also returns it. With no payments the whole principal is due at
// once.
double loanMonthlyPayment(double principal, double yearlyRatePercent, int payments, double& payment) {
    if (payments <= 0) {
        // Avoids dividing by zero in the branches below.
        payment = principal;
    } else if (yearlyRatePercent <= 0.009) {
        // A rate of zero would make growth 1 and the divisor growth - 1 zero, so tiny, zero and
        // negative rates count as interest-free: 1200 over 12 payments gives 100.
        payment = principal / payments;
    } else {
        // Percent per year becomes a fraction per month: 12 percent gives 0.01.
        const long double rate = static_cast<long double>(yearlyRatePercent) / 100 / 12;
        const long double step = 1 + rate;
        long double growth = 1;
        int left = payments;
        // Raises step to the power of payments, eight factors at a time, and the next loop adds
        // the rest; 12 payments take one round here and four there.
        for (; left >= 8; left -= 8) growth *= step * step * step * step * step * step * step * step;
        for (; left > 0; --left) growth *= step;
        // For 1200 at 12 percent over 12 payments, growth is about 1.1268 and the payment about
        // 106.62.
        payment = static_cast<double>(principal * rate * growth / (growth - 1));
    }
    return payment;
}

LoanCalculator::LoanCalculator() {
    const char16_t* texts[4] = {u"Loan Amount:", u"Number Of Payments:", u"Interest Rate:",
                                u"Payment Amount:"};
    for (int i = 0; i < 4; ++i) {
        labels[i].setText(texts[i]);
        labels[i].setAlignment(2);
    }
    setUpImageButtons(
        this, {{&calculateButton, u"Calculate", u"calculate.gif"}, {&closeButton, u"Close", u"close.gif"}});
    paymentField.setEnabled(0);
}

LoanCalculator::~LoanCalculator() = default;

void LoanCalculator::onOpening(WindowEvent&) {
    setSize(450, 230);
    setCentered(1);
    setTitle(u"Payment Calculator");
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(20, 20, 20, 20);
    for (int size : {zekTablePanel::FILL, 100, 10, 110}) content->addColumn(size, -1);
    zekTextField* fields[4] = {&amountField, &paymentsField, &rateField, &paymentField};
    for (int row = 0; row < 4; ++row) {
        content->addRow(30, -1);
        content->add(&labels[row], 0, row, 1, 1);
        content->add(fields[row], 1, row, 1, 1);
    }
    content->add(&calculateButton, 3, 0, 1, 1);
    content->add(&closeButton, 3, 1, 1, 1);
}

void LoanCalculator::calculate() {
    const double amount = amountField.getText().toDouble();
    if (amount <= 0) {
        showWarningMessage(u"Please enter a loan amount greater than zero", zekString());
        return;
    }
    const double count = paymentsField.getText().toDouble();
    // A count past the integer range is refused rather than overflowing the conversion.
    if (!(count > 0) || count >= static_cast<double>(INT_MAX) + 1) {
        showWarningMessage(u"Please enter a number of payments greater than zero", zekString());
        return;
    }
    double payment = 0;
    // The cast drops any fraction, so 12.9 payments count as 12.
    loanMonthlyPayment(amount, rateField.getText().toDouble(), static_cast<int>(count), payment);
    paymentField.setText(zekString::fromDouble(payment, 2));
}

void LoanCalculator::defaultAction() {
    closeWindow();
}

void LoanCalculator::cancelAction() {
    closeWindow();
}

void LoanCalculator::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == calculateButton.getId())
        calculate();
    else if (event->getSourceId() == closeButton.getId())
        closeWindow();
}
