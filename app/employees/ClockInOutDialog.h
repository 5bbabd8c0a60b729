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

    // "TotalMinutes": the shift's length as hours and minutes, "8h-5m".
    zekString getComputedValue(int gridId, std::int64_t row, const zekString& columnName) override;

    RecordFormEntries<ClockInOutRecord, ClockInOutEntryDialog> shifts;
    RecordListPanel panel;
};

// The text of a shift's length: whole hours and the minutes left, "8h-5m"; 0h-0m while open.
zekString shiftLengthText(const zekString& inDate, const zekString& inTime, const zekString& outDate,
                          const zekString& outTime);
