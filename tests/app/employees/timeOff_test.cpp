// Time off over a schema-built SQLite file: the window the list opens on, the entry form's
// checks, and the rows that Add, Edit and Delete leave.
#include "app/employees/App_TimeoffDialog.h"
#include "app/employees/App_TimeoffEntryDialog.h"
#include "foundation/dates.h"
#include "records/operations/EmployeeTimeOff.h"
#include "scheduleFixture.h"
#include "ui/dialogs/zekCalendarDialog.h"

namespace {

using scheduletest::ScheduleTest;
using shelltest::utf8;

class TimeOff : public ScheduleTest {
protected:
    void SetUp() override {
        ScheduleTest::SetUp();
        todayYmd(today);
        ann = addPerson(u"Ann", u"Lee");
        bob = addPerson(u"Bob", u"Ray");
    }
    // The day that many days from today (negative: before).
    zekString day(int offset) const {
        zekString date = today;
        if (offset < 0) subtractDaysFromYmd(date, -offset);
        if (offset > 0) addDaysToYmd(date, offset);
        return date;
    }
    zekString absence(const zekString& employee, int startOffset, int returnOffset, const zekString& note) {
        EmployeeTimeOff row;
        row.EmployeeID = employee;
        row.StartDate = day(startOffset);
        row.ReturnDate = day(returnOffset);
        row.VacationDays = returnOffset - startOffset;
        row.Note = note;
        zekString message;
        EXPECT_EQ(row.save(message), 1) << utf8(message);
        return row.zekuid;
    }
    // The notes the list shows after the step, then closes it.
    std::string listed(App_TimeoffDialog& list) { return column(list.getGrid(), u"Note"); }
    std::string stored() {
        return scalar(
            "SELECT group_concat(x, ',') FROM (SELECT Note || ' ' || VacationDays || ' ' || IsTaken AS x "
            "FROM EmployeeTimeOff ORDER BY Note)");
    }

    zekString today, ann, bob;
};

TEST_F(TimeOff, OpensOnAbsencesBeginningWithin180DaysEitherSide) {
    absence(ann, -181, 1, u"began 181 days ago");
    absence(ann, -180, 1, u"began 180 days ago");
    absence(bob, 180, 185, u"begins in 180 days");
    absence(bob, 181, 185, u"begins in 181 days");
    App_TimeoffDialog list;
    std::string notes, names, start, end, days;
    then([&] {
        notes = listed(list);
        zekString shown;
        list.getGrid().formatCellValue(0, 0, false, shown);
        names = utf8(shown);
        start = utf8(list.getStartField().getText());
        end = utf8(list.getEndField().getText());
        list.getCloseButton().fireAction();
    });
    list.showModal(&owner);
    EXPECT_EQ(notes, "begins in 180 days|began 180 days ago");
    EXPECT_NE(names.find("Bob Ray"), std::string::npos) << names;
    EXPECT_EQ(start, utf8(formatDateForDisplay(day(-180))));
    EXPECT_EQ(end, utf8(formatDateForDisplay(day(180))));
}

TEST_F(TimeOff, ChoosingAnEmployeeNarrowsTheListAtOnce) {
    absence(ann, -5, 1, u"Ann's");
    absence(bob, -5, 1, u"Bob's");
    App_TimeoffDialog list;
    std::string before, after, label;
    then([&] {
        before = listed(list);
        list.getSelectEmployeeButton().fireAction();
    });
    thenPickEmployee(bob);
    then([&] {
        after = listed(list);
        label = utf8(list.getEmployeeLabel().getText());
        list.getCloseButton().fireAction();
    });
    list.showModal(&owner);
    EXPECT_EQ(before, "Bob's|Ann's");
    EXPECT_EQ(after, "Bob's");
    EXPECT_EQ(label, "Bob Ray");
}

TEST_F(TimeOff, TheEntryFormRefusesWhatIsMissingInOrder) {
    struct Case {
        const char* name;
        zekString employee;
        zekString start;
        zekString back;
        const char16_t* days;
        std::string refusal; // empty: accepted
        int keptDays;
    };
    const std::vector<Case> cases = {
        {"no employee", zekString(), u"20270101", u"20270105", u"4", "Employee not selected", 0},
        {"no start", ann, zekString(), u"20270105", u"4", "Start date is not set", 0},
        {"no return", ann, u"20270101", zekString(), u"4", "Return date is not set", 0},
        {"return on the start day", ann, u"20270101", u"20270101", u"4",
         "Return date must be later than the Start date", 0},
        {"return before the start", ann, u"20270102", u"20270101", u"4",
         "Return date must be later than the Start date", 0},
        {"zero days", ann, u"20270101", u"20270105", u"0", "Number of Days is not set", 0},
        {"empty days", ann, u"20270101", u"20270105", u"", "Number of Days is not set", 0},
        {"days not a number", ann, u"20270101", u"20270105", u"abc", "Number of Days is not set", 0},
        {"negative days", ann, u"20270101", u"20270105", u"-2", "Number of Days is not set", 0},
        {"days need not match the dates", ann, u"20270101", u"20270105", u"9", "", 9},
        {"leading digits count", ann, u"20270101", u"20270105", u"3 days", "", 3},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        App_TimeoffEntryDialog form;
        form.employeeId = c.employee;
        form.startDate = c.start;
        form.returnDate = c.back;
        bool open = false;
        then([&] {
            form.getDaysField().setText(c.days);
            form.getOkButton().fireAction();
            open = isOpen(&form);
            if (open) form.getCancelButton().fireAction();
        });
        form.showModal(&owner);
        EXPECT_EQ(boxes(), c.refusal.empty() ? "" : c.refusal + "|") << c.name;
        EXPECT_EQ(open, !c.refusal.empty()) << c.name;
        EXPECT_EQ(form.isAccepted(), c.refusal.empty() ? 1 : 0) << c.name;
        if (c.refusal.empty()) {
            EXPECT_EQ(form.numberOfDays, c.keptDays) << c.name;
        }
    }
}

TEST_F(TimeOff, EnterInTheNoteStartsANewLineAndLeavesTheFormOpen) {
    App_TimeoffEntryDialog form;
    form.note = u"beach";
    bool open = false;
    int lines = 0;
    then([&] {
        form.setFocus(&form.getNoteArea());
        form.getNoteArea().setCaret(0, 5);
        KeyEvent enter;
        form.onEnter(enter);
        lines = form.getNoteArea().getLineCount();
        open = isOpen(&form);
        form.cancelAction();
    });
    form.showModal(&owner);
    EXPECT_TRUE(open);
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(messages.boxes.empty()) << boxes();
}

TEST_F(TimeOff, AddEditAndDeleteWriteTheRowsTheListShows) {
    const zekString kept = absence(bob, -3, 2, u"kept");
    App_TimeoffDialog list;
    std::string shownEmployee, shownStart, shownNoteLines, afterAdd, afterEdit, afterDelete;
    // Add: the form over empty values.
    then([&] { list.getAddButton().fireAction(); });
    then([&] {
        auto* form = top<App_TimeoffEntryDialog>();
        ASSERT_NE(form, nullptr);
        form->employeeId = ann;
        form->startDate = day(10);
        form->returnDate = day(15);
        form->getDaysField().setText(u"5");
        form->getTakenBox().setChecked(1);
        form->getNoteArea().setText(u"beach\nweek");
        form->getOkButton().fireAction();
    });
    // Edit the new row (the newest, first): the form shows the stored values.
    then([&] {
        afterAdd = stored();
        list.getGrid().selectRow(0);
        list.getEditButton().fireAction();
    });
    then([&] {
        auto* form = top<App_TimeoffEntryDialog>();
        ASSERT_NE(form, nullptr);
        shownEmployee = utf8(form->getEmployeeField().getText());
        shownStart = utf8(form->getStartField().getText());
        shownNoteLines = std::to_string(form->getNoteArea().getLineCount());
        form->getDaysField().setText(u"4");
        form->getTakenBox().setChecked(0);
        form->getOkButton().fireAction();
    });
    // Delete: No keeps it, Yes removes it.
    then([&] {
        afterEdit = stored();
        list.getGrid().selectRow(0);
        messages.answer = kAnswerNo;
        list.getDeleteButton().fireAction();
        messages.answer = kAnswerYes;
        list.getDeleteButton().fireAction();
        afterDelete = listed(list);
        list.getCloseButton().fireAction();
    });
    list.showModal(&owner);
    EXPECT_EQ(afterAdd, "beach\nweek 5 Y,kept 5 N");
    EXPECT_EQ(shownEmployee, "Ann Lee");
    EXPECT_EQ(shownStart, utf8(formatDateForDisplay(day(10))));
    EXPECT_EQ(shownNoteLines, "2");
    EXPECT_EQ(afterEdit, "beach\nweek 4 N,kept 5 N") << "the edit updates the row";
    EXPECT_EQ(afterDelete, "kept");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EmployeeTimeOff"), "1");
    EXPECT_EQ(scalar("SELECT zekuid FROM EmployeeTimeOff"), utf8(kept));
    EXPECT_EQ(boxes(), "Are you sure you want to delete the selected record?|Confirm Deletion; "
                       "Are you sure you want to delete the selected record?|Confirm Deletion");
}

TEST_F(TimeOff, EditAndDeleteWithoutASelectedRowOrAGoneRowSaySo) {
    absence(ann, 200, 205, u"outside the window");
    App_TimeoffDialog list;
    then([&] {
        list.getEditButton().fireAction();
        list.getDeleteButton().fireAction();
        sql("UPDATE EmployeeTimeOff SET StartDate = '" + utf8(today) + "'");
        list.getFilterButton().fireAction();
        list.getGrid().selectRow(0);
        sql("DELETE FROM EmployeeTimeOff");
        list.getEditButton().fireAction();
        list.getCloseButton().fireAction();
    });
    list.showModal(&owner);
    EXPECT_EQ(boxes(),
              "Please select the record you wish to modify|; Please select the record you wish to delete|; "
              "Error fetching the selected record from the database|");
}

TEST_F(TimeOff, AChosenWindowDateWaitsForFilter) {
    absence(ann, -100, 1, u"a hundred days ago");
    App_TimeoffDialog list;
    std::string before, afterFilter, field;
    then([&] { list.getStartButton().fireAction(); });
    // The calendar opens on today.
    then([&] {
        auto* calendar = top<zekCalendarDialog>();
        ASSERT_NE(calendar, nullptr);
        calendar->getOkButton().fireAction();
    });
    then([&] {
        field = utf8(list.getStartField().getText());
        before = listed(list);
        list.getFilterButton().fireAction();
        afterFilter = listed(list);
        list.getCloseButton().fireAction();
    });
    list.showModal(&owner);
    EXPECT_EQ(field, utf8(formatTodayForDisplay()));
    EXPECT_EQ(utf8(list.getWindowStart()), utf8(today));
    EXPECT_EQ(before, "a hundred days ago");
    EXPECT_EQ(afterFilter, "");
}

} // namespace
