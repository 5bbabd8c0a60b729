#pragma once

#include "foundation/zekString.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"

// "Overpayment Allocation": splits what was paid beyond the order's total between a tip for an
// employee and a refund, keeping the two summing to the excess while the cashier types either.
class App_OverPaymentAllocationDialog : public zekDialog, public zekDataChangeHandler {
public:
    App_OverPaymentAllocationDialog(double orderTotal, double totalPaid);
    ~App_OverPaymentAllocationDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override { acceptAllocation(); }
    void cancelAction() override { cancelAllocation(); }
    void actionPerformed(ActionEvent* event) override;
    void dataChanged(ChangeEvent* event) override;

    void acceptAllocation();
    void cancelAllocation();

    // A tip of a cent or more goes to an employee; below that it is no tip at all.
    static int isTip(double amount) { return amount >= 0.01 ? 1 : 0; }

    // Read by the opener after the dialog closed; the amounts and employee only when result is 1.
    int getResult() const { return result; }
    double getTip() const { return tip; }
    double getRefund() const { return refund; }
    const zekString& getTipEmployee() const { return tipEmployee; }

    zekTextField& getBalanceField() { return balanceField; }
    zekTextField& getOverPaymentField() { return overPaymentField; }
    zekTextField& getTipField() { return tipField; }
    zekTextField& getRefundField() { return refundField; }
    zekComboBox& getEmployeeSelector() { return employeeSelector; }
    zekButton& getOkButton() { return okButton; }
    zekButton& getCancelButton() { return cancelButton; }

private:
    // The excess less the other field, written with two decimals into the field.
    void setRemainder(zekTextField& field, const zekTextField& other);

    zekLabel balanceCaption;
    zekLabel overPaymentCaption;
    zekLabel tipCaption;
    zekLabel refundCaption;
    zekLabel employeeCaption;
    zekTextField balanceField;
    zekTextField overPaymentField;
    zekTextField tipField;
    zekTextField refundField;
    zekComboBox employeeSelector;
    zekButton okButton;
    zekButton cancelButton;
    // Written by acceptAllocation.
    int result = 0;
    double tip = 0;
    double refund = 0;
    zekString tipEmployee;
};
