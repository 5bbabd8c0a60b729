/*
 * Runs one form that is either blank for a new certificate or filled from a stored one. loadedId
 * tells the two apart: when set, it blocks saving and lets printing and deleting be offered.
 * Lookups by native id and by number both end in showCertificate, which copies the record into the
 * fields and locks them. Edits pass through dataChanged to updatePreview, which draws from the
 * fields, while a printout is built from the stored record. A successful save sets savedNumber and
 * result before the window closes, so the opener can read them.
 */
#include "app/sales/App_GiftCertificate.h"

#include "app/sales/giftCertificateBalance.h"
#include "app/sales/periodSums.h"
#include "app/sales/shiftCounting.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/screenServices.h"
#include "database/BusinessProfile.h"
#include "database/ReadOnlyCursor.h"
#include "database/sqlForms.h"
#include "database/zekDatabase.h"
#include "foundation/cipher.h"
#include "foundation/dates.h"
#include "foundation/paths.h"
#include "records/core/Customer.h"
#include "records/core/Employee.h"
#include "records/core/GiftCertificate.h"
#include "records/core/OrderPayment.h"
#include "records/core/PaymentMethod.h"
#include "records/core/recordContext.h"
#include "records/core/recordSupport.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

zekString logoPath() {
    return getApplication().getImagesFolder() + pathSeparator() + u"logoicon.gif";
}

zekString companyProfileName() {
    CompanyProfileBlock profile;
    settingsScreens().loadCompanyProfile(getApplication().getDatabase(), profile);
    return profile.companyname;
}

// The length test comes first, so an empty id skips the lookup. An empty answer means "no name",
// and callers put their own fallback in its place.
zekString employeeName(const zekString& id) {
    Employee employee;
    if (id.length() > 0 && employee.loadByZekuid(id)) return employee.FirstName + u" " + employee.LastName;
    return zekString();
}

zekString customerName(const zekString& id) {
    Customer customer;
    if (id.length() > 0 && customer.loadByZekuid(id)) return customer.Name;
    return zekString();
}

} // namespace

// Collects the digits first, so separators and unfilled mask positions drop out. "12/31/2099"
// becomes "12312099", and characters 4-7, 0-1 and 2-3 are joined to give "20991231". With seven
// digits or fewer, or with nine, the far-future default is returned instead.
zekString maskedDateToYmd(const zekString& value) {
    zekString digits;
    for (int i = 0; i < value.length(); ++i)
        if (value.charAt(i) >= u'0' && value.charAt(i) <= u'9') digits.appendChar(value.charAt(i));
    if (digits.length() != 8) return zekString(u"20991231");
    return digits.substring(4, 4) + digits.substring(0, 2) + digits.substring(2, 2);
}

// The reverse of maskedDateToYmd: "20991231" is cut into "12", "31" and "2099" and shown as
// "12/31/2099". Anything shorter than eight characters gives an empty string, which keeps the
// fixed cuts inside the text.
zekString ymdToMaskedDate(const zekString& ymd) {
    if (ymd.length() < 8) return zekString();
    return ymd.substring(4, 2) + u"/" + ymd.substring(6, 2) + u"/" + ymd.substring(0, 4);
}

// Works from the stored record and not from any open form, so unsaved field text cannot reach the
// paper. The certificate's native id is needed here, not the zekuid kept in loadedId.
void printGiftCertificate(const zekString& nativeId) {
    GiftCertificate certificate;
    if (nativeId.length() == 0 || !certificate.loadByNativeId(nativeId)) return;
    zekString buyer = customerName(certificate.CustomerID);
    // When the customer or employee can no longer be found, the raw id is printed so that the line
    // is not left blank.
    if (buyer.length() == 0) buyer = certificate.CustomerID;
    zekString issuedBy = employeeName(certificate.IssuedByEmployeeID);
    if (issuedBy.length() == 0) issuedBy = certificate.IssuedByEmployeeID;
    zekGiftCertificate printout;
    printout.setCertificate(
        logoPath(), companyProfileName(), certificate.CertificateNumber, certificate.IssuedToName, buyer,
        issuedBy, formatDateForDisplay(certificate.ExpirationDate),
        formatDateForDisplay(certificate.IssuedDate), zekString::fromDouble(certificate.Value, 2));
    printout.print();
}

// The issue date, issuer and company name are settled here, before the window opens. The company
// name is kept in a member because updatePreview runs on every reported field change and would
// otherwise load the profile each time.
App_GiftCertificate::App_GiftCertificate(int modeFlag, const zekString& nativeId, const zekString& customer)
    : mode(modeFlag), givenNativeId(nativeId), customerId(customer) {
    setTitle(u"Gift Certificate Entry");
    todayYmd(issueDate);
    issuer = getApplication().getCurrentUserId();
    companyName = companyProfileName();
}

App_GiftCertificate::~App_GiftCertificate() = default;

void App_GiftCertificate::onOpening(WindowEvent&) {
    setSize(850, mode == 1 ? 650 : 625);
    setCentered(1);
    setUpImageButtons(this, {{&newButton, u"New Certificate", u"find.gif"},
                             {&selectButton, u"Select Certificate", u"find.gif"},
                             {&findButton, u"Find Certificate#", u"find.gif"},
                             {&selectCustomerButton, u"Select Customer", u"select.gif"},
                             {&saveButton, u"Save", u"ok.gif"},
                             {&closeButton, u"Close", u"close.gif"},
                             {&printButton, u"Print", u"print.gif"},
                             {&deleteButton, u"Delete Certificate", u"delete.gif"}});
    const char16_t* texts[7] = {u"Certificate Number.:", u"Customer:",     u"Issued To Name:",
                                u"Purchase Value:",      u"Render Value:", u"Current Balance:",
                                u"Expiration Date:"};
    for (int i = 0; i < 7; ++i) captions[i].setText(texts[i]);
    // The customer is picked with Select Customer and the balance is worked out by
    // showCertificate, so neither starts as a typed field. The balance field is not among those
    // setEditable switches.
    customerField.setEnabled(0);
    balanceField.setEnabled(0);
    purchaseField.setDecimalPlaces(2);
    valueField.setDecimalPlaces(2);
    expirationField.setMask(u"##/##/####");
    expirationField.setValue(u"12/31/2099");
    printButton.setEnabled(0);

    zekTablePanel* content = getContentPanel();
    if (content != nullptr) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {180, 120, zekTablePanel::FILL, 160, 160, 80, 80}) content->addColumn(size, -1);
        // row is the grid row of the first field, and every later position is counted from it. In
        // mode 1 the lookup buttons take row 0, so the fields fill rows 1 to 7, the gap is row 8,
        // the Print, Save and Close buttons row 9 and the preview row 11. In other modes each of
        // these sits one row higher.
        int row = 0;
        if (mode == 1) {
            content->addRow(30, -1);
            content->add(&newButton, 1, row, 2, 1);
            content->add(&selectButton, 3, row, 1, 1);
            content->add(&findButton, 4, row, 1, 1);
            ++row;
        }
        for (int i = 0; i < 7; ++i) {
            content->addRow(30, -1);
            content->add(&captions[i], 0, row + i, 1, 1);
        }
        content->add(&numberField, 1, row, 3, 1);
        content->add(&customerField, 1, row + 1, 4, 1);
        content->add(&selectCustomerButton, 5, row + 1, 2, 1);
        content->add(&issuedToField, 1, row + 2, 6, 1);
        content->add(&purchaseField, 1, row + 3, 1, 1);
        content->add(&valueField, 1, row + 4, 1, 1);
        // Delete is placed only in mode 1, in line with the New, Select and Find buttons above.
        if (mode == 1) content->add(&deleteButton, 5, row + 4, 2, 1);
        content->add(&balanceField, 1, row + 5, 1, 1);
        content->add(&expirationField, 1, row + 6, 1, 1);
        row += 7;
        content->addRow(10, -1);
        content->addRow(30, -1);
        content->add(&printButton, 1, row + 1, 1, 1);
        content->add(&saveButton, 5, row + 1, 1, 1);
        content->add(&closeButton, 6, row + 1, 1, 1);
        content->addRow(30, -1);
        content->addRow(250, -1);
        content->add(&preview, 0, row + 3, 7, 1);
    }

    result = 0;
    // A customer given by the opener is shown first. If a certificate was given too,
    // showCertificate then replaces customerId with the one on the record.
    if (customerId.length() > 0) customerField.setText(customerName(customerId));
    loadedId = zekString();
    if (givenNativeId.length() > 0) showCertificateByNativeId(givenNativeId);
    // The handlers are attached after the certificate is shown, so filling the fields during
    // opening does not come back through dataChanged. That is why updatePreview is called once by
    // hand below.
    for (zekComponent* field : std::initializer_list<zekComponent*>{&numberField, &purchaseField, &valueField,
                                                                    &issuedToField, &expirationField})
        field->setDataChangeHandler(this);
    deleteButton.setEnabled(0);
    updatePreview();
}

void App_GiftCertificate::defaultAction() {
    saveCertificate();
}

void App_GiftCertificate::cancelAction() {
    result = 0;
    closeWindow();
}

void App_GiftCertificate::setCustomer(const zekString& id, const zekString& name) {
    customerId = id;
    customerField.setText(name);
    updatePreview();
}

// Reads the fields as they stand, saved or not. The issued date is passed empty, and the
// expiration goes through maskedDateToYmd, so a half-typed date previews as 20991231 until all
// eight digits are there.
void App_GiftCertificate::updatePreview() {
    zekString issuerName = employeeName(getApplication().getCurrentUserId());
    if (issuerName.length() == 0) issuerName = u"Administrator";
    preview.setCertificate(logoPath(), companyName, numberField.getText(), issuedToField.getText(),
                           customerField.getText(), issuerName, maskedDateToYmd(expirationField.getText()),
                           zekString(), valueField.getText());
    preview.repaint();
}

void App_GiftCertificate::dataChanged(ChangeEvent* event) {
    if (event == nullptr) return;
    // The render value follows the purchase value: entering 50.00 as the purchase value puts 50.00
    // in both. A render value typed afterwards stands on its own until the purchase value changes
    // again, which overwrites it.
    if (event->getSourceId() == purchaseField.getId()) valueField.setValue(purchaseField.getText());
    updatePreview();
}

// The checks run from cheap to costly and each one stops the save with the form left as it was:
// already stored, no number, number in use. Only then is a record built from the fields.
void App_GiftCertificate::saveCertificate() {
    if (loadedId.length() > 0) {
        showErrorMessage(u"You may not update existing gift certificates", zekString());
        return;
    }
    zekString number = numberField.getText();
    // Trimmed before both the empty test and the duplicate lookup, so " 1001 " is looked up and
    // stored as "1001", and a number of blanks counts as missing.
    number.trim();
    if (number.length() == 0) {
        showErrorMessage(u"You must enter the gift certificate number", zekString());
        return;
    }
    GiftCertificate existing;
    if (existing.loadByCertificateNumber(number)) {
        showErrorMessage(u"The gift certificate number you have entered is already in use.",
                         u"Duplicate certificate number found");
        return;
    }
    GiftCertificate certificate;
    certificate.CertificateNumber = number;
    certificate.CustomerID = customerId;
    certificate.IssuedToName = issuedToField.getText();
    certificate.ExpirationDate = maskedDateToYmd(expirationField.getText());
    // issueDate and issuer come from the members, not from fields; they were set to today and the
    // current user when the form was opened or cleared.
    certificate.IssuedDate = issueDate;
    certificate.IssuedByEmployeeID = issuer;
    certificate.PurchaseValue = fieldNumber(purchaseField.getText());
    certificate.Value = fieldNumber(valueField.getText());
    zekString message;
    if (!certificate.save(message)) {
        showErrorMessage(message, zekString());
        return;
    }
    // Set only once the save has succeeded, because from here on a further save is refused. It
    // must also come before setEditable, which reads it to switch the Print and Delete buttons.
    loadedId = certificate.zekuid;
    setEditable(0);
    numberField.setEnabled(0);
    savedNumber = certificate.CertificateNumber;
    if (showQuestionMessage(u"Would you like to print a copy of the certificate?", u"Confirm Printing",
                            kQuestionYesNo) == kAnswerYes)
        printGiftCertificate(certificate.NativeID);
    // Reached whether or not a copy was printed, since the answer to the print question has no
    // bearing on the save. Every failed check returned earlier and left result at 0.
    result = 1;
    closeWindow();
}

// The flag governs the entry fields, but Print and Delete depend on loadedId alone. Callers must
// therefore set or clear loadedId first, or the two buttons will reflect the previous certificate.
void App_GiftCertificate::setEditable(int flag) {
    for (zekComponent* field :
         std::initializer_list<zekComponent*>{&numberField, &issuedToField, &customerField, &purchaseField,
                                              &valueField, &expirationField, &selectCustomerButton})
        field->setEnabled(flag);
    const int loaded = loadedId.length() > 0 ? 1 : 0;
    printButton.setEnabled(loaded);
    deleteButton.setEnabled(loaded);
}

// Shared end of both lookups. It takes over the record's customer, issue date and issuer as well
// as the visible fields; newCertificate puts the last two back to today and the current user. It
// does not redraw the preview, which is left to the caller.
int App_GiftCertificate::showCertificate(GiftCertificate& certificate) {
    numberField.setText(certificate.CertificateNumber);
    customerId = certificate.CustomerID;
    issuedToField.setText(certificate.IssuedToName);
    // The purchase value is set before the render value. Should the first trigger the copy in
    // dataChanged, the certificate's own render value still ends up in the field.
    purchaseField.setValue(zekString::fromDouble(certificate.PurchaseValue, 2));
    valueField.setValue(zekString::fromDouble(certificate.Value, 2));
    issueDate = certificate.IssuedDate;
    issuer = certificate.IssuedByEmployeeID;
    expirationField.setValue(ymdToMaskedDate(certificate.ExpirationDate));
    loadedId = certificate.zekuid;
    setEditable(0);
    double balance = 0;
    int unused = 0;
    if (getGiftCertificateBalance(certificate.NativeID, balance)) {
        balanceField.setText(zekString::fromDouble(balance, 2));
        const double gap = balance - certificate.Value;
        // A certificate counts as unused when its balance is within a cent of its value, which
        // absorbs rounding in doubles. With a value of 50.00, a balance of 50.00 gives a gap of 0
        // and allows deletion; a balance of 30.00 gives -20 and does not. If no balance can be
        // worked out, unused stays 0.
        unused = gap <= 0.01 && gap >= -0.01;
    }
    // Must follow setEditable, which has just switched Delete on because a certificate is loaded;
    // this narrows it to unused ones.
    deleteButton.setEnabled(unused);
    Customer customer;
    if (customer.loadByZekuid(certificate.CustomerID)) customerField.setText(customer.Name);
    return 1;
}

int App_GiftCertificate::showCertificateByNativeId(const zekString& nativeId) {
    GiftCertificate certificate;
    if (nativeId.length() == 0 || !certificate.loadByNativeId(nativeId)) return 0;
    return showCertificate(certificate);
}

int App_GiftCertificate::showCertificateByNumber(const zekString& number) {
    GiftCertificate certificate;
    if (number.length() == 0 || !certificate.loadByCertificateNumber(number)) return 0;
    return showCertificate(certificate);
}

// Returns the form to entry, both for the New button and after a deletion. loadedId is emptied
// before setEditable so that Print and Delete go off while the fields come on.
void App_GiftCertificate::newCertificate() {
    for (zekTextField* field : {&numberField, &customerField, &issuedToField, &balanceField})
        field->setText(zekString());
    for (zekMaskedField* field : {&purchaseField, &valueField, &expirationField})
        field->setValue(zekString());
    givenNativeId = zekString();
    loadedId = zekString();
    customerId = zekString();
    todayYmd(issueDate);
    issuer = getApplication().getCurrentUserId();
    updatePreview();
    setEditable(1);
}

// found is the 1 or 0 returned by the two lookups. On 0 the lookup returned before touching a
// field, so whatever was shown before stays.
void App_GiftCertificate::shownByLookUp(int found) {
    if (!found) {
        showErrorMessage(u"Gift certificate not found", u"Not found!");
        return;
    }
    printButton.setEnabled(1);
    updatePreview();
}

void App_GiftCertificate::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == saveButton.getId()) {
        saveCertificate();
    } else if (source == closeButton.getId()) {
        cancelAction();
    } else if (source == selectCustomerButton.getId()) {
        RecordSelector selector;
        zekString id, name;
        if (selector.selectCustomer(this, id, name, 1, 0, 0, 0)) setCustomer(id, name);
    } else if (source == newButton.getId()) {
        newCertificate();
    } else if (source == selectButton.getId()) {
        RecordSelector selector;
        zekString id, text;
        if (selector.selectGiftCertificate(this, id, text)) shownByLookUp(showCertificateByNativeId(id));
    } else if (source == findButton.getId()) {
        zekString number;
        // A false answer ends the action without a message; only an entered but blank number is
        // reported as invalid.
        if (!zekGetStringDialog::getString(this, u"Certificate Number", number, 0, u"Certificate Number", -1,
                                           -1))
            return;
        if (number.trim().length() == 0) {
            showErrorMessage(u"Invalid certificate number", zekString());
            return;
        }
        shownByLookUp(showCertificateByNumber(number));
    } else if (source == printButton.getId()) {
        zekString number = numberField.getText();
        if (number.trim().length() == 0) {
            showErrorMessage(u"No record is currently selected", zekString());
            return;
        }
        // The number in the field is looked up to get the record's native id, so a number that is
        // not stored prints nothing.
        GiftCertificate certificate;
        if (certificate.loadByCertificateNumber(number)) printGiftCertificate(certificate.NativeID);
    } else if (source == deleteButton.getId()) {
        if (loadedId.length() == 0) return;
        if (showQuestionMessage(u"Are you sure you want to delete this gift certificate from the system?",
                                u"Confirm Deletion", kQuestionYesNo) != kAnswerYes)
            return;
        // The deletion can still be refused here although the button was on, so the answer decides
        // what follows. On success the form is cleared, which also drops the id of the deleted row
        // from loadedId.
        if (GiftCertificate::deleteIfUnused(loadedId))
            newCertificate();
        else
            showErrorMessage(u"Error deleting this certificate", zekString());
    }
}
