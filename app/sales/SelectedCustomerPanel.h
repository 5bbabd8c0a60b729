#pragma once

#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekTablePanel.h"

class Customer;

// The framed "SELECTED CUSTOMER" block of the quote and layaway screens: name, address,
// city/state/zip, telephone and e-mail of the chosen customer in fields that only show.
class SelectedCustomerPanel : public zekTablePanel {
public:
    // rows: the four rows of fields, plus any rows below them for the screen's own buttons.
    explicit SelectedCustomerPanel(int rows);
    ~SelectedCustomerPanel() override;

    void clearFields();
    void showCustomer(const Customer& customer);
    // The walk-in customer has no row: only its name shows.
    void showName(const zekString& name);

    zekTextField& getNameField() { return nameField; }
    zekTextField& getAddressField() { return addressField; }
    zekTextField& getCityField() { return cityField; }
    zekTextField& getTelephoneField() { return telephoneField; }
    zekTextField& getEmailField() { return emailField; }

private:
    zekLabel nameCaption;
    zekLabel addressCaption;
    zekLabel cityCaption;
    zekLabel telephoneCaption;
    zekLabel emailCaption;
    zekTextField nameField;
    zekTextField addressField;
    zekTextField cityField;
    zekTextField telephoneField;
    zekTextField emailField;
};
