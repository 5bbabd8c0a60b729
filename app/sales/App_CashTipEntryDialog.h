#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// "Cash Tip Entry": the day and amount of one cash tip; the owner reads them after an accepted
// close.
class App_CashTipEntryDialog : public zekDialog {
public:
    App_CashTipEntryDialog();
    ~App_CashTipEntryDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void validateAndAccept();

    // Set by the owner before showing (empty, 0 for a new tip), read back after an accepted close.
    zekString chosenDate;
    double amount = 0;
    int isAccepted() const { return accepted; }

    zekTextField& getDateField() { return dateField; }
    zekMaskedField& getAmountField() { return amountField; }
    zekButton& getOkButton() { return okButton; }
    zekButton& getCancelButton() { return cancelButton; }
    zekButton& getSelectDateButton() { return selectDateButton; }

private:
    int accepted = 0;
    zekLabel dateCaption;
    zekLabel amountCaption;
    zekTextField dateField;
    zekMaskedField amountField;
    zekButton okButton;
    zekButton cancelButton;
    zekButton selectDateButton;
};

// Lets the logged-in employee report a cash tip: 1 with the saved tip's date; 0 when refused or
// cancelled, with the database's message in error when the save failed.
int reportCashTip(zekComponent* owner, zekString& reportedDate, zekString& error);
