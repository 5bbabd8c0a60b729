#include "app/sales/App_PromotionDialog.h"

#include "app/sales/App_GiftCertificate.h"
#include "app/sales/shiftCounting.h"
#include "app/shell/RecordSelector.h"
#include "foundation/dates.h"
#include "records/core/Product.h"
#include "records/operations/Promotion.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

#include <initializer_list>

App_PromotionDialog::App_PromotionDialog(int modeFlag, const zekString& nativeId)
    : mode(modeFlag), givenNativeId(nativeId) {
    setTitle(u"Promotion Entry");
}

App_PromotionDialog::~App_PromotionDialog() = default;

void App_PromotionDialog::onOpening(WindowEvent&) {
    setSize(750, mode == 1 ? 400 : 375);
    setCentered(1);
    setUpImageButtons(this, {{&newButton, u"New Promotion", u"find.gif"},
                             {&selectButton, u"Select Promotion", u"find.gif"},
                             {&findButton, u"Find Promotion#", u"find.gif"},
                             {&saveButton, u"Save", u"ok.gif"},
                             {&closeButton, u"Close", u"close.gif"},
                             {&deleteButton, u"Delete Promotion", u"delete.gif"},
                             {&detachButton, u"Detach from Product", u"delete.gif"},
                             {&attachButton, u"Attach to Product", u"select.gif"}});
    const char16_t* texts[6] = {u"Promotion Number.:", u"Promotion Name:",  u"Limit to Product:",
                                u"Effective Date:",    u"Expiration Date:", u"Discount Rate:"};
    for (int i = 0; i < 6; ++i) captions[i].setText(texts[i]);
    productField.setEnabled(0);
    effectiveField.setMask(u"##/##/####");
    expirationField.setMask(u"##/##/####");
    effectiveField.setValue(formatTodayForDisplay());
    expirationField.setValue(u"12/31/2099");

    zekTablePanel* content = getContentPanel();
    if (content != nullptr) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {180, 160, 160, 80, 80}) content->addColumn(size, -1);
        int row = 0;
        if (mode == 1) {
            content->addRow(30, -1);
            content->add(&newButton, 1, 0, 1, 1);
            content->add(&selectButton, 2, 0, 1, 1);
            content->add(&findButton, 3, 0, 2, 1);
            row = 1;
        }
        for (int i = 0; i < 7; ++i) content->addRow(30, -1);
        for (int i = 0; i < 6; ++i) content->add(&captions[i], 0, row + i, 1, 1);
        content->add(&numberField, 1, row, 2, 1);
        content->add(&nameField, 1, row + 1, 4, 1);
        content->add(&productField, 1, row + 2, 1, 1);
        content->add(&attachButton, 2, row + 2, 1, 1);
        content->add(&detachButton, 3, row + 2, 2, 1);
        content->add(&effectiveField, 1, row + 3, 1, 1);
        content->add(&expirationField, 1, row + 4, 1, 1);
        content->add(&rateField, 1, row + 5, 1, 1);
        content->add(&percentageBox, 1, row + 6, 4, 1);
        content->addRow(10, -1);
        content->addRow(30, -1);
        if (mode == 1) content->add(&deleteButton, 1, row + 8, 1, 1);
        content->add(&saveButton, 3, row + 8, 1, 1);
        content->add(&closeButton, 4, row + 8, 1, 1);
    }
    result = 0;
    percentageBox.setText(u"Discount Rate is Percentage");
    percentageBox.setChecked(1);
    loadedId = zekString();
    if (givenNativeId.length() > 0) showPromotionByNativeId(givenNativeId);
    deleteButton.setEnabled(0);
}

void App_PromotionDialog::defaultAction() {
    savePromotion();
}

void App_PromotionDialog::cancelAction() {
    result = 0;
    closeWindow();
}

void App_PromotionDialog::savePromotion() {
    if (loadedId.length() > 0) {
        showErrorMessage(u"You may not update existing Promotion", zekString());
        return;
    }
    zekString number = numberField.getText();
    number.trim();
    if (number.length() == 0) {
        showErrorMessage(u"You must enter the Promotion number", zekString());
        return;
    }
    Promotion existing;
    if (existing.loadByPromotionNumber(number)) {
        showErrorMessage(u"The Promotion number you have entered is already in use.",
                         u"Duplicate Promotion number found");
        return;
    }
    Promotion promotion;
    promotion.PromotionNumber = number;
    promotion.PromotionName = nameField.getText();
    promotion.EffectiveDate = maskedDateToYmd(effectiveField.getText());
    promotion.ExpirationDate = maskedDateToYmd(expirationField.getText());
    promotion.DiscountRate = fieldNumber(rateField.getText());
    promotion.DiscountRateIsPercentagePoint = percentageBox.isChecked();
    zekString product = productId;
    promotion.ProductID = product.trim();
    zekString message;
    if (!promotion.save(message)) {
        showErrorMessage(message, zekString());
        return;
    }
    loadedId = promotion.zekuid;
    setEditable(0);
    numberField.setEnabled(0);
    savedNumber = promotion.PromotionNumber;
    result = 1;
    closeWindow();
}

void App_PromotionDialog::setEditable(int flag) {
    for (zekComponent* field :
         std::initializer_list<zekComponent*>{&numberField, &nameField, &effectiveField, &expirationField,
                                              &rateField, &percentageBox, &productField})
        field->setEnabled(flag);
    deleteButton.setEnabled(loadedId.length() > 0 ? 1 : 0);
}

int App_PromotionDialog::showPromotion(Promotion& promotion) {
    numberField.setText(promotion.PromotionNumber);
    nameField.setText(promotion.PromotionName);
    effectiveField.setValue(ymdToMaskedDate(promotion.EffectiveDate));
    expirationField.setValue(ymdToMaskedDate(promotion.ExpirationDate));
    rateField.setText(zekString::fromDouble(promotion.DiscountRate, 2));
    percentageBox.setChecked(promotion.DiscountRateIsPercentagePoint);
    loadedId = promotion.zekuid;
    productId = promotion.ProductID;
    Product product;
    productField.setText(productId.length() > 0 && product.loadByZekuid(productId) ? product.Name
                                                                                   : productId);
    setEditable(0);
    return 1;
}

int App_PromotionDialog::showPromotionByNativeId(const zekString& nativeId) {
    Promotion promotion;
    if (nativeId.length() == 0 || !promotion.loadByNativeID(nativeId)) return 0;
    return showPromotion(promotion);
}

int App_PromotionDialog::showPromotionByNumber(const zekString& number) {
    Promotion promotion;
    if (number.length() == 0 || !promotion.loadByPromotionNumber(number)) return 0;
    return showPromotion(promotion);
}

void App_PromotionDialog::newPromotion() {
    for (zekTextField* field : {&numberField, &nameField, &rateField, &productField})
        field->setText(zekString());
    effectiveField.setValue(zekString());
    expirationField.setValue(zekString());
    percentageBox.setChecked(1);
    givenNativeId = zekString();
    loadedId = zekString();
    productId = zekString();
    setEditable(1);
}

void App_PromotionDialog::attachProduct(const zekString& id, const zekString& name) {
    productId = id;
    productField.setText(name);
}

void App_PromotionDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == saveButton.getId()) {
        savePromotion();
    } else if (source == closeButton.getId()) {
        cancelAction();
    } else if (source == deleteButton.getId()) {
        if (loadedId.length() == 0) return;
        if (showQuestionMessage(u"Are you sure you want to delete this promotion from the system?",
                                u"Confirm Deletion", kQuestionYesNo) != kAnswerYes)
            return;
        if (Promotion::deleteRow(loadedId))
            newPromotion();
        else
            showErrorMessage(u"Error deleting this promotion", zekString());
    } else if (source == newButton.getId()) {
        newPromotion();
    } else if (source == selectButton.getId()) {
        RecordSelector selector;
        zekString number, text;
        if (!selector.selectPromotion(this, number, text, zekString())) return;
        if (!showPromotionByNumber(number)) showErrorMessage(u"Promotion Number not found", u"Not found!");
    } else if (source == findButton.getId()) {
        zekString number;
        if (!zekGetStringDialog::getString(this, u"Promotion Number", number, 0, u"Promotion Number", -1, -1))
            return;
        if (number.trim().length() == 0) {
            showErrorMessage(u"Invalid promotion number", zekString());
            return;
        }
        if (!showPromotionByNumber(number)) showErrorMessage(u"Promotion not found", u"Not found!");
    } else if (source == attachButton.getId()) {
        RecordSelector selector;
        zekString id, name;
        if (selector.selectProduct(this, id, name, 1)) attachProduct(id, name);
    } else if (source == detachButton.getId()) {
        attachProduct(zekString(), zekString());
    }
}
