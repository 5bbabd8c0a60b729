#include "app/gas/App_StorePurchaseFormDialog.h"

#include "app/shell/imageButtons.h"
#include "ui/windowing/zekTablePanel.h"

App_StorePurchaseFormDialog::App_StorePurchaseFormDialog() {
    setTitle(u"Store Purchase");
    setUpImageButtons(this, {{&saveButton, u"Save", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
    posCodeCaption.setText(u"POS Code:");
    descriptionCaption.setText(u"Description:");
    quantityCaption.setText(u"Quantity:");
    amountCaption.setText(u"Amount:");
}

App_StorePurchaseFormDialog::~App_StorePurchaseFormDialog() = default;

void App_StorePurchaseFormDialog::onOpening(WindowEvent&) {
    setSize(500, 300);
    setCentered(1);
    result = 0;
    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {zekTablePanel::FILL, 120, 120}) content->addColumn(size, -1);
        for (int size : {30, 30, 30, 30, 15, 30}) content->addRow(size, -1);
        content->add(&posCodeCaption, 0, 0, 1, 1);
        content->add(&posCodeField, 1, 0, 2, 1);
        content->add(&descriptionCaption, 0, 1, 1, 1);
        content->add(&descriptionField, 1, 1, 1, 1);
        content->add(&quantityCaption, 0, 2, 1, 1);
        content->add(&quantityField, 1, 2, 1, 1);
        content->add(&amountCaption, 0, 3, 1, 1);
        content->add(&amountField, 1, 3, 1, 1);
        content->add(&saveButton, 1, 5, 1, 1);
        content->add(&cancelButton, 2, 5, 1, 1);
    }
    posCodeField.setText(posCode);
    descriptionField.setText(description);
    quantityField.setText(zekString::fromDouble(quantity, 2));
    amountField.setText(zekString::fromDouble(amount, 2));
}

void App_StorePurchaseFormDialog::acceptEntry() {
    const char16_t* refusal = nullptr;
    if (posCodeField.getText().length() == 0)
        refusal = u"POS Code cannot be blank";
    else if (quantityField.getText().toLong() <= 0)
        refusal = u"Quantity must be greater than zero";
    else if (amountField.getText().toDouble() <= 0)
        refusal = u"Amount must be greater than zero";
    if (refusal) {
        showErrorMessage(refusal, u"Missing entry");
        return;
    }
    posCode = posCodeField.getText();
    description = descriptionField.getText();
    quantity = quantityField.getText().toDouble();
    amount = amountField.getText().toDouble();
    result = 1;
    closeWindow();
}

void App_StorePurchaseFormDialog::cancelAction() {
    result = 0;
    closeWindow();
}

void App_StorePurchaseFormDialog::actionPerformed(ActionEvent* event) {
    if (!event) return;
    if (event->getSourceId() == saveButton.getId())
        acceptEntry();
    else if (event->getSourceId() == cancelButton.getId())
        cancelAction();
}
