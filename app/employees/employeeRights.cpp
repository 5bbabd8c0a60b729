#include "app/employees/employeeRights.h"

#include "app/shell/currentUserRights.h"
#include "records/operations/EmployeePermissions.h"
#include "ui/grids/zekMultiOptionsTable.h"

#include <vector>

namespace {

// The rights in the order of the page: the column name and its caption.
struct EmployeeRight {
    const char16_t* key;
    const char16_t* caption;
};

constexpr EmployeeRight kRights[] = {
    {u"EditBusinessSettings", u"Edit Business Settings"},
    {u"EditEmailSetup", u"Edit Email Setup"},
    {u"EditPaymentGateway", u"Edit Payment Gateway"},
    {u"EditSMSCarriers", u"Edit SMS Carriers"},
    {u"EditTaxRates", u"Edit Tax Rates"},
    {u"EditPaymentMethods", u"Edit Payment Methods"},
    {u"EditLaborHours", u"Edit Labor Hours"},
    {u"EditPayrollEntries", u"Edit Payroll Entries"},
    {u"EditEmployees", u"Edit Employees"},
    {u"EditSuppliers", u"Edit Suppliers"},
    {u"EditRefunds", u"Edit Refunds"},
    {u"EditPayments", u"Edit Payments"},
    {u"DeleteCustomers", u"Delete Customers"},
    {u"EditGiftCards", u"Edit Gift Cards"},
    {u"DiscountOrders", u"Discount Orders"},
    {u"ShipOrders", u"Ship Orders"},
    {u"CreatePurchaseOrders", u"Create Purchase Orders"},
    {u"ReceiveInventory", u"Receive Inventory"},
    // The one caption that is not its key spelt out.
    {u"SendMarketingMaterial", u"Send Marketing Notifications"},
    {u"EditSalesCostBase", u"Edit Sales Cost Base"},
    {u"EditProducts", u"Edit Products"},
    {u"MakeInventoryAdjustments", u"Make Inventory Adjustments"},
};

} // namespace

void showEmployeeRights(zekMultiOptionsTable& table, const EmployeePermissions& permissions) {
    table.removeAll();
    table.addGroup(kPermissionsGroup, 1);
    for (const EmployeeRight& right : kRights)
        table.addOption(kPermissionsGroup, right.key, right.caption, right.key, 0,
                        permissionFlag(permissions, right.key), zekString());
}

void takeEmployeeRights(zekMultiOptionsTable& table, EmployeePermissions& permissions) {
    std::vector<SelectedOption> selected;
    table.getSelectedOptions(selected);
    for (const EmployeeRight& right : kRights) setPermissionFlag(permissions, right.key, 0);
    for (const SelectedOption& option : selected) {
        for (const EmployeeRight& right : kRights)
            if (option.key.equalsNoCase(right.key)) setPermissionFlag(permissions, right.key, 1);
    }
}
