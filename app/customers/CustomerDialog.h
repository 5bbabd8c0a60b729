#pragma once

#include "records/core/Customer.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekDateSelector.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"
#include "ui/windowing/zekPicture.h"

// "Customer Setup": one customer created or edited. The three flags choose the buttons: the find
// button above the form, a "Save" that closes, and the select mode's "Save/Select". The opener
// reads the result flag and getSelectedCustomer after showModal.
class CustomerDialog : public zekDialog {
public:
    CustomerDialog(int showFindButton, int closeOnSave, int selectMode);
    ~CustomerDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    // Loads that customer (a key not found leaves the form new) and shows the dialog over owner;
    // the result flag.
    int showForCustomer(zekComponent* owner, const zekString& customerId);
    // The working record becomes that customer, or a new one for a key not found; 1 when found.
    int loadCustomer(const zekString& customerId);
    // 0 while no customer was loaded or saved; else the key and "first last".
    int getSelectedCustomer(zekString& customerId, zekString& customerName) const;

    void loadForm();
    void readForm();
    int saveCustomer(int closeAfter);
    void closeDialog();
    void findCustomer();

    const Customer& getCustomer() const { return customer; }
    // The card number as the form shows a stored one: asterisks, then its last four digits.
    static zekString maskedCardNumber(const zekString& number);

    // 1 only after a closing save succeeded.
    int result = 0;

    zekButton findButton;
    zekButton saveButton;
    zekButton acceptButton;
    zekButton closeButton;
    zekTextField firstNameField, lastNameField, companyField, address1Field, address2Field, shipTo1Field,
        shipTo2Field, websiteField, emailField, establishedField, lastActivityField, cardNumberField,
        cardExpirationField, cardOwnerField, noteField;
    zekMaskedField telephoneField, mobileField, smsField, balanceField, creditLimitField;
    zekComboBox carrierCombo, marketingMethodCombo, cardTypeCombo;
    zekDateSelector birthDateSelector, anniversarySelector;
    zekCheckBox marketingCheck, wholesaleCheck;
    zekPicture picture;

private:
    Customer customer; // the working record, loaded or typed
    int showFindButton = 0;
    int closeOnSave = 0;
    int selectMode = 0;
    zekLabel firstNameCaption, lastNameCaption, companyCaption, address1Caption, address2Caption,
        shipTo1Caption, shipTo2Caption, websiteCaption, telephoneCaption, mobileCaption, smsCaption,
        carrierCaption, emailCaption, birthCaption, anniversaryCaption, establishedCaption,
        lastActivityCaption, marketingMethodCaption, balanceCaption, creditLimitCaption, cardNumberCaption,
        cardTypeCaption, cardExpirationCaption, cardOwnerCaption, noteCaption;
    // Written by loadForm: what the date selectors and the card field showed, so that a value
    // left alone is written back as stored (a selector cannot show an empty date).
    zekString shownBirthDate, shownAnniversary, shownCardNumber;
    // Written by loads and successful saves; nothing empties them.
    zekString selectedId, selectedName;
};
