/*
 * Edits one customer through a working record that loadForm copies into the controls and readForm
 * copies back. A load may fill the record before the window opens; onOpening then builds the form
 * and ends with loadForm. Saving runs readForm, stores the record, and either closes with the
 * result flag set or clears the form for another customer. loadForm also remembers what the date
 * selectors and the card field displayed, and readForm compares against that, so it must follow a
 * loadForm of the same record.
 */
#include "app/customers/CustomerDialog.h"

#include "app/customers/customerScreenKit.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/imageButtons.h"
#include "app/shell/screenServices.h"
#include "foundation/dates.h"
#include "records/operations/BusinessSettings.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

// Used for the form rows and for the window height, so the two grow together.
constexpr int kRowHeight = 25;

zekString today() {
    zekString day;
    todayYmd(day);
    return day;
}

} // namespace

// Prepares what does not depend on the customer: the flags, the phone masks, the read-only fields
// and the carrier list. No customer is loaded here, so an opener can still call loadCustomer
// before showing the dialog.
CustomerDialog::CustomerDialog(int findFlag, int closeFlag, int selectFlag)
    : showFindButton(findFlag), closeOnSave(closeFlag), selectMode(selectFlag) {
    // A new customer starts with marketing ticked; loadForm carries this to the check box, and
    // loading a stored customer replaces it.
    customer.IncludeInMarketing = 1;
    BusinessSettings settings;
    settings.loadFirstActive();
    // All three phone fields share the one mask from the business settings, set before loadForm
    // gives them values.
    for (zekMaskedField* phone : {&telephoneField, &mobileField, &smsField})
        phone->setMask(settings.TelephoneMask);
    // These three are shown but not typed: the balance is computed, and the two dates come from
    // the record.
    lastActivityField.setEnabled(0);
    balanceField.setEnabled(0);
    establishedField.setEnabled(0);
    balanceField.setDecimalPlaces(2);
    creditLimitField.setDecimalPlaces(2);
    settingsScreens().fillSmsCarrierCombo(carrierCombo);
}

CustomerDialog::~CustomerDialog() = default;

void CustomerDialog::onOpening(WindowEvent&) {
    setTitle(u"Customer Setup");
    setSize(700, 700);
    setCentered(1);
    // Cleared at each opening, so a result from an earlier showing cannot be taken for this one.
    result = 0;
    setUpImageButtons(this, {{&findButton, u"Find Customer", u"find.gif"},
                             {&saveButton, u"Save", u"ok.gif"},
                             {&acceptButton, selectMode ? u"Save/Select" : u"Save and Close", u"ok.gif"},
                             {&closeButton, selectMode ? u"Cancel" : u"Close", u"close.gif"}});
    // Routes the picture's events to actionPerformed, which repaints it.
    picture.setActionHandler(this);

    struct Caption {
        zekLabel* label;
        const char16_t* text;
    };
    for (const Caption& c : std::initializer_list<Caption>{{&firstNameCaption, u"First Name:"},
                                                           {&lastNameCaption, u"Last Name:"},
                                                           {&companyCaption, u"Company Name:"},
                                                           {&address1Caption, u"Address Line 1:"},
                                                           {&address2Caption, u"Address Line 2:"},
                                                           {&shipTo1Caption, u"Ship-To Address Line 1:"},
                                                           {&shipTo2Caption, u"Ship-To Address Line 2:"},
                                                           {&websiteCaption, u"Website URL:"},
                                                           {&telephoneCaption, u"Telephone:"},
                                                           {&mobileCaption, u"Mobile Phone:"},
                                                           {&smsCaption, u"SMS Phone#:"},
                                                           {&carrierCaption, u"SMS Carrier"},
                                                           {&emailCaption, u"Email Address:"},
                                                           {&birthCaption, u"Date of Birth:"},
                                                           {&anniversaryCaption, u"Anniversary Date:"},
                                                           {&establishedCaption, u"Customer Since:"},
                                                           {&lastActivityCaption, u"Last Activity Date:"},
                                                           {&marketingMethodCaption, u"Marketing Method:"},
                                                           {&balanceCaption, u"Current Balance:"},
                                                           {&creditLimitCaption, u"Credit Limit:"},
                                                           {&cardNumberCaption, u"Credit Card Number:"},
                                                           {&cardTypeCaption, u"Credit Card Type:"},
                                                           {&cardExpirationCaption, u"CC Expiration Date:"},
                                                           {&cardOwnerCaption, u"Credit Card Owner:"},
                                                           {&noteCaption, u"Customer Note:"}})
        c.label->setText(c.text);
    firstNameCaption.setForegroundColor(zekColor(158, 0, 0));
    lastNameCaption.setForegroundColor(zekColor(158, 0, 0));
    marketingCheck.setText(u"Include In Marketing");
    wholesaleCheck.setText(u"Charge Wholesale Prices");

    struct Limit {
        zekTextField* field;
        int length;
    };
    for (const Limit& l : std::initializer_list<Limit>{{&firstNameField, 40},
                                                       {&lastNameField, 40},
                                                       {&address1Field, 70},
                                                       {&address2Field, 70},
                                                       {&shipTo1Field, 70},
                                                       {&shipTo2Field, 70},
                                                       {&websiteField, 100},
                                                       {&emailField, 60},
                                                       {&cardNumberField, 30},
                                                       {&cardExpirationField, 10},
                                                       {&cardOwnerField, 40},
                                                       {&noteField, 255}})
        l.field->setMaxLength(l.length);

    // Emptied before filling, so that opening the same dialog again does not double the entries.
    cardTypeCombo.removeAllItems();
    for (const char16_t* type : {u"", u"AMEX", u"DICOVER", u"MASTER", u"OTHER", u"VISA"})
        cardTypeCombo.addItem(type, type, 1);
    // Each entry's text is also the value stored with the customer. Rewording one would leave
    // customers saved with the old word without a matching entry when loadForm selects it.
    marketingMethodCombo.removeAllItems();
    for (const char16_t* method : {u"", u"EMAIL", u"MAIL", u"OTHER", u"TELEPHONE"})
        marketingMethodCombo.addItem(method, method, 1);

    // First grid row of the form. The find button takes a row of its own plus a gap, so First
    // Name, form row 0, lands in grid row 2 with the button and in row 0 without it.
    const int r0 = showFindButton ? 2 : 0;
    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        for (int width : {180, 150, zekTablePanel::FILL, 120, 150}) content->addColumn(width, -1);
        if (showFindButton) {
            content->addRow(30, -1);
            content->addRow(10, -1);
            content->add(&findButton, 1, 0, 1, 1);
        }
        for (int i = 0; i < 20; ++i) content->addRow(kRowHeight, -1);
        content->addRow(10, -1);
        content->addRow(30, -1);
        // A pair in a form row: the caption in column 0 or 3, the control after it.
        struct Place {
            zekComponent* component;
            int column, row, span;
        };
        // Rows here count from the top of the form, 0 to 19, and must stay within the twenty rows
        // added above. The name and address fields in rows 0 to 6 span columns 1 to 3, which
        // leaves column 4 free for the picture.
        const Place places[] = {
            {&firstNameCaption, 0, 0, 1},
            {&firstNameField, 1, 0, 3},
            {&lastNameCaption, 0, 1, 1},
            {&lastNameField, 1, 1, 3},
            {&companyCaption, 0, 2, 1},
            {&companyField, 1, 2, 3},
            {&address1Caption, 0, 3, 1},
            {&address1Field, 1, 3, 3},
            {&address2Caption, 0, 4, 1},
            {&address2Field, 1, 4, 3},
            {&shipTo1Caption, 0, 5, 1},
            {&shipTo1Field, 1, 5, 3},
            {&shipTo2Caption, 0, 6, 1},
            {&shipTo2Field, 1, 6, 3},
            {&websiteCaption, 0, 7, 1},
            {&websiteField, 1, 7, 4},
            {&telephoneCaption, 0, 8, 1},
            {&telephoneField, 1, 8, 1},
            {&mobileCaption, 3, 8, 1},
            {&mobileField, 4, 8, 1},
            {&smsCaption, 0, 9, 1},
            {&smsField, 1, 9, 1},
            {&carrierCaption, 3, 9, 1},
            {&carrierCombo, 4, 9, 1},
            {&emailCaption, 0, 10, 1},
            {&emailField, 1, 10, 3},
            {&birthCaption, 0, 11, 1},
            {&birthDateSelector, 1, 11, 1},
            {&anniversaryCaption, 3, 11, 1},
            {&anniversarySelector, 4, 11, 1},
            {&establishedCaption, 0, 12, 1},
            {&establishedField, 1, 12, 1},
            {&marketingCheck, 4, 12, 1},
            {&lastActivityCaption, 0, 13, 1},
            {&lastActivityField, 1, 13, 1},
            {&marketingMethodCaption, 3, 13, 1},
            {&marketingMethodCombo, 4, 13, 1},
            {&balanceCaption, 0, 14, 1},
            {&balanceField, 1, 14, 1},
            {&creditLimitCaption, 0, 15, 1},
            {&creditLimitField, 1, 15, 1},
            {&wholesaleCheck, 3, 15, 2},
            {&cardNumberCaption, 0, 16, 1},
            {&cardNumberField, 1, 16, 1},
            {&cardTypeCaption, 0, 17, 1},
            {&cardTypeCombo, 1, 17, 1},
            {&cardExpirationCaption, 3, 17, 1},
            {&cardExpirationField, 4, 17, 1},
            {&cardOwnerCaption, 0, 18, 1},
            {&cardOwnerField, 1, 18, 2},
            {&noteCaption, 0, 19, 1},
            {&noteField, 1, 19, 4},
        };
        for (const Place& p : places) content->add(p.component, p.column, r0 + p.row, p.span, 1);
        // Covers form rows 0 to 6 of column 4; the website field in row 7 is the first to reach
        // under it.
        content->add(&picture, 4, r0, 1, 7);
        // Twenty form rows and one gap come first, so the buttons sit in row 21, or 23 with the
        // find button.
        const int buttons = r0 + 21;
        // Select mode offers only "Save/Select". Otherwise "Save" is placed, and "Save and Close"
        // joins it only when "Save" itself would not close; with closeOnSave the two would do the
        // same.
        if (selectMode) {
            content->add(&acceptButton, 1, buttons, 2, 1);
        } else {
            if (!closeOnSave) content->add(&acceptButton, 1, buttons, 2, 1);
            content->add(&saveButton, 3, buttons, 1, 1);
        }
        content->add(&closeButton, 4, buttons, 1, 1);
    }
    // Replaces the height set at the top: 26 * 25 = 650 without the find button, 28 * 25 = 700
    // with it. The rows and margins take 580 or 620 of that, and the rest is left for the window's
    // own parts.
    setSize(700, (r0 + 26) * kRowHeight);
    // Comes last because the combo boxes need their entries before a stored value can be selected.
    loadForm();
}

// The default action saves and closes whatever the flags say, unlike the Save button, which
// follows closeOnSave.
void CustomerDialog::defaultAction() {
    saveCustomer(1);
}

void CustomerDialog::cancelAction() {
    closeDialog();
}

// Leaves without saving. The result goes to 0, but the selected key and name stay, so an opener
// has to test the result before using them.
void CustomerDialog::closeDialog() {
    result = 0;
    closeWindow();
}

// "Save" passes closeOnSave on, while the accept button asks for closing in both of its roles.
// Sources not listed here are ignored.
void CustomerDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const int source = event->getSourceId();
    if (source == saveButton.getId())
        saveCustomer(closeOnSave);
    else if (source == acceptButton.getId())
        saveCustomer(1);
    else if (source == closeButton.getId())
        closeDialog();
    else if (source == picture.getId())
        picture.repaint();
    else if (source == findButton.getId())
        findCustomer();
}

// The load comes before showModal because onOpening fills the controls from the working record. An
// empty key skips the load and leaves the record as it is, which is a new customer on a fresh
// dialog.
int CustomerDialog::showForCustomer(zekComponent* owner, const zekString& customerId) {
    if (customerId.length() > 0) loadCustomer(customerId);
    showModal(owner);
    return result;
}

// Touches the record only, not the controls; a caller with the form already open must run loadForm
// afterwards. After a failed load the record is cleared and gets the new customer's marketing
// default again.
int CustomerDialog::loadCustomer(const zekString& customerId) {
    if (customer.loadByZekuid(customerId)) return 1;
    customer.clear();
    customer.IncludeInMarketing = 1;
    return 0;
}

// On 0 both arguments are left untouched. A 1 does not mean that anything was saved, since merely
// loading a customer into the form is enough.
int CustomerDialog::getSelectedCustomer(zekString& customerId, zekString& customerName) const {
    if (selectedId.length() == 0) return 0;
    customerId = selectedId;
    customerName = selectedName;
    return 1;
}

// Keeps the length of the number: 16 digits give 12 asterisks and the last four. A number of four
// characters or fewer is masked entirely, as showing its last four would reveal all of it; an
// empty one stays empty.
zekString CustomerDialog::maskedCardNumber(const zekString& number) {
    if (number.length() == 0) return zekString();
    const int shown = number.length() > 4 ? 4 : 0;
    zekString masked;
    for (int i = 0; i < number.length() - shown; ++i) masked.append(u"*");
    return masked + number.substring(number.length() - shown);
}

// Shows the working record and renews the values that readForm compares with. Call it after every
// change of the record while the form is open, or the next save writes the old controls over the
// new record.
void CustomerDialog::loadForm() {
    // Only a stored customer has a key. For a new one the selection is left alone, so after a save
    // that keeps the form open it still names the customer just saved.
    if (customer.zekuid.length() > 0) {
        selectedId = customer.zekuid;
        selectedName = customer.FirstName + u" " + customer.LastName;
        picture.setPicturePath(customerImagePath(u"customer_" + customer.NativeID + u".gif"), 0);
    } else {
        picture.setPicturePath(zekString(), 0);
    }
    // The form shows the balance of the history; the record takes the one the saves keep, which
    // still counts the orders held open, and a Save writes that. A figure that cannot be read
    // leaves the stored balance alone.
    double shownBalance = customer.Balance;
    // The first call sets the figure to display, the second the one to store. The record's balance
    // changes only when both succeed, and a new customer skips both.
    if (customer.zekuid.length() > 0 && computeCustomerBalance(customer.zekuid, shownBalance)) {
        double kept = 0;
        if (computeKeptCustomerBalance(customer.zekuid, shownBalance, kept)) customer.Balance = kept;
    }
    firstNameField.setText(customer.FirstName);
    lastNameField.setText(customer.LastName);
    companyField.setText(customer.Name);
    address1Field.setText(customer.AddressLine1);
    address2Field.setText(customer.AddressLine2);
    shipTo1Field.setText(customer.ShipToAddressLine1);
    shipTo2Field.setText(customer.ShipToAddressLine2);
    websiteField.setText(customer.Website);
    telephoneField.setValue(customer.Telephone);
    mobileField.setValue(customer.MobilePhone);
    smsField.setValue(customer.SMSNumber);
    emailField.setText(customer.Email);
    birthDateSelector.setDate(customer.DateOfBirth);
    anniversarySelector.setDate(customer.AnniversaryDate);
    // Read back from the selectors instead of copied from the record, because a selector given an
    // empty date still shows some date. That shown date is what readForm will meet again if nobody
    // changes it.
    birthDateSelector.getDate(shownBirthDate);
    anniversarySelector.getDate(shownAnniversary);
    // Formatted for reading only; readForm takes this date from the record, not from the field.
    establishedField.setText(formatDateForDisplay(customer.EstablishedDate));
    lastActivityField.setText(customer.LastActivityDate);
    balanceField.setValue(zekString::fromDouble(shownBalance, 2));
    creditLimitField.setValue(zekString::fromDouble(customer.CreditLimit, 2));
    // The stored number is never shown whole.
    shownCardNumber = maskedCardNumber(customer.CreditCardNumber);
    cardNumberField.setText(shownCardNumber);
    cardExpirationField.setText(customer.CreditCardExpiration);
    cardOwnerField.setText(customer.CreditCardOwnerName);
    noteField.setText(customer.Note);
    struct Choice {
        zekComboBox* combo;
        const zekString& value;
    };
    for (const Choice& c : {Choice{&carrierCombo, customer.SMSCarrierID},
                            Choice{&marketingMethodCombo, customer.MarketingMethod},
                            Choice{&cardTypeCombo, customer.CreditCardType}}) {
        // Deselecting first keeps the previous customer's choice from staying visible when this
        // one has no value.
        c.combo->selectIndex(-1);
        if (c.value.length() > 0) c.combo->selectValue(c.value);
    }
    marketingCheck.setChecked(customer.IncludeInMarketing ? 1 : 0);
    wholesaleCheck.setChecked(customer.ChargeWholesalePrices ? 1 : 0);
}

// Copies the controls into the working record without checking them. The key and the balance are
// not read from the form, so they stay as the load or loadForm left them.
void CustomerDialog::readForm() {
    customer.FirstName = firstNameField.getText();
    customer.LastName = lastNameField.getText();
    customer.Name = companyField.getText();
    customer.AddressLine1 = address1Field.getText();
    customer.AddressLine2 = address2Field.getText();
    customer.ShipToAddressLine1 = shipTo1Field.getText();
    customer.ShipToAddressLine2 = shipTo2Field.getText();
    customer.Website = websiteField.getText();
    customer.Telephone = telephoneField.getValue();
    customer.MobilePhone = mobileField.getValue();
    customer.SMSNumber = smsField.getValue();
    customer.Email = emailField.getText();
    // A selector left on the date it was loaded with keeps the stored value, an empty one too.
    zekString date;
    if (birthDateSelector.getDate(date) != shownBirthDate) customer.DateOfBirth = date;
    if (anniversarySelector.getDate(date) != shownAnniversary) customer.AnniversaryDate = date;
    customer.CreditLimit = creditLimitField.getValue().toDouble(2);
    // The masked number left as shown keeps the stored one.
    if (cardNumberField.getText() != shownCardNumber) customer.CreditCardNumber = cardNumberField.getText();
    customer.CreditCardExpiration = cardExpirationField.getText();
    customer.CreditCardOwnerName = cardOwnerField.getText();
    customer.Note = noteField.getText();
    carrierCombo.getSelectedValue(customer.SMSCarrierID);
    marketingMethodCombo.getSelectedValue(customer.MarketingMethod);
    cardTypeCombo.getSelectedValue(customer.CreditCardType);
    customer.IncludeInMarketing = marketingCheck.isChecked() ? 1 : 0;
    customer.ChargeWholesalePrices = wholesaleCheck.isChecked() ? 1 : 0;
    // Works as a round trip because loadForm puts the stored text into this disabled field
    // unformatted.
    customer.LastActivityDate = lastActivityField.getText();
    // Trimmed on a copy, so blanks count as no date. Any length other than eight makes today the
    // start date; an eight-character value is kept without a further check.
    zekString established = customer.EstablishedDate;
    established.trim();
    if (established.length() != 8) customer.EstablishedDate = today();
    // Each phone number stands in for the other when one is missing: with only an SMS number
    // typed, the mobile number becomes the same, and the other way round. With both empty, both
    // stay empty.
    if (customer.MobilePhone.length() == 0) customer.MobilePhone = customer.SMSNumber;
    if (customer.SMSNumber.length() == 0) customer.SMSNumber = customer.MobilePhone;
}

// Returns 1 when the record was stored. On failure the message is shown and the window stays open
// with the typed values, ready for another try.
int CustomerDialog::saveCustomer(int closeAfter) {
    readForm();
    zekString message;
    if (!customer.save(message)) {
        showErrorMessage(message, u"Error saving the customer");
        return 0;
    }
    // Taken only after the save succeeded, so a failed one does not change which customer counts
    // as selected.
    selectedId = customer.zekuid;
    selectedName = customer.FirstName + u" " + customer.LastName;
    // The one place where the result becomes 1; a save that keeps the form open leaves it at 0,
    // even if the dialog is closed later.
    if (closeAfter) {
        result = 1;
        closeWindow();
        return 1;
    }
    // Emptying the record drops its key too, so the next save does not overwrite the customer just
    // stored. loadForm then blanks the controls and renews the compared values.
    customer.clear();
    loadForm();
    requestFocus(&firstNameField);
    return 1;
}

// Replaces the customer in the form with the one picked; values typed but not saved are
// overwritten by loadForm.
void CustomerDialog::findCustomer() {
    RecordSelector selector;
    zekString id, name;
    if (!selector.selectCustomer(this, id, name, 0, 0, 0, 0)) return;
    // Loaded into a separate record, so that a failed load leaves the working record and the form
    // as they were.
    Customer found;
    if (!found.loadByZekuid(id)) return;
    customer = found;
    loadForm();
}
