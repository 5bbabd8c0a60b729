/*
 * Runs the supplier form around one working record, supplier. onOpening builds the window and
 * shows that record; a find replaces it, and a save copies the fields into it with readForm before
 * storing it. Each successful save or find also remembers the supplier's key and name, separately
 * from the result flag, so an opener can learn of a supplier even when the window was closed
 * without a closing save.
 */
#include "app/inventory/SupplierDialog.h"

#include "app/inventory/purchasingKit.h"
#include "app/shell/App_Software.h"
#include "app/shell/RecordSelector.h"
#include "records/operations/BusinessSettings.h"
#include "ui/windowing/zekTablePanel.h"

SupplierDialog::SupplierDialog(int dialogMode) : mode(dialogMode) {
    setDefaultActionOnEnter(1);
    setCancelActionOnEscape(1);
    BusinessSettings settings;
    settings.loadFirstActive();
    // The mask is set at construction, before showSupplier puts a number into the field.
    telephoneField.setMask(settings.TelephoneMask);
}

SupplierDialog::~SupplierDialog() = default;

void SupplierDialog::onOpening(WindowEvent&) {
    // The cellular setting changes only the title and the find caption, not the fields or the
    // saving.
    const bool cellular = App_Software::getInstance()->isCellular();
    setTitle(cellular ? u"Supplier and Carriers Setup" : u"Supplier Setup");
    setSize(600, 450);
    setCentered(1);
    result = 0;
    setUpImageButtons(this,
                      {{&findButton, cellular ? u"Find Supplier/Carrier" : u"Find Supplier", u"find.gif"},
                       {&saveButton, u"Save", u"ok.gif"},
                       {&closingSaveButton, mode == 1 ? u"Save/Select" : u"Save and Close", u"ok.gif"},
                       {&closeButton, mode == 1 ? u"Cancel" : u"Close", u"close.gif"}});
    struct Line {
        zekLabel* caption;
        const char16_t* text;
        zekComponent* field;
        int span;
    };
    // The order of this table is the order of the rows on screen; span is the number of columns
    // the field covers, starting at column 1.
    const Line lines[] = {
        {&nameCaption, u"Name:", &nameField, 3},
        {&telephoneCaption, u"Contact Telephone:", &telephoneField, 1},
        {&contactNameCaption, u"Contact Name:", &contactNameField, 3},
        {&address1Caption, u"Address Line 1:", &address1Field, 4},
        {&address2Caption, u"Address Line 2:", &address2Field, 4},
        {&websiteCaption, u"Website:", &websiteField, 4},
        {&emailCaption, u"Contact Email:", &contactEmailField, 3},
        {&paymentTermCaption, u"Payment Term:", &paymentTermCombo, 1},
        {&accountCaption, u"Account Number:", &accountNumberField, 3},
    };
    nameCaption.setForegroundColor(zekColor(158, 0, 0));
    if (zekTablePanel* content = getContentPanel()) {
        layOutColumns(content, {180, 150, zekTablePanel::FILL, 120, 120});
        content->addRow(30, -1);
        content->add(&findButton, 1, 0, 3, 1);
        content->addRow(10, -1);
        // Rows 0 and 1 are the find button and the gap under it, so the fields start at row 2.
        int row = 2;
        for (const Line& line : lines) {
            line.caption->setText(line.text);
            content->addRow(25, -1);
            content->add(line.caption, 0, row, 1, 1);
            content->add(line.field, 1, row++, line.span, 1);
        }
        content->addRow(10, -1);
        content->addRow(30, -1);
        // Steps over the gap row: after nine fields row is 11, the gap, and the buttons go to row
        // 12.
        ++row;
        content->add(&closingSaveButton, 1, row, 2, 1);
        // In mode 1 every save closes the window, so the button that stays open is not placed.
        if (mode != 1) content->add(&saveButton, 3, row, 1, 1);
        content->add(&closeButton, 4, row, 1, 1);
    }
    setSize(600, 425);

    // Text and value are the same, so the record stores the term as it is displayed. The entries
    // must be added before showSupplier below, which selects one by value.
    for (const char16_t* term : {u"NONE", u"NET-15", u"NET-30", u"NET-45", u"NET-60", u"NET-75", u"NET-90"})
        paymentTermCombo.addItem(term, term, 1);
    nameField.setMaxLength(40);
    contactNameField.setMaxLength(40);
    contactEmailField.setMaxLength(60);
    address1Field.setMaxLength(70);
    address2Field.setMaxLength(70);
    websiteField.setMaxLength(100);
    accountNumberField.setMaxLength(40);
    showSupplier();
}

void SupplierDialog::defaultAction() {
    // Enter does the same as the closing save button, in both modes.
    saveSupplier(1);
}

void SupplierDialog::cancelAction() {
    // The remembered supplier is not cleared: after a "Save" and then a close, result is 0 but
    // getSelectedSupplier still gives the saved one.
    result = 0;
    closeWindow();
}

void SupplierDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const int source = event->getSourceId();
    if (source == saveButton.getId())
        saveSupplier(0);
    else if (source == closingSaveButton.getId())
        saveSupplier(1);
    else if (source == closeButton.getId())
        cancelAction();
    else if (source == findButton.getId())
        findSupplier();
}

int SupplierDialog::getSelectedSupplier(zekString& id, zekString& name) const {
    // With nothing remembered, id and name are left as the caller passed them.
    if (resultSupplierId.length() == 0) return 0;
    id = resultSupplierId;
    name = resultSupplierName;
    return 1;
}

void SupplierDialog::showSupplier() {
    // A record without a key leaves the remembered supplier alone. saveSupplier relies on this
    // when it shows the cleared record after a save that stays open.
    if (supplier.zekuid.length() > 0) {
        resultSupplierId = supplier.zekuid;
        resultSupplierName = supplier.Name;
    }
    nameField.setText(supplier.Name);
    contactNameField.setText(supplier.ContactName);
    telephoneField.setValue(supplier.ContactTelephone);
    contactEmailField.setText(supplier.ContactEmail);
    address1Field.setText(supplier.AddressLine1);
    address2Field.setText(supplier.AddressLine2);
    websiteField.setText(supplier.Website);
    accountNumberField.setText(supplier.AccountNumber);
    // A record with no term, or with one that cannot be selected in the list, shows no selection
    // instead of the previous record's term.
    if (supplier.PaymentTerm.length() == 0 || !paymentTermCombo.selectValue(supplier.PaymentTerm))
        paymentTermCombo.selectIndex(-1);
}

// Copies only what the form shows. zekuid is not touched, so the record keeps the key it was found
// with.
void SupplierDialog::readForm() {
    supplier.Name = nameField.getText();
    supplier.ContactName = contactNameField.getText();
    supplier.ContactTelephone = telephoneField.getValue();
    supplier.ContactEmail = contactEmailField.getText();
    supplier.AddressLine1 = address1Field.getText();
    supplier.AddressLine2 = address2Field.getText();
    supplier.Website = websiteField.getText();
    supplier.AccountNumber = accountNumberField.getText();
    paymentTermCombo.getSelectedValue(supplier.PaymentTerm);
}

int SupplierDialog::saveSupplier(int close) {
    readForm();
    zekString message;
    // On a refusal the window stays open with the typed values, and the remembered supplier and
    // result are unchanged.
    if (!supplier.save(message)) {
        showErrorMessage(message, u"Error saving the supplier");
        return 0;
    }
    // Taken after the save has succeeded and before clear() below empties the record.
    resultSupplierId = supplier.zekuid;
    resultSupplierName = supplier.Name;
    if (close) {
        result = 1;
        closeWindow();
        return 1;
    }
    // Starts over with an empty record, so that the form is ready for another supplier and the
    // next save does not work on the one just stored.
    supplier.clear();
    showSupplier();
    requestFocus(&nameField);
    return 1;
}

void SupplierDialog::findSupplier() {
    RecordSelector selector;
    zekString id, name;
    // Leaving the selector without a choice keeps the form and its typed text as they are.
    if (!selector.selectSupplier(this, id, name, 0)) return;
    // Loading goes into a separate object, so a failed load cannot damage the record being edited.
    Supplier found;
    if (!found.loadByZekuid(id)) return;
    supplier = found;
    // Replaces whatever was typed but not saved, and also remembers the found supplier for
    // getSelectedSupplier; result stays as it was.
    showSupplier();
}
