#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekDialog.h"

#include <functional>

class zekTablePanel;

// What the category and department set-ups share: edit mode adds the find and "Delete" buttons
// and a separate "Save" that stays open; without it the one save button, captioned "Save", closes
// with the record. Select mode adds "Select". The opener reads result, resultId and resultName
// after showModal.
class SetupDialogBase : public zekDialog {
public:
    SetupDialogBase(const zekString& title, const zekString& findCaption, int editMode, int selectMode);
    ~SetupDialogBase() override;

    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    // Written by the accepting paths; an opener may preset id and name where the screen says so.
    int result = 0;
    zekString resultId;
    zekString resultName;

    zekButton editButton;
    zekButton saveButton;
    zekButton saveAndCloseButton;
    zekButton closeButton;
    zekButton selectButton;
    zekButton deleteButton;

protected:
    // Stores the form; with close set, closes with the record as the result.
    virtual int saveRecord(int close) = 0;
    virtual void editRecord() = 0;
    virtual void deleteRecord() = 0;
    // The working record's key and name; an empty key when none is loaded.
    virtual zekString recordId() const = 0;
    virtual zekString recordName() const = 0;

    // Title, size and buttons, then the rows: the edit row, the form's rows (added by the step from
    // the row it is given, answering the next free row), the spacer, the button row.
    void buildContent(int spacerBeforeButtons, const std::function<int(zekTablePanel&, int)>& formRows);
    void closeWithRecord();

    int editMode = 0;
    int selectMode = 0;

private:
    void selectRecord();
    zekString dialogTitle;
};
