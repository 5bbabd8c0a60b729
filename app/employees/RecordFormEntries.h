#pragma once

#include "app/employees/RecordListPanel.h"

// The add, edit and delete of a list whose rows are records of one class, edited in one form.
// The form is a dialog with an accepted flag that shows a record's values (loadFrom) and writes
// the accepted ones back (storeInto); the opener saves only what was accepted.
template <class Record, class Form> class RecordFormEntries : public RecordListEntries {
public:
    // dateField: the record's date that the list's range applies to.
    explicit RecordFormEntries(zekString Record::*dateField) : date(dateField) {}

    static bool enterNew(zekComponent* owner, zekString Record::*dateField, zekString& outDate,
                         zekString& error) {
        error = zekString();
        Record record;
        if (run(owner, record, error) != RecordEntryOutcome::Saved) return false;
        outDate = record.*dateField;
        return true;
    }

    bool enterNewEntry(zekComponent* owner, zekString& outDate, zekString& error) override {
        return enterNew(owner, date, outDate, error);
    }
    RecordEntryOutcome editEntry(zekComponent* owner, const zekString& zekuid, zekString& error) override {
        Record record;
        if (!record.loadByZekuid(zekuid)) return RecordEntryOutcome::Missing;
        return run(owner, record, error);
    }
    int deleteEntry(const zekString& zekuid) override { return Record::deleteRow(zekuid); }

private:
    static RecordEntryOutcome run(zekComponent* owner, Record& record, zekString& error) {
        Form form;
        form.loadFrom(record);
        form.showModal(owner);
        if (!form.accepted) return RecordEntryOutcome::Cancelled;
        form.storeInto(record);
        return record.save(error) ? RecordEntryOutcome::Saved : RecordEntryOutcome::Failed;
    }

    zekString Record::*date;
};
