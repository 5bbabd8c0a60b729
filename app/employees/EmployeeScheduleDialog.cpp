#include "app/employees/EmployeeScheduleDialog.h"

#include "app/shell/RecordSelector.h"
#include "app/shell/imageButtons.h"
#include "database/IDatabase.h"
#include "foundation/paths.h"
#include "records/core/Department.h"
#include "records/core/Employee.h"
#include "records/core/recordContext.h"
#include "records/core/recordSupport.h"
#include "records/operations/EmployeeSchedule.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

constexpr const char16_t* kDayNames[] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                         u"Thursday", u"Friday", u"Saturday"};
constexpr int kLeft = 0;
constexpr int kCentred = 4;

} // namespace

int scheduleDayNumber(const zekString& dayName) {
    for (int i = 0; i < 7; ++i)
        if (dayName.equalsNoCase(kDayNames[i])) return i + 1;
    return 0;
}

zekString scheduleDayName(int dayNumber) {
    return dayNumber >= 1 && dayNumber <= 7 ? zekString(kDayNames[dayNumber - 1]) : zekString();
}

EmployeeScheduleDialog::EmployeeScheduleDialog() {
    // Every change is already stored, so Enter and Escape both just close.
    setDefaultActionOnEnter(1);
    setCancelActionOnEscape(1);
    heading.setText(u"All Employees");
    heading.setFont(u"Arial", 14, 1, 0);
    heading.setAlignment(kLeft);
    setUpImageButtons(this, {{&allEmployeesButton, u"All Employees", u"showall.gif"},
                             {&selectEmployeeButton, u"Select Employee", u"select.gif"},
                             {&closeButton, u"Close", u"close.gif"}});
    daySelector.setActionHandler(this);
    for (int i = 0; i < 7; ++i) {
        daySelector.addItem(kDayNames[i], kDayNames[i]);
        DayEntry day;
        day.number = i + 1;
        day.name = kDayNames[i];
        days.push_back(day);
    }
    grid.setTitle(u"Employee Schedule");
    grid.setShowRowNumbers(0);
    grid.setDataChangeHandler(this);
    readEmployees();
}

EmployeeScheduleDialog::~EmployeeScheduleDialog() = default;

void EmployeeScheduleDialog::readEmployees() {
    employees.clear();
    IDatabase* db = getRecordDatabase();
    if (db == nullptr) return;
    // The record sets give active rows, most recently updated first.
    int handle = recordOpen(Employee::tableName(), {});
    if (!handle) return;
    if (db->RecordsetMoveFirst(handle)) {
        do {
            EmployeeEntry entry;
            zekString first, last;
            db->RecordsetGetFieldValue(handle, u"zekuid", entry.id);
            db->RecordsetGetFieldValue(handle, u"FirstName", first);
            db->RecordsetGetFieldValue(handle, u"LastName", last);
            db->RecordsetGetFieldValue(handle, u"DepartmentID", entry.department);
            entry.name = first + u" " + last;
            employees.push_back(entry);
        } while (db->RecordsetMoveNext(handle));
    }
    recordClose(handle);
    if (employees.empty()) return;
    handle = recordOpen(Department::tableName(), {});
    if (!handle) return;
    if (db->RecordsetMoveFirst(handle)) {
        do {
            zekString id, name;
            db->RecordsetGetFieldValue(handle, u"zekuid", id);
            db->RecordsetGetFieldValue(handle, u"Name", name);
            // An employee whose department is gone keeps the id as its text.
            for (EmployeeEntry& entry : employees)
                if (entry.department.equalsNoCase(id)) entry.department = name;
        } while (db->RecordsetMoveNext(handle));
    }
    recordClose(handle);
}

void EmployeeScheduleDialog::onOpening(WindowEvent&) {
    setTitle(u"Employee Schedule");
    setSize(800, 600);
    setCentered(1);
    zekTablePanel* content = getContentPanel();
    if (content != nullptr) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {100, 100, zekTablePanel::FILL, 140, 120, 120}) content->addColumn(size, -1);
        for (int size : {30, 30, 25, 30, zekTablePanel::FILL, 10, 30}) content->addRow(size, -1);
        content->add(&heading, 0, 0, 4, 2);
        content->add(&allEmployeesButton, 4, 0, 2, 1);
        content->add(&selectEmployeeButton, 4, 1, 2, 1);
        content->add(&daySelector, 0, 3, 6, 1);
        content->add(&grid, 0, 4, 6, 1);
        content->add(&closeButton, 5, 6, 1, 1);
    }
    refreshGrid();
}

void EmployeeScheduleDialog::defaultAction() {
    closeWindow();
}

void EmployeeScheduleDialog::cancelAction() {
    closeWindow();
}

zekString EmployeeScheduleDialog::selectedDay() const {
    zekString text, value;
    daySelector.getSelectedItem(text, value);
    return value;
}

void EmployeeScheduleDialog::refreshGrid() {
    daySelector.setVisible(allEmployees);
    grid.setRepaintEnabled(0);
    grid.reset();
    grid.setTitle(u"Employee Schedule");
    grid.setShowRowNumbers(0);
    if (allEmployees) {
        grid.addColumn(u"EmployeeName", u"Employee Name", 40, kLeft, 0, zekGridType::Text);
        grid.addColumn(u"Department", u"Department", 30, kLeft, 0, zekGridType::Text);
    } else {
        grid.addColumn(u"DayName", u"Day", 50, kLeft, 0, zekGridType::Text);
    }
    const int timeWeight = allEmployees ? 15 : 25;
    grid.addColumn(u"StartTime", u"Start Time", timeWeight, kCentred, 1, zekGridType::Time);
    grid.addColumn(u"EndTime", u"End Time", timeWeight, kCentred, 1, zekGridType::Time);
    const zekColor white(255, 255, 255), black(0, 0, 0);
    grid.addColumn(u"employeeid", u"employeeid", 10, kLeft, 0, zekGridType::Text, zekString(), 9, 2, white,
                   black, 0);
    grid.addColumn(u"scheduleentryid", u"scheduleentryid", 10, kLeft, 0, zekGridType::Text, zekString(), 9, 2,
                   white, black, 0);
    grid.setDataChangeHandler(this);
    if (allEmployees)
        fillAllEmployees();
    else
        fillOneEmployee();
    grid.setRepaintEnabled(1);
}

void EmployeeScheduleDialog::readScheduleTimes(
    const char16_t* filterColumn, const zekString& filterValue, const zekString& sortColumn,
    const char16_t* keyColumn, const std::vector<std::pair<zekString, ScheduleTimes*>>& targets) {
    for (const auto& target : targets) *target.second = ScheduleTimes();
    IDatabase* db = getRecordDatabase();
    if (db == nullptr) return;
    const int handle =
        recordOpen(EmployeeSchedule::tableName(), {{filterColumn, filterValue}}, sortColumn, 1);
    if (!handle) return;
    if (db->RecordsetMoveFirst(handle)) {
        do {
            ScheduleTimes row;
            zekString key;
            db->RecordsetGetFieldValue(handle, u"zekuid", row.scheduleId);
            db->RecordsetGetFieldValue(handle, keyColumn, key);
            db->RecordsetGetFieldValue(handle, u"StartTime", row.startTime);
            db->RecordsetGetFieldValue(handle, u"EndTime", row.endTime);
            for (const auto& target : targets) {
                if (!target.first.equalsNoCase(key)) continue;
                *target.second = row;
                break;
            }
        } while (db->RecordsetMoveNext(handle));
    }
    recordClose(handle);
}

void EmployeeScheduleDialog::fillAllEmployees() {
    const zekString day = selectedDay();
    if (day.length() == 0) return;
    std::vector<std::pair<zekString, ScheduleTimes*>> targets;
    for (EmployeeEntry& entry : employees) targets.emplace_back(entry.id, &entry);
    // Rows of employees not listed (deactivated, deleted) find no target.
    readScheduleTimes(u"DayName", day, zekString(), u"EmployeeID", targets);
    for (const EmployeeEntry& entry : employees) {
        const std::int64_t row = grid.addRow(0);
        if (row < 0) continue;
        grid.setValue(row, u"EmployeeName", entry.name);
        grid.setValue(row, u"Department", entry.department);
        grid.setValue(row, u"StartTime", entry.startTime);
        grid.setValue(row, u"EndTime", entry.endTime);
        grid.setValue(row, u"employeeid", entry.id);
        grid.setValue(row, u"scheduleentryid", entry.scheduleId);
    }
}

void EmployeeScheduleDialog::fillOneEmployee() {
    std::vector<std::pair<zekString, ScheduleTimes*>> targets;
    for (DayEntry& day : days) targets.emplace_back(day.name, &day);
    readScheduleTimes(u"EmployeeID", selectedEmployeeId, u"DayNumber", u"DayName", targets);
    for (const DayEntry& day : days) {
        const std::int64_t row = grid.addRow(0);
        if (row < 0) continue;
        grid.setValue(row, u"DayName", day.name);
        grid.setValue(row, u"StartTime", day.startTime);
        grid.setValue(row, u"EndTime", day.endTime);
        grid.setValue(row, u"employeeid", selectedEmployeeId);
        grid.setValue(row, u"scheduleentryid", day.scheduleId);
    }
}

int EmployeeScheduleDialog::saveScheduleRow(std::int64_t row, zekString& error) {
    error = zekString();
    if (row < 0 || row >= grid.getRowCount()) {
        error = u"Invalid Row Index";
        return 0;
    }
    zekString dayName = selectedDay();
    zekString start, end, employeeId, scheduleId;
    grid.getValue(row, u"StartTime", start);
    grid.getValue(row, u"EndTime", end);
    grid.getValue(row, u"employeeid", employeeId);
    grid.getValue(row, u"scheduleentryid", scheduleId);
    // In one employee's week each row is its own day, whatever the selector shows.
    if (!allEmployees) grid.getValue(row, u"DayName", dayName);
    EmployeeSchedule schedule;
    if (scheduleId.length() > 0 && !schedule.loadByZekuid(scheduleId)) schedule.clear();
    schedule.DayName = dayName;
    schedule.DayNumber = scheduleDayNumber(dayName);
    schedule.EmployeeID = employeeId;
    schedule.StartTime = start;
    schedule.EndTime = end;
    if (!schedule.save(error)) return 0;
    grid.setValue(row, u"scheduleentryid", schedule.zekuid);
    return 1;
}

void EmployeeScheduleDialog::dataChanged(ChangeEvent* event) {
    if (event == nullptr || event->getSourceId() != grid.getId()) return;
    zekString error;
    if (!saveScheduleRow(event->row, error))
        showErrorMessage(error, u"Error saving the selected employee schedule");
}

void EmployeeScheduleDialog::selectEmployee() {
    RecordSelector selector;
    zekString id, name;
    if (!selector.selectEmployee(this, id, name)) return;
    showEmployeeWeek(id);
}

void EmployeeScheduleDialog::showEmployeeWeek(const zekString& employeeId) {
    if (!allEmployees && employeeId.equalsNoCase(selectedEmployeeId)) return;
    allEmployees = 0;
    selectedEmployeeId = employeeId;
    Employee employee;
    // An employee that cannot be loaded keeps the heading; the week is shown all the same.
    if (employee.loadByZekuid(employeeId))
        heading.setText(u"Schedule of " + employee.FirstName + u" " + employee.LastName);
    refreshGrid();
}

void EmployeeScheduleDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const int source = event->getSourceId();
    if (source == allEmployeesButton.getId()) {
        if (allEmployees) return;
        allEmployees = 1;
        selectedEmployeeId = zekString();
        heading.setText(u"All Employees");
        refreshGrid();
    } else if (source == selectEmployeeButton.getId()) {
        selectEmployee();
    } else if (source == daySelector.getId()) {
        if (allEmployees) refreshGrid();
    } else if (source == closeButton.getId()) {
        closeWindow();
    }
}
