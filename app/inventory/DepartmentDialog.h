#pragma once

#include "app/inventory/SetupDialogBase.h"
#include "records/core/Department.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"

// "Department Setup": adds, edits, deletes and (in select mode) picks a department.
class DepartmentDialog : public SetupDialogBase {
public:
    DepartmentDialog(int editMode, int selectMode);
    ~DepartmentDialog() override;

    void onOpening(WindowEvent& event) override;

    int saveRecord(int close) override;
    void editRecord() override;
    void deleteRecord() override;

    zekTextField nameField;
    zekTextField locationField;

    const Department& getDepartment() const { return department; }

protected:
    zekString recordId() const override { return department.zekuid; }
    zekString recordName() const override { return department.Name; }

private:
    void clearForm();

    Department department; // the department being added or edited
    zekLabel nameCaption;
    zekLabel locationCaption;
};
