/*
 * Runs the shared life of an entry form whose rows, record and receipt come from a derived class
 * through virtual calls. Opening builds the grid with layOut, then either leaves a blank form
 * unlocked or loads the given number and locks it. Button presses all arrive in actionPerformed,
 * which passes them to the save, pick, find and print steps. The key in loadedId ties these
 * together: a load or a save sets it, and storeRecord reads it to choose between updating that row
 * and creating one.
 */
#include "app/editions/ReceiptEntryDialog.h"

#include "app/shell/RecordSelector.h"
#include "app/shell/imageButtons.h"
#include "records/core/Customer.h"
#include "records/core/Supplier.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

// Starting from -1, the first call makes row 0, so after each call row is the index to place
// controls on. Captions are counted apart from rows, so a null caption uses up no label. Once all
// 16 labels are taken, further rows are still added, just without a caption.
void ReceiptEntryDialog::FormRows::add(int rowHeight, const char16_t* caption) {
    content.addRow(rowHeight, -1);
    ++row;
    if (caption == nullptr || used >= static_cast<int>(labels.size())) return;
    labels[used].setText(caption);
    content.add(&labels[used++], 0, row, 1, 1);
}

// The layout waits for onOpening because layOut and enableEntryFields are pure virtual and the
// derived part does not exist yet while this constructor runs.
ReceiptEntryDialog::ReceiptEntryDialog(const zekString& number, int formWidth, int formHeight)
    : givenNumber(number), width(formWidth), height(formHeight) {
    setCentered(1);
    setUpImageButtons(this, {{&selectCarrierButton, u"Select Carrier", u"select.gif"},
                             {&selectCustomerButton, u"Select Customer", u"select.gif"},
                             {&printButton, u"Print", u"print.gif"},
                             {&saveButton, u"Save", u"ok.gif"},
                             {&closeButton, u"Close", u"close.gif"}});
    disableNameFields();
    printButton.setEnabled(0);
}

ReceiptEntryDialog::~ReceiptEntryDialog() = default;

void ReceiptEntryDialog::disableNameFields() {
    carrierField.setEnabled(0);
    customerField.setEnabled(0);
}

void ReceiptEntryDialog::onOpening(WindowEvent&) {
    setSize(width, height);
    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {180, 120, zekTablePanel::FILL, 80, 80}) content->addColumn(size, -1);
        FormRows rows{*content, labels};
        layOut(rows);
    }
    // The state is cleared before loading because loadEntry sets loadedId. enableEntryFields comes
    // last, as an override may read loadedId to decide whether printing is possible.
    result = 0;
    saved = 0;
    loadedId = zekString();
    if (givenNumber.length() == 0) {
        enableEntryFields(1);
    } else {
        loadEntry(givenNumber);
        enableEntryFields(0);
    }
}

void ReceiptEntryDialog::addCarrierCustomerImeiRows(FormRows& rows) {
    rows.add(30, u"Carrier:");
    rows.content.add(&carrierField, 1, rows.row, 2, 1);
    rows.content.add(&selectCarrierButton, 3, rows.row, 2, 1);
    rows.add(30, u"Customer:");
    rows.content.add(&customerField, 1, rows.row, 2, 1);
    rows.content.add(&selectCustomerButton, 3, rows.row, 2, 1);
    rows.add(30, u"IMEI:");
    rows.content.add(&imeiField, 1, rows.row, 2, 1);
    rows.content.add(&printButton, 3, rows.row, 2, 1);
}

void ReceiptEntryDialog::showNamesOf(const zekString& carrier, const zekString& customer) {
    Supplier supplier;
    if (carrier.length() > 0 && supplier.loadByZekuid(carrier)) carrierField.setText(supplier.Name);
    Customer person;
    if (customer.length() > 0 && person.loadByZekuid(customer)) customerField.setText(person.Name);
}

void ReceiptEntryDialog::saveEntry() {
    zekString message, zekuid, nativeId;
    // A failed store leaves the form open with its contents and lock state as they were, so the
    // user can correct it and save again.
    if (!storeEntry(message, zekuid, nativeId)) {
        showErrorMessage(message, zekString());
        return;
    }
    // The key must be in place before enableEntryFields, which may depend on it. The receipt is
    // printed by the number just stored, and the dialog closes whether or not the user wants one.
    loadedId = zekuid;
    numberField.setText(nativeId);
    enableEntryFields(0);
    saved = 1;
    if (showQuestionMessage(u"Would you like to print a receipt?", u"Confirm Printing", kQuestionYesNo) ==
        kAnswerYes)
        printReceipt(nativeId);
    result = 1;
    closeWindow();
}

void ReceiptEntryDialog::customerPicked(const zekString& id, const zekString& name) {
    customerId = id;
    customerField.setText(name);
}

void ReceiptEntryDialog::defaultAction() {
    saveEntry();
}

void ReceiptEntryDialog::cancelAction() {
    result = 0;
    closeWindow();
}

void ReceiptEntryDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == saveButton.getId()) {
        saveEntry();
    } else if (source == closeButton.getId()) {
        cancelAction();
    } else if (source == selectCustomerButton.getId()) {
        RecordSelector selector;
        zekString id, name;
        if (selector.selectCustomer(this, id, name, 1, 0, 0, 0)) customerPicked(id, name);
    } else if (source == selectCarrierButton.getId()) {
        RecordSelector selector;
        zekString id, name;
        // Leaving the picker without a choice keeps the previous key and name together.
        if (!selector.selectSupplier(this, id, name, 0)) return;
        carrierId = id;
        carrierField.setText(name);
    } else if (source == findButton.getId()) {
        const zekString number = numberField.getText();
        if (number.length() == 0) {
            showErrorMessage(emptyFindMessage(), zekString());
            return;
        }
        // A found row changes no enabled state.
        if (!loadEntry(number)) showErrorMessage(u"Not found!", notFoundTitle());
    } else if (source == printButton.getId()) {
        // Print goes by the number currently in the field, not by loadedId.
        const zekString number = numberField.getText();
        if (number.length() == 0) {
            showErrorMessage(u"No record is currently selected", zekString());
            return;
        }
        printReceipt(number);
    }
}

void ReceiptEntryDialog::storeEntryDate(zekString& entryDate) const {
    zekString date;
    if (paymentDate.isEnabled()) entryDate = paymentDate.getDate(date);
}
