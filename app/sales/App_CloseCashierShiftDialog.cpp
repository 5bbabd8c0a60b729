/*
 * Closes the logged-in cashier's open shift after comparing what the drawer should hold with what
 * was counted. Inputs stay disabled until a login lets loadShift find the shift, fill the starting
 * block and call loadPeriodSums for the payments, refunds and expenses. From then on each edited
 * count or amount runs updateSummary. The summary labels also serve as storage: updateSummary and
 * save read the period's figures back from their text. confirmClose asks first, then save writes
 * everything to a freshly loaded shift record.
 */
#include "app/sales/App_CloseCashierShiftDialog.h"

#include "app/sales/periodSums.h"
#include "foundation/dates.h"
#include "records/core/PaymentMethod.h"
#include "records/operations/CashierShift.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

// Marks the rows that are subtracted from the expected cash, and a short result.
const zekColor kRed(255, 0, 0);

} // namespace

App_CloseCashierShiftDialog::App_CloseCashierShiftDialog() {
    setTitle(u"Shift Closing");
    // Fixed when the dialog is built and stored as the shift's EntryDate, while the closing moment
    // is taken in save. A dialog built before midnight and saved after it keeps the earlier day as
    // its entry date.
    todayYmd(date);
    nowHhmmss(time);
}

App_CloseCashierShiftDialog::~App_CloseCashierShiftDialog() = default;

void App_CloseCashierShiftDialog::onOpening(WindowEvent&) {
    setSize(1000, 685);
    setCentered(1);
    setUpImageButtons(this, {{&closeShiftButton, u"Close Shift", u"closeshift.gif"},
                             {&cancelButton, u"Cancel", u"cancel.gif"},
                             {&loginButton, u"Login", u"login.gif"}});
    const char16_t* headingTexts[3] = {u"STARTING CASH", u"ENDING MONEY", u"SUMMARY"};
    for (int i = 0; i < 3; ++i) makeHeading(headings[i], headingTexts[i], kAlignCentred, 1);
    // Block 0 takes headings 0 to 2 and block 1 takes 3 to 5, the same split that the placing loop
    // below relies on.
    for (int block = 0; block < 2; ++block) {
        makeHeading(columnHeadings[block * 3], u"Denomination", kAlignCentred, 1);
        makeHeading(columnHeadings[block * 3 + 1], u"Count", kAlignCentred, 1);
        makeHeading(columnHeadings[block * 3 + 2], u"Amount", kAlignRight, 1);
        otherCaptions[block].setText(u"Other Denominations Total:");
    }
    startBlock.setUp(this);
    endBlock.setUp(this);
    creditCardsCaption.setText(u"Credit Cards Total:");
    checksCaption.setText(u"Checks Total:");
    otherNonCashCaption.setText(u"Other Non-Cash Total:");
    for (zekMaskedField* field : {&creditCards, &checks, &otherNonCash}) {
        field->setDecimalPlaces(2);
        field->setDataChangeHandler(this);
    }
    // The texts must stand in the order of the Summary enum, since captions and values are indexed
    // by it. A new enum row without a text here would leave a null pointer at the end of the
    // array.
    const char16_t* summaryTexts[SummaryRows] = {u"Starting Total:",
                                                 u"Credit Card Payments:",
                                                 u"Non-Cash Payments:",
                                                 u"Cash Payments:",
                                                 u"Refunds:",
                                                 u"Paidouts:",
                                                 u"Tips:",
                                                 u"SHOULD HAVE:",
                                                 u"HAVE:",
                                                 u"SHORT/OVER:"};
    for (int i = 0; i < SummaryRows; ++i) {
        captions[i].setText(summaryTexts[i]);
        values[i].setAlignment(kAlignRight);
        values[i].setUnderline(1);
        if (i == Refunds || i == Paidouts || i == Tips) {
            captions[i].setForegroundColor(kRed);
            values[i].setForegroundColor(kRed);
        }
    }
    noteCaption.setText(u"Note:");
    noteCaption.setAlignment(kAlignLeft);

    zekTablePanel* content = getContentPanel();
    if (content != nullptr) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {100, 100, 100, 10, 100, 100, 100, 10, zekTablePanel::FILL, 100, 100})
            content->addColumn(size, -1);
        content->addRow(30, -1);
        content->addRow(15, -1);
        // These nineteen rows are numbers 2 to 20. Row 0 holds the login button, rows 1 and 21 are
        // gaps and row 22 holds the closing buttons.
        for (int i = 0; i < 19; ++i) content->addRow(25, -1);
        content->addRow(15, -1);
        content->addRow(30, -1);
        content->add(&loginButton, 10, 0, 1, 1);
        content->add(&headings[0], 0, 2, 3, 1);
        content->add(&headings[1], 4, 2, 3, 1);
        content->add(&headings[2], 8, 2, 3, 1);
        for (int i = 0; i < 3; ++i) {
            content->add(&columnHeadings[i], i, 3, 1, 1);
            content->add(&columnHeadings[3 + i], 4 + i, 3, 1, 1);
        }
        // Denomination rows start at row 4, under the column headings, and must end before row 16,
        // where the totals for other denominations are placed.
        startBlock.addRows(content, 0, 4);
        endBlock.addRows(content, 4, 4);
        content->add(&otherCaptions[0], 0, 16, 2, 1);
        content->add(&startBlock.otherTotal, 2, 16, 1, 1);
        content->add(&otherCaptions[1], 4, 16, 2, 1);
        content->add(&endBlock.otherTotal, 6, 16, 1, 1);
        content->add(&creditCardsCaption, 4, 18, 2, 1);
        content->add(&creditCards, 6, 18, 1, 1);
        content->add(&checksCaption, 4, 19, 2, 1);
        content->add(&checks, 6, 19, 1, 1);
        content->add(&otherNonCashCaption, 4, 20, 2, 1);
        content->add(&otherNonCash, 6, 20, 1, 1);
        // The ten summary rows fill grid rows 3 to 12, and the note caption follows at 13. An
        // eleventh row would land on that caption unless the note is moved down.
        for (int i = 0; i < SummaryRows; ++i) {
            content->add(&captions[i], 8, 3 + i, 2, 1);
            content->add(&values[i], 10, 3 + i, 1, 1);
        }
        content->add(&noteCaption, 8, 13, 3, 1);
        content->add(&note, 8, 14, 3, 5);
        content->add(&closeShiftButton, 8, 22, 2, 1);
        content->add(&cancelButton, 10, 22, 1, 1);
    }
    // Nothing can be counted or closed before loadShift has found an open shift.
    setInputsEnabled(0);
    closeShiftButton.setEnabled(0);
}

void App_CloseCashierShiftDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == loginButton.getId()) {
        // A login that does not succeed leaves the screen as it was.
        if (cashierLogin(this)) loadShift();
    } else if (source == closeShiftButton.getId()) {
        confirmClose();
    } else if (source == cancelButton.getId()) {
        closeWindow();
    }
}

// One changed field reruns the whole summary, because the totals are rebuilt from the fields and
// not adjusted by a difference. Sources outside the counted money are ignored.
void App_CloseCashierShiftDialog::dataChanged(ChangeEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (startBlock.owns(source) || endBlock.owns(source) || source == creditCards.getId() ||
        source == checks.getId() || source == otherNonCash.getId())
        updateSummary();
}

void App_CloseCashierShiftDialog::loadShift() {
    if (date.length() != 8) {
        showErrorMessage(u"Invalid Date", zekString());
        return;
    }
    CashierShift shift;
    // Without an open shift the method stops here, before the ending inputs and the Close Shift
    // button are enabled.
    if (!shift.loadOpenShift()) {
        showErrorMessage(u"There is currently no shift started for user " +
                             getApplication().getCurrentUserName(),
                         zekString());
        return;
    }
    startBlock.otherTotal.setValue(zekString::fromDouble(shift.InAdditionalAmount, 2));
    for (int i = 0; i < DenominationBlock::kRows; ++i)
        startBlock.counts[i].setValue(shiftDenomination(shift, ShiftColumn::InCount, i));
    updateSummary();
    loadPeriodSums();
    enableEndingInputs();
    closeShiftButton.setEnabled(1);
}

// Looks up the open shift itself, so it does not depend on loadShift's local record. If none is
// found, the sums stay zero and are still written to the labels.
void App_CloseCashierShiftDialog::loadPeriodSums() {
    double cash = 0, nonCash = 0, refunds = 0, expenses = 0;
    CashierShift shift;
    if (shift.loadOpenShift()) {
        const zekString from = shift.InDateTime;
        // An end far in the future leaves the period open, so everything since the shift's start
        // is counted.
        const zekString to = u"22001231235959999";
        const zekString employee = getApplication().getCurrentUserId();
        const std::vector<zekProperty> entries = sumPaymentsByMethodInPeriod(from, to, zekString(), employee);
        refunds = sumRefundsInPeriod(from, to, zekString(), employee);
        expenses = sumExpensesInPeriod(from, to, zekString(), employee);
        PaymentMethod cashMethod;
        PaymentMethod::loadCashMethod(cashMethod);
        for (const zekProperty& entry : entries) {
            // Method names are matched without regard to case. With a cash method named "Cash",
            // entries of 120 for "CASH" and 80 for "Check" give cash 120 and nonCash 80.
            if (entry.key.equalsNoCase(cashMethod.Name))
                cash += entry.value;
            else
                nonCash += entry.value;
        }
    }
    // The sums above yield no separate card or tip amount, so those two rows get zero; they still
    // need a text because save reads them back.
    values[CreditCardPayments].setText(zekString::fromDouble(0, 2));
    values[NonCashPayments].setText(zekString::fromDouble(nonCash, 2));
    values[CashPayments].setText(zekString::fromDouble(cash, 2));
    values[Refunds].setText(zekString::fromDouble(refunds, 2));
    values[Paidouts].setText(zekString::fromDouble(expenses, 2));
    values[Tips].setText(zekString::fromDouble(0, 2));
    // Has to come after the labels are set, since it takes its figures from them.
    updateSummary();
}

void App_CloseCashierShiftDialog::updateSummary() {
    const double starting = startBlock.updateAmounts();
    const double have = endBlock.updateAmounts() + fieldNumber(creditCards.getText()) +
                        fieldNumber(checks.getText()) + fieldNumber(otherNonCash.getText());
    values[StartingTotal].setText(zekString::fromDouble(starting, 2));
    // For example, 200.00 at the start plus 350.00 cash, less 20.00 refunds and 30.00 paid-outs,
    // gives 500.00. If 495.00 is counted, the difference is -5.00 and the caption turns to
    // "Short:".
    const double shouldHave = starting + summaryNumber(CashPayments) - summaryNumber(Refunds) -
                              summaryNumber(Paidouts) - summaryNumber(Tips);
    const double difference = have - shouldHave;
    values[ShouldHave].setText(zekString::fromDouble(shouldHave, 2));
    values[Have].setText(zekString::fromDouble(have, 2));
    values[ShortOver].setText(zekString::fromDouble(difference, 2));
    // Compared at the cent shown, so that a rounding crumb reads as even.
    const double shown = values[ShortOver].getText().toDouble();
    // A difference of 0.004 is shown with two decimals as zero, so it reaches the last branch.
    if (shown > 0) {
        captions[ShortOver].setText(u"Over:");
        // The colour must be set back here and in the last branch, because the label keeps the red
        // of an earlier short result.
        captions[ShortOver].setForegroundColor(themeTextColor());
    } else if (shown < 0) {
        captions[ShortOver].setText(u"Short:");
        captions[ShortOver].setForegroundColor(kRed);
    } else {
        captions[ShortOver].setText(u"Over/Short:");
        captions[ShortOver].setForegroundColor(themeTextColor());
    }
}

void App_CloseCashierShiftDialog::setInputsEnabled(int flag) {
    // The starting count was recorded when the shift began, so it stays locked whatever the flag
    // says.
    startBlock.setEnabled(0);
    endBlock.setEnabled(flag);
    creditCards.setEnabled(flag);
    checks.setEnabled(flag);
    otherNonCash.setEnabled(flag);
}

void App_CloseCashierShiftDialog::enableEndingInputs() {
    setInputsEnabled(1);
}

void App_CloseCashierShiftDialog::confirmClose() {
    if (showQuestionMessage(u"If you close the shift, you will not be able to modify this information again.",
                            u"Are you sure you want to close this shift?", kQuestionYesNo) != kAnswerYes)
        return;
    if (save()) {
        closeWindow();
        return;
    }
    // Also covers the cases where save returns 0 without a message of its own, such as no open
    // shift being found. The dialog stays open with the entries in place.
    showErrorMessage(u"Error saving the information", u"Database Error");
}

int App_CloseCashierShiftDialog::save() {
    if (date.length() != 8) return 0;
    updateSummary();
    CashierShift shift;
    // loadShift kept no record, so the shift is loaded again here. If no shift is open any more,
    // nothing is written.
    if (!shift.loadOpenShift()) return 0;
    nowYmdHhmmssMs(shift.OutDateTime);
    shift.IsCheckedOut = 1;
    shift.EntryDate = date;
    for (int i = 0; i < DenominationBlock::kRows; ++i) {
        // shiftDenomination returns a reference to the record's field for that column and row,
        // which is why it can be assigned to. Face values are stored beside the counts, so the
        // record shows what was counted.
        shiftDenomination(shift, ShiftColumn::InFace, i) = startBlock.denominations[i].getText();
        shiftDenomination(shift, ShiftColumn::InCount, i) = startBlock.counts[i].getText();
        shiftDenomination(shift, ShiftColumn::OutFace, i) = endBlock.denominations[i].getText();
        shiftDenomination(shift, ShiftColumn::OutCount, i) = endBlock.counts[i].getText();
    }
    shift.InAdditionalAmount = fieldNumber(startBlock.otherTotal.getText());
    shift.OutAmountOther = fieldNumber(endBlock.otherTotal.getText());
    shift.OutAmountCreditCards = fieldNumber(creditCards.getText());
    shift.OutAmountChecks = fieldNumber(checks.getText());
    shift.OutAmountNonCash = fieldNumber(otherNonCash.getText());
    // These come from the label texts, so the shift stores the two-decimal amounts the cashier
    // saw, as summed by loadPeriodSums.
    shift.OutCreditCardPayments = summaryNumber(CreditCardPayments);
    shift.OutOtherNonCashPayments = summaryNumber(NonCashPayments);
    shift.OutCashPayments = summaryNumber(CashPayments);
    shift.OutCashRefunds = summaryNumber(Refunds);
    shift.OutCashPaidouts = summaryNumber(Paidouts);
    shift.OutTips = summaryNumber(Tips);
    note.getText(shift.OutNote);
    zekString message;
    // The record's own message is shown here, and the 0 keeps confirmClose from closing the
    // window.
    if (!shift.save(message)) {
        showErrorMessage(message, zekString());
        return 0;
    }
    return 1;
}
