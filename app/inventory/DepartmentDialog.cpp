#include "app/inventory/DepartmentDialog.h"

#include "app/shell/RecordSelector.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

DepartmentDialog::DepartmentDialog(int edit, int select)
    : SetupDialogBase(u"Department Setup", u"Edit Department", edit, select) {}

DepartmentDialog::~DepartmentDialog() = default;

void DepartmentDialog::onOpening(WindowEvent&) {
    nameCaption.setText(u"Department Name:");
    locationCaption.setText(u"Location in Store:");
    buildContent(0, [this](zekTablePanel& content, int row) {
        content.addRow(25, -1);
        content.add(&nameCaption, 0, row, 1, 1);
        content.add(&nameField, 1, row++, 4, 1);
        content.addRow(25, -1);
        content.add(&locationCaption, 0, row, 1, 1);
        content.add(&locationField, 1, row++, 1, 1);
        return row;
    });
    nameField.setMaxLength(80);
}

int DepartmentDialog::saveRecord(int close) {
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
        closeWithRecord();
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

void DepartmentDialog::editRecord() {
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

void DepartmentDialog::deleteRecord() {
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
