#pragma once

#include "app/employees/RecordFormDialog.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"
#include "ui/widgets/zekTextField.h"

#include <initializer_list>

class zekTablePanel;

// The form of a dated payment: the date picked through "Select Date" on the first row, an
// amount of at most two decimals, rows of the payment's own fields below and OK and Cancel in
// the two last columns.
class PaymentFormDialog : public RecordFormDialog {
public:
    PaymentFormDialog();
    ~PaymentFormDialog() override;

    // Eight-digit date text; empty in a new form.
    zekString paymentDate;
    double paymentAmount = 0;

    zekLabel dateLabel;
    zekTextField dateField;
    zekButton selectDateButton;
    zekLabel amountLabel;
    zekMaskedField amountField;

protected:
    // The date row, then one 25-pixel row per field (its label in column 0, the field from column
    // 1 on), then the spacer and the buttons. Shows the date and the amount.
    void layoutForm(const zekString& title, int w, int h, std::initializer_list<int> columns);
    void addFieldRow(zekLabel& label, const zekString& caption, zekComponent& field, int span);
    void endLayout();
    // "Payment date is not set" when no date was picked.
    int checkDate();
    // The amount field into paymentAmount; "Payment amount is not set" for 0.01 or less.
    int readAmount();

    void onOtherAction(ActionEvent* event) override;

private:
    int nextRow = 0;
    int columnCount = 0;
};
