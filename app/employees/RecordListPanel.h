#pragma once

#include "foundation/zekString.h"
#include "ui/grids/zekGridDatabase.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekButtonMenu.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekTablePanel.h"

#include <vector>

// Side menu item ids of every record list.
namespace RecordListCommand {
inline constexpr int Add = 1001;
inline constexpr int Edit = 1002;
inline constexpr int Delete = 1003;
} // namespace RecordListCommand

// How an edit of one listed row ended.
enum class RecordEntryOutcome { Saved, Cancelled, Failed, Missing };

// What a list does with its rows: the screen's forms and record class.
class RecordListEntries {
public:
    virtual ~RecordListEntries() = default;
    // Shows an empty form over the owner and saves it when accepted: true with the new row's
    // list date; false with the reason, which stays empty when the form was cancelled.
    virtual bool enterNewEntry(zekComponent* owner, zekString& date, zekString& error) = 0;
    virtual RecordEntryOutcome editEntry(zekComponent* owner, const zekString& zekuid, zekString& error) = 0;
    virtual int deleteEntry(const zekString& zekuid) = 0;
};

struct RecordListColumn {
    const char16_t* name;
    const char16_t* caption;
    int weight;
    // 0 left, 2 right, 4 centred.
    int alignment;
    int typeCode;
    // For an employee look-up column: the Employee columns shown, joined by "+".
    const char16_t* employeeLookup = nullptr;
};

// The two ways a list treats its range: a month up to today applied at "Filter", or a year up to
// today (each end may be emptied) applied as soon as a date is picked.
enum class RecordListRange { MonthAtFilter, YearAtOnce };

// Everything that tells one record list from another.
struct RecordListShape {
    zekString table;
    // Shown spaced out: "Labor Records" gives "L A B O R   R E C O R D S".
    zekString titleWords;
    // The date the range applies to and the list is ordered by.
    zekString dateColumn;
    int ascending = 1;
    // Matched against the list's filter id when one is set; empty when the list has none.
    zekString filterColumn;
    std::vector<RecordListColumn> columns;
    RecordListRange range = RecordListRange::MonthAtFilter;
    // The ten layout column widths of the range row (zekTablePanel::FILL for a fill column).
    std::vector<int> layoutColumns;
    // A new row reloads the list only when its date lies in the range; otherwise always.
    int reloadNewOnlyInRange = 1;
    zekString addCaption = u"Add Entry";
    zekString editCaption = u"Edit Entry";
    zekString deleteCaption = u"Delete Entry";
    zekString selectToModify;
    zekString selectToDelete;
    zekString deleteQuestion;
    zekString retrieveFailed;
    // Followed by the save's reason.
    zekString updateFailed;
};

// A list title's words in capitals, one blank between letters and three between words.
zekString spacedTitle(const zekString& words);

// The frame of every record list: a date range picked in the calendar, a side menu to add, edit
// and delete, and the grid of the rows whose date lies in the range. A double click edits a row.
class RecordListPanel : public zekTablePanel, public zekActionHandler, public zekMouseHandler {
public:
    // Builds the controls and columns, sets the range of its kind and loads the list.
    RecordListPanel(RecordListShape shape, RecordListEntries& entries);
    ~RecordListPanel() override;

    // A non-empty date makes the range that single day; the filter id always follows id.
    void setFilter(const zekString& date, const zekString& id);
    void refreshList();
    void addEntry();
    void editSelectedEntry();
    void deleteSelectedEntry();
    // The selected row's zekuid; empty when none is selected.
    zekString selectedZekuid();

    void actionPerformed(ActionEvent* event) override;
    void mousePerformed(MouseEvent* event) override;

    const RecordListShape& getShape() const { return shape; }
    // Counts the loads, so that what a screen keeps of a row is known to be of this load.
    int getLoadCount() const { return loadCount; }

    // The range and filter, written by the calendar buttons and setFilter.
    zekString fromDate;
    zekString toDate;
    zekString filterId;

    zekLabel startLabel;
    zekLabel endLabel;
    zekTextField startField;
    zekTextField endField;
    zekButton startButton;
    zekButton endButton;
    // Only a list whose range applies at "Filter" shows it.
    zekButton filterButton;
    zekButtonMenu commandMenu;
    zekGridDatabase list;

private:
    void pickDate(zekString& date, zekTextField& field);
    void showRange();

    RecordListShape shape;
    RecordListEntries& entries;
    int loadCount = 0;
};
