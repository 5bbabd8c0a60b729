#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

#include <array>

// "Product Custom Fields": the four label and value pairs of the product open in the product
// editor. The opener fills the texts, shows the dialog and after OK reads them back; the product's
// next save stores them.
class ProductCustomDataDialog : public zekDialog {
public:
    ProductCustomDataDialog();
    ~ProductCustomDataDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override { acceptFields(); }
    void cancelAction() override { closeDialog(); }
    void actionPerformed(ActionEvent* event) override;
    // The fields into the texts, taken as typed; result 1.
    void acceptFields();
    // Result 0; the texts keep what the opener put in.
    void closeDialog();

    // Label 1, value 1, label 2, value 2, ... label 4, value 4: the opener writes them before and
    // reads them after showModal.
    std::array<zekString, 8> texts;
    // 1 after OK.
    int result = 0;

    zekButton okButton, cancelButton;
    std::array<zekTextField, 4> labelFields, valueFields;

private:
    zekLabel labelCaption, valueCaption;
};
