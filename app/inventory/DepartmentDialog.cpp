#include "app/inventory/DepartmentDialog.h"

#include "app/inventory/purchasingKit.h"
#include "app/shell/RecordSelector.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

DepartmentDialog::DepartmentDialog(int edit, int select) : editMode(edit), selectMode(select) {
    setTitle(u"Department Setup");
    setDefaultActionOnEnter(1);
    setCancelActionOnEscape(1);
}

DepartmentDialog::~DepartmentDialog() = default;

void DepartmentDialog::onOpening(WindowEvent&) {
    setTitle(u"Department Setup");
    setSize(500, 250);
    setCentered(1);
    result = 0;
    setUpPurchasingButtons(this, {{&saveButton, u"Save", u"ok.gif"},
                                  {&saveAndCloseButton, editMode ? u"Save and Close" : u"Save", u"ok.gif"},
                                  {&closeButton, u"Close", u"close.gif"},
                                  {&editButton, u"Edit Department", u"find.gif"},
                                  {&selectButton, u"Select", u"select.gif"},
                                  {&deleteButton, u"Delete", u"delete.gif"}});
    nameCaption.setText(u"Department Name:");
    locationCaption.setText(u"Location in Store:");
    int buttonRow = 0;
    if (zekTablePanel* content = getContentPanel()) {
        layOutColumns(content, {180, 180, zekTablePanel::FILL, 100, 100});
        int row = 0;
        if (editMode) {
            content->addRow(30, -1);
            content->add(&editButton, 1, row, 1, 1);
            content->add(&deleteButton, 4, row++, 1, 1);
            content->addRow(10, -1);
            ++row;
        }
        content->addRow(25, -1);
        content->add(&nameCaption, 0, row, 1, 1);
        content->add(&nameField, 1, row++, 4, 1);
        content->addRow(25, -1);
        content->add(&locationCaption, 0, row, 1, 1);
        content->add(&locationField, 1, row++, 1, 1);
        content->addRow(30, -1);
        buttonRow = row;
        if (selectMode) content->add(&selectButton, 0, row, 1, 1);
        if (editMode) {
            content->add(&saveAndCloseButton, 1, row, 2, 1);
            content->add(&saveButton, 3, row, 1, 1);
        } else {
            content->add(&saveAndCloseButton, 3, row, 1, 1);
        }
        content->add(&closeButton, 4, row, 1, 1);
    }
    setSize(500, 25 * (buttonRow + 5));
    nameField.setMaxLength(80);
    deleteButton.setEnabled(0);
}

void DepartmentDialog::defaultAction() {
    saveDepartment(1);
}

void DepartmentDialog::cancelAction() {
    result = 0;
    closeWindow();
}

void DepartmentDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const int source = event->getSourceId();
    if (source == saveButton.getId())
        saveDepartment(0);
    else if (source == saveAndCloseButton.getId())
        saveDepartment(1);
    else if (source == closeButton.getId())
        cancelAction();
    else if (source == editButton.getId())
        editDepartment();
    else if (source == selectButton.getId())
        selectDepartment();
    else if (source == deleteButton.getId())
        deleteDepartment();
}

void DepartmentDialog::closeWith(const Department& chosen) {
    resultDepartmentName = chosen.Name;
    resultDepartmentId = chosen.zekuid;
    result = 1;
    closeWindow();
}

int DepartmentDialog::saveDepartment(int close) {
    Department edited = department;
    edited.Name = nameField.getText();
    edited.Location = locationField.getText();
    zekString message;
    if (!edited.validateAndSave(message)) {
        showErrorMessage(message, u"Error saving the department");
        return 0;
    }
    department = edited;
    if (close) {
        closeWith(department);
        return 1;
    }
    department.clear();
    clearForm();
    requestFocus(&nameField);
    return 1;
}

void DepartmentDialog::clearForm() {
    nameField.setText(zekString());
    locationField.setText(zekString());
}

void DepartmentDialog::editDepartment() {
    RecordSelector selector;
    zekString id, name;
    if (!selector.selectDepartment(this, id, name)) return;
    Department picked;
    if (!picked.loadByZekuid(id)) return;
    department = picked;
    nameField.setText(department.Name);
    locationField.setText(department.Location);
    deleteButton.setEnabled(1);
}

void DepartmentDialog::selectDepartment() {
    if (department.zekuid.length() == 0) {
        showWarningMessage(u"No record is currently selected", u"Nothing selected");
        return;
    }
    closeWith(department);
}

void DepartmentDialog::deleteDepartment() {
    if (department.zekuid.length() == 0) return;
    if (showQuestionMessage(u"Are you sure you want to permanently delete this department?",
                            u"Confirm Deletion", kQuestionYesNo) != kAnswerYes)
        return;
    if (!Department::deactivate(department.zekuid)) return;
    showInformationMessage(u"Record deleted", u"");
    department.clear();
    clearForm();
    deleteButton.setEnabled(0);
}
