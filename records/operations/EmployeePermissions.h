#pragma once

#include "records/core/recordSupport.h"

// The rights of one employee: the employee's id and 23 'Y'/'N' flags. An employee has at most one
// row; the logged-in user's rights are held in one process-wide instance by the shell.
class EmployeePermissions {
public:
    EmployeePermissions() { clear(); }

    static const RecordTable<EmployeePermissions>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<EmployeePermissions>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int loadByEmployeeId(const zekString& employeeId) {
        return recordFindBy(*this, {{u"EmployeeID", employeeId}});
    }
    // A new record of an employee who has a row already updates that row.
    int save(zekString& message);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString EmployeeID;
    int IsAdministrator = 0;
    int EditBusinessSettings = 0;
    int EditEmailSetup = 0;
    int EditPaymentGateway = 0;
    int EditSMSCarriers = 0;
    int EditTaxRates = 0;
    int EditPaymentMethods = 0;
    int EditLaborHours = 0;
    int EditPayrollEntries = 0;
    int EditEmployees = 0;
    int EditSuppliers = 0;
    int EditRefunds = 0;
    int EditPayments = 0;
    int DeleteCustomers = 0;
    int EditGiftCards = 0;
    int DiscountOrders = 0;
    int ShipOrders = 0;
    int CreatePurchaseOrders = 0;
    int ReceiveInventory = 0;
    int SendMarketingMaterial = 0;
    int EditSalesCostBase = 0;
    int EditProducts = 0;
    int MakeInventoryAdjustments = 0;
};
