// The schedule, time-off and clock-card screens for render-employees: a small staff with its
// weekly hours, absences around today and one open shift.

#include "app/employees/App_ClockCardDialog.h"
#include "app/employees/App_TimeoffDialog.h"
#include "app/employees/App_TimeoffEntryDialog.h"
#include "app/employees/EmployeeScheduleDialog.h"
#include "foundation/dates.h"
#include "records/core/Department.h"
#include "records/core/Employee.h"
#include "records/operations/ClockInOutRecord.h"
#include "records/operations/EmployeeSchedule.h"
#include "records/operations/EmployeeTimeOff.h"
#include "tools/renderEmployees.h"
#include "tools/renderProgram.h"
#include "tools/renderSupport.h"
#include "ui/windowing/events.h"

#include <string>
#include <vector>

namespace {

// Seeds a small staff with departments, weekly hours and absences, then paints the schedule,
// time-off and clock-card screens over it. seedStaff walks a table of these entries and returns
// the new ids in table order; seedAbsences and paintSchedules pick people by position in that
// vector. Absence dates are counted from today by dayFromToday, so past and future absences stay
// past and future whenever the program runs. Either seeding step failing ends the painter before
// its first picture.
struct Staff {
    zekString first;
    zekString last;
    zekString department;
    zekString start;
    zekString end;
};

// Starts from today and moves the date in place. The subtraction takes a positive count, so -40
// becomes 40 days taken off; an offset of 0 returns today unchanged.
zekString dayFromToday(int offset) {
    zekString date;
    todayYmd(date);
    if (offset < 0) subtractDaysFromYmd(date, -offset);
    if (offset > 0) addDaysToYmd(date, offset);
    return date;
}

// Seeds the staff; their zekuids in the order given.
bool seedStaff(RenderedProgram& program, std::vector<zekString>& ids) {
    zekString message;
    Department sales, repairs;
    sales.Name = u"Sales";
    repairs.Name = u"Repairs";
    if (!program.saved(sales.validateAndSave(message), message, "department")) return false;
    if (!program.saved(repairs.validateAndSave(message), message, "department")) return false;
    // Built only after both departments are saved, since the entries copy their zekuids. An empty
    // start time means that the person gets no schedule rows.
    const std::vector<Staff> staff = {{u"Ann", u"Lee", sales.zekuid, u"0900", u"1700"},
                                      {u"Marco", u"Silva", repairs.zekuid, u"1000", u"1830"},
                                      {u"Priya", u"Nair", sales.zekuid, u"1200", u"2000"},
                                      {u"Tom", u"Becker", repairs.zekuid, u"", u""}};
    for (const Staff& person : staff) {
        Employee employee;
        employee.FirstName = person.first;
        employee.LastName = person.last;
        // First letter plus last name, so Ann Lee becomes ALee. The clock cards below type in that
        // name and this same password, so all these places must agree.
        employee.UserName = person.first.left(1) + person.last;
        employee.Password = u"render-7";
        employee.DepartmentID = person.department;
        employee.LocationNumber = u"1";
        if (!program.saved(employee.save(message), message, "employee")) return false;
        // Added before the check for hours, so Tom has a place in the vector as well and the
        // positions match the table.
        ids.push_back(employee.zekuid);
        if (person.start.length() == 0) continue;
        // Sunday is short; Tom has no hours set yet.
        for (int day = 1; day <= 7; ++day) {
            EmployeeSchedule schedule;
            schedule.EmployeeID = employee.zekuid;
            schedule.DayNumber = day;
            schedule.DayName = scheduleDayName(day);
            // Day 1 is Sunday, with 1100 to 1600 for everyone who has hours. Priya, for example,
            // has those on day 1 and 1200 to 2000 on days 2 to 7.
            schedule.StartTime = day == 1 ? zekString(u"1100") : person.start;
            schedule.EndTime = day == 1 ? zekString(u"1600") : person.end;
            // Leaves Ann's day 3 with a start but no end, so the week painted below includes a
            // half-filled day. It must come after the line that sets EndTime.
            if (day == 3 && person.first == u"Ann") schedule.EndTime = zekString();
            if (!program.saved(schedule.save(message), message, "schedule")) return false;
        }
    }
    return true;
}

// Uses ids 0 to 2, so at least three people must have been seeded. Each absence names a person by
// position and gives its first day and its return as offsets from today.
bool seedAbsences(RenderedProgram& program, const std::vector<zekString>& ids) {
    struct Absence {
        size_t who;
        int from;
        int back;
        int taken;
        const char16_t* note;
    };
    // Absences already over are marked as taken, those still ahead are not; a new entry should
    // keep the flag in line with the sign of its offsets.
    const std::vector<Absence> absences = {{0, -40, -33, 1, u"Family visit"},
                                           {1, -12, -10, 1, u"Dentist, two days"},
                                           {2, 14, 28, 0, u"Summer vacation"},
                                           {0, 60, 61, 0, u"Moving house"}};
    zekString message;
    for (const Absence& a : absences) {
        EmployeeTimeOff row;
        row.EmployeeID = ids[a.who];
        row.StartDate = dayFromToday(a.from);
        row.ReturnDate = dayFromToday(a.back);
        // The day of return is not counted, and weekends are: from -12 to -10 makes 2 days, from
        // 14 to 28 makes 14.
        row.VacationDays = a.back - a.from;
        row.IsTaken = a.taken;
        row.Note = a.note;
        if (!program.saved(row.save(message), message, "time off")) return false;
    }
    return true;
}

bool paintSchedules(RenderedProgram& program, const std::string& folder) {
    std::vector<zekString> ids;
    if (!seedStaff(program, ids) || !seedAbsences(program, ids)) return false;
    bool ok = true;
    {
        EmployeeScheduleDialog all;
        ok = renderDialog(all, folder + "/employee-schedule-all.png") && ok;
    }
    {
        EmployeeScheduleDialog week;
        WindowEvent opening;
        week.onOpening(opening);
        // The week is chosen after the opening, so the opening cannot put another view in its
        // place. ids[0] is Ann.
        week.showEmployeeWeek(ids[0]);
        ok = renderDialog(week, folder + "/employee-schedule-week.png", false) && ok;
    }
    {
        App_TimeoffDialog list;
        ok = renderDialog(list, folder + "/time-off.png") && ok;
    }
    {
        App_TimeoffEntryDialog entry;
        // The form is filled by hand instead of from the list. It repeats Priya's stored vacation,
        // so the offsets 14 and 28 and the 14 days have to match that entry.
        entry.employeeId = ids[2];
        entry.startDate = dayFromToday(14);
        entry.returnDate = dayFromToday(28);
        entry.numberOfDays = 14;
        entry.note = u"Summer vacation\nback on the Monday";
        ok = renderDialog(entry, folder + "/time-off-entry.png") && ok;
    }
    // One dialog class serves both cards: 1 paints clock-in.png and 0 paints clock-out.png. The
    // fields are only filled in and nothing is submitted here, so the first card does not affect
    // the second.
    for (int clockIn : {1, 0}) {
        App_ClockCardDialog card(clockIn);
        WindowEvent opening;
        card.onOpening(opening);
        card.getUserNameField().setText(u"ALee");
        card.getPasswordField().setText(u"render-7");
        ok = renderDialog(card, folder + (clockIn ? "/clock-in.png" : "/clock-out.png"), false) && ok;
    }
    return ok;
}

// Adds the painter during static initialisation; the constant is not read in this file.
const bool registered = addEmployeeScreenPainter("schedules", paintSchedules);

} // namespace
