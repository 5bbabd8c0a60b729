#pragma once

#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekButtonSelector.h"
#include "ui/widgets/zekLabel.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"

#include <cstdint>
#include <vector>

// "Employee Schedule": the weekly working hours, for all employees on one weekday or for the
// seven weekdays of one employee. There is no save button: each changed time is written at once.
class EmployeeScheduleDialog : public zekDialog, public zekDataChangeHandler {
public:
    EmployeeScheduleDialog();
    ~EmployeeScheduleDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;
    void dataChanged(ChangeEvent* event) override;

    void refreshGrid();
    // 1 when the row was stored; else 0 with the reason in error.
    int saveScheduleRow(std::int64_t row, zekString& error);
    // What Select Employee does with the chosen employee: that employee's week, unless shown.
    void showEmployeeWeek(const zekString& employeeId);

    int isAllEmployeesView() const { return allEmployees; }
    const zekString& getSelectedEmployeeId() const { return selectedEmployeeId; }
    zekLabel& getHeading() { return heading; }
    zekButton& getAllEmployeesButton() { return allEmployeesButton; }
    zekButton& getSelectEmployeeButton() { return selectEmployeeButton; }
    zekButtonSelector& getDaySelector() { return daySelector; }
    zekGridMemory& getGrid() { return grid; }
    zekButton& getCloseButton() { return closeButton; }

private:
    // Of the matching schedule row; refilled by each refresh of the view that shows it.
    struct ScheduleTimes {
        zekString scheduleId;
        zekString startTime;
        zekString endTime;
    };
    struct EmployeeEntry : ScheduleTimes {
        zekString id;
        zekString name;
        zekString department;
    };
    struct DayEntry : ScheduleTimes {
        int number = 0;
        zekString name;
    };
    // Clears the targets, then gives each schedule row that the conditions select to the first
    // target whose key equals the row's key column; a later row for the same key wins.
    static void readScheduleTimes(const char16_t* filterColumn, const zekString& filterValue,
                                  const zekString& sortColumn, const char16_t* keyColumn,
                                  const std::vector<std::pair<zekString, ScheduleTimes*>>& targets);

    void readEmployees();
    void fillAllEmployees();
    void fillOneEmployee();
    void selectEmployee();
    zekString selectedDay() const;

    // 1 all employees on the selector's day, 0 the selected employee's week.
    int allEmployees = 1;
    // Written by Select Employee, emptied by All Employees.
    zekString selectedEmployeeId;
    // Read once at construction: an employee added meanwhile shows at the next opening.
    std::vector<EmployeeEntry> employees;
    std::vector<DayEntry> days;

    zekLabel heading;
    zekButton allEmployeesButton;
    zekButton selectEmployeeButton;
    zekButtonSelector daySelector;
    zekGridMemory grid;
    zekButton closeButton;
};

// 1 "Sunday" to 7 "Saturday", in any case; 0 for any other name.
int scheduleDayNumber(const zekString& dayName);
// The name of day 1 ("Sunday") to 7 ("Saturday"); empty for any other number.
zekString scheduleDayName(int dayNumber);
