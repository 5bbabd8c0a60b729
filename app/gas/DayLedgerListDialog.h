#pragma once

#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekDialog.h"

#include <initializer_list>

// The one design of the four day ledger lists: the rows of one day that carry one key, each
// corrected in its entry form or deleted. The rows are read once, when the list is made.
class DayLedgerListDialog : public zekDialog {
public:
    ~DayLedgerListDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override { closeWindow(); }
    void cancelAction() override { closeWindow(); }
    void actionPerformed(ActionEvent* event) override;

    void editSelectedRow();
    void deleteSelectedRow();

    zekGridMemory& getGrid() { return grid; }
    zekButton& getEditButton() { return editButton; }
    zekButton& getDeleteButton() { return deleteButton; }
    zekButton& getCloseButton() { return closeButton; }
    const zekString& getDay() const { return day; }
    const zekString& getKey() const { return key; }

protected:
    struct ListColumn {
        const char16_t* name;
        const char16_t* caption;
        int width;
        int alignment;
        // 1 a number shown with two decimals.
        int number;
    };
    DayLedgerListDialog(const zekString& day, const zekString& key, const zekString& title, int width,
                        int height);
    // The visible columns, then the hidden ones (itemid first).
    void setUpGrid(const zekString& gridTitle, std::initializer_list<ListColumn> visible,
                   std::initializer_list<const char16_t*> hidden);

    // Fills the grid with the day's rows.
    virtual void loadDayRows() = 0;
    // Edits the row of that key in its form; 1 when it was stored (the cells then rewritten).
    virtual int editRow(std::int64_t row, const zekString& itemId) = 0;
    virtual int deleteRecord(const zekString& itemId) = 0;

    // A grid row per record of the day (and the key, when there is one) in the default order.
    template <class Record, class Cells>
    void loadRows(const char16_t* keyColumn, const zekString& keyValue, Cells cells);
    // The stored row of that key corrected in Form (its loadFrom and storeInto carry the values);
    // 1 when it was stored again and its cells rewritten.
    template <class Record, class Form, class Cells>
    int editInForm(std::int64_t row, const zekString& itemId, Cells cells);

    zekString day;
    zekString key;
    zekGridMemory grid;

private:
    zekButton editButton;
    zekButton deleteButton;
    zekButton closeButton;
    int width;
    int height;
};

#include "records/core/recordSupport.h"

#include <vector>

template <class Record, class Cells>
void DayLedgerListDialog::loadRows(const char16_t* keyColumn, const zekString& keyValue, Cells cells) {
    std::vector<RecordCondition> conditions{{u"EntryDate", day}};
    if (keyValue.length() > 0) conditions.push_back({keyColumn, keyValue});
    std::vector<Record> rows;
    if (!recordLoadList(rows, conditions)) return;
    for (const Record& record : rows) {
        const std::int64_t row = grid.addRow(0);
        if (row < 0) continue;
        grid.setValue(row, u"itemid", record.getRecordZekuid());
        cells(row, record);
    }
}

template <class Record, class Form, class Cells>
int DayLedgerListDialog::editInForm(std::int64_t row, const zekString& itemId, Cells cells) {
    Record record;
    if (!record.loadByZekuid(itemId)) return 0;
    Form form;
    form.loadFrom(record);
    form.showModal(this);
    if (form.getResult() != 1) return 0;
    form.storeInto(record);
    zekString message;
    int existed = 0;
    if (!record.saveImported(message, existed)) return 0;
    cells(row, record);
    return 1;
}
