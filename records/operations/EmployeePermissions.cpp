#include "records/operations/EmployeePermissions.h"

const RecordTable<EmployeePermissions>& EmployeePermissions::recordTable() {
    using P = EmployeePermissions;
    static const RecordTable<P> table{
        u"EmployeePermissions",
        {
            recordColumn(u"EmployeeID", 40, &P::EmployeeID),
            recordColumn(u"IsAdministrator", 1, &P::IsAdministrator),
            recordColumn(u"EditBusinessSettings", 1, &P::EditBusinessSettings),
            recordColumn(u"EditEmailSetup", 1, &P::EditEmailSetup),
            recordColumn(u"EditPaymentGateway", 1, &P::EditPaymentGateway),
            recordColumn(u"EditSMSCarriers", 1, &P::EditSMSCarriers),
            recordColumn(u"EditTaxRates", 1, &P::EditTaxRates),
            recordColumn(u"EditPaymentMethods", 1, &P::EditPaymentMethods),
            recordColumn(u"EditLaborHours", 1, &P::EditLaborHours),
            recordColumn(u"EditPayrollEntries", 1, &P::EditPayrollEntries),
            recordColumn(u"EditEmployees", 1, &P::EditEmployees),
            recordColumn(u"EditSuppliers", 1, &P::EditSuppliers),
            recordColumn(u"EditRefunds", 1, &P::EditRefunds),
            recordColumn(u"EditPayments", 1, &P::EditPayments),
            recordColumn(u"DeleteCustomers", 1, &P::DeleteCustomers),
            recordColumn(u"EditGiftCards", 1, &P::EditGiftCards),
            recordColumn(u"DiscountOrders", 1, &P::DiscountOrders),
            recordColumn(u"ShipOrders", 1, &P::ShipOrders),
            recordColumn(u"CreatePurchaseOrders", 1, &P::CreatePurchaseOrders),
            recordColumn(u"ReceiveInventory", 1, &P::ReceiveInventory),
            recordColumn(u"SendMarketingMaterial", 1, &P::SendMarketingMaterial),
            recordColumn(u"EditSalesCostBase", 1, &P::EditSalesCostBase),
            recordColumn(u"EditProducts", 1, &P::EditProducts),
            recordColumn(u"MakeInventoryAdjustments", 1, &P::MakeInventoryAdjustments),
        },
        {u"EmployeeID"}};
    return table;
}

int EmployeePermissions::save(zekString& message) {
    if (EmployeeID.length() == 0) {
        message = u"Employee ID not set";
        return 0;
    }
    // One row per employee: a second row would make the rights depend on which was updated last.
    EmployeePermissions stored;
    if (stored.loadByEmployeeId(EmployeeID) && !stored.zekuid.equalsNoCase(zekuid)) {
        if (zekuid.length() > 0) {
            message = u"Record Already Exists";
            return 0;
        }
        zekuid = stored.zekuid;
    }
    return recordSave(*this, message);
}
