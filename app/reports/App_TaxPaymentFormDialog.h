#pragma once

#include "app/employees/App_CommissionsPaymentFormDialog.h"

class TaxPayment;

// "Tax Payment": a payment of one of the three collected taxes, with the commission form's fields
// and the tax type chosen below the amount.
class App_TaxPaymentFormDialog : public App_CommissionsPaymentFormDialog {
public:
    App_TaxPaymentFormDialog();
    ~App_TaxPaymentFormDialog() override;

    void loadFrom(const TaxPayment& payment);
    void storeInto(TaxPayment& payment) const;

    // "1", "2" or "3"; empty in a new form.
    zekString taxType;

    zekLabel taxTypeLabel;
    zekComboBox taxTypeList;

protected:
    void addOwnRows() override;
    int readForm() override;
};
