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
    int readForm() override;
};
