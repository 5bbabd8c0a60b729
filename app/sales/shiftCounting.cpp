#include "app/sales/shiftCounting.h"

#include "app/shell/App_LoginPanel.h"
#include "foundation/paths.h"
#include "records/core/Employee.h"
#include "records/operations/CashierShift.h"
#include "records/operations/CurrencyDenominations.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

void makeHeading(zekLabel& label, const zekString& text, int alignment, int underline) {
    label.setText(text);
    label.setAlignment(alignment);
    label.setFont(u"Arial", 10, 1, 0);
    label.setUnderline(underline);
}

std::array<zekString, 12> shiftDenominationTexts() {
    CurrencyDenominations row;
    row.loadFirstActive();
    const zekString values[12] = {row.Denomination1,  row.Denomination2,  row.Denomination3,
                                  row.Denomination4,  row.Denomination5,  row.Denomination6,
                                  row.Denomination7,  row.Denomination8,  row.Denomination9,
                                  row.Denomination10, row.Denomination11, row.Denomination12};
    std::array<zekString, 12> texts;
    for (int i = 0; i < 12; ++i) texts[i] = values[i] + u"      ";
    return texts;
}

int cashierLogin(zekComponent* owner) {
    zekApplication& application = getApplication();
    zekString password;
    if (!zekGetStringDialog::getString(owner,
                                       u"Please enter password for user: " + application.getCurrentUserName(),
                                       password, 1, u"Cashier In...", -1, -1))
        return 0;
    Employee employee;
    if (!verifyUserPassword(application.getCurrentUserName(), password, employee)) {
        showErrorMessage(owner, u"Invalid username and/or password", u"Invalid Credentials");
        return 0;
    }
    return 1;
}

double fieldNumber(const zekString& text) {
    zekString trimmed = text;
    return trimmed.trim().toDouble();
}

void DenominationBlock::setUp(zekDataChangeHandler* handler) {
    const std::array<zekString, 12> faces = shiftDenominationTexts();
    for (int i = 0; i < kRows; ++i) {
        denominations[i].setText(faces[i]);
        counts[i].setDecimalPlaces(0);
        counts[i].setDataChangeHandler(handler);
        amounts[i].setAlignment(kAlignRight);
    }
    // Money, unlike the counts: the stored amount is shown with its cents and must be typed so.
    otherTotal.setDecimalPlaces(2);
    otherTotal.setDataChangeHandler(handler);
}

void DenominationBlock::addRows(zekTablePanel* panel, int firstColumn, int firstRow) {
    for (int i = 0; i < kRows; ++i) {
        panel->add(&denominations[i], firstColumn, firstRow + i, 1, 1);
        panel->add(&counts[i], firstColumn + 1, firstRow + i, 1, 1);
        panel->add(&amounts[i], firstColumn + 2, firstRow + i, 1, 1);
    }
}

void DenominationBlock::setEnabled(int flag) {
    for (zekMaskedField& count : counts) count.setEnabled(flag);
    otherTotal.setEnabled(flag);
}

double DenominationBlock::updateAmounts() {
    double total = fieldNumber(otherTotal.getText());
    for (int i = 0; i < kRows; ++i) {
        const double amount = fieldNumber(counts[i].getText()) * fieldNumber(denominations[i].getText());
        amounts[i].setText(zekString::fromDouble(amount, 2));
        total += amount;
    }
    return total;
}

int DenominationBlock::owns(std::int64_t sourceId) const {
    if (sourceId == otherTotal.getId()) return 1;
    for (const zekMaskedField& count : counts)
        if (sourceId == count.getId()) return 1;
    return 0;
}

void DenominationBlock::clearCounts() {
    for (zekMaskedField& count : counts) count.setValue(zekString());
    otherTotal.setValue(zekString());
}

zekString& shiftDenomination(CashierShift& s, ShiftColumn column, int index) {
    using C = CashierShift;
    static zekString C::*const columns[4][12] = {
        {&C::InDenomination1, &C::InDenomination2, &C::InDenomination3, &C::InDenomination4,
         &C::InDenomination5, &C::InDenomination6, &C::InDenomination7, &C::InDenomination8,
         &C::InDenomination9, &C::InDenomination10, &C::InDenomination11, &C::InDenomination12},
        {&C::InDenomination1Count, &C::InDenomination2Count, &C::InDenomination3Count,
         &C::InDenomination4Count, &C::InDenomination5Count, &C::InDenomination6Count,
         &C::InDenomination7Count, &C::InDenomination8Count, &C::InDenomination9Count,
         &C::InDenomination10Count, &C::InDenomination11Count, &C::InDenomination12Count},
        {&C::OutDenomination1, &C::OutDenomination2, &C::OutDenomination3, &C::OutDenomination4,
         &C::OutDenomination5, &C::OutDenomination6, &C::OutDenomination7, &C::OutDenomination8,
         &C::OutDenomination9, &C::OutDenomination10, &C::OutDenomination11, &C::OutDenomination12},
        {&C::OutDenomination1Count, &C::OutDenomination2Count, &C::OutDenomination3Count,
         &C::OutDenomination4Count, &C::OutDenomination5Count, &C::OutDenomination6Count,
         &C::OutDenomination7Count, &C::OutDenomination8Count, &C::OutDenomination9Count,
         &C::OutDenomination10Count, &C::OutDenomination11Count, &C::OutDenomination12Count}};
    return s.*columns[static_cast<int>(column)][index];
}
