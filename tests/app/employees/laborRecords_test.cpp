// The labor records over real shifts: their lengths, the range, and corrections of open shifts.
#include "app/employees/ClockInOutDialog.h"
#include "laborFixture.h"

#include <map>

namespace {

using labortest::today;
using labortest::wide;

class LaborRecords : public labortest::LaborTest {
protected:
    zekString addShift(const zekString& employee, const std::string& inDate, const std::string& inTime,
                       const std::string& outDate, const std::string& outTime) {
        ClockInOutRecord shift;
        shift.ClockedInEmployeeID = employee;
        shift.ClockInDate = wide(inDate);
        shift.ClockInTime = wide(inTime);
        shift.ClockOutDate = wide(outDate);
        shift.ClockOutTime = wide(outTime);
        zekString message;
        EXPECT_EQ(shift.save(message), 1) << message.toUtf8();
        return shift.zekuid;
    }
    std::string column(const zekString& zekuid, const std::string& name) {
        return scalar("SELECT " + name + " FROM ClockInOutRecord WHERE zekuid = '" + zekuid.toUtf8() + "'");
    }
    static std::string shifted(int days) {
        zekString day = wide(today());
        if (days > 0) addDaysToYmd(day, days);
        if (days < 0) subtractDaysFromYmd(day, -days);
        return day.toUtf8();
    }
};

TEST_F(LaborRecords, TotalMinutesOfEachShift) {
    struct Case {
        const char* inTime;
        std::string outDate;
        const char* outTime;
        const char* total;
    };
    const std::vector<Case> cases = {
        {"0800", today(), "1605", "8h-5m"},
        {"2200", shifted(1), "0600", "8h-0m"},
        {"0900", "", "", "0h-0m"},
        {"0901", shifted(-1), "1000", "0h-0m"},
        {"1000", today(), "0830", "-1h--30m"},
        {"0700", today(), "0700", "0h-0m"},
        {"0500", shifted(2), "0515", "48h-15m"},
    };
    for (const Case& c : cases) addShift(ann, today(), c.inTime, c.outDate, c.outTime);
    ClockInOutDialog dialog;
    RecordListPanel& panel = dialog.panel;
    ASSERT_EQ(panel.list.getRowCount(), static_cast<std::int64_t>(cases.size()));
    std::map<std::string, std::string> totals;
    for (std::int64_t row = 0; row < panel.list.getRowCount(); ++row) {
        zekString inTime, total;
        panel.list.getValue(row, u"ClockInTime", inTime);
        panel.list.getValue(row, u"TotalMinutes", total);
        totals[inTime.toUtf8()] = total.toUtf8();
    }
    for (const Case& c : cases) EXPECT_EQ(totals[c.inTime], c.total) << c.inTime;

    // An open shift shows no clock-out (a date column would show today, a time column 00:00).
    std::map<std::string, std::string> clockOuts;
    const auto readClockOuts = [&] {
        clockOuts.clear();
        for (std::int64_t row = 0; row < panel.list.getRowCount(); ++row) {
            zekString inTime, outDate, outTime, total;
            panel.list.getValue(row, u"ClockInTime", inTime);
            panel.list.getValue(row, u"ClockOutDate", outDate);
            panel.list.getValue(row, u"ClockOutTime", outTime);
            panel.list.getValue(row, u"TotalMinutes", total);
            clockOuts[inTime.toUtf8()] = outDate.toUtf8() + " " + outTime.toUtf8() + " " + total.toUtf8();
        }
    };
    readClockOuts();
    EXPECT_EQ(clockOuts["0900"], "  0h-0m");
    EXPECT_EQ(clockOuts["0800"], formatDateForDisplay(wide(today())).toUtf8() + " 16:05 8h-5m");
    // A reload shows the rows as they are now.
    sql("UPDATE ClockInOutRecord SET ClockOutTime = '1705' WHERE ClockInTime = '0800'");
    sql("UPDATE ClockInOutRecord SET ClockOutDate = '" + today() +
        "', ClockOutTime = '1000' WHERE ClockInTime = '0900'");
    dialog.refreshList();
    readClockOuts();
    EXPECT_EQ(clockOuts["0800"], formatDateForDisplay(wide(today())).toUtf8() + " 17:05 9h-5m");
    EXPECT_EQ(clockOuts["0900"], formatDateForDisplay(wide(today())).toUtf8() + " 10:00 1h-0m");
    EXPECT_EQ(dialog.getComputedValue(0, 0, u"ClockInTime").toUtf8(), "");
    EXPECT_EQ(dialog.getComputedValue(0, 0, u"totalminutes"), dialog.getComputedValue(0, 0, u"TotalMinutes"));
    EXPECT_EQ(shown(panel, u"ClockedInEmployeeID"), "Ann|Ann|Ann|Ann|Ann|Ann|Ann");
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(LaborRecords, TheRangeAppliesAtFilter) {
    const std::string first = today().substr(0, 6) + "01";
    zekString before = wide(first);
    previousDay(before);
    addShift(ann, first, "0900", first, "1700");
    addShift(bob, today(), "0800", today(), "1200");
    // Started before the range, ended inside it: listed by its clock-in date only.
    addShift(bob, before.toUtf8(), "2200", first, "0600");

    ClockInOutDialog dialog;
    RecordListPanel& panel = dialog.panel;
    const std::string range =
        formatDateForDisplay(wide(first)).toUtf8() + "-" + formatDateForDisplay(wide(today())).toUtf8();
    EXPECT_EQ(panel.list.getTitle().toUtf8(), "L A B O R   R E C O R D S  -  " + range);
    EXPECT_EQ(panel.list.getRowCount(), 2);
    EXPECT_EQ(panel.startField.getText().toUtf8(), formatDateForDisplay(wide(first)).toUtf8());

    runShown(dialog, [&] {
        pickInCalendar(before.toUtf8());
        panel.startButton.fireAction();
        // The field follows the pick at once; the list waits for "Filter".
        EXPECT_EQ(panel.startField.getText().toUtf8(), formatDateForDisplay(before).toUtf8());
        EXPECT_EQ(panel.list.getRowCount(), 2);
        EXPECT_EQ(panel.list.getTitle().toUtf8(), "L A B O R   R E C O R D S  -  " + range);
        pickInCalendar("");
        panel.endButton.fireAction();
        EXPECT_EQ(panel.toDate.toUtf8(), today());
        panel.filterButton.fireAction();
        EXPECT_EQ(panel.list.getRowCount(), 3);
        EXPECT_EQ(shown(panel, u"ClockInDate").rfind(formatDateForDisplay(before).toUtf8(), 0), 0u);
        // A start after the end lists nothing and says nothing.
        pickInCalendar(shifted(1));
        panel.startButton.fireAction();
        panel.filterButton.fireAction();
        EXPECT_EQ(panel.list.getRowCount(), 0);
    });
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(LaborRecords, AddAndEditKeepAnOpenShiftOpen) {
    struct Case {
        const char* name;
        bool edit;           // else add
        bool closedShift;    // the edited shift already has a clock-out
        const char* outTime; // set on the clock-out selector; "" leaves both untouched
        std::string storedOutDate;
        std::string storedOutTime;
    };
    const std::vector<Case> cases = {
        {"add, clock-out untouched", false, false, "", "", ""},
        {"add, clock-out time set", false, false, "1730", today(), "1730"},
        {"edit an open shift, untouched", true, false, "", "", ""},
        {"edit an open shift, clock-out set", true, false, "1645", today(), "1645"},
        {"edit a closed shift, untouched", true, true, "", today(), "1500"},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM ClockInOutRecord");
        if (c.edit) addShift(bob, today(), "0815", c.closedShift ? today() : "", c.closedShift ? "1500" : "");
        ClockInOutDialog dialog;
        RecordListPanel& panel = dialog.panel;
        runShown(dialog, [&] {
            inForm<ClockInOutEntryDialog>([&](ClockInOutEntryDialog& form) {
                if (!c.edit) {
                    form.employeeList.selectValue(ann);
                    form.clockInTimeSelector.setTime(u"0800");
                }
                if (*c.outTime) form.clockOutTimeSelector.setTime(wide(c.outTime));
                form.getOkButton().fireAction();
            });
            if (c.edit) {
                panel.list.selectRow(0);
                panel.editSelectedEntry();
            } else {
                panel.addEntry();
            }
        });
        ASSERT_EQ(panel.list.getRowCount(), 1) << c.name;
        zekString zekuid;
        panel.list.getValue(0, u"zekuid", zekuid);
        EXPECT_EQ(column(zekuid, "ClockOutDate"), c.storedOutDate) << c.name;
        EXPECT_EQ(column(zekuid, "ClockOutTime"), c.storedOutTime) << c.name;
        EXPECT_EQ(column(zekuid, "ClockInTime"), c.edit ? "0815" : "0800") << c.name;
        EXPECT_EQ(column(zekuid, "ClockedInEmployeeID"), (c.edit ? bob : ann).toUtf8()) << c.name;
        EXPECT_EQ(column(zekuid, "ClockedOutEmployeeID"), "0") << c.name;
    }
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(LaborRecords, RefusalsAndTheDeleteQuestion) {
    ClockInOutDialog dialog;
    RecordListPanel& panel = dialog.panel;
    runShown(dialog, [&] {
        // Nothing listed, nothing selected.
        panel.editSelectedEntry();
        panel.deleteSelectedEntry();
        // The form refuses a shift without an employee and stays open; Cancel writes nothing.
        inForm<ClockInOutEntryDialog>([&](ClockInOutEntryDialog& form) {
            form.getOkButton().fireAction();
            EXPECT_TRUE(static_cast<FakeNativeWindow&>(form.getNativeWindow()).exists());
            form.employeeList.selectValue(bob);
            form.getCancelButton().fireAction();
        });
        panel.addEntry();
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM ClockInOutRecord"), "0");
        addShift(ann, today(), "0900", today(), "1000");
        panel.refreshList();
        panel.list.selectRow(0);
        messages.answer = kAnswerNo;
        panel.deleteSelectedEntry();
        EXPECT_EQ(panel.list.getRowCount(), 1);
        messages.answer = kAnswerYes;
        panel.list.selectRow(0);
        panel.deleteSelectedEntry();
        EXPECT_EQ(panel.list.getRowCount(), 0);
    });
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{"Please select the labor record you wish to modify",
                                        "Please select the labor record you wish to delete",
                                        "Please select an employee",
                                        "Are you sure you want to delete the selected labor record?",
                                        "Are you sure you want to delete the selected labor record?"}));
    EXPECT_EQ(messages.boxes[3].caption, "Confirm Deletion");
    EXPECT_EQ(messages.boxes[0].caption, "");
    // Deleted, not deactivated.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ClockInOutRecord"), "0");
}

} // namespace
