#pragma once

#include "records/core/Employee.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/grids/zekMultiOptionsTable.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekColorChooserField.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekDateSelector.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekListHandler.h"
#include "ui/widgets/zekMaskedField.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"
#include "ui/windowing/zekPicture.h"
#include "ui/windowing/zekTabbedPane.h"
#include "ui/windowing/zekTablePanel.h"

// "Employee Setup": one employee's record, rights and services. It opens on a new employee;
// "Find Employee" brings a stored one. "Save" stores the record with its rights (and a new
// employee's default week) and starts a new employee; "Save and Close" ends after a save.
class EmployeeDialog : public zekDialog, public zekListHandler {
public:
    EmployeeDialog();
    ~EmployeeDialog() override;

    void createControls();
    void onOpening(WindowEvent& event) override;
    void fillManagers();
    void fillDepartments();
    void fillJobTitles();
    void fillStoreLocations();
    // Record to controls; the password field always stays empty.
    void loadForm();
    // Controls to record, with the derived user name and a new employee's default password.
    void storeForm();
    // Reports every failure itself and then leaves the dialog open.
    void saveEmployee(int closeAfterSaving);
    void actionPerformed(ActionEvent* event) override;
    // The "+" of the Job Title and Department lists.
    void onAddItem(zekComboBox* comboBox) override;
    void defaultAction() override;
    void cancelAction() override;
    // Without saving and without a question.
    void closeDialog();

    // The record being edited; an empty zekuid is a new employee.
    Employee employee;

    // ---- The form (the tests and the render tool drive it) ----
    zekPicture picture;
    zekTabbedPane tabs;
    zekButton findButton, saveButton, saveAndCloseButton, closeButton, addServiceButton, deleteServiceButton;
    zekTextField firstName, lastName, middleName, address1, address2, email, userName, password, taxId;
    zekComboBox jobTitle, gender, department, storeLocation, manager, salaryBasis;
    zekCheckBox serviceStaff, administrator;
    zekMaskedField telephone, mobilePhone, salary, commissionRate;
    zekColorChooserField backgroundColor, textColor;
    zekDateSelector birthDate, anniversaryDate, hireDate, terminationDate;
    zekMultiOptionsTable permissions;
    zekGridMemory services;

private:
    void layOut();
    void layOutDetailPage();
    // Writes the rights row; 0 after its error box.
    int saveRights();
    // A new employee's week from the business hours; one error box for the rows not written.
    void saveDefaultWeek();
    void findEmployee();

    // The password an older row held enciphered, as loaded: never shown, and stored again (as a
    // hash) by a save whose password field is empty.
    zekString olderPassword;

    zekLabel firstNameLabel, lastNameLabel, middleNameLabel, jobTitleLabel, address1Label, address2Label,
        emailLabel, telephoneLabel, mobilePhoneLabel, genderLabel, departmentLabel, storeLocationLabel,
        managerLabel, userNameLabel, passwordLabel, backgroundColorLabel, textColorLabel, birthDateLabel,
        anniversaryDateLabel, hireDateLabel, terminationDateLabel, salaryLabel, salaryBasisLabel, taxIdLabel,
        commissionRateLabel;
    zekTablePanel detailPage, detailLeft, detailRight, permissionsPage, servicesPage;
};
