#include "ui/windowing/rightsServices.h"

#include "ui/windowing/programDefaults.h"

namespace {

constexpr const char16_t* kRightNames[] = {
    u"IsAdministrator",    u"EditBusinessSettings", u"EditEmailSetup",          u"EditPaymentGateway",
    u"EditSMSCarriers",    u"EditTaxRates",         u"EditPaymentMethods",      u"EditLaborHours",
    u"EditPayrollEntries", u"EditEmployees",        u"EditSuppliers",           u"EditRefunds",
    u"EditPayments",       u"DeleteCustomers",      u"EditGiftCards",           u"DiscountOrders",
    u"ShipOrders",         u"CreatePurchaseOrders", u"ReceiveInventory",        u"SendMarketingMaterial",
    u"EditSalesCostBase",  u"EditProducts",         u"MakeInventoryAdjustments"};

class BuiltInAdministratorRights : public IRightsServices {
public:
    bool hasRight(const zekString& userId, const zekString& userName, const zekString& right) override {
        if (!(userId == zekString(u"0")) || !isKnownRightName(right)) return false;
        const zekString administrator = getProgramDefault(u"Administrator", u"UserName");
        return administrator.length() > 0 && userName.equalsNoCase(administrator);
    }
};

} // namespace

bool isKnownRightName(const zekString& right) {
    for (const char16_t* name : kRightNames)
        if (right.equalsNoCase(name)) return true;
    return false;
}

IRightsServices& builtInAdministratorRights() {
    static BuiltInAdministratorRights rights;
    return rights;
}
