#pragma once

#include "app/employees/ClockInOutEntryDialog.h"
#include "app/employees/RecordFormEntries.h"
#include "app/employees/RecordListDialog.h"
#include "records/operations/ClockInOutRecord.h"

// "Labor Records": the shifts clocked in within a range (the current month up to today at
// first), how long each lasted, and their correction.
class ClockInOutDialog : public RecordListDialog, public zekGridComputedColumnListener {
public:
    ClockInOutDialog();
    ~ClockInOutDialog() override;

    void refreshList() { panel.refreshList(); }
    void editSelectedRecord() { panel.editSelectedEntry(); }

    // "TotalMinutes": the shift's length as hours and minutes, "8h-5m"; "ClockOutDate" and
    // "ClockOutTime" as shown, empty while the shift is open.
    zekString getComputedValue(int gridId, std::int64_t row, const zekString& columnName) override;

    RecordFormEntries<ClockInOutRecord, ClockInOutEntryDialog> shifts;
    RecordListPanel panel;

private:
    // The clock-in and clock-out of the row last asked about: its three computed cells are
    // shown one after the other.
    struct ShiftTimes {
        int load = -1;
        std::int64_t row = -1;
        zekString inDate, inTime, outDate, outTime;
    };
    const ShiftTimes& shiftTimes(std::int64_t row);

    ShiftTimes cached;
};

// The clock-out date (or, with time, the time) as the list shows it; empty while open.
zekString clockOutText(const zekString& outDate, const zekString& outTime, bool time);

// The text of a shift's length: whole hours and the minutes left, "8h-5m"; 0h-0m while open.
zekString shiftLengthText(const zekString& inDate, const zekString& inTime, const zekString& outDate,
                          const zekString& outTime);
