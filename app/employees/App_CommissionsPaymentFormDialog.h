#pragma once

#include "app/employees/PaymentFormDialog.h"
#include "ui/widgets/zekComboBox.h"

class CommissionsPayment;

// "Commissions Payment": one commission paid to an employee.
class App_CommissionsPaymentFormDialog : public PaymentFormDialog {
public:
    App_CommissionsPaymentFormDialog();
    ~App_CommissionsPaymentFormDialog() override;

    void loadEmployees();
    void onOpening(WindowEvent& event) override;

    void loadFrom(const CommissionsPayment& payment);
    void storeInto(CommissionsPayment& payment) const;

    // The opener's values; read back after an accepted close.
    zekString paidByEmployeeId;
    zekString referenceNumber;
    zekString note;

    zekLabel referenceLabel;
    zekTextField referenceField;
    zekLabel noteLabel;
    zekTextField noteField;
    zekLabel employeeLabel;
    zekComboBox employeeList;

protected:
    // A payment form of the same fields with rows of its own below the amount.
    App_CommissionsPaymentFormDialog(const zekString& title, int height);
    virtual void addOwnRows() {}
    // The fields that every such payment record has.
    template <class Payment> void loadPayment(const Payment& payment) {
        paymentDate = payment.PaymentDate;
        paymentAmount = payment.PaymentAmount;
        paidByEmployeeId = payment.PaidByEmployeeID;
        referenceNumber = payment.ReferenceNumber;
        note = payment.Note;
    }
    template <class Payment> void storePayment(Payment& payment) const {
        payment.PaymentDate = paymentDate;
        payment.PaymentAmount = paymentAmount;
        payment.PaidByEmployeeID = paidByEmployeeId;
        payment.ReferenceNumber = referenceNumber;
        payment.Note = note;
    }
    int readForm() override;

private:
    zekString formTitle;
    int formHeight;
};
