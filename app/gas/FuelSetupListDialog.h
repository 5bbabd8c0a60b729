#pragma once

#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"

#include <initializer_list>

// The one design of the fuel type, tank and pump lists: the active rows in a grid, Add and Edit
// through the entry form with a duplicate test on the key column, Delete marking the row
// inactive. The grid is filled once and then kept in step with each change.
class FuelSetupListDialog : public zekDialog, public zekMouseHandler {
public:
    ~FuelSetupListDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override { closeWith(1); }
    void cancelAction() override { closeWith(0); }
    void actionPerformed(ActionEvent* event) override;
    void mousePerformed(MouseEvent* event) override;

    virtual void addRow() = 0;
    virtual void editSelectedRow() = 0;
    void deleteSelectedRow();

    int getResult() const { return result; }
    zekGridMemory& getGrid() { return grid; }
    zekButton& getAddButton() { return addButton; }
    zekButton& getEditButton() { return editButton; }
    zekButton& getDeleteButton() { return deleteButton; }
    zekButton& getCloseButton() { return closeButton; }

protected:
    // The texts that differ between the three lists.
    struct Texts {
        const char16_t* addDuplicate;
        const char16_t* addDuplicateCaption;
        const char16_t* editDuplicate;
        const char16_t* editDuplicateCaption;
        const char16_t* editNothingSelected;
        const char16_t* deleteNothingSelected;
        const char16_t* deleteQuestion;
    };
    struct ListColumn {
        const char16_t* name;
        const char16_t* caption;
        int width;
    };
    FuelSetupListDialog(const zekString& title, int width, int height, const zekString& gridTitle,
                        std::initializer_list<ListColumn> columns, const Texts& texts);
    virtual int deactivate(const zekString& itemId) = 0;
    void closeWith(int value);
    // The selected row's itemid; -1 (with the warning shown) when none is selected.
    std::int64_t selectedItem(zekString& itemId);

    zekGridMemory grid;
    Texts texts;

private:
    zekButton addButton;
    zekButton editButton;
    zekButton deleteButton;
    zekButton closeButton;
    int width;
    int height;
    int result = 0;
};

#include "records/core/recordSupport.h"

#include <vector>

// Add and Edit of one list: Record the table's record, Entry its form; Sync says how values
// cross (copy record to form, form to record), Find looks up the first active row by key,
// Cells writes a grid row.
template <class Record, class Entry> class FuelSetupList : public FuelSetupListDialog {
protected:
    using FuelSetupListDialog::FuelSetupListDialog;

    virtual void toEntry(const Record& record, Entry& entry) = 0;
    virtual void fromEntry(const Entry& entry, Record& record) = 0;
    virtual zekString keyOf(const Entry& entry) = 0;
    virtual int findByKey(Record& record, const zekString& key) = 0;
    virtual void writeCells(std::int64_t row, const Record& record) = 0;

    void fillGrid() {
        std::vector<Record> rows;
        if (!recordLoadList(rows, {})) return;
        for (const Record& record : rows) {
            const std::int64_t row = grid.addRow(0);
            if (row >= 0) writeCells(row, record);
        }
    }

public:
    void addRow() override {
        Entry entry;
        entry.showModal(this);
        if (entry.getResult() != 1) return;
        Record existing;
        if (findByKey(existing, keyOf(entry))) {
            showErrorMessage(texts.addDuplicate, texts.addDuplicateCaption);
            return;
        }
        Record record;
        fromEntry(entry, record);
        zekString message;
        if (!record.save(message)) return;
        const std::int64_t row = grid.addRow(0);
        if (row >= 0) writeCells(row, record);
    }

    void editSelectedRow() override {
        zekString itemId;
        const std::int64_t row = selectedItem(itemId);
        if (row < 0) {
            showErrorMessage(texts.editNothingSelected, u"Nothing selected");
            return;
        }
        Record record;
        if (!record.loadByZekuid(itemId)) return;
        Entry entry;
        toEntry(record, entry);
        entry.showModal(this);
        if (entry.getResult() != 1) return;
        Record existing;
        if (findByKey(existing, keyOf(entry)) && !existing.zekuid.equalsNoCase(record.zekuid)) {
            showErrorMessage(texts.editDuplicate, texts.editDuplicateCaption);
            return;
        }
        fromEntry(entry, record);
        zekString message;
        if (record.save(message)) writeCells(row, record);
    }
};
