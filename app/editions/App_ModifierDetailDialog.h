#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// "Modifier": the name and price of one modifier of a category, saved on OK, with Delete for a
// stored one.
class App_ModifierDetailDialog : public zekDialog {
public:
    App_ModifierDetailDialog(const zekString& categoryId, const zekString& modifierId);
    ~App_ModifierDetailDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void defaultAction() override;
    void cancelAction() override;
    void deleteModifier();

    const zekString& getModifierKey() const { return modifierId; }
    zekString getName() { return nameField.getText(); }
    zekString getPrice() { return priceField.getValue(); }

    int result = 0;  // 1 after a save
    int deleted = 0; // 1 after a deletion
    zekString priceText;

    zekTextField nameField;
    zekMaskedField priceField;
    zekButton deleteButton, okButton, cancelButton;

private:
    zekString categoryId;
    zekString modifierId;
    zekLabel nameCaption, priceCaption;
};
