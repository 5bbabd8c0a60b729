/*
 * Lists the refunds of a date range, for one customer or all, and lets the user add, edit and
 * delete them. startDate, endDate and customerFilter are the shared state: the pickers change
 * them, and refreshRefunds turns them into grid filters and reloads. The grid only selects a
 * refund; an edit goes to a record loaded by its zekuid, through the refund entry dialog, and the
 * grid is read again after the save.
 */
#include "app/sales/App_Refunds.h"

#include "app/sales/App_RefundEntryDialog.h"
#include "app/sales/salesScreenKit.h"
#include "app/shell/RecordSelector.h"
#include "foundation/dates.h"
#include "records/core/Customer.h"
#include "records/core/Refund.h"
#include "ui/dialogs/zekCalendarDialog.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"

// The columns and both dates are set up before refreshRefunds works with them. The range starts as
// the current month to date: with today 20240517, left(6) gives 202405 and startDate becomes
// 20240501.
App_Refunds::App_Refunds() {
    buildContents();
    todayYmd(endDate);
    startDate = endDate.left(6) + u"01";
    startField.setText(formatDateForDisplay(startDate));
    endField.setText(formatDateForDisplay(endDate));
    refreshRefunds();
    layoutContents();
}

App_Refunds::~App_Refunds() = default;

void App_Refunds::buildContents() {
    startCaption.setText(u"Filter Start Date:");
    endCaption.setText(u"Filter End Date:");
    customerCaption.setText(u"Customer Filter:");
    // Disabled so that dates and customer change only through the pickers, which keep the text and
    // the filter value in step.
    for (zekTextField* field : {&startField, &endField, &customerField}) field->setEnabled(0);
    setUpImageButtons(this, {{&startButton, u"Start Date", u"calendar.gif"},
                             {&endButton, u"End Date", u"calendar.gif"},
                             {&customerButton, u"Filter By Customer", u"select.gif"},
                             {&clearButton, u"Clear Filter", u"clear.gif"}});

    fillCommandMenu(commandMenu, this,
                    {{kAddRefund, u"Add Refund"},
                     {0, nullptr},
                     {kEditRefund, u"Edit Refund"},
                     {kDeleteRefund, u"Delete Refund"}});

    grid.setTitle(u"R E F U N D S");
    grid.setShowRowNumbers(0);
    grid.addColumn(u"CustomerID", u"Customer", 30, kAlignLeft, 0, zekGridType::Lookup);
    grid.setLookupColumn(u"CustomerID", Customer::tableName(), u"zekuid", u"Name");
    grid.addColumn(u"RefundAmount", u"Refund Amount", 15, kAlignRight, 0, zekGridType::Money);
    grid.addColumn(u"RefundDate", u"Refund Date", 15, kAlignCentred, 0, zekGridType::Date);
    grid.addColumn(u"PaymentType", u"Refund Method", 15, kAlignCentred, 0, zekGridType::Text);
    grid.addColumn(u"Note", u"Note", 40, kAlignLeft, 0, zekGridType::Text);
    grid.setMouseHandler(this);
}

// The columns and rows of 10 are gaps. The grid lies in the FILL row and spans the FILL column, so
// it takes up the space left over.
void App_Refunds::layoutContents() {
    for (int size : {120, 100, 100, 100, 120, 120, 120, FILL, 10, 140}) addColumn(size, -1);
    for (int size : {30, 10, FILL, 10, 30}) addRow(size, -1);
    add(&startCaption, 0, 0, 1, 1);
    add(&startField, 1, 0, 1, 1);
    add(&startButton, 2, 0, 1, 1);
    add(&endCaption, 3, 0, 2, 1);
    add(&endField, 5, 0, 1, 1);
    add(&endButton, 6, 0, 1, 1);
    add(&grid, 0, 2, 8, 1);
    add(&commandMenu, 9, 0, 1, 3);
    add(&customerCaption, 0, 4, 1, 1);
    add(&customerField, 1, 4, 2, 1);
    add(&customerButton, 3, 4, 2, 1);
    add(&clearButton, 5, 4, 2, 1);
}

// Old filters are cleared first, or they would still apply beside the new ones. Both ends are
// inclusive, so a start later than the end matches nothing. A change to these conditions must be
// made in isInFilter too.
void App_Refunds::refreshRefunds() {
    grid.setRepaintEnabled(0);
    grid.clearFilters();
    grid.addFilter(u"RefundDate", u">=", startDate, 0, 0);
    grid.addFilter(u"RefundDate", u"<=", endDate, 0, 0);
    if (customerFilter.length() > 0) grid.addFilter(u"CustomerID", u"=", customerFilter, 0, 0);
    grid.load(Refund::tableName(), u"RefundDate", 1);
    grid.setTitle(u"R E F U N D S  -  " + formatDateForDisplay(startDate) + u"-" +
                  formatDateForDisplay(endDate));
    grid.setRepaintEnabled(1);
}

// Answers for one refund what the grid filters ask of the stored rows. The yyyymmdd text is
// compared as a number: in a range 20240501 to 20240531, 20240531 is in and 20240601 is out.
bool App_Refunds::isInFilter(const zekString& customerId, const zekString& date) const {
    if (customerFilter.length() > 0 && !customerId.equalsNoCase(customerFilter)) return false;
    const long day = date.toLong();
    return startDate.toLong() <= day && day <= endDate.toLong();
}

// The empty customer id makes the user choose one in the entry. A refund saved outside the shown
// range or customer leaves the grid as it is.
void App_Refunds::addRefund() {
    Refund refund;
    if (enterNewRefund(this, zekString(), refund) && isInFilter(refund.CustomerID, refund.RefundDate))
        refreshRefunds();
}

void App_Refunds::editSelectedRefund() {
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the refund you wish to modify", zekString());
        return;
    }
    zekString id;
    if (!grid.getValue(row, u"zekuid", id) || id.length() == 0) return;
    Refund refund;
    if (!refund.loadByZekuid(id)) {
        showErrorMessage(u"Error retrieving the selected refund record from the database", zekString());
        return;
    }
    App_RefundEntryDialog dialog(zekString(), 1, 1);
    // These must be set before showModal, because the dialog fills its form from them on opening.
    dialog.customerId = refund.CustomerID;
    dialog.refundDate = refund.RefundDate;
    dialog.refundMethod = refund.PaymentType;
    dialog.note = refund.Note;
    dialog.amount = refund.RefundAmount;
    // Typed over, the note would hide the change from its order, which would give it again.
    dialog.noteLocked = refund.isSaleChange() ? 1 : 0;
    dialog.showModal(this);
    if (!dialog.isAccepted()) return;
    // Only the dialog's five values are written over the loaded record; others, such as
    // EmployeeID, are not touched here. The reload does not ask isInFilter, since a changed day or
    // customer may take the row out of the list.
    refund.CustomerID = dialog.customerId;
    refund.RefundDate = dialog.refundDate;
    refund.PaymentType = dialog.refundMethod;
    refund.Note = dialog.note;
    refund.RefundAmount = dialog.amount;
    zekString error;
    if (refund.save(error))
        refreshRefunds();
    else
        showErrorMessage(u"Error updating the refund: " + error, zekString());
}

void App_Refunds::deleteSelectedRefund() {
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the refund you wish to delete", zekString());
        return;
    }
    if (showQuestionMessage(u"Are you sure you want to delete the selected refund?", u"Confirm Deletion",
                            kQuestionYesNo) != kAnswerYes)
        return;
    zekString id;
    // The row and what it added to the customer's balance go together.
    if (grid.getValue(row, u"zekuid", id) && id.length() > 0 && Refund::deleteRow(id)) refreshRefunds();
}

// date and field belong to one end of the range and are passed by reference, so both ends share
// this code. A cancelled calendar changes nothing and skips the reload.
void App_Refunds::pickDate(zekString& date, zekTextField& field) {
    zekString picked = date;
    int day = 0, month = 0, year = 0;
    if (!zekCalendarDialog::getDate(this, picked, day, month, year, zekString())) return;
    date = picked;
    field.setText(formatDateForDisplay(date));
    refreshRefunds();
}

void App_Refunds::pickCustomer() {
    RecordSelector selector;
    zekString id, name;
    if (!selector.selectCustomer(this, id, name, 0, 0, 0, 0)) return;
    customerFilter = id;
    customerField.setText(name);
    refreshRefunds();
}

void App_Refunds::clearCustomer() {
    if (customerFilter.length() == 0) return;
    customerFilter = zekString();
    customerField.setText(zekString());
    refreshRefunds();
}

void App_Refunds::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    // Menu commands arrive with the menu as source and the command in the event's id; buttons are
    // known by source alone.
    if (source == commandMenu.getId()) {
        switch (event->getId()) {
        case kAddRefund:
            addRefund();
            break;
        case kEditRefund:
            editSelectedRefund();
            break;
        case kDeleteRefund:
            deleteSelectedRefund();
            break;
        default:
            break;
        }
    } else if (source == startButton.getId()) {
        pickDate(startDate, startField);
    } else if (source == endButton.getId()) {
        pickDate(endDate, endField);
    } else if (source == customerButton.getId()) {
        pickCustomer();
    } else if (source == clearButton.getId()) {
        clearCustomer();
    }
}

// A double click edits the selected row, by the same path as the menu command.
void App_Refunds::mousePerformed(MouseEvent* event) {
    if (event != nullptr && event->getSourceId() == grid.getId() && event->clickCount > 1)
        editSelectedRefund();
}
