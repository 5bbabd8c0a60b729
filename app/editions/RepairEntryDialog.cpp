/*
 * Fills in the shared entry form for repair orders and prints their receipts. One flag, cellular,
 * fixed at construction, selects between two layouts and decides which columns are loaded, stored
 * and printed. A load copies a RepairOrder into the controls and a save copies the controls back
 * through storeRecord, so a field added to one direction usually needs the other as well. Receipts
 * take a separate path: they read the order again by its number and never look at the form.
 */
#include "app/editions/RepairEntryDialog.h"

#include "app/editions/entryReceipts.h"
#include "app/shell/imageButtons.h"
#include "foundation/dates.h"
#include "records/core/Customer.h"
#include "records/operations/RepairOrder.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

// These texts are both the shown items and the stored values. The first is the default for a new
// order, and the last must stay equal to the text storeEntry writes for a returned order, or
// selectValue would have no matching item when that order is loaded.
const char16_t* const kStatuses[] = {u"Not Started", u"In Progress", u"Repaired", u"Cannot Repair",
                                     u"Returned To Owner"};

zekString dateText(const zekDateSelector& selector) {
    zekString out;
    return selector.getDate(out);
}

// Builds the receipt's lines from the stored order, with both amounts given two decimals. The
// general form yields six lines; the cellular one yields seven, opening with carrier and customer
// and pairing the IMEI with the telephone. An order not yet returned prints "No" and "N/A",
// whatever return date it holds.
ReceiptBody repairBody(const RepairOrder& order, int cellular) {
    const zekString employee = receiptEmployeeName(order.EmployeeID);
    const zekString date = formatDateForDisplay(order.EntryDate);
    const zekString estimate = zekString::fromDouble(order.EstimatedRepairAmount, 2);
    const zekString deposit = zekString::fromDouble(order.PaymentAmount, 2);
    const std::vector<ReceiptCell> returned = receiptLine(
        u"Returned To Owner:", order.ReturnedToOwner ? u"Yes" : u"No", u"Date Returned To Owner:",
        order.ReturnedToOwner ? formatDateForDisplay(order.ReturnedToOwnerDate) : zekString(u"N/A"));
    const std::vector<ReceiptCell> status = receiptLine(u"Repair Status: ", order.RepairStatus, u"", u"");
    const std::vector<ReceiptCell> amounts =
        receiptLine(u"Estimated Repair Amount:", estimate, u"Deposit Amount:", deposit);
    // The telephone password is never printed.
    if (!cellular)
        return {receiptLine(u"Employee:", employee, u"Payment Date: ", date),
                receiptLine(u"Telephone Number:", order.Telephone, u"", u""),
                amounts,
                status,
                returned,
                receiptNoteLine(order.Description)};
    return {receiptLine(u"Carrier:", receiptCarrierName(order.CarrierID), u"Customer:",
                        receiptCustomerName(order.CustomerID)),
            receiptLine(u"Employee:", employee, u"Payment Date: ", date),
            receiptLine(u"IMEI:", order.IMEI, u"Mobile Number:", order.Telephone),
            amounts,
            status,
            returned,
            receiptNoteLine(order.Description)};
}

// Loading by number means the receipt shows what was last saved, not edits still pending in the
// form.
void printRepairReceipt(const zekString& orderNumber, int cellular) {
    RepairOrder order;
    if (orderNumber.length() == 0 || !order.loadByNativeId(orderNumber)) return;
    printEntryReceipt(u"Repair Order Receipt", repairBody(order, cellular));
}

} // namespace

void printGeneralRepairReceipt(const zekString& orderNumber) {
    printRepairReceipt(orderNumber, 0);
}

void printRepairOrderReceipt(const zekString& orderNumber) {
    printRepairReceipt(orderNumber, 1);
}

// The cellular form is 75 taller, 550 against 475, to hold its additional rows. Only the Find
// button is set up here, since the base constructor has already done the shared ones.
RepairEntryDialog::RepairEntryDialog(int cellularForm, const zekString& orderNumber,
                                     const zekString& customer)
    : ReceiptEntryDialog(orderNumber, 600, cellularForm ? 550 : 475), cellular(cellularForm),
      givenCustomerId(customer) {
    setTitle(u"Repair Order Entry");
    setUpImageButtons(this, {{&findButton, u"Find Repair Order", u"find.gif"}});
    estimateField.setDecimalPlaces(2);
    depositField.setDecimalPlaces(2);
    for (const char16_t* status : kStatuses) statusList.addItem(status, status, 0);
    returnedCheck.setText(u"Returned to Owner");
}

RepairEntryDialog::~RepairEntryDialog() = default;

void RepairEntryDialog::layOut(FormRows& rows) {
    zekTablePanel& content = rows.content;
    // A reference, not a copy: every rows.add moves it on, so each control must be added after the
    // call that creates its row.
    const int& row = rows.row;
    rows.add(30, u"Repair Order ID:");
    // The base lays out five columns, 0 to 4. The cellular form gives the number one column and
    // puts Find at 2, while the general form gives it two and puts Find at 3, in line with the
    // buttons below.
    content.add(&numberField, 1, row, cellular ? 1 : 2, 1);
    content.add(&findButton, cellular ? 2 : 3, row, 2, 1);
    if (cellular) {
        addCarrierCustomerImeiRows(rows);
        rows.add(25, u"Telephone:");
        content.add(&telephoneField, 1, row, 1, 1);
        rows.add(25, u"Telephone Password:");
        content.add(&passwordField, 1, row, 1, 1);
    } else {
        rows.add(30, u"Customer:");
        content.add(&customerField, 1, row, 2, 1);
        content.add(&selectCustomerButton, 3, row, 2, 1);
        rows.add(30, u"Telephone:");
        content.add(&telephoneField, 1, row, 2, 1);
        content.add(&printButton, 3, row, 2, 1);
    }
    rows.add(25, u"Payment Date:");
    content.add(&paymentDate, 1, row, 2, 1);
    rows.add(25, u"Estimated Repair Amount:");
    content.add(&estimateField, 1, row, 1, 1);
    rows.add(25, u"Deposit Amount:");
    content.add(&depositField, 1, row, 1, 1);
    rows.add(25, u"Note:");
    // The note spans two rows, this one of 25 and the uncaptioned one of 75 added next, which
    // gives it a height of 100. Without that second row it would run into the status row.
    content.add(&noteArea, 1, row, 4, 2);
    rows.add(75, nullptr);
    rows.add(25, u"Repair Status:");
    content.add(&statusList, 1, row, 2, 1);
    rows.add(25, nullptr);
    content.add(&returnedCheck, 1, row, 2, 1);
    rows.add(25, u"Returned to Owner on:");
    content.add(&returnDate, 1, row, 2, 1);
    rows.add(10, nullptr);
    rows.add(30, nullptr);
    content.add(&saveButton, 3, row, 1, 1);
    content.add(&closeButton, 4, row, 1, 1);
}

void RepairEntryDialog::onOpening(WindowEvent& event) {
    // The given customer goes in before the base opening, so that an order loaded there by number
    // replaces it with its own customer. The base opening does not clear customerId, so for a new
    // order the prefilled one stays.
    if (!cellular && givenCustomerId.length() > 0) showCustomer(givenCustomerId);
    ReceiptEntryDialog::onOpening(event);
    // A new order left without a pick would store no status and drop out of the queued repairs.
    if (givenNumber.length() == 0) statusList.selectValue(kStatuses[0]);
}

// An unknown key changes nothing, which keeps customerId, the name and the telephone in step with
// each other.
void RepairEntryDialog::showCustomer(const zekString& id) {
    Customer customer;
    if (!customer.loadByZekuid(id)) return;
    customerId = id;
    customerField.setText(customer.Name);
    telephoneField.setText(customer.Telephone);
}

void RepairEntryDialog::customerPicked(const zekString& id, const zekString& name) {
    // The general form brings the customer's own telephone along.
    if (cellular)
        ReceiptEntryDialog::customerPicked(id, name);
    else
        showCustomer(id);
}

zekString RepairEntryDialog::emptyFindMessage() const {
    return u"Please enter the repair order id and press Find again";
}

zekString RepairEntryDialog::notFoundTitle() const {
    return cellular ? u"Order not found" : u"Repair not found";
}

// Only the intake details follow the flag. The number and Find stay enabled so that another order
// can be looked up, and the note, status and return fields so that a repair can be followed up
// after it was saved.
void RepairEntryDialog::enableEntryFields(int editable) {
    for (zekComponent* control : std::initializer_list<zekComponent*>{
             &telephoneField, &paymentDate, &estimateField, &depositField, &selectCustomerButton})
        control->setEnabled(editable);
    if (cellular)
        for (zekComponent* control :
             std::initializer_list<zekComponent*>{&imeiField, &passwordField, &selectCarrierButton})
            control->setEnabled(editable);
    disableNameFields();
    for (zekComponent* control :
         std::initializer_list<zekComponent*>{&noteArea, &statusList, &returnDate, &returnedCheck,
                                              &numberField, &findButton, &saveButton, &closeButton})
        control->setEnabled(1);
    // Printing depends on a row being loaded, not on the lock: a new form opens with loadedId
    // empty and Print disabled, and after a save the same call enables it.
    printButton.setEnabled(loadedId.length() > 0 ? 1 : 0);
}

// The lookup comes before any control is touched, so an unknown number leaves the form and
// loadedId as they were.
int RepairEntryDialog::loadEntry(const zekString& orderNumber) {
    RepairOrder order;
    if (!order.loadByNativeId(orderNumber)) return 0;
    numberField.setText(orderNumber);
    customerId = order.CustomerID;
    if (cellular) carrierId = order.CarrierID;
    telephoneField.setText(order.Telephone);
    noteArea.setText(order.Description);
    paymentDate.setDate(order.EntryDate);
    statusList.selectValue(order.RepairStatus);
    estimateField.setValue(zekString::fromDouble(order.EstimatedRepairAmount, 2));
    depositField.setValue(zekString::fromDouble(order.PaymentAmount, 2));
    returnDate.setDate(order.ReturnedToOwnerDate);
    returnedCheck.setChecked(order.ReturnedToOwner ? 1 : 0);
    // From here on a save updates this row instead of creating a new one.
    loadedId = order.zekuid;
    if (cellular) {
        imeiField.setText(order.IMEI);
        passwordField.setText(order.Password);
    }
    showNamesOf(cellular ? order.CarrierID : zekString(), order.CustomerID);
    return 1;
}

// The lambda runs on the row storeRecord has loaded or newly made, and columns it does not assign
// keep their values. That is how a general save preserves an existing carrier, IMEI and password.
int RepairEntryDialog::storeEntry(zekString& message, zekString& zekuid, zekString& nativeId) {
    return storeRecord<RepairOrder>(message, zekuid, nativeId, [this](RepairOrder& order) {
        order.CustomerID = customerId;
        // Each save records the current user, so the employee on the receipt is the one who saved
        // last.
        order.EmployeeID = getApplication().getCurrentUserId();
        order.Telephone = telephoneField.getText();
        order.Description = noteArea.getText();
        storeEntryDate(order.EntryDate);
        zekString status;
        statusList.getSelectedValue(status);
        order.RepairStatus = status;
        order.EstimatedRepairAmount = estimateField.getValue().toDouble();
        order.PaymentAmount = depositField.getValue().toDouble();
        order.ReturnedToOwnerDate = dateText(returnDate);
        order.ReturnedToOwner = returnedCheck.isChecked() ? 1 : 0;
        // The ticked box overrides the list: with "Repaired" selected and the box ticked,
        // "Returned To Owner" is stored. This has to follow the assignment from the list, which
        // would otherwise overwrite it.
        if (order.ReturnedToOwner) order.RepairStatus = u"Returned To Owner";
        if (cellular) {
            order.CarrierID = carrierId;
            order.IMEI = imeiField.getText();
            order.Password = passwordField.getText();
        }
    });
}

void RepairEntryDialog::printReceipt(const zekString& number) {
    if (cellular)
        printRepairOrderReceipt(number);
    else
        printGeneralRepairReceipt(number);
}
