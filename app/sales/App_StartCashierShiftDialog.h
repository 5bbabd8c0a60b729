#pragma once

#include "app/sales/shiftCounting.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"

// "Start Cashier Shift": the logged-in employee confirms the password, counts the starting cash
// and saves it as the open shift, with a starting-cash receipt on the receipt printer.
class App_StartCashierShiftDialog : public zekDialog, public zekDataChangeHandler {
public:
    App_StartCashierShiftDialog();
    ~App_StartCashierShiftDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void dataChanged(ChangeEvent* event) override;

    void loadShift();
    void updateAmounts();
    void setInputsEnabled(int flag);
    int save();
    void saveAndClose();
    void confirmCancel();
    void printReceipt();

    DenominationBlock& getBlock() { return block; }
    zekLabel& getShiftStartedLabel() { return shiftStarted; }
    zekButton& getLoginButton() { return loginButton; }
    zekButton& getSaveButton() { return saveButton; }
    zekButton& getCancelButton() { return cancelButton; }
    zekButton& getPrintButton() { return printButton; }
    int isModified() const { return modified; }

private:
    // Taken when the screen is built.
    zekString date;
    zekString time;
    zekLabel dateLabel;
    zekLabel timeLabel;
    zekLabel shiftStarted;
    zekLabel heading;
    zekLabel denominationHeading;
    zekLabel countHeading;
    zekLabel amountHeading;
    DenominationBlock block;
    zekLabel otherCaption;
    zekLabel spacer;
    zekButton loginButton;
    zekButton saveButton;
    zekButton cancelButton;
    zekButton printButton;
    // Set by typing in the counts, cleared by the build, a load and a save.
    int modified = 0;
};
