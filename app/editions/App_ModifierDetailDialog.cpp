/*
 * Adds, edits or deletes one modifier of a category. An empty modifierId stands for a new
 * modifier; with a key, onOpening() loads the row and offers Delete. Saving, cancelling and
 * deleting each set the outcome before they close the window. A caller has to look at deleted as
 * well as result, because a deletion leaves result at 0 just as a cancel does.
 */
#include "app/editions/App_ModifierDetailDialog.h"

#include "app/shell/imageButtons.h"
#include "records/operations/Modifier.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

App_ModifierDetailDialog::App_ModifierDetailDialog(const zekString& category, const zekString& modifier)
    : categoryId(category), modifierId(modifier) {
    setTitle(u"Modifier");
}

App_ModifierDetailDialog::~App_ModifierDetailDialog() = default;

void App_ModifierDetailDialog::onOpening(WindowEvent&) {
    setSize(400, 200);
    setCentered(1);
    result = 0;
    deleted = 0;
    nameCaption.setText(u"Modifier Name:");
    priceCaption.setText(u"Price:");
    nameCaption.setAlignment(2);
    priceCaption.setAlignment(2);
    setUpImageButtons(this, {{&deleteButton, u"Delete", u"delete.gif"},
                             {&okButton, u"OK", u"ok.gif"},
                             {&cancelButton, u"Cancel", u"cancel.gif"}});
    priceField.setDecimalPlaces(2);
    zekTablePanel* content = getContentPanel();
    if (content != nullptr) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {140, 100, zekTablePanel::FILL, 90, 90}) content->addColumn(size, -1);
        for (int size : {30, 30, 10, 30}) content->addRow(size, -1);
        content->add(&nameCaption, 0, 0, 1, 1);
        content->add(&nameField, 1, 0, 4, 1);
        content->add(&priceCaption, 0, 1, 1, 1);
        content->add(&priceField, 1, 1, 1, 1);
        // A new modifier has no row to delete, so the button is not placed for it.
        if (modifierId.length() > 0) content->add(&deleteButton, 1, 3, 1, 1);
        content->add(&okButton, 3, 3, 1, 1);
        content->add(&cancelButton, 4, 3, 1, 1);
    }
    if (modifierId.length() == 0) return;
    Modifier stored;
    // Both keys have to match, so a modifier of another category is not shown and the fields stay
    // unfilled.
    if (recordFindBy(stored, {{u"zekuid", modifierId}, {u"CategoryID", categoryId}})) {
        nameField.setText(stored.Name);
        priceField.setValue(zekString::fromDouble(stored.Price, 2));
    }
}

void App_ModifierDetailDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == okButton.getId())
        defaultAction();
    else if (event->getSourceId() == cancelButton.getId())
        cancelAction();
    else if (event->getSourceId() == deleteButton.getId())
        deleteModifier();
}

void App_ModifierDetailDialog::defaultAction() {
    if (nameField.getText().length() == 0) {
        showWarningMessage(u"Please enter the modifier name", u"Error");
        return;
    }
    Modifier modifier;
    // The stored row is loaded before the form is copied over it, so that fields this form does
    // not show keep their values in the save. A new modifier skips the load and starts from an
    // empty record.
    if (modifierId.length() > 0 && !modifier.loadByZekuid(modifierId)) {
        showErrorMessage(u"Error retrieving the original modifier record in order to update it", zekString());
        return;
    }
    zekString name = nameField.getText();
    modifier.Name = name.trim();
    modifier.CategoryID = categoryId;
    modifier.Price = priceField.getValue().toDouble();
    zekString message;
    // A failed save keeps the window open with the input in place, so the user can correct it and
    // try again.
    if (!modifier.save(message)) {
        showErrorMessage(message, u"Error");
        return;
    }
    // Taken from the saved record, so that the dialog also holds the key of a newly added
    // modifier. The price text has two decimals: 1.5 becomes 1.50.
    modifierId = modifier.zekuid;
    priceText = zekString::fromDouble(modifier.Price, 2);
    result = 1;
    closeWindow();
}

void App_ModifierDetailDialog::cancelAction() {
    result = 0;
    closeWindow();
}

void App_ModifierDetailDialog::deleteModifier() {
    if (showQuestionMessage(u"Are you sure you want to delete this modifier?", u"Confirm Deletion",
                            kQuestionYesNo) != kAnswerYes)
        return;
    // The window closes as deleted only when the deactivation succeeded; otherwise it stays open
    // and deleted remains 0.
    if (!Modifier::deactivate(modifierId)) return;
    deleted = 1;
    result = 0;
    closeWindow();
}
