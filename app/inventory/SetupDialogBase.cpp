/*
 * Builds the common window of a record set-up screen and routes its buttons to the subclass.
 * buildContent lays out the fixed rows around the form rows that a callback adds; afterwards
 * actionPerformed, defaultAction and cancelAction lead to a save, an edit, a delete, a selection
 * or a plain close. Storing and loading stay with the subclass, which describes its working record
 * through recordId and recordName.
 */
#include "app/inventory/SetupDialogBase.h"

#include "app/inventory/purchasingKit.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

SetupDialogBase::SetupDialogBase(const zekString& title, const zekString& findCaption, int edit, int select)
    : editMode(edit), selectMode(select), dialogTitle(title) {
    // The caption is kept in the button itself; buildContent reads it back from there.
    editButton.setText(findCaption);
    setTitle(title);
    setDefaultActionOnEnter(1);
    setCancelActionOnEscape(1);
}

SetupDialogBase::~SetupDialogBase() = default;

void SetupDialogBase::buildContent(int spacerBeforeButtons,
                                   const std::function<int(zekTablePanel&, int)>& formRows) {
    setTitle(dialogTitle);
    setSize(500, 250);
    setCentered(1);
    result = 0;
    zekString findCaption;
    editButton.getText(findCaption);
    setUpImageButtons(this, {{&saveButton, u"Save", u"ok.gif"},
                             {&saveAndCloseButton, editMode ? u"Save and Close" : u"Save", u"ok.gif"},
                             {&closeButton, u"Close", u"close.gif"},
                             {&editButton, findCaption, u"find.gif"},
                             {&selectButton, u"Select", u"select.gif"},
                             {&deleteButton, u"Delete", u"delete.gif"}});
    // Nothing in this class enables the button again; that is left to the subclass.
    deleteButton.setEnabled(0);
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    layOutColumns(content, {180, 180, zekTablePanel::FILL, 100, 100});
    int row = 0;
    if (editMode) {
        content->addRow(30, -1);
        content->add(&editButton, 1, row, 1, 1);
        content->add(&deleteButton, 4, row++, 1, 1);
        content->addRow(10, -1);
        ++row;
    }
    // The callback must return the first row it left free, since the spacer and the buttons are
    // placed by that number.
    row = formRows(*content, row);
    if (spacerBeforeButtons > 0) {
        content->addRow(spacerBeforeButtons, -1);
        ++row;
    }
    content->addRow(30, -1);
    if (selectMode) content->add(&selectButton, 0, row, 1, 1);
    if (editMode) {
        content->add(&saveAndCloseButton, 1, row, 2, 1);
        content->add(&saveButton, 3, row, 1, 1);
    } else {
        // Without edit mode saveButton is never placed, so this button takes its column.
        content->add(&saveAndCloseButton, 3, row, 1, 1);
    }
    content->add(&closeButton, 4, row, 1, 1);
    // row is now the index of the button row. In edit mode with three form rows and a spacer it is
    // 2 + 3 + 1 = 6, giving a height of 25 * 11 = 275.
    setSize(500, 25 * (row + 5));
}

void SetupDialogBase::defaultAction() {
    saveRecord(1);
}

void SetupDialogBase::cancelAction() {
    // Only the flag is cleared; resultId and resultName keep what they held.
    result = 0;
    closeWindow();
}

void SetupDialogBase::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == saveButton.getId())
        saveRecord(0);
    else if (source == saveAndCloseButton.getId())
        saveRecord(1);
    else if (source == closeButton.getId())
        cancelAction();
    else if (source == editButton.getId())
        editRecord();
    else if (source == selectButton.getId())
        selectRecord();
    else if (source == deleteButton.getId())
        deleteRecord();
}

void SetupDialogBase::closeWithRecord() {
    // All three results are written before the window closes, so they are in place when the opener
    // reads them.
    resultId = recordId();
    resultName = recordName();
    result = 1;
    closeWindow();
}

void SetupDialogBase::selectRecord() {
    // An empty key means no record is loaded, so the window stays open after the warning.
    if (recordId().length() == 0) {
        showWarningMessage(u"No record is currently selected", u"Nothing selected");
        return;
    }
    closeWithRecord();
}
