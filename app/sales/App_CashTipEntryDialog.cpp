/*
 * Collects one cash tip from the logged-in employee and stores it as a CashTip record.
 * reportCashTip checks the login, shows the dialog modally and reads chosenDate and amount back
 * only when isAccepted() is nonzero. Inside the dialog the date comes from the calendar alone,
 * while the amount stays text until validateAndAccept turns it into a number.
 */
#include "app/sales/App_CashTipEntryDialog.h"

#include "app/sales/shiftCounting.h"
#include "foundation/dates.h"
#include "records/core/CashTip.h"
#include "ui/dialogs/zekCalendarDialog.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

App_CashTipEntryDialog::App_CashTipEntryDialog() {
    setTitle(u"Cash Tip Entry");
}

App_CashTipEntryDialog::~App_CashTipEntryDialog() = default;

void App_CashTipEntryDialog::onOpening(WindowEvent&) {
    // Cleared on each opening, so closing the window in any way other than a valid OK reads as not
    // accepted.
    accepted = 0;
    setSize(500, 200);
    setCentered(1);
    setUpImageButtons(this, {{&okButton, u"OK", u"ok.gif"},
                             {&cancelButton, u"Cancel", u"cancel.gif"},
                             {&selectDateButton, u"Select Date", u"calendar.gif"}});
    dateCaption.setText(u"Reported Date:");
    amountCaption.setText(u"Payment Amount:");
    // The date can be changed only through the calendar, which keeps the shown text in step with
    // chosenDate.
    dateField.setEnabled(0);
    dateField.setAlignment(kAlignCentred);
    amountField.setDecimalPlaces(2);
    zekTablePanel* content = getContentPanel();
    if (content != nullptr) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {180, 120, zekTablePanel::FILL, 80, 80}) content->addColumn(size, -1);
        for (int size : {30, 30, 15, 30}) content->addRow(size, -1);
        content->add(&dateCaption, 0, 0, 1, 1);
        content->add(&dateField, 1, 0, 1, 1);
        content->add(&selectDateButton, 2, 0, 3, 1);
        content->add(&amountCaption, 0, 1, 1, 1);
        content->add(&amountField, 1, 1, 1, 1);
        content->add(&okButton, 3, 3, 1, 1);
        content->add(&cancelButton, 4, 3, 1, 1);
    }
    if (chosenDate.length() > 0) dateField.setText(formatDateForDisplay(chosenDate));
    amountField.setValue(zekString::fromDouble(amount, 2));
}

void App_CashTipEntryDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == selectDateButton.getId()) {
        // The calendar works on a copy, so a cancelled pick leaves chosenDate alone. The day,
        // month and year numbers are not used afterwards.
        zekString picked = chosenDate;
        int day = 0, month = 0, year = 0;
        if (!zekCalendarDialog::getDate(this, picked, day, month, year, zekString())) return;
        chosenDate = picked;
        dateField.setText(formatDateForDisplay(chosenDate));
    } else if (source == okButton.getId()) {
        validateAndAccept();
    } else if (source == cancelButton.getId()) {
        accepted = 0;
        closeWindow();
    }
}

// Either error leaves the dialog open for correction. A refused amount has already been written to
// the member, so the owner must go by isAccepted() and not by the values.
void App_CashTipEntryDialog::validateAndAccept() {
    if (chosenDate.length() == 0) {
        showErrorMessage(u"Reported date is not set", zekString());
        return;
    }
    amount = fieldNumber(amountField.getText());
    if (amount <= 0.01) {
        showErrorMessage(u"Amount is not set", zekString());
        return;
    }
    accepted = 1;
    closeWindow();
}

int reportCashTip(zekComponent* owner, zekString& reportedDate, zekString& error) {
    // Cleared first, so a message from an earlier call cannot pass for a failed save.
    error = zekString();
    const zekString user = getApplication().getCurrentUserId();
    // An empty id and "0" both count as nobody logged in.
    if (user.length() == 0 || user.compare(u"0") == 0) {
        showErrorMessage(
            owner, u"You must be logged in with your employee credentials in order to report your cash tips",
            zekString());
        return 0;
    }
    App_CashTipEntryDialog dialog;
    dialog.showModal(owner);
    if (!dialog.isAccepted()) return 0;
    CashTip tip;
    // The employee reports for himself here, so both ids are the same user.
    tip.ReportedByID = user;
    tip.TippedEmployeeID = user;
    tip.ReportedDate = dialog.chosenDate;
    tip.Amount = dialog.amount;
    if (!tip.save(error)) return 0;
    // Written only after a successful save; on a return of 0 the caller's date is unchanged.
    reportedDate = tip.ReportedDate;
    return 1;
}
