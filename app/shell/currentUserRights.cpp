/*
 * Answers what the logged-in user may do, from one cached permissions record that is brought up to
 * date on demand. A check compares the record's employee id with the application's current user id
 * and refills the record when they differ, so a change of user is noticed at the next question.
 * Right names reach the integer flags of the record through one table, which reading, setting and
 * the administrator's full grant share.
 */
#include "app/shell/currentUserRights.h"

#include "records/operations/adminDefaults.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"

namespace {

EmployeePermissions& record() {
    static EmployeePermissions permissions;
    return permissions;
}

struct NamedRight {
    const char16_t* name;
    int EmployeePermissions::*flag;
};

using P = EmployeePermissions;
// A right missing here reads as 0, cannot be set by name and is not granted to the administrator,
// so a new flag needs a row too.
constexpr NamedRight kRights[] = {
    {u"IsAdministrator", &P::IsAdministrator},
    {u"EditBusinessSettings", &P::EditBusinessSettings},
    {u"EditEmailSetup", &P::EditEmailSetup},
    {u"EditPaymentGateway", &P::EditPaymentGateway},
    {u"EditSMSCarriers", &P::EditSMSCarriers},
    {u"EditTaxRates", &P::EditTaxRates},
    {u"EditPaymentMethods", &P::EditPaymentMethods},
    {u"EditLaborHours", &P::EditLaborHours},
    {u"EditPayrollEntries", &P::EditPayrollEntries},
    {u"EditEmployees", &P::EditEmployees},
    {u"EditSuppliers", &P::EditSuppliers},
    {u"EditRefunds", &P::EditRefunds},
    {u"EditPayments", &P::EditPayments},
    {u"DeleteCustomers", &P::DeleteCustomers},
    {u"EditGiftCards", &P::EditGiftCards},
    {u"DiscountOrders", &P::DiscountOrders},
    {u"ShipOrders", &P::ShipOrders},
    {u"CreatePurchaseOrders", &P::CreatePurchaseOrders},
    {u"ReceiveInventory", &P::ReceiveInventory},
    {u"SendMarketingMaterial", &P::SendMarketingMaterial},
    {u"EditSalesCostBase", &P::EditSalesCostBase},
    {u"EditProducts", &P::EditProducts},
    {u"MakeInventoryAdjustments", &P::MakeInventoryAdjustments},
};

void grantEverything(EmployeePermissions& permissions, const zekString& id) {
    // The id marks the record as filled for this user; getCurrentUserPermissions skips the grant
    // while it still matches.
    permissions.EmployeeID = id;
    for (const NamedRight& right : kRights) permissions.*right.flag = 1;
}

} // namespace

int loadEmployeeRights(EmployeePermissions& permissions, const zekString& employeeId) {
    return recordFindInEveryLocation(permissions, {{u"EmployeeID", employeeId}});
}

int isLoggedInAdministrator(const zekString& userId, const zekString& userName) {
    zekString administrator = getAdministratorDefaultUserName();
    // An empty administrator name matches nobody, so id 0 with a blank user name does not pass.
    return userId.compare(u"0") == 0 && administrator.length() > 0 && administrator.equalsNoCase(userName)
               ? 1
               : 0;
}

EmployeePermissions& getCurrentUserPermissions() {
    zekApplication& application = getApplication();
    zekString id = application.getCurrentUserId();
    EmployeePermissions& permissions = record();
    if (isLoggedInAdministrator(id, application.getCurrentUserName())) {
        if (!permissions.EmployeeID.equalsNoCase(id)) grantEverything(permissions, id);
        return permissions;
    }
    // The length test keeps an empty record from counting as a match for an empty id.
    if (permissions.EmployeeID.length() == 0 || !permissions.EmployeeID.equalsNoCase(id)) {
        permissions.clear();
        // Nobody logged in holds nothing; the empty id is never looked up.
        if (id.length() > 0) loadEmployeeRights(permissions, id);
        // A failed lookup leaves no half-filled record behind, and the next call tries again.
        if (!permissions.EmployeeID.equalsNoCase(id)) permissions.clear();
    }
    return permissions;
}

void reloadCurrentUserPermissions() {
    // Emptying the record makes the call below fill it afresh even when the user is the same.
    record().clear();
    getCurrentUserPermissions();
}

void clearCurrentUserPermissions() {
    record().clear();
}

// Matches the case exactly, unlike setPermissionFlag: "editproducts" reads as 0 here but can be
// set there.
int permissionFlag(const EmployeePermissions& permissions, const zekString& right) {
    for (const NamedRight& named : kRights)
        if (right.compare(named.name) == 0) return permissions.*named.flag;
    return 0;
}

int setPermissionFlag(EmployeePermissions& permissions, const zekString& right, int flag) {
    for (const NamedRight& named : kRights) {
        if (!right.equalsNoCase(named.name)) continue;
        permissions.*named.flag = flag ? 1 : 0;
        return 1;
    }
    return 0;
}

bool CurrentUserRightsCheck::hasRight(const zekString&, const zekString&, const zekString& right) {
    // The record follows the application's logged-in user, whom the caller names.
    return permissionFlag(getCurrentUserPermissions(), right) != 0;
}

int requireRight(zekComponent* owner, const zekString& right) {
    if (getApplication().hasRight(right)) return 1;
    showErrorMessage(owner, u"You do not have the proper permissions to access this feature",
                     u"Unauthorized");
    return 0;
}
