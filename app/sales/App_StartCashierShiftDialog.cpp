/*
 * Lets a cashier log in, count the starting cash by denomination, and store it as the open shift.
 * The window opens with its inputs disabled; a successful login loads an open shift, if there is
 * one, and enables them. The denomination block holds the faces, counts and amounts, and both
 * saving and printing read from its fields. The modified flag follows changes in that block and
 * decides whether cancelling asks first.
 */
#include "app/sales/App_StartCashierShiftDialog.h"

#include "foundation/dates.h"
#include "output/zekPrinter.h"
#include "records/operations/CashierShift.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/printerServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

// Date and time are taken once, when the dialog is created. The headings show these values, and
// save uses the same date even if midnight passes while the window is open.
App_StartCashierShiftDialog::App_StartCashierShiftDialog() {
    setTitle(u"Start Cashier Shift");
    todayYmd(date);
    nowHhmmss(time);
}

App_StartCashierShiftDialog::~App_StartCashierShiftDialog() = default;

void App_StartCashierShiftDialog::onOpening(WindowEvent&) {
    setSize(450, 585);
    setCentered(1);
    setUpImageButtons(this, {{&saveButton, u"Save", u"save.gif"},
                             {&cancelButton, u"Cancel", u"cancel.gif"},
                             {&printButton, u"Print", u"print.gif"},
                             {&loginButton, u"Login", u"login.gif"}});
    makeHeading(dateLabel, formatDateForDisplay(date), kAlignRight, 0);
    // The time is six digits, and substring takes a start and a length: 143005 gives 14 and 30,
    // and the seconds are dropped.
    makeHeading(timeLabel, joinHourMinute(time.substring(0, 2), time.substring(2, 2)), kAlignLeft, 0);
    makeHeading(shiftStarted, zekString(), kAlignCentred, 0);
    makeHeading(heading, u"STARTING CASH", kAlignCentred, 1);
    makeHeading(denominationHeading, u"Denomination", kAlignCentred, 1);
    makeHeading(countHeading, u"Count", kAlignCentred, 1);
    makeHeading(amountHeading, u"Amount", kAlignRight, 1);
    otherCaption.setText(u"Other Denominations Total:");
    block.setUp(this);

    zekTablePanel* content = getContentPanel();
    if (content != nullptr) {
        content->setMargins(10, 10, 10, 10);
        for (int i = 0; i < 3; ++i) content->addColumn(zekTablePanel::FILL, -1);
        content->addRow(30, -1);
        content->addRow(35, -1);
        // These fifteen rows are numbers 2 to 16. The headings take 2 and 3 and the other-total
        // line takes 16, which leaves 4 to 15 for the denomination block. Adding a row here means
        // moving the fixed row numbers below.
        for (int i = 0; i < 15; ++i) content->addRow(25, -1);
        content->addRow(15, -1);
        content->addRow(30, -1);
        content->add(&dateLabel, 0, 0, 1, 1);
        content->add(&timeLabel, 1, 0, 1, 1);
        content->add(&loginButton, 2, 0, 1, 1);
        content->add(&shiftStarted, 0, 1, 3, 1);
        content->add(&heading, 0, 2, 3, 1);
        content->add(&denominationHeading, 0, 3, 1, 1);
        content->add(&countHeading, 1, 3, 1, 1);
        content->add(&amountHeading, 2, 3, 1, 1);
        block.addRows(content, 0, 4);
        content->add(&otherCaption, 0, 16, 2, 1);
        content->add(&block.otherTotal, 2, 16, 1, 1);
        content->add(&spacer, 0, 17, 3, 1);
        content->add(&printButton, 0, 18, 1, 1);
        content->add(&saveButton, 1, 18, 1, 1);
        content->add(&cancelButton, 2, 18, 1, 1);
    }
    // Nothing can be typed, saved or printed until a login succeeds.
    setInputsEnabled(0);
    modified = 0;
}

void App_StartCashierShiftDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == loginButton.getId()) {
        if (cashierLogin(this)) loadShift();
    } else if (source == saveButton.getId()) {
        saveAndClose();
    } else if (source == cancelButton.getId()) {
        confirmCancel();
    } else if (source == printButton.getId()) {
        printReceipt();
    }
}

// Only the block's own fields mark the shift as modified. Once it is, each further change event
// recalculates the amounts.
void App_StartCashierShiftDialog::dataChanged(ChangeEvent* event) {
    if (event != nullptr && block.owns(event->getSourceId())) modified = 1;
    if (modified) updateAmounts();
}

// Runs after a login. An open shift fills the fields so it can be corrected; without one they stay
// cleared for a new count.
void App_StartCashierShiftDialog::loadShift() {
    if (date.length() != 8) {
        showErrorMessage(u"Invalid Date", zekString());
        return;
    }
    shiftStarted.setText(zekString());
    // Cleared first, so that counts from an earlier login do not remain when no shift is open.
    block.clearCounts();
    CashierShift shift;
    if (shift.loadOpenShift()) {
        block.otherTotal.setValue(zekString::fromDouble(shift.InAdditionalAmount, 2));
        for (int i = 0; i < DenominationBlock::kRows; ++i)
            block.counts[i].setValue(shiftDenomination(shift, ShiftColumn::InCount, i));
        shiftStarted.setText(u"Shift started on: " + formatTimestampForDisplay(shift.InDateTime));
    }
    updateAmounts();
    setInputsEnabled(1);
    // Comes last because filling the fields can itself raise change events; from here on, modified
    // means that the user typed something.
    modified = 0;
}

void App_StartCashierShiftDialog::updateAmounts() {
    block.updateAmounts();
}

// The login and cancel buttons are left out on purpose: they must work before anyone has logged
// in.
void App_StartCashierShiftDialog::setInputsEnabled(int flag) {
    block.setEnabled(flag);
    printButton.setEnabled(flag);
    saveButton.setEnabled(flag);
}

// Looks up the open shift again and updates it, so saving twice does not start two shifts. Only a
// new record gets a start time, and an existing one keeps its own. Returns 1 when stored, 0
// otherwise.
int App_StartCashierShiftDialog::save() {
    if (date.length() != 8) return 0;
    updateAmounts();
    CashierShift shift;
    if (!shift.loadOpenShift()) {
        shift.clear();
        nowYmdHhmmssMs(shift.InDateTime);
    }
    shift.IsCheckedOut = 0;
    shift.EmployeeID = getApplication().getCurrentUserId();
    shift.EntryDate = date;
    for (int i = 0; i < DenominationBlock::kRows; ++i) {
        // The face value is stored beside its count, so the record can be read without the block's
        // present list of denominations. shiftDenomination gives a reference, which is why it can
        // be assigned to.
        shiftDenomination(shift, ShiftColumn::InFace, i) = block.denominations[i].getText();
        shiftDenomination(shift, ShiftColumn::InCount, i) = block.counts[i].getText();
    }
    shift.InAdditionalAmount = fieldNumber(block.otherTotal.getText());
    zekString message;
    if (!shift.save(message)) {
        showErrorMessage(message, zekString());
        return 0;
    }
    modified = 0;
    return 1;
}

// A failed save leaves the window open with the counts still in it. The receipt is printed before
// closing because it reads those fields.
void App_StartCashierShiftDialog::saveAndClose() {
    if (!save()) {
        showErrorMessage(u"Error saving the information", u"Database Error");
        return;
    }
    if (showQuestionMessage(u"Would you like to print a receipt", u"Print Report?", kQuestionYesNo) ==
        kAnswerYes)
        printReceipt();
    closeWindow();
}

void App_StartCashierShiftDialog::confirmCancel() {
    if (modified && showQuestionMessage(u"Are you sure you wish to cancel?", u"Confirm Cancel",
                                        kQuestionYesNo) != kAnswerYes)
        return;
    closeWindow();
}

// Prints what is on the screen, not the stored record, so the Print button also works before
// saving. If the printer cannot be opened or the document started, it returns without a message.
void App_StartCashierShiftDialog::printReceipt() {
    PrinterRecord record;
    getApplication().getStationPrinter(record);
    zekPrinter printer;
    if (!printer.open(record.printerName)) return;
    zekRect area;
    printer.getPrintableArea(area, static_cast<int>(record.marginLeft), static_cast<int>(record.marginTop),
                             static_cast<int>(record.marginRight), static_cast<int>(record.marginBottom));
    if (!printer.startDoc()) return;
    if (!printer.startPage()) {
        // The document has been started by now, so it must be aborted and not just left.
        printer.abortDoc();
        return;
    }
    printer.setTextColor(zekColor(0, 0, 0));
    printer.setFont(record.fontName, static_cast<int>(record.fontSize), 0, 0, 0);
    // Measured after the font is set, since the height depends on it; all the spacing below is
    // built on it.
    const int h = printer.getLineHeight(u"M");
    int y = area.y + h;
    // Draws up to three texts in the same strip, skipping empty ones, and then moves y down for
    // the next call.
    auto line = [&](const zekString& left, const zekString& centre, const zekString& right) {
        const zekRect rect(area.x, y, area.width, h);
        if (left.length() > 0) printer.drawText(left, rect, kAlignLeft, 1, 0);
        if (centre.length() > 0) printer.drawText(centre, rect, kAlignCentred, 1, 0);
        if (right.length() > 0) printer.drawText(right, rect, kAlignRight, 1, 0);
        y += h;
    };
    auto rule = [&] {
        // The stroke runs through the middle of its strip: with y at 100 and a height of 20 it is
        // drawn at 110, and the next line starts at 120.
        printer.drawLine(area.x, y + h / 2, area.x + area.width, y + h / 2);
        y += h;
    };
    zekString now;
    formatNowForDisplay(now);
    line(u"Date:", zekString(), now);
    line(u"Shift Start Date/Time:", zekString(), now);
    rule();
    line(zekString(), u"STARTING CASH", zekString());
    line(u"Denomination", u"Count", u"Amount");
    rule();
    double total = 0;
    for (int i = 0; i < DenominationBlock::kRows; ++i) {
        const zekString face = block.denominations[i].getText();
        // Trimming changes the string, so it is done on a copy. Rows without a face value are left
        // off the receipt.
        zekString trimmed = face;
        if (trimmed.trim().length() == 0) continue;
        const zekString count = block.counts[i].getText();
        // Worked out again from the fields: 5 pieces of 20 print as 100.00 and add that much to
        // the total.
        const double amount = fieldNumber(count) * fieldNumber(face);
        total += amount;
        line(u"   " + face, count, zekString::fromDouble(amount, 2));
    }
    const double other = fieldNumber(block.otherTotal.getText());
    total += other;
    line(u"   Other Amount", zekString(), zekString::fromDouble(other, 2));
    rule();
    line(u"   Total:", zekString(), zekString::fromDouble(total, 2));
    printer.endPage();
    printer.endDoc();
}
