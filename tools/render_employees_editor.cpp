// The employee editor's three pages over a stored employee, and the change of password.

#include "app/employees/App_ChangePassword.h"
#include "app/employees/EmployeeDialog.h"
#include "records/core/Department.h"
#include "records/core/Product.h"
#include "records/operations/EmployeePermissions.h"
#include "records/operations/EmployeeService.h"
#include "records/operations/GenericType.h"
#include "tools/renderEmployees.h"
#include "tools/renderProgram.h"
#include "tools/renderSupport.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekApplication.h"

#include <string>

namespace {

// Departments, job titles, two service products, a manager and the employee shown, with a few
// rights and one service; the employee's zekuid, empty when something was not saved.
zekString seedEmployee(RenderedProgram& program) {
    zekString message;
    // The departments are stored first because the employee below refers to one of them by its
    // zekuid.
    for (const char16_t* name : {u"Sales", u"Repairs"}) {
        Department department;
        department.Name = name;
        if (!program.saved(department.validateAndSave(message), message, "a department")) return zekString();
    }
    zekString titleId;
    for (const char16_t* text : {u"Technician", u"Store Manager"}) {
        GenericType title;
        title.TypeName = u"JobTitleType";
        title.TypeText = text;
        if (!program.saved(title.save(message), message, "a job title")) return zekString();
        // Overwritten on each pass, so after the loop it holds the last title saved. The employee
        // is therefore a Store Manager, and reordering the list would change the title on the
        // picture.
        titleId = title.zekuid;
    }
    zekString serviceId;
    // std::pair deduces plain pointers from the literals, so both entries have the same type
    // although the strings differ in length; the braced list needs that.
    for (const auto& [name, sku] :
         {std::pair{u"Screen replacement", u"SRV-SCREEN"}, std::pair{u"Unlocking", u"SRV-UNLOCK"}}) {
        Product product;
        product.Name = name;
        product.Sku = sku;
        product.CategoryID = u"services";
        product.IsServiceProduct = 1;
        product.Price = 49.99;
        if (!program.saved(product.save(message), message, "a service")) return zekString();
        // As with the titles, the last one stays: the zekuid kept is that of Unlocking.
        serviceId = product.zekuid;
    }
    // The manager is saved before the employee so that ManagerID can point to a stored record.
    Employee manager;
    manager.FirstName = u"Maria";
    manager.LastName = u"Okafor";
    manager.UserName = u"MOkafor";
    manager.LocationNumber = u"1";
    if (!program.saved(manager.save(message), message, "the manager")) return zekString();

    Department sales;
    // The department objects of the first loop are gone by now, so Sales is read back by name to
    // get its zekuid.
    sales.loadByName(u"Sales");
    Employee e;
    e.FirstName = u"Daniel";
    e.LastName = u"Reyes";
    e.TitleID = titleId;
    e.AddressLine1 = u"48 Harbour Road";
    e.AddressLine2 = u"Apt 3";
    e.Email = u"daniel.reyes@example.com";
    e.Telephone = u"5552018833";
    e.MobilePhone = u"5559014477";
    e.Gender = u"M";
    e.DepartmentID = sales.zekuid;
    e.LocationNumber = u"1";
    e.ManagerID = manager.zekuid;
    e.UserName = u"DReyes";
    e.BackgroundColor = zekColor(220, 236, 250);
    e.ForegroundColor = zekColor(20, 40, 90);
    // Dates are eight digits, year, month, day: 19910412 is 12 April 1991.
    e.DateOfBirth = u"19910412";
    e.AnniversaryDate = u"20190301";
    e.HireDate = u"20190301";
    e.Salary = 18.75;
    e.SalaryBasis = u"Hourly";
    e.TaxID = u"123-45-6789";
    e.CommissionRate = 3.5;
    if (!program.saved(e.save(message), message, "the employee")) return zekString();

    EmployeePermissions rights;
    rights.EmployeeID = e.zekuid;
    // The chain assigns 1 to four rights at once; the others keep the values a new record starts
    // with.
    rights.EditProducts = rights.ReceiveInventory = rights.ShipOrders = rights.EditGiftCards = 1;
    if (!program.saved(rights.save(message), message, "the rights")) return zekString();
    EmployeeService service;
    service.EmployeeID = e.zekuid;
    // Only Unlocking is linked to the employee. Screen replacement stays a service without a link,
    // so the services page has one of each kind to deal with.
    service.ProductID = serviceId;
    if (!program.saved(service.save(message), message, "a service of the employee")) return zekString();
    return e.zekuid;
}

// Seeds once, then builds a new dialog for each tab, so nothing carries over from one page to the
// next. An empty id from seedEmployee ends it before anything is painted. The last dialog gets no
// employee and shows the editor for a new one.
bool paintEditor(RenderedProgram& program, const std::string& folder) {
    const zekString id = seedEmployee(program);
    if (id.length() == 0) return false;
    bool ok = true;
    for (const auto& [tab, file] :
         {std::pair{u"Detail", "employee-editor-detail.png"},
          std::pair{u"Permissions", "employee-editor-permissions.png"},
          std::pair{u"Services Performed by Employee", "employee-editor-services.png"}}) {
        EmployeeDialog dialog;
        // The order matters: the record is loaded before onOpening so that the opening sees the
        // stored employee, and the tab is selected after it so that the opening cannot change the
        // page.
        dialog.employee.loadByZekuid(id);
        WindowEvent opening;
        dialog.onOpening(opening);
        dialog.tabs.selectTab(tab);
        ok = renderDialog(dialog, folder + "/" + file, false) && ok;
    }
    EmployeeDialog fresh;
    ok = renderDialog(fresh, folder + "/employee-editor-new.png") && ok;
    return ok;
}

// Needs nothing from the database, so the program parameter is unnamed; it stays because painters
// are registered with this signature. Only the current password is filled in, after the opening.
bool paintChangePassword(RenderedProgram&, const std::string& folder) {
    App_ChangePassword dialog;
    WindowEvent opening;
    dialog.onOpening(opening);
    dialog.currentPassword.setText(u"secret");
    return renderDialog(dialog, folder + "/change-password.png", false);
}

// These initialisers run as part of static initialisation, not from a call in main, so linking
// this file in is what adds the painters. The constants themselves are not read here.
const bool editorAdded = addEmployeeScreenPainter("employee-editor", paintEditor);
const bool passwordAdded = addEmployeeScreenPainter("change-password", paintChangePassword);

} // namespace
