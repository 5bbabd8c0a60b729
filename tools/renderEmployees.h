#pragma once

#include "app/employees/RecordListPanel.h"
#include "foundation/dates.h"
#include "foundation/zekString.h"
#include "records/core/Employee.h"
#include "tools/renderProgram.h"
#include "tools/screenPainters.h"

#include <cstdint>
#include <vector>

// The employee, time clock and payroll screens' painters (tools/render_employees_*.cpp).
using EmployeeScreenPainter = ScreenPainter;
inline bool addEmployeeScreenPainter(const char* name, EmployeeScreenPainter painter) {
    return addScreenPainter(name, painter);
}

// A day of the current month, or today when that day is still to come.
inline zekString dayOfThisMonth(int day) {
    zekString today;
    todayYmd(today);
    const zekString date = today.left(6) + zekString::fromInt(day).padLeft(2, u'0');
    return date.toLong() > today.toLong() ? today : date;
}

// A row of a record list, loaded as its edit would load it.
template <class Record> Record listedRow(RecordListPanel& panel, std::int64_t row = 0) {
    Record record;
    zekString zekuid;
    panel.list.getValue(row, u"zekuid", zekuid);
    record.loadByZekuid(zekuid);
    return record;
}

// Three active employees of the first location, their zekuids out.
inline bool seedEmployees(RenderedProgram& program, std::vector<zekString>& ids) {
    const char16_t* names[][2] = {{u"Ann", u"Lee"}, {u"Marco", u"Diaz"}, {u"Priya", u"Shah"}};
    for (const auto& name : names) {
        Employee employee;
        employee.FirstName = name[0];
        employee.LastName = name[1];
        employee.LocationNumber = u"1";
        employee.UserName = zekString(name[0]).left(1) + name[1];
        zekString message;
        if (!program.saved(employee.save(message), message, "an employee")) return false;
        ids.push_back(employee.zekuid);
    }
    return true;
}
