#pragma once

#include "app/sales/shiftCounting.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"
#include "ui/widgets/zekTextArea.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"

#include <array>

// "Shift Closing": the logged-in employee's open shift with its starting cash, the count of the
// drawer at the end, the shift's payments, refunds and paid-outs, what the drawer should hold and
// the short or over amount; closing it checks the shift out.
class App_CloseCashierShiftDialog : public zekDialog, public zekDataChangeHandler {
public:
    // The summary's value rows, top to bottom.
    enum Summary {
        StartingTotal,
        CreditCardPayments,
        NonCashPayments,
        CashPayments,
        Refunds,
        Paidouts,
        Tips,
        ShouldHave,
        Have,
        ShortOver,
        SummaryRows
    };

    App_CloseCashierShiftDialog();
    ~App_CloseCashierShiftDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void dataChanged(ChangeEvent* event) override;

    void loadShift();
    void loadPeriodSums();
    void updateSummary();
    void setInputsEnabled(int flag);
    void enableEndingInputs();
    void confirmClose();
    int save();

    DenominationBlock& getStartBlock() { return startBlock; }
    DenominationBlock& getEndBlock() { return endBlock; }
    zekMaskedField& getCreditCardsField() { return creditCards; }
    zekMaskedField& getChecksField() { return checks; }
    zekMaskedField& getOtherNonCashField() { return otherNonCash; }
    zekTextArea& getNoteArea() { return note; }
    zekLabel& getSummaryCaption(int row) { return captions[row]; }
    zekLabel& getSummaryValue(int row) { return values[row]; }
    zekButton& getLoginButton() { return loginButton; }
    zekButton& getCloseShiftButton() { return closeShiftButton; }
    zekButton& getCancelButton() { return cancelButton; }

private:
    double summaryNumber(int row) const { return fieldNumber(values[row].getText()); }

    // Taken when the screen is built.
    zekString date;
    zekString time;
    std::array<zekLabel, 3> headings;
    std::array<zekLabel, 6> columnHeadings;
    DenominationBlock startBlock;
    DenominationBlock endBlock;
    std::array<zekLabel, 2> otherCaptions;
    zekLabel creditCardsCaption;
    zekLabel checksCaption;
    zekLabel otherNonCashCaption;
    zekMaskedField creditCards;
    zekMaskedField checks;
    zekMaskedField otherNonCash;
    std::array<zekLabel, SummaryRows> captions;
    std::array<zekLabel, SummaryRows> values;
    zekLabel noteCaption;
    zekTextArea note;
    zekButton loginButton;
    zekButton closeShiftButton;
    zekButton cancelButton;
};
