/*
 * Shows a customer's details and note, carries out the commands on them and keeps the account
 * views below in step. customerId is the shared state: the commands test it first and load the
 * record afresh from it before changing anything stored. A new customer arrives through
 * selectCustomer or, from outside, through customerChanged. Commands that alter the account end in
 * refreshAfterChange, which goes through customerChanged to refresh.
 */
#include "app/customers/App_CustomerProfilePanel.h"

#include "app/customers/customerScreenKit.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/imageButtons.h"
#include "app/shell/screenServices.h"
#include "foundation/dates.h"
#include "records/core/Customer.h"
#include "records/core/OrderPayment.h"
#include "ui/windowing/zekApplication.h"

// Lays out eight columns: the note fills the first three, the customer's lines the next ones, and
// the buttons the last. The panel starts without a customer, so the fields and the commands that
// need one begin disabled.
App_CustomerProfilePanel::App_CustomerProfilePanel() {
    setMargins(10, 10, 10, 10);
    for (int width : {120, FILL, 100, 120, 150, 150, 10, 160}) addColumn(width, -1);
    for (int height : {27, 27, 27, 27, 27, 10, FILL}) addRow(height, -1);

    nameCaption.setText(u"Customer Name:");
    addressCaption.setText(u"Address:");
    telephoneCaption.setText(u"Telephone:");
    emailCaption.setText(u"Email:");
    noteCaption.setText(u"CUSTOMER NOTE:");
    noteCaption.setAlignment(kAlignLeft);
    setUpImageButtons(this, {{&saveNoteButton, u"Save Note", u"save.gif"},
                             {&selectButton, u"Select Customer", u"select.gif"},
                             {&editButton, u"Edit Customer", u"edit.gif"},
                             {&saveButton, u"Save Customer", u"save.gif"},
                             {&paymentButton, u"Add Payment", u"payment.gif"},
                             {&refundButton, u"Issue Refund", u"refund.gif"}});

    add(&noteCaption, 0, 0, 1, 1);
    add(&saveNoteButton, 2, 0, 1, 1);
    add(&noteArea, 0, 1, 3, 4);
    struct Line {
        zekLabel* caption;
        zekTextField* field;
        int span;
        zekButton* button;
    };
    const Line lines[] = {{&nameCaption, &nameField, 2, &selectButton},
                          {&addressCaption, &address1Field, 2, &editButton},
                          {&address2Caption, &address2Field, 2, &saveButton},
                          {&telephoneCaption, &telephoneField, 1, &paymentButton},
                          {&emailCaption, &emailField, 2, &refundButton}};
    // One counter places caption, field and button of a line in the same row; it moves on only
    // with the last of the three. The telephone field spans one column, the others two.
    int row = 0;
    for (const Line& line : lines) {
        add(line.caption, 3, row, 1, 1);
        add(line.field, 4, row, line.span, 1);
        add(line.button, 7, row++, 1, 1);
    }
    buildAccountViews();
    add(&accountViews, 0, 6, 8, 1);

    setFieldsEnabled(0);
    for (zekButton* button : {&editButton, &saveButton, &paymentButton, &refundButton}) button->setEnabled(0);
}

App_CustomerProfilePanel::~App_CustomerProfilePanel() = default;

void App_CustomerProfilePanel::setFieldsEnabled(int flag) {
    for (zekTextField* field : {&nameField, &address1Field, &address2Field, &telephoneField, &emailField})
        field->setEnabled(flag);
}

// On 0 both arguments are left untouched, so the caller must test the result before using them.
int App_CustomerProfilePanel::getSelectedCustomer(zekString& id, zekString& name) {
    if (customerId.length() == 0) return 0;
    id = customerId;
    name = nameField.getText();
    return 1;
}

// Fields are reloaded only if the key differs from the one shown. For the same key just the
// account views are refreshed, so text being edited in the fields is not overwritten.
void App_CustomerProfilePanel::customerChanged(const zekString& id, const zekString&, int) {
    // The front screen tells the panel too: its fields follow the customer the totals are of.
    if (!id.equalsNoCase(customerId)) {
        Customer customer;
        if (customer.loadByZekuid(id)) {
            showCustomer(customer);
        } else {
            // The walk-in customer has no row; an empty key shows nothing.
            customerId = id;
            // Emptied first, so that nothing of the previous customer stays beside the new key;
            // the walk-in name is set after that.
            for (zekTextField* field :
                 {&nameField, &address1Field, &address2Field, &telephoneField, &emailField})
                field->setText(zekString());
            if (isWalkInCustomer(id)) nameField.setText(u"Walk-in Customer");
            noteArea.setText(zekString());
            editButton.setEnabled(0);
            saveButton.setEnabled(0);
            // Any key that is not empty enables these two, the walk-in customer's included;
            // addPayment and issueRefund turn that one down themselves with a warning.
            paymentButton.setEnabled(id.length() > 0 ? 1 : 0);
            refundButton.setEnabled(id.length() > 0 ? 1 : 0);
        }
    }
    refresh();
}

void App_CustomerProfilePanel::refreshAfterChange() {
    if (customerId.length() == 0) return;
    setCursor(kWaitCursor);
    // Passes the panel's own key, so customerChanged finds it unchanged, skips the loading of the
    // fields and goes straight to refresh.
    static_cast<CustomerChangeListener*>(this)->customerChanged(customerId, zekString(),
                                                                isWalkInCustomer(customerId));
    setCursor(kArrowCursor);
}

// Sets customerId first, because the edit button's state below is worked out from it. Saving stays
// disabled until editCustomer opens the fields.
void App_CustomerProfilePanel::showCustomer(const Customer& customer) {
    customerId = customer.zekuid;
    nameField.setText(customer.Name);
    address1Field.setText(customer.AddressLine1);
    address2Field.setText(customer.AddressLine2);
    telephoneField.setText(customer.Telephone);
    emailField.setText(customer.Email);
    noteArea.setText(customer.Note);
    editButton.setEnabled(isWalkInCustomer(customerId) ? 0 : 1);
    saveButton.setEnabled(0);
    paymentButton.setEnabled(1);
    refundButton.setEnabled(1);
}

// The buttons are told apart by their source id alone. An event from one of the two grids must
// also carry the command "Details"; other grid commands are ignored.
void App_CustomerProfilePanel::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const int source = event->getSourceId();
    if (source == saveNoteButton.getId())
        saveNote();
    else if (source == selectButton.getId())
        selectCustomer();
    else if (source == editButton.getId())
        editCustomer();
    else if (source == saveButton.getId())
        saveCustomer();
    else if (source == paymentButton.getId())
        addPayment();
    else if (source == refundButton.getId())
        issueRefund();
    else if (source == summaryGrid.getId() && event->commandText == u"Details")
        showDetail();
    else if (source == repairsGrid.getId() && event->commandText == u"Details")
        showRepairDetails();
}

void App_CustomerProfilePanel::saveNote() {
    if (customerId.length() == 0) {
        showErrorMessage(u"No customer is currently selected", zekString());
        return;
    }
    if (isWalkInCustomer(customerId)) {
        showWarningMessage(u"You cannot save a note for a walk-in customer", zekString());
        return;
    }
    // The stored record is loaded again and only its note replaced, so unsaved text in the name or
    // address fields is not written along with it.
    Customer customer;
    if (!customer.loadByZekuid(customerId)) return;
    customer.Note = noteArea.getText();
    zekString message;
    if (customer.save(message))
        showInformationMessage(u"Note Saved!", zekString());
    else
        showErrorMessage(message, u"Error saving the customer note");
}

void App_CustomerProfilePanel::selectCustomer() {
    RecordSelector selector;
    zekString id, name;
    if (!selector.selectCustomer(this, id, name, 1, 0, 0, 0)) return;
    Customer customer;
    if (!customer.loadByZekuid(id)) return;
    // showCustomer comes before the refresh because it sets customerId; the other way round, the
    // account views would be loaded for the previous customer.
    showCustomer(customer);
    refreshAfterChange();
}

// Only opens the fields and the save button. Nothing is stored until saveCustomer, which closes
// them again.
void App_CustomerProfilePanel::editCustomer() {
    if (customerId.length() == 0) {
        showErrorMessage(u"No customer is currently selected", zekString());
        return;
    }
    setFieldsEnabled(1);
    saveButton.setEnabled(1);
}

void App_CustomerProfilePanel::saveCustomer() {
    if (customerId.length() == 0) {
        showErrorMessage(u"No customer is currently selected", zekString());
        return;
    }
    if (isWalkInCustomer(customerId)) {
        showWarningMessage(u"You cannot save the walk-in customer information", zekString());
        return;
    }
    Customer customer;
    // Starts from the stored record, so columns that have no field here, the note among them, keep
    // their stored values.
    if (!customer.loadByZekuid(customerId)) return;
    struct Check {
        zekTextField* field;
        const char16_t* warning;
    };
    // Stops at the first empty field with its own warning. Nothing has been changed by then and
    // the fields stay open for correction. Telephone and email may be empty.
    for (const Check& c : {Check{&nameField, u"Please enter a valid customer name"},
                           Check{&address1Field, u"Please enter a valid customer address (Line 1)"},
                           Check{&address2Field, u"Please enter a valid customer address (Line 2)"}}) {
        if (c.field->getText().length() == 0) {
            showWarningMessage(c.warning, zekString());
            return;
        }
    }
    struct Pair {
        zekTextField* field;
        zekString* column;
    };
    // Ties each field to its column in the local record, so the comparison and the copying below
    // work from the same list; a new field needs only one more pair here.
    const Pair pairs[] = {{&nameField, &customer.Name},
                          {&address1Field, &customer.AddressLine1},
                          {&address2Field, &customer.AddressLine2},
                          {&telephoneField, &customer.Telephone},
                          {&emailField, &customer.Email}};
    bool changed = false;
    for (const Pair& p : pairs)
        if (!p.field->getText().equalsNoCase(*p.column)) changed = true;
    if (changed) {
        for (const Pair& p : pairs) *p.column = p.field->getText();
        zekString message;
        // A failed save returns before the fields are locked, so what was typed is kept and can be
        // saved again.
        if (!customer.save(message)) {
            showErrorMessage(message, u"Error saving the customer information");
            return;
        }
    }
    // Also reached when changed is false: the write is skipped, but editing ends all the same.
    setFieldsEnabled(0);
    saveButton.setEnabled(0);
}

void App_CustomerProfilePanel::addPayment() {
    if (customerId.length() == 0 || isWalkInCustomer(customerId)) {
        showWarningMessage(u"You must first select the customer from whom you received the payment",
                           u"No customer selected");
        return;
    }
    OrderPayment payment;
    // Leaving the entry without a payment ends here, before anything is stored.
    if (!salesScreens().enterPayment(this, 0, payment, zekString())) return;
    // Set after the entry, so these values replace whatever it left in the record: the payment
    // belongs to the customer and to no order, is credited to the current user and carries today's
    // date.
    payment.OrderID = zekString();
    payment.CustomerID = customerId;
    payment.EmployeeID = getApplication().getCurrentUserId();
    todayYmd(payment.PaymentDate);
    zekString message;
    if (!payment.save(message)) {
        // The card was authorised already: no authorisation is left without its payment.
        if (payment.PaymentType.equalsNoCase(u"CreditCard") && payment.GatewayTransactionID.length() > 0)
            getApplication().getPaymentGatewayHelper().cancelTransaction(payment.GatewayAuthorizationCode,
                                                                         payment.GatewayTransactionID,
                                                                         payment.GatewayAuthorizationType);
        showErrorMessage(message, u"Error saving the new payment");
        return;
    }
    // Only after a successful save, so that the account views are read with the new payment in
    // them.
    refreshAfterChange();
}

// Nothing is saved here, so any result but 1 means there is nothing new to show and the refresh is
// skipped.
void App_CustomerProfilePanel::issueRefund() {
    if (customerId.length() == 0 || isWalkInCustomer(customerId)) {
        showWarningMessage(u"You must select the customer to whom you wish to issue a refund",
                           u"No customer selected");
        return;
    }
    // The refund entry checks the refund right, takes the values and saves the refund itself.
    if (salesScreens().enterRefund(this, customerId) != 1) return;
    refreshAfterChange();
}
