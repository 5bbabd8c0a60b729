#pragma once

#include "records/core/Department.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// "Department Setup": adds, edits, deletes and (in select mode) picks a department. The opener
// reads the result flag, id and name after showModal.
class DepartmentDialog : public zekDialog {
public:
    DepartmentDialog(int editMode, int selectMode);
    ~DepartmentDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    // Stores the form; with close set, closes with the department as the result.
    int saveDepartment(int close);
    void editDepartment();
    void selectDepartment();
    void deleteDepartment();

    // Written only by the accepting paths ("Save and Close", "Select").
    int result = 0;
    zekString resultDepartmentId;
    zekString resultDepartmentName;

    zekButton editButton;
    zekButton saveButton;
    zekButton saveAndCloseButton;
    zekButton closeButton;
    zekButton selectButton;
    zekButton deleteButton;
    zekTextField nameField;
    zekTextField locationField;

    const Department& getDepartment() const { return department; }

private:
    void clearForm();
    void closeWith(const Department& chosen);

    Department department; // the department being added or edited
    int editMode = 0;
    int selectMode = 0;
    zekLabel nameCaption;
    zekLabel locationCaption;
};
