// The schedule dialog over a schema-built SQLite file: what each view lists, and the rows that a
// time picked in the grid writes at once.
#include "app/employees/EmployeeScheduleDialog.h"
#include "records/operations/EmployeeSchedule.h"
#include "scheduleFixture.h"
#include "ui/windowing/dialogServices.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

using scheduletest::ScheduleTest;
using shelltest::utf8;

// Answers the grid's time dialog with the next time of the list.
class TimeAnswers : public IDialogServices {
public:
    // Construction installs this object as the dialog services and destruction sets them back to
    // null. It must therefore outlive the dialog whose time cells are clicked, which is why the
    // test declares it ahead of that dialog.
    TimeAnswers() { setDialogServices(this); }
    ~TimeAnswers() override { setDialogServices(nullptr); }
    // Notes the title even when no answer is left, so a test can check how many dialogs were asked
    // for and in which order. Answers are used up from the front: with 0830 and 1630 the first
    // call gives 0830, the second 1630, and a third returns 0 and leaves time as it was.
    int getTime(zekComponent*, const zekString& title, const zekString&, zekString& time) override {
        titles.push_back(utf8(title));
        if (answers.empty()) return 0;
        time = answers.front();
        answers.erase(answers.begin());
        return 1;
    }
    std::vector<zekString> answers;
    std::vector<std::string> titles;
};

// Seeds three employees for the tests on the dialog. Each test queues its steps with then() before
// calling showModal, copies what it sees into locals, and checks them once showModal has returned.
class Schedule : public ScheduleTest {
protected:
    void SetUp() override {
        ScheduleTest::SetUp();
        sales = addDepartment(u"Sales");
        ann = addPerson(u"Ann", u"Lee", sales);
        // No department is added under this id, so Bob's row shows what the grid does when the
        // look-up finds nothing.
        bob = addPerson(u"Bob", u"Ray", u"D-GONE");
        cid = addPerson(u"Cid", u"Moe", sales);
        // Newest update first: Cid, Bob, Ann.
        stamp("Employee", ann, "20240101000000000");
        // The three stamps are fixed and distinct, which makes the row order certain: Cid is row
        // 0, Bob row 1 and Ann row 2. Tests that click or compare by row number depend on it.
        stamp("Employee", bob, "20240102000000000");
        stamp("Employee", cid, "20240103000000000");
    }
    // Stores the day name as spelled but derives the number from it, so "saturday" is saved with
    // DayNumber 7. A refused save is reported with the record's message and does not stop the
    // test.
    zekString addDay(const zekString& employee, const zekString& day, const zekString& start,
                     const zekString& end) {
        EmployeeSchedule row;
        row.EmployeeID = employee;
        row.DayName = day;
        row.DayNumber = scheduleDayNumber(day);
        row.StartTime = start;
        row.EndTime = end;
        zekString message;
        EXPECT_EQ(row.save(message), 1) << utf8(message);
        return row.zekuid;
    }
    // Lays the dialog out and draws it, so that the grid and the selector know their places.
    static void paint(EmployeeScheduleDialog& dialog) { dialog.getContentPanel()->repaint(); }
    // Clicks a cell of the grid as drawn.
    static void clickCell(EmployeeScheduleDialog& dialog, std::int64_t row, const zekString& name) {
        // Painting comes first because the cell rectangles searched below are those of the drawn
        // grid.
        paint(dialog);
        zekGridMemory& grid = dialog.getGrid();
        const int column = grid.findColumnIndex(name);
        for (const zekGridCellRect& cell : grid.getCellRects()) {
            if (cell.row != row || cell.column != column) continue;
            MouseEvent event = clickAt(cell.rect);
            // The loop ends with the press, so the cell list is not read again after the handler
            // has run.
            grid.onMousePressed(event);
            return;
        }
        ADD_FAILURE() << "cell not drawn";
    }
    static void pickDay(EmployeeScheduleDialog& dialog, int index) {
        paint(dialog);
        // The index counts from 0, unlike DayNumber: index 3 is Wednesday, whose number is 4. It
        // must lie within the selector's items.
        MouseEvent event = clickAt(dialog.getDaySelector().getItems()[static_cast<size_t>(index)].rect);
        dialog.getDaySelector().onMousePressed(event);
    }
    std::string rows(const std::string& where) {
        // COALESCE is needed because in SQLite joining with NULL gives NULL, and group_concat
        // skips NULLs: a row with only a start time would vanish from the result. With it, such a
        // row reads "Wednesday 4 0830-".
        return scalar(
            "SELECT group_concat(x, ',') FROM (SELECT DayName || ' ' || DayNumber || ' ' || "
            "COALESCE(StartTime, '') || '-' || COALESCE(EndTime, '') AS x FROM EmployeeSchedule WHERE " +
            where + " ORDER BY DayNumber)");
    }

    zekString sales, ann, bob, cid;
};

TEST_F(Schedule, OpensOnSundayForEveryActiveEmployeeNewestFirst) {
    addDay(ann, u"Sunday", u"0900", u"1700");
    // A second day for Ann shows that the opening view takes Sunday's times only; 0800 must not
    // turn up.
    addDay(ann, u"Monday", u"0800", u"1200");
    const zekString gone = addPerson(u"Old", u"Gone", sales);
    addDay(gone, u"Sunday", u"1000", u"1100");
    // The former employee has a Sunday row as well, so only the IsActive flag can account for the
    // missing line.
    sql("UPDATE Employee SET IsActive = 'N' WHERE zekuid = '" + utf8(gone) + "'");
    EmployeeScheduleDialog dialog;
    std::string names, departments, starts, ends, heading, title;
    // Starts at the opposite of the expected value, so the check fails if the step never runs.
    int selectorShown = 0;
    then([&] {
        zekGridMemory& grid = dialog.getGrid();
        names = column(grid, u"EmployeeName");
        departments = column(grid, u"Department");
        starts = column(grid, u"StartTime");
        ends = column(grid, u"EndTime");
        heading = utf8(dialog.getHeading().getText());
        title = utf8(dialog.getTitle());
        selectorShown = dialog.getDaySelector().isVisible();
    });
    std::string shownTimes;
    then([&] {
        zekGridMemory& grid = dialog.getGrid();
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            zekString start, end;
            // Reads the text as displayed, 09:00, whereas the columns gathered in the step before
            // hold the stored form, 0900.
            grid.formatCellValue(row, grid.findColumnIndex(u"StartTime"), false, start);
            grid.formatCellValue(row, grid.findColumnIndex(u"EndTime"), false, end);
            shownTimes += (row ? "|" : "") + utf8(start) + "-" + utf8(end);
        }
        dialog.getCloseButton().fireAction();
    });
    dialog.showModal(&owner);
    EXPECT_EQ(shownTimes, "-|-|09:00-17:00") << "no row shows no time, not midnight";
    EXPECT_EQ(names, "Cid Moe|Bob Ray|Ann Lee") << "the deactivated employee is left out";
    EXPECT_EQ(departments, "Sales|D-GONE|Sales") << "a department not found shows its id";
    EXPECT_EQ(starts, "||0900");
    EXPECT_EQ(ends, "||1700");
    EXPECT_EQ(heading, "All Employees");
    EXPECT_EQ(title, "Employee Schedule");
    EXPECT_EQ(selectorShown, 1);
}

TEST_F(Schedule, APickedTimeInsertsTheRowAndTheNextOneUpdatesIt) {
    struct Case {
        const char* name;
        bool oneEmployee; // Ann's week, else all employees
        int selectorDay;  // index of the day picked in the selector first
        std::int64_t row; // Ann's row
        std::string stored;
    };
    // In the all-employees view Ann is the last row; in her week row 2 is Tuesday.
    const std::vector<Case> cases = {
        {"all employees, the selector's day", false, 3, 2, "Wednesday 4 0830-1630"},
        {"one employee, the row's own day whatever the selector shows", true, 5, 2, "Tuesday 3 0830-1630"},
    };
    for (const Case& c : cases) {
        // The cases share one database and one message log, so both are emptied before each case.
        sql("DELETE FROM EmployeeSchedule");
        messages.boxes.clear();
        TimeAnswers times;
        times.answers = {u"0830", u"1630"};
        EmployeeScheduleDialog dialog;
        std::string keyAfterStart, keyAfterEnd, rowsAfterStart;
        if (c.oneEmployee) {
            // This step opens the employee picker and the next queued one answers it, so the two
            // must stay in this order and ahead of the clicks.
            then([&] { dialog.getSelectEmployeeButton().fireAction(); });
            thenPickEmployee(ann);
        }
        then([&] {
            // In Ann's week index 5 picks Friday, yet the row expected is Tuesday: there the day
            // comes from the clicked row, not from the selector.
            pickDay(dialog, c.selectorDay);
            clickCell(dialog, c.row, u"StartTime");
            // Read between the two clicks, to prove that the start time alone is already stored.
            rowsAfterStart = rows("EmployeeID = '" + utf8(ann) + "'");
            zekString key;
            // The insert has to put the new row's id into the grid, as the second pick needs it to
            // update that row instead of adding another.
            dialog.getGrid().getValue(c.row, u"scheduleentryid", key);
            keyAfterStart = utf8(key);
            clickCell(dialog, c.row, u"EndTime");
            dialog.getGrid().getValue(c.row, u"scheduleentryid", key);
            keyAfterEnd = utf8(key);
            dialog.getCloseButton().fireAction();
        });
        dialog.showModal(&owner);
        // Cuts just after the dash: "Tuesday 3 0830-1630" becomes "Tuesday 3 0830-".
        const std::string dayOnly = c.stored.substr(0, c.stored.find('-') + 1);
        EXPECT_EQ(rowsAfterStart, dayOnly) << c.name << ": start time only, end empty";
        // The condition matches every row, so a second row, or one written for another employee,
        // would show up too.
        EXPECT_EQ(rows("1 = 1"), c.stored) << c.name << ": one row, updated";
        EXPECT_FALSE(keyAfterStart.empty()) << c.name;
        EXPECT_EQ(keyAfterEnd, keyAfterStart) << c.name;
        EXPECT_EQ(scalar("SELECT zekuid FROM EmployeeSchedule"), keyAfterStart) << c.name;
        EXPECT_EQ(times.titles, (std::vector<std::string>{"Start Time", "End Time"})) << c.name;
        EXPECT_TRUE(messages.boxes.empty()) << c.name << ": " << boxes();
    }
}

TEST_F(Schedule, OneEmployeesWeekShowsHerSevenDaysAndComesBack) {
    addDay(ann, u"Monday", u"0800", u"1200");
    addDay(ann, u"saturday", u"1000", u"1400");
    // Bob's Monday differs from Ann's, so a mix-up would show 0700 in her week.
    addDay(bob, u"Monday", u"0700", u"0900");
    EmployeeScheduleDialog dialog;
    std::string days, starts, heading, employeeIds, again, back, backHeading;
    int selectorShown = -1;
    then([&] { dialog.getSelectEmployeeButton().fireAction(); });
    thenPickEmployee(ann);
    then([&] {
        days = column(dialog.getGrid(), u"DayName");
        starts = column(dialog.getGrid(), u"StartTime");
        employeeIds = column(dialog.getGrid(), u"employeeid");
        heading = utf8(dialog.getHeading().getText());
        selectorShown = dialog.getDaySelector().isVisible();
        // Choosing her again changes nothing.
        dialog.getGrid().setValue(0, u"StartTime", u"marked");
        // The mark set above exists only in the grid, so a reload would wipe it out. Finding it
        // after the second pick proves that nothing was loaded again.
        dialog.getSelectEmployeeButton().fireAction();
    });
    thenPickEmployee(ann);
    then([&] {
        again = column(dialog.getGrid(), u"StartTime");
        dialog.getAllEmployeesButton().fireAction();
        // Read in the same step as the button, so the return to all employees must be complete
        // when fireAction comes back.
        back = column(dialog.getGrid(), u"EmployeeName");
        backHeading = utf8(dialog.getHeading().getText());
        dialog.getCloseButton().fireAction();
    });
    dialog.showModal(&owner);
    EXPECT_EQ(days, "Sunday|Monday|Tuesday|Wednesday|Thursday|Friday|Saturday");
    // Seven cells joined by six bars: Sunday empty, Monday 0800, four empty days, Saturday 1000.
    EXPECT_EQ(starts, "|0800|||||1000") << "day names match in any case";
    std::string sevenTimes = utf8(ann);
    for (int i = 1; i < 7; ++i) sevenTimes += "|" + utf8(ann);
    EXPECT_EQ(employeeIds, sevenTimes);
    EXPECT_EQ(heading, "Schedule of Ann Lee");
    EXPECT_EQ(selectorShown, 0);
    EXPECT_EQ(again, "marked|0800|||||1000");
    EXPECT_EQ(back, "Cid Moe|Bob Ray|Ann Lee");
    EXPECT_EQ(backHeading, "All Employees");
}

TEST_F(Schedule, ARowThatCannotBeSavedSaysWhyAndKeepsTheTime) {
    EmployeeScheduleDialog dialog;
    std::string kept;
    int saved = -1;
    zekString outside;
    then([&] {
        // A row without an employee id is refused by the record.
        dialog.getGrid().setValue(0, u"employeeid", u"");
        dialog.getGrid().setValue(0, u"StartTime", u"0900");
        ChangeEvent event;
        // The change is announced by hand, with the grid's id and the row, so the save runs
        // without a time dialog.
        event.setSourceId(dialog.getGrid().getId());
        event.row = 0;
        dialog.dataChanged(&event);
        zekString value;
        dialog.getGrid().getValue(0, u"StartTime", value);
        kept = utf8(value);
        // Row 99 is far beyond the three listed. Called directly, the save returns 0 and hands its
        // reason back through the argument; the boxes checked below hold only the first refusal.
        saved = dialog.saveScheduleRow(99, outside);
        dialog.getCloseButton().fireAction();
    });
    dialog.showModal(&owner);
    EXPECT_EQ(boxes(), "Invalid Employee ID|Error saving the selected employee schedule");
    EXPECT_EQ(kept, "0900");
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(utf8(outside), "Invalid Row Index");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EmployeeSchedule"), "0");
}

TEST(ScheduleDays, NumbersFollowTheWeekFromSunday) {
    const std::vector<std::pair<const char16_t*, int>> cases = {
        {u"Sunday", 1}, {u"MONDAY", 2},   {u"tuesday", 3}, {u"Wednesday", 4}, {u"Thursday", 5},
        {u"Friday", 6}, {u"Saturday", 7}, {u"Funday", 0},  {u"", 0}};
    for (const auto& [name, number] : cases) EXPECT_EQ(scheduleDayNumber(name), number) << utf8(name);
    // Runs one step past each end of the week: the names given for 0 and 8 must lead back to 0,
    // while 1 to 7 must survive the round trip.
    for (int number = 0; number <= 8; ++number)
        EXPECT_EQ(scheduleDayNumber(scheduleDayName(number)), number >= 1 && number <= 7 ? number : 0)
            << number;
}

} // namespace
