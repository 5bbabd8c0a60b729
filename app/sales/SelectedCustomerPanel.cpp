#include "app/sales/SelectedCustomerPanel.h"

#include "records/core/Customer.h"

SelectedCustomerPanel::SelectedCustomerPanel(int rows) {
    setTitle(u"SELECTED CUSTOMER");
    for (int size : {200, 130, 100, 100, 100, FILL}) addColumn(size, -1);
    for (int row = 0; row < rows; ++row) addRow(FILL, -1);
    nameCaption.setText(u"Customer Name:");
    addressCaption.setText(u"Address:");
    cityCaption.setText(u"City/State/Zip:");
    telephoneCaption.setText(u"Telephone:");
    emailCaption.setText(u"Email:");
    add(&nameCaption, 0, 0, 1, 1);
    add(&nameField, 1, 0, 5, 1);
    add(&addressCaption, 0, 1, 1, 1);
    add(&addressField, 1, 1, 5, 1);
    add(&cityCaption, 0, 2, 1, 1);
    add(&cityField, 1, 2, 5, 1);
    add(&telephoneCaption, 0, 3, 1, 1);
    add(&telephoneField, 1, 3, 1, 1);
    add(&emailCaption, 2, 3, 1, 1);
    add(&emailField, 3, 3, 3, 1);
    for (zekTextField* field : {&nameField, &addressField, &cityField, &telephoneField, &emailField})
        field->setEnabled(0);
}

SelectedCustomerPanel::~SelectedCustomerPanel() = default;

void SelectedCustomerPanel::clearFields() {
    for (zekTextField* field : {&nameField, &addressField, &cityField, &telephoneField, &emailField})
        field->setText(zekString());
}

void SelectedCustomerPanel::showCustomer(const Customer& customer) {
    nameField.setText(customer.Name);
    addressField.setText(customer.AddressLine1);
    cityField.setText(customer.AddressLine2);
    telephoneField.setText(customer.Telephone);
    emailField.setText(customer.Email);
}

void SelectedCustomerPanel::showName(const zekString& name) {
    clearFields();
    nameField.setText(name);
}
