#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

class Refund;
class zekComponent;

// "Refund Entry": the customer, day, method (cash or cheque), amount and note of one refund.
// Collects and checks only; the opener builds and saves the refund.
class App_RefundEntryDialog : public zekDialog {
public:
    App_RefundEntryDialog(const zekString& customerId, int showCustomer, int showDate);
    ~App_RefundEntryDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override { acceptRefund(); }
    void cancelAction() override { cancelRefund(); }
    void actionPerformed(ActionEvent* event) override;

    // Empties the values; the day becomes today.
    void resetValues();
    void acceptRefund();
    void cancelRefund();
    void pickDate();
    void pickCustomer();

    int isAccepted() const { return accepted; }

    // Set by the opener before showing, read back after an accepted close.
    zekString customerId;
    zekString refundDate;
    zekString refundMethod;
    zekString note;
    double amount = 0;
    // 1: the note is shown but not typed in, and comes back as set.
    int noteLocked = 0;

    // ---- The form (the tests and the render tool drive it) ----
    zekLabel customerCaption, dateCaption, methodCaption, noteCaption, amountCaption;
    zekTextField customerField, dateField, noteField;
    zekMaskedField amountField;
    zekComboBox methodCombo;
    zekButton okButton, cancelButton, customerButton, dateButton;

private:
    // The customer chosen in the dialog; the value above takes it on acceptance.
    zekString workingCustomerId;
    int showCustomer = 1;
    int showDate = 1;
    // 1 after an acceptance.
    int accepted = 0;
};

// The refund of the entry as a new row: the entry shown for the customer (empty: chosen in it),
// then saved under the logged-in user. 1 when saved, with the refund; a failed save is shown.
int enterNewRefund(zekComponent* owner, const zekString& customerId, Refund& refund);
