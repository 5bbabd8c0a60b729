#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// "Store Purchase": one item of a store invoice. The caller sets the state, shows the form and
// reads the state back when the result is 1.
class App_StorePurchaseFormDialog : public zekDialog {
public:
    App_StorePurchaseFormDialog();
    ~App_StorePurchaseFormDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override { acceptEntry(); }
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;
    void acceptEntry();

    zekString posCode;
    zekString description;
    double quantity = 0;
    double amount = 0;

    int getResult() const { return result; }
    zekTextField& getPosCodeField() { return posCodeField; }
    zekTextField& getDescriptionField() { return descriptionField; }
    zekTextField& getQuantityField() { return quantityField; }
    zekTextField& getAmountField() { return amountField; }
    zekButton& getSaveButton() { return saveButton; }
    zekButton& getCancelButton() { return cancelButton; }

private:
    zekLabel posCodeCaption, descriptionCaption, quantityCaption, amountCaption;
    zekTextField posCodeField, descriptionField, quantityField, amountField;
    zekButton saveButton;
    zekButton cancelButton;
    int result = 0;
};
