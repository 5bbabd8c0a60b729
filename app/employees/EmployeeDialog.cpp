#include "app/employees/EmployeeDialog.h"

#include "app/employees/employeeDefaults.h"
#include "app/employees/employeeRights.h"
#include "app/employees/employeeServicesList.h"
#include "app/shell/App_Software.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/currentUserRights.h"
#include "app/shell/screenServices.h"
#include "database/BusinessLocation.h"
#include "database/zekDatabase.h"
#include "foundation/dates.h"
#include "foundation/paths.h"
#include "records/core/Department.h"
#include "records/operations/BusinessSettings.h"
#include "records/operations/EmployeePermissions.h"
#include "records/operations/EmployeeSchedule.h"
#include "records/operations/GenericType.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"

#include <vector>

namespace {

constexpr int kFill = zekTablePanel::FILL;
// A date that stands for "never terminated".
constexpr const char16_t* kNeverTerminated = u"19700101";

// The item whose value is the stored one, letter case included (a stored "HOURLY" is not the
// basis "Hourly"); an empty value, or one that no item has, leaves nothing selected.
void selectIn(zekComboBox& list, const zekString& value) {
    for (int i = 0; value.length() > 0 && i < list.getItemCount(); ++i) {
        zekString text, itemValue;
        list.getItem(i, text, itemValue);
        if (itemValue.compare(value) == 0) {
            list.selectIndex(i);
            return;
        }
    }
    list.selectIndex(-1);
}

zekString selectedValue(const zekComboBox& list) {
    zekString value;
    list.getSelectedValue(value);
    return value;
}

// The rows' items in order of their text under an empty first item; no item at all without rows.
template <class R, class Text> void fillList(zekComboBox& list, const std::vector<R>& rows, Text text) {
    list.removeAllItems();
    if (rows.empty()) return;
    list.addItem(zekString(), zekString(), 0);
    for (const R& row : rows) list.addItem(text(row), row.zekuid, 1);
}

zekString dateOf(const zekDateSelector& selector) {
    zekString date;
    selector.getDate(date);
    return date;
}

// A business-hours text as a whole number: blanks and leading zeros dropped, empty as 0.
int wholeNumber(zekString text) {
    text.trim();
    return static_cast<int>(text.stripLeadingZeros().toLong());
}

} // namespace

EmployeeDialog::EmployeeDialog() {
    setTitle(u"Employee Setup");
    createControls();
}

EmployeeDialog::~EmployeeDialog() = default;

void EmployeeDialog::createControls() {
    const zekString images = getApplication().getImagesFolder() + pathSeparator();
    struct Button {
        zekButton& button;
        const char16_t* caption;
        const char16_t* image;
    };
    for (const Button& b :
         {Button{findButton, u"Find Employee", u"find.gif"}, Button{saveButton, u"Save", u"ok.gif"},
          Button{saveAndCloseButton, u"Save and Close", u"ok.gif"},
          Button{closeButton, u"Close", u"close.gif"}, Button{addServiceButton, u"Add Service", u"add.gif"},
          Button{deleteServiceButton, u"Delete Service", u"delete.gif"}}) {
        b.button.setText(b.caption);
        b.button.setImage(images + b.image, 0);
        b.button.setActionHandler(this);
    }

    struct Caption {
        zekLabel& label;
        const char16_t* text;
    };
    for (const Caption& c : {Caption{firstNameLabel, u"First Name:"},
                             Caption{lastNameLabel, u"Last Name:"},
                             Caption{middleNameLabel, u"Middle Name:"},
                             Caption{jobTitleLabel, u"Job Title:"},
                             Caption{address1Label, u"Address Line 1:"},
                             Caption{address2Label, u"Address Line 2:"},
                             Caption{emailLabel, u"Email Address:"},
                             Caption{telephoneLabel, u"Telephone:"},
                             Caption{mobilePhoneLabel, u"Mobile Phone:"},
                             Caption{genderLabel, u"Gender:"},
                             Caption{departmentLabel, u"Department:"},
                             Caption{storeLocationLabel, u"Store Location:"},
                             Caption{managerLabel, u"Manager:"},
                             Caption{userNameLabel, u"Login User Name:"},
                             Caption{passwordLabel, u"Password:"},
                             Caption{backgroundColorLabel, u"Background Color:"},
                             Caption{textColorLabel, u"Text Color:"},
                             Caption{birthDateLabel, u"Date of Birth:"},
                             Caption{anniversaryDateLabel, u"Anniversary Date:"},
                             Caption{hireDateLabel, u"HireDate:"},
                             Caption{terminationDateLabel, u"Termination Date:"},
                             Caption{salaryLabel, u"Salary:"},
                             Caption{salaryBasisLabel, u"Salary Basis:"},
                             Caption{taxIdLabel, u"Tax ID:"},
                             Caption{commissionRateLabel, u"Commission Rate(%: 0-100):"}})
        c.label.setText(c.text);
    // The required inputs.
    for (zekLabel* required : {&firstNameLabel, &lastNameLabel, &storeLocationLabel})
        required->setForegroundColor(zekColor(158, 0, 0));

    struct Limit {
        zekTextField& field;
        int length;
    };
    for (const Limit& l :
         {Limit{firstName, 40}, Limit{lastName, 40}, Limit{middleName, 30}, Limit{address1, 70},
          Limit{address2, 70}, Limit{email, 60}, Limit{userName, 40}, Limit{password, 40}, Limit{taxId, 30}})
        l.field.setMaxLength(l.length);
    password.setPassword();
    // Never the password itself.
    password.setHint(u"Empty: kept, new: default");

    BusinessSettings settings;
    settings.loadFirstActive();
    telephone.setMask(settings.TelephoneMask);
    mobilePhone.setMask(settings.TelephoneMask);
    salary.setDecimalPlaces(2);
    commissionRate.setDecimalPlaces(2);

    gender.addItem(u"Female", u"F", 1);
    gender.addItem(u"Male", u"M", 1);
    salaryBasis.addItem(zekString(), zekString(), 0);
    for (const auto& [text, value] :
         std::vector<std::pair<const char16_t*, const char16_t*>>{{u"Hourly", u"Hourly"},
                                                                  {u"Daily", u"DAILY"},
                                                                  {u"Weekly", u"WEEKLY"},
                                                                  {u"Bi-Weekly", u"BIWEEKLY"},
                                                                  {u"Semi-Monthly", u"SEMIMONTHLY"},
                                                                  {u"Monthly", u"MONTHLY"},
                                                                  {u"Quarterly", u"QUARTERLY"},
                                                                  {u"Semi-Annually", u"SEMIANNUALLY"},
                                                                  {u"Annually", u"ANNUALLY"}})
        salaryBasis.addItem(text, value, 0);

    backgroundColor.setColor(zekColor(255, 255, 255));
    textColor.setColor(zekColor(0, 0, 0));
    serviceStaff.setText(u"Is Service Staff");
    administrator.setText(u"Is Administrator");
    setUpEmployeeServicesList(services);
    permissions.setTitle(kPermissionsTitle);

    for (zekComboBox* list : {&jobTitle, &department}) {
        list->setButtonVisible(1);
        list->setAddButtonHandler(this);
    }
    administrator.setActionHandler(this);
    picture.setActionHandler(this);

    fillManagers();
    fillDepartments();
    fillJobTitles();
}

void EmployeeDialog::onOpening(WindowEvent&) {
    setTitle(u"Employee Setup");
    setSize(800, 700);
    setCentered(1);
    layOut();
    tabs.addTab(u"Detail", 0, &detailPage, 0, zekString());
    tabs.addTab(u"Permissions", 1, &permissionsPage, 0, zekString());
    tabs.addTab(u"Services Performed by Employee", 2, &servicesPage, 0, zekString());
    fillStoreLocations();
    loadForm();
}

void EmployeeDialog::layOut() {
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(20, 20, 20, 20);
    for (int size : {180, 100, 100, kFill, 100, 100, 140}) content->addColumn(size, -1);
    for (int size : {30, 10, 25, 25, 25, 25, 25, 25, 25, 25, 25, 30, 300}) content->addRow(size, -1);
    content->add(&findButton, 1, 0, 2, 1);
    content->add(&picture, 6, 0, 1, 6);
    struct Line {
        zekLabel& label;
        zekComponent& input;
        int row;
        int span;
    };
    for (const Line& line : {Line{firstNameLabel, firstName, 2, 2}, Line{lastNameLabel, lastName, 3, 2},
                             Line{middleNameLabel, middleName, 4, 1}, Line{jobTitleLabel, jobTitle, 5, 2},
                             Line{address1Label, address1, 6, 4}, Line{address2Label, address2, 7, 4},
                             Line{emailLabel, email, 8, 3}, Line{telephoneLabel, telephone, 9, 2},
                             Line{mobilePhoneLabel, mobilePhone, 10, 2}}) {
        content->add(&line.label, 0, line.row, 1, 1);
        content->add(&line.input, 1, line.row, line.span, 1);
    }
    content->add(&serviceStaff, 4, 5, 2, 1);
    content->add(&saveButton, 6, 8, 1, 1);
    content->add(&saveAndCloseButton, 6, 9, 1, 1);
    content->add(&closeButton, 6, 10, 1, 1);
    content->add(&tabs, 0, 12, 7, 1);

    layOutDetailPage();

    permissionsPage.addColumn(25, -1);
    permissionsPage.addColumn(kFill, -1);
    permissionsPage.addColumn(25, -1);
    for (int size : {25, 5, kFill}) permissionsPage.addRow(size, -1);
    permissionsPage.add(&administrator, 1, 0, 1, 1);
    permissionsPage.add(&permissions, 1, 2, 1, 1);

    for (int size : {25, kFill, 130, 130, 25}) servicesPage.addColumn(size, -1);
    for (int size : {30, 10, kFill}) servicesPage.addRow(size, -1);
    servicesPage.add(&addServiceButton, 2, 0, 1, 1);
    servicesPage.add(&deleteServiceButton, 3, 0, 1, 1);
    servicesPage.add(&services, 1, 2, 3, 1);
}

void EmployeeDialog::layOutDetailPage() {
    detailPage.addColumn(kFill, -1);
    detailPage.addColumn(kFill, -1);
    detailPage.addRow(kFill, -1);
    detailPage.add(&detailLeft, 0, 0, 1, 1);
    detailPage.add(&detailRight, 1, 0, 1, 1);
    struct Side {
        zekTablePanel& panel;
        int labelWidth;
        std::vector<std::pair<zekLabel*, zekComponent*>> lines;
    };
    const Side sides[] = {
        {detailLeft,
         140,
         {{&genderLabel, &gender},
          {&departmentLabel, &department},
          {&storeLocationLabel, &storeLocation},
          {&managerLabel, &manager},
          {&userNameLabel, &userName},
          {&passwordLabel, &password},
          {&backgroundColorLabel, &backgroundColor},
          {&textColorLabel, &textColor}}},
        {detailRight,
         180,
         {{&birthDateLabel, &birthDate},
          {&anniversaryDateLabel, &anniversaryDate},
          {&hireDateLabel, &hireDate},
          {&terminationDateLabel, &terminationDate},
          {&salaryLabel, &salary},
          {&salaryBasisLabel, &salaryBasis},
          {&taxIdLabel, &taxId},
          {&commissionRateLabel, &commissionRate}}},
    };
    for (const Side& side : sides) {
        side.panel.setMargins(10, 10, 10, 10);
        side.panel.addColumn(side.labelWidth, -1);
        side.panel.addColumn(kFill, -1);
        for (int row = 0; row < static_cast<int>(side.lines.size()); ++row) {
            side.panel.addRow(30, -1);
            side.panel.add(side.lines[row].first, 0, row, 1, 1);
            side.panel.add(side.lines[row].second, 1, row, 1, 1);
        }
    }
}

void EmployeeDialog::fillManagers() {
    std::vector<Employee> rows;
    recordLoadList(rows, {{u"isActive", zekString(u"N"), u"<>"}});
    fillList(manager, rows, [](const Employee& e) { return e.FirstName + u" " + e.LastName; });
}

void EmployeeDialog::fillDepartments() {
    std::vector<Department> rows;
    recordLoadList(rows, {{u"isActive", zekString(u"N"), u"<>"}});
    fillList(department, rows, [](const Department& d) { return d.Name; });
}

void EmployeeDialog::fillJobTitles() {
    std::vector<GenericType> rows;
    recordLoadList(rows, {{u"TypeName", zekString(u"JobTitleType")}});
    fillList(jobTitle, rows, [](const GenericType& t) { return t.TypeText; });
}

void EmployeeDialog::fillStoreLocations() {
    storeLocation.removeAllItems();
    auto* db = dynamic_cast<zekDatabase*>(getApplication().getDatabase());
    if (db == nullptr) return;
    std::vector<BusinessLocation> locations;
    db->loadBusinessLocations(locations);
    for (const BusinessLocation& location : locations)
        storeLocation.addItem(location.locationNumber + u" - " + location.name, location.locationNumber, 0);
}

void EmployeeDialog::loadForm() {
    const Employee& e = employee;
    firstName.setText(e.FirstName);
    lastName.setText(e.LastName);
    middleName.setText(e.MiddleName);
    address1.setText(e.AddressLine1);
    address2.setText(e.AddressLine2);
    email.setText(e.Email);
    userName.setText(e.UserName);
    password.setText(zekString());
    taxId.setText(e.TaxID);
    telephone.setValue(e.Telephone);
    mobilePhone.setValue(e.MobilePhone);
    salary.setValue(zekString::fromDouble(e.Salary, 2));
    commissionRate.setValue(zekString::fromDouble(e.CommissionRate, 2));
    selectIn(jobTitle, e.TitleID);
    selectIn(gender, e.Gender);
    selectIn(department, e.DepartmentID);
    selectIn(storeLocation, e.LocationNumber);
    selectIn(manager, e.ManagerID);
    selectIn(salaryBasis, e.SalaryBasis);
    serviceStaff.setChecked(e.IsServiceStaff);
    backgroundColor.setColor(e.BackgroundColor);
    textColor.setColor(e.ForegroundColor);
    birthDate.setDate(e.DateOfBirth);
    anniversaryDate.setDate(e.AnniversaryDate);
    hireDate.setDate(e.HireDate);
    terminationDate.setDate(e.TerminationDate.length() == 0 ? zekString(kNeverTerminated)
                                                            : e.TerminationDate);

    EmployeePermissions rights;
    if (e.zekuid.length() > 0 && !rights.loadByEmployeeId(e.zekuid)) rights.clear();
    showEmployeeRights(permissions, rights);
    administrator.setChecked(e.IsAdministrator);

    // A new employee has no picture file yet, so none can be chosen either.
    zekString picturePath;
    if (e.zekuid.length() > 0)
        picturePath =
            getApplication().getImagesFolder() + pathSeparator() + u"employee_" + e.NativeID + u".gif";
    picture.setPicturePath(picturePath, 0);
    fillEmployeeServices(services, e.zekuid);
}

void EmployeeDialog::storeForm() {
    Employee& e = employee;
    e.FirstName = firstName.getText();
    e.LastName = lastName.getText();
    e.MiddleName = middleName.getText();
    e.AddressLine1 = address1.getText();
    e.AddressLine2 = address2.getText();
    e.Email = email.getText();
    e.TaxID = taxId.getText();
    e.Telephone = telephone.getValue();
    e.MobilePhone = mobilePhone.getValue();
    e.TitleID = selectedValue(jobTitle);
    e.Gender = selectedValue(gender);
    e.DepartmentID = selectedValue(department);
    e.LocationNumber = selectedValue(storeLocation);
    e.ManagerID = selectedValue(manager);
    e.SalaryBasis = selectedValue(salaryBasis);
    e.IsServiceStaff = serviceStaff.isChecked();
    e.IsAdministrator = administrator.isChecked();
    e.BackgroundColor = backgroundColor.getColor();
    e.ForegroundColor = textColor.getColor();
    e.DateOfBirth = dateOf(birthDate);
    e.AnniversaryDate = dateOf(anniversaryDate);
    e.HireDate = dateOf(hireDate);
    e.TerminationDate = dateOf(terminationDate);
    e.Salary = salary.getValue().toDouble();
    e.CommissionRate = commissionRate.getValue().toDouble();

    e.UserName = userName.getText();
    e.UserName.trim();
    if (e.UserName.length() == 0) e.UserName = e.FirstName.left(1) + e.LastName;

    // An empty password keeps a stored employee's (the record then stores none anew) and gives
    // a new one the default.
    zekString typed = password.getText();
    typed.trim();
    if (typed.length() > 0)
        e.Password = typed;
    else
        e.Password = e.zekuid.length() == 0 ? defaultEmployeePassword() : olderPassword;
}

void EmployeeDialog::saveEmployee(int closeAfterSaving) {
    if (!requireRight(this, u"EditEmployees")) return;
    storeForm();
    employee.LocationNumber.trim();
    if (employee.LocationNumber.length() == 0) {
        showErrorMessage(u"Please select a store location", u"Missing selection");
        return;
    }
    const bool isNew = employee.zekuid.length() == 0;
    // An empty name (no first and last name either) is left to the record's own refusal.
    Employee holder;
    if (employee.UserName.length() > 0 && holder.loadByUserName(employee.UserName) &&
        (isNew || !holder.zekuid.equalsNoCase(employee.zekuid))) {
        // Shows the derived name; the password field stays empty.
        userName.setText(employee.UserName);
        showErrorMessage(u"The user name ( " + employee.UserName +
                             u" ) is already used by another employee, please enter a different user "
                             u"name and click Save again",
                         zekString());
        return;
    }
    if (App_Software::getInstance()->isSalon() && !employee.IsServiceStaff)
        showWarningMessage(
            u"Warning: Because you did not check the \"Is Stylist\" option, this employee will "
            u"not appear on the schedule screen.",
            zekString());
    zekString message;
    if (!employee.save(message)) {
        showErrorMessage(message, u"Error saving the employee");
        return;
    }
    olderPassword = zekString();
    saveRights();
    if (isNew) saveDefaultWeek();

    if (closeAfterSaving) {
        closeWindow();
        return;
    }
    employee.clear();
    loadForm();
    setFocus(&firstName);
}

int EmployeeDialog::saveRights() {
    EmployeePermissions rights;
    if (!rights.loadByEmployeeId(employee.zekuid)) {
        rights.clear();
        rights.EmployeeID = employee.zekuid;
    }
    rights.IsAdministrator = administrator.isChecked();
    takeEmployeeRights(permissions, rights);
    zekString message;
    if (rights.save(message)) return 1;
    if (message.length() == 0) message = u"The permissions could not be stored";
    showErrorMessage(message, u"Error saving the employee permissions");
    return 0;
}

void EmployeeDialog::saveDefaultWeek() {
    BusinessSettings hours;
    if (!hours.loadFirstActive()) return;
    zekString failures;
    for (const BusinessSettings::Weekday& day : BusinessSettings::weekdays()) {
        EmployeeSchedule row;
        row.EmployeeID = employee.zekuid;
        row.DayNumber = day.number;
        row.DayName = day.name;
        row.StartTime = makeHhmm(wholeNumber(hours.*day.startHour), wholeNumber(hours.*day.startMinute));
        row.EndTime = makeHhmm(wholeNumber(hours.*day.endHour), wholeNumber(hours.*day.endMinute));
        zekString message;
        if (row.save(message)) continue;
        if (message.length() == 0) message = u"not stored";
        if (failures.length() > 0) failures.append(u"\n");
        failures.append(zekString(day.name) + u": " + message);
    }
    if (failures.length() > 0) showErrorMessage(failures, u"Error saving the employee schedule");
}

void EmployeeDialog::findEmployee() {
    RecordSelector selector;
    zekString key, name;
    if (!selector.selectEmployee(this, key, name)) return;
    Employee found;
    if (!found.loadByZekuid(key)) return;
    employee = found;
    olderPassword = found.Password;
    loadForm();
}

void EmployeeDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const auto source = event->getSourceId();
    if (source == saveButton.getId())
        saveEmployee(0);
    else if (source == saveAndCloseButton.getId())
        saveEmployee(1);
    else if (source == closeButton.getId())
        closeDialog();
    else if (source == picture.getId())
        picture.repaint();
    else if (source == findButton.getId())
        findEmployee();
    else if (source == addServiceButton.getId())
        addEmployeeService(this, services, employee.zekuid);
    else if (source == deleteServiceButton.getId())
        deleteEmployeeService(this, services);
    else if (source == administrator.getId() && administrator.isChecked()) {
        // Ticking grants every right; clearing takes none away.
        permissions.setAllSelected(1);
        permissions.repaint();
    }
}

void EmployeeDialog::onAddItem(zekComboBox* comboBox) {
    if (comboBox == &jobTitle) {
        settingsScreens().showGenericTypes(this, u"JobTitleType", u"Job Titles", u"Title", 600, 400);
        fillJobTitles();
    } else if (comboBox == &department) {
        // 1 when it saved a department and closed by save-and-close.
        if (inventoryScreens().showDepartments(this, 0, 0) == 1) fillDepartments();
    }
}

void EmployeeDialog::defaultAction() {
    saveEmployee(1);
}

void EmployeeDialog::cancelAction() {
    closeDialog();
}

void EmployeeDialog::closeDialog() {
    closeWindow();
}
