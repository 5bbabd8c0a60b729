#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

#include <array>

class Promotion;

// "Promotion Entry": creates promotions and, in mode 1, finds, shows and deletes stored ones.
// Stored promotions are never changed.
class App_PromotionDialog : public zekDialog {
public:
    App_PromotionDialog(int mode, const zekString& nativeId);
    ~App_PromotionDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    void savePromotion();
    void setEditable(int flag);
    void newPromotion();
    int showPromotionByNativeId(const zekString& nativeId);
    int showPromotionByNumber(const zekString& number);
    void attachProduct(const zekString& id, const zekString& name);

    int getResult() const { return result; }
    const zekString& getSavedNumber() const { return savedNumber; }
    const zekString& getLoadedId() const { return loadedId; }

    zekTextField& getNumberField() { return numberField; }
    zekTextField& getNameField() { return nameField; }
    zekTextField& getRateField() { return rateField; }
    zekTextField& getProductField() { return productField; }
    zekMaskedField& getEffectiveField() { return effectiveField; }
    zekMaskedField& getExpirationField() { return expirationField; }
    zekCheckBox& getPercentageBox() { return percentageBox; }
    zekButton& getNewButton() { return newButton; }
    zekButton& getSelectButton() { return selectButton; }
    zekButton& getFindButton() { return findButton; }
    zekButton& getDeleteButton() { return deleteButton; }
    zekButton& getAttachButton() { return attachButton; }
    zekButton& getDetachButton() { return detachButton; }
    zekButton& getSaveButton() { return saveButton; }
    zekButton& getCloseButton() { return closeButton; }

private:
    int showPromotion(Promotion& promotion);

    int mode;
    zekString givenNativeId;
    // Empty while a new promotion is entered.
    zekString loadedId;
    // Empty: any product.
    zekString productId;
    int result = 0;
    zekString savedNumber;
    std::array<zekLabel, 6> captions;
    zekTextField numberField;
    zekTextField nameField;
    zekTextField rateField;
    zekTextField productField;
    zekMaskedField effectiveField;
    zekMaskedField expirationField;
    zekCheckBox percentageBox;
    zekButton newButton;
    zekButton selectButton;
    zekButton findButton;
    zekButton deleteButton;
    zekButton attachButton;
    zekButton detachButton;
    zekButton saveButton;
    zekButton closeButton;
};
