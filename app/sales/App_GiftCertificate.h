#pragma once

#include "output/zekGiftCertificate.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"

#include <array>

// A date field's digits (month, day, year) in stored form YYYYMMDD; "20991231" unless exactly
// eight digits were typed.
zekString maskedDateToYmd(const zekString& value);
// A stored date as the date fields show it, MM/DD/YYYY.
zekString ymdToMaskedDate(const zekString& ymd);

// Prints a stored certificate on the report printer; nothing for an unknown id.
void printGiftCertificate(const zekString& nativeId);

// "Gift Certificate Entry": issues certificates and, in mode 1, finds, shows, prints and deletes
// stored ones. Stored certificates are never changed.
class App_GiftCertificate : public zekDialog, public zekDataChangeHandler {
public:
    App_GiftCertificate(int mode, const zekString& nativeId, const zekString& customerId);
    ~App_GiftCertificate() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;
    void dataChanged(ChangeEvent* event) override;

    void saveCertificate();
    void setEditable(int flag);
    void newCertificate();
    void updatePreview();
    int showCertificateByNativeId(const zekString& nativeId);
    int showCertificateByNumber(const zekString& number);

    // Read by the opener after the dialog closed.
    int getResult() const { return result; }
    const zekString& getSavedNumber() const { return savedNumber; }

    zekTextField& getNumberField() { return numberField; }
    zekTextField& getCustomerField() { return customerField; }
    zekTextField& getIssuedToField() { return issuedToField; }
    zekTextField& getBalanceField() { return balanceField; }
    zekMaskedField& getPurchaseField() { return purchaseField; }
    zekMaskedField& getValueField() { return valueField; }
    zekMaskedField& getExpirationField() { return expirationField; }
    zekGiftCertificate& getPreview() { return preview; }
    zekButton& getNewButton() { return newButton; }
    zekButton& getSelectButton() { return selectButton; }
    zekButton& getFindButton() { return findButton; }
    zekButton& getSelectCustomerButton() { return selectCustomerButton; }
    zekButton& getDeleteButton() { return deleteButton; }
    zekButton& getPrintButton() { return printButton; }
    zekButton& getSaveButton() { return saveButton; }
    zekButton& getCloseButton() { return closeButton; }
    const zekString& getLoadedId() const { return loadedId; }
    void setCustomer(const zekString& id, const zekString& name);

private:
    int showCertificate(class GiftCertificate& certificate);
    void shownByLookUp(int found);

    int mode;
    zekString companyName;
    zekString issueDate;
    zekString issuer;
    zekString givenNativeId;
    // Empty while a new certificate is entered.
    zekString loadedId;
    zekString customerId;
    int result = 0;
    zekString savedNumber;
    std::array<zekLabel, 7> captions;
    zekTextField numberField;
    zekTextField customerField;
    zekTextField issuedToField;
    zekTextField balanceField;
    zekMaskedField purchaseField;
    zekMaskedField valueField;
    zekMaskedField expirationField;
    zekGiftCertificate preview;
    zekButton newButton;
    zekButton selectButton;
    zekButton findButton;
    zekButton selectCustomerButton;
    zekButton deleteButton;
    zekButton printButton;
    zekButton saveButton;
    zekButton closeButton;
};
