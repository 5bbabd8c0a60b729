#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextArea.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// "Timeoff Entry": the form of one absence. The owner fills the values, shows it modally and
// takes them back when it was accepted.
class App_TimeoffEntryDialog : public zekDialog {
public:
    App_TimeoffEntryDialog();
    ~App_TimeoffEntryDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    void validateAndClose();

    // Set by the owner before showing, read back after an accepted close.
    zekString employeeId;
    zekString startDate;
    zekString returnDate;
    int numberOfDays = 0;
    int isTaken = 0;
    zekString note;
    int isAccepted() const { return accepted; }

    zekTextField& getEmployeeField() { return employeeField; }
    zekTextField& getStartField() { return startField; }
    zekTextField& getReturnField() { return returnField; }
    zekTextField& getDaysField() { return daysField; }
    zekCheckBox& getTakenBox() { return takenBox; }
    zekTextArea& getNoteArea() { return noteArea; }
    zekButton& getSelectEmployeeButton() { return selectEmployeeButton; }
    zekButton& getSelectStartButton() { return selectStartButton; }
    zekButton& getSelectEndButton() { return selectEndButton; }
    zekButton& getOkButton() { return okButton; }
    zekButton& getCancelButton() { return cancelButton; }

private:
    int accepted = 0;
    zekLabel employeeCaption;
    zekLabel startCaption;
    zekLabel returnCaption;
    zekLabel daysCaption;
    zekLabel noteCaption;
    zekTextField employeeField;
    zekButton selectEmployeeButton;
    zekTextField startField;
    zekButton selectStartButton;
    zekTextField returnField;
    zekButton selectEndButton;
    zekTextField daysField;
    zekCheckBox takenBox;
    zekTextArea noteArea;
    zekButton okButton;
    zekButton cancelButton;
};

// The calendar over the owner for a date "YYYYMMDD"; when confirmed the date takes the choice and
// the field shows it in display form. 1 when confirmed.
int pickDisplayedDate(zekComponent* owner, zekString& date, zekTextField& field, const zekString& title);
