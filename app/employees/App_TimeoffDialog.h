#pragma once

#include "ui/grids/zekGridDatabase.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

class App_TimeoffEntryDialog;
class EmployeeTimeOff;

// "Employees Vacation/Time-off": the absences that begin inside a date window, of every employee
// or of one, with adding, editing and deleting.
class App_TimeoffDialog : public zekDialog {
public:
    App_TimeoffDialog();
    ~App_TimeoffDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override {}
    void cancelAction() override {}
    void actionPerformed(ActionEvent* event) override;

    void refreshList();

    const zekString& getWindowStart() const { return windowStart; }
    const zekString& getWindowEnd() const { return windowEnd; }
    const zekString& getEmployeeFilter() const { return employeeFilter; }
    zekTextField& getStartField() { return startField; }
    zekTextField& getEndField() { return endField; }
    zekLabel& getEmployeeLabel() { return employeeLabel; }
    zekGridDatabase& getGrid() { return grid; }
    zekButton& getStartButton() { return startButton; }
    zekButton& getEndButton() { return endButton; }
    zekButton& getFilterButton() { return filterButton; }
    zekButton& getSelectEmployeeButton() { return selectEmployeeButton; }
    zekButton& getAddButton() { return addButton; }
    zekButton& getEditButton() { return editButton; }
    zekButton& getDeleteButton() { return deleteButton; }
    zekButton& getCloseButton() { return closeButton; }

private:
    void selectEmployee();
    void addEntry();
    void editEntry();
    void deleteEntry();
    // Shows the form over the record's values; 1 when it was accepted and the values copied back.
    int runEntryForm(EmployeeTimeOff& record);
    void saveEntry(EmployeeTimeOff& record);
    // 1 with the selected row's key; 0, after the refusal in a box, when no row is selected.
    int selectedZekuid(const zekString& refusal, zekString& id);

    // Empty lists every employee; set by Select Employee.
    zekString employeeFilter;
    // "YYYYMMDD"; set at construction and by the two date buttons, applied by Filter.
    zekString windowStart;
    zekString windowEnd;

    zekLabel startCaption;
    zekTextField startField;
    zekButton startButton;
    zekLabel endCaption;
    zekTextField endField;
    zekButton endButton;
    zekButton filterButton;
    zekLabel employeeLabel;
    zekButton selectEmployeeButton;
    zekGridDatabase grid;
    zekButton addButton;
    zekButton editButton;
    zekButton deleteButton;
    zekButton closeButton;
};
