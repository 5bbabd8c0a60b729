#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"

#include <array>

// The monthly payment of a loan: principal times the monthly rate times the growth over the
// payments, divided by the growth less one; without interest (a yearly rate of 0.009 % or less)
// the principal split evenly, and no count at all gives the whole principal.
double loanMonthlyPayment(double principal, double yearlyRatePercent, int payments, double& payment);

// "Payment Calculator" of the administration panel: three free-text inputs, read when
// "Calculate" is pressed. Enter and Escape stay with the fields.
class LoanCalculator : public zekDialog {
public:
    LoanCalculator();
    ~LoanCalculator() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    void calculate();

    zekTextField amountField;
    zekTextField paymentsField;
    zekTextField rateField;
    zekTextField paymentField;
    zekButton calculateButton;
    zekButton closeButton;

private:
    std::array<zekLabel, 4> labels;
};
